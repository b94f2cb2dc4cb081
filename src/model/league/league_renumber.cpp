// Renumbering every id a league holds after the database's ids changed.

#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/league/league_accomplishment.h"
#include "model/league/league_history.h"
#include "model/league/league_trans.h"
#include "model/season/playoff_series.h"
#include "model/team/record_book.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"

namespace {

// An id without a pair comes back from the map as it was, so calling this on a field the change
// does not concern leaves it alone; an id of 0 stays 0.
void renumber(int32_t* id, int kind, const ID_CHANGE_MAP* map)
{
    *id = map_changed_id(*id, kind, map);
}

// Serves both the live league's sub-leagues and the snapshot a season history keeps. The arrays
// are const but the ids they lead to are not: each team id is written through the pointer that get
// returns. Null entries are skipped at every level.
void renumber_structure(const PTRARRAY& sub_leagues, const ID_CHANGE_MAP* map)
{
    for (int32_t s = 0; s < sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = static_cast<const SUB_LEAGUE*>(sub_leagues.get(s));
        if (sub_league == nullptr)
            continue;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            const DIVISION* division = static_cast<const DIVISION*>(sub_league->divisions.get(d));
            if (division == nullptr)
                continue;
            for (int32_t t = 0; t < division->team_ids.count; ++t) {
                int32_t* team_id = static_cast<int32_t*>(division->team_ids.get(t));
                if (team_id)
                    renumber(team_id, ID_KIND_TEAM, map);
            }
        }
    }
}

// The winner names one of the two teams once the series is decided; in a
// season history's copy it may hold a year instead, which must stay as it is.
void renumber_series(const PTRARRAY& series_list, const ID_CHANGE_MAP* map)
{
    for (int32_t i = 0; i < series_list.count; ++i) {
        PLAYOFF_SERIES* series = static_cast<PLAYOFF_SERIES*>(series_list.get(i));
        if (series == nullptr)
            continue;
        // The winner has to be handled before the two team ids, because it is recognised by
        // comparing it with their old values. With teams 20 and 21 becoming 3 and 4 and a winner
        // of 21, renumbering the teams first would leave 21 matching neither, and the winner would
        // keep a stale id.
        if (series->winner != 0 &&
            (series->winner == series->team_id0 || series->winner == series->team_id1))
            renumber(&series->winner, ID_KIND_TEAM, map);
        renumber(&series->team_id0, ID_KIND_TEAM, map);
        renumber(&series->team_id1, ID_KIND_TEAM, map);
    }
}

void renumber_history(LEAGUE_HISTORY* history, const ID_CHANGE_MAP* map)
{
    renumber(&history->league_id, ID_KIND_LEAGUE, map);
    // Every slot goes through the map, filled or not; a slot holding 0 keeps it.
    for (int s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        renumber(&history->hitter_award_winner[s], ID_KIND_PLAYER, map);
        renumber(&history->pitcher_award_winner[s], ID_KIND_PLAYER, map);
        renumber(&history->rookie_award_winner[s], ID_KIND_PLAYER, map);
        renumber(&history->award_10_winner[s], ID_KIND_PLAYER, map);
        for (int32_t& winner : history->defense_award_winners[s])
            renumber(&winner, ID_KIND_PLAYER, map);
        for (int32_t& allstar : history->allstars[s])
            renumber(&allstar, ID_KIND_PLAYER, map);
    }
    renumber(&history->champion_team_id, ID_KIND_TEAM, map);
    renumber_series(history->playoff_series, map);
    renumber_structure(history->structure, map);
}

}  // namespace

// Run this once per map. The fields hold no mark that they were converted, so with pairs 20 -> 21
// and 21 -> 4 a second run would carry a team that became 21 on to 4.
void LEAGUE::renumber_ids(const ID_CHANGE_MAP* map)
{
    if (map == nullptr)
        return;

    renumber(&parent_league_id, ID_KIND_LEAGUE, map);
    // Stored in 16 bits: a new id that does not fit would name another
    // league, so such an id keeps its old value.
    const int32_t feeding = map_changed_id(feeding_league_id, ID_KIND_LEAGUE, map);
    // Both ends are tested because the field is signed. Cast without the test, a new id of 70000
    // would be cut to 4464.
    if (feeding >= INT16_MIN && feeding <= INT16_MAX)
        feeding_league_id = static_cast<int16_t>(feeding);
    renumber(&nation_id, ID_KIND_NATION, map);

    renumber(&allstar_team_id0, ID_KIND_TEAM, map);
    renumber(&allstar_team_id1, ID_KIND_TEAM, map);
    renumber_structure(sub_leagues, map);

    // The histories, accomplishments and transactions are changed in place through the stored
    // pointers, and null entries are passed over. No entry is added, removed or reordered.
    for (int32_t i = 0; i < histories.count; ++i)
        if (auto* history = static_cast<LEAGUE_HISTORY*>(histories.get(i)))
            renumber_history(history, map);
    for (int32_t i = 0; i < accomplishments.count; ++i) {
        if (auto* entry = static_cast<LEAGUE_ACCOMPLISHMENT*>(accomplishments.get(i))) {
            renumber(&entry->player_id, ID_KIND_PLAYER, map);
            renumber(&entry->team_id, ID_KIND_TEAM, map);
        }
    }
    for (int32_t i = 0; i < transactions.count; ++i) {
        if (auto* entry = static_cast<LEAGUE_TRANS*>(transactions.get(i))) {
            renumber(&entry->player_id, ID_KIND_PLAYER, map);
            renumber(&entry->other_team_id, ID_KIND_TEAM, map);
            renumber(&entry->team_id, ID_KIND_TEAM, map);
        }
    }

    // The current season's series go through the same helper as the histories' copies, so the rule
    // about the winner holds here as well.
    renumber_series(playoff_series, map);
    renumber(&champion_team_id, ID_KIND_TEAM, map);

    // The record books and drafts walk their own ids; a league may lack any of them, hence the
    // null tests.
    if (season_records)
        season_records->remap_ids(map);
    if (game_records)
        game_records->remap_ids(map);
    if (career_records)
        career_records->renumber_ids(map);
    // The free agent draft holds team ids like the others: left alone, its
    // picks would name the wrong teams after a purge.
    for (DRAFT* draft : {amateur_draft, inaugural_draft, free_agent_draft})
        if (draft)
            draft->remap_ids(map);
    if (rule5_draft)
        rule5_draft->remap_ids(map);
}
