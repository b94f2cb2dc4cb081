/*
 * Plays GAME::play_strikeout with scripted random draws and checks outs, runners, fielding
 * credits, suspensions and game notes. The fixture sets the ratings the chances depend on, and a
 * test picks the pitch class and the outs, which decide the chances that come up. A swinging third
 * strike asks for the wild pitch, then the passed ball, then the throw to first; a called one asks
 * for the ejection and then the suspension. A script must list its draws in that order, because a
 * chance that is skipped uses none.
 */
#include <gtest/gtest.h>

#include "model/play/handler_test_support.h"

namespace {

constexpr int32_t NEVER = DUVA_RAND_MAX;  // the top of every draw
constexpr int32_t FIRST = 0;              // 1 in every draw

class Strikeouts : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // The play goes by the true ratings; the listed ones say otherwise
        // (no wild pitches, the best catcher there is).
        game->pitcher->internal_pitching_ratings_overall.wild_pitch = 200;
        // The listed rating is set to 0 so that a wild pitch in a test can only come from the true
        // one.
        game->pitcher->pitching_ratings_overall.wild_pitch = 0;
        catcher = game->get_player_at_position(2);
        ASSERT_NE(catcher, nullptr);
        catcher->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        catcher->internal_fielding_ratings.catcher_ability = 100;
        catcher->fielding_ratings.catcher_ability = 255;
        // A height of 4 keeps the low-pitch branch, which needs less than 2, out of the way until
        // a test lowers it.
        game->current_pitch.zone_y = 4;
    }

    // Sets the outs before the pitch. With first base occupied they decide whether the strike can
    // get away at all: only two out allows it.
    void swing(int16_t outs)
    {
        game->outs = outs;
        game->pitch_class = PITCH_SWINGING_STRIKE;
    }

    PLAYER* catcher = nullptr;
    PLAYER on_first, on_second, on_third;
};

// First base is taken with one out, so none of the special chances is drawn. Had the wild pitch
// been tried, a 1 against 200 in 4000 would have put the batter on base.
TEST_F(Strikeouts, OneOutRunnerOnFirstIsAPlainOutWhateverTheDraws)
{
    swing(1);
    game->runner[0] = &on_first;
    script({FIRST, FIRST, FIRST, FIRST});
    game->play_strikeout();
    EXPECT_EQ(game->outs, 2);
    EXPECT_EQ(game->runner[0], &on_first);
    EXPECT_EQ(catcher->game_block.game_fielding_record->po, 1);
    EXPECT_EQ(game->batter->game_block.game_batting_line ? game->batter->game_block.game_batting_line->k : 1, 1);
    EXPECT_TRUE(game->game_notes.length() == 0);
}

// First base is open and the draws would give a wild pitch, so the empty base shows that quiet
// skips that part entirely. The plate appearance is still recorded as a strikeout.
TEST_F(Strikeouts, AQuietStrikeoutLeavesTheOutAndTheSpecialCasesToTheBunt)
{
    swing(0);
    script({FIRST, FIRST, FIRST, FIRST});
    game->play_strikeout(true);
    EXPECT_EQ(game->outs, 0);
    EXPECT_EQ(game->runner[0], nullptr);
    EXPECT_EQ(catcher->game_block.game_fielding_record->po, 0);
    EXPECT_EQ(game->plate_appearance_record.result, RESULT_STRIKEOUT);
}

// Two out opens the chance although first base is taken. The wild pitch adds no out and no
// error_outs; the passed ball in the second half adds one to error_outs and marks the batter as
// having reached on an error.
TEST_F(Strikeouts, TheThirdStrikeThatGetsAwayPutsTheBatterOnAndMovesEveryone)
{
    // Two out, runners on first and third: a wild pitch scores the runner
    // from third; with the bases empty a passed ball is the catcher's.
    swing(2);
    game->runner[0] = &on_first;
    game->runner[2] = &on_third;
    script({FIRST});
    game->play_strikeout();
    EXPECT_EQ(game->outs, 2);
    EXPECT_EQ(game->runner[0], game->batter);
    EXPECT_EQ(game->runner[1], &on_first);
    EXPECT_EQ(game->runner[2], nullptr);
    ASSERT_EQ(game->scored_runner_count, 1);
    EXPECT_EQ(game->scored_runners[0], &on_third);
    EXPECT_EQ(game->error_outs, 0);

    // The first half left runners on first and second and a run on the list. They are cleared
    // because an occupied first base with nobody out would rule out the passed ball.
    game->runner[0] = game->runner[1] = nullptr;
    game->scored_runner_count = 0;
    swing(0);
    // 123 in 80000: by the true ability 100 (200 in 80000) a passed ball,
    // by the listed 255 (45 in 80000) none.
    script({NEVER, 50});
    game->play_strikeout();
    EXPECT_EQ(game->outs, 0);
    EXPECT_EQ(game->runner[0], game->batter);
    EXPECT_EQ(game->batter->game_block.reached_on_error, 1);
    EXPECT_EQ(game->error_outs, 1);
    EXPECT_EQ(catcher->game_block.game_fielding_record->pb, 1);
}

// The two top draws turn down the wild pitch and the passed ball. The low pitch needs no draw of
// its own, so the third one is the 1 in 4 for the throw, which gives the catcher an assist instead
// of a putout.
TEST_F(Strikeouts, ALowPitchMayMakeTheCatcherThrowTheBatterOutWithTheBasesEmpty)
{
    PLAYER* first_baseman = game->get_player_at_position(3);
    ASSERT_NE(first_baseman, nullptr);
    first_baseman->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
    swing(0);
    game->current_pitch.zone_y = 1;
    script({NEVER, NEVER, FIRST});
    game->play_strikeout();
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(catcher->game_block.game_fielding_record->a, 1);
    EXPECT_EQ(catcher->game_block.game_fielding_record->po, 0);
    EXPECT_EQ(first_baseman->game_block.game_fielding_record->po, 1);
    EXPECT_EQ(game->runner[0], nullptr);
}

// The threshold is 100 plus 40 for each step of the setting, and the draw must be strictly below
// it: at setting 0 a 99 suspends and a 100 only ejects. Both sides are tried at all five settings.
TEST_F(Strikeouts, AnArguingBatterIsSuspendedBelowTheFrequencysThreshold)
{
    // Very Low 20 .. Very High 180: the draw 1..1000 must fall below it.
    const struct {
        int32_t frequency, threshold;
    } cases[] = {{-2, 20}, {-1, 60}, {0, 100}, {1, 140}, {2, 180}};
    for (const auto& c : cases) {
        for (const bool below : {true, false}) {
            TearDown();
            SetUp();
            database->world->settings.suspension_frequency = c.frequency;
            // The pointer is taken before the play because the ejection removes him from the
            // lineup.
            PLAYER* const arguing = game->batter;
            game->outs = 0;
            game->pitch_class = PITCH_CALLED_STRIKE;
            const int32_t d = raw_draw(below ? c.threshold - 1 : c.threshold, 1000);
            script({FIRST, d, NEVER, FIRST});  // 1..4 is 4: 1 + 1 games
            game->play_strikeout();
            EXPECT_EQ(game->outs, 1);
            EXPECT_EQ(arguing->suspended, below ? 1 : 0) << c.frequency;
            EXPECT_EQ(arguing->game_block.suspended_in_game, below ? 1 : 0) << c.frequency;
            if (below) {
                EXPECT_EQ(arguing->suspension_games, 2);
            }
            // Ejected either way: he leaves the lineup and the notes say so.
            EXPECT_FALSE(game->teams[0]->is_in_game_lineup(arguing->id)) << c.frequency;
            // The note starts with a space, and its inning is written as an ordinal.
            EXPECT_EQ(std::string(game->game_notes.c_str()),
                      " " + std::string(arguing->get_full_name(false).c_str())
                          + " was ejected in the 1st inning for arguing a strike call.");
        }
    }
}

// The first draw would pass the 2 in 400, so in each row a single condition holds the ejection
// back: the batter's position, two out in the ninth, or a runner in motion.
TEST_F(Strikeouts, NoEjectionForAPitcherLateWithTwoOutOrWithRunnersGoing)
{
    struct CASE {
        const char* why;
        bool pitcher_bats;
        uint8_t inning;
        int16_t outs;
        bool going;
    };
    const CASE cases[] = {
        {"pitcher", true, 3, 0, false},
        {"ninth, two out", false, 9, 2, false},
        {"runner going", false, 3, 1, true},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        if (c.pitcher_bats)
            game->batter->game_block.game_position = 1;
        scheduled->innings = c.inning;
        game->outs = c.outs;
        game->pitch_class = PITCH_CALLED_STRIKE;
        if (c.going) {
            game->runner[0] = &on_first;
            game->runner_going[0] = 1;
        }
        script({FIRST, FIRST, FIRST, FIRST});
        game->play_strikeout();
        EXPECT_EQ(game->batter->suspended, 0) << c.why;
        EXPECT_TRUE(game->teams[0]->is_in_game_lineup(game->batter->id)) << c.why;
        EXPECT_EQ(game->game_notes.length(), 0) << c.why;
    }
}

// The second draw succeeds, so the suspension is refused by the game type and not by chance. The
// ticker line goes to side 0, the batter's own.
TEST_F(Strikeouts, AnExhibitionEjectionSuspendsNobodyButTheBatterStillLeaves)
{
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    game->auto_play = 0;  // a watched game: the ticker takes the line
    PLAYER* const arguing = game->batter;
    game->pitch_class = PITCH_CALLED_STRIKE;
    script({FIRST, FIRST});
    game->play_strikeout();
    EXPECT_EQ(arguing->suspended, 0);
    EXPECT_EQ(arguing->game_block.suspended_in_game, 0);
    EXPECT_FALSE(game->teams[0]->is_in_game_lineup(arguing->id));
    ASSERT_EQ(game->texts.size(), 1u);
    EXPECT_EQ(game->sides[0], 0);
    EXPECT_EQ(game->texts[0], std::string(arguing->get_full_name(false).c_str()) + " gets ejected for arguing a strike call.");
}

// A first name of "%i" must survive the filling in of the note. If the name went in first and the
// tokens were replaced afterwards, it would turn into the inning. The twelfth also checks the
// ending, 12th and not 12nd.
TEST_F(Strikeouts, ANameHoldingATokenIsWrittenAsItIs)
{
    game->batter->set_first_name(database, "%i");
    scheduled->innings = 12;
    game->pitch_class = PITCH_CALLED_STRIKE;
    script({FIRST, FIRST, FIRST, FIRST});
    game->play_strikeout();
    const std::string notes = game->game_notes.c_str();
    EXPECT_NE(notes.find("%i "), std::string::npos) << notes;
    EXPECT_NE(notes.find("in the 12th inning"), std::string::npos) << notes;
}

}  // namespace
