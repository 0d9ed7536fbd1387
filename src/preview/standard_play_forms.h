// The players of the preview by kind: pictures (image file 10) and slides
// (rich text 16, pixel text 17, Word 18, Excel 19). Kinds without a player
// (0, external program 50, PIS 60 and the kinds whose players are still to
// come) raise "Wrong play info type." when previewed.
#pragma once

namespace preview {

class TPlayFormTable;

void AddStandardPlayForms(TPlayFormTable &Table);

}  // namespace preview
