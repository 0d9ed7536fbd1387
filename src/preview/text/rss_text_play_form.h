// The player of RSS items (kind 22 RSSText): the preview has no feed, so it
// shows the item's background on the moving-text design
// (TMovingTextPlayForm) with an empty line (MoveDirection 1 and 2) or no
// words (the others), without outline, and ends by the item's passes or
// play time: in Stay, a pass lasts StayTime seconds. Step: MoveSpeed x
// ZoomPercent / 100 / 50 pixels a tick, at least 0.001. Never fails.
#pragma once

#include "preview/text/moving_text_play_form.h"

namespace preview {

class TRSSTextPlayForm : public TMovingTextPlayForm {
    Q_OBJECT
public:
    TRSSTextPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TRSSTextPlayForm() override;

protected:
    TSetup Setup(const model::TPlayItem &PlayItem) const override;
};

}  // namespace preview
