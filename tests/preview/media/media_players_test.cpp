// The video file, GIF, stream and capture players in a preview window:
// clips made by ffmpeg decode in real time, the play-time checks and the
// seek bar run on the manual clock.
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QMovie>
#include <QSlider>

#include "core/config_manager.h"
#include "model/play_item.h"
#include "preview/web/flash_file_play_form.h"
#include "preview/media/media_errors.h"
#include "preview/media/preview_track_bar_form.h"
#include "preview/media/video_file_play_form.h"
#include "preview/media/video_signal_play_form.h"
#include "preview/media/video_stream_play_form.h"
#include "preview/support/media_test_support.h"
#include "support/fake_web_server.h"
#include "support/test_folders.h"

namespace previewtest {
namespace {

using model::TPlayItemType;
using preview::TVideoFilePlayForm;

// Adds two polling waits to the shared preview fixture. Both return whether the state was reached
// in time, so a test wraps them in ASSERT_TRUE and stops there instead of going on with a player
// or item that never came.
class MediaPlayersTest : public MediaPreviewTest {
protected:
    // Waits for the first frame of the video player on screen.
    bool WaitForPicture()
    {
        // The player is looked up again at each poll because the window changes its player with
        // the item. A null player or a null picture only means not yet.
        return WaitUntil([this] {
            const auto *player = PlayerAs<preview::TMediaPlayForm>();
            return player && !player->Picture().isNull();
        });
    }
    bool WaitForIndex(int index, int milliseconds = 10000)
    {
        // The match is exact, so an index the window has already left does not count. A test
        // therefore needs an item behind the clip that does not end by itself.
        return WaitUntil([&] { return form->PlayIndex() == index; }, milliseconds);
    }
};

TEST_F(MediaPlayersTest, AClipPlaysToItsEndAndTheWindowMovesOn)
{
    const std::pair<const char *, QString> clips[] = {{"MP4", MakeMp4("clip.mp4", 1)},
                                                      {"MPEG", MakeMpeg("clip.mpg", 1)}};
    for (const auto &[format, file] : clips) {
        SCOPED_TRACE(format);
        // Each format needs its own Open: the pass before leaves the window at index 1, where
        // WaitForIndex(1) would succeed at once.
        Open(160, 120);
        Add(TPlayItemType::VideoFile, file);
        AddStayingItem();
        form->PlayWindow();
        auto *player = PlayerAs<TVideoFilePlayForm>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->windowTitle(), "Video File...");
        // A QMediaPlayer without an audio output plays silently, so the player created here must
        // not have one.
        EXPECT_EQ(player->Media()->audioOutput(), nullptr);
        ASSERT_TRUE(WaitForPicture());
        // The rectangle leaves a margin of 20 pixels on each side of the 160 x 120 window; a mean
        // above 40 tells a decoded picture from a black one.
        EXPECT_GT(Brightness(Shot(), QRect(20, 20, 120, 80)), 40);
        SaveShot(form->grab().toImage(), QStringLiteral("video_file_%1").arg(format));
        ASSERT_TRUE(WaitForIndex(1));
        // The second item has a player of another class, so finding it shows that the player was
        // really exchanged. The player pointer taken above belongs to the first item and must not
        // be used from here on.
        EXPECT_NE(PlayerAs<preview::TFlashFilePlayForm>(), nullptr);
        EXPECT_TRUE(LogLines().isEmpty()) << LogLines().join('\n').toStdString();
    }
}

TEST_F(MediaPlayersTest, TheEndOfTheMediaFinishesTheItemOnce)
{
    Open(160, 120);
    Add(TPlayItemType::VideoFile, MakeMp4("once.mp4", 0.5));
    AddStayingItem();
    Add(TPlayItemType::VideoFile, MakeMp4("never.mp4", 0.5));
    form->PlayWindow();
    ASSERT_TRUE(WaitForIndex(1));
    // A second finished of the first clip would move the window on to the third item.
    EXPECT_FALSE(WaitUntil([&] { return form->PlayIndex() == 2; }, 1000));
}

TEST_F(MediaPlayersTest, KeepsTheProportionsOnBlackOrFillsTheWindow)
{
    const QString file = MakeMp4("wide.mp4", 2);
    for (std::uint8_t aspect : {0, 1}) {
        SCOPED_TRACE(int(aspect));
        Open(320, 120);
        Add(TPlayItemType::VideoFile, file, aspect);
        form->PlayWindow();
        ASSERT_TRUE(WaitForPicture());
        auto *player = PlayerAs<TVideoFilePlayForm>();
        const QImage shot = Shot();
        SaveShot(shot, QStringLiteral("video_aspect_%1").arg(aspect));
        if (aspect == 0) {
            // The expected picture is 4:3. At the full height of 120 it is 160 wide, and the
            // remaining 320 - 160 = 160 columns are split into two bars of 80.
            EXPECT_EQ(player->PictureRect(), QRect(80, 0, 160, 120));
            // The bars must be exactly black, with no tolerance, since nothing of the picture may
            // reach them.
            EXPECT_EQ(Brightness(shot, QRect(0, 0, 80, 120)), 0);
            EXPECT_EQ(Brightness(shot, QRect(240, 0, 80, 120)), 0);
        } else {
            EXPECT_EQ(player->PictureRect(), QRect(0, 0, 320, 120));
            // These 40 columns lie inside the left bar of the other case, so light here shows that
            // the picture was stretched.
            EXPECT_GT(Brightness(shot, QRect(0, 0, 40, 120)), 40);
        }
        // Columns 100 to 219 lie within the picture in both cases, which spans 80 to 239 when the
        // proportions are kept.
        EXPECT_GT(Brightness(shot, QRect(100, 20, 120, 80)), 40);
        form->Stop();
    }
}

TEST_F(MediaPlayersTest, ADamagedFileIsLoggedAndTheNextItemPlays)
{
    QByteArray junk(20000, '\0');
    // The pattern is fixed, so every run feeds the decoder the same bytes. Values stay in 0 to
    // 250, and the largest product, 19999 * 7919, is about 158 million and fits an int.
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char(i * 7919 % 251);
    // Three ways to fail: content that is no video, a GIF of which only the six signature bytes
    // are right, and a path at which this test writes no file.
    const std::pair<TPlayItemType, QString> damaged[] = {
        {TPlayItemType::VideoFile, WriteFile("damaged.mp4", junk)},
        {TPlayItemType::GifImageFile, WriteFile("damaged.gif", "GIF89a" + junk)},
        {TPlayItemType::VideoFile, testsupport::TestHome() + "/missing.mp4"}};
    for (const auto &[kind, file] : damaged) {
        SCOPED_TRACE(file.toStdString());
        // The check below expects exactly one log line, so the line of the pass before has to go
        // first. The name of the log file is derived from the time passed in.
        QFile::remove(Log.LogFileName(QDateTime::currentDateTime()));
        Open(160, 120);
        Add(kind, file);
        AddStayingItem();
        form->PlayWindow();
        ASSERT_TRUE(WaitForIndex(1));
        EXPECT_EQ(LogLines(), QStringList{"Error when render file " + file + "."});
    }
}

TEST_F(MediaPlayersTest, AGifPictureEndsAfterOnePass)
{
    const QString file = MakeGif("moving.gif", 0.5);
    Open(160, 120);
    Add(TPlayItemType::GifImageFile, file);
    AddStayingItem();
    form->PlayWindow();
    auto *player = PlayerAs<TVideoFilePlayForm>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Movie(), nullptr);
    EXPECT_EQ(player->Movie()->frameCount(), 5);
    QList<int> frames;
    // The connection is made after PlayWindow, so the frame shown at the start is not in the list.
    QObject::connect(player->Movie(), &QMovie::frameChanged, [&](int frame) { frames.append(frame); });
    ASSERT_TRUE(WaitForPicture());
    SaveShot(form->grab().toImage(), "gif_picture");
    EXPECT_EQ(player->PictureRect(), QRect(0, 0, 160, 120));
    ASSERT_TRUE(WaitForIndex(1, 3000));
    // Every frame of the pass was shown, then the first came round once.
    ASSERT_FALSE(frames.isEmpty());
    // A full pass reads 1, 2, 3, 4, 0: the single 0 is the wrap to the first frame, which ends the
    // item. A second 0 would mean that the movie went on into another pass.
    EXPECT_EQ(frames.last(), 0);
    EXPECT_EQ(frames.count(0), 1);
    EXPECT_TRUE(frames.contains(4));
    EXPECT_TRUE(LogLines().isEmpty());
}

TEST_F(MediaPlayersTest, TheSeekBarShowsTheDurationFollowsThePositionAndSeeks)
{
    core::TConfigManager config;
    config.ShowTrackBarPreviewVideoFile = true;
    // The global points to a local object, so it is set back to null before config goes out of
    // scope.
    core::ConfigManager = &config;
    // The third argument gives the preview a host widget as its parent, and the bar becomes a
    // child of that host.
    Open(160, 120, true);
    Add(TPlayItemType::VideoFile, MakeMp4("seek.mp4", 2.6));  // 2.6 s rounds to 3
    AddStayingItem();
    form->PlayWindow();
    auto *player = PlayerAs<TVideoFilePlayForm>();
    // The bar may not exist yet when PlayWindow returns, so the test polls for it before taking
    // the pointer.
    ASSERT_TRUE(WaitUntil([&] { return player->TrackBar() != nullptr; }));
    preview::TPreviewTrackBarForm *bar = player->TrackBar();
    EXPECT_EQ(bar->parentWidget(), host.get());
    EXPECT_EQ(bar->geometry(), QRect(10, 125, 160, 30));
    EXPECT_EQ(bar->trb1()->maximum(), 3);
    EXPECT_EQ(bar->lbl3()->text(), "00:00:03");
    EXPECT_TRUE(bar->isVisible());
    SaveShot(host->grab().toImage(), "video_seek_bar");

    // Two clocks are at work: the media position advances in real time, while the bar follows it
    // on the manual clock. The position must have passed one second before the advance below can
    // show it.
    ASSERT_TRUE(WaitUntil([&] { return player->Media()->position() >= 1000; }));
    Clock.Advance(1000);
    // Not an exact match, because decoding goes on in real time while the test runs.
    EXPECT_GE(bar->trb1()->value(), 1);
    // The bar counts whole seconds and the media milliseconds, so the value 2 stands for position
    // 2000.
    bar->trb1()->setValue(2);
    ASSERT_TRUE(WaitUntil([&] { return player->Media()->position() >= 2000; }, 2000));
    ASSERT_TRUE(WaitForIndex(1, 3000));
    // The next item freed the video player and its bar.
    EXPECT_TRUE(host->findChildren<preview::TPreviewTrackBarForm *>().isEmpty());
    core::ConfigManager = nullptr;
}

TEST_F(MediaPlayersTest, APreviewOnASurfaceWithoutParentGetsNoSeekBar)
{
    core::TConfigManager config;
    config.ShowTrackBarPreviewVideoFile = true;
    core::ConfigManager = &config;
    Open(160, 120);
    Add(TPlayItemType::VideoFile, MakeMp4("nobar.mp4", 1));
    form->PlayWindow();
    auto *player = PlayerAs<TVideoFilePlayForm>();
    // A missing bar means something only once the duration is known; before that, null could just
    // be too early.
    ASSERT_TRUE(WaitUntil([&] { return player->Media()->duration() > 0; }));
    EXPECT_EQ(player->TrackBar(), nullptr);
    // This player was never given an item, so there is no media to seek in and the call must
    // throw.
    EXPECT_THROW(TVideoFilePlayForm(preview::TPlayContext::Standard(), true, 100).Seek(1), preview::EMediaError);
    core::ConfigManager = nullptr;
}

TEST_F(MediaPlayersTest, AStreamPlaysForItsPlayTime)
{
    // Four seconds of clip against a play time of one, so that the play time and not the end of
    // the clip ends the item.
    QFile clip(MakeClip("stream.ts", 4, {"-c:v", "mpeg2video", "-f", "mpegts"}));
    ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
    // The server's handler captures bytes by reference, so it is declared before the server and
    // outlives it.
    const std::string bytes = clip.readAll().toStdString();
    testpeers::FakeWebServer peer([&](const testpeers::WebRequest &request) {
        if (request.path != "/live.ts")
            return testpeers::WebReply{404, "", "text/plain"};
        return testpeers::WebReply{200, bytes, "video/mp2t"};
    });
    Open(160, 120);
    model::TPlayItem *stream = Add(TPlayItemType::VideoStream, QString::fromStdString(peer.BaseUrl() + "/live.ts"));
    stream->SetPlayTime(1);
    AddStayingItem();
    form->PlayWindow();
    auto *player = PlayerAs<preview::TVideoStreamPlayForm>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->windowTitle(), "Video Stream...");
    ASSERT_TRUE(WaitForPicture());
    EXPECT_GT(Brightness(Shot(), QRect(20, 20, 120, 80)), 40);
    SaveShot(form->grab().toImage(), "video_stream");
    ASSERT_FALSE(peer.Requests().empty());
    EXPECT_EQ(peer.Requests().front().path, "/live.ts");
    // More than one whole second: the tick at 2000 ms.
    Clock.Advance(1900);
    // Elapsed time counts in whole seconds and must exceed the play time: 1900 ms count as 1, and
    // 1 is not more than 1, while 2000 ms count as 2.
    EXPECT_EQ(form->PlayIndex(), 0);
    Clock.Advance(100);
    EXPECT_EQ(form->PlayIndex(), 1);
}

TEST_F(MediaPlayersTest, AStreamThatCannotBeRenderedIsLogged)
{
    testpeers::FakeWebServer peer(
        [](const testpeers::WebRequest &) { return testpeers::WebReply{404, "gone", "text/plain"}; });
    Open(160, 120);
    const QString address = QString::fromStdString(peer.BaseUrl() + "/none.ts");
    // The long play time, with a clock this test does not advance, leaves the failure as the
    // reason to move on.
    Add(TPlayItemType::VideoStream, address)->SetPlayTime(100);
    AddStayingItem();
    form->PlayWindow();
    ASSERT_TRUE(WaitForIndex(1));
    EXPECT_EQ(LogLines(), QStringList{"Error when render file " + address + "."});
}

TEST_F(MediaPlayersTest, AMachineWithoutCaptureDeviceLogsItAndTheNextItemPlays)
{
    // The expectations below hold only without a camera, so the test is skipped where one is
    // found.
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "this machine has a capture device";
    Open(160, 120);
    Add(TPlayItemType::VideoSignal, QString())->SetPlayTime(5);
    AddStayingItem();
    form->PlayWindow();
    // There is no wait here: PlayWindow itself must have passed over the failed item before it
    // returns.
    EXPECT_EQ(form->PlayIndex(), 1);
    EXPECT_EQ(LogLines(), QStringList{"No available capture device."});
    // Constructing the player needs no device; the missing one matters only when an item is
    // played.
    preview::TVideoSignalPlayForm player(preview::TPlayContext::Standard(), true, 100);
    EXPECT_EQ(player.windowTitle(), "Video Signal...");
}

}  // namespace
}  // namespace previewtest
