// The download list download.xml of a web package: a root element
// "download" whose first attribute is "serverurl" (the server's base address
// followed by "/mediafile"), then the attributes the caller adds, then one
// "file" element per media copy in the order added: "devicetype" (only for
// device flags other than 0), "filename" (the copy's file name) and "md5"
// (that name without its extension, the whole name when it has none).
// Written with an XML declaration and indentation.
#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include "publish/package/device_type_flags.h"

namespace publish {

class TDownloadListWriter {
public:
    explicit TDownloadListWriter(const QString &ServerUrl);
    TDownloadListWriter(const TDownloadListWriter &) = delete;
    TDownloadListWriter &operator=(const TDownloadListWriter &) = delete;

    // Only before the first file.
    void AddAttribute(const QString &Name, const QString &Value) { xml_.writeAttribute(Name, Value); }
    void AddFile(const QString &Path, TDeviceTypeFlags Flags = 0) { WriteFile(xml_, Path, Flags); }
    // The open "download" element, for lists that write their own files.
    QXmlStreamWriter &Xml() { return xml_; }
    // Closes the document and returns its bytes.
    QByteArray Finish();

    // One "file" element into the open "download" element of Xml.
    static void WriteFile(QXmlStreamWriter &Xml, const QString &Path, TDeviceTypeFlags Flags);

private:
    QByteArray bytes_;
    QXmlStreamWriter xml_;
};

}  // namespace publish
