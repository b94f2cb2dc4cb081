// The field table of a league's roster and strategy rules, the ranges the
// editor offers, and the rules that follow a change.

#include "model/league/league_rules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/league_allstars.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_settings.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"

namespace {

// Where a rule lives in the league: one of the member pointers is set.
struct RULE_FIELD {
    // Must equal the row's index in RULE_FIELDS, since field_of finds a row by indexing and not by
    // searching.
    LEAGUE_RULE rule;
    // The pointer that is set also tells the width and sign of the field. A row with none set is a
    // designated hitter or a player salary, which store and league_rule reach by other means.
    uint8_t LEAGUE::* byte = nullptr;
    uint16_t LEAGUE::* word = nullptr;
    int16_t LEAGUE::* signed_word = nullptr;
    int32_t LEAGUE::* number = nullptr;
    uint32_t LEAGUE::* amount = nullptr;
    // A running game's rosters are managed again after the rule changes.
    bool manages_rosters = false;
};

// In the order of LEAGUE_RULE; the designated hitters are the sub-leagues'.
constexpr RULE_FIELD RULE_FIELDS[] = {
    {.rule = LEAGUE_RULE_DESIGNATED_HITTER_1},
    {.rule = LEAGUE_RULE_DESIGNATED_HITTER_2},
    {.rule = LEAGUE_RULE_AGE_MINIMUM, .byte = &LEAGUE::roster_age_minimum},
    {.rule = LEAGUE_RULE_AGE_MAXIMUM, .byte = &LEAGUE::roster_age_maximum},
    {.rule = LEAGUE_RULE_ACTIVE_ROSTER, .word = &LEAGUE::rules_active_roster_limit, .manages_rosters = true},
    {.rule = LEAGUE_RULE_RESERVE_ROSTER, .word = &LEAGUE::reserve_roster_limit, .manages_rosters = true},
    {.rule = LEAGUE_RULE_INTERNATIONAL_COMPLEX, .number = &LEAGUE::intl_complex_limit},
    {.rule = LEAGUE_RULE_FOREIGNER_LIMIT, .signed_word = &LEAGUE::rules_foreigner_limit, .manages_rosters = true},
    {.rule = LEAGUE_RULE_FOREIGNER_BY_TEAM_NATION, .byte = &LEAGUE::foreign_limit_by_team_nation, .manages_rosters = true},
    {.rule = LEAGUE_RULE_FOREIGN_PITCHERS, .word = &LEAGUE::rules_foreigner_pitcher_limit, .manages_rosters = true},
    {.rule = LEAGUE_RULE_FOREIGN_HITTERS, .word = &LEAGUE::rules_foreigner_hitter_limit, .manages_rosters = true},
    {.rule = LEAGUE_RULE_EXPANDED_ROSTER, .word = &LEAGUE::rules_expanded_roster_limit, .manages_rosters = true},
    {.rule = LEAGUE_RULE_POSTSEASON_ROSTER, .byte = &LEAGUE::postseason_roster_rules},
    {.rule = LEAGUE_RULE_SECONDARY_ROSTER, .word = &LEAGUE::rules_secondary_roster_limit, .manages_rosters = true},
    {.rule = LEAGUE_RULE_MIN_SERVICE_DAYS, .word = &LEAGUE::rules_min_service_days},
    {.rule = LEAGUE_RULE_WAIVER_DAYS, .word = &LEAGUE::rules_waiver_period_length, .manages_rosters = true},
    {.rule = LEAGUE_RULE_DFA_DAYS, .word = &LEAGUE::rules_dfa_period_length, .manages_rosters = true},
    {.rule = LEAGUE_RULE_OPTION_YEARS, .byte = &LEAGUE::rules_minor_league_options, .manages_rosters = true},
    {.rule = LEAGUE_RULE_NO_ASSIGNMENT_REFUSAL, .byte = &LEAGUE::refuse_assignment_disabled},
    {.rule = LEAGUE_RULE_GHOST_PLAYERS, .byte = &LEAGUE::allow_ghost_players},
    {.rule = LEAGUE_RULE_BLOCK_FICTIONAL, .byte = &LEAGUE::block_fictional_players},
    {.rule = LEAGUE_RULE_DISABLED_LIST_DAYS, .byte = &LEAGUE::dl_minimum_days},
    {.rule = LEAGUE_RULE_ROTATION_SIZE, .signed_word = &LEAGUE::rotation_size, .manages_rosters = true},
    {.rule = LEAGUE_RULE_ROTATION_MODE, .signed_word = &LEAGUE::rotation_mode, .manages_rosters = true},
    {.rule = LEAGUE_RULE_STARTERS_IN_RELIEF, .signed_word = &LEAGUE::starters_in_relief, .manages_rosters = true},
    {.rule = LEAGUE_RULE_RELIEVERS_NO_DH, .signed_word = &LEAGUE::relievers_non_dh, .manages_rosters = true},
    {.rule = LEAGUE_RULE_POSITION_PLAYERS_NO_DH, .signed_word = &LEAGUE::position_players_non_dh, .manages_rosters = true},
    {.rule = LEAGUE_RULE_RELIEVERS_DH, .signed_word = &LEAGUE::relievers_dh, .manages_rosters = true},
    {.rule = LEAGUE_RULE_POSITION_PLAYERS_DH, .signed_word = &LEAGUE::position_players_dh, .manages_rosters = true},
    {.rule = LEAGUE_RULE_USE_OF_RELIEVERS, .signed_word = &LEAGUE::strategy_relievers},
    {.rule = LEAGUE_RULE_USE_OF_CLOSERS, .signed_word = &LEAGUE::strategy_closers},
    {.rule = LEAGUE_RULE_PITCHER_STAMINA, .signed_word = &LEAGUE::strategy_stamina},
    {.rule = LEAGUE_RULE_PINCH_HIT_FOR_PITCHERS, .signed_word = &LEAGUE::strategy_ph_pitchers},
    {.rule = LEAGUE_RULE_PINCH_HIT_FOR_POSITION_PLAYERS, .signed_word = &LEAGUE::strategy_ph_position},
    {.rule = LEAGUE_RULE_DEFENSIVE_SUBSTITUTIONS, .signed_word = &LEAGUE::strategy_defensive_subs},
    {.rule = LEAGUE_RULE_STEALING, .signed_word = &LEAGUE::strategy_stealing},
    {.rule = LEAGUE_RULE_HIT_AND_RUN, .signed_word = &LEAGUE::strategy_hit_and_run},
    {.rule = LEAGUE_RULE_BUNTING, .signed_word = &LEAGUE::strategy_bunting},
    {.rule = LEAGUE_RULE_HISTORICAL_YEAR, .signed_word = &LEAGUE::historical_year},
    {.rule = LEAGUE_RULE_AVERAGE_ATTENDANCE, .amount = &LEAGUE::rules_average_attendance},
    {.rule = LEAGUE_RULE_VISITING_GATE_SHARE, .byte = &LEAGUE::visiting_gate_share},
    {.rule = LEAGUE_RULE_FINANCIALS, .byte = &LEAGUE::rules_financials},
    {.rule = LEAGUE_RULE_RESERVE_CLAUSE, .byte = &LEAGUE::reserve_clause_era},
    {.rule = LEAGUE_RULE_CUT_SALARY_OWED, .byte = &LEAGUE::cut_salary_owed},
    {.rule = LEAGUE_RULE_MULTI_YEAR_CONTRACTS, .byte = &LEAGUE::multi_year_contracts},
    {.rule = LEAGUE_RULE_GUARANTEED_CONTRACTS, .byte = &LEAGUE::guaranteed_contracts},
    {.rule = LEAGUE_RULE_FREE_AGENCY_YEARS, .word = &LEAGUE::rules_fa_minimum_years},
    {.rule = LEAGUE_RULE_ARBITRATION_YEARS, .word = &LEAGUE::rules_salary_arbitration_minimum_years},
    {.rule = LEAGUE_RULE_MINOR_LEAGUE_FREE_AGENCY_YEARS, .word = &LEAGUE::rules_minor_league_fa_minimum_years},
    {.rule = LEAGUE_RULE_FREE_AGENTS_FROM_OTHER_LEAGUES, .byte = &LEAGUE::rules_free_agents_from_other_leagues},
    {.rule = LEAGUE_RULE_FREE_AGENTS_LEAVE_LEAGUE, .byte = &LEAGUE::rules_free_agents_leave_other_leagues},
    {.rule = LEAGUE_RULE_FREE_AGENT_COMPENSATION, .byte = &LEAGUE::rules_fa_compensation},
    {.rule = LEAGUE_RULE_NATIONAL_MEDIA_CONTRACT, .amount = &LEAGUE::rules_average_national_media_contract},
    {.rule = LEAGUE_RULE_NATIONAL_MEDIA_FIXED, .byte = &LEAGUE::rules_national_media_contract_fixed},
    {.rule = LEAGUE_RULE_LOCAL_MEDIA_CONTRACT, .amount = &LEAGUE::average_local_media_contract},
    {.rule = LEAGUE_RULE_MERCHANDISING_REVENUE, .amount = &LEAGUE::average_merchandising_revenue},
    {.rule = LEAGUE_RULE_OWNER_DECIDES_BUDGET, .byte = &LEAGUE::rules_owner_decides_budget},
    {.rule = LEAGUE_RULE_REVENUE_SHARING, .byte = &LEAGUE::rules_revenue_sharing},
    {.rule = LEAGUE_RULE_SOFT_CAP_PERCENT, .byte = &LEAGUE::soft_cap_percent},
    {.rule = LEAGUE_RULE_REVENUE_SHARE_PERCENT, .byte = &LEAGUE::tax_percent},
    {.rule = LEAGUE_RULE_CASH_MAXIMUM, .amount = &LEAGUE::rules_cash_maximum},
    {.rule = LEAGUE_RULE_DEVELOPMENT_BUDGET, .amount = &LEAGUE::average_development_budget},
    {.rule = LEAGUE_RULE_SCOUTING_BUDGET, .amount = &LEAGUE::average_scouting_budget},
    {.rule = LEAGUE_RULE_COACH_SALARY, .amount = &LEAGUE::rules_average_coach_salary},
    {.rule = LEAGUE_RULE_SALARY_CAP, .amount = &LEAGUE::rules_salary_cap},
    {.rule = LEAGUE_RULE_MINIMUM_SALARY, .amount = &LEAGUE::rules_minimum_salary},
    {.rule = LEAGUE_RULE(LEAGUE_RULE_PLAYER_SALARY_FIRST + 0)},
    {.rule = LEAGUE_RULE(LEAGUE_RULE_PLAYER_SALARY_FIRST + 1)},
    {.rule = LEAGUE_RULE(LEAGUE_RULE_PLAYER_SALARY_FIRST + 2)},
    {.rule = LEAGUE_RULE(LEAGUE_RULE_PLAYER_SALARY_FIRST + 3)},
    {.rule = LEAGUE_RULE(LEAGUE_RULE_PLAYER_SALARY_FIRST + 4)},
    {.rule = LEAGUE_RULE(LEAGUE_RULE_PLAYER_SALARY_FIRST + 5)},
    {.rule = LEAGUE_RULE(LEAGUE_RULE_PLAYER_SALARY_FIRST + 6)},
    {.rule = LEAGUE_RULE(LEAGUE_RULE_PLAYER_SALARY_FIRST + 7)},
    {.rule = LEAGUE_RULE_RULE_5_DRAFT, .byte = &LEAGUE::rules_rule_5},
    {.rule = LEAGUE_RULE_TRADING, .byte = &LEAGUE::rules_trading},
    {.rule = LEAGUE_RULE_TRADES_WITH_OTHER_LEAGUES, .byte = &LEAGUE::rules_trades_other_leagues},
    {.rule = LEAGUE_RULE_TRADE_RECENT_DRAFTEES, .byte = &LEAGUE::trade_recently_drafted},
    {.rule = LEAGUE_RULE_VETERAN_TRADE_VETO, .byte = &LEAGUE::veteran_trade_veto},
    {.rule = LEAGUE_RULE_DRAFT_PICK_TRADING, .byte = &LEAGUE::rules_draft_pick_trading},
    {.rule = LEAGUE_RULE_AMATEUR_DRAFT, .byte = &LEAGUE::rules_amateur_draft},
    {.rule = LEAGUE_RULE_PREDEFINED_DRAFT_VALUES, .byte = &LEAGUE::predefined_draft_value},
    {.rule = LEAGUE_RULE_DRAFT_ROUNDS, .word = &LEAGUE::rules_amateur_draft_rounds},
    {.rule = LEAGUE_RULE_GENERATED_ROUNDS, .byte = &LEAGUE::draft_generate_rounds},
    {.rule = LEAGUE_RULE_POOL_REVEAL_DAYS, .byte = &LEAGUE::draft_pool_reveal_days},
    {.rule = LEAGUE_RULE_FEEDING_ADDS_PLAYERS, .byte = &LEAGUE::draft_additional_players},
    {.rule = LEAGUE_RULE_DRAFTEE_SIGNING, .byte = &LEAGUE::advanced_draftee_signing},
    {.rule = LEAGUE_RULE_SLOT_BONUS_BASELINE, .number = &LEAGUE::slot_bonus_baseline},
    {.rule = LEAGUE_RULE_CBA_2012, .byte = &LEAGUE::cba_2012_rules},
    {.rule = LEAGUE_RULE_FED_LEAGUE, .signed_word = &LEAGUE::feeding_into_league_id},
    {.rule = LEAGUE_RULE_TOTAL_AT_BATS, .number = &LEAGUE::league_totals_ab},
    {.rule = LEAGUE_RULE_TOTAL_HITS, .number = &LEAGUE::league_totals_h},
    {.rule = LEAGUE_RULE_TOTAL_DOUBLES, .number = &LEAGUE::league_totals_d},
    {.rule = LEAGUE_RULE_TOTAL_TRIPLES, .number = &LEAGUE::league_totals_t},
    {.rule = LEAGUE_RULE_TOTAL_HOME_RUNS, .number = &LEAGUE::league_totals_hr},
    {.rule = LEAGUE_RULE_TOTAL_WALKS, .number = &LEAGUE::league_totals_bb},
    {.rule = LEAGUE_RULE_TOTAL_HIT_BY_PITCHES, .number = &LEAGUE::league_totals_hp},
    {.rule = LEAGUE_RULE_TOTAL_STRIKEOUTS, .number = &LEAGUE::league_totals_k},
    {.rule = LEAGUE_RULE_AUTO_ADJUST_TOTALS, .byte = &LEAGUE::auto_adjust_totals_modifiers},
    {.rule = LEAGUE_RULE_AUTO_IMPORT_CREATION_MODIFIERS, .byte = &LEAGUE::auto_import_creation_modifiers},
    {.rule = LEAGUE_RULE_ENGINE_CONTROL, .byte = &LEAGUE::control_engine},
    {.rule = LEAGUE_RULE_HISTORICAL_TRANSACTIONS, .byte = &LEAGUE::use_historical_transactions},
    {.rule = LEAGUE_RULE_HISTORICAL_LINEUPS, .byte = &LEAGUE::use_historical_lineups},
    {.rule = LEAGUE_RULE_AUTO_EXPAND, .byte = &LEAGUE::auto_expand},
    {.rule = LEAGUE_RULE_EXPANSION_DRAFT, .byte = &LEAGUE::expansion_mode},
    {.rule = LEAGUE_RULE_EXPANSION_PROTECTED_PLAYERS, .byte = &LEAGUE::expansion_protected_players},
    {.rule = LEAGUE_RULE_EXPANSION_AUTO_PROTECT_YEARS, .byte = &LEAGUE::expansion_auto_protect_years},
    {.rule = LEAGUE_RULE_EXPANSION_PICK_LIMIT, .byte = &LEAGUE::expansion_pick_limit},
    {.rule = LEAGUE_RULE_ROLES_FROM_REAL_STATS, .byte = &LEAGUE::roles_on_real_stats},
    {.rule = LEAGUE_RULE_AUTO_ADJUST_STRATEGY, .byte = &LEAGUE::auto_adjust_strategy},
    {.rule = LEAGUE_RULE_AUTO_IMPORT_FINANCIALS, .byte = &LEAGUE::import_financial_settings},
    {.rule = LEAGUE_RULE_RETIRE_BY_HISTORY, .byte = &LEAGUE::retire_by_history},
    {.rule = LEAGUE_RULE_MISS_SEASONS_BY_HISTORY, .byte = &LEAGUE::miss_seasons_by_history},
    {.rule = LEAGUE_RULE_IMPORT_HISTORICAL_ROOKIES, .byte = &LEAGUE::rules_historical_import_rookies},
    {.rule = LEAGUE_RULE_RANDOM_ROOKIES_ALL_ERAS, .byte = &LEAGUE::random_rookies_all_eras},
    {.rule = LEAGUE_RULE_ROOKIES_AS_FREE_AGENTS, .byte = &LEAGUE::rookies_as_free_agents},
    {.rule = LEAGUE_RULE_RECALC_RATINGS, .byte = &LEAGUE::recalc_ratings},
    {.rule = LEAGUE_RULE_RECALC_PERIOD, .byte = &LEAGUE::ratings_recalc_base},
    {.rule = LEAGUE_RULE_DOUBLE_CURRENT_YEAR, .byte = &LEAGUE::double_weight_current_year},
    {.rule = LEAGUE_RULE_RATINGS_NEUTRALIZED, .byte = &LEAGUE::ratings_base_neutralized},
    {.rule = LEAGUE_RULE_POTENTIAL_BASE, .byte = &LEAGUE::potential_base},
    {.rule = LEAGUE_RULE_ROOKIE_FIELDING_BASE, .byte = &LEAGUE::rookie_fielding_base},
    {.rule = LEAGUE_RULE_PITCHER_STAMINA_BASE, .byte = &LEAGUE::pitcher_stamina_base},
    {.rule = LEAGUE_RULE_PLAYOFFS_DISABLED, .byte = &LEAGUE::playoffs_disabled},
    {.rule = LEAGUE_RULE_SPLIT_SEASON, .byte = &LEAGUE::split_season},
    {.rule = LEAGUE_RULE_PLAYOFF_MODE, .word = &LEAGUE::playoff_mode},
    {.rule = LEAGUE_RULE_INAUGURAL_FANTASY_DRAFT, .byte = &LEAGUE::start_fantasy_draft},
    {.rule = LEAGUE_RULE_CREATED_AGE_MINIMUM, .byte = &LEAGUE::created_age_minimum},
    {.rule = LEAGUE_RULE_CREATED_AGE_MAXIMUM, .byte = &LEAGUE::created_age_maximum},
    {.rule = LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL, .byte = &LEAGUE::intl_amateur_fa_amount},
    {.rule = LEAGUE_RULE_INTL_DISCOVERIES_LEVEL, .byte = &LEAGUE::intl_discoveries_amount},
    {.rule = LEAGUE_RULE_INTL_ESTABLISHED_FA_LEVEL, .byte = &LEAGUE::intl_established_fa_amount},
    {.rule = LEAGUE_RULE_INDEPENDENT_FA_LEVEL, .number = &LEAGUE::independent_fa_amount},
    {.rule = LEAGUE_RULE_INTL_SIGNING_CAP, .number = &LEAGUE::intl_amateur_signing_cap},
    {.rule = LEAGUE_RULE_STATS_DETAIL, .number = &LEAGUE::stats_detail},
    {.rule = LEAGUE_RULE_SPRING_TRAINING, .byte = &LEAGUE::rules_spring_training},
    {.rule = LEAGUE_RULE_FORCE_START_WEEKDAY, .byte = &LEAGUE::rules_schedule_force_start_day},
    {.rule = LEAGUE_RULE_START_WEEKDAY, .word = &LEAGUE::rules_schedule_preferred_start_day},
    {.rule = LEAGUE_RULE_AUTO_ADJUST_START, .byte = &LEAGUE::rules_schedule_auto_adjust_dates},
    {.rule = LEAGUE_RULE_GAMES_PER_TEAM, .word = &LEAGUE::rules_schedule_games_per_team},
    {.rule = LEAGUE_RULE_BALANCED_SCHEDULE, .byte = &LEAGUE::rules_schedule_balanced},
    {.rule = LEAGUE_RULE_TYPICAL_SERIES, .word = &LEAGUE::rules_schedule_typical_series},
    {.rule = LEAGUE_RULE_INTER_LEAGUE, .byte = &LEAGUE::rules_schedule_inter_league},
    {.rule = LEAGUE_RULE_ALLSTAR_GAME, .byte = &LEAGUE::allstar_game},
    {.rule = LEAGUE_RULE_AUTO_SCHEDULE_ALLSTAR, .byte = &LEAGUE::auto_schedule_allstar},
    {.rule = LEAGUE_RULE_ALLSTAR_HOME_FIELD, .byte = &LEAGUE::asg_home_field},
    {.rule = LEAGUE_RULE_HOF_DISABLED, .byte = &LEAGUE::hof_disabled},
    {.rule = LEAGUE_RULE_HOF_WAITING_YEARS, .signed_word = &LEAGUE::hof_waiting_years},
    {.rule = LEAGUE_RULE_HOF_HITS, .signed_word = &LEAGUE::hof_hits},
    {.rule = LEAGUE_RULE_HOF_HOME_RUNS, .signed_word = &LEAGUE::hof_homeruns},
    {.rule = LEAGUE_RULE_HOF_AVERAGE_HITS, .signed_word = &LEAGUE::hof_avg_hits},
    {.rule = LEAGUE_RULE_HOF_VORP, .signed_word = &LEAGUE::hof_vorp},
    {.rule = LEAGUE_RULE_HOF_WINS, .signed_word = &LEAGUE::hof_wins},
    {.rule = LEAGUE_RULE_HOF_SAVES, .signed_word = &LEAGUE::hof_saves},
    {.rule = LEAGUE_RULE_HOF_ERA_WINS, .signed_word = &LEAGUE::hof_era_wins},
};
// field_of accepts every rule below LEAGUE_RULE_COUNT, so a table that is one row short would be
// read past its end. A new rule without a row stops the build here.
static_assert(std::size(RULE_FIELDS) == LEAGUE_RULE_COUNT);

// The count alone would not notice two rows that changed places, and each rule would then read and
// write the other's field. This compares every row's rule with its index.
constexpr bool fields_in_rule_order()
{
    for (int32_t i = 0; i < LEAGUE_RULE_COUNT; ++i)
        if (RULE_FIELDS[i].rule != i)
            return false;
    return true;
}
static_assert(fields_in_rule_order());

// Null for a number outside the enumeration, which can arrive through a cast. Callers test for it
// before they touch the league.
const RULE_FIELD* field_of(LEAGUE_RULE rule)
{
    return rule >= 0 && rule < LEAGUE_RULE_COUNT ? &RULE_FIELDS[rule] : nullptr;
}

// The divisions of the first sub-league: the playoff format's d.
int32_t first_sub_league_divisions(const LEAGUE& league)
{
    // A league without sub-leagues counts as having 0 divisions, which is_power_of_two rejects.
    const SUB_LEAGUE* first = league.get_sub_league(0);
    return first ? first->divisions.count : 0;
}

bool is_power_of_two(int32_t n)
{
    // n & (n - 1) clears the lowest set bit, so nothing remains only when one bit was set: 4 & 3
    // is 0, while 6 & 5 is 4. The first test keeps out 0, which would otherwise pass.
    return n > 0 && (n & (n - 1)) == 0;
}

// The salaries are elements of one array, which a member pointer to a single field cannot name;
// the distance from the first salary rule serves as the index instead.
bool is_player_salary(LEAGUE_RULE rule)
{
    return rule >= LEAGUE_RULE_PLAYER_SALARY_FIRST && rule <= LEAGUE_RULE_PLAYER_SALARY_LAST;
}

// Decides which rules without a case of their own in league_rule_range get the full range up to
// INT32_MAX and not the 0 to 1 of a switch.
bool is_amount(const RULE_FIELD& field)
{
    return field.amount || is_player_salary(field.rule);
}

// Null has two meanings here: the rule is not a designated hitter rule, or the league lacks that
// sub-league. set_league_rule tells them apart by testing the rule first.
SUB_LEAGUE* designated_hitter_sub_league(const LEAGUE& league, LEAGUE_RULE rule)
{
    if (rule == LEAGUE_RULE_DESIGNATED_HITTER_1)
        return league.get_sub_league(0);
    if (rule == LEAGUE_RULE_DESIGNATED_HITTER_2)
        return league.get_sub_league(1);
    return nullptr;
}

// Narrows the value to the field's width without checking it, so it must have passed
// league_rule_range before: 300 written to a byte would become 44. A designated hitter rule whose
// sub-league is missing falls through every branch and stores nothing.
void store(LEAGUE& league, const RULE_FIELD& field, int32_t value)
{
    if (SUB_LEAGUE* sub_league = designated_hitter_sub_league(league, field.rule))
        sub_league->designated_hitter = uint8_t(value);
    else if (field.byte)
        league.*field.byte = uint8_t(value);
    else if (field.word)
        league.*field.word = uint16_t(value);
    else if (field.signed_word)
        league.*field.signed_word = int16_t(value);
    else if (field.number)
        league.*field.number = value;
    else if (field.amount)
        league.*field.amount = uint32_t(value);
    else if (is_player_salary(field.rule))
        league.rules_player_salary[field.rule - LEAGUE_RULE_PLAYER_SALARY_FIRST] = uint32_t(value);
}

// The active roster's rules that lose their meaning without a 40-man
// roster.
void end_secondary_roster_rules(LEAGUE& league)
{
    league.rules_waiver_period_length = 0;
    league.rules_minor_league_options = 0;
    league.rules_rule_5 = 0;
}

// Runs when the active roster limit becomes 0. The limits that are measured against the active
// roster go with it, and the secondary roster's own dependants are ended through the shared
// helper, so both ways of losing that roster clear the same three fields.
void end_active_roster_rules(LEAGUE& league)
{
    league.rules_secondary_roster_limit = 0;
    league.rules_expanded_roster_limit = 0;
    league.rules_foreigner_limit = 0;
    league.rules_foreigner_pitcher_limit = 0;
    league.rules_foreigner_hitter_limit = 0;
    end_secondary_roster_rules(league);
    league.rules_dfa_period_length = 1;
    league.postseason_roster_rules = 0;
}

void renew_roster_expansion(DATABASE* database, LEAGUE& league)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    // The old events are closed even when no new one follows, so setting the expanded limit to 0
    // takes the expansion off the calendar. The limit is read from the league, which means the new
    // value must be stored before this is called.
    world->mark_events_done(league.league_id, LEAGUE_EVENT_ROSTER_EXPANSION);
    if (league.rules_expanded_roster_limit == 0)
        return;
    const std::string text = std::string(league.abbr.c_str()) + " Roster Expansion";
    world->add_event(league.roster_expand_date, LEAGUE_EVENT_ROSTER_EXPANSION, league.league_id, text.c_str());
}

// The event of the type, renewed: the pending ones marked done, a new one on
// the date when the rule is on.
void renew_event(WORLD* world, const LEAGUE& league, int32_t type, bool on, const CALENDAR_DATE& date,
                 const std::string& text)
{
    if (!world)
        return;
    // Closing comes before adding. The other way round, the event just added would be of the same
    // league and type and would be marked done with the rest.
    world->mark_events_done(league.league_id, type);
    if (on)
        world->add_event(date, type, league.league_id, text.c_str());
}

std::string with_abbreviation(const LEAGUE& league, const char* text)
{
    return std::string(league.abbr.c_str()) + text;
}

// The signing period of international amateurs opens on the reveal date
// while the league has them.
void renew_signing_period(WORLD* world, const LEAGUE& league)
{
    // A level of 0 closes the pending event and adds none; any other level puts it on the reveal
    // date again.
    renew_event(world, league, LEAGUE_EVENT_INTL_SIGNING_PERIOD, league.intl_amateur_fa_amount != 0,
                league.intl_fa_reveal_date, "International FA Signing Period Begins");
}

// The first-year draft and the publication of its pool, 30 days before it
// or, when that day has passed, on the draft's day.
void renew_amateur_draft_events(WORLD* world, const LEAGUE& league)
{
    if (!world)
        return;
    const bool on = league.rules_amateur_draft != 0;
    renew_event(world, league, LEAGUE_EVENT_FIRST_YEAR_DRAFT, on, league.draft_date,
                std::to_string(league.season_year) + " " + with_abbreviation(league, " First Year Player Draft"));
    // A copy, so that counting back does not move the league's own draft date.
    CALENDAR_DATE published = league.draft_date;
    published.subtract_days(30);
    // With a draft on June 10 the pool is due on May 11. If today is May 20 that day has gone and
    // June 10 is used; if today is May 11 itself the date stands, since only a later current date
    // counts as passed.
    if (world->current_date.is_later_than(published))
        published = league.draft_date;
    renew_event(world, league, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, on, published,
                with_abbreviation(league, " First Year Player Draft Pool is published"));
}

// The real lineups set the rosters; the engine takes nobody out.
void replay_lineups(WORLD* world, LEAGUE& league, bool running_game)
{
    // In a running game the limits are left to the caller: the historical transactions branch
    // clears them itself before it calls this with running_game set.
    if (!running_game) {
        league.rules_active_roster_limit = 0;
        league.rules_secondary_roster_limit = 0;
        league.reserve_roster_limit = 0;
        league.postseason_roster_rules = 0;
    }
    // These settings belong to the world and not to the league, so every other league in the same
    // world plays without injuries and suspensions too.
    if (world) {
        world->settings.suspensions_enabled = 0;
        world->settings.injuries_enabled = 0;
        world->settings.position_player_fatigue = 0;
    }
    if (running_game)
        league.load_historical_lineups();
}

// Reached from the default branch of follow_change for every rule that has no case there, so an
// unknown rule must simply fall out of the switch. The value is already stored in the league at
// this point.
void follow_historical_rule(DATABASE* database, LEAGUE& league, LEAGUE_RULE rule, int32_t value, bool running_game)
{
    WORLD* world = database ? database->world : nullptr;
    switch (rule) {
    case LEAGUE_RULE_HISTORICAL_TRANSACTIONS:
        // The real lineups depend on the real transactions, the same rule set_league_rule enforces
        // when lineups are switched on. Nothing else is restored: trading, financials and the
        // draft stay as switching on left them.
        if (!value) {
            league.use_historical_lineups = 0;
            return;
        }
        // The transactions are to come from history, so the rules by which the game would make its
        // own are switched off. The fields are written directly, and no follow-up of those other
        // rules runs.
        league.rules_trading = league.rules_financials = league.rules_amateur_draft = 0;
        league.rules_fa_minimum_years = league.rules_salary_arbitration_minimum_years = 0;
        league.rules_minor_league_fa_minimum_years = 0;
        league.expansion_mode = 0;
        league.retire_by_history = league.miss_seasons_by_history = 1;
        // Before the game runs the flags are enough. Loading the transactions and closing calendar
        // events are left for a running game.
        if (!running_game)
            return;
        league.load_historical_transactions(false);
        if (world) {
            // rules_amateur_draft was cleared above without its own follow-up, so the draft and
            // pool events still pending have to be closed here.
            world->mark_events_done(league.league_id, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
            world->mark_events_done(league.league_id, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED);
        }
        // Holds when the rule is set again while the lineups are already in use. The roster limits
        // are cleared here because replay_lineups leaves them alone in a running game.
        if (league.use_historical_lineups) {
            if (world) {
                world->mark_events_done(league.league_id, LEAGUE_EVENT_ROSTER_EXPANSION);
                world->settings.drug_suspensions_enabled = 0;
            }
            league.rules_active_roster_limit = league.rules_secondary_roster_limit = 0;
            league.reserve_roster_limit = 0;
            league.postseason_roster_rules = 0;
            replay_lineups(world, league, true);
        }
        return;
    case LEAGUE_RULE_HISTORICAL_LINEUPS:
        if (value) {
            replay_lineups(world, league, running_game);
        } else if (!running_game && world) {
            // Switching off before the game runs puts fixed values back, not the ones the world
            // had before the lineups were switched on. In a running game the settings stay as they
            // are.
            world->settings.suspensions_enabled = 1;
            world->settings.injuries_enabled = 1;
            world->settings.position_player_fatigue = 2;
        }
        return;
    case LEAGUE_RULE_ROLES_FROM_REAL_STATS:
        if (running_game)
            league.auto_manage_rosters(1);
        return;
    case LEAGUE_RULE_RECALC_PERIOD:
    case LEAGUE_RULE_POTENTIAL_BASE:
    case LEAGUE_RULE_ROOKIE_FIELDING_BASE:
    case LEAGUE_RULE_PITCHER_STAMINA_BASE:
        // The ratings read last season's totals.
        if (running_game) {
            // The totals are worked out for whatever season_year says, so it is set back for one
            // call: in 2012 the totals are those of 2011. It must be restored before
            // calculate_league_values, and an early exit between the two lines would leave the
            // league a year behind.
            --league.season_year;
            league.calculate_league_totals();
            ++league.season_year;
            league.calculate_league_values();
        }
        return;
    default: return;
    }
}

// Like follow_historical_rule, called for every rule without a case in follow_change, and ignores
// the ones it does not know.
void follow_draft_rule(DATABASE* database, LEAGUE& league, LEAGUE_RULE rule, int32_t value, bool running_game)
{
    WORLD* world = database ? database->world : nullptr;
    // The round count is copied whether or not a game is running, so this comes before the test
    // below. The cast cannot lose anything, as the range ends at 100.
    if (rule == LEAGUE_RULE_DRAFT_ROUNDS) {
        // The draft record carries the rounds the league holds.
        if (DRAFT* draft = draft_of_kind(league, DRAFT_TYPE_FIRST_YEAR))
            draft->rounds = int16_t(value);
        return;
    }
    // What remains only moves events on the world's calendar, which needs a world and a running
    // game.
    if (!running_game || !world)
        return;
    switch (rule) {
    case LEAGUE_RULE_RULE_5_DRAFT:
        // The stored date may carry an earlier season's year. It is moved to the current one
        // before the event is renewed, because the event takes its date from the league.
        if (value)
            league.rule_5_draft_date.set_year(world->current_date.year);
        renew_event(world, league, LEAGUE_EVENT_RULE_5_DRAFT, value != 0, league.rule_5_draft_date, "Rule 5 Draft");
        break;
    case LEAGUE_RULE_TRADING:
        renew_event(world, league, LEAGUE_EVENT_TRADING_DEADLINE, value != 0, league.trade_deadline_date,
                    "Trading Deadline");
        break;
    case LEAGUE_RULE_AMATEUR_DRAFT: renew_amateur_draft_events(world, league); break;
    case LEAGUE_RULE_POOL_REVEAL_DAYS: {
        CALENDAR_DATE published = league.draft_date;
        // Counts back by the value just set: with a draft on June 10 and a value of 20 the pool is
        // published on May 21.
        published.subtract_days(value);
        renew_event(world, league, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, true, published,
                    with_abbreviation(league, " First Year Player Draft Pool Is Published"));
        break;
    }
    default: break;
    }
}

// A league that takes no foreigners draws every new player from its own
// nations.
void close_to_foreigners(LEAGUE& league, bool running_game)
{
    // A running game only stops new foreigners from coming. Before that, the shares and yearly
    // levels of outside players are cleared as well and the default origins are set anew.
    if (running_game) {
        league.foreigner_percentage = 0;
        return;
    }
    league.origin_default_random = 0.0;
    league.origin_draft_pool_random = 0.0;
    league.intl_amateur_fa_amount = 0;
    league.intl_discoveries_amount = 0;
    league.intl_established_fa_amount = 0;
    league.independent_fa_amount = 0;
    league.set_default_player_origins(false, false);
}

// Runs after store, so every branch finds the new value in the league. It writes dependent fields
// directly and not through set_league_rule, which means they get no range check and set off no
// changes of their own; a dependant with further consequences has to have them handled in the same
// branch.
void follow_change(DATABASE* database, LEAGUE& league, LEAGUE_RULE rule, int32_t value, bool running_game)
{
    switch (rule) {
    case LEAGUE_RULE_SPLIT_SEASON:
    case LEAGUE_RULE_PLAYOFF_MODE:
        // Custom playoffs keep the rounds their owner set up.
        if (!league.custom_playoffs)
            league.set_default_playoff_format();
        break;
    case LEAGUE_RULE_ACTIVE_ROSTER:
        if (value == 0)
            end_active_roster_rules(league);
        break;
    case LEAGUE_RULE_SECONDARY_ROSTER:
        // Differs from losing the active roster in one point: a running game keeps its DFA period
        // here, while end_active_roster_rules sets it to 1 in either case.
        if (value == 0) {
            end_secondary_roster_rules(league);
            if (!running_game)
                league.rules_dfa_period_length = 1;
        }
        break;
    case LEAGUE_RULE_EXPANDED_ROSTER:
        // The postseason roster rules are dropped with the expanded roster. Raising the limit
        // again does not bring them back.
        if (value == 0)
            league.postseason_roster_rules = 0;
        // Renewed after the store, since the helper looks at the league's limit to decide whether
        // a new event is due.
        if (running_game)
            renew_roster_expansion(database, league);
        break;
    case LEAGUE_RULE_FOREIGNER_LIMIT:
        // -1 is the lowest value the rule's range allows and the only one that closes the league.
        // A limit of 0 leaves the origins and the outside player levels untouched.
        if (value == -1)
            close_to_foreigners(league, running_game);
        break;
    case LEAGUE_RULE_GHOST_PLAYERS:
        // Ghost players and the block on fictional players exclude each other. Allowing ghosts
        // lifts the block, while setting the block with ghosts allowed is refused in
        // set_league_rule.
        if (value != 0)
            league.block_fictional_players = 0;
        break;
    case LEAGUE_RULE_RESERVE_CLAUSE:
        // Under the reserve clause both year counts are 0. Lifting it gives 6 years to free agency
        // and 3 to arbitration, whatever they were before the clause was set.
        league.rules_fa_minimum_years = value ? 0 : 6;
        league.rules_salary_arbitration_minimum_years = value ? 0 : 3;
        break;
    case LEAGUE_RULE_FREE_AGENCY_YEARS:
        // Arbitration comes before free agency.
        if (league.rules_salary_arbitration_minimum_years >= value)
            league.rules_salary_arbitration_minimum_years = uint16_t(std::max(0, value - 1));
        break;
    case LEAGUE_RULE_DEVELOPMENT_BUDGET:
        if (running_game)
            league.adjust_development_budgets();
        break;
    case LEAGUE_RULE_SCOUTING_BUDGET:
        if (running_game)
            league.adjust_scouting_budgets();
        break;
    case LEAGUE_RULE_TOTAL_AT_BATS:
    case LEAGUE_RULE_TOTAL_WALKS:
    case LEAGUE_RULE_TOTAL_HIT_BY_PITCHES: {
        // Each part may be as large as INT32_MAX, so the sum is taken in 64 bits and only then cut
        // down to what the field holds. 5,000,000 at bats, 500,000 walks and 50,000 hit by pitches
        // give 5,550,000.
        const int64_t plate_appearances =
            int64_t(league.league_totals_ab) + league.league_totals_bb + league.league_totals_hp;
        league.league_totals_pa = int32_t(std::min<int64_t>(plate_appearances, INT32_MAX));
        break;
    }
    case LEAGUE_RULE_AUTO_IMPORT_CREATION_MODIFIERS:
        // Imports once, on switching on. Switching off leaves the imported modifiers in place.
        if (value)
            league.import_historical_creation_modifiers(0);
        break;
    case LEAGUE_RULE_AUTO_ADJUST_TOTALS:
        // Adjusted at once against the era's figures, as each new season
        // will adjust them again.
        if (value)
            league.adjust_total_modifiers_from_season();
        break;
    case LEAGUE_RULE_INAUGURAL_FANTASY_DRAFT:
        // The league's next draft and the draft record have to agree, so the type is written to
        // both. The inaugural record keeps its own type even when the fantasy draft is switched
        // off.
        league.next_draft_type = value ? DRAFT_TYPE_INAUGURAL : DRAFT_TYPE_FIRST_YEAR;
        if (league.inaugural_draft)
            league.inaugural_draft->draft_type = DRAFT_TYPE_INAUGURAL;
        break;
    case LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL:
        // The level is already in the league, and the helper reads it there to decide whether the
        // period opens at all.
        if (running_game)
            renew_signing_period(database ? database->world : nullptr, league);
        break;
    case LEAGUE_RULE_FORCE_START_WEEKDAY:
    case LEAGUE_RULE_START_WEEKDAY: league.set_start_date(); break;
    case LEAGUE_RULE_SPRING_TRAINING:
        if (running_game) {
            // Counted from a copy of the start date: a season that starts on April 1 has its
            // spring training begin on March 2.
            CALENDAR_DATE begins = league.start_date;
            begins.subtract_days(30);
            renew_event(database ? database->world : nullptr, league, LEAGUE_EVENT_SPRING_TRAINING_BEGINS,
                        value != 0, begins, "Spring Training begins");
        }
        break;
    default:
        // Both helpers are called for every remaining rule. No rule is handled by both, so their
        // order does not matter for the result.
        follow_draft_rule(database, league, rule, value, running_game);
        follow_historical_rule(database, league, rule, value, running_game);
        break;
    }
}

// The league a league's players may feed: another top league, not marked
// deleted, that feeds no draft itself.
bool may_be_fed(const DATABASE* database, const LEAGUE& league, int32_t fed_id)
{
    // 0 means that no league is fed, which must stay possible without a database.
    if (fed_id == 0)
        return true;
    const LEAGUE* fed = database ? database->get_league(fed_id) : nullptr;
    // The test on the fed league's own feeding_league_id rules out chains: if B already feeds C,
    // then A may not feed B. A league cannot be chosen for itself either, as the pointers are
    // compared.
    return fed && fed != &league && !fed->deleted && fed->parent_league_id == 0 && fed->feeding_league_id == 0;
}

}  // namespace

// The reading side of store, and it has to choose the field in the same way. An unknown rule and a
// missing sub-league both read as 0, so a caller that must tell them from a real 0 has to check
// for itself.
int32_t league_rule(const LEAGUE& league, LEAGUE_RULE rule)
{
    const RULE_FIELD* field = field_of(rule);
    if (!field)
        return 0;
    // Handled before the pointers, because these two rows have none and would fall through to the
    // final 0.
    if (rule == LEAGUE_RULE_DESIGNATED_HITTER_1 || rule == LEAGUE_RULE_DESIGNATED_HITTER_2) {
        const SUB_LEAGUE* sub_league = designated_hitter_sub_league(league, rule);
        return sub_league ? sub_league->designated_hitter : 0;
    }
    if (field->byte)
        return league.*field->byte;
    if (field->word)
        return league.*field->word;
    if (field->signed_word)
        return league.*field->signed_word;
    if (field->number)
        return league.*field->number;
    // Amounts are kept within 31 bits (league_rule_range).
    if (field->amount)
        return int32_t(std::min<uint32_t>(league.*field->amount, INT32_MAX));
    if (is_player_salary(rule))
        return int32_t(std::min<uint32_t>(league.rules_player_salary[rule - LEAGUE_RULE_PLAYER_SALARY_FIRST], INT32_MAX));
    return 0;
}

int32_t strategy_roster_bound(const LEAGUE& league, bool relievers)
{
    // A limit of 0 means the league sets none, and the default roster size is counted with
    // instead.
    const int32_t limit = league.rules_active_roster_limit ? league.rules_active_roster_limit : DEFAULT_ROSTER;
    // With 25 on the roster and a rotation of 5, relievers may number up to 11 and position
    // players up to 20. At the tightest values the rules allow, a limit of 15 and a rotation of 6,
    // the relievers' bound comes to exactly 0.
    return limit - league.rotation_size - (relievers ? 9 : 0);
}

// Several ranges are worked out from the league's other rules, so a range is only good until the
// next change and should be asked for again. The third member, where it is given, lets 0 through
// as well although it lies below the minimum; set_league_rule and the clamped form both look at
// it.
LEAGUE_RULE_RANGE league_rule_range(const LEAGUE& league, LEAGUE_RULE rule, bool running_game)
{
    const int32_t active = league.rules_active_roster_limit;
    switch (rule) {
    case LEAGUE_RULE_AGE_MINIMUM:
    case LEAGUE_RULE_AGE_MAXIMUM: return {0, 255};
    case LEAGUE_RULE_ACTIVE_ROSTER:
    // 0 switches the limit off; otherwise it is 15 to 50, and 1 to 14 are refused.
    case LEAGUE_RULE_RESERVE_ROSTER: return {15, 50, true};
    case LEAGUE_RULE_INTERNATIONAL_COMPLEX: return {15, 200};
    case LEAGUE_RULE_FOREIGNER_LIMIT:
        // A running league's list runs to one short of a large active roster.
        return {-1, running_game ? std::max(25, active - 1) : 25};
    case LEAGUE_RULE_FOREIGN_PITCHERS:
    // The foreigner limit may be -1, so the max keeps the upper end from falling below the lower
    // one; such a league gets the range 0 to 0.
    case LEAGUE_RULE_FOREIGN_HITTERS: return {0, std::max<int32_t>(0, league.rules_foreigner_limit)};
    // Never smaller than the active roster it expands: with 26 active players the choice is 0 or
    // 26 to 70. Without an active limit the lower end is 1, since 0 already stands for off.
    case LEAGUE_RULE_EXPANDED_ROSTER: return {std::max(active, 1), 70, true};
    // Follows the active roster too, but does not start below 15.
    case LEAGUE_RULE_SECONDARY_ROSTER: return {std::max(active, 15), 70, true};
    case LEAGUE_RULE_MIN_SERVICE_DAYS: return {0, 65535};
    case LEAGUE_RULE_WAIVER_DAYS: return {0, 50};
    case LEAGUE_RULE_DFA_DAYS: return {2, 50};
    case LEAGUE_RULE_DISABLED_LIST_DAYS: return {1, 30};
    case LEAGUE_RULE_ROTATION_SIZE: return {1, 6};
    case LEAGUE_RULE_ROTATION_MODE: return {0, 3};
    case LEAGUE_RULE_RELIEVERS_NO_DH:
    case LEAGUE_RULE_RELIEVERS_DH: return {0, strategy_roster_bound(league, true)};
    case LEAGUE_RULE_POSITION_PLAYERS_NO_DH:
    case LEAGUE_RULE_POSITION_PLAYERS_DH: return {0, strategy_roster_bound(league, false)};
    case LEAGUE_RULE_USE_OF_RELIEVERS:
    case LEAGUE_RULE_USE_OF_CLOSERS:
    case LEAGUE_RULE_PITCHER_STAMINA:
    case LEAGUE_RULE_PINCH_HIT_FOR_PITCHERS:
    case LEAGUE_RULE_PINCH_HIT_FOR_POSITION_PLAYERS:
    case LEAGUE_RULE_DEFENSIVE_SUBSTITUTIONS:
    case LEAGUE_RULE_STEALING:
    case LEAGUE_RULE_HIT_AND_RUN:
    case LEAGUE_RULE_BUNTING: return {-2, 2};
    // The upper end is the largest year the signed 16-bit field can hold.
    case LEAGUE_RULE_HISTORICAL_YEAR: return {1870, 32767};
    case LEAGUE_RULE_VISITING_GATE_SHARE: return {0, 100};
    case LEAGUE_RULE_CUT_SALARY_OWED: return {0, 4};
    case LEAGUE_RULE_MULTI_YEAR_CONTRACTS:
    case LEAGUE_RULE_GUARANTEED_CONTRACTS:
    case LEAGUE_RULE_REVENUE_SHARING: return {0, 2};
    case LEAGUE_RULE_FREE_AGENCY_YEARS: return {0, 25};
    // Arbitration has to come at least one year before free agency: 6 years to free agency leave 0
    // to 5. With 0 years the max turns the -1 into 0. follow_change keeps the same order when the
    // free agency years are lowered.
    case LEAGUE_RULE_ARBITRATION_YEARS: return {0, std::max(0, league.rules_fa_minimum_years - 1)};
    case LEAGUE_RULE_MINOR_LEAGUE_FREE_AGENCY_YEARS: return {0, 12};
    case LEAGUE_RULE_SOFT_CAP_PERCENT:
    case LEAGUE_RULE_REVENUE_SHARE_PERCENT: return {0, 255};
    // The count is copied into the draft record as 16 bits, which either limit fits.
    case LEAGUE_RULE_DRAFT_ROUNDS: return {1, running_game ? 100 : 50};
    case LEAGUE_RULE_GENERATED_ROUNDS: return {0, 150};
    case LEAGUE_RULE_POOL_REVEAL_DAYS: return {5, 75};
    case LEAGUE_RULE_SLOT_BONUS_BASELINE: return {0, INT32_MAX};
    // The id is stored in 16 signed bits, so larger league ids are refused here. Whether the id
    // names a suitable league is checked afterwards by may_be_fed.
    case LEAGUE_RULE_FED_LEAGUE: return {0, INT16_MAX};
    case LEAGUE_RULE_TOTAL_AT_BATS:
    case LEAGUE_RULE_TOTAL_HITS:
    case LEAGUE_RULE_TOTAL_DOUBLES:
    case LEAGUE_RULE_TOTAL_TRIPLES:
    case LEAGUE_RULE_TOTAL_HOME_RUNS:
    case LEAGUE_RULE_TOTAL_WALKS:
    case LEAGUE_RULE_TOTAL_HIT_BY_PITCHES:
    case LEAGUE_RULE_TOTAL_STRIKEOUTS: return {0, INT32_MAX};
    case LEAGUE_RULE_EXPANSION_PROTECTED_PLAYERS: return {0, 60};
    case LEAGUE_RULE_EXPANSION_AUTO_PROTECT_YEARS: return {0, 6};
    case LEAGUE_RULE_EXPANSION_PICK_LIMIT: return {0, 25};
    case LEAGUE_RULE_RECALC_PERIOD:
    case LEAGUE_RULE_ROOKIE_FIELDING_BASE:
    case LEAGUE_RULE_PITCHER_STAMINA_BASE: return {0, 2};
    case LEAGUE_RULE_POTENTIAL_BASE: return {0, 3};
    case LEAGUE_RULE_CREATED_AGE_MINIMUM:
    case LEAGUE_RULE_CREATED_AGE_MAXIMUM: return {0, 255};
    case LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL:
    case LEAGUE_RULE_INTL_DISCOVERIES_LEVEL:
    case LEAGUE_RULE_INTL_ESTABLISHED_FA_LEVEL:
    case LEAGUE_RULE_INDEPENDENT_FA_LEVEL: return {0, 4};
    case LEAGUE_RULE_INTL_SIGNING_CAP: return {0, INT32_MAX};
    case LEAGUE_RULE_STATS_DETAIL: return {0, 3};
    case LEAGUE_RULE_START_WEEKDAY: return {1, 7};
    case LEAGUE_RULE_GAMES_PER_TEAM: return {0, 65535};
    case LEAGUE_RULE_TYPICAL_SERIES: return {1, 5};
    case LEAGUE_RULE_HOF_WAITING_YEARS: return {0, 10};
    case LEAGUE_RULE_HOF_HITS:
    case LEAGUE_RULE_HOF_HOME_RUNS:
    case LEAGUE_RULE_HOF_AVERAGE_HITS:
    case LEAGUE_RULE_HOF_VORP:
    case LEAGUE_RULE_HOF_WINS:
    case LEAGUE_RULE_HOF_SAVES:
    case LEAGUE_RULE_HOF_ERA_WINS: return {0, INT16_MAX};
    default:
        // Only amounts and player salaries are let through to the wide range. A new numeric rule
        // of another kind needs its own case above, or it will be limited to 0 and 1.
        if (const RULE_FIELD* field = field_of(rule); field && is_amount(*field))
            return {0, INT32_MAX};
        return {0, 1};  // the switches
    }
}

// All refusals come before the first write, so a false result means the league is as it was. The
// value comes in 64 bits and is checked at that width; narrowing it earlier could turn an
// impossible number into an allowed one.
bool set_league_rule(DATABASE* database, LEAGUE* league, LEAGUE_RULE rule, int64_t value, bool running_game,
                     const char** why)
{
    // The reason is optional, and it is written only on refusal: after a success the caller's
    // pointer still holds whatever it held before.
    auto refuse = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    const RULE_FIELD* field = field_of(rule);
    if (!league || !field)
        return refuse("There is no such league rule.");
    // Without this check store would find no sub-league and write nothing, and the call would
    // still report success.
    if ((rule == LEAGUE_RULE_DESIGNATED_HITTER_1 || rule == LEAGUE_RULE_DESIGNATED_HITTER_2) &&
        !designated_hitter_sub_league(*league, rule))
        return refuse("The league has no such sub league.");
    const LEAGUE_RULE_RANGE range = league_rule_range(*league, rule, running_game);
    // The maximum may depend on other rules, so a value accepted earlier can be refused now
    // without having changed.
    const bool in_range = (value >= range.minimum && value <= range.maximum) || (range.zero && value == 0);
    if (!in_range)
        return refuse("That value is outside what the rule allows; nothing was changed.");
    if (rule == LEAGUE_RULE_BLOCK_FICTIONAL && value != 0 && league->allow_ghost_players)
        return refuse("Fictional players cannot be blocked while ghost players are allowed.");
    if (rule == LEAGUE_RULE_HISTORICAL_LINEUPS && value != 0 && !league->use_historical_transactions)
        return refuse("The real lineups need the real transactions.");
    // The range already limits the value to 5 to 75; this leaves 5, 10, 15 and so on up to 75, so
    // 33 is refused although it lies within the range.
    if (rule == LEAGUE_RULE_POOL_REVEAL_DAYS && value % 5 != 0)
        return refuse("The draft pool is published in steps of 5 days; nothing was changed.");
    const int32_t divisions = first_sub_league_divisions(*league);
    // 0 divisions are refused as well, since 0 is no power of two. Switching the split season off
    // needs no such check.
    if (rule == LEAGUE_RULE_SPLIT_SEASON && value != 0 && !is_power_of_two(divisions))
        return refuse("A split season needs 1, 2, 4, 8 ... divisions in the first sub league.");
    // Mode 0 is refused for 3, 5, 6 or 7 divisions and accepted for 4 or 8. One or two divisions
    // always pass.
    if (rule == LEAGUE_RULE_PLAYOFF_MODE && value == 0 && divisions >= 3 && !is_power_of_two(divisions))
        return refuse("This many divisions need wildcards to fill the playoffs.");
    if (rule == LEAGUE_RULE_FED_LEAGUE && !may_be_fed(database, *league, int32_t(value)))
        return refuse("That league cannot take this league's players into its draft pool.");
    // Stored first, because follow_change and its helpers read the new value from the league as
    // often as from their argument.
    store(*league, *field, int32_t(value));
    follow_change(database, *league, rule, int32_t(value), running_game);
    // Comes last so that the rosters are managed under the dependent limits as well. Every roster
    // in the world is managed again, not just this league's.
    if (running_game && field->manages_rosters && database && database->world)
        database->world->auto_manage_all_rosters(1);
    return true;
}

// For callers that would sooner have the nearest allowed value than a refusal. Only the range is
// bent: a pool reveal of 33 days lies within 5 to 75, passes through unchanged and is still
// refused for not being a multiple of 5.
bool set_league_rule_clamped(DATABASE* database, LEAGUE* league, LEAGUE_RULE rule, int64_t value,
                             bool running_game, const char** why)
{
    if (league && field_of(rule)) {
        const LEAGUE_RULE_RANGE range = league_rule_range(*league, rule, running_game);
        // For the active roster 60 becomes 50 and 10 becomes 15, but 0 stays 0 and does not become
        // the minimum.
        if (!(range.zero && value == 0))
            value = std::clamp<int64_t>(value, range.minimum, std::max(range.minimum, range.maximum));
    }
    // A null league or an unknown rule comes here unclamped and gets its refusal and reason from
    // set_league_rule.
    return set_league_rule(database, league, rule, value, running_game, why);
}

namespace {

// The first-year draft on its date and the publication of its pool the
// reveal days before it, or on it when that day has passed.
void renew_draft_on_its_date(WORLD* world, const LEAGUE& league)
{
    // With the draft switched off nothing is touched, not even events still pending; closing those
    // belongs to the change of the rule itself.
    if (!world || !league.rules_amateur_draft)
        return;
    renew_event(world, league, LEAGUE_EVENT_FIRST_YEAR_DRAFT, true, league.draft_date,
                with_abbreviation(league, " First Year Player Draft"));
    CALENDAR_DATE published = league.draft_date;
    published.subtract_days(league.draft_pool_reveal_days);
    // The draft's day stands in only when the reveal day lies before today. A reveal that falls on
    // today is kept.
    if (world->current_date.is_later_than(published))
        published = league.draft_date;
    renew_event(world, league, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, true, published,
                with_abbreviation(league, " First Year Player Draft Pool is published"));
}

// Expects the new date to be in the league already and moves the matching event to it. A rule that
// is switched off gets its old event closed and no new one.
void follow_date(WORLD* world, LEAGUE& league, LEAGUE_DATE kind)
{
    switch (kind) {
    case LEAGUE_DATE::ROSTER_EXPANSION:
        renew_event(world, league, LEAGUE_EVENT_ROSTER_EXPANSION, league.rules_expanded_roster_limit != 0,
                    league.roster_expand_date, with_abbreviation(league, " Roster Expansion"));
        break;
    case LEAGUE_DATE::RULE_5_DRAFT:
        renew_event(world, league, LEAGUE_EVENT_RULE_5_DRAFT, league.rules_rule_5 != 0, league.rule_5_draft_date,
                    "Rule 5 Draft");
        break;
    case LEAGUE_DATE::TRADING_DEADLINE:
        // A deadline moved to a day still ahead reopens trading by clearing the flag. One set to
        // today or earlier leaves the flag as it is.
        if (world && world->current_date.is_earlier_than(league.trade_deadline_date))
            league.trading_deadline = 0;
        renew_event(world, league, LEAGUE_EVENT_TRADING_DEADLINE, league.rules_trading != 0,
                    league.trade_deadline_date, "Trading Deadline");
        break;
    case LEAGUE_DATE::AMATEUR_DRAFT: renew_draft_on_its_date(world, league); break;
    case LEAGUE_DATE::INTERNATIONAL_FA_REVEAL: renew_signing_period(world, league); break;
    // Neither has anything left to do here: the season start was dealt with by set_start_date, and
    // a running game's all-star date never gets this far.
    case LEAGUE_DATE::SEASON_START:
    case LEAGUE_DATE::ALL_STAR_GAME: break;
    }
}

}  // namespace

// Checks first, then stores, then moves the calendar. A date that was changed on the way is
// reported by its own result, so a caller must not take everything but LEAGUE_DATE_SET for a
// failure.
LEAGUE_DATE_RESULT set_league_date(DATABASE* database, LEAGUE* league, LEAGUE_DATE kind, const CALENDAR_DATE& date,
                                   bool running_game)
{
    if (!league || !date.is_set())
        return LEAGUE_DATE_UNSET;
    if (league->deleted)
        return LEAGUE_DATE_LEAGUE_DELETED;
    LEAGUE_DATE_RESULT result = LEAGUE_DATE_SET;
    const WORLD* world = database ? database->world : nullptr;
    // Today is refused as well: a running game can only move its season start to tomorrow or
    // later.
    if (running_game && kind == LEAGUE_DATE::SEASON_START && world && !date.is_later_than(world->current_date))
        return LEAGUE_DATE_NOT_IN_FUTURE;
    // In a running game the all-star date is left wholly to set_allstar_game_date, and the plain
    // store further down is for leagues that are not yet running.
    if (running_game && kind == LEAGUE_DATE::ALL_STAR_GAME)
        return set_allstar_game_date(league, date) ? LEAGUE_DATE_SET : LEAGUE_DATE_UNSET;
    switch (kind) {
    case LEAGUE_DATE::ROSTER_EXPANSION: league->roster_expand_date = date; break;
    case LEAGUE_DATE::RULE_5_DRAFT: league->rule_5_draft_date = date; break;
    case LEAGUE_DATE::TRADING_DEADLINE: league->trade_deadline_date = date; break;
    case LEAGUE_DATE::AMATEUR_DRAFT:
        league->draft_date = date;
        // The date is stored and then corrected in place, so the league already holds the March
        // date when this result is returned.
        if (keep_draft_date_in_march_or_later(&league->draft_date))
            result = LEAGUE_DATE_MOVED_TO_MARCH;
        break;
    case LEAGUE_DATE::INTERNATIONAL_FA_REVEAL: league->intl_fa_reveal_date = date; break;
    case LEAGUE_DATE::SEASON_START:
        league->preferred_start_date = date;
        league->set_start_date();
        break;
    case LEAGUE_DATE::ALL_STAR_GAME: league->allstar_date = date; break;
    }
    // After the switch, because follow_date takes the date from the league and would otherwise
    // renew the event on the old day.
    if (running_game)
        follow_date(database ? database->world : nullptr, *league, kind);
    return result;
}

// Returns true only when it moved the date. Null and any month other than January and February are
// left alone.
bool keep_draft_date_in_march_or_later(CALENDAR_DATE* date)
{
    if (!date || (date->month != 1 && date->month != 2))
        return false;
    date->month = 3;
    // The year is put right before it is used to ask for the length of the month.
    if (date->year < 0)
        date->year = 0;
    // The day is kept where March has it: January 31 becomes March 31, and a day of 0 or 40
    // becomes 1.
    if (date->day < 1 || date->day > get_days_in_month(date->year, 3))
        date->day = 1;
    return true;
}

// Works in two steps: the rule gives a yearly base from the size of the league, and the level then
// scales it. Level 0, levels above 4 and other rules give 0.
int32_t outside_players_per_year(DATABASE* database, const LEAGUE& league, LEAGUE_RULE rule, int32_t level)
{
    const int32_t clubs = league.count_teams(-1);
    int32_t base = 0;
    switch (rule) {
    case LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL: base = clubs; break;
    case LEAGUE_RULE_INTL_DISCOVERIES_LEVEL: {
        WORLD* world = database ? database->world : nullptr;
        // The 4 is added even when there are no affiliates or no world, so this base is never
        // taken from an empty league as 0.
        base = (world ? world->count_league_affiliates(league.league_id) : 0) + 4;
        break;
    }
    // 30 clubs give a base of 10, and levels 1 to 4 then yield 5, 10, 20 and 40. For the
    // independent players 30 clubs give 6, and the levels yield 2, 6, 12 and 30.
    case LEAGUE_RULE_INTL_ESTABLISHED_FA_LEVEL: base = int32_t(std::lround(clubs / 3.0)); break;
    case LEAGUE_RULE_INDEPENDENT_FA_LEVEL: base = int32_t(std::lround(clubs / 5.0)); break;
    default: return 0;
    }
    const bool independent = rule == LEAGUE_RULE_INDEPENDENT_FA_LEVEL;
    switch (level) {
    // Whole-number division, so small leagues can come down to nothing: an independent base of 2
    // gives 0 at level 1.
    case 1: return base / (independent ? 3 : 2);
    case 2: return base;
    case 3: return base * 2;
    case 4: return base * (independent ? 5 : 4);
    default: return 0;
    }
}

bool rule_5_draft_meets_draft_lists(const DATABASE* database, const LEAGUE& league)
{
    const WORLD* world = database ? database->world : nullptr;
    if (!world || !world->settings.online_league_mode || !league.rules_rule_5)
        return false;
    CALENDAR_DATE published = league.draft_date;
    published.subtract_days(league.draft_pool_reveal_days);
    // Both comparisons are strict. With a draft on June 10 and the pool published 30 days before,
    // on May 11, a Rule 5 draft from May 12 to June 9 meets the lists, while one on May 11 or June
    // 10 does not.
    return league.draft_date.is_later_than(league.rule_5_draft_date) &&
           league.rule_5_draft_date.is_later_than(published);
}

namespace {

bool is_playoff_round(const LEAGUE* league, int32_t round)
{
    // Rounds count from 0. The league's own number is also held to LEAGUE_PLAYOFF_ROUNDS, so a
    // larger stored count cannot let an index through.
    return league && round >= 0 && round < std::min<int32_t>(league->playoff_rounds, LEAGUE_PLAYOFF_ROUNDS);
}

}  // namespace

bool set_league_round_name(LEAGUE* league, int32_t round, const char* name, const char** why)
{
    // An empty name is accepted; only a null one is refused, with the same reason as an unknown
    // round.
    if (!is_playoff_round(league, round) || !name) {
        if (why)
            *why = "The playoffs have no such round; nothing was changed.";
        return false;
    }
    league->round_names[round].set(name);
    return true;
}

bool set_league_round_best_of(LEAGUE* league, int32_t round, int32_t best_of, const char** why)
{
    // Odd lengths only, so a series cannot end level. 0 and anything above 9 are refused.
    const bool length_known = best_of == 1 || best_of == 3 || best_of == 5 || best_of == 7 || best_of == 9;
    if (!is_playoff_round(league, round) || !length_known) {
        if (why)
            *why = "A playoff round is best of 1, 3, 5, 7 or 9 games; nothing was changed.";
        return false;
    }
    // The league's own method has the last word. If it says no, the false is passed on and why is
    // left unwritten.
    return league->set_round_best_of(round, uint16_t(best_of));
}

int32_t suggested_generated_rounds(const DATABASE* database, const LEAGUE& league, bool running_game)
{
    if (!database)
        return 0;
    // The league's clubs in the page's own database: a league being
    // composed is not in the current one.
    int32_t clubs = 0;
    // get_sub_league and get_division return null past the last one, which is what ends these two
    // loops. A club counts once its id leads to a team that is not marked deleted.
    for (int32_t s = 0; const SUB_LEAGUE* sub_league = league.get_sub_league(s); ++s)
        for (int32_t d = 0; const DIVISION* division = sub_league->get_division(d); ++d)
            for (int32_t t = 0; t < division->team_ids.count; ++t)
                if (const TEAM* team = database->get_team(division->get_team_id(t)); team && !team->deleted)
                    ++clubs;
    // Also guards the division at the end.
    if (clubs == 0)
        return 0;
    int32_t affiliates = 0;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database->teams.get(i));
        // Before the game runs, affiliates marked deleted are still counted; in a running game
        // they are not.
        if (!team || team->parent_team_id == 0 || (running_game && team->deleted))
            continue;
        // Only the direct parent is looked at: an affiliate belongs to this league when the club
        // it reports to does.
        const TEAM* parent = database->get_team(team->parent_team_id);
        if (parent && parent->league_id == league.league_id)
            ++affiliates;
    }
    // A league without affiliates gets 5 rounds, although the formula below would give 0.
    if (affiliates == 0)
        return 5;
    // Five rounds for each affiliate a club has on average, rounded first: 120 affiliates for 30
    // clubs give 20, and 75 give 2.5, which rounds to 3 and makes 15.
    return int32_t(std::lround(double(affiliates) / clubs)) * 5;
}

bool league_draft_is_fed(const DATABASE* database, const LEAGUE& league)
{
    const WORLD* world = database ? database->world : nullptr;
    // Without a world the loop does not start and the answer is false. Another league can point at
    // this one through either of two fields, and one of them is enough.
    for (int32_t i = 0; world && i < world->leagues.count; ++i)
        if (const auto* other = static_cast<const LEAGUE*>(world->leagues.get(i));
            other && other != &league &&
            (other->feeding_league_id == league.league_id || other->feeding_into_league_id == league.league_id))
            return true;
    return false;
}

// Brings fields that may have been set independently back into agreement. Calling it again changes
// nothing more.
void settle_league_historical_rules(LEAGUE* league)
{
    if (!league)
        return;
    if (league->use_historical_transactions)
        league->expansion_mode = 0;
    if (!league->rules_financials)
        league->import_financial_settings = 0;
}

int32_t expansion_pick_maximum(const DATABASE* database, const LEAGUE& league)
{
    int64_t clubs = 0;
    for (int32_t s = 0; const SUB_LEAGUE* sub_league = league.get_sub_league(s); ++s)
        for (int32_t d = 0; const DIVISION* division = sub_league->get_division(d); ++d)
            for (int32_t t = 0; t < division->team_ids.count; ++t)
                if (const TEAM* team = database ? database->get_team(division->get_team_id(t)) : nullptr;
                    team && !team->deleted)
                    ++clubs;
    // Half the picks all clubs together could lose, rounded down: 30 clubs with a limit of 3 give
    // 45, and 29 give 43. Without a database no club is counted and the result is 0.
    return int32_t(clubs * league.expansion_pick_limit / 2);
}

bool set_league_ticket_price(LEAGUE* league, double price, const char** why)
{
    // The test for a finite number is needed besides the bounds: NaN is neither below 0 nor above
    // 100000 and would slip past both comparisons.
    if (!league || !std::isfinite(price) || price < 0.0 || price > 100000.0) {
        if (why)
            *why = "A ticket price is an amount from $0 to $100,000; nothing was changed.";
        return false;
    }
    league->rules_average_ticket_price = price;
    return true;
}

bool set_league_hall_of_fame_average(LEAGUE* league, double average, const char** why)
{
    // The average is stored as a fraction, so .300 is given as 0.3 and a value such as 300 is
    // refused.
    if (!league || !std::isfinite(average) || average < 0.0 || average > 1.0) {
        if (why)
            *why = "An average is a number from .000 to 1.000; nothing was changed.";
        return false;
    }
    league->hof_avg = average;
    return true;
}

bool set_league_hall_of_fame_era(LEAGUE* league, double era, const char** why)
{
    // Zero and 100 are both allowed; NaN is caught by the finite test as with the other two.
    if (!league || !std::isfinite(era) || era < 0.0 || era > 100.0) {
        if (why)
            *why = "An ERA is a number from 0.00 to 100.00; nothing was changed.";
        return false;
    }
    league->hof_era = era;
    return true;
}

namespace {

// Each modifier's place, in the order of LEAGUE_MODIFIER up to the BABIP
// total; the positions' follow from their arrays.
constexpr double LEAGUE::* MODIFIER_FIELDS[] = {
    &LEAGUE::player_creation_modifier_contact,
    &LEAGUE::player_creation_modifier_gap,
    &LEAGUE::player_creation_modifier_power,
    &LEAGUE::player_creation_modifier_eye,
    &LEAGUE::player_creation_modifier_strikeouts,
    &LEAGUE::player_creation_modifier_stuff,
    &LEAGUE::player_creation_modifier_movement,
    &LEAGUE::player_creation_modifier_control,
    &LEAGUE::player_creation_modifier_stamina,
    &LEAGUE::player_creation_modifier_speed,
    &LEAGUE::player_creation_modifier_fielding,
    &LEAGUE::ml_equivalencies_avg,
    &LEAGUE::ml_equivalencies_eb,
    &LEAGUE::ml_equivalencies_hr,
    &LEAGUE::ml_equivalencies_bb,
    &LEAGUE::ml_equivalencies_k,
    &LEAGUE::league_totals_mod_h,
    &LEAGUE::league_totals_mod_d,
    &LEAGUE::league_totals_mod_t,
    &LEAGUE::league_totals_mod_hr,
    &LEAGUE::league_totals_mod_bb,
    &LEAGUE::league_totals_mod_hp,
    &LEAGUE::league_totals_mod_k,
    &LEAGUE::mod_sp_stamina,
    &LEAGUE::mod_rp_stamina,
    &LEAGUE::mod_groundball,
    &LEAGUE::mod_wild_pitch,
    &LEAGUE::mod_balk,
    &LEAGUE::mod_passed_ball,
    &LEAGUE::mod_sac_fly,
    &LEAGUE::mod_sac_bunt,
    &LEAGUE::mod_sb_attempt,
    &LEAGUE::mod_sb_success,
    &LEAGUE::mod_grounder_dp,
    &LEAGUE::mod_line_drive_dp,
    &LEAGUE::mod_of_assist,
    &LEAGUE::league_totals_babip,
};
// modifier_of uses the table for every number below this constant, so the sizes must match. Only
// the count is checked: two rows that changed places would still compile and would silently
// exchange their modifiers.
static_assert(std::size(MODIFIER_FIELDS) == LEAGUE_MODIFIER_POSITION_RANGE_FIRST);

// The modifier's place; null for one the league has not.
double* modifier_of(LEAGUE& league, int32_t which)
{
    if (which >= 0 && which < LEAGUE_MODIFIER_POSITION_RANGE_FIRST)
        return &(league.*MODIFIER_FIELDS[which]);
    // The arrays are indexed from 1 to 9, so offset 1 from the first constant is element 1. Offset
    // 0 matches no element in this branch.
    const int32_t range = which - LEAGUE_MODIFIER_POSITION_RANGE_FIRST;
    if (range >= 1 && range <= 9)
        return &league.mod_position_range[range];
    const int32_t errors = which - LEAGUE_MODIFIER_POSITION_ERRORS_FIRST;
    if (errors >= 1 && errors <= 9)
        return &league.mod_position_error[errors];
    return nullptr;
}

}  // namespace

double league_modifier(const LEAGUE& league, int32_t which)
{
    // The cast is there only to share the lookup with the setter; modifier_of takes an address and
    // writes nothing. An unknown number reads as 0.0, the same as a modifier that is really zero.
    const double* value = modifier_of(const_cast<LEAGUE&>(league), which);
    return value ? *value : 0.0;
}

bool set_league_modifier(LEAGUE* league, int32_t which, double value, const char** why)
{
    double* field = league ? modifier_of(*league, which) : nullptr;
    // Any finite number is accepted, negative ones included, so limits that make sense for a
    // modifier are up to the caller.
    if (!field || !std::isfinite(value)) {
        if (why)
            *why = "That is not a modifier this league can take; nothing was changed.";
        return false;
    }
    *field = value;
    return true;
}

bool league_has_minor_leagues(const DATABASE* database, const LEAGUE& league)
{
    const WORLD* world = database ? database->world : nullptr;
    if (!world)
        return false;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const auto* other = static_cast<const LEAGUE*>(world->leagues.get(i));
        // A league that feeds a draft has a feeding_league_id and is not counted as a minor
        // league, even when this league is its parent.
        if (other && other != &league && !other->deleted && other->parent_league_id == league.league_id &&
            other->feeding_league_id == 0)
            return true;
    }
    return false;
}

// Brings the roster rules into agreement when they may have been written without set_league_rule
// and its follow-ups. The order of the steps does not matter, as each reads fields the others
// leave alone.
void settle_league_roster_rules(DATABASE* database, LEAGUE* league, bool running_game)
{
    if (!league)
        return;
    // 0 means there is no expanded roster and is kept. Otherwise 20 beside an active limit of 26
    // is raised to 26.
    if (league->rules_expanded_roster_limit != 0 &&
        league->rules_expanded_roster_limit < league->rules_active_roster_limit)
        league->rules_expanded_roster_limit = league->rules_active_roster_limit;
    if (league->allow_ghost_players)
        league->block_fictional_players = 0;
    // Without an amateur draft there are no picks to trade.
    if (league->rules_trading && !league->rules_amateur_draft)
        league->rules_draft_pick_trading = 0;
    // A running league's 40-man roster is the line between its majors and
    // its farm: without minor leagues there is none.
    if (running_game && league->parent_league_id == 0 && !league_has_minor_leagues(database, *league)) {
        league->rules_secondary_roster_limit = 0;
        // Ends the Rule 5 draft along with waivers and options, which is why its pending event is
        // closed just below.
        end_secondary_roster_rules(*league);
        league->rules_dfa_period_length = 0;
        if (database && database->world)
            database->world->mark_events_done(league->league_id, LEAGUE_EVENT_RULE_5_DRAFT);
    }
}
