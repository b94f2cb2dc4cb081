/*
 * Keeps a group of leagues that share rules, drafts and playoffs, and stores it as one record.
 * Member leagues are held as ids and looked up in the game world when needed, so the loops over
 * members pass over an id that finds no league. Adding or removing a league updates both the id
 * list here and the association id in the league and its drafts. The rules live here and reach the
 * leagues only when sync_league_rules copies them, which also renames and dates the matching
 * league events. Reading and writing must keep the same field order, with version checks on the
 * reading side for older data.
 */
#include "model/world/association.h"

#include <algorithm>
#include <cstring>

#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league_event.h"
#include "model/league/league_version.h"
#include "model/season/playoff_series.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/world.h"

namespace {

// The lists store untyped pointers, so the cast back to the real type is needed for its destructor
// to run.
void delete_series(void* item) { delete static_cast<PLAYOFF_SERIES*>(item); }
void delete_slot(void* item) { delete static_cast<PLAYOFF_SLOT*>(item); }

// Gives null when there is no game world, so callers must test the result before using it.
LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = get_game_world();
    return world ? world->get_league(league_id) : nullptr;
}

// A count read from the file, checked against what is left before anything
// is allocated for it.
bool read_count(DATA_DEVICE* device, int32_t item_size, int32_t* count)
{
    if (!read_long(device, count))
        return false;
    // Dividing what is left, instead of multiplying the count, avoids an overflow. With 40 bytes
    // left and items of 4 bytes, a count of 10 passes and 11 marks the device as failed.
    if (*count < 0 || *count > device->remaining() / item_size) {
        device->error = 1;
        return false;
    }
    return true;
}

// Adds the series read to whatever the list already holds, so callers empty it first. After a
// failure the series read so far stay in the list.
bool read_series_list(DATA_DEVICE* device, PTRARRAY* list)
{
    int32_t n = 0;
    if (!read_count(device, PLAYOFF_SERIES_RECORD_SIZE, &n))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        PLAYOFF_SERIES* series = new PLAYOFF_SERIES;
        if (!series->get_from_data_device(device)) {
            delete series;
            return false;
        }
        // A series the list did not take has no owner yet, so it is deleted here.
        if (!list->add(series)) {
            delete series;
            return false;
        }
    }
    return true;
}

// Writes the count and then the records, as read_series_list expects them. The entries are used
// without a null check, so the list must not hold null.
bool write_series_list(DATA_DEVICE* device, const PTRARRAY& list)
{
    if (!write_long(device, list.count))
        return false;
    for (int32_t i = 0; i < list.count; ++i)
        if (!static_cast<const PLAYOFF_SERIES*>(list.get(i))->put_to_data_device(device))
            return false;
    return true;
}

// Serves both directions, so a group of words is read in the order it was written. It stops at the
// first failure; when reading, the values before that point have already been replaced.
bool transfer_ushorts(DATA_DEVICE* device, uint16_t* values, int n, bool reading)
{
    for (int i = 0; i < n; ++i)
        if (reading ? !read_ushort(device, &values[i]) : !write_ushort(device, values[i]))
            return false;
    return true;
}

// Works on a copy, so the abbreviation passed in stays as it is. The text must bring its own
// leading space.
KELM_STRING prefixed(const KELM_STRING& abbreviation, const char* text)
{
    KELM_STRING result(abbreviation);
    result.append(text);
    return result;
}

// An event of the type and league that is not over and falls on today.
bool has_open_event_today(const WORLD& world, int32_t league_id, int32_t type)
{
    for (int32_t i = 0; i < world.league_events.count; ++i) {
        const LEAGUE_EVENT* event = static_cast<const LEAGUE_EVENT*>(world.league_events.get(i));
        if (event && event->league_id == league_id && event->type == type && !event->event_over
            && event->start_date.equals(world.current_date))
            return true;
    }
    return false;
}

// Changes the name of the one event that find_event returns and leaves its date alone; without
// such an event nothing happens.
void rename_last_event(WORLD& world, int32_t league_id, int32_t type, const KELM_STRING& text)
{
    LEAGUE_EVENT* event = world.find_event(league_id, type);
    if (event)
        event->name = text;
}

}  // namespace

ASSOCIATION::ASSOCIATION()
{
    // The callbacks are set before anything can be added, because the lists own their items and
    // remove_all relies on these to free them.
    playoff_history.delete_callback = delete_series;
    series.delete_callback = delete_series;
    slots.delete_callback = delete_slot;
    // Default playoffs: the first round has length 5 and later ones 7. The names count from 1, so
    // index 0 becomes "Round 1".
    for (int r = 0; r < ASSOCIATION_PLAYOFF_ROUNDS; ++r) {
        series_length[r] = r == 0 ? 5 : 7;
        series_format[r] = 3;
        round_names[r].set("Round ");
        round_names[r].append_int(r + 1);
    }
}

ASSOCIATION::~ASSOCIATION() = default;

bool ASSOCIATION::get_from_data_device(DATA_DEVICE* device)
{
    // A negative version means that none was set by a load. The version this code writes is then
    // assumed, so a record just written can be read back.
    int32_t data_version = loaded_data_version >= 0 ? loaded_data_version : ASSOCIATION_WRITTEN_DATA_VERSION;
    return get_from_data_device(device, data_version, loaded_league_version);
}

// When this returns false the object may be half filled: the old lists are gone and the fields
// read before the failure keep their new values.
bool ASSOCIATION::get_from_data_device(DATA_DEVICE* device, int32_t data_version, int32_t league_version)
{
    // A text whose length overruns the data fails without marking the
    // device; the record's failure always does.
    if (read_record(device, data_version, league_version))
        return true;
    device->error = 1;
    return false;
}

// Must follow put_to_data_device field by field. A block newer than the data is skipped, and its
// fields keep the values they had before the call.
bool ASSOCIATION::read_record(DATA_DEVICE* device, int32_t data_version, int32_t league_version)
{
    // The lists are emptied first, so that reading into a used object replaces its contents
    // instead of adding to them.
    leagues.clear();
    series.remove_all();
    slots.remove_all();
    playoff_history.remove_all();

    int32_t league_count = 0;
    // The 4 is the size in bytes of one league id, which limits the count to the ids that can
    // still follow.
    if (!read_long(device, &association_id) || !name.get_from_data_device(device)
        || !abbreviation.get_from_data_device(device) || !read_count(device, 4, &league_count))
        return false;
    leagues.reserve(static_cast<size_t>(league_count));
    for (int32_t i = 0; i < league_count; ++i) {
        int32_t id = 0;
        if (!read_long(device, &id))
            return false;
        leagues.push_back(id);
    }

    // Data older than this version has no rules or playoff settings; reading goes straight on to
    // the deleted flag.
    if (data_version >= ASSOCIATION_RULES_DATA_VERSION) {
        // Ten rules lie next to each other in the data and are read into a scratch array first. If
        // that fails, none of the ten fields has changed. The index of each word is part of the
        // format and must match the array built when writing.
        uint16_t rule_words[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        if (!read_char(device, &disable_playoffs) || !read_char(device, &generate_draft_rounds)
            || !read_ushort(device, &reserve_roster_limit) || !read_char(device, &disable_refuse_assignment)
            || !read_char(device, &shared_rule5_draft) || !read_char(device, &rules_minor_league_options)
            || !read_char(device, &shared_amateur_draft) || !read_char(device, &rules_fa_compensation)
            || !transfer_ushorts(device, rule_words, 10, true))
            return false;
        rules_active_roster_limit = rule_words[0];
        rules_secondary_roster_limit = rule_words[1];
        rules_expanded_roster_limit = rule_words[2];
        rules_min_service_days = rule_words[3];
        rules_waiver_period_length = rule_words[4];
        rules_dfa_period_length = rule_words[5];
        rules_fa_minimum_years = rule_words[6];
        rules_salary_arbitration_minimum_years = rule_words[7];
        rules_minor_league_fa_minimum_years = rule_words[8];
        rules_amateur_draft_rounds = rule_words[9];
        if (!read_char(device, &foreign_limit_base) || !read_ushort(device, &rules_foreigner_pitcher_limit)
            || !read_ushort(device, &rules_foreigner_hitter_limit) || !read_short(device, &rules_foreigner_limit)
            || !draft_date.get_from_data_device(device) || !rule5_date.get_from_data_device(device)
            || !transfer_ushorts(device, series_length, ASSOCIATION_PLAYOFF_ROUNDS, true))
            return false;
        for (KELM_STRING& round_name : round_names)
            if (!round_name.get_from_data_device(device))
                return false;
        if (!read_ushort(device, &playoff_rounds) || !read_ushort(device, &playoff_mode)
            || !read_ushort(device, &current_round) || !read_ushort(device, &wild_cards)
            || !read_char(device, &roster_age_minimum) || !read_long(device, &champion_id)
            || !read_long(device, &postseason_roster_rules) || !read_char(device, &roster_age_maximum)
            || !read_series_list(device, &series))
            return false;

        // This block depends on the league version, while the other optional parts depend on the
        // data version. Both numbers must therefore be right for the fields after it to line up.
        if (league_version >= ASSOCIATION_PLAYOFF_LEAGUE_VERSION) {
            int32_t slot_count = 0;
            if (!read_char(device, &playoffs_running) || !read_long(device, &qualifying_mode)
                || !transfer_ushorts(device, series_format, ASSOCIATION_PLAYOFF_ROUNDS, true)
                || !transfer_ushorts(device, matchup_mode, ASSOCIATION_PLAYOFF_ROUNDS, true)
                || !read_count(device, PLAYOFF_SLOT_RECORD_SIZE, &slot_count))
                return false;
            // A slot belongs to this loop until the list accepts it, so both failure paths delete
            // it.
            for (int32_t i = 0; i < slot_count; ++i) {
                PLAYOFF_SLOT* slot = new PLAYOFF_SLOT;
                if (!slot->get_from_data_device(device)) {
                    delete slot;
                    return false;
                }
                if (!slots.add(slot)) {
                    delete slot;
                    return false;
                }
            }
        }
    }

    // These two bytes are present in every data version, which is why they stand outside the
    // version checks.
    if (!read_char(device, &deleted) || !read_char(device, &draft_pool_reveal_days))
        return false;
    // Later additions follow at the end, each with its own version. The check comes first in the
    // condition, so for older data nothing is read and the missing field is not a failure.
    if (data_version >= ASSOCIATION_DL_DATA_VERSION && !read_char(device, &disabled_list_length))
        return false;
    if (data_version >= ASSOCIATION_HISTORY_DATA_VERSION && !read_series_list(device, &playoff_history))
        return false;
    if (data_version >= ASSOCIATION_LATER_ROUNDS_DATA_VERSION && !read_long(device, &later_round_matchups))
        return false;
    if (data_version >= ASSOCIATION_SEEDING_DATA_VERSION && !read_char(device, &wildcards_seeded_lowest))
        return false;

    // Arbitration cannot need more years than free agency. With 7 against 6 the value becomes 0,
    // while 6 against 6 is kept. This runs for all versions, after the last field was read.
    if (rules_salary_arbitration_minimum_years > rules_fa_minimum_years)
        rules_salary_arbitration_minimum_years = 0;
    // A negative team id becomes 0, the value reset_series uses for no champion.
    if (champion_id < 0)
        champion_id = 0;
    // Only 0 and 1 are accepted; another stored value, such as 2, falls back to 0.
    if (postseason_roster_rules != 0 && postseason_roster_rules != 1)
        postseason_roster_rules = 0;
    return true;
}

// Writes every block without version checks, so the output always has the newest layout. A field
// added here needs a place and a version check in read_record, or everything behind it shifts. The
// first failed write ends the call with false.
bool ASSOCIATION::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_long(device, association_id) || !name.put_to_data_device(device)
        || !abbreviation.put_to_data_device(device) || !write_long(device, static_cast<int32_t>(leagues.size())))
        return false;
    for (int32_t id : leagues)
        if (!write_long(device, id))
            return false;

    // The order of these ten is fixed by the indexes read_record uses: the active roster limit is
    // word 0 and the draft rounds are word 9.
    uint16_t rule_words[] = {rules_active_roster_limit,   rules_secondary_roster_limit,
                             rules_expanded_roster_limit, rules_min_service_days,
                             rules_waiver_period_length,  rules_dfa_period_length,
                             rules_fa_minimum_years,      rules_salary_arbitration_minimum_years,
                             rules_minor_league_fa_minimum_years, rules_amateur_draft_rounds};
    if (!write_char(device, disable_playoffs) || !write_char(device, generate_draft_rounds)
        || !write_ushort(device, reserve_roster_limit) || !write_char(device, disable_refuse_assignment)
        || !write_char(device, shared_rule5_draft) || !write_char(device, rules_minor_league_options)
        || !write_char(device, shared_amateur_draft) || !write_char(device, rules_fa_compensation)
        || !transfer_ushorts(device, rule_words, 10, false) || !write_char(device, foreign_limit_base)
        || !write_ushort(device, rules_foreigner_pitcher_limit) || !write_ushort(device, rules_foreigner_hitter_limit)
        || !write_short(device, rules_foreigner_limit) || !draft_date.put_to_data_device(device)
        || !rule5_date.put_to_data_device(device)
        || !transfer_ushorts(device, series_length, ASSOCIATION_PLAYOFF_ROUNDS, false))
        return false;
    for (KELM_STRING& round_name : round_names)
        if (!round_name.put_to_data_device(device))
            return false;
    if (!write_ushort(device, playoff_rounds) || !write_ushort(device, playoff_mode)
        || !write_ushort(device, current_round) || !write_ushort(device, wild_cards)
        || !write_char(device, roster_age_minimum) || !write_long(device, champion_id) || !write_long(device, postseason_roster_rules)
        || !write_char(device, roster_age_maximum) || !write_series_list(device, series)
        || !write_char(device, playoffs_running) || !write_long(device, qualifying_mode)
        || !transfer_ushorts(device, series_format, ASSOCIATION_PLAYOFF_ROUNDS, false)
        || !transfer_ushorts(device, matchup_mode, ASSOCIATION_PLAYOFF_ROUNDS, false)
        || !write_long(device, slots.count))
        return false;
    // The slot count was written just before, so exactly that many records must follow.
    for (int32_t i = 0; i < slots.count; ++i)
        if (!static_cast<const PLAYOFF_SLOT*>(slots.get(i))->put_to_data_device(device))
            return false;
    // The operands run from left to right, so this chain also sets the order of the last fields in
    // the data.
    return write_char(device, deleted) && write_char(device, draft_pool_reveal_days)
        && write_char(device, disabled_list_length) && write_series_list(device, playoff_history)
        && write_long(device, later_round_matchups) && write_char(device, wildcards_seeded_lowest);
}

// Looks at the first id only. If that id finds no league the result is null, even when later
// members exist.
LEAGUE* ASSOCIATION::get_first_league() const
{
    return leagues.empty() ? nullptr : find_league(leagues.front());
}

// Checks the id list alone, so it needs no game world and may be true for an id that finds no
// league.
bool ASSOCIATION::has_league(int32_t league_id) const
{
    return std::find(leagues.begin(), leagues.end(), league_id) != leagues.end();
}

// Replaces the contents of the list with the member leagues in the order they joined. Ids without
// a league are left out, so the list can be shorter than the membership.
void ASSOCIATION::get_leagues(PTRARRAY* list) const
{
    list->remove_all();
    for (int32_t id : leagues)
        if (LEAGUE* league = find_league(id))
            list->add(league);
}

// The list is emptied once, ahead of the loop, and then the same list is handed to each league
// found.
void ASSOCIATION::get_teams(PTRARRAY* list) const
{
    list->remove_all();
    for (int32_t id : leagues)
        if (const LEAGUE* league = find_league(id))
            league->get_teams(list, false);
}

// Sums over the leagues found; an id without a league adds nothing, and an empty association gives
// 0.
int32_t ASSOCIATION::count_teams() const
{
    int32_t n = 0;
    for (int32_t id : leagues)
        if (const LEAGUE* league = find_league(id))
            n += league->count_teams(-1);
    return n;
}

// Sets both sides of the link: the id here, and the association id in the league and its four
// drafts. The association needs its own id before this call. An unknown league changes nothing,
// and the rules are not copied until sync_league_rules runs.
void ASSOCIATION::add_league(int32_t league_id)
{
    LEAGUE* league = find_league(league_id);
    if (!league)
        return;
    leagues.push_back(league_id);
    league->association_id = association_id;
    league->amateur_draft->association_id = association_id;
    league->inaugural_draft->association_id = association_id;
    league->free_agent_draft->association_id = association_id;
    league->rule5_draft->association_id = association_id;
}

void ASSOCIATION::remove_league(int32_t league_id)
{
    if (LEAGUE* league = find_league(league_id)) {
        // Removes every entry with this id, not just the first.
        leagues.erase(std::remove(leagues.begin(), leagues.end(), league_id), leagues.end());
        league->association_id = 0;
        league->amateur_draft->association_id = 0;
        league->inaugural_draft->association_id = 0;
        league->free_agent_draft->association_id = 0;
        league->rule5_draft->association_id = 0;
        // The draft orders are rebuilt after the association ids were set to 0, so the drafts no
        // longer point to the association when their order is made.
        league->amateur_draft->create_draft_order();
        league->rule5_draft->create_draft_order();
        league->inaugural_draft->create_random_draft_order();
    }
    // The playoff setup was made for the old membership, so series, slots and champion are dropped
    // and the playoffs stay off until they are enabled again.
    clear_series();
    clear_slots();
    reset_series();
    disable_playoffs = 1;
}

// Frees the series through their callback. The champion and the playoff history are kept.
void ASSOCIATION::clear_series()
{
    series.remove_all();
}

// Goes one step further than clear_series and forgets the champion too.
void ASSOCIATION::reset_series()
{
    clear_series();
    champion_id = 0;
}

void ASSOCIATION::clear_slots()
{
    slots.remove_all();
    for (int32_t id : leagues) {
        const LEAGUE* league = find_league(id);
        if (league && league->playoffs_disabled)
            std::memset(qualification_table, 0, sizeof qualification_table);
    }
}

// Copies in one direction, from the association to its leagues, and overwrites what a league had
// set for itself. It needs the game world for the events and does nothing without one. It can be
// run again after each rule change.
void ASSOCIATION::sync_league_rules()
{
    WORLD* world = get_game_world();
    if (!world)
        return;
    PTRARRAY members;
    get_leagues(&members);
    for (int32_t i = 0; i < members.count; ++i) {
        // No null check is needed, since get_leagues adds only leagues it found.
        LEAGUE* league = static_cast<LEAGUE*>(members.get(i));
        int32_t id = league->league_id;

        league->rules_active_roster_limit = rules_active_roster_limit;
        league->rules_expanded_roster_limit = rules_expanded_roster_limit;
        league->foreign_limit_by_team_nation = foreign_limit_base;
        league->rules_foreigner_limit = rules_foreigner_limit;
        league->rules_foreigner_hitter_limit = rules_foreigner_hitter_limit;
        league->rules_foreigner_pitcher_limit = rules_foreigner_pitcher_limit;
        // A league with minor leagues of its own keeps its reserve limit.
        if (!league->has_minor_leagues())
            league->reserve_roster_limit = reserve_roster_limit;
        league->refuse_assignment_disabled = disable_refuse_assignment;
        league->rules_fa_compensation = rules_fa_compensation;
        league->rules_minor_league_options = rules_minor_league_options;
        league->rules_secondary_roster_limit = rules_secondary_roster_limit;
        league->rules_waiver_period_length = rules_waiver_period_length;
        league->rules_dfa_period_length = rules_dfa_period_length;
        league->rules_fa_minimum_years = rules_fa_minimum_years;
        league->rules_minor_league_fa_minimum_years = rules_minor_league_fa_minimum_years;
        league->rules_salary_arbitration_minimum_years = rules_salary_arbitration_minimum_years;
        league->draft_date = draft_date;
        league->rules_amateur_draft_rounds = rules_amateur_draft_rounds;
        league->draft_generate_rounds = generate_draft_rounds;
        league->draft_pool_reveal_days = draft_pool_reveal_days;

        if (league->rules_expanded_roster_limit > 0) {
            // An expansion already on the calendar keeps its date, so repeated calls do not add a
            // second event.
            if (!world->is_event_upcoming(LEAGUE_EVENT_ROSTER_EXPANSION, id, 0)) {
                // Expansion comes after about four fifths of the season. If the last game is 183
                // days after opening day, 183 / 5 is 36 in whole numbers, and the rosters expand
                // 147 days after opening day. The date must be set before the event is added with
                // it.
                int32_t d = league->get_last_scheduled_game_date().days_since(league->start_date);
                league->roster_expand_date = league->start_date;
                league->roster_expand_date.add_days(d - d / 5);
                world->add_event(league->roster_expand_date, LEAGUE_EVENT_ROSTER_EXPANSION, id,
                                 prefixed(league->abbr, " Roster Expansion").c_str());
            }
        } else {
            // Without expanded rosters the league's postseason roster setting goes back to 0.
            league->postseason_roster_rules = 0;
        }

        bool first_year_pending = world->is_event_upcoming(LEAGUE_EVENT_FIRST_YEAR_DRAFT, id, 0);
        // An event due today that is not over counts as well, so it still gets the right name on
        // its own day.
        auto names_draft_event = [&](int32_t type) {
            return world->is_event_upcoming(type, id, 0) || has_open_event_today(*world, id, type);
        };
        if (shared_amateur_draft) {
            // A shared draft forces the amateur draft on in every member league, even where it was
            // off.
            league->rules_amateur_draft = 1;
            league->amateur_draft->association_id = association_id;
            if (first_year_pending) {
                if (LEAGUE_EVENT* draft_event = world->find_event(id, LEAGUE_EVENT_FIRST_YEAR_DRAFT)) {
                    // Uses the league's draft date, which was copied from the association further
                    // up, so that copy has to come first.
                    draft_event->start_date = league->draft_date;
                    draft_event->name = prefixed(abbreviation, " First-Year Player Draft");
                }
                if (LEAGUE_EVENT* pool_event = world->find_event(id, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED)) {
                    pool_event->name = prefixed(abbreviation, " First-Year Player Draft Pool Is Published");
                    pool_event->start_date = league->draft_date;
                    // The pool is published the given number of days before the draft: with the
                    // draft on the 20th and 10 days, on the 10th. The start date is set to the
                    // draft date first, because the days are taken from it.
                    pool_event->start_date.subtract_days(draft_pool_reveal_days);
                    // A new draft date or number of days can put the publication in the past. The
                    // player list is then built at once, and if the pool is not shown yet, its
                    // event moves to tomorrow so that it still lies ahead.
                    if (world->current_date.is_later_than(pool_event->start_date)) {
                        league->amateur_draft->build_eligible_player_list();
                        if (!league->show_draft_pool) {
                            pool_event->start_date = world->current_date;
                            pool_event->start_date.add_days(1);
                        }
                    }
                }
            }
            if (names_draft_event(LEAGUE_EVENT_INAUGURAL_DRAFT))
                rename_last_event(*world, id, LEAGUE_EVENT_INAUGURAL_DRAFT, prefixed(abbreviation, " Inaugural Draft"));
            if (names_draft_event(LEAGUE_EVENT_FREE_AGENT_DRAFT))
                rename_last_event(*world, id, LEAGUE_EVENT_FREE_AGENT_DRAFT,
                                  prefixed(abbreviation, " Free Agent Draft"));
        } else {
            // Each league drafts for itself again. The association ids are cleared before the
            // orders are made, as in remove_league.
            league->amateur_draft->association_id = 0;
            league->inaugural_draft->association_id = 0;
            league->free_agent_draft->association_id = 0;
            league->inaugural_draft->create_random_draft_order();
            league->free_agent_draft->create_random_draft_order();
            league->amateur_draft->create_draft_order();
            if (first_year_pending) {
                // The plain names replace the ones that carried the association's abbreviation.
                rename_last_event(*world, id, LEAGUE_EVENT_FIRST_YEAR_DRAFT, KELM_STRING("First-Year Player Draft"));
                rename_last_event(*world, id, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED,
                                  KELM_STRING("First-Year Player Draft Pool Is Published"));
            }
            if (names_draft_event(LEAGUE_EVENT_INAUGURAL_DRAFT))
                rename_last_event(*world, id, LEAGUE_EVENT_INAUGURAL_DRAFT, KELM_STRING("Inaugural Draft"));
            if (names_draft_event(LEAGUE_EVENT_FREE_AGENT_DRAFT))
                rename_last_event(*world, id, LEAGUE_EVENT_FREE_AGENT_DRAFT, KELM_STRING("Free Agent Draft"));
        }

        league->rule_5_draft_date = rule5_date;

        bool rule5_pending = world->is_event_upcoming(LEAGUE_EVENT_RULE_5_DRAFT, 0, 0);
        KELM_STRING rule5_text;
        // Sharing switches the Rule-5 draft on for the league. Without sharing the league's own
        // switch is left as it is, and its draft order is rebuilt once the association id is
        // cleared.
        if (shared_rule5_draft) {
            league->rules_rule_5 = 1;
            league->rule5_draft->association_id = association_id;
            rule5_text = prefixed(abbreviation, " Rule-5 Draft");
        } else {
            league->rule5_draft->association_id = 0;
            league->rule5_draft->create_draft_order();
            rule5_text.set("Rule-5 Draft");
        }
        if (rule5_pending) {
            // Both branches have chosen the name by now. The date comes from the association
            // whether or not the draft is shared.
            if (LEAGUE_EVENT* event = world->find_event(id, LEAGUE_EVENT_RULE_5_DRAFT)) {
                event->start_date = rule5_date;
                event->name = rule5_text;
            }
        }
    }
}

// Replaces stored ids after leagues or teams were renumbered; without a map nothing changes. The
// kind passed along matters, because the same number can be both a league and a team.
void ASSOCIATION::remap_ids(const ID_CHANGE_MAP* map)
{
    if (!map)
        return;
    for (int32_t& id : leagues)
        id = map_changed_id(id, ID_KIND_LEAGUE, map);
    for (int32_t i = 0; i < slots.count; ++i) {
        PLAYOFF_SLOT* slot = static_cast<PLAYOFF_SLOT*>(slots.get(i));
        slot->league_id = map_changed_id(slot->league_id, ID_KIND_LEAGUE, map);
    }
    // The winner is stored as a team id as well, so it has to change together with the two
    // opponents or it would match neither of them.
    for (int32_t i = 0; i < series.count; ++i) {
        PLAYOFF_SERIES* s = static_cast<PLAYOFF_SERIES*>(series.get(i));
        s->team_id0 = map_changed_id(s->team_id0, ID_KIND_TEAM, map);
        s->team_id1 = map_changed_id(s->team_id1, ID_KIND_TEAM, map);
        s->winner = map_changed_id(s->winner, ID_KIND_TEAM, map);
    }
    champion_id = map_changed_id(champion_id, ID_KIND_TEAM, map);
    for (int32_t i = 0; i < playoff_history.count; ++i) {
        PLAYOFF_SERIES* s = static_cast<PLAYOFF_SERIES*>(playoff_history.get(i));
        s->team_id0 = map_changed_id(s->team_id0, ID_KIND_TEAM, map);
        s->team_id1 = map_changed_id(s->team_id1, ID_KIND_TEAM, map);
    }
}
