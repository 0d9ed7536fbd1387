// A read-only tree of TCheckTreeNode whose nodes carry check boxes or radio
// buttons with three states that follow each other up and down the tree (the
// rules are the view's own, not Qt's auto-tristate):
//  - Toggle (a left press on the state image, or Space on the current node):
//    nothing for a disabled node; a checked box becomes unchecked, any other
//    becomes checked, and when that leaves its state unchanged (a grayed node
//    that stays grayed because of disabled children) unchecked instead; a
//    radio button becomes checked unless it is. Both cascades apply.
//  - SetCheckState (node, state, down, up): the image (type 1, 2) or
//    StoredState (type 3); a checked radio button unchecks its sibling radio
//    buttons; down (type 1 or 3, CheckChildren, state not grayed) gives every
//    enabled child the state and, when a disabled child was met, recomputes
//    the node from its children; up recomputes the parent.
//  - Recomputing a parent (from a node of type 1 or 3 with CheckParent): over
//    the parent's children of type 1 or 3, checked when all are (or there is
//    none), unchecked when none is checked or grayed, else grayed; set with
//    down off and up on, so it climbs to the root.
//
// State images, by index: 0 blank; flat check box 1 unchecked, 2 checked, 3
// grayed; flat radio 4 unchecked, 5 checked; 3-D check box 6, 7, 8 and radio
// 9, 10; disabled check box 11, 12, 13 and radio 14, 15. A radio button shows
// grayed as unchecked. The state of types 1 and 2 is read back from the
// image: 2, 5, 7, 10, 12, 15 checked, 3, 8, 13 grayed, any other unchecked.
// The images are drawn at run time; the view owns them.
#pragma once

#include <QPixmap>
#include <QTreeWidget>
#include <array>

#include "publish/ui/terminals/check_tree_node.h"

namespace publish {

enum TCheckFlatness : int { cfAlwaysFlat = 0, cfAlways3d = 1, cfHotTrack = 2 };

class TCheckTreeView : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int StateImageSize = 16;

    explicit TCheckTreeView(QWidget *parent = nullptr);

    // A node with check type 0 and both cascades on, added under parent (the
    // top level when null).
    TCheckTreeNode *CreateNode(TCheckTreeNode *parent, const QString &caption);
    // Removes every node.
    void Clear();
    // Gives a node that shows unchecked, as a new one does, its type without
    // cascades: a tree built unchecked needs none, and building a long list
    // with them would recompute its parent once per node.
    void InitCheckType(TCheckTreeNode *node, TCheckType type);

    void SetCheckType(TCheckTreeNode *node, TCheckType type);
    void SetCheckState(TCheckTreeNode *node, TCheckState state, bool down, bool up);
    TCheckState GetCheckState(const TCheckTreeNode *node) const;
    // The node and its whole subtree.
    void SetEnabled(TCheckTreeNode *node, bool enabled);
    void SetCheckChildren(TCheckTreeNode *node, bool value) { node->CheckChildren = value; }
    void SetCheckParent(TCheckTreeNode *node, bool value) { node->CheckParent = value; }
    void ToggleNode(TCheckTreeNode *node);

    TCheckFlatness Flatness() const { return flatness_; }
    // Redraws every node's image from its state, without cascades.
    void SetFlatness(TCheckFlatness flatness);
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool on) { hotTrack_ = on; }
    // The node drawn in 3-D while Flatness is cfHotTrack; null when none.
    const TCheckTreeNode *HotNode() const { return hotNode_; }

    const QPixmap &StateImage(int index) const { return stateImages_[static_cast<size_t>(index)]; }
    // Where the node's state image is drawn, in viewport coordinates.
    QRect StateImageRect(const TCheckTreeNode *node) const;

    TCheckTreeNode *Node(QTreeWidgetItem *item) const { return static_cast<TCheckTreeNode *>(item); }

    static TCheckState StateOfImage(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int ImageFor(const TCheckTreeNode *node, TCheckState state) const;
    void ShowState(TCheckTreeNode *node, TCheckState state);
    void RecomputeParent(TCheckTreeNode *node);
    void RecomputeFrom(TCheckTreeNode *parent);
    void SetSubtreeEnabled(TCheckTreeNode *node, bool enabled);
    void SetHotNode(const TCheckTreeNode *node);
    TCheckTreeNode *StateImageAt(const QPoint &point) const;
    void DrawStateImages();

    std::array<QPixmap, 16> stateImages_;
    TCheckFlatness flatness_ = cfAlwaysFlat;
    bool hotTrack_ = false;
    const TCheckTreeNode *hotNode_ = nullptr;
};

}  // namespace publish
