// The project both sides of the project file benchmark work on: one
// schedule whose programs hold windows of play items, Plays of them in all,
// each play item with its own texts, numbers and a short internal text.
#pragma once

#include "model/region_item.h"

namespace benchproject {

void FillProject(model::TRegionItem &root, int plays);

}  // namespace benchproject
