// The touch-screen window: the enabled rule, the edits, the stay time in
// both directions (and that it marks the document), the browse button and
// the package of a web address.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "setting_window_fixture.h"
#include "settings/ui/touch_screen_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TTouchScreenManager;
using settings::ui::TTouchScreenEditForm;
using testsupport::ReadFile;
using testsupport::WriteFile;
using workspacetest::Child;

// Opens the touch-screen window and keeps pointers to the enabling box and the four widgets that
// depend on it. They are found by name and belong to the form.
class TouchScreenEditFormTest : public KindWindowFixture<TTouchScreenManager, TTouchScreenEditForm> {
protected:
    void SetUp() override
    {
        // The window has to exist before the look-ups, since Child searches inside form.
        SettingWindowFixture::SetUp();
        OpenWindow(true);
        enable = Child<QCheckBox>(form.get(), "chk1");
        type = Child<QComboBox>(form.get(), "cbo1");
        file = Child<QLineEdit>(form.get(), "edt1");
        browse = Child<QToolButton>(form.get(), "btn1");
        stay = Child<QLineEdit>(form.get(), "edt2");
    }
    QString Title(bool modified) const { return "TouchScreen - " + manager->GetFileName() + (modified ? " *" : ""); }
    // Reads the enabled state of the four dependent widgets in one fixed order, so that a test can
    // compare them with a single vector, as in four times false while the box is unchecked.
    std::vector<bool> Enabled() const
    {
        return {type->isEnabled(), file->isEnabled(), browse->isEnabled(), stay->isEnabled()};
    }

    QCheckBox *enable = nullptr;
    QComboBox *type = nullptr;
    QLineEdit *file = nullptr;
    QToolButton *browse = nullptr;
    QLineEdit *stay = nullptr;
};

TEST_F(TouchScreenEditFormTest, ANewDocumentIsOffWithEverythingGreyedAndExports)
{
    EXPECT_FALSE(enable->isChecked());
    EXPECT_EQ(type->currentText(), "Flash");
    EXPECT_EQ(file->text(), "");
    EXPECT_EQ(stay->text(), "00:00:30");
    EXPECT_EQ(stay->inputMask(), "09:99:99;_");
    EXPECT_EQ(Enabled(), std::vector<bool>(4, false));
    // While off, the package holds the enable attribute alone: the kind, the address and the stay
    // time are left out.
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"touchscreen\" "
              "version=\"151118\">\r\n  <touchscreen enable=\"false\"/>\r\n</configure>\r\n");
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "\r\n");
}

TEST_F(TouchScreenEditFormTest, EditsReachTheDocumentAndTheStayTimeMarksItToo)
{
    enable->click();
    EXPECT_EQ(Enabled(), std::vector<bool>(4, true));
    // Index 1 of the list is stored as type 1, which the package below writes as type "web" with a
    // url attribute.
    type->setCurrentIndex(1);
    EXPECT_EQ(manager->SettingsFile().ScreenType(), 1);
    // The ampersand stays raw in the document and in the saved file, but must become &amp; inside
    // the XML attribute.
    file->setText("http://a.example/?a=1&b=2");
    EXPECT_EQ(manager->SettingsFile().FileName(), "http://a.example/?a=1&b=2");
    // Saving takes the star off the title, so the star expected further down can come only from
    // the change of the stay time.
    ASSERT_TRUE(manager->SaveFile());
    EXPECT_EQ(form->windowTitle(), Title(false));

    stay->setFocus();
    stay->setCursorPosition(0);
    // The six digits overwrite the masked text from the start and skip the colons, giving
    // 00:02:00, which is 2 * 60 = 120 seconds.
    QTest::keyClicks(stay, "000200");
    EXPECT_EQ(stay->text(), "00:02:00");
    EXPECT_EQ(manager->SettingsFile().StayTime(), 120);
    EXPECT_EQ(form->windowTitle(), Title(true));
    // Half typed: no time yet, the stay time stays.
    stay->setText("1");
    EXPECT_EQ(manager->SettingsFile().StayTime(), 120);
    // The full time is put back so that the export below starts from a complete text.
    stay->setText("00:02:00");

    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"touchscreen\" "
              "version=\"151118\">\r\n  <touchscreen enable=\"true\"\r\n"
              "    type=\"web\" url=\"http://a.example/?a=1&amp;b=2\"\r\n    staytime=\"120\"\r\n    />\r\n"
              "</configure>\r\n");
    form->hide();
    // StayTime was changed after the explicit save, so 120 here shows that the file was written
    // again since then.
    EXPECT_EQ(ReadFile(manager->GetFileName()), "[General]\r\nItemCount=0\r\nEnable=1\r\nType=1\r\n"
                                                "FileName=http://a.example/?a=1&b=2\r\nStayTime=120\r\n");

    // A second manager and window check the way from the stored 120 seconds to the box. The
    // manager is declared first and so outlives the window built on it.
    TTouchScreenManager reopened;
    reopened.Load();
    TTouchScreenEditForm again(reopened, senders_);
    EXPECT_EQ(Child<QLineEdit>(&again, "edt2")->text(), "00:02:00");

    enable->click();
    EXPECT_EQ(Enabled(), std::vector<bool>(4, false));
}

TEST_F(TouchScreenEditFormTest, BrowsePutsTheChosenFileInTheEdit)
{
    // A disabled button ignores click(), so the box must be checked before browsing.
    enable->click();
    const QString flash = NewFolder("media") + "/a.swf";
    WriteFile(flash, "FWS");
    // The answer of the open dialog has to be set before the click that asks for it.
    prompts_.openChoice = flash;
    browse->click();
    EXPECT_EQ(file->text(), flash);
    // Text that the window puts into the edit itself must reach the document just as typed text
    // does.
    EXPECT_EQ(manager->SettingsFile().FileName(), flash);
    EXPECT_EQ(prompts_.asked.back(), "open");
}

}  // namespace
}  // namespace settingsuitest
