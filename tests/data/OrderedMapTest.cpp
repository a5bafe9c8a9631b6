#include "data/OrderedMap.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using testing::ElementsAreArray;

/// Fills a map with `keys` in order, each valued by its place, and checks every key and a few that are not there.
void ExpectFound(const std::vector<int>& keys, const std::vector<int>& absent) {
    OrderedMap<int> map;
    for (size_t i = 0; i < keys.size(); ++i) map.Add(keys[i], static_cast<int>(i));
    std::vector<int> walked;
    for (const auto& [key, value] : map) walked.push_back(key);
    EXPECT_THAT(walked, ElementsAreArray(keys));
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_NE(map.Find(keys[i]), nullptr) << keys[i];
        EXPECT_EQ(*map.Find(keys[i]), static_cast<int>(i)) << keys[i];
    }
    for (int key : absent) {
        EXPECT_EQ(map.Find(key), nullptr) << key;
        EXPECT_FALSE(map.Contains(key)) << key;
        EXPECT_THROW(map.At(key), std::out_of_range) << key;
    }
}

TEST(OrderedMap, FindsEveryKeyHoweverTheKeysLie) {
    // Groups in hundreds given out of order, ids counting up from 0, a key below all the others, negative keys, and
    // keys so far apart that they must be hashed, also once some close keys were filed.
    ExpectFound({2500, 100, 800, 3400, 200}, {0, 99, 101, 300, 3401, -100});
    ExpectFound({0, 1, 2, 3, 4, 5}, {-1, 6, 7});
    ExpectFound({50, 40, 7, 60}, {0, 8, 49, 61});
    ExpectFound({-5, -300, 12}, {-6, 0, 13});
    ExpectFound({1, 2, 3, 1'000'000, INT_MIN, INT_MAX, 4}, {0, 5, 999'999, INT_MIN + 1, INT_MAX - 1});
}

TEST(OrderedMap, AddKeepsTheFirstValueOfAKey) {
    OrderedMap<std::string> map;
    map.Add(300, "first");
    EXPECT_EQ(map.Add(300, "second"), "first");
    map.Add(-2'000'000'000, "far");
    EXPECT_EQ(map.Add(300, "third"), "first");
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.Last().second, "far");
}

}  // namespace
