// The configuration tool's window driven offscreen: what a click does to the
// package, the script, file.txt and nodewright.ini.
#include "main_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/time_utility.h"
#include "core/ui/dorun_application.h"
#include "golden_scripts.h"
#include "platform/single_instance_message.h"
#include "support/test_files.h"
#include "upgrade_script.h"

using nodewrighttest::GoldenScripts;
using nodewrighttest::TGoldenScript;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Indexed by operating system, 0 to 2: the passwords expected to open a package when
// nodewright.ini sets none of its own.
const QString Passwords[] = {"mowTeeb4ra9Lusha", "mowTeeb4ra9Lushd", "mowTeeb4ra9Lushc"};

// Gives each test its own data folder and a window that is built at the first access to it or to
// one of its controls. Clicks then leave their traces in requests_, errors_ and the folder. A test
// that needs a prepared nodewright.ini must write it before that first access, because the window
// takes its values from the file when it is built.
class MainFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data_.isValid());
        // An exception raised while a click is handled doesn't come back to the test through the
        // event delivery. The handler keeps its text, so tests compare errors_ after the click.
        core::TDorunApplication::SetExceptionHandler(
            [this](const std::exception &e) { errors_ << QString::fromUtf8(e.what()); });
    }

    void TearDown() override
    {
        // The window goes first, while the folder and the members its callback uses still exist.
        // Clearing the handler afterwards drops the captured pointer to this fixture, which would
        // dangle in the next test.
        form_.reset();
        core::TDorunApplication::SetExceptionHandler({});
    }

    TMainForm &Form()
    {
        // The callback takes the place of the save dialog, so no modal window blocks the test. It
        // reads answer_ when it is called, so a test may set the path after the window has been
        // built.
        if (!form_)
            form_ = std::make_unique<TMainForm>(DataFolder(), [this](QWidget *, const TUpgradeSaveRequest &request) {
                // Recorded before the answer is given, so a cancelled dialog counts too, and an
                // empty requests_ proves that the export stopped earlier.
                requests_.push_back(request);
                return answer_;
            });
        return *form_;
    }

    void Restart()
    {
        // Without the reset Form() would return the old window. Destroying it first leaves the
        // files in the data folder as the sole source of the new window's values.
        form_.reset();
        Form();
    }

    // Ends with a slash because the window and the helpers below append names to it directly.
    QString DataFolder() const { return data_.path() + '/'; }
    QString IniFile() const { return DataFolder() + "nodewright.ini"; }
    QString TemporaryFile(const QString &name) const { return DataFolder() + "temporary/" + name; }

    template <class T>
    T *Control(const char *name)
    {
        // A missing control is reported by name but the test goes on with the null pointer, so a
        // caller that wants to stop there needs its own ASSERT.
        T *control = Form().findChild<T *>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QLineEdit *Edit(const char *name) { return Control<QLineEdit>(name); }
    QCheckBox *Check(const char *name) { return Control<QCheckBox>(name); }
    QComboBox *List(const char *name) { return Control<QComboBox>(name); }

    // Enters the settings as a user would, through the controls. The interval is turned from
    // seconds into the time text of the edit, 180 becoming 00:03:00. The two list values are used
    // as row numbers, so this relies on the lists keeping the order of the log levels and systems.
    void ShowValues(const TNodewrightSettings &s)
    {
        Edit("edt1_1")->setText(s.WebServerUrl);
        Edit("edt1_2")->setText(core::TTimeUtility::SecondsToStr(s.Interval));
        Edit("edt1_3")->setText(s.KeepAlive);
        Check("chk1_1")->setChecked(s.Compression);
        Check("chk1_2")->setChecked(s.FileLog);
        List("cbo1_1")->setCurrentIndex(s.DbLog);
        Check("chk1_3")->setChecked(s.ReportErrorLog);
        Check("chk1_4")->setChecked(s.ReportSnapshot);
        Check("chk1_5")->setChecked(s.ReportStatistics);
        List("cbo1_2")->setCurrentIndex(s.OperatingSystem);
    }

    // The click is delivered before the call returns, so tests can check errors, requests and
    // files on the next line.
    void ClickExport() { QTest::mouseClick(Control<QPushButton>("btnExport"), Qt::LeftButton); }

    // Exit code of 7za x, and the files it unpacked into a fresh folder.
    int Extract(const QString &package, const QString &password, QStringList *files = nullptr)
    {
        // A new number for each call keeps files of an earlier extraction out of the listing.
        const QString folder = DataFolder() + "unpacked" + QString::number(extractions_++);
        QProcess process;
        // -y answers the prompts, so 7za can't sit waiting for input. The values of -p and -o must
        // follow their switch without a blank.
        process.start("7za", {"x", "-y", "-p" + password, "-o" + folder, package});
        EXPECT_TRUE(process.waitForFinished(60000));
        // Hidden entries are listed too, so that a stray dot file in the package would also break
        // the comparison with the expected names.
        if (files)
            *files = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        lastFolder_ = folder;
        // Zero means that the package opened with this password; callers count on another value
        // when it is the wrong one.
        return process.exitCode();
    }

    QTemporaryDir data_;
    std::unique_ptr<TMainForm> form_;
    std::vector<TUpgradeSaveRequest> requests_;
    // The path the save dialog hands back. It starts empty, which the window takes as Cancel.
    QString answer_;
    QStringList errors_;
    QString lastFolder_;
    int extractions_ = 0;
};

TEST_F(MainFormTest, FreshStartShowsTheDefaults)
{
    EXPECT_EQ(Form().windowTitle(), "Nodewright...");
    EXPECT_EQ(Form().size(), QSize(460, 437));
    // Equal limits mean that the user can't resize the window.
    EXPECT_EQ(Form().minimumSize(), Form().maximumSize());
    EXPECT_EQ(Edit("edt1_1")->text(), "http://manager.quorvantis.example");
    EXPECT_EQ(Edit("edt1_2")->text(), "00:00:30");
    EXPECT_EQ(Edit("edt1_3")->text(), "0");
    for (const char *name : {"chk1_1", "chk1_2", "chk1_3", "chk1_4", "chk1_5"})
        EXPECT_TRUE(Check(name)->isChecked()) << name;
    EXPECT_EQ(List("cbo1_1")->currentText(), "ERROR");
    EXPECT_EQ(List("cbo1_2")->currentText(), "WIN32");
    // Showing the defaults must not store them; the file first appears with an export.
    EXPECT_FALSE(QFile::exists(IniFile()));
}

TEST_F(MainFormTest, ShowsTheCaptionsAndListItems)
{
    const auto items = [](QComboBox *list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    EXPECT_EQ(items(List("cbo1_1")), QStringList({"NONE", "ERROR", "WARN + ERROR", "INFO + WARN + ERROR"}));
    EXPECT_EQ(items(List("cbo1_2")), QStringList({"WIN32", "LINUX (PC)", "LINUX (ARM)"}));
    EXPECT_FALSE(List("cbo1_1")->isEditable());
    EXPECT_EQ(Check("chk1_1")->text(), "Compress the transfer data.");
    EXPECT_EQ(Check("chk1_2")->text(), "File Log");
    EXPECT_EQ(Check("chk1_3")->text(), "Report Error Log. (Not recommend to disable this function.)");
    EXPECT_EQ(Check("chk1_4")->text(), "Report Snapshot. (Disable this to reduce transfer data size.)");
    EXPECT_EQ(Check("chk1_5")->text(), "Report Play Log.  (Disable this to reduce transfer data size.)");
    auto *pages = Control<QTabWidget>("");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->tabText(0), "General");
    EXPECT_EQ(Control<QPushButton>("btnExport")->text(), "&Export...");
    EXPECT_TRUE(Control<QPushButton>("btnExport")->isDefault());
    EXPECT_EQ(Control<QPushButton>("btnClose")->text(), "&Close");
    EXPECT_EQ(Edit("edt1_2")->maxLength(), 8);

    // grab() renders the window without showing it. The size comparison holds at a device pixel
    // ratio of 1, since a higher one would give a larger picture.
    const QImage picture = Form().grab().toImage();
    EXPECT_EQ(picture.size(), QSize(460, 437));
    // The picture is kept only when the variable names a folder; otherwise the rendering serves
    // the size check alone.
    const QByteArray folder = qgetenv("DORUN_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(QString::fromUtf8(folder) + "/nodewright.png");
}

class MainFormExportTest : public MainFormTest, public testing::WithParamInterface<TGoldenScript> {};

// Follows one export from the controls to the package: the script in the temporary folder, the
// list file naming it, and the package's content must agree with the golden row.
TEST_P(MainFormExportTest, PackageHoldsOnlyTheGoldenScriptUnderTheSystemsPassword)
{
    const TGoldenScript &golden = GetParam();
    const int system = golden.settings.OperatingSystem;
    ShowValues(golden.settings);
    // The test doesn't create the folder "out", so the export has to cope with a target folder
    // that isn't there yet.
    answer_ = DataFolder() + "out/terminals.upgrade";
    ClickExport();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();

    const QString script = TUpgradeScript::FileName(system);
    EXPECT_EQ(ReadFile(TemporaryFile(script)), golden.bytes);
    // The list file holds the script's full path in one line, which ends with CR LF for the Linux
    // systems as well.
    EXPECT_EQ(ReadFile(TemporaryFile("file.txt")), (TemporaryFile(script) + "\r\n").toUtf8());

    QStringList files;
    // Comparing the complete listing shows that the list file and other temporary files stayed out
    // of the package.
    ASSERT_EQ(Extract(answer_, Passwords[system], &files), 0);
    EXPECT_EQ(files, QStringList{script});
    EXPECT_EQ(ReadFile(lastFolder_ + '/' + script), golden.bytes);
    // The passwords of the other two systems must fail: for system 1 these are entries 0 and 2.
    // This catches a package made with the wrong entry or with no password.
    for (int other = 0; other < 3; ++other) {
        if (other == system)
            continue;
        EXPECT_NE(Extract(answer_, Passwords[other]), 0) << other;
    }
}

// Rows 0, 2 and 3 stand for systems 0, 1 and 2. The last row can't be used here, because the
// window refuses its keep-alive "abc" before the dialog.
INSTANTIATE_TEST_SUITE_P(Systems, MainFormExportTest,
                         testing::Values(GoldenScripts()[0], GoldenScripts()[2], GoldenScripts()[3]));

TEST_F(MainFormTest, ExportWritesAllTenKeys)
{
    answer_ = DataFolder() + "a.upgrade";
    ClickExport();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
    // Compared as bytes, so key order and CR LF count as well. The interval is stored in seconds,
    // 30 for the shown 00:00:30, and check boxes are stored as 1 or 0.
    EXPECT_EQ(ReadFile(IniFile()),
              "[Configure]\r\n"
              "webserverurl=http://manager.quorvantis.example\r\n"
              "webcommunicationinterval=30\r\n"
              "webcommunicationkeepalive=0\r\n"
              "webcommunicationcompression=1\r\n"
              "filelog=1\r\n"
              "dblog=1\r\n"
              "reporterrorlog=1\r\n"
              "reportsnapshot=1\r\n"
              "reportstatistics=1\r\n"
              "operatingsystem=0\r\n");
}

TEST_F(MainFormTest, NextStartShowsTheValuesOfTheLastExport)
{
    // This row differs from the defaults in text, numbers, both lists and two of the check boxes,
    // so a value that isn't read back would show as its default.
    ShowValues(GoldenScripts()[2].settings);
    answer_ = DataFolder() + "b.upgrade";
    ClickExport();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
    EXPECT_EQ(ReadFile(IniFile()),
              "[Configure]\r\n"
              "webserverurl=http://10.0.0.7/\r\n"
              "webcommunicationinterval=180\r\n"
              "webcommunicationkeepalive=15\r\n"
              "webcommunicationcompression=1\r\n"
              "filelog=0\r\n"
              "dblog=2\r\n"
              "reporterrorlog=1\r\n"
              "reportsnapshot=0\r\n"
              "reportstatistics=1\r\n"
              "operatingsystem=1\r\n");
    // The new window knows nothing of the controls set above, so the values below can only come
    // from the saved file: 180 turns back into 00:03:00 and system 1 into the second list row.
    Restart();
    EXPECT_EQ(Edit("edt1_1")->text(), "http://10.0.0.7/");
    EXPECT_EQ(Edit("edt1_2")->text(), "00:03:00");
    EXPECT_EQ(Edit("edt1_3")->text(), "15");
    EXPECT_TRUE(Check("chk1_1")->isChecked());
    EXPECT_FALSE(Check("chk1_2")->isChecked());
    EXPECT_EQ(List("cbo1_1")->currentText(), "WARN + ERROR");
    EXPECT_TRUE(Check("chk1_3")->isChecked());
    EXPECT_FALSE(Check("chk1_4")->isChecked());
    EXPECT_TRUE(Check("chk1_5")->isChecked());
    EXPECT_EQ(List("cbo1_2")->currentText(), "LINUX (PC)");
}

struct IntervalCase {
    const char *typed;  // keys into the empty time edit
    QString error;      // empty: passes to the save dialog
};

// Lets a failing case be reported by its keys instead of a dump of the struct's bytes.
void PrintTo(const IntervalCase &c, std::ostream *os) { *os << c.typed; }

class MainFormIntervalTest : public MainFormTest, public testing::WithParamInterface<IntervalCase> {};

TEST_P(MainFormIntervalTest, OnlyFiveToOneHundredEightySecondsPass)
{
    QLineEdit *interval = Edit("edt1_2");
    // The edit has an input mask, so its colons stay after clearing. The cursor must be at the
    // start for the typed digits to fill the places from the left: "000300" becomes 00:03:00,
    // which is 180 seconds.
    interval->clear();
    interval->setFocus();
    interval->home(false);
    QTest::keyClicks(interval, GetParam().typed);
    // An empty answer ends an accepted interval at the dialog, so the checks that nothing was
    // written hold for both outcomes.
    answer_.clear();
    ClickExport();
    if (GetParam().error.isEmpty()) {
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
        EXPECT_EQ(requests_.size(), 1u);
    } else {
        EXPECT_EQ(errors_, QStringList{GetParam().error});
        EXPECT_TRUE(requests_.empty());
    }
    EXPECT_FALSE(QFile::exists(IniFile()));
    EXPECT_FALSE(QFile::exists(TemporaryFile("postupgrade.bat")));
}

// Both limits belong to the range: 5 and 180 seconds pass, while 4 and 181 are refused, as is
// 010000, an hour or 3600 seconds. Four digits leave the seconds blank, which fails as a time
// before the range is looked at and so gives another message.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainFormIntervalTest,
    testing::Values(IntervalCase{"000005", ""}, IntervalCase{"000300", ""}, IntervalCase{"000030", ""},
                    IntervalCase{"000004", "Web communication interval must be between 5-180 s"},
                    IntervalCase{"000301", "Web communication interval must be between 5-180 s"},
                    IntervalCase{"010000", "Web communication interval must be between 5-180 s"},
                    IntervalCase{"0000", "\"00:00:  \" is not a valid time!"}));

TEST_F(MainFormTest, SaveDialogProposesTheUpgradeFile)
{
    // The defaults are valid and answer_ is still empty, so the click gets as far as the dialog
    // and stops there.
    ClickExport();
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].FileName, "nodewright.upgrade");
    EXPECT_EQ(requests_[0].Filter, "Upgrade File (*.upgrade);;All Files (*)");
    EXPECT_EQ(requests_[0].DefaultSuffix, "upgrade");
}

TEST_F(MainFormTest, CancellingTheSaveDialogChangesNothing)
{
    const QByteArray ini = "[Configure]\r\nwebcommunicationinterval=60\r\n";
    // The file holds a single key on purpose of the comparison below: equal bytes show that Cancel
    // neither changes the value nor adds the missing keys.
    WriteFile(IniFile(), ini);
    Edit("edt1_1")->setText("http://other.example");
    answer_.clear();
    ClickExport();
    EXPECT_TRUE(errors_.isEmpty());
    EXPECT_EQ(requests_.size(), 1u);
    EXPECT_EQ(ReadFile(IniFile()), ini);
    // No script may be left either. A folder that doesn't exist also gives an empty list, so the
    // check doesn't require it to be there.
    EXPECT_EQ(QDir(DataFolder() + "temporary").entryList(QDir::Files), QStringList());
}

TEST_F(MainFormTest, RefusedUrlWritesNothing)
{
    // The system is WIN32 by default, and a batch file would take the ampersand as the end of the
    // command. The Linux systems accept the same address.
    Edit("edt1_1")->setText("http://a/?x=1&y=2");
    // With a usable path ready, only the check of the values can stop the export; the empty
    // requests_ shows that it runs before the dialog.
    answer_ = DataFolder() + "c.upgrade";
    ClickExport();
    EXPECT_EQ(errors_, QStringList{"Web Server URL must not contain \"&\"."});
    EXPECT_TRUE(requests_.empty());
    EXPECT_FALSE(QFile::exists(answer_));
    EXPECT_FALSE(QFile::exists(IniFile()));
    EXPECT_EQ(QDir(DataFolder() + "temporary").entryList(QDir::Files), QStringList());
}

struct KeepAliveCase {
    const char *typed;
    const char *error;
};

void PrintTo(const KeepAliveCase &c, std::ostream *os) { *os << '"' << c.typed << '"'; }

class MainFormKeepAliveTest : public MainFormTest, public testing::WithParamInterface<KeepAliveCase> {};

TEST_P(MainFormKeepAliveTest, KeepAliveThatIsNoIntegerWritesNothing)
{
    // System 2 is chosen because CheckValues accepts an empty keep-alive for it, so the case ""
    // can be refused only for not being an integer. The file also lets the test see that its old
    // values survive.
    const QByteArray ini = "[Configure]\r\nwebserverurl=http://kept.example\r\noperatingsystem=2\r\n";
    WriteFile(IniFile(), ini);
    Edit("edt1_1")->setText("http://new.example");
    Edit("edt1_3")->setText(GetParam().typed);
    answer_ = DataFolder() + "d.upgrade";
    ClickExport();
    EXPECT_EQ(errors_, QStringList{GetParam().error});
    EXPECT_TRUE(requests_.empty());
    EXPECT_FALSE(QFile::exists(answer_));
    EXPECT_EQ(ReadFile(IniFile()), ini);
    EXPECT_EQ(QDir(DataFolder() + "temporary").entryList(QDir::Files), QStringList());
}

// The last number is 2 to the power of 32, too large for 32 bits. It must be refused like text,
// not cut down to 0.
INSTANTIATE_TEST_SUITE_P(Cases, MainFormKeepAliveTest,
                         testing::Values(KeepAliveCase{"abc", "'abc' is not a valid integer value"},
                                         KeepAliveCase{"1.5", "'1.5' is not a valid integer value"},
                                         KeepAliveCase{"", "'' is not a valid integer value"},
                                         KeepAliveCase{"4294967296", "'4294967296' is not a valid integer value"}));

TEST_F(MainFormTest, KeepAliveGoesIntoTheScriptAsTyped)
{
    List("cbo1_2")->setCurrentIndex(2);
    // A leading blank and hexadecimal digits still count as an integer. The script receives the
    // text unchanged, while the settings file receives the number: 0x1F is 16 + 15 = 31.
    Edit("edt1_3")->setText(" 0x1F");
    answer_ = DataFolder() + "g.upgrade";
    ClickExport();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
    EXPECT_TRUE(ReadFile(TemporaryFile("postupgrade.sh")).contains("echo \" 0x1F\" > \"$2/communication/keepalive\""));
    EXPECT_TRUE(ReadFile(IniFile()).contains("webcommunicationkeepalive=31\r\n"));
}

TEST_F(MainFormTest, OperatingSystemOutsideTheListSelectsNoneAndRefusesTheExport)
{
    // The list has rows 0 to 2, so 3 is the first value past its end. It must lead to no selection
    // rather than to a neighbouring system, and the export then stops before the dialog.
    WriteFile(IniFile(), "[Configure]\r\noperatingsystem=3\r\n");
    EXPECT_EQ(List("cbo1_2")->currentIndex(), -1);
    ClickExport();
    EXPECT_EQ(errors_, QStringList{"Select an operating system."});
    EXPECT_TRUE(requests_.empty());
}

TEST_F(MainFormTest, PasswordsComeFromTheSettingsAndAreNeverWrittenBack)
{
    const QByteArray passwords = "[Passwords]\r\nUpgradePasswordLinuxArm=OwnArmPassword42\r\n";
    // Must be written before the list is touched, since that builds the window. It sets a password
    // for one system and leaves the others to their built-in ones.
    WriteFile(IniFile(), passwords);
    List("cbo1_2")->setCurrentIndex(2);
    answer_ = DataFolder() + "e.upgrade";
    ClickExport();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
    EXPECT_EQ(Extract(answer_, "OwnArmPassword42"), 0);
    EXPECT_NE(Extract(answer_, Passwords[2]), 0);
    // The export adds its own section behind this one and leaves these bytes as they were.
    EXPECT_TRUE(ReadFile(IniFile()).startsWith(passwords));
    EXPECT_EQ(Form().UpgradePasswordFor(0), Passwords[0]);
    for (const QLineEdit *edit : Form().findChildren<QLineEdit *>())
        EXPECT_FALSE(edit->text().contains("Password")) << edit->objectName().toStdString();
}

TEST_F(MainFormTest, ClosingSavesNothingAndTheWindowTakesTheTemporaryFilesAlong)
{
    answer_ = DataFolder() + "f.upgrade";
    ClickExport();
    ASSERT_TRUE(QFile::exists(TemporaryFile("postupgrade.bat")));
    const QByteArray ini = ReadFile(IniFile());
    // The window has to be visible first, or the check that Close hides it would pass without the
    // click doing anything.
    Form().show();
    Edit("edt1_3")->setText("99");
    QTest::mouseClick(Control<QPushButton>("btnClose"), Qt::LeftButton);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Form().result(), QDialog::Rejected);
    EXPECT_EQ(ReadFile(IniFile()), ini);
    // Destroying the window is what must remove the script and the list file, so the checks come
    // after the reset.
    form_.reset();
    EXPECT_FALSE(QFile::exists(TemporaryFile("postupgrade.bat")));
    EXPECT_FALSE(QFile::exists(TemporaryFile("file.txt")));
}

TEST_F(MainFormTest, SecondStartsBringTheWindowForwardOrCloseIt)
{
    // Starts minimized so that the first message has something to undo: the window must be visible
    // and restored, not merely still open.
    Form().showMinimized();
    Form().ReceiveInstanceMessage(platform::TSingleInstanceMessage::Front());
    EXPECT_TRUE(Form().isVisible());
    EXPECT_FALSE(Form().isMinimized());
    Form().ReceiveInstanceMessage(platform::TSingleInstanceMessage::Quit());
    EXPECT_FALSE(Form().isVisible());
}

}  // namespace
