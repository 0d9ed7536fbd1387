/*
 * Drives the FTP upload form against a test server whose home folder the tests can read, so that
 * an upload is judged by the files that arrive and by the commands the server noted. SetUp makes
 * the settings first and the server second, and Fill then copies the server's port and account
 * into the form. Uploads run inside a direct call of UploadClick, which reports failure by
 * throwing. The forms share config_: a form writes its fields there when it closes or is
 * destroyed, and the next form built on it starts from them.
 */
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/upload_package_settings.h"
#include "publish/ui/upload/comma_text.h"
#include "publish/ui/upload/package_upload_ftp_form.h"
#include "publish/ui/support/publish_ui_fixture.h"
#include "publish/ui/support/upload_test_fixture.h"
#include "support/ftp_test_server.h"

using publish::TPackageUploadFTPForm;
using publishuitest::TModalAnswerer;
using testpeers::FtpTestServer;

namespace uploadtest {
namespace {

class FtpUploadFormTest : public UploadUiTest {
protected:
    void SetUp() override
    {
        UploadUiTest::SetUp();
        ASSERT_TRUE(home_.isValid());
        server_ = std::make_unique<FtpTestServer>(home_.path(), "editor", "ftp secret");
        ASSERT_NE(server_->Port(), 0);
    }
    void Fill(TPackageUploadFTPForm &form, const QStringList &files, bool passive)
    {
        // The field holds a comma text list, so a name with a blank such as "one #1.package" must
        // be quoted here or it would be split into two files.
        form.FileEdit()->setText(publish::JoinCommaText(files));
        form.ServerEdit()->setText("127.0.0.1");
        form.PortEdit()->setText(QString::number(server_->Port()));
        form.PassiveBox()->setChecked(passive);
        form.UserEdit()->setText("editor");
        form.PasswordEdit()->setText("ftp secret");
    }

    QTemporaryDir home_;
    std::unique_ptr<FtpTestServer> server_;
};

TEST_F(FtpUploadFormTest, FilesArriveByteForByteEachOverItsOwnConnection)
{
    // The size is 204803 bytes, no multiple of a power-of-two block, so a short last block is
    // covered. As 31 is odd, the pattern runs through all 256 byte values, line ends and zero
    // included, and a transfer that converts text would show.
    QByteArray bytes(200 * 1024 + 3, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 % 256);
    WriteFile(Path("one #1.package"), bytes);
    WriteFile(Path("two.package"), "second");
    for (const bool passive : {true, false}) {
        TPackageUploadFTPForm form(nullptr, *config_);
        Fill(form, {Path("one #1.package"), Path("two.package")}, passive);
        form.UploadClick();
        EXPECT_EQ(ReadFile(home_.filePath("one #1.package")), bytes);
        EXPECT_EQ(ReadFile(home_.filePath("two.package")), "second");
        EXPECT_TRUE(form.StartButton()->isEnabled());
    }
    // Two files in each of the two modes, each with its own login, make 2 x 2 = 4 USER commands.
    EXPECT_EQ(server_->Commands().filter("USER editor").size(), 4);
}

TEST_F(FtpUploadFormTest, PortThatIsNoWholeNumberFailsBeforeAnythingIsSentAndKeepsTheStoredPort)
{
    WriteFile(Path("a.package"), "a");
    // The stored port differs from every text tried below. The inner block destroys the form
    // before the last check, so what the form stores on its way out is covered as well.
    config_->UploadPackageSettings().FtpPort = 2121;
    {
        TPackageUploadFTPForm form(nullptr, *config_);
        Fill(form, {Path("a.package")}, true);
        // These fail for different reasons: trailing text, no digits at all, and a whole number
        // above 65535, the highest port.
        for (const QString text : {"21x", "", "70000"}) {
            form.PortEdit()->setText(text);
            EXPECT_ANY_THROW(form.UploadClick()) << text.toStdString();
        }
        form.PortEdit()->setText("abc");
        try {
            form.UploadClick();
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
        }
    }
    // Not even a USER command was noted, so the port is checked before the login starts.
    EXPECT_TRUE(server_->Commands().isEmpty());
    EXPECT_EQ(config_->UploadPackageSettings().FtpPort, 2121);
}

TEST_F(FtpUploadFormTest, ClosingWithAPortTextThatIsNoPortSaysWhyTheStoredPortStays)
{
    config_->UploadPackageSettings().FtpPort = 2121;
    // The box text is what TModalAnswerer notes, the kind followed by the caption. For "70000" the
    // number itself is readable, so the message speaks of a port number and not of an integer
    // value.
    const struct {
        const char *text;
        const char *box;  // none: no box
        int stored;
    } cases[] = {
        {"abc", "Warning: 'abc' is not a valid integer value\nThe port is not stored; it stays 2121.", 2121},
        {"", "Warning: '' is not a valid integer value\nThe port is not stored; it stays 2121.", 2121},
        {"70000", "Warning: '70000' is not a valid port number\nThe port is not stored; it stays 2121.", 2121},
        {"2122", nullptr, 2122},
    };
    for (const auto &c : cases) {
        {
            TPackageUploadFTPForm form(nullptr, *config_);
            form.PortEdit()->setText(c.text);
            // Has to exist before reject, which waits while the warning box is open. Without a
            // callback it notes the box and closes it.
            TModalAnswerer answer;
            form.reject();
            EXPECT_EQ(answer.Boxes, c.box ? QStringList{c.box} : QStringList{}) << c.text;
        }
        // Read after the form is gone, so neither reject nor the destructor may have replaced the
        // 2121 with a bad value; for "2122" the new port must have arrived.
        EXPECT_EQ(config_->UploadPackageSettings().FtpPort, c.stored) << c.text;
    }
}

TEST_F(FtpUploadFormTest, ClosingStoresTheValuesAndTheNextOpeningShowsThem)
{
    {
        TPackageUploadFTPForm form(nullptr, *config_);
        EXPECT_EQ(form.PortEdit()->text(), "21");
        EXPECT_FALSE(form.PassiveBox()->isChecked());
        // The form is never shown or closed by hand here; leaving the block is enough to store the
        // fields.
        Fill(form, {"/p/a b.package", "/p/c.package"}, true);
    }
    const core::TUploadPackageSettings &settings = config_->UploadPackageSettings();
    EXPECT_EQ(settings.FtpServer, "127.0.0.1");
    EXPECT_EQ(settings.FtpPort, server_->Port());
    EXPECT_EQ(settings.FtpPassword, "ftp secret");
    TPackageUploadFTPForm again(nullptr, *config_);
    EXPECT_EQ(again.FileEdit()->text(), "\"/p/a b.package\",/p/c.package");
    EXPECT_EQ(again.ServerEdit()->text(), "127.0.0.1");
    EXPECT_EQ(again.PortEdit()->text(), QString::number(server_->Port()));
    EXPECT_TRUE(again.PassiveBox()->isChecked());
    EXPECT_EQ(again.UserEdit()->text(), "editor");
    EXPECT_EQ(again.PasswordEdit()->text(), "ftp secret");
    EXPECT_EQ(again.PasswordEdit()->echoMode(), QLineEdit::Password);
}

TEST_F(FtpUploadFormTest, PasswordIsKeptProtectedInTheSettingsFile)
{
    config_->UploadPackageSettings().FtpPassword = "ftp secret";
    config_->SaveToFile(core::TConfigManager::SettingsFileName());
    QFile file(core::TConfigManager::SettingsFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Shows that the password was written in some form. Without this check the next one would also
    // pass if nothing had been saved.
    EXPECT_TRUE(text.contains("FtpPassword")) << text.toStdString();
    EXPECT_FALSE(text.contains("ftp secret"));
}

TEST_F(FtpUploadFormTest, RefusedLoginEndsTheRun)
{
    WriteFile(Path("a.package"), "a");
    WriteFile(Path("b.package"), "b");
    TPackageUploadFTPForm form(nullptr, *config_);
    Fill(form, {Path("a.package"), Path("b.package")}, true);
    form.PasswordEdit()->setText("wrong");
    try {
        form.UploadClick();
        FAIL() << "no error";
    } catch (const std::exception &e) {
        // The message may be shown to the user, so it must not repeat the password that was tried.
        EXPECT_EQ(QString::fromUtf8(e.what()).indexOf("wrong"), -1);
    }
    // Two files were listed but only one login was tried, so the run ended at the refusal and did
    // not go on to the second file.
    EXPECT_EQ(server_->Commands().filter("USER").size(), 1);
    EXPECT_FALSE(QFile::exists(home_.filePath("a.package")));
}

}  // namespace
}  // namespace uploadtest

namespace uploadtest {
namespace {

TEST_F(FtpUploadFormTest, ClosingDuringAnUploadIsRefusedAndCloseStopsTheTransfer)
{
    // The file is 64 MiB so that the transfer is still under way when the timer below fires.
    WriteFile(Path("big.package"), QByteArray(64 << 20, 'b'));
    TPackageUploadFTPForm form(nullptr, *config_);
    Fill(form, {Path("big.package")}, true);
    form.show();
    bool stillShown = false;
    // Fires once UploadClick lets the event loop run. The order matters: close is refused while
    // the upload runs, stillShown records that, and only then does reject stop the transfer.
    QTimer::singleShot(0, &form, [&] {
        form.close();
        stillShown = form.isVisible() && form.Running();
        form.reject();
    });
    try {
        form.UploadClick();
        FAIL() << "not stopped";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "The upload was stopped.");
    }
    EXPECT_TRUE(stillShown);
    // During a run reject ends only the upload; the form itself stays open.
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.Running());
}

}  // namespace
}  // namespace uploadtest
