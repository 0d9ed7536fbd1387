/*
 * Holds INI text in memory as a list of lines, with an index of section headers beside it. SetText
 * splits the text and builds the index; reads find a section's line range, then the key inside it;
 * writes change or insert a single line, so other lines keep their content and order. The integer,
 * Boolean and colour methods all go through ReadString and WriteString, which also decode and
 * escape values. The header positions in sections_ must match lines_ at all times, so insertions
 * go through InsertLine.
 */
#include "core/internal_inifile.h"

#include <climits>

namespace core {

namespace {

// Folds only A to Z, so "Width" matches "WIDTH" while accented letters must match exactly.
bool SameAsciiName(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y)
            return false;
    }
    return true;
}

// Removes leading and trailing blanks and control characters.
QString TrimControls(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].unicode() <= ' ')
        ++first;
    while (last > first && text[last - 1].unicode() <= ' ')
        --last;
    return text.mid(first, last - first);
}

bool IsHeader(const QString &line)
{
    // The size test keeps a lone "[" from passing; "[]" passes and names a section with an empty
    // name. The line is not trimmed, so a blank before "[" makes it an ordinary line.
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Splits a key line; false when the line holds no "=".
bool SplitKeyLine(const QString &line, QString &key, QString &value)
{
    // The first "=" divides the line, so "a = b=c" gives key "a" and value "b=c".
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    key = TrimControls(line.left(eq));
    value = TrimControls(line.mid(eq + 1));
    return true;
}

// Decimal with an optional sign, or hexadecimal after "$" or "0x".
bool ParseInteger(const QString &text, int &result)
{
    QString s = text;
    bool negative = false;
    if (s.startsWith('-') || s.startsWith('+')) {
        // The sign is taken before the base prefix, so "-$10" gives -16.
        negative = s.front() == '-';
        s.remove(0, 1);
    }
    int base = 10;
    if (s.startsWith('$')) {
        base = 16;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    }
    if (s.isEmpty())
        return false;
    qint64 v = 0;
    for (QChar c : s) {
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                          : base == 16 && c.unicode() >= 'a' && c.unicode() <= 'f' ? c.unicode() - 'a' + 10
                          : base == 16 && c.unicode() >= 'A' && c.unicode() <= 'F' ? c.unicode() - 'A' + 10
                                                                                   : -1;
        if (digit < 0 || digit >= base)
            return false;
        // The limit below is checked after each digit, so v never exceeds 32 bits before the next
        // multiplication and the 64-bit sum cannot overflow. The decimal limit is one above
        // INT_MAX to let "-2147483648" through.
        v = v * base + digit;
        // Hexadecimal text may spell the full 32-bit pattern ($FFFFFFFF = -1).
        if (v > (base == 16 ? qint64(UINT_MAX) : qint64(INT_MAX) + 1))
            return false;
    }
    // Maps the upper half of the 32-bit patterns to negative numbers: $FFFFFFFE is 4294967294,
    // less 4294967296 gives -2.
    if (base == 16 && v > INT_MAX)
        v -= qint64(UINT_MAX) + 1;
    if (negative)
        v = -v;
    // Catches what the looser digit limit let pass, such as 2147483648 without a minus sign, or
    // "-$80000000", whose negation is too large. result is untouched on failure.
    if (v < INT_MIN || v > INT_MAX)
        return false;
    result = static_cast<int>(v);
    return true;
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

}  // namespace

// Keeps a value on one line, as a raw line break would split the entry. Doubling the slash keeps a
// literal "/n" apart from an escaped break: "a/b", a line break and "c" become "a//b/nc".
QString TInternalInifile::EscapeValue(const QString &value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == '/') {
            out += QLatin1String("//");
        } else if (c == '\r') {
            if (i + 1 < value.size() && value[i + 1] == '\n')
                ++i;
            out += QLatin1String("/n");
        } else if (c == '\n') {
            out += QLatin1String("/n");
        } else {
            out += c;
        }
    }
    return out;
}

// Reads pairs from left to right, so "//n" gives "/n" and not a slash with a break. A slash before
// any other character, or at the end, stays as it is. Every break comes back as CR LF, even if it
// was written as a single LF.
QString TInternalInifile::DecodeValue(const QString &stored)
{
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored[i];
        if (c == '/' && i + 1 < stored.size()) {
            if (stored[i + 1] == 'n') {
                out += QLatin1String("\r\n");
                ++i;
                continue;
            }
            if (stored[i + 1] == '/') {
                out += '/';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

void TInternalInifile::SetText(const QString &text)
{
    QString normal = text;
    // CR LF pairs go first; replacing single CRs earlier would turn each pair into two breaks and
    // add empty lines.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace('\r', '\n');
    lines_ = normal.split('\n');
    // A final line break ends the last line; it does not start an empty one.
    if (!lines_.isEmpty() && lines_.back().isEmpty())
        lines_.removeLast();
    RebuildIndex();
    modified_ = false;
}

// Not const because handing out the text counts as saving it: modified_ is cleared here, so the
// caller must then store the result. Each line, the last included, ends in CR LF.
QString TInternalInifile::GetText()
{
    QString text;
    for (const QString &line : lines_) {
        text += line;
        text += QLatin1String("\r\n");
    }
    modified_ = false;
    return text;
}

void TInternalInifile::RebuildIndex()
{
    sections_.clear();
    for (int i = 0; i < lines_.size(); ++i) {
        if (IsHeader(lines_[i]))
            sections_.push_back({lines_[i].mid(1, lines_[i].size() - 2), i});
    }
}

bool TInternalInifile::FindSection(const QString &section, int &first, int &end) const
{
    for (size_t i = 0; i < sections_.size(); ++i) {
        if (SameAsciiName(sections_[i].name, section)) {
            first = sections_[i].header + 1;
            end = i + 1 < sections_.size() ? sections_[i + 1].header : int(lines_.size());
            return true;
        }
    }
    return false;
}

// Lines without "=" are passed over, and the first of several equal keys wins.
int TInternalInifile::FindKey(int first, int end, const QString &key) const
{
    QString name, value;
    for (int i = first; i < end; ++i) {
        if (SplitKeyLine(lines_[i], name, value) && SameAsciiName(name, key))
            return i;
    }
    return -1;
}

void TInternalInifile::InsertLine(int at, const QString &line)
{
    lines_.insert(at, line);
    for (SectionEntry &entry : sections_) {
        if (entry.header >= at)
            ++entry.header;
    }
}

QString TInternalInifile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    int first = 0, end = 0;
    if (!FindSection(section, first, end))
        return defaultValue;
    const int at = FindKey(first, end, key);
    if (at < 0)
        return defaultValue;
    QString name, value;
    // The result needs no test, since FindKey only returns lines that split.
    SplitKeyLine(lines_[at], name, value);
    return DecodeValue(value);
}

void TInternalInifile::WriteString(const QString &section, const QString &key, const QString &value)
{
    // Set even when the new value equals the old one.
    modified_ = true;
    const QString escaped = EscapeValue(value);
    int first = 0, end = 0;
    if (!FindSection(section, first, end)) {
        lines_.append('[' + section + ']');
        sections_.push_back({section, int(lines_.size()) - 1});
        first = end = int(lines_.size());
    }
    const int at = FindKey(first, end, key);
    if (at >= 0) {
        QString name, old;
        SplitKeyLine(lines_[at], name, old);
        // Keeps the key's spelling and place from the text, not the caller's letter case.
        lines_[at] = name + QLatin1String(" = ") + escaped;
    } else {
        // end is the next header or the end of the text, so the key lands after any blank lines
        // that close the section.
        InsertLine(end, key + QLatin1String(" = ") + escaped);
    }
}

int TInternalInifile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    int result = defaultValue;
    if (!ParseInteger(ReadString(section, key, QString::number(defaultValue)), result))
        return defaultValue;
    return result;
}

void TInternalInifile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

bool TInternalInifile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    // Only the value 1 is true; 2 or -1 reads as false, and text that is no integer gives the
    // default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) == 1;
}

void TInternalInifile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

int TInternalInifile::ReadColor(const QString &section, const QString &key, int defaultValue) const
{
    const QString text = ReadString(section, key, QString());
    if (text.size() != 7 || text.front() != '#')
        return defaultValue;
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return defaultValue;
        bytes[i] = high * 16 + low;
    }
    // Red goes to the lowest byte and blue to the third: "#FF8000" gives 255 | 128<<8 | 0 = 33023.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
}

void TInternalInifile::WriteColor(const QString &section, const QString &key, int value)
{
    // Masks to one byte and pads to two digits, so that the text always has the seven characters
    // ReadColor demands. Bits above the third byte are dropped.
    const auto hex = [](int byte) { return QString::number(byte & 0xFF, 16).toUpper().rightJustified(2, '0'); };
    WriteString(section, key, '#' + hex(value) + hex(value >> 8) + hex(value >> 16));
}

}  // namespace core
