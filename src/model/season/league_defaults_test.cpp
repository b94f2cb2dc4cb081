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
