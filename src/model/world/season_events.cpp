// The leagues' season calendar: what the morning of an event opens, what the
// computer does at the end of an event's day, and the daily start of the
// playoffs (or, without playoffs, of the offseason).

#include "model/world/season_events.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/historical/league_historical_steps.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/standings.h"
#include "model/mail/news.h"
#include "model/player/player.h"
#include "model/season/league_season_steps.h"
#include "model/season/scheduled_game.h"
#include "model/season/season_schedule.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/transactions/team_transactions.h"
#include "model/world/association.h"
#include "model/world/step_observer.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// One set for the whole program, replaced as a whole by set_season_event_services. The report
// service may be null, and open_regular_season tests for that before the call.
SEASON_EVENT_SERVICES season_event_services;

constexpr int16_t RUST_AT_SPRING_TRAINING = 25;
// Event types 1 up to this one set off a storyline trigger in process_season_events. The news
// limit below is a separate test, so type 20 gets a trigger but no news.
constexpr int32_t LAST_TRIGGERED_TYPE = 20;
constexpr int32_t LAST_NEWS_TYPE = 19;
// Compared with historical_year, which open_new_season raises by one, and not with season_year,
// which is taken from the current date.
constexpr int32_t FIRST_NEUTRAL_ERA_YEAR = 2013;


// Reports a step by name just before it runs, with the league's id. The league is read without a
// check and must not be null.
void observe(const char* service, const LEAGUE* league, int32_t detail = 0)
{
    observe_world_step(service, league->league_id, detail);
}

LEAGUE_EVENT* event_at(const WORLD& world, int32_t index)
{
    return static_cast<LEAGUE_EVENT*>(world.league_events.get(index));
}

// The league of an event that is due today: not removed, dated today, not
// done, of a league that exists and is not deleted. Null otherwise.
LEAGUE* due_event_league(WORLD& world, const LEAGUE_EVENT* event)
{
    // Tested when the event's turn comes, not in advance: an event that an earlier step of the
    // same day marked done or deleted is passed over.
    if (!event || event->deleted || event->event_over || !event->start_date.equals(world.current_date))
        return nullptr;
    LEAGUE* league = world.get_league(event->league_id);
    return league && !league->deleted ? league : nullptr;
}

// Null covers no association, a deleted one and a world without a database. Callers then treat the
// league as standing alone: it runs its own draft and goes into the offseason by itself.
ASSOCIATION* association_of(WORLD& world, const LEAGUE* league)
{
    if (league->association_id <= 0 || !world.database)
        return nullptr;
    ASSOCIATION* association = world.database->get_association(league->association_id);
    return association && !association->deleted ? association : nullptr;
}

bool has_parent(const LEAGUE* league)
{
    return league->parent_league_id > 0;
}

// The link of a feeder league to the league it feeds; such a league keeps
// no scouts and makes its own players.
bool has_second_link(const LEAGUE* league)
{
    return league->feeding_league_id != 0;
}

// The draft an event of this type runs: the inaugural (or expansion), the
// first-year player or the free agent draft.
DRAFT* draft_of_event(LEAGUE* league, int32_t type)
{
    switch (type) {
    case LEAGUE_EVENT_INAUGURAL_DRAFT:
    case LEAGUE_EVENT_EXPANSION_DRAFT:
        return league->inaugural_draft;
    case LEAGUE_EVENT_FIRST_YEAR_DRAFT:
        return league->amateur_draft;
    case LEAGUE_EVENT_FREE_AGENT_DRAFT:
        return league->free_agent_draft;
    default:
        // The callers use the result without a null check, so a type added to the draft cases of
        // the morning or end-of-day switch needs a case here as well.
        return nullptr;
    }
}

// The vector is a snapshot of plain pointers: a team that joins the league later is not in it, and
// the teams are not owned here.
std::vector<TEAM*> teams_of(const LEAGUE* league)
{
    PTRARRAY list;
    league->get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        teams.push_back(static_cast<TEAM*>(list.get(i)));
    return teams;
}

std::vector<LEAGUE*> leagues_of(const ASSOCIATION* association)
{
    PTRARRAY list;
    association->get_leagues(&list);
    std::vector<LEAGUE*> leagues;
    for (int32_t i = 0; i < list.count; ++i)
        leagues.push_back(static_cast<LEAGUE*>(list.get(i)));
    return leagues;
}

// The same day a year later; 29 February becomes the 28th.
void move_one_year_on(CALENDAR_DATE* date)
{
    // An unset date stays unset instead of turning into a date in year 1.
    if (!date->is_set())
        return;
    int year = date->year + 1;
    // 29 February 2028 gives min(29, 28) = 28 for 2029. The lost day does not come back: the moves
    // after that keep the 28th, in 2032 too.
    int day = std::min<int>(date->day, get_days_in_month(year, date->month));
    date->set_date_time(date->month, year, day, date->hour, date->minute, date->second);
}

void delete_league_file(FOLDER* folder, int32_t league_id, const char* suffix)
{
    if (!folder)
        return;
    char name[96];
    // The suffix brings its own underscore and extension: league 7 with "_draft_log.txt" gives
    // "league_7_draft_log.txt".
    std::snprintf(name, sizeof name, "league_%ld%s", static_cast<long>(league_id), suffix);
    if (folder->file_exists(name))
        folder->delete_file(name);
}

void delete_preseason_prediction_report(WORLD& world, const LEAGUE* league)
{
    if (world.database)
        delete_league_file(world.database->html_leagues_folder, league->league_id,
                           "_preseason_prediction_report.html");
}

// The rookies of the coming real season join the game: the importer of the
// container file when the league's folder has one, else the one of the
// comma-separated files. A folder that could not be pointed at the league's
// path is read by neither.
void import_historical_rookies(WORLD& world, LEAGUE* league)
{
    DATABASE* database = world.database;
    if (!database)
        return;
    const bool pointed = point_historical_import_folder(database, league);
    HISTORICAL_IMPORT_SETTINGS& settings = database->historical_import;
    // The settings belong to the database and are shared by all leagues, so they are filled for
    // this league before hist_year is read from them below.
    write_historical_import_settings(&settings, league, world.settings.historical_import_option);
    constexpr uint8_t THIS_SEASON = 1;  // the rookies join this season's teams
    // Testing pointed first keeps a folder that may still refer to some other place from being
    // tried.
    if (pointed && historical_database_file_opens(settings)) {
        observe("DB_HISTORICAL_IMPORTER::import_new_players", league, settings.hist_year);
        DB_HISTORICAL_IMPORTER importer(database);
        importer.import_new_players(THIS_SEASON);
    } else {
        observe("HISTORICAL_IMPORTER::import_new_players", league, settings.hist_year);
        HISTORICAL_IMPORTER importer(database);
        // When the folder could not be pointed, the step is still reported but no players are
        // imported.
        if (pointed)
            importer.import_new_players(THIS_SEASON);
    }
}

// ---- The morning steps by event type -----------------------------------------

void open_first_year_draft(WORLD& world, LEAGUE* league)
{
    DRAFT* draft = league->amateur_draft;
    draft->league_id = league->league_id;
    // Under a shared draft only the association's first league makes the order. The others skip
    // just this part and still reset their own draft record below.
    if (league_runs_draft(&world, league, draft->association_id, false)) {
        draft->create_draft_order();
        // Works on the order made in the line before, so the two calls cannot change places.
        draft->apply_pick_transfers(true);
    }
    league->amateur_draft_year = league->season_year;
    draft->started = 0;
    draft->finished = 0;
    league->next_draft_type = 0;
    // Must come before the count is tested: the list tells whether a pool was already published.
    // With 0 eligible players the pool is made now; with 600 it only gets its follow-up.
    draft->build_eligible_player_list();
    // A pool made now gets its follow-up with it; one published earlier
    // gets it here, once.
    if (draft->eligible_players.count == 0) {
        league->create_historical_draft_pool();
    } else {
        observe("LEAGUE::follow_up_draft_pool", league);
        league->follow_up_draft_pool();
    }
    if (world.database)
        delete_league_file(world.database->league_text_folder, league->league_id, "_draft_log.txt");
    // Comes last because both branches above may still change who is in the pool.
    league->assign_draft_bonus_demands();
}

void publish_draft_pool(WORLD& world, LEAGUE* league)
{
    // Runs ahead of the pool below, so that players created for it are made with the imported
    // modifiers.
    if (league->auto_import_creation_modifiers)
        league->import_historical_creation_modifiers(1);
    DRAFT* draft = league->amateur_draft;
    draft->league_id = league->league_id;
    league->next_draft_type = 0;
    league->show_draft_pool = 1;
    // Made for each league that publishes a pool. Only the pool and the bonus demands are left to
    // the league that runs a shared draft.
    draft->create_draft_order();
    if (league_runs_draft(&world, league, draft->association_id, false)) {
        league->create_historical_draft_pool();
        league->assign_draft_bonus_demands();
    }
}

void open_regular_season(WORLD& world, LEAGUE* league)
{
    // A league with spring training had its old report deleted in open_spring_training. In online
    // mode the file stays unless predictions are made on demand.
    if (!league->rules_spring_training
        && (!world.settings.online_league_mode || world.settings.preseason_predictions_on_demand))
        delete_preseason_prediction_report(world, league);
    // Set early because the pruning of reports further down counts back from it.
    league->season_year = world.current_date.year;
    league->rosters_expanded = 0;
    // A deadline that is today or already past leaves the flag as it stands; only one still ahead
    // reopens trading.
    if (league->trade_deadline_date.is_later_than(world.current_date))
        league->trading_deadline = 0;
    // Leagues with spring training had both budgets adjusted when it began, so doing it here as
    // well would adjust them twice in one year.
    if (!league->rules_spring_training) {
        observe("LEAGUE::adjust_scouting_budgets", league);
        league->adjust_scouting_budgets();
        observe("LEAGUE::adjust_development_budgets", league);
        league->adjust_development_budgets();
    }
    for (TEAM* team : teams_of(league)) {
        team->season_started = 1;
        observe_world_step("TEAM::manage_international_complex", team->team_id);
        team->manage_international_complex(false);
        team->clinch_snapshot = 0;
    }
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    observe("LEAGUE::set_owner_expectations", league);
    league->set_owner_expectations();
    // The call takes no league: when several leagues open on the same day it runs once for each of
    // them.
    world.auto_manage_all_rosters(1);
    observe("LEAGUE::calculate_league_values", league);
    league->calculate_league_values();
    if (!has_parent(league)) {
        observe("LEAGUE::rank_prospects", league);
        league->rank_prospects();
    }
    PTRARRAY free_agents;
    league->get_free_agents(&free_agents);
    for (int32_t i = 0; i < free_agents.count; ++i) {
        auto* player = static_cast<PLAYER*>(free_agents.get(i));
        observe_world_step("PLAYER::get_ability_tier", player->id);
        player->get_ability_tier();
    }
    // With the history setting at 0 the reports are pruned against the year before: a season
    // opening in 2031 passes 2030. The player list may hold null entries, which the loop skips.
    if (world.settings.scouting_report_history == 0 && world.database) {
        const PTRARRAY& players = world.database->players;
        for (int32_t i = 0; i < players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(players.get(i)))
                player->prune_compressed_reports(league->league_id, league->season_year - 1, false);
    }
    // A historical_year of 2012 goes through all three steps, one of 2013 through none. The import
    // comes first, so the reset and the adjustment find the new totals.
    if (league->auto_adjust_totals_modifiers && league->historical_year < FIRST_NEUTRAL_ERA_YEAR) {
        observe("LEAGUE::import_historical_totals", league);
        league->import_historical_totals();
        observe("LEAGUE::reset_total_modifiers", league);
        league->reset_total_modifiers();
        observe("LEAGUE::adjust_total_modifiers", league);
        league->adjust_total_modifiers(false);
    }
    // Leagues with a parent or a second link get neither scouting reports nor a prediction. The
    // scouting update is skipped after a spring training, which already ran it.
    if (!has_parent(league) && !has_second_link(league)) {
        if (!league->rules_spring_training) {
            observe("WORLD::update_scouting_reports", league);
            world.update_scouting_reports(league->league_id, 0);
        }
        if (!world.settings.preseason_predictions_on_demand
            && season_event_services.make_league_preseason_prediction_report)
            season_event_services.make_league_preseason_prediction_report(league);
    }
    if (league->career_records) {
        observe("CAREER_RECORD_BOOK::rebuild", league);
        league->career_records->rebuild();
    }
}

// Does in spring what open_regular_season would otherwise do on opening day: budgets, scouting
// update and removal of the old prediction report. That method tests rules_spring_training to
// leave these out, so a step moved between the two must keep the tests in line.
void open_spring_training(WORLD& world, LEAGUE* league)
{
    league->adjust_scouting_budgets();
    league->adjust_development_budgets();
    league->create_spring_training_schedule();
    league->season_year = world.current_date.year;
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    league->rosters_expanded = 1;
    for (TEAM* team : teams_of(league)) {
        team->hire_generated_coach(false);
        team->delete_game_results();
        team->manage_international_complex(false);
        // The player loop that follows runs after this rebuild and gives each player on the team's
        // list the same rust, whatever he had before.
        team->build_organization_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            static_cast<PLAYER*>(team->player_list.get(i))->rust = RUST_AT_SPRING_TRAINING;
    }
    if (!has_parent(league) && !has_second_link(league))
        world.update_scouting_reports(league->league_id, 0);
    world.auto_manage_all_rosters(1);
    league->calculate_league_values();
    // Runs after the roster pass above and only for clubs with affiliates, under rules that have
    // both a secondary roster limit and minor-league options.
    if (league->rules_secondary_roster_limit > 0 && league->rules_minor_league_options)
        for (TEAM* team : teams_of(league))
            if (team->has_affiliates())
                team->recall_40_man_players();
    // Last spring's forecast goes now; open_regular_season makes the new one.
    delete_preseason_prediction_report(world, league);
}

// The leagues below this one rate their players against its averages: each
// child that is not deleted takes its nine average ratings.
void copy_rating_block_to_children(WORLD& world, const LEAGUE* league)
{
    // Only direct children match. A league two levels down takes its averages when this runs for
    // its own parent. The test against the league itself covers one that names itself as parent.
    for (int32_t i = 0; i < world.leagues.count; ++i) {
        auto* child = static_cast<LEAGUE*>(world.leagues.get(i));
        if (!child || child == league || child->deleted || child->parent_league_id != league->league_id)
            continue;
        child->avg_rating_overall = league->avg_rating_overall;
        child->avg_rating_contact = league->avg_rating_contact;
        child->avg_rating_gap = league->avg_rating_gap;
        child->avg_rating_power = league->avg_rating_power;
        child->avg_rating_eye = league->avg_rating_eye;
        child->avg_rating_strikeouts = league->avg_rating_strikeouts;
        child->avg_rating_stuff = league->avg_rating_stuff;
        child->avg_rating_movement = league->avg_rating_movement;
        child->avg_rating_control = league->avg_rating_control;
    }
}

// Order matters here: the historical year moves first, the reset clears the old season, then the
// season year, the dates, the schedule and the events of the new one follow. A step placed above
// the reset still meets last season's state.
void open_new_season(WORLD& world, LEAGUE* league)
{
    // Raised before the year tests below, which therefore judge the coming season: 2013 becomes
    // 2014 here and passes the test for years above 2013.
    ++league->historical_year;
    league->contracts_renewed = 0;
    observe("LEAGUE::clear_allstar_rosters", league);
    league->clear_allstar_rosters();
    league->rosters_expanded = 1;
    const LEAGUE* parent = has_parent(league) ? world.get_league(league->parent_league_id) : nullptr;
    // A child league goes by its parent's switches, not its own. When the parent cannot be found,
    // its totals stay as they are.
    if (has_parent(league)) {
        if (parent && parent->auto_adjust_totals_modifiers) {
            observe("LEAGUE::adjust_total_modifiers_from_season", league);
            league->adjust_total_modifiers_from_season();
        } else if (parent && parent->recalc_ratings) {
            observe("LEAGUE::import_historical_totals", league);
            league->import_historical_totals();
        }
    } else if (league->auto_adjust_totals_modifiers && league->historical_year > FIRST_NEUTRAL_ERA_YEAR) {
        observe("LEAGUE::adjust_total_modifiers_from_season", league);
        league->adjust_total_modifiers_from_season();
    }
    if (league->auto_adjust_strategy) {
        observe("LEAGUE::set_default_era_settings", league);
        league->set_default_era_settings();
        observe("LEAGUE::set_roster_composition_targets", league);
        league->set_roster_composition_targets();
    }
    if (league->auto_import_creation_modifiers) {
        observe("LEAGUE::import_historical_creation_modifiers", league, 0);
        league->import_historical_creation_modifiers(0);
    }
    copy_rating_block_to_children(world, league);
    // The season's text reports: the reset below is that step.
    observe("LEAGUE::reset_for_new_season", league);
    league->reset_for_new_season();
    // The steps above start with the old season year; evolution, schedule and events below work
    // with the new one.
    league->season_year = world.current_date.year;
    league->league_state = LEAGUE_STATE_PRESEASON;
    // An unset date is left alone by the move. The all-star date is not in this group, as it moves
    // on when the teams are announced.
    move_one_year_on(&league->roster_expand_date);
    move_one_year_on(&league->trade_deadline_date);
    move_one_year_on(&league->intl_fa_reveal_date);
    // Moved only once it has passed: with today 1 January 2031, a draft of 10 June 2030 goes to
    // 2031, while one of 10 June 2031 stays.
    if (world.current_date.is_later_than(league->draft_date))
        move_one_year_on(&league->draft_date);
    observe("LEAGUE::evolve_league", league);
    league->evolve_league();
    observe("alter_schedule", league);
    alter_schedule(league, true, false);
    observe("create_season_events", league);
    create_season_events(league, false);
    if (league->historical_league && league->historical_year <= LAST_HISTORICAL_SEASON) {
        observe("import_uniform_numbers", league);
        import_uniform_numbers(league);
    }
    world.auto_manage_all_rosters(1);
}

// Closes the season just played and prepares the league for the next one. season_year keeps the
// old year throughout, since only the openings of preseason, spring training and regular season
// set it.
void open_offseason(WORLD& world, LEAGUE* league)
{
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->trading_deadline = 0;
    league->awards_chosen = 0;
    observe("LEAGUE::end_season", league);
    league->end_season();
    observe("LEAGUE::do_year_end", league);
    league->do_year_end();
    // The request stands until a schedule was made; the games of the season
    // just ended stay meanwhile.
    if (league->regenerate_schedule) {
        observe("WORLD::generate_league_schedule", league, GAME_TYPE_REGULAR_SEASON);
        if (world.generate_league_schedule(league->league_id, league->rules_schedule_games_per_team,
                                           league->start_date, league->rules_schedule_typical_series,
                                           league->rules_schedule_balanced != 0,
                                           league->rules_schedule_inter_league != 0, GAME_TYPE_REGULAR_SEASON,
                                           false))
            league->regenerate_schedule = 0;
    }
    if (league->historical_league) {
        if (league->auto_expand) {
            observe("import_real_teams_csv", league);
            import_real_teams_csv(league);
        }
        // Comes before the rookie import below, which fills its settings from the league.
        observe("LEAGUE::advance_historical_stats_year", league);
        league->advance_historical_stats_year();
    }
    if (league->imports_historical_rookies() && !league->rules_amateur_draft)
        import_historical_rookies(world, league);
    if (league->historical_league) {
        if (league->use_historical_transactions) {
            observe("LEAGUE::open_historical_database", league);
            league->open_historical_database();
        }
        // The parks are those of the coming season: after the 2030 season the call asks for 2031.
        if (league->auto_expand) {
            observe("LEAGUE::import_ballparks", league, league->season_year + 1);
            league->import_ballparks(league->season_year + 1);
        }
        if (league->recalc_ratings) {
            observe("LEAGUE::calculate_league_totals", league);
            league->calculate_league_totals();
        }
    }
    observe("LEAGUE::evolve_league", league);
    league->evolve_league();
    if (!has_parent(league) && !has_second_link(league)) {
        observe("WORLD::update_scouting_reports", league);
        world.update_scouting_reports(league->league_id, 0);
    }
    if (league->historical_league && league->miss_seasons_by_history) {
        observe("LEAGUE::mark_missed_seasons", league);
        league->mark_missed_seasons();
    }
    // The number of runs is fixed before the first one, so players created by a run cannot change
    // how many follow.
    for (int32_t n = offseason_free_agent_runs(&world, league); n > 0; --n) {
        observe("LEAGUE::create_free_agents", league);
        league->create_free_agents();
    }
    // A league with a parent renews at any level. One without needs level 2 to 6 and no finances:
    // level 3 with finances on is left out.
    bool minor_level = league->league_level >= 2 && league->league_level <= 6;
    if (has_parent(league) || (minor_level && !league->rules_financials)) {
        observe("LEAGUE::renew_minor_league_contracts", league);
        league->renew_minor_league_contracts();
    }
    observe("LEAGUE::prepare_offseason_contracts", league);
    league->prepare_offseason_contracts(0);
}

// Clubs with minor-league systems hold their Rule 5 draft on its screen,
// where their 40-man rosters are seen; the day does not run it for them.
bool league_clubs_have_affiliates(const LEAGUE* league)
{
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(teams.get(i));
        if (!team)
            continue;
        // A positive id is not enough: a club that lists itself, or an id the database no longer
        // finds, does not count as an affiliate. Without a current database the answer is false.
        for (int32_t id : team->affiliates)
            if (id > 0 && id != team->team_id && current_database && current_database->get_team(id))
                return true;
    }
    return false;
}

// Runs one event's opening step. The caller has already settled that the event is due and the
// league exists, so neither is checked again. Types without a case do nothing here but may still
// get their storyline trigger and news.
void run_morning_step(WORLD& world, LEAGUE_EVENT* event, LEAGUE* league)
{
    switch (event->type) {
    case LEAGUE_EVENT_RULE_5_DRAFT: {
        RULE5_DRAFT* draft = league->rule5_draft;
        // Only the league that runs a shared draft makes the order, but each league clears its own
        // started and finished marks, or last year's draft would still read as done.
        if (league_runs_draft(&world, league, draft->association_id, true))
            draft->create_draft_order();
        draft->started = 0;
        draft->finished = 0;
        league->show_draft_pool = 1;
        break;
    }
    case LEAGUE_EVENT_INAUGURAL_DRAFT:
    case LEAGUE_EVENT_FREE_AGENT_DRAFT: {
        DRAFT* draft = draft_of_event(league, event->type);
        if (league_runs_draft(&world, league, draft->association_id, false))
            draft->create_random_draft_order();
        break;
    }
    case LEAGUE_EVENT_FIRST_YEAR_DRAFT:
        open_first_year_draft(world, league);
        break;
    case LEAGUE_EVENT_DRAFT_POOL_PUBLISHED:
        publish_draft_pool(world, league);
        break;
    case LEAGUE_EVENT_INTL_SIGNING_PERIOD:
        league->create_international_amateur_free_agents();
        break;
    case LEAGUE_EVENT_EXPANSION_DRAFT:
        submit_protection_lists(league);
        break;
    case LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE:
        // Closed in the morning only when all lists are in. Otherwise the event stays open for the
        // clubs that still owe one.
        if (submit_protection_lists(league))
            event->event_over = 1;
        break;
    case LEAGUE_EVENT_REGULAR_SEASON_BEGINS:
        open_regular_season(world, league);
        break;
    case LEAGUE_EVENT_SPRING_TRAINING_BEGINS:
        open_spring_training(world, league);
        break;
    case LEAGUE_EVENT_PRESEASON_BEGINS:
        open_new_season(world, league);
        break;
    case LEAGUE_EVENT_ROSTER_EXPANSION:
        // Marked before the flag and the roster pass, so that the marking sees the rosters as they
        // were before the expansion.
        league->mark_playoff_eligible_players();
        league->rosters_expanded = 1;
        world.auto_manage_all_rosters(1);
        break;
    case LEAGUE_EVENT_OFFSEASON_STARTS:
        open_offseason(world, league);
        break;
    case LEAGUE_EVENT_FREE_AGENCY_FILING:
        league->renew_contracts_automatically();
        break;
    case LEAGUE_EVENT_WINTER_MEETINGS_START:
        league->winter_meetings = 1;
        break;
    case LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED:
        league->select_allstars(true);
        // Moved after the selection, so that the choice is still made with this season's date.
        move_one_year_on(&league->allstar_date);
        break;
    case LEAGUE_EVENT_BATTER_OF_MONTH:
        league->choose_batter_of_the_month();
        break;
    case LEAGUE_EVENT_PITCHER_OF_MONTH:
        league->choose_pitcher_of_the_month();
        break;
    case LEAGUE_EVENT_ROOKIE_OF_MONTH:
        league->choose_rookie_of_the_month();
        break;
    case LEAGUE_EVENT_PLAYER_OF_WEEK:
        league->choose_player_of_the_week();
        break;
    default:
        break;
    }
}

// ---- The end-of-day steps by event type ---------------------------------------

// Waivers end at the deadline for the league's players nobody claimed.
void clear_unclaimed_waivers(WORLD& world, const LEAGUE* league)
{
    DATABASE* database = world.database;
    if (!database)
        return;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        // A player with 2 days left stays on waivers, as does one with a claim. Only 0 days and no
        // claim together clear him.
        if (!player || !player->is_on_waivers || player->days_on_waivers_left != 0 || player->claimed_team_id != 0)
            continue;
        // The league is found through the player's organization; a player without one, or whose
        // organization is gone, is left as he is.
        const TEAM* organization = player->organization_id > 0 ? database->get_team(player->organization_id) : nullptr;
        if (!organization || organization->league_id != league->league_id)
            continue;
        player->is_on_waivers = 0;
        player->cleared_waivers = 1;
    }
}

void run_end_of_day_step(WORLD& world, LEAGUE_EVENT* event, LEAGUE* league)
{
    switch (event->type) {
    case LEAGUE_EVENT_INAUGURAL_DRAFT:
    case LEAGUE_EVENT_FREE_AGENT_DRAFT:
    case LEAGUE_EVENT_FIRST_YEAR_DRAFT:
    case LEAGUE_EVENT_EXPANSION_DRAFT: {
        DRAFT* draft = draft_of_event(league, event->type);
        // One human team in the league is enough to leave the draft alone. The second test makes a
        // shared draft run once, under the association's first league.
        if (!world.league_has_human_team(league->league_id)
            && league_runs_draft(&world, league, draft->association_id, false)) {
            observe("DRAFT::run_draft_to_end", league, event->type);
            // Its end frees the free agents of a first-year draft's
            // leagues from their compensation.
            draft->run_draft_to_end();
        }
        break;
    }
    case LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE:
        observe("LEAGUE::run_draft_pick_signings", league);
        league->run_draft_pick_signings();
        observe("LEAGUE::sign_draft_picks", league);
        league->sign_draft_picks();
        // Closing the event keeps another pass on the same day from signing the picks again.
        event->event_over = 1;
        break;
    case LEAGUE_EVENT_RULE_5_DRAFT: {
        RULE5_DRAFT* draft = league->rule5_draft;
        if (!world.league_has_human_team(league->league_id) && !league_clubs_have_affiliates(league)
            && league_runs_draft(&world, league, draft->association_id, true)) {
            observe("RULE5_DRAFT::run_draft_to_end", league);
            draft->run_draft_to_end();
        }
        break;
    }
    case LEAGUE_EVENT_TRADING_DEADLINE:
        // Stays up until open_offseason clears it, or open_regular_season when the next deadline
        // is still ahead.
        league->trading_deadline = 1;
        clear_unclaimed_waivers(world, league);
        break;
    case LEAGUE_EVENT_ARBITRATION_HEARINGS:
        observe("LEAGUE::run_salary_arbitration", league);
        league->run_salary_arbitration();
        break;
    case LEAGUE_EVENT_WINTER_MEETINGS_END:
        // Set on the morning of the start event and cleared only at the end of this day, so the
        // last day still belongs to the meetings.
        league->winter_meetings = 0;
        break;
    case LEAGUE_EVENT_MANAGER_AWARD:
        observe("LEAGUE::choose_manager_of_the_year", league);
        league->choose_manager_of_the_year();
        break;
    case LEAGUE_EVENT_HITTER_AWARD:
        observe("LEAGUE::choose_hitter_award", league);
        league->choose_hitter_award();
        break;
    case LEAGUE_EVENT_PITCHER_AWARD:
        observe("LEAGUE::choose_pitcher_award", league);
        league->choose_pitcher_award();
        break;
    case LEAGUE_EVENT_ROOKIE_AWARD:
        observe("LEAGUE::choose_rookie_award", league);
        league->choose_rookie_award();
        break;
    case LEAGUE_EVENT_DEFENSE_AWARD:
        observe("LEAGUE::choose_defense_award", league);
        league->choose_defense_award();
        break;
    default:
        break;
    }
}

// ---- The daily start of the playoffs ----------------------------------------

void begin_league_playoffs(WORLD& world, LEAGUE* league)
{
    // process_season_events leaves out the news of the season's end and of the playoffs' start,
    // because both are sent from here, on the day it really happens.
    observe("send_league_event_news", league, LEAGUE_EVENT_REGULAR_SEASON_ENDS);
    send_league_event_news(league, LEAGUE_EVENT_REGULAR_SEASON_ENDS);
    // The planned entry is marked done before one dated today is added; the other way round the
    // new entry would be marked as well.
    world.mark_events_done(league->league_id, LEAGUE_EVENT_PLAYOFFS_BEGIN);
    char name[32];
    // The year takes at most 11 characters and the text 15, so with the closing zero 27 of the 32
    // bytes are used.
    std::snprintf(name, sizeof name, "%ld PLAYOFFS BEGIN", static_cast<long>(league->season_year));
    world.add_event(world.current_date, LEAGUE_EVENT_PLAYOFFS_BEGIN, league->league_id, name);
    if (!has_parent(league) && league->rules_financials && league->rules_salary_arbitration_minimum_years > 0)
        for (TEAM* team : teams_of(league))
            team->ai_offer_contract_extensions(true, true);
    // This pass still runs in the regular-season state; the one after the change of state manages
    // the rosters again as a playoff league.
    league->auto_manage_rosters(1);
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->league_pick_number = 0;  // the next staff offer draws it anew
    league->auto_manage_rosters(1);
    league->calculate_league_values();
    observe("send_league_event_news", league, LEAGUE_EVENT_PLAYOFFS_BEGIN);
    send_league_event_news(league, LEAGUE_EVENT_PLAYOFFS_BEGIN);
    if (!has_parent(league))
        league->record_season_leaders();
}

void crown_champion_by_pct(LEAGUE* league)
{
    std::vector<TEAM*> teams = teams_of(league);
    if (teams.empty())
        return;
    // A stable sort keeps teams that compare equal in the league's own order, so the one listed
    // first takes the title.
    std::stable_sort(teams.begin(), teams.end(), standings_before_by_pct);
    league->champion_team_id = teams.front()->team_id;
}

// Every league of the association has played its regular season out and
// knows its champion, unless it holds no playoffs of its own.
bool association_ready(WORLD& world, const ASSOCIATION* association)
{
    for (const LEAGUE* member : leagues_of(association)) {
        // Relies on the order of the state values: anything below the regular season has not begun
        // play. Later states pass this test.
        if (member->league_state < LEAGUE_STATE_REGULAR_SEASON || !world.regular_season_over(member->league_id))
            return false;
        if (!member->playoffs_disabled && member->champion_team_id <= 0)
            return false;
    }
    return true;
}

void finish_season_without_playoffs(WORLD& world, LEAGUE* league)
{
    // Crowned before the association is looked at, because association_ready and the association's
    // playoffs may need the champion. While the league waits for others this repeats daily.
    crown_champion_by_pct(league);
    ASSOCIATION* association = association_of(world, league);
    if (!association || association->disable_playoffs) {
        league->start_offseason();
        if (!has_parent(league))
            league->record_season_leaders();
        return;
    }
    // Only the first league acts for the association; the others return here and wait. The
    // remaining tests keep the daily pass from starting the playoffs or the offseason again while
    // one is running or already on the calendar.
    if (association->get_first_league() != league || association->playoffs_running
        || world.is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, league->league_id, 0)
        || world.is_event_today(false, league->league_id, LEAGUE_EVENT_OFFSEASON_STARTS))
        return;
    if (!association_ready(world, association))
        return;
    std::vector<LEAGUE*> members = leagues_of(association);
    // When no bracket comes about, all members go into the offseason together, so none is left
    // waiting in the regular season.
    if (association->start_playoffs()) {
        for (LEAGUE* member : members) {
            member->league_state = LEAGUE_STATE_PLAYOFFS;
            member->auto_manage_rosters(1);
            member->calculate_league_values();
        }
    } else {
        for (LEAGUE* member : members)
            member->start_offseason();
    }
}

}  // namespace

// Copies the whole set, so a service left null in the argument is switched off even if it was set
// before.
void set_season_event_services(const SEASON_EVENT_SERVICES& services)
{
    season_event_services = services;
}

bool league_runs_draft(WORLD* world, const LEAGUE* league, int32_t draft_association_id, bool rule5)
{
    // A draft association of 0 means the draft is the league's own, so it runs it.
    if (!league || draft_association_id == 0 || !world)
        return true;
    const ASSOCIATION* association = association_of(*world, league);
    if (!association)
        return true;
    bool shared = rule5 ? association->shared_rule5_draft : association->shared_amateur_draft;
    if (!shared)
        return true;
    const LEAGUE* first = association->get_first_league();
    // If leagues 3 and 5 share a draft and 3 comes first, the answer is true for 3 and false for
    // 5. Without a first league anyone may run it.
    return !first || first->league_id == league->league_id;
}

bool has_submitted_protection_list(const TEAM* team)
{
    return team->draft_page_flag || team->expansion_flag;
}

bool submit_protection_lists(const LEAGUE* league)
{
    // A flag instead of an early return: the computer's clubs after the first missing list must
    // still make theirs. A league without teams counts as complete.
    bool all_submitted = true;
    for (TEAM* team : teams_of(league)) {
        if (team->ai_may_manage(AI_KIND_TRANSACTIONS))
            team->ai_make_protection_list();
        if (!has_submitted_protection_list(team))
            all_submitted = false;
    }
    return all_submitted;
}

int32_t offseason_free_agent_runs(WORLD* world, const LEAGUE* league)
{
    if (!league)
        return 0;
    // Tested before the parent, so a league with both links gets 2 runs.
    if (has_second_link(league))
        return 2;
    if (!has_parent(league)) {
        const bool imports_rookies =
            league->imports_historical_rookies() && league->historical_year <= LAST_HISTORICAL_SEASON;
        // A top league gets 1 run only when neither an amateur draft nor the rookie import brings
        // it new players.
        return league->rules_amateur_draft || imports_rookies ? 0 : 1;
    }
    const LEAGUE* parent = world ? world->get_league(league->parent_league_id) : nullptr;
    bool parent_imports = parent && parent->imports_historical_rookies() && !parent->rookies_as_free_agents;
    // A child league gets a run only if its parent imports rookies and does not take them as free
    // agents. A missing parent gives 0.
    return parent_imports ? 1 : 0;
}

void WORLD::process_league_events()
{
    // The count is read anew on each turn, so an event that a step appends for today is still
    // reached in this pass.
    for (int32_t i = 0; i < league_events.count; ++i) {
        LEAGUE_EVENT* event = event_at(*this, i);
        LEAGUE* league = due_event_league(*this, event);
        if (league)
            run_end_of_day_step(*this, event, league);
    }
}

void WORLD::process_season_events()
{
    for (int32_t i = 0; i < league_events.count; ++i) {
        LEAGUE_EVENT* event = event_at(*this, i);
        LEAGUE* league = due_event_league(*this, event);
        if (!league)
            continue;
        // Kept before the step runs, so the news goes by this type even if the step changes the
        // event list.
        const int32_t type = event->type;
        // Fired ahead of the morning step, so the storyline sees the league as it was before the
        // event changed it.
        if (type >= 1 && type <= LAST_TRIGGERED_TYPE)
            trigger_storyline_event(trigger_event_for_league_event(type), database, league, league, DATA_OBJECT_LEAGUE);
        run_morning_step(*this, event, league);
        if (type <= LAST_NEWS_TYPE && type != LEAGUE_EVENT_REGULAR_SEASON_ENDS && type != LEAGUE_EVENT_PLAYOFFS_BEGIN) {
            observe("send_league_event_news", league, type);
            send_league_event_news(league, type);
        }
    }
}

void WORLD::start_playoffs()
{
    for (int32_t i = 0; i < leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(leagues.get(i));
        if (!league || league->deleted)
            continue;
        // Drawn for each live league whatever its state, before the work that depends on the
        // state.
        league->draw_daily_seeds();
        // Three ways out: a bracket was made and the playoffs begin; the league has none and no
        // tiebreaker games were scheduled, so its season is finished; or nothing happens and the
        // same test comes again the next day.
        if (league->league_state == LEAGUE_STATE_REGULAR_SEASON && regular_season_over(league->league_id)) {
            // A league without playoffs of its own never builds a bracket.
            if (league->start_playoffs())
                begin_league_playoffs(*this, league);
            else if (league->playoffs_disabled && !league->schedule_tiebreaker_games())
                finish_season_without_playoffs(*this, league);
        } else if (league->league_state == LEAGUE_STATE_PLAYOFFS) {
            league->advance_playoffs();
        }
        // A fresh test instead of an else: the steps above may have moved the league into the
        // playoffs or offseason, and then it gets no regular-season step.
        if (league->league_state == LEAGUE_STATE_REGULAR_SEASON)
            league->daily_regular_season_step();
    }
    // The fans follow every league still playing its regular season.
    for (int32_t i = 0; i < leagues.count; ++i) {
        // A second loop because an association's start in the first one can also move leagues
        // handled earlier; only now are the states of the day settled.
        auto* league = static_cast<LEAGUE*>(leagues.get(i));
        if (league && !league->deleted && league->league_state == LEAGUE_STATE_REGULAR_SEASON)
            league->update_fan_interest();
    }
}
