// The top bar's menus driven through the whole program: the real start-up
// runs in a child process, offscreen, over a user folder holding a league
// the model saved, and opens it ("load_game=Fixture.lg"); once the game is
// on screen, mouse events go through SDL's queue and the program's own pump
// to the menus, frame by frame, and the test reads what the program shows.
// It ends with the almanac's "Generate Almanac now", whose box's Yes closes
// the box from the box's own button: the program must live on; then a
// player's action menu opened at the mouse by each edge of the screen lies
// on it and closes on Esc.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/league/league_standings_page.h"
#include "pages/pages.h"
#include "pages/start/entry_page.h"
#include "pages/start/entry_screen_layout.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "platform/sys/entry.h"
#include "ui/app/app_framework.h"
#include "ui/app/program_drive_test_support.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/menus/complex_menu.h"
#include "ui/menus/person_actions.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* USER_FOLDER = "documents/Duvanelle Developments/DUVA Baseball 14";

// The limits of the child runs, a few times their usual time: a first run
// and the fixture's save take a few seconds, the drive about twenty; one
// step at most about 7 s on a loaded machine (the first: the start-up and
// the load).
constexpr int SETUP_LIMIT_SECONDS = 120;
constexpr int DRIVE_LIMIT_SECONDS = 180;
constexpr int32_t STEP_LIMIT_MS = 60000;
// The census clicks about a hundred entries, a few frames each.
constexpr int CENSUS_LIMIT_SECONDS = 600;

int in_child(const std::function<int()>& body, int limit_seconds = SETUP_LIMIT_SECONDS)
{
    return program_drive::in_child(body, limit_seconds);
}

bool point_macro(const char* macro, const fs::path& path)
{
    FOLDER folder;
    if (!folder.set_path_if_exists(path.c_str()))
        return false;
    add_path_macro(macro, &folder);
    return true;
}

// Two top leagues of two clubs each, the manager running the first club of
// the Atlantic Baseball League.
int save_fixture_league(const fs::path& user)
{
    if (!point_macro("$SAVEDGAMES", user / "saved_games") || !point_macro("$MYCUSTDATA", user) ||
        !point_macro("$MYAPPDATA", user) || !start_saved_games_list())
        return 10;
    auto* game = new DATABASE("Fixture.lg");
    current_database = game;
    if (!set_up_database_folders(game) || !construct_database(game))
        return 11;
    const struct {
        const char* name;
        const char* abbr;
        const char* clubs[2];
    } leagues[] = {{"Atlantic Baseball League", "ABL", {"Zephyrs", "Arrows"}},
                   {"Pacific Coast League", "PCL", {"Mariners", "Condors"}}};
    int32_t league_id = 0;
    for (const auto& entry : leagues) {
        auto* league = new LEAGUE();
        league->league_id = ++league_id;
        league->name.set(entry.name);
        league->abbr.set(entry.abbr);
        league->league_level = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        for (const char* club : entry.clubs) {
            auto* team = new TEAM();
            team->name.set(club);
            team->nickname.set("Owls");
            game->add_team(team);
            team->league_id = league->league_id;
            division->add_team_id(team->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        game->world->leagues.add(league);
    }
    auto* manager = new HUMAN_MANAGER();
    manager->set_first_name(game, "Dana");
    manager->set_last_name(game, "Whitley");
    manager->team_id = 1;
    manager->league_id = 1;
    game->add_human_manager(manager);
    game->active_human_manager = manager;
    game->set_park(new PARK());
    game->add_player(new PLAYER());
    game->is_open = 1;
    const bool saved = game->save_database(true);
    game->is_open = 0;
    delete game;
    current_database = nullptr;
    return saved ? 0 : 12;
}

// ---- The drive: one step of the script per frame ----------------------------------

struct DRIVE {
    int32_t frame = 0;
    int32_t step = 0;
    int32_t wait_until = 0;
    int32_t page_before = 0;
    int32_t league_before = 0;
    LEAGUE_STANDINGS_PAGE* standings_before = nullptr;
    std::vector<std::string> failures;
    // The script run at every frame; the menu script when none is set.
    std::function<void()> script;
    bool done = false;
    // Set by the drive that takes the user folder away under the program.
    fs::path remove_at_start;
    int32_t edge = 0;
    const WM_SCREEN_OBJECT* menu = nullptr;
};
DRIVE drive;
program_drive::STEP_WATCH step_watch;

void fail(const std::string& text)
{
    drive.failures.push_back("step " + std::to_string(drive.step) + ": " + text);
}

// Where a person's action menu is opened: by each edge and in a corner.
struct MENU_EDGE {
    const char* name;
    int32_t left, top;  // per mille of the screen, 1000 the far edge
    int32_t x() const { return std::min<int32_t>(screen_image.width * left / 1000, screen_image.width - 1); }
    int32_t y() const { return std::min<int32_t>(screen_image.height * top / 1000, screen_image.height - 1); }
};
constexpr MENU_EDGE MENU_EDGES[] = {
    {"left edge", 0, 500}, {"right edge", 1000, 500}, {"top edge", 500, 0},
    {"bottom edge", 500, 1000}, {"bottom right corner", 1000, 1000},
};

void push_key(SDL_Keycode sym, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    SDL_PushEvent(&event);
}

void push_mouse(int32_t x, int32_t y, int32_t kind)
{
    SDL_Event event{};
    if (kind == 0) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.type = kind == 1 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = kind == 1 ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// A press now and the release two frames later, at the point.
struct CLICK {
    int32_t x = -1, y = -1;
    int32_t phase = 0;
};
CLICK click;

void start_click(int32_t x, int32_t y)
{
    click = {x, y, 1};
    push_mouse(x, y, 0);
    push_mouse(x, y, 1);
}

// True once the click's release has gone out and three frames have passed.
bool click_finished()
{
    ++click.phase;
    if (click.phase == 3)
        push_mouse(click.x, click.y, 2);
    return click.phase >= 8;
}

void click_centre(const WM_SCREEN_OBJECT* object)
{
    start_click(object->x + object->width / 2, object->y + object->height / 2);
}

WM_BUTTON* entry_named(COMPLEX_MENU* menu, const char* label)
{
    if (!menu || !menu->popup)
        return nullptr;
    for (int32_t i = 0; i < menu->popup->entries.count; ++i) {
        auto* entry = static_cast<WM_BUTTON*>(menu->popup->entries.get(i));
        if (entry && std::strcmp(entry->get_text(), label) == 0)
            return entry;
    }
    return nullptr;
}

// The league selector: the drop-down child of the league popup's canvas.
WM_MENU* league_selector(COMPLEX_MENU* menu)
{
    if (!menu || !menu->popup || !menu->popup->canvas)
        return nullptr;
    WM_OBJECT_LIST& children = menu->popup->canvas->children;
    for (int32_t i = 0; i < children.count(); ++i) {
        if (auto* selector = dynamic_cast<WM_MENU*>(children.at(i)))
            return selector;
    }
    return nullptr;
}

bool popup_open(COMPLEX_MENU* menu)
{
    return menu && menu->popup && menu->popup->shown && menu->popup->is_in_popup_list();
}

// The label of that text among the cells of the popup's grid.
const WM_SCREEN_OBJECT* label_named(const COMPLEX_MENU_POPUP* popup, const char* text)
{
    const WM_GRID* grid = popup ? popup->grid : nullptr;
    for (int32_t r = 0; grid && r < grid->row_count; ++r) {
        const WM_GRID_ROW* row = grid->rows[r];
        for (int32_t c = 0; row && c < row->cell_count; ++c) {
            auto* label = dynamic_cast<const WM_SCRIPT*>(row->cells[c]);
            if (label && std::strcmp(label->get_text(), text) == 0)
                return label;
        }
    }
    return nullptr;
}

// The drop-down of that caption among the cells of the popup's grid.
WM_MENU* cell_menu_named(const COMPLEX_MENU_POPUP* popup, const char* caption)
{
    const WM_GRID* grid = popup ? popup->grid : nullptr;
    for (int32_t r = 0; grid && r < grid->row_count; ++r) {
        const WM_GRID_ROW* row = grid->rows[r];
        for (int32_t c = 0; row && c < row->cell_count; ++c) {
            auto* menu = dynamic_cast<WM_MENU*>(row->cells[c]);
            if (menu && std::strcmp(menu->get_text(), caption) == 0)
                return menu;
        }
    }
    return nullptr;
}

WM_BUTTON* item_named(WM_MENU* menu, const char* text)
{
    for (int32_t i = 0; menu && menu->popup && i < menu->popup->item_count; ++i) {
        WM_BUTTON* item = menu->popup->get_item(i);
        if (item && std::strcmp(item->get_text(), text) == 0)
            return item;
    }
    return nullptr;
}

void snapshot_popup(const char* name, COMPLEX_MENU* menu)
{
    const COMPLEX_MENU_POPUP* popup = menu->popup;
    const ::testing::AssertionResult same = wm_test::WM_TEST_BENCH::snapshot(
        name, popup->x, popup->y, popup->x + popup->width - 1, popup->y + popup->height - 1);
    if (!same)
        fail(same.message());
}

template <typename PAGE>
PAGE* content_page()
{
    return dynamic_cast<PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
}

WM_SCREEN_OBJECT* find_object(WM_SCREEN_OBJECT* root, const std::function<bool(WM_SCREEN_OBJECT*)>& wanted)
{
    if (!root)
        return nullptr;
    if (wanted(root))
        return root;
    for (int32_t i = 0; i < root->children.count(); ++i)
        if (WM_SCREEN_OBJECT* found = find_object(root->children.at(i), wanted))
            return found;
    return nullptr;
}

// The icon bar's button that sends the code.
constexpr int32_t LOWER_STANDINGS_CODE = 35;
WM_BUTTON* icon_bar_button(int32_t code)
{
    WM_SCREEN_AREA* bar = wm_area_count > WM_AREA_ICON_BAR ? wm_areas[WM_AREA_ICON_BAR] : nullptr;
    return static_cast<WM_BUTTON*>(find_object(bar, [code](WM_SCREEN_OBJECT* object) {
        auto* button = dynamic_cast<WM_BUTTON*>(object);
        return button && button->shown && button->user_data == reinterpret_cast<void*>(intptr_t(code));
    }));
}

// The standings of the league the user chose, on their first tab with its
// tables: neither an unselected tab with an empty body nor another league.
void check_standings_first_view(const std::string& how, int32_t league_id)
{
    auto* standings = content_page<LEAGUE_STANDINGS_PAGE>();
    if (!standings || !standings->get_frame()) {
        fail(how + " shows no standings page");
        return;
    }
    if (standings->view != STANDINGS_VIEW_DIVISIONS || standings->get_frame()->selected_id != STANDINGS_VIEW_DIVISIONS)
        fail(how + " opens the view " + std::to_string(standings->view) + " with the tab " +
             std::to_string(standings->get_frame()->selected_id) + " selected, not the first");
    const bool tables = find_object(standings->get_frame(), [](WM_SCREEN_OBJECT* object) {
                            return dynamic_cast<WM_GRID*>(object) != nullptr;
                        }) != nullptr;
    if (!tables)
        fail(how + " shows an empty body");
    if (standings->league_id != league_id || current_league_id != league_id)
        fail(how + " shows the league " + std::to_string(standings->league_id) + " (current " +
             std::to_string(current_league_id) + "), not " + std::to_string(league_id));
}

// The script; each case returns when its step is over.
void drive_step()
{
    UPPER_AREA_PAGE* bar = upper_area_page;
    const int32_t page = get_area_page_id(WM_AREA_CONTENT);
    switch (drive.step) {
    case 0:  // The game is on screen: the bar, its menus and a content page.
        if (bar && bar->game_menu && current_database && page != 0) {
            drive.wait_until = drive.frame + 10;
            drive.step = 1;
        }
        return;
    case 1:
        if (drive.frame < drive.wait_until)
            return;
        if (!drive.remove_at_start.empty()) {
            std::error_code ignored;
            fs::remove_all(drive.remove_at_start, ignored);
        }
        drive.page_before = page;
        click_centre(bar->game_menu);
        drive.step = 2;
        return;
    case 2:  // The click opened the game menu and ran nothing.
        if (!click_finished())
            return;
        if (!popup_open(bar->game_menu))
            fail("the game menu did not open");
        if (page != drive.page_before)
            fail("opening the game menu changed the page to " + std::to_string(page));
        snapshot_popup("menu_game", bar->game_menu);
        if (WM_BUTTON* home = entry_named(bar->game_menu, "Game Home Screen")) {
            click_centre(home);
            drive.step = 3;
        } else {
            fail("no Game Home Screen entry");
            drive.done = true;
        }
        return;
    case 3:  // Game Home Screen: the world page, the popup gone.
        if (!click_finished())
            return;
        if (page != WORLD_PAGE_ID)
            fail("Game Home Screen shows page " + std::to_string(page));
        if (bar->game_menu->popup->shown)
            fail("the game menu stayed up after its choice");
        click_centre(bar->league_menu);
        drive.step = 4;
        return;
    case 4:  // The league menu is up; open its selector.
        if (!click_finished())
            return;
        if (!popup_open(bar->league_menu)) {
            fail("the league menu did not open");
            drive.done = true;
            return;
        }
        snapshot_popup("menu_league", bar->league_menu);
        if (WM_MENU* selector = league_selector(bar->league_menu)) {
            click_centre(selector);
            drive.step = 5;
        } else {
            fail("the league menu has no selector");
            drive.done = true;
        }
        return;
    case 5: {  // Choose the second league.
        if (!click_finished())
            return;
        WM_MENU* selector = league_selector(bar->league_menu);
        WM_BUTTON* pacific = nullptr;
        for (int32_t i = 0; selector && selector->popup && i < 8; ++i) {
            WM_BUTTON* item = selector->popup->get_item(i);
            if (item && std::strstr(item->get_text(), "Pacific Coast League"))
                pacific = item;
        }
        if (!pacific || !selector->popup->shown) {
            fail("the selector did not list the Pacific Coast League");
            drive.done = true;
            return;
        }
        drive.league_before = current_league_id;
        click_centre(pacific);
        drive.step = 6;
        return;
    }
    case 6:  // The league changed; the popup stayed up, rebuilt for it.
        if (!click_finished())
            return;
        if (current_league_id == drive.league_before || current_league_id != 2)
            fail("the current league is " + std::to_string(current_league_id));
        if (!popup_open(bar->league_menu))
            fail("choosing a league closed the league menu");
        if (std::strcmp(bar->league_menu->popup->get_title(), "PACIFIC COAST LEAGUE") != 0)
            fail(std::string("the league menu was not rebuilt: ") + bar->league_menu->popup->get_title());
        if (!entry_named(bar->league_menu, "List all PCL Players"))
            fail("the rebuilt league menu lacks List all PCL Players");
        if (WM_BUTTON* standings = entry_named(bar->league_menu, "Standings")) {
            click_centre(standings);
            drive.step = 7;
        } else {
            fail("no Standings entry");
            drive.done = true;
        }
        return;
    case 7:  // Standings opened, on its first view of the chosen league.
        if (!click_finished())
            return;
        if (page != LEAGUE_STANDINGS_PAGE_ID)
            fail("Standings shows page " + std::to_string(page));
        check_standings_first_view("the league menu's Standings", 2);
        if (bar->league_menu->popup->shown)
            fail("the league menu stayed up after Standings");
        click_centre(bar->league_menu);
        drive.step = 8;
        return;
    case 8: {  // A release 9 pixels left of the open popup.
        if (!click_finished())
            return;
        const COMPLEX_MENU_POPUP* popup = bar->league_menu->popup;
        if (!popup_open(bar->league_menu))
            fail("the league menu did not open again");
        drive.page_before = page;
        start_click(popup->x - 9, popup->y + popup->height / 2);
        drive.step = 9;
        return;
    }
    case 9:
        if (!click_finished())
            return;
        if (bar->league_menu->popup->shown)
            fail("a release 9 pixels outside left the league menu up");
        if (page != drive.page_before)
            fail("a release outside opened page " + std::to_string(page));
        click_centre(bar->play_menu);
        drive.step = 10;
        return;
    case 10:
        if (!click_finished())
            return;
        if (!popup_open(bar->play_menu))
            fail("the play menu did not open");
        else
            snapshot_popup("menu_play", bar->play_menu);
        // Its texts on the popup's dark ground can be read.
        if (const WM_SCREEN_OBJECT* none = label_named(bar->play_menu->popup, "No games today!")) {
            if (wm_test::WM_TEST_BENCH::luminance_contrast(none->x, none->y, none->x + none->width - 1,
                                                           none->y + none->height - 1) < 60)
                fail("\"No games today!\" cannot be read on the play menu");
        } else {
            fail("the play menu says nothing of today's games");
        }
        if (!drive.remove_at_start.empty() && !fs::is_directory(drive.remove_at_start))
            fail("the user folder is gone");
        if (!drive.remove_at_start.empty()) {
            drive.done = true;
            return;
        }
        click_centre(bar->game_menu);
        drive.step = 11;
        return;
    case 11: {  // The almanac's drop-down in the game menu.
        if (!click_finished())
            return;
        // The click that lets the play menu go may open nothing yet.
        if (!popup_open(bar->game_menu) && drive.wait_until >= 0) {
            drive.wait_until = -1;
            click_centre(bar->game_menu);
            return;
        }
        WM_MENU* almanac = popup_open(bar->game_menu) ? cell_menu_named(bar->game_menu->popup, "Almanac") : nullptr;
        if (!almanac) {
            fail("the game menu shows no Almanac drop-down");
            drive.done = true;
            return;
        }
        click_centre(almanac);
        drive.step = 12;
        return;
    }
    case 12: {
        if (!click_finished())
            return;
        WM_BUTTON* generate = item_named(cell_menu_named(bar->game_menu->popup, "Almanac"), "Generate Almanac now");
        if (!generate || !generate->shown) {
            fail("the almanac drop-down offers no Generate Almanac now");
            drive.done = true;
            return;
        }
        click_centre(generate);
        drive.step = 13;
        return;
    }
    case 13: {  // The box asks first; its Yes closes the box from its own click.
        if (!click_finished())
            return;
        auto* box = dynamic_cast<DIALOG_BASE*>(bar->shown_box);
        WM_BUTTON* yes = box ? box->find_button(30003) : nullptr;
        if (!yes) {
            fail("Generate Almanac now asked nothing");
            drive.done = true;
            return;
        }
        click_centre(yes);
        drive.step = 14;
        return;
    }
    case 14:  // The program lives on, the box gone.
        if (!click_finished())
            return;
        if (bar->shown_box || wm_topmost_shown_popup())
            fail("the almanac's box stayed up after Yes");
        // The offscreen window never gets the keyboard by itself; a user's
        // window has it.
        {
            SDL_Event focus{};
            focus.type = SDL_WINDOWEVENT;
            focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            SDL_PushEvent(&focus);
        }
        drive.edge = 0;
        push_mouse(MENU_EDGES[0].x(), MENU_EDGES[0].y(), 0);
        drive.step = 15;
        return;
    case 15: {  // A player's action menu opens at the mouse by an edge of the screen...
        auto* player = current_database && current_database->players.count > 0
                           ? static_cast<PLAYER*>(current_database->players.get(0))
                           : nullptr;
        if (!player) {
            fail("the fixture has no player");
            drive.done = true;
            return;
        }
        APP_FRAMEWORK::global_handle_callback(nullptr, LINK_PLAYER_MENU, intptr_t(player->id));
        auto* menu = dynamic_cast<PLAYER_ACTION_MENU*>(wm_topmost_shown_popup());
        if (!menu) {
            fail(std::string("no action menu opened at the ") + MENU_EDGES[drive.edge].name);
            drive.done = true;
            return;
        }
        if (menu->x < 0 || menu->y < 0 || menu->x + menu->width > screen_image.width ||
            menu->y + menu->height > screen_image.height)
            fail(std::string("the action menu at the ") + MENU_EDGES[drive.edge].name + " leaves the screen");
        drive.menu = menu;
        drive.wait_until = drive.frame + 3;
        drive.step = 16;
        return;
    }
    case 16:  // ... and Esc closes it.
        if (drive.frame < drive.wait_until)
            return;
        if (drive.frame == drive.wait_until) {
            push_key(SDLK_ESCAPE, true);
            return;
        }
        if (drive.frame == drive.wait_until + 2) {
            push_key(SDLK_ESCAPE, false);
            return;
        }
        if (drive.frame < drive.wait_until + 8)
            return;
        if (wm_state.popups.contains(drive.menu))
            fail(std::string("Esc left the action menu at the ") + MENU_EDGES[drive.edge].name + " up");
        drive.menu = nullptr;
        if (++drive.edge < int32_t(std::size(MENU_EDGES))) {
            push_mouse(MENU_EDGES[drive.edge].x(), MENU_EDGES[drive.edge].y(), 0);
            drive.step = 15;
            return;
        }
        drive.step = 21;
        return;
    case 21: {  // Then the icon bar's standings.
        if (!click_finished())
            return;
        drive.standings_before = content_page<LEAGUE_STANDINGS_PAGE>();
        WM_BUTTON* standings = icon_bar_button(LOWER_STANDINGS_CODE);
        if (!standings) {
            fail("the icon bar has no standings button");
            drive.done = true;
            return;
        }
        click_centre(standings);
        drive.step = 22;
        return;
    }
    case 22:  // A new standings page, on its first view.
        if (!click_finished())
            return;
        if (content_page<LEAGUE_STANDINGS_PAGE>() == drive.standings_before)
            fail("the icon bar's standings button opened no new standings page");
        check_standings_first_view("the icon bar's standings", 2);
        drive.done = true;
        return;
    default:
        drive.done = true;
        return;
    }
}

// ---- Continue on a fresh start -----------------------------------------------------

WM_BUTTON* find_button(WM_SCREEN_OBJECT* root, const std::function<bool(WM_BUTTON*)>& wanted)
{
    return static_cast<WM_BUTTON*>(find_object(root, [&wanted](WM_SCREEN_OBJECT* object) {
        auto* button = dynamic_cast<WM_BUTTON*>(object);
        return button && button->shown && wanted(button);
    }));
}

// The start screen of a new run: its first questions answered, Continue
// (enabled, naming the game played last) opens that game on the game's
// screens.
void continue_step()
{
    WM_SCREEN_AREA* start = WM_AREA_START < wm_area_count ? wm_areas[WM_AREA_START] : nullptr;
    switch (drive.step) {
    case 0: {
        if (!start || !start->shown || drive.frame < 10)
            return;
        if (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup()) {
            WM_BUTTON* answer = find_button(popup, [](WM_BUTTON* button) {
                for (const char* caption : {"No, thanks", "OK", "Close", "Continue"})
                    if (std::strcmp(button->get_text(), caption) == 0)
                        return true;
                return false;
            });
            if (!answer) {
                fail("the start screen shows a box the drive cannot answer");
                drive.done = true;
                return;
            }
            click_centre(answer);
            drive.step = 1;
            return;
        }
        WM_BUTTON* resume = find_button(start, [](WM_BUTTON* button) {
            return button->user_data == reinterpret_cast<void*>(intptr_t(ENTRY_CODE_CONTINUE));
        });
        if (!resume) {
            fail("the start screen has no Continue button");
            drive.done = true;
            return;
        }
        if (!resume->enabled) {
            fail("Continue is greyed though Fixture.lg was played last");
            drive.done = true;
            return;
        }
        click_centre(resume);
        drive.step = 2;
        return;
    }
    case 1:  // A box answered; back to the start screen.
        if (click_finished())
            drive.step = 0;
        return;
    case 2:
        if (!click_finished())
            return;
        drive.wait_until = drive.frame + 600;
        drive.step = 3;
        return;
    case 3: {  // The game is open on its screens.
        const bool open = current_database && current_database->is_open &&
                          std::strcmp(current_database->league_name.c_str(), "Fixture") == 0;
        const bool shown = wm_areas[WM_AREA_CONTENT]->shown && !start->shown && get_area_page_id(WM_AREA_CONTENT) != 0;
        if (open && shown) {
            drive.done = true;
            return;
        }
        if (drive.frame >= drive.wait_until) {
            fail(std::string("Continue did not open Fixture on the game's screens (") +
                 (open ? "open" : "not open") + ", " + (shown ? "shown" : "not shown") + ")");
            drive.done = true;
        }
        return;
    }
    default:
        drive.done = true;
        return;
    }
}

// ---- The census: every entry of the Game, Manager, League and Team menus ------------

// What an entry did, as the user sees it.
enum ENTRY_OUTCOME : int32_t {
    OUTCOME_PAGE = 0,      // a page that is built
    OUTCOME_COMMAND,       // a dialog, a box, a menu or a new state of the game
    OUTCOME_PLACEHOLDER,   // a screen not built yet, which says so
    OUTCOME_ERROR,         // an error box
    OUTCOME_NOTHING,       // no change the user could see
    OUTCOME_COUNT
};
constexpr const char* OUTCOME_NAMES[OUTCOME_COUNT] = {"page", "command", "placeholder", "error box", "nothing"};

struct CENSUS {
    bool on = false;
    int32_t menu = 0;   // index into the menus walked
    int32_t entry = 0;  // index into the open popup's entries
    int32_t phase = 0;
    int32_t wait_until = 0;
    std::string label;
    WM_PAGE_BASE* page_before = nullptr;
    size_t errors_before = 0, ports_before = 0, boxes_before = 0;
    int32_t popups_before = 0;
    int32_t tally[4][OUTCOME_COUNT] = {};
    int32_t team_menu_failures = 0;
    int32_t skipped = 0;
    int32_t not_offered = 0;  // shown disabled until their screens are built
};
CENSUS census;
std::vector<std::string> census_errors;
size_t census_boxes = 0;

// Every box the program shows during the census is answered at once, and
// a question is declined: no entry quits or leaves the game.
int census_box(const char* title, const char* text, int button_set, const char*, const char*, int)
{
    ++census_boxes;
    if (title && std::strcmp(title, "Error") == 0)
        census_errors.push_back(text ? text : "");
    if (button_set == MESSAGE_BOX_BUTTONS_OK)
        return MESSAGE_BOX_ANSWER_OK;
    return button_set == MESSAGE_BOX_BUTTONS_OK_CANCEL ? MESSAGE_BOX_ANSWER_CANCEL : MESSAGE_BOX_ANSWER_NO;
}

constexpr const char* CENSUS_MENU_NAMES[4] = {"Game", "Manager", "League", "Team"};

// The entries that put the loaded game away for another (a new game, the
// start screen): the walk would end there, so they are named, not clicked.
bool leaves_the_game(const std::string& label)
{
    return label == "Create New Game" || label == "Create Quickstart Game" || label == "Start Screen";
}

COMPLEX_MENU* census_menu(UPPER_AREA_PAGE* bar, int32_t index)
{
    COMPLEX_MENU* menus[4] = {bar->game_menu, bar->manager_menu, bar->league_menu, bar->team_menu};
    return index >= 0 && index < 4 ? menus[index] : nullptr;
}

// Takes down every popup the entry left up (its dialog, its box), and the
// menu's own.
void census_clean_up(UPPER_AREA_PAGE* bar)
{
    for (int32_t i = 0; i < 4; ++i) {
        COMPLEX_MENU* menu = census_menu(bar, i);
        if (menu && menu->popup && menu->popup->shown)
            menu->close_popup();
    }
    for (int32_t guard = 0; guard < 20; ++guard) {
        WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup();
        if (!popup)
            break;
        wm_remove_popup(nullptr, popup, true);
    }
}

ENTRY_OUTCOME census_outcome(std::string* detail)
{
    if (census_errors.size() > census.errors_before) {
        *detail = census_errors.back();
        return OUTCOME_ERROR;
    }
    auto* shown = static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT));
    if (shown && shown != census.page_before) {
        *detail = page_class_name(shown->page_id) ? page_class_name(shown->page_id) : "?";
        return registered_page_class(shown->page_id) ? OUTCOME_PAGE : OUTCOME_PLACEHOLDER;
    }
    // A dialog class not built yet is only logged: the user sees nothing.
    for (size_t i = census.ports_before; i < screen_port_openings().size(); ++i) {
        const std::string& name = screen_port_openings()[i].class_name;
        *detail = name;
        return registered_screen_opener(name.c_str()) ? OUTCOME_COMMAND : OUTCOME_NOTHING;
    }
    if (census_boxes > census.boxes_before) {
        *detail = "a box";
        return OUTCOME_COMMAND;
    }
    if (wm_count_shown_popups() > 0) {
        *detail = "a popup";
        return OUTCOME_COMMAND;
    }
    *detail = "";
    return OUTCOME_NOTHING;
}

// One step of the census per frame; true when it has walked every menu.
bool census_step(UPPER_AREA_PAGE* bar)
{
    if (!bar || !current_database) {
        fail("the game was left after \"" + census.label + "\"");
        return true;
    }
    COMPLEX_MENU* menu = census_menu(bar, census.menu);
    if (!menu)
        return true;
    switch (census.phase) {
    case 0:  // Open the menu.
        census_clean_up(bar);
        click_centre(menu);
        census.phase = 1;
        return false;
    case 1: {  // Click its next entry.
        if (!click_finished())
            return false;
        if (!popup_open(menu)) {
            fail(std::string("the ") + CENSUS_MENU_NAMES[census.menu] + " menu did not open");
            ++census.menu;
            census.entry = 0;
            census.phase = 0;
            return false;
        }
        if (census.entry >= menu->popup->entries.count) {
            ++census.menu;
            census.entry = 0;
            census.phase = 0;
            census_clean_up(bar);
            return census.menu >= 4;
        }
        auto* entry = static_cast<WM_BUTTON*>(menu->popup->entries.get(census.entry));
        census.label = entry && entry->get_text() ? entry->get_text() : "";
        if (leaves_the_game(census.label)) {
            std::fprintf(stderr, "census: %s | %s | not clicked: it leaves the loaded game\n",
                         CENSUS_MENU_NAMES[census.menu], census.label.c_str());
            ++census.skipped;
            ++census.entry;  // the menu stays up for the next entry
            return false;
        }
        census.page_before = static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT));
        census.errors_before = census_errors.size();
        census.ports_before = screen_port_openings().size();
        census.boxes_before = census_boxes;
        if (!entry || !entry->shown || !entry->enabled) {
            // An entry not offered yet answers no click; the menu stays up
            // for the next one.
            if (entry && entry->shown) {
                std::fprintf(stderr, "census: %s | %s | not offered yet\n", CENSUS_MENU_NAMES[census.menu],
                             census.label.c_str());
                ++census.not_offered;
            }
            ++census.entry;
            return false;
        }
        click_centre(entry);
        census.phase = 2;
        return false;
    }
    case 2:  // Let the page it opened come up.
        if (!click_finished())
            return false;
        census.wait_until = drive.frame + 6;
        census.phase = 3;
        return false;
    case 3: {
        if (drive.frame < census.wait_until)
            return false;
        std::string detail;
        const ENTRY_OUTCOME outcome = census_outcome(&detail);
        ++census.tally[census.menu][outcome];
        std::fprintf(stderr, "census: %s | %s | %s | %s\n", CENSUS_MENU_NAMES[census.menu], census.label.c_str(),
                     OUTCOME_NAMES[outcome], detail.c_str());
        if (census.menu == 3 && outcome == OUTCOME_ERROR)
            ++census.team_menu_failures;
        ++census.entry;
        census.phase = 0;
        return false;
    }
    default:
        return true;
    }
}

void print_census()
{
    int32_t totals[OUTCOME_COUNT] = {};
    for (int32_t m = 0; m < 4; ++m) {
        std::string line = std::string("census: ") + CENSUS_MENU_NAMES[m] + ":";
        for (int32_t o = 0; o < OUTCOME_COUNT; ++o) {
            line += std::string(" ") + OUTCOME_NAMES[o] + " " + std::to_string(census.tally[m][o]) + ",";
            totals[o] += census.tally[m][o];
        }
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    std::string line = "census: all:";
    int32_t entries = 0;
    for (int32_t o = 0; o < OUTCOME_COUNT; ++o) {
        line += std::string(" ") + OUTCOME_NAMES[o] + " " + std::to_string(totals[o]) + ",";
        entries += totals[o];
    }
    std::fprintf(stderr, "%s of %d entries clicked, %d not clicked, %d not offered yet\n", line.c_str(),
                 int(entries), int(census.skipped), int(census.not_offered));
}

bool drive_monitor()
{
    const bool go_on = APP_FRAMEWORK::monitor();
    ++drive.frame;
    if (drive.frame > (census.on ? 12000 : 1500)) {
        fail("the script did not finish in its frames");
        drive.done = true;
    }
    if (!drive.done && census.on) {
        UPPER_AREA_PAGE* bar = upper_area_page;
        if (drive.step == 0) {
            if (bar && bar->team_menu && current_database && get_area_page_id(WM_AREA_CONTENT) != 0) {
                set_game_message_box_handler(&census_box);
                drive.step = 1;
            }
        } else if (census_step(bar)) {
            print_census();
            if (census.team_menu_failures > 0)
                fail(std::to_string(census.team_menu_failures) + " team menu entries ended in an error box");
            drive.done = true;
        }
    } else if (!drive.done) {
        (drive.script ? drive.script : drive_step)();
    }
    step_watch.note(drive.done ? program_drive::SHUTDOWN_STEP : drive.step);
    return go_on && !drive.done;
}

int run_program(const char* load_request, bool drive_it, int32_t step_limit_ms = STEP_LIMIT_MS,
                const char* test_frames = "5")
{
    register_application();
    // Every page, as the program has them: the standings are checked, and
    // the census counts what the user meets.
    register_pages();
    if (drive_it) {
        step_watch.start("menu drive", step_limit_ms);
        APP_HOOKS hooks{};
        hooks.init_app = &init_app;
        hooks.monitor = &drive_monitor;
        hooks.shutdown = &APP_FRAMEWORK::shutdown;
        register_app_hooks(hooks);
    }
    std::vector<std::string> words = {"duvanelle"};
    if (!drive_it)
        words.push_back("--test-frames");
    if (!drive_it)
        words.push_back(test_frames);
    if (load_request)
        words.push_back(load_request);
    if (std::getenv("DUVA_MENU_DRIVE_TRACE"))
        words.push_back("tracemode");
    std::vector<char*> args;
    for (std::string& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);
    const int code = kelm_main(int(args.size() - 1), args.data());
    if (!drive_it)
        return code;
    for (const std::string& failure : drive.failures)
        std::fprintf(stderr, "menu drive: %s\n", failure.c_str());
    if (drive.step == 0)
        std::fprintf(stderr, "menu drive: the %s never came on screen\n",
                     load_request ? "loaded game" : "start screen's Continue");
    return drive.failures.empty() && drive.step > 0 ? 0 : 1;
}

// A user folder below the entry's own home, holding the fixture league; the
// drives run with DUVA_HOME pointing at it and put the entry's back.
class MenuDrive : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = std::getenv("DUVA_HOME");
        const char* sources = std::getenv("DUVA_TESTDATA");
        ASSERT_NE(base, nullptr);
        ASSERT_NE(sources, nullptr);
        home = fs::path(base) / "menu_drive";
        std::error_code ignored;
        fs::remove_all(home, ignored);
        fs::create_directories(home);
        setenv("DUVA_HOME", home.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);

        // A first run installs the user's folders; the packages not built
        // yet are copied in as the install will put them.
        EXPECT_EQ(in_child([] { return run_program(nullptr, false); }), 0) << "the first run failed";
        user = home / USER_FOLDER;
        ASSERT_TRUE(fs::is_directory(user / "saved_games"));
        const fs::path data = fs::path(sources) / "../../data";
        for (const char* folder : {"text", "pictures", "ballcaps", "templates"}) {
            if (fs::is_directory(data / folder) && !fs::exists(user / folder))
                fs::copy(data / folder, user / folder, fs::copy_options::recursive, ignored);
        }
        ASSERT_EQ(in_child([this] { return save_fixture_league(user); }), 0) << "the fixture league was not saved";
        ASSERT_TRUE(fs::exists(user / "saved_games" / "Fixture.lg" / "world.dat"));
    }
    void TearDown() override
    {
        if (base)
            setenv("DUVA_HOME", base, 1);
        std::error_code ignored;
        if (!HasFailure())
            fs::remove_all(home, ignored);
    }

    const char* base = nullptr;
    fs::path home;
    fs::path user;
};

TEST_F(MenuDrive, TheTopBarMenusOpenChooseAndCloseInTheRunningProgram)
{
    EXPECT_EQ(in_child([] { return run_program("load_game=Fixture.lg", true); }, DRIVE_LIMIT_SECONDS), 0)
        << "the menu drive failed (its lines are above)";
}

// Every entry of the Game, Manager, League and Team menus clicked in turn,
// each outcome told on the error stream with the tallies of each menu; no
// entry of the team menu ends in an error box. DUVA_MENU_CENSUS_GAME names
// a saved game folder (a real league, "Name.lg") to walk in place of the
// fixture.
TEST_F(MenuDrive, EveryEntryOfTheFourMenusIsCountedByWhatItDoes)
{
    std::string game = "Fixture.lg";
    if (const char* real = std::getenv("DUVA_MENU_CENSUS_GAME")) {
        const fs::path source(real);
        game = source.filename().string();
        std::error_code error;
        fs::copy(source, user / "saved_games" / game, fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
    }
    const std::string request = "load_game=" + game;
    EXPECT_EQ(in_child(
                  [&request] {
                      census.on = true;
                      return run_program(request.c_str(), true);
                  },
                  CENSUS_LIMIT_SECONDS),
              0)
        << "the census failed (its lines are above)";
}

// A game played and the program ended: the next start's Continue names it
// and opens it.
TEST_F(MenuDrive, ContinueOnTheNextStartOpensTheGamePlayedLast)
{
    ASSERT_EQ(in_child([] { return run_program("load_game=Fixture.lg", false, STEP_LIMIT_MS, "20"); }), 0)
        << "the run that plays Fixture failed";
    EXPECT_EQ(in_child(
                  [] {
                      drive.script = &continue_step;
                      return run_program(nullptr, true);
                  },
                  DRIVE_LIMIT_SECONDS),
              0)
        << "the Continue drive failed (its lines are above)";
}

// Two runs of one entry at once once took the user folder from under a
// drive, which then never reached its next frame: the drive ends, failed,
// within its step's limit however the program takes the loss.
TEST_F(MenuDrive, ADriveWhoseUserFolderIsRemovedFailsWithinItsLimit)
{
    constexpr int32_t SHORT_STEP_LIMIT_MS = 20000;
    const auto started = std::chrono::steady_clock::now();
    const fs::path removed = user;
    const int code = in_child(
        [&removed] {
            drive.remove_at_start = removed;
            return run_program("load_game=Fixture.lg", true, SHORT_STEP_LIMIT_MS);
        },
        DRIVE_LIMIT_SECONDS);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    EXPECT_NE(code, 0) << "the drive passed without its user folder";
    EXPECT_NE(code, program_drive::CHILD_TIMED_OUT) << "only the child's own limit stopped the drive";
    EXPECT_LT(seconds, DRIVE_LIMIT_SECONDS);
}

}  // namespace
