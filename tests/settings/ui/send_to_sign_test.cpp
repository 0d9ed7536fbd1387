// A setting window's Send to Sign through the real send dialog: the package
// the window writes into the export folder reaches a player on 127.0.0.1 as
// a setting package under its base name.
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "publish/player/player_list.h"
#include "publish/ui/configuration/configuration_send_to_sign_form.h"
#include "setting_window_fixture.h"
#include "settings/ui/play_period_edit_form.h"
#include "settings/ui/setting_package_senders.h"
#include "support/fake_player.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using publish::TConfigurationSendToSignForm;

class SendToSignTest : public SettingWindowFixture {};

TEST_F(SendToSignTest, ThePackageReachesThePlayerThroughTheSendDialog)
{
    // The fake player is made first because its port is known only once it exists. Its one list
    // entry uses the same loopback address, so the dialog finds it as a sign.
    testpeers::FakePlayer player("DorunPlayer0.18 linux", 8);
    publish::TPlayerList signs;
    signs.Add({"one", "127.0.0.1"});
    signs.SavePlayers();
    // This replaces the recording sender installed by the fixture's SetUp, and does so before the
    // window is made, so the action opens the real dialog and nothing is added to sent_.
    senders_.SendToSign = publish::ExecuteConfigurationSendToSignForm;

    auto manager = LoadedManager<settings::TPlayPeriodManager>();
    manager->SettingsFile().AddNewItem().SetStopTime(0.5);
    settings::ui::TPlayPeriodEditForm form(*manager, senders_);
    bool answered = false;
    // The handler is registered before the trigger because the dialog must be shown, driven and
    // rejected while trigger() is still running; answered is checked right after it.
    workspacetest::WhenShown<TConfigurationSendToSignForm>([&](TConfigurationSendToSignForm *dialog) {
        // The port has to be set before the start click, or the send would not go to the fake
        // player's port.
        dialog->SetPlayerPort(player.Port());
        QTest::mouseClick(dialog->StartButton(), Qt::LeftButton);
        answered = true;
        dialog->reject();
    });
    form.Action("Act_SendToSign")->trigger();
    ASSERT_TRUE(answered);

    const QString package = config_->ExportPath + "/playperiod.configure";
    ASSERT_EQ(player.Files().size(), 1u);
    EXPECT_EQ(player.Files()[0].kind, 2);
    EXPECT_EQ(player.Files()[0].remoteName, "playperiod");
    EXPECT_EQ(QByteArray::fromStdString(player.Files()[0].bytes), testsupport::ReadFile(package));
    Unpack(package, config_->SettingsPackagePassword, NewFolder("unpacked") + "/p");
}

}  // namespace
}  // namespace settingsuitest
