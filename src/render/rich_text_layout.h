// How rich text is laid out wherever it is drawn or edited, so that lines
// break alike in the editor and on the slide: on a 96-dpi device whatever
// the screen (a point is 4/3 pixel), without a document margin, wrapping at
// word boundaries (or anywhere when a word is longer than the line) and with
// a tab stop every half inch unless the text sets its own.
#pragma once

class QTextDocument;

namespace render {

// Lays the document out as above; wrap false keeps each paragraph one line.
void SetUpRichTextLayout(QTextDocument &document, bool wrap);

}  // namespace render
