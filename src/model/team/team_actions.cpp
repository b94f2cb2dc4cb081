/*
 * Applies one user action at a time to a TEAM and its players, directly in their fields. The
 * functions that return bool test every condition before their first write, so false means that
 * nothing was touched. The mark functions share a single field, lineup_mark, and each rewrites it
 * for the whole player_list, so the marks on show belong to whichever of them ran last. In the
 * slots, days and lineups an id of 0 stands for nobody, which is why the searches for a player
 * turn away ids that are not positive.
 */
#include "model/team/team_actions.h"

#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"

namespace {

// Guards the index into seven_day_starters; both functions that write a day call it first.
bool valid_day(int32_t day)
{
    return day >= 0 && day < TEAM_SEVEN_DAYS;
}

// The team's field of a roster preference; null for none.
int32_t TEAM::*roster_preference_field(ROSTER_PREFERENCE preference)
{
    // The setter and the getter both go through this one mapping, so they cannot disagree about a
    // field. A value outside the enumerators matches no case and drops through to the null below,
    // which both callers test before using the pointer.
    switch (preference) {
    case PREFER_SPEED_POWER: return &TEAM::favor_speed_power;
    case PREFER_AVG_OBP: return &TEAM::favor_avg_obp;
    case PREFER_DEFENSE_OFFENSE: return &TEAM::favor_defense_offense;
    case PREFER_PITCHING_HITTING: return &TEAM::favor_pitching_hitting;
    case PREFER_VETERANS_PROSPECTS: return &TEAM::favor_veterans_prospects;
    }
    return nullptr;
}

}  // namespace

// Worked example: with slots {1, 2, 3, 4, 5, 0}, moving player 3 to slot 0 empties slot 2, finds
// player 1 in slot 0, puts him in slot 2 and gives {3, 2, 1, 4, 5, 0}.
bool set_rotation_slot(TEAM& team, PLAYER& player, int32_t slot)
{
    if (slot < 0 || slot >= TEAM_ROTATION_SLOTS)
        return false;
    // Runs only once the slot is accepted, so a refused move keeps the role values.
    for (int16_t& value : player.pitching_role_values)
        value = 0;
    int32_t previous = -1;
    // Removes the player wherever he stands before he is placed, so he never ends up in two
    // rotation slots. When the target is his own slot it now reads 0, the exchange below is
    // skipped and he is simply put back.
    for (int32_t i = 0; i < TEAM_ROTATION_SLOTS; ++i) {
        if (team.pitching_slots[i] == player.id) {
            team.pitching_slots[i] = 0;
            previous = i;
        }
    }
    // The holder moves only if there is a slot to give him. For a newcomer previous is still -1,
    // and the holder is overwritten by the next assignment.
    if (previous >= 0 && team.pitching_slots[slot] != 0)
        team.pitching_slots[previous] = team.pitching_slots[slot];
    team.pitching_slots[slot] = player.id;
    return true;
}

bool set_seven_day_starter(TEAM& team, int32_t day, int32_t player_id)
{
    if (!valid_day(day))
        return false;
    // Taken out of the day's lineup first, so that he is not both its starter and one of its
    // batters.
    team.remove_from_seven_day_lineup(day, player_id);
    team.seven_day_starters[day] = player_id;
    return true;
}

bool move_seven_day_starter(TEAM& team, int32_t from_day, int32_t to_day, bool swap)
{
    if (!valid_day(from_day) || !valid_day(to_day))
        return false;
    // Saved before the overwrite, since the swap still needs the other day's starter.
    const int32_t kept = team.seven_day_starters[to_day];
    team.seven_day_starters[to_day] = team.seven_day_starters[from_day];
    if (swap)
        team.seven_day_starters[from_day] = kept;
    else if (to_day != from_day)
        team.seven_day_starters[from_day] = 0;
    return true;
}

bool set_game_starting_pitcher(TEAM& team, int32_t player_id)
{
    // Tested before the three places that name the starter are written, so they change together or
    // not at all.
    if (player_id <= 0 || team.is_in_game_lineup(player_id))
        return false;
    team.position_players[POSITION_PITCHER] = player_id;
    team.game_starting_pitcher_id = player_id;
    // A lineup without a pitcher's spot passes through unchanged; the starter is then held by the
    // two fields above alone.
    for (LINEUP_SPOT& spot : team.game_lineup) {
        if (spot.position == POSITION_PITCHER)
            spot.player_id = player_id;
    }
    return true;
}

void mark_lineup_starters(TEAM& team, int32_t kind)
{
    // An unknown kind falls back to chart 0 here, whereas mark_lineup_view_players marks nobody
    // for one.
    const int32_t chart = kind >= 0 && kind < TEAM_LINEUP_KINDS ? kind : 0;
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(team.player_list.get(i)))
            player->lineup_mark = team.is_lineup_starter(player->id, chart) ? 1 : 0;
}

void mark_lineup_view_players(TEAM& team, int32_t kind)
{
    const bool every_lineup = kind == TEAM_EVERY_LINEUP;
    const bool one_kind = kind >= 0 && kind < TEAM_LINEUP_KINDS;
    // Kinds 2 and 3 extend the chart search by the designated hitter's row; the others stop at
    // right field.
    const int32_t last_row = kind == 2 || kind == 3 ? POSITION_DH : POSITION_RIGHT_FIELD;
    // Empty spots hold 0, so an id that is not positive has to fail here or it would match them.
    auto placed = [&](int32_t id) {
        if (id <= 0)
            return false;
        for (int32_t k = 0; k < TEAM_LINEUP_KINDS; ++k) {
            if (!every_lineup && k != kind)
                continue;
            for (const LINEUP_SPOT& spot : team.lineups[k])
                if (spot.player_id == id)
                    return true;
        }
        // Also keeps kind from indexing depth_charts when it is TEAM_EVERY_LINEUP or out of range.
        if (!one_kind)
            return false;
        for (int32_t row = POSITION_CATCHER; row <= last_row; ++row)
            if (team.depth_charts[kind][row].starter == id)
                return true;
        return false;
    };
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(team.player_list.get(i)))
            player->lineup_mark = placed(player->id) ? 1 : 0;
}

void mark_seven_day_players(TEAM& team)
{
    // One appearance on any day is enough, as the day's starter or in its lineup.
    auto placed = [&](int32_t id) {
        if (id <= 0)
            return false;
        for (int32_t day = 0; day < TEAM_SEVEN_DAYS; ++day) {
            if (team.seven_day_starters[day] == id)
                return true;
            for (const LINEUP_SPOT& spot : team.seven_day_lineups[day])
                if (spot.player_id == id)
                    return true;
        }
        return false;
    };
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(team.player_list.get(i)))
            player->lineup_mark = placed(player->id) ? 1 : 0;
}

void mark_rotation_players(TEAM& team)
{
    for (int32_t i = 0; i < team.player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team.player_list.get(i));
        if (!player)
            continue;
        player->lineup_mark = 0;
        // Stops at TEAM_ROTATION_SLOTS although pitching_slots goes on with the bullpen, whose
        // pitchers must stay unmarked.
        for (int32_t slot = 0; slot < TEAM_ROTATION_SLOTS; ++slot)
            if (player->id > 0 && team.pitching_slots[slot] == player->id)
                player->lineup_mark = 1;
    }
}

void list_bullpen_candidates(const TEAM& team, PTRARRAY* out)
{
    if (!out)
        return;
    out->remove_all();
    for (int32_t i = 0; i < team.player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team.player_list.get(i));
        if (!player || player->position != POSITION_PITCHER)
            continue;
        // The role is asked of the team, by player id, and is a different value from the
        // primary_role used for sorting below.
        if (!team.allow_sp_in_relief && team.get_pitching_role(player->id) == 1)
            continue;
        out->add(player);
    }
    // A negative result sorts first, so the higher role and then the higher usage lead. Pitching
    // value decides only between players equal in both.
    out->sort([](const void* a, const void* b, void*) {
        const auto* pa = static_cast<const PLAYER*>(a);
        const auto* pb = static_cast<const PLAYER*>(b);
        if (primary_role(pa) != primary_role(pb))
            return primary_role(pa) > primary_role(pb) ? -1 : 1;
        if (usage_option(pa) != usage_option(pb))
            return usage_option(pa) > usage_option(pb) ? -1 : 1;
        return compare_players_by_pitching_value(a, b, nullptr);
    });
}

bool set_strategy_setting(TEAM& team, int32_t time, int32_t situation, int32_t setting, int32_t value)
{
    // Each index is checked against its own dimension of the strategy array, so the write below
    // stays inside it.
    if (time < 0 || time >= STRATEGY_PHASES || situation < 0 || situation >= STRATEGY_SITUATIONS || setting < 0 ||
        setting >= STRATEGY_SETTINGS || value < STRATEGY_TENDENCY_LOWEST || value > STRATEGY_TENDENCY_HIGHEST)
        return false;
    team.strategy[time][situation][setting] = value;
    return true;
}

bool set_roster_preference(TEAM& team, ROSTER_PREFERENCE preference, int32_t value)
{
    int32_t TEAM::*field = roster_preference_field(preference);
    if (!field || value < ROSTER_PREFERENCE_LOWEST || value > ROSTER_PREFERENCE_HIGHEST)
        return false;
    team.*field = value;
    return true;
}

int32_t get_roster_preference(const TEAM& team, ROSTER_PREFERENCE preference)
{
    int32_t TEAM::*field = roster_preference_field(preference);
    // The 0 for an unknown preference looks the same as a stored preference of 0.
    return field ? team.*field : 0;
}

bool protect_from_expansion_draft(TEAM& organisation, PLAYER& player, const LEAGUE& league)
{
    // The limit itself is already full: with a limit of 2, the third player is refused.
    if (organisation.count_protected_players() >= league.expansion_protected_players)
        return false;
    player.draft_protected = 1;
    return true;
}

TEAM* first_trade_partner(const DATABASE& database, const TEAM& team)
{
    TEAM* partner = nullptr;
    for (int32_t i = 0; i < database.teams.count && !partner; ++i) {
        auto* other = static_cast<TEAM*>(database.teams.data[i]);
        // The team is told apart by address, so the caller must pass the database's own object and
        // not a copy.
        if (other && !other->deleted && !other->allstar_team && other != &team && other->league_id == team.league_id)
            partner = other;
    }
    // A parent id of 0 means the club stands on its own. The parent is returned whatever its
    // league, as only the affiliate had to match.
    if (partner && partner->parent_team_id != 0)
        partner = database.get_team(partner->parent_team_id);
    return partner;
}

void release_team_to_computer(TEAM& team)
{
    team.human_team = 0;
    team.human_id = 0;
    team.fire_general_manager();
    team.clear_scouting_reports();
}

namespace {

// The position a draft list compares: a pitcher's role, else his position.
int32_t listed_position(const PLAYER& player)
{
    // A pitcher whose role is outside 11 to 13 is compared as plain position 1.
    return player.position == 1 && player.role >= 11 && player.role <= 13 ? player.role : player.position;
}

}  // namespace

bool fill_draft_list_round(TEAM& team, int32_t round, const PTRARRAY& ordered_players)
{
    if (round < 1 || round > DRAFT_LIST_LAST_SLOT)
        return false;
    team.clear_draft_list_round(round);
    // Null entries are dropped before numbering, so slots run without gaps and each player is
    // compared with his real successor.
    std::vector<const PLAYER*> players;
    for (int32_t i = 0; i < ordered_players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(ordered_players.get(i)))
            players.push_back(player);
    // Cut before the links are worked out, so the last entry kept is not linked to a player who
    // was left out.
    if (players.size() > size_t(DRAFT_LIST_LAST_SLOT))
        players.resize(size_t(DRAFT_LIST_LAST_SLOT));
    for (size_t i = 0; i < players.size(); ++i) {
        auto* entry = new DRAFT_LIST;
        entry->player_id = players[i]->id;
        entry->round = round;
        entry->slot = int32_t(i) + 1;
        // For positions 6, 6, 2 the flags are 1, 0, 0; the last entry has no successor and gets 0.
        entry->flag = i + 1 < players.size() && listed_position(*players[i + 1]) == listed_position(*players[i]);
        // The list takes over the entry when add succeeds; if it fails, the entry is still ours to
        // delete.
        if (!team.draft_list.add(entry))
            delete entry;
    }
    return true;
}

bool set_draft_list_or(TEAM& team, int32_t round, int32_t slot, bool or_with_next)
{
    DRAFT_LIST* entry = TEAM::find_draft_list_entry(&team.draft_list, round, slot);
    if (!entry)
        return false;
    // Changes the entry inside the list, and does not ask whether a next entry exists.
    entry->flag = or_with_next ? 1 : 0;
    return true;
}
