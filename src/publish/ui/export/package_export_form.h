// "Export Package...": writes the open project to a content package file,
// in volumes when large, for carrying to a player on a USB stick.
//
// Page "Settings": the target file ("Export To:", first the project's name
// with ".package" in the export folder), the project files to leave out
// (kept while the dialog is open), the player editions ("DeviceType") and
// whether to show the new package in the file manager afterwards
// ("OpenFolderAfterPackageExported", stored when the dialog goes). Page
// "Log": the writer's progress and lines, newest first.
//
// Export runs on the interface thread; the writer's progress handler keeps
// the dialog painting. While it runs the dialog refuses to close. A failure
// of the writer is raised to the caller (the application's handler); the
// log keeps the lines written so far. Keeps its size through
// TEditFormSizeController.
#pragma once

#include <QStringList>
#include <functional>

#include "core/ui/shell_file_commands.h"
#include "publish/ui/run_dialog.h"

class QCheckBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace core {
class TConfigManager;
}

namespace model {
class TFileDB;
}

namespace publish {

class TSendLogPage;

class TPackageExportForm : public TRunDialog {
    Q_OBJECT
public:
    TPackageExportForm(QWidget *owner, const QString &fileName, model::TFileDB &fileDB, core::TConfigManager &config);
    ~TPackageExportForm() override;

    // Shows the package afterwards when the check box is on; tests watch it.
    std::function<void(const QString &fileName)> ShowFile = core::ShowFileInFolder;

    void ExportClick();
    void BrowseClick();
    void IncludeFilesClick();
    void DeviceTypeClick();

    const QStringList &ExcludedFiles() const { return excluded_; }
    QStringList &ExcludedFiles() { return excluded_; }

    QLineEdit *ExportTo() const { return edtExportTo_; }
    QCheckBox *OpenFolder() const { return chkOpenFolder_; }
    QTabWidget *Pages() const { return pages_; }
    TSendLogPage *Log() const { return log_; }

private:
    QString fileName_;
    model::TFileDB &fileDB_;
    core::TConfigManager &config_;
    QStringList excluded_;

    QTabWidget *pages_;
    QLineEdit *edtExportTo_;
    QToolButton *btnBrowse_;
    QCheckBox *chkOpenFolder_;
    TSendLogPage *log_;
};

void ExecutePackageExportForm(QWidget *owner, const QString &fileName, model::TFileDB &fileDB);

}  // namespace publish
