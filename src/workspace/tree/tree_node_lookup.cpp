/*
 * Links tree nodes and model items in both directions. From item to node, the item's index path is
 * walked down from the top level and the node found is checked against the item. From node to
 * item, the pointer is read from a member for the project's own node class and from the node's
 * data for other nodes.
 */
#include "workspace/tree/tree_node_lookup.h"

#include "model/region_item.h"
#include "workspace/tree/tree_node_path.h"

#include <QTreeWidget>

namespace workspace {

namespace {

// Path 0, 2, 1 means top-level node 0, its child 2, then that node's child 1. A negative index, a
// missing node or an empty path gives null.
QTreeWidgetItem *NodeAt(const QTreeWidget &tree, const TNodePath &path)
{
    QTreeWidgetItem *node = nullptr;
    for (int i = 0; i < path.size(); ++i) {
        const int index = path.at(i);
        if (index < 0)
            return nullptr;
        node = i == 0 ? tree.topLevelItem(index) : node->child(index);
        if (!node)
            return nullptr;
    }
    return node;
}

template <class Item>
QTreeWidgetItem *Find(const QTreeWidget &tree, const Item &item, const char *message)
{
    QTreeWidgetItem *node = NodeAt(tree, NodePath(item));
    // A node at the right place may still stand for another item when tree and model are out of
    // step, so the address is compared too.
    if (!node || NodeItem(node) != &item)
        throw ETreeNodeError(message);
    return node;
}

}  // namespace

QVariant TProjectTreeNode::data(int column, int role) const
{
    if (column == 0 && role == Qt::UserRole)
        return QVariant::fromValue(item_);
    return QTreeWidgetItem::data(column, role);
}

// The item is stored without calling the base class, so the tree sends no itemChanged for it. A
// value of an unrelated type stores null.
void TProjectTreeNode::setData(int column, int role, const QVariant &value)
{
    if (column == 0 && role == Qt::UserRole)
        item_ = value.value<model::TItem *>();
    else
        QTreeWidgetItem::setData(column, role, value);
}

model::TItem *NodeItem(const QTreeWidgetItem *node)
{
    if (!node)
        return nullptr;
    // The type number proves the class, which makes the static_cast valid and avoids building a
    // variant.
    if (node->type() == TProjectTreeNode::kType)
        return static_cast<const TProjectTreeNode *>(node)->Item();
    return node->data(0, Qt::UserRole).value<model::TItem *>();
}

// Goes through the virtual setData, so it works for both kinds of node.
void SetNodeItem(QTreeWidgetItem *node, model::TItem *item)
{
    node->setData(0, Qt::UserRole, QVariant::fromValue(item));
}

QTreeWidgetItem *FindRegionNode(const QTreeWidget &tree, const model::TRegionItem &region)
{
    return Find(tree, region, "Wrong region node.");
}

QTreeWidgetItem *FindContentNode(const QTreeWidget &tree, const model::TContentItem &content)
{
    return Find(tree, content, "Wrong content node.");
}

QTreeWidgetItem *FindScriptNode(const QTreeWidget &tree, const model::TScriptItem &script)
{
    return Find(tree, script, "Wrong script node.");
}

QTreeWidgetItem *FindProgramNode(const QTreeWidget &tree, const model::TProgramItem &program)
{
    return Find(tree, program, "Wrong program node.");
}

QTreeWidgetItem *FindWindowNode(const QTreeWidget &tree, const model::TWindowItem &window)
{
    return Find(tree, window, "Wrong window node.");
}

QTreeWidgetItem *FindItemNode(const QTreeWidget &tree, const model::TItem &item)
{
    if (auto *region = dynamic_cast<const model::TRegionItem *>(&item))
        return FindRegionNode(tree, *region);
    if (auto *content = dynamic_cast<const model::TContentItem *>(&item))
        return FindContentNode(tree, *content);
    if (auto *script = dynamic_cast<const model::TScriptItem *>(&item))
        return FindScriptNode(tree, *script);
    if (auto *program = dynamic_cast<const model::TProgramItem *>(&item))
        return FindProgramNode(tree, *program);
    if (auto *window = dynamic_cast<const model::TWindowItem *>(&item))
        return FindWindowNode(tree, *window);
    return nullptr;
}

}  // namespace workspace
