// The terminal selection embedded in the web dialogs: it asks the management
// web server for the account's tree of cities, regions and terminals
// ("GET_TERMINAL_LIST"), shows it with check boxes and device icons, and
// gives its host the ids and device kinds of the ticked terminals.
//
// Outcomes of a request, told apart:
//  - no stored user name: the panel says "noaccount" and the web-server page
//    of the Options dialog opens through a queued call (message 1124), after
//    whose OK the list is requested again; no event;
//  - the post failed: the panel says "communicationerror"; no event;
//  - the reply refused: OnListLoaded(false), the panel shows the server's
//    message ("Username or password error." becomes "loginfailed");
//  - a reply that is not XML or has a non-numeric id: OnListLoaded(false),
//    then RequestTerminalList raises (the frame's own commands hand it to the
//    application's exception handler);
//  - a list: OnListLoaded(false), the tree, "nosign" when no region has a
//    terminal, OnListLoaded(true).
// Only a checked, enabled terminal (level 2, state image 2) counts. The tree
// is rebuilt on every request; ticks are not kept. Its controls are disabled
// while a request runs (the transfer pumps events). Needs ConfigManager.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "publish/package/device_type_flags.h"

class QLabel;
class QPushButton;

namespace core {
class TFormTranslator;
}

namespace publish {

class TCheckTreeNode;
class TCheckTreeView;
struct TWebCity;

class TTerminalSelectFrame : public QFrame {
    Q_OBJECT
public:
    // The Options dialog's page of the web-server settings.
    static constexpr int WebServerOptionsPage = 3;

    explicit TTerminalSelectFrame(QWidget *owner = nullptr);
    ~TTerminalSelectFrame() override;

    std::function<void(TTerminalSelectFrame *sender, bool loaded)> OnListLoaded;

    // Hides the panel and requests the list; a failure the panel does not
    // show goes to the application's exception handler. The host calls it
    // when it is shown.
    void LoadTerminalList();
    // Requests and shows the list; raises what the panel does not show.
    void RequestTerminalList();
    // The checked terminals' ids in tree order, joined by ",".
    QString GetTerminalIdList() const;
    // dtPlayer when a checked terminal is a player edition (icons 4 to 8),
    // dtXiXun when one is the XiXun controller (icon 9).
    TDeviceTypeFlags GetDeviceTypes() const;

    TCheckTreeView *Tree() const { return tree_; }
    QFrame *MessagePanel() const { return messagePanel_; }
    QLabel *MessageLabel() const { return messageLabel_; }
    QPushButton *RefreshButton() const { return refreshButton_; }
    QPushButton *ConfigureButton() const { return configureButton_; }
    bool Busy() const { return busy_; }

    // The data roles of a node: its id and its icon index.
    static constexpr int IdRole = Qt::UserRole;
    static constexpr int IconRole = Qt::UserRole + 1;

private:
    void ShowList(const QList<TWebCity> &cities);
    void ShowMessage(const QString &text);
    void HideMessage();
    // Posts the request for the Options dialog (message 1124).
    void PostConfigure();
    void Configure();
    // Runs a request from one of the frame's own commands.
    void RequestFromCommand();
    void ListLoaded(bool loaded);
    QString Text(const char *key, const char *english) const;
    // The terminals that count as ticked, in tree order.
    QList<const TCheckTreeNode *> CheckedTerminals() const;

    TCheckTreeView *tree_ = nullptr;
    QFrame *messagePanel_ = nullptr;
    QLabel *messageLabel_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    QPushButton *configureButton_ = nullptr;
    std::unique_ptr<core::TFormTranslator> translator_;
    bool busy_ = false;
};

}  // namespace publish
