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

namespace {

// Only between seasons' start and the regular season, and never before
// the inaugural draft; a refusal does nothing.
TEST(LeagueSetupCommands, ModifiersAreWorkedOutOnlyBeforeTheSeason)
{
    struct CASE {
        uint8_t state;
        int32_t next_draft;
        bool may;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_PRESEASON, 0, true},
        {LEAGUE_STATE_SPRING_TRAINING, 0, true},
        {LEAGUE_STATE_REGULAR_SEASON, 0, false},
        {LEAGUE_STATE_OFFSEASON, 0, false},
        {LEAGUE_STATE_PRESEASON, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.state) * 10 + c.next_draft);
        LEAGUE league;
        league.league_state = c.state;
        league.next_draft_type = c.next_draft;
        league.control_engine = 1;
        EXPECT_EQ(may_auto_calculate_league_modifiers(league), c.may);
        if (!c.may) {
            EXPECT_FALSE(auto_calculate_league_modifiers(&league));
            EXPECT_EQ(league.control_engine, 1);
        }
    }
    EXPECT_FALSE(auto_calculate_league_modifiers(nullptr));
}

}  // namespace
