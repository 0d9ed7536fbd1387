/*
 * Builds the surroundings that a monitor test runs in and takes them down again. SetUp goes from
 * the data folder to the clock and the server, and last writes the server's address into the
 * settings file. TearDown releases them in exactly the reverse order, because the later ones rest
 * on the earlier.
 */
#include "monitor_fixture.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QWidget>

#include "core/config_manager.h"
#include "core/secret_protector.h"
#include "platform/ini_file.h"
#include "support/test_folders.h"

namespace monitortest {

void MonitorTest::SetUp()
{
    appData = std::make_unique<core::TAppDataUtilityScope>();
    QFile::remove(SettingsFile());
    clock = std::make_unique<core::TManualClock>();
    // Installs the clock by reference, so the scope has to be released before the clock itself.
    scopedClock = std::make_unique<core::TScopedClock>(*clock);
    server = std::make_unique<testpeers::FakeAccountServer>();
    WriteAccount(QString::fromStdString(server->BaseUrl()), "op", "secret");
}

void MonitorTest::TearDown()
{
    server.reset();
    scopedClock.reset();
    clock.reset();
    appData.reset();
}

QString MonitorTest::SettingsFile() const { return core::TConfigManager::SettingsFileName(); }

void MonitorTest::WriteAccount(const QString &url, const QString &username, const QString &password)
{
    // Starting without the file keeps keys of an earlier account from surviving next to the three
    // written here.
    QFile::remove(SettingsFile());
    platform::TIniFile ini(SettingsFile());
    // Uses the application's own key file, so the code under test can read the password back.
    core::TSecretProtector protector(core::TConfigManager::SecretKeyFileName());
    ini.WriteString("WebServerSettings", "Url", url);
    ini.WriteString("WebServerSettings", "Username", username);
    ini.WriteString("WebServerSettings", "Password", protector.Protect(password));
}

std::vector<testpeers::FakeTerminal> MonitorTest::Terminals(int n)
{
    std::vector<testpeers::FakeTerminal> terminals;
    for (int i = 1; i <= n; ++i) {
        testpeers::FakeTerminal t;
        t.id = std::to_string(100 + i);
        t.name = "T" + std::to_string(i);
        // Terminal 1 ends in 11 and terminal 16 in 26; the last group keeps two digits up to n =
        // 89.
        t.mac = "00:11:22:33:44:" + std::to_string(10 + i);
        terminals.push_back(t);
    }
    return terminals;
}

QString MonitorTest::Look(QWidget &widget, const QString &name)
{
    const QString folder = testsupport::TestHome() + "/looks";
    QDir().mkpath(folder);
    const QString path = folder + "/" + name + ".png";
    const QPixmap picture = widget.grab();
    picture.save(path);
    // DORUN_LOOKS_DIR keeps a copy for looking at after the run.
    if (const QString keep = qEnvironmentVariable("DORUN_LOOKS_DIR"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        picture.save(keep + "/" + name + ".png");
    }
    return path;
}

}  // namespace monitortest
