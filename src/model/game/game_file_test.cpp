#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/game/sim_a_game.h"
#include "model/play/ask_human.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace fs = std::filesystem;

namespace {

using BYTES = std::vector<uint8_t>;

// A league of two generated clubs with one scheduled game, its replays
// folder a fresh temporary folder. build() may be called again to start
// over from the same seed.
class GameFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/game_file_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_path = pattern;
        build();
    }

    void TearDown() override
    {
        game.reset();
        delete database;
        current_database = nullptr;
        std::error_code ignored;
        fs::remove_all(folder_path, ignored);
    }

    void build()
    {
        game.reset();
        delete database;
        duva_srand(11);
        database = make_current_test_database("GameFile.lg");
        add_two_generated_teams(database, 1);
        database->replays_folder = new FOLDER();
        ASSERT_TRUE(database->replays_folder->set_path_if_exists(folder_path.c_str()));
        scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->day = 10;
        scheduled->month = 6;
        scheduled->year = 2015;
        database->world->add_scheduled_game(scheduled);
        database->world->current_date.set_date(6, 2015, 10);
    }

    GAME* fresh_game()
    {
        game.reset(scheduled->create_game(&options));
        return game.get();
    }

    // A started game played on until a runner is on, a count is up and
    // the third inning has come.
    GAME* game_in_the_middle()
    {
        GAME* g = fresh_game();
        EXPECT_TRUE(g->setup_game());
        // A game keeps its replay from its start, as its narration does.
        if (keep_replay)
            g->keep_replay = 1;
        g->start_game();
        duva_srand(5);
        for (int i = 0; i < 2000 && !g->game_over; i++) {
            g->sim_one_pitch(0);
            if (scheduled->innings >= 3 && g->runner[0] && g->balls > 0 && g->strikes > 0)
                break;
        }
        EXPECT_FALSE(g->game_over);
        return g;
    }

    std::string file_path() const { return folder_path + "/game_" + std::to_string(scheduled->game_id) + ".gam"; }

    BYTES file_bytes() const
    {
        std::ifstream in(file_path(), std::ios::binary);
        return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void write_file(const BYTES& bytes) const
    {
        std::ofstream out(file_path(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static BYTES device_bytes(const MEMORY_DEVICE& device)
    {
        return BYTES(device.data(), device.data() + device.size());
    }

    // The end of a game played on with the same draws.
    struct ENDING {
        int32_t runs[2];
        int32_t hits[2];
        int32_t innings;
        int32_t pitches;
        bool operator==(const ENDING&) const = default;
    };
    ENDING play_on(GAME* g)
    {
        duva_srand(99);
        while (!g->game_over)
            g->sim_one_pitch(0);
        return ending_of(g->pitches_thrown);
    }
    ENDING ending_of(int32_t pitches) const
    {
        return {{scheduled->runs[0], scheduled->runs[1]}, {scheduled->hits[0], scheduled->hits[1]}, scheduled->innings,
                pitches};
    }

    std::string folder_path;
    bool keep_replay = false;  // the games of game_in_the_middle record a replay
    DATABASE* database = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
    GAME_OPTIONS options;
    std::unique_ptr<GAME> game;
};

// ---- Saving and reading back ------------------------------------------------

TEST_F(GameFile, GameSavedMidInningReadsBackFieldForField)
{
    GAME* g = game_in_the_middle();
    const int16_t balls = g->balls, strikes = g->strikes, outs = g->outs;
    PLAYER* const pitcher = g->pitcher;
    PLAYER* const on_first = g->runner[0];
    const int32_t pitch_count = pitcher->game_block.game_pitch_count;
    g->has_current_pitch = 1;
    g->current_pitch.zone_x = 5;
    g->bullpen_slots[1][0] = 7;
    g->game_notes.set("Delay: 0:12.");
    g->recap_subject.set("A long day");
    g->recap_text.set("Rain and a late rally.");

    ASSERT_TRUE(g->save_game_in_progress());
    EXPECT_EQ(scheduled->in_progress, 1);
    EXPECT_EQ(pitcher->game_block.game_pitch_count, 0) << "writing ends the game in memory";
    const BYTES saved = file_bytes();
    ASSERT_FALSE(saved.empty());
    EXPECT_FALSE(fs::exists(file_path() + ".tmp"));

    GAME* back = fresh_game();
    ASSERT_TRUE(back->load_game_in_progress());
    EXPECT_EQ(back->balls, balls);
    EXPECT_EQ(back->strikes, strikes);
    EXPECT_EQ(back->outs, outs);
    EXPECT_EQ(back->pitcher, pitcher);
    EXPECT_EQ(back->runner[0], on_first);
    EXPECT_EQ(back->side_pitcher[back->fielding_side], pitcher);
    EXPECT_EQ(pitcher->game_block.game_pitch_count, pitch_count);
    EXPECT_EQ(back->has_current_pitch, 1);
    EXPECT_EQ(back->current_pitch.zone_x, 5);
    EXPECT_EQ(back->bullpen_slots[1][0], 7);
    EXPECT_STREQ(back->game_notes.c_str(), "Delay: 0:12.");
    EXPECT_STREQ(back->recap_subject.c_str(), "A long day");
    EXPECT_STREQ(back->recap_text.c_str(), "Rain and a late rally.");

    // Every field: the game read back writes the same bytes.
    MEMORY_DEVICE again;
    ASSERT_TRUE(back->put_to_data_device(&again));
    EXPECT_EQ(device_bytes(again), saved);
}

// A game saved by a build whose pitchers' list left out a starter still
// pitching alone reads back with him heading it, so a game he finishes is
// his complete game; a side whose starter has handed over keeps its list.
TEST_F(GameFile, AStarterLeftOutOfAnOlderFilesPitchersHeadsTheListAgain)
{
    GAME* g = game_in_the_middle();
    PLAYER* const starter = g->side_starting_pitcher[1];
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(g->pitchers_used[1], 1);
    ASSERT_EQ(g->side_pitcher[1], starter);
    g->pitchers_used[1] = 0;
    g->side_pitchers[1][0] = nullptr;
    ASSERT_TRUE(g->save_game_in_progress());

    GAME* back = fresh_game();
    ASSERT_TRUE(back->load_game_in_progress());
    EXPECT_EQ(back->pitchers_used[1], 1);
    EXPECT_EQ(back->side_pitchers[1][0], starter);
    EXPECT_EQ(back->side_starting_pitcher[1], starter);

    // The starter moved off the mound before facing anybody is not put back.
    back->pitchers_used[1] = 0;
    back->side_pitchers[1][0] = nullptr;
    back->teams[1]->position_players[1] = 0;
    ASSERT_TRUE(back->save_game_in_progress());
    GAME* again = fresh_game();
    ASSERT_TRUE(again->load_game_in_progress());
    EXPECT_EQ(again->pitchers_used[1], 0);
}

// A user who joins a game under way has its players on the field taken
// as introduced; a save in between does not make the narration introduce
// them again.
TEST_F(GameFile, PlayersIntroducedToAJoiningUserStayIntroducedThroughTheFile)
{
    GAME* g = game_in_the_middle();
    PLAYER* const pitcher = g->pitcher;
    PLAYER* const batter = g->batter;
    PLAYER* const on_first = g->runner[0];
    ASSERT_NE(on_first, nullptr);
    g->mark_players_introduced();
    EXPECT_EQ(g->half_inning_introduced, 1);
    ASSERT_TRUE(g->save_game_in_progress());
    EXPECT_EQ(pitcher->game_block.pitcher_introduced, 0) << "writing ends the game in memory";

    GAME* back = fresh_game();
    ASSERT_TRUE(back->load_game_in_progress());
    EXPECT_EQ(back->half_inning_introduced, 1);
    EXPECT_EQ(pitcher->game_block.pitcher_introduced, 1);
    EXPECT_EQ(batter->game_block.introduced, 1);
    EXPECT_EQ(on_first->game_block.introduced, 1);
    EXPECT_EQ(pitcher->game_block.introduced, pitcher == batter ? 1 : 0) << "the pitcher as a pitcher only";
}

TEST_F(GameFile, ResumedGameEndsAsTheUnsavedOneWithTheSameDraws)
{
    const ENDING unsaved = play_on(game_in_the_middle());

    build();
    ASSERT_TRUE(game_in_the_middle()->save_game_in_progress());
    GAME* back = fresh_game();
    ASSERT_TRUE(back->load_game_in_progress());
    EXPECT_EQ(play_on(back), unsaved);
}

TEST_F(GameFile, ResumedGameKeepsItsReplayAndRecordsOnAsTheUnsavedOne)
{
    keep_replay = true;
    GAME* unsaved = game_in_the_middle();
    ASSERT_NE(unsaved->replay, nullptr);
    const ENDING unsaved_end = play_on(unsaved);
    MEMORY_DEVICE unsaved_replay;
    ASSERT_TRUE(unsaved->replay->put_to_data_device(&unsaved_replay));

    build();
    GAME* g = game_in_the_middle();
    const size_t entries = g->replay->entries.size();
    ASSERT_TRUE(g->save_game_in_progress());
    GAME* back = fresh_game();
    ASSERT_TRUE(back->load_game_in_progress());
    EXPECT_EQ(back->keep_replay, 1);
    ASSERT_NE(back->replay, nullptr);
    EXPECT_EQ(back->replay->entries.size(), entries);
    EXPECT_EQ(play_on(back), unsaved_end);
    MEMORY_DEVICE resumed_replay;
    ASSERT_TRUE(back->replay->put_to_data_device(&resumed_replay));
    EXPECT_EQ(device_bytes(resumed_replay), device_bytes(unsaved_replay));
}

// A game stored under the warm-up rule is resumed under it, whatever the
// options it is rebuilt with.
TEST_F(GameFile, AResumedGameKeepsItsWarmUpRule)
{
    for (const uint8_t rule : {uint8_t(1), uint8_t(0)}) {
        build();
        options.pitcher_warmup = rule;
        ASSERT_TRUE(game_in_the_middle()->save_game_in_progress());
        options.pitcher_warmup = rule ? 0 : 1;
        GAME* back = fresh_game();
        ASSERT_TRUE(back->load_game_in_progress());
        EXPECT_EQ(back->use_warmup_rule, rule);
        EXPECT_EQ(options.pitcher_warmup, rule);
    }
    options.pitcher_warmup = 0;
}

TEST_F(GameFile, SwapFlagReversesEveryMultiByteValueButNotBytesOrTextBytes)
{
    GAME* g = game_in_the_middle();
    g->game_notes.set("ab");
    MEMORY_DEVICE plain;
    ASSERT_TRUE(g->put_to_data_device(&plain));
    const BYTES plain_bytes = device_bytes(plain);

    MEMORY_DEVICE source(plain.data(), plain.size());
    GAME* back = fresh_game();
    ASSERT_TRUE(back->get_from_data_device(&source));
    MEMORY_DEVICE swapped;
    swapped.swap = 1;
    ASSERT_TRUE(back->put_to_data_device(&swapped));
    const BYTES swapped_bytes = device_bytes(swapped);
    ASSERT_EQ(swapped_bytes.size(), plain_bytes.size());

    // The roster count and first id: ints reversed. The first id's block
    // then starts with the id again.
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(swapped_bytes[i], plain_bytes[(i / 4) * 4 + 3 - i % 4]) << i;
    // The notes text: its length reversed, its bytes as they are.
    const std::string needle = std::string("\x02\0\0\0ab", 6);
    auto at = std::search(plain_bytes.begin(), plain_bytes.end(), needle.begin(), needle.end());
    ASSERT_NE(at, plain_bytes.end());
    const size_t offset = static_cast<size_t>(at - plain_bytes.begin());
    EXPECT_EQ(BYTES(swapped_bytes.begin() + offset, swapped_bytes.begin() + offset + 6),
              (BYTES{0, 0, 0, 2, 'a', 'b'}));

    // And it reads back as the plain file did.
    MEMORY_DEVICE swapped_source(swapped.data(), swapped.size());
    swapped_source.swap = 1;
    GAME* third = fresh_game();
    ASSERT_TRUE(third->get_from_data_device(&swapped_source));
    MEMORY_DEVICE plain_again;
    ASSERT_TRUE(third->put_to_data_device(&plain_again));
    EXPECT_EQ(device_bytes(plain_again), plain_bytes);
}

TEST_F(GameFile, CurrentPitchIsWrittenOnlyWhenThereIsOne)
{
    GAME* g = game_in_the_middle();
    g->has_current_pitch = 0;
    g->delete_narration_state();  // no log lines
    MEMORY_DEVICE device;
    ASSERT_TRUE(g->put_to_data_device(&device));
    const BYTES bytes = device_bytes(device);
    // The no-pitch flag then an empty log: two zero ints end the file.
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(BYTES(bytes.end() - 8, bytes.end()), BYTES(8, 0));

    MEMORY_DEVICE source(device.data(), device.size());
    GAME* back = fresh_game();
    back->has_current_pitch = 1;
    ASSERT_TRUE(back->get_from_data_device(&source));
    EXPECT_EQ(back->has_current_pitch, 0);
}

// ---- The entry point ----------------------------------------------------------

TEST_F(GameFile, GameSavedAfterItsLastOutIsFinishedAtOnce)
{
    GAME* g = game_in_the_middle();
    g->game_over = 1;
    const int32_t runs[2] = {scheduled->runs[0], scheduled->runs[1]};
    ASSERT_TRUE(g->save_game_in_progress());
    game.reset();

    sim_a_game(scheduled);
    EXPECT_EQ(scheduled->played, 1);
    EXPECT_EQ(scheduled->in_progress, 0);
    EXPECT_EQ(scheduled->runs[0], runs[0]);
    EXPECT_EQ(scheduled->runs[1], runs[1]);
}

// The screen's page as the question hooks see it; counts every look.
int pages_asked_for = 0;
int screen_page = 0;
void* count_current_page(const GAME&)
{
    pages_asked_for++;
    return &screen_page;
}

// A game stored from the game screen, its home side's baserunning and
// every other decision the human's, is played on by the day's simulation
// as a background game: nobody is asked anything, and it ends as the
// real-time day's resumed game does with the same draws.
TEST_F(GameFile, AWatchedGameResumedInTheBackgroundAsksNothingAndPlaysAsABackgroundGame)
{
    options.background_game = 0;
    options.human_control[1] = 1;
    auto stored_watched_game = [&] {
        build();
        GAME* g = game_in_the_middle();
        ASSERT_EQ(g->auto_play, 0);
        ASSERT_EQ(g->human_baserunning[1], 1);
        ASSERT_TRUE(g->save_game_in_progress());
        game.reset();
    };

    stored_watched_game();
    duva_srand(99);
    GAME* resumed = start_game_for_real_time_sim(scheduled);
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->auto_play, 1);
    while (!resumed->game_over)
        resumed->sim_one_pitch(0);
    const ENDING background = ending_of(resumed->pitches_thrown);
    GAME_OPTIONS* resumed_options = resumed->options;
    delete resumed;
    delete resumed_options;

    stored_watched_game();
    GAME_QUESTION_HOOKS hooks;
    hooks.current_page = count_current_page;
    set_game_question_hooks(hooks);
    pages_asked_for = 0;
    duva_srand(99);
    sim_a_game(scheduled);
    set_game_question_hooks(GAME_QUESTION_HOOKS{});
    EXPECT_EQ(pages_asked_for, 0);
    EXPECT_EQ(scheduled->played, 1);
    EXPECT_EQ(scheduled->in_progress, 0);
    // The game is gone with its pitch count; the score tells the ending.
    const ENDING simulated = ending_of(background.pitches);
    EXPECT_EQ(simulated, background);
}

TEST_F(GameFile, DamagedGameFileIsDroppedAndTheGamePlayedAfresh)
{
    struct CASE {
        const char* what;
        BYTES bytes;
    };
    const CASE cases[] = {
        {"empty", {}},
        {"short", {1, 0, 0}},
        {"absurd roster count", {0xff, 0xff, 0xff, 0x7f, 1, 0, 0, 0}},
    };
    for (const CASE& c : cases) {
        build();
        write_file(c.bytes);
        scheduled->in_progress = 1;
        sim_a_game(scheduled);
        EXPECT_EQ(scheduled->in_progress, 0) << c.what;
        EXPECT_EQ(scheduled->played, 1) << c.what;
    }
}

// The player record forgets that a player is a ghost; the stored game
// remembers it, so the end of the resumed game still deletes him. A ghost
// the game was built with again that the stored roster has no place for
// goes at once.
TEST_F(GameFile, AResumedGameKnowsItsGhostsAgainAndDropsTheOnesItHasNoPlaceFor)
{
    GAME* g = game_in_the_middle();
    TEAM* home = g->teams[1];
    PLAYER* ghost = static_cast<PLAYER*>(home->game_roster_list.get(home->game_roster_list.count - 1));
    ghost->is_ghost_player = 1;
    ASSERT_TRUE(g->save_game_in_progress());
    game.reset();
    ghost->is_ghost_player = 0;  // as the league's files give him back

    GAME* resumed = fresh_game();
    auto* built = new PLAYER;
    database->add_player(built);
    built->is_ghost_player = 1;
    built->position = 3;
    ASSERT_TRUE(home->sign_player(built, nullptr, 0, true, true, true, true));
    home->game_roster_list.add(built);
    ASSERT_TRUE(resumed->load_game_in_progress());

    EXPECT_EQ(ghost->is_ghost_player, 1);
    EXPECT_TRUE(built->deleted);
    EXPECT_FALSE(home->is_on_active_roster(built->id));
    for (int32_t i = 0; i < home->game_roster_list.count; i++) {
        const PLAYER* p = static_cast<const PLAYER*>(home->game_roster_list.get(i));
        EXPECT_NE(p, built);
        EXPECT_EQ(p->is_ghost_player, p == ghost ? 1 : 0) << p->id;
    }
    play_on(resumed);
    resumed->finish_game();
    EXPECT_TRUE(ghost->deleted);
    EXPECT_FALSE(home->is_on_active_roster(ghost->id));
}

TEST_F(GameFile, MissingGameFileIsNoGame)
{
    EXPECT_FALSE(fresh_game()->load_game_in_progress());
}

// ---- Damaged files ----------------------------------------------------------------

TEST_F(GameFile, EveryTruncationAndCorruptionFailsCleanlyAndLeavesTheGamePlayable)
{
    ASSERT_TRUE(game_in_the_middle()->save_game_in_progress());
    const BYTES saved = file_bytes();
    GAME* g = fresh_game();
    for (size_t n = 0; n < saved.size(); n++) {
        MEMORY_DEVICE device(saved.data(), static_cast<int32_t>(n));
        ASSERT_FALSE(g->get_from_data_device(&device)) << "cut at " << n;
    }
    // Absurd values at every place an int could start: no crash, and what
    // reads is a game whose codes are in range.
    for (size_t at = 0; at + 4 <= saved.size(); at += 3) {
        for (uint32_t value : {0x7fffffffu, 0x80000000u, 0xffffffffu, 0x000000c8u}) {
            BYTES bad = saved;
            for (int i = 0; i < 4; i++)
                bad[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
            MEMORY_DEVICE device(bad.data(), static_cast<int32_t>(bad.size()));
            if (g->get_from_data_device(&device)) {
                EXPECT_GE(g->batting_side, 0);
                EXPECT_LE(g->batting_side, 1);
                EXPECT_LE(g->outs, 3);
            }
        }
    }
    // A block naming a player of the other side is refused.
    BYTES bad = saved;
    const TEAM* home = database->get_team(1);
    ASSERT_GT(home->game_roster_list.count, 0);
    const int32_t other = static_cast<const PLAYER*>(home->game_roster_list.get(0))->id;
    std::memcpy(&bad[4], &other, 4);  // the away roster's first id
    MEMORY_DEVICE device(bad.data(), static_cast<int32_t>(bad.size()));
    EXPECT_FALSE(g->get_from_data_device(&device));

    scheduled->in_progress = 0;
    sim_a_game(scheduled);
    EXPECT_EQ(scheduled->played, 1);
}

// A coordinate set no picture has is a damaged file: the views would show
// the wrong park spots.
TEST_F(GameFile, AnUnknownCoordinateSetIsRefused)
{
    GAME* g = game_in_the_middle();
    g->coordinate_set = 3;
    ASSERT_TRUE(g->save_game_in_progress());
    EXPECT_FALSE(fresh_game()->load_game_in_progress());
}

// ---- A write that fails ------------------------------------------------------------

TEST_F(GameFile, FailedWriteKeepsTheGameAndMarksNothing)
{
    GAME* g = game_in_the_middle();
    PLAYER* const pitcher = g->pitcher;
    const int32_t pitch_count = pitcher->game_block.game_pitch_count;
    ASSERT_GT(pitch_count, 0);
    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = g->save_game_in_progress();
        const bool kept = !saved && scheduled->in_progress == 0 &&
                          pitcher->game_block.game_pitch_count == pitch_count && !fs::exists(file_path()) &&
                          !fs::exists(file_path() + ".tmp");
        _exit(kept ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // A folder that is not there: the same.
    fs::create_directory(folder_path + "/missing");
    ASSERT_TRUE(database->replays_folder->set_path_if_exists((folder_path + "/missing").c_str()));
    fs::remove(folder_path + "/missing");
    EXPECT_FALSE(g->save_game_in_progress());
    EXPECT_EQ(scheduled->in_progress, 0);
    EXPECT_EQ(pitcher->game_block.game_pitch_count, pitch_count);
}

// ---- Games for the game screen ----------------------------------------------

TEST_F(GameFile, AStoredGameComesBackForTheScreenWithItsCrowdAndNotStartedAgain)
{
    GAME* g = game_in_the_middle();
    g->crowd_mood = 7;
    g->crowd_sound_level = 7;
    const int32_t innings = scheduled->innings;
    const int32_t runs[2] = {scheduled->runs[0], scheduled->runs[1]};
    const int16_t outs = g->outs;
    ASSERT_TRUE(g->save_game_in_progress());
    game.reset();

    GAME* back = start_game_for_human(scheduled);
    ASSERT_NE(back, nullptr);
    std::unique_ptr<GAME_OPTIONS> owned_options(back->options);
    game.reset(back);
    EXPECT_EQ(back->awaiting_start, 0);
    EXPECT_EQ(scheduled->innings, innings);
    EXPECT_EQ(scheduled->runs[0], runs[0]);
    EXPECT_EQ(scheduled->runs[1], runs[1]);
    EXPECT_EQ(back->outs, outs);
    EXPECT_GE(back->crowd_mood, 35) << "the crowd is made again";
    EXPECT_LE(back->crowd_mood, 95);
    EXPECT_EQ(back->crowd_sound_level, back->crowd_mood);
    EXPECT_EQ(scheduled->in_progress, 1) << "the game screen goes on with it";
    game.reset();
}

TEST_F(GameFile, AStoredGameThatCannotBeReadGivesTheScreenNoGameAndTheNextAttemptAFreshOne)
{
    write_file({1, 0, 0});
    scheduled->in_progress = 1;
    EXPECT_EQ(start_game_for_human(scheduled), nullptr);
    EXPECT_EQ(scheduled->in_progress, 0);
    EXPECT_EQ(scheduled->played, 0);

    GAME* fresh = start_game_for_human(scheduled);
    ASSERT_NE(fresh, nullptr);
    std::unique_ptr<GAME_OPTIONS> owned_options(fresh->options);
    game.reset(fresh);
    EXPECT_EQ(fresh->awaiting_start, 1);
    EXPECT_EQ(fresh->auto_play, 0);
    game.reset();
}

}  // namespace
