/*
 * Turns a text document into RTF bytes. TWriter walks the blocks and their fragments, and the
 * first use of a font or colour adds it to fonts_ or colors_, whose positions become the numbers
 * in the text. The body is therefore built first and the header with both tables is put in front
 * of it afterwards. Control words that text may follow end in a space, which the reader takes as
 * part of the word.
 */
#include "render/rtf_writer.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace render {

namespace {

constexpr double kTwipsPerPixel = 15.0;

// Rounds to the nearest twip: 48 pixels give 720.
int Twips(double pixels) { return int(std::lround(pixels * kTwipsPerPixel)); }

// Looks at the family list first, then at the single family property, and falls back to the
// default font when both are missing or empty.
QString FamilyOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    if (format.hasProperty(QTextFormat::FontFamily) && !format.property(QTextFormat::FontFamily).toString().isEmpty())
        return format.property(QTextFormat::FontFamily).toString();
    return defaultFont.family();
}

// RTF counts sizes in half points, so 10.5 points give 21. The result is 0 when the default font
// has no point size either, as when it is set in pixels; the caller then writes no size.
int HalfPointsOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    double points = format.fontPointSize();
    if (points <= 0)
        points = defaultFont.pointSizeF();
    return points > 0 ? int(std::lround(points * 2)) : 0;
}

// Every character outside printable 7-bit ASCII as \uN? (N a signed 16-bit
// number, as RTF wants), the three RTF symbols escaped.
void AppendText(QByteArray &out, const QString &text)
{
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            out += '\\';
            out += char(code);
        } else if (code == u'\t') {
            // The space ends the control word; without it a following letter would become part of
            // the word.
            out += "\\tab ";
        } else if (code == 0x2028) {
            out += "\\line ";
        } else if (code >= 0x20 && code < 0x7F) {
            out += char(code);
        } else {
            out += "\\u" + QByteArray::number(code > 32767 ? int(code) - 65536 : int(code)) + '?';
        }
    }
}

// A font name in the font table: Latin-1 characters as \'hh, others "?".
void AppendFontName(QByteArray &out, const QString &name)
{
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        // A semicolon ends a font table entry, so one inside a name is replaced like the RTF
        // symbols and the characters that cannot be written.
        if (code == u'\\' || code == u'{' || code == u'}' || code == u';' || code >= 0x100 || code < 0x20)
            out += '?';
        else if (code < 0x7F)
            out += char(code);
        else
            out += "\\'" + QByteArray::number(int(code), 16).rightJustified(2, '0');
    }
}

// Holds the state of one conversion. The document is only referenced, so it must live until Write
// returns.
class TWriter {
public:
    explicit TWriter(const QTextDocument &document)
        : document_(document), defaultFont_(document.defaultFont())
    {
        // Registering the default family first gives it number 0, the font that \deff0 in the
        // header names.
        FontIndex(defaultFont_.family());
    }

    QByteArray Write()
    {
        // WriteBlock fills fonts_ and colors_ as it goes, so the body must be complete before the
        // tables are written.
        QByteArray body;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
            WriteBlock(body, block);

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
        const double tabs = document_.defaultTextOption().tabStopDistance();
        if (tabs > 0)
            out += "\\deftab" + QByteArray::number(Twips(tabs));
        out += "\r\n{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            AppendFontName(out, fonts_.at(i));
            out += ";}";
        }
        // The lone semicolon is the empty entry 0, the automatic colour. Entries from colors_
        // therefore start at 1.
        out += "}\r\n{\\colortbl ;";
        for (const QColor &color : colors_)
            out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green())
                   + "\\blue" + QByteArray::number(color.blue()) + ';';
        out += "}\r\n";
        out += body;
        out += "}\r\n";
        return out;
    }

private:
    int FontIndex(const QString &family)
    {
        // A linear search keeps each family once, and its position never changes because entries
        // are only appended.
        qsizetype index = fonts_.indexOf(family);
        if (index < 0) {
            fonts_.append(family);
            index = fonts_.size() - 1;
        }
        return int(index);
    }

    // 0 is the automatic colour.
    int ColorIndex(const QTextCharFormat &format)
    {
        if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.foreground().style() == Qt::NoBrush)
            return 0;
        const QColor color = format.foreground().color().toRgb();
        // Rebuilding the colour from its 8-bit parts drops the alpha value, so colours that differ
        // only in transparency share one table entry.
        const QColor opaque(color.red(), color.green(), color.blue());
        qsizetype index = colors_.indexOf(opaque);
        if (index < 0) {
            colors_.append(opaque);
            index = colors_.size() - 1;
        }
        // Shifted by one for the empty first entry: the first colour, at index 0, is written as
        // \cf1.
        return int(index) + 1;
    }

    void WriteCharFormat(QByteArray &out, const QTextCharFormat &format)
    {
        // \plain resets the character format, so only effects that are on need a word and none
        // carries over from earlier text.
        out += "\\plain\\f" + QByteArray::number(FontIndex(FamilyOf(format, defaultFont_)));
        const int halfPoints = HalfPointsOf(format, defaultFont_);
        if (halfPoints > 0)
            out += "\\fs" + QByteArray::number(halfPoints);
        out += "\\cf" + QByteArray::number(ColorIndex(format));
        // Medium is still written as normal weight; DemiBold and heavier become \b.
        if (format.fontWeight() > QFont::Medium)
            out += "\\b";
        if (format.fontItalic())
            out += "\\i";
        if (format.fontUnderline())
            out += "\\ul";
        if (format.fontStrikeOut())
            out += "\\strike";
        // Without this space a run starting with a digit would change the last number: \cf1 before
        // "2" would read as \cf12.
        out += ' ';
    }

    void WriteBlockFormat(QByteArray &out, const QTextBlockFormat &format)
    {
        // \pard puts the paragraph format back to its defaults, so whatever is left out below
        // counts as zero or unset.
        out += "\\pard";
        const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
        if (horizontal & Qt::AlignHCenter)
            out += "\\qc";
        else if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
            out += "\\qr";
        else if (horizontal & Qt::AlignJustify)
            out += "\\qj";
        else
            out += "\\ql";
        const struct {
            const char *word;
            double pixels;
        } lengths[] = {
            {"\\li", format.leftMargin()},  {"\\ri", format.rightMargin()},   {"\\fi", format.textIndent()},
            {"\\sb", format.topMargin()},   {"\\sa", format.bottomMargin()},
        };
        for (const auto &length : lengths) {
            // Tested after rounding, so a length of 0.02 pixel, which is 0.3 twip, is left out as
            // well.
            if (Twips(length.pixels) != 0)
                out += length.word + QByteArray::number(Twips(length.pixels));
        }
        for (const QTextOption::Tab &tab : format.tabPositions()) {
            // The kind of a tab stop must come before its \tx, as it applies to the next position.
            // A left tab needs no word: one at 100 pixels is just \tx1500.
            if (tab.type == QTextOption::RightTab)
                out += "\\tqr";
            else if (tab.type == QTextOption::CenterTab)
                out += "\\tqc";
            else if (tab.type == QTextOption::DelimiterTab)
                out += "\\tqdec";
            out += "\\tx" + QByteArray::number(Twips(tab.position));
        }
        out += ' ';
    }

    void WriteBlock(QByteArray &out, const QTextBlock &block)
    {
        WriteBlockFormat(out, block.blockFormat());
        bool wroteRun = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.text().isEmpty())
                continue;
            // Each run sits in its own group, so its format ends at the closing brace and does not
            // reach the \par.
            out += '{';
            WriteCharFormat(out, fragment.charFormat());
            AppendText(out, fragment.text());
            out += '}';
            wroteRun = true;
        }
        // An empty paragraph keeps the format that text typed into it takes.
        if (!wroteRun)
            WriteCharFormat(out, block.charFormat());
        out += "\\par\r\n";
    }

    const QTextDocument &document_;
    QFont defaultFont_;
    QStringList fonts_;
    QList<QColor> colors_;
};

}  // namespace

QByteArray TRtfWriter::Write(const QTextDocument &document) { return TWriter(document).Write(); }

}  // namespace render
