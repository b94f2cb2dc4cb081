/*
 * Puts a GAME into chosen half-inning situations, calls one of its methods directly and checks the
 * state it leaves behind. The fixture fills a database with two generated teams and wires them, a
 * schedule entry and the pitchers into the game by hand, so no innings are played to get there.
 * Index 0 is the visiting side and 1 the home side in the per-side arrays. Within a test the steps
 * build on one another, as batting order, outs and inning carry over from call to call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/play/handler_test_support.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/text/text_engine_test_support.h"
#include "model/world/world.h"

namespace {

using TICKER_GAME = HANDLER_TEST_GAME;

// Visitors (team 2) and home side (team 1) with their lineups in place, the
// visitors at bat in the first inning.
class HalfInning : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("HalfInning.lg");
        add_two_generated_teams(database, 0);
        for (TEAM* team : {database->get_team(1), database->get_team(2)}) {
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
                team->game_lineup[spot] = team->lineups[0][spot];
            team->build_game_roster();
        }
        game.teams[0] = database->get_team(2);
        game.teams[1] = database->get_team(1);
        game.scheduled_game = &scheduled;
        game.auto_play = 1;
        scheduled.innings = 1;
        for (int side = 0; side < 2; ++side)
            game.side_pitcher[side] = database->get_player(game.teams[side]->pitching_slots[0]);
        // The pitcher comes from the side in the field, so side 1 supplies him while side 0 bats.
        game.pitcher = game.side_pitcher[1];
        // The leadoff man is placed directly; a call to next_batter would move on to spot 1.
        game.batter = game.lineup_player(0, 0);
    }

    void TearDown() override
    {
        delete database;
        current_database = nullptr;
    }

    DATABASE* database = nullptr;
    // Declared before game and so destroyed after it, as the game keeps a pointer to this entry.
    SCHEDULED_GAME scheduled;
    TICKER_GAME game;
};

TEST_F(HalfInning, TheOrderWrapsAndTheThirdOutBringsNobodyUntilTheSidesChange)
{
    // Nine calls go through spots 1 to 8 and then, as 9 % 9 is 0, back to the leadoff man.
    for (int spot = 1; spot <= 9; ++spot) {
        game.next_batter();
        EXPECT_EQ(game.batter, game.lineup_player(0, spot % 9));
    }
    PLAYER* const next_up = game.batter;
    EXPECT_EQ(next_up->game_block.responsible_pitcher, game.pitcher);
    EXPECT_EQ(next_up->game_block.batting_inning, 1);
    // Nine batters brought up here plus the leadoff man from SetUp make 10.
    EXPECT_EQ(game.inning_batters, 10);

    PLAYER* const last_out = game.batter;
    // With three outs next_batter keeps the last man as batter but still advances the order, from
    // 0 to 1, so his side resumes at the right spot in its next turn.
    game.outs = 3;
    game.next_batter();
    EXPECT_EQ(game.batter, last_out);
    EXPECT_EQ(game.order_index[0], 1);
    // A man left on base shows that the change of sides empties it.
    game.runner[1] = last_out;
    game.switch_sides();
    EXPECT_EQ(game.batting_side, 1);
    EXPECT_EQ(game.fielding_side, 0);
    EXPECT_EQ(game.pitcher, game.side_pitcher[0]);
    EXPECT_EQ(game.batter, game.lineup_player(1, 0));
    EXPECT_EQ(game.runner[1], nullptr);
    EXPECT_EQ(game.outs, 0);
    EXPECT_EQ(game.inning_batters, 1);
    EXPECT_EQ(scheduled.innings, 1);  // the visitors' half does not move the inning on
    EXPECT_EQ(game.game_seconds, 150);

    // Ending the home half completes the inning, which goes from 1 to 2.
    game.outs = 3;
    game.switch_sides();
    EXPECT_EQ(scheduled.innings, 2);
    EXPECT_EQ(game.batter, game.lineup_player(0, 1));  // where the visitors left off

    // A spot outside the order, as a damaged game may hold, starts it again.
    for (const int16_t damaged : {int16_t(-7), int16_t(9), int16_t(300)}) {
        // The outs must be cleared first, since next_batter brings up nobody at three outs.
        game.outs = 0;
        game.order_index[0] = damaged;
        game.next_batter();
        // The order restarts at 0 and is not wrapped: 9 would otherwise lead to spot 1 and 300 to
        // spot 4.
        EXPECT_EQ(game.order_index[0], 0) << damaged;
        EXPECT_EQ(game.batter, game.lineup_player(0, 0)) << damaged;
        // The side coming to bat gets the same repair, this time inside switch_sides.
        game.order_index[1] = damaged;
        game.outs = 3;
        game.switch_sides();
        EXPECT_EQ(game.batter, game.lineup_player(1, 0)) << damaged;
        // A second change puts the visitors back at bat, as the next pass expects.
        game.outs = 3;
        game.switch_sides();
    }
    // Each pass completes an inning, so the loop ends in the fifth, too early for the game to be
    // over.
    EXPECT_EQ(game.game_over, 0);
}

// A pinch hitter or runner holds no position once his side takes the
// field; the side now batting keeps its own.
TEST_F(HalfInning, EveryNewBatterFreesThePlateAppearancesTextsInAWatchedGame)
{
    TEXT_ENGINE engine;
    SCOPED_TEXT_ENGINE global(&engine);
    TEXT_OBJECT* text = add_test_text(&engine, 10, 1, "once");
    struct CASE {
        bool watched;
        bool new_half;  // the sides change, else the next batter of the side
        bool cleared;
    };
    // Only watching decides the outcome: both ways to a new batter clear the mark when watched,
    // and neither does otherwise.
    const CASE cases[] = {{true, false, true}, {true, true, true}, {false, false, false}, {false, true, false}};
    for (const CASE& c : cases) {
        game.auto_play = c.watched ? 0 : 1;
        // Both marks are set again for each case because an earlier case may have cleared the
        // first.
        text->used_in_period1 = 1;
        text->used_in_period2 = 1;
        if (c.new_half)
            game.switch_sides();
        else
            game.next_batter();
        EXPECT_EQ(text->used_in_period1, c.cleared ? 0 : 1) << c.watched << c.new_half;
        EXPECT_EQ(text->used_in_period2, 1) << c.watched << c.new_half;
    }
}

TEST_F(HalfInning, PinchHittersLoseTheirPlaceWhenTheirSideTakesTheField)
{
    TEAM* visitors = game.teams[0];
    TEAM* home = game.teams[1];
    // Position 11 marks a pinch hitter, the value next_batter gives a substitute, and 12 a pinch
    // runner.
    visitors->game_lineup[3].position = 11;
    visitors->game_lineup[5].position = 12;
    home->game_lineup[4].position = 12;
    const uint8_t kept = visitors->game_lineup[6].position;
    game.outs = 3;
    game.switch_sides();
    ASSERT_EQ(game.fielding_side, 0);
    // Zero means the man is in the order without a place in the field.
    EXPECT_EQ(visitors->game_lineup[3].position, 0);
    EXPECT_EQ(visitors->game_lineup[5].position, 0);
    EXPECT_EQ(visitors->game_lineup[6].position, kept);
    EXPECT_EQ(home->game_lineup[4].position, 12) << "the side at bat keeps its runner";
}

TEST_F(HalfInning, TheGameEndsOnlyFromTheNinthOn)
{
    // The away and home columns are the runs. A side at bat with fewer than three outs ends the
    // game only if it is the home side and it leads.
    const struct {
        uint8_t inning;
        int16_t batting_side, outs;
        uint8_t away, home;
        bool over;
    } cases[] = {
        {9, 1, 1, 3, 4, true},    // walk-off
        {9, 0, 3, 3, 4, true},    // no bottom half needed
        {9, 0, 2, 3, 4, false},
        {9, 1, 3, 4, 3, true},    // the home side lost
        {9, 1, 3, 3, 3, false},   // extra innings follow
        {12, 1, 0, 5, 6, true},
        {8, 1, 3, 4, 3, false},   // a short game keeps going: the rule is the inning
        {8, 1, 0, 3, 5, false},
    };
    for (const auto& c : cases) {
        // The cast makes the inning print as a number; a uint8_t would print as a character.
        SCOPED_TRACE(testing::Message() << int(c.inning) << " " << c.batting_side << " " << c.outs);
        scheduled.innings = c.inning;
        game.batting_side = c.batting_side;
        game.outs = c.outs;
        scheduled.runs[0] = c.away;
        scheduled.runs[1] = c.home;
        // Reset by hand for each case, because check_game_over leaves a set flag alone.
        game.game_over = 0;
        game.check_game_over();
        EXPECT_EQ(game.game_over, c.over ? 1 : 0);
    }
    scheduled.innings = 9;
    scheduled.runs[0] = scheduled.runs[1] = 0;
    game.game_over = 1;
    game.check_game_over();
    EXPECT_EQ(game.game_over, 1);  // never cleared
}

TEST_F(HalfInning, AnEmptyLineupSpotTakesAPinchHitterOrEndsTheGameUnplayed)
{
    TEAM* visitors = game.teams[0];
    // A player id of 0 marks the spot as empty, and spot 1 is the next one due.
    visitors->game_lineup[1].player_id = 0;
    game.next_batter();
    ASSERT_NE(game.batter, nullptr);
    // The substitute is not a pitcher, whose position is 1.
    EXPECT_NE(game.batter->position, 1);
    EXPECT_EQ(visitors->game_lineup[1].player_id, game.batter->id);
    EXPECT_EQ(visitors->game_lineup[1].position, 11);
    EXPECT_EQ(game.batter->game_block.game_position, 11);
    EXPECT_EQ(game.game_over, 0);

    // Nobody left on the bench: the game cannot go on and is not counted.
    for (int32_t i = 0; i < visitors->game_roster_list.count; ++i)
        static_cast<PLAYER*>(visitors->game_roster_list.get(i))->game_block.game_has_played = 1;
    visitors->game_lineup[2].player_id = 0;
    // Runs on the board let the later check show that finish_game wipes the score of an abandoned
    // game.
    scheduled.runs[0] = 3;
    game.next_batter();
    EXPECT_EQ(game.batter, nullptr);
    EXPECT_EQ(game.game_over, 1);
    EXPECT_EQ(game.game_abandoned, 1);
    EXPECT_EQ(game.post_game_done, 1);
    game.finish_game();
    EXPECT_EQ(scheduled.played, 0);
    EXPECT_EQ(scheduled.runs[0], 0);
    EXPECT_EQ(visitors->next_starter_slot, 1);
}

TEST_F(HalfInning, PitcherFeatsGoToTheTickerOnlyInARealTimeDay)
{
    PLAYER* pitcher = game.pitcher;
    // The percent signs would be altered if the name were used as a format string, so the expected
    // texts hold them unchanged.
    pitcher->set_first_name(database, "Al %i");
    pitcher->set_last_name(database, "Ross%k");
    BASIC_PITCHING_STATS line;
    pitcher->game_block.game_pitching_line = &line;
    line.gs = 1;
    line.ip = 5;
    line.bf = 15;
    line.k = 9;
    // An error or a walk turns a perfect game into a no-hitter. Once there are hits, 9 strikeouts
    // in 5 innings earn a line and 8 do not.
    const struct {
        int16_t ha, bf, k;
        uint8_t bb;
        uint8_t errors;
        const char* text;
    } cases[] = {
        {0, 27, 0, 0, 0, "Al %i Ross%k has pitched 5 perfect innings."},
        {0, 27, 0, 0, 1, "Al %i Ross%k has pitched 5 no-hit innings."},
        {0, 18, 0, 1, 0, "Al %i Ross%k has pitched 5 no-hit innings."},
        {2, 20, 9, 0, 0, "Al %i Ross%k has struck out 9 through 5 innings."},
        {2, 20, 8, 0, 0, nullptr},
    };
    database->world->rts_running = 1;
    for (const auto& c : cases) {
        line.ha = c.ha;
        line.bf = c.bf;
        line.k = c.k;
        line.bb = c.bb;
        // Errors count for side 1, the side this pitcher belongs to.
        scheduled.errors[1] = c.errors;
        game.texts.clear();
        game.announce_pitcher_feat();
        if (!c.text) {
            EXPECT_TRUE(game.texts.empty());
            continue;
        }
        ASSERT_EQ(game.texts.size(), 1u);
        EXPECT_EQ(game.texts[0], c.text);
        EXPECT_EQ(game.sides[0], 1);
    }
    database->world->rts_running = 0;
    // No hits would earn a line if the day were running, so the silence comes from the flag alone.
    line.ha = 0;
    game.texts.clear();
    game.announce_pitcher_feat();
    EXPECT_TRUE(game.texts.empty());
    // The line is a local variable, so the player must let go of it before the test returns.
    pitcher->game_block.game_pitching_line = nullptr;
}

}  // namespace
