// The project tree's nodes and the items they stand for. Each node keeps its
// item in Qt::UserRole; a view never owns the item.
//
// FindRegionNode and the others compute an item's node from its place in the
// model (tree_node_path.h) and raise ETreeNodeError "Wrong region node.",
// "Wrong content node.", "Wrong script node.", "Wrong program node." or
// "Wrong window node." when no node lies there or the node there holds
// another item. FindUp answers the first node, from the given one up to the
// top, that holds an item of class T (null when there is none).
#pragma once

#include "platform/exception.h"

#include <QMetaType>
#include <QTreeWidgetItem>

namespace model {
class TItem;
class TRegionItem;
class TContentItem;
class TScriptItem;
class TProgramItem;
class TWindowItem;
}  // namespace model

Q_DECLARE_METATYPE(model::TItem *)

class QTreeWidget;

namespace workspace {

class ETreeNodeError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A node of the project tree. Its item is a member that data() answers for
// Qt::UserRole in column 0 (and setData changes), so a tree of thousands of
// nodes keeps no variant per node.
class TProjectTreeNode : public QTreeWidgetItem {
public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;

    explicit TProjectTreeNode(model::TItem *item) : QTreeWidgetItem(kType), item_(item) {}

    model::TItem *Item() const { return item_; }
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant &value) override;

private:
    model::TItem *item_;
};

// The item a node holds in Qt::UserRole (null for none).
model::TItem *NodeItem(const QTreeWidgetItem *node);
void SetNodeItem(QTreeWidgetItem *node, model::TItem *item);

QTreeWidgetItem *FindRegionNode(const QTreeWidget &tree, const model::TRegionItem &region);
QTreeWidgetItem *FindContentNode(const QTreeWidget &tree, const model::TContentItem &content);
QTreeWidgetItem *FindScriptNode(const QTreeWidget &tree, const model::TScriptItem &script);
QTreeWidgetItem *FindProgramNode(const QTreeWidget &tree, const model::TProgramItem &program);
QTreeWidgetItem *FindWindowNode(const QTreeWidget &tree, const model::TWindowItem &window);
// One of the five above by the item's class; null for an item of another class.
QTreeWidgetItem *FindItemNode(const QTreeWidget &tree, const model::TItem &item);

template <class T>
QTreeWidgetItem *FindUp(QTreeWidgetItem *node)
{
    for (; node; node = node->parent())
        if (dynamic_cast<T *>(NodeItem(node)))
            return node;
    return nullptr;
}

// The item of FindUp's node, or null.
template <class T>
T *FindUpItem(QTreeWidgetItem *node)
{
    QTreeWidgetItem *found = FindUp<T>(node);
    return found ? dynamic_cast<T *>(NodeItem(found)) : nullptr;
}

}  // namespace workspace
