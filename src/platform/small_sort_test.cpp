#include "platform/small_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Keys with many ties, each item marked with its first place: the order is
// the one std::stable_sort gives, ties in their first order.
TEST(SmallSort, GivesTheOrderOfAStableSort)
{
    uint32_t state = 99;
    for (int length : {0, 1, 2, 3, 7, 26, 40}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<std::pair<int, int>> items;
            for (int i = 0; i < length; ++i) {
                state = state * 1103515245u + 12345u;
                items.emplace_back(int((state >> 16) % 5), i);
            }
            auto before = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first > b.first; };
            std::vector<std::pair<int, int>> expected = items;
            std::stable_sort(expected.begin(), expected.end(), before);
            stable_small_sort(items.data(), items.data() + items.size(), before);
            ASSERT_EQ(items, expected) << length << " " << round;
        }
    }
}

}  // namespace
