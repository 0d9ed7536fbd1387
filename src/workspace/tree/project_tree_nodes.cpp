/*
 * Builds one tree node per model item and then follows the model through listeners placed on the
 * items' event slots. The build runs top down: a node is created, its item is hooked, and the
 * item's children are handled the same way. Later events reach the handlers, which find the
 * parent's node from the item's place in the model and then insert, delete, move or relabel below
 * it. That lookup goes by index, so the order of the nodes must equal the model's order when an
 * event comes in. Listeners are removed by walking the nodes, so the nodes and their items must
 * still exist at that moment.
 */
#include "workspace/tree/project_tree_nodes.h"

#include "model/file_db.h"
#include "workspace/tree/project_tree_texts.h"
#include "workspace/tree/tree_node_lookup.h"
#include "workspace/tree/tree_node_path.h"

#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <vector>

namespace workspace {

using model::TContentItem;
using model::TProgramItem;
using model::TRegionItem;
using model::TScriptItem;
using model::TWindowItem;

namespace {

// Gathers the expanded nodes of a subtree, the given node included, so that MoveChildNode can
// expand the same ones again. The pointers stay valid because a move takes the subtree out without
// freeing it.
void CollectExpanded(QTreeWidgetItem *node, std::vector<QTreeWidgetItem *> &expanded)
{
    if (node->isExpanded())
        expanded.push_back(node);
    for (int i = 0; i < node->childCount(); ++i)
        CollectExpanded(node->child(i), expanded);
}

}  // namespace

// Creates no nodes and hooks no items; that starts with Build. The tree is held by reference.
TProjectTreeNodes::TProjectTreeNodes(QTreeWidget &tree, const TImages &images, const platform::TTranslator &texts)
    : tree_(tree), images_(images), texts_(texts)
{
}

// The installed handlers capture this object, so a slot left filled would call into freed memory
// at the next model event. The tree and the items its nodes name must still be alive here.
TProjectTreeNodes::~TProjectTreeNodes() { UnhookAll(); }

// --- Building -----------------------------------------------------------------

void TProjectTreeNodes::Build(TRegionItem *root)
{
    // Views connected to the tree get no signals about a tree that is half cleared or half built.
    const QSignalBlocker blocker(tree_);
    tree_.clear();
    // The subtree is complete before it is attached, so the widget takes it over in one insertion.
    // Expansion has to wait for this step, because Qt ignores setExpanded on a node that is in no
    // tree.
    tree_.addTopLevelItem(MakeRegionNodes(root));
    tree_.expandAll();
}

void TProjectTreeNodes::Clear()
{
    // This must come before the tree is cleared: the items are found through their nodes, and an
    // empty tree would leave every listener in place.
    UnhookAll();
    const QSignalBlocker blocker(tree_);
    tree_.clear();
}

// The image value doubles as the index into images_, so the order of TImage must match the order
// of TImages. The new node has no parent yet, and the caller must insert it somewhere to hand over
// ownership.
QTreeWidgetItem *TProjectTreeNodes::NewNode(model::TItem *item, TImage image, const QString &text)
{
    auto *node = new TProjectTreeNode(item);
    node->setText(0, text);
    node->setIcon(0, images_[image]);
    return node;
}

// Puts the content node first and the child regions after it in model order, so child region 0 is
// node child 1. HandleChildAdded relies on this when it selects child 0 of a new region's node.
QTreeWidgetItem *TProjectTreeNodes::MakeRegionNodes(TRegionItem *region)
{
    QTreeWidgetItem *node = NewNode(region, RegionImage, RegionNodeText(*region));
    ListenTo(region, true);
    TContentItem *content = region->Content();
    QTreeWidgetItem *contentNode = NewNode(content, ContentImage, content->Caption());
    ListenTo(content, true);
    node->addChild(contentNode);
    QList<QTreeWidgetItem *> scripts;
    for (int i = 0; i < content->GetScriptCount(); ++i)
        scripts << MakeScriptNodes(content->GetScript(i));
    contentNode->addChildren(scripts);
    for (int i = 0; i < region->GetChildCount(); ++i)
        node->addChild(MakeRegionNodes(region->GetChild(i)));
    return node;
}

// Program nodes are added in model order with nothing else among them, so program i is child i.
// The program handlers therefore use the event's index directly as the child index.
QTreeWidgetItem *TProjectTreeNodes::MakeScriptNodes(TScriptItem *script)
{
    QTreeWidgetItem *node = NewNode(script, ScheduleImage, ScheduleNodeText(*script, texts_));
    ListenTo(script, true);
    QList<QTreeWidgetItem *> programs;
    for (int i = 0; i < script->GetProgramCount(); ++i)
        programs << MakeProgramNodes(script->GetProgram(i));
    node->addChildren(programs);
    return node;
}

QTreeWidgetItem *TProjectTreeNodes::MakeProgramNodes(TProgramItem *program)
{
    QTreeWidgetItem *node = NewNode(program, ProgramImage, program->Caption());
    ListenTo(program, true);
    QList<QTreeWidgetItem *> windows;
    for (int i = 0; i < program->GetWindowCount(); ++i)
        windows << MakeWindowNode(program->GetWindow(i), i);
    node->addChildren(windows);
    return node;
}

// The caller passes the index because the text depends on the window's position among its
// siblings, which is already known while building.
QTreeWidgetItem *TProjectTreeNodes::MakeWindowNode(TWindowItem *window, int index)
{
    ListenTo(window, true);
    return NewNode(window, WindowImage, WindowNodeText(*window, index, texts_));
}

// Gives the same text as the Make methods do, but from the item alone. The last branch takes
// whatever is left to be a window, so the item must belong to one of the five classes.
QString TProjectTreeNodes::NodeText(model::TItem *item) const
{
    if (auto *region = dynamic_cast<TRegionItem *>(item))
        return RegionNodeText(*region);
    if (auto *content = dynamic_cast<TContentItem *>(item))
        return content->Caption();
    if (auto *script = dynamic_cast<TScriptItem *>(item))
        return ScheduleNodeText(*script, texts_);
    if (auto *program = dynamic_cast<TProgramItem *>(item))
        return program->Caption();
    auto *window = dynamic_cast<TWindowItem *>(item);
    // With only the item at hand, the position behind the window's letter has to be searched for
    // in its program.
    return WindowNodeText(*window, window->Program()->IndexOfWindow(window), texts_);
}

// Changes texts only; nodes, expansion and selection stay, so a new language needs no rebuild.
void TProjectTreeNodes::RefreshTexts()
{
    for (QTreeWidgetItemIterator it(&tree_); *it; ++it)
        (*it)->setText(0, NodeText(NodeItem(*it)));
}

// --- Listeners ----------------------------------------------------------------

template <auto Handler, class... Args>
void TProjectTreeNodes::Listen(model::TEvent<Args...> &slot, bool on)
{
    // A handler that holds only this object fits the slot without an allocation.
    if (on)
        slot.Assign([this](Args... args) { (this->*Handler)(args...); });
    else
        slot.Clear();
}

// Each overload is the single list of slots for its class and serves both directions: true
// installs, false clears. A slot added here is thus released by UnhookAll as well.
void TProjectTreeNodes::ListenTo(TRegionItem *region, bool on)
{
    Listen<&TProjectTreeNodes::HandleChildAdded>(region->OnChildAdded, on);
    Listen<&TProjectTreeNodes::HandleChildDeleted>(region->OnChildDeleted, on);
    Listen<&TProjectTreeNodes::HandleChange>(region->OnChange, on);
}

void TProjectTreeNodes::ListenTo(TContentItem *content, bool on)
{
    Listen<&TProjectTreeNodes::HandleScriptAdded>(content->OnScriptAdded, on);
    Listen<&TProjectTreeNodes::HandleScriptDeleted>(content->OnScriptDeleted, on);
    Listen<&TProjectTreeNodes::HandleScriptMoved>(content->OnScriptMoved, on);
    Listen<&TProjectTreeNodes::HandleChange>(content->OnChange, on);
}

void TProjectTreeNodes::ListenTo(TScriptItem *script, bool on)
{
    Listen<&TProjectTreeNodes::HandleChange>(script->OnChange, on);
    Listen<&TProjectTreeNodes::HandleProgramAdded>(script->OnProgramAdded, on);
    Listen<&TProjectTreeNodes::HandleProgramDeleted>(script->OnProgramDeleted, on);
    Listen<&TProjectTreeNodes::HandleProgramMoved>(script->OnProgramMoved, on);
}

void TProjectTreeNodes::ListenTo(TProgramItem *program, bool on)
{
    Listen<&TProjectTreeNodes::HandleChange>(program->OnChange, on);
    Listen<&TProjectTreeNodes::HandleWindowAdded>(program->OnWindowAdded, on);
    Listen<&TProjectTreeNodes::HandleWindowDeleted>(program->OnWindowDeleted, on);
    Listen<&TProjectTreeNodes::HandleWindowMoved>(program->OnWindowMoved, on);
}

void TProjectTreeNodes::ListenTo(TWindowItem *window, bool on)
{
    Listen<&TProjectTreeNodes::HandleChange>(window->OnChange, on);
}

// Nodes hold their items as the base class, so the overload has to be picked at run time. Null or
// an item of another class is passed over.
void TProjectTreeNodes::StopListening(model::TItem *item)
{
    if (auto *region = dynamic_cast<TRegionItem *>(item))
        ListenTo(region, false);
    else if (auto *content = dynamic_cast<TContentItem *>(item))
        ListenTo(content, false);
    else if (auto *script = dynamic_cast<TScriptItem *>(item))
        ListenTo(script, false);
    else if (auto *program = dynamic_cast<TProgramItem *>(item))
        ListenTo(program, false);
    else if (auto *window = dynamic_cast<TWindowItem *>(item))
        ListenTo(window, false);
}

// Leaves the nodes where they are; afterwards the tree no longer follows the model.
void TProjectTreeNodes::UnhookAll()
{
    for (QTreeWidgetItemIterator it(&tree_); *it; ++it)
        StopListening(NodeItem(*it));
}

// --- Model events -------------------------------------------------------------

void TProjectTreeNodes::HandleChildAdded(model::TItem *, model::TItem *item, int index)
{
    // The event's item is the parent whose list changed, and the index names the new child, which
    // the model must already hold.
    auto *parent = dynamic_cast<TRegionItem *>(item);
    QTreeWidgetItem *parentNode = FindRegionNode(tree_, *parent);
    QTreeWidgetItem *node = MakeRegionNodes(parent->GetChild(index));
    parentNode->insertChild(ChildRegionNodeIndex(index), node);
    // Runs after the insertion, since expansion needs a node inside the tree. Only this node is
    // expanded, not the regions below it.
    ExpandNode(node);
    SelectNode(node->child(0));
}

void TProjectTreeNodes::HandleChildDeleted(model::TItem *, model::TItem *item, int index)
{
    // Works from the parent and the index alone, so the removed child item is never touched.
    DeleteChildNode(FindRegionNode(tree_, *dynamic_cast<TRegionItem *>(item)), ChildRegionNodeIndex(index));
}

void TProjectTreeNodes::HandleScriptAdded(model::TItem *, model::TItem *item, int index)
{
    auto *content = dynamic_cast<TContentItem *>(item);
    QTreeWidgetItem *parentNode = FindContentNode(tree_, *content);
    QTreeWidgetItem *node = MakeScriptNodes(content->GetScript(index));
    parentNode->insertChild(index, node);
    SelectNode(node);
}

void TProjectTreeNodes::HandleScriptDeleted(model::TItem *, model::TItem *item, int index)
{
    DeleteChildNode(FindContentNode(tree_, *dynamic_cast<TContentItem *>(item)), index);
}

void TProjectTreeNodes::HandleScriptMoved(model::TItem *, model::TItem *item, int curIndex, int newIndex)
{
    auto *content = dynamic_cast<TContentItem *>(item);
    // The model has already changed its order, but the parent's own path is unaffected, so its
    // node is still found.
    MoveChildNode(FindContentNode(tree_, *content), curIndex, newIndex, content->GetScriptCount());
    // MoveChildNode blocks the tree's signals, so the move is reported through this callback.
    if (OnNodeMoved)
        OnNodeMoved();
}

void TProjectTreeNodes::HandleProgramAdded(model::TItem *, model::TItem *item, int index)
{
    auto *script = dynamic_cast<TScriptItem *>(item);
    QTreeWidgetItem *parentNode = FindScriptNode(tree_, *script);
    QTreeWidgetItem *node = MakeProgramNodes(script->GetProgram(index));
    parentNode->insertChild(index, node);
    ExpandNode(parentNode);
    SelectNode(node);
}

void TProjectTreeNodes::HandleProgramDeleted(model::TItem *, model::TItem *item, int index)
{
    DeleteChildNode(FindScriptNode(tree_, *dynamic_cast<TScriptItem *>(item)), index);
}

void TProjectTreeNodes::HandleProgramMoved(model::TItem *, model::TItem *item, int curIndex, int newIndex)
{
    auto *script = dynamic_cast<TScriptItem *>(item);
    MoveChildNode(FindScriptNode(tree_, *script), curIndex, newIndex, script->GetProgramCount());
    if (OnNodeMoved)
        OnNodeMoved();
}

void TProjectTreeNodes::HandleWindowAdded(model::TItem *, model::TItem *item, int index)
{
    auto *program = dynamic_cast<TProgramItem *>(item);
    QTreeWidgetItem *parentNode = FindProgramNode(tree_, *program);
    QTreeWidgetItem *node = MakeWindowNode(program->GetWindow(index), index);
    parentNode->insertChild(index, node);
    ExpandNode(parentNode);
    SelectNode(node);
}

void TProjectTreeNodes::HandleWindowDeleted(model::TItem *, model::TItem *item, int index)
{
    auto *program = dynamic_cast<TProgramItem *>(item);
    // The node must go before the texts are rewritten, because the rewrite pairs node i with
    // window i. After deleting index 1 of three, the window formerly at index 2 is at 1 and needs
    // that position's letter.
    DeleteChildNode(FindProgramNode(tree_, *program), index);
    RewriteWindowTexts(*program);
}

void TProjectTreeNodes::HandleWindowMoved(model::TItem *, model::TItem *item, int curIndex, int newIndex)
{
    auto *program = dynamic_cast<TProgramItem *>(item);
    MoveChildNode(FindProgramNode(tree_, *program), curIndex, newIndex, program->GetWindowCount());
    // A move changes the position of the windows in between too, so the letters of all siblings
    // are written again.
    RewriteWindowTexts(*program);
    if (OnNodeMoved)
        OnNodeMoved();
}

void TProjectTreeNodes::HandleChange(model::TItem *sender, model::TItem *)
{
    // A sender of a class the tree doesn't show gives null and is ignored. A known class whose
    // node isn't at the expected place raises ETreeNodeError instead.
    if (QTreeWidgetItem *node = FindItemNode(tree_, *sender))
        node->setText(0, NodeText(sender));
}

// Deleting a node also detaches it from its parent and frees its subtree. An index without a node
// deletes nothing, yet OnNodeDeleted still runs.
void TProjectTreeNodes::DeleteChildNode(QTreeWidgetItem *parent, int index)
{
    // The tree reports no change of the current node when the node goes
    // with an ancestor, so the deletion is reported here in every case:
    // no view may keep an item that is about to be freed.
    delete parent->child(index);
    if (OnNodeDeleted)
        OnNodeDeleted();
}

void TProjectTreeNodes::MoveChildNode(QTreeWidgetItem *parent, int curIndex, int newIndex, int modelCount)
{
    QTreeWidgetItem *node = parent->child(curIndex);
    if (!node)
        return;
    const int beforeIndex = MoveInsertBefore(curIndex, newIndex, modelCount);
    // The neighbour is kept as a pointer because takeChild shifts the indices. Moving A from 0 in
    // A, B, C, D with C (index 2) as neighbour: once A is out, C is at 1, so A is inserted at 1
    // and the order is B, A, C, D. No neighbour means the end of the list.
    QTreeWidgetItem *before = beforeIndex >= 0 ? parent->child(beforeIndex) : nullptr;

    // Taking a node out forgets its subtree's expansion and may move the
    // selection; both come back as they were.
    std::vector<QTreeWidgetItem *> expanded;
    CollectExpanded(node, expanded);
    QTreeWidgetItem *current = tree_.currentItem();
    const QSignalBlocker blocker(tree_);
    parent->takeChild(curIndex);
    parent->insertChild(before ? parent->indexOfChild(before) : parent->childCount(), node);
    // Must follow the insertion, because expansion can't be set on nodes outside the tree.
    for (QTreeWidgetItem *item : expanded)
        item->setExpanded(true);
    if (current)
        tree_.setCurrentItem(current);
}

// Stops at the shorter of the two lists, so neither side is read past its end if the counts
// differ.
void TProjectTreeNodes::RewriteWindowTexts(const TProgramItem &program)
{
    QTreeWidgetItem *node = FindProgramNode(tree_, program);
    for (int i = 0; i < node->childCount() && i < program.GetWindowCount(); ++i)
        node->child(i)->setText(0, WindowNodeText(*program.GetWindow(i), i, texts_));
}

void TProjectTreeNodes::ExpandNode(QTreeWidgetItem *node)
{
    node->setExpanded(true);
}

// No blocker is set here, so a change of the current node is signalled and connected views can
// follow it.
void TProjectTreeNodes::SelectNode(QTreeWidgetItem *node)
{
    tree_.setCurrentItem(node);
}

}  // namespace workspace
