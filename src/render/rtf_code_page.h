// Code pages of RTF text: which code page a font's character set or the
// document's \ansicpg names, and decoding of 8-bit text in that code page.
// Decoding goes through the C library's iconv, so every Windows code page that
// word processors write (1250-1258, 874, 932, 936, 949, 950, 437, 850, 10000)
// is understood; an unknown code page decodes as 1252. Thread-safe.
#pragma once

#include <QByteArray>
#include <QString>

namespace render {

constexpr int RtfDefaultCodePage = 1252;

// The code page of an RTF \fcharset value; 0 when the character set does not
// fix one (ANSI and default character sets follow the document's code page).
int CodePageOfCharset(int charset);

// The bytes decoded in the code page; bytes that are invalid there become U+FFFD.
QString DecodeCodePage(const QByteArray &bytes, int codePage);

}  // namespace render
