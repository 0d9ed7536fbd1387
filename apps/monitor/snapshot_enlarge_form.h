// One snapshot enlarged over the wall: a borderless window two thirds of the
// wall's size, centred on the screen, that fades in (opacity 100 of 255,
// then 15 more every 50 ms up to 255) and closes on its close picture.
// Lives for one modal display.
#pragma once

#include <QDialog>
#include <QImage>

class QToolButton;

namespace core {
class TClockTimer;
}

namespace monitor {

class TSnapshotEnlargeForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int FadeInterval = 50;

    TSnapshotEnlargeForm(QWidget *owner, const QImage &bitmap, int wallWidth, int wallHeight);

    // Of 255.
    int Opacity() const { return opacity_; }
    core::TClockTimer &Timer1() { return *timer1_; }
    void Image1Click() { close(); }

    QToolButton *Image1;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Timer1Timer();

    QImage bitmap_;
    int opacity_ = 100;
    core::TClockTimer *timer1_;
};

}  // namespace monitor
