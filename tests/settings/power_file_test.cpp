// The power document's departures from the other kinds: every weekday
// reads as the default of a missing key while the defaults have none, and a
// time that is no time fails the open and keeps the document.
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "settings/power_file.h"
#include "settings_fixture.h"
#include "support/test_files.h"

namespace settingstest {
namespace {

using settings::TPowerManager;

class PowerFileTest : public SettingsFixture {};

TEST_F(PowerFileTest, MissingWeekdayKeysReadEveryDayWhileDefaultsHaveNone)
{
    const QString file = NewFolder("power") + "/bare.dpo";
    testsupport::WriteFile(file, "[General]\r\nDeviceType=2\r\n");
    TPowerManager manager;
    ASSERT_TRUE(manager.HandleOpen(file));
    for (int window = 1; window <= 3; ++window) {
        EXPECT_EQ(manager.SettingsFile().DateWeek(window), "1,2,3,4,5,6,7");
        EXPECT_FALSE(manager.SettingsFile().PowerOnOffTimeCheck(window));
        EXPECT_EQ(manager.SettingsFile().PowerOnTime(window), 0);
    }
    ASSERT_TRUE(manager.HandleNew());
    for (int window = 1; window <= 3; ++window)
        EXPECT_EQ(manager.SettingsFile().DateWeek(window), "");
    EXPECT_EQ(manager.SettingsFile().DeviceType(), 0);
}

TEST_F(PowerFileTest, ATimeThatIsNoTimeFailsTheOpenAndKeepsTheDocument)
{
    struct Case {
        const char *key;
        const char *text;
    };
    for (const Case &c : {Case{"PowerOnTime1", "8 o'clock"}, Case{"PowerOffTime3", "25:00:00"},
                          Case{"PowerOnTime2", ""}}) {
        const QString file = NewFolder(c.key) + "/bad.dpo";
        testsupport::WriteFile(file, QStringLiteral("[General]\r\nDeviceType=5\r\n%1=%2\r\n").arg(c.key, c.text).toUtf8());
        TPowerManager manager;
        manager.SettingsFile().SetDeviceType(3);
        manager.SettingsFile().SetPowerOnTime(1, core::TimeToDays(QTime(7, 0, 0)));
        prompts_.asked.clear();
        EXPECT_FALSE(manager.HandleOpen(file)) << c.key;
        EXPECT_EQ(prompts_.asked, QStringList{QStringLiteral("error:'%1' is not a valid time").arg(c.text)});
        EXPECT_EQ(manager.SettingsFile().DeviceType(), 3);
        EXPECT_EQ(manager.SettingsFile().PowerOnTime(1), core::TimeToDays(QTime(7, 0, 0)));
    }
}

}  // namespace
}  // namespace settingstest
