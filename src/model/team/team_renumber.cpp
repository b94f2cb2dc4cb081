// Renumbering every id a team holds after the database's ids changed.

#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/staff/scouting_report.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"

namespace {

// Replaces the id in place. A 0 coming out of an id that wasn't 0 means its record is gone, and
// the callers that keep data beside an id test for that.
void renumber(int32_t* id, int kind, const ID_CHANGE_MAP* map)
{
    *id = map_changed_id(*id, kind, map);
}

void renumber_player(int32_t* id, const ID_CHANGE_MAP* map)
{
    renumber(id, ID_KIND_PLAYER, map);
}

// A spot whose player is gone keeps no position either.
void renumber_spot(LINEUP_SPOT& spot, const ID_CHANGE_MAP* map)
{
    // Without this, an empty spot would look like one whose player has just gone, and its position
    // would be wiped.
    if (spot.player_id == 0)
        return;
    renumber_player(&spot.player_id, map);
    if (spot.player_id == 0)
        spot = LINEUP_SPOT();
}

// Takes the depth charts from row 0 on, unlike the clearing of a removed player, which starts at
// position 2.
void renumber_lineup_block(TEAM& team, const ID_CHANGE_MAP* map)
{
    for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
        for (LINEUP_SPOT& spot : team.lineups[kind])
            renumber_spot(spot, map);
        for (DEPTH_CHART_ENTRY& entry : team.depth_charts[kind]) {
            renumber_player(&entry.starter, map);
            for (DEPTH_CHART_BACKUP& backup : entry.backups) {
                if (backup.player_id == 0)
                    continue;
                renumber_player(&backup.player_id, map);
                // The start frequency and the value beside it belong to the backup, so they go
                // with him; a starter has only his id.
                if (backup.player_id == 0)
                    backup = DEPTH_CHART_BACKUP();
            }
        }
    }
    for (int day = 0; day < TEAM_SEVEN_DAYS; ++day) {
        for (LINEUP_SPOT& spot : team.seven_day_lineups[day])
            renumber_spot(spot, map);
        renumber_player(&team.seven_day_starters[day], map);
    }
    for (int32_t& slot : team.pitching_slots)
        renumber_player(&slot, map);
    // An empty slot is passed over, so a flag stored there without a player stays.
    for (PAIRED_RELIEF_SLOT& slot : team.paired_relief_slots) {
        if (slot.player_id == 0)
            continue;
        renumber_player(&slot.player_id, map);
        if (slot.player_id == 0)
            slot = PAIRED_RELIEF_SLOT();
    }
}

void renumber_staff(TEAM& team, const ID_CHANGE_MAP* map)
{
    // Pointers to the team's own fields, so the loop writes straight into the team. The owner and
    // the doctor are renumbered as coaches too.
    int32_t* staff[] = {&team.head_scout,    &team.manager,     &team.general_manager, &team.pitching_coach,
                        &team.hitting_coach, &team.bench_coach, &team.owner,           &team.doctor};
    for (int32_t* coach : staff)
        renumber(coach, ID_KIND_COACH, map);
    for (int32_t& scout : team.scouts)
        renumber(&scout, ID_KIND_COACH, map);
}

// Lists of heap-held player ids: an entry whose player is gone leaves the
// list (the list frees it).
void renumber_id_list(PTRARRAY& list, const ID_CHANGE_MAP* map)
{
    // Runs from the end, so a removal can only shift entries that were already visited. After
    // remove_at() the id is freed and must not be read.
    for (int32_t i = list.count - 1; i >= 0; --i) {
        int32_t* id = static_cast<int32_t*>(list.get(i));
        if (id == nullptr || *id == 0)
            continue;
        renumber_player(id, map);
        if (*id == 0)
            list.remove_at(i);
    }
}

// The list holds untyped pointers and the cast isn't checked, so the caller has to name the type
// really stored. Null entries are skipped.
template <typename T, typename F>
void for_each_record(PTRARRAY& list, F f)
{
    for (int32_t i = 0; i < list.count; ++i) {
        if (T* record = static_cast<T*>(list.get(i)))
            f(*record);
    }
}

template <typename T>
void renumber_season_line(T& line, const ID_CHANGE_MAP* map)
{
    renumber(&line.team_id, ID_KIND_TEAM, map);
    renumber(&line.league_id, ID_KIND_LEAGUE, map);
}

}  // namespace

void TEAM::remap_ids(const ID_CHANGE_MAP* map)
{
    // Without a map even the copy buffers stay; a map with no pairs still empties them.
    if (map == nullptr)
        return;
    // The copy buffers hold ids of before the purge: a paste would place
    // other players, so they are emptied instead.
    lineup_clipboard_filled = depth_chart_clipboard_filled = 0;
    // The team's own team_id, sub_league_id and human_id are left out. Run a given map only once:
    // with pairs taking 10 to 11 and 11 to 12, a second run would carry player 10 on to 12.
    renumber(&nation_id, ID_KIND_NATION, map);
    renumber(&league_id, ID_KIND_LEAGUE, map);
    renumber(&park_id, ID_KIND_PARK, map);
    renumber(&city_id, ID_KIND_CITY, map);
    renumber(&parent_team_id, ID_KIND_TEAM, map);
    for (int32_t& affiliate : affiliates)
        renumber(&affiliate, ID_KIND_TEAM, map);

    // A player who is gone leaves a 0 in his slot; the slots after it don't move up.
    for (auto& list : rosters.edit_all()) {
        for (int32_t& slot : list)
            renumber_player(&slot, map);
    }
    renumber_lineup_block(*this, map);
    renumber_staff(*this, map);
    renumber_id_list(unsigned_draft_picks, map);
    renumber_id_list(not_interested_list, map);
    // Unlike the two id lists above, an entry whose player is gone stays in the list with id 0.
    for_each_record<DRAFT_LIST>(draft_list, [map](DRAFT_LIST& entry) { renumber_player(&entry.player_id, map); });
    for_each_record<GAME_RESULT>(game_results,
                                 [map](GAME_RESULT& result) { renumber(&result.opponent_id, ID_KIND_TEAM, map); });

    // These lines carry a copy of the team's id, and it is renumbered here although team_id itself
    // is not.
    renumber_season_line(season_stats.batting, map);
    renumber_season_line(season_stats.pitching, map);
    renumber_season_line(season_stats.bullpen_pitching, map);
    renumber_season_line(season_stats.starting_pitching, map);
    renumber_season_line(season_stats.fielding, map);
    record_book.remap_ids(map);
    for_each_record<SCOUTING_REPORT>(scouting_reports, [map](SCOUTING_REPORT& report) { report.remap_ids(map); });
    for_each_record<TEAM_HISTORY>(history, [map](TEAM_HISTORY& entry) { entry.remap_ids(map); });
}
