/*
 * Ties the editor's option fields to keys of one ini file and moves them between memory and disk.
 * The constructor registers the General fields with their keys and defaults; Load then fills them
 * and eight section objects from the file, and ApplyOptions or the destructor writes them back.
 * Loading and saving walk the same binding list and share one secret protector. AppDataUtility
 * must exist before a manager is constructed, because the key file's path is built from it. The
 * Options dialog is reached through a registered callback, so this code needs no window classes.
 */
#include "core/config_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <fcntl.h>
#include <unistd.h>

#include "core/app_data_utility.h"
#include "core/auto_run_utility.h"
#include "core/content_verification_settings.h"
#include "core/default_parameter_settings.h"
#include "core/default_screen_settings.h"
#include "core/export_package_settings.h"
#include "core/log_manager.h"
#include "core/misc_settings.h"
#include "core/oem_controller.h"
#include "core/secret_protector.h"
#include "core/upload_configure_settings.h"
#include "core/upload_package_settings.h"
#include "core/upload_upgrade_settings.h"
#include "core/web_server_settings.h"
#include "platform/ini_file.h"

namespace core {

TConfigManager *ConfigManager = nullptr;

namespace {

// Creates the settings file empty and readable by its owner only when it is
// missing; later writes keep the file's mode.
void CreatePrivateFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    // O_EXCL makes open fail when the file exists, so its content and mode stay untouched. A
    // negative result is therefore the usual case, and real failures such as a missing folder are
    // ignored here too.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

// Built from the path of the running program, so the text changes when the program is moved;
// LoadFromFile relies on that to notice an outdated entry.
QString RunData() { return TAutoRunUtility::RunData(QCoreApplication::applicationFilePath()); }

}  // namespace

TConfigManager::TConfigManager(const QString &oemFolder)
    : TCustomManager(QStringLiteral("TConfigManager")),
      oemFolder_(oemFolder),
      protector_(std::make_unique<TSecretProtector>(SecretKeyFileName())),
      general_(QStringLiteral("General")),
      defaultScreenSettings_(std::make_unique<TDefaultScreenSettings>()),
      contentVerificationSettings_(std::make_unique<TContentVerificationSettings>()),
      webServerSettings_(std::make_unique<TWebServerSettings>()),
      miscSettings_(std::make_unique<TMiscSettings>()),
      exportPackageSettings_(std::make_unique<TExportPackageSettings>()),
      uploadPackageSettings_(std::make_unique<TUploadPackageSettings>()),
      uploadConfigureSettings_(std::make_unique<TUploadConfigureSettings>()),
      uploadUpgradeSettings_(std::make_unique<TUploadUpgradeSettings>())
{
    // The folder is joined to the names below without a slash, so AppDataPath has to end in one.
    const QString data = AppDataUtility->AppDataPath();
    // The bindings keep the addresses of this object's fields. That works because managers cannot
    // be copied; a copy's bindings would point into the original.
    general_.Bind(QStringLiteral("MediaSearchPath"), &MediaSearchPath, QString());
    general_.Bind(QStringLiteral("TemporaryFilePath"), &TemporaryFilePath, data + QStringLiteral("temporary"));
    general_.Bind(QStringLiteral("ExportPath"), &ExportPath, data + QStringLiteral("export"));
    general_.Bind(QStringLiteral("AutoStartup"), &AutoStartup, false);
    general_.Bind(QStringLiteral("AutoPreviewSelectedItem"), &AutoPreviewSelectedItem, true);
    general_.Bind(QStringLiteral("ShowTrackBarPreviewVideoFile"), &ShowTrackBarPreviewVideoFile, false);
    general_.Bind(QStringLiteral("AllowCreateMultipleLevelRegion"), &AllowCreateMultipleLevelRegion, false);
    general_.Bind(QStringLiteral("AllowUseSystemFonts"), &AllowUseSystemFonts, false);
    general_.Bind(QStringLiteral("WindowScale"), &WindowScale, 20);
    general_.Bind(QStringLiteral("RecentReplaceFile"), &RecentReplaceFile, QString());
    // Keys and fields that share an empty default. A further recent file needs a public field and
    // a row here to be loaded and saved.
    const std::pair<const char *, QString *> recentFiles[] = {
        {"RecentPlayControlFile", &RecentPlayControlFile},
        {"RecentPlayPeriodFile", &RecentPlayPeriodFile},
        {"RecentPlayFilterFile", &RecentPlayFilterFile},
        {"RecentDynamicContentFile", &RecentDynamicContentFile},
        {"RecentTimingFile", &RecentTimingFile},
        {"RecentLogoFile", &RecentLogoFile},
        {"RecentVolumeFile", &RecentVolumeFile},
        {"RecentNetworkFile", &RecentNetworkFile},
        {"RecentRebootFile", &RecentRebootFile},
        {"RecentSensorFile", &RecentSensorFile},
        {"RecentPowerFile", &RecentPowerFile},
        {"RecentLedFile", &RecentLedFile},
        {"RecentLedScreenParameterFile", &RecentLedScreenParameterFile},
        {"RecentWatchDogFile", &RecentWatchDogFile},
        {"RecentTouchScreenFile", &RecentTouchScreenFile},
        {"RecentTimedPlayFile", &RecentTimedPlayFile},
    };
    for (const auto &[key, value] : recentFiles)
        general_.Bind(QString::fromLatin1(key), value, QString());
    // CurrentContentPackagePassword reads the same section, key and default directly from the
    // file, so a change here has to be made there too.
    general_.Bind(QStringLiteral("ContentPackagePassword"), &ContentPackagePassword, DefaultContentPackagePassword);
    general_.Bind(QStringLiteral("SettingsPackagePassword"), &SettingsPackagePassword, DefaultSettingsPackagePassword);
    general_.Bind(QStringLiteral("LedConfigurePackagePassword"), &LedConfigurePackagePassword,
                  DefaultLedConfigurePackagePassword);

    // This store is not in AllBindings, so LoadFromFile and SaveToFile do not touch it.
    defaultParameterSettings_ = std::make_unique<TDefaultParameterSettings>();
}

TConfigManager::~TConfigManager()
{
    // An exception leaving a destructor would end the program, so a failed save is logged instead,
    // or dropped when there is no log manager.
    try {
        SaveToFile(SettingsFileName());
    } catch (const std::exception &e) {
        if (LogManager)
            LogManager->WriteLog(QStringLiteral("Error when save config settings: %1").arg(QString::fromUtf8(e.what())));
    }
    defaultParameterSettings_.reset();
}

QString TConfigManager::GetVersion() const { return QStringLiteral("0.02"); }

QString TConfigManager::GetDescription() const { return QString(); }

QString TConfigManager::SettingsFileName()
{
    return AppDataUtility->AppDataPath() + QStringLiteral("doruneditor.exe.ini");
}

QString TConfigManager::CurrentContentPackagePassword()
{
    // A live manager wins, so a value changed in memory counts before it is saved.
    if (ConfigManager)
        return ConfigManager->ContentPackagePassword;
    // Has to come before SettingsFileName, which dereferences AppDataUtility.
    if (!AppDataUtility)
        return DefaultContentPackagePassword;
    return platform::TIniFile(SettingsFileName())
        .ReadString(QStringLiteral("General"), QStringLiteral("ContentPackagePassword"), DefaultContentPackagePassword);
}

QString TConfigManager::SecretKeyFileName() { return AppDataUtility->AppDataPath() + QStringLiteral("settings.key"); }

void TConfigManager::Load()
{
    ReportProgress(Translator().Lookup(QStringLiteral("LoadingConfig"), QStringLiteral("Loading config settings...")));
    LoadFromFile(SettingsFileName());
}

// The pointers refer to members and stay valid as long as the manager. A section missing from this
// list would be neither read nor written.
std::vector<TSettingBindings *> TConfigManager::AllBindings()
{
    return {&general_,
            &defaultScreenSettings_->Bindings(),
            &contentVerificationSettings_->Bindings(),
            &webServerSettings_->Bindings(),
            &miscSettings_->Bindings(),
            &exportPackageSettings_->Bindings(),
            &uploadPackageSettings_->Bindings(),
            &uploadConfigureSettings_->Bindings(),
            &uploadUpgradeSettings_->Bindings()};
}

void TConfigManager::LoadFromFile(const QString &FileName)
{
    // Runs before the ini object is made, so that on a first start the file already exists with
    // its private mode.
    CreatePrivateFile(FileName);
    const platform::TIniFile ini(FileName);
    general_.Load(ini, *protector_);
    // Needs the General values just loaded. If the program was moved, the stored entry differs
    // from RunData and is rewritten. With AutoStartup off an existing entry is left alone;
    // ApplyOptions is what deletes it.
    if (AutoStartup && !TAutoRunUtility::RunValueEquals(RunValueName, RunData()))
        TAutoRunUtility::WriteRunValue(RunValueName, RunData());
    for (TSettingBindings *bindings : AllBindings()) {
        // Already loaded above, before the AutoStartup test.
        if (bindings != &general_)
            bindings->Load(ini, *protector_);
    }
    // Has to follow the loop, or the URL read from the ini file would replace the OEM one.
    const TOemController oem = oemFolder_.isEmpty() ? TOemController() : TOemController(oemFolder_);
    if (oem.CustomWebServerUrl())
        webServerSettings_->Url = oem.WebServerUrl();
}

void TConfigManager::SaveToFile(const QString &FileName)
{
    // The file may have been removed since it was loaded; creating it here keeps the private mode
    // in that case.
    CreatePrivateFile(FileName);
    platform::TIniFile ini(FileName);
    for (TSettingBindings *bindings : AllBindings())
        bindings->Save(ini, *protector_);
}

void TConfigManager::ApplyOptions()
{
    // The entry is updated before the save, so an exception here leaves the file unwritten while
    // the new values stay in memory.
    if (AutoStartup)
        TAutoRunUtility::WriteRunValue(RunValueName, RunData());
    else
        TAutoRunUtility::DeleteRunValue(RunValueName);
    SaveToFile(SettingsFileName());
}

namespace {

TConfigManager::TOptionsDialogRunner &OptionsDialogRunner()
{
    // Constructed on first use, so registration works whatever the order in which static objects
    // are initialised. It starts empty, which ShowOptionsDialog treats as no dialog.
    static TConfigManager::TOptionsDialogRunner runner;
    return runner;
}

}  // namespace

void TConfigManager::SetOptionsDialogRunner(TOptionsDialogRunner runner) { OptionsDialogRunner() = std::move(runner); }

bool TConfigManager::ShowOptionsDialog(QObject *Owner, int PageIndex)
{
    if (!OptionsDialogRunner())
        throw TConfigError(QStringLiteral("The Options dialog is not available."));
    // The runner changes this object's fields itself before answering true. On false nothing is
    // applied or saved.
    if (!OptionsDialogRunner()(Owner, PageIndex, *this))
        return false;
    ApplyOptions();
    return true;
}

QString TConfigManager::GetExportFileName(const QString &FileName) const
{
    // mkpath also creates missing parents. With ExportPath "/data/out" or "/data/out/", the name
    // "a.zip" gives "/data/out/a.zip" either way.
    if (!QFileInfo(ExportPath).isDir() && !QDir().mkpath(ExportPath))
        throw TConfigError(QStringLiteral("Error when create export path."));
    return ExportPath.endsWith('/') ? ExportPath + FileName : ExportPath + '/' + FileName;
}

void TConfigManager::GetFontNames(QStringList &List) const
{
    if (AllowUseSystemFonts) {
        // Appends without clearing, so a list passed in twice holds the names twice.
        List += QFontDatabase::families();
        return;
    }
    List << QStringLiteral("Arial") << QStringLiteral("Calibri") << QStringLiteral("Comic Sans MS")
         << QStringLiteral("Tahoma") << QStringLiteral("Times New Roman") << QStringLiteral("Verdana");
}

}  // namespace core
