// The shared part of the players of moving pictures (video files and GIF
// pictures, streams, capture devices): the latest frame of a QVideoSink, or
// a picture the player hands over, painted on the player letterboxed on
// black (AspectRatio 0) or stretched over the client area.
//
// It owns the QMediaPlayer of the current item, made anew for each Play and
// given no audio output, so the preview is silent and plays on machines
// without sound. A source that cannot be rendered is reported once per Play,
// after Play has returned, as "Error when render file %s." through the
// late-failure path (at most one failure an item); the picture then stays
// black. CloseMedia (the players'
// Stop) ends and frees the media player; the last frame stays painted until
// the next Play clears it. Interface thread only.
#pragma once

#include <QImage>
#include <QMediaPlayer>
#include <QVideoFrame>

#include <memory>

#include "preview/player/custom_play_form.h"

class QVideoSink;

namespace preview {

class TMediaPlayForm : public TCustomPlayForm {
    Q_OBJECT
public:
    TMediaPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TMediaPlayForm() override;

    QVideoSink *Sink() const { return Sink_; }
    // The media player of the current item; null when none.
    QMediaPlayer *Media() const { return Media_.get(); }
    // What is painted now, at the source's size; null before the first frame.
    QImage Picture() const;
    // Where the picture lands in the client area.
    QRect PictureRect() const;

protected:
    // Gives up the previous item: frees its media, clears the picture and
    // takes the item's AspectRatio (0 keeps the picture's proportions, other
    // values fill).
    void NewItem(std::uint8_t AspectRatio);
    // Makes the media player of Source into the sink and starts it; a
    // failure is reported with Name.
    QMediaPlayer &OpenMedia(const QUrl &Source, const QString &Name);
    void CloseMedia();
    void ShowPicture(const QImage &Image);
    void ClearPicture();
    // Posts the late failure unless this item has reported one.
    void ReportFailure(const QString &Message);
    // "Error when render file <Name>."
    void ReportRenderFailure(const QString &Name);
    // The current media's status changes, for the players that watch its end.
    virtual void MediaStatusChanged(QMediaPlayer::MediaStatus Status) { Q_UNUSED(Status); }

    void paintEvent(QPaintEvent *e) override;

private:
    QVideoSink *Sink_;
    std::unique_ptr<QMediaPlayer> Media_;
    QVideoFrame Frame_;
    // The picture handed over; null while frames come from the sink.
    QImage Image_;
    // The current frame at the size it was last painted.
    QImage Painted_;
    bool KeepAspect_ = true;
    bool FailureReported_ = false;
};

}  // namespace preview
