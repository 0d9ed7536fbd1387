// The terminal selection against a fake management web server on 127.0.0.1:
// the tree it shows, the ids and device kinds of the ticked terminals, and
// the outcomes of a request told apart (panel, events, exception handler).
#include "publish/ui/terminals/terminal_select_frame.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "core/md5_digest.h"
#include "core/web_server_settings.h"
#include "publish/ui/support/publish_ui_fixture.h"
#include "publish/ui/terminals/check_tree_view.h"

namespace {

using namespace publish;
using namespace publishuitest;
using testpeers::FakeWebServer;
using testpeers::WebReply;
using testpeers::WebRequest;

class TerminalSelectFrameTest : public PublishUiTest {
protected:
    void Watch(TTerminalSelectFrame &frame)
    {
        // Appends one letter per call, so the string also shows the order of the events. Watch has
        // to come before LoadTerminalList, or the first letter is lost.
        frame.OnListLoaded = [this](TTerminalSelectFrame *, bool loaded) { events_ += loaded ? "T" : "F"; };
    }
    std::string events_;
};

TEST_F(TerminalSelectFrameTest, ShowsTheAccountsTreeAndGivesTheTickedTerminals)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{200, TerminalListReply()}; });
    UseServer(server);
    TTerminalSelectFrame frame;
    Watch(frame);
    frame.LoadTerminalList();

    EXPECT_EQ(events_, "FT");
    EXPECT_TRUE(frame.MessagePanel()->isHidden());
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string content = server.Requests()[0].content;
    EXPECT_EQ(RequestType(server.Requests()[0]), "GET_TERMINAL_LIST");
    EXPECT_EQ(Attribute(content, "username"), "operator");
    // The request carries the hex MD5 digest of the password, while the settings hold its plain
    // text.
    EXPECT_EQ(Attribute(content, "password"), core::MD5DigestToHex(core::MD5OfString("secret")).toStdString());

    TCheckTreeView &tree = *frame.Tree();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    TCheckTreeNode *city = tree.Node(tree.topLevelItem(0));
    TCheckTreeNode *region = city->ChildNode(0);
    EXPECT_EQ(city->text(0), "North");
    EXPECT_EQ(region->text(0), "Docks");
    QStringList captions;
    QList<int> icons;
    for (int i = 0; i < region->childCount(); ++i) {
        captions << region->child(i)->text(0);
        icons << region->child(i)->data(0, TTerminalSelectFrame::IconRole).toInt();
    }
    // A caption is the name followed by the mac in brackets. With an empty name the separating
    // blank goes too, which leaves "(00:12)".
    EXPECT_EQ(captions, (QStringList{"Gate (00:11)", "(00:12)", "Lab (00:13)"}));
    EXPECT_EQ(icons, (QList<int>{6, 9, 3}));
    EXPECT_EQ(city->data(0, TTerminalSelectFrame::IdRole).toInt(), 1);
    // Terminal 13 comes with valid="0", which disables its node, so ticking the city below passes
    // it by.
    EXPECT_FALSE(region->ChildNode(2)->Enabled);
    EXPECT_EQ(tree.currentItem(), city);

    EXPECT_EQ(frame.GetTerminalIdList(), "");
    // Ticking the city reaches 11 and 12 but not the disabled 13, hence two ids in the list and a
    // grayed city.
    tree.ToggleNode(city);
    EXPECT_EQ(frame.GetTerminalIdList(), "11,12");
    // The kinds of the ticked terminals are combined as bits, so unticking terminal 11 below takes
    // dtPlayer out and leaves dtXiXun.
    EXPECT_EQ(frame.GetDeviceTypes(), dtPlayer | dtXiXun);
    EXPECT_EQ(tree.GetCheckState(city), csGrayed);
    tree.ToggleNode(region->ChildNode(0));
    EXPECT_EQ(frame.GetTerminalIdList(), "12");
    EXPECT_EQ(frame.GetDeviceTypes(), dtXiXun);
}

// Pairs one server reply with the three places where its outcome can show: the event letters, the
// panel's text and the exception handler. The handled text need only be a part of the message;
// when it is empty, the handler must not have been called.
struct OutcomeCase {
    const char *name;
    int status;
    std::string reply;
    std::string events;
    QString panel;  // empty: hidden
    QString handled;
};

// Googletest finds this function through the argument's namespace and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const OutcomeCase &c, std::ostream *os) { *os << c.name; }

class TerminalListOutcomeTest : public TerminalSelectFrameTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(TerminalListOutcomeTest, EachOutcomeReachesItsOwnPlace)
{
    const OutcomeCase &c = GetParam();
    FakeWebServer server([&](const WebRequest &) { return WebReply{c.status, c.reply}; });
    UseServer(server);
    TTerminalSelectFrame frame;
    Watch(frame);
    frame.LoadTerminalList();
    EXPECT_EQ(events_, c.events);
    // A hidden panel counts as empty text, whatever its label still holds.
    EXPECT_EQ(frame.MessagePanel()->isHidden() ? QString() : frame.MessageLabel()->text(), c.panel);
    if (c.handled.isEmpty()) {
        EXPECT_TRUE(handled_.isEmpty()) << handled_.join("|").toStdString();
    } else {
        // One bad reply must be reported exactly once, so a second entry fails the case even if
        // its text fits.
        ASSERT_EQ(handled_.size(), 1);
        EXPECT_TRUE(handled_[0].contains(c.handled)) << handled_[0].toStdString();
    }
    EXPECT_EQ(frame.GetTerminalIdList(), "");
}

// A failed post raises no event and fills the panel. A refusal gives F, with the known login
// message replaced by a longer text and another one shown as it came. A reply that cannot be read,
// or an id such as "x", also gives F but goes to the handler and leaves the panel hidden. A
// readable list without terminals counts as loaded, hence FT, and still shows a hint in the panel.
INSTANTIATE_TEST_SUITE_P(
    Replies, TerminalListOutcomeTest,
    testing::Values(
        OutcomeCase{"PostFailed", 500, "", "",
                    "Can not access the WEB Server. Please check if the network is available, and if the WEB Server "
                    "URL setting is correct.",
                    ""},
        OutcomeCase{"WrongPassword", 200, "<r result=\"FAILED\" message=\"Username or password error.\"/>", "F",
                    "Failed to log into the WEB Server, User Name or Password not correct. Please contact your system "
                    "provider for the available account.",
                    ""},
        OutcomeCase{"OtherRefusal", 200, "<r result=\"FAILED\" message=\"Account locked.\"/>", "F", "Account locked.",
                    ""},
        OutcomeCase{"NotXml", 200, "<r", "F", "",
                    "/EditorRequestService.do is not valid XML"},
        OutcomeCase{"BadTerminalId", 200,
                    "<r><c name=\"c\" id=\"1\"><g name=\"g\" id=\"2\"><t terminalid=\"x\"/></g></c></r>", "F", "",
                    "'x' is not a valid integer value."},
        OutcomeCase{"NoTerminal", 200, "<r><c name=\"c\" id=\"1\"><g name=\"g\" id=\"2\"/></c></r>", "FT",
                    "There is no available sign. Please log into the WEB Server, and assign the sign into your own "
                    "city and region.",
                    ""}),
    [](const testing::TestParamInfo<OutcomeCase> &info) { return std::string(info.param.name); });

TEST_F(TerminalSelectFrameTest, WithoutAnAccountTheOptionsDialogOpensOnTheWebServerPageAndThenTheListLoads)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{200, TerminalListReply()}; });
    UseServer(server);
    // UseServer filled in the whole account; clearing the name alone keeps the address valid, so
    // the later load can reach the server.
    settings_->WebServerSettings().Username.clear();
    QList<int> pages;
    // Takes the place of the Options dialog: it notes the page asked for, supplies the missing
    // name and returns true, after which the list is loaded.
    core::TConfigManager::SetOptionsDialogRunner([&](QObject *, int page, core::TConfigManager &settings) {
        pages << page;
        settings.WebServerSettings().Username = "operator";
        return true;
    });
    TTerminalSelectFrame frame;
    Watch(frame);
    frame.LoadTerminalList();
    EXPECT_EQ(frame.MessageLabel()->text(), "Please input valid account for access the WEB Server.");
    EXPECT_TRUE(pages.isEmpty()) << "the Options dialog opens through a queued call";
    EXPECT_EQ(events_, "");
    // This single call has to run the queued dialog and the load that follows it, since the checks
    // below do not wait any further.
    QApplication::processEvents();
    // The runner is static and refers to locals of this test, so it is removed before they go out
    // of scope.
    core::TConfigManager::SetOptionsDialogRunner({});
    EXPECT_EQ(pages, QList<int>{3});
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(events_, "FT");
    EXPECT_TRUE(frame.MessagePanel()->isHidden());
}

}  // namespace
