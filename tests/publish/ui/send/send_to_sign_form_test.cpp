// Send to sign against a fake player on 127.0.0.1 (the player port is the
// dialogs' only seam): the sign list and players.ini, every ticked sign
// served past one that cannot be reached, setting packages by mode, and a
// stop at the next frame, and the progress bar's positions.
#include "publish/ui/send/send_to_sign_form.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <atomic>
#include <gtest/gtest.h>

#include "core/manual_clock.h"
#include "platform/ini_file.h"
#include "publish/ui/configuration/configuration_send_to_sign_form.h"
#include "publish/ui/send_log_page.h"
#include "publish/ui/support/publish_ui_fixture.h"
#include "publish/ui/terminals/send_to_sign_player_info_form.h"
#include "publish/ui/terminals/sign_list_panel.h"
#include "support/fake_player.h"
#include "support/test_files.h"
#include "support/test_folders.h"

namespace {

using namespace publish;
using namespace publishuitest;
using testpeers::FakePlayer;

// "DorunPlayer 0.18 ..." carries the version at its twelfth character.
const std::string kPlayerInfo = "DorunPlayer0.18 linux";

// Adds to the shared fixture a way to store the signs a dialog will list and a short form of what
// the fake player received.
class SendToSignFormTest : public PublishUiTest {
protected:
    // Replaces the stored sign list with the given one. Call it before building a dialog, since
    // the list is already filled when the constructor returns.
    void WriteSigns(const QList<TPlayerInfo> &signs)
    {
        TPlayerList list;
        for (const TPlayerInfo &sign : signs)
            list.Add(sign);
        list.SavePlayers();
    }
    // Keeps kind and remote name in order of arrival, so that whole entries compare with one ==;
    // tests that care about the bytes look at Files() itself.
    std::vector<std::pair<int, std::string>> Received(const FakePlayer &player) const
    {
        std::vector<std::pair<int, std::string>> files;
        for (const auto &file : player.Files())
            files.emplace_back(file.kind, file.remoteName);
        return files;
    }
};

TEST_F(SendToSignFormTest, ServesEveryTickedSignAndGoesOnPastOneThatCannotBeReached)
{
    const QString held = AddMedia("a.mp4", 100);
    AddMedia("bb.mp4", 120000);
    FakePlayer player(kPlayerInfo, 8);
    // The player holds the first file of every query.
    player.FileQueryReply = [](const std::string &query) {
        // The 6 is the length of name=", so the position is the first character of the first name
        // and the next quote ends it. The query must name at least one file.
        const size_t at = query.find("name=\"") + 6;
        return "<files><file name=\"" + query.substr(at, query.find('"', at) - at) + "\" status=\"EXISTS\"/></files>";
    };
    // The sign without an address sits between two good ones, so "two" is served only if the send
    // goes on after the failure. "off" is a good sign too and is left out by its tick alone.
    WriteSigns({{"one", "127.0.0.1"}, {"gone", ""}, {"two", "127.0.0.1"}, {"off", "127.0.0.1"}});
    TModalAnswerer answer;
    TSendToSignForm form(nullptr, projectFile_, project_);
    form.SetPlayerPort(player.Port());
    form.show();
    QTreeWidget &list = *form.SignPanel()->SignList();
    ASSERT_EQ(list.topLevelItemCount(), 4);
    list.topLevelItem(3)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(form.SignPanel()->SelectAllBox()->checkState(), Qt::PartiallyChecked);
    form.PlaylistNameEdit()->setText("Evening show");
    // The whole send runs inside this click, so the player, the boxes and the log can be checked
    // as soon as it returns. The answerer above has to exist by then, because the error box opens
    // during the send.
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);

    // Each served sign got the file it lacked, then the package under the
    // playlist name as typed.
    ASSERT_EQ(player.Files().size(), 4u);
    const auto files = Received(player);
    EXPECT_EQ(files[0].first, 64);
    EXPECT_NE(files[0].second, QFileInfo(held).fileName().toStdString());
    EXPECT_EQ(files[1], (std::pair<int, std::string>{1, "Evening show"}));
    // The second served sign gets the same two entries as the first, which makes up the four
    // files: two signs times one medium and one package.
    EXPECT_EQ(files[2], files[0]);
    EXPECT_EQ(files[3], files[1]);
    // The typed playlist name changes only the name on the player; the bytes are those of
    // show.package in the temporary folder.
    EXPECT_EQ(player.Files()[1].bytes, testsupport::ReadFile(settings_->TemporaryFilePath + "/show.package").toStdString());

    ASSERT_EQ(answer.Boxes.size(), 1);
    EXPECT_TRUE(answer.Boxes[0].startsWith("Error: ")) << answer.Boxes[0].toStdString();
    const QStringList log = LogLines(form.LogPage());
    EXPECT_EQ(log.last(), "Finished.");
    // One held file for each of the two signs served.
    EXPECT_EQ(log.filter("Ignore file").size(), 2);
    // Failures are logged with a leading "- ". The unreachable sign accounts for the single one
    // here.
    EXPECT_EQ(log.filter(QRegularExpression("^- ")).size(), 1) << log.join("\n").toStdString();
    EXPECT_EQ(log.filter("Uploading package \"show.package\"...").size(), 2);
    EXPECT_TRUE(handled_.isEmpty());
    EXPECT_TRUE(form.SignPanel()->isEnabled());

    // Saves a picture of the dialog in the folder named by DORUN_GRAB_DIR, or in the test home if
    // that is not set; whether saving worked is not checked.
    form.grab().save(qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome()) + "/send_to_sign_form.png");
}

TEST_F(SendToSignFormTest, TheSignListLivesInPlayersIni)
{
    {
        // No sign list has been stored yet, so the panel offers one ready-made sign. Showing it
        // must not create the file, as checked below.
        TSendToSignForm form(nullptr, projectFile_, project_);
        TSignListPanel &panel = *form.SignPanel();
        ASSERT_EQ(panel.SignList()->topLevelItemCount(), 1);
        EXPECT_EQ(panel.SignList()->topLevelItem(0)->text(0), "Demo");
        EXPECT_EQ(panel.SignList()->topLevelItem(0)->text(1), "127.0.0.1");
        EXPECT_EQ(panel.SelectAllBox()->checkState(), Qt::Checked);
        EXPECT_FALSE(QFileInfo::exists(TPlayerList::FileName()));

        TModalAnswerer answer([](QWidget *window) {
            if (auto *sign = qobject_cast<TSendToSignPlayerInfoForm *>(window)) {
                EXPECT_EQ(sign->windowTitle(), "Sign...");
                sign->NameEdit()->setText("Hall");
                sign->IPEdit()->setText("10.0.0.7");
                sign->accept();
            }
        });
        // The answerer fills in and accepts the sign dialog while this click is still running, so
        // both the list and the file are up to date afterwards.
        QTest::mouseClick(panel.AddButton(), Qt::LeftButton);
        ASSERT_EQ(panel.SignList()->topLevelItemCount(), 2);
        EXPECT_EQ(panel.SignList()->currentItem()->text(0), "Hall");
        platform::TIniFile ini(TPlayerList::FileName());
        EXPECT_EQ(ini.ReadInteger("General", "Count", -1), 2);
        // Sections count from 0, so Info1 is the second sign, the one just added.
        EXPECT_EQ(ini.ReadString("Info1", "PlayerIP", ""), "10.0.0.7");

        panel.SelectAll(false);
        EXPECT_EQ(panel.SelectAllBox()->checkState(), Qt::Unchecked);
        // With nothing ticked the click ends in a warning, and the empty log shows that no send
        // was begun.
        QTest::mouseClick(form.StartButton(), Qt::LeftButton);
        EXPECT_EQ(answer.Boxes, QStringList{"Warning: Select a sign please."});
        EXPECT_EQ(form.LogPage()->LineCount(), 0);

        // Row 0 is selected anew before each deletion, because the remaining sign moves up into
        // it.
        panel.SignList()->setCurrentItem(panel.SignList()->topLevelItem(0));
        QTest::mouseClick(panel.DeleteButton(), Qt::LeftButton);
        panel.SignList()->setCurrentItem(panel.SignList()->topLevelItem(0));
        QTest::mouseClick(panel.DeleteButton(), Qt::LeftButton);
        EXPECT_EQ(platform::TIniFile(TPlayerList::FileName()).ReadInteger("General", "Count", -1), 0);
        EXPECT_EQ(panel.SelectAllBox()->checkState(), Qt::Checked);
    }
    // A stored list with a count of 0 stays empty; the ready-made sign comes back only when there
    // is no file at all.
    TSendToSignForm again(nullptr, projectFile_, project_);
    EXPECT_EQ(again.SignPanel()->SignList()->topLevelItemCount(), 0);
}

// One package mode with the file to send and the kind and name the player should see. With a kind
// of -1 the remote name is not looked at.
struct ModeCase {
    int mode;
    const char *file;
    int kind;  // -1: nothing sent
    const char *remoteName;
};

// Takes both the sign helpers and the parameter interface, so each ModeCase runs against a fresh
// fixture.
class ConfigurationSendToSignTest : public SendToSignFormTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ConfigurationSendToSignTest, APackageReachesThePlayerUnderItsBaseNameWithItsModesKind)
{
    const ModeCase &c = GetParam();
    const QString package = work_.path() + "/" + c.file;
    testsupport::WriteFile(package, "package bytes");
    FakePlayer player(kPlayerInfo, 8);
    WriteSigns({{"one", "127.0.0.1"}});
    TConfigurationSendToSignForm form(nullptr, package, c.mode);
    form.SetPlayerPort(player.Port());
    form.show();
    EXPECT_EQ(form.windowTitle(), "Send to Sign...");
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);
    if (c.kind < 0) {
        EXPECT_TRUE(player.Files().empty());
    } else {
        ASSERT_EQ(player.Files().size(), 1u);
        EXPECT_EQ(player.Files()[0].kind, c.kind);
        EXPECT_EQ(player.Files()[0].remoteName, c.remoteName);
        EXPECT_EQ(player.Files()[0].bytes, "package bytes");
    }
    const QStringList log = LogLines(form.LogPage());
    // Unlike the project dialog, this one does not end its log with "Finished.", and that holds
    // for the mode that sends nothing as well.
    EXPECT_FALSE(log.contains("Finished."));
    EXPECT_TRUE(log.filter(QRegularExpression("^- ")).isEmpty()) << log.join("\n").toStdString();
}

// Mode 0 travels as kind 2 and mode 1 as kind 7, each under the file name without its extension.
// Mode 5 sends nothing, and does so without logging a failure.
INSTANTIATE_TEST_SUITE_P(Modes, ConfigurationSendToSignTest,
                         testing::Values(ModeCase{0, "playcontrol.configure", 2, "playcontrol"},
                                         ModeCase{1, "screen.ledconfigure", 7, "screen"},
                                         ModeCase{5, "other.configure", -1, ""}));

TEST_F(SendToSignFormTest, AStopEndsTheSendAtTheNextFrameAndLeavesTheRestAlone)
{
    const QString package = work_.path() + "/big.configure";
    // At 51187 file bytes a frame, the size used in the next test, 8 MiB would take 164 frames, so
    // a count below 10 shows that the stop came early.
    testsupport::WriteFile(package, QByteArray(8 * 1024 * 1024, 'x'));
    std::atomic<size_t> frames{0};
    FakePlayer player(kPlayerInfo, 8);
    player.UploadStatus = [&](size_t) {
        ++frames;
        return uint8_t(1);
    };
    WriteSigns({{"one", "127.0.0.1"}, {"two", "127.0.0.1"}});
    // Kept for comparison at the end: a stopped send must leave the stored signs byte for byte as
    // they were.
    const QByteArray signs = testsupport::ReadFile(TPlayerList::FileName());
    TConfigurationSendToSignForm form(nullptr, package, 0);
    form.SetPlayerPort(player.Port());
    form.show();
    // The click on Close waits in the event queue for the send's first pump
    // of events, which follows the first frame's progress.
    bool stoppedWhileRunning = false;
    // The queued connection matters: a direct call on this thread would run the lambda right here,
    // before the send has begun, and Close would then meet an idle dialog.
    QMetaObject::invokeMethod(
        &form,
        [&] {
            stoppedWhileRunning = form.Running();
            QTest::mouseClick(form.CloseButton(), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);

    EXPECT_TRUE(stoppedWhileRunning);
    EXPECT_TRUE(player.Files().empty());
    EXPECT_GE(frames.load(), 1u);
    EXPECT_LT(frames.load(), 10u);
    const QStringList log = LogLines(form.LogPage());
    EXPECT_EQ(log.last(), "- Operation canceled.") << log.join("\n").toStdString();
    // One connection line for two signs: the stop ends the loop over the signs as well as the
    // current upload.
    EXPECT_EQ(log.filter("Connecting player").size(), 1);
    EXPECT_EQ(log.filter(QRegularExpression("^- ")).size(), 1);
    // Close during a send only stops it; the dialog itself stays open.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(testsupport::ReadFile(TPlayerList::FileName()), signs);
    EXPECT_EQ(testsupport::ReadFile(package).size(), 8 * 1024 * 1024);
}

TEST_F(SendToSignFormTest, TheBarShowsEachFilesEndAndItsClearingWhileTheClockStands)
{
    // Twenty frames of file bytes, each reported; with the suite's clock
    // standing still only the moves to the ends of the bar show.
    const QString package = work_.path() + "/long.configure";
    testsupport::WriteFile(package, QByteArray(20 * 51187, 'x'));
    // Put in place before the dialog is built and never advanced, so the throttle's interval
    // cannot run out during the send.
    core::TManualClock clock;
    core::TScopedClock scoped(clock);
    FakePlayer player(kPlayerInfo, 8);
    WriteSigns({{"one", "127.0.0.1"}});
    TConfigurationSendToSignForm form(nullptr, package, 0);
    form.SetPlayerPort(player.Port());
    form.show();
    QList<int> shown;
    // valueChanged fires only when the value differs from the last one. A frame held back by the
    // throttle therefore adds nothing, and the end and the clearing give exactly 100 and 0.
    QObject::connect(form.LogPage()->ProgressBar(), &QProgressBar::valueChanged, [&](int value) { shown << value; });
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);

    ASSERT_EQ(player.Files().size(), 1u);
    EXPECT_EQ(player.Files()[0].bytes.size(), size_t(20 * 51187));
    EXPECT_EQ(shown, (QList<int>{100, 0}));
}

}  // namespace
