#include <gtest/gtest.h>

#include "model/league/league.h"

TEST(RosterCompositionTargets, FollowTendenciesRosterSizeAndYear)
{
    struct Case {
        uint16_t limit;
        int16_t rotation;
        int16_t relievers;
        int16_t stamina;
        int32_t year;
        int16_t relievers_non_dh, players_non_dh, relievers_dh, players_dh;
    };
    const Case cases[] = {
        // 25 men, five starters, normal relievers, low stamina: one fewer reliever.
        {25, 5, 0, -1, 2013, 6, 14, 6, 14},
        // Relievers very often: no reduction.
        {25, 5, 2, -1, 2013, 7, 13, 7, 13},
        // Before 2012 a DH league keeps one reliever less.
        {25, 5, 2, -1, 2011, 7, 13, 6, 14},
        // No limit counts as 25; an unset year counts as recent.
        {0, 5, 2, -1, 0, 7, 13, 7, 13},
        // Very rarely (3 fewer) with very high stamina (3 more): 6 fewer.
        {25, 5, -2, 2, 2013, 1, 19, 1, 19},
        // A small roster: 20 men, f = 1 (below 24) + 1 (normal relievers) = 2.
        {20, 5, 0, -1, 2013, 3, 12, 3, 12},
        // Below 24, below 17 and a one-man rotation: the small-roster formula.
        {16, 1, 2, -1, 2013, 2, 13, 2, 13},
    };
    for (const Case& c : cases) {
        LEAGUE league;
        league.rules_active_roster_limit = c.limit;
        league.rotation_size = c.rotation;
        league.strategy_relievers = c.relievers;
        league.strategy_stamina = c.stamina;
        league.season_year = c.year;
        league.set_roster_composition_targets();
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << " rotation " << c.rotation
                                        << " relievers " << c.relievers << " stamina " << c.stamina
                                        << " year " << c.year);
        EXPECT_EQ(league.relievers_non_dh, c.relievers_non_dh);
        EXPECT_EQ(league.position_players_non_dh, c.players_non_dh);
        EXPECT_EQ(league.relievers_dh, c.relievers_dh);
        EXPECT_EQ(league.position_players_dh, c.players_dh);
    }
}

TEST(DefaultLeagueTotals, TotalsFollowTheLevelAndModifiersTurnNeutral)
{
    struct Case {
        uint8_t level;
        int32_t ab, h, d, t, hr, k, bb, hp;
    };
    const Case cases[] = {
        {1, 165000, 44000, 9500, 950, 5500, 32000, 16500, 1500},
        {2, 88639, 24009, 4865, 613, 2533, 18596, 8753, 947},
        {3, 87960, 23392, 4654, 593, 2107, 17992, 9239, 1111},
        {4, 88838, 22982, 4608, 635, 1787, 19495, 8354, 1267},
        {5, 87643, 22198, 4454, 713, 1370, 21294, 9259, 1479},
        {6, 88229, 23532, 4658, 977, 1674, 21607, 8674, 1654},
        // International, college and unknown levels play to the majors' totals.
        {7, 165000, 44000, 9500, 950, 5500, 32000, 16500, 1500},
        {9, 165000, 44000, 9500, 950, 5500, 32000, 16500, 1500},
        {0, 165000, 44000, 9500, 950, 5500, 32000, 16500, 1500},
        {200, 165000, 44000, 9500, 950, 5500, 32000, 16500, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int(c.level));
        LEAGUE league;
        league.league_level = c.level;
        league.league_totals_mod_h = league.league_totals_mod_babip = league.league_totals_mod_k = 1.3;
        league.mod_sp_stamina = league.mod_grounder_dp = league.mod_sb_success = 0.7;
        league.mod_of_assist = 1.4;
        league.mod_line_drive_dp = 0.6;
        league.set_default_league_totals();
        EXPECT_EQ(league.league_totals_ab, c.ab);
        EXPECT_EQ(league.league_totals_h, c.h);
        EXPECT_EQ(league.league_totals_d, c.d);
        EXPECT_EQ(league.league_totals_t, c.t);
        EXPECT_EQ(league.league_totals_hr, c.hr);
        EXPECT_EQ(league.league_totals_k, c.k);
        EXPECT_EQ(league.league_totals_bb, c.bb);
        EXPECT_EQ(league.league_totals_hp, c.hp);
        EXPECT_EQ(league.league_totals_pa, c.ab + c.bb + c.hp);
        EXPECT_DOUBLE_EQ(league.league_totals_babip, double(c.h - c.hr) / double(c.ab - c.hr - c.k));
        EXPECT_EQ(league.league_totals_mod_h, 1.0);
        EXPECT_EQ(league.league_totals_mod_k, 1.0);
        EXPECT_EQ(league.league_totals_mod_babip, 1.0);
        EXPECT_EQ(league.mod_sp_stamina, 1.0);
        EXPECT_EQ(league.mod_sb_success, 1.0);
        EXPECT_EQ(league.mod_grounder_dp, 1.0);
        // The last two in-game modifiers are not reset.
        EXPECT_EQ(league.mod_of_assist, 1.4);
        EXPECT_EQ(league.mod_line_drive_dp, 0.6);
    }
}
