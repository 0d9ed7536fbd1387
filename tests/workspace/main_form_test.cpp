// The main window offscreen: its actions run by name against the model and
// the files (new, open, save, recent, the Edit menu, Options), the title,
// the language entries, the save check before publishing, the hand-over of
// a second start and closing; Help and the manual the build writes for it.
#include "workspace/main_form.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include "core/default_screen_settings.h"
#include "core/ui/message_form.h"
#include "dialog_driver.h"
#include "main_form_fixture.h"
#include "model/content_item.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "platform/program_folder.h"
#include "workspace/background_form.h"
#include "workspace/play_edit_form.h"
#include "workspace/tree/window_select_form.h"
#include "workspace/window_editor/window_edit_form.h"
#include "workspace/window_editor/window_edit_panel.h"

namespace {

using platform::TSingleInstanceMessage;
using workspace::TMainForm;
using workspacetest::CloseMessageBox;
using workspacetest::MainFormTest;
using workspacetest::TreeEqualsModel;
using workspacetest::WhenShown;

// The title and the recent-file entries show paths through ShortenPath.
TEST(MainFormShortenPathTest, KeepsTheFoldersThatFitThenDotsAndTheFileName)
{
    // The second path has 53 characters. Its first three folders take 33 with their slashes and
    // stay, while the fourth gives way to the dots. The third path is the same without the leading
    // slash, and none is added to it.
    const struct {
        const char *path;
        const char *shown;
    } cases[] = {
        {"/home/user/show.dsc", "/home/user/show.dsc"},
        {"/aaaaaaaaaa/bbbbbbbbbb/cccccccccc/dddddddddd/show.dsc", "/aaaaaaaaaa/bbbbbbbbbb/cccccccccc/.../show.dsc"},
        {"aaaaaaaaaa/bbbbbbbbbb/cccccccccc/dddddddddd/show.dsc", "aaaaaaaaaa/bbbbbbbbbb/cccccccccc/.../show.dsc"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TMainForm::ShortenPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.shown)) << c.path;
}

// Turns a menu or toolbar into a list that can be compared in one step: a dash for a separator,
// the title for a submenu and the object name for an action. Object names do not change with the
// language, but submenu titles do.
QStringList Entries(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *action : actions)
        names << (action->isSeparator() ? QStringLiteral("-")
                  : action->menu()    ? action->menu()->title()
                                      : action->objectName());
    return names;
}

// Answers the next message box with OK (1) or Cancel (2), noting its text.
void AnswerMessageBox(int result, QString *text)
{
    // Only arranges the answer, so it must be called before the code that opens the box. The text
    // is written when the box appears, which means the string behind the pointer has to live until
    // then.
    WhenShown<core::TMessageForm>([result, text](core::TMessageForm *box) {
        *text = box->Label()->Caption();
        // Ends the box with this result, as if the matching button had been pressed.
        box->done(result);
    });
}

// Checks the action table in two ways: a sample of actions by caption and shortcut, then the menus
// and the toolbar by the order of their entries.
TEST_F(MainFormTest, MakesEveryActionWithItsCaptionShortcutMenuAndToolbarPlace)
{
    CreateForm();
    struct Row {
        const char *name;
        const char *caption;
        QKeySequence shortcut;
    };
    // Captions are compared with their ampersands, which mark the access keys. An empty key
    // sequence means that the action must have no shortcut at all.
    const Row rows[] = {
        {"Act_NewFile", "&New File", QKeySequence("Ctrl+N")},
        {"Act_OpenFile", "&Open File...", QKeySequence("Ctrl+O")},
        {"Act_SaveFile", "&Save File", QKeySequence("Ctrl+S")},
        {"Act_SaveAsFile", "S&ave As File...", QKeySequence("Ctrl+A")},
        {"Act_RecentFile0", "<&EMPTY>", {}},
        {"Act_Exit", "E&xit", {}},
        {"Act_MoveWindowDown", "M&ove Window Down", {}},
        {"Act_LedScreenParameterConfiguration", "LED Screen Parameter Configuration...", {}},
        {"Act_Preview", "P&review...", QKeySequence("F9")},
        {"Act_UploadUpgradeLAN", "Uploa&d Upgrade (LAN)...", {}},
        {"Act_Help", "&Help...", QKeySequence("F1")},
        {"Act_About", "&About...", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Act(row.name)->text(), row.caption);
        EXPECT_EQ(Act(row.name)->shortcut(), row.shortcut);
    }

    EXPECT_EQ(Entries(form->menuBar()->actions()),
              (QStringList{"&File", "&Edit", "&Sign Configuration", "&Tools", "&Help"}));
    const QList<QAction *> menus = form->menuBar()->actions();
    EXPECT_EQ(Entries(menus[0]->menu()->actions()),
              (QStringList{"Act_NewFile", "Act_OpenFile", "Act_SaveFile", "Act_SaveAsFile", "-", "&Recent Files",
                           "-", "Act_Exit"}));
    // The sum is 20 entries, separators included. For this menu and the next only the number is
    // checked, not the names or their order.
    EXPECT_EQ(menus[1]->menu()->actions().size(), 3 + 1 + 5 + 1 + 5 + 1 + 4);
    EXPECT_EQ(menus[2]->menu()->actions().size(), 16);
    EXPECT_EQ(Entries(menus[3]->menu()->actions()),
              (QStringList{"Act_Preview", "-", "Act_SendToWeb", "Act_SendToSign", "Act_ExportPackage",
                           "Act_UploadPackageLAN", "Act_BatchUploadPackageLAN", "Act_UploadPackageFTP",
                           "Act_UploadConfigureLAN", "Act_UploadUpgradeLAN", "-", "Act_Options", "-",
                           "&Languages"}));
    EXPECT_EQ(Entries(menus[4]->menu()->actions()), (QStringList{"Act_Help", "-", "Act_About"}));
    EXPECT_EQ(Entries(form->Actions().ToolBar()->actions()),
              (QStringList{"Act_NewFile", "Act_OpenFile", "Act_SaveFile", "-", "Act_Preview", "-", "Act_SendToWeb",
                           "Act_SendToSign", "Act_ExportPackage", "-", "Act_Help", "Act_About"}));
}

// Actions whose windows cannot be opened yet must be disabled and not merely do nothing; a second
// list guards against disabling too much.
TEST_F(MainFormTest, SignConfigurationAndPublishingWaitDisabledForTheirWindows)
{
    CreateForm();
    const QList<QAction *> menus = form->menuBar()->actions();
    QStringList waiting;
    // Takes the names from the menu itself, so an entry added there later is held to the same rule
    // without a change here.
    for (QAction *action : menus[2]->menu()->actions())
        waiting << action->objectName();
    waiting << "Act_SendToWeb" << "Act_SendToSign" << "Act_ExportPackage" << "Act_UploadPackageLAN"
            << "Act_BatchUploadPackageLAN" << "Act_UploadPackageFTP" << "Act_UploadConfigureLAN"
            << "Act_UploadUpgradeLAN" << "Act_RecentFile0";
    for (const QString &name : waiting)
        EXPECT_FALSE(form->Actions().Action(name)->isEnabled()) << name.toStdString();
    for (const char *name : {"Act_NewFile", "Act_OpenFile", "Act_SaveFile", "Act_SaveAsFile", "Act_Exit",
                             "Act_ModifyRegion", "Act_NewSchedule", "Act_Options", "Act_Help", "Act_About"})
        EXPECT_TRUE(Act(name)->isEnabled()) << name;
    // An unknown name throws instead of giving null, so a misspelt action name in a test shows up
    // at once.
    EXPECT_THROW(form->Actions().Action("Act_Nothing"), std::out_of_range);
}

// Follows one session through the files: new, save as, open another, return by the recent list,
// save. Each step starts from the state the one before it left, so their order matters.
TEST_F(MainFormTest, NewSaveAsOpenAndRecentFilesGoThroughTheFileManager)
{
    CreateForm();
    // Entry 0 is the placeholder of an empty list; it is hidden as soon as a real file takes entry
    // 1.
    EXPECT_TRUE(Act("Act_RecentFile0")->isVisible());
    Trigger("Act_NewFile");
    EXPECT_EQ(files->GetFileName(), "New Script");
    // Compares the whole tree with the model, because replacing the project must also rebuild the
    // nodes.
    EXPECT_TRUE(TreeEqualsModel(*form->WindowSelectForm()->Tree(), *files->FileDB().Root()));
    EXPECT_EQ(form->windowTitle(), "DORUNEDITOR - 0.17 - New Script");

    const QString first = ScriptFile("first.dsc");
    // The scripted prompt gives this path in place of a file dialog, so it has to be set before
    // the action runs.
    prompts.saveChoice = first;
    Trigger("Act_SaveAsFile");
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_EQ(files->GetFileName(), first);
    EXPECT_EQ(form->windowTitle(), "DORUNEDITOR - 0.17 - " + TMainForm::ShortenPath(first));
    EXPECT_FALSE(Act("Act_RecentFile0")->isVisible());
    EXPECT_TRUE(Act("Act_RecentFile1")->isVisible());
    EXPECT_EQ(Act("Act_RecentFile1")->text(), TMainForm::ShortenPath(first));
    EXPECT_FALSE(Act("Act_RecentFile2")->isVisible());

    // The root region gets its own name, which later tells whether the content of this file or of
    // the first one is loaded.
    const QString second = MakeProject("second.dsc", "Second");
    prompts.openChoice = second;
    Trigger("Act_OpenFile");
    EXPECT_EQ(files->GetFileName(), second);
    EXPECT_EQ(files->FileDB().Root()->RegionName(), "Second");
    EXPECT_TRUE(TreeEqualsModel(*form->WindowSelectForm()->Tree(), *files->FileDB().Root()));
    // The newest file comes first, so opening the second one pushes the first from entry 1 to
    // entry 2.
    EXPECT_EQ(Act("Act_RecentFile1")->text(), TMainForm::ShortenPath(second));
    EXPECT_EQ(Act("Act_RecentFile2")->text(), TMainForm::ShortenPath(first));

    // Choosing an entry opens its file and also moves it to the front: the first file goes from
    // entry 2 back to entry 1.
    Trigger("Act_RecentFile2");
    EXPECT_EQ(files->GetFileName(), first);
    // "All" is the root name of the default content with which the first file was saved.
    EXPECT_EQ(files->FileDB().Root()->RegionName(), "All");
    EXPECT_TRUE(TreeEqualsModel(*form->WindowSelectForm()->Tree(), *files->FileDB().Root()));
    EXPECT_EQ(Act("Act_RecentFile1")->text(), TMainForm::ShortenPath(first));

    files->FileDB().Root()->SetRegionName("Saved");
    Trigger("Act_SaveFile");
    EXPECT_FALSE(files->GetModified());
    // A separate database reads the file again, so the name is known to come from the disk and not
    // from the open project.
    model::TFileDB reread;
    reread.LoadFromFile(first);
    EXPECT_EQ(reread.Root()->RegionName(), "Saved");
}

TEST_F(MainFormTest, StartupFileOpensTheDefaultProjectAndBuildsTheTree)
{
    CreateForm();
    form->OpenStartupFile();
    // Only the end of the path is fixed; the folder in front of it depends on where the test runs.
    EXPECT_TRUE(files->GetFileName().endsWith("/scripts/default.dsc"));
    EXPECT_TRUE(QFile::exists(files->GetFileName()));
    EXPECT_TRUE(TreeEqualsModel(*form->WindowSelectForm()->Tree(), *files->FileDB().Root()));
}

TEST_F(MainFormTest, TitleShowsTheModifiedMarkUntilSaved)
{
    CreateForm();
    const QString project = MakeProject("marked.dsc", "All");
    ASSERT_TRUE(form->OpenFile(project, false));
    const QString title = "DORUNEDITOR - 0.17 - " + TMainForm::ShortenPath(project);
    EXPECT_EQ(form->windowTitle(), title);
    // Changes the model directly and calls nothing on the window, so the title can only be right
    // if the window follows the model's changes by itself.
    files->FileDB().Root()->Content()->GetScript(0)->GetProgram(0)->SetCaption("Changed");
    EXPECT_EQ(form->windowTitle(), title + " *");
    Trigger("Act_SaveFile");
    EXPECT_EQ(form->windowTitle(), title);
}

// Runs the commands one after another on a growing project. Most steps rely on the selection left
// by the step before, so moving a line changes which item the next command acts on.
TEST_F(MainFormTest, EditMenuRunsTheTreeCommandsOnTheSelection)
{
    CreateForm();
    form->OpenStartupFile();
    model::TContentItem *content = files->FileDB().Root()->Content();
    model::TScriptItem *script = content->GetScript(0);
    workspace::TWindowSelectForm *tree = form->WindowSelectForm();

    Trigger("Act_NewSchedule");
    ASSERT_EQ(content->GetScriptCount(), 2);
    EXPECT_EQ(content->GetScript(1)->GetProgram(0)->Caption(), "New Program");
    // The new schedule is selected once it is made, so this moves it from index 1 to 0 and the
    // original schedule ends up at 1.
    Trigger("Act_MoveScheduleUp");
    EXPECT_EQ(content->GetScript(1), script);

    // Goes back to the original schedule, so that the new program is added there and not to the
    // schedule just made.
    tree->SelectScript(script);
    Trigger("Act_NewProgram");
    ASSERT_EQ(script->GetProgramCount(), 2);
    Trigger("Act_MoveProgramUp");
    EXPECT_EQ(script->GetProgram(0)->Caption(), "New Program");
    Trigger("Act_NewWindow");
    // The new program already had one window, so adding one gives 2 and deleting it gives 1 again.
    EXPECT_EQ(script->GetProgram(0)->GetWindowCount(), 2);
    Trigger("Act_DeleteWindow");
    EXPECT_EQ(script->GetProgram(0)->GetWindowCount(), 1);
    Trigger("Act_ModifyProgram");
    Trigger("Act_ModifySchedule");
    Trigger("Act_ModifyRegion");
    // The log holds five calls in order: the new schedule, the new program and the three Modify
    // commands. Moving, deleting and adding a window ask through no item dialog.
    EXPECT_EQ(dialogs.calls, (QStringList{"script:WindowSelectForm", "program:WindowSelectForm",
                                          "program:WindowSelectForm", "script:WindowSelectForm",
                                          "region:WindowSelectForm"}));
    // Modify Region needs no new selection, so this still acts on one of the two schedules and
    // leaves one.
    Trigger("Act_DeleteSchedule");
    EXPECT_EQ(content->GetScriptCount(), 1);
    EXPECT_TRUE(TreeEqualsModel(*tree->Tree(), *files->FileDB().Root()));
}

TEST_F(MainFormTest, NewRegionOnlyWithMultipleLevelRegionsAllowed)
{
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // Set before the window is made, since the test expects the window to take the setting up
        // when it is built; hence a new window for each value.
        config->AllowCreateMultipleLevelRegion = allowed;
        CreateForm();
        EXPECT_EQ(Act("Act_NewRegion")->isEnabled(), allowed);
        // Assigning a new window would build it before the old one is destroyed; the reset keeps
        // two from existing at once.
        form.reset();
    }
}

struct OptionsCase {
    const char *name;
    int rootWidth;  // 0: the default screen
    bool confirmed;
    QSize expected;
};

class MainFormOptionsTest : public MainFormTest, public testing::WithParamInterface<OptionsCase> {};

// A root that still has the old default size follows a new default, while a root with a size of
// its own keeps it. Cancelling the dialog changes neither.
TEST_P(MainFormOptionsTest, NewDefaultScreenReachesARootThatUsedTheOldOne)
{
    const OptionsCase &c = GetParam();
    CreateForm();
    form->OpenStartupFile();
    model::TRegionItem *root = files->FileDB().Root();
    // A width of 0 leaves the root at the default of 1024 by 768; 800 by 600 makes it differ from
    // that default.
    if (c.rootWidth)
        root->SetScreenProperty({c.rootWidth, 600, 0, true});
    QObject *owner = nullptr;
    int page = -1;
    // Stands in for the Options dialog: it notes its arguments, changes the settings as a user
    // would and returns whether OK was pressed. It changes them even in the cancelled case, which
    // shows that the root follows the result and not the values.
    core::TConfigManager::SetOptionsDialogRunner([&](QObject *o, int p, core::TConfigManager &settings) {
        owner = o;
        page = p;
        settings.DefaultScreenSettings().ScreenWidth = 1920;
        settings.DefaultScreenSettings().ScreenHeight = 1080;
        settings.DefaultScreenSettings().ScreenOrientation = 1;
        return c.confirmed;
    });
    Trigger("Act_Options");
    // The runner is kept outside the window and refers to local variables of this test, so it has
    // to be taken out before they go.
    core::TConfigManager::SetOptionsDialogRunner(nullptr);
    EXPECT_EQ(owner, form.get());
    EXPECT_EQ(page, 0);
    EXPECT_EQ(QSize(root->ScreenWidth(), root->ScreenHeight()), c.expected);
    // Orientation 1 arrives together with the width of 1920; in the other two cases the root keeps
    // orientation 0.
    EXPECT_EQ(root->ScreenOrientation(), c.expected.width() == 1920 ? 1 : 0);
}

// The case names become part of the test names, where gtest accepts only letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Cases, MainFormOptionsTest,
                         testing::Values(OptionsCase{"DefaultRootMoves", 0, true, {1920, 1080}},
                                         OptionsCase{"OwnRootStays", 800, true, {800, 600}},
                                         OptionsCase{"CancelChangesNothing", 0, false, {1024, 768}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Switches to a partly translated language and back, checking that captions, menu titles and the
// window title change in place without a new window.
TEST_F(MainFormTest, LanguageEntriesSwitchTheCaptions)
{
    CreateForm();
    EXPECT_EQ(Act("Act_Language1")->text(), "Deutsch");
    EXPECT_EQ(Act("Act_Language2")->text(), "English");
    EXPECT_TRUE(Act("Act_Language2")->isVisible());
    // The fixture has two language files, so the third entry has nothing to show and stays hidden.
    EXPECT_FALSE(Act("Act_Language3")->isVisible());
    EXPECT_FALSE(Act("Act_Language1")->isChecked());
    const QList<QAction *> menus = form->menuBar()->actions();

    Trigger("Act_Language1");
    // Entries count from 1 and the filter's languages from 0, so entry 1 is language 0.
    EXPECT_EQ(filter->LanguageIndex(), 0);
    EXPECT_TRUE(Act("Act_Language1")->isChecked());
    EXPECT_EQ(Act("Act_NewFile")->text(), "&Neue Datei");
    EXPECT_EQ(menus[0]->menu()->title(), "&Datei");
    // Index 5 is the Recent Files submenu, behind four actions and a separator.
    EXPECT_EQ(Entries(menus[0]->menu()->actions())[5], "&Zuletzt");
    EXPECT_EQ(Entries(menus[3]->menu()->actions()).last(), "&Sprachen");
    // The German file has no title for this menu, so the English one stays.
    EXPECT_EQ(menus[1]->menu()->title(), "&Edit");
    EXPECT_TRUE(form->windowTitle().startsWith("DORUN-DE - 0.17 - "));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "DORUN-DE");

    // The English file holds only a section header, so the captions seen after this are the
    // built-in ones and not translations read from a file.
    Trigger("Act_Language2");
    EXPECT_FALSE(Act("Act_Language1")->isChecked());
    EXPECT_TRUE(Act("Act_Language2")->isChecked());
    EXPECT_EQ(Act("Act_NewFile")->text(), "&New File");
    EXPECT_EQ(menus[0]->menu()->title(), "&File");
    EXPECT_TRUE(form->windowTitle().startsWith("DORUNEDITOR - 0.17 - "));
}

TEST_F(MainFormTest, TheApplicationTitleIsNeverAppendedToWindowTitles)
{
    CreateForm();
    // Goes through both languages first, because a switch is when a display name could be set by
    // mistake.
    Trigger("Act_Language1");
    Trigger("Act_Language2");
    EXPECT_EQ(QCoreApplication::applicationName(), "DORUNEDITOR");
    // No display name is set: the desktop would append it to every title.
    QCoreApplication::setApplicationName("probe");
    // Qt falls back to the application name while no display name is set. Getting the new name
    // back shows that none was set; a stored one would still be returned here.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
}

// One run of the save check: the key chooses the question, and the answer is what the box returns.
struct SaveCheckCase {
    const char *name;
    const char *key;
    bool modified;
    int answer;  // 0: no box expected
    bool result;
    const char *text;
};

class MainFormSaveCheckTest : public MainFormTest, public testing::WithParamInterface<SaveCheckCase> {};

// Checks the returned value, the question, the modified flag and the file on disk together, since
// a save check may only let the action go on when the disk holds the current project.
TEST_P(MainFormSaveCheckTest, ModifiedProjectIsSavedFirstOrTheActionStops)
{
    const SaveCheckCase &c = GetParam();
    CreateForm();
    const QString project = MakeProject("publish.dsc", "All");
    ASSERT_TRUE(form->OpenFile(project, false));
    // Renaming the root is what makes the project count as modified.
    if (c.modified)
        files->FileDB().Root()->SetRegionName("Unsaved");
    // This start value survives if no box appears, so the unmodified case can prove that nothing
    // was asked.
    QString text = "<no box>";
    if (c.answer)
        AnswerMessageBox(c.answer, &text);
    EXPECT_EQ(form->SaveCheck(c.key), c.result);
    EXPECT_EQ(text, c.text);
    // Only a cancelled check leaves changes behind: a modified project with result true has been
    // saved, and an unmodified one had nothing to save.
    EXPECT_EQ(files->GetModified(), c.modified && !c.result);
    model::TFileDB reread;
    reread.LoadFromFile(project);
    // After OK the file holds "Unsaved"; after Cancel it still holds "All", so cancelling must not
    // write anything.
    EXPECT_EQ(reread.Root()->RegionName(), c.modified && c.result ? "Unsaved" : "All");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainFormSaveCheckTest,
    testing::Values(
        SaveCheckCase{"UnmodifiedGoesOn", "SaveFileForPublish", false, 0, true, "<no box>"},
        SaveCheckCase{"CancelStopsPublishing", "SaveFileForPublish", true, core::mrCancel, false,
                      "You should save the file before publish, do you want to save it now?"},
        SaveCheckCase{"OkSavesBeforePublishing", "SaveFileForPublish", true, core::mrOk, true,
                      "You should save the file before publish, do you want to save it now?"},
        SaveCheckCase{"CancelStopsExporting", "SaveFileForExport", true, core::mrCancel, false,
                      "You should save the file before export, do you want to save it now?"}),
    [](const auto &info) { return std::string(info.param.name); });

// The question is looked up when it is asked, so a language chosen after the window was made
// already applies.
TEST_F(MainFormTest, SaveCheckAsksInTheCurrentLanguage)
{
    CreateForm();
    files->FileDB().Root()->SetRegionName("Unsaved");
    Trigger("Act_Language1");
    QString text;
    AnswerMessageBox(core::mrCancel, &text);
    EXPECT_FALSE(form->SaveCheck("SaveFileForPublish"));
    EXPECT_EQ(text, "Vorher speichern?");
}

// Covers the edges of the shortening: the longest path left alone, a path one character longer,
// doubled slashes, and names without a folder to drop.
TEST(MainFormShortenPathTest, KeepsShortPathsAndShortensLongOnesBeforeTheFileName)
{
    struct Case {
        QString path;
        QString expected;
    };
    const QString forty = "/home/user/projects/signs/demo/show1.dsc";  // 40 characters
    // The second path has 41 characters and gets the dots although all its folders stay, which
    // makes it 45. The third keeps a folder that alone takes it past 40. The fourth falls from 43
    // to 32 characters just by merging doubled slashes, so it needs no dots. The name of 50
    // letters has no folder in front of it and stays whole.
    const Case cases[] = {
        {forty, forty},
        {"/home/user/projects/signs/demo/show12.dsc", "/home/user/projects/signs/demo/.../show12.dsc"},
        {"/media/a-very-long-folder-name-of-projects/x.dsc", "/media/a-very-long-folder-name-of-projects/.../x.dsc"},
        {"//srv//share//a//b//c//d//e//f//g//h//i.dsc", "/srv/share/a/b/c/d/e/f/g/h/i.dsc"},
        {"relative/folder/with/a/rather/long/name/file.dsc", "relative/folder/with/a/rather/long/.../file.dsc"},
        {"/" + QString(50, u'x') + ".dsc", "/" + QString(50, u'x') + ".dsc"},
        {"New Script", "New Script"},
    };
    // Guards the example itself: if the path were edited to another length, the case would no
    // longer test the limit.
    ASSERT_EQ(forty.size(), 40);
    for (const Case &c : cases)
        EXPECT_EQ(TMainForm::ShortenPath(c.path).toStdString(), c.expected.toStdString());
}

// A second start can tell this one to quit. The window then closes even with unsaved changes and
// asks nothing, which the empty list of prompts shows.
TEST_F(MainFormTest, QuitHandOverClosesWithoutAskingToSave)
{
    CreateForm();
    form->OpenStartupFile();
    ShowActive();
    // Without this change the test would prove little, since an unmodified project gives no reason
    // to ask.
    files->FileDB().Root()->SetRegionName("Unsaved");
    QSignalSpy closed(form.get(), &TMainForm::Closed);
    form->ReceiveInstanceMessage(TSingleInstanceMessage::Quit());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prompts.asked.isEmpty()) << prompts.asked.join(", ").toStdString();
}

// Opening a file handed over by a second start replaces the current project, so it asks about
// unsaved changes first, and Cancel has to leave the project as it was.
TEST_F(MainFormTest, OpenHandOverAsksAboutChangesBeforeOpening)
{
    CreateForm();
    form->OpenStartupFile();
    const QString other = MakeProject("handed.dsc", "Handed");
    files->FileDB().Root()->SetRegionName("Unsaved");
    prompts.saveAnswer = core::TSaveAnswer::Cancel;
    form->ReceiveInstanceMessage(TSingleInstanceMessage::Open(other));
    // Exactly one question so far, and it is the one about saving; the handed path itself needs no
    // open prompt.
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_TRUE(prompts.asked[0].startsWith("save:"));
    EXPECT_EQ(files->FileDB().Root()->RegionName(), "Unsaved");

    // The change is still unsaved after the Cancel, so the same message asks again; No drops the
    // change and opens the file.
    prompts.saveAnswer = core::TSaveAnswer::No;
    form->ReceiveInstanceMessage(TSingleInstanceMessage::Open(other));
    EXPECT_EQ(files->GetFileName(), other);
    // This test never shows the window itself, so it is the hand-over that brings it up.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(TreeEqualsModel(*form->WindowSelectForm()->Tree(), *files->FileDB().Root()));
}

// Exit is tried twice on the same unsaved project: Cancel must undo the closing completely, and No
// must carry it through.
TEST_F(MainFormTest, ClosingClosesTheFileAndCancelKeepsTheWindow)
{
    CreateForm();
    form->OpenStartupFile();
    ShowActive();
    QSignalSpy closed(form.get(), &TMainForm::Closed);
    files->FileDB().Root()->SetRegionName("Unsaved");
    prompts.saveAnswer = core::TSaveAnswer::Cancel;
    Trigger("Act_Exit");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(closed.count(), 0);
    // After Cancel the change is still pending, which is why the second Exit asks again.
    EXPECT_TRUE(files->GetModified());

    prompts.saveAnswer = core::TSaveAnswer::No;
    Trigger("Act_Exit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(closed.count(), 1);
    // One question for each Exit; closing the file and closing the window must not both ask.
    EXPECT_EQ(prompts.asked.size(), 2);
    // The project is closed along with the window, so the tree holds no nodes that point into it.
    EXPECT_EQ(form->WindowSelectForm()->Tree()->topLevelItemCount(), 0);
}

TEST_F(MainFormTest, HelpOpensTheManualBesideTheProgramInTheDesktopViewer)
{
    CreateForm();
    // No language has been chosen here, so the built-in manual name applies.
    EXPECT_EQ(form->HelpFileName(), platform::ProgramDir() + "manual_eng.pdf");
    ASSERT_TRUE(QFile::exists(form->HelpFileName())) << "the build did not write the manual";
    // Takes over file addresses before the action runs and gives them back at the end of the test,
    // so no viewer is started.
    workspacetest::UrlSink desktop;
    Trigger("Act_Help");
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(form->HelpFileName())});
}

// The fixture's German language names a manual that is not beside the program.
TEST_F(MainFormTest, MissingHelpFileIsNamedInAnErrorBox)
{
    CreateForm();
    Trigger("Act_Language1");
    EXPECT_EQ(form->HelpFileName(), platform::ProgramDir() + "handbuch_de.pdf");
    ASSERT_FALSE(QFile::exists(form->HelpFileName()));
    workspacetest::UrlSink desktop;
    QString text;
    // Has to be arranged before Help is triggered, since the error box waits for an answer.
    CloseMessageBox(&text);
    Trigger("Act_Help");
    EXPECT_EQ(text, "The help file '" + form->HelpFileName() + "' was not found.");
    // The missing file is noticed before the desktop is asked, so the user sees the box and no
    // failed viewer.
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// The manual that the build writes beside the programs: an A4 PDF of several
// pages that holds every chapter.
TEST(ManualTest, TheBuildWritesTheManualAsAReadablePdf)
{
    const QString fileName = platform::ProgramDir() + "manual_eng.pdf";
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    // These five bytes begin a PDF file, so an empty or wrong file fails here before the parser is
    // tried.
    EXPECT_EQ(file.read(5).toStdString(), "%PDF-");

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(fileName), QPdfDocument::Error::None);
    ASSERT_GE(pdf.pageCount(), 5);
    const QSizeF a4 = pdf.pagePointSize(0);
    // A4 is 210 by 297 mm; at 72 points to 25.4 mm that gives about 595.3 by 841.9 points. One
    // point of tolerance allows for rounding, and only the first page is measured.
    EXPECT_NEAR(a4.width(), 595.3, 1.0);
    EXPECT_NEAR(a4.height(), 841.9, 1.0);
    QString text;
    // Joins the text of all pages, so a chapter may begin on any page; the line break keeps the
    // last word of one page apart from the first of the next.
    for (int page = 0; page < pdf.pageCount(); ++page)
        text += pdf.getAllText(page).text() + '\n';
    for (const char *chapter : {"DORUNEDITOR operator's manual", "The editor's main window",
                                "Your first project, step by step", "Publishing", "Setting documents",
                                "The other four programs", "Files and folders"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(chapter))) << chapter;
}

// Walks the selection through a window, a program, deletions, the root and an empty tree. After
// each step the play list area must show the editor of the selected window, or the background when
// there is none.
TEST_F(MainFormTest, TreeSelectionPicksThePreviewAndThePlayListArea)
{
    CreateForm();
    form->OpenStartupFile();
    workspace::TWindowSelectForm *tree = form->WindowSelectForm();
    model::TProgramItem *program = files->FileDB().Root()->Content()->GetScript(0)->GetProgram(0);
    EXPECT_TRUE(Act("Act_Preview")->isEnabled());

    tree->SelectWindow(program, program->GetWindow(0));
    EXPECT_EQ(form->ShownWindow(), program->GetWindow(0));
    ASSERT_NE(form->PlayEditForm(), nullptr);
    EXPECT_EQ(form->PlayArea()->currentWidget(), form->PlayEditForm());
    // Checks the window behind the editor as well, since an editor left over from another window
    // would pass the checks above.
    EXPECT_EQ(&form->PlayEditForm()->Editor()->Window(), program->GetWindow(0));
    // A null window selects the program itself, so there is no window whose plays could be edited.
    tree->SelectWindow(program, nullptr);
    EXPECT_EQ(form->ShownWindow(), nullptr);
    EXPECT_EQ(form->PlayEditForm(), nullptr);
    EXPECT_EQ(form->PlayArea()->currentWidget(), form->BackgroundForm());

    tree->SelectWindow(program, program->GetWindow(0));
    ASSERT_NE(form->PlayEditForm(), nullptr);
    // Removes the program's only window, so the selection has no other window to move to and the
    // editor must go with it.
    Trigger("Act_DeleteWindow");
    EXPECT_EQ(program->GetWindowCount(), 0);
    EXPECT_EQ(form->PlayEditForm(), nullptr);
    EXPECT_EQ(form->PlayArea()->currentWidget(), form->BackgroundForm());

    // The new window is selected as soon as it is made, so the play list opens without a call to
    // SelectWindow.
    Trigger("Act_NewWindow");
    ASSERT_NE(form->PlayEditForm(), nullptr);
    // Deletes the schedule around the selected window, so the editor must close although the
    // window was not deleted directly. The program pointer must not be used after this.
    Trigger("Act_DeleteSchedule");
    EXPECT_EQ(form->PlayEditForm(), nullptr);
    EXPECT_EQ(form->ShownWindow(), nullptr);

    // The top node is the root region, which belongs to no program, so there is nothing to
    // preview.
    tree->Tree()->setCurrentItem(tree->Tree()->topLevelItem(0));
    EXPECT_FALSE(Act("Act_Preview")->isEnabled());
    tree->ClearTree();
    EXPECT_FALSE(Act("Act_Preview")->isEnabled());
}

// Checks both directions: a selection in the tree reaches the window editor, and a choice in the
// editor reaches the tree and the play list.
TEST_F(MainFormTest, WindowEditorFollowsTheTreeAndItsChoiceSelectsTheTreeNode)
{
    CreateForm();
    form->OpenStartupFile();
    workspace::TWindowSelectForm *tree = form->WindowSelectForm();
    workspace::TWindowEditForm *editor = form->WindowEditForm();
    ASSERT_NE(editor, nullptr);
    // Asks about visibility relative to the main window, because that window is not shown in this
    // test and isVisible would be false.
    EXPECT_TRUE(editor->isVisibleTo(form.get()));
    model::TProgramItem *program = files->FileDB().Root()->Content()->GetScript(0)->GetProgram(0);

    tree->SelectWindow(program, program->GetWindow(0));
    EXPECT_EQ(editor->Program(), program);
    EXPECT_EQ(editor->Window(), program->GetWindow(0));

    // A window made in the editor is chosen there, and the tree and play list follow.
    model::TWindowItem *made = editor->NewWindow();
    ASSERT_NE(made, nullptr);
    // Calls the handler that the main window put there, as the editor does when the user picks a
    // window.
    editor->OnSelect(editor, program, made);
    EXPECT_EQ(form->ShownWindow(), made);
    ASSERT_NE(form->PlayEditForm(), nullptr);
    EXPECT_EQ(&form->PlayEditForm()->Editor()->Window(), made);
    EXPECT_TRUE(TreeEqualsModel(*tree->Tree(), *files->FileDB().Root()));

    tree->SelectWindow(program, nullptr);
    EXPECT_EQ(editor->Window(), nullptr);
    // With the program itself selected, the editor keeps showing that program but has no chosen
    // window.
    EXPECT_EQ(editor->Program(), program);
}

TEST_F(MainFormTest, StatusBarShowsTheMakerLine)
{
    CreateForm();
    EXPECT_EQ(form->StatusText()->text(), "DORUNEDITOR by Quorvantis");
}

}  // namespace

