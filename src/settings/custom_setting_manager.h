// What the sixteen setting managers share: a core::TCustomManager (its class
// name is the kind's manager name) that owns the kind's one open document
// (from start-up to exit) and the core::TFileOpenUtility of its life cycle.
//
// Load (once, from the loader): reports the kind's progress text; opens the
// document named by the kind's settings key of core::ConfigManager when that
// file exists; otherwise (or when that open failed) makes the kind's folder in
// the data folder (one level; the kind's folder error when it cannot), writes
// the default file there when missing, opens it and stores its path under the
// settings key.
//
// Handlers of the life cycle (each answers its success; each shows the
// message of any failure through core::TFileOpenUtilityPrompts::ShowError):
//  - New and Close reset the document (Reset) and fire OnChange;
//  - Open loads the file, stores its name under the settings key and fires
//    OnChange;
//  - Save writes the empty file first when it is missing, saves, and stores
//    the name; the caller reports the file state.
// HandleFileChange (the document's OnChange) marks the document modified and
// fires OnFileState only for the first change after an open or a save.
// NewFile, OpenWithDialog (asking about a file already open), SaveFile and
// SaveFileAs run the life cycle's operation, then fire OnFileState.
//
// The destructor frees the life cycle first, then the document; nothing is
// saved at exit (the windows save when they are hidden). Needs
// core::AppDataUtility and core::ConfigManager from Load on. Interface
// thread only.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/custom_manager.h"
#include "settings/setting_kind.h"

namespace core {
class TFileOpenUtility;
}

namespace settings {

class TCustomSettingsFile;

class TCustomSettingManager : public core::TCustomManager {
public:
    using TFileStateEvent = std::function<void(TCustomSettingManager *sender, const QString &fileName, bool modified)>;
    using TNotifyEvent = std::function<void(TCustomSettingManager *sender)>;

    ~TCustomSettingManager() override;

    void Load() override;
    QString GetVersion() const override;
    QString GetDescription() const override;

    TSettingKind Kind() const { return kind_; }
    const TSettingKindInfo &KindInfo() const { return SettingKindInfo(kind_); }
    core::TFileOpenUtility &FileOpenUtility() const { return *fileOpenUtility_; }

    QString GetFileName() const;
    bool GetModified() const;

    bool NewFile();
    bool OpenWithDialog();
    bool SaveFile();
    bool SaveFileAs();

    // The window's title follows this.
    TFileStateEvent OnFileState;
    // The document was replaced (new, open, close): the window reloads.
    TNotifyEvent OnChange;

    bool HandleNew();
    bool HandleOpen(const QString &FileName);
    bool HandleSave(const QString &FileName);
    bool HandleClose();
    void HandleFileChange();
    void DoFileState();
    void DoChange();

protected:
    TCustomSettingManager(TSettingKind kind, std::unique_ptr<TCustomSettingsFile> document);

    TCustomSettingsFile &Document() const { return *document_; }

private:
    // Runs action; a failure is shown as an error and answers false.
    bool Guarded(const std::function<void()> &action);
    QString &SettingsKey() const;
    bool Finish(bool result);

    TSettingKind kind_;
    std::unique_ptr<TCustomSettingsFile> document_;
    std::unique_ptr<core::TFileOpenUtility> fileOpenUtility_;
};

}  // namespace settings
