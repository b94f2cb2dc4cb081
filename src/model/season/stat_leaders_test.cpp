/*
 * Checks the leader lists against a small one-league world whose numbers sit right at the
 * qualifying limits. The fixture adds raw statistic lines straight to the players, and each test
 * then calls a list function, directly or through career_ids and season_entries, and compares ids,
 * years or values. The minimums depend on the 162-game schedule and, for careers, on the number of
 * recorded seasons, so record_seasons has to run before a career list whose minimum is worked out
 * from that number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/league/league_history.h"
#include "model/league/player_league_leader.h"
#include "model/player/stat_records.h"
#include "model/season/stat_leaders.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"
#include "platform/ptrarray.h"

namespace {

// Player codes of two kinds: AVG and ERA are rates and face the higher playing-time minimums,
// while HR is a count that qualifies more easily.
constexpr int32_t AVG = 526;
constexpr int32_t HR = 511;
constexpr int32_t ERA = 634;
constexpr int32_t FIELDING_G = 701;

// League 1 with 162 games a team; players get regular-season lines on
// demand.
class HistoryLeaders : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // The playing-time minimums scale with this number, so another schedule length would shift
        // the limits worked out in the tests.
        league->rules_schedule_games_per_team = 162;
        team = add_team();
    }

    // At-bats equal plate appearances, so the average is simply h / pa. A second call for the same
    // year adds another line instead of changing the first, which is how a test makes two stints.
    // Home runs are stored in 8 bits, so keep hr at 255 or below.
    BASIC_BATTING_STATS* bat(PLAYER* player, int16_t year, int16_t pa, int16_t h = 0, int16_t hr = 0)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 100;
        line->pa = pa;
        line->ab = pa;
        line->h = h;
        line->hr = static_cast<uint8_t>(hr);
        player->batting_lines.add(line);
        return line;
    }

    // The earned run average follows from 9 x er / ip: 30 runs in 150 innings give 1.80.
    void pitch(PLAYER* player, int16_t year, int16_t ip, int16_t er)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 30;
        line->gs = 30;
        line->ip = ip;
        line->er = er;
        player->pitching_lines.add(line);
    }

    // One line per position and year; the position filter weighs the lines of a year against each
    // other, so a test needs one call for each position played.
    void field(PLAYER* player, int16_t year, int16_t position, int16_t g, int16_t ip)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = year;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->position = position;
        line->g = g;
        line->ip = ip;
        player->fielding_lines.add(line);
    }

    void record_seasons(int n)
    {
        for (int i = 0; i < n; ++i)
            league->histories.add(new LEAGUE_HISTORY(1));
    }

    // Keeps the order of the list, so an expected vector checks the ranking as well as who
    // qualifies. The entries are the players themselves, not leader records.
    std::vector<int32_t> career_ids(int32_t code)
    {
        PTRARRAY list;
        get_career_leaders(league, &list, code, 0, false);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<PLAYER*>(list.get(i))->id);
        return out;
    }

    // (player, year) of each single-season entry, sorted.
    std::vector<std::pair<int32_t, int32_t>> season_entries(int32_t code, int32_t position)
    {
        PTRARRAY list;
        get_single_season_leaders(league, &list, code, position);
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t i = 0; i < list.count; ++i) {
            auto* entry = static_cast<PLAYER_LEAGUE_LEADER*>(list.get(i));
            EXPECT_EQ(LEADER_WHOLE_LEAGUE, entry->sub_league_id);
            out.emplace_back(entry->player_id, entry->year);
        }
        // The single-season list promises no order, so the pairs are sorted before they are
        // compared.
        std::sort(out.begin(), out.end());
        return out;
    }

    TEAM* team = nullptr;
};

TEST_F(HistoryLeaders, SingleSeasonMinimumsAreStrictlyAboveTheRoundedPlayingTime)
{
    // 3.1 x 162 = 502.2 -> a rate needs 503; 2 x 162 = 324 -> a count needs 325.
    PLAYER* at_502 = add_player();
    bat(at_502, 2014, 502, 150, 10);
    PLAYER* at_503 = add_player();
    bat(at_503, 2014, 503, 150, 10);
    PLAYER* at_324 = add_player();
    bat(at_324, 2014, 324, 90, 10);
    PLAYER* at_325 = add_player();
    bat(at_325, 2014, 325, 90, 10);

    using ENTRIES = std::vector<std::pair<int32_t, int32_t>>;
    // The hitter at 502 has the better average (150 / 502 against 150 / 503), so only the minimum
    // can keep him out.
    EXPECT_EQ((ENTRIES{{at_503->id, 2014}}), season_entries(AVG, 0));
    // The expected pairs stand in order of creation, which relies on add_player handing out rising
    // ids.
    EXPECT_EQ((ENTRIES{{at_502->id, 2014}, {at_503->id, 2014}, {at_325->id, 2014}}), season_entries(HR, 0));
}

TEST_F(HistoryLeaders, SingleSeasonsAreOneEntryPerSeasonWithItsValue)
{
    PLAYER* hitter = add_player();
    bat(hitter, 2013, 300, 90, 20);
    // Neither stint of 300 reaches the 325 a count needs. The season qualifies only when the
    // stints are added up first: 600 appearances and 20 + 5 = 25 home runs.
    bat(hitter, 2013, 300, 90, 5);  // a second stint of the same season
    bat(hitter, 2014, 600, 180, 30);
    PTRARRAY list;
    get_single_season_leaders(league, &list, HR, 0);
    ASSERT_EQ(2, list.count);
    std::vector<std::pair<int32_t, double>> values;
    for (int32_t i = 0; i < list.count; ++i) {
        auto* entry = static_cast<PLAYER_LEAGUE_LEADER*>(list.get(i));
        values.emplace_back(entry->year, entry->amount);
    }
    std::sort(values.begin(), values.end());
    EXPECT_EQ((std::vector<std::pair<int32_t, double>>{{2013, 25.0}, {2014, 30.0}}), values);
    EXPECT_GE(list.grow_step, 1000);
}

TEST_F(HistoryLeaders, PositionFilterKeepsOnlySeasonsMostlyPlayedThere)
{
    PLAYER* player = add_player(2);
    // With 600 appearances both seasons are far above the minimum, so only the position can drop
    // one.
    bat(player, 2013, 600, 150, 10);
    bat(player, 2014, 600, 150, 10);
    field(player, 2013, 2, 120, 1000);
    field(player, 2013, 3, 20, 150);
    field(player, 2014, 2, 30, 250);
    field(player, 2014, 3, 110, 900);
    using ENTRIES = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ((ENTRIES{{player->id, 2013}}), season_entries(HR, 2));
    // The player was created at position 2, yet 2014 counts for 3: the fielding lines of the
    // season decide, not his listed position.
    EXPECT_EQ((ENTRIES{{player->id, 2014}}), season_entries(HR, 3));
    EXPECT_EQ((ENTRIES{{player->id, 2013}, {player->id, 2014}}), season_entries(HR, 0));
}

TEST_F(HistoryLeaders, CareerMinimumsGrowWithRecordedSeasons)
{
    // 4 seasons: batting max(502, min(3240, round(202 x 3.1) = 626)) = 626;
    // pitching max(162, min(810, 202)) = 202.
    record_seasons(4);
    PLAYER* short_bat = add_player();
    bat(short_bat, 2012, 325, 100);
    bat(short_bat, 2013, 300, 100);  // 625
    PLAYER* long_bat = add_player();
    bat(long_bat, 2012, 326, 90);
    bat(long_bat, 2013, 300, 90);  // 626
    // The shorter career has the better average, 200 / 625 = .320 against 180 / 626 = .288, so its
    // absence comes from the minimum. Exactly 626 is enough here, unlike the single-season limit,
    // which has to be exceeded.
    EXPECT_EQ((std::vector<int32_t>{long_bat->id}), career_ids(AVG));

    PLAYER* short_arm = add_player(1);
    pitch(short_arm, 2013, 201, 20);
    PLAYER* long_arm = add_player(1);
    pitch(long_arm, 2013, 202, 90);
    PLAYER* best_arm = add_player(1);
    pitch(best_arm, 2012, 150, 30);
    pitch(best_arm, 2013, 150, 30);
    // The pitcher with 201 innings would lead at about 0.90 but falls one short. The other two
    // follow at 1.80 and 4.01, lowest first.
    EXPECT_EQ((std::vector<int32_t>{best_arm->id, long_arm->id}), career_ids(ERA));
}

TEST_F(HistoryLeaders, CareerCountsNeedOnlyGamesAndTieByName)
{
    PLAYER* b = add_player();
    // Baker is created before Adams, so an order by id would fail the check for ties by name.
    b->set_last_name(database, "Baker");
    bat(b, 2013, 40, 10, 7);
    PLAYER* a = add_player();
    a->set_last_name(database, "Adams");
    bat(a, 2013, 10, 3, 7);
    PLAYER* top = add_player();
    top->set_last_name(database, "Zane");
    bat(top, 2013, 10, 3, 9);
    PLAYER* retired = add_player();
    retired->retired = 1;
    bat(retired, 2010, 10, 3, 1);
    PLAYER* deleted = add_player();
    deleted->deleted = 1;
    // His 50 home runs would top the list, so a deleted player who slipped in would show at once.
    bat(deleted, 2010, 10, 3, 50);
    EXPECT_EQ((std::vector<int32_t>{top->id, a->id, b->id, retired->id}), career_ids(HR));

    database->active_players.add(a);
    // Being among the active players is not enough: this one is retired and has to be left out,
    // while the leader is missing because he was never added.
    database->active_players.add(retired);
    PTRARRAY active;
    get_career_leaders(league, &active, HR, 0, true);
    ASSERT_EQ(1, active.count);
    EXPECT_EQ(a, active.get(0));
}

TEST_F(HistoryLeaders, CareerFieldingNeedsHalfTheRoundedInnings)
{
    // One recorded season, a catcher: C = min(round(162 x 4 x 1), 4000) = 648, needs 324.
    record_seasons(1);
    PLAYER* enough = add_player(2);
    field(enough, 2013, 2, 40, 324);
    PLAYER* short_of = add_player(2);
    // He has more games, 60 against 40, but 323 innings miss the limit of 324 by one: the innings
    // qualify, the games only rank.
    field(short_of, 2013, 2, 60, 323);
    bat(enough, 2013, 100);
    bat(short_of, 2013, 100);
    PTRARRAY list;
    get_career_leaders(league, &list, FIELDING_G, 2, false);
    ASSERT_EQ(1, list.count);
    EXPECT_EQ(enough, list.get(0));
}

TEST_F(HistoryLeaders, TeamSeasonsDropZeroValuesAndOrderBothWays)
{
    // Strikeouts are set to ten times the home runs, so the team with more home runs also has more
    // strikeouts, and a low-is-best list has to turn the order round.
    auto season = [&](TEAM* owner, int32_t year, int32_t sub_league, int32_t hr, int16_t w, int16_t l) {
        auto* entry = new TEAM_HISTORY(owner->team_id);
        entry->year = year;
        entry->league_id = 1;
        entry->sub_league_id = sub_league;
        entry->batting_stats.hr = hr;
        entry->batting_stats.k = hr * 10;
        entry->w = w;
        entry->l = l;
        owner->history.add(entry);
    };
    TEAM* other = add_team();
    TEAM* gone = add_team();
    gone->deleted = 1;
    season(team, 2012, 0, 0, 0, 0);  // no home runs, no games
    season(team, 2013, 0, 150, 90, 72);
    season(other, 2013, 0, 180, 81, 81);
    season(other, 2014, 1, 250, 100, 62);  // other sub-league
    // This row and the one of the other sub-league hold the highest home run totals, so either
    // would head the list if its filter failed.
    season(gone, 2013, 0, 300, 100, 62);

    PTRARRAY best;
    PTRARRAY worst;
    // Team seasons use their own numbering: 509 gives the home runs here and 511 the strikeouts,
    // while the player lists take 511 for home runs.
    get_team_season_leaders(league, &best, &worst, 509, 0);
    ASSERT_EQ(2, best.count);
    ASSERT_EQ(2, worst.count);
    EXPECT_EQ(180.0, static_cast<TEAM_SEASON_LEADER*>(best.get(0))->value);
    EXPECT_EQ(other->team_id, static_cast<TEAM_SEASON_LEADER*>(best.get(0))->team_id);
    EXPECT_EQ(150.0, static_cast<TEAM_SEASON_LEADER*>(worst.get(0))->value);
    EXPECT_EQ(2013, static_cast<TEAM_SEASON_LEADER*>(worst.get(0))->year);

    // Strikeouts are best low; the winning share skips a team with no games.
    get_team_season_leaders(league, &best, &worst, 511, 0);
    // The same two lists are filled again; a count of 2 instead of 4 shows that they were emptied
    // first.
    ASSERT_EQ(2, best.count);
    EXPECT_EQ(1500.0, static_cast<TEAM_SEASON_LEADER*>(best.get(0))->value);
    get_team_season_leaders(league, &best, &worst, 403, 0);
    ASSERT_EQ(2, best.count);
    EXPECT_DOUBLE_EQ(90.0 / 162.0, static_cast<TEAM_SEASON_LEADER*>(best.get(0))->value);
    // 81 wins in 162 games give 0.5, below the 90 / 162 = 0.556 of the best side.
    EXPECT_DOUBLE_EQ(0.5, static_cast<TEAM_SEASON_LEADER*>(worst.get(0))->value);
    // Losses: the fewest head the best side, the most the worst side.
    get_team_season_leaders(league, &best, &worst, 402, 0);
    ASSERT_EQ(2, best.count);
    EXPECT_EQ(72.0, static_cast<TEAM_SEASON_LEADER*>(best.get(0))->value);
    EXPECT_EQ(81.0, static_cast<TEAM_SEASON_LEADER*>(worst.get(0))->value);
}

}  // namespace
