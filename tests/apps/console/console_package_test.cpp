// Packages the console builds: the lines it writes while building, and the
// project inside the package that 7za opens.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "console_fixture.h"
#include "core/date_time_text.h"
#include "model/content_item.h"
#include "model/file_db.h"
#include "model/period_item.h"
#include "model/play_item.h"
#include "model/play_item_type.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "support/test_folders.h"

#include "support/test_files.h"

namespace consoletest {
namespace {

using model::TPlayItemType;

using testsupport::ReadFile;

// The captions in play order, so one comparison checks which items a window has, how many and in
// what order. A window without media gives an empty list.
QStringList Captions(const model::TWindowItem &window)
{
    QStringList captions;
    for (int i = 0; i < window.GetPlayCount(); ++i)
        captions << window.GetPlay(i)->Caption();
    return captions;
}

// Follows one package from the printed lines to the loaded project, with one picture in the first
// window and one text in the second. The counts are checked with ASSERT before an item is fetched,
// so a missing item ends the test instead of being dereferenced.
TEST_F(ConsoleTest, BuildsAPackageOfTheTemplateAndTheMedia)
{
    WriteTemplate(2);
    const QString picture = WritePicture("media/picture.png");
    const QString text = WriteFile("media/notes.txt", "Hello\n");
    // Lines before the first "@" go to window 1. "@2" then moves the target to window 2, which is
    // GetWindow(1), as the project counts from 0.
    WriteFile("media.txt", "media/picture.png\n@2\nmedia/notes.txt\n");

    const TRun run = Run({"-windowtemplate", "layout.tpl", "-medialist", "media.txt", "-output", "out/sample.package"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // The whole output is compared, so an added, missing or reordered progress line fails. The
    // paths appear as listed, not as full paths.
    EXPECT_EQ(run.output.toStdString(),
              "\n"
              "Preparing file db...\n"
              " Screen Size: 640 X 480\n"
              " Screen Orientation: NORMAL\n"
              " Date: Forever\n"
              " Time: All Day\n"
              "Creating script...\n"
              "Copying file \"media/picture.png\"...\n"
              "Copying file \"media/notes.txt\"...\n"
              "Creating package \"out/sample.package\"...\n"
              "Finished.\n");

    const QString folder = Extract(Path("out/sample.package"));
    // Must stop here on failure: with an empty folder, LoadProject would look for "/script.dsc" in
    // the root of the file system.
    ASSERT_FALSE(folder.isEmpty());
    const QByteArray script = ReadFile(folder + "/script_.xml");
    // The caption is the output name without its folder and extension: "out/sample.package" gives
    // "sample".
    EXPECT_TRUE(script.contains("<script caption=\"sample\" ")) << script.toStdString();

    const std::unique_ptr<model::TFileDB> project = LoadProject(folder);
    // This and the references below point into the loaded project, so project has to stay alive
    // until the end of the test.
    const model::TRegionItem &region = *project->Root();
    EXPECT_EQ(region.RegionName(), "All");
    EXPECT_EQ(region.RegionCode(), "");
    EXPECT_FALSE(region.UseParentScreenSettings());
    EXPECT_EQ(region.ScreenWidth(), 640);
    EXPECT_EQ(region.ScreenHeight(), 480);
    EXPECT_FALSE(region.TextAntialiasing());
    EXPECT_EQ(region.Content()->Caption(), "Content");
    ASSERT_EQ(region.Content()->GetScriptCount(), 1);
    const model::TScriptItem &schedule = *region.Content()->GetScript(0);
    ASSERT_EQ(schedule.GetPeriodCount(), 1);
    // Date type 0 and time type 0 belong to the "Forever" and "All Day" printed above; the test
    // with dates and times expects 1 for both.
    EXPECT_EQ(schedule.GetPeriod(0)->DateType(), 0);
    EXPECT_EQ(schedule.GetPeriod(0)->StartDate(), 0);
    EXPECT_EQ(schedule.GetPeriod(0)->TimeType(), 0);
    ASSERT_EQ(schedule.GetProgramCount(), 1);
    const model::TProgramItem &program = *schedule.GetProgram(0);
    EXPECT_EQ(program.Caption(), "Program");
    ASSERT_EQ(program.GetWindowCount(), 2);
    // Two windows on 640 pixels are 320 wide each, so the second runs from 320 to 640. Its filter
    // type is 2147483647 - 1, which shows that such large values survive the trip through the
    // package.
    EXPECT_EQ(program.GetWindow(1)->Rect(), (model::TWindowRect{320, 0, 640, 480}));
    EXPECT_EQ(program.GetWindow(1)->FilterType(), 2147483646);

    ASSERT_EQ(program.GetWindow(0)->GetPlayCount(), 1);
    const model::TPlayItem &image = *program.GetWindow(0)->GetPlay(0);
    EXPECT_EQ(image.PlayItemType(), static_cast<int>(TPlayItemType::ImageFile));
    EXPECT_EQ(image.Caption(), "picture");
    // The listed relative path is kept. It resolves while building because Run starts the program
    // in the work folder.
    EXPECT_EQ(image.FileName(), "media/picture.png");
    EXPECT_EQ(image.AspectRatio(), 1);
    EXPECT_EQ(image.StayTime(), 10);

    ASSERT_EQ(program.GetWindow(1)->GetPlayCount(), 1);
    const model::TPlayItem &notes = *program.GetWindow(1)->GetPlay(0);
    EXPECT_EQ(notes.PlayItemType(), static_cast<int>(TPlayItemType::TextFile));
    EXPECT_EQ(notes.Caption(), "notes");
    // Neither the media list nor a switch in the usage text sets these values, so they check what
    // the builder fills in by itself.
    EXPECT_EQ(notes.Align(), 1);
    EXPECT_EQ(notes.FontSize(), 28);
    EXPECT_EQ(notes.FontColor(), 16777215);
    EXPECT_EQ(notes.MoveSpeed(), 50);
    EXPECT_EQ(notes.StayTime(), 10);
    EXPECT_EQ(notes.BackgroundColor1(), 0);
}

// Checks the period twice, in the printed line and in the packaged project. The stop time is given
// as "20:30", so the test also covers a time without seconds, which is printed as 20:30:00.
TEST_F(ConsoleTest, DatesAndTimesBecomeTheSchedulePeriod)
{
    WriteTemplate(1);
    WritePicture("p.png");
    WriteFile("media.txt", "p.png\n");
    const TRun run = Run({"-windowtemplate", "layout.tpl", "-medialist", "media.txt", "-output", "dated.package",
                          "-date", "-startdate", "2026-12-01", "-stopdate", "2026-12-31", "-time", "-starttime",
                          "08:00:00", "-stoptime", "20:30"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // Dates are entered with dashes and printed with slashes.
    EXPECT_TRUE(run.output.contains("\n Date: 2026/12/01 - 2026/12/31\n Time: 08:00:00 - 20:30:00\n"))
        << run.output.toStdString();

    const QString folder = Extract(Path("dated.package"));
    ASSERT_FALSE(folder.isEmpty());
    const std::unique_ptr<model::TFileDB> project = LoadProject(folder);
    const model::TPeriodItem &period = *project->Root()->Content()->GetScript(0)->GetPeriod(0);
    EXPECT_EQ(period.DateType(), 1);
    // The expected day numbers come from DateToDays, so the test does not repeat the day from
    // which they are counted.
    EXPECT_EQ(period.StartDate(), core::DateToDays(QDate(2026, 12, 1)));
    EXPECT_EQ(period.StopDate(), core::DateToDays(QDate(2026, 12, 31)));
    EXPECT_EQ(period.TimeType(), 1);
    // Times are fractions of a day: 08:00 is 8 / 24, about 0.3333, and 20:30 is 20.5 / 24, about
    // 0.8542. EXPECT_DOUBLE_EQ allows for the rounding of such fractions.
    EXPECT_DOUBLE_EQ(period.StartTime(), 8.0 / 24);
    EXPECT_DOUBLE_EQ(period.StopTime(), 20.5 / 24);
}

// Window selectors, windows without media, media beyond the template's
// windows, the search path and the kinds by extension.
TEST_F(ConsoleTest, MediaListLinesGoToTheirWindows)
{
    WriteTemplate(3);
    WritePicture("a.png");
    // WritePicture names the PNG format itself, so this file and "c.gif" hold PNG data whatever
    // their extensions say. The kinds expected below can therefore come from the extension alone.
    WritePicture("media/b.JPG");
    WriteFile("media/clip.MPG", "not really a video");
    WriteFile("media/movie.swf", "not really Flash");
    WritePicture("c.gif");
    // "a.png" comes before a selector and goes to window 1. The blank line adds nothing. "@5"
    // points past the three windows, so its "a.png" is dropped. Returning to "@1" and "@3" appends
    // to those windows: window 1 ends with a, b and window 3 with clip, movie, c. The "\r\n" line
    // ends must not become part of a name or number.
    WriteFile("media.txt",
              "a.png\r\n"
              "\r\n"
              "@3\r\n"
              "clip.MPG\r\n"
              "@5\r\n"
              "a.png\r\n"
              "@1\r\n"
              "b.JPG\r\n"
              "@3\r\n"
              "movie.swf\r\n"
              "c.gif\r\n");
    // "a.png" and "c.gif" lie in the work folder, while "b.JPG", "clip.MPG" and "movie.swf" can be
    // found through the search path alone.
    const TRun run = Run({"-windowtemplate", "layout.tpl", "-medialist", "media.txt", "-output", "w.package",
                          "-mediasearchpath", "media/"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    const QString folder = Extract(Path("w.package"));
    ASSERT_FALSE(folder.isEmpty());
    const std::unique_ptr<model::TFileDB> project = LoadProject(folder);
    const model::TProgramItem &program = *project->Root()->Content()->GetScript(0)->GetProgram(0);
    ASSERT_EQ(program.GetWindowCount(), 3);
    EXPECT_EQ(Captions(*program.GetWindow(0)), (QStringList{"a", "b"}));
    // Window 2 is never selected, yet it stays in the program with an empty list.
    EXPECT_EQ(Captions(*program.GetWindow(1)), QStringList{});
    EXPECT_EQ(Captions(*program.GetWindow(2)), (QStringList{"clip", "movie", "c"}));

    const model::TPlayItem &b = *program.GetWindow(0)->GetPlay(1);
    // The stored name is the path where the file was found, with the search path in front, not the
    // bare "b.JPG" of the list.
    EXPECT_EQ(b.FileName(), "media/b.JPG");
    EXPECT_EQ(b.PlayItemType(), static_cast<int>(TPlayItemType::ImageFile));
    const model::TPlayItem &clip = *program.GetWindow(2)->GetPlay(0);
    EXPECT_EQ(clip.PlayItemType(), static_cast<int>(TPlayItemType::VideoFile));
    EXPECT_EQ(clip.AspectRatio(), 1);
    EXPECT_EQ(clip.Orientation(), 1);
    const model::TPlayItem &movie = *program.GetWindow(2)->GetPlay(1);
    EXPECT_EQ(movie.PlayItemType(), static_cast<int>(TPlayItemType::FlashFile));
    EXPECT_EQ(movie.RepeatTimes(), 1);
    EXPECT_EQ(movie.PlayTime(), 10);
    const model::TPlayItem &gif = *program.GetWindow(2)->GetPlay(2);
    EXPECT_EQ(gif.PlayItemType(), static_cast<int>(TPlayItemType::GifImageFile));
    EXPECT_EQ(gif.AspectRatio(), 1);
}

// Uses a fixture by its path outside the work folder, so the printed line is expected to carry
// that whole path. The item keeps its Word kind after the conversion.
TEST_F(ConsoleTest, WordDocumentIsConvertedIntoThePackage)
{
    WriteTemplate(1);
    const QString letter = testsupport::FixturesDir() + "/apps/console/letter.doc";
    WriteFile("media.txt", letter.toUtf8() + "\n");
    const TRun run = Run({"-windowtemplate", "layout.tpl", "-medialist", "media.txt", "-output", "doc.package"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // The match starts at "Creating script..." so the conversion line has to follow it directly,
    // with no copy line between them.
    EXPECT_TRUE(run.output.contains("\nCreating script...\nConverting DOC file \"" + letter + "\"...\n"))
        << run.output.toStdString();

    const QString folder = Extract(Path("doc.package"));
    ASSERT_FALSE(folder.isEmpty());
    const std::unique_ptr<model::TFileDB> project = LoadProject(folder);
    const model::TWindowItem &window =
        *project->Root()->Content()->GetScript(0)->GetProgram(0)->GetWindow(0);
    ASSERT_EQ(window.GetPlayCount(), 1);
    const model::TPlayItem &word = *window.GetPlay(0);
    EXPECT_EQ(word.PlayItemType(), static_cast<int>(TPlayItemType::MSWordFile));
    EXPECT_EQ(word.Caption(), "letter");
    EXPECT_EQ(word.BackgroundColor1(), 12632256);
    EXPECT_EQ(word.MoveSpeed(), 50);
}

// The media list has lists for windows 1 to 100 only; further windows of the
// template stay empty.
TEST_F(ConsoleTest, TemplateWindowsBeyondTheHundredthGetNoMedia)
{
    // 101 windows of width 10 fill the 1010 pixels: the last one, i = 100, runs from 1000 to 1010.
    QByteArray xml = "<windows screenwidth=\"1010\" screenheight=\"10\" screenorientation=\"270\">";
    for (int i = 0; i < 101; ++i)
        xml += QStringLiteral("<window left=\"%1\" top=\"0\" right=\"%2\" bottom=\"10\" filtertype=\"1024\"/>")
                   .arg(i * 10)
                   .arg(i * 10 + 10)
                   .toUtf8();
    WriteFile("wide.tpl", xml + "</windows>");
    WritePicture("p.png");
    // "@100" is the highest selector the list accepts and means GetWindow(99). With nothing listed
    // before it, window 1 stays empty as well.
    WriteFile("media.txt", "@100\np.png\n");
    const TRun run = Run({"-windowtemplate", "wide.tpl", "-medialist", "media.txt", "-output", "wide.package"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // An orientation of 270 is printed as the number, where 0 is printed as "NORMAL". In the
    // project it is expected as the value 2, not as 270.
    EXPECT_TRUE(run.output.contains("\n Screen Size: 1010 X 10\n Screen Orientation: 270\n"))
        << run.output.toStdString();

    const QString folder = Extract(Path("wide.package"));
    ASSERT_FALSE(folder.isEmpty());
    const std::unique_ptr<model::TFileDB> project = LoadProject(folder);
    EXPECT_EQ(project->Root()->ScreenOrientation(), 2);
    const model::TProgramItem &program = *project->Root()->Content()->GetScript(0)->GetProgram(0);
    ASSERT_EQ(program.GetWindowCount(), 101);
    EXPECT_EQ(program.GetWindow(0)->GetPlayCount(), 0);
    EXPECT_EQ(Captions(*program.GetWindow(99)), QStringList{"p"});
    // The 101st window is still part of the program; it just has no media.
    EXPECT_EQ(program.GetWindow(100)->GetPlayCount(), 0);
}

// The writer reports its own failure as a line, then the program repeats it
// after "Exception: ".
TEST_F(ConsoleTest, PackageWriterFailureIsWrittenTwice)
{
    WriteTemplate(1);
    WritePicture("p.png");
    WriteFile("media.txt", "p.png\n");
    // A folder where the package should go cannot be replaced by it.
    ASSERT_TRUE(QDir().mkpath(Path("taken.package")));
    const TRun run = Run({"-windowtemplate", "layout.tpl", "-medialist", "media.txt", "-output", "taken.package"});
    EXPECT_EQ(run.exitCode, 1);
    // The output ends with a line break, so split leaves an empty last entry. takeLast then peels
    // the lines from the end: the empty entry, "Failed.", the exception line and the writer's own
    // line.
    QStringList lines = run.output.split('\n');
    // takeLast must not be called on an empty list, and it is called four times below.
    ASSERT_GE(lines.size(), 4) << run.output.toStdString();
    EXPECT_EQ(lines.takeLast(), "");
    EXPECT_EQ(lines.takeLast(), "Failed.");
    const QString exception = lines.takeLast();
    ASSERT_TRUE(exception.startsWith("Exception: ")) << run.output.toStdString();
    // "Exception: " is 11 characters long, so mid(11) leaves the bare message, which must equal
    // the line before it.
    EXPECT_EQ(lines.takeLast(), exception.mid(11));
    EXPECT_TRUE(run.output.contains("Creating script...\n"));
    // The folder has to survive the failed run as a folder.
    EXPECT_TRUE(QFileInfo(Path("taken.package")).isDir());
}

// The sample of the README, beside the program.
TEST_F(ConsoleTest, SamplePackagePlaysTheSampleMediaInTheTemplateWindows)
{
    // The trailing slash matters: file names are appended straight to this text here, and it is
    // also passed as the search path.
    const QString samples = testsupport::ProgramDir() + "/samples/";
    // The inputs are given by full path, while the output name is relative and so lands in the
    // work folder.
    const TRun run = Run({"-windowtemplate", samples + "sample.tpl", "-medialist", samples + "media.txt",
                          "-mediasearchpath", samples, "-output", "sample.package"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QString folder = Extract(Path("sample.package"));
    ASSERT_FALSE(folder.isEmpty());
    const std::unique_ptr<model::TFileDB> project = LoadProject(folder);
    const model::TProgramItem &program = *project->Root()->Content()->GetScript(0)->GetProgram(0);
    ASSERT_EQ(program.GetWindowCount(), 3);
    EXPECT_EQ(Captions(*program.GetWindow(0)), QStringList{"clip"});
    EXPECT_EQ(Captions(*program.GetWindow(1)), QStringList{"picture"});
    EXPECT_EQ(Captions(*program.GetWindow(2)), QStringList{"welcome"});
    // The raw XML is read as well, to check the order of the items in the packaged text itself.
    const QByteArray script = ReadFile(folder + "/script_.xml");
    // indexOf returns -1 when the text is missing. The search text spans two attributes, so the
    // caption has to follow the kind directly.
    const int video = script.indexOf("playinfotype=\"videofile\" caption=\"clip\"");
    const int picture = script.indexOf("playinfotype=\"imagefile\" caption=\"picture\"");
    const int text = script.indexOf("playinfotype=\"textfile\" caption=\"welcome\"");
    EXPECT_EQ(script.count("<window"), 3) << script.toStdString();
    // video > 0 rules out a missing video, and the rising order then rules out -1 for the picture
    // and the text too.
    EXPECT_TRUE(video > 0 && video < picture && picture < text) << script.toStdString();
}

}  // namespace
}  // namespace consoletest
