/*
 * Compares MD5 results with published digests, with each other and with the md5sum program. Known
 * texts pin the algorithm down, and seeded random bytes then check that cutting the input into
 * pieces makes no difference. The file tests write real files and compare the digest with what the
 * external tool prints for the same name, so md5sum must be on the path.
 */
#include "core/md5_digest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "core/digest_error.h"
#include "core/file_md5.h"
#include "support/test_folders.h"

using namespace core;

namespace {

// Feeds everything in a single update, which makes it the reference for the piecewise test.
QString HexOf(const QByteArray &bytes)
{
    TMD5Context context;
    context.Update(bytes.constData(), std::size_t(bytes.size()));
    return MD5DigestToHex(context.Final());
}

QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The size is the seed, so a given length yields the same bytes in each run and a failure can
    // be repeated.
    QRandomGenerator generator(size);
    for (char &c : bytes)
        c = char(generator.generate());
    return bytes;
}

}  // namespace

TEST(MD5Digest, Rfc1321TestSuite)
{
    const struct {
        const char *text, *digest;
    } suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto &c : suite)
        EXPECT_EQ(MD5DigestToHex(MD5OfString(QString::fromLatin1(c.text))), c.digest) << c.text;
}

TEST(MD5Digest, StringIsDigestedAsUtf8Bytes)
{
    // The two escaped bytes form one character, so the text has four characters but five UTF-8
    // bytes to digest.
    const QString text = QString::fromUtf8("p\xC3\xA4ss");
    EXPECT_EQ(MD5DigestToHex(MD5OfString(text)), HexOf(text.toUtf8()));
}

TEST(MD5Digest, PiecewiseUpdatesGiveTheSameDigestAcrossBlockBoundaries)
{
    // Lengths around the padding limits (55, 56, 63, 64) and several blocks.
    for (qsizetype size : {55, 56, 57, 63, 64, 65, 119, 120, 128, 1000}) {
        const QByteArray bytes = RandomBytes(size);
        const QString whole = HexOf(bytes);
        // The pieces lie below, at and above the 64-byte block. With 63, the second update must
        // complete a block with one byte and carry the other 62 over.
        for (qsizetype piece : {1, 7, 63, 64, 65}) {
            TMD5Context context;
            // The last piece is cut to what remains: 55 bytes in pieces of 7 end with one of 6.
            for (qsizetype at = 0; at < size; at += piece)
                context.Update(bytes.constData() + at, std::size_t(std::min(piece, size - at)));
            EXPECT_EQ(MD5DigestToHex(context.Final()), whole) << size << " " << piece;
        }
    }
}

TEST(MD5Digest, StreamIsReadFromPositionZero)
{
    QByteArray bytes("message digest");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Only "ge digest" lies ahead now, yet the digest of the whole text is expected, so the
    // function has to go back to the start itself.
    buffer.seek(5);
    EXPECT_EQ(MD5DigestToHex(MD5OfStream(buffer)), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(MD5Digest, HexIsLowerCaseHighNibbleFirst)
{
    TMD5Digest digest{};
    // 0xAB shows the order of the two digits, and 0x0F at the other end shows that a leading zero
    // is kept.
    digest[0] = 0xAB;
    digest[15] = 0x0F;
    EXPECT_EQ(MD5DigestToHex(digest), "ab00000000000000000000000000000f");
}

TEST(FileMD5, MatchesMd5sumForFilesOfManySizes)
{
    const QString folder = testsupport::TestHome() + "/md5files";
    QDir().mkpath(folder);
    for (qsizetype size : {0, 1, 55, 56, 64, 65535, 65536, 65537, (1 << 20) + 3, (1 << 20) + (1 << 16) + 1}) {
        // Blanks and quotes in the name are harmless to the call below, since QProcess hands it
        // over as one argument without a shell.
        const QString name = folder + QString("/file %1 'x'.bin").arg(size);
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(RandomBytes(size));
        // Closing flushes the buffered bytes, which the other process could otherwise miss.
        file.close();
        QProcess md5sum;
        md5sum.start("md5sum", {name});
        ASSERT_TRUE(md5sum.waitForFinished());
        // The tool prints the digest, then blanks and the name, so the part before the first blank
        // is the digest.
        const QString expected = QString::fromUtf8(md5sum.readAllStandardOutput()).section(' ', 0, 0);
        EXPECT_EQ(ComputeFileMD5(name), expected) << size;
    }
}

TEST(FileMD5, MissingFileRaisesWithItsName)
{
    const QString name = testsupport::TestHome() + "/no such file.bin";
    try {
        ComputeFileMD5(name);
        FAIL() << "no exception";
    } catch (const TDigestError &e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot open file \"" + name + "\".")) << e.what();
    }
}
