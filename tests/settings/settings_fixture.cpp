/*
 * Builds and takes down the surroundings of each setting test and unpacks or lists finished
 * packages by running 7za. SetUp puts its configuration and prompts into process-wide globals,
 * which the managers under test reach through them; TearDown clears these before the objects go.
 * The data folder outlives a single test, so the kinds' folders in it are emptied first. The
 * helpers need 7za to be found by name and report failures as test expectations.
 */
#include "settings_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUuid>

#include "core/file_open_utility_prompts.h"
#include "settings/setting_kind.h"
#include "support/test_folders.h"

namespace settingstest {

void SettingsFixture::SetUp()
{
    // The scope comes first because AppDataPath is used right below.
    data_ = std::make_unique<core::TAppDataUtilityScope>();
    // The data folder is the process's; tests run in one process start
    // without the documents of those before them.
    for (const settings::TSettingKindInfo &kind : settings::SettingKinds()) {
        const QString folder = core::AppDataUtility->AppDataPath() + settings::KindText(kind.Folder);
        // The name may belong to a folder or, after the test that blocks the folder, to a plain
        // file. Each call handles one of the two.
        QDir(folder).removeRecursively();
        QFile::remove(folder);
    }
    config_ = std::make_unique<core::TConfigManager>();
    core::ConfigManager = config_.get();
    config_->TemporaryFilePath = NewFolder(QStringLiteral("temporary"));
    core::FileOpenUtilityPrompts = &prompts_;
}

void SettingsFixture::TearDown()
{
    core::FileOpenUtilityPrompts = nullptr;
    core::ConfigManager = nullptr;
    config_.reset();
    data_.reset();
}

QString SettingsFixture::NewFolder(const QString &name)
{
    const QString folder = testsupport::TestHome() + QStringLiteral("/") + name + QLatin1Char('-')
                           + QUuid::createUuid().toString(QUuid::Id128).left(8);
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
}

QStringList SettingsFixture::Unpack(const QString &package, const QString &password, const QString &folder)
{
    QProcess unzip;
    // The -y switch answers questions such as overwriting, which would otherwise hold the process
    // until the timeout.
    unzip.start(QStringLiteral("7za"), {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-p") + password,
                                        QStringLiteral("-o") + folder, package});
    EXPECT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList SettingsFixture::ListMembers(const QString &package, const QString &password)
{
    QProcess list;
    list.start(QStringLiteral("7za"), {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p") + password, package});
    EXPECT_TRUE(list.waitForFinished(60000));
    EXPECT_EQ(list.exitCode(), 0);
    // The listing names the archive itself first, then each member.
    QStringList members;
    bool inMembers = false;
    for (const QByteArray &line : list.readAllStandardOutput().split('\n')) {
        // Paths count only after the dashed line; "Path = " is seven characters long, hence
        // mid(7).
        if (line.startsWith("----------"))
            inMembers = true;
        else if (inMembers && line.startsWith("Path = "))
            members << QString::fromUtf8(line.mid(7));
    }
    members.sort();
    return members;
}

}  // namespace settingstest
