/*
 * Builds the zoom pop-up and runs it from show to hide. The timer runs just while the panel is
 * visible: showEvent starts it, hideEvent stops it, and Tick ends its own ticking by hiding the
 * panel. A track move goes straight to OnZoomChange, while the percent text follows on the next
 * tick.
 */
#include "workspace/window_editor/window_zoom_panel.h"

#include "core/clock_timer.h"
#include "core/ui/named.h"
#include "workspace/window_editor/window_zoom.h"

#include <QCursor>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace workspace {

using core::Named;

TWindowZoomPanel::TWindowZoomPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnl3"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    zoomLabel_ = Named(new QLabel(QStringLiteral("Zoom"), this), "Label1");
    trackBar_ = Named(new QSlider(Qt::Vertical, this), "trk1");
    trackBar_->setRange(0, TWindowZoom::kMaxPosition);
    trackBar_->setSingleStep(1);
    trackBar_->setPageStep(1);
    trackBar_->setTickPosition(QSlider::TicksBothSides);
    trackBar_->setTickInterval(1);
    // Set before the connect below, so construction does not reach OnZoomChange.
    trackBar_->setValue(TWindowZoom::kMaxPosition);
    trackBar_->setFixedHeight(150);
    percentLabel_ = Named(new QLabel(QStringLiteral("100%"), this), "lbl2");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(zoomLabel_, 0, Qt::AlignHCenter);
    layout->addWidget(trackBar_, 0, Qt::AlignHCenter);
    layout->addWidget(percentLabel_, 0, Qt::AlignHCenter);
    connect(trackBar_, &QSlider::valueChanged, this, [this](int position) {
        if (OnZoomChange)
            OnZoomChange(TWindowZoom::PercentOfPosition(position));
    });
    timer_ = new core::TClockTimer(this);
    timer_->SetInterval(20);
    connect(timer_, &core::TClockTimer::Timeout, this, [this] { Tick(); });
    adjustSize();
    // An explicit hide keeps the panel from appearing together with its parent; it waits for
    // Popup.
    hide();
}

TWindowZoomPanel::~TWindowZoomPanel() = default;

// raise() lifts the panel above sibling widgets that could cover it. The cursor has to be over the
// panel by the first tick, or Tick hides it again.
void TWindowZoomPanel::Popup(const QPoint &TopLeft)
{
    move(TopLeft);
    raise();
    show();
}

void TWindowZoomPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    timer_->Start();
}

void TWindowZoomPanel::hideEvent(QHideEvent *event)
{
    timer_->Stop();
    QFrame::hideEvent(event);
}

void TWindowZoomPanel::Tick()
{
    percentLabel_->setText(TWindowZoom::PercentText(trackBar_->value()));
    const QPoint at = mapFromGlobal(QCursor::pos());
    // Both far bounds count as inside: in a panel 60 wide, x = 60 keeps it open and x = 61 hides
    // it.
    if (at.x() < 0 || at.y() < 0 || at.x() > width() || at.y() > height())
        hide();
}

}  // namespace workspace
