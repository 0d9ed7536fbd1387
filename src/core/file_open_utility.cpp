/*
 * Drives one document through new, open, save and close, calling the owner's handlers for the real
 * work and the prompts for every question. The open and new paths go through CloseFile first, so
 * unsaved changes are dealt with before anything is replaced. The name and flags change only after
 * the handler concerned has succeeded, and each such change is reported through OnFileNameChanged.
 */
#include "core/file_open_utility.h"

#include <QFileInfo>
#include <stdexcept>

namespace core {

TFileOpenUtilityPrompts *FileOpenUtilityPrompts = nullptr;

TFileOpenUtility::TFileOpenUtility(TFileOpenUtilityPrompts *prompts)
    : prompts_(prompts)
{
}

// Looked up at each use, so the global prompts may be installed after this object is built.
TFileOpenUtilityPrompts &TFileOpenUtility::Prompts() const
{
    TFileOpenUtilityPrompts *prompts = prompts_ ? prompts_ : FileOpenUtilityPrompts;
    if (!prompts)
        throw std::logic_error("TFileOpenUtility needs prompts to ask the user");
    return *prompts;
}

void TFileOpenUtility::ReportName()
{
    if (OnFileNameChanged)
        OnFileNameChanged(this, fileName_);
}

void TFileOpenUtility::TakeName(const QString &fileName)
{
    fileName_ = fileName;
    isNewFile_ = false;
    modified_ = false;
    ReportName();
}

void TFileOpenUtility::SetModified(bool value)
{
    if (value == modified_)
        return;
    // The handler runs before modified_ changes, so it must rely on the name it is given;
    // Modified() still returns the old value.
    if (OnFileNameChanged)
        OnFileNameChanged(this, value ? fileName_ + QStringLiteral(" *") : fileName_);
    modified_ = value;
}

bool TFileOpenUtility::CloseFile(bool noPrompt)
{
    if (modified_ && !noPrompt) {
        QString text = translator_.Lookup(QStringLiteral("FileModified"),
                                          QStringLiteral("File '%s' has been modified, do you want to save it?"));
        text.replace(QLatin1String("%s"), fileName_);
        switch (Prompts().AskSaveChanges(text)) {
        case TSaveAnswer::Yes:
            // SaveFile may lead to the save dialog; cancelling that ends the close as well.
            if (!SaveFile())
                return false;
            break;
        case TSaveAnswer::No:
            break;
        case TSaveAnswer::Cancel:
            return false;
        }
    }
    // If the handler refuses, the name stays. Changes saved just above remain saved and the mark
    // stays off.
    if (!OnClose || !OnClose(this))
        return false;
    fileName_.clear();
    isNewFile_ = false;
    modified_ = false;
    ReportName();
    return true;
}

bool TFileOpenUtility::NewFile()
{
    if (!CloseFile(false))
        return false;
    // The old document is already closed here, so a failure leaves none open, with an empty name.
    if (!OnNew || !OnNew(this))
        return false;
    fileName_ = NewFileName;
    isNewFile_ = true;
    modified_ = false;
    ReportName();
    return true;
}

bool TFileOpenUtility::CloseForOpen(const QString &fileName, bool ask,
                                    const std::function<bool(const QString &)> &confirmReopen)
{
    // A new document is excluded because its name is only a placeholder, which a real file could
    // share.
    if (fileName == fileName_ && !isNewFile_) {
        if (!ask)
            return CloseFile(true);
        const QString text = translator_.Lookup(QStringLiteral("FileAlreadyOpened"),
                                                QStringLiteral("This file already opened, do you want to open it anyway?"));
        if (!confirmReopen(text))
            return false;
    }
    return CloseFile(false);
}

// Callers must have checked OnOpen, since calling an empty std::function throws. On failure
// NewFile closes once more, so OnClose runs a second time; the result is false even if the new
// document succeeds.
bool TFileOpenUtility::FinishOpen(const QString &fileName)
{
    if (OnOpen(this, fileName)) {
        TakeName(fileName);
        return true;
    }
    NewFile();
    return false;
}

bool TFileOpenUtility::OpenWithDialog(bool ask)
{
    // Tested before anything is closed, so a missing handler does not cost the user the current
    // document.
    if (!OnOpen)
        return false;
    QString fileName;
    if (!Prompts().ExecuteOpenDialog(Filter, DefaultExt, fileName))
        return false;
    if (!CloseForOpen(fileName, ask, [this](const QString &text) { return Prompts().ConfirmOpenAgain(text); }))
        return false;
    return FinishOpen(fileName);
}

bool TFileOpenUtility::OpenFile(const QString &fileName, bool ask)
{
    if (!OnOpen)
        return false;
    if (!CloseForOpen(fileName, ask, [this](const QString &text) { return Prompts().AskOpenAgain(text); }))
        return false;
    return FinishOpen(fileName);
}

bool TFileOpenUtility::SaveFileAs()
{
    if (!OnSave)
        return false;
    // A copy goes to the dialog, so cancelling or a failed save leaves the current name alone.
    QString fileName = fileName_;
    if (!Prompts().ExecuteSaveDialog(Filter, DefaultExt, fileName))
        return false;
    if (!OnSave(this, fileName))
        return false;
    TakeName(fileName);
    return true;
}

bool TFileOpenUtility::SaveFile()
{
    if (isNewFile_ || !QFileInfo::exists(fileName_))
        return SaveFileAs();
    if (!OnSave || !OnSave(this, fileName_))
        return false;
    // The name stays the same; the call clears the mark and reports the name without " *".
    TakeName(fileName_);
    return true;
}

}  // namespace core
