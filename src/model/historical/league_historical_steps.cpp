// The yearly steps of a league that replays real seasons, and the era
// calibration the season calendar runs.

#include "model/historical/league_historical_steps.h"

#include "model/codes.h"
#include "model/historical/real_teams_import.h"
#include "model/league/league.h"
#include "model/league/roster_text_files.h"
#include "model/creation/amateur_history.h"
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"

namespace {

// Written into injury_left by mark_missed_seasons, so a player who sits out a real season starts
// with a full year of days to serve.
constexpr int16_t MISSED_SEASON_DAYS = 365;
constexpr int32_t PROSPECT_KIND_YOUNG_AMATEUR = 1;
constexpr uint8_t DRAFT_POOL_IMPORT_FLAG = 0;  // the players go into the draft pool

// A file of that name opens for reading in the options' folder.
bool historical_file_opens(DATABASE* database, const char* name)
{
    // The open is just a probe: nothing is read, and the handle is closed at once so that the
    // importer can open the file itself.
    DATA_FILE* file = open_data_file(&database->historical_import.hist_folder, name, DATA_FILE_READ, 0);
    if (!file)
        return false;
    close_data_file(&file);
    return true;
}

// The roster status of a player the import did not bring: his uniform
// number, level, list flags, service time, Rule 5 protection, waiver,
// option and trade state, all cleared.
void clear_roster_status(PLAYER* p)
{
    p->roster_uniform_number = 0;
    p->playing_level = 0;
    p->is_active = p->is_on_secondary = p->is_on_dl = p->is_on_dl60 = 0;
    p->must_be_active = p->just_signed = 0;
    p->was_on_active = p->was_on_secondary = p->was_on_dl = 0;
    p->mlb_service_years = p->secondary_service_years = p->pro_service_years = 0;
    p->mlb_service_days = p->secondary_service_days = p->pro_service_days = 0;
    p->mlb_service_days_this_year = p->secondary_service_days_this_year = p->pro_service_days_this_year = 0;
    // The nine service counters above are written directly, so the change is announced once, after
    // the last of them is zero.
    note_service_time_changed();
    p->dl_days_this_year = 0;
    p->years_protected_from_rule_5 = 0;
    p->roster_days_spare = 0;
    p->is_on_waivers = p->designated_for_assignment = p->irrevocable_waivers = 0;
    p->days_on_waivers = p->days_on_waivers_left = p->days_on_dfa_left = 0;
    p->trade_status = 0;
    p->claimed_team_id = 0;
    p->last_day_on_waivers = 0;
    p->options_used = 0;
    p->option_used_this_year = 0;
}

// The rookies of the coming season into the draft pool; false when the
// import found no file it could use or no rookie (the pool is then made of
// random prospects), and *no_files set when neither file is there.
bool import_draft_pool_rookies(DATABASE* database, LEAGUE* league, bool* no_files)
{
    *no_files = false;
    // The result is kept instead of returning at once: the settings are written either way, and
    // both importer branches test it. A folder that could not be pointed therefore ends in
    // *no_files.
    const bool pointed = point_historical_import_folder(database, league);
    HISTORICAL_IMPORT_SETTINGS& settings = database->historical_import;
    write_historical_import_settings(&settings, league, database->world->settings.historical_import_option);
    // Copied for the draft pool import alone. The yearly update in open_historical_database leaves
    // hist_all_eras as it finds it.
    settings.hist_all_eras = league->random_rookies_all_eras;
    // The container wins over the comma separated files. If it opens but its tables do not load,
    // the function returns false without trying Master.csv, and *no_files stays false so that the
    // caller goes on to random prospects.
    if (pointed && historical_database_file_opens(settings)) {
        auto* importer = new DB_HISTORICAL_IMPORTER(database);
        const bool loaded = importer->load_debut_tables();
        if (loaded)
            importer->import_players(DRAFT_POOL_IMPORT_FLAG);
        delete importer;
        // The result is the outcome of loading the tables; how many rookies import_players brought
        // in is not looked at here.
        return loaded;
    }
    if (pointed && historical_file_opens(database, "Master.csv")) {
        auto* importer = new HISTORICAL_IMPORTER(database);
        const bool loaded = importer->load_database();
        if (loaded)
            importer->import_players(DRAFT_POOL_IMPORT_FLAG);
        delete importer;
        return loaded;
    }
    *no_files = true;
    // False together with *no_files means that neither source could be opened. The caller then
    // shows a message and makes no pool at all, whereas false alone leads to random prospects.
    return false;
}

// The number of random prospects the pool still needs: a draft shared by
// an association counts the association's clubs and rounds.
int32_t missing_prospects(const WORLD* world, const LEAGUE* league, const DRAFT* draft)
{
    // Reads the draft's list as it stands, so build_eligible_player_list must have run just
    // before; a stale list would give the wrong number of new players.
    const int32_t eligible = draft->eligible_players.count;
    // Association ids are one-based positions in the world's list, hence the range check and the -
    // 1 below. An id outside the list, or an association without a shared draft, falls through to
    // the league's own count.
    if (draft->association_id != 0 && league->association_id >= 1 &&
        league->association_id <= world->associations.count) {
        const auto* association = static_cast<const ASSOCIATION*>(world->associations.get(league->association_id - 1));
        if (association && association->shared_amateur_draft)
            return association->count_teams() * association->generate_draft_rounds - eligible;
    }
    // With 13 clubs, 10 rounds and 30 eligible players this gives 130 - 30 = 100. With 140
    // eligible it gives -10; callers must treat a negative result as nothing to create.
    return league->count_teams(-1) * league->draft_generate_rounds - eligible;
}

// Creation may yield no player, and then the pool simply stays one short, because the callers
// count attempts. The report is made from the id alone, so the player is put into the database
// first.
void create_prospect(DATABASE* database, LEAGUE* league)
{
    PLAYER* player = create_random_player(0, database, league, PROSPECT_KIND_YOUNG_AMATEUR, 0, 0, 0, false, true);
    if (!player)
        return;
    database->add_player(player);
    SCOUTING_REPORT::make_general_report(player->id);
}

// Looks one level up and no further: a player of a league whose parent is league_id matches, one
// of a league below that does not. The test for a parent above 0 keeps leagues without a parent
// from matching a league_id of 0.
bool belongs_to_league_or_child(WORLD* world, const PLAYER* player, int32_t league_id)
{
    if (player->league_id == league_id)
        return true;
    const LEAGUE* own = world->get_league(player->league_id);
    return own && own->parent_league_id > 0 && own->parent_league_id == league_id;
}

}  // namespace

// Runs one importer, the container's if it opens, else the one for the comma separated files. When
// that reports no update, or the folder could not be pointed, it falls back on the real lines the
// players already carry and brings retired players back from those.
void LEAGUE::open_historical_database()
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    const bool pointed = point_historical_import_folder(database, this);
    HISTORICAL_IMPORT_SETTINGS& settings = database->historical_import;
    write_historical_import_settings(&settings, this, database->world->settings.historical_import_option);
    // The settings live in the database and outlast a single import, so a flag left at 1 by an
    // earlier one has to be cleared before the importer reads it.
    settings.hist_complete_history = 0;

    // A folder that could not be pointed at the league's path is another
    // database's, or none: nothing is read from it.
    bool updated = false;
    if (pointed && historical_database_file_opens(settings)) {
        auto* importer = new DB_HISTORICAL_IMPORTER(database);
        updated = importer->import_season_players();
        delete importer;
    } else if (pointed) {
        // Master.csv is not probed first, as it is for the draft pool; the importer's own result
        // decides whether the fallback below runs.
        auto* importer = new HISTORICAL_IMPORTER(database);
        updated = importer->import_season_players();
        delete importer;
    }
    if (updated)
        return;

    // The players' own real-history lines tell who plays the coming season.
    const int32_t next_year = historical_year + 1;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->deleted || !player->retired)
            continue;
        const int32_t team_id = player->get_real_team_in_year(next_year);
        TEAM* team = team_id > 0 ? database->get_team(team_id) : nullptr;
        // A real line may name a club this database does not have or has deleted. Such a player
        // stays retired, since there is no roster to put him on.
        if (!team || team->deleted)
            continue;
        player->retired = 0;
        team->add_player_to_roster_lists(player);
        // Active again: the daily passes walk the active players.
        bool listed = false;
        // The player may still be in the active list, and a second entry would have the daily
        // passes handle him twice, so the list is searched by pointer before he is added.
        for (int32_t k = 0; k < database->active_players.count && !listed; ++k)
            listed = database->active_players.data[k] == player;
        if (!listed)
            database->active_players.add(player);
    }
}

// Fills the pool in one of two ways. Real rookies are imported and scouted directly; otherwise
// random prospects make up the missing number and follow_up_draft_pool cleans up and scouts. It
// returns early, without scouting, when no database file is found or when feeder leagues alone are
// to supply the players.
void LEAGUE::create_historical_draft_pool()
{
    DATABASE* database = current_database;
    DRAFT* draft = amateur_draft;
    if (!database || !database->world || !draft)
        return;
    WORLD* world = database->world;
    bool imported = false;
    // Any other league draws its pool whatever its switch says.
    if (imports_historical_rookies()) {
        bool no_files = false;
        imported = import_draft_pool_rookies(database, this, &no_files);
        if (no_files) {
            msgbox("Attention",
                   "Could not find historical database files! Please check your database path in the league "
                   "options! Amateur draft pool will be imported on draft day if settings are corrected.");
            return;
        }
    }
    // The list is rebuilt so that the rookies just imported are in it when the scouts go through
    // it. This path skips follow_up_draft_pool, so no roster status is cleared here.
    if (imported) {
        draft->build_eligible_player_list();
        observe_historical_step("WORLD::scout_players", league_id, draft->eligible_players.count);
        world->scout_players(draft->eligible_players);
        return;
    }

    const bool fed = has_feeder_links(database);
    // Feeder leagues supply the whole pool when no additional players are wanted, so nothing is
    // created and nothing is scouted.
    if (fed && draft_additional_players == 0)
        return;
    draft->build_eligible_player_list();
    const int32_t needed = missing_prospects(world, this, draft);
    if (fed) {
        if (needed > 0) {
            open_progress_bar_dialog("Please wait...", "Creating Draft Pool", needed / 5, false);
            for (int32_t i = 0; i < needed; ++i) {
                create_prospect(database, this);
                // The dialog was opened with needed / 5 steps. For 40 prospects that is 8, and the
                // bar moves at i = 1, 6, up to 36, which is also 8.
                if (i % 5 == 1)
                    step_progress_bar();
            }
            close_progress_bar_dialog();
        }
    } else {
        // Opened even when nothing is needed, with 0 steps; the loop then does not run and the
        // dialog closes again.
        open_progress_bar_dialog("Please wait...", "Creating Draft Pool", needed > 0 ? needed / 10 : 0, false);
        for (int32_t i = 0; i < needed; ++i) {
            create_prospect(database, this);
            if (i % 10 == 0)
                step_progress_bar();
        }
        close_progress_bar_dialog();
    }

    // Also runs when no prospect was needed, because players who were already eligible still have
    // to be cleaned up and scouted.
    follow_up_draft_pool();
}

// The list is rebuilt first because create_prospect adds players to the database and not to the
// draft's list. Scouting comes last, after college, history and roster status have been settled.
void LEAGUE::follow_up_draft_pool()
{
    DATABASE* database = current_database;
    DRAFT* draft = amateur_draft;
    if (!database || !database->world || !draft)
        return;
    draft->build_eligible_player_list();
    for (int32_t i = 0; i < draft->eligible_players.count; ++i) {
        auto* player = static_cast<PLAYER*>(draft->eligible_players.get(i));
        if (!player)
            continue;
        // Picks who did not sign and have no club. The two age tests overlap: at 18 a player gets
        // an amateur history only, at 19 both college and a history, at 23 college only.
        if (player->team_id == 0 && player->failed_draft_signing) {
            if (player->age > 18)
                player->college = 1;
            if (player->age < 23)
                create_amateur_history(player);
        }
        // An empty historical id marks a fictional player. Players with a real id keep the status
        // they have.
        if (player->historical_id.is_empty())
            clear_roster_status(player);
    }
    observe_historical_step("WORLD::scout_players", league_id, draft->eligible_players.count);
    database->world->scout_players(draft->eligible_players);
}

// Must run before season_year moves on, since the coming season is taken as season_year + 1. In
// 1962 a player with lines for 1962 and 1965 is marked; one whose last line is 1962 is not, nor is
// one with a line for 1963.
void LEAGUE::mark_missed_seasons()
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    WORLD* world = database->world;
    const int32_t coming = season_year + 1;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->deleted || !belongs_to_league_or_child(world, player, league_id))
            continue;
        // Missing from the coming season but present in a later one.
        if (player->has_real_line_in_year(coming) || !player->has_line_after_year(coming))
            continue;
        // The whole injury record is overwritten, so the setbacks, injury id and day-to-day flag
        // of an earlier injury do not mix with the missed season.
        player->injury_is_injured = 1;
        player->injury_date = world->current_date;
        player->injury_setbacks = 0;
        player->injury_id = 0;
        player->injury_dtd_injury = 0;
        player->injury_left = MISSED_SEASON_DAYS;
        player->injury_text.set("Missed Season IRL");
        player->add_history_line("Misses upcoming season according to history.", HISTORY_GENERAL);
    }
}

// Puts the modifiers back to the neutral factor 1.0, so that nothing from an earlier calibration
// carries over into the next. A modifier added to this group needs its line here too.
void LEAGUE::reset_total_modifiers()
{
    league_totals_mod_h = 1.0;
    league_totals_mod_d = 1.0;
    league_totals_mod_t = 1.0;
    league_totals_mod_hr = 1.0;
    league_totals_mod_bb = 1.0;
    league_totals_mod_hp = 1.0;
    league_totals_mod_k = 1.0;
    league_totals_mod_babip = 1.0;
    mod_error = 1.0;
    mod_sp_stamina = 1.0;
    mod_rp_stamina = 1.0;
    mod_groundball = 1.0;
    mod_wild_pitch = 1.0;
    mod_passed_ball = 1.0;
    mod_balk = 1.0;
    mod_sac_bunt = 1.0;
    mod_sac_fly = 1.0;
    mod_sb_attempt = 1.0;
    mod_sb_success = 1.0;
    mod_grounder_dp = 1.0;
    mod_of_assist = 1.0;
    mod_line_drive_dp = 1.0;
    // Both position arrays are indexed up to LEAGUE_FIELDING_LINES - 1, so neither may be shorter
    // than that.
    for (int i = 0; i < LEAGUE_FIELDING_LINES; ++i) {
        mod_position_range[i] = 1.0;
        mod_position_error[i] = 1.0;
    }
}

// A plain forwarder, which lets callers get by with this module's small header instead of the one
// for the roster text files.
void import_uniform_numbers(LEAGUE* league)
{
    read_uniform_numbers(league);
}

void import_real_teams_csv(LEAGUE* league)
{
    run_real_teams_import(league);
}
