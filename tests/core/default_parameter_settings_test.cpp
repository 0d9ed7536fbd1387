/*
 * Checks the store of default parameter values, which lives in an ini file with one section per
 * numeric kind and a version stamp under General. The tests write through the store or straight
 * into the ini file, then build a store and look at what its constructor kept, stamped or threw
 * away. All of them share one file on disk, so the fixture removes it before each test.
 */
#include "core/default_parameter_settings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "platform/ini_file.h"

using namespace core;

namespace {

class DefaultParameterSettingsTest : public testing::Test {
protected:
    void SetUp() override { QFile::remove(TDefaultParameterSettings::FileName()); }
    // A member is built before SetUp runs and destroyed after the test body, so this scope spans
    // every use of FileName().
    TAppDataUtilityScope data_;
};

}  // namespace

TEST_F(DefaultParameterSettingsTest, StoreIsStampedWithItsVersionAtOnce)
{
    TDefaultParameterSettings store;
    EXPECT_EQ(TDefaultParameterSettings::FileName(), AppDataUtility->AppDataPath() + "doruneditor.exeparameter.ini");
    EXPECT_EQ(platform::TIniFile(TDefaultParameterSettings::FileName()).ReadString("General", "AppVersion", ""),
              "0.17 EVALUATION");
}

TEST_F(DefaultParameterSettingsTest, DefaultsOfAKindSurviveARestart)
{
    {
        TDefaultParameterSettings store;
        store.WriteString(20, "FontName", "Liberation Sans");
        store.WriteInteger(20, "FontColor", 255);
        store.WriteBool(20, "ShowOutline", true);
        EXPECT_EQ(store.ReadString(20, "FontName", ""), "Liberation Sans");
    }
    TDefaultParameterSettings store;
    EXPECT_EQ(store.ReadString(20, "FontName", ""), "Liberation Sans");
    EXPECT_EQ(store.ReadInteger(20, "FontColor", 0), 255);
    EXPECT_TRUE(store.ReadBool(20, "ShowOutline", false));
    // Kind 21 was never written, so the value stored for kind 20 must not leak into it and the
    // default 7 comes back.
    EXPECT_EQ(store.ReadInteger(21, "FontColor", 7), 7);
    EXPECT_EQ(platform::TIniFile(TDefaultParameterSettings::FileName()).ReadString("20", "FontColor", ""), "255");
}

TEST_F(DefaultParameterSettingsTest, FileOfAnotherVersionIsDeletedAtStart)
{
    // The second stamp differs from the current one only in letter case, so the version comparison
    // has to be case-sensitive. Mute was written as 1 and reads as 0 once the file has been
    // dropped.
    for (const char *version : {"0.16", "0.17 evaluation"}) {
        platform::TIniFile ini(TDefaultParameterSettings::FileName());
        ini.WriteString("General", "AppVersion", version);
        ini.WriteInteger("1", "Mute", 1);
        TDefaultParameterSettings store;
        EXPECT_EQ(store.ReadInteger(1, "Mute", 0), 0) << version;
        EXPECT_EQ(ini.ReadString("General", "AppVersion", ""), "0.17 EVALUATION");
    }
}

TEST_F(DefaultParameterSettingsTest, FileWithoutStampIsKept)
{
    // Only a stamp that differs leads to deletion; a file with no AppVersion at all keeps its
    // values.
    platform::TIniFile(TDefaultParameterSettings::FileName()).WriteInteger("1", "Mute", 1);
    TDefaultParameterSettings store;
    EXPECT_EQ(store.ReadInteger(1, "Mute", 0), 1);
}

TEST_F(DefaultParameterSettingsTest, ValuesThatAreNotIntegersReadAsTheDefault)
{
    TDefaultParameterSettings store;
    store.WriteString(15, "StayTime", "ten");
    // "2" reads as true here, whereas TInternalInifile accepts only 1 as true.
    store.WriteString(15, "ShowOutline", "2");
    EXPECT_EQ(store.ReadInteger(15, "StayTime", 10), 10);
    EXPECT_TRUE(store.ReadBool(15, "ShowOutline", false));
}

TEST_F(DefaultParameterSettingsTest, ConfigManagerOwnsTheStore)
{
    TConfigManager manager;
    manager.DefaultParameterSettings().WriteInteger(50, "StayTime", 12);
    EXPECT_EQ(manager.DefaultParameterSettings().ReadInteger(50, "StayTime", 0), 12);
}
