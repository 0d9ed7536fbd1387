// Scripted answers for the life cycle's questions and dialogs, recording
// what was asked, so the life cycle runs without windows.
#pragma once

#include "core/file_open_utility_prompts.h"

#include <QString>
#include <QStringList>

namespace coretest {

class FakeFilePrompts : public core::TFileOpenUtilityPrompts {
public:
    core::TSaveAnswer saveAnswer = core::TSaveAnswer::Cancel;
    bool reopenAnswer = false;
    // Empty: the dialog is cancelled.
    QString openChoice;
    QString saveChoice;

    // One line per question or dialog: "save:<text>", "confirm:<text>",
    // "ask:<text>", "open", "save-as:<preset>", "error:<text>".
    QStringList asked;

    core::TSaveAnswer AskSaveChanges(const QString &text) override
    {
        asked << QStringLiteral("save:") + text;
        return saveAnswer;
    }
    bool ConfirmOpenAgain(const QString &text) override
    {
        asked << QStringLiteral("confirm:") + text;
        return reopenAnswer;
    }
    bool AskOpenAgain(const QString &text) override
    {
        asked << QStringLiteral("ask:") + text;
        return reopenAnswer;
    }
    bool ExecuteOpenDialog(const QString &, const QString &, QString &fileName) override
    {
        asked << QStringLiteral("open");
        fileName = openChoice;
        return !openChoice.isEmpty();
    }
    bool ExecuteSaveDialog(const QString &, const QString &, QString &fileName) override
    {
        asked << QStringLiteral("save-as:") + fileName;
        if (saveChoice.isEmpty())
            return false;
        fileName = saveChoice;
        return true;
    }
    void ShowError(const QString &text) override { asked << QStringLiteral("error:") + text; }
};

}  // namespace coretest
