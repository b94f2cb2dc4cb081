/*
 * Sets up games, feeds them events or texts and compares what is left behind: play lines, log
 * entries, files, ticker updates and sound cues. Texts pass through add_text into the lines of the
 * current play, and cues queued beforehand ride on the first line made. Events pass through
 * narrate_play, which can keep a log entry, speak, or do both, depending on the game's flags.
 * set_narration_switch works out from those flags, and from the shared dump setting, whether the
 * game speaks, so they must be in place before it is called. Single events run on the handler
 * fixture's game; whole games run on two generated clubs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/narration/narration.h"
#include "model/play/handler_test_support.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/world/game_options.h"
#include "model/world/score_update.h"
#include "platform/folder.h"

namespace {

// A game that records which broadcast operations ran.
class NARRATION_TEST_GAME : public HANDLER_TEST_GAME {
public:
    // Notes the name first and then hands on to GAME, so the game under test still says its least
    // text and behaves as it would without the recorder.
    void narrate_least(const char* operation, int32_t event) override
    {
        operations.emplace_back(operation);
        GAME::narrate_least(operation, event);
    }
    // Names in the order of the calls. An empty list means that no event fell back on
    // narrate_least, which is how tests tell a real text from the least one.
    std::vector<std::string> operations;
};

// Copies the lines of the current play only; lines that end_current_play has moved on are no
// longer counted here.
std::vector<std::string> lines_of(const GAME& game)
{
    std::vector<std::string> lines;
    for (int i = 0; i < game.play_line_count(); i++)
        lines.emplace_back(game.play_line_text(i));
    return lines;
}

// Reads in binary so that line ends are compared byte for byte. A file that cannot be opened gives
// an empty string, which then fails the comparison in the test.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder below the test's home; the database owns the FOLDER.
FOLDER* temporary_folder(const char* stem, std::string* path)
{
    // A DUVA_HOME that is unset or empty falls back on /tmp; without the test for an empty value
    // the pattern would start at the root folder.
    const char* home = std::getenv("DUVA_HOME");
    std::string pattern = std::string(home && home[0] ? home : "/tmp") + "/" + stem + "_XXXXXX";
    // mkdtemp writes the chosen name over the six X's in place, so it needs a writable buffer with
    // its own closing zero, not the string's constant text.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // On failure path stays as it was and the caller gets null.
    if (!mkdtemp(name.data()))
        return nullptr;
    *path = name.data();
    // The folder is on disk by now, which set_path_if_exists depends on by its name; setting the
    // path before mkdtemp would name a folder that is not there.
    auto* folder = new FOLDER();
    folder->set_path_if_exists(name.data());
    return folder;
}

}  // namespace

// ---- Text lines ---------------------------------------------------------

TEST(NarrationText, TextsBecomeCleanLinesAndTheFirstTakesThePendingCues)
{
    struct CASE {
        const char* text;
        std::vector<std::string> lines;
    };
    // Only the last line is closed with dots, and only when it has no closing mark: "a(nl)b" gives
    // "a" and "b...". A break at the very end leaves an empty last line, which becomes "..."
    // alone, while an empty line in the middle stays empty. A single character or nothing but
    // blanks makes no line at all.
    const CASE cases[] = {
        {"Hello", {"Hello..."}},
        {"Done!", {"Done!"}},
        {"  A  run   of blanks.  ", {"A run of blanks."}},
        {"a(nl)b", {"a", "b..."}},
        {"x(nl)", {"x", "..."}},
        {"a(nl)(nl)b", {"a", "", "b..."}},
        {"x", {}},
        {"   ", {}},
    };
    for (const CASE& c : cases) {
        GAME game;
        game.narration_on = 1;
        // One cue waits before the text comes. Asking narration_state() for the queue also makes
        // sure that narration can be read below, even in the cases where the text makes no line.
        GAME_PBP_SOUND cue;
        cue.sound = 4;
        game.narration_state().pending_sounds.push_back(cue);
        game.add_text(c.text);
        EXPECT_EQ(lines_of(game), c.lines) << c.text;
        if (c.lines.empty()) {
            EXPECT_EQ(game.narration->pending_sounds.size(), 1u) << c.text;  // still pending
            continue;
        }
        EXPECT_TRUE(game.narration->pending_sounds.empty()) << c.text;
        for (int i = 0; i < game.play_lines.count; i++)
            EXPECT_EQ(static_cast<GAME_PBP*>(game.play_lines.get(i))->cues.size(), i == 0 ? 1u : 0u) << c.text;
    }
}

TEST(NarrationText, AGameNobodyReadsMakesNoLineAndNoState)
{
    GAME game;
    game.auto_play = 1;
    // With auto_play set and no replay kept, the switch comes out off, so neither a plain text nor
    // an event may make a line or the narration state.
    game.set_narration_switch();
    game.add_text("Nobody hears this.");
    game.narrate_play(1000);
    EXPECT_EQ(game.play_line_count(), 0);
    EXPECT_EQ(game.narration, nullptr);
    game.keep_replay = 1;
    // The switch is a stored result, so it is worked out again after keep_replay changes; the next
    // text then makes the game's first line.
    game.set_narration_switch();
    game.add_text("A replay hears it.");
    EXPECT_EQ(game.play_line_count(), 1);
}

// The working text belongs to the game: a text taken from a line being
// built, or from another game, comes through whole.
TEST(NarrationText, TheWorkingTextIsTheGamesOwn)
{
    GAME first, second;
    first.narration_on = second.narration_on = 1;
    first.add_text("First game speaks");
    // The argument points into the first game's working text. The second game has to build its
    // line in its own buffer and leave that one alone.
    second.add_text(first.narration->work.c_str());
    // Here the argument is the very buffer that add_text works in, so the text must be taken
    // before the buffer is cleared or rewritten. The line also ends with one set of dots, though
    // the words have gone through add_text twice.
    first.add_text(first.narration->work.c_str());
    EXPECT_EQ(lines_of(first), (std::vector<std::string>{"First game speaks...", "First game speaks..."}));
    EXPECT_EQ(lines_of(second), (std::vector<std::string>{"First game speaks..."}));
}

TEST(NarrationText, EndingAPlayMovesItsLinesOn)
{
    GAME game;
    game.narration_on = 1;
    game.add_text("One.");
    game.end_current_play();
    game.add_text("Two.");
    // Ending the second play replaces the kept lines instead of adding to them: "One." is dropped
    // and only "Two." remains, so just one play back is held.
    game.end_current_play();
    EXPECT_EQ(game.play_line_count(), 0);
    ASSERT_EQ(game.narration->previous_play_lines.count, 1);
    EXPECT_STREQ(static_cast<GAME_PBP*>(game.narration->previous_play_lines.get(0))->text.c_str(), "Two.");
    game.delete_previous_play_lines();
    EXPECT_EQ(game.narration->previous_play_lines.count, 0);
}

// ---- The log ------------------------------------------------------------

class NarrationLog : public HandlerTest {
protected:
    // The base fixture gets its game from this hook. That is what makes the downcast in counting()
    // valid, so the two must name the same class.
    std::unique_ptr<HANDLER_TEST_GAME> make_game() override { return std::make_unique<NARRATION_TEST_GAME>(); }
    NARRATION_TEST_GAME* counting() { return static_cast<NARRATION_TEST_GAME*>(game); }

    void TearDown() override
    {
        // The settings are shared by all games in the process. Putting the defaults back here
        // keeps short_pbp or dump_commentary, once set by a test, from changing the next test, or
        // the next case where a loop calls TearDown itself.
        narration_settings = NARRATION_SETTINGS{};
        HandlerTest::TearDown();
    }

    std::string last_log_line()
    {
        // Expects at least one entry, since with an empty log the index would be -1.
        KELM_STRING text;
        game->log_line_text(game->log_line_count() - 1, &text);
        return text.c_str();
    }
};

TEST_F(NarrationLog, LinesReadTheGameAsItWasWhenMade)
{
    // v1 and v2 are the event's details as passed to narrate_play; the next four are written into
    // the game's fields, from which the line takes the ball and the fielders.
    struct CASE {
        const char* name;
        int32_t event, v1, v2;
        int32_t type, location, fielder, receiver;
        const char* line;
    };
    // The fielders' numbers make the play's code: 6 and 3 give "6-3", and 3 with no receiver gives
    // "U3". Location 40 reads "6M", but 88 has no code, so the foul line prints the number after
    // UNKNOWN while the hit line prints UNKNOWN alone.
    const CASE cases[] = {
        {"called strike", 1000, 0, 0, -1, -1, 0, 0, "[%N]\t1-1: Called Strike"},
        {"grounder 6-3", 1013, 1, 1, 0, 40, 6, 3, "[%N]\t1-1: Ground out 6-3 (Groundball, 6M)"},
        {"first baseman alone", 1013, 5, 1, 0, 12, 3, 0, "[%N]\t1-1: Ground out U3 (Groundball, 3)"},
        {"force at second", 1013, 6, 2, 0, 38, 6, 4, "[%N]\t1-1: Fielders Choice at 2nd, 6-4 (Groundball, 6)"},
        {"foul, no code", 1003, 0, 0, 0, 88, 0, 0, "[%N]\t1-1: Foul Ball, location: UNKNOWN 88"},
        {"single, no code", 1008, 0, 0, 1, 88, 0, 0, "[%N]\t1-1: <b>SINGLE</b>  (Line Drive, UNKNOWN)"},
        {"solo home run", 1012, 0, 0, 2, 64, 0, 0,
         "[%N]\t1-1:  <b>SOLO HOME RUN</b>  (Flyball, 8LXD), Distance : 412 ft"},
    };
    for (const CASE& c : cases) {
        // The test framework has already run SetUp once and will run TearDown once more after the
        // body. Calling them in this order keeps the pairs matched and gives the case a new game
        // with an empty log.
        TearDown();
        SetUp();
        game->write_log = 1;
        // The line shows the count before the pitch, hence "1-1" in the expected texts even for
        // the called strike.
        game->balls_before = game->strikes_before = 1;
        game->ball_type = c.type;
        game->ball_location = c.location;
        game->fielder_position = c.fielder;
        game->second_fielder = c.receiver;
        game->home_run_distance = 412;
        game->narrate_play(c.event, c.v1, c.v2);
        EXPECT_EQ(last_log_line(), c.line) << c.name;
    }
}

TEST_F(NarrationLog, ShortPbpLinesCarryTheCountTheyLeave)
{
    game->keep_replay = 1;
    game->set_narration_switch();
    game->balls_before = game->strikes_before = 1;
    // The short text gives both counts: 1-1 before the pitch, and 1-2 once the called strike is
    // added to strikes_before.
    narration_settings.short_pbp = true;
    game->narrate_play(1000);
    // add_text closes the short line as any other text.
    EXPECT_EQ(lines_of(*game), (std::vector<std::string>{"1-1 Pitch: Called Strike, count goes to 1-2..."}));
    EXPECT_EQ(game->log_line_count(), 0);  // this game keeps no log
    EXPECT_TRUE(counting()->operations.empty());
}

TEST_F(NarrationLog, APickoffWithNoMovementIsLoggedOnlyInAWatchedGame)
{
    game->write_log = 1;
    game->runner[0] = batting_player(3);
    // The entry is kept though it has no text to show: the count goes to 1 and log_line_text
    // returns true with an empty string. Code that walks the log must therefore test the text as
    // well as the result.
    game->narrate_play(1025, 0, 0);  // safe, at first
    KELM_STRING text;
    ASSERT_EQ(game->log_line_count(), 1);
    EXPECT_TRUE(game->log_line_text(0, &text));
    EXPECT_TRUE(text.is_empty());
    // The log goes by auto_play itself here; the narration switch is not worked out again between
    // the two calls, yet the second one gives a full line.
    game->auto_play = 0;
    game->narrate_play(1025, 0, 0);
    EXPECT_EQ(last_log_line(), "[%N]\tPickoff Throw to First - No movement.");
}

TEST_F(NarrationLog, TheFileIsRewrittenWholeEachTime)
{
    std::string path;
    database->league_text_folder = temporary_folder("game_log", &path);
    ASSERT_NE(database->league_text_folder, nullptr);
    scheduled->game_id = 77;
    game->write_log = 1;
    // Only the balls are set, so the line for the ball reads "2-0".
    game->balls_before = 2;
    game->narrate_play(1002);
    game->narrate_play(1034);  // a title line
    game->narrate_play(1035);  // no line
    ASSERT_TRUE(game->write_game_log_file());
    const std::string first = read_file(path + "/log_77.txt");
    // A second write must give the same bytes. If it added to the file instead of replacing it,
    // both lines would be there twice.
    ASSERT_TRUE(game->write_game_log_file());
    EXPECT_EQ(read_file(path + "/log_77.txt"), first);
    // The title is put together from the same getters that supply names, throwing hand and link,
    // so the test does not depend on how the fixture's teams and pitcher are called.
    const std::string title = std::string("[%T]\tTop of the 1st -  ") + game->teams[0]->get_team_name(true)
                              + " batting - Pitching for " + game->teams[1]->get_team_name(true) + " : "
                              + bats_text(game->pitcher->throws, false) + "HP " + game->pitcher->get_html_link();
    EXPECT_EQ(first, "[%N]\t2-0: Ball\n" + title + "\n");
    // The temporary file must be gone after a successful write, leaving only the finished log
    // under its own name.
    EXPECT_FALSE(std::filesystem::exists(path + "/log_77.txt.tmp"));
}

TEST_F(NarrationLog, AFileThatCannotBeWrittenIsReported)
{
    scheduled->game_id = 78;
    game->write_log = 1;
    game->narrate_play(1002);
    EXPECT_FALSE(game->write_game_log_file());  // no text folder
    std::string path;
    database->league_text_folder = temporary_folder("game_log", &path);
    ASSERT_NE(database->league_text_folder, nullptr);
    // A folder where the file should be: the finished file cannot take
    // its place, and nothing is left behind.
    std::filesystem::create_directory(path + "/log_78.txt");
    EXPECT_FALSE(game->write_game_log_file());
    EXPECT_TRUE(std::filesystem::is_directory(path + "/log_78.txt"));
    EXPECT_FALSE(std::filesystem::exists(path + "/log_78.txt.tmp"));
}

// ---- The dispatcher -----------------------------------------------------

TEST_F(NarrationLog, ABackgroundGameKeepsItsLogAndNarratesNothing)
{
    game->write_log = 1;
    game->set_narration_switch();  // auto-played, no replay
    // Runs through the whole range of events with both details at 1. Some events leave no entry,
    // so the check below asks only for more than 20 out of the 39.
    for (int32_t event = 1000; event <= 1038; event++)
        game->narrate_play(event, 1, 1);
    EXPECT_TRUE(counting()->operations.empty());
    EXPECT_EQ(game->play_line_count(), 0);
    EXPECT_GT(game->log_line_count(), 20);
}

TEST_F(NarrationLog, ACatchersThrowThatCatchesNobodyIsLoggedNotNarrated)
{
    game->write_log = 1;
    game->keep_replay = 1;
    game->set_narration_switch();
    game->runner[0] = batting_player(3);
    // The first detail says that the runner is out and the second gives the base counted from 0,
    // so 1, 1 is an out away from first, where no runner was put. The log takes it but no line is
    // spoken; with 1, 0 the runner on first is out and the line comes.
    game->narrate_play(1026, 1, 1);  // out, but not at first: detail 1 is 1
    EXPECT_EQ(game->log_line_count(), 1);
    EXPECT_EQ(game->play_line_count(), 0);
    game->narrate_play(1026, 1, 0);
    ASSERT_EQ(game->play_line_count(), 1);
    EXPECT_STREQ(game->play_line_text(0), "C360...");
    EXPECT_TRUE(counting()->operations.empty());
}

TEST_F(NarrationLog, TheThirdOutEndsTheGameOrTheHalfInning)
{
    // home_runs is the home side's score, stored in runs[1], not a count of home runs. With 1 the
    // home side leads in the ninth when the third out falls, so the game is over; with 0 the score
    // is level and only the half inning ends.
    struct CASE {
        int16_t home_runs;
        int16_t type;
        const char* first_line;
    };
    // The game's closing phrase by a draw from 1 to 15, the half inning's
    // by a percent test.
    const CASE cases[] = {
        {1, GAME_TYPE_REGULAR_SEASON, "Game over..."},
        {1, GAME_TYPE_PLAYOFF, "Game over..."},
        {0, GAME_TYPE_REGULAR_SEASON, "That's three down..."},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        game->keep_replay = 1;
        game->set_narration_switch();
        scheduled->innings = 9;
        scheduled->game_type = c.type;
        scheduled->runs[1] = c.home_runs;
        game->outs = 3;
        // One draw picks the phrase, and its form depends on the case: raw_draw(2, 15) for the
        // choice from 1 to 15 at the game's end, a plain 0 for the percent test at the half
        // inning's end.
        const int32_t draws[] = {c.home_runs ? raw_draw(2, 15) : 0};
        set_random_script(draws, 1);
        game->narrate_play(1033);
        ASSERT_GT(game->play_line_count(), 0) << c.home_runs << " " << c.type;
        EXPECT_STREQ(game->play_line_text(0), c.first_line) << c.home_runs << " " << c.type;
        EXPECT_TRUE(counting()->operations.empty());
    }
}

TEST_F(NarrationLog, TheDumpSeparatesEveryEventAndEndsEachPlay)
{
    std::string path;
    database->league_folder = temporary_folder("in_game", &path);
    ASSERT_NE(database->league_folder, nullptr);
    // Must be set before set_narration_switch: the dump is the only thing that makes this
    // auto-played game speak.
    narration_settings.dump_commentary = true;
    game->set_narration_switch();  // a background game, dumped
    game->narrate_play(1036);  // the rare play of kind 0
    EXPECT_EQ(game->play_line_count(), 0);  // its play ended at once
    game->narrate_play(1034);  // says nothing
    game->add_text("Plain(nl)<b>bold</b> end.");
    // The second separator belongs to event 1034, which adds no text of its own; the plain text
    // follows it directly because add_text alone writes no separator. In the file (nl) becomes a
    // real line end, while the tags stay as they are.
    EXPECT_EQ(read_file(path + "/in_game.txt"), "-----------\nC678...\n-----------\nPlain\n<b>bold</b> end.\n");
    game->dump_commentary_line("more");
    // The separator is 11 dashes and a line end, 12 characters in all. Finding it still at the
    // front shows that the later line did not start the file afresh.
    EXPECT_EQ(read_file(path + "/in_game.txt").substr(0, 12), "-----------\n");  // appended, never cut
}

// Texts a step tells outside an event are dumped as an event's are: each
// after its separator, and the play's lines closed after it, so a background
// game keeps none of them in memory.
TEST_F(NarrationLog, TheDumpFramesTheStepsOwnTextsAsItsEvents)
{
    // Plain function pointers, so the lambdas below can capture nothing and reach the game only
    // through their parameter.
    struct CASE {
        const char* name;
        void (*set_up)(GAME&);
        void (*play)(GAME&);
        int separators;  // one per event or step text told
    };
    const CASE cases[] = {
        {"swinging strike, not the last pitch",
         [](GAME& g) {
             // The walk is the result of the whole plate appearance, while the pitch now thrown is
             // a swinging strike. process_play returns false, as the appearance goes on, but the
             // strike must still be told and framed.
             g.play_result = RESULT_WALK;
             g.has_current_pitch = 1;
             g.pitch_class = g.current_pitch.pitch_class = PITCH_SWINGING_STRIKE;
         },
         [](GAME& g) { EXPECT_FALSE(g.process_play()); }, 1},
        {"a runner picked off for the third out",
         [](GAME& g) {
             g.outs = 2;
             g.runner[0] = g.lineup_player(0, 5);
             g.defence_intent = DEFENCE_THROW_TO_FIRST;
             // No balk, no throw away, the runner out.
             static const int32_t draws[] = {0, DUVA_RAND_MAX, DUVA_RAND_MAX, 0};
             // The array is static so that it still exists when play uses up the draws, after this
             // lambda has returned.
             set_random_script(draws, 4);
         },
         [](GAME& g) {
             EXPECT_TRUE(g.sim_one_pitch(5));
             EXPECT_EQ(g.outs, 3);
         },
         2},
        {"a wild pitch, told in a background game only for the dump",
         [](GAME& g) {
             g.runner[0] = g.lineup_player(0, 5);
             g.has_current_pitch = 1;
             g.pitch_class = g.current_pitch.pitch_class = PITCH_BALL;
             static const int32_t draws[] = {0, 0, 0};
             set_random_script(draws, 3);
         },
         [](GAME& g) { EXPECT_TRUE(g.check_wild_pitch_or_passed_ball()); },
         2},  // the pitch, then the runner moving up
        {"a steal called off, told to the manager who called it",
         [](GAME& g) {
             g.runner[0] = g.lineup_player(0, 5);
             g.runner_stealing[0] = 1;
             g.offence_intent = OFFENCE_STEAL_SECOND;
             // Marks the steal as a person's own call for the side at bat; the text about calling
             // it off is addressed to that manager. The mask keeps the index at 0 or 1.
             g.human_offence_intents[g.batting_side & 1] = 1;
             // A poor jump, or else the one time in five he stays.
             static const int32_t draws[] = {DUVA_RAND_MAX, 0};
             set_random_script(draws, 2);
         },
         [](GAME& g) {
             EXPECT_TRUE(g.resolve_runners_going(false));
             EXPECT_EQ(g.steal_called_off, 1);
         },
         1},
        {"a walk-off",
         [](GAME& g) {
             // The home side leads 3-2 in the bottom of the ninth with one out, so the next step
             // must end the game without waiting for a third out.
             g.scheduled_game->innings = 9;
             g.scheduled_game->runs[0] = 2;
             g.scheduled_game->runs[1] = 3;
             g.batting_side = 1;
             g.fielding_side = 0;
             g.outs = 1;
         },
         [](GAME& g) {
             g.sim_one_pitch(6);
             EXPECT_EQ(g.game_over, 1);
         },
         1},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        std::string path;
        database->league_folder = temporary_folder("in_game", &path);
        ASSERT_NE(database->league_folder, nullptr);
        narration_settings.dump_commentary = true;
        game->set_narration_switch();  // a background game, dumped
        c.set_up(*game);
        // Everyone on the field is known: nothing is introduced first.
        game->mark_players_introduced();
        // Runs after set_up because the walk-off case swaps the two sides there, and the players
        // to mark are those in the field afterwards. An introduction would add its own text and
        // upset the count of separators.
        for (int position = 1; position <= 9; position++)
            game->get_player_at_position(position)->game_block.fielder_introduced = 1;
        c.play(*game);
        // Drops the script before the next case builds its game, so draws left over from this one
        // cannot steer it.
        set_random_script(nullptr, 0);
        const std::string dump = read_file(path + "/in_game.txt");
        int separators = 0;
        // Moving on by one character is enough: the pattern ends in its only line end, so two
        // matches cannot overlap and no separator is counted twice.
        for (size_t at = dump.find("-----------\n"); at != std::string::npos; at = dump.find("-----------\n", at + 1))
            separators++;
        EXPECT_EQ(separators, c.separators) << c.name << "\n" << dump;
        // Separators alone would fill exactly 12 characters each, so two of them make 24, and
        // anything above that is spoken text.
        EXPECT_GT(dump.size(), 12u * c.separators) << c.name << ": the texts themselves";
        EXPECT_EQ(game->play_line_count(), 0) << c.name;
    }
}

// ---- Whole games --------------------------------------------------------

namespace {

// A league of two generated clubs and one scheduled game.
class NarratedGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Seeded before the clubs are generated, so the rosters and the play that follows come out
        // the same on each run.
        duva_srand(11);
        database = make_current_test_database("Narrated.lg");
        add_two_generated_teams(database, 1);
        database->league_text_folder = temporary_folder("narrated", &text_path);
        scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->day = 10;
        scheduled->month = 6;
        scheduled->year = 2015;
        database->world->add_scheduled_game(scheduled);
        // The arguments are month, year, day, an order that is easy to mix up. They have to match
        // the scheduled game's date of day 10, month 6, 2015.
        database->world->current_date.set_date(6, 2015, 10);
    }
    void TearDown() override
    {
        // The game goes first because it was created from the scheduled game and uses the
        // database's teams. The global pointer is cleared last so that it does not point at a
        // deleted database.
        game.reset();
        narration_settings = NARRATION_SETTINGS{};
        delete database;
        current_database = nullptr;
    }

    // The fixture keeps the game; the pointer returned is only borrowed and ends with the next
    // start or with TearDown. The two flags are set before setup_game and start_game so that they
    // hold from the first entry on.
    GAME* start(bool logged, bool replayed)
    {
        game.reset(scheduled->create_game(&options));
        game->logs_in_scope = logged ? 1 : 0;
        game->keep_replay = replayed ? 1 : 0;
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function has one to
        // return.
        EXPECT_TRUE(game->setup_game());
        game->start_game();
        return game.get();
    }

    DATABASE* database = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
    GAME_OPTIONS options;
    std::unique_ptr<GAME> game;
    std::string text_path;
};

}  // namespace

// Each line made as soon as its entry is kept reads the same as the file
// made from the kept entries at the end.
TEST_F(NarratedGame, LinesMadeAtOnceOrAtTheEndAreTheSame)
{
    GAME* g = start(true, false);
    std::string eager;
    int32_t made = 0;
    KELM_STRING line;
    // made is the index of the next unread entry and lives outside the lambda, so each call goes
    // on where the last one stopped. Entries without text are passed over, as they must be in the
    // file for the two to agree.
    auto take_new_lines = [&] {
        for (; made < g->log_line_count(); made++)
            if (g->log_line_text(made, &line) && !line.is_empty())
                eager += std::string(line.c_str()) + "\n";
    };
    // Takes what start_game has already logged before any pitch is thrown.
    take_new_lines();
    // The limit of 3000 steps turns a game that never ends into a failed assertion instead of a
    // test that hangs.
    for (int i = 0; i < 3000 && !g->game_over; i++) {
        g->sim_one_pitch(0);
        take_new_lines();
    }
    ASSERT_TRUE(g->game_over);
    ASSERT_TRUE(g->write_game_log_file());
    const std::string file = read_file(text_path + "/log_" + std::to_string(scheduled->game_id) + ".txt");
    EXPECT_EQ(file, eager);
    EXPECT_NE(file.find("[%T]\tTop of the 1st"), std::string::npos);
    EXPECT_NE(file.find("[%F]\t"), std::string::npos);
    // An entry without text must leave no trace in the file; written as an empty line it would
    // show up as two line ends in a row.
    EXPECT_EQ(file.find("\n\n"), std::string::npos);
}

// A game nobody watches, replays or logs never makes narration state, and
// draws what it drew before the narration came: its result is the same
// whatever the narration would have said.
TEST_F(NarratedGame, AGameNobodyReadsMakesNothingHere)
{
    GAME* g = start(false, false);
    for (int i = 0; i < 3000 && !g->game_over; i++)
        g->sim_one_pitch(0);
    ASSERT_TRUE(g->game_over);
    // A null pointer shows that nothing in the whole game asked for the narration state, not
    // merely that its queues are empty.
    EXPECT_EQ(g->narration, nullptr);
    EXPECT_EQ(g->play_line_count(), 0);
}

// ---- Short play texts and the score ticker ------------------------------

class NarrationTicker : public NarrationLog {
protected:
    // The base comes first, since it makes the database and the batter. The batter's game line is
    // then swapped for the fixture's own, so a test can set his hits so far directly.
    void SetUp() override
    {
        NarrationLog::SetUp();
        database->world->rts_running = 1;
        saved_line = game->batter->game_block.game_batting_line;
        game->batter->game_block.game_batting_line = &line;
    }
    void TearDown() override
    {
        // Gives the batter his own line back while he still exists; after the base's TearDown
        // there would be no game to reach him through.
        game->batter->game_block.game_batting_line = saved_line;
        NarrationLog::TearDown();
    }
    std::string last_update() const
    {
        const PTRARRAY& updates = database->world->score_updates;
        const auto* update = static_cast<const SCORE_UPDATE*>(updates.get(updates.count - 1));
        // With no update to read, the empty string makes the comparison fail with a message
        // instead of crashing.
        return update ? update->text.c_str() : "";
    }
    BASIC_BATTING_STATS line;
    BASIC_BATTING_STATS* saved_line = nullptr;
};

TEST_F(NarrationTicker, AScoringPlayNamesItsRunnersByLastName)
{
    PLAYER* brown = batting_player(3);
    PLAYER* green = batting_player(4);
    brown->set_last_name(database, "Brown");
    green->set_last_name(database, "Green");
    // The order in which the runners are added is the order in the text, and two of them give
    // "and" with the plural "score".
    game->add_scored_runner(brown);
    game->add_scored_runner(green);
    game->get_play_text(RESULT_SINGLE, 0);
    const std::string team = game->teams[0]->get_team_name(false);
    EXPECT_EQ(last_update(), team + ": Abel Batter singles. Brown and Green score.");
    const auto* update = static_cast<const SCORE_UPDATE*>(database->world->score_updates.get(0));
    EXPECT_EQ(update->kind, 1);
    EXPECT_EQ(update->runs[0], 2);  // the runs of the play count
    EXPECT_STREQ(game->narration->last_play_text.c_str(), (team + ": Abel Batter singles. Brown and Green score.").c_str());
}

TEST_F(NarrationTicker, HitsAddTheirFeats)
{
    struct CASE {
        int16_t h, d, t, hr;
        int32_t result;
        const char* feat;
    };
    // The counts are those before the new hit. With 3 hits, one each of double, triple and home
    // run, there is no single yet, so a single completes the cycle, and that is told instead of
    // the 4 hits. With 4 hits the cycle is already complete and the single makes 5. The last row
    // reaches only 3 hits, too few for a feat.
    const CASE cases[] = {
        {3, 1, 1, 1, RESULT_SINGLE, "Abel Batter has hit for the cycle."},
        {4, 1, 1, 1, RESULT_SINGLE, "Abel Batter has 5 hits in the game."},
        {3, 1, 1, 0, RESULT_DOUBLE, "Abel Batter has 4 hits in the game."},
        {2, 0, 0, 0, RESULT_SINGLE, nullptr},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        line.h = c.h, line.d = c.d, line.t = c.t, line.hr = c.hr;
        game->get_play_text(c.result, 0);
        if (c.feat)
            EXPECT_EQ(game->texts, (std::vector<std::string>{c.feat})) << c.feat;
        else
            EXPECT_TRUE(game->texts.empty());
    }
}

TEST_F(NarrationTicker, NothingWithoutTheLiveDay)
{
    database->world->rts_running = 0;
    // Would make a fifth hit and so a feat, with a run scoring too; with rts_running off, neither
    // may be told.
    line.h = 4;
    game->add_scored_runner(batting_player(3));
    game->get_play_text(RESULT_SINGLE, 0);
    game->add_scoring_update(0, "Something.", 0);
    EXPECT_EQ(database->world->score_updates.count, 0);
    EXPECT_TRUE(game->texts.empty());
    EXPECT_EQ(game->narration, nullptr);
}

TEST_F(NarrationTicker, GameOverTextsGoWithoutTheTeam)
{
    game->add_scoring_update(1, "Game over: 3-2.", 0);
    EXPECT_EQ(last_update(), "Game over: 3-2.");
}

// ---- The crowd and its cues ---------------------------------------------

TEST_F(NarrationLog, TheCrowdsExcitementFollowsTheGame)
{
    struct CASE {
        const char* name;
        int16_t away, home, inning, batting_side, outs;
        int32_t excitement;
    };
    // Runs are given as visitors, then home. A big lead for the visitors takes the value below
    // zero, while a close score late in the game lifts it: in the top of the ninth a home lead of
    // 5 gives 4, a lead of 1 with two out gives 18.
    const CASE cases[] = {
        {"visitors ahead by 11", 11, 0, 1, 0, 0, -15},
        {"top of the 9th, home ahead by 5, one out", 0, 5, 9, 0, 1, 4},
        {"top of the 9th, home ahead by 1, two out", 2, 3, 9, 0, 2, 18},
        {"tied in the bottom of the 8th", 2, 2, 8, 1, 0, 18},
    };
    for (const CASE& c : cases) {
        scheduled->runs[0] = c.away;
        scheduled->runs[1] = c.home;
        scheduled->hits[0] = 5;
        scheduled->innings = c.inning;
        game->batting_side = c.batting_side;
        game->outs = c.outs;
        EXPECT_EQ(crowd_excitement(*game), c.excitement) << c.name;
    }
}

// After each step of a watched game the crowd's adjustment is the
// excitement of the situation, and the reactions played are spent; a
// background game leaves the crowd alone.
TEST_F(NarrationLog, AWatchedStepSetsTheCrowdsMoodFromItsExcitement)
{
    for (const uint8_t watched : {uint8_t(1), uint8_t(0)}) {
        TearDown();
        SetUp();
        game->auto_play = watched ? 0 : 1;
        game->set_narration_switch();
        scheduled->runs[0] = 11;
        scheduled->hits[0] = 5;
        // Starting values that differ from the expected ones, so the watched game must change
        // both, and in the background game an unwanted change would show.
        game->crowd_score_mood = 3;
        game->crowd_reaction = 7;
        game->sim_one_pitch(6);
        // The cast makes the message print a number; a uint8_t would be printed as a character.
        EXPECT_EQ(game->crowd_score_mood, watched ? -15 : 3) << int(watched);
        EXPECT_EQ(game->crowd_reaction, watched ? 0 : 7) << int(watched);
    }
}

TEST_F(NarrationLog, CuesWaitForTheNextLine)
{
    game->keep_replay = 1;
    game->set_narration_switch();
    game->crowd_mood = 60;
    game->add_sound_cue(4, 120);     // capped
    // Two steps down at 5 a step give the -10 expected below.
    game->cue_crowd_mood_change(-2);  // the visitors bat: 5 a step
    game->cue_bat_hit(true);
    game->add_text("Hit hard!");
    ASSERT_EQ(game->play_line_count(), 1);
    // All three cues land on the one line in the order they were queued, which the indexes below
    // rely on.
    const auto* line = static_cast<const GAME_PBP*>(game->play_lines.get(0));
    ASSERT_EQ(line->cues.size(), 3u);
    EXPECT_EQ(line->cues[0].volume, 99);
    EXPECT_EQ(line->cues[1].crowd_reaction, -10);
    EXPECT_EQ(line->cues[2].sound, 10);
    EXPECT_EQ(line->cues[2].volume, 85);
    // A game nobody reads queues nothing.
    game->narration_on = 0;
    // add_text has already emptied the queue, so anything found in it now could only come from
    // this call.
    game->cue_out_call();
    EXPECT_TRUE(game->narration->pending_sounds.empty());
}

TEST_F(NarrationLog, ShortPbpHitsBringTheBatSound)
{
    game->keep_replay = 1;
    game->set_narration_switch();
    // Low enough that the crowd's mood does not set the volume: both bat sounds come out at their
    // floors of 80 and 85.
    game->crowd_mood = 30;
    narration_settings.short_pbp = true;
    game->narrate_play(1008);  // a single: the normal hit at 80 at least
    game->narrate_play(1009);  // a double: the hard hit, 85 below 80
    game->narrate_play(1000);  // a pitch: none
    ASSERT_EQ(game->play_line_count(), 3);
    // Hands back a copy of the line's cues, since a plain auto return type drops the reference.
    const auto cues = [&](int i) { return static_cast<const GAME_PBP*>(game->play_lines.get(i))->cues; };
    ASSERT_EQ(cues(0).size(), 1u);
    EXPECT_EQ(cues(0)[0].sound, 9);
    EXPECT_EQ(cues(0)[0].volume, 80);
    ASSERT_EQ(cues(1).size(), 1u);
    EXPECT_EQ(cues(1)[0].sound, 10);
    EXPECT_EQ(cues(1)[0].volume, 85);
    EXPECT_TRUE(cues(2).empty());
}

TEST_F(NarrationLog, TheHomeCrowdAnswersOutsAndHits)
{
    // sounds lists the expected cues in order, and an empty list means silence. The same early out
    // by the visitors brings sound 3 at 0-0 but nothing when they lead 9-0, so the score counts as
    // well as the play.
    struct CASE {
        const char* name;
        int16_t away, home, inning, batting_side, outs;
        int32_t difficulty;
        bool hit;  // else an out
        std::vector<int32_t> sounds;
    };
    // Hits so far for both sides, nobody on.
    const CASE cases[] = {
        {"strikeout of a visitor, two out in the 9th, home up by one", 2, 3, 9, 0, 2, 0, false, {4}},
        {"visitors' out early, far ahead", 9, 0, 2, 0, 0, 0, false, {}},
        {"visitors' out early", 0, 0, 2, 0, 0, 0, false, {3}},
        {"home out, two down in the 9th, trailing", 3, 2, 9, 1, 2, 0, false, {6}},
        {"home out on a hard play", 0, 0, 2, 1, 0, 3, false, {11}},
        {"home hit early", 0, 0, 2, 1, 0, 0, true, {3}},
        {"visitors' hit late and close", 1, 1, 8, 0, 0, 0, true, {5}},
    };
    game->keep_replay = 1;
    game->set_narration_switch();
    game->crowd_mood = 60;
    scheduled->hits[0] = 5;
    for (const CASE& c : cases) {
        scheduled->runs[0] = c.away;
        scheduled->runs[1] = c.home;
        scheduled->innings = c.inning;
        game->batting_side = c.batting_side;
        game->outs = c.outs;
        game->fielding_difficulty = c.difficulty;
        // No text is added in this test, so nothing carries the cues away; without clearing them
        // each case would also see those of the cases before it.
        game->narration_state().pending_sounds.clear();
        if (c.hit)
            game->cue_crowd_reaction_to_hit(0);
        else
            game->cue_crowd_reaction_to_out(0);
        std::vector<int32_t> sounds;
        for (const GAME_PBP_SOUND& cue : game->narration_state().pending_sounds) {
            sounds.push_back(cue.sound);
            // Only sounds 3 to 6 are held to a volume between 30 and 80; sound 11, expected after
            // the hard play, is not checked for volume.
            if (cue.sound >= 3 && cue.sound <= 6) {
                EXPECT_GE(cue.volume, 30) << c.name;
                EXPECT_LE(cue.volume, 80) << c.name;
            }
        }
        EXPECT_EQ(sounds, c.sounds) << c.name;
    }
}

TEST_F(NarrationLog, ASpokenNameNeverPicksARandomSoundForThePitcher)
{
    game->keep_replay = 1;
    game->set_narration_switch();
    ASSERT_NE(game->pitcher, nullptr);
    scheduled->runs[0] = scheduled->runs[1] = 1;
    scheduled->innings = 9;
    game->batting_side = 0;
    game->cue_player_name(game->pitcher);
    ASSERT_EQ(game->narration->pending_sounds.size(), 1u);
    // Refers into the queue itself, so it must not be used after the clear below.
    const GAME_PBP_SOUND& cue = game->narration->pending_sounds[0];
    EXPECT_EQ(cue.sound, 13);
    EXPECT_EQ(cue.volume, 90);
    EXPECT_EQ(cue.name_flag, 1);
    EXPECT_EQ(cue.random_flag, 0);
    EXPECT_STREQ(cue.text.c_str(), game->pitcher->get_full_name(false).c_str());
    // A game nobody reads draws nothing and queues nothing.
    game->narration_state().pending_sounds.clear();
    // Set directly, without set_narration_switch, to turn off speech alone while the flags stay as
    // they were.
    game->narration_on = 0;
    game->cue_player_name(game->pitcher);
    game->cue_crowd_reaction_to_out(2);
    EXPECT_TRUE(game->narration->pending_sounds.empty());
}
