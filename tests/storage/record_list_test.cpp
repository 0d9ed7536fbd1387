// The ordered record lists: a list kept in blocks answers every position,
// insert, erase and move as a vector of the same items does, across block
// splits and emptied blocks, and its iterators serve the standard algorithms.
#include "storage/record_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace storage;

namespace {

using TModel = std::vector<TRecordListItem>;

// Copies through begin() and end(), so comparing its result with the model checks the iterators
// and the order of items, not indexing.
TModel ItemsOf(const TRecordList &list)
{
    return TModel(list.begin(), list.end());
}

// One mix of operations. The three weights are cut-offs on a number from 0 to 99, so together they
// must not exceed 100; what they leave goes to moves, as 10, 10 and 0 leave 80 in 100.
struct TListCase {
    const char *Name;
    std::size_t Initial;
    int Operations;
    // Out of 100 operations: inserts, erases, range erases; the rest move.
    int Inserts;
    int Erases;
    int RangeErases;
};

class RecordListFollowsAVector : public testing::TestWithParam<TListCase> {};

// Applies each random operation to the list and to a plain vector with the same positions, then
// compares the two. The list's size is checked after every operation, its contents once at the
// end.
TEST_P(RecordListFollowsAVector, ThroughInsertsErasesAndMoves)
{
    const TListCase &c = GetParam();
    // The fixed seed makes a case replay the same operations on each run, so the operation number
    // in a failure message can be reached again.
    std::mt19937 random(20240101);
    TRecordList list;
    TModel model;
    for (std::size_t i = 0; i < c.Initial; ++i) {
        const TRecordListItem item{static_cast<std::int32_t>(i * 16), static_cast<std::int32_t>(i)};
        list.push_back(item);
        model.push_back(item);
    }
    // Numbering goes on after the initial items, so no two items are equal and one that lands in
    // the wrong place shows up in the comparison.
    std::int32_t next = static_cast<std::int32_t>(c.Initial);
    for (int op = 0; op < c.Operations; ++op) {
        const int kind = static_cast<int>(random() % 100);
        // Draws an index below size. For size 0 it answers 0, which avoids a division by zero.
        const auto at = [&](std::size_t size) { return size == 0 ? 0 : random() % size; };
        // An empty model forces an insert whatever was drawn, so erases and moves find at least
        // one item. Drawing below size + 1 lets an insert also land at the end.
        if (kind < c.Inserts || model.empty()) {
            const std::size_t position = at(model.size() + 1);
            const TRecordListItem item{next * 16, next};
            ++next;
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), item);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(position), item);
        } else if (kind < c.Inserts + c.Erases) {
            const std::size_t position = at(model.size());
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(position));
        } else if (kind < c.Inserts + c.Erases + c.RangeErases) {
            const std::size_t first = at(model.size());
            // The length is drawn below the smaller of the remaining items and three blocks, so it
            // may be 0 and the range stops short of the end. With 10 items and first 7, last is 7,
            // 8 or 9.
            const std::size_t last = first + at(std::min<std::size_t>(model.size() - first, 3 * TRecordList::kBlockSize));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(first), list.begin() + static_cast<std::ptrdiff_t>(last));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(first), model.begin() + static_cast<std::ptrdiff_t>(last));
        } else {
            const std::size_t from = at(model.size());
            const std::size_t to = at(model.size());
            // The target counts positions after the item has been taken out, as the model's erase
            // followed by insert shows. With five items, Move(1, 4) leaves the item last, at index
            // 4.
            list.Move(from, to);
            const TRecordListItem item = model[from];
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(from));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(to), item);
        }
        ASSERT_EQ(list.size(), model.size()) << "operation " << op;
    }
    EXPECT_EQ(ItemsOf(list), model);
    // Indexing finds its block in another way than iterating does, so a sample of positions is
    // checked separately.
    for (std::size_t i = 0; i < model.size(); i += 97)
        EXPECT_EQ(list[i], model[i]) << "position " << i;
    EXPECT_EQ(TModel(list.rbegin(), list.rend()), TModel(model.rbegin(), model.rend()));
    const TRecordList copy = list;
    EXPECT_TRUE(copy == list);
}

// In the shrinking case erases outweigh inserts by 90 to 5, so the list runs down to empty and
// then lives on forced inserts. The growing case starts empty and reverses that balance.
INSTANTIATE_TEST_SUITE_P(
    Mixes, RecordListFollowsAVector,
    testing::Values(TListCase{"WithinOneBlock", 100, 400, 40, 30, 0},
                    TListCase{"GrowingAcrossSplits", 0, 20000, 90, 5, 0},
                    TListCase{"ShrinkingToEmptyBlocks", 3 * TRecordList::kBlockSize + 11, 12000, 5, 90, 0},
                    TListCase{"MovingAcrossBlocks", 5 * TRecordList::kBlockSize, 3000, 10, 10, 0},
                    TListCase{"ErasingRuns", 6 * TRecordList::kBlockSize, 300, 60, 10, 20}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(RecordList, IteratorsServeSearchesAndRemovals)
{
    TRecordList list;
    for (std::int32_t i = 0; i < 3 * static_cast<std::int32_t>(TRecordList::kBlockSize); ++i)
        list.push_back({i, 2 * i});
    // Record numbers are 2 * i, so the odd 5001 is absent and the search stops at the first larger
    // one, 5002, at index 2501.
    const auto found = std::lower_bound(list.begin(), list.end(), 5001,
                                        [](const TRecordListItem &item, std::int32_t n) { return item.RecordNumber < n; });
    EXPECT_EQ(found - list.begin(), 2501);
    EXPECT_EQ(found->RecordNumber, 5002);
    // Keeps the positions divisible by 3, one item in three, so three blocks of items shrink to
    // one block's worth. The survivors must keep their order: 0, 3, 6 and so on.
    list.erase(std::remove_if(list.begin(), list.end(), [](const TRecordListItem &item) { return item.DataPosition % 3; }),
               list.end());
    ASSERT_EQ(list.size(), TRecordList::kBlockSize);
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].DataPosition, static_cast<std::int32_t>(3 * i));
}

}  // namespace
