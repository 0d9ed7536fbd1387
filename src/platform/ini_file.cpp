#include "platform/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

#include "platform/ini_errors.h"

namespace platform {

namespace {

// A parsed line: a section header, a key line, or anything else (blank,
// comment, junk), which is kept as it is.
struct IniLine {
    enum Kind { Other, Section, Key } kind = Other;
    QString name;
    QString value;
};

IniLine ParseLine(const QString &raw)
{
    IniLine line;
    const QString text = raw.trimmed();
    if (text.isEmpty() || text.startsWith(';'))
        return line;
    if (text.startsWith('[')) {
        const int close = text.indexOf(']');
        line.kind = IniLine::Section;
        line.name = (close < 0 ? text.mid(1) : text.mid(1, close - 1)).trimmed();
        return line;
    }
    const int eq = text.indexOf('=');
    if (eq <= 0)
        return line;
    line.kind = IniLine::Key;
    line.name = text.left(eq).trimmed();
    QString value = text.mid(eq + 1).trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    line.value = value;
    return line;
}

bool SameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Index of the first header of a section, or -1.
int FindSection(const QStringList &lines, const QString &section)
{
    for (int i = 0; i < lines.size(); ++i) {
        const IniLine line = ParseLine(lines[i]);
        if (line.kind == IniLine::Section && SameName(line.name, section))
            return i;
    }
    return -1;
}

// One past the last line of the section that starts at header.
int SectionEnd(const QStringList &lines, int header)
{
    int i = header + 1;
    while (i < lines.size() && ParseLine(lines[i]).kind != IniLine::Section)
        ++i;
    return i;
}

int FindKey(const QStringList &lines, int header, const QString &key)
{
    const int end = SectionEnd(lines, header);
    for (int i = header + 1; i < end; ++i) {
        const IniLine line = ParseLine(lines[i]);
        if (line.kind == IniLine::Key && SameName(line.name, key))
            return i;
    }
    return -1;
}

// Integer text as the original platform reads it: decimal with a sign, or
// hexadecimal after "$" or "0x".
bool ParseInteger(const QString &text, int &value)
{
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith('-') || s.startsWith('+')) {
        negative = s.startsWith('-');
        s = s.mid(1);
    }
    bool ok = false;
    qlonglong v = 0;
    if (s.startsWith('$'))
        v = s.mid(1).toLongLong(&ok, 16);
    else if (s.startsWith("0x", Qt::CaseInsensitive))
        v = s.mid(2).toLongLong(&ok, 16);
    else if (!s.isEmpty() && s.front().isDigit())
        v = s.toLongLong(&ok, 10);
    if (!ok)
        return false;
    if (negative)
        v = -v;
    if (v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

TIniFile::TIniFile(const QString &fileName) : fileName_(fileName) {}

QStringList TIniFile::ReadLines() const
{
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void TIniFile::WriteLines(const QStringList &lines)
{
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly)) {
        throw TIniWriteError("Error when write file " + fileName_.toStdString() + ".");
    }
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    file.write(bytes);
    if (!file.commit())
        throw TIniWriteError("Error when write file " + fileName_.toStdString() + ".");
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QStringList lines = ReadLines();
    const int header = FindSection(lines, section);
    if (header < 0)
        return defaultValue;
    const int at = FindKey(lines, header, key);
    return at < 0 ? defaultValue : ParseLine(lines[at]).value;
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    int value = 0;
    return ParseInteger(ReadString(section, key, QString()), value) ? value : defaultValue;
}

bool TIniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString &section, const QString &key, double defaultValue) const
{
    bool ok = false;
    const double value = ReadString(section, key, QString()).toDouble(&ok);
    return ok ? value : defaultValue;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    QStringList lines = ReadLines();
    const QString keyLine = key + '=' + value;
    const int header = FindSection(lines, section);
    if (header < 0) {
        lines << '[' + section + ']' << keyLine;
    } else if (const int at = FindKey(lines, header, key); at >= 0) {
        lines[at] = keyLine;
    } else {
        // After the section's last non-blank line, so blank separators stay between sections.
        int insert = SectionEnd(lines, header);
        while (insert > header + 1 && lines[insert - 1].trimmed().isEmpty())
            --insert;
        lines.insert(insert, keyLine);
    }
    WriteLines(lines);
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteFloat(const QString &section, const QString &key, double value)
{
    WriteString(section, key, QString::number(value, 'g', 15));
}

bool TIniFile::SectionExists(const QString &section) const
{
    return FindSection(ReadLines(), section) >= 0;
}

bool TIniFile::ValueExists(const QString &section, const QString &key) const
{
    const QStringList lines = ReadLines();
    const int header = FindSection(lines, section);
    return header >= 0 && FindKey(lines, header, key) >= 0;
}

QStringList TIniFile::ReadSection(const QString &section) const
{
    QStringList keys;
    const QStringList lines = ReadLines();
    const int header = FindSection(lines, section);
    if (header < 0)
        return keys;
    QSet<QString> seen;
    const int end = SectionEnd(lines, header);
    for (int i = header + 1; i < end; ++i) {
        const IniLine line = ParseLine(lines[i]);
        if (line.kind == IniLine::Key && !seen.contains(line.name.toLower())) {
            seen.insert(line.name.toLower());
            keys << line.name;
        }
    }
    return keys;
}

QStringList TIniFile::ReadSections() const
{
    QStringList sections;
    QSet<QString> seen;
    for (const QString &raw : ReadLines()) {
        const IniLine line = ParseLine(raw);
        if (line.kind == IniLine::Section && !seen.contains(line.name.toLower())) {
            seen.insert(line.name.toLower());
            sections << line.name;
        }
    }
    return sections;
}

QStringList TIniFile::ReadSectionValues(const QString &section) const
{
    QStringList values;
    for (const QString &key : ReadSection(section))
        values << key + '=' + ReadString(section, key, QString());
    return values;
}

void TIniFile::EraseSection(const QString &section)
{
    QStringList lines = ReadLines();
    const int header = FindSection(lines, section);
    if (header < 0)
        return;
    const int end = SectionEnd(lines, header);
    lines.erase(lines.begin() + header, lines.begin() + end);
    WriteLines(lines);
}

void TIniFile::DeleteKey(const QString &section, const QString &key)
{
    QStringList lines = ReadLines();
    const int header = FindSection(lines, section);
    if (header < 0)
        return;
    const int at = FindKey(lines, header, key);
    if (at < 0)
        return;
    lines.removeAt(at);
    WriteLines(lines);
}

}  // namespace platform
