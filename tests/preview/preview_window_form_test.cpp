// The preview window plays a window's items through players by kind and
// posts its states to its host.
#include <QSignalSpy>
#include <QTest>

#include "model/program_item.h"
#include "model/window_item.h"
#include "preview/player/preview_errors.h"
#include "preview/support/preview_test_support.h"

namespace previewtest {
namespace {

using model::TPlayItemType;
using preview::TPreviewState;
using preview::TPreviewWindowForm;

// The fixture shows one 160 x 120 window at zoom 100 in a form whose parent is the state host. The
// member order matters: form is destroyed before host, so the parent never deletes a child that
// the unique_ptr still owns, and project goes last because it holds the window being played.
class PreviewWindowTest : public PreviewTest {
protected:
    PreviewWindowTest()
    {
        window = AddWindow(project.AddProgram("P"), 0, 0, 160, 120);
        host.show();
        form = std::make_unique<TPreviewWindowForm>(&host, 100, window, TestServices());
        form->setGeometry(0, 0, 160, 120);
        form->show();
        host.Window = form.get();
    }

    TProject project;
    model::TWindowItem *window = nullptr;
    TStateHost host;
    std::unique_ptr<TPreviewWindowForm> form;
};

// The second video goes to the player already on screen, so the journal has no stop or free
// between v1 and v2. The change of kind is what stops and frees it, before the image starts.
TEST_F(PreviewWindowTest, ReusesThePlayerOfAKindAndReplacesItForAnotherKind)
{
    AddPlay(window, TPlayItemType::VideoFile, "v1");
    AddPlay(window, TPlayItemType::VideoFile, "v2");
    AddPlay(window, TPlayItemType::ImageFile, "i1");
    form->PlayWindow();
    // Advancing by 0 moves no time but drains posted events, which is how the Playing state
    // reaches the host.
    Clock.Advance(0);
    EXPECT_EQ(form->State(), TPreviewState::Playing);
    EXPECT_EQ(host.States, 1);
    auto *first = form->Player();
    Clock.Advance(1000);
    EXPECT_EQ(form->Player(), first);
    Clock.Advance(1000);
    EXPECT_EQ(Journal(), QStringList({"video play v1", "video play v2", "video stop", "video free", "image play i1"}));
    EXPECT_EQ(form->PlayerKind(), std::uint8_t(TPlayItemType::ImageFile));
    EXPECT_EQ(form->PlayIndex(), 2);
    EXPECT_EQ(form->Player()->geometry(), QRect(0, 0, 160, 120));
    EXPECT_TRUE(form->Player()->Mute());
}

// TestPlayers has no entry for ExternalProgram. When v1 ends at 1000 ms the form logs that item
// and starts the image within the same advance, so the unplayable item takes none of the clock.
TEST_F(PreviewWindowTest, LogsAKindWithoutPlayerAndPlaysTheNextItemAtOnce)
{
    AddPlay(window, TPlayItemType::VideoFile, "v1");
    AddPlay(window, TPlayItemType::ExternalProgram, "x");
    AddPlay(window, TPlayItemType::ImageFile, "i1");
    form->PlayWindow();
    Clock.Advance(1000);
    EXPECT_EQ(Journal(), QStringList({"video play v1", "video stop", "video free", "image play i1"}));
    EXPECT_EQ(LogLines(), QStringList({"Wrong play info type."}));
    EXPECT_EQ(form->PlayIndex(), 2);
}

// The kind is remembered even when no player could be made for it. The first item fails while
// making the player; the second has the same kind, skips that step and fails on the absent player,
// hence the other message.
TEST_F(PreviewWindowTest, TwoItemsWithoutPlayerLogBothReasons)
{
    AddPlay(window, TPlayItemType::ExternalProgram, "x1");
    AddPlay(window, TPlayItemType::ExternalProgram, "x2");
    AddPlay(window, TPlayItemType::ImageFile, "i1");
    form->PlayWindow();
    EXPECT_EQ(LogLines(), QStringList({"Wrong play info type.", "Play form not created yet."}));
    EXPECT_EQ(Journal(), QStringList({"image play i1"}));
}

// The test player writes its journal line and then raises. The exception's text becomes the log
// line, the player is neither stopped nor freed, and the next item plays before PlayWindow
// returns.
TEST_F(PreviewWindowTest, AFailingPlayIsLoggedAndLeavesThePlayerForTheNext)
{
    AddPlay(window, TPlayItemType::VideoFile, "bad", 1, "fail");
    AddPlay(window, TPlayItemType::VideoFile, "good");
    form->PlayWindow();
    EXPECT_EQ(LogLines(), QStringList({"cannot play bad"}));
    EXPECT_EQ(Journal(), QStringList({"video play bad", "video play good"}));
    EXPECT_EQ(form->PlayIndex(), 1);
}

TEST_F(PreviewWindowTest, EveryItemFailingShowsNothingNewAndPostsNothingMore)
{
    AddPlay(window, TPlayItemType::VideoFile, "a", 1, "fail");
    AddPlay(window, TPlayItemType::Pis, "b");
    // PlayNext before PlayWindow answers false and logs nothing, as the single pair of log lines
    // below shows.
    EXPECT_FALSE(form->PlayNext());
    form->PlayWindow();
    // One round tries both items once and gives up; ten seconds bring no further attempt.
    Clock.Advance(10000);
    EXPECT_EQ(LogLines(), QStringList({"cannot play a", "Wrong play info type."}));
    EXPECT_EQ(form->PlayIndex(), 0);
    EXPECT_EQ(host.States, 1);
}

TEST_F(PreviewWindowTest, WithoutLoopEachItemPlaysOnceAndTheLastStaysOnScreen)
{
    AddPlay(window, TPlayItemType::VideoFile, "v1");
    AddPlay(window, TPlayItemType::ImageFile, "i1");
    bool asked = false;
    // The handler leaves its bool untouched, so the default answer is tested here too: do not
    // continue. It is asked at 2000 ms, when i1 ends.
    form->OnLoop = [&](QObject *sender, bool &) {
        EXPECT_EQ(sender, form.get());
        asked = true;
    };
    form->PlayWindow();
    Clock.Advance(5000);
    EXPECT_TRUE(asked);
    EXPECT_EQ(form->State(), TPreviewState::Stopped);
    EXPECT_EQ(host.Seen, QList<TPreviewState>({TPreviewState::Playing, TPreviewState::Stopped}));
    EXPECT_EQ(Journal(), QStringList({"video play v1", "video stop", "video free", "image play i1"}));
    ASSERT_NE(form->Player(), nullptr);
    EXPECT_TRUE(form->Player()->isVisible());
}

TEST_F(PreviewWindowTest, AnUnassignedLoopAnswersFalse)
{
    AddPlay(window, TPlayItemType::VideoFile, "v1");
    form->PlayWindow();
    Clock.Advance(1000);
    EXPECT_EQ(form->State(), TPreviewState::Stopped);
    Clock.Advance(5000);
    EXPECT_EQ(Journal(), QStringList({"video play v1"}));
}

TEST_F(PreviewWindowTest, LoopingPostsLoopedOnceAtTheFirstWrap)
{
    AddPlay(window, TPlayItemType::VideoFile, "v1");
    AddPlay(window, TPlayItemType::VideoFile, "v2");
    form->OnLoop = [](QObject *, bool &Continue) { Continue = true; };
    form->PlayWindow();
    Clock.Advance(6000);
    EXPECT_EQ(host.Seen, QList<TPreviewState>({TPreviewState::Playing, TPreviewState::Looped}));
    // v1 starts at 0, 2000, 4000 and 6000 ms, v2 at 1000, 3000 and 5000 ms. That makes three
    // wraps, of which the first alone posts Looped.
    EXPECT_EQ(Journal().count("video play v1"), 4);
    EXPECT_EQ(Journal().count("video play v2"), 3);
    EXPECT_FALSE(Journal().contains("video free"));
}

TEST_F(PreviewWindowTest, AWindowWithoutItemsPostsOnePlayingState)
{
    form->PlayWindow();
    Clock.Advance(1000);
    EXPECT_EQ(form->State(), TPreviewState::Playing);
    EXPECT_EQ(host.States, 1);
    EXPECT_EQ(form->Player(), nullptr);
}

TEST_F(PreviewWindowTest, PlaysThePlayListButNeverTheSpots)
{
    AddPlay(window, TPlayItemType::VideoFile, "v1");
    window->AddSpot(std::make_unique<model::TSpotItem>());
    form->PlayWindow();
    EXPECT_EQ(form->PlayList().size(), 1);
}

// Stop drops the player, its kind and the list together. If the kind stayed behind, the next video
// would count as the same kind and find no player.
TEST_F(PreviewWindowTest, AfterStopTheSameKindGetsANewPlayer)
{
    model::TPlayItem *item = AddPlay(window, TPlayItemType::VideoFile, "v1", -1);
    form->PlayWindow();
    form->Stop();
    EXPECT_EQ(form->Player(), nullptr);
    EXPECT_EQ(form->PlayerKind(), 0);
    EXPECT_TRUE(form->PlayList().isEmpty());
    form->PlayItems({item});
    EXPECT_EQ(Journal(), QStringList({"video play v1", "video stop", "video free", "video play v1"}));
    Clock.Advance(0);
    // The posts wait until the clock drains them, and the host reads the form's state on delivery.
    // By then PlayItems has run, so even the post made by Stop is seen as Playing.
    EXPECT_EQ(host.Seen, QList<TPreviewState>({TPreviewState::Playing, TPreviewState::Playing,
                                               TPreviewState::Playing}));
}

// A finished that was queued before the list changed belongs to the old
// item: it is dropped and the new first item keeps playing.
TEST_F(PreviewWindowTest, AFinishedQueuedBeforeANewListIsDropped)
{
    model::TPlayItem *a = AddPlay(window, TPlayItemType::VideoFile, "a", -1);
    model::TPlayItem *b = AddPlay(window, TPlayItemType::VideoFile, "b", -1);
    form->PlayWindow();
    // FinishNow only posts. The event is delivered by the Advance below, when the list is already
    // b, a.
    static_cast<TTestPlayForm *>(form->Player())->FinishNow();
    form->PlayItems({b, a});
    Clock.Advance(0);
    EXPECT_EQ(Journal(), QStringList({"video play a", "video play b"}));
    EXPECT_EQ(form->PlayIndex(), 0);
    // A finished of the current item still counts, so the drop above is not a form that ignores
    // them all.
    static_cast<TTestPlayForm *>(form->Player())->FinishNow();
    Clock.Advance(0);
    EXPECT_EQ(form->PlayIndex(), 1);
}

TEST_F(PreviewWindowTest, AFinishedQueuedBeforeStopIsDropped)
{
    AddPlay(window, TPlayItemType::VideoFile, "a", -1);
    AddPlay(window, TPlayItemType::VideoFile, "b", -1);
    form->PlayWindow();
    auto *player = static_cast<TTestPlayForm *>(form->Player());
    player->FinishNow();
    // Stop and Play go straight to the player, past the form. The same item starts a new run, and
    // the finished still queued from the earlier run must not move the form to b.
    player->Stop();
    player->Play(*window, *window->GetPlay(0));
    Clock.Advance(0);
    EXPECT_EQ(form->PlayIndex(), 0);
}

TEST_F(PreviewWindowTest, ALateFailureIsLoggedAndTheNextItemPlays)
{
    AddPlay(window, TPlayItemType::VideoFile, "a", 2, "late");
    AddPlay(window, TPlayItemType::ImageFile, "b", -1);
    form->PlayWindow();
    // The stay time of 2 gives a timer of 2000 ms: at 1999 the item still plays, and one more
    // millisecond makes it fail.
    Clock.Advance(1999);
    EXPECT_EQ(form->PlayIndex(), 0);
    Clock.Advance(1);
    EXPECT_EQ(LogLines(), QStringList({"late failure of a"}));
    EXPECT_EQ(form->PlayIndex(), 1);
    EXPECT_EQ(Journal().last(), "image play b");
}

TEST_F(PreviewWindowTest, MouseEventsOfThePlayerAreTheWindowsOwn)
{
    AddPlay(window, TPlayItemType::VideoFile, "a", -1);
    form->PlayWindow();
    QStringList seen;
    auto record = [&](const char *what) {
        // The lambda copies what, since the parameter is gone once record returns, and refers to
        // seen, which lives to the end of the test.
        return [&seen, what, this](QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                   int y) {
            EXPECT_EQ(sender, form.get());
            seen.append(QString("%1 %2 %3 %4,%5").arg(what).arg(int(button)).arg(int(shift)).arg(x).arg(y));
        };
    };
    form->OnMouseDown = record("down");
    form->OnMouseMove = record("move");
    form->OnMouseUp = record("up");
    QTest::mousePress(form->Player(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::mouseMove(form->Player(), QPoint(30, 40));
    QTest::mouseRelease(form->Player(), Qt::LeftButton, Qt::ShiftModifier, QPoint(31, 41));
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], QString("down %1 %2 10,20").arg(int(Qt::LeftButton)).arg(int(Qt::ShiftModifier)));
    // This move is sent without a button or modifier, so only the name and the position are
    // compared.
    EXPECT_TRUE(seen[1].startsWith("move") && seen[1].endsWith("30,40"));
    EXPECT_EQ(seen[2], QString("up %1 %2 31,41").arg(int(Qt::LeftButton)).arg(int(Qt::ShiftModifier)));
}

}  // namespace
}  // namespace previewtest
