#include "model/historical/historical_ratings.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/historical/historical_conversions.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

TEST(HistoricalRatings, BattingModesAndTargets)
{
    const struct {
        double at_bats;
        int32_t seasons;
        bool pitcher;
        int32_t mode, target;
    } cases[] = {
        {49, 1, false, 2, 150}, {50, 1, false, 1, 250}, {249, 1, false, 1, 250}, {250, 1, false, 0, 550},
        {24, 1, true, 2, 150},  {25, 1, true, 1, 250},  {125, 1, true, 0, 550},
        {99, 2, false, 2, 300}, {100, 2, false, 1, 500}, {500, 2, false, 0, 1100},
    };
    for (const auto& c : cases) {
        const RATING_TARGET t = choose_batting_target(c.at_bats, c.seasons, 50, 250, c.pitcher);
        EXPECT_EQ((std::vector<int32_t>{t.mode, t.target}), (std::vector<int32_t>{c.mode, c.target}))
            << c.at_bats << " at-bats, " << c.seasons << " seasons" << (c.pitcher ? ", pitcher" : "");
    }
    EXPECT_EQ(get_seasons_factor(0, false), 1);
    EXPECT_EQ(get_seasons_factor(2, false), 3);
    EXPECT_EQ(get_seasons_factor(2, true), 4);
}

TEST(HistoricalRatings, PitchingModesAndTargets)
{
    const struct {
        double innings;
        bool starter, talents;
        int32_t mode, target;
    } cases[] = {
        {99, true, true, 1, 500},   // a starter's threshold is 4 x 25
        {99, true, false, 1, 100},
        {100, true, true, 0, 550},
        {39, true, true, 2, 320},   // below 4 x 10: 10 x 8 x 4
        {39, true, false, 2, 40},
        {9, false, true, 2, 80},
        {24.9, false, false, 1, 25},
        {25, false, false, 0, 550},
    };
    for (const auto& c : cases) {
        const RATING_TARGET t = choose_pitching_target(c.innings, 1, 10, 25, c.starter, c.talents);
        EXPECT_EQ((std::vector<int32_t>{t.mode, t.target}), (std::vector<int32_t>{c.mode, c.target}))
            << c.innings << (c.starter ? " starter" : " reliever") << (c.talents ? " talents" : " potential");
    }
}

TEST(HistoricalRatings, CorrectionsOfBattingRates)
{
    BATTING_RATES rates;
    rates.home_runs = 45;
    rates.hits = 165;
    rates.strikeouts = 100;
    rates.at_bats = 550;
    correct_batting_rates(&rates, 1998, false);
    EXPECT_DOUBLE_EQ(rates.home_runs, 43);
    EXPECT_DOUBLE_EQ(rates.avg, 0.3);
    EXPECT_DOUBLE_EQ(rates.babip, 122.0 / 407.0);

    rates.home_runs = 45;
    correct_batting_rates(&rates, 1990, false);
    EXPECT_DOUBLE_EQ(rates.home_runs, 45);

    // Old sluggers lose a quarter of their walks above 70; no balls in play
    // give a rate of 0; the talents of the earliest seasons hit 6 batters.
    BATTING_RATES old;
    old.home_runs = 30;
    old.walks = 110;
    old.strikeouts = 520;
    old.hits = 40;
    old.hit_by_pitch = 1;
    correct_batting_rates(&old, 1886, false);
    EXPECT_DOUBLE_EQ(old.at_bats, 550);
    EXPECT_DOUBLE_EQ(old.walks, 100);
    EXPECT_DOUBLE_EQ(old.babip, 0.0);
    EXPECT_DOUBLE_EQ(old.hit_by_pitch, 1);
    correct_batting_rates(&old, 1886, true);
    EXPECT_DOUBLE_EQ(old.hit_by_pitch, 6);
}

TEST(HistoricalRatings, RolesOfPitchers)
{
    const struct {
        int32_t games, starts, saves, base;
        int32_t role;
    } cases[] = {
        {30, 15, 0, 0, 11},   // half his games started: a starter
        {30, 10, 0, 0, 11},   // a third, and 10 starts of 5: a swing man
        {40, 0, 40, 0, 13},   // every game saved: a closer
        {40, 0, 39, 0, 12},
        {9, 0, 9, 0, 12},     // too few saves to close
        {60, 20, 0, 1, 11},   // three years: 20 of 25 starts, a third of the games
        {60, 11, 0, 1, 12},   // fewer than half of 25
    };
    for (const auto& c : cases)
        EXPECT_EQ(choose_pitcher_role(c.games, c.starts, 300, c.saves, c.base).role, c.role)
            << c.games << " games, " << c.starts << " starts, " << c.saves << " saves";
    // Starter (300 - 15 x 9) / 15 x 9.25 = 101.75; none below 100.
    EXPECT_EQ(choose_pitcher_role(30, 15, 300, 0, 0).stamina, 102);
    EXPECT_EQ(choose_pitcher_role(20, 20, 0, 0, 0).stamina, 100);
    // Swing man (400 - 20 x 9) / 10 x 4.625 = 101.75, kept within 25..80.
    EXPECT_EQ(choose_pitcher_role(30, 10, 400, 0, 0).stamina, 80);
    EXPECT_EQ(choose_pitcher_role(30, 10, 200, 0, 0).stamina, 25);
    // Reliever 150 / 40 x 3.5 = 13.125, kept within 1..24.
    EXPECT_EQ(choose_pitcher_role(40, 0, 150, 0, 0).stamina, 13);
    EXPECT_EQ(choose_pitcher_role(40, 0, 1500, 0, 0).stamina, 24);
    EXPECT_EQ(choose_pitcher_role(0, 0, 0, 0, 0).stamina, 1);
}

// Every draw of the script returns r = 0, so r(n) is 1.
class ScriptedDraws {
public:
    explicit ScriptedDraws(int count) : values(count, 0) { set_random_script(values.data(), count); }
    ~ScriptedDraws() { set_random_script(nullptr, 0); }

private:
    std::vector<int32_t> values;
};

TEST(HistoricalRatings, SpeedBands)
{
    const struct {
        double attempts;
        int32_t at_bats;
        int32_t speed;
    } cases[] = {
        {0, 500, 6},     {1.9, 500, 6},   {2, 500, 11},   {4.9, 500, 21},   {10, 500, 61},
        {29.9, 500, 136}, {31, 500, 146},  {31, 200, 146}, {34, 500, 156},   {36, 200, 146},
        {36, 500, 167},  {42.5, 500, 180}, {50, 500, 185}, {65, 500, 204},   {100, 500, 238},
        {500, 500, 238},
    };
    for (const auto& c : cases) {
        ScriptedDraws draws(1);
        EXPECT_EQ(speed_from_attempts(c.attempts, c.at_bats), c.speed) << c.attempts << " at " << c.at_bats;
    }
}

TEST(HistoricalRatings, StealingBands)
{
    EXPECT_EQ(stealing_from_success(0.5, 3), 21);     // (0.5 + 0.55) x 20
    EXPECT_EQ(stealing_from_success(0.5, 14), 115);   // x 110, cut
    EXPECT_EQ(stealing_from_success(0.5, 29), 121);   // (0.5 + 0.6) x 110
    EXPECT_EQ(stealing_from_success(0.75, 59), 165);  // x 220
    EXPECT_EQ(stealing_from_success(0.75, 60), 188);  // x 250, rounded
}

TEST(HistoricalRatings, InjuryProneness)
{
    const struct {
        int32_t games, proneness;
    } batters[] = {
        {20, 160}, {0, 160},   {160, 1},  // G - 2 games
        {159, 15}, {156, 15},  {155, 35}, {146, 35},
        {21, 157},  // 180 - 21 x 180 / 162
        {100, 69}, {140, 35},  // 24.4, at least 35
    };
    for (const auto& c : batters)
        EXPECT_EQ(batter_proneness(c.games, 162), c.proneness) << c.games;

    EXPECT_EQ(pitcher_proneness(10, 10, 162, 5), 160);
    EXPECT_EQ(pitcher_proneness(34, 34, 162, 5), 1);   // 33 starts above 162 / 5
    EXPECT_EQ(pitcher_proneness(31, 31, 162, 5), 20);  // 30 above 29
    EXPECT_EQ(pitcher_proneness(81, 0, 162, 5), 25);
    EXPECT_EQ(pitcher_proneness(40, 10, 162, 5), 91);  // 180 - 40 x 180 / 81 = 91.1
    EXPECT_EQ(pitcher_proneness(30, 20, 162, 5), 57);  // 180 - 20 x 180 / 29.16 = 56.5
    EXPECT_EQ(pitcher_proneness(30, 20, 162, 0), 155);  // no rotation counts as one starter
}

BASIC_BATTING_STATS* add_batting_line(PLAYER* player, int16_t year, int16_t games, int16_t pa, uint8_t sh)
{
    BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS();
    line->year = year;
    line->g = games;
    line->pa = pa;
    line->ab = pa;
    line->sh = sh;
    player->real_batting_lines.add(line);
    return line;
}

TEST(HistoricalRatings, RunningStepSetsBuntingAndProneness)
{
    LEAGUE league;
    league.rules_schedule_games_per_team = 162;
    PLAYER player;
    player.position = 6;
    player.historical_stats_year = 1950;
    player.prone_leg = 0;
    add_batting_line(&player, 1950, 20, 300, 10);
    add_batting_line(&player, 1948, 150, 600, 50);  // outside a one-year window
    league.calc_running_from_stats(&player);
    // 10 / 300 x 6 x 666 = 133.2.
    EXPECT_EQ(player.internal_batting_ratings_misc.bunt, 133);
    EXPECT_EQ(player.prone_overall, 160);
    EXPECT_EQ(player.prone_back, 160);
    EXPECT_EQ(player.prone_arm, 160);
    EXPECT_GT(player.internal_running_ratings.speed, 0);

    // Before 1895, or with too little batting, the bunting talents are
    // rolled and the hitter type kept.
    for (int16_t year : {1890, 1950}) {
        PLAYER rolled;
        rolled.position = 6;
        rolled.historical_stats_year = year;
        rolled.internal_batting_ratings_misc.hitter_type = 1;
        add_batting_line(&rolled, year, 20, year == 1890 ? 300 : 150, 0);
        league.calc_running_from_stats(&rolled);
        EXPECT_GT(rolled.internal_batting_ratings_misc.bunt, 0) << year;
        EXPECT_GT(rolled.internal_batting_ratings_misc.bunt_for_hit, 0) << year;
        EXPECT_EQ(rolled.internal_batting_ratings_misc.hitter_type, 1) << year;
    }
}

TEST(HistoricalRatings, PitcherRoleStepFromTheSeason)
{
    LEAGUE league;
    league.pitcher_stamina_base = 0;
    PLAYER player;
    player.historical_stats_year = 1970;
    for (int16_t year : {1969, 1970}) {
        BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS();
        line->year = year;
        line->g = 30;
        line->gs = year == 1970 ? 15 : 0;
        line->ip = 100;
        line->gb = 60;
        line->fb = 40;
        player.real_pitching_lines.add(line);
    }
    league.calc_pitcher_role_from_stats(&player);
    EXPECT_EQ(player.role, 11);
    EXPECT_EQ(player.internal_pitching_ratings_misc.stamina, 102);
    EXPECT_EQ(player.internal_pitching_ratings_misc.ground_fly, 60);
}

TEST(HistoricalRatings, PitchingCorrections)
{
    PITCHING_RATES rates;
    rates.home_runs = 2;
    limit_pitching_home_runs(&rates, 16);  // a quarter of the league's 16
    EXPECT_DOUBLE_EQ(rates.home_runs, 4);
    rates.home_runs = 31;
    limit_pitching_home_runs(&rates, 16);
    EXPECT_DOUBLE_EQ(rates.home_runs, 25);

    // A record of 600 plate appearances from 300 batters faced doubles the
    // counts: 12 hit batsmen (at most 10), 2 balks, 10 wild pitches (above 8:
    // 3 fewer, at most 6).
    PITCHING_RATES talents;
    talents.plate_appearances = 600;
    talents.strikeouts = 100;
    talents.home_runs = 20;
    talents.walks = 50;
    correct_pitching_rates(&talents, {300, 6, 1, 5}, 1990, true);
    EXPECT_DOUBLE_EQ(talents.hit_batsmen, 10);
    EXPECT_DOUBLE_EQ(talents.balks, 2);
    EXPECT_DOUBLE_EQ(talents.wild_pitches, 6);
    EXPECT_DOUBLE_EQ(talents.strikeouts, 104);
    EXPECT_DOUBLE_EQ(talents.home_runs, 19.4);
    EXPECT_DOUBLE_EQ(talents.walks, 49);
    PITCHING_RATES early;
    early.plate_appearances = 600;
    early.strikeouts = 100;
    correct_pitching_rates(&early, {0, 2, 0, 4}, 1886, false);
    EXPECT_DOUBLE_EQ(early.hit_batsmen, 6);      // the earliest seasons
    EXPECT_DOUBLE_EQ(early.wild_pitches, 4);     // no batters faced: factor 1
    EXPECT_DOUBLE_EQ(early.strikeouts, 100);     // before 1973 no shift

    // 10 starts in 30 games: 50 / 70 x 0.25 + 0.75 of the strikeouts.
    PITCHING_RATES starter;
    starter.strikeouts = 140;
    starter.home_runs = 1;
    apply_starter_factor(&starter, 30, 10, false, 20);
    EXPECT_DOUBLE_EQ(starter.strikeouts, 140 * (50.0 / 70 * 0.25 + 0.75));
    EXPECT_DOUBLE_EQ(starter.home_runs, 5);
    PITCHING_RATES closer;
    closer.strikeouts = 100;
    apply_starter_factor(&closer, 60, 0, true, 0);
    EXPECT_DOUBLE_EQ(closer.strikeouts, 80);  // 0.75 + 0.05
    PITCHING_RATES idle;
    idle.strikeouts = 100;
    apply_starter_factor(&idle, 0, 0, false, 0);
    EXPECT_DOUBLE_EQ(idle.strikeouts, 100);
}

TEST(HistoricalRatings, TalentStepKeepsWhatNeedsNoConversion)
{
    LEAGUE league;
    PLAYER player;
    player.historical_stats_year = 1930;
    player.position = 1;
    player.internal_pitching_ratings_misc.hold = 40;
    BASIC_FIELDING_STATS* fielding = new BASIC_FIELDING_STATS();
    fielding->year = 1930;
    fielding->position = 9;
    fielding->g = 100;
    player.real_fielding_lines.add(fielding);
    BASIC_BATTING_STATS* batting = add_batting_line(&player, 1930, 100, 400, 0);
    batting->d = 20;
    batting->t = 5;
    league.calc_talents_from_stats(&player);
    EXPECT_EQ(player.position, 9);
    EXPECT_EQ(player.internal_pitching_ratings_misc.hold, 0);
    EXPECT_DOUBLE_EQ(player.triples_share, 0.2);
}

// Career lines of (year, at-bats, hits, home runs).
PTRARRAY* career(PTRARRAY* lines, std::initializer_list<std::array<int16_t, 4>> seasons)
{
    for (const auto& s : seasons) {
        BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS();
        line->year = s[0];
        line->ab = s[1];
        line->pa = s[1];
        line->h = s[2];
        line->hr = static_cast<uint8_t>(s[3]);
        line->g = 1;
        lines->add(line);
    }
    return lines;
}

TEST(HistoricalRatings, PotentialBattingSelection)
{
    PLAYER player;  // owns the lines
    PTRARRAY& lines = player.real_batting_lines;
    career(&lines, {{1960, 300, 60, 2}, {1961, 500, 250, 40}, {1962, 500, 120, 10}, {1963, 100, 20, 0}});
    BATTING_STATS total;
    sum_potential_batting_lines(lines, 1962, 1, 0, &total);  // the window 1961..1963
    EXPECT_EQ(total.ab, 1100);
    sum_potential_batting_lines(lines, 1962, 0, 1, &total);  // from 1962 on
    EXPECT_EQ(total.ab, 600);
    // Peak seasons: 350 at-bats a line; 1961 and 1962 have as many, and only
    // 1961's (250 + 4 x 40) / 500 = .820 reaches the career's OPS of .754.
    sum_potential_batting_lines(lines, 1962, 0, 2, &total);
    EXPECT_EQ(total.ab, 500);
    EXPECT_EQ(total.h, 250);
    // Remaining peak seasons: 1962 and 1963 average 300; 1962 reaches it but
    // falls short of their OPS, so the whole career counts.
    sum_potential_batting_lines(lines, 1962, 0, 3, &total);
    EXPECT_EQ(total.ab, 1400);

    // An average below 250 at-bats a line takes the whole career.
    PLAYER part_timer;
    career(&part_timer.real_batting_lines, {{1960, 200, 60, 2}, {1961, 290, 100, 20}, {1962, 200, 40, 1}});
    sum_potential_batting_lines(part_timer.real_batting_lines, 1961, 0, 2, &total);
    EXPECT_EQ(total.ab, 690);
    // Two lines are taken whole in every base.
    PLAYER rookie;
    career(&rookie.real_batting_lines, {{1960, 10, 1, 0}, {1965, 20, 2, 0}});
    for (int32_t base = 0; base <= 3; ++base) {
        sum_potential_batting_lines(rookie.real_batting_lines, 1965, 0, base, &total);
        EXPECT_EQ(total.ab, 30) << base;
    }
}

TEST(HistoricalRatings, PotentialPitchingSelection)
{
    PLAYER player;
    for (const auto& s : std::initializer_list<std::array<int16_t, 4>>{
             {1970, 800, 200, 100}, {1971, 700, 200, 60}, {1972, 100, 30, 30}}) {
        BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS();
        line->year = s[0];
        line->ab = s[1];
        line->ip = s[2];
        line->r = s[3];
        line->g = 1;
        player.real_pitching_lines.add(line);
    }
    PITCHING_STATS total;
    // 533 at-bats against a line: 1970 (4.5 runs per nine) is above the
    // career's 3.8, 1971 (2.7) is a peak season.
    sum_potential_pitching_lines(player.real_pitching_lines, 1971, 0, 2, 250, &total);
    EXPECT_EQ(total.ab, 700);
    // Below a threshold of 600 at-bats against a line the career counts.
    sum_potential_pitching_lines(player.real_pitching_lines, 1971, 0, 2, 600, &total);
    EXPECT_EQ(total.ab, 1600);
    sum_potential_pitching_lines(player.real_pitching_lines, 1971, 0, 0, 250, &total);
    EXPECT_EQ(total.ab, 700);
}

// A league-average baseline per 550 at-bats.
void set_baseline(LEAGUE* league)
{
    BATTING_STATS& b = *league->stats_baseline_batting;
    b.ab = 550;
    b.h = 150;
    b.d = 30;
    b.t = 5;
    b.hr = 16;
    b.bb = 50;
    b.k = 100;
    b.hp = 5;
    b.pa = 605;
}

BATTING_STATS batting_total(int32_t ab, int32_t hr, int32_t bb, int32_t ibb)
{
    BATTING_STATS total;
    total.g = 100;
    total.ab = ab;
    total.h = ab * 27 / 100;
    total.d = ab / 20;
    total.t = ab / 100;
    total.hr = hr;
    total.bb = bb;
    total.ibb = ibb;
    total.k = ab / 6;
    total.hp = 3;
    total.pa = ab + bb + 3;
    return total;
}

std::vector<double> rate_counts(const BATTING_RATES& r)
{
    return {r.hits, r.doubles, r.triples, r.home_runs, r.walks, r.strikeouts, r.hit_by_pitch, r.babip};
}

TEST(HistoricalRatings, BattingConversionChoosesTheTopUpAndCorrects)
{
    LEAGUE league;
    set_baseline(&league);
    PLAYER player;
    player.historical_stats_year = 1985;

    // Thresholds 50 and 250 in a one-year window; a pitcher's batting is
    // judged on half of them in the talents step only.
    const struct {
        int32_t at_bats;
        int32_t position;
        bool talents_step;
        int32_t target, mode;
    } cases[] = {
        {49, 6, false, 150, 2}, {50, 6, false, 250, 1}, {250, 6, true, 550, 0},  {24, 1, true, 150, 2},
        {25, 1, true, 250, 1},  {25, 1, false, 150, 2}, {125, 1, true, 550, 0},
    };
    for (const auto& c : cases) {
        player.position = static_cast<uint8_t>(c.position);
        const BATTING_STATS total = batting_total(c.at_bats, 1, 10, 0);
        BATTING_RATES converted;
        ASSERT_TRUE(convert_historical_batting(league, player, total, c.talents_step, &converted));
        BATTING_RATES expected;
        top_up_batting_line(c.target, c.mode, total, *league.stats_baseline_batting, &expected, c.position == 1);
        correct_batting_rates(&expected, 1985, c.talents_step);
        EXPECT_EQ(rate_counts(converted), rate_counts(expected))
            << c.at_bats << " at-bats, position " << c.position << (c.talents_step ? ", talents" : "");
    }

    // 45 home runs per 550 at-bats: 43 after 1993, 45 before; intentional
    // walks do not count.
    player.position = 6;
    for (const auto& c : {std::pair{1998, 43.0}, std::pair{1990, 45.0}}) {
        player.historical_stats_year = c.first;
        BATTING_RATES r;
        ASSERT_TRUE(convert_historical_batting(league, player, batting_total(550, 45, 60, 10), false, &r));
        EXPECT_DOUBLE_EQ(r.home_runs, c.second) << c.first;
        EXPECT_DOUBLE_EQ(r.walks, 50) << c.first;
    }

    // More intentional walks than walks (a damaged line) leave none.
    BATTING_RATES damaged;
    ASSERT_TRUE(convert_historical_batting(league, player, batting_total(550, 10, 5, 40), false, &damaged));
    EXPECT_DOUBLE_EQ(damaged.walks, 0);

    // A league of rookies from all eras rates a 1908 season on the neutral
    // scale: 2 home runs become 9.
    player.historical_stats_year = 1908;
    league.random_rookies_all_eras = 1;
    BATTING_RATES deadball;
    ASSERT_TRUE(convert_historical_batting(league, player, batting_total(550, 2, 40, 0), false, &deadball));
    EXPECT_DOUBLE_EQ(deadball.home_runs, 9);

    // No games: nothing converted, nothing written.
    BATTING_RATES untouched;
    untouched.hits = 77;
    EXPECT_FALSE(convert_historical_batting(league, player, BATTING_STATS(), false, &untouched));
    EXPECT_DOUBLE_EQ(untouched.hits, 77);
}

TEST(HistoricalRatings, PitchingConversionTargetsByRoleAndStep)
{
    LEAGUE league;
    set_baseline(&league);
    PLAYER player;
    player.historical_stats_year = 1985;
    player.position = 1;

    PITCHING_STATS total;
    total.g = 20;
    total.gs = 20;
    total.ip = 99;
    total.ab = 380;
    total.bf = 420;
    total.hra = 12;
    total.bb = 40;
    total.iw = 5;
    total.k = 60;
    total.hp = 2;
    // A starter's 99 innings are below 4 x 25: adjusted, toward 100 at-bats
    // against in the potential step and 500 in the talents step. A reliever
    // with as many innings is judged as he is.
    const struct {
        int32_t role;
        bool talents_step;
        int32_t target, mode;
    } cases[] = {{11, false, 100, 1}, {11, true, 500, 1}, {12, false, 550, 0}, {12, true, 550, 0}};
    for (const auto& c : cases) {
        player.role = static_cast<uint8_t>(c.role);
        PITCHING_RATES converted;
        ASSERT_TRUE(convert_historical_pitching(league, &player, total, c.talents_step, false, &converted));
        PITCHING_STATS net = total;
        net.bb -= net.iw;
        PITCHING_RATES expected;
        top_up_pitching_line(c.target, c.mode, net, *league.stats_baseline_batting, &expected, false);
        EXPECT_DOUBLE_EQ(converted.walks, c.talents_step ? expected.walks * 1.07 : expected.walks)
            << c.role << (c.talents_step ? ", talents" : "");
        EXPECT_DOUBLE_EQ(converted.plate_appearances, expected.plate_appearances) << c.role;
        EXPECT_EQ(player.internal_pitching_ratings_misc.velocity,
                  player.calc_velocity_rating(converted.strikeouts));
        EXPECT_EQ(player.internal_pitching_ratings_misc.ground_fly,
                  player.calc_ground_fly_rating(converted.home_runs, 16));
    }

    // From 1973 the designated hitter shifts the talents step's walks and
    // strikeouts.
    player.role = 12;
    PITCHING_RATES with_dh, without_dh;
    ASSERT_TRUE(convert_historical_pitching(league, &player, total, true, true, &with_dh));
    ASSERT_TRUE(convert_historical_pitching(league, &player, total, true, false, &without_dh));
    EXPECT_LT(with_dh.walks, without_dh.walks);
    EXPECT_GT(with_dh.strikeouts, without_dh.strikeouts);
    EXPECT_FALSE(convert_historical_pitching(league, &player, PITCHING_STATS(), true, false, &with_dh));
}

// A league in a world with one club and its park; players with real lines.
class HistoricalRatingsWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = current_database;
        database = make_current_test_database("historical_ratings");
        league = new LEAGUE();
        league->league_id = 1;
        database->world->leagues.add(league);
        set_baseline(league);
        for (int32_t dh = 0; dh <= 1; ++dh) {
            SUB_LEAGUE* sub = new SUB_LEAGUE();
            sub->id = dh;
            sub->designated_hitter = static_cast<uint8_t>(dh);
            league->sub_leagues.add(sub);
        }
        park = new PARK();
        database->parks.add(park);
        team = new TEAM();
        database->add_team(team);
        team->league_id = 1;
        team->abbr.set("HOM");
        duva_srand(60);
    }

    void TearDown() override
    {
        delete database;
        current_database = previous;
    }

    static BASIC_BATTING_STATS* hitter_line(PTRARRAY* lines, int16_t year, uint8_t home_runs)
    {
        BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->g = 150;
        line->ab = 550;
        line->pa = 610;
        line->h = 160;
        line->d = 30;
        line->t = 4;
        line->hr = home_runs;
        line->bb = 55;
        line->k = 90;
        line->hp = 5;
        lines->add(line);
        return line;
    }

    static BASIC_PITCHING_STATS* pitcher_line(PTRARRAY* lines, int16_t year)
    {
        BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS();
        line->year = year;
        line->g = 33;
        line->gs = 33;
        line->ip = 220;
        line->ab = 800;
        line->bf = 880;
        line->ha = 200;
        line->hra = 20;
        line->bb = 70;
        line->k = 160;
        line->hp = 4;
        lines->add(line);
        return line;
    }

    DATABASE* previous = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    PARK* park = nullptr;
    TEAM* team = nullptr;
};

TEST_F(HistoricalRatingsWorld, PotentialsFollowTheStatisticsAndTheWorldsThresholds)
{
    PLAYER slugger, slap_hitter;
    for (PLAYER* p : {&slugger, &slap_hitter}) {
        p->position = 3;
        p->historical_stats_year = 1985;
        p->internal_pitching_ratings_talent.stuff = 77;  // no pitching lines: kept
    }
    hitter_line(&slugger.real_batting_lines, 1985, 40);
    hitter_line(&slap_hitter.real_batting_lines, 1985, 2);
    league->calc_potential_from_stats(&slugger);
    league->calc_potential_from_stats(&slap_hitter);
    EXPECT_GT(slugger.internal_batting_ratings_talent.power, slap_hitter.internal_batting_ratings_talent.power);
    EXPECT_EQ(slugger.internal_pitching_ratings_talent.stuff, 77);
    // The second set of potentials follows.
    EXPECT_EQ(slugger.true_potential_batting.power, slugger.internal_batting_ratings_talent.power);
    EXPECT_EQ(slugger.true_potential_batting.contact, slugger.internal_batting_ratings_talent.contact);
    EXPECT_EQ(slugger.true_potential_pitching.stuff, 77);

    // 550 at-bats fall short of a world threshold of 600: the season is
    // padded with a weakened share of the league line.
    const int16_t power = slugger.internal_batting_ratings_talent.power;
    database->world->settings.stat_threshold_1 = 600;
    league->calc_potential_from_stats(&slugger);
    EXPECT_LT(slugger.internal_batting_ratings_talent.power, power);

    // A fielder who pitched a little gets pitching potentials and pitches.
    BASIC_PITCHING_STATS* mop_up = pitcher_line(&slap_hitter.real_pitching_lines, 1985);
    mop_up->g = 2;
    mop_up->gs = 0;
    mop_up->ip = 3;
    mop_up->ab = 15;
    league->calc_potential_from_stats(&slap_hitter);
    EXPECT_NE(slap_hitter.internal_pitching_ratings_talent.stuff, 77);
    EXPECT_GT(slap_hitter.count_pitches(true), 0);
    EXPECT_EQ(slap_hitter.true_potential_pitching.control, slap_hitter.internal_pitching_ratings_talent.control);
}

TEST_F(HistoricalRatingsWorld, TalentsTakeRealLinesOutOfTheirPark)
{
    // A park that doubles home runs for a right-handed batter at half
    // strength: (3 + 1) / 2.
    park->hr_r = 3.0;
    park->hr_l = 3.0;
    park->avg_r = park->avg_l = park->d = park->t = 1.0;
    team->park_id = 1;
    // Splits without random spreads, so equal lines give equal ratings.
    database->world->settings.historical_import_option = 0;

    PLAYER at_home, elsewhere, by_abbreviation, neutral;
    for (PLAYER* p : {&at_home, &elsewhere, &by_abbreviation, &neutral}) {
        p->position = 7;
        p->bats = 1;
        p->historical_stats_year = 1985;
    }
    hitter_line(&at_home.real_batting_lines, 1985, 30)->team_id = 1;
    hitter_line(&elsewhere.real_batting_lines, 1985, 30)->team_id = 9;
    BASIC_BATTING_STATS* named = hitter_line(&by_abbreviation.real_batting_lines, 1985, 30);
    named->team_id = 9;
    named->historical_team_id.set("HOM");
    hitter_line(&neutral.neutralized_batting_lines, 1985, 30)->team_id = 1;
    for (PLAYER* p : {&at_home, &elsewhere, &by_abbreviation})
        league->calc_talents_from_stats(p);
    league->ratings_base_neutralized = 1;
    league->calc_talents_from_stats(&neutral);

    EXPECT_LT(at_home.internal_batting_ratings_overall.power, elsewhere.internal_batting_ratings_overall.power);
    EXPECT_EQ(by_abbreviation.internal_batting_ratings_overall.power, at_home.internal_batting_ratings_overall.power);
    EXPECT_EQ(neutral.internal_batting_ratings_overall.power, elsewhere.internal_batting_ratings_overall.power);
    // Split groups are built from the new overall group.
    EXPECT_GT(at_home.internal_batting_ratings_vsl.power, 0);
    EXPECT_GT(at_home.internal_batting_ratings_vsr.power, 0);
}

TEST_F(HistoricalRatingsWorld, PitchingTalentsForPitchersWithRealInnings)
{
    team->park_id = 0;
    PLAYER dh_league, no_dh, fielder, neutral_only;
    for (PLAYER* p : {&dh_league, &no_dh, &fielder, &neutral_only}) {
        p->position = 1;
        p->role = 11;
        p->throws = 1;
        p->historical_stats_year = 1985;
        p->internal_pitching_ratings_misc.stamina = 150;
        p->internal_pitching_ratings_overall.control = 7;
    }
    fielder.position = 6;
    TEAM* dh_team = new TEAM();
    database->add_team(dh_team);
    dh_team->league_id = 1;
    dh_team->sub_league_id = 1;
    pitcher_line(&dh_league.real_pitching_lines, 1985)->team_id = 2;
    pitcher_line(&no_dh.real_pitching_lines, 1985)->team_id = 1;
    pitcher_line(&fielder.real_pitching_lines, 1985)->team_id = 1;
    pitcher_line(&neutral_only.neutralized_pitching_lines, 1985);
    // Potentials first, as the rebuild does: they choose the pitches.
    for (PLAYER* p : {&dh_league, &no_dh, &fielder, &neutral_only}) {
        league->calc_potential_from_stats(p);
        league->calc_talents_from_stats(p);
    }
    // Fewer walks with the designated hitter: better control.
    EXPECT_GT(dh_league.internal_pitching_ratings_overall.control, no_dh.internal_pitching_ratings_overall.control);
    EXPECT_GT(no_dh.internal_pitching_ratings_overall.control, 7);
    EXPECT_GT(no_dh.count_pitches(false), 0);
    EXPECT_GT(no_dh.internal_pitching_ratings_misc.hold, 0);  // rolled for a pitcher without one
    // A fielder, or a pitcher without real innings in the window, keeps his
    // pitching talents; a fielder holds no runners.
    EXPECT_EQ(fielder.internal_pitching_ratings_overall.control, 7);
    EXPECT_EQ(fielder.internal_pitching_ratings_misc.hold, 0);
    EXPECT_EQ(neutral_only.internal_pitching_ratings_overall.control, 7);
}

TEST(HistoricalRatings, ImporterTargetsHalveAPitchersBattingByWholeNumbers)
{
    // The importers' thresholds (weaken 50, adjust 300, or an odd weaken
    // of 51): a pitcher's batting is judged on whole halves, the targets
    // stay three times the full weaken threshold or the adjust threshold.
    const struct {
        double at_bats;
        int32_t weaken;
        bool pitcher, whole_halves;
        int32_t mode, target;
    } cases[] = {
        {20, 50, true, true, 2, 150},  {20, 50, false, true, 2, 150}, {30, 50, true, true, 1, 300},
        {30, 50, false, true, 2, 150}, {149, 50, true, true, 1, 300}, {150, 50, true, true, 0, 550},
        {25, 51, true, true, 1, 300},  {25, 51, true, false, 2, 153},
    };
    for (const auto& c : cases) {
        const RATING_TARGET t = choose_batting_target(c.at_bats, 1, c.weaken, 300, c.pitcher, c.whole_halves);
        EXPECT_EQ((std::vector<int32_t>{t.mode, t.target}), (std::vector<int32_t>{c.mode, c.target}))
            << c.at_bats << " at-bats, weaken " << c.weaken << (c.pitcher ? ", pitcher" : "")
            << (c.whole_halves ? ", whole halves" : "");
    }
    // The importers' innings thresholds 10 and 40: 35 innings weaken a
    // starter (below 4 x 10) toward 320 at-bats against and adjust a
    // reliever toward 200.
    const RATING_TARGET starter = choose_pitching_target(35, 1, 10, 40, true, true);
    const RATING_TARGET reliever = choose_pitching_target(35, 1, 10, 40, false, true);
    EXPECT_EQ((std::vector<int32_t>{starter.mode, starter.target, reliever.mode, reliever.target}),
              (std::vector<int32_t>{2, 320, 1, 200}));
}

TEST(HistoricalRatings, HomeRunFloorsAndTheImportersBabip)
{
    // League home runs 18: a third is 6, a quarter 4.5; never above 25.
    const struct {
        double home_runs, divisor, limited;
    } cases[] = {{0, 3.0, 6}, {0, 4.0, 4.5}, {5, 4.0, 5}, {5, 3.0, 6}, {40, 3.0, 25}, {40, 4.0, 25}};
    for (const auto& c : cases) {
        PITCHING_RATES rates;
        rates.home_runs = c.home_runs;
        limit_pitching_home_runs(&rates, 18, c.divisor);
        EXPECT_DOUBLE_EQ(rates.home_runs, c.limited) << c.home_runs << " over " << c.divisor;
    }

    // 45 home runs after 1993 become 43; the babip takes them before the
    // cut or after it.
    for (const bool before : {true, false}) {
        BATTING_RATES rates;
        rates.hits = 165;
        rates.home_runs = 45;
        rates.strikeouts = 100;
        rates.walks = 90;
        rates.at_bats = 550;
        correct_batting_rates(&rates, 1998, false, before);
        EXPECT_DOUBLE_EQ(rates.home_runs, 43);
        EXPECT_DOUBLE_EQ(rates.babip, before ? 120.0 / 405.0 : 122.0 / 407.0);
        EXPECT_DOUBLE_EQ(rates.walks, 90);  // the walk cut is for old sluggers only
    }
}

TEST(HistoricalRatings, ImportedPitchingCorrections)
{
    // 600 plate appearances in the record from 300 batters faced double
    // his own counts: more than 10 hit batsmen count 12, balks at most 5,
    // wild pitches at most 6.
    const struct {
        int32_t hit_batsmen, balks, wild_pitches;
        double expected_hit_batsmen, expected_balks, expected_wild_pitches;
    } cases[] = {
        {3, 1, 2, 6, 2, 4}, {5, 2, 3, 10, 4, 6}, {6, 3, 4, 12, 5, 6}, {7, 0, 0, 12, 0, 0},
    };
    for (const auto& c : cases) {
        PITCHING_RATES rates;
        rates.plate_appearances = 600;
        correct_imported_pitching_rates(&rates, {300, c.hit_batsmen, c.balks, c.wild_pitches}, 1950, false, true);
        EXPECT_EQ((std::vector<double>{rates.hit_batsmen, rates.balks, rates.wild_pitches}),
                  (std::vector<double>{c.expected_hit_batsmen, c.expected_balks, c.expected_wild_pitches}))
            << c.hit_batsmen << " hit batsmen";
    }

    // No batters faced: his counts as they are. A fielder's fixed values.
    PITCHING_RATES unfaced;
    unfaced.plate_appearances = 600;
    correct_imported_pitching_rates(&unfaced, {0, 4, 1, 2}, 1950, false, true);
    EXPECT_EQ((std::vector<double>{unfaced.hit_batsmen, unfaced.balks, unfaced.wild_pitches}),
              (std::vector<double>{4, 1, 2}));
    PITCHING_RATES fielder;
    correct_imported_pitching_rates(&fielder, {300, 4, 1, 2}, 1950, false, false);
    EXPECT_EQ((std::vector<double>{fielder.hit_batsmen, fielder.balks, fielder.wild_pitches}),
              (std::vector<double>{15, 10, 30}));

    // The designated hitter shifts strikeouts, home runs and walks whatever
    // the year; before 1887 every pitcher hits 6.
    PITCHING_RATES dh;
    dh.strikeouts = 100;
    dh.home_runs = 20;
    dh.walks = 50;
    correct_imported_pitching_rates(&dh, {0, 0, 0, 0}, 1950, true, true);
    EXPECT_DOUBLE_EQ(dh.strikeouts, 97);
    EXPECT_DOUBLE_EQ(dh.home_runs, 20.6);
    EXPECT_DOUBLE_EQ(dh.walks, 53.5);
    for (const bool pitcher : {true, false}) {
        PITCHING_RATES early;
        correct_imported_pitching_rates(&early, {300, 9, 0, 0}, 1886, false, pitcher);
        EXPECT_DOUBLE_EQ(early.hit_batsmen, 6) << pitcher;
    }

    // Strikeouts by usage: a reliever of 60 games keeps 0.75 of them, a
    // closer 0.80, a pitcher who started all his 30 games all of them.
    const struct {
        int32_t games, starts;
        bool closer;
        double strikeouts;
    } usage[] = {{60, 0, false, 75}, {60, 0, true, 80}, {30, 30, false, 100}, {30, 30, true, 100}};
    for (const auto& u : usage) {
        PITCHING_RATES rates;
        rates.strikeouts = 100;
        rates.home_runs = 10;
        apply_starter_factor(&rates, u.games, u.starts, u.closer, 18);
        EXPECT_DOUBLE_EQ(rates.strikeouts, u.strikeouts) << u.games << " " << u.starts << " " << u.closer;
    }
}

TEST(HistoricalRatings, PeakPitchingSeasonsWithoutInnings)
{
    // A reliever's four lines of 200 at-bats against: the first allows 3.6
    // runs per nine, under the sum's 5.4, the second 7.2; a line without a
    // whole inning counts 10 runs per nine however few runs it allowed, so
    // neither the line of no outs nor the one of two outs is a peak season.
    PLAYER player;
    const struct {
        int16_t innings;
        uint8_t thirds;
        int16_t runs;
    } lines[] = {{50, 0, 20}, {50, 0, 40}, {0, 0, 0}, {0, 2, 0}};
    int16_t year = 1970;
    for (const auto& l : lines) {
        BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS();
        line->year = year++;
        line->ab = 200;
        line->ip = l.innings;
        line->ipf = l.thirds;
        line->r = l.runs;
        line->g = 10;
        player.real_pitching_lines.add(line);
    }
    PITCHING_STATS total;
    sum_potential_pitching_lines(player.real_pitching_lines, 1970, 0, 2, 100, &total);
    EXPECT_EQ(total.ab, 200);
    EXPECT_EQ(total.ip, 50);
}

}  // namespace
