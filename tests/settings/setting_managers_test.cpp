// The table of setting managers hands each kind's slot out once, in the
// order of the kind table, and gives each manager back by its type.
#include <gtest/gtest.h>

#include "settings/setting_managers.h"
#include "settings_fixture.h"
#include "test_kinds.h"

namespace settingstest {
namespace {

class SettingManagersTest : public SettingsFixture {};

TEST_F(SettingManagersTest, SlotsAreHandedOutOnceInTableOrder)
{
    settings::TSettingManagers managers;
    managers.Slot(settings::TSettingKind::PlayPeriod);
    EXPECT_THROW(managers.Slot(settings::TSettingKind::PlayControl), std::logic_error);
    EXPECT_THROW(managers.Slot(settings::TSettingKind::PlayPeriod), std::logic_error);
    EXPECT_NO_THROW(managers.Slot(settings::TSettingKind::TimedPlay));
}

TEST_F(SettingManagersTest, GetGivesTheManagerOfTheKindByItsType)
{
    settings::TSettingManagers managers;
    EXPECT_THROW(managers.Get<TTestScalarManager>(), std::logic_error);
    TTestScalarManager scalar;
    TTestListManager list;
    managers.Slot(TTestScalarManager::Kind) = &scalar;
    managers.Slot(TTestListManager::Kind) = &list;
    EXPECT_EQ(&managers.Get<TTestScalarManager>(), &scalar);
    EXPECT_EQ(&managers.Get<TTestListManager>(), &list);
    EXPECT_EQ(managers.Find(settings::TSettingKind::PlayPeriod), &list);
    EXPECT_EQ(managers.Find(settings::TSettingKind::Logo), nullptr);
}

}  // namespace
}  // namespace settingstest
