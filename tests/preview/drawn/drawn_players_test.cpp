// The clock, timer, sensor and noise players and the picture pipeline they
// share: placeholders, dial and gauge geometry, stay times and redraws under
// the manual clock, the exact quarter turn and the zoomed surface.
#include <QDir>
#include <QFontMetrics>

#include "core/date_time_text.h"
#include "model/play_item.h"
#include "platform/language_filter.h"
#include "preview/drawn/clock_play_form.h"
#include "preview/drawn/led_clock_utility.h"
#include "preview/drawn/noise_play_form.h"
#include "preview/drawn/sensor_play_form.h"
#include "preview/drawn/timer_play_form.h"
#include "preview/support/drawn_player_fixture.h"
#include "support/test_files.h"
#include "support/test_folders.h"

namespace previewtest {
namespace {

using model::TPlayItemType;
using preview::TDrawnPlayForm;

// Gives a moment as the count of days in a double that the clock and the players use; a second is
// 1/86400 of it.
double At(int year, int month, int day, int hour, int minute, int second = 0)
{
    return core::DateTimeToDays(QDateTime(QDate(year, month, day), QTime(hour, minute, second)));
}

TEST(DrawnPictureTest, QuarterTurnIsAnExactPermutationOfThePixels)
{
    // The sides differ, so a turn that forgets to exchange width and height is caught by the size
    // check.
    const QImage source = Gradient(QSize(5, 3), 7);
    for (std::uint8_t orientation : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(orientation));
        const QImage turned = TDrawnPlayForm::TurnPicture(source, orientation);
        // Only 1 and 2 turn the picture; 3 leaves it as it is, just like 0.
        const bool turns = orientation == 1 || orientation == 2;
        ASSERT_EQ(turned.size(), turns ? QSize(3, 5) : QSize(5, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                // Orientation 1 turns to the left and 2 to the right. The source's top right pixel
                // (4, 0) goes to (0, 0) under 1 and to (2, 4) under 2; the 4 and the 2 are the
                // last column and row of the 5 by 3 source.
                const QPoint to = orientation == 1 ? QPoint(y, 4 - x) : orientation == 2 ? QPoint(2 - y, x) : QPoint(x, y);
                EXPECT_EQ(turned.pixel(to), source.pixel(x, y)) << x << "," << y;
            }
    }
}

TEST(LedClockUtilityTest, PlaceholdersAreReplacedCaseSensitivelyInTheirOrder)
{
    const preview::TLedClockUtility utility;
    // Any form of %ap% in the text puts the hour on the 12-hour dial, where it has no leading zero
    // and midnight is 12. Without it the 24-hour dial applies, and there %hour% is padded while
    // %HOUR% is not.
    const struct {
        // The case of a name picks its format, and not in one direction: %MONTH% and %DAY% are the
        // padded forms, %YEAR% has two digits and %WEEK% is the short name. Mixed case or a
        // missing closing sign leaves the text untouched.
        const char *text;
        double time;
        const char *expected;
    } cases[] = {
        {"%hour%:%minute% %ap%", At(2026, 7, 5, 0, 5), "12:05 AM"},
        {"%hour%:%minute%", At(2026, 7, 5, 9, 5), "09:05"},
        {"%HOUR%", At(2026, 7, 5, 9, 5), "9"},
        {"%HOUR% %ap%", At(2026, 7, 5, 9, 5), "9 AM"},
        {"%HOUR%", At(2026, 7, 5, 21, 0), "21"},
        {"%hour% %HOUR% %ap:en%", At(2026, 7, 5, 21, 0), "9 9 PM"},
        {"%ap:zh_CN% %ap%", At(2026, 7, 5, 12, 0), "PM PM"},
        {"%YEAR% %year% %Year%", At(2026, 7, 5, 9, 5), "26 2026 %Year%"},
        {"%month%/%MONTH%/%day%/%DAY%", At(2026, 7, 5, 9, 5), "7/07/5/05"},
        {"%week% %WEEK% %week:en% %WEEK:en% %week:zh_CN% %WEEK:zh_CN%", At(2026, 7, 6, 9, 5),
         "Monday MON Monday MON Monday MON"},
        {"%minute%:%second%", At(2026, 7, 5, 9, 5, 3), "05:03"},
        {"   ", At(2026, 7, 5, 9, 5), "   "},
        {"%Hour% %HOUR", At(2026, 7, 5, 9, 5), "%Hour% %HOUR"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(utility.ExpandPlaceholders(QString::fromUtf8(c.text), c.time), QString::fromUtf8(c.expected))
            << c.text;
}

// Words are put in before the hour is worked out: "%week% %hour%" first becomes "Sun %ap% %hour%"
// and only then "Sun PM 9". Filling in the hour earlier would give 21.
TEST(LedClockUtilityTest, WordsComeFromTheLanguageAndTwelveHoursFollowTheWeekdayWords)
{
    const QString folder = testsupport::TestHome() + "/lang";
    QDir().mkpath(folder);
    testsupport::WriteFile(folder + "/Test.ini",
                           QString("[TLedClockUtility]\r\nSunday:zh_CN=\u661F\u671F\u65E5\r\nPM:zh_CN=\u4E0B\u5348\r\n"
                                   "Sunday=Sun %ap%\r\n")
                               .toUtf8());
    // The language has to be active before the words are looked up; index 0 is the Test.ini
    // written above.
    platform::TLanguageFilter filter(folder);
    filter.SetLanguageIndex(0);
    filter.Activate();
    const preview::TLedClockUtility utility;
    // This date is a Sunday, the one weekday that the language file translates.
    const double evening = At(2026, 7, 5, 21, 0);
    // The :zh_CN forms take the file's words while the :en form stays English whatever language is
    // active.
    EXPECT_EQ(utility.ExpandPlaceholders("%week:zh_CN% %ap:zh_CN% %ap:en%", evening),
              QString("\u661F\u671F\u65E5 \u4E0B\u5348 PM"));
    // The weekday word brings %ap% in, so the hour is on the 12-hour dial.
    EXPECT_EQ(utility.ExpandPlaceholders("%week% %hour%", evening), "Sun PM 9");
}

TEST(LedClockUtilityTest, DialRadiusComesFromTheSmallerSide)
{
    preview::TLedClockUtility utility;
    // The radius is half the smaller side less a margin of 10: 30 gives 5, and 120 gives 50. It is
    // not held at zero, so a side of 16 gives 8 - 10 = -2.
    for (const auto &[size, radius] : {std::pair{QSize(30, 30), 5}, {QSize(16, 40), -2}, {QSize(200, 120), 50}}) {
        utility.SetFaceSize(size.width(), size.height());
        EXPECT_EQ(utility.Radius, radius);
        EXPECT_EQ(utility.CenterX, size.width() / 2);
    }
    // The centre is now (50, 50). Angles start at twelve o'clock and run clockwise, so x is 50 +
    // sin(a) x r and y is 50 - cos(a) x r; for pi / 6 the cosine gives 34.64, rounded to 35.
    utility.SetFaceSize(100, 100);
    // Halves round to even: sin(pi / 6) x 40 = 20 exactly, sin(pi / 4) x 40 = 28.28.
    EXPECT_EQ(utility.PointAt(M_PI / 6, 40), QPoint(70, 50 - 35));
    // Half a turn points straight down. The sine of M_PI is not exactly zero, but it rounds away.
    EXPECT_EQ(utility.PointAt(M_PI, 40), QPoint(50, 90));
}

class ClockPlayerTest : public DrawnPlayerTest {
protected:
    model::TPlayItem *AddClock(bool analog, const QString &settings)
    {
        model::TPlayItem *item = Add(TPlayItemType::Clock);
        // The item's move speed selects the face: 1 for the dial, 0 for text. The settings need
        // the section that goes with it, [ANALOG] or [TEXT].
        item->SetMoveSpeed(analog ? 1 : 0);
        item->SetInternalText(settings);
        return item;
    }
};

TEST_F(ClockPlayerTest, AnalogDialShowsDotsAndHandsOfTheClocksTime)
{
    // Set before Play, so that the first picture already shows this time.
    Clock.SetNow(At(2026, 7, 5, 10, 10, 30));
    Open(TPlayItemType::Clock, 120, 120);
    Play(AddClock(true, "[ANALOG]\r\nShowSecondNeedle = 1\r\nBackgroundColor = #102030\r\n"));
    const auto &clock = static_cast<preview::TClockPlayForm &>(*Player);
    EXPECT_TRUE(clock.Analog());
    // Half of 120 less 10 is 50, which puts the twelve o'clock dot at y = 60 - 50 = 10, the pixel
    // checked next.
    EXPECT_EQ(clock.Utility().Radius, 50);
    const QImage output = Rgb(Player->Output());
    // The dot at twelve o'clock in white, the background elsewhere.
    EXPECT_EQ(output.pixel(60, 10), qRgb(255, 255, 255));
    EXPECT_EQ(output.pixel(2, 2), qRgb(0x10, 0x20, 0x30));
    ExpectGolden(output, "clock_dial");
    SaveShot(Player->grab().toImage(), "clock_dial");
    EXPECT_EQ(Shot(), output);
}

TEST_F(ClockPlayerTest, RedrawsOnceAWholeSecondHasPassedAndNeverEnds)
{
    Open(TPlayItemType::Clock, 200, 60);
    Play(AddClock(false, "[TEXT]\r\nText = %minute%:%second%\r\n"));
    const double start = static_cast<preview::TClockPlayForm &>(*Player).LastRedraw();
    // After 800 ms the old picture must stand; the 200 ms below complete the second.
    Clock.Advance(800);
    EXPECT_EQ(static_cast<preview::TClockPlayForm &>(*Player).LastRedraw(), start);
    Clock.Advance(200);
    EXPECT_GT(static_cast<preview::TClockPlayForm &>(*Player).LastRedraw(), start);
    // A clock has no stay time of its own to run out, so the host hears nothing in two minutes and
    // only Stop ends the timer.
    Clock.Advance(120000);
    EXPECT_EQ(Host.Finished, 0);
    Player->Stop();
    EXPECT_FALSE(Player->TimerActive());
}

TEST_F(ClockPlayerTest, OutlineMovesByTheZoomsWholeHundreds)
{
    const QString outlined = "[TEXT]\r\nText = 12:34\r\nShowOutline = 1\r\nOutlineColor = #00FF00\r\n";
    const QString plain = "[TEXT]\r\nText = 12:34\r\nShowOutline = 0\r\n";
    // The outline's shift is the zoom divided by 100 in whole numbers: 0 at 50, where the text
    // covers the outline, and 1 at 100, where it shows.
    for (const auto &[zoom, visible] : {std::pair{50, false}, {100, true}}) {
        SCOPED_TRACE(zoom);
        Open(TPlayItemType::Clock, 200, 80, zoom);
        Play(AddClock(false, outlined));
        // Kept as an image of its own, since the next Play draws over the player's output.
        const QImage withOutline = Player->Output();
        Play(AddClock(false, plain));
        EXPECT_EQ(withOutline != Player->Output(), visible);
    }
    SaveShot(Player->grab().toImage(), "clock_text");
}

TEST_F(ClockPlayerTest, TurnedScreenDrawsOnAnExchangedSurface)
{
    Open(TPlayItemType::Clock, 100, 40, 100, 1);
    Play(AddClock(false, "[TEXT]\r\nText = 8\r\nFontSize = 40\r\nShowOutline = 0\r\n"));
    // The player draws on a 40 by 100 surface, and the turn brings the output back to the 100 by
    // 40 of the screen.
    EXPECT_EQ(Player->SurfaceSize(), QSize(40, 100));
    EXPECT_EQ(Player->Output().size(), QSize(100, 40));
    Open(TPlayItemType::Clock, 200, 100, 50);
    // The zoom leaves the surface size alone: 200 by 100 stays so at 50.
    EXPECT_EQ(Player->SurfaceSize(), QSize(200, 100));
}

TEST_F(ClockPlayerTest, BackgroundIsThePictureStretchedOrBlackWhenItCannotBeRead)
{
    const QString picture = testsupport::TestHome() + "/back.png";
    ASSERT_TRUE(Solid(QSize(10, 10), qRgb(0, 0, 255)).save(picture));
    Open(TPlayItemType::Clock, 50, 50);
    // BackgroundColor is white in both cases, so the black for the missing file shows that the
    // colour is not used as a stand-by in picture mode.
    for (const auto &[image, color] : {std::pair{picture, qRgb(0, 0, 255)}, {QString("missing.png"), qRgb(0, 0, 0)}}) {
        Play(AddClock(true, "[ANALOG]\r\nBackgroundMode = 1\r\nBackgroundColor = #FFFFFF\r\nBackgroundImage = " +
                                image + "\r\n"));
        EXPECT_EQ(Rgb(Player->Background()).pixel(0, 0), color);
        // The picture is only 10 by 10, so this size proves it was stretched to the surface.
        EXPECT_EQ(Player->Background().size(), QSize(50, 50));
    }
}

TEST(TimerPlayerTextTest, DistanceFillsThePlaceholdersIgnoringCase)
{
    using preview::TTimerPlayForm;
    // One of each unit with different values, 93784 s in all, so that exchanged units would show.
    const qint64 s = 86400 + 2 * 3600 + 3 * 60 + 4;
    // Each unit is what remains after the larger ones, even if those are not in the text: 25 hours
    // give "1" for %h. Numbers are not padded.
    const struct {
        const char *text;
        qint64 seconds;
        const char *expected;
    } cases[] = {{"%d %h:%m:%s", s, "1 2:3:4"}, {"%D %H:%M:%S", s, "1 2:3:4"}, {"%d", 59, "0"},
                 {"%h", 25 * 3600, "1"},     {"", s, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(TTimerPlayForm::FillTemplate(c.text, c.seconds), c.expected) << c.text;
    EXPECT_EQ(TTimerPlayForm::ReadTarget("46000.25"), 46000.25);
    // The decimal sign must be a point; a comma makes the text as unreadable as a word, and both
    // give 0.
    EXPECT_EQ(TTimerPlayForm::ReadTarget("46000,25"), 0.0);
    EXPECT_EQ(TTimerPlayForm::ReadTarget("soon"), 0.0);
}

TEST_F(DrawnPlayerTest, TimerCountsDownAndUpAndEndsOnceAfterItsStayTime)
{
    Open(TPlayItemType::Timer, 160, 60);
    const double distance = (86400.0 + 2 * 3600 + 3 * 60 + 4) / 86400.0;
    auto &timer = static_cast<preview::TTimerPlayForm &>(*Player);
    // The first target lies ahead and the second equally far behind; both show the same count, as
    // the sign of the distance is dropped.
    for (const double sign : {1.0, -1.0}) {
        model::TPlayItem *item = Add(TPlayItemType::Timer, 10);
        // Ten decimals of a day are about nine microseconds. The default of six significant digits
        // would cut the moment to a tenth of a day.
        item->SetFileName(QString::number(Clock.Now() + sign * distance, 'f', 10));
        item->SetInternalText("%d %h:%m:%s");
        item->SetFontColor(0xFFFFFF);
        item->SetFontSize(16);
        Play(item);
        EXPECT_EQ(timer.Seconds(), 93784);
    }
    // The item now playing has its target in the past, so the count grows.
    Clock.Advance(1000);
    EXPECT_EQ(timer.Seconds(), 93785);
    // With a stay time of 10 the end comes at 11 s: 1000 + 9999 ms is one short of it.
    Clock.Advance(9999);
    EXPECT_EQ(Host.Finished, 0);
    Clock.Advance(1);
    EXPECT_EQ(Host.Finished, 1);
    Clock.Advance(5000);
    EXPECT_EQ(Host.Finished, 1);
    SaveShot(Player->grab().toImage(), "timer");
}

TEST_F(DrawnPlayerTest, TimerWithoutTemplateIsBlackAndANonNumberCountsFrom1899)
{
    Open(TPlayItemType::Timer, 80, 40);
    model::TPlayItem *item = Add(TPlayItemType::Timer);
    item->SetFileName("tomorrow");
    item->SetInternalText("");
    item->SetFontColor(0xFFFFFF);
    Play(item);
    const auto &timer = static_cast<preview::TTimerPlayForm &>(*Player);
    // A text that is no number gives target 0, the day the count of days begins, so the distance
    // is the whole of the present time.
    EXPECT_EQ(timer.Target(), 0.0);
    // The days are rounded to milliseconds first and then cut to whole seconds.
    EXPECT_EQ(timer.Seconds(), core::RoundHalfEven(Clock.Now() * 86400000.0) / 1000);
    EXPECT_EQ(Rgb(Player->Output()), Solid(QSize(80, 40), qRgb(0, 0, 0)));
}

TEST(SensorPlayerTextTest, SampleReadingsFillThePlaceholdersIgnoringCase)
{
    // The values are fixed samples. A temperature without a unit is in Celsius, and 20 x 9 / 5 +
    // 32 gives the 68.
    EXPECT_EQ(preview::TSensorPlayForm::FillTemplate(
                  "%TEMPERATURE% %temperature:Celsius% %temperature:fahrenheit% %Humidity% %brightness%"),
              "20 20 68 15 100");
}

TEST_F(DrawnPlayerTest, SensorShowsItsTextAndEndsOnceAfterItsStayTime)
{
    Open(TPlayItemType::Sensor, 200, 60);
    for (const QString &text : {QString("%temperature% C"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        // Both rounds share the host, so the count has to start again.
        Host.Finished = 0;
        model::TPlayItem *item = Add(TPlayItemType::Sensor, 2);
        item->SetInternalText(text);
        item->SetFontColor(0x00FFFF);
        item->SetFontSize(20);
        Play(item);
        // Black is expected exactly when the text is empty. The item with nothing to draw must
        // still run its time and report its end.
        EXPECT_EQ(Rgb(Player->Output()) == Solid(QSize(200, 60), qRgb(0, 0, 0)), text.isEmpty());
        if (!text.isEmpty())
            SaveShot(Player->grab().toImage(), "sensor");
        // As with the timer, the end comes a second after the stay time: 2 gives 3000 ms.
        Clock.Advance(2999);
        EXPECT_EQ(Host.Finished, 0);
        Clock.Advance(1);
        Clock.Advance(3000);
        EXPECT_EQ(Host.Finished, 1);
    }
}

TEST(NoiseGaugeTest, GeometryOfA400By100Surface)
{
    // The dial is a flat arc whose centre lies far below the surface. Its 60 steps span 36
    // degrees, 0.6 each, from 18 degrees left of upright to 18 degrees right.
    const auto gauge = preview::TNoisePlayForm::Gauge(QSize(400, 100));
    EXPECT_EQ(gauge.CenterX, 200);
    EXPECT_EQ(gauge.CenterY, 569);
    EXPECT_EQ(gauge.OuterRadius, 556);
    EXPECT_EQ(gauge.InnerRadius, 532);
    // Tick 30 stands upright, so its ends are the centre's height less each radius: 569 - 556 = 13
    // and 569 - 532 = 37.
    EXPECT_EQ(gauge.Tick(30), QLine(200, 13, 200, 37));
    // At 18 degrees the outer end lies 172 to the left and 529 up from the centre, which gives
    // (28, 40).
    EXPECT_EQ(gauge.Tick(0), QLine(28, 40, 36, 63));
    // The mirror image of tick 0: 400 - 28 = 372 and 400 - 36 = 364.
    EXPECT_EQ(gauge.Tick(60), QLine(372, 40, 364, 63));
}

TEST(NoiseGaugeTest, LabelFontsAreSizedByTheirCellHeight)
{
    // The font must be the largest that fits: its ascent and descent stay within the height, and
    // one pixel more goes beyond it.
    for (int height : {12, 25, 50}) {
        const QFont font = preview::TNoisePlayForm::CellHeightFont("Arial", height);
        const QFontMetrics metrics(font);
        EXPECT_LE(metrics.ascent() + metrics.descent(), height);
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        const QFontMetrics more(larger);
        EXPECT_GT(more.ascent() + more.descent(), height);
    }
}

TEST_F(DrawnPlayerTest, NoiseGaugeIsRedrawnEverySecondAndNeverEnds)
{
    Open(TPlayItemType::Noise, 400, 100);
    // The stay time of 1 is set on purpose; the minute below shows that the gauge pays no heed to
    // it.
    model::TPlayItem *item = Add(TPlayItemType::Noise, 1);
    item->SetFontName("Arial");
    item->SetFontColor(0xFFFFFF);
    Play(item);
    const QImage output = Rgb(Player->Output());
    EXPECT_EQ(output.pixel(200, 20), qRgb(255, 255, 255));  // tick 30
    // Tick 0 runs from (28, 40) to (36, 63), so at y = 50 it passes x = 31.5. The pixel for tick
    // 60 is found the same way from the right.
    EXPECT_EQ(output.pixel(31, 50), qRgb(0, 128, 0));       // tick 0
    EXPECT_EQ(output.pixel(368, 50), qRgb(255, 0, 0));      // tick 60
    ExpectGolden(output, "noise_gauge");
    SaveShot(Player->grab().toImage(), "noise_gauge");
    Clock.Advance(60000);
    EXPECT_EQ(Host.Finished, 0);
    EXPECT_TRUE(Player->TimerActive());
    Player->Stop();
    EXPECT_FALSE(Player->TimerActive());
}

}  // namespace
}  // namespace previewtest
