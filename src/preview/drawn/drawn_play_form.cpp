/*
 * Shared drawing base of the players: it composes a picture off screen and paints the finished
 * result. A derived player reads the orientation and then calls RenderPicture, which copies the
 * cached background, lets DrawPicture paint on the copy, turns it and stores it in Output_.
 * paintEvent only shows Output_, so repaints by the window system cost no new drawing. Timer ticks
 * reach the player through Timer1Timer, and items with a limited stay pair StartStay with
 * StayOver.
 */
#include "preview/drawn/drawn_play_form.h"

#include <QPainter>

#include "core/clock.h"
#include "core/internal_inifile.h"
#include "model/region_screen_property.h"
#include "model/window_item.h"
#include "preview/player/play_time_check.h"
#include "render/color_value.h"
#include "render/draw_text.h"
#include "render/image_utility.h"

namespace preview {

namespace {

// 24-bit colour in the painter's own pixel layout (one unused byte a pixel),
// which QPainter draws on without converting spans.
constexpr QImage::Format kFormat = QImage::Format_RGB32;

}  // namespace

QFont PlayerFont(const QString &Name, int Size, bool Bold, bool Italic)
{
    QFont font = render::TDrawText::Font(Name, Size, 100);
    font.setBold(Bold);
    font.setItalic(Italic);
    return font;
}

// The font is the return value and the colour comes back through Color, which is overwritten even
// when the settings text lacks the key.
QFont SettingsFont(const core::TInternalInifile &Ini, const model::TFontSettings &Font, qint32 &Color)
{
    Color = model::ReadSetting(Ini, Font.Color);
    return PlayerFont(model::ReadSetting(Ini, Font.Name), model::ReadSetting(Ini, Font.Size),
                      model::ReadSetting(Ini, Font.Bold), model::ReadSetting(Ini, Font.Italic));
}

TDrawnPlayForm::TDrawnPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent, const QString &Caption,
                               int TimerInterval)
    : TCustomPlayForm(Context, Mute, ZoomPercent)
{
    setWindowTitle(Caption);
    // Qt does not erase the widget before an opaque paint event, so paintEvent has to cover every
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Timer1_.SetInterval(TimerInterval);
    // The lambda calls the virtual method of the derived player. The timer is not started here, so
    // no tick can arrive before a player starts it.
    connect(&Timer1_, &core::TClockTimer::Timeout, this, [this] { Timer1Timer(); });
}

TDrawnPlayForm::~TDrawnPlayForm() = default;

// A 960 x 540 client area at zoom 50 gives 1920 x 1080, or 1080 x 1920 when turned. A zoom of zero
// or less counts as 100, which also avoids a division by zero.
QSize TDrawnPlayForm::SurfaceSize() const
{
    const int zoom = ZoomPercent() > 0 ? ZoomPercent() : 100;
    const int w = width() * 100 / zoom;
    const int h = height() * 100 / zoom;
    return (Orientation_ == 1 || Orientation_ == 2) ? QSize(h, w) : QSize(w, h);
}

// Call this before RenderPicture, because both the surface size and the final turn depend on
// Orientation_.
void TDrawnPlayForm::ReadOrientation(model::TWindowItem &WindowItem)
{
    model::TRegionScreenProperty screen;
    WindowItem.GetScreenProperty(screen);
    Orientation_ = screen.ScreenOrientation;
}

// SetBackground only stores the settings, and RenderPicture calls this only when the size differs.
// After a change of settings at an unchanged size it must therefore be called explicitly.
void TDrawnPlayForm::DrawBackground()
{
    const QSize surface = SurfaceSize();
    Background_ = QImage(surface, kFormat);
    Background_.fill(Qt::black);
    if (surface.isEmpty())
        return;
    if (BackgroundSettings_.Mode == 0) {
        Background_.fill(render::ColorFromValue(BackgroundSettings_.Color));
        return;
    }
    try {
        QImage picture;
        render::TImageUtility::LoadImageFile(BackgroundSettings_.Image, picture);
        QImage stretched;
        render::TImageUtility::ScaleBitmap(picture, render::TImageUtility::stStretch, surface, 100, stretched);
        // The black fill is replaced only by a picture of exactly the surface's size, so the size
        // test in RenderPicture stays valid.
        if (stretched.size() == surface)
            Background_ = stretched.convertToFormat(kFormat);
    } catch (const platform::Exception &) {
        // A picture that cannot be shown leaves the black background.
    }
}

int TDrawnPlayForm::RenderPicture()
{
    const QSize surface = SurfaceSize();
    if (Background_.size() != surface)
        DrawBackground();
    // Drawing on a copy keeps the cached background free of the player's picture, ready for the
    // next redraw.
    QImage working = Background_.copy();
    int result = 0;
    if (!surface.isEmpty()) {
        // The painter lives only in this block, so it has finished with the working picture before
        // TurnPicture reads it.
        QPainter painter(&working);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        result = DrawPicture(painter, surface);
    }
    Output_ = TurnPicture(working, Orientation_);
    update();
    return result;
}

QImage TDrawnPlayForm::TurnPicture(const QImage &Picture, std::uint8_t Orientation)
{
    // The conversion guarantees four bytes a pixel, which the quint32 row access below relies on.
    const QImage source = Picture.convertToFormat(kFormat);
    if (Orientation != 1 && Orientation != 2)
        return source;
    const int W = source.width();
    const int H = source.height();
    // Width and height change places. A 4 x 2 picture becomes 2 x 4: its top right pixel (3, 0)
    // lands at (0, 0) for orientation 1, and its top left pixel (0, 0) at (1, 0) for orientation
    // 2.
    QImage turned(H, W, kFormat);
    for (int y = 0; y < H; ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(source.constScanLine(y));
        const int tx = Orientation == 1 ? y : H - 1 - y;
        for (int x = 0; x < W; ++x) {
            const int ty = Orientation == 1 ? W - 1 - x : x;
            reinterpret_cast<quint32 *>(turned.scanLine(ty))[tx] = row[x];
        }
    }
    return turned;
}

void TDrawnPlayForm::DrawOutlinedText(QPainter &Painter, const render::TDrawText &Text, const QRect &Rect,
                                      qint32 Color, bool Outline, qint32 OutlineColor) const
{
    const int d = ZoomPercent() / 100;
    // At offset 0 the outline would lie wholly under the text.
    if (Outline && d > 0) {
        Painter.setPen(render::ColorFromValue(OutlineColor));
        for (const QPoint offset : {QPoint(-d, -d), QPoint(d, -d), QPoint(-d, d), QPoint(d, d)})
            Text.Draw(Painter, Rect.translated(offset));
    }
    // The text itself is drawn last so that it covers the middle of the outline copies.
    Painter.setPen(render::ColorFromValue(Color));
    Text.Draw(Painter, Rect);
}

void TDrawnPlayForm::DrawCentredText(QPainter &Painter, const QSize &Surface, const QString &Text,
                                     const QFont &Font, qint32 Color, bool Outline, qint32 OutlineColor) const
{
    using render::TDrawText;
    const TDrawText text(Text, Font, Surface.width(),
                         TDrawText::dtWordBreak | TDrawText::dtEditControl | TDrawText::dtCenter);
    // A text 200 high on a surface 1080 high starts at 440. One taller than the surface gets a
    // negative top, so it overhangs equally above and below.
    const int top = (Surface.height() - text.Height()) / 2;
    DrawOutlinedText(Painter, text, QRect(0, top, Surface.width(), Surface.height() - top), Color, Outline,
                     OutlineColor);
}

// Clearing the flag lets each new stay post finished again.
void TDrawnPlayForm::StartStay(int StayTime)
{
    StayTime_ = StayTime;
    StayStart_ = core::Clock().SteadyMilliseconds();
    StayFinished_ = false;
}

bool TDrawnPlayForm::StayOver()
{
    if (!TPlayTimeCheck::MoreThanWholeSeconds(core::Clock().SteadyMilliseconds() - StayStart_, StayTime_))
        return false;
    if (!StayFinished_) {
        // The flag is set before the notification, so a StartStay made in response would keep its
        // own cleared flag.
        StayFinished_ = true;
        NotifyFinished();
    }
    return true;
}

// The background is renewed first, so RenderPicture finds it at the right size and does not draw
// it twice.
void TDrawnPlayForm::Resized()
{
    DrawBackground();
    RenderPicture();
}

void TDrawnPlayForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Nothing has been rendered yet, so the area is painted black instead of being left undefined.
    if (Output_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    if (ZoomPercent() == 100) {
        painter.fillRect(rect(), Qt::black);
        painter.drawImage(0, 0, Output_);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), Output_);
}

void TDrawnPlayForm::resizeEvent(QResizeEvent *e)
{
    TCustomPlayForm::resizeEvent(e);
    Resized();
}

}  // namespace preview
