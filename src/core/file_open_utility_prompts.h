// The questions, file dialogs and error box of the document life cycle
// (TFileOpenUtility) and of the owners of documents, behind one interface so
// that the life cycle runs and is tested without windows. The editor installs
// its Qt Widgets implementation (core/ui/file_open_utility_dialogs.h) in the
// global FileOpenUtilityPrompts at start; tests install their own.
//
// Filters are in the form "Description|pattern|Description|pattern||";
// the default extension is a pattern such as "*.dsc".
#pragma once

#include <QString>

namespace core {

enum class TSaveAnswer { Yes, No, Cancel };

class TFileOpenUtilityPrompts {
public:
    virtual ~TFileOpenUtilityPrompts() = default;

    // The save question (a Yes/No/Cancel question box). Escape, or a box
    // refused because another is showing, answers Cancel.
    virtual TSaveAnswer AskSaveChanges(const QString &text) = 0;
    // An OK/Cancel confirmation box; true for OK.
    virtual bool ConfirmOpenAgain(const QString &text) = 0;
    // The system's Yes/No box with a question icon and the application's
    // title as its caption; true for Yes.
    virtual bool AskOpenAgain(const QString &text) = 0;
    // The open dialog on the filter's first entry; false when cancelled,
    // else the chosen name in `fileName`.
    virtual bool ExecuteOpenDialog(const QString &filter, const QString &defaultExt, QString &fileName) = 0;
    // The save dialog, preset with `fileName`, asking before it overwrites
    // an existing file; false when cancelled.
    virtual bool ExecuteSaveDialog(const QString &filter, const QString &defaultExt, QString &fileName) = 0;
    // An error box with the message.
    virtual void ShowError(const QString &text) = 0;
};

// The prompts of the process; null until the program installs them.
extern TFileOpenUtilityPrompts *FileOpenUtilityPrompts;

}  // namespace core
