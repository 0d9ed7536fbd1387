/*
 * Uploads files to a local FTP server and checks the stored bytes, the status messages, the
 * progress values and the errors. The fixture starts a server on a temporary folder and collects
 * both uploader callbacks in lists, so that a test can compare the whole course of an upload. A
 * failure is expected twice, first as a message and then as an exception. The percentage rule is
 * tested by itself, without a connection.
 */
#include "publish/ftp/ftp_uploader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/drip_peer.h"
#include "support/ftp_test_server.h"
#include "support/test_files.h"

using publish::TFtpUploader;
using testpeers::FtpTestServer;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Both sizes are cut to whole KiB before dividing: 2047 of 10240 bytes counts as 1 of 10, so 10
// percent, and 1024 of 1536 as 1 of 1, so 100. A file below 1 KiB would divide by zero and gives 0
// instead. The last case has byte counts that do not fit in 32 bits.
TEST(FtpUploaderPercentTest, FollowsWholeKibibytes)
{
    struct Case {
        qint64 sent, size;
        int percent;
    } cases[] = {
        {0, 500, 0},         {500, 500, 0},          {1023, 1023, 0},         {1024, 10 * 1024, 10},
        {2047, 10 * 1024, 10}, {10 * 1024, 10 * 1024, 100}, {1024, 1536, 100}, {5 << 20, 10 << 20, 50},
        {(qint64(3) << 30), (qint64(4) << 30), 75},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TFtpUploader::Percent(c.sent, c.size), c.percent) << c.sent << " of " << c.size;
}

class FtpUploaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid() && files_.isValid());
        server_ = std::make_unique<FtpTestServer>(home_.path(), "u", "secret pw");
        ASSERT_NE(server_->Port(), 0);
        // The success flag becomes a prefix, "+ " or "- ", so one list holds both text and outcome
        // in order.
        uploader_.OnMessage = [this](TFtpUploader *, const QString &text, bool ok) {
            messages_ << (ok ? "+ " : "- ") + text;
        };
        uploader_.OnProgress = [this](TFtpUploader *, int percent) { progress_.push_back(percent); };
    }

    QTemporaryDir home_;
    QTemporaryDir files_;
    // Declared after home_, so the server is destroyed before the folder it serves is removed.
    std::unique_ptr<FtpTestServer> server_;
    TFtpUploader uploader_;
    QStringList messages_;
    std::vector<int> progress_;
};

TEST_F(FtpUploaderTest, SmallFileShowsNoProgressAndFinishes)
{
    const QByteArray bytes(500, 'p');
    WriteFile(files_.filePath("small.package"), bytes);
    // Upload takes the password before the user name, while the server's constructor takes them
    // the other way round.
    uploader_.Upload("127.0.0.1", server_->Port(), files_.filePath("small.package"), "secret pw", "u", true);
    EXPECT_EQ(ReadFile(home_.filePath("small.package")), bytes);
    EXPECT_EQ(messages_, QStringList({"+ Uploading file to FTP 127.0.0.1...", "+ Finished."}));
    EXPECT_EQ(progress_, std::vector<int>({0}));
}

TEST_F(FtpUploaderTest, ProgressRisesToAHundredAndEndsAtZero)
{
    QByteArray bytes(3 << 20, Qt::Uninitialized);
    // The pattern repeats every 253 bytes, which does not line up with blocks of a power of two,
    // so a lost or swapped block would show in the comparison.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 253);
    WriteFile(files_.filePath("big.package"), bytes);
    uploader_.Upload("127.0.0.1", server_->Port(), files_.filePath("big.package"), "secret pw", "u", false);
    EXPECT_EQ(ReadFile(home_.filePath("big.package")), bytes);
    ASSERT_GE(progress_.size(), 3u);
    EXPECT_EQ(progress_.front(), 0);
    EXPECT_EQ(progress_.back(), 0);
    EXPECT_EQ(progress_[progress_.size() - 2], 100);
    // The closing 0 is left out of the loop. Strict growth means that a percentage already
    // reported is not sent again, however many blocks fall within it.
    for (size_t i = 1; i + 1 < progress_.size(); ++i)
        EXPECT_GT(progress_[i], progress_[i - 1]);
}

TEST_F(FtpUploaderTest, FailureIsReportedThenRaised)
{
    WriteFile(files_.filePath("a.package"), "abc");
    EXPECT_THROW(uploader_.Upload("127.0.0.1", server_->Port(), files_.filePath("a.package"), "not it", "u", true),
                 platform::EFtpError);
    // Stops the test here if the count is wrong, since the next check reads the second message.
    ASSERT_EQ(messages_.size(), 2);
    EXPECT_TRUE(messages_[1].startsWith(QStringLiteral("- FTP upload to 127.0.0.1:%1 failed: ").arg(server_->Port())))
        << messages_[1].toStdString();
    // The rejected password must not appear in what the user is shown.
    EXPECT_FALSE(messages_.join("").contains("not it"));
}

// The hyphen after 220 announces a reply with more lines to come, so the greeting stays incomplete
// while data keeps arriving. The limit must therefore cover the wait as a whole, not just the gap
// between two reads.
TEST_F(FtpUploaderTest, ServerThatDripsItsGreetingEndsAtTheTimeLimit)
{
    testpeers::DripPeer dripping("", "220-wait\r\n");
    WriteFile(files_.filePath("a.package"), "abc");
    uploader_.TimeLimit.BaseMs = 200;
    const QString message = QStringLiteral("FTP upload to 127.0.0.1:%1 failed: Read timed out.").arg(dripping.Port());
    try {
        uploader_.Upload("127.0.0.1", dripping.Port(), files_.filePath("a.package"), "secret pw", "u", true);
        FAIL() << "no error";
    } catch (const platform::EFtpError &e) {
        EXPECT_EQ(e.Message(), message);
    }
    EXPECT_EQ(messages_, QStringList({"+ Uploading file to FTP 127.0.0.1...", "- " + message}));
}

// The file is opened before the server is contacted: the server has received no command, and the
// message lacks the "FTP upload to" opening of the other failures.
TEST_F(FtpUploaderTest, MissingFileFailsBeforeConnecting)
{
    EXPECT_THROW(uploader_.Upload("127.0.0.1", server_->Port(), files_.filePath("none.package"), "secret pw", "u",
                                  true),
                 platform::EFtpError);
    EXPECT_TRUE(messages_.last().startsWith("- Cannot open file")) << messages_.last().toStdString();
    EXPECT_TRUE(server_->Commands().isEmpty());
}

}  // namespace
