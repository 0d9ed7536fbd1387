// Writes a QTextDocument as RTF that TRtfReader (and word processors) read
// back: a font table and a colour table of what the text uses, then one
// paragraph a block with its alignment (\ql \qc \qr \qj), indents, spacing
// and tab stops, and in each run its font, size (half points), colour, bold,
// italic, underline and strike-out. Tabs become \tab, line separators
// (U+2028) \line, and every character outside 7-bit ASCII a \uN escape with
// "?" as its fallback, so the RTF itself is plain ASCII and passes any 8-bit
// or wide conversion unchanged.
//
// Runs that set no font or size take the document's default font; a run
// without a colour keeps the automatic colour (\cf0). Lengths are pixels of a
// 96-dpi layout, written as twips (15 a pixel). Font names outside Latin-1
// keep their other characters as "?": RTF has no Unicode form for them.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace render {

class TRtfWriter {
public:
    static QByteArray Write(const QTextDocument &document);
};

}  // namespace render
