// The players of the preview by kind: media and GIF files, streams, capture
// devices, Flash and web pages, pictures, slides (rich text, pixel text, Word
// and Excel documents) and the text kinds. Kinds without a player raise
// "Wrong play info type." when previewed.
#pragma once

namespace preview {

class TPlayFormTable;

void AddStandardPlayForms(TPlayFormTable &Table);
// The standard set, built once.
const TPlayFormTable &StandardPlayForms();

}  // namespace preview
