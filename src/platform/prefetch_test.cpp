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

// The last-byte request of a fixed span against every place such a span can
// begin in its line: with it the lines asked cover every line the span
// takes, and it is asked only where some place needs it.
TEST(PrefetchFixedSpan, AsksForTheLastByteExactlyWhereAnAlignedSpanCanEndPastItsLines)
{
    const size_t aligns[] = {1, 2, 4, 8, 16, 32, 64, 128};
    for (const size_t align : aligns)
        for (size_t size = align; size <= 300; size += align) {
            SCOPED_TRACE(testing::Message() << "align " << align << ", size " << size);
            const bool asks_last = span_may_end_past_its_lines(size, align);
            bool some_place_needs_it = false;
            for (size_t begin = 0; begin < 64; begin += align) {
                // Lines relative to the line of the first byte.
                const size_t last_line = (begin + size - 1) / 64;
                const size_t lines_asked_every_64 = (size - 1) / 64 + 1;
                const bool covered = last_line < lines_asked_every_64 || asks_last;
                EXPECT_TRUE(covered) << "begin " << begin;
                some_place_needs_it = some_place_needs_it || last_line >= lines_asked_every_64;
            }
            EXPECT_EQ(asks_last, some_place_needs_it);
        }
    EXPECT_FALSE(span_may_end_past_its_lines(sizeof(int32_t), alignof(int32_t)));
    EXPECT_TRUE(span_may_end_past_its_lines(4, 1)) << "a bare address of four bytes";
}

}  // namespace
