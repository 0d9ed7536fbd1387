// The part every player that draws its own picture shares (database, clock,
// timer, weather, sensor and noise): the drawing surface, the background, the
// working picture and its quarter turn, the zoomed paint and the timer.
//
//  - Surface: the client size x 100 div ZoomPercent, width and height
//    exchanged when the window's screen is turned (orientation 1 or 2); the
//    picture is drawn upright at that size and turned afterwards.
//  - Background (DrawBackground): a surface-sized picture filled with the
//    colour in mode 0; in any other mode the picture file stretched onto the
//    surface (render::TImageUtility). Whatever fails gives black, unreported.
//  - RenderPicture: a 24-bit working picture (QImage::Format_RGB32, the
//    painter's own layout) is the background's copy; the player draws on it
//    (DrawPicture, a painter without antialiasing of shapes and with a clear
//    brush); the picture turned for the orientation becomes the output and
//    the widget is repainted. The quarter turn is an
//    exact permutation of the pixels: (x, y) goes to (y, W - 1 - x) for
//    orientation 1 (anticlockwise) and to (H - 1 - y, x) for 2 (clockwise);
//    any other orientation copies.
//  - Paint: the output at 0,0 at zoom 100, else stretched smoothly over the
//    whole client area.
//  - A resize draws background and picture again (Resized, which a player
//    may replace).
//  - The items that end after their StayTime (sensor, timer, weather) start
//    their stay at Play (StartStay); on each tick StayOver posts finished,
//    once per stay, when more whole seconds than StayTime have passed since.
// Interface thread only.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>

#include "core/clock_timer.h"
#include "model/setting_groups.h"
#include "preview/player/custom_play_form.h"

class QPainter;

namespace render {
class TDrawText;
}

namespace preview {

class TDrawnPlayForm : public TCustomPlayForm {
    Q_OBJECT
public:
    struct TBackground {
        int Mode = 0;
        qint32 Color = 0;
        QString Image;
    };

    TDrawnPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent, const QString &Caption,
                   int TimerInterval);
    ~TDrawnPlayForm() override;

    std::uint8_t Orientation() const { return Orientation_; }
    QSize SurfaceSize() const;
    const QImage &Background() const { return Background_; }
    const QImage &Output() const { return Output_; }
    bool TimerActive() const { return Timer1_.IsActive(); }

    static QImage TurnPicture(const QImage &Picture, std::uint8_t Orientation);

protected:
    // Draws the player's picture on the working picture of the surface's size;
    // what it answers RenderPicture answers.
    virtual int DrawPicture(QPainter &Painter, const QSize &Surface) = 0;
    // One tick of Timer1.
    virtual void Timer1Timer() = 0;
    virtual void Resized();

    void ReadOrientation(model::TWindowItem &WindowItem);
    void SetBackground(const TBackground &Background) { BackgroundSettings_ = Background; }
    void DrawBackground();
    int RenderPicture();

    // Draws laid-out text at Rect in Color, first four times in the outline
    // colour moved by ZoomPercent div 100 pixels diagonally when Outline is on
    // (below zoom 100 that is no move, and no outline is drawn).
    void DrawOutlinedText(QPainter &Painter, const render::TDrawText &Text, const QRect &Rect, qint32 Color,
                          bool Outline, qint32 OutlineColor) const;
    // Text wrapped at the surface width (a word longer than a line broken
    // anywhere), its lines and the block centred, drawn as DrawOutlinedText.
    void DrawCentredText(QPainter &Painter, const QSize &Surface, const QString &Text, const QFont &Font,
                         qint32 Color, bool Outline, qint32 OutlineColor) const;

    void StartStay(int StayTime);
    // Whether the stay is over; posts finished the first time it is.
    bool StayOver();

    core::TClockTimer &Timer1() { return Timer1_; }

    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    std::uint8_t Orientation_ = 0;
    TBackground BackgroundSettings_;
    QImage Background_;
    QImage Output_;
    core::TClockTimer Timer1_;
    int StayTime_ = 0;
    qint64 StayStart_ = 0;
    bool StayFinished_ = false;
};

// The font of a player's text: the name through the text layer's font
// resolution at Size points (96 dots per inch), bold and italic as given.
QFont PlayerFont(const QString &Name, int Size, bool Bold = false, bool Italic = false);
// The font and colour a settings text gives under the keys of Font, its
// defaults for those missing.
QFont SettingsFont(const core::TInternalInifile &Ini, const model::TFontSettings &Font, qint32 &Color);

}  // namespace preview
