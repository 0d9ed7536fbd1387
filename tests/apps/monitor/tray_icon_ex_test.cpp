/*
 * Checks the tray icon's hint, its active state and how activations turn into events.
 * HandleActivation is called directly with the reasons Qt would report, so no real clicks are
 * needed. Whether a menu is set, and whether it has an enabled default item, decides where a click
 * goes.
 */
#include "tray_icon_ex.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "model/qt_print.h"
#include "monitor_pictures.h"

using monitor::TTrayIconEx;

namespace {

TEST(TrayIconExTest, ShortHintIsThePartBeforeTheBarCutToSixtyThreeCharacters)
{
    TTrayIconEx icon;
    icon.SetHint("Monitor|long help");
    EXPECT_EQ(icon.ShortHint(), "Monitor");
    // 70 characters without a bar: the length limit alone cuts the hint to 63.
    icon.SetHint(QString(70, 'x'));
    EXPECT_EQ(icon.ShortHint(), QString(63, 'x'));
}

// Active is what was asked for, Added is whether the icon is in the tray; without a picture the
// two differ.
TEST(TrayIconExTest, IconWithoutPictureIsNotAdded)
{
    TTrayIconEx icon;
    icon.SetActive(true);
    EXPECT_TRUE(icon.Active());
    EXPECT_FALSE(icon.Added());
}

TEST(TrayIconExTest, ClicksBecomeEventsOnlyWhileEnabled)
{
    TTrayIconEx icon;
    icon.SetIcon(monitor::ApplicationIcon());
    icon.SetActive(true);
    std::vector<Qt::MouseButton> clicks;
    int doubleClicks = 0;
    icon.OnClick = [&](Qt::MouseButton button) { clicks.push_back(button); };
    icon.OnDblClick = [&] { ++doubleClicks; };

    icon.HandleActivation(QSystemTrayIcon::Trigger);
    icon.HandleActivation(QSystemTrayIcon::Context);
    icon.HandleActivation(QSystemTrayIcon::DoubleClick);
    // A middle click gives no event, so two clicks are expected from the four activations.
    icon.HandleActivation(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(clicks, (std::vector<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton}));
    EXPECT_EQ(doubleClicks, 1);

    icon.SetEnabled(false);
    icon.HandleActivation(QSystemTrayIcon::Trigger);
    icon.HandleActivation(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(doubleClicks, 1);
}

TEST(TrayIconExTest, RightClickWithAMenuFiresNoClickAndDoubleClickTakesTheDefaultItem)
{
    TTrayIconEx icon;
    icon.SetIcon(monitor::ApplicationIcon());
    icon.SetActive(true);
    int clicks = 0;
    int doubleClicks = 0;
    icon.OnClick = [&](Qt::MouseButton) { ++clicks; };
    icon.OnDblClick = [&] { ++doubleClicks; };
    // Held by pointer so that the menu can be destroyed while the icon still lives.
    auto menu = std::make_unique<QMenu>();
    QAction *first = menu->addAction("Notify...");
    int defaults = 0;
    QObject::connect(first, &QAction::triggered, [&] { ++defaults; });
    icon.SetPopupMenu(menu.get());

    icon.HandleActivation(QSystemTrayIcon::Context);
    EXPECT_EQ(clicks, 0);
    // No default item: the double click is the icon's own.
    icon.HandleActivation(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(doubleClicks, 1);
    menu->setDefaultAction(first);
    icon.HandleActivation(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(doubleClicks, 1);
    // A disabled default item can't be triggered, so the double click goes to the icon's own
    // handler again.
    first->setEnabled(false);
    icon.HandleActivation(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(doubleClicks, 2);

    // The icon does not own the menu and has to notice its end: PopupMenu() turns null, and a
    // right click counts as a click again.
    menu.reset();
    EXPECT_EQ(icon.PopupMenu(), nullptr);
    icon.HandleActivation(QSystemTrayIcon::Context);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
