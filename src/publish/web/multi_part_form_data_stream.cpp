/*
 * Presents header, file bytes and trailer as one continuous range addressed by position_. Read
 * works out which of the three parts the position falls in, and the subclasses choose the stretch
 * of the file through BodyStart and BodyLength. AddFile has to succeed first: it builds the outer
 * parts and opens the file, without which Size throws.
 */
#include "publish/web/multi_part_form_data_stream.h"

#include <QDateTime>
#include <algorithm>
#include <limits>

#include "core/date_time_text.h"

namespace publish {

namespace {

QByteArray QuotedHeaderValue(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('"', "%22");
    bytes.replace('\r', "%0D");
    bytes.replace('\n', "%0A");
    return bytes;
}

}  // namespace

TMultiPartFormDataStreamBase::TMultiPartFormDataStreamBase() : boundary_(MakeBoundary()) {}

TMultiPartFormDataStreamBase::~TMultiPartFormDataStreamBase() = default;

QByteArray TMultiPartFormDataStreamBase::MakeBoundary()
{
    return QByteArray(27, '-') + core::FormatDateTime("mmddyyhhnnsszzz", QDateTime::currentDateTime()).toLatin1();
}

QByteArray TMultiPartFormDataStreamBase::GetContentType() const
{
    return "multipart/form-data; boundary=" + boundary_;
}

QFile &TMultiPartFormDataStreamBase::File() const
{
    if (!fileStream_)
        throw EMultiPartStreamError("File not opened yet.");
    return *fileStream_;
}

void TMultiPartFormDataStreamBase::AddFile(const QString &fieldName, const QString &fileName)
{
    // Dropped first, so after a failed open Size throws instead of describing the earlier file.
    fileStream_.reset();
    header_ = "\r\n--" + boundary_ + "\r\n" + "Content-Disposition: form-data; name=\"" +
              QuotedHeaderValue(fieldName) + "\"; filename=\"" + QuotedHeaderValue(fileName) + "\"\r\n" +
              "Content-Type: application/octet-stream\r\n\r\n";
    // The leading CRLF belongs to the delimiter, so it does not count as file content.
    trailer_ = "\r\n--" + boundary_ + "--\r\n";
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly))
        throw EMultiPartStreamError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file->errorString()));
    fileStream_ = std::move(file);
    position_ = 0;
}

qint64 TMultiPartFormDataStreamBase::Size() const
{
    // Called for its check: the windowed subclass gives its length without touching the file.
    File();
    return header_.size() + BodyLength() + trailer_.size();
}

// One call can cross the parts. With a header of 200 bytes, a body of 1000 and a trailer of 50,
// reads of 1024 return 200 + 824, then 176 + 50 = 226, then 0 at the end.
qint64 TMultiPartFormDataStreamBase::Read(char *buffer, qint64 count)
{
    const qint64 headerLength = header_.size();
    const qint64 bodyLength = BodyLength();
    const qint64 trailerLength = trailer_.size();
    // A seek may leave the position before the first byte; nothing lies there.
    if (position_ < 0)
        return 0;
    qint64 copied = 0;
    if (count > 0 && position_ < headerLength) {
        const qint64 n = std::min(count, headerLength - position_);
        std::copy_n(header_.constData() + position_, n, buffer);
        copied += n;
        position_ += n;
    }
    if (count > copied && position_ >= headerLength && position_ < headerLength + bodyLength) {
        QFile &file = File();
        const qint64 offset = BodyStart() + (position_ - headerLength);
        const qint64 n = std::min(count - copied, headerLength + bodyLength - position_);
        // Size has already counted these bytes, so a short read, as from a file that shrank, is an
        // error and not an early end.
        if (!file.seek(offset) || file.read(buffer + copied, n) != n)
            throw EMultiPartStreamError(
                QStringLiteral("Error when read file \"%1\". %2").arg(file.fileName(), file.errorString()));
        copied += n;
        position_ += n;
        FileBytesServed(offset + n);
    }
    if (count > copied && position_ >= headerLength + bodyLength) {
        const qint64 inTrailer = position_ - headerLength - bodyLength;
        // A seek past the end makes the remainder negative: 60 into a trailer of 50 gives -10,
        // clamped to 0.
        const qint64 n = std::max<qint64>(0, std::min(count - copied, trailerLength - inTrailer));
        std::copy_n(trailer_.constData() + inTrailer, n, buffer + copied);
        copied += n;
        position_ += n;
    }
    return copied;
}

void TMultiPartFormDataStreamBase::Write(const char *, qint64)
{
    throw EMultiPartStreamError("Can not write on this stream.");
}

// Does not clamp; Read returns 0 for positions outside the stream. An unknown origin leaves the
// position as it was.
qint64 TMultiPartFormDataStreamBase::Seek(qint64 offset, int origin)
{
    switch (origin) {
    case soBeginning: position_ = offset; break;
    case soCurrent: position_ += offset; break;
    case soEnd: position_ = Size() + offset; break;
    default: break;
    }
    return position_;
}

void TMultiPartFormDataStream::AddFile(const QString &fieldName, const QString &fileName)
{
    TMultiPartFormDataStreamBase::AddFile(fieldName, fileName);
    // The limit covers the whole stream, not just the file; a total of exactly 2147483647 still
    // passes.
    if (File().size() + Header().size() + Trailer().size() > std::numeric_limits<qint32>::max())
        throw EMultiPartStreamError(
            QStringLiteral("File \"%1\" is too large to be sent in one piece.").arg(fileName));
}

qint64 TMultiPartFormDataStream::BodyLength() const { return File().size(); }

void TMultiPartFormDataStreamEx::AddFile(const QString &fieldName, const QString &fileName)
{
    TMultiPartFormDataStreamBase::AddFile(fieldName, fileName);
    // Fires once per AddFile, so the callback must be assigned beforehand; changing the window
    // does not repeat it.
    if (OnOpen)
        OnOpen(this, GetFileSize());
}

// The position is not reset, so rewind before reading a new window from its start. The range is
// not checked here; a window beyond the file end fails when it is read.
void TMultiPartFormDataStreamEx::SetWindow(qint64 start, qint32 length)
{
    windowStart_ = start;
    windowLength_ = length;
}

qint64 TMultiPartFormDataStreamEx::GetFileSize() const { return File().size(); }

// Moves the file's own position but not position_. Read seeks anew before it takes file bytes, so
// digesting a window does not disturb it.
QByteArray TMultiPartFormDataStreamEx::CopyWindowTo() const
{
    QFile &file = File();
    QByteArray bytes;
    if (windowLength_ <= 0)
        return bytes;
    if (!file.seek(windowStart_) || (bytes = file.read(windowLength_)).size() != windowLength_)
        throw EMultiPartStreamError(
            QStringLiteral("Error when read file \"%1\". %2").arg(file.fileName(), file.errorString()));
    return bytes;
}

void TMultiPartFormDataStreamEx::FileBytesServed(qint64 filePosition)
{
    if (OnProgress)
        OnProgress(this, filePosition);
}

}  // namespace publish
