/*
 * Ties one settings document to the file life cycle of a TFileOpenUtility. The public operations
 * go to the utility, which calls back into the Handle methods; these work on the document,
 * remember the file name under the settings key and notify the window. Exceptions in the new,
 * open, save and close handlers become an error message and a false answer through Guarded. Edits
 * travel the other way, from the document's OnChange to the utility's modified flag and on to
 * OnFileState.
 */
#include "settings/custom_setting_manager.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/file_open_utility.h"
#include "settings/custom_settings_file.h"
#include "settings/settings_error.h"

namespace settings {

namespace {

// "Play Control Files (*.dpc)|*.dpc|All Files (*.*)|*.*||"
QString DefaultFilter(const TSettingKindInfo &kind)
{
    // Drops the two leading characters, so "*.dpc" gives "dpc", which the filter then uses twice.
    const QString extension = KindText(kind.DefaultExt).mid(2);
    return KindText(kind.FilterTitle) + QStringLiteral(" Files (*.") + extension + QStringLiteral(")|*.") + extension
           + QStringLiteral("|All Files (*.*)|*.*||");
}

}  // namespace

TCustomSettingManager::TCustomSettingManager(TSettingKind kind, std::unique_ptr<TCustomSettingsFile> document)
    : TCustomManager(KindText(SettingKindInfo(kind).Manager)),
      kind_(kind),
      document_(std::move(document)),
      fileOpenUtility_(std::make_unique<core::TFileOpenUtility>())
{
    // This callback and the four below capture the manager's address, so they are valid only while
    // it lives.
    document_->OnChange = [this] { HandleFileChange(); };
    fileOpenUtility_->OnNew = [this](core::TFileOpenUtility *) { return HandleNew(); };
    fileOpenUtility_->OnOpen = [this](core::TFileOpenUtility *, const QString &name) { return HandleOpen(name); };
    fileOpenUtility_->OnSave = [this](core::TFileOpenUtility *, const QString &name) { return HandleSave(name); };
    fileOpenUtility_->OnClose = [this](core::TFileOpenUtility *) { return HandleClose(); };
    const TSettingKindInfo &info = KindInfo();
    fileOpenUtility_->Filter = Translator().Lookup(QStringLiteral("FileTypes"), DefaultFilter(info));
    fileOpenUtility_->DefaultExt = KindText(info.DefaultExt);
    fileOpenUtility_->NewFileName = Translator().Lookup(KindText(info.NewFileNameKey), KindText(info.NewFileName));
}

TCustomSettingManager::~TCustomSettingManager()
{
    // Its callbacks reach into document_, so it goes while the document still exists.
    fileOpenUtility_.reset();
    document_.reset();
}

QString TCustomSettingManager::GetVersion() const { return KindText(KindInfo().Version); }

QString TCustomSettingManager::GetDescription() const { return KindText(KindInfo().Description); }

// The kind's table entry is a pointer to a member of the config manager. Returning a reference
// lets the same call read the stored path and assign it.
QString &TCustomSettingManager::SettingsKey() const { return core::ConfigManager->*KindInfo().SettingsKey; }

void TCustomSettingManager::Load()
{
    const TSettingKindInfo &info = KindInfo();
    ReportProgress(KindText(info.ProgressText));

    // A copy and not the reference, because HandleOpen assigns to the same setting while the file
    // is being opened.
    const QString recent = SettingsKey();
    if (!recent.isEmpty() && QFileInfo::exists(recent) && fileOpenUtility_->OpenFile(recent, false))
        return;

    const QString folder = core::AppDataUtility->AppDataPath() + KindText(info.Folder);
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        throw TSettingsError(KindText(info.FolderError));
    const QString defaultFile = folder + QLatin1Char('/') + KindText(info.DefaultFile);
    if (!QFileInfo::exists(defaultFile))
        document_->CreateEmptyFile(defaultFile);
    if (fileOpenUtility_->OpenFile(defaultFile, false))
        SettingsKey() = defaultFile;
}

QString TCustomSettingManager::GetFileName() const { return fileOpenUtility_->FileName(); }

bool TCustomSettingManager::GetModified() const { return fileOpenUtility_->Modified(); }

// The operation has already run as the argument, so the state reported is the one it left. It is
// reported after a failed operation too, and the result passes through unchanged.
bool TCustomSettingManager::Finish(bool result)
{
    DoFileState();
    return result;
}

bool TCustomSettingManager::NewFile() { return Finish(fileOpenUtility_->NewFile()); }
bool TCustomSettingManager::OpenWithDialog() { return Finish(fileOpenUtility_->OpenWithDialog(true)); }
bool TCustomSettingManager::SaveFile() { return Finish(fileOpenUtility_->SaveFile()); }
bool TCustomSettingManager::SaveFileAs() { return Finish(fileOpenUtility_->SaveFileAs()); }

// Gives the handlers their yes or no answer. Without prompts there is nowhere to show the message,
// so a logic_error leaves instead; thrown inside the catch block, it is not caught here again.
bool TCustomSettingManager::Guarded(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const std::exception &e) {
        if (!core::FileOpenUtilityPrompts)
            throw std::logic_error("setting managers need prompts to show their errors");
        core::FileOpenUtilityPrompts->ShowError(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TCustomSettingManager::HandleNew()
{
    return Guarded([this] {
        document_->Reset();
        DoChange();
    });
}

// The manager keeps its document object after a close; it only returns to its initial state.
bool TCustomSettingManager::HandleClose() { return HandleNew(); }

bool TCustomSettingManager::HandleOpen(const QString &FileName)
{
    return Guarded([&] {
        // Loading comes first: when it throws, the settings key still names the earlier file and
        // OnChange does not fire.
        document_->LoadFromFile(FileName);
        SettingsKey() = FileName;
        DoChange();
    });
}

bool TCustomSettingManager::HandleSave(const QString &FileName)
{
    return Guarded([&] {
        // SaveToFile updates a file that is already there, so a new name first gets an empty one.
        // The key is stored only once the save has succeeded.
        if (!QFileInfo::exists(FileName))
            document_->CreateEmptyFile(FileName);
        document_->SaveToFile(FileName);
        SettingsKey() = FileName;
    });
}

void TCustomSettingManager::HandleFileChange()
{
    if (fileOpenUtility_->Modified())
        return;
    // Set before DoFileState, which reads the flag back through GetModified.
    fileOpenUtility_->SetModified(true);
    DoFileState();
}

void TCustomSettingManager::DoFileState()
{
    if (OnFileState)
        OnFileState(this, GetFileName(), GetModified());
}

void TCustomSettingManager::DoChange()
{
    if (OnChange)
        OnChange(this);
}

}  // namespace settings
