// The monitor's main window "Monitor": the terminal view and its "Info"
// panel, the tray icon with the menu "Notify...", "Snapshot...",
// "Options...", "Exit", the alarm window, the snapshot wall (made on first
// use) and the 30-second poll.
//
// With a notification area the window hides into it: its close box hides it
// and a double click on the icon brings it back. Without one (trayAvailable
// false) the window stays shown, says so, offers the four menu items in its
// own menu bar, and its close box minimises it. The program ends through
// "Exit" or the single-instance quit message only.
//
// A poll's requests and the reading of their replies run on a worker thread
// (TTerminalPoller); the window takes the records when they come (states,
// alarms, the view, the alarm window) and never waits on the network. Polls
// never overlap: the poll timer is stopped while its poll runs and started
// again when it ends, and a poll asked for while one runs is not started.
// "Options..." shows at once, also during a poll; when it changes the
// account, the poll in flight is cancelled and its result dropped (a poll
// carries the id of the account it used), and a poll with the new account
// follows. "Exit" cancels the poll in flight, so the monitor ends promptly.
// The screen saver is inhibited for the window's life.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "core/ui/form_translator.h"
#include "poll_result.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTreeView;

namespace core {
class TClockTimer;
}

namespace monitor {

class TNotifyForm;
class TScreenSaverInhibitor;
class TSettings;
class TSnapshotForm;
class TTerminalMonitor;
class TTerminalPoller;
class TTerminalViewModel;
class TTrayIconEx;
struct TTerminalItem;
struct TPollResult;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int PollInterval = 30000;
    static inline const QString NoTrayText =
        QStringLiteral("No notification area is available: the monitor stays in this window.");

    explicit TMainForm(bool trayAvailable, QWidget *parent = nullptr);
    ~TMainForm() override;

    // Starts one poll (list, status, then view and alarm window when its
    // records come), unless one runs.
    void Poll();
    void SetHidden(bool hide);
    void ShowWindowFromTray();
    // FromPoll: beeps and shows only while an alarm is unread.
    void ShowAlarms(bool fromPoll);
    void RefreshTerminalView();
    void ClearInfoLabels();
    // A second start's message: shows the window; quit ends the monitor.
    void HandleInstanceMessage(bool quit);

    void Notify1Click();
    void Snapshot1Click();
    void Options1Click();
    void Exit1Click();

    // The default beep; tests count it.
    std::function<void()> Beep;

    TSettings &Settings() { return *settings_; }
    TTerminalMonitor &Monitor() { return *monitor_; }
    TNotifyForm &NotifyForm() { return *notifyForm_; }
    // nullptr before the first "Snapshot...".
    TSnapshotForm *SnapshotForm() { return snapshotForm_.get(); }
    // nullptr without a notification area.
    TTrayIconEx *Icon() { return icon_.get(); }
    QMenu *PopupMenu1() { return popupMenu1_; }
    core::TClockTimer &Timer1() { return *timer1_; }
    TTerminalPoller &Poller() { return *poller_; }
    bool Polling() const;

    QTreeView *lsv1;
    QGroupBox *GroupBox1;
    std::array<QLabel *, 14> InfoLabels;
    // Shown only without a notification area.
    QLabel *lblNoTray = nullptr;

signals:
    // A poll ended: its records are shown, or it was dropped.
    void Polled();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildWindow();
    void Timer1Timer();
    void PollFinished(quint64 accountId, TPollResult result);
    void ShowPoll();
    void EndPoll();
    void lsv1SelectItem();
    void ShowState(const TTerminalItem &state);

    bool trayAvailable_;
    std::unique_ptr<TSettings> settings_;
    std::unique_ptr<TNotifyForm> notifyForm_;
    std::unique_ptr<TTerminalMonitor> monitor_;
    std::unique_ptr<TTerminalPoller> poller_;
    std::unique_ptr<TScreenSaverInhibitor> screenSaver_;
    std::unique_ptr<TTrayIconEx> icon_;
    std::unique_ptr<TSnapshotForm> snapshotForm_;
    TTerminalViewModel *viewModel_ = nullptr;
    core::TClockTimer *timer1_ = nullptr;
    QMenu *popupMenu1_ = nullptr;
    QAction *notify1_ = nullptr;
    QAction *snapshot1_ = nullptr;
    QAction *options1_ = nullptr;
    QAction *exit1_ = nullptr;
    // Names the account a poll is started with; "Options..." changes it.
    quint64 accountId_ = 0;
    bool pollAgain_ = false;
    // A poll's records are taken, its view and alarm window still to come.
    bool showing_ = false;
    bool optionsRunning_ = false;
    bool shownOnce_ = false;
    bool quitting_ = false;
    std::unique_ptr<core::TFormTranslator> translator_;
};

}  // namespace monitor
