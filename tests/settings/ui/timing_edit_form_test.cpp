// The time-synchronisation window: the enabling, the interval box in both
// directions, a value of 100 hours or more, and the package while off.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "setting_window_fixture.h"
#include "settings/ui/timing_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TTimingManager;
using settings::ui::TTimingEditForm;
using testsupport::ReadFile;
using testsupport::WriteFile;
using workspacetest::Child;

// Opens the timing window for a test and keeps pointers to three of its widgets, found by name.
// The pointers own nothing and hold good only while form lives.
class TimingEditFormTest : public KindWindowFixture<TTimingManager, TTimingEditForm> {
protected:
    void SetUp() override
    {
        // The base set-up comes first and the window is opened before the look-ups, because Child
        // searches inside form.
        SettingWindowFixture::SetUp();
        OpenWindow(true);
        enable = Child<QCheckBox>(form.get(), "chk1");
        server = Child<QLineEdit>(form.get(), "edt1");
        interval = Child<QLineEdit>(form.get(), "edt2");
    }
    QString Title(bool modified) const { return "Timing - " + manager->GetFileName() + (modified ? " *" : ""); }

    QCheckBox *enable = nullptr;
    QLineEdit *server = nullptr;
    QLineEdit *interval = nullptr;
};

TEST_F(TimingEditFormTest, NewDocumentShowsTheDefaultsWithBothBoxesDisabled)
{
    EXPECT_FALSE(enable->isChecked());
    EXPECT_EQ(server->text(), "pool.ntp.org");
    EXPECT_EQ(interval->text(), "00:01:00");
    // In a Qt input mask 0 is an optional digit and 9 a required one, so at most two hour digits
    // fit. The part after the semicolon makes "_" the sign for a missing character.
    EXPECT_EQ(interval->inputMask(), "09:99:99;_");
    EXPECT_FALSE(server->isEnabled());
    EXPECT_FALSE(interval->isEnabled());
    EXPECT_EQ(form->windowTitle(), Title(false));
}

TEST_F(TimingEditFormTest, EditsGoThroughTheSettersAndTheFileKeepsThem)
{
    enable->click();
    EXPECT_TRUE(manager->SettingsFile().Enable());
    EXPECT_TRUE(server->isEnabled());
    EXPECT_TRUE(interval->isEnabled());
    EXPECT_EQ(form->windowTitle(), Title(true));
    server->selectAll();
    QTest::keyClicks(server, "ntp.example");
    EXPECT_EQ(manager->SettingsFile().Server(), "ntp.example");

    interval->setFocus();
    interval->setCursorPosition(0);
    // Under a mask, typed digits overwrite from the cursor on and step over the colons, so 0130
    // turns 00:01:00 into 01:30:00. That is 1 * 3600 + 30 * 60 = 5400 seconds.
    QTest::keyClicks(interval, "0130");
    EXPECT_EQ(interval->text(), "01:30:00");
    EXPECT_EQ(manager->SettingsFile().Interval(), 5400);

    // A half-typed text is no time: the interval stays.
    interval->setText("1");
    EXPECT_EQ(manager->SettingsFile().Interval(), 5400);
    interval->setText("01:30:00");

    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"timing\" version=\"151102\">\r\n"
              "  <timing enable=\"true\" server=\"ntp.example\" interval=\"5400\"/>\r\n</configure>\r\n");
    // The test makes no save call of its own. By the time the window is hidden, the file must hold
    // the edited values.
    form->hide();
    EXPECT_EQ(ReadFile(manager->GetFileName()),
              "[General]\r\nItemCount=0\r\nEnable=1\r\nServer=ntp.example\r\nInterval=5400\r\n");

    enable->click();
    EXPECT_FALSE(server->isEnabled());
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "\r\n");
    // While off, the package carries an empty server and 0 seconds, although a server and 5400
    // seconds had been entered before.
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"timing\" version=\"151102\">\r\n"
              "  <timing enable=\"false\" server=\"\" interval=\"0\"/>\r\n</configure>\r\n");
}

TEST_F(TimingEditFormTest, IntervalsOfAHundredHoursOrMoreShowInFullAndStayUntilEdited)
{
    const QString file = NewFolder("open") + "/long.dti";
    // 360005 seconds are 100 * 3600 + 5, so the hours need three digits, one more than the usual
    // mask can take.
    WriteFile(file, "[General]\r\nEnable=1\r\nInterval=360005\r\n");
    prompts_.openChoice = file;
    Trigger(*form, "Act_OpenFile");
    EXPECT_EQ(interval->text(), "100:00:05");
    // Showing the long value must not write a shortened one back, nor may it mark the document as
    // modified.
    EXPECT_EQ(manager->SettingsFile().Interval(), 360005);
    EXPECT_EQ(form->windowTitle(), Title(false));
    // A new document must bring the two-digit mask back after the long value was on show.
    Trigger(*form, "Act_NewFile");
    EXPECT_EQ(interval->text(), "00:01:00");
    EXPECT_EQ(interval->inputMask(), "09:99:99;_");
}

}  // namespace
}  // namespace settingsuitest
