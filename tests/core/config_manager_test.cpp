/*
 * Checks how TConfigManager loads, keeps and saves the editor's settings, and the few services
 * around them. A table of SettingCase entries ties each INI section and key to a getter and setter
 * on the manager, so the same loops can test defaults and round trips; secrets have their own
 * table because their stored text differs from their value. Tests usually change a manager inside
 * a block: leaving the block destroys it, which writes the changes, and the file is then read
 * through Stored or a second manager. The fixture gives each test an empty data folder, a running
 * log and an environment without a session bus.
 */
#include "core/config_manager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

#include "core/app_data_utility.h"
#include "core/auto_run_utility.h"
#include "core/content_verification_settings.h"
#include "core/default_screen_settings.h"
#include "core/export_package_settings.h"
#include "core/log_manager.h"
#include "core/misc_settings.h"
#include "core/upload_configure_settings.h"
#include "core/upload_package_settings.h"
#include "core/upload_upgrade_settings.h"
#include "core/web_server_settings.h"
#include "platform/ini_file.h"
#include "support/test_folders.h"

#include "support/test_files.h"

using namespace core;

namespace {

using testsupport::ReadFile;

// Each test starts from an empty data folder with the log running.
class ConfigManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(AppDataUtility->AppDataPath()).removeRecursively();
        QDir().mkpath(AppDataUtility->AppDataPath());
        // Removes start entries that an earlier test may have left, since the AutoStartup test
        // looks at whether one exists.
        QDir(testsupport::TestHome() + "/.config/autostart").removeRecursively();
        log_.Load();
        LogManager = &log_;
        // No session bus: secrets are kept with the key file.
        oldBus_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        // The global pointer refers to a member of this fixture, so it has to be cleared before
        // the fixture is destroyed.
        LogManager = nullptr;
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus_);
        qputenv("XDG_RUNTIME_DIR", oldRuntime_);
    }

    QString SettingsFile() const { return TConfigManager::SettingsFileName(); }
    QString LogText() const { return QString::fromUtf8(ReadFile(log_.LogFileName(QDateTime::currentDateTime()))); }
    // Opens the file anew on each call and so sees what is on disk, not what a manager holds. The
    // "<missing>" default tells an absent key from one stored with empty text.
    static QString Stored(const QString &section, const QString &key)
    {
        return platform::TIniFile(TConfigManager::SettingsFileName()).ReadString(section, key, "<missing>");
    }

    // Members are built in this order and destroyed in reverse, so data_ exists before log_ and
    // outlives it.
    TAppDataUtilityScope data_;
    TLogManager log_;
    QByteArray oldBus_, oldRuntime_;
};

// One setting: where it lives, its default as stored, and a way to give it
// another value and read it back as text.
struct SettingCase {
    // Plain pointers, so they must refer to text that outlives the case. The tables here pass
    // string literals.
    const char *section, *key;
    QString defaultText, otherText;
    std::function<void(TConfigManager &, const QString &)> set;
    std::function<QString(TConfigManager &)> get;
};

// Builds one case from a function that finds the settings object in a manager and a pointer to the
// member in that object. The member's type picks the conversion at compile time: bool is "1" or
// "0", int is decimal, and anything else is taken as text. Both lambdas hold copies of the
// function and the member pointer, so they stay valid after Case returns and can be used on any
// manager.
template <class Object, class Value>
SettingCase Case(const char *section, const char *key, QString defaultText, QString otherText,
                 std::function<Object &(TConfigManager &)> object, Value Object::*member)
{
    SettingCase c{section, key, defaultText, otherText, {}, {}};
    c.set = [object, member](TConfigManager &m, const QString &text) {
        // Only "1" counts as true; every other text sets the flag to false.
        if constexpr (std::is_same_v<Value, bool>)
            object(m).*member = text == "1";
        else if constexpr (std::is_same_v<Value, int>)
            object(m).*member = text.toInt();
        else
            object(m).*member = text;
    };
    c.get = [object, member](TConfigManager &m) {
        if constexpr (std::is_same_v<Value, bool>)
            return QString(object(m).*member ? "1" : "0");
        else if constexpr (std::is_same_v<Value, int>)
            return QString::number(object(m).*member);
        else
            return QString(object(m).*member);
    };
    return c;
}

// Gives the table that the default and round-trip tests walk through. A new setting is covered by
// both once it has a line here. The second text must differ from the default, or the round trip
// would pass without anything being saved.
std::vector<SettingCase> AllSettings()
{
    // Names are appended straight to this path, so it is expected to end with a slash. It is read
    // on each call because two of the defaults lie below it.
    const QString data = AppDataUtility->AppDataPath();
    // For settings that are members of the manager itself, the object is the manager. The exact
    // std::function type matters: Case deduces Object from it, which would not work with a bare
    // lambda.
    std::function<TConfigManager &(TConfigManager &)> self = [](TConfigManager &m) -> TConfigManager & { return m; };
    std::vector<SettingCase> all = {
        Case("General", "MediaSearchPath", "", "/media/a b", self, &TConfigManager::MediaSearchPath),
        Case("General", "TemporaryFilePath", data + "temporary", "/tmp/t", self, &TConfigManager::TemporaryFilePath),
        Case("General", "ExportPath", data + "export", "/tmp/e", self, &TConfigManager::ExportPath),
        Case("General", "AutoPreviewSelectedItem", "1", "0", self, &TConfigManager::AutoPreviewSelectedItem),
        Case("General", "ShowTrackBarPreviewVideoFile", "0", "1", self, &TConfigManager::ShowTrackBarPreviewVideoFile),
        Case("General", "AllowCreateMultipleLevelRegion", "0", "1", self, &TConfigManager::AllowCreateMultipleLevelRegion),
        Case("General", "AllowUseSystemFonts", "0", "1", self, &TConfigManager::AllowUseSystemFonts),
        Case("General", "WindowScale", "20", "35", self, &TConfigManager::WindowScale),
        Case("General", "RecentReplaceFile", "", "/r/replace.txt", self, &TConfigManager::RecentReplaceFile),
        Case("General", "ContentPackagePassword", "Wuv8lqioarQvy7ef", "other", self, &TConfigManager::ContentPackagePassword),
        Case("General", "SettingsPackagePassword", "bRo8yupelaaNix47", "other", self,
             &TConfigManager::SettingsPackagePassword),
        Case("General", "LedConfigurePackagePassword", "gWuum4yoerkoSa8L", "other", self,
             &TConfigManager::LedConfigurePackagePassword),
    };
    // These settings share an empty default, so a loop can add them. Each gets a second value made
    // from its own key, such as /docs/RecentLogoFile.dsc, so two members mixed up in loading or
    // saving would show.
    const std::pair<const char *, QString TConfigManager::*> recent[] = {
        {"RecentPlayControlFile", &TConfigManager::RecentPlayControlFile},
        {"RecentPlayPeriodFile", &TConfigManager::RecentPlayPeriodFile},
        {"RecentPlayFilterFile", &TConfigManager::RecentPlayFilterFile},
        {"RecentDynamicContentFile", &TConfigManager::RecentDynamicContentFile},
        {"RecentTimingFile", &TConfigManager::RecentTimingFile},
        {"RecentLogoFile", &TConfigManager::RecentLogoFile},
        {"RecentVolumeFile", &TConfigManager::RecentVolumeFile},
        {"RecentNetworkFile", &TConfigManager::RecentNetworkFile},
        {"RecentRebootFile", &TConfigManager::RecentRebootFile},
        {"RecentSensorFile", &TConfigManager::RecentSensorFile},
        {"RecentPowerFile", &TConfigManager::RecentPowerFile},
        {"RecentLedFile", &TConfigManager::RecentLedFile},
        {"RecentLedScreenParameterFile", &TConfigManager::RecentLedScreenParameterFile},
        {"RecentWatchDogFile", &TConfigManager::RecentWatchDogFile},
        {"RecentTouchScreenFile", &TConfigManager::RecentTouchScreenFile},
        {"RecentTimedPlayFile", &TConfigManager::RecentTimedPlayFile},
    };
    for (const auto &[key, member] : recent)
        all.push_back(Case("General", key, "", QString("/docs/%1.dsc").arg(key), self, member));

    // The manager's accessor methods are wrapped as functions that take the manager as their
    // argument, which gives Case the same form for nested objects as for the manager itself.
    std::function<TDefaultScreenSettings &(TConfigManager &)> screen = &TConfigManager::DefaultScreenSettings;
    std::function<TContentVerificationSettings &(TConfigManager &)> verification = &TConfigManager::ContentVerificationSettings;
    std::function<TWebServerSettings &(TConfigManager &)> web = &TConfigManager::WebServerSettings;
    std::function<TMiscSettings &(TConfigManager &)> misc = &TConfigManager::MiscSettings;
    std::function<TExportPackageSettings &(TConfigManager &)> exportPackage = &TConfigManager::ExportPackageSettings;
    all.push_back(Case("DefaultScreenSettings", "ScreenWidth", "1024", "1920", screen, &TDefaultScreenSettings::ScreenWidth));
    all.push_back(Case("DefaultScreenSettings", "ScreenHeight", "768", "1080", screen, &TDefaultScreenSettings::ScreenHeight));
    all.push_back(Case("DefaultScreenSettings", "ScreenOrientation", "0", "2", screen, &TDefaultScreenSettings::ScreenOrientation));
    all.push_back(Case("ContentVerificationSettings", "VerificationCode", "", "code 7", verification, &TContentVerificationSettings::VerificationCode));
    all.push_back(Case("WebServerSettings", "Url", "http://manager.quorvantis.example", "http://10.0.0.1:8080/web", web, &TWebServerSettings::Url));
    all.push_back(Case("WebServerSettings", "Username", "", "admin", web, &TWebServerSettings::Username));
    all.push_back(Case("WebServerSettings", "EnableMediaServer", "0", "1", web, &TWebServerSettings::EnableMediaServer));
    all.push_back(Case("WebServerSettings", "MediaServerURL", "", "http://media", web, &TWebServerSettings::MediaServerURL));
    all.push_back(Case("MiscSettings", "WeatherServer", "http://weather.quorvantis.example", "http://w", misc, &TMiscSettings::WeatherServer));
    all.push_back(Case("ExportPackage", "OpenFolderAfterPackageExported", "1", "0", exportPackage, &TExportPackageSettings::OpenFolderAfterPackageExported));
    all.push_back(Case("ExportPackage", "DeviceType", "|DORUNPLAYER_WIN32|DORUNPLAYER_LINUX|DORUNPLAYER_LINUX_ARM|DORUNPLAYER_ANDROID|", "|DORUNPLAYER_LINUX|", exportPackage, &TExportPackageSettings::DeviceType));

    // Adds the settings that the three upload sections have in common. They are reached through a
    // TUploadSettings reference because a pointer to a member of that class needs it as the object
    // type.
    auto addUpload = [&all](const char *section, std::function<TUploadSettings &(TConfigManager &)> upload) {
        all.push_back(Case(section, "PlayerIPAddress", "127.0.0.1", "192.168.1.9", upload, &TUploadSettings::PlayerIPAddress));
        all.push_back(Case(section, "FtpServer", "", "ftp.local", upload, &TUploadSettings::FtpServer));
        all.push_back(Case(section, "FtpPort", "21", "2121", upload, &TUploadSettings::FtpPort));
        all.push_back(Case(section, "FtpPassive", "0", "1", upload, &TUploadSettings::FtpPassive));
        all.push_back(Case(section, "FtpUserName", "", "ftp user", upload, &TUploadSettings::FtpUserName));
    };
    // The lambdas state the base class as their return type, so each section's own settings object
    // is handed on as a reference to the shared part and not as a copy.
    addUpload("UploadPackage", [](TConfigManager &m) -> TUploadSettings & { return m.UploadPackageSettings(); });
    addUpload("UploadConfigure", [](TConfigManager &m) -> TUploadSettings & { return m.UploadConfigureSettings(); });
    addUpload("UploadUpgrade", [](TConfigManager &m) -> TUploadSettings & { return m.UploadUpgradeSettings(); });
    // The same three objects once more, now by their own types, for the file name that each
    // section has under a different member.
    std::function<TUploadPackageSettings &(TConfigManager &)> package = &TConfigManager::UploadPackageSettings;
    std::function<TUploadConfigureSettings &(TConfigManager &)> configure = &TConfigManager::UploadConfigureSettings;
    std::function<TUploadUpgradeSettings &(TConfigManager &)> upgrade = &TConfigManager::UploadUpgradeSettings;
    all.push_back(Case("UploadPackage", "PackageFileName", "", "/p/show.package", package, &TUploadPackageSettings::PackageFileName));
    all.push_back(Case("UploadConfigure", "ConfigureFileName", "", "/p/a.configure", configure, &TUploadConfigureSettings::ConfigureFileName));
    all.push_back(Case("UploadUpgrade", "UpgradeFileName", "", "/p/u.upgrade", upgrade, &TUploadUpgradeSettings::UpgradeFileName));
    return all;
}

// The secrets, which are stored protected.
std::vector<std::pair<const char *, std::function<QString &(TConfigManager &)>>> Secrets()
{
    // Kept out of AllSettings because the text in the file is the protected form, so comparing it
    // with the member's value would fail. Each function returns a reference, through which the
    // tests both read and set the secret.
    return {
        {"WebServerSettings", [](TConfigManager &m) -> QString & { return m.WebServerSettings().Password; }},
        {"UploadPackage", [](TConfigManager &m) -> QString & { return m.UploadPackageSettings().FtpPassword; }},
        {"UploadConfigure", [](TConfigManager &m) -> QString & { return m.UploadConfigureSettings().FtpPassword; }},
        {"UploadUpgrade", [](TConfigManager &m) -> QString & { return m.UploadUpgradeSettings().FtpPassword; }},
    };
}

// The comparison goes through QByteArray to compare the characters; two plain pointers would
// compare addresses.
const char *SecretKey(const char *section) { return QByteArray(section) == "WebServerSettings" ? "Password" : "FtpPassword"; }

}  // namespace

TEST_F(ConfigManagerTest, EverySettingReadsItsDefaultFromAnEmptyDataFolderAndIsWrittenAtFirstSave)
{
    {
        // Nothing is set and no save is called here. The defaults are looked for in the file after
        // the block, when the manager is gone.
        TConfigManager manager;
        manager.Load();
        EXPECT_FALSE(manager.AutoStartup);
        for (const SettingCase &c : AllSettings())
            EXPECT_EQ(c.get(manager), c.defaultText) << c.section << "/" << c.key;
        for (auto &[section, secret] : Secrets())
            EXPECT_EQ(secret(manager), "") << section;
    }
    for (const SettingCase &c : AllSettings())
        EXPECT_EQ(Stored(c.section, c.key), c.defaultText) << c.section << "/" << c.key;
    EXPECT_EQ(Stored("General", "AutoStartup"), "0");
    // Looks at the raw bytes because reading through TIniFile would hide the line ends, which must
    // be a carriage return and a line feed.
    const QByteArray text = ReadFile(SettingsFile());
    EXPECT_TRUE(text.contains("WindowScale=20\r\n"));
    EXPECT_TRUE(text.contains("AutoPreviewSelectedItem=1\r\n"));
    EXPECT_TRUE(text.contains("OpenFolderAfterPackageExported=1\r\n"));
}

TEST_F(ConfigManagerTest, EverySettingRoundTripsThroughTheFile)
{
    {
        // The values are set after Load and never saved explicitly, so the second manager can find
        // them only if destroying this one writes them.
        TConfigManager manager;
        manager.Load();
        for (const SettingCase &c : AllSettings())
            c.set(manager, c.otherText);
        // Quotes, the equals sign, the slash and the semicolon could upset an INI line if written
        // raw. The section's name in the text makes every secret different, so a swap between
        // sections would be noticed.
        for (auto &[section, secret] : Secrets())
            secret(manager) = QString("secret of %1 \"q\" 'a' =/;").arg(section);
    }
    TConfigManager manager;
    manager.Load();
    for (const SettingCase &c : AllSettings())
        EXPECT_EQ(c.get(manager), c.otherText) << c.section << "/" << c.key;
    for (auto &[section, secret] : Secrets())
        EXPECT_EQ(secret(manager), QString("secret of %1 \"q\" 'a' =/;").arg(section));
}

TEST_F(ConfigManagerTest, SettingsFileAndKeyFileAreReadableByTheOwnerOnly)
{
    {
        TConfigManager manager;
        manager.Load();
        // A secret is needed here so that there is something to protect and the key file gets
        // written.
        manager.UploadPackageSettings().FtpPassword = "pw";
    }
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // Qt reports the rights of the current user as well as those of the owner. The user bits are
    // masked off, so what remains must be read and write for the owner; a bit for group or others
    // fails the test.
    EXPECT_EQ(QFileInfo(SettingsFile()).permissions() & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
    EXPECT_EQ(QFileInfo(TConfigManager::SecretKeyFileName()).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              ownerOnly);
}

TEST_F(ConfigManagerTest, SecretsAreStoredProtectedNeverInPlainText)
{
    {
        TConfigManager manager;
        manager.Load();
        for (auto &[section, secret] : Secrets())
            secret(manager) = "Plain-Secret-1";
    }
    // Searches the whole file and not just the secret's key, so a copy under another name would
    // also be found.
    EXPECT_FALSE(ReadFile(SettingsFile()).contains("Plain-Secret-1"));
    for (auto &[section, secret] : Secrets())
        EXPECT_TRUE(Stored(section, SecretKey(section)).startsWith("{protected-")) << section;
}

TEST_F(ConfigManagerTest, OldPlainTextSecretIsReadAndWrittenProtectedAtNextSave)
{
    // Text without a {protected-...} mark is taken as the secret itself. Destroying the manager
    // then rewrites it in protected form although nobody changed it.
    platform::TIniFile(SettingsFile()).WriteString("UploadPackage", "FtpPassword", "legacy pw");
    {
        TConfigManager manager;
        manager.Load();
        EXPECT_EQ(manager.UploadPackageSettings().FtpPassword, "legacy pw");
    }
    EXPECT_TRUE(Stored("UploadPackage", "FtpPassword").startsWith("{protected-keyfile}"));
    TConfigManager manager;
    manager.Load();
    EXPECT_EQ(manager.UploadPackageSettings().FtpPassword, "legacy pw");
}

TEST_F(ConfigManagerTest, SecretThatFailsToUnprotectReadsEmptyIsLoggedAndKeptInTheFile)
{
    // Three ways to fail: data that does not unprotect with the key file, text that is not base64,
    // and a value marked for the keyring, which cannot be reached since SetUp took away the
    // session bus.
    const char *damaged[] = {"{protected-keyfile}AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                             "{protected-keyfile}not base64 !", "{protected-keyring}AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"};
    for (const char *stored : damaged) {
        platform::TIniFile(SettingsFile()).WriteString("WebServerSettings", "Password", stored);
        {
            TConfigManager manager;
            manager.Load();
            EXPECT_EQ(manager.WebServerSettings().Password, "") << stored;
        }
        // The manager read an empty password and has since been destroyed, yet the stored text is
        // the same. A failed read must not be saved as an empty secret, or a keyring that is
        // missing for a while would cost the user the password.
        EXPECT_EQ(Stored("WebServerSettings", "Password"), stored);
        EXPECT_TRUE(LogText().contains("The setting Password of section WebServerSettings reads as empty")) << stored;
    }
}

TEST_F(ConfigManagerTest, ValueProtectedWithAnotherKeyReadsEmpty)
{
    {
        TConfigManager manager;
        manager.Load();
        manager.WebServerSettings().Password = "secret";
    }
    // Without the old key file the stored password can no longer be turned back, so the second
    // manager has to read it as empty and not as garbled text.
    QFile::remove(TConfigManager::SecretKeyFileName());
    TConfigManager manager;
    manager.Load();
    EXPECT_EQ(manager.WebServerSettings().Password, "");
    EXPECT_FALSE(LogText().contains("secret\r\n"));
}

TEST_F(ConfigManagerTest, SaveKeepsWhatAnotherProgramWroteMeanwhile)
{
    { TConfigManager first; first.Load(); }
    TConfigManager manager;
    manager.Load();
    // The monitor changes the account while the editor runs.
    platform::TIniFile(SettingsFile()).WriteString("WebServerSettings", "Username", "monitor user");
    // The port is the only value this manager changes after loading. Saving writes 2121 but leaves
    // Username alone, because here it still equals what was loaded, so the other program's text
    // survives.
    manager.UploadPackageSettings().FtpPort = 2121;
    manager.SaveToFile(SettingsFile());
    EXPECT_EQ(Stored("WebServerSettings", "Username"), "monitor user");
    EXPECT_EQ(Stored("UploadPackage", "FtpPort"), "2121");
    // A value both sides changed is this side's.
    platform::TIniFile(SettingsFile()).WriteString("WebServerSettings", "Username", "monitor again");
    // Now both sides have changed Username since the last save, and the value in memory wins over
    // the one in the file.
    manager.WebServerSettings().Username = "editor user";
    manager.SaveToFile(SettingsFile());
    EXPECT_EQ(Stored("WebServerSettings", "Username"), "editor user");
}

TEST_F(ConfigManagerTest, SaveKeepsOtherSectionsOfTheSharedFile)
{
    // This section belongs to no setting of the manager, so it stays only if saving updates the
    // file in place and does not write it afresh.
    platform::TIniFile(SettingsFile()).WriteString("TTextPlayEditForm", "Width", "640");
    TConfigManager manager;
    manager.Load();
    manager.WindowScale = 50;
    manager.SaveToFile(SettingsFile());
    EXPECT_EQ(Stored("TTextPlayEditForm", "Width"), "640");
}

TEST_F(ConfigManagerTest, OemWebServerUrlReplacesTheStoredUrlOnEveryLoad)
{
    const QString oem = testsupport::TestHome() + "/oem";
    QDir().mkpath(oem);
    QFile file(oem + "/oem.inf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[OEM]\r\nCustomWebServerUrl=1\r\nWebServerUrl=http://oem.server\r\n");
    // Closing flushes the text to disk before a manager reads it.
    file.close();
    platform::TIniFile(SettingsFile()).WriteString("WebServerSettings", "Url", "http://edited");
    for (int start = 0; start < 2; ++start) {
        TConfigManager manager(oem);
        manager.Load();
        EXPECT_EQ(manager.WebServerSettings().Url, "http://oem.server");
        manager.WebServerSettings().Url = "http://edited again";
    }
}

TEST_F(ConfigManagerTest, AutoStartupRestoresTheStartEntryAtLoad)
{
    // Only the flag is stored and no start entry exists. Load alone has to create the entry, as
    // ApplyOptions is not called until later.
    platform::TIniFile(SettingsFile()).WriteBool("General", "AutoStartup", true);
    TConfigManager manager;
    manager.Load();
    EXPECT_TRUE(manager.AutoStartup);
    const QString data = TAutoRunUtility::RunData(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(TAutoRunUtility::RunValueEquals("DORUNEDITOR", data));
    manager.AutoStartup = false;
    // ApplyOptions has to remove the entry and write the flag at once: the file is checked while
    // the manager is still alive, so the save at its end cannot be what stored the 0.
    manager.ApplyOptions();
    EXPECT_FALSE(TAutoRunUtility::RunValueEquals("DORUNEDITOR", data));
    EXPECT_EQ(Stored("General", "AutoStartup"), "0");
}

TEST_F(ConfigManagerTest, ExportFileNameCreatesTheFolderAndNeverDoublesTheSlash)
{
    TConfigManager manager;
    manager.Load();
    const QString folder = testsupport::TestHome() + "/exports/deep";
    // The same folder without and with a slash at its end must give the same file name. The first
    // round creates the folder and the second finds it there.
    for (const QString &path : {folder, folder + "/"}) {
        manager.ExportPath = path;
        EXPECT_EQ(manager.GetExportFileName("a.configure"), folder + "/a.configure");
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    // Folders cannot be created below /proc, even by root, so this path fails reliably on Linux.
    manager.ExportPath = "/proc/no/such/folder";
    try {
        manager.GetExportFileName("a");
        FAIL() << "no exception";
    } catch (const TConfigError &e) {
        EXPECT_EQ(e.Message(), "Error when create export path.");
    }
}

TEST_F(ConfigManagerTest, FontNamesAreTheSixFixedNamesAppendedToTheList)
{
    TConfigManager manager;
    manager.Load();
    QStringList list{"Existing"};
    manager.GetFontNames(list);
    EXPECT_EQ(list, QStringList({"Existing", "Arial", "Calibri", "Comic Sans MS", "Tahoma", "Times New Roman", "Verdana"}));
    // With system fonts allowed the fixed names are not added as well: the list starts empty and
    // must equal what Qt reports, in the same order.
    manager.AllowUseSystemFonts = true;
    QStringList system;
    manager.GetFontNames(system);
    EXPECT_EQ(system, QFontDatabase::families());
}

TEST_F(ConfigManagerTest, ManagerTextsAndTheLoadProgressLine)
{
    TConfigManager manager;
    QString progress;
    // Has to be set before Load to catch its message. Each call overwrites the text, so the last
    // message is the one compared.
    manager.OnProgress = [&progress](TCustomManager *, const QString &message, int) { progress = message; };
    manager.Load();
    EXPECT_EQ(progress, "Loading config settings...");
    EXPECT_EQ(manager.GetVersion(), "0.02");
    EXPECT_EQ(TConfigManager::SettingsFileName(), AppDataUtility->AppDataPath() + "doruneditor.exe.ini");
    EXPECT_EQ(TConfigManager::SecretKeyFileName(), AppDataUtility->AppDataPath() + "settings.key");
    EXPECT_EQ(manager.GetDescription(), "");
}

TEST_F(ConfigManagerTest, OptionsWithoutARegisteredDialogAreRefused)
{
    TConfigManager manager;
    manager.Load();
    try {
        // With no dialog registered the call must throw an error and not return quietly; FAIL
        // marks the case where it does return.
        manager.ShowOptionsDialog(nullptr, 0);
        FAIL() << "no error";
    } catch (const TConfigError &e) {
        EXPECT_EQ(e.Message(), "The Options dialog is not available.");
    }
}
