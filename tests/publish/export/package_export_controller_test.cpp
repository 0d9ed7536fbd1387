/*
 * Exports small projects through the controller, unpacks the resulting archives with 7za and
 * compares their members with what the project holds. The fixture gives each test its own folder
 * tree, export parameters and lists of reported messages and progress. Tests fill the project,
 * make a controller, export and then look at the archive, the output folder and the messages. A
 * controller owns a temporary folder that lasts as long as it does, so it must stay alive while a
 * test reads files there. The last tests call the static file listing, which needs no controller.
 */
#include "publish/export/package_export_controller.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/md5_digest.h"
#include "core/temporary_file_list.h"
#include "model/content_item.h"
#include "model/file_db.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/package/package_export_errors.h"
#include "publish/package/package_volume_writer.h"
#include "publish/support/package_test_project.h"

using namespace packagetest;
using publish::TPackageExportController;
using publish::TPackageVolumeWriter;

namespace {

// The default password, which opens the packages of tests that install no config manager of their
// own.
const QString kPassword = core::TConfigManager::DefaultContentPackagePassword;

// Media files are packed under the MD5 of their content plus their suffix, so tests work out the
// expected names from the bytes. The bytes pass through a QString and must therefore be valid
// UTF-8 text.
QString Digest(const QByteArray &bytes)
{
    return core::MD5DigestToHex(core::MD5OfString(QString::fromUtf8(bytes)));
}

// Extracts an archive with 7za into folder; the exit code (-1 when it did not run).
int Extract(const QString &archive, const QString &folder, const QString &password)
{
    QProcess process;
    process.start("7za", {"x", "-y", "-p" + password, "-o" + folder, archive});
    // With its input closed, 7za meets the end of input instead of waiting for an answer at a
    // prompt.
    process.closeWriteChannel();
    // This is false both when the program could not start and when two minutes pass.
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QStringList FilesIn(const QString &folder)
{
    // Hidden files are listed too, so a leftover under a dotted name would also make a comparison
    // fail. The names come sorted, which is why the tests sort their expected lists.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

class PackageExportControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work_.isValid());
        media_ = work_.path() + "/media";
        out_ = work_.path() + "/out";
        ASSERT_TRUE(QDir().mkdir(media_));
        ASSERT_TRUE(QDir().mkdir(out_));
        // This folder is only named here, unlike the two above; making it is left to the
        // controller.
        parameter_.TemporaryPath = work_.path() + "/temporary";
        parameter_.VerificationCode = "code 42";
        parameter_.DownloadDateType = "DATE";
        parameter_.DownloadBeginDate = "2026-12-01";
        parameter_.DownloadEndDate = "2026-12-31";
        parameter_.DownloadTimeType = "ANYTIME";
        parameter_.DownloadBeginTime = "08:00";
        parameter_.DownloadEndTime = "20:00";
    }

    // Makes a controller that reports into the fixture. The sign before each message records
    // success or failure, so a test checks both with one string. Controllers made in the same test
    // share these lists, and changes to parameter_ have to come before the call.
    std::unique_ptr<TPackageExportController> MakeController()
    {
        auto controller = std::make_unique<TPackageExportController>(parameter_, TestWriters());
        controller->OnMessage = [this](TPackageExportController *, const QString &text, bool succeeded) {
            messages_ << (succeeded ? "+ " : "- ") + text;
        };
        controller->OnProgress = [this](TPackageExportController *, int percent) { progress_ << percent; };
        return controller;
    }

    // Unpacks into a folder called name and returns its path. Each archive of a test needs another
    // name, or the files of two archives would mix in one listing.
    QString Extracted(const QString &archive, const QString &name)
    {
        const QString folder = work_.path() + "/x/" + name;
        EXPECT_EQ(Extract(archive, folder, kPassword), 0) << archive.toStdString();
        return folder;
    }

    // The order matters: video, picture, flash is the order in which the export meets the files,
    // and the volume, download list and media list checks rely on it. The texts must match what
    // FillProject writes.
    QStringList MediaNames() const
    {
        return {Digest("video bytes") + ".mp4", Digest("picture bytes") + ".png", Digest("flash bytes") + ".swf"};
    }

    // Every path the fixture uses lies below this folder, which is deleted together with its
    // content when the test ends.
    QTemporaryDir work_;
    QString media_;
    QString out_;
    publish::TPackageExportParameter parameter_;
    model::TFileDB project_;
    QStringList messages_;
    QList<int> progress_;
};

TEST_F(PackageExportControllerTest, PackageOpensWithThePasswordAndHoldsEveryMember)
{
    FillProject(*project_.Root(), media_);
    auto controller = MakeController();
    const QString target = out_ + "/show.package";
    controller->ExportPackage("Show", project_, {}, target);

    const QString folder = Extracted(target, "package");
    // Three media files, two scripts, one for each region, and four fixed members make nine files.
    QStringList expected = MediaNames();
    expected << "contenttype.xml" << "screentype.xml" << "script.dsc" << "script_R.xml" << "script_RS1.xml"
             << "verification.xml";
    expected.sort();
    EXPECT_EQ(FilesIn(folder), expected);
    EXPECT_EQ(ReadFile(folder + "/contenttype.xml"), "NORMAL");
    EXPECT_EQ(ReadFile(folder + "/screentype.xml"), "1");
    EXPECT_EQ(ReadFile(folder + "/verification.xml"), "code 42");
    EXPECT_EQ(ReadFile(folder + "/" + Digest("video bytes") + ".mp4"), "video bytes");
    // The temporary copy can still be read here because the controller is alive.
    EXPECT_EQ(ReadFile(folder + "/script_R.xml"), ReadFile(controller->TemporaryFiles().Folder() + "script_R.xml"));

    // The packed project must load again with both levels of the tree and with an equal first play
    // item, not merely exist.
    model::TFileDB copy;
    copy.LoadFromFile(folder + "/script.dsc");
    ASSERT_EQ(copy.Root()->GetChildCount(), 1);
    EXPECT_EQ(copy.Root()->GetFullRegionCode(), "R");
    EXPECT_EQ(copy.Root()->GetChild(0)->GetFullRegionCode(), "RS1");
    const model::TWindowItem &window = *copy.Root()->Content()->GetScript(0)->GetProgram(0)->GetWindow(0);
    EXPECT_TRUE(window.GetPlay(0)->SameAs(*project_.Root()->Content()->GetScript(0)->GetProgram(0)->GetWindow(0)->GetPlay(0)));

    EXPECT_EQ(messages_.first(), "+ Creating script...");
    EXPECT_TRUE(messages_.contains("+ Creating package \"" + target + "\"..."));
    EXPECT_EQ(messages_.last(), "+ Finished.");
    // Progress goes back to 0 once the export is over.
    EXPECT_EQ(progress_.last(), 0);
    // The package is the only file left in the output folder, so no working file stays beside it.
    EXPECT_EQ(FilesIn(out_), QStringList({"show.package"}));
}

TEST_F(PackageExportControllerTest, ProjectReadFromItsFileExportsTheSameScripts)
{
    FillProject(*project_.Root(), media_);
    const QString projectFile = work_.path() + "/show.dsc";
    model::TFileDB::CreateEmptyFile(projectFile);
    project_.SaveToFile(projectFile);
    model::TFileDB loaded;
    loaded.LoadFromFile(projectFile);

    // Exports a project and returns the lines of its main script for comparison. Both calls pass
    // the same title and differ only in the package name.
    const auto scripts = [&](model::TFileDB &project, const QString &name) {
        auto controller = MakeController();
        controller->ExportPackage("Show", project, {}, out_ + "/" + name);
        QList<QByteArray> lines = ReadFile(Extracted(out_ + "/" + name, name) + "/script_R.xml").split('\n');
        // The creation date is the only line that may differ.
        lines.removeAt(2);
        return lines;
    };
    const QList<QByteArray> fromFile = scripts(loaded, "loaded.package");
    // Guards the comparison below, which two nearly empty scripts would pass as well.
    EXPECT_GT(fromFile.size(), 100);
    EXPECT_EQ(fromFile, scripts(project_, "memory.package"));
}

TEST_F(PackageExportControllerTest, ProjectWithoutSchedulesStillHasFiveMembers)
{
    parameter_.VerificationCode.clear();
    auto controller = MakeController();
    const QString target = out_ + "/empty.package";
    controller->ExportPackage("Empty", project_, {}, target);
    const QString folder = Extracted(target, "empty");
    // An empty project has an empty region code, so its script is called script_.xml. The empty
    // verification code still gives a member, with a size of zero.
    EXPECT_EQ(FilesIn(folder),
              QStringList({"contenttype.xml", "screentype.xml", "script.dsc", "script_.xml", "verification.xml"}));
    EXPECT_TRUE(QFileInfo::exists(folder + "/verification.xml"));
    EXPECT_EQ(QFileInfo(folder + "/verification.xml").size(), 0);
}

TEST_F(PackageExportControllerTest, ExcludedMediaStaysOutOfThePackage)
{
    FillProject(*project_.Root(), media_);
    auto controller = MakeController();
    const QString target = out_ + "/show.package";
    // Media is excluded by its source path, while the package is checked for the name made from
    // its content.
    controller->ExportPackage("Show", project_, {media_ + "/back.png"}, target);
    const QStringList names = FilesIn(Extracted(target, "package"));
    EXPECT_FALSE(names.contains(Digest("picture bytes") + ".png"));
    EXPECT_TRUE(names.contains(Digest("video bytes") + ".mp4"));
}

TEST_F(PackageExportControllerTest, SplitsIntoVolumesAndDeletesStaleOnesUpTo19)
{
    FillProject(*project_.Root(), media_);
    const QString target = out_ + "/show.package";
    // Old volumes 1 to 20 are laid out so that both sides of the limit show: those up to 19 must
    // be replaced or deleted, and number 20 must keep its text.
    for (int k = 1; k <= 20; ++k)
        WriteFile(TPackageVolumeWriter::VolumeFileName(target, k), "old");

    auto controller = MakeController();
    // The three media files hold 11, 13 and 11 bytes: each fills a volume.
    controller->SetVolumeLimitForTesting({1, 20});
    controller->ExportPackage("Show", project_, {}, target);

    QStringList volumes = FilesIn(out_);
    // Three volumes go to the media files, and the scripts and other members need at least one
    // more.
    ASSERT_GE(volumes.size(), 4);
    EXPECT_TRUE(volumes.contains("show.package_20"));
    EXPECT_EQ(ReadFile(out_ + "/show.package_20"), "old");
    volumes.removeAll("show.package_20");

    QStringList members;
    // Asking for every index from 0 up to the count proves that the numbering has no gap. A stale
    // volume left behind would be caught by its old content.
    for (int k = 0; k < volumes.size(); ++k) {
        const QString volume = TPackageVolumeWriter::VolumeFileName(target, k);
        ASSERT_TRUE(volumes.contains(QFileInfo(volume).fileName())) << volume.toStdString();
        EXPECT_NE(ReadFile(volume), "old");
        EXPECT_TRUE(messages_.contains("+ Creating package \"" + volume + "\"..."));
        const QStringList names = FilesIn(Extracted(volume, QString::number(k)));
        EXPECT_FALSE(names.isEmpty());
        members << names;
    }
    // The first three volumes are the media files, in the order they were met.
    EXPECT_EQ(FilesIn(work_.path() + "/x/0"), QStringList({MediaNames()[0]}));
    EXPECT_EQ(FilesIn(work_.path() + "/x/1"), QStringList({MediaNames()[1]}));
    EXPECT_EQ(FilesIn(work_.path() + "/x/2"), QStringList({MediaNames()[2]}));
    members.sort();
    QStringList expected = MediaNames();
    expected << "contenttype.xml" << "screentype.xml" << "script.dsc" << "script_R.xml" << "script_RS1.xml"
             << "verification.xml";
    expected.sort();
    // As lists are compared and not sets, a member packed into two volumes would fail here just
    // like a missing one.
    EXPECT_EQ(members, expected);
}

TEST_F(PackageExportControllerTest, FailedExportLeavesTheEarlierPackageAsItWas)
{
    FillProject(*project_.Root(), media_);
    const QString target = out_ + "/show.package";
    WriteFile(target, "earlier package");
    WriteFile(target + "_1", "earlier volume");
    // The last item of the project names a file that is gone.
    model::TProgramItem *program = project_.Root()->Content()->GetScript(0)->GetProgram(0);
    AddPlay(*program->GetWindow(1), "Gone", media_ + "/gone.mp4");

    auto controller = MakeController();
    QString error;
    // The exception is caught by hand because its text is needed below. If nothing is thrown,
    // error stays empty and the next assertion stops the test.
    try {
        controller->ExportPackage("Show", project_, {}, target);
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    ASSERT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadFile(target), "earlier package");
    // The earlier volume must survive as well, so old volumes may not be deleted before the new
    // package is complete.
    EXPECT_EQ(ReadFile(target + "_1"), "earlier volume");
    EXPECT_EQ(FilesIn(out_), QStringList({"show.package", "show.package_1"}));
    ASSERT_FALSE(messages_.isEmpty());
    // The last message carries the same text as the exception and is marked as a failure.
    EXPECT_EQ(messages_.last(), "- " + error);
}

TEST_F(PackageExportControllerTest, VolumeFailingAfterAnotherWasWrittenLeavesTheEarlierPackageAsItWas)
{
    FillProject(*project_.Root(), media_);
    const QString target = out_ + "/show.package";
    WriteFile(target, "earlier package");
    auto controller = MakeController();
    controller->SetVolumeLimitForTesting({1, 20});
    // The second volume's only member vanishes just before it is archived.
    const QString second = TPackageVolumeWriter::VolumeFileName(target, 1);
    // The controller reports a volume before it archives it, which gives the handler the moment to
    // remove the file. By then the first volume has been written. This handler replaces the one
    // from MakeController, so messages_ stays empty in this test.
    controller->OnMessage = [&](TPackageExportController *sender, const QString &text, bool) {
        if (text == "Creating package \"" + second + "\"...")
            QFile::remove(sender->TemporaryFiles().Folder() + MediaNames()[1]);
    };
    EXPECT_ANY_THROW(controller->ExportPackage("Show", project_, {}, target));
    // Neither the finished first volume nor a part of the second may appear beside the earlier
    // package.
    EXPECT_EQ(FilesIn(out_), QStringList({"show.package"}));
    EXPECT_EQ(ReadFile(target), "earlier package");
}

TEST_F(PackageExportControllerTest, UnknownPlayItemIsReportedAndRaised)
{
    model::TProgramItem *program = project_.Root()->Content()->AddNewScript()->AddNewProgram("P");
    // Code 2 names no kind.
    AddPlay(*AddWindow(*program, 0, 0, 10, 10, false, false), "Clip", "http://127.0.0.1/a")->SetPlayItemType(2);
    // Built without the fixture's helper, since only the failure messages matter here.
    TPackageExportController controller(parameter_);
    QStringList messages;
    controller.OnMessage = [&](TPackageExportController *, const QString &text, bool succeeded) {
        if (!succeeded)
            messages << text;
    };
    // The error is both thrown to the caller and reported once, and the output folder stays empty.
    EXPECT_THROW(controller.ExportPackage("Show", project_, {}, out_ + "/show.package"), publish::EUnknownPlayItem);
    EXPECT_EQ(messages, QStringList({"Unknown play item."}));
    EXPECT_TRUE(FilesIn(out_).isEmpty());
}

TEST_F(PackageExportControllerTest, WebPackageHoldsScriptsAndDownloadListAndHandsTheMediaBack)
{
    FillProject(*project_.Root(), media_);
    auto controller = MakeController();
    const QString target = out_ + "/web.package";
    // An entry put in beforehand shows that the export appends to the caller's list and does not
    // clear it.
    QStringList media{"kept"};
    controller->ExportForWeb("Show", project_, target, "http://127.0.0.1:8080", media);

    const QString temporary = controller->TemporaryFiles().Folder();
    QStringList expectedMedia{"kept"};
    for (const QString &name : MediaNames())
        expectedMedia << temporary + name;
    // The list holds full paths in the controller's temporary folder, in the order of MediaNames.
    EXPECT_EQ(media, expectedMedia);
    for (const QString &path : media.mid(1))
        EXPECT_TRUE(QFileInfo::exists(path));

    const QString folder = Extracted(target, "web");
    // The media stays out of this package; download.xml takes its place and names the files to
    // fetch.
    EXPECT_EQ(FilesIn(folder), QStringList({"contenttype.xml", "download.xml", "screentype.xml", "script.dsc",
                                            "script_R.xml", "script_RS1.xml", "verification.xml"}));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(ReadFile(folder + "/download.xml")));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), "download");
    // The given server address gets /mediafile added to it. The attributes after it repeat the
    // fixture's parameters unchanged.
    EXPECT_EQ(root.attribute("serverurl"), "http://127.0.0.1:8080/mediafile");
    EXPECT_EQ(root.attribute("downloaddatetype"), "DATE");
    EXPECT_EQ(root.attribute("downloadbegindate"), "2026-12-01");
    EXPECT_EQ(root.attribute("downloadenddate"), "2026-12-31");
    EXPECT_EQ(root.attribute("downloadtimetype"), "ANYTIME");
    EXPECT_EQ(root.attribute("downloadbegintime"), "08:00");
    EXPECT_EQ(root.attribute("downloadendtime"), "20:00");
    QStringList files;
    for (QDomElement file = root.firstChildElement("file"); !file.isNull(); file = file.nextSiblingElement("file")) {
        EXPECT_FALSE(file.hasAttribute("devicetype"));
        // The md5 attribute must agree with the file name, which is that digest plus the suffix.
        EXPECT_EQ(file.attribute("md5") + "." + QFileInfo(file.attribute("filename")).suffix(), file.attribute("filename"));
        files << file.attribute("filename");
    }
    EXPECT_EQ(files, MediaNames());
    // The attributes stand in the order the players expect.
    const QByteArray xml = ReadFile(folder + "/download.xml");
    EXPECT_LT(xml.indexOf("serverurl="), xml.indexOf("downloaddatetype="));
    EXPECT_LT(xml.indexOf("downloadbegintime="), xml.indexOf("downloadendtime="));
    EXPECT_LT(xml.indexOf("filename="), xml.indexOf("md5="));

    // Freeing the controller deletes the media copies.
    const QString own = controller->TemporaryFiles().Folder();
    controller.reset();
    EXPECT_FALSE(QFileInfo::exists(own));
}

TEST_F(PackageExportControllerTest, WebPackageWithoutMediaHasAnEmptyDownloadList)
{
    auto controller = MakeController();
    const QString target = out_ + "/web.package";
    QStringList media;
    controller->ExportForWeb("Show", project_, target, "http://127.0.0.1", media);
    EXPECT_TRUE(media.isEmpty());
    QDomDocument doc;
    // The list is written even when there is nothing to download, as a root element without
    // children.
    ASSERT_TRUE(doc.setContent(ReadFile(Extracted(target, "web") + "/download.xml")));
    EXPECT_EQ(doc.documentElement().tagName(), "download");
    EXPECT_TRUE(doc.documentElement().firstChildElement().isNull());
}

TEST_F(PackageExportControllerTest, SignPackageHasNoDownloadListAndIgnoresNoExclusion)
{
    FillProject(*project_.Root(), media_);
    auto controller = MakeController();
    const QString target = out_ + "/sign.package";
    QStringList media;
    controller->ExportForSign("Show", project_, target, media);
    // The three media files are handed back through the list, as in the web export, and are absent
    // from the archive.
    EXPECT_EQ(media.size(), 3);
    EXPECT_EQ(FilesIn(Extracted(target, "sign")),
              QStringList({"contenttype.xml", "screentype.xml", "script.dsc", "script_R.xml", "script_RS1.xml",
                           "verification.xml"}));
    // Unlike ExportPackage, this export does not report that it has finished.
    EXPECT_FALSE(messages_.contains("+ Finished."));
    EXPECT_EQ(FilesIn(out_), QStringList({"sign.package"}));
}

TEST_F(PackageExportControllerTest, EachControllerWorksInAFolderOfItsOwnAndRemovesIt)
{
    auto first = MakeController();
    auto second = MakeController();
    const QString firstFolder = first->TemporaryFiles().Folder();
    const QString secondFolder = second->TemporaryFiles().Folder();
    // Both folders exist side by side under one temporary path, so two exports that overlap cannot
    // overwrite each other's files.
    EXPECT_NE(firstFolder, secondFolder);
    EXPECT_TRUE(firstFolder.startsWith(parameter_.TemporaryPath + "/"));

    QStringList media;
    first->ExportForSign("First", project_, out_ + "/first.package", media);
    second->ExportForSign("Second", project_, out_ + "/second.package", media);
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(firstFolder));
    // Deleting the first controller must leave the files of the second alone.
    EXPECT_TRUE(QFileInfo::exists(secondFolder + "script_.xml"));
    second.reset();
    EXPECT_TRUE(QDir(parameter_.TemporaryPath).isEmpty());
}

TEST_F(PackageExportControllerTest, MissingTemporaryPathThatCannotBeMadeFails)
{
    parameter_.TemporaryPath = work_.path() + "/no/such/folder";
    try {
        // The folder is made in the constructor, so the failure shows before any export is
        // started. Its parent folders are missing, and making one level is not enough.
        TPackageExportController controller(parameter_);
        FAIL() << "no error";
    } catch (const core::TTemporaryFileError &e) {
        EXPECT_EQ(e.Message(), "Error when create temporary path.");
    }
}

TEST_F(PackageExportControllerTest, ArchivePasswordIsTheSettingAndNeverInAMessage)
{
    core::TAppDataUtilityScope data;
    core::TConfigManager config;
    config.ContentPackagePassword = "Other-Secret 9";
    // The global pointer refers to a local object, so it is set back to null below, before config
    // goes out of scope.
    core::ConfigManager = &config;
    FillProject(*project_.Root(), media_);
    auto controller = MakeController();
    const QString target = out_ + "/show.package";
    controller->ExportPackage("Show", project_, {}, target);
    core::ConfigManager = nullptr;

    // The default password must be refused. The extraction after it shows that 7za runs and that
    // the archive itself can be read.
    EXPECT_NE(Extract(target, work_.path() + "/wrong", kPassword), 0);
    EXPECT_EQ(Extract(target, work_.path() + "/right", "Other-Secret 9"), 0);
    EXPECT_TRUE(QFileInfo::exists(work_.path() + "/right/script.dsc"));
    for (const QString &message : messages_)
        EXPECT_FALSE(message.contains("Other-Secret")) << message.toStdString();
}

// One play item and the source files it should list. The number fields change their meaning with
// the kind: the aspect ratio tells text in a file from text in the project, and the move speed
// picks the clock face.
struct ListCase {
    const char *name;
    int kind;
    std::uint8_t aspectRatio;
    int moveSpeed;
    const char *settings;
    QStringList expected;
};

class ListProjectFilesTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListProjectFilesTest, ListsTheSourceFilesOfEachKind)
{
    const ListCase &c = GetParam();
    model::TFileDB project;
    model::TProgramItem *program = project.Root()->Content()->AddNewScript()->AddNewProgram("P");
    model::TWindowItem *window = program->AddNewWindow({0, 0, 10, 10}, model::TWindowItem::kAllKinds);
    model::TPlayItem *play = window->AddNewPlay();
    play->SetPlayItemType(static_cast<std::uint8_t>(c.kind));
    // Every case gets a file name, so the kinds with an empty list prove that they ignore it.
    play->SetFileName("/m/source.file");
    play->SetAspectRatio(c.aspectRatio);
    play->SetMoveSpeed(c.moveSpeed);
    play->SetInternalText(QString::fromUtf8(c.settings));
    QStringList files;
    TPackageExportController::ListProjectFiles(project, files);
    EXPECT_EQ(files, c.expected);
}

// The two sections name different pictures, so the result shows which one was read. With a move
// speed of 1 the clock lists /m/analog.png, with 0 it lists /m/text.png.
const char *kClockSettings = "[ANALOG]\r\nBackgroundMode = 1\r\nBackgroundImage = /m/analog.png\r\n"
                             "[TEXT]\r\nBackgroundMode = 1\r\nBackgroundImage = /m/text.png\r\n";

// Text kinds 15 and 20 list their file only at aspect ratio 0; 1 and 3 mean the text is in the
// project. A clock whose background mode is 0 lists no picture, although one is named.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ListProjectFilesTest,
    ::testing::Values(ListCase{"VideoFile", 1, 0, 0, "", {"/m/source.file"}},
                      ListCase{"FlashFile", 5, 0, 0, "", {"/m/source.file"}},
                      ListCase{"Picture", 10, 0, 0, "", {"/m/source.file"}},
                      ListCase{"Gif", 11, 0, 0, "", {"/m/source.file"}},
                      ListCase{"Word", 18, 0, 0, "", {"/m/source.file"}},
                      ListCase{"Excel", 19, 0, 0, "", {"/m/source.file"}},
                      ListCase{"TextFile", 15, 0, 0, "", {"/m/source.file"}},
                      ListCase{"TextInProject", 15, 1, 0, "", {}},
                      ListCase{"SubtitleFile", 20, 0, 0, "", {"/m/source.file"}},
                      ListCase{"SubtitleInProject", 20, 3, 0, "", {}},
                      ListCase{"AnalogClock", 25, 0, 1, kClockSettings, {"/m/analog.png"}},
                      ListCase{"TextClock", 25, 0, 0, kClockSettings, {"/m/text.png"}},
                      ListCase{"ClockWithColour", 25, 0, 1, "[ANALOG]\r\nBackgroundMode = 0\r\nBackgroundImage = /m/a.png\r\n", {}},
                      ListCase{"Web", 8, 0, 0, "", {}},
                      ListCase{"MultiLineText", 21, 0, 0, "", {}},
                      ListCase{"NoKind", 0, 0, 0, "", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ListProjectFilesTreeTest, ListsRelatedPlaysAndFlashLinksOnceInTreeOrder)
{
    model::TFileDB project;
    QTemporaryDir media;
    FillProject(*project.Root(), media.path());
    model::TWindowItem *window = project.Root()->Content()->GetScript(0)->GetProgram(0)->GetWindow(0);
    auto related = std::make_unique<model::TPlayItem>();
    related->SetPlayItemType(10);
    related->SetFileName("/m/related.png");
    // The play takes ownership of the related item, so related is empty after this line.
    window->GetPlay(0)->AddRelatedPlay(std::move(related));
    window->GetPlay(1)->SetPlayItemType(1);
    // The second play now names the clip of the first in capitals. Paths are compared without
    // regard to case, so the clip is listed once, in the spelling met first.
    window->GetPlay(1)->SetFileName((media.path() + "/CLIP.MP4").toUpper());

    QStringList files;
    TPackageExportController::ListProjectFiles(project, files);
    // The web address is listed as well, although the exports above pack and hand back only the
    // three local files.
    EXPECT_EQ(files, QStringList({media.path() + "/clip.mp4", "http://127.0.0.1/side.mp4", "/m/related.png",
                                  media.path() + "/touch.swf"}));
}

}  // namespace
