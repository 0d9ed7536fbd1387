// The player of video streams (kind 3): plays the item's address (FileName,
// a URL or anything QUrl::fromUserInput reads) through Qt Multimedia,
// letterboxed on black for AspectRatio 0 and stretched otherwise, and
// finishes at the first 100 ms tick after more than PlayTime whole seconds.
// The stream's own end is not watched. A stream that cannot be rendered
// posts "Error when render file <address>." after Play has returned.
#pragma once

#include "preview/media/media_play_form.h"
#include "preview/player/play_time_check.h"

namespace preview {

class TVideoStreamPlayForm : public TMediaPlayForm {
    Q_OBJECT
public:
    TVideoStreamPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TVideoStreamPlayForm() override;

    int PlayTime() const { return PlayTime_; }

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;

private:
    int PlayTime_ = 0;
    TPlayTimeCheck Timer1_;
};

}  // namespace preview
