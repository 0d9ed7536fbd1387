/*
 * Shows a tree whose check states live in the nodes' image indexes, or in StoredState for hidden
 * nodes. A press or the Space key reaches ToggleNode, which calls SetCheckState; that stores the
 * node's state through ShowState and then recurses down to the children and up through
 * RecomputeParent and RecomputeFrom. ShowState turns the state into an image index, and the
 * delegate reads that index from the item data to paint the matching pixmap. Look and enabled
 * changes redraw through ShowState without cascades.
 */
#include "publish/ui/terminals/check_tree_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace publish {

namespace {

// 16 + 2 = 18 pixels: the image with one pixel free on either side.
constexpr int StateGap = TCheckTreeView::StateImageSize + 2;

// Draws a node's state image in a gap left of its icon and caption.
class TCheckTreeDelegate : public QStyledItemDelegate {
public:
    explicit TCheckTreeDelegate(TCheckTreeView *view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        int image = index.data(TCheckTreeNode::StateIndexRole).toInt();
        // Index 0 means no image, so the caption starts at the normal left edge without a gap.
        if (image <= 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const auto *node = static_cast<const TCheckTreeNode *>(view_->itemFromIndex(index));
        // Hot tracking is a matter of painting only: the stored index stays flat and 5 is added
        // here, so 2 is drawn as 7. Disabled images start at 11 and are left alone by the limit of
        // 5.
        if (view_->Flatness() == cfHotTrack && view_->HotTrack() && node == view_->HotNode() && image <= 5)
            image += 5;
        const QRect box(option.rect.left() + 1, option.rect.top() + (option.rect.height() - TCheckTreeView::StateImageSize) / 2,
                        TCheckTreeView::StateImageSize, TCheckTreeView::StateImageSize);
        painter->drawPixmap(box.topLeft(), view_->StateImage(image));
        QStyleOptionViewItem rest(option);
        rest.rect.setLeft(option.rect.left() + StateGap);
        QStyledItemDelegate::paint(painter, rest, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.data(TCheckTreeNode::StateIndexRole).toInt() > 0)
            size.rwidth() += StateGap;
        // Keeps a row at least 18 pixels high, so the image fits even with a small font.
        size.setHeight(std::max(size.height(), TCheckTreeView::StateImageSize + 2));
        return size;
    }

private:
    TCheckTreeView *view_;
};

enum TImageLook { ilFlat, il3d, ilDisabled };

// Draws one image for the table. A radio button gets a dot for csChecked only, so csGrayed would
// look unchecked.
QPixmap DrawImage(bool radio, TCheckState state, TImageLook look)
{
    const int s = TCheckTreeView::StateImageSize;
    QPixmap pixmap(s, s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, radio);
    const QColor frame = look == ilDisabled ? QColor(160, 160, 160) : QColor(28, 28, 28);
    const QColor mark = look == ilDisabled ? QColor(160, 160, 160) : QColor(0, 0, 0);
    const QColor face = look == ilDisabled ? QColor(240, 240, 240) : QColor(255, 255, 255);
    // The half-pixel offset puts the one-pixel frame on pixel centres, which keeps the lines sharp
    // without antialiasing.
    const QRectF box(2.5, 2.5, 11, 11);
    if (radio) {
        p.setBrush(face);
        p.setPen(QPen(frame, 1));
        p.drawEllipse(box);
        if (look == il3d) {
            p.setPen(QPen(QColor(128, 128, 128), 1));
            // Qt counts arc angles in sixteenths of a degree, anticlockwise: this runs from 45
            // degrees over 180, the upper left half of the circle, as a shadow.
            p.drawArc(box.adjusted(1, 1, -1, -1), 45 * 16, 180 * 16);
        }
        if (state == csChecked) {
            p.setBrush(mark);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        }
        return pixmap;
    }
    p.fillRect(box, face);
    p.setPen(QPen(frame, 1));
    p.drawRect(box);
    if (look == il3d) {
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 3.5));
        p.drawLine(QPointF(3.5, 3.5), QPointF(3.5, 12.5));
    }
    if (state == csUnchecked)
        return pixmap;
    QPainterPath tick;
    tick.moveTo(4.5, 8);
    tick.lineTo(7, 10.5);
    tick.lineTo(11.5, 5);
    // The square was drawn without antialiasing; the slanted tick needs it.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(state == csGrayed ? QColor(150, 150, 150) : mark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return pixmap;
}

}  // namespace

TCheckTreeView::TCheckTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    // Without tracking, move events come only while a button is held, and the hot node would not
    // follow the pointer.
    setMouseTracking(true);
    setItemDelegate(new TCheckTreeDelegate(this));
    DrawStateImages();
}

// Fills the table in the order that ImageFor and StateOfImage count on: a grayed 3-D box (i = 2)
// lands at 6 + 2 = 8. Index 0 stays a null pixmap.
void TCheckTreeView::DrawStateImages()
{
    const TCheckState box[] = {csUnchecked, csChecked, csGrayed};
    for (int i = 0; i < 3; ++i) {
        stateImages_[1 + i] = DrawImage(false, box[i], ilFlat);
        stateImages_[6 + i] = DrawImage(false, box[i], il3d);
        stateImages_[11 + i] = DrawImage(false, box[i], ilDisabled);
    }
    // Stops before csGrayed, since radio buttons have two images per look.
    for (int i = 0; i < 2; ++i) {
        stateImages_[4 + i] = DrawImage(true, box[i], ilFlat);
        stateImages_[9 + i] = DrawImage(true, box[i], il3d);
        stateImages_[14 + i] = DrawImage(true, box[i], ilDisabled);
    }
}

TCheckTreeNode *TCheckTreeView::CreateNode(TCheckTreeNode *parent, const QString &caption)
{
    auto *node = new TCheckTreeNode;
    node->setText(0, caption);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    return node;
}

void TCheckTreeView::Clear()
{
    // clear() deletes the nodes, so the pointer must be dropped first; SetHotNode would otherwise
    // use a deleted node at the next mouse move.
    hotNode_ = nullptr;
    clear();
}

void TCheckTreeView::InitCheckType(TCheckTreeNode *node, TCheckType type)
{
    node->CheckType = type;
    ShowState(node, csUnchecked);
}

// Reads ImageFor backwards for any look. Blank 0 falls to the default, so a node of type ctNone
// reads as unchecked.
TCheckState TCheckTreeView::StateOfImage(int index)
{
    switch (index) {
    case 2: case 5: case 7: case 10: case 12: case 15:
        return csChecked;
    case 3: case 8: case 13:
        return csGrayed;
    default:
        return csUnchecked;
    }
}

int TCheckTreeView::ImageFor(const TCheckTreeNode *node, TCheckState state) const
{
    int image = 0;
    if (node->CheckType == ctCheckBox)
        image = state == csChecked ? 2 : state == csGrayed ? 3 : 1;
    else if (node->CheckType == ctRadioButton)
        image = state == csChecked ? 5 : 4;
    else
        return 0;
    // Disabled wins over the 3-D look: a grayed disabled box is 3 + 10 = 13 under any flatness.
    // With cfAlways3d an enabled checked radio button is 5 + 5 = 10.
    if (!node->Enabled)
        return image + 10;
    return flatness_ == cfAlways3d ? image + 5 : image;
}

TCheckState TCheckTreeView::GetCheckState(const TCheckTreeNode *node) const
{
    if (node->CheckType == ctHidden)
        return node->StoredState;
    return StateOfImage(node->StateIndex());
}

// Stores the state of this one node without cascades. A ctNone node has no place for a state and
// is left unchanged.
void TCheckTreeView::ShowState(TCheckTreeNode *node, TCheckState state)
{
    if (node->CheckType == ctCheckBox || node->CheckType == ctRadioButton)
        node->SetStateIndex(ImageFor(node, state));
    else if (node->CheckType == ctHidden)
        node->StoredState = state;
}

// Stores the node's own state first, because the recomputing below reads states back from the
// nodes. The order is the node, its radio siblings, the children, then the parent.
void TCheckTreeView::SetCheckState(TCheckTreeNode *node, TCheckState state, bool down, bool up)
{
    ShowState(node, state);
    if (node->CheckType == ctRadioButton && state == csChecked) {
        // A top-level node has no parent item, so its siblings are found under the invisible root.
        QTreeWidgetItem *parent = node->parent() ? node->parent() : invisibleRootItem();
        for (int i = 0; i < parent->childCount(); ++i) {
            auto *sibling = Node(parent->child(i));
            // Both cascades are off, so clearing a sibling touches nothing else.
            if (sibling != node && sibling->CheckType == ctRadioButton)
                SetCheckState(sibling, csUnchecked, false, false);
        }
    }
    const bool cascades = node->CheckType == ctCheckBox || node->CheckType == ctHidden;
    // Grayed is a summary of mixed children, so it is not passed down; doing so would wipe out
    // their own states.
    if (down && cascades && node->CheckChildren && state != csGrayed && node->childCount() > 0) {
        bool disabledMet = false;
        for (int i = 0; i < node->childCount(); ++i) {
            TCheckTreeNode *child = node->ChildNode(i);
            if (child->Enabled)
                SetCheckState(child, state, true, false);
            else
                disabledMet = true;
        }
        if (disabledMet)
            RecomputeFrom(node);
    }
    if (up)
        RecomputeParent(node);
}

// Radio buttons and ctNone nodes do not count in a parent's state, so they stop the climb here, as
// do a cleared CheckParent and the top level.
void TCheckTreeView::RecomputeParent(TCheckTreeNode *node)
{
    const bool cascades = node->CheckType == ctCheckBox || node->CheckType == ctHidden;
    if (cascades && node->CheckParent && node->parent())
        RecomputeFrom(node->ParentNode());
}

// Derives the parent's state from its direct children. A grayed child clears all and sets any, so
// it makes the parent grayed even when its siblings are checked.
void TCheckTreeView::RecomputeFrom(TCheckTreeNode *parent)
{
    bool all = true;
    bool any = false;
    for (int i = 0; i < parent->childCount(); ++i) {
        const TCheckTreeNode *child = parent->ChildNode(i);
        if (child->CheckType != ctCheckBox && child->CheckType != ctHidden)
            continue;
        const TCheckState state = GetCheckState(child);
        all = all && state == csChecked;
        any = any || state != csUnchecked;
    }
    // Down is off because the children are the source here; up is on to carry the result to the
    // next level.
    SetCheckState(parent, all ? csChecked : any ? csGrayed : csUnchecked, false, true);
}

void TCheckTreeView::SetCheckType(TCheckTreeNode *node, TCheckType type)
{
    // Must be read before the type changes, since GetCheckState picks the image or StoredState by
    // type. A hidden node with a checked StoredState thus becomes a box with image 2.
    const TCheckState state = GetCheckState(node);
    node->CheckType = type;
    if (type == ctCheckBox || type == ctRadioButton) {
        SetCheckState(node, state, true, true);
        return;
    }
    if (type == ctHidden)
        node->StoredState = state;
    // Hidden and typeless nodes show no image, and no cascade runs for them.
    node->SetStateIndex(0);
}

void TCheckTreeView::SetEnabled(TCheckTreeNode *node, bool enabled)
{
    SetSubtreeEnabled(node, enabled);
}

// Only the image changes, not the state: a checked box goes from 2 to 12 and back. As no cascade
// runs, parents keep their states too.
void TCheckTreeView::SetSubtreeEnabled(TCheckTreeNode *node, bool enabled)
{
    const TCheckState state = GetCheckState(node);
    node->Enabled = enabled;
    ShowState(node, state);
    for (int i = 0; i < node->childCount(); ++i)
        SetSubtreeEnabled(node->ChildNode(i), enabled);
}

void TCheckTreeView::SetFlatness(TCheckFlatness flatness)
{
    if (flatness == flatness_)
        return;
    // Each node keeps the state it shows now, under the new look.
    std::vector<std::pair<TCheckTreeNode *, TCheckState>> states;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        states.emplace_back(Node(*it), GetCheckState(Node(*it)));
    // ImageFor reads flatness_, so it must be set before the redraw. Going between cfAlwaysFlat
    // and cfHotTrack leaves the indexes the same, as the hot look is added in painting.
    flatness_ = flatness;
    for (const auto &[node, state] : states)
        ShowState(node, state);
}

void TCheckTreeView::ToggleNode(TCheckTreeNode *node)
{
    if (!node->Enabled)
        return;
    const TCheckState before = GetCheckState(node);
    if (node->CheckType == ctCheckBox) {
        if (before == csChecked) {
            SetCheckState(node, csUnchecked, true, true);
            return;
        }
        SetCheckState(node, csChecked, true, true);
        // Take a grayed box with a checked enabled child and an unchecked disabled one: checking
        // it leads back to grayed. Unchecking then clears the enabled child, and the click still
        // has an effect.
        if (GetCheckState(node) == before)
            SetCheckState(node, csUnchecked, true, true);
    } else if (node->CheckType == ctRadioButton && before != csChecked) {
        SetCheckState(node, csChecked, true, true);
    }
}

QRect TCheckTreeView::StateImageRect(const TCheckTreeNode *node) const
{
    const QRect row = visualItemRect(node);
    if (row.isEmpty() || node->StateIndex() <= 0)
        return {};
    // Must use the same offsets as the delegate's paint, or presses would miss the drawn image. In
    // a row 20 pixels high the image starts 2 pixels down.
    return {row.left() + 1, row.top() + (row.height() - StateImageSize) / 2, StateImageSize, StateImageSize};
}

TCheckTreeNode *TCheckTreeView::StateImageAt(const QPoint &point) const
{
    QTreeWidgetItem *item = itemAt(point);
    if (!item)
        return nullptr;
    TCheckTreeNode *node = Node(item);
    const QRect image = StateImageRect(node);
    // The gap around the image counts as the image.
    return image.adjusted(-1, -2, 1, 2).contains(point) ? node : nullptr;
}

void TCheckTreeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (TCheckTreeNode *node = StateImageAt(event->position().toPoint())) {
            // The base class does not see this press, so ticking a node does not select it or make
            // it current.
            ToggleNode(node);
            event->accept();
            return;
        }
    }
    QTreeWidget::mousePressEvent(event);
}

void TCheckTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && StateImageAt(event->position().toPoint())) {
        // The first press of the double click has already toggled the node. Swallowing this event
        // keeps the base class from expanding or collapsing it.
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void TCheckTreeView::SetHotNode(const TCheckTreeNode *node)
{
    if (node == hotNode_)
        return;
    const TCheckTreeNode *old = hotNode_;
    hotNode_ = node;
    // The pointer is tracked under every flatness, but painting depends on it only in this mode,
    // so other modes skip the repaint.
    if (flatness_ != cfHotTrack || !hotTrack_)
        return;
    if (old)
        viewport()->update(visualItemRect(old));
    if (node)
        viewport()->update(visualItemRect(node));
}

void TCheckTreeView::mouseMoveEvent(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    SetHotNode(item ? Node(item) : nullptr);
    QTreeWidget::mouseMoveEvent(event);
}

void TCheckTreeView::leaveEvent(QEvent *event)
{
    // No move event arrives once the pointer is outside, so the last node would stay hot.
    SetHotNode(nullptr);
    QTreeWidget::leaveEvent(event);
}

void TCheckTreeView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (QTreeWidgetItem *item = currentItem())
            ToggleNode(Node(item));
        // Space is used up even without a current node, so the base class's own handling of it
        // does not run.
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

}  // namespace publish
