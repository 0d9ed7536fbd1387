// The save dialog of the export, behind one function so that tests can
// answer it. The request carries what the dialog proposes; the chooser
// returns the chosen file, or an empty text when the user cancels.
#pragma once

#include <QString>
#include <functional>

class QWidget;

struct TUpgradeSaveRequest {
    QString FileName = QStringLiteral("nodewright.upgrade");
    QString Filter = QStringLiteral("Upgrade File (*.upgrade);;All Files (*)");
    QString DefaultSuffix = QStringLiteral("upgrade");
};

using TUpgradeFileChooser = std::function<QString(QWidget *parent, const TUpgradeSaveRequest &request)>;

// Qt's own (not the desktop's) save dialog, in the current folder.
QString ShowUpgradeSaveDialog(QWidget *parent, const TUpgradeSaveRequest &request);
