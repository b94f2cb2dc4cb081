/*
 * Answers whether the league pages are locked and builds the league menu in their headers, both
 * from the world of current_database. Nothing is kept between calls: the lock and the list of
 * leagues are read anew each time. Without a database or world the pages count as unlocked and
 * there are no leagues. Menu entries report through page_event_callback, so a choice reaches the
 * page's handle_page with the given code and the league id.
 */
#include "pages/league_config/league_config_menus.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/label_texts.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"

namespace {

constexpr int32_t HEADER_MENU_HEIGHT = 21;
constexpr int32_t HEADER_MENU_MARGIN = 16;

}  // namespace

// The password counts as empty once entered in this game.
bool league_pages_commissioner_locked()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode && !world->commish_password_is_empty();
}

std::vector<LEAGUE*> live_leagues()
{
    std::vector<LEAGUE*> leagues;
    const WORLD* world = current_database ? current_database->world : nullptr;
    for (int32_t i = 0; world && i < world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(world->leagues.get(i)); league && !league->deleted)
            leagues.push_back(league);
    return leagues;
}

std::string league_entry_text(const LEAGUE& league)
{
    return std::string(league.name.c_str()) + " (" + league_level_text(league.league_level, false) + ")";
}

void add_page_menu_item(WM_MENU* menu, int32_t code, int32_t value, bool separator_before, const char* text)
{
    menu->popup->add_item(&page_event_callback, widget_code(code), value, separator_before, text);
}

WM_MENU* make_select_league_menu(int32_t code)
{
    WM_MENU* menu =
        make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, HEADER_MENU_HEIGHT}, .caption = "Select League"});
    if (!menu)
        return nullptr;
    menu->set_text("Select League", true);
    // The layout starts 1 wide; the margin is added to the width the menu has once its caption is
    // set.
    menu->resize(clamp16(menu->width + HEADER_MENU_MARGIN), menu->height, true);
    // -1 stands for no entry yet, so the first one gets no separator. Levels 1, 1, 2 give one
    // separator, before the third entry.
    int32_t level = -1;
    for (const LEAGUE* entry : live_leagues()) {
        add_page_menu_item(menu, code, entry->league_id, level != -1 && entry->league_level != level,
                           league_entry_text(*entry).c_str());
        level = entry->league_level;
    }
    menu->position_popup();
    return menu;
}
