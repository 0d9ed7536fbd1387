/*
 * Feeds XML replies straight to the static parsers of TTerminalPoll, with no server involved. The
 * list reply is read by depth: children of the root are cities, theirs are regions, and theirs are
 * terminals. The status reply is one level deep, each child of the root being a status. For both
 * parsers a reply that reports failure and one that can't be read end in different exceptions.
 */
#include "terminal_poll.h"

#include <gtest/gtest.h>

#include "model/qt_print.h"
#include "publish/web/web_server_error.h"

using monitor::TTerminalPoll;

namespace {

struct ListCase {
    const char *name;
    const char *reply;
    // The ids of the records; empty with `refused` or `unreadable`.
    QStringList ids;
    // The defaults let a row for a good reply stop after its ids. A row for an unreadable reply
    // has to write false, true to get past `refused`.
    bool refused = false;
    bool unreadable = false;
};

void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

class TerminalListReplyTest : public testing::TestWithParam<ListCase> {};

TEST_P(TerminalListReplyTest, ReadsThreeLevelsByNestingAndWholeNumberIds)
{
    const ListCase &c = GetParam();
    const QByteArray reply(c.reply);
    // Both failing kinds return early, since a reply that throws gives no ids to compare.
    if (c.refused) {
        EXPECT_THROW(TTerminalPoll::ParseTerminalList(reply, "host/path"), publish::EWebServerRefusal);
        return;
    }
    if (c.unreadable) {
        EXPECT_THROW(TTerminalPoll::ParseTerminalList(reply, "host/path"), publish::EWebServerReplyError);
        return;
    }
    QStringList ids;
    for (const monitor::TTerminalItem &terminal : TTerminalPoll::ParseTerminalList(reply, "host/path"))
        ids << terminal.TerminalId;
    EXPECT_EQ(ids, c.ids);
}

// The first row's tags a, b, c and d show that depth alone decides, and its ids come out in
// document order across cities. Ids are read as numbers and written back, so " 0042 " becomes
// "42". The id "bad" does no harm because it sits a level below the terminals. One bad number in a
// city id, a terminal id or `valid` fails the whole reply instead of skipping that record. A root
// without a result attribute is accepted.
INSTANTIATE_TEST_SUITE_P(
    Replies, TerminalListReplyTest,
    testing::Values(
        ListCase{"NamesAreNotExamined",
                 R"(<r result="SUCCESS"><a name="C" id="1"><b name="R" id="2"><c terminalid="7"/><d terminalid="8"/>)"
                 R"(</b></a><a name="D" id="3"><b name="S" id="4"><c terminalid="9"/></b></a></r>)",
                 {"7", "8", "9"}},
        ListCase{"IdsAreWholeNumbersWithBlanksAround",
                 R"(<r><a id="1"><b id=" 2 "><c terminalid=" 0042 "/></b></a></r>)", {"42"}},
        ListCase{"DeeperElementsAreIgnored",
                 R"(<r><a id="1"><b id="2"><c terminalid="5"><x terminalid="bad"/></c></b></a></r>)", {"5"}},
        ListCase{"AnEmptyListListsNothing", R"(<reply result="SUCCESS"/>)", {}},
        ListCase{"ATerminalIdThatIsNoNumber", R"(<r><a id="1"><b id="2"><c terminalid="12x"/></b></a></r>)", {},
                 false, true},
        ListCase{"ACityIdThatIsNoNumber", R"(<r><a id="x"><b id="2"><c terminalid="1"/></b></a></r>)", {}, false,
                 true},
        ListCase{"AValidThatIsNoNumber", R"(<r><a id="1"><b id="2"><c terminalid="1" valid="yes"/></b></a></r>)", {},
                 false, true},
        ListCase{"Refused", R"(<reply result="FAILED" message="Username or password error."/>)", {}, true},
        ListCase{"NoXml", R"(<reply result="SUCCESS"><city)", {}, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

// This test can share its suite name with the fixture above because the table's tests run under
// the prefix Replies/.
TEST(TerminalListReplyTest, ARecordCarriesItsMacNamesAndPicture)
{
    const QByteArray reply(
        R"(<reply result="SUCCESS"><city name="Harbour" id="1"><region name="Quay" id="2">)"
        R"(<terminal terminalname="T1" mac="00:11" terminalid="101" devicetype="DORUNPLAYER" platformtype="WIN32"/>)"
        R"(<terminal terminalname="T2" mac="00:12" terminalid="102" devicetype="TEST" platformtype="WIN32"/>)"
        R"(</region></city></reply>)");
    const auto terminals = TTerminalPoll::ParseTerminalList(reply, "host/path");
    ASSERT_EQ(terminals.size(), 2u);
    EXPECT_EQ(terminals[0].TerminalName, "T1");
    EXPECT_EQ(terminals[0].Mac, "00:11");
    // City and region are copied from the enclosing elements into each terminal, so a record
    // stands without its parents.
    EXPECT_EQ(terminals[0].CityName, "Harbour");
    EXPECT_EQ(terminals[0].RegionName, "Quay");
    // The picture is worked out while parsing: DORUNPLAYER on WIN32 gives 4, and TEST gives 3 on
    // the same platform.
    EXPECT_EQ(terminals[0].ImageIndex, 4);
    EXPECT_EQ(terminals[1].ImageIndex, 3);
}

// The nested element with id "x" must not count, or there would be three statuses. The second
// child has another tag name and still counts; its lower-case "offline" matches no known status
// and gives "-".
TEST(TerminalStatusReplyTest, EveryChildOfTheRootIsAStatusWhateverItsName)
{
    const QByteArray reply(
        R"(<reply result="SUCCESS"><terminal id="101" status="ONLINE" currentcontent="News")"
        R"( statustext="SENSOR_DEVICE_TYPE:VQD01;VQD01_TEMPERATURE:35"><inner id="x"/></terminal>)"
        R"(<other id="102" status="offline"/></reply>)");
    const auto statuses = TTerminalPoll::ParseTerminalStatus(reply, "host/path");
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0].Id, "101");
    EXPECT_EQ(statuses[0].OnlineText, "Online");
    EXPECT_EQ(statuses[0].CurrentContent, "News");
    EXPECT_EQ(statuses[0].Temperature1, "35");
    EXPECT_EQ(statuses[0].SensorSummary, "Temperature: 35  ;  Brightness: ");
    EXPECT_EQ(statuses[1].Id, "102");
    EXPECT_EQ(statuses[1].OnlineText, "-");

    EXPECT_THROW(TTerminalPoll::ParseTerminalStatus(R"(<reply result="FAILED"/>)", "host/path"),
                 publish::EWebServerRefusal);
    EXPECT_THROW(TTerminalPoll::ParseTerminalStatus("no xml", "host/path"), publish::EWebServerReplyError);
}

}  // namespace
