/*
 * Checks the FTP upload client against a test server that runs on the local machine and stores
 * into a temporary folder. Each test gets a fresh server and a client set up for it, uploads from
 * memory, then looks at the stored file, at the commands the server received or at the error
 * message. The failure tests also make sure that messages name the host and port but not the
 * login.
 */
#include "platform/ftp_client.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/ftp_test_server.h"
#include "support/test_files.h"

using platform::EFtpError;
using platform::TFtpClient;
using testpeers::FtpTestServer;
using testsupport::ReadFile;

namespace {

const QString kUser = "sender";
// The colon, blank and at sign have a meaning of their own in a URL, so a login succeeds only if
// the client passes them on unharmed.
const QString kPassword = "pa:ss word@9";

QByteArray Pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // 256 steps of 13 come back to the same byte, so without the second term each block of 256
    // would be alike. Adding i / 256 shifts every block by one: byte 0 is 0 and byte 256 is 1.
    // Lost or swapped neighbouring blocks therefore show up in the comparison.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13 + i / 256) % 256);
    return bytes;
}

class FtpClientTest : public ::testing::Test {
protected:
    // The ASSERT checks end the set-up at once, and GoogleTest then skips the test body, so no
    // test runs without a folder or a listening server.
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        server_ = std::make_unique<FtpTestServer>(home_.path(), kUser, kPassword);
        ASSERT_NE(server_->Port(), 0);
        client_.Host = "127.0.0.1";
        client_.Port = server_->Port();
        client_.UserName = kUser;
        client_.Password = kPassword;
    }

    void Put(const QByteArray &bytes, const QString &name)
    {
        QBuffer source;
        source.setData(bytes);
        source.open(QIODevice::ReadOnly);
        client_.Put(source, bytes.size(), name);
    }

    // Returns the message of the failure, or an empty string when the upload succeeds. The
    // announced size is separate from the bytes so that a test can make the two disagree.
    QString FailureOf(const QByteArray &bytes, qint64 size)
    {
        QBuffer source;
        source.setData(bytes);
        source.open(QIODevice::ReadOnly);
        try {
            client_.Put(source, size, "x.package");
        } catch (const EFtpError &e) {
            return e.Message();
        }
        return {};
    }

    QTemporaryDir home_;
    std::unique_ptr<FtpTestServer> server_;
    TFtpClient client_;
};

struct ModeCase {
    bool passive;
    QString dataCommand;  // a pattern
};

void PrintTo(const ModeCase &c, std::ostream *out) { *out << (c.passive ? "passive" : "active"); }

class FtpClientModeTest : public FtpClientTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FtpClientModeTest, StoresTheBytesUnderTheNameInBinaryMode)
{
    client_.Passive = GetParam().passive;
    // The size is 307217 bytes, no multiple of 1024, so the last block sent is a partial one.
    const QByteArray bytes = Pattern(300 * 1024 + 17);
    // Blank, hash and percent sign are special in URLs; the server must still see the name exactly
    // as given.
    const QString name = "show #1 100% a.package";
    Put(bytes, name);

    EXPECT_EQ(ReadFile(home_.filePath(name)), bytes);
    const QStringList commands = server_->Commands();
    EXPECT_TRUE(commands.contains("USER " + kUser)) << commands.join(" | ").toStdString();
    EXPECT_TRUE(commands.contains("TYPE I")) << commands.join(" | ").toStdString();
    EXPECT_TRUE(commands.contains("STOR " + name)) << commands.join(" | ").toStdString();
    // The data connection shows the mode: passive asks the server for a port with EPSV or PASV,
    // active announces one with PORT.
    EXPECT_FALSE(commands.filter(QRegularExpression(GetParam().dataCommand)).isEmpty()) << commands.join(" | ").toStdString();
    EXPECT_TRUE(commands.filter("APPE").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, FtpClientModeTest,
                         ::testing::Values(ModeCase{true, "^(EPSV|PASV)"}, ModeCase{false, "^PORT "}));

TEST_F(FtpClientTest, ReplacesAnEarlierFileInsteadOfAppending)
{
    // The old content is longer than the new, so appending and overwriting without truncation
    // would both be noticed.
    testsupport::WriteFile(home_.filePath("p.package"), "an older and longer package");
    Put("new", "p.package");
    EXPECT_EQ(ReadFile(home_.filePath("p.package")), "new");
}

TEST_F(FtpClientTest, RefusedLoginNamesHostAndPortOnly)
{
    client_.Password = "wrong secret";
    const QString message = FailureOf("abc", 3);
    const QString where = QStringLiteral("127.0.0.1:%1").arg(server_->Port());
    EXPECT_TRUE(message.startsWith("FTP upload to " + where + " failed: ")) << message.toStdString();
    EXPECT_FALSE(message.contains("wrong secret"));
    EXPECT_FALSE(message.contains(kUser));
    EXPECT_FALSE(QFile::exists(home_.filePath("x.package")));
}

TEST_F(FtpClientTest, DeadPortFailsNamingHostAndPort)
{
    // Taking the server down leaves client_.Port at a number where nothing listens any more. The
    // check below reads the port from the client because server_ is now null.
    server_.reset();
    const QString message = FailureOf("abc", 3);
    EXPECT_TRUE(message.startsWith(QStringLiteral("FTP upload to 127.0.0.1:%1 failed: ").arg(client_.Port)))
        << message.toStdString();
    EXPECT_FALSE(message.contains(kPassword));
}

TEST_F(FtpClientTest, SourceShorterThanItsSizeFails)
{
    // Only 1000 of the announced 5000 bytes exist, so the source runs dry in the middle of the
    // transfer.
    const QString message = FailureOf(Pattern(1000), 5000);
    EXPECT_EQ(message, QStringLiteral("The file became shorter while it was sent to FTP 127.0.0.1:%1.")
                           .arg(server_->Port()));
}

TEST_F(FtpClientTest, HostThatWouldNameAnotherAddressIsRefused)
{
    // A slash or an at sign would change which part of a URL counts as the host. These names, the
    // empty one and the one with a blank get a message of their own instead of the usual upload
    // failure.
    for (const QString host : {"127.0.0.1/evil", "user@127.0.0.1", "", "a b"}) {
        client_.Host = host;
        EXPECT_EQ(FailureOf("abc", 3), QStringLiteral("The FTP server name \"%1\" is not valid.").arg(host));
    }
}

TEST_F(FtpClientTest, AbortFromTheProgressStopsTheTransfer)
{
    // Abort is called from inside Put, through its progress callback, once some bytes have been
    // counted. The 8 MiB source leaves plenty still to send at that point.
    client_.OnWork = [this](qint64 done) {
        if (done > 0)
            client_.Abort();
    };
    EXPECT_EQ(FailureOf(Pattern(8 * 1024 * 1024), 8 * 1024 * 1024), "The upload was stopped.");
}

}  // namespace
