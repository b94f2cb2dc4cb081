// A new game made through the whole program: the real start-up runs in a
// child process, offscreen, over a fresh user folder; from the start screen
// "Custom League" opens the new-game page, and the game is named, dated,
// given one fictional league of one sub-league, whose abbreviation is typed
// on the names tab and left without Return, and started with a human
// manager, every click and key an SDL event through the program's own
// pump. The game lands on the manager's first page with the bars unlocked;
// another child then opens the saved game with the model alone.

#include <SDL.h>
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/saved_games.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_page.h"
#include "pages/pages.h"
#include "pages/setup_dialogs/add_manager_dialog.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/sys/entry.h"
#include "platform/sys/pump.h"
#include "ui/app/app_framework.h"
#include "ui/app/program_drive_test_support.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/button.h"
#include "ui/wm/dialog.h"
#include "ui/wm/grid.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;

// Taken below the test's own home folder. The first child has to create it there, because the test
// stops if its saved_games folder is missing.
constexpr const char* USER_FOLDER = "documents/Duvanelle Developments/DUVA Baseball 14";
// Used three ways that must agree: typed into the name field, compared with the creation
// database's league_name, and, with ".lg" added, looked for as the saved game's folder.
constexpr const char* GAME_NAME = "E2E Game";

// The limits of the child runs, a few times their usual time: a set-up run
// takes a few seconds, the drive about half a minute; its longest step about 7
// s on a loaded machine.
constexpr int SETUP_LIMIT_SECONDS = 120;
// Bounds the whole drive child, while STEP_LIMIT_MS is handed to the step watch for a single step.
constexpr int DRIVE_LIMIT_SECONDS = 180;
constexpr int32_t STEP_LIMIT_MS = 60000;

// The default limit serves the first run and the check of the saved game; the drive passes its own
// longer one. The test takes 0 as success.
int in_child(const std::function<int()>& body, int limit_seconds = SETUP_LIMIT_SECONDS)
{
    return program_drive::in_child(body, limit_seconds);
}

// Returns false for a folder that does not exist and then leaves the macro as it was, so a caller
// can stop before the model looks in the wrong place.
bool point_macro(const char* macro, const fs::path& path)
{
    FOLDER folder;
    if (!folder.set_path_if_exists(path.c_str()))
        return false;
    add_path_macro(macro, &folder);
    return true;
}

// ---- Finding what the user sees ---------------------------------------------------------

WM_SCREEN_OBJECT* find_object(WM_SCREEN_OBJECT* root, const std::function<bool(WM_SCREEN_OBJECT*)>& wanted)
{
    // A null root finds nothing, so callers can pass on a grid or popup that is not there yet.
    if (!root)
        return nullptr;
    // The parent is tested before its children and the first match ends the search. A test that
    // keeps answering false therefore walks the whole tree, which is how text_fields collects its
    // fields.
    if (wanted(root))
        return root;
    for (int32_t i = 0; i < root->children.count(); ++i)
        if (WM_SCREEN_OBJECT* found = find_object(root->children.at(i), wanted))
            return found;
    // A grid holds its cells' widgets apart from its children.
    if (auto* grid = dynamic_cast<WM_GRID*>(root))
        for (int32_t row = 0; row < grid->row_count; ++row)
            for (int32_t column = 0; column < grid->column_count; ++column)
                if (WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}))
                    if (cell != root && !root->children.contains(cell))
                        if (WM_SCREEN_OBJECT* found = find_object(cell, wanted))
                            return found;
    return nullptr;
}

// Hidden buttons are passed over and the caption must match exactly, case included. The
// static_cast holds because the test accepts an object only after dynamic_cast has shown it to be
// a button.
WM_BUTTON* find_button(WM_SCREEN_OBJECT* root, const char* caption)
{
    return static_cast<WM_BUTTON*>(find_object(root, [caption](WM_SCREEN_OBJECT* object) {
        auto* button = dynamic_cast<WM_BUTTON*>(object);
        return button && button->shown && std::strcmp(button->get_text(), caption) == 0;
    }));
}

// The control beside the label of a grid row.
WM_SCREEN_OBJECT* control_beside(WM_GRID* grid, const char* label)
{
    // Column 0 holds the label and column 1 its control. A null grid ends the loop at once, so a
    // step can ask while the page is still being built; 200 is a search limit and not the grid's
    // row count.
    for (int32_t row = 0; grid && row < 200; ++row) {
        auto* text = dynamic_cast<WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row}));
        if (text && std::strcmp(text->get_text(), label) == 0)
            return grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{row});
    }
    return nullptr;
}

// The order is that of the tree walk, and the managers step relies on it: it takes the first field
// for the first name and the second for the last name.
std::vector<WM_TEXT_EDIT*> text_fields(WM_SCREEN_OBJECT* root)
{
    std::vector<WM_TEXT_EDIT*> fields;
    find_object(root, [&fields](WM_SCREEN_OBJECT* object) {
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object); field && field->shown)
            fields.push_back(field);
        return false;
    });
    return fields;
}

GAME_CREATE_NEW_GAME_PAGE* new_game_page()
{
    // Null while another kind of page, or none, is in the content area, so the steps test the
    // result before they use it.
    return dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
}

int32_t league_team_count(const DATABASE* database, int32_t league_id)
{
    int32_t count = 0;
    for (int32_t i = 0; database && i < database->teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database->teams.get(i));
        // The condition adds 1 or 0. Deleted and all-star teams are left out, so a league of eight
        // clubs counts 8 even if it has all-star teams besides.
        count += team && !team->deleted && !team->allstar_team && team->league_id == league_id;
    }
    return count;
}

// ---- Input as SDL events ------------------------------------------------------------------

void push_mouse(int32_t x, int32_t y, int32_t kind)
{
    // Kind 0 is a move, 1 a press of the left button, and another value its release. The event
    // starts zeroed, so fields not set here hold no stray values.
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
    // SDL copies the event into its queue, so the local one may go when the function returns.
    SDL_PushEvent(&event);
}

void push_key(SDL_Keycode sym)
{
    // Press and release are pushed in one call and so reach the queue in the same frame, unlike a
    // mouse click, which queue_click spreads over several.
    for (bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = sym;
        SDL_PushEvent(&event);
    }
}

void push_text(char character)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The rest of the text stays zero and so ends the string after one byte. This serves plain
    // ASCII; a character of several UTF-8 bytes would be split over events.
    event.text.text[0] = character;
    SDL_PushEvent(&event);
}

// What the drive does on coming frames, one input a frame: so every press
// and release is seen on a frame of its own.
std::vector<std::function<void()>> inputs;

// The centre is worked out now, not when the click is played: x 100 and width 51 give 125. The
// object must therefore not move while earlier inputs run, but it may be deleted, since the queued
// functions hold coordinates and no pointer.
void queue_click(const WM_SCREEN_OBJECT* object)
{
    const int32_t x = object->x + object->width / 2;
    const int32_t y = object->y + object->height / 2;
    // A click takes five frames: move, press, an empty one, release, an empty one. The pointer is
    // thus over the object before the button goes down.
    inputs.push_back([x, y] { push_mouse(x, y, 0); });
    inputs.push_back([x, y] { push_mouse(x, y, 1); });
    inputs.push_back([] {});
    inputs.push_back([x, y] { push_mouse(x, y, 2); });
    inputs.push_back([] {});
}

// Into the field: the old text goes, the new one is typed.
void queue_typing(const WM_TEXT_EDIT* field, const char* text, bool enter)
{
    // The click comes first so that the keys go to this field.
    queue_click(field);
    inputs.push_back([] { push_key(SDLK_END); });
    // From the end of the text, 32 backspaces clear an old text of up to 32 characters. With the
    // click, the End key and the closing empty frame, typing the eight characters of GAME_NAME
    // without Return takes 5 + 1 + 32 + 8 + 1 = 47 frames.
    for (int32_t i = 0; i < 32; ++i)
        inputs.push_back([] { push_key(SDLK_BACKSPACE); });
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        inputs.push_back([c] { push_text(c); });
    }
    if (enter)
        inputs.push_back([] { push_key(SDLK_RETURN); });
    inputs.push_back([] {});
}

// ---- The drive -------------------------------------------------------------------------------

ADD_MANAGER_DIALOG* managers = nullptr;  // while it is open
// Starts at -1 so that the first page seen in the last step counts as a change and is logged.
int32_t last_page = -1;
// Counts the frames on which the last step found the new game's first page up.
int32_t shown_frames = 0;

// Every read moves the clock on a little, so a transition that waits for
// time inside one frame comes to its end.
uint32_t drive_now = 1000000;
// Each frame adds 20 in drive_monitor and each read here adds 2 more. The seconds come from the
// same counter without moving it: at 1000000 they are 1700000000 + 1000.
uint32_t drive_tick() { return drive_now += 2; }
uint32_t drive_seconds() { return 1700000000u + drive_now / 1000u; }

// The state drive_step keeps between frames. The step picks the case to run, waited counts the
// frames that step has been tried without queued input, frame counts all frames of the run, and
// done ends the main loop.
struct DRIVE {
    int32_t frame = 0;
    int32_t step = 0;
    int32_t waited = 0;
    std::vector<std::string> failures;
    bool done = false;
};
DRIVE drive;

void fail(const std::string& text)
{
    // Notes the failure and ends the drive, but does not leave the caller, which has to return or
    // break by itself. The lines are printed by run_program, whose exit code carries the result
    // out of the child.
    drive.failures.push_back("step " + std::to_string(drive.step) + ": " + text);
    drive.done = true;
}

// The screen's rectangle (corners included) against the golden picture. The
// rectangles leave out the frame at the screen's edge, which the skin's
// state of an earlier test in the same process may draw otherwise.
void picture(const char* name, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The right and bottom edges belong to the rectangle, so an edge equal to the screen's width
    // or height is already outside.
    if (!screen_pointer || right >= screen_pointer->width || bottom >= screen_pointer->height) {
        fail(std::string("no screen for ") + name);
        return;
    }
    // Both edges count, hence the + 1: columns 6 to 978 and rows 162 to 758 make a picture of 973
    // by 597.
    IMAGE crop(right - left + 1, bottom - top + 1);
    crop.reset_clip();
    // The top byte of each copied pixel is set to full, so the comparison does not depend on what
    // the screen holds there.
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = left; x <= right; ++x)
            *crop.pixel_at(x - left, y - top) = *screen_pointer->pixel_at(x, y) | 0xFF000000u;
    const ::testing::AssertionResult same = wm_test::WM_TEST_BENCH::compare_with_golden(name, crop);
    if (!same)
        fail(same.message());
}

// Each step waits for what the last one asked to show, then acts.
void drive_step()
{
    // Queued inputs are played first, one a call, and the step's case is not looked at until the
    // queue is empty. A step thus sees the result of everything the step before it queued, and
    // long typing does not count as waiting.
    if (!inputs.empty()) {
        // Copied before the erase, which destroys the function held in the vector.
        const std::function<void()> input = inputs.front();
        inputs.erase(inputs.begin());
        input();
        return;
    }
    // The count goes back to 0 when a step is done, so the limit of 2000 is for each step. The
    // message says which page and databases were there, to tell where the program stood.
    if (++drive.waited > 2000) {
        fail("waited 2000 frames for what the step needs (content page " +
             std::to_string(get_area_page_id(WM_AREA_CONTENT)) + ", creation database " +
             (creation_database ? "there" : "gone") + ", game " + (current_database ? "there" : "none") + ")");
        return;
    }
    // Looked up again on each call instead of being kept, because the page can be replaced and the
    // creation database is expected to be gone by the last step.
    GAME_CREATE_NEW_GAME_PAGE* page = new_game_page();
    DATABASE* composed = creation_database;
    // In the cases, return stays in the step, to be tried again on the next frame, and break goes
    // on to the next step.
    switch (drive.step) {
    case 0: {  // The start screen: "Custom League", once its first questions are answered.
        // Answering a box does not advance the step, so several boxes in a row are answered one
        // after the other, each on a later pass. Where a box has more than one of these captions,
        // the earlier in the list is pressed.
        if (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup()) {
            WM_BUTTON* answer = nullptr;
            for (const char* caption : {"No, thanks", "OK", "Close", "Continue"})
                if (!answer)
                    answer = find_button(popup, caption);
            if (!answer) {
                std::string captions;
                find_object(popup, [&captions](WM_SCREEN_OBJECT* object) {
                    if (auto* button = dynamic_cast<WM_BUTTON*>(object))
                        captions += std::string(" \"") + button->get_text() + "\"";
                    return false;
                });
                auto* dialog = dynamic_cast<WM_DIALOG*>(popup);
                fail(std::string("the start screen shows a box without an answer the drive knows: ") +
                     (dialog ? dialog->get_title() : "(no dialog)") + captions);
                return;
            }
            queue_click(answer);
            return;
        }
        // The index is held against wm_area_count before the array is read, as the areas may not
        // be set up on the first frames.
        WM_BUTTON* custom = WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START]->shown
                                ? find_button(wm_areas[WM_AREA_START], "Custom League")
                                : nullptr;
        // The start screen takes input once its first frames are over.
        if (!custom || drive.waited < 10)
            return;
        // Seeded before the click that opens the page, so the random draws from there on start
        // from the same number in each run. The program's clock is switched to the drive's counter
        // at the same point.
        duva_srand(227);
        local_user.new_game_option = 0;
        idle_timeout_ms = 0;
        set_clock_source({&drive_tick, &drive_seconds});
        queue_click(custom);
        break;
    }
    case 1:  // The page: the game's name.
        // The page can be up before its name field is, so both are waited for.
        if (!page || !page->name_field || !page->name_field->shown)
            return;
        queue_typing(page->name_field, GAME_NAME, false);
        break;
    case 2:  // Its first year, on Return.
        // This fails at once instead of waiting: when the queue is empty the whole name has been
        // typed and must already be in the creation database.
        if (!composed || std::strcmp(composed->league_name.c_str(), GAME_NAME) != 0) {
            fail(std::string("the name reads \"") + (composed ? composed->league_name.c_str() : "") + "\"");
            return;
        }
        queue_typing(page->year_field, "2030", true);
        break;
    case 3: {  // A fictional league.
        // The league is not added before the year has reached the world, so it is made for 2030.
        if (composed->world->settings.starting_year != 2030 || !page || !page->create_grid)
            return;
        WM_BUTTON* add = find_button(page->create_grid, "Add Fictional League");
        if (!add) {
            fail("no \"Add Fictional League\"");
            return;
        }
        queue_click(add);
        break;
    }
    case 4: {  // One sub-league.
        LEAGUE* league = page ? page->selected_league() : nullptr;
        auto* sub_leagues =
            dynamic_cast<WM_LIST_BOX*>(control_beside(page ? page->league_grid : nullptr, "Number of Sub Leagues"));
        if (!league || !sub_leagues || !sub_leagues->shown)
            return;
        // This click opens the list. Its choices are widgets of the popup, so picking one is left
        // to the next step.
        queue_click(sub_leagues);
        inputs.push_back([] {});
        break;
    }
    case 5: {
        auto* sub_leagues =
            dynamic_cast<WM_LIST_BOX*>(control_beside(page ? page->league_grid : nullptr, "Number of Sub Leagues"));
        WM_BUTTON* one = nullptr;
        // The item is found by its text and not by its place, so the step holds if the list begins
        // with another number.
        for (int32_t i = 0; sub_leagues && sub_leagues->popup && i < sub_leagues->popup->item_count; ++i)
            if (WM_BUTTON* item = sub_leagues->popup->get_item(i); item && std::strcmp(item->get_text(), "1") == 0)
                one = item;
        if (!one || !one->shown)
            return;
        queue_click(one);
        break;
    }
    case 6: {  // Eight teams; then the names tab.
        const LEAGUE* league = page ? page->selected_league() : nullptr;
        // The team count is the sign that the choice of one sub-league has taken effect.
        if (!league || league_team_count(composed, league->league_id) != 8 || !page->start_button)
            return;
        // Counted from the start of the step, this gives the rebuilt page some frames to come to
        // rest before its picture is compared.
        if (drive.waited < 10)
            return;
        // A mismatch marks the drive as done, so the click queued below is then never played.
        picture("new_game_create", 6, 162, 978, 758);
        WM_BUTTON* names = nullptr;
        // Tab captions are compared without regard to case, unlike those in find_button. A page
        // without a frame gives an empty list and so ends in the failure below.
        for (WM_BUTTON* tab : page->league_frame ? page->league_frame->tab_buttons : std::vector<WM_BUTTON*>{})
            if (tab && strcasecmp(tab->get_text(), "Names & Affiliations") == 0)
                names = tab;
        if (!names) {
            fail("no \"Names & Affiliations\" tab");
            return;
        }
        queue_click(names);
        break;
    }
    case 7: {  // The abbreviation typed and left without Return; "Start Game".
        auto* abbreviation =
            dynamic_cast<WM_TEXT_EDIT*>(control_beside(page ? page->league_grid : nullptr, "League Abbreviation"));
        if (!abbreviation || !abbreviation->shown || !page->start_button || drive.waited < 5)
            return;
        // The press on the start button follows the typing with no Return between, so the field is
        // still being edited when the game is started. The check for "TBL" in the saved game shows
        // whether that text was kept.
        queue_typing(abbreviation, "TBL", false);
        queue_click(page->start_button);
        break;
    }
    case 8: {  // The managers: a name, a team, "Add manager", "Start Game".
        // Looked up here on each frame until the dialog and its team list are shown; the next
        // steps then use the kept pointer.
        managers = dynamic_cast<ADD_MANAGER_DIALOG*>(wm_topmost_shown_popup());
        if (!managers || !managers->team_list || !managers->team_list->shown)
            return;
        const std::vector<WM_TEXT_EDIT*> fields = text_fields(managers);
        if (fields.size() < 2) {
            fail("the managers dialog has no name fields");
            return;
        }
        queue_typing(fields[0], "Dana", false);
        queue_typing(fields[1], "Quill", false);
        queue_click(managers->team_list);
        inputs.push_back([] {});
        break;
    }
    case 9: {
        WM_FLOATING_MENU* list = managers->team_list->popup;
        if (!list || !list->shown)
            return;
        // The second item is taken, so a list with a single item counts as one that shows no team.
        // The next step confirms the choice by a team id above 0.
        WM_BUTTON* team = list->item_count > 1 ? list->get_item(1) : nullptr;
        if (!team || !team->shown) {
            fail("the team list shows no team");
            return;
        }
        queue_click(team);
        break;
    }
    case 10: {
        // The choice must have reached the manager before he is added, or he would be added
        // without a club.
        if (!managers->manager || managers->manager->team_id <= 0)
            return;
        WM_BUTTON* add = find_button(managers, "Add manager");
        if (!add) {
            fail("no \"Add manager\"");
            return;
        }
        queue_click(add);
        break;
    }
    case 11: {
        // A count of one still means waiting; the press on "Add manager" has done its work when
        // the database holds two.
        if (!composed || composed->human_managers.count < 2)
            return;
        WM_BUTTON* start = find_button(managers, "Start Game");
        if (!start) {
            fail("no \"Start Game\" in the managers dialog");
            return;
        }
        queue_click(start);
        // Dropped as soon as the click is queued, since the dialog goes away with it. The queued
        // click needs no more than the coordinates it already holds.
        managers = nullptr;
        break;
    }
    case 12:  // The new game's first page, the bars unlocked.
        // Logs each change of page while the step waits, which shows how far a start that never
        // arrives has come.
        if (get_area_page_id(WM_AREA_CONTENT) != last_page) {
            last_page = get_area_page_id(WM_AREA_CONTENT);
            std::fprintf(stderr, "new game drive: content page %d on frame %d\n", last_page, drive.frame);
        }
        // The game has been handed over when the creation database is gone, a current one exists
        // and the content area shows the expected first page.
        if (creation_database || !current_database || get_area_page_id(WM_AREA_CONTENT) != NEW_GAME_FIRST_PAGE_ID)
            return;
        // The manager's home page is up; a pending inaugural draft takes the
        // content area on a later frame, as the day loop reaches it.
        if (++shown_frames < 2)
            return;
        // A failure here does not leave the step, so the picture is still compared and one run can
        // report both.
        if (!upper_area_page || !upper_area_page->manager_home_button ||
            !upper_area_page->manager_home_button->enabled)
            fail("the top bar is still locked");
        picture("new_game_home", 0, 0, 980, 150);
        drive.done = true;
        break;
    default:
        drive.done = true;
        return;
    }
    // Reached through a break alone. The last case comes here too and leaves the step at 13, which
    // run_program accepts as at least 12.
    ++drive.step;
    drive.waited = 0;
}

program_drive::STEP_WATCH step_watch;

// Stands in for the program's own monitor and calls it first, then the drive. Input pushed by the
// drive is therefore handled by the monitor call of the next frame.
bool drive_monitor()
{
    drive_now += 20;
    const bool go_on = APP_FRAMEWORK::monitor();
    ++drive.frame;
    // Bounds the whole run, as the wait limit in drive_step counts neither played inputs nor
    // earlier steps.
    if (drive.frame > 100000)
        fail("the drive did not finish in 100000 frames");
    if (!drive.done)
        drive_step();
    // Once the drive is done the watch is told of the shutdown step, so a hang while closing is
    // not put down to the last step of the drive.
    step_watch.note(drive.done ? program_drive::SHUTDOWN_STEP : drive.step);
    return go_on && !drive.done;
}

// Start-up and shutdown are the program's own; the monitor is the one hook replaced.
int run_program()
{
    register_application();
    register_pages();
    step_watch.start("new game drive", STEP_LIMIT_MS);
    APP_HOOKS hooks{};
    hooks.init_app = &init_app;
    hooks.monitor = &drive_monitor;
    hooks.shutdown = &APP_FRAMEWORK::shutdown;
    register_app_hooks(hooks);
    // kelm_main takes writable strings, so the word lives in a std::string that outlasts the call.
    // The closing null is not counted in the 1.
    std::string word = "duvanelle";
    char* args[] = {word.data(), nullptr};
    kelm_main(1, args);
    for (const std::string& failure : drive.failures)
        std::fprintf(stderr, "new game drive: %s\n", failure.c_str());
    if (drive.step < 12)
        std::fprintf(stderr, "new game drive: stopped at step %d\n", drive.step);
    // An empty failure list is not enough: a program that ends early by itself leaves none, so the
    // last step must have been reached as well.
    return drive.failures.empty() && drive.step >= 12 ? 0 : 1;
}

// Starts the program without the drive. What matters to the children after it is the user folder
// this run leaves under DUVA_HOME.
int first_run()
{
    register_application();
    register_pages();
    std::vector<std::string> words = {"duvanelle", "--test-frames", "5"};
    std::vector<char*> args;
    for (std::string& word : words)
        args.push_back(word.data());
    // argv ends in a null that argc leaves out: four pointers here, and an argc of 3.
    args.push_back(nullptr);
    return kelm_main(int(args.size() - 1), args.data());
}

// The saved game opened with the model alone: one league of eight clubs in
// 2030 with their players, the manager on his club.
int check_saved_game(const fs::path& user)
{
    // The macros are set before the list of saved games is started, which needs the folder. The
    // exit codes tell the stages apart: 20 for folders or list, 21 for no saved folder, 22 for a
    // failed load, 23 for wrong contents.
    if (!point_macro("$SAVEDGAMES", user / "saved_games") || !point_macro("$MYCUSTDATA", user) ||
        !point_macro("$MYAPPDATA", user) || !start_saved_games_list())
        return 20;
    if (!fs::is_directory(user / "saved_games" / (std::string(GAME_NAME) + ".lg"))) {
        std::fprintf(stderr, "saved game: no folder\n");
        return 21;
    }
    auto* database = new DATABASE((std::string(GAME_NAME) + ".lg").c_str());
    current_database = database;
    if (!load_database(database, true)) {
        std::fprintf(stderr, "saved game: not loaded (%d)\n", int(last_load_result));
        return 22;
    }
    int failures = 0;
    // Notes a wrong value and goes on, so one run lists everything that is wrong. As it does not
    // stop, the code after a check still has to guard its pointers.
    auto check = [&failures](bool holds, const char* what) {
        if (!holds) {
            std::fprintf(stderr, "saved game: %s\n", what);
            ++failures;
        }
    };
    WORLD* world = database->world;
    int32_t leagues = 0;
    const LEAGUE* league = nullptr;
    for (int32_t i = 0; world && i < world->leagues.count; ++i)
        if (const auto* l = static_cast<const LEAGUE*>(world->leagues.get(i)); l && !l->deleted) {
            ++leagues;
            // Holds the last league that is not deleted, which is the one meant when the count is
            // 1.
            league = l;
        }
    check(leagues == 1 && league, "one league");
    check(world && world->settings.starting_year == 2030, "the start year 2030");
    if (league) {
        const int32_t clubs = league_team_count(database, league->league_id);
        check(clubs == 8, ("eight clubs, not " + std::to_string(clubs)).c_str());
        check(std::strcmp(league->abbr.c_str(), "TBL") == 0,
              ("the abbreviation typed before Start Game, not " + std::string(league->abbr.c_str())).c_str());
        // Both outcomes of the start are accepted. With an unfinished inaugural draft the players
        // may still be without a club, so a pool is asked for in place of full rosters.
        const bool draft_pending =
            league->start_fantasy_draft && league->inaugural_draft && !league->inaugural_draft->finished;
        int32_t pool = 0;
        std::vector<int32_t> rostered;
        for (int32_t i = 0; i < database->players.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(database->players.get(i));
            if (!player || player->deleted)
                continue;
            // One entry for each player with a club, repeats wanted: ids 3, 3 and 5 mean two
            // players for club 3 and one for club 5. Players without a club go to the pool.
            if (player->team_id > 0)
                rostered.push_back(player->team_id);
            else
                ++pool;
        }
        if (draft_pending) {
            check(pool > 0, "a draft pool");
            check(world->current_date.year == 2030, "the world in its first year");
        } else {
            for (int32_t i = 0; i < database->teams.count; ++i) {
                const auto* team = static_cast<const TEAM*>(database->teams.get(i));
                if (!team || team->deleted || team->allstar_team || team->league_id != league->league_id)
                    continue;
                int32_t players = 0;
                for (int32_t id : rostered)
                    players += id == team->team_id;
                // Checked club by club, so each short roster prints a line of its own.
                check(players >= 25, "every club with a full roster");
            }
        }
    }
    const HUMAN_MANAGER* manager =
        database->human_managers.count > 0 ? static_cast<const HUMAN_MANAGER*>(database->human_managers.get(0)) : nullptr;
    check(manager != nullptr, "a human manager");
    if (manager) {
        check(manager->get_first_name().equals("Dana") && manager->get_last_name().equals("Quill"), "his names");
        const TEAM* team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
        // The tie is checked from both ends: the manager names the club and the club names the
        // manager.
        check(team && team->human_id == manager->id, "the manager on his club");
    }
    return failures == 0 ? 0 : 23;
}

TEST(ProgramNewGame, ANewGameIsComposedStartedAndSavedThroughTheWindow)
{
    const char* base = std::getenv("DUVA_HOME");
    const char* sources = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(sources, nullptr);
    const fs::path home = fs::path(base) / "program_new_game";
    std::error_code ignored;
    // A failed run leaves its folder behind, so it is cleared first; an old game of the same name
    // would otherwise be found there.
    fs::remove_all(home, ignored);
    fs::create_directories(home);
    // Set before the children are started, since they inherit the environment and read their home
    // folder and drivers from it.
    setenv("DUVA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(in_child(&first_run), 0) << "the first run failed";
    const fs::path user = home / USER_FOLDER;
    ASSERT_TRUE(fs::is_directory(user / "saved_games"));
    // What an installation brings that the first run does not copy.
    const fs::path data = fs::path(sources) / "../../data";
    for (const char* folder : {"text", "pictures", "ballcaps", "templates", "database", "ballparks", "storylines"}) {
        // A folder the first run has already made is left alone.
        if (fs::is_directory(data / folder) && !fs::exists(user / folder))
            fs::copy(data / folder, user / folder, fs::copy_options::recursive, ignored);
    }
    // Fills the gaps in the database folder file by file; files that are already there are kept.
    fs::copy(data / "default_data" / "database_files" / "database", user / "database",
             fs::copy_options::recursive | fs::copy_options::skip_existing, ignored);
    EXPECT_EQ(in_child(&run_program, DRIVE_LIMIT_SECONDS), 0) << "the drive failed (its lines are above)";
    // Runs even after a failed drive, so the output also says what, if anything, was saved.
    EXPECT_EQ(in_child([&user] { return check_saved_game(user); }), 0) << "the saved game is not right (above)";
    // Gives later tests in this process their home folder back. The scratch folder is removed on
    // success and kept after a failure, so that its files can be looked at.
    setenv("DUVA_HOME", base, 1);
    if (!HasFailure())
        fs::remove_all(home, ignored);
}

}  // namespace
