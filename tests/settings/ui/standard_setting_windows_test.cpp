// The windows of every kind, made from the standard table as one set: each
// kind has its window over its own manager, made hidden; the main window's
// Sign Configuration action of a kind shows that window and no other; and a
// kind the table lacks stops the set, freeing the windows made before it.
#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "setting_window_fixture.h"
#include "settings/standard_setting_managers.h"
#include "settings/ui/setting_window_table.h"
#include "settings/ui/setting_windows.h"
#include "settings/ui/standard_setting_windows.h"
#include "workspace/main_form_actions.h"

namespace settingsuitest {
namespace {

using settings::KindText;
using settings::SettingKinds;
using settings::ui::StandardSettingWindows;
using settings::ui::TSettingWindows;

// Makes and loads each manager as the program's loader does.
struct TLoadingLoader {
    template <class T, class TBase>
    void CreateManager(TBase *&reference)
    {
        auto manager = std::make_unique<T>();
        reference = manager.get();
        manager->Load();
        made.push_back(std::move(manager));
    }

    std::vector<std::unique_ptr<settings::TCustomSettingManager>> made;
};

class StandardSettingWindowsTest : public SettingWindowFixture {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        settings::CreateSettingManagers(loader_, managers_);
    }

    static int TopLevelWindowsNamed(const QString &name)
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += widget->objectName() == name;
        return count;
    }

    TLoadingLoader loader_;
    settings::TSettingManagers managers_;
};

TEST_F(StandardSettingWindowsTest, EveryKindHasItsWindowOverItsManagerMadeHidden)
{
    const TSettingWindows windows(StandardSettingWindows(), managers_, senders_, nullptr);
    for (const settings::TSettingKindInfo &row : SettingKinds()) {
        SCOPED_TRACE(row.Window);
        const settings::ui::TSettingEditForm &window = windows.Window(row.Kind);
        EXPECT_EQ(&window.Manager(), managers_.Find(row.Kind));
        EXPECT_EQ(window.objectName(), KindText(row.Window));
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(StandardSettingWindowsTest, EachSignConfigurationActionShowsItsKindsWindowAndNoOther)
{
    QMainWindow host;
    workspace::TMainFormActions actions(&host);
    const TSettingWindows windows(StandardSettingWindows(), managers_, senders_, &host);
    windows.WireActions(
        [&actions](const QString &action, std::function<void()> show) { actions.Wire(action, std::move(show)); });
    for (const settings::TSettingKindInfo &row : SettingKinds()) {
        SCOPED_TRACE(row.Action);
        actions.Action(KindText(row.Action))->trigger();
        for (const settings::TSettingKindInfo &other : SettingKinds())
            EXPECT_EQ(windows.Window(other.Kind).isVisible(), other.Kind == row.Kind) << other.Window;
        windows.Window(row.Kind).hide();
    }
}

TEST_F(StandardSettingWindowsTest, AKindWithoutAWindowStopsTheSetAndFreesTheWindowsMadeBeforeIt)
{
    settings::ui::TSettingWindowTable table;
    table.Add(settings::TSettingKind::PlayControl, StandardSettingWindows().Find(settings::TSettingKind::PlayControl));
    EXPECT_THROW(TSettingWindows(table, managers_, senders_, nullptr), std::logic_error);
    EXPECT_EQ(TopLevelWindowsNamed("TPlayControlEditForm"), 0);
}

}  // namespace
}  // namespace settingsuitest
