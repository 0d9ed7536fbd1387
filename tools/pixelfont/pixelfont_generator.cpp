// Writes the suite's pixel fonts (".pf") from outline fonts that Debian
// packages: each character is drawn hinted and without antialiasing at the
// font's pixel height, one bit per pixel, and stored in the pixel font layout
// that the editor reads (see src/render/pixel_text_font.h). Rows that no glyph
// uses are cut off above and below.
//
// Usage: pixelfont_generator OUTPUT_FOLDER
// Needs fonts-liberation2, fonts-crosextra-carlito, fonts-comic-neue,
// fonts-dejavu-core and fonts-dejavu-extra. A point size P gives the file
// number P - 3 and the pixel height P x 96 / 72 rounded; codes 0 to 31 and 127
// get empty glyphs. The output is committed in share/pixelfont/.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {


const char *const Liberation = "/usr/share/fonts/truetype/liberation2/";
const char *const Carlito = "/usr/share/fonts/truetype/crosextra/";
const char *const ComicNeue = "/usr/share/fonts/opentype/comic-neue/";
const char *const DejaVu = "/usr/share/fonts/truetype/dejavu/";

QString FontPath(const char *folder, const char *file) { return QString::fromLatin1(folder) + file; }

struct Source {
    const char *name;
    QString regular;
    QString bold;
};

QByteArray Int32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// A glyph drawn on its own: width (the advance) and one byte per pixel.
struct Glyph {
    int width = 0;
    QImage image;
};

Glyph DrawGlyph(const QRawFont &font, const QFont &qfont, int ascent, int rows, uint code)
{
    Glyph glyph;
    if (code < 32 || code == 127)
        return glyph;
    const QList<quint32> indexes = font.glyphIndexesForString(QString(QChar(code)));
    if (indexes.isEmpty())
        return glyph;
    glyph.width = std::max(0, int(std::lround(font.advancesForGlyphIndexes(indexes).first().x())));
    glyph.image = QImage(std::max(glyph.width, 1), rows, QImage::Format_Grayscale8);
    glyph.image.fill(0);
    QPainter painter(&glyph.image);
    painter.setPen(Qt::white);
    painter.setFont(qfont);
    painter.drawText(0, ascent, QString(QChar(code)));
    return glyph;
}

bool Lit(const Glyph &glyph, int x, int y) { return glyph.image.constScanLine(y)[x] >= 128; }

int FirstLitRow(const Glyph &glyph)
{
    for (int y = 0; y < glyph.image.height(); ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (Lit(glyph, x, y))
                return y;
        }
    }
    return glyph.image.height();
}

// Hinting can join the dot of "i" and "j" to the stem at small heights, so
// that "i" reads as "l". The row just above the x-height (the top of "x") is
// cleared in them when the dot reaches higher, which parts them again.
void PartDots(std::vector<Glyph> &glyphs)
{
    const int xHeight = FirstLitRow(glyphs['x']);
    for (const char letter : {'i', 'j'}) {
        Glyph &glyph = glyphs[uint(letter)];
        const int row = xHeight - 1;
        if (row <= 0 || FirstLitRow(glyph) >= row)
            continue;
        uchar *line = glyph.image.scanLine(row);
        std::fill(line, line + glyph.width, uchar(0));
    }
}

// Width, ByteCount, then rows first..last of the bits, unpadded.
QByteArray GlyphRecord(const Glyph &glyph, int first, int last)
{
    const int rows = last - first + 1;
    QByteArray bits((qint64(glyph.width) * rows + 7) / 8, '\0');
    qint64 bit = 0;
    for (int y = first; y <= last; ++y) {
        for (int x = 0; x < glyph.width; ++x, ++bit) {
            if (Lit(glyph, x, y))
                bits[bit / 8] = char(uchar(bits[bit / 8]) | (0x80 >> (bit % 8)));
        }
    }
    return Int32(glyph.width) + Int32(qint32(bits.size())) + bits;
}

bool WriteFont(const QString &outline, int pointSize, const QString &fileName)
{
    const int pixels = int(std::lround(pointSize * 96.0 / 72.0));
    const int id = QFontDatabase::addApplicationFont(outline);
    const QRawFont face(outline, pixels);
    QFont qfont(QFontDatabase::applicationFontFamilies(id).value(0));
    qfont.setStyleName(face.styleName());
    qfont.setPixelSize(pixels);
    // Hinted one-bit rendering: the sharpest glyphs at these heights.
    qfont.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    qfont.setHintingPreference(QFont::PreferFullHinting);
    const QRawFont font = QRawFont::fromFont(qfont);
    if (id < 0 || !font.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(outline));
        return false;
    }
    const int ascent = int(std::ceil(font.ascent()));
    const int rows = ascent + int(std::ceil(font.descent()));
    std::vector<Glyph> glyphs;
    for (uint code = 0; code < 128; ++code)
        glyphs.push_back(DrawGlyph(font, qfont, ascent, rows, code));
    PartDots(glyphs);

    // Rows that no glyph lights are cut off above and below; the baseline stays.
    int first = rows;
    int last = -1;
    for (const Glyph &glyph : glyphs) {
        for (int y = 0; y < rows && glyph.width > 0; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                if (Lit(glyph, x, y)) {
                    first = std::min(first, y);
                    last = std::max(last, y);
                }
            }
        }
    }
    QByteArray block;
    for (const Glyph &glyph : glyphs)
        block += GlyphRecord(glyph, first, last);
    QByteArray file("QUORVANTIS PIXEL FONT", 21);
    file += '\0';
    file += Int32(ascent - first) + Int32(last + 1 - ascent) + Int32(qint32(block.size())) + block;
    QFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pixelfont_generator OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + '/';
    QDir().mkpath(folder);

    const Source sources[] = {
        {"Arial", FontPath(Liberation, "LiberationSans-Regular.ttf"), FontPath(Liberation, "LiberationSans-Bold.ttf")},
        {"Calibri", FontPath(Carlito, "Carlito-Regular.ttf"), FontPath(Carlito, "Carlito-Bold.ttf")},
        {"Comic Sans MS", FontPath(ComicNeue, "ComicNeue-Regular.otf"), FontPath(ComicNeue, "ComicNeue-Bold.otf")},
        {"Tahoma", FontPath(DejaVu, "DejaVuSansCondensed.ttf"), FontPath(DejaVu, "DejaVuSansCondensed-Bold.ttf")},
        {"Times New Roman", FontPath(Liberation, "LiberationSerif-Regular.ttf"),
         FontPath(Liberation, "LiberationSerif-Bold.ttf")},
        {"Verdana", FontPath(DejaVu, "DejaVuSans.ttf"), FontPath(DejaVu, "DejaVuSans-Bold.ttf")},
    };

    // Every point size of 9 or less reads the one small font.
    bool ok = WriteFont(sources[0].regular, 9, folder + "common_6.pf");
    for (const Source &source : sources) {
        for (int pointSize = 10; pointSize <= 17; ++pointSize) {
            const QString number = QString::number(pointSize - 3) + ".pf";
            ok = WriteFont(source.regular, pointSize, folder + source.name + "_" + number) && ok;
            ok = WriteFont(source.bold, pointSize, folder + source.name + "_bold_" + number) && ok;
        }
    }
    return ok ? 0 : 1;
}
