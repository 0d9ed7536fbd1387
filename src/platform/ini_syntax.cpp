/*
 * Turns the bytes of an INI file into lines, a line into its kind, name and value, and value text
 * into an integer, and joins lines back into bytes. The functions keep no state, so their order
 * matters only to the caller's data.
 */
#include "platform/ini_syntax.h"

#include <climits>

namespace platform::ini {

TIniLine ParseLine(const QString &raw)
{
    TIniLine line;
    const QString text = raw.trimmed();
    if (text.isEmpty() || text.startsWith(';'))
        return line;
    if (text.startsWith('[')) {
        const int close = text.indexOf(']');
        line.kind = TIniLine::Section;
        // A header without "]" takes the rest of the line as its name; text after the first "]" is
        // dropped, so "[A] x" names A.
        line.name = (close < 0 ? text.mid(1) : text.mid(1, close - 1)).trimmed();
        return line;
    }
    const int eq = text.indexOf('=');
    // No "=" gives -1 and a leading "=" gives 0; neither leaves a key name, so the line stays
    // Other.
    if (eq <= 0)
        return line;
    line.kind = TIniLine::Key;
    line.name = text.left(eq).trimmed();
    QString value = text.mid(eq + 1).trimmed();
    // The size test keeps a lone quote from pairing with itself. Trimming came before, so blanks
    // inside the quotes survive.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    line.value = value;
    return line;
}

bool SameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString NameKey(const QString &name) { return name.toCaseFolded(); }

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
    // The sign is applied in 64 bits first, so "-2147483648" passes while "2147483648" is refused;
    // value stays untouched on failure.
    if (v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

QStringList SplitLines(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF must go first, or each would become two line ends.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray JoinLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace platform::ini
