/*
 * Lays a slider above three time labels on a frameless white strip. A move of the slider runs
 * through trb1Change to OnSeek and leaves the played time as it is; that text changes only in
 * SetPosition.
 */
#include "preview/media/preview_track_bar_form.h"

#include <QLabel>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>

namespace preview {

namespace {

// Pads on the left and keeps the last two characters: 7 gives "07", 123 gives "23".
QString TwoDigits(qint64 value) { return (QStringLiteral("00") + QString::number(value)).right(2); }

QLabel *TimeLabel(QWidget *parent, const QString &text, int left, int width)
{
    auto *label = new QLabel(text, parent);
    QFont small = label->font();
    small.setPixelSize(11);
    label->setFont(small);
    label->setGeometry(left, 17, width, 13);
    return label;
}

}  // namespace

TPreviewTrackBarForm::TPreviewTrackBarForm(int Duration) : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Track Bar"));
    resize(349, 30);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    trb1_ = new QSlider(Qt::Horizontal, this);
    trb1_->setObjectName(QStringLiteral("trb1"));
    trb1_->setGeometry(0, 0, width(), 18);
    trb1_->setTickPosition(QSlider::NoTicks);
    trb1_->setRange(0, Duration);
    lbl1_ = TimeLabel(this, QStringLiteral("00:00:00"), 8, 48);
    lbl2_ = TimeLabel(this, QStringLiteral("/"), 56, 8);
    // Widened before multiplying, since an int would overflow beyond 2147483 seconds.
    lbl3_ = TimeLabel(this, FormatTime(qint64(Duration) * 1000), 64, 48);
    lbl1_->setObjectName(QStringLiteral("lbl1"));
    lbl2_->setObjectName(QStringLiteral("lbl2"));
    lbl3_->setObjectName(QStringLiteral("lbl3"));
    connect(trb1_, &QSlider::valueChanged, this, [this] { trb1Change(); });
}

// The bar spans the top; the labels keep their distance from the bottom.
void TPreviewTrackBarForm::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    trb1_->setGeometry(0, 0, width(), 18);
    for (QLabel *label : {lbl1_, lbl2_, lbl3_})
        label->move(label->x(), height() - 13);
}

void TPreviewTrackBarForm::SetPosition(int Seconds)
{
    {
        // Blocked for this scope only; otherwise the player's own update would come back to it as
        // a seek.
        const QSignalBlocker quiet(trb1_);
        trb1_->setValue(Seconds);
    }
    // The label shows Seconds as given, while the slider keeps its value within 0 and the
    // duration.
    lbl1_->setText(FormatTime(qint64(Seconds) * 1000));
}

void TPreviewTrackBarForm::trb1Change()
{
    if (OnSeek)
        OnSeek(nullptr, trb1_->value());
}

QString TPreviewTrackBarForm::FormatTime(qint64 Milliseconds)
{
    // 3725000 ms gives 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds: "01:02:05".
    return TwoDigits(Milliseconds / 3600000) + ':' + TwoDigits(Milliseconds / 60000 % 60) + ':'
           + TwoDigits(Milliseconds / 1000 % 60);
}

}  // namespace preview
