// The reboot window: the type list and the picker follow the selection while
// the date filter stays enabled, a change stores the whole item in order,
// and the list names the translated type.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "platform/language_filter.h"
#include "setting_window_fixture.h"
#include "settings/ui/reboot_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TRebootManager;
using settings::ui::TRebootEditForm;
using testsupport::WriteFile;
using workspacetest::Child;

// Tests the reboot window, where the type list, the time picker and the date filter boxes edit the
// selected item. Any change stores the item's values into the manager's document and rewrites its
// row; selecting another item fills the controls from it. The date filter can be clicked even with
// no selection, and such clicks must leave the document alone. Further tests load codes the window
// has no choice for and check the translated type names.
class RebootEditFormTest : public KindWindowFixture<TRebootManager, TRebootEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(false);
        list = Child<QTreeWidget>(form.get(), "lsv1");
        type = Child<QComboBox>(form.get(), "cmbType");
        time = Child<QTimeEdit>(form.get(), "dtpTime");
    }
    // Uses the common base class, so one helper serves push buttons, radio buttons and check
    // boxes.
    void Click(const char *name) { Child<QAbstractButton>(form.get(), name)->click(); }
    const settings::TRebootItem &Item(int i) const { return manager->SettingsFile().GetItem(i); }

    // These three are children of form, set in SetUp and valid only as long as form is.
    QTreeWidget *list = nullptr;
    QComboBox *type = nullptr;
    QTimeEdit *time = nullptr;
};

TEST_F(RebootEditFormTest, WithoutSelectionOnlyTypeAndTimeAreDisabled)
{
    EXPECT_EQ(form->windowTitle(), "Reboot - " + manager->GetFileName());
    EXPECT_EQ(list->headerItem()->text(0), "Type");
    EXPECT_EQ(list->headerItem()->text(1), "Time");
    EXPECT_EQ(list->columnWidth(1), 193);
    EXPECT_FALSE(type->isEnabled());
    EXPECT_FALSE(time->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(form.get(), "rbEveryWeek")->isEnabled());
    EXPECT_TRUE(Child<QCheckBox>(form.get(), "chkDay31")->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(form.get(), "rbEveryDay")->isChecked());
    // Ticking without a selection stores nothing.
    Click("chkWeek1");
    EXPECT_FALSE(manager->GetModified());
}

TEST_F(RebootEditFormTest, EveryChangeStoresTheWholeItemAndItsRow)
{
    Click("btnAdd");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Reboot");
    // A new item starts at midnight with action 0, which the list calls "Reboot".
    EXPECT_EQ(list->topLevelItem(0)->text(1), "00:00:00");
    EXPECT_TRUE(type->isEnabled());

    // Weekdays ticked under "Every Day" are kept in the document.
    Click("chkWeek7");
    Click("chkWeek2");
    EXPECT_EQ(Item(0).DateFilterType(), 0);
    // The list follows the day numbers and not the order of the clicks: 7 was ticked before 2.
    EXPECT_EQ(Item(0).DateFilterWeek(), "2,7");
    // Changing the filter kind must not empty the weekday list; the check of chkWeek7 further down
    // relies on it.
    Click("rbEveryMonth");
    Click("chkDay15");
    Click("chkDay1");
    EXPECT_EQ(Item(0).DateFilterType(), 2);
    EXPECT_EQ(Item(0).DateFilterMonth(), "1,15");
    // The position in the type list is the stored action: 0 is a reboot, 1 a shutdown.
    type->setCurrentIndex(1);
    time->setTime(QTime(23, 0, 30));
    EXPECT_EQ(Item(0).Action(), 1);
    EXPECT_EQ(core::DaysToTime(Item(0).Time()), QTime(23, 0, 30));
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Shutdown");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "23:00:30");
    // The short text drops the seconds of 23:00:30 and has no date filter.
    EXPECT_EQ(ExportedMember(*form, "configure.info"), " SHUTDOWN 23:00\r\n");
    // Only the list of the active filter is packed: the type is MONTH, so "1,15" is written and
    // the kept weekdays "2,7" are not.
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"reboot\" version=\"170901\">\r\n"
              "  <reboot\r\n    action=\"SHUTDOWN\"\r\n    datefiltertype=\"MONTH\" datefilterweek=\"1,15\"\r\n"
              "    time=\"23:00\"\r\n  />\r\n</configure>\r\n");

    // A second item starts as a daily reboot; selecting the first shows it.
    Click("btnAdd");
    EXPECT_TRUE(Child<QRadioButton>(form.get(), "rbEveryDay")->isChecked());
    // The boxes are refilled from the new item, so the first item's ticks must not carry over to
    // it.
    EXPECT_FALSE(Child<QCheckBox>(form.get(), "chkDay1")->isChecked());
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_TRUE(Child<QRadioButton>(form.get(), "rbEveryMonth")->isChecked());
    // Weekday 7 comes back although the item's filter is monthly, which shows that it was stored
    // and not just left ticked.
    EXPECT_TRUE(Child<QCheckBox>(form.get(), "chkWeek7")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(form.get(), "chkDay15")->isChecked());
    Click("btnDelete");
    EXPECT_EQ(manager->SettingsFile().GetItemCount(), 1);
    // The first item was a shutdown with action 1, so action 0 shows that the second one is left.
    EXPECT_EQ(Item(0).Action(), 0);
}

TEST_F(RebootEditFormTest, UnknownActionAndFilterShowNoTypeAndNoFilter)
{
    const QString file = NewFolder("open") + "/odd.dsh";
    // Neither action 2 nor filter type 5 has a counterpart among the controls, whose codes end at
    // 1 and 2.
    WriteFile(file, "[General]\r\nItemCount=1\r\n[Item_0]\r\nAction=2\r\nDateFilterType=5\r\nTime=04:00:00\r\n");
    // Set before the command, because the open prompt takes its answer from here.
    prompts_.openChoice = file;
    Trigger(*form, "Act_OpenFile");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "");
    EXPECT_EQ(type->currentIndex(), -1);
    // No button may be checked as a substitute, since that would show a filter the file does not
    // contain.
    for (const char *name : {"rbEveryDay", "rbEveryWeek", "rbEveryMonth"})
        EXPECT_FALSE(Child<QRadioButton>(form.get(), name)->isChecked()) << name;
    // Showing an unmatched item must not store the empty choice back over the loaded codes.
    EXPECT_FALSE(manager->GetModified());
    // The package still needs a word for the action: 2 is written like 1, although the window
    // shows no type for it.
    EXPECT_EQ(ExportedMember(*form, "configure.info"), " SHUTDOWN 04:00\r\n");
}

TEST_F(RebootEditFormTest, TypeColumnIsTranslatedByItsWord)
{
    QTemporaryDir lang;
    // The type name is looked up by its English word as the key, while captions and columns use
    // property names.
    WriteFile(lang.path() + "/Deutsch.ini",
              "[TRebootEditForm]\r\nself.Caption=Neustart\r\nReboot=Neu starten\r\nlsv1.Columns[0]=Art\r\n");
    platform::TLanguageFilter filter(lang.path());
    filter.Activate();
    // A second window on the same manager, built before the language is chosen, so it has to take
    // up the change while it exists.
    auto translated = std::make_unique<TRebootEditForm>(*manager, senders_);
    filter.SetLanguageIndex(0);
    // Added after the language change, so the row's text is made with the translation already
    // active.
    Child<QPushButton>(translated.get(), "btnAdd")->click();
    auto *l = Child<QTreeWidget>(translated.get(), "lsv1");
    ASSERT_EQ(l->topLevelItemCount(), 1);
    EXPECT_EQ(l->topLevelItem(0)->text(0), "Neu starten");
    EXPECT_EQ(l->headerItem()->text(0), "Art");
    // The " *" comes from the item added through this window, next to the translated caption.
    EXPECT_EQ(translated->windowTitle(), "Neustart - " + manager->GetFileName() + " *");
    filter.SetLanguageIndex(-1);
    translated.reset();
}

}  // namespace
}  // namespace settingsuitest
