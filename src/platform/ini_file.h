// INI file with the semantics of Windows private-profile files, which every
// settings, branding and setting document of the suite relies on:
//  - section and key names compare without regard to case; the first match wins;
//  - a read value is trimmed and loses one pair of surrounding quotes;
//  - a missing file, section or key reads as the caller's default;
//  - Booleans are written as 1 and 0 and read true for any non-zero integer;
//  - every write reaches the file at once (read, change, write back whole).
// The file is UTF-8; lines end with CR LF. Not thread-safe: one caller at a time.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class TIniFile {
public:
    explicit TIniFile(const QString &fileName);

    const QString &FileName() const { return fileName_; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    double ReadFloat(const QString &section, const QString &key, double defaultValue) const;

    // Writes raise TIniWriteError when the file cannot be written.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void WriteFloat(const QString &section, const QString &key, double value);

    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;
    // Key names of a section in file order (first occurrence of each).
    QStringList ReadSection(const QString &section) const;
    QStringList ReadSections() const;
    // "key=value" lines of a section, values as read.
    QStringList ReadSectionValues(const QString &section) const;

    void EraseSection(const QString &section);
    void DeleteKey(const QString &section, const QString &key);

private:
    QStringList ReadLines() const;
    void WriteLines(const QStringList &lines);

    QString fileName_;
};

}  // namespace platform
