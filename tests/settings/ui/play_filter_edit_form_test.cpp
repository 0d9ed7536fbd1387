// The play-filter window: every editor stores into the selected entry, the
// week and month boxes, the rows' descriptions, and reloading from a file.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "setting_window_fixture.h"
#include "settings/ui/play_filter_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TPlayFilterManager;
using settings::ui::TPlayFilterEditForm;
using testsupport::ReadFile;
using testsupport::WriteFile;
using workspacetest::Child;

// Drives the play-filter window through its named widgets and compares three views of the same
// document: the manager's entries, the rows of the list, and the bytes written by an export or by
// hiding. An edit goes from the widget to the selected entry and from there to that entry's row.
// Tests start without entries, so they add one or open a file before they edit. Steps inside a
// test build on each other, because unticking and deleting rely on what was ticked or added
// before.
class PlayFilterEditFormTest : public KindWindowFixture<TPlayFilterManager, TPlayFilterEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(true);
        // Looked up after OpenWindow, since the list is a child of form; form owns it, and the
        // pointer is good only while form lives.
        list = Child<QTreeWidget>(form.get(), "lsv1");
    }
    // Finds the widget by object name on each call, so no pointers to the many editors have to be
    // kept.
    template <class T>
    T *C(const char *name) { return Child<T>(form.get(), name); }
    const settings::TPlayFilterPeriodItem &Item(int i) const { return manager->SettingsFile().GetItem(i); }
    void Add() { C<QPushButton>("btnAdd")->click(); }

    QTreeWidget *list = nullptr;
};

TEST_F(PlayFilterEditFormTest, WithoutEntriesTheEditorsAreDisabledAndCleared)
{
    EXPECT_EQ(list->headerItem()->text(0), "Date & Time");
    EXPECT_EQ(list->headerItem()->text(1), "Filter Text");
    EXPECT_FALSE(C<QLineEdit>("edtFilter")->isEnabled());
    EXPECT_FALSE(C<QRadioButton>("rbForever")->isEnabled());
    EXPECT_TRUE(C<QRadioButton>("rbForever")->isChecked());
    // With no entry to show, the date editor falls back to today instead of a zero or old date.
    EXPECT_EQ(C<QDateEdit>("dtpStartDate")->date(), QDate::currentDate());
    EXPECT_EQ(C<QDateEdit>("dtpStartDate")->displayFormat(), "yyyy/MM/dd");
}

TEST_F(PlayFilterEditFormTest, EveryEditorStoresIntoTheSelectedEntryAndRewritesItsRow)
{
    Add();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The row joins a date part and a time part with a comma; a new entry has no range and no
    // filter, so both parts are plain words.
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Forever, All Day");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "");
    EXPECT_EQ(form->windowTitle(), "PlayFilter - " + manager->GetFileName() + " *");

    C<QRadioButton>("rbDate")->click();
    // Setting a value that differs from the shown one emits Qt's change signal, so this stores
    // just as typing would.
    C<QDateEdit>("dtpStartDate")->setDate(QDate(2024, 3, 2));
    C<QDateEdit>("dtpStopDate")->setDate(QDate(2024, 3, 5));
    C<QRadioButton>("rbEveryMonth")->click();
    C<QCheckBox>("chkDay1")->click();
    C<QCheckBox>("chkDay15")->click();
    C<QRadioButton>("rbTime")->click();
    C<QTimeEdit>("dtpStartTime")->setTime(QTime(8, 0, 0));
    C<QTimeEdit>("dtpStopTime")->setTime(QTime(18, 30, 0));
    // Typed as keys so that the line edit reports a user's edit; the quote must come through the
    // entry, the row and the file unescaped.
    QTest::keyClicks(C<QLineEdit>("edtFilter"), "a\"b");

    EXPECT_EQ(Item(0).DateType(), 1);
    EXPECT_EQ(core::DaysToDate(Item(0).StartDate()), QDate(2024, 3, 2));
    // The filter type follows the radio buttons: 0 every day, 1 every week, 2 every month.
    EXPECT_EQ(Item(0).DateFilterType(), 2);
    EXPECT_EQ(Item(0).DateFilterMonth(), "1,15");
    EXPECT_EQ(Item(0).TimeType(), 1);
    EXPECT_EQ(Item(0).FilterText(), "a\"b");
    // Range, then the filter after a space, then the times after a comma.
    EXPECT_EQ(list->topLevelItem(0)->text(0),
              "2024/03/02 - 2024/03/05 Every Month: 1,15, 08:00:00 - 18:30:00");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "a\"b");

    C<QRadioButton>("rbEveryWeek")->click();
    C<QCheckBox>("chkWeek1")->click();
    C<QCheckBox>("chkWeek3")->click();
    C<QCheckBox>("chkWeek7")->click();
    EXPECT_EQ(Item(0).DateFilterWeek(), "1,3,7");
    // A click toggles, so the same three boxes are now unticked; the list must end as an empty
    // text without leftover commas.
    for (const char *box : {"chkWeek1", "chkWeek3", "chkWeek7"})
        C<QCheckBox>(box)->click();
    EXPECT_EQ(Item(0).DateFilterWeek(), "");
    C<QRadioButton>("rbForever")->click();
    C<QRadioButton>("rbEveryDay")->click();
    C<QRadioButton>("rbAllDay")->click();
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Forever, All Day");

    Add();
    // The added entry becomes the current one, so the keys typed below go to it and leave the
    // first filter text alone.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    EXPECT_EQ(C<QLineEdit>("edtFilter")->text(), "");
    QTest::keyClicks(C<QLineEdit>("edtFilter"), "B");
    // The texts are written one after another, each with a blank in front, and a single line end
    // closes them.
    EXPECT_EQ(ExportedMember(*form, "configure.info"), " a\"b B\r\n");
    C<QPushButton>("btnDelete")->click();
    EXPECT_EQ(manager->SettingsFile().GetItemCount(), 1);

    // Hiding is what saves here; no save command is triggered.
    form->hide();
    EXPECT_TRUE(ReadFile(manager->GetFileName()).contains("FilterText=a\"b\r\n"));
}

TEST_F(PlayFilterEditFormTest, EntriesReadFromAFileShowTheirOwnDescriptionsAndBlankSeparatedLists)
{
    const QString file = NewFolder("open") + "/mine.dpf";
    // Item 0 has a blank inside its week list, and item 1 has a time type that matches neither
    // time button and no times at all.
    WriteFile(file, "[General]\r\nPeriodItemCount=2\r\n[PeriodItem_0]\r\nDateType=0\r\nDateFilterType=1\r\n"
                    "DateFilterWeek=1, 3\r\n[PeriodItem_1]\r\nDateType=1\r\nStartDate=2024/03/02\r\n"
                    "StopDate=2024/03/05\r\nTimeType=7\r\n");
    prompts_.openChoice = file;
    Trigger(*form, "Act_OpenFile");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The row repeats the stored "1, 3" with its blank, while the boxes checked below must still
    // find both days.
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Forever Every Week: 1, 3, All Day");
    // Time type 7 is described as a range, and the absent times read as midnight.
    EXPECT_EQ(list->topLevelItem(1)->text(0), "2024/03/02 - 2024/03/05, 00:00:00 - 00:00:00");
    EXPECT_TRUE(C<QCheckBox>("chkWeek1")->isChecked());
    EXPECT_FALSE(C<QCheckBox>("chkWeek2")->isChecked());
    EXPECT_TRUE(C<QCheckBox>("chkWeek3")->isChecked());
    EXPECT_TRUE(C<QRadioButton>("rbEveryWeek")->isChecked());
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_FALSE(C<QRadioButton>("rbAllDay")->isChecked());
    EXPECT_FALSE(C<QRadioButton>("rbTime")->isChecked());
    // No " *": filling the editors and moving the selection must not count as an edit.
    EXPECT_EQ(form->windowTitle(), "PlayFilter - " + file);
}

}  // namespace
}  // namespace settingsuitest
