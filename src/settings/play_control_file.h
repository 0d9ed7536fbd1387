// The play-control document: how the terminals choose, order and render
// what they play. Section "General" of its file holds one key per field in
// the table's order, except that ZoomContents comes before VerificationCode;
// a missing key reads as the field's default. VerificationCode's default is
// the editor's content verification code at the moment the defaults are
// taken (empty while no configuration manager exists). The code is an access
// check the terminals compare, kept and packed as plain text; it is never
// logged.
//
// Every field changes through its setter, so any edit in the window marks
// the document modified and New or Open ask before dropping it.
#pragma once

#include <QString>

#include "settings/custom_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TPlayControlFile : public TScalarSettingsFile {
public:
    static constexpr TSettingKind Kind = TSettingKind::PlayControl;

    TPlayControlFile() : TScalarSettingsFile(Kind) { SetDefaults(); }

    int ScriptDispatchMode() const { return scriptDispatchMode_; }
    int ScriptSortMethod() const { return scriptSortMethod_; }
    bool SynchronizeMode() const { return synchronizeMode_; }
    const QString &VerificationCode() const { return verificationCode_; }
    bool ZoomContents() const { return zoomContents_; }
    int WindowsVideoFileRenderType() const { return windowsVideoFileRenderType_; }
    int WindowsVideoStreamRenderType() const { return windowsVideoStreamRenderType_; }
    int LinuxVideoFileRenderType() const { return linuxVideoFileRenderType_; }
    int LinuxVideoStreamRenderType() const { return linuxVideoStreamRenderType_; }
    int NotifyDispatchType() const { return notifyDispatchType_; }
    bool AutoRemoveUselessScripts() const { return autoRemoveUselessScripts_; }
    bool ShowFloatingClockOnIdle() const { return showFloatingClockOnIdle_; }

    void SetScriptDispatchMode(int value) { SetValue(scriptDispatchMode_, value); }
    void SetScriptSortMethod(int value) { SetValue(scriptSortMethod_, value); }
    void SetSynchronizeMode(bool value) { SetValue(synchronizeMode_, value); }
    void SetVerificationCode(const QString &value) { SetValue(verificationCode_, value); }
    void SetZoomContents(bool value) { SetValue(zoomContents_, value); }
    void SetWindowsVideoFileRenderType(int value) { SetValue(windowsVideoFileRenderType_, value); }
    void SetWindowsVideoStreamRenderType(int value) { SetValue(windowsVideoStreamRenderType_, value); }
    void SetLinuxVideoFileRenderType(int value) { SetValue(linuxVideoFileRenderType_, value); }
    void SetLinuxVideoStreamRenderType(int value) { SetValue(linuxVideoStreamRenderType_, value); }
    void SetNotifyDispatchType(int value) { SetValue(notifyDispatchType_, value); }
    void SetAutoRemoveUselessScripts(bool value) { SetValue(autoRemoveUselessScripts_, value); }
    void SetShowFloatingClockOnIdle(bool value) { SetValue(showFloatingClockOnIdle_, value); }

    void SetDefaults() override;
    void WriteConfigureXml(TConfigureXml &Xml) const;

protected:
    void ReadFrom(const platform::TMemIniFile &Ini) override;
    void WriteTo(platform::TMemIniFile &Ini) const override;

private:
    int scriptDispatchMode_ = 1;
    int scriptSortMethod_ = 0;
    bool synchronizeMode_ = false;
    QString verificationCode_;
    bool zoomContents_ = false;
    int windowsVideoFileRenderType_ = 0;
    int windowsVideoStreamRenderType_ = 0;
    int linuxVideoFileRenderType_ = 0;
    int linuxVideoStreamRenderType_ = 0;
    int notifyDispatchType_ = 1;
    bool autoRemoveUselessScripts_ = true;
    bool showFloatingClockOnIdle_ = false;
};

using TPlayControlManager = TSettingManager<TPlayControlFile>;

}  // namespace settings
