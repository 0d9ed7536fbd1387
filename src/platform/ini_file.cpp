/*
 * Keeps no parsed copy of the file: each read loads and splits it anew, and each write loads it,
 * changes its list of lines and saves the whole list. Sections and keys are found by line index
 * through FindSection, SectionEnd and FindKey, so comments, blank lines and unknown lines survive
 * a write to another place. The typed readers and writers all convert to or from text and go
 * through ReadString and WriteString. Because nothing is locked between load and save, a change
 * made to the file in that time is overwritten.
 */
#include "platform/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

#include "platform/ini_errors.h"
#include "platform/ini_syntax.h"

namespace platform {

namespace {

using ini::ParseLine;
using ini::SameName;
using IniLine = ini::TIniLine;

// Index of the first header of a section, or -1.
int FindSection(const QStringList &lines, const QString &section)
{
    // Later sections of the same name are never reached, so their keys stay invisible to lookups.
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
    // Without a further header the section runs to the end of the list. For "[A]", "x=1", "[B]"
    // and header 0 the result is 2.
    int i = header + 1;
    while (i < lines.size() && ParseLine(lines[i]).kind != IniLine::Section)
        ++i;
    return i;
}

int FindKey(const QStringList &lines, int header, const QString &key)
{
    // The header must be a valid index from FindSection; callers test for -1 first.
    const int end = SectionEnd(lines, header);
    for (int i = header + 1; i < end; ++i) {
        const IniLine line = ParseLine(lines[i]);
        if (line.kind == IniLine::Key && SameName(line.name, key))
            return i;
    }
    return -1;
}

}  // namespace

TIniFile::TIniFile(const QString &fileName) : fileName_(fileName) {}

QStringList TIniFile::ReadLines() const
{
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ini::SplitLines(file.readAll());
}

// QSaveFile writes to a temporary file and replaces the real one in commit, so a failed save
// leaves the old contents in place. commit also fails if the write before it failed, so that
// result needs no test of its own.
void TIniFile::WriteLines(const QStringList &lines)
{
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly)) {
        throw TIniWriteError("Error when write file " + fileName_.toStdString() + ".");
    }
    file.write(ini::JoinLines(lines));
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
    // Text that ParseInteger rejects gives the default, just as a missing key does.
    return ini::ParseInteger(ReadString(section, key, QString()), value) ? value : defaultValue;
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

// Has three outcomes: a missing section is appended at the end with the key, an existing key has
// its whole line replaced, and a new key joins its section. A replaced line takes the caller's
// spelling of the key.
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
    // Fifteen significant digits write 0.1 as "0.1". A value that needs 16 or 17 digits reads back
    // slightly different.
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
        // Lower-casing makes "Name" and "NAME" one key, listed once in its first spelling; that is
        // also the line ReadString finds.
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
        // Sections repeated under one name are listed once, at the place of the first.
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
    // Each value is looked up by name again, so the file is read once for the key list and once
    // more per key.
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
    // Removes the header and everything up to the next header, comments and blank lines included.
    // If a second section of the same name follows, later reads find that one.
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
    // Only the first match goes; a later duplicate in the section then becomes the value that is
    // read. When the section or key is missing, the file is not rewritten.
    lines.removeAt(at);
    WriteLines(lines);
}

}  // namespace platform
