/*
 * Loads reseller branding once, during construction, into fields that the getters hand out. The
 * default constructor delegates to the one taking a folder, which completes the path, sets
 * fallbacks and then calls Read. Switches and texts are read independently, so a text can be
 * filled while its switch is off, and users have to test the switch.
 */
#include "core/oem_controller.h"

#include <QFileInfo>

#include "platform/ini_file.h"
#include "platform/program_folder.h"

namespace core {

TOemController::TOemController() : TOemController(platform::BesideProgram("oem")) {}

TOemController::TOemController(const QString &oemFolder) : oemPath_(oemFolder)
{
    if (!oemPath_.endsWith('/'))
        oemPath_ += '/';
    // Set before Read, which returns early when there is no file; both paths then name just the
    // folder.
    splashImageFile_ = oemPath_;
    welcomeContentFile_ = oemPath_;
    Read();
}

void TOemController::Read()
{
    const QString fileName = oemPath_ + "oem.inf";
    if (!QFileInfo::exists(fileName))
        return;
    const platform::TIniFile ini(fileName);
    const QString section = QStringLiteral("OEM");
    customApplicationName_ = ini.ReadBool(section, "CustomApplicationName", false);
    applicationName_ = ini.ReadString(section, "ApplicationName", QString());
    customSplashImage_ = ini.ReadBool(section, "CustomSplashImage", false);
    // Plain joining: "oem/" and "splash.jpg" give "oem/splash.jpg", and a missing key leaves the
    // folder alone.
    splashImageFile_ = oemPath_ + ini.ReadString(section, "SplashImage", QString());
    customWelcomeContent_ = ini.ReadBool(section, "CustomWelcomeContent", false);
    welcomeContentFile_ = oemPath_ + ini.ReadString(section, "WelcomeContent", QString());
    customManufacturerName_ = ini.ReadBool(section, "CustomManufacturerName", false);
    manufacturerName_ = ini.ReadString(section, "ManufacturerName", QString());
    customWebAddress_ = ini.ReadBool(section, "CustomWebAddress", false);
    webAddress_ = ini.ReadString(section, "WebAddress", QString());
    customWebServerUrl_ = ini.ReadBool(section, "CustomWebServerUrl", false);
    webServerUrl_ = ini.ReadString(section, "WebServerUrl", QString());
}

}  // namespace core
