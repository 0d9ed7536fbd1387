/*
 * Stands in for a Flash movie with a text placeholder and ends the item on time. PlayItem takes
 * the length from the movie's header, then Timer1_ passes the elapsed time to IsOver, and the form
 * reports the item finished once that returns true.
 */
#include "preview/web/flash_file_play_form.h"

#include <QFileInfo>
#include <QPainter>

#include "model/play_item.h"
#include "preview/web/swf_header.h"

namespace preview {

TFlashFilePlayForm::TFlashFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TCustomPlayForm(Context, Mute, ZoomPercent), Timer1_(*Context.Clock, [this] { NotifyFinished(); })
{
    setWindowTitle(QStringLiteral("Flash File..."));
}

TFlashFilePlayForm::~TFlashFilePlayForm() = default;

void TFlashFilePlayForm::PlayItem(model::TWindowItem &, const model::TPlayItem &PlayItem)
{
    Timer1_.Stop();
    MovieName_ = QFileInfo(PlayItem.FileName()).fileName();
    // Cleared first so that a file without a readable header does not keep the length of the movie
    // before it.
    MovieLength_ = std::nullopt;
    if (const std::optional<TSwfHeader> header = ReadSwfHeader(PlayItem.FileName()))
        MovieLength_ = header->LengthMilliseconds();
    PlayTimeType_ = PlayItem.PlayTimeType();
    PlayTime_ = PlayItem.PlayTime();
    update();
    // Started last because IsOver reads the fields set above.
    Timer1_.Start([this](qint64 elapsed) { return IsOver(elapsed); });
}

bool TFlashFilePlayForm::IsOver(qint64 Elapsed) const
{
    // A movie of 5000 ms is over at exactly 5000, while PlayTime 5 needs more than 5000.
    if (PlayTimeType_ == 0)
        return !MovieLength_ || Elapsed >= *MovieLength_;
    return Elapsed > qint64(PlayTime_) * 1000;
}

void TFlashFilePlayForm::StopItem() { Timer1_.Stop(); }

void TFlashFilePlayForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::lightGray);
    painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Flash preview not available") + QLatin1Char('\n') + MovieName_);
}

}  // namespace preview
