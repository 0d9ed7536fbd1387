/*
 * Runs the cycle of polling terminals, showing their states and raising alarms, and holds the
 * window, tray icon and dialogs around it. Poll starts the poller, PollFinished applies the result
 * to monitor_, and a queued ShowPoll refreshes the view and alarm window; EndPoll closes the cycle
 * and restarts the timer, which stands still meanwhile. accountId_ tells results of the present
 * account from outdated ones, and showing_ and pollAgain_ keep cycles from overlapping. Each path
 * of a finished poll must reach EndPoll, or polling would stop for good.
 */
#include "main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/clock_timer.h"
#include "core/ui/dialog_owner.h"
#include "grid_item_delegate.h"
#include "monitor_pictures.h"
#include "monitor_settings.h"
#include "notify_form.h"
#include "options_form.h"
#include "screen_saver_inhibitor.h"
#include "snapshot_form.h"
#include "terminal_item.h"
#include "terminal_monitor.h"
#include "terminal_poller.h"
#include "terminal_view_model.h"
#include "tray_icon_ex.h"

namespace monitor {

namespace {

constexpr int ColumnWidths[] = {120, 120, 80, 80, 80, 120, 150};

}  // namespace

TMainForm::TMainForm(bool trayAvailable, QWidget *parent)
    : QMainWindow(parent), Beep([] { QApplication::beep(); }), trayAvailable_(trayAvailable)
{
    settings_ = std::make_unique<TSettings>();
    notifyForm_ = std::make_unique<TNotifyForm>();
    monitor_ = std::make_unique<TTerminalMonitor>();
    poller_ = std::make_unique<TTerminalPoller>();
    poller_->OnFinished = [this](quint64 accountId, TPollResult result) { PollFinished(accountId, std::move(result)); };
    screenSaver_ = std::make_unique<TScreenSaverInhibitor>();
    BuildWindow();
    // Follows BuildWindow because the icon needs popupMenu1_, which is created there.
    if (trayAvailable_) {
        icon_ = std::make_unique<TTrayIconEx>();
        icon_->SetIcon(ApplicationIcon());
        icon_->SetHint(QStringLiteral("Monitor"));
        icon_->SetPopupMenu(popupMenu1_);
        icon_->SetActive(true);
        icon_->OnDblClick = [this] { ShowWindowFromTray(); };
    }
    ClearInfoLabels();

    timer1_ = new core::TClockTimer(this);
    timer1_->SetInterval(PollInterval);
    connect(timer1_, &core::TClockTimer::Timeout, this, [this] { Timer1Timer(); });
    timer1_->Start();
}

TMainForm::~TMainForm()
{
    // A poll in flight ends first; the icon leaves the tray next, then the
    // screen saver comes back.
    poller_.reset();
    icon_.reset();
    screenSaver_.reset();
    snapshotForm_.reset();
    notifyForm_.reset();
}

void TMainForm::BuildWindow()
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QStringLiteral("Monitor"));
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    // Connects an entry to its member function and returns the action, so that it can be kept in a
    // field.
    const auto addItem = [this](const QString &name, const QString &text, void (TMainForm::*handler)()) {
        QAction *action = popupMenu1_->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    notify1_ = addItem(QStringLiteral("Notify1"), QStringLiteral("Notify..."), &TMainForm::Notify1Click);
    snapshot1_ = addItem(QStringLiteral("Snapshot1"), QStringLiteral("Snapshot..."), &TMainForm::Snapshot1Click);
    options1_ = addItem(QStringLiteral("Options1"), QStringLiteral("Options..."), &TMainForm::Options1Click);
    exit1_ = addItem(QStringLiteral("Exit1"), QStringLiteral("Exit"), &TMainForm::Exit1Click);

    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    if (!trayAvailable_) {
        // The window stands in for the tray: its menu bar holds the tray's items.
        for (QAction *action : popupMenu1_->actions())
            menuBar()->addAction(action);
        lblNoTray = new QLabel(NoTrayText, central);
        lblNoTray->setObjectName(QStringLiteral("lblNoTray"));
        outer->addWidget(lblNoTray);
    }
    auto *row = new QHBoxLayout;
    outer->addLayout(row);

    viewModel_ = new TTerminalViewModel(*monitor_, this);
    lsv1 = new QTreeView(central);
    lsv1->setObjectName(QStringLiteral("lsv1"));
    lsv1->setModel(viewModel_);
    lsv1->setRootIsDecorated(false);
    lsv1->setUniformRowHeights(true);
    lsv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsv1->setSelectionMode(QAbstractItemView::SingleSelection);
    lsv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsv1->setIconSize(QSize(16, 16));
    lsv1->setItemDelegate(new TGridItemDelegate(lsv1));
    for (int i = 0; i < int(std::size(ColumnWidths)); ++i)
        lsv1->header()->resizeSection(i, ColumnWidths[i]);
    // Follows the current row, not the selection, matching lsv1SelectItem, which reads
    // currentIndex.
    connect(lsv1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { lsv1SelectItem(); });
    row->addWidget(lsv1, 1);

    GroupBox1 = new QGroupBox(QStringLiteral("Info"), central);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFixedWidth(240);
    for (int i = 0; i < int(InfoLabels.size()); ++i) {
        QLabel *label = new QLabel(GroupBox1);
        label->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
        // Labels are named from 1 but stored from 0: lbl3 is InfoLabels[2] and sits at y = 22 + 32
        // * 2 = 86.
        label->setGeometry(12, 22 + 32 * i, 220, 20);
        InfoLabels[size_t(i)] = label;
    }
    GroupBox1->setMinimumHeight(22 + 32 * int(InfoLabels.size()));
    row->addWidget(GroupBox1);
    setCentralWidget(central);
    // The menu bar takes its height from the window, so that is added when the bar is in use.
    resize(1020, 487 + (trayAvailable_ ? 0 : menuBar()->sizeHint().height()));
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TMainForm"));
    // Set before Translate is called, so the hook is in place for the first translation. The
    // column captions belong to the view model and are looked up here one by one, under keys such
    // as "lsv1.Columns[0]".
    translator_->AfterLanguageChange = [this] {
        for (int i = 0; i < viewModel_->columnCount(); ++i) {
            const QString current = viewModel_->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            viewModel_->SetCaption(
                i, translator_->Translator().Lookup(QStringLiteral("lsv1.Columns[%1]").arg(i), current));
        }
    };
    translator_->Translate();
}

void TMainForm::Poll()
{
    // While a result waits for ShowPoll no new poll starts. The current accountId_ goes along and
    // comes back in PollFinished.
    if (!showing_)
        poller_->Start(settings_->Account(), accountId_);
}

// Covers both halves of a cycle: the poller at work, and its result applied but not yet shown.
bool TMainForm::Polling() const { return poller_->Running() || showing_; }

void TMainForm::PollFinished(quint64 accountId, TPollResult result)
{
    // A poll of an account changed since is dropped.
    const bool current = accountId == accountId_;
    try {
        if (current)
            monitor_->Apply(result);
    } catch (...) {
        // The result is handed over on the failing path as well, and the cycle is closed before
        // the exception goes on.
        poller_->FreeLater(std::move(result));
        EndPoll();
        throw;
    }
    poller_->FreeLater(std::move(result));
    if (!current) {
        EndPoll();
        return;
    }
    // The view and the alarm window come in the next turn of the event loop,
    // so that the window never waits for the states and the view at once.
    showing_ = true;
    QMetaObject::invokeMethod(this, &TMainForm::ShowPoll, Qt::QueuedConnection);
}

void TMainForm::ShowPoll()
{
    // Cleared first, because EndPoll may call Poll, which refuses to start while this is set.
    showing_ = false;
    try {
        RefreshTerminalView();
        ShowAlarms(true);
    } catch (...) {
        EndPoll();
        throw;
    }
    EndPoll();
}

void TMainForm::EndPoll()
{
    // The request is cleared before the poll it asks for, so it is served once. If that poll is
    // running afterwards, Polling is true and the timer stays stopped until the next EndPoll.
    if (pollAgain_) {
        pollAgain_ = false;
        Poll();
    }
    // The timer's next poll comes a whole interval after this one ended.
    if (!Polling() && !timer1_->IsActive())
        timer1_->Start();
    emit Polled();
}

void TMainForm::Timer1Timer()
{
    // Started again when the poll ends (or, when one runs, when that one does).
    timer1_->Stop();
    try {
        Poll();
    } catch (...) {
        // A poll that failed to start brings no PollFinished, so nothing else would restart the
        // timer.
        timer1_->Start();
        throw;
    }
}

void TMainForm::SetHidden(bool hide)
{
    if (hide) {
        this->hide();
        return;
    }
    // show alone would leave a minimized window minimized.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TMainForm::ShowWindowFromTray() { SetHidden(false); }

void TMainForm::RefreshTerminalView()
{
    // The view draws only from the event loop, so nothing is drawn while the
    // rows are updated; it repaints the rows the update signals, none when
    // nothing changed.
    viewModel_->Refresh();
    // The details beside the list are filled again too, since the state of the current row may
    // have changed without the row changing.
    lsv1SelectItem();
}

void TMainForm::ClearInfoLabels()
{
    for (QLabel *label : InfoLabels) {
        label->clear();
        label->setPalette(QPalette());
        // Takes away the red that ShowState may have set for the terminal shown before.
        label->setStyleSheet(QString());
    }
}

void TMainForm::lsv1SelectItem()
{
    ClearInfoLabels();
    const QModelIndex current = lsv1->currentIndex();
    if (!current.isValid())
        return;
    // The model passes the item as an untyped pointer; a null one leaves the labels empty.
    if (auto *state = static_cast<TTerminalItem *>(current.data(TTerminalViewModel::StateRole).value<void *>()))
        ShowState(*state);
}

void TMainForm::ShowState(const TTerminalItem &state)
{
    // Takes the label number as in the object names, from 1.
    const auto set = [this](int number, const QString &text) { InfoLabels[size_t(number - 1)]->setText(text); };
    set(1, QStringLiteral("Name: ") + state.TerminalName);
    set(2, QStringLiteral("Mac: ") + state.Mac);
    set(3, QStringLiteral("City: ") + state.CityName);
    set(4, QStringLiteral("Region: ") + state.RegionName);
    set(5, QStringLiteral("Online: ") + state.OnlineText);
    set(6, QStringLiteral("Content: ") + state.CurrentContent);
    // The sensor type decides what the labels from 7 on mean: 8 is the brightness for the first
    // two types but the second temperature for "SANSI". With another type they stay empty.
    if (state.SensorDeviceType == QLatin1String("VQD01") || state.SensorDeviceType == QLatin1String("VQD05")) {
        set(7, QStringLiteral("Temperature: ") + state.Temperature1);
        set(8, QStringLiteral("Brightness: ") + state.Brightness);
    } else if (state.SensorDeviceType == QLatin1String("SANSI")) {
        set(7, QStringLiteral("Temperature1: ") + state.Temperature1);
        set(8, QStringLiteral("Temperature2: ") + state.Temperature2);
        set(9, QStringLiteral("Brightness: ") + state.Brightness);
        set(10, QStringLiteral("Door1: ") + state.Door1);
        set(11, QStringLiteral("Door2: ") + state.Door2);
        set(12, QStringLiteral("Door3: ") + state.Door3);
        set(13, QStringLiteral("Power1: ") + state.Power1);
        set(14, QStringLiteral("Power2: ") + state.Power2);
    }
    const TTerminalItem *alarm = monitor_->NewestAlarm(state.TerminalId);
    if (!alarm)
        return;
    // Pairs each alarm field with the number of a label. A field with text marks its label red: a
    // Door1 text in the newest alarm colours label 10.
    const std::pair<const QString *, int> marks[] = {
        {&alarm->OnlineText, 5}, {&alarm->Temperature1, 7}, {&alarm->Temperature2, 8}, {&alarm->Door1, 10},
        {&alarm->Door2, 11},     {&alarm->Door3, 12},       {&alarm->Power1, 13},      {&alarm->Power2, 14},
    };
    for (const auto &[field, number] : marks)
        if (!field->isEmpty())
            InfoLabels[size_t(number - 1)]->setStyleSheet(QStringLiteral("color: red;"));
}

void TMainForm::ShowAlarms(bool fromPoll)
{
    monitor_->TrimAlarms();
    // A poll without unread alarms opens nothing and makes no sound. Called from the menu, the
    // window opens even then, and without the beep.
    if (fromPoll && !monitor_->HasUnreadAlarm())
        return;
    if (fromPoll && Beep)
        Beep();
    notifyForm_->ShowAlarmRows(monitor_->Alarms());
    // Shown first: the frame's size is known only once the window is.
    notifyForm_->show();
    if (QScreen *screen = QApplication::primaryScreen()) {
        const QSize frame = notifyForm_->frameGeometry().size();
        // Puts the window at the bottom right, above a taskbar at the lower edge. QRect::bottom is
        // the last row inside, hence the + 1: with an available area of rows 0 to 1039 and a frame
        // 200 high, y = 1039 + 1 - 200 = 840.
        notifyForm_->move(screen->geometry().width() - frame.width(),
                          screen->availableGeometry().bottom() + 1 - frame.height());
    }
    notifyForm_->raise();
}

void TMainForm::HandleInstanceMessage(bool quit)
{
    SetHidden(false);
    if (quit)
        Exit1Click();
}

void TMainForm::Notify1Click() { ShowAlarms(false); }

void TMainForm::Snapshot1Click()
{
    // Created at the first request and kept, so later requests show the same form again.
    if (!snapshotForm_)
        snapshotForm_ = std::make_unique<TSnapshotForm>();
    snapshotForm_->ShowWall();
}

void TMainForm::Options1Click()
{
    // The tray menu can be used again while the dialog is open; a second request is ignored.
    if (optionsRunning_)
        return;
    SetHidden(false);
    // Above the snapshot wall while it shows: the wall is kept on top, and
    // the modal dialog under it would leave the wall frozen.
    core::SetDialogOwner(settings_->OptionsForm(), snapshotForm_ && snapshotForm_->isVisible()
                                                       ? static_cast<QWidget *>(snapshotForm_.get())
                                                       : this);
    optionsRunning_ = true;
    bool changed = false;
    try {
        changed = settings_->Execute();
    } catch (...) {
        optionsRunning_ = false;
        throw;
    }
    optionsRunning_ = false;
    if (!changed)
        return;
    // Makes a poll in flight outdated: started under 4, it comes back when the number is 5, and
    // PollFinished drops it.
    ++accountId_;
    if (Polling()) {
        poller_->Cancel();
        // The new account's poll has to wait for the present cycle to end; EndPoll then starts it.
        // This also holds when only ShowPoll is still queued.
        pollAgain_ = true;
    } else {
        Poll();
    }
}

void TMainForm::Exit1Click()
{
    poller_->Cancel();
    // Must be set before close, or closeEvent would refuse and merely hide or minimize the window.
    // The explicit quit is needed because main turned off quitting with the last window.
    quitting_ = true;
    close();
    QCoreApplication::quit();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (quitting_) {
        event->accept();
        return;
    }
    event->ignore();
    // Without a tray icon a hidden window could not be reached by the user, so it is minimized
    // instead.
    if (trayAvailable_)
        SetHidden(true);
    else
        showMinimized();
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events come again each time the window returns from the tray; only the first starts a
    // poll. It is queued so that showing the window is finished before the poll starts, without
    // waiting for the timer's first interval.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    QMetaObject::invokeMethod(this, &TMainForm::Poll, Qt::QueuedConnection);
}

}  // namespace monitor
