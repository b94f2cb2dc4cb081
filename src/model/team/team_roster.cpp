// Taking players off a team's lists and out of its lineups.

#include "model/player/player.h"
#include "model/team/team.h"

namespace {

void clear_slot(int32_t& slot, int32_t player_id)
{
    if (slot == player_id)
        slot = 0;
}

void clear_spot(LINEUP_SPOT& spot, int32_t player_id)
{
    if (spot.player_id == player_id) {
        spot.player_id = 0;
        spot.position = 0;
    }
}

// Lineups, depth charts (positions 2 to 12: pitchers are the pitching
// staff's), the pitching staff and the seven-day groups.
void clear_lineup_block(TEAM& team, int32_t player_id)
{
    for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
        for (LINEUP_SPOT& spot : team.lineups[kind])
            clear_spot(spot, player_id);
        for (int position = 2; position < TEAM_DEPTH_CHART_POSITIONS; ++position) {
            DEPTH_CHART_ENTRY& entry = team.depth_charts[kind][position];
            clear_slot(entry.starter, player_id);
            for (DEPTH_CHART_BACKUP& backup : entry.backups) {
                if (backup.player_id == player_id)
                    backup = DEPTH_CHART_BACKUP();
            }
        }
    }
    for (int32_t& slot : team.pitching_slots)
        clear_slot(slot, player_id);
    for (PAIRED_RELIEF_SLOT& slot : team.paired_relief_slots) {
        if (slot.player_id == player_id)
            slot = PAIRED_RELIEF_SLOT();
    }
    for (int day = 0; day < TEAM_SEVEN_DAYS; ++day) {
        for (LINEUP_SPOT& spot : team.seven_day_lineups[day])
            clear_spot(spot, player_id);
        clear_slot(team.seven_day_starters[day], player_id);
    }
}

}  // namespace

void TEAM::remove_player_from_roster_lists(bool from_roster_list, PLAYER* player, bool from_40_man)
{
    if (!player || player->id == 0)
        return;
    const int32_t player_id = player->id;
    for (int i = 0; i < TEAM_ROSTER_SLOTS; ++i) {
        clear_slot(rosters[ROSTER_ACTIVE][i], player_id);
        clear_slot(rosters[ROSTER_DL60][i], player_id);
        clear_slot(rosters[ROSTER_PLAYOFF][i], player_id);
        clear_slot(rosters[ROSTER_INTERNATIONAL][i], player_id);
        if (from_40_man)
            clear_slot(rosters[ROSTER_40_MAN][i], player_id);
        if (from_roster_list)
            clear_slot(rosters[ROSTER_ALL][i], player_id);
    }
    clear_lineup_block(*this, player_id);
    if (allstar_team)
        return;
    player->is_active = 0;
    player->is_on_dl = 0;
    player->is_on_dl60 = 0;
    if (from_40_man)
        player->is_on_secondary = 0;
    player->invalidate_picture();
}

void TEAM::remove_from_lineup_block(int32_t player_id)
{
    if (player_id != 0)
        clear_lineup_block(*this, player_id);
}

void TEAM::remove_id_from_roster_lists(int32_t player_id)
{
    if (player_id == 0)
        return;
    for (auto& list : rosters) {
        for (int32_t& slot : list)
            clear_slot(slot, player_id);
    }
    clear_lineup_block(*this, player_id);
}
