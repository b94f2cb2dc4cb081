/*
 * Does two world-wrecking jobs on a SCRATCH_DATABASE copy, each ending in one file that outlives
 * the copy, and reports the result as a SCRATCH_TOOL_OUTCOME. Both entry points check what they
 * can before copying, work on the copy, and write their file only when the work is complete.
 * Failures leave through refused(). The copy lasts only as long as the local scratch object, so
 * files and names are taken from it before the function returns. The global last_import_year lies
 * outside the copy: the script tool puts it back, the modifiers tool raises it on success.
 */
#include "model/historical/scratch_world_tools.h"

#include "model/database/database.h"
#include "model/database/scratch_database.h"
#include "model/database/status_notice.h"
#include "model/exchange/stats_text_files.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/total_modifiers.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/staff/human_manager.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/progress_dialog.h"

namespace {

const char* const MODEL_SCRIPT = "add_model_league_data.sql";

// Leaves done false and seasons 0 from the defaults, so a refusal reports no seasons even when
// some were already imported.
SCRATCH_TOOL_OUTCOME refused(const std::string& text)
{
    SCRATCH_TOOL_OUTCOME outcome;
    outcome.text = text;
    return outcome;
}

// Every league of the copy removed, then every team: the season to come
// is imported into an empty world.
void empty_world(DATABASE* database)
{
    WORLD* world = database->world;
    while (world->leagues.count > 0) {
        // Works from the back and reads the list afresh on each pass, since a removal changes its
        // count. An empty slot skips delete_league, leaves the count equal and is dropped below.
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(world->leagues.count - 1));
        const int32_t count = world->leagues.count;
        if (league)
            database->delete_league(league->league_id, true);
        // A slot the removal could not take is dropped, so this ends.
        if (world->leagues.count == count)
            world->leagues.remove_at(count - 1);
    }
    database->teams.clear();
}

// Builds the list one year at a time: 1925 alone gives "1925", and 1930 after it gives "1925,
// 1930".
std::string years_text(const std::string& listed, int32_t year)
{
    return listed.empty() ? std::to_string(year) : listed + ", " + std::to_string(year);
}

// The copy's script over the loaded game's, replaced in one step.
bool install_script(const DATABASE* copy, DATABASE* loaded, std::string* where)
{
    FOLDER source, target;
    if (!enter_import_export_folder(copy, &source) || !enter_import_export_folder(loaded, &target))
        return false;
    *where = target.path;
    return source.copy_file(MODEL_SCRIPT, &target, MODEL_SCRIPT);
}

// The last event of the league and type, from the back of the world's list.
LEAGUE_EVENT* last_event(WORLD* world, int32_t league_id, int32_t type)
{
    // Slots may be null or marked deleted, and both are passed over. Marking the event found as
    // deleted therefore makes the next call return the one before it.
    for (int32_t i = world->league_events.count - 1; i >= 0; --i) {
        auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(i));
        if (event && !event->deleted && event->league_id == league_id && event->type == type)
            return event;
    }
    return nullptr;
}

// The copy as a plain simulation of its first league.
void make_plain_simulation(DATABASE* database, LEAGUE* league)
{
    // A copy without an active manager is played on without a commissioner.
    if (HUMAN_MANAGER* manager = database->active_human_manager)
        manager->set_commissioner_mode(true);
    WORLD_SETTINGS& settings = database->world->settings;
    settings.injuries_enabled = 0;
    // This setting is a switch-off, so 1 disables the development where the neighbouring settings
    // use 0.
    settings.draft_eligible_development_disabled = 1;
    settings.box_scores_from = SCOPE_NONE;
    settings.game_logs_from = SCOPE_NONE;
    settings.replays_from = SCOPE_NONE;
    settings.complete_coaching = 0;
    settings.morale_system = 0;
    settings.complete_scouting = 0;
    // Nothing of the copy is kept: it is never saved on the way.
    settings.auto_save_frequency = 0;
    league->rules_trading = 0;
    league->rules_amateur_draft = 0;
    league->rules_historical_import_rookies = 0;
    // One event of each type is marked, the last one; earlier events of the same type stay as they
    // are. Marking keeps the list's slots in place.
    for (int32_t type : {LEAGUE_EVENT_FIRST_YEAR_DRAFT, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED})
        if (LEAGUE_EVENT* event = last_event(database->world, league->league_id, type))
            event->deleted = 1;
}

}  // namespace

SCRATCH_TOOL_OUTCOME write_historical_model_script(DATABASE* loaded, int32_t first_season, int32_t last_season)
{
    if (first_season > last_season)
        return refused("No season to write.");
    // Must stay in scope until install_script has run, because the script is built in the copy's
    // own folder and copied from there.
    SCRATCH_DATABASE scratch(loaded);
    DATABASE* copy = scratch.get();
    if (!copy)
        return refused("The model script was not written: " + scratch.failure());
    // A reference into the copy, so the settings changed below, hist_year included, never touch
    // the loaded game's.
    HISTORICAL_IMPORT_SETTINGS& options = copy->historical_import;
    if (!historical_database_file_opens(options))
        return refused(std::string("The model script was not written: historical_database.hvx cannot be read in ") +
                       options.hist_folder.path + ".");
    options.hist_import_players = 0;
    options.hist_into_draft_pool = 0;
    // The database is loaded once and serves every season of the loop.
    DB_HISTORICAL_IMPORTER importer(copy);
    if (!importer.load_database())
        return refused("The model script was not written: historical_database.hvx is damaged.");

    // Each import takes its season for the next new game's; the copy's
    // seasons are not the user's.
    const int32_t import_year = last_import_year;
    // Both ends count: 1925 to 1927 makes 3 steps.
    open_progress_bar_dialog("Please wait.", "Importing Years", last_season - first_season + 1, false);
    SCRATCH_TOOL_OUTCOME outcome;
    std::string left_out;
    bool written = true;
    for (int32_t season = first_season; season <= last_season && written; ++season) {
        options.hist_year = season;
        empty_world(copy);
        // The flag is true for the first season that has a league, not the first one asked for.
        // When 1925 has none, 1926 passes true and 1927 false. A failed write ends the loop.
        if (importer.import(false))
            written = copy->generate_model_league_data_script(season, outcome.seasons++ == 0);
        else
            left_out = years_text(left_out, season);
        step_progress_bar();
    }
    close_progress_bar_dialog();
    // No return lies between saving this value and putting it back, so every outcome of the loop
    // restores it.
    last_import_year = import_year;
    if (!written)
        return refused("The model script was not written: it could not be written whole.");
    // Comes before the install, so a range without leagues leaves the user's existing script
    // alone.
    if (outcome.seasons == 0)
        return refused("The model script was not written: historical_database.hvx holds no league of the seasons " +
                       std::to_string(first_season) + " to " + std::to_string(last_season) + ".");
    std::string where;
    if (!install_script(copy, loaded, &where))
        return refused("The model script was not written: it could not be put in the import_export folder of your "
                       "league.");
    outcome.done = true;
    outcome.text = "The sql script of " + std::to_string(outcome.seasons) + " seasons has been saved as " +
                   MODEL_SCRIPT + " in the import_export folder of your league (" + where + ").";
    if (!left_out.empty())
        outcome.text += " The historical database holds no league of " + left_out + ".";
    return outcome;
}

SCRATCH_TOOL_OUTCOME create_default_modifiers(DATABASE* loaded)
{
    // Tested on the loaded game, before the cost of a copy.
    if (loaded && loaded->world && loaded->world->settings.online_league_mode)
        return refused("The default modifiers are not made in an online league.");
    SCRATCH_DATABASE scratch(loaded);
    DATABASE* copy = scratch.get();
    if (!copy)
        return refused("No modifiers were written: " + scratch.failure());
    WORLD* world = copy->world;
    auto* league = static_cast<LEAGUE*>(world->leagues.get(0));
    if (!league)
        return refused("No modifiers were written: the game has no league.");
    make_plain_simulation(copy, league);

    int32_t days = 0;
    // Relies on the league states being ordered, with everything before the playoffs smaller. A
    // league already there plays 0 days and goes straight to the calibration.
    while (league->league_state < LEAGUE_STATE_PLAYOFFS && days < DEFAULT_MODIFIERS_DAY_LIMIT) {
        // The notice is a global rather than part of the copy, so its mode is cleared before every
        // day.
        status_notice.mode = 0;
        if (!advance_world(world, false)) {
            const std::string why = status_notice.text.c_str();
            return refused("No modifiers were written: the season stopped after " + std::to_string(days) +
                           " days" + (why.empty() ? "." : ": " + why));
        }
        // Counts finished days only: a stop on the second day reports "after 1 days".
        ++days;
    }
    // The loop ends for either of two reasons, and this tells the day limit from the playoffs.
    if (league->league_state < LEAGUE_STATE_PLAYOFFS)
        return refused("No modifiers were written: " + std::string(league->name.c_str()) +
                       " did not reach its playoffs in " + std::to_string(DEFAULT_MODIFIERS_DAY_LIMIT) + " days.");
    // Calibration has to come first, since the save writes the factors the league holds at that
    // moment.
    league->adjust_total_modifiers(false);
    if (!league->save_total_modifiers())
        return refused(std::string("No modifiers were written: ") + get_total_modifiers_file_name(league) +
                       " could not be written.");
    // Reached only once the modifiers are saved, so a refused run leaves the year unchanged.
    ++last_import_year;
    SCRATCH_TOOL_OUTCOME outcome;
    outcome.done = true;
    outcome.seasons = 1;
    outcome.text = std::string("The totals modifiers of ") + std::to_string(league->historical_year) +
                   " have been added to " + get_total_modifiers_file_name(league) + " after " +
                   std::to_string(days) + " days of " + league->name.c_str() + ".";
    return outcome;
}
