// The editor's application loader: shows the splash, creates the managers in
// their fixed order (each reporting its progress line on the splash) and, once
// they exist, the editor's windows. Any exception of the sequence ends it with
// an error box showing the exception's class name and message; Load then
// returns false and the managers created so far are freed in reverse order
// with the loader.
#pragma once

#include <memory>

#include "core/ui/custom_app_loader.h"

namespace core {
class TSplashForm;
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

private:
    void CreateManagers();

    // Owned only while Load runs.
    std::unique_ptr<core::TSplashForm> splash_;
};
