/*
 * Checks how the monitor reads and writes the account in a settings file that it shares with the
 * editor. The tests write a file, construct TSettings, which reads it, and then answer its options
 * dialog through Run. Afterwards they compare the file byte for byte or read it back with the
 * editor's own settings class. The order matters: what TSettings read at construction is the base
 * against which a later OK decides what has changed.
 */
#include "monitor_settings.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/config_manager.h"
#include "core/secret_protector.h"
#include "core/web_server_settings.h"
#include "model/qt_print.h"
#include "monitor_fixture.h"
#include "options_form.h"
#include "platform/ini_file.h"
#include "support/test_files.h"

using monitor::TSettings;

namespace {

class MonitorSettingsTest : public monitortest::MonitorTest {
protected:
    // The editor's file: its own sections and keys around the account.
    void WriteEditorFile()
    {
        core::TSecretProtector protector(core::TConfigManager::SecretKeyFileName());
        // The foreign sections and the media keys are there to be preserved. The line ends are
        // written out as CRLF, so a rewrite that altered the layout would show in a comparison of
        // bytes.
        const QByteArray file = "[General]\r\nExportPath=/home/op/export\r\nWindowScale=100\r\n\r\n"
                                "[WebServerSettings]\r\nUrl=" +
                                QByteArray::fromStdString(server->BaseUrl()) +
                                "\r\nUsername=op\r\nPassword=" + protector.Protect("secret").toUtf8() +
                                "\r\nEnableMediaServer=1\r\nMediaServerURL=http://127.0.0.1:1/media\r\n\r\n"
                                "[ExportPackageSettings]\r\nEdition=2\r\n";
        testsupport::WriteFile(SettingsFile(), file);
    }

    // Runs Execute, typing the given texts (empty optional: keep) and pressing the button.
    static bool Run(TSettings &settings, const QString &url, const QString &user, const QString &password, bool ok)
    {
        // Execute blocks until the dialog closes, so the answer is queued first and runs in the
        // dialog's event loop. The three fields are always overwritten; to keep a value, a test
        // passes the one that the settings already hold.
        QTimer::singleShot(0, [&] {
            monitor::TOptionsForm &form = settings.OptionsForm();
            form.edt1->setText(url);
            form.edt2->setText(user);
            form.edt3->setText(password);
            (ok ? form.btnOK : form.btnCancel)->click();
        });
        return settings.Execute();
    }
};

TEST_F(MonitorSettingsTest, ReadsTheProtectedPasswordAsPlainText)
{
    WriteEditorFile();
    TSettings settings;
    EXPECT_EQ(settings.Url, QString::fromStdString(server->BaseUrl()));
    EXPECT_EQ(settings.Username, "op");
    EXPECT_EQ(settings.Password, "secret");
}

TEST_F(MonitorSettingsTest, MissingFileGivesTheDefaults)
{
    // SetUp has written an account already, so the file must go before the settings are
    // constructed.
    QFile::remove(SettingsFile());
    TSettings settings;
    EXPECT_EQ(settings.Url, core::TWebServerSettings::DefaultUrl);
    EXPECT_EQ(settings.Username, "");
    EXPECT_EQ(settings.Password, "");
}

TEST_F(MonitorSettingsTest, OptionsOkWritesOnlyWhatChangedAndTheEditorsOtherKeysStay)
{
    WriteEditorFile();
    const QByteArray before = testsupport::ReadFile(SettingsFile());
    TSettings settings;
    ASSERT_TRUE(Run(settings, settings.Url, "operator", "secret", true));
    const QByteArray after = testsupport::ReadFile(SettingsFile());
    QByteArray expected = before;
    // One line may differ. The protected password is part of the comparison and has to keep its
    // stored form.
    expected.replace("Username=op\r\n", "Username=operator\r\n");
    EXPECT_EQ(after, expected);
}

TEST_F(MonitorSettingsTest, OptionsOkWithNothingChangedAndCancelWriteNothing)
{
    WriteEditorFile();
    const QByteArray before = testsupport::ReadFile(SettingsFile());
    TSettings settings;
    // The result tells that OK was pressed, not that something was written.
    EXPECT_TRUE(Run(settings, settings.Url, settings.Username, settings.Password, true));
    EXPECT_EQ(testsupport::ReadFile(SettingsFile()), before);
    // Cancel gives false even though three new texts were typed, and neither the file nor the
    // values in memory take them over.
    EXPECT_FALSE(Run(settings, "http://127.0.0.1:2", "x", "y", false));
    EXPECT_EQ(testsupport::ReadFile(SettingsFile()), before);
    EXPECT_EQ(settings.Username, "op");
}

TEST_F(MonitorSettingsTest, TheEditorsLaterChangeOfTheAccountStays)
{
    WriteEditorFile();
    TSettings settings;
    // The editor changes the address after the monitor read it.
    platform::TIniFile(SettingsFile()).WriteString("WebServerSettings", "Url", "http://127.0.0.1:3");
    // The settings still hold the address read at the start, and the same text goes back into the
    // dialog. It counts as unchanged and is not written, so the editor's newer address survives
    // while the new user name is stored.
    ASSERT_TRUE(Run(settings, settings.Url, "operator", settings.Password, true));
    platform::TIniFile ini(SettingsFile());
    EXPECT_EQ(ini.ReadString("WebServerSettings", "Url", ""), "http://127.0.0.1:3");
    EXPECT_EQ(ini.ReadString("WebServerSettings", "Username", ""), "operator");
}

TEST_F(MonitorSettingsTest, TypedPasswordIsStoredProtectedAndTheEditorReadsIt)
{
    WriteEditorFile();
    TSettings settings;
    ASSERT_TRUE(Run(settings, "http://127.0.0.1:4", "admin", "n3w pass", true));
    const QByteArray file = testsupport::ReadFile(SettingsFile());
    // Searches the whole file, so the plain password may not turn up under another key either.
    EXPECT_EQ(file.indexOf("n3w pass"), -1);

    core::TWebServerSettings editor;
    core::TSecretProtector protector(core::TConfigManager::SecretKeyFileName());
    // Loads through the editor's bindings with a protector on the same key file. That proves that
    // both programs agree on the key names and on the form of the password.
    editor.Bindings().Load(platform::TIniFile(SettingsFile()), protector);
    EXPECT_EQ(editor.Url, "http://127.0.0.1:4");
    EXPECT_EQ(editor.Username, "admin");
    EXPECT_EQ(editor.Password, "n3w pass");
    // The media keys came from the prepared file and were not part of the dialog, so they must
    // have outlived the write.
    EXPECT_TRUE(editor.EnableMediaServer);
    EXPECT_EQ(editor.MediaServerURL, "http://127.0.0.1:1/media");
}

TEST_F(MonitorSettingsTest, OptionsDialogHasItsControls)
{
    TSettings settings;
    monitor::TOptionsForm &form = settings.OptionsForm();
    EXPECT_EQ(form.windowTitle(), "Options...");
    EXPECT_EQ(form.edt3->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.btnOK->text(), "&OK");
    EXPECT_TRUE(form.btnOK->isDefault());
    EXPECT_EQ(form.btnCancel->text(), "&Cancel");
    form.edt1->setText("http://manager.example");
    form.edt2->setText("op");
    form.edt3->setText("secret");
    // Shown without Execute, so no modal loop starts and the test can take its picture and go on.
    form.show();
    Look(form, "options_form");
    form.hide();
}

}  // namespace
