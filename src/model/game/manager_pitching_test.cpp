/*
 * Drives the computer manager through scripted game states and checks when it pulls a pitcher, how
 * short it finds the bullpen and what a substitution leaves behind. A decision test sets the
 * inning and score, the runners or outs where they matter and the pitching line through the
 * fixture's helpers, then asks GAME. The pitching tests work on side 1, which is in the field; the
 * injury test works on side 0, which bats. Rows of a loop share one game, so a loop either sets
 * again what its rows depend on or rebuilds the fixture with TearDown and SetUp.
 */
#include <gtest/gtest.h>

#include "model/game/manager_test_support.h"

namespace {

// The home side (1) is in the field; its starter is on the mound.
class ManagerPitching : public ManagerTest {
protected:
    // Read afresh on each call: after relieve(1, ...) this returns the reliever on the mound, not
    // the man who started.
    PLAYER* starter() { return game->side_pitcher[1]; }
};

// Stamina is fixed at 80 below, so the pitch count minus 80 is how far he is over: 99 is 19 over
// and keeps him in, 100 is 20 over and, with a runner on, takes him out. The fourth row repeats
// the 20-over case with a 1-0 lead in the ninth, where he stays.
TEST_F(ManagerPitching, ANoHitStarterStaysFarBeyondHisStaminaUnlessRunnersAreOnAndHeIsTwentyOver)
{
    struct CASE {
        const char* name;
        int pitches, runners, hits, runs, innings, away, home;
        bool change;
    };
    const CASE cases[] = {
        {"no hit, 60 over, bases empty", 140, 0, 0, 0, 6, 0, 0, false},
        {"no hit, 19 over, a runner on", 99, 1, 0, 0, 6, 0, 0, false},
        {"no hit, 20 over, a runner on", 100, 1, 0, 0, 6, 0, 0, true},
        {"no hit, 20 over, a runner on, leading in the ninth", 100, 1, 0, 0, 9, 0, 1, false},
        {"no hit but a run, 60 over", 140, 0, 0, 1, 6, 1, 0, true},
        {"a hit, 20 over, bases empty", 100, 0, 1, 0, 6, 0, 0, true},
        {"a hit, 5 under", 75, 0, 1, 0, 6, 0, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        score(c.innings, c.away, c.home);
        // One out, because with two outs and nobody on even a tired pitcher stays, which would
        // hide the result of the bases-empty rows.
        game->outs = 1;
        // The null is needed: a runner left over from the row before would change the answer.
        game->runner[0] = c.runners ? batting_player(1) : nullptr;
        pitched(starter(), c.pitches, 80, 25, c.hits, c.runs, c.runs, 5);
        EXPECT_EQ(game->should_change_pitcher(1), c.change);
    }
}

// At 130 pitches against a stamina of 100, with 4 hits allowed, he is due to go. The first row is
// the exception; each of the other two changes one thing, the outs or the runner, and he goes.
TEST_F(ManagerPitching, WithTwoOutsAndTheBasesEmptyATiredPitcherFinishesTheBatter)
{
    struct CASE {
        int outs;
        PLAYER* on_first;
        bool change;
    };
    const CASE cases[] = {{2, nullptr, false}, {1, nullptr, true}, {2, batting_player(1), true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.outs);
        score(6, 0, 0);
        game->outs = static_cast<int16_t>(c.outs);
        game->runner[0] = c.on_first;
        pitched(starter(), 130, 100, 25, 4, 0, 0, 5);
        EXPECT_EQ(game->should_change_pitcher(1), c.change);
    }
}

// One kind of outing is put to both ends of the tendency. At 2 its length is enough to remove him;
// at -2 he goes at 56 pitches against a stamina of 40, or at 4 runs, the neutral hook of a
// reliever in the seventh.
TEST_F(ManagerPitching, AVeryRarelyLeagueChangesRelieversOnlyByTheCloserHooksAndCounts)
{
    struct CASE {
        const char* name;
        int tendency, pitches, runs;
        bool change;
    };
    // A reliever in his third inning in the seventh with a runner on.
    const CASE cases[] = {
        {"very often: the long outing ends", 2, 20, 0, true},
        {"very rarely: he stays", -2, 20, 0, false},
        {"very rarely: past his count", -2, 56, 0, true},
        {"very rarely: past his hook", -2, 20, 4, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        league.strategy_relievers = static_cast<int16_t>(c.tendency);
        score(7, 0, 0);
        game->runner[0] = batting_player(1);
        PLAYER* reliever = relieve(1, relievers(1)[0]);
        pitched(reliever, c.pitches, 40, 9, 2, c.runs, c.runs, 2);
        EXPECT_EQ(game->should_change_pitcher(1), c.change);
        // relieve() has changed the mound and marked the reliever as played, so the next row needs
        // a new game. SetUp comes last because the framework calls TearDown once more after the
        // test; it also zeroes the tendency, which is why each row sets it again.
        TearDown();
        SetUp();
    }
}

// Three questions with one change between them: the batter on the specialist's own side, then on
// the other side, then on the other side with a ball already thrown.
TEST_F(ManagerPitching, AMatchupSpecialistLeavesWhenTheBatterHitsFromTheOtherSide)
{
    league.strategy_relievers = -2;  // nothing else moves him
    score(7, 0, 0);
    PLAYER* specialist = relieve(1, relievers(1)[0]);
    specialist->throws = 2;
    specialist->game_block.entered_for_matchup = 1;
    pitched(specialist, 10, 40, 1, 0, 0, 0, 0);
    game->batter->bats = 2;
    EXPECT_FALSE(game->should_change_pitcher(1));
    game->batter->bats = 1;
    EXPECT_TRUE(game->should_change_pitcher(1));
    game->balls = 1;
    EXPECT_FALSE(game->should_change_pitcher(1)) << "never in the middle of a count";
}

// Each condition is undone before the next one is tried, so that a single cause explains each
// answer.
TEST_F(ManagerPitching, APitcherWhoMustGoOrHasFacedNobodyIsDecidedFirst)
{
    pitched(starter(), 10, 80, 0, 0, 0, 0, 0);
    EXPECT_FALSE(game->should_change_pitcher(1)) << "he has faced no batter";
    game->needs_new_pitcher[1] = 1;
    EXPECT_TRUE(game->should_change_pitcher(1));
    game->needs_new_pitcher[1] = 0;
    starter()->game_block.injury_marker = 1;
    // An ordinary change is refused during a count, so a true here shows that the injury overrides
    // it.
    game->balls = 2;
    EXPECT_TRUE(game->should_change_pitcher(1)) << "a hurt pitcher leaves at any count";
    starter()->game_block.injury_marker = 0;
    game->balls = 0;
    // An empty list marks each reliever as having played, which leaves nobody fit to come in.
    keep_only(1, {});
    pitched(starter(), 140, 80, 30, 9, 8, 8, 6);
    EXPECT_FALSE(game->should_change_pitcher(1)) << "nobody left in the bullpen";
}

// He has 50 pitches against a stamina of 90, so tiredness plays no part. The rows sit on both
// sides of a limit: a starter stays at 6 runs with 5 earned, and one more of either ends his
// outing. The rows with 0 earned show that total runs count on their own.
TEST_F(ManagerPitching, ThePitchersHookFollowsTheRunsAllowedAndTheSituation)
{
    struct CASE {
        const char* name;
        bool starter;
        int innings, runs, earned;
        bool done;
    };
    // Neutral league and cells: a starter goes at 7 runs or 6 earned; a
    // reliever at 4 or 3, one more of each before the sixth.
    const CASE cases[] = {
        {"starter, 6 and 5", true, 5, 6, 5, false},     {"starter, 7 runs", true, 5, 7, 0, true},
        {"starter, 6 earned", true, 5, 6, 6, true},     {"reliever, 3 and 2", false, 7, 3, 2, false},
        {"reliever, 4 runs", false, 7, 4, 0, true},     {"reliever, 3 earned", false, 7, 3, 3, true},
        {"reliever early, 4 and 3", false, 5, 4, 3, false}, {"reliever early, 5 runs", false, 5, 5, 0, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        score(c.innings, 0, 0);
        PLAYER* p = c.starter ? starter() : relieve(1, relievers(1)[0]);
        pitched(p, 50, 90, 20, 5, c.runs, c.earned, 4);
        EXPECT_EQ(game->pitcher_is_done(1, p, false), c.done);
        TearDown();
        SetUp();
    }
    // The pitcher's own hook counts with the team's.
    score(5, 0, 0);
    // Seven runs would end the outing on a neutral hook, so staying shows that his own setting of
    // 4 has raised the limit.
    pitched(starter(), 50, 90, 20, 5, 7, 0, 4);
    starter()->strategy_hook_start = 4;  // h 9: 9 runs
    EXPECT_FALSE(game->pitcher_is_done(1, starter(), false));
    // With the override on, the team's cells must drop out. Added together, 4 - 5 = -1 would put
    // the hook below neutral, where these 7 runs end the outing.
    starter()->strategy_override_team = 1;
    set_cells(1, STRATEGY_HOOK_START, -5);
    EXPECT_FALSE(game->pitcher_is_done(1, starter(), false)) << "his own setting alone";
}

// Two INT32_MAX values overflow a 32-bit sum, as do INT32_MIN and -1, so the addition must not
// wrap before the range is applied. Each end is tested one run below its limit and at it: 8 and 9,
// then 4 and 5.
TEST_F(ManagerPitching, DamagedSettingsAreReadAtTheEndsOfTheirRange)
{
    struct CASE {
        int32_t own, team;
        int runs;
        bool done;
    };
    // The hook sum is kept within 0..10: 9 runs at the top, 5 at the bottom.
    const CASE cases[] = {{INT32_MAX, INT32_MAX, 8, false}, {INT32_MAX, 0, 9, true},
                          {INT32_MIN, INT32_MIN, 4, false}, {INT32_MIN, -1, 5, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.runs);
        score(5, 0, 0);
        starter()->strategy_hook_start = c.own;
        set_cells(1, STRATEGY_HOOK_START, c.team);
        pitched(starter(), 50, 90, 20, 5, c.runs, 0, 4);
        EXPECT_EQ(game->pitcher_is_done(1, starter(), false), c.done);
    }
    // Roles and usages no screen offers still leave a reliever to choose.
    set_cells(1, STRATEGY_LR_MATCHUP, INT32_MAX);
    for (PLAYER* reliever : relievers(1)) {
        primary_role(reliever) = 99;
        usage_option(reliever) = -7;
    }
    score(9, 1, 2);
    EXPECT_NE(game->choose_reliever(1), nullptr);
    // The result is not checked; the call only has to come back with these settings in place.
    game->choose_matchup_reliever(1);
}

// A stamina of 200 keeps tiredness out of it, so the limit of 110 decides: 110 pitches end the
// outing, 109 do not. A limit of 90 of his own then ends it at the same 109.
TEST_F(ManagerPitching, AMinorLeaguePitchCountLimitEndsTheOutingButTheBatterIsFinished)
{
    league.parent_league_id = 1;
    league.league_level = 3;  // 100 + 10 with a neutral stamina tendency
    score(5, 0, 0);
    pitched(starter(), 110, 200, 20, 3, 0, 0, 4);
    EXPECT_TRUE(game->pitcher_is_done(1, starter(), false));
    pitched(starter(), 109, 200, 20, 3, 0, 0, 4);
    EXPECT_FALSE(game->pitcher_is_done(1, starter(), false));
    starter()->strategy_pitch_count = 90;
    EXPECT_TRUE(game->pitcher_is_done(1, starter(), false)) << "his own limit";
}

// With three on and n = 1 the second rule allows a lead of 3 + 1 - 1 = 3, so 3 is a save; with two
// on it allows 2 and 3 is not. A tied game is no save situation even with the bases full.
TEST_F(ManagerPitching, SaveSituationsAndTheBullpenShortage)
{
    struct SAVE {
        int lead, runners, n;
        bool save;
    };
    // Leading by 1..n, or by no more than the runners on base + n - 1.
    const SAVE saves[] = {{1, 0, 1, true},  {2, 0, 1, false}, {2, 1, 1, false}, {3, 2, 1, false},
                          {3, 3, 1, true},  {3, 0, 3, true},  {4, 0, 3, false}, {5, 2, 3, false},
                          {5, 3, 3, true},  {0, 3, 3, false}};
    for (const SAVE& c : saves) {
        // Packs the row into one number for the failure message: lead 5, three runners and n 3
        // read as 533.
        SCOPED_TRACE(c.lead * 100 + c.runners * 10 + c.n);
        score(8, 0, c.lead);
        for (int base = 0; base < 3; ++base)
            game->runner[base] = base < c.runners ? batting_player(base + 1) : nullptr;
        EXPECT_EQ(game->is_save_situation(1, c.n), c.save);
    }

    struct SHORTAGE {
        int fresh, innings, shortage;
    };
    // In the sixth the shortage is 4 minus the fresh arms. Later innings need fewer: one fresh arm
    // is 3 short in the sixth but 1 short in the seventh.
    const SHORTAGE shortages[] = {{1, 6, 3}, {2, 6, 2}, {3, 6, 1}, {4, 6, 0}, {3, 9, 0}, {1, 7, 1}};
    for (const SHORTAGE& c : shortages) {
        SCOPED_TRACE(c.fresh * 10 + c.innings);
        const std::vector<PLAYER*> pen = relievers(1);
        // The rows keep up to four relievers, and the range built from pen.begin() must not run
        // past the end.
        ASSERT_GE(pen.size(), 4u);
        keep_only(1, std::vector<PLAYER*>(pen.begin(), pen.begin() + c.fresh));
        score(c.innings, 0, 0);
        EXPECT_EQ(game->bullpen_shortage(1), c.shortage);
    }
}

// With the rule on, one call adds 10 to a pitcher warming up and takes 10 from a resting one. The
// warmed-up flag is still off at 10 and on at 20, and it is lost when 18 falls to 8. With the rule
// off the same call changes nothing.
TEST_F(ManagerPitching, WarmUpsMoveOnlyWithTheRule)
{
    PLAYER* warming = relievers(1)[0];
    PLAYER* resting = relievers(1)[1];
    warming->game_block.warming_up = 1;
    resting->game_block.warmup_level = 18;
    resting->game_block.game_warmed_up = 1;
    game->use_warmup_rule = 0;
    game->advance_warmups(1);
    EXPECT_EQ(warming->game_block.warmup_level, 0);
    EXPECT_EQ(resting->game_block.warmup_level, 18);
    EXPECT_EQ(starter()->game_block.warmup_level, 0);

    game->use_warmup_rule = 1;
    game->advance_warmups(1);
    EXPECT_EQ(warming->game_block.warmup_level, 10);
    EXPECT_EQ(warming->game_block.game_warmed_up, 0);
    EXPECT_EQ(resting->game_block.warmup_level, 8);
    EXPECT_EQ(resting->game_block.game_warmed_up, 0);
    EXPECT_EQ(starter()->game_block.warmup_level, 1) << "the pitcher on the mound warms once a call";
    game->advance_warmups(1);
    EXPECT_EQ(warming->game_block.warmup_level, 20);
    EXPECT_EQ(warming->game_block.game_warmed_up, 1);
}

TEST_F(ManagerPitching, TheFieldingManagerBringsInARelieverWhoTakesThePitchersSpot)
{
    PLAYER* old = starter();
    // Forces the change, so the outcome does not hang on tiredness or score.
    game->needs_new_pitcher[1] = 1;
    game->ai_manage_fielding_side();
    PLAYER* now = game->side_pitcher[1];
    // Fatal on failure, because the checks below mean nothing if the same man is still pitching.
    // They cover the places that must agree on the new pitcher: the mound, the position table and
    // the batting order.
    ASSERT_NE(now, old);
    EXPECT_EQ(game->pitcher, now);
    EXPECT_EQ(game->teams[1]->position_players[1], now->id);
    EXPECT_EQ(game->lineup_player(1, game->pitcher_spot[1]), now);
    EXPECT_EQ(old->game_block.left_game, 1);
    EXPECT_EQ(game->needs_new_pitcher[1], 0);
    EXPECT_EQ(game->chosen_substitute, nullptr);
}

TEST_F(ManagerPitching, AHurtPlayerIsReplacedByTheComputerOrLeftToTheHuman)
{
    // The visitors bat; their fielder at the plate is hurt.
    PLAYER* hurt = nullptr;
    int spot = 0;
    // Looks for a hitter whose position is above 2, which passes over the pitcher and the catcher.
    for (; spot < TEAM_LINEUP_SPOTS; ++spot)
        if ((hurt = batting_player(spot))->game_block.game_position > 2)
            break;
    const int position = hurt->game_block.game_position;
    PLAYER* glove = give_bench_glove(game, 0, position);
    game->batter = hurt;
    // Makes the hurt man the current batter, so the game's batter pointer has to follow the
    // substitution as well.
    game->order_index[0] = static_cast<int16_t>(spot);
    game->replace_injured_player(0, hurt);
    EXPECT_EQ(game->lineup_player(0, spot), glove);
    EXPECT_EQ(game->teams[0]->game_lineup[spot].position, position);
    EXPECT_EQ(game->batter, glove);

    // The human case needs a game in which nobody has been replaced yet.
    TearDown();
    SetUp();
    game->human_substitutions[0] = 1;
    game->auto_play = 0;
    PLAYER* dh = batting_player(3);
    game->teams[0]->game_lineup[3].position = 10;
    dh->game_block.game_position = 10;
    // Spot 0 is at bat, so the hurt man in spot 3 is not: his spot loses both player and position.
    // The second injury hits spot 0 itself, where the player is cleared and the position stays.
    game->order_index[0] = 0;
    game->replace_injured_player(0, dh);
    EXPECT_EQ(game->teams[0]->game_lineup[3].player_id, 0);
    EXPECT_EQ(game->teams[0]->game_lineup[3].position, 0);
    EXPECT_EQ(game->dh_injured, 1);
    PLAYER* at_bat = batting_player(0);
    const int kept = game->teams[0]->game_lineup[0].position;
    game->replace_injured_player(0, at_bat);
    EXPECT_EQ(game->teams[0]->game_lineup[0].player_id, 0);
    EXPECT_EQ(game->teams[0]->game_lineup[0].position, kept) << "the batter's spot keeps its position";
}

}  // namespace
