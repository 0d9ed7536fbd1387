// Read-only streams that present one file as a multipart/form-data body on the
// fly: a part header, the file bytes read from disk, and the closing delimiter.
// The body is never assembled in memory.
//  - TMultiPartFormDataStream serves a whole file (positions fit 32 bits, so
//    a file of 2 GiB or more is refused).
//  - TMultiPartFormDataStreamEx serves a byte window of a file that stays open
//    across chunks, for uploads in pieces.
// In the part header the file name is written as given, except that a double
// quote, CR or LF is percent-encoded, so a name can never end the quoted value
// or add a header line.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>

#include "platform/exception.h"
#include "platform/http_client.h"

namespace publish {

class EMultiPartStreamError : public platform::Exception {
public:
    using Exception::Exception;
};

class TMultiPartFormDataStreamBase : public platform::THttpBody {
public:
    enum SeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };

    TMultiPartFormDataStreamBase();
    ~TMultiPartFormDataStreamBase() override;

    const QByteArray &Boundary() const { return boundary_; }
    const QByteArray &Header() const { return header_; }
    const QByteArray &Trailer() const { return trailer_; }
    // "multipart/form-data; boundary=" and the boundary text.
    QByteArray GetContentType() const;

    // Opens the file (closing an earlier one) and builds header and trailer;
    // the position returns to 0.
    virtual void AddFile(const QString &fieldName, const QString &fileName);

    qint64 Size() const;
    qint64 Read(char *buffer, qint64 count);
    [[noreturn]] void Write(const char *buffer, qint64 count);
    qint64 Seek(qint64 offset, int origin);
    qint64 Position() const { return position_; }

    qint64 BodySize() override { return Size(); }
    qint64 ReadBody(char *data, qint64 maxSize) override { return Read(data, maxSize); }
    void RewindBody() override { Seek(0, soBeginning); }

    // "---------------------------" and the local time as "mmddyyhhnnsszzz".
    static QByteArray MakeBoundary();

protected:
    virtual qint64 BodyStart() const = 0;
    virtual qint64 BodyLength() const = 0;
    virtual void FileBytesServed(qint64 /*filePosition*/) {}
    QFile &File() const;

private:
    QByteArray boundary_;
    QByteArray header_;
    QByteArray trailer_;
    std::unique_ptr<QFile> fileStream_;
    qint64 position_ = 0;
};

class TMultiPartFormDataStream : public TMultiPartFormDataStreamBase {
public:
    void AddFile(const QString &fieldName, const QString &fileName) override;

protected:
    qint64 BodyStart() const override { return 0; }
    qint64 BodyLength() const override;
};

class TMultiPartFormDataStreamEx : public TMultiPartFormDataStreamBase {
public:
    std::function<void(TMultiPartFormDataStreamEx *sender, qint64 size)> OnOpen;
    std::function<void(TMultiPartFormDataStreamEx *sender, qint64 position)> OnProgress;
    std::function<void(TMultiPartFormDataStreamEx *sender)> OnClose;

    void AddFile(const QString &fieldName, const QString &fileName) override;
    void SetWindow(qint64 start, qint32 length);
    qint64 GetFileSize() const;
    // The window's bytes, for the chunk's digest.
    QByteArray CopyWindowTo() const;

    qint64 WindowStart() const { return windowStart_; }
    qint32 WindowLength() const { return windowLength_; }

protected:
    qint64 BodyStart() const override { return windowStart_; }
    qint64 BodyLength() const override { return windowLength_; }
    void FileBytesServed(qint64 filePosition) override;

private:
    qint64 windowStart_ = 0;
    qint32 windowLength_ = 0;
};

}  // namespace publish
