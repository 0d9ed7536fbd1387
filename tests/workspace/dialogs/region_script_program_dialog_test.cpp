// The region, schedule and program dialogs, opened through the items' Edit
// operations and driven as a user would.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "core/ui/time_edit.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "workspace/dialog_driver.h"
#include "workspace/dialogs/program_edit_form.h"
#include "workspace/dialogs/region_edit_form.h"
#include "workspace/dialogs/script_edit_form.h"
#include "workspace/dialogs/workspace_dialogs.h"

namespace {

using namespace workspace;
using workspacetest::Child;
using workspacetest::CloseMessageBox;
using workspacetest::WhenShown;

// Opens the edit dialogs from model items and checks both what the controls show and what the
// items hold afterwards. A test queues an action for the expected form and then calls Edit or
// AddChildWithDialog, which runs the action while the dialog is up and returns after it closes. A
// true result, or a child pointer, means OK was accepted; after a cancel the item must be as it
// was. Schedules and programs hang below the fixture's root region, which gtest builds anew for
// each test.
class ItemDialogTest : public testing::Test {
protected:
    void SetUp() override { RegisterWorkspaceDialogs(); }

    // The null parent is what makes this a root region, and the first test depends on that.
    model::TRegionItem root{nullptr};
};

TEST_F(ItemDialogTest, TheRootRegionKeepsItsOwnSettingsAndNoCode)
{
    root.SetRegionName("Screen");
    WhenShown<TRegionEditForm>([](TRegionEditForm *form) {
        EXPECT_EQ(form->windowTitle(), "Edit Region...");
        EXPECT_EQ(Child<QLineEdit>(form, "edt1")->text(), "Screen");
        // This box stands for own settings, the reverse of UseParentScreenSettings. A root has no
        // parent to take them from, so the box is ticked and locked.
        auto *own = Child<QCheckBox>(form, "chk1");
        EXPECT_TRUE(own->isChecked());
        EXPECT_FALSE(own->isEnabled());
        EXPECT_TRUE(Child<QLineEdit>(form, "edt3")->isEnabled());
        Child<QLineEdit>(form, "edt1")->setText("Hall");
        // The code can be typed, but a root region drops it: RegionCode is still empty after OK.
        Child<QLineEdit>(form, "edt2")->setText("H1");
        Child<QLineEdit>(form, "edt3")->setText("800");
        Child<QLineEdit>(form, "edt4")->setText("600");
        Child<QComboBox>(form, "cbo1")->setCurrentIndex(2);
        Child<QCheckBox>(form, "chk2")->setChecked(false);
        form->OkButton()->click();
    });
    ASSERT_TRUE(root.Edit(nullptr));
    EXPECT_EQ(root.RegionName(), "Hall");
    EXPECT_EQ(root.RegionCode(), "");
    EXPECT_FALSE(root.UseParentScreenSettings());
    EXPECT_EQ(root.ScreenWidth(), 800);
    EXPECT_EQ(root.ScreenHeight(), 600);
    EXPECT_EQ(root.ScreenOrientation(), 2);
    EXPECT_FALSE(root.TextAntialiasing());
}

TEST_F(ItemDialogTest, AChildTakingItsParentsSettingsShowsItsOwnDisabled)
{
    WhenShown<TRegionEditForm>([](TRegionEditForm *form) {
        auto *own = Child<QCheckBox>(form, "chk1");
        auto *width = Child<QLineEdit>(form, "edt3");
        // A new child starts out with its parent's settings, so its own width shows as 0 and can't
        // be edited until the box is ticked.
        EXPECT_FALSE(own->isChecked());
        EXPECT_TRUE(own->isEnabled());
        EXPECT_EQ(width->text(), "0");
        EXPECT_FALSE(width->isEnabled());
        EXPECT_FALSE(Child<QComboBox>(form, "cbo1")->isEnabled());
        // Text antialiasing stays editable, so it isn't tied to taking the parent's screen
        // settings.
        EXPECT_TRUE(Child<QCheckBox>(form, "chk2")->isEnabled());
        // Unlike setChecked(), click() also emits clicked(), just as a user's click would.
        own->click();
        EXPECT_TRUE(width->isEnabled());
        width->setText("640");
        Child<QLineEdit>(form, "edt4")->setText("480");
        form->OkButton()->click();
    });
    // The name and code are handed in here and left untouched in the dialog, so they come back as
    // given.
    model::TRegionItem *child = root.AddChildWithDialog(nullptr, "Left", "L");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->RegionName(), "Left");
    EXPECT_EQ(child->RegionCode(), "L");
    EXPECT_FALSE(child->UseParentScreenSettings());
    EXPECT_EQ(child->ScreenWidth(), 640);
    EXPECT_EQ(child->ScreenHeight(), 480);
}

TEST_F(ItemDialogTest, ABadWidthKeepsTheRegionDialogOpenWithNothingWritten)
{
    root.SetRegionName("Screen");
    QString message;
    bool stayedOpen = false;
    WhenShown<TRegionEditForm>([&](TRegionEditForm *form) {
        // A valid new name is paired with a bad width to show that fields are checked before any
        // of them is written: the name must still be "Screen" at the end.
        Child<QLineEdit>(form, "edt1")->setText("Renamed");
        Child<QLineEdit>(form, "edt3")->setText("abc");
        // Queued ahead of the click, which blocks until the message box is closed.
        CloseMessageBox(&message);
        form->OkButton()->click();
        // Noted before the cancel, since afterwards the form would be hidden in either case. The
        // cancel itself is needed to let Edit return.
        stayedOpen = form->isVisible();
        form->CancelButton()->click();
    });
    EXPECT_FALSE(root.Edit(nullptr));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(message, "'abc' is not a valid integer value");
    EXPECT_EQ(root.RegionName(), "Screen");
}

TEST_F(ItemDialogTest, CancelLeavesTheRegionAlone)
{
    WhenShown<TRegionEditForm>([](TRegionEditForm *form) {
        Child<QLineEdit>(form, "edt1")->setText("Changed");
        form->CancelButton()->click();
    });
    EXPECT_FALSE(root.Edit(nullptr));
    EXPECT_EQ(root.RegionName(), "");
}

TEST_F(ItemDialogTest, AScheduleWithoutPeriodsGetsOneAndKeepsAtLeastOne)
{
    model::TScriptItem *script = root.Content()->AddNewScript();
    WhenShown<TScriptEditForm>([](TScriptEditForm *form) {
        EXPECT_EQ(form->windowTitle(), "Edit Schedule...");
        auto *tabs = Child<QTabWidget>(form, "pgc1");
        auto *remove = Child<QPushButton>(form, "Btn2");
        // The schedule has no periods of its own, so the one tab comes from the dialog. As the
        // only one it can't be deleted.
        EXPECT_EQ(tabs->count(), 1);
        EXPECT_EQ(tabs->tabText(0), "Period");
        EXPECT_FALSE(remove->isEnabled());
        Child<QPushButton>(form, "Btn1")->click();
        EXPECT_EQ(tabs->count(), 2);
        // Adding a period also makes its tab current.
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_TRUE(remove->isEnabled());
        // The new second period is a week filter on Tuesday.
        Child<QRadioButton>(tabs->widget(1), "rdo2_2")->click();
        Child<QCheckBox>(tabs->widget(1), "chk2_2")->click();
        EXPECT_EQ(Child<QComboBox>(form, "cbo1")->currentIndex(), 2);
        // The list index is one below the stored priority: index 0 is saved as 1.
        Child<QComboBox>(form, "cbo1")->setCurrentIndex(0);
        Child<QLineEdit>(form, "edt1")->setText("lobby");
        form->OkButton()->click();
    });
    ASSERT_TRUE(script->Edit(nullptr));
    // OK stores the period the dialog supplied as well as the added one, which makes two.
    ASSERT_EQ(script->GetPeriodCount(), 2);
    EXPECT_EQ(script->GetPeriod(0)->DateFilterType(), 0);
    EXPECT_EQ(script->GetPeriod(1)->DateFilterType(), 1);
    EXPECT_EQ(script->GetPeriod(1)->DateFilterWeek(), "2");
    EXPECT_EQ(script->Priority(), 1);
    EXPECT_EQ(script->FilterText(), "lobby");
}

TEST_F(ItemDialogTest, DeletingATabMakesThePreviousCurrentAndSavesTheRestInOrder)
{
    model::TScriptItem *script = root.Content()->AddNewScript();
    // The types 0, 1 and 2 serve as marks, so the checks at the end can tell which period was
    // deleted.
    for (int type : {0, 1, 2})
        script->AddNewPeriod()->SetDateFilterType(type);
    WhenShown<TScriptEditForm>([](TScriptEditForm *form) {
        auto *tabs = Child<QTabWidget>(form, "pgc1");
        EXPECT_EQ(tabs->count(), 3);
        EXPECT_EQ(tabs->currentIndex(), 0);
        // Deleting the middle tab could leave either neighbour current; index 0 shows that the
        // previous one is chosen.
        tabs->setCurrentIndex(1);
        Child<QPushButton>(form, "Btn2")->click();
        EXPECT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->currentIndex(), 0);
        form->OkButton()->click();
    });
    ASSERT_TRUE(script->Edit(nullptr));
    ASSERT_EQ(script->GetPeriodCount(), 2);
    EXPECT_EQ(script->GetPeriod(0)->DateFilterType(), 0);
    // Type 2 has moved up into the place of the deleted type 1.
    EXPECT_EQ(script->GetPeriod(1)->DateFilterType(), 2);
}

TEST_F(ItemDialogTest, CancellingTheScheduleDialogKeepsItsPeriods)
{
    model::TScriptItem *script = root.Content()->AddNewScript();
    model::TPeriodItem *period = script->AddNewPeriod();
    period->SetDateFilterWeek("7");
    WhenShown<TScriptEditForm>([](TScriptEditForm *form) {
        // Two added and one deleted leave 1 + 2 - 1 = 2 tabs, none of which may reach the schedule
        // after the cancel.
        Child<QPushButton>(form, "Btn1")->click();
        Child<QPushButton>(form, "Btn1")->click();
        Child<QPushButton>(form, "Btn2")->click();
        form->CancelButton()->click();
    });
    EXPECT_FALSE(script->Edit(nullptr));
    ASSERT_EQ(script->GetPeriodCount(), 1);
    // Comparing pointers shows that the period is the same object and not an equal copy.
    EXPECT_EQ(script->GetPeriod(0), period);
    EXPECT_EQ(period->DateFilterWeek(), "7");
}

TEST_F(ItemDialogTest, TheProgramDialogShowsAndStoresPlayTimes)
{
    model::TScriptItem *script = root.Content()->AddNewScript();
    model::TProgramItem *program = script->AddNewProgram("Morning");
    WhenShown<TProgramEditForm>([](TProgramEditForm *form) {
        EXPECT_EQ(form->windowTitle(), "Edit Program...");
        EXPECT_EQ(Child<QLineEdit>(form, "edt1")->text(), "Morning");
        // These are the values of a newly added program: the first play time type, one repeat and
        // half an hour.
        EXPECT_TRUE(Child<QRadioButton>(form, "rdo1")->isChecked());
        EXPECT_EQ(Child<QSpinBox>(form, "edt2")->value(), 1);
        EXPECT_EQ(Child<core::TTimeEdit>(form, "edt3")->text(), "00:30:00");
        Child<QLineEdit>(form, "edt1")->setText("Noon");
        Child<QRadioButton>(form, "rdo2")->click();
        Child<QSpinBox>(form, "edt2")->setValue(7);
        Child<core::TTimeEdit>(form, "edt3")->setText("01:00:00");
        form->OkButton()->click();
    });
    ASSERT_TRUE(program->Edit(nullptr));
    EXPECT_EQ(program->Caption(), "Noon");
    EXPECT_EQ(program->PlayTimeType(), 1);
    EXPECT_EQ(program->RepeatTimes(), 7);
    // Play time is kept in seconds, so 01:00:00 becomes 3600.
    EXPECT_EQ(program->PlayTime(), 3600);
}

TEST_F(ItemDialogTest, LargeCountsAndHundredsOfHoursSurviveTheProgramDialog)
{
    model::TScriptItem *script = root.Content()->AddNewScript();
    model::TProgramItem *program = script->AddNewProgram("Long");
    // A QSpinBox stops at 99 unless its range is widened, so 5000 would be cut on opening if the
    // form kept that default.
    program->SetRepeatTimes(5000);
    program->SetPlayTime(100 * 3600 + 61);
    WhenShown<TProgramEditForm>([](TProgramEditForm *form) {
        // 100 * 3600 + 61 seconds is 100 hours, 1 minute and 1 second; the hours must not be
        // limited to two digits or wrap at 24.
        EXPECT_EQ(Child<core::TTimeEdit>(form, "edt3")->text(), "100:01:01");
        // OK with nothing edited must write back exactly what was loaded.
        form->OkButton()->click();
    });
    ASSERT_TRUE(program->Edit(nullptr));
    EXPECT_EQ(program->RepeatTimes(), 5000);
    EXPECT_EQ(program->PlayTime(), 100 * 3600 + 61);
}

TEST_F(ItemDialogTest, ABadPlayTimeKeepsTheProgramDialogOpen)
{
    model::TScriptItem *script = root.Content()->AddNewScript();
    model::TProgramItem *program = script->AddNewProgram("Morning");
    QString message;
    bool stayedOpen = false;
    WhenShown<TProgramEditForm>([&](TProgramEditForm *form) {
        Child<QLineEdit>(form, "edt1")->setText("Changed");
        // Clearing the field leaves the blanks and colons of its mask, which is why the message
        // quotes "  :  :  " and not an empty text.
        Child<core::TTimeEdit>(form, "edt3")->clear();
        CloseMessageBox(&message);
        form->OkButton()->click();
        stayedOpen = form->isVisible();
        form->CancelButton()->click();
    });
    EXPECT_FALSE(program->Edit(nullptr));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(message, "\"  :  :  \" is not a valid time!");
    EXPECT_EQ(program->Caption(), "Morning");
}

}  // namespace
