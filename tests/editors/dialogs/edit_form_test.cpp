// The shared edit dialog, on the test kind opened through TPlayItem::Edit:
// the fields after OK, Cancel after confirmed sub-dialogs, the events of an
// unchanged OK, values that cannot be read, the caption rule, "Save as
// Default Parameter" and the remembered size.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/app_data_utility.h"
#include "core/ui/message_form.h"
#include "editors/dialogs/play_schedule_edit_form.h"
#include "editors/dialogs/related_play_edit_form.h"
#include "editors/dialogs/related_touch_screen_edit_form.h"
#include "editors/support/editors_fixture.h"
#include "platform/ini_file.h"

namespace editorstest {
namespace {

using editors::TPlayScheduleEditForm;
using editors::TRelatedPlayEditForm;
using editors::TRelatedTouchScreenEditForm;
using model::TPlayItem;

// Runs the shared edit dialog the way the program does, through TPlayItem::Edit on an item filled
// with a value for every part the dialog handles. SetUp builds item_ and copies it into before_;
// Edit() queues an action that plays the user in the open dialog, and after it closes the test
// compares item_ with the new values or with before_. The dialog and its sub-dialogs work on
// copies, so nothing may reach item_ before the main OK. An action must close the form itself, or
// the call does not return.
class EditFormTest : public EditorsFixture {
protected:
    void SetUp() override
    {
        EditorsFixture::SetUp();
        RegisterTestKind(TTestPlayEditForm::TestKind);
        ASSERT_TRUE(folder_.isValid());
        // Both files have to exist, because the file-name field refuses a path to a missing file
        // and OK would then fail.
        for (const QString &name : {File(), Other()}) {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        item_.SetPlayItemType(model::PlayItemTypeCode(TTestPlayEditForm::TestKind));
        item_.SetCaption("Harbour by night");
        item_.SetFileName(File());
        item_.SetStayTime(95);
        item_.SetEntrySpeed(7);
        item_.SetFontColor(8935451);
        item_.SetFontName("Tahoma");
        item_.SetBackgroundMode(1);
        item_.SetBackgroundColor1(255);
        item_.SetBackgroundImage("/pictures/sea.png");
        // Two periods a week apart: their start dates, 45658 and 45665, tell later which of them
        // survived.
        for (int days : {0, 7}) {
            auto period = std::make_unique<model::TPlayPeriodItem>();
            period->SetDateType(1);
            period->SetStartDate(45658 + days);
            period->SetStopDate(45660 + days);
            item_.AddPeriod(std::move(period));
        }
        auto related = std::make_unique<TPlayItem>();
        related->SetPlayItemType(model::PlayItemTypeCode(TTestPlayEditForm::TestKind));
        related->SetCaption("Ticker");
        // The related play has a period of its own, so a copy that stops at the first level would
        // be noticed.
        related->AddPeriod(std::make_unique<model::TPlayPeriodItem>());
        item_.AddRelatedPlay(std::move(related));
        item_.SetRelatedPlayWindowIndex(2);
        item_.SetRelatedTouchScreenType("web");
        item_.SetRelatedTouchScreenFileName("http://127.0.0.1/menu");
        item_.SetRelatedTouchScreenStayTime(45);
        // Taken last, once every field is set; an earlier copy would make each unchanged check
        // fail.
        before_.Assign(item_);
    }

    QString File() const { return folder_.path() + "/harbour.swf"; }
    QString Other() const { return folder_.path() + "/a-rather-long-name-of-a-flash-file-about-the-harbour-at-night.swf"; }

    // Opens the item's dialog and runs `action` on it (which closes it).
    bool Edit(std::function<void(TTestPlayEditForm *)> action)
    {
        // Must be queued first, because item_.Edit() blocks until the dialog has been closed.
        WhenShown<TTestPlayEditForm>(action);
        return item_.Edit(nullptr, ProgramWindow(0));
    }

    void ExpectUnchanged()
    {
        // The related window and touch-screen values are compared one by one in addition to
        // SameAs().
        EXPECT_TRUE(item_.SameAs(before_));
        EXPECT_EQ(item_.RelatedPlayWindowIndex(), 2);
        EXPECT_EQ(item_.RelatedTouchScreenType(), "web");
        EXPECT_EQ(item_.RelatedTouchScreenFileName(), "http://127.0.0.1/menu");
        EXPECT_EQ(item_.RelatedTouchScreenStayTime(), 45);
    }

    static void Trigger(TTestPlayEditForm *form, const char *entry)
    {
        form->OptionsMenu()->findChild<QAction *>(entry)->trigger();
    }

    // Confirms each sub-dialog of the Options menu with a change.
    void ChangeEverySubDialog(TTestPlayEditForm *form)
    {
        // Each sub-dialog is modal as well, so its action is queued before the menu entry that
        // opens it is triggered.
        WhenShown<TPlayScheduleEditForm>([](TPlayScheduleEditForm *schedule) {
            schedule->Btn2Click();
            schedule->OkButton()->click();
        });
        Trigger(form, "SetDisplaySchedule1");
        // The form's copy has gone from two periods to one while item_ still holds both.
        EXPECT_EQ(form->Periods().size(), 1u);
        WhenShown<TRelatedPlayEditForm>([](TRelatedPlayEditForm *related) {
            auto *windows = Child<QComboBox>(related, "cbo1");
            windows->setCurrentIndex(1);
            related->OkButton()->click();
        });
        Trigger(form, "SetRelatedPlay1");
        EXPECT_EQ(form->RelatedPlayWindowIndex(), 1);
        WhenShown<TRelatedTouchScreenEditForm>([](TRelatedTouchScreenEditForm *touch) {
            // Unchecking the box empties the type but leaves the file name and stay time, as the
            // test of OK confirms.
            Child<QCheckBox>(touch, "chk1")->setChecked(false);
            touch->OkButton()->click();
        });
        Trigger(form, "SetTouchScreen1");
        EXPECT_EQ(form->RelatedTouchScreenType(), "");
    }

    QTemporaryDir folder_;
    TPlayItem item_;
    TPlayItem before_;
};

TEST_F(EditFormTest, OkWritesTheFieldsAndTheConfirmedCopies)
{
    const bool confirmed = Edit([this](TTestPlayEditForm *form) {
        EXPECT_EQ(form->windowTitle(), "Test Item...");
        EXPECT_EQ(form->WindowItem(), ProgramWindow(0));
        EXPECT_EQ(Child<QLineEdit>(form, "edt1")->text(), "Harbour by night");
        EXPECT_EQ(form->FileNameField()->Text(), File());
        EXPECT_EQ(Child<QLineEdit>(form, "edt2")->displayText(), "00:01:35");
        EXPECT_EQ(Child<QComboBox>(form, "cbo1")->currentText(), "Tahoma");
        EXPECT_EQ(Child<QComboBox>(form, "cbo6")->currentText(), "Image");
        Grab(form, "test_kind_dialog");
        ChangeEverySubDialog(form);
        form->FileNameField()->SetFileName(Other());
        // 100 hours needs a third hour place, so this also takes a widened time mask through OK.
        Child<core::TTimeEdit>(form, "edt2")->SetSeconds(360000);
        Child<QLineEdit>(form, "edt3")->setText("-3");
        Child<core::TColorBox>(form, "cbo2")->SetColor(65535);
        Child<QComboBox>(form, "cbo6")->setCurrentIndex(0);
        form->OkButton()->click();
    });
    EXPECT_TRUE(confirmed);
    // A caption derived from a file name is cut to 50 characters, here in the middle of the word
    // harbour.
    EXPECT_EQ(item_.Caption(), "a-rather-long-name-of-a-flash-file-about-the-harbo");
    EXPECT_EQ(item_.FileName(), Other());
    EXPECT_EQ(item_.StayTime(), 360000);
    EXPECT_EQ(item_.EntrySpeed(), -3);
    EXPECT_EQ(item_.FontColor(), 65535);
    EXPECT_EQ(item_.FontName(), "Tahoma");
    EXPECT_EQ(item_.BackgroundMode(), 0);
    // Switching the background to mode 0 does not erase the image path, so it is there again when
    // the user switches back.
    EXPECT_EQ(item_.BackgroundImage(), "/pictures/sea.png");
    ASSERT_EQ(item_.GetPeriodCount(), 1);
    // 45658 + 7: the schedule dialog removed the first period and the second one stayed.
    EXPECT_EQ(item_.GetPeriod(0)->StartDate(), 45665);
    EXPECT_EQ(item_.RelatedPlayWindowIndex(), 1);
    ASSERT_EQ(item_.GetRelatedPlayCount(), 1);
    EXPECT_EQ(item_.GetRelatedPlay(0)->Caption(), "Ticker");
    // The period inside the related play has survived the copying into the sub-dialog and back.
    EXPECT_EQ(item_.GetRelatedPlay(0)->GetPeriodCount(), 1);
    EXPECT_EQ(item_.RelatedTouchScreenType(), "");
    EXPECT_EQ(item_.RelatedTouchScreenFileName(), "http://127.0.0.1/menu");
    EXPECT_EQ(item_.RelatedTouchScreenStayTime(), 45);
}

TEST_F(EditFormTest, CancelKeepsTheItemAfterConfirmedSubDialogs)
{
    const bool confirmed = Edit([this](TTestPlayEditForm *form) {
        // The three sub-dialogs end with their own OK, so their changes sit in the form when its
        // Cancel drops them.
        ChangeEverySubDialog(form);
        Child<QLineEdit>(form, "edt1")->setText("Changed");
        form->CancelButton()->click();
    });
    EXPECT_FALSE(confirmed);
    ExpectUnchanged();
}

TEST_F(EditFormTest, AnUnchangedOkStillReaddsPeriodsAndRelatedPlays)
{
    int changes = 0;
    int modifications = 0;
    item_.OnChange.Assign([&](model::TItem *, model::TItem *) { ++changes; });
    item_.OnModified.Assign([&](model::TItem *) { ++modifications; });
    // Kept for an address comparison alone; OK replaces the period objects, so this pointer must
    // not be followed afterwards.
    model::TPlayPeriodItem *firstPeriod = item_.GetPeriod(0);
    EXPECT_TRUE(Edit([](TTestPlayEditForm *form) { form->OkButton()->click(); }));
    ExpectUnchanged();
    EXPECT_NE(item_.GetPeriod(0), firstPeriod);
    // Two periods and one related play re-added; each clear is a modification.
    EXPECT_EQ(changes, 3);
    // Three additions plus two clears, one for the periods and one for the related plays: 3 + 2 =
    // 5.
    EXPECT_EQ(modifications, 5);
}

TEST_F(EditFormTest, AValueThatCannotBeReadKeepsTheDialogOpenAndWritesNothing)
{
    struct Case {
        const char *control;
        const char *text;
        QString message;
    };
    const Case cases[] = {
        {"edt2", "", "\"  :  :  \" is not a valid time!"},
        {"edt3", "abc", "'abc' is not a valid integer value"},
        {"file", "notify://board", "File name input format is incorrect."},
    };
    // The rows share item_, which works because each one has to leave it unchanged for the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        QString shown;
        bool stillOpen = false;
        const bool confirmed = Edit([&](TTestPlayEditForm *form) {
            // A readable change beside the unreadable value: if OK wrote field by field, this
            // caption could reach the item before the error.
            Child<QLineEdit>(form, "edt1")->setText("Changed");
            if (QByteArray(c.control) == "file")
                form->FileNameField()->SetFileName(c.text);
            else
                Child<QLineEdit>(form, c.control)->setText(c.text);
            // The message box blocks inside the click on OK, so its closing has to be arranged
            // beforehand.
            workspacetest::CloseMessageBox(&shown);
            form->OkButton()->click();
            // Read before Cancel, which closes the form in any case.
            stillOpen = form->isVisible();
            form->CancelButton()->click();
        });
        EXPECT_FALSE(confirmed);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(shown, c.message);
        ExpectUnchanged();
    }
}

TEST_F(EditFormTest, TheCaptionFollowsOnlyTheUsersFileName)
{
    // Longer than the 50 characters allowed for a derived caption, to show that a typed one is not
    // cut.
    const QString typed(80, u'x');
    Edit([&](TTestPlayEditForm *form) {
        auto *caption = Child<QLineEdit>(form, "edt1");
        // Loading the item's file name must not overwrite its stored caption; the single entry in
        // changes below shows that loading is not reported either.
        EXPECT_EQ(caption->text(), "Harbour by night");
        form->FileNameField()->SetFileName("dynamic://feed.xml");
        EXPECT_EQ(caption->text(), "feed");
        EXPECT_EQ(form->changes, QStringList{"feed"});
        // Typed after the file name was set, since a later file change would replace the caption
        // again.
        caption->setText(typed);
        form->OkButton()->click();
    });
    EXPECT_EQ(item_.Caption(), typed);
    EXPECT_EQ(item_.FileName(), "dynamic://feed.xml");
}

TEST_F(EditFormTest, AFontNameTheListLacksIsKept)
{
    item_.SetFontName("Old Press");
    Edit([](TTestPlayEditForm *form) {
        // No entry is selected, so reading the box's current text would lose the name on OK.
        EXPECT_EQ(Child<QComboBox>(form, "cbo1")->currentIndex(), -1);
        form->OkButton()->click();
    });
    EXPECT_EQ(item_.FontName(), "Old Press");
}

TEST_F(EditFormTest, SaveAsDefaultWritesEveryKeyOrNone)
{
    const QString store = core::TDefaultParameterSettings::FileName();
    const bool confirmed = Edit([&](TTestPlayEditForm *form) {
        // The speed is unreadable while the font name is fine. FontName missing from the store
        // afterwards proves that all values are read before the first is written.
        Child<QLineEdit>(form, "edt3")->setText("x");
        QString shown;
        workspacetest::CloseMessageBox(&shown);
        Trigger(form, "SaveasDefaultParameter1");
        EXPECT_EQ(shown, "'x' is not a valid integer value");
        EXPECT_FALSE(platform::TIniFile(store).ValueExists("5", "FontName"));
        Child<QLineEdit>(form, "edt3")->setText("12");
        Trigger(form, "SaveasDefaultParameter1");
        // The defaults are already stored at this point; Cancel discards the form's edits but does
        // not undo them.
        form->CancelButton()->click();
    });
    EXPECT_FALSE(confirmed);
    ExpectUnchanged();
    const platform::TIniFile ini(store);
    EXPECT_EQ(ini.ReadString("5", "FontName", ""), "Tahoma");
    EXPECT_EQ(ini.ReadInteger("5", "FontColor", 0), 8935451);
    EXPECT_EQ(ini.ReadInteger("5", "StayTime", 0), 95);
    // The 12 comes from the form; the item itself still has its speed of 7.
    EXPECT_EQ(ini.ReadInteger("5", "EntrySpeed", 0), 12);
}

TEST_F(EditFormTest, ASecondDialogOpensInTheSizeTheFirstWasLeftIn)
{
    QSize design;
    Edit([&](TTestPlayEditForm *form) {
        // The minimum size equals the designed size, so it serves as the base for both dialogs.
        design = form->minimumSize();
        form->resize(design + QSize(120, 80));
        form->CancelButton()->click();
    });
    Edit([&](TTestPlayEditForm *form) {
        EXPECT_EQ(form->size(), design + QSize(120, 80));
        // Qt limits the request to the minimum size, so the form ends at its design size and not
        // at 10 by 10.
        form->resize(10, 10);
        EXPECT_EQ(form->size(), design);
        form->CancelButton()->click();
    });
    const platform::TIniFile ini(core::AppDataUtility->AppDataPath() + "doruneditor.exe.ini");
    // The section is named after the form's class. It holds the second dialog's size, which has
    // replaced the larger one saved by the first.
    EXPECT_EQ(ini.ReadInteger("TTestPlayEditForm", "Width", 0), design.width());
    EXPECT_EQ(ini.ReadInteger("TTestPlayEditForm", "Height", 0), design.height());
}

}  // namespace
}  // namespace editorstest
