// The wizard's schedule step on a league record: the values each operation
// takes and refuses, what the playoff block offers by the count of
// divisions, and the opening day moved into a running game's year.

#include "model/newgame/wizard_schedule_rules.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

void give_structure(LEAGUE* league, int32_t sub_leagues, int32_t divisions)
{
    for (int32_t s = 0; s < sub_leagues; ++s) {
        auto* sub_league = new SUB_LEAGUE;
        for (int32_t d = 0; d < divisions; ++d)
            sub_league->divisions.add(new DIVISION);
        league->sub_leagues.add(sub_league);
    }
}

TEST(WizardScheduleRules, GamesPerTeamAreAnEvenCountTheGeneratorCanPair)
{
    struct CASE {
        int32_t games;
        bool taken;
    };
    const CASE cases[] = {{2, true},    {162, true},  {200, true}, {0, false},
                          {15, false},  {161, false}, {202, false}, {-4, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.games);
        LEAGUE league;
        league.rules_schedule_games_per_team = 140;
        EXPECT_EQ(set_wizard_games_per_team(&league, c.games), c.taken);
        EXPECT_EQ(league.rules_schedule_games_per_team, c.taken ? c.games : 140);
    }
}

TEST(WizardScheduleRules, SeriesLengthsAndInterleaguePlayAreChecked)
{
    for (auto [games, taken] : {std::pair{1, true}, std::pair{5, true}, std::pair{0, false}, std::pair{6, false}}) {
        SCOPED_TRACE(games);
        LEAGUE league;
        league.rules_schedule_typical_series = 3;
        EXPECT_EQ(set_wizard_typical_series(&league, games), taken);
        EXPECT_EQ(league.rules_schedule_typical_series, taken ? games : 3);
    }
    // Only a second sub-league can be played; turning it off always works.
    for (auto [sub_leagues, taken] : {std::pair{1, false}, std::pair{2, true}}) {
        SCOPED_TRACE(sub_leagues);
        LEAGUE league;
        give_structure(&league, sub_leagues, 2);
        EXPECT_EQ(set_wizard_inter_league(&league, true), taken);
        EXPECT_EQ(league.rules_schedule_inter_league, taken ? 1 : 0);
        EXPECT_TRUE(set_wizard_inter_league(&league, false));
    }
}

TEST(WizardScheduleRules, ThePlayoffOffersFollowTheDivisionsOfTheFirstSubLeague)
{
    struct CASE {
        int32_t divisions;
        bool split;
        bool winners_only;
    };
    const CASE cases[] = {{1, true, true},  {2, true, true},   {3, false, false}, {4, true, true},
                          {5, false, false}, {6, false, false}, {8, true, true},   {12, false, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.divisions);
        LEAGUE league;
        give_structure(&league, 2, c.divisions);
        EXPECT_EQ(wizard_offers_split_season(league), c.split);
        EXPECT_EQ(wizard_offers_division_winners_only(league), c.winners_only);
    }
}

// In a running game the opening day moves into the year of the world's
// date, a day the month lacks there becoming its last; in the game being
// created, or already in that year, it stays.
TEST(WizardScheduleRules, ARunningGameMovesAnOldOpeningDayIntoItsYear)
{
    struct CASE {
        const char* why;
        bool running;
        int month, year, day;
        int moved_year, moved_day;
        int world_start;
    };
    const CASE cases[] = {
        {"an earlier year", true, 4, 2028, 5, 2031, 5, 2031},
        {"29 February into a common year", true, 2, 2028, 29, 2031, 28, 2031},
        {"this year", true, 4, 2031, 5, 2031, 5, 2020},
        {"the game being created", false, 4, 2028, 5, 2028, 5, 2020},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        DATABASE database("WizardSchedule.lg");
        database.world = new WORLD(&database);
        database.world->current_date.set_date(1, 2031, 10);
        database.world->settings.starting_year = 2020;
        LEAGUE league;
        give_structure(&league, 2, 2);
        league.preferred_start_date.set_date(c.month, c.year, c.day);
        prepare_wizard_schedule(&database, &league, c.running);
        EXPECT_EQ(league.preferred_start_date.year, c.moved_year);
        EXPECT_EQ(league.preferred_start_date.month, c.month);
        EXPECT_EQ(league.preferred_start_date.day, c.moved_day);
        EXPECT_EQ(database.world->settings.starting_year, c.world_start);
    }
}

// The page shows the default format: the rounds of the structure, unless
// the playoffs are off or custom, whose rounds stay.
TEST(WizardScheduleRules, ThePageShowsTheDefaultFormatUnlessOffOrCustom)
{
    struct CASE {
        const char* why;
        uint8_t disabled, custom;
        int rounds;
    };
    for (const CASE& c : {CASE{"default", 0, 0, 2}, CASE{"off", 1, 0, 9}, CASE{"custom", 0, 1, 9}}) {
        SCOPED_TRACE(c.why);
        LEAGUE league;
        give_structure(&league, 2, 2);
        league.playoff_rounds = 9;
        league.playoffs_disabled = c.disabled;
        league.custom_playoffs = c.custom;
        prepare_wizard_schedule(nullptr, &league, false);
        EXPECT_EQ(league.playoff_rounds, c.rounds);
    }
}

}  // namespace
