/*
 * Runs the game's spoken play-by-play against scripted random numbers and compares the lines it
 * leaves behind. Most tests set up the game's state, queue the draws with script(), call one
 * narrate method and read the lines back. The queued values must stand in the order the narration
 * draws them. A recording text engine answers category N with "CN", so expected lines name
 * category numbers, and the teardown looks up each requested category in the installed texts. A
 * second fixture adds a league with a playoff series, and two tests without a fixture check lists
 * of categories directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/narration/narration.h"
#include "model/season/playoff_series.h"
#include "model/player/stat_records.h"
#include "model/play/handler_test_support.h"
#include "model/season/scheduled_game.h"
#include "model/world/park.h"
#include "model/database/database_test_support.h"
#include "model/text/text_engine_test_support.h"
#include "platform/folder.h"
#include "platform/xml_parser.h"

namespace {

// The installed text database, read once: the categories each test's
// broadcast asked for are looked up in it.
const TEXT_ENGINE& installed_texts()
{
    // Built at the first call and kept until the process ends. The engine is returned even when
    // the folder is not there, so callers have to look at its loaded flag, as TearDown does.
    static TEXT_ENGINE* engine = [] {
        auto* loaded = new TEXT_ENGINE();
        FOLDER folder;
        if (folder.set_path_if_exists((std::string(installed_data_path()) + "/text").c_str()))
            loaded->load_from_folder(&folder);
        return loaded;
    }();
    return *engine;
}

// The categories of the installed english.xml that have a text; empty when
// it cannot be read whole.
std::set<int32_t> categories_with_text()
{
    // Remembers the id of the last CAT tag and credits the texts of the tags after it to that
    // category.
    struct READER : XML_PARSER {
        void start_tag(const char* name, const char** attributes) override
        {
            const bool cat = std::string(name) == "CAT";
            // The attributes come as name and value pairs closed by a null pointer, hence the step
            // of two.
            for (int i = 0; attributes[i]; i += 2) {
                if (cat && std::string(attributes[i]) == "id")
                    category = std::atoi(attributes[i + 1]);
                // An empty text attribute does not count, so a category with nothing but empty
                // texts is reported as having none.
                if (!cat && std::string(attributes[i]) == "text" && attributes[i + 1][0])
                    found.insert(category);
            }
        }
        // Only sets a flag. A file that breaks off halfway would otherwise yield a partial set,
        // and the categories after the break would look as if they had no text.
        void on_parse_error(const char*, const char*, int32_t) override { failed = true; }
        int32_t category = 0;
        std::set<int32_t> found;
        bool failed = false;
    } reader;
    FOLDER folder;
    if (!folder.set_path_if_exists((std::string(installed_data_path()) + "/text").c_str()) ||
        !reader.parse_file(&folder, "english.xml") || reader.failed)
        return {};
    return reader.found;
}

// The broadcast of a watched game. Its text database answers every
// category with "C<number>", as the broadcast reads without one, and counts
// the requests: when the test ends, every category the broadcast asked for
// must have a text in the installed english.xml.
class Broadcast : public HandlerTest {
protected:
    void SetUp() override
    {
        // The base class comes first: the game used below is there only after its SetUp.
        HandlerTest::SetUp();
        for (int32_t id = 1; id < 1000; ++id)
            add_test_text(&recorder, id, 1, (std::string("C") + std::to_string(id)).c_str());
        scoped_engine = std::make_unique<SCOPED_TEXT_ENGINE>(&recorder);
        // The switch is worked out from fields such as keep_replay, so the field is set before the
        // call. Setting it afterwards would leave the narration as it was.
        game->keep_replay = 1;
        game->set_narration_switch();
        game->balls_before = 1;  // past the first pitch: no count situation
    }
    void TearDown() override
    {
        const TEXT_ENGINE& installed = installed_texts();
        EXPECT_TRUE(installed.loaded);
        // Runs after each test of the fixture, so a test can fail here although its own
        // expectations held: it is enough that the narration asked for a category the installed
        // texts leave empty.
        for (int32_t i = 0; i < recorder.categories.count; ++i) {
            const auto* asked = static_cast<const TEXT_CATEGORY*>(recorder.categories.data[i]);
            if (asked->requests == 0)
                continue;
            const TEXT_CATEGORY* found = installed.find_category(asked->id);
            bool has_text = false;
            // One text that is not empty is enough. An unknown category leaves found null, and the
            // loop then does not run.
            for (int32_t t = 0; found && t < found->texts.count; ++t)
                has_text = has_text || static_cast<const TEXT_OBJECT*>(found->texts.data[t])->get_text()[0];
            EXPECT_TRUE(has_text) << "english.xml has no text for category " << asked->id;
        }
        // Takes the recorder out of use before the base class tears down the game.
        scoped_engine.reset();
        HandlerTest::TearDown();
    }

    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < game->play_line_count(); i++)
            out.emplace_back(game->play_line_text(i));
        return out;
    }
    std::string last_line() const
    {
        const int n = game->play_line_count();
        // With no lines there is no index n - 1 to read, so the answer is an empty string.
        return n ? game->play_line_text(n - 1) : "";
    }
    bool has_line(const std::string& text) const
    {
        for (const std::string& line : lines())
            if (line == text)
                return true;
        return false;
    }
    void clear_lines()
    {
        // The play is ended first so that its lines belong to a previous play and the deletion
        // reaches them. Tests that loop over cases call this to start each case from zero lines.
        game->end_current_play();
        game->delete_previous_play_lines();
    }
    // The raw value of a percent test's value.
    static int32_t percent(int32_t value) { return value * DUVA_RAND_MAX / 100 + 1; }

    // Must stay declared before scoped_engine. Members are destroyed in reverse order, so the
    // scope that refers to the recorder goes first.
    TEXT_ENGINE recorder;
    std::unique_ptr<SCOPED_TEXT_ENGINE> scoped_engine;
};

}  // namespace

// ---- Pitches -------------------------------------------------------------

TEST_F(Broadcast, TheFirstPitchIsDeliveredWithTheWindupOrFromTheStretch)
{
    // Undoes the fixture's one ball, since this test is about the first pitch of a time at bat.
    game->balls_before = game->strikes_before = 0;
    // raw_draw(k, n) queues the raw random value that makes a draw out of n come out as k, here 2
    // out of 3.
    script({raw_draw(2, 3)});
    game->narrate_pitch_delivery();
    EXPECT_EQ(lines(), (std::vector<std::string>{"C188..."}));
    clear_lines();
    // The one change from the case above: with a runner on first, the same draw gives 186 instead
    // of 188.
    game->runner[0] = batting_player(3);
    script({raw_draw(2, 3)});
    game->narrate_pitch_delivery();
    EXPECT_EQ(lines(), (std::vector<std::string>{"C186..."}));
}

TEST_F(Broadcast, APitchoutIsToldByItsOwnTextAlone)
{
    game->balls_before = 2;
    game->defence_intent = DEFENCE_PITCH_OUT;
    // percent(10) queues a raw value one above a tenth of DUVA_RAND_MAX. Many tests open with it,
    // and the delivery is then told by the single text 194.
    script({percent(10)});  // the short delivery line
    game->narrate_play(1002);
    // Two balls before the pitch make this one ball 3. The exact comparison also shows that no
    // ordinary ball text is added.
    EXPECT_EQ(lines(), (std::vector<std::string>{"C194...", "it's a pitchout, ball 3..."}));
}

TEST_F(Broadcast, ASwingingStrikeoutOnAHighHardFastballBlowsTheBatterAway)
{
    game->pitch_class = PITCH_SWINGING_STRIKE;
    // Type, speed and height together set up the high hard fastball. The first queued value keeps
    // the delivery short, and the second is the draw that lets 342 be told.
    game->current_pitch.pitch_type = 1;
    game->current_pitch.speed = 95;
    game->current_pitch.zone_y = 6;
    script({percent(10), raw_draw(2, 20)});
    game->narrate_strikeout(0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"C194...", "C342..."}));
}

TEST_F(Broadcast, AnIntentionalWalkIsOneTextWithoutASound)
{
    game->narrate_play(1005, 0, 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"C143..."}));
    // Sounds are looked for in both places, on the line itself and among those still waiting for a
    // line.
    EXPECT_TRUE(static_cast<GAME_PBP*>(game->play_lines.get(0))->cues.empty());
    EXPECT_TRUE(game->narration->pending_sounds.empty());
}

TEST_F(Broadcast, ALongFoulDownTheRightFieldLineBlamesTheWindOnEightDrawsOfTen)
{
    // Walks through the whole range of the last draw: 1 to 8 must end with the wind text 394,
    // while 9 and 10 must not. The other draws stay the same in each round.
    for (int32_t k = 1; k <= 10; k++) {
        clear_lines();
        game->ball_type = 0;
        game->ball_depth = 3;
        game->wind_direction = 4;
        game->wind_speed = 9;
        game->batter->internal_batting_ratings_overall.power = 150;
        script({percent(10), raw_draw(1, 2000), percent(80), 0, raw_draw(k, 10)});  // 0: the drift phrase
        game->narrate_foul_ball(0);
        // The position is not set by the test. The narration itself picks the right fielder, 9,
        // from the way the ball went.
        EXPECT_EQ(game->fielder_position, 9) << k;
        EXPECT_EQ(last_line() == "C394...", k <= 8) << k << " " << ::testing::PrintToString(lines());
        EXPECT_TRUE(has_line("C282...")) << k;
    }
}

TEST_F(Broadcast, ThePitchLocationDrawsEveryBorderChanceAndMovesAtMostOnce)
{
    PITCH pitch;
    pitch.zone_x = 4;
    pitch.zone_y = 4;
    // y, x, then six chances each with its d: the first matches and moves,
    // the fifth would match too but the pitch has moved already.
    script({0, 0, raw_draw(1, 30), raw_draw(2, 3), raw_draw(1, 30), 0, 0, 0, 0, 0, 0, 0, 0, 0, 777});
    EXPECT_TRUE(pitch.set_location_point());
    EXPECT_EQ(pitch.screen_x, -10);
    EXPECT_EQ(pitch.screen_y, 20);
    // The 777 is a marker queued behind the fourteen values. A skipped draw would bring back a
    // left-over 0 here, and one draw too many would have used up the marker.
    EXPECT_EQ(duva_rand(), 777);  // all fourteen were drawn
}

// ---- The batted ball -------------------------------------------------------

TEST_F(Broadcast, WhereTheBallGoes)
{
    game->fielder_position = 1;
    game->ball_sector = 5;
    game->narrate_ball_direction(1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"up the middle..."}));
    struct CASE {
        int32_t location;
        const char* text;
    };
    for (const CASE& c : {CASE{5, "in foul territory, right side..."}, CASE{56, "to shallow left field..."}}) {
        clear_lines();
        game->fielder_position = 6;
        game->ball_location = c.location;
        game->narrate_ball_direction(2);
        // An ASSERT, because the next line reads element 0 and an empty vector has none.
        ASSERT_FALSE(lines().empty()) << c.location;
        EXPECT_EQ(lines()[0], c.text) << c.location;
    }
}

TEST_F(Broadcast, ALinerCaughtByThePitcherIsAGoodReaction)
{
    game->ball_type = 1;
    game->fielder_position = 1;
    game->fielding_difficulty = 3;
    game->narrate_catch();
    // Thrower is the last name of the game's pitcher, the man at position 1, so the text names the
    // fielder and not the batter.
    EXPECT_EQ(lines(), (std::vector<std::string>{"and Thrower catches it! Good reaction!"}));
}

// ---- Outs and hits -----------------------------------------------------------

TEST_F(Broadcast, ARoutineGroundOutToShortIsOneLineOneTimeInThree)
{
    scheduled->innings = 3;
    game->fielder_position = 6;
    game->ball_type = 0;
    // The second value decides the form: 1 out of 3 tells the whole out with 168, and 2 takes the
    // longer telling, in which 168 must not appear at all.
    script({percent(10), raw_draw(1, 3)});
    game->narrate_ground_out(1, 1, 0, 0);
    EXPECT_EQ(last_line(), "C168...");
    clear_lines();
    script({percent(10), raw_draw(2, 3)});
    game->narrate_ground_out(1, 1, 0, 0);
    EXPECT_NE(last_line(), "C168...");
    EXPECT_FALSE(has_line("C168..."));
}

TEST_F(Broadcast, ABallThatHitsTheRunnerFromFirstEndsWithAnOoh)
{
    game->ball_type = 0;
    game->narrate_single(2);
    EXPECT_EQ(last_line(), "C666...");
    // Reads the stored line itself, since lines() returns the text alone and the sound hangs on
    // the line as a cue.
    const auto* line = static_cast<GAME_PBP*>(game->play_lines.get(game->play_lines.count - 1));
    ASSERT_FALSE(line->cues.empty());
    EXPECT_EQ(line->cues[0].sound, 11);
}

TEST_F(Broadcast, ALongHomeRunIsToldByNoDoubtAlone)
{
    game->home_run_distance = 452;
    script({percent(10)});
    game->narrate_home_run(0, 0);
    // Three lines in all: delivery, contact and 278. At 452 the distance is enough for 278, and no
    // further home run text may follow.
    EXPECT_EQ(lines(), (std::vector<std::string>{"C194...", "C189...", "C278..."}));
}

TEST_F(Broadcast, AFastTripleIsStandUpOnlyBelowHalfTheSpeedMinusFifty)
{
    struct CASE {
        int speed;
        int32_t draw;
        bool stand_up;
    };
    // The limit is half the speed minus 50. Speed 250 gives 75, so a draw of 74 is a stand-up
    // triple and 75 is not. Speed 100 gives 0, which even the lowest draw, 1, does not get under.
    for (const CASE& c : {CASE{250, 74, true}, CASE{250, 75, false}, CASE{100, 1, false}}) {
        clear_lines();
        game->ball_type = 0;
        game->ball_hardness = 1;
        game->batter->internal_running_ratings.speed = static_cast<uint8_t>(c.speed);
        // The fourth value is the draw out of 300 under test; those before it only lead the
        // narration there.
        script({percent(10), raw_draw(1, 3), raw_draw(2, 4), raw_draw(c.draw, 300), raw_draw(2, 10)});
        game->narrate_triple();
        EXPECT_EQ(has_line("C273..."), c.stand_up) << c.speed << " " << c.draw;
        EXPECT_EQ(has_line("C268..."), !c.stand_up) << c.speed << " " << c.draw;
    }
}

// ---- Results -------------------------------------------------------------------

TEST_F(Broadcast, RunsBattedInGetTheirWords)
{
    // Three runs on a single: the three-run words.
    game->scored_runner_count = 3;
    script({percent(60), percent(10), raw_draw(3, 12)});
    game->narrate_batting_result(6);
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines()[0], "Abel Batter delivers a three-run single...");
    // A run on an error: no RBI word, and none drawn.
    clear_lines();
    game->scored_runner_count = 1;
    game->error_on_play = 1;
    // One value is queued and the verb needs it. A draw for an RBI word would use it up first and
    // change the sentence.
    script({raw_draw(3, 12)});
    game->narrate_batting_result(6);
    EXPECT_EQ(lines()[0], "Abel Batter delivers a single...");
    // A walk-off grand slam: the noun alone.
    clear_lines();
    game->error_on_play = 0;
    game->scored_runner_count = 4;
    game->batting_side = 1;
    scheduled->innings = 9;
    // The runs of the play are not in the score yet. The home side trails 5-2, the four runs make
    // it 6-5, and that is what turns the slam into a walk-off.
    scheduled->runs[0] = 5;
    scheduled->runs[1] = 2;
    script({raw_draw(3, 4)});
    game->narrate_batting_result(9);
    EXPECT_EQ(lines()[0], "A walk-off GRAND SLAM by " + std::string(game->batter->get_full_name(false).c_str()) + "!");
}

TEST_F(Broadcast, ATyingHitIsNotAWalkOffAndAWalkOffHasNoScoreLine)
{
    game->batting_side = 1;
    scheduled->innings = 9;
    // One run on 3-2 makes 3-3, a tie, and the game goes on. The second half of the test lets two
    // runs score from the same 3-2, which makes 4-3 and ends it.
    scheduled->runs[0] = 3;
    scheduled->runs[1] = 2;
    game->scored_runner_count = 1;
    script({raw_draw(2, 3), raw_draw(1, 3)});
    game->narrate_batting_result(6);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Abel Batter ties the game with a RBI single!"}));
    clear_lines();
    game->scored_runner_count = 2;
    script({percent(10), raw_draw(1, 4)});
    game->narrate_batting_result(6);
    // Compares the whole list, so a score line after the walk-off would fail the test.
    EXPECT_EQ(lines(), (std::vector<std::string>{"And the game is over! Abel Batter wins it with a 2-RBI single!"}));
}

TEST_F(Broadcast, TheFirstHitAfterTheThirdAndTheNoHitterFromTheSeventh)
{
    // The hit being narrated is already in this total, unlike runs, which are added from
    // scored_runner_count. A total of 1 therefore means the first hit.
    scheduled->hits[0] = 1;
    scheduled->innings = 5;
    game->narrate_batting_result(6);
    EXPECT_TRUE(has_line("That's the first hit of the ballgame for the Nick.")) << last_line();
    clear_lines();
    scheduled->innings = 7;
    game->narrate_batting_result(6);
    EXPECT_TRUE(has_line("Gone is the no-hitter. Batter breaks it up!")) << last_line();
    clear_lines();
    // The same first hit in the 3rd inning is too early for either remark, so the play adds no
    // line.
    scheduled->innings = 3;
    game->narrate_batting_result(6);
    EXPECT_TRUE(lines().empty());
}

TEST_F(Broadcast, TheCycleIsToldOnceAndStrikeoutsByTheDay)
{
    // A local stands in for the batter's line of the game. The pointer to it has to be cleared at
    // the end, before the local goes out of scope.
    BASIC_BATTING_STATS line;
    game->batter->game_block.game_batting_line = &line;
    // With h at 4 and d, t and hr at 1 each, 4 - 3 leaves one for the single just narrated, which
    // completes the cycle. With h at 5 two are left, so the cycle was complete before and is not
    // told again.
    line.h = 4;
    line.d = line.t = line.hr = 1;
    game->narrate_batting_result(6);
    EXPECT_TRUE(has_line("HE HAS HIT FOR THE CYCLE!"));
    clear_lines();
    line.h = 5;
    game->narrate_batting_result(6);
    EXPECT_FALSE(has_line("HE HAS HIT FOR THE CYCLE!"));
    clear_lines();
    line.k = 4;
    script({percent(80)});
    game->narrate_batting_result(1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Abel Batter gets the golden sombrero...",
                                                 "he strikes out for the 4th time today!"}));
    clear_lines();
    // The queued percent is the same as for 4, where two lines are told. At 6 the play stays
    // without a remark.
    line.k = 6;
    script({percent(80)});
    game->narrate_batting_result(1);
    EXPECT_TRUE(lines().empty());
    game->batter->game_block.game_batting_line = nullptr;
}

// ---- The end of a half inning and of the game ----------------------------------

TEST_F(Broadcast, TheHalfInningsSummaryAndScore)
{
    // Scoreless game: no score line.
    script({percent(10), percent(10)});
    game->inning_hits = 2;
    game->inning_error_count = 1;
    game->inning_left_on_base = 2;
    game->narrate_end_of_half_inning();
    EXPECT_EQ(lines(), (std::vector<std::string>{"That's three down...", "No runs, 2 hits, one error...",
                                                 "two runners left on."}));
    // Ties at 1-1 and 2-2.
    struct CASE {
        int away, home, runs;
        const char* text;
    };
    // The score told is the stored runs plus scored_runner_count: 0 + 1 against 1 is a tie at 1,
    // and 1 + 1 against 2 is a tie at 2. The two cases also cover "run" and "runs".
    for (const CASE& c : {CASE{0, 1, 1, "And the game is now tied at 1 run apiece."},
                          CASE{1, 2, 1, "And the game is now tied at 2 runs apiece."}}) {
        clear_lines();
        scheduled->runs[0] = static_cast<uint8_t>(c.away);
        scheduled->runs[1] = static_cast<uint8_t>(c.home);
        game->scored_runner_count = c.runs;
        // A separate count from scored_runner_count: this one feeds the summary of the half
        // inning, the other the score.
        game->inning_runs = static_cast<int16_t>(c.runs);
        game->inning_left_on_base = 0;
        script({percent(10), raw_draw(1, 4), raw_draw(3, 5)});
        game->narrate_end_of_half_inning();
        EXPECT_EQ(last_line(), c.text);
    }
    // Ten runs take the ten-run column.
    clear_lines();
    scheduled->runs[0] = 0;
    scheduled->runs[1] = 0;
    // Here the ten runs stand in the stored score, so nothing may be left in scored_runner_count
    // to be added to them.
    game->scored_runner_count = 0;
    scheduled->runs[0] = 10;
    game->inning_runs = 10;
    script({percent(10), raw_draw(1, 9), raw_draw(1, 7)});
    game->narrate_end_of_half_inning();
    EXPECT_EQ(lines()[1], "The Nick put up double digits...");
}

TEST_F(Broadcast, TheFinalScoreShutoutsAndNoHitters)
{
    BASIC_PITCHING_STATS line;
    PLAYER* starter = game->side_pitcher[1];
    starter->game_block.game_pitching_line = &line;
    game->side_pitchers[1][0] = starter;
    // One pitcher used means the starter went the whole way, which is what lets the text credit
    // him with the shutout.
    game->pitchers_used[1] = 1;
    scheduled->runs[1] = 1;
    scheduled->hits[0] = 4;
    line.k = 7;
    script({raw_draw(1, 15), percent(10)});
    game->narrate_game_over();
    const std::string name = starter->get_full_name(false).c_str();
    EXPECT_EQ(lines(), (std::vector<std::string>{"This one is over...", "Team wins it, 1 to 0.",
                                                 name + " has a 4-hit shutout,", "striking out 7!"}));
    // Two pitchers: nobody named.
    clear_lines();
    game->pitchers_used[1] = 2;
    // Only the opening draw is queued this time, and the exact comparison shows that neither a
    // name nor a strikeout line follows.
    script({raw_draw(1, 15)});
    game->narrate_game_over();
    EXPECT_EQ(lines(), (std::vector<std::string>{"This one is over...", "Team shuts out Team, 1 to 0."}));
    // A no-hitter with a walk is not perfect.
    clear_lines();
    game->pitchers_used[1] = 1;
    scheduled->hits[0] = 0;
    line.bb = 1;
    // 28 batters fit 27 outs and one walk. With no walk and 27 batters the same game becomes a
    // perfect one.
    line.bf = 28;
    script({raw_draw(1, 15), percent(10)});
    game->narrate_game_over();
    EXPECT_TRUE(has_line(name + " HAS PITCHED A NO-HITTER!"));
    EXPECT_FALSE(has_line(name + " HAS PITCHED A PERFECT GAME!"));
    line.bb = 0;
    line.bf = 27;
    clear_lines();
    script({raw_draw(1, 15), percent(10)});
    game->narrate_game_over();
    EXPECT_TRUE(has_line(name + " HAS PITCHED A PERFECT GAME!"));
    // Margins 7 and 8 with a run for the losers.
    struct CASE {
        int home;
        const char* text;
    };
    // 8-1 is a margin of 7 and 9-1 a margin of 8, the two sides of the border. The phrases come
    // from sets of different size, so the queued draw is 2 out of 16 for the first and 4 out of 29
    // for the second.
    for (const CASE& c : {CASE{8, "The Nick take this one, 8-1."}, CASE{9, "The Nick put a whuppin' on Team, 9-1."}}) {
        clear_lines();
        scheduled->runs[0] = 1;
        scheduled->runs[1] = static_cast<uint8_t>(c.home);
        script({raw_draw(1, 15), raw_draw(c.home == 8 ? 2 : 4, c.home == 8 ? 16 : 29)});
        game->narrate_game_over();
        EXPECT_EQ(last_line(), c.text);
    }
    // The local line ends with this test, so the pitcher must not go on pointing at it.
    starter->game_block.game_pitching_line = nullptr;
}

// ---- The welcome ----------------------------------------------------------------

TEST_F(Broadcast, TheWelcomeOnOpeningDayInADomeAtNight)
{
    PARK dome;
    dome.type = 1;
    dome.name.set("The Dome");
    game->park = &dome;
    // An evening time, which is what makes the later line say "Tonight".
    scheduled->time = 1800;
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    script({raw_draw(3, 9), raw_draw(2, 7)});
    game->narrate_welcome();
    const std::vector<std::string> got = lines();
    ASSERT_GE(got.size(), 3u);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the line
    // begins with this text. The name of the place after it is left open.
    EXPECT_EQ(got[0].rfind("Welcome fans, it's Opening Day here in ", 0), 0u) << got[0];
    EXPECT_TRUE(has_line("Tonight, the Nick take on the Nick!"));
    EXPECT_TRUE(has_line("Let's play ball!"));
    // Goes through all the lines, because a dome must have no temperature in any of them, wherever
    // the weather would come.
    for (const std::string& line : got)
        EXPECT_EQ(line.find("degrees"), std::string::npos) << line;
    // The park is a local of this test and the game outlives it, so the pointer is taken back.
    game->park = nullptr;
}

TEST_F(Broadcast, AClosedRoofHasItsLineAndNoWind)
{
    PARK park;
    park.type = 2;
    game->park = &park;
    game->roof_closed = 1;
    // A wind is set on purpose: with none, the check for a missing wind line would prove little.
    game->wind_speed = 12;
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    game->narrate_welcome();
    EXPECT_TRUE(has_line("The roof is closed today, as it's raining outside."));
    for (const std::string& line : lines())
        EXPECT_EQ(line.find("wind"), std::string::npos) << line;
    game->park = nullptr;
}

// ---- Nobody watching -------------------------------------------------------------

TEST_F(Broadcast, AGameNobodyWatchesSaysNothingAndDrawsNothing)
{
    game->keep_replay = 0;
    game->auto_play = 1;
    // The fixture has already switched the narration on, so the switch must be worked out again
    // after the two fields change.
    game->set_narration_switch();
    script({12345});
    // Covers the whole range of events from 1000 to 1035 with nonzero arguments. None of them may
    // add a line, whatever it would tell in a watched game.
    for (int32_t event = 1000; event <= 1035; event++)
        game->narrate_play(event, 1, 1, 1, 1, 1);
    game->narrate_swinging_strike();
    game->narrate_end_of_half_inning();
    game->narrate_game_over();
    game->narrate_welcome();
    // The marker must still be the next random number. If an unwatched game drew even once, its
    // random sequence would differ from that of the same game with these calls left out.
    EXPECT_EQ(duva_rand(), 12345);
    EXPECT_EQ(game->play_line_count(), 0);
}

// ---- The text database ------------------------------------------------------------

TEST(BroadcastTexts, EveryCategoryTheBroadcastAsksForHasAText)
{
    // Checked against the file directly, so the result does not depend on which texts the scripted
    // draws happen to reach. The list is kept by hand: a category newly used by the narration is
    // covered here only once it is added.
    const int32_t asked[] = {
        12,  18,  19,  20,  21,  143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158,
        159, 160, 162, 163, 164, 165, 166, 167, 168, 169, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183,
        184, 185, 186, 187, 188, 189, 190, 191, 194, 195, 196, 197, 198, 202, 203, 204, 205, 206, 207, 208, 209,
        210, 211, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233,
        234, 235, 236, 237, 238, 239, 241, 243, 244, 245, 246, 247, 248, 249, 250, 251, 253, 254, 255, 256, 257,
        258, 259, 260, 261, 263, 264, 265, 266, 267, 268, 269, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280,
        281, 282, 283, 292, 293, 326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341,
        342, 343, 344, 345, 346, 347, 348, 349, 394, 395, 396, 398, 658, 659, 666, 668,
    };
    const std::set<int32_t> found = categories_with_text();
    // An empty set means the file could not be read. Stopping here gives one clear message instead
    // of a failure for each category.
    ASSERT_FALSE(found.empty()) << "english.xml could not be read";
    for (int32_t category : asked)
        EXPECT_TRUE(found.count(category)) << category;
}

// ---- Playoff series --------------------------------------------------------------

namespace {

class BroadcastPlayoffs : public Broadcast {
protected:
    void SetUp() override
    {
        Broadcast::SetUp();
        scheduled->game_type = GAME_TYPE_PLAYOFF;
        league.round_names[0].set("Final");
        league.playoff_rounds = 1;
        // The league's list holds this pointer, and set_series goes on changing the same object
        // through it, so each change is visible to the narration at once.
        series = new PLAYOFF_SERIES;
        // Ties result0 to the visitors and result1 to the home side; set_series relies on this
        // order.
        series->team_id0 = game->teams[0]->team_id;
        series->team_id1 = game->teams[1]->team_id;
        series->best_of = 7;
        league.playoff_series.add(series);
        game->league = &league;
    }
    void TearDown() override
    {
        // The league belongs to the fixture, not to the game, so the game lets go of it before the
        // base class tears it down.
        game->league = nullptr;
        Broadcast::TearDown();
    }
    void set_series(int played, int visitors_wins, int home_wins)
    {
        series->played = static_cast<uint8_t>(played);
        series->result0 = static_cast<uint8_t>(visitors_wins);
        series->result1 = static_cast<uint8_t>(home_wins);
    }
    LEAGUE league;
    PLAYOFF_SERIES* series = nullptr;
};

}  // namespace

TEST_F(BroadcastPlayoffs, TheWelcomeTellsTheSeries)
{
    struct CASE {
        int played, visitors, home;
        std::vector<std::string> first_lines;
    };
    // The games played are those before this one, so 6 played is game seven. The cases cover the
    // deciding game, a sweep at 3-0, a side facing the end at 3-1, and counts past the seventh,
    // where the words stop at eight and 9 is a figure.
    const CASE cases[] = {
        {6, 3, 3, {"Welcome to game number seven of the Final!", "This is THE game, there is no tomorrow for the loser!"}},
        {3, 3, 0, {"Welcome to game number four of the Final!", "Team is trying to sweep Team today!"}},
        {4, 3, 1, {"Welcome to game number five of the Final!", "It's all or nothing for Team today...", "Team leads the series, 3-1!"}},
        {7, 4, 3, {"Welcome to game number eight of the Final!"}},
        {8, 4, 4, {"Welcome to game number 9 of the Final!"}},
    };
    for (const CASE& c : cases) {
        clear_lines();
        set_series(c.played, c.visitors, c.home);
        script({percent(10)});
        game->narrate_welcome();
        const std::vector<std::string> got = lines();
        ASSERT_GE(got.size(), c.first_lines.size()) << c.played;
        // Compares the beginning only, as the welcome goes on with further lines after those about
        // the series.
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + c.first_lines.size()), c.first_lines) << c.played;
    }
}

TEST_F(BroadcastPlayoffs, TheGameEvensOrEndsTheSeries)
{
    scheduled->runs[1] = 3;  // the home side wins this game
    // The wins are those before this game. The home side stands at 1 to 2 and wins today, so the
    // text must already say 2-2.
    set_series(4, 2, 1);
    game->narrate_championship();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Team ties up the Final, it's 2-2 now!"}));
    clear_lines();
    // From 3-3 the home win is its fourth, enough in a best of seven. As the league has a single
    // playoff round, the title is decided as well.
    set_series(6, 3, 3);
    game->narrate_championship();
    EXPECT_EQ(lines(), (std::vector<std::string>{"TEAM WINS THE FINAL!", "TEAM WINS THE FINAL!", "TEAM WINS THE FINAL!",
                                                 "Another DUVA season in the books.", "And this year Team is the winner!",
                                                 "Congratulations and enjoy the Champagne!"}));
    // Not a playoff game: nothing.
    clear_lines();
    // Everything else still describes a won series, so the game type alone must keep the narration
    // quiet.
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    game->narrate_championship();
    EXPECT_TRUE(lines().empty());
}

// An id that names nothing ends the operation's lines quietly.
TEST_F(Broadcast, MissingTeamsParkAndSeriesAreNoFault)
{
    scheduled->game_type = GAME_TYPE_PLAYOFF;
    game->narrate_championship();  // no league, no series
    game->narrate_welcome();       // no series: no opening, still the weather and the call
    TEAM* visitors = game->teams[0];
    game->teams[0] = nullptr;
    game->narrate_welcome();
    game->narrate_end_of_half_inning();
    game->narrate_game_over();
    game->scored_runner_count = 2;
    game->narrate_batting_result(9);
    // Team and batter are put back after their calls, because the fixture's teardown still needs a
    // complete game.
    game->teams[0] = visitors;
    PLAYER* batter = game->batter;
    game->batter = nullptr;
    game->narrate_batting_result(6);
    game->narrate_strikeout(5);
    game->batter = batter;
    // There are no expectations on the text: the test passes if none of the calls above crashes.
    SUCCEED();
}

TEST_F(Broadcast, TheHundredthRunBattedInIsAlwaysTold)
{
    auto* season = new BASIC_BATTING_STATS;
    season->split_id = 1;
    // 97 on the season's line plus the 3 runs of this play make 100. The line holds the state
    // before the play, so the narration has to add the play itself.
    season->rbi = 97;
    game->batter->batting_lines.add(season);
    game->scored_runner_count = 3;
    script({percent(10), raw_draw(1, 12), raw_draw(1, 15)});
    game->narrate_batting_result(6);
    ASSERT_GE(lines().size(), 2u);
    EXPECT_EQ(lines()[0], "Batter brings home 3 with a single.");
    EXPECT_EQ(lines()[1], "That gives Abel Batter 100 RBI this season.");
    // With the no-RBI flag the total stays where it was: no line.
    clear_lines();
    game->no_rbi_play = 1;
    script({percent(10), raw_draw(1, 12), raw_draw(2, 3)});
    game->narrate_batting_result(6);
    // The total is still the stored 97, which shows that the three runs were not credited.
    EXPECT_EQ(game->batter->batting_totals.rbi, 97);
}

// ---- Players coming in, plays with runners, records and bunts ----------------

namespace {

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    // The bar after each line keeps neighbours apart, so a search through contains cannot match a
    // piece made up of the end of one line and the start of the next.
    for (const std::string& line : lines)
        all += line + "|";
    return all;
}

bool contains(const std::vector<std::string>& lines, const std::string& piece)
{
    return joined(lines).find(piece) != std::string::npos;
}

// His earlier games of this season, as the game recording leaves them: each
// opens his lines of that game and records the counts given.
void pitched_before(PLAYER* pitcher, SCHEDULED_GAME* game, int games, bool started, const BASIC_PITCHING_STATS& each)
{
    auto& block = pitcher->game_block;
    for (int i = 0; i < games; i++) {
        // Cleared in each round so that a new game is opened instead of the counts going on into
        // the line of the game before.
        block.game_season_pitching_line = block.game_pitching_line = nullptr;
        block.game_vs_left_pitching_line = block.game_vs_right_pitching_line = nullptr;
        block.game_started = started ? 1 : 0;
        pitcher->open_game_pitching_lines(game, started);
        pitcher->record_pitching_event(game, each, false);
    }
    // Cleared once more after the last round; otherwise today's game would start out attached to
    // the last earlier one.
    block.game_season_pitching_line = block.game_pitching_line = nullptr;
    block.game_vs_left_pitching_line = block.game_vs_right_pitching_line = nullptr;
}

// His earlier games of this season at the plate, each recording the counts given.
void batted_before(PLAYER* batter, SCHEDULED_GAME* game, int games, const BASIC_BATTING_STATS& each)
{
    auto& block = batter->game_block;
    // Kept aside and put back at the end, because a test may already have pointed the batter at a
    // line of its own for today.
    BASIC_BATTING_STATS* const today = block.game_batting_line;
    for (int i = 0; i < games; i++) {
        block.game_season_batting_line = block.game_batting_line = nullptr;
        batter->open_game_batting_lines(game, true);
        batter->record_batting_event(game, each);
    }
    block.game_season_batting_line = nullptr;
    block.game_batting_line = today;
}

// Today's game opened for him, as a starter or coming in from the bullpen:
// this game is already counted when he is introduced.
void pitches_today(PLAYER* pitcher, SCHEDULED_GAME* game, bool started)
{
    // Does not clear the pitcher's line pointers. Callers that need a fresh game get that from
    // pitched_before or clear them themselves.
    pitcher->game_block.game_started = started ? 1 : 0;
    pitcher->open_game_pitching_lines(game, started);
}

}  // namespace

TEST_F(Broadcast, ANewFielderIsNamedByHisPositionAndNoLineIsAdded)
{
    PLAYER* left = game->get_player_at_position(7);
    PLAYER* short_stop = game->get_player_at_position(6);
    ASSERT_TRUE(left && short_stop);
    // Outfielders are "in" and infielders "at" a position, so one of each is checked.
    EXPECT_EQ(std::string(game->describe_new_fielder(7)), "Now in LF: " + std::string(left->get_full_name(false).c_str()));
    EXPECT_EQ(std::string(game->describe_new_fielder(6)),
              "Now at SS: " + std::string(short_stop->get_full_name(false).c_str()));
    // Nobody there, or no fielding position: no text and no read of nobody.
    for (int32_t position : {0, 10, 11, -3, 99})
        EXPECT_STREQ(game->describe_new_fielder(position), "") << position;
    // The text is handed back to the caller; the play itself must stay without a line.
    EXPECT_EQ(game->play_line_count(), 0);
}

TEST_F(Broadcast, APinchHitterIsASubstitutionOnlyBeforeHisFirstTimeUp)
{
    BASIC_BATTING_STATS* line = game->batter->game_block.game_batting_line;
    BASIC_BATTING_STATS local;
    if (!line)
        game->batter->game_block.game_batting_line = line = &local;
    // 11 marks the pinch hitter, who has no place in the field.
    game->batter->game_block.game_position = 11;
    *line = BASIC_BATTING_STATS{};
    game->narrate_batter_up(0);
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines()[0], "SUBSTITUTION...");
    clear_lines();
    // One time at the plate is behind him now, so he is no longer new although his position is
    // still 11.
    line->pa = 1;
    line->ab = 1;
    game->narrate_batter_up(0);
    EXPECT_FALSE(has_line("SUBSTITUTION..."));
    if (line == &local)
        game->batter->game_block.game_batting_line = nullptr;
}

TEST_F(Broadcast, TheBattersLineOfTheGameFollowsHisAtBats)
{
    BASIC_BATTING_STATS* line = game->batter->game_block.game_batting_line;
    BASIC_BATTING_STATS local;
    if (!line)
        game->batter->game_block.game_batting_line = line = &local;
    game->batter->game_block.game_position = 7;
    struct CASE {
        int ab, h, k;
        // Without a script the phrase is drawn freely, so a case lists the possible beginnings and
        // the test accepts any of them.
        std::vector<std::string> any_of;  // one of these starts the line; empty: no game line
    } cases[] = {
        {3, 0, 3, {"all of his at-bats", "3 strikeouts in 3 at-bats", "he has struck out every", "Batter has 3 strikeouts",
                   "he's fanned in all 3"}},
        {1, 0, 0, {}},
        {2, 2, 0, {"he is a flawless 2 for 2", "he's a perfect 2 for 2", "he has 2 hits in as many",
                   "he hasn't been retired yet"}},
        {1, 1, 0, {"he is 1 for 1", "he's 1 for 1", "he's gone 1 for 1"}},
    };
    for (const CASE& c : cases) {
        // Several rounds per case, as each may draw another phrase.
        for (int round = 0; round < 6; round++) {
            clear_lines();
            *line = BASIC_BATTING_STATS{};
            line->pa = line->ab = c.ab;
            line->h = c.h;
            line->k = c.k;
            game->narrate_batter_up(0);
            const std::vector<std::string> told = lines();
            ASSERT_FALSE(told.empty());
            EXPECT_EQ(told[0], "C193...");
            if (c.any_of.empty()) {
                // A batter without a hit in his one at-bat gets the introduction and nothing more.
                EXPECT_EQ(told.size(), 1u) << joined(told);
                continue;
            }
            ASSERT_GE(told.size(), 2u) << c.ab << " " << c.h;
            bool found = false;
            for (const std::string& start : c.any_of)
                found = found || told[1].rfind(start, 0) == 0;
            EXPECT_TRUE(found) << c.ab << " " << c.h << " " << told[1];
        }
    }
    if (line == &local)
        game->batter->game_block.game_batting_line = nullptr;
}

TEST_F(Broadcast, TheTripleCrownLineTakesThePlaceOfTheRankLines)
{
    LEAGUE league;
    league.abbr.set("DBL");
    game->league = &league;
    game->batter->game_block.game_position = 7;
    BASIC_BATTING_STATS day;
    day.pa = day.ab = 4;
    day.h = 2;
    day.hr = 1;
    day.rbi = 2;
    batted_before(game->batter, scheduled, 15, day);  // 60 at-bats, .500, 15 home runs, 30 RBI
    struct CASE {
        uint8_t state;
        // The rank in RBI is what separates the cases: 1 completes the triple crown, while 2
        // brings back the separate lines for each rank.
        uint8_t rbi_rank;
        std::vector<std::string> told;
    } cases[] = {
        {LEAGUE_STATE_REGULAR_SEASON, 1, {"C193...", "Batter leads the DBL in all triple crown categories!"}},
        {LEAGUE_STATE_PLAYOFFS, 1, {"C193...", "Batter has won the triple crown in the DBL this season!"}},
        {LEAGUE_STATE_REGULAR_SEASON,
         2,
         {"C193...", "he is the leader in the DBL in batting average at .500...",
          "the leader in the DBL in home runs with 15...", "2nd in the DBL in RBI with 30..."}},
    };
    for (const CASE& c : cases) {
        clear_lines();
        // The state of the league sets the tense: he "leads" during the regular season and "has
        // won" once the playoffs are on.
        league.league_state = c.state;
        uint8_t* rank = game->batter->game_block.leader_rank;
        rank[5] = rank[6] = 1;  // batting average, home runs
        rank[7] = c.rbi_rank;
        script({percent(10), percent(10), percent(10)});  // the leaders branch, then "the leader" twice
        game->narrate_batter_up(0);
        EXPECT_EQ(lines(), c.told) << int(c.state) << " " << int(c.rbi_rank);
    }
    game->league = nullptr;
}

TEST_F(Broadcast, AHittingStreakOf12IsToldOnAPercentBelow50And15Always)
{
    LEAGUE league;
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    // Set to the batter's own league id, so that his games and this league belong together.
    league.league_id = game->batter->league_id;
    game->league = &league;
    game->batter->game_block.game_position = 7;
    BASIC_BATTING_STATS hit;
    hit.pa = hit.ab = 4;
    hit.h = 1;
    struct CASE {
        int streak;
        int32_t percent;
        int16_t type;
        bool told;
    } cases[] = {
        {9, 10, GAME_TYPE_REGULAR_SEASON, false},   {12, 40, GAME_TYPE_REGULAR_SEASON, true},
        {12, 60, GAME_TYPE_REGULAR_SEASON, false},  {15, 60, GAME_TYPE_REGULAR_SEASON, true},
        {15, 10, GAME_TYPE_SPRING_TRAINING, false}, {15, 10, GAME_TYPE_PLAYOFF, false},
    };
    // Lives outside the loop: each case feeds only the games missing from the one before. The
    // cases must therefore stay sorted by rising streak.
    int streak = 0;
    for (const CASE& c : cases) {
        // The games that build the streak are fed as regular-season games; the case's own type is
        // set only afterwards, for the introduction.
        scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
        for (; streak < c.streak; streak++)
            game->batter->feed_game_streaks(scheduled, &hit, nullptr);
        scheduled->game_type = c.type;
        clear_lines();
        // Not the leaders branch; the percent test; the second phrasing.
        script({percent(90), percent(c.percent), raw_draw(2, 3)});
        game->narrate_batter_up(0);
        const std::string line = "Abel Batter has a hitting streak of " + std::to_string(c.streak) + " games going.";
        EXPECT_EQ(has_line(line), c.told) << c.streak << " " << c.percent << " " << c.type << " " << joined(lines());
        EXPECT_EQ(lines().size(), c.told ? 2u : 1u) << joined(lines());
    }
    game->league = nullptr;
}

TEST_F(Broadcast, APinchRunnerOnAnEmptyBaseIsNotAnnounced)
{
    // 2 means the runner on second, stored at index 1. With nobody there, not even the
    // substitution line may appear.
    game->narrate_batter_up(2);
    EXPECT_EQ(game->play_line_count(), 0);
    game->runner[1] = batting_player(4);
    game->narrate_batter_up(2);
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[0], "SUBSTITUTION...");
    EXPECT_EQ(lines()[1].rfind("We have a pinch runner on second base, ", 0), 0u) << lines()[1];
}

TEST_F(Broadcast, NoStarterIsAnnouncedBeforeTheRegularSeason)
{
    LEAGUE league;
    game->league = &league;
    // These two states come before the regular season; the same call in the regular season, below,
    // does add lines.
    for (uint8_t state : {uint8_t(0), uint8_t(1)}) {
        league.league_state = state;
        game->narrate_pitching_change();
        EXPECT_EQ(game->play_line_count(), 0) << int(state);
    }
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    game->narrate_pitching_change();
    EXPECT_GE(game->play_line_count(), 1);
    game->league = nullptr;
}

TEST_F(Broadcast, AStartersSeasonLineBeginsWithHisSecondStart)
{
    LEAGUE league;
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    game->league = &league;
    PLAYER* starter = game->pitcher;
    BASIC_PITCHING_STATS outing;
    // With ip at 6 and er at 1 the told ERA is 1 * 9 / 6 = 1.50. After two such starts it is 2 * 9
    // / 12, the same figure, while strikeouts and innings double.
    outing.ip = 6;
    outing.k = 5;
    outing.w = 1;
    outing.er = 1;
    outing.r = 1;
    // Day by day: he is introduced, then pitches his start.
    const std::vector<std::string> days[] = {
        {"Pat Thrower takes the mound for the Nick."},
        {"Pat Thrower takes the mound for the Nick.", "In 1 games he is 1-0...", "with a 1.50 ERA...",
         "and 5 strikeouts in 6.0 IP."},
        {"Pat Thrower takes the mound for the Nick.", "In 2 games he is 2-0...", "with a 1.50 ERA...",
         "and 10 strikeouts in 12.0 IP."},
    };
    int day = 1;
    for (const std::vector<std::string>& told : days) {
        clear_lines();
        // Today's game is opened before he is introduced, yet the text must count only the games
        // before it: none on the first day, 1 on the second, 2 on the third.
        pitches_today(starter, scheduled, true);
        script({raw_draw(1, 16), raw_draw(3, 3)});
        game->narrate_pitching_change();
        EXPECT_EQ(lines(), told) << day++;
        // Recorded after the introduction, so that this start first shows up in the next day's
        // text.
        starter->record_pitching_event(scheduled, outing, false);
        starter->game_block.game_season_pitching_line = starter->game_block.game_pitching_line = nullptr;
        starter->game_block.game_vs_left_pitching_line = starter->game_block.game_vs_right_pitching_line = nullptr;
    }
    game->league = nullptr;
}

TEST_F(Broadcast, AStartersRanksMakeOneLine)
{
    LEAGUE league;
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    league.abbr.set("DBL");
    game->league = &league;
    // Six starts already on the record of the season come from the stored
    // lines; with none, only the introduction is told.
    game->pitcher->game_block.leader_rank[0] = 2;  // wins
    game->pitcher->game_block.leader_rank[3] = 1;  // strikeouts
    game->narrate_pitching_change();
    EXPECT_EQ(game->play_line_count(), 1) << joined(lines());
    // His 5th start tells no ranks; from the 6th one line names them in the
    // fielding team's sub-league, or the league when it has no name.
    auto* sub = new SUB_LEAGUE;
    league.sub_leagues.add(sub);
    // Points the team at the sub-league just added, the first in the list.
    game->teams[game->fielding_side & 1]->sub_league_id = 0;
    BASIC_PITCHING_STATS start;
    start.ip = 6;
    // Four starts are on record, so the first case below opens his 5th and the second his 6th. The
    // cases depend on this order.
    pitched_before(game->pitcher, scheduled, 4, true, start);
    struct CASE {
        const char* sub_league;
        const char* ranks;  // empty: no rank line
    } cases[] = {
        {"", ""},
        {"", "Thrower is 2nd in the DBL in wins, 1st in K's..."},
        {"Coastal League", "Thrower is 2nd in the Coastal League in wins, 1st in K's..."},
    };
    for (const CASE& c : cases) {
        clear_lines();
        sub->name.set(c.sub_league);
        pitches_today(game->pitcher, scheduled, true);
        game->pitcher->game_block.game_pitching_line = nullptr;  // the next case is another day
        game->narrate_pitching_change();
        const std::vector<std::string> told = lines();
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(contains(told, " in wins"), c.ranks[0] != 0) << joined(told);
        if (c.ranks[0]) {
            // The ranks come after the season line, so they are looked for in the last line.
            EXPECT_EQ(told.back(), c.ranks) << joined(told);
        }
    }
    game->league = nullptr;
}

TEST_F(Broadcast, AReliefPitchersSeasonLineWaitsForHisSixthGame)
{
    LEAGUE league;
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    game->league = &league;
    // Two pitchers used makes this one a reliever, introduced with a substitution line instead of
    // as a starter.
    game->pitchers_used[game->fielding_side & 1] = 2;
    PLAYER* reliever = game->pitcher;
    BASIC_PITCHING_STATS outing;
    outing.ip = 1;
    outing.k = 1;
    // Today's game is his 5th, then his 6th: "%g" counts the games before it.
    pitched_before(reliever, scheduled, 4, false, outing);
    pitches_today(reliever, scheduled, false);
    script({percent(10), raw_draw(3, 3)});
    game->narrate_pitching_change();
    EXPECT_EQ(lines().size(), 2u) << joined(lines());
    EXPECT_FALSE(contains(lines(), "games he is")) << joined(lines());
    // The next day: that game is behind him and this one opens.
    clear_lines();
    pitches_today(reliever, scheduled, false);
    script({percent(10), raw_draw(3, 3)});
    game->narrate_pitching_change();
    // Five games but only 4 strikeouts: the fifth was opened above and nothing was recorded in it,
    // so it counts as a game and adds no innings.
    EXPECT_EQ(lines(), (std::vector<std::string>{"SUBSTITUTION...", "Now pitching for Team: RHP Pat Thrower.",
                                                 "In 5 games he is 0-0...", "with a 0.00 ERA...",
                                                 "and 4 strikeouts in 4.0 IP."}));
    game->league = nullptr;
}

TEST_F(Broadcast, TheSavesLineIsForTheManBroughtInToClose)
{
    LEAGUE league;
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    game->league = &league;
    const int side = game->fielding_side & 1;
    game->pitchers_used[side] = 2;
    PLAYER* reliever = game->pitcher;
    BASIC_PITCHING_STATS save;
    save.ip = 1;
    save.s = 1;
    pitched_before(reliever, scheduled, 3, false, save);
    pitches_today(reliever, scheduled, false);
    scheduled->innings = 9;
    struct CASE {
        int lead;
        uint8_t entered_as_closer;
        uint8_t role;
        bool told;
    } cases[] = {
        {4, 0, 13, false},  // a 4-run lead is no save situation for the closer by role
        {4, 1, 13, true},   // but he was brought in to close
        {4, 1, 12, true},
        {3, 0, 13, true},
        {3, 0, 12, false},
    };
    for (const CASE& c : cases) {
        clear_lines();
        // Both scores are set from the fielding side's view, so a lead of 4 gives 9 to 5.
        scheduled->runs[side] = static_cast<uint8_t>(5 + c.lead);
        scheduled->runs[1 - side] = 5;
        reliever->game_block.entered_as_closer = c.entered_as_closer;
        reliever->role = c.role;
        script({percent(10), raw_draw(3, 3)});
        game->narrate_pitching_change();
        // Four games: no season line, so the draw picks the saves line.
        EXPECT_EQ(has_line("He has collected 3 saves this season."), c.told)
            << c.lead << " " << int(c.entered_as_closer) << " " << int(c.role) << " " << joined(lines());
        // The substitution and the introduction are told in each case, and the saves line is the
        // third.
        EXPECT_EQ(lines().size(), c.told ? 3u : 2u) << joined(lines());
    }
    game->league = nullptr;
}

TEST_F(Broadcast, TheShortstopToSecondToFirstDoublePlayIsSixFourThree)
{
    // The numbers of the double play are the positions of the three fielders in the order they
    // handle the ball: shortstop 6, second base 4, first base 3.
    game->fielder_position = 6;
    game->second_fielder = 4;
    game->third_fielder = 3;
    game->runner_before[0] = batting_player(3);
    game->narrate_double_play(2, 0, 0, 0, 20);
    EXPECT_TRUE(has_line("They turned a 6-4-3 double play!")) << joined(lines());
}

TEST_F(Broadcast, ALateRelayBrokenUpByASlideNeverSaysTheRunnerIsSafe)
{
    game->fielder_position = 6;
    game->second_fielder = 4;
    game->third_fielder = 3;
    game->runner_before[0] = batting_player(3);
    for (int type : {18, 19, 20}) {
        // The draws are left free and repeated, because a single round might simply not reach the
        // branch that must not say 198, the verdict for a safe runner.
        for (int round = 0; round < 20; round++) {
            clear_lines();
            game->narrate_double_play(2, 0, 1, 1, type);
            EXPECT_FALSE(has_line("C198...")) << type << " " << joined(lines());
        }
    }
}

TEST_F(Broadcast, TheNoRbiNoteIsToldOnceAndSilencesThatRunnersScoringLine)
{
    PLAYER* third = batting_player(5);
    game->fielder_position = 6;
    game->second_fielder = 4;
    game->third_fielder = 3;
    game->outs_before = 0;
    game->runner_before[0] = batting_player(3);
    // The runner on third is set both as he stood before the play and as he stands now; the later
    // advance from third needs him to be still there.
    game->runner_before[2] = third;
    game->runner[2] = third;
    game->third_runner_holds = 0;
    game->narrate_double_play(2, 0, 0, 0, 20);
    game->narrate_double_play(2, 0, 0, 0, 20);
    int notes = 0;
    // Adds 1 for each line that equals the note. Two double plays in a row must still give a
    // single one.
    for (const std::string& line : lines())
        notes += line == "C676...";
    EXPECT_EQ(notes, 1);
    clear_lines();
    // The note has already told his fate, so the advance adds nothing. Clearing the flag by hand
    // below shows that the flag alone was holding the line back.
    game->narrate_runner_advance(2, 1);
    EXPECT_EQ(game->play_line_count(), 0);
    // Without the note his run is told.
    game->no_rbi_note_told = 0;
    game->narrate_runner_advance(2, 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"C15..."}));
}

TEST_F(Broadcast, TheErrorTotalNamesThePositionAndCountsThisError)
{
    struct CASE {
        int position;
        int16_t type;
        const char* where;
        bool told;
    } cases[] = {
        {7, GAME_TYPE_REGULAR_SEASON, "in left field", true},
        {6, GAME_TYPE_REGULAR_SEASON, "at shortstop", true},
        {6, GAME_TYPE_EXHIBITION, "at shortstop", false},
        {6, GAME_TYPE_SPRING_TRAINING, "at shortstop", false},
        {6, GAME_TYPE_PLAYOFF, "at shortstop", false},
        {6, GAME_TYPE_ALL_STAR, "at shortstop", false},
    };
    for (const CASE& c : cases) {
        scheduled->game_type = c.type;
        bool seen = false;
        // The total is not told on each error, so a case gets up to 40 tries and stops at the
        // first hit. For the cases that expect silence, all 40 must pass without it.
        for (int round = 0; round < 40 && !seen; round++) {
            clear_lines();
            game->narrate_error(0, 5, c.position, 1);
            for (const std::string& line : lines())
                if (line.find(c.where) != std::string::npos) {
                    seen = true;
                    // No error on his stored lines: this one is his first.
                    EXPECT_TRUE(line.find("1st") != std::string::npos || line.find(" 1 ") != std::string::npos)
                        << line;
                }
        }
        EXPECT_EQ(seen, c.told) << c.position << " " << c.type;
    }
}

TEST_F(Broadcast, AFlyMisplayedForTwoBasesIsTheResultTextNotALine)
{
    game->ball_type = 2;
    const std::string result = game->narrate_error(0, 0, 8, 1);
    // The description comes back as the return value for the caller to use; the lines of the play
    // carry 295 instead.
    EXPECT_EQ(result, "Error catching flyball, 8 (2-base error)");
    EXPECT_FALSE(contains(lines(), "Error catching"));
    EXPECT_TRUE(has_line("C295..."));
    // An error by nobody at a position outside the field tells no total.
    clear_lines();
    game->narrate_error(0, 3, 12, 0);
    EXPECT_FALSE(contains(lines(), "error"));
}

TEST_F(Broadcast, ARunnerTaggingUpFromThirdWithoutAThrowOnlyScores)
{
    game->runner[2] = batting_player(5);
    game->plate_collision = 0;
    game->narrate_extra_base_result(3, 0, 1, 0);
    // With no throw there is no slide, tag or call to tell, so this is the whole play.
    EXPECT_EQ(lines(), (std::vector<std::string>{"he scores..."}));
}

TEST_F(Broadcast, ACollisionAtThePlateNamesTheCatcherAndEndsInCapitals)
{
    PLAYER* catcher = game->get_player_at_position(2);
    ASSERT_TRUE(catcher);
    // A name that appears nowhere else, so finding it in the line can only mean the catcher.
    catcher->set_last_name(database, "Backstop");
    game->runner[2] = batting_player(5);
    game->plate_collision = 1;
    for (int out : {1, 0}) {
        for (int round = 0; round < 6; round++) {
            clear_lines();
            game->narrate_extra_base_result(3, out, 1, 1);
            const std::string last = last_line();
            // Both endings are five characters long, " OUT!" with its leading space and "SAFE!",
            // so one substr length serves both.
            EXPECT_EQ(last.substr(last.size() - 5), out ? " OUT!" : "SAFE!") << last;
            if (out) {
                EXPECT_NE(last.find("Backstop"), std::string::npos) << last;
            }
        }
    }
}

TEST_F(Broadcast, StealTotalsInTheRegularSeason)
{
    PLAYER* stealer = batting_player(3);
    stealer->set_last_name(database, "Swift");
    game->runner[0] = stealer;
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    game->narrate_stolen_base(1, 0, 0);
    // No steal is on his stored lines, so this one brings the count to 1, which has a fixed
    // sentence and needs no script.
    EXPECT_EQ(last_line(), "That's the first steal for Swift this season.");
    // The catcher with his first attempt against him: no line about him.
    clear_lines();
    game->narrate_stolen_base(1, 1, 0);
    // Each text about the catcher's totals contains one of these two pieces, so their absence
    // shows that none was told. One attempt is below the three needed.
    EXPECT_FALSE(contains(lines(), "base stealers") || contains(lines(), "runners"));
    // Outside the regular season no totals at all.
    clear_lines();
    scheduled->game_type = GAME_TYPE_SPRING_TRAINING;
    game->narrate_stolen_base(1, 0, 0);
    EXPECT_FALSE(contains(lines(), "steal for"));
}

TEST_F(Broadcast, ARunnerWhoHeldDropsThePendingStealEvenUnwatched)
{
    game->narration_on = 0;
    game->runner[0] = batting_player(3);
    game->runner_stealing[0] = 1;
    game->runner_going[0] = 1;
    // With the narration off, the pending steal must be dropped before the method returns for lack
    // of listeners.
    game->narrate_stolen_base(4, 0, 0);
    EXPECT_EQ(game->runner_stealing[0], 0);
    EXPECT_EQ(game->runner_going[0], 0);
    EXPECT_EQ(game->play_line_count(), 0);
}

TEST_F(Broadcast, APickoffThrowToAnEmptyBaseSaysNothing)
{
    // Tries each base with each result; with nobody on base, none of the nine may add a line.
    for (int base = 0; base < 3; base++)
        for (int result = 0; result < 3; result++)
            game->narrate_pitcher_pickoff(result, base);
    game->narrate_catcher_pickoff(1, 0);
    EXPECT_EQ(game->play_line_count(), 0);
    game->runner[1] = batting_player(3);
    game->narrate_pitcher_pickoff(1, 1);
    // Second base with an out: 350 + 1 * 3 + 1 = 354.
    EXPECT_EQ(lines(), (std::vector<std::string>{"C354..."}));
}

TEST_F(Broadcast, RecordsFallingDuringTheGame)
{
    PLAYER* hitter = game->batter;
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    // The 10th inning is what adds "extra-inning" to the record's name.
    scheduled->innings = 10;
    game->narrate_game_record(hitter->id, 1, 1, 0, 6);
    const std::string told = joined(lines());
    EXPECT_NE(told.find("sets the"), std::string::npos) << told;
    EXPECT_NE(told.find(" regular season extra-inning game record"), std::string::npos) << told;
    EXPECT_NE(told.find("for hits with 6!"), std::string::npos) << told;
    // The category words of the books.
    struct WORD {
        int32_t category;
        const char* word;
    } words[] = {{8, "bases on balls"}, {9, "strikeouts"}, {10, "walks"}, {11, "strikeouts"}};
    for (const WORD& w : words) {
        clear_lines();
        // A tie this time, yet the ending "for ... with 3!" is the same in both forms, so the
        // check looks at the category word alone.
        game->narrate_game_record(hitter->id, w.category, 1, 1, 3);
        EXPECT_NE(joined(lines()).find(std::string("for ") + w.word + " with 3!"), std::string::npos)
            << joined(lines());
    }
    // Place codes: 11 the season tie, 10 the season record, 31 the tie for
    // the 3rd most.
    struct PLACE {
        int32_t code;
        const char* piece;
    } places[] = {{11, "single season record for"}, {10, "single season record"}, {31, "3rd most"}};
    for (const PLACE& p : places) {
        clear_lines();
        game->narrate_season_record(hitter->id, 0, 3, p.code, 50);
        const std::string text = joined(lines());
        EXPECT_NE(text.find(p.piece), std::string::npos) << p.code << " " << text;
        // The last digit decides: 11 and 31 must say "ties", and 10 must not.
        EXPECT_EQ(text.find(" ties ") != std::string::npos, p.code % 10 == 1) << text;
    }
    // An id naming nobody, or a category outside the books: no line.
    clear_lines();
    game->narrate_game_record(999999, 1, 1, 0, 6);
    // 12 and, further down, 22 are the first categories past the end of the game and the season
    // books.
    game->narrate_game_record(hitter->id, 12, 1, 0, 6);
    game->narrate_season_record(-1, 0, 3, 10, 50);
    game->narrate_season_record(hitter->id, 0, 22, 10, 50);
    EXPECT_EQ(game->play_line_count(), 0);
}

TEST_F(Broadcast, BuntsTakenSacrificedAndSqueezed)
{
    game->balls_before = 3;
    // Three balls before the pitch make it ball four, so the play becomes a walk and its kind is
    // set to 6.
    game->narrate_strikeout_walk_bunt(0, 0, 0);
    EXPECT_EQ(last_line(), "that's ball four!");
    EXPECT_EQ(game->play_kind, 6);
    clear_lines();
    game->balls_before = 1;
    game->fielder_position = 1;
    // A squeeze needs somebody who was on third when the play began.
    game->runner_before[2] = batting_player(4);
    game->narrate_strikeout_walk_bunt(3, 4, 0);
    EXPECT_EQ(last_line(), "The squeeze play worked!");
    // A sacrifice in spring training gets no count line.
    clear_lines();
    scheduled->game_type = GAME_TYPE_SPRING_TRAINING;
    game->narrate_strikeout_walk_bunt(3, 1, 1);
    // Searched without its first letter, so that it matches whether or not the word begins the
    // sentence.
    EXPECT_FALSE(contains(lines(), "acrifice"));
    EXPECT_EQ(last_line(), "C162...");
}

TEST(BroadcastTexts, EnglishHasATextForEveryCategoryOfThePlaysAndNewcomers)
{
    // The counterpart of the list above for the running game, newcomers, errors and bunts. It
    // includes the pickoff blocks, 350 to 358 for the pitcher and 359 to 361 for the catcher,
    // which the code reaches by adding to a base number, so a gap there would be easy to miss.
    const std::set<int32_t> asked = {
        13,  14,  15,  17,  140, 162, 170, 171, 172, 181, 182, 183, 189, 193, 195, 196, 197, 198, 203, 204,
        205, 206, 207, 209, 212, 213, 216, 218, 219, 220, 253, 256, 259, 261, 262, 263, 264, 265, 266, 267,
        268, 284, 285, 288, 289, 290, 291, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 306,
        307, 308, 309, 310, 311, 312, 313, 350, 351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362,
        363, 364, 397, 676, 679, 680, 683,
    };
    const std::set<int32_t> found = categories_with_text();
    ASSERT_FALSE(found.empty()) << "english.xml could not be read";
    for (int32_t category : asked)
        EXPECT_TRUE(found.count(category)) << category;
}
