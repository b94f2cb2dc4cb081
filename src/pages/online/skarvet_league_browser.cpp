/*
 * Runs the league search dialog, which swaps one grid between a search form and a result table.
 * The form's text fields are read when a search starts, while a menu choice goes straight into the
 * stored criteria of the local user; both feed the filter sent to the service. Leagues found are
 * copied into results, and a pending flag makes monitor() build the table in a later frame.
 * Buttons in the table carry their row in their code, which handle() turns back into an index into
 * results. A join request runs through a separate text entry popup that reaches the browser
 * through a file-wide pointer.
 */
#include "pages/online/skarvet_league_browser.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "online/league_browser_filter.h"
#include "platform/file_helpers.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

// Written when the entry dialog opens and read when its OK arrives, because that callback brings
// only a code and no row.
int32_t league_browser_join_row = -1;

namespace {

constexpr int16_t FIELD_LENGTH = 50;
constexpr int16_t JOIN_MESSAGE_LENGTH = 255;
constexpr int16_t FORM_WEIGHTS[2] = {3, 2};
// Relative column widths, in the order of the table's titles: the name gets 12 parts of 33, the
// teams count 2.
constexpr int16_t TABLE_WEIGHTS[8] = {12, 2, 2, 4, 4, 2, 2, 5};
constexpr int32_t FORM_WIDTH = 600;
constexpr int32_t JOIN_BUTTON_WIDTH = 80;

// The value is what gets stored and passed to the filter; -1 stands for no restriction.
struct MENU_ITEM {
    const char* text;
    int16_t value;
};
// Only the first count entries of items are filled. "Scouts:" uses 3 of its 5, and the rest have a
// null text, so loops must stop at count.
struct CRITERION {
    const char* label;
    MENU_ITEM items[5];
    int32_t count;
};
// In the order of the stored criteria and of the filter.
constexpr CRITERION CRITERIA[LEAGUE_BROWSER_CRITERIA] = {
    {"League format:",
     {{"I don't care", -1}, {"Major league modern", 0}, {"Major league historical", 1}, {"Fictional", 2}},
     4},
    {"League rosters:",
     {{"I don't care", -1}, {"Fictional", 0}, {"Historical", 1}, {"Modern", 2}, {"Mixed", 3}},
     5},
    {"Scouts:", {{"I don't care", -1}, {"No scouts", 0}, {"Scouting enabled", 1}}, 3},
    {"Coaches:", {{"I don't care", -1}, {"No coaches", 0}, {"Coaches enabled", 1}}, 3},
    {"Financial System:", {{"I don't care", -1}, {"No finances", 0}, {"Finances enabled", 1}}, 3},
};

// The one browser open, which the join entry dialog reports back to.
SKARVET_LEAGUE_BROWSER* open_browser = nullptr;

// The entry dialog's callback ignores its user pointer and goes through open_browser instead. With
// no browser left, the answer just closes the entry dialog.
int32_t join_dialog_callback(WM_SCREEN_OBJECT* sender, void*, int32_t code)
{
    if (open_browser == nullptr)
        return WM_RESULT_REMOVE_POPUP;
    return open_browser->handle(sender, code);
}

}  // namespace

// With an owner, "Help" and "Close" keep a null user_data and go to the owner's callback. "New
// Search" is handled here in both cases, so it needs this as its user_data: handle_callback
// refuses a null dialog. Without an owner all three get it.
SKARVET_LEAGUE_BROWSER::SKARVET_LEAGUE_BROWSER(WM_EVENT_CALLBACK owner)
    : DIALOG_BASE("ONLINE LEAGUE BROWSER", dialog_size_for_font(940), dialog_size_for_font(600))
{
    add_button(nullptr, DIALOG_BUTTON_HELP_KIND, "Help", 0, LEAGUE_BROWSER_HELP, owner ? owner : &handle_callback,
               nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Close", 0, LEAGUE_BROWSER_CLOSE, owner ? owner : &handle_callback,
               nullptr);
    add_button(nullptr, DIALOG_BUTTON_OTHER, "New Search", 0, LEAGUE_BROWSER_NEW_SEARCH, &handle_callback, nullptr);
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr && (owner == nullptr || each.code == LEAGUE_BROWSER_NEW_SEARCH))
            each.button->user_data = this;
    open_browser = this;
    track_dialog_usage(this, SKARVET_LEAGUE_BROWSER_ID);
    if (!build_form())
        error_msgbox("SKARVET_LEAGUE_BROWSER::SKARVET_LEAGUE_BROWSER - unable to setup");
}

// The entry dialog is closed first, as it has no use without the browser's results. The pointer is
// cleared only if it still names this browser, so a newer one that has taken it over stays
// reachable.
SKARVET_LEAGUE_BROWSER::~SKARVET_LEAGUE_BROWSER()
{
    close_join_dialog();
    if (open_browser == this)
        open_browser = nullptr;
}

// The fields and menus live in the grid's cells and go with it, so their pointers are cleared here
// too. Code that runs while the table is shown can therefore test them for null.
void SKARVET_LEAGUE_BROWSER::remove_grid()
{
    if (grid != nullptr)
        remove_child(grid, true, true);
    grid = nullptr;
    name_field = teams_min_field = teams_max_field = nullptr;
    std::fill(std::begin(menus), std::end(menus), nullptr);
}

// Lays out ten rows: the heading in row 0, three text fields in rows 1 to 3, the five criteria in
// rows 4 to 8 and the start button in row 9. A new criterion needs a change to rows and to the
// button's row as well. Returns false only when the grid itself cannot be made; a field that fails
// is left out.
bool SKARVET_LEAGUE_BROWSER::build_form()
{
    remove_grid();
    results_shown = false;
    show_buttons_by_code(false, LEAGUE_BROWSER_NEW_SEARCH);
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t row_height = dialog_form_row_height();
    constexpr int32_t rows = 10;
    // Centres the form and keeps it inside the room. In a room 900 wide it is 600 wide, from 150
    // to 749; in one 500 wide it shrinks to 494, from 3 to 496.
    const int32_t form_width = std::min(FORM_WIDTH, room_width - 6);
    const int32_t left = std::max((room_width - form_width) / 2, 0);
    const int32_t top = std::max((room_height - rows * row_height) / 2, 0);
    grid = new (std::nothrow)
        WM_GRID(clamp16(left), clamp16(top), clamp16(left + form_width - 1),
                clamp16(std::min(top + rows * row_height + 3, room_height - 1)), clamp16(row_height), 2,
                FORM_WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR),
                nullptr, nullptr);
    if (grid == nullptr)
        return false;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    // Width of a cell for the control placed in it, at least 1, or 100 when the grid cannot give
    // the cell's rectangle.
    auto cell_width = [&](int32_t column, int32_t row) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        return grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2) ? clamp16(std::max(x2 - x1, 1))
                                                                      : int16_t(100);
    };
    // Hands the object to the grid. If the grid refuses it, it is deleted here, so the caller must
    // not keep its pointer after a false.
    auto place = [&](int32_t column, int32_t row, WM_SCREEN_OBJECT* object) {
        if (object && !grid->set_cell_object(column, row, object)) {
            delete object;
            return false;
        }
        return object != nullptr;
    };
    // The heading is added while the grid has a single column; the two-column split is set again
    // before the labelled rows follow.
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, 0, label, "Please enter your search criteria:");
    grid->set_columns(2, FORM_WEIGHTS);
    // Returns null when the field could not be made or placed, and current_filter() then reads it
    // as empty text.
    auto text_row = [&](int32_t row, const char* caption) -> WM_TEXT_EDIT* {
        grid->add_text_cell(0, row, label, caption);
        auto* edit = new (std::nothrow) WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, cell_width(1, row),
                                                     FIELD_LENGTH, "", nullptr, this, 0);
        return place(1, row, edit) ? edit : nullptr;
    };
    name_field = text_row(1, "Search in league name / description:");
    teams_min_field = text_row(2, "Number of teams (min):");
    teams_max_field = text_row(3, "Number of teams (max):");
    for (int32_t i = 0; i < LEAGUE_BROWSER_CRITERIA; ++i) {
        const int32_t row = 4 + i;
        grid->add_text_cell(0, row, label, CRITERIA[i].label);
        auto* box = new (std::nothrow) WM_LIST_BOX(
            skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
            skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, clamp16(cell_width(1, row) - 1),
            clamp16(row_height - 5), &menu_changed, this, LEAGUE_BROWSER_MENU,
            skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
        // A list box without its popup cannot offer choices and is dropped. The search still
        // works: the filter takes this criterion from the stored value, not from the menu.
        if (box != nullptr && box->popup == nullptr) {
            delete box;
            box = nullptr;
        }
        if (box == nullptr)
            continue;
        for (int32_t k = 0; k < CRITERIA[i].count; ++k)
            box->add_item(CRITERIA[i].items[k].text, false, CRITERIA[i].items[k].value);
        // A stored value no item has (a damaged profile) shows "I don't care".
        box->select_index(0, true);
        box->select_by_value(local_user.league_browser_criteria[i], true);
        if (place(1, row, box))
            menus[i] = box;
    }
    grid->add_button_cell(1, 9, "Start Search", skin_style(STYLE_DIALOG_BUTTON_POSITIVE_ACTION), &handle_callback,
                          this, LEAGUE_BROWSER_START_SEARCH, WM_BUTTON_EVENT_CLICK);
    add_child(grid, true);
    return true;
}

// Replaces the form with one row per entry of results, below a title row. The height allows for at
// least two rows, the titles and one league, even in a very low room.
bool SKARVET_LEAGUE_BROWSER::build_table()
{
    remove_grid();
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t row_height = dialog_form_row_height();
    grid = new (std::nothrow)
        WM_GRID(0, 4, clamp16(room_width - 3), clamp16(std::max(room_height - 3, 4 + 2 * row_height)),
                clamp16(row_height), 8, TABLE_WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID),
                skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    if (grid == nullptr)
        return false;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    const char* titles[8] = {"Name (Click to open web site)", "Teams", "Open", "Format", "Rosters", "S/W", "D/S",
                             ""};
    for (int32_t c = 0; c < 8; ++c)
        grid->add_text_cell(c, 0, label, titles[c]);
    for (size_t i = 0; i < results.size(); ++i) {
        const ONLINE_WORLD_ENTRY& world = results[i];
        // Row 0 holds the titles, so results[0] stands in row 1. The button codes use the index
        // and not the row: the first league gets 3000 for its link and 2000 for its join button.
        const int32_t row = int32_t(i) + 1;
        const std::string tip = league_browser_tool_tip(world);
        auto* link = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_HYPER_TEXT_BUTTON), 0, 0, -1, -1, world.title.c_str(), tip.c_str(),
                      &handle_callback, this, LEAGUE_BROWSER_FIRST_LINK + int32_t(i), WM_BUTTON_EVENT_CLICK);
        if (link && !grid->set_cell_object(0, row, link))
            delete link;
        grid->add_text_cell(1, row, label, std::to_string(world.number_of_teams).c_str());
        grid->add_text_cell(2, row, label, world.openforgmrequests ? "X" : "");
        grid->add_text_cell(3, row, label, league_format_text(world.league_format));
        grid->add_text_cell(4, row, label, league_rosters_text(world.league_rosters));
        grid->add_text_cell(5, row, label, std::to_string(world.sims_per_week).c_str());
        grid->add_text_cell(6, row, label, std::to_string(world.days_per_sim).c_str());
        // Only a league open for requests gets a join button; in the others the last cell stays
        // empty.
        if (world.openforgmrequests) {
            auto* join = new (std::nothrow)
                WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), 0, 0, JOIN_BUTTON_WIDTH - 1, clamp16(row_height - 5),
                          "Request to join", nullptr, &handle_callback, this,
                          LEAGUE_BROWSER_FIRST_JOIN + int32_t(i), WM_BUTTON_EVENT_CLICK);
            if (join && !grid->set_cell_object(7, row, join))
                delete join;
        }
    }
    add_child(grid, true);
    show_buttons_by_code(true, LEAGUE_BROWSER_NEW_SEARCH);
    results_shown = true;
    return true;
}

// Text fields that are missing, as while the table is shown, count as empty. The menus are not
// read, since menu_changed() has already stored their choices.
std::string SKARVET_LEAGUE_BROWSER::current_filter() const
{
    return build_worlds_filter(name_field ? name_field->get_text() : "",
                               teams_min_field ? teams_min_field->get_text() : "",
                               teams_max_field ? teams_max_field->get_text() : "", local_user.league_browser_criteria);
}

// Asks the service at once, but only marks the table as due: the clicked button sits in the grid
// that building the table would delete. A failed or empty search leaves the form and the earlier
// results as they are.
void SKARVET_LEAGUE_BROWSER::start_search()
{
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    const std::string filter = current_filter();
    // Every failure of the search (no service, no connection, an error
    // answer) ends as an empty answer.
    if (service == nullptr || !service->search_worlds("browser", filter.c_str(), 0, false) ||
        service->world_list.empty()) {
        msgbox("Browse Leagues", "No leagues found for this search!");
        return;
    }
    results = service->world_list;
    results_pending = true;
}

// Only one entry dialog is open at a time; one still open for another league is closed before the
// row changes. An empty message is accepted.
void SKARVET_LEAGUE_BROWSER::open_join_dialog(int32_t row)
{
    close_join_dialog();
    league_browser_join_row = row;
    auto* entry = new (std::nothrow) ENTER_TEXT_DIALOG(
        nullptr, "Request to Join", "Enter a message to the commish:", nullptr, "", JOIN_MESSAGE_LENGTH,
        ENTER_TEXT_EMPTY_OK, DIALOG_BUTTON_LAYOUT{"OK", 0, LEAGUE_BROWSER_JOIN_OK, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, LEAGUE_BROWSER_JOIN_CANCEL, DIALOG_BUTTON_NEGATIVE}, &join_dialog_callback,
        0);
    if (entry == nullptr)
        return;
    join_dialog = entry;
    wm_add_popup(entry, wm_areas[WM_AREA_CONTENT], false);
    entry->show(true);
}

// The popup list is asked first because the entry dialog may have left the screen already; then
// only the pointer is cleared.
void SKARVET_LEAGUE_BROWSER::close_join_dialog()
{
    if (join_dialog != nullptr && wm_state.popups.contains(join_dialog))
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], join_dialog, true);
    join_dialog = nullptr;
}

// The row is checked against results before use, and the entry dialog must still exist because its
// text is read here. Each way out shows one box, and code 1061 is the one refusal with a message
// of its own.
void SKARVET_LEAGUE_BROWSER::send_join_request()
{
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    const int32_t row = league_browser_join_row;
    if (row < 0 || size_t(row) >= results.size() || service == nullptr || join_dialog == nullptr) {
        msgbox("Error", "Invalid world object index or missing object.");
        return;
    }
    // The request names the league and the user's message, nothing of a
    // loaded game: the start screen, where the browser opens, has none.
    if (!service->request_to_join(results[size_t(row)].worldid, join_dialog->get_text())) {
        if (service->error_code == 1061)
            msgbox("Failure", "You reached the maximum number of requests for this online league.");
        else
            msgbox("Error", "Could not send request.");
        return;
    }
    msgbox("Success",
           "Request sent. The commish of the league will get your request when he logs in to his league next time.");
}

int32_t SKARVET_LEAGUE_BROWSER::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("SKARVET_LEAGUE_BROWSER::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("SKARVET_LEAGUE_BROWSER::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return static_cast<SKARVET_LEAGUE_BROWSER*>(dialog)->handle(sender, code);
}

// The five menus share one callback and one code, so the menu is found by its pointer. A list box
// not yet entered in menus matches none and stores nothing.
int32_t SKARVET_LEAGUE_BROWSER::menu_changed(WM_LIST_BOX* list_box, void* dialog, int32_t)
{
    auto* browser = static_cast<SKARVET_LEAGUE_BROWSER*>(dialog);
    if (browser == nullptr || list_box == nullptr)
        return 0;
    for (int32_t i = 0; i < LEAGUE_BROWSER_CRITERIA; ++i)
        if (browser->menus[i] == list_box)
            local_user.league_browser_criteria[i] = int16_t(list_box->selected_value);
    return 0;
}

// Row codes are tested before the fixed ones. With five leagues found, 3002 opens the site of
// results[2] and 2002 writes to its commissioner. A link code past the last league does nothing.
int32_t SKARVET_LEAGUE_BROWSER::handle(WM_SCREEN_OBJECT*, int32_t code)
{
    if (code >= LEAGUE_BROWSER_FIRST_LINK && size_t(code - LEAGUE_BROWSER_FIRST_LINK) < results.size()) {
        open_url_in_browser(results[size_t(code - LEAGUE_BROWSER_FIRST_LINK)].league_link.c_str());
        return 0;
    }
    if (code >= LEAGUE_BROWSER_FIRST_JOIN && code < LEAGUE_BROWSER_FIRST_LINK) {
        open_join_dialog(code - LEAGUE_BROWSER_FIRST_JOIN);
        return 0;
    }
    switch (code) {
    case LEAGUE_BROWSER_HELP:
        open_help_page(this, 1, SKARVET_LEAGUE_BROWSER_ID, nullptr);
        return 0;
    case LEAGUE_BROWSER_CLOSE:
        return WM_RESULT_REMOVE_POPUP;
    case LEAGUE_BROWSER_START_SEARCH:
        // Ignores a second click that comes before the table has replaced the form.
        if (!results_shown && !results_pending)
            start_search();
        return 0;
    case LEAGUE_BROWSER_NEW_SEARCH:
        form_pending = true;
        return 0;
    case LEAGUE_BROWSER_JOIN_OK:
        send_join_request();
        // Returning WM_RESULT_REMOVE_POPUP takes the entry dialog off the screen, so the browser
        // forgets it here and will not try to close it again. This happens whether or not the
        // request could be sent, so its text must be read before.
        join_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case LEAGUE_BROWSER_JOIN_CANCEL:
        join_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    default:
        return 0;
    }
}

// Runs each frame. F1 is marked as used and the key queue closed before the help page opens; that
// frame ends there, and a pending switch waits for the next one.
int32_t SKARVET_LEAGUE_BROWSER::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, SKARVET_LEAGUE_BROWSER_ID, nullptr);
        return 0;
    }
    close_key_queue();
    // The flag is cleared before building, so a failure is reported once and not in each frame. If
    // both flags are set, the table comes first and the form one frame later.
    if (results_pending) {
        results_pending = false;
        if (!build_table())
            error_msgbox("SKARVET_LEAGUE_BROWSER::monitor - unable to build the result table");
    } else if (form_pending) {
        form_pending = false;
        if (!build_form())
            error_msgbox("SKARVET_LEAGUE_BROWSER::monitor - unable to build the search form");
    }
    // Showing the dialog shows every button: "New Search" belongs to the
    // result table only.
    if (WM_BUTTON* new_search = find_button(LEAGUE_BROWSER_NEW_SEARCH);
        new_search && (new_search->shown != 0) != results_shown)
        show_buttons_by_code(results_shown, LEAGUE_BROWSER_NEW_SEARCH);
    return DIALOG_BASE::monitor();
}

// The start screen's way in. False means only that the dialog could not be allocated; a form that
// failed to build has already been reported by the constructor, and the dialog opens all the same.
bool open_skarvet_league_browser(WM_EVENT_CALLBACK owner)
{
    auto* dialog = new (std::nothrow) SKARVET_LEAGUE_BROWSER(owner);
    if (dialog == nullptr)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}
