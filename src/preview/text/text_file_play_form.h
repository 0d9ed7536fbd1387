// The player of text items (kind 15 TextFile): the item's text (TTextSource)
// over its colour (BackgroundMode 0, BackgroundColor1) or its picture,
// aligned by Align (0 left, 1 centre, 2 right), moved by MoveDirection:
//  - 0 Stay: wrapped at the render width, centred vertically; the item ends
//    at the first tick after more than StayTime whole seconds.
//  - 2 Right to Left: on one line (broken only at its line ends), centred
//    vertically, from the right edge leftwards; ends when its right end has
//    passed the left edge.
//  - 3 Bottom to Top: wrapped, from the bottom edge upwards; each time the
//    top of the text has passed another client height (the first at 0) it
//    pauses until StayTime whole seconds have passed since the last pause
//    ended (the first since Play); ends when its bottom has passed the top.
//    The pages are client heights, also on turned screens.
//  - any other value: the text stands as in mode 0 and the item never ends.
// Moving texts go MoveSpeed x ZoomPercent / 2000 pixels a 30 ms tick, drawn
// at the position rounded half to even. The outline (ShowOutline,
// OutlineColor) is drawn under the text.
//
// The text is read and laid out in Play (and again at the new width after a
// resize); a text that cannot be read raises from Play naming the file, with
// the timer off and the previous frame shown.
//
// States: stopped (timer off) --Play--> playing (timer on) --end or Stop-->
// stopped.
#pragma once

#include "preview/text/text_play_form.h"
#include "render/draw_text.h"

namespace preview {

class TTextFilePlayForm : public TTextPlayForm {
    Q_OBJECT
public:
    TTextFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TTextFilePlayForm() override;

    const QString &Text() const { return Text_; }
    std::uint8_t MoveMode() const { return MoveMode_; }
    double Step() const { return Step_; }
    double Position() const { return Position_; }
    int TextWidth() const { return TextWidth_; }
    int TextHeight() const { return TextHeight_; }
    int PageCount() const { return PageCount_; }

    void Timer1Timer() override;

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    void Relayout() override;

private:
    void RenderText();
    unsigned AlignFlag() const;

    std::uint8_t Align_ = 0;
    std::uint8_t MoveMode_ = 0;
    int StayTime_ = 0;
    double Step_ = 0;
    QString Text_;
    int TextWidth_ = 0;
    int TextHeight_ = 0;
    double Position_ = 0;
    TOutline Outline_;
    // Steady milliseconds of the clock at Play, later at the end of a pause.
    qint64 StartTime_ = 0;
    int PageCount_ = 0;
    // The text wrapped at the render width (modes other than 2) and on its lines alone (mode 2).
    render::TDrawText Wrapped_;
    render::TDrawText Lines_;
};

}  // namespace preview
