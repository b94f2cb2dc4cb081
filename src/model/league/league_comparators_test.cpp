#include "model/league/league_comparators.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Both league-held members: the rating alone (equal ratings keep their
// order), and the origins' percentage with the nation id on equal or
// unordered (NaN) percentages.
TEST(LeagueComparators, RatingsAndOriginsHighestFirstTheFlagReversingTiesAndNaN)
{
    struct ROW {
        int32_t id;
        int32_t rating;  // a league's avg_rating_overall
        double percent;  // an origin entry's share; the id is its nation
    };
    const ROW rows[] = {{1, 60, 12.5}, {2, 75, 40.0}, {3, 60, 12.5}, {4, -3, 0.0}, {5, 90, 12.5}};
    std::vector<LEAGUE> leagues(std::size(rows));
    std::vector<PLAYER_ORIGIN> origins(std::size(rows));
    PTRARRAY league_list;
    PTRARRAY origin_list;
    for (size_t i = 0; i < std::size(rows); ++i) {
        leagues[i].league_id = rows[i].id;
        leagues[i].avg_rating_overall = rows[i].rating;
        origins[i].nation_id = rows[i].id;
        origins[i].percent = rows[i].percent;
        league_list.add(&leagues[i]);
        origin_list.add(&origins[i]);
    }
    auto ids = [](PTRARRAY* list, PTRARRAY_COMPARE compare, int32_t flag, bool of_leagues) {
        sort_list(list, compare, flag);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list->count; ++i)
            out.push_back(of_leagues ? static_cast<LEAGUE*>(list->get(i))->league_id
                                     : static_cast<PLAYER_ORIGIN*>(list->get(i))->nation_id);
        return out;
    };
    using IDS = std::vector<int32_t>;
    EXPECT_EQ(ids(&league_list, compare_leagues_by_rating, 0, true), (IDS{5, 2, 1, 3, 4}));
    EXPECT_EQ(ids(&league_list, compare_leagues_by_rating, 1, true), (IDS{4, 1, 3, 2, 5}));
    EXPECT_EQ(ids(&origin_list, compare_origins_by_percent, 0, false), (IDS{2, 5, 3, 1, 4}));
    EXPECT_EQ(ids(&origin_list, compare_origins_by_percent, 1, false), (IDS{4, 1, 3, 5, 2}));

    origins[0].percent = std::nan("");
    EXPECT_EQ(compare_origins_by_percent(&origins[0], &origins[1], nullptr), 1) << "a NaN falls to the nation id";
    EXPECT_EQ(compare_origins_by_percent(&origins[1], &origins[0], nullptr), -1);
    int32_t flag = 1;
    EXPECT_EQ(compare_origins_by_percent(&origins[0], &origins[1], &flag), -1);
    EXPECT_EQ(compare_origins_by_percent(&origins[0], &origins[0], &flag), 0);
}

}  // namespace
