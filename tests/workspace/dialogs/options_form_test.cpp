// The Options dialog through TConfigManager::ShowOptionsDialog: the page it
// opens on, what OK writes to the settings file and Cancel does not, and the
// account check against fake management web servers on 127.0.0.1.
#include "workspace/dialogs/options_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/log_manager.h"
#include "platform/ini_file.h"
#include "support/fake_web_server.h"
#include "workspace/dialog_driver.h"
#include "workspace/dialogs/workspace_dialogs.h"

namespace {

using namespace workspace;
using testpeers::FakeWebServer;
using testpeers::WebReply;
using testpeers::WebRequest;
using workspacetest::Child;
using workspacetest::CloseMessageBox;
using workspacetest::WhenShown;

// Opens the Options dialog modally from a config manager, works its controls from an action queued
// beforehand, and then compares the manager's fields, the settings file and the requests the fake
// servers received. The action has to be queued first, because ShowOptionsDialog returns only once
// the dialog has closed. A test begins with an emptied data folder and a newly loaded manager, so
// the values on show don't depend on the tests before it.
class OptionsFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterWorkspaceDialogs();
        // Settings left on disk would otherwise be loaded below and replace defaults that the
        // tests expect, such as the width of 1024.
        QDir(core::AppDataUtility->AppDataPath()).removeRecursively();
        QDir().mkpath(core::AppDataUtility->AppDataPath());
        log_.Load();
        // The global log pointer is set before the manager is created and cleared only after it is
        // destroyed, so it stays valid for the manager's whole life.
        core::LogManager = &log_;
        // No session bus: the settings' secrets are kept with the key file.
        oldBus_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        settings_ = std::make_unique<core::TConfigManager>();
        settings_->Load();
    }
    void TearDown() override
    {
        // The manager goes first, while the log and the changed environment are still in place.
        settings_.reset();
        core::LogManager = nullptr;
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus_);
    }

    // Reads the file from disk again instead of asking the manager, so it proves that a value was
    // written. An absent key comes back as "<missing>", which can't be mistaken for a stored empty
    // value.
    static QString Stored(const QString &section, const QString &key)
    {
        return platform::TIniFile(core::TConfigManager::SettingsFileName()).ReadString(section, key, "<missing>");
    }
    static QByteArray SettingsBytes()
    {
        QFile file(core::TConfigManager::SettingsFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // Being declared first, it is constructed before the other members and destroyed after them.
    core::TAppDataUtilityScope data_;
    core::TLogManager log_;
    QByteArray oldBus_;
    std::unique_ptr<core::TConfigManager> settings_;
};

TEST_F(OptionsFormTest, OkOnTheFirstPageWritesTheSettings)
{
    WhenShown<TOptionsForm>([](TOptionsForm *form) {
        EXPECT_EQ(form->windowTitle(), "Options...");
        EXPECT_EQ(form->Pages()->currentIndex(), 0);
        EXPECT_EQ(form->Pages()->tabText(0), "General");
        EXPECT_EQ(Child<QLineEdit>(form, "edt4")->text(), "1024");
        Child<QCheckBox>(form, "chk3")->setChecked(true);
        Child<QLineEdit>(form, "edt1")->setText("/media/clips");
        Child<QLineEdit>(form, "edt4")->setText("1920");
        Child<QLineEdit>(form, "edt5")->setText("1080");
        Child<QComboBox>(form, "cbo1")->setCurrentIndex(1);
        Child<QLineEdit>(form, "edt6")->setText("4711");
        Child<QLineEdit>(form, "edt8")->setText("operator");
        form->OkButton()->click();
    });
    // The action queued above runs inside this call, and its click on OK is what lets the call
    // return true.
    ASSERT_TRUE(settings_->ShowOptionsDialog(nullptr, 0));
    // OK updates the manager's field in memory as well as the file.
    EXPECT_TRUE(settings_->ShowTrackBarPreviewVideoFile);
    EXPECT_EQ(Stored("General", "ShowTrackBarPreviewVideoFile"), "1");
    EXPECT_EQ(Stored("General", "MediaSearchPath"), "/media/clips");
    EXPECT_EQ(Stored("DefaultScreenSettings", "ScreenWidth"), "1920");
    EXPECT_EQ(Stored("DefaultScreenSettings", "ScreenHeight"), "1080");
    EXPECT_EQ(Stored("DefaultScreenSettings", "ScreenOrientation"), "1");
    EXPECT_EQ(Stored("ContentVerificationSettings", "VerificationCode"), "4711");
    EXPECT_EQ(Stored("WebServerSettings", "Username"), "operator");
}

TEST_F(OptionsFormTest, CancelWritesNothing)
{
    WhenShown<TOptionsForm>([](TOptionsForm *form) {
        Child<QCheckBox>(form, "chk3")->setChecked(true);
        form->CancelButton()->click();
    });
    // The queued action can't have run yet, since its timer needs an event loop, so this is the
    // state before the dialog opens.
    const QByteArray before = SettingsBytes();
    EXPECT_FALSE(settings_->ShowOptionsDialog(nullptr, 0));
    EXPECT_FALSE(settings_->ShowTrackBarPreviewVideoFile);
    EXPECT_EQ(SettingsBytes(), before);
}

TEST_F(OptionsFormTest, ABadHeightKeepsTheDialogOpenWithNothingTaken)
{
    QString message;
    WhenShown<TOptionsForm>([&message](TOptionsForm *form) {
        Child<QCheckBox>(form, "chk3")->setChecked(true);
        Child<QLineEdit>(form, "edt5")->setText("tall");
        // This must be queued before the click: the message box is modal, and click() doesn't
        // return until somebody closes it.
        CloseMessageBox(&message);
        form->OkButton()->click();
        EXPECT_TRUE(form->isVisible());
        // The refused OK left the dialog running, so it has to be cancelled here or
        // ShowOptionsDialog would not return.
        form->CancelButton()->click();
    });
    const QByteArray before = SettingsBytes();
    EXPECT_FALSE(settings_->ShowOptionsDialog(nullptr, 0));
    EXPECT_EQ(message, "'tall' is not a valid integer value");
    // The tick was valid on its own, yet one bad field keeps the others from being taken as well.
    EXPECT_FALSE(settings_->ShowTrackBarPreviewVideoFile);
    EXPECT_EQ(SettingsBytes(), before);
}

TEST_F(OptionsFormTest, CheckTestsTheTypedAccountOnTheWebServerPage)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{200, "<reply result=\"SUCCESS\"/>"}; });
    QString message;
    WhenShown<TOptionsForm>([&](TOptionsForm *form) {
        // The second argument of ShowOptionsDialog is the index of the page to open, here 3.
        EXPECT_EQ(form->Pages()->currentIndex(), 3);
        // The button is disabled here, while the last test, which registers a callback before
        // opening the dialog, finds it enabled.
        EXPECT_FALSE(Child<QPushButton>(form, "btn4")->isEnabled());
        Child<QLineEdit>(form, "edt7")->setText(QString::fromStdString(server.BaseUrl()));
        Child<QLineEdit>(form, "edt8")->setText("typed");
        Child<QLineEdit>(form, "edt9")->setText("secret");
        CloseMessageBox(&message);
        Child<QPushButton>(form, "btn5")->click();
        form->CancelButton()->click();
    });
    const QByteArray before = SettingsBytes();
    EXPECT_FALSE(settings_->ShowOptionsDialog(nullptr, 3));
    EXPECT_EQ(message, "Check successful.");
    const auto requests = server.Requests();
    // With chk6 left alone only one server is asked.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/EditorRequestService.do");
    EXPECT_NE(requests[0].content.find("username=\"typed\""), std::string::npos);
    // The password attribute carries a string of hex digits in place of the typed text.
    EXPECT_NE(requests[0].content.find("password=\"5eb65d433a752f20d1da4eb86c784c8a\""), std::string::npos);
    // The check used the typed values straight from the controls; nothing was saved for it.
    EXPECT_EQ(SettingsBytes(), before);
}

TEST_F(OptionsFormTest, CheckShowsTheMediaServersRefusalAfterTheFirstServerAccepted)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{200, "<reply result=\"SUCCESS\"/>"}; });
    FakeWebServer media([](const WebRequest &) {
        return WebReply{200, "<reply result=\"FAILURE\" message=\"Unknown media account.\"/>"};
    });
    QString message;
    WhenShown<TOptionsForm>([&](TOptionsForm *form) {
        Child<QLineEdit>(form, "edt7")->setText(QString::fromStdString(server.BaseUrl()));
        // Ticking this brings the second server into the check, at the address typed into edt10.
        Child<QCheckBox>(form, "chk6")->setChecked(true);
        Child<QLineEdit>(form, "edt10")->setText(QString::fromStdString(media.BaseUrl()));
        CloseMessageBox(&message);
        Child<QPushButton>(form, "btn5")->click();
        EXPECT_TRUE(form->isVisible());
        form->CancelButton()->click();
    });
    EXPECT_FALSE(settings_->ShowOptionsDialog(nullptr, 3));
    // The text is the message attribute of the second server's reply, shown as it came.
    EXPECT_EQ(message, "Unknown media account.");
    EXPECT_EQ(server.Requests().size(), 1u);
    // Stops the test before the index below would read from an empty list.
    ASSERT_FALSE(media.Requests().empty());
    EXPECT_EQ(media.Requests()[0].path, "/EditorRequestService.php");
}

TEST_F(OptionsFormTest, SetTheVerificationCodeShowsThePlayControlSettings)
{
    int shown = 0;
    RegisterOptionsDialog([&shown] { ++shown; });
    WhenShown<TOptionsForm>([](TOptionsForm *form) {
        auto *button = Child<QPushButton>(form, "btn4");
        EXPECT_TRUE(button->isEnabled());
        button->click();
        form->CancelButton()->click();
    });
    EXPECT_FALSE(settings_->ShowOptionsDialog(nullptr, 2));
    // The registered callback refers to the local counter, so it has to be replaced before this
    // function ends.
    RegisterOptionsDialog({});
    EXPECT_EQ(shown, 1);
}

}  // namespace
