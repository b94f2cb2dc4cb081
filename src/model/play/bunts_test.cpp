/*
 * Drives play_bunt with scripted random draws, so that a draw's place in the script decides which
 * test of the bunt it feeds: taking the pitch, the miss, the foul, the pop-up, the fielder, then
 * the play on the bases. Several tests pin a chance by giving its highest draw that succeeds and
 * then the one above it. The fixture's ready sets batter, pitch and intents, and a test alters the
 * game after that call. Cases in a loop run TearDown and SetUp themselves, because a played bunt
 * leaves its count, outs and runners behind.
 */
#include <memory>
#include <vector>

#include "model/league/league.h"
#include "model/play/bunts.h"
#include "model/play/handler_test_support.h"

namespace {

// The top raw value: a draw out of n gives n, so every chance test below n
// fails.
constexpr int32_t FAIL = DUVA_RAND_MAX;

// Adds helpers but no fields: what they change hangs on the game, so a loop calls them again after
// each SetUp.
class BuntTest : public HandlerTest {
protected:
    // Sets the pitch class both in the game and in the current pitch, and puts the defence on an
    // ordinary pitch. A test that wants a pitch-out must set defence_intent after this call, or it
    // is overwritten here. The ratings are cut to uint8_t, so arguments belong within 0 to 255.
    void ready(int bunt, int bunt_for_hit, int speed, int32_t pitch, int32_t intent)
    {
        PLAYER* b = game->batter;
        b->internal_batting_ratings_misc.bunt = static_cast<uint8_t>(bunt);
        b->internal_batting_ratings_misc.bunt_for_hit = static_cast<uint8_t>(bunt_for_hit);
        b->internal_batting_ratings_overall.strikeouts = 0;
        b->running_ratings.speed = static_cast<uint8_t>(speed);
        game->pitch_class = pitch;
        game->current_pitch.pitch_class = pitch;
        game->offence_intent = intent;
        game->defence_intent = DEFENCE_PITCH;
    }

    // Nobody fields the position: no error check, no rating.
    void remove_fielder(int position)
    {
        // Side 1 is the one in the field in these tests.
        TEAM* team = game->teams[1];
        // Only the lineup's position is cleared. The ball can still go to that position, as the
        // tests that then expect fielder_position 3 or 2 show.
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            if (team->game_lineup[spot].position == position)
                team->game_lineup[spot].position = 0;
    }

    // Gives the player at a position a fielding record, so that a putout credited to him can be
    // read back. The position must be filled, since the player is used without a null test.
    PLAYER* fielder_with_record(int position)
    {
        PLAYER* player = game->get_player_at_position(position);
        player->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        return player;
    }
};

// The value of the miss and foul tests shows as the highest draw that still
// succeeds.
TEST_F(BuntTest, MissAndFoulValuesFollowTheSituation)
{
    struct CASE {
        bool runner_on_first;
        int32_t pitch;
        int32_t miss, miss_of;  // value and base of the miss test
        int32_t foul, foul_of;
    };
    // Bunt 100; intent "Bunt for Hit".
    const CASE cases[] = {
        {true, PITCH_CALLED_STRIKE, 600, 7000, 2800, 7000},
        {false, PITCH_CALLED_STRIKE, 1600, 7000, 3300, 7000},
        {false, PITCH_BALL, 2100, 7000, 4300, 8600},
    };
    // On a called strike, a runner on first lowers the miss from 1600 to 600 of 7000 and the foul
    // from 3300 to 2800. With the bases empty, a ball raises them to 2100 of 7000 and 4300 of
    // 8600, which is one half.
    for (const CASE& c : cases) {
        // Outcome 0 draws the miss limit itself, 1 draws one above it and then the foul limit, and
        // 2 draws one above both, so the ball is in play.
        for (int outcome = 0; outcome < 3; ++outcome) {
            TearDown();
            SetUp();
            ready(100, 50, 50, c.pitch, OFFENCE_BUNT_FOR_HIT);
            if (c.runner_on_first)
                game->runner[0] = batting_player(3);
            std::vector<int32_t> draws;
            // A called strike brings no take test, so its script starts with the miss; a ball
            // needs this draw first, or every later draw would feed the wrong test.
            if (c.pitch == PITCH_BALL)
                draws.push_back(raw_draw(400, 400));  // no take
            if (outcome == 0) {
                draws.push_back(raw_draw(c.miss, c.miss_of));
            } else {
                draws.push_back(raw_draw(c.miss + 1, c.miss_of));
                draws.push_back(raw_draw(outcome == 1 ? c.foul : c.foul + 1, c.foul_of));
            }
            draws.push_back(FAIL);  // the coin of a foul, or no pop-up
            script(draws);
            // The return value does not tell whether the at-bat is over: a miss returns true with
            // at_bat_over 0, while a foul returns false.
            const bool ended = game->play_bunt();
            SCOPED_TRACE(testing::Message() << "miss " << c.miss << " outcome " << outcome);
            switch (outcome) {
            case 0:
                EXPECT_TRUE(ended);
                EXPECT_EQ(game->pitch_class, PITCH_SWINGING_STRIKE);
                EXPECT_EQ(game->at_bat_over, 0);
                break;
            case 1:
                EXPECT_FALSE(ended);
                EXPECT_EQ(game->pitch_class, PITCH_FOUL);
                break;
            default:
                EXPECT_TRUE(ended);
                EXPECT_EQ(game->at_bat_over, 1);
                break;
            }
        }
    }
}

TEST_F(BuntTest, SqueezeIsNeverTakenAndAPitchOutIsMissed)
{
    ready(100, 50, 50, PITCH_BALL, OFFENCE_SQUEEZE_BUNT);
    game->defence_intent = DEFENCE_PITCH_OUT;
    game->runner[2] = batting_player(3);
    // The runner on third has already left with the pitch, as a squeeze demands.
    game->runner_going[2] = game->runner_stealing[2] = 1;
    script({FAIL});  // the miss test fails; the pitch-out still makes him miss
    EXPECT_TRUE(game->play_bunt());
    EXPECT_EQ(game->pitch_class, PITCH_SWINGING_STRIKE);
    EXPECT_EQ(game->at_bat_over, 0);
    // The game is told to set up anew although the batter has not finished his turn.
    EXPECT_EQ(game->new_at_bat, 1);

    // Any other bunt takes the pitch-out: no draw, no play.
    TearDown();
    SetUp();
    ready(100, 50, 50, PITCH_BALL, OFFENCE_BUNT_FOR_HIT);
    game->defence_intent = DEFENCE_PITCH_OUT;
    EXPECT_FALSE(game->play_bunt());
    EXPECT_EQ(game->pitch_class, PITCH_BALL);
    // The attempt is marked even though he lets the pitch go by.
    EXPECT_EQ(game->bunt_attempted, 1);
}

TEST_F(BuntTest, StrikeThreeBuntGivesTheCatcherAPutoutOnlyWhenMissed)
{
    for (const bool fouled : {false, true}) {
        TearDown();
        SetUp();
        ready(100, 50, 50, PITCH_CALLED_STRIKE, OFFENCE_BUNT_FOR_HIT);
        // With two strikes a foul bunt is strike three just like a miss, so both cases must end in
        // a strikeout and one out.
        game->strikes = 2;
        PLAYER* catcher = fielder_with_record(2);
        if (fouled)
            script({FAIL, 1, FAIL});  // no miss, foul, the coin
        else
            script({1});
        EXPECT_TRUE(game->play_bunt());
        SCOPED_TRACE(fouled ? "foul bunt" : "missed bunt");
        EXPECT_EQ(game->play_result, RESULT_STRIKEOUT);
        EXPECT_EQ(game->outs, 1);
        // The out counts either way; only the missed bunt credits the catcher with the putout.
        EXPECT_EQ(catcher->game_block.game_fielding_record->po, fouled ? 0 : 1);
        EXPECT_EQ(game->at_bat_over, 1);
    }
}

TEST_F(BuntTest, TakingBallFourIsAWalk)
{
    ready(100, 50, 50, PITCH_BALL, OFFENCE_BUNT_FOR_HIT);
    game->balls = 3;
    // A low raw draw passes the take test; the top one, 400 out of 400, is what fails it in the
    // test of the miss values.
    script({1});  // he pulls the bat back
    EXPECT_TRUE(game->play_bunt());
    EXPECT_EQ(game->play_result, RESULT_WALK);
    EXPECT_EQ(game->runner[0], game->batter);
    EXPECT_EQ(game->outs, 0);
}

TEST_F(BuntTest, PopUpsFollowTheBuntRating)
{
    struct CASE {
        int bunt;
        int32_t pop_draw;  // 0: no pop-up test is made
        bool pop_up;
    };
    // At bunt 0 the limit is 250 of 5000, or 5 in 100. At bunt 250 no test is made, so the script
    // must leave its draw out for the next one to reach the choice of fielder.
    const CASE cases[] = {{0, 250, true}, {0, 251, false}, {250, 0, false}};
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        ready(c.bunt, 50, 50, PITCH_CALLED_STRIKE, OFFENCE_BUNT_FOR_HIT);
        game->runner[0] = batting_player(3);
        std::vector<int32_t> draws = {FAIL, FAIL};
        if (c.pop_draw)
            draws.push_back(raw_draw(c.pop_draw, 5000));
        // A ground bunt: the pitcher fields it.
        draws.push_back(raw_draw(1, 1936));
        draws.push_back(raw_draw(1, 4));
        script(draws);
        EXPECT_TRUE(game->play_bunt());
        SCOPED_TRACE(testing::Message() << "bunt " << c.bunt << " draw " << c.pop_draw);
        EXPECT_EQ(game->ball_type, c.pop_up ? 3 : 0);
        if (c.pop_up) {
            EXPECT_EQ(game->play_result, RESULT_AIR_OUT);
            EXPECT_EQ(game->outs, 1);
            // The runner holds his base on a pop-up.
            EXPECT_EQ(game->runner[0], batting_player(3));
        } else {
            EXPECT_EQ(game->fielder_position, 1);
            EXPECT_EQ(game->ball_location, 0);
        }
    }
}

TEST_F(BuntTest, BuntForAHitStartsFromTheBuntForHitRating)
{
    struct CASE {
        int bunt_for_hit;
        int32_t value;
    };
    // The three values lie on one line, 104 plus 2.2 for each point of the rating: 30 gives 104 +
    // 66 = 170 and 100 gives 104 + 220 = 324.
    const CASE cases[] = {{30, 170}, {0, 104}, {100, 324}};
    for (const CASE& c : cases) {
        for (const bool safe : {true, false}) {
            TearDown();
            SetUp();
            ready(100, c.bunt_for_hit, 50, PITCH_CALLED_STRIKE, OFFENCE_BUNT_FOR_HIT);
            // With nobody at first there is no draw for the receiver, so the sixth draw is the hit
            // test.
            remove_fielder(3);
            // No miss, no foul, no pop-up, to the first baseman, then the
            // hit test.
            script({FAIL, FAIL, FAIL, raw_draw(1300, 1936), raw_draw(1, 3),
                    raw_draw(safe ? c.value : c.value + 1, 1000)});
            EXPECT_TRUE(game->play_bunt());
            SCOPED_TRACE(testing::Message() << "bunt for hit " << c.bunt_for_hit << (safe ? " safe" : " out"));
            EXPECT_EQ(game->fielder_position, 3);
            EXPECT_EQ(game->play_result, safe ? RESULT_SINGLE : RESULT_GROUND_OUT);
            EXPECT_EQ(game->outs, safe ? 0 : 1);
            EXPECT_EQ(game->runner[0], safe ? game->batter : nullptr);
        }
    }
}

TEST_F(BuntTest, ABuntSingleLeavesTheRunnerOnThirdWhereHeIs)
{
    ready(100, 30, 50, PITCH_CALLED_STRIKE, OFFENCE_BUNT_FOR_HIT);
    remove_fielder(3);
    PLAYER* on_third = batting_player(3);
    game->runner[2] = on_third;
    // The last draw is the highest that still makes a hit at rating 30, the 170 of the test above.
    script({FAIL, FAIL, FAIL, raw_draw(1300, 1936), raw_draw(1, 3), raw_draw(170, 1000)});
    EXPECT_TRUE(game->play_bunt());
    EXPECT_EQ(game->play_result, RESULT_SINGLE);
    EXPECT_EQ(game->runner[0], game->batter);
    EXPECT_EQ(game->runner[2], on_third);
    EXPECT_EQ(game->scored_runner_count, 0);
}

TEST_F(BuntTest, SlowBatterSacrificesUnlessOneDrawInTwenty)
{
    for (const bool lucky : {true, false}) {
        TearDown();
        SetUp();
        // Speed 40 makes him slow enough for the draw out of 20 below, and bunt 250 removes the
        // pop-up test.
        ready(250, 250, 40, PITCH_CALLED_STRIKE, OFFENCE_BUNT_FOR_HIT);
        remove_fielder(3);
        PLAYER* on_first = batting_player(3);
        on_first->running_ratings.speed = 200;  // never played at second
        game->runner[0] = on_first;
        // No miss, no foul (no pop-up test at bunt 250), the first baseman
        // at location 15; value (250 + 2 x 150) / 2 = 275.
        std::vector<int32_t> draws = {FAIL, FAIL, raw_draw(1300, 1936), raw_draw(1, 3)};
        // A 1 lets him try for the hit, a 2 already turns the bunt into a sacrifice.
        draws.push_back(raw_draw(lucky ? 1 : 2, 20));
        if (lucky)
            draws.push_back(raw_draw(275, 1000));
        draws.push_back(FAIL);  // the zone play of the sacrifice
        script(draws);
        EXPECT_TRUE(game->play_bunt());
        SCOPED_TRACE(lucky ? "lucky" : "sacrifice");
        if (lucky) {
            EXPECT_EQ(game->play_result, RESULT_SINGLE);
            EXPECT_EQ(game->outs, 0);
        } else {
            EXPECT_EQ(game->play_result, RESULT_GROUND_OUT);
            EXPECT_EQ(game->outs, 1);
            EXPECT_EQ(game->runner[0], nullptr);
            // The batter is out at first while the runner moves up, which is what makes it a
            // sacrifice.
            EXPECT_EQ(game->runner[1], on_first);
            // The record keeps the situation the bunt began in.
            EXPECT_EQ(game->plate_appearance_record.sac, 1);
            EXPECT_EQ(game->plate_appearance_record.base1, 1);
            EXPECT_EQ(game->plate_appearance_record.base2, 0);
            EXPECT_EQ(game->plate_appearance_record.outs, 0);
        }
    }
}

TEST_F(BuntTest, DoublePlayOnTheLeadRunnerNeedsASlowBatter)
{
    struct CASE {
        int batter_speed;
        int32_t draw;  // 0: no double-play draw
        bool double_play;
    };
    // At speed 50 the limit is 50 of 200, one in four. At speed 100 the test is not made at all,
    // so the script ends one draw earlier.
    const CASE cases[] = {{50, 50, true}, {50, 51, false}, {100, 0, false}};
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        ready(0, 50, c.batter_speed, PITCH_CALLED_STRIKE, OFFENCE_BUNT_FOR_HIT);
        // Without a man at catcher the script needs no draws for his fielding, yet the ball is
        // still his.
        remove_fielder(2);
        PLAYER* on_first = batting_player(3);
        on_first->running_ratings.speed = 50;
        game->runner[0] = on_first;
        // No miss, foul or pop-up; the catcher fields it; he goes for the
        // lead runner (value (400 - 50) x 2); not everybody is safe.
        std::vector<int32_t> draws = {FAIL, FAIL, FAIL, raw_draw(1100, 1936), raw_draw(1, 4), raw_draw(700, 2000),
                                      FAIL};
        if (c.draw)
            draws.push_back(raw_draw(c.draw, 200));
        script(draws);
        EXPECT_TRUE(game->play_bunt());
        SCOPED_TRACE(testing::Message() << "speed " << c.batter_speed << " draw " << c.draw);
        EXPECT_EQ(game->fielder_position, 2);
        EXPECT_EQ(game->play_result, RESULT_GROUND_OUT);
        EXPECT_EQ(game->outs, c.double_play ? 2 : 1);
        // With one out it was the lead runner's, so the batter stands on first; the double play
        // takes him too.
        EXPECT_EQ(game->runner[0], c.double_play ? nullptr : game->batter);
        EXPECT_EQ(game->runner[1], nullptr);
        EXPECT_EQ(game->double_plays[1], c.double_play ? 1 : 0);
    }
}

TEST_F(BuntTest, SqueezeOnTheRunnerFromThird)
{
    struct CASE {
        const char* what;
        int16_t outs;
        int32_t draw;  // of the squeeze test; 0 with two out
        bool scores;
        int16_t outs_after;
    };
    // A ball to the catcher is the pitcher's; a "Squeeze Bunt" to him has
    // the value 100 (speed) + 100 + 100 (bunt) + 200.
    const CASE cases[] = {
        {"safe at the plate", 0, 500, true, 0},
        {"out at the plate", 0, 501, false, 1},
        {"two out: played at first", 2, 0, false, 3},
    };
    // The limit adds up to 100 + 100 + 100 + 200 = 500 of 1000, so 500 scores the run and 501 does
    // not.
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        ready(100, 50, 50, PITCH_CALLED_STRIKE, OFFENCE_SQUEEZE_BUNT);
        game->outs = c.outs;
        PLAYER* on_third = batting_player(3);
        on_third->running_ratings.speed = 100;
        game->runner[2] = on_third;
        game->runner_going[2] = game->runner_stealing[2] = 1;
        std::vector<int32_t> draws = {FAIL, FAIL, FAIL, raw_draw(1100, 1936), raw_draw(1, 4)};
        // With two out the defence takes the out at first instead of the plate, so the squeeze
        // draw gives way to the two draws of that play.
        if (c.draw)
            draws.push_back(raw_draw(c.draw, 1000));
        else
            draws.insert(draws.end(), {FAIL, FAIL});  // the receiver at first, the bunt-for-hit test
        script(draws);
        EXPECT_TRUE(game->play_bunt());
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game->fielder_position, 1);
        // The result reads as a ground out even when the runner beats the throw and nobody is out.
        EXPECT_EQ(game->play_result, RESULT_GROUND_OUT);
        EXPECT_EQ(game->scored_runner_count, c.scores ? 1 : 0);
        EXPECT_EQ(game->outs, c.outs_after);
        if (c.outs < 2) {
            EXPECT_EQ(game->runner[2], nullptr);
            // The throw went to the plate, so the batter reaches first whether or not the run
            // scored.
            EXPECT_EQ(game->runner[0], game->batter);
        }
    }
}

TEST_F(BuntTest, SafetySqueezeRunnerStaysOnAMiss)
{
    ready(100, 50, 50, PITCH_CALLED_STRIKE, OFFENCE_SAFETY_SQUEEZE);
    PLAYER* on_third = batting_player(3);
    game->runner[2] = on_third;
    script({1});
    EXPECT_TRUE(game->play_bunt());
    EXPECT_EQ(game->pitch_class, PITCH_SWINGING_STRIKE);
    // Unlike in the squeeze tests, the runner was never set going, and the miss must not send him.
    EXPECT_EQ(game->runner_going[2], 0);
    EXPECT_EQ(game->runner[2], on_third);
}

TEST_F(BuntTest, FoulBuntLocation)
{
    // In a game nobody watches the ball lies at the plate whatever happened.
    ready(100, 50, 50, PITCH_CALLED_STRIKE, OFFENCE_BUNT_FOR_HIT);
    // No miss, then the foul, then the foul's coin.
    script({FAIL, 1, 1});
    EXPECT_FALSE(game->play_bunt());
    EXPECT_EQ(game->pitch_class, PITCH_FOUL);
    EXPECT_EQ(game->ball_location, 86);
    EXPECT_EQ(game->recompute_ball_path, 1);

    struct CASE {
        std::vector<const char*> lines;
        int32_t location;
    };
    // The words count over all lines together: "line" in the first and "right" in the second give
    // 75. With "left" or "right", a "line" outranks "field" (54 against 52), and either word alone
    // gives 7 or 5.
    const CASE cases[] = {
        {{"He bunts it foul down the left field line."}, 54},
        {{"Foul, up the line toward ", "right."}, 75},
        {{"It rolls into left field foul ground."}, 52},
        {{"Bunted foul toward right field."}, 73},
        {{"Down the third base line, foul."}, 34},
        {{"Bunted foul along the first base line."}, 18},
        {{"Foul near third."}, 34},
        {{"Foul near first."}, 18},
        {{"Foul to the left."}, 7},
        {{"Foul to the right."}, 5},
        {{"Foul back to the screen."}, 86},
        {{"Down the LEFT FIELD LINE."}, 86},  // the words are matched by case
        {{}, 86},
    };
    // The empty case may pass a null pointer with count 0, so the count has to be looked at before
    // the pointer.
    for (const CASE& c : cases)
        EXPECT_EQ(foul_bunt_location(c.lines.data(), static_cast<int>(c.lines.size())), c.location)
            << (c.lines.empty() ? "(none)" : c.lines[0]);
}

TEST_F(BuntTest, NoSacBuntModifierMeansNoMissOrFoulTest)
{
    // Zero and a negative modifier must both switch the two tests off.
    for (const double modifier : {0.0, -1.0}) {
        TearDown();
        SetUp();
        LEAGUE league;
        league.mod_sac_bunt = modifier;
        // The league lives on the stack of this pass, so the pointer is cleared at the end, before
        // the league goes and the next TearDown runs.
        game->league = &league;
        ready(100, 50, 50, PITCH_CALLED_STRIKE, OFFENCE_BUNT_FOR_HIT);
        remove_fielder(3);
        // The first draw is the pop-up test: it succeeds.
        script({1, FAIL});
        // Had a miss test been made, the low first draw would have passed it and left a swinging
        // strike instead of an air out.
        EXPECT_TRUE(game->play_bunt());
        EXPECT_EQ(game->play_result, RESULT_AIR_OUT);
        game->league = nullptr;
    }
}

}  // namespace
