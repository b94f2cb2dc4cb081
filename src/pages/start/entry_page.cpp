#include "pages/start/entry_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/frame_requests.h"
#include "model/exchange/exchange_files.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_page.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/program_version.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_startup.h"
#include "ui/app/link_dispatcher.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/debug_tools_dialog.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t PANEL_WIDTH = 1024;
constexpr int16_t PANEL_HEIGHT = 768;

struct MAIN_BUTTON {
    const char* style;
    const char* caption;
    int32_t code;
};

// Left column then right column of each row.
const MAIN_BUTTON main_buttons[] = {
    {"ENTRY_SCREEN_CONTINUE_BUTTON", "Continue", ENTRY_PAGE::CODE_CONTINUE},
    {"ENTRY_SCREEN_LOAD_BUTTON", "Load Game", ENTRY_PAGE::CODE_LOAD},
    {"ENTRY_SCREEN_MLB_BUTTON", "Major League Quick Start", ENTRY_PAGE::CODE_MLB},
    {"ENTRY_SCREEN_HISTORICAL_BUTTON", "Historical League", ENTRY_PAGE::CODE_HISTORICAL},
    {"ENTRY_SCREEN_CUSTOM_BUTTON", "Custom League", ENTRY_PAGE::CODE_CUSTOM},
    {"ENTRY_SCREEN_QUICKSTART_BUTTON", "Quick-Start Games", ENTRY_PAGE::CODE_QUICKSTART},
    {"ENTRY_SCREEN_IMPORT_BUTTON", "Import League", ENTRY_PAGE::CODE_IMPORT},
    {"ENTRY_SCREEN_PREFERENCES_BUTTON", "Preferences", ENTRY_PAGE::CODE_PREFERENCES},
};

const char* current_game_name()
{
    return current_database ? current_database->league_name.c_str() : "";
}

constexpr int32_t DATABASE_INFO_PAGE_ID = 1;

void trace(const char* name, const std::string& text)
{
    if (gs_trace_mode)
        add_to_log_file(name, text.c_str());
}

bool start_screen_shown()
{
    return WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START] && wm_areas[WM_AREA_START]->shown;
}

void show_area(int32_t area, bool show)
{
    if (area >= wm_area_count || !wm_areas[area])
        return;
    if (show)
        wm_areas[area]->show(true);
    else
        wm_areas[area]->hide(true, true);
}

// The league's own folder below $SAVEDGAMES; nothing is created. The log
// texts tell which of the two folders was missing.
bool saved_game_folder_exists(const char* name, bool log)
{
    FOLDER folder;
    if (!path_macro_exists("$SAVEDGAMES") || !folder.set_to_macro("$SAVEDGAMES", false, nullptr, true)) {
        if (log)
            add_to_log_file("entry", "request_load_game: could not open saved game folder");
        return false;
    }
    if (!is_safe_folder_name(name) || !folder.enter_sub_folder(name, false)) {
        if (log)
            add_to_log_file("entry", "request_load_game: could not open requested game folder");
        return false;
    }
    return true;
}

// The game open before is saved (or, never loaded, closed) and freed.
void close_current_game()
{
    if (!current_database)
        return;
    if (current_database->is_open) {
        if (!current_database->save_database(true))
            add_to_log_file("entry", "request_load_game: the open game could not be saved");
    } else {
        current_database->close_database();
    }
    delete current_database;
    current_database = nullptr;
}

// The start-up's request for a named league.
int32_t load_requested_game()
{
    const KELM_STRING name = get_request_load_game();
    set_request_load_game("");
    continue_current_game = false;
    trace("entry", std::string("request_load_game: trying to open ") + name.c_str());
    if (!saved_game_folder_exists(name.c_str(), true))
        return -1;
    close_current_game();
    current_database = new (std::nothrow) DATABASE(name.c_str());
    if (current_database && load_database(current_database, true)) {
        import_installed_ballparks(current_database);
        ENTRY_PAGE::open_game_screens_for_request();
        return WM_RESULT_CROSSFADE;
    }
    // The empty game stays current, so Continue names it.
    if (current_database)
        current_database->close_database();
    add_to_log_file("entry", "request_load_game: could not load database");
    return WM_RESULT_REBUILD_PAGES;
}

// The start-up's request to go on with the current game; -1 when there is
// nothing to open.
int32_t continue_current()
{
    continue_current_game = false;
    DATABASE* database = current_database;
    if (!database || !saved_game_folder_exists(database->folder_name.c_str(), false))
        return -1;
    if (!database->is_open) {
        if (!load_database(database, true))
            return -1;
        import_installed_ballparks(database);
    }
    ENTRY_PAGE::open_game_screens_for_request();
    return WM_RESULT_CROSSFADE;
}

WM_PAGE_BASE* make_entry_page()
{
    auto* page = new (std::nothrow) ENTRY_PAGE();
    if (page && !page->is_registered()) {
        delete page;
        return nullptr;
    }
    return page;
}

}  // namespace

ENTRY_PAGE::ENTRY_PAGE() : WM_PAGE_BASE(0, WM_AREA_START) { register_in_area(1, 0); }

ENTRY_PAGE::~ENTRY_PAGE()
{
    if (entry_page == this)
        entry_page = nullptr;
}

void ENTRY_PAGE::create()
{
    const int16_t width = get_area_width();
    const int16_t height = get_area_height();
    const int16_t left = int16_t(std::max(0, (width - PANEL_WIDTH) / 2));
    const int16_t top = int16_t(std::max(0, (height - PANEL_HEIGHT) / 2));
    if (auto* back = new (std::nothrow) WM_SCRIPT(skin_style("ENTRY_SCREEN_BACKGROUND"), 0, 0, int16_t(width - 1),
                                                  int16_t(height - 1), ""))
        add_to_area(back, true);
    // The panel is clipped to the window.
    const int16_t w = std::min<int16_t>(PANEL_WIDTH, width);
    const int16_t h = std::min<int16_t>(PANEL_HEIGHT, height);
    if (auto* panel = new (std::nothrow) WM_SCRIPT(skin_style("ENTRY_SCREEN_PANEL"), left, top, int16_t(left + w - 1),
                                                   int16_t(top + h - 1), ""))
        add_to_area(panel, true);
    if (auto* exit = new (std::nothrow) WM_BUTTON(skin_style("ENTRY_SCREEN_EXIT_BUTTON"), int16_t(left + w - 102), top,
                                                  int16_t(left + w - 1), int16_t(top + 27), "Exit", "Exit",
                                                  &page_event_callback, reinterpret_cast<void*>(intptr_t(CODE_EXIT)),
                                                  CODE_EXIT, 0xFF))
        add_to_area(exit, true);
    // The game's title over the buttons, centred in the space above them.
    int32_t title_index = -1;
    if (const IMAGE* title = get_skin_image(IMAGE_START_TITLE, &title_index); title && title->has_pixels()) {
        const int16_t title_top = int16_t(top + std::max(0, (278 - title->height) / 2));
        if (auto* image = new (std::nothrow) WM_IMAGE(int16_t(left + (w - title->width) / 2), title_top,
                                                      int16_t(title->width), int16_t(title->height), nullptr,
                                                      nullptr, 0, 0)) {
            image->picture.copy_image(title);
            add_to_area(image, true);
        }
    }
    const char* game = current_game_name();
    for (int i = 0; i < 8; ++i) {
        const MAIN_BUTTON& entry = main_buttons[i];
        const int16_t row_top = int16_t(top + 278 + (i / 2) * 49);
        const int16_t x1 = int16_t(i % 2 == 0 ? left : left + w - 511);
        const int16_t x2 = int16_t(i % 2 == 0 ? left + 508 : left + w - 1);
        const bool is_continue = entry.code == CODE_CONTINUE;
        std::string caption = entry.caption;
        if (is_continue && game[0] != '\0')
            caption += std::string(": ") + game;
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(entry.style), x1, row_top, x2, int16_t(row_top + 44), caption.c_str(),
                      is_continue ? game : "", &page_event_callback, reinterpret_cast<void*>(intptr_t(entry.code)),
                      entry.code, 0xFF);
        if (!button)
            continue;
        // Continue needs a game to continue.
        if (is_continue)
            button->set_enabled(game[0] != '\0');
        add_to_area(button, true);
    }
    const std::string version = std::string("Version ") + get_version_string().c_str();
    if (auto* label = new (std::nothrow) WM_SCRIPT(skin_style("ENTRY_SCREEN_VERSION_TEXT"), left, int16_t(top + h - 20),
                                                   int16_t(left + w - 1), int16_t(top + h - 2), version.c_str()))
        add_to_area(label, true);
}

int32_t ENTRY_PAGE::monitor()
{
    // A quit is answered whichever area is shown: the game's screens do not
    // ask it yet.
    if (const int32_t quit = act_on_quit_request())
        return quit;
    if (!start_screen_shown())
        return 0;
    // "show_debug_dialog": the debug streams dialog, once.
    if (gs_show_debug_dialog) {
        gs_show_debug_dialog = false;
        if (auto* dialog = new (std::nothrow) WM_DEBUG_TOOLS_DIALOG())
            wm_add_popup(dialog, wm_areas[WM_AREA_START], false);
        return 0;
    }
    if (get_request_load_game().c_str()[0] != '\0') {
        const int32_t result = load_requested_game();
        if (result >= 0)
            return result;
    }
    if (continue_current_game) {
        const int32_t result = continue_current();
        if (result >= 0)
            return result;
    }
    return 0;
}

void ENTRY_PAGE::open_game_screens_for_request()
{
    show_area(WM_AREA_START, false);
    show_area(WM_AREA_TOP_BAR, true);
    show_area(WM_AREA_CONTENT, true);
    // The bottom bar has no animated entrance yet.
    show_area(WM_AREA_ICON_BAR, true);
    PAGE_LINK starting;
    if (!get_starting_page_link(&starting) || starting.page_id == 0) {
        APP_FRAMEWORK::global_handle_callback(nullptr, LINK_MANAGER_HOME, 0);
    } else if (!starting.create_page()) {
        if (create_page_from_arguments(DATABASE_INFO_PAGE_ID, nullptr, 0) == PAGE_NOT_ALLOCATED)
            fatal_error_exit("ENTRY_PAGE::open_game_screens_for_request - unable to create page");
    }
    const WORLD* world = current_database && current_database->is_open ? current_database->world : nullptr;
    if (world && world->settings.online_league_mode && upper_area_page)
        upper_area_page->select_manager_request = true;
    mark_all_pages_for_update();
}

int32_t ENTRY_PAGE::handle(WM_SCREEN_OBJECT*, int32_t code, int32_t)
{
    switch (code) {
    case CODE_EXIT:
        APP_FRAMEWORK::set_request_quit(true);
        return 0;
    case CODE_CUSTOM:
        return open_new_game_page();
    case CODE_CONTINUE:
    default:
        add_to_log_file("ENTRY_PAGE", ("the start screen's command " + std::to_string(code) + " is not built").c_str());
        return 0;
    }
}

// A custom league: the new-game page composes it in a new creation
// database (the bars locked meanwhile), with no league, the structure tab
// and "Create Game", the wizard as the user's setting says; the start
// screen gives way to the bars and the page.
int32_t ENTRY_PAGE::open_new_game_page()
{
    const int32_t arguments[] = {0, 1, 1, NEW_GAME_SETUP_CREATE_GAME, 0};
    if (create_page_from_arguments(GAME_CREATE_NEW_GAME_PAGE_ID, arguments, 5) == PAGE_NOT_ALLOCATED) {
        error_msgbox("ENTRY_PAGE::handle - unable to create the new game page");
        return 0;
    }
    show_area(WM_AREA_START, false);
    show_area(WM_AREA_TOP_BAR, true);
    show_area(WM_AREA_CONTENT, true);
    show_area(WM_AREA_ICON_BAR, true);
    return WM_RESULT_CROSSFADE;
}

void register_start_pages() { register_entry_page_constructor(&make_entry_page); }
