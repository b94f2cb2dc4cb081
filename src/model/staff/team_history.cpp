/*
 * Keeps one team's record of one year and moves it to and from a data device. A record takes its
 * league placement from the current database when it is built with a team id, or its fields from
 * the device when it is read. Reading and writing go through the same fields in the same order, so
 * a change to one needs the same change in the other. The player ids of a record live in
 * separately allocated cells that its list owns. A lookup over a list of records finds a team's
 * entry for a year, or makes it on request.
 */
#include "model/staff/team_history.h"

#include <cstdlib>

#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/team/team.h"

namespace {

// The cells come from malloc in add_history_id, so they must go back through free and not delete.
void delete_history_id(void* item) { std::free(item); }

// Field order and widths must match put_series. The chain stops at the first failed read, leaving
// the later fields as they were.
bool get_series(DATA_DEVICE* device, TEAM_HISTORY_SERIES& series)
{
    return read_long(device, &series.opponent_id) && read_short(device, &series.round)
           && read_char(device, &series.wins) && read_char(device, &series.opponent_wins);
}

bool put_series(DATA_DEVICE* device, const TEAM_HISTORY_SERIES& series)
{
    return write_long(device, series.opponent_id) && write_short(device, series.round)
           && write_char(device, series.wins) && write_char(device, series.opponent_wins);
}

}  // namespace

TEAM_HISTORY::TEAM_HISTORY(int32_t id) : team_id(id)
{
    // Set before anything can be added, so that the list knows how to release its cells from the
    // start.
    history_ids.delete_callback = delete_history_id;
    // An id of 0 skips the lookup and leaves the placement at its defaults.
    if (team_id != 0)
        fill_league_placement();
}

TEAM_HISTORY::~TEAM_HISTORY() { clear_history_ids(); }

// Copies the placement as it stands in the current database. With no database or no such team
// nothing changes; with a team whose league is not found, only the division falls to 0.
void TEAM_HISTORY::fill_league_placement()
{
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    if (!team)
        return;
    league_id = team->league_id;
    sub_league_id = team->sub_league_id;
    const LEAGUE* league = current_database->get_league(team->league_id);
    division_id = league ? league->get_division_of_team(team->sub_league_id, team_id) : 0;
}

void TEAM_HISTORY::remap_ids(const ID_CHANGE_MAP* map)
{
    team_id = map_changed_id(team_id, ID_KIND_TEAM, map);
    league_id = map_changed_id(league_id, ID_KIND_LEAGUE, map);
    best_hitter_id = map_changed_id(best_hitter_id, ID_KIND_PLAYER, map);
    best_pitcher_id = map_changed_id(best_pitcher_id, ID_KIND_PLAYER, map);
    best_rookie_id = map_changed_id(best_rookie_id, ID_KIND_PLAYER, map);
    // manager_id is mapped as a coach's id only when no human managed the team; otherwise it stays
    // untouched.
    if (!human_managed)
        manager_id = map_changed_id(manager_id, ID_KIND_COACH, map);
    for (TEAM_HISTORY_SERIES& series : playoff_series)
        series.opponent_id = map_changed_id(series.opponent_id, ID_KIND_TEAM, map);
    // The ids are changed inside their cells, so the list keeps its order, its count and its
    // allocations.
    for (int32_t i = 0; i < history_ids.count; ++i) {
        auto* cell = static_cast<int32_t*>(history_ids.get(i));
        *cell = map_changed_id(*cell, ID_KIND_PLAYER, map);
    }
}

// Gives the id a cell of its own. The list owns the cell once add succeeds; if add fails the cell
// is freed here, so a false result leaves nothing behind.
bool TEAM_HISTORY::add_history_id(int32_t player_id)
{
    auto* cell = static_cast<int32_t*>(std::malloc(sizeof(int32_t)));
    if (!cell)
        return false;
    *cell = player_id;
    if (!history_ids.add(cell)) {
        std::free(cell);
        return false;
    }
    return true;
}

int32_t TEAM_HISTORY::get_history_id(int32_t index) const
{
    const auto* cell = static_cast<const int32_t*>(history_ids.get(index));
    // A missing cell reads as 0, so callers cannot tell it from a stored 0.
    return cell ? *cell : 0;
}

void TEAM_HISTORY::clear_history_ids() { history_ids.remove_all(); }

// Expects a record whose id list is empty, as the ids read are appended. A false result can come
// halfway through, with the earlier fields already overwritten, so the record is then not fit for
// use.
bool TEAM_HISTORY::get_from_data_device(DATA_DEVICE* device)
{
    // The version is shared state and not part of the record, so it must be set for the file
    // before the first record is read. It decides which of the fields at the end are expected.
    const int32_t v = teams_file_version;
    TEAM_FINANCES& f = finances;
    if (!read_long(device, &team_id) || !read_char(device, &fired) || !read_long(device, &year))
        return false;
    if (!batting_stats.get_from_data_device(device) || !pitching_stats.get_from_data_device(device)
        || !fielding_stats.get_from_data_device(device))
        return false;
    if (!read_short(device, &g) || !read_short(device, &w) || !read_short(device, &l)
        || !read_short(device, &pos) || !read_double(device, &pct) || !read_double(device, &gb)
        || !read_short(device, &streak) || !read_short(device, &magic_number))
        return false;
    if (!read_long(device, &f.gate_revenue) || !read_long(device, &f.playoff_revenue)
        || !read_long(device, &f.media_revenue) || !read_long(device, &f.merchandising_revenue))
        return false;
    if (!read_short(device, &performance_score) || !read_char(device, &human_managed)
        || !read_char(device, &award_mark))
        return false;
    if (!read_long(device, &f.revenue_sharing) || !read_long(device, &f.cash)
        || !read_long(device, &f.player_expenses) || !read_long(device, &f.staff_expenses))
        return false;

    int32_t n = 0;
    if (!read_long(device, &n))
        return false;
    // Each id takes four bytes, so a count larger than the remaining bytes can hold is refused
    // before the loop: with 10 bytes left, at most 2 ids pass. Dividing the remainder instead of
    // multiplying n keeps a huge count from overflowing.
    if (n < 0 || n > device->remaining() / 4) {
        // No read has failed at this point, so the device's error has to be set by hand; the same
        // goes for an id that cannot be added below.
        device->error = 1;
        return false;
    }
    for (int32_t i = 0; i < n; ++i) {
        int32_t player_id = 0;
        if (!read_long(device, &player_id))
            return false;
        if (!add_history_id(player_id)) {
            device->error = 1;
            return false;
        }
    }

    if (!read_short(device, &f.fan_interest) || !read_short(device, &f.fan_loyalty)
        || !read_short(device, &f.fan_modifier) || !read_long(device, &f.national_media_contract)
        || !read_long(device, &f.national_media_contract_expires) || !read_short(device, &f.market)
        || !read_long(device, &f.budget) || !read_long(device, &f.attendance))
        return false;
    if (!read_long(device, &best_hitter_id) || !read_long(device, &best_pitcher_id)
        || !read_long(device, &best_rookie_id) || !read_long(device, &manager_id)
        || !read_char(device, &made_playoffs) || !read_char(device, &won_playoffs)
        || !read_char(device, &position_in_division))
        return false;
    // No count is stored for the series, so the length of playoff_series is itself part of the
    // file layout.
    for (TEAM_HISTORY_SERIES& series : playoff_series)
        if (!get_series(device, series))
            return false;
    if (!read_long(device, &league_id) || !read_long(device, &sub_league_id)
        || !read_long(device, &division_id))
        return false;
    if (!name.get_from_data_device(device) || !nickname.get_from_data_device(device)
        || !abbr.get_from_data_device(device))
        return false;

    // From here on the fields depend on the file's version. An older file lacks them, and they
    // keep the values the record already had. The blocks must stay in this order, which is the
    // order in which they are written.
    if (v >= TEAM_HISTORY_CASH_VERSION
        && (!read_long(device, &f.cash_from_owner) || !read_long(device, &f.cash_from_trades)))
        return false;
    if (v >= TEAM_HISTORY_LOCAL_MEDIA_VERSION
        && (!read_long(device, &f.local_media_contract)
            || !read_long(device, &f.local_media_contract_expires)
            || !read_long(device, &f.development_budget)))
        return false;
    if (v >= TEAM_HISTORY_DRAFT_BUDGET_VERSION && !read_long(device, &f.draft_budget))
        return false;
    if (v >= TEAM_HISTORY_DRAFT_SPENT_VERSION && !read_long(device, &f.draft_signing_spent))
        return false;
    if (v >= TEAM_HISTORY_PERSON_ROLE_VERSION && !read_char(device, &person_role))
        return false;
    return true;
}

// Writes the full layout without looking at a version, so the version saved for the file must
// reach each of the constants tested in get_from_data_device, or the reader would take the last
// fields for the start of the next data.
bool TEAM_HISTORY::put_to_data_device(DATA_DEVICE* device)
{
    const TEAM_FINANCES& f = finances;
    if (!write_long(device, team_id) || !write_char(device, fired) || !write_long(device, year))
        return false;
    if (!batting_stats.put_to_data_device(device) || !pitching_stats.put_to_data_device(device)
        || !fielding_stats.put_to_data_device(device))
        return false;
    if (!write_short(device, g) || !write_short(device, w) || !write_short(device, l)
        || !write_short(device, pos) || !write_double(device, pct) || !write_double(device, gb)
        || !write_short(device, streak) || !write_short(device, magic_number))
        return false;
    if (!write_long(device, f.gate_revenue) || !write_long(device, f.playoff_revenue)
        || !write_long(device, f.media_revenue) || !write_long(device, f.merchandising_revenue))
        return false;
    if (!write_short(device, performance_score) || !write_char(device, human_managed)
        || !write_char(device, award_mark))
        return false;
    if (!write_long(device, f.revenue_sharing) || !write_long(device, f.cash)
        || !write_long(device, f.player_expenses) || !write_long(device, f.staff_expenses))
        return false;
    // The count goes first because the reader uses it to know how many ids follow. A null cell is
    // written as 0 and not skipped, which keeps the count true.
    if (!write_long(device, history_ids.count))
        return false;
    for (int32_t i = 0; i < history_ids.count; ++i)
        if (!write_long(device, get_history_id(i)))
            return false;
    if (!write_short(device, f.fan_interest) || !write_short(device, f.fan_loyalty)
        || !write_short(device, f.fan_modifier) || !write_long(device, f.national_media_contract)
        || !write_long(device, f.national_media_contract_expires) || !write_short(device, f.market)
        || !write_long(device, f.budget) || !write_long(device, f.attendance))
        return false;
    if (!write_long(device, best_hitter_id) || !write_long(device, best_pitcher_id)
        || !write_long(device, best_rookie_id) || !write_long(device, manager_id)
        || !write_char(device, made_playoffs) || !write_char(device, won_playoffs)
        || !write_char(device, position_in_division))
        return false;
    for (const TEAM_HISTORY_SERIES& series : playoff_series)
        if (!put_series(device, series))
            return false;
    if (!write_long(device, league_id) || !write_long(device, sub_league_id)
        || !write_long(device, division_id))
        return false;
    if (!name.put_to_data_device(device) || !nickname.put_to_data_device(device)
        || !abbr.put_to_data_device(device))
        return false;
    return write_long(device, f.cash_from_owner) && write_long(device, f.cash_from_trades)
           && write_long(device, f.local_media_contract)
           && write_long(device, f.local_media_contract_expires)
           && write_long(device, f.development_budget) && write_long(device, f.draft_budget)
           && write_long(device, f.draft_signing_spent) && write_char(device, person_role);
}

// Returns the team's entry for the year, or null if there is none and none may be made. When a new
// entry opens a year that no team has in the list yet, the caller's experience counter, if given,
// goes up by one.
TEAM_HISTORY* find_or_add_team_history(PTRARRAY& entries, int32_t team_id, int32_t year, bool create,
                                       uint8_t* experience)
{
    bool year_seen = false;
    // The search runs from the end, so of two entries for the same team and year the one added
    // later is returned.
    for (int32_t i = entries.count - 1; i >= 0; --i) {
        auto* entry = static_cast<TEAM_HISTORY*>(entries.get(i));
        if (!entry || entry->year != year)
            continue;
        if (entry->team_id == team_id)
            return entry;
        // Another team's entry for this year is enough: the year has then been counted already.
        year_seen = true;
    }
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    // This comes before the counter is touched, so a call that makes no entry never raises the
    // experience.
    if (!create || !team)
        return nullptr;
    // A second team in the same year adds an entry but no experience. The test against 255 keeps
    // the one-byte counter from wrapping round to 0.
    if (!year_seen && experience && *experience < 255)
        ++*experience;
    auto* entry = new TEAM_HISTORY(team_id);
    // The constructor fills the placement but not the year, and without it the next search would
    // miss this entry and add another.
    entry->year = year;
    entry->league_id = team->league_id;
    entries.add(entry);
    return entry;
}
