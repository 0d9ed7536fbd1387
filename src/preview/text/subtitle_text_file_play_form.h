// The player of subtitle items (kind 20 SubtitleTextFile): the item's text
// (TTextSource) shown word by word (MoveDirection 0 Stay, 3 Bottom to Top, 4
// Top to Bottom; StayTime seconds a word) or moved as one line (1 Right to
// Left, 2 Left to Right; its CR LF pairs become six spaces), with its
// outline, on the moving-text design (TMovingTextPlayForm).
//
// Step, pixels a tick: MoveSpeed x sqrt(MoveSpeed) x ZoomPercent / 12000 for
// the line, / 8000 for the rising and falling words; below 0.001 it becomes
// 0.001, and a Step that rounds (half to even) to a whole number above 0
// becomes that number. Mode 0 keeps the Step it had.
//
// Words (SplitWords): characters with codes 1 to 32 separate words and are
// never part of one unless quoted; a word is a run of other characters or a
// text in double quotes (quotes removed, two double quotes inside standing
// for one; an unclosed quote runs to the end). A zero character ends the
// text.
#pragma once

#include "preview/text/moving_text_play_form.h"

namespace preview {

class TSubtitleTextFilePlayForm : public TMovingTextPlayForm {
    Q_OBJECT
public:
    TSubtitleTextFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TSubtitleTextFilePlayForm() override;

    static QStringList SplitWords(const QString &Text);

protected:
    TSetup Setup(const model::TPlayItem &PlayItem) const override;
};

}  // namespace preview
