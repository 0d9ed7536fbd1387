// Small helpers of the workspace's forms, which are built in code.
#pragma once

#include "core/ui/named.h"

namespace workspace {

using core::Named;

}  // namespace workspace
