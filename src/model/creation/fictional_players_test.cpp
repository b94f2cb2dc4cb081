/*
 * Runs the creation of made-up players against a small test world and checks the players, the
 * report text and the refusals. The random source is seeded for the tests that make players and
 * scripted for the one that checks a single draw. The fixture clears the script afterwards, so no
 * test hands its draws to the next.
 */
#include "model/creation/fictional_players.h"

#include <gtest/gtest.h>

#include <string>

#include "model/codes.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"

namespace {

class FictionalPlayers : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->name.set("Test League");
        // A fixed seed makes each test roll the same players on every run.
        duva_srand(17);
    }
    void TearDown() override
    {
        // Cleared here as well as in the test, because the script points at a value owned by the
        // test body.
        set_random_script(nullptr, 0);
        TeamTestWorld::TearDown();
    }
    // Counts matches that do not overlap, since the search resumes behind the last one; part must
    // not be empty, or the search would not move on.
    static int32_t count_of(const std::string& text, const std::string& part)
    {
        int32_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++n;
        return n;
    }
};

TEST_F(FictionalPlayers, TwelvePlayersAreMadeAndNineNamed)
{
    const int32_t before = database->players.count;
    std::string report;
    FICTIONAL_PLAYER_CHOICES choices{.position = ROLE_STARTER, .draft_eligible = true, .league_id = 1, .count = 12};
    ASSERT_EQ(create_fictional_players(database, choices, &report), FICTIONAL_PLAYERS_RESULT::CREATED);
    ASSERT_EQ(database->players.count, before + 12);
    EXPECT_EQ(report.rfind("Created: SP ", 0), 0u) << report;
    // Nine names need eight separators; the tenth player adds only the dots.
    EXPECT_EQ(count_of(report, ", "), 8) << report;
    EXPECT_EQ(count_of(report, "SP "), 9) << report;
    EXPECT_EQ(report.substr(report.size() - 4), "....") << "\"...\" for the rest, then the full stop";
    // Relies on new players being added at the end of the list, from the old count on.
    for (int32_t i = before; i < database->players.count; ++i) {
        const auto* made = static_cast<const PLAYER*>(database->players.get(i));
        EXPECT_EQ(made->draft_eligible, 1);
        EXPECT_NE(database->find_scouting_report(-1, made->id), nullptr);
    }

    // The same string is passed again, so this also shows that a report is replaced and not
    // appended to.
    choices = {.position = POSITION_SHORTSTOP, .league_id = 1, .count = 1};
    ASSERT_EQ(create_fictional_players(database, choices, &report), FICTIONAL_PLAYERS_RESULT::CREATED);
    EXPECT_EQ(report.rfind("Created: SS ", 0), 0u) << report;
    EXPECT_EQ(report.back(), '.');
}

TEST_F(FictionalPlayers, AStarAboveALegendComesOnlyForFielders)
{
    struct CASE {
        const char* why;
        int32_t position, quality, draw, expected;
        uint64_t draws;
    };
    // A scripted 0 is the draw of 1 in 1 to 7.
    const CASE cases[] = {
        {"a fielding star, the one draw of seven", POSITION_CATCHER, 5, 0, 7, 1},
        {"a random position counts as a fielder", 0, 5, 0, 7, 1},
        {"a fielding star, the other six", POSITION_CATCHER, 5, 32767, 5, 1},
        {"a pitching star never, and draws nothing", ROLE_CLOSER, 5, 0, 5, 0},
        {"a legend stays one", POSITION_CATCHER, 6, 0, 6, 0},
    };
    for (const CASE& c : cases) {
        set_random_script(&c.draw, 1);
        const uint64_t before = duva_draw_count();
        EXPECT_EQ(fictional_player_quality(c.position, c.quality), c.expected) << c.why;
        // The number of draws is checked too: an extra one would shift every later roll of a
        // seeded run.
        EXPECT_EQ(duva_draw_count() - before, c.draws) << c.why;
        set_random_script(nullptr, 0);
    }
}

TEST_F(FictionalPlayers, RefusedChoicesMakeNobody)
{
    struct CASE {
        const char* why;
        FICTIONAL_PLAYER_CHOICES choices;
        FICTIONAL_PLAYERS_RESULT expected;
    };
    // Fields left out keep their valid defaults, such as a count of 1, so each case is refused for
    // one reason only.
    const CASE cases[] = {
        {"no players", {.league_id = 1, .count = 0}, FICTIONAL_PLAYERS_RESULT::BAD_COUNT},
        {"a negative count", {.league_id = 1, .count = -4}, FICTIONAL_PLAYERS_RESULT::BAD_COUNT},
        {"more than one go takes", {.league_id = 1, .count = MOST_FICTIONAL_PLAYERS + 1},
         FICTIONAL_PLAYERS_RESULT::BAD_COUNT},
        {"no such league", {.league_id = 99}, FICTIONAL_PLAYERS_RESULT::NO_LEAGUE},
        {"the designated hitter is no choice", {.position = POSITION_DH, .league_id = 1},
         FICTIONAL_PLAYERS_RESULT::BAD_CHOICE},
        {"a quality past the list", {.quality = 7, .league_id = 1}, FICTIONAL_PLAYERS_RESULT::BAD_CHOICE},
    };
    const int32_t before = database->players.count;
    for (const CASE& c : cases) {
        // A marker text shows that a refusal does not even empty the report.
        std::string report = "untouched";
        EXPECT_EQ(create_fictional_players(database, c.choices, &report), c.expected) << c.why;
        EXPECT_EQ(report, "untouched") << c.why;
        EXPECT_EQ(database->players.count, before) << c.why;
    }
}

}  // namespace
