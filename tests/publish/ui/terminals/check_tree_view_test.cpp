// The check tree's own cascade rules: ticking down reaches enabled children
// only, a parent follows its children up to the root, a grayed node that
// cannot become checked becomes unchecked, and the state lives in the image.
#include "publish/ui/terminals/check_tree_view.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace publish;

// A city with two regions: region A of terminals a1, a2; region B of b1, b2.
class CheckTreeViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        city = Add(nullptr, "city");
        a = Add(city, "A");
        a1 = Add(a, "a1");
        a2 = Add(a, "a2");
        b = Add(city, "B");
        b1 = Add(b, "b1");
        b2 = Add(b, "b2");
        // Only expanded nodes are laid out, and the mouse tests need a rectangle to click in.
        view.expandAll();
    }
    TCheckTreeNode *Add(TCheckTreeNode *parent, const QString &caption)
    {
        TCheckTreeNode *node = view.CreateNode(parent, caption);
        view.SetCheckType(node, ctCheckBox);
        return node;
    }
    std::string States() const
    {
        std::string text;
        // Gives one letter per node in the order listed, with the state's value as the index: 0 is
        // u, 1 is c, 2 is g. So "guuugcu" reads as city grayed, A and its terminals unchecked, B
        // grayed, b1 checked, b2 unchecked.
        for (const TCheckTreeNode *node : {city, a, a1, a2, b, b1, b2})
            text += "ucg"[view.GetCheckState(node)];
        return text;
    }

    TCheckTreeView view;
    TCheckTreeNode *city, *a, *a1, *a2, *b, *b1, *b2;
};

TEST_F(CheckTreeViewTest, CheckingACityChecksEveryEnabledTerminalAndGraysAroundADisabledOne)
{
    view.SetEnabled(b2, false);
    // The disabled b2 stays unchecked while b1 is ticked, which grays B; a checked A beside a
    // grayed B then grays the city.
    view.ToggleNode(city);
    //        city A a1 a2 B b1 b2
    EXPECT_EQ(States(), "gcccgcu");
    // Image 11 is an unchecked box in its disabled look, image 3 a grayed box in its enabled look.
    EXPECT_EQ(b2->StateIndex(), 11);
    EXPECT_EQ(city->StateIndex(), 3);
}

TEST_F(CheckTreeViewTest, ClickingAGrayedCityWhoseUncheckedTerminalsAreDisabledUnchecksTheRest)
{
    view.SetEnabled(b2, false);
    view.ToggleNode(city);
    // The city is grayed now and b2 still cannot follow, so full checking is out of reach. The
    // click clears a1, a2 and b1 instead of leaving the tree as it was.
    view.ToggleNode(city);
    EXPECT_EQ(States(), "uuuuuuu");
}

TEST_F(CheckTreeViewTest, UncheckingOneTerminalGraysItsRegionAndCity)
{
    view.ToggleNode(city);
    EXPECT_EQ(States(), "ccccccc");
    // With a1 checked and a2 not, A turns gray and takes the city with it; B is not on the path to
    // the root and stays checked.
    view.ToggleNode(a2);
    EXPECT_EQ(States(), "ggcuccc");
    view.ToggleNode(a2);
    EXPECT_EQ(States(), "ccccccc");
}

TEST_F(CheckTreeViewTest, ADisabledTerminalIsNeverTickedByClickSpaceOrItsRegion)
{
    view.SetEnabled(a1, false);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.StateImageRect(a1).center());
    view.setCurrentItem(a1);
    QTest::keyClick(&view, Qt::Key_Space);
    // The click and the Space key left a1 as it was, so the region is still unchecked here and
    // this toggle ticks a2 alone.
    view.ToggleNode(a);
    EXPECT_EQ(view.GetCheckState(a1), csUnchecked);
    EXPECT_EQ(view.GetCheckState(a2), csChecked);
    EXPECT_EQ(view.GetCheckState(a), csGrayed);
}

TEST_F(CheckTreeViewTest, AClickOnTheStateImageAndSpaceToggleButAClickOnTheCaptionDoesNot)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.StateImageRect(b1).center());
    EXPECT_EQ(States(), "guuugcu");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(b2).center() + QPoint(20, 0));
    EXPECT_EQ(view.GetCheckState(b2), csUnchecked);
    view.setCurrentItem(b2);
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(States(), "guuuccc");
}

TEST_F(CheckTreeViewTest, ImagesFollowTypeLookAndEnabled)
{
    view.SetCheckState(a1, csChecked, false, false);
    EXPECT_EQ(a1->StateIndex(), 2);
    // The look moves the image but not the state: the checked box goes from 2 to 7, and the
    // unchecked a2 shows 6.
    view.SetFlatness(cfAlways3d);
    EXPECT_EQ(a1->StateIndex(), 7);
    EXPECT_EQ(a2->StateIndex(), 6);
    // Only the region is disabled, yet its child a1 takes the disabled image 12 and keeps its
    // checked state.
    view.SetEnabled(a, false);
    EXPECT_EQ(a1->StateIndex(), 12);
    EXPECT_EQ(view.GetCheckState(a1), csChecked);
    // Image 0 reads back as unchecked, so a hidden node's state cannot live in its image and is
    // held in StoredState. A node of type ctNone reports unchecked.
    view.SetCheckType(b1, ctHidden);
    EXPECT_EQ(b1->StateIndex(), 0);
    view.SetCheckState(b1, csChecked, false, false);
    EXPECT_EQ(b1->StoredState, csChecked);
    EXPECT_EQ(view.GetCheckState(b1), csChecked);
    view.SetCheckType(b1, ctNone);
    EXPECT_EQ(view.GetCheckState(b1), csUnchecked);
}

TEST_F(CheckTreeViewTest, ACheckedRadioButtonUnchecksItsSiblingRadioButtons)
{
    view.SetCheckType(a1, ctRadioButton);
    view.SetCheckType(a2, ctRadioButton);
    view.ToggleNode(a1);
    view.ToggleNode(a2);
    EXPECT_EQ(a1->StateIndex(), 4);
    EXPECT_EQ(a2->StateIndex(), 5);
    // Toggling a checked radio button again leaves it checked, unlike a check box.
    view.ToggleNode(a2);
    EXPECT_EQ(view.GetCheckState(a2), csChecked);
    // Radio buttons do not count for their check-box parent.
    EXPECT_EQ(view.GetCheckState(a), csUnchecked);
}

TEST(CheckTreeImagesTest, StateIsReadBackFromTheImageIndex)
{
    // Walks the indexes 0 to 15 and writes each state as a letter: 7 gives c, 8 gives g, and 0
    // gives u. Reordering the images means changing this string too.
    std::string states;
    for (int i = 0; i < 16; ++i)
        states += "ucg"[TCheckTreeView::StateOfImage(i)];
    EXPECT_EQ(states, "uucgucucgucucguc");
}

}  // namespace
