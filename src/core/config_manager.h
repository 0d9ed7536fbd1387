// The editor's settings: general options, the default screen of new
// projects, the content verification code, the management web-server
// account, the weather server, the last values of the export and upload
// dialogs, and the archive passwords of content, setting and LED configure
// packages (never logged or shown). They live in
// doruneditor.exe.ini in the data folder, which other parts (recent
// projects, dialog sizes) and the monitor (section "WebServerSettings")
// share: saving writes only the values that changed since they were read,
// and the keys the file lacks, each as its own read-modify-write. The file is
// created readable by its owner only; the FTP passwords and the web-server
// password are kept protected (TSecretProtector).
//
// The second manager the loader creates; lives in the global ConfigManager.
// Needs AppDataUtility (and LogManager, for reporting unreadable secrets).
// Every part of the editor reads and changes the values in memory on the
// interface thread; the file is written when the Options dialog is confirmed
// (ApplyOptions) and when the manager is freed.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/custom_manager.h"
#include "core/setting_bindings.h"
#include "platform/exception.h"

class QObject;

namespace core {

class TContentVerificationSettings;
class TDefaultParameterSettings;
class TDefaultScreenSettings;
class TExportPackageSettings;
class TMiscSettings;
class TSecretProtector;
class TUploadConfigureSettings;
class TUploadPackageSettings;
class TUploadUpgradeSettings;
class TWebServerSettings;

// "Error when create export path."; "The Options dialog is not available."
class TConfigError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TConfigManager : public TCustomManager {
public:
    // The archive password of content packages that the players open.
    static inline const QString DefaultContentPackagePassword = QStringLiteral("Wuv7rexomeLaf3pe");
    // The archive passwords of setting packages and of LED configure
    // packages that the players open.
    static inline const QString DefaultSettingsPackagePassword = QStringLiteral("bRo8yupelaaNix47");
    static inline const QString DefaultLedConfigurePackagePassword = QStringLiteral("gWuum4yoerkoSa8L");

    // oemFolder: where oem.inf is looked for; empty means the "oem" folder
    // beside the program. Creates the default-parameter store at once.
    explicit TConfigManager(const QString &oemFolder = QString());
    // Saves (failures are logged), then frees the store and the objects.
    ~TConfigManager() override;

    void Load() override;
    QString GetVersion() const override;
    QString GetDescription() const override;

    static QString SettingsFileName();
    // The archive password of content packages: the loaded setting, or, in a
    // program that does not load the settings (the console builder), the
    // value stored in the settings file, else the default.
    static QString CurrentContentPackagePassword();
    // The key file of the settings' secrets where no Secret Service runs; a
    // program that shares the settings file reads the secrets with a
    // TSecretProtector on this file.
    static QString SecretKeyFileName();

    // Reads section "General", then the eight settings sections. Keeps the
    // start-with-the-system entry in step when AutoStartup is set; replaces
    // the web-server URL by the OEM one when the OEM file says so.
    void LoadFromFile(const QString &FileName);
    // Writes what changed, in the order of LoadFromFile.
    void SaveToFile(const QString &FileName);
    // After the Options dialog closed with OK and its values were taken:
    // writes or deletes the start-with-the-system entry by AutoStartup, then
    // saves the settings file.
    void ApplyOptions();

    // Shows the Options dialog over these settings, for its owner widget and
    // on the page of that index (0 "General" .. 3 "Web Server"); on OK the
    // dialog's values are taken and applied (ApplyOptions). True only for OK.
    // Raises TConfigError when no dialog is registered.
    bool ShowOptionsDialog(QObject *Owner, int PageIndex);
    // The settings have no windows: the workspace registers the dialog, which
    // fills itself from the settings, runs modally and on OK writes its
    // values back into them, answering true.
    using TOptionsDialogRunner = std::function<bool(QObject *owner, int pageIndex, TConfigManager &settings)>;
    static void SetOptionsDialogRunner(TOptionsDialogRunner runner);

    // ExportPath (created with its parents when missing), a "/" and FileName.
    QString GetExportFileName(const QString &FileName) const;
    // Appends the font names that text items may choose from: every family
    // installed when AllowUseSystemFonts is set, else six fixed names.
    void GetFontNames(QStringList &List) const;

    // Section "General".
    QString MediaSearchPath;
    QString TemporaryFilePath;
    QString ExportPath;
    bool AutoStartup;
    bool AutoPreviewSelectedItem;
    bool ShowTrackBarPreviewVideoFile;
    bool AllowCreateMultipleLevelRegion;
    bool AllowUseSystemFonts;
    int WindowScale;
    QString RecentReplaceFile;
    QString RecentPlayControlFile;
    QString RecentPlayPeriodFile;
    QString RecentPlayFilterFile;
    QString RecentDynamicContentFile;
    QString RecentTimingFile;
    QString RecentLogoFile;
    QString RecentVolumeFile;
    QString RecentNetworkFile;
    QString RecentRebootFile;
    QString RecentSensorFile;
    QString RecentPowerFile;
    QString RecentLedFile;
    QString RecentLedScreenParameterFile;
    QString RecentWatchDogFile;
    QString RecentTouchScreenFile;
    QString RecentTimedPlayFile;
    QString ContentPackagePassword;
    QString SettingsPackagePassword;
    QString LedConfigurePackagePassword;

    TDefaultScreenSettings &DefaultScreenSettings() { return *defaultScreenSettings_; }
    TContentVerificationSettings &ContentVerificationSettings() { return *contentVerificationSettings_; }
    TWebServerSettings &WebServerSettings() { return *webServerSettings_; }
    TMiscSettings &MiscSettings() { return *miscSettings_; }
    TExportPackageSettings &ExportPackageSettings() { return *exportPackageSettings_; }
    TUploadPackageSettings &UploadPackageSettings() { return *uploadPackageSettings_; }
    TUploadConfigureSettings &UploadConfigureSettings() { return *uploadConfigureSettings_; }
    TUploadUpgradeSettings &UploadUpgradeSettings() { return *uploadUpgradeSettings_; }
    TDefaultParameterSettings &DefaultParameterSettings() { return *defaultParameterSettings_; }

    // The start-with-the-system entry's name.
    static inline const QString RunValueName = QStringLiteral("DORUNEDITOR");

private:
    // The general bindings, then the eight sections, in file order.
    std::vector<TSettingBindings *> AllBindings();

    QString oemFolder_;
    std::unique_ptr<TSecretProtector> protector_;
    TSettingBindings general_;
    std::unique_ptr<TDefaultScreenSettings> defaultScreenSettings_;
    std::unique_ptr<TContentVerificationSettings> contentVerificationSettings_;
    std::unique_ptr<TWebServerSettings> webServerSettings_;
    std::unique_ptr<TMiscSettings> miscSettings_;
    std::unique_ptr<TExportPackageSettings> exportPackageSettings_;
    std::unique_ptr<TUploadPackageSettings> uploadPackageSettings_;
    std::unique_ptr<TUploadConfigureSettings> uploadConfigureSettings_;
    std::unique_ptr<TUploadUpgradeSettings> uploadUpgradeSettings_;
    std::unique_ptr<TDefaultParameterSettings> defaultParameterSettings_;
};

extern TConfigManager *ConfigManager;

}  // namespace core
