// The life cycle of one document (the project or a terminal-settings
// document): new, open from a dialog or by name, save, save as, close with a
// save prompt, and the modified mark. The owner reads, writes and clears the
// document in the On* handlers; each returns true on success, and a handler
// that is not assigned counts as failure. A failing handler reports its own
// error; the life cycle then keeps its name, except that a failed open leaves
// a new document.
//
// States: none open (FileName empty, after a close); new (FileName is
// NewFileName, IsNewFile); opened or saved (FileName set, not new). Only
// SetModified makes a state modified; every successful new, open, save or
// close makes it clean. OnFileNameChanged reports the name, followed by " *"
// while modified.
//
// File names compare exactly, as the file system does, so a file whose name
// differs from the open one only in letter case is another document.
//
// Questions and dialogs go through the prompts given to the constructor, else
// through the global FileOpenUtilityPrompts. Interface thread only.
#pragma once

#include "core/file_open_utility_prompts.h"
#include "platform/translator.h"

#include <QString>
#include <functional>

namespace core {

class TFileOpenUtility {
public:
    using TResultEvent = std::function<bool(TFileOpenUtility *sender)>;
    using TFileResultEvent = std::function<bool(TFileOpenUtility *sender, const QString &fileName)>;
    using TFileNameEvent = std::function<void(TFileOpenUtility *sender, const QString &fileName)>;

    explicit TFileOpenUtility(TFileOpenUtilityPrompts *prompts = nullptr);

    const QString &FileName() const { return fileName_; }
    bool IsNewFile() const { return isNewFile_; }
    bool Modified() const { return modified_; }

    QString Filter;
    QString DefaultExt;
    QString NewFileName = QStringLiteral("New File");

    TResultEvent OnClose;
    TFileNameEvent OnFileNameChanged;
    TResultEvent OnNew;
    TFileResultEvent OnOpen;
    TFileResultEvent OnSave;

    void SetModified(bool value);
    // With NoPrompt false, a modified document asks "FileModified" first:
    // Yes saves (a failed save ends the close), No drops the changes, Cancel
    // keeps everything. Then OnClose must succeed.
    bool CloseFile(bool noPrompt);
    bool NewFile();
    // Reopening the open file asks first with Ask (and closes with the save
    // prompt), or drops its unsaved changes without Ask.
    bool OpenWithDialog(bool ask);
    bool OpenFile(const QString &fileName, bool ask);
    // A new document, or one whose file has gone, is saved through the dialog.
    bool SaveFile();
    bool SaveFileAs();

private:
    TFileOpenUtilityPrompts &Prompts() const;
    void ReportName();
    // Closes before an open of `fileName`; `confirmReopen` asks about the
    // file that is already open and answers whether to go on.
    bool CloseForOpen(const QString &fileName, bool ask, const std::function<bool(const QString &)> &confirmReopen);
    bool FinishOpen(const QString &fileName);
    void TakeName(const QString &fileName);

    TFileOpenUtilityPrompts *prompts_;
    platform::TTranslator translator_{QStringLiteral("TFileOpenUtility")};
    QString fileName_;
    bool isNewFile_ = true;
    bool modified_ = false;
};

}  // namespace core
