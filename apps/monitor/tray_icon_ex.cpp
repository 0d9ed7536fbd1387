/*
 * Keeps a system tray icon in step with what is wanted: active_ says that the icon should be
 * there, added_ that it was shown. A new icon or hint goes through UpdateIcon, which adds,
 * refreshes or removes the tray icon as those two and the picture require. User activations pass
 * through HandleActivation, which drops them while disabled and otherwise turns them into Click or
 * DblClick.
 */
#include "tray_icon_ex.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QMenu>

namespace monitor {

TTrayIconEx::TTrayIconEx(QObject *parent) : QObject(parent)
{
    connect(&tray_, &QSystemTrayIcon::activated, this, &TTrayIconEx::HandleActivation);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        watcher_ = new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"), bus,
                                           QDBusServiceWatcher::WatchForRegistration, this);
        // A tray host has just appeared, late or after a restart, so an icon that is wanted is
        // shown to it anew.
        connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this] {
            if (active_)
                AddIcon();
        });
    }
}

TTrayIconEx::~TTrayIconEx()
{
    // Cleared first, so that HandleActivation ignores whatever still arrives while the icon is
    // removed.
    enabled_ = false;
    RemoveIcon();
}

void TTrayIconEx::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    if (active_)
        AddIcon();
    else
        RemoveIcon();
}

void TTrayIconEx::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    tray_.setContextMenu(enabled_ ? popupMenu_.data() : nullptr);
}

void TTrayIconEx::SetHint(const QString &hint)
{
    if (hint == hint_)
        return;
    hint_ = hint;
    UpdateIcon();
}

void TTrayIconEx::SetIcon(const QIcon &icon)
{
    icon_ = icon;
    UpdateIcon();
}

void TTrayIconEx::SetPopupMenu(QMenu *menu)
{
    // Without this, the old menu's later destruction would clear the menu set after it.
    if (popupMenu_)
        disconnect(popupMenu_, nullptr, this, nullptr);
    popupMenu_ = menu;
    tray_.setContextMenu(enabled_ ? menu : nullptr);
    if (menu)
        connect(menu, &QObject::destroyed, this, [this] {
            popupMenu_ = nullptr;
            tray_.setContextMenu(nullptr);
        });
}

// The part before the first '|', cut to MaxHintLength: "Open|Details" gives "Open".
QString TTrayIconEx::ShortHint() const { return hint_.section(QLatin1Char('|'), 0, 0).left(MaxHintLength); }

void TTrayIconEx::FillIconData()
{
    tray_.setIcon(icon_);
    tray_.setToolTip(ShortHint());
}

void TTrayIconEx::AddIcon()
{
    RemoveIcon();
    if (icon_.isNull())
        return;
    FillIconData();
    tray_.show();
    added_ = tray_.isVisible();
}

void TTrayIconEx::RemoveIcon()
{
    tray_.hide();
    added_ = false;
}

void TTrayIconEx::UpdateIcon()
{
    // Wanted but not shown means there was no picture yet or showing it failed, so each update
    // tries again.
    if (!added_) {
        if (active_)
            AddIcon();
    } else if (!icon_.isNull()) {
        FillIconData();
    } else {
        RemoveIcon();
    }
}

void TTrayIconEx::Click(Qt::MouseButton button)
{
    // The tray pops the context menu up itself.
    if (button == Qt::RightButton && active_ && popupMenu_)
        return;
    if (OnClick)
        OnClick(button);
}

void TTrayIconEx::DblClick()
{
    if (active_ && popupMenu_ && !popupMenu_->actions().isEmpty()) {
        QAction *item = popupMenu_->defaultAction();
        // A missing or disabled default action leaves the double click to OnDblClick.
        if (item && item->isEnabled()) {
            item->trigger();
            return;
        }
    }
    if (OnDblClick)
        OnDblClick();
}

void TTrayIconEx::HandleActivation(QSystemTrayIcon::ActivationReason reason)
{
    if (!enabled_)
        return;
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        Click(Qt::LeftButton);
        break;
    case QSystemTrayIcon::Context:
        Click(Qt::RightButton);
        break;
    case QSystemTrayIcon::DoubleClick:
        DblClick();
        break;
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
        break;
    }
}

}  // namespace monitor
