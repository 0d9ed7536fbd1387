/*
 * Keeps an INI file as an ordered list of sections, each with its raw lines and an index from key
 * to line position and parsed value. Reads go through Find and use only the indexes, while writes
 * change the raw line and the index together, so the two must stay in step. Nothing reaches the
 * disk until UpdateFile, which rebuilds the bytes from the raw lines.
 */
#include "platform/mem_ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/ini_errors.h"
#include "platform/ini_syntax.h"

namespace platform {

TMemIniFile::TMemIniFile(const QString &fileName, TStart start) : fileName_(fileName)
{
    // The lines before the first header: kept, never read.
    sections_.push_back({});
    // The headerless section is already in the list here, so Parse can rely on back(), and the
    // first section written to an empty document gets index 1.
    if (start == TStart::Empty || !QFileInfo::exists(fileName_))
        return;
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        throw TIniReadError("Error when read file " + fileName_.toStdString() + ".");
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got, even after a failure; without this check a partial text
    // could later be written back as the whole file.
    if (file.error() != QFileDevice::NoError)
        throw TIniReadError("Error when read file " + fileName_.toStdString() + ".");
    Parse(ini::SplitLines(bytes));
}

void TMemIniFile::Parse(const QStringList &lines)
{
    for (const QString &raw : lines) {
        const ini::TIniLine line = ini::ParseLine(raw);
        if (line.kind == ini::TIniLine::Section) {
            const QString name = ini::NameKey(line.name);
            // A repeated header still gets its own entry in sections_, so its lines are written
            // back, but the index keeps pointing at the first one.
            if (!sectionIndex_.contains(name))
                sectionIndex_.insert(name, static_cast<int>(sections_.size()));
            sections_.push_back({raw, {}, {}});
            continue;
        }
        TSection &current = sections_.back();
        if (line.kind == ini::TIniLine::Key) {
            const QString key = ini::NameKey(line.name);
            if (!current.keys.contains(key))
                current.keys.insert(key, {static_cast<int>(current.lines.size()), line.value});
        }
        current.lines.append(raw);
    }
}

// The result points into the section's hash, so it must be used before the next write, which may
// move the entries.
const TMemIniFile::TKeyEntry *TMemIniFile::Find(const QString &section, const QString &key) const
{
    const auto at = sectionIndex_.constFind(ini::NameKey(section));
    if (at == sectionIndex_.constEnd())
        return nullptr;
    const TSection &s = sections_[static_cast<size_t>(*at)];
    const auto entry = s.keys.constFind(ini::NameKey(key));
    return entry == s.keys.constEnd() ? nullptr : &*entry;
}

QString TMemIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const TKeyEntry *entry = Find(section, key);
    return entry ? entry->value : defaultValue;
}

int TMemIniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    const TKeyEntry *entry = Find(section, key);
    int value = 0;
    // A missing key and a text that is no integer, such as "12abc", both give the default.
    return entry && ini::ParseInteger(entry->value, value) ? value : defaultValue;
}

bool TMemIniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    // Because this reads an integer, the text "true" gives the default rather than true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TMemIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString sectionName = ini::NameKey(section);
    auto at = sectionIndex_.constFind(sectionName);
    if (at == sectionIndex_.constEnd()) {
        // The index is taken before the push, when the size equals the place the new section will
        // get.
        at = sectionIndex_.insert(sectionName, static_cast<int>(sections_.size()));
        sections_.push_back({QLatin1Char('[') + section + QLatin1Char(']'), {}, {}});
    }
    TSection &s = sections_[static_cast<size_t>(*at)];
    // Quotes in value go into the line as given, but are gone when read back: writing "x" with its
    // quotes reads as x.
    const QString keyLine = key + QLatin1Char('=') + value;
    const QString keyName = ini::NameKey(key);
    // The value as a reader of the file will see it.
    const QString stored = ini::ParseLine(keyLine).value;
    if (const auto entry = s.keys.find(keyName); entry != s.keys.end()) {
        // The whole line is replaced, so the key takes the caller's spelling; its position, and
        // that of every other key, is unchanged.
        s.lines[entry->line] = keyLine;
        entry->value = stored;
        return;
    }
    // After the section's last non-blank line, so blank separators stay
    // between sections. Only blank lines follow that place, so the key lines
    // already indexed keep their positions.
    int insert = static_cast<int>(s.lines.size());
    // With the lines "a=1" and "", insert falls from 2 to 1 and the new key lands before the
    // blank; a section of blanks only gives 0.
    while (insert > 0 && s.lines[insert - 1].trimmed().isEmpty())
        --insert;
    s.lines.insert(insert, keyLine);
    s.keys.insert(keyName, {insert, stored});
}

void TMemIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TMemIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray TMemIniFile::ToBytes() const
{
    QStringList lines;
    lines.reserve(LineCount());
    for (const TSection &s : sections_) {
        // A null header marks the lines before the first header, which must not gain a line of
        // their own.
        if (!s.header.isNull())
            lines.append(s.header);
        lines.append(s.lines);
    }
    return ini::JoinLines(lines);
}

void TMemIniFile::UpdateFile() const
{
    QSaveFile file(fileName_);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // at any step leaves the old file. An empty document writes 0 bytes, which is no error.
    if (!file.open(QIODevice::WriteOnly) || file.write(ToBytes()) < 0 || !file.commit())
        throw TIniWriteError("Error when write file " + fileName_.toStdString() + ".");
}

int TMemIniFile::LineCount() const
{
    qsizetype count = 0;
    for (const TSection &s : sections_)
        count += s.lines.size() + (s.header.isNull() ? 0 : 1);
    return static_cast<int>(count);
}

}  // namespace platform
