// The touch-screen document: what a terminal shows when its screen is
// touched, a Flash file that travels in the package or a web page, and for
// how many seconds. Section "General" holds Enable, Type (0 Flash file, any
// other value web page), FileName (the Flash file's full path or the web
// address) and StayTime; a missing key reads as its default. Every setter,
// the stay time's too, marks the document modified only by a real change.
// The package carries the Flash file at its root, first of its members,
// only while the touch screen is enabled with a Flash file: a disabled or
// web document needs no file, so a new document can be exported.
#pragma once

#include <QString>

#include "settings/custom_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TTouchScreenFile : public TScalarSettingsFile {
public:
    static constexpr TSettingKind Kind = TSettingKind::TouchScreen;
    static constexpr int kDefaultStayTime = 30;

    TTouchScreenFile() : TScalarSettingsFile(Kind) { SetDefaults(); }

    bool Enable() const { return enable_; }
    int ScreenType() const { return screenType_; }
    const QString &FileName() const { return fileName_; }
    int StayTime() const { return stayTime_; }
    bool IsFlashFile() const { return screenType_ == 0; }

    void SetEnable(bool value) { SetValue(enable_, value); }
    void SetScreenType(int value) { SetValue(screenType_, value); }
    void SetFileName(const QString &value) { SetValue(fileName_, value); }
    void SetStayTime(int value) { SetValue(stayTime_, value); }

    void SetDefaults() override;
    // Raises "Error when copy flash file." when the Flash file it needs
    // cannot be copied.
    void WriteConfigureXml(TConfigureXml &Xml) const;

protected:
    void ReadFrom(const platform::TMemIniFile &Ini) override;
    void WriteTo(platform::TMemIniFile &Ini) const override;

private:
    bool enable_ = false;
    int screenType_ = 0;
    QString fileName_;
    int stayTime_ = kDefaultStayTime;
};

using TTouchScreenManager = TSettingManager<TTouchScreenFile>;

}  // namespace settings
