/*
 * Takes a database through the steps that make it the open game and reports them in a progress
 * dialog. The default league is settled before the default team, because the team search filters
 * on current_league_id. Work on pages, templates and images goes through a table of registered
 * services, and a service that is not registered is skipped. The text database comes near the end
 * and is the one step here that can end the program. Running it again keeps a league that is still
 * valid and a team already chosen, and rebuilds the almanac list from the disk.
 */
#include "model/database/database_init.h"

#include <cstring>
#include <new>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/purge.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/consistency_files.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/folder_tree.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/startup_settings.h"

KELM_STRING league_folder_name;

namespace {

// Matches a run with a world and cached templates that loads no text: nations, almanacs, links,
// clearing templates, loading templates, images, finalizing, please wait. Loading a text file adds
// steps, and a missing world or disabled template cache removes some.
constexpr int32_t INIT_PROGRESS_STEPS = 8;

// The text changes only while a dialog is open, but the bar is stepped either way. The result of
// the cancelled hook is ignored, so a user cannot stop the initialization halfway.
void progress_step(const char* text)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.is_open && hooks.is_open()) {
        if (hooks.set_text)
            hooks.set_text(text, 0);
        if (hooks.cancelled)
            hooks.cancelled();
    }
    step_progress_bar();
}

// Deleted leagues can still be found in the world, so finding one is not enough. An id of 0 or
// below means no league and is not looked up.
bool is_active_league(WORLD* world, int32_t league_id)
{
    LEAGUE* league = league_id > 0 ? world->get_league(league_id) : nullptr;
    return league && !league->deleted;
}

void choose_default_league(WORLD* world)
{
    if (is_active_league(world, current_league_id))
        return;
    // Reset before the search, so that a world without a usable league ends with 0 and not with an
    // id left from another game.
    current_league_id = 0;
    for (int32_t i = 0; i < world->leagues.count; i++) {
        LEAGUE* league = static_cast<LEAGUE*>(world->leagues.data[i]);
        if (league && !league->deleted) {
            current_league_id = league->league_id;
            return;
        }
    }
}

// The team of the default league whose name comes first in byte order.
void choose_default_team(DATABASE* database)
{
    if (current_team_id != 0)
        return;
    TEAM* first = nullptr;
    for (int32_t i = 0; i < database->teams.count; i++) {
        TEAM* team = static_cast<TEAM*>(database->teams.data[i]);
        if (!team || team->deleted || team->league_id != current_league_id)
            continue;
        // Capitals sort before small letters, so "Zurich" comes before "austin". The strict
        // comparison keeps the earlier entry when two names are equal.
        if (!first || std::strcmp(team->name.c_str(), first->name.c_str()) < 0)
            first = team;
    }
    if (first)
        current_team_id = first->team_id;
}

// The league's own text database when it has one, else the installed one.
// Without any text the game cannot run.
void load_text_database(DATABASE* database)
{
    // The engine is created once and kept for later databases, so it may still hold the text of
    // the league opened before.
    if (!text_engine) {
        text_engine = new (std::nothrow) TEXT_ENGINE();
        if (!text_engine)
            fatal_error_exit("load_database - could not create text_engine");
        add_to_log_file("startup", "text engine loaded");
    }
    bool specific_loaded = false;
    FOLDER text_folder;
    if (database->league_folder) {
        // enter_sub_folder moves the object it is called on, so the search works on a local folder
        // and leaves the league's own alone.
        text_folder = *database->league_folder;
        if (text_folder.enter_sub_folder("text") && text_folder.file_exists("english.xml")) {
            progress_step("Loading text file");
            specific_loaded = text_engine->my_load_text_file(database);
            add_to_log_file("load_database", specific_loaded ? "Specific text file for database found and loaded"
                                                             : "Error, could not load specific text file for database");
        }
    }
    // The default is needed when nothing is loaded, or when the engine still holds a league's
    // specific text and this league supplied none. A default text that is already loaded is kept
    // without reading it again.
    if (!text_engine->loaded || (!specific_loaded && text_engine->specific_file)) {
        progress_step("Loading default text file");
        if (!text_engine->my_load_text_file(nullptr))
            fatal_error_exit("load_database - Error, could not load default text file");
        add_to_log_file("load_database", "default text file loaded");
    }
}

// Lines the text files gained on days a crash kept out of the saved game
// are cut, when the user agrees.
void clean_newer_text_lines(DATABASE* database, WORLD* world)
{
    CONSISTENCY_FOLDERS folders;
    folders.settings = database->settings_folder;
    folders.league_texts = database->league_text_folder;
    folders.team_texts = database->team_text_folder;
    folders.player_texts = database->player_text_folder;
    std::vector<int32_t> player_ids;
    player_ids.reserve(size_t(database->players.count));
    // Empty slots are skipped, so the number of ids can be smaller than players.count; the call
    // below therefore passes the size of the vector.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(database->players.get(i)))
            player_ids.push_back(player->id);
    check_date_simulated(world, world->current_date, folders, player_ids.data(), int32_t(player_ids.size()));
}

}  // namespace

// Does nothing for null. A database without a world is still opened, only without the steps that
// need one.
void initialize_database(DATABASE* database)
{
    if (!database)
        return;
    open_progress_bar_dialog("Please wait, initializing database...", "Initializing", INIT_PROGRESS_STEPS, false);
    const DATABASE_LOAD_SERVICES& services = registered_database_load_services();
    WORLD* world = database->world;
    if (world) {
        // A password-protected game asks for the commissioner password again.
        world->commissioner_logged_in = 0;
        choose_default_league(world);
        choose_default_team(database);
        progress_step("Sorting nations");
        world->sort_nations_by_name(true);
        // The global points at this world just for the two calls below and is then put back, so
        // opening a database does not by itself change current_world.
        WORLD* earlier = current_world;
        current_world = world;
        auto_regions(world);
        load_nation_flags(world);
        current_world = earlier;
    }
    // Set before the services run, so they find the database already open.
    database->is_open = 1;

    progress_step("Updating almanac list...");
    database->load_almanac_list();
    if (services.forget_previous_page_link)
        services.forget_previous_page_link();
    progress_step("Handling links and bookmarks");
    if (services.load_page_links)
        services.load_page_links();
    if (world)
        clean_newer_text_lines(database, world);

    progress_step("Clearing templates cache");
    if (services.clear_templates)
        services.clear_templates();
    // Without the cache every page loads the basic templates it takes.
    if (gs_startup_settings.cache_templates) {
        progress_step("Loading basic templates");
        // A missing service counts as a failure, but it is only logged and the game opens anyway.
        const bool templates = services.load_templates && services.load_templates();
        add_to_log_file("load_database", templates ? "templates loaded" : "Error, could not load templates");
    }
    progress_step("Loading images");
    if (services.clear_browser_cache)
        services.clear_browser_cache();
    if (services.load_interface_images)
        services.load_interface_images(database);
    if (services.refresh_bottom_bar)
        services.refresh_bottom_bar();

    league_folder_name = database->folder_name;
    load_text_database(database);
    progress_step("Finalizing");
    log_database_info(database);
    progress_step("Please wait");
    close_progress_bar_dialog();
}

void DATABASE::load_almanac_list()
{
    // Emptied first, so a repeated run adds no duplicates and a database without a league or news
    // folder ends with an empty list.
    almanac_list.remove_all();
    if (!league_folder)
        return;
    FOLDER news;
    news.copy_path(league_folder);
    if (!news.enter_sub_folder("news"))
        return;
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&news, "almanac_", false, FILTER_STARTS_WITH_NOCASE, true);
    FOLDER_SEARCH_ENTRY entry;
    while (search && search->get_next(&entry)) {
        // Only real folders count: a folder "Almanac_2013" is listed as "almanac_2013", while a
        // file "almanac_notes.txt" or a link to a folder is passed over.
        if (!entry.is_directory || entry.is_link)
            continue;
        auto* name = new KELM_STRING(entry.name);
        name->to_lower();
        almanac_list.add(name);
    }
    FOLDER_SEARCH::end(search);
}
