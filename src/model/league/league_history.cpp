/*
 * Builds, saves and loads the snapshot of one league season. Reader and writer pass through the
 * same fields in the same order, with small helpers for the id arrays and for the series list,
 * which is preceded by its count. The structure is a deep copy of a live league, so later changes
 * to that league's divisions do not reach the snapshot. The team getters walk that copy and look
 * its ids up in the current database.
 */
#include "model/league/league_history.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_version.h"
#include "model/league/sub_league_list.h"
#include "model/season/playoff_series.h"
#include "model/world/world.h"

namespace {

// The list holds untyped pointers, so the cast is what makes the series' own destructor run.
void delete_series(void* series)
{
    delete static_cast<PLAYOFF_SERIES*>(series);
}

// Takes exactly n values and no count from the stream. The array sizes are therefore part of the
// format: another LEAGUE_HISTORY_ALLSTARS would misread data already stored.
bool read_ints(DATA_DEVICE* device, int32_t* values, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        if (!read_long(device, &values[i]))
            return false;
    return true;
}

bool write_ints(DATA_DEVICE* device, const int32_t* values, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        if (!write_long(device, values[i]))
            return false;
    return true;
}

// Appends to the list without emptying it. When a record fails, the series read before it stay in
// the list.
bool read_series_list(DATA_DEVICE* device, PTRARRAY* list)
{
    int32_t n = 0;
    if (!read_long(device, &n))
        return false;
    // Refuses an impossible count before anything is allocated. If a record took 40 bytes and 100
    // remained, 100 / 40 gives 2, so a count of 3 would fail here.
    if (n < 0 || n > device->remaining() / PLAYOFF_SERIES_RECORD_SIZE)
        return false;
    for (int32_t i = 0; i < n; ++i) {
        PLAYOFF_SERIES* series = new PLAYOFF_SERIES();
        // The series joins the list before it is read, so a failed read leaves it with the list
        // that frees it. Only a refused add leaves it to be deleted here.
        if (!list->add(series)) {
            delete series;
            return false;
        }
        if (!series->get_from_data_device(device))
            return false;
    }
    return true;
}

bool write_series_list(DATA_DEVICE* device, const PTRARRAY* list)
{
    // Empty slots are not written, so they must not be counted either: three slots with one null
    // give a count of 2. Writing list->count would make the reader expect a record that does not
    // follow.
    int32_t n = 0;
    for (int32_t i = 0; i < list->count; ++i)
        if (list->get(i))
            ++n;
    if (!write_long(device, n))
        return false;
    for (int32_t i = 0; i < list->count; ++i) {
        const PLAYOFF_SERIES* series = static_cast<const PLAYOFF_SERIES*>(list->get(i));
        if (series && !series->put_to_data_device(device))
            return false;
    }
    return true;
}

// Shared by both team getters. It only appends, which lets the sub-league getter call it once per
// division; the callers empty the list beforehand.
void append_division_teams(const DIVISION* division, PTRARRAY* list)
{
    if (!division || !current_database)
        return;
    for (int32_t i = 0; i < division->team_ids.count; ++i) {
        TEAM* team = current_database->get_team(division->get_team_id(i));
        if (team)
            list->add(team);
    }
}

}  // namespace

LEAGUE_HISTORY::LEAGUE_HISTORY(int32_t league_id) : league_id(league_id)
{
    // The callbacks make the two lists owners of their records. They are set before copy_structure
    // can add anything.
    playoff_series.delete_callback = delete_series;
    structure.delete_callback = delete_sub_league_record;
    // Copying appends, so a caller that fills the structure itself must construct with id 0, or
    // the sub-leagues would appear twice.
    if (league_id != 0)
        copy_structure();
}

LEAGUE_HISTORY::~LEAGUE_HISTORY() = default;

bool LEAGUE_HISTORY::get_from_data_device(DATA_DEVICE* device)
{
    if (!read_long(device, &league_id) || !read_long(device, &year))
        return false;
    for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        if (!batting[s].get_from_data_device(device) || !pitching[s].get_from_data_device(device)
            || !fielding[s].get_from_data_device(device) || !read_long(device, &hitter_award_winner[s])
            || !read_long(device, &pitcher_award_winner[s]) || !read_long(device, &rookie_award_winner[s])
            || !read_long(device, &award_10_winner[s])
            || !read_ints(device, defense_award_winners[s], LEAGUE_HISTORY_DEFENSE_AWARDS)
            || !read_ints(device, allstars[s], LEAGUE_HISTORY_ALLSTARS))
            return false;
    }
    for (uint16_t& best_of : round_best_of)
        if (!read_ushort(device, &best_of))
            return false;
    for (KELM_STRING& round_name : round_names)
        if (!round_name.get_from_data_device(device))
            return false;
    if (!read_ushort(device, &playoff_rounds) || !read_ushort(device, &playoff_mode)
        || !read_ushort(device, &playoff_round) || !read_ushort(device, &playoff_wildcards)
        || !read_char(device, &split_season) || !read_long(device, &champion_team_id)
        || !read_long(device, &allstar_winner_sub_league) || !read_char(device, &asg_home_field)
        || !read_series_list(device, &playoff_series) || !read_sub_league_list(device, &structure))
        return false;
    // In older data the record ends here, and reading on would consume bytes that belong to
    // whatever comes next. The lines then keep their constructed state. loaded_league_version must
    // be set before this call.
    if (loaded_league_version >= LEAGUE_HISTORY_POSITION_FIELDING_VERSION) {
        for (FIELDING_STATS& line : position_fielding)
            if (!line.get_from_data_device(device))
                return false;
    }
    return true;
}

bool LEAGUE_HISTORY::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_long(device, league_id) || !write_long(device, year))
        return false;
    for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        if (!batting[s].put_to_data_device(device) || !pitching[s].put_to_data_device(device)
            || !fielding[s].put_to_data_device(device) || !write_long(device, hitter_award_winner[s])
            || !write_long(device, pitcher_award_winner[s]) || !write_long(device, rookie_award_winner[s])
            || !write_long(device, award_10_winner[s])
            || !write_ints(device, defense_award_winners[s], LEAGUE_HISTORY_DEFENSE_AWARDS)
            || !write_ints(device, allstars[s], LEAGUE_HISTORY_ALLSTARS))
            return false;
    }
    for (uint16_t best_of : round_best_of)
        if (!write_ushort(device, best_of))
            return false;
    for (KELM_STRING& round_name : round_names)
        if (!round_name.put_to_data_device(device))
            return false;
    if (!write_ushort(device, playoff_rounds) || !write_ushort(device, playoff_mode)
        || !write_ushort(device, playoff_round) || !write_ushort(device, playoff_wildcards)
        || !write_char(device, split_season) || !write_long(device, champion_team_id)
        || !write_long(device, allstar_winner_sub_league) || !write_char(device, asg_home_field)
        || !write_series_list(device, &playoff_series) || !write_sub_league_list(device, &structure))
        return false;
    // Written without a version test, so the data must be labelled version 24 or later for the
    // reader to pick these lines up.
    for (FIELDING_STATS& line : position_fielding)
        if (!line.put_to_data_device(device))
            return false;
    return true;
}

void LEAGUE_HISTORY::copy_structure()
{
    // The open game's world: the day loop runs with no world being read.
    WORLD* world = get_game_world();
    const LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (league)
        copy_structure_of(*league);
}

void LEAGUE_HISTORY::copy_structure_of(const LEAGUE& league)
{
    // Null sub-leagues are skipped without leaving a gap, so positions in structure can be lower
    // than in the league: with slot 0 null, the league's sub-league 1 is stored at index 0. The
    // same holds for divisions.
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        const SUB_LEAGUE* source = league.get_sub_league(s);
        if (!source)
            continue;
        SUB_LEAGUE* copy = new SUB_LEAGUE();
        copy->id = source->id;
        copy->name = source->name;
        copy->abbr = source->abbr;
        copy->reserved = source->reserved;
        copy->designated_hitter = source->designated_hitter;
        for (int32_t d = 0; d < source->divisions.count; ++d) {
            const DIVISION* division = source->get_division(d);
            if (!division)
                continue;
            // Copied field by field, so a new member of DIVISION or SUB_LEAGUE reaches the
            // snapshot only when a line for it is added here.
            DIVISION* division_copy = new DIVISION();
            division_copy->id = division->id;
            division_copy->name = division->name;
            division_copy->reserved = division->reserved;
            for (int32_t i = 0; i < division->team_ids.count; ++i)
                division_copy->add_team_id(division->get_team_id(i));
            // Ownership passes only with a successful add; a refused copy still belongs to this
            // function.
            if (!copy->divisions.add(division_copy))
                delete division_copy;
        }
        if (!structure.add(copy))
            delete copy;
    }
}

void LEAGUE_HISTORY::get_sub_league_teams(int32_t sub_league_index, PTRARRAY* list) const
{
    if (!list)
        return;
    // Emptied before the lookup, so an index that finds nothing cannot leave the teams of an
    // earlier call in the list.
    list->remove_all();
    const SUB_LEAGUE* sub_league = static_cast<const SUB_LEAGUE*>(structure.get(sub_league_index));
    if (!sub_league)
        return;
    for (int32_t d = 0; d < sub_league->divisions.count; ++d)
        append_division_teams(sub_league->get_division(d), list);
}

void LEAGUE_HISTORY::get_division_teams(int32_t sub_league_index, int32_t division_index, PTRARRAY* list) const
{
    if (!list)
        return;
    list->remove_all();
    const SUB_LEAGUE* sub_league = static_cast<const SUB_LEAGUE*>(structure.get(sub_league_index));
    if (sub_league)
        append_division_teams(sub_league->get_division(division_index), list);
}
