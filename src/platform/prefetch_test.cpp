#include "platform/prefetch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

TEST(WalkAskingAhead, AsksForEveryPlaceOnceAndBeforeItIsVisitedInOrder)
{
    // Shorter than the look-ahead, exactly it, and longer.
    for (const size_t count : {size_t(0), size_t(1), size_t(3), size_t(4), size_t(11)}) {
        SCOPED_TRACE(count);
        std::vector<int> asked(count, 0);
        std::vector<size_t> visited;
        walk_asking_ahead<4>(
            count,
            [&](size_t i) {
                ASSERT_LT(i, count);
                ++asked[i];
            },
            [&](size_t i) {
                EXPECT_EQ(asked[i], 1) << "asked for before its visit";
                // Up to four places ahead are asked for by now, never more.
                for (size_t j = i + 1; j < count; ++j)
                    EXPECT_EQ(asked[j], j <= i + 4 ? 1 : 0) << i << " " << j;
                visited.push_back(i);
            });
        ASSERT_EQ(visited.size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(visited[i], i);
            EXPECT_EQ(asked[i], 1);
        }
    }
}

}  // namespace
