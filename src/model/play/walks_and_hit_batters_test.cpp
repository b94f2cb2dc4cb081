/*
 * Checks the plays that give the batter first base without a ball in play: walks, hit batters with
 * or without a brawl, and catcher's interference. Side 0 bats and side 1 fields, so results are
 * written to row 0 and pitchers, errors and relievers are looked up on side 1. The brawl tests
 * need three things in place before the call: the side's last results, a substitute for each man,
 * and the scripted draws in the order play_hit_by_pitch takes them.
 */
#include <gtest/gtest.h>

#include "model/play/handler_test_support.h"

namespace {

// NEVER is the highest raw draw and FIRST the lowest: FIRST gives 1 from a range and heads from a
// coin flip, NEVER the top of the range and tails.
constexpr int32_t NEVER = DUVA_RAND_MAX;
constexpr int32_t FIRST = 0;

class WalksAndHitBatters : public HandlerTest {
protected:
    // A catcher is not replaced before the late innings, so a brawl needs a
    // fielder at bat with someone on the bench who can take his place.
    PLAYER* bat_a_fielder()
    {
        // Positions 1 and 2, pitcher and catcher, are passed over.
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            if (PLAYER* fielder = game->lineup_player(0, spot); fielder->game_block.game_position > 2) {
                game->batter = fielder;
                // Keeps the batting order in step with the batter just put at the plate.
                game->order_index[0] = static_cast<int16_t>(spot);
                break;
            }
        // Without a bench player for this position the brawl would be called off even after a
        // winning draw.
        give_bench_glove(game, 0, game->batter->game_block.game_position);
        return game->batter;
    }

    // The last slot is the plate appearance just before this one, the slot ahead of it the one
    // before that.
    void previous_results(int32_t before, int32_t last)
    {
        game->recent_results[0][GAME_RECENT_RESULTS - 2] = before;
        game->recent_results[0][GAME_RECENT_RESULTS - 1] = last;
    }

    PLAYER on_first, on_second, on_third;
};

TEST_F(WalksAndHitBatters, AnIntentionalWalkAtOneAndOneCountsTheTwoPitchesNotThrown)
{
    // Ball four is reached from three balls, so 3 - 1 = 2 pitches are added: 40 becomes 42 in the
    // game count and in today's fatigue slot.
    game->balls = 1;
    game->strikes = 1;
    game->pitcher->game_block.game_pitch_count = 40;
    game->pitcher->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1] = 40;
    // The last slot is today; this one is another day and must stay at 7.
    game->pitcher->fatigue_pitches[0] = 7;
    game->play_walk(true);
    EXPECT_EQ(game->pitcher->game_block.game_pitch_count, 42);
    EXPECT_EQ(game->pitcher->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1], 42);
    EXPECT_EQ(game->pitcher->fatigue_pitches[0], 7);
    EXPECT_EQ(game->plate_appearance_record.balls, 3);
    EXPECT_EQ(game->runner[0], game->batter);

    // A plain walk counts only the pitches thrown.
    game->runner[0] = nullptr;
    // Nothing is added for a plain walk, so the count stays at the 42 left by the first half.
    game->balls = 3;
    game->play_walk(false);
    EXPECT_EQ(game->pitcher->game_block.game_pitch_count, 42);
}

TEST_F(WalksAndHitBatters, OnlyTheForcedRunnersLoseTheirMarks)
{
    // First base is empty, so the loop that clears the marks stops at once and never reaches
    // second.
    game->runner[1] = &on_second;
    game->runner_going[1] = game->runner_stealing[1] = 1;
    // Not forced: he steals third on ball four (no throwing error, then
    // safe) and keeps his marks.
    script({NEVER, FIRST});
    game->play_walk(false);
    EXPECT_EQ(game->runner_stealing[1], 1);
    EXPECT_EQ(game->runner[2], &on_second);

    // He stole third above; he goes back to second so that this time the man on first forces him.
    game->runner[2] = nullptr;
    game->runner[1] = &on_second;
    game->runner[0] = &on_first;
    game->runner_going[0] = game->runner_stealing[0] = 1;
    game->play_walk(false);
    EXPECT_EQ(game->runner_stealing[0], 0);
    // This mark was left from the first half. With first and second both occupied the loop clears
    // it too.
    EXPECT_EQ(game->runner_going[1], 0);
    EXPECT_EQ(game->runner[2], &on_second);
    EXPECT_EQ(game->runner[1], &on_first);
}

TEST_F(WalksAndHitBatters, ABasesLoadedWalkForcesInTheRunnerFromThird)
{
    game->runner[0] = &on_first;
    game->runner[1] = &on_second;
    game->runner[2] = &on_third;
    game->play_walk(false);
    // Fatal on failure, because the next line reads the first entry of the list.
    ASSERT_EQ(game->scored_runner_count, 1);
    EXPECT_EQ(game->scored_runners[0], &on_third);
    EXPECT_EQ(game->runner[0], game->batter);
}

TEST_F(WalksAndHitBatters, ABrawlNeedsAHomeRunOrTwoHitBattersBeforeAndTheDraw)
{
    // Normal frequency: a draw 1..400 below 100.
    struct CASE {
        const char* why;
        int32_t before, last;
        int32_t draw;  // 1..400
        bool brawl;
    };
    const CASE cases[] = {
        {"home run, 99", RESULT_SINGLE, RESULT_HOME_RUN, 99, true},
        {"home run, 100", RESULT_SINGLE, RESULT_HOME_RUN, 100, false},
        {"two hit batters", RESULT_HIT_BY_PITCH, RESULT_HIT_BY_PITCH, 1, true},
        {"one hit batter", RESULT_SINGLE, RESULT_HIT_BY_PITCH, 1, false},
        {"a single", RESULT_HOME_RUN, RESULT_SINGLE, 1, false},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        // Both men are remembered before the call, since the brawl puts others in their places.
        PLAYER* const hit = bat_a_fielder();
        PLAYER* const thrower = game->side_pitcher[1];
        previous_results(c.before, c.last);
        // In a brawl the draws are, in order: the brawl itself, tails for the short ban, a number
        // other than 1 for the long ban, then 1 on top of 4.
        script({raw_draw(c.draw, 400), NEVER, NEVER, FIRST});  // 4 + 1 = 5 games
        game->play_hit_by_pitch();
        EXPECT_EQ(hit->suspended, c.brawl ? 1 : 0) << c.why;
        EXPECT_EQ(game->teams[0]->is_in_game_lineup(hit->id), !c.brawl) << c.why;
        if (!c.brawl) {
            EXPECT_EQ(game->runner[0], hit) << c.why;
            continue;
        }
        EXPECT_EQ(thrower->suspended, 1) << c.why;
        EXPECT_NE(game->side_pitcher[1], thrower) << c.why;
        // One length is drawn and given to both men.
        EXPECT_EQ(hit->suspension_games, 5) << c.why;
        EXPECT_EQ(thrower->suspension_games, 5) << c.why;
        EXPECT_EQ(hit->game_block.suspended_in_game, 1) << c.why;
        EXPECT_EQ(thrower->game_block.suspended_in_game, 1) << c.why;
        EXPECT_EQ(hit->game_block.injury_marker, 1) << c.why;
        // His substitute takes his base.
        ASSERT_NE(game->runner[0], nullptr) << c.why;
        EXPECT_NE(game->runner[0], hit) << c.why;
        EXPECT_TRUE(game->teams[0]->is_in_game_lineup(game->runner[0]->id)) << c.why;
        // The note's text begins with a space, which is therefore part of the expected string. The
        // hit batter is named first, the pitcher second.
        EXPECT_EQ(std::string(game->game_notes.c_str()),
                  " " + std::string(hit->get_full_name(false).c_str()) + " and "
                      + thrower->get_full_name(false).c_str()
                      + " were ejected in the 1st inning for igniting a bench-clearing brawl.")
            << c.why;
    }
}

TEST_F(WalksAndHitBatters, APinchHitterNeverStartsABrawl)
{
    // 11 stands for a pinch hitter here: he holds no fielding position a substitute could take
    // over.
    game->batter->game_block.game_position = 11;
    previous_results(RESULT_SINGLE, RESULT_HOME_RUN);
    // The first draw lets the brawl through, so what stops it is the search for a substitute.
    script({FIRST, FIRST, FIRST, FIRST});
    game->play_hit_by_pitch();
    EXPECT_EQ(game->batter->suspended, 0);
    EXPECT_EQ(game->runner[0], game->batter);
    EXPECT_EQ(game->game_notes.length(), 0);
}

TEST_F(WalksAndHitBatters, NoBrawlWithoutAPitcherToBringIn)
{
    TEAM* home = game->teams[1];
    // Marks the home side's pitchers as having played already, which leaves no reliever to bring
    // in.
    for (int32_t i = 0; i < home->game_roster_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(home->game_roster_list.get(i));
        if (player && player->position == 1)
            player->game_block.game_has_played = 1;
    }
    previous_results(RESULT_SINGLE, RESULT_HOME_RUN);
    script({FIRST, FIRST, FIRST, FIRST});
    game->play_hit_by_pitch();
    EXPECT_EQ(game->batter->suspended, 0);
    EXPECT_EQ(game->runner[0], game->batter);
    EXPECT_EQ(game->game_notes.length(), 0);
}

TEST_F(WalksAndHitBatters, ABrawlOutsideTheRegularSeasonEjectsWithoutSuspensions)
{
    scheduled->game_type = GAME_TYPE_PLAYOFF;
    game->auto_play = 0;
    PLAYER* const hit = bat_a_fielder();
    PLAYER* const thrower = game->pitcher;
    previous_results(RESULT_SINGLE, RESULT_HOME_RUN);
    // A single draw is enough, for the brawl: no ban is handed out, so no length is drawn.
    script({FIRST});
    game->play_hit_by_pitch();
    EXPECT_EQ(hit->suspended, 0);
    EXPECT_EQ(thrower->suspended, 0);
    EXPECT_FALSE(game->teams[0]->is_in_game_lineup(hit->id));
    // Fatal on failure, because the texts are read by index below.
    ASSERT_EQ(game->texts.size(), 2u);
    EXPECT_EQ(game->sides[0], 1);  // the pitcher first, for the fielding side
    EXPECT_EQ(game->texts[0], std::string(thrower->get_full_name(false).c_str()) + " gets ejected following a brawl.");
    EXPECT_EQ(game->sides[1], 0);
    EXPECT_EQ(game->texts[1], std::string(hit->get_full_name(false).c_str()) + " gets ejected following a brawl.");
}

TEST_F(WalksAndHitBatters, CatchersInterferenceIsTheCatchersErrorAndTheBatterTakesFirst)
{
    PLAYER* catcher = game->get_player_at_position(2);
    ASSERT_NE(catcher, nullptr);
    catcher->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
    // The batter takes first, so this runner is forced to second.
    game->runner[0] = &on_first;
    game->play_catcher_interference();
    EXPECT_EQ(game->runner[0], game->batter);
    EXPECT_EQ(game->runner[1], &on_first);
    EXPECT_EQ(game->batter->game_block.reached_on_error, 1);
    EXPECT_EQ(catcher->game_block.game_fielding_record->e, 1);
    EXPECT_EQ(catcher->game_block.game_fielding_record->roe, 1);
    EXPECT_EQ(scheduled->errors[1], 1);
    // play_catcher_interference adds this one itself; another increment inside charge_error would
    // make it 2.
    EXPECT_EQ(game->inning_error_count, 1);
}

}  // namespace
