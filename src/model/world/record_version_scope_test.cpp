#include "model/world/record_version_scope.h"

#include <gtest/gtest.h>

namespace {

// The globals get their values for the scope and their earlier values back
// on every way out; keep() leaves them; a global named twice ends as it began.
TEST(RecordVersionScope, SetsForTheScopeAndPutsBack)
{
    int32_t a = 1, b = 2;
    {
        const RECORD_VERSION_SCOPE scope({{&a, 7}, {&b, 9}});
        EXPECT_EQ(a, 7);
        EXPECT_EQ(b, 9);
    }
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    auto read_early = [&](bool fail) {
        const RECORD_VERSION_SCOPE scope({{&a, 5}});
        if (fail)
            return false;
        return a == 5;
    };
    EXPECT_FALSE(read_early(true));
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(read_early(false));
    EXPECT_EQ(a, 1);

    {
        RECORD_VERSION_SCOPE scope({{&a, a}});
        a = 4;  // a file read whole sets its own version
        scope.keep();
    }
    EXPECT_EQ(a, 4);
    {
        RECORD_VERSION_SCOPE scope({{&a, a}});
        a = 6;  // a file that did not read
    }
    EXPECT_EQ(a, 4);

    {
        const RECORD_VERSION_SCOPE scope({{&b, 3}, {&b, 8}});
        EXPECT_EQ(b, 8);
    }
    EXPECT_EQ(b, 2);
}

}  // namespace
