/*
 * Draws one tile for each play of a window and turns mouse and key input into selection changes
 * and edits. Commands change the window, and its notifier then leads to HandleModelChange, which
 * adds, removes or moves the matching tile, so that tiles_ keeps the order of the plays. The
 * selection lives in the tiles and goes out through OnSelectionChange; drag events are left to the
 * callbacks. The tiles share one thumbnail loader, which is flushed after tiles are made or
 * updated and reports finished pictures to HandleThumbnailReady. Mouse actions that open a dialog
 * are queued.
 */
#include "workspace/play_list/play_item_edit_panel.h"

#include "core/clock.h"
#include "core/config_manager.h"
#include "core/default_parameter_settings.h"
#include "core/misc_settings.h"
#include "core/ui/shown_errors.h"
#include "model/clipboard_controller.h"
#include "model/play_item.h"
#include "model/play_list_edit_dialogs.h"
#include "model/project_notifier.h"
#include "model/window_item.h"
#include "workspace/new_items/new_play_items.h"
#include "workspace/play_list/play_list_errors.h"

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace workspace {

namespace {

// The step is the tile height plus a gap of 5, so tile i starts at 5 + 85 * i. The three values
// must change together, as hit tests and painting divide by the step.
constexpr int kMargin = 5;
constexpr int kTileHeight = 80;
constexpr int kTileStep = 85;

}  // namespace

// Makes no tiles yet: the owner sets its callbacks first and then calls Rebuild, so the first
// selection report is not lost.
TPlayItemEditPanel::TPlayItemEditPanel(model::TWindowItem &window, const TPlayEditServices &services, QWidget *parent)
    : QWidget(parent), window_(&window), services_(services), translator_(QStringLiteral("TPlayItemEditPanel"))
{
    services.Notifier.Follow(window);
    connect(&services.Notifier, &model::TProjectNotifier::Changed, this, &TPlayItemEditPanel::HandleModelChange);
    loader_.OnLoaded = [this](render::TThumbnailCacheLoader *, model::TPlayItem *item, const QString &) {
        HandleThumbnailReady(item);
    };
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    setFixedHeight(2 * kMargin);
}

TPlayItemEditPanel::~TPlayItemEditPanel() { Detach(); }

// May run twice, from the owner and again from the destructor; attached_ makes the second call
// return. The tiles stay, but model changes and finished thumbnails no longer reach them.
void TPlayItemEditPanel::Detach()
{
    if (!attached_)
        return;
    attached_ = false;
    disconnect(&services_.Notifier, nullptr, this, nullptr);
    loader_.OnLoaded = nullptr;
}

// Ids are not reused, so a drag or a queued action can keep the number and find out later that its
// tile is gone.
std::unique_ptr<TEditItem> TPlayItemEditPanel::MakeTile(model::TPlayItem &item)
{
    return std::make_unique<TEditItem>(item, loader_, nextTileId_++);
}

void TPlayItemEditPanel::Rebuild()
{
    tiles_.clear();
    loader_.Clear(true);
    tiles_.reserve(window_->GetPlayCount());
    for (int i = 0; i < window_->GetPlayCount(); ++i) {
        tiles_.push_back(MakeTile(*window_->GetPlay(i)));
    }
    LayoutTiles();
    FlushThumbnails();
    DoSelectionChange();
}

// Three tiles give a height of 5 + 85 * 3 + 5 = 265. Setting it can trigger resizeEvent, which
// comes back here; that pass sets the same height, so the recursion ends.
void TPlayItemEditPanel::LayoutTiles()
{
    const int width = this->width() - 2 * kMargin;
    for (int i = 0; i < TileCount(); ++i)
        tiles_[i]->SetBounds(QRect(kMargin, kMargin + kTileStep * i, width, kTileHeight));
    setFixedHeight(kMargin + kTileStep * TileCount() + kMargin);
    update();
}

void TPlayItemEditPanel::FlushThumbnails()
{
    loader_.Flush();
    ++flushCount_;
}

void TPlayItemEditPanel::CheckWindow(model::TItem *window) const
{
    if (window != window_)
        throw EWrongWindow();
}

// Added, deleted and moved plays count only if this window is the source, and a changed play only
// if it is in this window. Tiles are addressed by the play's index, so each of these changes must
// be mirrored in tiles_ or the two lists drift apart.
void TPlayItemEditPanel::HandleModelChange(const model::TChangeEvent &change)
{
    using TKind = model::TChangeEvent::TKind;
    if (change.Source == window_) {
        if (change.Kind == TKind::ChildAdded)
            HandlePlayAdded(change.Sender, change.Item, change.Index);
        else if (change.Kind == TKind::ChildDeleted)
            HandlePlayDeleted(change.Sender, change.Item, change.Index);
        else if (change.Kind == TKind::ChildMoved)
            HandlePlayMoved(change.Sender, change.Item, change.Index, change.NewIndex);
        return;
    }
    auto *play = dynamic_cast<model::TPlayItem *>(change.Source);
    if (change.Kind == TKind::Changed && play && window_->IndexOfPlay(play) >= 0)
        HandlePlayChange(change.Sender, change.Item);
}

// The play must already be in the window, as it is fetched by its index.
void TPlayItemEditPanel::HandlePlayAdded(model::TItem *, model::TItem *window, int index)
{
    CheckWindow(window);
    loader_.Clear(false);
    tiles_.insert(tiles_.begin() + index, MakeTile(*window_->GetPlay(index)));
    LayoutTiles();
    FlushThumbnails();
}

void TPlayItemEditPanel::HandlePlayDeleted(model::TItem *, model::TItem *window, int index)
{
    CheckWindow(window);
    tiles_.erase(tiles_.begin() + index);
    LayoutTiles();
}

// The new index counts after the removal: moving 0 to 2 turns A B C D into B C A D. The tile
// object itself moves, so its selection and id go with it.
void TPlayItemEditPanel::HandlePlayMoved(model::TItem *, model::TItem *window, int curIndex, int newIndex)
{
    CheckWindow(window);
    std::unique_ptr<TEditItem> tile = std::move(tiles_.at(curIndex));
    tiles_.erase(tiles_.begin() + curIndex);
    tiles_.insert(tiles_.begin() + newIndex, std::move(tile));
    LayoutTiles();
}

void TPlayItemEditPanel::HandlePlayChange(model::TItem *, model::TItem *item)
{
    loader_.Clear(false);
    const int index = window_->IndexOfPlay(static_cast<model::TPlayItem *>(item));
    if (index >= 0 && index < TileCount()) {
        tiles_[index]->UpdateThumbnail();
        update(tiles_[index]->Bounds());
    }
    FlushThumbnails();
}

void TPlayItemEditPanel::HandleThumbnailReady(model::TPlayItem *item)
{
    for (const auto &tile : tiles_)
        if (&tile->PlayItem() == item) {
            tile->ReloadThumbnail();
            update(tile->Bounds());
        }
}

TPlayItemEditPanel::TPlays TPlayItemEditPanel::GetSelectedPlays() const
{
    TPlays plays;
    for (const auto &tile : tiles_)
        if (tile->Selected)
            plays.push_back(&tile->PlayItem());
    return plays;
}

int TPlayItemEditPanel::IndexOfTile(const TEditItem *tile) const
{
    for (int i = 0; i < TileCount(); ++i)
        if (tiles_[i].get() == tile)
            return i;
    return -1;
}

TEditItem *TPlayItemEditPanel::FindTile(quint64 id) const
{
    for (const auto &tile : tiles_)
        if (tile->Id() == id)
            return tile.get();
    return nullptr;
}

// Sets the selection, then reports it, scrolls, and opens a dialog last. A null tile is accepted
// only for taClear, so a queued action whose tile has gone ends at the first test.
void TPlayItemEditPanel::ItemAction(TEditItem *tile, TTileAction action)
{
    if (!tile && action != taClear)
        return;
    HighlightTile(nullptr);
    const int index = IndexOfTile(tile);
    switch (action) {
    case taClick:
        // A press on a selected tile keeps the whole selection, so that several tiles can be
        // dragged together.
        if (tile->Selected)
            return;
        [[fallthrough]];
    case taEdit:
    case taSchedule:
    case taRelatedPlays:
        for (const auto &each : tiles_)
            each->Selected = each.get() == tile;
        break;
    case taToggle:
        tile->Selected = !tile->Selected;
        break;
    // Selects everything between the lowest and highest of the clicked and the selected tiles:
    // with 2 and 4 selected, tile 6 gives 2 to 6 and tile 3 gives 2 to 4.
    case taExtend: {
        int first = index;
        int last = index;
        for (int i = 0; i < TileCount(); ++i)
            if (tiles_[i]->Selected) {
                first = first < 0 ? i : std::min(first, i);
                last = std::max(last, i);
            }
        for (int i = 0; i < TileCount(); ++i)
            tiles_[i]->Selected = first <= i && i <= last;
        break;
    }
    case taClear:
        for (const auto &each : tiles_)
            each->Selected = false;
        break;
    }
    update();
    // For taEdit the report is left to EditSelected, which sends it after a confirmed edit.
    if (action != taEdit)
        DoSelectionChange();
    if (tile && tile->Selected && index >= 0)
        DoEnsureVisible(index);
    if (index < 0)
        return;
    if (action == taEdit)
        EditSelected();
    else if (action == taSchedule)
        EditSelectedSchedules();
    else if (action == taRelatedPlays)
        EditSelectedRelatedPlays();
}

void TPlayItemEditPanel::SelectRange(int first, int last)
{
    HighlightTile(nullptr);
    for (int i = 0; i < TileCount(); ++i)
        tiles_[i]->Selected = first <= i && i <= last;
    update();
    DoSelectionChange();
    DoEnsureVisible(last);
}

// Opens one dialog after another; a single report covers all confirmed edits.
void TPlayItemEditPanel::EditSelected()
{
    bool confirmed = false;
    for (model::TPlayItem *item : GetSelectedPlays())
        if (item->Edit(nullptr, window_))
            confirmed = true;
    if (confirmed)
        DoSelectionChange();
}

// Runs from the end because a deletion shifts the later indexes: with 1 and 3 selected, deleting 3
// first leaves 1 in its place.
void TPlayItemEditPanel::DeleteSelected()
{
    for (int i = TileCount() - 1; i >= 0; --i)
        if (tiles_[i]->Selected)
            window_->DeletePlay(i);
    DoSelectionChange();
}

// Goes from the top, so a block moves in order: 2 and 3 become 1 and 2. It starts at 1 because
// nothing lies above tile 0.
void TPlayItemEditPanel::MoveSelectedUp()
{
    int firstTarget = -1;
    for (int i = 1; i < TileCount(); ++i)
        if (tiles_[i]->Selected) {
            window_->MovePlay(i, i - 1);
            if (firstTarget < 0)
                firstTarget = i - 1;
        }
    if (firstTarget >= 0)
        DoEnsureVisible(firstTarget);
}

// Goes from the end; from the top, a tile just moved down would be met again at the next index and
// carried on to the bottom.
void TPlayItemEditPanel::MoveSelectedDown()
{
    int firstTarget = -1;
    for (int i = TileCount() - 2; i >= 0; --i)
        if (tiles_[i]->Selected) {
            window_->MovePlay(i, i + 1);
            if (firstTarget < 0)
                firstTarget = i + 1;
        }
    if (firstTarget >= 0)
        DoEnsureVisible(firstTarget);
}

// Gathers the selected tiles before position target, in their order. With A and C selected in A B
// C D E and target 4, A goes to 3 (B C D A E), then C goes to 3 (B D A C E).
void TPlayItemEditPanel::MoveSelectedTo(int target)
{
    int limit = target;
    int i = 0;
    while (i < limit) {
        if (tiles_[i]->Selected) {
            window_->MovePlay(i, target - 1);
            // The moved tile now lies at the end of the range and must not be met again; i stays,
            // because the next tile has slipped into its place.
            --limit;
        } else {
            ++i;
        }
    }
    // Selected tiles from target on are pulled up behind the others, one place after another.
    int place = target;
    for (i = target; i < TileCount(); ++i)
        if (tiles_[i]->Selected)
            window_->MovePlay(i, place++);
}

void TPlayItemEditPanel::CopySelected(bool cut)
{
    const TPlays selected = GetSelectedPlays();
    model::TClipboardController::CopyPlays({selected.begin(), selected.end()});
    if (cut)
        DeleteSelected();
}

void TPlayItemEditPanel::Paste()
{
    if (model::TClipboardController::GetClipboardKind() != model::TClipboardKind::Play)
        return;
    const int count = window_->GetPlayCount();
    model::TClipboardController::PastePlays(*window_);
    // Takes the pasted plays to be at the end: with 4 before and 2 pasted, it selects 4 to 5.
    if (window_->GetPlayCount() != count)
        SelectRange(count, window_->GetPlayCount() - 1);
}

// The dialog works on copies of the periods, so cancelling leaves that play as it was, and the
// loop goes on to the next. Confirmed copies replace the old list and pass to the play.
void TPlayItemEditPanel::EditSelectedSchedules()
{
    bool confirmed = false;
    for (model::TPlayItem *item : GetSelectedPlays()) {
        model::TPlayPeriodCopies periods;
        for (int i = 0; i < item->GetPeriodCount(); ++i) {
            periods.push_back(std::make_unique<model::TPlayPeriodItem>());
            periods.back()->Assign(*item->GetPeriod(i));
        }
        if (!model::TPlayListEditDialogs::ExecutePlayScheduleEditForm(this, periods))
            continue;
        confirmed = true;
        item->ClearPeriods();
        for (auto &period : periods)
            item->AddPeriod(std::move(period));
    }
    if (!confirmed)
        return;
    // Emptied lists fire no change of their items, yet the marks must go.
    update();
    DoSelectionChange();
}

// Works like EditSelectedSchedules; the window index is held in a local too and stored only after
// confirmation.
void TPlayItemEditPanel::EditSelectedRelatedPlays()
{
    bool confirmed = false;
    for (model::TPlayItem *item : GetSelectedPlays()) {
        model::TPlayItemCopies plays;
        for (int i = 0; i < item->GetRelatedPlayCount(); ++i) {
            plays.push_back(std::make_unique<model::TPlayItem>());
            plays.back()->Assign(*item->GetRelatedPlay(i));
        }
        int windowIndex = item->RelatedPlayWindowIndex();
        if (!model::TPlayListEditDialogs::ExecuteRelatedPlayEditForm(this, window_, windowIndex, plays))
            continue;
        confirmed = true;
        item->SetRelatedPlayWindowIndex(windowIndex);
        item->ClearRelatedPlays();
        for (auto &play : plays)
            item->AddRelatedPlay(std::move(play));
    }
    if (!confirmed)
        return;
    // Emptied lists fire no change of their items, yet the marks must go.
    update();
    DoSelectionChange();
}

// Leaves at most one tile marked, none for null, and repaints only tiles whose mark changed, as
// this runs on each drag move.
void TPlayItemEditPanel::HighlightTile(TEditItem *tile)
{
    for (const auto &each : tiles_) {
        const bool mark = each.get() == tile;
        if (each->Highlighted != mark) {
            each->Highlighted = mark;
            update(each->Bounds());
        }
    }
}

// Row first, then the exact bounds: y = 200 gives (200 - 5) / 85 = 2, and tile 2 spans 175 to 255.
// y = 172 gives row 1, which ends at 170, so it falls in the gap and the answer is -1.
int TPlayItemEditPanel::TileIndexAt(const QPoint &point) const
{
    if (point.y() <= kMargin)
        return -1;
    const int index = (point.y() - kMargin) / kTileStep;
    if (index >= TileCount())
        return -1;
    const QRect &r = tiles_[index]->Bounds();
    const bool inside = r.left() < point.x() && point.x() < r.left() + r.width() && r.top() < point.y() &&
                        point.y() < r.top() + r.height();
    return inside ? index : -1;
}

void TPlayItemEditPanel::DoSelectionChange()
{
    if (OnSelectionChange)
        OnSelectionChange(this, GetSelectedPlays());
}

// The strip includes 5 pixels above and below the tile: for index 2 it is 170 to 260 around a tile
// from 175 to 255.
void TPlayItemEditPanel::DoEnsureVisible(int index)
{
    if (OnEnsureVisible)
        OnEnsureVisible(this, index * kTileStep, index * kTileStep + 90);
}

TNewItemContext TPlayItemEditPanel::NewItemContext() const
{
    return MakeNewItemContext(services_, translator_);
}

// An existing file of a file kind goes in without a dialog; anything else must be confirmed first.
// False means that nothing was inserted, and the item made here is then destroyed.
bool TPlayItemEditPanel::NewItem(model::TPlayItemType kind, const QString &argument, int index)
{
    const TNewPlayItemKind *entry = TNewPlayItems::Standard().Find(model::PlayItemTypeCode(kind));
    std::unique_ptr<model::TPlayItem> item = TNewPlayItems::Standard().Make(kind, argument, NewItemContext());
    if (!entry || !item)
        return false;
    const bool fileExists = entry->FileKind && QFileInfo(argument).isFile();
    if (!fileExists && !item->Edit(nullptr, window_))
        return false;
    window_->InsertPlay(std::move(item), index);
    return true;
}

// An unknown file type throws, while a cancelled dialog is no error, so NewItem's answer is not
// passed on.
void TPlayItemEditPanel::AddFile(const QString &fileName, int index)
{
    const std::optional<model::TPlayItemType> kind = TNewPlayItems::KindOfFile(fileName);
    if (!kind)
        throw EUnsupportedFile(fileName, translator_);
    NewItem(*kind, fileName, index);
}

// Queued so that the mouse event is finished before a dialog opens. The tile may be deleted in
// between, hence the id and not a pointer; Qt drops the call if the panel itself is destroyed.
// Errors are shown here, as no caller is left to catch them.
void TPlayItemEditPanel::PostAction(quint64 tileId, TTileAction action)
{
    QMetaObject::invokeMethod(
        this,
        [this, tileId, action] {
            core::RunShowingErrors([&] { ItemAction(FindTile(tileId), action); });
        },
        Qt::QueuedConnection);
}

void TPlayItemEditPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    // Only rows in the exposed area are painted: 100 to 300 gives rows 95 / 85 = 1 to 295 / 85 =
    // 3. The limits keep the margins from yielding rows that do not exist.
    const int first = std::max(0, (exposed.top() - kMargin) / kTileStep);
    const int last = std::min(TileCount() - 1, (exposed.bottom() - kMargin) / kTileStep);
    const double now = core::Clock().Now();
    for (int i = first; i <= last; ++i)
        if (tiles_[i]->Bounds().intersects(exposed))
            tiles_[i]->Paint(painter, i, translator_, now);
}

void TPlayItemEditPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutTiles();
}

void TPlayItemEditPanel::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int index = TileIndexAt(pos);
    dragTileId_ = 0;
    if (index < 0) {
        ItemAction(nullptr, taClear);
        setFocus(Qt::MouseFocusReason);
        return;
    }
    TEditItem &tile = *tiles_[index];
    switch (tile.HitTest(pos - tile.Bounds().topLeft())) {
    case TEditItem::THit::ScheduleMark:
        PostAction(tile.Id(), taSchedule);
        return;
    case TEditItem::THit::RelatedPlayMark:
        PostAction(tile.Id(), taRelatedPlays);
        return;
    case TEditItem::THit::Tile:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Ctrl wins over Shift when both are held. Other buttons select as well, so a right click
    // picks its tile before a context menu acts on the selection.
    ItemAction(&tile, modifiers & Qt::ControlModifier ? taToggle : modifiers & Qt::ShiftModifier ? taExtend : taClick);
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        dragTileId_ = tile.Id();
        dragStart_ = pos;
    }
}

void TPlayItemEditPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragTileId_ || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - dragStart_).manhattanLength() < QApplication::startDragDistance())
        return;
    const quint64 tileId = dragTileId_;
    // Cleared before exec, which runs until the drop, so one press starts at most one drag.
    dragTileId_ = 0;
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setData(TileMimeType, QByteArray::number(tileId));
    drag->setMimeData(data);
    // Move is not offered: a drop inside the panel reorders the plays through MoveSelectedTo, and
    // the source has nothing to remove afterwards.
    drag->exec(Qt::CopyAction | Qt::LinkAction);
}

void TPlayItemEditPanel::mouseReleaseEvent(QMouseEvent *) { dragTileId_ = 0; }

void TPlayItemEditPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int index = TileIndexAt(event->position().toPoint());
    if (index >= 0)
        PostAction(tiles_[index]->Id(), taEdit);
}

void TPlayItemEditPanel::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Steps from the first selected tile that has one above it: with 3 and 5 selected, Up goes
        // to 2. With no selection the first tile is taken.
        for (int i = 0; i < TileCount(); ++i)
            if (tiles_[i]->Selected && i > 0) {
                ItemAction(tiles_[i - 1].get(), taClick);
                return;
            }
        if (GetSelectedPlays().empty() && TileCount() > 0)
            ItemAction(tiles_[0].get(), taClick);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Steps from the last selected tile that has one below it, so 3 and 5 lead to 6.
        for (int i = TileCount() - 1; i >= 0; --i)
            if (tiles_[i]->Selected && i < TileCount() - 1) {
                ItemAction(tiles_[i + 1].get(), taClick);
                return;
            }
        if (GetSelectedPlays().empty() && TileCount() > 0)
            ItemAction(tiles_[0].get(), taClick);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        core::RunShowingErrors([this] { EditSelected(); });
        return;
    case Qt::Key_Delete:
        DeleteSelected();
        return;
    case Qt::Key_X:
    case Qt::Key_C:
    case Qt::Key_V:
        if (!ctrl)
            break;
        core::RunShowingErrors([this, key = event->key()] {
            if (key == Qt::Key_V)
                Paste();
            else
                CopySelected(key == Qt::Key_X);
        });
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// Without a callback nobody could carry out the drop, so the drag is refused.
void TPlayItemEditPanel::dragEnterEvent(QDragEnterEvent *event)
{
    if (OnDragOver)
        OnDragOver(event);
    else
        event->ignore();
}

void TPlayItemEditPanel::dragMoveEvent(QDragMoveEvent *event)
{
    if (OnDragOver)
        OnDragOver(event);
    else
        event->ignore();
}

// No further move event comes once the drag has left, so the mark must be cleared here.
void TPlayItemEditPanel::dragLeaveEvent(QDragLeaveEvent *) { HighlightTile(nullptr); }

void TPlayItemEditPanel::dropEvent(QDropEvent *event)
{
    if (OnDragDrop)
        OnDragDrop(event);
    else
        event->ignore();
}

}  // namespace workspace
