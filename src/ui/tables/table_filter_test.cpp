#include "ui/tables/table_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(TableFilter, CountsOnlySwitchedOnConditions)
{
    EXPECT_EQ(count_active_filter_conditions(nullptr), 0);
    TABLE_FILTER filter;
    EXPECT_EQ(count_active_filter_conditions(&filter), 0);
    for (bool enabled : {true, false, true, false, true}) {
        auto* condition = new TABLE_FILTER_CONDITION;
        condition->enabled = enabled;
        filter.conditions.add(condition);
    }
    EXPECT_EQ(count_active_filter_conditions(&filter), 3);
}

}  // namespace
