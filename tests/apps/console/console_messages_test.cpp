// Every message of the console builder, judged by the exit code and the whole
// standard output of the program.
#include <QDir>

#include "console_fixture.h"

namespace consoletest {
namespace {

// Compared with the whole output, so spelling and line breaks must match the program's text
// character for character.
const QString kUsage =
    "\n"
    "Useage: doruneditor_console -windowtemplate <windowtemplatefile> -medialist <medialistfile> "
    "-output <packagefile>\n"
    "[-date -startdate <yyyy-mm-dd> -stopdate <yyyy-mm-dd>]\n"
    "[-time -starttime <hh:mm:ss> -stoptime <hh:mm:ss>]\n"
    "[-mediasearchpath <mediasearchpath>]\n";

// The whole output of a run that fails before its first progress line: an empty line, the
// exception line and "Failed.".
QString Failure(const QString &message)
{
    return "\nException: " + message + "\nFailed.\n";
}

// The usage is expected on standard output, the one stream Run returns. Two arguments are the
// largest count still below the limit.
TEST_F(ConsoleTest, FewerThanThreeParametersWriteTheUsage)
{
    for (const QStringList &arguments : {QStringList{}, QStringList{"-windowtemplate", "a.tpl"}}) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.output, kUsage);
    }
}

// Failures found on the command line, before any file is read.
TEST_F(ConsoleTest, CommandLineFailuresNameWhatIsMissing)
{
    // The three required switches with their values, so rows built on them get as far as the
    // optional switches. None of these files is created, so the expected messages also show that
    // the check comes before a file is opened.
    const QStringList files = {"-windowtemplate", "a.tpl", "-medialist", "m.txt", "-output", "o.package"};
    // When both dates are missing, the start date is the one reported, as the "-DATE" row shows.
    // "2026-x-01" fails on its month text, while "2026-02-30" consists of proper numbers and fails
    // because February has no 30th day.
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"-medialist", "m.txt", "-output", "o.package"}, "Window template file not specified."},
        {{"-windowtemplate", "a.tpl", "-output", "o.package"}, "Media list file not specified."},
        {{"-windowtemplate", "a.tpl", "-medialist", "m.txt"}, "Output file not specified."},
        // A switch given last has no value.
        {{"-medialist", "m.txt", "-output", "o.package", "-windowtemplate"}, "Window template file not specified."},
        {files + QStringList{"-date", "-stopdate", "2026-01-02"}, "Start date not specified."},
        {files + QStringList{"-date", "-stopdate", "2026-01-02", "-startdate"}, "Start date not specified."},
        {files + QStringList{"-date", "-startdate", "2026-01-01"}, "Stop date not specified."},
        {files + QStringList{"-time", "-stoptime", "20:00:00"}, "Start time not specified."},
        {files + QStringList{"-time", "-starttime", "08:00:00"}, "Stop time not specified."},
        {files + QStringList{"-mediasearchpath"}, "Media search path not specified."},
        // Switch names compare without regard to case; "-date" given last
        // still asks for the dates.
        {QStringList{"-WindowTemplate", "a.tpl", "-MEDIALIST", "m.txt", "-Output", "o.package", "-DATE"},
         "Start date not specified."},
        {files + QStringList{"-date", "-startdate", "2026-x-01", "-stopdate", "2026-01-02"},
         "'x' is not a valid integer value"},
        {files + QStringList{"-date", "-startdate", "2026-02-30", "-stopdate", "2026-03-01"},
         "Invalid argument to date encode"},
        {files + QStringList{"-date", "-startdate", "20260101", "-stopdate", "2026-03-01"},
         "'' is not a valid integer value"},
        {files + QStringList{"-time", "-starttime", "eight", "-stoptime", "20:00:00"},
         "'eight' is not a valid date and time"},
        {files + QStringList{"-time", "-starttime", "08:00:00", "-stoptime", "25:00:00"},
         "'25:00:00' is not a valid date and time"},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the joined arguments tell which row
    // it was.
    for (const auto &c : cases) {
        const TRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.output, Failure(c.message)) << c.arguments.join(' ').toStdString();
    }
}

// Failures of the template and the media list, found while the project is
// prepared.
TEST_F(ConsoleTest, TemplateAndMediaListFailuresEndTheRun)
{
    // The template and the picture are valid, so the list rows can fail on their "@" line alone.
    // "badroot.tpl" is well-formed XML whose root is "layout" instead of "windows".
    WriteTemplate(2);
    WriteFile("badroot.tpl", "<?xml version=\"1.0\"?><layout screenwidth=\"1\" screenheight=\"1\"/>");
    WritePicture("p.png");
    // 0 and 101 lie just outside the accepted numbers. The limit in the message stays 100 although
    // this template has two windows, and a good line before "@0" does not save the run.
    const struct {
        QString templateFile;
        QByteArray mediaList;
        QString message;
    } cases[] = {
        {"badroot.tpl", "p.png\n", "Xml file format not correct."},
        {"layout.tpl", "@two\np.png\n", "'two' is not a valid integer value"},
        {"layout.tpl", "p.png\n@0\np.png\n", "Window number 0 in the media list is not between 1 and 100."},
        {"layout.tpl", "@101\np.png\n", "Window number 101 in the media list is not between 1 and 100."},
    };
    for (const auto &c : cases) {
        // Replaces the list of the previous row, so each run sees its own lines alone.
        WriteFile("media.txt", c.mediaList);
        const TRun run = Run({"-windowtemplate", c.templateFile, "-medialist", "media.txt", "-output", "o.package"});
        EXPECT_EQ(run.exitCode, 1) << c.message.toStdString();
        // No screen size line is expected, so these failures must come before the settings are
        // printed.
        EXPECT_EQ(run.output, "\nPreparing file db...\nException: " + c.message + "\nFailed.\n");
    }
    // Checked once after the loop, as all rows share the output name: none of them may leave a
    // package.
    EXPECT_FALSE(QFile::exists(Path("o.package")));
}

// Covers media that cannot be found and media of an unsupported kind. Both written files exist, so
// their rows must fail on the format and not on a missing file.
TEST_F(ConsoleTest, MediaFileFailuresNameThePathAsListed)
{
    WriteTemplate(1);
    WriteFile("media/notes.odt", "x");
    WriteFile("media/noextension", "x");
    // Here the settings are printed before the failure, unlike with a bad template or list.
    // "Forever" and "All Day" stand for runs without "-date" and "-time".
    const QString head =
        "\nPreparing file db...\n Screen Size: 640 X 480\n Screen Orientation: NORMAL\n Date: Forever\n Time: All Day\n";
    // A file that is found is reported with the search path in front, "media/notes.odt" for
    // "notes.odt"; one that is not found keeps the name from the list.
    const struct {
        QByteArray line;
        QStringList extra;
        QString message;
    } cases[] = {
        {"gone.png", {}, "Can not find file gone.png."},
        // Not found as written nor under the search path.
        {"gone.png", {"-mediasearchpath", "media/"}, "Can not find file gone.png."},
        {"notes.odt", {"-mediasearchpath", "media/"}, "Not support this file format: [media/notes.odt]."},
        {"media/noextension", {}, "Not support this file format: [media/noextension]."},
    };
    for (const auto &c : cases) {
        WriteFile("media.txt", c.line + "\n");
        const TRun run = Run(QStringList{"-windowtemplate", "layout.tpl", "-medialist", "media.txt", "-output",
                                         "o.package"} +
                             c.extra);
        EXPECT_EQ(run.exitCode, 1) << c.message.toStdString();
        EXPECT_EQ(run.output, head + "Exception: " + c.message + "\nFailed.\n");
    }
}

// The first run lacks both the template and the media list but must name the template, which fixes
// the order in which they are opened.
TEST_F(ConsoleTest, MissingTemplateOrMediaListFileFails)
{
    WriteTemplate(1);
    TRun run = Run({"-windowtemplate", "none.tpl", "-medialist", "media.txt", "-output", "o.package"});
    EXPECT_EQ(run.exitCode, 1);
    // Just the start is compared, because a reason that depends on the system follows the file
    // name.
    EXPECT_TRUE(run.output.startsWith("\nPreparing file db...\nException: Cannot open file \"none.tpl\"."))
        << run.output.toStdString();
    run = Run({"-windowtemplate", "layout.tpl", "-medialist", "none.txt", "-output", "o.package"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.startsWith("\nPreparing file db...\nException: Cannot open file \"none.txt\"."))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.endsWith("\nFailed.\n"));
}

}  // namespace
}  // namespace consoletest
