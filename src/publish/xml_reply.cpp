/*
 * Parses a whole reply into a DOM document or throws. NotValid builds the error text in one place,
 * and the streaming reader uses it too.
 */
#include "publish/xml_reply.h"

#include "platform/xml_content.h"

namespace publish {

EXmlReplyError EXmlReplyError::NotValid(const QString &source, const QString &message, qint64 line, qint64 column)
{
    return EXmlReplyError(QStringLiteral("The reply of %1 is not valid XML: %2 (line %3, column %4).")
                              .arg(source, message)
                              .arg(line)
                              .arg(column));
}

QDomDocument LoadXmlReply(const QByteArray &bytes, const QString &source)
{
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    // A failed parse leaves by the throw, so the caller gets no partly filled document.
    if (!platform::SetXmlContent(document, bytes, &message, &line, &column))
        throw EXmlReplyError::NotValid(source, message, line, column);
    return document;
}

}  // namespace publish
