/*
 * Draws text frames for the players derived from it and paints them in the window. A player reads
 * screen and font before it prepares the background, then calls RenderFrame for a new picture;
 * painting merely copies the finished Display_. Background and layout both depend on RenderSize,
 * so a resize rebuilds them.
 */
#include "preview/text/text_play_form.h"

#include <QPainter>

#include <cstring>

#include "model/play_item.h"
#include "model/window_item.h"
#include "preview/player/quarter_turn.h"
#include "render/color_value.h"
#include "render/draw_text.h"

namespace preview {

TTextPlayForm::TTextPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent, const QString &Caption)
    : TCustomPlayForm(Context, Mute, ZoomPercent)
{
    setWindowTitle(Caption);
    // Qt no longer clears the window before painting, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Timer1_.SetInterval(30);
    connect(&Timer1_, &core::TClockTimer::Timeout, this, [this] { Timer1Timer(); });
}

TTextPlayForm::~TTextPlayForm() = default;

QSize TTextPlayForm::RenderSize() const
{
    return Orientation_ == 0 ? QSize(width(), height()) : QSize(height(), width());
}

void TTextPlayForm::ReadScreenAndFont(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    model::TRegionScreenProperty screen;
    WindowItem.GetScreenProperty(screen);
    Orientation_ = screen.ScreenOrientation;
    Font_ = render::TDrawText::Font(PlayItem.FontName(), PlayItem.FontSize(), ZoomPercent());
    FontColor_ = render::ColorFromValue(PlayItem.FontColor());
}

void TTextPlayForm::SetBackground(const TTextBackground &Background) { BackgroundSpec_ = Background; }

void TTextPlayForm::PrepareBackground() { Background_ = BackgroundSpec_.Prepare(RenderSize(), ZoomPercent()); }

void TTextPlayForm::RenderFrame(const render::TDrawText *Text, const QRect &Rect, const TOutline &Outline)
{
    if (Background_.isNull()) {
        Display_ = QImage();
        return;
    }
    // After a swap Frame_ holds the picture shown before, possibly of an older size; matching size
    // and format also make the byte counts agree for the copy below.
    if (Frame_.size() != Background_.size() || Frame_.format() != Background_.format())
        Frame_ = QImage(Background_.size(), Background_.format());
    std::memcpy(Frame_.bits(), Background_.constBits(), std::size_t(Background_.sizeInBytes()));
    if (Text) {
        QPainter painter(&Frame_);
        if (Outline.Show) {
            const int o = ZoomPercent() / 100;
            painter.setPen(render::ColorFromValue(Outline.Color));
            for (const QPoint &offset : {QPoint(-o, -o), QPoint(o, -o), QPoint(-o, o), QPoint(o, o)})
                Text->Draw(painter, Rect.translated(offset));
        }
        painter.setPen(FontColor_);
        Text->Draw(painter, Rect);
    }
    // Swapping hands over the finished frame without copying pixels and leaves the old one as the
    // next buffer.
    if (Orientation_ == 0)
        Display_.swap(Frame_);
    else if (Orientation_ <= 2)
        TurnQuarter(Frame_, Orientation_, Display_);
}

void TTextPlayForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // After a resize Display_ can be smaller than the window until the next frame, which would
    // leave stale pixels around it.
    if (!QRect(QPoint(0, 0), Display_.size()).contains(rect()))
        painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, Display_);
}

void TTextPlayForm::resizeEvent(QResizeEvent *e)
{
    TCustomPlayForm::resizeEvent(e);
    PrepareBackground();
    Relayout();
    update();
}

}  // namespace preview
