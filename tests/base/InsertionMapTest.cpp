/*
 * Checks that the map walks its keys in the order in which they were first entered. Assigning to a
 * key keeps its place, while erasing and entering it again moves it to the end: b, a, c becomes a,
 * c, b.
 */
#include <gmock/gmock.h>

#include "base/InsertionMap.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;

TEST(InsertionMap, WalksInTheOrderOfFirstEntry) {
    InsertionMap<std::string, int> map;
    for (const char* key : {"b", "a", "c"}) map[key] = 1;
    map.insert_or_assign("a", 2);
    map.erase("b");
    map.emplace("b", 3);
    std::vector<std::pair<std::string, int>> walked(map.begin(), map.end());
    EXPECT_THAT(walked, ElementsAre(std::pair("a", 2), std::pair("c", 1), std::pair("b", 3)));
    // The copy is taken before the clear and must keep its own entries and lookup.
    const auto copy = map;
    map.clear();
    EXPECT_EQ(copy.size(), 3U);
    EXPECT_EQ(copy.at("b"), 3);
    EXPECT_FALSE(map.contains("b"));
}

}  // namespace
}  // namespace gamehost::test
