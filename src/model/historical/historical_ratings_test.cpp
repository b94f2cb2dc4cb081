#include "model/historical/historical_ratings.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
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

}  // namespace
