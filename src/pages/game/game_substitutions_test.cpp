// The lineup view of the game screen on the skinned bench: a generated
// two-club league, the home club's view before the first pitch and during
// the game, drops on its own cells, its position menus and warm-up words.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "platform/folder.h"
#include "platform/label_texts.h"
#include "platform/local_user.h"
#include "platform/text_draw.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"

namespace fs = std::filesystem;
using framework_test::BOX_RECORDER;
using wm_test::WM_TEST_BENCH;

namespace {

TEST(GameSubstitutionWords, WarmUpLevelsHaveTheirWords)
{
    const struct {
        int32_t level;
        const char* word;
    } cases[] = {{0, "Cold"}, {4, "Cold"}, {5, "Warming up"}, {14, "Warming up"}, {15, "Ready"}, {20, "Ready"}};
    for (const auto& c : cases)
        EXPECT_STREQ(bullpen_warmup_status(c.level), c.word) << c.level;
}

class GameSubstitutions : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // The player list's shared state is the test's own: a view left
        // by a test before would change the pictures.
        saved_list_settings = player_list_state().list_settings;
        // A drop on the team page keeps its list settings for the next
        // list: that is another page's wish, not this test's.
        player_list_state().keep_list_settings = 0;
        // Nor is a change another test left marked on the game screen: the
        // bench would keep the list as it was instead of presetting it.
        game_data_changed = 0;
        for (int32_t i = 0; i < 5; ++i)
            saved_view_names[i] = player_list_state().last_view_names[i].c_str();
        database = make_current_test_database("Subs.lg");
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Valley League");
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        database->world->leagues.add(league);
        for (const char* name : {"Home", "Away"}) {
            TEAM* team = new TEAM(name, name[0] == 'H' ? "HOM" : "AWY", "Nick");
            team->league_id = 1;
            database->add_team(team);
            give_generated_roster(database, team);
            // Names to read in the picture.
            for (int32_t i = 0; i < team->player_list.count; ++i)
                if (auto* player = static_cast<PLAYER*>(team->player_list.get(i))) {
                    player->set_first_name(database, name[0] == 'H' ? "Hal" : "Abe");
                    player->set_last_name(database, ("Player" + std::to_string(i + 1)).c_str());
                }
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
        fs::create_directories(root / "box");
        database->box_scores_folder = new FOLDER;
        ASSERT_TRUE(database->box_scores_folder->set_path_if_exists((root / "box").c_str()));
        manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        manager->set_commissioner_mode(false);
        manager->team_id = 1;
        database->active_human_manager = manager;
        local_user.confirm_substitutions = 0;
        for (int32_t area = 0; area < wm_area_count; ++area)
            wm_areas[area]->hide(true, true);
        wm_areas[WM_AREA_GAME]->move_to(0, 0);
        wm_areas[WM_AREA_GAME]->resize(WM_TEST_BENCH::width, WM_TEST_BENCH::height, false);
        wm_areas[WM_AREA_GAME]->show(true);
        register_game_pages();
    }
    void TearDown() override
    {
        for (int32_t i = 0; i < wm_area_count; ++i) {
            wm_clear_page_slot(true, &wm_areas[i]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[i]->current_slot());
        }
        register_game_screen_opener(nullptr);
        local_user.set_local_user_defaults();
        // A position changed at a test's end keeps the bench filter for a
        // rebuild that never came: the next test starts without it.
        game_data_changed = 0;
        delete database->box_scores_folder;
        database->box_scores_folder = nullptr;
        current_database = nullptr;
        delete database;
        player_list_state().list_settings = saved_list_settings;
        player_list_state().keep_list_settings = 0;
        for (int32_t i = 0; i < 5; ++i)
            player_list_state().last_view_names[i].set(saved_view_names[i].c_str());
        SKINNED_BENCH::TearDown();
    }

    // The home club's lineup view of a game about to start (or started).
    GAME_PAGE* open_home_view(bool started)
    {
        GAME* game = start_game_for_human(scheduled);
        EXPECT_NE(game, nullptr);
        if (!game)
            return nullptr;
        game->human_managed[1] = 1;
        game->human_substitutions[1] = 1;
        if (started) {
            game->start_game();
            // The visitors bat: the home club is in the field.
            game->batting_side = 0;
            game->fielding_side = 1;
        }
        EXPECT_TRUE(app_open_game_screen(game, GAME_MODE_TEAM_1_LINEUP));
        return rebuilt();
    }
    GAME_PAGE* rebuilt()
    {
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        GAME_PAGE* page = current_game_page();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The page a hand-over made, current after its frame.
    GAME_PAGE* switched()
    {
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        return rebuilt();
    }
    TEAM* home(GAME_PAGE* page) { return page->game->teams[1]; }
    // A home player on neither the lineup nor the mound: pitcher or not.
    PLAYER* bench(GAME_PAGE* page, bool pitcher, int skip = 0)
    {
        GAME& g = *page->game;
        TEAM* team = home(page);
        for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
            auto* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
            if ((player->position == POSITION_PITCHER) == pitcher && !team->is_in_game_lineup(player->id) &&
                player->id != team->position_players[POSITION_PITCHER] && player != g.side_pitcher[1] &&
                !player->game_block.game_has_played && skip-- == 0)
                return player;
        }
        return nullptr;
    }
    static void drop(WM_SCREEN_OBJECT* target, const PLAYER* player, int32_t source)
    {
        ASSERT_NE(target, nullptr);
        ASSERT_NE(player, nullptr);
        const int32_t saved = wm_current_area;
        wm_current_area = WM_AREA_GAME;
        roster_drop_callback(nullptr, target, 0, 0, DROP_EVENT_STARTED, player->id, source);
        roster_drop_callback(nullptr, target, 0, 0, DROP_EVENT_DROPPED, player->id, source);
        wm_current_area = saved;
    }
    static WM_LIST_BOX* menu_of(GAME_PAGE* page, int32_t slot)
    {
        return page->lineup_grid ? dynamic_cast<WM_LIST_BOX*>(
                                       page->lineup_grid->get_cell_object(GRID_COLUMN{3}, GRID_ROW{slot + 1}))
                                 : nullptr;
    }
    static std::vector<std::string> offers(const WM_LIST_BOX* menu)
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; menu && menu->popup && i < menu->popup->item_count; ++i)
            if (const WM_BUTTON* item = menu->popup->get_item(i))
                texts.push_back(item->get_text());
        return texts;
    }
    // The text of the game screen's box in front, and the boxes closed.
    static std::string shown_box()
    {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        std::string text = box && box->text_box ? box->text_box->get_text() : "";
        while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
            wm_remove_popup(nullptr, popup, true);
        return text;
    }
    int spot_of(GAME_PAGE* page, int position)
    {
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            if (home(page)->game_lineup[spot].position == position)
                return spot;
        return -1;
    }

    DATABASE* database = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    PLAYER_LIST_SETTINGS saved_list_settings;
    std::string saved_view_names[5];
    BOX_RECORDER recorder;
};

// The view lists the lineup's nine slots and the pitcher with the cells the
// drops land on; during the game with the warm-up rule two bullpen slots.
TEST_F(GameSubstitutions, TheViewShowsTheGameLineup)
{
    local_user.use_warmup_rule = 1;
    GAME_PAGE* page = open_home_view(true);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->lineup_grid, nullptr);
    ASSERT_NE(page->pitcher_grid, nullptr);
    ASSERT_NE(page->bench_list, nullptr);
    EXPECT_EQ(page->lineup_team, 1);
    for (int32_t slot = 0; slot < TEAM_LINEUP_SPOTS; ++slot) {
        const PLAYER* player = page->game->lineup_player(1, slot);
        ASSERT_NE(page->lineup_buttons[slot], nullptr) << slot;
        EXPECT_EQ(page->lineup_buttons[slot]->drag_value1, player->id);
        EXPECT_EQ(player->lineup_mark, 1);
    }
    ASSERT_NE(page->pitcher_buttons[0], nullptr);
    EXPECT_EQ(page->pitcher_buttons[0]->drag_value1, page->game->side_pitcher[1]->id);
    EXPECT_TRUE(page->bullpen_shown());
    EXPECT_NE(page->pitcher_placeholders[1], nullptr);
    EXPECT_NE(page->pitcher_placeholders[2], nullptr);
}

// The header row holds the title's text and the objects at its right side
// by side: with a longer title the drag hint gives way, while the check box
// and the game's buttons stay.
void expect_header_row_clear(GAME_PAGE* page, bool started)
{
    const struct {
        const char* league;
        bool hint;
    } cases[] = {
        {"Valley League", true},
        {"Great Northern Valley Baseball League", false},
    };
    {
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->game->league, nullptr);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.league) + (started ? ", live" : ", before the game"));
            page->game->league->name.set(c.league);
            // Built again as the area rebuilds it: the last build's widgets go first.
            WM_SCREEN_OBJECT::unlink(wm_areas[WM_AREA_GAME], false, true);
            page->create();
            const WM_SCRIPT* title = page->frame->title_label;
            ASSERT_NE(title, nullptr);
            const int32_t text_end = title->x + title->left_gap +
                                     text_width(&screen_image, title->get_text(),
                                                title->font_id == 255 ? -1 : title->font_id, title->font_x_size,
                                                title->font_y_size);
            bool hint = false, check_box = false;
            std::vector<std::string> buttons;
            for (const WM_SCREEN_OBJECT* object : page->frame->header_objects) {
                EXPECT_GT(object->x, text_end) << "over the title";
                EXPECT_LE(object->x + object->width, title->x + title->width);
                if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object))
                    hint = hint || std::string(label->get_text()).rfind("Use drag", 0) == 0;
                check_box = check_box || dynamic_cast<const WM_CHECK_BOX*>(object) != nullptr;
                if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
                    buttons.push_back(button->get_text());
            }
            EXPECT_EQ(hint, c.hint);
            EXPECT_EQ(check_box, started);
            if (!started) {
                EXPECT_EQ(buttons, (std::vector<std::string>{"Start Game", "Cancel Game"}));
            }
        }
    }
}

TEST_F(GameSubstitutions, TheHeaderRowKeepsTheTitleClearBeforeTheGame)
{
    expect_header_row_clear(open_home_view(false), false);
}

TEST_F(GameSubstitutions, TheHeaderRowKeepsTheTitleClearDuringTheGame)
{
    expect_header_row_clear(open_home_view(true), true);
}

// A slot naming a player who is not in the database is shown empty.
TEST_F(GameSubstitutions, ASlotNamingNobodyIsShownEmpty)
{
    GAME* game = start_game_for_human(scheduled);
    ASSERT_NE(game, nullptr);
    game->teams[1]->game_lineup[4].player_id = 987654;
    ASSERT_TRUE(app_open_game_screen(game, GAME_MODE_TEAM_1_LINEUP));
    GAME_PAGE* page = rebuilt();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lineup_buttons[4], nullptr);
    EXPECT_NE(page->lineup_placeholders[4], nullptr);
    EXPECT_EQ(menu_of(page, 4), nullptr);
}

// Drops on the view's own cells during the game: source 0 the bench, 2 the
// bullpen.
TEST_F(GameSubstitutions, LiveDropsOnTheViewsCells)
{
    local_user.use_warmup_rule = 1;
    GAME_PAGE* page = open_home_view(true);
    ASSERT_NE(page, nullptr);
    GAME& g = *page->game;

    // A fielder from the bench at the shortstop's slot plays shortstop.
    const int shortstop = spot_of(page, 6);
    ASSERT_GE(shortstop, 0);
    PLAYER* glove = bench(page, false);
    drop(page->lineup_buttons[shortstop], glove, 0);
    page = rebuilt();
    EXPECT_EQ(home(page)->game_lineup[shortstop].player_id, glove->id);
    EXPECT_EQ(home(page)->game_lineup[shortstop].position, 6);

    // A position player on the pitcher's row while the pitcher bats.
    ASSERT_FALSE(g.use_dh[1]);
    PLAYER* hitter = bench(page, false);
    const int32_t pitcher_id = g.side_pitcher[1]->id;
    drop(page->pitcher_buttons[0], hitter, 0);
    EXPECT_EQ(g.side_pitcher[1]->id, pitcher_id);
    EXPECT_EQ(shown_box(), "Please drag & drop the pinch hitter to the lineup instead!");

    // A bench pitcher on a bullpen slot warms up, then comes in from there.
    PLAYER* reliever = bench(page, true);
    ASSERT_NE(reliever, nullptr);
    drop(page->pitcher_placeholders[1], reliever, 0);
    page = rebuilt();
    EXPECT_EQ(g.bullpen_slots[1][0], reliever->id);
    EXPECT_TRUE(reliever->game_block.warming_up);
    ASSERT_NE(page->pitcher_buttons[1], nullptr);
    EXPECT_EQ(page->pitcher_buttons[1]->drag_value1, reliever->id);
    drop(page->pitcher_buttons[0], reliever, 2);
    page = rebuilt();
    EXPECT_EQ(g.side_pitcher[1], reliever);
    EXPECT_EQ(g.bullpen_slots[1][0], 0);
}

// The question comes only with "Confirm Substitutions" on; its "No" leaves
// the game as it was.
TEST_F(GameSubstitutions, TheQuestionComesOnlyWhenAskedFor)
{
    local_user.confirm_substitutions = 1;
    GAME_PAGE* page = open_home_view(true);
    ASSERT_NE(page, nullptr);
    const int shortstop = spot_of(page, 6);
    PLAYER* replaced = page->game->lineup_player(1, shortstop);
    PLAYER* glove = bench(page, false);
    BOX_RECORDER::answers = {MESSAGE_BOX_ANSWER_NO};
    drop(page->lineup_buttons[shortstop], glove, 0);
    ASSERT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].title, "Question");
    EXPECT_EQ(BOX_RECORDER::boxes[0].text, "Do you want to insert " + std::string(glove->get_full_name(false).c_str()) +
                                               " into the number " + std::to_string(shortstop + 1) + " slot, replacing " +
                                               replaced->get_full_name(false).c_str() + "?");
    EXPECT_EQ(home(page)->game_lineup[shortstop].player_id, replaced->id);

    local_user.confirm_substitutions = 0;
    page = rebuilt();
    drop(page->lineup_buttons[shortstop], glove, 0);
    EXPECT_EQ(BOX_RECORDER::boxes.size(), 1u) << "no second question";
    EXPECT_EQ(home(page)->game_lineup[shortstop].player_id, glove->id);
}

// The position menus: what each slot offers at which moment, and the
// choice before the first pitch taking the position from its holder.
TEST_F(GameSubstitutions, PositionMenusOfferWhatTheSlotMayBecome)
{
    GAME_PAGE* page = open_home_view(false);
    ASSERT_NE(page, nullptr);
    GAME& g = *page->game;
    const int catcher = spot_of(page, 2);
    ASSERT_GE(catcher, 0);
    const std::vector<std::string> fielding = {"-", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    EXPECT_EQ(offers(menu_of(page, catcher)), fielding) << "no P before the game without the DH";
    EXPECT_EQ(menu_of(page, catcher)->selected_value, 2);

    // The table of offers for a slot by the moment and the slot's code.
    const struct {
        const char* what;
        bool started;
        bool dh;
        uint8_t code;
        std::vector<uint8_t> offered;
    } cases[] = {
        {"before, with the DH", false, true, 2, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"live, no DH: P", true, false, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"live, DH slot", true, true, 10, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"live, catcher with the DH in place", true, true, 2, {0, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"live, pinch hitter", true, false, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}},
        {"live, pinch runner", true, false, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
    };
    TEAM* team = home(page);
    const LINEUP_SPOT saved[2] = {team->game_lineup[catcher], team->game_lineup[(catcher + 1) % 9]};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.awaiting_start = c.started ? 0 : 1;
        g.use_dh[1] = c.dh ? 1 : 0;
        team->game_lineup[catcher].position = c.code;
        // With the DH someone else holds it unless this slot does.
        team->game_lineup[(catcher + 1) % 9].position = c.dh && c.code != 10 ? 10 : saved[1].position;
        uint8_t codes[GAME_POSITION_MENU_MAX] = {};
        const int32_t count = game_position_menu_offers(g, 1, catcher, codes);
        EXPECT_EQ(std::vector<uint8_t>(codes, codes + count), c.offered);
    }
    team->game_lineup[catcher] = saved[0];
    team->game_lineup[(catcher + 1) % 9] = saved[1];
    g.awaiting_start = 1;
    g.use_dh[1] = 0;
    uint8_t none[GAME_POSITION_MENU_MAX] = {};
    EXPECT_EQ(game_position_menu_offers(g, 1, 9, none), 0);
    EXPECT_EQ(game_position_menu_offers(g, 2, 0, none), 0);

    // Before the first pitch: slot 0 takes the catcher's position; the
    // catcher's slot is left without one.
    page = rebuilt();
    const int other = catcher == 0 ? 1 : 0;
    WM_LIST_BOX* menu = menu_of(page, other);
    ASSERT_NE(menu, nullptr);
    menu->select_by_value(2, true);
    page->handle(menu, 100 + other, 0);
    EXPECT_EQ(team->game_lineup[other].position, 2);
    EXPECT_EQ(team->game_lineup[catcher].position, 0);
}

// A change marked on the screen of another game does not keep its list
// for the game opened next.
TEST_F(GameSubstitutions, AChangeOfTheGameBeforeIsNotKeptForTheNextGame)
{
    player_list_state().list_settings.position = 0;
    game_data_changed = 1;
    GAME_PAGE* page = open_home_view(true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(player_list_state().list_settings.position, 1) << "preset for the club in the field";
    EXPECT_EQ(game_data_changed, 0);
}

// A change of the lineup keeps the user's bench filter and view through the
// one rebuild it asks for; the next plain rebuild presets the filter for the
// moment again. Opening a player marks the same. The team page's own kept
// filter is none of the screen's business.
TEST_F(GameSubstitutions, AChangeKeepsTheBenchFilterForTheNextBuildOnly)
{
    constexpr uint8_t ALL_PLAYERS = 0;
    constexpr uint8_t ALL_PITCHERS = 1;
    // A team page's kept filter left by an earlier test goes, as it does
    // when a game is opened in the program.
    forget_listed_players();
    game_data_changed = 0;
    GAME_PAGE* page = open_home_view(true);
    ASSERT_NE(page, nullptr);
    PLAYER_LIST_STATE& state = player_list_state();
    EXPECT_EQ(state.list_settings.position, ALL_PITCHERS) << "the club is in the field";
    for (const uint8_t team_page_keeps : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(team_page_keeps));
        state.keep_list_settings = team_page_keeps;
        state.list_settings.position = ALL_PLAYERS;  // the user's own choice
        const int shortstop = spot_of(page, 6);
        ASSERT_GE(shortstop, 0);
        WM_LIST_BOX* menu = menu_of(page, shortstop);
        ASSERT_NE(menu, nullptr);
        menu->select_by_value(6, true);
        page->handle(menu, 100 + shortstop, 0);
        EXPECT_EQ(game_data_changed, 1);
        page = rebuilt();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(state.list_settings.position, ALL_PLAYERS) << "kept through the change's rebuild";
        auto* bench = dynamic_cast<PLAYER_LIST_PANEL*>(page->bench_list);
        ASSERT_NE(bench, nullptr);
        EXPECT_EQ(bench->view_slot, 0) << "nor does the view change under the user";
        EXPECT_EQ(game_data_changed, 0) << "the bench list's build takes the mark";
        page->request_refresh();
        page = rebuilt();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(state.list_settings.position, ALL_PITCHERS) << "a plain rebuild presets it again";
        EXPECT_EQ(state.keep_list_settings, team_page_keeps);
    }
    state.keep_list_settings = 0;

    const PLAYER* shown = page->game->lineup_player(1, 0);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(page->handle(nullptr, GAME_CODE_OPEN_PLAYER, shown->id), WM_RESULT_SWITCH);
    EXPECT_EQ(game_data_changed, 1) << "what the player view shows may change";
    game_data_changed = 0;
}

// Before the first pitch a bench player goes into a slot and a lineup
// player moves to another slot with his position.
TEST_F(GameSubstitutions, PreGameDropsEditTheLineup)
{
    GAME_PAGE* page = open_home_view(false);
    ASSERT_NE(page, nullptr);
    TEAM* team = home(page);
    PLAYER* newcomer = bench(page, false);
    drop(page->lineup_buttons[2], newcomer, 0);
    page = rebuilt();
    EXPECT_EQ(team->game_lineup[2].player_id, newcomer->id);

    const LINEUP_SPOT first = team->game_lineup[0];
    const LINEUP_SPOT third = team->game_lineup[2];
    drop(page->lineup_buttons[2], page->game->lineup_player(1, 0), 1);
    page = rebuilt();
    EXPECT_EQ(team->game_lineup[2].player_id, first.player_id);
    EXPECT_EQ(team->game_lineup[0].player_id, third.player_id);

    // A lineup player dropped on the pitcher's row leaves the lineup.
    const int32_t leaving = team->game_lineup[3].player_id;
    ASSERT_NE(leaving, 0);
    drop(page->pitcher_buttons[0], database->get_player(leaving), 1);
    page = rebuilt();
    EXPECT_EQ(team->game_lineup[3].player_id, 0);
    EXPECT_FALSE(team->is_in_game_lineup(leaving));
}

// Another club's view takes no drop and no position change: nobody here
// runs it, or (a local game of two human managers) its own manager is not
// the one playing.
TEST_F(GameSubstitutions, AClubNotOursTakesNoDrop)
{
    manager->team_id = 2;
    GAME_PAGE* page = open_home_view(true);
    ASSERT_NE(page, nullptr);
    for (const bool other_manager : {false, true}) {
        SCOPED_TRACE(other_manager ? "its manager is not the one playing" : "nobody runs it");
        if (other_manager) {
            auto* owner = new HUMAN_MANAGER;
            database->add_human_manager(owner);
            owner->set_commissioner_mode(false);
            owner->team_id = 1;
            page = rebuilt();
        }
        const int shortstop = spot_of(page, 6);
        const int32_t before = home(page)->game_lineup[shortstop].player_id;
        drop(page->lineup_buttons[shortstop], bench(page, false), 0);
        EXPECT_EQ(home(page)->game_lineup[shortstop].player_id, before);
        EXPECT_EQ(shown_box(), "You are not allowed to control this team.");

        // Its position menus are disabled, and a choice that arrives anyway
        // changes nothing.
        WM_LIST_BOX* menu = menu_of(page, shortstop);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->enabled);
        menu->select_by_value(3, true);
        page->handle(menu, 100 + shortstop, 0);
        EXPECT_EQ(home(page)->game_lineup[shortstop].position, 6);
        EXPECT_EQ(shown_box(), "You are not allowed to control this team.");
    }
}

// A player opened from the lineup view or the webcast view returns there;
// in the player view the panels' buttons 259, 260 and 600,000 on change no
// game control.
TEST_F(GameSubstitutions, ThePlayerViewReturnsToTheViewLeft)
{
    GAME* game = start_game_for_human(scheduled);
    ASSERT_NE(game, nullptr);
    game->start_game();
    ASSERT_TRUE(app_open_game_screen(game, GAME_MODE_TEAM_1_LINEUP));
    GAME_PAGE* page = rebuilt();
    ASSERT_NE(page, nullptr);
    for (int32_t left : {GAME_MODE_TEAM_1_LINEUP, GAME_MODE_WEBCAST}) {
        SCOPED_TRACE(left);
        if (page->mode != left) {
            ASSERT_NE(page->hand_over(left, 0, false), nullptr);
            page = switched();
        }
        const int32_t id = page->game->lineup_player(1, 3)->id;
        ASSERT_EQ(page->handle(nullptr, GAME_CODE_OPEN_PLAYER, id), WM_RESULT_SWITCH);
        GAME_PAGE* view = switched();
        ASSERT_EQ(view->player_id, id);
        local_user.confirm_substitutions = 1;
        for (int32_t code : {int32_t(GAME_CODE_HUMAN_BASERUNNING), int32_t(GAME_CODE_CONFIRM_SUBSTITUTIONS), 600000, 1000000 + id})
            EXPECT_EQ(view->handle(nullptr, code, 0), WM_RESULT_NONE) << code;
        EXPECT_EQ(local_user.confirm_substitutions, 1);
        ASSERT_EQ(view->handle(nullptr, GAME_CODE_RETURN_TO_GAME, 0), WM_RESULT_SWITCH);
        page = switched();
        EXPECT_EQ(page->player_id, 0);
        EXPECT_EQ(page->mode, left);
        EXPECT_EQ(page->game, game);
    }
}

// A drag with the mouse, as SDL events: the first slot's name onto the
// third's before the first pitch trades the two slots, positions with them.
TEST_F(GameSubstitutions, AMouseDragTradesTwoSlotsBeforeTheFirstPitch)
{
    GAME_PAGE* page = open_home_view(false);
    ASSERT_NE(page, nullptr);
    TEAM* team = home(page);
    const LINEUP_SPOT first = team->game_lineup[0];
    const LINEUP_SPOT third = team->game_lineup[2];
    ASSERT_NE(page->lineup_buttons[0], nullptr);
    ASSERT_NE(page->lineup_buttons[2], nullptr);
    const WM_BUTTON* from = page->lineup_buttons[0];
    const WM_BUTTON* to = page->lineup_buttons[2];
    const int32_t x0 = from->x + from->width / 2, y0 = from->y + from->height / 2;
    const int32_t x1 = to->x + to->width / 2, y1 = to->y + to->height / 2;
    WM_TEST_BENCH::move_mouse(x0, y0);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    WM_TEST_BENCH::frame();
    for (int32_t step = 1; step <= 8; ++step) {
        WM_TEST_BENCH::move_mouse(x0 + (x1 - x0) * step / 8, y0 + (y1 - y0) * step / 8);
        WM_TEST_BENCH::frame();
    }
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    page = rebuilt();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(team->game_lineup[2].player_id, first.player_id);
    EXPECT_EQ(team->game_lineup[2].position, first.position);
    EXPECT_EQ(team->game_lineup[0].player_id, third.player_id);
    EXPECT_EQ(team->game_lineup[0].position, third.position);
}

// The player view's header: "Shortlist" and back to "Unshortlist" and
// again, the scout menu falling back to the agency without a scouting
// director; a player id naming nobody opens a view without a picture.
TEST_F(GameSubstitutions, ThePlayerViewShortlistsAndFallsBack)
{
    GAME* game = start_game_for_human(scheduled);
    ASSERT_NE(game, nullptr);
    game->start_game();
    ASSERT_TRUE(app_open_game_screen(game, GAME_MODE_WEBCAST));
    GAME_PAGE* page = rebuilt();
    ASSERT_NE(page, nullptr);
    const int32_t id = game->lineup_player(1, 0)->id;
    ASSERT_EQ(page->handle(nullptr, GAME_CODE_OPEN_PLAYER, id), WM_RESULT_SWITCH);
    GAME_PAGE* view = switched();
    ASSERT_EQ(view->player_id, id);
    auto header = [](const GAME_PAGE* shown, const std::string& prefix) {
        std::string found;
        for (const WM_SCREEN_OBJECT* object : shown->frame->header_objects) {
            const char* text = nullptr;
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
                text = button->get_text();
            else if (const auto* menu = dynamic_cast<const WM_MENU*>(object))
                text = menu->get_text();
            // Header buttons are shown in capitals.
            std::string shown_text = text ? text : "", wanted = prefix;
            for (std::string* each : {&shown_text, &wanted})
                for (char& c : *each)
                    c = char(std::toupper(static_cast<unsigned char>(c)));
            if (text && shown_text.rfind(wanted, 0) == 0)
                found = prefix;
        }
        return found;
    };
    EXPECT_EQ(header(view, "Scouted by: BREKKA"), "Scouted by: BREKKA");
    for (const char* expected : {"Unshortlist", "Shortlist", "Unshortlist"}) {
        const bool listed = manager->is_player_shortlisted(id);
        const int32_t code = header(view, "Shortlist").empty() ? GAME_CODE_HUMAN_DEFENSE : GAME_CODE_HUMAN_PITCHING;
        EXPECT_EQ(view->handle(nullptr, code, 0), WM_RESULT_REBUILD_PAGE);
        EXPECT_NE(manager->is_player_shortlisted(id), listed);
        view->request_refresh();
        view = rebuilt();
        EXPECT_EQ(header(view, expected), expected);
    }

    ASSERT_EQ(view->handle(nullptr, GAME_CODE_RETURN_TO_GAME, 0), WM_RESULT_SWITCH);
    page = switched();
    EXPECT_EQ(page->mode, GAME_MODE_WEBCAST);
    ASSERT_EQ(page->handle(nullptr, GAME_CODE_OPEN_PLAYER, 987654), WM_RESULT_SWITCH);
    view = switched();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->picture.width, 0);
    EXPECT_EQ(view->game, game);
}

}  // namespace
