/*
 * Runs polls against a fake server and checks what the monitor makes of them: the terminal list,
 * the state kept for each terminal, and the alarms. TTerminalPoll fetches the list and the
 * statuses into one result, and TTerminalMonitor then applies it. States outlive a poll, and the
 * offline, door and supply alarms come from comparing a new status with the state before it, so
 * the order of polls within a test matters. Some tests skip the server and hand statuses straight
 * to the monitor. The last ones check the alarm text, the online text and the picture index
 * without a monitor.
 */
#include "terminal_monitor.h"

#include <array>
#include <gtest/gtest.h>

#include "device_picture_table.h"
#include "model/qt_print.h"
#include "monitor_fixture.h"
#include "monitor_settings.h"
#include "terminal_poll.h"

using monitor::TTerminalItem;
using monitor::TTerminalMonitor;
using monitor::TTerminalPoll;
using testpeers::FakeTerminal;

namespace {

// googletest builds a new fixture for each test, so no state or alarm carries over from one test
// to the next.
class TerminalMonitorTest : public monitortest::MonitorTest {
protected:
    void SetUp() override
    {
        MonitorTest::SetUp();
        settings = std::make_unique<monitor::TSettings>();
        terminalMonitor = std::make_unique<TTerminalMonitor>();
    }
    // The worker's poll, run here, and its records taken.
    monitor::TPollResult Fetch() const { return TTerminalPoll(settings->Account(), {}).Run(); }
    // Fetching and applying are separate steps, so a test can also look at a result before the
    // monitor takes it.
    void Poll()
    {
        monitor::TPollResult result = Fetch();
        terminalMonitor->Apply(result);
    }
    // Fetches as Poll does but hands over the list alone: the terminals get their states while the
    // fetched statuses are dropped, leaving the test to supply its own.
    void PollList()
    {
        monitor::TPollResult result = Fetch();
        terminalMonitor->TakeTerminalList(result.Terminals);
    }
    // Gives the monitor statuses without the server. They still go through ReadStatus, so the
    // status word and the sensor text are read as in a real poll.
    void TakeStatuses(std::initializer_list<std::array<QString, 4>> elements)
    {
        std::vector<monitor::TTerminalStatus> statuses = Statuses(elements);
        terminalMonitor->TakeTerminalStatus(statuses);
    }
    // Each element holds id, status word, content and sensor text, in that order. All four are
    // QString, so a swapped pair would compile unnoticed.
    static std::vector<monitor::TTerminalStatus> Statuses(
        std::initializer_list<std::array<QString, 4>> elements)
    {
        std::vector<monitor::TTerminalStatus> statuses;
        for (const auto &[id, status, content, text] : elements)
            statuses.push_back(TTerminalPoll::ReadStatus(id, status, content, text));
        return statuses;
    }
    // Oldest alarm first, as the monitor keeps them.
    QStringList AlarmTexts() const
    {
        QStringList texts;
        for (const auto &alarm : terminalMonitor->Alarms())
            texts << TTerminalMonitor::AlarmText(*alarm);
        return texts;
    }
    // Sets door 2, supply 1 and temperature 1 and leaves the other SANSI keys out. An empty
    // argument gives "KEY:", which reads as an empty value. The arguments go into the text
    // unquoted, so a blank, ';' or ':' in one would change how it is cut.
    static void Sansi(FakeTerminal &t, const std::string &door2, const std::string &power1, const std::string &temp1)
    {
        t.statusText = "SENSOR_DEVICE_TYPE:SANSI;SANSI_DOOR_STATUS2:" + door2 + ";SANSI_POWER_STATUS1:" + power1 +
                       ";SANSI_TEMPERATURE1:" + temp1;
    }

    std::unique_ptr<monitor::TSettings> settings;
    std::unique_ptr<TTerminalMonitor> terminalMonitor;
};

TEST_F(TerminalMonitorTest, ListAndStatusFillTerminalsAndStates)
{
    auto terminals = Terminals(2);
    terminals[1].city = "Harbour";
    terminals[1].region = "Quay";
    terminals[1].deviceType = "XIXUN_G";
    terminals[0].content = "Morning news";
    terminals[0].statusText = "SENSOR_DEVICE_TYPE:VQD01;VQD01_TEMPERATURE:35;VQD01_BRIGHTNESS:7";
    terminals[1].status = "OFFLINE";
    server->SetTerminals(terminals);
    Poll();

    ASSERT_EQ(terminalMonitor->Terminals().size(), 2u);
    EXPECT_EQ(terminalMonitor->TerminalIds(), (QStringList{"101", "102"}));
    const TTerminalItem &second = terminalMonitor->Terminals()[1];
    EXPECT_EQ(second.TerminalName, "T2");
    EXPECT_EQ(second.CityName, "Harbour");
    EXPECT_EQ(second.RegionName, "Quay");
    EXPECT_EQ(second.ImageIndex, 10);
    const TTerminalItem *first = terminalMonitor->State("101");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->OnlineText, "Online");
    EXPECT_EQ(first->CurrentContent, "Morning news");
    EXPECT_EQ(first->SensorSummary, "Temperature: 35  ;  Brightness: 7");
    // 6 is the index for DORUNPLAYER on LINUX in the picture cases below; the second terminal's
    // XIXUN_G gives 10.
    EXPECT_EQ(first->ImageIndex, 6);
    EXPECT_EQ(terminalMonitor->State("102")->OnlineText, "Offline");
    // The second terminal is offline from its first status, and 35 is not above the limit of 40,
    // so neither raises an alarm.
    EXPECT_TRUE(terminalMonitor->Alarms().empty());

    // The ids in this request come from the list reply, so the list has to be fetched first. One
    // request covers both terminals.
    const auto statusRequests = server->Requests("GET_TERMINAL_STATUS");
    ASSERT_EQ(statusRequests.size(), 1u);
    EXPECT_NE(statusRequests[0].content.find("<terminal terminalidlist=\"101,102\"/>"), std::string::npos);
    EXPECT_NE(statusRequests[0].content.find("password=\"5eb65d433a752f20d1da4eb86c784c8a\""), std::string::npos);
    // Both requests as the server gets them, byte for byte.
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto &request : requests) {
        EXPECT_EQ(request.path, "/EditorRequestService.do");
        EXPECT_EQ(request.body, "");
    }
    // The query is form-encoded: a blank becomes '+', a quote %22 and the comma between the ids
    // %2C. The attribute order is part of the comparison too.
    EXPECT_EQ(requests[0].rawQuery, "content=%3Crequest+type%3D%22GET_TERMINAL_LIST%22+username%3D%22op%22+password%3D%22"
                                    "5eb65d433a752f20d1da4eb86c784c8a%22%2F%3E");
    EXPECT_EQ(requests[1].rawQuery, "content=%3Crequest+type%3D%22GET_TERMINAL_STATUS%22+username%3D%22op%22+password%3D%22"
                                    "5eb65d433a752f20d1da4eb86c784c8a%22%3E%3Cterminal+terminalidlist%3D%22101%2C102%22%2F%3E"
                                    "%3C%2Frequest%3E");
}

TEST_F(TerminalMonitorTest, GoingOfflineRaisesOneAlarmAndAFirstOfflineNone)
{
    auto terminals = Terminals(2);
    terminals[1].status = "OFFLINE";
    server->SetTerminals(terminals);
    Poll();
    EXPECT_TRUE(terminalMonitor->Alarms().empty());

    server->Change("101", [](FakeTerminal &t) { t.status = "OFFLINE"; });
    // Moves the time on so that AlarmTime can be told from the time of the first poll.
    clock->Advance(30000);
    Poll();
    ASSERT_EQ(AlarmTexts(), QStringList{"Status: Offline"});
    const TTerminalItem &alarm = *terminalMonitor->Alarms()[0];
    EXPECT_EQ(alarm.TerminalId, "101");
    EXPECT_EQ(alarm.TerminalName, "T1");
    EXPECT_EQ(alarm.OnlineText, "Offline");
    EXPECT_EQ(alarm.AlarmRead, 0);
    EXPECT_DOUBLE_EQ(alarm.AlarmTime, clock->Now());
    EXPECT_TRUE(terminalMonitor->HasUnreadAlarm());

    // Offline after offline is no change, so the count stays at one.
    Poll();
    EXPECT_EQ(terminalMonitor->Alarms().size(), 1u);
}

TEST_F(TerminalMonitorTest, DoorPowerAndTemperatureAlarmsAcrossPolls)
{
    auto terminals = Terminals(1);
    Sansi(terminals[0], "", "ON", "30");
    server->SetTerminals(terminals);
    Poll();
    // OPEN after an empty door state raises nothing.
    server->Change("101", [](FakeTerminal &t) { Sansi(t, "OPEN", "ON", "30"); });
    Poll();
    EXPECT_TRUE(terminalMonitor->Alarms().empty());

    // The door has to be seen CLOSED before OPEN can raise an alarm. The 40 checks the limit
    // itself, which does not raise yet.
    server->Change("101", [](FakeTerminal &t) { Sansi(t, "CLOSED", "ON", "40"); });
    Poll();
    EXPECT_TRUE(terminalMonitor->Alarms().empty());

    // Three causes in one poll: CLOSED to OPEN, ON to OFF, and 40 to 41. They share a single alarm
    // record, whose text joins them.
    server->Change("101", [](FakeTerminal &t) { Sansi(t, "OPEN", "OFF", "41"); });
    Poll();
    EXPECT_EQ(AlarmTexts(), QStringList{"Door2: OPEN ; Power1: OFF ; Temperature: 41"});

    // A high temperature raises again at every poll; the door and supply do not.
    Poll();
    EXPECT_EQ(AlarmTexts(), (QStringList{"Door2: OPEN ; Power1: OFF ; Temperature: 41", "Temperature: 41"}));
}

struct TemperatureCase {
    const char *text;
    bool raises;
};

// TEST_P needs a fixture with a parameter; adding WithParamInterface gives it one while keeping
// the server and helpers of TerminalMonitorTest.
class TemperatureTest : public TerminalMonitorTest, public testing::WithParamInterface<TemperatureCase> {};

// One poll is enough here: unlike the door or going offline, a high temperature needs no earlier
// state to compare with.
TEST_P(TemperatureTest, AboveFortyRaisesAndANonNumberDoesNot)
{
    auto terminals = Terminals(1);
    terminals[0].statusText = std::string("SENSOR_DEVICE_TYPE:VQD05;VQD05_TEMPERATURE:") + GetParam().text;
    server->SetTerminals(terminals);
    Poll();
    EXPECT_EQ(terminalMonitor->Alarms().size(), GetParam().raises ? 1u : 0u);
}

// The text is compared as a number, not as characters: "041" counts as 41 and raises, "40.0"
// equals the limit and does not. Text that is no number, the empty one included, raises nothing.
INSTANTIATE_TEST_SUITE_P(Texts, TemperatureTest,
                         testing::Values(TemperatureCase{"41", true}, TemperatureCase{"40", false},
                                         TemperatureCase{"85.5", true}, TemperatureCase{"40.0", false},
                                         TemperatureCase{"-50", false}, TemperatureCase{"041", true},
                                         TemperatureCase{"hot", false}, TemperatureCase{"", false}));

// The terminal before is 101, which comes ahead of 102 in the same reply, not an earlier poll of
// 102. The 35 read for 101 must not carry over to 102, whose text names no device type.
TEST_F(TerminalMonitorTest, StatusWithoutDeviceTypeClearsWhatTheTerminalBeforeReported)
{
    auto terminals = Terminals(2);
    terminals[0].statusText = "SENSOR_DEVICE_TYPE:VQD01;VQD01_TEMPERATURE:35";
    terminals[1].statusText = "VQD01_TEMPERATURE:35";
    server->SetTerminals(terminals);
    Poll();
    EXPECT_EQ(terminalMonitor->State("102")->SensorSummary, "");
    EXPECT_EQ(terminalMonitor->State("102")->Temperature1, "");
    EXPECT_EQ(terminalMonitor->State("102")->SensorDeviceType, "");
}

TEST_F(TerminalMonitorTest, FailedListShowsNoTerminalAndFailedStatusKeepsTheStates)
{
    server->SetTerminals(Terminals(1));
    Poll();
    ASSERT_EQ(terminalMonitor->State("101")->OnlineText, "Online");

    // The list and the states are kept apart: a refused list empties Terminals(), yet State("101")
    // still answers with what the last good poll left.
    server->SetRefusing(true);
    Poll();
    EXPECT_TRUE(terminalMonitor->Terminals().empty());
    EXPECT_EQ(terminalMonitor->State("101")->OnlineText, "Online");

    // A server that does not answer at all.
    server.reset();
    // Fetched without Poll so that both steps can be checked: with no server, each ends as Dropped
    // and neither throws out of Run.
    monitor::TPollResult unanswered = Fetch();
    EXPECT_EQ(unanswered.ListStep, monitor::TPollStep::Dropped);
    EXPECT_EQ(unanswered.StatusStep, monitor::TPollStep::Dropped);
    terminalMonitor->Apply(unanswered);
    EXPECT_EQ(terminalMonitor->State("101")->OnlineText, "Online");
}

TEST_F(TerminalMonitorTest, StatusOfAnUnlistedIdChangesNothingAndIdsMatchWithoutCase)
{
    server->SetTerminals(Terminals(1));
    Poll();
    TakeStatuses({{"999", "OFFLINE", "x", ""}});
    EXPECT_EQ(terminalMonitor->State("999"), nullptr);
    EXPECT_TRUE(terminalMonitor->Alarms().empty());

    // EnsureState adds a state without any list. The id is stored as "AbC", reported as "abc" and
    // looked up as "ABC", so both taking a status and State() have to ignore case.
    monitor::TTerminalItem record;
    record.TerminalId = "AbC";
    terminalMonitor->EnsureState("AbC", record);
    TakeStatuses({{"abc", "ONLINE", "", ""}});
    EXPECT_EQ(terminalMonitor->State("ABC")->OnlineText, "Online");
}

TEST_F(TerminalMonitorTest, StatusesInAnyOrderReachTheirStates)
{
    server->SetTerminals(Terminals(3));
    PollList();
    // Out of list order on purpose, with 101 twice: the later entry wins, so its content ends as
    // "a2" and its status as Offline.
    TakeStatuses({{"103", "OFFLINE", "c", ""},
                  {"101", "ONLINE", "a", ""},
                  {"102", "ONLINE", "b", ""},
                  {"101", "OFFLINE", "a2", ""}});
    EXPECT_EQ(terminalMonitor->State("101")->CurrentContent, "a2");
    EXPECT_EQ(terminalMonitor->State("101")->OnlineText, "Offline");
    EXPECT_EQ(terminalMonitor->State("102")->CurrentContent, "b");
    EXPECT_EQ(terminalMonitor->State("103")->CurrentContent, "c");
    ASSERT_EQ(terminalMonitor->TerminalStates().size(), 3u);
    // States stay in list order, so 103 is last although its status came first.
    EXPECT_EQ(terminalMonitor->TerminalStates()[2], terminalMonitor->State("103"));
}

TEST_F(TerminalMonitorTest, TrimmingKeepsTheNewestHundred)
{
    monitor::TTerminalItem record;
    record.TerminalId = "1";
    terminalMonitor->EnsureState("1", record);
    // Temperatures run from 41 to 141, each above 40, so each of the 101 statuses raises one
    // alarm. Taking statuses does not trim by itself, hence the 101 counted before TrimAlarms.
    for (int i = 0; i < 101; ++i)
        TakeStatuses({{"1", "ONLINE", "", "SENSOR_DEVICE_TYPE:VQD01;VQD01_TEMPERATURE:" + QString::number(41 + i)}});
    ASSERT_EQ(terminalMonitor->Alarms().size(), 101u);
    // A copy of the shared pointer keeps the alarm alive after trimming drops it from the list, so
    // whoever still holds one can go on reading it.
    const std::shared_ptr<TTerminalItem> oldest = terminalMonitor->Alarms().front();
    terminalMonitor->TrimAlarms();
    ASSERT_EQ(terminalMonitor->Alarms().size(), 100u);
    EXPECT_EQ(terminalMonitor->Alarms().front()->Temperature1, "42");
    EXPECT_EQ(oldest->Temperature1, "41");
}

// The reset puts back the values of a terminal not yet heard from, "-" and picture -1, but keeps
// the name, which came with the list.
TEST_F(TerminalMonitorTest, ResetStatesClearsTheListedTerminals)
{
    auto terminals = Terminals(1);
    terminals[0].content = "News";
    server->SetTerminals(terminals);
    Poll();
    terminalMonitor->ResetStates();
    const TTerminalItem *state = terminalMonitor->State("101");
    EXPECT_EQ(state->OnlineText, "-");
    EXPECT_EQ(state->CurrentContent, "");
    EXPECT_EQ(state->ImageIndex, -1);
    EXPECT_EQ(state->TerminalName, "T1");
}

// Parts left empty, such as Door2 and Power1 here, leave no gap or stray separator. The first
// temperature is labelled without a number, the second with one.
TEST(AlarmTextTest, JoinsThePartsInOrder)
{
    TTerminalItem alarm;
    alarm.OnlineText = "Offline";
    alarm.Door1 = "OPEN";
    alarm.Door3 = "OPEN";
    alarm.Power2 = "OFF";
    alarm.Temperature1 = "45";
    alarm.Temperature2 = "50";
    EXPECT_EQ(TTerminalMonitor::AlarmText(alarm),
              "Status: Offline ; Door1: OPEN ; Door3: OPEN ; Power2: OFF ; Temperature: 45 ; Temperature2: 50");
}

// Case counts: "online" is not ONLINE and, like an empty status, gives "-".
TEST(OnlineTextTest, MapsExactly)
{
    EXPECT_EQ(TTerminalMonitor::OnlineText("ONLINE"), "Online");
    EXPECT_EQ(TTerminalMonitor::OnlineText("OFFLINE"), "Offline");
    EXPECT_EQ(TTerminalMonitor::OnlineText("online"), "-");
    EXPECT_EQ(TTerminalMonitor::OnlineText(""), "-");
}

struct PictureCase {
    const char *deviceType;
    const char *platformType;
    int index;
};

class DevicePictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(DevicePictureTest, IndexByKindAndPlatform)
{
    EXPECT_EQ(monitor::DeviceImageIndex(GetParam().deviceType, GetParam().platformType), GetParam().index);
}

// For DORUNPLAYER the platform picks the index, and an unmatched one, such as "linux" in lower
// case or none, falls back to 2. An unmatched device type gives -1, "test" in lower case included.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DevicePictureTest,
    testing::Values(PictureCase{"TEST", "LINUX", 3}, PictureCase{"DORUNPLAYER", "WIN32", 4},
                    PictureCase{"DORUNPLAYER", "WINCE", 5}, PictureCase{"DORUNPLAYER", "LINUX", 6},
                    PictureCase{"DORUNPLAYER", "LINUX_ARM", 7}, PictureCase{"DORUNPLAYER", "ANDROID", 8},
                    PictureCase{"DORUNPLAYER", "linux", 2}, PictureCase{"DORUNPLAYER", "", 2},
                    PictureCase{"DORUNPLAYER_XIXUN", "", 9}, PictureCase{"XIXUN_G", "", 10},
                    PictureCase{"DORUNPLAYER_DBSTAR_ARM9", "", 11}, PictureCase{"DBSTAR_ARM9", "", 11},
                    PictureCase{"ONBONBX", "", -1}, PictureCase{"test", "", -1}));

}  // namespace
