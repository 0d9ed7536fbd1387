// What the setting window tests run in: the documents' fixture, recording
// senders for the windows, a loaded manager of the kind, and helpers that look
// at the window's file, title and exported package.
#pragma once

#include <QAction>
#include <QStringList>
#include <memory>

#include "../settings_fixture.h"
#include "settings/ui/setting_edit_form.h"
#include "settings/ui/setting_package_senders.h"

namespace settingsuitest {

class SettingWindowFixture : public settingstest::SettingsFixture {
protected:
    void SetUp() override;

    template <class TManager>
    std::unique_ptr<TManager> LoadedManager()
    {
        auto manager = std::make_unique<TManager>();
        manager->Load();
        return manager;
    }

    static void Trigger(settings::ui::TSettingEditForm &form, const char *action) { form.Action(action)->trigger(); }
    // The configure.xml and configure.info of the package Export writes
    // (the save dialog answered with a path in a fresh folder).
    QByteArray ExportedMember(settings::ui::TSettingEditForm &form, const QString &member);

    // "web:<path>", "sign:<path>:<mode>".
    QStringList sent_;
    // The windows' senders, recording into sent_; they outlive every window.
    settings::ui::TSettingPackageSenders senders_;
};

// A test of one kind's window: its manager, loaded, and the window over it,
// made by OpenWindow in the test's SetUp; TearDown hides the window (which
// saves, as in the program) and frees both before the fixture's own teardown.
template <class TManager, class TForm>
class KindWindowFixture : public SettingWindowFixture {
protected:
    void OpenWindow(bool show)
    {
        manager = LoadedManager<TManager>();
        form = std::make_unique<TForm>(*manager, senders_);
        if (show)
            form->show();
    }
    void TearDown() override
    {
        if (form)
            form->hide();
        form.reset();
        manager.reset();
        SettingWindowFixture::TearDown();
    }

    std::unique_ptr<TManager> manager;
    std::unique_ptr<TForm> form;
};

}  // namespace settingsuitest
