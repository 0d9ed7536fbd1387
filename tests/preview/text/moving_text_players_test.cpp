// The subtitle, multi-line and RSS players show their words and lines, move
// them, count their passes and play time, and end, under the manual clock.
#include <utility>
#include <vector>

#include "core/internal_inifile.h"
#include "model/play_item.h"
#include "model/window_item.h"
#include "preview/player/quarter_turn.h"
#include "preview/text/multi_line_text_file_play_form.h"
#include "preview/text/rss_text_play_form.h"
#include "preview/text/subtitle_text_file_play_form.h"
#include "preview/text/text_background.h"
#include "support/test_folders.h"
#include "text_player_fixture.h"

namespace previewtest {
namespace {

using model::TPlayItemType;
using preview::TMovingTextPlayForm;
using preview::TSubtitleTextFilePlayForm;
using render::TDrawText;

// Single words are centred both ways. A moving line has no dtCenter, because its left edge must
// lie exactly at the player's position.
constexpr unsigned kWord = TDrawText::dtCenter | TDrawText::dtVCenter | TDrawText::dtSingleLine;
constexpr unsigned kLine = TDrawText::dtVCenter | TDrawText::dtSingleLine;

// Expected pictures are drawn here with TDrawText in the item's font, not loaded from files, so
// they hold for whatever font the machine has. WordFrame's top shifts the whole rectangle, which
// is how a word on its way in is described.
class MovingTextPlayersTest : public TextPlayerTest {
protected:
    TMovingTextPlayForm *Player() const { return Current<TMovingTextPlayForm>(); }
    QImage WordFrame(const QString &word, const QSize &size, int top = 0) const
    {
        return Frame(Black(size), TDrawText(word, ItemFont(), 0, kWord), QRect(QPoint(0, top), size));
    }
};

TEST(SubtitleWordsTest, SplitsAtCodesUpTo32AndKeepsQuotedWordsWhole)
{
    // A quote counts only at the start of a word: in"side" keeps its quotes. Inside quotes a
    // doubled quote stands for one, the closing quote ends the word even without a space, and ""
    // gives an empty word. The ideographic space has a code above 32 and does not split, while a
    // zero character ends the text.
    const struct {
        QString Text;
        QStringList Words;
    } cases[] = {
        {"one two\r\nthree\tfour", {"one", "two", "three", "four"}},
        {"  \r\n lead and trail \n\n", {"lead", "and", "trail"}},
        {"\"two words\" alone", {"two words", "alone"}},
        {"\"say \"\"hi\"\"\" x", {"say \"hi\"", "x"}},
        {"\"\" empty", {"", "empty"}},
        {"\"ab\"cd", {"ab", "cd"}},
        {"in\"side\"", {"in\"side\""}},
        {"\"open to the end", {"open to the end"}},
        {QString("a\x01" "b\x1F" "c"), {"a", "b", "c"}},
        {QString::fromUtf8("caf\xC3\xA9\xE3\x80\x80x"), {QString::fromUtf8("caf\xC3\xA9\xE3\x80\x80x")}},
        {QString("before") + QChar(0) + "after", {"before"}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(TSubtitleTextFilePlayForm::SplitWords(c.Text), c.Words);
    }
}

TEST(TextBackgroundTest, TheGradientRunsFromTopToBottomByWholeSteps)
{
    // Top (10, 200, 0), bottom (250, 0, 100); red in the lowest byte.
    const preview::TTextBackground gradient{0, 0x00C80A, 0x6400FA, QString()};
    const QImage image = gradient.Prepare(QSize(3, 7), 100);
    ASSERT_EQ(image.size(), QSize(3, 7));
    for (int y = 0; y < 7; ++y) {
        SCOPED_TRACE(y);
        // Row y takes (7 - y) parts of the top colour and y parts of the bottom one, divided as
        // integers. In the last row, y = 6, red is (10 + 6 * 250) / 7 = 215, so the bottom colour
        // itself is never reached.
        const QRgb expected = qRgb(((7 - y) * 10 + y * 250) / 7, ((7 - y) * 200) / 7, (y * 100) / 7);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image.pixel(x, y), expected);
    }
    EXPECT_EQ(image.pixel(0, 0), qRgb(10, 200, 0));
    EXPECT_EQ(image.pixel(0, 6), qRgb(215, 28, 85));
    // A render size without rows has no gradient and divides by nothing.
    EXPECT_TRUE(gradient.Prepare(QSize(3, 0), 100).isNull());
    EXPECT_TRUE(gradient.Prepare(QSize(0, 5), 100).isNull());
}

// Four words on two lines, a second each, twice: the item ends after eight.
TEST_F(MovingTextPlayersTest, SubtitleShowsWordAfterWordAndEndsAfterItsRepeats)
{
    Open(160, 60);
    model::TPlayItem *item = AddText(TPlayItemType::SubtitleTextFile, "One two\r\nthree four", 0, 0, 1);
    item->SetRepeatTimes(2);
    // The second item makes the end of the first visible as a change of PlayIndex.
    AddText(TPlayItemType::SubtitleTextFile, "next", 0, 0, -1)->SetRepeatTimes(1);
    form->PlayWindow();
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->windowTitle(), "Subtitle Text File...");
    EXPECT_EQ(Player()->Lines(), QStringList({"One", "two", "three", "four"}));
    // Nothing is drawn before the first tick.
    EXPECT_EQ(Shot(), Black(QSize(160, 60)));
    Clock.Advance(30);
    EXPECT_EQ(Shot(), WordFrame("One", QSize(160, 60)));
    SaveShot(Shot(), "subtitle_word");
    // Each word is due StayTime after the last; a new pass counts from the
    // tick that ended the last one.
    std::vector<std::pair<qint64, int>> changes;
    int index = 0;
    qint64 finished = -1;
    for (qint64 t = 60; t <= 10000 && finished < 0; t += 30) {
        Clock.Advance(30);
        // The index is checked first: once the form has moved on, the player's lines belong to the
        // next item.
        if (form->PlayIndex() != 0) {
            finished = t;
        } else if (Player()->LineIndex() != index) {
            index = Player()->LineIndex();
            changes.push_back({t, index});
            EXPECT_EQ(Shot(), WordFrame(Player()->Lines()[index], QSize(160, 60))) << t;
        }
    }
    // Ticks come every 30 ms, and a change happens at the first tick at or after its due time:
    // 1000 becomes 1020, 2000 becomes 2010, 3000 is hit exactly, 4000 becomes 4020. The second
    // pass counts from 4020, so its first change is due at 5020 and happens at 5040.
    const std::vector<std::pair<qint64, int>> expected = {{1020, 1}, {2010, 2}, {3000, 3}, {4020, 0},
                                                          {5040, 1}, {6030, 2}, {7020, 3}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(finished, 8040);
}

TEST_F(MovingTextPlayersTest, SubtitleStepsRoundToWholePixelsHalfToEvenWithAFloor)
{
    Open(100, 40);
    // The rows agree with Speed times its square root times Zoom, divided by 12000 for moves 1 and
    // 2 and by 8000 for 3 and 4. For example, 25 * 5 * 240 / 12000 = 2.5, which rounds to the even
    // 2. A step that would round to 0 keeps its fraction, and speed 0 gets 0.001, so the text
    // always moves.
    const struct {
        std::uint8_t Move;
        int Speed;
        int Zoom;
        double Step;
    } cases[] = {
        {1, 16, 100, 1},  // 0.533
        {1, 4, 100, 4 * 2 * 100 / 12000.0},  // 0.067 rounds to 0 and stays
        {2, 25, 240, 2},  // 2.5 goes to the even 2
        {2, 36, 100, 2},  // 1.8
        {3, 16, 100, 1},  // 0.8
        {4, 4, 500, 0.5},  // 0.5 rounds to 0 and stays
        {3, 0, 100, 0.001},
        {1, 100, 100, 8},  // 8.33
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.Speed) + "@" + std::to_string(c.Zoom));
        Open(100, 40, c.Zoom);
        AddText(TPlayItemType::SubtitleTextFile, "w", c.Move, c.Speed, 1);
        form->PlayWindow();
        EXPECT_DOUBLE_EQ(Player()->Step(), c.Step);
    }
    // Stay computes no Step: the last one stays.
    AddText(TPlayItemType::SubtitleTextFile, "w", 0, 50, 1);
    // The form stays the same and so does the kind, so the player is reused and still holds the 8
    // of the last row.
    form->PlayItems({window->GetPlay(1)});
    EXPECT_DOUBLE_EQ(Player()->Step(), 8);
}

TEST_F(MovingTextPlayersTest, SubtitleRightToLeftMovesTheJoinedLineWithItsOutline)
{
    Open(200, 50);
    model::TPlayItem *item = AddText(TPlayItemType::SubtitleTextFile, "one\r\ntwo", 1, 100, 1);  // 8 a tick
    item->SetShowOutline(true);
    item->SetRepeatTimes(1);
    AddText(TPlayItemType::SubtitleTextFile, "next", 0, 0, -1);
    form->PlayWindow();
    EXPECT_EQ(Player()->Text(), "one      two");
    const TDrawText line("one      two", ItemFont(), 0, kLine);
    EXPECT_EQ(Player()->TextWidth(), line.Width());
    EXPECT_EQ(Player()->TextHeight(), line.LineHeight());
    // The line starts with its left edge at the right border, 200. Ten ticks of 8 bring it to 120,
    // where 80 pixels of the window remain for it.
    EXPECT_DOUBLE_EQ(Player()->Position(), 200);
    Clock.Advance(30 * 10);
    EXPECT_DOUBLE_EQ(Player()->Position(), 120);
    EXPECT_EQ(Shot(), Frame(Black(QSize(200, 50)), line, QRect(120, 0, 80, 50), 2));
    SaveShot(Shot(), "subtitle_line");
    // The pass ends at the first position below minus the width, so a line that has just left
    // needs one more tick. With a width of 60, 260 / 8 + 1 = 33 ticks, and 33 * 8 = 264 is the
    // first distance past 260.
    const int ticks = (200 + line.Width()) / 8 + 1;
    // Ten ticks have already run, so this stops one tick short of the end.
    Clock.Advance(30 * (ticks - 11));
    EXPECT_EQ(form->PlayIndex(), 0);
    Clock.Advance(30);
    EXPECT_EQ(form->PlayIndex(), 1);
}

TEST_F(MovingTextPlayersTest, SubtitleLeftToRightStartsLeftOfTheWindowAndRestartsEachPass)
{
    Open(100, 40);
    model::TPlayItem *item = AddText(TPlayItemType::SubtitleTextFile, "go", 2, 100, 1);
    item->SetRepeatTimes(2);
    form->PlayWindow();
    const int width = Player()->TextWidth();
    EXPECT_DOUBLE_EQ(Player()->Position(), -width);
    // A pass ends at the first position past 100.
    const int ticks = (100 + width) / 8 + 1;
    Clock.Advance(30 * ticks);
    // The tick that ends a pass also puts the line back to its start, so no frame is spent beyond
    // the border.
    EXPECT_EQ(Player()->PlayedCount(), 1);
    EXPECT_DOUBLE_EQ(Player()->Position(), -width);
    Clock.Advance(30 * ticks);
    EXPECT_FALSE(Player()->Playing());
    EXPECT_EQ(form->State(), preview::TPreviewState::Stopped);
}

// Each word rises from below the window until it stands centred, stays, and
// is replaced by the next one, rising from below again, when its time is over.
TEST_F(MovingTextPlayersTest, SubtitleBottomToTopRaisesEachWordIntoTheMiddle)
{
    Open(120, 60);
    AddText(TPlayItemType::SubtitleTextFile, "up high", 3, 25, 2)->SetRepeatTimes(1);  // 1.56, so 2 a tick
    form->PlayWindow();
    EXPECT_DOUBLE_EQ(Player()->Step(), 2);
    EXPECT_DOUBLE_EQ(Player()->Position(), 60);
    Clock.Advance(30 * 10);
    EXPECT_DOUBLE_EQ(Player()->Position(), 40);
    EXPECT_EQ(Shot(), WordFrame("up", QSize(120, 60), 40));
    // 35 ticks of 2 would give -10, but the word stops at 0 after 30 ticks and stays there.
    Clock.Advance(30 * 25);
    EXPECT_DOUBLE_EQ(Player()->Position(), 0);
    EXPECT_EQ(Shot(), WordFrame("up", QSize(120, 60)));
    // The stay time includes the rise: the word is replaced 2 s after it started, not 2 s after it
    // came to rest.
    Clock.Advance(2010 - 30 * 35);  // the first tick at or after 2 s
    EXPECT_EQ(Player()->LineIndex(), 1);
    EXPECT_DOUBLE_EQ(Player()->Position(), 60);
    Clock.Advance(30);
    EXPECT_EQ(Shot(), WordFrame("high", QSize(120, 60), 58));
    // The clock stands at 2040. The second word counts from 2010, is due at 4010 and so ends at
    // the tick of 4020.
    Clock.Advance(4020 - 2040);
    EXPECT_FALSE(Player()->Playing());
}

TEST_F(MovingTextPlayersTest, SubtitleTopToBottomIsTheMirror)
{
    Open(120, 60);
    AddText(TPlayItemType::SubtitleTextFile, "down", 4, 25, 5)->SetRepeatTimes(1);
    form->PlayWindow();
    EXPECT_DOUBLE_EQ(Player()->Position(), -60);
    Clock.Advance(30 * 10);
    EXPECT_DOUBLE_EQ(Player()->Position(), -40);
    EXPECT_EQ(Shot(), WordFrame("down", QSize(120, 60), -40));
    // After 50 ticks the word would be at 40; it is held at 0 once it is centred. Its stay time of
    // 5 is far from over at 1500 ms.
    Clock.Advance(30 * 40);
    EXPECT_DOUBLE_EQ(Player()->Position(), 0);
}

// An unknown move neither draws nor counts passes, so even a repeat count of 1 never ends the
// item.
TEST_F(MovingTextPlayersTest, OtherMoveValuesLeaveTheFrameAndNeverEnd)
{
    Open(80, 40);
    AddText(TPlayItemType::SubtitleTextFile, "a b", 7, 100, 1)->SetRepeatTimes(1);
    form->PlayWindow();
    Clock.Advance(10000);
    EXPECT_TRUE(Player()->Playing());
    EXPECT_EQ(Shot(), Black(QSize(80, 40)));
}

TEST_F(MovingTextPlayersTest, PlayTimeEndsAtTheFirstTickAfterIt)
{
    Open(100, 40);
    model::TPlayItem *zero = AddText(TPlayItemType::SubtitleTextFile, "w", 1, 10, 1);
    zero->SetPlayTimeType(1);
    zero->SetPlayTime(0);
    model::TPlayItem *three = AddText(TPlayItemType::SubtitleTextFile, "w", 1, 10, 1);
    three->SetPlayTimeType(1);
    three->SetPlayTime(3);
    model::TPlayItem *never = AddText(TPlayItemType::SubtitleTextFile, "w", 1, 100, 1);
    never->SetPlayTimeType(2);
    form->PlayWindow();
    // Play time must be exceeded, not just reached: 0 ends at the first tick, and 3 ends at 3030
    // because the tick at 3000 is exactly on time. Type 2 has no end, although its line crosses
    // the window many times in a minute.
    EXPECT_EQ(RunUntilNext(100), 30);
    EXPECT_EQ(RunUntilNext(10000), 3030);
    EXPECT_EQ(RunUntilNext(60000), -1);
}

TEST_F(MovingTextPlayersTest, TheGradientShowsBehindTheText)
{
    Open(60, 50);
    // With an empty text the frame holds the background alone. Play time type 2 keeps the item on
    // screen.
    model::TPlayItem *item = AddText(TPlayItemType::SubtitleTextFile, "", 1, 10, 1);
    item->SetBackgroundColor1(0x0000FF);
    item->SetBackgroundColor2(0xFF0000);
    item->SetPlayTimeType(2);
    form->PlayWindow();
    Clock.Advance(30);
    const QImage shot = Shot();
    EXPECT_EQ(shot, Rgb(preview::TTextBackground{0, 0x0000FF, 0xFF0000, QString()}.Prepare(QSize(60, 50), 100)));
    EXPECT_EQ(shot.pixel(30, 0), qRgb(255, 0, 0));
    // Row 25 of 50 is halfway: 25 * 255 / 50 = 127 for both red and blue.
    EXPECT_EQ(shot.pixel(30, 25), qRgb(127, 0, 127));
}

TEST_F(MovingTextPlayersTest, OnATurnedScreenTheWordsAreDrawnUprightAndTurned)
{
    // The window is 60 x 160 on a screen of orientation 1. The player therefore renders at 160 x
    // 60 and turns the finished picture, so the expected word is drawn upright first and turned
    // afterwards.
    Open(60, 160, 100, 1);
    AddText(TPlayItemType::SubtitleTextFile, "turned", 0, 0, 1)->SetRepeatTimes(1);
    form->PlayWindow();
    Clock.Advance(30);
    EXPECT_EQ(Player()->RenderSize(), QSize(160, 60));
    EXPECT_EQ(Shot(), Rgb(preview::TurnQuarter(WordFrame("turned", QSize(160, 60)), 1)));
    SaveShot(Shot(), "subtitle_turned");
}

TEST_F(MovingTextPlayersTest, AMissingSubtitleFileIsLoggedAndTheNextItemPlays)
{
    Open(100, 40);
    const QString missing = testsupport::TestHome() + "/subtitles.txt";
    AddPlay(window, TPlayItemType::SubtitleTextFile, "missing", 1, missing);
    AddText(TPlayItemType::SubtitleTextFile, "here", 0, 0, -1);
    form->PlayWindow();
    // The file is opened while the item starts, so the next item is already playing when
    // PlayWindow returns.
    EXPECT_EQ(form->PlayIndex(), 1);
    EXPECT_EQ(LogLines(), QStringList({"Cannot open file \"" + missing + "\". No such file or directory"}));
}

TEST_F(MovingTextPlayersTest, SubtitleReadsItsFile)
{
    Open(100, 40);
    // The byte order mark has to be removed before splitting. If it stayed, the quote would no
    // longer start a word and "first word" would break in two.
    const QString file = WriteFile("words.txt", "\xEF\xBB\xBF" "\"first word\" second");
    AddPlay(window, TPlayItemType::SubtitleTextFile, "file", 1, file);
    form->PlayWindow();
    EXPECT_EQ(Player()->Lines(), QStringList({"first word", "second"}));
}

// The settings text keeps the line end as "/n"; the two lines move joined by six spaces.
TEST_F(MovingTextPlayersTest, MultiLineMovesTheLinesOfItsSettingsTextAsOne)
{
    Open(200, 40);
    core::TInternalInifile settings;
    settings.WriteString("General", "Text", "first line\r\nsecond line");
    settings.WriteInteger("Region", "Count", 2);
    // This checks the premise of the test: the stored text really has /n in place of the line end,
    // so the player has to turn it back.
    ASSERT_TRUE(settings.GetText().contains("first line/nsecond line"));
    // This player moves its line from right to left even with move 4, which raises or lowers words
    // in the subtitle player.
    model::TPlayItem *item = AddText(TPlayItemType::MultiLineTextFile, settings.GetText(), 4, 100, 1);  // 2 a tick
    item->SetRepeatTimes(1);
    item->SetShowOutline(true);
    AddText(TPlayItemType::MultiLineTextFile, "next", 0, 0, 1)->SetPlayTimeType(2);
    form->PlayWindow();
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->windowTitle(), "Multi Line Text File...");
    EXPECT_EQ(Player()->Text(), "first line      second line");
    EXPECT_DOUBLE_EQ(Player()->Step(), 2);
    EXPECT_DOUBLE_EQ(Player()->Position(), 200);
    Clock.Advance(30 * 50);
    EXPECT_DOUBLE_EQ(Player()->Position(), 100);
    const TDrawText line("first line      second line", ItemFont(), 0, kLine);
    // The item asks for an outline, yet the expected frame has none: this player draws the line
    // without it.
    EXPECT_EQ(Shot(), Frame(Black(QSize(200, 40)), line, QRect(100, 0, 100, 40)));
    SaveShot(Shot(), "multi_line");
    // The rule is that of the subtitle line, with a step of 2; 50 ticks are already spent when the
    // rest is advanced.
    const int ticks = (200 + line.Width()) / 2 + 1;
    Clock.Advance(30 * (ticks - 51));
    EXPECT_EQ(form->PlayIndex(), 0);
    Clock.Advance(30);
    EXPECT_EQ(form->PlayIndex(), 1);
    // A settings text without the key shows nothing; speed 0 has the floor.
    EXPECT_EQ(Player()->Text(), "");
    EXPECT_DOUBLE_EQ(Player()->Step(), 0.001);
}

TEST_F(MovingTextPlayersTest, MultiLineReadsItsFileWhenItKeepsNoText)
{
    Open(100, 40);
    // The bytes are UTF-16 in little-endian order with its mark. The length of 10 is given because
    // the text contains zero bytes, and the first of them would otherwise end the array.
    const QString file = WriteFile("lines.txt", QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10));
    AddPlay(window, TPlayItemType::MultiLineTextFile, "file", 1, file)->SetPlayTimeType(2);
    form->PlayWindow();
    EXPECT_EQ(Player()->Text(), "a      b");
}

TEST_F(MovingTextPlayersTest, RssShowsItsGradientForItsPlayTime)
{
    Open(80, 40);
    model::TPlayItem *item = AddText(TPlayItemType::RSSText, "ignored", 1, 10, 1);
    item->SetBackgroundColor1(0x00FF00);
    item->SetBackgroundColor2(0x0000FF);
    item->SetPlayTimeType(1);
    item->SetPlayTime(20);
    item->SetShowOutline(true);
    AddText(TPlayItemType::RSSText, "", 0, 0, 1)->SetPlayTimeType(2);
    form->PlayWindow();
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->windowTitle(), "RSS Text...");
    EXPECT_EQ(Player()->Text(), "");
    // The step stays at 0.2; it is not rounded to whole pixels as a subtitle's is.
    EXPECT_DOUBLE_EQ(Player()->Step(), 0.2);
    Clock.Advance(30);
    EXPECT_EQ(Shot(), Rgb(preview::TTextBackground{0, 0x00FF00, 0x0000FF, QString()}.Prepare(QSize(80, 40), 100)));
    SaveShot(Shot(), "rss");
    // One tick ran before the count began, so 30 is added. 20000 is no multiple of 30, and the
    // first tick after it is 667 * 30 = 20010.
    EXPECT_EQ(RunUntilNext(30000) + 30, 20010);
}

TEST_F(MovingTextPlayersTest, RssInStayEndsAfterItsRepeatsOfStayTime)
{
    Open(80, 40);
    model::TPlayItem *item = AddText(TPlayItemType::RSSText, "", 0, 0, 5);
    item->SetRepeatTimes(3);
    AddText(TPlayItemType::RSSText, "", 0, 0, 1)->SetPlayTimeType(2);
    form->PlayWindow();
    EXPECT_TRUE(Player()->Lines().isEmpty());
    // A little more than 15 s: each pass counts from the tick that ended the last.
    EXPECT_EQ(RunUntilNext(30000), 15030);
    EXPECT_TRUE(LogLines().isEmpty());
}

// A window too small for a pixel at a small zoom: no rows to draw, and no fault.
TEST_F(MovingTextPlayersTest, ARenderSizeWithoutRowsDrawsNothing)
{
    // A height of 1 at zoom 50 becomes 0 rows. The item must still run and end by its play time,
    // so the form reaches Stopped although no picture is ever made.
    Open(200, 1, 50);
    AddText(TPlayItemType::SubtitleTextFile, "w", 1, 100, 1)->SetPlayTimeType(1);
    form->PlayWindow();
    EXPECT_TRUE(Player()->Background().isNull());
    Clock.Advance(300);
    EXPECT_TRUE(Player()->Display().isNull());
    EXPECT_EQ(form->State(), preview::TPreviewState::Stopped);
}

}  // namespace
}  // namespace previewtest
