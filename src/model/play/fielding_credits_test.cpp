/*
 * Tests which fielder a batted ball goes to, how hard it is hit, who supports the play and which
 * counters a fielding credit raises. The choice tests set ball fields on a bare GAME, script the
 * random numbers and run one step, which pins down both the result and the exact number of draws.
 * The credit tests build a database with two generated teams, call the recording methods and
 * compare the player's game and season lines, the league totals and the scheduled game. The random
 * script is shared state, so it has to be cleared after a step, or later draws would still come
 * from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/fielder_table.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "platform/game_random.h"

namespace {

// The raw value that makes roll(n) come out as k.
int32_t raw_for_roll(int32_t k, int32_t n)
{
    // Aims at the middle of the k-th of n equal slices of the raw range, so that rounding at a
    // slice edge can't shift the roll. For n = 2, k = 1 gives a quarter of DUVA_RAND_MAX and k = 2
    // three quarters. The product is formed in 64 bits, so it can't overflow before the division.
    return int32_t((int64_t(2 * k - 1) * DUVA_RAND_MAX) / (2 * n));
}

// No scripted draw may equal this value, or a step that stops one draw early could pass for an
// exact one.
constexpr int32_t MARK = 12345;  // a scripted value no step should take

// Runs the game step with the draws scripted, followed by the marker; true
// when every scripted draw was taken and none beyond them.
template <typename F>
bool with_draws(std::vector<int32_t> draws, F step)
{
    // The list is a copy, so the caller's stays without the marker. A step that draws too little
    // leaves a scripted value to be read next, and one that draws too much takes the marker
    // itself; both make the comparison below fail.
    draws.push_back(MARK);
    set_random_script(draws.data(), int(draws.size()));
    step();
    const bool exact = duva_rand() == MARK;
    // The script points into the local vector, so it has to be dropped before that vector is
    // destroyed on return.
    set_random_script(nullptr, 0);
    return exact;
}

// Holds a game without teams or a database, built anew for each test. Within a test the same game
// serves all the cases, so fields that a case doesn't set keep the value of the case before.
class FielderChoice : public ::testing::Test {
protected:
    // If a step throws, with_draws never gets to its own reset; this one keeps the dead script
    // from reaching the next test.
    void TearDown() override { set_random_script(nullptr, 0); }

    void fill_bases()
    {
        // The loop variable is a reference to the pointer, so the game's own slots are filled. One
        // player can stand on all the bases because these tests depend on whether a base is
        // occupied, not on by whom.
        for (PLAYER*& r : game.runner)
            r = &someone;
    }

    GAME game;
    PLAYER someone;
};

TEST(FielderTable, EveryRuleParsesWithContiguousRanges)
{
    const char* bad = nullptr;
    EXPECT_TRUE(fielder_table_valid(&bad)) << (bad ? bad : "");
    // 261 locations, 8 of them with an infield-in rule, 16 with a
    // bases-loaded rule and 2 with a rule for both.
    EXPECT_EQ(fielder_table_rule_count(), 261 + 8 + 16 + 2);
}

TEST(FielderTable, OutOfRangeArgumentsGiveNoFielderWithoutADraw)
{
    // Types run from 0 to 3 and locations stop below 87, so the pairs step just past either end
    // and once far beyond. The empty draw list means that the marker must be the first value read
    // after the call: the arguments are rejected before the random numbers are touched.
    for (auto [type, location] : {std::pair{-1, 1}, {4, 1}, {0, -1}, {0, 87}, {0, 1000}})
        EXPECT_TRUE(with_draws({}, [&] { EXPECT_EQ(fielder_table_pick(type, false, location, false, false), 0); }));
}

TEST_F(FielderChoice, LeftHandedGrounderToTheMoundWithBasesLoadedIsThePitchers)
{
    game.ball_type = 0;
    game.ball_location = 1;
    game.batter_bats_left = 1;
    struct CASE {
        bool loaded;
        int32_t roll;
        int32_t fielder;
    } cases[] = {{false, 1, 1}, {false, 252, 1}, {false, 253, 2}, {false, 258, 2}};
    // The rolls sit on both sides of the boundary: 1 to 252 of 258 belong to the pitcher and 253
    // to 258 to the catcher. The three zeros after the first draw feed the range rolls that follow
    // the table's choice.
    for (const CASE& c : cases) {
        EXPECT_TRUE(with_draws({raw_for_roll(c.roll, 258), 0, 0, 0}, [&] { game.choose_fielder(); }));
        EXPECT_EQ(game.fielder_position, c.fielder) << c.roll;
    }
    // With full bases no roll(258) is drawn: only the three range rolls.
    fill_bases();
    // The lowest and the highest raw value are both tried, since no roll should be able to change
    // who gets the ball here.
    for (int32_t raw : {0, 32767})
        EXPECT_TRUE(with_draws({raw, raw, raw}, [&] { game.choose_fielder(); }));
    EXPECT_EQ(game.fielder_position, 1);
}

TEST_F(FielderChoice, ShiftedPopUpEndsTheChoiceWithoutRangeRolls)
{
    game.ball_type = 3;
    game.ball_location = 13;
    game.infield_positioning = 7;
    // Starts with a leftover value, so that the check for 0 below proves the choice clears it.
    game.second_fielder = 5;
    // The shift decides this ball by itself: no table roll is drawn, and the three range rolls are
    // left out as well.
    EXPECT_TRUE(with_draws({}, [&] { game.choose_fielder(); }));
    EXPECT_EQ(game.fielder_position, 3);
    EXPECT_EQ(game.second_fielder, 0);

    // A location outside the shift table plays by the ordinary rules.
    game.infield_positioning = 8;
    game.ball_location = 45;  // popup 45: always the centre fielder
    EXPECT_TRUE(with_draws({0, 0, 0}, [&] { game.choose_fielder(); }));
    EXPECT_EQ(game.fielder_position, 8);
}

// The same ball goes through four rule sets. With positioning 1 it takes a roll of 2 when the
// bases are not full and no roll when they are. With positioning 2 it takes a roll of 10, and what
// comes next depends on the outcome and on the bases: a 5 needs a further roll of 2 with empty
// bases and none with full ones.
TEST_F(FielderChoice, InfieldInAndBasesLoadedPickTheirOwnRules)
{
    game.ball_type = 0;
    game.ball_location = 6;  // right-handed grounder
    struct CASE {
        int32_t positioning;
        bool loaded;
        std::vector<int32_t> draws;
        int32_t fielder;
    } cases[] = {
        {1, false, {raw_for_roll(1, 2)}, 2},
        {1, true, {}, 1},
        {2, false, {raw_for_roll(1, 10), 0}, 5},       // coin succeeds
        {2, false, {raw_for_roll(1, 10), 32767}, 6},   // coin fails
        {2, false, {raw_for_roll(5, 10), raw_for_roll(2, 2)}, 1},
        {2, true, {raw_for_roll(5, 10)}, 1},
        {2, true, {raw_for_roll(1, 10), 32767}, 6},
    };
    for (const CASE& c : cases) {
        game.infield_positioning = c.positioning;
        // Every base is written for each case, empty ones included, so runners from the case
        // before can't select the wrong rule.
        for (PLAYER*& r : game.runner)
            r = c.loaded ? &someone : nullptr;
        std::vector<int32_t> draws = c.draws;
        // These are the three range rolls, drawn after whatever the rule itself used.
        draws.insert(draws.end(), {0, 0, 0});
        EXPECT_TRUE(with_draws(draws, [&] { game.choose_fielder(); }));
        EXPECT_EQ(game.fielder_position, c.fielder) << c.positioning << " " << c.loaded;
    }
}

// Follows the range rolls that come after the table's choice. A modifier of 1.05 gives the left
// fielder the ball on a 4 of 100 but not on a 5, and 1.10 gives it to the centre fielder on a 9.
TEST_F(FielderChoice, OutfieldRangeMovesAlleyBallsByTheModifiers)
{
    LEAGUE league;
    game.league = &league;
    league.mod_position_range[7] = 1.05;
    game.ball_type = 2;
    game.ball_location = 44;  // right-handed fly: 519..659 of 659 the centre fielder's
    const int32_t centre = raw_for_roll(600, 659);
    // Just two draws are scripted: once the left fielder takes the ball, the remaining range rolls
    // are skipped. The next case fails that roll, keeps the centre fielder and so needs two more.
    EXPECT_TRUE(with_draws({centre, raw_for_roll(4, 100)}, [&] { game.choose_fielder(); }));
    EXPECT_EQ(game.fielder_position, 7);
    EXPECT_TRUE(with_draws({centre, raw_for_roll(5, 100), 0, 0}, [&] { game.choose_fielder(); }));
    EXPECT_EQ(game.fielder_position, 8);
    // A left fielder's ball stays his: the test moves only the centre
    // fielder's, and the later rolls are still drawn.
    EXPECT_TRUE(with_draws({raw_for_roll(1, 659), raw_for_roll(1, 100), 0, 0}, [&] { game.choose_fielder(); }));
    EXPECT_EQ(game.fielder_position, 7);

    // A wide-ranging centre fielder takes the corner outfielder's alley ball.
    league.mod_position_range[7] = 1.0;
    league.mod_position_range[8] = 1.10;
    // The deciding roll is the last of the three range rolls here, so the first two have to be
    // supplied even though they change nothing.
    EXPECT_TRUE(with_draws({raw_for_roll(1, 659), 0, 0, raw_for_roll(9, 100)}, [&] { game.choose_fielder(); }));
    EXPECT_EQ(game.fielder_position, 8);
    // The game belongs to the fixture and outlives the local league, so the pointer must not be
    // left behind.
    game.league = nullptr;
}

TEST_F(FielderChoice, LocationsWithoutARuleFallToTheAreaFielder)
{
    // The last column is the sector after the choice: an outfielder who
    // takes a centre or gap ball moves the sector to his side of it.
    struct CASE {
        int32_t type, location, sector, fielder, sector_after;
    } cases[] = {
        {2, 50, 0, 7, 0},  // a fly to a square the table leaves out
        {0, 86, 0, 2, 0},  // behind the plate
        {3, 86, 3, 2, 3},
        {2, 30, 3, 7, 2},  // left fielder, sector 3
        {2, 5, 3, 9, 4},   // right fielder, sector 3
        {3, 45, 5, 8, 4},  // centre fielder, sector 5
        {3, 45, 1, 8, 2},  // centre fielder, sector 1
        {3, 45, 0, 8, 0},
        {0, 80, 0, 1, 0},  // nobody's area: the pitcher takes it, logged
        {0, 90, 0, 1, 0},
        {0, -1, 0, 1, 0},
    };
    // No case has a table roll; the three zeros are the range rolls, which are drawn even for
    // locations such as -1 and 90 that lie in nobody's area. The sector changes for outfielders
    // alone: the catcher's pop-up in sector 3 stays in sector 3.
    for (const CASE& c : cases) {
        game.ball_type = c.type;
        game.ball_location = c.location;
        game.ball_sector = c.sector;
        EXPECT_TRUE(with_draws({0, 0, 0}, [&] { game.choose_fielder(); }));
        EXPECT_EQ(game.fielder_position, c.fielder) << c.type << " " << c.location;
        EXPECT_EQ(game.ball_sector, c.sector_after) << c.type << " " << c.location;
    }
}

TEST(HitLocationAreas, AreaFielderAndFoulTerritory)
{
    GAME game;
    // The pairs give the first and last location of each fielder's run, so a boundary moved by one
    // shows up: 3 is still the pitcher's and 4 already the catcher's. Locations 78 to 85 have no
    // fielder, while 86 goes back to the catcher.
    const int32_t areas[][2] = {{0, 1}, {3, 1}, {4, 2}, {11, 2}, {12, 3}, {21, 3}, {22, 4}, {27, 4},
                                {28, 5}, {37, 5}, {38, 6}, {43, 6}, {44, 7}, {56, 7}, {57, 8}, {68, 8},
                                {69, 9}, {77, 9}, {78, 0}, {85, 0}, {86, 2}, {87, 0}, {-1, 0}};
    for (const auto& [location, fielder] : areas) {
        game.ball_location = location;
        EXPECT_EQ(game.default_fielder(), fielder) << location;
    }
    const int foul[] = {5, 7, 9, 11, 17, 18, 21, 33, 34, 37, 50, 52, 54, 71, 73, 75};
    int count = 0;
    // The count and the list work together. Exactly 16 locations between -1 and 90 are foul, and
    // the 16 different ones listed are all among them, so no other location in that span can be.
    for (int location = -1; location <= 90; location++) {
        game.ball_location = location;
        count += game.is_foul_location() ? 1 : 0;
    }
    EXPECT_EQ(count, 16);
    for (int location : foul) {
        game.ball_location = location;
        EXPECT_TRUE(game.is_foul_location()) << location;
    }
}

// Covers the four ball types in turn. Flies and pop-ups use no draw, liners a roll of 3, and
// grounders depend on the square, the infield depth, the result and the difficulty. The roll of 3
// turns round between results: a 1 softens a difficult single to 1 but makes a ground out a 2.
TEST_F(FielderChoice, HardnessOfTheBall)
{
    struct CASE {
        int32_t type, location, depth, infield_depth, result, difficulty;
        std::vector<int32_t> draws;
        int32_t hardness;
    } cases[] = {
        {2, 60, 4, 0, RESULT_AIR_OUT, 2, {}, 1},
        {3, 20, 2, 0, RESULT_AIR_OUT, 2, {}, 0},
        {3, 20, 3, 0, RESULT_AIR_OUT, 2, {}, 1},
        {1, 40, 2, 0, RESULT_SINGLE, 2, {raw_for_roll(1, 3)}, 1},
        {1, 40, 3, 0, RESULT_SINGLE, 2, {raw_for_roll(1, 3)}, 2},
        {1, 40, 2, 0, RESULT_SINGLE, 2, {raw_for_roll(2, 3)}, 2},
        {0, 15, 0, 4, RESULT_DOUBLE, 2, {}, 0},   // a soft square
        {0, 13, 0, 4, RESULT_GROUND_OUT, 2, {}, 2},
        {0, 13, 0, 3, RESULT_DOUBLE, 2, {0}, 2},
        {0, 13, 0, 3, RESULT_DOUBLE, 2, {32767}, 1},
        {0, 13, 0, 1, RESULT_DOUBLE, 2, {}, 2},
        {0, 13, 0, 1, RESULT_TRIPLE, 2, {}, 2},
        {0, 13, 0, 1, RESULT_SINGLE, 2, {}, 2},
        {0, 13, 0, 1, RESULT_SINGLE, 4, {raw_for_roll(1, 3)}, 1},
        {0, 13, 0, 1, RESULT_SINGLE, 4, {raw_for_roll(2, 3)}, 2},
        {0, 13, 0, 1, RESULT_GROUND_OUT, 2, {raw_for_roll(1, 3)}, 2},
        {0, 13, 0, 1, RESULT_GROUND_OUT, 2, {raw_for_roll(3, 3)}, 1},
    };
    for (const CASE& c : cases) {
        game.ball_type = c.type;
        game.ball_location = c.location;
        game.ball_depth = c.depth;
        game.infield_depth = c.infield_depth;
        game.play_result = c.result;
        game.fielding_difficulty = c.difficulty;
        // A value that no case expects, so a branch that forgets to set the hardness is noticed.
        game.ball_hardness = 7;
        EXPECT_TRUE(with_draws(c.draws, [&] { game.decide_ball_hardness(); }));
        EXPECT_EQ(game.ball_hardness, c.hardness) << c.type << " " << c.location << " " << c.result;
    }
}

// For a ground single the sector picks the outfielder: 1 gives the left fielder, 3 the centre
// fielder and 6 the right fielder, while 2 and 4 lie between two men and need a roll of 3. On an
// air ball the outfielder is the fielder himself, and the roll decides whether a neighbour
// converges. Nobody is 0 in the first two results but -1 for the converging outfielder.
TEST_F(FielderChoice, SupportFielders)
{
    struct CASE {
        int32_t type, result, location, sector, fielder, difficulty;
        uint8_t infield_hit;
        std::vector<int32_t> draws;
        int32_t outfielder, passed, converging;
    } cases[] = {
        {0, RESULT_GROUND_OUT, 30, 1, 6, 2, 0, {}, 0, 0, -1},
        {0, RESULT_SINGLE, 30, 1, 6, 2, 0, {}, 7, 6, -1},
        {0, RESULT_SINGLE, 30, 2, 6, 2, 0, {raw_for_roll(1, 3)}, 7, 6, -1},
        {0, RESULT_SINGLE, 30, 2, 6, 2, 0, {raw_for_roll(2, 3)}, 8, 6, -1},
        {0, RESULT_SINGLE, 20, 3, 3, 2, 0, {}, 8, 3, -1},
        {0, RESULT_SINGLE, 20, 4, 3, 2, 0, {raw_for_roll(1, 3)}, 9, 3, -1},
        {0, RESULT_SINGLE, 20, 6, 3, 2, 0, {}, 9, 3, -1},
        {0, RESULT_SINGLE, 20, 6, 3, 2, 1, {}, 0, 0, -1},  // an infield hit passes nobody
        {2, RESULT_DOUBLE, 45, 2, 8, 2, 0, {raw_for_roll(1, 3)}, 8, 0, 7},
        {2, RESULT_DOUBLE, 45, 2, 7, 2, 0, {raw_for_roll(1, 3)}, 7, 0, 8},
        {2, RESULT_DOUBLE, 60, 4, 9, 3, 0, {raw_for_roll(1, 3)}, 9, 0, 8},
        {2, RESULT_DOUBLE, 60, 4, 9, 3, 0, {raw_for_roll(2, 3)}, 9, 0, -1},
        {2, RESULT_DOUBLE, 60, 4, 9, 1, 0, {}, 9, 0, -1},
        {2, RESULT_DOUBLE, 60, 3, 8, 3, 0, {raw_for_roll(1, 3)}, 8, 0, -1},
    };
    for (const CASE& c : cases) {
        game.ball_type = c.type;
        game.play_result = c.result;
        game.ball_location = c.location;
        game.ball_sector = c.sector;
        game.fielder_position = c.fielder;
        game.fielding_difficulty = c.difficulty;
        game.infield_hit = c.infield_hit;
        EXPECT_TRUE(with_draws(c.draws, [&] { game.choose_support_fielders(); }));
        EXPECT_EQ(game.outfielder_on_hit, c.outfielder);
        EXPECT_EQ(game.infielder_passed, c.passed);
        EXPECT_EQ(game.converging_outfielder, c.converging);
    }
}

// The home side (team 1) fields with positions 2..9 in lineup spots 0..7
// and its pitcher; every fielder keeps his two fielding lines.
class FieldingCredits : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("FieldingCredits.lg");
        add_two_generated_teams(database, 0);
        field_stored_lineup_with_dh(database->get_team(1));
        field_stored_lineup_with_dh(database->get_team(2));
        // The teams are crossed over on purpose: team 2 bats as side 0 and team 1 fields as side
        // 1, which is why the tests read errors[1].
        game.teams[0] = database->get_team(2);
        game.teams[1] = database->get_team(1);
        game.database = database;
        game.scheduled_game = &scheduled;
        game.league = &league;
        game.batting_side = 0;
        game.fielding_side = 1;
        for (int side = 0; side < 2; ++side)
            game.side_pitcher[side] = database->get_player(game.teams[side]->pitching_slots[0]);
        game.pitcher = game.side_pitcher[1];
        for (int position = 1; position <= 9; ++position) {
            PLAYER* p = game.get_player_at_position(position);
            // The game record is allocated for each fielder, whereas the season line is borrowed
            // from the fixture's array. Slot 0 of that array stays unused, so the index equals the
            // position.
            p->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
            season_lines[position].position = int16_t(position);
            p->game_block.game_season_fielding_line = &season_lines[position];
        }
    }

    void TearDown() override
    {
        // The players are reached through the database, so their game blocks have to be cleared
        // before it is deleted. The global pointer is emptied last, so that it can't lead a later
        // test to freed memory.
        for (int32_t i = 0; i < database->players.count; ++i)
            static_cast<PLAYER*>(database->players.get(i))->clear_game_block();
        delete database;
        current_database = nullptr;
    }

    // Needs a player at the position, since the lookup is dereferenced without a test. A test that
    // empties second base must not ask for position 4.
    BASIC_FIELDING_STATS& game_line(int position)
    {
        return *game.get_player_at_position(position)->game_block.game_fielding_record;
    }

    DATABASE* database = nullptr;
    SCHEDULED_GAME scheduled;
    LEAGUE league;
    GAME game;
    BASIC_FIELDING_STATS season_lines[10];
};

TEST_F(FieldingCredits, CreditsReachBothLinesAndTheLeagueOfTheGamesType)
{
    struct CASE {
        int16_t game_type;
        FIELDING_STATS* const* totals;
    } cases[] = {{GAME_TYPE_REGULAR_SEASON, league.season_fielding},
                 {GAME_TYPE_EXHIBITION, league.exhibition_fielding},
                 {GAME_TYPE_PLAYOFF, nullptr}};
    // The players' lines add up over all three game types, so they are compared with the round
    // number. A league set belongs to one type and is filled in one round, so it is compared with
    // 1 or 2.
    int round = 0;
    for (const CASE& c : cases) {
        round++;
        scheduled.game_type = c.game_type;
        game.credit_assist(6);
        game.credit_putout(3);
        // The flag says whether the batter reached on the error. Both calls raise the error count,
        // but just the first raises roe, hence 2 * round against round.
        game.charge_error(5, true);
        game.charge_error(5, false);
        game.credit_double_play(4);
        game.credit_triple_play(4);
        for (const BASIC_FIELDING_STATS* line : {&game_line(6), &season_lines[6]})
            EXPECT_EQ(line->a, round);
        EXPECT_EQ(game_line(6).tc, round);
        EXPECT_EQ(season_lines[3].po, round);
        EXPECT_EQ(season_lines[5].e, 2 * round);
        EXPECT_EQ(season_lines[5].tc, 2 * round);
        EXPECT_EQ(season_lines[5].roe, round);
        EXPECT_EQ(game_line(4).dp, round);
        EXPECT_EQ(game_line(4).tp, round);
        EXPECT_EQ(scheduled.errors[1], 2 * round);
        if (c.totals) {
            EXPECT_EQ(c.totals[6]->a, 1);
            EXPECT_EQ(c.totals[3]->po, 1);
            EXPECT_EQ(c.totals[5]->e, 2);
            EXPECT_EQ(c.totals[5]->roe, 1);
            EXPECT_EQ(c.totals[4]->dp, 1);
            EXPECT_EQ(c.totals[4]->tp, 1);
        }
    }
    // A playoff game leaves both league sets as they were.
    EXPECT_EQ(league.season_fielding[6]->a + league.exhibition_fielding[6]->a, 2);
}

TEST_F(FieldingCredits, OutfieldAssistsCountInTheRegularSeason)
{
    for (int16_t type : {GAME_TYPE_EXHIBITION, GAME_TYPE_REGULAR_SEASON}) {
        scheduled.game_type = type;
        game.credit_assist(8);
        game.credit_assist(6);
    }
    // Of the four assists, the one by the centre fielder in the regular season counts; the
    // shortstop's and those of the exhibition game don't.
    EXPECT_EQ(league.outfield_assists_count, 1);
}

TEST_F(FieldingCredits, NoCreditWithoutAPlayerThere)
{
    game.teams[1]->game_lineup[2].position = 0;  // nobody at second base
    for (int position : {4, 0, 10, -1, 99}) {
        game.credit_assist(position);
        game.credit_putout(position);
        game.charge_error(position, true);
        game.credit_double_play(position);
        game.credit_triple_play(position);
    }
    EXPECT_EQ(scheduled.errors[1], 0);
    EXPECT_EQ(league.season_fielding[4]->tc, 0);
    // The emptied lineup spot now carries position 0 itself, so this also shows that asking for
    // position 0 doesn't credit the man in that spot.
    EXPECT_EQ(league.season_fielding[0]->tc, 0);
}

TEST_F(FieldingCredits, OutsCreditInningsUpToTheFirstEmptyPosition)
{
    game.teams[1]->game_lineup[2].position = 0;  // nobody at second base
    // Outs are compared as thirds of an inning, ipf + 3 * ip, so that the carry from the third out
    // into a whole inning doesn't disturb the difference.
    const int32_t league_outs_before = league.season_pitching->ipf + 3 * league.season_pitching->ip;
    for (int i = 0; i < 3; i++)
        game.record_out();
    EXPECT_EQ(game.outs, 3);
    // Three outs leave ip at 1 and ipf back at 0. The walk over the positions ends at the empty
    // second base, so 1 to 3 are credited and 5 to 9 get nothing although they have players.
    for (int position = 1; position <= 3; position++) {
        EXPECT_EQ(game_line(position).ip, 1) << position;
        EXPECT_EQ(game_line(position).ipf, 0) << position;
        EXPECT_EQ(season_lines[position].ip, 1);
        EXPECT_EQ(league.season_fielding[position]->ip, 1);
        EXPECT_EQ(league.season_fielding[position]->ipf, 0);
    }
    for (int position = 5; position <= 9; position++) {
        EXPECT_EQ(game_line(position).ip + game_line(position).ipf, 0) << position;
        EXPECT_EQ(league.season_fielding[position]->ip, 0);
    }
    EXPECT_EQ(league.season_pitching->ipf + 3 * league.season_pitching->ip - league_outs_before, 3);
    const BASIC_PITCHING_STATS* pitching = game.pitcher->game_block.game_pitching_line;
    // The fixture doesn't allocate a pitching line, so the check applies only if there is one.
    if (pitching) {
        EXPECT_EQ(pitching->ip * 3 + pitching->ipf, 3);
    }
}

TEST_F(FieldingCredits, ZoneCountersByModeAndFlag)
{
    game.fielder_position = 6;
    struct CASE {
        int call;  // 0..2 zone play mode; 3 chance without flag; 4, 5 with flag
        int32_t result;
        int hits, outs;
    } cases[] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {2, 0, 0, 1}, {3, RESULT_SINGLE, 1, 1},
                 {4, RESULT_DOUBLE, 1, 0}, {5, RESULT_GROUND_OUT, 0, 1}};
    for (const CASE& c : cases) {
        // A copy of the line, not a reference, because the counters grow from case to case and
        // each case checks its own increase.
        const BASIC_FIELDING_STATS before = game_line(6);
        const int32_t db_hits = database->zone_hit_chances[6], db_outs = database->zone_out_chances[6];
        game.play_result = c.result;
        if (c.call <= 2)
            game.record_zone_play(c.call);
        else
            game.record_zone_chance(c.call != 3);
        EXPECT_EQ(game_line(6).plays_base - before.plays_base, c.hits) << c.call;
        EXPECT_EQ(game_line(6).plays - before.plays, c.outs) << c.call;
        EXPECT_EQ(database->zone_hit_chances[6] - db_hits, c.hits);
        EXPECT_EQ(database->zone_out_chances[6] - db_outs, c.outs);
    }
    // Four of the six cases count a hit chance: calls 0, 1, 3 and 4. Position 10 lies outside the
    // field and must leave that total alone.
    EXPECT_EQ(league.season_fielding[6]->plays_base, 4);
    game.fielder_position = 10;
    game.record_zone_chance(false);
    EXPECT_EQ(league.season_fielding[6]->plays_base, 4);
}

TEST_F(FieldingCredits, StealAttemptsOnTheCatcher)
{
    // The runner comes from side 0, the batting side, while the counters checked first belong to
    // the fielding side's catcher.
    PLAYER* runner = game.lineup_player(0, 0);
    game.record_steal_attempt(runner, true);
    game.record_steal_attempt(runner, false);
    EXPECT_EQ(game_line(2).sba, 2);
    EXPECT_EQ(game_line(2).rto, 1);
    EXPECT_EQ(league.season_fielding[2]->sba, 2);
    EXPECT_EQ(league.season_fielding[2]->rto, 1);
    EXPECT_EQ(league.season_stolen_bases, 1);
    EXPECT_EQ(league.season_caught_stealing, 1);
}

}  // namespace
