// The engine's Qt pieces, driven headless: the login dialog's controls, what
// its buttons do to opening a table of an encrypted database, and the QTimer
// that flushes a written database.
#include "storage/ui/storage_user_interface.h"

#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/database_login.h"
#include "storage/keel_table.h"
#include "storage/ui/keel_db_login_form.h"
#include "storage/ui/keel_qt_flush_timer.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace storage;

namespace {

class StorageUserInterfaceTest : public testing::Test {
protected:
    void SetUp() override { InstallStorageUserInterface(); }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion, so the empty factory and prompt are handed
        // over however a test ends.
        SetFlushTimerFactory({});
        SetDatabaseLoginPrompt({});
    }

    // A database with the table "People" (ID, Name), encrypted with "secret" when asked.
    std::string CreateFile(const char *name, bool encrypted)
    {
        const std::string fileName = Folder.filePath(name).toStdString();
        TKeelDatabase database;
        database.SetDatabaseName(fileName);
        // The password is passed for plain files too; only the encrypted flag differs. The checks
        // are EXPECT because ASSERT needs a function that returns void. The local database object
        // is gone on return, so a test opens the file through an object of its own.
        EXPECT_TRUE(database.CreateDatabase(fileName, false, 0, "ZLIB", encrypted, "Blowfish", "secret", false));
        database.SetPassword("secret");
        EXPECT_TRUE(database.CreateTable(
            "People", {FillFieldDefRecord("ID", ftAutoInc, 0, 0), FillFieldDefRecord("Name", ftString, 20, 0)}));
        return fileName;
    }

    QTemporaryDir Folder;
};

// Runs action on the login dialog once it shows.
void WhenLoginShows(std::function<void(TKeelDBLoginForm *)> action)
{
    // A zero timer fires only when an event loop runs, so this must be called before the Open that
    // blocks in the modal dialog; the dialog's own loop then fires it. The action is copied into
    // the lambda because the parameter is gone by then.
    QTimer::singleShot(0, [action] {
        auto *form = qobject_cast<TKeelDBLoginForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        action(form);
    });
}

// Turns the outcome of action into text a test can compare: no exception gives an empty string,
// EAbort a fixed marker, other standard exceptions their message. Handlers are tried in order, so
// EAbort has to come before the general one.
std::string ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EAbort &) {
        return "(aborted)";
    } catch (const std::exception &error) {
        return error.what();
    }
    return {};
}

}  // namespace

TEST_F(StorageUserInterfaceTest, LoginFormHasTheDialogsControlsAndCaptions)
{
    TKeelDBLoginForm form("/data/project.dsc");
    EXPECT_EQ(form.windowTitle(), "Database Login");
    EXPECT_EQ(form.size(), QSize(275, 129));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    auto *panel = form.findChild<QFrame *>("BackPanel");
    ASSERT_NE(panel, nullptr);
    // Geometry is relative to the parent: the panel ends at 8 + 259 = 267, which leaves 8 of the
    // form's 275 pixels on the right, as on the left.
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 259, 75));
    EXPECT_EQ(panel->findChild<QLabel *>("DatabaseLabel")->text(), "Database:");
    EXPECT_EQ(panel->findChild<QLabel *>("DatabaseLabel")->pos(), QPoint(12, 15));
    EXPECT_EQ(panel->findChild<QLabel *>("PasswordLabel")->text(), "Password:");
    EXPECT_EQ(panel->findChild<QLabel *>("PasswordLabel")->pos(), QPoint(12, 45));

    auto *database = panel->findChild<QLineEdit *>("DatabaseEdit");
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->geometry(), QRect(86, 12, 161, 21));
    EXPECT_EQ(database->text(), "/data/project.dsc");
    EXPECT_TRUE(database->isReadOnly());
    // Only the Tab bit is tested, so a policy that takes focus by click would still pass.
    EXPECT_FALSE(database->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(database->palette().color(QPalette::Base), database->palette().color(QPalette::Button));

    auto *password = panel->findChild<QLineEdit *>("PasswordEdit");
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->geometry(), QRect(86, 42, 161, 21));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password), '*');
    EXPECT_TRUE(password->text().isEmpty());

    auto *ok = form.findChild<QPushButton *>("OkButton");
    auto *cancel = form.findChild<QPushButton *>("CancelButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), QRect(109, 94, 75, 25));
    EXPECT_EQ(cancel->text(), "&Cancel");
    EXPECT_EQ(cancel->geometry(), QRect(191, 94, 75, 25));

    form.show();
    // Keyboard focus needs an active window, so the focus checks below have to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_EQ(QApplication::focusWidget(), password);
    QTest::keyClick(password, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

TEST_F(StorageUserInterfaceTest, UnencryptedTablesOpenWithoutTheDialog)
{
    const std::string fileName = CreateFile("plain.kdb", false);
    bool shown = false;
    // Should a dialog appear, this closes it so that Open can return and the test fails instead of
    // hanging.
    QTimer::singleShot(0, [&shown] {
        if (QApplication::activeModalWidget()) {
            shown = true;
            QApplication::activeModalWidget()->close();
        }
    });
    TKeelTable table;
    table.SetDatabaseName(fileName);
    table.SetTableName("People");
    EXPECT_NO_THROW(table.Open());
    // If Open ran no event loop, the zero timer is still pending; it is fired here, while the
    // captured flag is alive.
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

// One run of the dialog test. The button is given by its object name, and the error is the exact
// string expected from ErrorOf. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct LoginCase {
    const char *name;
    const char *typed;
    const char *button;
    const char *error;  // empty: the table opens
};

class LoginDialogAnswers : public StorageUserInterfaceTest, public testing::WithParamInterface<LoginCase> {};

TEST_P(LoginDialogAnswers, DecideWhetherTheTableOpens)
{
    const std::string fileName = CreateFile("locked.kdb", true);
    QString shownName;
    WhenLoginShows([&shownName](TKeelDBLoginForm *form) {
        shownName = form->findChild<QLineEdit *>("DatabaseEdit")->text();
        QTest::keyClicks(form->findChild<QLineEdit *>("PasswordEdit"), GetParam().typed);
        QTest::mouseClick(form->findChild<QPushButton *>(GetParam().button), Qt::LeftButton);
    });
    TKeelTable table;
    table.SetDatabaseName(fileName);
    table.SetTableName("People");
    EXPECT_EQ(ErrorOf([&table] { table.Open(); }), GetParam().error);
    // Also proves that the dialog appeared: had it not, shownName would be empty and differ from
    // the path.
    EXPECT_EQ(shownName.toStdString(), fileName);
    EXPECT_EQ(table.Active(), std::string(GetParam().error).empty());
}

// The Cancel row types the right password and still expects the abort, so there the button alone
// decides.
INSTANTIATE_TEST_SUITE_P(Buttons, LoginDialogAnswers,
                         testing::Values(LoginCase{"RightPassword", "secret", "OkButton", ""},
                                         LoginCase{"WrongPassword", "guess", "OkButton", "Access denied"},
                                         LoginCase{"Cancel", "secret", "CancelButton", "(aborted)"}),
                         [](const testing::TestParamInfo<LoginCase> &info) { return std::string(info.param.name); });

TEST_F(StorageUserInterfaceTest, QtTimerFlushesAWrittenDatabase)
{
    TKeelDatabase database;
    auto *timer = dynamic_cast<TKeelQtFlushTimer *>(&database.FlushTimer());
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 1000);
    database.SetAutoFlush(true);
    EXPECT_EQ(timer->Interval(), 60000);
    database.SetAutoFlush(false);
    EXPECT_FALSE(timer->Enabled());

    database.SetDatabaseName(CreateFile("flush.kdb", false));
    database.Open();
    database.SetAutoFlushInterval(10);
    database.SetAutoFlush(true);
    ASSERT_TRUE(database.CreateTable("Later", {FillFieldDefRecord("Name", ftString, 20, 0)}));
    // No event loop has run since the write, so the QTimer cannot have fired yet; qWaitFor below
    // processes events, which lets it fire, and gives up after five seconds by default.
    EXPECT_FALSE(database.FileIO()->IsFlushed());
    EXPECT_TRUE(QTest::qWaitFor([&database] { return database.FileIO()->IsFlushed(); }));
}

TEST_F(StorageUserInterfaceTest, ThreadsWithoutAnEventLoopKeepTheManualTimer)
{
    bool manual = false;
    // The database is built inside the worker because the kind of timer depends on the thread,
    // even with the Qt factory installed by the fixture. The join orders the worker's write before
    // the read, so a plain bool is enough.
    std::thread worker([&manual] {
        TKeelDatabase database;
        manual = dynamic_cast<TKeelManualFlushTimer *>(&database.FlushTimer()) != nullptr;
    });
    worker.join();
    EXPECT_TRUE(manual);
}
