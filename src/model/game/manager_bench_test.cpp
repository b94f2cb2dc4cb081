/*
 * Checks the computer manager's bench decisions on a fixture where the visitors' lineup is weak
 * and their bench strong, so that inning, score, count and runners decide the outcome rather than
 * narrow gaps in talent. Most tests walk a table of situations, set the score for each row and
 * call the GAME method directly; one goes through ai_manage_batting_side to see choice and
 * insertion together. Where a row can change the lineup, the fixture is torn down and built again
 * before the next, because a substitution would carry over.
 */
#include <gtest/gtest.h>

#include "model/game/manager_test_support.h"

namespace {

// The visitors (side 0) bat; their bench hits far better than the lineup.
class ManagerBench : public ManagerTest {
protected:
    void SetUp() override
    {
        // Has to run first, as the values below are written onto the players the base fixture
        // provides.
        ManagerTest::SetUp();
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot) {
            PLAYER* player = batting_player(spot);
            player->values.offensive_value_vsr = 10;
            player->values.offensive_value_vsl = 10;
            player->values.stealing_value = 10;
            player->values.running_value = 10;
            player->running_ratings.speed = 50;
        }
        // Bench values fall by ten per player, 200, 190, 180 and so on, which makes bench order
        // the same as ranking order; best_hitter depends on this.
        int value = 200;
        for (PLAYER* player : bench(0)) {
            player->values.offensive_value_vsr = static_cast<int16_t>(value);
            player->values.offensive_value_vsl = static_cast<int16_t>(value);
            player->values.stealing_value = static_cast<int16_t>(value);
            player->values.running_value = static_cast<int16_t>(value);
            value -= 10;
            if (player->position == 2)  // a catcher stays out of the way of the ranking
                player->values.offensive_value_vsr = player->values.offensive_value_vsl = 5;
        }
        // A fielder at bat, not the catcher.
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            if (batting_player(spot)->game_block.game_position > 2) {
                // The batter and the order index are set together, since the manager reads both
                // and they must describe the same man.
                game->batter = batting_player(spot);
                game->order_index[0] = static_cast<int16_t>(spot);
                break;
            }
    }

    // The bench player the ranking puts first: the one with the best value
    // who is no catcher.
    PLAYER* best_hitter()
    {
        for (PLAYER* player : bench(0))
            if (player->position != 2)
                return player;
        return nullptr;
    }
};

TEST_F(ManagerBench, NoPinchHitterWithABallOrAStrikeUnlessTheBatterIsHurt)
{
    score(9, 2, 2);
    // Without a bench player able to take over the batter's position, wants_pinch_hitter would
    // refuse before the count made any difference.
    give_bench_glove(game, 0, game->batter->game_block.game_position);
    // Adding eight modulo nine spots steps back one place, so the man on first is the one who
    // batted just before.
    game->runner[0] = batting_player((game->order_index[0] + 8) % TEAM_LINEUP_SPOTS);
    // Shows that the situation calls for a pinch hitter at no balls and no strikes, so the
    // refusals below can come only from the count.
    EXPECT_TRUE(game->wants_pinch_hitter(0));
    struct CASE {
        int balls, strikes;
        uint8_t hurt;
        bool wanted;
    };
    // The last row has a count too, but the injury marker is tested before it, so the batter is
    // still replaced.
    const CASE cases[] = {{1, 0, 0, false}, {0, 1, 0, false}, {3, 2, 0, false}, {1, 1, 1, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.balls * 100 + c.strikes * 10 + c.hurt);
        game->balls = static_cast<int16_t>(c.balls);
        game->strikes = static_cast<int16_t>(c.strikes);
        game->batter->game_block.injury_marker = c.hurt;
        EXPECT_EQ(game->wants_pinch_hitter(0), c.wanted);
    }
}

TEST_F(ManagerBench, ThePinchHitSettingHoldsThePositionPlayersBackUntilItsInning)
{
    struct CASE {
        int setting, innings;
        bool pinch_hitter;
    };
    const CASE cases[] = {{-5, 9, false}, {-5, 12, false}, {-4, 8, false}, {-4, 9, true},
                          {-3, 7, false}, {-3, 8, true},   {0, 8, true}};
    // No rebuild is needed between rows: choose_pinch_hitter changes nothing, and each row
    // overwrites the setting and the score.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.setting * 100 + c.innings);
        set_cells(0, STRATEGY_PINCH_HIT_POSITION, c.setting);
        score(c.innings, 2, 2);
        EXPECT_EQ(game->choose_pinch_hitter(0) != nullptr, c.pinch_hitter);
    }
}

TEST_F(ManagerBench, BeforeTheNinthInAGameNotCloseTheBestPinchHitterStaysOnTheBench)
{
    struct CASE {
        const char* name;
        int innings, away, home;
        bool best;
    };
    // Ahead by five in the seventh, the search starts at the second man in the ranking; the ninth
    // inning, or a tie in the eighth, lets it start at the first.
    const CASE cases[] = {
        {"seventh, ahead by 5", 7, 6, 1, false},
        {"ninth, ahead by 5", 9, 6, 1, true},
        {"eighth, tied", 8, 2, 2, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        score(c.innings, c.away, c.home);
        PLAYER* hitter = game->choose_pinch_hitter(0);
        // Must stop the test on null, because a missing hitter also differs from best_hitter and
        // would pass the first row for the wrong reason.
        ASSERT_NE(hitter, nullptr);
        EXPECT_EQ(hitter == best_hitter(), c.best);
    }
}

TEST_F(ManagerBench, AnOnlyFairHitterIsNotWorthThePinchHit)
{
    score(9, 2, 2);
    for (PLAYER* player : bench(0)) {
        // Even the platoon edge is not enough: 11 becomes about 12, while the batter's 10 grows to
        // about 11 and then to a bar of about 12, which has to be exceeded.
        player->values.offensive_value_vsr = 11;  // not above 1.08 of the batter's mark
        player->values.offensive_value_vsl = 11;
    }
    EXPECT_EQ(game->choose_pinch_hitter(0), nullptr);
}

TEST_F(ManagerBench, DefensiveSubstitutesComeOnlyToProtectALateLead)
{
    struct CASE {
        int innings, home, away;
        bool replaced;
    };
    // The home side fields; the lead is the home side's.
    const CASE cases[] = {{8, 3, 0, true},  {8, 4, 0, false}, {7, 3, 0, false}, {7, 5, 0, true},
                          {9, 1, 0, true},  {9, 0, 0, false}, {6, 9, 0, false}};
    // The rows sit on both sides of each limit: in the eighth a lead of 3 counts and 4 does not,
    // in the seventh 5 counts and 3 does not.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.innings * 100 + c.home * 10 + c.away);
        TEAM* team = game->teams[1];
        int spot = 0;
        // Looks for a starter at positions 3 to 9, passing over pitcher, catcher and designated
        // hitter.
        while (team->game_lineup[spot].position < 3 || team->game_lineup[spot].position > 9)
            ++spot;
        const int position = team->game_lineup[spot].position;
        PLAYER* starter = game->lineup_player(1, spot);
        // The batting line has to be opened before the next statement writes through its pointer;
        // a starter without one is skipped by the code under test.
        starter->open_game_batting_lines(scheduled, true);
        starter->game_block.game_batting_line->pa = 3;
        starter->game_block.game_position_ratings[position] = 50;
        PLAYER* glove = bench(1)[0];
        glove->game_block.game_position_ratings[position] = 56;  // above 1.1 x 50
        // Entry 2 is the only backup make_defensive_replacements looks at, so the glove must be
        // placed exactly there.
        team->depth_charts[game->lineup_kind(1)][position].backups[2].player_id = glove->id;
        score(c.innings, c.away, c.home);
        game->make_defensive_replacements(1);
        EXPECT_EQ(game->lineup_player(1, spot) == glove, c.replaced);
        // The substitution and the changed ratings must not leak into the next row.
        TearDown();
        SetUp();
    }
}

TEST_F(ManagerBench, PinchRunnersOnlyForARunnerOnFirstOrTheLeadRunnerOnSecond)
{
    struct CASE {
        const char* name;
        bool first, second, third;
        int base;  // the runner expected to be replaced; -1 none
        bool stole;
    };
    const CASE cases[] = {
        {"alone on first", true, false, false, 0, false},
        {"alone on first, stole", true, false, false, -1, true},
        {"alone on second", false, true, false, -1, false},
        {"alone on third", false, false, true, -1, false},
        {"first and second", true, true, false, 1, false},
        {"bases loaded", true, true, true, -1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        score(9, 2, 2);
        // Spot 5 keeps the batter apart from the runners, who come from spots 1 to 3.
        game->order_index[0] = 5;
        game->batter = batting_player(5);
        const bool on[3] = {c.first, c.second, c.third};
        PLAYER* runners[3] = {};
        for (int base = 0; base < 3; ++base) {
            if (!on[base])
                continue;
            runners[base] = batting_player(base + 1);
            runners[base]->game_block.game_position = 11;  // he pinch-hit: no glove is needed for him
            runners[base]->open_game_batting_lines(scheduled, true);
            runners[base]->game_block.game_batting_line->sb = c.stole ? 1 : 0;
            game->runner[base] = runners[base];
        }
        // With two men on, only the random roll can let the move through, so the draws are
        // scripted to make the first and second row repeatable.
        script({0, 0, 0, 0});
        const bool replaced = game->consider_pinch_runner(0);
        EXPECT_EQ(replaced, c.base >= 0);
        if (c.base >= 0) {
            EXPECT_NE(game->runner[c.base], runners[c.base]);
            // The runner on each base was taken from the lineup spot one higher than the base
            // index, so that is where his replacement must appear.
            EXPECT_EQ(game->teams[0]->game_lineup[c.base + 1].position, 12);
            EXPECT_EQ(runners[c.base]->game_block.left_game, 1);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(ManagerBench, TheBattingManagerSendsUpThePinchHitterHeChose)
{
    score(9, 2, 2);
    give_bench_glove(game, 0, game->batter->game_block.game_position);
    game->runner[0] = batting_player((game->order_index[0] + 8) % TEAM_LINEUP_SPOTS);
    // Saved beforehand, because the call replaces game->batter.
    PLAYER* replaced = game->batter;
    const int spot = game->order_index[0];
    game->ai_manage_batting_side();
    EXPECT_NE(game->batter, replaced);
    EXPECT_EQ(game->lineup_player(0, spot), game->batter);
    EXPECT_EQ(game->teams[0]->game_lineup[spot].position, 11);
    // A leftover choice would be sent up in a later plate appearance.
    EXPECT_EQ(game->chosen_substitute, nullptr);
}

TEST_F(ManagerBench, TheSubstituteSearchNeverTakesAPlayerWhoWasInTheGame)
{
    score(5, 0, 0);
    // With the whole bench marked as used, the search is driven past its normal steps into the
    // last resorts, where a used player could most easily slip in.
    for (PLAYER* player : bench(0))
        player->game_block.game_has_played = 1;
    for (int k = 2; k <= 12; ++k) {
        SCOPED_TRACE(k);
        PLAYER* found = game->choose_substitute(0, k, true);
        // Finding nobody is an acceptable answer here; only a wrong player fails.
        if (found) {
            EXPECT_EQ(found->game_block.game_has_played, 0);
            EXPECT_FALSE(game->teams[0]->is_in_game_lineup(found->id));
        }
    }
    // One past the highest position, a negative position and a side that does not exist must each
    // give null instead of reading out of bounds.
    EXPECT_EQ(game->choose_substitute(0, 13, true), nullptr);
    EXPECT_EQ(game->choose_substitute(0, -1, true), nullptr);
    EXPECT_EQ(game->choose_substitute(2, 5, true), nullptr);
}

}  // namespace
