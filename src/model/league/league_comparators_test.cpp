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

// A bracket's entries as the playoff set-up orders them before it pairs
// them: side 1 ahead of side 0; by seed with the byes (seed 255) first; by
// place the wild cards first, then the division places down to the byes
// (place 0); winners of two divisions (the same place) keep their order.
// The flag turns every order round. Leagues by id the same way.
TEST(LeagueComparators, PlayoffEntriesBySeedOrPlaceSideOneFirstTheFlagReversingAll)
{
    struct ROW {
        int32_t mark;  // kept in league_id, which the slot of a league leaves unused
        uint8_t sub_league;
        int16_t seed;
        uint8_t division, position, wildcard;
    };
    const ROW rows[] = {
        {1, 0, 1, 0, 1, 0},   {2, 0, 2, 1, 1, 0},   {3, 0, 3, 0, 2, 0},    {4, 0, 255, 0, 0, 0},
        {5, 0, 4, 2, 254, 1}, {6, 0, 5, 2, 254, 2}, {7, 1, 1, 0, 1, 0},    {8, 1, 2, 1, 254, 1},
        {9, 1, 255, 0, 0, 0},
    };
    std::vector<PLAYOFF_SLOT> slots(std::size(rows));
    std::vector<LEAGUE> leagues(std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        slots[i].league_id = rows[i].mark;
        slots[i].sub_league = rows[i].sub_league;
        slots[i].seed = rows[i].seed;
        slots[i].division = rows[i].division;
        slots[i].position = rows[i].position;
        slots[i].wildcard = rows[i].wildcard;
        slots[i].bye = rows[i].position == 0;
        leagues[i].league_id = rows[i].mark;
    }
    struct CASE {
        bool of_leagues;
        PTRARRAY_COMPARE compare;
        int32_t flag;
        std::vector<int32_t> expected;
    };
    const CASE cases[] = {
        {false, compare_playoff_slots_by_seed, 0, {9, 8, 7, 4, 6, 5, 3, 2, 1}},
        {false, compare_playoff_slots_by_seed, 1, {1, 2, 3, 5, 6, 4, 7, 8, 9}},
        {false, compare_playoff_slots_by_place, 0, {8, 7, 9, 6, 5, 3, 1, 2, 4}},
        {false, compare_playoff_slots_by_place, 1, {4, 1, 2, 3, 5, 6, 9, 7, 8}},
        {true, compare_leagues_by_id, 0, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {true, compare_leagues_by_id, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const CASE& c : cases) {
        PTRARRAY list;
        for (size_t i = 0; i < std::size(rows); ++i)
            list.add(c.of_leagues ? static_cast<void*>(&leagues[i]) : static_cast<void*>(&slots[i]));
        sort_list(&list, c.compare, c.flag);
        std::vector<int32_t> marks;
        for (int32_t i = 0; i < list.count; ++i)
            marks.push_back(c.of_leagues ? static_cast<LEAGUE*>(list.get(i))->league_id
                                         : static_cast<PLAYOFF_SLOT*>(list.get(i))->league_id);
        EXPECT_EQ(marks, c.expected) << "case " << (&c - cases);
    }
}

}  // namespace
