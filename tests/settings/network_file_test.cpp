// The network document's passwords: protected in the .dno file with the
// settings file's key, clear text in memory and in configure.xml only; and
// Clear, which frees the periods only.
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

#include "core/log_manager.h"
#include "settings/network_file.h"
#include "settings_fixture.h"
#include "support/test_files.h"

namespace settingstest {
namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

const QString kWifiSecret = QStringLiteral("wifi\"Secret&1");
const QString kWcdmaSecret = QStringLiteral("wcdmaSecret2");

class NetworkFileTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        log_.Load();
        core::LogManager = &log_;
    }
    void TearDown() override
    {
        core::LogManager = nullptr;
        SettingsFixture::TearDown();
    }
    QByteArray Log() const
    {
        QFile file(log_.LogFileName(QDateTime::currentDateTime()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    core::TLogManager log_;
};

TEST_F(NetworkFileTest, PasswordsAreStoredProtectedAndExportedInClearTextOnly)
{
    settings::TNetworkManager manager;
    manager.SettingsFile().SetNetworkMode(3);
    manager.SettingsFile().SetWifiPassword(kWifiSecret);
    manager.SettingsFile().SetWcdmaPassword(kWcdmaSecret);
    const QString folder = NewFolder("secrets") + "/";
    ASSERT_TRUE(manager.HandleSave(folder + "net.dno"));
    const QByteArray stored = ReadFile(folder + "net.dno");
    EXPECT_FALSE(stored.contains("Secret")) << stored.toStdString();
    EXPECT_EQ(stored.count("Password={protected-"), 2) << stored.toStdString();

    settings::TNetworkManager reread;
    ASSERT_TRUE(reread.HandleOpen(folder + "net.dno"));
    EXPECT_EQ(reread.SettingsFile().WifiPassword(), kWifiSecret);
    EXPECT_EQ(reread.SettingsFile().WcdmaPassword(), kWcdmaSecret);

    reread.ExportConfigure(folder + "net.configure");
    Unpack(folder + "net.configure", config_->SettingsPackagePassword, folder + "unpacked");
    EXPECT_TRUE(ReadFile(folder + "unpacked/configure.xml").contains("password=\"wcdmaSecret2\""));
    EXPECT_EQ(ReadFile(folder + "unpacked/configure.info"), "WCDMA U5100\r\n");
    reread.SettingsFile().SetNetworkMode(2);
    reread.ExportConfigure(folder + "wifi.configure");
    Unpack(folder + "wifi.configure", config_->SettingsPackagePassword, folder + "wifi");
    EXPECT_TRUE(ReadFile(folder + "wifi/configure.xml").contains("password=\"wifi&quot;Secret&amp;1\""));
    EXPECT_FALSE(ReadFile(folder + "wifi/configure.info").contains("Secret"));
    EXPECT_FALSE(Log().contains("Secret"));
}

TEST_F(NetworkFileTest, ClearTextStillReadsAndAnUnreadableValueStaysUntilChanged)
{
    const QString file = NewFolder("old") + "/old.dno";
    const QByteArray altered = "{protected-keyfile}AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    WriteFile(file, "[Wifi]\r\nPassword=plainWifi\r\n[Wcdma]\r\nPassword=" + altered + "\r\n");
    settings::TNetworkFile doc;
    doc.LoadFromFile(file);
    EXPECT_EQ(doc.WifiPassword(), "plainWifi");
    EXPECT_EQ(doc.WcdmaPassword(), "");
    EXPECT_TRUE(Log().contains("Wcdma"));
    EXPECT_FALSE(Log().contains(altered));

    doc.SaveToFile(file);
    QByteArray stored = ReadFile(file);
    EXPECT_FALSE(stored.contains("plainWifi"));
    EXPECT_TRUE(stored.contains("Password=" + altered));
    doc.SetWcdmaPassword("new");
    doc.SaveToFile(file);
    stored = ReadFile(file);
    EXPECT_FALSE(stored.contains(altered));
    settings::TNetworkFile reread;
    reread.LoadFromFile(file);
    EXPECT_EQ(reread.WcdmaPassword(), "new");
    EXPECT_EQ(reread.WifiPassword(), "plainWifi");
}

TEST_F(NetworkFileTest, AnUnreadablePasswordStopsTheExportThatWouldWriteItUntilANewOneIsSet)
{
    const QByteArray altered = "{protected-keyfile}AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    const char *const wifiError = "The Wi-Fi password cannot be read on this computer: type it again.";
    const char *const wcdmaError = "The WCDMA password cannot be read on this computer: type it again.";
    const struct {
        int mode;
        bool wifiUnreadable, wcdmaUnreadable;
        const char *error;  // none: the export succeeds
    } cases[] = {
        {2, true, false, wifiError},  {3, false, true, wcdmaError}, {2, false, true, nullptr},
        {3, true, false, nullptr},    {1, true, true, nullptr},     {0, true, true, nullptr},
    };
    const QString folder = NewFolder("unreadable") + "/";
    for (const auto &c : cases) {
        const QString context = QString("mode %1 wifi %2 wcdma %3").arg(c.mode).arg(c.wifiUnreadable).arg(c.wcdmaUnreadable);
        SCOPED_TRACE(context.toStdString());
        WriteFile(folder + "net.dno", "[General]\r\nNetworkMode=" + QByteArray::number(c.mode) + "\r\n[Wifi]\r\nPassword="
                                          + (c.wifiUnreadable ? altered : QByteArray("wifiPlain")) + "\r\n[Wcdma]\r\nPassword="
                                          + (c.wcdmaUnreadable ? altered : QByteArray("wcdmaPlain")) + "\r\n");
        settings::TNetworkManager manager;
        ASSERT_TRUE(manager.HandleOpen(folder + "net.dno"));
        settings::TNetworkFile &doc = manager.SettingsFile();
        EXPECT_EQ(doc.WifiPasswordUnreadable(), c.wifiUnreadable);
        EXPECT_EQ(doc.WcdmaPasswordUnreadable(), c.wcdmaUnreadable);
        const QString target = folder + "net.configure";
        QFile::remove(target);
        if (!c.error) {
            manager.ExportConfigure(target);
            EXPECT_TRUE(QFile::exists(target));
            continue;
        }
        try {
            manager.ExportConfigure(target);
            ADD_FAILURE() << "the export went on";
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_FALSE(QFile::exists(target));

        if (c.mode == 2)
            doc.SetWifiPassword("typed again");
        else
            doc.SetWcdmaPassword("typed again");
        EXPECT_FALSE(doc.WifiPasswordUnreadable() || doc.WcdmaPasswordUnreadable());
        manager.ExportConfigure(target);
        Unpack(target, config_->SettingsPackagePassword, folder + context);
        EXPECT_TRUE(ReadFile(folder + context + "/configure.xml").contains("password=\"typed again\""));
    }
}

TEST_F(NetworkFileTest, ClearFreesThePeriodsOnlyAndTheEmptyFileLoadsAsLan)
{
    settings::TNetworkFile doc;
    doc.SetNetworkMode(2);
    doc.SetWifiSsid("ssid");
    doc.AddNewPeriod();
    doc.Reset();
    EXPECT_EQ(doc.GetPeriodCount(), 0);
    EXPECT_EQ(doc.NetworkMode(), 2);
    EXPECT_EQ(doc.WifiSsid(), "ssid");

    const QString file = NewFolder("empty") + "/empty.dno";
    doc.CreateEmptyFile(file);
    doc.LoadFromFile(file);
    EXPECT_EQ(doc.NetworkMode(), 1);
    EXPECT_EQ(doc.LanType(), 0);
    EXPECT_EQ(doc.RebootInterval(), 1800);
    EXPECT_EQ(doc.ConnectionConfirmServer(), settings::DefaultConnectionConfirmServer);
}

}  // namespace
}  // namespace settingstest
