// The dynamic-content window: addresses and their times through every
// control, the rows' texts, the title, the package and the language change.
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "platform/language_filter.h"
#include "setting_window_fixture.h"
#include "settings/ui/dynamic_content_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TDynamicContentManager;
using settings::ui::TDynamicContentEditForm;
using testsupport::ReadFile;
using testsupport::WriteFile;
using workspacetest::Child;

// These tests drive the window through its real controls and compare three places after a step:
// the two lists on screen, the manager's document and the exported or saved text. SetUp() opens
// the window and looks up the address list, the time list, the address field and the time picker,
// which the tests share. The time list shows the times of the selected address, and the picker
// edits the selected time, so the current rows decide where an edit lands.
class DynamicContentEditFormTest : public KindWindowFixture<TDynamicContentManager, TDynamicContentEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(true);
        // The lookups go by object name among the children of form, so they have to follow
        // OpenWindow(); renaming a control in the window breaks them.
        list = Child<QTreeWidget>(form.get(), "lsv1");
        times = Child<QTreeWidget>(form.get(), "lsv1_1");
        url = Child<QLineEdit>(form.get(), "edtURL");
        picker = Child<QTimeEdit>(form.get(), "dtpTime");
    }
    void Click(const char *name) { Child<QPushButton>(form.get(), name)->click(); }
    // The expected caption, with a trailing star while there are unsaved changes.
    QString Title(bool modified) const
    {
        return "DynamicContent - " + manager->GetFileName() + (modified ? " *" : "");
    }

    QTreeWidget *list = nullptr;
    QTreeWidget *times = nullptr;
    QLineEdit *url = nullptr;
    QTimeEdit *picker = nullptr;
};

// With no address there is nothing to edit, and adding a time must be blocked because it would
// have no owner.
TEST_F(DynamicContentEditFormTest, EmptyDocumentDisablesTheEditors)
{
    EXPECT_FALSE(url->isEnabled());
    EXPECT_FALSE(picker->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(form.get(), "btnAddTime")->isEnabled());
    EXPECT_EQ(times->topLevelItemCount(), 0);
    EXPECT_EQ(form->windowTitle(), Title(false));
}

TEST_F(DynamicContentEditFormTest, AddressesAndTimesGoThroughTheDocument)
{
    Click("btnAdd");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(form->windowTitle(), Title(true));
    EXPECT_TRUE(url->isEnabled());
    // The new address has no times yet, so the picker stays disabled until one is added.
    EXPECT_FALSE(picker->isEnabled());
    // The text is typed key by key, so the document and the row are updated on the way and must
    // not disturb the typing. The ampersand and the quotes prepare the escaping check below.
    QTest::keyClicks(url, "http://a/?x=1&y=\"2\"");
    EXPECT_EQ(manager->SettingsFile().GetItem(0).URL(), "http://a/?x=1&y=\"2\"");
    EXPECT_EQ(list->topLevelItem(0)->text(0), "http://a/?x=1&y=\"2\"");

    // A new time takes the picker's, then the picker edits it.
    Click("btnAddTime");
    EXPECT_TRUE(picker->isEnabled());
    EXPECT_EQ(times->topLevelItem(0)->text(0), "00:00:00");
    picker->setTime(QTime(8, 0, 0));
    EXPECT_EQ(times->topLevelItem(0)->text(0), "08:00:00");
    Click("btnAddTime");
    // The added row becomes current. Without that the next picker change would alter the first
    // time instead of the second.
    EXPECT_EQ(times->currentItem(), times->topLevelItem(1));
    EXPECT_EQ(times->topLevelItem(1)->text(0), "08:00:00");
    picker->setTime(QTime(20, 30, 0));
    EXPECT_EQ(times->topLevelItem(1)->text(0), "20:30:00");
    // The address row sums up its times, joined by semicolons in list order.
    EXPECT_EQ(list->topLevelItem(0)->text(1), "08:00:00;20:30:00");
    const auto &item = manager->SettingsFile().GetItem(0);
    ASSERT_EQ(item.GetTimeCount(), 2);
    EXPECT_EQ(core::DaysToTime(item.GetTime(1).Time()), QTime(20, 30, 0));

    // Selecting a row loads its time into the picker; the export below shows that this did not
    // change either time.
    times->setCurrentItem(times->topLevelItem(0));
    EXPECT_EQ(picker->time(), QTime(8, 0, 0));

    Click("btnAdd");
    // The new address is selected at once, so the times and the text of the first one must
    // disappear from the editors.
    EXPECT_EQ(times->topLevelItemCount(), 0);
    EXPECT_EQ(url->text(), "");
    // The package escapes the ampersand and the quotes, and an address without text or times is
    // still written as an item.
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<configure configuretype=\"dynamiccontent\" version=\"151102\">\r\n"
              "  <item url=\"http://a/?x=1&amp;y=&quot;2&quot;\">\r\n"
              "   <schedule time=\"08:00:00\"/>\r\n"
              "   <schedule time=\"20:30:00\"/>\r\n"
              "  </item>\r\n"
              "  <item url=\"\">\r\n"
              "  </item>\r\n"
              "</configure>\r\n");
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "\r\n");
    // The second address is still current, so it is the one removed and the first keeps its two
    // times.
    Click("btnDelete");
    ASSERT_EQ(manager->SettingsFile().GetItemCount(), 1);

    list->setCurrentItem(list->topLevelItem(0));
    ASSERT_EQ(times->topLevelItemCount(), 2);
    times->setCurrentItem(times->topLevelItem(0));
    Click("btnDeleteTime");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "20:30:00");
    EXPECT_EQ(times->topLevelItemCount(), 1);

    // Hiding the window writes the document to its file. Unlike the package, this text keeps the
    // ampersand and the quotes as typed.
    form->hide();
    EXPECT_EQ(ReadFile(manager->GetFileName()),
              "[General]\r\nItemCount=1\r\nTime_0Count=1\r\n[Item_0]\r\nURL=http://a/?x=1&y=\"2\"\r\n"
              "[Item_0_0]\r\nTime=20:30:00\r\n");
}

TEST_F(DynamicContentEditFormTest, ChangingOnlyATimeMarksTheDocumentAndSaveWritesIt)
{
    const QString file = NewFolder("open") + "/mine.ddc";
    // The second address has no count of times in the file, which must load as zero times.
    WriteFile(file, "[General]\r\nItemCount=2\r\nTime_0Count=1\r\n[Item_0]\r\nURL=a\r\n[Item_0_0]\r\nTime=08:00:00\r\n"
                    "[Item_1]\r\nURL=b\r\n");
    // The answer is set before the action is triggered, because the action asks for the file while
    // it runs.
    prompts_.openChoice = file;
    Trigger(*form, "Act_OpenFile");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "08:00:00");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "");
    // Opening selects the first address and its first time, so the picker can edit at once without
    // a click in the lists.
    EXPECT_EQ(picker->time(), QTime(8, 0, 0));
    EXPECT_EQ(form->windowTitle(), "DynamicContent - " + file);
    // Nothing but a time changes here; an address edit would mark the document by itself and hide
    // a missing mark.
    picker->setTime(QTime(9, 0, 0));
    EXPECT_EQ(form->windowTitle(), "DynamicContent - " + file + " *");
    Trigger(*form, "Act_SaveFile");
    EXPECT_TRUE(ReadFile(file).contains("[Item_0_0]\r\nTime=09:00:00\r\n"));
}

TEST_F(DynamicContentEditFormTest, LanguageChangeTranslatesBothListsColumnsButKeepsTheTitle)
{
    QTemporaryDir lang;
    WriteFile(lang.path() + "/Deutsch.ini", "[TDynamicContentEditForm]\r\nself.Caption=Inhalt\r\n"
                                            "lsv1.Columns[0]=Adresse\r\nlsv1.Columns[1]=Zeit\r\n"
                                            "lsv1_1.Columns[0]=Uhrzeit\r\nMenu_2=&Extras\r\n");
    platform::TLanguageFilter filter(lang.path());
    filter.Activate();
    // The window is built before the language is chosen, so its texts have to change in place.
    TDynamicContentEditForm translated(*manager, senders_);
    filter.SetLanguageIndex(0);
    EXPECT_EQ(Child<QTreeWidget>(&translated, "lsv1")->headerItem()->text(0), "Adresse");
    EXPECT_EQ(Child<QTreeWidget>(&translated, "lsv1")->headerItem()->text(1), "Zeit");
    EXPECT_EQ(Child<QTreeWidget>(&translated, "lsv1_1")->headerItem()->text(0), "Uhrzeit");
    EXPECT_EQ(translated.menuBar()->actions().at(1)->text(), "&Extras");
    // The title is the translated caption alone, without the file name that Title() expects in the
    // other tests.
    EXPECT_EQ(translated.windowTitle(), "Inhalt");
}

}  // namespace
}  // namespace settingsuitest
