// The game screen on the skinned bench: a generated two-club league, a game
// opened the way the top bar opens it, watched frame by frame with the
// bench's stepping clock and its SDL events.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/tools.h"
#include "platform/sys/input.h"
#include "ui/app/app_framework.h"
#include "ui/app/game_screen_opener.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/help/help_page.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"

namespace fs = std::filesystem;
using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

namespace {

// Box scores the game asks for, counted instead of written.
int box_scores_written = 0;
bool count_box_score(GAME*, const char*)
{
    ++box_scores_written;
    return true;
}

// A game that tells when it goes.
int games_deleted = 0;
class COUNTED_GAME : public GAME {
public:
    ~COUNTED_GAME() override { ++games_deleted; }
};

// The handle calls of a page, kept instead of acted on.
class RECORDING_GAME_PAGE : public GAME_PAGE {
public:
    RECORDING_GAME_PAGE() : GAME_PAGE(GAME_MODE_BROADCAST, 0, false) {}
    int32_t handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override
    {
        calls.push_back({object, code, value});
        return 0;
    }
    struct CALL {
        WM_SCREEN_OBJECT* object;
        int32_t code;
        int32_t value;
    };
    std::vector<CALL> calls;
};

class GameScreen : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        database = make_current_test_database("GameScreen.lg");
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = 162;
        database->world->leagues.add(league);
        for (const char* name : {"Home", "Away"}) {
            TEAM* team = new TEAM(name, name[0] == 'H' ? "HOM" : "AWY", "Nick");
            team->league_id = 1;
            database->add_team(team);
            give_generated_roster(database, team);
        }
        scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->day = 10;
        scheduled->month = 6;
        scheduled->year = 2015;
        database->world->add_scheduled_game(scheduled);
        database->world->current_date.set_date(6, 2015, 10);
        for (auto [slot, sub] : {std::pair{&database->replays_folder, "replays"},
                                 std::pair{&database->league_text_folder, "text"},
                                 std::pair{&database->box_scores_folder, "box"}}) {
            fs::create_directories(root / sub);
            *slot = new FOLDER;
            ASSERT_TRUE((*slot)->set_path_if_exists((root / sub).c_str()));
        }
        box_scores_written = 0;
        set_box_score_writer(&count_box_score);
        local_user.pause_after_each_play = 0;
        // A short pause after each line keeps the plays quick to watch.
        local_user.pbp_delay_mode = 0;
        local_user.pbp_delay_ms = 10;
        duva_srand(7);
        // The game screen alone, over the whole window.
        for (int32_t area = 0; area < wm_area_count; ++area)
            wm_areas[area]->hide(true, true);
        wm_areas[WM_AREA_GAME]->move_to(0, 0);
        wm_areas[WM_AREA_GAME]->resize(WM_TEST_BENCH::width, WM_TEST_BENCH::height, false);
        wm_areas[WM_AREA_GAME]->show(true);
        register_game_pages();
        BENCH_CLOCK::now_ms = 100000;
    }
    void TearDown() override
    {
        for (int32_t i = 0; i < wm_area_count; ++i) {
            wm_clear_page_slot(true, &wm_areas[i]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[i]->current_slot());
        }
        register_game_screen_opener(nullptr);
        set_box_score_writer(nullptr);
        local_user.pause_after_each_play = 1;
        local_user.set_local_user_defaults();
        for (FOLDER** slot : {&database->replays_folder, &database->league_text_folder, &database->box_scores_folder}) {
            delete *slot;
            *slot = nullptr;
        }
        current_database = nullptr;
        delete database;
        SKINNED_BENCH::TearDown();
    }

    // A started game of the two clubs, nobody managing either.
    GAME* started_game()
    {
        GAME* game = start_game_for_human(scheduled);
        EXPECT_NE(game, nullptr);
        if (!game)
            return nullptr;
        game->keep_replay = 1;
        game->start_game();
        return game;
    }

    // The live page of area 3 after the frame that made it current.
    GAME_PAGE* open_live(GAME* game)
    {
        EXPECT_TRUE(app_open_game_screen(game, GAME_MODE_BROADCAST));
        WM_TEST_BENCH::frame();
        GAME_PAGE* page = current_game_page();
        EXPECT_NE(page, nullptr);
        return page;
    }

    static int32_t frame_at(uint32_t now)
    {
        BENCH_CLOCK::now_ms = now;
        return WM_TEST_BENCH::frame();
    }

    // Frames 10 ms apart until the test holds for the page of area 3.
    template <class TEST>
    bool frames_until(TEST test, int32_t limit = 20000, uint32_t step_ms = 10)
    {
        for (int32_t i = 0; i < limit; ++i) {
            if (GAME_PAGE* page = current_game_page(); page && test(page))
                return true;
            frame_at(BENCH_CLOCK::now_ms + step_ms);
        }
        return false;
    }

    fs::path replay_path() const
    {
        return root / "replays" / ("replay_" + std::to_string(scheduled->game_id) + ".rpl");
    }

    // The stored replay's entries, or -1 when it cannot be read.
    int64_t stored_replay_entries(GAME_REPLAY* replay) const
    {
        DATA_FILE* file =
            open_data_file_savely(0, database->replays_folder, replay_file_name(scheduled->game_id).c_str(), true);
        if (!file)
            return -1;
        const bool read = replay->get_from_data_device(file) && !file->error;
        close_data_file(&file);
        return read ? int64_t(replay->entries.size()) : -1;
    }
    int64_t stored_replay_entries() const
    {
        GAME_REPLAY replay;
        return stored_replay_entries(&replay);
    }

    DATABASE* database = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
};

// ---- The page and its hand-overs -------------------------------------------------------

TEST_F(GameScreen, ANewPageStartsFromTheDefaultsAndRegistersInTheGameArea)
{
    panel_double_split_choice = 0;
    panel_versus_team_choice = 3;
    replay_screen_shown = 1;
    auto* page = new GAME_PAGE(GAME_MODE_WEBCAST, 0, false);
    EXPECT_TRUE(page->is_registered());
    EXPECT_EQ(wm_areas[WM_AREA_GAME]->pending_slot().user_data, page);
    EXPECT_EQ(page->area_index, WM_AREA_GAME);
    EXPECT_EQ(page->mode, GAME_MODE_WEBCAST);
    EXPECT_EQ(page->pbp_line, -1);
    EXPECT_EQ(page->ball_step_interval, 1);
    EXPECT_EQ(page->show_strategy, 1);
    EXPECT_EQ(page->recap_as_news, 1);
    EXPECT_EQ(page->game, nullptr);
    EXPECT_EQ(panel_double_split_choice, 1);
    EXPECT_EQ(panel_versus_team_choice, 0);
    EXPECT_EQ(replay_screen_shown, 0);
}

// Every hand-over, the tab already shown included, gives the game to a new
// page and leaves none with the old one; only the owner deletes it, and
// it writes its replay then.
TEST_F(GameScreen, TheGameGoesWithEachHandOverAndOnlyItsOwnerDeletesIt)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->game, game);
    // Plays until the first that ends an at bat has gone into the replay.
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->game->replay && p->play_shown; }));
    page = current_game_page();

    for (int32_t mode : {GAME_MODE_BROADCAST, GAME_MODE_OPTIONS, GAME_MODE_BROADCAST}) {
        SCOPED_TRACE(mode);
        GAME_PAGE* next = page->hand_over(mode, 0, false);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->game, game);
        EXPECT_EQ(page->game, nullptr);
        EXPECT_EQ(next->mode, mode);
        // The frame drops the old page; the game lives on with the new one.
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        EXPECT_EQ(current_game_page(), next);
        EXPECT_EQ(game->scheduled_game, scheduled);
        page = next;
    }
    EXPECT_FALSE(fs::exists(replay_path()));
    wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
    ASSERT_GT(stored_replay_entries(), 0) << "the owner's end wrote the replay";
}

TEST_F(GameScreen, DestroyingAPageDeletesTheGameItStillOwns)
{
    games_deleted = 0;
    auto* owner = new GAME_PAGE(GAME_MODE_BROADCAST, 0, false);
    owner->game = new COUNTED_GAME;
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    ASSERT_EQ(current_game_page(), owner);
    GAME_PAGE* next = owner->hand_over(GAME_MODE_BOX_SCORE, 0, false);
    ASSERT_NE(next, nullptr);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    ASSERT_EQ(current_game_page(), next);
    EXPECT_EQ(games_deleted, 0) << "handed over: not the old page's to delete";
    wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
    EXPECT_EQ(games_deleted, 1);
}

// A page still waiting to be shown hands over too: the next page's
// registration frees it, never the game.
TEST_F(GameScreen, APageNotYetShownHandsItsGameOverWhole)
{
    games_deleted = 0;
    auto* waiting = new GAME_PAGE(GAME_MODE_OPTIONS, 0, false);
    auto* game = new COUNTED_GAME;
    waiting->game = game;
    GAME_PAGE* next = waiting->hand_over(GAME_MODE_BROADCAST, 0, false);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->game, game);
    EXPECT_EQ(games_deleted, 0);
    EXPECT_EQ(wm_areas[WM_AREA_GAME]->pending_slot().user_data, next);
}

// A game the world's real-time day still runs is only followed: the page
// that lets it go leaves it to the world.
TEST_F(GameScreen, AGameOfTheRealTimeDayStaysWithTheWorld)
{
    games_deleted = 0;
    auto* running = new COUNTED_GAME;
    database->world->games_in_progress.add(running);
    auto* page = new GAME_PAGE(GAME_MODE_BROADCAST, 0, false);
    page->game = running;
    wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->pending_slot());
    EXPECT_EQ(games_deleted, 0);
    EXPECT_EQ(database->world->games_in_progress.get(0), running);
}

// Left and resumed, the game writes its replay on: what was recorded before
// it was left is still the replay's beginning.
TEST_F(GameScreen, AResumedGameContinuesItsStoredReplay)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    auto entries_reach = [](size_t n) {
        return [n](GAME_PAGE* p) { return p->game->replay && p->game->replay->entries.size() >= n && p->play_shown; };
    };
    ASSERT_TRUE(frames_until(entries_reach(4)));
    ASSERT_TRUE(current_game_page()->game->save_game_in_progress());
    wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
    GAME_REPLAY first;
    const int64_t first_entries = stored_replay_entries(&first);
    ASSERT_GT(first_entries, 0);

    ASSERT_TRUE(scheduled->in_progress);
    GAME* resumed = start_game_for_human(scheduled);
    ASSERT_NE(resumed, nullptr);
    page = open_live(resumed);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(frames_until(entries_reach(size_t(first_entries) + 4)));
    wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
    GAME_REPLAY whole;
    const int64_t whole_entries = stored_replay_entries(&whole);
    ASSERT_GT(whole_entries, first_entries);
    for (int64_t i = 0; i < first_entries; ++i) {
        SCOPED_TRACE(i);
        const GAME_REPLAY_ENTRY& before = *first.entries[size_t(i)];
        const GAME_REPLAY_ENTRY& after = *whole.entries[size_t(i)];
        EXPECT_EQ(after.inning, before.inning);
        EXPECT_EQ(after.batting_side, before.batting_side);
        ASSERT_EQ(after.lines.size(), before.lines.size());
        for (size_t l = 0; l < before.lines.size(); ++l)
            EXPECT_STREQ(after.lines[l].text.c_str(), before.lines[l].text.c_str());
    }
}

// ---- The driver ------------------------------------------------------------------------------

TEST_F(GameScreen, TicksAreCountedAcrossTheWrapOfTheTickCount)
{
    EXPECT_EQ(game_ticks_since(0xFFFFFF00u, 0x100u), 512u);
    EXPECT_EQ(game_ticks_since(1000u, 1700u), 700u);
    EXPECT_EQ(game_ticks_since(0u, 0u), 0u);
}

// Pause off and nobody managing: each play goes 700 ms after its last line
// unless a key or a click comes first, and the next pitch only after it.
TEST_F(GameScreen, WithPauseOffEachPlayGoesSevenHundredMillisecondsAfterItsLastLine)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(open_live(game), nullptr);
    for (int32_t play = 0; play < 3; ++play) {
        SCOPED_TRACE(play);
        ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->play_shown != 0; }));
        GAME_PAGE* page = current_game_page();
        const uint32_t written = page->pbp_line_time;
        const int32_t phase = page->pitch_phase;
        EXPECT_TRUE(page->pbp_box->shown);
        frame_at(written + 700);
        EXPECT_TRUE(page->play_shown) << "700 ms are not yet more than 700";
        EXPECT_EQ(page->pitch_phase, phase) << "no pitch while the play is shown";
        frame_at(written + 701);
        EXPECT_FALSE(page->play_shown);
        EXPECT_FALSE(page->pbp_box->shown);
        EXPECT_EQ(page->pbp_line, -1);
        EXPECT_EQ(page->play_pending, 0);
    }
}

TEST_F(GameScreen, WithPauseOnTheGameWaitsAtTheFifthPhaseUntilContinue)
{
    local_user.pause_after_each_play = 1;
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(open_live(game), nullptr);
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->pitch_phase == 5 && !p->play_shown && !p->play_pending; }));
    GAME_PAGE* page = current_game_page();
    const int16_t balls = game->balls;
    const int16_t strikes = game->strikes;
    for (int32_t i = 0; i < 50; ++i)
        frame_at(BENCH_CLOCK::now_ms + 1000);
    EXPECT_EQ(page->pitch_phase, 5);
    EXPECT_EQ(game->balls, balls);
    EXPECT_EQ(game->strikes, strikes);

    EXPECT_EQ(page->handle(nullptr, GAME_CODE_CONTINUE, 0), 0);
    frame_at(BENCH_CLOCK::now_ms + 10);
    EXPECT_EQ(page->pitch_phase, 6);
    EXPECT_TRUE(page->play_pending || page->play_shown);
}

// Pause on keeps the play until a click: the box's rightmost 30 pixels
// scroll it, a click 31 pixels from the edge dismisses it.
TEST_F(GameScreen, AClickInTheScrollStripKeepsThePlayAndOneBesideItDismissesIt)
{
    local_user.pause_after_each_play = 1;
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    page->handle(nullptr, GAME_CODE_CONTINUE, 0);
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) {
        if (p->pitch_phase == 5 && !p->play_pending && !p->play_shown)
            p->handle(nullptr, GAME_CODE_CONTINUE, 0);
        return p->play_shown != 0;
    }));
    page = current_game_page();
    const int32_t right = page->pbp_box->x + page->pbp_box->width - 1;
    const int32_t middle = page->pbp_box->y + page->pbp_box->height / 2;
    struct CLICK {
        int32_t x;
        bool kept;
    };
    for (const CLICK& c : {CLICK{right - 1, true}, CLICK{right - 29, true}, CLICK{right, true}, CLICK{right - 31, false}}) {
        SCOPED_TRACE(c.x - right);
        ASSERT_TRUE(page->play_shown);
        WM_TEST_BENCH::move_mouse(c.x, middle);
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        frame_at(BENCH_CLOCK::now_ms + 10);
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        frame_at(BENCH_CLOCK::now_ms + 10);
        if (c.x == right) {
            // The edge itself is not inside the strip: that click dismisses.
            EXPECT_FALSE(page->play_shown);
            return;
        }
        EXPECT_EQ(page->play_shown != 0, c.kept);
        if (!c.kept)
            return;
    }
}

// A held digit repeats in the queue; it presses its button once.
TEST_F(GameScreen, AHeldDigitPressesItsButtonOnce)
{
    auto* page = new RECORDING_GAME_PAGE;
    page->game = started_game();
    ASSERT_NE(page->game, nullptr);
    // As the page makes them: the command as user data, the value as
    // callback code.
    auto command = [](intptr_t code) { return reinterpret_cast<void*>(code); };
    WM_BUTTON buttons[3] = {{nullptr, 0, 0, 40, 20, "1", nullptr, &page_event_callback, command(11), 0, 0},
                            {nullptr, 0, 0, 40, 20, "2", nullptr, &page_event_callback, command(12), 0, 0},
                            {nullptr, 0, 0, 40, 20, "3", nullptr, &page_event_callback, command(13), 5, 0}};
    for (int32_t i = 0; i < 3; ++i)
        page->command_buttons[i] = &buttons[i];
    for (int32_t i = 0; i < 6; ++i)
        queue_typed_char('3');
    EXPECT_EQ(page->monitor(), 0);
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].object, &buttons[2]);
    EXPECT_EQ(page->calls[0].code, 13);
    EXPECT_EQ(page->calls[0].value, 5);
    EXPECT_EQ(key_queue_count(), 0);

    // A disabled button, or a digit past the buttons made, presses nothing.
    buttons[0].enabled = false;
    for (const char typed : {'1', '9'}) {
        queue_typed_char(typed);
        page->monitor();
    }
    EXPECT_EQ(page->calls.size(), 1u);

    last_key = VK_SPACE;
    page->monitor();
    ASSERT_EQ(page->calls.size(), 2u);
    EXPECT_EQ(page->calls[1].code, GAME_CODE_AT_BAT);
    EXPECT_EQ(last_key, -1);
    for (WM_BUTTON*& button : page->command_buttons)
        button = nullptr;
}

// F1, or the top bar's help request, opens the game screen's help over the
// screen; the recap help once the game is over and the recap writer open.
TEST_F(GameScreen, HelpOpensTheScreensHelpOrTheRecapsOverTheScreen)
{
    auto* page = new GAME_PAGE(GAME_MODE_WEBCAST, 0, false);
    page->game = started_game();
    ASSERT_NE(page->game, nullptr);
    struct CASE {
        bool f1;
        uint8_t over;
        uint8_t recap;
        const char* file;
    };
    for (const CASE& c : {CASE{true, 0, 1, ""}, CASE{false, 1, 0, ""}, CASE{true, 1, 1, "recaps"}}) {
        SCOPED_TRACE(c.file);
        page->game->game_over = c.over;
        page->recap_open = c.recap;
        if (c.f1)
            last_key = VK_F1;
        else
            help_requested = 1;
        const int32_t before = last_help_page_request.count;
        EXPECT_EQ(page->monitor(), 0);
        ASSERT_EQ(last_help_page_request.count, before + 1);
        EXPECT_EQ(last_help_page_request.file_name, c.file);
        if (!*c.file) {
            EXPECT_EQ(last_help_page_request.topic, GAME_PAGE_ID);
            EXPECT_EQ(last_help_page_request.value, GAME_MODE_WEBCAST);
        }
        EXPECT_EQ(last_help_page_request.owner, wm_areas[WM_AREA_GAME]);
        EXPECT_EQ(last_key, -1);
        EXPECT_EQ(help_requested, 0);
    }
    page->game->game_over = 0;
}

// While the game asks its question inside a pitch the monitor idles and
// the page takes nothing but a box's answer.
TEST_F(GameScreen, WhileAQuestionIsOpenOnlyTheBoxesAnswersAreTaken)
{
    auto* page = new GAME_PAGE(GAME_MODE_BROADCAST, 0, false);
    page->game = started_game();
    ASSERT_NE(page->game, nullptr);
    page->monitor_off = 1;
    page->pitch_phase = 5;
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(page->pitch_phase, 5);
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_CONTINUE, 0), 0);
    EXPECT_EQ(page->continue_once, 0);
    EXPECT_EQ(page->handle(nullptr, MESSAGE_BOX_OK_VALUE, 0), WM_RESULT_REMOVE_POPUP);
    page->monitor_off = 0;
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_CONTINUE, 0), 0);
    EXPECT_EQ(page->continue_once, 1);
}

// The last out: the box score view comes only after the last play's lines,
// and the box score and log are written once.
TEST_F(GameScreen, TheLastOutHandsOverToTheBoxScoreOnceItsLinesAreWritten)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(open_live(game), nullptr);
    // The final out is a pitch's play: its lines are written and shown
    // before the end of the play (phase 6) closes the game.
    bool shown_since_pitch = false;
    bool ended = false;
    ASSERT_TRUE(frames_until(
        [&](GAME_PAGE* p) {
            if (p->mode == GAME_MODE_BOX_SCORE)
                return true;
            if (p->pitch_phase == 5)
                shown_since_pitch = false;
            if (p->play_shown)
                shown_since_pitch = true;
            if (p->game && p->game->game_over && !ended) {
                ended = true;
                EXPECT_TRUE(shown_since_pitch) << "the last play was written before the end";
                EXPECT_EQ(p->play_pending, 0);
            }
            EXPECT_EQ(box_scores_written, 0);
            return false;
        },
        100000, 100));
    EXPECT_TRUE(ended);
    GAME_PAGE* box = current_game_page();
    EXPECT_EQ(box->game, game);
    EXPECT_EQ(game->end_shown, 1);
    EXPECT_EQ(box_scores_written, 1);
    const fs::path log = root / "text" / ("log_" + std::to_string(scheduled->game_id) + ".txt");
    EXPECT_TRUE(fs::exists(log));
    fs::remove(log);
    for (int32_t i = 0; i < 20; ++i)
        frame_at(BENCH_CLOCK::now_ms + 1000);
    EXPECT_EQ(box_scores_written, 1);
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(current_game_page(), box);
}

TEST_F(GameScreen, ThePlayAsItIsWrittenAndAsItWaits)
{
    local_user.pause_after_each_play = 1;
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(open_live(game), nullptr);
    // A play of more than one line, caught after its first line.
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) {
        if (p->pitch_phase == 5 && !p->play_pending && !p->play_shown)
            p->handle(nullptr, GAME_CODE_CONTINUE, 0);
        if (p->play_shown && p->game->last_play_lines() && p->game->play_lines.count < 3)
            p->dismiss_play();
        return p->play_pending && !p->play_shown && p->pbp_line == 0 && p->game->play_lines.count >= 3;
    }));
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_core_play"));
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->play_shown != 0; }));
    current_game_page()->continue_hint->show(true);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_core_shown"));
}

// ---- The boxes -----------------------------------------------------------------------------------

struct BOX_BUTTON {
    std::string caption;
    int32_t value;
    uint8_t type;
    bool operator==(const BOX_BUTTON&) const = default;
};

std::vector<BOX_BUTTON> buttons_of(const MESSAGE_BOX* box)
{
    std::vector<BOX_BUTTON> found;
    for (int32_t i = 0; box && i < DIALOG_BUTTON_SLOTS; ++i) {
        const DIALOG_BUTTON_SLOT& slot = box->slot(i);
        if (slot.caption)
            found.push_back({slot.caption, slot.user_value, slot.type});
    }
    return found;
}

TEST_F(GameScreen, TheConfirmBoxOffersHelpOnlyForATopic)
{
    struct CASE {
        int32_t topic;
        std::vector<BOX_BUTTON> buttons;
    };
    const CASE cases[] = {
        {-1, {{"OK", 400, DIALOG_BUTTON_POSITIVE}, {"Cancel", -105, DIALOG_BUTTON_NEGATIVE}}},
        {0,
         {{"Help", 0, DIALOG_BUTTON_HELP_KIND}, {"OK", 400, DIALOG_BUTTON_POSITIVE},
          {"Cancel", -105, DIALOG_BUTTON_NEGATIVE}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.topic);
        show_game_confirm_box(c.topic, -105, nullptr, 400, "Attention!", "Proceed?");
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        ASSERT_NE(box, nullptr);
        std::vector<BOX_BUTTON> seen = buttons_of(box);
        std::vector<BOX_BUTTON> wanted = c.buttons;
        auto by_caption = [](const BOX_BUTTON& a, const BOX_BUTTON& b) { return a.caption < b.caption; };
        std::sort(seen.begin(), seen.end(), by_caption);
        std::sort(wanted.begin(), wanted.end(), by_caption);
        EXPECT_EQ(seen, wanted);
        wm_remove_popup(nullptr, box, true);
    }
}

// The information box's Help goes to the general topic for 0; its OK comes
// back to the page later as -104.
TEST_F(GameScreen, TheMessageBoxHelpsWithTheGeneralTopicAndItsOKComesBackLater)
{
    auto* page = new RECORDING_GAME_PAGE;
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    ASSERT_EQ(current_game_page(), page);
    struct CASE {
        int32_t topic;
        int32_t help;
    };
    for (const CASE& c : {CASE{0, 20000003}, CASE{20000017, 20000017}}) {
        SCOPED_TRACE(c.topic);
        page->calls.clear();
        show_game_message_box_with_help(c.topic, page, "Information", "You are not allowed to control this team.");
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        ASSERT_NE(box, nullptr);
        const std::vector<BOX_BUTTON> seen = buttons_of(box);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].caption == "Help" ? seen[0].value : seen[1].value, c.help);
        EXPECT_TRUE(page->calls.empty()) << "the box does not wait, nor answer at once";
        WM_BUTTON* ok = box->find_button(MESSAGE_BOX_OK_VALUE);
        ASSERT_NE(ok, nullptr);
        dialog_test::SKINNED_BENCH::click_centre(ok);
        ASSERT_FALSE(page->calls.empty());
        EXPECT_EQ(page->calls.back().code, MESSAGE_BOX_OK_VALUE);
        wm_remove_popup(nullptr, box, true);
    }
}

}  // namespace
