/*
 * Joins the item tree in TFileDB with the file commands of TFileOpenUtility and the recent list. A
 * public command goes to the utility, which calls back into a Handle method to do the work on the
 * tree; Finish then reports the resulting name and modified mark. Edits travel the other way, from
 * the tree's OnModified through HandleFileChange to the utility's modified mark. At start,
 * OpenStartupFile tries several candidates in turn and raises only if the default project fails
 * too.
 */
#include "model/file_manager.h"

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/default_screen_settings.h"
#include "core/log_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <stdexcept>

namespace model {

TFileManager *FileManager = nullptr;

namespace {

// Load and Save must use the same key, or the saved list would not be found at the next start.
const QString kRecentKey = QStringLiteral("default");

}  // namespace

// Only wires the parts together and opens nothing. The callbacks capture this, so the manager must
// stay at its address for as long as the utilities and the database can call them.
TFileManager::TFileManager(core::TFileOpenUtilityPrompts *prompts)
    : core::TCustomManager(QStringLiteral("TFileManager"))
    , prompts_(prompts)
    , fileDB_(std::make_unique<TFileDB>())
    , fileOpenUtility_(std::make_unique<core::TFileOpenUtility>(prompts))
    , recentFileUtility_(std::make_unique<core::TRecentFileUtility>())
{
    fileDB_->OnModified.Assign([this](TFileDB *) { HandleFileChange(); });

    fileOpenUtility_->OnNew = [this](core::TFileOpenUtility *) { return HandleNew(); };
    fileOpenUtility_->OnOpen = [this](core::TFileOpenUtility *, const QString &name) { return HandleOpen(name); };
    fileOpenUtility_->OnSave = [this](core::TFileOpenUtility *, const QString &name) { return HandleSave(name); };
    fileOpenUtility_->OnClose = [this](core::TFileOpenUtility *) { return HandleClose(); };
    fileOpenUtility_->Filter = Translator().Lookup(QStringLiteral("FileTypes"),
                                                   QStringLiteral("Script File (*.dsc)|*.dsc|All Files (*.*)|*.*||"));
    fileOpenUtility_->DefaultExt = QStringLiteral("*.dsc");
    fileOpenUtility_->NewFileName = QStringLiteral("New Script");

    recentFileUtility_->OnChange = [this](core::TRecentFileUtility *) { DoRecentListChanged(); };
}

TFileManager::~TFileManager()
{
    // An exception that left a destructor would end the program, so a failed save is only logged,
    // and only if the log manager still exists.
    try {
        recentFileUtility_->Save(kRecentKey);
    } catch (const std::exception &e) {
        if (core::LogManager)
            core::LogManager->WriteLog(QStringLiteral("Can not save the recent projects: ") +
                                       QString::fromUtf8(e.what()));
    }
}

void TFileManager::Load() { ReportProgress(QStringLiteral("Loading file manager...")); }

QString TFileManager::GetVersion() const { return QStringLiteral("0.01"); }

QString TFileManager::GetDescription() const { return QString(); }

// Looking up the global on each use lets it be set after this object is built. Without any prompts
// the logic_error also escapes Guarded, since it is thrown from inside its catch block.
core::TFileOpenUtilityPrompts &TFileManager::Prompts() const
{
    core::TFileOpenUtilityPrompts *prompts = prompts_ ? prompts_ : core::FileOpenUtilityPrompts;
    if (!prompts)
        throw std::logic_error("TFileManager needs prompts to show its errors");
    return *prompts;
}

void TFileManager::DoFileState()
{
    if (OnFileState)
        OnFileState(this, GetFileName(), GetModified());
}

void TFileManager::DoBeforeChange()
{
    if (OnBeforeChange)
        OnBeforeChange(this);
}

void TFileManager::DoRecentListChanged()
{
    if (!OnRecentListChanged)
        return;
    const QStringList list = recentFileUtility_->Files();
    OnRecentListChanged(this, list);
}

// The command runs while the argument is evaluated, so the listener sees the name and mark as they
// are afterwards, even when the command failed or was cancelled.
bool TFileManager::Finish(bool result)
{
    DoFileState();
    return result;
}

bool TFileManager::NewFile() { return Finish(fileOpenUtility_->NewFile()); }
bool TFileManager::OpenWithDialog() { return Finish(fileOpenUtility_->OpenWithDialog(true)); }

bool TFileManager::OpenFile(const QString &fileName, bool ask)
{
    return Finish(fileOpenUtility_->OpenFile(fileName, ask));
}

bool TFileManager::OpenRecentFile(int index)
{
    return Finish(fileOpenUtility_->OpenFile(recentFileUtility_->GetFile(index), true));
}

bool TFileManager::SaveFile() { return Finish(fileOpenUtility_->SaveFile()); }
bool TFileManager::SaveFileAs() { return Finish(fileOpenUtility_->SaveFileAs()); }
bool TFileManager::CloseFile() { return Finish(fileOpenUtility_->CloseFile(false)); }

// Sends the current list without changing it, for a listener that was attached after the list was
// filled.
void TFileManager::RefreshRecentFiles() { DoRecentListChanged(); }

// Turns an exception into an error box and false, the answer the utility's callbacks give for
// failure. Steps of the action after the throwing one do not run, so a file that failed to load or
// save is not added to the recent list.
bool TFileManager::Guarded(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const std::exception &e) {
        Prompts().ShowError(QString::fromUtf8(e.what()));
        return false;
    }
}

void TFileManager::RememberFile(const QString &fileName)
{
    recentFileUtility_->AddFile(fileName);
    // Written at once rather than left to the destructor, so the entry survives a crash.
    recentFileUtility_->Save(kRecentKey);
}

bool TFileManager::HandleNew()
{
    return Guarded([this] {
        // Listeners must hear of this before Clear, while the items they may still point to exist.
        DoBeforeChange();
        fileDB_->Clear();
        CreateDefaultContent();
    });
}

bool TFileManager::HandleOpen(const QString &fileName)
{
    return Guarded([this, &fileName] {
        fileDB_->LoadFromFile(fileName);
        RememberFile(fileName);
    });
}

bool TFileManager::HandleSave(const QString &fileName)
{
    return Guarded([this, &fileName] {
        fileDB_->ReplaceFile(fileName);
        RememberFile(fileName);
    });
}

bool TFileManager::HandleClose()
{
    return Guarded([this] {
        DoBeforeChange();
        fileDB_->Clear();
    });
}

// Reports only the change from unmodified to modified; further edits return early, so a long
// series of edits does not flood the listener. The mark is set before DoFileState because that
// reads it.
void TFileManager::HandleFileChange()
{
    if (fileOpenUtility_->Modified())
        return;
    fileOpenUtility_->SetModified(true);
    DoFileState();
}

// Expects a cleared tree: the schedule is added to whatever the content already holds, not put in
// its place.
void TFileManager::CreateDefaultContent()
{
    // Declared outside the conditional because the reference below may bind to it when there is no
    // configuration manager.
    core::TDefaultScreenSettings defaults;
    const core::TDefaultScreenSettings &screen =
        core::ConfigManager ? core::ConfigManager->DefaultScreenSettings() : defaults;

    TRegionItem *root = fileDB_->Root();
    root->SetRegionName(Translator().Lookup(QStringLiteral("All"), QStringLiteral("All")));
    // The root has no parent to take a screen from, so it must carry its own size.
    root->SetUseParentScreenSettings(false);
    TRegionScreenProperty prop;
    prop.ScreenWidth = screen.ScreenWidth;
    prop.ScreenHeight = screen.ScreenHeight;
    prop.ScreenOrientation = static_cast<std::uint8_t>(screen.ScreenOrientation);
    prop.TextAntialiasing = true;
    root->SetScreenProperty(prop);

    TContentItem *content = root->Content();
    content->SetCaption(Translator().Lookup(QStringLiteral("Content"), QStringLiteral("Content")));
    TScriptItem *script = content->AddNewScript();
    script->AddNewPeriod();
    TProgramItem *program = script->AddNewProgram(
        Translator().Lookup(QStringLiteral("DefaultProgram"), QStringLiteral("Default Program")));
    // The window covers the whole screen: with 1920 by 1080 it runs from 0, 0 to 1920, 1080.
    program->AddNewWindow(TWindowRect{0, 0, screen.ScreenWidth, screen.ScreenHeight}, TWindowItem::kAllKinds);
}

bool TFileManager::TryOpen(const QString &fileName)
{
    try {
        // Existence and version are tested before opening, because a failure inside HandleOpen
        // would show an error box, which is unwanted while candidates are merely being tried.
        if (!QFileInfo::exists(fileName) || !TFileDB::IsSupportedVersion(fileName))
            return false;
        if (!fileOpenUtility_->OpenFile(fileName, true))
            return false;
        DoFileState();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TFileManager::IsReadable(const QString &fileName)
{
    try {
        return TFileDB::IsSupportedVersion(fileName);
    } catch (const std::exception &) {
        return false;
    }
}

// Writes straight through the database, bypassing the utility, so the file does not become the
// open project until OpenStartupFile opens it. Errors are not caught here and reach the caller.
void TFileManager::CreateDefaultFile(const QString &fileName)
{
    DoBeforeChange();
    fileDB_->Clear();
    CreateDefaultContent();
    // Building the content can set the mark through HandleFileChange; generated content must not
    // count as unsaved work when the file is opened next.
    fileOpenUtility_->SetModified(false);
    fileDB_->ReplaceFile(fileName);
}

void TFileManager::OpenStartupFile(const QStringList &arguments)
{
    // Both parts are needed: "-open" followed by a name. A name on its own is ignored.
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("-open") && TryOpen(arguments[1]))
        return;

    recentFileUtility_->Load(kRecentKey);
    // Only the newest position, index 0, is tried; the count test guards against an empty list.
    if (recentFileUtility_->GetCount() > 0 && TryOpen(recentFileUtility_->GetFile(0)))
        return;

    const QString scriptsPath = core::AppDataUtility->AppDataPath() + QStringLiteral("scripts/");
    // mkdir creates one level only, so the data folder itself must already exist.
    if (!QDir(scriptsPath).exists() && !QDir().mkdir(scriptsPath))
        throw TFileManagerError("Error when create scripts path.");

    const QString defaultFile = scriptsPath + QStringLiteral("default.dsc");
    if (!QFileInfo::exists(defaultFile)) {
        CreateDefaultFile(defaultFile);
    } else if (!IsReadable(defaultFile)) {
        // Kept for the user rather than deleted: it may be the only copy of
        // a project made by another version, or one a repair can save.
        const QString aside = defaultFile + QStringLiteral(".bak");
        // QFile::rename refuses to overwrite, so an earlier backup has to go first; one backup is
        // kept at a time.
        QFile::remove(aside);
        if (!QFile::rename(defaultFile, aside))
            throw TFileManagerError(QStringLiteral("Can not rename \"%1\" to \"%2\".").arg(defaultFile, aside));
        if (core::LogManager)
            core::LogManager->WriteLog(QStringLiteral("\"%1\" cannot be opened by this version; renamed to \"%2\".")
                                           .arg(defaultFile, aside));
        CreateDefaultFile(defaultFile);
    }

    // A default project that was just written takes this path too, so it gets its file name and
    // recent entry like any other.
    if (!TryOpen(defaultFile))
        throw TFileManagerError("Error when open default file.");
}

// Drops the program name, so that index 0 is the first real argument.
void TFileManager::OpenStartupFile() { OpenStartupFile(QCoreApplication::arguments().mid(1)); }

}  // namespace model
