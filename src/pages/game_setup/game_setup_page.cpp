/*
 * Builds the game setup page inside one panel frame and carries out the commands its controls
 * send. create_page clears what the last build left, settles on a league and view that exist, and
 * fills the frame with the selector, the functions or a tab drawn by the settings editor.
 * handle_page then sorts what comes back in an order that matters: the lock, date selectors, typed
 * fields, tab changes, code ranges and at last single commands. The editor sees the page through
 * GAME_SETUP_SETTINGS_HOST, so both work on the same selected league, view and structure plan. A
 * changed selection shows up after a rebuild or on a new page.
 */
#include "pages/game_setup/game_setup_page.h"

#include "model/world/world_options.h"
#include "pages/setup_dialogs/edit_profile_dialog.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/injury_tables.h"
#include "model/league/league.h"
#include "model/league/league_setup_commands.h"
#include "model/newgame/names_database.h"
#include "model/newgame/running_game_leagues.h"
#include "model/newgame/world_template.h"
#include "model/pictures/baseball_cards.h"
#include "model/player/scouting_cleanup.h"
#include "model/season/league_allstars.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_league_functions.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/league_settings/league_structure_tab.h"
#include "pages/league_settings/wm_settings_grid.h"
#include "pages/setup_dialogs/load_template_dialog.h"
#include "pages/setup_dialogs/playoff_dialog.h"
#include "pages/league_settings/league_modifier_rows.h"
#include "pages/league_settings/league_season_options.h"
#include "pages/setup_dialogs/select_nation_dialog.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "platform/data_device.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "reports/reports_set.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t HEADER_MENU_HEIGHT = 21;
constexpr int32_t HEADER_MENU_MARGIN = 0;  // beside the caption
constexpr int32_t TEMPLATE_NAME_LENGTH = 32;
constexpr int32_t HELP_TEMPLATE_EXISTS = 20000013;
constexpr int32_t HELP_SCOUTING_CLEAN_UP = 20000052;
constexpr int32_t NO_HELP = -1;

// The world-wide views ahead of the league's tabs.
struct WORLD_TAB {
    const char* caption;
    // Serves as the tab's id as well, which tab_caption and the frame's selected tab are matched
    // against.
    int32_t view;
};
// The league selector counts as a world-wide view too but has no entry here, so no tab leads to it
// and tab_caption names it separately.
constexpr WORLD_TAB WORLD_TABS[] = {
    {"Global Setup", GAME_SETUP_VIEW_GLOBAL},        {"Player & Picture Options", GAME_SETUP_VIEW_PLAYERS_PICTURES},
    {"AI Options", GAME_SETUP_VIEW_AI},              {"Almanac Options", GAME_SETUP_VIEW_ALMANAC},
    {"Online Options", GAME_SETUP_VIEW_ONLINE},
};

// Relies on the world-wide views being numbered without a league view between the two ends. A
// league view given a number inside this range would be handed to the world settings builder.
bool is_world_view(int32_t view)
{
    return view >= GAME_SETUP_VIEW_SELECT_LEAGUE && view <= GAME_SETUP_VIEW_ONLINE;
}

// The running game's world (the page never edits the one being created).
WORLD* setup_world()
{
    // Null while no database is loaded, so callers test the result before using it.
    return current_database ? current_database->world : nullptr;
}

// The world's first league not marked deleted; null without one.
LEAGUE* first_league(const WORLD* world)
{
    // A null world ends the loop at once and gives null, as does a world whose leagues are all
    // deleted.
    for (int32_t i = 0; world && i < world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(world->leagues.get(i)); league && !league->deleted)
            return league;
    return nullptr;
}

// A league button's or entry's text: the name, and the level below the top.
std::string league_entry_text(const LEAGUE& league)
{
    std::string text = league.name.c_str();
    // A league of level 1 shows its bare name. One of level 2 gets the level's text in brackets,
    // so "Lakes" becomes "Lakes (" plus that text plus ")".
    if (league.league_level > 1) {
        text += " (";
        text += league_level_text(league.league_level, false);
        text += ")";
    }
    return text;
}

// A header menu as wide as its caption; its items send the page's codes.
WM_MENU* make_header_menu(const char* caption)
{
    // Starts one pixel wide; the caption set below gives the real width, to which the margin is
    // added.
    WM_MENU* menu =
        make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, HEADER_MENU_HEIGHT}, .caption = caption});
    if (!menu)
        return nullptr;
    menu->set_text(caption, true);
    menu->resize(clamp16(menu->width + HEADER_MENU_MARGIN), menu->height, true);
    return menu;
}

// The value comes back to handle_page with the code. That is how one code serves a whole list,
// such as every league in the league menu.
void add_menu_item(WM_MENU* menu, int32_t code, int32_t value, bool separator_before, const char* text)
{
    menu->popup->add_item(&page_event_callback, widget_code(code), value, separator_before, text);
}

// These entries are sent with the value 0, so each must have a code of its own. A null menu, or a
// submenu that could not be made, simply leaves the entries out.
void add_entries_submenu(WM_MENU* menu, const char* caption, const std::vector<SETUP_MENU_ENTRY>& entries,
                         bool separator_before)
{
    WM_MENU* sub = menu && menu->popup ? menu->popup->add_submenu(caption, separator_before) : nullptr;
    if (!sub || !sub->popup)
        return;
    sub->button_flags |= WM_BUTTON_ICON_RIGHT;
    if (const IMAGE* arrow = get_skin_image(IMAGE_MENU_ARROW_RIGHT, nullptr))
        sub->set_image(arrow);
    for (const SETUP_MENU_ENTRY& entry : entries)
        sub->popup->add_item(&page_event_callback, widget_code(entry.code), 0, entry.separator_before,
                             entry.text.c_str());
    sub->position_popup();
}

// A frame without a header row does not take the object.
void add_header(PANEL_FRAME* frame, WM_SCREEN_OBJECT* object)
{
    // Takes over the object whatever happens: either the frame holds it afterwards or it is
    // deleted here, so the caller must not touch it again. Null is accepted, which lets the make
    // functions' results be passed in directly.
    if (!object)
        return;
    if (WM_MENU* menu = dynamic_cast<WM_MENU*>(object))
        menu->position_popup();
    frame->add_header_object(object);
    // The frame does not report a refusal, so the last header object is compared with the one just
    // offered; if it differs, nobody holds the object and it would leak.
    if (frame->header_objects.empty() || frame->header_objects.back() != object)
        delete object;
}

// "All Levels", the minor levels after a separator, then the college and
// high-school feeders after another.
WM_MENU* make_add_minor_league_menu()
{
    WM_MENU* menu = make_header_menu("Add Minor League");
    if (!menu)
        return nullptr;
    SETTINGS_CHOICES entries;
    add_minor_league_entries(&entries);
    // The entry's value travels with the menu item and is turned back into a level by
    // add_minor_leagues.
    for (const SETTINGS_CHOICE& entry : entries)
        add_menu_item(menu, GAME_SETUP_CODE_ADD_MINOR_LEAGUE, entry.value,
                      entry.value == ADD_MINOR_TRIPLE_A || entry.value == ADD_MINOR_COLLEGE, entry.text.c_str());
    return menu;
}

}  // namespace

// The commissioner's functions on the league; entries whose condition
// fails are greyed out.
WM_MENU* GAME_SETUP_PAGE::make_functions_menu(const LEAGUE& league)
{
    // Null when the menu cannot be made; add_header then skips it and the rest of the header is
    // still built.
    WM_MENU* menu = make_header_menu("Functions");
    if (!menu)
        return nullptr;
    for (const LEAGUE_FUNCTION_ENTRY& entry : league_functions_menu(league_functions_context(league)))
        if (WM_BUTTON* item = menu->popup->add_item(&page_event_callback, widget_code(entry.code), 0,
                                                    entry.separator_before, entry.text.c_str()))
            item->set_enabled(entry.enabled);
    // At 1024 pixels the league tabs' header row has no room for two more
    // menus beside the sub tabs: they open from the end of this one.
    add_entries_submenu(menu, "Import/Export", import_export_menu(), true);
    add_entries_submenu(menu, "Colors & Graphics", graphics_menu(league), false);
    return menu;
}

// Reads user id, league id, view and year in the order write_to_page_link writes them. Only a
// missing user id is a failure. A link that ends early counts as read: with two numbers in it,
// view and year keep the values data already had.
bool read_game_setup_page_link(DATA_DEVICE* device, GAME_SETUP_PAGE_LINK_DATA* data)
{
    if (!device || !data)
        return false;
    int32_t user_id = -1;
    if (!read_long(device, &user_id))
        return false;
    data->link_user_id = user_id;
    // Each number goes through a local and is stored only after its read succeeded, so a short
    // link leaves the later fields untouched.
    int32_t value = 0;
    if (!read_long(device, &value))
        return true;
    data->selected_league_id = value;
    if (!read_long(device, &value))
        return true;
    data->view_id = value;
    if (read_long(device, &value))
        data->selected_year = value;
    return true;
}

// League and view are taken unchecked; create_page replaces a league that does not exist, and a
// league view when there is no league at all.
GAME_SETUP_PAGE::GAME_SETUP_PAGE(int32_t league_id, int32_t view)
    : PAGE_BASE(GAME_SETUP_PAGE_ID), selected_league_id(league_id), view_id(view)
{
    structure_plan.reset_to_defaults();
    tab_id = view_id;
}

// The year is set after the delegated constructor has run. A year of 0 makes create_page take the
// league's season year.
GAME_SETUP_PAGE::GAME_SETUP_PAGE(const GAME_SETUP_PAGE_LINK_DATA& data)
    : GAME_SETUP_PAGE(data.selected_league_id, data.view_id)
{
    link_user_id = data.link_user_id;
    selected_year = data.selected_year;
}

// settings_grid is a smart pointer, and destroying it needs the grid's complete type, which is
// included here.
GAME_SETUP_PAGE::~GAME_SETUP_PAGE() = default;

// Must keep the order that read_game_setup_page_link expects. A lost user id is fatal because the
// reader cannot do without it; the other three writes go unchecked, and the reader copes with a
// link that stops after any of them.
bool GAME_SETUP_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, link_user_id))
        fatal_error_exit("GAME_SETUP_PAGE::write_to_page_link - unable to write user id to page link");
    write_long(link, selected_league_id);
    write_long(link, view_id);
    write_long(link, selected_year);
    return true;
}

// Takes both online mode and a password that is not reported empty. An offline world is therefore
// not locked, whatever its password, and neither is a page without a world.
bool GAME_SETUP_PAGE::commissioner_locked()
{
    const WORLD* world = setup_world();
    return world && world->settings.online_league_mode && !world->commish_password_is_empty();
}

// Looked up anew on each call instead of being kept, since the league may be deleted between two
// commands. Callers must expect null.
LEAGUE* GAME_SETUP_PAGE::selected_league()
{
    return find_selected_league(&settings_host);
}

// Runs for each build of the page, so nothing may survive from the last one. The tab table has to
// be ready before the frame, and the view settled before either.
void GAME_SETUP_PAGE::create_page()
{
    frame = nullptr;
    selector_grid = nullptr;
    std::fill(std::begin(function_grids), std::end(function_grids), nullptr);
    roster_file_dialog = nullptr;
    password_dialog = nullptr;
    // The one object here the page owns through a smart pointer, so reset destroys it; the plain
    // pointers around it are only forgotten.
    settings_grid.reset();
    template_dialog = nullptr;
    dump_editor = nullptr;
    almanac_settings = nullptr;
    // change_registered_date compares addresses, and a new control could be given the address of
    // an old selector, so old entries must not stay.
    date_selectors.clear();
    tab_entries = 0;
    // A locked page stays empty, with frame and settings_grid null. handle_page checks the lock as
    // well, since the lock may come after the page was built.
    if (commissioner_locked())
        return;
    WORLD* world = setup_world();
    // No league, or one that names none (deleted since, or a damaged
    // link): the world's first league.
    if (selected_league_id == 0 || !selected_league()) {
        const LEAGUE* first = first_league(world);
        selected_league_id = first ? first->league_id : 0;
    }
    LEAGUE* league = selected_league();
    // A year of 0 means none was chosen yet; a year from a link or from the totals list is kept.
    if (league && selected_year == 0)
        selected_year = league->season_year;
    // A league that is gone (or a world without one) leaves only the
    // world-wide views, which start on the global options.
    if (!league && !is_world_view(view_id))
        view_id = GAME_SETUP_VIEW_GLOBAL;
    // Set only now, because the line above may have changed the view.
    tab_id = view_id;
    // The frame's layout below takes the table and its count, so they must be filled first.
    build_tabs(league);
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                               .tabs = tab_table,
                                                               .tab_count = tab_entries,
                                                               .selected_id = view_id,
                                                               .code = GAME_SETUP_CODE_TAB});
    // Fatal because the title's tabs, the view and the header all hang on this frame.
    if (!frame)
        fatal_error_exit("GAME_SETUP_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    const std::string history = "Setup - " + tab_caption();
    // During a real-time sim the tabs are drawn but neither a view nor a header, so the page
    // offers no setting to change.
    if (world && world->rts_running) {
        set_title("Game Setup Unavailable during real time sim", "", history.c_str());
        return;
    }
    set_title("Game Setup", "", history.c_str());
    // Comes first because the selector also counts as a world-wide view; the last branch would
    // otherwise ask the settings editor to draw it.
    if (view_id == GAME_SETUP_VIEW_SELECT_LEAGUE) {
        build_league_selector();
    } else if (view_id == GAME_SETUP_VIEW_LEAGUE_FUNCTIONS && league) {
        build_functions_view(*league);
    } else if (!is_world_view(view_id) && league) {
        settings_grid = std::make_unique<WM_SETTINGS_GRID>(
            frame, WM_RECT{0, 0, frame->get_content_width(), frame->get_content_height()});
        build_league_settings_tab(&settings_host, settings_grid.get());
    } else if (is_world_view(view_id)) {
        settings_grid = std::make_unique<WM_SETTINGS_GRID>(
            frame, WM_RECT{0, 0, frame->get_content_width(), frame->get_content_height()});
        // A view the editor does not build leaves no grid behind, and write_typed_settings then
        // has nothing to look through.
        if (!build_world_settings_tab(&settings_host, view_id, settings_grid.get()))
            settings_grid.reset();
    }
    build_header(league);
}

// The world-wide tabs, then the editor's league set.
void GAME_SETUP_PAGE::build_tabs(const LEAGUE* league)
{
    // Counts the filled entries and gives the league set its start and its room. With the five
    // world-wide tabs the set starts at entry 5 and may fill the table's size minus 5.
    int32_t count = 0;
    for (const WORLD_TAB& tab : WORLD_TABS)
        set_panel_tab(&tab_table[count++], tab.caption, 0, tab.view);
    if (league)
        count += league_tab_set(SETTINGS_PAGE::SETUP, league->historical_league != 0, tab_table + count,
                                int32_t(std::size(tab_table)) - count);
    tab_entries = count;
}

std::string GAME_SETUP_PAGE::tab_caption() const
{
    if (view_id == GAME_SETUP_VIEW_SELECT_LEAGUE)
        return "Select League";
    // A sub tab names the view before its main tab ("League Setup" and
    // "Functions" share view 6).
    const PANEL_TAB* found = nullptr;
    // Runs through the whole table without stopping early: a main tab is taken only when nothing
    // was found before, while a sub tab found later replaces it.
    for (int32_t i = 0; i < tab_entries; ++i)
        if (tab_table[i].id == view_id && (!found || tab_table[i].sub_tab))
            found = &tab_table[i];
    return found ? found->caption : "";
}

// On a league tab the league menu; always the templates; on the world-wide
// views "Add League".
void GAME_SETUP_PAGE::build_header(LEAGUE* league)
{
    // The objects are added in the order they should stand in the header row. On a league view
    // that is the league menu, Functions, Add Minor League and then Templates.
    if (league && !is_world_view(view_id)) {
        const std::string caption = "Selected League: " + std::string(league->name.c_str());
        if (WM_MENU* menu = make_header_menu(caption.c_str())) {
            for (const LEAGUE_MENU_ENTRY& entry : setup_league_menu(setup_world()))
                add_menu_item(menu, GAME_SETUP_CODE_SELECT_LEAGUE, entry.league_id, entry.separator_before,
                              entry.text.c_str());
            add_header(frame, menu);
        }
        add_header(frame, make_functions_menu(*league));
        // Only a league without a parent gets this menu; a minor league cannot be given minors of
        // its own here.
        if (league->parent_league_id == 0)
            add_header(frame, make_add_minor_league_menu());
    }
    if (WM_MENU* templates = make_header_menu("Templates")) {
        add_menu_item(templates, GAME_SETUP_CODE_LOAD_TEMPLATE, 0, false, "Add Template to World");
        add_menu_item(templates, GAME_SETUP_CODE_SAVE_TEMPLATE, 0, false, "Save this World as Template");
        add_header(frame, templates);
    }
    // A league tab's header shares its row with the league's sub tabs and
    // has no room left: the world-wide views offer "Add League".
    if (!league || is_world_view(view_id))
        add_header(frame, make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                         .caption = "Add League",
                                                                         .code = GAME_SETUP_CODE_ADD_LEAGUE}));
}

// "Select League:" and a button per league not marked deleted, in the
// world's order.
void GAME_SETUP_PAGE::build_league_selector()
{
    selector_grid = make_widget<WM_GRID>(
        frame, WM_GRID_LAYOUT{.rect = {0, 0, frame->get_content_width(), frame->get_content_height()},
                              .style = STYLE_GRID_DEFAULT_NO_LINES,
                              .columns = 1,
                              .background = true});
    if (!selector_grid)
        return;
    // Goes up only when something is placed, so skipped leagues leave no gap. With leagues A, a
    // deleted B, and C, the title is in row 0, A in row 1 and C in row 2.
    int32_t row = 0;
    selector_grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), "Select League:");
    const WORLD* world = setup_world();
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (!league || league->deleted)
            continue;
        make_cell_widget<WM_BUTTON>(selector_grid, GRID_COLUMN{0}, GRID_ROW{row++},
                                    WM_BUTTON_LAYOUT{.style = STYLE_GRID_HYPER_TEXT_BUTTON,
                                                     .caption = league_entry_text(*league).c_str(),
                                                     .code = GAME_SETUP_CODE_PICK_LEAGUE,
                                                     .value = league->league_id});
    }
}

int32_t GAME_SETUP_PAGE::monitor()
{
    // The Add League button only raises this flag, and the wizard opens on the next monitor call,
    // after the button's event has been handled. The flag is cleared first, so one press opens one
    // wizard.
    if (add_league_requested) {
        add_league_requested = false;
        add_screen_object(false, new (std::nothrow) WIZARD_DIALOG(current_database, false));
    }
    // The other views use their own number as the help topic; the selector has a separate one.
    return monitor_with_help(view_id == GAME_SETUP_VIEW_SELECT_LEAGUE ? GAME_SETUP_SELECTOR_HELP_TOPIC : view_id);
}

// Saves text that was typed but not yet reported by its field. If a user types into one field and
// then presses a button, the text is stored before the button's command runs or a rebuild discards
// it. The sender is left out because its own change command writes it, and it would otherwise be
// written twice.
void GAME_SETUP_PAGE::write_typed_settings(const WM_SCREEN_OBJECT* sender)
{
    if (!settings_grid)
        return;
    for (const WM_SCREEN_OBJECT* field : settings_grid->unreported_fields())
        if (field != sender)
            route_league_setting(&settings_host, SETTINGS_PAGE::SETUP, settings_grid.get(), field);
}

// The order of the tests is part of the behaviour: the lock comes before anything that writes, and
// typed text is stored before a tab change or command can replace the page. The result tells the
// caller whether to rebuild, switch the page or remove the popup.
int32_t GAME_SETUP_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // A page built before the lock came (or followed from a bookmark) does
    // nothing while the commissioner is locked out.
    if (commissioner_locked()) {
        // Only the dump commands guarded by a password still run while locked. Dismissing keeps
        // working too, so an open dialog can be closed.
        if (int32_t result = WM_RESULT_NONE;
            is_password_gated_dump(code) && (run_header_command(code, &result) || run_league_function(code, &result)))
            return result;
        return code == PAGE_CODE_DISMISS ? WM_RESULT_REMOVE_POPUP : WM_RESULT_NONE;
    }
    // A negative result means the sender is no registered selector and the event goes on. A
    // handled date ends here, before the typed fields are looked at.
    if (const int32_t result = change_registered_date(object); result >= 0)
        return result;
    write_typed_settings(object);
    // The frame itself is the sender when a tab is chosen. The null test matters because a command
    // sent without an object would otherwise match a frame that is null.
    if (object && object == frame)
        return change_tab();
    // The distance from the first code is the profile's index: the first code plus 2 edits profile
    // 2. The nation codes further down work the same way.
    if (code >= GAME_SETUP_CODE_EDIT_DUMP_PROFILE && code <= GAME_SETUP_CODE_EDIT_DUMP_PROFILE_LAST)
        return edit_dump_profile(code - GAME_SETUP_CODE_EDIT_DUMP_PROFILE);
    if (code == EDIT_PROFILE_CODE_SAVE || code == EDIT_PROFILE_CODE_CANCEL)
        return close_dump_editor(code == EDIT_PROFILE_CODE_SAVE);
    if (code >= LEAGUE_SETTINGS_CODE_EDIT_ORIGINS && code <= LEAGUE_SETTINGS_CODE_EDIT_ORIGINS_LAST) {
        open_select_nation_dialog(wm_areas[area_index], code - LEAGUE_SETTINGS_CODE_EDIT_ORIGINS, selected_league(),
                                  settings_host.settings_database());
        return WM_RESULT_NONE;
    }
    if (code == GAME_SETUP_CODE_EDIT_ALMANAC_PROFILE)
        return edit_almanac_profile();
    if (code == GAME_SETUP_CODE_ALMANAC_SETTINGS_SAVE || code == GAME_SETUP_CODE_ALMANAC_SETTINGS_CANCEL)
        return close_almanac_settings(code == GAME_SETUP_CODE_ALMANAC_SETTINGS_SAVE);
    if (code >= GAME_SETUP_CODE_LEAGUE && code <= GAME_SETUP_CODE_LEAGUE_LAST) {
        // The league id is part of the code, so the base code plus 7 selects league 7. The id is
        // not checked here; create_page falls back to the first league if it names none.
        selected_league_id = code - GAME_SETUP_CODE_LEAGUE;
        return WM_RESULT_REBUILD_PAGE;
    }
    switch (code) {
    // Unlike PICK_LEAGUE below, this leaves selected_year as it was.
    case GAME_SETUP_CODE_SELECT_LEAGUE:
        select_settings_league(&settings_host, value);
        return WM_RESULT_NONE;
    case GAME_SETUP_CODE_PICK_LEAGUE:
        return pick_league(value);
    case GAME_SETUP_CODE_ADD_MINOR_LEAGUE:
        return add_minor_leagues(value);
    case GAME_SETUP_CODE_APPLY_WEIGHTS:
        apply_evaluation_weights(setup_world());
        show_message_box_with_help(0, area_index, "Information",
                                   "Operation complete. Player ratings have been updated and adjusted.");
        return WM_RESULT_NONE;
    case GAME_SETUP_CODE_REFRESH:
        request_refresh();
        return WM_RESULT_NONE;
    case GAME_SETUP_CODE_FINANCIALS_YEAR:
    case LEAGUE_SETTINGS_CODE_TOTALS_YEAR: {
        // A year list tells its choice by itself; a command sent without
        // one carries the year as its value.
        const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
        const int32_t year = list ? list->selected_value : value;
        if (code == GAME_SETUP_CODE_FINANCIALS_YEAR) {
            import_league_financials_of_year(selected_league(), year);
        } else {
            import_league_totals_of_year(selected_league(), year);
            // Only a real year becomes the shown one; the list's entry without a year leaves the
            // old choice standing.
            if (year > 0)
                selected_year = year;
        }
        show_message_box_with_help(0, area_index, "Information", "Operation complete!");
        request_refresh();
        return WM_RESULT_NONE;
    }
    case GAME_SETUP_CODE_EVOLUTION:
    case GAME_SETUP_CODE_EVOLUTION_KIND: {
        const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
        // The new state is read from the box itself, so without one there is nothing to set.
        if (!box)
            return WM_RESULT_NONE;
        if (code == GAME_SETUP_CODE_EVOLUTION_KIND) {
            // The value says which kind the box stands for. Only the main switch further down
            // refreshes the page.
            set_league_evolution_kind(selected_league(), value, box->is_checked());
            return WM_RESULT_NONE;
        }
        set_league_evolution(selected_league(), box->is_checked());
        request_refresh();
        return WM_RESULT_NONE;
    }
    case LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS: {
        const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
        // Kept in the page because the confirm box answers with a code alone; by then neither the
        // list nor its value is at hand.
        import_settings_year = list ? list->selected_value : value;
        confirm(IMPORT_SETTINGS_QUESTION, NO_HELP, LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS_CONFIRMED);
        return WM_RESULT_NONE;
    }
    case LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS_CONFIRMED:
        // "Select Year" imports nothing and is answered all the same.
        if (import_league_settings_of_year(selected_league(), import_settings_year, true))
            selected_year = import_settings_year;
        show_message_box_with_help(0, area_index, "Information", "Operation complete!");
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    // The sender reports its own change here, the one write_typed_settings passed over.
    case LEAGUE_SETTINGS_CODE_CHANGE:
        route_league_setting(&settings_host, SETTINGS_PAGE::SETUP, settings_grid.get(), object);
        return WM_RESULT_NONE;
    case LEAGUE_SETTINGS_CODE_AUTO_CALC_MODIFIERS:
        if (auto_calculate_league_modifiers(selected_league()))
            request_refresh();
        return WM_RESULT_NONE;
    case LEAGUE_SETTINGS_CODE_RESTORE_TOTALS:
        confirm("ARE YOU SURE?\nThis will set the league totals & modifiers to the default values.", NO_HELP,
                LEAGUE_SETTINGS_CODE_RESTORE_TOTALS_CONFIRMED);
        return WM_RESULT_NONE;
    case LEAGUE_SETTINGS_CODE_RESTORE_TOTALS_CONFIRMED:
        if (LEAGUE* league = selected_league()) {
            league->set_default_league_totals();
            show_message_box_with_help(0, area_index, "Information", "Operation complete!");
            request_refresh();
        }
        // The answered question goes, as every answered question does.
        return WM_RESULT_REMOVE_POPUP;
    case LEAGUE_SETTINGS_CODE_OPEN_SCHEDULE_FILE: {
        // Only a schedule file of the schedules folder, never a path a
        // league file names.
        std::string path;
        FOLDER folder;
        // Holds the folder's address before it has a path. That works because the folder is filled
        // by the path lookup in the condition, and the browser call runs only when that lookup
        // succeeds.
        const FOLDER* folders[] = {&folder};
        if (const LEAGUE* league = selected_league(); league && league_schedule_file_path(*league, value, &path, &folder))
            open_league_url_in_browser(path.c_str(), folders, 1);
        return WM_RESULT_NONE;
    }
    case LEAGUE_SETTINGS_CODE_CUSTOMIZE_PLAYOFFS:
        if (const LEAGUE* league = selected_league())
            open_playoff_dialog(league->league_id);
        request_refresh();
        return WM_RESULT_NONE;
    // Only leaves a request; monitor opens the wizard.
    case GAME_SETUP_CODE_ADD_LEAGUE:
        add_league_requested = true;
        return WM_RESULT_NONE;
    case GAME_SETUP_CODE_LOAD_TEMPLATE:
        add_screen_object(false, new (std::nothrow) LOAD_TEMPLATE_DIALOG(true));
        return WM_RESULT_NONE;
    case GAME_SETUP_CODE_SAVE_TEMPLATE:
        return ask_template_name();
    case GAME_SETUP_CODE_TEMPLATE_NAMED:
        return save_template();
    case GAME_SETUP_CODE_REIMPORT_NAMES:
        confirm("ARE YOU SURE?\nThis will re-import the complete name & ethnicity database.", NO_HELP,
                GAME_SETUP_CODE_REIMPORT_NAMES_CONFIRMED);
        return WM_RESULT_NONE;
    case GAME_SETUP_CODE_REIMPORT_NAMES_CONFIRMED:
        import_name_databases();
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    case GAME_SETUP_CODE_REIMPORT_INJURIES:
        confirm("ARE YOU SURE?\nThis will re-import the complete injury database.", NO_HELP,
                GAME_SETUP_CODE_REIMPORT_INJURIES_CONFIRMED);
        return WM_RESULT_NONE;
    case GAME_SETUP_CODE_REIMPORT_INJURIES_CONFIRMED:
        if (load_injuries(current_database))
            show_message_box_with_help(0, area_index, "Information", "Re-import done!");
        else
            show_message_box_with_help(0, area_index, "Error", "Could not re-import the injuries file!");
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    case GAME_SETUP_CODE_CLEAN_UP_SCOUTING:
        confirm("This will clear the scouting history of retired players and reduce the number of scouting sets per "
                "active player to one per season, saving memory and disk space. Proceed?",
                HELP_SCOUTING_CLEAN_UP, GAME_SETUP_CODE_CLEAN_UP_SCOUTING_CONFIRMED);
        return WM_RESULT_NONE;
    // Answers a confirm box, so the result has the question removed. The other confirmed commands
    // do the same, while those that merely ask return NONE.
    case GAME_SETUP_CODE_CLEAN_UP_SCOUTING_CONFIRMED:
        clean_up_scouting_database(current_database);
        show_message_box_with_help(0, area_index, "Information", "Operation complete.");
        return WM_RESULT_REMOVE_POPUP;
    case GAME_SETUP_CODE_ALMANAC_COMPLETE:
    case GAME_SETUP_CODE_ALMANAC_BOX_SCORES:
        // A profile that did not reach the disk is not taken as loaded.
        if (!create_season_almanac_report_set(code == GAME_SETUP_CODE_ALMANAC_COMPLETE ? 1 : 2))
            error_msgbox("DUVA could not load the almanac profile!",
                         "The almanac settings could not be read or written in the league settings folder.");
        return WM_RESULT_NONE;
    // Without a world there is no date, and -1 is passed as the year.
    case GAME_SETUP_CODE_UPDATE_CARDS: {
        const WORLD* world = setup_world();
        update_bb_card_files(world ? world->current_date.year : -1);
        return WM_RESULT_NONE;
    }
    default:
        // The three runners are tried in turn, and the first that knows the code sets the result
        // and ends the search. A code none of them takes goes to the base page.
        if (int32_t result = WM_RESULT_NONE; run_header_command(code, &result) || run_league_function(code, &result) ||
                                             run_online_command(code, &result))
            return result;
        return PAGE_BASE::handle_page(object, code, value);
    }
}

// Called while a view is being built; a selector that could not be made is ignored. The entries
// last until the next create_page.
void GAME_SETUP_PAGE::register_date_selector(DATE_SELECTOR* selector, SETUP_DATE what)
{
    if (selector)
        date_selectors.push_back({selector, what});
}

// The editor's controls send their own constants, but handle_page and the league functions compare
// against the page's. If the numbers drifted apart, those controls would stop reaching their
// commands, so the build fails instead.
static_assert(GAME_SETUP_CODE_FINANCIALS_YEAR == LEAGUE_SETTINGS_CODE_FINANCIALS_YEAR);
// The financials tab's buttons are the league functions' commands.
static_assert(LEAGUE_SETTINGS_CODE_ASSIGN_TEAM_FINANCES == SETUP_FUNCTION_TEAM_FINANCES);
static_assert(LEAGUE_SETTINGS_CODE_ASSIGN_PLAYER_CONTRACTS == SETUP_FUNCTION_PLAYER_CONTRACTS);
static_assert(LEAGUE_SETTINGS_CODE_ASSIGN_STAFF_CONTRACTS == SETUP_FUNCTION_STAFF_CONTRACTS);

int32_t GAME_SETUP_SETTINGS_HOST::totals_year() const
{
    return page->selected_year;
}

// Gives -1 when the sender is no registered selector, which handle_page takes as not handled.
// WM_RESULT_NONE must therefore not be negative.
int32_t GAME_SETUP_PAGE::change_registered_date(const WM_SCREEN_OBJECT* object)
{
    for (const REGISTERED_DATE& registered : date_selectors) {
        if (!object || object != registered.selector)
            continue;
        switch (registered.what) {
        case SETUP_DATE::ALLSTAR_GAME:
            // Other pages are marked only when the new date was taken; a refused date still counts
            // as handled.
            if (set_allstar_game_date(selected_league(), registered.selector->date))
                mark_all_pages_for_update();
            break;
        }
        return WM_RESULT_NONE;
    }
    return -1;
}

// A new page for the same league on the chosen view, its year found anew.
int32_t GAME_SETUP_PAGE::change_tab()
{
    // The new page gets only league and view. Its constructor resets the structure plan to the
    // defaults, so a plan edited on the old page does not carry over.
    if (!open_page<GAME_SETUP_PAGE>(selected_league_id, frame->selected_id))
        fatal_error_exit("GAME_SETUP_PAGE::handle_page - unable to create game setup page");
    return WM_RESULT_SWITCH;
}

// The selector's league: its structure plan, its historical year, a
// rebuild; a league gone since the view was built is refused by the editor.
int32_t GAME_SETUP_PAGE::pick_league(int32_t league_id)
{
    if (!select_settings_league(&settings_host, league_id))
        return WM_RESULT_NONE;
    // A historical year of 0 does not stay: create_page replaces it with the league's season year
    // on the next build.
    if (const LEAGUE* league = selected_league())
        selected_year = league->historical_year;
    return WM_RESULT_NONE;
}

// The model builds the leagues and tells the user; a single level's new
// league becomes the selected one, "All Levels" keeps the parent.
int32_t GAME_SETUP_PAGE::add_minor_leagues(int32_t entry)
{
    LEAGUE* parent = selected_league();
    if (!parent)
        return WM_RESULT_NONE;
    // Becomes true only when a league was really added. A refused or unknown entry therefore
    // leaves the selection and all pages as they are.
    bool made = false;
    if (entry == ADD_MINOR_ALL_LEVELS) {
        made = add_minor_leagues_to_running_game(parent) > 0;
    } else if (const int32_t level = minor_league_entry_level(entry); level > 0) {
        // Filled by the model and taken over only on success, so a failed attempt cannot select
        // league 0.
        int32_t created_id = 0;
        made = add_minor_league_to_running_game(parent, level, &created_id);
        if (made)
            selected_league_id = created_id;
    }
    if (made) {
        mark_all_pages_for_update();
        request_refresh();
    }
    return WM_RESULT_NONE;
}

// Yes sends the follow-up code to this page and No sends the dismiss code. The work belongs in the
// case for the follow-up, which also has to remove the box.
void GAME_SETUP_PAGE::confirm(const char* text, int32_t help_topic, int32_t followup)
{
    show_confirm_box(nullptr, help_topic, this, followup, PAGE_CODE_DISMISS, nullptr, "Question", text);
}

int32_t GAME_SETUP_PAGE::ask_template_name()
{
    const DIALOG_BUTTON_LAYOUT save{"Save Template", GAME_SETUP_CODE_TEMPLATE_NAMED, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE};
    auto* dialog = new (std::nothrow)
        ENTER_TEXT_DIALOG(&wm_skin, "Enter Template Name (i.e. \"my_template\")", nullptr, "Template:", "",
                          TEMPLATE_NAME_LENGTH, ENTER_TEXT_NEEDED, save, cancel, &page_event_callback, 0);
    if (!dialog) {
        log_failed_widget("ENTER_TEXT_DIALOG", "it could not be made");
        return WM_RESULT_NONE;
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    // Remembered because the Save button sends only a code, and save_template needs the dialog to
    // read the name from it.
    template_dialog = dialog;
    return WM_RESULT_NONE;
}

// A template of that name is never overwritten.
int32_t GAME_SETUP_PAGE::save_template()
{
    ENTER_TEXT_DIALOG* dialog = template_dialog;
    // Forgotten before anything else, so a second Save event finds null and does nothing.
    template_dialog = nullptr;
    // Only the dialog still shown on top is the one asked.
    if (!dialog || wm_topmost_shown_popup() != dialog)
        return WM_RESULT_NONE;
    // Copied out first, since the dialog is removed on the next line and the name is still needed
    // for saving.
    const std::string name = dialog->get_text();
    wm_remove_popup(wm_areas[area_index], dialog, true);
    if (save_world_template(current_database, name.c_str()))
        show_message_box_with_help(0, area_index, "Information", "Saved template successfully!");
    else
        show_message_box_with_help(HELP_TEMPLATE_EXISTS, area_index, "Error!",
                                   "Could not save template! File already exists?");
    return WM_RESULT_NONE;
}

DATABASE* GAME_SETUP_SETTINGS_HOST::settings_database()
{
    return current_database;
}

int32_t GAME_SETUP_SETTINGS_HOST::selected_league_id() const
{
    return page->selected_league_id;
}

// Changes the id alone. The page shows the new league once request_rebuild follows.
void GAME_SETUP_SETTINGS_HOST::select_league(int32_t league_id)
{
    page->selected_league_id = league_id;
}

int32_t GAME_SETUP_SETTINGS_HOST::selected_tab() const
{
    return page->view_id;
}

// Hands out the page's own plan, so the editor changes it in place; the pointer is good for as
// long as the page exists.
NEW_GAME_COUNTS* GAME_SETUP_SETTINGS_HOST::structure_plan()
{
    return &page->structure_plan;
}

void GAME_SETUP_SETTINGS_HOST::request_rebuild()
{
    page->request_refresh();
}

void GAME_SETUP_SETTINGS_HOST::show_error(const char* text)
{
    error_msgbox(text);
}

// The read's result is not looked at: an unreadable link still gives a page with the link data's
// defaults, and create_page then looks for a league. Null comes back only when memory runs out.
PAGE_BASE* game_setup_page_from_link(PAGE_LINK* link)
{
    GAME_SETUP_PAGE_LINK_DATA data;
    read_game_setup_page_link(link, &data);
    return new (std::nothrow) GAME_SETUP_PAGE(data);
}

PAGE_BASE* game_setup_page_from_arguments(const int32_t* arguments, int32_t count)
{
    // Gives the fallback for an absent list or one that is too short. The single argument 5 opens
    // league 5 on the functions view; none at all passes league 0, which create_page turns into
    // the world's first league.
    const auto argument = [&](int32_t index, int32_t fallback) {
        return arguments && index < count ? arguments[index] : fallback;
    };
    return new (std::nothrow) GAME_SETUP_PAGE(argument(0, 0), argument(1, GAME_SETUP_VIEW_LEAGUE_FUNCTIONS));
}

// Ties the page id to two makers, one for saved links and one for plain arguments, so it has to
// run before the page is opened either way.
void register_game_setup_page()
{
    register_page_class(GAME_SETUP_PAGE_ID, &game_setup_page_from_link);
    register_page_constructor(GAME_SETUP_PAGE_ID, &game_setup_page_from_arguments);
}
