// The open project of the editor: owns the project database object (TFileDB,
// with the whole item tree), the document life cycle of the project file and
// the list of recent projects (section "RecentFile_default" of the settings
// file). It decides which project opens at start, fills new projects with the
// default content, and tells the main window about the file name and
// modified mark (OnFileState), an item tree about to be cleared
// (OnBeforeChange) and the recent list (OnRecentListChanged).
//
// The third manager the loader creates, in the global FileManager; loading
// touches no file, the project opens when the main window calls
// OpenStartupFile. Errors of new, open, save and close are shown through the
// prompts' error box and answer false. Saving writes a whole new file that
// replaces the old one only once complete (TFileDB::ReplaceFile). Interface
// thread only.
#pragma once

#include "core/custom_manager.h"
#include "core/file_open_utility.h"
#include "core/recent_file_utility.h"
#include "model/file_db.h"
#include "platform/exception.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace model {

// "Error when create scripts path.", "Error when open default file.", and a
// default project that could not be moved aside.
class TFileManagerError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TFileManager : public core::TCustomManager {
public:
    // `prompts` null: the global core::FileOpenUtilityPrompts, looked up when used.
    explicit TFileManager(core::TFileOpenUtilityPrompts *prompts = nullptr);
    // Writes the recent list to the settings file.
    ~TFileManager() override;

    void Load() override;
    QString GetVersion() const override;
    QString GetDescription() const override;

    TFileDB &FileDB() const { return *fileDB_; }
    core::TFileOpenUtility &FileOpenUtility() const { return *fileOpenUtility_; }
    core::TRecentFileUtility &RecentFileUtility() const { return *recentFileUtility_; }

    // The project's file name ("New Script" for a new project).
    QString GetFileName() const { return fileOpenUtility_->FileName(); }
    bool GetModified() const { return fileOpenUtility_->Modified(); }

    // Each command reports the file state afterwards, whatever its result.
    bool NewFile();
    bool OpenWithDialog();
    bool OpenFile(const QString &fileName, bool ask);
    bool OpenRecentFile(int index);
    bool SaveFile();
    bool SaveFileAs();
    // With the save prompt; false when the user cancels.
    bool CloseFile();

    void RefreshRecentFiles();

    // Opens the file after "-open" in `arguments` (the command line without
    // the program), else the first recent project, else "default.dsc" in
    // the data folder's "scripts/", which is made with the default content
    // when it is missing or cannot be read by this version (such a file is
    // first renamed to "default.dsc.bak", never deleted). Broken or missing
    // files named on the command line or in the recent list are passed over
    // silently; failures with the default project raise.
    void OpenStartupFile(const QStringList &arguments);
    // The same with the process's command line.
    void OpenStartupFile();

    // Fills the cleared tree: root region "All" on the default screen, its
    // content "Content" with one schedule holding one period and the program
    // "Default Program" with one full-screen window.
    void CreateDefaultContent();

    std::function<void(TFileManager *sender, const QString &fileName, bool modified)> OnFileState;
    std::function<void(TFileManager *sender)> OnBeforeChange;
    std::function<void(TFileManager *sender, const QStringList &list)> OnRecentListChanged;

private:
    core::TFileOpenUtilityPrompts &Prompts() const;
    void DoFileState();
    void DoBeforeChange();
    void DoRecentListChanged();
    // Reports failures of `action` in the error box and answers false.
    bool Guarded(const std::function<void()> &action);
    bool HandleNew();
    bool HandleOpen(const QString &fileName);
    bool HandleSave(const QString &fileName);
    bool HandleClose();
    void HandleFileChange();
    bool TryOpen(const QString &fileName);
    // A file of a format this version reads; false also for one the
    // storage engine cannot open at all.
    static bool IsReadable(const QString &fileName);
    void CreateDefaultFile(const QString &fileName);
    void RememberFile(const QString &fileName);
    bool Finish(bool result);

    core::TFileOpenUtilityPrompts *prompts_;
    std::unique_ptr<TFileDB> fileDB_;
    std::unique_ptr<core::TFileOpenUtility> fileOpenUtility_;
    std::unique_ptr<core::TRecentFileUtility> recentFileUtility_;
};

extern TFileManager *FileManager;

}  // namespace model
