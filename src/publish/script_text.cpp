/*
 * Gathers lines with their indents already applied and turns them into bytes only in ToUtf8, which
 * also adds the line ends.
 */
#include "publish/script_text.h"

#include "publish/escape_xml.h"

namespace publish {

void TScriptText::Add(int indent, const QString &line)
{
    lines_.append(QString(indent, QLatin1Char(' ')) + line);
}

void TScriptText::AddAttributes(int indent, const TAttributes &attributes)
{
    // Joining no attributes gives an empty text, which Add would still store as a line of blanks.
    if (!attributes.empty())
        Add(indent, Join(attributes));
}

QString TScriptText::Join(const TAttributes &attributes)
{
    QString text;
    for (const TAttribute &attribute : attributes) {
        // The blank goes before each pair except the first, so none trails.
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += attribute.Name + QLatin1String("=\"") + EscapeXml(attribute.Value) + QLatin1Char('"');
    }
    return text;
}

QByteArray TScriptText::ToUtf8() const
{
    QByteArray bytes;
    for (const QString &line : lines_) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace publish
