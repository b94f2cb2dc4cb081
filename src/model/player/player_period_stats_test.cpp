#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/season/scheduled_game.h"
#include "model/world/park.h"

namespace {

// The player bats and pitches for team 1 in games against team 2. The
// world's day is Wednesday 12 June 2013; team 1's park has a dome, team 2's
// is open.
class PeriodTotals : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        database.world->current_date.set_date(6, CURRENT_YEAR, 12);
        for (int16_t type : {1, 0}) {
            PARK* park = new PARK;
            park->type = type;
            database.set_park(park);
        }
        database.get_team(1)->park_id = 1;
        database.get_team(2)->park_id = 2;
        player.team_id = 1;
    }

    int32_t game(int32_t home, int32_t away, int16_t type, int month, int day, uint16_t time)
    {
        auto* g = new SCHEDULED_GAME;
        g->game_id = database.world->scheduled_games.count + 1;
        g->league_id = LEAGUE_ID;
        g->home_team = home;
        g->away_team = away;
        g->game_type = type;
        g->year = CURRENT_YEAR;
        g->month = uint8_t(month);
        g->day = uint8_t(day);
        g->time = time;
        database.world->scheduled_games.add(g);
        return g->game_id;
    }
    // Each game line counts a different power of two, so a total names the
    // lines it took.
    void log(int32_t game_id, int32_t weight, bool started)
    {
        auto* b = new BASIC_BATTING_STATS;
        b->game_id = game_id;
        b->team_id = 1;
        b->league_id = LEAGUE_ID;
        b->level_id = 1;
        b->split_id = 1;
        b->ab = int16_t(weight);
        b->gs = started ? 1 : 0;
        player.batting_game_logs.add(b);
        auto* p = new BASIC_PITCHING_STATS;
        p->game_id = game_id;
        p->team_id = 1;
        p->league_id = LEAGUE_ID;
        p->level_id = 1;
        p->split_id = 1;
        p->k = int16_t(weight);
        p->g = 1;
        p->gs = started ? 1 : 0;
        player.pitching_game_logs.add(p);
    }
    SHORT_BATTING_STATS* appearance(PTRARRAY& list, int32_t game_id, int32_t opponent, int32_t weight)
    {
        auto* pa = new SHORT_BATTING_STATS;
        pa->game_id = game_id;
        pa->team_id = 1;
        pa->opponent_player_id = opponent;
        pa->rbi = uint8_t(weight);
        list.add(pa);
        return pa;
    }
    int32_t person(uint8_t bats, uint8_t throws)
    {
        PLAYER* p = new PLAYER;
        p->bats = bats;
        p->throws = throws;
        database.add_player(p);
        return p->id;
    }

    PLAYER player;
};

TEST_F(PeriodTotals, GameLineCodes)
{
    const int32_t day_game = game(1, 2, GAME_TYPE_REGULAR_SEASON, 5, 1, 1659);
    const int32_t night_game = game(2, 1, GAME_TYPE_REGULAR_SEASON, 5, 2, 1700);
    const int32_t playoff = game(1, 2, GAME_TYPE_PLAYOFF, 10, 1, 1905);
    const int32_t spring = game(1, 2, GAME_TYPE_SPRING_TRAINING, 3, 10, 1305);
    const int32_t this_week = game(1, 2, GAME_TYPE_REGULAR_SEASON, 6, 10, 1905);  // Monday
    const int32_t last_week = game(2, 1, GAME_TYPE_REGULAR_SEASON, 6, 9, 1905);   // Sunday
    log(day_game, 1, true);
    log(night_game, 2, false);
    log(playoff, 4, true);
    log(spring, 8, true);
    log(this_week, 16, true);
    log(last_week, 32, false);
    log(99, 64, true);  // its game is gone

    struct CASE {
        int32_t period, split, team, batting, pitching;
    } cases[] = {
        {1, 0, 0, 1 + 2 + 16 + 32, 1 + 2 + 16 + 32},
        {0, 1, 0, 1 + 2 + 16 + 32, 1 + 2 + 16 + 32},
        {29, 0, 0, 1, 1},                     // 16:59 is a day game; spring training is not regular
        {30, 0, 0, 2 + 16 + 32, 2 + 16 + 32},  // 17:00 is night
        {4, 0, 0, 16, 16},
        {5, 0, 0, 32, 32},
        {10, 0, 0, 1 + 2, 1 + 2},             // May
        {16, 0, 0, 0, 0},                     // November
        {19, 0, 0, 8, 8},
        {21, 0, 0, 4, 4},
        {20, 0, 0, 0, 0},
        {25, 0, 0, 1 + 16, 1 + 16},
        {26, 0, 0, 2 + 32, 2 + 32},
        {27, 0, 0, 2 + 32, 2 + 32},           // at team 2's open park
        {28, 0, 0, 1 + 16, 1 + 16},
        {31, 0, 0, 1 + 16, 1 + 16},
        {32, 0, 0, 2 + 32, 2 + 32},
        {1, 0, 2, 1 + 2 + 16 + 32, 1 + 2 + 16 + 32},  // team 2 in every game
        {1, 0, 3, 0, 0},
        // Pitching takes a second code from its game lines; batting reads
        // plate appearances for it, and there are none here.
        {29, 25, 0, 0, 1},
        {30, 26, 0, 0, 2 + 32},
        {33, 0, 0, 0, 0},                     // plate-appearance codes give a pitcher nothing
        {2, 0, 0, 0, 0},
        {29, 42, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        player.calc_batting_stats_by_period(c.period, LEAGUE_ID, 0, c.team, c.split);
        player.calc_pitching_stats_by_period(c.period, LEAGUE_ID, 0, c.team, c.split);
        EXPECT_EQ(player.batting_totals.ab, c.batting) << "period " << c.period << " split " << c.split;
        EXPECT_EQ(player.pitching_totals.k, c.pitching) << "period " << c.period << " split " << c.split;
    }
    // Another league or level takes nothing.
    player.calc_batting_stats_by_period(1, 6, 0, 0, 0);
    EXPECT_EQ(player.batting_totals.ab, 0);
    player.calc_pitching_stats_by_period(1, LEAGUE_ID, 2, 0, 0);
    EXPECT_EQ(player.pitching_totals.k, 0);
}

TEST_F(PeriodTotals, PlateAppearanceCodes)
{
    const int32_t day_game = game(1, 2, GAME_TYPE_REGULAR_SEASON, 5, 1, 1659);
    const int32_t playoff = game(2, 1, GAME_TYPE_PLAYOFF, 10, 1, 1905);
    const int32_t lefty = person(1, 2), righty = person(1, 1);

    // A: against a left-hander, 0-2, runner on second, 1 out, close in the
    // eighth, pinch-hitting fourth. B: against a right-hander, 3-1, bases
    // empty, none out, second inning, ninth. C: a playoff plate appearance.
    SHORT_BATTING_STATS* a = appearance(player.plate_appearances, day_game, lefty, 1);
    a->strikes = 2;
    a->base2 = 1;
    a->outs = 1;
    a->close = 1;
    a->inning = 8;
    a->pinch = 1;
    a->spot = 4;
    SHORT_BATTING_STATS* b = appearance(player.plate_appearances, day_game, righty, 2);
    b->balls = 3;
    b->strikes = 1;
    b->inning = 2;
    b->spot = 9;
    SHORT_BATTING_STATS* c = appearance(player.plate_appearances, playoff, lefty, 4);
    c->inning = 11;
    appearance(player.plate_appearances, 99, lefty, 8);  // its game is gone

    struct CASE {
        int32_t period, split, rbi;
    } cases[] = {
        {2, 0, 1},  {3, 0, 2},  {33, 0, 1}, {34, 0, 1}, {37, 0, 1}, {35, 0, 2}, {38, 0, 0},
        {40, 0, 1}, {39, 0, 2}, {42, 0, 1}, {43, 0, 2}, {45, 0, 1}, {51, 0, 1}, {54, 0, 1},
        {62, 0, 2}, {64, 0, 1}, {65, 0, 2}, {69, 0, 1}, {74, 0, 2}, {75, 0, 0},
        // A split of 2 or more is a second code over the plate appearances.
        {1, 42, 1}, {29, 43, 2}, {25, 2, 1}, {26, 2, 0}, {21, 2, 4}, {21, 38, 4}, {31, 2, 0},
    };
    for (const CASE& k : cases) {
        player.calc_batting_stats_by_period(k.period, LEAGUE_ID, 0, 0, k.split);
        EXPECT_EQ(player.batting_totals.rbi, k.rbi) << "period " << k.period << " split " << k.split;
    }
    // A given team must have played in the game.
    player.calc_batting_stats_by_period(2, LEAGUE_ID, 0, 3, 0);
    EXPECT_EQ(player.batting_totals.rbi, 0);
    player.calc_batting_stats_by_period(2, LEAGUE_ID, 0, 2, 0);
    EXPECT_EQ(player.batting_totals.rbi, 1);
}

TEST_F(PeriodTotals, RecordsAgainstAPitcherJudgeTheBatterAndHisArm)
{
    const int32_t g = game(1, 2, GAME_TYPE_REGULAR_SEASON, 5, 1, 1905);
    const int32_t left = person(2, 1), right = person(1, 1), both = person(3, 1);
    PTRARRAY records;
    appearance(records, g, left, 1);
    appearance(records, g, right, 2);
    appearance(records, g, both, 4);
    appearance(records, g, 555, 8);  // a batter no longer in the world

    // A switch hitter bats left against a right-hander and right against a
    // left-hander.
    struct CASE {
        uint8_t throws;
        int32_t period, rbi;
    } cases[] = {{1, 2, 1 + 4}, {1, 3, 2}, {2, 2, 1}, {2, 3, 2 + 4}, {1, 1, 1 + 2 + 4 + 8}};
    for (const CASE& c : cases) {
        player.throws = c.throws;
        player.calc_batting_stats_for_plate_appearances(records, c.period, LEAGUE_ID, 0, 0, 0);
        EXPECT_EQ(player.batting_totals.rbi, c.rbi) << "throws " << int(c.throws) << " period " << c.period;
    }
    for (int32_t i = 0; i < records.count; ++i)
        delete static_cast<SHORT_BATTING_STATS*>(records.get(i));
}

TEST_F(PeriodTotals, PastYearsAndTheCareer)
{
    struct LINE {
        int16_t year;
        uint8_t split;
        int16_t ab;
    } lines[] = {{2011, 1, 1}, {2012, 1, 2}, {2012, 21, 4}, {2012, 0, 8}, {2013, 1, 16}};
    for (const LINE& l : lines) {
        auto* b = new BASIC_BATTING_STATS;
        b->year = l.year;
        b->team_id = 1;
        b->league_id = LEAGUE_ID;
        b->level_id = 1;
        b->split_id = l.split;
        b->ab = l.ab;
        b->g = 1;
        player.batting_lines.add(b);
        auto* p = new BASIC_PITCHING_STATS;
        p->year = l.year;
        p->team_id = 1;
        p->league_id = LEAGUE_ID;
        p->level_id = 1;
        p->split_id = l.split;
        p->k = l.ab;
        p->g = 1;
        player.pitching_lines.add(p);
    }
    struct CASE {
        int32_t period, split, total;
    } cases[] = {
        {22, 0, 2 + 8}, {23, 0, 1}, {24, 0, 1 + 2 + 8 + 16}, {24, 21, 4 + 8},
    };
    for (const CASE& c : cases) {
        player.calc_batting_stats_by_period(c.period, LEAGUE_ID, 0, 0, c.split);
        player.calc_pitching_stats_by_period(c.period, LEAGUE_ID, 0, 0, c.split);
        EXPECT_EQ(player.batting_totals.ab, c.total) << c.period << " " << c.split;
        EXPECT_EQ(player.pitching_totals.k, c.total) << c.period << " " << c.split;
    }
    // The level holds for the past years and the career alike.
    static_cast<BASIC_BATTING_STATS*>(player.batting_lines.get(3))->level_id = 3;
    static_cast<BASIC_PITCHING_STATS*>(player.pitching_lines.get(3))->level_id = 3;
    for (int32_t period : {22, 24}) {
        player.calc_batting_stats_by_period(period, LEAGUE_ID, 1, 0, 0);
        player.calc_pitching_stats_by_period(period, LEAGUE_ID, 1, 0, 0);
        EXPECT_EQ(player.batting_totals.ab, period == 22 ? 2 : 1 + 2 + 16) << period;
        EXPECT_EQ(player.pitching_totals.k, period == 22 ? 2 : 1 + 2 + 16) << period;
    }
}

}  // namespace
