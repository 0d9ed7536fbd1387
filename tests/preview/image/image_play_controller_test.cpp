// Picture entry effects: frames against golden pictures, their ends, the
// completion message and the redraw rules.
#include <QPainter>

#include "preview/image/image_effect_frames.h"
#include "preview/image/image_play_controller.h"
#include "preview/player/preview_messages.h"
#include "preview/support/preview_test_support.h"

namespace previewtest {
namespace {

using preview::TImagePlayController;

// A player stand-in: counts the current effect-done messages it receives.
class TEffectControl : public QWidget {
public:
    // Set by Open once the controller exists. event() dereferences it for each effect-done
    // message, so it must be set before one is delivered.
    TImagePlayController *Controller = nullptr;
    int Done = 0;
    int Stale = 0;

protected:
    // Sorts effect-done messages by generation: one carrying the controller's current number
    // raises Done, one from an effect since stopped or replaced raises Stale. The cast relies on
    // the type check just before it. Other events go on to QWidget, so showing, resizing and
    // painting work as usual.
    bool event(QEvent *e) override
    {
        if (e->type() == preview::WM_EFFECTDONE) {
            if (static_cast<preview::TGenerationEvent *>(e)->Generation == Controller->Generation())
                ++Done;
            else
                ++Stale;
            return true;
        }
        return QWidget::event(e);
    }
};

QImage FromPicture(const QSize &size) { return Gradient(size, 255); }

// Red falls by 10 a column and green by 15 a row, so each pixel tells its position. Up to 26
// columns and 18 rows the values stay within 0 to 255; on 24 x 16 the last pixel has red 255 - 230
// = 25 and green 255 - 225 = 30.
QImage ToPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(255 - x * 10, 255 - y * 15, 0));
    return image;
}

// Holds one control and the controller that plays on it. The controller is declared after the
// control and so is destroyed first, while the widget it was given still exists.
class ImagePlayControllerTest : public PreviewTest {
protected:
    void Open(const QSize &size)
    {
        control.resize(size);
        control.show();
        controller = std::make_unique<TImagePlayController>(&control, Clock);
        control.Controller = controller.get();
    }

    // Shows `picture` at once, as the picture the next effect starts from.
    void ShowFirst(const QImage &picture)
    {
        // Effect 1 has no transition, so a single tick is enough to put the whole picture up. The
        // caller must set its own effect again afterwards.
        controller->SetEffect(1);
        controller->Start(picture);
        controller->Tick();
    }

    // Calls Tick directly without moving the clock, so frames advance while no clock time passes.
    // Tests that count milliseconds use Clock.Advance instead.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            controller->Tick();
    }

    TEffectControl control;
    std::unique_ptr<TImagePlayController> controller;
};

// Every effect at entry speed 20 (about 45 ticks, the fade about 112) from
// one gradient to another on 24 x 16 pixels: the frame after 20 ticks is the
// golden one, and after 600 ticks the new picture stands (Blink aside).
TEST_F(ImagePlayControllerTest, EveryEffectMatchesItsGoldenFrameAndEndsOnThePicture)
{
    const QSize size(24, 16);
    Open(size);
    for (int effect = 1; effect <= 24; ++effect) {
        SCOPED_TRACE(effect);
        ShowFirst(FromPicture(size));
        controller->SetEffect(std::uint8_t(effect));
        // 20 to the power 1.5 is about 89.4. A fade gains a hundredth of that in percent a tick,
        // 0.894, and needs 112 ticks; a flight crosses 24 x 89.4 / 4000 = 0.54 columns a tick and
        // needs about 45.
        controller->SetSpeed(20);
        controller->Start(ToPicture(size));
        Ticks(20);
        // The number is padded to two digits, so the golden pictures run from effect_01 to
        // effect_24.
        ExpectGolden(controller->Frame(), QString("effect_%1").arg(effect, 2, 10, QChar('0')));
        Ticks(580);
        // Effect 3 is Blink, which goes on alternating between the picture and black and so has no
        // final frame to compare.
        if (effect != 3) {
            EXPECT_EQ(Rgb(controller->Frame()), ToPicture(size));
        }
    }
}

TEST_F(ImagePlayControllerTest, FadeMixesEveryByteWithIntegerDivision)
{
    const QImage from = Solid(QSize(2, 1), qRgb(255, 10, 0));
    const QImage to = Solid(QSize(2, 1), qRgb(0, 11, 200));
    // Starts in a colour that neither picture holds, so a frame left unwritten would not pass.
    QImage frame = Solid(QSize(2, 1), qRgb(1, 2, 3));
    ASSERT_TRUE(preview::FadeFrame(from, to, 33, frame));
    // 255 x 67 / 100 = 170.85, (10 x 67 + 11 x 33) / 100 = 10.33, 200 x 33 / 100 = 66.
    EXPECT_EQ(frame.pixel(1, 0), qRgb(170, 10, 66));
    // Every pair of bytes at several steps, against the plain integer division.
    QImage froms(256, 256, QImage::Format_RGB888), tos(256, 256, QImage::Format_RGB888);
    // The column is the old byte and the row the new one, so one 256 x 256 picture holds all 65536
    // pairs.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            froms.setPixel(x, y, qRgb(x, x, x)), tos.setPixel(x, y, qRgb(y, y, y));
    // 0 and 100 are the ends, where the formula gives back exactly the old or the new byte.
    for (int p : {0, 1, 7, 33, 50, 99, 100}) {
        QImage mixed(256, 256, QImage::Format_RGB888);
        ASSERT_TRUE(preview::FadeFrame(froms, tos, p, mixed));
        // Reads the first byte of each three-byte pixel; the channels are equal, so one stands for
        // all. With x = 255, y = 0 and p = 1 the result is 25245 / 100 = 252, cut and not rounded.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                ASSERT_EQ(mixed.constScanLine(y)[3 * x], (x * (100 - p) + y * p) / 100) << p << " " << x << " " << y;
    }
    // A frame of another size than the pictures is refused and must keep its pixels.
    QImage tall = Solid(QSize(2, 2), qRgb(1, 2, 3));
    EXPECT_FALSE(preview::FadeFrame(from, to, 33, tall));
    EXPECT_EQ(tall.pixel(0, 1), qRgb(1, 2, 3));
}

// A pixel is inside a shape when its centre is; a row of a convex shape is one span.
TEST_F(ImagePlayControllerTest, MasksHoldThePixelsWhoseCentreIsInsideTheShape)
{
    preview::TMask mask;
    preview::EllipseMask(QSize(10, 10), 0, 0, 10, mask);
    ASSERT_EQ(mask.size(), 10u);
    // Left is the first pixel inside and Right the one after the last. The circle has its centre
    // at 5,5 and radius 5; row 0 has its centre 4.5 above that, which leaves a half width of 2.18,
    // so the centres 3.5 to 6.5 are inside: pixels 3 to 6.
    EXPECT_EQ(mask[0].Left, 3);
    EXPECT_EQ(mask[0].Right, 7);
    EXPECT_EQ(mask[4].Left, 0);
    EXPECT_EQ(mask[4].Right, 10);
    EXPECT_EQ(mask[9].Left, 3);
    // This circle has its centre at 10,10 and radius 15, so it covers the whole picture, and its
    // spans must be cut to the picture's columns 0 to 10.
    preview::EllipseMask(QSize(10, 10), -5, -5, 30, mask);
    EXPECT_EQ(mask[0].Left, 0);
    EXPECT_EQ(mask[0].Right, 10);
    preview::DiamondMask(QSize(10, 10), 5, 5, 4, 4, mask);
    // Row 0 lies 4.5 from the centre, beyond the half height of 4, so its span is empty. Row 4
    // lies 0.5 away and keeps a half width of 3.5: centres 1.5 to 8.5, where a centre right on the
    // edge still counts.
    EXPECT_EQ(mask[0].Right - mask[0].Left, 0);
    EXPECT_EQ(mask[4].Left, 1);
    EXPECT_EQ(mask[4].Right, 9);
    EXPECT_EQ(mask[5].Left, 1);
    const QImage from = Solid(QSize(10, 10), qRgb(1, 1, 1));
    const QImage to = Solid(QSize(10, 10), qRgb(2, 2, 2));
    QImage frame = Solid(QSize(10, 10), qRgb(0, 0, 0));
    // Blends with the diamond mask: row 4 takes pixels 1 to 8 from the new picture and the rest
    // from the old one, and the empty row 0 is all old. The frame starts black, so both parts have
    // to be written.
    preview::MaskBlend(from, to, mask, frame);
    EXPECT_EQ(frame.pixel(0, 4), qRgb(1, 1, 1));
    EXPECT_EQ(frame.pixel(1, 4), qRgb(2, 2, 2));
    EXPECT_EQ(frame.pixel(8, 4), qRgb(2, 2, 2));
    EXPECT_EQ(frame.pixel(9, 4), qRgb(1, 1, 1));
    EXPECT_EQ(frame.pixel(5, 0), qRgb(1, 1, 1));
}

TEST_F(ImagePlayControllerTest, SpeedIsTheEntrySpeedToThePowerOneAndAHalf)
{
    Open(QSize(8, 8));
    controller->SetSpeed(100);
    EXPECT_DOUBLE_EQ(controller->Speed(), 1000);
    controller->SetSpeed(4);
    EXPECT_DOUBLE_EQ(controller->Speed(), 8);
    // A negative speed counts as 0; a fractional power of a negative number would not be a number.
    controller->SetSpeed(-3);
    EXPECT_DOUBLE_EQ(controller->Speed(), 0);
}

TEST_F(ImagePlayControllerTest, NoEffectWithoutStayTimeIsDoneInTheFirstTick)
{
    Open(QSize(8, 8));
    controller->SetEffect(1);
    controller->SetStayTime(0);
    controller->Start(ToPicture(QSize(8, 8)));
    // Ticks come every 30 ms, so nothing may happen at 29 ms and the first tick ends the effect.
    Clock.Advance(29);
    EXPECT_EQ(control.Done, 0);
    Clock.Advance(1);
    EXPECT_EQ(control.Done, 1);
    EXPECT_EQ(Rgb(controller->Frame()), ToPicture(QSize(8, 8)));
    // A hundred more ticks must not repeat the message, and the controller keeps running after it.
    Clock.Advance(3000);
    EXPECT_EQ(control.Done, 1);
    EXPECT_TRUE(controller->Running());
}

TEST_F(ImagePlayControllerTest, FadeAtFullSpeedTakesTenTicksAndStaysItsWholeSeconds)
{
    Open(QSize(8, 8));
    controller->SetEffect(2);
    controller->SetSpeed(100);
    // The stay time is in seconds and counts from Start, the 300 ms of the fade included: the
    // message is due at 10020 ms, not 10320.
    controller->SetStayTime(10);
    controller->Start(ToPicture(QSize(8, 8)));
    Clock.Advance(270);
    EXPECT_DOUBLE_EQ(controller->Progress(), 90);
    Clock.Advance(30);
    EXPECT_DOUBLE_EQ(controller->Progress(), 100);
    EXPECT_EQ(Rgb(controller->Frame()), ToPicture(QSize(8, 8)));
    // Ticks fall at multiples of 30 ms: 9990 is the last before 10 s, 10020 the first after.
    Clock.Advance(9990 - 300);
    EXPECT_EQ(control.Done, 0);
    Clock.Advance(30);
    EXPECT_EQ(control.Done, 1);
}

TEST_F(ImagePlayControllerTest, BlinkIsDoneAtThePhaseChangesAndGoesOn)
{
    Open(QSize(8, 8));
    controller->SetEffect(3);
    controller->SetSpeed(100);
    controller->SetStayTime(5);
    controller->Start(ToPicture(QSize(8, 8)));
    // Shown for 7 ticks (10 % to 70 %), black for 2, shown from 100 % (0 again).
    Clock.Advance(30);
    EXPECT_EQ(Rgb(controller->Frame()), ToPicture(QSize(8, 8)));
    Clock.Advance(7 * 30);
    EXPECT_EQ(controller->Frame().pixel(3, 3), qRgb(0, 0, 0));
    Clock.Advance(2 * 30);
    EXPECT_EQ(Rgb(controller->Frame()), ToPicture(QSize(8, 8)));
    // The phase changes at 300 k + 240 ms (black) and 300 k ms (shown): the
    // first change at or after 5 s is at 5040 ms; the blinking goes on.
    Clock.Advance(5010 - 300);
    // The 5 seconds have passed by 5010 ms, but Blink reports only at a phase change, and the next
    // is at 300 x 16 + 240 = 5040 ms.
    EXPECT_EQ(control.Done, 0);
    Clock.Advance(30);
    EXPECT_EQ(control.Done, 1);
    EXPECT_EQ(controller->Frame().pixel(3, 3), qRgb(0, 0, 0));
    Clock.Advance(60);
    EXPECT_EQ(Rgb(controller->Frame()), ToPicture(QSize(8, 8)));
    EXPECT_EQ(control.Done, 1);
}

TEST_F(ImagePlayControllerTest, TheFirstPictureComesOverBlackAndTheNextOverTheLastFrame)
{
    const QSize size(24, 16);
    Open(size);
    controller->SetEffect(6);
    controller->SetSpeed(100);
    controller->Start(FromPicture(size));
    Ticks(1);
    // One tick brings 24 x 1000 / 4000 = 6 columns in from the left, so the last column still
    // shows the black start.
    EXPECT_EQ(controller->Frame().pixel(23, 0), qRgb(0, 0, 0));
    Ticks(10);
    EXPECT_EQ(Rgb(controller->Frame()), FromPicture(size));
    controller->Start(ToPicture(size));
    Ticks(1);
    // 6 columns of the new picture in, the old one moved on by as many.
    EXPECT_EQ(controller->Frame().pixel(0, 0), ToPicture(size).pixel(18, 0));
    // The last column is compared with the same column of the old picture, not with its column 17.
    EXPECT_EQ(controller->Frame().pixel(23, 0), FromPicture(size).pixel(23, 0));
}

TEST_F(ImagePlayControllerTest, VerticalBlindsOfAHundredRowsUseBandsOfTwelve)
{
    const QSize size(4, 100);
    Open(size);
    ShowFirst(FromPicture(size));
    controller->SetEffect(20);
    controller->SetSpeed(2);
    controller->Start(Solid(size, qRgb(9, 9, 9)));
    // Step 100 x 2.83 / 4000 / 8 = 0.0088 rows a tick: 700 ticks bring 6 rows of each band.
    Ticks(700);
    const QImage frame = controller->Frame();
    // 100 / 8 gives bands of 12 whole rows. In each, row 5 is the last one brought in and row 6
    // still belongs to the old picture.
    for (int band = 0; band < 8; ++band) {
        EXPECT_EQ(frame.pixel(0, band * 12 + 5), qRgb(9, 9, 9)) << band;
        EXPECT_EQ(frame.pixel(0, band * 12 + 6), FromPicture(size).pixel(0, band * 12 + 6)) << band;
    }
    // Eight bands of 12 cover 96 rows; the four left over keep the old picture while the effect
    // runs.
    for (int row = 96; row < 100; ++row)
        EXPECT_EQ(frame.pixel(0, row), FromPicture(size).pixel(0, row)) << row;
    // 1700 ticks make about 15 rows a band, past the end of the effect, and the finished picture
    // also fills the rows outside the bands.
    Ticks(1000);
    EXPECT_EQ(controller->Frame().pixel(0, 99), qRgb(9, 9, 9));
}

TEST_F(ImagePlayControllerTest, AfterAResizeFlightsRedrawTheirEndAndClosingEffectsStayBlack)
{
    const QSize size(24, 16);
    Open(size);
    for (int effect : {6, 16}) {
        SCOPED_TRACE(effect);
        controller->SetEffect(std::uint8_t(effect));
        controller->SetSpeed(100);
        controller->Start(ToPicture(size));
        Ticks(10);
        EXPECT_EQ(Rgb(controller->Frame()), ToPicture(size));
        // Qt sends no resize event for an unchanged size, so the control has to go to another size
        // and back. The frame is black after that, though the size is the same as before.
        control.resize(24, 17);
        control.resize(size);
        EXPECT_EQ(controller->Frame().pixel(5, 5), qRgb(0, 0, 0));
        Ticks(1);
        // The next tick draws the end state again: for the flight that is the picture, while
        // effect 16 leaves the frame black.
        if (effect == 6)
            EXPECT_EQ(Rgb(controller->Frame()), ToPicture(size));
        else
            EXPECT_EQ(Rgb(controller->Frame()), Solid(size, qRgb(0, 0, 0)));
    }
}

TEST_F(ImagePlayControllerTest, AnEffectOnAZeroSizeWindowEndsWithoutDrawing)
{
    Open(QSize(0, 0));
    for (int effect = 1; effect <= 24; ++effect) {
        control.Done = 0;
        controller->SetEffect(std::uint8_t(effect));
        controller->SetSpeed(50);
        controller->Start(QImage());
        // A single tick must end each effect, Blink included, because there is no distance to
        // cover.
        Clock.Advance(30);
        EXPECT_EQ(control.Done, 1) << effect;
        EXPECT_TRUE(controller->Frame().isNull() || controller->Frame().width() == 0) << effect;
    }
}

TEST_F(ImagePlayControllerTest, StopMakesAQueuedMessageStale)
{
    Open(QSize(8, 8));
    controller->SetEffect(1);
    controller->Start(ToPicture(QSize(8, 8)));
    controller->Tick();
    controller->Stop();
    // Tick has queued the message and Stop has changed the generation since. Advancing by 0
    // delivers what is queued without passing time, so the message arrives with an old number.
    Clock.Advance(0);
    EXPECT_EQ(control.Done, 0);
    EXPECT_EQ(control.Stale, 1);
    EXPECT_FALSE(controller->Running());
}

TEST_F(ImagePlayControllerTest, PaintsTheFrameOnTheControl)
{
    const QSize size(24, 16);
    Open(size);
    ShowFirst(ToPicture(size));
    // The control has no painting code of its own, so the grabbed picture has to come from the
    // controller's frame.
    EXPECT_EQ(Rgb(control.grab().toImage()), ToPicture(size));
}

}  // namespace
}  // namespace previewtest
