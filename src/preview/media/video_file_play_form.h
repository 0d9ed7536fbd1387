// The player of video files (kind 1) and GIF pictures (kind 11). A video
// plays through Qt Multimedia to its end, which finishes the item once; a
// GIF picture plays through QMovie for one pass of its frames. Pictures are
// letterboxed on black for AspectRatio 0 and stretched otherwise (see
// TMediaPlayForm); a file that cannot be rendered posts "Error when render
// file <name>." after Play has returned and the next item plays.
//
// With the setting ShowTrackBarPreviewVideoFile on, a video gets a seek bar
// (TPreviewTrackBarForm) over its duration in seconds (rounded, halves to
// even) once the duration is known. The bar lies directly under the surface
// the preview window sits on, in that surface's parent (the window editor's
// scroll box), as wide as the surface; a preview window whose parent has no
// parent (the program preview) gets no bar. Every second of the clock the
// bar follows the played position; moving it seeks there (a failure, "Error
// when seek media.", is logged).
//
// States: stopped --Play--> playing --end of media or pass--> finished;
// Stop from any state ends the media and frees the bar.
#pragma once

#include <QPointer>

#include <memory>

#include "core/clock_timer.h"
#include "preview/media/media_play_form.h"
#include "preview/media/preview_track_bar_form.h"

class QMovie;

namespace preview {

class TVideoFilePlayForm : public TMediaPlayForm {
    Q_OBJECT
public:
    TVideoFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TVideoFilePlayForm() override;

    TPreviewTrackBarForm *TrackBar() const { return TrackBar_.data(); }
    QMovie *Movie() const { return Movie_.get(); }
    // Plays on from Seconds into the video; raises "Error when seek media."
    // when nothing seekable plays.
    void Seek(int Seconds);

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    void MediaStatusChanged(QMediaPlayer::MediaStatus Status) override;

private:
    void PlayGif(const QString &FileName);
    void MovieFrameChanged(int Frame);
    void ShowTrackBar(qint64 Duration);
    void FreeTrackBar();
    void Timer1Timer();
    void Finish();

    std::unique_ptr<QMovie> Movie_;
    int LastMovieFrame_ = -1;
    QPointer<TPreviewTrackBarForm> TrackBar_;
    core::TClockTimer Timer1_;
    bool Playing_ = false;
};

}  // namespace preview
