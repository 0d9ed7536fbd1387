// Settings text of a play item, edited in memory: the INI form in which every
// item keeps its kind-specific settings (fonts, colours, speeds, addresses,
// texts) in the project file and in content packages.
//
// Format (shared by the editor, the package writer and the terminals):
//  - lines end with CR LF; a header is a line that starts with "[" and ends
//    with "]"; any other line holding "=" is a key line, key before the first
//    "=", value after it, both trimmed of blanks and control characters;
//  - section names and keys compare without regard to ASCII letter case; the
//    first matching section and the first matching key in it win; key lines
//    before the first header belong to no section and are never read;
//  - lines written here read key, " = ", value;
//  - values are escaped: "/" as "//", a line break as "/n". CR LF, a lone CR
//    and a lone LF are all written as "/n" (so text from an edit field never
//    splits the stored line) and "/n" reads back as CR LF; "/" before any
//    other character, or at the end, reads as itself;
//  - integers are decimal ("-" and the "$" hexadecimal prefix accepted when
//    read), Booleans 1 and 0 (only 1 reads as true), colours "#RRGGBB" in
//    upper-case hexadecimal from the colour value whose lowest byte is red.
// No file is involved. Not thread-safe.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace core {

class TInternalInifile {
public:
    // Replaces all lines (split at CR LF, CR or LF) and clears Modified.
    void SetText(const QString &text);
    // All lines, each followed by CR LF; clears Modified.
    QString GetText();
    // Set by every write since the last SetText or GetText.
    bool Modified() const { return modified_; }

    // A missing section or key gives the default unchanged; a present key
    // gives its decoded value, also when that is empty.
    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    void WriteString(const QString &section, const QString &key, const QString &value);

    // Any value that is not an integer gives the default.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    void WriteInteger(const QString &section, const QString &key, int value);

    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    void WriteBool(const QString &section, const QString &key, bool value);

    // Colours are the platform's 32-bit colour values, red in the lowest byte.
    // A value that is not "#" and six hexadecimal digits gives the default.
    int ReadColor(const QString &section, const QString &key, int defaultValue) const;
    void WriteColor(const QString &section, const QString &key, int value);

    // The escaping of values, exposed for the readers of stored texts.
    static QString EscapeValue(const QString &value);
    static QString DecodeValue(const QString &stored);

private:
    struct SectionEntry {
        QString name;
        int header;  // line number of the "[name]" line
    };

    // First and one-past-last line of the first section named `section`;
    // false when there is none.
    bool FindSection(const QString &section, int &first, int &end) const;
    // Line number of the first key line named `key` in [first, end), or -1.
    int FindKey(int first, int end, const QString &key) const;
    void InsertLine(int at, const QString &line);
    void RebuildIndex();

    QStringList lines_;
    std::vector<SectionEntry> sections_;
    bool modified_ = false;
};

}  // namespace core
