/*
 * Fetches the account's terminals from the web server, fills a check tree with them and reads the
 * ticks back for the host. The Refresh button, LoadTerminalList and an accepted Options dialog all
 * end in RequestTerminalList, which shows a failure in the panel or raises it, and passes a good
 * reply to ShowList. ShowList keeps each node's id and icon index in data roles, and the getters
 * read those roles from the nodes that CheckedTerminals finds. These paths share busy_, which
 * stops a second request from starting inside a running one.
 */
#include "publish/ui/terminals/terminal_select_frame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/config_manager.h"
#include "core/ui/dorun_application.h"
#include "core/ui/form_translator.h"
#include "core/web_server_settings.h"
#include "publish/ui/terminals/check_tree_view.h"
#include "publish/ui/terminals/device_icons.h"
#include "publish/ui/terminals/stored_web_server_account.h"
#include "publish/web/web_server_client.h"
#include "publish/web/web_server_error.h"
#include "publish/web/web_terminal_list.h"

namespace publish {

namespace {

// The hourglass and the disabled controls last as long as one request.
class TRequestScope {
public:
    TRequestScope(bool &busy, QList<QWidget *> controls) : busy_(busy), controls_(std::move(controls))
    {
        busy_ = true;
        for (QWidget *control : controls_)
            control->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Runs on every way out of the request, by return or by exception. The controls are enabled
    // without regard to their earlier state, so one that was disabled before the request comes out
    // enabled. Qt stacks override cursors, so the one set in the constructor needs exactly one
    // restore.
    ~TRequestScope()
    {
        QApplication::restoreOverrideCursor();
        for (QWidget *control : controls_)
            control->setEnabled(true);
        busy_ = false;
    }

private:
    // Refers to the frame's own flag, so the scope must end before the frame does.
    bool &busy_;
    QList<QWidget *> controls_;
};

}  // namespace

TTerminalSelectFrame::TTerminalSelectFrame(QWidget *owner) : QFrame(owner)
{
    setObjectName("TerminalSelectFrame");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    tree_ = new TCheckTreeView(this);
    tree_->setObjectName("tvTerminal");
    tree_->setIconSize(QSize(16, 16));
    layout->addWidget(tree_, 1);

    messagePanel_ = new QFrame(this);
    messagePanel_->setObjectName("pnlMessage");
    messagePanel_->setFixedHeight(35);
    messagePanel_->setStyleSheet(
        "#pnlMessage { background-color: rgb(255, 255, 153); border: 1px solid rgb(128, 128, 128); }");
    auto *message = new QHBoxLayout(messagePanel_);
    message->setContentsMargins(6, 2, 6, 2);
    auto *icon = new QLabel(messagePanel_);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    message->addWidget(icon);
    messageLabel_ = new QLabel(messagePanel_);
    messageLabel_->setWordWrap(true);
    message->addWidget(messageLabel_, 1);
    messagePanel_->hide();
    layout->addWidget(messagePanel_);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    refreshButton_ = new QPushButton("Refresh", this);
    refreshButton_->setObjectName("btnRefresh");
    configureButton_ = new QPushButton("Configure...", this);
    configureButton_->setObjectName("btnConfigure");
    buttons->addWidget(refreshButton_);
    buttons->addWidget(configureButton_);
    layout->addLayout(buttons);

    connect(refreshButton_, &QPushButton::clicked, this, [this] { RequestFromCommand(); });
    connect(configureButton_, &QPushButton::clicked, this, [this] { PostConfigure(); });

    translator_ = std::make_unique<core::TFormTranslator>(this, "TTerminalSelectFrame");
}

// Defined here because the header only declares TFormTranslator, and unique_ptr needs the complete
// type to delete it.
TTerminalSelectFrame::~TTerminalSelectFrame() = default;

// Needs translator_, which the constructor creates last, so nothing in the constructor before that
// may call this.
QString TTerminalSelectFrame::Text(const char *key, const char *english) const
{
    return translator_->Translator().Lookup(QString::fromLatin1(key), QString::fromUtf8(english));
}

void TTerminalSelectFrame::ShowMessage(const QString &text)
{
    messageLabel_->setText(text);
    messagePanel_->show();
}

void TTerminalSelectFrame::HideMessage() { messagePanel_->hide(); }

// Called while the request scope is still open, so a host handler that asks for the list again
// returns at the busy_ check.
void TTerminalSelectFrame::ListLoaded(bool loaded)
{
    // Calling an empty std::function would throw, so a host may leave the event unset.
    if (OnListLoaded)
        OnListLoaded(this, loaded);
}

void TTerminalSelectFrame::LoadTerminalList()
{
    HideMessage();
    RequestFromCommand();
}

void TTerminalSelectFrame::RequestFromCommand()
{
    // Button clicks arrive here from a Qt signal, and Qt does not support exceptions that leave a
    // slot, so they end here.
    try {
        RequestTerminalList();
    } catch (const std::exception &e) {
        core::TDorunApplication::HandleException(e);
    }
}

void TTerminalSelectFrame::PostConfigure()
{
    // The queued call runs from the event loop, after RequestTerminalList has returned and its
    // scope is closed. A direct call would open the dialog under the wait cursor, and the request
    // after its OK would stop at the busy_ check.
    QMetaObject::invokeMethod(this, [this] { Configure(); }, Qt::QueuedConnection);
}

void TTerminalSelectFrame::Configure()
{
    try {
        // An OK that still leaves the user name empty leads through RequestTerminalList to
        // PostConfigure again, so the dialog comes back until a name is stored or it is cancelled.
        if (core::ConfigManager->ShowOptionsDialog(window(), WebServerOptionsPage))
            RequestTerminalList();
    } catch (const std::exception &e) {
        core::TDorunApplication::HandleException(e);
    }
}

void TTerminalSelectFrame::RequestTerminalList()
{
    // A call that arrives during the transfer is dropped without a message or an OnListLoaded.
    if (busy_)
        return;
    TRequestScope scope(busy_, {tree_, refreshButton_, configureButton_});
    HideMessage();
    // Emptied before the request, so after any failure the getters return nothing instead of the
    // ticks of the previous list.
    tree_->Clear();
    if (core::ConfigManager->WebServerSettings().Username.isEmpty()) {
        ShowMessage(Text("noaccount", "Please input valid account for access the WEB Server."));
        PostConfigure();
        return;
    }
    QList<TWebCity> cities;
    // Handlers are tried from top to bottom, so the general EWebServerError stands last and gets
    // only what the two above it let pass.
    try {
        cities = TWebServerClient(StoredWebServerAccount()).GetTerminalList();
    } catch (const EWebServerCommunicationError &) {
        ShowMessage(Text("communicationerror", "Can not access the WEB Server. Please check if the network is "
                                               "available, and if the WEB Server URL setting is correct."));
        return;
    } catch (const EWebServerRefusal &e) {
        ListLoaded(false);
        const QString message = e.Message();
        // The comparison is exact, with letter case and full stop; any other wording is shown as
        // the server sent it.
        ShowMessage(message == QLatin1String("Username or password error.")
                        ? Text("loginfailed", "Failed to log into the WEB Server, User Name or Password not correct. "
                                              "Please contact your system provider for the available account.")
                        : message);
        return;
    } catch (const EWebServerError &) {
        // The host is told before the exception leaves; the scope's destructor then restores the
        // controls while the stack unwinds.
        ListLoaded(false);
        throw;
    }
    ListLoaded(false);
    ShowList(cities);
}

void TTerminalSelectFrame::ShowList(const QList<TWebCity> &cities)
{
    const QList<QIcon> &icons = DeviceIcons();
    bool anyTerminal = false;
    tree_->setUpdatesEnabled(false);
    tree_->Clear();
    const auto add = [&](TCheckTreeNode *parent, const QString &caption, int id, int icon) {
        TCheckTreeNode *node = tree_->CreateNode(parent, caption);
        node->setData(0, IdRole, id);
        node->setData(0, IconRole, icon);
        // A negative index leaves the node without a picture but is still stored under IconRole,
        // where GetDeviceTypes ignores it. Any other index must lie within DeviceIcons().
        if (icon >= 0)
            node->setIcon(0, icons[icon]);
        tree_->InitCheckType(node, ctCheckBox);
        return node;
    };
    for (const TWebCity &city : cities) {
        TCheckTreeNode *cityNode = add(nullptr, city.Name, city.Id, CityIcon);
        for (const TWebRegion &region : city.Regions) {
            TCheckTreeNode *regionNode = add(cityNode, region.Name, region.Id, RegionIcon);
            for (const TWebTerminal &terminal : region.Terminals) {
                anyTerminal = true;
                // A terminal "Lobby" with Mac "A1B2" reads "Lobby (A1B2)"; without a name it reads
                // "(A1B2)", with no leading blank.
                const QString caption = terminal.TerminalName + (terminal.TerminalName.isEmpty() ? "" : " ") + "("
                                        + terminal.Mac + ")";
                TCheckTreeNode *node = add(regionNode, caption, terminal.TerminalId,
                                           TerminalIcon(terminal.DeviceType, terminal.PlatformType));
                if (!terminal.Valid)
                    tree_->SetEnabled(node, false);
            }
        }
    }
    tree_->expandAll();
    tree_->setUpdatesEnabled(true);
    // An empty reply gives no top-level item, and topLevelItem then returns null.
    if (QTreeWidgetItem *first = tree_->topLevelItem(0)) {
        tree_->scrollToItem(first, QAbstractItemView::PositionAtTop);
        tree_->setCurrentItem(first);
    }
    // Terminals that are not Valid count too, so a list holding only disabled ones brings no
    // message.
    if (!anyTerminal)
        ShowMessage(Text("nosign", "There is no available sign. Please log into the WEB Server, and assign the sign "
                                   "into your own city and region."));
    ListLoaded(true);
}

// Relies on the three fixed levels that ShowList builds, and looks at the ticks of the third level
// only. The cast holds because ShowList makes its nodes through CreateNode.
QList<const TCheckTreeNode *> TTerminalSelectFrame::CheckedTerminals() const
{
    QList<const TCheckTreeNode *> terminals;
    for (int c = 0; c < tree_->topLevelItemCount(); ++c) {
        const QTreeWidgetItem *city = tree_->topLevelItem(c);
        for (int r = 0; r < city->childCount(); ++r) {
            const QTreeWidgetItem *region = city->child(r);
            for (int t = 0; t < region->childCount(); ++t) {
                const auto *terminal = static_cast<const TCheckTreeNode *>(region->child(t));
                if (terminal->StateIndex() == 2)
                    terminals << terminal;
            }
        }
    }
    return terminals;
}

// Ticked terminals 7 and 12 give "7,12"; no ticked terminal gives an empty string.
QString TTerminalSelectFrame::GetTerminalIdList() const
{
    QStringList ids;
    for (const TCheckTreeNode *terminal : CheckedTerminals())
        ids << QString::number(terminal->data(0, IdRole).toInt());
    return ids.join(',');
}

TDeviceTypeFlags TTerminalSelectFrame::GetDeviceTypes() const
{
    TDeviceTypeFlags types = 0;
    for (const TCheckTreeNode *terminal : CheckedTerminals()) {
        const int icon = terminal->data(0, IconRole).toInt();
        // These numbers are the values that TerminalIcon returned in ShowList, so the two must
        // change together. Ticked terminals with icons 5 and 9 give both flags; other icons add
        // none, and without a ticked terminal the result is 0.
        if (icon >= 4 && icon <= 8)
            types |= dtPlayer;
        else if (icon == 9)
            types |= dtXiXun;
    }
    return types;
}

}  // namespace publish
