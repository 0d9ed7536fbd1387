// "Options...": the editor's settings on four pages ("General", "Default
// Value", "Content Verification", "Web Server"), opened on the page its
// owner asks for. LoadSettings fills the controls from the settings;
// SaveSettings writes every control back, once OK found the width and height
// to be integers (a bad one keeps the dialog open with nothing taken).
// "Check" tests the web-server account as typed on the page, whether or not
// the dialog is then confirmed: success or the server's refusal shows in a
// message box. "Set the Verification code for player" runs the call the
// dialog is given (showing the play-control settings window, where the
// players' verification code is set); without one it stays disabled. The
// Options runner of TConfigManager::ShowOptionsDialog.
#pragma once

#include <functional>

#include "core/ui/custom_edit_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace core {
class TConfigManager;
}

namespace workspace {

class TOptionsForm : public core::TCustomEditForm {
    Q_OBJECT
public:
    TOptionsForm(QWidget *owner, int pageIndex, std::function<void()> showPlayControlSettings);

    void LoadSettings(core::TConfigManager &settings);
    void SaveSettings(core::TConfigManager &settings) const;
    // The account check against the management web server and, when
    // enabled, the media server; raises the first refusal or failure.
    static void CheckAccount(const QString &Url, const QString &UserName, const QString &Password,
                             bool MediaServerEnabled, const QString &MediaServerUrl);

    QTabWidget *Pages() const { return tabs_; }

protected:
    void CheckFields() override;

private:
    void Browse(QLineEdit *edit);
    void CheckClick();

    QTabWidget *tabs_;
    QCheckBox *autoStartup_;
    QCheckBox *autoPreview_;
    QCheckBox *showTrackBar_;
    QCheckBox *multipleLevelRegions_;
    QCheckBox *systemFonts_;
    QLineEdit *mediaSearchPath_;
    QLineEdit *temporaryFilePath_;
    QLineEdit *exportPath_;
    QLineEdit *screenWidth_;
    QLineEdit *screenHeight_;
    QComboBox *screenOrientation_;
    QLineEdit *verificationCode_;
    QPushButton *playerCodeButton_;
    QLineEdit *url_;
    QLineEdit *userName_;
    QLineEdit *password_;
    QCheckBox *enableMediaServer_;
    QLineEdit *mediaServerUrl_;
    QPushButton *checkButton_;
};

// Shows the dialog over the settings; on OK writes it back; true on OK.
bool RunOptionsForm(QWidget *owner, int pageIndex, core::TConfigManager &settings,
                    const std::function<void()> &showPlayControlSettings);

}  // namespace workspace
