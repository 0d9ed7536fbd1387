// The play-period window and, through it, what every setting window shares:
// the title and its " *", hiding saves, Export and the two sends, the list
// pattern, and the language change.
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "core/file_open_utility.h"
#include "platform/language_filter.h"
#include "setting_window_fixture.h"
#include "settings/ui/play_period_edit_form.h"
#include "settings/ui/setting_package_senders.h"
#include "settings/ui/setting_list_panel.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TPlayPeriodManager;
using settings::ui::TPlayPeriodEditForm;
using testsupport::ReadFile;
using testsupport::WriteFile;
using workspacetest::Child;

// Works the play-period window with clicks, menu commands and time pickers, and checks list rows,
// the manager's document, the title and written files against each other. SetUp opens the window
// and keeps its list and two pickers. Prompts are answered from prompts_, which logs them in
// asked, and the sends are logged in sent_, so an answer or a replaced sender has to be in place
// before the command that uses it. Later tests cover what happens while a command runs, when it
// fails, and when the language changes.
class PlayPeriodEditFormTest : public KindWindowFixture<TPlayPeriodManager, TPlayPeriodEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(false);
        // The three widgets belong to form, so they can be looked up only once OpenWindow has made
        // it.
        list = Child<QTreeWidget>(form.get(), "lsv1");
        start = Child<QTimeEdit>(form.get(), "dtp1");
        stop = Child<QTimeEdit>(form.get(), "dtp2");
    }
    void Click(const char *button) { QTest::mouseClick(Child<QPushButton>(form.get(), button), Qt::LeftButton); }
    QString FileName() const { return manager->GetFileName(); }

    QTreeWidget *list = nullptr;
    QTimeEdit *start = nullptr;
    QTimeEdit *stop = nullptr;
};

TEST_F(PlayPeriodEditFormTest, EmptyDocumentShowsNoEntryAndDisabledPickers)
{
    EXPECT_EQ(form->windowTitle(), "PlayPeriod - " + FileName());
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_EQ(start->time(), QTime(0, 0, 0));
    EXPECT_EQ(list->headerItem()->text(0), "Start Time");
    EXPECT_EQ(list->headerItem()->text(1), "Stop Time");
    // These commands do not depend on entries: even an empty document can be saved, exported and
    // sent.
    for (const char *name : {"Act_NewFile", "Act_OpenFile", "Act_SaveFile", "Act_SaveAsFile", "Act_Exit",
                             "Act_SendToWeb", "Act_SendToSign", "Act_Export"})
        EXPECT_TRUE(form->Action(name)->isEnabled()) << name;
}

TEST_F(PlayPeriodEditFormTest, AddEditAndDeleteGoThroughTheDocument)
{
    Click("btnAdd");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "00:00:00");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "00:00:00");
    EXPECT_TRUE(start->isEnabled());
    // Adding an entry already marks the document as changed, before any time is set.
    EXPECT_EQ(form->windowTitle(), "PlayPeriod - " + FileName() + " *");

    start->setTime(QTime(8, 15, 30));
    stop->setTime(QTime(17, 45, 59));
    // The reference is used only up to the next add, which may move the entries in memory.
    const auto &item = manager->SettingsFile().GetItem(0);
    EXPECT_EQ(core::DaysToTime(item.StartTime()), QTime(8, 15, 30));
    EXPECT_EQ(core::DaysToTime(item.StopTime()), QTime(17, 45, 59));
    EXPECT_EQ(list->topLevelItem(0)->text(0), "08:15:30");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "17:45:59");
    EXPECT_EQ(form->windowTitle(), "PlayPeriod - " + FileName() + " *");

    Click("btnAdd");
    // Selecting the first row must refill the pickers from its entry, without storing the second
    // entry's midnight into it.
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_EQ(start->time(), QTime(8, 15, 30));
    Click("btnDelete");
    ASSERT_EQ(manager->SettingsFile().GetItemCount(), 1);
    EXPECT_EQ(list->topLevelItemCount(), 1);
    // A start of 0 is midnight, so the entry left is the second one; the deleted first entry began
    // at 08:15:30.
    EXPECT_EQ(manager->SettingsFile().GetItem(0).StartTime(), 0);
}

TEST_F(PlayPeriodEditFormTest, DeleteWithoutSelectionDoesNothing)
{
    Click("btnAdd");
    // Qt keeps the current item when the selection is cleared, so this shows that the pickers and
    // the delete follow the selection and not the current item.
    list->clearSelection();
    EXPECT_FALSE(start->isEnabled());
    // The test holds whether the button is disabled or its handler ignores the click; what counts
    // is that the entry stays.
    Click("btnDelete");
    EXPECT_EQ(manager->SettingsFile().GetItemCount(), 1);
}

TEST_F(PlayPeriodEditFormTest, HidingSavesTheDocumentAndShowingAgainKeepsIt)
{
    // Shown first, so that the exit command has a visible window to hide.
    form->ShowWindow();
    Click("btnAdd");
    stop->setTime(QTime(6, 30, 0));
    Trigger(*form, "Act_Exit");
    EXPECT_FALSE(form->isVisible());
    // Compared byte for byte: the start time that was never touched is written too, and lines end
    // in CR LF.
    EXPECT_EQ(ReadFile(FileName()),
              "[General]\r\nPeriodItemCount=1\r\n[PeriodItem_0]\r\nStartTime=00:00:00\r\nStopTime=06:30:00\r\n");
    EXPECT_EQ(form->windowTitle(), "PlayPeriod - " + FileName());
    form->ShowWindow();
    // A second call on a window already visible must change nothing.
    form->ShowWindow();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(list->topLevelItem(0)->text(1), "06:30:00");
    // The document already has a file name, so saving on hide needs no prompt.
    EXPECT_TRUE(prompts_.asked.isEmpty()) << prompts_.asked.join('|').toStdString();
}

TEST_F(PlayPeriodEditFormTest, ClosingANewDocumentAsksForANameAndCancellingStillHides)
{
    prompts_.saveAnswer = core::TSaveAnswer::No;
    form->ShowWindow();
    Trigger(*form, "Act_NewFile");
    // A new document has no path yet, so the title shows a bare name, and saving it must first ask
    // for one.
    EXPECT_EQ(form->windowTitle(), "PlayPeriod - playperiod");
    Click("btnAdd");
    EXPECT_EQ(form->windowTitle(), "PlayPeriod - playperiod *");
    form->close();
    EXPECT_FALSE(form->isVisible());
    // No save choice was set, so the save-as prompt counts as cancelled.
    EXPECT_TRUE(prompts_.asked.last().startsWith("save-as:")) << prompts_.asked.join('|').toStdString();
    // The window hides although nothing was saved; the document stays marked as changed, so the
    // edit is not passed off as written.
    EXPECT_TRUE(manager->GetModified());
}

TEST_F(PlayPeriodEditFormTest, OpeningAFileRefillsTheListWithItsFirstEntryShown)
{
    const QString file = NewFolder("open") + "/three.dpp";
    // The count says three, but only two sections follow, and the second one's start is no valid
    // time of day.
    WriteFile(file, "[General]\r\nPeriodItemCount=3\r\n[PeriodItem_0]\r\nStartTime=08:00:00\r\nStopTime=12:00:00\r\n"
                    "[PeriodItem_1]\r\nStartTime=25:00:00\r\nStopTime=13:00:00\r\n");
    prompts_.openChoice = file;
    Trigger(*form, "Act_OpenFile");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // 25:00:00 cannot be read as a time and becomes midnight, while the rest of the entry is kept.
    EXPECT_EQ(list->topLevelItem(1)->text(0), "00:00:00");
    // The entry without a section still gets a row, with midnight for its times.
    EXPECT_EQ(list->topLevelItem(2)->text(1), "00:00:00");
    EXPECT_EQ(start->time(), QTime(8, 0, 0));
    EXPECT_TRUE(start->isEnabled());
    // Replacing unreadable or absent times while loading does not mark the document as changed.
    EXPECT_EQ(form->windowTitle(), "PlayPeriod - " + file);
}

TEST_F(PlayPeriodEditFormTest, ExportProposesThePackageInTheExportFolderAndPacksTheDocument)
{
    Click("btnAdd");
    start->setTime(QTime(8, 15, 30));
    stop->setTime(QTime(17, 45, 59));
    // The package carries hours and minutes only; seconds are cut off, not rounded, so 17:45:59
    // gives 17:45.
    EXPECT_EQ(ExportedMember(*form, "configure.info"), " 08:15-17:45\r\n");
    EXPECT_EQ(prompts_.asked.last(), "save-as:" + config_->ExportPath + "/playperiod.configure");

    // Cancelled: nothing is written, no box.
    prompts_.asked.clear();
    form->Export();
    EXPECT_EQ(prompts_.asked, QStringList{"save-as:" + config_->ExportPath + "/playperiod.configure"});
    EXPECT_FALSE(QFile::exists(config_->ExportPath + "/playperiod.configure"));
}

TEST_F(PlayPeriodEditFormTest, ThePackedBoxShowsAboveTheWindowKeptOnTop)
{
    // A box not owned by a window kept on top could open beneath it, which is why its owner
    // matters.
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    form->show();
    // Another window is active when the package is done.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // Activation arrives through the event loop; without the wait, form might still be the active
    // window and the box could get the right owner by chance.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    prompts_.saveChoice = NewFolder("exported") + "/out.configure";
    QWindow *owner = nullptr;
    // Registered before Export, which does not return until the box is closed; the callback notes
    // the owner and then closes it.
    workspacetest::WhenShown<core::TMessageForm>([&owner](core::TMessageForm *box) {
        owner = box->windowHandle()->transientParent();
        box->reject();
    });
    form->Export();
    // Guards the comparison below, which would also hold if both handles were null.
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_EQ(owner, form->windowHandle());
}

TEST_F(PlayPeriodEditFormTest, AFailedExportReachesTheCallerWithoutTheMessageAndLeavesTheCommandsEnabled)
{
    // A folder in the package's place cannot be replaced.
    prompts_.saveChoice = NewFolder("failed");
    EXPECT_ANY_THROW(form->Export());
    // The commands are disabled while an export runs, so they must be enabled again when it ends
    // by an exception too.
    EXPECT_TRUE(form->Action("Act_Export")->isEnabled());
    EXPECT_TRUE(form->Action("Act_NewFile")->isEnabled());
    // Qt returns null when no override cursor is set, so a wait cursor left behind would show up
    // here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const QString file = NewFolder("blocked") + "/file";
    WriteFile(file, "not a folder");
    // The export folder would have to lie inside a plain file, so it cannot be created and the
    // package cannot be written.
    config_->ExportPath = file + "/export";
    EXPECT_ANY_THROW(form->SendToWeb());
    // The package is written before the sender is called, so a failed write must leave the sender
    // untouched.
    EXPECT_TRUE(sent_.isEmpty());
    EXPECT_TRUE(form->Action("Act_SendToWeb")->isEnabled());
}

TEST_F(PlayPeriodEditFormTest, SendsWriteThePackageIntoTheExportFolderAndHandItOn)
{
    const QString package = config_->ExportPath + "/playperiod.configure";
    Trigger(*form, "Act_SendToWeb");
    Trigger(*form, "Act_SendToSign");
    // Both sends use the same path, so the second one replaces the package of the first.
    EXPECT_EQ(sent_, (QStringList{"web:" + package, "sign:" + package + ":0"}));
    EXPECT_TRUE(QFile::exists(package));
    // Unlike Export, a send takes its path from the export folder and asks for none.
    EXPECT_TRUE(prompts_.asked.isEmpty());
}

TEST_F(PlayPeriodEditFormTest, FileExportAndSendCommandsAreDisabledWhileASendRuns)
{
    QStringList enabled;
    // Replaced after the window was built, so the window has to use senders_ itself and not a
    // copy. The body runs inside SendToWeb and so sees the commands as they are during a send.
    senders_.SendToWeb = [&](QWidget *, const QString &) {
        for (QAction *action : form->findChildren<QAction *>())
            if (action->isEnabled() && !action->objectName().isEmpty())
                enabled << action->objectName();
        // A second start while the first runs does nothing.
        form->SendToWeb();
        // An export that got through would leave a save-as entry in asked, which the last check
        // would find.
        form->Export();
    };
    form->SendToWeb();
    // A nested send would have run the sender again and listed the name twice.
    EXPECT_EQ(enabled, QStringList{"Act_Exit"});
    EXPECT_TRUE(form->Action("Act_Export")->isEnabled());
    EXPECT_TRUE(prompts_.asked.isEmpty());
}

TEST_F(PlayPeriodEditFormTest, UnsetSendersLeaveTheirCommandsDisabled)
{
    // Emptied before the window is built, because the state of its commands is checked straight
    // after construction.
    senders_ = {};
    TPlayPeriodEditForm unwired(*manager, senders_);
    EXPECT_FALSE(unwired.Action("Act_SendToWeb")->isEnabled());
    EXPECT_FALSE(unwired.Action("Act_SendToSign")->isEnabled());
    EXPECT_TRUE(unwired.Action("Act_Export")->isEnabled());
}

TEST_F(PlayPeriodEditFormTest, LanguageChangeTranslatesMenusColumnsAndRebuildsTheTitle)
{
    QTemporaryDir lang;
    // The section is the window's class name, and the keys name a widget's property or a column;
    // the menus are numbered from 1 and the columns from 0.
    WriteFile(lang.path() + "/Deutsch.ini",
              "[TPlayPeriodEditForm]\r\nself.Caption=Spielzeit\r\nMenu_1=&Datei\r\nMenu_2=&Werkzeuge\r\n"
              "lsv1.Columns[0]=Beginn\r\nlsv1.Columns[1]=Ende\r\nbtnAdd.Caption=Neu\r\n");
    platform::TLanguageFilter filter(lang.path());
    filter.Activate();
    // Built while no translation is chosen yet, so the texts must change in a living window and
    // not just at construction.
    auto translated = std::make_unique<TPlayPeriodEditForm>(*manager, senders_);
    filter.SetLanguageIndex(0);
    auto *l = Child<QTreeWidget>(translated.get(), "lsv1");
    EXPECT_EQ(l->headerItem()->text(0), "Beginn");
    EXPECT_EQ(l->headerItem()->text(1), "Ende");
    // The title is put together again from the translated caption and the unchanged file name.
    EXPECT_EQ(translated->windowTitle(), "Spielzeit - " + FileName());
    QStringList menus;
    for (QAction *action : translated->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&Datei", "&Werkzeuge"}));
    EXPECT_EQ(Child<QPushButton>(translated.get(), "btnAdd")->text(), "Neu");
    // Index -1 goes back to the built-in texts, which the window must restore without being
    // rebuilt.
    filter.SetLanguageIndex(-1);
    EXPECT_EQ(l->headerItem()->text(0), "Start Time");
    EXPECT_EQ(translated->windowTitle(), "PlayPeriod - " + FileName());
    translated.reset();
}

}  // namespace
}  // namespace settingsuitest
