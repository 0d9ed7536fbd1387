/*
 * Runs the LAN upload dialogs, and the uploader they share, against a fake player on loopback and
 * checks which files reach it. A test fills a dialog's file and address fields, points it at the
 * fake player's port and calls UploadClick, which returns or throws once the run is over. The
 * player records its files in arrival order, so the order of pairs can be compared in one step.
 * The dialogs and the uploader take their settings from the fixture's configuration, which
 * outlives a single dialog.
 */
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "publish/ui/upload/batch_upload_form.h"
#include "publish/ui/upload/configure_upload_lan_form.h"
#include "publish/ui/upload/comma_text.h"
#include "publish/ui/upload/lan_package_upload.h"
#include "publish/ui/upload/package_upload_lan_form.h"
#include "publish/ui/upload/upgrade_upload_lan_form.h"
#include "publish/ui/send_log_page.h"
#include "core/upload_configure_settings.h"
#include "core/upload_package_settings.h"
#include "core/upload_upgrade_settings.h"
#include "publish/ui/support/upload_test_fixture.h"
#include "support/fake_player.h"

using testpeers::FakePlayer;

namespace uploadtest {
namespace {

// Kind numbers the player is expected to see with a file. An upgrade has two: 144 for the
// fixture's player and 3 for the older one made in the upgrade test.
constexpr uint8_t kPackage = 1, kConfigure = 2, kMedia18 = 64, kUpgrade18 = 144, kUpgradeOld = 3;

class LanUploadTest : public UploadUiTest {
protected:
    // Tests that do not make their own player share this one, so its file list grows over all
    // uploads within a test.
    FakePlayer player_{"Player ver 0.18\nLINUX", 8};

    // (kind, remote name) of every file the player received.
    std::vector<std::pair<int, std::string>> Received() const
    {
        // Leaves out the bytes, so a whole run can be compared with a short literal list; tests
        // that care about content index player_.Files() directly.
        std::vector<std::pair<int, std::string>> files;
        for (const auto &file : player_.Files())
            files.emplace_back(file.kind, file.remoteName);
        return files;
    }
};

using Files = std::vector<std::pair<int, std::string>>;

// The file is the outer loop and the address the inner one. The project sends its media and then
// its exported package, once for each of the two addresses, which gives four entries; the finished
// package adds two more.
TEST_F(LanUploadTest, TwoFilesToTwoAddressesGoFileByFileAndAProjectIsExportedForEachPair)
{
    const QString project = MakeProject("show.dsc", {"a.png"});
    WriteFile(Path("ready.package"), "ready bytes");
    {
        publish::TPackageUploadLANForm form(nullptr, *config_);
        // The dialog has to be told the fake player's port before the click, or it would connect
        // elsewhere.
        form.PlayerPort = player_.Port();
        form.FileEdit()->setText(publish::JoinCommaText({project, Path("ready.package")}));
        // The same address twice counts as two targets: duplicates are not merged, and the space
        // after the comma is not part of the address.
        form.AddressEdit()->setText("127.0.0.1, 127.0.0.1");
        form.UploadClick();
        EXPECT_EQ(form.Progress()->value(), 0);
        EXPECT_TRUE(form.StartButton()->isEnabled());
    }
    // The uploader picks the media's remote name, so the test takes it from the first file and
    // requires the same name for the second address.
    const std::string media = player_.Files()[0].remoteName;
    EXPECT_EQ(Received(), Files({{kMedia18, media}, {kPackage, "show"}, {kMedia18, media}, {kPackage, "show"},
                                 {kPackage, "ready"}, {kPackage, "ready"}}));
    EXPECT_EQ(player_.Files()[0].bytes, "a.png");
    // Zip archives start with these two letters, so this shows that a package built from the
    // project was sent and not the project file itself.
    EXPECT_EQ(player_.Files()[1].bytes.substr(0, 2), "PK");
    EXPECT_EQ(player_.Files()[4].bytes, "ready bytes");
    // The address text is stored as typed, space included, and not rebuilt from the parsed list.
    EXPECT_EQ(config_->UploadPackageSettings().PlayerIPAddress, "127.0.0.1, 127.0.0.1");
}

TEST_F(LanUploadTest, ProjectExtensionIsRecognisedInAnyLetterCase)
{
    EXPECT_TRUE(publish::TLanPackageUpload::IsProjectFile("/p/show.DSC"));
    EXPECT_TRUE(publish::TLanPackageUpload::IsProjectFile("/p/show.dsc"));
    // The last extension decides, so a package whose name merely contains .dsc is not exported
    // again.
    EXPECT_FALSE(publish::TLanPackageUpload::IsProjectFile("/p/show.dsc.package"));
    EXPECT_FALSE(publish::TLanPackageUpload::IsProjectFile("/p/dsc"));

    const QString project = MakeProject("upper.DSC", {"b.png"});
    // Both callbacks are left empty, so the uploader has to work without a log or progress
    // receiver.
    publish::TLanPackageUpload{project, "127.0.0.1", player_.Port(), {}, {}}.Run(*config_);
    ASSERT_EQ(player_.Files().size(), 2u);
    EXPECT_EQ(player_.Files()[1].remoteName, "upper");
    EXPECT_EQ(player_.Files()[1].bytes.substr(0, 2), "PK");
}

TEST_F(LanUploadTest, MediaThePlayerHoldsAreLeftOut)
{
    const QString project = MakeProject("show.dsc", {"a.png"});
    player_.FileQueryReply = [](const std::string &query) {
        // The search text is six characters long, hence at + 6 for the start of the name. With it
        // found at 10 and the closing quote at 21, the name is the 21 - 10 - 6 = 5 characters from
        // 16.
        const size_t at = query.find("name=\"");
        const std::string name = query.substr(at + 6, query.find('"', at + 6) - at - 6);
        return "<files><file name=\"" + name + "\" status=\"EXISTS\"/></files>";
    };
    QStringList log;
    publish::TLanPackageUpload{project, "127.0.0.1", player_.Port(), [&log](const QString &t, bool) { log << t; }, {}}
        .Run(*config_);
    EXPECT_EQ(Received(), Files({{kPackage, "show"}}));
    EXPECT_TRUE(log.contains("Checking upload files...")) << log.join("\n").toStdString();
    // contains() above needs a whole line to match, while filter() accepts part of one, which
    // suits a line that goes on after these words.
    EXPECT_FALSE(log.filter("Ignore file").isEmpty());
}

TEST_F(LanUploadTest, UpgradeReachesANewPlayerAs144AndAnOldOneAs3)
{
    FakePlayer old("Player ver 0.15\nLINUX", 4);
    WriteFile(Path("nodes 2.upgrade"), "upgrade bytes");
    for (FakePlayer *player : {&player_, &old}) {
        publish::TUpgradeUploadLANForm form(nullptr, *config_);
        form.PlayerPort = player->Port();
        // The path holds a space but is set without quotes: this dialog takes the text as one path
        // and not as a comma list.
        form.FileEdit()->setText(Path("nodes 2.upgrade"));
        form.AddressEdit()->setText("127.0.0.1");
        form.UploadClick();
    }
    ASSERT_EQ(player_.Files().size(), 1u);
    EXPECT_EQ(player_.Files()[0].kind, kUpgrade18);
    EXPECT_EQ(player_.Files()[0].remoteName, "nodes 2");
    EXPECT_EQ(player_.Files()[0].bytes, "upgrade bytes");
    ASSERT_EQ(old.Files().size(), 1u);
    EXPECT_EQ(old.Files()[0].kind, kUpgradeOld);
    EXPECT_EQ(config_->UploadUpgradeSettings().UpgradeFileName, Path("nodes 2.upgrade"));
}

TEST_F(LanUploadTest, ConfigureFilesGoAsKindTwoToEveryAddress)
{
    WriteFile(Path("net.configure"), "n");
    WriteFile(Path("logo one.configure"), "l");
    {
        publish::TConfigureUploadLANForm form(nullptr, *config_);
        form.PlayerPort = player_.Port();
        form.FileEdit()->setText(publish::JoinCommaText({Path("net.configure"), Path("logo one.configure")}));
        form.AddressEdit()->setText("127.0.0.1,127.0.0.1");
        form.UploadClick();
    }
    EXPECT_EQ(Received(), Files({{kConfigure, "net"}, {kConfigure, "net"}, {kConfigure, "logo one"},
                                 {kConfigure, "logo one"}}));
}

TEST_F(LanUploadTest, DialogsShowTheirStoredValuesWhenOpenedAgain)
{
    {
        publish::TConfigureUploadLANForm form(nullptr, *config_);
        // A new configuration already offers the loopback address.
        EXPECT_EQ(form.AddressEdit()->text(), "127.0.0.1");
        // UploadClick is not called here, so the values must be stored without an upload. The
        // quotes keep the path with a space together as one entry; Files() below returns it
        // without them.
        form.FileEdit()->setText("\"/c/a b.configure\"");
        form.AddressEdit()->setText("127.0.0.1,127.0.0.1");
    }
    publish::TConfigureUploadLANForm again(nullptr, *config_);
    EXPECT_EQ(again.FileEdit()->text(), "\"/c/a b.configure\"");
    EXPECT_EQ(again.AddressEdit()->text(), "127.0.0.1,127.0.0.1");
    EXPECT_EQ(again.Files(), QStringList({"/c/a b.configure"}));
    EXPECT_EQ(config_->UploadConfigureSettings().ConfigureFileName, "\"/c/a b.configure\"");
}

TEST_F(LanUploadTest, FirstFailureEndsTheRunAndReleasesTheDialog)
{
    WriteFile(Path("a.package"), "a");
    publish::TPackageUploadLANForm form(nullptr, *config_);
    form.PlayerPort = player_.Port();
    // The missing project comes first, so the valid package after it shows that the run does not
    // go on to later files.
    form.FileEdit()->setText(publish::JoinCommaText({Path("missing.dsc"), Path("a.package")}));
    form.AddressEdit()->setText("127.0.0.1");
    EXPECT_ANY_THROW(form.UploadClick());
    EXPECT_TRUE(player_.Files().empty());
    // The exception leaves UploadClick, yet the running state and the button must be restored, or
    // the dialog could not be used again.
    EXPECT_FALSE(form.Running());
    EXPECT_TRUE(form.StartButton()->isEnabled());
}

TEST_F(LanUploadTest, BatchFileServesItsPairsInOrderAndLogsNewestFirst)
{
    const QString project = MakeProject("my show.dsc", {"c.png"});
    WriteFile(Path("p.package"), "p");
    // Four kinds of line: a quoted path with a space, a line with a third field that is ignored, a
    // path without an address and an empty line. The last two give no pair, so two rows remain.
    WriteFile(Path("batch.txt"), ("\"" + project + "\",127.0.0.1\n" + Path("p.package") + ", 127.0.0.1, ignored\n" +
                                  Path("only-a-path.package") + "\n\n")
                                     .toUtf8());
    publish::TBatchUploadForm form(nullptr, *config_);
    form.PlayerPort = player_.Port();
    form.LoadBatchFile(Path("batch.txt"));
    EXPECT_EQ(form.FileEdit()->text(), Path("batch.txt"));
    ASSERT_EQ(form.Pairs()->topLevelItemCount(), 2);
    EXPECT_EQ(form.Pairs()->topLevelItem(0)->text(0), project);
    // The space after the comma in the batch line has been trimmed.
    EXPECT_EQ(form.Pairs()->topLevelItem(1)->text(1), "127.0.0.1");
    form.UploadClick();

    const std::string media = player_.Files()[0].remoteName;
    EXPECT_EQ(Received(), Files({{kMedia18, media}, {kPackage, "my show"}, {kPackage, "p"}}));
    const QStringList log = LogMessages(*form.Log());
    EXPECT_EQ(log.first(), "File uploaded.") << log.join("\n").toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Uploading package \"%1\"...").arg(Path("p.package"))));
    EXPECT_TRUE(log.contains("Checking upload files..."));
    // Newest first: the project's export lines lie below the lines of its upload.
    const qsizetype connecting = log.lastIndexOf("Connecting player \"127.0.0.1\"...");
    // A larger index is an older line. lastIndexOf finds the oldest connection, the project's,
    // which must lie below the later package's line; a missing line would give -1 and fail here
    // too.
    EXPECT_GT(connecting, log.indexOf(QStringLiteral("Uploading package \"%1\"...").arg(Path("p.package"))));
    EXPECT_LT(connecting, log.size() - 1) << log.join("\n").toStdString();
}

TEST_F(LanUploadTest, BatchLogKeepsTheUploadersFailureLine)
{
    WriteFile(Path("p.package"), "p");
    WriteFile(Path("batch.txt"), (Path("p.package") + ",127.0.0.1\n" + Path("p.package") + ",127.0.0.1\n").toUtf8());
    // The player answers each upload with status 0, which the uploader has to turn into an
    // exception.
    player_.UploadStatus = [](size_t) { return uint8_t(0); };
    publish::TBatchUploadForm form(nullptr, *config_);
    form.PlayerPort = player_.Port();
    form.LoadBatchFile(Path("batch.txt"));
    EXPECT_ANY_THROW(form.UploadClick());
    const QStringList log = LogMessages(*form.Log());
    // Two pairs were loaded, but the first failure ends the run, so a single connection is logged,
    // and that line is still there after the throw.
    EXPECT_EQ(log.filter("Connecting player").size(), 1) << log.join("\n").toStdString();
    EXPECT_TRUE(form.StartButton()->isEnabled());
}

}  // namespace
}  // namespace uploadtest

namespace uploadtest {
namespace {

TEST_F(LanUploadTest, ClosingDuringAnUploadDoesNothing)
{
    WriteFile(Path("big.package"), QByteArray(1 << 20, 'b'));
    publish::TPackageUploadLANForm form(nullptr, *config_);
    form.PlayerPort = player_.Port();
    form.FileEdit()->setText(Path("big.package"));
    form.AddressEdit()->setText("127.0.0.1");
    form.show();
    bool stillShown = false;
    // The timer fires when UploadClick lets events run in the middle of the transfer. If it
    // handled no events, stillShown would stay false and the test would fail.
    QTimer::singleShot(0, &form, [&] {
        form.close();
        form.reject();
        // The state is sampled inside the callback because the dialog is idle again once
        // UploadClick returns.
        stillShown = form.isVisible() && form.Running() && !form.StartButton()->isEnabled();
    });
    form.UploadClick();
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(Received(), Files({{kPackage, "big"}}));
}

}  // namespace
}  // namespace uploadtest
