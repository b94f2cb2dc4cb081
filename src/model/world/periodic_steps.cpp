// The world's daily, weekly, monthly and yearly steps: each walks a list of
// the world or the database and hands every item to the service that does
// the work. What is decided here is which items are touched, in which
// order, on which days and under which conditions.

#include "model/world/periodic_steps.h"

#include <cstddef>

#include "model/contracts/scouted_working_values.h"
#include "model/creation/development.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_trans.h"
#include "model/league/standings.h"
#include "model/mail/news.h"
#include "model/mail/staff_letters.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouted_ratings.h"
#include "model/team/opening_days.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/geography.h"
#include "model/world/steady_event_day.h"
#include "model/world/step_observer.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/prefetch.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/txt_file_cache.h"

namespace {

PERIODIC_STEP_SERVICES periodic_services;

// The last season the historical database covers: a replay that finds
// nothing for a later year has run out.
constexpr int32_t NEW_YEAR_PROGRESS_STEP = 50;
// Reputation from which a manager is not offered jobs by minor-league teams.
constexpr int32_t MAJOR_LEAGUE_REPUTATION = 7;

template <typename T>
T* item_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<T*>(list.get(index));
}

bool is_active_person(const PERSON* person)
{
    return person != nullptr && !person->deleted && !person->retired;
}

bool is_active_league(const LEAGUE* league)
{
    return league != nullptr && !league->deleted;
}

// The two rating sums the development moves: a change in either marks the
// player's ratings as changed for the savers and team files.
struct RATING_SUMS {
    int32_t batting = 0;
    int32_t pitching = 0;

    bool operator!=(const RATING_SUMS& other) const
    {
        return batting != other.batting || pitching != other.pitching;
    }
};

// The detail of a roster-management call for the step observer: the mode,
// then the two flags as digits (mode 1, flags clear and set: 101).
int32_t roster_call_detail(int32_t mode, bool flag_a, bool flag_b)
{
    return mode * 100 + (flag_a ? 10 : 0) + (flag_b ? 1 : 0);
}

// Empties one of a team's texts of the day. Most days most of them are
// empty already: a text empty in a buffer of its own is left as it stands,
// setting "" again would write the byte it holds. One without a buffer is
// still set, which gives it the buffer the plain set does.
void clear_day_text(KELM_STRING& text)
{
    if (!text.text || text.text[0] != 0)
        text.set("");
}

void manage_roster(TEAM* team, int32_t mode, bool flag_a, bool flag_b)
{
    observe_world_step("TEAM::ai_manage_roster", team->team_id, roster_call_detail(mode, flag_a, flag_b));
    team->ai_manage_roster(mode, flag_a, flag_b);
}

RATING_SUMS rating_sums(const PLAYER* player)
{
    const BATTING_RATINGS& b = player->internal_batting_ratings_overall;
    const PITCHING_RATINGS& p = player->internal_pitching_ratings_overall;
    RATING_SUMS sums;
    sums.batting = b.contact + b.gap + b.eye + b.strikeouts + b.power;
    sums.pitching = p.stuff + p.control + p.movement;
    return sums;
}

// The storyline trigger of a playoff status of the day; 0 for none.
int32_t trigger_for_clinch_state(uint8_t state)
{
    switch (state) {
    case 1:
        return TRIGGER_TEAM_CLINCHES_DIVISION_TITLE;
    case 2:
        return TRIGGER_TEAM_CLINCHES_POSTSEASON_BERTH;
    case 3:
        return TRIGGER_TEAM_ELIMINATED_FROM_POSTSEASON_CONTENTION;
    default:
        return 0;
    }
}

void append_rating_pair(KELM_STRING& text, const char* label, int16_t current, int16_t potential,
                        const WORLD_SETTINGS& settings, const char* closing)
{
    text.append(label);
    text.append(get_rating_on_scale_string(settings.actual_ratings_scale, current));
    text.append(" (");
    text.append(get_rating_on_scale_string(settings.potential_ratings_scale, potential));
    text.append(closing);
}

// "BREKKA scouting updated ratings (potential): " with the player's three
// main displayed ratings, current and potential.
void build_scouting_update_text(const PLAYER* player, const WORLD_SETTINGS& settings, KELM_STRING& text)
{
    text.set("BREKKA scouting updated ratings (potential): ");
    if (player->position == 1) {
        const PITCHING_RATINGS& now = player->pitching_ratings_overall;
        const PITCHING_RATINGS& pot = player->pitching_ratings_talent;
        append_rating_pair(text, "Stuff: ", now.stuff, pot.stuff, settings, "); ");
        append_rating_pair(text, "Movement: ", now.movement, pot.movement, settings, "); ");
        append_rating_pair(text, "Control: ", now.control, pot.control, settings, ").");
    } else {
        const BATTING_RATINGS& now = player->batting_ratings_overall;
        const BATTING_RATINGS& pot = player->batting_ratings_talent;
        append_rating_pair(text, "Contact: ", now.contact, pot.contact, settings, "); ");
        append_rating_pair(text, "Power: ", now.power, pot.power, settings, "); ");
        append_rating_pair(text, "Eye: ", now.eye, pot.eye, settings, ").");
    }
}

// The date from which a team's transactions count: the latest offseason
// start of its league that has come, else 1 January of the current year.
CALENDAR_DATE transactions_cut_off(const WORLD* world, int32_t league_id)
{
    CALENDAR_DATE cut_off;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        const auto* event = item_at<LEAGUE_EVENT>(world->league_events, i);
        if (event == nullptr || event->deleted || event->league_id != league_id ||
            event->type != LEAGUE_EVENT_OFFSEASON_STARTS || !event->start_date.is_set())
            continue;
        if (event->start_date.is_later_than(world->current_date))
            continue;
        if (!cut_off.is_set() || event->start_date.is_later_than(cut_off))
            cut_off = event->start_date;
    }
    if (!cut_off.is_set())
        cut_off.set_date(1, world->current_date.year, 1);
    return cut_off;
}

}  // namespace

void set_periodic_step_services(const PERIODIC_STEP_SERVICES& services)
{
    periodic_services = services;
}

void WORLD::normalise_evaluation_weights()
{
    settings.normalize_evaluation_weights();
}

namespace {

// The pass waits on memory far more than it computes: each player is a
// large record, and his season lines lie elsewhere on the heap. Six steps
// ahead it starts loading a player, three ahead the list of the lines his
// season performance walks (his record has arrived by then), one ahead the
// lines themselves.
constexpr int32_t PLAYER_AHEAD = 6;
constexpr int32_t LINE_LIST_AHEAD = 3;
constexpr int32_t LINES_AHEAD = 1;

// From the first member to the end of the last, as one span of the record.
// A pair the wrong way round (the record's order changed under it) asks
// for nothing rather than for most of the address space.
template <typename FIRST, typename LAST>
void prefetch_members(const FIRST& first, const LAST& last)
{
    const char* begin = reinterpret_cast<const char*>(&first);
    const char* end = reinterpret_cast<const char*>(&last) + sizeof(LAST);
    if (end > begin)
        prefetch_bytes(begin, size_t(end - begin));
}

// The spans below follow the record's order: a reordering that turns one
// round, or moves a member out of the run it spans, fails to compile here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER, injury_is_injured) < offsetof(PLAYER, contract) &&
                  offsetof(PLAYER, contract) < offsetof(PLAYER, is_cold) &&
                  offsetof(PLAYER, career_first_year) < offsetof(PLAYER, days_on_dfa_left) &&
                  offsetof(PLAYER, batting_ratings_vsr) < offsetof(PLAYER, development_seed2) &&
                  offsetof(PLAYER, strategy_override_team) < offsetof(PLAYER, last_added_pitch) &&
                  offsetof(PLAYER, batting_totals) < offsetof(PLAYER, pitching_totals),
              "each prefetched span runs from its first member to its last");
#pragma GCC diagnostic pop

// Of a record of some 65 cache lines the day reads about 25: loading the
// whole of it filled the memory bus with lines nobody reads. A player who
// develops today is read almost everywhere and is loaded whole; the monthly
// recompute also reads the season totals and the position ratings kept.
void prefetch_player(const PLAYER* player, bool develops, bool monthly)
{
    if (develops) {
        prefetch_bytes(player, sizeof(PLAYER));
        return;
    }
    prefetch_bytes(player, sizeof(PERSON));
    // His injury, service marks, position, values and contract lie together
    // after the person part, where the free-agent walks want them, and the
    // roster status and morale the list walks read right after them.
    prefetch_members(player->injury_is_injured, player->is_cold);
    prefetch_members(player->career_first_year, player->days_on_dfa_left);
    prefetch_members(player->batting_ratings_vsr, player->development_seed2);
    prefetch_members(player->strategy_override_team, player->last_added_pitch);
    prefetch_members(player->pitching_lines, player->pitching_lines);
    prefetch_members(player->batting_lines, player->batting_lines);
    prefetch_members(player->best_position_cache, player->best_position_cache);
    if (monthly) {
        prefetch_members(player->batting_totals, player->pitching_totals);
        prefetch_members(player->position_rating_memo, player->position_rating_memo);
    }
}

struct PERFORMANCE_LINES {
    const PTRARRAY* lines = nullptr;
    size_t line_size = 0;
};

PERFORMANCE_LINES performance_lines_at(const PTRARRAY& players, int32_t i)
{
    if (i >= players.count || players.data[i] == nullptr)
        return {};
    const auto* player = static_cast<const PLAYER*>(players.data[i]);
    if (player->position == 1)
        return {&player->pitching_lines, sizeof(BASIC_PITCHING_STATS)};
    return {&player->batting_lines, sizeof(BASIC_BATTING_STATS)};
}

// first..last: the players who develop today (none when last < first).
void prefetch_ahead(const PTRARRAY& players, int32_t i, int32_t first, int32_t last, bool monthly)
{
    const int32_t ahead = i + PLAYER_AHEAD;
    if (ahead < players.count && players.data[ahead] != nullptr)
        prefetch_player(static_cast<const PLAYER*>(players.data[ahead]), ahead >= first && ahead <= last, monthly);
    if (const PERFORMANCE_LINES list = performance_lines_at(players, i + LINE_LIST_AHEAD); list.lines)
        prefetch_bytes(list.lines->data, list.lines->count * sizeof(void*));
    if (const PERFORMANCE_LINES list = performance_lines_at(players, i + LINES_AHEAD); list.lines)
        for (int32_t k = 0; k < list.lines->count; ++k)
            prefetch_bytes(list.lines->data[k], list.line_size);
}

}  // namespace

void WORLD::update_players_daily()
{
    if (database == nullptr)
        return;
    const PTRARRAY& players = database->players;
    const int32_t n = players.count;
    const int32_t weekday = current_date.get_weekday();
    const int32_t slice = n / 7;
    const int32_t first = slice * (weekday - 1);
    const int32_t last = weekday == 7 ? n - 1 : slice * weekday - 1;
    const bool mid_month = current_date.day == 1 || current_date.day == 15;

    normalise_evaluation_weights();

    const bool develops = !settings.development_disabled;
    for (int32_t i = 0; i < n; ++i) {
        auto* player = item_at<PLAYER>(players, i);
        prefetch_ahead(players, i, develops ? first : 0, develops ? last : -1, mid_month);
        if (!is_active_person(player))
            continue;
        observe_world_step("PLAYER::daily_update", player->id);
        player->daily_update();
        player->update_season_performance();
        if (i >= first && i <= last && !settings.development_disabled) {
            const RATING_SUMS before = rating_sums(player);
            if (set_development_context(player))
                develop_player();
            if (rating_sums(player) != before)
                player->is_changed = 1;
        }
        if (mid_month) {
            const RATING_SUMS before = rating_sums(player);
            observe_world_step("PLAYER::calc_performance_values", player->id);
            player->recompute_performance_values();
            if (rating_sums(player) != before)
                player->is_changed = 1;
        }
        observe_world_step("PLAYER::calc_values", player->id);
        player->calc_values();
    }
}

void WORLD::update_persons_daily()
{
    if (database == nullptr)
        return;
    for (int32_t i = 0; i < database->coaches.count; ++i) {
        auto* coach = item_at<COACH>(database->coaches, i);
        if (is_active_person(coach))
            coach->process_day();
    }
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        auto* manager = item_at<HUMAN_MANAGER>(database->human_managers, i);
        if (manager != nullptr)
            manager->reset_daily_values();
    }
}

void WORLD::update_human_managers_daily()
{
    if (database == nullptr || settings.online_league_mode)
        return;
    PTRARRAY teams;
    for (int32_t m = 0; m < database->human_managers.count; ++m) {
        auto* manager = item_at<HUMAN_MANAGER>(database->human_managers, m);
        if (!is_active_person(manager) || manager->is_commissioner() || manager->team_id != 0)
            continue;
        const int32_t reputation = manager->compute_reputation();
        for (int32_t l = 0; l < leagues.count; ++l) {
            auto* league = item_at<LEAGUE>(leagues, l);
            if (!is_active_league(league) || league->feeding_league_id != 0)
                continue;
            league->get_teams(&teams, true);
            for (int32_t t = 0; t < teams.count; ++t) {
                auto* team = item_at<TEAM>(teams, t);
                if (team == nullptr)
                    continue;
                if (team->parent_team_id != 0 && reputation >= MAJOR_LEAGUE_REPUTATION)
                    continue;
                if (manager->had_recent_job_offer(team->team_id) || !team->is_job_available_to_manager(manager))
                    continue;
                manager->record_job_offer(team->team_id);
                compose_job_offer(manager, team);
            }
        }
    }
}

namespace {

// Whether any player's designation for assignment ran out unclaimed. Each
// team's release looks through every player for its own; on most days there
// is none, and one look for all the teams tells.
bool any_designation_ran_out(const DATABASE* database)
{
    if (database == nullptr)
        return false;
    const PTRARRAY& players = database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(players.data[i]);
        if (player != nullptr && !player->deleted && player->designated_for_assignment &&
            player->days_on_dfa_left == 0 && player->claimed_team_id == 0)
            return true;
    }
    return false;
}

}  // namespace

void WORLD::do_daily_league_checks()
{
    // Nothing in these checks designates a player: one look serves the day.
    const bool designations_ran_out = any_designation_ran_out(database);
    // Nor does anything here rebuild a league's values: the roster runs of
    // clubs whose rosters changed grade against samples that stand still.
    const STEADY_LEAGUE_SAMPLES steady_samples;
    PTRARRAY teams;
    for (int32_t l = 0; l < leagues.count; ++l) {
        auto* league = item_at<LEAGUE>(leagues, l);
        if (!is_active_league(league))
            continue;
        if (league->historical_league && league->use_historical_transactions)
            league->apply_historical_transactions();
        mark_playoff_teams(league, true);
        league->get_teams(&teams, true);
        for (int32_t t = 0; t < teams.count; ++t) {
            auto* team = item_at<TEAM>(teams, t);
            if (team == nullptr)
                continue;
            if (league->league_state == LEAGUE_STATE_REGULAR_SEASON && team->clinch_snapshot != team->clinch_state &&
                team->clinch_state != 0) {
                const int32_t event = trigger_for_clinch_state(team->clinch_state);
                if (event != 0)
                    trigger_storyline_event(event, database, league, team, DATA_OBJECT_TEAM);
                team->clinch_snapshot = team->clinch_state;
            }
            team->daily_texts[0].set("");
            team->daily_texts[1].set("");
            team->update_player_roster_days();
            team->roster_changed_today = 0;
            // A team file's transaction texts replay at most once a day.
            team->team_file_flag = 0;
            if (designations_ran_out && team->parent_team_id == 0 && league->rules_dfa_period_length > 0)
                team->release_expired_dfa_players();
        }
    }
}

void WORLD::run_ai_general_managers()
{
    if (database == nullptr)
        return;
    // No roster move, claim, trim, clause or mood of the managers rebuilds a
    // league's values (only the season's events, the weekly rankings, the
    // draft and imports do): the samples their 40-man and roster passes
    // grade against stand still for the whole step.
    const STEADY_LEAGUE_SAMPLES steady_samples;
    const STEADY_RATINGS_STEP steady_ratings;
    // Nor does anything of theirs touch the league events or the date: every
    // organisation's question of an opening day today reads one walk of them.
    const STEADY_OPENING_DAYS steady_openings;
    // The waiver claims ask per candidate whether a draft falls today.
    const STEADY_EVENT_DAY steady_events;
    PTRARRAY remembered;
    const bool first_of_month = current_date.day == 1;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = item_at<TEAM>(database->teams, i);
        if (team == nullptr)
            continue;
        for (KELM_STRING& text : team->roster_reasoning_texts)
            clear_day_text(text);
        if (!team->deleted && !team->allstar_team) {
            manage_roster(team, 1, !first_of_month, false);
            observe_world_step("TEAM::process_player_satisfaction", team->team_id);
            team->process_player_satisfaction();
            remembered.add(team);
        }
        // The day's transaction texts have served the roster run's mail.
        clear_day_text(team->major_transactions_text);
        clear_day_text(team->transactions_text);
        clear_day_text(team->league_news_text);
        clear_day_text(team->major_league_news_text);
    }
    while (remembered.count > 0) {
        const int32_t pick = random_1_to_n(remembered.count) - 1;
        auto* team = item_at<TEAM>(remembered, pick);
        observe_world_step("TEAM::ai_claim_waiver_players", team->team_id);
        const bool claimed = team->ai_claim_waiver_players();
        observe_world_step("TEAM::ai_trim_organization", team->team_id);
        const bool trimmed = team->ai_trim_organization();
        observe_world_step("TEAM::grant_contract_clause_free_agency", team->team_id);
        const bool freed = team->grant_contract_clause_free_agency();
        if (claimed || trimmed || freed)
            manage_roster(team, 1, false, false);
        remembered.remove_at(pick);
    }
}

void WORLD::process_daily_transactions()
{
    for (int32_t l = 0; l < leagues.count; ++l) {
        auto* league = item_at<LEAGUE>(leagues, l);
        if (!is_active_league(league) || league->next_draft_type == 1)
            continue;
        const int32_t id = league->league_id;
        observe_world_step("LEAGUE::mark_playoff_teams", id, 1);
        mark_playoff_teams(league, true);
        observe_world_step("LEAGUE::process_waiver_claims", id);
        league->process_waiver_claims();
        observe_world_step("LEAGUE::run_daily_free_agency", id);
        league->run_daily_free_agency();
        observe_world_step("LEAGUE::run_daily_staff_moves", id);
        league->run_daily_staff_moves();
        observe_world_step("LEAGUE::run_draft_pick_signings", id);
        league->run_draft_pick_signings();
        observe_world_step("LEAGUE::check_owner_succession", id);
        league->check_owner_succession();
    }
}

void WORLD::run_ai_trades()
{
    for (int32_t l = 0; l < leagues.count; ++l) {
        auto* league = item_at<LEAGUE>(leagues, l);
        if (is_active_league(league) && league->next_draft_type != 1) {
            observe_world_step("LEAGUE::run_ai_trades", league->league_id);
            league->run_ai_trades();
        }
    }
}

void WORLD::do_weekly_rankings()
{
    for (int32_t l = 0; l < leagues.count; ++l) {
        auto* league = item_at<LEAGUE>(leagues, l);
        if (!is_active_league(league) || (league->league_state != LEAGUE_STATE_SPRING_TRAINING &&
                                          league->league_state != LEAGUE_STATE_REGULAR_SEASON))
            continue;
        observe_world_step("LEAGUE::calculate_league_values", league->league_id);
        league->calculate_league_values();
        if (periodic_services.make_league_team_power_rankings_page != nullptr)
            periodic_services.make_league_team_power_rankings_page(league->league_id, true);
        observe_world_step("send_power_rankings_news", league->league_id);
        send_power_rankings_news(league);
    }
}

void WORLD::do_weekly_news()
{
    for (int32_t l = 0; l < leagues.count; ++l) {
        auto* league = item_at<LEAGUE>(leagues, l);
        if (is_active_league(league) && league->league_state != LEAGUE_STATE_PRESEASON) {
            observe_world_step("send_weekly_stats_news", league->league_id);
            send_weekly_stats_news(league);
        }
    }
}

void WORLD::do_monthly_updates()
{
    const int32_t month = current_date.month;
    const int32_t updates = settings.scouting_report_updates;
    if ((updates == 0 || (updates == 1 && month % 2 == 0)) && month != 1)
        update_scouting_reports(0, 0);
    if (database == nullptr)
        return;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = item_at<PLAYER>(database->players, i);
        if (is_active_person(player)) {
            observe_world_step("PLAYER::update_expected_role", player->id);
            player->update_expected_role();
        }
    }
}

void WORLD::do_new_year()
{
    if (database == nullptr)
        return;
    DATABASE::free_team_images(database);
    database->reload_team_logos();
    database->refresh_team_logos();

    const PTRARRAY& players = database->players;
    const int32_t past_season = current_date.year - 1;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = item_at<PLAYER>(players, i);
        if (player == nullptr)
            continue;
        if (settings.scouting_report_history == 2)
            player->clear_event_list();
        else if (settings.scouting_report_history == 0)
            player->prune_compressed_reports(0, past_season, false);
    }

    update_scouting_reports(0, 1);

    KELM_STRING text;
    KELM_STRING line;
    for (int32_t i = 0; i < players.count; ++i) {
        if (i % NEW_YEAR_PROGRESS_STEP == 0)
            step_progress_bar();
        auto* player = item_at<PLAYER>(players, i);
        if (player == nullptr)
            continue;
        if (!player->hidden) {
            load_scouted_ratings(player->id, scouted_view_of_team(player->organization_id));
            build_scouting_update_text(player, settings, text);
            if (!player->no_history) {
                player->is_changed = 1;
                line.set("[S]");
                line.append(text.c_str());
                if (gs_txt_file_cache != nullptr)
                    gs_txt_file_cache->add_line_to_txt_file(line.c_str(), TXT_PLAYER_HISTORY, player->id,
                                                            &current_date);
            }
        }
        // Counters stop at their top rather than wrap.
        if (player->pro_service_days_this_year > 0 && player->pro_service_years < UINT8_MAX)
            ++player->pro_service_years;
        if (player->experience < INT16_MAX)
            ++player->experience;
        player->pro_service_days_this_year = 0;
        if (!player->hidden) {
            for (int32_t n = 0; n < nations.count; ++n) {
                auto* nation = item_at<NATION>(nations, n);
                if (nation != nullptr)
                    nation->remove_player_id(player->id);
            }
        }
    }

    close_progress_bar_dialog();
    database->expire_old_messages();
    process_retirements(nullptr);
    process_coach_retirements(nullptr);

    if (settings.player_pictures_for != 0 && settings.update_player_pictures == 2 &&
        periodic_services.generate_player_pictures != nullptr)
        periodic_services.generate_player_pictures();

    for (int32_t l = 0; l < leagues.count; ++l) {
        auto* league = item_at<LEAGUE>(leagues, l);
        if (league == nullptr)
            continue;
        const int16_t year = league->historical_year;
        ++league->historical_year;
        if (league->historical_league && league->use_historical_transactions) {
            league->load_historical_transactions(false);
            if (league->historical_transactions.count == 0 && current_date.year > LAST_HISTORICAL_SEASON)
                league->use_historical_transactions = 0;
        }
        if (league->historical_league && league->use_historical_lineups) {
            league->load_historical_lineups();
            if (league->historical_lineups.count == 0 && current_date.year > LAST_HISTORICAL_SEASON)
                league->use_historical_lineups = 0;
        }
        league->historical_year = year;
    }
}

void WORLD::auto_manage_all_rosters(int32_t mode)
{
    if (database == nullptr)
        return;
    // No roster run rebuilds a league's values (see run_ai_general_managers).
    const STEADY_LEAGUE_SAMPLES steady_samples;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = item_at<TEAM>(database->teams, i);
        if (team != nullptr && !team->deleted && !team->allstar_team)
            manage_roster(team, mode, false, true);
    }
}

void WORLD::update_league_values()
{
    for (int32_t l = 0; l < leagues.count; ++l) {
        auto* league = item_at<LEAGUE>(leagues, l);
        if (is_active_league(league)) {
            observe_world_step("LEAGUE::calculate_league_values", league->league_id);
            league->calculate_league_values();
        }
    }
}

void WORLD::collect_team_transactions(PTRARRAY* list, int32_t team_id)
{
    if (list == nullptr)
        return;
    list->remove_all();
    if (database == nullptr)
        return;
    const TEAM* team = database->get_team(team_id);
    const CALENDAR_DATE cut_off = transactions_cut_off(this, team != nullptr ? team->league_id : 0);
    for (int32_t l = 0; l < leagues.count; ++l) {
        auto* league = item_at<LEAGUE>(leagues, l);
        if (!is_active_league(league))
            continue;
        for (int32_t i = 0; i < league->transactions.count; ++i) {
            auto* record = item_at<LEAGUE_TRANS>(league->transactions, i);
            if (record == nullptr || (record->team_id != team_id && record->other_team_id != team_id))
                continue;
            if (record->date.is_later_or_equal(cut_off))
                list->add(record);
        }
    }
}
