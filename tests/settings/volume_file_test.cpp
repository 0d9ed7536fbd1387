// The volume document's own defaults: a new item is silent while a stored
// item without a volume reads 50.
#include <gtest/gtest.h>

#include "settings/volume_file.h"
#include "settings_fixture.h"
#include "support/test_files.h"

namespace settingstest {
namespace {

class VolumeFileTest : public SettingsFixture {};

TEST_F(VolumeFileTest, NewItemIsSilentWhileAMissingVolumeReadsFifty)
{
    settings::TVolumeFile file;
    EXPECT_EQ(file.AddNewItem().VolumeValue(), 0);

    const QString name = NewFolder("volume") + "/partial.dvo";
    testsupport::WriteFile(name, "[General]\r\nItemCount=2\r\n[Item_0]\r\nStartTime=08:00:00\r\nVolumeValue=7\r\n");
    file.LoadFromFile(name);
    ASSERT_EQ(file.GetItemCount(), 2);
    EXPECT_EQ(file.GetItem(0).VolumeValue(), 7);
    EXPECT_EQ(file.GetItem(0).StopTime(), 0);
    EXPECT_EQ(file.GetItem(1).VolumeValue(), 50);
}

}  // namespace
}  // namespace settingstest
