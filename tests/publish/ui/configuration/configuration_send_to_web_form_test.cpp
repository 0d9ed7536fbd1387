// The setting package's web dialog against a fake management web server on
// 127.0.0.1: "UPLOAD_CONFIGURE" for the ticked terminals, its boxes, and the
// upload button following the terminal list.
#include "publish/ui/configuration/configuration_send_to_web_form.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/file_md5.h"
#include "publish/ui/send_log_page.h"
#include "publish/ui/support/publish_ui_fixture.h"
#include "publish/ui/terminals/check_tree_view.h"
#include "publish/ui/terminals/terminal_select_frame.h"
#include "support/test_files.h"

namespace {

using namespace publish;
using namespace publishuitest;
using testpeers::FakeWebServer;
using testpeers::WebReply;
using testpeers::WebRequest;

class ConfigurationSendToWebFormTest : public PublishUiTest {
protected:
    // The base class is set up first, and the package is then written into the work folder.
    void SetUp() override
    {
        PublishUiTest::SetUp();
        package_ = work_.path() + "/playcontrol.configure";
        testsupport::WriteFile(package_, "setting package");
    }
    QString package_;
};

TEST_F(ConfigurationSendToWebFormTest, UploadsThePackageForTheTickedTerminals)
{
    // Counts upload requests, not list requests. It is declared before the server because the
    // reply handler refers to it.
    int attempts = 0;
    FakeWebServer server([&](const WebRequest &r) {
        if (RequestType(r) == "GET_TERMINAL_LIST")
            return WebReply{200, TerminalListReply()};
        // The first attempt is refused; the second of the two goes through.
        return ++attempts == 1 ? WebReply{200, "<r result=\"FAILED\" message=\"Busy.\"/>"} : WebReply{200, "<r/>"};
    });
    UseServer(server);
    // In place before the click, because a message box opens while mouseClick is still running and
    // has to be answered there.
    TModalAnswerer answer;
    TConfigurationSendToWebForm form(nullptr, package_);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Send to WEB...");
    TCheckTreeView &tree = *form.TerminalFrame()->Tree();
    // One toggle on the first child node selects two terminals, hence the "11,12" expected below.
    tree.ToggleNode(tree.Node(tree.topLevelItem(0)->child(0)));
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);

    const auto requests = server.Requests();
    // The terminal list, the refused upload and the repeated one; the checks below look at the
    // repeat.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(RequestType(requests[2]), "UPLOAD_CONFIGURE");
    EXPECT_EQ(Attribute(requests[2].content, "terminalidlist"), "11,12");
    EXPECT_EQ(Attribute(requests[2].content, "md5"), core::ComputeFileMD5(package_).toStdString());
    EXPECT_NE(requests[2].body.find("setting package"), std::string::npos);
    // The refusal of the first attempt shows no box, and the log below holds one line for both
    // attempts.
    EXPECT_EQ(answer.Boxes, QStringList{"Information: Upload successful."});
    EXPECT_EQ(LogLines(form.LogPage()), QStringList{"Uploading configure."});
}

TEST_F(ConfigurationSendToWebFormTest, WithoutATickedTerminalAnErrorBoxAsksForASign)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{200, TerminalListReply()}; });
    UseServer(server);
    TModalAnswerer answer;
    TConfigurationSendToWebForm form(nullptr, package_);
    form.show();
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);
    EXPECT_EQ(answer.Boxes, QStringList{"Error: Select a sign please."});
    // The one request is the terminal list, so the click sent nothing.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ConfigurationSendToWebFormTest, ARefusedLoginDisablesUploadAndAFailedUploadGoesToTheHandler)
{
    FakeWebServer refused([](const WebRequest &) {
        return WebReply{200, "<r result=\"FAILED\" message=\"Username or password error.\"/>"};
    });
    UseServer(refused);
    TConfigurationSendToWebForm form(nullptr, package_);
    form.show();
    // Without a terminal list there is nothing to upload to, so the button stays disabled until a
    // refresh succeeds.
    EXPECT_FALSE(form.StartButton()->isEnabled());

    FakeWebServer flaky([](const WebRequest &r) {
        if (RequestType(r) == "GET_TERMINAL_LIST")
            return WebReply{200, TerminalListReply()};
        return WebReply{503, ""};
    });
    // The form stays open while the server changes, so the refresh has to pick up the new address.
    UseServer(flaky);
    QTest::mouseClick(form.TerminalFrame()->RefreshButton(), Qt::LeftButton);
    EXPECT_TRUE(form.StartButton()->isEnabled());
    TCheckTreeView &tree = *form.TerminalFrame()->Tree();
    tree.ToggleNode(tree.Node(tree.topLevelItem(0)));
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);
    // One list request and two upload attempts, both answered with 503.
    EXPECT_EQ(flaky.Requests().size(), 3u);
    // The handler gets a single error after both attempts. ASSERT stops the test if it is missing,
    // since handled_[0] is read next.
    ASSERT_EQ(handled_.size(), 1);
    EXPECT_FALSE(handled_[0].contains("content=")) << handled_[0].toStdString();
    EXPECT_EQ(LogLines(form.LogPage()), QStringList{"Uploading configure."});
}

}  // namespace
