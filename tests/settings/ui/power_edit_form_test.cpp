// The power window: filled when shown, the device rules for the pickers and
// weekday boxes, a row's box setting its weekdays first, and the package of
// what was edited.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "setting_window_fixture.h"
#include "settings/ui/power_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TPowerManager;
using settings::ui::TPowerEditForm;
using testsupport::ReadFile;
using workspacetest::Child;

// Checks the power window, which has a device list and numbered rows of on and off times with
// weekday boxes, against the manager's settings. The controls take their values when the window is
// shown, so tests show it before relying on them. Two conditions together enable a weekday box:
// the row's own box is ticked and the chosen device supports weekdays. Edits reach the settings at
// once, the package on export and the settings file on hiding.
class PowerEditFormTest : public KindWindowFixture<TPowerManager, TPowerEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(false);
        device = Child<QComboBox>(form.get(), "cbb1");
    }
    // Builds the object name from the row number, so Box(1) finds "chk1"; the temporary text lives
    // until the look-up has returned.
    QCheckBox *Box(int window) const { return Child<QCheckBox>(form.get(), QByteArray("chk" + QByteArray::number(window)).constData()); }
    QCheckBox *Day(int window, int day) const
    {
        // Row comes before day: Day(2, 6) finds "chkDay2_6".
        return Child<QCheckBox>(form.get(), ("chkDay" + QByteArray::number(window) + "_" + QByteArray::number(day)).constData());
    }
    QTimeEdit *OnTime(int window) const { return Child<QTimeEdit>(form.get(), ("dtpOn" + QByteArray::number(window)).constData()); }
    QString Title(bool modified) const { return "Power - " + manager->GetFileName() + (modified ? " *" : ""); }

    QComboBox *device = nullptr;
};

TEST_F(PowerEditFormTest, TheControlsAreFilledWhenShownNotAtCreation)
{
    manager->SettingsFile().SetDeviceType(4);
    manager->SettingsFile().SetDateWeek(2, "2,6");
    // The settings already hold 4, but the list still shows its first entry because the window has
    // not been shown.
    EXPECT_EQ(device->currentIndex(), 0);
    form->show();
    EXPECT_EQ(device->currentIndex(), 4);
    // A child counts as visible only while its window is, so the pictures can be checked only
    // after show.
    EXPECT_TRUE(Child<QLabel>(form.get(), "img1")->isVisible());
    EXPECT_FALSE(Child<QLabel>(form.get(), "img2")->isVisible());
    EXPECT_TRUE(Day(2, 2)->isChecked());
    EXPECT_TRUE(Day(2, 6)->isChecked());
    EXPECT_FALSE(Day(2, 1)->isChecked());
    // Ticking the boxes during filling must not write back half-filled lists, such as "2" before
    // day 6 is ticked.
    EXPECT_EQ(manager->SettingsFile().DateWeek(2), "2,6");

    // A code outside the list: no selection, no picture.
    manager->SettingsFile().SetDeviceType(9);
    // Hidden and shown again because the changed code is read only on showing.
    form->hide();
    form->show();
    EXPECT_EQ(device->currentIndex(), -1);
    EXPECT_FALSE(Child<QLabel>(form.get(), "img1")->isVisible());
}

TEST_F(PowerEditFormTest, WeekdayBoxesAreEnabledOnlyForTheVqS15AndVqS16)
{
    form->show();
    // Row 1 is ticked and row 2 is not, so that the loop can tell the device's influence from the
    // row's.
    Box(1)->click();
    EXPECT_TRUE(OnTime(1)->isEnabled());
    EXPECT_FALSE(OnTime(2)->isEnabled());
    struct Case {
        int code;
        bool weekdays;
    };
    for (const Case &c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}, Case{4, false}, Case{5, false}}) {
        device->setCurrentIndex(c.code);
        EXPECT_EQ(manager->SettingsFile().DeviceType(), c.code);
        EXPECT_EQ(Day(1, 7)->isEnabled(), c.weekdays) << c.code;
        // Row 2 stays disabled even for codes 2 and 3, as its own box is not ticked.
        EXPECT_FALSE(Day(2, 7)->isEnabled()) << c.code;
        EXPECT_EQ(Child<QLabel>(form.get(), "img2")->isVisible(), c.code == 5);
    }
}

TEST_F(PowerEditFormTest, ARowsBoxSetsItsWeekdaysFirstAndEditsReachThePackage)
{
    form->show();
    // Code 2 is one of the two with weekday boxes; with another device the day clicks below would
    // do nothing.
    device->setCurrentIndex(2);
    Box(1)->click();
    EXPECT_TRUE(manager->SettingsFile().PowerOnOffTimeCheck(1));
    EXPECT_EQ(manager->SettingsFile().DateWeek(1), "1,2,3,4,5,6,7");
    EXPECT_EQ(form->windowTitle(), Title(true));
    // All seven days were set by the row's box, so these clicks take days 6 and 7 away.
    Day(1, 6)->click();
    Day(1, 7)->click();
    EXPECT_EQ(manager->SettingsFile().DateWeek(1), "1,2,3,4,5");
    // The 40 seconds stay in the settings and in the saved file, while the package has only 08:15.
    OnTime(1)->setTime(QTime(8, 15, 40));
    EXPECT_EQ(manager->SettingsFile().PowerOnTime(1), core::TimeToDays(QTime(8, 15, 40)));

    Box(3)->click();
    // The second click unticks the row and empties its weekdays, which the first click had filled.
    Box(3)->click();
    EXPECT_FALSE(manager->SettingsFile().PowerOnOffTimeCheck(3));
    EXPECT_EQ(manager->SettingsFile().DateWeek(3), "");

    // Only the ticked row becomes an item; rows 2 and 3 are left out.
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"power\" version=\"151102\">\r\n"
              "  <device type=\"VQ-S15\">\r\n    <poweronofftime>\r\n"
              "     <item powerontime=\"08:15\" powerofftime=\"00:00\" week=\"1,2,3,4,5\"/>\r\n"
              "    </poweronofftime>\r\n  </device>\r\n</configure>\r\n");
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "VQ-S15 08:15-00:00-1,2,3,4,5\r\n");
    // Window 2 was never edited: the default document lacks its weekday
    // key, which reads as every day.
    form->hide();
    // The file, unlike the package, keeps all three rows, and row 3 shows the empty list left by
    // its two clicks.
    EXPECT_EQ(ReadFile(manager->GetFileName()).toStdString(),
              "[General]\r\nItemCount=0\r\nDeviceType=2\r\nPowerOnOffTimeCheck1=1\r\nPowerOnTime1=08:15:40\r\n"
              "PowerOffTime1=00:00:00\r\nDateWeek1=1,2,3,4,5\r\nPowerOnOffTimeCheck2=0\r\nPowerOnTime2=00:00:00\r\n"
              "PowerOffTime2=00:00:00\r\nDateWeek2=1,2,3,4,5,6,7\r\nPowerOnOffTimeCheck3=0\r\nPowerOnTime3=00:00:00\r\n"
              "PowerOffTime3=00:00:00\r\nDateWeek3=\r\n");
}

}  // namespace
}  // namespace settingsuitest
