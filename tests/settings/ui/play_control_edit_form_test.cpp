// The play-control window: every control writes its field (and marks the
// document modified), values no control offers show no choice, the
// verification code's default, and a language change keeps the title.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "core/content_verification_settings.h"
#include "platform/language_filter.h"
#include "setting_window_fixture.h"
#include "settings/ui/play_control_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TPlayControlFile;
using settings::TPlayControlManager;
using settings::ui::TPlayControlEditForm;
using testsupport::ReadFile;
using testsupport::WriteFile;
using workspacetest::Child;

// Operates the play-control window and compares what reaches the document, the exported package
// and the saved file. The verification code is set in the configuration before the window opens,
// because the document takes its default from there. Settings that no control can produce are
// brought in as a file through the open prompt. The title shows whether a step counted as a
// modification.
class PlayControlEditFormTest : public KindWindowFixture<TPlayControlManager, TPlayControlEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        config_->ContentVerificationSettings().VerificationCode = "abc";
        OpenWindow(true);
    }
    template <class T>
    T *C(const char *name) { return Child<T>(form.get(), name); }
    const TPlayControlFile &Doc() const { return manager->SettingsFile(); }
    QString Title(bool modified) const { return "PlayControl - " + manager->GetFileName() + (modified ? " *" : ""); }
    // The section header is added here, so body holds key lines alone, each ended by CRLF.
    void OpenFile(const QByteArray &body)
    {
        const QString file = NewFolder("open") + "/mine.dpc";
        WriteFile(file, "[General]\r\n" + body);
        prompts_.openChoice = file;
        Trigger(*form, "Act_OpenFile");
    }

};

TEST_F(PlayControlEditFormTest, ShowsTheDefaultsWithTheApplicationsVerificationCode)
{
    EXPECT_EQ(form->windowTitle(), Title(false));
    // The pair rb1 and rb2 stands for dispatch modes 0 and 1. The sort list cbb1 applies to mode 0
    // only and is therefore disabled here.
    EXPECT_TRUE(C<QRadioButton>("rb2")->isChecked());
    EXPECT_FALSE(C<QRadioButton>("rb1")->isChecked());
    EXPECT_FALSE(C<QComboBox>("cbb1")->isEnabled());
    EXPECT_EQ(C<QLineEdit>("edt1")->text(), "abc");
    // The code stays readable on screen instead of being masked.
    EXPECT_EQ(C<QLineEdit>("edt1")->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(C<QRadioButton>("rb4")->isChecked());
    EXPECT_TRUE(C<QCheckBox>("chk4")->isChecked());
    EXPECT_EQ(C<QComboBox>("cbb2")->currentText(), "AUTO");
    EXPECT_EQ(C<QComboBox>("cbb5")->currentText(), "MPlayer");

    // The default is taken when New asks for it.
    config_->ContentVerificationSettings().VerificationCode = "later";
    Trigger(*form, "Act_NewFile");
    EXPECT_EQ(C<QLineEdit>("edt1")->text(), "later");
}

TEST_F(PlayControlEditFormTest, EveryControlWritesItsFieldAndTheFirstChangeMarksTheTitle)
{
    // click() acts as a user would, while setChecked() would not emit clicked().
    C<QRadioButton>("rb1")->click();
    EXPECT_EQ(Doc().ScriptDispatchMode(), 0);
    EXPECT_TRUE(C<QComboBox>("cbb1")->isEnabled());
    EXPECT_EQ(form->windowTitle(), Title(true));
    C<QComboBox>("cbb1")->setCurrentIndex(1);
    C<QCheckBox>("chk1")->click();
    C<QLineEdit>("edt1")->clear();
    // The quotation mark is there to test escaping: the package must write it as &quot; while the
    // saved file keeps it raw.
    QTest::keyClicks(C<QLineEdit>("edt1"), "x\"y");
    C<QCheckBox>("chk2")->click();
    C<QComboBox>("cbb2")->setCurrentIndex(3);
    C<QComboBox>("cbb3")->setCurrentIndex(2);
    C<QComboBox>("cbb4")->setCurrentIndex(1);
    C<QRadioButton>("rb3")->click();
    C<QCheckBox>("chk3")->click();
    // This box is on by default, so one click turns it off, whereas the same click turns the other
    // boxes on.
    C<QCheckBox>("chk4")->click();
    EXPECT_EQ(Doc().ScriptSortMethod(), 1);
    EXPECT_TRUE(Doc().SynchronizeMode());
    EXPECT_EQ(Doc().VerificationCode(), "x\"y");
    EXPECT_TRUE(Doc().ZoomContents());
    EXPECT_EQ(Doc().WindowsVideoFileRenderType(), 3);
    EXPECT_EQ(Doc().LinuxVideoFileRenderType(), 2);
    EXPECT_EQ(Doc().WindowsVideoStreamRenderType(), 1);
    EXPECT_EQ(Doc().NotifyDispatchType(), 0);
    EXPECT_TRUE(Doc().ShowFloatingClockOnIdle());
    EXPECT_FALSE(Doc().AutoRemoveUselessScripts());
    // Going back to mode 1 disables the sort list but keeps its value: the package below still
    // names the old script's priority.
    C<QRadioButton>("rb2")->click();
    EXPECT_EQ(Doc().ScriptDispatchMode(), 1);
    EXPECT_FALSE(C<QComboBox>("cbb1")->isEnabled());

    // The Linux stream type was not touched, so it appears with its default MPLAYER next to the
    // three changed ones.
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<configure configuretype=\"playcontrol\" version=\"170209\">\r\n"
              "  <playcontrol\r\n"
              "    scriptdispatchmode=\"ONLY_THE_LAST_CONTENT\" scriptsortmethod=\"PRIORITY_OF_USE_THE_OLD_SCRIPT\" "
              "synchronizemode=\"true\" verificationcode=\"x&quot;y\" zoomcontents=\"true\"\r\n"
              "    windowsvideofilerendertype=\"VMR7\" linuxvideofilerendertype=\"MPLAYER\" "
              "windowsvideostreamrendertype=\"VMR9\" linuxvideostreamrendertype=\"MPLAYER\"\r\n"
              "    notifydispatchmode=\"ALL_AVAILABLE_NOTIFIES\"\r\n"
              "    autoremoveuselessscripts=\"false\" showfloatingclockonidle=\"true\"\r\n"
              "  />\r\n"
              "</configure>\r\n");

    // Hiding the window saves the document: the star goes and the values can be read from the
    // file.
    form->hide();
    EXPECT_EQ(form->windowTitle(), Title(false));
    const QByteArray saved = ReadFile(manager->GetFileName());
    EXPECT_TRUE(saved.contains("ZoomContents=1\r\nVerificationCode=x\"y\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("AutoRemoveUselessScripts=0\r\n"));
}

TEST_F(PlayControlEditFormTest, TypingOnlyTheVerificationCodeStillMarksTheDocumentSoNewAsks)
{
    // The key lands behind the preset abc, which gives abc9.
    QTest::keyClicks(C<QLineEdit>("edt1"), "9");
    EXPECT_EQ(form->windowTitle(), Title(true));
    prompts_.saveAnswer = core::TSaveAnswer::Cancel;
    Trigger(*form, "Act_NewFile");
    // Stops the test before first() is called on an empty list.
    ASSERT_FALSE(prompts_.asked.isEmpty());
    EXPECT_TRUE(prompts_.asked.first().startsWith("save:"));
    // Cancel must leave the document as it was, with the typed code in it.
    EXPECT_EQ(Doc().VerificationCode(), "abc9");
}

TEST_F(PlayControlEditFormTest, ValuesNoControlOffersShowNoChoiceAndExportByTheirRules)
{
    // All four numbers lie outside what the controls offer, so none can be shown as a choice.
    OpenFile("ScriptDispatchMode=2\r\nWindowsVideoFileRenderType=7\r\nLinuxVideoStreamRenderType=4\r\n"
             "NotifyDispatchType=5\r\n");
    EXPECT_FALSE(C<QRadioButton>("rb1")->isChecked());
    EXPECT_FALSE(C<QRadioButton>("rb2")->isChecked());
    EXPECT_FALSE(C<QComboBox>("cbb1")->isEnabled());
    EXPECT_EQ(C<QComboBox>("cbb2")->currentIndex(), -1);
    EXPECT_EQ(C<QComboBox>("cbb5")->currentIndex(), -1);
    EXPECT_FALSE(C<QRadioButton>("rb3")->isChecked());
    EXPECT_FALSE(C<QRadioButton>("rb4")->isChecked());
    // Showing no choice must not be stored as a change, so the title has no star and the document
    // keeps its 2.
    EXPECT_EQ(form->windowTitle(), Title(false));
    EXPECT_EQ(Doc().ScriptDispatchMode(), 2);
    // In the package the unknown numbers fall back to known words: mode 2 is written like mode 1,
    // render type 7 as AUTO, stream type 4 as MPLAYER and notify type 5 as ONLY_THE_LAST_NOTIFY.
    EXPECT_EQ(ExportedMember(*form, "configure.info"),
              "ONLY_THE_LAST_CONTENT,PRIORITY_OF_USE_THE_NEW_SCRIPT,ASYNCHRONIZE,NOT_ZOOM_CONTENTS,WIN32=AUTO,"
              "LINUX=AUTO,WIN32=WMP,LINUX=MPLAYER,ONLY_THE_LAST_NOTIFY,AUTO_REMOVE_USELESS_SCRIPTS,"
              "NOT_SHOW_FLOATING_CLOCK\r\n");
}

TEST_F(PlayControlEditFormTest, LanguageChangeTranslatesTheMenusButKeepsTheTitle)
{
    QTemporaryDir lang;
    WriteFile(lang.path() + "/Deutsch.ini",
              "[TPlayControlEditForm]\r\nself.Caption=Wiedergabe\r\nMenu_1=&Datei\r\nrb1.Caption=Alle\r\n");
    platform::TLanguageFilter filter(lang.path());
    filter.Activate();
    // Built after the filter became active, and separate from the fixture's window.
    TPlayControlEditForm translated(*manager, senders_);
    // The document is modified before the language changes, so a rebuilt title would show the file
    // name and a star.
    QTest::keyClicks(Child<QLineEdit>(&translated, "edt1"), "1");
    filter.SetLanguageIndex(0);
    EXPECT_EQ(Child<QRadioButton>(&translated, "rb1")->text(), "Alle");
    EXPECT_EQ(translated.menuBar()->actions().first()->text(), "&Datei");
    // The form's own caption is translated, the title is not built anew.
    EXPECT_EQ(translated.windowTitle(), "Wiedergabe");
    // The next regular update puts the file name and the star behind the translated caption.
    translated.UpdateCaption(manager->GetFileName(), true);
    EXPECT_EQ(translated.windowTitle(), "Wiedergabe - " + manager->GetFileName() + " *");
}

}  // namespace
}  // namespace settingsuitest
