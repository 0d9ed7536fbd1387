// The display-schedule dialog's pages and the touch-screen dialog's load
// and save.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editors/dialogs/play_schedule_edit_form.h"
#include "editors/dialogs/related_touch_screen_edit_form.h"
#include "editors/support/editors_fixture.h"

namespace editorstest {
namespace {

using editors::TPlayScheduleEditForm;
using editors::TRelatedTouchScreenEditForm;

// Each test queues its user steps with WhenShown before calling the Execute function, because that
// call returns only after the steps have closed the dialog. Expectations inside the lambda see the
// open form, those after the call see what was written back.
class ScheduleTouchTest : public EditorsFixture {
protected:
    // Builds one period per start, in the given order, each ending one above its start. Date type
    // 1 sets them apart from a newly added page, which comes back with 0.
    static model::TPlayPeriodCopies Periods(std::initializer_list<double> starts)
    {
        model::TPlayPeriodCopies periods;
        for (double start : starts) {
            periods.push_back(std::make_unique<model::TPlayPeriodItem>());
            periods.back()->SetDateType(1);
            periods.back()->SetStartDate(start);
            periods.back()->SetStopDate(start + 1);
        }
        return periods;
    }
    // Reduces the list to its start values in order, so one comparison shows both which periods
    // survived and that their order held.
    static QList<double> Starts(const model::TPlayPeriodCopies &periods)
    {
        QList<double> starts;
        for (const auto &period : periods)
            starts << period->StartDate();
        return starts;
    }
};

TEST_F(ScheduleTouchTest, AListWithoutPeriodsOpensWithOneDefaultPage)
{
    model::TPlayPeriodCopies periods;
    WhenShown<TPlayScheduleEditForm>([](TPlayScheduleEditForm *form) {
        EXPECT_EQ(form->windowTitle(), "Set Display Schedule...");
        auto *tabs = Child<QTabWidget>(form, "pgc1");
        EXPECT_EQ(tabs->count(), 1);
        EXPECT_EQ(tabs->tabText(0), "Period");
        Grab(form, "play_schedule_dialog");
        form->OkButton()->click();
    });
    ASSERT_TRUE(editors::ExecutePlayScheduleEditForm(nullptr, periods));
    // OK without touching the default page turns it into a real period, so an empty list comes
    // back with one entry whose types are all 0.
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(periods[0]->DateType(), 0);
    EXPECT_EQ(periods[0]->DateFilterType(), 0);
    EXPECT_EQ(periods[0]->TimeType(), 0);
}

TEST_F(ScheduleTouchTest, RemovingPagesActivatesTheOneBeforeAndMayLeaveNone)
{
    model::TPlayPeriodCopies periods = Periods({100, 200, 300, 400});
    WhenShown<TPlayScheduleEditForm>([](TPlayScheduleEditForm *form) {
        auto *tabs = Child<QTabWidget>(form, "pgc1");
        auto *remove = Child<QPushButton>(form, "Btn2");
        EXPECT_EQ(tabs->currentIndex(), 0);
        // From 100, 200, 300, 400 this removes 300 at index 2, and page 1 (200) becomes current.
        // Removing index 0 (100) has no page before it, so index 0 stays current and now shows
        // 200. That leaves 200 and 400.
        tabs->setCurrentIndex(2);
        remove->click();
        EXPECT_EQ(tabs->currentIndex(), 1);
        tabs->setCurrentIndex(0);
        remove->click();
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(tabs->count(), 2);
        form->OkButton()->click();
    });
    ASSERT_TRUE(editors::ExecutePlayScheduleEditForm(nullptr, periods));
    EXPECT_EQ(Starts(periods), (QList<double>{200, 400}));

    // The second opening starts from the two periods left above. Removing both and pressing OK
    // gives an empty list: the default page is made on opening an empty list, not on saving one.
    WhenShown<TPlayScheduleEditForm>([](TPlayScheduleEditForm *form) {
        auto *remove = Child<QPushButton>(form, "Btn2");
        remove->click();
        remove->click();
        EXPECT_FALSE(remove->isEnabled());
        form->OkButton()->click();
    });
    ASSERT_TRUE(editors::ExecutePlayScheduleEditForm(nullptr, periods));
    EXPECT_TRUE(periods.empty());
}

TEST_F(ScheduleTouchTest, CancelLeavesTheListAndAddedPagesAreNew)
{
    model::TPlayPeriodCopies periods = Periods({100});
    // The address is kept only for comparison. After Cancel the list must hold the very same
    // object, not an equal copy.
    const model::TPlayPeriodItem *kept = periods[0].get();
    WhenShown<TPlayScheduleEditForm>([](TPlayScheduleEditForm *form) {
        Child<QPushButton>(form, "Btn1")->click();
        // The new page goes behind the existing one and becomes current, hence index 1.
        EXPECT_EQ(Child<QTabWidget>(form, "pgc1")->currentIndex(), 1);
        form->CancelButton()->click();
    });
    EXPECT_FALSE(editors::ExecutePlayScheduleEditForm(nullptr, periods));
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(periods[0].get(), kept);

    WhenShown<TPlayScheduleEditForm>([](TPlayScheduleEditForm *form) {
        // This time the handler is called directly instead of through the button, and OK keeps the
        // page. The start 100 and the date type 0 tell the old period from the new one.
        form->Btn1Click();
        form->OkButton()->click();
    });
    ASSERT_TRUE(editors::ExecutePlayScheduleEditForm(nullptr, periods));
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0]->StartDate(), 100);
    EXPECT_EQ(periods[1]->DateType(), 0);
}

TEST_F(ScheduleTouchTest, TouchScreenLoadAndSave)
{
    struct Case {
        const char *type;
        int stay;
        bool enabled;
        const char *shown;
        const char *shownTime;
        // What the user changes before OK, and the type that comes back.
        bool enable;
        int entry;
        const char *saved;
    };
    // A stay of 0 or below shows as 30 seconds, while 7 is kept even though its type is not
    // recognised. Types match by exact case, so "FLASH" opens unchecked with the Flash entry, just
    // like "gif". With the box unchecked the saved type is empty whichever entry is selected, as
    // the third row shows with entry 1.
    const Case cases[] = {
        {"flash", 20, true, "Flash", "00:00:20", true, 0, "flash"},
        {"web", 3600, true, "WEB", "01:00:00", true, 1, "web"},
        {"", 0, false, "Flash", "00:00:30", false, 1, ""},
        {"gif", -5, false, "Flash", "00:00:30", true, 1, "web"},
        {"FLASH", 7, false, "Flash", "00:00:07", false, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // Type, file name and stay are passed in and written back by the dialog, so each case
        // works on its own copies.
        QString type = c.type;
        QString fileName = "/kiosk/menu.swf";
        int stay = c.stay;
        WhenShown<TRelatedTouchScreenEditForm>([&](TRelatedTouchScreenEditForm *form) {
            EXPECT_EQ(form->windowTitle(), "Related Touch Screen...");
            auto *enable = Child<QCheckBox>(form, "chk1");
            auto *types = Child<QComboBox>(form, "cbo1");
            EXPECT_EQ(enable->isChecked(), c.enabled);
            EXPECT_EQ(types->currentText(), c.shown);
            EXPECT_EQ(Child<QLineEdit>(form, "edt1")->text(), "/kiosk/menu.swf");
            EXPECT_EQ(Child<QLineEdit>(form, "edt2")->displayText(), c.shownTime);
            if (QByteArray(c.type) == "web")
                Grab(form, "touch_screen_dialog");
            enable->setChecked(c.enable);
            types->setCurrentIndex(c.entry);
            Child<QLineEdit>(form, "edt1")->setText("/kiosk/next.swf");
            form->OkButton()->click();
        });
        ASSERT_TRUE(editors::ExecuteRelatedTouchScreenEditForm(nullptr, type, fileName, stay));
        EXPECT_EQ(type, c.saved);
        EXPECT_EQ(fileName, "/kiosk/next.swf");
        // The time field was left alone, so the stay comes back as it was shown: -5 opens as
        // 00:00:30 and returns 30.
        EXPECT_EQ(stay, c.stay > 0 ? c.stay : 30);
    }
}

TEST_F(ScheduleTouchTest, TouchScreenWithAnUnreadableTimeStaysOpenAndBrowsesFlashFiles)
{
    QString type = "web";
    QString fileName = "/kiosk/menu.swf";
    int stay = 45;
    QString shown;
    bool stillOpen = false;
    WhenShown<TRelatedTouchScreenEditForm>([&](TRelatedTouchScreenEditForm *form) {
        choosers_.files = {"/kiosk/other.swf"};
        Child<QToolButton>(form, "btn1")->click();
        EXPECT_EQ(Child<QLineEdit>(form, "edt1")->text(), "/kiosk/other.swf");
        // Even with the touch screen switched off, OK still checks the time and refuses a blank
        // one.
        Child<QCheckBox>(form, "chk1")->setChecked(false);
        // Clearing removes the digits but leaves the blanks and colons, which is why the message
        // quotes "  :  :  " and not an empty text.
        Child<QLineEdit>(form, "edt2")->clear();
        // Must be arranged before the click on OK, since the message box comes up during that
        // click.
        workspacetest::CloseMessageBox(&shown);
        form->OkButton()->click();
        // Noted before Cancel, which hides the form in any case.
        stillOpen = form->isVisible();
        form->CancelButton()->click();
    });
    EXPECT_FALSE(editors::ExecuteRelatedTouchScreenEditForm(nullptr, type, fileName, stay));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(shown, "\"  :  :  \" is not a valid time!");
    EXPECT_EQ(choosers_.filters, QStringList{"Flash Files (*.swf)|*.swf|All Files|*.*"});
    // Cancel drops the chosen file and the cleared check box along with the time, so all three
    // values are those passed in.
    EXPECT_EQ(type, "web");
    EXPECT_EQ(fileName, "/kiosk/menu.swf");
    EXPECT_EQ(stay, 45);
}

}  // namespace
}  // namespace editorstest
