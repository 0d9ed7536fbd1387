/*
 * Runs Qt's save dialog modally with the proposals of the request and returns the chosen path.
 */
#include "upgrade_file_chooser.h"

#include <QDir>
#include <QFileDialog>

QString ShowUpgradeSaveDialog(QWidget *parent, const TUpgradeSaveRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(request.Filter);
    // Completes a name typed without an extension: "site" becomes "site.upgrade".
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.setDirectory(QDir::currentPath());
    dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
