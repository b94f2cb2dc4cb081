/*
 * Applies changes to an association's setup: its rules, names, draft dates, playoffs switch and
 * member leagues. A setter checks the new value first, against fixed bounds or other fields of the
 * same association, and a refused value leaves the association as it was. Once a rule, draft date
 * or abbreviation is written, sync_league_rules is called, so any dependent field has to be
 * corrected before that call. Roster rules then also trigger roster management through the world
 * of the current database. Because some bounds depend on fields already stored, the order in which
 * a caller sets rules can decide whether a value is accepted.
 */
#include "model/world/association_setup.h"

#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

namespace {

// Bounds both the name and the abbreviation, in bytes without the terminating zero: 100 bytes
// pass, 101 are refused. Characters that need several bytes use it up faster.
constexpr int32_t NAME_MOST = 100;

bool within(int32_t value, int32_t lowest, int32_t highest)
{
    return value >= lowest && value <= highest;
}

// Decides whether a value may be stored, without changing anything. The expanded roster, foreign
// pitcher, foreign hitter and arbitration cases read limits already in the association, so a
// caller changing both sides must set the governing rule first.
bool takes(const ASSOCIATION& association, ASSOCIATION_RULE rule, int32_t value)
{
    switch (rule) {
    case ASSOCIATION_RULE_ACTIVE_ROSTER: return within(value, 15, 50);
    case ASSOCIATION_RULE_RESERVE_ROSTER: return value == 0 || within(value, 15, 50);
    case ASSOCIATION_RULE_EXPANDED_ROSTER:
        // With an active limit of 26 this accepts 0 or 26 to 70, so a nonzero expanded limit never
        // starts out below the active one.
        return value == 0 || within(value, association.rules_active_roster_limit, 70);
    case ASSOCIATION_RULE_SECONDARY_ROSTER: return value == 0 || within(value, 15, 70);
    case ASSOCIATION_RULE_FOREIGN_LIMIT: return within(value, -1, 10);
    case ASSOCIATION_RULE_FOREIGN_BASE:
    case ASSOCIATION_RULE_MINOR_OPTIONS:
    case ASSOCIATION_RULE_NO_REFUSING_ASSIGNMENT:
    case ASSOCIATION_RULE_SHARED_AMATEUR_DRAFT:
    case ASSOCIATION_RULE_SHARED_RULE5_DRAFT: return within(value, 0, 1);
    case ASSOCIATION_RULE_FOREIGN_PITCHERS:
    case ASSOCIATION_RULE_FOREIGN_HITTERS:
        // A foreigner limit of 3 allows 0 to 3 here. When that limit is 0 or -1 the range from 1
        // is empty, and 0 is the one value left.
        return value == 0 || within(value, 1, association.rules_foreigner_limit);
    case ASSOCIATION_RULE_WAIVER_DAYS: return within(value, 0, 50);
    case ASSOCIATION_RULE_DFA_DAYS: return within(value, 2, 50);
    case ASSOCIATION_RULE_DISABLED_LIST_DAYS: return within(value, 1, 30);
    case ASSOCIATION_RULE_FA_YEARS: return within(value, 0, 25);
    case ASSOCIATION_RULE_ARBITRATION_YEARS:
        return within(value, 0, highest_arbitration_years(association.rules_fa_minimum_years));
    case ASSOCIATION_RULE_MINOR_FA_YEARS: return within(value, 0, 12);
    case ASSOCIATION_RULE_DRAFT_ROUNDS: return within(value, 1, 100);
    case ASSOCIATION_RULE_GENERATE_ROUNDS: return within(value, 0, 150);
    case ASSOCIATION_RULE_REVEAL_DAYS: return within(value, 5, 75) && value % 5 == 0;
    // Kept to the ages a player has: a byte would take 255, or wrap a
    // larger number into a small limit.
    case ASSOCIATION_RULE_AGE_MINIMUM:
    case ASSOCIATION_RULE_AGE_MAXIMUM: return within(value, 0, 99);
    case ASSOCIATION_RULE_POSTSEASON_ROSTER: return within(value, 0, 1);
    }
    // Reached only by a rule number with no case above, which is therefore refused before store
    // sees it.
    return false;
}

// Tells set_association_rule whether rosters must be managed again after the change. A newly added
// rule falls to the default and leaves rosters alone until it is listed here.
bool changes_rosters(ASSOCIATION_RULE rule)
{
    switch (rule) {
    case ASSOCIATION_RULE_ACTIVE_ROSTER:
    case ASSOCIATION_RULE_RESERVE_ROSTER:
    case ASSOCIATION_RULE_EXPANDED_ROSTER:
    case ASSOCIATION_RULE_SECONDARY_ROSTER:
    case ASSOCIATION_RULE_FOREIGN_LIMIT:
    case ASSOCIATION_RULE_FOREIGN_BASE:
    case ASSOCIATION_RULE_FOREIGN_PITCHERS:
    case ASSOCIATION_RULE_FOREIGN_HITTERS: return true;
    default: return false;
    }
}

// Relies on takes having accepted the value, since the casts narrow without checking. The
// foreigner limit keeps a signed type because its range begins at -1.
void store(ASSOCIATION* a, ASSOCIATION_RULE rule, int32_t value)
{
    switch (rule) {
    case ASSOCIATION_RULE_ACTIVE_ROSTER: a->rules_active_roster_limit = uint16_t(value); break;
    case ASSOCIATION_RULE_RESERVE_ROSTER: a->reserve_roster_limit = uint16_t(value); break;
    case ASSOCIATION_RULE_EXPANDED_ROSTER: a->rules_expanded_roster_limit = uint16_t(value); break;
    case ASSOCIATION_RULE_SECONDARY_ROSTER: a->rules_secondary_roster_limit = uint16_t(value); break;
    case ASSOCIATION_RULE_FOREIGN_LIMIT: a->rules_foreigner_limit = int16_t(value); break;
    case ASSOCIATION_RULE_FOREIGN_BASE: a->foreign_limit_base = uint8_t(value); break;
    case ASSOCIATION_RULE_FOREIGN_PITCHERS: a->rules_foreigner_pitcher_limit = uint16_t(value); break;
    case ASSOCIATION_RULE_FOREIGN_HITTERS: a->rules_foreigner_hitter_limit = uint16_t(value); break;
    case ASSOCIATION_RULE_WAIVER_DAYS: a->rules_waiver_period_length = uint16_t(value); break;
    case ASSOCIATION_RULE_DFA_DAYS: a->rules_dfa_period_length = uint16_t(value); break;
    case ASSOCIATION_RULE_MINOR_OPTIONS: a->rules_minor_league_options = uint8_t(value); break;
    case ASSOCIATION_RULE_NO_REFUSING_ASSIGNMENT: a->disable_refuse_assignment = uint8_t(value); break;
    case ASSOCIATION_RULE_DISABLED_LIST_DAYS: a->disabled_list_length = uint8_t(value); break;
    case ASSOCIATION_RULE_FA_YEARS: a->rules_fa_minimum_years = uint16_t(value); break;
    case ASSOCIATION_RULE_ARBITRATION_YEARS: a->rules_salary_arbitration_minimum_years = uint16_t(value); break;
    case ASSOCIATION_RULE_MINOR_FA_YEARS: a->rules_minor_league_fa_minimum_years = uint16_t(value); break;
    case ASSOCIATION_RULE_SHARED_AMATEUR_DRAFT: a->shared_amateur_draft = uint8_t(value); break;
    case ASSOCIATION_RULE_SHARED_RULE5_DRAFT: a->shared_rule5_draft = uint8_t(value); break;
    case ASSOCIATION_RULE_DRAFT_ROUNDS: a->rules_amateur_draft_rounds = uint16_t(value); break;
    case ASSOCIATION_RULE_GENERATE_ROUNDS: a->generate_draft_rounds = uint8_t(value); break;
    case ASSOCIATION_RULE_REVEAL_DAYS: a->draft_pool_reveal_days = uint8_t(value); break;
    case ASSOCIATION_RULE_AGE_MINIMUM: a->roster_age_minimum = uint8_t(value); break;
    case ASSOCIATION_RULE_AGE_MAXIMUM: a->roster_age_maximum = uint8_t(value); break;
    case ASSOCIATION_RULE_POSTSEASON_ROSTER: a->postseason_roster_rules = value; break;
    }
}

bool is_day(const CALENDAR_DATE& date)
{
    // The month is tested first so that get_days_in_month is asked only about months 1 to 12.
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= get_days_in_month(date.year, date.month);
}

// Accepts null and answers false, so a failed lookup can be passed in directly. Listing and
// joining share this test, which keeps a league that is offered also eligible to join.
bool is_unassociated_top_league(const LEAGUE* league)
{
    return league && !league->deleted && league->parent_league_id == 0 && league->feeding_league_id == 0 &&
           league->association_id == 0;
}

WORLD* game_world()
{
    return current_database ? current_database->world : nullptr;
}

}  // namespace

// One year less than the free agency minimum, but at least 1: 6 years give 5, while 0, 1 and 2 all
// give 1.
int32_t highest_arbitration_years(int32_t fa_years)
{
    return fa_years - 1 > 1 ? fa_years - 1 : 1;
}

bool set_association_rule(ASSOCIATION* association, ASSOCIATION_RULE rule, int32_t value)
{
    if (!association || association->deleted || !takes(*association, rule, value))
        return false;
    store(association, rule, value);
    // A smaller foreign limit takes the limits below it along.
    if (rule == ASSOCIATION_RULE_FOREIGN_LIMIT) {
        // A limit of -1 or 0 gives 0 here, as a negative number cast to unsigned would become a
        // huge cap. Going from 5 to 2 cuts a pitcher limit of 4 to 2 and leaves a hitter limit of
        // 1 alone.
        const uint16_t most = uint16_t(value > 0 ? value : 0);
        if (association->rules_foreigner_pitcher_limit > most)
            association->rules_foreigner_pitcher_limit = most;
        if (association->rules_foreigner_hitter_limit > most)
            association->rules_foreigner_hitter_limit = most;
    }
    // Keeps the stored arbitration years within the range takes would accept. Lowering free agency
    // from 6 to 3 years cuts arbitration from 5 to 2; raising it changes nothing here.
    if (rule == ASSOCIATION_RULE_FA_YEARS &&
        association->rules_salary_arbitration_minimum_years > highest_arbitration_years(value))
        association->rules_salary_arbitration_minimum_years = uint16_t(highest_arbitration_years(value));
    // The new active limit is already stored, so the comparison inside uses it.
    if (rule == ASSOCIATION_RULE_ACTIVE_ROSTER)
        raise_expanded_roster(association);
    association->sync_league_rules();
    // Comes after the sync. With no world loaded this step is skipped, and the rule still counts
    // as set.
    if (changes_rosters(rule))
        if (WORLD* world = game_world())
            world->auto_manage_all_rosters(1);
    return true;
}

// Accepts decimal digits alone, so signs and spaces are refused and a foreigner limit of -1 can be
// set only through the numeric function.
bool set_association_rule_text(ASSOCIATION* association, ASSOCIATION_RULE rule, const char* text)
{
    if (!text || !*text)
        return false;
    // Read no further than a number any rule could take, so that a long
    // run of digits never overflows.
    constexpr int32_t BEYOND_EVERY_RULE = 100000;
    int32_t value = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9')
            return false;
        value = value * 10 + (*c - '0');
        // Checked after each digit, so value is at most 99999 before the next multiplication and
        // the result at most 999999, well inside int32_t.
        if (value >= BEYOND_EVERY_RULE)
            return false;
    }
    return set_association_rule(association, rule, value);
}

// Returns true only when it changed the limit. Zero stays zero, and a limit equal to or above the
// active one is kept. It does not sync the leagues; set_association_rule does so afterwards.
bool raise_expanded_roster(ASSOCIATION* association)
{
    if (!association || association->rules_expanded_roster_limit == 0 ||
        association->rules_expanded_roster_limit >= association->rules_active_roster_limit)
        return false;
    association->rules_expanded_roster_limit = association->rules_active_roster_limit;
    return true;
}

bool set_association_name(ASSOCIATION* association, const char* name)
{
    if (!association || !name || !*name || std::strlen(name) > size_t(NAME_MOST))
        return false;
    association->name.set(name);
    return true;
}

bool set_association_abbreviation(ASSOCIATION* association, const char* abbreviation)
{
    if (!association || !abbreviation || !*abbreviation || std::strlen(abbreviation) > size_t(NAME_MOST))
        return false;
    association->abbreviation.set(abbreviation);
    // The shared drafts' events carry the abbreviation in their names.
    association->sync_league_rules();
    return true;
}

ASSOCIATION_DATE_RESULT set_association_draft_date(ASSOCIATION* association, const CALENDAR_DATE& date)
{
    // The month has to be checked before the move below, or month 0 would be taken for an early
    // date and turned into March.
    if (!association || association->deleted || date.month < 1 || date.month > 12)
        return ASSOCIATION_DATE_REFUSED;
    CALENDAR_DATE taken = date;
    ASSOCIATION_DATE_RESULT result = ASSOCIATION_DATE_TAKEN;
    // January and February dates move to March of the same year, keeping the day if March has it:
    // 15 January becomes 15 March, and even 30 February becomes 30 March. A day outside March's
    // range becomes the 1st.
    if (taken.month <= 2) {
        if (taken.year < 0)
            taken.year = 0;
        taken.month = 3;
        if (taken.day < 1 || taken.day > get_days_in_month(taken.year, 3))
            taken.day = 1;
        result = ASSOCIATION_DATE_MOVED_TO_MARCH;
    }
    // Catches impossible days in the months that were not moved, such as 31 April. A moved date is
    // stored too, so its result is a success with a different date.
    if (!is_day(taken))
        return ASSOCIATION_DATE_REFUSED;
    association->draft_date = taken;
    association->sync_league_rules();
    return result;
}

ASSOCIATION_DATE_RESULT set_association_rule5_date(ASSOCIATION* association, const CALENDAR_DATE& date)
{
    if (!association || association->deleted || !is_day(date))
        return ASSOCIATION_DATE_REFUSED;
    association->rule5_date = date;
    association->sync_league_rules();
    return ASSOCIATION_DATE_TAKEN;
}

// Refuses any change while the playoffs are running. The stored flag has the opposite sense of the
// argument, and only switching off clears the slots and resets the series.
bool set_association_playoffs_enabled(ASSOCIATION* association, bool enabled)
{
    if (!association || association->deleted || association->playoffs_running)
        return false;
    association->disable_playoffs = enabled ? 0 : 1;
    if (!enabled) {
        association->clear_slots();
        association->reset_series();
    }
    return true;
}

void list_unassociated_top_leagues(PTRARRAY* list)
{
    if (!list)
        return;
    // Emptied before the world is looked up, so without a world the caller gets an empty list, not
    // old entries.
    list->remove_all();
    WORLD* world = game_world();
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        if (is_unassociated_top_league(league))
            list->add(league);
    }
}

bool join_league_to_association(ASSOCIATION* association, int32_t league_id)
{
    WORLD* world = game_world();
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!association || association->deleted || !is_unassociated_top_league(league))
        return false;
    // Added before the members are fetched, so the loop works from the membership after the
    // change. Draft orders are then created for every league fetched, not just the newcomer.
    association->add_league(league_id);
    PTRARRAY members;
    association->get_leagues(&members);
    for (int32_t i = 0; i < members.count; ++i) {
        auto* member = static_cast<LEAGUE*>(members.get(i));
        member->amateur_draft->create_draft_order();
        member->rule5_draft->create_draft_order();
        member->inaugural_draft->create_random_draft_order();
    }
    return true;
}

bool part_league_from_association(ASSOCIATION* association, int32_t league_id)
{
    // The last league cannot leave: of two members one may go, and a request for the other is then
    // refused.
    if (!association || association->deleted || association->leagues.size() <= 1 ||
        !association->has_league(league_id))
        return false;
    association->remove_league(league_id);
    return true;
}
