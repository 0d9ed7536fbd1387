// The one call that creates the setting managers: every kind of the kind
// table gets its own manager, in the table's order, into its slot.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "settings/standard_setting_managers.h"
#include "settings_fixture.h"

namespace settingstest {
namespace {

// Makes each manager as the program's loader does, without loading it.
struct TRecordingLoader {
    template <class T, class TBase>
    void CreateManager(TBase *&reference)
    {
        auto manager = std::make_unique<T>();
        reference = manager.get();
        made.push_back(std::move(manager));
    }

    std::vector<std::unique_ptr<settings::TCustomSettingManager>> made;
};

class StandardSettingManagersTest : public SettingsFixture {};

TEST_F(StandardSettingManagersTest, EveryKindGetsItsManagerIntoItsSlotInTableOrder)
{
    settings::TSettingManagers managers;
    TRecordingLoader loader;
    settings::CreateSettingManagers(loader, managers);
    ASSERT_EQ(loader.made.size(), settings::kSettingKindCount);
    for (std::size_t i = 0; i < settings::kSettingKindCount; ++i) {
        const settings::TSettingKindInfo &row = settings::SettingKinds()[i];
        SCOPED_TRACE(row.Manager);
        EXPECT_EQ(loader.made[i]->Kind(), row.Kind);
        EXPECT_EQ(loader.made[i]->ClassName(), settings::KindText(row.Manager));
        EXPECT_EQ(managers.Find(row.Kind), loader.made[i].get());
    }
}

}  // namespace
}  // namespace settingstest
