// The player of Flash movies (kind 5). No Flash player exists on this
// platform, so the window shows a placeholder: "Flash preview not
// available" and the movie's file name, on black. The movie counts as
// playing, once and without looping, for the length its header gives (see
// swf_header.h); a file that is not a readable SWF, or has frame rate 0, is
// a movie that is not playing.
//
// PlayTimeType 0 ends the item at the first 100 ms tick at which the movie
// is no longer playing; any other type at the first tick beyond PlayTime x
// 1000 ms. AspectRatio (show all or exact fit) has nothing to scale here.
#pragma once

#include <optional>

#include "preview/player/custom_play_form.h"
#include "preview/player/play_time_check.h"

namespace preview {

class TFlashFilePlayForm : public TCustomPlayForm {
    Q_OBJECT
public:
    TFlashFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TFlashFilePlayForm() override;

    std::uint8_t PlayTimeType() const { return PlayTimeType_; }
    int PlayTime() const { return PlayTime_; }
    // The movie's length from its header; none when it does not play.
    std::optional<qint64> MovieLength() const { return MovieLength_; }
    QString MovieName() const { return MovieName_; }

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool IsOver(qint64 Elapsed) const;

    std::uint8_t PlayTimeType_ = 0;
    int PlayTime_ = 0;
    std::optional<qint64> MovieLength_;
    QString MovieName_;
    TPlayTimeCheck Timer1_;
};

}  // namespace preview
