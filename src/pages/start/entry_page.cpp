#include "pages/start/entry_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/program_version.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/app/link_dispatcher.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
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

void show_area(int32_t area, bool show)
{
    if (area >= wm_area_count || !wm_areas[area])
        return;
    if (show)
        wm_areas[area]->show(true);
    else
        wm_areas[area]->hide(true, true);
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
    case CODE_CONTINUE:
    default:
        add_to_log_file("ENTRY_PAGE", ("the start screen's command " + std::to_string(code) + " is not built").c_str());
        return 0;
    }
}

void register_start_pages() { register_entry_page_constructor(&make_entry_page); }
