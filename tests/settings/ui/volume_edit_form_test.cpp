// The volume window: the list pattern with a track bar, the "Time" and
// "Level" columns, what a change stores and what the package holds.
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "setting_window_fixture.h"
#include "settings/ui/volume_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TVolumeManager;
using settings::ui::TVolumeEditForm;
using workspacetest::Child;

// Opens the volume window and keeps pointers to the list, the two time boxes and the track bar,
// which belong to the form. The tests drive these and compare the document with the list rows.
class VolumeEditFormTest : public KindWindowFixture<TVolumeManager, TVolumeEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(false);
        list = Child<QTreeWidget>(form.get(), "lsv1");
        start = Child<QTimeEdit>(form.get(), "dtp1");
        stop = Child<QTimeEdit>(form.get(), "dtp2");
        volume = Child<QSlider>(form.get(), "trb1");
    }
    // Looks the button up by name for each click and sends a real mouse press and release, which a
    // disabled button would ignore.
    void Click(const char *button) { QTest::mouseClick(Child<QPushButton>(form.get(), button), Qt::LeftButton); }

    QTreeWidget *list = nullptr;
    QTimeEdit *start = nullptr;
    QTimeEdit *stop = nullptr;
    QSlider *volume = nullptr;
};

TEST_F(VolumeEditFormTest, EmptyDocumentShowsDisabledControlsAtZero)
{
    EXPECT_EQ(form->windowTitle(), "Volume - " + manager->GetFileName());
    EXPECT_EQ(list->headerItem()->text(0), "Time");
    EXPECT_EQ(list->headerItem()->text(1), "Level");
    EXPECT_EQ(list->columnWidth(0), 220);
    // With no item selected there is nothing to store into, so the controls are disabled and the
    // bar rests at 0.
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(volume->isEnabled());
    EXPECT_EQ(volume->value(), 0);
    EXPECT_EQ(volume->minimum(), 0);
    EXPECT_EQ(volume->maximum(), 100);
    EXPECT_EQ(volume->pageStep(), 10);
    EXPECT_EQ(volume->singleStep(), 10);
}

TEST_F(VolumeEditFormTest, ControlsStoreIntoTheSelectedItemAndItsRow)
{
    // Adding also selects the new item: the bar becomes enabled, and the edits below land in this
    // row without a further selection.
    Click("btnAdd");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "00:00:00 - 00:00:00");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "0");
    EXPECT_TRUE(volume->isEnabled());

    start->setTime(QTime(22, 0, 15));
    stop->setTime(QTime(6, 30, 0));
    volume->setFocus();
    // The right arrow adds one single step and Page Up one page step. Both are 10, so the bar goes
    // from 0 to 20.
    QTest::keyClick(volume, Qt::Key_Right);
    QTest::keyClick(volume, Qt::Key_PageUp);
    const auto &item = manager->SettingsFile().GetItem(0);
    EXPECT_EQ(item.VolumeValue(), 20);
    // The stored time is converted to QTime for the comparison, which also checks that the 15
    // seconds are kept.
    EXPECT_EQ(core::DaysToTime(item.StartTime()), QTime(22, 0, 15));
    EXPECT_EQ(list->topLevelItem(0)->text(0), "22:00:15 - 06:30:00");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "20");
    EXPECT_EQ(form->windowTitle(), "Volume - " + manager->GetFileName() + " *");

    // A start after its stop and a second identical window are both kept.
    Click("btnAdd");
    start->setTime(QTime(22, 0, 15));
    stop->setTime(QTime(6, 30, 0));
    volume->setValue(20);
    // The summary puts a space before each window and drops the seconds, so 22:00:15 becomes
    // 22:00. The two equal entries are not merged.
    EXPECT_EQ(ExportedMember(*form, "configure.info"), " 22:00-06:30=20 22:00-06:30=20\r\n");

    list->setCurrentItem(list->topLevelItem(0));
    Click("btnDelete");
    EXPECT_EQ(manager->SettingsFile().GetItemCount(), 1);
    // Without a selection the bar goes back to 0. That reset must not be stored, so the remaining
    // item has to keep its 20.
    list->clearSelection();
    EXPECT_FALSE(volume->isEnabled());
    EXPECT_EQ(volume->value(), 0);
    EXPECT_EQ(manager->SettingsFile().GetItem(0).VolumeValue(), 20);
}

}  // namespace
}  // namespace settingsuitest
