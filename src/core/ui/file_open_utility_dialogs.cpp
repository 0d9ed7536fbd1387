/*
 * Puts the document code's questions to the user in modal windows and turns the results into plain
 * answers. The open and save calls share RunFileDialog, which passes the filter text through
 * NameFilters and the extension through DefaultSuffix before the dialog runs. A file name goes
 * back to the caller only after the dialog was accepted with a file selected.
 */
#include "core/ui/file_open_utility_dialogs.h"

#include "core/ui/dialog_owner.h"
#include "core/ui/message_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace core {

namespace {

bool RunFileDialog(QFileDialog::AcceptMode mode, const QString &filter, const QString &defaultExt,
                   QString &fileName)
{
    QFileDialog dialog(DialogOwner());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // An open must name a file that exists, while a save must be able to take a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = TFileOpenUtilityDialogs::NameFilters(filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    dialog.setDefaultSuffix(TFileOpenUtilityDialogs::DefaultSuffix(defaultExt));
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = dialog.selectedFiles().first();
    return true;
}

}  // namespace

TSaveAnswer TFileOpenUtilityDialogs::AskSaveChanges(const QString &text)
{
    // Escape, and a call made while another box is open, both give mrCancel and so fall to the
    // default: an unanswered question counts as Cancel, not as No.
    switch (ShowMessageBox(text, mkQuestion)) {
    case mrYes:
        return TSaveAnswer::Yes;
    case mrNo:
        return TSaveAnswer::No;
    default:
        return TSaveAnswer::Cancel;
    }
}

bool TFileOpenUtilityDialogs::ConfirmOpenAgain(const QString &text)
{
    return ShowMessageBox(text, mkConfirmation) == mrOk;
}

bool TFileOpenUtilityDialogs::AskOpenAgain(const QString &text)
{
    // This question bypasses ShowMessageBox, so it is also shown while a message box is open.
    return QMessageBox::question(DialogOwner(), QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

bool TFileOpenUtilityDialogs::ExecuteOpenDialog(const QString &filter, const QString &defaultExt, QString &fileName)
{
    return RunFileDialog(QFileDialog::AcceptOpen, filter, defaultExt, fileName);
}

bool TFileOpenUtilityDialogs::ExecuteSaveDialog(const QString &filter, const QString &defaultExt, QString &fileName)
{
    return RunFileDialog(QFileDialog::AcceptSave, filter, defaultExt, fileName);
}

void TFileOpenUtilityDialogs::ShowError(const QString &text) { ShowMessageBox(text, mkError); }

QStringList TFileOpenUtilityDialogs::NameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts go in pairs, and a lone last part is dropped. "A|*.a||" splits into "A", "*.a", "" and
    // "": the first pair gives "A (*.a)", the second has no description and is skipped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        if (description.isEmpty())
            continue;
        // Qt reads the patterns from the last brackets of a filter and splits
        // them at blanks only, so the brackets are always made from the part
        // after "|"; brackets the description brings are dropped.
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString name = description;
        if (name.endsWith(QLatin1Char(')'))) {
            const qsizetype open = name.lastIndexOf(QLatin1Char('('));
            // At 0 the description is nothing but its brackets, and cutting them would leave no
            // name; -1 means there is no opening bracket.
            if (open > 0)
                name = name.left(open).trimmed();
        }
        filters << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return filters;
}

QString TFileOpenUtilityDialogs::DefaultSuffix(const QString &defaultExt)
{
    QString suffix = defaultExt.trimmed();
    // The dialog puts the dot in itself, so "*.dsc" and ".dsc" both become "dsc". "*.*" becomes
    // "*", which the star test below turns into no suffix.
    if (suffix.startsWith(QLatin1String("*.")))
        suffix = suffix.mid(2);
    else if (suffix.startsWith(QLatin1Char('.')))
        suffix = suffix.mid(1);
    return suffix.contains(QLatin1Char('*')) ? QString() : suffix;
}

}  // namespace core
