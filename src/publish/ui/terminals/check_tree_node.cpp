/*
 * Keeps a node's image index in a member and mirrors it into the item data, where the delegate
 * reads it.
 */
#include "publish/ui/terminals/check_tree_node.h"

namespace publish {

void TCheckTreeNode::SetStateIndex(int index)
{
    if (index == stateIndex_)
        return;
    stateIndex_ = index;
    setData(0, StateIndexRole, index);
}

void TCheckTreeNode::Assign(const TCheckTreeNode &source)
{
    SetStateIndex(source.stateIndex_);
    CheckType = source.CheckType;
    CheckChildren = source.CheckChildren;
    CheckParent = source.CheckParent;
}

}  // namespace publish
