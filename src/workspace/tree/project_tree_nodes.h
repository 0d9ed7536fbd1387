// The project tree's nodes kept in step with the model: builds the nodes of a
// region with everything below it, and follows the model through the first
// event slots of every item it shows (child added, deleted and moved, and
// OnChange), which it installs as it adds the items' nodes and clears in
// UnhookAll and when it is freed. After every model event the node texts and
// order equal the model, and an added item's node is selected (for a
// region, its content's node).
//
// The tree's signals are blocked while nodes are built, cleared or moved.
// OnNodeDeleted runs after a node went (the tree reports no change of the
// current node when it goes with an ancestor); OnNodeMoved after a node
// moved, with the selection kept. The tree widget must outlive this object.
// Interface thread only.
#pragma once

#include "model/item_event.h"
#include "platform/translator.h"

#include <QIcon>

#include <array>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace model {
class TItem;
class TRegionItem;
class TContentItem;
class TScriptItem;
class TProgramItem;
class TWindowItem;
}  // namespace model

namespace workspace {

class TProjectTreeNodes {
public:
    // The node images, in order: region, content, schedule, program, window.
    using TImages = std::array<QIcon, 5>;

    TProjectTreeNodes(QTreeWidget &tree, const TImages &images, const platform::TTranslator &texts);
    ~TProjectTreeNodes();
    TProjectTreeNodes(const TProjectTreeNodes &) = delete;
    TProjectTreeNodes &operator=(const TProjectTreeNodes &) = delete;

    // Replaces all nodes by the root region's, expanded.
    void Build(model::TRegionItem *root);
    // Clears the listeners and all nodes.
    void Clear();
    // Clears the listeners of every item shown.
    void UnhookAll();
    // Rewrites every node's text (after a change of language).
    void RefreshTexts();

    std::function<void()> OnNodeDeleted;
    std::function<void()> OnNodeMoved;

private:
    enum TImage { RegionImage, ContentImage, ScheduleImage, ProgramImage, WindowImage };

    QTreeWidgetItem *NewNode(model::TItem *item, TImage image, const QString &text);
    QTreeWidgetItem *MakeRegionNodes(model::TRegionItem *region);
    QTreeWidgetItem *MakeScriptNodes(model::TScriptItem *script);
    QTreeWidgetItem *MakeProgramNodes(model::TProgramItem *program);
    QTreeWidgetItem *MakeWindowNode(model::TWindowItem *window, int index);
    QString NodeText(model::TItem *item) const;

    template <auto Handler, class... Args>
    void Listen(model::TEvent<Args...> &slot, bool on);
    void ListenTo(model::TRegionItem *region, bool on);
    void ListenTo(model::TContentItem *content, bool on);
    void ListenTo(model::TScriptItem *script, bool on);
    void ListenTo(model::TProgramItem *program, bool on);
    void ListenTo(model::TWindowItem *window, bool on);
    void StopListening(model::TItem *item);

    void HandleChildAdded(model::TItem *sender, model::TItem *item, int index);
    void HandleChildDeleted(model::TItem *sender, model::TItem *item, int index);
    void HandleScriptAdded(model::TItem *sender, model::TItem *item, int index);
    void HandleScriptDeleted(model::TItem *sender, model::TItem *item, int index);
    void HandleScriptMoved(model::TItem *sender, model::TItem *item, int curIndex, int newIndex);
    void HandleProgramAdded(model::TItem *sender, model::TItem *item, int index);
    void HandleProgramDeleted(model::TItem *sender, model::TItem *item, int index);
    void HandleProgramMoved(model::TItem *sender, model::TItem *item, int curIndex, int newIndex);
    void HandleWindowAdded(model::TItem *sender, model::TItem *item, int index);
    void HandleWindowDeleted(model::TItem *sender, model::TItem *item, int index);
    void HandleWindowMoved(model::TItem *sender, model::TItem *item, int curIndex, int newIndex);
    void HandleChange(model::TItem *sender, model::TItem *item);

    void DeleteChildNode(QTreeWidgetItem *parent, int index);
    void MoveChildNode(QTreeWidgetItem *parent, int curIndex, int newIndex, int modelCount);
    void RewriteWindowTexts(const model::TProgramItem &program);
    void ExpandNode(QTreeWidgetItem *node);
    void SelectNode(QTreeWidgetItem *node);

    QTreeWidget &tree_;
    TImages images_;
    platform::TTranslator texts_;
};

}  // namespace workspace
