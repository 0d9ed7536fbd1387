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
    lbl1_ = Named(new QLabel(QStringLiteral("Zoom"), this), "Label1");
    trk1_ = Named(new QSlider(Qt::Vertical, this), "trk1");
    trk1_->setRange(0, TWindowZoom::kMaxPosition);
    trk1_->setSingleStep(1);
    trk1_->setPageStep(1);
    trk1_->setTickPosition(QSlider::TicksBothSides);
    trk1_->setTickInterval(1);
    trk1_->setValue(TWindowZoom::kMaxPosition);
    trk1_->setFixedHeight(150);
    lbl2_ = Named(new QLabel(QStringLiteral("100%"), this), "lbl2");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lbl1_, 0, Qt::AlignHCenter);
    layout->addWidget(trk1_, 0, Qt::AlignHCenter);
    layout->addWidget(lbl2_, 0, Qt::AlignHCenter);
    connect(trk1_, &QSlider::valueChanged, this, [this](int position) {
        if (OnZoomChange)
            OnZoomChange(TWindowZoom::PercentOfPosition(position));
    });
    timer_ = new core::TClockTimer(this);
    timer_->SetInterval(20);
    connect(timer_, &core::TClockTimer::Timeout, this, [this] { Tick(); });
    adjustSize();
    hide();
}

TWindowZoomPanel::~TWindowZoomPanel() = default;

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
    lbl2_->setText(TWindowZoom::PercentText(trk1_->value()));
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (at.x() < 0 || at.y() < 0 || at.x() > width() || at.y() > height())
        hide();
}

}  // namespace workspace
