#include "model/team/team_comparators.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/team/team.h"
#include "platform/list_order.h"
#include "platform/ptrarray.h"

namespace {

struct ROW {
    int32_t id;
    int32_t level;
    double sort_value;
    const char* name;
};

std::vector<int32_t> sorted_ids(const std::vector<ROW>& rows, PTRARRAY_COMPARE compare, int32_t flag)
{
    std::vector<std::unique_ptr<TEAM>> teams;
    PTRARRAY list;
    for (const ROW& row : rows) {
        teams.push_back(std::make_unique<TEAM>(row.name, "ABC", "Nicks"));
        teams.back()->team_id = row.id;
        teams.back()->level = row.level;
        teams.back()->team_sort_value = row.sort_value;
        list.add(teams.back().get());
    }
    sort_list(&list, compare, flag);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count; ++i)
        ids.push_back(static_cast<TEAM*>(list.get(i))->team_id);
    return ids;
}

using IDS = std::vector<int32_t>;

// 2 and 5 share level 3 and a sort value; 4 has level 3 with a lower value.
const std::vector<ROW> rows = {
    {1, 1, 0.9, "Austin"}, {2, 3, 0.5, "Boston"}, {3, 2, 0.1, "Camden"}, {4, 3, 0.2, "Dover"}, {5, 3, 0.5, "Boston"},
};

TEST(TeamComparators, LevelThenSortValueLowestThenIdLowestAllReversedByTheFlag)
{
    EXPECT_EQ(sorted_ids(rows, compare_teams_by_level, 0), (IDS{4, 2, 5, 3, 1}));
    EXPECT_EQ(sorted_ids(rows, compare_teams_by_level, 1), (IDS{1, 3, 5, 2, 4}));
}

TEST(TeamComparators, LevelThenNamesAToZAndTheLowerIdWhateverTheFlag)
{
    EXPECT_EQ(sorted_ids(rows, compare_teams_by_level_and_name, 0), (IDS{2, 5, 4, 3, 1}));
    EXPECT_EQ(sorted_ids(rows, compare_teams_by_level_and_name, 1), (IDS{1, 3, 2, 5, 4}));
}

}  // namespace
