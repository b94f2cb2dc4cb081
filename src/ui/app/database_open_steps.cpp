#include "ui/app/database_open_steps.h"

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/page_base.h"
#include "ui/html/browser.h"
#include "ui/html/html_layout.h"
#include "ui/panels/player_list_panel.h"

namespace {

void load_page_links()
{
    APP_FRAMEWORK::load_recent_page_links();
    APP_FRAMEWORK::load_bookmark_page_links();
}

// A second game brings its own panel and shadow pictures.
void load_interface_images(DATABASE* database)
{
    if (database)
        reload_html_page_pictures(database->images_folder);
}

// The game before showed its last page and kept its starting and default
// pages: the opened game has shown none, opens on the starting page of its
// own bookmark file (a game without one opens on its home page, not on a
// page of the game before), and its first page enters its own recent pages
// whatever its title. The player lists of the game before point at its
// players, which are gone.
void forget_previous_page_link()
{
    reset_page_link_slots();
    reset_page_tracking();
    forget_listed_players();
}

void refresh_bottom_bar()
{
    if (lower_area_page)
        lower_area_page->request_refresh();
}

}  // namespace

void register_database_open_steps()
{
    DATABASE_LOAD_SERVICES loading = registered_database_load_services();
    loading.load_page_links = &load_page_links;
    loading.install_style_sheet = &install_current_skin_style_sheet;
    // A new database or style sheet: the browsers read the sheet again.
    loading.clear_browser_cache = &clear_browser_cache;
    loading.forget_previous_page_link = &forget_previous_page_link;
    loading.load_interface_images = &load_interface_images;
    loading.refresh_bottom_bar = &refresh_bottom_bar;
    set_database_load_services(loading);
}
