// The re-encode of video files for the XiXun controller: the encoder's
// command line and failures (with stand-in encoders), a real re-encode of a
// short clip made with ffmpeg, and one re-encode per source and size.
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "core/config_manager.h"
#include "core/digest_error.h"
#include "publish/export/package_export_controller.h"
#include "publish/media/media_convert_errors.h"
#include "publish/media/xixun_video_encoder.h"
#include "publish/support/element_test_project.h"
#include "publish/writers/video_file_writer.h"

using namespace elementtest;
using publish::TXiXunVideoEncoder;

namespace {

// Adds helpers for fake encoders and generated clips to the element fixture, which supplies the
// project, the writers and the file list.
class XiXunVideoTest : public ElementTest {
protected:
    // A stand-in encoder: a shell script with Body.
    QString FakeEncoder(const QString &name, const QByteArray &body)
    {
        const QString path = work_.path() + "/" + name;
        WriteFile(path, "#!/bin/sh\n" + body + "\n");
        // The encoder is started as a program, so the script needs the execute right, which
        // writing the file does not give it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Runs one encode and turns the outcome into text, so that a test can compare success and
    // failure alike. Only EVideoEncodeError is caught; another exception would fail the test. The
    // source name has a space, which would split it in two if the command were put together as one
    // string.
    QString Encode(const QString &program, int timeLimit = TXiXunVideoEncoder::kDefaultTimeLimit)
    {
        TXiXunVideoEncoder encoder;
        encoder.Program = program;
        encoder.TimeLimit = timeLimit;
        WriteFile(Media("my clip.mp4"), "video");
        try {
            encoder.Encode(Media("my clip.mp4"), work_.path() + "/out.avi", 64, 40);
        } catch (const publish::EVideoEncodeError &e) {
            return e.Message();
        }
        return "encoded";
    }

    // A 1-second 64x48 clip with sound.
    QString MakeClip(const QString &name)
    {
        QProcess ffmpeg;
        // Both generated inputs are endless, and "-t 1" is what ends the clip.
        ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-f", "lavfi", "-i",
                                "sine=frequency=440:sample_rate=22050", "-t", "1", "-pix_fmt", "yuv420p", "-y",
                                Media(name)});
        // These are EXPECT checks because the ASSERT forms return without a value and cannot be
        // used in a function that returns a string.
        EXPECT_TRUE(ffmpeg.waitForFinished(60000));
        EXPECT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
        return Media(name);
    }
};

// A height of 40 is raised to 48 while the width stays 720, so the picture's proportions are not
// kept; a height of 64 passes unchanged. The filter text is argument 11, counted from 0.
TEST(XiXunVideoEncoderTest, ScalesToTheWindowWithAtLeast48PixelsHeight)
{
    const QStringList arguments = TXiXunVideoEncoder::Arguments("/v/a b.mp4", "/t/x_xixun.avi", 720, 40);
    EXPECT_EQ(arguments, QStringList({"-ovc", "lavc", "-ffourcc", "FMP4", "-lavcopts", "vcodec=mpeg4:vbitrate=3000",
                                      "-sws", "9", "-oac", "mp3lame", "-vf", "eq2=0.68:1.1:0:1.0:1:1:1:1,scale=720:48",
                                      "/v/a b.mp4", "-o", "/t/x_xixun.avi"}));
    EXPECT_EQ(TXiXunVideoEncoder::Arguments("/v/a.mp4", "/t/b.avi", 320, 64)[11],
              "eq2=0.68:1.1:0:1.0:1:1:1:1,scale=320:64");
}

// Arguments 12 and 14 are the source and the target. A relative name such as "-vf" would be read
// as an option, but an absolute path starts with a slash.
TEST(XiXunVideoEncoderTest, FileNamesAreGivenAsAbsolutePathsSoNoneIsTakenForAnOption)
{
    const QStringList arguments = TXiXunVideoEncoder::Arguments("-vf", "-o", 10, 10);
    EXPECT_TRUE(arguments[12].startsWith('/'));
    EXPECT_TRUE(arguments[14].startsWith('/'));
}

TEST_F(XiXunVideoTest, EncoderFailuresHaveTheirMessages)
{
    // The shell counts arguments from 1, so 13 and 15 are the source and the target at list
    // positions 12 and 14. The braces are needed, as "$13" would mean the first argument followed
    // by a 3.
    EXPECT_EQ(Encode(FakeEncoder("ok", "cp \"${13}\" \"${15}\"")), "encoded");
    EXPECT_EQ(Encode(FakeEncoder("fails", "exit 3")), "Error when compress video \"my clip.mp4\".");
    // The script kills itself with a signal, which has its own message, unlike an ordinary exit
    // with a non-zero code.
    EXPECT_EQ(Encode(FakeEncoder("crashes", "kill -SEGV $$")),
              "Error when compress video \"my clip.mp4\", exception \"EXCEPTION_ACCESS_VIOLATION\".");
    // With exec the sleep takes the place of the shell, so stopping the encoder process stops the
    // sleep too and leaves no child behind. Running out of time gives the same message as a failed
    // exit.
    EXPECT_EQ(Encode(FakeEncoder("hangs", "exec sleep 30"), 200), "Error when compress video \"my clip.mp4\".");
    // A program that does not exist and an empty program name both count as failing to start.
    EXPECT_EQ(Encode(work_.path() + "/none"), "Error when run mencoder.exe.");
    EXPECT_EQ(Encode(QString()), "Error when run mencoder.exe.");
}

// Follows one video through the complete path with the installed encoder: the source is listed for
// the players, the copy for the controller, and the element names the copy on a line of its own.
TEST_F(XiXunVideoTest, VideoIsReencodedForTheXiXunControllerWhenThatKindIsChosen)
{
    // Without an installed encoder the test fails here rather than later with a less clear
    // message.
    ASSERT_FALSE(TXiXunVideoEncoder::ProgramPath().isEmpty());
    const QString clip = MakeClip("clip.mp4");
    parameter_.DeviceTypes = publish::dtPlayer | publish::dtXiXun;
    AddItem(1, "V").SetFileName(clip);
    const QStringList lines = ItemLines();

    ASSERT_EQ(files_.MediaFiles().size(), 2u);
    const publish::TMediaFileInfo &source = files_.MediaFiles()[0];
    const publish::TMediaFileInfo &reencoded = files_.MediaFiles()[1];
    // The two kinds are separate bits, 1 for dtPlayer and 2 for dtXiXun. Each record carries only
    // the bit of the device that uses its file, though both were chosen for the export.
    EXPECT_EQ(source.DeviceTypes, 1);
    EXPECT_EQ(ReadFile(source.FileName), ReadFile(clip));
    EXPECT_EQ(reencoded.DeviceTypes, 2);
    const QByteArray avi = ReadFile(reencoded.FileName);
    EXPECT_TRUE(avi.startsWith("RIFF"));
    // In a RIFF file bytes 4 to 7 hold the length, so the form type starts at byte 8.
    EXPECT_EQ(avi.mid(8, 4), "AVI ");
    // The digest is taken from the encoded bytes, not from the source, so the copy can be named
    // only after encoding has finished.
    EXPECT_EQ(QFileInfo(reencoded.FileName).fileName(), DigestOf(avi) + ".avi");
    EXPECT_EQ(lines[2], "filename_xixun=\"" + DigestOf(avi) + ".avi\"");
    EXPECT_EQ(lines[3], "aspectratio=\"stretch\"");
    // The intermediate file has taken its digest name.
    EXPECT_FALSE(QFileInfo::exists(Folder() + DigestOf(ReadFile(clip)) + "_xixun.avi"));
}

TEST_F(XiXunVideoTest, VideoIsNotReencodedWithoutTheXiXunKind)
{
    parameter_.DeviceTypes = publish::dtPlayer;
    // These bytes cannot be encoded, so an encoder started by mistake would not go unnoticed.
    WriteFile(Media("clip.mp4"), "not even a video");
    AddItem(1, "V").SetFileName(Media("clip.mp4"));
    const QStringList lines = ItemLines();
    // The aspect ratio moves up to the place where the filename_xixun line stands when the
    // controller is chosen.
    EXPECT_EQ(lines[2], "aspectratio=\"stretch\"");
    EXPECT_EQ(files_.MediaFiles().size(), 1u);
}

// The encoded size, after the minimum height is applied, decides whether an earlier copy can be
// used again, not the size of the window.
TEST_F(XiXunVideoTest, SameSourceAtTheSameEncodedSizeIsReencodedOnceAndListedOnce)
{
    const QString runs = work_.path() + "/runs";
    // Replaces the video writer with one whose encoder logs a line for each start. The lambda is
    // called on the spot, so its references to local variables are used only while those are
    // alive.
    writers_->Add(model::TPlayItemType::VideoFile, std::make_unique<publish::TVideoFileWriter>([&] {
                      TXiXunVideoEncoder encoder;
                      encoder.Program = FakeEncoder("counting", "echo run >> '" + runs.toUtf8() +
                                                                    "'\ncp \"${13}\" \"${15}\"");
                      return encoder;
                  }()));
    parameter_.DeviceTypes = publish::dtXiXun;
    WriteFile(Media("clip.mp4"), "video");
    AddItem(1, "A").SetFileName(Media("clip.mp4"));
    AddItem(1, "B").SetFileName(Media("clip.mp4"));
    // 320 x 10 encodes at 320 x 48 like 320 x 40.
    model::TWindowItem *low = window_->Program()->AddNewWindow(model::TWindowRect{0, 0, 320, 10},
                                                               model::TWindowItem::kAllKinds);
    model::TPlayItem *third = low->AddNewPlay();
    third->SetPlayItemType(1);
    // The caption matches the first item's, so that the two elements can be compared as a whole
    // below.
    third->SetCaption("A");
    third->SetFileName(Media("clip.mp4"));
    const std::vector<QStringList> items = WriteItems();
    ASSERT_EQ(items.size(), 3u);
    // The first line is skipped because the captions A and B differ; the rest, with both file
    // names, must agree.
    EXPECT_EQ(items[0].mid(1), items[1].mid(1));
    EXPECT_EQ(items[0], items[2]);
    EXPECT_EQ(ReadFile(runs), "run\n");
    // One source and one copy for three items. The source is listed even though only the
    // controller was chosen.
    EXPECT_EQ(files_.MediaFiles().size(), 2u);
}

// The windows encode at 320 x 48 and 32 x 48, so the outputs differ in content and therefore in
// digest name. The source is shared, which makes three records and not four.
TEST_F(XiXunVideoTest, SameSourceInWindowsOfTwoSizesGivesTwoReencodedCopies)
{
    const QString clip = MakeClip("clip.mp4");
    parameter_.DeviceTypes = publish::dtXiXun;
    AddItem(1, "A").SetFileName(clip);
    model::TWindowItem *other = window_->Program()->AddNewWindow(model::TWindowRect{0, 0, 32, 24},
                                                                 model::TWindowItem::kAllKinds);
    model::TPlayItem *second = other->AddNewPlay();
    second->SetPlayItemType(1);
    second->SetFileName(clip);
    const std::vector<QStringList> items = WriteItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NE(items[0][2], items[1][2]);
    ASSERT_EQ(files_.MediaFiles().size(), 3u);
    EXPECT_EQ(files_.MediaFiles()[1].DeviceTypes, 2);
    EXPECT_EQ(files_.MediaFiles()[2].DeviceTypes, 2);
}

TEST_F(XiXunVideoTest, WebPackageListsTheSourceForThePlayersAndTheCopyForTheXiXunController)
{
    const QString clip = MakeClip("clip.mp4");
    AddItem(1, "V").SetFileName(clip);
    // The controller gets its own parameter, since the fixture's one belongs to the writers tested
    // above.
    publish::TPackageExportParameter parameter;
    parameter.DeviceTypes = publish::dtPlayer | publish::dtXiXun;
    parameter.TemporaryPath = work_.path() + "/exports";
    publish::TPackageExportController controller(parameter);
    const QString target = work_.path() + "/show.package";
    QStringList media;
    controller.ExportForWeb("Show", project_, target, "http://127.0.0.1:8080", media);
    ASSERT_EQ(media.size(), 2);

    const QString out = work_.path() + "/unpacked";
    QProcess unzip;
    // 7za expects the values of -p and -o directly after the letter, without a space.
    unzip.start("7za", {"x", "-p" + QString(core::TConfigManager::DefaultContentPackagePassword), "-o" + out, target});
    ASSERT_TRUE(unzip.waitForFinished());
    const QString list = QString::fromUtf8(ReadFile(out + "/download.xml"));
    const QString source = QFileInfo(media[0]).fileName();
    const QString reencoded = QFileInfo(media[1]).fileName();
    // The media list gives the source first and the copy second. Each must appear in download.xml
    // with the device type of its own reader only, or a device would fetch a file meant for the
    // other.
    EXPECT_TRUE(list.contains("devicetype=\"|DORUNPLAYER|\" filename=\"" + source + "\"")) << list.toStdString();
    EXPECT_TRUE(list.contains("devicetype=\"|DORUNPLAYER_XIXUN|\" filename=\"" + reencoded + "\""))
        << list.toStdString();
}

// A video given by address has no local file to read, so the export stops with a digest error and
// not with an encoder error.
TEST_F(XiXunVideoTest, VideoGivenByAddressCannotBeReencoded)
{
    parameter_.DeviceTypes = publish::dtXiXun;
    AddItem(1, "V").SetFileName("http://127.0.0.1/clip.mp4");
    EXPECT_THROW(WriteItems(), core::TDigestError);
}

}  // namespace
