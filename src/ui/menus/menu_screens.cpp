#include "ui/menus/menu_screens.h"

#include <iterator>

#include "model/page_ids.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/page_factory.h"
#include "ui/ui_codes.h"

namespace {

// The codes are the top bar's (upper_area_page_commands.cpp), each beside
// the screen its command opens there.
constexpr MENU_SCREEN SCREENS[] = {
    {44, "BACKUP_DIALOG", 0},
    {47, "RESTORE_DIALOG", 0},
    {53, "SAVE_QUICKSTART_DIALOG", 0},
    {56, "LOAD_QUICKSTART_DIALOG", 0},
    {57, "PREFERENCES_DIALOG", 0},
    {99, "EXHIBITION_DIALOG", 0},
    {119, "SIMULATION_MODULE_DIALOG", 0},
    {124, "TEAM_COLOR_DIALOG", 0},  // the team menu's "Edit Colors & Uniforms"
    {30005, "ADDONS_DIALOG", 0},
    {LINK_SELECT_MANAGER, "SELECT_MANAGER_DIALOG", 0},
    {30001, nullptr, GAME_SETUP_PAGE_ID},  // the almanac options: a tab of the setup page
};

}  // namespace

const MENU_SCREEN* menu_screens(int32_t* count)
{
    if (count)
        *count = int32_t(std::size(SCREENS));
    return SCREENS;
}

bool menu_entry_is_built(int32_t code)
{
    for (const MENU_SCREEN& screen : SCREENS) {
        if (screen.code != code)
            continue;
        if (screen.class_name)
            return registered_screen_opener(screen.class_name) != nullptr;
        return registered_page_class(screen.page_id) != nullptr;
    }
    return true;
}
