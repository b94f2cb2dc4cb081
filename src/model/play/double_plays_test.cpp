#include <gtest/gtest.h>

#include <string>

#include "model/play/handler_test_support.h"

namespace {

constexpr int32_t NEVER = DUVA_RAND_MAX;  // the top of every draw: no error, no double play
constexpr int32_t FIRST = 0;              // 1 in every draw

const char* const LAST_NAMES[10] = {"", "Pitch", "Catch", "First", "Second", "Third", "Short", "Left", "Centre", "Right"};

// Every fielder turns 100 (rating 100, full experience), every runner and
// the batter have speed 100, so each route's score is known.
class GroundDoublePlays : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        for (int position = 1; position <= 9; position++) {
            PLAYER* p = game->get_player_at_position(position);
            ASSERT_NE(p, nullptr);
            if (!p->game_block.game_fielding_record)
                p->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
            p->internal_fielding_ratings.turn_doubleplay = 100;
            p->internal_fielding_ratings.catcher_arm = 100;
            p->fielding_experience[position] = 200;
            p->set_last_name(database, LAST_NAMES[position]);
        }
        game->batter->internal_running_ratings.speed = 100;
        for (PLAYER* p : {&on_first, &on_second, &on_third})
            p->internal_running_ratings.speed = 100;
        game->fielding_difficulty = 2;
        game->ball_hardness = 1;
        game->infield_depth = 2;
    }

    // Runners by base: "1-3" puts the runners on first and third.
    void put_runners(const char* bases)
    {
        PLAYER* const on[3] = {&on_first, &on_second, &on_third};
        for (int base = 0; base < 3; base++)
            game->runner[base] = bases[base] == '-' ? nullptr : on[base];
    }

    // The bases after the play: the batter 'B', a runner by the base he
    // started from, '-' empty.
    std::string bases() const
    {
        std::string text;
        for (PLAYER* p : game->runner) {
            if (!p)
                text += '-';
            else if (p == game->batter)
                text += 'B';
            else if (p == &on_first)
                text += '1';
            else if (p == &on_second)
                text += '2';
            else if (p == &on_third)
                text += '3';
            else
                text += '?';
        }
        return text;
    }

    PLAYER on_first, on_second, on_third;
};

TEST_F(GroundDoublePlays, EachRouteTurnedCreditsItsFieldersOnceAndMovesTheOthers)
{
    // No out before the play, so the others move after the first out.
    const struct {
        int kind;
        int fielder;
        const char* before;
        bool hold;
        int32_t sector;
        std::vector<int32_t> draws;
        const char* after;
        int scored;
        const char* credits;
        int pivot, last;
    } cases[] = {
        // Home to first: the catcher's force, the others move up.
        {17, 6, "123", false, 5, {NEVER, FIRST}, "-12", 0, "po:23 a:26 dp:236 tp:", 2, 3},
        // Third baseman to the second baseman to first; the run scores.
        {18, 5, "1-3", false, 3, {NEVER, NEVER, NEVER, FIRST}, "---", 1, "po:34 a:45 dp:345 tp:", 4, 3},
        // The same with the runner on third holding: he stays.
        {18, 5, "1-3", true, 3, {NEVER, NEVER, NEVER, FIRST}, "--3", 0, "po:34 a:45 dp:345 tp:", 4, 3},
        // First baseman to short and back to the second baseman covering;
        // the run scores although the runner meant to hold.
        {20, 3, "1-3", true, 7, {NEVER, NEVER, FIRST, FIRST}, "---", 1, "po:46 a:36 dp:346 tp:", 6, 4},
        // First baseman steps on first, the runner on first is tagged.
        {21, 3, "12-", false, 9, {NEVER, FIRST}, "--2", 0, "po:36 a:3 dp:36 tp:", 6, 0},
        // Third baseman steps on third, throws to first.
        {22, 5, "12-", false, 1, {NEVER, FIRST}, "-1-", 0, "po:35 a:5 dp:35 tp:", 3, 0},
        // Second baseman to first, first baseman to short for the tag.
        {24, 4, "1--", false, 7, {NEVER, NEVER}, "---", 0, "po:36 a:34 dp:346 tp:", 3, 6},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " hold " << c.hold);
        put_runners(c.before);
        game->fielder_position = c.fielder;
        game->infield_sector = c.sector;
        script(c.draws);
        EXPECT_TRUE(game->try_ground_double_play(c.kind, c.hold));
        EXPECT_EQ(game->outs, 2);
        EXPECT_EQ(bases(), c.after);
        EXPECT_EQ(game->scored_runner_count, c.scored);
        EXPECT_EQ(credits(), c.credits);
        EXPECT_EQ(game->second_fielder, c.pivot);
        EXPECT_EQ(game->third_fielder, c.last);
        EXPECT_EQ(game->double_plays[1], 1);
        EXPECT_EQ(game->double_plays[0], 0);
        EXPECT_EQ(game->third_runner_holds, c.hold ? 1 : 0);
        EXPECT_EQ(game->no_rbi_play, 1);
        EXPECT_EQ(game->batting_increments.gdp, 1);
        EXPECT_EQ(game->batting_increments.ab, 1);
        EXPECT_EQ(game->pitching_increments.dp, 1);
        EXPECT_EQ(game->pitching_increments.gb, 1);
    }
}

TEST_F(GroundDoublePlays, WithOneOutATurnedDoublePlayEndsTheInningAndNobodyMoves)
{
    const struct {
        int kind, fielder;
        const char* before;
        std::vector<int32_t> draws;
        const char* after;
    } cases[] = {
        {18, 5, "1-3", {NEVER, NEVER, NEVER, FIRST}, "--3"},
        {20, 3, "1-3", {NEVER, NEVER, FIRST, FIRST}, "--3"},
        {22, 5, "123", {NEVER, FIRST}, "1-3"},
        {17, 6, "123", {NEVER, FIRST}, "12-"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        SCOPED_TRACE(c.kind);
        put_runners(c.before);
        game->outs = 1;
        game->fielder_position = c.fielder;
        game->infield_sector = 7;
        script(c.draws);
        EXPECT_TRUE(game->try_ground_double_play(c.kind, false));
        EXPECT_EQ(game->outs, 3);
        EXPECT_EQ(game->scored_runner_count, 0);
        EXPECT_EQ(bases(), c.after);
    }
}

TEST_F(GroundDoublePlays, TheShortstopWhoStepsOnSecondHimselfNeedsNoThrowAndGetsThreeHundred)
{
    // Difficulty 3 skips the fielding check. The score: 500 - 150
    // (difficulty) - 30 (shortstop) - 300 (speed 100) + 100 (his turn) + 300
    // (unassisted) = 420 out of 1200. A forced error on every throw shows
    // that none is made between him and the bag.
    for (const int32_t d : {420, 421}) {
        TearDown();
        SetUp();
        put_runners("1--");
        game->fielder_position = 6;
        game->infield_sector = 5;
        game->fielding_difficulty = 3;
        game->force_error = 1;
        script({FIRST, raw_draw(d, 1200), NEVER});
        const bool made = game->try_ground_double_play(18, false);
        EXPECT_EQ(made, d == 420) << d;
        EXPECT_EQ(game->second_fielder, 6);
        EXPECT_EQ(game->error_on_play, 0);
        if (made) {
            EXPECT_EQ(credits(), "po:36 a:6 dp:36 tp:");
            EXPECT_EQ(game->outs, 2);
        } else {
            // Only the force at second: the batter is safe.
            EXPECT_EQ(credits(), "po:6 a: dp: tp:");
            EXPECT_EQ(game->outs, 1);
            EXPECT_EQ(bases(), "B--");
            EXPECT_EQ(game->batting_increments.gdp, 0);
        }
    }
}

TEST_F(GroundDoublePlays, AMissedDoublePlayMakesOnlyTheFirstOut)
{
    const struct {
        int kind, fielder;
        const char* before;
        bool hold;
        std::vector<int32_t> draws;
        const char* after;
        int scored;
        const char* credits;
    } cases[] = {
        // The runner from third is out at home, the rest move up.
        {17, 6, "123", false, {NEVER, NEVER, NEVER}, "B12", 0, "po:2 a:6 dp: tp:"},
        // The force at second; the runner on third holds.
        {18, 5, "1-3", true, {NEVER, NEVER, NEVER, NEVER}, "B-3", 0, "po:4 a:5 dp: tp:"},
        {18, 5, "12-", false, {NEVER, NEVER, NEVER, NEVER, NEVER}, "B-2", 0, "po:4 a:5 dp: tp:"},
        // A runner on third who holds is not pushed home by the one behind.
        {18, 5, "123", true, {NEVER, NEVER, NEVER, NEVER, NEVER}, "B23", 0, "po:4 a:5 dp: tp:"},
        {20, 3, "1-3", false, {NEVER, NEVER, NEVER, NEVER, NEVER}, "B--", 1, "po:6 a:3 dp: tp:"},
        // The batter is out at first; the runner from first goes to second,
        // the one on third holds.
        {21, 3, "1-3", true, {NEVER, NEVER, NEVER}, "-13", 0, "po:3 a: dp: tp:"},
        // The runner from second is out at third; the one on third scores.
        {22, 5, "123", true, {NEVER, NEVER, NEVER}, "B1-", 1, "po:5 a: dp: tp:"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " from " << c.before);
        put_runners(c.before);
        game->fielder_position = c.fielder;
        game->infield_sector = 7;
        script(c.draws);
        EXPECT_FALSE(game->try_ground_double_play(c.kind, c.hold));
        EXPECT_EQ(game->outs, 1);
        EXPECT_EQ(bases(), c.after);
        EXPECT_EQ(game->scored_runner_count, c.scored);
        EXPECT_EQ(credits(), c.credits);
        EXPECT_EQ(game->double_plays[1], 0);
        EXPECT_EQ(game->batting_increments.gdp, 0);
        EXPECT_EQ(game->pitching_increments.gb, 1);
        EXPECT_EQ(game->no_rbi_play, 1);
    }
}

TEST_F(GroundDoublePlays, AnErrorOrAnUnknownRouteMakesNoDoublePlay)
{
    // The fielder boots it: no out, everybody safe.
    put_runners("1--");
    game->fielder_position = 6;
    game->force_error = 1;
    script({FIRST});
    EXPECT_FALSE(game->try_ground_double_play(18, false));
    EXPECT_EQ(game->outs, 0);
    EXPECT_EQ(bases(), "B1-");
    EXPECT_EQ(game->error_on_play, 1);

    // A route nobody wrote is one out, nobody moving, in a game nobody
    // watches without a box to answer.
    TearDown();
    SetUp();
    put_runners("1--");
    game->fielder_position = 6;
    script({NEVER});
    EXPECT_FALSE(game->try_ground_double_play(19, false));
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(bases(), "1--");
    EXPECT_EQ(game->double_plays[1], 0);
    EXPECT_EQ(game->batting_increments.ab, 1);
    EXPECT_EQ(game->batting_increments.gdp, 0);
}

TEST_F(GroundDoublePlays, AnEmptyPositionTurnsNothingAndIsNotCredited)
{
    // The catcher's spot emptied (an ejection nobody replaced): the play at
    // home still runs, with nothing read from or credited to nobody.
    TEAM* fielding = game->teams[1];
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
        if (fielding->game_lineup[spot].position == 2)
            fielding->game_lineup[spot].position = 0;
    ASSERT_EQ(game->get_player_at_position(2), nullptr);
    put_runners("123");
    game->fielder_position = 6;
    // 100 + 0 (no catcher's arm) + 100 - 100: 100 out of 1200.
    script({NEVER, raw_draw(100, 1200)});
    EXPECT_TRUE(game->try_ground_double_play(17, false));
    EXPECT_EQ(game->outs, 2);
    EXPECT_EQ(game->get_player_at_position(6)->game_block.game_fielding_record->a, 1);
    EXPECT_EQ(game->get_player_at_position(3)->game_block.game_fielding_record->po, 1);

    TearDown();
    SetUp();
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
        if (game->teams[1]->game_lineup[spot].position == 2)
            game->teams[1]->game_lineup[spot].position = 0;
    put_runners("123");
    game->fielder_position = 6;
    script({NEVER, raw_draw(101, 1200), NEVER});
    EXPECT_FALSE(game->try_ground_double_play(17, false));
}

TEST_F(GroundDoublePlays, TheTripleAtThirdIsTurnedByTheTwoTurnValues)
{
    // turn(4) + turn(5) = 200 out of 1000. The runner on third stays.
    for (const int32_t d : {200, 201}) {
        TearDown();
        SetUp();
        put_runners("123");
        game->fielder_position = 5;
        game->inning_left_on_base = 2;
        script({NEVER, raw_draw(d, 1000), FIRST});
        game->try_ground_triple_play();
        EXPECT_EQ(game->second_fielder, 4);
        EXPECT_EQ(game->third_fielder, 3);
        EXPECT_EQ(game->batting_increments.gdp, 1);
        EXPECT_EQ(game->pitching_increments.dp, 1);
        if (d == 200) {
            EXPECT_EQ(game->outs, 3);
            EXPECT_EQ(bases(), "--3");
            EXPECT_EQ(credits(), "po:345 a:45 dp: tp:345");
            EXPECT_EQ(game->triple_plays[1], 1);
            EXPECT_EQ(game->double_plays[1], 0);
            EXPECT_STREQ(game->triple_play_text[1].c_str(), "Third-Second-First");
            EXPECT_EQ(game->inning_left_on_base, 2);
        } else {
            // The 5-4 double play: the batter safe at first.
            EXPECT_EQ(game->outs, 2);
            EXPECT_EQ(bases(), "B-3");
            EXPECT_EQ(credits(), "po:45 a:5 dp:45 tp:");
            EXPECT_EQ(game->triple_plays[1], 0);
            EXPECT_EQ(game->double_plays[1], 1);
            EXPECT_EQ(game->inning_left_on_base, 1);
        }
    }
}

TEST_F(GroundDoublePlays, TripleTextsJoinNamesWithoutALeadingSeparator)
{
    const struct {
        int a, b, c;
        const char* text;
    } cases[] = {
        {5, 4, 3, "Third-Second-First"},
        {6, 0, 0, "Short"},
        {6, 0, 3, "Short-First"},
        {0, 4, 3, "-Second-First"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        game->add_triple_play_text(c.a, c.b, c.c);
        EXPECT_STREQ(game->triple_play_text[1].c_str(), c.text);
        EXPECT_STREQ(game->triple_play_text[0].c_str(), "");
    }
    // A second one follows the first directly; a position nobody holds
    // writes an empty name.
    game->triple_play_text[1].empty();
    game->add_triple_play_text(5, 4, 3);
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
        if (game->teams[1]->game_lineup[spot].position == 4)
            game->teams[1]->game_lineup[spot].position = 0;
    game->add_triple_play_text(6, 4, 3);
    EXPECT_STREQ(game->triple_play_text[1].c_str(), "Third-Second-FirstShort--First");
}

}  // namespace
