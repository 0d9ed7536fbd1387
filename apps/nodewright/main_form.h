// The configuration tool's one window: the terminals' communication and
// logging settings on page "General", and the export of an upgrade package
// (a zip under the system's upgrade password holding the post-upgrade script
// alone). The controls are the only copy of the values while the window is
// open; nodewright.ini is read when the window is made and written only
// after a successful export.
//
// Export: the interval must be 5 to 180 s; a system must be selected; the URL
// and keep-alive must suit the chosen script (TUpgradeScript::CheckValues)
// and the keep-alive must be an integer; only then the save dialog (the
// injected chooser), the package, and last the settings. A failure raises;
// the export button hands it to the application's exception handler (an
// error box) and the window stays as it was. The script and its list file
// live in "temporary" of the data folder until the window goes.
#pragma once

#include <QDialog>
#include <memory>

#include "core/temporary_file_list.h"
#include "nodewright_settings.h"
#include "platform/single_instance_message.h"
#include "upgrade_file_chooser.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace core {
class TTimeEdit;
}

class TMainForm : public QDialog {
    Q_OBJECT
public:
    // dataFolder ends with "/". Raises "Error when create temporary path."
    TMainForm(const QString &dataFolder, TUpgradeFileChooser chooser = ShowUpgradeSaveDialog,
              QWidget *parent = nullptr);
    ~TMainForm() override;

    void LoadSettings(const QString &iniFileName);
    // Raises the keep-alive's conversion error before any key is written.
    void SaveSettings(const QString &iniFileName);
    void WriteUpgradeScript(QString &scriptFileName);
    void ExportUpgrade(const QString &targetFile);
    QString UpgradePasswordFor(int operatingSystem) const;

    void btnExportClick();
    void btnCloseClick();

    // A second start's hand-over: to the front, and closed for "quit".
    void ReceiveInstanceMessage(const platform::TSingleInstanceMessage &message);

    QString IniFileName() const;

private:
    void CreateControls();
    // The values of the controls; raises the interval text's error.
    TNodewrightSettings ControlValues() const;

    QString dataFolder_;
    TUpgradeFileChooser chooser_;
    std::unique_ptr<core::TTemporaryFileList> temporaryFiles_;

    QLineEdit *edt1_1 = nullptr;
    core::TTimeEdit *edt1_2 = nullptr;
    QLineEdit *edt1_3 = nullptr;
    QCheckBox *chk1_1 = nullptr;
    QCheckBox *chk1_2 = nullptr;
    QComboBox *cbo1_1 = nullptr;
    QCheckBox *chk1_3 = nullptr;
    QCheckBox *chk1_4 = nullptr;
    QCheckBox *chk1_5 = nullptr;
    QComboBox *cbo1_2 = nullptr;
    QPushButton *btnExport = nullptr;
    QPushButton *btnClose = nullptr;
};
