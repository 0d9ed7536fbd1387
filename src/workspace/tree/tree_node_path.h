// Where each project item's node lies in the project tree, computed from the
// item's place in the model. The root region is the tree's first top-level
// node; a region node's first child is its content's node, followed by its
// child regions' nodes (so child region I is node I + 1); a content node's
// children are its schedules, a schedule's its programs and a program's its
// windows, each at the item's index in its parent.
//
// A path lists child indexes from the top level down; an item that is not in
// its parent's list gives a path with -1 in it, which names no node.
#pragma once

#include <QChar>
#include <QList>

namespace model {
class TRegionItem;
class TContentItem;
class TScriptItem;
class TProgramItem;
class TWindowItem;
}  // namespace model

namespace workspace {

using TNodePath = QList<int>;

// The node index under its parent region's node of child region `modelIndex`.
int ChildRegionNodeIndex(int modelIndex);

// Where a node moved from CurIndex to NewIndex among `modelCount` siblings
// goes: in front of the sibling this answers (counted before the node is
// taken out), or at the end of the siblings when it answers -1.
int MoveInsertBefore(int curIndex, int newIndex, int modelCount);

// The letter of the window at `index` in its program: "A" for the first.
QChar WindowLetter(int index);

TNodePath NodePath(const model::TRegionItem &region);
TNodePath NodePath(const model::TContentItem &content);
TNodePath NodePath(const model::TScriptItem &script);
TNodePath NodePath(const model::TProgramItem &program);
TNodePath NodePath(const model::TWindowItem &window);

}  // namespace workspace
