// The monitor's icon in the notification area, over QSystemTrayIcon.
//
// Active shows the icon while true (hiding is QSystemTrayIcon::hide), Icon
// is the picture (no picture, no icon), Hint the tip: its short part, before
// a "|", cut to 63 characters. PopupMenu is the menu of the right button;
// it is cleared when that menu is destroyed. While Enabled, the tray's
// activations become events:
//   left click    Click(left): OnClick
//   right click   the popup menu when Active and a PopupMenu is set (the
//                 tray shows it; no OnClick), else OnClick(right)
//   double click  DblClick: the menu's default item when it is enabled,
//                 else OnDblClick
// The tray reports no raw button presses, releases or pointer moves, nor a
// middle click as a click, so there are no such events. When the tray's
// host comes back after a restart (a new StatusNotifierWatcher on the
// session bus; the XEmbed tray is followed by Qt itself), an active icon
// registers again.
#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>

class QDBusServiceWatcher;

namespace monitor {

class TTrayIconEx : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxHintLength = 63;

    explicit TTrayIconEx(QObject *parent = nullptr);
    ~TTrayIconEx() override;

    bool Active() const { return active_; }
    void SetActive(bool active);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const QString &Hint() const { return hint_; }
    void SetHint(const QString &hint);
    const QIcon &Icon() const { return icon_; }
    void SetIcon(const QIcon &icon);
    QMenu *PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu *menu);

    // The tip the tray shows.
    QString ShortHint() const;
    // The tray holds the icon now.
    bool Added() const { return added_; }

    std::function<void(Qt::MouseButton button)> OnClick;
    std::function<void()> OnDblClick;

    virtual void Click(Qt::MouseButton button);
    virtual void DblClick();
    // One activation of the tray icon, as the tray reports it.
    void HandleActivation(QSystemTrayIcon::ActivationReason reason);

private:
    void AddIcon();
    void RemoveIcon();
    void UpdateIcon();
    void FillIconData();

    QSystemTrayIcon tray_;
    QDBusServiceWatcher *watcher_ = nullptr;
    bool active_ = false;
    bool enabled_ = true;
    bool added_ = false;
    QString hint_;
    QIcon icon_;
    QPointer<QMenu> popupMenu_;
};

}  // namespace monitor
