/*
 * Checks text conditions one at a time by building a text with a single condition and asking a
 * category whether it fits. The fixture places a game, a player or a contract in the actor table,
 * and the tests then change the fields of those objects between checks. Most expectations sit on
 * both sides of a limit, so a shifted rounding or a swapped comparison shows up. The last test
 * also needs a current database with a league, a team and a schedule, and puts the previous
 * database pointer back when it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/text/text_engine_test_support.h"
#include "model/world/world.h"

namespace {

// One text with one condition, checked against a table of objects.
class TextConditions : public ::testing::Test {
protected:
    void SetUp() override
    {
        category = new TEXT_CATEGORY(10);
        engine.categories.add(category);
        table.clear();
        category->actors = &table;
        // Runs and innings are read through the scheduled game, so without this link the score and
        // inning conditions would see only zeros.
        game.scheduled_game = &scheduled;
        scheduled.innings = 1;
    }
    // Replaces whatever the slot held. The kind matters as much as the pointer: the same player is
    // put in as a person for some conditions and as a player for the injury ones.
    void put(int slot, void* object, int32_t kind)
    {
        table.entries[slot].object = object;
        table.entries[slot].kind = kind;
    }
    // Uses the overload that makes its own cache, so each call looks its objects up again and a
    // test may change or replace them between calls.
    bool check(int32_t type, double value)
    {
        TEXT_OBJECT text;
        add_test_condition(&text, type, value);
        return category->check_conditions(&text);
    }

    TEXT_ENGINE engine;
    TEXT_CATEGORY* category = nullptr;
    TEXT_ACTOR_TABLE table;
    PLAYER player;
    GAME game;
    SCHEDULED_GAME scheduled;
};

TEST_F(TextConditions, PersonConditionsAndTheirScales)
{
    put(1, &player, OBJECT_KIND_PERSON);
    player.personality_loyalty = 100;   // round(100 / 40) = 3
    player.personality_leader = 110;    // round(121) / 40 = 3
    player.personality_intelligence = 110;
    player.internal_pitching_ratings_misc.velocity = 10;  // 92 mph
    player.position = 7;
    player.internal_fielding_ratings.outfield_arm = 130;  // level 3
    // Kept at another level than the outfield arm on purpose: position 7 must give 3, and the row
    // {89, 1, false} would fail if the infield arm were read.
    player.internal_fielding_ratings.infield_arm = 39;    // level 1 (below the scale)
    player.age = 31;
    struct CASE {
        int32_t type;
        double value;
        bool holds;
    };
    // Most limits are tried at the last value that holds and the first that does not, such as age
    // 31 against 31 and 32.
    const CASE cases[] = {
        {7, 31, true},   {7, 32, false}, {8, 31, true},  {8, 30, false},
        {31, 3, true},   {31, 4, false}, {32, 3, true},  {32, 2, false},
        {27, 3, true},   {28, 2, false},
        // 35 to 38 pair the other way: 35 is the upper bound.
        {35, 3, true},   {35, 2, false}, {36, 3, true},  {36, 4, false},
        // Velocity: a band up to 20, else the band's speed less one.
        {18, 90, true},  {18, 10, true}, {18, 11, false}, {79, 91, true}, {79, 90, false},
        {72, 7, true},   {72, 7.5, false}, {89, 3, true}, {89, 1, false},
        // Dead and unknown types.
        {19, 0, false},  {41, 0, false}, {90, 0, false}, {6, 0, false},  {113, 0, false}, {-1, 0, false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(check(c.type, c.value), c.holds) << c.type << " " << c.value;
    player.internal_pitching_ratings_misc.velocity = 9;  // 90 mph, less one 89
    EXPECT_FALSE(check(18, 90));
    // Moving him to position 5 switches the rating that condition 89 reads from the outfield arm
    // to the infield arm.
    player.position = 5;
    player.internal_fielding_ratings.infield_arm = 210;  // 5 at the top of the scale
    EXPECT_TRUE(check(89, 5));
}

TEST_F(TextConditions, AMissingObjectMakesItsConditionFalse)
{
    // The types cover each kind of lookup: person, contract, game, injured player, and player with
    // scout. Value 0 is tried as well as 1 because a missing object must not pass for one whose
    // field is 0; 47 with 0 would otherwise hold as "not loaded".
    for (int32_t type : {7, 24, 43, 47, 63, 65, 66, 99})
        for (double value : {0.0, 1.0})
            EXPECT_FALSE(check(type, value)) << type << " " << value;
    // A text without conditions passes without objects.
    TEXT_OBJECT text;
    EXPECT_TRUE(category->check_conditions(&text));
}

TEST_F(TextConditions, GameConditions)
{
    put(1, &game, OBJECT_KIND_GAME);
    // One player can stand on all three bases, since the conditions only ask whether each runner
    // pointer is set.
    PLAYER runner;
    struct CASE {
        const char* name;
        int32_t type;
        double value;
        int32_t position;  // the fielder with the ball
        bool loaded;       // bases loaded, else empty
        int16_t balls, strikes;
        bool holds;
    };
    const CASE cases[] = {
        {"catcher is an infielder", 57, 10, 2, false, 0, 0, true},
        {"shortstop is an infielder", 57, 10, 6, false, 0, 0, true},
        {"left fielder is not", 57, 10, 7, false, 0, 0, false},
        {"right fielder is an outfielder", 57, 11, 9, false, 0, 0, true},
        {"pitcher is not", 57, 11, 1, false, 0, 0, false},
        {"one position", 57, 4, 4, false, 0, 0, true},
        {"value 12 never", 57, 12, 9, false, 0, 0, false},
        {"bases loaded", 47, 1, 0, true, 0, 0, true},
        {"bases not loaded", 47, 0, 0, false, 0, 0, true},
        {"47 with 2 never", 47, 2, 0, true, 0, 0, false},
        {"47 with 2 never, empty", 47, 2, 0, false, 0, 0, false},
        {"bases empty", 54, 1, 0, false, 0, 0, true},
        {"full count", 46, 1, 0, false, 3, 2, true},
        {"not a full count", 46, 1, 0, false, 3, 1, false},
        {"pitcher ahead", 44, 1, 0, false, 0, 2, true},
        {"hitter ahead", 45, 1, 0, false, 3, 1, true},
        {"hitter ahead needs fewer than 2 strikes", 45, 1, 0, false, 3, 2, false},
        {"fewer than 2 outs, any value", 73, 55, 0, false, 0, 0, true},
    };
    for (const CASE& c : cases) {
        game.fielder_position = c.position;
        // The loop variable is a reference to the pointer; a plain copy would leave the game's
        // runners unchanged.
        for (PLAYER*& on_base : game.runner)
            on_base = c.loaded ? &runner : nullptr;
        game.balls = c.balls;
        game.strikes = c.strikes;
        EXPECT_EQ(check(c.type, c.value), c.holds) << c.name;
    }
    // Score and inning of the batting side (the home side bats).
    game.batting_side = 1;
    scheduled.runs[0] = 2;
    scheduled.runs[1] = 5;
    scheduled.innings = 10;
    // The batting side leads 5 to 2, a difference of 3, which meets "at least 3" and fails "at
    // most 2".
    EXPECT_TRUE(check(83, 3));
    EXPECT_FALSE(check(84, 2));
    EXPECT_TRUE(check(85, 1));
    // Inning 10 is both at least 7 and more than 9, so this late-inning check and the extra-inning
    // check below hold together.
    EXPECT_TRUE(check(82, 1));
    EXPECT_TRUE(check(92, 1.9));  // int(v)
    EXPECT_TRUE(check(81, 10));
    // The narration's marks read 0 until it sets them.
    EXPECT_TRUE(check(68, 0));
    EXPECT_TRUE(check(86, 0));
    game.narration_flag_c = 1;
    EXPECT_TRUE(check(86, 1));
}

TEST_F(TextConditions, ContractInjuryAndScoutConditions)
{
    CONTRACT_OFFER offer;
    offer.offer_kind = 0;
    offer.years = 3;
    // Three equal years make the yearly average 1000000, the exact limit that condition 26 is
    // tried at below.
    offer.salary[0] = offer.salary[1] = offer.salary[2] = 1000000;
    offer.response_gap = -2;
    put(1, &offer, OBJECT_KIND_CONTRACT);
    EXPECT_TRUE(check(24, 0));
    EXPECT_FALSE(check(24, 1));
    EXPECT_TRUE(check(25, 3));
    EXPECT_TRUE(check(26, 1000000));
    EXPECT_FALSE(check(26, 1000001));
    EXPECT_TRUE(check(39, -2));
    // A plain contract has no offer fields.
    PLAYER_CONTRACT contract;
    // The same length as the offer had, so the failure comes from the contract's type and not from
    // its years.
    contract.years = 3;
    put(1, &contract, OBJECT_KIND_CONTRACT);
    EXPECT_FALSE(check(25, 3));

    // Conditions 65 and 66 need the player's league: without one both are
    // false whatever their value.
    put(1, &player, OBJECT_KIND_PLAYER);
    player.injury_left = 40;
    player.injury_dtd_injury = 1;
    EXPECT_TRUE(check(63, 1));
    EXPECT_TRUE(check(64, 40));
    EXPECT_FALSE(check(64, 41));
    for (double value : {0.0, 1.0}) {
        EXPECT_FALSE(check(65, value));
        EXPECT_FALSE(check(66, value));
    }
    // A scouted rating needs the person and the scout.
    put(1, &player, OBJECT_KIND_PERSON);
    // The player is now found as a person, yet the table holds no scout, so the condition fails
    // before any rating is read.
    EXPECT_FALSE(check(99, 4));
}

TEST_F(TextConditions, SeasonEndingInjuriesIgnoreTheValue)
{
    // Kept because the test database takes the place of the global pointer that the conditions
    // read.
    DATABASE* saved = current_database;
    DATABASE* database = make_current_test_database("Injuries.lg");
    auto* league = new LEAGUE();
    league->league_id = 1;
    database->world->leagues.add(league);
    auto* last_game = new SCHEDULED_GAME();
    last_game->league_id = 1;
    last_game->game_type = GAME_TYPE_REGULAR_SEASON;
    last_game->day = 30;
    last_game->month = 9;
    last_game->year = 2030;
    database->world->add_scheduled_game(last_game);
    // The arguments are month, year and day. September 20 to the last game on September 30 makes
    // the limits 10 days for condition 66 and 10 + 28 = 38 for 65.
    database->world->current_date.set_date(9, 2030, 20);  // 10 days to go
    database->add_team(new TEAM("Kingsport", "KIN", "Kings"));
    // Relies on the first team added having id 1, the same id the player's team_id is given below.
    TEAM* team = database->get_team(1);
    player.league_id = 1;
    player.team_id = 1;
    put(1, &player, OBJECT_KIND_PLAYER);
    struct CASE {
        int32_t days_left;
        uint8_t state;
        int16_t place;
        bool out_for_season;  // 66
        bool out_for_playoffs;  // 65: beyond the season and four weeks, first in the division
    };
    // Days 10 and 11 straddle the limit of 66, and 38 and 39 that of 65. The other rows change one
    // thing at a time: second place closes 65 only, state 3 closes 66 only, and state 4 closes
    // both.
    const CASE cases[] = {
        {11, 2, 1, true, false},  {10, 2, 1, false, false}, {39, 2, 1, true, true},  {38, 2, 1, true, false},
        {39, 2, 2, true, false},  {39, 3, 1, false, true},  {39, 4, 1, false, false},
    };
    for (const CASE& c : cases) {
        player.injury_left = int16_t(c.days_left);
        league->league_state = c.state;
        team->standing.pos = c.place;
        // Three different values with one expected result show that neither condition reads its
        // value.
        for (double value : {0.0, 1.0, 7.0}) {
            EXPECT_EQ(check(66, value), c.out_for_season) << c.days_left << " " << int(c.state) << " " << value;
            EXPECT_EQ(check(65, value), c.out_for_playoffs) << c.days_left << " " << int(c.state) << " " << value;
        }
    }
    // The expectations above do not leave the test when they fail, so this cleanup still runs. The
    // saved pointer goes back last, so that later tests do not meet the deleted database.
    delete database;
    current_database = saved;
}

}  // namespace
