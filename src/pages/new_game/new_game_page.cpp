/*
 * Builds and runs the page on which a new game is composed, with a setup frame on the left and the
 * selected league's settings on the right. Widgets send codes to handle_page, which changes the
 * creation database directly and requests a refresh where the view must follow; create_page then
 * makes the widgets again from the model. State that must outlast a rebuild therefore lives in
 * page members or the database. A start passes from the name check through the managers dialog to
 * a flag that monitor takes up. A small host object gives the shared settings tabs access to the
 * page.
 */
#include "pages/new_game/new_game_page.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_settings_changes.h"
#include "model/league/league_setup_commands.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game_composition.h"
#include "model/newgame/world_template.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/admin/database_info_page.h"
#include "pages/game_setup/world_option_rows.h"
#include "platform/folder.h"
#include "platform/label_texts.h"
#include "platform/startup_settings.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/league_settings/league_structure_tab.h"
#include "pages/league_settings/wm_settings_grid.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "platform/debug_stream.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "pages/setup_dialogs/load_template_dialog.h"
#include "pages/setup_dialogs/select_nation_dialog.h"
#include "platform/upper_text.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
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
#include "ui/wm/text_edit.h"

// Raised by confirm_managers and taken down by monitor, which then runs the checks and the start.
// It stands outside the page, so a request outlives the page object that raised it.
bool start_game_requested = false;

namespace {

// The game setup frame is a third of the page wide and this much more.
constexpr int32_t SETUP_FRAME_EXTRA_WIDTH = 60;
constexpr int32_t HEADER_MENU_HEIGHT = 21;
constexpr int32_t HEADER_MENU_MARGIN = 16;  // beside the caption
constexpr const char* NEW_GAME_HELP_FILE = "advanced_mode_overview";
constexpr int32_t YEAR_LENGTH = 4;
constexpr int32_t HELP_DUPLICATE_GAME = 30000023;
constexpr int32_t HELP_DRAFT_IN_MARCH = 30000014;
constexpr int32_t HELP_TEMPLATE_EXISTS = 20000013;

// The parameter is unsigned because isdigit is defined only for unsigned char values and EOF.
// Since the filter lets no sign through, a typed year cannot be negative.
bool is_year_char(uint8_t character)
{
    return std::isdigit(character) != 0;
}

// A league button's text: the name, and the level above the top one.
std::string league_button_text(const LEAGUE& league)
{
    // A league of level 1 shows its bare name; a league of level 2 shows the name followed by its
    // level text in brackets.
    std::string text = league.name.c_str();
    if (league.league_level > 1) {
        text += " (";
        text += league_level_text(league.league_level, false);
        text += ")";
    }
    return text;
}

// The tab table the frame writes into, so a rebuilt page finds its tab.
PANEL_TAB* setup_tabs()
{
    // The frame is given a pointer to this table, so the table is static and outlives every
    // rebuild. The static initializer fills it once; filling it at each call would overwrite what
    // the frame stored in it. The ids are the values setup_tab is compared with.
    static PANEL_TAB tabs[3];
    static const bool made = [] {
        set_panel_tab(&tabs[0], "Create Game", 0, NEW_GAME_SETUP_CREATE_GAME);
        set_panel_tab(&tabs[1], "Game Options", 0, NEW_GAME_SETUP_GAME_OPTIONS);
        set_panel_tab(&tabs[2], "Source Databases", 0, NEW_GAME_SETUP_SOURCE_DATABASES);
        return true;
    }();
    (void)made;
    return tabs;
}

// A header menu as wide as its caption; its items send the page's codes.
WM_MENU* make_header_menu(const char* caption)
{
    // The menu starts one unit wide, takes its width from the caption in set_text and is then
    // widened by the margin. A caption that gives 70 ends up as 86.
    WM_MENU* menu =
        make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, HEADER_MENU_HEIGHT}, .caption = caption});
    if (!menu)
        return nullptr;
    menu->set_text(caption, true);
    menu->resize(clamp16(menu->width + HEADER_MENU_MARGIN), menu->height, true);
    return menu;
}

void add_menu_item(WM_MENU* menu, int32_t code, int32_t value, bool separator_before, const char* text)
{
    // The menu must exist and have its popup. The value travels with the code, so that entries
    // which share one code can still be told apart in handle_page.
    menu->popup->add_item(&page_event_callback, widget_code(code), value, separator_before, text);
}

// A frame without a header row does not take the object.
void add_header(PANEL_FRAME* frame, WM_SCREEN_OBJECT* object)
{
    // A null object is accepted, so callers can pass the result of make_widget straight on. The
    // function takes over ownership: the object ends up either with the frame or deleted.
    if (!object)
        return;
    if (WM_MENU* menu = dynamic_cast<WM_MENU*>(object))
        menu->position_popup();
    frame->add_header_object(object);
    // An accepted object is the last in the frame's list. If it is not there, the frame refused it
    // and nobody else would free it.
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
    // The separator goes before the first minor level and before the first college entry, which
    // splits the list into its three groups.
    for (const SETTINGS_CHOICE& entry : entries)
        add_menu_item(menu, NEW_GAME_CODE_ADD_MINOR_LEAGUE, entry.value,
                      entry.value == ADD_MINOR_TRIPLE_A || entry.value == ADD_MINOR_COLLEGE, entry.text.c_str());
    return menu;
}

bool world_has_leagues(const DATABASE* database)
{
    // A missing database or world counts as having no leagues. Deleted leagues can still be in the
    // list with their flag set, so the count alone would not do.
    const WORLD* world = database ? database->world : nullptr;
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (league && !league->deleted)
            return true;
    }
    return false;
}

}  // namespace

// The wizard is only noted as pending here, and monitor opens it once the page is running. An
// explicit wizard_now wins over the user's setting and selects mode 1; otherwise the dialog needs
// both the caller's permission and the setting.
GAME_CREATE_NEW_GAME_PAGE::GAME_CREATE_NEW_GAME_PAGE(const NEW_GAME_PAGE_ARGS& args)
    : PAGE_BASE(GAME_CREATE_NEW_GAME_PAGE_ID), selected_league_id(args.selected_league_id),
      league_tab(args.league_tab), setup_tab(args.setup_tab)
{
    reset_structure_plan();
    if (args.wizard_now) {
        wizard_mode = 1;
        open_wizard_pending = true;
    } else {
        // The user's "Always open wizard when creating a new game".
        open_wizard_pending = args.wizard_by_setting && local_user.new_game_option != 0;
    }
    tab_id = league_tab;
}

GAME_CREATE_NEW_GAME_PAGE::GAME_CREATE_NEW_GAME_PAGE() : GAME_CREATE_NEW_GAME_PAGE(NEW_GAME_PAGE_ARGS{}) {}

GAME_CREATE_NEW_GAME_PAGE::~GAME_CREATE_NEW_GAME_PAGE() = default;

// Nothing is stored in the link. That matches new_game_page_from_link, which ignores its link and
// opens the page with default arguments.
bool GAME_CREATE_NEW_GAME_PAGE::write_to_page_link(PAGE_LINK*)
{
    return true;
}

// The global is read at each call and not kept, because prepare_new_game_page can put a new
// database in its place.
DATABASE* GAME_CREATE_NEW_GAME_PAGE::database()
{
    return creation_database;
}

LEAGUE* GAME_CREATE_NEW_GAME_PAGE::selected_league() const
{
    DATABASE* db = database();
    // The id may outlast its league, so both a missing and a deleted league come back as null. Id
    // 0 stands for no selection and is not looked up.
    LEAGUE* league = db && db->world && selected_league_id > 0 ? db->world->get_league(selected_league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

void GAME_CREATE_NEW_GAME_PAGE::reset_structure_plan()
{
    structure_plan.reset_to_defaults();
}

void GAME_CREATE_NEW_GAME_PAGE::load_structure_plan()
{
    // Without a selected league the plan keeps its present counts.
    if (const LEAGUE* league = selected_league())
        read_structure_plan(*league, &structure_plan);
}

void GAME_CREATE_NEW_GAME_PAGE::create_page()
{
    // The raw widget pointers are only cleared, not deleted, while the two settings grids belong
    // to the page and are released below. Clearing setup_frame also makes build_setup_frame skip
    // its own removal step.
    setup_frame = league_frame = nullptr;
    league_grid = nullptr;
    start_button = nullptr;
    create_grid = nullptr;
    name_field = year_field = nullptr;
    standard_boxes.clear();
    league_buttons.clear();
    settings_grid.reset();
    world_grid.reset();
    folder_chooser = nullptr;
    tab_id = league_tab;
    // The setup frame comes first because the league frame starts at its right edge. The scroll
    // position can be restored only when the league grid has been made.
    build_setup_frame();
    build_league_frame();
    restore_scroll_position();
    if (!set_title("Create New Game", "", "Create New Game"))
        error_msgbox("GAME_CREATE_NEW_GAME_PAGE::create_page - unable to set title");
}

void GAME_CREATE_NEW_GAME_PAGE::build_setup_frame()
{
    // This branch serves show_league_name, which rebuilds this frame alone. Removing the frame
    // takes its children with it, so the pointers to them are cleared in the same step.
    if (setup_frame) {
        remove_from_area(setup_frame, true, true);
        setup_frame = nullptr;
        start_button = nullptr;
        create_grid = nullptr;
        name_field = year_field = nullptr;
        standard_boxes.clear();
        league_buttons.clear();
    }
    // An area 1200 wide gives 1200 / 3 + 60 = 460. In a very narrow area the extra width could
    // exceed the space, for example 20 + 60 = 80 in 60, so the area's width is the upper limit.
    const int32_t width = std::min<int32_t>(get_area_width() / 3 + SETUP_FRAME_EXTRA_WIDTH, get_area_width());
    setup_frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, width, get_area_height()},
                                                                     .tabs = setup_tabs(),
                                                                     .tab_count = 3,
                                                                     .selected_id = setup_tab,
                                                                     .code = NEW_GAME_CODE_SETUP_TAB});
    if (!setup_frame)
        return;
    add_to_area(setup_frame, true);
    build_setup_header();
    if (setup_tab == NEW_GAME_SETUP_CREATE_GAME)
        build_create_game_view();
    else if (setup_tab == NEW_GAME_SETUP_GAME_OPTIONS || setup_tab == NEW_GAME_SETUP_SOURCE_DATABASES)
        build_game_options_view();
}

// The new world's options or its source databases, rows of the settings
// editor's world scope.
void GAME_CREATE_NEW_GAME_PAGE::build_game_options_view()
{
    // A grid for which no tab was built is dropped again, so that a null world_grid reliably means
    // that there are no world settings on show.
    world_grid = std::make_unique<WM_SETTINGS_GRID>(
        setup_frame, WM_RECT{0, 0, setup_frame->get_content_width(), setup_frame->get_content_height()});
    if (!build_world_settings_tab(&settings_host, setup_tab, world_grid.get()))
        world_grid.reset();
}

// The name and first year of the game, the ways to add leagues, the
// standard leagues (ticked while in the world) and the leagues included.
void GAME_CREATE_NEW_GAME_PAGE::build_create_game_view()
{
    // Without a world the frame stays empty, because the rows below read the year and the leagues
    // from it.
    DATABASE* db = database();
    if (!db || !db->world)
        return;
    create_grid = make_widget<WM_GRID>(
        setup_frame, WM_GRID_LAYOUT{.rect = {0, 0, setup_frame->get_content_width(), setup_frame->get_content_height()},
                                  .style = STYLE_GRID_DEFAULT_NO_LINES,
                                  .columns = 1,
                                  .background = true});
    if (!create_grid)
        return;
    // The three helpers below share this counter by reference and advance it with each call. The
    // order of the calls is therefore the order on the screen, and a widget that could not be made
    // still uses up its row.
    int32_t row = 0;
    auto heading = [&](const char* text) {
        create_grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), text);
    };
    auto field = [&](const char* text, int32_t length, int32_t code, WM_CHARACTER_FILTER filter) {
        auto* edit = make_cell_widget<WM_TEXT_EDIT>(
            create_grid, GRID_COLUMN{0}, GRID_ROW{row++},
            WM_TEXT_EDIT_LAYOUT{.text = text, .maximum_length = length, .code = code});
        if (edit)
            edit->character_filter = filter;
        return edit;
    };
    auto button = [&](const char* caption, const char* style, int32_t code) {
        return make_cell_widget<WM_BUTTON>(create_grid, GRID_COLUMN{0}, GRID_ROW{row++},
                                           WM_BUTTON_LAYOUT{.style = style, .caption = caption, .code = code});
    };
    heading(upper_text("Enter Game Name:").c_str());
    // The filter works on the characters typed. start_game checks the whole name again, since the
    // name can also be set in other ways than by typing.
    name_field = field(db->league_name.c_str(), LONGEST_NEW_GAME_NAME, NEW_GAME_CODE_GAME_NAME, &is_file_name_char);
    // The name is the game's as it is typed; the year moves the world on
    // Return only, once it is whole.
    if (name_field)
        name_field->report_changes = 1;
    heading(upper_text("Enter Starting Year:").c_str());
    year_field = field(std::to_string(db->world->settings.starting_year).c_str(), YEAR_LENGTH,
                       NEW_GAME_CODE_START_YEAR, &is_year_char);
    button(upper_text("Add League via Wizard").c_str(), STYLE_DIALOG_BUTTON, NEW_GAME_CODE_WIZARD);
    button("Add Historical Major League", STYLE_DIALOG_BUTTON, NEW_GAME_CODE_ADD_HISTORICAL_LEAGUE);
    button("Add Fictional League", STYLE_DIALOG_BUTTON, NEW_GAME_CODE_ADD_FICTIONAL_LEAGUE);
    heading("Add Standard Leagues");
    int32_t index = 0;
    for (const STANDARD_LEAGUE_SET& set : standard_league_sets()) {
        // A box that could not be made is still stored as null. That keeps the index in this
        // vector equal to the index of the league set, which handle_create_game relies on.
        standard_boxes.push_back(make_cell_widget<WM_CHECK_BOX>(
            create_grid, GRID_COLUMN{0}, GRID_ROW{row++},
            WM_CHECK_BOX_LAYOUT{.caption = set.caption,
                              .code = NEW_GAME_CODE_STANDARD_LEAGUE,
                              .value = index++,
                              .checked = standard_league_set_included(db, set)}));
    }
    heading("ALL INCLUDED LEAGUES (click to edit)");
    for (int32_t i = 0; i < db->world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(db->world->leagues.get(i));
        // Each league's button has a code of its own, the base plus the id, and handle_page
        // recognises the range up to NEW_GAME_CODE_LEAGUE_LAST. A league whose id would fall
        // outside gets no button, as its code would belong to another command. Because of such
        // gaps an index in league_buttons is not an index in the world's list.
        if (!league || league->deleted || league->league_id < 0 ||
            league->league_id > NEW_GAME_CODE_LEAGUE_LAST - NEW_GAME_CODE_LEAGUE)
            continue;
        league_buttons.push_back(button(league_button_text(*league).c_str(), STYLE_GRID_HYPER_TEXT_BUTTON,
                                        NEW_GAME_CODE_LEAGUE + league->league_id));
    }
}

// "Start Game" (locked while the world has no league), "Cancel" and the
// templates menu.
void GAME_CREATE_NEW_GAME_PAGE::build_setup_header()
{
    start_button = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON, .caption = "Start Game", .code = NEW_GAME_CODE_START_GAME});
    // The lock is worked out when the header is built, so a command that adds or removes leagues
    // has to request a refresh for the button to follow.
    if (start_button)
        start_button->set_enabled(world_has_leagues(database()));
    add_header(setup_frame, start_button);
    add_header(setup_frame, make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                           .caption = "Cancel",
                                                                           .code = NEW_GAME_CODE_CANCEL}));
    if (WM_MENU* templates = make_header_menu("Templates")) {
        add_menu_item(templates, NEW_GAME_CODE_LOAD_TEMPLATE, 0, false, "Load World Template");
        add_menu_item(templates, NEW_GAME_CODE_SAVE_TEMPLATE, 0, false, "Save this Setup as Template");
        add_header(setup_frame, templates);
    }
}

void GAME_CREATE_NEW_GAME_PAGE::build_league_frame()
{
    LEAGUE* league = selected_league();
    // The league frame takes what the setup frame leaves: 1200 less 460 is 740. The lower limit of
    // 1 covers an area that the setup frame fills entirely.
    const int32_t left = setup_frame ? setup_frame->width : 0;
    const int32_t width = std::max<int32_t>(get_area_width() - left, 1);
    // The tabs offered depend on whether the league is historical. They are written into a member
    // array, since the frame is given a pointer to them, and the count tells how many entries were
    // filled.
    const int32_t tab_count = league_tab_set(SETTINGS_PAGE::NEW_GAME, league && league->historical_league, league_tabs,
                                             int32_t(std::size(league_tabs)));
    league_frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {left, 0, width, get_area_height()},
                                                                      .tabs = league_tabs,
                                                                      .tab_count = tab_count,
                                                                      .selected_id = league_tab,
                                                                      .code = NEW_GAME_CODE_LEAGUE_TAB});
    if (!league_frame)
        return;
    add_to_area(league_frame, true);
    // With no league there are no menus and no settings. The settings grid and league_grid then
    // stay null as create_page left them, and their users test for that.
    if (!league) {
        league_frame->set_header_text(selected_league_header(&settings_host).c_str());
        return;
    }
    build_league_header(*league);
    league_frame->set_header_text(selected_league_header(&settings_host).c_str());
    build_league_view(*league);
}

// "Action" always; "Add Minor League" only for a league without a parent.
void GAME_CREATE_NEW_GAME_PAGE::build_league_header(const LEAGUE& league)
{
    if (WM_MENU* action = make_header_menu("Action")) {
        add_menu_item(action, NEW_GAME_CODE_DELETE_LEAGUE, 0, false, "Delete this League");
        add_menu_item(action, NEW_GAME_CODE_RANDOMIZE_CITIES, 0, true, "Randomize Cities");
        add_menu_item(action, NEW_GAME_CODE_RANDOM_NICKNAMES, 0, false, "Random Team Nicknames");
        add_header(league_frame, action);
    }
    // A league that has a parent is itself a minor league, so it is not offered any below it.
    if (league.parent_league_id != 0)
        return;
    add_header(league_frame, make_add_minor_league_menu());
}

// The view of the league tab; the structure view loads the plan from the
// league as it builds.
void GAME_CREATE_NEW_GAME_PAGE::build_league_view(LEAGUE&)
{
    // The parameter is unused because the tab builder reaches the league through the settings
    // host. The inner grid is kept in league_grid so that monitor can save its scroll position.
    settings_grid = std::make_unique<WM_SETTINGS_GRID>(
        league_frame, WM_RECT{0, 0, league_frame->get_content_width(), league_frame->get_content_height()});
    build_league_settings_tab(&settings_host, settings_grid.get());
    league_grid = settings_grid->grid();
}

// Only the header text and the setup frame, whose buttons show the name, are renewed. The league's
// settings grid stays, so the field being edited survives a rename.
void GAME_CREATE_NEW_GAME_PAGE::show_league_name()
{
    if (league_frame)
        league_frame->set_header_text(selected_league_header(&settings_host).c_str());
    if (setup_frame)
        build_setup_frame();
}

void GAME_CREATE_NEW_GAME_PAGE::restore_scroll_position()
{
    // A saved position of -1 means that none has been taken yet.
    if (league_grid && saved_scroll_position != -1)
        league_grid->set_scroll_position(saved_scroll_position);
}

int32_t GAME_CREATE_NEW_GAME_PAGE::monitor()
{
    if (start_game_requested) {
        // The flag goes down before the checks, so a refused start shows its box once and is not
        // tried again in every frame.
        start_game_requested = false;
        if (validate_new_game()) {
            // This page is gone once the next one is made: nothing of it
            // is touched after.
            const int32_t first_page = gs_developer_tools ? NEW_GAME_DEVELOPER_FIRST_PAGE_ID : NEW_GAME_FIRST_PAGE_ID;
            // The stored links lead to pages from before the new game, so they are dropped, and
            // both bars are marked for rebuilding before its first page is made.
            app_clear_recent_page_links();
            wm_areas[WM_AREA_TOP_BAR]->rebuild_now = 1;
            wm_areas[WM_AREA_ICON_BAR]->rebuild_now = 1;
            return create_page_from_arguments(first_page, nullptr, 0) == PAGE_CREATED ? WM_RESULT_CROSSFADE
                                                                                       : WM_RESULT_NONE;
        }
    }
    if (open_wizard_pending) {
        // The pending flag is cleared first, so one request opens one dialog. Mode 1 is the
        // automatic wizard of the constructor; the button of the "Create Game" view sets mode 0.
        open_wizard_pending = false;
        add_screen_object(false, new (std::nothrow) WIZARD_DIALOG(database(), wizard_mode == 1));
    }
    open_key_queue();
    int32_t result = WM_RESULT_NONE;
    // F1 counts only while no popup is shown, and the key is used up here so that nothing after it
    // sees it again.
    if ((last_key == VK_F1 || help_requested) && wm_count_shown_popups() == 0) {
        last_key = -1;
        result = open_help();
    } else {
        // The position is noted before the base class runs, because a rebuild in there replaces
        // the grid.
        if (league_grid)
            saved_scroll_position = league_grid->scroll_position();
        result = PAGE_BASE::monitor();
    }
    // Both branches end here, which pairs the close with the open above. The start returns before
    // the queue is opened.
    close_key_queue();
    return result;
}

// The league tab's help with a league, the game options' help on that tab,
// else the overview of the advanced mode.
int32_t GAME_CREATE_NEW_GAME_PAGE::open_help()
{
    // A selected league takes precedence: even on the "Game Options" tab its own tab's help is
    // opened.
    if (selected_league())
        open_help_for_page_id(league_tab, nullptr, GAME_CREATE_NEW_GAME_PAGE_ID);
    else if (setup_tab == NEW_GAME_SETUP_GAME_OPTIONS)
        open_help_for_page_id(NEW_GAME_SETUP_GAME_OPTIONS, nullptr, GAME_CREATE_NEW_GAME_PAGE_ID);
    else
        open_help_file(NEW_GAME_HELP_FILE, nullptr);
    return WM_RESULT_NONE;
}

// Stores text that was typed into a settings field but not yet reported by it. Without this,
// typing a number and then clicking "Start Game" would run the command on the old value. The
// sender is left out because its own event is about to be handled.
void GAME_CREATE_NEW_GAME_PAGE::write_typed_settings(const WM_SCREEN_OBJECT* sender)
{
    for (WM_SETTINGS_GRID* grid : {settings_grid.get(), world_grid.get()}) {
        if (!grid)
            continue;
        for (const WM_SCREEN_OBJECT* field : grid->unreported_fields())
            if (field != sender)
                route_league_setting(&settings_host, SETTINGS_PAGE::NEW_GAME, grid, field);
    }
}

int32_t GAME_CREATE_NEW_GAME_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // Pending input is written before any dispatch, so every command below works on current
    // settings.
    write_typed_settings(object);
    // The object is compared with the page's own two frames before it is cast, so the cast to
    // PANEL_FRAME holds.
    if ((code == NEW_GAME_CODE_SETUP_TAB || code == NEW_GAME_CODE_LEAGUE_TAB) && object &&
        (object == setup_frame || object == league_frame))
        return change_tab(static_cast<PANEL_FRAME*>(object));
    // Leagues occupy a whole range of codes, which a switch cannot list: the base plus 7 selects
    // league 7. The range tests therefore come before the switch.
    if (code >= NEW_GAME_CODE_LEAGUE && code <= NEW_GAME_CODE_LEAGUE_LAST)
        return select_league_by_code(code);
    if (code >= SOURCE_CODE_CHOOSE_FOLDER && code <= SOURCE_CODE_FOLDER_CANCEL)
        return handle_source_folder(code);
    switch (code) {
    case NEW_GAME_CODE_GAME_NAME:
    case NEW_GAME_CODE_START_YEAR:
    case NEW_GAME_CODE_STANDARD_LEAGUE:
    case NEW_GAME_CODE_ADD_FICTIONAL_LEAGUE:
    case NEW_GAME_CODE_ADD_HISTORICAL_LEAGUE:
    case NEW_GAME_CODE_WIZARD:
        return handle_create_game(object, code, value);
    case NEW_GAME_CODE_MANAGERS_START:
        return confirm_managers();
    case NEW_GAME_CODE_MANAGERS_CANCEL:
        return WM_RESULT_REMOVE_POPUP;
    case NEW_GAME_CODE_START_GAME:
        return start_game();
    case NEW_GAME_CODE_LOAD_TEMPLATE:
        add_screen_object(false, new (std::nothrow) LOAD_TEMPLATE_DIALOG(false));
        return WM_RESULT_NONE;
    case NEW_GAME_CODE_SAVE_TEMPLATE:
        return ask_template_name();
    case NEW_GAME_CODE_TEMPLATE_NAMED:
        return save_template();
    case LEAGUE_SETTINGS_CODE_CHANGE:
        // The league tab's grid or the "Game Options" view's.
        route_league_setting(&settings_host, SETTINGS_PAGE::NEW_GAME,
                             world_grid && world_grid->control_of(object) ? world_grid.get() : settings_grid.get(),
                             object);
        return WM_RESULT_NONE;
    case NEW_GAME_CODE_ADD_MINOR_LEAGUE:
        add_minor_leagues(&settings_host, value);
        return WM_RESULT_NONE;
    case LEAGUE_SETTINGS_CODE_REFRESH:
        request_refresh();
        return WM_RESULT_NONE;
    case LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS: {
        // The year is kept in the page because the answer to the question arrives later as a
        // separate event, which no longer brings the list.
        const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
        import_settings_year = list ? list->selected_value : value;
        show_confirm_box(nullptr, -1, this, LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS_CONFIRMED, PAGE_CODE_DISMISS, nullptr,
                         "Question", IMPORT_SETTINGS_QUESTION);
        return WM_RESULT_NONE;
    }
    case LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS_CONFIRMED:
        // "Select Year" imports nothing and is answered all the same.
        import_league_settings_of_year(selected_league(), import_settings_year, false);
        show_message_box_with_help(0, area_index, "Information", "Operation complete!");
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    // The distance from the first of these codes is passed on as the index of the origin to edit,
    // so the second code gives 1.
    case LEAGUE_SETTINGS_CODE_EDIT_ORIGINS:
    case LEAGUE_SETTINGS_CODE_EDIT_ORIGINS + 1:
    case LEAGUE_SETTINGS_CODE_EDIT_ORIGINS + 2:
    case LEAGUE_SETTINGS_CODE_EDIT_ORIGINS_LAST:
        open_select_nation_dialog(wm_areas[area_index], code - LEAGUE_SETTINGS_CODE_EDIT_ORIGINS, selected_league(),
                                  database());
        return WM_RESULT_NONE;
    case NEW_GAME_CODE_DELETE_LEAGUE:
    case NEW_GAME_CODE_RANDOMIZE_CITIES:
    case NEW_GAME_CODE_RANDOM_NICKNAMES:
        return run_league_action(code);
    case NEW_GAME_CODE_CANCEL:
        return cancel();
    default:
        return PAGE_BASE::handle_page(object, code, value);
    }
}

// The "Action" menu on the selected league of the creation database; the
// page is built again. Without a league there is nothing to act on.
int32_t GAME_CREATE_NEW_GAME_PAGE::run_league_action(int32_t code)
{
    DATABASE* db = database();
    LEAGUE* league = selected_league();
    if (!db || !league)
        return WM_RESULT_NONE;
    // The id is copied out first because the league must not be touched once delete_league has
    // run. The selection is then cleared so that it does not point at a league that is gone.
    const int32_t id = league->league_id;
    if (code == NEW_GAME_CODE_DELETE_LEAGUE) {
        db->delete_league(id, true);
        selected_league_id = 0;
    } else if (code == NEW_GAME_CODE_RANDOMIZE_CITIES) {
        db->assign_team_cities(id, 0);
    } else {
        db->assign_team_nick_names(id);
    }
    request_refresh();
    return WM_RESULT_NONE;
}

// The new page keeps the league and the other frame's tab; its plan is
// reset, it has no scroll position and opens no wizard.
int32_t GAME_CREATE_NEW_GAME_PAGE::change_tab(const PANEL_FRAME* frame)
{
    // A tab change makes a new page instead of refreshing this one. The frame has already stored
    // the clicked tab in selected_id, so only the value of the frame that sent the event is
    // replaced.
    NEW_GAME_PAGE_ARGS args{.selected_league_id = selected_league_id, .league_tab = league_tab, .setup_tab = setup_tab};
    if (frame == league_frame)
        args.league_tab = frame->selected_id;
    else
        args.setup_tab = frame->selected_id;
    // If the new page cannot be made, this one stays on show.
    if (!open_page<GAME_CREATE_NEW_GAME_PAGE>(args))
        return WM_RESULT_NONE;
    return WM_RESULT_SWITCH;
}

// The bars are unlocked again; the composed world stays in the creation
// database for a later visit. Without an open game (the page came from the
// start screen) the user goes back to the start screen, else to the game's
// database page.
int32_t GAME_CREATE_NEW_GAME_PAGE::cancel()
{
    // This undoes the locking in prepare_new_game_page. Without it the buttons of both bars would
    // stay disabled after the user has left.
    if (upper_area_page)
        upper_area_page->enable_buttons(true);
    if (lower_area_page)
        lower_area_page->enable_buttons(true);
    if ((!current_database || !current_database->is_open) && upper_area_page) {
        // If the start screen gives no result, the function goes on and tries the database page
        // instead.
        const int32_t result = upper_area_page->open_start_screen();
        if (result != WM_RESULT_NONE)
            return result;
    }
    return open_page<DATABASE_INFO_PAGE>() ? WM_RESULT_SWITCH : WM_RESULT_NONE;
}

// The controls of the "Create Game" view, on the creation database at once.
int32_t GAME_CREATE_NEW_GAME_PAGE::handle_create_game(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    DATABASE* db = database();
    // These three commands read their input from the widget that sent them, so they need the
    // object. The others work without one and accept null.
    const bool needs_object =
        code == NEW_GAME_CODE_GAME_NAME || code == NEW_GAME_CODE_START_YEAR || code == NEW_GAME_CODE_STANDARD_LEAGUE;
    if (!db || !db->world || (needs_object && !object)) {
        error_msgbox("GAME_CREATE_NEW_GAME_PAGE::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    switch (code) {
    case NEW_GAME_CODE_GAME_NAME:
        // The comparison with the current field ignores an event from any other object that
        // carries the same code.
        if (object == name_field)
            db->league_name.set(name_field->get_text());
        return WM_RESULT_NONE;
    case NEW_GAME_CODE_START_YEAR:
        if (object == year_field)
            change_start_year(year_field->get_text());
        return WM_RESULT_NONE;
    case NEW_GAME_CODE_STANDARD_LEAGUE:
        // The row is found by comparing the object with the stored boxes, not from the value sent
        // with the event. Null entries are passed over.
        for (size_t i = 0; i < standard_boxes.size(); ++i)
            if (standard_boxes[i] && object == standard_boxes[i])
                change_standard_leagues(int32_t(i), standard_boxes[i]->is_checked());
        (void)value;
        return WM_RESULT_NONE;
    case NEW_GAME_CODE_ADD_FICTIONAL_LEAGUE:
        add_fictional_league();
        return WM_RESULT_NONE;
    case NEW_GAME_CODE_WIZARD:
        // The user asked for the wizard, so mode 0 is set. The dialog itself is opened by monitor.
        wizard_mode = 0;
        open_wizard_pending = true;
        return WM_RESULT_NONE;
    default:
        // Least version: the historical league import (the folder choice,
        // its options and the importers) is not offered yet; the click is
        // logged and the world stays as it is.
        app_open_screen_port("SELECT_FILE_DIALOG", code, "historical league import");
        return WM_RESULT_NONE;
    }
}

// An empty or missing text is read as 0. The model clamps the number, and the refresh then puts
// the stored year into the field, so 1750 typed comes back as 1800.
void GAME_CREATE_NEW_GAME_PAGE::change_start_year(const char* text)
{
    // Four digits at most, so the number always fits.
    set_world_start_year(database(), std::atoi(text ? text : ""));
    request_refresh();
}

void GAME_CREATE_NEW_GAME_PAGE::change_standard_leagues(int32_t row, bool ticked)
{
    // The result is held in a local because set refers into it until the end of the function.
    const auto sets = standard_league_sets();
    if (row < 0 || row >= int32_t(sets.size()))
        return;
    const STANDARD_LEAGUE_SET& set = sets[size_t(row)];
    if (ticked) {
        // Adding returns the id of the league to select, and the plan is then read from that
        // league. Clearing a row drops the selection, whichever league it was on.
        selected_league_id = add_standard_league_set(database(), set, gs_startup_settings.keep_it_real);
        load_structure_plan();
    } else {
        remove_standard_league_set(database(), set);
        selected_league_id = 0;
    }
    request_refresh();
}

void GAME_CREATE_NEW_GAME_PAGE::add_fictional_league()
{
    // The plan may still hold the counts of a league looked at before. Reset first, the new league
    // gets the default structure of two subleagues.
    reset_structure_plan();
    const int32_t id = create_fictional_league(database(), &structure_plan, 0, 1, 0, nullptr);
    // If no league could be made, the earlier selection is kept.
    if (id > 0)
        selected_league_id = id;
    request_refresh();
}

int32_t GAME_CREATE_NEW_GAME_PAGE::select_league_by_code(int32_t code)
{
    // This reverses the sum made for the button's code. The plan follows at once, so that it
    // describes the league now selected.
    selected_league_id = code - NEW_GAME_CODE_LEAGUE;
    load_structure_plan();
    request_refresh();
    return WM_RESULT_NONE;
}

void GAME_CREATE_NEW_GAME_PAGE::show_error_box(const char* text, int32_t help_topic)
{
    show_message_box_with_help(help_topic, area_index, "Error!", text);
}

// A game of the same name is never overwritten: the name is refused before
// the managers are asked for.
int32_t GAME_CREATE_NEW_GAME_PAGE::start_game()
{
    DATABASE* db = database();
    if (!db)
        return WM_RESULT_NONE;
    const char* name = db->league_name.c_str();
    // The name becomes part of a path below, so it is checked before the lookup. A name such as
    // "../x" would otherwise lead out of the saved-games folder.
    if (!new_game_name_is_safe(name)) {
        show_error_box("The name of the new game cannot be a folder name.", HELP_DUPLICATE_GAME);
        return WM_RESULT_NONE;
    }
    FOLDER saved_games;
    // A game called "Taken" is stored in the folder "Taken.lg", so the suffix is added before the
    // search.
    if (saved_games.set_path("$SAVEDGAMES") &&
        saved_games.enter_sub_folder((std::string(name) + ".lg").c_str(), false)) {
        show_error_box("A game with the same name already exists!", HELP_DUPLICATE_GAME);
        return WM_RESULT_NONE;
    }
    // The dialog knows nothing of this page. It gets the codes to send and the callback to send
    // them through, and its answer comes back to handle_page as NEW_GAME_CODE_MANAGERS_START or
    // NEW_GAME_CODE_MANAGERS_CANCEL.
    ADD_MANAGER_DIALOG_REQUEST request;
    request.database = db;
    request.title = "ADD HUMAN MANAGER TO GAME";
    request.ok_caption = "Start Game";
    request.ok_code = NEW_GAME_CODE_MANAGERS_START;
    request.cancel_caption = "Cancel";
    request.cancel_code = NEW_GAME_CODE_MANAGERS_CANCEL;
    request.callback = &page_event_callback;
    open_registered_screen(ADD_MANAGER_DIALOG_CLASS, request);
    return WM_RESULT_NONE;
}

// "Start Game" of the managers dialog: the selected manager takes the names
// typed, which the next new manager is offered; the game is made on the
// next frame. The typed passwords stay with the new managers for the
// start's check, never in the answers.
int32_t GAME_CREATE_NEW_GAME_PAGE::confirm_managers()
{
    ADD_MANAGER_DIALOG_ANSWERS& answers = add_manager_dialog_answers;
    DATABASE* db = database();
    for (int32_t i = 0; db && i < db->human_managers.count; ++i) {
        auto* manager = static_cast<HUMAN_MANAGER*>(db->human_managers.get(i));
        if (!manager || manager->id != answers.selected_manager_id)
            continue;
        // An empty answer leaves the manager's present name alone. The user's own names are then
        // taken from the manager and not from the answers, so they are right in that case too.
        if (!answers.first_name.empty())
            manager->set_first_name(db, answers.first_name.c_str());
        if (!answers.last_name.empty())
            manager->set_last_name(db, answers.last_name.c_str());
        local_user.first_name.set(manager->get_first_name().c_str());
        local_user.last_name.set(manager->get_last_name().c_str());
    }
    // The answers are shared between dialogs, so they are emptied once used and cannot reach the
    // next one.
    answers.clear();
    // The start is put off because it may replace this page while the dialog's event is still
    // being handled. The returned result closes the dialog first.
    start_game_requested = true;
    return WM_RESULT_REMOVE_POPUP;
}

int32_t GAME_CREATE_NEW_GAME_PAGE::ask_template_name()
{
    const DIALOG_BUTTON_LAYOUT save{"Save Template", NEW_GAME_CODE_TEMPLATE_NAMED, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE};
    auto* dialog = new (std::nothrow)
        ENTER_TEXT_DIALOG(&wm_skin, "Enter Template Name (i.e. \"my_template\")", nullptr, "Template:", "",
                          LONGEST_NEW_GAME_NAME, ENTER_TEXT_NEEDED, save, cancel, &page_event_callback, 0);
    if (!dialog) {
        log_failed_widget("ENTER_TEXT_DIALOG", "it could not be made");
        return WM_RESULT_NONE;
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    // The dialog is remembered so that save_template can recognise it. Cancelling does not clear
    // this pointer, which is why it is compared with the topmost popup before it is used.
    template_dialog = dialog;
    return WM_RESULT_NONE;
}

// A template of that name is never overwritten.
int32_t GAME_CREATE_NEW_GAME_PAGE::save_template()
{
    ENTER_TEXT_DIALOG* dialog = template_dialog;
    // The pointer is cleared before anything else, so a second event of the same kind finds no
    // dialog and does nothing.
    template_dialog = nullptr;
    // Only the dialog still shown on top is the one asked.
    if (!dialog || wm_topmost_shown_popup() != dialog)
        return WM_RESULT_NONE;
    // The name is copied because the dialog that holds the text is removed on the next line.
    const std::string name = dialog->get_text();
    wm_remove_popup(wm_areas[area_index], dialog, true);
    if (save_world_template(database(), name.c_str()))
        show_message_box_with_help(0, area_index, "Information", "Saved template successfully!");
    else
        show_error_box("Could not save template! File already exists?", HELP_TEMPLATE_EXISTS);
    return WM_RESULT_NONE;
}

void GAME_CREATE_NEW_GAME_PAGE::set_league_date(NEW_GAME_LEAGUE_DATE kind, const CALENDAR_DATE& date)
{
    // Without a selected league nothing happens. The message is tied to the model's answer that it
    // moved the date: 31 January 2030 is stored as 31 March and reported, while 10 April is stored
    // silently.
    LEAGUE* league = selected_league();
    if (league && set_new_game_league_date(*league, kind, date) == NEW_GAME_DATE_MOVED_TO_MARCH)
        show_message_box_with_help(HELP_DRAFT_IN_MARCH, area_index, "Information",
                                   "The draft is only possible in March or later!");
}

// The model checks the composition and says why it cannot start; the page
// only shows that, and the year or passwords the check corrected.
bool GAME_CREATE_NEW_GAME_PAGE::validate_new_game()
{
    int32_t help_topic = 0;
    // The leading colons call the model's function of the same name; without them the lookup would
    // stop at this member. A null result means that the composition was accepted.
    if (const char* refusal = ::validate_new_game(database(), nullptr, 0, &help_topic)) {
        show_error_box(refusal, help_topic);
        // The check may have corrected the year or emptied the passwords, and the refresh brings
        // the widgets back in line with the model.
        request_refresh();
        return false;
    }
    const char* refusal = nullptr;
    // The start can still fail after the checks have passed. A reason is shown if there is one,
    // and false keeps monitor on this page.
    if (!start_new_game(nullptr, 0, &refusal)) {
        if (refusal)
            show_error_box(refusal, 0);
        request_refresh();
        return false;
    }
    return true;
}

// The host keeps no state of its own beyond the page: each call reads or writes the page's current
// members, so the settings tabs see a changed selection or tab at once.
DATABASE* NEW_GAME_SETTINGS_HOST::settings_database()
{
    return GAME_CREATE_NEW_GAME_PAGE::database();
}

int32_t NEW_GAME_SETTINGS_HOST::selected_league_id() const
{
    return page->selected_league_id;
}

void NEW_GAME_SETTINGS_HOST::select_league(int32_t league_id)
{
    // Only the id changes here. Loading the plan and requesting a rebuild are left to the caller.
    page->selected_league_id = league_id;
}

int32_t NEW_GAME_SETTINGS_HOST::selected_tab() const
{
    return page->league_tab;
}

NEW_GAME_COUNTS* NEW_GAME_SETTINGS_HOST::structure_plan()
{
    // The tabs edit the page's own plan through this pointer, so their changes survive a rebuild
    // of the widgets. It is valid as long as the page exists.
    return &page->structure_plan;
}

void NEW_GAME_SETTINGS_HOST::request_rebuild()
{
    page->request_refresh();
}

void NEW_GAME_SETTINGS_HOST::show_error(const char* text)
{
    error_msgbox(text);
}

void NEW_GAME_SETTINGS_HOST::league_renamed(const LEAGUE&)
{
    // The argument is not needed, because the page reads the new name from the model again.
    page->show_league_name();
}

// Begins a new composition and locks the buttons of both bars while it is under way; cancel
// unlocks them again. Either bar may be missing.
void prepare_new_game_page()
{
    if (upper_area_page)
        upper_area_page->enable_buttons(false);
    if (lower_area_page)
        lower_area_page->enable_buttons(false);
    create_new_game();
}

PAGE_BASE* new_game_page_from_link(PAGE_LINK*)
{
    // An existing composition is kept, so coming back through a link continues it. Opening the
    // page with arguments begins a new one instead.
    if (!creation_database)
        prepare_new_game_page();
    return new (std::nothrow) GAME_CREATE_NEW_GAME_PAGE();
}

PAGE_BASE* new_game_page_from_arguments(const int32_t* arguments, int32_t count)
{
    NEW_GAME_PAGE_ARGS args{.wizard_by_setting = true};
    // A missing argument takes its fallback, so a short list or a null pointer is fine. The order
    // is league id, wizard by setting, league tab, setup tab, wizard now; {0, 0} thus opens with
    // no league and ignores the user's wizard setting.
    const auto argument = [&](int32_t index, int32_t fallback) {
        return arguments && index < count ? arguments[index] : fallback;
    };
    args.selected_league_id = argument(0, args.selected_league_id);
    args.wizard_by_setting = argument(1, 1) != 0;
    args.league_tab = argument(2, args.league_tab);
    args.setup_tab = argument(3, args.setup_tab);
    args.wizard_now = argument(4, 0) != 0;
    // The database is made before the page, which reads the creation database when it builds its
    // frames.
    prepare_new_game_page();
    return new (std::nothrow) GAME_CREATE_NEW_GAME_PAGE(args);
}

// Both ways of making the page are registered under its id, one for links and one for argument
// lists. This has to run before the page is opened by that id.
void register_new_game_pages()
{
    register_page_class(GAME_CREATE_NEW_GAME_PAGE_ID, &new_game_page_from_link);
    register_page_constructor(GAME_CREATE_NEW_GAME_PAGE_ID, &new_game_page_from_arguments);
}
