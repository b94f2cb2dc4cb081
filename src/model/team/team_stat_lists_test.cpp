/*
 * Checks which players and seasons reach the team leader lists, and in what order, on a small
 * league with hand-made statistic lines. The fixture sets a short schedule so that the
 * playing-time minimums stay small enough to work out by hand, and its helpers attach one stored
 * line at a time to a player. Tests then place players on both sides of a minimum, often giving
 * the one who falls short the better figures, so that a wrong limit would show at the top of the
 * list. Results are compared as ids, or as pairs of id and year, in list order where that order is
 * settled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/league/player_league_leader.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player_filter.h"
#include "model/player/player_involvement_caches.h"
#include "model/player/stat_compare.h"
#include "model/player/stat_records.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"
#include "platform/ptrarray.h"

namespace {

constexpr int16_t SEASON = 2020;
// The statistic codes are written out as numbers here, so a renumbering of the constants has to be
// carried over by hand.
constexpr int32_t AVG = 526;
constexpr int32_t HITS = 505;
constexpr int32_t ERA = 634;

// Two teams share one league, the second serving to show that time spent elsewhere is not counted.
// Tests of the current season set standing.g themselves, because that and not the schedule length
// decides their minimums.
class TeamStatLists : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = SEASON;
        league->rules_schedule_games_per_team = 10;  // 3.1 x G rounds to 31
        team = add_team();
        other = add_team();
    }

    // With false he stays out of active_players, as a retired player would: lists for year 0 miss
    // him, while past-year, all-time and best-season lists can still find him. Pitchers and
    // fielders are made with this helper too.
    PLAYER* batter(bool active = true)
    {
        PLAYER* p = add_player(3);
        if (active)
            database->active_players.add(p);
        return p;
    }

    // At-bats equal plate appearances, so the average is simply hits / pa: 9 of 31 is .290. Games
    // are fixed at 10, which keeps the check for at least one game out of the way.
    static void bat(PLAYER* p, const TEAM* t, int16_t year, int16_t pa, int16_t hits, uint8_t split = 1)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->team_id = t->team_id;
        line->league_id = t->league_id;
        line->level_id = 1;
        line->split_id = split;
        line->g = 10;
        line->pa = pa;
        line->ab = pa;
        line->h = hits;
        p->batting_lines.add(line);
    }

    // Innings and earned runs set the ERA: 12 runs in 30 innings make 3.60. Batters faced and
    // at-bats are merely derived from the innings, and wins are not set.
    static void pitch(PLAYER* p, const TEAM* t, int16_t year, int16_t ip, int16_t er, uint8_t games, uint8_t starts)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->team_id = t->team_id;
        line->league_id = t->league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = games;
        line->gs = starts;
        line->ip = ip;
        line->er = er;
        line->bf = int16_t(ip * 4);
        line->ab = int16_t(ip * 3);
        p->pitching_lines.add(line);
    }

    // Putouts are fixed at 20 and chances are those plus the errors, so one error gives 20 of 21.
    // The line belongs to the current season and to one position.
    static void field(PLAYER* p, const TEAM* t, int16_t position, int16_t games, int16_t errors)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = SEASON;
        line->team_id = t->team_id;
        line->league_id = t->league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->position = position;
        line->g = games;
        line->po = 20;
        line->tc = int16_t(20 + errors);
        line->e = errors;
        p->fielding_lines.add(line);
    }

    // The pointers carry no type, so this is valid only for lists of players; lists of best
    // seasons go through seasons() instead.
    static std::vector<int32_t> ids(const PTRARRAY& list)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<const PLAYER*>(list.get(i))->id);
        return out;
    }

    // The year is kept beside the id because the same player can stand in the list more than once.
    static std::vector<std::pair<int32_t, int32_t>> seasons(const PTRARRAY& list)
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t i = 0; i < list.count; ++i) {
            const auto* e = static_cast<const PLAYER_LEAGUE_LEADER*>(list.get(i));
            out.emplace_back(e->player_id, e->year);
        }
        return out;
    }

    TEAM* team = nullptr;
    TEAM* other = nullptr;
};

// Turns away a single player by id, enough to show that the filter is consulted.
struct REJECT_ONE : PLAYER_FILTER {
    int32_t rejected = 0;
    bool passes(const PLAYER* p) const override { return p->id != rejected; }
};

TEST_F(TeamStatLists, SeasonListQualifiesRatesOnTheTeamsGamesPlayed)
{
    team->standing.g = 10;  // the current season's G
    PLAYER* qualified = batter();
    bat(qualified, team, SEASON, 31, 9);  // exactly round(3.1 x 10): enough here
    PLAYER* short_of = batter();
    bat(short_of, team, SEASON, 30, 15);
    PLAYER* better = batter();
    bat(better, team, SEASON, 40, 16);
    PLAYER* elsewhere = batter();
    bat(elsewhere, other, SEASON, 60, 30);
    PLAYER* retired = batter(false);
    bat(retired, team, SEASON, 60, 30);

    PTRARRAY list;
    // The minimum is 31. The .500 batter with 30 falls short, and the retired one has 60 but is
    // not among the active players, which leaves .400 ahead of .290.
    team->list_players_with_stats(&list, AVG, nullptr, 0, 0, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{better->id, qualified->id}));
    // Counting statistics need no playing time, and mode 2 drops the rate rule.
    team->list_players_with_stats(&list, HITS, nullptr, 0, 0, 0);
    // Ordered by 16, 15 and 9 hits, so the batter one short of the rate minimum comes back in
    // second place.
    EXPECT_EQ(ids(list), (std::vector<int32_t>{better->id, short_of->id, qualified->id}));
    team->list_players_with_stats(&list, AVG, nullptr, 0, 2, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{short_of->id, better->id, qualified->id}));

    REJECT_ONE filter;
    filter.rejected = better->id;
    team->list_players_with_stats(&list, AVG, &filter, 0, 0, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{qualified->id}));

    // 15 games: 3.1 x 15 = 46.5 rounds to 47.
    team->standing.g = 15;
    PLAYER* at_47 = batter();
    bat(at_47, team, SEASON, 47, 12);
    PLAYER* at_46 = batter();
    bat(at_46, team, SEASON, 46, 20);
    // The higher games count also drops the players listed before, who have at most 40 plate
    // appearances. The batter at 46 has the better average and would lead if 46.5 were cut to 46.
    team->list_players_with_stats(&list, AVG, nullptr, 0, 0, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{at_47->id}));
}

// The middle case tells rounding from truncation: 15.5 cut to 15 would let in the batter who is
// one short.
TEST_F(TeamStatLists, PlateAppearanceMinimumIsThreePointOneTimesTheGamesRoundedHalfUp)
{
    struct CASE {
        int16_t games;
        int16_t minimum;
    };
    // 3.1, 15.5 and 502.2 plate appearances.
    // Each case's players fall short of the next case's minimum.
    const CASE cases[] = {{1, 3}, {5, 16}, {162, 502}};
    // Players from earlier rounds stay on the team, so the cases have to run in rising order for
    // each result to hold one id.
    for (const CASE& c : cases) {
        team->standing.g = c.games;
        PLAYER* enough = batter();
        bat(enough, team, SEASON, c.minimum, 1);
        PLAYER* one_short = batter();
        bat(one_short, team, SEASON, int16_t(c.minimum - 1), 1);
        PTRARRAY list;
        team->list_players_with_stats(&list, AVG, nullptr, 0, 0, 0);
        EXPECT_EQ(ids(list), (std::vector<int32_t>{enough->id})) << c.games << " games";
    }
}

// Had the standing been used, 1 game would ask for 3 plate appearances, and the batter with 61
// would qualify and lead with the better average.
TEST_F(TeamStatLists, PastSeasonListTakesEveryPlayerAndTheScheduleLength)
{
    team->standing.g = 1;  // not this season's measure for a past year
    league->rules_schedule_games_per_team = 20;  // 62 plate appearances
    PLAYER* retired = batter(false);
    bat(retired, team, SEASON - 1, 62, 20);
    PLAYER* short_of = batter();
    bat(short_of, team, SEASON - 1, 61, 30);
    PTRARRAY list;
    team->list_players_with_stats(&list, AVG, nullptr, 0, 0, SEASON - 1);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{retired->id}));
}

// With the involvement lists built, a past season's list reads only the
// players the team's list holds for the year, and comes out as the walk over
// every player: ties in the same order, a player of the club now but not
// then and a player of the year after left out.
TEST_F(TeamStatLists, PastSeasonListFromTheInvolvementListsIsTheWholeWalks)
{
    league->rules_schedule_games_per_team = 10;
    PLAYER* first = batter(false);
    bat(first, team, SEASON - 1, 40, 10);
    // He is assigned to this team now, but his line for the year is with the other one. With the
    // best average of that season he would head the list if present membership counted.
    PLAYER* moved_in = batter();
    bat(moved_in, other, SEASON - 1, 40, 20);
    moved_in->team_id = team->team_id;
    moved_in->league_id = team->league_id;
    PLAYER* second = batter();
    bat(second, team, SEASON - 1, 40, 10);
    PLAYER* best = batter();
    bat(best, team, SEASON - 1, 40, 12);
    PLAYER* later = batter();
    bat(later, team, SEASON, 40, 20);
    PTRARRAY walked, walked_hits, walked_all_time, listed, listed_hits, listed_all_time;
    PTRARRAY walked_seasons, listed_seasons;
    // The same four requests run twice, so the only thing that differs between the two sets is
    // whether the involvement lists exist.
    auto lists = [&](PTRARRAY* average, PTRARRAY* hits, PTRARRAY* all_time, PTRARRAY* best_seasons) {
        team->list_players_with_stats(average, AVG, nullptr, 0, 0, SEASON - 1);
        team->list_players_with_stats(hits, HITS, nullptr, 0, 0, SEASON - 1);
        team->list_all_time_players_with_stats(all_time, HITS);
        team->list_best_seasons(best_seasons, HITS);
    };
    // This has to come before the build, while the methods still walk through the players.
    lists(&walked, &walked_hits, &walked_all_time, &walked_seasons);
    ASSERT_TRUE(build_player_involvement_caches());
    ASSERT_NE(team->player_involvement_cache, nullptr);
    lists(&listed, &listed_hits, &listed_all_time, &listed_seasons);
    // The results point to players and to entries of their own, so they can be compared after the
    // caches are gone.
    clear_player_involvement_caches();
    // The first two batters tie at 10 of 40, and the one added later comes out ahead. The
    // expectation fixes that tie order, which the cached path must reproduce.
    EXPECT_EQ(ids(walked), (std::vector<int32_t>{best->id, second->id, first->id}));
    EXPECT_EQ(ids(listed), ids(walked));
    EXPECT_EQ(ids(listed_hits), ids(walked_hits));
    EXPECT_EQ(walked_all_time.count, 4);  // the later season's batter too
    EXPECT_EQ(ids(listed_all_time), ids(walked_all_time));
    EXPECT_EQ(seasons(listed_seasons), seasons(walked_seasons));
}

TEST_F(TeamStatLists, SeasonPitchersSortLowestEraFirstAndRelieversQualifyOnAThird)
{
    team->standing.g = 30;  // 30 innings, 10 in mode 1
    PLAYER* starter = batter();
    pitch(starter, team, SEASON, 30, 12, 6, 6);
    PLAYER* ace = batter();
    pitch(ace, team, SEASON, 40, 8, 8, 8);
    PLAYER* reliever = batter();
    pitch(reliever, team, SEASON, 12, 2, 20, 0);
    PLAYER* swingman = batter();
    pitch(swingman, team, SEASON, 15, 1, 10, 5);  // half his games started

    PTRARRAY list;
    // Only the two with at least 30 innings remain, 1.80 ahead of 3.60. The other two have lower
    // ERAs but 12 and 15 innings.
    team->list_players_with_stats(&list, ERA, nullptr, 0, 0, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{ace->id, starter->id}));
    // The swingman has innings enough for the lower minimum of 10 but is no reliever: his 5 starts
    // are not below 10 / 2 = 5.
    team->list_players_with_stats(&list, ERA, nullptr, 0, 1, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{reliever->id}));
    team->list_players_with_stats(&list, ERA, nullptr, 0, 3, 0);
    EXPECT_EQ(list.count, 4);
}

TEST_F(TeamStatLists, RelieversStartFewerThanHalfTheirGamesInEveryStatistic)
{
    constexpr int32_t WINS = 603;
    team->standing.g = 20;  // relievers' rates: round(0.33 x 20) = 7 innings
    PLAYER* seven = batter();
    // Cutting 6.6 to 6 instead of rounding it to 7 would let the next pitcher in, and his 1.50 ERA
    // would put him first.
    pitch(seven, team, SEASON, 7, 2, 12, 0);
    PLAYER* six = batter();
    pitch(six, team, SEASON, 6, 1, 12, 0);
    PLAYER* swingman = batter();
    pitch(swingman, team, SEASON, 20, 3, 3, 1);  // 1 start of 3: not below 3 / 2 = 1

    PTRARRAY list;
    team->list_players_with_stats(&list, ERA, nullptr, 0, 1, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{seven->id}));
    // A counting box has no innings minimum but still only relievers.
    team->list_players_with_stats(&list, WINS, nullptr, 0, 1, 0);
    // No wins were recorded, so the two tie; sorting the ids keeps the check free of the order
    // among ties.
    std::vector<int32_t> listed = ids(list);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int32_t>{seven->id, six->id}));
}

TEST_F(TeamStatLists, AllTimeRateThresholdGrowsWithTheTeamsHistory)
{
    for (int i = 0; i < 7; ++i)
        team->history.add(new TEAM_HISTORY);
    // G 10, 7 seasons: max(31, min(round(3.1 x 20), 2000)) = 62.
    PLAYER* two_seasons = batter(false);
    bat(two_seasons, team, SEASON - 2, 31, 10);
    bat(two_seasons, team, SEASON - 1, 31, 10);
    PLAYER* short_of = batter();
    bat(short_of, team, SEASON - 1, 61, 40);
    // These 100 plate appearances would lift him well over the minimum if time with another team
    // counted.
    bat(short_of, other, SEASON, 100, 50);
    PLAYER* never = batter();
    bat(never, other, SEASON, 100, 50);

    PTRARRAY list;
    team->list_all_time_players_with_stats(&list, AVG);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{two_seasons->id}));
    team->list_all_time_players_with_stats(&list, HITS);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{short_of->id, two_seasons->id}));
    EXPECT_EQ(short_of->batting_totals.h, 40);  // only his time with this team
}

TEST_F(TeamStatLists, BestSeasonsNeedStrictlyMoreThanTheQualifyingPlateAppearances)
{
    PLAYER* a = batter();
    bat(a, team, SEASON - 2, 31, 20);  // exactly round(3.1 x 10): left out
    bat(a, team, SEASON - 1, 32, 10);
    // At 60 hits in 90 it would lead both lists below if the split were ignored.
    bat(a, team, SEASON - 1, 90, 60, 21);  // a playoff line is not a season
    PLAYER* b = batter(false);
    bat(b, team, SEASON - 3, 40, 16);
    bat(b, other, SEASON - 2, 40, 30);

    PTRARRAY list;
    team->list_best_seasons(&list, AVG);
    using SEASONS = std::vector<std::pair<int32_t, int32_t>>;
    // The order is .400 and then 10 of 32, or .3125. The 20 of 31 season is better than both but
    // sits exactly on the limit.
    EXPECT_EQ(seasons(list), (SEASONS{{b->id, SEASON - 3}, {a->id, SEASON - 1}}));
    EXPECT_DOUBLE_EQ(static_cast<const PLAYER_LEAGUE_LEADER*>(list.get(0))->amount, 0.4);
    team->list_best_seasons(&list, HITS);
    // A counting statistic has no minimum, so the 31-appearance season returns at the top with 20
    // hits and its player is listed twice.
    EXPECT_EQ(seasons(list), (SEASONS{{a->id, SEASON - 2}, {b->id, SEASON - 3}, {a->id, SEASON - 1}}));
    // The list owns its entries and frees them when refilled or destroyed.
    EXPECT_NE(list.delete_callback, nullptr);
}

TEST_F(TeamStatLists, BestPitchingSeasonsNeedInningsOfG)
{
    PLAYER* p = batter();
    pitch(p, team, SEASON - 2, 10, 1, 3, 3);  // exactly G innings: enough
    // Without an earned run this season would come first, so its absence shows that 9 innings are
    // too few.
    pitch(p, team, SEASON - 1, 9, 0, 3, 3);
    PLAYER* q = batter();
    pitch(q, team, SEASON - 1, 20, 10, 5, 5);

    PTRARRAY list;
    team->list_best_seasons(&list, ERA);
    using SEASONS = std::vector<std::pair<int32_t, int32_t>>;
    // Lowest first: 1 run in 10 innings is 0.90, 10 in 20 is 4.50.
    EXPECT_EQ(seasons(list), (SEASONS{{p->id, SEASON - 2}, {q->id, SEASON - 1}}));
    team->list_best_seasons(&list, 709);  // fielding codes have no single seasons here
    EXPECT_EQ(list.count, 0);
}

TEST_F(TeamStatLists, FieldingRatesQualifyOnGamesAtThePosition)
{
    team->standing.g = 20;  // pitchers need 3 games, others 10
    PLAYER* shortstop = batter();
    // The batting line is what places him on the team for the season; the fielding line supplies
    // only the games and plays.
    bat(shortstop, team, SEASON, 40, 10);
    field(shortstop, team, 6, 10, 1);
    PLAYER* part_timer = batter();
    bat(part_timer, team, SEASON, 20, 5);
    field(part_timer, team, 6, 9, 0);
    PLAYER* pitcher = batter();
    pitch(pitcher, team, SEASON, 10, 3, 3, 3);
    field(pitcher, team, 1, 3, 0);
    // His 20 games would clear the minimum of 10, so it is the membership check that keeps him
    // out.
    PLAYER* no_line = batter();  // fielding alone does not place him on the team
    field(no_line, team, 6, 20, 0);

    PTRARRAY list;
    team->list_players_with_stats(&list, 709, nullptr, 6, 0, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{shortstop->id}));
    team->list_players_with_stats(&list, 709, nullptr, 6, 2, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{part_timer->id, shortstop->id}));
    // The two infielders have no line at position 1, so they drop out for having no games there,
    // before the minimum is applied.
    team->list_players_with_stats(&list, 709, nullptr, 1, 0, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{pitcher->id}));
}

TEST_F(TeamStatLists, AllTimePitchersNeedInningsOfAQuarterOfTheFranchisesGames)
{
    // Without these seasons the minimum would be 10 innings and both pitchers would pass.
    for (int i = 0; i < 7; ++i)
        team->history.add(new TEAM_HISTORY);
    // G 10, 7 seasons: max(10, min(20, 500)) = 20 innings.
    PLAYER* enough = batter();
    pitch(enough, team, SEASON - 1, 12, 6, 4, 4);
    // Together with the 12 innings above this makes exactly 20, which is enough. The other pitcher
    // allowed no runs and would lead if 19 were accepted.
    pitch(enough, team, SEASON, 8, 4, 3, 3);
    PLAYER* short_of = batter();
    pitch(short_of, team, SEASON, 19, 0, 6, 6);

    PTRARRAY list;
    team->list_all_time_players_with_stats(&list, ERA);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{enough->id}));
    team->list_all_time_players_with_stats(&list, 625);  // strikeouts: every pitcher
    EXPECT_EQ(list.count, 2);
}

}  // namespace
