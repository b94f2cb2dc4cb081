#include "model/player/projected_stats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"

namespace {

// A current database with one major league of ordinary totals and average
// ratings of 100.
class ScoutingProjection : public ::testing::Test {
protected:
    static constexpr int32_t LEAGUE_ID = 1;

    void SetUp() override
    {
        database.world = new WORLD(&database);
        league = new LEAGUE;
        league->league_id = LEAGUE_ID;
        league->league_level = 1;
        league->league_totals_ab = 5500;
        league->league_totals_h = 1400;
        league->league_totals_d = 280;
        league->league_totals_t = 30;
        league->league_totals_hr = 150;
        league->league_totals_bb = 500;
        league->league_totals_hp = 50;
        league->league_totals_k = 1100;
        league->league_totals_pa = 6050;
        league->league_totals_babip = 0.3;
        league->avg_rating_contact = league->avg_rating_gap = league->avg_rating_power = 100;
        league->avg_rating_eye = league->avg_rating_strikeouts = 100;
        league->avg_rating_stuff = league->avg_rating_movement = league->avg_rating_control = 100;
        league->avg_rating_babip = 100;
        database.world->leagues.add(league);
        current_database = &database;

        rate(player);
    }

    void TearDown() override { current_database = nullptr; }

    static void rate(PLAYER& p)
    {
        p.position = 8;
        p.height = 183;
        p.internal_pitching_ratings_misc.ground_fly = 54;
        p.batting_ratings_overall = {100, 100, 100, 100, 5, 100, 100};
        p.batting_ratings_talent = p.batting_ratings_overall;
        p.pitching_ratings_overall = {100, 100, 100, 1, 5, 5};
        p.pitching_ratings_talent = p.pitching_ratings_overall;
        p.internal_running_ratings = {100, 100, 100};
    }

    DATABASE database{"Projection.lg"};
    LEAGUE* league = nullptr;
    PLAYER player;
};

bool same_counts(const BATTING_STATS& a, const BATTING_STATS& b)
{
    return a.pa == b.pa && a.ab == b.ab && a.h == b.h && a.d == b.d && a.t == b.t && a.hr == b.hr &&
           a.bb == b.bb && a.hp == b.hp && a.k == b.k && a.rbi == b.rbi && a.sb == b.sb && a.cs == b.cs;
}

bool same_counts(const PITCHING_STATS& a, const PITCHING_STATS& b)
{
    return a.ab == b.ab && a.bf == b.bf && a.ip == b.ip && a.ha == b.ha && a.da == b.da && a.ta == b.ta &&
           a.hra == b.hra && a.bb == b.bb && a.hp == b.hp && a.k == b.k && a.er == b.er && a.era == b.era;
}

// An average batter against an average pitcher in an ordinary league states
// an ordinary season, in the scout's round numbers.
TEST_F(ScoutingProjection, AnAverageBatterAndPitcherProjectAnOrdinarySeason)
{
    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    const BATTING_STATS& bat = player.batting_totals;
    EXPECT_EQ(bat.ab, 550);
    EXPECT_EQ(bat.hr % 5, 0);
    EXPECT_EQ(bat.d % 5, 0);
    EXPECT_EQ(bat.h % 10, 0);
    EXPECT_EQ(bat.rbi % 10, 0);
    EXPECT_GT(bat.h, 100);
    EXPECT_LT(bat.h, 200);
    EXPECT_DOUBLE_EQ(bat.avg, std::round(bat.avg * 100) / 100);
    EXPECT_DOUBLE_EQ(bat.ops, bat.obp + bat.slg);
    EXPECT_EQ(bat.sb, 10);  // speed 100: 12 attempts, five sixths of them for stealing 100
    EXPECT_EQ(bat.cs, 3);

    const PITCHING_STATS& pitch = player.pitching_totals;
    EXPECT_EQ(pitch.ab, 550);
    EXPECT_GT(pitch.ip, 100);
    EXPECT_GT(pitch.era, 1.0);
    EXPECT_LT(pitch.era, 8.0);
    EXPECT_DOUBLE_EQ(pitch.era, std::round(pitch.era * 10) / 10);
    EXPECT_EQ(pitch.hra % 5, 0);
    EXPECT_EQ(pitch.ha % 10, 0);
}

// A league without totals gives no reference: the combination would divide
// by zero, so each count is the player's own rate, and the BABIP factor is
// 1. Eye 100: 50 walks; strikeouts 100: 100; power 100: 16 home runs
// (stated as 15); babip 100: 0.3 of the 434 balls in play.
TEST_F(ScoutingProjection, ALeagueWithoutTotalsProjectsThePlayersOwnRates)
{
    league->league_totals_ab = league->league_totals_h = league->league_totals_d = league->league_totals_t = 0;
    league->league_totals_hr = league->league_totals_bb = league->league_totals_hp = league->league_totals_k = 0;
    league->league_totals_pa = 0;
    league->league_totals_babip = 0.0;

    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    const BATTING_STATS& bat = player.batting_totals;
    EXPECT_EQ(bat.bb, 50);
    EXPECT_EQ(bat.k, 100);
    EXPECT_EQ(bat.hr, 15);
    EXPECT_EQ(bat.h, 150);  // 16 + round(0.3 x 434) = 146
    EXPECT_TRUE(std::isfinite(bat.avg) && std::isfinite(bat.obp) && std::isfinite(bat.slg));
    const PITCHING_STATS& pitch = player.pitching_totals;
    EXPECT_GT(pitch.ip, 0);
    EXPECT_TRUE(std::isfinite(pitch.era));
    EXPECT_TRUE(std::isfinite(pitch.avg) && std::isfinite(pitch.kbb));
}

// A modifier of 0 leaves its total as it is (the same as a modifier of 1);
// another modifier changes the league's rate.
TEST_F(ScoutingProjection, AModifierOfZeroLeavesItsTotal)
{
    league->league_totals_mod_bb = 1.0;
    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    const int32_t walks = player.batting_totals.bb;

    league->league_totals_mod_bb = 0.0;
    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    EXPECT_EQ(player.batting_totals.bb, walks);

    league->league_totals_mod_bb = 0.5;
    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    EXPECT_NE(player.batting_totals.bb, walks);
}

// Strikeouts rating 10 is 300 strikeouts a season. A pitcher at the plate
// keeps them; anyone else is capped at 150. The league's strikeout rate is
// the average pitcher's, so the batter's rate stands.
TEST_F(ScoutingProjection, OnlyAPitchersBattingStrikeoutsGoBeyond150)
{
    league->league_totals_k = 931;  // 93.1 per 550: stuff 95 less 2 percent
    player.batting_ratings_overall.strikeouts = 10;

    player.position = 1;
    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    EXPECT_EQ(player.batting_totals.k, 300);

    player.position = 6;
    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    EXPECT_EQ(player.batting_totals.k, 150);
}

// A prospect's batting reads his listed talent group and his pitching his
// listed current group; anyone else's the current batting group and the
// talent pitching group. None of his ratings change.
TEST_F(ScoutingProjection, TheProspectFlagPicksTheListedGroups)
{
    player.batting_ratings_talent = {160, 150, 150, 140, 5, 0, 160};  // babip 0: derived on a copy
    player.pitching_ratings_talent = {160, 150, 150, 1, 5, 5};

    PLAYER current;
    rate(current);
    PLAYER talent;
    rate(talent);
    talent.batting_ratings_overall = player.batting_ratings_talent;
    talent.pitching_ratings_talent = player.pitching_ratings_overall;

    PLAYER::project_scouting_stats(LEAGUE_ID, &player, true);
    PLAYER::project_scouting_stats(LEAGUE_ID, &talent, false);
    EXPECT_TRUE(same_counts(player.batting_totals, talent.batting_totals));
    EXPECT_TRUE(same_counts(player.pitching_totals, talent.pitching_totals));
    EXPECT_EQ(player.batting_ratings_talent.babip, 0);
    const BATTING_STATS as_prospect_batting = player.batting_totals;
    const PITCHING_STATS as_prospect_pitching = player.pitching_totals;

    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    current.pitching_ratings_talent = player.pitching_ratings_talent;
    PLAYER::project_scouting_stats(LEAGUE_ID, &current, false);
    EXPECT_TRUE(same_counts(player.batting_totals, current.batting_totals));
    EXPECT_TRUE(same_counts(player.pitching_totals, current.pitching_totals));
    EXPECT_FALSE(same_counts(player.batting_totals, as_prospect_batting));
    EXPECT_FALSE(same_counts(player.pitching_totals, as_prospect_pitching));
}

// A real player of a historical league allows at most 1.3 times the
// league's home runs; anyone else up to twice. Movement 1 allows the most
// there are (22); the average batter hits at the league's rate (4 per 550),
// so the pitcher's own bounded rate shows.
TEST_F(ScoutingProjection, HistoricalPlayersAllowHomeRunsWithinTheirEra)
{
    league->league_totals_hr = 40;
    league->avg_rating_power = 25;
    player.pitching_ratings_talent.movement = 1;
    league->historical_league = 1;

    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    EXPECT_EQ(player.pitching_totals.hra, 10);  // 2 x 4 x 0.98

    player.historical_id = "real01";
    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    EXPECT_EQ(player.pitching_totals.hra, 5);  // 1.3 x 4 x 0.98
}

TEST_F(ScoutingProjection, LeagueZeroIsTheMainLeagueAndNoLeagueLeavesTheLinesCleared)
{
    PLAYER::project_scouting_stats(LEAGUE_ID, &player, false);
    PLAYER other;
    rate(other);
    PLAYER::project_scouting_stats(0, &other, false);
    EXPECT_TRUE(same_counts(player.batting_totals, other.batting_totals));
    EXPECT_TRUE(same_counts(player.pitching_totals, other.pitching_totals));

    PLAYER::project_scouting_stats(99, &player, false);
    EXPECT_EQ(player.batting_totals.h, 0);
    EXPECT_EQ(player.batting_totals.pa, 0);
    EXPECT_EQ(player.pitching_totals.ip, 0);
    EXPECT_EQ(player.pitching_totals.era, 0.0);

    current_database = nullptr;
    PLAYER::project_scouting_stats(0, &other, false);
    EXPECT_EQ(other.batting_totals.h, 0);
    PLAYER::project_scouting_stats(0, nullptr, false);
}

struct STATED_CASE {
    int32_t hr, d, bb, k, h;
    int32_t stated_hr, stated_d, stated_bb, stated_k, stated_h, stated_rbi;
};

// Home runs in fives up to 60, nine tenths of the doubles in fives, walks,
// strikeouts and hits in tens (halves away from zero), runs batted in from
// the stated counts.
TEST(ScoutingProjectionStatement, CountsAreStatedInRoundNumbers)
{
    const STATED_CASE cases[] = {
        // rbi = 60 + 30 + 5 + 50 = 145 -> 150
        {63, 30, 44, 99, 153, 60, 25, 40, 100, 150, 150},
        {62, 30, 45, 95, 155, 60, 25, 50, 100, 160, 150},
        {58, 40, 54, 104, 148, 60, 35, 50, 100, 150, 150},
        // rbi = 55 + 27 + 5 + 50 = 137 -> 140
        {57, 30, 55, 105, 150, 55, 25, 60, 110, 150, 140},
        // rbi = 20 + 10 + 5 + 50 = 85 -> 90
        {20, 30, 0, 0, 153, 20, 25, 0, 0, 150, 90},
    };
    for (const STATED_CASE& c : cases) {
        BATTING_STATS line;
        line.ab = 550;
        line.hr = c.hr;
        line.d = c.d;
        line.bb = c.bb;
        line.k = c.k;
        line.h = c.h;
        line.pa = 550 + c.bb;
        line.calc_rates();
        scouting_projection::state_batting_line(line);
        EXPECT_EQ(line.hr, c.stated_hr) << c.hr;
        EXPECT_EQ(line.d, c.stated_d) << c.hr;
        EXPECT_EQ(line.bb, c.stated_bb) << c.hr;
        EXPECT_EQ(line.k, c.stated_k) << c.hr;
        EXPECT_EQ(line.h, c.stated_h) << c.hr;
        EXPECT_EQ(line.rbi, c.stated_rbi) << c.hr;
        EXPECT_DOUBLE_EQ(line.avg, std::round(line.avg * 100) / 100) << c.hr;
        EXPECT_DOUBLE_EQ(line.ops, line.obp + line.slg) << c.hr;
    }
}

struct STEAL_CASE {
    int32_t speed, stealing, stolen, caught;
};

TEST(ScoutingProjectionStatement, StolenBasesFromSpeedAndStealing)
{
    const STEAL_CASE cases[] = {
        {100, 120, 10, 3},  // 12 attempts, stated in fives; caught round(12 x 0.28)
        {50, 150, 5, 1},    // 6 attempts -> 5; caught round(6 x 0.19)
        {100, 60, 5, 3},    // a poor stealer runs half as often: 6 of 12, caught 3 of them
        {40, 100, 4, 2},    // 5 or fewer are stated as they are: 5 attempts x 0.83 -> 4
        {200, 250, 70, 0},  // 71 attempts; the best stealers are never caught a negative number of times
    };
    for (const STEAL_CASE& c : cases) {
        int32_t stolen = -1;
        int32_t caught = -1;
        scouting_projection::project_stolen_bases(c.speed, c.stealing, stolen, caught);
        EXPECT_EQ(stolen, c.stolen) << c.speed << " " << c.stealing;
        EXPECT_EQ(caught, c.caught) << c.speed << " " << c.stealing;
    }
}

}  // namespace
