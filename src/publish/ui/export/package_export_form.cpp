/*
 * Exports a project to a package file from a dialog and shows the run on a log page. The
 * constructor fills the controls from the configuration, and the click handlers adjust the target
 * path, the excluded files and the device types. ExportClick brings these together in a controller
 * made for that one run, whose callbacks feed the log page. The excluded files stay in the dialog,
 * while the device types and the open-folder tick are kept in the configuration's export settings.
 */
#include "publish/ui/export/package_export_form.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config_manager.h"
#include "core/export_package_settings.h"
#include "publish/export/package_export_controller.h"
#include "core/ui/named.h"
#include "publish/ui/editor_export_parameter.h"
#include "publish/ui/export/device_type_select_form.h"
#include "publish/ui/export/package_include_file_select_form.h"
#include "publish/ui/send_log_page.h"

namespace publish {

using core::Named;

namespace {

const char *const HintText =
    "Export the playlist package file to a folder named \"import\" on a USB stick. Insert the USB stick into the USB "
    "port on the player, and wait until the playlist appears on the Sign. Then remove the USB stick.";

QWidget *NewHintPanel(QWidget *parent)
{
    auto *panel = Named(new QWidget(parent), "pnlHint");
    // A child widget does not paint its own background by default, so without this the pale yellow
    // set below would not show.
    panel->setAutoFillBackground(true);
    QPalette look = panel->palette();
    // Background and text colour are set as a pair; with the background alone, a dark colour
    // scheme would put light text on pale yellow.
    look.setColor(QPalette::Window, QColor(255, 255, 200));
    look.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(look);
    auto *icon = new QLabel(panel);
    icon->setPixmap(panel->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto *text = Named(new QLabel(QString::fromLatin1(HintText), panel), "lblHint");
    text->setWordWrap(true);
    auto *layout = new QHBoxLayout(panel);
    layout->addWidget(icon);
    layout->addWidget(text, 1);
    return panel;
}

}  // namespace

TPackageExportForm::TPackageExportForm(QWidget *owner, const QString &fileName, model::TFileDB &fileDB,
                                       core::TConfigManager &config)
    : TRunDialog(owner), fileName_(fileName), fileDB_(fileDB), config_(config)
{
    setWindowTitle("Export Package...");
    pages_ = Named(new QTabWidget(this), "pgc1");

    auto *settingsPage = Named(new QWidget(pages_), "tsSettings");
    edtExportTo_ = Named(new QLineEdit(settingsPage), "edtExportTo");
    btnBrowse_ = Named(new QToolButton(settingsPage), "btnBrowse");
    btnBrowse_->setText("...");
    auto *btnInclude = Named(new QPushButton("Customize Include Files...", settingsPage), "btnIncludeFiles");
    auto *btnDeviceType = Named(new QPushButton("Device Type...", settingsPage), "btnDeviceType");
    // Push buttons in a dialog are auto-default, so with the focus on one of these two, Enter
    // would press it instead of the dialog's default button.
    btnInclude->setAutoDefault(false);
    btnDeviceType->setAutoDefault(false);
    chkOpenFolder_ =
        Named(new QCheckBox("Open the containing folder after package exported.", settingsPage), "chkOpenFolder");
    auto *settingsLayout = new QGridLayout(settingsPage);
    settingsLayout->addWidget(Named(new QLabel("Export To:", settingsPage), "lblExportTo"), 0, 0);
    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(edtExportTo_);
    targetRow->addWidget(btnBrowse_);
    settingsLayout->addLayout(targetRow, 0, 1);
    auto *commandRow = new QHBoxLayout;
    commandRow->addWidget(btnInclude);
    commandRow->addWidget(btnDeviceType);
    commandRow->addStretch();
    settingsLayout->addLayout(commandRow, 1, 1);
    settingsLayout->addWidget(chkOpenFolder_, 2, 1);
    settingsLayout->addWidget(NewHintPanel(settingsPage), 3, 0, 1, 2);
    // Row 4 is empty and takes the spare height, which keeps the rows above together at the top.
    settingsLayout->setRowStretch(4, 1);
    pages_->addTab(settingsPage, "Settings");

    log_ = Named(new TSendLogPage(pages_), "tsLog");
    pages_->addTab(log_, "Log");

    connect(btnBrowse_, &QToolButton::clicked, this, [this] { BrowseClick(); });
    connect(btnInclude, &QPushButton::clicked, this, [this] { IncludeFilesClick(); });
    connect(btnDeviceType, &QPushButton::clicked, this, [this] { DeviceTypeClick(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(NewButtons("&Export", "btnExport", [this] { ExportClick(); }));

    // The project's folder and last extension are dropped before ".package" is added:
    // "/work/lobby.v2.abc" passes "lobby.v2.package" to GetExportFileName, whose result is the
    // proposed target.
    edtExportTo_->setText(config_.GetExportFileName(QFileInfo(fileName_).completeBaseName() + ".package"));
    chkOpenFolder_->setChecked(config_.ExportPackageSettings().OpenFolderAfterPackageExported);

    FinishLayout({520, 330});
}

TPackageExportForm::~TPackageExportForm()
{
    // Stores the tick even when the dialog is closed without an export. The configuration must
    // therefore outlive the dialog.
    config_.ExportPackageSettings().OpenFolderAfterPackageExported = chkOpenFolder_->isChecked();
}

void TPackageExportForm::BrowseClick()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({"Package File (*.package)", "All Files (*)"});
    // Qt appends this to a typed name that has no suffix, so "lobby" becomes "lobby.package".
    dialog.setDefaultSuffix("package");
    const QFileInfo current(edtExportTo_->text());
    // An existing target is preselected. Otherwise the dialog opens in the target's folder if that
    // exists, and failing that in Qt's own starting folder.
    if (current.exists())
        dialog.selectFile(current.absoluteFilePath());
    else if (current.absoluteDir().exists())
        dialog.setDirectory(current.absolutePath());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        edtExportTo_->setText(dialog.selectedFiles().first());
}

void TPackageExportForm::IncludeFilesClick()
{
    // The list is built anew at each click from the file database, while excluded_ belongs to the
    // dialog and is later passed to ExportPackage.
    QStringList files;
    TPackageExportController::ListProjectFiles(fileDB_, files);
    ExecutePackageIncludeFileSelectForm(this, files, excluded_);
}

// The result can be ignored: OK has already written the device types to the settings of the global
// ConfigManager, and after Cancel they are unchanged. ExportClick reads them when it starts.
void TPackageExportForm::DeviceTypeClick() { ExecuteDeviceTypeSelectForm(this); }

void TPackageExportForm::ExportClick()
{
    // Held until the method returns, so its destructor also runs when the export raises an error.
    TBusyGuard busy(*this);
    core::TExportPackageSettings &settings = config_.ExportPackageSettings();
    // The test after the export reads this setting, not the box, so the tick has to be stored
    // first.
    settings.OpenFolderAfterPackageExported = chkOpenFolder_->isChecked();
    // Index 1 is the log page, the second tab added in the constructor; a tab placed before it
    // would shift the index.
    pages_->setCurrentIndex(1);
    log_->Clear();
    // Matches the percentages that OnProgress passes on.
    log_->SetRange(100);

    TPackageExportController controller(
        EditorExportParameter(config_, TDeviceTypeSelectForm::DeviceTypesOf(settings.DeviceType)));
    // The callbacks are set before ExportPackage, so that messages and progress from the run reach
    // the log page.
    controller.OnMessage = [this](TPackageExportController *, const QString &text, bool succeeded) {
        log_->Log(text, succeeded);
    };
    controller.OnProgress = [this](TPackageExportController *, int percent) { log_->SetProgress(percent); };
    // Read once, so that the file written and the file shown afterwards are the same path. The
    // package name comes from it too: "/media/import/lobby.package" gives "lobby".
    const QString target = edtExportTo_->text();
    controller.ExportPackage(QFileInfo(target).completeBaseName(), fileDB_, excluded_, target);
    // Not reached when ExportPackage raises an error. ShowFile may be unset, in which case nothing
    // is opened even with the box ticked.
    if (settings.OpenFolderAfterPackageExported && ShowFile)
        ShowFile(target);
}

void ExecutePackageExportForm(QWidget *owner, const QString &fileName, model::TFileDB &fileDB)
{
    // Passing the global ConfigManager makes config_ the same object that the device type dialog
    // writes to, so its choice reaches ExportClick.
    TPackageExportForm form(owner, fileName, fileDB, *core::ConfigManager);
    form.exec();
}

}  // namespace publish
