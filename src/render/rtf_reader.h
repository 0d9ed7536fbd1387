// Reads RTF into a QTextDocument: the font table and fonts, sizes, the colour
// table and colours, bold, italic, underline and strike-out, paragraph
// alignment, indents and spacing, paragraphs and line breaks, tabs and tab
// stops, Unicode escapes and text in the document's or the font's code page.
// Groups it does not know (style sheet, document information, headers,
// list tables, every \* destination) are skipped; pictures and embedded
// objects are ignored. Malformed RTF gives what could be read; the reader never
// fails. Text that does not start with "{\rtf" is taken as plain UTF-8 text.
//
// Runs that name no font, size or colour keep the default character format
// the caller gives (its font, size, colour and effects); colour 0 of a table
// whose first entry is empty is that default colour. Sizes are set in points;
// the caller lays the document out on a 96-dpi device so that a point is
// 4/3 pixel. Lengths in twips become pixels at 96 dpi (15 twips a pixel).
#pragma once

#include <QByteArray>
#include <QTextCharFormat>

class QTextDocument;

namespace render {

class TRtfReader {
public:
    // True when the text is RTF (starts with "{\rtf" or "{\urtf").
    static bool IsRtf(const QByteArray &text);

    // Replaces the document's content with the text.
    static void Read(const QByteArray &text, const QTextCharFormat &defaultFormat,
                     QTextDocument &document);
};

}  // namespace render
