// The new user's road through the whole program: the real start-up runs in
// a child process, offscreen, over a fresh user folder, and is moved only by
// SDL events through the program's own pump: clicks at the rectangles of
// the widgets found by their captions, and keys. It walks what a new user
// walks: the first start, a custom league made on the new-game page with a
// human manager, the inaugural draft, auto-play to opening day, the club's
// game watched, a week played and the league's screens opened, then the
// game saved, the program left through Exit, started again and continued.
// At every frame it fails on an error box, a page still standing in for
// its class, a frame longer than two seconds or a line of the log at error
// level; at the end of every step on a text cut or covered, with a
// screenshot of the step in the test's folder; a click that should change
// something and changes nothing within its frames fails too. The summary
// names each step and its time.

#include <SDL.h>
#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "pages/new_game/new_game_page.h"
#include "pages/pages.h"
#include "pages/setup_dialogs/add_manager_dialog.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/local_user.h"
#include "platform/sys/entry.h"
#include "platform/sys/pump.h"
#include "ui/app/app_framework.h"
#include "ui/app/program_drive_test_support.h"
#include "ui/app/program_road_test_support.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/menus/complex_menu.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/text_edit.h"

namespace {

namespace fs = std::filesystem;
using program_road::find_button;

constexpr const char* USER_FOLDER = "documents/Duvanelle Developments/DUVA Baseball 14";
constexpr const char* GAME_NAME = "Road League";

// The limits: the whole road should take well under three minutes on two
// cores; a child run that outlasts its limit is stopped, and one step may
// take a minute (the auto-play to opening day is the longest).
constexpr int FIRST_LIMIT_SECONDS = 200;
constexpr int SECOND_LIMIT_SECONDS = 100;
constexpr int32_t STEP_LIMIT_MS = 60000;
// A frame longer than this holds the screen as a user sees a hang.
constexpr int64_t LONGEST_FRAME_MS = 2000;
// A click that should change something has this many frames to do it.
constexpr int32_t CHANGE_FRAMES = 600;
constexpr int32_t PITCHES_WATCHED = 10;
constexpr int32_t USER_PICKS = 2;

// ---- What the road knows of the game ---------------------------------------------------------

WORLD* world() { return current_database ? current_database->world : nullptr; }

LEAGUE* league()
{
    WORLD* w = world();
    for (int32_t i = 0; w && i < w->leagues.count; ++i)
        if (auto* l = static_cast<LEAGUE*>(w->leagues.get(i)); l && !l->deleted)
            return l;
    return nullptr;
}

int32_t human_team_id()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

int32_t players_of_team(int32_t team_id)
{
    int32_t count = 0;
    for (int32_t i = 0; current_database && i < current_database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(current_database->players.get(i));
        count += player && !player->deleted && player->team_id == team_id;
    }
    return count;
}

std::string date_text(const CALENDAR_DATE& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(date.year), int(date.month), int(date.day));
    return text;
}

const LEAGUE_EVENT* next_event(int32_t type)
{
    WORLD* w = world();
    const LEAGUE* l = league();
    for (int32_t i = 0; w && l && i < w->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(w->league_events.get(i));
        if (event && !event->deleted && event->league_id == l->league_id && event->type == type)
            return event;
    }
    return nullptr;
}

SCHEDULED_GAME* todays_game_of(int32_t team_id)
{
    WORLD* w = world();
    for (int32_t i = 0; w && i < w->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(w->scheduled_games.get(i));
        if (game && !game->deleted && (game->home_team == team_id || game->away_team == team_id) &&
            game->get_date().equals(w->current_date))
            return game;
    }
    return nullptr;
}

// What "the same game" means after a restart: the date, each club's
// record of played games and the user's roster.
std::string game_state()
{
    WORLD* w = world();
    const LEAGUE* l = league();
    if (!w || !l)
        return "no game";
    std::ostringstream out;
    out << "date " << date_text(w->current_date) << "\n";
    std::map<int32_t, std::pair<int32_t, int32_t>> records;
    for (int32_t i = 0; i < w->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(w->scheduled_games.get(i));
        if (!game || game->deleted || !game->played || game->league_id != l->league_id)
            continue;
        const bool home_won = game->runs[1] > game->runs[0];
        (home_won ? records[game->home_team].first : records[game->away_team].first) += 1;
        (home_won ? records[game->away_team].second : records[game->home_team].second) += 1;
    }
    for (const auto& [team, record] : records)
        out << "team " << team << " " << record.first << "-" << record.second << "\n";
    std::vector<int32_t> roster;
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(current_database->players.get(i));
        if (player && !player->deleted && player->team_id == human_team_id())
            roster.push_back(player->id);
    }
    std::sort(roster.begin(), roster.end());
    out << "roster of " << human_team_id() << ":";
    for (int32_t id : roster)
        out << " " << id;
    out << "\n";
    return out.str();
}

template <typename PAGE>
PAGE* content_page()
{
    return dynamic_cast<PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
}

// ---- The road --------------------------------------------------------------------------------

// Every read moves the clock on a little, so a transition that waits for
// time inside one frame comes to its end; the frames move it 20 ms.
uint32_t drive_now = 1000000;
uint32_t drive_tick() { return drive_now += 2; }
uint32_t drive_seconds() { return 1700000000u + drive_now / 1000u; }

enum class RUN { FIRST, SECOND };

struct STEP_RECORD {
    std::string name;
    int64_t ms = 0;
    bool passed = false;
};

struct ROAD {
    RUN run = RUN::FIRST;
    fs::path shots;        // the test's folder for the screenshots
    fs::path state_file;   // the game's state at the save, for the second run
    int32_t step = 0;      // the road's step, 1 to 7
    int32_t stage = 0;     // within the step
    int32_t waited = 0;    // frames the stage has waited
    int32_t frame = 0;
    bool done = false;
    bool loaded = false;  // past the loading screen
    size_t failures_before_step = 0;
    std::vector<std::string> failures;
    std::vector<STEP_RECORD> steps;
    std::chrono::steady_clock::time_point step_started;
    // A click that should change something: what it should change.
    std::function<bool()> expected;
    std::string expected_what;
    std::set<const void*> boxes_seen;
    std::vector<std::string> boxes_met;
    // The step's own counts.
    int32_t picks = 0;
    int32_t roster_before = 0;
    int32_t pitches_at = 0;
    bool sim_seen = false;
    bool home_seen = false;
    int32_t game_id = 0;
    ADD_MANAGER_DIALOG* managers = nullptr;  // while it is open
    WM_MENU* menu = nullptr;                 // while its list is open
    int32_t entry = 0;  // the team menu's entry, the player's tab
    std::vector<std::string> names;
    CALENDAR_DATE target;
};
ROAD road;

program_road::INPUT_QUEUE inputs;
program_road::LOG_WATCH log_watch;
program_road::FRAME_WATCH frame_watch;
program_drive::STEP_WATCH step_watch;

void screenshot(const std::string& file);
std::string shot_name(const char* what);

void fail(const std::string& text)
{
    const std::string name = road.step > 0 && road.step <= int32_t(road.steps.size()) ? road.steps[size_t(road.step - 1)].name : "";
    road.failures.push_back("step " + std::to_string(road.step) + " (" + name + "): " + text);
    // The screen of the first failure, for the reviewer.
    if (!road.done)
        screenshot(shot_name("_failed"));
    road.done = true;
}

void next_stage()
{
    ++road.stage;
    road.waited = 0;
}

// The click on the object, which must bring what `changed` tells within
// its frames.
void click_expecting(const WM_SCREEN_OBJECT* object, const std::string& what, std::function<bool()> changed)
{
    inputs.click(object);
    road.expected = std::move(changed);
    road.expected_what = what;
    road.waited = 0;
}

bool click_named(const char* caption, const std::string& what, std::function<bool()> changed, bool prefix = false)
{
    WM_BUTTON* button = find_button(caption, prefix);
    if (!button)
        return false;
    click_expecting(button, what, std::move(changed));
    return true;
}

// The screen as the user sees it, into the test's folder.
void screenshot(const std::string& file)
{
    if (!screen_pointer)
        return;
    FOLDER folder;
    if (!folder.set_path_if_exists(road.shots.c_str())) {
        road.failures.push_back("no folder for the screenshots: " + road.shots.string());
        return;
    }
    IMAGE shot(screen_pointer->width, screen_pointer->height);
    shot.reset_clip();
    for (int32_t y = 0; y < screen_pointer->height; ++y)
        for (int32_t x = 0; x < screen_pointer->width; ++x)
            *shot.pixel_at(x, y) = *screen_pointer->pixel_at(x, y) | 0xFF000000u;
    if (!save_png_image_file(&shot, &folder, file.c_str()))
        road.failures.push_back("step " + std::to_string(road.step) + ": the screenshot " + file + " was not written");
}

std::string shot_name(const char* what)
{
    const std::string step = road.step > 0 && road.step <= int32_t(road.steps.size()) ? road.steps[size_t(road.step - 1)].name : "";
    return std::string(road.run == RUN::FIRST ? "road_" : "road_again_") + std::to_string(road.step) + "_" + step +
           what + ".png";
}

// One screenshot of the step, and the screen check over it.
void end_of_step_look(const std::string& name)
{
    if (!screen_pointer)
        return;
    // A text cut or covered fails the road, which goes on to look at the
    // screens after it.
    const std::vector<WM_SCREEN_RECORD> records = wm_check_screen();
    for (const WM_SCREEN_RECORD& record : records)
        road.failures.push_back("step " + std::to_string(road.step) + " (" + name + "): the screen shows " +
                                record.line());
    screenshot(shot_name(""));
}

void finish_step()
{
    STEP_RECORD& record = road.steps[size_t(road.step - 1)];
    record.ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                      road.step_started)
                    .count();
    end_of_step_look(record.name);
    for (const std::string& line : log_watch.new_error_lines())
        fail("the log has an error line: " + line);
    record.passed = road.failures.size() == road.failures_before_step;
    road.failures_before_step = road.failures.size();
    road.step_started = std::chrono::steady_clock::now();
    ++road.step;
    road.stage = 0;
    road.waited = 0;
    if (road.step > int32_t(road.steps.size()))
        road.done = true;
}

// The captions the user can reach, for a failure message.
std::string shown_captions()
{
    std::string captions;
    int32_t count = 0;
    for (WM_SCREEN_OBJECT* root : program_road::reachable_roots())
        program_road::find_object(root, [&captions, &count](WM_SCREEN_OBJECT* object) {
            if (auto* button = dynamic_cast<WM_BUTTON*>(object); button && button->shown && *button->get_text())
                if (++count <= 40)
                    captions += std::string(" \"") + button->get_text() + "\"";
            return false;
        });
    return captions + (count > 40 ? " ..." : "");
}

const DRAFT* inaugural_draft();

// The shown entry of a menu's list that begins with the text.
WM_BUTTON* menu_item(WM_MENU* menu, const char* text_start)
{
    const size_t length = std::strlen(text_start);
    for (int32_t i = 0; menu && menu->popup && menu->popup->shown && i < menu->popup->item_count; ++i)
        if (WM_BUTTON* item = menu->popup->get_item(i);
            item && item->shown && strncasecmp(item->get_text(), text_start, length) == 0)
            return item;
    return nullptr;
}

// Of the buttons of that caption, the lowest on the screen.
WM_BUTTON* lowest_button(const char* caption)
{
    WM_BUTTON* lowest = nullptr;
    for (WM_SCREEN_OBJECT* root : program_road::reachable_roots())
        program_road::find_object(root, [caption, &lowest](WM_SCREEN_OBJECT* object) {
            auto* button = dynamic_cast<WM_BUTTON*>(object);
            if (button && button->shown && button->width > 0 && strcasecmp(button->get_text(), caption) == 0 &&
                (!lowest || button->y > lowest->y))
                lowest = button;
            return false;
        });
    return lowest;
}

// The players the clubs have drafted so far.
int32_t draft_picks_made()
{
    int32_t count = 0;
    for (int32_t i = 0; current_database && i < current_database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(current_database->players.get(i));
        count += player && !player->deleted && player->team_id > 0;
    }
    return count;
}

// ---- The watch at every frame --------------------------------------------------------------

// A box the user meets: an error box fails; a box of the first start is
// answered by its own button.
void watch_boxes()
{
    for (WM_SCREEN_OBJECT* popup : program_road::shown_popups()) {
        if (road.boxes_seen.count(popup))
            continue;
        road.boxes_seen.insert(popup);
        if (dynamic_cast<COMPLEX_MENU_POPUP*>(popup))
            continue;
        const std::string error = program_road::error_box_text(popup);
        if (!error.empty()) {
            fail(error);
            return;
        }
        road.boxes_met.push_back(program_road::dialog_title(popup));
    }
}

void watch_page()
{
    for (int32_t area : {int32_t(WM_AREA_CONTENT), int32_t(WM_AREA_GAME)}) {
        if (area >= wm_area_count || !wm_areas[area] || !wm_areas[area]->shown)
            continue;
        const std::string placeholder = program_road::placeholder_class(area);
        if (!placeholder.empty()) {
            fail("the screen is the placeholder of " + placeholder);
            return;
        }
    }
}

// ---- Step 1: the first start -----------------------------------------------------------------

// The boxes a first start opens, each closed by its own button.
struct FIRST_BOX {
    const char* title;
    const char* answer;
};
constexpr FIRST_BOX FIRST_BOXES[] = {
    {"GETTING STARTED", "Continue"},
    {"Would you like to help?", "No, thanks"},
};

void step_first_start()
{
    if (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup()) {
        if (road.waited < 5)
            return;
        const std::string title = program_road::dialog_title(popup);
        for (const FIRST_BOX& box : FIRST_BOXES) {
            if (title != box.title)
                continue;
            if (title == "GETTING STARTED") {
                // Its lines and its tick: an empty box tells a new user nothing.
                int32_t lines = 0;
                for (const std::string& text : program_road::texts_of(popup))
                    lines += text != box.answer && text != "Don't show this dialog again";
                if (lines < 6)
                    fail("the GETTING STARTED box shows " + std::to_string(lines) + " lines, not six");
                if (!find_button("Don't show this dialog again", false, popup))
                    fail("the GETTING STARTED box has no \"Don't show this dialog again\" tick");
            }
            WM_BUTTON* answer = find_button(box.answer, false, popup);
            if (!answer) {
                fail("the box \"" + title + "\" has no \"" + box.answer + "\"");
                return;
            }
            click_expecting(answer, std::string("the box \"") + title + "\" closing on its \"" + box.answer + "\"",
                            [popup] { return wm_topmost_shown_popup() != popup; });
            return;
        }
        std::string texts;
        for (const std::string& text : program_road::texts_of(popup))
            texts += " \"" + text + "\"";
        fail("the first start opens a box the road does not know: \"" + title + "\"" + texts);
        return;
    }
    WM_BUTTON* custom = WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START]->shown
                            ? find_button("Custom League", false, wm_areas[WM_AREA_START])
                            : nullptr;
    // The start screen takes input once its first frames are over.
    if (!custom || road.waited < 20)
        return;
    finish_step();
}

// ---- Step 2: a custom league -------------------------------------------------------------------

GAME_CREATE_NEW_GAME_PAGE* new_game_page() { return content_page<GAME_CREATE_NEW_GAME_PAGE>(); }

ADD_MANAGER_DIALOG* manager_dialog() { return dynamic_cast<ADD_MANAGER_DIALOG*>(wm_topmost_shown_popup()); }

std::vector<WM_TEXT_EDIT*> text_fields(WM_SCREEN_OBJECT* root)
{
    std::vector<WM_TEXT_EDIT*> fields;
    program_road::find_object(root, [&fields](WM_SCREEN_OBJECT* object) {
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object); field && field->shown)
            fields.push_back(field);
        return false;
    });
    return fields;
}

void step_custom_league()
{
    GAME_CREATE_NEW_GAME_PAGE* page = new_game_page();
    switch (road.stage) {
    case 0:
        if (click_named("Custom League", "the new-game page opening", [] { return new_game_page() != nullptr; }))
            next_stage();
        return;
    case 1:  // The game's name; a fictional league of the page's structure.
        if (!page || !page->name_field || !page->name_field->shown || road.waited < 10)
            return;
        inputs.type_into(page->name_field, GAME_NAME);
        next_stage();
        return;
    case 2:
        if (!creation_database || std::strcmp(creation_database->league_name.c_str(), GAME_NAME) != 0) {
            if (road.waited > 60)
                fail(std::string("the name typed reads \"") +
                     (creation_database ? creation_database->league_name.c_str() : "") + "\"");
            return;
        }
        if (click_named("Add Fictional League", "a fictional league being added",
                        [] { return new_game_page() && new_game_page()->selected_league(); }))
            next_stage();
        else
            fail("no \"Add Fictional League\"");
        return;
    case 3:
        if (!page || !page->start_button || road.waited < 10)
            return;
        click_expecting(page->start_button, "\"Start Game\" asking for the managers",
                        [] { return manager_dialog() != nullptr; });
        next_stage();
        return;
    case 4: {  // A human manager for one club.
        ADD_MANAGER_DIALOG* managers = manager_dialog();
        if (!managers || !managers->team_list || !managers->team_list->shown || road.waited < 5)
            return;
        const std::vector<WM_TEXT_EDIT*> fields = text_fields(managers);
        if (fields.size() < 2) {
            fail("the managers dialog has no name fields");
            return;
        }
        road.managers = managers;
        inputs.type_into(fields[0], "Dana");
        inputs.type_into(fields[1], "Quill");
        click_expecting(managers->team_list, "the team list opening", [managers] {
            return managers->team_list->popup && managers->team_list->popup->shown;
        });
        next_stage();
        return;
    }
    case 5: {
        // The list's popup lies over the dialog now.
        ADD_MANAGER_DIALOG* managers = road.managers;
        WM_FLOATING_MENU* list = managers && managers->team_list ? managers->team_list->popup : nullptr;
        WM_BUTTON* team = list && list->item_count > 1 ? list->get_item(1) : nullptr;
        if (!team || !team->shown) {
            int32_t teams = 0;
            for (int32_t i = 0; creation_database && i < creation_database->teams.count; ++i)
                teams += creation_database->teams.get(i) != nullptr;
            fail("the team list shows no team (" + std::to_string(list ? list->item_count : -1) + " items, " +
                 std::to_string(teams) + " clubs made)");
            return;
        }
        click_expecting(team, "a team being chosen",
                        [managers] { return managers->manager && managers->manager->team_id > 0; });
        next_stage();
        return;
    }
    case 6:
        if (click_named("Add manager", "the manager being added",
                        [] { return creation_database && creation_database->human_managers.count >= 2; }))
            next_stage();
        else
            fail("no \"Add manager\"");
        return;
    case 7: {
        ADD_MANAGER_DIALOG* managers = manager_dialog();
        WM_BUTTON* start = managers ? find_button("Start Game", false, managers) : nullptr;
        if (!start) {
            fail("no \"Start Game\" in the managers dialog");
            return;
        }
        click_expecting(start, "the new game starting", [] { return current_database && !creation_database; });
        next_stage();
        return;
    }
    case 8:  // The manager's home page, the top bar unlocked; the day may
             // stop at once for the draft, on the next frames.
        if (get_area_page_id(WM_AREA_CONTENT) == MANAGER_HOME_PAGE_ID)
            road.home_seen = true;
        if (creation_database || !current_database || road.waited < 10)
            return;
        if (!road.home_seen) {
            if (road.waited > CHANGE_FRAMES)
                fail("the new game opened on page " + std::to_string(get_area_page_id(WM_AREA_CONTENT)) +
                     ", not on the manager's home page");
            return;
        }
        if (!upper_area_page || !upper_area_page->manager_home_button || !upper_area_page->manager_home_button->enabled)
            fail("the top bar is still locked");
        else if (human_team_id() <= 0)
            fail("the new game has no human manager on a club");
        else
            finish_step();
        return;
    }
}

// ---- Step 3: the inaugural draft ---------------------------------------------------------------

const DRAFT* inaugural_draft()
{
    const LEAGUE* l = league();
    return l ? l->inaugural_draft : nullptr;
}

void step_inaugural_draft()
{
    const DRAFT* draft = inaugural_draft();
    switch (road.stage) {
    case 0:  // The day stops on the draft (after its notice).
        if (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup()) {
            if (road.waited < 5)
                return;
            if (program_road::dialog_title(popup) == "Attention!") {
                if (WM_BUTTON* ok = find_button("OK", false, popup))
                    click_expecting(ok, "the notice closing", [popup] { return wm_topmost_shown_popup() != popup; });
                return;
            }
        }
        if (!draft || draft->finished) {
            if (road.waited > CHANGE_FRAMES)
                fail("the new league has no inaugural draft to hold");
            return;
        }
        if (get_area_page_id(WM_AREA_CONTENT) != DRAFT_PAGE_ID) {
            // The day goes on from the top bar's "Finish Today", which must
            // stop on the draft.
            if (road.waited == 60 && upper_area_page && upper_area_page->play_menu)
                click_expecting(upper_area_page->play_menu, "the play menu opening",
                                [] { return upper_area_page->play_menu->popup && upper_area_page->play_menu->popup->shown; });
            if (road.waited == 70 && !click_named("Finish Today", "the day stopping on the draft page", [] {
                    return get_area_page_id(WM_AREA_CONTENT) == DRAFT_PAGE_ID;
                }))
                fail("no \"Finish Today\" in the play menu");
            return;
        }
        road.roster_before = players_of_team(human_team_id());
        next_stage();
        return;
    case 1:  // Two picks of the user's by button, the computer's between.
        if (road.waited < 10 || !inputs.empty())
            return;
        if (road.picks >= USER_PICKS) {
            next_stage();
            return;
        }
        // The board, from the tab the notice names.
        if (!find_button("Draft Player") && !find_button("Scouting Director Recommendation") &&
            !find_button("Auto-Draft")) {
            if (WM_BUTTON* board = find_button("Continue Draft"))
                click_expecting(board, "the draft board opening", [] {
                    return find_button("Draft Player") || find_button("Scouting Director Recommendation") ||
                           find_button("Auto-Draft");
                });
            else
                fail("the draft page offers no \"Continue Draft\": it shows" + shown_captions());
            return;
        }
        if (WM_BUTTON* pick = find_button("Draft Player"); pick && pick->enabled) {
            const int32_t before = players_of_team(human_team_id());
            ++road.picks;
            click_expecting(pick, "the user's pick", [before] { return players_of_team(human_team_id()) > before; });
            return;
        }
        if (click_named("Scouting Director Recommendation", "a player being selected",
                        [] { return find_button("Draft Player") != nullptr; }))
            return;
        // Not the user's turn: the next pick, the computer's, by the board's
        // own button (the lowest of that caption: the tab above has it too).
        if (WM_BUTTON* next = lowest_button("Continue Draft")) {
            const int32_t made = draft_picks_made();
            click_expecting(next, "the computer's next pick", [made] { return draft_picks_made() > made; });
            return;
        }
        fail("the draft board offers no way on: it shows" + shown_captions());
        return;
    case 2:
    case 3:  // The computer finishes the draft from the Auto-Draft menu.
        if (!inputs.empty())
            return;
        if (WM_BUTTON* menu = find_button("Auto-Draft")) {
            road.menu = dynamic_cast<WM_MENU*>(menu);
            click_expecting(menu, "the Auto-Draft menu opening",
                            [] { return road.menu && menu_item(road.menu, "Complete Draft"); });
            road.stage = 4;
            road.waited = 0;
        } else {
            fail("no \"Auto-Draft\" menu");
        }
        return;
    case 4: {
        if (!inputs.empty())
            return;
        WM_BUTTON* complete = menu_item(road.menu, "Complete Draft");
        if (!complete) {
            fail("no \"Complete Draft\" in the Auto-Draft menu");
            return;
        }
        click_expecting(complete, "the question of the whole draft", [] {
            WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup();
            return popup && find_button("OK", false, popup);
        });
        next_stage();
        return;
    }
    case 5:
        if (!inputs.empty())
            return;
        if (!click_named("OK", "the draft being completed", [] { return inaugural_draft() && inaugural_draft()->finished; }))
            fail("the question has no \"OK\"");
        next_stage();
        return;
    case 6:  // Its end question, when it asks one.
        if (!inputs.empty() || road.waited < 10)
            return;
        if (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup()) {
            if (WM_BUTTON* yes = find_button("Yes", false, popup)) {
                click_expecting(yes, "the end-of-draft question closing", [popup] { return wm_topmost_shown_popup() != popup; });
                return;
            }
        }
        if (players_of_team(human_team_id()) < road.roster_before + USER_PICKS)
            fail("the user's club has " + std::to_string(players_of_team(human_team_id())) + " players after its picks");
        else
            finish_step();
        return;
    }
}

// ---- Step 4: auto-play to opening day ------------------------------------------------------------

bool play_menu_open()
{
    return upper_area_page && upper_area_page->play_menu && upper_area_page->play_menu->popup &&
           upper_area_page->play_menu->popup->shown;
}

bool open_play_menu()
{
    if (!upper_area_page || !upper_area_page->play_menu) {
        fail("the top bar has no play menu");
        return false;
    }
    click_expecting(upper_area_page->play_menu, "the play menu opening", &play_menu_open);
    return true;
}

void step_opening_day()
{
    switch (road.stage) {
    case 0: {
        if (road.waited < 10 || wm_topmost_shown_popup())
            return;
        const LEAGUE_EVENT* opening = next_event(LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
        if (!opening) {
            fail("the league has no opening day");
            return;
        }
        road.target = opening->start_date;
        if (open_play_menu())
            next_stage();
        return;
    }
    case 1:
        if (!inputs.empty() || road.waited < 5)
            return;
        {
            // The entry reads "<date>: Opening Day".
            WM_BUTTON* entry = static_cast<WM_BUTTON*>(program_road::find_object(
                upper_area_page->play_menu->popup, [](WM_SCREEN_OBJECT* object) {
                    auto* button = dynamic_cast<WM_BUTTON*>(object);
                    return button && button->shown && std::strstr(button->get_text(), ": Opening Day") != nullptr;
                }));
            if (!entry) {
                fail("the play menu has no \"...: Opening Day\"");
                return;
            }
            click_expecting(entry, "the simulation page opening",
                            [] { return get_area_page_id(WM_AREA_CONTENT) == SIM_PAGE_ID; });
        }
        next_stage();
        return;
    case 2:  // The simulation page shows the days go by, and hands back.
        if (get_area_page_id(WM_AREA_CONTENT) == SIM_PAGE_ID) {
            road.sim_seen = true;
            return;
        }
        if (!road.sim_seen || !inputs.empty() || road.waited < 10)
            return;
        if (!world()->current_date.equals(road.target))
            fail("auto-play stopped on " + date_text(world()->current_date) + ", not opening day " + date_text(road.target));
        else
            finish_step();
        return;
    }
}

// ---- Step 5: the club's game ---------------------------------------------------------------------

GAME_PAGE* game_page() { return current_game_page(); }

int32_t pitches()
{
    GAME_PAGE* page = game_page();
    return page && page->game ? page->game->pitches_thrown : 0;
}

void step_game()
{
    GAME_PAGE* page = game_page();
    switch (road.stage) {
    case 0: {
        if (!inputs.empty() || road.waited < 10 || wm_topmost_shown_popup())
            return;
        SCHEDULED_GAME* game = todays_game_of(human_team_id());
        if (!game) {
            fail("the user's club has no game on opening day");
            return;
        }
        road.game_id = game->game_id;
        local_user.pause_after_each_play = 0;
        local_user.pbp_delay_mode = 0;
        local_user.pbp_delay_ms = 10;
        if (open_play_menu())
            next_stage();
        return;
    }
    case 1:
        if (!inputs.empty() || road.waited < 5)
            return;
        if (!click_named("Play Game ", "the game screen opening", [] { return game_page() != nullptr; }, true))
            fail("the play menu has no \"Play Game ...\"");
        next_stage();
        return;
    case 2:
        if (!inputs.empty() || !page || road.waited < 10)
            return;
        if (!click_named("Start Game", "the game starting", [] {
                return game_page() && game_page()->mode == GAME_MODE_BROADCAST;
            }))
            fail("the game's options have no \"Start Game\"");
        next_stage();
        return;
    case 3:  // Ten pitches in the broadcast view.
        if (!inputs.empty() || !page)
            return;
        if (road.pitches_at == 0)
            road.pitches_at = std::max(1, pitches());
        if (pitches() - road.pitches_at < PITCHES_WATCHED)
            return;
        if (!click_named("DUZ Webcast", "the webcast view", [] { return game_page() && game_page()->mode == GAME_MODE_WEBCAST; }))
            fail("no \"DUZ Webcast\" tab");
        road.pitches_at = 0;
        next_stage();
        return;
    case 4:  // Ten in the webcast view.
        if (!inputs.empty() || !page)
            return;
        if (road.pitches_at == 0)
            road.pitches_at = std::max(1, pitches());
        if (pitches() - road.pitches_at < PITCHES_WATCHED)
            return;
        next_stage();
        return;
    case 5: {  // To the end at once; the box score in the in-game browser.
        if (!inputs.empty() || !page)
            return;
        WM_BUTTON* quick = static_cast<WM_BUTTON*>(program_road::find_object(wm_areas[WM_AREA_GAME], [](WM_SCREEN_OBJECT* object) {
            auto* button = dynamic_cast<WM_BUTTON*>(object);
            return button && button->shown && button->user_data == widget_code(GAME_CODE_QUICK_GAME);
        }));
        if (!quick) {
            fail("the game screen offers no quick play to the end");
            return;
        }
        click_expecting(quick, "the game played to its end", [] {
            GAME_PAGE* p = game_page();
            return !p || p->mode == GAME_MODE_BOX_SCORE;
        });
        next_stage();
        return;
    }
    case 6:
        if (!inputs.empty() || road.waited < 10)
            return;
        finish_step();
        return;
    }
}

// ---- Step 6: a week, and the league's screens -------------------------------------------------

void step_week_and_screens()
{
    switch (road.stage) {
    case 0:
        if (!inputs.empty() || road.waited < 10 || wm_topmost_shown_popup())
            return;
        road.target = world()->current_date;
        road.target.add_days(7);
        if (open_play_menu())
            next_stage();
        return;
    case 1:
        if (!inputs.empty() || road.waited < 5)
            return;
        road.sim_seen = false;
        if (!click_named("... Next Week", "the week's auto-play", [] { return get_area_page_id(WM_AREA_CONTENT) == SIM_PAGE_ID; }))
            fail("the play menu has no \"... Next Week\"");
        next_stage();
        return;
    case 2:
        if (get_area_page_id(WM_AREA_CONTENT) == SIM_PAGE_ID) {
            road.sim_seen = true;
            return;
        }
        if (!road.sim_seen || !inputs.empty() || road.waited < 10)
            return;
        if (road.target.is_later_than(world()->current_date))
            fail("the week's auto-play stopped on " + date_text(world()->current_date));
        next_stage();
        return;
    default:
        finish_step();
        return;
    }
}

// ---- Step 7: save and quit; the second run continues -------------------------------------------

void step_save_and_quit()
{
    switch (road.stage) {
    case 0:
        if (!inputs.empty() || road.waited < 10 || wm_topmost_shown_popup() || !upper_area_page || !upper_area_page->game_menu)
            return;
        click_expecting(upper_area_page->game_menu, "the game menu opening", [] {
            return upper_area_page->game_menu->popup && upper_area_page->game_menu->popup->shown;
        });
        next_stage();
        return;
    case 1:
        if (!inputs.empty() || road.waited < 5)
            return;
        {
            const std::string state = game_state();
            std::ofstream(road.state_file) << state;
        }
        if (!click_named("Save Current Game", "the game saved", [] {
                return !(upper_area_page->game_menu->popup && upper_area_page->game_menu->popup->shown);
            }))
            fail("the game menu has no \"Save Current Game\"");
        next_stage();
        return;
    case 2:
        if (!inputs.empty() || road.waited < 20)
            return;
        if (wm_topmost_shown_popup()) {
            if (WM_BUTTON* ok = find_button("OK"))
                click_expecting(ok, "the save's box closing", [] { return !wm_topmost_shown_popup(); });
            return;
        }
        click_expecting(upper_area_page->game_menu, "the game menu opening", [] {
            return upper_area_page->game_menu->popup && upper_area_page->game_menu->popup->shown;
        });
        next_stage();
        return;
    case 3:
        if (!inputs.empty() || road.waited < 5)
            return;
        if (!click_named("Exit DUVA", "the question of quitting", [] {
                WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup();
                return popup && program_road::dialog_title(popup) == "Quit Program";
            }))
            fail("the game menu has no \"Exit DUVA\"");
        next_stage();
        return;
    case 4:
        if (!inputs.empty() || road.waited < 5)
            return;
        // The program ends on "Yes": the frames stop with the step.
        finish_step();
        if (!click_named("Yes", "the program quitting", [] { return false; }))
            fail("the quit box has no \"Yes\"");
        road.expected = nullptr;
        road.done = false;
        return;
    }
}

void step_continue()
{
    switch (road.stage) {
    case 0: {
        if (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup()) {
            if (road.waited < 5)
                return;
            for (const FIRST_BOX& box : FIRST_BOXES)
                if (program_road::dialog_title(popup) == box.title)
                    if (WM_BUTTON* answer = find_button(box.answer, false, popup))
                        click_expecting(answer, "the box closing", [popup] { return wm_topmost_shown_popup() != popup; });
            return;
        }
        WM_BUTTON* go_on = WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START]->shown
                               ? find_button("Continue", false, wm_areas[WM_AREA_START])
                               : nullptr;
        if (!go_on || road.waited < 20)
            return;
        click_expecting(go_on, "the game played last opening", [] { return current_database && current_database->is_open && league(); });
        next_stage();
        return;
    }
    case 1: {
        if (!inputs.empty() || road.waited < 30 || wm_topmost_shown_popup())
            return;
        std::ifstream file(road.state_file);
        std::stringstream saved;
        saved << file.rdbuf();
        const std::string now = game_state();
        if (saved.str() != now)
            fail("the continued game is not the saved one:\nsaved:\n" + saved.str() + "continued:\n" + now);
        finish_step();
        return;
    }
    }
}

using STEP_FUNCTION = void (*)();
struct ROAD_STEP {
    const char* name;
    STEP_FUNCTION run;
};
constexpr ROAD_STEP FIRST_RUN_STEPS[] = {
    {"first_start", &step_first_start},
    {"custom_league", &step_custom_league},
    {"inaugural_draft", &step_inaugural_draft},
    {"opening_day", &step_opening_day},
    {"game", &step_game},
    {"week_and_screens", &step_week_and_screens},
    {"save_and_quit", &step_save_and_quit},
};
constexpr ROAD_STEP SECOND_RUN_STEPS[] = {
    {"continue", &step_continue},
};

void road_step()
{
    if (inputs.run_next())
        return;
    ++road.waited;
    if (road.expected) {
        if (road.expected()) {
            road.expected = nullptr;
            road.waited = 0;
        } else if (road.waited > CHANGE_FRAMES) {
            fail("the click for " + road.expected_what + " changed nothing in " + std::to_string(CHANGE_FRAMES) +
                 " frames");
        }
        return;
    }
    if (road.waited > 20000) {
        fail("stage " + std::to_string(road.stage) + " waited 20000 frames (content page " +
             std::to_string(get_area_page_id(WM_AREA_CONTENT)) + ")");
        return;
    }
    const ROAD_STEP* steps = road.run == RUN::FIRST ? FIRST_RUN_STEPS : SECOND_RUN_STEPS;
    steps[road.step - 1].run();
}

// A long job behind the progress dialog keeps the window alive (the dialog
// draws and pumps as it steps): its frame is no hang. The road hears of it
// through the dialog's open hook, wrapped around the application's.
void (*application_progress_open)(const char*, const char*, int32_t, bool) = nullptr;
bool progress_shown_in_frame = false;

void progress_open(const char* title, const char* text, int32_t steps, bool can_cancel)
{
    progress_shown_in_frame = true;
    if (application_progress_open)
        application_progress_open(title, text, steps, can_cancel);
}

void watch_progress_dialog()
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (!hooks.open || hooks.open == &progress_open)
        return;
    PROGRESS_DIALOG_HOOKS wrapped = hooks;
    application_progress_open = hooks.open;
    wrapped.open = &progress_open;
    set_progress_dialog_hooks(wrapped);
}

bool road_monitor()
{
    if (road.frame == 0) {
        duva_srand(270);
        idle_timeout_ms = 0;
        set_clock_source({&drive_tick, &drive_seconds});
        road.step_started = std::chrono::steady_clock::now();
    }
    drive_now += 20;
    watch_progress_dialog();
    progress_shown_in_frame = false;
    const bool go_on = APP_FRAMEWORK::monitor();
    const int64_t frame_ms = frame_watch.lap();
    ++road.frame;
    // The loading screen installs the first run's data within its frames,
    // showing its progress as it goes; the frames are the user's from the
    // start screen on.
    if (!road.loaded)
        road.loaded = get_area_page_id(WM_AREA_CONTENT) != 0 ||
                      (WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START]->shown &&
                       find_button("Custom League", false, wm_areas[WM_AREA_START]));
    if (frame_ms > LONGEST_FRAME_MS && road.loaded && !progress_shown_in_frame)
        fail("frame " + std::to_string(road.frame) + " took " + std::to_string(frame_ms) + " ms (content page " +
             std::to_string(get_area_page_id(WM_AREA_CONTENT)) + ")");
    if (!road.done) {
        watch_boxes();
        watch_page();
    }
    if (get_area_page_id(WM_AREA_CONTENT) == MANAGER_HOME_PAGE_ID)
        road.home_seen = true;
    if (!road.done)
        road_step();
    // DUVA_ROAD_TRACE=1 tells where the road is every 200 frames.
    if (std::getenv("DUVA_ROAD_TRACE") && road.frame % 200 == 0) {
        WM_SCREEN_OBJECT* top = wm_topmost_shown_popup();
        std::fprintf(stderr, "road: frame %d step %d stage %d page %d popup \"%s\" start area %d\n", int(road.frame),
                     int(road.step), int(road.stage), int(get_area_page_id(WM_AREA_CONTENT)),
                     top ? program_road::dialog_title(top).c_str() : "",
                     WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START]->shown ? 1 : 0);
    }
    step_watch.note(road.done ? program_drive::SHUTDOWN_STEP : road.step * 100 + road.stage);
    return go_on && !road.done;
}

int run_road(RUN run, const fs::path& shots, const fs::path& user)
{
    road = ROAD{};
    road.run = run;
    road.shots = shots;
    road.state_file = shots / "saved_state.txt";
    road.step = 1;
    if (run == RUN::FIRST)
        for (const ROAD_STEP& step : FIRST_RUN_STEPS)
            road.steps.push_back({step.name, 0, false});
    else
        for (const ROAD_STEP& step : SECOND_RUN_STEPS)
            road.steps.push_back({step.name, 0, false});
    log_watch.start((user / "debug" / "duva_trace.txt").string());
    register_application();
    register_pages();
    step_watch.start("new user's road", STEP_LIMIT_MS);
    APP_HOOKS hooks{};
    hooks.init_app = &init_app;
    hooks.monitor = &road_monitor;
    hooks.shutdown = &APP_FRAMEWORK::shutdown;
    register_app_hooks(hooks);
    std::vector<std::string> words = {"duvanelle", "tracemode"};
    std::vector<char*> args;
    for (std::string& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    kelm_main(int(args.size() - 1), args.data());
    // The step the road stopped in: its time until then.
    if (road.step >= 1 && road.step <= int32_t(road.steps.size()) && road.steps[size_t(road.step - 1)].ms == 0)
        road.steps[size_t(road.step - 1)].ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - road.step_started)
                .count();
    for (const std::string& line : log_watch.new_error_lines())
        road.failures.push_back("after the road, the log has an error line: " + line);
    const int64_t total = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    int32_t passed = 0;
    std::fprintf(stderr, "new user's road, %s run:\n", run == RUN::FIRST ? "first" : "second");
    for (size_t i = 0; i < road.steps.size(); ++i) {
        const STEP_RECORD& step = road.steps[i];
        passed += step.passed;
        std::fprintf(stderr, "  step %zu %-18s %s %6lld ms\n", i + 1, step.name.c_str(),
                     step.passed ? "passed" : (int32_t(i) + 1 <= road.step ? "FAILED" : "not reached"),
                     static_cast<long long>(step.ms));
    }
    std::fprintf(stderr, "  %d of %zu steps passed in %lld ms; boxes met:", int(passed), road.steps.size(),
                 static_cast<long long>(total));
    for (const std::string& title : road.boxes_met)
        std::fprintf(stderr, " \"%s\"", title.c_str());
    std::fprintf(stderr, "\n");
    for (const std::string& failure : road.failures)
        std::fprintf(stderr, "new user's road: %s\n", failure.c_str());
    return road.failures.empty() && passed == int32_t(road.steps.size()) ? 0 : 1;
}

TEST(NewUserRoad, FromTheFirstStartThroughANewLeaguesSeasonToSavingQuittingAndGoingOn)
{
    const char* base = std::getenv("DUVA_HOME");
    const char* sources = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(sources, nullptr);
    const fs::path home = fs::path(base) / "road_home";
    // The screenshots stay for a reviewer after the run.
    const fs::path shots = fs::path(base) / "new_user_road";
    std::error_code ignored;
    fs::remove_all(home, ignored);
    fs::remove_all(shots, ignored);
    fs::create_directories(home);
    fs::create_directories(shots);
    setenv("DUVA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path user = home / USER_FOLDER;
    EXPECT_EQ(program_drive::in_child([&] { return run_road(RUN::FIRST, shots, user); }, FIRST_LIMIT_SECONDS), 0)
        << "the road's first run failed (its summary is above)";
    if (!HasFailure()) {
        EXPECT_EQ(program_drive::in_child([&] { return run_road(RUN::SECOND, shots, user); }, SECOND_LIMIT_SECONDS), 0)
            << "the road's second run failed (its summary is above)";
    }
    setenv("DUVA_HOME", base, 1);
    if (!HasFailure())
        fs::remove_all(home, ignored);
}

}  // namespace
