// The editor's windows for the document life cycle's questions and file
// dialogs: the save question, the reopen confirmation and the error box go
// through ShowMessageBox; the "already opened" question of an open by name is
// a plain Yes/No message box with a question icon and the application's title;
// the file dialogs are Qt's (not the desktop's native ones, so they look the
// same everywhere and can be driven in tests). The program creates one and
// installs it in the global FileOpenUtilityPrompts. Interface thread only.
#pragma once

#include "core/file_open_utility_prompts.h"

#include <QStringList>

namespace core {

class TFileOpenUtilityDialogs : public TFileOpenUtilityPrompts {
public:
    TSaveAnswer AskSaveChanges(const QString &text) override;
    bool ConfirmOpenAgain(const QString &text) override;
    bool AskOpenAgain(const QString &text) override;
    bool ExecuteOpenDialog(const QString &filter, const QString &defaultExt, QString &fileName) override;
    bool ExecuteSaveDialog(const QString &filter, const QString &defaultExt, QString &fileName) override;
    void ShowError(const QString &text) override;

    // "Script File (*.dsc)|*.dsc|All Files (*.*)|*.*||" as Qt's name
    // filters: {"Script File (*.dsc)", "All Files (*.*)"}. The brackets hold
    // the patterns after "|", blank-separated, in place of any the
    // description carries: "Media (*.mpg;*.avi)|*.mpg;*.avi" gives
    // "Media (*.mpg *.avi)".
    static QStringList NameFilters(const QString &filter);
    // "*.dsc" -> "dsc"; empty for "*.*" or nothing.
    static QString DefaultSuffix(const QString &defaultExt);
};

}  // namespace core
