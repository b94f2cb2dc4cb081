#include "model/league/league_comparators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "platform/list_order.h"
#include "platform/ptrarray.h"

namespace {

TEST(LeagueComparators, LevelHighestFirstThenNamesZToAWithAnAbsentNameLowest)
{
    struct ROW {
        int32_t id;
        uint8_t level;
        const char* name;  // null: no name text
    };
    const ROW rows[] = {{1, 1, "Majors"}, {2, 3, "Bravo"}, {3, 3, "Alpha"}, {4, 3, nullptr}, {5, 2, "Zulu"}};
    std::vector<LEAGUE*> leagues;
    PTRARRAY list;
    for (const ROW& row : rows) {
        auto* league = new LEAGUE;
        league->league_id = row.id;
        league->league_level = row.level;
        if (row.name)
            league->name.set(row.name);
        else
            league->name.set(nullptr);
        leagues.push_back(league);
        list.add(league);
    }
    auto ids = [&](int32_t flag) {
        sort_list(&list, compare_leagues_by_level, flag);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<LEAGUE*>(list.get(i))->league_id);
        return out;
    };
    EXPECT_EQ(ids(0), (std::vector<int32_t>{2, 3, 4, 5, 1}));
    EXPECT_EQ(ids(1), (std::vector<int32_t>{1, 5, 4, 3, 2}));
    EXPECT_EQ(compare_leagues_by_level(leagues[1], leagues[1], nullptr), 0);
    for (LEAGUE* league : leagues)
        delete league;
}

}  // namespace
