/*
 * Runs the main window in process against a fake account server on the local host and a clock that
 * moves when a test moves it. Open builds and shows a form and returns once its first poll has
 * ended; later polls are started by advancing the clock or by calling Poll, and the helper Polled
 * waits for the form's signal of that name. Two kinds of time are at work: the poll interval
 * follows the manual clock, while replies and their waits take real time in the Qt event loop.
 * Tests that need a slow or silent server write its address into the settings first and construct
 * the form after that.
 */
#include "main_form.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/clock_timer.h"
#include "model/qt_print.h"
#include "monitor_fixture.h"
#include "monitor_settings.h"
#include "notify_form.h"
#include "options_form.h"
#include "snapshot_form.h"
#include "support/drip_peer.h"
#include "terminal_monitor.h"
#include "terminal_poller.h"
#include "tray_icon_ex.h"

using monitor::TMainForm;
using testpeers::FakeTerminal;

namespace {

// Forms are locals of the test bodies, so they are destroyed before TearDown takes the server and
// the clock away from under them.
class MainFormTest : public monitortest::MonitorTest {
protected:
    // Gives back a form whose first poll is over, so a test can look at the rows straight away and
    // count further polls from one. The beep is replaced before the show, so that an alarm raised
    // by the first poll would be counted too.
    std::unique_ptr<TMainForm> Open(bool tray)
    {
        auto form = std::make_unique<TMainForm>(tray);
        form->Beep = [this] { ++beeps; };
        // The first show posts the first poll.
        Polled(*form, 1, [&] {
            form->show();
            QCoreApplication::sendPostedEvents();
        });
        // A failed ASSERT inside Polled leaves that helper alone, so the form is returned even
        // when the first poll timed out; the failure is recorded and the test goes on.
        return form;
    }
    // Runs `start`, then waits until `count` polls have ended (their records
    // shown or dropped), for a minute at most.
    static void Polled(TMainForm &form, int count, const std::function<void()> &start)
    {
        // The spy has to listen before start runs, or a poll that ends inside start would be
        // missed and the loop would wait for another.
        QSignalSpy polled(&form, &TMainForm::Polled);
        start();
        // A wait returns at the next signal and runs the event loop meanwhile, which lets the
        // replies come in. The minute counts anew for each wait, so a count of 2 can take up to
        // two.
        while (polled.count() < count)
            ASSERT_TRUE(polled.wait(60000)) << polled.count() << " of " << count << " polls ended";
    }
    static void Polled(TMainForm &form, const std::function<void()> &start) { Polled(form, 1, start); }
    static QStringList Texts(const QList<QAction *> &actions)
    {
        QStringList texts;
        for (QAction *action : actions)
            texts << action->text();
        return texts;
    }
    // Reads through the view's model, so the text is what the list displays, not what the monitor
    // holds internally.
    static QString Cell(TMainForm &form, int row, int column)
    {
        return form.lsv1->model()->index(row, column).data().toString();
    }
    // Counts requests at the fixture's own server. A test that points the account at another peer
    // sees nothing of that peer's polls here.
    size_t Polls() const { return server->Requests("GET_TERMINAL_LIST").size(); }

    int beeps = 0;
};

// The order matters beyond the comparison of texts: tests trigger the entries by index, 0 for
// Notify, 1 for Snapshot and 2 for Options.
const QStringList MenuItems{"Notify...", "Snapshot...", "Options...", "Exit"};

TEST_F(MainFormTest, WithATrayTheIconCarriesTheMenuAndTheCloseBoxHidesIntoIt)
{
    auto form = Open(true);
    ASSERT_NE(form->Icon(), nullptr);
    EXPECT_TRUE(form->Icon()->Active());
    EXPECT_EQ(form->Icon()->Hint(), "Monitor");
    EXPECT_EQ(form->Icon()->PopupMenu(), form->PopupMenu1());
    EXPECT_EQ(Texts(form->PopupMenu1()->actions()), MenuItems);
    EXPECT_EQ(form->lblNoTray, nullptr);
    EXPECT_TRUE(form->menuBar()->actions().isEmpty());
    EXPECT_EQ(form->windowTitle(), "Monitor");

    // A false result means that the form refused the close event. The window is hidden by its own
    // handler and the form lives on.
    EXPECT_FALSE(form->close());
    EXPECT_FALSE(form->isVisible());
    form->Icon()->HandleActivation(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainFormTest, WithoutATrayTheWindowStaysOffersTheMenuAndTheCloseBoxMinimises)
{
    auto form = Open(false);
    EXPECT_EQ(form->Icon(), nullptr);
    ASSERT_NE(form->lblNoTray, nullptr);
    EXPECT_EQ(form->lblNoTray->text(), "No notification area is available: the monitor stays in this window.");
    EXPECT_EQ(Texts(form->menuBar()->actions()), MenuItems);
    Look(*form, "main_form_without_tray");

    // The close is refused here as well, but the window has to stay reachable without an icon: it
    // remains visible in Qt's sense and merely gets the minimised state.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
    form->ShowWindowFromTray();
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
}

TEST_F(MainFormTest, FirstShowPollsAndThenEveryThirtySeconds)
{
    // One terminal for each kind of row: T1 keeps the fake's defaults, T2 is offline, and T3
    // reports a sensor text from which the last column and two Info labels are built.
    auto terminals = Terminals(3);
    terminals[1].status = "OFFLINE";
    terminals[2].statusText = "SENSOR_DEVICE_TYPE:VQD01;VQD01_TEMPERATURE:35;VQD01_BRIGHTNESS:7";
    server->SetTerminals(terminals);
    auto form = Open(true);
    EXPECT_EQ(Polls(), 1u);
    // A single status request serves the three terminals of the list.
    EXPECT_EQ(server->Requests("GET_TERMINAL_STATUS").size(), 1u);
    ASSERT_EQ(form->lsv1->model()->rowCount(), 3);
    EXPECT_EQ(Cell(*form, 0, 0), "T1");
    EXPECT_EQ(Cell(*form, 0, 1), "00:11:22:33:44:11");
    EXPECT_EQ(Cell(*form, 0, 2), "Town");
    EXPECT_EQ(Cell(*form, 0, 3), "North");
    EXPECT_EQ(Cell(*form, 0, 4), "Online");
    EXPECT_EQ(Cell(*form, 1, 4), "Offline");
    // The device entry of the status text is left out, and the two readings are joined into one
    // cell. The Info panel below shows the same readings on a label each.
    EXPECT_EQ(Cell(*form, 2, 6), "Temperature: 35  ;  Brightness: 7");
    const QAbstractItemModel &view = *form->lsv1->model();
    EXPECT_EQ(view.index(0, 4).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::darkGreen));
    EXPECT_EQ(view.index(1, 4).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(view.headerData(5, Qt::Horizontal).toString(), "Content ");

    // Making a row current fills the Info labels. T3 has two readings for labels 6 and 7, so label
    // 8 stays empty.
    form->lsv1->setCurrentIndex(view.index(2, 0));
    EXPECT_EQ(form->InfoLabels[0]->text(), "Name: T3");
    EXPECT_EQ(form->InfoLabels[6]->text(), "Temperature: 35");
    EXPECT_EQ(form->InfoLabels[7]->text(), "Brightness: 7");
    EXPECT_EQ(form->InfoLabels[8]->text(), "");
    Look(*form, "main_form");

    // One millisecond short of the interval nothing may be sent; the next millisecond completes
    // 30000 and starts the second poll. The clock stands still while a poll runs, so the third is
    // due exactly 30000 later.
    clock->Advance(29999);
    EXPECT_EQ(Polls(), 1u);
    Polled(*form, [&] { clock->Advance(1); });
    EXPECT_EQ(Polls(), 2u);
    EXPECT_TRUE(form->Timer1().IsActive());
    Polled(*form, [&] { clock->Advance(30000); });
    EXPECT_EQ(Polls(), 3u);
}

TEST_F(MainFormTest, AServerThatDripsItsRepliesEndsThePollAndTheNextComesAtTheInterval)
{
    testpeers::DripPeer dripping(testpeers::DripPeer::HttpHead(), "<reply>");
    WriteAccount(QString::fromStdString(dripping.BaseUrl()), "op", "secret");
    TMainForm form(true);
    form.Beep = [this] { ++beeps; };
    // Shortened before the show, because the first poll starts there. The clock is not advanced
    // during that poll, so the limit has to run out in real time.
    form.Poller().TimeLimit.BaseMs = 200;
    // The first poll: the list and the status request each end at their limit.
    Polled(form, [&] {
        form.show();
        QCoreApplication::sendPostedEvents();
    });
    EXPECT_FALSE(form.Polling());
    EXPECT_TRUE(form.Timer1().IsActive());
    // A poll opens two connections, one for the list and one for the status: 2 after the first
    // poll and 4 after the second.
    EXPECT_TRUE(dripping.WaitForConnections(2));
    EXPECT_EQ(form.lsv1->model()->rowCount(), 0);

    clock->Advance(29999);
    EXPECT_EQ(dripping.Connections(), 2u);
    Polled(form, [&] { clock->Advance(1); });
    EXPECT_TRUE(dripping.WaitForConnections(4));
    EXPECT_FALSE(form.Polling());
    EXPECT_TRUE(form.Timer1().IsActive());
    // A poll that fails is no alarm: with no terminal known, there is nothing to beep for.
    EXPECT_EQ(beeps, 0);
}

TEST_F(MainFormTest, APollDueWhileOneRunsIsNotDoubledAndTheNextComesAnIntervalAfterItsEnd)
{
    // Held by pointer so that the test can destroy the server in the middle of a poll and so end
    // the request that hangs on it.
    auto stalling = std::make_unique<testpeers::FakeAccountServer>();
    stalling->SetTerminals(Terminals(2));
    stalling->StallStatus();
    WriteAccount(QString::fromStdString(stalling->BaseUrl()), "op", "secret");
    TMainForm form(true);
    form.Beep = [this] { ++beeps; };
    // This spy counts over the whole test, whereas the one inside the helper sees just the polls
    // of a single call.
    QSignalSpy polled(&form, &TMainForm::Polled);
    form.show();
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(stalling->WaitForStalledStatus());

    // A full interval passes while the first poll still waits for its status. The timer is
    // inactive during a poll, so this time starts nothing and is not made up for later.
    clock->Advance(30000);
    EXPECT_TRUE(form.Polling());
    EXPECT_FALSE(form.Timer1().IsActive());
    // The status request fails once its server goes; the poll ends with the list.
    Polled(form, [&] { stalling.reset(); });
    // Gives a second poll that might have been queued behind the first a chance to show itself
    // before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(polled.count(), 1);
    EXPECT_FALSE(form.Polling());
    EXPECT_EQ(form.lsv1->model()->rowCount(), 2);
    EXPECT_TRUE(form.Timer1().IsActive());
    // The interval counts from the end of the poll. That poll ended with the clock at 30000, so
    // the next is due at 60000 and not at 59999.
    clock->Advance(29999);
    EXPECT_FALSE(form.Polling());
    Polled(form, [&] { clock->Advance(1); });
    EXPECT_EQ(polled.count(), 2);
}

TEST_F(MainFormTest, OfflineTerminalBeepsAndShowsTheAlarmWindowAtTheBottomRightUntilRead)
{
    server->SetTerminals(Terminals(2));
    auto form = Open(true);
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(form->NotifyForm().isVisible());

    // Id 102 is the terminal T2, the second row. It was online in the first poll, so the next one
    // sees a change to offline.
    server->Change("102", [](FakeTerminal &t) { t.status = "OFFLINE"; });
    Polled(*form, [&] { clock->Advance(30000); });
    EXPECT_EQ(beeps, 1);
    monitor::TNotifyForm &notify = form->NotifyForm();
    ASSERT_TRUE(notify.isVisible());
    EXPECT_EQ(notify.windowTitle(), "Notify...");
    ASSERT_EQ(notify.lsv1->topLevelItemCount(), 1);
    QTreeWidgetItem *row = notify.lsv1->topLevelItem(0);
    // The alarm is stamped from the manual clock, which has moved by 30 seconds since the test
    // began.
    EXPECT_EQ(row->text(0), "12:00:30");
    EXPECT_EQ(row->text(1), "T2");
    EXPECT_EQ(row->text(4), "Status: Offline");
    EXPECT_EQ(row->foreground(0).color(), QColor(Qt::red));
    const QRect screen = QApplication::primaryScreen()->geometry();
    const QRect work = QApplication::primaryScreen()->availableGeometry();
    // The right edge is measured on the full screen and the bottom edge on the work area, so the
    // window keeps clear of a panel at the bottom. QRect::right() is inclusive, hence width minus
    // one for a screen that begins at 0.
    EXPECT_EQ(notify.frameGeometry().right(), screen.width() - 1);
    EXPECT_EQ(notify.frameGeometry().bottom(), work.bottom());
    Look(notify, "notify_form");

    // The Info panel paints the raised field red.
    form->lsv1->setCurrentIndex(form->lsv1->model()->index(1, 0));
    EXPECT_EQ(form->InfoLabels[4]->text(), "Online: Offline");
    EXPECT_TRUE(form->InfoLabels[4]->styleSheet().contains("red"));
    EXPECT_FALSE(form->InfoLabels[5]->styleSheet().contains("red"));

    // Unread: every poll beeps and brings the window up again.
    notify.hide();
    Polled(*form, [&] { clock->Advance(30000); });
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(notify.isVisible());

    // The handler works on the current item, so the row is selected first. Reading an alarm turns
    // its row from red to black and leaves it in the list.
    notify.lsv1->setCurrentItem(notify.lsv1->topLevelItem(0));
    notify.lsv1DblClick();
    EXPECT_EQ(notify.lsv1->topLevelItem(0)->foreground(0).color(), QColor(Qt::black));
    // Hidden before the poll, so that the visibility check afterwards tells whether the poll
    // raised the window. The terminal is still offline, but its alarm has been read, and the count
    // stays at 2.
    notify.hide();
    Polled(*form, [&] { clock->Advance(30000); });
    EXPECT_EQ(beeps, 2);
    EXPECT_FALSE(notify.isVisible());

    // "Notify..." shows the read alarms too, without a beep.
    form->PopupMenu1()->actions()[0]->trigger();
    EXPECT_TRUE(notify.isVisible());
    EXPECT_EQ(notify.lsv1->topLevelItemCount(), 1);
    EXPECT_EQ(beeps, 2);
}

TEST_F(MainFormTest, TheViewUpdatesItsRowsInPlaceWhileTheCountStays)
{
    server->SetTerminals(Terminals(2));
    auto form = Open(true);
    // A persistent index survives changes of data but not a reset or the removal of its row, so
    // its validity tells an update in place from a rebuilt list.
    const QPersistentModelIndex kept(form->lsv1->model()->index(1, 4));
    server->Change("102", [](FakeTerminal &t) { t.status = "OFFLINE"; });
    Polled(*form, [&] { form->Poll(); });
    ASSERT_TRUE(kept.isValid());
    EXPECT_EQ(kept.data().toString(), "Offline");

    // Going from two terminals to three changes the row count, so the rows are rebuilt and the old
    // index dies.
    server->SetTerminals(Terminals(3));
    Polled(*form, [&] { form->Poll(); });
    EXPECT_FALSE(kept.isValid());
    EXPECT_EQ(form->lsv1->model()->rowCount(), 3);

    // A refused account shows no terminal.
    server->SetRefusing(true);
    Polled(*form, [&] { form->Poll(); });
    EXPECT_EQ(form->lsv1->model()->rowCount(), 0);
}

TEST_F(MainFormTest, AnInPlaceRefreshSignalsOnlyTheRowsThatChanged)
{
    server->SetTerminals(Terminals(4));
    auto form = Open(true);
    // Attached after the first poll, so the signals of the initial fill are not counted. The poll
    // that follows brings identical records and must stay silent.
    QSignalSpy changed(form->lsv1->model(), &QAbstractItemModel::dataChanged);
    Polled(*form, [&] { form->Poll(); });
    EXPECT_EQ(changed.count(), 0);

    server->Change("102", [](FakeTerminal &t) { t.content = "Noon news"; });
    server->Change("103", [](FakeTerminal &t) { t.status = "OFFLINE"; });
    Polled(*form, [&] { form->Poll(); });
    // Rows 1 and 2 changed and lie next to each other, so one signal covers both. Its first
    // argument is the top left index and its second the bottom right one, which reaches to the
    // last column.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);
    EXPECT_EQ(changed[0][1].toModelIndex().column(), form->lsv1->model()->columnCount() - 1);
    EXPECT_EQ(Cell(*form, 1, 5), "Noon news");
    EXPECT_EQ(Cell(*form, 2, 4), "Offline");
}

TEST_F(MainFormTest, OptionsDuringAPollShowAtOnceAndANewAccountDropsThePollInFlight)
{
    // The old account lists two terminals and never answers their status.
    testpeers::FakeAccountServer stalling;
    stalling.SetTerminals(Terminals(2));
    stalling.StallStatus();
    WriteAccount(QString::fromStdString(stalling.BaseUrl()), "op", "secret");
    server->SetTerminals(Terminals(1));
    TMainForm form(true);
    form.Beep = [this] { ++beeps; };
    form.show();
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(stalling.WaitForStalledStatus());
    EXPECT_TRUE(form.Polling());
    // The list has been answered by now, since the status is requested after it, yet no row
    // appears: a poll shows its records when it ends.
    EXPECT_EQ(form.lsv1->model()->rowCount(), 0);

    // Triggering the menu entry blocks in the dialog's own event loop. The timer queued beforehand
    // fires inside that loop, which is the place to note whether the poll was still running, type
    // the new address and press OK.
    bool pollingWhenShown = false;
    QTimer::singleShot(0, [&] {
        pollingWhenShown = form.Polling();
        monitor::TOptionsForm &options = form.Settings().OptionsForm();
        options.edt1->setText(QString::fromStdString(server->BaseUrl()));
        options.btnOK->click();
    });
    // The old account's poll is stopped and dropped with its list; the new
    // account's poll follows it.
    Polled(form, 2, [&] { form.PopupMenu1()->actions()[2]->trigger(); });
    EXPECT_TRUE(pollingWhenShown);
    EXPECT_FALSE(form.Polling());
    // Terminal 102 exists in the old account alone, so a missing state shows that the old list
    // never reached the monitor.
    EXPECT_EQ(form.Monitor().State("102"), nullptr);
    ASSERT_EQ(form.lsv1->model()->rowCount(), 1);
    EXPECT_EQ(Cell(form, 0, 4), "Online");
    EXPECT_EQ(stalling.Requests("GET_TERMINAL_LIST").size(), 1u);
    // The new account was asked once and the old one was not asked again.
    EXPECT_EQ(Polls(), 1u);
    EXPECT_TRUE(form.Timer1().IsActive());
}

TEST_F(MainFormTest, ExitStopsThePollInFlight)
{
    testpeers::DripPeer dripping(testpeers::DripPeer::HttpHead(), "<reply>");
    WriteAccount(QString::fromStdString(dripping.BaseUrl()), "op", "secret");
    TMainForm form(true);
    form.show();
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(dripping.WaitForConnections(1));
    // The request's own limit is two minutes away: only the stop ends it.
    Polled(form, [&] { form.Exit1Click(); });
    EXPECT_FALSE(form.Polling());
    // The list request was the sole connection: after the stop the poll does not go on to ask for
    // the status.
    EXPECT_EQ(dripping.Connections(), 1u);
    EXPECT_EQ(form.lsv1->model()->rowCount(), 0);
}

TEST_F(MainFormTest, OptionsOkPollsAtOnceWithTheNewAccount)
{
    server->SetTerminals(Terminals(1));
    auto form = Open(true);
    // Queued before the menu entry is triggered, because that call returns only after the dialog
    // has been closed.
    QTimer::singleShot(0, [&] {
        monitor::TOptionsForm &options = form->Settings().OptionsForm();
        options.edt2->setText("operator");
        options.btnOK->click();
    });
    Polled(*form, [&] { form->PopupMenu1()->actions()[2]->trigger(); });
    const auto lists = server->Requests("GET_TERMINAL_LIST");
    ASSERT_EQ(lists.size(), 2u);
    // The first list request belongs to the poll at the show. The second must already carry the
    // user name typed into the dialog.
    EXPECT_NE(lists[1].content.find("username=\"operator\""), std::string::npos);
}

TEST_F(MainFormTest, OptionsShowAboveTheSnapshotWallWhileItShows)
{
    auto form = Open(true);
    QWindow *owner = nullptr;
    // Has to be called before each opening of the dialog. It reads the window's owner while the
    // dialog is up and then cancels, so no new poll is caused.
    auto answer = [&] {
        QTimer::singleShot(0, [&] {
            monitor::TOptionsForm &options = form->Settings().OptionsForm();
            owner = options.windowHandle()->transientParent();
            options.btnCancel->click();
        });
    };
    answer();
    form->PopupMenu1()->actions()[2]->trigger();
    EXPECT_EQ(owner, form->windowHandle());

    form->PopupMenu1()->actions()[1]->trigger();
    ASSERT_TRUE(form->SnapshotForm()->isVisible());
    answer();
    form->PopupMenu1()->actions()[2]->trigger();
    // The wall stays on top of other windows, so a dialog owned by the main window could end up
    // beneath it. While the wall shows, it is the owner instead.
    EXPECT_EQ(owner, form->SnapshotForm()->windowHandle());
}

}  // namespace
