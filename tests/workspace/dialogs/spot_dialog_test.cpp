// The spot dialogs, opened through TSpotItem::Edit: what they show, what OK
// and Cancel leave in the spot, the media length of a clip that ffmpeg makes,
// and the display schedule behind the options menu.
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/app_data_utility.h"
#include "core/ui/time_edit.h"
#include "model/spot_item.h"
#include "support/test_media.h"
#include "workspace/dialog_driver.h"
#include "workspace/dialogs/spot_flash_file_edit_form.h"
#include "workspace/dialogs/spot_image_file_edit_form.h"
#include "workspace/dialogs/spot_schedule_edit_form.h"
#include "workspace/dialogs/spot_video_file_edit_form.h"
#include "workspace/dialogs/workspace_dialogs.h"

namespace {

using namespace workspace;
using workspacetest::Child;
using workspacetest::CloseMessageBox;
using workspacetest::WhenShown;

// Edits one spot through the dialog that matches its kind and checks what reaches the spot.
// MakeSpot sets the kind, 1 for video, 2 for flash and 3 for pictures, and Edit then opens that
// form and runs the action queued for it. The display schedule is a second dialog on top of the
// first: its OK changes only copies of the periods held by the file form, and the file form's own
// OK passes them on to the spot. The video clip is made once and shared by the suite, while the
// spot is new for each test.
class SpotDialogTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder has to exist before Clip() is called on the next line, as the path is built
        // from it.
        folder_ = new QTemporaryDir;
        // The clip lasts 2.5 seconds, so the tests can see that a fraction of a second is dropped.
        testsupport::RunFfmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2.5", "-c:v", "mpeg4", Clip()});
    }
    static void TearDownTestSuite()
    {
        // Deleting a QTemporaryDir also removes the folder and the clip in it.
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override { RegisterWorkspaceDialogs(); }

    // Usable only between the suite's set-up and tear-down, while folder_ is set. Being static, it
    // can be called from lambdas that don't capture the fixture.
    static QString Clip() { return folder_->path() + "/harbour.mp4"; }

    // Puts known values into the spot so that a test can tell what a dialog changed. The stay time
    // is in milliseconds: 95800 is 1 minute 35.8 seconds.
    void MakeSpot(std::uint8_t kind)
    {
        spot.SetSpotItemType(kind);
        spot.SetCaption("Keep");
        spot.SetFileName(Clip());
        spot.SetStayTime(95800);
        spot.SetRepeatTimes(3);
    }

    static QTemporaryDir *folder_;
    core::TAppDataUtilityScope data;
    model::TSpotItem spot;
};

QTemporaryDir *SpotDialogTest::folder_ = nullptr;

TEST_F(SpotDialogTest, OpeningTheVideoDialogChangesNothing)
{
    MakeSpot(1);
    WhenShown<TSpotVideoFileEditForm>([](TSpotVideoFileEditForm *form) {
        EXPECT_EQ(form->windowTitle(), "Video File Spot...");
        EXPECT_EQ(Child<QLineEdit>(form, "edt1")->text(), "Keep");
        EXPECT_EQ(Child<QLineEdit>(form, "edt2")->text(), Clip());
        // The label shows the stored stay time and not the length of the clip, which would be
        // 00:00:02. Just opening the dialog must not measure the file again.
        EXPECT_EQ(form->LengthLabel()->text(), "00:01:35");
        EXPECT_EQ(Child<QSpinBox>(form, "edt3")->value(), 3);
        form->OkButton()->click();
    });
    ASSERT_TRUE(spot.Edit());
    EXPECT_EQ(spot.Caption(), "Keep");
    // Whole seconds: 95.8 s is stored as 95 000 ms.
    EXPECT_EQ(spot.StayTime(), 95000);
    EXPECT_EQ(spot.RepeatTimes(), 3);
}

TEST_F(SpotDialogTest, TypingAVideosNameTakesItsCaptionAndLength)
{
    MakeSpot(1);
    // Starting without a name means that the caption and length seen below come from the names
    // typed in the dialog.
    spot.SetFileName("");
    WhenShown<TSpotVideoFileEditForm>([](TSpotVideoFileEditForm *form) {
        auto *file = Child<QLineEdit>(form, "edt2");
        file->setText(folder_->path() + "/absent.mp4");
        // A name with no file behind it colours the field and sets the length to zero, but the
        // caption still follows the name, without folder or extension.
        EXPECT_EQ(file->palette().color(QPalette::Base), QColor(255, 163, 177));
        EXPECT_EQ(form->LengthLabel()->text(), "00:00:00");
        EXPECT_EQ(Child<QLineEdit>(form, "edt1")->text(), "absent");
        file->setText(Clip());
        EXPECT_NE(file->palette().color(QPalette::Base), QColor(255, 163, 177));
        // The 2.5 seconds are cut to whole seconds, not rounded up, and are stored as 2000 ms.
        EXPECT_EQ(form->LengthLabel()->text(), "00:00:02");
        Child<QComboBox>(form, "cbo1")->setCurrentIndex(1);
        // A value beyond the default QSpinBox limit of 99, so it gets through only if the form
        // widens the range.
        Child<QSpinBox>(form, "edt3")->setValue(1000);
        form->OkButton()->click();
    });
    ASSERT_TRUE(spot.Edit());
    EXPECT_EQ(spot.Caption(), "harbour");
    EXPECT_EQ(spot.FileName(), Clip());
    EXPECT_EQ(spot.StayTime(), 2000);
    EXPECT_EQ(spot.AspectRatio(), 1);
    EXPECT_EQ(spot.RepeatTimes(), 1000);
}

TEST_F(SpotDialogTest, TheFileButtonOffersTheMediaFilterAndTakesTheChosenFile)
{
    MakeSpot(1);
    spot.SetFileName("");
    QStringList filters;
    WhenShown<TSpotVideoFileEditForm>([&filters](TSpotVideoFileEditForm *form) {
        // Queued before the button is clicked, since that click doesn't return while the file
        // dialog is open. Until then the active modal window is the spot form, which the cast to
        // QFileDialog rejects, so the timer keeps looking.
        WhenShown<QFileDialog>([&filters](QFileDialog *dialog) {
            filters = dialog->nameFilters();
            dialog->selectFile(Clip());
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        Child<QToolButton>(form, "btn1")->click();
        EXPECT_EQ(Child<QLineEdit>(form, "edt2")->text(), Clip());
        form->OkButton()->click();
    });
    ASSERT_TRUE(spot.Edit());
    EXPECT_EQ(spot.FileName(), Clip());
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].startsWith("Media Files (*.mpg *.mpeg *.avi "));
    EXPECT_EQ(filters[1], "All Files (*.*)");
}

TEST_F(SpotDialogTest, TheFlashDialogStoresAspectStayAndRepeats)
{
    MakeSpot(2);
    WhenShown<TSpotFlashFileEditForm>([](TSpotFlashFileEditForm *form) {
        EXPECT_EQ(form->windowTitle(), "Flash File Spot...");
        EXPECT_EQ(Child<core::TTimeEdit>(form, "edt4")->text(), "00:01:35");
        Child<core::TTimeEdit>(form, "edt4")->setText("01:02:03");
        Child<QSpinBox>(form, "edt3")->setValue(9);
        Child<QComboBox>(form, "cbo1")->setCurrentIndex(1);
        form->OkButton()->click();
    });
    ASSERT_TRUE(spot.Edit());
    // 1 hour, 2 minutes and 3 seconds are 3600 + 120 + 3 = 3723 seconds, stored in milliseconds.
    EXPECT_EQ(spot.StayTime(), 3723000);
    EXPECT_EQ(spot.RepeatTimes(), 9);
    EXPECT_EQ(spot.AspectRatio(), 1);
}

TEST_F(SpotDialogTest, ABadStayTimeKeepsTheDialogOpenWithNothingWritten)
{
    // The flash and picture forms both derive from TSpotFileEditForm and name the stay time field
    // alike, so one action serves both kinds.
    for (std::uint8_t kind : {2, 3}) {
        MakeSpot(kind);
        QString message;
        bool stayedOpen = false;
        WhenShown<TSpotFileEditForm>([&](TSpotFileEditForm *form) {
            Child<QLineEdit>(form, "edt1")->setText("Changed");
            Child<core::TTimeEdit>(form, "edt4")->setText("12:3");
            CloseMessageBox(&message);
            form->OkButton()->click();
            stayedOpen = form->isVisible();
            form->CancelButton()->click();
        });
        EXPECT_FALSE(spot.Edit()) << int(kind);
        EXPECT_TRUE(stayedOpen) << int(kind);
        // The typed "12:3" fills only part of the mask, and the message quotes the rest as blanks.
        EXPECT_EQ(message, "\"12:3 :  \" is not a valid time!") << int(kind);
        EXPECT_EQ(spot.Caption(), "Keep") << int(kind);
    }
}

TEST_F(SpotDialogTest, ThePictureDialogStoresEffectSpeedStayAndRepeats)
{
    MakeSpot(3);
    // The effect is the index in the list, so 23 is the last of its 24 entries.
    spot.SetEntryEffect(23);
    spot.SetEntrySpeed(40);
    // 360,000,000 ms are 360,000 seconds, or 100 hours, which needs three digits for the hours.
    spot.SetStayTime(360000000);
    WhenShown<TSpotImageFileEditForm>([](TSpotImageFileEditForm *form) {
        EXPECT_EQ(form->windowTitle(), "Image File Spot...");
        auto *effect = Child<QComboBox>(form, "cbo2");
        EXPECT_EQ(effect->count(), 24);
        EXPECT_EQ(effect->currentText(), "Diamond Enlarge");
        EXPECT_EQ(Child<QSlider>(form, "trb1")->value(), 40);
        effect->setCurrentIndex(11);
        Child<QSlider>(form, "trb1")->setValue(100);
        // A hundred hours show in full and stay as they are.
        EXPECT_EQ(Child<core::TTimeEdit>(form, "edt4")->text(), "100:00:00");
        form->OkButton()->click();
    });
    ASSERT_TRUE(spot.Edit());
    EXPECT_EQ(spot.EntryEffect(), 11);
    EXPECT_EQ(spot.EntrySpeed(), 100);
    EXPECT_EQ(spot.StayTime(), 360000000);
    EXPECT_EQ(spot.Caption(), "Keep");
}

TEST_F(SpotDialogTest, AScheduleOfASpotWithoutPeriodsStartsWithOneDefaultPeriod)
{
    MakeSpot(3);
    WhenShown<TSpotFileEditForm>([](TSpotFileEditForm *form) {
        WhenShown<TSpotScheduleEditForm>([](TSpotScheduleEditForm *schedule) {
            EXPECT_EQ(schedule->windowTitle(), "Set Display Schedule...");
            auto *tabs = Child<QTabWidget>(schedule, "pgc1");
            EXPECT_EQ(tabs->count(), 1);
            EXPECT_EQ(tabs->tabText(0), "Period");
            // Unlike the schedule dialog of a region, this one lets the last period be deleted,
            // since a spot may have none.
            EXPECT_TRUE(Child<QPushButton>(schedule, "Btn2")->isEnabled());
            Child<QRadioButton>(tabs->widget(0), "rdo3_2")->click();
            schedule->OkButton()->click();
        });
        Child<QAction>(form, "Setdisplayschedule1")->trigger();
        // The form now holds one period copy; the spot itself gets it only through the OK that
        // follows.
        EXPECT_EQ(form->PeriodCopyCount(), 1);
        form->OkButton()->click();
    });
    ASSERT_TRUE(spot.Edit());
    ASSERT_EQ(spot.GetPeriodCount(), 1);
    // Only the time type was switched, so the date type keeps its default of 0.
    EXPECT_EQ(spot.GetPeriod(0)->TimeType(), 1);
    EXPECT_EQ(spot.GetPeriod(0)->DateType(), 0);
}

TEST_F(SpotDialogTest, DeletingEveryPageLeavesTheSpotWithoutPeriods)
{
    MakeSpot(2);
    spot.AddPeriod(std::make_unique<model::TSpotPeriodItem>());
    spot.AddPeriod(std::make_unique<model::TSpotPeriodItem>());
    WhenShown<TSpotFileEditForm>([](TSpotFileEditForm *form) {
        WhenShown<TSpotScheduleEditForm>([](TSpotScheduleEditForm *schedule) {
            auto *remove = Child<QPushButton>(schedule, "Btn2");
            EXPECT_EQ(Child<QTabWidget>(schedule, "pgc1")->count(), 2);
            remove->click();
            // After the first click one page is left and the button still works; after the second
            // none is left and it is disabled.
            remove->click();
            EXPECT_FALSE(remove->isEnabled());
            schedule->OkButton()->click();
        });
        Child<QAction>(form, "Setdisplayschedule1")->trigger();
        form->OkButton()->click();
    });
    ASSERT_TRUE(spot.Edit());
    EXPECT_EQ(spot.GetPeriodCount(), 0);
}

TEST_F(SpotDialogTest, CancellingTheSpotDialogKeepsItsPeriods)
{
    MakeSpot(1);
    // The spot takes over the period, and the pointer returned is kept to recognise the same
    // object at the end.
    model::TSpotPeriodItem *period = spot.AddPeriod(std::make_unique<model::TSpotPeriodItem>());
    period->SetDateFilterMonth("15");
    WhenShown<TSpotFileEditForm>([](TSpotFileEditForm *form) {
        WhenShown<TSpotScheduleEditForm>([](TSpotScheduleEditForm *schedule) {
            Child<QPushButton>(schedule, "Btn2")->click();
            schedule->OkButton()->click();
        });
        Child<QAction>(form, "Setdisplayschedule1")->trigger();
        // The schedule's OK has already emptied the form's copies, so the cancel that follows has
        // a real change to discard.
        EXPECT_EQ(form->PeriodCopyCount(), 0);
        form->CancelButton()->click();
    });
    EXPECT_FALSE(spot.Edit());
    ASSERT_EQ(spot.GetPeriodCount(), 1);
    EXPECT_EQ(spot.GetPeriod(0), period);
    EXPECT_EQ(period->DateFilterMonth(), "15");
}

}  // namespace
