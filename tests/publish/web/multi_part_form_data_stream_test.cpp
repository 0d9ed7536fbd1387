/*
 * Checks the stream that wraps a file as a multipart form body: a header, the file's bytes and a
 * trailer, read as one sequence with a single position. AddFile has to come before Size and
 * reading, since it opens the file. The extended stream serves a window of the file between the
 * same header and trailer, and reports opening and progress through callbacks.
 */
#include "publish/web/multi_part_form_data_stream.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using publish::TMultiPartFormDataStream;
using publish::TMultiPartFormDataStreamEx;

namespace {

QString MakeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // The file is closed when it goes out of scope, so its bytes are on disk before a stream opens
    // it.
    return file.fileName();
}

// Reads until Read returns 0 or less. A small step makes reads begin and end at many places around
// the joins between header, file and trailer.
QByteArray ReadAll(publish::TMultiPartFormDataStreamBase &stream, qint64 step)
{
    QByteArray all;
    QByteArray buffer(step, '\0');
    for (qint64 got; (got = stream.Read(buffer.data(), step)) > 0;)
        all += buffer.left(got);
    return all;
}

TEST(MultiPartFormDataStreamTest, BoundaryIsDashesAndTheTimeToTheMillisecond)
{
    const QByteArray boundary = TMultiPartFormDataStream::MakeBoundary();
    EXPECT_TRUE(QRegularExpression("^-{27}[0-9]{15}$").match(QString::fromLatin1(boundary)).hasMatch()) << boundary.data();
    TMultiPartFormDataStream stream;
    // The content type must name the same boundary as the body, or a receiver could not split the
    // parts.
    EXPECT_EQ(stream.GetContentType(), "multipart/form-data; boundary=" + stream.Boundary());
}

TEST(MultiPartFormDataStreamTest, BodyIsHeaderFileAndTrailerByteForByte)
{
    QTemporaryDir dir;
    const QString path = MakeFile(dir, "pack.package", "PAYLOAD");
    TMultiPartFormDataStream stream;
    stream.AddFile("filename", path);
    const QByteArray b = stream.Boundary();
    // The delimiter is two dashes plus the boundary, and the closing one has two more dashes after
    // it. The filename holds the full path.
    const QByteArray expected = "\r\n--" + b +
                                "\r\nContent-Disposition: form-data; name=\"filename\"; filename=\"" + path.toUtf8() +
                                "\"\r\nContent-Type: application/octet-stream\r\n\r\nPAYLOAD\r\n--" + b + "--\r\n";
    EXPECT_EQ(stream.Size(), expected.size());
    EXPECT_EQ(ReadAll(stream, 4096), expected);
    // Reading left the position at the end, so the stream is rewound before it is read again one
    // byte at a time.
    stream.Seek(0, TMultiPartFormDataStream::soBeginning);
    EXPECT_EQ(ReadAll(stream, 1), expected);
}

TEST(MultiPartFormDataStreamTest, EmptyFileGivesHeaderThenTrailer)
{
    QTemporaryDir dir;
    TMultiPartFormDataStream stream;
    stream.AddFile("filename", MakeFile(dir, "e", ""));
    // Read must pass over the empty file to the trailer: a 0 returned in between would end ReadAll
    // early.
    EXPECT_EQ(ReadAll(stream, 7), stream.Header() + stream.Trailer());
}

TEST(MultiPartFormDataStreamTest, QuoteAndLineBreakInFileNameCannotAddHeaders)
{
    QTemporaryDir dir;
    const QString path = MakeFile(dir, "a\"b\r\nX-Evil: 1.bin", "x");
    TMultiPartFormDataStream stream;
    stream.AddFile("filename", path);
    EXPECT_TRUE(stream.Header().contains("a%22b%0D%0AX-Evil: 1.bin\""));
    // These are the five breaks of the header itself: before and after the delimiter, after each
    // of the two header lines, and the blank line. A break from the file name would make it more.
    EXPECT_EQ(stream.Header().count("\r\n"), 5);
}

TEST(MultiPartFormDataStreamTest, SeekFromEndAndErrors)
{
    TMultiPartFormDataStream stream;
    try {
        stream.Size();
        FAIL();
    } catch (const publish::EMultiPartStreamError &e) {
        EXPECT_EQ(e.Message(), "File not opened yet.");
    }
    try {
        stream.Write("x", 1);
    } catch (const publish::EMultiPartStreamError &e) {
        EXPECT_EQ(e.Message(), "Can not write on this stream.");
    }
    QTemporaryDir dir;
    stream.AddFile("filename", MakeFile(dir, "f", "abc"));
    EXPECT_EQ(stream.Seek(0, TMultiPartFormDataStream::soEnd), stream.Size());
    char byte;
    EXPECT_EQ(stream.Read(&byte, 1), 0);
    // The read at the end did not move the position, so two back from there is Size() - 2.
    EXPECT_EQ(stream.Seek(-2, TMultiPartFormDataStream::soCurrent), stream.Size() - 2);
    EXPECT_THROW(stream.AddFile("filename", dir.filePath("missing")), publish::EMultiPartStreamError);
}

TEST(MultiPartFormDataStreamTest, ReadBeforeTheFirstByteServesNothing)
{
    QTemporaryDir dir;
    TMultiPartFormDataStream stream;
    stream.AddFile("filename", MakeFile(dir, "f", "abc"));
    char buffer[64];
    // A position before the start is accepted and returned as it is; reading there gives 0 bytes,
    // and a later seek to the start makes the stream usable again.
    EXPECT_EQ(stream.Seek(-5, TMultiPartFormDataStream::soBeginning), -5);
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 0);
    EXPECT_EQ(stream.Seek(-stream.Size() - 1, TMultiPartFormDataStream::soEnd), -1);
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 0);
    stream.Seek(0, TMultiPartFormDataStream::soBeginning);
    EXPECT_EQ(ReadAll(stream, 5).size(), stream.Size());
}

struct WindowCase {
    qint64 start;
    qint32 length;
    QByteArray body;
};

void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.start << "+" << c.length; }

class MultiPartWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(MultiPartWindowTest, ServesExactlyTheWindow)
{
    QTemporaryDir dir;
    TMultiPartFormDataStreamEx stream;
    qint64 opened = -1;
    std::vector<qint64> positions;
    // The callbacks are set before AddFile because that call is the one that reports the opening.
    // The size it passes is the file's 10 bytes, not the body's.
    stream.OnOpen = [&](TMultiPartFormDataStreamEx *, qint64 size) { opened = size; };
    stream.OnProgress = [&](TMultiPartFormDataStreamEx *, qint64 position) { positions.push_back(position); };
    stream.AddFile("filename", MakeFile(dir, "f", "0123456789"));
    EXPECT_EQ(opened, 10);
    const WindowCase &c = GetParam();
    stream.SetWindow(c.start, c.length);
    EXPECT_EQ(stream.CopyWindowTo(), c.body);
    // The window's length replaces the file's in the total: for start 4 and length 4 the body is
    // header, "4567" and trailer.
    EXPECT_EQ(stream.Size(), stream.Header().size() + c.length + stream.Trailer().size());
    // Copying the window must leave the read position at the start, since there is no seek in
    // between.
    EXPECT_EQ(ReadAll(stream, 3), stream.Header() + c.body + stream.Trailer());
    // An empty window may report no progress, and back() on an empty vector is undefined.
    // Positions count from the start of the file, so window 4+4 ends at 8.
    if (c.length > 0) {
        EXPECT_EQ(positions.back(), c.start + c.length);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MultiPartWindowTest,
                         testing::Values(WindowCase{0, 0, ""}, WindowCase{0, 4, "0123"}, WindowCase{4, 4, "4567"},
                                         WindowCase{7, 3, "789"}));

}  // namespace
