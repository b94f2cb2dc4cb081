/*
 * Builds the ballpark page and routes what its widgets send back. On a build, create_page first
 * resolves the park from park_id, then puts up the frame, the view of the chosen tab, the header,
 * the title and the menus. Widget codes enter through handle_page, which checks that there is a
 * park and that the user may change it, then offers the code to one command method after another
 * until one takes it. Commands change the model or the page's park_id and picture_set, and the
 * next build shows the result. A page link carries the user, the park and the picture set between
 * visits.
 */
#include "pages/world/park_page.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "pages/world/park_page_rows.h"
#include "platform/sys/window.h"
#include "reports/kml_export.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t HEADER_LIST_WIDTH = 240;
constexpr int32_t HEADER_LIST_HEIGHT = 19;
constexpr int32_t MENU_HEIGHT = 21;
constexpr int32_t MENU_MARGIN = 16;
constexpr int32_t USA_NATION_ID = 206;

// Both arrays are indexed by the picture set number, so their order must follow the PARK_SET
// values: 0 day, 1 night, 2 diagram.
const char* const PICTURE_SET_ENTRIES[] = {"Day Picture & Coordinates", "Night Picture & Coordinates",
                                           "Diagram Picture & Coordinates"};
const char* const PICTURE_SET_TEXTS[] = {"day-time picture", "night-time picture", "diagram picture"};

struct MENU_ENTRY {
    const char* caption;
    int32_t code;
    bool separator_before;
};
constexpr MENU_ENTRY FILE_MENU[] = {
    {"Export this park's data to a file", PARK_CODE_ASK_EXPORT, false},
    {"Export all ballparks", PARK_CODE_ASK_EXPORT_ALL, false},
    {"Manually import data from file into this park", PARK_CODE_CHOOSE_IMPORT_FILE, true},
    {"Auto-import data from file into this park", PARK_CODE_AUTO_IMPORT, true},
    {"Auto-import all ballparks", PARK_CODE_CHOOSE_IMPORT_FOLDER, false},
};

// A park shown with the game's rights: in an online league only the
// commissioner changes parks.
bool parks_locked()
{
    // Without a database or world, or outside online mode, nothing is locked. In an online league
    // a missing active manager counts as locked, so the doubt falls on the side of refusing
    // changes.
    const DATABASE* database = current_database;
    const WORLD* world = database ? database->world : nullptr;
    if (!world || !world->settings.online_league_mode)
        return false;
    const HUMAN_MANAGER* manager = database->active_human_manager;
    return !manager || !manager->has_commissioner_rights();
}

// The commands that only show or choose; every other one changes a park.
bool only_looks(int32_t code)
{
    switch (code) {
    case PARK_CODE_CHOOSE_PARK: case PARK_CODE_PICTURE_SET: case PARK_CODE_SHOW_MAP: case PARK_CODE_PICTURE_HELP:
    case PARK_CODE_COPY_COORDINATES: case PARK_CODE_WEATHER_NATION: case PARK_CODE_ASK_EXPORT:
    case PARK_CODE_EXPORT: case PARK_CODE_ASK_EXPORT_ALL: case PARK_CODE_EXPORT_ALL:
        return true;
    default:
        return false;
    }
}

WM_MENU* make_menu(const char* caption)
{
    WM_MENU* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, MENU_HEIGHT}, .caption = caption});
    // A menu without its popup is useless, because add_entry writes straight into popup. Deleting
    // null does nothing, so one branch serves both failures.
    if (!menu || !menu->popup) {
        delete menu;
        log_failed_widget("WM_MENU", "a park page menu could not be made");
        return nullptr;
    }
    menu->set_text(caption, true);
    // The layout makes the menu 1 wide, so the margin has to be added after the caption is set and
    // the width is known: a width of 70 becomes 86.
    menu->resize(int16_t(menu->width + MENU_MARGIN), menu->height, true);
    return menu;
}

// Returns the new entry's button so that the caller can change its state, as build_menus does for
// the paste entry.
WM_BUTTON* add_entry(WM_MENU* menu, const char* caption, int32_t code, bool separator_before)
{
    return menu->popup->add_item(&page_event_callback, widget_code(code), 0, separator_before, caption);
}

// The park at position 0 of the list, whatever its id; null without a database or with an empty
// list.
PARK* first_park()
{
    return current_database && current_database->parks.count > 0
               ? static_cast<PARK*>(current_database->parks.get(0))
               : nullptr;
}

}  // namespace

// Any number outside 0 to 2 gives the day text, matching the day set that resolve_park falls back
// to.
const char* park_picture_set_text(int32_t set)
{
    return set >= 0 && set <= 2 ? PICTURE_SET_TEXTS[set] : PICTURE_SET_TEXTS[0];
}

bool read_park_page_link(DATA_DEVICE* device, PARK_PAGE_LINK_DATA* data)
{
    // Reading into a local first keeps the caller's record whole: if the third value is missing,
    // the two already read are thrown away. The order must stay the same as in
    // write_park_page_link.
    PARK_PAGE_LINK_DATA read;
    if (!device || !data || !read_long(device, &read.user_id) || !read_long(device, &read.park_id) ||
        !read_long(device, &read.picture_set))
        return false;
    *data = read;
    return true;
}

bool write_park_page_link(DATA_DEVICE* device, const PARK_PAGE_LINK_DATA& data)
{
    // Writing stops at the first failure, so a false result can leave part of the record in the
    // device.
    return device && write_long(device, data.user_id) && write_long(device, data.park_id) &&
           write_long(device, data.picture_set);
}

int32_t park_weather_nation(int32_t park_id)
{
    const DATABASE* database = current_database;
    const LEAGUE* found = nullptr;
    // There is no break, so a later match replaces an earlier one. With teams 3 and 17 of the list
    // both in the park, the league of team 17 decides; if that league cannot be found, the one
    // from team 3 stands. Without a database or world the loop never runs and the USA id is
    // returned.
    for (int32_t i = 0; database && database->world && i < database->teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database->teams.get(i));
        if (team && team->park_id == park_id)
            if (const LEAGUE* league = database->world->get_league(team->league_id))
                found = league;
    }
    return found ? found->nation_id : USA_NATION_ID;
}

PARK_PAGE::PARK_PAGE(int32_t park, int32_t tab, int32_t set) : PAGE_BASE(PARK_PAGE_ID)
{
    park_id = park;
    tab_id = tab;
    picture_set = set;
    weather_nation_id = park_weather_nation(park_id);
}

PARK_PAGE::PARK_PAGE(PAGE_LINK* link) : PAGE_BASE(PARK_PAGE_ID)
{
    // The link holds no tab: the page opens on the profile, as every page
    // that opens it asks.
    tab_id = PARK_TAB_PROFILE;
    PARK_PAGE_LINK_DATA data;
    // After a failed read the member defaults remain: user 0, park 0 and the day set. The page
    // still opens, and resolve_park shows the first park if none has id 0.
    if (!read_park_page_link(link, &data)) {
        error_msgbox("PARK_PAGE::PARK_PAGE - unable to read user id from page link");
    } else {
        user_id = data.user_id;
        park_id = data.park_id;
        picture_set = data.picture_set;
    }
    weather_nation_id = park_weather_nation(park_id);
}

PARK_PAGE::~PARK_PAGE() = default;

bool PARK_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The tab is not part of the record, so a page reopened from its link starts on the profile
    // again.
    if (!write_park_page_link(link, PARK_PAGE_LINK_DATA{user_id, park_id, picture_set}))
        fatal_error_exit("PARK_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

int32_t PARK_PAGE::monitor()
{
    return monitor_with_help(tab_id);
}

// Turns park_id into the park pointer for this build. An id that finds no park falls back to the
// first park of the list; false means there is none at all, and create_page then builds the empty
// page.
bool PARK_PAGE::resolve_park()
{
    park = current_database ? current_database->get_park(park_id) : nullptr;
    if (!park)
        park = first_park();
    if (!park)
        return false;
    // A damaged link's set shows the day picture.
    if (picture_set < PARK_SET_DAY || picture_set > PARK_SET_DIAGRAM)
        picture_set = PARK_SET_DAY;
    // The set must be corrected before this call, since it decides which pictures are loaded. Day
    // and diagram both pass false.
    park->load_pictures(picture_set == PARK_SET_NIGHT);
    // After a fallback the id must follow the park really shown, because tab changes and page
    // links are made from park_id, not from the pointer.
    park_id = park->park_id;
    return true;
}

void PARK_PAGE::create_page()
{
    // These pointers belong to the previous build. They are cleared before anything can return
    // early, so no later check mistakes an old widget for a current one.
    frame = nullptr;
    drop_area = nullptr;
    hints[0] = hints[1] = nullptr;
    file_dialog = nullptr;
    if (!resolve_park()) {
        build_empty_page();
        return;
    }
    // The frame comes first because the header and the menus are added to it.
    build_frame();
    switch (tab_id) {
    case PARK_TAB_PROFILE: create_profile_view(); break;
    case PARK_TAB_BALL_LOCATIONS: create_ball_locations_view(); break;
    case PARK_TAB_WEATHER: create_weather_view(); break;
    // The pictures tab and any unknown tab number end up here.
    default: create_pictures_view(); break;
    }
    build_header();
    // A title that cannot be set leaves the page without its menus; a park with an empty name
    // still gets them.
    if (build_title())
        build_menus();
}

void PARK_PAGE::build_frame()
{
    set_panel_tab(&tabs[0], "Park Profile", 0, PARK_TAB_PROFILE);
    set_panel_tab(&tabs[1], "Pictures & Coordinates", 0, PARK_TAB_PICTURES);
    set_panel_tab(&tabs[2], "Ball Locations", 0, PARK_TAB_BALL_LOCATIONS);
    set_panel_tab(&tabs[3], "Weather", 0, PARK_TAB_WEATHER);
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                                 .tabs = tabs,
                                                                 .tab_count = 4,
                                                                 .selected_id = tab_id,
                                                                 .options = PANEL_FRAME_HOLDER});
    // Ending the program here is what lets the other build methods use frame without checking it.
    if (!frame)
        fatal_error_exit("PARK_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
}

// A game without parks: the page says so and offers only a new park.
void PARK_PAGE::build_empty_page()
{
    build_frame();
    if (WM_GRID* grid = park_rows::add_grid(frame, 0, 0, frame->get_content_width() - 1,
                                            frame->get_content_height() - 1))
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_ENTRY_LEFT), "The game has no ballparks yet.");
    if (WM_MENU* actions = make_menu("Action")) {
        add_entry(actions, "Add new park", PARK_CODE_ADD_PARK, false);
        actions->position_popup();
        frame->add_toolbar_button(actions);
    }
}

void PARK_PAGE::build_header()
{
    // Only these two tabs get the picture set list; the map button below goes on all four.
    if (tab_id == PARK_TAB_PICTURES || tab_id == PARK_TAB_BALL_LOCATIONS) {
        auto* list = make_widget<WM_LIST_BOX>(
            nullptr, WM_LIST_BOX_LAYOUT{.rect = {0, 0, HEADER_LIST_WIDTH, HEADER_LIST_HEIGHT},
                                        .item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                        .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                        .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                        .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                        .code = PARK_CODE_PICTURE_SET});
        if (list) {
            // The set number is both the index of the caption and the value of the item, so the
            // value chosen in the list can go straight into picture_set.
            for (int32_t set = PARK_SET_DAY; set <= PARK_SET_DIAGRAM; ++set)
                list->add_item(PICTURE_SET_ENTRIES[set], false, set);
            list->select_by_value(picture_set, true);
            frame->add_header_object(list);
        }
    }
    if (auto* map = make_widget<WM_BUTTON>(
            nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                      .caption = "SHOW BALLPARK ON A MAP",
                                      .code = PARK_CODE_SHOW_MAP,
                                      .tool_tip = "Shows the park on a map (if a map viewer is installed and "
                                                  "coordinates are set properly)"}))
        frame->add_header_object(map);
    frame->arrange_header_objects();
}

bool PARK_PAGE::build_title()
{
    // A nameless park sets no title, but this counts as success so that the menus are still built.
    if (park->name.is_empty())
        return true;
    if (!set_title(park->name.c_str(), "", park->name.c_str())) {
        error_msgbox("PARK_PAGE::create_page - unable to set title");
        return false;
    }
    return true;
}

void PARK_PAGE::build_menus()
{
    // The two menus are independent: if this one cannot be made, the action menu is still tried.
    if (WM_MENU* files = make_menu("Import / Export")) {
        for (const MENU_ENTRY& entry : FILE_MENU)
            add_entry(files, entry.caption, entry.code, entry.separator_before);
        files->position_popup();
        frame->add_toolbar_button(files);
    }
    WM_MENU* actions = make_menu("Action");
    if (!actions)
        return;
    // The caption is put together at each build, so it names the set being shown: with picture_set
    // 1 it reads "Assign night-time picture coordinates & ball locations to all parks".
    std::string assign = std::string("Assign ") + park_picture_set_text(picture_set) +
                         " coordinates & ball locations to all parks";
    add_entry(actions, "Add new park", PARK_CODE_ADD_PARK, false);
    add_entry(actions, assign.c_str(), PARK_CODE_ASK_ASSIGN_COORDINATES, true);
    add_entry(actions, "Reset all coordinates & ball locations", PARK_CODE_RESET_COORDINATES, false);
    add_entry(actions, "Copy current coordinates & ball locations", PARK_CODE_COPY_COORDINATES, false);
    // Greyed out until something has been copied. The copy command requests a refresh, and the
    // rebuilt menu then enables the entry.
    if (WM_BUTTON* paste = add_entry(actions, "Paste coordinates & ball locations", PARK_CODE_PASTE_COORDINATES,
                                     false))
        paste->set_enabled(clipboard_filled);
    add_entry(actions, "Assign neutral park factors to all parks", PARK_CODE_ASK_NEUTRAL_FACTORS, true);
    add_entry(actions, "Randomize park factors of this park", PARK_CODE_ASK_RANDOM_FACTORS, false);
    actions->position_popup();
    frame->add_toolbar_button(actions);
}

// Only shows the question. OK sends positive_code back to this page, where it passes through
// handle_page and its rights check like any other code; Cancel sends PAGE_CODE_DISMISS.
void PARK_PAGE::ask(int32_t positive_code, const char* text)
{
    show_confirm_box("Cancel", -1, this, positive_code, PAGE_CODE_DISMISS, "OK", "Question", text);
}

// The order of the checks matters: tab changes and dismissals come before the tests for a park and
// for rights, so they also work on the empty page and in a locked league.
int32_t PARK_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // The frame reports a newly selected tab. A tab change opens a new page with the same park and
    // picture set instead of rebuilding this one.
    if (frame && object == frame) {
        if (!open_page<PARK_PAGE>(park_id, frame->selected_id, picture_set))
            fatal_error_exit("PARK_PAGE::handle_page - unable to create PARK page");
        return WM_RESULT_SWITCH;
    }
    if (code == PAGE_CODE_DISMISS) {
        // The file dialog's Cancel: the next "..." may open one again.
        file_dialog = nullptr;
        return PAGE_BASE::handle_page(object, code, value);
    }
    // The empty page has no park, so only the command that adds one gets through. The commands
    // rely on this check when they dereference park and current_database.
    if (!current_database || (!park && code != PARK_CODE_ADD_PARK))
        return WM_RESULT_NONE;
    if (!only_looks(code) && parks_locked())
        return WM_RESULT_NONE;
    // In this chain WM_RESULT_HANDLED means that the method does not know the code and the next
    // one should be asked. Any other result, WM_RESULT_NONE included, ends the search.
    for (auto command : {&PARK_PAGE::frame_command, &PARK_PAGE::profile_command, &PARK_PAGE::pictures_command,
                         &PARK_PAGE::weather_command, &PARK_PAGE::files_command}) {
        const int32_t result = (this->*command)(object, code, value);
        if (result != WM_RESULT_HANDLED)
            return result;
    }
    return PAGE_BASE::handle_page(object, code, value);
}

int32_t PARK_PAGE::frame_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    DATABASE& database = *current_database;
    const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
    // A list box brings its choice in selected_value; for every other widget the value sent with
    // the code counts.
    const int32_t chosen = list ? list->selected_value : value;
    switch (code) {
    case PARK_CODE_CHOOSE_PARK:
        // Only the id changes here; the park pointer stays on the old park until the rebuild
        // resolves it again.
        park_id = chosen;
        return WM_RESULT_REBUILD_PAGE;
    case PARK_CODE_PICTURE_SET:
        picture_set = chosen;
        request_refresh();
        return WM_RESULT_NONE;
    case PARK_CODE_SHOW_MAP: {
        KELM_STRING file_name;
        // The viewer is opened only when the export succeeded and file_name tells which file to
        // show.
        if (export_kml_files(KML_PARK, &file_name, 0, park))
            shell_open_regular_file(database.kml_folder, file_name.c_str());
        return WM_RESULT_NONE;
    }
    case PARK_CODE_ADD_PARK: {
        const int32_t added = add_new_park(database);
        // An id of 0 means that no park was added, so the page stays on the current one. Otherwise
        // it moves to the new park, which is also the way out of the empty page.
        if (added == 0)
            return WM_RESULT_NONE;
        park_id = added;
        request_refresh();
        show_message_box_with_help(0, area_index, "Information", "Added the park, it is named 'New Ballpark' by default.");
        return WM_RESULT_NONE;
    }
    case PARK_CODE_ASK_ASSIGN_COORDINATES: {
        const std::string text = std::string("ARE YOU SURE? This will assign the ") +
                                 park_picture_set_text(picture_set) +
                                 " coordinates & ball locations to all ballparks in the database.";
        ask(PARK_CODE_ASSIGN_COORDINATES, text.c_str());
        return WM_RESULT_NONE;
    }
    case PARK_CODE_ASSIGN_COORDINATES:
        // The confirmed half of the question above. It uses the set shown when OK arrives and
        // returns WM_RESULT_REMOVE_POPUP to take the question box away, as the other confirmed
        // commands do.
        assign_coordinates_to_all_parks(database, *park, picture_set);
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    case PARK_CODE_RESET_COORDINATES:
        reset_park_coordinates(*park);
        request_refresh();
        return WM_RESULT_NONE;
    case PARK_CODE_COPY_COORDINATES:
        if (const PARK_COORDINATES* points = park_coordinate_set(*park, picture_set)) {
            // The points are copied by value, so editing this park or choosing another one leaves
            // the clipboard as it was. If the park has no points for the set, the earlier contents
            // stay.
            coordinates_clipboard = *points;
            clipboard_filled = true;
        }
        request_refresh();
        return WM_RESULT_NONE;
    case PARK_CODE_PASTE_COORDINATES:
        // Checked again although the menu entry is disabled, so that an empty clipboard can never
        // overwrite a park's points.
        if (clipboard_filled)
            paste_park_coordinates(*park, picture_set, coordinates_clipboard);
        request_refresh();
        return WM_RESULT_NONE;
    case PARK_CODE_ASK_RANDOM_FACTORS:
        ask(PARK_CODE_RANDOM_FACTORS,
            "ARE YOU SURE? This will assign random park factors and dimensions to this ballpark.");
        return WM_RESULT_NONE;
    case PARK_CODE_RANDOM_FACTORS:
        randomize_park_factors(*park);
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    case PARK_CODE_ASK_NEUTRAL_FACTORS:
        ask(PARK_CODE_NEUTRAL_FACTORS,
            "ARE YOU SURE? This will assign neutral park factors to all ballparks in the database.");
        return WM_RESULT_NONE;
    case PARK_CODE_NEUTRAL_FACTORS:
        assign_neutral_park_factors(database);
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    case PARK_CODE_PICTURE_HELP:
        open_help_page(2, PARK_PAGE_ID, 0);
        return WM_RESULT_NONE;
    default:
        // Not a code of this method: handle_page goes on to the profile, pictures, weather and
        // file commands.
        return WM_RESULT_HANDLED;
    }
}

PARK_COORDINATES* PARK_PAGE::shown_park_points()
{
    // Follows picture_set, so the result is the day, night or diagram points as chosen in the
    // header; null while no park is resolved.
    return park ? park_coordinate_set(*park, picture_set) : nullptr;
}

namespace {

PAGE_BASE* park_page_from_link(PAGE_LINK* link)
{
    // With std::nothrow a failed allocation gives the caller null instead of an exception.
    return new (std::nothrow) PARK_PAGE(link);
}

// The park, the tab (the profile by default) and the picture set.
PAGE_BASE* park_page_from_arguments(const int32_t* arguments, int32_t count)
{
    // Each argument is read only if count covers it, and the rest take defaults: {12, 4} opens
    // park 12 on the weather tab with the day set. With no arguments the park id is 0, and
    // resolve_park settles which park that shows.
    return new (std::nothrow) PARK_PAGE(count > 0 ? arguments[0] : 0, count > 1 ? arguments[1] : PARK_TAB_PROFILE,
                                        count > 2 ? arguments[2] : PARK_SET_DAY);
}

}  // namespace

void register_park_page()
{
    // Two ways to make the page under one id: from a saved link, which always opens the profile,
    // and from a list of numbers, which can name the tab.
    register_page_class(PARK_PAGE_ID, &park_page_from_link);
    register_page_constructor(PARK_PAGE_ID, &park_page_from_arguments);
}
