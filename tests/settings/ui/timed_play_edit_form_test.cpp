// The timed-play window: the editor's enable rules, the order in which an
// edit stores the editor, adding and deleting entries, the rows' texts, the
// Tools menu, Send to WEB with the list itself, the export's proposed name,
// the package it writes, the title and the language change.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "core/manual_clock.h"
#include "core/ui/dorun_application.h"
#include "platform/language_filter.h"
#include "setting_window_fixture.h"
#include "settings/ui/setting_package_senders.h"
#include "settings/ui/timed_play_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TTimedPlayFile;
using settings::TTimedPlayItem;
using settings::TTimedPlayManager;
using settings::ui::TTimedPlayEditForm;
using testsupport::ReadFile;
using testsupport::WriteFile;
using workspacetest::Child;

// 2025-01-01 12:00:00.
constexpr double kNow = 45658.5;
// The whole days of kNow without the half day that stands for noon. Entry dates are compared with
// it, as they hold no time of day.
constexpr double kToday = 45658;

// Runs the window against a fixed clock, with exceptions collected in errors and the editor's
// widgets looked up once. The widget pointers belong to the window, so they are valid only until
// TearDown frees it.
class TimedPlayEditFormTest : public KindWindowFixture<TTimedPlayManager, TTimedPlayEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        // The sender is set before OpenWindow because a window made without it has Send to WEB
        // disabled. It keeps the addresses it was given, so a test can check that the live
        // document was passed and not a copy.
        senders_.SendTimedPlayToWeb = [this](QWidget *owner, const QString &fileName, TTimedPlayFile &document) {
            sentOwner = owner;
            sentDocument = &document;
            sent_ << "web:" + fileName;
        };
        // An exception raised while an edit is stored lands in errors, which lets a test count the
        // failed edits and read their messages.
        core::TDorunApplication::SetExceptionHandler([this](const std::exception &e) { errors << e.what(); });
        OpenWindow(true);
        list = Child<QTreeWidget>(form.get(), "lsv1");
        playType = Child<QComboBox>(form.get(), "cbbPlayType");
        startDate = Child<QDateEdit>(form.get(), "dtpStartDate");
        stopDate = Child<QDateEdit>(form.get(), "dtpStopDate");
        // The widgets are numbered from 1 and the arrays from 0, so boxes[1] is chkTime2 and
        // belongs to pickers[1], dtpTime2.
        for (int i = 0; i < 3; ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            boxes[i] = Child<QCheckBox>(form.get(), ("chkTime" + n).constData());
            pickers[i] = Child<QTimeEdit>(form.get(), ("dtpTime" + n).constData());
        }
        repeat = Child<QRadioButton>(form.get(), "rbRepeatTimes");
        repeatTimes = Child<QLineEdit>(form.get(), "edtRepeatTimes");
        play = Child<QRadioButton>(form.get(), "rbPlayTime");
        playTime = Child<QLineEdit>(form.get(), "edtPlayTime");
        fileName = Child<QLineEdit>(form.get(), "edtFileName");
        browse = Child<QToolButton>(form.get(), "btnBrowse");
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is removed before the fixture goes away; a
        // later call would write to a destroyed list.
        core::TDorunApplication::SetExceptionHandler(nullptr);
        KindWindowFixture::TearDown();
    }
    void Click(const char *name) { Child<QPushButton>(form.get(), name)->click(); }
    QString Title(bool modified) const { return "TimedPlay - " + manager->GetFileName() + (modified ? " *" : ""); }
    QStringList Row(int i) const
    {
        QTreeWidgetItem *row = list->topLevelItem(i);
        return {row->text(0), row->text(1), row->text(2)};
    }
    // Reads the entry in the document, not the widgets, so a test can tell a stored edit from text
    // that is merely in the editor.
    TTimedPlayItem &Item(int i) const { return manager->SettingsFile().GetItem(i); }
    // Opens a list of the given item sections.
    QString Open(const QString &items, int count)
    {
        // The file goes through the window's own open action, with the prompt answered in advance
        // and the answer cleared afterwards so that no later prompt picks it up. The caller keeps
        // count equal to the number of item sections passed.
        const QString file = NewFolder("open") + "/mine.dtp";
        WriteFile(file, ("[General]\r\nItemCount=" + QString::number(count) + "\r\n" + items).toUtf8());
        prompts_.openChoice = file;
        Trigger(*form, "Act_OpenFile");
        prompts_.openChoice.clear();
        return file;
    }
    // Enabled state of: play type, dates, the three boxes, the three
    // pickers, both radio buttons, repeat edit, play-time edit, file edit,
    // browse button.
    std::string EnabledMap() const
    {
        // One digit per widget, 15 in all, in the order of the list below. For example
        // 100000000111011 has the play type on, dates, boxes and pickers off, both radio buttons
        // and the repeat edit on, the play-time edit off, and the file edit and browse button on.
        std::string map;
        for (QWidget *w : std::initializer_list<QWidget *>{playType, startDate, stopDate, boxes[0], boxes[1], boxes[2],
                                                           pickers[0], pickers[1], pickers[2], repeat, play,
                                                           repeatTimes, playTime, fileName, browse})
            map += w->isEnabled() ? '1' : '0';
        return map;
    }

    // The clock is declared before the scoped clock that refers to it: members are destroyed in
    // reverse order, so the scope ends while the clock still exists.
    core::TManualClock clock{kNow};
    core::TScopedClock scopedClock{clock};
    QStringList errors;
    QWidget *sentOwner = nullptr;
    TTimedPlayFile *sentDocument = nullptr;
    QTreeWidget *list = nullptr;
    QComboBox *playType = nullptr;
    QDateEdit *startDate = nullptr;
    QDateEdit *stopDate = nullptr;
    QCheckBox *boxes[3] = {};
    QTimeEdit *pickers[3] = {};
    QRadioButton *repeat = nullptr;
    QLineEdit *repeatTimes = nullptr;
    QRadioButton *play = nullptr;
    QLineEdit *playTime = nullptr;
    QLineEdit *fileName = nullptr;
    QToolButton *browse = nullptr;
};

// With no entry selected there is nothing to store into, so Delete and edits to the text fields
// must leave both the document and its modified flag alone.
TEST_F(TimedPlayEditFormTest, AnEmptyListShowsTheDefaultsAndEditsChangeNothing)
{
    EXPECT_EQ(form->windowTitle(), Title(false));
    EXPECT_EQ(QFileInfo(manager->GetFileName()).fileName(), "timedplay.dtp");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(list->headerItem()->text(0), "Play Type");
    EXPECT_EQ(list->headerItem()->text(1), "Play Time");
    EXPECT_EQ(list->headerItem()->text(2), "File Name");
    // Play type, radio buttons, file and browse off; the repeat edit follows
    // its (checked) button.
    EXPECT_EQ(EnabledMap(), "000000000001000");
    // Without a selection the editors, the enabled repeat edit too, show
    // the button face.
    const QPalette standard = QApplication::palette(repeatTimes);
    for (QWidget *editor : std::initializer_list<QWidget *>{repeatTimes, playTime, fileName, startDate})
        EXPECT_EQ(editor->palette().color(QPalette::Base), standard.color(QPalette::Button))
            << editor->objectName().toStdString();
    // The trailing space is part of the combo's text; the list row of an immediate entry reads the
    // same words without it.
    EXPECT_EQ(playType->currentText(), "Play Immediately ");
    EXPECT_EQ(playType->itemText(1), "Play On Time");
    // Without an entry the date editors show the clock's day. A new entry shows its own stored
    // zero instead.
    EXPECT_EQ(startDate->date(), QDate(2025, 1, 1));
    EXPECT_EQ(stopDate->date(), QDate(2025, 1, 1));
    EXPECT_TRUE(repeat->isChecked());
    EXPECT_EQ(repeatTimes->text(), "0");
    EXPECT_EQ(playTime->text(), "00:00:00");
    EXPECT_EQ(fileName->text(), "");

    Click("btnDelete");
    // setText emits textChanged just as typing does, so these two lines run whatever the window
    // does on an edit, even though the file edit is disabled.
    repeatTimes->setText("5");
    fileName->setText("a.mp4");
    EXPECT_EQ(manager->SettingsFile().GetItemCount(), 0);
    EXPECT_EQ(form->windowTitle(), Title(false));
}

TEST_F(TimedPlayEditFormTest, ToolsOfferSendToWebAndExportPackageButNoSendToSign)
{
    EXPECT_EQ(form->menuBar()->actions().at(1)->text(), "&Tools");
    QStringList tools;
    // Hidden actions remain in the menu's action list, so the test filters by visibility to get
    // what a user sees.
    for (QAction *action : form->menuBar()->actions().at(1)->menu()->actions())
        if (action->isVisible())
            tools << action->text();
    EXPECT_EQ(tools, (QStringList{"&Send to WEB...", "&Export Package..."}));
    EXPECT_FALSE(form->Action("Act_SendToSign")->isEnabled());
    QStringList bar;
    for (QAction *action : Child<QToolBar>(form.get(), "ToolBar1")->actions())
        if (action->isVisible())
            bar << (action->isSeparator() ? QString("|") : action->objectName());
    EXPECT_EQ(bar, (QStringList{"Act_NewFile", "Act_OpenFile", "Act_SaveFile", "|", "Act_SendToWeb", "Act_Export"}));
    // The direct call goes past the disabled action, so the method itself must do nothing for this
    // kind of document.
    form->SendToSign();
    EXPECT_TRUE(sent_.isEmpty());
}

TEST_F(TimedPlayEditFormTest, ANewItemShowsPlayImmediatelyAndTheEnableRulesFollowTheEditor)
{
    Click("btnAdd");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(Row(0), (QStringList{"Play Immediately", "-", ""}));
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_EQ(form->windowTitle(), Title(true));
    // Loaded from the new item: zeros everywhere.
    EXPECT_EQ(repeatTimes->text(), "0");
    // A stored date of 0 is day zero of the day count, 1899-12-30, which shows that the editor was
    // loaded from the entry and not left on today.
    EXPECT_EQ(startDate->date(), QDate(1899, 12, 30));
    EXPECT_EQ(EnabledMap(), "100000000111011");
    EXPECT_EQ(repeatTimes->palette().color(QPalette::Base), QApplication::palette(repeatTimes).color(QPalette::Base));

    // "Play On Time" enables the dates and the boxes at once; a picker
    // waits for its box.
    playType->setCurrentIndex(1);
    // Digits two to six turn on: the two dates and the three boxes. The pickers stay off because
    // no box is ticked yet.
    EXPECT_EQ(EnabledMap(), "111111000111011");
    boxes[1]->setChecked(true);
    // Only the eighth digit changes, the picker of the second box.
    EXPECT_EQ(EnabledMap(), "111111010111011");
    play->setChecked(true);
    // The repeat edit and the play-time edit swap: digit twelve goes off and digit thirteen on.
    // The choice is also stored in the entry at once, as 1 for play time and 0 for repeat.
    EXPECT_EQ(EnabledMap(), "111111010110111");
    EXPECT_EQ(Item(0).PlayTimeType(), 1);
    repeat->setChecked(true);
    EXPECT_EQ(Item(0).PlayTimeType(), 0);
    // Going back to immediate play turns off the dates, boxes and pickers together, including the
    // second picker whose box was ticked.
    playType->setCurrentIndex(0);
    EXPECT_EQ(EnabledMap(), "100000000111011");
    EXPECT_TRUE(errors.isEmpty());
}

// Each edit stores the whole editor, not just the changed field, in a fixed order where the repeat
// count comes before the play time and the file name after it. An invalid play time raises an
// exception, so the fields before it are stored and the file name is not.
TEST_F(TimedPlayEditFormTest, AnEditStoresTheEditorInOrderAndABadPlayTimeStopsBeforeTheFileName)
{
    Click("btnAdd");
    // An immediate entry's dates become today.
    fileName->setText("/v/a.mp4");
    EXPECT_EQ(Item(0).FileName(), "/v/a.mp4");
    // The entry was created with date 0; storing it as an immediate entry replaced both dates with
    // the clock's day.
    EXPECT_EQ(Item(0).StartDate(), kToday);
    EXPECT_EQ(Item(0).StopDate(), kToday);
    EXPECT_EQ(Item(0).RepeatTimes(), 0);

    repeatTimes->setText("many");
    // Text that is not a number is stored as 1, not as 0; x7 further down gives 1 as well.
    EXPECT_EQ(Item(0).RepeatTimes(), 1);
    repeatTimes->setText("12");
    EXPECT_EQ(Item(0).RepeatTimes(), 12);

    // Emptying the field leaves just the separators of its time mask, and that text is what the
    // error message quotes.
    playTime->setText("");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "\"  :  :  \" is not a valid time!");
    // The play time is still invalid, so each of the next three edits stores its earlier fields
    // and then raises again: one error before plus three makes four.
    repeatTimes->setText("x7");
    playType->setCurrentIndex(1);
    fileName->setText("/v/b.mp4");
    // Everything up to the play time went in; the file name did not.
    EXPECT_EQ(errors.size(), 4);
    EXPECT_EQ(Item(0).PlayType(), 1);
    EXPECT_EQ(Item(0).RepeatTimes(), 1);
    // The failed conversion leaves the old play time of 0 in the entry.
    EXPECT_EQ(Item(0).PlayTime(), 0);
    EXPECT_EQ(Item(0).FileName(), "/v/a.mp4");

    // A valid time lets the store run to its end: 00:01:30 becomes 90 seconds, and the file name
    // typed earlier, still waiting in the editor, is stored with it.
    playTime->setText("00:01:30");
    EXPECT_EQ(errors.size(), 4);
    EXPECT_EQ(Item(0).PlayTime(), 90);
    EXPECT_EQ(Item(0).FileName(), "/v/b.mp4");
    EXPECT_EQ(Row(0), (QStringList{"Play On Time", "2025/01/01-2025/01/01", "/v/b.mp4"}));

    startDate->setDate(QDate(2025, 2, 1));
    stopDate->setDate(QDate(2025, 3, 31));
    // The third box is ticked before the first on purpose: the row lists times by box number, not
    // in the order they were ticked.
    boxes[2]->setChecked(true);
    pickers[2]->setTime(QTime(20, 0, 0));
    boxes[0]->setChecked(true);
    pickers[0]->setTime(QTime(8, 5, 9));
    // The second time is left out of the row because its box is not ticked, although the entry
    // still has a value for it.
    EXPECT_EQ(Row(0), (QStringList{"Play On Time", "2025/02/01-2025/03/31 08:05:09 20:00:00", "/v/b.mp4"}));
    EXPECT_EQ(Item(0).StartDate(), core::DateToDays(QDate(2025, 2, 1)));
    EXPECT_EQ(core::DaysToTime(Item(0).Time3()), QTime(20, 0, 0));
    EXPECT_FALSE(Item(0).EnableTime2());

    // Hiding the window saves the document, so the file can be read straight afterwards.
    form->hide();
    const QByteArray saved = ReadFile(manager->GetFileName());
    // The text fixes the key order, the line ends and the formats: dates with slashes, flags as 1
    // or 0, the play time in seconds. An unticked time is still written, as 00:00:00.
    EXPECT_TRUE(saved.contains("[Item_0]\r\nPlayType=1\r\nStartDate=2025/02/01\r\nStopDate=2025/03/31\r\n"
                               "EnableTime1=1\r\nTime1=08:05:09\r\nEnableTime2=0\r\nTime2=00:00:00\r\n"
                               "EnableTime3=1\r\nTime3=20:00:00\r\nPlayTimeType=0\r\nRepeatTimes=1\r\n"
                               "PlayTime=90\r\nFileName=/v/b.mp4\r\n"))
        << saved.constData();
}

TEST_F(TimedPlayEditFormTest, TimesAreListedOnlyWhenTickedAndOnlyForPlayOnTime)
{
    // The first entry has a ticked time but is immediate, so its row shows a dash. The second has
    // PlayType 2, which the window treats like 1.
    const QString file = Open("[Item_0]\r\nPlayType=0\r\nEnableTime1=1\r\nTime1=08:00:00\r\nFileName=/v/a.mp4\r\n"
                              "RepeatTimes=3\r\n"
                              "[Item_1]\r\nPlayType=2\r\nStartDate=2025/05/01\r\nStopDate=2025/05/02\r\n"
                              "EnableTime1=0\r\nTime1=07:00:00\r\nEnableTime2=1\r\nTime2=09:30:00\r\n"
                              "PlayTimeType=1\r\nPlayTime=3725\r\nFileName=/v/b.mp4\r\n",
                              2);
    EXPECT_EQ(form->windowTitle(), "TimedPlay - " + file);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(Row(0), (QStringList{"Play Immediately", "-", "/v/a.mp4"}));
    EXPECT_EQ(Row(1), (QStringList{"Play On Time", "2025/05/01-2025/05/02 09:30:00", "/v/b.mp4"}));
    // The first row is selected and shown.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_EQ(repeatTimes->text(), "3");
    // The box shows the stored tick even though it is disabled for an immediate entry.
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_EQ(EnabledMap(), "100000000111011");

    list->setCurrentItem(list->topLevelItem(1));
    // The stored type 2 appears as combo row 1, Play On Time.
    EXPECT_EQ(playType->currentIndex(), 1);
    EXPECT_EQ(startDate->date(), QDate(2025, 5, 1));
    EXPECT_FALSE(boxes[0]->isChecked());
    EXPECT_EQ(pickers[1]->time(), QTime(9, 30, 0));
    EXPECT_TRUE(play->isChecked());
    // 3725 seconds are 3600 + 120 + 5, shown as 01:02:05.
    EXPECT_EQ(playTime->text(), "01:02:05");
    EXPECT_EQ(fileName->text(), "/v/b.mp4");
    EXPECT_EQ(EnabledMap(), "111111010110111");
    // Showing an entry changes nothing.
    EXPECT_EQ(form->windowTitle(), "TimedPlay - " + file);
    // The type is still 2: had filling the editor triggered a store, the combo's row 1 would have
    // replaced it and the title would have gained a star.
    EXPECT_EQ(Item(1).PlayType(), 2);
}

TEST_F(TimedPlayEditFormTest, DeleteItemRemovesTheSelectedEntryOnly)
{
    Open("[Item_0]\r\nFileName=/v/a.mp4\r\n[Item_1]\r\nFileName=/v/b.mp4\r\n[Item_2]\r\nFileName=/v/c.mp4\r\n", 3);
    // The middle entry is chosen so that a wrong index would show: after the delete, the third
    // entry must have moved to index 1 in both document and list.
    list->setCurrentItem(list->topLevelItem(1));
    Click("btnDelete");
    ASSERT_EQ(manager->SettingsFile().GetItemCount(), 2);
    EXPECT_EQ(Item(1).FileName(), "/v/c.mp4");
    EXPECT_EQ(Row(1)[2], "/v/c.mp4");
    // In Qt, clearing the selection does not reset the current item. The disabled editor and the
    // second Delete, which removes nothing, show that the window goes by the selection.
    list->clearSelection();
    EXPECT_EQ(EnabledMap(), "000000000001000");
    Click("btnDelete");
    EXPECT_EQ(manager->SettingsFile().GetItemCount(), 2);
    EXPECT_EQ(list->topLevelItemCount(), 2);
}

TEST_F(TimedPlayEditFormTest, BrowsePutsTheChosenFileIntoTheEntry)
{
    Click("btnAdd");
    const QString video = NewFolder("videos") + "/clip.mp4";
    WriteFile(video, "v");
    prompts_.openChoice = video;
    // The chosen path must reach three places: the edit, the stored entry and the row's third
    // column.
    browse->click();
    EXPECT_EQ(fileName->text(), video);
    EXPECT_EQ(Item(0).FileName(), video);
    EXPECT_EQ(Row(0)[2], video);
}

TEST_F(TimedPlayEditFormTest, SendToWebHandsOverTheListUnsaved)
{
    Click("btnAdd");
    fileName->setText("/v/a.mp4");
    // The file's bytes are taken while the document already has unsaved edits; finding them
    // unchanged after the send proves that sending did not save.
    const QByteArray before = ReadFile(manager->GetFileName());
    Trigger(*form, "Act_SendToWeb");
    EXPECT_EQ(sent_, QStringList{"web:" + manager->GetFileName()});
    EXPECT_EQ(sentOwner, form.get());
    // The same address means the sender works on the live document, so it sees the edits that are
    // not yet on disk.
    EXPECT_EQ(sentDocument, &manager->SettingsFile());
    EXPECT_EQ(ReadFile(manager->GetFileName()), before);
    EXPECT_EQ(form->windowTitle(), Title(true));
    // No package was written into the export folder either.
    EXPECT_TRUE(QDir(config_->ExportPath).isEmpty());
}

TEST_F(TimedPlayEditFormTest, SendToWebIsDisabledWithoutItsSender)
{
    senders_.SendTimedPlayToWeb = nullptr;
    // A second window over the same manager is needed because the fixture's own window was made
    // while the sender was still set.
    TTimedPlayEditForm other(*manager, senders_);
    EXPECT_FALSE(other.Action("Act_SendToWeb")->isEnabled());
    // Calling the method directly bypasses the disabled action; it must return without trying the
    // empty sender.
    other.SendToWeb();
    EXPECT_TRUE(sent_.isEmpty());
}

TEST_F(TimedPlayEditFormTest, ExportProposesTheListsNameAsAPackage)
{
    struct TCase {
        bool newDocument;
        QString expected;
    };
    // A new document has the bare name timedplay and an opened one is mine.dtp; both proposals
    // drop the folder and any extension and add .package.
    for (const TCase &c : {TCase{true, "timedplay.package"}, TCase{false, "mine.package"}}) {
        if (c.newDocument) {
            // No answers the question about saving changes, should the window ask it before
            // starting a new document.
            prompts_.saveAnswer = core::TSaveAnswer::No;
            Trigger(*form, "Act_NewFile");
            EXPECT_EQ(form->windowTitle(), "TimedPlay - timedplay");
        } else {
            Open(QString(), 0);
        }
        // Earlier prompts from the new or open action are dropped, so the comparison sees just the
        // one Export asks.
        prompts_.asked.clear();
        form->Export();
        EXPECT_EQ(prompts_.asked, QStringList{"save-as:" + config_->ExportPath + "/" + c.expected});
    }
}

TEST_F(TimedPlayEditFormTest, ExportWritesAContentPackageOfTheEditedList)
{
    // The apostrophe in the name is there to test escaping: the script's caption must carry it as
    // an XML entity.
    const QString video = NewFolder("videos") + "/it's.mp4";
    WriteFile(video, "not really a video");
    Click("btnAdd");
    prompts_.openChoice = video;
    browse->click();
    playType->setCurrentIndex(1);
    startDate->setDate(QDate(2025, 6, 1));
    stopDate->setDate(QDate(2025, 6, 30));
    boxes[1]->setChecked(true);
    pickers[1]->setTime(QTime(18, 45, 0));
    play->setChecked(true);
    playTime->setText("00:02:00");

    const QString folder = NewFolder("exported");
    const QString package = folder + "/list.package";
    prompts_.saveChoice = package;
    QString message;
    // The message box is raised during the export, so its closer has to be in place before the
    // action is triggered.
    workspacetest::CloseMessageBox(&message);
    Trigger(*form, "Act_Export");
    EXPECT_EQ(message, "File " + package + " been packed.");
    // The media file is packed under the MD5 of its contents plus its own extension, so the
    // expected member name is computed from the same bytes that were written above.
    const QString digest =
        QCryptographicHash::hash("not really a video", QCryptographicHash::Md5).toHex();
    // This package opens with the content password, unlike the setting packages of the other
    // windows, which use the settings password.
    EXPECT_EQ(Unpack(package, config_->ContentPackagePassword, folder + "/unpacked"),
              (QStringList{digest + ".mp4", "contenttype.xml", "script_.xml"}));
    EXPECT_EQ(ReadFile(folder + "/unpacked/contenttype.xml"), "TIMEDPLAY");
    const QByteArray script = ReadFile(folder + "/unpacked/script_.xml");
    EXPECT_TRUE(script.contains("playtype=\"playontime\"")) << script.constData();
    // The script writes dates with dashes, while the saved list file uses slashes.
    EXPECT_TRUE(script.contains("startdate=\"2025-06-01\"")) << script.constData();
    EXPECT_TRUE(script.contains("time2=\"18:45:00\"")) << script.constData();
    // Only the second box was ticked, so the script has time2 and no attribute for the first time.
    EXPECT_FALSE(script.contains("time1=")) << script.constData();
    // The typed 00:02:00 is exported as 120 seconds.
    EXPECT_TRUE(script.contains("playtime=\"120\"")) << script.constData();
    EXPECT_TRUE(script.contains("caption=\"it&apos;s.mp4\"")) << script.constData();
    // The list itself was not saved by the export.
    EXPECT_EQ(form->windowTitle(), Title(true));
}

TEST_F(TimedPlayEditFormTest, LanguageChangeTranslatesMenusColumnsAndTitle)
{
    QTemporaryDir lang;
    // The section is named after the form's class, and its keys cover the caption, the columns by
    // index, a menu and a text used in the rows.
    WriteFile(lang.path() + "/Deutsch.ini", "[TTimedPlayEditForm]\r\nself.Caption=Zeitplan\r\n"
                                            "lsv1.Columns[0]=Art\r\nlsv1.Columns[1]=Zeit\r\n"
                                            "lsv1.Columns[2]=Datei\r\nMenu_2=&Extras\r\n"
                                            "PlayImmediately=Sofort\r\n");
    platform::TLanguageFilter filter(lang.path());
    filter.Activate();
    // The window is made after the filter is active but before a language is chosen, so its texts
    // must change in place while it exists.
    TTimedPlayEditForm translated(*manager, senders_);
    // The folder holds a single language file, so index 0 selects it.
    filter.SetLanguageIndex(0);
    QTreeWidget *columns = Child<QTreeWidget>(&translated, "lsv1");
    EXPECT_EQ(columns->headerItem()->text(0), "Art");
    EXPECT_EQ(columns->headerItem()->text(1), "Zeit");
    EXPECT_EQ(columns->headerItem()->text(2), "Datei");
    EXPECT_EQ(translated.menuBar()->actions().at(1)->text(), "&Extras");
    // The caption is translated and the document's file name is added again behind it.
    EXPECT_EQ(translated.windowTitle(), "Zeitplan - " + manager->GetFileName());
    Child<QPushButton>(&translated, "btnAdd")->click();
    // A row added after the change takes its text from the chosen language too.
    EXPECT_EQ(columns->topLevelItem(0)->text(0), "Sofort");
}

}  // namespace
}  // namespace settingsuitest
