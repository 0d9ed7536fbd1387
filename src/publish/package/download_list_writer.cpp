/*
 * Builds the download list in memory, with the stream writer putting its output into bytes_. The
 * constructor opens the root element and leaves it open, so that attributes and then files can be
 * added until Finish closes it. WriteFile is static and works on whichever writer it is given, so
 * other lists can share the element format.
 */
#include "publish/package/download_list_writer.h"

#include <QFileInfo>

namespace publish {

namespace {

QString DeviceTypeText(TDeviceTypeFlags flags)
{
    QString text = QStringLiteral("|");
    if (flags & dtPlayer)
        text += QLatin1String("DORUNPLAYER|");
    if (flags & dtXiXun)
        text += QLatin1String("DORUNPLAYER_XIXUN|");
    return text;
}

// The name up to its last dot; the whole name when it has none.
QString WithoutExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.left(dot);
}

}  // namespace

TDownloadListWriter::TDownloadListWriter(const QString &ServerUrl) : xml_(&bytes_)
{
    xml_.setAutoFormatting(true);
    xml_.writeStartDocument();
    xml_.writeStartElement(QStringLiteral("download"));
    xml_.writeAttribute(QStringLiteral("serverurl"), ServerUrl + QStringLiteral("/mediafile"));
}

QByteArray TDownloadListWriter::Finish()
{
    // Until this point the root element is still open, so bytes_ holds no complete document before
    // Finish.
    xml_.writeEndElement();
    xml_.writeEndDocument();
    return bytes_;
}

void TDownloadListWriter::WriteFile(QXmlStreamWriter &Xml, const QString &Path, TDeviceTypeFlags Flags)
{
    const QString fileName = QFileInfo(Path).fileName();
    Xml.writeStartElement(QStringLiteral("file"));
    if (Flags != 0)
        Xml.writeAttribute(QStringLiteral("devicetype"), DeviceTypeText(Flags));
    Xml.writeAttribute(QStringLiteral("filename"), fileName);
    // No digest is computed here; the value is the file name's stem, so the copy must already be
    // named by its digest.
    Xml.writeAttribute(QStringLiteral("md5"), WithoutExtension(fileName));
    Xml.writeEndElement();
}

}  // namespace publish
