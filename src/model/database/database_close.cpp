/*
 * Empties an open game by running a fixed table of steps, each a progress text paired with a
 * function that clears one part of the database. The step functions come from several headers; the
 * ones defined here cover names, storylines, page links and the world. Services registered
 * beforehand reach the layers above, and a null one is skipped. The storyline statistics come
 * ahead of the table, because they read lists that the steps empty.
 */
#include "model/database/database_close.h"

#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/faces_file.h"
#include "model/database/mail_store.h"
#include "model/text/storyline_engine.h"
#include "model/world/world.h"
#include "platform/folder_tree.h"
#include "platform/log_file.h"
#include "platform/sys/pump.h"

namespace {

constexpr uint32_t PUMP_INTERVAL_MS = 300;

DATABASE_CLOSE_SERVICES close_services;

// The names database and its views by ethnicity.
void clear_names(DATABASE* database)
{
    // The views are emptied before the names list itself, so none of them outlasts the names it
    // refers to.
    for (int i = 0; i < DATABASE_ETHNICITIES; ++i) {
        if (database->last_names_by_ethnicity[i])
            database->last_names_by_ethnicity[i]->remove_all();
        if (database->first_names_by_ethnicity[i])
            database->first_names_by_ethnicity[i]->remove_all();
    }
    for (int32_t& total : database->name_weight_totals)
        total = 0;
    database->names.clear();
    database->detached_names.clear();
    database->default_first_name_id = database->default_last_name_id = -1;
}

void reset_storylines(DATABASE* database)
{
    // The engine is reset, not deleted: it belongs to the database object and serves the next game
    // too.
    if (database->storyline_engine)
        database->storyline_engine->reset();
}

void clear_bookmark_page_links(DATABASE*)
{
    if (close_services.clear_bookmark_page_links)
        close_services.clear_bookmark_page_links();
}

void clear_recent_page_links(DATABASE*)
{
    if (close_services.clear_recent_page_links)
        close_services.clear_recent_page_links();
}

void delete_world(DATABASE* database)
{
    delete database->world;
    // Nulled because code such as game_date tests this pointer to learn whether a world exists,
    // and a second close deletes it again.
    database->world = nullptr;
}

struct CLOSE_STEP {
    const char* text;
    void (*run)(DATABASE* database);
};

// Run from top to bottom. Players go before contract offers, so clear_contract_offers finds no
// player lists left to detach.
const CLOSE_STEP close_steps[] = {
    {"Closing faces...", clear_faces},
    {"Closing players...", clear_players},
    {"Closing teams...", clear_teams},
    {"Closing coaches...", clear_coaches},
    {"Closing human managers...", clear_human_managers},
    {"Closing contract offers...", clear_contract_offers},
    {"Closing trades...", clear_trades},
    {"Closing names...", clear_names},
    {"Closing parks...", clear_parks},
    {"Closing park models...", clear_park_models},
    {"Closing weather...", clear_weather},
    {"Closing injuries...", clear_injuries},
    {"Closing off field injuries...", clear_off_field_injuries},
    {"Closing scouting sets...", clear_scouting_sets},
    {"Closing messages...", clear_messages},
    {"Closing storylines...", reset_storylines},
    {"Closing bookmark page links...", clear_bookmark_page_links},
    {"Closing recent page links...", clear_recent_page_links},
    {"Closing world object...", delete_world},
};

// Shows the step in the progress dialog and keeps the window alive; without
// a dialog on screen nothing is shown and nothing pumped.
void show_close_step(const char* text)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (!hooks.is_open || !hooks.is_open())
        return;
    if (hooks.set_text)
        hooks.set_text(text, 0);
    // Pumps at most once per interval: 301 ms after the last pump it runs, at exactly 300 ms it
    // does not.
    if (get_tick_count() - last_pump_tick > PUMP_INTERVAL_MS)
        pump_messages();
}

}  // namespace

void set_database_close_services(const DATABASE_CLOSE_SERVICES& services)
{
    close_services = services;
}

void DATABASE::close_database()
{
    if (storyline_engine && gs_sl_trace_mode && close_services.write_storyline_statistics)
        close_services.write_storyline_statistics(this);
    for (const CLOSE_STEP& step : close_steps) {
        show_close_step(step.text);
        step.run(this);
    }
    // clear_human_managers has already nulled this pointer; is_open drops only once every step has
    // run.
    active_human_manager = nullptr;
    is_open = 0;
    show_close_step("Closing...");
}
