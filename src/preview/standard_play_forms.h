// The players of the preview by kind: pictures (image files) and slides
// (rich text, pixel text, Word and Excel documents). Kinds without a player
// raise "Wrong play info type." when previewed.
#pragma once

namespace preview {

class TPlayFormTable;

void AddStandardPlayForms(TPlayFormTable &Table);
// The standard set, built once.
const TPlayFormTable &StandardPlayForms();

}  // namespace preview
