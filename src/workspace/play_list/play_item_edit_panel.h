// TPlayItemEditPanel: the play list of one window as a column of tiles
// (TEditItem), painted by this one widget; only the tiles of the exposed band
// paint. Tile i shows play item i: through the project's notifier the panel
// follows the window's play items added, deleted and moved (each raising
// "Wrong window info." for another window) and every item's change, and lets
// go when freed.
//
// Tiles are 80 pixels high with 5 between them, from (5, 5); the panel's
// height is 5 + 85 n + 5. The selection is the panel's own (ItemAction): a
// click on a selected tile does nothing at all, Ctrl toggles, Shift spans
// the lowest to the highest of the selected and clicked tiles. A double
// click and clicks on the two marks are posted and run after the mouse
// handler has returned. A left-button drag past the start distance moves the
// selected tiles (QDrag with TileMimeType); the drop is the editor's
// (OnDragOver, OnDragDrop).
//
// Thumbnails come from the panel's TThumbnailCacheLoader: each operation
// that creates or refreshes tiles hands its requests over with one Flush at
// its end (ThumbnailFlushCount counts them); a ready picture repaints its
// tiles.
//
// New items (NewItem, AddFile) take their defaults from TNewPlayItems and
// the store; a file item whose file exists goes in at once, any other opens
// the kind's dialog through TPlayItem::Edit and goes in only when confirmed.
// Interface thread only.
#pragma once

#include "model/play_item_type.h"
#include "platform/translator.h"
#include "render/thumbnail_cache_loader.h"
#include "workspace/new_items/play_edit_services.h"
#include "workspace/play_list/edit_item.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QDragMoveEvent;
class QDropEvent;

namespace model {
class TItem;
class TPlayItem;
class TWindowItem;
struct TChangeEvent;
}  // namespace model

namespace workspace {

struct TNewItemContext;

class TPlayItemEditPanel : public QWidget {
    Q_OBJECT

public:
    enum TTileAction { taClick, taEdit, taToggle, taExtend, taSchedule, taRelatedPlays, taClear };

    using TPlays = std::vector<model::TPlayItem *>;
    // The selection may have changed; Plays: the selected items in list order.
    std::function<void(TPlayItemEditPanel *sender, const TPlays &plays)> OnSelectionChange;
    // The owner should scroll the band Top..Bottom (panel pixels) into view.
    std::function<void(TPlayItemEditPanel *sender, int top, int bottom)> OnEnsureVisible;
    // Drag events over the panel, handled by its editor.
    std::function<void(QDragMoveEvent *event)> OnDragOver;
    std::function<void(QDropEvent *event)> OnDragDrop;

    // The MIME type of a drag of the selected tiles.
    static inline const QString TileMimeType = QStringLiteral("application/x-dorun-play-tiles");

    TPlayItemEditPanel(model::TWindowItem &window, const TPlayEditServices &services, QWidget *parent = nullptr);
    ~TPlayItemEditPanel() override;

    model::TWindowItem &Window() const { return *window_; }
    // Stops following the window and its items (also done when freed).
    void Detach();
    render::TThumbnailCacheLoader &ThumbnailLoader() { return loader_; }
    int ThumbnailFlushCount() const { return flushCount_; }

    int TileCount() const { return int(tiles_.size()); }
    TEditItem &Tile(int index) const { return *tiles_.at(index); }

    // Frees the tiles and the loader's requests, makes one tile per play
    // item, lays them out, flushes, then DoSelectionChange.
    void Rebuild();

    TPlays GetSelectedPlays() const;
    // Null tile: taClear only.
    void ItemAction(TEditItem *tile, TTileAction action);
    void SelectRange(int first, int last);
    // TPlayItem::Edit of each selected item; EEditorMissing passes out.
    void EditSelected();
    void DeleteSelected();
    void MoveSelectedUp();
    void MoveSelectedDown();
    void MoveSelectedTo(int target);
    void CopySelected(bool cut);
    void Paste();
    void EditSelectedSchedules();
    void EditSelectedRelatedPlays();
    void HighlightTile(TEditItem *tile);
    // Index of the tile whose bounds strictly contain the point, else -1.
    int TileIndexAt(const QPoint &point) const;
    void DoSelectionChange();
    void DoEnsureVisible(int index);

    // A new item of the kind at index (negative: appended); true when it was
    // inserted. argument: the file name, the text item's text or the PIS
    // source.
    bool NewItem(model::TPlayItemType kind, const QString &argument, int index);
    // NewItem of the kind that the file's extension names; an extension
    // outside the lists raises EUnsupportedFile.
    void AddFile(const QString &fileName, int index);

    // The tile with the id, or null.
    TEditItem *FindTile(quint64 id) const;
    int IndexOfTile(const TEditItem *tile) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void HandleModelChange(const model::TChangeEvent &change);
    void HandlePlayAdded(model::TItem *sender, model::TItem *window, int index);
    void HandlePlayDeleted(model::TItem *sender, model::TItem *window, int index);
    void HandlePlayMoved(model::TItem *sender, model::TItem *window, int curIndex, int newIndex);
    void HandlePlayChange(model::TItem *sender, model::TItem *item);
    void HandleThumbnailReady(model::TPlayItem *item);

    void CheckWindow(model::TItem *window) const;
    std::unique_ptr<TEditItem> MakeTile(model::TPlayItem &item);
    void LayoutTiles();
    void FlushThumbnails();
    // Runs the action on the tile later, after the current event.
    void PostAction(quint64 tileId, TTileAction action);
    TNewItemContext NewItemContext() const;

    model::TWindowItem *window_;
    TPlayEditServices services_;
    platform::TTranslator translator_;
    std::vector<std::unique_ptr<TEditItem>> tiles_;
    render::TThumbnailCacheLoader loader_;
    bool attached_ = true;
    quint64 nextTileId_ = 1;
    int flushCount_ = 0;
    quint64 dragTileId_ = 0;
    QPoint dragStart_;
};

}  // namespace workspace
