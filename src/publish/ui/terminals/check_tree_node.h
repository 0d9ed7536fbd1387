// One node of a TCheckTreeView: a tree item with a check type, an enabled
// switch, the two cascade switches and the state image index that holds the
// state of check boxes and radio buttons (StoredState holds it for the hidden
// type). The view changes these through its operations, which keep the
// images and the cascades right; the node itself only carries them.
#pragma once

#include <QTreeWidgetItem>

namespace publish {

// 0 none, 1 check box, 2 radio button, 3 hidden state (kept without image).
enum TCheckType : int { ctNone = 0, ctCheckBox = 1, ctRadioButton = 2, ctHidden = 3 };
// 0 unchecked, 1 checked, 2 grayed (some children checked).
enum TCheckState : int { csUnchecked = 0, csChecked = 1, csGrayed = 2 };

class TCheckTreeNode : public QTreeWidgetItem {
public:
    // The data role that carries StateIndex to the view's painting.
    static constexpr int StateIndexRole = Qt::UserRole + 100;

    TCheckTreeNode() : QTreeWidgetItem(UserType) {}

    TCheckType CheckType = ctNone;
    bool Enabled = true;
    bool CheckChildren = true;
    bool CheckParent = true;
    TCheckState StoredState = csUnchecked;

    // 0 blank (no image) .. 15; see TCheckTreeView.
    int StateIndex() const { return stateIndex_; }
    void SetStateIndex(int index);

    TCheckTreeNode *ParentNode() const { return static_cast<TCheckTreeNode *>(parent()); }
    TCheckTreeNode *ChildNode(int index) const { return static_cast<TCheckTreeNode *>(child(index)); }

    // Copies the state image, the check type and both cascade switches.
    void Assign(const TCheckTreeNode &source);

private:
    int stateIndex_ = 0;
};

}  // namespace publish
