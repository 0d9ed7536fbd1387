// The text file player finds, shows, moves, pages, turns and ends its items
// in a preview window under the manual clock.
#include <QPainter>

#include "model/play_item.h"
#include "model/window_item.h"
#include "preview/player/quarter_turn.h"
#include "preview/text/text_file_play_form.h"
#include "preview/text/text_source.h"
#include "core/text_file_reader.h"
#include "support/test_folders.h"
#include "text_player_fixture.h"

namespace previewtest {
namespace {

using model::TPlayItemType;
using preview::TTextFilePlayForm;
using render::TDrawText;

// Breaks lines at words to fit the given width, as the standing and bottom-to-top texts are laid
// out. Right-to-left text is compared with a layout of flags 0 and width 0 instead.
constexpr unsigned kWrapped = TDrawText::dtWordBreak | TDrawText::dtEditControl;

// `count` short lines joined by CR LF.
QString Lines(int count)
{
    // A count of 3 gives two breaks and no empty fourth line, so the height of the text is the
    // count times the line height.
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString("Line %1").arg(i + 1);
    return lines.join("\r\n");
}

// Player() casts whatever player the form has at that moment and gives null when it is of another
// type, so it is asked for again after a change of item.
class TextFilePlayerTest : public TextPlayerTest {
protected:
    TTextFilePlayForm *Player() const { return Current<TTextFilePlayForm>(); }
};

TEST_F(TextFilePlayerTest, TheTextComesFromTheItemANotifyNameOrTheFile)
{
    Open(100, 50);
    // The length is passed because the bytes hold zeros, and the literal is split after \xFE so
    // that the A is not read as one more hex digit. The zero character between B and C ends the
    // text, which is why the file case expects "AB".
    const QString utf16 = WriteFile("utf16.txt", QByteArray("\xFF\xFE" "A\0B\0" "\0\0" "C\0", 10));
    // Each case sets both an internal text and a file name, so the result tells which source won.
    // Aspect values 1 and 7 take the internal text, even over a notify name; at 0 a name
    // containing "notify:" gives the placeholder, and otherwise the file is read.
    const struct {
        const char *Name;
        std::uint8_t Aspect;
        QString InternalText;
        QString FileName;
        QString Text;
    } cases[] = {
        {"kept in the project", 1, "own text", utf16, "own text"},
        {"kept whatever the aspect value", 7, "own", "notify:x", "own"},
        {"notify anywhere", 0, "own", testsupport::TestHome() + "/missing notify:channel", "<NOTIFY TEXT>"},
        {"the file", 0, "own", utf16, "AB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        model::TPlayItem *item = AddPlay(window, TPlayItemType::TextFile, "t", 1, c.FileName);
        item->SetAspectRatio(c.Aspect);
        item->SetInternalText(c.InternalText);
        EXPECT_EQ(preview::TTextSource::Text(*item), c.Text);
    }
    // The match on "notify:" is case-sensitive, so this name is taken as a path and opening it
    // throws.
    model::TPlayItem *upper = AddPlay(window, TPlayItemType::TextFile, "t", 1, testsupport::TestHome() + "/Notify:x");
    EXPECT_THROW(preview::TTextSource::Text(*upper), core::ETextFileError);
}

TEST_F(TextFilePlayerTest, StayShowsTheWrappedTextCentredAndEndsAfterMoreThanItsWholeSeconds)
{
    Open(200, 120);
    const QString text = "A standing text & wrapped words in the middle";
    AddText(TPlayItemType::TextFile, text, 0, 0, 5)->SetAlign(1);
    AddText(TPlayItemType::TextFile, "next", 0, 0, -1);
    form->PlayWindow();
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->windowTitle(), "Text File...");
    // The centre flag stands for the item's align value of 1; the width is the whole window's.
    const TDrawText wrapped(text, ItemFont(), 200, kWrapped | TDrawText::dtCenter);
    // With a single line the checks below could not tell a wrapped layout from an unwrapped one.
    ASSERT_GT(wrapped.LineCount(), 1);
    EXPECT_EQ(Player()->TextHeight(), wrapped.Height());
    // The reported width is that of the text on one unbroken line, so it can exceed the 200 pixels
    // of the window although the text is drawn wrapped.
    EXPECT_EQ(Player()->TextWidth(), TDrawText(text, ItemFont(), 0, 0).Width());
    const int top = (120 - wrapped.Height()) / 2;
    EXPECT_DOUBLE_EQ(Player()->Position(), top);
    // Drawn at once by Play, and again at every tick.
    const QImage expected = Frame(Black(QSize(200, 120)), wrapped, QRect(0, top, 200, wrapped.Height()));
    EXPECT_EQ(Shot(), expected);
    SaveShot(Shot(), "text_file_stay");
    // 6 whole seconds are the first that are more than 5.
    Clock.Advance(5970);
    EXPECT_EQ(form->PlayIndex(), 0);
    EXPECT_EQ(Shot(), expected);
    // This is the 200th tick. At 5970 ms the count was 5 whole seconds, which is not more than the
    // stay of 5; at 6000 ms it is 6.
    Clock.Advance(30);
    EXPECT_EQ(form->PlayIndex(), 1);
    EXPECT_TRUE(Player()->TimerActive());
    EXPECT_EQ(form->State(), preview::TPreviewState::Playing);
}

TEST_F(TextFilePlayerTest, StayFinishesOnceAndStopsItsTimer)
{
    Open(100, 40);
    AddText(TPlayItemType::TextFile, "once", 0, 0, 0);
    form->PlayWindow();
    TTextFilePlayForm *player = Player();
    // Even a stay of 0 needs one whole second: the tick at 990 ms still counts 0, and the one at
    // 1020 ms is the first to count 1.
    Clock.Advance(1020);
    EXPECT_EQ(form->State(), preview::TPreviewState::Stopped);
    EXPECT_FALSE(player->TimerActive());
    EXPECT_EQ(host.States, 2);  // Playing, then Stopped: one finish only
}

TEST_F(TextFilePlayerTest, RightToLeftMovesOneLineAndEndsWhenItsEndHasPassedTheLeftEdge)
{
    Open(160, 60);
    const QString text = "Moving text\r\nsecond";
    AddText(TPlayItemType::TextFile, text, 2, 100, 1)->SetShowOutline(true);  // 5 pixels a tick
    AddText(TPlayItemType::TextFile, "next", 0, 0, -1);
    form->PlayWindow();
    EXPECT_DOUBLE_EQ(Player()->Step(), 5);
    // The text starts just outside the right edge, at the window's width.
    EXPECT_DOUBLE_EQ(Player()->Position(), 160);
    const int width = Player()->TextWidth();
    // The width is measured with the line break removed, as if both lines ran on in one. This is
    // longer than either drawn line, so it sets how far the text must travel before the item ends.
    EXPECT_EQ(width, TDrawText("Moving textsecond", ItemFont(), 0, 0).Width());
    Clock.Advance(30 * 20);
    // 20 ticks of 5 pixels: 160 - 100 = 60.
    EXPECT_DOUBLE_EQ(Player()->Position(), 60);
    const TDrawText lines(text, ItemFont(), 0, 0);
    const int height = Player()->TextHeight();
    EXPECT_EQ(height, lines.Height());
    const int top = (60 - height) / 2;
    const QImage shot = Shot();
    // The break is still honoured in drawing, so both lines show. The rectangle runs from the
    // centred top down to the window's bottom, and outline 2 means an offset of one pixel.
    EXPECT_EQ(shot, Frame(Black(QSize(160, 60)), lines, QRect(60, top, width, 60 - top), 2));
    SaveShot(shot, "text_file_moving");
    // Ends at the first position below -width: 160 - 5 t < -width.
    const qint64 ticks = (160 + width) / 5 + 1;
    // 20 ticks have already run, so this stops one tick short of the end. With a width of 100, for
    // example, tick 52 is at exactly -100 and does not end the item; tick 53, at -105, does.
    Clock.Advance(30 * (ticks - 21));
    EXPECT_EQ(form->PlayIndex(), 0);
    Clock.Advance(30);
    EXPECT_EQ(form->PlayIndex(), 1);
}

TEST_F(TextFilePlayerTest, RightToLeftAtSpeedZeroNeverMovesNorEnds)
{
    Open(100, 40);
    AddText(TPlayItemType::TextFile, "still", 2, 0, 1);
    form->PlayWindow();
    Clock.Advance(60000);
    EXPECT_DOUBLE_EQ(Player()->Position(), 100);
    EXPECT_EQ(form->State(), preview::TPreviewState::Playing);
    // The text waits at 100, just past the right edge, so only the background is seen. The stay of
    // 1 second does not end a moving item.
    EXPECT_EQ(Shot(), Black(QSize(100, 40)));
}

// A 100-pixel-high window, a text about 350 pixels high moving 10
// pixels a tick: it pauses when its top passes 0, -100, -200 and -300, each
// time until 10 whole seconds have passed since the last pause ended (the
// first since Play), and ends when its bottom has passed the top.
TEST_F(TextFilePlayerTest, BottomToTopPausesPageByPageAndEndsWhenTheTextHasLeft)
{
    Open(200, 100);
    const int lh = TDrawText("x", ItemFont(), 0, 0).LineHeight();
    // Whole lines only, so the height is at most 350 and depends on the font's line height; the
    // two asserts below check that it suits the expected page times.
    const int count = 350 / lh;
    AddText(TPlayItemType::TextFile, Lines(count), 3, 200, 10);
    AddText(TPlayItemType::TextFile, "next", 0, 0, -1);
    form->PlayWindow();
    const int height = Player()->TextHeight();
    // Above 320 the text is still in the window when it leaves the fourth pause at -320; below 400
    // it ends before its top can pass -400 and pause a fifth time.
    ASSERT_GT(height, 320);
    ASSERT_LT(height, 400);
    EXPECT_DOUBLE_EQ(Player()->Position(), 100);
    struct TPage {
        qint64 Time;
        double Position;
    };
    std::vector<TPage> pages;
    qint64 finished = -1;
    int pageCount = 0;
    // Single ticks make the recorded times exact, and the 60-second limit ends the loop if the
    // item never finishes. The page count rises when a pause ends, so each entry holds the time
    // and position of moving on.
    for (qint64 t = 30; t <= 60000 && finished < 0; t += 30) {
        Clock.Advance(30);
        if (form->PlayIndex() != 0) {
            finished = t;
        } else if (Player()->PageCount() != pageCount) {
            pageCount = Player()->PageCount();
            pages.push_back({t, Player()->Position()});
        }
    }
    ASSERT_EQ(pages.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // A pause ends at the first tick with 10 whole seconds: 9990 ms counts 9, 10020 ms counts
        // 10. Travel time is included, because the count restarts at the end of a pause and not
        // when the next one begins.
        EXPECT_EQ(pages[k].Time, 10020 * (k + 1));
        // Paused at the first position past the page, then one step on.
        EXPECT_DOUBLE_EQ(pages[k].Position, -100.0 * k - 20);
    }
    // From -320 at 40080 to the first position below -height.
    const qint64 steps = (height - 320) / 10 + 1;
    // The end needs a position strictly below -height. A height of 342 gives 22 / 10 + 1 = 3
    // steps, from -320 to -350, so the item ends at 40170 ms.
    EXPECT_EQ(finished, 40080 + 30 * steps);
}

TEST_F(TextFilePlayerTest, APauseDrawsNothingNew)
{
    Open(100, 100);
    AddText(TPlayItemType::TextFile, Lines(20), 3, 200, 10);
    form->PlayWindow();
    Clock.Advance(30 * 12);  // at -10, the first pause
    const double paused = Player()->Position();
    // Tick 11 brings the position from 100 to -10, the first below 0, and tick 12 is already held
    // there.
    EXPECT_DOUBLE_EQ(paused, -10);
    const QImage shot = Shot();
    // Only 5360 ms have passed since Play, well inside the 10 seconds.
    Clock.Advance(5000);
    EXPECT_DOUBLE_EQ(Player()->Position(), paused);
    EXPECT_EQ(Shot(), shot);
}

TEST_F(TextFilePlayerTest, TheOutlineLiesOneZoomStepAroundTheTextAndUnderItBelowZoomOneHundred)
{
    for (int zoom : {100, 200, 50, 20}) {
        SCOPED_TRACE(zoom);
        Open(300, 100, zoom);
        AddText(TPlayItemType::TextFile, "Outlined", 0, 0, -1)->SetShowOutline(true);
        form->PlayWindow();
        const QSize size(300 * zoom / 100, 100 * zoom / 100);
        // The wrapping width is the zoomed one, matching the zoomed font.
        const TDrawText wrapped("Outlined", ItemFont(zoom), size.width(), kWrapped);
        const int top = (size.height() - wrapped.Height()) / 2;
        const QImage shot = Shot();
        // The integer division gives outline 2 at zoom 100, 3 at 200 and 1 at both 50 and 20, that
        // is offsets of 1, 2, 0 and 0 pixels.
        EXPECT_EQ(shot, Frame(Black(size), wrapped, QRect(0, top, size.width(), wrapped.Height()), zoom / 100 + 1));
        bool green = false;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                green = green || shot.pixel(x, y) == qRgb(0, 255, 0);
        // At offset 0 the white text covers the green copies exactly, so no pure green pixel is
        // left although the outline was drawn.
        EXPECT_EQ(green, zoom >= 100);
        if (zoom == 200)
            SaveShot(shot, "text_file_outline");
    }
}

TEST_F(TextFilePlayerTest, AlignmentPlacesEachLine)
{
    Open(200, 80);
    const QString text = "short\r\nthe longer line";
    for (std::uint8_t align : {0, 1, 2, 3})
        AddText(TPlayItemType::TextFile, text, 0, 0, -1)->SetAlign(align);
    // Indexed by the align value: 1 centres, 2 sets right, and 0 and the unknown 3 both leave the
    // lines at the left.
    const unsigned flags[] = {0, TDrawText::dtCenter, TDrawText::dtRight, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Playing a single item on its own puts it on screen at once, without waiting for the ones
        // before it.
        form->PlayItems({window->GetPlay(i)});
        const TDrawText wrapped(text, ItemFont(), 200, kWrapped | flags[i]);
        const int top = (80 - wrapped.Height()) / 2;
        EXPECT_EQ(Shot(), Frame(Black(QSize(200, 80)), wrapped, QRect(0, top, 200, wrapped.Height())));
    }
}

// Other move values are left open: the text stands as in Stay, for ever.
TEST_F(TextFilePlayerTest, OtherMoveValuesStandLikeStayAndNeverEnd)
{
    Open(200, 80);
    for (std::uint8_t move : {1, 4, 9})
        AddText(TPlayItemType::TextFile, "standing", move, 100, 1);
    const TDrawText wrapped("standing", ItemFont(), 200, kWrapped);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        form->PlayItems({window->GetPlay(i)});
        // A Stay item with the same stay of 1 would have ended at 2010 ms, the first tick with 2
        // whole seconds.
        Clock.Advance(10000);
        EXPECT_EQ(form->PlayIndex(), 0);
        EXPECT_EQ(form->State(), preview::TPreviewState::Playing);
        const int top = (80 - wrapped.Height()) / 2;
        EXPECT_EQ(Shot(), Frame(Black(QSize(200, 80)), wrapped, QRect(0, top, 200, wrapped.Height())));
    }
}

// On a region turned +90 a 300 x 400 window lays the text out 400 wide and
// 300 high, starts Bottom to Top at 300 and shows the frame turned a quarter
// anticlockwise; its pages are still client heights (400).
TEST_F(TextFilePlayerTest, OnATurnedScreenTheTextIsLaidOutUprightAndTurned)
{
    Open(300, 400, 100, 1);
    const QString text = Lines(40);
    AddText(TPlayItemType::TextFile, text, 3, 200, 10);
    form->PlayWindow();
    // The sides are swapped for layout and swapped back when the frame is turned, so the shot has
    // the window's own size again.
    EXPECT_EQ(Player()->RenderSize(), QSize(400, 300));
    EXPECT_DOUBLE_EQ(Player()->Position(), 300);
    const TDrawText wrapped(text, ItemFont(), 400, kWrapped);
    EXPECT_EQ(Player()->TextHeight(), wrapped.Height());
    Clock.Advance(30 * 10);
    // After 10 ticks of 10 pixels the top is at 300 - 100 = 200.
    const QImage upright = Frame(Black(QSize(400, 300)), wrapped, QRect(0, 200, 400, wrapped.Height()));
    const QImage shot = Shot();
    ASSERT_EQ(shot.size(), QSize(300, 400));
    EXPECT_EQ(shot, Rgb(preview::TurnQuarter(upright, 1)));
    SaveShot(shot, "text_file_turned");
    // The first pause at -10 (the top passed 0), the second past -400, not -300.
    Clock.Advance(30 * 21);
    EXPECT_DOUBLE_EQ(Player()->Position(), -10);
    // 31 ticks have run so far. This goes on to 10020 ms, where the first pause ends and the text
    // moves to -20.
    Clock.Advance(10020 - 30 * 31);
    EXPECT_EQ(Player()->PageCount(), 1);
    Clock.Advance(30 * 30);
    // 30 more steps lead from -20 to -320 without a stop. Pages of the upright height, 300, would
    // have held the text at -310.
    EXPECT_DOUBLE_EQ(Player()->Position(), -320);
    EXPECT_EQ(Player()->PageCount(), 1);
}

TEST_F(TextFilePlayerTest, TurnedClockwiseOnTheOtherSide)
{
    Open(60, 100, 100, 2);
    AddText(TPlayItemType::TextFile, "Upright", 0, 0, -1);
    form->PlayWindow();
    const TDrawText wrapped("Upright", ItemFont(), 100, kWrapped);
    const int top = (60 - wrapped.Height()) / 2;
    const QImage upright = Frame(Black(QSize(100, 60)), wrapped, QRect(0, top, 100, wrapped.Height()));
    EXPECT_EQ(Shot(), Rgb(preview::TurnQuarter(upright, 2)));
}

TEST_F(TextFilePlayerTest, APictureBackgroundIsStretchedAndABadOneIsBlack)
{
    // The empty texts below leave nothing but the background in each shot.
    Open(120, 60);
    const QString picture = testsupport::TestHome() + "/back.png";
    ASSERT_TRUE(Solid(QSize(12, 6), qRgb(0, 0, 200)).save(picture));
    model::TPlayItem *good = AddText(TPlayItemType::TextFile, "", 0, 0, -1);
    good->SetBackgroundMode(1);
    good->SetBackgroundImage(picture);
    model::TPlayItem *bad = AddText(TPlayItemType::TextFile, "", 0, 0, -1);
    bad->SetBackgroundMode(1);
    bad->SetBackgroundImage(testsupport::TestHome() + "/none.png");
    // White here shows that a picture that cannot be loaded gives black and not the item's
    // background colour.
    bad->SetBackgroundColor1(0xFFFFFF);
    model::TPlayItem *colour = AddText(TPlayItemType::TextFile, "", 0, 0, -1);
    colour->SetBackgroundColor1(0x0000FF);  // red in the lowest byte
    form->PlayItems({good});
    EXPECT_EQ(Shot(), Solid(QSize(120, 60), qRgb(0, 0, 200)));
    form->PlayItems({bad});
    EXPECT_EQ(Shot(), Black(QSize(120, 60)));
    form->PlayItems({colour});
    EXPECT_EQ(Shot(), Solid(QSize(120, 60), qRgb(255, 0, 0)));
    // Unlike a missing text file, a missing picture leaves no log line.
    EXPECT_TRUE(LogLines().isEmpty());
}

TEST_F(TextFilePlayerTest, AMissingFileIsLoggedByNameAndTheNextItemPlays)
{
    Open(100, 40);
    AddText(TPlayItemType::TextFile, "first", 0, 0, 0);
    const QString missing = testsupport::TestHome() + "/gone.txt";
    AddPlay(window, TPlayItemType::TextFile, "missing", 1, missing);
    AddText(TPlayItemType::TextFile, "third", 0, 0, -1);
    form->PlayWindow();
    // The first item ends at this tick, the second fails to open and is passed over, and the third
    // is playing within the same tick.
    Clock.Advance(1020);
    EXPECT_EQ(form->PlayIndex(), 2);
    EXPECT_EQ(Player()->Text(), "third");
    EXPECT_EQ(LogLines(), QStringList({"Cannot open file \"" + missing + "\". No such file or directory"}));
}

TEST_F(TextFilePlayerTest, AFailedPlayLeavesTheTimerOffAndThePreviousFrame)
{
    Open(100, 40);
    AddText(TPlayItemType::TextFile, "shown", 0, 0, -1);
    model::TPlayItem *missing = AddPlay(window, TPlayItemType::TextFile, "missing", 1, "/nowhere/gone.txt");
    form->PlayWindow();
    const QImage shown = Shot();
    // Calling the player directly lets the exception reach the test; when the window plays its
    // list, such a failure is logged and the next item is tried.
    EXPECT_THROW(form->Player()->Play(*window, *missing), core::ETextFileError);
    EXPECT_FALSE(Player()->TimerActive());
    Clock.Advance(3000);
    // The failed text never reached the screen, and with the timer off no tick redraws it.
    EXPECT_EQ(Shot(), shown);
}

TEST_F(TextFilePlayerTest, AResizeLaysTheTextOutAtTheNewWidthAtTheNextTick)
{
    Open(300, 100);
    const QString text = "a text that wraps at the narrower width";
    AddText(TPlayItemType::TextFile, text, 0, 0, -1);
    form->PlayWindow();
    // Measured before the resize, because the expected rectangle needs the height found at the
    // width of 300.
    const int height = Player()->TextHeight();
    form->setGeometry(0, 0, 150, 100);
    Clock.Advance(30);
    const TDrawText narrow(text, ItemFont(), 150, kWrapped);
    const int top = (100 - height) / 2;
    // Only the line breaks follow the new width. The top and the height remain those computed by
    // Play, so the rewrapped text is not centred anew.
    EXPECT_EQ(Shot(), Frame(Black(QSize(150, 100)), narrow, QRect(0, top, 150, height)));
}

}  // namespace
}  // namespace previewtest
