// Small hand-made pixel fonts for the render tests: glyphs drawn as rows of
// '#' (lit) and '.' (unlit), written in the pixel font file layout; and a
// picture read back as rows of characters, one per pixel, by colour.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <map>
#include <string>
#include <vector>

namespace rendertest {

using GlyphRows = std::vector<std::string>;

// A font file: every code without an entry gets width 0 and no bits.
QByteArray PixelFontBytes(int ascent, int descent, const std::map<int, GlyphRows> &glyphs);
void WritePixelFont(const QString &fileName, int ascent, int descent, const std::map<int, GlyphRows> &glyphs);

// Each pixel as the character its colour maps to, '?' for any other colour.
std::vector<std::string> PictureRows(const QImage &picture, const std::map<QRgb, char> &colours);

}  // namespace rendertest
