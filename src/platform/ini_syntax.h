// The line syntax shared by the INI file classes (TIniFile, TMemIniFile), so
// that a value reads the same whichever class reads it: Windows
// private-profile rules, UTF-8 text, CR LF line ends.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform::ini {

// A parsed line: a section header, a key line, or anything else (blank,
// comment, junk), which is kept as it is.
struct TIniLine {
    enum Kind { Other, Section, Key } kind = Other;
    QString name;
    QString value;
};

// Names and values trimmed; a value loses one pair of surrounding quotes.
TIniLine ParseLine(const QString &raw);

// Section and key names compare without regard to case.
bool SameName(const QString &a, const QString &b);
// The form of a name under which SameName names compare equal.
QString NameKey(const QString &name);

// Integer text as the INI layer reads it: decimal with a sign, or
// hexadecimal after "$" or "0x"; false for anything else or out of range.
bool ParseInteger(const QString &text, int &value);

// The file's bytes as lines: a byte-order mark is dropped, CR LF, CR and LF
// all end a line, and a final line end makes no empty last line.
QStringList SplitLines(const QByteArray &bytes);
// Every line followed by CR LF, as UTF-8 without a byte-order mark.
QByteArray JoinLines(const QStringList &lines);

}  // namespace platform::ini
