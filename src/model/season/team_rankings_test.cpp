#include "model/season/team_rankings.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/test_player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace {

// Sub-league 0 holds teams 1 to 4 (two divisions), sub-league 1 team 5.
// Names are given so that the name order differs from the id order.
class TeamRankings : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_database = current_database;
        current_database = &database;
        database.world = new WORLD(&database);
        league.league_id = 3;
        auto* first = new SUB_LEAGUE;
        first->divisions.add(division({1, 2}));
        first->divisions.add(division({3, 4}));
        league.sub_leagues.add(first);
        auto* second = new SUB_LEAGUE;
        second->divisions.add(division({5}));
        league.sub_leagues.add(second);
        const char* names[] = {"Delta", "Charlie", "Bravo", "Alpha", "Echo"};
        for (int32_t id = 1; id <= 5; ++id) {
            auto* team = new TEAM(names[id - 1], "ABC", "Nicks");
            team->team_id = id;
            team->league_id = 3;
            database.teams.add(team);
        }
    }

    void TearDown() override { current_database = saved_database; }

    static DIVISION* division(const std::vector<int32_t>& ids)
    {
        auto* division = new DIVISION;
        for (int32_t id : ids)
            division->add_team_id(id);
        return division;
    }

    TEAM* team(int32_t id) const { return database.get_team(id); }

    std::vector<int32_t> sorted_ids(int32_t code, int32_t sub_league)
    {
        league.get_sorted_teams(&list, code, sub_league);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.count; ++i)
            ids.push_back(static_cast<TEAM*>(list.get(i))->team_id);
        return ids;
    }

    DATABASE database{"Rankings.lg"};
    DATABASE* saved_database = nullptr;
    LEAGUE league;
    PTRARRAY list;
};

TEST_F(TeamRankings, EqualValuesShareARankAndTheNextRankIsSkipped)
{
    // Home runs 100, 90, 90, 80 in sub-league 0; the two 90s order by name,
    // Z to A as every most-first list of teams does.
    team(1)->season_stats.batting.hr = 80;
    team(2)->season_stats.batting.hr = 90;  // "Charlie"
    team(3)->season_stats.batting.hr = 90;  // "Bravo"
    team(4)->season_stats.batting.hr = 100;
    team(5)->season_stats.batting.hr = 500;  // another sub-league
    EXPECT_EQ(sorted_ids(511, 0), (std::vector<int32_t>{4, 2, 3, 1}));

    struct CASE {
        int32_t team_id;
        int32_t rank;
        bool tied;
    };
    const CASE cases[] = {{4, 1, false}, {2, 2, true}, {3, 2, true}, {1, 4, false}, {5, 0, false}, {77, 0, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.team_id);
        bool tied = !c.tied;
        EXPECT_EQ(get_team_stat_rank(&list, c.team_id, 511, &tied), c.rank);
        EXPECT_EQ(tied, c.tied);
    }
    EXPECT_EQ(team(3)->team_sort_value, 90.0);
    EXPECT_EQ(get_team_stat_rank(nullptr, 1, 511, nullptr), 0);
}

TEST_F(TeamRankings, ARankByAGivenValueSharesPlacesAndWritesNoTeam)
{
    // Budgets 9, 7, 7, 5: 1st, t-2nd, t-2nd, 4th; a team not listed has no
    // place; no team's sort value is touched.
    const int32_t budgets[] = {9, 7, 7, 5};
    PTRARRAY teams;
    for (int32_t id = 1; id <= 4; ++id) {
        team(id)->finances.budget = budgets[id - 1];
        team(id)->team_sort_value = -1.0;
        teams.add(team(id));
    }
    const auto budget = [](const TEAM& t) { return int64_t(t.finances.budget); };
    struct CASE {
        int32_t team_id, rank;
        bool tied;
    };
    for (const CASE& c : {CASE{1, 1, false}, CASE{2, 2, true}, CASE{3, 2, true}, CASE{4, 4, false}, CASE{5, 0, false}}) {
        bool tied = !c.tied;
        EXPECT_EQ(rank_team_by_value(&teams, *team(c.team_id), budget, &tied), c.rank) << c.team_id;
        EXPECT_EQ(tied, c.tied) << c.team_id;
    }
    for (int32_t id = 1; id <= 4; ++id)
        EXPECT_EQ(team(id)->team_sort_value, -1.0);
    EXPECT_EQ(rank_team_by_value(nullptr, *team(1), budget, nullptr), 0);
    teams.remove_all();
}

TEST_F(TeamRankings, EachCodeOrdersFromItsBestEnd)
{
    const double era[] = {4.5, 3.1, 5.2, 3.9, 2.0};
    const int32_t strikeouts[] = {1200, 1100, 1300, 1000, 900};
    for (int32_t id = 1; id <= 5; ++id) {
        team(id)->season_stats.pitching.era = era[id - 1];
        team(id)->season_stats.pitching.k = strikeouts[id - 1];
        team(id)->season_stats.batting.k = strikeouts[id - 1];
        team(id)->season_stats.bullpen_pitching.era = 10.0 - era[id - 1];
        team(id)->season_stats.fielding.cera = era[id - 1];
        team(id)->season_stats.fielding.e = strikeouts[id - 1];
    }
    struct CASE {
        int32_t code;
        std::vector<int32_t> order;
    };
    const CASE cases[] = {
        {634, {5, 2, 4, 1, 3}},  // lowest ERA first
        {506, {5, 4, 2, 1, 3}},  // batters who struck out least first
        {625, {3, 1, 2, 4, 5}},  // pitchers' strikeouts: most first
        {635, {3, 1, 4, 2, 5}},  // the bullpen's ERA: lowest first
        {717, {5, 2, 4, 1, 3}},
        {706, {3, 1, 2, 4, 5}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(sorted_ids(c.code, -1), c.order);
    }
    EXPECT_TRUE(sorted_ids(634, 7).empty());
}

// Equal totals go by the team names: A to Z where the lowest value leads
// (ERA), Z to A where the most leads; equal names by id the same way.
TEST_F(TeamRankings, EqualTotalsGoByTheTeamNamesInTheCodesDirection)
{
    for (int32_t id = 1; id <= 4; ++id) {
        team(id)->season_stats.pitching.era = 3.0;
        team(id)->season_stats.batting.hr = 150;
    }
    EXPECT_EQ(sorted_ids(634, 0), (std::vector<int32_t>{4, 3, 2, 1}));  // Alpha .. Delta
    EXPECT_EQ(sorted_ids(511, 0), (std::vector<int32_t>{1, 2, 3, 4}));  // Delta .. Alpha
    team(3)->name.set("Charlie");
    EXPECT_EQ(sorted_ids(634, 0), (std::vector<int32_t>{4, 2, 3, 1}));
    EXPECT_EQ(sorted_ids(511, 0), (std::vector<int32_t>{1, 3, 2, 4}));
}

// The players' zone ratings replace whatever value the teams held before.
TEST_F(TeamRankings, ZoneRatingFillsTheSortValueBeforeSorting)
{
    const double held[] = {5.0, 9.0, 1.0, 7.0};
    for (int32_t id = 1; id <= 4; ++id)
        team(id)->team_sort_value = held[id - 1];
    EXPECT_EQ(sorted_ids(720, 0), (std::vector<int32_t>{4, 3, 2, 1}));
    for (int32_t id = 1; id <= 4; ++id)
        EXPECT_EQ(team(id)->team_sort_value, 0.0) << id;
}

TEST_F(TeamRankings, WinningPercentageSortsByTheHeldValueButRanksByWinp)
{
    const double held[] = {0.1, 0.5, 0.3, 0.2, 0.0};
    const double winp[] = {0.6, 0.4, 0.4, 0.5, 0.0};
    for (int32_t id = 1; id <= 4; ++id) {
        team(id)->team_sort_value = held[id - 1];
        team(id)->season_stats.pitching.winp = winp[id - 1];
    }
    EXPECT_EQ(sorted_ids(605, 0), (std::vector<int32_t>{2, 3, 4, 1}));
    bool tied = false;
    // Walked in the held order 2, 3, 4, 1 with the winp values 0.4, 0.4, 0.5, 0.6.
    EXPECT_EQ(get_team_stat_rank(&list, 3, 605, &tied), 1);
    EXPECT_TRUE(tied);
    EXPECT_EQ(get_team_stat_rank(&list, 1, 605, &tied), 4);
    EXPECT_FALSE(tied);
    EXPECT_EQ(team(1)->team_sort_value, 0.6);

    // A code without a team meaning keeps the held values.
    team(1)->team_sort_value = 9.0;
    EXPECT_EQ(sorted_ids(999, 0), (std::vector<int32_t>{1, 4, 3, 2}));
    EXPECT_EQ(get_team_stat_rank(&list, 1, 999, &tied), 1);
    EXPECT_EQ(team(1)->team_sort_value, 9.0);
}

TEST_F(TeamRankings, DefensiveEfficiencySortsHighestFirstWithTiesByIdDescending)
{
    // 1 - (roe + ha - hra) / (bf - hp - bb - k - hra).
    auto set = [this](int32_t id, int bf, int ha, int roe) {
        PITCHING_STATS& p = team(id)->season_stats.pitching;
        p.bf = bf;
        p.hp = 5;
        p.bb = 40;
        p.k = 50;
        p.hra = 5;
        p.ha = ha;
        team(id)->season_stats.fielding.roe = roe;
    };
    set(1, 200, 45, 0);  // 1 - 40/100 = 0.6
    set(2, 200, 25, 0);  // 0.8
    set(3, 200, 45, 0);  // 0.6
    set(4, 100, 45, 0);  // nothing in play: 0
    EXPECT_EQ(sorted_ids(718, 0), (std::vector<int32_t>{2, 3, 1, 4}));
    EXPECT_DOUBLE_EQ(team(2)->team_sort_value, 0.8);
    EXPECT_EQ(team(4)->team_sort_value, 0.0);
    bool tied = false;
    EXPECT_EQ(get_team_stat_rank(&list, 1, 718, &tied), 2);
    EXPECT_TRUE(tied);
}

TEST_F(TeamRankings, StrengthRankMarksOnlyTheLaterOfEqualTeamsTied)
{
    // The strength prices each roster anew: the hitters' ratings order them.
    const uint8_t ratings[] = {50, 70, 50, 90, 10};
    for (int32_t id = 1; id <= 5; ++id) {
        auto* player = new PLAYER;
        player->id = id;
        const uint8_t r = ratings[id - 1];
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {r, r, r, r, 5, r, r};
        make_test_player(*player, profile);
        database.players.add(player);
        team(id)->rosters.set(ROSTER_ACTIVE, 0, id);
    }
    struct CASE {
        int32_t team_id;
        int32_t rank;
        bool tied;
    };
    // Order 4, 2, 3, 1, 5: the equal teams 3 and 1 by id descending.
    const CASE cases[] = {{4, 1, false}, {2, 2, false}, {3, 3, false}, {1, 3, true}, {5, 5, false}, {8, 0, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.team_id);
        bool tied = !c.tied;
        EXPECT_EQ(league.get_team_strength_rank(c.team_id, 0, 0, &tied), c.rank);
        EXPECT_EQ(tied, c.tied);
    }
}

}  // namespace
