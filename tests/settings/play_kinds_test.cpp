// The five play kinds read from hand-edited files: values outside their
// ranges, missing keys and damaged counts, each exported and compared with
// the exact configure.xml body and configure.info line.
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "settings/dynamic_content_file.h"
#include "settings/play_control_file.h"
#include "settings/play_filter_file.h"
#include "settings/play_period_file.h"
#include "settings/timing_file.h"
#include "settings_fixture.h"
#include "support/test_files.h"

namespace settingstest {
namespace {

struct HandEditedCase {
    const char *name;
    // Opens the file, exports it into the folder and answers the package path.
    std::function<QString(const QString &file, const QString &folder)> exportFile;
    const char *ext;
    const char *fileText;
    const char *body;
    const char *info;
};

void PrintTo(const HandEditedCase &c, std::ostream *os) { *os << c.name; }

template <class TManager>
std::function<QString(const QString &, const QString &)> Exporter()
{
    return [](const QString &file, const QString &folder) {
        TManager manager;
        EXPECT_TRUE(manager.HandleOpen(file));
        manager.ExportConfigure(folder + "/package.configure");
        return folder + "/package.configure";
    };
}

class HandEditedTest : public SettingsFixture, public testing::WithParamInterface<HandEditedCase> {};

TEST_P(HandEditedTest, ExportsByTheKindsRules)
{
    const HandEditedCase &c = GetParam();
    const QString folder = NewFolder(c.name);
    const QString file = folder + "/edited" + c.ext;
    testsupport::WriteFile(file, c.fileText);
    const QString package = c.exportFile(file, folder);
    Unpack(package, config_->SettingsPackagePassword, folder + "/unpacked");
    const QByteArray xml = testsupport::ReadFile(folder + "/unpacked/configure.xml");
    const int start = xml.indexOf("\r\n", xml.indexOf("<configure ")) + 2;
    EXPECT_EQ(xml.mid(start, xml.lastIndexOf("</configure>") - start).toStdString(), c.body);
    EXPECT_EQ(testsupport::ReadFile(folder + "/unpacked/configure.info").toStdString(), std::string(c.info) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HandEditedTest,
    testing::Values(
        HandEditedCase{"PlayControlOutOfRange", Exporter<settings::TPlayControlManager>(), ".dpc",
                       "[General]\r\nScriptDispatchMode=2\r\nScriptSortMethod=5\r\nWindowsVideoFileRenderType=7\r\n"
                       "LinuxVideoFileRenderType=-1\r\nWindowsVideoStreamRenderType=9\r\n"
                       "LinuxVideoStreamRenderType=2\r\nNotifyDispatchType=3\r\nVerificationCode=a\"b\r\n",
                       "  <playcontrol\r\n"
                       "    scriptdispatchmode=\"ONLY_THE_LAST_CONTENT\" scriptsortmethod=\"PRIORITY_OF_USE_THE_OLD_SCRIPT\" "
                       "synchronizemode=\"false\" verificationcode=\"a&quot;b\" zoomcontents=\"false\"\r\n"
                       "    windowsvideofilerendertype=\"AUTO\" linuxvideofilerendertype=\"AUTO\" "
                       "windowsvideostreamrendertype=\"WMP\" linuxvideostreamrendertype=\"MPLAYER\"\r\n"
                       "    notifydispatchmode=\"ONLY_THE_LAST_NOTIFY\"\r\n"
                       "    autoremoveuselessscripts=\"true\" showfloatingclockonidle=\"false\"\r\n"
                       "  />\r\n",
                       "ONLY_THE_LAST_CONTENT,PRIORITY_OF_USE_THE_OLD_SCRIPT,ASYNCHRONIZE,NOT_ZOOM_CONTENTS,WIN32=AUTO,"
                       "LINUX=AUTO,WIN32=WMP,LINUX=MPLAYER,ONLY_THE_LAST_NOTIFY,AUTO_REMOVE_USELESS_SCRIPTS,"
                       "NOT_SHOW_FLOATING_CLOCK"},
        HandEditedCase{"PlayPeriodMissingAndBadTimes", Exporter<settings::TPlayPeriodManager>(), ".dpp",
                       "[General]\r\nPeriodItemCount=3\r\n[PeriodItem_0]\r\nStartTime=18:00:59\r\nStopTime=08:15:30\r\n"
                       "[PeriodItem_1]\r\nStartTime=24:00:00\r\nStopTime=noon\r\n",
                       "  <period starttime=\"18:00\" stoptime=\"08:15\"/>\r\n"
                       "  <period starttime=\"00:00\" stoptime=\"00:00\"/>\r\n"
                       "  <period starttime=\"00:00\" stoptime=\"00:00\"/>\r\n",
                       " 18:00-08:15 00:00-00:00 00:00-00:00"},
        HandEditedCase{"PlayPeriodHugeCount", Exporter<settings::TPlayPeriodManager>(), ".dpp",
                       "[General]\r\nPeriodItemCount=2000000000\r\n", "  <period starttime=\"00:00\" stoptime=\"00:00\"/>\r\n"
                       "  <period starttime=\"00:00\" stoptime=\"00:00\"/>\r\n", " 00:00-00:00 00:00-00:00"},
        HandEditedCase{"PlayFilterTypesOutOfRange", Exporter<settings::TPlayFilterManager>(), ".dpf",
                       "[General]\r\nPeriodItemCount=1\r\n[PeriodItem_0]\r\nDateType=2\r\nDateFilterType=3\r\n"
                       "TimeType=1\r\nStartTime=bad\r\nStopTime=23:59:59\r\nFilterText=<x>\r\n",
                       "  <period\r\n"
                       "        timetype=\"TIME\" starttime=\"00:00:00\" stoptime=\"23:59:59\"\r\n"
                       "    filter=\"&lt;x&gt;\"\r\n"
                       "  />\r\n",
                       " <x>"},
        HandEditedCase{"PlayFilterWeekAsWritten", Exporter<settings::TPlayFilterManager>(), ".dpf",
                       "[General]\r\nPeriodItemCount=1\r\n[PeriodItem_0]\r\nDateFilterType=1\r\nDateFilterWeek=1, 3\r\n",
                       "  <period\r\n"
                       "    datetype=\"FOREVER\"\r\n"
                       "        datefiltertype=\"WEEK\" datefilterweek=\"1, 3\"\r\n"
                       "        timetype=\"WHOLEDAY\"\r\n"
                       "    filter=\"\"\r\n"
                       "  />\r\n",
                       " "},
        HandEditedCase{"DynamicContentCounts", Exporter<settings::TDynamicContentManager>(), ".ddc",
                       "[General]\r\nItemCount=3\r\nTime_0Count=2\r\nTime_2Count=-4\r\n[Item_0]\r\nURL=u\r\n"
                       "[Item_0_0]\r\nTime=07:00:00\r\n[Item_0_1]\r\nTime=25:61:00\r\n[Item_1]\r\nURL=v\r\n"
                       "[Item_1_0]\r\nTime=09:00:00\r\n",
                       "  <item url=\"u\">\r\n   <schedule time=\"07:00:00\"/>\r\n   <schedule time=\"00:00:00\"/>\r\n"
                       "  </item>\r\n  <item url=\"v\">\r\n  </item>\r\n  <item url=\"\">\r\n  </item>\r\n",
                       ""},
        HandEditedCase{"TimingMissingKeys", Exporter<settings::TTimingManager>(), ".dti", "[General]\r\nEnable=1\r\n",
                       "  <timing enable=\"true\" server=\"pool.ntp.org\" interval=\"60\"/>\r\n", "pool.ntp.org"},
        HandEditedCase{"TimingNegativeInterval", Exporter<settings::TTimingManager>(), ".dti",
                       "[General]\r\nEnable=1\r\nServer=\r\nInterval=-5\r\n",
                       "  <timing enable=\"true\" server=\"\" interval=\"-5\"/>\r\n", ""}),
    [](const testing::TestParamInfo<HandEditedCase> &info) { return info.param.name; });

}  // namespace
}  // namespace settingstest
