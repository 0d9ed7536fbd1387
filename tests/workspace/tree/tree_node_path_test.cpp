// Where project items' nodes lie in the tree, and where a moved node goes.
#include "workspace/tree/tree_node_path.h"

#include "model/region_item.h"

#include "workspace/support/workspace_fixture.h"

#include <gtest/gtest.h>

namespace {

using workspace::TNodePath;

// Below a region's node the content node takes place 0, so the child region with model index n is
// found at place n + 1. Model index 6 is therefore node 7.
TEST(TreeNodePathTest, ChildRegionNodesComeAfterTheContentNode)
{
    struct Case {
        int modelIndex;
        int nodeIndex;
    };
    // The last case keeps "not found" intact. Adding one to -1 would give 0, which is the place of
    // the content node.
    for (const Case &c : {Case{0, 1}, Case{1, 2}, Case{6, 7}, Case{-1, -1}})
        EXPECT_EQ(workspace::ChildRegionNodeIndex(c.modelIndex), c.nodeIndex) << c.modelIndex;
}

TEST(TreeNodePathTest, MovedNodeGoesInFrontOfTheRightSiblingOrToTheEnd)
{
    struct Case {
        int curIndex;
        int newIndex;
        int count;
        int before;  // -1: to the end
    };
    // Sibling indexes are counted with the moved node still in its old place. Moving up, the node
    // goes in front of newIndex itself. Moving down, it goes in front of newIndex + 1, because its
    // own removal shifts the others up: 1 to 3 of 5 gives 4. If newIndex is the last place, no
    // sibling follows and the result is -1.
    const Case cases[] = {
        {0, 1, 3, 2},   // first of three down: in front of the third, so second
        {1, 2, 3, -1},  // second of three down: to the end
        {0, 2, 3, -1},
        {2, 1, 3, 1},   // last of three up: in front of the second
        {1, 0, 3, 0},
        {2, 0, 3, 0},
        {0, 1, 2, -1},
        {3, 1, 5, 1},
        {1, 3, 5, 4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(workspace::MoveInsertBefore(c.curIndex, c.newIndex, c.count), c.before)
            << c.curIndex << " -> " << c.newIndex << " of " << c.count;
}

TEST(TreeNodePathTest, WindowLettersFollowTheIndex)
{
    EXPECT_EQ(workspace::WindowLetter(0), u'A');
    EXPECT_EQ(workspace::WindowLetter(1), u'B');
    EXPECT_EQ(workspace::WindowLetter(25), u'Z');
}

TEST(TreeNodePathTest, PathsFollowTheTreeShape)
{
    // Stands in for the item dialogs while the child regions below are added through
    // AddChildWithDialog.
    workspacetest::FakeItemDialogs dialogs;
    model::TRegionItem root(nullptr);
    model::TScriptItem *s0 = root.Content()->AddNewScript();
    model::TScriptItem *s1 = root.Content()->AddNewScript();
    s0->AddNewProgram("p00");
    model::TProgramItem *p10 = s1->AddNewProgram("p10");
    model::TProgramItem *p11 = s1->AddNewProgram("p11");
    p10->AddNewWindow({0, 0, 1, 1}, model::TWindowItem::kAllKinds);
    model::TWindowItem *w111 = p11->AddNewWindow({0, 0, 1, 1}, model::TWindowItem::kAllKinds);
    model::TWindowItem *w112 = p11->AddNewWindow({0, 0, 1, 1}, model::TWindowItem::kAllKinds);
    model::TRegionItem *r0 = root.AddChildWithDialog(nullptr, "r0", "01");
    model::TRegionItem *r1 = root.AddChildWithDialog(nullptr, "r1", "02");
    model::TRegionItem *r10 = r1->AddChildWithDialog(nullptr, "r10", "03");
    model::TScriptItem *r10s0 = r10->Content()->AddNewScript();

    struct Case {
        const char *name;
        TNodePath path;
        TNodePath expected;
    };
    // The leading 0 is the top node, and each further number is a place among the siblings. For
    // r10s0, {0, 2, 1, 0, 0} reads: root, its second child region, that one's first child region,
    // the content node, the first schedule.
    const Case cases[] = {
        {"root", workspace::NodePath(root), {0}},
        {"root content", workspace::NodePath(*root.Content()), {0, 0}},
        {"second schedule", workspace::NodePath(*s1), {0, 0, 1}},
        {"second program of it", workspace::NodePath(*p11), {0, 0, 1, 1}},
        {"its second window", workspace::NodePath(*w112), {0, 0, 1, 1, 1}},
        {"its first window", workspace::NodePath(*w111), {0, 0, 1, 1, 0}},
        {"first child region", workspace::NodePath(*r0), {0, 1}},
        {"second child region", workspace::NodePath(*r1), {0, 2}},
        {"its child region", workspace::NodePath(*r10), {0, 2, 1}},
        {"that one's content", workspace::NodePath(*r10->Content()), {0, 2, 1, 0}},
        {"and its schedule", workspace::NodePath(*r10s0), {0, 2, 1, 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.path, c.expected) << c.name;

    // This schedule names the content as its parent but was never added to its list. The path down
    // to the content is still right and the last step is -1, so callers must expect a step that
    // leads to no node.
    model::TScriptItem loose(root.Content());
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(workspace::NodePath(loose), (TNodePath{0, 0, -1}));
}

}  // namespace
