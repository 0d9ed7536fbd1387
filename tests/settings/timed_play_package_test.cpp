// The timed-play package writer: the script and download list byte for byte,
// the members of both archives as the real archiver unpacks them, a video
// used twice, volumes split at a small injected limit with stale ones
// deleted, a missing video, and the earlier package a failure keeps.
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTime>
#include <gtest/gtest.h>
#include <memory>

#include "core/compress_utility.h"
#include "core/date_time_text.h"
#include "core/digest_error.h"
#include "core/temporary_file_list.h"
#include "settings/timed_play_file.h"
#include "settings/timed_play_package_export_controller.h"
#include "archiver_on_path.h"
#include "settings_fixture.h"
#include "support/test_files.h"
#include "support/test_folders.h"

namespace settingstest {
namespace {

using settings::TTimedPlayFile;
using settings::TTimedPlayItem;
using settings::TTimedPlayPackageExportController;
using testsupport::ReadFile;
using testsupport::WriteFile;

// These tests export a list of timed videos to password-protected archives and compare what comes
// out with stored fixtures, folder listings and recorded callbacks. Fill() builds a four-item list
// in document_, MakeController() connects a controller to messages_ and progress_, and Unpacked()
// opens a finished archive again, so a normal case runs from list to package to unpacked files.
// Sources and results have separate folders, which lets a listing of out_ show exactly what an
// export left behind.
const QString kVideoA = "8e7d95270e5199ba675a49af527c2953.mp4";
// A video travels under 32 hex digits plus the extension of its source, whose case is kept:
// Grüße.MP4 ends in .MP4 here too.
const QString kVideoB = "a224badafa07b30742f36b46d9a3b27c.MP4";
const QString kVideoC = "9dd4e461268c8034f5c8564e155c67a6.xml";
// The space means the password must reach the archiver in one piece.
const QString kPassword = "timed Play 9";

class TimedPlayPackageTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        // The base part runs first because the lines below already use config_ and NewFolder().
        SettingsFixture::SetUp();
        config_->ContentPackagePassword = kPassword;
        media_ = NewFolder("media");
        out_ = NewFolder("out");
        // 11 and 12 bytes, and a one-byte video named like a script.
        WriteFile(media_ + "/it's a&b <1>.mp4", "video one A");
        // A name outside ASCII with an upper-case extension, decoded from UTF-8 explicitly so that
        // the file and the item in Fill() agree on it.
        WriteFile(media_ + QString::fromUtf8("/Grüße.MP4"), "video two B!");
        // The packages also hold files ending in .xml that the writer makes itself, so this video
        // checks that a video is not told apart from them by its extension.
        WriteFile(media_ + "/clip.xml", "x");
    }

    static QByteArray Fixture(const QString &name)
    {
        return ReadFile(testsupport::FixturesDir() + "/timedplay/" + name);
    }

    // On time with times 1 and 3; immediately for 90 seconds; on time with
    // time 2 only, the first video again; immediately, zero repeats.
    void Fill()
    {
        // The reference is used again for the third item, after two more calls of AddNewItem(), so
        // adding an item must leave references to earlier ones valid.
        TTimedPlayItem &a = document_.AddNewItem();
        a.SetPlayType(1);
        // A leap day, and below it a time with one-digit parts, give the date and time texts of
        // the script values that are easy to get wrong.
        a.SetStartDate(core::DateToDays(QDate(2024, 2, 29)));
        a.SetStopDate(core::DateToDays(QDate(2024, 3, 31)));
        a.SetEnableTime1(true);
        a.SetTime1(core::TimeToDays(QTime(8, 30, 5)));
        a.SetEnableTime3(true);
        a.SetTime3(core::TimeToDays(QTime(23, 59, 59)));
        a.SetRepeatTimes(3);
        a.SetFileName(media_ + "/it's a&b <1>.mp4");
        TTimedPlayItem &b = document_.AddNewItem();
        b.SetPlayTimeType(1);
        b.SetPlayTime(90);
        // This item has both a duration and a repeat count, so the golden script settles which of
        // them is written.
        b.SetRepeatTimes(7);
        b.SetFileName(media_ + QString::fromUtf8("/Grüße.MP4"));
        TTimedPlayItem &c = document_.AddNewItem();
        c.SetPlayType(2);
        c.SetStartDate(core::DateToDays(QDate(2025, 1, 1)));
        c.SetStopDate(core::DateToDays(QDate(2025, 12, 31)));
        // Time 1 gets a value but is not enabled; the script has to go by the flag and not by the
        // value.
        c.SetTime1(core::TimeToDays(QTime(6, 0, 0)));
        c.SetEnableTime2(true);
        c.SetTime2(core::TimeToDays(QTime(14, 0, 0)));
        c.SetRepeatTimes(1);
        c.SetFileName(a.FileName());
        // Apart from its file name this item keeps its defaults, which covers a freshly added
        // entry.
        TTimedPlayItem &d = document_.AddNewItem();
        d.SetFileName(media_ + "/clip.xml");
    }

    std::unique_ptr<TTimedPlayPackageExportController> MakeController()
    {
        auto controller = std::make_unique<TTimedPlayPackageExportController>(config_->TemporaryFilePath);
        // The success flag becomes a prefix of the text, so one list comparison checks wording,
        // order and outcome together. The lambdas point into the fixture, which outlives the
        // controllers made in a test.
        controller->OnMessage = [this](TTimedPlayPackageExportController *, const QString &text, bool succeeded) {
            messages_ << (succeeded ? "+ " : "- ") + text;
        };
        controller->OnProgress = [this](TTimedPlayPackageExportController *, int percent) { progress_ << percent; };
        return controller;
    }

    // Returns the folder with the contents and hands the member names back through the reference,
    // using the password that SetUp() put into the configuration.
    QString Unpacked(const QString &package, QStringList &names)
    {
        const QString folder = NewFolder("unpacked");
        names = Unpack(package, kPassword, folder);
        return folder;
    }

    TTimedPlayFile document_;
    QString media_;
    QString out_;
    QStringList messages_;
    QList<int> progress_;
};

TEST_F(TimedPlayPackageTest, PackageHoldsTheGoldenScriptTheMarkerAndEachVideoOnce)
{
    Fill();
    const QString target = out_ + "/list.package";
    auto controller = MakeController();
    controller->ExportPackage(document_, target);

    QStringList names;
    const QString folder = Unpacked(target, names);
    // The names come back sorted, not in the order of packing: 8 and 9 sort before a, which puts
    // video C ahead of video B.
    EXPECT_EQ(names, (QStringList{kVideoA, kVideoC, kVideoB, "contenttype.xml", "script_.xml"}));
    EXPECT_EQ(ReadFile(folder + "/script_.xml").toStdString(), Fixture("script_.xml").toStdString());
    EXPECT_EQ(ReadFile(folder + "/contenttype.xml"), QByteArray("TIMEDPLAY"));
    EXPECT_EQ(ReadFile(folder + "/" + kVideoA), QByteArray("video one A"));
    EXPECT_EQ(ReadFile(folder + "/" + kVideoB), QByteArray("video two B!"));

    EXPECT_EQ(messages_, (QStringList{"+ Creating script...", "+ Creating package " + target + " ...", "+ Finished."}));
    // The steps are k * 100 / 6 cut to whole percent, for example 2 * 100 / 6 = 33. Six matches
    // the four listed videos, with the repeated one counted twice, plus script and marker. The
    // closing 0 resets the display.
    EXPECT_EQ(progress_, (QList<int>{16, 33, 50, 66, 83, 100, 0}));
    EXPECT_EQ(QDir(out_).entryList(QDir::Files), QStringList{"list.package"});
    // Destroying the controller must remove its working folder as well as the files in it, or the
    // check below finds a leftover.
    controller.reset();
    EXPECT_TRUE(QDir(config_->TemporaryFilePath).isEmpty());
}

TEST_F(TimedPlayPackageTest, ScriptListsAVideoUsedTwiceTwiceButCopiesItOnce)
{
    Fill();
    auto controller = MakeController();
    // The entry already in the list shows that BuildScript() appends and does not clear what the
    // caller passes in.
    QStringList files{"kept"};
    const QString script = controller->BuildScript(document_, files);
    const QString temporary = controller->TemporaryFiles().Folder();
    EXPECT_EQ(script, temporary + "script_.xml");
    // One entry per item in list order, so video A stands here twice while the folder holds a
    // single copy of it; the script comes last.
    EXPECT_EQ(files, (QStringList{"kept", temporary + kVideoA, temporary + kVideoB, temporary + kVideoA,
                                  temporary + kVideoC, script}));
    EXPECT_EQ(QDir(temporary).entryList(QDir::Files), (QStringList{kVideoA, kVideoC, kVideoB, "script_.xml"}));
    // The messages belong to ExportPackage(); building the script alone reports nothing.
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(TimedPlayPackageTest, EmptyListGivesTheBareScriptAndTheMarker)
{
    const QString target = out_ + "/empty.package";
    // The controller is a temporary and is gone after this statement, so the package must not
    // depend on its working folder.
    MakeController()->ExportPackage(document_, target);
    QStringList names;
    const QString folder = Unpacked(target, names);
    EXPECT_EQ(names, (QStringList{"contenttype.xml", "script_.xml"}));
    EXPECT_EQ(ReadFile(folder + "/script_.xml"), Fixture("empty_script_.xml"));
}

TEST_F(TimedPlayPackageTest, WebPackageTakesTheScriptByItsPathAndHandsEveryItemsVideoBack)
{
    Fill();
    const QString target = out_ + "/web.package";
    auto controller = MakeController();
    const QString temporary = controller->TemporaryFiles().Folder();
    QStringList media{"kept"};
    {
        // While this object lives it records the file list passed to the archiver. The block ends
        // before Unpacked() runs, which keeps the unpacking out of the record.
        ArchiverOnPath capture(NewFolder("capture"), core::TCompressUtility::ArchiverPath());
        controller->ExportForWeb(document_, target, "http://127.0.0.1:8080", media);
        EXPECT_EQ(capture.Raw(), (temporary + "script_.xml\r\n" + temporary + "download.xml\r\n" + temporary
                                  + "contenttype.xml\r\n--\n")
                                     .toUtf8());
    }
    // The videos are not packed here but returned as paths for the caller to deliver, again with
    // one entry per item after the existing one.
    EXPECT_EQ(media, (QStringList{"kept", temporary + kVideoA, temporary + kVideoB, temporary + kVideoA,
                                  temporary + kVideoC}));
    // The paths point into the working folder, so they are usable only until the controller is
    // destroyed; mid(1) skips the entry that is no file.
    for (const QString &path : media.mid(1))
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();

    QStringList names;
    const QString folder = Unpacked(target, names);
    EXPECT_EQ(names, (QStringList{"contenttype.xml", "download.xml", "script_.xml"}));
    EXPECT_EQ(ReadFile(folder + "/script_.xml"), Fixture("script_.xml"));
    EXPECT_EQ(ReadFile(folder + "/download.xml").toStdString(), Fixture("download.xml").toStdString());
    EXPECT_EQ(ReadFile(folder + "/contenttype.xml"), QByteArray("TIMEDPLAY"));
    // The web export is silent: neither messages nor progress, even on success.
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_TRUE(progress_.isEmpty());

    controller.reset();
    EXPECT_TRUE(QDir(config_->TemporaryFilePath).isEmpty());
}

TEST_F(TimedPlayPackageTest, VolumesSplitAtTheLimitAndStaleOnesUpTo19AreDeleted)
{
    Fill();
    const QString target = out_ + "/list.package";
    // Stale volumes go one past the range that is cleaned up, so the test sees both sides of the
    // boundary at 19.
    for (int k = 1; k <= 20; ++k)
        WriteFile(target + "_" + QString::number(k), "old");
    auto controller = MakeController();
    // Four-byte units, at most five: the 11 and 12 byte videos (23 bytes, 5
    // units) fit together, the one-byte video (24 bytes, 6 units) does not.
    controller->SetVolumeLimitForTesting({4, 5});
    controller->ExportPackage(document_, target);

    // The second use of video A must take no room, since 34 bytes would be 8 units and would open
    // another volume. The script does not fit beside clip.xml, nor the marker beside the script,
    // so both get volumes of their own.
    const QList<QStringList> expected{{kVideoB, kVideoA}, {kVideoC}, {"script_.xml"}, {"contenttype.xml"}};
    for (int k = 0; k < expected.size(); ++k) {
        const QString volume = k == 0 ? target : target + "_" + QString::number(k);
        QStringList names;
        Unpacked(volume, names);
        // Unpacked() gives sorted names, so the expectation is sorted too; order within a volume
        // is not checked here.
        QStringList sorted = expected[k];
        sorted.sort();
        EXPECT_EQ(names, sorted) << k;
        EXPECT_TRUE(messages_.contains("+ Creating package " + volume + " ...")) << k;
    }
    // Numbers 1 to 3 were rewritten, 4 to 19 removed and 20 left alone. The list is in text order,
    // which puts _20 before _3.
    EXPECT_EQ(QDir(out_).entryList(QDir::Files, QDir::Name),
              (QStringList{"list.package", "list.package_1", "list.package_2", "list.package_20", "list.package_3"}));
    EXPECT_EQ(ReadFile(target + "_20"), QByteArray("old"));
    EXPECT_EQ(messages_.last(), "+ Finished.");
}

TEST_F(TimedPlayPackageTest, MissingVideoStopsTheExportAndKeepsTheEarlierPackage)
{
    Fill();
    // A fifth item fails after four good ones, when copies of the others may already have been
    // made.
    document_.AddNewItem().SetFileName(media_ + "/gone.mp4");
    const QString target = out_ + "/list.package";
    WriteFile(target, "earlier package");
    WriteFile(target + "_1", "earlier volume");
    auto controller = MakeController();
    // EXPECT_THROW sees only the type, so the inner handler checks the text and throws again to
    // let the outer check pass.
    EXPECT_THROW(
        {
            try {
                controller->ExportPackage(document_, target);
            } catch (const core::TDigestError &e) {
                EXPECT_EQ(e.Message(), "File does not exist.");
                throw;
            }
        },
        core::TDigestError);
    EXPECT_EQ(messages_, (QStringList{"+ Creating script...", "- File does not exist."}));
    EXPECT_EQ(ReadFile(target), QByteArray("earlier package"));
    // Old volumes must survive too, which means they may be deleted only after the script has been
    // built.
    EXPECT_EQ(ReadFile(target + "_1"), QByteArray("earlier volume"));

    QStringList media;
    EXPECT_THROW(controller->ExportForWeb(document_, out_ + "/web.package", "http://127.0.0.1:1", media),
                 core::TDigestError);
    // The caller's list is filled only when the export succeeds, although four videos were found
    // before the missing one.
    EXPECT_TRUE(media.isEmpty());
    // The count is unchanged from the first export: the web export reports failure by the
    // exception alone.
    EXPECT_EQ(messages_.size(), 2);
    EXPECT_EQ(QDir(out_).entryList(QDir::Files), (QStringList{"list.package", "list.package_1"}));
}

TEST_F(TimedPlayPackageTest, FailedArchiveKeepsTheEarlierPackageAndEachControllerHasItsOwnFolder)
{
    Fill();
    const QString target = out_ + "/list.package";
    WriteFile(target, "earlier package");
    auto first = MakeController();
    auto second = MakeController();
    // Separate folders keep two open controllers from overwriting or deleting each other's copies.
    EXPECT_NE(first->TemporaryFiles().Folder(), second->TemporaryFiles().Folder());
    {
        // Within this block the archive program cannot be started, so the script is built and the
        // failure comes at the packing step.
        ArchiverOnPath none(NewFolder("nopath"), QString());
        EXPECT_THROW(first->ExportPackage(document_, target), core::TCompressError);
    }
    EXPECT_EQ(messages_.last(), "- Can not open 7za process.");
    EXPECT_EQ(ReadFile(target), QByteArray("earlier package"));
    // No half-written archive may remain beside the earlier package either.
    EXPECT_EQ(QDir(out_).entryList(QDir::Files), QStringList{"list.package"});
}

}  // namespace
}  // namespace settingstest
