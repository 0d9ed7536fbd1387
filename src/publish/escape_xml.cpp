/*
 * Makes text fit for an XML attribute value in a single pass.
 */
#include "publish/escape_xml.h"

namespace publish {

QString EscapeXml(const QString &Text)
{
    QString result;
    result.reserve(Text.size());
    // Each input character is looked at once, so the ampersand of an entity just written is not
    // escaped again: "<" gives "&lt;" and not "&amp;lt;".
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        case '\'':
            result += QLatin1String("&apos;");
            break;
        case '"':
            result += QLatin1String("&quot;");
            break;
        case '\t':
        case '\n':
        case '\r':
            result += c;
            break;
        default:
            if (c.unicode() >= 0x20)
                result += c;
        }
    }
    return result;
}

}  // namespace publish
