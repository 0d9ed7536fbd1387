// The window editor's zoom pop-up: a framed panel with the label "Zoom", a
// vertical track bar of the nine zoom positions (0 .. 8, one per step, marks
// on both sides; it starts at 8) and the percent of the position ("100%").
// While it is shown a 20 ms timer of the suite's clock renews the percent
// text and hides the panel once the mouse cursor lies outside it.
// OnZoomChange reports the percent of each new track position.
#pragma once

#include <QFrame>

#include <functional>

class QLabel;
class QSlider;

namespace core {
class TClockTimer;
}

namespace workspace {

class TWindowZoomPanel : public QFrame {
    Q_OBJECT
public:
    explicit TWindowZoomPanel(QWidget *parent = nullptr);
    ~TWindowZoomPanel() override;

    QSlider *TrackBar() const { return trackBar_; }
    // Shows the panel with its top-left corner at the point of its parent.
    void Popup(const QPoint &TopLeft);

    std::function<void(int Percent)> OnZoomChange;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Tick();

    QLabel *zoomLabel_ = nullptr;
    QSlider *trackBar_ = nullptr;
    QLabel *percentLabel_ = nullptr;
    core::TClockTimer *timer_ = nullptr;
};

}  // namespace workspace
