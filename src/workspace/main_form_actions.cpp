/*
 * Builds the window's command surface from static tables in a fixed order: first one QAction for
 * each row of ActionRows, then the menus and the toolbar, which refer to those actions by object
 * name. The constructor files the actions in a hash, and every later lookup goes through Action,
 * so a name misspelt in a list raises std::out_of_range while the window is being built. Menu and
 * toolbar share the same QAction, so one call of Wire brings both places to life.
 */
#include "workspace/main_form_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include <stdexcept>

namespace workspace {

namespace {

// The name is the lookup key and is read as Latin-1, the caption as UTF-8. An empty shortcut
// leaves the action without a key.
struct TActionRow {
    const char *name;
    const char *caption;
    QKeySequence shortcut;
};

// Every action of the window. The recent-file and language entries get their
// captions from the lists they show.
const TActionRow ActionRows[] = {
    {"Act_NewFile", "&New File", QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"Act_OpenFile", "&Open File...", QKeySequence(Qt::CTRL | Qt::Key_O)},
    {"Act_SaveFile", "&Save File", QKeySequence(Qt::CTRL | Qt::Key_S)},
    {"Act_SaveAsFile", "S&ave As File...", QKeySequence(Qt::CTRL | Qt::Key_A)},
    {"Act_RecentFile0", "<&EMPTY>", {}},
    {"Act_RecentFile1", "", {}},
    {"Act_RecentFile2", "", {}},
    {"Act_RecentFile3", "", {}},
    {"Act_RecentFile4", "", {}},
    {"Act_RecentFile5", "", {}},
    {"Act_Exit", "E&xit", {}},
    {"Act_NewRegion", "&New Region...", {}},
    {"Act_ModifyRegion", "&Modify Region...", {}},
    {"Act_DeleteRegion", "&Delete Region", {}},
    {"Act_NewSchedule", "N&ew Schedule...", {}},
    {"Act_ModifySchedule", "Modi&fy Schedule...", {}},
    {"Act_DeleteSchedule", "De&lete Schedule", {}},
    {"Act_MoveScheduleUp", "Move &Schedule Up", {}},
    {"Act_MoveScheduleDown", "Move S&chedule Down", {}},
    {"Act_NewProgram", "New Pro&gram", {}},
    {"Act_ModifyProgram", "Modif&y Program...", {}},
    {"Act_DeleteProgram", "Delete Progr&am", {}},
    {"Act_MoveProgramUp", "Mo&ve Program Up", {}},
    {"Act_MoveProgramDown", "Move &Program Down", {}},
    {"Act_NewWindow", "Ne&w Window", {}},
    {"Act_DeleteWindow", "Dele&te Window", {}},
    {"Act_MoveWindowUp", "Move W&indow Up", {}},
    {"Act_MoveWindowDown", "M&ove Window Down", {}},
    {"Act_PlayControlConfiguration", "&Play Control Configuration...", {}},
    {"Act_PlayPeriodConfiguration", "Pl&ay Period Configuration...", {}},
    {"Act_PlayFilterConfiguration", "Play &Filter Configuration...", {}},
    {"Act_DynamicContentConfiguration", "&Dynamic Content Configuration...", {}},
    {"Act_TimingConfiguration", "&Timing Configuration...", {}},
    {"Act_LogoConfiguration", "&Logo Configuration...", {}},
    {"Act_VolumeConfiguration", "&Volume Configuration...", {}},
    {"Act_NetworkConfiguration", "&Network Configuration...", {}},
    {"Act_RebootConfiguration", "&Reboot Configuration...", {}},
    {"Act_SensorConfiguration", "Sens&or Configuration...", {}},
    {"Act_PowerConfiguration", "&Power Controller Configuration...", {}},
    {"Act_LedConfiguration", "L&ED Controller Configuration...", {}},
    {"Act_LedScreenParameterConfiguration", "LED Screen Parameter Configuration...", {}},
    {"Act_WatchDogConfiguration", "&Watch Dog Configuration...", {}},
    {"Act_TouchScreenConfiguration", "To&uch Screen Configuration...", {}},
    {"Act_TimedPlayConfiguration", "T&imed Play Configuration...", {}},
    {"Act_Preview", "P&review...", QKeySequence(Qt::Key_F9)},
    {"Act_SendToWeb", "&Send to WEB", {}},
    {"Act_SendToSign", "Se&nd to Sign", {}},
    {"Act_ExportPackage", "&Export Package...", {}},
    {"Act_UploadPackageLAN", "&Upload Package (LAN)...", {}},
    {"Act_BatchUploadPackageLAN", "&Batch Upload Package (LAN)...", {}},
    {"Act_UploadPackageFTP", "U&pload Package (FTP)...", {}},
    {"Act_UploadConfigureLAN", "Uplo&ad Configure (LAN)...", {}},
    {"Act_UploadUpgradeLAN", "Uploa&d Upgrade (LAN)...", {}},
    {"Act_Options", "&Options...", {}},
    {"Act_Language1", "", {}},
    {"Act_Language2", "", {}},
    {"Act_Language3", "", {}},
    {"Act_Language4", "", {}},
    {"Act_Language5", "", {}},
    {"Act_Help", "&Help...", QKeySequence(Qt::Key_F1)},
    {"Act_About", "&About...", {}},
};

// In the menus and the toolbar, "-" is a separator.
const QString Separator = QStringLiteral("-");

// The lists copy Separator during static initialization, which runs from top to bottom, so
// Separator has to stay defined above them. The separator at the end of this list divides the file
// commands from the Recent Files submenu that the constructor adds next.
const QStringList FileEntries = {"Act_NewFile", "Act_OpenFile", "Act_SaveFile", "Act_SaveAsFile", Separator};
const QStringList RecentEntries = {"Act_RecentFile0", "Act_RecentFile1", "Act_RecentFile2",
                                   "Act_RecentFile3", "Act_RecentFile4", "Act_RecentFile5"};
const QStringList EditEntries = {
    "Act_NewRegion",       "Act_ModifyRegion",      "Act_DeleteRegion",   Separator,
    "Act_NewSchedule",     "Act_ModifySchedule",    "Act_DeleteSchedule", "Act_MoveScheduleUp",
    "Act_MoveScheduleDown", Separator,              "Act_NewProgram",     "Act_ModifyProgram",
    "Act_DeleteProgram",   "Act_MoveProgramUp",     "Act_MoveProgramDown", Separator,
    "Act_NewWindow",       "Act_DeleteWindow",      "Act_MoveWindowUp",   "Act_MoveWindowDown"};
const QStringList SignConfigurationEntries = {
    "Act_PlayControlConfiguration", "Act_PlayPeriodConfiguration",     "Act_PlayFilterConfiguration",
    "Act_DynamicContentConfiguration", "Act_TimingConfiguration",     "Act_LogoConfiguration",
    "Act_VolumeConfiguration",      "Act_NetworkConfiguration",        "Act_RebootConfiguration",
    "Act_SensorConfiguration",      "Act_PowerConfiguration",          "Act_LedConfiguration",
    "Act_LedScreenParameterConfiguration", "Act_WatchDogConfiguration", "Act_TouchScreenConfiguration",
    "Act_TimedPlayConfiguration"};
// Ends with a separator because the constructor hangs the Languages submenu below these entries.
const QStringList ToolsEntries = {"Act_Preview",          Separator,
                                  "Act_SendToWeb",        "Act_SendToSign",
                                  "Act_ExportPackage",    "Act_UploadPackageLAN",
                                  "Act_BatchUploadPackageLAN", "Act_UploadPackageFTP",
                                  "Act_UploadConfigureLAN", "Act_UploadUpgradeLAN",
                                  Separator,              "Act_Options",
                                  Separator};
// Must agree with LanguageCount: the constructor hides and makes checkable just the entries that
// Language reaches, so a sixth name added only here and in the table would show as a blank,
// disabled line.
const QStringList LanguageEntries = {"Act_Language1", "Act_Language2", "Act_Language3", "Act_Language4",
                                     "Act_Language5"};
const QStringList HelpEntries = {"Act_Help", Separator, "Act_About"};

struct TToolButtonRow {
    const char *name;
    QStyle::StandardPixmap icon;
};

// The toolbar in its order; a null name is a separator.
const TToolButtonRow ToolBarRows[] = {
    {"Act_NewFile", QStyle::SP_FileIcon},
    {"Act_OpenFile", QStyle::SP_DialogOpenButton},
    {"Act_SaveFile", QStyle::SP_DialogSaveButton},
    {nullptr, {}},
    {"Act_Preview", QStyle::SP_MediaPlay},
    {nullptr, {}},
    {"Act_SendToWeb", QStyle::SP_DriveNetIcon},
    {"Act_SendToSign", QStyle::SP_ComputerIcon},
    {"Act_ExportPackage", QStyle::SP_DirIcon},
    {nullptr, {}},
    {"Act_Help", QStyle::SP_DialogHelpButton},
    {"Act_About", QStyle::SP_MessageBoxInformation},
};

}  // namespace

// The hash must be complete before Language, RecentFile and AddEntries look names up, so the table
// loop comes first. The window is the parent of the actions while the hash holds plain pointers,
// so nothing here may be used after the window is gone.
TMainFormActions::TMainFormActions(QMainWindow *form) : form_(form)
{
    for (const TActionRow &row : ActionRows) {
        auto *action = new QAction(QString::fromUtf8(row.caption), form);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setShortcut(row.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        // A disabled action ignores its shortcut too: F9 does nothing until Act_Preview is wired.
        action->setEnabled(false);
        // Names must be unique. A second row with the same name would take over the hash entry,
        // and the first action would stay on the window where Wire cannot reach it.
        actions_.insert(action->objectName(), action);
    }
    // Window-wide shortcuts need the actions on the window, also while the
    // menus are closed.
    form->addActions(actions_.values());

    // Exclusive, so checking one language unchecks the one before it.
    languageGroup_ = new QActionGroup(form);
    languageGroup_->setExclusive(true);
    for (int i = 0; i < LanguageCount; ++i) {
        QAction *language = Language(i);
        language->setCheckable(true);
        language->setVisible(false);
        languageGroup_->addAction(language);
    }
    // Covers Act_RecentFile1 to Act_RecentFile5. Act_RecentFile0 stays visible, so at first the
    // submenu shows just its "<EMPTY>" entry.
    for (int i = 0; i < RecentFileCount; ++i)
        RecentFile(i)->setVisible(false);

    // Menus appear in the order of the calls below, while the tag is a fixed identity: Sign
    // Configuration has tag 5 but stands before Tools with tag 4. Moving a menu must not renumber
    // it, since its text key is made from the tag.
    QMenuBar *bar = form->menuBar();
    QMenu *file = AddMenu(bar, "&File", 1);
    AddEntries(file, FileEntries);
    AddEntries(AddMenu(file, "&Recent Files", 2), RecentEntries);
    file->addSeparator();
    AddEntries(file, {"Act_Exit"});
    AddEntries(AddMenu(bar, "&Edit", 3), EditEntries);
    AddEntries(AddMenu(bar, "&Sign Configuration", 5), SignConfigurationEntries);
    QMenu *tools = AddMenu(bar, "&Tools", 4);
    AddEntries(tools, ToolsEntries);
    AddEntries(AddMenu(tools, "&Languages", 0), LanguageEntries);
    AddEntries(AddMenu(bar, "&Help", 6), HelpEntries);

    toolBar_ = form->addToolBar(QString());
    toolBar_->setMovable(false);
    for (const TToolButtonRow &row : ToolBarRows) {
        // Tested before the name is converted: a null name would become an empty string, which
        // Action refuses with an exception.
        if (!row.name) {
            toolBar_->addSeparator();
            continue;
        }
        QAction *action = Action(QString::fromLatin1(row.name));
        action->setIcon(form->style()->standardIcon(row.icon));
        toolBar_->addAction(action);
    }
}

QAction *TMainFormActions::Action(const QString &name) const
{
    // An unknown key yields a null pointer and, unlike operator[], adds nothing to the hash.
    // Because the null ends in an exception here, callers use the result without testing it.
    QAction *action = actions_.value(name);
    if (!action)
        throw std::out_of_range("no action " + name.toStdString());
    return action;
}

// The lookup comes first, so an unknown name throws before anything is connected. Calls add up:
// wiring one name twice runs both commands on each click. An empty command would throw
// std::bad_function_call when the action fires.
void TMainFormActions::Wire(const QString &name, std::function<void()> command)
{
    QAction *action = Action(name);
    // With form_ as the context object, Qt drops the connection when the window is destroyed.
    // Calling setChecked does not emit triggered, so ticking a language from code does not run its
    // command.
    QObject::connect(action, &QAction::triggered, form_, [command = std::move(command)] { command(); });
    action->setEnabled(true);
}

// Index 0 gives Act_RecentFile1 and index 4 gives Act_RecentFile5. Index 5 throws, but -1 returns
// the placeholder Act_RecentFile0.
QAction *TMainFormActions::RecentFile(int index) const
{
    return Action(QStringLiteral("Act_RecentFile%1").arg(index + 1));
}

// Shifts by one as RecentFile does; here -1 throws as well, since the table has no Act_Language0.
QAction *TMainFormActions::Language(int index) const
{
    return Action(QStringLiteral("Act_Language%1").arg(index + 1));
}

// The parent must be a QMenuBar or a QMenu: whatever is not a bar is cast to QMenu without a
// check.
QMenu *TMainFormActions::AddMenu(QWidget *parent, const QString &caption, int tag)
{
    QMenu *menu = nullptr;
    if (auto *bar = qobject_cast<QMenuBar *>(parent))
        menu = bar->addMenu(caption);
    else
        menu = static_cast<QMenu *>(parent)->addMenu(caption);
    // Submenus are recorded too, in order of creation, so the tags stand as 1, 2, 3, 5, 4, 0, 6.
    // Find a menu by its tag, not by its position.
    menus_.push_back({menu, tag, caption});
    return menu;
}

// Appends to what the menu already holds, which lets the File menu be filled in two calls around
// its submenu.
void TMainFormActions::AddEntries(QMenu *menu, const QStringList &names)
{
    for (const QString &name : names) {
        if (name == Separator)
            menu->addSeparator();
        else
            menu->addAction(Action(name));
    }
}

}  // namespace workspace
