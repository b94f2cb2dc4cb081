#include "pages/new_game/new_game_page.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/league_settings/league_structure_tab.h"
#include "pages/league_settings/wm_settings_grid.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "platform/debug_stream.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_specs.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"

bool start_game_requested = false;

namespace {

// The game setup frame is a third of the page wide and this much more.
constexpr int32_t SETUP_FRAME_EXTRA_WIDTH = 60;
constexpr int32_t HEADER_MENU_HEIGHT = 21;
constexpr int32_t HEADER_MENU_MARGIN = 16;  // beside the caption
constexpr const char* NEW_GAME_HELP_FILE = "advanced_mode_overview";
constexpr const char* INVALID_FRAME = "GAME_CREATE_NEW_GAME_PAGE::create_page - unable to create panel frame";

// The tab table the frame writes into, so a rebuilt page finds its tab.
PANEL_TAB* setup_tabs()
{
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
    WM_MENU* menu =
        make_widget<WM_MENU>(nullptr, WM_MENU_SPEC{.rect = {0, 0, 1, HEADER_MENU_HEIGHT}, .caption = caption});
    if (!menu)
        return nullptr;
    menu->set_text(caption, true);
    menu->resize(wm_clamp16(menu->width + HEADER_MENU_MARGIN), menu->height, true);
    return menu;
}

void add_menu_item(WM_MENU* menu, int32_t code, int32_t value, bool separator_before, const char* text)
{
    menu->popup->add_item(&page_event_callback, widget_code(code), value, separator_before, text);
}

// A frame without a header row does not take the object.
void add_header(PANEL_FRAME* frame, WM_SCREEN_OBJECT* object)
{
    if (!object)
        return;
    if (WM_MENU* menu = dynamic_cast<WM_MENU*>(object))
        menu->position_popup();
    frame->add_header_object(object);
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
    for (const SETTINGS_CHOICE& entry : entries)
        add_menu_item(menu, NEW_GAME_CODE_ADD_MINOR_LEAGUE, entry.value,
                      entry.value == ADD_MINOR_TRIPLE_A || entry.value == ADD_MINOR_COLLEGE, entry.text.c_str());
    return menu;
}

bool world_has_leagues(const DATABASE* database)
{
    const WORLD* world = database ? database->world : nullptr;
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (league && !league->deleted)
            return true;
    }
    return false;
}

}  // namespace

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

bool GAME_CREATE_NEW_GAME_PAGE::write_to_page_link(PAGE_LINK*)
{
    return true;
}

DATABASE* GAME_CREATE_NEW_GAME_PAGE::database()
{
    return creation_database;
}

LEAGUE* GAME_CREATE_NEW_GAME_PAGE::selected_league() const
{
    DATABASE* db = database();
    LEAGUE* league = db && db->world && selected_league_id > 0 ? db->world->get_league(selected_league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

void GAME_CREATE_NEW_GAME_PAGE::reset_structure_plan()
{
    structure_plan.reset_to_defaults();
}

void GAME_CREATE_NEW_GAME_PAGE::load_structure_plan()
{
    if (const LEAGUE* league = selected_league())
        ::load_structure_plan(*league, &structure_plan);
}

void GAME_CREATE_NEW_GAME_PAGE::create_page()
{
    setup_frame = league_frame = nullptr;
    league_grid = nullptr;
    start_button = nullptr;
    settings_grid.reset();
    tab_id = league_tab;
    build_setup_frame();
    build_league_frame();
    restore_scroll_position();
    if (!set_title("Create New Game", "", "Create New Game"))
        error_msgbox("GAME_CREATE_NEW_GAME_PAGE::create_page - unable to set title");
}

void GAME_CREATE_NEW_GAME_PAGE::build_setup_frame()
{
    if (setup_frame) {
        remove_from_area(setup_frame, true, true);
        setup_frame = nullptr;
        start_button = nullptr;
    }
    const int32_t width = std::min<int32_t>(get_area_width() / 3 + SETUP_FRAME_EXTRA_WIDTH, get_area_width());
    setup_frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_SPEC{.rect = {0, 0, width, get_area_height()},
                                                                     .tabs = setup_tabs(),
                                                                     .tab_count = 3,
                                                                     .selected_id = setup_tab,
                                                                     .code = NEW_GAME_CODE_SETUP_TAB});
    if (!setup_frame)
        fatal_error_exit(INVALID_FRAME);
    add_to_area(setup_frame, true);
    build_setup_header();
}

// "Start Game" (locked while the world has no league), "Cancel" and the
// templates menu.
void GAME_CREATE_NEW_GAME_PAGE::build_setup_header()
{
    start_button = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_SPEC{.style = STYLE_PANEL_BUTTON, .caption = "Start Game", .code = NEW_GAME_CODE_START_GAME});
    if (start_button)
        start_button->set_enabled(world_has_leagues(database()));
    add_header(setup_frame, start_button);
    add_header(setup_frame, make_widget<WM_BUTTON>(nullptr, WM_BUTTON_SPEC{.style = STYLE_PANEL_BUTTON,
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
    const int32_t left = setup_frame->width;
    const int32_t width = std::max<int32_t>(get_area_width() - left, 1);
    const int32_t tab_count = league_tab_set(SETTINGS_PAGE::NEW_GAME, league && league->historical_league, league_tabs,
                                             int32_t(std::size(league_tabs)));
    league_frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_SPEC{.rect = {left, 0, width, get_area_height()},
                                                                      .tabs = league_tabs,
                                                                      .tab_count = tab_count,
                                                                      .selected_id = league_tab,
                                                                      .code = NEW_GAME_CODE_LEAGUE_TAB});
    if (!league_frame)
        fatal_error_exit(INVALID_FRAME);
    add_to_area(league_frame, true);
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
    if (league.parent_league_id != 0)
        return;
    add_header(league_frame, make_add_minor_league_menu());
}

// The view of the league tab; the structure view loads the plan from the
// league as it builds.
void GAME_CREATE_NEW_GAME_PAGE::build_league_view(LEAGUE&)
{
    settings_grid = std::make_unique<WM_SETTINGS_GRID>(
        league_frame, WM_RECT{0, 0, league_frame->get_content_width(), league_frame->get_content_height()});
    build_league_settings_tab(&settings_host, settings_grid.get());
    league_grid = settings_grid->grid();
}

void GAME_CREATE_NEW_GAME_PAGE::show_league_name()
{
    if (league_frame)
        league_frame->set_header_text(selected_league_header(&settings_host).c_str());
    if (setup_frame)
        build_setup_frame();
}

void GAME_CREATE_NEW_GAME_PAGE::restore_scroll_position()
{
    if (league_grid && saved_scroll_position != -1)
        league_grid->set_scroll_position(saved_scroll_position);
}

int32_t GAME_CREATE_NEW_GAME_PAGE::monitor()
{
    if (start_game_requested) {
        start_game_requested = false;
        if (validate_new_game()) {
            app_clear_recent_page_links();
            wm_areas[WM_AREA_TOP_BAR]->rebuild_now = 1;
            wm_areas[WM_AREA_ICON_BAR]->rebuild_now = 1;
            return WM_RESULT_CROSSFADE;
        }
    }
    if (open_wizard_pending) {
        open_wizard_pending = false;
        add_screen_object(false, new (std::nothrow) WIZARD_DIALOG(database(), wizard_mode == 1));
    }
    open_key_queue();
    int32_t result = WM_RESULT_NONE;
    if ((last_key == VK_F1 || help_requested) && wm_count_shown_popups() == 0) {
        last_key = -1;
        result = open_help();
    } else {
        if (league_grid)
            saved_scroll_position = league_grid->scroll_position();
        result = PAGE_BASE::monitor();
    }
    close_key_queue();
    return result;
}

// The league tab's help with a league, the game options' help on that tab,
// else the overview of the advanced mode.
int32_t GAME_CREATE_NEW_GAME_PAGE::open_help()
{
    if (selected_league())
        open_help_for_page_id(league_tab, nullptr, GAME_CREATE_NEW_GAME_PAGE_ID);
    else if (setup_tab == NEW_GAME_SETUP_GAME_OPTIONS)
        open_help_for_page_id(NEW_GAME_SETUP_GAME_OPTIONS, nullptr, GAME_CREATE_NEW_GAME_PAGE_ID);
    else
        open_help_file(NEW_GAME_HELP_FILE, nullptr);
    return WM_RESULT_NONE;
}

int32_t GAME_CREATE_NEW_GAME_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if ((code == NEW_GAME_CODE_SETUP_TAB || code == NEW_GAME_CODE_LEAGUE_TAB) && object &&
        (object == setup_frame || object == league_frame))
        return change_tab(static_cast<PANEL_FRAME*>(object));
    switch (code) {
    case LEAGUE_SETTINGS_CODE_CHANGE:
        route_league_setting(&settings_host, SETTINGS_PAGE::NEW_GAME, settings_grid.get(), object);
        return WM_RESULT_NONE;
    case NEW_GAME_CODE_ADD_MINOR_LEAGUE:
        add_minor_leagues(&settings_host, value);
        return WM_RESULT_NONE;
    case NEW_GAME_CODE_DELETE_LEAGUE:
    case NEW_GAME_CODE_RANDOMIZE_CITIES:
    case NEW_GAME_CODE_RANDOM_NICKNAMES:
        return run_league_action(code);
    case NEW_GAME_CODE_CANCEL:
        return cancel();
    case NEW_GAME_CODE_START_GAME:
    case NEW_GAME_CODE_LOAD_TEMPLATE:
    case NEW_GAME_CODE_SAVE_TEMPLATE:
        return open_dialog_port(code);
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
    NEW_GAME_PAGE_ARGS args{.selected_league_id = selected_league_id, .league_tab = league_tab, .setup_tab = setup_tab};
    if (frame == league_frame)
        args.league_tab = frame->selected_id;
    else
        args.setup_tab = frame->selected_id;
    if (!open_page<GAME_CREATE_NEW_GAME_PAGE>(args))
        fatal_error_exit("GAME_CREATE_NEW_GAME_PAGE::handle_page - unable to create page");
    return WM_RESULT_SWITCH;
}

// The bars are unlocked again; the composed world stays in the creation
// database for a later visit.
int32_t GAME_CREATE_NEW_GAME_PAGE::cancel()
{
    if (upper_area_page)
        upper_area_page->enable_buttons(true);
    if (lower_area_page)
        lower_area_page->enable_buttons(true);
    return create_page_from_arguments(NEW_GAME_CANCEL_PAGE_ID, nullptr, 0) == PAGE_CREATED ? WM_RESULT_SWITCH
                                                                                            : WM_RESULT_NONE;
}

int32_t GAME_CREATE_NEW_GAME_PAGE::open_dialog_port(int32_t code)
{
    const char* dialog = code == NEW_GAME_CODE_START_GAME    ? "ADD_MANAGER_DIALOG"
                         : code == NEW_GAME_CODE_LOAD_TEMPLATE ? "LOAD_TEMPLATE_DIALOG"
                                                               : "ENTER_TEXT_DIALOG";
    app_open_screen_port(dialog, code, nullptr);
    return WM_RESULT_NONE;
}

bool GAME_CREATE_NEW_GAME_PAGE::validate_new_game()
{
    platform_debug_printf(DEBUG_PLATFORM, "GAME_CREATE_NEW_GAME_PAGE::validate_new_game: not built yet\n");
    return false;
}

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
    page->selected_league_id = league_id;
}

int32_t NEW_GAME_SETTINGS_HOST::selected_tab() const
{
    return page->league_tab;
}

NEW_GAME_COUNTS* NEW_GAME_SETTINGS_HOST::structure_plan()
{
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
    page->show_league_name();
}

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
    if (!creation_database)
        prepare_new_game_page();
    return new (std::nothrow) GAME_CREATE_NEW_GAME_PAGE();
}

PAGE_BASE* new_game_page_from_arguments(const int32_t* arguments, int32_t count)
{
    NEW_GAME_PAGE_ARGS args{.wizard_by_setting = true};
    const auto argument = [&](int32_t index, int32_t fallback) {
        return arguments && index < count ? arguments[index] : fallback;
    };
    args.selected_league_id = argument(0, args.selected_league_id);
    args.wizard_by_setting = argument(1, 1) != 0;
    args.league_tab = argument(2, args.league_tab);
    args.setup_tab = argument(3, args.setup_tab);
    args.wizard_now = argument(4, 0) != 0;
    prepare_new_game_page();
    return new (std::nothrow) GAME_CREATE_NEW_GAME_PAGE(args);
}

void register_new_game_pages()
{
    register_page_class(GAME_CREATE_NEW_GAME_PAGE_ID, &new_game_page_from_link);
    register_page_constructor(GAME_CREATE_NEW_GAME_PAGE_ID, &new_game_page_from_arguments);
}
