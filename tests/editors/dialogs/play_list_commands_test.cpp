// The play list's schedule and related-play commands open the registered
// dialogs and change the selected items only on OK.
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "editors/dialogs/play_schedule_edit_form.h"
#include "editors/dialogs/related_play_edit_form.h"
#include "editors/support/editors_fixture.h"
#include "workspace/play_edit_form.h"
#include "workspace/play_list/normal_play_edit_form.h"

namespace editorstest {
namespace {

using editors::TPlayScheduleEditForm;
using editors::TRelatedPlayEditForm;
using workspace::TPlayItemEditPanel;

// Starts the play list's commands on a real TPlayEditForm and checks that a dialog's result
// reaches the model on OK and not on Cancel. SetUp fills one program window with two plays, shows
// the editor over it and selects the second tile. Each test queues an action for the dialog, calls
// ItemAction, which returns after the dialog has closed, and then reads the play from the window.
// The unselected first play serves as the control that has to stay as it was.
class PlayListCommandsTest : public EditorsFixture {
protected:
    void SetUp() override
    {
        EditorsFixture::SetUp();
        window_ = ProgramWindow(1);
        for (const char *caption : {"Morning", "Noon"}) {
            auto play = std::make_unique<model::TPlayItem>();
            play->SetPlayItemType(model::PlayItemTypeCode(model::TPlayItemType::PixelText));
            play->SetCaption(caption);
            // Index -1 appends, so Morning is play 0 and Noon is play 1, the order that Noon() and
            // Tile(1) rely on.
            window_->InsertPlay(std::move(play), -1);
        }
        host_ = std::make_unique<workspace::TPlayEditForm>(nullptr, *window_, nullptr, Services());
        host_->resize(700, 360);
        host_->show();
        Panel().Tile(1).Selected = true;
    }
    void TearDown() override
    {
        // The form refers to a window that belongs to the fixture's program, so it has to go
        // before the base class tears that down.
        host_.reset();
        EditorsFixture::TearDown();
    }

    TPlayItemEditPanel &Panel() const
    {
        // The cast is not checked at run time; it holds as long as this window is edited by a
        // TNormalPlayEditForm.
        return static_cast<workspace::TNormalPlayEditForm *>(host_->Editor())->Panel();
    }
    model::TPlayItem *Noon() const { return window_->GetPlay(1); }

    model::TWindowItem *window_ = nullptr;
    std::unique_ptr<workspace::TPlayEditForm> host_;
};

TEST_F(PlayListCommandsTest, TheScheduleCommandChangesTheItemOnlyOnOk)
{
    WhenShown<TPlayScheduleEditForm>([](TPlayScheduleEditForm *form) {
        form->Btn1Click();
        form->CancelButton()->click();
    });
    Panel().ItemAction(&Panel().Tile(1), TPlayItemEditPanel::taSchedule);
    EXPECT_EQ(Noon()->GetPeriodCount(), 0);

    WhenShown<TPlayScheduleEditForm>([this](TPlayScheduleEditForm *form) {
        // An item without periods still opens with one page. Btn1Click adds a second, so OK stores
        // two periods.
        EXPECT_EQ(Child<QTabWidget>(form, "pgc1")->count(), 1);
        form->Btn1Click();
        Grab(host_.get(), "play_list_with_schedule_dialog_behind");
        form->OkButton()->click();
    });
    Panel().ItemAction(&Panel().Tile(1), TPlayItemEditPanel::taSchedule);
    EXPECT_EQ(Noon()->GetPeriodCount(), 2);
    EXPECT_EQ(window_->GetPlay(0)->GetPeriodCount(), 0);
    Grab(host_.get(), "play_list_after_schedule");
}

TEST_F(PlayListCommandsTest, TheRelatedPlayCommandChangesTheItemOnlyOnOk)
{
    RegisterTestKind(model::TPlayItemType::Clock);
    // Shared by both runs, so Cancel and OK are tested after exactly the same changes.
    const auto addClock = [](TRelatedPlayEditForm *form) {
        WhenShown<TTestPlayEditForm>([](TTestPlayEditForm *dialog) {
            dialog->FileNameField()->SetFileName("dynamic://clock.xml");
            dialog->OkButton()->click();
        });
        auto *windows = Child<QComboBox>(form, "cbo1");
        // A window has to be chosen first, because without one the list of related plays is
        // disabled. activated() is emitted by hand, as setCurrentIndex() does not do it.
        windows->setCurrentIndex(1);
        windows->activated(1);
        form->NewPlay(model::TPlayItemType::Clock);
    };
    WhenShown<TRelatedPlayEditForm>([&](TRelatedPlayEditForm *form) {
        addClock(form);
        // The clock's own dialog was confirmed, yet cancelling the outer one must still drop it
        // together with the window choice.
        form->CancelButton()->click();
    });
    Panel().ItemAction(&Panel().Tile(1), TPlayItemEditPanel::taRelatedPlays);
    EXPECT_EQ(Noon()->GetRelatedPlayCount(), 0);
    EXPECT_EQ(Noon()->RelatedPlayWindowIndex(), 0);

    WhenShown<TRelatedPlayEditForm>([&](TRelatedPlayEditForm *form) {
        addClock(form);
        form->OkButton()->click();
    });
    Panel().ItemAction(&Panel().Tile(1), TPlayItemEditPanel::taRelatedPlays);
    EXPECT_EQ(Noon()->RelatedPlayWindowIndex(), 1);
    ASSERT_EQ(Noon()->GetRelatedPlayCount(), 1);
    // The caption was not typed; it comes from the file name clock.xml.
    EXPECT_EQ(Noon()->GetRelatedPlay(0)->Caption(), "clock");
    EXPECT_EQ(Noon()->GetRelatedPlay(0)->FileName(), "dynamic://clock.xml");
    EXPECT_EQ(window_->GetPlay(0)->GetRelatedPlayCount(), 0);
}

}  // namespace
}  // namespace editorstest
