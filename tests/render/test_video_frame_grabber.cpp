// The frame grab on clips that ffmpeg makes for the test: the frame at 3 s,
// the last frame of a shorter clip, and the failures by their messages.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "render/video_frame_grabber.h"
#include "render/video_frame_grabber_errors.h"
#include "support/test_media.h"

namespace render {
namespace {

using testsupport::RunFfmpeg;

class VideoFrameGrabberTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        // Red, green for the frame at 3 s, then blue.
        RunFfmpeg({"-f", "lavfi", "-i", "color=c=red:s=64x48:r=25:d=3", "-f", "lavfi", "-i",
                   "color=c=lime:s=64x48:r=25:d=0.2", "-f", "lavfi", "-i", "color=c=blue:s=64x48:r=25:d=3",
                   "-filter_complex", "[0][1][2]concat=n=3:v=1", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                   Path("clip.mp4")});
        // Red, then blue for its last frames, one second in all.
        RunFfmpeg({"-f", "lavfi", "-i", "color=c=red:s=64x48:r=25:d=0.5", "-f", "lavfi", "-i",
                   "color=c=blue:s=64x48:r=25:d=0.5", "-filter_complex", "[0][1]concat=n=2:v=1", "-c:v", "mpeg4",
                   "-q:v", "2", Path("short.avi")});
        RunFfmpeg({"-f", "lavfi", "-i", "sine=d=1", Path("sound.wav")});
    }

    static void TearDownTestSuite() { folder_.reset(); }

    static QString Path(const QString &name) { return folder_->path() + "/" + name; }

    static QRgb Centre(const QImage &picture) { return picture.pixel(picture.width() / 2, picture.height() / 2); }

    static std::string GrabError(const QString &fileName, int timeLimitMs = TVideo2ImageUtility::DefaultTimeLimitMs)
    {
        try {
            QImage frame;
            TVideo2ImageUtility(timeLimitMs).GrabFrame(fileName, frame);
        } catch (const EVideoGrabError &e) {
            return e.what();
        }
        return "no error";
    }

    static std::unique_ptr<QTemporaryDir> folder_;
};

std::unique_ptr<QTemporaryDir> VideoFrameGrabberTest::folder_;

TEST_F(VideoFrameGrabberTest, GrabsTheFrameAtThreeSeconds)
{
    QImage frame;
    TVideo2ImageUtility().GrabFrame(Path("clip.mp4"), frame);
    EXPECT_EQ(frame.format(), QImage::Format_RGB888);
    EXPECT_EQ(frame.size(), QSize(64, 48));
    const QRgb centre = Centre(frame);
    EXPECT_LT(qRed(centre), 60);
    EXPECT_GT(qGreen(centre), 200);
    EXPECT_LT(qBlue(centre), 60);
}

TEST_F(VideoFrameGrabberTest, ShortVideoGivesItsLastFrame)
{
    QImage frame;
    TVideo2ImageUtility().GrabFrame(Path("short.avi"), frame);
    const QRgb centre = Centre(frame);
    EXPECT_LT(qRed(centre), 60);
    EXPECT_GT(qBlue(centre), 200);
}

TEST_F(VideoFrameGrabberTest, FailuresRaiseTheirMessages)
{
    QFile noise(Path("noise.mp4"));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    noise.write(QByteArray(2000, '\x5A'));
    noise.close();
    EXPECT_EQ(GrabError(Path("missing.mp4")), "Error when render file.");
    EXPECT_EQ(GrabError(Path("noise.mp4")), "Error when render file.");
    EXPECT_EQ(GrabError(Path("sound.wav")), "Error when get media type.");
}

TEST_F(VideoFrameGrabberTest, GrabPastItsTimeLimitStops)
{
    EXPECT_EQ(GrabError(Path("clip.mp4"), 0), "Time limit reached when grab frame.");
}

// A playlist may only name local files; a network address in it is refused
// instead of fetched.
TEST_F(VideoFrameGrabberTest, PlaylistNamingNetworkSegmentFails)
{
    QFile playlist(Path("list.m3u8"));
    ASSERT_TRUE(playlist.open(QIODevice::WriteOnly));
    playlist.write("#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\nhttp://127.0.0.1:9/segment.ts\n#EXT-X-ENDLIST\n");
    playlist.close();
    EXPECT_NE(GrabError(Path("list.m3u8")), "no error");
}

}  // namespace
}  // namespace render
