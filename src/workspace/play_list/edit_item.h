// TEditItem: one tile of the play list panel, showing one play item. It is
// not a widget: the panel places it (Bounds, panel coordinates), paints it
// when its band is exposed and hit-tests it. A tile holds its selection
// state, its drop-target mark and its thumbnail; it never owns the play
// item.
//
// Painting, within Bounds: a raised frame, the tile colour (selected or
// not; an orange frame when it is the drop target), the picture box with the
// thumbnail or the kind picture fitted into 100 x 70, the number, caption and
// the kind's detail lines in bold, the display schedule below them (red once
// the schedule is over at `now`), and the schedule and related-play marks at
// the top right.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QtGlobal>

class QPainter;

namespace model {
class TPlayItem;
}

namespace platform {
class TTranslator;
}

namespace render {
class TThumbnailCacheLoader;
}

namespace workspace {

class TEditItem {
public:
    enum class THit { Tile, ScheduleMark, RelatedPlayMark };

    // Asks for the thumbnail at once (UpdateThumbnail).
    TEditItem(model::TPlayItem &item, render::TThumbnailCacheLoader &loader, quint64 id);

    model::TPlayItem &PlayItem() const { return *item_; }
    // Unique within the panel for its life, so posted calls find the tile again.
    quint64 Id() const { return id_; }

    bool Selected = false;
    bool Highlighted = false;
    bool HasThumbnail() const { return hasThumbnail_; }
    const QImage &Thumbnail() const { return thumbnail_; }

    const QRect &Bounds() const { return bounds_; }
    void SetBounds(const QRect &bounds) { bounds_ = bounds; }

    // Kinds with a thumbnail of their file ask the loader (a cached picture
    // comes at once, a miss joins its pending list); kinds without one drop
    // it; the others keep what they have.
    void UpdateThumbnail();
    // After the loader made the picture: takes it from the cache.
    void ReloadThumbnail();

    // Paints the tile at its Bounds; index: its place in the list.
    void Paint(QPainter &painter, int index, const platform::TTranslator &translator, double now) const;
    // Where a point (tile coordinates) lies.
    THit HitTest(const QPoint &point) const;

    // The text under the picture's right, as drawn: "N. caption", a blank
    // line, then the detail lines.
    QString MainText(int index, const platform::TTranslator &translator) const;

private:
    model::TPlayItem *item_;
    render::TThumbnailCacheLoader *loader_;
    quint64 id_;
    bool hasThumbnail_ = false;
    QImage thumbnail_;
    QRect bounds_;
};

}  // namespace workspace
