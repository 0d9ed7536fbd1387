/*
 * Builds the editor's main window and passes events between its panes, the actions and the file
 * manager. The project tree leads: its selection change supplies the window editor and calendar,
 * decides whether a play list editor exists and enables the preview. Clicks in the calendar or
 * window editor are sent to the tree, not handled on the spot. File commands go to the file
 * manager, which reports back through callbacks for the title, the recent files and the clearing
 * of the tree; a successful open then rebuilds the tree.
 */
#include "workspace/main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

#include "core/clock_timer.h"
#include "core/config_manager.h"
#include "core/default_screen_settings.h"
#include "core/ui/form_translator.h"
#include "core/ui/message_box.h"
#include "model/file_manager.h"
#include "model/region_item.h"
#include "platform/format_args.h"
#include "platform/language_filter.h"
#include "platform/program_folder.h"
#include "preview/preview_screen_form.h"
#include "render/media_length_reader.h"
#include "workspace/about_form.h"
#include "workspace/background_form.h"
#include "workspace/calendar/calendar_form.h"
#include "workspace/file_explorer_form.h"
#include "workspace/main_form_actions.h"
#include "workspace/maker_info.h"
#include "workspace/panel_key_router.h"
#include "workspace/play_edit_form.h"
#include "workspace/play_list/play_item_edit_panel.h"
#include "workspace/tree/window_select_form.h"
#include "workspace/window_editor/window_edit_form.h"
#include "workspace/window_editor/window_edit_panel.h"

namespace workspace {

namespace {

constexpr int MaxPathLength = 40;

// The panes' places: a splitter's side holding one pane.
QWidget *NewPlace(QWidget *parent)
{
    auto *place = new QWidget(parent);
    auto *layout = new QVBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return place;
}

}  // namespace

TMainForm::TMainForm(model::TFileManager &fileManager, core::TConfigManager &config, QWidget *parent)
    : QMainWindow(parent), fileManager_(fileManager), config_(config)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("DORUNEDITOR"));
    // The size the window takes when it leaves the maximized state it starts in.
    resize(1000, 620);
    setMinimumSize(500, 300);
    setWindowState(Qt::WindowMaximized);

    actions_ = std::make_unique<TMainFormActions>(this);
    statusText_ = new QLabel(this);
    statusBar()->addWidget(statusText_, 1);

    // Made before the panes, which translate themselves under their own names.
    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TMainForm"));
    translator_->AfterLanguageChange = [this] { AfterLanguageChange(); };

    CreatePanes();
    WireActions();

    // The file manager is not owned here. Its callbacks capture this window, so the destructor
    // must take them back.
    fileManager_.OnFileState = [this](model::TFileManager *, const QString &fileName, bool modified) {
        UpdateTitle(fileName, modified);
    };
    fileManager_.OnBeforeChange = [this](model::TFileManager *) { ClearProjectTree(); };
    fileManager_.OnRecentListChanged = [this](model::TFileManager *, const QStringList &list) {
        UpdateRecentFilesMenu(list);
    };
    // Runs after the callbacks are set, since the recent files reach the menu through
    // OnRecentListChanged.
    fileManager_.RefreshRecentFiles();
    // Fills fileName_ and modified_ before AfterLanguageChange below, which writes the title from
    // them again.
    UpdateTitle(fileManager_.GetFileName(), fileManager_.GetModified());
    AfterLanguageChange();

    // The explorer's folder views are slow to build: they come once the
    // window shows.
    auto *showExplorer = new core::TClockTimer(this);
    showExplorer->SetSingleShot(true);
    connect(showExplorer, &core::TClockTimer::Timeout, this, [this] { fileExplorerForm_->show(); });
    // A tenth of a second, counted by the event loop; until then the pane stays hidden, as
    // CreatePanes left it.
    showExplorer->Start(100);
}

// Deletes the panes by hand, because Qt would delete child widgets only after this class's
// members, such as oem_ and actions_, are gone.
TMainForm::~TMainForm()
{
    delete fileExplorerForm_;
    // Must come before the background pane is deleted, as it makes that pane the current one.
    FreePlayEditForm();
    delete calendarForm_;
    delete backgroundForm_;
    delete windowEditForm_;
    delete windowSelectForm_;
    fileManager_.OnFileState = nullptr;
    fileManager_.OnBeforeChange = nullptr;
    fileManager_.OnRecentListChanged = nullptr;
}

// Lays out three columns: the tree above the calendar, the window editor above the play area, and
// the file explorer. The panes are made and docked first and connected last, so the handlers find
// every pane in place.
void TMainForm::CreatePanes()
{
    mainSplitter_ = new QSplitter(Qt::Horizontal, this);
    mainSplitter_->setChildrenCollapsible(false);
    setCentralWidget(mainSplitter_);

    leftSplitter_ = new QSplitter(Qt::Vertical, mainSplitter_);
    leftSplitter_->setChildrenCollapsible(false);
    QWidget *treePlace = NewPlace(leftSplitter_);
    QWidget *calendarPlace = NewPlace(leftSplitter_);

    centreSplitter_ = new QSplitter(Qt::Vertical, mainSplitter_);
    centreSplitter_->setChildrenCollapsible(false);
    windowEditPlace_ = NewPlace(centreSplitter_);
    // Holds the background pane for good and, above it, the play list editor while a window is
    // selected.
    playArea_ = new QStackedWidget(centreSplitter_);

    QWidget *explorerPlace = NewPlace(mainSplitter_);

    windowSelectForm_ = new TWindowSelectForm(fileManager_.FileDB());
    Dock(treePlace, windowSelectForm_);
    windowEditForm_ = new TWindowEditForm(fileManager_.FileDB().Notifier());
    Dock(windowEditPlace_, windowEditForm_);
    calendarForm_ = new TCalendarForm(fileManager_.FileDB().Notifier());
    Dock(calendarPlace, calendarForm_);
    backgroundForm_ = new TBackgroundForm(oem_);
    playArea_->addWidget(backgroundForm_);
    fileExplorerForm_ = new TFileExplorerForm;
    Dock(explorerPlace, fileExplorerForm_);
    // Dock has just shown the pane; hiding it leaves its first display to the constructor's timer.
    fileExplorerForm_->hide();

    // Left 273 and right 224 wide, the calendar 211 and the window editor 321 high.
    mainSplitter_->setSizes({273, 1000 - 273 - 224, 224});
    // The widths start at 273, 503 and 224. With a stretch factor on the centre alone, extra width
    // goes there and the sides keep theirs.
    mainSplitter_->setStretchFactor(1, 1);
    leftSplitter_->setSizes({620 - 211, 211});
    // Extra height goes to the tree, which starts at 409, and not to the calendar.
    leftSplitter_->setStretchFactor(0, 1);
    centreSplitter_->setSizes({321, 620 - 321});
    // Here the play area grows, from 299, while the window editor keeps its height.
    centreSplitter_->setStretchFactor(1, 1);

    windowSelectForm_->OnSelectionChange = [this](TWindowSelectForm *, model::TRegionItem *region,
                                                  model::TScriptItem *script, model::TProgramItem *program,
                                                  model::TWindowItem *window) {
        HandleTreeSelectionChange(region, script, program, window);
    };
    calendarForm_->OnScriptSelected = [this](TCalendarForm *, model::TScriptItem *script) {
        windowSelectForm_->SelectScript(script);
    };
    // The play list editor comes and goes with the selected window, so the pointer is tested at
    // each click; without an editor the file is ignored.
    fileExplorerForm_->OnFileSelected = [this](QObject *, const QString &fileName) {
        if (playEditForm_)
            playEditForm_->AddFile(fileName);
    };
    // The window is selected in the tree rather than shown directly, so that the tree stays the
    // one source of the selection.
    windowEditForm_->OnSelect = [this](QObject *, model::TProgramItem *program, model::TWindowItem *window) {
        windowSelectForm_->SelectWindow(program, window);
    };
    windowEditForm_->OnDropFiles = [this](QObject *, const QStringList &files) {
        if (playEditForm_)
            playEditForm_->AddFiles(files);
    };
    new TPanelKeyRouter(this, {&TPlayItemEditPanel::staticMetaObject, &TWindowEditPanel::staticMetaObject});
}

void TMainForm::Dock(QWidget *place, QWidget *pane)
{
    pane->setParent(place);
    place->layout()->addWidget(pane);
    // setParent hides a widget, so it has to be shown again.
    pane->show();
}

void TMainForm::WireActions()
{
    TMainFormActions &a = *actions_;
    a.Wire("Act_NewFile", [this] { NewFile(); });
    a.Wire("Act_OpenFile", [this] { OpenWithDialog(); });
    a.Wire("Act_SaveFile", [this] { fileManager_.SaveFile(); });
    a.Wire("Act_SaveAsFile", [this] { fileManager_.SaveFileAs(); });
    // Action names count from 1 and list positions from 0: Act_RecentFile1 opens entry 0.
    // Act_RecentFile0 is not wired; it is the entry shown for an empty list.
    for (int i = 0; i < TMainFormActions::RecentFileCount; ++i)
        a.Wire(QStringLiteral("Act_RecentFile%1").arg(i + 1), [this, i] { OpenRecent(i); });
    a.Wire("Act_Exit", [this] { close(); });

    a.Wire("Act_NewRegion", [this] { windowSelectForm_->NewRegion(); });
    WireEditAction("Act_ModifyRegion", &TWindowSelectForm::ModifyRegion);
    WireEditAction("Act_DeleteRegion", &TWindowSelectForm::DeleteRegion);
    a.Wire("Act_NewSchedule", [this] { windowSelectForm_->NewSchedule(); });
    WireEditAction("Act_ModifySchedule", &TWindowSelectForm::ModifySchedule);
    WireEditAction("Act_DeleteSchedule", &TWindowSelectForm::DeleteSchedule);
    WireEditAction("Act_MoveScheduleUp", &TWindowSelectForm::MoveScheduleUp);
    WireEditAction("Act_MoveScheduleDown", &TWindowSelectForm::MoveScheduleDown);
    a.Wire("Act_NewProgram", [this] { windowSelectForm_->NewProgram(); });
    WireEditAction("Act_ModifyProgram", &TWindowSelectForm::ModifyProgram);
    WireEditAction("Act_DeleteProgram", &TWindowSelectForm::DeleteProgram);
    WireEditAction("Act_MoveProgramUp", &TWindowSelectForm::MoveProgramUp);
    WireEditAction("Act_MoveProgramDown", &TWindowSelectForm::MoveProgramDown);
    a.Wire("Act_NewWindow", [this] { windowSelectForm_->NewWindow(); });
    WireEditAction("Act_DeleteWindow", &TWindowSelectForm::DeleteWindow);
    WireEditAction("Act_MoveWindowUp", &TWindowSelectForm::MoveWindowUp);
    WireEditAction("Act_MoveWindowDown", &TWindowSelectForm::MoveWindowDown);
    // ShowOptions sets this again after the dialog, as the option can change there.
    a.Action("Act_NewRegion")->setEnabled(config_.AllowCreateMultipleLevelRegion);

    a.Wire("Act_Preview", [this] { Preview(); });
    // Stays off until HandleTreeSelectionChange finds a selected script.
    a.Action("Act_Preview")->setEnabled(false);
    a.Wire("Act_Options", [this] { ShowOptions(); });
    for (int i = 0; i < TMainFormActions::LanguageCount; ++i)
        a.Wire(QStringLiteral("Act_Language%1").arg(i + 1), [this, i] { SelectLanguage(i); });
    a.Wire("Act_Help", [this] { ShowHelp(); });
    a.Wire("Act_About", [this] { ExecuteAboutForm(this); });
}

// Wires a tree command that takes no argument; its bool result is dropped. The tree pointer is
// read when the action fires, not when it is wired.
void TMainForm::WireEditAction(const char *name, bool (TWindowSelectForm::*command)())
{
    // Not `(windowSelectForm_->*command)()`: GCC 12 with -fsanitize=undefined
    // reads `this` there from a slot it fills only for virtual functions.
    actions_->Wire(QString::fromLatin1(name), [this, command] { std::invoke(command, windowSelectForm_); });
}

// Fits the fixed set of language actions to the filter's names. With three names the first three
// entries show and the rest are hidden and emptied; names beyond LanguageCount get no entry. Null
// hides them all. The filter is kept as a bare pointer and must stay alive until another one, or
// null, is set.
void TMainForm::SetLanguageFilter(platform::TLanguageFilter *filter)
{
    languageFilter_ = filter;
    const QStringList names = filter ? filter->LanguageNames() : QStringList();
    for (int i = 0; i < TMainFormActions::LanguageCount; ++i) {
        QAction *entry = actions_->Language(i);
        entry->setVisible(i < names.size());
        entry->setText(i < names.size() ? names[i] : QString());
    }
    CheckCurrentLanguage();
}

void TMainForm::SelectLanguage(int index)
{
    if (!languageFilter_)
        return;
    languageFilter_->SetLanguageIndex(index);
    // The check mark follows the index the filter reports, not the one asked for.
    CheckCurrentLanguage();
}

void TMainForm::CheckCurrentLanguage()
{
    const int current = languageFilter_ ? languageFilter_->LanguageIndex() : -1;
    QAction *checked = actions_->LanguageGroup()->checkedAction();
    // Cleared first, so that no old mark remains when there is no filter or its index has no menu
    // entry.
    if (checked)
        checked->setChecked(false);
    if (current >= 0 && current < TMainFormActions::LanguageCount)
        actions_->Language(current)->setChecked(true);
}

void TMainForm::OpenStartupFile()
{
    fileManager_.OpenStartupFile();
    // Built in every case, whereas NewFile and the other open commands build the tree only on
    // success.
    windowSelectForm_->BuildTree();
}

// The key is read as Latin-1 and the default as UTF-8, so callers that start from a QString must
// convert each accordingly.
QString TMainForm::Text(const char *key, const char *englishDefault) const
{
    return translator_->Translator().Lookup(QString::fromLatin1(key), QString::fromUtf8(englishDefault));
}

// A custom name from oem_ goes before the translated caption.
QString TMainForm::ApplicationTitle() const
{
    if (oem_.CustomApplicationName())
        return oem_.ApplicationName();
    return Text("self.Caption", "DORUNEDITOR");
}

void TMainForm::UpdateTitle(const QString &fileName, bool modified)
{
    // Remembered because a language change rewrites the title without any news from the file
    // manager.
    fileName_ = fileName;
    modified_ = modified;
    QString title = ApplicationTitle() + " - " + TAboutForm::ProgramVersion + " - " + ShortenPath(fileName);
    if (modified)
        title += " *";
    setWindowTitle(title);
}

// Runs from OnBeforeChange, so the tree lets go of the project's items before they change; Rebuilt
// fills it again.
void TMainForm::ClearProjectTree() { windowSelectForm_->ClearTree(); }

void TMainForm::UpdateRecentFilesMenu(const QStringList &list)
{
    // The placeholder shows just when there are no recent files.
    actions_->Action("Act_RecentFile0")->setVisible(list.isEmpty());
    for (int i = 0; i < TMainFormActions::RecentFileCount; ++i) {
        QAction *entry = actions_->RecentFile(i);
        entry->setVisible(i < list.size());
        entry->setText(i < list.size() ? ShortenPath(list[i]) : QString());
    }
}

// The argument is evaluated first, so the file is already open when the tree is built. After a
// cancelled or failed open the tree is not rebuilt, and the caller gets the false.
bool TMainForm::Rebuilt(bool opened)
{
    if (opened)
        windowSelectForm_->BuildTree();
    return opened;
}

bool TMainForm::NewFile() { return Rebuilt(fileManager_.NewFile()); }

bool TMainForm::OpenWithDialog() { return Rebuilt(fileManager_.OpenWithDialog()); }

bool TMainForm::OpenFile(const QString &fileName, bool ask) { return Rebuilt(fileManager_.OpenFile(fileName, ask)); }

bool TMainForm::OpenRecent(int index) { return Rebuilt(fileManager_.OpenRecentFile(index)); }

// Tells whether an export or publish may go on: true at once for an unmodified file, false if the
// user declines, otherwise the result of saving.
bool TMainForm::SaveCheck(const QString &key)
{
    if (!fileManager_.GetModified())
        return true;
    // The key chooses just the English fallback; every key but SaveFileForExport gets the publish
    // wording.
    const char *text = key == QLatin1String("SaveFileForExport")
                           ? "You should save the file before export, do you want to save it now?"
                           : "You should save the file before publish, do you want to save it now?";
    if (core::ShowMessageBox(Text(key.toLatin1().constData(), text), core::mkConfirmation) != core::mrOk)
        return false;
    return fileManager_.SaveFile();
}

void TMainForm::ShowOptions()
{
    model::TRegionItem *root = fileManager_.FileDB().Root();
    core::TDefaultScreenSettings &screen = config_.DefaultScreenSettings();
    // Compared before the dialog runs, because screen refers to the live settings that the dialog
    // may change. If the default is 1920x1080 and the project has that size and the same
    // orientation, it follows a new default of 1280x720; a project of 800x600 keeps its own size.
    const bool usedDefault = root && root->ScreenWidth() == screen.ScreenWidth
                             && root->ScreenHeight() == screen.ScreenHeight
                             && root->ScreenOrientation() == screen.ScreenOrientation;
    if (!config_.ShowOptionsDialog(this, 0))
        return;
    actions_->Action("Act_NewRegion")->setEnabled(config_.AllowCreateMultipleLevelRegion);
    // Also covers a missing root, for which usedDefault is false, so root is not null below.
    if (!usedDefault)
        return;
    model::TRegionScreenProperty property;
    property.ScreenWidth = screen.ScreenWidth;
    property.ScreenHeight = screen.ScreenHeight;
    property.ScreenOrientation = static_cast<std::uint8_t>(screen.ScreenOrientation);
    property.TextAntialiasing = true;
    root->SetScreenProperty(property);
}

// The file name is a translatable text, so a language can name its own manual. Nothing is put
// between folder and name: ProgramDir() has to end with a separator.
QString TMainForm::HelpFileName() const { return platform::ProgramDir() + Text("HelpFile", "manual_eng.pdf"); }

void TMainForm::ShowHelp()
{
    const QString fileName = HelpFileName();
    if (!QFileInfo::exists(fileName)) {
        core::ShowMessageBox(
            platform::FormatArgs(Text("HelpFileMissing", "The help file '%s' was not found."), {fileName}),
            core::mkError);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

void TMainForm::Preview()
{
    if (model::TScriptItem *script = windowSelectForm_->GetSelectedScript())
        preview::ExecutePreviewScreen(this, script);
}

// Brings the panes in line with the tree. The old play list editor goes first, before the other
// panes get their new items, and a new one is made last. Selecting the shown window again keeps
// its editor, and with it the state of that editor.
void TMainForm::HandleTreeSelectionChange(model::TRegionItem *region, model::TScriptItem *script,
                                          model::TProgramItem *program, model::TWindowItem *window)
{
    if (!program || window != shownWindow_)
        FreePlayEditForm();
    windowEditForm_->SetItems(region, program, window);
    calendarForm_->SetRegion(region, script);
    if (window != shownWindow_) {
        // Set for null too: after window, nothing, same window, the last step counts as a change
        // and gets a new editor.
        shownWindow_ = window;
        if (window)
            CreatePlayEditForm(*window, script);
    }
    // Asks the same method as Preview(), so the action is enabled just when the command has a
    // script to show.
    actions_->Action("Act_Preview")->setEnabled(windowSelectForm_->GetSelectedScript() != nullptr);
}

// Expects that no editor exists, which HandleTreeSelectionChange ensures; otherwise the old one
// would stay in the stack with no pointer to it.
void TMainForm::CreatePlayEditForm(model::TWindowItem &window, model::TScriptItem *script)
{
    playEditForm_ = new TPlayEditForm(nullptr, window, script,
                                      TPlayEditServices{config_, render::TMediaLengthReader::Instance(),
                                                        fileManager_.FileDB().Notifier()});
    playEditForm_->OnSelectionChange = [this](TCustomPlayEditForm *, model::TWindowItem *window,
                                              const TCustomPlayEditForm::TPlays &plays) {
        windowEditForm_->UpdatePreview(window, QList<model::TPlayItem *>(plays.begin(), plays.end()));
    };
    playEditForm_->hide();
    // The editor was made without a parent; the stack adopts it here.
    playArea_->addWidget(playEditForm_);
    playArea_->setCurrentWidget(playEditForm_);
    playEditForm_->show();
}

// Also when the window's play list is no longer shown, so that the editor
// stops following a window that may go next.
void TMainForm::FreePlayEditForm()
{
    if (!playEditForm_)
        return;
    // Switched first, so the stack does not have to choose a page itself when the current one is
    // deleted.
    playArea_->setCurrentWidget(backgroundForm_);
    delete playEditForm_;
    // The file handlers test this pointer, so it must be null once the editor is gone.
    playEditForm_ = nullptr;
}

// Writes the texts that this window composes itself. The constructor calls it once for the first
// fill, the translator after each change of language.
void TMainForm::AfterLanguageChange()
{
    // The application title is the application's name: a display name
    // would be appended to every window title on the desktop.
    QGuiApplication::setApplicationName(ApplicationTitle());
    // The char pointers passed to Text belong to temporaries that live until the end of the
    // statement; they must not be kept in variables.
    for (const TMainFormActions::TMenuEntry &entry : actions_->Menus())
        entry.menu->setTitle(Text(QStringLiteral("Menu_%1").arg(entry.tag).toLatin1().constData(),
                                  entry.caption.toUtf8().constData()));
    UpdateTitle(fileName_, modified_);
    ApplyManufacturerName();
}

void TMainForm::ApplyManufacturerName()
{
    statusText_->setText(oem_.CustomManufacturerName() ? oem_.ManufacturerName()
                                                       : Text("StatusMaker", "DORUNEDITOR by ") + MakerName);
}

void TMainForm::ReceiveInstanceMessage(const platform::TSingleInstanceMessage &message)
{
    // Done for each kind of message, so a question asked while opening a file appears on a visible
    // window.
    BringToFront();
    switch (message.Kind) {
    case platform::TSingleInstanceMessage::TKind::Front:
        break;
    case platform::TSingleInstanceMessage::TKind::Open:
        OpenFile(message.Path, true);
        break;
    case platform::TSingleInstanceMessage::TKind::Quit:
        // Must be set before close(), which runs closeEvent before it returns; closeEvent then
        // skips CloseFile().
        quitting_ = true;
        close();
        break;
    }
}

void TMainForm::BringToFront()
{
    // Clears just the minimized bit, so a window that was maximized comes back maximized.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // CloseFile() can refuse, and the window then stays open. With quitting_ set it is not called
    // at all.
    if (!quitting_ && !fileManager_.CloseFile()) {
        event->ignore();
        return;
    }
    event->accept();
    // Sent after acceptance, so a refused close does not reach the listeners.
    emit Closed();
}

// Shortens a long path for the title and the menu by dropping folders before the file name.
// "/home/user/projects/exhibition/2nd-hall/summer/weekend/show.prj" (63 characters) becomes
// "/home/user/projects/exhibition/2nd-hall/.../show.prj". The folder that crosses the limit is
// still kept, so MaxPathLength decides where to cut and does not bound the result, here 52
// characters.
QString TMainForm::ShortenPath(const QString &fileName)
{
    if (fileName.size() <= MaxPathLength)
        return fileName;
    const QStringList parts = fileName.split(u'/', Qt::SkipEmptyParts);
    QString result = fileName.startsWith(u'/') ? QStringLiteral("/") : QString();
    // A path of slashes alone has no parts, and last() needs at least one.
    if (parts.isEmpty())
        return result;
    const QString &last = parts.last();
    // Stops before the last part: the file name is kept whole, however long it is.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        result += parts[i] + u'/';
        if (result.size() + last.size() > MaxPathLength) {
            result += QStringLiteral(".../");
            break;
        }
    }
    return result + last;
}

}  // namespace workspace
