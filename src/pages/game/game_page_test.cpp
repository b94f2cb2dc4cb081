// The game screen on the skinned bench: a generated two-club league, a game
// opened the way the top bar opens it, watched frame by frame with the
// bench's stepping clock and its SDL events.

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/game/sim_a_game.h"
#include "model/league/standings.h"
#include "model/play/play_codes.h"
#include "model/league/league.h"
#include "model/league/league_historical_lineup.h"
#include "model/mail/mail_message.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/rating_scale.h"
#include "model/world/park.h"
#include "model/world/park_fence_labels.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/player/stat_records.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_check.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "pages/game/game_player_stats_panels.h"
#include "pages/game/game_webcast.h"
#include "model/world/score_update.h"
#include "model/world/park.h"
#include "pages/game/game_pbp_output.h"
#include "platform/upper_text.h"
#include "platform/label_texts.h"
#include "pages/player/player_view_test_support.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image_file.h"
#include "platform/game_random.h"
#include "platform/image_file.h"
#include "platform/local_user.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/text_draw.h"
#include "platform/tools.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/app/app_framework.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/html/browser.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/player_selections.h"
#include "pages/player/player_page.h"
#include "model/player/stat_records.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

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
        league->name.set("Valley League");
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
        // The screen's tests step their games pitch by pitch.
        local_user.one_pitch_default = 0;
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

    // The page built again at once, as its area rebuilds it: the widgets of
    // the last build go first, so no old frame stays shown under the new one.
    static void build_again(GAME_PAGE* page)
    {
        WM_SCREEN_OBJECT::unlink(wm_areas[WM_AREA_GAME], false, true);
        page->create();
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
    panel_selections.double_split = 0;
    panel_selections.versus_team = 3;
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
    EXPECT_EQ(panel_selections.double_split, 1);
    EXPECT_EQ(panel_selections.versus_team, 0);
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
    // Once at the end, once more by the box-score view's build (it shows
    // the page as it stands, recap included).
    EXPECT_EQ(box_scores_written, 2);
    const fs::path log = root / "text" / ("log_" + std::to_string(scheduled->game_id) + ".txt");
    EXPECT_TRUE(fs::exists(log));
    fs::remove(log);
    for (int32_t i = 0; i < 20; ++i)
        frame_at(BENCH_CLOCK::now_ms + 1000);
    EXPECT_EQ(box_scores_written, 2) << "the end is not written again";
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
    ASSERT_NE(current_game_page()->continue_hint, nullptr);
    EXPECT_FALSE(current_game_page()->continue_hint->shown) << "no key is asked for before the play is written";
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->play_shown != 0; }));
    const WM_BUTTON* hint = dynamic_cast<const WM_BUTTON*>(current_game_page()->continue_hint);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->shown);
    const WM_BUTTON sized(skin_style("VERDANA_YELLOW"), 0, 0, -1, -1, hint->get_text(), nullptr, nullptr, nullptr, 0, 0);
    EXPECT_GE(hint->height, sized.height) << "as high as its text";
}

// A line of the play-by-play has the room its font needs, in both views and
// at the smallest, the usual and the largest size the user may choose.
TEST_F(GameScreen, PlayByPlayRowsHoldTheirFont)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    for (const int32_t mode : {GAME_MODE_BROADCAST, GAME_MODE_WEBCAST})
        for (const int16_t size : {int16_t(-4), int16_t(0), int16_t(8)}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", size " << size);
            local_user.pbp_font_size = size;
            page->mode = mode;
            build_again(page);
            WM_TEST_BENCH::frame();
            ASSERT_NE(page->pbp_grid, nullptr);
            page->pbp_grid->clear(true);
            const WM_SCREEN_OBJECT* cell = page->pbp_grid->add_text_cell(0, 0, &page->pbp_style, "Jay grounds out.");
            ASSERT_NE(cell, nullptr);
            const WM_SCRIPT needed(&page->pbp_style, 0, 0, -1, -1, "Jay grounds out.");
            EXPECT_GE(cell->height, needed.height);
        }
    local_user.pbp_font_size = 0;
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


// ---- The commands ------------------------------------------------------------------------------

// The box's text and its "Help" topic (-1 without one).
struct SHOWN_BOX {
    std::string text;
    int32_t topic = -1;
};
SHOWN_BOX topmost_box()
{
    SHOWN_BOX shown;
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
    if (!box)
        return shown;
    shown.text = box->text_box ? box->text_box->get_text() : "";
    for (const BOX_BUTTON& button : buttons_of(box))
        if (button.caption == "Help")
            shown.topic = button.value;
    return shown;
}

void close_boxes()
{
    while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
        wm_remove_popup(nullptr, popup, true);
}

// A game before its first pitch on its pre-game page, both lineups set by
// a human.
class GameCommands : public GameScreen {
protected:
    GAME_PAGE* open_pre_game()
    {
        GAME* game = start_game_for_human(scheduled);
        EXPECT_NE(game, nullptr);
        if (!game)
            return nullptr;
        game->keep_replay = 1;
        game->human_substitutions[0] = game->human_substitutions[1] = 1;
        EXPECT_TRUE(app_open_game_screen(game, GAME_MODE_OPTIONS));
        WM_TEST_BENCH::frame();
        return current_game_page();
    }
    std::string club(int side) const
    {
        return database->get_team(side == 0 ? scheduled->away_team : scheduled->home_team)->get_team_name(false);
    }
    fs::path box_page() const { return root / "box" / ("game_box_" + std::to_string(scheduled->game_id) + ".html"); }
    // A human manager of the club (none: no club), current in the database.
    HUMAN_MANAGER* add_manager(int32_t team_id, const char* first, const char* last)
    {
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        DATABASE::add_first_name(database, first);
        DATABASE::add_last_name(database, last);
        manager->set_first_name(database, first);
        manager->set_last_name(database, last);
        manager->team_id = team_id;
        if (TEAM* team = team_id ? database->get_team(team_id) : nullptr) {
            team->human_team = 1;
            team->human_id = manager->id;
        }
        return manager;
    }
    void commissioner_in_charge()
    {
        HUMAN_MANAGER* manager = add_manager(0, "Cora", "Vance");
        manager->set_commissioner_mode(true);
        database->active_human_manager = manager;
    }
    void write_box_page(const std::string& html) const
    {
        std::ofstream out(box_page(), std::ios::binary);
        out << html;
    }
};

TEST_F(GameCommands, StartGameRefusesTheFirstFaultOfAHumanLineupAndStartsALegalOne)
{
    struct CASE {
        const char* why;
        void (*spoil)(GAME&, TEAM&);
        int side;
        int32_t topic;
        std::string (*message)(const std::string& club, const GAME&, const TEAM&);
    };
    const CASE cases[] = {
        {"a player listed twice", [](GAME&, TEAM& t) { t.game_lineup[4].player_id = t.game_lineup[2].player_id; }, 0,
         30000033, [](const std::string& c, const GAME&, const TEAM&) { return c + " has a player in the lineup listed twice!"; }},
        {"the DH on and nobody at DH", [](GAME& g, TEAM&) { g.use_dh[1] = 1; }, 1, 30000034,
         [](const std::string& c, const GAME&, const TEAM&) { return c + " has a position missing in its lineup: DH"; }},
        {"no starting pitcher", [](GAME&, TEAM& t) { t.position_players[1] = 0; }, 0, 30000031,
         [](const std::string& c, const GAME&, const TEAM&) {
             return c + " has no starting pitcher selected or one that is injured. Please select a starting pitcher "
                        "who is eligible to play!";
         }},
        {"an injured player", [](GAME& g, TEAM& t) { g.database->get_player(t.game_lineup[3].player_id)->injury_is_injured = 1; },
         1, 30000032,
         [](const std::string& c, const GAME& g, const TEAM& t) {
             return c + " has an injured player in the lineup: " +
                    g.database->get_player(t.game_lineup[3].player_id)->get_full_name(false).c_str();
         }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        GAME_PAGE* page = open_pre_game();
        ASSERT_NE(page, nullptr);
        GAME& game = *page->game;
        TEAM& team = *game.teams[c.side];
        ASSERT_EQ(game.check_start_lineup(0, nullptr), 0) << "the computer's lineups are legal";
        ASSERT_EQ(game.check_start_lineup(1, nullptr), 0);
        c.spoil(game, team);
        EXPECT_EQ(page->handle(nullptr, GAME_CODE_START_GAME, 0), WM_RESULT_NONE);
        const SHOWN_BOX box = topmost_box();
        EXPECT_EQ(box.text, c.message(club(c.side), game, team));
        EXPECT_EQ(box.topic, c.topic);
        EXPECT_EQ(game.awaiting_start, 1) << "refused: the game is untouched";
        EXPECT_EQ(current_game_page(), page);
        close_boxes();
        for (TEAM* each : game.teams)
            for (int32_t i = 0; i < each->game_roster_list.count; ++i)
                static_cast<PLAYER*>(each->game_roster_list.get(i))->injury_is_injured = 0;
        wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
        scheduled->in_progress = 0;
    }

    // The same side left to the computer is not checked.
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    page->game->teams[0]->game_lineup[4].player_id = page->game->teams[0]->game_lineup[2].player_id;
    page->game->human_substitutions[0] = 0;
    GAME* game = page->game;
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_START_GAME, 0), WM_RESULT_SWITCH);
    EXPECT_EQ(page->game, nullptr);
    EXPECT_EQ(game->awaiting_start, 0) << "started";
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    ASSERT_NE(current_game_page(), nullptr);
    EXPECT_EQ(current_game_page()->mode, GAME_MODE_BROADCAST);
    EXPECT_EQ(current_game_page()->game, game);
}

TEST_F(GameCommands, TheMoundVisitHearsThePitchersFatigue)
{
    struct CASE {
        int32_t pitches;
        int32_t limit;
        int32_t fatigue;
        const char* answer;
    };
    const CASE cases[] = {
        {5, 0, 0, "I am perfectly fine... let me pitch, please!"},
        {85, 100, 1, "I'm OK Sir, I have some left in me."},
        {84, 100, 0, "I am perfectly fine... let me pitch, please!"},
        {105, 100, 2, "I'm tiring a bit at the moment. But I got some strikes left!"},
        {106, 100, 2, "I'm tiring a bit at the moment. But I got some strikes left!"},
        {66, 60, 3, "Yeah, feeling a bit worn down, your call!"},
        {110, 100, 3, "Yeah, feeling a bit worn down, your call!"},
        {117, 100, 4, "I'm pretty much done, time for the shower."},
        {125, 100, 5, "I'm exhausted! I suggest relieving me."},
        {135, 100, 6, "Get me out of here, I can barely lift my arm!"},
    };
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(game->pitcher, nullptr);
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.pitches) + " of " + std::to_string(c.limit));
        game->pitcher->game_block.game_pitch_count = c.pitches;
        game->pitcher->game_block.game_stamina = c.limit;
        game->mound_visited[game->fielding_side] = 0;
        EXPECT_EQ(game->get_pitcher_tiredness(), c.fatigue);
        EXPECT_EQ(page->handle(nullptr, GAME_CODE_VISIT_MOUND, 0), WM_RESULT_REBUILD_PAGE);
        const SHOWN_BOX box = topmost_box();
        EXPECT_EQ(box.text, c.answer);
        EXPECT_EQ(box.topic, GAME_TOPIC_PITCHER_COMMENT);
        EXPECT_EQ(game->mound_visited[game->fielding_side], 1);
        close_boxes();
    }
}

TEST_F(GameCommands, TheBoxButtonsGrowEachBoxToItsLargestAndShrinkToNothing)
{
    auto* page = new GAME_PAGE(GAME_MODE_BROADCAST, 0, false);
    struct CASE {
        int32_t code;
        int32_t box;
        int32_t presses;
        int16_t from;
        int16_t size;
    };
    const CASE cases[] = {
        {GAME_CODE_ENLARGE_BOX, 1, 5, 0, 4},  {GAME_CODE_ENLARGE_BOX, 2, 5, 0, 2},
        {GAME_CODE_ENLARGE_BOX, 5, 5, 0, 1},  {GAME_CODE_SHRINK_BOX, 1, 1, 0, 0},
        {GAME_CODE_SHRINK_BOX, 1, 2, 3, 1},   {GAME_CODE_CLOSE_BOX, 3, 1, 1, -1},
        {GAME_CODE_ENLARGE_BOX, 12, 3, -1, 1}, {GAME_CODE_SHRINK_BOX, 12, 1, 0, 0},
        {GAME_CODE_SHRINK_BOX, 7, 3, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " box " + std::to_string(c.box));
        local_user.widget_state[c.box - 1] = c.from;
        for (int32_t i = 0; i < c.presses; ++i)
            EXPECT_EQ(page->handle(nullptr, c.code, c.box), WM_RESULT_REBUILD_PAGE);
        EXPECT_EQ(local_user.widget_state[c.box - 1], c.size);
    }
    // A box number no box has changes nothing.
    for (int32_t box : {0, 13, -4})
        EXPECT_EQ(page->handle(nullptr, GAME_CODE_ENLARGE_BOX, box), WM_RESULT_REBUILD_PAGE);
}

TEST_F(GameCommands, QuickPlayStopsWhereItsCommandSays)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);

    // To the third inning, and asked again there: one pitch only.
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_QUICK_TO_INNING + 3, 0), WM_RESULT_REBUILD_PAGE);
    ASSERT_EQ(scheduled->innings, 3);
    EXPECT_EQ(game->auto_play, 0);
    EXPECT_EQ(page->pitch_phase, 2);
    const int32_t pitches = game->pitches_thrown;
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_QUICK_TO_INNING + 3, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(game->pitches_thrown, pitches + 1);

    // Until a runner reaches second or third; with one there already the
    // current play alone.
    for (int32_t tries = 0; tries < 40 && !(game->runner[1] || game->runner[2]); ++tries)
        page->handle(nullptr, GAME_CODE_QUICK_UNTIL_RISP, 0);
    ASSERT_TRUE(game->runner[1] || game->runner[2]);
    const size_t entries = game->replay ? game->replay->entries.size() : 0;
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_QUICK_UNTIL_RISP, 0), WM_RESULT_NONE);
    ASSERT_NE(game->replay, nullptr);
    EXPECT_EQ(game->replay->entries.size(), entries + 1) << "one play";
    EXPECT_EQ(page->play_pending, 1) << "its lines are written as a play";
    page->dismiss_play();

    EXPECT_EQ(page->handle(nullptr, GAME_CODE_QUICK_GAME, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(game->game_over, 1) << "the whole game in one call";
}

TEST_F(GameCommands, WhileAPlayIsWrittenOnlyTheSettingsAreTaken)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->frame, nullptr);
    page->play_pending = 1;
    page->frame->selected_id = GAME_MODE_OPTIONS;
    EXPECT_EQ(page->handle(page->frame, 0, 0), WM_RESULT_NONE) << "no tab change";
    EXPECT_EQ(page->game, game);
    const int32_t intent = game->chosen_defence_intent;
    const int32_t phase = page->pitch_phase;
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_PITCHING_DECISION + 1, 0), WM_RESULT_NONE);
    EXPECT_EQ(game->chosen_defence_intent, intent);
    EXPECT_EQ(page->pitch_phase, phase);
    local_user.pause_after_each_play = 0;
    page->handle(nullptr, GAME_CODE_PAUSE_AFTER_PLAY, 1);
    EXPECT_EQ(local_user.pause_after_each_play, 1) << "a setting still applies";
    page->play_pending = 0;
    EXPECT_EQ(page->handle(page->frame, 0, 0), WM_RESULT_SWITCH);
}

TEST_F(GameCommands, LeavingAFinishedGamePostsTheRecapAndStoresTheReplay)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->handle(nullptr, GAME_CODE_QUICK_GAME, 0), WM_RESULT_REBUILD_PAGE);
    ASSERT_EQ(game->game_over, 1);
    auto* named = static_cast<PLAYER*>(game->teams[1]->game_roster_list.get(0));
    ASSERT_NE(named, nullptr);
    named->set_first_name(database, "Milo");
    named->set_last_name(database, "Varga");
    game->recap_subject.set("Late drama at home");
    game->recap_text.set((std::string(named->get_full_name(false).c_str()) + " settled it.").c_str());
    const int32_t messages = database->messages.count;
    wm_areas[WM_AREA_CONTENT]->hide(true, true);

    EXPECT_TRUE(database->world->is_game_running(scheduled)) << "the screen holds it";
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_LEAVE_GAME, 0), WM_RESULT_REBUILD_PAGES);
    EXPECT_EQ(page->game, nullptr);
    EXPECT_FALSE(database->world->is_game_running(scheduled)) << "the screen let go";
    ASSERT_EQ(database->messages.count, messages + 1);
    const auto* message = static_cast<const MAIL_MESSAGE*>(database->messages.get(messages));
    EXPECT_EQ(message->player_id[0], named->id) << "the named player is linked";
    EXPECT_TRUE(scheduled->played);
    EXPECT_TRUE(fs::exists(replay_path()));
    EXPECT_FALSE(wm_areas[WM_AREA_GAME]->shown);
    EXPECT_TRUE(wm_areas[WM_AREA_CONTENT]->shown);
}

// A screen that could not be made leaves no mark of its game: the pages
// offer it again.
TEST_F(GameCommands, AFailedOpeningLeavesTheGameFree)
{
    GAME* game = start_game_for_human(scheduled);
    ASSERT_NE(game, nullptr);
    const GAME_SCREEN_OPENER kept = registered_game_screen_opener();
    register_game_screen_opener([](GAME*, int32_t) { return false; });
    EXPECT_FALSE(app_open_game_screen(game, GAME_MODE_BROADCAST));
    register_game_screen_opener(kept);
    EXPECT_FALSE(database->world->is_game_running(scheduled));
    EXPECT_FALSE(database->world->team_in_running_game(scheduled->home_team));
    release_screen_game(game);
}

TEST_F(GameCommands, SaveAndLeaveStoresTheGameOrHandsItToTheRealTimeDay)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    page->handle(nullptr, GAME_CODE_QUICK_TO_INNING + 4, 0);
    const int32_t runs[2] = {scheduled->runs[0], scheduled->runs[1]};
    const int16_t outs = game->outs;
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_SAVE_AND_LEAVE, 0), WM_RESULT_REBUILD_PAGES);
    EXPECT_EQ(page->game, nullptr);
    EXPECT_FALSE(database->world->is_game_running(scheduled)) << "stored, and off the screen";
    EXPECT_TRUE(fs::exists(root / "replays" / ("game_" + std::to_string(scheduled->game_id) + ".gam")));
    EXPECT_FALSE(wm_areas[WM_AREA_GAME]->shown);

    GAME* resumed = start_game_for_human(scheduled);
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(scheduled->innings, 4);
    EXPECT_EQ(scheduled->runs[0], runs[0]);
    EXPECT_EQ(scheduled->runs[1], runs[1]);
    EXPECT_EQ(resumed->outs, outs);
    wm_areas[WM_AREA_GAME]->show(true);  // as the opener shows it
    wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
    page = open_live(resumed);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->game, resumed);

    // With real-time games running the world takes it, in start order.
    auto* running = new COUNTED_GAME;
    running->start_seconds = 24 * 3600;
    database->world->games_in_progress.add(running);
    page->dismiss_play();  // a play being written takes no command
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_SAVE_AND_LEAVE, 0), WM_RESULT_REBUILD_PAGES);
    ASSERT_EQ(database->world->games_in_progress.count, 2);
    EXPECT_EQ(database->world->screen_game.game, nullptr) << "the day holds it now, not the screen";
    EXPECT_EQ(database->world->games_in_progress.get(0), resumed);
    EXPECT_EQ(database->world->games_in_progress.get(1), running);
    EXPECT_EQ(resumed->auto_play, 1);
    const int32_t start = scheduled->time;
    EXPECT_EQ(database->world->rts_clock, resumed->game_seconds + ((start / 100) * 60 + start % 100) * 60);
}

TEST_F(GameCommands, TheReplayIsSavedUnderAPlainNameOnly)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->handle(nullptr, GAME_CODE_QUICK_GAME, 0), WM_RESULT_REBUILD_PAGE);
    const std::string html = "<html><body>\n<p>Box score line one</p>\n" + std::string(12000, 'x') + "\n</body></html>\n";
    write_box_page(html);

    for (const std::string& bad : {std::string("../x"), std::string("a/b"), std::string(".."), std::string(40, 'n')}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(page->save_replay_as(bad.c_str(), false));
        EXPECT_NE(topmost_box().text, "");
        close_boxes();
    }
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root / "replays"))
        ++files;
    EXPECT_EQ(files, 0u) << "nothing written";
    EXPECT_FALSE(fs::exists(root / "x.rpl"));

    EXPECT_TRUE(page->save_replay_as("my game", false));
    const SHOWN_BOX saved = topmost_box();
    EXPECT_EQ(saved.topic, GAME_TOPIC_FILE_SAVED);
    EXPECT_EQ(saved.text, "File saved as:\n" + (root / "replays" / "my game.rpl").string());
    close_boxes();
    GAME_REPLAY read;
    DATA_FILE* file = open_data_file_savely(0, database->replays_folder, "my game.rpl", true);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(read.get_from_data_device(file) && !file->error);
    close_data_file(&file);
    EXPECT_EQ(std::string(read.extra_text.c_str()), html) << "the page whole, its line breaks kept";
    EXPECT_EQ(read.entries.size(), game->replay->entries.size());

    // A name in use is replaced only when the user says so.
    EXPECT_FALSE(page->save_replay_as("my game", false));
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_REPLACE_REPLAY, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(topmost_box().topic, GAME_TOPIC_FILE_SAVED);
    close_boxes();
}

TEST_F(GameCommands, AnUnknownParkAndAMissingSourceAreIgnored)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    PARK* park = game->park;
    for (int32_t id : {0, -3, 99999})
        EXPECT_EQ(page->handle(nullptr, GAME_CODE_BALLPARK, id), WM_RESULT_NONE);
    EXPECT_EQ(game->park, park);
    EXPECT_EQ(GAME_PAGE::handle_callback(nullptr, nullptr, 1003), WM_RESULT_NONE);
    close_boxes();
    WM_SCRIPT label(nullptr, 0, 0, 10, 10, "");
    EXPECT_EQ(GAME_PAGE::handle_callback(&label, nullptr, 1003), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(panel_selections.view_kind, 3);
    EXPECT_EQ(GAME_PAGE::handle_callback(&label, nullptr, 999), WM_RESULT_NONE);
    panel_selections.view_kind = 0;
}

// ---- The layout -------------------------------------------------------------------------------------

std::vector<std::string> tab_captions(const PANEL_FRAME* frame)
{
    std::vector<std::string> captions;
    for (int32_t i = 0; frame && i < frame->tab_count; ++i)
        captions.push_back(frame->tabs[i].caption);
    return captions;
}

TEST_F(GameCommands, TheFrameShowsThePreGameTabsThenTheLiveOnesAndTheBottomBarAtTheEnd)
{
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(tab_captions(page->frame),
              (std::vector<std::string>{"Options & Preview", "Team Stats", club(0) + " Lineup & Starting Pitcher",
                                        club(1) + " Lineup & Starting Pitcher"}));
    EXPECT_EQ(page->frame->height, WM_TEST_BENCH::height) << "the whole page";
    EXPECT_EQ(page->leave_button, nullptr);

    EXPECT_EQ(page->handle(nullptr, GAME_CODE_START_GAME, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(tab_captions(page->frame),
              (std::vector<std::string>{"DUZ Broadcast", "DUZ Webcast", "DUZ Network", club(0) + " Substitutions",
                                        club(1) + " Substitutions", "Options", "Box Score", "Game Log"}));
    EXPECT_EQ(page->frame->height, WM_TEST_BENCH::height - page->lower_area_height);
    EXPECT_GT(page->lower_area_height, 0);
    ASSERT_NE(page->leave_button, nullptr);
    EXPECT_STREQ(page->leave_button->get_text(), "Save & Leave") << "before the end the way out saves the game";

    page->handle(nullptr, GAME_CODE_QUICK_GAME, 0);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page->leave_button, nullptr);
    EXPECT_STREQ(page->leave_button->get_text(), "LEAVE GAME ");
    EXPECT_EQ(int32_t(reinterpret_cast<intptr_t>(page->leave_button->user_data)), GAME_CODE_LEAVE_GAME);
}

TEST_F(GameCommands, TheBoxScoreOpensTheRecapWriterBelowAShorterPage)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    page->handle(nullptr, GAME_CODE_QUICK_GAME, 0);
    write_box_page("<html><body bgcolor=\"#F4F1E8\"><font color=\"#1B1B1B\"><h1>Away 15, Home 5</h1>"
                   "<p>Final: the visitors pulled away late.</p></font></body></html>");
    game->recap_subject.set("Home hold on");
    game->recap_text.set("A tidy relief outing closed it out.");
    ASSERT_NE(page->hand_over(GAME_MODE_BOX_SCORE, 0, false), nullptr);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_EQ(page->mode, GAME_MODE_BOX_SCORE);
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_RECAP, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->recap_open, 1);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();  // the browser shows its page
    const int32_t written = box_scores_written;
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_RECAP, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->recap_open, 0);
    EXPECT_EQ(box_scores_written, written + 1) << "the finished recap goes into the page";
}


TEST_F(GameCommands, AHumanControlChoiceGoesToTheOptionsTheDefaultAndTheGame)
{
    // A commissioner may decide for both clubs.
    commissioner_in_charge();
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    struct CASE {
        int32_t code;
        int which;
        uint8_t* live;
    };
    const CASE cases[] = {
        {GAME_CODE_HUMAN_OFFENSE, SWITCH_OFFENSE, &game.human_offence_intents[1]},
        {GAME_CODE_HUMAN_BASERUNNING, SWITCH_BASERUNNING, &game.human_baserunning[1]},
        {GAME_CODE_HUMAN_PITCHING, SWITCH_PITCHING, &game.human_defence_intents[1]},
        {GAME_CODE_HUMAN_DEFENSE, SWITCH_DEFENSE, &game.human_positioning[1]},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        for (int32_t choice : {1, 0}) {
            WM_LIST_BOX menu(skin_style("LIST_BOX_ITEM"), skin_style("LIST_BOX_POPUP"), skin_style("LIST_BOX_READOUT"), 0, 0, 100, 20,
                             nullptr, nullptr, 0, nullptr);
            menu.selected_value = choice;
            page->handle(&menu, c.code, 1);
            EXPECT_EQ(*c.live, choice);
            EXPECT_EQ(*game.options->get_switch(1, c.which), choice ? 0 : 1) << "the options keep the computer's flag";
            EXPECT_EQ(remembered_computer_switch(c.which), choice ? 0 : 1) << "and the later games' default";
        }
    }
    // The computer takes over the substitutions before the start: it
    // mends the lineup and names a starter.
    TEAM& team = *game.teams[0];
    team.game_lineup[3].player_id = 0;
    team.position_players[1] = 0;
    ASSERT_NE(game.check_start_lineup(0, nullptr), 0);
    WM_LIST_BOX menu(skin_style("LIST_BOX_ITEM"), skin_style("LIST_BOX_POPUP"), skin_style("LIST_BOX_READOUT"), 0, 0, 100, 20,
                             nullptr, nullptr, 0, nullptr);
    menu.selected_value = 0;
    page->handle(&menu, GAME_CODE_HUMAN_SUBSTITUTIONS, 0);
    EXPECT_EQ(game.human_substitutions[0], 0);
    EXPECT_EQ(game.check_start_lineup(0, nullptr), 0) << "repaired";
}

// A commissioner's forced result is played out at once, as "At Bat" plays
// the at-bat; anybody else's changes nothing and plays nothing.
TEST_F(GameCommands, AForcedResultPlaysTheAtBatOutForACommissionerOnly)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    page->dismiss_play();
    HUMAN_MANAGER* manager = add_manager(0, "Iva", "Lund");
    database->active_human_manager = manager;
    for (const bool commissioner : {false, true}) {
        SCOPED_TRACE(commissioner);
        manager->set_commissioner_mode(commissioner);
        PLAYER* batter = game->batter;
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(batter->game_block.game_batting_line, nullptr);
        const int32_t home_runs = batter->game_block.game_batting_line->hr;
        const int32_t lines = game->play_lines.count;
        EXPECT_EQ(page->handle(nullptr, GAME_CODE_FORCE_RESULT, RESULT_HOME_RUN), WM_RESULT_NONE);
        EXPECT_EQ(batter->game_block.game_batting_line->hr, home_runs + (commissioner ? 1 : 0))
            << "the at-bat played out";
        EXPECT_EQ(page->play_pending, commissioner ? 1 : 0) << "its lines are to be written";
        if (!commissioner) {
            EXPECT_EQ(game->play_lines.count, lines);
        }
    }
    manager->set_commissioner_mode(false);
    database->active_human_manager = nullptr;
}

TEST_F(GameCommands, ABrokenHumanLineupOpensItsSubstitutionsAndAPitchingFielderIsToldOnce)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    page->dismiss_play();
    const int fielding = game->fielding_side;
    game->human_substitutions[fielding] = 1;
    TEAM& team = *game->teams[fielding];
    const LINEUP_SPOT kept = team.game_lineup[5];
    team.game_lineup[5].player_id = 0;
    build_again(page);
    EXPECT_EQ(page->mode, GAME_MODE_TEAM_0_LINEUP + fielding);
    EXPECT_EQ(topmost_box().text, "You have an incomplete lineup or a defensive position missing.");
    EXPECT_EQ(topmost_box().topic, 20000003) << "the general topic: the box has none of its own";
    close_boxes();
    team.game_lineup[5] = kept;

    // A position player on the mound: the notice once.
    page->mode = GAME_MODE_BROADCAST;
    PLAYER* pitching = game->side_pitcher[fielding];
    ASSERT_NE(pitching, nullptr);
    const uint8_t listed = pitching->position;
    pitching->position = 6;
    build_again(page);
    EXPECT_EQ(topmost_box().text, "You have selected a position player to pitch.");
    EXPECT_EQ(topmost_box().topic, GAME_TOPIC_POSITION_PLAYER_PITCHING);
    close_boxes();
    build_again(page);
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr) << "told once";
    pitching->position = listed;

    // A human who pitches for the fielding side is not offered the pause.
    auto has_pause = [](const GAME_PAGE* p) {
        for (const WM_SCREEN_OBJECT* object : p->frame->header_objects)
            if (dynamic_cast<const WM_CHECK_BOX*>(object))
                return true;
        return false;
    };
    EXPECT_TRUE(has_pause(page));
    game->human_defence_intents[fielding] = 1;
    build_again(page);
    EXPECT_FALSE(has_pause(page));
}

TEST_F(GameCommands, TheDesignatedHitterConfirmationNeedsADesignatedHitter)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    page->dismiss_play();
    page->lineup_team = 1;
    page->position_choice = 7;
    LINEUP_SPOT before[TEAM_LINEUP_SPOTS];
    std::copy(std::begin(game->teams[1]->game_lineup), std::end(game->teams[1]->game_lineup), before);
    for (const LINEUP_SPOT& spot : before)
        ASSERT_NE(spot.position, 10) << "no DH in this game";
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_DH_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP);
    for (int32_t slot = 0; slot < TEAM_LINEUP_SPOTS; ++slot) {
        EXPECT_EQ(game->teams[1]->game_lineup[slot].player_id, before[slot].player_id);
        EXPECT_EQ(game->teams[1]->game_lineup[slot].position, before[slot].position);
    }
}

TEST_F(GameCommands, TheBoxScorePageIsReadWholeUpToItsLimit)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    KELM_STRING page;
    EXPECT_FALSE(read_game_box_page(scheduled->game_id, &page)) << "no page yet";
    write_box_page("line one\nline two\n");
    EXPECT_TRUE(read_game_box_page(scheduled->game_id, &page));
    EXPECT_STREQ(page.c_str(), "line one\nline two\n");
    write_box_page(std::string(GAME_BOX_PAGE_MAX + 1, 'b'));
    EXPECT_FALSE(read_game_box_page(scheduled->game_id, &page)) << "past the limit";
    EXPECT_STREQ(page.c_str(), "");
    release_screen_game(game);
}

}  // namespace

// ---- The manager's orders, the quick-play bar and the controls box ----------------------

class GameOrders : public GameScreen {
protected:
    // The live page of a started game, its first play dismissed.
    GAME_PAGE* live_page()
    {
        GAME* game = started_game();
        if (!game)
            return nullptr;
        GAME_PAGE* page = open_live(game);
        if (page)
            page->dismiss_play();
        return page;
    }
    // The command button labelled "N - name", or null.
    static WM_BUTTON* order_button(const GAME_PAGE& page, const std::string& name)
    {
        for (int32_t i = 0; i < GAME_COMMAND_BUTTONS; ++i) {
            WM_BUTTON* button = page.command_buttons[i];
            if (button && button->shown && button->get_text() == std::to_string(i + 1) + " - " + name)
                return button;
        }
        return nullptr;
    }
    // Players of the batting side stand in as runners.
    static void put_runners(GAME& game, bool first, bool second, bool third)
    {
        TEAM* team = game.teams[game.batting_side == 1 ? 1 : 0];
        for (int base = 0; base < 3; ++base) {
            const bool on = base == 0 ? first : base == 1 ? second : third;
            game.runner[base] = on ? static_cast<PLAYER*>(team->game_roster_list.get(base + 1)) : nullptr;
        }
    }
};

TEST_F(GameOrders, EachOrderIsOfferedOnlyWhenTheBasesAndTheCountAllowIt)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    ASSERT_NE(page->command_buttons[0], nullptr);
    struct CASE {
        const char* what;
        int phase;
        bool first, second, third;
        int16_t strikes;
        std::vector<std::pair<std::string, bool>> orders;  // name, enabled
    };
    const CASE cases[] = {
        {"bases empty, batting", 4, false, false, false, 0,
         {{"Swing Away", true}, {"Take Pitch", true}, {"Bunt for Hit", true}, {"Steal 2nd Base", false},
          {"Steal 3rd Base", false}, {"Steal Home", false}, {"Double Steal", false}, {"Send Forced", false},
          {"Hit & Run", false}, {"Run & Hit", false}, {"Squeeze Bunt", false}, {"Safety Squeeze", false}}},
        {"bases empty, pitching", 3, false, false, false, 0,
         {{"Pitch", true}, {"Hold Runner(s)", false}, {"Throw to 1st", false}, {"Throw to 2nd", false},
          {"Throw to 3rd", false}, {"Pitch Out", true}, {"Intentional Walk", true}, {"Hit Batter", true},
          {"Visit Mound", true}}},
        {"first and second, batting", 4, true, true, false, 1,
         {{"Bunt", true}, {"Steal 2nd Base", false}, {"Steal 3rd Base", true}, {"Double Steal", true},
          {"Send Forced", true}, {"Hit & Run", true}, {"Steal Home", false}}},
        {"first and second, pitching", 3, true, true, false, 1,
         {{"Hold Runner(s)", true}, {"Throw to 1st", false}, {"Throw to 2nd", true}, {"Throw to 3rd", false}}},
        {"loaded, two strikes", 4, true, true, true, 2,
         {{"Take Pitch", false}, {"Bunt", false}, {"Steal Home", true}, {"Squeeze Bunt", true},
          {"Safety Squeeze", false}, {"Steal 2nd Base", false}, {"Steal 3rd Base", false}, {"Double Steal", false}}},
        {"third alone", 4, false, false, true, 0, {{"Safety Squeeze", true}, {"Squeeze Bunt", true}, {"Bunt", true}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        put_runners(game, c.first, c.second, c.third);
        game.strikes = c.strikes;
        page->pitch_phase = c.phase;
        page->refresh_strategy_commands();
        for (const auto& [name, enabled] : c.orders) {
            WM_BUTTON* button = order_button(*page, name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->enabled, enabled) << name;
        }
        EXPECT_EQ(order_button(*page, c.phase == 4 ? "Pitch" : "Swing Away"), nullptr) << "one side's orders at a time";
        EXPECT_EQ(page->defense_label->shown, true);
        EXPECT_EQ(page->infield_menu->shown, c.phase == 3) << "the alignments are the fielding side's";
    }
    // The visit is spent for this side: still shown, no longer given.
    game.mound_visited[game.fielding_side == 1 ? 1 : 0] = 1;
    page->pitch_phase = 3;
    page->refresh_strategy_commands();
    ASSERT_NE(order_button(*page, "Visit Mound"), nullptr);
    EXPECT_FALSE(order_button(*page, "Visit Mound")->enabled);
    EXPECT_EQ(reinterpret_cast<intptr_t>(order_button(*page, "Pitch Out")->user_data), 20) << "8th is Pitch Out";
    EXPECT_EQ(reinterpret_cast<intptr_t>(page->command_buttons[9]->user_data), 19) << "the 10th, key 0";
    put_runners(game, false, false, false);
    game.strikes = 0;
}

TEST_F(GameOrders, TheBattingLabelTellsTheAlignmentAndANewPitcher)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    auto* label = dynamic_cast<WM_SCRIPT*>(page->defense_label);
    ASSERT_NE(label, nullptr);
    struct CASE {
        int32_t infield, outfield;
        const char* text;
    };
    const CASE cases[] = {
        {1, 1, "Defense: IF Normal; OF Normal"},
        {4, 3, "Defense: IF Third In; OF Deep"},
        {8, 2, "Defense: IF Shift Right; OF In"},
        {0, 9, "Defense: IF Normal; OF Normal"},  // a damaged value reads as the usual one
    };
    page->pitch_phase = 4;
    for (const CASE& c : cases) {
        game.infield_positioning = c.infield;
        game.outfield_positioning = c.outfield;
        page->refresh_strategy_commands();
        EXPECT_STREQ(label->get_text(), c.text);
    }
    // A reliever who has not thrown yet.
    const int fielding = game.fielding_side == 1 ? 1 : 0;
    PLAYER* pitching = game.side_pitcher[fielding];
    ASSERT_NE(pitching, nullptr);
    const int32_t thrown = pitching->game_block.game_pitch_count;
    const int16_t used = game.pitchers_used[fielding];
    pitching->game_block.game_pitch_count = 0;
    game.pitchers_used[fielding] = 2;
    page->refresh_strategy_commands();
    EXPECT_STREQ(label->get_text(), "NEW PITCHER!!          Defense: IF Normal; OF Normal");
    pitching->game_block.game_pitch_count = thrown;
    game.pitchers_used[fielding] = used;
}

TEST_F(GameOrders, AfterThePlayOnlyContinueIsOfferedAndOnlyWithThePauseOn)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    page->pitch_phase = 5;
    for (const uint8_t pause : {0, 1}) {
        SCOPED_TRACE(pause);
        local_user.pause_after_each_play = pause;
        page->refresh_strategy_commands();
        int32_t shown = 0;
        for (WM_BUTTON* button : page->command_buttons)
            shown += button && button->shown;
        EXPECT_EQ(shown, pause);
        if (pause) {
            EXPECT_STREQ(page->command_buttons[0]->get_text(), "1 - Continue");
            EXPECT_EQ(reinterpret_cast<intptr_t>(page->command_buttons[0]->user_data), GAME_CODE_CONTINUE);
        }
        EXPECT_TRUE(page->at_bat_button->shown) << "quick play stays on offer";
    }
    // A human side at the plate: nothing of the watcher's.
    page->game->human_offence_intents[page->game->batting_side == 1 ? 1 : 0] = 1;
    page->refresh_strategy_commands();
    EXPECT_FALSE(page->command_buttons[0]->shown);
    EXPECT_FALSE(page->at_bat_button->shown);
    EXPECT_FALSE(page->pitch_mode_button->shown);
    page->game->human_offence_intents[0] = page->game->human_offence_intents[1] = 0;
    local_user.pause_after_each_play = 0;
}

// A human pitching: the game waits at the fielding decision; the keys give
// the orders there.
TEST_F(GameOrders, TheDigitKeysGiveTheOrdersAndSpacePlaysTheAtBat)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    const int fielding = game.fielding_side == 1 ? 1 : 0;
    game.human_defence_intents[fielding] = 1;
    const auto waits_for_pitching = [&](GAME_PAGE* p) {
        return p->game == &game && p->pitch_phase == 3 && !p->play_pending && p->command_buttons[7] &&
               p->command_buttons[7]->shown;
    };
    struct CASE {
        char key;
        int32_t intent;  // the pitching decision given
    };
    // Each play written is dismissed as the user would.
    const auto to_the_pitching_decision = [&] {
        for (int32_t plays = 0; plays < 200; ++plays) {
            if (!frames_until([&](GAME_PAGE* p) { return p->play_shown || waits_for_pitching(p); }))
                return false;
            if (waits_for_pitching(current_game_page()))
                return true;
            current_game_page()->dismiss_play();
        }
        return false;
    };
    for (const CASE c : {CASE{'8', 10}, CASE{'0', 9}}) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(to_the_pitching_decision());
        game.chosen_defence_intent = -1;
        queue_typed_char(c.key);
        frame_at(BENCH_CLOCK::now_ms + 10);
        EXPECT_EQ(game.chosen_defence_intent, c.intent);
    }
    ASSERT_TRUE(to_the_pitching_decision());
    const int32_t pitches = game.pitches_thrown;
    last_key = VK_SPACE;
    frame_at(BENCH_CLOCK::now_ms + 10);
    EXPECT_GT(game.pitches_thrown, pitches);
    EXPECT_EQ(current_game_page()->play_pending, 1) << "the play's lines are on their way";
    game.human_defence_intents[fielding] = 0;
}

TEST_F(GameOrders, TheQuickPlayBarOffersTheInningsStillAheadUpToTheNinth)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    struct CASE {
        uint8_t inning;
        int32_t first, last;  // the inning buttons offered; first > last for none
    };
    const CASE cases[] = {{1, 2, 9}, {5, 6, 9}, {8, 9, 9}, {9, 10, 9}, {12, 10, 9}, {255, 10, 9}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.inning));
        scheduled->innings = c.inning;
        build_again(page);
        ASSERT_NE(page->at_bat_button, nullptr);
        for (int32_t i = 0; i < GAME_QUICK_PLAY_TO_BUTTONS; ++i) {
            WM_BUTTON* button = page->quick_play_to_buttons[i];
            const bool offered = i >= c.first && i <= c.last;
            ASSERT_EQ(button != nullptr, offered) << i;
            if (offered) {
                EXPECT_STREQ(button->get_text(), ordinal_text(i));
                EXPECT_EQ(reinterpret_cast<intptr_t>(button->user_data), GAME_CODE_QUICK_TO_INNING + i);
            }
        }
        EXPECT_STREQ(page->leave_button->get_text(), "Save & Leave");
        EXPECT_EQ(reinterpret_cast<intptr_t>(page->leave_button->user_data), GAME_CODE_SAVE_AND_LEAVE);
    }
    // Left to right in the bar, each after the one before.
    const WM_BUTTON* order[] = {page->at_bat_button, page->half_inning_button, page->inning_button,
                                page->risp_button, page->game_button, page->leave_button};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_GT(order[i]->x, order[i - 1]->x + order[i - 1]->width);
    EXPECT_EQ(page->half_inning_button->x, page->at_bat_button->x + page->at_bat_button->width + 2);
    EXPECT_GE(page->at_bat_button->y, WM_TEST_BENCH::height - page->lower_area_height);
    // The fullest bar, in the first inning, still ends inside a window
    // 1024 wide.
    ASSERT_EQ(WM_TEST_BENCH::width, 1024);
    scheduled->innings = 1;
    build_again(page);
    ASSERT_NE(page->leave_button, nullptr);
    EXPECT_LE(page->leave_button->x + page->leave_button->width, WM_TEST_BENCH::width);

    // A finished game has no bar.
    page->game->game_over = 1;
    build_again(page);
    EXPECT_EQ(page->at_bat_button, nullptr);
    EXPECT_EQ(page->game_button, nullptr);
    page->game->game_over = 0;
}

TEST_F(GameOrders, TheControlsBoxStandsBelowTheFieldAtTheRight)
{
    struct CASE {
        int32_t width, height;
        GAME_CONTROLS_GEOMETRY place;
    };
    const CASE cases[] = {
        {1024, 768, {602, 600, 1024, 767}},
        {1024, 700, {602, 540, 1024, 699}},
        {1200, 768, {602, 600, 1062, 767}},
    };
    for (const CASE& c : cases) {
        const GAME_CONTROLS_GEOMETRY place = game_controls_geometry(c.width, c.height);
        EXPECT_EQ(place.left, c.place.left);
        EXPECT_EQ(place.top, c.place.top);
        EXPECT_EQ(place.right, c.place.right);
        EXPECT_EQ(place.bottom, c.place.bottom);
    }
    // The play-by-play box takes the same place, or the whole height when
    // big; its rows grow with the user's size, on a large screen and in the
    // big box, and a damaged size is held to the sizes offered.
    struct PBP_CASE {
        int32_t width, height;
        bool big;
        GAME_CONTROLS_GEOMETRY place;
    };
    const PBP_CASE pbp_cases[] = {
        {1024, 768, false, {600, 600, 1024, 767}},
        {1024, 700, false, {600, 540, 1024, 699}},
        {1280, 768, false, {600, 600, 1060, 767}},
        {1024, 768, true, {600, 0, 1024, 767}},
    };
    for (const PBP_CASE& c : pbp_cases) {
        const GAME_CONTROLS_GEOMETRY place = game_pbp_box_geometry(c.width, c.height, c.big);
        EXPECT_EQ(place.left, c.place.left);
        EXPECT_EQ(place.top, c.place.top);
        EXPECT_EQ(place.right, c.place.right);
        EXPECT_EQ(place.bottom, c.place.bottom);
    }
    struct ROW_CASE {
        int32_t font_size;
        bool big;
        int32_t screen_width, screen_height, row;
    };
    const ROW_CASE rows[] = {
        {0, false, 1024, 768, 16},  {-4, false, 1024, 768, 12}, {8, false, 1024, 768, 24},
        {0, false, 1280, 1024, 18}, {0, false, 1280, 800, 16},  {0, true, 800, 600, 18},
        {-500, false, 1024, 768, 12}, {70000, false, 1024, 768, 24},
    };
    for (const ROW_CASE& c : rows)
        EXPECT_EQ(game_pbp_row_height(c.font_size, c.big, c.screen_width, c.screen_height), c.row) << c.font_size;

    // The webcast view's box (the broadcast view has a controls box of its
    // own among its boxes).
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(app_open_game_screen(game, GAME_MODE_WEBCAST));
    WM_TEST_BENCH::frame();
    GAME_PAGE* page = current_game_page();
    ASSERT_NE(page, nullptr);
    page->dismiss_play();
    ASSERT_NE(page->controls_box, nullptr);
    ASSERT_NE(page->pbp_box, nullptr);
    // In the frame's content, as the overlay panel that ends above it: the
    // page's own corner would set it the frame's margins higher, over the
    // overlay's last rows.
    ASSERT_NE(page->frame, nullptr);
    const WM_SCREEN_OBJECT* content = page->frame->content;
    ASSERT_NE(content, nullptr);
    const GAME_CONTROLS_GEOMETRY place =
        game_controls_geometry(page->frame->get_content_width(), page->frame->get_content_height());
    EXPECT_EQ(page->controls_box->x - content->x, place.left);
    EXPECT_EQ(page->controls_box->y - content->y, place.top);
    EXPECT_EQ(page->controls_box->y + page->controls_box->height - 1 - content->y, place.bottom);
    EXPECT_EQ(page->pbp_box->y + page->pbp_box->height - 1 - content->y, place.bottom);
    EXPECT_EQ(page->pbp_box->y, page->controls_box->y) << "one in the other's place";
    EXPECT_EQ(page->pbp_box->x, page->controls_box->x - 2);
    EXPECT_EQ(page->pbp_box->y + page->pbp_box->height, page->controls_box->y + page->controls_box->height);
    ASSERT_NE(page->continue_hint, nullptr);
    EXPECT_EQ(page->continue_hint->y, page->pbp_box->y + 1) << "the hint heads the box";
    EXPECT_STREQ(dynamic_cast<WM_BUTTON*>(page->continue_hint)->get_text(), "") << "no pause, no hint";
    // The lines share the box in (height - 32) / (row + 1) rows, fewer when
    // rows of the text's height would not fit so many.
    ASSERT_NE(page->pbp_grid, nullptr);
    EXPECT_GT(page->pbp_grid->rows_per_page, 0);
    EXPECT_EQ(page->pbp_grid->rows_per_page,
              game_pbp_grid_rows(page->pbp_box->height, game_pbp_row_height(local_user.pbp_font_size, false, 1024, 768),
                                 page->pbp_grid->height, pbp_grid_row_height(page->pbp_style, *skin_style("GRID_BLANK"))));
    struct ROWS_CASE {
        int32_t box_height, row_height, grid_height, text_height, rows;
        const char* why;
    };
    const ROWS_CASE row_counts[] = {
        {168, 16, 142, 17, 8, "the rows the user's size asks for"},
        {168, 16, 142, 22, 6, "a taller font: only the rows that hold it"},
        {768, 18, 742, 20, 37, "a big box"},
        {20, 16, 0, 22, 1, "never none"},
    };
    for (const ROWS_CASE& c : row_counts)
        EXPECT_EQ(game_pbp_grid_rows(c.box_height, c.row_height, c.grid_height, c.text_height), c.rows) << c.why;
    // A box too short for fourteen in a column takes more columns, each
    // one below the other within the box.
    int32_t columns = 1;
    for (int32_t i = 1; i < GAME_COMMAND_BUTTONS; ++i) {
        const WM_BUTTON* button = page->command_buttons[i];
        const WM_BUTTON* before = page->command_buttons[i - 1];
        ASSERT_NE(button, nullptr);
        if (button->x != before->x) {
            ++columns;
            EXPECT_EQ(button->x, before->x + 133);
            EXPECT_EQ(button->y, page->controls_box->y + 28);
        } else {
            EXPECT_EQ(button->y, before->y + 25);
        }
        EXPECT_LE(button->y + button->height, page->controls_box->y + page->controls_box->height);
    }
    EXPECT_GT(columns, 1);
    EXPECT_STREQ(page->pitch_mode_button->get_text(), "Switch to One-Pitch");
    EXPECT_EQ(page->replay_pbp_button->y, page->pitch_mode_button->y - 26);
}

// ---- The scoreboard's texts ---------------------------------------------------------------

class GameSituation : public GameOrders {
protected:
    // The plain line score follows the situation in the webcast view (the
    // broadcast view's scoreboard box has its own).
    GAME_PAGE* webcast_page()
    {
        GAME* game = started_game();
        if (!game || !app_open_game_screen(game, GAME_MODE_WEBCAST))
            return nullptr;
        WM_TEST_BENCH::frame();
        GAME_PAGE* page = current_game_page();
        if (page)
            page->dismiss_play();
        return page;
    }
    static std::string text_of(const WM_SCREEN_OBJECT* object)
    {
        const auto* label = dynamic_cast<const WM_SCRIPT*>(object);
        return label ? label->get_text() : "<none>";
    }
    // The line score's inning cells of a side, as shown.
    static std::vector<std::string> row(const GAME_PAGE& page, int side)
    {
        std::vector<std::string> cells;
        for (int32_t k = 0; k < 9; ++k)
            cells.push_back(text_of(page.inning_cells[side * 10 + k]));
        return cells;
    }
    void set_line(int side, std::initializer_list<int> runs)
    {
        int total = 0, inning = 0;
        for (int r : runs) {
            scheduled->line_score[side][inning++] = uint8_t(r);
            total += r;
        }
        scheduled->runs[side] = uint8_t(total);
    }
};

TEST_F(GameSituation, TheLineScoreShowsTheLastNineInningsAndXForAnUnneededHalf)
{
    GAME_PAGE* page = webcast_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    ASSERT_NE(page->inning_cells, nullptr);
    using ROW = std::vector<std::string>;

    // Won by the home side without its last half.
    set_line(0, {0, 1, 0, 0, 0, 0, 0, 0, 0});
    set_line(1, {2, 0, 0, 0, 0, 0, 0, 0, 0});
    scheduled->innings = 9;
    game.game_over = 1;
    page->refresh_situation();
    EXPECT_EQ(text_of(page->inning_label), "Final 9th");
    EXPECT_EQ(row(*page, 0), (ROW{"0", "1", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(row(*page, 1), (ROW{"2", "0", "0", "0", "0", "0", "0", "0", "X"}));
    EXPECT_EQ(text_of(page->total_cells[0]), "1");
    EXPECT_EQ(text_of(page->total_cells[1]), "2");

    // A walk-off in the twelfth: innings 4 to 12, the winning runs shown.
    set_line(0, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    set_line(1, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2});
    scheduled->innings = 12;
    page->refresh_situation();
    EXPECT_EQ(text_of(page->inning_label), "Final 12th");
    EXPECT_EQ(row(*page, 0), (ROW{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(row(*page, 1), (ROW{"0", "0", "0", "1", "0", "0", "0", "0", "2"}));

    // In play, the home side batting in the fifth, not scored yet: its cell
    // stays empty; once it scores, the runs in the highlight colour.
    game.game_over = 0;
    set_line(0, {0, 1, 0, 0, 3});
    set_line(1, {0, 0, 0, 0, 0});
    scheduled->innings = 5;
    game.batting_side = 1;
    game.fielding_side = 0;
    page->refresh_situation();
    EXPECT_EQ(text_of(page->inning_label), "Btm 5th");
    EXPECT_EQ(row(*page, 0), (ROW{"0", "1", "0", "0", "3", "", "", "", ""}));
    EXPECT_EQ(row(*page, 1), (ROW{"0", "0", "0", "0", "", "", "", "", ""}));
    set_line(1, {0, 0, 0, 0, 2});
    page->refresh_situation();
    EXPECT_EQ(row(*page, 1)[4], "2");
    const uint32_t highlight = skin_style("BRIGHT_YELLOW_DIGIT_BIG")->fg_colour;
    const uint32_t normal = skin_style("YELLOW_DIGIT_BIG")->fg_colour;
    EXPECT_EQ(dynamic_cast<WM_SCRIPT*>(page->inning_cells[14])->text_colour, highlight);
    EXPECT_EQ(dynamic_cast<WM_SCRIPT*>(page->inning_cells[13])->text_colour, normal);
    EXPECT_EQ(dynamic_cast<WM_SCRIPT*>(page->total_cells[7])->text_colour, highlight) << "the batting side's name";
    EXPECT_EQ(dynamic_cast<WM_SCRIPT*>(page->total_cells[6])->text_colour, normal);
    game.batting_side = 0;
    game.fielding_side = 1;
    page->refresh_situation();
    EXPECT_EQ(text_of(page->inning_label), "Top 5th");
}

// The line score keeps 39 innings: a longer game reads nothing past them
// and shows those cells empty.
TEST_F(GameSituation, AnInningPastTheKeptLineScoreShowsNothingAndReadsNoFurther)
{
    SCHEDULED_GAME line;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < SCHEDULED_GAME_INNINGS; ++i)
            line.line_score[side][i] = uint8_t(i % 7);
    struct CASE {
        int32_t side, inning, runs;
    };
    const CASE cases[] = {{0, 1, 0}, {1, 39, 38 % 7}, {0, 40, -1}, {1, 45, -1}, {0, 0, -1}, {2, 3, -1}, {-1, 3, -1}};
    for (const CASE& c : cases)
        EXPECT_EQ(game_inning_runs(line, c.side, c.inning), c.runs) << c.side << " " << c.inning;
    struct WINDOW_CASE {
        int32_t inning, first, last;
    };
    for (const WINDOW_CASE c : {WINDOW_CASE{1, 1, 9}, WINDOW_CASE{9, 1, 9}, WINDOW_CASE{12, 4, 12}, WINDOW_CASE{45, 37, 45}}) {
        const GAME_LINE_SCORE_WINDOW window = game_line_score_window(c.inning);
        EXPECT_EQ(window.first, c.first) << c.inning;
        EXPECT_EQ(window.last, c.last) << c.inning;
    }

    GAME_PAGE* page = webcast_page();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < SCHEDULED_GAME_INNINGS; ++i)
        scheduled->line_score[0][i] = 1;
    scheduled->innings = 45;
    page->game->batting_side = 0;
    page->refresh_situation();
    EXPECT_EQ(text_of(page->inning_label), "Top 45th");
    // Innings 37 to 45: three kept, six not.
    EXPECT_EQ(row(*page, 0), (std::vector<std::string>{"1", "1", "1", "", "", "", "", "", ""}));
    for (int i = 0; i < SCHEDULED_GAME_INNINGS; ++i)
        scheduled->line_score[0][i] = 0;
}

TEST_F(GameSituation, TheCountAndTheLastPitchFollowThePlateAppearance)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    // The digits of a view that shows the count as numbers.
    for (WM_SCRIPT** digit : {&page->balls_digit, &page->strikes_digit, &page->outs_digit, &page->last_pitch_label})
        *digit = make_widget<WM_SCRIPT>(page->frame, WM_LABEL_LAYOUT{.rect = {0, 0, 24, 24}, .style = "YELLOW_DIGIT_BIG"});
    GAME& game = *page->game;
    game.balls = 3;
    game.strikes = 2;
    game.outs = 1;
    game.at_bat_pitch_count = 0;
    game.last_pitch_speed = 0;
    page->refresh_situation();
    EXPECT_EQ(text_of(page->balls_digit), "3");
    EXPECT_EQ(text_of(page->strikes_digit), "2");
    EXPECT_EQ(text_of(page->outs_digit), "1");
    EXPECT_EQ(text_of(page->last_pitch_label), "") << "before the first pitch";
    game.last_pitch_speed = 91;
    page->refresh_situation();
    EXPECT_EQ(text_of(page->last_pitch_label), "91") << "the previous plate appearance's last";
    game.at_bat_pitches[0].speed = 84;
    game.at_bat_pitches[1].speed = 95;
    game.at_bat_pitch_count = 2;
    page->refresh_situation();
    EXPECT_EQ(text_of(page->last_pitch_label), "95");
    game.at_bat_pitch_count = 100000;  // damaged
    page->refresh_situation();
    EXPECT_NE(text_of(page->last_pitch_label), "<none>");
    game.at_bat_pitch_count = 0;
    // A view without the count's widgets skips them.
    page->balls_digit = page->strikes_digit = page->outs_digit = page->last_pitch_label = nullptr;
    page->refresh_situation();
    EXPECT_EQ(text_of(page->inning_label), "Top 1st");
}

// The webcast view shows the count as lights in its own panel, refilled at
// every refresh, and has no count digits of the plain scoreboard; the
// pitch-sequence panel marks each pitch on the strike zone.
TEST_F(GameSituation, TheWebcastCountFollowsEachRefreshInItsOwnPanel)
{
    GAME* started = started_game();
    ASSERT_NE(started, nullptr);
    ASSERT_TRUE(app_open_game_screen(started, GAME_MODE_WEBCAST));
    WM_TEST_BENCH::frame();
    GAME_PAGE* page = current_game_page();
    ASSERT_NE(page, nullptr);
    page->dismiss_play();
    ASSERT_EQ(page->mode, GAME_MODE_WEBCAST);
    EXPECT_EQ(page->balls_digit, nullptr);
    EXPECT_EQ(page->outs_digit, nullptr);
    ASSERT_NE(page->count_lights_panel, nullptr);
    ASSERT_NE(page->pitch_sequence_panel, nullptr);
    using TEXTS = std::vector<std::string>;
    const auto children = [](WM_SCREEN_OBJECT* panel) {
        std::vector<WM_SCREEN_OBJECT*> found;
        WM_OBJECT_LIST::WALK walk(panel->children, true);
        while (WM_SCREEN_OBJECT* child = walk.next())
            found.insert(found.begin(), child);  // the walk goes from the last made
        return found;
    };
    // A light reads as the skin ball whose centre it shows.
    const auto light_name = [](WM_SCREEN_OBJECT* object) -> std::string {
        auto* image = dynamic_cast<WM_IMAGE*>(object);
        if (!image || image->picture.width < 16)
            return "?";
        for (const char* name : {"BALL_BLACK", "BALL_BLUE", "BALL_GREEN", "BALL_RED", "BALL_ORANGE"}) {
            const IMAGE* skin = get_skin_image(name, nullptr);
            if (skin && *skin->pixel_at(8, 8) == *image->picture.pixel_at(8, 8))
                return std::string(name + 5);
        }
        return "?";
    };
    struct CASE {
        int16_t outs, balls, strikes;
        TEXTS shown;
    };
    const std::string K = "BLACK";
    const CASE cases[] = {
        {0, 0, 0, {"OUTS", K, K, K, "BALLS", K, K, K, K, "STRIKES", K, K, K}},
        {2, 3, 1, {"OUTS", "BLUE", "BLUE", K, "BALLS", "GREEN", "GREEN", "GREEN", K, "STRIKES", "RED", K, K}},
        // A damaged count lights every light and no more.
        {9, -1, 7, {"OUTS", "BLUE", "BLUE", "BLUE", "BALLS", K, K, K, K, "STRIKES", "RED", "RED", "RED"}},
    };
    WM_SCREEN_OBJECT* const panel = page->count_lights_panel;
    for (const CASE& c : cases) {
        GAME& game = *page->game;
        game.outs = c.outs;
        game.balls = c.balls;
        game.strikes = c.strikes;
        game.at_bat_pitch_count = 0;
        page->refresh_situation();
        EXPECT_EQ(page->count_lights_panel, panel) << "the panel stays; its contents are new";
        TEXTS shown;
        for (WM_SCREEN_OBJECT* child : children(panel))
            shown.push_back(dynamic_cast<WM_IMAGE*>(child) ? light_name(child) : text_of(child));
        EXPECT_EQ(shown, c.shown);
    }
    // At a play's last line the lights show the count the play ended on,
    // with no other refresh.
    {
        GAME& game = *page->game;
        game.outs = 2;
        game.balls = 3;
        game.strikes = 1;
        page->pbp_line = game.play_lines.count;
        page->pbp_line_time = get_tick_count() - 5000;
        ASSERT_FALSE(write_pbp_lines(page, true));
        EXPECT_EQ(page->play_shown, 1);
        TEXTS shown;
        for (WM_SCREEN_OBJECT* child : children(panel))
            shown.push_back(dynamic_cast<WM_IMAGE*>(child) ? light_name(child) : text_of(child));
        EXPECT_EQ(shown, cases[1].shown);
    }

    // Three pitches: the marks sit at the pitch's point shifted into the
    // panel, numbered in order; the bar stands on the batter's side.
    GAME& game = *page->game;
    game.outs = 1;
    game.balls = 1;
    game.strikes = 1;
    const struct {
        int32_t x, y, result, type, speed;
    } pitches[] = {{10, 30, PITCH_BALL, 1, 94}, {40, 50, PITCH_FOUL, 3, 86}, {-20, 90, PITCH_CALLED_STRIKE, 2, 78}};
    game.clear_at_bat_pitches();
    for (const auto& p : pitches) {
        PITCH& pitch = game.at_bat_pitches[game.at_bat_pitch_count++];
        pitch.screen_x = p.x;
        pitch.screen_y = p.y;
        pitch.pitch_class = p.result;
        pitch.pitch_type = p.type;
        pitch.speed = uint8_t(p.speed);
    }
    for (const uint8_t left : {uint8_t(0), uint8_t(1)}) {
        game.batter_bats_left = left;
        page->refresh_situation();
        std::vector<WM_SCREEN_OBJECT*> inner = children(page->pitch_sequence_panel);
        ASSERT_EQ(inner.size(), 1u);
        std::vector<WM_SCREEN_OBJECT*> parts = children(inner[0]);
        ASSERT_GE(parts.size(), 2u + 2 * std::size(pitches));
        EXPECT_EQ(parts[1]->x - inner[0]->x, left ? 112 : 8) << "the bar on the batter's side";
        for (size_t k = 0; k < std::size(pitches); ++k) {
            WM_SCREEN_OBJECT* ball = parts[2 + 2 * k];
            WM_SCREEN_OBJECT* number = parts[3 + 2 * k];
            EXPECT_EQ(ball->x - inner[0]->x, pitches[k].x + 32);
            EXPECT_EQ(ball->y - inner[0]->y, pitches[k].y + 18);
            EXPECT_EQ(light_name(ball), k == 0 ? "GREEN" : k == 1 ? "ORANGE" : "RED");
            EXPECT_EQ(text_of(number), std::to_string(k + 1));
        }
    }
    EXPECT_EQ(text_of(page->inning_label), "Top 1st");
}

TEST_F(GameSituation, TheWebcastShowsTheBatterAndPitcherLinesAndNothingOfThePlayOnceOver)
{
    GAME_PAGE* page = webcast_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    ASSERT_NE(game.batter, nullptr);
    ASSERT_NE(game.pitcher, nullptr);
    EXPECT_EQ(page->game->coordinate_set, 2);
    EXPECT_EQ(page->field_width, 600);
    EXPECT_EQ(page->field_height, 600);
    EXPECT_NE(page->ball_marker, nullptr);

    // The line of this game: only the items above 0, a count before an
    // item above 1.
    struct CASE {
        int16_t ab, h, bb;
        uint8_t d, hr;
        int16_t rbi;
        const char* tail;
    };
    const CASE cases[] = {
        {3, 2, 0, 1, 0, 0, " (2-3,  2B)"},
        {4, 2, 1, 0, 2, 3, " (2-4, 2  HR, 3  RBI,  BB)"},
        {0, 0, 2, 0, 0, 0, " (2  BB)"},
        {0, 0, 0, 0, 0, 0, ""},
    };
    BASIC_BATTING_STATS line;
    BASIC_BATTING_STATS* const kept = game.batter->game_block.game_batting_line;
    game.batter->game_block.game_batting_line = &line;
    const std::string head = std::string(game.teams[game.batting_side]->abbr.c_str()) + " BATTING: " +
                             game.batter->get_full_name(false).c_str() + " - " +
                             game_position_abbreviation(game.batter->game_block.game_position);
    for (const CASE& c : cases) {
        line.ab = c.ab;
        line.h = c.h;
        line.bb = c.bb;
        line.d = c.d;
        line.hr = c.hr;
        line.rbi = c.rbi;
        KELM_STRING text;
        game_webcast_batting_line(game, &text);
        EXPECT_EQ(std::string(text.c_str()), head + c.tail);
    }
    game.batter->game_block.game_batting_line = kept;
    KELM_STRING pitching;
    game_webcast_pitching_line(game, &pitching);
    EXPECT_NE(std::string(pitching.c_str()).find(" PITCHING: "), std::string::npos);
    EXPECT_NE(std::string(pitching.c_str()).find(" IP, "), std::string::npos);

    // After the last out: no players, distances or ball on the field.
    game.game_over = 1;
    page->request_refresh();
    WM_TEST_BENCH::frame();
    GAME_PAGE* over = current_game_page();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->ball_marker, nullptr);
    for (WM_SCREEN_OBJECT* box : over->full_player_boxes)
        EXPECT_EQ(box, nullptr);
    for (int32_t k = 0; k < 7; ++k)
        EXPECT_EQ(over->compact_player_boxes[GAME_FULL_PLAYER_BOXES + k], nullptr);
    EXPECT_NE(over->inning_cells, nullptr) << "the scoreboard stays";
}

TEST_F(GameSituation, TheOverlaysShowTheirTablesAndHideWhatIsMissing)
{
    GAME_PAGE* page = webcast_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    auto* panel = make_widget<WM_SCRIPT>(page->frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(602, 130, 1023, 602),
                                                                    .style = "WIDGET_BACKGROUND"});
    ASSERT_NE(panel, nullptr);
    const auto cell = [](WM_GRID* grid, int32_t column, int32_t row) {
        WM_SCREEN_OBJECT* object = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object))
            return std::string(label->get_text());
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
            return std::string(button->get_text());
        return std::string(object ? "<other>" : "<none>");
    };

    // Scoring plays: the updates of this game's two clubs, each with a
    // spacer after it; another pairing's update is not shown.
    WORLD& world = *database->world;
    const int32_t away = game.teams[0]->team_id;
    const int32_t home = game.teams[1]->team_id;
    for (const auto& [first, second] : {std::pair{away, home}, std::pair{home, away}, std::pair{away, home}}) {
        auto* update = new SCORE_UPDATE;
        update->text.set("Scored on a single");
        update->team_ids[0] = first;
        update->team_ids[1] = second;
        update->inning = 7;
        update->side = 1;
        world.score_updates.add(update);
    }
    WM_GRID* plays = page->create_scoring_plays_overlay(panel);
    ASSERT_NE(plays, nullptr);
    EXPECT_EQ(plays->row_count, 1 + 4) << "title, then entry, spacer, entry, spacer";
    EXPECT_EQ(cell(plays, 0, 0), "SCORING UPDATES");
    EXPECT_NE(cell(plays, 1, 1), "<none>");
    EXPECT_NE(cell(plays, 2, 3), "<none>");

    // Ballpark: the factors with three decimals, the fences, the crowd.
    PARK park;
    park.name.set("Riverside Field");
    park.avg_l = 0.95;
    park.hr_r = 1.125;
    park.distances[0] = 330;
    park.wall_heights[0] = 37;
    PARK* kept = game.park;
    game.park = &park;
    game.attendance = 41235;
    WM_GRID* ballpark = page->create_ballpark_overlay(panel);
    ASSERT_NE(ballpark, nullptr);
    EXPECT_EQ(cell(ballpark, 0, 0), "RIVERSIDE FIELD INFO");
    EXPECT_EQ(cell(ballpark, 1, 2), ".950");
    EXPECT_EQ(cell(ballpark, 1, 7), "1.125");
    EXPECT_EQ(cell(ballpark, 2, 2), "Left Field Line");
    EXPECT_EQ(cell(ballpark, 3, 2), "330 ft, 37 ft");
    EXPECT_EQ(cell(ballpark, 1, 8), "41,235");
    // No park: nothing but the selector, never a read through null.
    game.park = nullptr;
    EXPECT_EQ(page->create_ballpark_overlay(panel), nullptr);
    game.park = kept;

    // Box scores: a title, headers and nine rows per club; each club's own
    // batter is marked, and a slot naming nobody keeps its empty row.
    game.order_index[0] = 2;
    game.order_index[1] = 40;  // damaged: marks nobody
    const int32_t lost = game.teams[1]->game_lineup[4].player_id;
    game.teams[1]->game_lineup[4].player_id = 999999;
    WM_GRID* box = page->create_box_scores_overlay(panel);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->row_count, 2 * 11);
    EXPECT_NE(cell(box, 0, 0).find("QUICK BOX-SCORES"), std::string::npos);
    EXPECT_EQ(cell(box, 1, 1), "Player");
    const auto style_of = [&](int32_t row) {
        const auto* button = dynamic_cast<const WM_BUTTON*>(box->get_cell_object(GRID_COLUMN{1}, GRID_ROW{row}));
        if (!button)
            return std::string("<none>");
        return std::string(button->text_colour == skin_style("VERDANA_YELLOW")->fg_colour ? "VERDANA_YELLOW"
                                                                                           : "VERDANA_WHITE_BOLD");
    };
    for (int32_t slot = 0; slot < 9; ++slot)
        EXPECT_EQ(style_of(2 + slot), slot == 2 ? "VERDANA_YELLOW" : "VERDANA_WHITE_BOLD") << slot;
    for (int32_t slot = 0; slot < 9; ++slot)
        EXPECT_EQ(style_of(13 + slot), slot == 4 ? "<none>" : "VERDANA_WHITE_BOLD") << slot;
    game.teams[1]->game_lineup[4].player_id = lost;

    // Team information: both clubs side by side, DEF with two decimals.
    WM_GRID* info = page->create_team_info_overlay(panel);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(cell(info, 0, 0), "TEAM INFO");
    EXPECT_EQ(cell(info, 0, 10), "Team DEF");
    EXPECT_EQ(cell(info, 2, 10), "Team DEF");
    const std::string def = cell(info, 1, 10);
    ASSERT_NE(def.find('.'), std::string::npos);
    EXPECT_EQ(def.size() - def.find('.') - 1, 2u) << def;
    EXPECT_EQ(cell(info, 0, 12), "Pinch Hitters:");
    TEAM* home_team = game.teams[1];
    game.teams[1] = nullptr;
    EXPECT_EQ(page->create_team_info_overlay(panel), nullptr) << "a missing club hides the overlay";
    game.teams[1] = home_team;

    // The statistics overlay without a pitcher builds nothing and reads
    // nothing through null.
    PLAYER* pitcher = game.pitcher;
    game.pitcher = nullptr;
    page->create_statistics_overlay(panel);
    game.pitcher = pitcher;
}

// A total of two or three digits (100 runs, 11 hits) stands whole in its
// cell in both views; a single digit keeps the style's size.
TEST_F(GameSituation, LineScoreTotalsOfSeveralDigitsStandWhole)
{
    GAME_PAGE* page = webcast_page();
    ASSERT_NE(page, nullptr);
    const WM_STYLE_SET* style = skin_style("YELLOW_DIGIT_BIG");
    for (const int32_t mode : {GAME_MODE_WEBCAST, GAME_MODE_BROADCAST}) {
        SCOPED_TRACE(mode);
        if (page->mode != mode) {
            page->mode = mode;
            build_again(page);
        }
        SCHEDULED_GAME& scheduled = *page->game->scheduled_game;
        scheduled.runs[0] = 100;
        scheduled.hits[0] = 11;
        scheduled.errors[0] = 3;
        page->refresh_situation();
        ASSERT_NE(page->total_cells, nullptr);
        for (int32_t k = 0; k < 3; ++k) {
            const auto* cell = dynamic_cast<const WM_SCRIPT*>(page->total_cells[2 * k]);
            ASSERT_NE(cell, nullptr);
            const int32_t shown = text_width(&screen_image, cell->get_text(), cell->font_id == 255 ? -1 : cell->font_id,
                                             cell->font_x_size, cell->font_y_size);
            EXPECT_LE(shown, cell->width - std::max<int32_t>(cell->left_gap, 0) - std::max<int32_t>(cell->right_gap, 0))
                << cell->get_text();
        }
        EXPECT_LT(static_cast<const WM_SCRIPT*>(page->total_cells[0])->font_y_size, style->font_y_sz);
        EXPECT_EQ(static_cast<const WM_SCRIPT*>(page->total_cells[4])->font_y_size, style->font_y_sz);
    }
}

TEST_F(GameSituation, TheOverlayChosenOutlivesThePage)
{
    GAME_PAGE* page = webcast_page();
    ASSERT_NE(page, nullptr);
    const int32_t kept = webcast_overlay_choice;
    // An out-of-range choice is held to the last overlay.
    page->handle(nullptr, GAME_CODE_WEBCAST_OVERLAY, 9);
    EXPECT_EQ(webcast_overlay_choice, GAME_WEBCAST_BALLPARK_INFO);
    page->handle(nullptr, GAME_CODE_WEBCAST_OVERLAY, GAME_WEBCAST_SCORING_PLAYS);
    EXPECT_EQ(page->webcast_overlay, GAME_WEBCAST_SCORING_PLAYS);
    GAME_PAGE* next = page->hand_over(GAME_MODE_WEBCAST, 0, false);
    ASSERT_NE(next, nullptr);
    WM_TEST_BENCH::frame();
    GAME_PAGE* shown = current_game_page();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->webcast_overlay, GAME_WEBCAST_SCORING_PLAYS);
    webcast_overlay_choice = kept;
}

// The pitch table counts again from 0-0: a foul with two strikes adds
// none, strike three stays at two, ball four shows four, and the ball put
// in play has no after-count.
// A badge stands whole in its small box: a larger picture is scaled down
// with its proportions kept, a smaller one keeps its size, an empty one
// changes nothing.
TEST(GameFitPicture, APictureStandsWholeInItsBox)
{
    const struct {
        int32_t width, height;  // of the picture
        int32_t shown_width, shown_height;
    } cases[] = {
        {80, 30, 37, 13},  // the width gives the scale
        {37, 28, 18, 14},  // the height gives the scale
        {20, 10, 20, 10},  // small enough: as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        IMAGE source;
        source.set_size(c.width, c.height);
        IMAGE shown;
        game_fit_picture(source, 37, 14, &shown);
        EXPECT_EQ(shown.width, c.shown_width);
        EXPECT_EQ(shown.height, c.shown_height);
    }
    IMAGE empty, shown;
    shown.set_size(5, 5);
    game_fit_picture(empty, 37, 14, &shown);
    EXPECT_EQ(shown.width, 5);
}

TEST(GamePitchCounts, TheTableCountsEachPitchFromNothing)
{
    using ROWS = std::vector<std::string>;
    struct CASE {
        std::vector<int32_t> results;
        ROWS rows;  // result, before, after
    };
    const CASE cases[] = {
        {{PITCH_BALL, PITCH_FOUL, PITCH_FOUL, PITCH_FOUL},
         {"Ball 0-0 1-0", "Foul 1-0 1-1", "Foul 1-1 1-2", "Foul 1-2 1-2"}},
        {{PITCH_CALLED_STRIKE, PITCH_SWINGING_STRIKE, PITCH_SWINGING_STRIKE},
         {"Called 0-0 0-1", "Swung 0-1 0-2", "Swung 0-2 0-2"}},
        {{PITCH_BALL, PITCH_BALL, PITCH_BALL, PITCH_BALL},
         {"Ball 0-0 1-0", "Ball 1-0 2-0", "Ball 2-0 3-0", "Ball 3-0 4-0"}},
        {{PITCH_FOUL, PITCH_IN_PLAY}, {"Foul 0-0 0-1", "In Play 0-1"}},
        {{PITCH_BALL, PITCH_FOUL, PITCH_FOUL, PITCH_FOUL, PITCH_BALL},
         {"Ball 0-0 1-0", "Foul 1-0 1-1", "Foul 1-1 1-2", "Foul 1-2 1-2", "Ball 1-2 2-2"}},
        {{PITCH_BALL, PITCH_CALLED_STRIKE, PITCH_FOUL, PITCH_SWINGING_STRIKE},
         {"Ball 0-0 1-0", "Called 1-0 1-1", "Foul 1-1 1-2", "Swung 1-2 1-2"}},
        {{}, {}},
    };
    for (const CASE& c : cases) {
        PITCH pitches[GAME_AT_BAT_PITCHES];
        for (size_t k = 0; k < c.results.size(); ++k)
            pitches[k].pitch_class = c.results[k];
        GAME_PITCH_COUNT counts[GAME_AT_BAT_PITCHES];
        const int32_t n = int32_t(c.results.size());
        game_pitch_counts(pitches, n, counts);
        ROWS rows;
        for (int32_t k = 0; k < n; ++k) {
            std::string row = std::string(game_pitch_result_text(pitches[k].pitch_class)) + " "
                              + std::to_string(counts[k].balls_before) + "-" + std::to_string(counts[k].strikes_before);
            if (counts[k].has_after)
                row += " " + std::to_string(counts[k].balls_after) + "-" + std::to_string(counts[k].strikes_after);
            rows.push_back(row);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// The line score's cells by the inning being played, the half and the end
// of the game.
TEST(GameScoreboardBox, TheLineScoreCellsFollowTheGame)
{
    struct CASE {
        const char* what;
        int32_t innings;
        bool over;
        int32_t half;
        std::vector<int32_t> away, home;  // runs by inning from the 1st
        int32_t away_runs, home_runs;
        int32_t inning;
        const char* away_cell;
        const char* home_cell;
    };
    const CASE cases[] = {
        {"an inning played", 5, false, 0, {0, 2}, {1, 0}, 2, 1, 2, "2", "0"},
        {"the top of the inning, nobody scored yet", 5, false, 0, {0}, {0}, 0, 0, 5, " ", " "},
        {"the top of the inning, the visitors scored", 5, false, 0, {0, 0, 0, 0, 2}, {0}, 2, 0, 5, "2", " "},
        {"the bottom, the home side not scored yet", 5, false, 1, {0}, {0}, 0, 0, 5, "0", " "},
        {"the bottom, the home side scored", 5, false, 1, {0}, {0, 0, 0, 0, 3}, 0, 3, 5, "0", "3"},
        {"an inning to come", 5, false, 0, {0}, {0}, 0, 0, 8, " ", " "},
        {"the home side's ninth not needed", 9, true, 1, {0}, {4}, 0, 4, 9, "0", "X"},
        {"won in the bottom of the ninth", 9, true, 1, {0, 0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 3}, 2, 3,
         9, "2", "3"},
        {"a short game, the visitors ahead", 6, true, 1, {1}, {0}, 1, 0, 8, "0", "0"},
        {"a short game, the home side ahead", 6, true, 1, {0}, {1}, 0, 1, 8, "0", "X"},
        {"the inning being played, past the kept line score", 45, false, 0, {0}, {0}, 0, 0, 45, " ", " "},
        {"an inning played past the kept line score", 45, false, 0, {0}, {0}, 0, 0, 42, "0", "0"},
    };
    for (const CASE& c : cases) {
        SCHEDULED_GAME scheduled;
        scheduled.innings = uint8_t(c.innings);
        for (size_t k = 0; k < c.away.size(); ++k)
            scheduled.line_score[0][k] = uint8_t(c.away[k]);
        for (size_t k = 0; k < c.home.size(); ++k)
            scheduled.line_score[1][k] = uint8_t(c.home[k]);
        scheduled.runs[0] = uint8_t(c.away_runs);
        scheduled.runs[1] = uint8_t(c.home_runs);
        char away[16] = "?";
        char home[16] = "?";
        game_scoreboard_cell_text(scheduled, c.over, c.half, 0, c.inning, away, sizeof away);
        game_scoreboard_cell_text(scheduled, c.over, c.half, 1, c.inning, home, sizeof home);
        EXPECT_STREQ(away, c.away_cell) << c.what;
        EXPECT_STREQ(home, c.home_cell) << c.what;
    }
}

TEST(GameScoreboardBox, TheRunnersReadInWords)
{
    const struct {
        bool first, second, third;
        const char* text;
    } cases[] = {
        {false, false, false, "Bases empty"},     {true, false, false, "Runner on 1st"},
        {false, true, false, "Runner on 2nd"},    {false, false, true, "Runner on 3rd"},
        {true, true, false, "Runner on 1st & 2nd"}, {true, false, true, "Runner on 1st & 3rd"},
        {false, true, true, "Runner on 2nd & 3rd"}, {true, true, true, "Bases loaded"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(game_base_text(c.first, c.second, c.third), c.text);
}

// The box of the screen's own game in its tenth inning: innings 2 to 10,
// the inning label the page follows, the count, the runners; the box of
// another game that has not begun leaves the page's label alone.
TEST_F(GameSituation, TheScoreboardBoxShowsTheGameAndOnlyItsOwnLabelIsFollowed)
{
    GAME* started = started_game();
    ASSERT_NE(started, nullptr);
    ASSERT_TRUE(app_open_game_screen(started, GAME_MODE_BROADCAST));
    WM_TEST_BENCH::frame();
    GAME_PAGE* page = current_game_page();
    ASSERT_NE(page, nullptr);
    page->dismiss_play();
    GAME& game = *page->game;
    ASSERT_NE(game.scheduled_game, nullptr);
    SCHEDULED_GAME& scheduled = *game.scheduled_game;
    scheduled.innings = 10;
    for (int k = 0; k < 9; ++k)
        scheduled.line_score[0][k] = scheduled.line_score[1][k] = uint8_t(k == 3 ? 2 : 0);
    scheduled.runs[0] = scheduled.runs[1] = 2;
    game.batting_side = 1;
    game.balls = 2;
    game.strikes = 1;
    game.outs = 1;
    PLAYER* runners[3] = {game.runner[0], game.runner[1], game.runner[2]};
    game.runner[0] = nullptr;
    game.runner[1] = game.batter;
    game.runner[2] = game.batter;
    const auto texts = [](WM_SCREEN_OBJECT* box) {
        std::vector<std::string> found;
        WM_OBJECT_LIST::WALK walk(box->children, true);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (dynamic_cast<WM_SCRIPT*>(child))
                found.insert(found.begin(), text_of(child));
        return found;
    };
    std::unique_ptr<WM_SCRIPT> own(GAME_PAGE::create_scoreboard_box(page, 0, 0, 499, 199, &game));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(text_of(page->inning_label), "Btm 10th ");
    const std::vector<std::string> shown = texts(own.get());
    const auto has = [&](const std::vector<std::string>& run) {
        return std::search(shown.begin(), shown.end(), run.begin(), run.end()) != shown.end();
    };
    // Header, the visitors' and the home side's cell for each inning.
    EXPECT_TRUE(has({"2", "0", "0", "3", "0", "0", "4", "2", "2"})) << "the window starts at the 2nd";
    EXPECT_TRUE(has({"10", "0", " ", "R", "2", "2", "H"})) << "the home side has not scored in the 10th";
    EXPECT_TRUE(has({"2", "Balls", "1", "Strikes", "1", "Outs", "Runner on 2nd & 3rd"}));

    // Another game of the day not begun: the start time, and the page's
    // label still the own box's.
    GAME other;
    SCHEDULED_GAME other_scheduled;
    other_scheduled.innings = 1;
    other_scheduled.time = 1905;
    other.scheduled_game = &other_scheduled;
    WM_SCRIPT* const kept = page->inning_label;
    std::unique_ptr<WM_SCRIPT> board(GAME_PAGE::create_scoreboard_box(page, 0, 0, 499, 140, &other));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(page->inning_label, kept);
    const std::vector<std::string> other_shown = texts(board.get());
    EXPECT_EQ(std::count(other_shown.begin(), other_shown.end(), "Top 1st "), 0) << "not begun: the start time";
    EXPECT_EQ(std::count(other_shown.begin(), other_shown.end(), "Bases empty"), 1);
    for (int k = 0; k < 3; ++k)
        game.runner[k] = runners[k];
    page->inning_label = nullptr;
    own.reset();
    page->request_refresh();
    WM_TEST_BENCH::frame();
}

// The board's statistics text: the batter's and pitcher's lines while the
// game goes on, the pitchers of record after it, the home runs (none in a
// league keeping no statistics) and the playoff series.
TEST_F(GameSituation, TheScoreboardStatisticsTextFollowsTheGameAndTheLeaguesDetail)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    ASSERT_TRUE(game.batter && game.pitcher && game.teams[1]);
    LEAGUE* league = current_database->get_league(scheduled->league_id);
    ASSERT_NE(league, nullptr);
    ASSERT_GT(game.teams[1]->game_roster_list.count, 0);
    PLAYER* hitter = static_cast<PLAYER*>(game.teams[1]->game_roster_list.data[0]);

    BASIC_BATTING_STATS batting;
    batting.h = 2;
    batting.ab = 3;
    BASIC_PITCHING_STATS pitching;
    pitching.ip = 5;
    pitching.ipf = 2;
    pitching.er = 1;
    pitching.bb = 3;
    pitching.k = 7;
    BASIC_BATTING_STATS* kept_batting = game.batter->game_block.game_batting_line;
    BASIC_PITCHING_STATS* kept_pitching = game.pitcher->game_block.game_pitching_line;
    game.batter->game_block.game_batting_line = &batting;
    game.pitcher->game_block.game_pitching_line = &pitching;
    auto* homer = new BASIC_BATTING_STATS;
    homer->game_id = scheduled->game_id;
    homer->league_id = scheduled->league_id;
    homer->team_id = game.teams[1]->team_id;
    homer->hr = 2;
    ASSERT_TRUE(hitter->batting_game_logs.add(homer));

    const std::string batter = game.batter->get_link_tag(false).c_str();
    const std::string pitcher = game.pitcher->get_link_tag(false).c_str();
    const std::string hr_head = std::string("HR - ") + game.teams[1]->abbr.c_str() + ": "
                                + hitter->get_link_tag(false).c_str() + " 2 (";
    const std::string at_bat = "Batting: " + batter + " (2-3)\nPitching: " + pitcher + " (5.2 IP, 1 ER, 3 BB, 7 K)\n";
    const struct {
        int32_t detail;
        bool at_bat, over;
        std::string starts, ends;
    } cases[] = {
        {0, true, false, at_bat + "HR - None", ""},
        {2, true, false, at_bat + hr_head, ")"},
        {2, false, false, hr_head, ")"},  // a game of the day not begun
        {0, true, true, "\nHR - None", ""},  // no pitchers of record named
    };
    const int32_t kept_detail = league->stats_detail;
    for (const auto& c : cases) {
        league->stats_detail = c.detail;
        game.game_over = c.over ? 1 : 0;
        KELM_STRING text;
        game_scoreboard_stats_text(game, c.at_bat, &text);
        const std::string shown = text.c_str();
        EXPECT_EQ(shown.substr(0, c.starts.size()), c.starts) << shown;
        EXPECT_TRUE(shown.size() >= c.ends.size() && shown.compare(shown.size() - c.ends.size(), c.ends.size(), c.ends) == 0)
            << shown;
    }

    // Over, with a winner and a saver named: their links, records only
    // with statistics kept.
    scheduled->winning_pitcher = game.pitcher->id;
    scheduled->save_pitcher = game.batter->id;
    scheduled->losing_pitcher = -5;  // names nobody: left out
    for (const int32_t detail : {0, 1}) {
        league->stats_detail = detail;
        KELM_STRING text;
        game_scoreboard_stats_text(game, true, &text);
        const std::string shown = text.c_str();
        const std::string w = "W: " + pitcher + (detail ? " (" : " S: ");
        EXPECT_EQ(shown.substr(0, w.size()), w) << shown;
        EXPECT_EQ(shown.find("L: "), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Batting: "), std::string::npos) << shown;
        EXPECT_NE(shown.find("S: " + batter + (detail ? " (" : "\n")), std::string::npos) << shown;
    }

    // A playoff game: the series line after the home runs.
    const int16_t kept_type = scheduled->game_type;
    scheduled->game_type = GAME_TYPE_PLAYOFF;
    game.game_over = 0;
    league->create_playoff_series(scheduled->away_team, scheduled->home_team);
    PLAYOFF_SERIES* series = league->find_playoff_series(scheduled->away_team, scheduled->home_team);
    ASSERT_NE(series, nullptr);
    const bool away_first = series->team_id0 == scheduled->away_team;
    const struct {
        uint8_t away_wins, home_wins;
        std::string ends;
    } series_cases[] = {
        {2, 2, "\nSeries is tied at 2."},
        {3, 2, std::string("\n") + game.teams[0]->get_link_text(false, false) + " leads series, 3 to 2."},
        {1, 4, std::string("\n") + game.teams[1]->get_link_text(false, false) + " leads series, 4 to 1."},
    };
    for (const auto& c : series_cases) {
        series->result0 = away_first ? c.away_wins : c.home_wins;
        series->result1 = away_first ? c.home_wins : c.away_wins;
        KELM_STRING text;
        game_scoreboard_stats_text(game, true, &text);
        const std::string shown = text.c_str();
        EXPECT_TRUE(shown.size() > c.ends.size() && shown.compare(shown.size() - c.ends.size(), c.ends.size(), c.ends) == 0)
            << shown;
    }
    league->clear_playoff_series();
    scheduled->game_type = kept_type;
    scheduled->winning_pitcher = scheduled->save_pitcher = scheduled->losing_pitcher = 0;
    league->stats_detail = kept_detail;
    for (int32_t k = 0; k < hitter->batting_game_logs.count; ++k)
        if (hitter->batting_game_logs.data[k] == homer)
            hitter->batting_game_logs.remove_at(k);  // the list owns the line
    game.batter->game_block.game_batting_line = kept_batting;
    game.pitcher->game_block.game_pitching_line = kept_pitching;
}

TEST(GameFieldHeader, TheRecordLineReadsAsInTheStandings)
{
    const struct {
        int32_t wins, losses;
        double pct, chance;
        const char* text;
    } cases[] = {
        {45, 30, 0.6, 62.5, "(45-30, .600) - Win prob. 62.50%"},
        {10, 0, 1.0, 100.0, "(10-0, 1.000) - Win prob. 100.00%"},
        {1, 1, 0.5, 0.0, "(1-1, .500) - Win prob. 0.00%"},
        {0, 0, 0.0, 49.996, "(0-0, .000) - Win prob. 50.00%"},
    };
    for (const auto& c : cases) {
        char text[96];
        game_record_line(c.wins, c.losses, c.pct, c.chance, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

// The park line: a dome stops after the crowd, a closed roof gives the
// temperature only, an open park the sky and the wind; a park's name with
// a percent sign stays as it is.
TEST(GameFieldHeader, TheParkLineGivesTheWeatherOutsideADome)
{
    const struct {
        const char* name;
        int16_t type;
        uint8_t roof_closed;
        int32_t sky, temperature, wind_speed, wind_direction;
        const char* text;
    } cases[] = {
        {"Lakeside Dome", 1, 0, 2, 72, 8, 0, "Lakeside Dome, attendance: 30000"},
        {"Harbor Park", 2, 1, 2, 72, 8, 0, "Harbor Park, attendance: 30000, roof closed, 72 degrees"},
        {"Elm Field", 0, 0, 2, 72, 8, 0,
         "Elm Field, attendance: 30000, partly cloudy (72 \xB0), wind blowing out to left at 8 mph"},
        {"Elm Field", 0, 0, 1, 80, 0, 5, "Elm Field, attendance: 30000, clear skies (80 \xB0), no wind"},
        {"Elm Field", 0, 0, 3, 60, 12, 7, "Elm Field, attendance: 30000, cloudy (60 \xB0), wind blowing right to left at 12 mph"},
        {"Elm Field", 0, 0, 4, 33, 0, 0, "Elm Field, attendance: 30000, snow (33 \xB0), no wind"},
        {"Elm Field", 0, 0, 4, 34, 0, 0, "Elm Field, attendance: 30000, rain (34 \xB0), no wind"},
        {"100%s Park", 0, 0, 1, 70, 3, 1,
         "100%s Park, attendance: 30000, clear skies (70 \xB0), wind blowing out to center at 3 mph"},
    };
    for (const auto& c : cases) {
        PARK park;
        park.name.set(c.name);
        park.type = c.type;
        GAME game;
        game.park = &park;
        game.attendance = 30000;
        game.roof_closed = c.roof_closed;
        game.sky = c.sky;
        game.temperature = c.temperature;
        game.wind_speed = c.wind_speed;
        game.wind_direction = c.wind_direction;
        KELM_STRING line;
        game_park_line(game, &line);
        EXPECT_STREQ(line.c_str(), c.text);
        game.park = nullptr;
    }
}

TEST_F(GameSituation, TheFieldHeaderShowsBothClubsAndTheirChances)
{
    GAME* started = started_game();
    ASSERT_NE(started, nullptr);
    ASSERT_TRUE(app_open_game_screen(started, GAME_MODE_BROADCAST));
    WM_TEST_BENCH::frame();
    GAME_PAGE* page = current_game_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    ASSERT_TRUE(game.teams[0] && game.teams[1]);
    game.teams[0]->standing.w = 45;
    game.teams[0]->standing.l = 30;
    game.teams[0]->standing.pct = 0.6;
    std::unique_ptr<WM_SCRIPT> field(make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, 640, 480}, .style = "BLANK"}));
    ASSERT_NE(field, nullptr);
    page->create_field_header(field.get(), 640);
    std::vector<std::string> shown;
    WM_OBJECT_LIST::WALK walk(field->children, true);
    while (WM_SCREEN_OBJECT* child = walk.next())
        if (dynamic_cast<WM_SCRIPT*>(child))
            shown.insert(shown.begin(), text_of(child));
    char away[96];
    game_record_line(45, 30, 0.6, game.get_win_probability(0), away, sizeof away);
    const std::vector<std::string> expected = {"",
                                               "DUZ Live",
                                               game.teams[0]->name.c_str(),
                                               game.teams[0]->nickname.c_str(),
                                               away};
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5), expected);
    EXPECT_NEAR(game.get_win_probability(0) + game.get_win_probability(1), 100.0, 1e-9);
}

// The longest record lines (three-digit wins, a chance of 100.00%) stand
// whole beside "DUZ Live", at the field widths of the usual screens, and
// a club's name longer than its column ends in "...".
TEST_F(GameSituation, TheFieldHeadersLinesStandWholeBesideTheLiveTitle)
{
    GAME* started = started_game();
    ASSERT_NE(started, nullptr);
    ASSERT_TRUE(app_open_game_screen(started, GAME_MODE_BROADCAST));
    WM_TEST_BENCH::frame();
    GAME_PAGE* page = current_game_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    for (TEAM* team : game.teams) {
        ASSERT_NE(team, nullptr);
        team->standing.w = 100;
        team->standing.l = 62;
        team->standing.pct = 100.0 / 162.0;
    }
    for (const int16_t width : {int16_t(627), int16_t(640), int16_t(900)}) {
        SCOPED_TRACE(width);
        std::unique_ptr<WM_SCRIPT> field(
            make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, width, 480}, .style = "BLANK"}));
        ASSERT_NE(field, nullptr);
        page->create_field_header(field.get(), width);
        const WM_SCRIPT* live = nullptr;
        std::vector<const WM_SCRIPT*> records;
        WM_OBJECT_LIST::WALK walk(field->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* label = dynamic_cast<const WM_SCRIPT*>(child); label && label->get_text()) {
                if (std::string(label->get_text()) == "DUZ Live")
                    live = label;
                else if (std::strstr(label->get_text(), "Win prob."))
                    records.push_back(label);
            }
        ASSERT_NE(live, nullptr);
        ASSERT_EQ(records.size(), 2u);
        for (const WM_SCRIPT* record : records) {
            SCOPED_TRACE(record->get_text());
            // Its text's room in its own face: the bold one or the plain.
            int16_t needed = -1;
            for (const char* style : {"VERDANA_WHITE_BOLD_SMALL", "VERDANA_WHITE_SMALL"}) {
                const WM_SCRIPT sized(skin_style(style), 0, 0, -1, -1, record->get_text());
                if (sized.font_id == record->font_id && sized.font_x_size == record->font_x_size &&
                    sized.font_y_size == record->font_y_size)
                    needed = sized.width;
            }
            ASSERT_GT(needed, 0) << "in one of the record's faces";
            EXPECT_LE(needed, record->width) << "the line is whole";
            EXPECT_TRUE(record->x + record->width <= live->x || record->x >= live->x + live->width)
                << "beside the title, not over it";
        }
    }
}

// The automatic arrangement for two screen sizes: each box's place, size
// step and pixel size, and the stretched box of each column.
TEST(GameBoxArrangement, TheBoxesFillTheAreaInColumns)
{
    struct BOX {
        int32_t kind, x, y, step, width, height;
    };
    struct CASE {
        int32_t width, height;
        std::vector<BOX> open;  // every other box closed
        std::array<int16_t, 3> stretched;
    };
    const CASE cases[] = {
        {1024, 768,
         {{GAME_BOX_FIELD, 382, 0, 1, 642, 503},
          {GAME_BOX_CONTROLS, 382, 505, 1, 642, 260},
          {GAME_BOX_SCOREBOARD, 0, 0, 0, 380, 120},
          {GAME_BOX_LINEUP_OFFENSE, 0, 122, 0, 380, 236},
          {GAME_BOX_PITCHER, 0, 360, 0, 380, 150},
          {GAME_BOX_BATTER, 0, 512, 0, 380, 253}},
         {GAME_BOX_BATTER, GAME_BOX_CONTROLS, -1}},
        {1920, 1080,
         {{GAME_BOX_FIELD, 382, 0, 3, 1156, 889},
          {GAME_BOX_CONTROLS, 382, 891, 3, 1156, 186},
          {GAME_BOX_SCOREBOARD, 0, 0, 0, 380, 120},
          {GAME_BOX_LINEUP_OFFENSE, 0, 122, 0, 380, 236},
          {GAME_BOX_PITCHER, 0, 360, 1, 380, 330},
          {GAME_BOX_BATTER, 0, 692, 1, 380, 385},
          {GAME_BOX_TEAM_INFO, 1540, 0, 1, 380, 270},
          {GAME_BOX_PITCH_LOCATIONS, 1540, 272, 0, 380, 240},
          {GAME_BOX_QUICK_HOME, 1540, 514, 0, 380, 160},
          {GAME_BOX_QUICK_VISITOR, 1540, 676, 0, 380, 160},
          {GAME_BOX_OUT_OF_TOWN, 1540, 838, 0, 380, 239}},
         {GAME_BOX_BATTER, GAME_BOX_CONTROLS, GAME_BOX_OUT_OF_TOWN}},
        // Room for the third column's widest picture, and Team Info and the
        // out-of-town scores below the cards on a tall area.
        {2100, 1400,
         {{GAME_BOX_FIELD, 382, 0, 4, 1336, 1024},
          {GAME_BOX_CONTROLS, 382, 1026, 4, 1336, 371},
          {GAME_BOX_SCOREBOARD, 0, 0, 0, 380, 120},
          {GAME_BOX_LINEUP_OFFENSE, 0, 122, 0, 380, 236},
          {GAME_BOX_PITCHER, 0, 360, 1, 380, 330},
          {GAME_BOX_BATTER, 0, 692, 1, 380, 330},
          {GAME_BOX_TEAM_INFO, 0, 1024, 0, 380, 160},
          {GAME_BOX_OUT_OF_TOWN, 0, 1186, 0, 380, 211},
          {GAME_BOX_PITCH_LOCATIONS, 1720, 0, 0, 380, 240},
          {GAME_BOX_QUICK_HOME, 1720, 242, 0, 380, 160},
          {GAME_BOX_QUICK_VISITOR, 1720, 404, 0, 380, 160},
          {GAME_BOX_LINEUP_DEFENSE, 1720, 566, 0, 380, 831}},
         {GAME_BOX_OUT_OF_TOWN, GAME_BOX_CONTROLS, GAME_BOX_LINEUP_DEFENSE}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        LOCAL_USER user;
        GAME_BOX_AREA area{.width = c.width, .height = c.height};
        game_arrange_boxes(&area, &user);
        EXPECT_EQ((std::array<int16_t, 3>{area.stretched[0], area.stretched[1], area.stretched[2]}), c.stretched);
        for (int32_t kind = 1; kind <= GAME_BOX_KINDS; ++kind) {
            const auto box = std::find_if(c.open.begin(), c.open.end(), [&](const BOX& b) { return b.kind == kind; });
            const int16_t step = user.widget_state[kind - 1];
            if (box == c.open.end()) {
                EXPECT_EQ(step, -1) << "kind " << kind << " stays closed";
                continue;
            }
            EXPECT_EQ((std::array<int32_t, 6>{kind, user.widget_x[kind - 1], user.widget_y[kind - 1], step,
                                              game_box_width(area, user, kind, step),
                                              game_box_height(area, user, kind, step)}),
                      (std::array<int32_t, 6>{box->kind, box->x, box->y, box->step, box->width, box->height}));
        }
    }
}

// A box stored beyond the area comes back near its far edge; the last
// kinds, whose step would leave them past it, and a box stored before the
// area's start are kept inside.
TEST(GameBoxArrangement, ABoxStoredOffTheAreaIsBuiltInsideIt)
{
    const struct {
        int32_t stored, area, kind, size, placed;
    } cases[] = {
        {3000, 1600, GAME_BOX_CONTROLS, 643, 1472},
        {3000, 1600, GAME_BOX_QUICK_HOME, 380, 1584},
        {3000, 1600, GAME_BOX_TEAM_INFO, 380, 1220},
        {1700, 1600, GAME_BOX_OUT_OF_TOWN, 500, 1100},
        {1600, 1600, GAME_BOX_PITCH_LOCATIONS, 380, 1220},
        {1599, 1600, GAME_BOX_PITCH_LOCATIONS, 380, 1599},
        {-40, 1600, GAME_BOX_SCOREBOARD, 380, 0},
        {900, 300, GAME_BOX_OUT_OF_TOWN, 500, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game_box_position(c.stored, c.area, c.kind, c.size), c.placed)
            << c.stored << " on " << c.area << ", kind " << c.kind;
}

TEST(GameBoxArrangement, AFullscreenFieldKeepsItsShapeAndAlignment)
{
    const struct {
        int32_t width, height, alignment;
        std::array<int32_t, 3> fit;  // left, width, height
    } cases[] = {
        {1280, 1024, 0, {0, 1280, 960}},
        {1920, 1080, 0, {0, 1440, 1080}},
        {1920, 1080, 1, {240, 1440, 1080}},
        {1920, 1080, 2, {479, 1440, 1080}},
        {1366, 768, 1, {171, 1024, 768}},
        {1025, 768, 2, {0, 1024, 768}},
        {0, 768, 1, {0, 0, 768}},
    };
    for (const auto& c : cases) {
        const GAME_FIELD_FIT fit = game_fullscreen_field(c.width, c.height, c.alignment);
        EXPECT_EQ((std::array<int32_t, 3>{fit.left, fit.width, fit.height}), c.fit)
            << c.width << " x " << c.height << ", alignment " << c.alignment;
    }
}

// ---- The player boxes on the field ----------------------------------------------------------

class GamePlayerBoxes : public GameOrders {
protected:
    // The home pitcher, named and numbered as the cases read him.
    PLAYER* named_pitcher(GAME& game)
    {
        PLAYER* pitcher = game.get_player_at_position(1);
        if (!pitcher)
            return nullptr;
        pitcher->set_first_name(database, "John");
        pitcher->set_last_name(database, "Smith");
        pitcher->uniform_number = 27;
        pitcher->throws = 1;
        return pitcher;
    }
    static std::vector<std::string> texts_in(const WM_SCREEN_OBJECT* box)
    {
        std::vector<std::string> texts;
        WM_OBJECT_LIST::WALK walk(const_cast<WM_SCREEN_OBJECT*>(box)->children, true);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (auto* button = dynamic_cast<WM_BUTTON*>(child))
                texts.push_back(button->get_text());
            else if (auto* label = dynamic_cast<WM_SCRIPT*>(child))
                texts.push_back(label->get_text());
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                for (int32_t column = 0; column < 4; ++column)
                    if (auto* cell = dynamic_cast<WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{0})))
                        texts.push_back(cell->get_text());
            for (const std::string& inner : texts_in(child))
                texts.push_back(inner);
        }
        return texts;
    }
};

TEST_F(GamePlayerBoxes, TheBoxGrowsWithTheFieldAndTheNameFollowsTheScale)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    PLAYER* pitcher = named_pitcher(*page->game);
    ASSERT_NE(pitcher, nullptr);
    struct CASE {
        int32_t width;
        double scale;
        const char* name;
    };
    const CASE cases[] = {
        {600, 1.0, "RHP J. Smith"},
        {640, 1.0, "RHP J. Smith"},
        {768, 1.1, "RHP J. Smith"},
        {832, 1.15, "RHP J. Smith"},
        {1024, 1.3, "#27 RHP J. Smith"},
        {1280, 1.5, "#27 RHP John Smith"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.width);
        const double s = game_player_box_scale(c.width);
        EXPECT_NEAR(s, c.scale, 1e-9);
        EXPECT_EQ(game_player_box_name(*pitcher, true, s), c.name);
    }
    EXPECT_EQ(game_player_box_name(*pitcher, false, 1.2), "John Smith") << "1.2 itself has no number";
    EXPECT_EQ(game_player_box_name(*pitcher, false, 1.3), "#27 John Smith");
    pitcher->throws = 2;
    EXPECT_EQ(game_player_box_name(*pitcher, true, 1.0), "LHP J. Smith");
}

TEST_F(GamePlayerBoxes, AnEmptyOrUnknownPlaceHasNoBox)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    put_runners(game, false, false, false);
    page->field_width = 640;
    page->field_height = 480;
    for (const int16_t slot : {0, 1, 2, 3, -3, 100})
        EXPECT_EQ(GAME_PAGE::create_attacking_player_box(100, 100, page, slot, false), nullptr) << slot;
    for (const int16_t position : {0, 10, 11, -1})
        EXPECT_EQ(GAME_PAGE::create_defending_player_box(100, 100, page, position, false), nullptr) << position;
    EXPECT_EQ(GAME_PAGE::create_attacking_player_box(100, 100, nullptr, -1, false), nullptr);

    // A batter who has reached his base before the next one comes up stands
    // there alone, not at the plate as well.
    ASSERT_NE(game.batter, nullptr);
    game.runner[1] = game.batter;
    for (const int16_t slot : {-1, -2})
        EXPECT_EQ(GAME_PAGE::create_attacking_player_box(100, 100, page, slot, false), nullptr) << slot;
    std::unique_ptr<WM_SCRIPT> on_base(GAME_PAGE::create_attacking_player_box(100, 100, page, 1, false));
    EXPECT_NE(on_base, nullptr);
    put_runners(game, false, false, false);
    std::unique_ptr<WM_SCRIPT> at_bat(GAME_PAGE::create_attacking_player_box(100, 100, page, -1, false));
    EXPECT_NE(at_bat, nullptr) << "off the bases he bats";

    // The compact form is the short name at the mapped place.
    page->field_width = 1280;
    page->field_height = 960;
    named_pitcher(game);
    std::unique_ptr<WM_SCRIPT> compact(GAME_PAGE::create_defending_player_box(100, 50, page, 1, true));
    ASSERT_NE(compact, nullptr);
    EXPECT_STREQ(compact->get_text(), "J. Smith");
    EXPECT_EQ(compact->x, 100 + 40);
    EXPECT_EQ(compact->y, 200 + 15);
}

TEST_F(GamePlayerBoxes, EachPlayerShowsHisOwnLine)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    page->field_width = 640;
    page->field_height = 480;
    local_user.show_player_photos = 0;
    put_runners(game, true, false, false);
    struct CASE {
        bool attacking;
        int16_t where;
        const char* first_label;
    };
    const CASE cases[] = {
        {true, -1, "CON:"}, {true, 0, "SPE:"}, {false, 1, "IP "}, {false, 2, "Catcher Arm: "},
        {false, 6, "SS - Defense: "}, {false, 3, "1B - Defense: "}, {false, 7, "LF:"}, {false, 9, "RF:"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.where);
        std::unique_ptr<WM_SCRIPT> box(c.attacking ? GAME_PAGE::create_attacking_player_box(10, 10, page, c.where, false)
                                                   : GAME_PAGE::create_defending_player_box(10, 10, page, c.where, false));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->width, 157);
        const std::vector<std::string> texts = texts_in(box.get());
        const bool found = std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.rfind(c.first_label, 0) == 0;
        });
        EXPECT_TRUE(found) << c.first_label;
    }
    put_runners(game, false, false, false);
    local_user.show_player_photos = 1;
}

// The batter's line follows the pitcher's hand, not the batter's; a rating
// of nothing reads "-". The webcast's bar is see-through in its compact form.
TEST_F(GamePlayerBoxes, TheBattersLineFollowsThePitchersHandAndTheBarItsForm)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    ASSERT_NE(game.batter, nullptr);
    ASSERT_NE(game.pitcher, nullptr);
    page->field_width = 640;
    page->field_height = 480;
    local_user.show_player_photos = 0;
    PLAYER& batter = *game.batter;
    const uint8_t throws = game.pitcher->throws;
    batter.bats = 3;  // a switch hitter
    batter.batting_ratings_vsr.contact = batter.batting_ratings_vsr.power = 200;
    batter.batting_ratings_vsl.contact = batter.batting_ratings_vsl.power = 0;
    const std::string against_right = get_rating_on_scale_string(get_rating_display_scales().actual, 200);
    struct CASE {
        uint8_t pitcher_throws;
        std::string shown;
    };
    for (const CASE& c : {CASE{1, against_right}, CASE{2, "-"}}) {
        SCOPED_TRACE(int(c.pitcher_throws));
        game.pitcher->throws = c.pitcher_throws;
        std::unique_ptr<WM_SCRIPT> box(GAME_PAGE::create_attacking_player_box(10, 10, page, -1, false));
        ASSERT_NE(box, nullptr);
        const std::vector<std::string> texts = texts_in(box.get());
        const auto con = std::find(texts.begin(), texts.end(), "CON:");
        ASSERT_NE(con, texts.end());
        ASSERT_NE(con + 1, texts.end());
        EXPECT_EQ(*(con + 1), c.shown);
    }
    game.pitcher->throws = throws;

    page->mode = GAME_MODE_WEBCAST;
    const double scale_x = page->field_scale_x, scale_y = page->field_scale_y;
    page->field_scale_x = page->field_scale_y = 1.0;
    for (const bool compact : {false, true}) {
        std::unique_ptr<WM_SCRIPT> bar(GAME_PAGE::create_attacking_player_box(10, 10, page, -1, compact));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->background_colour >> 24, compact ? 0u : 0xC8u) << compact;
        EXPECT_EQ(bar->x, 10) << "on a field picture of its own size the bar takes the spot as pixels";
    }
    // A 480 x 580 diagram stretched to the 600-pixel field: the spot stretches with it.
    page->field_scale_x = 600.0 / 480;
    page->field_scale_y = 600.0 / 580;
    std::unique_ptr<WM_SCRIPT> stretched(GAME_PAGE::create_attacking_player_box(290, 240, page, -1, false));
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(stretched->x, 300);
    EXPECT_EQ(stretched->y, 300);
    page->field_scale_x = scale_x;
    page->field_scale_y = scale_y;
    page->mode = GAME_MODE_BROADCAST;
    local_user.show_player_photos = 1;
}

// ---- The player view ---------------------------------------------------------------

namespace {

int32_t header_count(const GAME_PAGE* page, const char* caption)
{
    int32_t found = 0;
    for (const WM_SCREEN_OBJECT* object : page->frame->header_objects)
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
            found += std::string(button->get_text()) == caption ? 1 : 0;
    return found;
}

}  // namespace

TEST_F(GameScreen, ThePlayerViewIsEnteredBrowsedAndLeftWithTheGame)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* live = open_live(game);
    ASSERT_NE(live, nullptr);
    PLAYER* player = database->get_player(1);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(live->handle(nullptr, GAME_CODE_OPEN_PLAYER, player->id), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    GAME_PAGE* view = current_game_page();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->game, game);
    EXPECT_EQ(view->player_id, player->id);
    EXPECT_EQ(view->mode, 1);
    ASSERT_NE(view->frame, nullptr);
    EXPECT_EQ(view->frame->tab_count, 23);  // no real-life lines
    EXPECT_EQ(view->player_tab_builds, 1);
    EXPECT_EQ(header_count(view, "SHORTLIST") + header_count(view, "Shortlist"), 1);
    EXPECT_EQ(header_count(view, "RETURN TO GAME"), 1);

    // A tab change builds a new screen for the same player: the second split
    // and the opponent club start again, the level stays.
    player->real_batting_lines.add(new BASIC_BATTING_STATS);
    panel_selections.double_split = 7;
    panel_selections.versus_team = 4;
    panel_selections.league_level = 0;
    EXPECT_EQ(GAME_PAGE::handle_callback(view->frame, nullptr, 2003), WM_RESULT_REBUILD_PAGE);
    view->frame->selected_id = PLAYER_TAB_FIELDING_STATS;
    EXPECT_EQ(view->handle(view->frame, 0, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    GAME_PAGE* fielding = current_game_page();
    ASSERT_NE(fielding, nullptr);
    EXPECT_NE(fielding, view);
    EXPECT_EQ(fielding->mode, PLAYER_TAB_FIELDING_STATS);
    EXPECT_EQ(fielding->frame->tab_count, 27);
    EXPECT_EQ(fielding->player_tab_builds, 1);
    EXPECT_EQ(panel_selections.double_split, 1);
    EXPECT_EQ(panel_selections.versus_team, 0);
    EXPECT_EQ(panel_selections.league_level, 3);
    panel_selections.league_level = 0;

    // Back to the game view shown last, with the game.
    EXPECT_EQ(fielding->handle(nullptr, GAME_CODE_RETURN_TO_GAME, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    GAME_PAGE* back = current_game_page();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->player_id, 0);
    EXPECT_EQ(back->mode, GAME_MODE_BROADCAST);
    EXPECT_EQ(back->game, game);
}

TEST_F(GameScreen, ThePanelChoicesOfTheMenus)
{
    WM_SCRIPT label(nullptr, 0, 0, 10, 10, "");
    const struct {
        int32_t code, result, level, versus, double_split;
    } cases[] = {
        {2003, WM_RESULT_REBUILD_PAGE, 3, 0, 1},   // a level: every club again
        {10012, WM_RESULT_REBUILD_PAGE, 0, 12, 1}, // a club: every level again
        {4005, WM_RESULT_REBUILD_PAGE, 0, 12, 5},
        {999, WM_RESULT_NONE, 0, 12, 5},
        {11000, WM_RESULT_NONE, 0, 12, 5},
    };
    panel_selections = PANEL_SELECTIONS{};
    panel_selections.versus_team = 9;
    panel_selections.double_split = 1;
    for (const auto& c : cases) {
        EXPECT_EQ(GAME_PAGE::handle_callback(&label, nullptr, c.code), c.result) << c.code;
        EXPECT_EQ(panel_selections.league_level, c.level) << c.code;
        EXPECT_EQ(panel_selections.versus_team, c.versus) << c.code;
        EXPECT_EQ(panel_selections.double_split, c.double_split) << c.code;
    }
    panel_selections = PANEL_SELECTIONS{};
}

// 259 and 260 are the baserunning control and "Confirm Substitutions" here:
// no contract page opens from the game screen, in either view.
TEST_F(GameScreen, TheContractCodesOpenNoContractPage)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* live = open_live(game);
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->handle(nullptr, GAME_CODE_OPEN_PLAYER, 1), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    GAME_PAGE* view = current_game_page();
    ASSERT_NE(view, nullptr);
    for (GAME_PAGE* page : {view}) {
        for (int32_t code : {GAME_CODE_HUMAN_BASERUNNING, GAME_CODE_CONFIRM_SUBSTITUTIONS}) {
            page->handle(nullptr, code, 1);
            WM_TEST_BENCH::frame();
            EXPECT_EQ(current_game_page(), page) << code;
            const auto* content = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
            EXPECT_TRUE(content == nullptr || content->page_id != 34) << code;
        }
    }
    local_user.confirm_substitutions = 0;
    ASSERT_EQ(view->handle(nullptr, GAME_CODE_RETURN_TO_GAME, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    GAME_PAGE* back = current_game_page();
    ASSERT_NE(back, nullptr);
    for (int32_t code : {GAME_CODE_HUMAN_BASERUNNING, GAME_CODE_CONFIRM_SUBSTITUTIONS}) {
        back->handle(nullptr, code, 0);
        WM_TEST_BENCH::frame();
        const auto* content = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        EXPECT_TRUE(content == nullptr || content->page_id != 34) << code;
    }
    local_user.confirm_substitutions = 0;
}

// The game screen's profile and ratings tabs are built from the player
// page's grids, without the role choice and without the popularity switch
// or a contract offer (F1 there is help, not a player's contract).
TEST_F(GameScreen, ThePlayerTabsLeaveOutWhatOnlyThePlayerPageOffers)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* live = open_live(game);
    ASSERT_NE(live, nullptr);
    PLAYER* player = database->get_player(1);
    ASSERT_NE(player, nullptr);
    player->position = 1;
    ASSERT_EQ(live->handle(nullptr, GAME_CODE_OPEN_PLAYER, player->id), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    GAME_PAGE* view = current_game_page();
    ASSERT_NE(view, nullptr);
    auto texts = [](const GAME_PAGE* page) {
        std::vector<const WM_GRID*> grids;
        player_view_test::find_grids(page->frame, &grids);
        std::string all;
        for (const WM_GRID* grid : grids)
            for (const std::string& row : player_view_test::grid_rows(grid))
                all += row + "\n";
        return all;
    };
    std::string shown = texts(view);
    EXPECT_NE(shown.find("PERSONAL DETAILS"), std::string::npos);
    EXPECT_NE(shown.find("STATUS"), std::string::npos);
    EXPECT_NE(shown.find("Hold Runners|"), std::string::npos);
    EXPECT_EQ(shown.find("Sugg. Role in:"), std::string::npos);
    EXPECT_EQ(shown.find("Offer Contract"), std::string::npos);
    std::function<bool(const WM_SCREEN_OBJECT*)> has_switch = [&](const WM_SCREEN_OBJECT* holder) {
        for (int32_t i = 0; i < holder->children.count(); ++i) {
            const auto* button = dynamic_cast<const WM_BUTTON*>(holder->children.at(i));
            if ((button && std::string(button->get_text()) == "Show Popularity & Morale") ||
                has_switch(holder->children.at(i)))
                return true;
        }
        return false;
    };
    EXPECT_FALSE(has_switch(view->frame));

    view->frame->selected_id = PLAYER_TAB_RATINGS;
    ASSERT_EQ(view->handle(view->frame, 0, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    GAME_PAGE* ratings = current_game_page();
    ASSERT_NE(ratings, nullptr);
    shown = texts(ratings);
    EXPECT_NE(shown.find("OTHER PITCHING RATINGS"), std::string::npos);
    EXPECT_NE(shown.find("Hold Runners|"), std::string::npos);
    EXPECT_EQ(shown.find("Projected Role in"), std::string::npos);
    ASSERT_EQ(ratings->handle(nullptr, GAME_CODE_RETURN_TO_GAME, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
}

// The visiting club's players show their away pictures only where the
// database keeps away pictures.
TEST_F(GamePlayerBoxes, OnlyTheVisitorsShowAwayPictures)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    struct CASE {
        uint8_t away_pictures;
        int side;
        bool away;
    };
    const CASE cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}, {0, 1, false}};
    for (const CASE& c : cases) {
        database->away_uniforms_enabled = c.away_pictures;
        EXPECT_EQ(game_player_box_away_picture(game, game.teams[c.side]), c.away) << int(c.away_pictures) << c.side;
    }
    EXPECT_FALSE(game_player_box_away_picture(game, nullptr));
    database->away_uniforms_enabled = 1;
}

namespace {

bool same_pixels(const IMAGE& a, const IMAGE& b)
{
    if (a.width != b.width || a.height != b.height || a.has_pixels() != b.has_pixels())
        return false;
    for (int32_t y = 0; a.has_pixels() && y < a.height; ++y)
        for (int32_t x = 0; x < a.width; ++x)
            if (*a.pixel_at(x, y) != *b.pixel_at(x, y))
                return false;
    return true;
}

}  // namespace

// With a photograph the card grows with the field: its pictures, the
// photograph and the name all at the box's scale, so nothing stands past
// the drawn card. Without a picture of his own (the loader's stand-in) the
// player gets the plain card at its design size.
TEST_F(GamePlayerBoxes, ThePicturesOfTheCardGrowWithItsBox)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    PLAYER* pitcher = named_pitcher(*page->game);
    ASSERT_NE(pitcher, nullptr);
    const fs::path root = fs::temp_directory_path() / ("duva_box_photo_" + std::to_string(::getpid()));
    fs::create_directories(root);
    FOLDER pictures;
    ASSERT_TRUE(pictures.set_path_if_exists(root.c_str()));
    IMAGE face(60, 90);
    face.clear(0xFF8060A0u, true);
    ASSERT_TRUE(save_png_image_file(&face, &pictures, pitcher->get_picture_file_name(true, false).c_str()));
    FOLDER* saved_folder = database->standard_picture_folder;
    const uint8_t saved_away = database->away_uniforms_enabled;
    database->standard_picture_folder = &pictures;
    database->away_uniforms_enabled = 0;
    local_user.show_player_photos = 1;
    page->field_width = 1280;
    page->field_height = 960;

    struct CASE {
        int32_t status;
        double scale;
        int32_t images;  // the base, the team panel, the photograph
    };
    for (const CASE c : {CASE{PICTURE_STATE_FILE, 1.5, 3}, CASE{PICTURE_STATE_NONE, 1.0, 2}}) {
        SCOPED_TRACE(c.status);
        pitcher->picture_status = c.status;
        std::unique_ptr<WM_SCRIPT> box(GAME_PAGE::create_defending_player_box(100, 50, page, 1, false));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->width, 235) << "the box's rectangle grows either way";
        std::vector<const WM_IMAGE*> images;
        const WM_BUTTON* name = nullptr;
        WM_OBJECT_LIST::WALK walk(box->children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (auto* image = dynamic_cast<const WM_IMAGE*>(child))
                images.push_back(image);
            if (auto* button = dynamic_cast<const WM_BUTTON*>(child))
                name = button;
        }
        ASSERT_EQ(int32_t(images.size()), c.images);
        for (const WM_IMAGE* card : {images[0], images[1]}) {
            EXPECT_EQ(card->width, c.scale > 1 ? box->width : 157);
            EXPECT_EQ(card->height, c.scale > 1 ? box->height : 50);
            EXPECT_EQ(card->picture.width, card->width) << "the picture fills its widget";
            EXPECT_EQ(card->picture.height, card->height);
        }
        if (c.images == 3) {
            const WM_IMAGE* photo = images[2];
            EXPECT_EQ(photo->x - box->x, 186);
            EXPECT_EQ(photo->width, 45);
            EXPECT_EQ(photo->height, 68);
            EXPECT_EQ(photo->picture.width, 45);
        }
        ASSERT_NE(name, nullptr);
        EXPECT_LE(name->x + name->width, images[0]->x + images[0]->width) << "the name stays on the card";
    }

    database->standard_picture_folder = saved_folder;
    database->away_uniforms_enabled = saved_away;
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

TEST_F(GamePlayerBoxes, APhotoIsLoadedOncePerPlayerSizeAndPictureState)
{
    GAME_PAGE* page = live_page();
    ASSERT_NE(page, nullptr);
    PLAYER* pitcher = named_pitcher(*page->game);
    ASSERT_NE(pitcher, nullptr);
    // What the boxes showed before: the picture loaded and scaled each time;
    // the stand-in the loader gives a player without a picture is none.
    IMAGE direct;
    bool found = load_person_picture(pitcher, &direct, false, false);
    if (found && pitcher->picture_status == PICTURE_STATE_NONE) {
        found = false;
        direct.set_size(-1, -1);
    }
    if (found && direct.has_pixels())
        direct.scale_to(30, 45);

    GAME_PHOTOS photos;
    IMAGE first, again;
    EXPECT_EQ(photos.get(*pitcher, false, 30, 45, &first), found);
    EXPECT_TRUE(same_pixels(first, direct));
    EXPECT_EQ(photos.get(*pitcher, false, 30, 45, &again), found);
    EXPECT_TRUE(same_pixels(again, direct));
    EXPECT_EQ(photos.count(), 1);

    IMAGE card, away;
    photos.get(*pitcher, false, 80, 120, &card);
    photos.get(*pitcher, true, 30, 45, &away);
    EXPECT_EQ(photos.count(), 3) << "another size and the away picture are entries of their own";

    // A picture whose state changed is loaded again.
    pitcher->picture_status = PICTURE_STATE_NONE;
    photos.get(*pitcher, false, 30, 45, &again);
    EXPECT_EQ(photos.count(), 4);

    // The screen's rebuild after a pitch loads no photograph again.
    page->request_refresh();
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    const int32_t loaded = page->photos.count();
    EXPECT_GT(loaded, 0);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    EXPECT_EQ(current_game_page()->photos.count(), loaded);
}

TEST(GameTintedPictures, AClubColourIsAppliedOncePerSourcePicture)
{
    IMAGE source(6, 4);
    source.clear(0x80C08040u, true);
    *source.pixel_at(2, 1) = 0xFF204060u;
    auto direct = [&](uint32_t colour) {
        auto made = std::make_unique<IMAGE>();
        made->copy_image(&source);
        made->adjust_colors(colour, colour, colour, true);
        return made;
    };
    GAME_TINTED_PICTURES tints;
    IMAGE red, again, blue;
    tints.get(&source, 0xFFFF0000u, &red);
    EXPECT_TRUE(same_pixels(red, *direct(0xFFFF0000u)));
    tints.get(&source, 0xFFFF0000u, &again);
    EXPECT_TRUE(same_pixels(again, red));
    EXPECT_EQ(tints.count(), 1);
    tints.get(&source, 0xFF0000FFu, &blue);
    EXPECT_TRUE(same_pixels(blue, *direct(0xFF0000FFu)));
    EXPECT_EQ(tints.count(), 2);

    // The same picture object with other pixels (a skin loaded again) is
    // coloured anew.
    *source.pixel_at(0, 0) = 0xFF000000u;
    tints.get(&source, 0xFFFF0000u, &again);
    EXPECT_TRUE(same_pixels(again, *direct(0xFFFF0000u)));
    EXPECT_EQ(tints.count(), 3);

    IMAGE untouched(2, 2);
    tints.get(nullptr, 0xFFFF0000u, &untouched);
    EXPECT_EQ(untouched.width, 2) << "no source leaves the picture as it was";
}

// ---- The player view's statistics tabs ------------------------------------------------

namespace {

GAME_PAGE* open_player_tab(GAME_PAGE* page, int32_t player_id, int32_t tab)
{
    if (page->player_id != player_id) {
        if (page->handle(nullptr, GAME_CODE_OPEN_PLAYER, player_id) != WM_RESULT_SWITCH)
            return nullptr;
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        WM_TEST_BENCH::frame();
        page = current_game_page();
    }
    if (!page || page->mode == tab)
        return page;
    page->frame->selected_id = tab;
    if (page->handle(page->frame, 0, 0) != WM_RESULT_SWITCH)
        return nullptr;
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    return current_game_page();
}

// The tab's own table: the last grid of the frame (the details block's come
// first).
const WM_GRID* tab_table(const GAME_PAGE* page)
{
    std::vector<const WM_GRID*> grids;
    player_view_test::find_grids(page->frame, &grids);
    return grids.empty() ? nullptr : grids.back();
}

std::vector<std::string> first_cells(const WM_GRID* grid, int32_t columns = 2)
{
    std::vector<std::string> out;
    for (const std::string& row : player_view_test::grid_rows(grid)) {
        std::string cells;
        size_t at = 0;
        for (int32_t c = 0; c < columns && at != std::string::npos; ++c) {
            const size_t bar = row.find('|', at);
            cells += (c ? "|" : "") + row.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
            at = bar == std::string::npos ? bar : bar + 1;
        }
        out.push_back(cells);
    }
    return out;
}

void add_season(PLAYER* player, PTRARRAY& lines, int16_t year, uint8_t stint, int32_t team_id, uint8_t level,
                int16_t games)
{
    auto* line = new BASIC_BATTING_STATS;
    line->year = year;
    line->stint = stint;
    line->team_id = team_id;
    line->league_id = player->league_id;
    line->level_id = level;
    line->split_id = 1;
    line->g = games;
    line->ab = int16_t(games * 4);
    line->pa = int16_t(games * 4);
    line->h = games;
    line->hr = int16_t(games / 10);
    lines.add(line);
}

}  // namespace

TEST_F(GameScreen, TheBattingStatsTabShowsHisSeasonsWithTotals)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* live = open_live(game);
    ASSERT_NE(live, nullptr);
    PLAYER* player = database->get_player(1);
    ASSERT_NE(player, nullptr);
    panel_selections = PANEL_SELECTIONS{};
    player->batting_lines.clear();
    const int32_t a = scheduled->home_team, b = scheduled->away_team;
    add_season(player, player->batting_lines, 2011, 1, a, 1, 100);
    add_season(player, player->batting_lines, 2012, 1, a, 1, 80);
    add_season(player, player->batting_lines, 2012, 2, b, 1, 60);
    add_season(player, player->batting_lines, 2013, 1, b, 1, 150);
    GAME_PAGE* view = open_player_tab(live, player->id, PLAYER_TAB_BATTING_STATS);
    ASSERT_NE(view, nullptr);
    const WM_GRID* table = tab_table(view);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->column_count, 19);
    const std::vector<std::string> expected = {
        "Split|Team",  "2011 Season|HOM", "2012 Season|HOM", "2012 Season|AWY", "Total 2012|AWY", "2013 Season|AWY",
        " | ",         "TOTAL|AWY",       "162 Game AVG|",   "Career Highs|"};
    EXPECT_EQ(first_cells(table), expected);
    const std::vector<std::string> rows = player_view_test::grid_rows(table);
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_EQ(rows[4].substr(rows[4].rfind('|')), "|-") << "a season total has no OPS+";
    EXPECT_EQ(rows[8].substr(0, 18), "162 Game AVG||162|");
    panel_selections = PANEL_SELECTIONS{};
}

// The real-life tabs drop the last column; a pitching view the batting tab
// lacks falls back to the basic view there.
TEST_F(GameScreen, TheStatsTabsColumnsFollowTheTabAndTheView)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    PLAYER* player = database->get_player(1);
    ASSERT_NE(player, nullptr);
    panel_selections = PANEL_SELECTIONS{};
    add_season(player, player->real_batting_lines, 1998, 1, scheduled->home_team, 1, 120);
    struct CASE {
        int32_t tab, view_kind, columns, kind_after;
        const char* last_header;
    } cases[] = {
        {PLAYER_TAB_REAL_BATTING, 0, 18, 0, "OPS"},
        {PLAYER_TAB_REAL_PITCHING, 0, 17, 0, "ERA+"},
        {PLAYER_TAB_PITCHING_STATS, 0, 18, 0, "WAR"},
        {PLAYER_TAB_PITCHING_STATS, 3, 19, 3, "WAR"},
        {PLAYER_TAB_BATTING_STATS, 3, 19, 0, "OPS+"},
        {PLAYER_TAB_BATTING_STATS, 1, 18, 1, "WAR"},
        {PLAYER_TAB_OPPONENTS_SPLITS, 2, 18, 0, "OPS+"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.tab * 10 + c.view_kind);
        panel_selections.view_kind = c.view_kind;
        // A tab is built anew on every change; leave it first to rebuild.
        page = open_player_tab(page, player->id, PLAYER_TAB_PROFILE);
        ASSERT_NE(page, nullptr);
        page = open_player_tab(page, player->id, c.tab);
        ASSERT_NE(page, nullptr);
        const WM_GRID* table = tab_table(page);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->column_count, c.columns);
        const std::string header = player_view_test::grid_rows(table).front();
        EXPECT_EQ(header.substr(header.rfind('|') + 1), c.last_header);
        EXPECT_EQ(panel_selections.view_kind, c.kind_after);
    }
    // His real-life line is shown in its own tab.
    page = open_player_tab(page, player->id, PLAYER_TAB_REAL_BATTING);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(first_cells(tab_table(page), 1)[1], "1998 Season");
    panel_selections = PANEL_SELECTIONS{};
}

TEST_F(GameScreen, TheOpponentsViewLineNamesTheLevelOrTheClub)
{
    const TEAM* team = database->get_team(scheduled->away_team);
    ASSERT_NE(team, nullptr);
    const std::string club = team->name.c_str();
    struct CASE {
        PANEL_SELECTIONS choice;
        std::string text;
    } cases[] = {
        {{.league_level = 2}, "Selected View : Batting at AAA Levels"},
        {{}, "Selected View : Batting at All Levels"},
        {{.versus_team = scheduled->away_team}, "Selected View : Batting against " + club},
        {{.league_level = 1, .double_split = 25}, "Selected View : Batting at ML Levels - Double Split: Home"},
        {{.double_split = 1}, "Selected View : Batting at All Levels"},
        {{.double_split = 30}, "Selected View : Batting at All Levels - Double Split: Night"},
        // A club that is gone names nobody rather than failing.
        {{.versus_team = 9999}, "Selected View : Batting against "},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(opponents_view_text(c.choice), c.text);
}

// A pitcher's opponents tab: the clubs he faced in the club menu, a row per
// split with plate appearances; nobody faced leaves the header alone.
TEST_F(GameScreen, TheOpponentsTabShowsTheBattersAgainstHim)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    panel_selections = PANEL_SELECTIONS{};
    PLAYER* pitcher = database->get_player(1);
    PLAYER* batter = database->get_player(2);
    ASSERT_NE(pitcher, nullptr);
    ASSERT_NE(batter, nullptr);
    std::function<void(WM_SCREEN_OBJECT*, const char*, std::vector<std::string>*)> find_items =
        [&](WM_SCREEN_OBJECT* holder, const char* caption, std::vector<std::string>* items) {
            for (int32_t i = 0; i < holder->children.count(); ++i) {
                WM_SCREEN_OBJECT* child = holder->children.at(i);
                auto* menu = dynamic_cast<WM_MENU*>(child);
                if (menu && std::string(menu->get_text()) == caption) {
                    for (int32_t k = 0; k < menu->popup->item_count; ++k)
                        if (const WM_BUTTON* item = menu->popup->get_item(k))
                            items->push_back(item->get_text());
                } else if (!menu) {
                    find_items(child, caption, items);
                }
            }
        };
    auto menu_items = [&](const GAME_PAGE* view, const char* caption) {
        std::vector<std::string> items;
        find_items(view->frame, caption, &items);
        return items;
    };

    GAME_PAGE* view = open_player_tab(page, pitcher->id, PLAYER_TAB_OPPONENTS_SPLITS);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(player_view_test::grid_rows(tab_table(view)).size(), 1u);
    EXPECT_EQ(menu_items(view, "Double Splits").size(), 71u);

    for (int8_t i = 0; i < 4; ++i) {
        auto* pa = new SHORT_BATTING_STATS;
        pa->game_id = scheduled->game_id;
        pa->team_id = uint16_t(scheduled->home_team);
        pa->opponent_player_id = pitcher->id;
        pa->result = i == 0 ? 1 : 0;
        pa->balls = uint8_t(i);
        batter->plate_appearances.add(pa);
    }
    view = open_player_tab(view, pitcher->id, PLAYER_TAB_PROFILE);
    ASSERT_NE(view, nullptr);
    view = open_player_tab(view, pitcher->id, PLAYER_TAB_OPPONENTS_SPLITS);
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> rows = first_cells(tab_table(view), 3);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "Split|G|AB");
    EXPECT_EQ(rows[1].substr(0, 8), "Overall|");
    for (const std::string& row : rows)
        EXPECT_EQ(row.find("Versus Left"), std::string::npos) << "his batter bats right";
    const std::vector<std::string> clubs = menu_items(view, "Pitching vs. Team");
    ASSERT_FALSE(clubs.empty());
    EXPECT_EQ(clubs.front(), "All Teams Combined");
    // The stored records still name the pitcher.
    for (int32_t i = 0; i < batter->plate_appearances.count; ++i)
        EXPECT_EQ(static_cast<SHORT_BATTING_STATS*>(batter->plate_appearances.get(i))->opponent_player_id,
                  pitcher->id);
    panel_selections = PANEL_SELECTIONS{};
}

// The splits tabs: a row per kind with something in it; an opposing club
// leaves out the kinds read from stored seasons; a pitcher has no rows by
// the batters' hand.
TEST_F(GameScreen, TheSplitsTabsShowAKindPerRow)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    PLAYER* player = database->get_player(1);
    ASSERT_NE(player, nullptr);
    panel_selections = PANEL_SELECTIONS{};
    auto* log = new BASIC_BATTING_STATS;
    log->game_id = scheduled->game_id;
    log->team_id = scheduled->home_team;
    log->league_id = scheduled->league_id;
    log->level_id = 1;
    log->split_id = 1;
    log->g = 1;
    log->ab = 4;
    log->pa = 4;
    log->h = 2;
    player->batting_game_logs.add(log);
    auto* pitched = new BASIC_PITCHING_STATS;
    pitched->game_id = scheduled->game_id;
    pitched->team_id = scheduled->home_team;
    pitched->league_id = scheduled->league_id;
    pitched->level_id = 1;
    pitched->split_id = 1;
    pitched->g = 1;
    pitched->ip = 6;
    player->pitching_game_logs.add(pitched);
    // His career line: "Career" has a row at every level and club choice
    // but an opposing club's.
    add_season(player, player->batting_lines, 2011, 1, scheduled->home_team, 1, 100);

    auto labels = [](const GAME_PAGE* view) {
        std::vector<std::string> out;
        for (const std::string& row : first_cells(tab_table(view), 1))
            out.push_back(row);
        return out;
    };
    auto has = [](const std::vector<std::string>& rows, const char* label) {
        return std::find(rows.begin(), rows.end(), label) != rows.end();
    };
    struct CASE {
        int32_t tab, versus;
        const char* present;
        const char* absent;
    } cases[] = {
        {PLAYER_TAB_BATTING_SPLITS, 0, "Career", "Postseason"},
        {PLAYER_TAB_BATTING_SPLITS, 0, "Overall", "Versus Left"},
        {PLAYER_TAB_BATTING_SPLITS, scheduled->away_team, "Overall", "Career"},
        {PLAYER_TAB_PITCHING_SPLITS, 0, "Overall", "Versus Left"},
        {PLAYER_TAB_PITCHING_SPLITS, 0, "Home", "Versus Right"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + c.present + " " + c.absent);
        page = open_player_tab(page, player->id, PLAYER_TAB_PROFILE);
        ASSERT_NE(page, nullptr);
        page = open_player_tab(page, player->id, c.tab);
        ASSERT_NE(page, nullptr);
        // The tab change started the club choice again; choose it here.
        panel_selections.versus_team = c.versus;
        build_again(page);
        const std::vector<std::string> rows = labels(page);
        EXPECT_EQ(rows.front(), "Split");
        EXPECT_TRUE(has(rows, c.present));
        EXPECT_FALSE(has(rows, c.absent));
        EXPECT_EQ(tab_table(page)->column_count, 17);
    }
    panel_selections = PANEL_SELECTIONS{};
}

// The pitching log: a start's game score, a reliever's "-", his decision
// with the season to date, a tie read as a loss; a line of a level outside
// the running table gets no row. The started game gave him a line already:
// the rows of this test are the last ones.
TEST_F(GameScreen, TheGameLogsShowEachGameWithTheSeasonToDate)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    PLAYER* player = database->get_player(1);
    ASSERT_NE(player, nullptr);
    scheduled->runs[0] = 3;
    scheduled->runs[1] = 3;
    scheduled->starter[1] = player->id;
    scheduled->winning_pitcher = player->id;
    const size_t before = size_t(player->pitching_game_logs.count);
    auto pitched = [&](uint8_t level, int16_t bs, int32_t team) {
        auto* line = new BASIC_PITCHING_STATS;
        line->game_id = scheduled->game_id;
        line->team_id = team;
        line->league_id = scheduled->league_id;
        line->level_id = level;
        line->split_id = 1;
        line->g = 1;
        line->ip = 6;
        line->k = 7;
        line->ha = 5;
        line->r = 2;
        line->er = 2;
        line->bb = 1;
        line->w = 1;
        line->bs = bs;
        player->pitching_game_logs.add(line);
    };
    pitched(1, 0, scheduled->home_team);
    pitched(12, 0, scheduled->home_team);
    pitched(1, 1, scheduled->home_team);
    // For the other side, whose starter he was not: a relief outing.
    pitched(1, 0, scheduled->away_team);
    GAME_PAGE* view = open_player_tab(page, player->id, PLAYER_TAB_PITCHING_GAME_LOG);
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> rows = player_view_test::grid_rows(tab_table(view));
    ASSERT_EQ(rows.size(), 1 + before + 3) << "the level-12 line has no row";
    const std::string date = std::to_string(scheduled->month) + "/" + std::to_string(scheduled->day) + "/" +
                             std::to_string(scheduled->year);
    const std::string away = DATABASE::get_team_abbreviation(scheduled->away_team, database);
    const std::string home = DATABASE::get_team_abbreviation(scheduled->home_team, database);
    EXPECT_EQ(rows[before + 1], date + "|" + away + "|Loss, 3-3|6.0|5|2|2|0|1|7|0|0|0|0|60|W (1-0)|3.00");
    EXPECT_EQ(rows[before + 2], date + "|" + away + "|Loss, 3-3|6.0|5|2|2|0|1|7|0|0|0|0|60|W (2-0), BS (1)|3.00");
    EXPECT_EQ(rows[before + 3], date + "|@" + home + "|Loss, 3-3|6.0|5|2|2|0|1|7|0|0|0|0|-|W (3-0)|3.00");

    // The batting log: the rates of the season to date.
    auto* batted = new BASIC_BATTING_STATS;
    batted->game_id = scheduled->game_id;
    batted->team_id = scheduled->away_team;
    batted->league_id = scheduled->league_id;
    batted->level_id = 1;
    batted->split_id = 1;
    batted->ab = 4;
    batted->pa = 4;
    batted->h = 1;
    player->batting_game_logs.add(batted);
    view = open_player_tab(view, player->id, PLAYER_TAB_BATTING_GAME_LOG);
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> batting = player_view_test::grid_rows(tab_table(view));
    ASSERT_GE(batting.size(), 2u);
    EXPECT_EQ(batting.back(), date + "|@" + home + "|Loss, 3-3|4|0|1|0|0|0|0|0|0|0|.250|.250|.250|.500");
    scheduled->runs[0] = scheduled->runs[1] = 0;
    scheduled->starter[1] = scheduled->winning_pitcher = 0;
}

// Batting vs. pitchers: by the pitcher's name; a retired pitcher reads
// "Retired", one without a club "Free Agent"; no at-bat leaves AVG empty;
// a pitcher who is gone has no row.
TEST_F(GameScreen, TheBattingVsPitchersTabListsEachPitcherFaced)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    PLAYER* batter = database->get_player(1);
    ASSERT_NE(batter, nullptr);
    auto pitcher = [&](const char* first, const char* last) {
        auto* p = new PLAYER;
        database->add_player(p);
        p->set_first_name(database, first);
        p->set_last_name(database, last);
        return p;
    };
    PLAYER* retired = pitcher("Old", "Timer");
    retired->team_id = scheduled->home_team;
    retired->retired = 1;
    PLAYER* free_agent = pitcher("Fay", "Agent");
    free_agent->team_id = 0;
    PLAYER* signed_up = pitcher("Sam", "Club");
    signed_up->team_id = scheduled->home_team;
    auto faced = [&](int32_t id, uint8_t ab, uint8_t h) {
        auto* r = new INDIVIDUAL_BATTING_STATS;
        r->opponent_id = id;
        r->ab = ab;
        r->h = h;
        batter->batting_vs_pitchers.add(r);
    };
    faced(retired->id, 4, 1);
    faced(99999, 3, 3);
    faced(free_agent->id, 0, 0);
    faced(signed_up->id, 8, 2);
    GAME_PAGE* view = open_player_tab(page, batter->id, PLAYER_TAB_BATTING_VS_PITCHERS);
    ASSERT_NE(view, nullptr);
    const std::string club = DATABASE::get_team_name(scheduled->home_team, database, true);
    const std::vector<std::string> expected = {
        "Opponent|Current Team|AB|H|HR|AVG",
        "Fay Agent|Free Agent|0|0|0|",
        "Sam Club|" + club + "|8|2|0|.250",
        "Old Timer|Retired|4|1|0|.250",
    };
    EXPECT_EQ(player_view_test::grid_rows(tab_table(view)), expected);
}

// The streak tabs: running streaks, then ended ones, by league and kind;
// each tab shows its own four kinds and nothing of the other's or of a
// kind it does not know. Each heading row stands apart from its title,
// so the ended section keeps its "Ended" heading.
TEST_F(GameScreen, TheStreakTabsListRunningThenEndedStreaks)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    auto* winter = new LEAGUE;
    winter->league_id = 2;
    winter->name.set("Winter League");
    database->world->leagues.add(winter);
    PLAYER* player = database->get_player(1);
    ASSERT_NE(player, nullptr);
    const std::vector<std::string> none = {"ACTIVE STREAKS", "Streak Type|Streak|League|Started|", "ENDED STREAKS",
                                           "Streak Type|Streak|League|Started|Ended"};
    GAME_PAGE* view = open_player_tab(page, player->id, PLAYER_TAB_BATTING_STREAKS);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(player_view_test::grid_rows(tab_table(view)), none);

    CALENDAR_DATE started;
    started.set_date(5, 2015, 2);
    CALENDAR_DATE ended;
    ended.set_date(5, 2015, 20);
    struct STREAK {
        int32_t league;
        uint8_t kind, value, over;
    } streaks[] = {
        {2, 3, 5, 0}, {1, 1, 1, 0}, {1, 0, 12, 0}, {1, 6, 2, 0}, {1, 4, 0, 0},
        {1, 5, 4, 1}, {1, 2, 0, 1}, {1, 9, 3, 0},
    };
    for (const STREAK& s : streaks) {
        auto* streak = new PLAYER_STREAK;
        streak->league_id = s.league;
        streak->streak_id = s.kind;
        streak->value = s.value;
        streak->has_ended = s.over;
        streak->started = started;
        if (s.over)
            streak->ended = ended;
        player->streaks.add(streak);
    }
    const std::string from = get_date_text(started, 2);
    const std::string to = get_date_text(ended, 2);
    struct CASE {
        int32_t tab;
        std::vector<std::string> rows;
    } cases[] = {
        {PLAYER_TAB_BATTING_STREAKS,
         {"ACTIVE STREAKS", none[1], "Hitting Streak|12 Games|Valley League|" + from + "|",
          "Scoring Streak|1 Game|Valley League|" + from + "|", "RBI Streak|5 Games|Winter League|" + from + "|",
          "ENDED STREAKS", none[3], "Home Run Streak|1 Game|Valley League|" + from + "|" + to}},
        {PLAYER_TAB_PITCHING_STREAKS,
         {"ACTIVE STREAKS", none[1], "Saves Streak|1 Opportunity|Valley League|" + from + "|",
          "Losing Streak|2 Decisions|Valley League|" + from + "|", "ENDED STREAKS", none[3],
          "Winning Streak|4 Decisions|Valley League|" + from + "|" + to}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.tab);
        view = open_player_tab(view, player->id, PLAYER_TAB_PROFILE);
        ASSERT_NE(view, nullptr);
        view = open_player_tab(view, player->id, c.tab);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(player_view_test::grid_rows(tab_table(view)), c.rows);
    }
    // His list stays in league and kind order.
    const auto* first = static_cast<const PLAYER_STREAK*>(player->streaks.get(0));
    const auto* last = static_cast<const PLAYER_STREAK*>(player->streaks.get(player->streaks.count - 1));
    EXPECT_EQ(first->streak_id, 0);
    EXPECT_EQ(last->league_id, 2);
}

// The fielding tabs: the season's lines by position with a catcher's
// columns for the catcher only, then the totals under "Team"; the career
// tab at one level keeps that level's lines. He is a free agent: the
// season is his last league's.
TEST_F(GameScreen, TheFieldingTabsShowHisLinesAndPositionTotals)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    auto* player = new PLAYER;
    database->add_player(player);
    player->set_first_name(database, "Cal");
    player->set_last_name(database, "Glover");
    player->last_league_id = 1;
    const int16_t year = int16_t(database->get_league(1)->season_year);
    auto fielded = [&](int16_t in_year, int16_t position, uint8_t level, int16_t games, int16_t earned_runs) {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = in_year;
        line->team_id = scheduled->home_team;
        line->league_id = 1;
        line->level_id = level;
        line->split_id = 1;
        line->position = position;
        line->g = games;
        line->ip = int16_t(9 * games);
        line->er = earned_runs;
        player->fielding_lines.add(line);
    };
    fielded(year, 6, 1, 10, 0);
    fielded(year, 2, 1, 2, 2);
    fielded(year, 5, 1, 20, 0);
    fielded(int16_t(year - 1), 6, 2, 30, 0);
    // Year, Pos, Team, G and CERA.
    auto cells = [](const GAME_PAGE* view) {
        std::vector<std::string> out;
        for (const std::string& row : player_view_test::grid_rows(tab_table(view))) {
            std::vector<std::string> c;
            size_t from = 0;
            for (size_t bar = row.find('|'); bar != std::string::npos; bar = row.find('|', from = bar + 1))
                c.push_back(row.substr(from, bar - from));
            c.push_back(row.substr(from));
            out.push_back(c.size() < 19 ? row : c[0] + "|" + c[1] + "|" + c[2] + "|" + c[3] + "|" + c[18]);
        }
        return out;
    };
    const std::string club = DATABASE::get_team_abbreviation(scheduled->home_team, database);
    const std::string y = std::to_string(year);
    const std::string before = std::to_string(year - 1);
    struct CASE {
        int32_t tab, level;
        std::vector<std::string> rows;
    } cases[] = {
        {PLAYER_TAB_FIELDING_STATS,
         0,
         {"Year|Pos|Team|G|CERA", y + "|C|" + club + "|2|1.00", y + "|3B|" + club + "|20| ",
          y + "|SS|" + club + "|10| ", " | | | | ", "||Total C|2|1.00", "||Total 3B|20| ", "||Total SS|10| "}},
        {PLAYER_TAB_CAREER_FIELDING,
         2,
         {"Year|Pos|Team|G|CERA", before + "|SS|" + club + " (AAA)|30| ", " | | | | ", "||Total SS|30| "}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.tab);
        page = open_player_tab(page, player->id, PLAYER_TAB_PROFILE);
        ASSERT_NE(page, nullptr);
        page = open_player_tab(page, player->id, c.tab);
        ASSERT_NE(page, nullptr);
        panel_selections.league_level = c.level;
        build_again(page);
        EXPECT_EQ(cells(page), c.rows);
    }
    panel_selections = PANEL_SELECTIONS{};
}

// ---- The options view and the preview ----------------------------------------

// Every object under the holder, grid cells included, in making order.
void collect_objects(WM_SCREEN_OBJECT* holder, std::vector<WM_SCREEN_OBJECT*>* out)
{
    std::vector<WM_SCREEN_OBJECT*> direct;
    WM_OBJECT_LIST::WALK walk(holder->children, true);
    while (WM_SCREEN_OBJECT* child = walk.next())
        direct.insert(direct.begin(), child);
    if (auto* grid = dynamic_cast<WM_GRID*>(holder))
        for (int32_t r = 0; r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (WM_SCREEN_OBJECT* cell = grid->rows[r]->cells[c])
                    direct.push_back(cell);
    for (WM_SCREEN_OBJECT* object : direct) {
        out->push_back(object);
        collect_objects(object, out);
    }
}

// The object the page shows with that code (and value); null when none.
template <class T>
T* shown_with_code(GAME_PAGE* page, int32_t code, int32_t value = 0)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    collect_objects(page->frame, &all);
    for (WM_SCREEN_OBJECT* object : all) {
        auto* typed = dynamic_cast<T*>(object);
        if (!typed)
            continue;
        // A list box keeps its page code apart from the toolkit's own.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) {
            if (list->list_user_data == widget_code(code) && list->code == value)
                return typed;
        } else if (object->user_data == widget_code(code) && object->callback_code == value) {
            return typed;
        }
    }
    return nullptr;
}

std::vector<std::string> shown_texts(GAME_PAGE* page)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    collect_objects(page->frame, &all);
    std::vector<std::string> texts;
    for (WM_SCREEN_OBJECT* object : all)
        if (auto* label = dynamic_cast<WM_SCRIPT*>(object); label && label->get_text())
            texts.emplace_back(label->get_text());
    return texts;
}

bool shows_text(GAME_PAGE* page, const std::string& text)
{
    const std::vector<std::string> texts = shown_texts(page);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void rebuild(GAME_PAGE* page)
{
    page->request_refresh();
    WM_TEST_BENCH::frame();
}

TEST_F(GameCommands, TheOptionsPanelSetsThePaceOfThePlayByPlayFromTheChosenSpeed)
{
    struct CASE {
        const char* speed;
        int32_t value;
        int32_t per_line, per_character;
    };
    const CASE cases[] = {
        {"Very Fast", 0, 200, 5}, {"Fast", 1, 600, 20},       {"Normal", 2, 1000, 35}, {"Slow", 3, 1400, 50},
        {"Very Slow", 4, 1800, 65}, {"Instant", 6, 0, 0}, {"Custom", 5, 123, 123},
    };
    commissioner_in_charge();
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    for (const CASE& c : cases) {
        for (int32_t mode : {0, 1}) {
            SCOPED_TRACE(std::string(c.speed) + (mode ? " per character" : " per line"));
            local_user.pbp_delay_ms = 123;
            local_user.pbp_delay_mode = mode;
            WM_LIST_BOX speed(skin_style("LIST_BOX_ITEM"), skin_style("LIST_BOX_POPUP"), skin_style("LIST_BOX_READOUT"), 0, 0,
                              100, 20, nullptr, nullptr, 0, nullptr);
            speed.selected_value = c.value;
            page->handle(&speed, GAME_CODE_PBP_SPEED, 0);
            rebuild(page);
            page = current_game_page();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(local_user.pbp_delay_ms, mode ? c.per_character : c.per_line);
            // The typed delay is offered only for the custom speed.
            EXPECT_EQ(shown_with_code<WM_TEXT_EDIT>(page, GAME_CODE_PBP_DELAY_MS) != nullptr, c.value == 5);
        }
    }
}

TEST(GameDelayText, TheLeadingDigitsCountAndTheDelayStaysBounded)
{
    struct CASE {
        const char* text;
        int32_t ms;
    };
    const CASE cases[] = {
        {"12ab", 12}, {"x", 0}, {"", 0}, {nullptr, 0}, {"-5", 0}, {"100000", 100000}, {"100001", 100000},
        {"99999999999999999999", 100000}, {"0042", 42},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(game_delay_ms_from_text(c.text), c.ms) << (c.text ? c.text : "(none)");
}

TEST_F(GameCommands, TheTypedDelayIsStoredAsItsLeadingNumber)
{
    commissioner_in_charge();
    local_user.pbp_speed = 5;
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    auto* field = shown_with_code<WM_TEXT_EDIT>(page, GAME_CODE_PBP_DELAY_MS);
    ASSERT_NE(field, nullptr);
    for (auto [text, ms] : {std::pair{"12ab", 12}, std::pair{"x", 0}, std::pair{"250", 250}}) {
        field->set_text(text);
        page->handle(field, GAME_CODE_PBP_DELAY_MS, 0);
        EXPECT_EQ(local_user.pbp_delay_ms, ms) << text;
    }
}

TEST_F(GameCommands, ABigPlayByPlayBoxTurnsTheBallAnimationOffAndLocksItsList)
{
    commissioner_in_charge();
    local_user.ball_animation = 1;
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    auto* animation = shown_with_code<WM_LIST_BOX>(page, GAME_CODE_BALL_ANIMATION);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->enabled);
    auto* box = shown_with_code<WM_LIST_BOX>(page, GAME_CODE_BIG_PBP_BOX);
    ASSERT_NE(box, nullptr);
    box->selected_value = 1;
    page->handle(box, GAME_CODE_BIG_PBP_BOX, 0);
    EXPECT_EQ(local_user.big_pbp_box, 1);
    EXPECT_EQ(local_user.ball_animation, 0);
    rebuild(page);
    page = current_game_page();
    animation = shown_with_code<WM_LIST_BOX>(page, GAME_CODE_BALL_ANIMATION);
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->enabled);
    EXPECT_EQ(animation->selected_value, 0);
}

// Two managers: each may decide only for his own club; a commissioner for
// both.
TEST_F(GameCommands, OnlyTheClubsTheManagerMayRunHaveOpenControlLists)
{
    HUMAN_MANAGER* home = add_manager(scheduled->home_team, "Rhea", "Ostrander");
    HUMAN_MANAGER* away = add_manager(scheduled->away_team, "Milo", "Kestrel");
    database->active_human_manager = home;
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    GAME& game = *page->game;
    for (int32_t code : {GAME_CODE_HUMAN_OFFENSE, GAME_CODE_HUMAN_BASERUNNING, GAME_CODE_HUMAN_PITCHING,
                         GAME_CODE_HUMAN_DEFENSE, GAME_CODE_HUMAN_SUBSTITUTIONS}) {
        SCOPED_TRACE(code);
        auto* visiting = shown_with_code<WM_LIST_BOX>(page, code, 0);
        auto* own = shown_with_code<WM_LIST_BOX>(page, code, 1);
        ASSERT_NE(visiting, nullptr);
        ASSERT_NE(own, nullptr);
        EXPECT_FALSE(visiting->enabled) << "another manager's club";
        EXPECT_TRUE(own->enabled);
    }
    // The user's side names the club's own manager.
    const GAME_CONTROL_NAMES names = game_control_names(game, 0);
    EXPECT_EQ(names.user, "M. Kestrel");
    EXPECT_EQ(names.computer, "Computer AI");
    // A choice sent anyway does not take his club over.
    const uint8_t before = game.human_offence_intents[0];
    WM_LIST_BOX menu(skin_style("LIST_BOX_ITEM"), skin_style("LIST_BOX_POPUP"), skin_style("LIST_BOX_READOUT"), 0, 0, 100, 20,
                     nullptr, nullptr, 0, nullptr);
    menu.selected_value = before ? 0 : 1;
    page->handle(&menu, GAME_CODE_HUMAN_OFFENSE, 0);
    EXPECT_EQ(game.human_offence_intents[0], before);
    // As commissioner he may.
    away->set_commissioner_mode(false);
    home->set_commissioner_mode(true);
    rebuild(page);
    page = current_game_page();
    auto* visiting = shown_with_code<WM_LIST_BOX>(page, GAME_CODE_HUMAN_OFFENSE, 0);
    ASSERT_NE(visiting, nullptr);
    EXPECT_TRUE(visiting->enabled);
    page->handle(&menu, GAME_CODE_HUMAN_OFFENSE, 0);
    EXPECT_EQ(page->game->human_offence_intents[0], menu.selected_value);
}

TEST_F(GameCommands, TheDesignatedHitterAndBallparkOpenForExhibitionsBeforeTheStart)
{
    struct CASE {
        int16_t type;
        bool dh, park;
    };
    const CASE cases[] = {{GAME_TYPE_REGULAR_SEASON, false, false}, {GAME_TYPE_EXHIBITION, true, true}};
    HUMAN_MANAGER* manager = add_manager(scheduled->home_team, "Rhea", "Ostrander");
    database->active_human_manager = manager;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        scheduled->game_type = c.type;
        GAME_PAGE* page = open_pre_game();
        ASSERT_NE(page, nullptr);
        auto* dh = shown_with_code<WM_LIST_BOX>(page, GAME_CODE_DESIGNATED_HITTER);
        auto* park = shown_with_code<WM_LIST_BOX>(page, GAME_CODE_BALLPARK);
        auto* world = shown_with_code<WM_LIST_BOX>(page, GAME_CODE_SIMULATE_WORLD);
        ASSERT_TRUE(dh && park && world);
        EXPECT_EQ(dh->enabled, c.dh);
        EXPECT_EQ(park->enabled, c.park);
        EXPECT_TRUE(world->enabled);
        // A choice sent to a disabled list anyway is refused by the same rule.
        const uint8_t before = page->game->use_dh[1];
        page->handle(nullptr, GAME_CODE_DESIGNATED_HITTER, before ? 0 : 1);
        EXPECT_EQ(page->game->use_dh[1] != before, c.dh);
        wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
        scheduled->in_progress = 0;
    }
}

TEST_F(GameCommands, AGameBegunKeepsItsParkAndDesignatedHitter)
{
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    // The game plays in the first park; the user picks the second.
    PARK* other = nullptr;
    while (database->parks.count < 2) {
        other = new PARK;
        other->park_id = database->parks.count + 1;
        database->parks.add(other);
    }
    other = database->get_park(2);
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    PARK* park = game->park;
    ASSERT_NE(park, other);
    const uint8_t dh = game->use_dh[1];
    const LINEUP_SPOT spot = game->teams[1]->game_lineup[0];

    EXPECT_EQ(page->handle(nullptr, GAME_CODE_BALLPARK, other->park_id), WM_RESULT_NONE);
    EXPECT_EQ(game->park, park) << "refused once the first pitch is thrown";
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_DESIGNATED_HITTER, dh ? 0 : 1), WM_RESULT_NONE);
    EXPECT_EQ(game->use_dh[1], dh);
    EXPECT_EQ(game->teams[1]->game_lineup[0].player_id, spot.player_id) << "the lineup stays";
    EXPECT_EQ(game->teams[1]->game_lineup[0].position, spot.position);
    const uint8_t warmup = local_user.use_warmup_rule;
    page->handle(nullptr, GAME_CODE_WARMUP_RULE, warmup ? 0 : 1);
    EXPECT_EQ(local_user.use_warmup_rule, warmup) << "the warm-up rule is chosen before the first pitch";

    page->frame->selected_id = GAME_MODE_OPTIONS;
    EXPECT_EQ(page->handle(page->frame, 0, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    for (int32_t code : {int32_t(GAME_CODE_BALLPARK), int32_t(GAME_CODE_DESIGNATED_HITTER)}) {
        auto* menu = shown_with_code<WM_LIST_BOX>(page, code);
        ASSERT_NE(menu, nullptr) << code;
        EXPECT_FALSE(menu->enabled) << "not offered once the game has begun: " << code;
    }
    close_boxes();
}

// Names and ages for the clubs' lineups (the generated rosters have none).
void name_lineups(DATABASE* database, GAME& game)
{
    static const char* const firsts[] = {"Abel", "Bruno", "Cyrus", "Dorian", "Emil", "Felix", "Gideon", "Hollis", "Ivo", "Jasper"};
    static const char* const lasts[] = {"Ashdown", "Brightwater", "Calloway", "Dunmore", "Ellery", "Fairbrook", "Garvin",
                                        "Holloway", "Ingram", "Jessop"};
    int32_t n = 0;
    for (TEAM* team : game.teams) {
        std::vector<int32_t> ids;
        for (const LINEUP_SPOT& spot : team->game_lineup)
            ids.push_back(spot.player_id);
        ids.push_back(team->position_players[1]);
        for (int32_t id : ids) {
            PLAYER* player = database->get_player(id);
            if (!player)
                continue;
            DATABASE::add_first_name(database, firsts[n % 10]);
            DATABASE::add_last_name(database, lasts[(n * 3 + 1) % 10]);
            player->set_first_name(database, firsts[n % 10]);
            player->set_last_name(database, lasts[(n * 3 + 1) % 10]);
            player->age = int16_t(22 + n % 13);
            ++n;
        }
    }
}

TEST_F(GameCommands, TheOptionsViewAndTheTeamStatsPreviewBeforeTheStart)
{
    HUMAN_MANAGER* manager = add_manager(scheduled->home_team, "Rhea", "Ostrander");
    database->active_human_manager = manager;
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    name_lineups(database, *page->game);
    rebuild(page);
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(shows_text(page, "GAME OPTIONS"));
    // The items keep their trailing blanks.
    for (auto [code, text] : {std::pair{GAME_CODE_PLAYER_PHOTOS, "No, just info "},
                              std::pair{GAME_CODE_SIMULATE_WORLD, "No (disables Rerevuri Vovi Dadizaz) "}}) {
        auto* list = shown_with_code<WM_LIST_BOX>(page, code);
        ASSERT_TRUE(list && list->popup && list->popup->get_item(0));
        EXPECT_STREQ(list->popup->get_item(0)->get_text(), text);
    }
    GAME_PAGE* stats = page->hand_over(GAME_MODE_TEAM_STATS, 0, false);
    ASSERT_NE(stats, nullptr);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shows_text(page, "Team Batting Stats & Rankings"));
}

// Lineups and starters taken from the league's historical record say so in
// the lineup preview's titles, after the upper-cased name; the team
// statistics' titles never carry the note.
TEST_F(GameCommands, AHistoricalLineupIsNamedInTheLineupPreviewsTitles)
{
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    const TEAM* visitors = database->get_team(scheduled->away_team);
    const std::string plain = upper_text((std::string(visitors->get_team_name(true)) + " Lineup & Starting Pitcher").c_str());
    const std::string noted = plain + " (Historical lineup / SP assigned successfully)";
    EXPECT_TRUE(shows_text(page, plain));
    EXPECT_FALSE(shows_text(page, noted)) << "no record, no note";

    LEAGUE_HISTORICAL_LINEUP record;
    page->game->historical_lineup = &record;
    rebuild(page);
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shows_text(page, noted));
    EXPECT_FALSE(shows_text(page, plain));
    // The long title fits its panel at 1024 pixels: nothing of it is cut.
    WM_TEST_BENCH::frame();
    for (const WM_SCREEN_RECORD& record : wm_check_screen())
        EXPECT_EQ(record.text.find("Historical lineup"), std::string::npos) << record.line();

    ASSERT_NE(page->hand_over(GAME_MODE_TEAM_STATS, 0, false), nullptr);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    const std::string statistics = upper_text((std::string(visitors->get_team_name(true)) + " Statistics").c_str());
    EXPECT_TRUE(shows_text(page, statistics)) << "the team statistics keep their plain title";
    page->game->historical_lineup = nullptr;
}

TEST(GamePreviewCells, BoldMarksTheClubsEdge)
{
    PLAYER batter;
    auto* record = new INDIVIDUAL_BATTING_STATS;
    record->opponent_id = 7;
    record->ab = 10;
    record->h = 3;
    record->hr = 1;
    batter.batting_vs_pitchers.add(record);
    auto* hot = new INDIVIDUAL_BATTING_STATS;
    hot->opponent_id = 8;
    hot->ab = 5;
    hot->h = 2;
    batter.batting_vs_pitchers.add(hot);
    struct VERSUS {
        int32_t pitcher;
        bool row_hot;
        const char* text;
        bool bold;
    };
    const VERSUS versus[] = {
        {7, false, "3 for 10, .300, 1 HR", false}, {7, true, "3 for 10, .300, 1 HR", true},
        {8, false, "2 for 5, .400, 0 HR", true},   {9, false, "0 for 0, .000, 0 HR", false},
        {0, false, "0 for 0, .000, 0 HR", false},
    };
    for (const VERSUS& c : versus) {
        const GAME_PREVIEW_CELL cell = game_preview_versus_cell(batter, c.pitcher, c.row_hot);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.bold, c.bold) << c.text;
    }
    PITCHING_STATS line;
    line.g = 8;
    line.w = 5;
    line.l = 3;
    line.era = 3.21;
    struct ERA {
        int32_t games;
        double league;
        bool bold;
    };
    for (const ERA& c : {ERA{8, 4.30, true}, ERA{8, 4.20, false}, ERA{0, 4.30, false}}) {
        line.g = c.games;
        const GAME_PREVIEW_CELL cell = game_preview_pitching_cell(line, c.league, false);
        EXPECT_EQ(cell.text, "5-3, 3.21");
        EXPECT_EQ(cell.bold, c.bold) << c.league << " " << c.games;
    }
    BATTING_STATS split;
    split.avg = 0.285;
    split.obp = 0.350;
    split.slg = 0.460;
    split.ops = 0.810;
    EXPECT_EQ(game_preview_split_batting_cell(split, 0.700).text, ".285/.350/.460");
    EXPECT_TRUE(game_preview_split_batting_cell(split, 0.700).bold);
    EXPECT_FALSE(game_preview_split_batting_cell(split, 0.720).bold);
}

TEST(GamePreviewTexts, RanksAndGamesBehindReadAsWritten)
{
    struct RANK {
        int32_t rank;
        bool tied;
        const char* sub_league;
        const char* text;
    };
    const RANK ranks[] = {
        {1, false, "Eastern League", ".270 - 1st  in Eastern League"},
        {2, true, "Eastern League", ".270 -  tied 2nd  in Eastern League"},
        {4, false, "", ".270 - 4th "},
        {0, false, "Eastern League", ".270"},
    };
    for (const RANK& c : ranks)
        EXPECT_EQ(game_preview_rank_text(".270", c.rank, c.tied, c.sub_league), c.text);
    for (auto [gb, text] : {std::pair{0.0, "-"}, std::pair{3.0, "3"}, std::pair{2.5, "2.5"}})
        EXPECT_EQ(games_behind_text(gb, GAMES_BEHIND_DECIMAL), text);
}

// ---- The broadcast view's boxes -------------------------------------------------

TEST(GameBroadcastWidgets, ThePlayByPlayLineGrowsWithATallBoxOnlyAtTheSmallSteps)
{
    struct CASE {
        int32_t step, box_height, font_size, height;
    };
    const CASE cases[] = {
        {1, 450, 0, 21}, {2, 450, 0, 18}, {0, 450, 2, 22}, {0, 200, 0, 16}, {0, 201, -4, 14}, {1, 450, 8, 29},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(game_widget_pbp_line_height(c.step, c.box_height, c.font_size), c.height)
            << c.step << " " << c.box_height << " " << c.font_size;
}

TEST(GameBroadcastWidgets, TheCardsRowsFollowTheGameTheLeagueAndTheCount)
{
    struct PERIOD {
        int16_t type;
        const char* label;
    };
    for (const PERIOD& c : {PERIOD{GAME_TYPE_PLAYOFF, "Playoffs"}, PERIOD{GAME_TYPE_SPRING_TRAINING, "Spring"},
                            PERIOD{GAME_TYPE_REGULAR_SEASON, "Season"}, PERIOD{GAME_TYPE_EXHIBITION, "Season"}})
        EXPECT_STREQ(game_card_period_row(c.type).label, c.label);

    struct FIFTH {
        bool historical;
        int32_t year;
        int16_t type;
        int32_t month;
        const char* label;
        GAME_CARD_SOURCE kind;
        int32_t code;
    };
    const FIFTH fifths[] = {
        {true, 2011, GAME_TYPE_REGULAR_SEASON, 6, "Real", GAME_CARD_REAL, 0},
        {true, 2012, GAME_TYPE_REGULAR_SEASON, 6, "June", GAME_CARD_BY_PERIOD, 11},
        {false, 1990, GAME_TYPE_REGULAR_SEASON, 1, "January", GAME_CARD_BY_PERIOD, 6},
        {false, 2015, GAME_TYPE_PLAYOFF, 10, "Season", GAME_CARD_SEASON, 1},
        {true, 1950, GAME_TYPE_PLAYOFF, 10, "Real", GAME_CARD_REAL, 0},
        {false, 2015, GAME_TYPE_REGULAR_SEASON, 13, "December", GAME_CARD_BY_PERIOD, 17},
    };
    for (const FIFTH& c : fifths) {
        const GAME_CARD_ROW row = game_card_fifth_row(c.historical, c.year, c.type, c.month);
        EXPECT_STREQ(row.label, c.label);
        EXPECT_EQ(row.kind, c.kind) << c.label;
        EXPECT_EQ(row.code, c.code) << c.label;
    }

    struct COUNT {
        int32_t balls, strikes;
        bool batter;
        const char* label;
        int32_t code;
    };
    const COUNT counts[] = {
        {0, 2, true, "Behind in Count", 64}, {0, 2, false, "Ahead in Count", 64}, {3, 1, true, "Ahead in Count", 65},
        {3, 1, false, "Behind in Count", 65}, {0, 0, true, "First Pitch", 52},   {3, 2, false, "Full Count", 63},
        {2, 2, true, "Count 2-2", 60},        {1, 1, true, "Count 1-1", 56},
    };
    for (const COUNT& c : counts) {
        const GAME_CARD_ROW row = game_card_count_row(c.balls, c.strikes, c.batter);
        EXPECT_STREQ(row.label, c.label) << c.balls << "-" << c.strikes << (c.batter ? " batter" : " pitcher");
        EXPECT_EQ(row.code, c.code) << c.label;
    }
    for (auto [inning, label] : {std::pair{1, "Inning 1-3"}, std::pair{6, "Inning 4-6"}, std::pair{9, "Inning 7-9"},
                                 std::pair{10, "Inning 10+"}, std::pair{14, "Inning 10+"}})
        EXPECT_STREQ(game_card_inning_row(inning).label, label);
    EXPECT_STREQ(game_card_bases_row(true, true, true).label, "Bases loaded");
    EXPECT_STREQ(game_card_bases_row(false, false, false).label, "Bases Empty");
    EXPECT_STREQ(game_card_bases_row(true, false, false).label, "Runner on 1st");
    EXPECT_STREQ(game_card_bases_row(true, false, true).label, "Scoring Pos.");
}

TEST_F(GameScreen, TheCardAndBoxTitlesNameThePlayersAndTheClubs)
{
    PLAYER* batter = nullptr;
    for (int32_t i = 0; i < database->players.count && !batter; ++i)
        batter = static_cast<PLAYER*>(database->players.get(i));
    ASSERT_NE(batter, nullptr);
    DATABASE::add_first_name(database, "Tobias");
    DATABASE::add_last_name(database, "Merrick");
    batter->set_first_name(database, "Tobias");
    batter->set_last_name(database, "Merrick");
    struct CASE {
        uint8_t position;
        bool left;
        const char* title;
    };
    // A pinch runner at bat is announced as a pinch hitter; a switch hitter
    // facing a left-hander bats right.
    const CASE cases[] = {{6, false, "AT BAT: RHB TOBIAS MERRICK, SS"},
                          {11, true, "AT BAT: LHB TOBIAS MERRICK, PH"},
                          {12, false, "AT BAT: RHB TOBIAS MERRICK, PH"}};
    for (const CASE& c : cases) {
        batter->game_block.game_position = c.position;
        EXPECT_EQ(game_batter_card_title(*batter, c.left), c.title);
    }
    batter->game_block.game_position = 0;
    batter->throws = 2;
    EXPECT_EQ(game_pitcher_card_title(*batter), "PITCHING: LHP TOBIAS MERRICK");
    TEAM* team = database->get_team(1);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(game_quick_box_title(*team), "  HOME NICK QUICK BOX-SCORES");
    team->standing = TEAM_STANDING{};
    EXPECT_EQ(game_team_info_header(*team), "Home (0-0, .000)");
    team->standing.w = 45;
    team->standing.l = 30;
    team->standing.pct = 0.6;
    EXPECT_EQ(game_team_info_header(*team), "Home (45-30, .600)");
}

// ---- The broadcast view --------------------------------------------------------------------

class GameBroadcast : public GamePlayerBoxes {
protected:
    void SetUp() override
    {
        GamePlayerBoxes::SetUp();
        // Our grass picture in the user's ballpark folder, as the installed
        // data puts it there.
        const char* data = std::getenv("DUVA_TESTDATA");
        ASSERT_NE(data, nullptr);
        FOLDER custom;
        ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false, nullptr, true));
        const fs::path ballparks = fs::path(custom.path) / "ballparks";
        fs::create_directories(ballparks);
        fs::copy_file(fs::path(data) / ".." / ".." / "data" / "ballparks" / "default_grass.jpg",
                      ballparks / "default_grass.jpg", fs::copy_options::overwrite_existing);
        park.name.set("Riverside Grounds");
        park.picture.set("default_grass.jpg");
        park.picture_night.set("default_grass.jpg");
        park.set_default_coordinates(false);
        const int16_t feet[7] = {331, 372, 389, 404, 385, 367, 325};
        std::copy(std::begin(feet), std::end(feet), park.distances);
    }
    void TearDown() override
    {
        local_user.set_local_user_defaults();
        GamePlayerBoxes::TearDown();
    }
    // The live broadcast page with its game in the park: the middle of the
    // fourth, two out, runners on first and third, a 2-1 count.
    GAME_PAGE* broadcast_page()
    {
        GAME* game = started_game();
        if (!game)
            return nullptr;
        game->park = &park;
        game->attendance = 31245;
        game->sky = 2;
        game->temperature = 71;
        game->wind_speed = 0;
        GAME_PAGE* page = open_live(game);
        if (!page)
            return nullptr;
        page->dismiss_play();
        GAME& g = *page->game;
        named_pitcher(g);
        put_runners(g, true, false, true);
        scheduled->innings = 4;
        const int line[2][4] = {{0, 2, 0, 1}, {1, 0, 0, 0}};
        for (int side = 0; side < 2; ++side) {
            int runs = 0;
            for (int k = 0; k < 4; ++k)
                runs += scheduled->line_score[side][k] = uint8_t(line[side][k]);
            scheduled->runs[side] = uint8_t(runs);
            scheduled->hits[side] = uint8_t(runs + 3);
        }
        g.outs = 2;
        g.balls = 2;
        g.strikes = 1;
        g.clear_at_bat_pitches();
        const struct {
            int16_t x, y;
            int32_t result, type, speed;
        } pitches[] = {{30, 40, PITCH_BALL, 1, 93}, {60, 70, PITCH_CALLED_STRIKE, 2, 84}, {95, 110, PITCH_BALL, 3, 88}};
        for (const auto& p : pitches) {
            PITCH& pitch = g.at_bat_pitches[g.at_bat_pitch_count++];
            pitch.screen_x = p.x;
            pitch.screen_y = p.y;
            pitch.pitch_class = p.result;
            pitch.pitch_type = p.type;
            pitch.speed = uint8_t(p.speed);
        }
        build_again(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    // The box of the view that holds the object (a direct child of the
    // frame's content), or null.
    static WM_SCREEN_OBJECT* box_of(const GAME_PAGE& page, WM_SCREEN_OBJECT* object)
    {
        if (!page.frame || !page.frame->content || !object)
            return nullptr;
        WM_OBJECT_LIST::WALK walk(page.frame->content->children);
        while (WM_SCREEN_OBJECT* box = walk.next())
            if (holds(box, object))
                return box;
        return nullptr;
    }
    static bool holds(WM_SCREEN_OBJECT* panel, const WM_SCREEN_OBJECT* object)
    {
        if (panel == object)
            return true;
        WM_OBJECT_LIST::WALK walk(panel->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (holds(child, object))
                return true;
        return false;
    }
    static int32_t count_shown(const WM_SCREEN_OBJECT* const* objects, int32_t from, int32_t to)
    {
        int32_t shown = 0;
        for (int32_t k = from; k < to; ++k)
            shown += objects[k] && objects[k]->shown ? 1 : 0;
        return shown;
    }
    PARK park;
};

// The boxes placed by hand in two columns, the field behind them: each box
// holds its widget, once, with the view's frame around it.
TEST_F(GameBroadcast, TheBoxesHoldTheirWidgets)
{
    local_user.widget_dialog_flag = 0;
    local_user.reset_widget_layout();
    struct PLACE {
        int32_t kind;
        int16_t x, y;
    };
    const PLACE places[] = {{GAME_BOX_SCOREBOARD, 0, 0},       {GAME_BOX_LINEUP_OFFENSE, 0, 122},
                            {GAME_BOX_PITCHER, 0, 360},        {GAME_BOX_BATTER, 0, 512},
                            {GAME_BOX_LINEUP_DEFENSE, 382, 0}, {GAME_BOX_QUICK_VISITOR, 382, 238},
                            {GAME_BOX_TEAM_INFO, 382, 400},    {GAME_BOX_CONTROLS, 382, 562}};
    for (int32_t kind = 1; kind <= GAME_BOX_KINDS; ++kind)
        local_user.widget_state[kind - 1] = -1;
    local_user.widget_state[GAME_BOX_FIELD - 1] = 0;
    for (const PLACE& place : places) {
        local_user.widget_x[place.kind - 1] = place.x;
        local_user.widget_y[place.kind - 1] = place.y;
        local_user.widget_state[place.kind - 1] = 0;
    }
    GAME_PAGE* page = broadcast_page();
    ASSERT_NE(page, nullptr);
    name_lineups(database, *page->game);
    build_again(page);
    page->refresh_situation();
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    GAME* game = page->game;
    WM_SCREEN_OBJECT* content = page->frame->content;
    // The controls are the box the view made at the controls' place; the
    // live view's own controls box is not built beside it.
    ASSERT_NE(page->controls_box, nullptr);
    EXPECT_EQ(box_of(*page, page->controls_box), page->controls_box);
    EXPECT_EQ(page->controls_box->x - content->x, 382);
    EXPECT_EQ(page->controls_box->y - content->y, 562);
    ASSERT_NE(page->pbp_box, nullptr);
    int32_t buttons = 0;
    for (WM_BUTTON* button : page->command_buttons) {
        buttons += button != nullptr;
        EXPECT_EQ(box_of(*page, button), page->controls_box);
    }
    EXPECT_EQ(buttons, GAME_COMMAND_BUTTONS);
    ASSERT_NE(page->pitch_mode_button, nullptr);
    EXPECT_STREQ(page->pitch_mode_button->get_text(),
                 game->one_pitch_mode ? "Switch to pitch-by-pitch" : "Switch to one-pitch mode");
    EXPECT_STREQ(static_cast<WM_SCRIPT*>(page->defense_label)->get_text(), "Defense:");
    // The scoreboard's cells are the ones the situation refresh writes.
    EXPECT_EQ(page->inning_cells, page->broadcast_inning_cells);
    ASSERT_NE(page->inning_label, nullptr);
    WM_SCREEN_OBJECT* board = box_of(*page, page->inning_label);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->x - content->x, 0);
    EXPECT_EQ(board->y - content->y, 0);
    // Every title once, each in a box of its own; the batting club's lineup
    // first.
    const std::vector<std::string> texts = shown_texts(page);
    const std::string batting = std::string(game->teams[game->batting_side == 1 ? 1 : 0]->name.c_str()) + " Lineup";
    const std::string fielding = std::string(game->teams[game->batting_side == 1 ? 0 : 1]->name.c_str()) + " Lineup";
    const auto batting_at = std::find(texts.begin(), texts.end(), batting);
    ASSERT_NE(batting_at, texts.end());
    EXPECT_EQ(std::count(batting_at, texts.end(), fielding), 1);
    for (const char* title : {"CONTROLS", "SCOREBOARD", "OFFENSIVE TEAM", "DEFENSIVE TEAM", "TEAM INFO"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), title), 1) << title;
    // The window buttons stay on top of the title.
    {
        WM_OBJECT_LIST::WALK last(page->controls_box->children, true);
        auto* top = dynamic_cast<WM_BUTTON*>(last.next());
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(int32_t(reinterpret_cast<intptr_t>(top->user_data)), GAME_CODE_ENLARGE_BOX);
    }
    wm_redraw_all();
    WM_TEST_BENCH::frame();
}

// The team information: the counts in the normal size, the lists only
// expanded; a substitute who has been in and a tired reliever count where
// the rules put them; the defensive efficiency reads with three places.
TEST_F(GameBroadcast, TheTeamInfoCountsWhoIsLeftAndListsThemExpanded)
{
    local_user.widget_dialog_flag = 0;
    local_user.reset_widget_layout();
    for (int32_t kind = 1; kind <= GAME_BOX_KINDS; ++kind)
        local_user.widget_state[kind - 1] = -1;
    local_user.widget_state[GAME_BOX_FIELD - 1] = 0;
    local_user.widget_state[GAME_BOX_TEAM_INFO - 1] = 0;
    local_user.widget_x[GAME_BOX_TEAM_INFO - 1] = 0;
    local_user.widget_y[GAME_BOX_TEAM_INFO - 1] = 0;
    GAME_PAGE* page = broadcast_page();
    ASSERT_NE(page, nullptr);
    GAME& g = *page->game;
    TEAM& visitors = *g.teams[0];
    // 2951 of 10000 balls in play fell in: .7049.
    g.teams[1]->season_stats.pitching.bf = 10000;
    g.teams[1]->season_stats.pitching.ha = 2951;
    const GAME_BENCH_COUNTS before = game_bench_counts(g, 0);
    PLAYER* used = nullptr;
    PLAYER* spare = nullptr;
    PLAYER* tired = nullptr;
    for (int32_t i = 0; i < visitors.game_roster_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(visitors.game_roster_list.get(i));
        if (!player || player->game_block.game_position != 0 || player == g.pitcher || !player->is_available(true))
            continue;
        if (player->position != 1) {
            if (!used)
                used = player;
            else if (!spare)
                spare = player;
        } else if (!tired && visitors.get_pitching_role(player->id) != 1)
            tired = player;
    }
    ASSERT_TRUE(used && spare && tired);
    used->game_block.game_has_played = 1;
    // Five days running with a hundred pitches, none yet today.
    std::fill(std::begin(tired->fatigue_pitches), std::end(tired->fatigue_pitches) - 1, uint16_t(100));
    DATABASE::add_last_name(database, "Quill");
    spare->set_last_name(database, "Quill");
    // A name too long for its half of the box: the record after it is
    // what the line is for.
    visitors.name.set("Brindlewood Heights Athletic Association");
    visitors.standing.w = 11;
    visitors.standing.l = 9;
    visitors.standing.pct = 0.55;
    const GAME_BENCH_COUNTS after = game_bench_counts(g, 0);
    EXPECT_EQ(after.pinch_hitters, before.pinch_hitters - 1) << "he has been in";
    EXPECT_EQ(after.relievers, before.relievers) << "a tired reliever is still there";
    EXPECT_EQ(after.rested_relievers, before.rested_relievers - 1);

    const auto listed = [&](const PLAYER* player) { return shown_with_code<WM_BUTTON>(page, GAME_CODE_OPEN_PLAYER, player->id); };
    struct SIZE {
        int16_t step;
        bool counts, lists;
    };
    for (const SIZE& size : {SIZE{0, true, false}, SIZE{1, false, true}}) {
        SCOPED_TRACE(size.step);
        local_user.widget_state[GAME_BOX_TEAM_INFO - 1] = size.step;
        build_again(page);
        WM_TEST_BENCH::frame();
        page = current_game_page();
        ASSERT_NE(page, nullptr);
        const std::vector<std::string> texts = shown_texts(page);
        const auto count = [&](const char* text) { return std::count(texts.begin(), texts.end(), text); };
        EXPECT_EQ(count("Available PH"), size.counts ? 2 : 0);
        EXPECT_EQ(count("Rested Relievers"), size.counts ? 2 : 0);
        EXPECT_EQ(count("Pinch Hitters:"), size.lists ? 2 : 0);
        EXPECT_EQ(count("Rested Relievers:"), size.lists ? 2 : 0);
        EXPECT_EQ(count(".705"), 1) << "the home club's defence";
        EXPECT_EQ(count(game_team_info_header(*g.teams[1]).c_str()), 1) << "a short name stays whole";
        const std::string tail = "... (11-9, .550)";
        const auto shortened = std::find_if(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
        });
        ASSERT_NE(shortened, texts.end()) << "the long name ends in dots before its record";
        EXPECT_EQ(shortened->compare(0, 11, "Brindlewood"), 0) << *shortened;
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            EXPECT_EQ(record.text.find("(11-9, .550)"), std::string::npos) << record.line();
        WM_BUTTON* button = listed(spare);
        EXPECT_EQ(button != nullptr, size.lists);
        if (button) {
            EXPECT_EQ(std::string(button->get_text()),
                      std::string(bats_text(spare->bats, false)) + " Quill, " + position_text(spare->position) + ", .000 OPS");
        }
        EXPECT_EQ(listed(used), nullptr);
        EXPECT_EQ(listed(tired), nullptr);
    }
    WM_TEST_BENCH::frame();
}

// The expanded pitcher card in the middle of the fourth, runners on first
// and third, a 2-1 count: the situation rows sum the plate appearances
// batters had against him in that situation.
TEST_F(GameBroadcast, TheExpandedPitcherCardSumsTheBattersHeFacedInTheSituation)
{
    local_user.widget_dialog_flag = 0;
    local_user.reset_widget_layout();
    for (int32_t kind = 1; kind <= GAME_BOX_KINDS; ++kind)
        local_user.widget_state[kind - 1] = -1;
    local_user.widget_state[GAME_BOX_FIELD - 1] = 0;
    local_user.widget_state[GAME_BOX_PITCHER - 1] = 1;
    local_user.widget_x[GAME_BOX_PITCHER - 1] = 0;
    local_user.widget_y[GAME_BOX_PITCHER - 1] = 0;
    GAME_PAGE* page = broadcast_page();
    ASSERT_NE(page, nullptr);
    GAME& g = *page->game;
    ASSERT_NE(g.pitcher, nullptr);
    TEAM* batting = g.teams[g.batting_side == 1 ? 1 : 0];
    auto* batter = database->get_player(batting->game_lineup[0].player_id);
    ASSERT_NE(batter, nullptr);
    struct FACED {
        int8_t result, base1, base3;
        uint8_t balls, strikes;
    };
    // A home run with men on first and third, a strikeout with the bases
    // empty, and another pitcher's walk that is not his.
    const FACED faced[] = {{PA_RESULT_HOME_RUN, 1, 1, 2, 1}, {PA_RESULT_STRIKEOUT, 0, 0, 1, 2}};
    // The player's list owns its records.
    SHORT_BATTING_STATS* first = nullptr;
    for (const FACED& f : faced) {
        auto* record = new SHORT_BATTING_STATS;
        record->game_id = scheduled->game_id;
        record->opponent_player_id = g.pitcher->id;
        record->team_id = uint16_t(batting->team_id);
        record->result = f.result;
        record->base1 = f.base1;
        record->base3 = f.base3;
        record->balls = f.balls;
        record->strikes = f.strikes;
        record->inning = 4;
        ASSERT_TRUE(batter->plate_appearances.add(record));
        first = first ? first : record;
    }
    auto* other = new SHORT_BATTING_STATS(*first);
    other->opponent_player_id = g.pitcher->id + 100000;
    other->result = PA_RESULT_WALK;
    ASSERT_TRUE(batter->plate_appearances.add(other));
    build_again(page);
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> texts = shown_texts(page);
    const auto row_of = [&](const char* name) {
        const auto at = std::find(texts.begin(), texts.end(), name);
        return at == texts.end() || texts.end() - at < 10 ? std::vector<std::string>{}
                                                          : std::vector<std::string>(at + 1, at + 10);
    };
    struct ROW {
        const char* label;
        std::vector<std::string> values;  // AB, R, H, HR, BB, K, AVG, OBP, SLG
    };
    const ROW rows[] = {
        {"Scoring Pos.", {"1", "0", "1", "1", "0", "0", "1.000", "1.000", "4.000"}},
        {"Inning 4-6", {"2", "0", "1", "1", "0", "1", ".500", ".500", "2.000"}},
        {"Behind in Count", {"1", "0", "1", "1", "0", "0", "1.000", "1.000", "4.000"}},
    };
    for (const ROW& row : rows)
        EXPECT_EQ(row_of(row.label), row.values) << row.label;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Opp. Batting"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Last Yr."), texts.end());
}

TEST(GameBroadcastWidgets, ThePitcherStatusFollowsHisPitchLimit)
{
    struct CASE {
        int32_t limit, pitches;
        const char* text;
    };
    const CASE cases[] = {
        {100, 100, "OK (100 Pitches)"},      {100, 101, "Tired(101 Pitches)"}, {100, 120, "Tired(120 Pitches)"},
        {100, 121, "Exhausted(121 Pitches)"}, {97, 116, "Tired(116 Pitches)"},  {97, 117, "Exhausted(117 Pitches)"},
        {0, 0, "OK (0 Pitches)"},            {0, 1, "Exhausted(1 Pitches)"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(game_pitcher_status_text(c.limit, c.pitches), c.text) << c.limit << " " << c.pitches;
}

TEST_F(GameBroadcast, TheWindowButtonsFollowTheKindAndTheSizeStep)
{
    struct CASE {
        int32_t kind, step;
        bool shrink, enlarge, close;
    };
    const CASE cases[] = {
        {GAME_BOX_FIELD, 1, false, true, false},       {GAME_BOX_FIELD, 2, true, true, false},
        {GAME_BOX_FIELD, 4, true, false, false},       {GAME_BOX_CONTROLS, 1, false, true, false},
        {GAME_BOX_CONTROLS, 2, true, false, false},    {GAME_BOX_LINEUP_OFFENSE, 0, false, false, true},
        {GAME_BOX_PITCHER, 0, false, true, true},      {GAME_BOX_TEAM_INFO, 1, true, false, true},
        {GAME_BOX_QUICK_HOME, 0, false, false, true},  {GAME_BOX_SCOREBOARD, 0, false, false, false},
        {GAME_BOX_PITCH_LOCATIONS, 0, false, false, false}, {GAME_BOX_OUT_OF_TOWN, 1, false, false, false},
        {0, 1, false, false, false},                   {99, 0, false, false, false},
    };
    for (const CASE& c : cases) {
        const GAME_BOX_BUTTONS buttons = game_box_buttons(c.kind, c.step);
        EXPECT_EQ(buttons.shrink, c.shrink) << c.kind << " at " << c.step;
        EXPECT_EQ(buttons.enlarge, c.enlarge) << c.kind << " at " << c.step;
        EXPECT_EQ(buttons.close, c.close) << c.kind << " at " << c.step;
    }
}

TEST_F(GameBroadcast, ANightGameTakesTheNightSet)
{
    for (const auto& [time, set] : {std::pair{1905, 1}, std::pair{1859, 0}, std::pair{1900, 1}, std::pair{1300, 0}}) {
        EXPECT_EQ(game_coordinate_set(time), set) << time;
    }
    scheduled->time = 1905;
    GAME_PAGE* page = broadcast_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->game->coordinate_set, 1);
}

// The webcast stretches the park's diagram to its 600-pixel field, and the
// players' bars stand on their spots of the diagram, stretched with it.
TEST_F(GameBroadcast, TheWebcastsBarsStandOnTheStretchedDiagram)
{
    const char* data = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(data, nullptr);
    FOLDER custom;
    ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false, nullptr, true));
    const fs::path copied = fs::path(custom.path) / "ballparks" / "default_diagram.png";
    fs::copy_file(fs::path(data) / ".." / ".." / "data" / "ballparks" / "default_diagram.png", copied,
                  fs::copy_options::overwrite_existing);
    // The picture goes with the test: a later park of the same custom data
    // would find it and draw it.
    struct REMOVED_AT_END {
        fs::path file;
        ~REMOVED_AT_END()
        {
            std::error_code ignored;
            fs::remove(file, ignored);
        }
    } remove_copy{copied};
    park.picture_diagram.set("default_diagram.png");
    park.set_default_diagram_coordinates();
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    game->park = &park;
    ASSERT_TRUE(app_open_game_screen(game, GAME_MODE_WEBCAST));
    WM_TEST_BENCH::frame();
    GAME_PAGE* webcast = current_game_page();
    ASSERT_NE(webcast, nullptr);
    ASSERT_EQ(webcast->mode, GAME_MODE_WEBCAST);
    webcast->dismiss_play();
    ASSERT_TRUE(park.diagram_image);
    EXPECT_DOUBLE_EQ(webcast->field_scale_x, 600.0 / park.diagram_image->width);
    EXPECT_DOUBLE_EQ(webcast->field_scale_y, 600.0 / park.diagram_image->height);
    const WM_SCREEN_OBJECT* catcher = webcast->full_player_boxes[5 + 2];
    ASSERT_NE(catcher, nullptr);
    EXPECT_EQ(catcher->x - webcast->field_view->x, std::lround(park.diagram.positions_x[2] * webcast->field_scale_x));
    EXPECT_EQ(catcher->y - webcast->field_view->y, std::lround(park.diagram.positions_y[2] * webcast->field_scale_y));
    // So do the fence distances, at the diagram's own places.
    const PARK_FENCE_POINT* fence = park_diagram_fence_label_points(&park);
    for (int32_t k = 0; k < PARK_FENCE_LABELS; ++k) {
        const WM_SCREEN_OBJECT* label = webcast->compact_player_boxes[GAME_FULL_PLAYER_BOXES + k];
        ASSERT_NE(label, nullptr) << k;
        EXPECT_EQ(label->x - webcast->field_view->x, std::lround(fence[k].x * webcast->field_scale_x)) << k;
        EXPECT_EQ(label->y - webcast->field_view->y, std::lround(fence[k].y * webcast->field_scale_y)) << k;
    }
}

// A picture file larger than the matchup card's place is drawn at that
// place's size, not over the tables beside and below it.
TEST_F(GameBroadcast, TheMatchupsPicturesKeepToTheirPlace)
{
    fs::create_directories(root / "people");
    FOLDER people;
    ASSERT_TRUE(people.set_path_if_exists((root / "people").c_str()));
    database->person_pictures_folder = &people;
    struct RESET {
        DATABASE* database;
        int32_t overlay;
        ~RESET()
        {
            database->person_pictures_folder = nullptr;
            webcast_overlay_choice = overlay;
        }
    } reset{database, webcast_overlay_choice};
    webcast_overlay_choice = GAME_WEBCAST_MATCHUP;
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    IMAGE large;
    large.set_size(180, 270);
    large.clear(0xFF406080u, true);
    for (PLAYER* player : {game->pitcher, game->batter}) {
        ASSERT_NE(player, nullptr);
        player->picture_status = PICTURE_STATE_FILE;
        for (bool away : {false, true})
            ASSERT_TRUE(save_png_image_file(&large, &people, get_person_picture_name(player, false, away)));
    }
    ASSERT_TRUE(app_open_game_screen(game, GAME_MODE_WEBCAST));
    WM_TEST_BENCH::frame();
    GAME_PAGE* webcast = current_game_page();
    ASSERT_NE(webcast, nullptr);
    ASSERT_EQ(webcast->mode, GAME_MODE_WEBCAST);
    // The pictures of the middle column, where the chosen section stands.
    int32_t cards = 0;
    const int32_t middle = webcast->frame->content->x + 602;
    std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
        if (auto* image = dynamic_cast<WM_IMAGE*>(object); image && image->x >= middle) {
            EXPECT_LE(image->width, 90);
            EXPECT_LE(image->height, 135);
            cards += image->width == 90 && image->height == 135;
        }
        WM_OBJECT_LIST::WALK children(object->children);
        while (WM_SCREEN_OBJECT* child = children.next())
            walk(child);
    };
    walk(webcast->frame);
    EXPECT_EQ(cards, 2) << "the pitcher's and the batter's, at their places' size";
}

// The table of the pitch locations needs more than 84 pixels.
TEST_F(GameBroadcast, APitchLocationsBoxOf84PixelsHasNoTable)
{
    GAME_PAGE* page = broadcast_page();
    ASSERT_NE(page, nullptr);
    const auto has_grid = [](WM_SCREEN_OBJECT* box) {
        WM_OBJECT_LIST::WALK boxes(box->children);
        while (WM_SCREEN_OBJECT* inner = boxes.next()) {
            WM_OBJECT_LIST::WALK walk(inner->children);
            while (WM_SCREEN_OBJECT* child = walk.next())
                if (dynamic_cast<WM_GRID*>(child))
                    return true;
        }
        return false;
    };
    for (const auto& [height, table] : {std::pair{84, false}, std::pair{85, true}, std::pair{240, true}}) {
        auto* box = make_widget<WM_SCRIPT>(page->frame, WM_LABEL_LAYOUT{.rect = {0, 0, 380, int16_t(height)}, .style = "BLANK"});
        ASSERT_NE(box, nullptr);
        page->create_pitch_locations(box);
        EXPECT_EQ(has_grid(box), table) << height;
    }
}

// The pitcher's box dragged 40 pixels right on the field: the drop moves
// his spot of the day set by the move in the 640-pixel design.
TEST_F(GameBroadcast, DraggingAPlayerBoxMovesHisSpotOfThePark)
{
    GAME_PAGE* page = broadcast_page();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->field_picture, nullptr);
    const int16_t before_x = park.day.positions_x[1];
    const int16_t before_y = park.day.positions_y[1];
    const int16_t arrangement = local_user.widget_x[GAME_BOX_FIELD - 1];
    WM_SCREEN_OBJECT* picture = page->field_picture;
    mouse_x = int16_t(picture->x + 200);
    mouse_y = int16_t(picture->y + 200);
    roster_drop_callback(nullptr, picture, 0, 0, DROP_EVENT_STARTED, 1, 0);
    mouse_x = int16_t(mouse_x + 40);
    roster_drop_callback(nullptr, picture, 0, 0, DROP_EVENT_DROPPED, 1, 0);
    EXPECT_EQ(park.day.positions_x[1], before_x + int32_t(std::lround(40 * 640.0 / page->field_width)));
    EXPECT_EQ(park.day.positions_y[1], before_y);
    EXPECT_EQ(local_user.widget_x[GAME_BOX_FIELD - 1], arrangement) << "the arrangement stays";

    // A park without spots of its own gets ours before one moves.
    PARK bare;
    page->game->park = &bare;
    PARK_COORDINATES* points = page->shown_park_points();
    ASSERT_EQ(points, &bare.day);
    EXPECT_NE(bare.day.positions_x[1], 0);
    EXPECT_NE(bare.day.batter_left_x, 0);
    page->game->park = &park;
}

// In a night game the boxes stand on the night set's spots: the drop moves
// the night spot and leaves the day set as it was.
TEST_F(GameBroadcast, DraggingInANightGameMovesTheNightSpot)
{
    scheduled->time = 2005;
    park.night.positions_x[1] = int16_t(park.day.positions_x[1] + 6);
    GAME_PAGE* page = broadcast_page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->game->coordinate_set, 1);
    EXPECT_EQ(page->shown_park_points(), &park.night);
    ASSERT_NE(page->field_picture, nullptr);
    const PARK_COORDINATES day = park.day;
    const int16_t before_x = park.night.positions_x[1];
    WM_SCREEN_OBJECT* picture = page->field_picture;
    mouse_x = int16_t(picture->x + 200);
    mouse_y = int16_t(picture->y + 200);
    roster_drop_callback(nullptr, picture, 0, 0, DROP_EVENT_STARTED, 1, 0);
    mouse_x = int16_t(mouse_x - 40);
    roster_drop_callback(nullptr, picture, 0, 0, DROP_EVENT_DROPPED, 1, 0);
    EXPECT_EQ(park.night.positions_x[1], before_x - int32_t(std::lround(40 * 640.0 / page->field_width)));
    EXPECT_EQ(park.day.positions_x[1], day.positions_x[1]);
    EXPECT_EQ(park.day.positions_y[1], day.positions_y[1]);
}

// At 1920 x 1080 the right column holds the pitch locations.
TEST_F(GameBroadcast, AWideScreenHasTheRightColumn)
{
    GAME_PAGE* page = broadcast_page();
    ASSERT_NE(page, nullptr);
    // The bench's screen grows for this one picture.
    screen_image.set_size(1920, 1080);
    screen_image.reset_clip();
    screen_image.clear(0xFF000000u, true);
    wm_areas[WM_AREA_GAME]->resize(1920, 1080, false);
    build_again(page);
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    // The content area is the window less the frame: its own widths.
    const GAME_BOX_AREA area = page->box_area();
    const int16_t field_w = game_box_width(area, local_user, GAME_BOX_FIELD, local_user.widget_state[0]);
    ASSERT_NE(page->pitch_sequence_panel, nullptr);
    EXPECT_EQ(page->pitch_sequence_panel->x - page->frame->content->x, field_w + 384);
    // Below the team information when the left column had no room for it.
    const bool team_info_left = local_user.widget_x[GAME_BOX_TEAM_INFO - 1] == 0;
    EXPECT_EQ(page->pitch_sequence_panel->y - page->frame->content->y, team_info_left ? 0 : 272);
    EXPECT_EQ(page->field_width, field_w - 3);
    screen_image.set_size(WM_TEST_BENCH::width, WM_TEST_BENCH::height);
    screen_image.reset_clip();
    wm_areas[WM_AREA_GAME]->resize(WM_TEST_BENCH::width, WM_TEST_BENCH::height, false);
}

// "Fullscreen": the field behind the boxes, 4:3 and aligned, with no frame
// and no buttons of its own.
TEST_F(GameBroadcast, AFullscreenFieldIsTheBackground)
{
    local_user.widget_dialog_flag = 0;
    local_user.reset_widget_layout();
    local_user.widget_state[GAME_BOX_FIELD - 1] = 0;
    local_user.widget_dialog_value = 1;
    GAME_PAGE* page = broadcast_page();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->field_view, nullptr);
    const GAME_BOX_AREA area = page->box_area();
    const GAME_FIELD_FIT fit = game_fullscreen_field(area.width, area.height, 1);
    EXPECT_EQ(box_of(*page, page->field_view), page->field_view) << "straight in the screen area";
    EXPECT_EQ(page->field_view->x - page->frame->content->x, fit.left);
    EXPECT_EQ(page->field_width, fit.width);
    EXPECT_EQ(page->field_height, fit.height);
    EXPECT_EQ(page->field_view->width, fit.width);
    EXPECT_EQ(page->broadcast_overlay, page->frame->content->children.last());
    WM_TEST_BENCH::frame();
}

// A webcast name bar holds the whole name: a long one widens it about its
// spot and the bar stays on the field; a short one keeps the bar's width.
TEST_F(GameScreen, AWebcastNameBarHoldsTheWholeNameOnTheField)
{
    constexpr int32_t FIELD = 600;
    const int32_t plain = 5 * wm_font_size_modifier + 121;
    struct CASE {
        const char* name;
        int16_t x;
    };
    const CASE cases[] = {
        {"Ed Fox", 240},
        {"Maximiliano Wetherington", 240},
        {"Maximiliano Wetherington", 0},
        {"Maximiliano Wetherington", int16_t(FIELD - plain)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.x));
        GAME_PLAYER_BOX_LAYOUT layout;
        layout.stored_name = c.name;
        layout.webcast = true;
        layout.field_width = FIELD;
        std::unique_ptr<WM_SCRIPT> bar(game_player_box(layout, c.x, 100, false));
        ASSERT_NE(bar, nullptr);
        ASSERT_GT(bar->children.count(), 0);
        const WM_SCREEN_OBJECT* name = bar->children.at(0);
        EXPECT_GE(name->width, wm_wanted_width(name));
        EXPECT_GE(bar->x, 0);
        EXPECT_LE(bar->x + bar->width, FIELD);
        if (bar->width == plain) {
            EXPECT_EQ(bar->x, c.x);
        } else {
            EXPECT_GT(bar->width, plain);
            EXPECT_LE(bar->x, c.x);
        }
    }
}

// The broadcast's header row keeps its objects clear of the title: a title
// too long for the room left of them ends in dots, a short one stays whole.
TEST_F(GameScreen, ATitleTooLongForTheHeaderRowEndsInDotsBeforeItsObjects)
{
    GAME* game = started_game();
    ASSERT_NE(game, nullptr);
    GAME_PAGE* page = open_live(game);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(game->league, nullptr);
    const struct {
        const char* league;
        bool shortened;
    } cases[] = {
        {"Valley League", false},
        {"Great Northern Valley And Western Plains Fictional Baseball League", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.league);
        game->league->name.set(c.league);
        build_again(page);
        const WM_SCRIPT* title = page->frame->title_label;
        ASSERT_NE(title, nullptr);
        ASSERT_FALSE(page->frame->header_objects.empty());
        const std::string text = title->get_text();
        const int32_t text_end = title->x + title->left_gap +
                                 text_width(&screen_image, text.c_str(), title->font_id == 255 ? -1 : title->font_id,
                                            title->font_x_size, title->font_y_size);
        for (const WM_SCREEN_OBJECT* object : page->frame->header_objects)
            EXPECT_GT(object->x, text_end) << "over the title";
        const std::string whole = page->frame->get_header_text();
        if (c.shortened) {
            ASSERT_GT(text.size(), 3u);
            EXPECT_EQ(text.substr(text.size() - 3), "...");
            EXPECT_EQ(whole.rfind(text.substr(0, text.size() - 3), 0), 0u) << text;
        } else {
            EXPECT_EQ(text, whole);
        }
    }
}
