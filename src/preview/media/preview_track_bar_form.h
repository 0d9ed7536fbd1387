// The seek bar of the video file player: a bar over the item's duration in
// seconds with the played and the whole time as "hh:mm:ss". Moving the bar
// fires OnSeek with the bar's position; SetPosition, the player's own update,
// never does. Interface thread only.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QSlider;

namespace preview {

class TPreviewTrackBarForm : public QWidget {
    Q_OBJECT
public:
    using TSeekEvent = std::function<void(QObject *Sender, int Position)>;

    explicit TPreviewTrackBarForm(int Duration);

    void SetPosition(int Seconds);
    // Hours, minutes and seconds of the milliseconds as two digits each,
    // joined by ":"; hours from 100 on show their last two digits.
    static QString FormatTime(qint64 Milliseconds);

    QSlider *trb1() const { return trb1_; }
    QLabel *lbl1() const { return lbl1_; }
    QLabel *lbl3() const { return lbl3_; }

    TSeekEvent OnSeek;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void trb1Change();

    QSlider *trb1_;
    QLabel *lbl1_;
    QLabel *lbl2_;
    QLabel *lbl3_;
};

}  // namespace preview
