// The game screen's orders: each option takes its range in the states that
// allow it and refuses the rest with the game unchanged; the intents, the
// mound visit, quick play and the end's showing refuse what the game's
// state no longer allows.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/player/batting_stats.h"
#include "model/player/player.h"
#include "model/game/game_setup_test_world.h"
#include "model/staff/human_manager.h"
#include "model/world/park.h"

namespace {

// Builds a world with two parks and a game that has been set up but not started. Each test moves
// that game on by calling its methods or by writing its state fields directly.
class GameScreenControls : public GameSetupWorld {
protected:
    void SetUp() override
    {
        // The base set-up has to run before the parks go in, because the loop below fills the
        // world's database.
        GameSetupWorld::SetUp();
        // Only ids 1 and 2 have a park. The option table leans on this: 2 is an accepted choice, 3
        // looks valid but finds no park, and 0 is refused before any lookup.
        for (int32_t id = 1; id <= 2; ++id) {
            auto* park = new PARK;
            park->park_id = id;
            database->parks.add(park);
        }
        options.park_id = 1;
        create();
        // A fatal failure here keeps the test body from running, so no test works on a half-built
        // game.
        ASSERT_TRUE(game->setup_game());
    }

    // Tells under which rule a lineup was built: 0 spots without the designated hitter, 1 with
    // him. It reads the lineup itself, since use_dh may change without the lineup being rebuilt.
    int32_t designated_hitters(const TEAM* team) const
    {
        int32_t count = 0;
        for (const LINEUP_SPOT& spot : team->game_lineup)
            count += spot.position == POSITION_DH ? 1 : 0;
        return count;
    }
};

// The fields every option writes, to compare a refused change against.
struct OPTION_FIELDS {
    // An option that writes a new field needs that field here and in fields_of, or a refused order
    // that changes it goes unnoticed.
    int32_t infield, outfield, coordinate_set, park_id;
    uint8_t one_pitch, dh_away, dh_home, options_dh;
    const PARK* park;
    // Compares member by member; the park is compared by address, so another park object counts as
    // a change even if its contents match.
    bool operator==(const OPTION_FIELDS&) const = default;
};

// Takes a snapshot by value, so later changes to the game do not reach it. The initialisers follow
// the order of the struct's members. It reads through game.options without a check, so it needs a
// game that has options, while set_option itself copes without them.
OPTION_FIELDS fields_of(const GAME& game)
{
    return {game.infield_positioning, game.outfield_positioning, game.coordinate_set, game.options->park_id,
            game.one_pitch_mode,      game.use_dh[0],            game.use_dh[1],      game.options->use_dh,
            game.park};
}

// Runs every row on the same game. Each pass puts state and fields back to known values, gives one
// order, then checks either that nothing moved or that the chosen field took the value.
TEST_F(GameScreenControls, EachOptionTakesItsRangeInTheStatesThatAllowIt)
{
    // The three states come from two flags: BEFORE_START sets awaiting_start, OVER sets game_over,
    // and RUNNING leaves both at 0.
    enum STATE { BEFORE_START, RUNNING, OVER };
    struct CASE {
        GAME_OPTION option;
        int32_t value;
        STATE state;
        GAME_OPTION_RESULT expected;
        const char* why;
    };
    // set_option checks the value before the state, so a row that expects a state refusal must
    // carry a valid value. Park 2 while RUNNING gives GAME_STARTED, but park 3 would give
    // BAD_VALUE in any state.
    const CASE cases[] = {
        {GAME_OPTION_INFIELD_POSITIONING, POSITIONING_SHIFT_RIGHT, RUNNING, GAME_OPTION_SET, "the last shift"},
        {GAME_OPTION_INFIELD_POSITIONING, 0, RUNNING, GAME_OPTION_BAD_VALUE, "below the menu"},
        {GAME_OPTION_INFIELD_POSITIONING, POSITIONING_SHIFT_RIGHT + 1, RUNNING, GAME_OPTION_BAD_VALUE, "past it"},
        {GAME_OPTION_INFIELD_POSITIONING, POSITIONING_INFIELD_IN, OVER, GAME_OPTION_GAME_OVER, "nobody fields"},
        {GAME_OPTION_OUTFIELD_POSITIONING, OUTFIELD_DEEP, RUNNING, GAME_OPTION_SET, "deep"},
        {GAME_OPTION_OUTFIELD_POSITIONING, OUTFIELD_DEEP + 1, RUNNING, GAME_OPTION_BAD_VALUE, "no fourth depth"},
        {GAME_OPTION_OUTFIELD_POSITIONING, OUTFIELD_IN, OVER, GAME_OPTION_GAME_OVER, "nobody fields"},
        {GAME_OPTION_ONE_PITCH_MODE, 1, RUNNING, GAME_OPTION_SET, "a screen mode at any time"},
        {GAME_OPTION_ONE_PITCH_MODE, 1, OVER, GAME_OPTION_SET, "also after the game"},
        {GAME_OPTION_ONE_PITCH_MODE, 2, RUNNING, GAME_OPTION_BAD_VALUE, "a flag"},
        {GAME_OPTION_PARK, 2, BEFORE_START, GAME_OPTION_SET, "another park before the first pitch"},
        {GAME_OPTION_PARK, 2, RUNNING, GAME_OPTION_GAME_STARTED, "the park of a game begun stays"},
        {GAME_OPTION_PARK, 3, BEFORE_START, GAME_OPTION_BAD_VALUE, "no park has the id"},
        {GAME_OPTION_PARK, 0, BEFORE_START, GAME_OPTION_BAD_VALUE, "never no park"},
        {GAME_OPTION_DESIGNATED_HITTER, 1, BEFORE_START, GAME_OPTION_SET, "the rule before the first pitch"},
        {GAME_OPTION_DESIGNATED_HITTER, 1, RUNNING, GAME_OPTION_GAME_STARTED, "the lineups of a game begun stay"},
        {GAME_OPTION_DESIGNATED_HITTER, 2, BEFORE_START, GAME_OPTION_BAD_VALUE, "a flag"},
        {GAME_OPTION_COORDINATE_SET, GAME_COORDINATE_SET_WEBCAST, RUNNING, GAME_OPTION_SET, "the webcast's picture"},
        {GAME_OPTION_COORDINATE_SET, GAME_COORDINATE_SET_NIGHT, OVER, GAME_OPTION_SET, "a view after the game"},
        {GAME_OPTION_COORDINATE_SET, -1, RUNNING, GAME_OPTION_BAD_VALUE, "no such set"},
        {GAME_OPTION_COORDINATE_SET, GAME_COORDINATE_SET_WEBCAST + 1, RUNNING, GAME_OPTION_BAD_VALUE, "no such set"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The flags are written directly instead of calling start_game, so a later row can go back
        // to the time before the first pitch.
        game->awaiting_start = c.state == BEFORE_START ? 1 : 0;
        game->game_over = c.state == OVER ? 1 : 0;
        game->infield_positioning = game->outfield_positioning = POSITIONING_NORMAL;
        game->one_pitch_mode = 0;
        game->coordinate_set = GAME_COORDINATE_SET_DAY;
        game->park = database->get_park(1);
        options.park_id = 1;
        // This resets the flags but does not rebuild the lineups, so those built by the accepted
        // designated hitter row stay for the rows after it. That does no harm here, as only the
        // fields are compared.
        game->use_dh[0] = game->use_dh[1] = options.use_dh = 0;
        // Taken after the resets, so it holds the starting values and a stray write shows. For the
        // refused park 2, both the park pointer and options.park_id must still stand for park 1.
        const OPTION_FIELDS before = fields_of(*game);

        EXPECT_EQ(game->set_option(c.option, c.value), c.expected);
        if (c.expected != GAME_OPTION_SET) {
            EXPECT_TRUE(fields_of(*game) == before) << "a refused option changes nothing";
            continue;
        }
        switch (c.option) {
        case GAME_OPTION_INFIELD_POSITIONING: EXPECT_EQ(game->infield_positioning, c.value); break;
        case GAME_OPTION_OUTFIELD_POSITIONING: EXPECT_EQ(game->outfield_positioning, c.value); break;
        case GAME_OPTION_ONE_PITCH_MODE: EXPECT_EQ(game->one_pitch_mode, c.value); break;
        case GAME_OPTION_PARK:
            EXPECT_EQ(game->park, database->get_park(c.value));
            EXPECT_EQ(options.park_id, c.value) << "the options remember it";
            break;
        // The only accepted row for this rule has the value 1, so 1 is written out. The order must
        // reach both sides and the options.
        case GAME_OPTION_DESIGNATED_HITTER:
            EXPECT_EQ(game->use_dh[0], 1);
            EXPECT_EQ(game->use_dh[1], 1);
            EXPECT_EQ(options.use_dh, 1);
            break;
        case GAME_OPTION_COORDINATE_SET: EXPECT_EQ(game->coordinate_set, c.value); break;
        }
    }
}

TEST_F(GameScreenControls, TheDesignatedHitterBuildsTheLineupsAgainOnlyBeforeTheFirstPitch)
{
    ASSERT_EQ(designated_hitters(home), 0) << "the set-up plays without the rule";
    // The order stores the rule and then runs setup_game, so the count going from 0 to 1 shows the
    // lineups were really rebuilt, not just the flag set.
    ASSERT_EQ(game->set_option(GAME_OPTION_DESIGNATED_HITTER, 1), GAME_OPTION_SET);
    EXPECT_EQ(designated_hitters(home), 1);
    EXPECT_EQ(designated_hitters(away), 1);

    // The rule is switched off again before the start, so the refused order below asks for a real
    // change. With the rule still on, an order for 1 could be wrongly obeyed and leave use_dh
    // looking the same.
    ASSERT_EQ(game->set_option(GAME_OPTION_DESIGNATED_HITTER, 0), GAME_OPTION_SET);
    game->start_game();
    LINEUP_SPOT lineup[TEAM_LINEUP_SPOTS];
    // A byte copy is enough for the comparison: if nothing writes to the lineup, even its padding
    // bytes stay equal.
    std::memcpy(lineup, home->game_lineup, sizeof lineup);
    EXPECT_EQ(game->set_option(GAME_OPTION_DESIGNATED_HITTER, 1), GAME_OPTION_GAME_STARTED);
    EXPECT_EQ(std::memcmp(lineup, home->game_lineup, sizeof lineup), 0) << "the lineup of a game begun stays";
    EXPECT_EQ(game->use_dh[1], 0);
}

TEST_F(GameScreenControls, IntentsAreTakenInTheirRangeWhileTheGameRuns)
{
    struct CASE {
        bool defence;
        int32_t intent;
        bool over;
        bool taken;
    };
    const CASE cases[] = {
        {true, DEFENCE_PITCH, false, true},          {true, DEFENCE_PITCH_OUT, false, true},
        {true, DEFENCE_PITCH_OUT + 1, false, false}, {true, 0, false, false},
        {true, DEFENCE_PITCH, true, false},          {false, OFFENCE_SWING_AWAY, false, true},
        {false, OFFENCE_RUN_AND_HIT, false, true},   {false, OFFENCE_RUN_AND_HIT + 1, false, false},
        {false, OFFENCE_BUNT_FOR_HIT, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.defence ? "defence " : "offence ") << c.intent << (c.over ? " over" : ""));
        game->game_over = c.over ? 1 : 0;
        // -1 marks both fields as untouched. A refused intent must leave it in place, and an
        // accepted one must leave it in the other side's field.
        game->chosen_defence_intent = game->chosen_offence_intent = -1;
        const bool taken = c.defence ? game->choose_defence_intent(c.intent) : game->choose_offence_intent(c.intent);
        EXPECT_EQ(taken, c.taken);
        const int32_t chosen = c.defence ? game->chosen_defence_intent : game->chosen_offence_intent;
        EXPECT_EQ(chosen, c.taken ? c.intent : -1);
        EXPECT_EQ(c.defence ? game->chosen_offence_intent : game->chosen_defence_intent, -1) << "the other side's";
    }
}

// Goes through the three refusals of visit_mound in turn: game not started, visit already used,
// game over. Each is checked before the bullpen is advanced or the visit is counted.
TEST_F(GameScreenControls, TheMoundIsVisitedOncePerSideWhileTheGameRuns)
{
    EXPECT_FALSE(game->visit_mound()) << "before the first pitch";
    EXPECT_EQ(game->mound_visited[1], 0);

    game->start_game();
    ASSERT_EQ(game->fielding_side, 1);
    EXPECT_TRUE(game->visit_mound());
    EXPECT_EQ(game->mound_visited[1], 1);
    EXPECT_EQ(game->mound_visited[0], 0) << "the fielding side's visit only";
    EXPECT_FALSE(game->visit_mound()) << "one visit";

    // Side 0 still has its visit, so the finished game is the only reason left to refuse.
    game->fielding_side = 0;
    game->game_over = 1;
    EXPECT_FALSE(game->visit_mound()) << "after the last pitch";
    EXPECT_EQ(game->mound_visited[0], 0);
}

TEST_F(GameScreenControls, QuickPlayAndTheEndsShowingRefuseAFinishedGame)
{
    EXPECT_TRUE(game->begin_quick_play(false));
    EXPECT_EQ(game->auto_play, 1);
    EXPECT_EQ(game->quick_sim, 0) << "quick only when asked";
    // begin_quick_play(false) leaves quick_sim as it was and does not clear it, so end_quick_play
    // is what puts both flags back to 0 between the two starts.
    game->end_quick_play();
    EXPECT_TRUE(game->begin_quick_play(true));
    EXPECT_EQ(game->quick_sim, 1);
    game->end_quick_play();
    EXPECT_EQ(game->auto_play, 0);
    EXPECT_EQ(game->quick_sim, 0);

    EXPECT_FALSE(game->take_end_to_show()) << "the game goes on";
    EXPECT_FALSE(game->mark_scheduled_game_played());
    EXPECT_EQ(scheduled->played, 0);

    // Both flags are 0 at this point, so the refused start below would show if it set either of
    // them.
    game->game_over = 1;
    EXPECT_FALSE(game->begin_quick_play(true));
    EXPECT_EQ(game->auto_play, 0);
    EXPECT_EQ(game->quick_sim, 0);
    EXPECT_TRUE(game->take_end_to_show());
    EXPECT_EQ(game->end_shown, 1);
    EXPECT_FALSE(game->take_end_to_show()) << "shown once";
    EXPECT_TRUE(game->mark_scheduled_game_played());
    EXPECT_EQ(scheduled->played, 1);

    // The game is still over, so the missing entry alone causes the refusal. The pointer is put
    // back afterwards.
    game->scheduled_game = nullptr;
    EXPECT_FALSE(game->mark_scheduled_game_played()) << "no entry to mark";
    game->scheduled_game = scheduled;
}

TEST_F(GameScreenControls, TheCrowdsReactionIsHeldWithinItsRangeAndTheBallStartsWhereItLanded)
{
    // The true sum is INT32_MAX + 4, which does not fit in 32 bits. add_crowd_reaction adds in 64
    // bits and then clamps; a 32-bit sum would overflow, which is undefined for signed integers.
    game->crowd_reaction = INT32_MAX - 1;
    game->add_crowd_reaction(5);
    EXPECT_EQ(game->crowd_reaction, INT32_MAX);
    game->crowd_reaction = INT32_MIN + 1;
    game->add_crowd_reaction(-5);
    EXPECT_EQ(game->crowd_reaction, INT32_MIN);
    // 3 - 5 gives -2: the reaction may go below zero, and only the ends of the 32-bit range hold
    // it.
    game->crowd_reaction = 3;
    game->add_crowd_reaction(-5);
    EXPECT_EQ(game->crowd_reaction, -2);

    game->landing_point[0] = 120;
    game->landing_point[1] = 45;
    game->start_ball_at_landing_point();
    EXPECT_EQ(game->ball_start_point[0], 120);
    EXPECT_EQ(game->ball_start_point[1], 45);

    game->set_screen_stepping(true);
    EXPECT_EQ(game->screen_step, 1);
    EXPECT_EQ(game->screen_step_human, 1);
    game->set_screen_stepping(false);
    EXPECT_EQ(game->screen_step, 0);
    EXPECT_EQ(game->screen_step_human, 0);
}

TEST_F(GameScreenControls, TheLineupMarksNameTheSidesLineupAndPitcherOnly)
{
    // Every man starts out marked, so the test also shows that marks left from an earlier call are
    // cleared for those who are neither in the lineup nor the shown pitcher.
    for (int32_t i = 0; i < home->game_roster_list.count; ++i)
        static_cast<PLAYER*>(home->game_roster_list.get(i))->lineup_mark = 1;
    PLAYER* pitcher = player(home->position_players[POSITION_PITCHER]);
    ASSERT_NE(pitcher, nullptr);
    ASSERT_TRUE(game->mark_lineup_players(HOME, pitcher));
    int32_t marked = 0;
    for (int32_t i = 0; i < home->game_roster_list.count; ++i) {
        const auto* p = static_cast<const PLAYER*>(home->game_roster_list.get(i));
        const bool expected = home->is_in_game_lineup(p->id) || p == pitcher;
        EXPECT_EQ(p->lineup_mark, expected ? 1 : 0) << p->id;
        marked += p->lineup_mark;
    }
    // The pitcher may also have a spot in the lineup. Then the count equals TEAM_LINEUP_SPOTS;
    // otherwise it is one more.
    EXPECT_GE(marked, TEAM_LINEUP_SPOTS);

    EXPECT_FALSE(game->mark_lineup_players(2, nullptr)) << "no third side";
    game->teams[0] = nullptr;
    EXPECT_FALSE(game->mark_lineup_players(AWAY, nullptr)) << "no team";
    game->teams[0] = away;
}

// A commissioner forces the plate appearance's result: the pitches that
// follow play it out. Anybody else, a game not running and a code of no
// result are refused with the game unchanged.
TEST_F(GameScreenControls, ACommissionerForcesTheResultThePitchesPlayOut)
{
    auto* commissioner = new HUMAN_MANAGER;
    database->add_human_manager(commissioner);
    commissioner->set_commissioner_mode(true);
    database->active_human_manager = commissioner;
    // force_pitch_result checks the code, then the commissioner, then the game's state. Each row
    // passes the checks ahead of the one it is meant to fail, so the expected answer names a
    // single cause.
    const struct {
        const char* why;
        int32_t value;
        bool commissioner, started, over;
        FORCED_RESULT expected;
    } refusals[] = {
        {"no result 0", 0, true, true, false, FORCED_RESULT_BAD_VALUE},
        {"no result 13", 13, true, true, false, FORCED_RESULT_BAD_VALUE},
        {"a manager, no commissioner", RESULT_HOME_RUN, false, true, false, FORCED_RESULT_NOT_COMMISSIONER},
        {"before the first pitch", RESULT_HOME_RUN, true, false, false, FORCED_RESULT_NOT_LIVE},
        {"after the last out", FORCED_FIELDING_ERROR, true, true, true, FORCED_RESULT_NOT_LIVE},
    };
    game->start_game();
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.why);
        commissioner->set_commissioner_mode(c.commissioner);
        game->awaiting_start = c.started ? 0 : 1;
        game->game_over = c.over ? 1 : 0;
        const int32_t result = game->play_result;
        const uint8_t fresh = game->new_at_bat;
        EXPECT_EQ(game->force_pitch_result(c.value), c.expected);
        EXPECT_EQ(game->play_result, result);
        EXPECT_EQ(game->new_at_bat, fresh);
        EXPECT_EQ(game->force_error, 0);
        EXPECT_EQ(game->force_injury, 0);
    }
    // The last refused row left the game over, so the commissioner and the running game are
    // restored before orders that should succeed.
    commissioner->set_commissioner_mode(true);
    game->awaiting_start = 0;
    game->game_over = 0;

    // A forced injury returns before the plate appearance is touched, so it leaves play_result and
    // new_at_bat alone.
    EXPECT_EQ(game->force_pitch_result(FORCED_PITCHING_INJURY), FORCED_RESULT_SET);
    EXPECT_EQ(game->force_injury, 1);
    // Cleared by hand so that the pitches simulated below are not thrown with an injury still
    // ordered.
    game->force_injury = 0;

    // Each result as the batter's line counts it once his turn is over.
    const struct {
        int32_t value;
        int32_t (*counter)(const BASIC_BATTING_STATS&);
    } results[] = {
        {RESULT_HOME_RUN, [](const BASIC_BATTING_STATS& line) { return int32_t(line.hr); }},
        {RESULT_WALK, [](const BASIC_BATTING_STATS& line) { return int32_t(line.bb); }},
        {RESULT_DOUBLE, [](const BASIC_BATTING_STATS& line) { return int32_t(line.d); }},
        {RESULT_HIT_BY_PITCH, [](const BASIC_BATTING_STATS& line) { return int32_t(line.hp); }},
    };
    for (const auto& c : results) {
        SCOPED_TRACE(c.value);
        // Kept because game->batter moves on to the next man when the turn ends; the loop and the
        // counts below need the one who was up.
        PLAYER* batter = game->batter;
        ASSERT_NE(batter, nullptr);
        ASSERT_EQ(game->force_pitch_result(c.value), FORCED_RESULT_SET);
        EXPECT_EQ(game->play_result, c.value);
        EXPECT_EQ(game->new_at_bat, 0) << "decided: the next pitch draws none";
        ASSERT_NE(batter->game_block.game_batting_line, nullptr);
        // The line adds up over the whole game, so the check is for one more than before, not for
        // exactly 1.
        const int32_t before = c.counter(*batter->game_block.game_batting_line);
        // A walk or a strikeout takes several pitches, so the loop runs until the batter changes.
        // The limit of 20 turns a plate appearance that never ends into a failed check instead of
        // an endless loop.
        for (int32_t pitch = 0; pitch < 20 && game->batter == batter && !game->game_over; ++pitch)
            game->sim_one_pitch(0);
        EXPECT_NE(game->batter, batter) << "his turn is over";
        EXPECT_EQ(c.counter(*batter->game_block.game_batting_line), before + 1);
        // Once the game is over, force_pitch_result refuses every further result.
        if (game->game_over)
            break;
    }

    // play_result is first set to RESULT_GROUND_OUT, then the batted ball is drawn and may turn it
    // into an air out, so both are accepted. No pitch follows, so force_error is still set when it
    // is read.
    EXPECT_EQ(game->force_pitch_result(FORCED_FIELDING_ERROR), FORCED_RESULT_SET);
    EXPECT_TRUE(game->play_result == RESULT_GROUND_OUT || game->play_result == RESULT_AIR_OUT)
        << "an out in play, its kind as the ball was drawn";
    EXPECT_GE(game->fielder_position, 1) << "somebody fields it";
    EXPECT_EQ(game->force_error, 1);
    database->active_human_manager = nullptr;
}

// Who may change a side from the screen: the manager at the keyboard for
// his own human-run club only, even when the other club has a human manager
// of its own in this (local) game; a commissioner for both, human-run or
// not; nobody without an active manager.
TEST_F(GameScreenControls, OnlyTheActiveManagerRunsHisOwnSide)
{
    auto* home_manager = new HUMAN_MANAGER;
    auto* away_manager = new HUMAN_MANAGER;
    database->add_human_manager(home_manager);
    database->add_human_manager(away_manager);
    home_manager->set_commissioner_mode(false);
    away_manager->set_commissioner_mode(false);
    home_manager->team_id = home->team_id;
    away_manager->team_id = away->team_id;
    // The away flag stays 1 for all rows, while the loop sets the home flag. The row where the
    // home manager's club is computer-run also needs home->human_team to be unset, since either
    // flag makes a club human-run.
    game->human_managed[AWAY] = game->human_managed[HOME] = 1;
    const struct {
        const char* what;
        HUMAN_MANAGER* active;
        bool commissioner;
        bool home_human_run;
        bool away_side, home_side;
    } cases[] = {
        {"the home manager plays", home_manager, false, true, false, true},
        {"the visitors' manager plays", away_manager, false, true, true, false},
        {"the home manager, his club computer-run", home_manager, false, false, false, false},
        {"the home manager as commissioner", home_manager, true, true, true, true},
        {"a commissioner, the club computer-run", home_manager, true, false, true, true},
        {"nobody at the keyboard", nullptr, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game->human_managed[HOME] = c.home_human_run ? 1 : 0;
        database->active_human_manager = c.active;
        if (c.active)
            c.active->set_commissioner_mode(c.commissioner);
        EXPECT_EQ(game->user_may_run_side(AWAY), c.away_side);
        EXPECT_EQ(game->user_may_run_side(HOME), c.home_side);
        // The side is checked before the manager, so even a commissioner gets false, and teams is
        // not read outside its two entries.
        EXPECT_FALSE(game->user_may_run_side(2)) << "no such side";
        EXPECT_FALSE(game->user_may_run_side(-1)) << "no such side";
        // Commissioner mode stays with the manager object, so it is cleared before another row
        // makes someone else active.
        if (c.active)
            c.active->set_commissioner_mode(false);
    }
    database->active_human_manager = nullptr;
}

}  // namespace
