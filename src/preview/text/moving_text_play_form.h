// The design the subtitle, multi-line and RSS text players share: a text
// over a vertical gradient (BackgroundMode 0, BackgroundColor1 at the top,
// BackgroundColor2 at the bottom) or a picture, moved by the 30 ms timer,
// ended after a number of passes or after a play time. The timer runs from
// creation to destruction; Playing decides whether a tick acts. Nothing is
// drawn before the first tick after Play.
//
// By MoveMode, per tick (RW x RH the render size, now the clock):
//  - 0 Stay: the word Lines[LineIndex] centred in the frame; at or after
//    NextLineTime the next word, NextLineTime + StayTime seconds; the pass
//    ends when LineIndex is at least the number of words.
//  - 1 Right to Left / 2 Left to Right: Text on one line, centred vertically,
//    from RW leftwards (the pass ends when Position + TextWidth < 0) or from
//    -TextWidth rightwards (ends when Position > RW), Step pixels a tick.
//  - 3 Bottom to Top / 4 Top to Bottom: each word rises from RH (falls from
//    -RH) by Step until it stands centred, and is replaced as in mode 0, the
//    new word starting again from RH (-RH).
//  - any other value: nothing moves or changes and the frame stays.
// Words are drawn only while LineIndex is a valid index (so a text without
// words leaves the frame as it was); a pass that ends starts again
// (Restart). End rule, PlayTimeType 0 "Repeat Times": after each pass
// PlayedCount + 1, and the item ends once it is at least RepeatTimes; 1
// "Play Time": the item ends at the first tick after start + PlayTime
// seconds; other types never end. An ending item stops playing and posts its
// finished once.
//
// "Reaches the number of words" and "reaches RepeatTimes" are read as "is at
// least": a text without words (an RSS item) would otherwise never end a
// pass, and RepeatTimes 0 ends after the first pass.
//
// Each kind says what it shows through Setup: the words or the line, the
// move mode, its Step (none keeps the last one) and the outline.
//
// States: stopped --Play--> playing --end or Stop--> stopped.
#pragma once

#include <QStringList>

#include <optional>

#include "preview/text/text_play_form.h"
#include "render/draw_text.h"

namespace preview {

class TMovingTextPlayForm : public TTextPlayForm {
    Q_OBJECT
public:
    TMovingTextPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent, const QString &Caption);
    ~TMovingTextPlayForm() override;

    bool Playing() const { return Playing_; }
    std::uint8_t MoveMode() const { return MoveMode_; }
    double Step() const { return Step_; }
    double Position() const { return Position_; }
    const QStringList &Lines() const { return Lines_; }
    const QString &Text() const { return Text_; }
    int TextWidth() const { return TextWidth_; }
    int TextHeight() const { return TextHeight_; }
    int LineIndex() const { return LineIndex_; }
    int PlayedCount() const { return PlayedCount_; }

    void Timer1Timer() override;

protected:
    struct TSetup {
        std::uint8_t MoveMode = 0;
        std::optional<double> Step;
        // Modes 1 and 2 show Text, the others the words of Lines.
        QString Text;
        QStringList Lines;
        TOutline Outline;
    };
    // What the item shows; raises when its text cannot be read.
    virtual TSetup Setup(const model::TPlayItem &PlayItem) const = 0;

    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    void Relayout() override;

private:
    void Restart();
    void NextWord(qint64 now, bool &passEnded);
    void RenderText();
    // The layout of the word shown, made when the word changes.
    const render::TDrawText &Word();

    bool Playing_ = false;
    std::uint8_t MoveMode_ = 0;
    double Step_ = 0;
    int StayTime_ = 0;
    std::uint8_t PlayTimeType_ = 0;
    int RepeatTimes_ = 0;
    int PlayedCount_ = 0;
    // Steady milliseconds of the clock.
    qint64 EndTime_ = 0;
    qint64 NextLineTime_ = 0;
    QStringList Lines_;
    QString Text_;
    int TextWidth_ = 0;
    int TextHeight_ = 0;
    double Position_ = 0;
    int LineIndex_ = 0;
    TOutline Outline_;
    render::TDrawText Line_;
    render::TDrawText Word_;
    int WordIndex_ = -1;
};

}  // namespace preview
