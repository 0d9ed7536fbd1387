/*
 * Draws one play item as a tile and tells which part of it a point falls on. What differs between
 * item types comes from TTileKinds: whether a thumbnail is wanted and which detail lines are
 * written. The thumbnail methods set hasThumbnail_, and Paint reads it to choose between the
 * thumbnail and the icon of the type. Paint and HitTest share the mark positions as plain numbers,
 * so moving a mark in one needs the same change in the other.
 */
#include "workspace/play_list/edit_item.h"

#include "model/play_item.h"
#include "platform/translator.h"
#include "render/thumbnail_cache_loader.h"
#include "workspace/play_list/play_schedule_text.h"
#include "workspace/play_list/sys_thumbnail_cache.h"
#include "workspace/play_list/tile_kinds.h"

#include <QPainter>

namespace workspace {

namespace {

constexpr int kTextLeft = 110;
constexpr int kTextBottom = 70;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

const QColor kSelectedColour(243, 188, 86);
const QColor kTileColour(245, 228, 156);
const QColor kDropTargetColour(255, 93, 0);

// The picture fitted into the 100 x 70 box, centred.
QRect PictureRect(const QSize &size)
{
    // Compares the proportions to find the side that fills the box. A 200 x 100 picture takes w =
    // 100 and h = 50, so my = 10 and the corners are (6, 16) and (103, 63), one pixel inside the
    // white box at the left and right. Both sizes must be above zero, which Paint checks before
    // the call.
    const int w0 = size.width();
    const int h0 = size.height();
    int w = 0;
    int h = 0;
    if (double(w0) / 100 > double(h0) / 70) {
        w = 100;
        h = h0 * 100 / w0;
    } else {
        w = w0 * 70 / h0;
        h = 70;
    }
    const int mx = (100 - w) / 2;
    const int my = (70 - h) / 2;
    return QRect(QPoint(6 + mx, 6 + my), QPoint(104 - mx - 1, 74 - my - 1));
}

}  // namespace

TEditItem::TEditItem(model::TPlayItem &item, render::TThumbnailCacheLoader &loader, quint64 id)
    : item_(&item), loader_(&loader), id_(id)
{
    UpdateThumbnail();
}

void TEditItem::UpdateThumbnail()
{
    const TTileKind *kind = TTileKinds::Standard().Find(item_->PlayItemType());
    if (!kind)
        return;
    if (kind->WantsThumbnail(*item_))
        hasThumbnail_ = loader_->GetThumbnail(item_, item_->FileName(), thumbnail_);
    else if (kind->RefusesThumbnail(*item_))
        hasThumbnail_ = false;
}

// Asks the kind again, so a picture that arrives after the item stopped wanting one is not taken.
void TEditItem::ReloadThumbnail()
{
    const TTileKind *kind = TTileKinds::Standard().Find(item_->PlayItemType());
    if (kind && kind->WantsThumbnail(*item_))
        hasThumbnail_ = loader_->LoadFromCache(item_->FileName(), thumbnail_);
}

QString TEditItem::MainText(int index, const platform::TTranslator &translator) const
{
    QString text = QString::number(index + 1) + QLatin1String(". ") + item_->Caption() + QLatin1String("\n\n");
    const TTileKind *kind = TTileKinds::Standard().Find(item_->PlayItemType());
    if (kind && kind->Details)
        for (const QString &line : kind->Details(*item_, translator))
            text += line + QLatin1Char('\n');
    return text;
}

void TEditItem::Paint(QPainter &p, int index, const platform::TTranslator &translator, double now) const
{
    p.save();
    p.translate(bounds_.topLeft());
    const int width = bounds_.width();
    QRect r(0, 0, width, bounds_.height());

    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(160, 160, 160));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);

    const QColor fill = Selected ? kSelectedColour : kTileColour;
    p.fillRect(r, fill);
    // This frame is drawn on every paint, but in the fill colour it does not show unless the tile
    // is the drop target.
    p.setPen(QPen(Highlighted ? kDropTargetColour : fill, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1, 1, -1, -1));

    p.fillRect(QRect(5, 5, 100, 70), Qt::white);
    const QImage &picture =
        hasThumbnail_ ? thumbnail_ : TSysThumbnailCache::Instance().GetIcon(item_->PlayItemType());
    if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(PictureRect(picture.size()), picture);
    }

    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    const QRect textRect(QPoint(kTextLeft, 5), QPoint(width - 5 - 1, kTextBottom - 1));
    const QString mainText = MainText(index, translator);
    p.drawText(textRect, kTextFlags, mainText);

    const QString schedule = PlayScheduleText(*item_, translator);
    if (!schedule.isEmpty()) {
        // Measured with the bold font already set, so the schedule starts right below the wrapped
        // text. If that text ends at y = 40, the schedule gets 41 to 69; if it ends at 69 or lower
        // down, the rectangle is invalid and the schedule is left out.
        const QRect used = p.fontMetrics().boundingRect(textRect, kTextFlags, mainText);
        const QRect scheduleRect(QPoint(kTextLeft, used.bottom() + 1), QPoint(width - 5 - 1, kTextBottom - 1));
        if (scheduleRect.isValid()) {
            p.setPen(item_->IsFinished(now) ? QColor(255, 0, 0) : QColor(0, 0, 0));
            p.drawText(scheduleRect, kTextFlags, schedule);
        }
    }

    if (item_->GetPeriodCount() > 0)
        p.drawImage(QPoint(width - 55, 10), TSysThumbnailCache::Instance().PlayPeriodMark());
    if (item_->GetRelatedPlayCount() > 0)
        p.drawImage(QPoint(width - 30, 10), TSysThumbnailCache::Instance().RelatedPlayMark());
    p.restore();
}

TEditItem::THit TEditItem::HitTest(const QPoint &point) const
{
    const int width = bounds_.width();
    const int x = point.x();
    const int y = point.y();
    const bool markBand = 10 < y && y < 23;
    // The bounds are exclusive: in a tile 400 wide, the schedule mark answers for x from 346 to
    // 362 and y from 11 to 22. Where a mark is not drawn, the point counts as the tile.
    if (markBand && item_->GetPeriodCount() > 0 && width - 55 < x && x < width - 37)
        return THit::ScheduleMark;
    if (markBand && item_->GetRelatedPlayCount() > 0 && width - 30 < x && x < width - 12)
        return THit::RelatedPlayMark;
    return THit::Tile;
}

}  // namespace workspace
