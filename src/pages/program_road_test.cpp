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

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/status_notice.h"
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
#include "pages/setup_dialogs/wizard_dialog.h"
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
#include "ui/framework/blocking_msg_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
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
// A frame whose work takes longer than this holds the screen as a user
// sees a hang.
constexpr int64_t LONGEST_FRAME_MS = 2000;
// A click that should change something has this many frames to do it.
constexpr int32_t CHANGE_FRAMES = 600;
constexpr int32_t PITCHES_WATCHED = 10;
// The most pitches the road waits for its club to take the field.
constexpr int32_t HALF_INNING_PITCHES = 90;
constexpr int32_t USER_PICKS = 2;
// The stops for the manager (his auto-play settings) a run may make.
constexpr int32_t MOST_STOPS = 20;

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
    int32_t known_records = 0;  // the screen check's records of known faults
    std::vector<std::string> failures;
    std::vector<std::string> notes;  // what the road left out, and why
    std::vector<STEP_RECORD> steps;
    std::chrono::steady_clock::time_point step_started;
    // A click that should change something: what it should change.
    std::function<bool()> expected;
    std::string expected_what;
    bool expected_soft = false;
    std::set<const void*> boxes_seen;
    std::set<std::string> placeholders_seen;
    std::vector<std::string> boxes_met;
    // The step's own counts.
    int32_t picks = 0;
    int32_t roster_before = 0;
    int32_t pitches_watched = 0;
    bool box_clicked = false;
    int32_t reliever_id = 0;
    int32_t visit_stage = 0;  // of a menu visit
    bool sim_seen = false;
    int32_t stops = 0;
    bool home_seen = false;
    bool wizard_met = false;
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

std::string bar_fault(const std::string& key);

// The record keys of the screens' known list, whatever screen they are
// listed under.
const std::set<std::string>& known_screen_records()
{
    static std::set<std::string> keys;
    static bool read = false;
    if (!read) {
        read = true;
        const char* data = std::getenv("DUVA_TESTDATA");
        std::ifstream list(std::string(data ? data : ".") + "/wm/testdata/screen_check_known.txt");
        for (std::string line; std::getline(list, line);)
            if (const size_t bar = line.find(" | "); bar != std::string::npos) {
                keys.insert(line.substr(bar + 3));
                keys.insert(bar_fault(line.substr(bar + 3)));
            }
    }
    return keys;
}

// The top bar and the icon bar show the game's own words (its league, its
// day, its clubs): a fault of theirs is known whatever words it shows, so
// their keys are compared without the texts.
std::string bar_fault(const std::string& key)
{
    if (key.rfind("top bar | ", 0) != 0 && key.rfind("icon bar | ", 0) != 0)
        return key;
    std::string without;
    bool quoted = false;
    for (char c : key) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            without += c;
    }
    return without;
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
    // screens after it. A record the screens' known list holds (under any
    // screen: the bars are on all of them) is a known fault, counted in the
    // summary; the list shrinks as the screens are mended.
    name_screen_check_pages();
    const std::vector<WM_SCREEN_RECORD> records = wm_check_screen();
    const std::set<std::string>& known = known_screen_records();
    for (const WM_SCREEN_RECORD& record : records) {
        // The box score's page in the game screen's browser scrolls: its
        // lines below the view's edge are hidden as they should be, and the
        // check cannot yet tell them from a cut text (which lines they are
        // follows the game the road played). Counted with the known faults.
        const bool scrolled_page = record.kind == WM_RECORD_CUT && record.page == "game screen" &&
                                   (record.widget == "HTML_LINK" || record.widget == "FIXED_SIZE_WM_SCRIPT");
        // The skin font's "J" hangs below its line: a name starting with it
        // whose line lies whole inside its clip is the known lists' "J" fault
        // (listed under the screens for "Jim", "June", ...), whichever name
        // the road's world happened to give.
        const bool j_overhang = record.kind == WM_RECORD_CUT && !record.text.empty() && record.text[0] == 'J' &&
                                record.rect.left >= record.clip.left && record.rect.right <= record.clip.right &&
                                record.rect.top >= record.clip.top && record.rect.bottom <= record.clip.bottom;
        if (scrolled_page || j_overhang || known.count(record.key()) || known.count(bar_fault(record.key()))) {
            ++road.known_records;
            continue;
        }
        road.failures.push_back("step " + std::to_string(road.step) + " (" + name + "): the screen shows " +
                                record.line());
    }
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
    road.stops = 0;
    road.target = CALENDAR_DATE();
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
        // An "Attention!" box says why the day stopped: the summary tells it.
        std::string met = program_road::dialog_title(popup);
        if (met == "Attention!")
            for (const std::string& text : program_road::texts_of(popup))
                if (text != "OK" && text != "Help" && text != met) {
                    met += " (" + text.substr(0, 60) + ")";
                    break;
                }
        road.boxes_met.push_back(met);
    }
}

void watch_page()
{
    for (int32_t area : {int32_t(WM_AREA_CONTENT), int32_t(WM_AREA_GAME)}) {
        if (area >= wm_area_count || !wm_areas[area] || !wm_areas[area]->shown)
            continue;
        const std::string placeholder = program_road::placeholder_class(area);
        if (placeholder.empty())
            continue;
        // DUVA_ROAD_GO_ON=1 notes a placeholder once and walks on, so that
        // one run shows the faults of the whole road; the step still fails.
        if (std::getenv("DUVA_ROAD_GO_ON")) {
            if (road.placeholders_seen.insert(placeholder).second)
                road.failures.push_back("step " + std::to_string(road.step) + ": the screen is the placeholder of " +
                                        placeholder);
            continue;
        }
        fail("the screen is the placeholder of " + placeholder);
        return;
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
                    lines += text != box.answer && text != "Show this dialog upon start";
                if (lines < 6)
                    fail("the GETTING STARTED box shows " + std::to_string(lines) + " lines, not six");
                if (!find_button("Show this dialog upon start", false, popup))
                    fail("the GETTING STARTED box has no \"Show this dialog upon start\" tick");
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
        // A new user's setting opens the league creation wizard over the
        // page: its welcome page closes on "CANCEL", the page stays.
        if (auto* wizard = dynamic_cast<WIZARD_DIALOG*>(wm_topmost_shown_popup())) {
            if (road.waited < 10)
                return;
            road.wizard_met = true;
            click_expecting(wizard->find_button(WIZARD_CODE_CANCEL), "the wizard closing",
                            [] { return dynamic_cast<WIZARD_DIALOG*>(wm_topmost_shown_popup()) == nullptr; });
            return;
        }
        if (!road.wizard_met) {
            if (road.waited > CHANGE_FRAMES)
                fail("the league creation wizard did not open for the new user");
            return;
        }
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

// The notice of a stop, closed by its OK as the user does; true while one
// is being answered.
bool answer_notice()
{
    WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup();
    if (!popup) {
        if (status_notice.mode == 0)
            return false;
        // The notice's box comes on a frame of a page.
        if (road.waited < CHANGE_FRAMES)
            return true;
        fail("a notice waits without its box: " + std::string(status_notice.text.c_str()));
        return true;
    }
    if (program_road::dialog_title(popup) != "Attention!")
        return false;
    if (WM_BUTTON* ok = find_button("OK", false, popup))
        click_expecting(ok, "the notice closing", [popup] { return wm_topmost_shown_popup() != popup; });
    else
        fail("the notice has no \"OK\"");
    return true;
}

// What the world holds for today, for a failure message.
std::string events_of_today()
{
    std::string events;
    WORLD* w = world();
    for (int32_t i = 0; w && i < w->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(w->league_events.get(i));
        if (event && !event->deleted && event->start_date.equals(w->current_date))
            events += " \"" + std::string(event->name.c_str()) + "\" (type " + std::to_string(event->type) +
                      (event->event_over ? ", over" : "") + ")";
    }
    if (events.empty())
        events = " none";
    if (status_notice.mode != 0)
        events += "; a notice waits: " + std::string(status_notice.text.c_str());
    return events;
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

// The play menu's entry whose caption holds the text.
WM_BUTTON* play_menu_entry(const char* text)
{
    if (!play_menu_open())
        return nullptr;
    return static_cast<WM_BUTTON*>(
        program_road::find_object(upper_area_page->play_menu->popup, [text](WM_SCREEN_OBJECT* object) {
            auto* button = dynamic_cast<WM_BUTTON*>(object);
            return button && button->shown && button->width > 0 && strcasestr(button->get_text(), text) != nullptr;
        }));
}

bool click_play_entry(const char* text, const std::string& what, std::function<bool()> changed)
{
    WM_BUTTON* entry = play_menu_entry(text);
    if (!entry) {
        fail(std::string("the play menu has no \"") + text + "\"");
        return false;
    }
    click_expecting(entry, what, std::move(changed));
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
        // The entry reads "<date>: Opening Day".
        if (!click_play_entry(": Opening Day", "the simulation page opening",
                              [] { return get_area_page_id(WM_AREA_CONTENT) == SIM_PAGE_ID; }))
            return;
        next_stage();
        return;
    case 2:  // The simulation page shows the days go by, and hands back.
        if (get_area_page_id(WM_AREA_CONTENT) == SIM_PAGE_ID) {
            road.sim_seen = true;
            return;
        }
        if (!road.sim_seen || !inputs.empty() || road.waited < 10)
            return;
        if (world()->current_date.equals(road.target)) {
            finish_step();
            return;
        }
        // A stop the manager asked for (a trade proposal, a player hurt)
        // tells why in its notice; the user reads it and plays on.
        if (answer_notice())
            return;
        if (++road.stops > MOST_STOPS) {
            fail("auto-play stopped on " + date_text(world()->current_date) + ", not opening day " +
                 date_text(road.target) + "; the day's events:" + events_of_today());
            return;
        }
        road.sim_seen = false;
        road.stage = 0;
        road.waited = 0;
        return;
    }
}

// ---- Step 5: the club's game ---------------------------------------------------------------------

GAME_PAGE* game_page() { return current_game_page(); }


// The next pitch: the user's club decides its own (the first choice of the
// controls, "1 - Pitch" in the field, the first batting choice at bat);
// the other's come by themselves.
void watch_a_pitch()
{
    if (road.waited < 5)
        return;
    WM_BUTTON* choice = static_cast<WM_BUTTON*>(program_road::find_object(
        WM_AREA_GAME < wm_area_count ? wm_areas[WM_AREA_GAME] : nullptr, [](WM_SCREEN_OBJECT* object) {
            auto* button = dynamic_cast<WM_BUTTON*>(object);
            return button && button->shown && button->enabled && button->width > 0 &&
                   std::strncmp(button->get_text(), "1 - ", 4) == 0;
        }));
    if (!choice) {
        // The play's box lies over the controls until the user clicks it.
        GAME_PAGE* page = game_page();
        if (road.waited > 100 && page && page->pbp_box && page->pbp_box->shown && !road.box_clicked) {
            road.box_clicked = true;
            inputs.click(page->pbp_box);
            return;
        }
        if (road.waited > CHANGE_FRAMES)
            fail("no pitch came in " + std::to_string(CHANGE_FRAMES) + " frames and the screen offers no choice");
        return;
    }
    road.box_clicked = false;
    GAME_PAGE* page = game_page();
    // The play of the last pitch shows for its time first; one the game
    // holds for the user goes on his click in its box.
    if (page && page->play_shown) {
        if (road.waited > 100 && page->pbp_box) {
            click_expecting(page->pbp_box, "the play going on the click in its box",
                            [] { return !game_page() || !game_page()->play_shown; });
        }
        return;
    }
    ++road.pitches_watched;
    click_expecting(choice, std::string("the pitch of \"") + choice->get_text() + "\"", [] {
        GAME_PAGE* p = game_page();
        return !p || p->play_shown || (p->game && p->game->game_over);
    });
}

bool club_at_bat(GAME_PAGE* page)
{
    if (!page || !page->game || page->game->game_over)
        return false;
    const int32_t side = page->game->teams[1] && page->game->teams[1]->team_id == human_team_id() ? 1 : 0;
    return page->game->batting_side == side;
}

void step_game()
{
    GAME_PAGE* page = game_page();
    switch (road.stage) {
    case 0: {
        if (!inputs.empty() || road.waited < 10 || answer_notice() || wm_topmost_shown_popup())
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
        if (click_play_entry("Play Game ", "the game screen opening", [] { return game_page() != nullptr; }))
            next_stage();
        return;
    case 2: {
        if (!inputs.empty() || !page || road.waited < 10)
            return;
        // A regular of the club's hurt on the way here leaves a hole in his
        // lineup, and "Start Game" would refuse it: as a new user does, the
        // road hands the substitutions to the club's manager, who mends it.
        const int32_t side = page->game && page->game->teams[1] && page->game->teams[1]->team_id == human_team_id() ? 1 : 0;
        if (page->game && page->game->human_substitutions[side] && page->game->check_start_lineup(side, nullptr) != 0) {
            // The side's list carries the control's code and the side.
            auto* control = static_cast<WM_LIST_BOX*>(program_road::find_object(
                wm_areas[WM_AREA_GAME], [side](WM_SCREEN_OBJECT* object) {
                    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
                    return list && list->shown && list->list_user_data == widget_code(GAME_CODE_HUMAN_SUBSTITUTIONS) &&
                           list->code == side;
                }));
            if (!control || !control->enabled) {
                fail("the club's lineup has a hole and its substitutions cannot be handed over");
                return;
            }
            const GAME_CONTROL_NAMES names = game_control_names(*page->game, side);
            if (WM_BUTTON* item = menu_item(control, names.computer.c_str())) {
                road.notes.push_back("step 5: a regular was hurt; the club's manager took the substitutions and mended the lineup");
                click_expecting(item, "the club's manager taking the substitutions",
                                [side] { return game_page() && !game_page()->game->human_substitutions[side]; });
            } else {
                inputs.click(control);
            }
            road.waited = 0;
            return;
        }
        if (!click_named("Start Game", "the game starting", [] {
                return game_page() && game_page()->mode == GAME_MODE_BROADCAST;
            }))
            fail("the game's options have no \"Start Game\"");
        next_stage();
        return;
    }
    case 3:  // Ten pitches in the broadcast view, then ten in the webcast.
    case 4:
        if (!inputs.empty() || !page)
            return;
        if (road.pitches_watched < PITCHES_WATCHED ||
            (road.stage == 4 && club_at_bat(page) && road.pitches_watched < PITCHES_WATCHED + HALF_INNING_PITCHES)) {
            // A pitching change wants the club in the field: until then
            // its bullpen shows nobody to bring in, so the road watches on.
            watch_a_pitch();
            return;
        }
        road.pitches_watched = 0;
        if (road.stage == 3 &&
            !click_named("DUZ Webcast", "the webcast view", [] { return game_page() && game_page()->mode == GAME_MODE_WEBCAST; }))
            fail("no \"DUZ Webcast\" tab");
        if (road.stage == 4) {
            // The club's own substitutions tab, for the pitching change.
            const TEAM* club = current_database->get_team(human_team_id());
            const std::string tab = std::string(club ? club->name.c_str() : "") + " Substitutions";
            if (!click_named(tab.c_str(), "the club's substitutions", [] {
                    GAME_PAGE* p = game_page();
                    return p && p->pitcher_buttons[0] && p->pitcher_buttons[0]->shown;
                }))
                fail("no \"" + tab + "\" tab");
            road.stage = 10;
            road.waited = 0;
            return;
        }
        next_stage();
        return;
    case 10: {  // A pitching change: a pitcher of the bullpen dragged onto the mound's.
        if (!inputs.empty() || !page || road.waited < 10)
            return;
        const int32_t side = page->game && page->game->teams[1] && page->game->teams[1]->team_id == human_team_id() ? 1 : 0;
        const PLAYER* pitching = page->game ? page->game->side_pitcher[side] : nullptr;
        WM_BUTTON* mound = page->pitcher_buttons[0];
        WM_BUTTON* reliever = static_cast<WM_BUTTON*>(program_road::find_object(
            wm_areas[WM_AREA_GAME], [pitching, mound](WM_SCREEN_OBJECT* object) {
                auto* button = dynamic_cast<WM_BUTTON*>(object);
                if (!button || button == mound || !button->shown || button->drag_value1 <= 0)
                    return false;
                const PLAYER* player = current_database->get_player(button->drag_value1);
                return player && player != pitching && player->team_id == human_team_id() && player->position == 1;
            }));
        if (mound && pitching && !reliever && page->game && page->game->batting_side == side) {
            // The club bats: its bench lists the batters, as it should, and
            // the bullpen is empty until someone warms up. The change waits
            // for a game in which the club takes the field here; the summary
            // says it was not made.
            road.notes.push_back("step 5: the club was at bat, no pitching change made");
            road.stage = 11;
            road.waited = 0;
            return;
        }
        if (!mound || !pitching || !reliever) {
            // The step fails; the game goes on without the change.
            road.failures.push_back("step " + std::to_string(road.step) +
                                    ": the substitutions view shows no pitcher of the bullpen to bring in");
            road.stage = 11;
            road.waited = 0;
            return;
        }
        road.reliever_id = reliever->drag_value1;
        inputs.drag(reliever, mound);
        road.expected_soft = false;
        click_expecting(reliever, "the pitching change by drag and drop", [side] {
            GAME_PAGE* p = game_page();
            return p && p->game && p->game->side_pitcher[side] && p->game->side_pitcher[side]->id == road.reliever_id;
        });
        // The drag is the input: the click's own inputs are not wanted.
        inputs = program_road::INPUT_QUEUE();
        inputs.drag(reliever, mound);
        road.expected_soft = true;
        road.stage = 11;
        return;
    }
    case 11:  // Back to the broadcast for the rest of the game.
        if (!inputs.empty() || road.waited < 10)
            return;
        if (!click_named("DUZ Broadcast", "the broadcast view", [] { return game_page() && game_page()->mode == GAME_MODE_BROADCAST; }))
            fail("no \"DUZ Broadcast\" tab");
        road.stage = 5;
        road.waited = 0;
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

// The screens step 6 opens from the top bar's menus: the entry, and the page
// it must show (0: any change of the screen will do).
struct MENU_VISIT {
    COMPLEX_MENU* UPPER_AREA_PAGE::*menu;
    const char* entry;
    int32_t page_id;
};
constexpr MENU_VISIT LEAGUE_SCREENS[] = {
    {&UPPER_AREA_PAGE::league_menu, "Standings", LEAGUE_STANDINGS_PAGE_ID},
    {&UPPER_AREA_PAGE::league_menu, "Scores & Schedule", LEAGUE_SCHEDULE_PAGE_ID},
    {&UPPER_AREA_PAGE::league_menu, "Trade Player(s)", LEAGUE_TRANSACTIONS_PAGE_ID},
};

WM_BUTTON* complex_entry(COMPLEX_MENU* menu, const std::string& label)
{
    for (int32_t i = 0; menu && menu->popup && i < menu->popup->entries.count; ++i) {
        auto* entry = static_cast<WM_BUTTON*>(menu->popup->entries.get(i));
        if (entry && entry->shown && strcasecmp(entry->get_text(), label.c_str()) == 0)
            return entry;
    }
    return nullptr;
}

bool complex_menu_open(COMPLEX_MENU* menu) { return menu && menu->popup && menu->popup->shown; }

const void* shown_content() { return get_area_page(WM_AREA_CONTENT); }

// One visit: the menu opened by its button, then its entry, which must
// change the screen (to the page named, when one is); a dialog it opens is
// closed by Escape.
void visit_menu_entry(COMPLEX_MENU* menu, const std::string& entry, int32_t page_id, int32_t& stage_of_visit)
{
    switch (stage_of_visit) {
    case 0:
        if (wm_topmost_shown_popup()) {
            if (road.waited == 20)
                inputs.key(SDLK_ESCAPE);
            if (road.waited > CHANGE_FRAMES)
                fail("a box stayed up after \"" + entry + "\": " + program_road::dialog_title(wm_topmost_shown_popup()));
            return;
        }
        if (road.waited < 10)
            return;
        if (!menu) {
            fail("the top bar lacks the menu of \"" + entry + "\"");
            return;
        }
        click_expecting(menu, "the menu of \"" + entry + "\" opening", [menu] { return complex_menu_open(menu); });
        ++stage_of_visit;
        return;
    case 1: {
        WM_BUTTON* button = complex_entry(menu, entry);
        if (!button) {
            fail("the menu has no \"" + entry + "\"");
            return;
        }
        const void* before = shown_content();
        click_expecting(button, "\"" + entry + "\" showing its screen", [before, page_id] {
            if (page_id != 0)
                return get_area_page_id(WM_AREA_CONTENT) == page_id && shown_content() != before;
            WM_SCREEN_OBJECT* top = wm_topmost_shown_popup();
            return shown_content() != before || (top && !dynamic_cast<COMPLEX_MENU_POPUP*>(top));
        });
        road.expected_soft = true;
        ++stage_of_visit;
        return;
    }
    default:
        return;
    }
}

// The team views that list the club's players, tried in turn.
constexpr const char* PLAYER_LISTS[] = {"Roster Overview", "Pitching Staff", "Lineups & Depth Charts"};

// A button of the content that names a player of the user's club, full
// or as "F. Last".
WM_BUTTON* roster_player_button()
{
    std::set<std::string> names;
    for (int32_t i = 0; current_database && i < current_database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(current_database->players.get(i));
        if (!player || player->deleted || player->team_id != human_team_id())
            continue;
        const std::string full = player->get_full_name(false).c_str();
        names.insert(full);
        if (const size_t blank = full.find(' '); blank != std::string::npos && blank > 0)
            names.insert(full.substr(0, 1) + ". " + full.substr(blank + 1));
    }
    return static_cast<WM_BUTTON*>(program_road::find_object(
        wm_areas[WM_AREA_CONTENT], [&names](WM_SCREEN_OBJECT* object) {
            auto* button = dynamic_cast<WM_BUTTON*>(object);
            return button && button->shown && button->width > 0 && names.count(button->get_text());
        }));
}

void step_week_and_screens()
{
    switch (road.stage) {
    case 0:  // Off the game screen; the week from the play menu.
        if (!inputs.empty() || road.waited < 10 || answer_notice())
            return;
        if (game_page() && WM_AREA_GAME < wm_area_count && wm_areas[WM_AREA_GAME]->shown) {
            if (!click_named("LEAVE GAME", "the game screen closing",
                             [] { return !wm_areas[WM_AREA_GAME]->shown; }))
                fail("the game screen offers no \"LEAVE GAME\"");
            return;
        }
        if (wm_topmost_shown_popup())
            return;
        if (road.stops == 0 || road.target.year == 0)
            road.target = world()->current_date;
        if (open_play_menu())
            next_stage();
        return;
    case 1:
        if (!inputs.empty() || road.waited < 5)
            return;
        road.sim_seen = false;
        // A week whose first day stops for the manager shows the auto-play
        // page for a frame only: the check that sees it says so, or the
        // next stage could miss it and wait for it for good.
        if (click_play_entry("... Next Week", "the week's auto-play", [] {
                const bool shown = get_area_page_id(WM_AREA_CONTENT) == SIM_PAGE_ID;
                road.sim_seen = road.sim_seen || shown;
                return shown;
            }))
            next_stage();
        return;
    case 2:  // To the next Monday; a stop for the manager is read and played on.
        if (get_area_page_id(WM_AREA_CONTENT) == SIM_PAGE_ID) {
            road.sim_seen = true;
            return;
        }
        if (!road.sim_seen || !inputs.empty() || road.waited < 10)
            return;
        if (world()->current_date.is_later_than(road.target) && world()->current_date.get_weekday() == MONDAY) {
            road.entry = 0;
            road.visit_stage = 0;
            next_stage();
            return;
        }
        if (answer_notice())
            return;
        if (++road.stops > MOST_STOPS) {
            fail("the week's auto-play stopped on " + date_text(world()->current_date) + "; the day's events:" +
                 events_of_today());
            return;
        }
        road.stage = 0;
        road.waited = 0;
        return;
    case 3: {  // The league's screens.
        if (!inputs.empty())
            return;
        if (road.visit_stage == 2) {
            road.visit_stage = 0;
            ++road.entry;
            road.waited = 0;
        }
        if (road.entry >= int32_t(std::size(LEAGUE_SCREENS))) {
            road.entry = 0;
            road.names.clear();
            next_stage();
            return;
        }
        const MENU_VISIT& visit = LEAGUE_SCREENS[road.entry];
        visit_menu_entry(upper_area_page->*visit.menu, visit.entry, visit.page_id, road.visit_stage);
        return;
    }
    case 4: {  // The team screen through every entry of the team menu.
        if (!inputs.empty())
            return;
        COMPLEX_MENU* team_menu = upper_area_page ? upper_area_page->team_menu : nullptr;
        if (road.names.empty()) {
            // The entries as the menu offers them, read once it is open (one
            // whose screen is not built yet stands disabled and is no step).
            if (road.visit_stage == 0 && !complex_menu_open(team_menu)) {
                visit_menu_entry(team_menu, "the team menu", 0, road.visit_stage);
                return;
            }
            if (!complex_menu_open(team_menu))
                return;
            for (int32_t i = 0; i < team_menu->popup->entries.count; ++i)
                if (auto* entry = static_cast<WM_BUTTON*>(team_menu->popup->entries.get(i)); entry && entry->enabled && *entry->get_text())
                    road.names.push_back(entry->get_text());
            if (road.names.empty()) {
                fail("the team menu has no entries");
                return;
            }
            road.visit_stage = 1;  // the menu is open: its first entry
            road.entry = 0;
        }
        if (road.visit_stage == 2) {
            road.visit_stage = 0;
            ++road.entry;
            road.waited = 0;
        }
        if (road.entry >= int32_t(road.names.size())) {
            road.names.clear();
            road.entry = 0;
            road.visit_stage = 0;
            next_stage();
            return;
        }
        visit_menu_entry(team_menu, road.names[size_t(road.entry)], 0, road.visit_stage);
        return;
    }
    case 5: {  // A player of the club, by his name on a team view that lists him.
        if (!inputs.empty())
            return;
        if (road.entry >= int32_t(std::size(PLAYER_LISTS))) {
            fail("no team view lists a player of the club by name");
            return;
        }
        const char* list = PLAYER_LISTS[road.entry];
        if (road.visit_stage < 2) {
            visit_menu_entry(upper_area_page ? upper_area_page->team_menu : nullptr, list, TEAM_PAGE_ID,
                             road.visit_stage);
            return;
        }
        if (road.waited < 10)
            return;
        if (WM_BUTTON* name = roster_player_button()) {
            click_expecting(name, std::string("the player's page of \"") + name->get_text() + "\"",
                            [] { return get_area_page_id(WM_AREA_CONTENT) == PLAYER_PAGE_ID; });
            road.entry = 0;
            next_stage();
            return;
        }
        // A view of the club's players that shows none of them.
        road.failures.push_back("step " + std::to_string(road.step) + ": the team view \"" + list +
                                "\" shows no player of the club");
        ++road.entry;
        road.visit_stage = 0;
        road.waited = 0;
        return;
    }
    case 6: {  // Every tab of the player's page.
        if (!inputs.empty() || road.waited < 10)
            return;
        PANEL_FRAME* frame = static_cast<PANEL_FRAME*>(program_road::find_object(
            wm_areas[WM_AREA_CONTENT], [](WM_SCREEN_OBJECT* object) { return dynamic_cast<PANEL_FRAME*>(object) != nullptr; }));
        if (!frame) {
            fail("the player's page has no frame");
            return;
        }
        std::vector<WM_BUTTON*> tabs;
        for (WM_BUTTON* tab : frame->tab_buttons)
            if (tab && tab->shown && tab->width > 0)
                tabs.push_back(tab);
        if (road.entry >= int32_t(tabs.size())) {
            next_stage();
            return;
        }
        WM_BUTTON* tab = tabs[size_t(road.entry++)];
        const void* before = shown_content();
        // The tab already shown changes nothing; each other one shows its view.
        if (tab == tabs.front() && road.entry == 1)
            return;
        click_expecting(tab, std::string("the player's tab \"") + tab->get_text() + "\"", [before] {
            return shown_content() != before || wm_topmost_shown_popup() != nullptr;
        });
        road.expected_soft = true;
        return;
    }
    default:
        if (!inputs.empty() || road.waited < 10)
            return;
        if (wm_topmost_shown_popup()) {
            if (road.waited == 20)
                inputs.key(SDLK_ESCAPE);
            return;
        }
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
            const std::string text = "the click for " + road.expected_what + " changed nothing in " +
                                     std::to_string(CHANGE_FRAMES) + " frames";
            // A visit of one menu entry among many fails the step and lets
            // the road go on to the next entry.
            if (road.expected_soft) {
                road.failures.push_back("step " + std::to_string(road.step) + ": " + text);
                road.expected = nullptr;
                road.expected_soft = false;
                road.waited = 0;
            } else {
                fail(text);
            }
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

// A box that asks and waits (a pitching change's question) runs its own
// loop, where no frame of the road comes: the road answers it there, as a
// user would, by clicking its Yes (or OK) once it shows; an error box fails.
program_road::INPUT_QUEUE box_inputs;

void answer_blocking_box(BLOCKING_MSG_BOX* box, int32_t turn)
{
    drive_now += 20;
    step_watch.note(road.step * 100 + road.stage);
    if (turn == 0) {
        box_inputs = program_road::INPUT_QUEUE();
        const std::string error = program_road::error_box_text(box);
        if (!error.empty())
            fail(error);
        road.boxes_met.push_back(program_road::dialog_title(box));
        WM_BUTTON* answer = find_button("Yes", false, box);
        if (!answer)
            answer = find_button("OK", false, box);
        if (!answer) {
            fail("a box that waits for its answer offers neither Yes nor OK: " + program_road::dialog_title(box));
            return;
        }
        box_inputs.wait_frames(5);
        box_inputs.click(answer);
    }
    box_inputs.run_next();
}

bool road_monitor()
{
    if (road.frame == 0) {
        duva_srand(270);
        idle_timeout_ms = 0;
        set_clock_source({&drive_tick, &drive_seconds});
        msgbox_turn_hook = &answer_blocking_box;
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
        fail("frame " + std::to_string(road.frame) + " took " + std::to_string(frame_ms) + " ms of work (content page " +
             std::to_string(get_area_page_id(WM_AREA_CONTENT)) + ")");
    if (!road.done) {
        watch_boxes();
        watch_page();
    }
    if (get_area_page_id(WM_AREA_CONTENT) == MANAGER_HOME_PAGE_ID)
        road.home_seen = true;
    if (!road.done)
        road_step();
    // DUVA_ROAD_TRACE=1 tells where the road is every 200 frames and after
    // a frame of more than half a second.
    if (std::getenv("DUVA_ROAD_TRACE") && (road.frame % 200 == 0 || frame_ms > 500)) {
        WM_SCREEN_OBJECT* top = wm_topmost_shown_popup();
        std::fprintf(stderr, "road: frame %d (%lld ms) step %d stage %d page %d popup \"%s\" start area %d\n",
                     int(road.frame), static_cast<long long>(frame_ms), int(road.step), int(road.stage),
                     int(get_area_page_id(WM_AREA_CONTENT)),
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
    std::fprintf(stderr, "\n  the screen check met %d records of faults its known list holds\n", int(road.known_records));
    for (const std::string& note : road.notes)
        std::fprintf(stderr, "  note: %s\n", note.c_str());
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
    // The second run goes on from the save the first one reached, even
    // when an earlier step failed.
    if (fs::exists(shots / "saved_state.txt")) {
        EXPECT_EQ(program_drive::in_child([&] { return run_road(RUN::SECOND, shots, user); }, SECOND_LIMIT_SECONDS), 0)
            << "the road's second run failed (its summary is above)";
    }
    setenv("DUVA_HOME", base, 1);
    if (!HasFailure())
        fs::remove_all(home, ignored);
}

}  // namespace
