// The editor's application loader: shows the splash, creates the managers in
// their fixed order (each reporting its progress line on the splash) and, once
// they exist, the main window, which it shows and has open the start-up
// project. Any exception of the sequence ends it with an error box showing
// the exception's class name and message; Load then returns false, no window
// stays, and the managers created so far are freed in reverse order with the
// loader. The terminal-settings windows are made hidden right after the main
// window, each shown by its Sign Configuration action. Freeing the loader
// hides and frees the settings windows in reverse, then the main window, then
// the managers.
#pragma once

#include <QString>
#include <memory>

#include "core/ui/custom_app_loader.h"
#include "settings/ui/setting_package_senders.h"

namespace core {
class TSplashForm;
}

namespace workspace {
class TMainForm;
}

namespace settings::ui {
class TSettingWindows;
}

class TDorunEditorAppLoader : public core::TCustomAppLoader {
public:
    TDorunEditorAppLoader();
    ~TDorunEditorAppLoader() override;

    // Shows the message on the splash, pumps pending events, sleeps Delay ms.
    void ShowProgress(core::TCustomManager *sender, const QString &message, int delay) override;
    // Logs the message when the log exists, then shows the error box.
    void HandleException(const std::exception &e) override;
    bool Load() override;

    // Null before Load has made it and after a failed start.
    workspace::TMainForm *MainForm() const { return mainForm_.get(); }

private:
    void CreateManagers();
    void CreateForms();
    void WirePublishing();
    void CreateSettingForms();
    void FreeSettingForms();
    void FreeForms();

    // Owned only while Load runs.
    std::unique_ptr<core::TSplashForm> splash_;
    std::unique_ptr<workspace::TMainForm> mainForm_;
    // What the settings windows hand their packages to, read by them until
    // they are freed.
    settings::ui::TSettingPackageSenders settingSenders_;
    std::unique_ptr<settings::ui::TSettingWindows> settingForms_;
};
