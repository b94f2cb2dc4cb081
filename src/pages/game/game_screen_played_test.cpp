// The game screen over a league made through the new-game road and played
// for a few weeks: one of today's games between two of its clubs, watched
// on the broadcast and the webcast, its substitutions tab and, once it is
// over, its box score, each looked at as its golden picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/report_styles.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/game/wpa_table.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "pages/game/game_webcast.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "reports/testing/report_test_kit.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/framework/hyper_text.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_test_bench.h"

namespace fs = std::filesystem;
using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

namespace {

// Every object below the holder, grid cells included.
void collect_objects(WM_SCREEN_OBJECT* holder, std::vector<WM_SCREEN_OBJECT*>* out)
{
    WM_OBJECT_LIST::WALK walk(holder->children);
    while (WM_SCREEN_OBJECT* child = walk.next()) {
        out->push_back(child);
        collect_objects(child, out);
    }
    if (auto* grid = dynamic_cast<WM_GRID*>(holder))
        for (int32_t r = 0; r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (WM_SCREEN_OBJECT* cell = grid->rows[r]->cells[c]) {
                    out->push_back(cell);
                    collect_objects(cell, out);
                }
}

// The texts of the labels below the holder that are shown.
std::vector<std::string> shown_texts(WM_SCREEN_OBJECT* holder)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    if (holder)
        collect_objects(holder, &all);
    std::vector<std::string> texts;
    for (WM_SCREEN_OBJECT* object : all)
        if (auto* label = dynamic_cast<WM_SCRIPT*>(object); label && label->shown && label->get_text())
            texts.emplace_back(label->get_text());
    return texts;
}

class GameScreenPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // The player list's shared state is the test's own, as in the
        // substitutions' own tests: what another test left would change
        // the substitutions tab's picture.
        saved_list_settings = player_list_state().list_settings;
        for (int32_t i = 0; i < 5; ++i)
            saved_view_names[i] = player_list_state().last_view_names[i].c_str();
        player_list_state().keep_list_settings = 0;
        game_data_changed = 0;
        // Twenty days played and the twenty-first scheduled: today's games
        // wait to be watched.
        REPORT_LEAGUE_SHAPE shape;
        shape.scheduled = shape.days + 1;
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(shape);
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        database = current_database;
        ASSERT_NE(database, nullptr);
        // The ballpark pictures in the user's folder, where the installed
        // data puts them.
        FOLDER custom;
        ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false, nullptr, true));
        fs::copy(fs::path(installed_data_path()) / "ballparks", fs::path(custom.path) / "ballparks",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        // The report style sheet of the skin in the league's report tree, as
        // the program's load installs it from the user's templates: the box
        // score's page reads it.
        const fs::path templates = fs::path(custom.path) / "templates";
        fs::create_directories(templates / "images");
        const std::string skin = wm_current_skin_name;
        fs::copy_file(fs::path(installed_data_path()) / "templates" / ("styles_" + skin + ".css"),
                      templates / ("styles_" + skin + ".css"), fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(installed_data_path()) / "templates" / "images" / ("duz_bg_" + skin + ".jpg"),
                      templates / "images" / ("duz_bg_" + skin + ".jpg"), fs::copy_options::overwrite_existing);
        ASSERT_TRUE(install_styles_css(database, wm_current_skin_name));
        // The win-expectancy table as the basic game data install it and
        // the start-up reads it: the header's chances come from it.
        fs::create_directories(fs::path(custom.path) / "misc");
        fs::copy_file(fs::path(installed_data_path()) / "misc" / WPA_TABLE_FILE,
                      fs::path(custom.path) / "misc" / WPA_TABLE_FILE, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(load_wpa_table());
        // The kit's world has no weather records to give its parks a
        // climate: a temperate one, as a city's record would.
        const int16_t climate[12] = {34, 37, 46, 57, 67, 76, 81, 79, 72, 61, 50, 39};
        for (int32_t i = 0; i < database->parks.count; ++i)
            if (auto* park = static_cast<PARK*>(database->parks.get(i)))
                std::copy(std::begin(climate), std::end(climate), park->temperature);
        scheduled = todays_game();
        ASSERT_NE(scheduled, nullptr) << "no game today";
        local_user.pause_after_each_play = 0;
        local_user.pbp_delay_mode = 0;
        local_user.pbp_delay_ms = 10;
        local_user.one_pitch_default = 0;
        duva_srand(5);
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
        // The pages own the game, which reads the league: they go first.
        for (int32_t i = 0; i < wm_area_count; ++i) {
            wm_clear_page_slot(true, &wm_areas[i]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[i]->current_slot());
        }
        register_game_screen_opener(nullptr);
        local_user.set_local_user_defaults();
        // The other tests of the program run without a table.
        wpa_table = WPA_TABLE{};
        game_data_changed = 0;
        player_list_state().list_settings = saved_list_settings;
        player_list_state().keep_list_settings = 0;
        for (int32_t i = 0; i < 5; ++i)
            player_list_state().last_view_names[i].set(saved_view_names[i].c_str());
        kit.reset();
        SKINNED_BENCH::TearDown();
    }

    // The first of today's games not yet played.
    SCHEDULED_GAME* todays_game() const
    {
        const CALENDAR_DATE& today = database->world->current_date;
        PTRARRAY& games = database->world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
            if (auto* game = static_cast<SCHEDULED_GAME*>(games.get(i));
                game && !game->deleted && !game->played && game->day == today.day && game->month == today.month &&
                game->year == today.year)
                return game;
        return nullptr;
    }

    static int32_t frame_at(uint32_t now)
    {
        BENCH_CLOCK::now_ms = now;
        return WM_TEST_BENCH::frame();
    }

    // Frames 10 ms apart until the test holds for the page of area 3.
    template <class TEST>
    bool frames_until(TEST test, int32_t limit = 40000, uint32_t step_ms = 10)
    {
        for (int32_t i = 0; i < limit; ++i) {
            if (GAME_PAGE* page = current_game_page(); page && test(page))
                return true;
            frame_at(BENCH_CLOCK::now_ms + step_ms);
        }
        return false;
    }

    // The live broadcast of today's game, started.
    GAME_PAGE* open_broadcast()
    {
        GAME* game = start_game_for_human(scheduled);
        EXPECT_NE(game, nullptr);
        if (!game)
            return nullptr;
        game->start_game();
        EXPECT_TRUE(app_open_game_screen(game, GAME_MODE_BROADCAST));
        WM_TEST_BENCH::frame();
        GAME_PAGE* page = current_game_page();
        EXPECT_NE(page, nullptr);
        return page;
    }

    // The broadcast of today's game in the fourth inning or later, a runner
    // on and a count on the batter, the play of the moment shown.
    GAME_PAGE* broadcast_at_the_moment()
    {
        if (!open_broadcast())
            return nullptr;
        const bool reached = frames_until([](GAME_PAGE* p) {
            const GAME* g = p->game;
            return g && g->scheduled_game->innings >= 4 && g->count_runners_on_base() >= 1 &&
                   g->balls + g->strikes >= 2 && p->play_shown;
        });
        EXPECT_TRUE(reached) << "the fourth inning with a runner on and a count";
        return reached ? current_game_page() : nullptr;
    }

    // The screen built again, as a changed setting has it built.
    static GAME_PAGE* rebuilt(GAME_PAGE* page)
    {
        page->request_refresh();
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        return current_game_page();
    }

    // The boxes of the broadcast placed by hand: those given open at their
    // places, the field behind them, every other box closed.
    struct PLACE {
        int32_t kind;
        int16_t x, y, step;
    };
    static void place_boxes_by_hand(std::initializer_list<PLACE> places)
    {
        local_user.widget_dialog_flag = 0;
        local_user.reset_widget_layout();
        for (int32_t kind = 1; kind <= GAME_BOX_KINDS; ++kind)
            local_user.widget_state[kind - 1] = -1;
        local_user.widget_state[GAME_BOX_FIELD - 1] = 0;
        for (const PLACE& place : places) {
            local_user.widget_x[place.kind - 1] = place.x;
            local_user.widget_y[place.kind - 1] = place.y;
            local_user.widget_state[place.kind - 1] = place.step;
        }
    }

    // The page a hand-over made, current after its frames.
    static GAME_PAGE* switched_to(GAME_PAGE* page, int32_t mode)
    {
        if (!page->hand_over(mode, 0, false))
            return nullptr;
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        return current_game_page();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    PLAYER_LIST_SETTINGS saved_list_settings;
    std::string saved_view_names[5];
    DATABASE* database = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
};

// The broadcast in the fourth inning or later, a runner on and a count on
// the batter, its play told in the text database's words; the webcast of
// the same moment; the home club's substitutions; the box score once the
// rest of the game has been played quickly.
TEST_F(GameScreenPlayed, TheGameOfTwoClubsOfTheLeagueOnEachTab)
{
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    GAME* game = page->game;
    ASSERT_NE(game, nullptr);
    const TEAM* away = game->teams[0];
    const TEAM* home = game->teams[1];
    ASSERT_TRUE(away && home);
    EXPECT_EQ(away->team_id, scheduled->away_team);
    EXPECT_EQ(home->team_id, scheduled->home_team);
    // The home club's park, named at the head of the field.
    ASSERT_NE(game->park, nullptr);
    EXPECT_EQ(game->park, database->get_park(home->park_id));
    const std::vector<std::string> texts = shown_texts(page->frame);
    const std::string park_line = std::string(game->park->name.c_str()) + ", attendance: ";
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&](const std::string& text) { return text.rfind(park_line, 0) == 0; }))
        << park_line;
    // The scoreboard's rows are the clubs'.
    for (int32_t side = 0; side < 2; ++side) {
        const auto* name = dynamic_cast<const WM_SCRIPT*>(page->total_cells[6 + side]);
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(name->get_text(), game->teams[side]->name.c_str());
    }
    // The play in words: the new-game road loaded the text database (the
    // league's copy of the installed one), so a line names the batter and
    // none is a text's code.
    ASSERT_NE(text_engine, nullptr);
    EXPECT_TRUE(text_engine->loaded);
    ASSERT_NE(game->batter, nullptr);
    const std::string batter = game->batter->get_last_name().c_str();
    const std::vector<std::string> lines = shown_texts(page->pbp_grid);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(batter) != std::string::npos; }))
        << batter;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        EXPECT_FALSE(line.size() > 1 && line[0] == 'C' && std::isdigit(static_cast<unsigned char>(line[1]))) << line;
    }
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_played"));

    page = switched_to(page, GAME_MODE_WEBCAST);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mode, GAME_MODE_WEBCAST);
    page->dismiss_play();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("webcast_played"));

    page = switched_to(page, GAME_MODE_TEAM_1_LINEUP);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mode, GAME_MODE_TEAM_1_LINEUP);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_substitutions_played"));

    page = switched_to(page, GAME_MODE_BROADCAST);
    ASSERT_NE(page, nullptr);
    page->handle(nullptr, GAME_CODE_QUICK_GAME, 0);
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->mode == GAME_MODE_BOX_SCORE; }, 20000, 100));
    page = current_game_page();
    ASSERT_NE(page->game, nullptr);
    EXPECT_TRUE(page->game->game_over);
    // The browser shows the written page a frame after it is built.
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_box_score_played"));
}

// The same moment on a screen of 1920 by 1080, with its right column, and
// with the field as the background of the boxes.
TEST_F(GameScreenPlayed, TheBroadcastWideAndOverAFullscreenField)
{
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    // The bench's screen grows for this one picture.
    screen_image.set_size(1920, 1080);
    screen_image.reset_clip();
    screen_image.clear(0xFF000000u, true);
    wm_areas[WM_AREA_GAME]->resize(1920, 1080, false);
    page = rebuilt(page);
    ASSERT_NE(page, nullptr);
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_NE(page->pitch_sequence_panel, nullptr) << "the right column";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_1920"));
    screen_image.set_size(WM_TEST_BENCH::width, WM_TEST_BENCH::height);
    screen_image.reset_clip();
    wm_areas[WM_AREA_GAME]->resize(WM_TEST_BENCH::width, WM_TEST_BENCH::height, false);

    local_user.widget_dialog_flag = 0;
    local_user.reset_widget_layout();
    local_user.widget_state[GAME_BOX_FIELD - 1] = 0;
    local_user.widget_dialog_value = 1;
    page = rebuilt(page);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->field_view, nullptr);
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_fullscreen"));
}

// The boxes placed by hand in two columns over the field, each holding its
// widget with the clubs' own players; then the team information alone,
// expanded, with the benches and bullpens listed.
TEST_F(GameScreenPlayed, TheBoxesByHandAndTheTeamInfoExpanded)
{
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    place_boxes_by_hand({{GAME_BOX_SCOREBOARD, 0, 0, 0},
                         {GAME_BOX_LINEUP_OFFENSE, 0, 122, 0},
                         {GAME_BOX_PITCHER, 0, 360, 0},
                         {GAME_BOX_BATTER, 0, 512, 0},
                         {GAME_BOX_LINEUP_DEFENSE, 382, 0, 0},
                         {GAME_BOX_QUICK_VISITOR, 382, 238, 0},
                         {GAME_BOX_TEAM_INFO, 382, 400, 0},
                         {GAME_BOX_CONTROLS, 382, 562, 1}});
    page = rebuilt(page);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->controls_box, nullptr);
    wm_redraw_all();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_widgets"));

    place_boxes_by_hand({{GAME_BOX_TEAM_INFO, 0, 0, 1}});
    page = rebuilt(page);
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> texts = shown_texts(page->frame);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Pinch Hitters:"), 2);
    wm_redraw_all();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_team_info", page->frame->content->x, page->frame->content->y,
                                        page->frame->content->x + 380, page->frame->content->y + 300));
}

// Each overlay of the webcast but the matchup, as the user picks it, over
// the same moment of the game.
TEST_F(GameScreenPlayed, EachWebcastOverlayAsItIsDrawn)
{
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    // On until a run has come in, for the box scores and the line score.
    // The scoring plays list a real-time day's updates only (the game posts
    // none outside one), so theirs stays empty here.
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) {
        const SCHEDULED_GAME* played = p->game ? p->game->scheduled_game : nullptr;
        return played && played->runs[0] + played->runs[1] >= 1 && p->play_shown && !p->game->game_over;
    }));
    page = current_game_page();
    page = switched_to(page, GAME_MODE_WEBCAST);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mode, GAME_MODE_WEBCAST);
    page->dismiss_play();
    const int32_t kept = webcast_overlay_choice;
    const char* names[] = {"game_webcast_stats", "game_webcast_box_scores", "game_webcast_scoring_plays",
                           "game_webcast_team_info", "game_webcast_ballpark_info"};
    for (int32_t overlay = GAME_WEBCAST_STATS; overlay < GAME_WEBCAST_OVERLAYS; ++overlay) {
        GAME_PAGE* shown = current_game_page();
        ASSERT_NE(shown, nullptr);
        // The moment's play stays told: no next pitch is written over the
        // overlay being drawn.
        shown->dismiss_play();
        shown->handle(nullptr, GAME_CODE_WEBCAST_OVERLAY, overlay);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        shown = current_game_page();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->webcast_overlay, overlay);
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(names[overlay - 1]));
    }
    // The last play keeps to its one line above the overlay panel: a long
    // one ends in dots rather than wrap under the panel.
    GAME_PAGE* shown = current_game_page();
    ASSERT_NE(shown, nullptr);
    std::vector<WM_SCREEN_OBJECT*> all;
    collect_objects(shown->frame, &all);
    int32_t plays = 0;
    for (WM_SCREEN_OBJECT* object : all)
        if (auto* play = dynamic_cast<HYPER_TEXT_BASE*>(object); play && std::string(play->text).rfind("LAST PLAY ", 0) == 0) {
            ++plays;
            HYPER_TEXT one_word(play->name, 0, 0, int16_t(play->width - 1), int16_t(play->height - 1));
            one_word.set_text("LAST");
            EXPECT_EQ(play->content_height, one_word.content_height) << play->text;
        }
    EXPECT_EQ(plays, 1);
    // The controls' title gives way to the alignment menus while they show.
    if (shown->infield_menu && shown->infield_menu->shown) {
        ASSERT_NE(shown->controls_title, nullptr);
        EXPECT_LT(shown->controls_title->x + shown->controls_title->width, shown->infield_menu->x);
    }
    webcast_overlay_choice = kept;
}

}  // namespace
