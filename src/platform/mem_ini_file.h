// An INI file read once into memory, changed there and written back once:
// the rules of TIniFile (names compare without regard to case and the first
// match wins, values are trimmed and lose one pair of quotes, Booleans are
// 1 and 0 and read true for any non-zero integer, UTF-8 without a byte-order
// mark, CR LF) without re-reading and rewriting the whole file for every key.
// Writing keeps every other line of the file as it was: keys are overwritten
// in place, a new key goes after the last non-blank line of its section, a
// new section at the end. Lookups are hashed, so a document of many sections
// loads and saves in time linear in its size. Not thread-safe.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

class TMemIniFile {
public:
    enum class TStart {
        // The file's lines, or none when it does not exist.
        ReadFile,
        // No lines, whatever the file holds: for writing a new file.
        Empty,
    };

    // Raises TIniReadError when the file exists but cannot be read (a
    // folder, no permission).
    explicit TMemIniFile(const QString &fileName, TStart start = TStart::ReadFile);

    const QString &FileName() const { return fileName_; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);

    // All lines, each followed by CR LF.
    QByteArray ToBytes() const;
    // Replaces the file in one step with ToBytes(); raises TIniWriteError.
    void UpdateFile() const;
    // The number of lines the file had and has gained since.
    int LineCount() const;

private:
    struct TKeyEntry {
        int line;  // index in TSection::lines
        QString value;
    };
    struct TSection {
        QString header;  // the raw header line; empty for the lines before the first header
        QStringList lines;
        QHash<QString, TKeyEntry> keys;  // by NameKey, first occurrence
    };

    void Parse(const QStringList &lines);
    const TKeyEntry *Find(const QString &section, const QString &key) const;

    QString fileName_;
    std::vector<TSection> sections_;
    QHash<QString, int> sectionIndex_;  // by NameKey, first occurrence
};

}  // namespace platform
