// The LED document's contrast: read as 100 when missing, kept by New, and
// written last; the period values mark the document modified like every
// other edit.
#include <gtest/gtest.h>

#include "settings/led_file.h"
#include "settings_fixture.h"
#include "support/test_files.h"

namespace settingstest {
namespace {

using settings::TLedManager;

// Drives a TLedManager through open, New, edit and save, and reads the results back from the
// document it hands out by SettingsFile(). The edits are made directly on that document or its
// periods, while the modified flag is asked of the manager.
class LedFileTest : public SettingsFixture {};

TEST_F(LedFileTest, ContrastReadsAHundredWhenMissingAndSurvivesNew)
{
    const QString file = NewFolder("led") + "/bare.dle";
    // One period is announced, with a start time that cannot be parsed and no values: the time
    // reads as 0, brightness and contrast as 100.
    testsupport::WriteFile(file, "[General]\r\nBrightnessPeriodItemCount=1\r\nControlType=2\r\n"
                                 "[BrightnessPeriodItem_0]\r\nStartTime=not a time\r\n");
    TLedManager manager;
    ASSERT_TRUE(manager.HandleOpen(file));
    EXPECT_EQ(manager.SettingsFile().Contrast(), 100);
    ASSERT_EQ(manager.SettingsFile().GetItemCount(), 1);
    EXPECT_EQ(manager.SettingsFile().GetItem(0).StartTime(), 0);
    EXPECT_EQ(manager.SettingsFile().GetItem(0).BrightnessPeriodValue(), 100);
    EXPECT_EQ(manager.SettingsFile().GetItem(0).ContrastPeriodValue(), 100);

    manager.SettingsFile().SetContrast(35);
    // Changed as a counterpart to the contrast: after New, sensor entry 4 reads 70 rather than 1.
    manager.SettingsFile().SetSensorBrightness(4, 1);
    ASSERT_TRUE(manager.HandleNew());
    EXPECT_EQ(manager.SettingsFile().Contrast(), 35);
    EXPECT_EQ(manager.SettingsFile().SensorBrightness(4), 70);
    EXPECT_EQ(manager.SettingsFile().ControlType(), 0);
    EXPECT_EQ(manager.SettingsFile().GetItemCount(), 0);
}

TEST_F(LedFileTest, APeriodsBrightnessOrContrastMarksTheDocumentModified)
{
    TLedManager manager;
    manager.Load();
    manager.SettingsFile().AddNewBrightnessPeriod();
    ASSERT_TRUE(manager.SaveFile());
    ASSERT_FALSE(manager.GetModified());
    manager.SettingsFile().GetItem(0).SetBrightnessPeriodValue(60);
    EXPECT_TRUE(manager.GetModified());
    // Saving clears the flag again; otherwise the contrast check would pass on the brightness edit
    // alone.
    ASSERT_TRUE(manager.SaveFile());
    manager.SettingsFile().GetItem(0).SetContrastPeriodValue(60);
    EXPECT_TRUE(manager.GetModified());
}

}  // namespace
}  // namespace settingstest
