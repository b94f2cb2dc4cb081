// The game setup page's league evolution switches.

#include "model/league/league_setup_commands.h"

#include <gtest/gtest.h>

#include "model/league/league.h"

namespace {

// Switching evolution on turns every kind on; off leaves the kinds as
// they were.
TEST(LeagueEvolutionSwitch, OnTurnsEveryKindOnAndOffKeepsThem)
{
    LEAGUE league;
    league.evolution_kinds[3] = 0;
    set_league_evolution(&league, true);
    EXPECT_EQ(league.evolution_enabled, 1);
    for (int32_t kind = 0; kind < LEAGUE_EVOLUTION_KINDS; ++kind)
        EXPECT_EQ(league.evolution_kinds[kind], 1) << kind;
    ASSERT_TRUE(set_league_evolution_kind(&league, 3, false));
    set_league_evolution(&league, false);
    EXPECT_EQ(league.evolution_enabled, 0);
    EXPECT_EQ(league.evolution_kinds[3], 0);
    EXPECT_EQ(league.evolution_kinds[4], 1);
}

TEST(LeagueEvolutionSwitch, AKindOutOfRangeChangesNothing)
{
    LEAGUE league;
    for (const int32_t kind : {-1, LEAGUE_EVOLUTION_KINDS, 1000})
        EXPECT_FALSE(set_league_evolution_kind(&league, kind, true)) << kind;
    for (int32_t kind = 0; kind < LEAGUE_EVOLUTION_KINDS; ++kind)
        EXPECT_EQ(league.evolution_kinds[kind], 0) << kind;
    EXPECT_FALSE(set_league_evolution_kind(nullptr, 0, true));
}

}  // namespace
