// Reseller branding: "oem.inf" (INI, section "OEM") in the folder "oem" beside
// the program replaces the application name, the splash picture, the welcome
// texts, the manufacturer name, the web address and the management web-server
// address, each behind a switch of its own (all off, all texts empty, when the
// file or the folder is missing). Each user creates a controller, reads what it
// needs and drops it; the file is read once, by the constructor.
#pragma once

#include <QString>

namespace core {

class TOemController {
public:
    // Reads <the "oem" folder beside the program>/oem.inf.
    TOemController();
    // Reads <oemFolder>/oem.inf; oemFolder with or without a trailing "/".
    explicit TOemController(const QString &oemFolder);

    // The OEM folder, with a trailing "/".
    const QString &OemPath() const { return oemPath_; }

    bool CustomApplicationName() const { return customApplicationName_; }
    const QString &ApplicationName() const { return applicationName_; }
    bool CustomSplashImage() const { return customSplashImage_; }
    // The OEM folder joined with SplashImage: a JPEG picture.
    const QString &SplashImageFile() const { return splashImageFile_; }
    bool CustomWelcomeContent() const { return customWelcomeContent_; }
    // The OEM folder joined with WelcomeContent: first line the welcome title,
    // second line the welcome hint.
    const QString &WelcomeContentFile() const { return welcomeContentFile_; }
    bool CustomManufacturerName() const { return customManufacturerName_; }
    const QString &ManufacturerName() const { return manufacturerName_; }
    bool CustomWebAddress() const { return customWebAddress_; }
    const QString &WebAddress() const { return webAddress_; }
    bool CustomWebServerUrl() const { return customWebServerUrl_; }
    const QString &WebServerUrl() const { return webServerUrl_; }

private:
    void Read();

    QString oemPath_;
    bool customApplicationName_ = false;
    QString applicationName_;
    bool customSplashImage_ = false;
    QString splashImageFile_;
    bool customWelcomeContent_ = false;
    QString welcomeContentFile_;
    bool customManufacturerName_ = false;
    QString manufacturerName_;
    bool customWebAddress_ = false;
    QString webAddress_;
    bool customWebServerUrl_ = false;
    QString webServerUrl_;
};

}  // namespace core
