// Renumbering every id a player holds after the database's ids changed.

#include <cstdint>

#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/player_league_leader.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/staff/scouting_report.h"

namespace {

// Maps a player's stored ids from old to new in place. PLAYER::remap_ids walks the single fields,
// both contracts and the totals, then the record lists, where the templates here apply one field
// change to a whole list. The kind passed with an id picks the numbering it belongs to, so a team
// id looked up as a league could take an unrelated number. The result overwrites the input, so a
// field must go through once per map: if a map sends 5 to 7 and 7 to 9, a second pass would turn
// the old 5 into 9.
void renumber(int32_t* id, int kind, const ID_CHANGE_MAP* map)
{
    *id = map_changed_id(*id, kind, map);
}

// The caller names T and the cast is unchecked, so T must be the type the list was filled with.
// Empty slots are skipped, and f receives a reference, so its changes stay in the stored record.
template <typename T, typename F>
void for_each_record(PTRARRAY& list, F f)
{
    for (int32_t i = 0; i < list.count; ++i) {
        if (T* record = static_cast<T*>(list.get(i)))
            f(*record);
    }
}

// Season lines, their real and neutralized copies and the game logs alike.
template <typename T>
void renumber_lines(PTRARRAY& list, const ID_CHANGE_MAP* map)
{
    for_each_record<T>(list, [map](T& line) {
        renumber(&line.team_id, ID_KIND_TEAM, map);
        renumber(&line.league_id, ID_KIND_LEAGUE, map);
    });
}

// A plate appearance keeps the batter's team in 16 bits: a new id that does
// not fit would name another team, so such an id keeps its value.
void renumber_plate_appearance(SHORT_BATTING_STATS& line, const ID_CHANGE_MAP* map)
{
    renumber(&line.opponent_player_id, ID_KIND_PLAYER, map);
    renumber(&line.game_id, ID_KIND_GAME, map);
    // The lookup runs in 32 bits and the range is tested before narrowing: a new id of 65535 still
    // fits, while 70000 would be stored as 4464.
    const int32_t team = map_changed_id(line.team_id, ID_KIND_TEAM, map);
    if (team >= 0 && team <= UINT16_MAX)
        line.team_id = static_cast<uint16_t>(team);
}

}  // namespace

void PLAYER::remap_ids(const ID_CHANGE_MAP* map)
{
    if (map == nullptr)
        return;
    // Offers are numbered anew by the purge; the best one is found again
    // when offers are next weighed.
    best_contract_offer_id = 0;
    remap_membership_ids(map);
    renumber(&first_name_id, ID_KIND_NAME, map);
    renumber(&last_name_id, ID_KIND_NAME, map);
    renumber(&nick_name_id, ID_KIND_NAME, map);
    // The two nations and the birth city skip the lookup at 0, so 0 stays 0 whatever the map
    // holds. The name, team and league ids around them go through the lookup even at 0.
    if (nation_id != 0)
        renumber(&nation_id, ID_KIND_NATION, map);
    if (second_nation_id != 0)
        renumber(&second_nation_id, ID_KIND_NATION, map);
    if (city_of_birth_id != 0)
        renumber(&city_of_birth_id, ID_KIND_CITY, map);
    renumber(&claimed_team_id, ID_KIND_TEAM, map);
    renumber(&rule_5_original_team_id, ID_KIND_TEAM, map);
    renumber(&draft_team_id, ID_KIND_TEAM, map);
    renumber(&draft_league_id, ID_KIND_LEAGUE, map);
    renumber(&discovered_by_team_id, ID_KIND_TEAM, map);
    remap_contract_ids(&contract, map);
    remap_contract_ids(&contract_extension, map);

    // Taken by reference, because the new ids must land in the totals themselves and not in a
    // copy.
    BATTING_STATS& batting = totals.write_batting();
    renumber(&batting.team_id, ID_KIND_TEAM, map);
    renumber(&batting.league_id, ID_KIND_LEAGUE, map);
    PITCHING_STATS& pitching = totals.write_pitching();
    renumber(&pitching.team_id, ID_KIND_TEAM, map);
    renumber(&pitching.league_id, ID_KIND_LEAGUE, map);
    renumber(&fielding_totals.team_id, ID_KIND_TEAM, map);
    renumber(&fielding_totals.league_id, ID_KIND_LEAGUE, map);

    for (PTRARRAY* list : {&batting_lines, &real_batting_lines, &neutralized_batting_lines, &batting_game_logs})
        renumber_lines<BASIC_BATTING_STATS>(*list, map);
    for (PTRARRAY* list :
         {&pitching_lines, &real_pitching_lines, &neutralized_pitching_lines, &pitching_game_logs})
        renumber_lines<BASIC_PITCHING_STATS>(*list, map);
    // Season lines hold game 0, which stays 0.
    for_each_record<BASIC_BATTING_STATS>(
        batting_game_logs, [map](BASIC_BATTING_STATS& line) { renumber(&line.game_id, ID_KIND_GAME, map); });
    // The game logs pass through here a second time, but for another field: team and league were
    // mapped above, so no id is mapped twice.
    for (PTRARRAY* list : {&pitching_lines, &pitching_game_logs})
        for_each_record<BASIC_PITCHING_STATS>(
            *list, [map](BASIC_PITCHING_STATS& line) { renumber(&line.game_id, ID_KIND_GAME, map); });
    for (PTRARRAY* list : {&fielding_lines, &real_fielding_lines, &neutralized_fielding_lines})
        renumber_lines<BASIC_FIELDING_STATS>(*list, map);
    for_each_record<INDIVIDUAL_BATTING_STATS>(batting_vs_pitchers, [map](INDIVIDUAL_BATTING_STATS& line) {
        renumber(&line.opponent_id, ID_KIND_PLAYER, map);
    });
    // Renumbering leaves the length of batting_vs_pitchers as it was, so a count alone would not
    // show that the ids moved. No list has a length of -1.
    vs_pitcher_index_count = -1;  // its ids are the old ones
    for_each_record<SHORT_BATTING_STATS>(
        plate_appearances, [map](SHORT_BATTING_STATS& line) { renumber_plate_appearance(line, map); });

    for_each_record<PLAYER_AWARD>(awards, [map](PLAYER_AWARD& award) {
        renumber(&award.team_id, ID_KIND_TEAM, map);
        renumber(&award.league_id, ID_KIND_LEAGUE, map);
    });
    for_each_record<PLAYER_STREAK>(
        streaks, [map](PLAYER_STREAK& streak) { renumber(&streak.league_id, ID_KIND_LEAGUE, map); });
    for_each_record<PLAYER_LEAGUE_LEADER>(league_leader_entries, [map](PLAYER_LEAGUE_LEADER& entry) {
        renumber(&entry.league_id, ID_KIND_LEAGUE, map);
    });
    for_each_record<SCOUTING_REPORT>(scouting_reports, [map](SCOUTING_REPORT& report) { report.remap_ids(map); });
    for_each_record<COMPRESSED_SCOUTING_REPORT>(
        compressed_scouting_reports, [map](COMPRESSED_SCOUTING_REPORT& report) { report.remap_ids(map); });
}
