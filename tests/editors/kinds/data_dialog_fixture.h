// Shared pieces of the data dialogs' tests: the play list's services with
// the suite's manual clock installed, the edit dialogs registered, the
// application's exception handler noting messages, a way to open an item's
// dialog through its kind's opener and act on it, and the controls by name.
#pragma once

#include <QAction>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <ostream>

#include "core/ui/dorun_application.h"
#include "editors/dialogs/custom_play_item_edit_form.h"
#include "editors/kinds/play_item_editors.h"
#include "model/play_item.h"
#include "model/qt_print.h"
#include "platform/ini_file.h"
#include "workspace/dialog_driver.h"
#include "workspace/support/play_list_fixture.h"

namespace editorstest {

using workspacetest::Child;
using TForm = editors::TCustomPlayItemEditForm;

class DataDialogTest : public workspacetest::PlayListFixture {
protected:
    void SetUp() override
    {
        PlayListFixture::SetUp();
        editors::RegisterPlayItemEditors();
        core::TDorunApplication::SetExceptionHandler(
            [this](const std::exception &e) { Handled.append(QString::fromUtf8(e.what())); });
    }

    void TearDown() override
    {
        core::TDorunApplication::SetExceptionHandler({});
        PlayListFixture::TearDown();
    }

    std::unique_ptr<model::TPlayItem> NewPlay(model::TPlayItemType kind)
    {
        auto play = std::make_unique<model::TPlayItem>();
        play->SetPlayItemType(model::PlayItemTypeCode(kind));
        return play;
    }

    // Opens the item's dialog through TPlayItem::Edit, runs `act` on it once
    // it shows, then closes it with OK (which may fail and leave it open, so
    // `act` then closes it) or Cancel. The opener's result.
    bool Edit(model::TPlayItem &item, const std::function<void(TForm *)> &act, bool ok)
    {
        bool shown = false;
        workspacetest::WhenShown<TForm>([&](TForm *form) {
            shown = true;
            if (act)
                act(form);
            if (!form->isVisible())
                return;
            if (ok)
                form->OkButton()->click();
            else
                form->reject();
        });
        const bool result = item.Edit(nullptr, &Window());
        EXPECT_TRUE(shown);
        return result;
    }

    // The keys "Save as Default Parameter" left in the kind's section, in order.
    static QStringList DefaultKeys(model::TPlayItemType kind)
    {
        return platform::TIniFile(core::TDefaultParameterSettings::FileName())
            .ReadSection(QString::number(model::PlayItemTypeCode(kind)));
    }

    static void SaveDefaults(TForm *form) { Child<QAction>(form, "SaveasDefaultParameter1")->trigger(); }

    // Messages that reached the application's exception handler.
    QStringList Handled;
};

}  // namespace editorstest
