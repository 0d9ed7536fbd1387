/*
 * Fills a text document from RTF or, when the RTF signature is absent, from plain UTF-8 text. For
 * RTF, a loop takes tokens one at a time and sends them to handlers that either change the current
 * group state or collect text. Collected text passes through two buffers, raw bytes first and
 * decoded characters second, and is inserted with the format in force when it is flushed. Handlers
 * therefore have to flush before they change formatting. Opening a group saves the state and
 * closing it restores it, while the font and colour tables, the document code page and the default
 * font belong to the whole document.
 */
#include "render/rtf_reader.h"

#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <vector>

#include "render/rich_text_font_family.h"
#include "render/rtf_code_page.h"
#include "render/rtf_tokenizer.h"

namespace render {

namespace {

// Deeper groups than this are read as skipped destinations: the state stack
// stays bounded whatever the input holds.
constexpr int kMaxGroupDepth = 512;

// A twip is 1/1440 inch, so at 96 dpi one pixel is 1440 / 96 = 15 twips; an indent of 720 becomes
// 48 pixels.
constexpr double kTwipsPerPixel = 15.0;

// Where the content of the current group goes. It is part of the group state, so the closing brace
// of a table or skipped group brings back the outer destination.
enum class Destination { Text, FontTable, ColorTable, Skip };

// Groups whose content is not document text.
const char *const kSkippedDestinations[] = {
    "stylesheet", "info",       "pict",       "object",      "header",     "headerl",
    "headerr",    "headerf",    "footer",     "footerl",     "footerr",    "footerf",
    "footnote",   "annotation", "listtable",  "listoverridetable",         "revtbl",
    "rsidtbl",    "generator",  "xmlnstbl",   "fldinst",     "themedata",  "colorschememapping",
    "latentstyles", "datastore", "pgdsctbl",  "shppict",     "nonshppict", "shp",
    "pn",         "ftnsep",     "ftnsepc",    "aftnsep",     "aftnsepc",   "template",
    "filetbl",    "listpicture", "bkmkstart", "bkmkend",     "atnid",      "atnauthor",
};

// The name stays undecoded until a format is built, since its code page depends on the character
// set, which may follow, or on the document. Character set 1 fixes no code page and so falls back
// to the document's.
struct FontEntry {
    QByteArray nameBytes;
    int charset = 1;
};

// Paragraph settings in twips, except for the tabs, which are already in pixels. nextTabType holds
// the kind announced for the coming tab stop and returns to left once that stop is added.
struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;   // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
};

// Everything a closing brace undoes. Copied whole on each saved group, so a setting that must
// survive its group belongs in the parser instead.
struct GroupState {
    Destination destination = Destination::Text;
    int font = -1;         // -1: the default font
    int halfPoints = 0;    // 0: the default size
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    int unicodeSkip = 1;
    ParagraphState paragraph;
};

// Parses one text into one document. Bytes in pendingBytes_ always come after the characters in
// pendingText_, so whoever appends a character directly must call FlushBytes first or the order is
// reversed.
class TRtfParser {
public:
    TRtfParser(const QTextCharFormat &defaultFormat, QTextDocument &document)
        : defaultFormat_(defaultFormat), document_(document), cursor_(&document)
    {
        // The default font's bold, italic and underline seed the state, so text without control
        // words keeps them and \plain returns to them. Strike-out starts off whatever the default
        // font says.
        const QFont font = defaultFormat.font();
        defaults_.bold = font.bold();
        defaults_.italic = font.italic();
        defaults_.underline = font.underline();
        defaults_.strikeOut = false;
        state_ = defaults_;
    }

    void Parse(const QByteArray &text);

private:
    void GroupStart();
    void GroupEnd();
    void ControlWord(const TRtfToken &token);
    void ControlSymbol(char symbol);
    void TextByte(char byte);
    void HexByte(int value);
    void AppendCharacter(QChar character);

    void FontTableWord(const QByteArray &word, int parameter);
    void ColorTableWord(const QByteArray &word, int parameter);
    void FinishFontEntry();
    void FinishColorEntry();

    void FlushBytes();
    void FlushText();
    void EndParagraph();
    void BeginBlockIfPending();
    int CurrentCodePage() const;
    QTextCharFormat CharFormat() const;
    QTextBlockFormat BlockFormat() const;
    void ResetCharacter();

    QTextCharFormat defaultFormat_;
    QTextDocument &document_;
    QTextCursor cursor_;

    GroupState defaults_;
    GroupState state_;
    std::vector<GroupState> stack_;
    // Number of open groups beyond the depth limit. While it is above zero, the word, symbol and
    // byte handlers ignore their input and the state stack is left alone.
    int overflowDepth_ = 0;
    // Set by \* and consumed by the next control word that reaches the check in ControlWord, which
    // turns the group into a skipped one.
    bool ignorableDestination_ = false;
    int skipCharacters_ = 0;

    int documentCodePage_ = RtfDefaultCodePage;
    int defaultFont_ = -1;
    QHash<int, FontEntry> fonts_;
    int fontBeingDefined_ = -1;
    // Indexed by \cf number. An invalid colour marks an entry without components, which leaves the
    // default colour in place.
    QList<QColor> colors_;
    int red_ = -1;
    int green_ = -1;
    int blue_ = -1;

    QByteArray pendingBytes_;
    QString pendingText_;
    // True after a paragraph mark until more content arrives; the next block does not exist yet
    // during that time.
    bool blockPending_ = false;
};

void TRtfParser::Parse(const QByteArray &text)
{
    TRtfTokenizer tokenizer(text);
    for (;;) {
        const TRtfToken token = tokenizer.Next();
        switch (token.kind) {
        case TRtfToken::Kind::End:
            FlushText();
            // A last paragraph without a closing mark has not received its format yet. With a
            // block pending, the mark has already applied it, and doing so again could overwrite
            // it with later settings.
            if (!blockPending_)
                cursor_.setBlockFormat(BlockFormat());
            return;
        case TRtfToken::Kind::GroupStart:
            GroupStart();
            break;
        case TRtfToken::Kind::GroupEnd:
            GroupEnd();
            break;
        case TRtfToken::Kind::ControlWord:
            ControlWord(token);
            break;
        case TRtfToken::Kind::ControlSymbol:
            ControlSymbol(token.symbol);
            break;
        case TRtfToken::Kind::HexByte:
            HexByte(token.parameter);
            break;
        case TRtfToken::Kind::Text:
            TextByte(token.symbol);
            break;
        }
    }
}

void TRtfParser::GroupStart()
{
    FlushText();
    skipCharacters_ = 0;
    // With 512 groups saved, the 513th only raises the counter. Its closing brace lowers it again,
    // so the braces stay matched and the saved states are restored at the right places.
    if (overflowDepth_ > 0 || int(stack_.size()) >= kMaxGroupDepth) {
        ++overflowDepth_;
        return;
    }
    stack_.push_back(state_);
}

void TRtfParser::GroupEnd()
{
    // Must run before the state is restored, or the text at the end of {\b word} would be inserted
    // without bold.
    FlushText();
    skipCharacters_ = 0;
    ignorableDestination_ = false;
    if (overflowDepth_ > 0) {
        --overflowDepth_;
        return;
    }
    // A surplus closing brace has nothing to restore and leaves the state as it is.
    if (stack_.empty())
        return;
    if (state_.destination == Destination::FontTable)
        FinishFontEntry();
    state_ = stack_.back();
    stack_.pop_back();
}

void TRtfParser::ControlWord(const TRtfToken &token)
{
    if (overflowDepth_ > 0 || state_.destination == Destination::Skip)
        return;
    const QByteArray &word = token.word;
    const int parameter = token.parameter;
    // A bare \b or \b1 switches on and \b0 switches off.
    const bool on = !token.hasParameter || parameter != 0;

    if (word == "u") {
        if (state_.destination == Destination::Text) {
            FlushBytes();
            AppendCharacter(QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter)));
        }
        skipCharacters_ = state_.unicodeSkip;
        return;
    }
    skipCharacters_ = 0;

    if (ignorableDestination_) {
        ignorableDestination_ = false;
        state_.destination = Destination::Skip;
        return;
    }
    for (const char *skipped : kSkippedDestinations) {
        if (word == skipped) {
            FlushText();
            state_.destination = Destination::Skip;
            return;
        }
    }
    if (word == "fonttbl") {
        state_.destination = Destination::FontTable;
        return;
    }
    if (word == "colortbl") {
        state_.destination = Destination::ColorTable;
        return;
    }
    if (word == "uc") {
        state_.unicodeSkip = std::max(0, parameter);
        return;
    }
    // Tables come before the general words because the same word differs there: \f opens an entry
    // in the font table but selects a font in text.
    if (state_.destination == Destination::FontTable) {
        FontTableWord(word, parameter);
        return;
    }
    if (state_.destination == Destination::ColorTable) {
        ColorTableWord(word, parameter);
        return;
    }

    // Document-wide settings.
    if (word == "ansicpg") {
        if (parameter > 0)
            documentCodePage_ = parameter;
        return;
    }
    if (word == "mac") {
        documentCodePage_ = 10000;
        return;
    }
    if (word == "pc") {
        documentCodePage_ = 437;
        return;
    }
    if (word == "pca") {
        documentCodePage_ = 850;
        return;
    }
    if (word == "deff") {
        defaultFont_ = parameter;
        return;
    }
    if (word == "deftab") {
        if (parameter > 0)
            document_.setDefaultTextOption([&] {
                // The option is copied so that only the tab distance changes; 720 twips give 48
                // pixels. This replaces a distance set on the document earlier.
                QTextOption option = document_.defaultTextOption();
                option.setTabStopDistance(parameter / kTwipsPerPixel);
                return option;
            }());
        return;
    }

    // Text that the control word stands for.
    static const struct {
        const char *word;
        char16_t character;
    } kCharacters[] = {
        {"line", 0x2028},    {"tab", u'\t'},       {"cell", u'\t'},     {"emdash", 0x2014},
        {"endash", 0x2013},  {"bullet", 0x2022},   {"lquote", 0x2018},  {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005}, {"zwj", 0x200D},      {"zwnj", 0x200C},    {"ltrmark", 0x200E},
        {"rtlmark", 0x200F},
    };
    // These characters bypass the code page. Flushing only the bytes keeps them in sequence with
    // their neighbours without splitting the run, as the format does not change.
    for (const auto &entry : kCharacters) {
        if (word == entry.word) {
            FlushBytes();
            AppendCharacter(QChar(entry.character));
            return;
        }
    }
    // Tables are flattened: \cell has become a tab above and \row ends the line, so a row of two
    // cells reads as a, tab, b, tab in one paragraph.
    if (word == "par" || word == "row" || word == "page") {
        EndParagraph();
        return;
    }

    // The words below change the state, so text collected so far has to be inserted with the old
    // one first.
    FlushText();
    ParagraphState &paragraph = state_.paragraph;
    if (word == "plain") {
        ResetCharacter();
    } else if (word == "pard") {
        paragraph = ParagraphState();
    } else if (word == "f") {
        state_.font = parameter;
    } else if (word == "fs") {
        state_.halfPoints = std::clamp(parameter, 0, 32767);
    } else if (word == "cf") {
        state_.color = parameter;
    } else if (word == "b") {
        state_.bold = on;
    } else if (word == "i") {
        state_.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldash" || word == "uldashd"
               || word == "uldashdd" || word == "uldb" || word == "ulhwave" || word == "ulth"
               || word == "ulw" || word == "ulwave" || word == "ulthd" || word == "ulthdash") {
        state_.underline = on;
    } else if (word == "ulnone") {
        state_.underline = false;
    } else if (word == "strike" || word == "striked") {
        state_.strikeOut = on;
    } else if (word == "v") {
        state_.hidden = on;
    } else if (word == "ql") {
        paragraph.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
        paragraph.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
        paragraph.alignment = Qt::AlignRight;
    } else if (word == "qj" || word == "qd") {
        paragraph.alignment = Qt::AlignJustify;
    } else if (word == "li") {
        paragraph.leftIndent = parameter;
    } else if (word == "ri") {
        paragraph.rightIndent = parameter;
    } else if (word == "fi") {
        paragraph.firstIndent = parameter;
    } else if (word == "sb") {
        paragraph.spaceBefore = std::max(0, parameter);
    } else if (word == "sa") {
        paragraph.spaceAfter = std::max(0, parameter);
    } else if (word == "tqr") {
        paragraph.nextTabType = QTextOption::RightTab;
    } else if (word == "tqc") {
        paragraph.nextTabType = QTextOption::CenterTab;
    } else if (word == "tqdec") {
        paragraph.nextTabType = QTextOption::DelimiterTab;
    } else if (word == "tx" || word == "tb") {
        // The position is converted here, so \tqr\tx1440 adds a right tab at 96 pixels.
        QTextOption::Tab tab(std::max(0, parameter) / kTwipsPerPixel, paragraph.nextTabType);
        if (tab.type == QTextOption::DelimiterTab)
            tab.delimiter = QLatin1Char('.');
        paragraph.tabs.append(tab);
        paragraph.nextTabType = QTextOption::LeftTab;
    }
}

void TRtfParser::ControlSymbol(char symbol)
{
    if (overflowDepth_ > 0 || state_.destination == Destination::Skip)
        return;
    // Tested before the skip count, so \* is not taken for a fallback character; the symbols after
    // it are.
    if (symbol == '*') {
        ignorableDestination_ = true;
        return;
    }
    if (skipCharacters_ > 0) {
        --skipCharacters_;
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        // Escaped braces and backslashes go into the byte buffer like ordinary text. The skip
        // count is zero by now, so TextByte does not drop them.
        TextByte(symbol);
        break;
    case '~':
        FlushBytes();
        AppendCharacter(QChar(char16_t(0x00A0)));
        break;
    case '_':
        FlushBytes();
        AppendCharacter(QChar(char16_t(0x2011)));
        break;
    case '-':
        FlushBytes();
        AppendCharacter(QChar(char16_t(0x00AD)));
        break;
    // A backslash before a line feed counts as \par.
    case '\n':
        EndParagraph();
        break;
    default:
        break;
    }
}

void TRtfParser::TextByte(char byte)
{
    if (overflowDepth_ > 0)
        return;
    // Counted before the destination is looked at, so a fallback character inside a font name is
    // dropped as well.
    if (skipCharacters_ > 0) {
        --skipCharacters_;
        return;
    }
    switch (state_.destination) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        // The semicolon closes the entry, and bytes after it are ignored until the next \f.
        if (byte == ';')
            FinishFontEntry();
        else if (fontBeingDefined_ >= 0)
            fonts_[fontBeingDefined_].nameBytes.append(byte);
        return;
    case Destination::ColorTable:
        if (byte == ';')
            FinishColorEntry();
        return;
    case Destination::Text:
        if (byte == '\t') {
            FlushBytes();
            AppendCharacter(QLatin1Char('\t'));
        } else if (byte != '\0') {
            // Bytes are collected rather than decoded singly because a character may span several:
            // \'82\'a0 in code page 932 is one letter. NUL bytes are dropped.
            pendingBytes_.append(byte);
        }
        return;
    }
}

void TRtfParser::HexByte(int value)
{
    if (overflowDepth_ > 0 || state_.destination == Destination::Skip)
        return;
    if (skipCharacters_ > 0) {
        --skipCharacters_;
        return;
    }
    if (state_.destination == Destination::FontTable) {
        if (fontBeingDefined_ >= 0)
            fonts_[fontBeingDefined_].nameBytes.append(char(value));
        return;
    }
    if (state_.destination == Destination::Text)
        pendingBytes_.append(char(value));
}

void TRtfParser::AppendCharacter(QChar character)
{
    if (state_.destination == Destination::Text)
        pendingText_.append(character);
}

void TRtfParser::FontTableWord(const QByteArray &word, int parameter)
{
    if (word == "f") {
        // A repeated font number replaces the earlier entry, with its name and character set.
        FinishFontEntry();
        fontBeingDefined_ = parameter;
        fonts_[parameter] = FontEntry();
    } else if (word == "fcharset" && fontBeingDefined_ >= 0) {
        fonts_[fontBeingDefined_].charset = parameter;
    }
}

void TRtfParser::ColorTableWord(const QByteArray &word, int parameter)
{
    const int value = std::clamp(parameter, 0, 255);
    if (word == "red")
        red_ = value;
    else if (word == "green")
        green_ = value;
    else if (word == "blue")
        blue_ = value;
}

void TRtfParser::FinishFontEntry()
{
    fontBeingDefined_ = -1;
}

void TRtfParser::FinishColorEntry()
{
    // The table ";\red255\green0\blue0;" gives an invalid colour at index 0 and red at index 1.
    // Once one component is named, the missing ones count as 0.
    if (red_ < 0 && green_ < 0 && blue_ < 0)
        colors_.append(QColor());
    else
        colors_.append(QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
    red_ = green_ = blue_ = -1;
}

void TRtfParser::ResetCharacter()
{
    const ParagraphState paragraph = state_.paragraph;
    const Destination destination = state_.destination;
    const int unicodeSkip = state_.unicodeSkip;
    state_ = defaults_;
    state_.paragraph = paragraph;
    state_.destination = destination;
    state_.unicodeSkip = unicodeSkip;
}

// The font's character set wins over the document's code page: 204 selects 1251, while 0 or an
// undefined font leaves the choice to the document. A group without its own font uses the \deff
// one.
int TRtfParser::CurrentCodePage() const
{
    const int font = state_.font >= 0 ? state_.font : defaultFont_;
    const auto entry = fonts_.constFind(font);
    if (entry != fonts_.constEnd()) {
        const int codePage = CodePageOfCharset(entry->charset);
        if (codePage > 0)
            return codePage;
        // The symbol character set keeps its bytes as they are.
        if (entry->charset == 2)
            return 28591;
    }
    return documentCodePage_;
}

// Decodes with the font of the current state, so it has to run before \f takes effect or a group
// closes.
void TRtfParser::FlushBytes()
{
    if (pendingBytes_.isEmpty())
        return;
    pendingText_ += DecodeCodePage(pendingBytes_, CurrentCodePage());
    pendingBytes_.clear();
}

void TRtfParser::FlushText()
{
    FlushBytes();
    if (pendingText_.isEmpty())
        return;
    // Hidden text is discarded here, before a pending block is opened, so it leaves no empty
    // paragraph behind.
    if (!state_.hidden) {
        BeginBlockIfPending();
        cursor_.insertText(pendingText_, CharFormat());
    }
    pendingText_.clear();
}

void TRtfParser::BeginBlockIfPending()
{
    if (!blockPending_)
        return;
    cursor_.insertBlock(BlockFormat(), CharFormat());
    blockPending_ = false;
}

// A paragraph mark ends the current block. The next block is only opened
// when more content follows, so the closing mark of the last paragraph adds
// no empty line, as in word processors.
void TRtfParser::EndParagraph()
{
    FlushText();
    if (state_.destination != Destination::Text || state_.hidden)
        return;
    // A second mark in a row opens the block left pending by the first, which keeps empty
    // paragraphs: "a\par\par b" gives three blocks. "a\par b\par" gives two.
    BeginBlockIfPending();
    // Applied again at the mark because settings such as \qc may come after the paragraph's first
    // text.
    cursor_.setBlockFormat(BlockFormat());
    // A block's length includes its separator, so 1 means empty. With no text to carry a format,
    // the block itself takes it, and the empty line gets the height of the current font.
    if (cursor_.block().length() <= 1)
        cursor_.setBlockCharFormat(CharFormat());
    blockPending_ = true;
}

QTextCharFormat TRtfParser::CharFormat() const
{
    QTextCharFormat format = defaultFormat_;
    const int font = state_.font >= 0 ? state_.font : defaultFont_;
    const auto entry = fonts_.constFind(font);
    if (entry != fonts_.constEnd()) {
        const int codePage = CodePageOfCharset(entry->charset);
        const QString name = DecodeCodePage(entry->nameBytes, codePage > 0 ? codePage : documentCodePage_);
        // A font that is undefined or has a blank name keeps the families of the default format.
        if (!name.trimmed().isEmpty())
            format.setFontFamilies(QStringList{ResolveFontFamily(name)});
    }
    if (state_.halfPoints > 0) {
        // A pixel size in the default format would compete with the point size, so it is removed
        // first. Half-points are halved: \fs24 is 12 points.
        format.clearProperty(QTextFormat::FontPixelSize);
        format.setFontPointSize(state_.halfPoints / 2.0);
    }
    format.setFontWeight(state_.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state_.italic);
    format.setFontUnderline(state_.underline);
    format.setFontStrikeOut(state_.strikeOut);
    // A valid entry above 0 is used directly, and colour 0 takes the first entry if that is valid.
    // A negative number, one past the table or an invalid entry keeps the default foreground.
    if (state_.color > 0 && state_.color < colors_.size() && colors_.at(state_.color).isValid())
        format.setForeground(colors_.at(state_.color));
    else if (state_.color == 0 && !colors_.isEmpty() && colors_.first().isValid())
        format.setForeground(colors_.first());
    return format;
}

QTextBlockFormat TRtfParser::BlockFormat() const
{
    const ParagraphState &paragraph = state_.paragraph;
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    format.setLeftMargin(paragraph.leftIndent / kTwipsPerPixel);
    format.setRightMargin(paragraph.rightIndent / kTwipsPerPixel);
    format.setTextIndent(paragraph.firstIndent / kTwipsPerPixel);
    format.setTopMargin(paragraph.spaceBefore / kTwipsPerPixel);
    format.setBottomMargin(paragraph.spaceAfter / kTwipsPerPixel);
    // Without tab stops of its own, the paragraph follows the document's default tab distance.
    if (!paragraph.tabs.isEmpty())
        format.setTabPositions(paragraph.tabs);
    return format;
}

}  // namespace

bool TRtfReader::IsRtf(const QByteArray &text)
{
    // The signature must be the very first bytes; leading blanks or a byte order mark make the
    // text count as plain.
    return text.startsWith("{\\rtf") || text.startsWith("{\\urtf");
}

void TRtfReader::Read(const QByteArray &text, const QTextCharFormat &defaultFormat,
                      QTextDocument &document)
{
    // Earlier content goes first, as both branches insert at the start of an empty document.
    document.clear();
    if (IsRtf(text)) {
        TRtfParser(defaultFormat, document).Parse(text);
        return;
    }
    // Plain text: one paragraph a line, whatever the line breaks are.
    QString plain = QString::fromUtf8(text);
    // The pair must be replaced before the single carriage return, or "a\r\nb" would become three
    // lines instead of two.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor(&document);
    // insertBlock formats only the blocks it adds, so the document's first block gets the default
    // format here; this matters when its line is empty.
    cursor.setBlockCharFormat(defaultFormat);
    // Empty parts are kept: "a\n" makes two blocks, the second empty, and an empty text makes one.
    const QStringList lines = plain.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat(), defaultFormat);
        cursor.insertText(lines.at(i), defaultFormat);
    }
}

}  // namespace render
