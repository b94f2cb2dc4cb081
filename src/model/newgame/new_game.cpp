// The new game: its creation database under a free name, the start's checks
// and the twenty start steps in their fixed order.

#include "model/newgame/new_game.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/database_init.h"
#include "model/database/database_load.h"
#include "model/database/database_lookups.h"
#include "model/database/purge.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/standings.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/fictional_teams.h"
#include "model/newgame/new_game_options.h"
#include "model/newgame/fictional_pictures.h"
#include "model/newgame/new_game_schedules.h"
#include "model/newgame/names_database.h"
#include "model/player/free_agency_day.h"
#include "model/player/person.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/storylines.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/progress_dialog.h"

namespace {

// Both ends are allowed. A year in this range also fits the int16_t that the dates below narrow it
// to, so those casts lose nothing once the checks have passed.
constexpr int32_t FIRST_START_YEAR = 1800;
constexpr int32_t LAST_START_YEAR = 3000;
// Besides letters and digits, what a game or template name may hold.
constexpr const char* NAME_PUNCTUATION = " @!#$%()+-.;=[]_{}~";
// The amounts of players from abroad: 1 few, 2 the default.
constexpr uint8_t INTL_AMOUNT_FEW = 1;
constexpr uint8_t INTL_AMOUNT_DEFAULT = 2;
// How prone to injury a real player is when his record cannot tell.
constexpr uint8_t NEUTRAL_PRONENESS = 40;
// The help topics of the refusals' "Help" buttons.
constexpr int32_t HELP_LEAGUE_START_DATE = 30000012;
constexpr int32_t HELP_SUB_LEAGUE_DIVISIONS = 30000013;
constexpr int32_t HELP_START_YEAR = 30000024;
constexpr int32_t HELP_NO_LEAGUES = 30000025;
constexpr int32_t HELP_NO_MANAGERS = 30000026;
constexpr int32_t HELP_MANAGER_PASSWORD = 30000027;

// The cast to T is unchecked: the caller must name the type the list really holds. Null slots are
// skipped. The count is read again on each pass, so items that the work appends are visited too,
// while removing items inside the work would shift the ones still to come.
template <typename T, typename F>
void for_each_in(const PTRARRAY& list, F&& work)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* item = static_cast<T*>(list.get(i)))
            work(item);
}

bool league_is_included(const LEAGUE* league)
{
    return league && !league->deleted;
}

// Null means that nothing is counted. The hook's result is ignored, so a failed count cannot stop
// a start.
bool (*usage_hook)(int32_t kind, int32_t id) = nullptr;
constexpr int32_t USAGE_KIND_FEATURE = 3;
constexpr int32_t USAGE_HISTORICAL_GAME = 11;
constexpr int32_t USAGE_OTHER_GAME = 12;

// ---- The steps. Each works on current_database from the creation
// database's hand-over on.

bool count_new_game_usage()
{
    const PTRARRAY& leagues = creation_database->world->leagues;
    const auto* last = leagues.count > 0 ? static_cast<const LEAGUE*>(leagues.get(leagues.count - 1)) : nullptr;
    if (usage_hook)
        usage_hook(USAGE_KIND_FEATURE, last && last->historical_league ? USAGE_HISTORICAL_GAME : USAGE_OTHER_GAME);
    return true;
}


// Hands the database over: from here current_database is its one global pointer. The loaded game
// must be closed before this step, because the assignment overwrites the pointer to it. The
// creation pointer is cleared even when the step then fails for want of a world.
bool make_creation_database_current()
{
    current_database = creation_database;
    creation_database = nullptr;
    if (!current_database || !current_database->world)
        return false;
    // A reference, so the corrections below change the world's own date. The chosen start year can
    // make a stored day impossible: 29 February moved to 1900, which has 28 days in that month,
    // becomes day 0, meaning no day.
    CALENDAR_DATE& today = current_database->world->current_date;
    today.year = int16_t(current_database->world->settings.starting_year);
    if (today.month > 12)
        today.month = 0;
    if (today.month >= 1 && today.day > get_days_in_month(today.year, today.month))
        today.day = 0;
    if (today.year < 0)
        today.year = 0;
    // Copied after the corrections, so the automation date and the current date start out equal.
    current_database->world->last_automation_date = today;
    return true;
}

bool purge_and_set_up_folders()
{
    DATABASE* database = current_database;
    // The game has no league folder yet: the purge treats it as the game
    // being created (no change log, no text files, no save).
    creation_database = database;
    purge_deleted_persons_and_teams(nullptr, nullptr, nullptr);
    creation_database = nullptr;
    // The name passed the folder name check before the first step ran, so it can be used as one
    // path part here. The suffix matches the one create_new_game() looks for when it searches for
    // a free name.
    database->folder_name = database->league_name;
    database->folder_name.append(".lg");
    if (!set_up_database_folders(database))
        return false;
    // The first season's report pages are written before the game is ever
    // opened again: they need their style sheet now. A failure is logged
    // and the next open installs it.
    ensure_report_style_sheet(database);
    return true;
}

// The rules are adapted before the schedules step. adapt_new_game_league_rules() scales the media
// contracts by the games per team on each call, so this must run once per game.
bool set_league_years_and_rules()
{
    const int32_t year = current_database->world->settings.starting_year;
    for_each_in<LEAGUE>(current_database->world->leagues, [&](LEAGUE* league) {
        league->season_year = year;
        adapt_new_game_league_rules(league);
    });
    return true;
}

bool create_parks()
{
    current_database->create_parks_for_teams();
    return true;
}

bool create_schedules()
{
    create_new_game_schedules(current_database);
    return true;
}

bool announce_drafts()
{
    announce_inaugural_draft(current_database);
    return true;
}

bool load_game_storylines()
{
    load_storylines(current_database);
    return true;
}

// Zero stands for a year that was never chosen; any other value is kept. That makes repeated calls
// harmless, and prepare_leagues() calls it again before it imports by that year.
void default_historical_year(LEAGUE* league)
{
    if (league->historical_year == 0)
        league->historical_year = int16_t(current_database->world->settings.starting_year);
}

bool set_historical_settings()
{
    for_each_in<LEAGUE>(current_database->world->leagues, [](LEAGUE* league) {
        default_historical_year(league);
        // A historical league gets its year here and nothing more; its ballparks and totals are
        // imported in prepare_leagues(). The automatic settings below are for the other leagues,
        // each behind its own switch.
        if (league->historical_league)
            return;
        if (league->auto_adjust_strategy) {
            league->set_default_era_settings();
            league->set_roster_composition_targets();
        }
        if (league->auto_import_creation_modifiers)
            league->import_historical_creation_modifiers(0);
        if (league->rules_financials && league->import_financial_settings)
            league->import_financials(false);
    });
    return true;
}

bool fill_fictional_teams()
{
    generate_fictional_teams();
    return true;
}

// Must follow the step that creates the coaches. The date is taken as a copy, so one fixed day
// serves the whole list.
bool rebase_coach_birth_dates()
{
    const CALENDAR_DATE today = current_database->world->current_date;
    for_each_in<COACH>(current_database->coaches, [&](COACH* coach) { rebase_birth_date(coach, today); });
    return true;
}

bool initialize_game()
{
    refresh_league_report_images();
    initialize_database(current_database);
    current_database->initialize_names();
    current_database->create_team_logos(0);
    return true;
}

bool pick_facial_types()
{
    for_each_in<PLAYER>(current_database->players, [](PLAYER* player) {
        // Zero means that no type has been picked yet. Players who already have one keep it, and
        // the step comes before the pictures are made.
        if (player->ethnicity == 0)
            player->ethnicity = pick_facial_type(-1, player->nation_id);
    });
    return true;
}

bool make_pictures()
{
    if (current_database->world->settings.create_player_pictures)
        generate_fictional_pictures();
    return true;
}

bool make_team_owners()
{
    create_team_owners();
    return true;
}

// A historical league's child leagues play by its era: its league totals
// and modifiers and its managers' tendencies.
void copy_era_into_child_leagues(const LEAGUE* parent)
{
    for_each_in<LEAGUE>(current_database->world->leagues, [&](LEAGUE* child) {
        // Matches direct children only: a league two levels down carries its own parent's id and
        // is not reached from here. The first test keeps a league from being copied onto itself.
        if (child == parent || child->parent_league_id != parent->league_id)
            return;
        copy_league_totals(child, parent);
        copy_manager_strategies(child, parent);
    });
}

bool prepare_leagues()
{
    for_each_in<LEAGUE>(current_database->world->leagues, [](LEAGUE* league) {
        default_historical_year(league);
        if (league->historical_league)
            league->import_ballparks(league->historical_year);
        if (league->start_fantasy_draft)
            league->show_draft_pool = 1;
        // The order inside this pass matters for a historical league: the year is settled before
        // the ballparks are imported for it, and the imported totals are in place before the
        // league values are calculated.
        calculate_standings(league);
        if (league->historical_league && league->historical_totals_switch)
            league->import_historical_totals();
        league->calculate_league_values();
    });
    // A second pass, because a child may stand before its parent in the list. By now each league
    // has been through the imports above, so the parent's totals are complete when they are
    // copied.
    for_each_in<LEAGUE>(current_database->world->leagues, [](LEAGUE* league) {
        if (league->historical_league)
            copy_era_into_child_leagues(league);
    });
    return true;
}

// A real player whose ratings are not worked out from his real seasons
// has no record to tell how prone to injury he is: he gets the middle.
void keep_real_player_neutral_proneness(PLAYER* player)
{
    if (player->historical_id.is_empty())
        return;
    const LEAGUE* league = current_database->get_league(player->league_id);
    // A player on a farm club is judged by the settings of the league above his own. This climbs
    // one level only. If no league is found, his proneness is left as it is.
    if (league && league->parent_league_id != 0)
        league = current_database->get_league(league->parent_league_id);
    if (!league || !league->historical_league)
        return;
    // Proneness is kept only when ratings are recalculated and rookies do not come from all eras.
    // With recalculation on and random rookies on, the player still gets 40 in all three values.
    if (league->recalc_ratings && !league->random_rookies_all_eras)
        return;
    player->prone_overall = NEUTRAL_PRONENESS;
    player->prone_back = NEUTRAL_PRONENESS;
    player->prone_arm = NEUTRAL_PRONENESS;
}

bool scout_players()
{
    DATABASE* database = current_database;
    const CALENDAR_DATE today = database->world->current_date;
    // The bar gets one step for each full 50 players: with 120 in the list it is opened for 2
    // steps, taken at indexes 49 and 99.
    open_progress_bar_dialog("Please wait...", "BREKKA Scouting Players", database->players.count / 50, false);
    // No league's values are rebuilt here: each grade searches the samples
    // kept in order instead of walking them all for every player.
    const STEADY_LEAGUE_SAMPLES steady_samples;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player)
            continue;
        if (i % 50 == 49)
            step_progress_bar();
        // Comes first because it also recalculates the age, so the grades, morale and popularity
        // worked out below see the age that belongs to the start date.
        rebase_birth_date(player, today);
        // A pitcher nobody signed takes the role his starter grade gives.
        if (player->free_agent && player->position == 1)
            player->role = player->rate_as_starting_pitcher(0, false) >= STARTER_GRADE ? ROLE_STARTER : ROLE_RELIEVER;
        player->morale = int16_t(player->compute_morale());
        player->update_local_popularity();
        player->update_national_popularity();
        keep_real_player_neutral_proneness(player);
    }
    // The agency's report on each of them, refreshed where it exists and made
    // where not; no club is run by a person yet, so no director adds his.
    database->world->scout_players(database->players);
    close_progress_bar_dialog();
    return true;
}

bool manage_rosters_and_contracts()
{
    // The first rosters and contracts of a new world make no news.
    uint8_t& quiet = current_database->world->settings.setup_flag;
    const uint8_t quiet_before = quiet;
    quiet = 1;
    // The clubs sort out their rosters before any contracts are given; the leagues then manage the
    // rosters once more with the contracts in place. Deleted and all-star teams are left out.
    for_each_in<TEAM>(current_database->teams, [](TEAM* team) {
        if (!team->deleted && !team->allstar_team)
            team->ai_manage_roster(0, false, false);
    });
    for_each_in<LEAGUE>(current_database->world->leagues, [](LEAGUE* league) {
        if (league->was_duva6)
            return;
        give_new_game_contracts_and_finances(league);
        league->auto_manage_rosters(0);
    });
    quiet = quiet_before;
    return true;
}

// Placed after the rosters step, so the roles are worked out from the clubs' settled rosters.
bool update_expected_roles()
{
    for_each_in<PLAYER>(current_database->players, [](PLAYER* player) { player->update_expected_role(); });
    return true;
}

bool set_up_managers()
{
    DATABASE* database = current_database;
    const int32_t start_year = database->world->settings.starting_year;
    const CALENDAR_DATE today = database->world->current_date;
    for_each_in<HUMAN_MANAGER>(database->human_managers, [&](HUMAN_MANAGER* manager) {
        set_up_new_game_manager(database, manager, start_year, today);
    });
    return true;
}

bool start_the_world()
{
    prepare_new_world_start();
    return true;
}

// A league that replays its real transactions takes the moves from history
// instead of making its own; one that also replays the real lineups leaves
// rosters, injuries, suspensions and fatigue to them.
void replay_league_history(LEAGUE* league)
{
    WORLD* world = current_database->world;
    // These rules are switched off before the transactions are loaded. The draft events are marked
    // done as well, so the calendar does not hold a draft that the replay already covers.
    league->rules_trading = 0;
    league->rules_financials = 0;
    league->rules_amateur_draft = 0;
    league->rules_fa_minimum_years = 0;
    league->rules_salary_arbitration_minimum_years = 0;
    league->rules_minor_league_fa_minimum_years = 0;
    league->retire_by_history = 1;
    league->miss_seasons_by_history = 1;
    league->load_historical_transactions(false);
    world->mark_events_done(league->league_id, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    world->mark_events_done(league->league_id, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED);
    // Replaying the transactions alone ends here, with the roster limits and the world's settings
    // untouched. A league with lineups but no transactions never gets this far, since
    // replay_history() tests the transactions switch first.
    if (!league->use_historical_lineups)
        return;
    league->rules_active_roster_limit = 0;
    league->rules_secondary_roster_limit = 0;
    league->rules_expanded_roster_limit = 0;
    league->reserve_roster_limit = 0;
    league->postseason_roster_rules = 0;
    world->mark_events_done(league->league_id, LEAGUE_EVENT_ROSTER_EXPANSION);
    // These four belong to the world, not to the league: one league that replays its lineups
    // switches them off for all leagues in the game.
    world->settings.injuries_enabled = 0;
    world->settings.suspensions_enabled = 0;
    world->settings.drug_suspensions_enabled = 0;
    world->settings.position_player_fatigue = 0;
    league->load_historical_lineups();
    // Runs after the limits are cleared and the lineups loaded, so the rosters are managed again
    // under the replay's rules.
    league->auto_manage_rosters(0);
}

bool replay_history()
{
    for_each_in<LEAGUE>(current_database->world->leagues, [](LEAGUE* league) {
        if (league->use_historical_transactions)
            replay_league_history(league);
    });
    return true;
}

int32_t first_league_id(const DATABASE* database)
{
    const auto* first = static_cast<const LEAGUE*>(database->world->leagues.get(0));
    return first ? first->league_id : 0;
}

bool choose_active_manager()
{
    DATABASE* database = current_database;
    database->world->settings.game_just_created = 1;
    auto* first = static_cast<HUMAN_MANAGER*>(database->human_managers.get(0));
    database->active_human_manager = first;
    // Prefers the first manager's league. A manager with league id 0, or no manager at all, gives
    // the first league in the list, and an empty first slot gives 0.
    current_league_id = first && first->league_id != 0 ? first->league_id : first_league_id(database);
    return true;
}

// The database is written first, and only then are the current league and team set up from it.
// With no current team, the first league becomes the current one. A failed save returns before
// either global is touched.
bool save_new_game()
{
    if (!current_database->save_database(false))
        return false;
    current_database->init_current_league_and_team();
    if (current_team_id == 0)
        current_league_id = first_league_id(current_database);
    return true;
}

// The order is part of the logic. The loaded game is closed before its pointer is reused, people
// exist before they are dated, scouted and signed, and the save comes last so that the file holds
// the work of all the others. The names go to the log and to the observer. A step that returns
// false ends the run.
const NEW_GAME_START_STEP START_STEPS[] = {
    {"usage count", count_new_game_usage},
    {"save and close the loaded game", save_and_close_loaded_game},
    {"make the creation database current", make_creation_database_current},
    {"purge and set up the folders", purge_and_set_up_folders},
    {"league years and rules", set_league_years_and_rules},
    {"parks", create_parks},
    {"schedules", create_schedules},
    {"inaugural drafts", announce_drafts},
    {"storylines", load_game_storylines},
    {"historical settings", set_historical_settings},
    {"players, coaches and staff", fill_fictional_teams},
    {"coach birth dates", rebase_coach_birth_dates},
    {"initialise the game", initialize_game},
    {"facial types", pick_facial_types},
    {"pictures", make_pictures},
    {"team owners", make_team_owners},
    {"league preparation", prepare_leagues},
    {"scouting players", scout_players},
    {"rosters and contracts", manage_rosters_and_contracts},
    {"expected roles", update_expected_roles},
    {"human managers", set_up_managers},
    {"world start", start_the_world},
    {"historical transactions and lineups", replay_history},
    {"active manager and league", choose_active_manager},
    {"save", save_new_game},
};

// Nicknames count for neither kind, so a database of nicknames alone fails both questions. The
// first match ends the search.
bool has_names_of_kind(const DATABASE* database, bool first)
{
    for (int32_t i = 0; i < database->names.count; ++i) {
        const auto* name = static_cast<const PERSON_NAME*>(database->names.get(i));
        if (name && !name->is_nick_name && (name->is_first_name != 0) == first)
            return true;
    }
    return false;
}

// The default state means accepted. The text is owned here, because a refusal may end in a
// league's or manager's name put together at run time. Help topic 0 means that there is none.
struct NEW_GAME_REFUSAL {
    bool refused = false;
    std::string text;
    int32_t help_topic = 0;
};

// Always returns false, so a check can record its reason and leave in one statement. The name is
// appended directly, which is why the texts that take one end in a colon and a space.
bool refuse(NEW_GAME_REFUSAL* refusal, const char* text, int32_t help_topic, const char* name = nullptr)
{
    refusal->refused = true;
    refusal->text = text;
    if (name)
        refusal->text += name;
    refusal->help_topic = help_topic;
    return false;
}

// The texts a manager typed: the page's entry for him when there is one.
void typed_password(const HUMAN_MANAGER* manager, const NEW_GAME_PASSWORD* passwords, int32_t count,
                    const char** password, const char** confirmation)
{
    *password = manager->password.c_str();
    *confirmation = manager->password_confirmation.c_str();
    // A null array is allowed and leaves the manager's stored texts in use. A null text in a
    // matching entry counts as typed but empty. If two entries name the same manager, the later
    // one wins, since the loop runs to the end.
    for (int32_t i = 0; passwords && i < count; ++i)
        if (passwords[i].manager == manager) {
            *password = passwords[i].password ? passwords[i].password : "";
            *confirmation = passwords[i].confirmation ? passwords[i].confirmation : "";
        }
}

bool check_passwords(DATABASE* database, const NEW_GAME_PASSWORD* passwords, int32_t count,
                     NEW_GAME_REFUSAL* refusal)
{
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i));
        // A password read from a file is settled already.
        if (!manager || manager->deleted || !manager->use_password || manager->password_is_hashed())
            continue;
        const char* password = nullptr;
        const char* confirmation = nullptr;
        typed_password(manager, passwords, count, &password, &confirmation);
        // Makes its own copy of the name, so the pointer passed to refuse() below stays valid.
        const std::string name = manager->get_full_name(false).c_str();
        // Asked before the comparison, because two empty texts are equal and would pass it.
        if (!password[0])
            return refuse(refusal, "This manager wants to use a password but has not entered one: ",
                          HELP_MANAGER_PASSWORD, name.c_str());
        if (std::strcmp(password, confirmation) != 0) {
            // Neither text is kept: the user types both again.
            manager->password.empty();
            manager->password_confirmation.empty();
            return refuse(refusal,
                          "This manager wants to use a password but the confirmation password does not match: ",
                          HELP_MANAGER_PASSWORD, name.c_str());
        }
    }
    return true;
}

// The preferred start date in the start year, a month or day the calendar
// lacks cleared, and the start date derived from it.
void date_league_start(LEAGUE* league, int32_t year)
{
    CALENDAR_DATE& preferred = league->preferred_start_date;
    preferred.year = int16_t(year);
    if (preferred.month > 12)
        preferred.month = 0;
    // Month 0 has no length to look up, so the day is then only tested for being below 1. For 31
    // April the day exceeds 30 and becomes 0, while 30 April stays.
    if (preferred.day < 1 || (preferred.month >= 1 && preferred.day > get_days_in_month(year, preferred.month)))
        preferred.day = 0;
    league->set_start_date();
}

bool check_leagues(WORLD* world, NEW_GAME_REFUSAL* refusal)
{
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        if (!league)
            continue;
        // Done before the deleted test, so deleted leagues are dated too but cannot cause a
        // refusal. Validation therefore changes the leagues even when it accepts them.
        date_league_start(league, world->settings.starting_year);
        if (league->deleted)
            continue;
        // 6 January is refused and 7 January passes. A January date whose day is 0 is also caught
        // here, before the test for an unset date.
        if (league->start_date.month == 1 && league->start_date.day < 7)
            return refuse(refusal,
                          "A league cannot have a start date before January the 7th!\nThe error occurred in this "
                          "league: ",
                          HELP_LEAGUE_START_DATE, league->name.c_str());
        // A preferred day its month lacks (31 April) is cleared, and a
        // league without an opening day would get no schedule to play.
        if (!league->start_date.is_set())
            return refuse(refusal, "A league must have a valid start date!\nThe error occurred in this league: ",
                          HELP_LEAGUE_START_DATE, league->name.c_str());
        const SUB_LEAGUE* first = league->get_sub_league(0);
        const SUB_LEAGUE* second = league->get_sub_league(1);
        // Only the first two subleagues are compared, and a league with a single one skips the
        // test.
        if (first && second && first->divisions.count != second->divisions.count)
            return refuse(refusal,
                          "Both subleagues have to have the same number of divisions!\nThe error occurred in this "
                          "league: ",
                          HELP_SUB_LEAGUE_DIVISIONS, league->name.c_str());
    }
    return true;
}

// Stops at the first problem, so the user sees one reason at a time. It is not a pure test: it can
// reset the start year, dates the leagues and can clear mismatched passwords.
bool check_new_game(DATABASE* database, const NEW_GAME_PASSWORD* passwords, int32_t password_count,
                    NEW_GAME_REFUSAL* refusal)
{
    if (!database || !database->world)
        return refuse(refusal, "There is no new game to start.", 0);
    WORLD* world = database->world;
    if (world->settings.starting_year < FIRST_START_YEAR || world->settings.starting_year > LAST_START_YEAR) {
        // The year is refused but also put back to 1800, so checking again without any change gets
        // past this point.
        world->settings.starting_year = FIRST_START_YEAR;
        return refuse(refusal, "No start years before 1800 or after 3000 are allowed!", HELP_START_YEAR);
    }
    bool any_league = false;
    for_each_in<LEAGUE>(world->leagues, [&](LEAGUE* league) { any_league |= league_is_included(league); });
    if (!any_league)
        return refuse(refusal, "No leagues have been included!", HELP_NO_LEAGUES);
    bool any_manager = false;
    // A manager the dialog deleted is gone from the game (the start purges
    // him): he neither counts nor is asked for his password.
    for_each_in<HUMAN_MANAGER>(database->human_managers,
                               [&](HUMAN_MANAGER* manager) { any_manager |= manager->deleted == 0; });
    if (!any_manager)
        return refuse(refusal, "No human managers have been added!", HELP_NO_MANAGERS);
    // Both functions fill in the refusal themselves. If the passwords fail, the leagues are
    // neither dated nor checked.
    if (!check_passwords(database, passwords, password_count, refusal) || !check_leagues(world, refusal))
        return false;
    if (!new_game_name_is_safe(database->league_name.c_str()))
        return refuse(refusal, "The name of the new game cannot be a folder name.", 0);
    // Every player would be "Jim Unknown", and the names set-up removes him.
    if (!has_names_of_kind(database, true) || !has_names_of_kind(database, false))
        return refuse(refusal, "The names database holds no first or no last names.", 0);
    return true;
}

}  // namespace

// Returns true when no game is loaded. A loaded game that is not open is freed without being
// saved. On failure both databases are still in place, because the start has not yet handed the
// new one over.
bool save_and_close_loaded_game()
{
    DATABASE* loaded = current_database;
    if (!loaded)
        return true;
    // A game that could not be written stays loaded: freeing it would lose
    // what the file does not hold.
    if (loaded->is_open && !loaded->save_database(true))
        return false;
    loaded->close_database();
    // Cleared before the delete, so the global never points to freed memory.
    current_database = nullptr;
    delete loaded;
    return true;
}

void NEW_GAME_COUNTS::reset_to_defaults()
{
    for (int32_t& count : counts)
        count = 2;
    counts[0] = 2;
    counts[1] = 2;
    counts[2] = 2;
    // Runs after the general fill, so the fours are not overwritten by twos. Both indexes take 0
    // and 1, which gives four groups of 4 teams, 16 in all.
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t d = 0; d < 2; ++d)
            teams(s, d) = 4;
}

// Throws away an unfinished new game before it makes another, so any pointer into the old creation
// database is invalid after this call. The global is set before the database is constructed.
void create_new_game()
{
    delete creation_database;
    creation_database = nullptr;
    auto* database = new DATABASE("default.lg");
    creation_database = database;
    if (!database->world)
        construct_database(database);
    // Stands as the name when the saved games folder cannot be opened; the search below replaces
    // it otherwise.
    database->league_name.set("New Game");
    FOLDER saved_games;
    if (saved_games.set_path("$SAVEDGAMES")) {
        std::string name = "New Game";
        // Entering a folder proves that its name is taken, and go_up() returns to the parent for
        // the next try. With "New Game.lg" and "New Game 2.lg" on disk, both are entered and the
        // third try, "New Game 3", is kept.
        for (int32_t counter = 2; saved_games.enter_sub_folder((name + ".lg").c_str(), false); ++counter) {
            name = "New Game " + std::to_string(counter);
            saved_games.go_up();
        }
        database->league_name.set(name.c_str());
    }
    world_database_complexity = 0;
}

bool new_game_name_is_safe(const char* name)
{
    return game_folder_name_is_safe(name, LONGEST_NEW_GAME_NAME);
}

bool game_folder_name_is_safe(const char* name, int32_t longest)
{
    // A leading dot rules out "." and ".." as well as names such as ".abc". The null test must
    // stay first, since the others read the text.
    if (!name || !name[0] || name[0] == '.')
        return false;
    const size_t length = std::strlen(name);
    // A negative limit counts as 0, which refuses any name that is left at this point. Two dots in
    // a row are refused anywhere, so "A..B" fails while "A.B" passes.
    if (length > size_t(std::max(longest, 0)) || std::strstr(name, ".."))
        return false;
    for (size_t i = 0; i < length; ++i) {
        // The cast is needed because isalnum() is undefined for negative values other than EOF,
        // which a plain char above 127 can give.
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c) && !std::strchr(NAME_PUNCTUATION, c))
            return false;
    }
    // The characters alone keep it one part of a path; the resolved path
    // is checked too, so a later change of the set cannot let it out.
    const std::filesystem::path folder("folder");
    // For "My League" the parent is "folder" and the last part is the name itself. A name like
    // "a/b" would give the parent "folder/a" and fail.
    const std::filesystem::path resolved = (folder / name).lexically_normal();
    return resolved.parent_path() == folder && resolved.filename() == name;
}

const char* validate_new_game(DATABASE* database, const NEW_GAME_PASSWORD* passwords, int32_t password_count,
                              int32_t* help_topic)
{
    // Static so that the returned pointer outlives the call. It stays usable until the next
    // refusal overwrites the text, so a caller that keeps it longer must copy it.
    static std::string text;
    NEW_GAME_REFUSAL refusal;
    check_new_game(database, passwords, password_count, &refusal);
    if (help_topic)
        *help_topic = refusal.help_topic;
    if (!refusal.refused)
        return nullptr;
    text = refusal.text;
    return text.c_str();
}

// The table lives as long as the program, so the pointer never needs freeing. The count may be
// skipped with null and follows the table's size when a step is added.
const NEW_GAME_START_STEP* new_game_start_steps(int32_t* count)
{
    if (count)
        *count = int32_t(sizeof START_STEPS / sizeof START_STEPS[0]);
    return START_STEPS;
}

// The two kinds of failure can be told apart: a refused game sets the refusal text before any step
// runs, while a failed step leaves it null and writes its name to the log. Finished steps are not
// undone. After the hand-over creation_database is null, so another call is refused with "There is
// no new game to start."
bool start_new_game(const NEW_GAME_PASSWORD* passwords, int32_t password_count, const char** refusal,
                    void (*observer)(int32_t index, const char* name))
{
    const char* why = validate_new_game(creation_database, passwords, password_count, nullptr);
    if (refusal)
        *refusal = why;
    if (why)
        return false;
    int32_t count = 0;
    const NEW_GAME_START_STEP* steps = new_game_start_steps(&count);
    for (int32_t i = 0; i < count; ++i) {
        if (!steps[i].run()) {
            add_to_log_file("new game", (std::string("The start stopped at: ") + steps[i].name).c_str(), true);
            return false;
        }
        // Told after a step has succeeded, with an index from 0, so the failing step is never
        // reported here.
        if (observer)
            observer(i, steps[i].name);
    }
    return true;
}

void set_new_game_usage_hook(bool (*count_usage)(int32_t kind, int32_t id))
{
    usage_hook = count_usage;
}

// Works on top leagues only; child leagues return at once.
void adapt_new_game_league_rules(LEAGUE* league)
{
    if (!league || league->parent_league_id != 0)
        return;
    if (!league->has_minor_leagues()) {
        league->rules_secondary_roster_limit = 0;
        league->rules_minor_league_options = 0;
        league->rules_rule_5 = 0;
        league->rules_waiver_period_length = 0;
        league->rules_dfa_period_length = 0;
        league->rules_minor_league_fa_minimum_years = 0;
        // Without farm clubs to hold them, the usual stream of players from
        // abroad would swamp the league: a few of each kind.
        if (!league->historical_league && league->intl_amateur_fa_amount == INTL_AMOUNT_DEFAULT) {
            league->intl_amateur_fa_amount = INTL_AMOUNT_FEW;
            league->intl_discoveries_amount = INTL_AMOUNT_FEW;
            league->intl_established_fa_amount = INTL_AMOUNT_FEW;
        }
    }
    const int32_t games = league->rules_schedule_games_per_team;
    // The factor is 1 at 162 games, above 1 for shorter schedules and below 1 for longer ones.
    // With 81 games it is 324 / 243, about 1.33, so a contract of 9,000,000 becomes 12,000,000. A
    // schedule of 0 games is left out, as it would double the contracts.
    if (league->rules_financials && games != 162 && games != 0) {
        const double factor = 324.0 / (games + 162);
        league->average_local_media_contract = uint32_t(std::llround(league->average_local_media_contract * factor));
        league->rules_average_national_media_contract =
            uint32_t(std::llround(league->rules_average_national_media_contract * factor));
    }
}

void give_new_game_contracts_and_finances(LEAGUE* league)
{
    if (!league)
        return;
    // Contracts come before the finances and are also given to child leagues, which get no
    // finances of their own here.
    league->create_initial_contracts(nullptr, league->fixed_budget_draft != 0);
    // Every league owns an inaugural-draft record; its switch says whether
    // it holds the draft, after which the draft sets the finances itself.
    if (league->parent_league_id == 0 && !league->start_fantasy_draft)
        league->set_initial_team_finances(nullptr, false, false);
}

// Keeps the person's month and day where the calendar allows and derives the year from the stored
// age, which must be right on entry. The age is recalculated at the end and can rise by one, so a
// second call may start from a higher age and make the person older again.
void rebase_birth_date(PERSON* person, const CALENDAR_DATE& current)
{
    if (!person)
        return;
    CALENDAR_DATE& birth = person->date_of_birth;
    int32_t age = person->age;
    // The new birth year may not be a leap year, so the day is moved to one that exists in any
    // year.
    if (birth.month == 2 && birth.day == 29)
        birth.day = 28;
    if (birth.month == 1 && birth.day == 1)
        --age;
    // The extra 1 assumes a birthday still to come. At age 25 on 10 March 2024, a July birthday
    // gives 1998 and an age of 25, while a February one also gives 1998 but an age of 26. A 1
    // January birthday has always been reached, so the age was lowered first: 2024 - 24 - 1 gives
    // 1999, and he is 25.
    int32_t year = current.year - age - 1;
    birth.year = int16_t(year < 0 ? 0 : year);
    if (birth.month < 1 || birth.month > 12)
        birth.month = 0;
    if (birth.month >= 1 && birth.day > get_days_in_month(birth.year, birth.month))
        birth.day = 1;
    birth.hour = 0;
    birth.minute = 0;
    birth.second = 0;
    person->age = int16_t(birth.years_between(current));
}
