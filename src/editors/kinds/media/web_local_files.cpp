/*
 * Turns a list of file names into one line of text and back. Join quotes only the names that Split
 * would otherwise cut or alter, and Split is a single left-to-right scan that takes one name per
 * round. The two must change together, as the quoting test mirrors the characters at which an
 * unquoted name ends.
 */
#include "editors/kinds/media/web_local_files.h"

namespace editors {

namespace {

constexpr QChar kDelimiter = u';';
constexpr QChar kQuote = u'"';

bool IsBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

bool NeedsQuotes(const QString &name)
{
    for (QChar c : name)
        if (c.unicode() <= 32 || c == kQuote || c == kDelimiter)
            return true;
    return false;
}

// Doubles the inner quotes before enclosing the name: a"b becomes "a""b".
QString Quoted(const QString &name)
{
    QString inner = name;
    inner.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + inner + kQuote;
}

}  // namespace

QString TWebLocalFiles::Join(const QStringList &names)
{
    // Joining one empty name would give an empty text, which Split reads as no names at all.
    if (names.size() == 1 && names.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList parts;
    for (const QString &name : names)
        parts << (NeedsQuotes(name) ? Quoted(name) : name);
    return parts.join(kDelimiter);
}

// For example, "a;b";c gives the two names a;b and c. A quoted name with no closing quote runs to
// the end of the text.
QStringList TWebLocalFiles::Split(const QString &text)
{
    QStringList names;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && IsBlank(text[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString name;
        if (text[i] == kQuote) {
            // Up to the closing quote; a doubled quote stands for one.
            ++i;
            while (i < n) {
                if (text[i] == kQuote) {
                    if (i + 1 < n && text[i + 1] == kQuote) {
                        name += kQuote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                name += text[i++];
            }
        } else {
            while (i < n && text[i].unicode() > 32 && text[i] != kDelimiter)
                name += text[i++];
        }
        names << name;
        skipBlanks();
        // A name ended by a blank has no ";" to consume; the next round then starts at the
        // following name.
        if (i < n && text[i] == kDelimiter) {
            // The loop ends after this ";", so the empty name behind it is added here: "a;" gives
            // a and an empty name.
            if (i + 1 == n)
                names << QString();
            ++i;
            skipBlanks();
        }
    }
    return names;
}

}  // namespace editors
