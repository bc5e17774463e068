/*
 * Checks the growable list: its capacity steps, the zeros it keeps behind the used elements, and
 * its two forms of sort. Of builds a list from literals. Used compares by cutting the span, which
 * covers the whole capacity, down to the first size elements.
 */
#include <gmock/gmock.h>

#include "host/effects/combiner/BetterList.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;

std::vector<int> Used(BetterList<int>& list) {
    return {list.Span().begin(), list.Span().begin() + list.size};
}

BetterList<int> Of(std::initializer_list<int> items) {
    BetterList<int> list;
    for (const int item : items) list.Add(item);
    return list;
}

TEST(BetterList, GrowsByDoublingFrom32AndHandsOverItsWholeArray) {
    BetterList<int> list;
    EXPECT_TRUE(list.ToArray().empty());
    EXPECT_FALSE(list.buffer);
    for (int i = 0; i < 32; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 32);
    list.Add(32);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.Span().size(), 64U);
    EXPECT_EQ(list[63], 0);
    EXPECT_THROW(list[64], Error);

    // PreAllocate leaves a larger buffer alone. ToArray then trims the list's own buffer to the 33
    // used elements, so the capacity differs after the call.
    list.PreAllocate(10);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.ToArray().size(), 33U);
    EXPECT_EQ(list.Capacity(), 33);

    BetterList<int> empty;
    empty.PreAllocate(-5);
    EXPECT_TRUE(empty.buffer && empty.buffer->empty());
    EXPECT_EQ(empty.Pop(), 0);
}

TEST(BetterList, EditsKeepTheZeroValueBehindTheUsedElements) {
    auto list = Of({1, 2, 3, 4, 5});
    list.Insert(1, 9);
    // An index past the end appends.
    list.Insert(99, 8);
    EXPECT_THAT(Used(list), ElementsAre(1, 9, 2, 3, 4, 5, 8));
    EXPECT_TRUE(list.Remove(3));
    EXPECT_FALSE(list.Remove(7));
    // Six elements are left here, so a count of 10 from index 4 is cut to the two that exist.
    list.RemoveAt(4, 10);
    EXPECT_THAT(Used(list), ElementsAre(1, 9, 2, 4));
    EXPECT_EQ(list[4], 0);
    EXPECT_EQ(list.Pop(), 4);
    EXPECT_TRUE(list.SetItemNull(9));
    list.Reverse();
    EXPECT_THAT(Used(list), ElementsAre(2, 0, 1));
    EXPECT_TRUE(list.Contains(0));

    // Clear resets the count but leaves the old values in the buffer; ClearAnSetNull also zeroes
    // them.
    list.Clear();
    EXPECT_EQ(list[0], 2);
    list = Of({4, 5});
    list.ClearAnSetNull();
    EXPECT_EQ(list[0], 0);

    int seen = 0;
    for (const int item : list = Of({1, 2})) seen += item;
    EXPECT_EQ(seen, 3);
}

TEST(BetterList, SortsByBothComparisons) {
    auto list = Of({3, 1, 2});
    const auto ascending = [](int a, int b) { return a - b; };
    EXPECT_TRUE(list.Sort(ascending));
    EXPECT_THAT(Used(list), ElementsAre(1, 2, 3));
    // The result tells whether anything had to move, so sorting again gives false.
    EXPECT_FALSE(list.Sort(ascending));

    list = Of({5, 4, 3, 2, 1, 0});
    EXPECT_TRUE(list.Sort(ascending));
    EXPECT_THAT(Used(list), ElementsAre(0, 1, 2, 3, 4, 5));

    list = Of({1, 3, 2});
    const auto byDistance = [](int left, int right, int from) {
        return std::abs(left - from) - std::abs(right - from);
    };
    // Distances from 3 are 2, 0 and 1, hence the order 3, 2, 1.
    EXPECT_TRUE(list.Sort(byDistance, 3));
    EXPECT_THAT(Used(list), ElementsAre(3, 2, 1));
    EXPECT_FALSE(list.Sort(byDistance, 3));
}

}  // namespace
}  // namespace gamehost::test
