/*
 * Repairs contradictions between the teams, leagues, players and coaches of a database, in place
 * and in a fixed order. The id ranges and the roster counts are gathered first, because the player
 * and team steps rely on them. The teams then settle their claims on shared players before each
 * team's own roster is cleaned, and empty leagues are marked deleted before links between leagues
 * are examined. Owners, all-star teams and parks are created only when the database is the one
 * currently open. Apart from the wild-card fix, which returns whether it changed the league, the
 * steps report nothing.
 */
#include "model/database/consistency_pass.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/world.h"

namespace {

constexpr int32_t MARKET_MAXIMUM = 20;

// The wild-card preset of a league of two sub-leagues: its series lengths
// and home/away patterns of rounds 1 to 4, and its first-round matchup mode.
constexpr uint16_t WILDCARD_PRESET_WILDCARDS = 2;
constexpr uint16_t WILDCARD_PRESET_BEST_OF[4] = {1, 5, 7, 7};
constexpr uint16_t WILDCARD_PRESET_HOME_PATTERN[4] = {0, 3, 3, 3};
constexpr uint16_t WILDCARD_PRESET_MATCHUP = 1;

// The list holds untyped pointers and the cast checks nothing, so T must be the type that was
// stored. A null entry stays null, which is why many callers test the result.
template <typename T>
T* item_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<T*>(list.get(index));
}

void widen_marks(int32_t* low, int32_t* high, int32_t value)
{
    // -1 stands for a mark not set yet. Starting from -1 and -1, the value 7 gives 7 and 7, and a
    // following 3 gives 3 and 7.
    if (*low == -1 || value < *low)
        *low = value;
    if (*high == -1 || value > *high)
        *high = value;
}

LEAGUE* league_of(const DATABASE& database, int32_t league_id)
{
    return database.world ? database.world->get_league(league_id) : nullptr;
}

bool is_active_team(const TEAM* team)
{
    return team && !team->allstar_team && !team->deleted;
}

void assign_to_team(PERSON* person, const TEAM& team)
{
    person->team_id = team.team_id;
    person->league_id = team.league_id;
    // A team without a parent is its own organization. Team 12 under parent 3 gives organization
    // 3; with parent 0 it gives 12.
    person->organization_id = team.parent_team_id != 0 ? team.parent_team_id : team.team_id;
}

// ---- Steps 1 and 2: the id ranges.

void mark_id_ranges(DATABASE& database)
{
    // The marks are only widened, not reset, and deleted and all-star teams count as well. With no
    // teams at all and fresh marks both stay -1.
    for (int32_t i = 0; i < database.teams.count; ++i) {
        const TEAM* team = item_at<TEAM>(database.teams, i);
        if (team)
            widen_marks(&database.list_file_marks[0], &database.list_file_marks[1], team->team_id);
    }
    if (!database.world)
        return;
    for (int32_t i = 0; i < database.world->leagues.count; ++i) {
        const LEAGUE* league = item_at<LEAGUE>(database.world->leagues, i);
        if (league)
            widen_marks(&database.list_file_marks[2], &database.list_file_marks[3], league->league_id);
    }
}

// ---- Step 3: each team's own fields and its claims on players.

void drop_repeated_draft_picks(TEAM& team)
{
    PTRARRAY& picks = team.unsigned_draft_picks;
    for (int32_t i = 0; i < picks.count; ++i) {
        const int32_t* first = static_cast<const int32_t*>(picks.get(i));
        if (!first)
            continue;
        // Running from the end keeps the positions still to be visited in place when an entry is
        // removed. The first of equal ids stays: 5, 8, 5 becomes 5, 8.
        for (int32_t j = picks.count - 1; j > i; --j) {
            const int32_t* other = static_cast<const int32_t*>(picks.get(j));
            if (other && *other == *first)
                picks.remove_at(j);
        }
    }
}

void check_team_staff(const DATABASE& database, TEAM& team, const LEAGUE* league)
{
    if (team.allstar_team)
        return;
    // A paid staff member without a salary gets what he would ask for.
    const bool paid_staff = league && league->rules_financials && league->rules_average_coach_salary != 0
                            && database.world && database.world->settings.complete_coaching;
    // The staff are gathered in a list of their own, so taking a coach off the team does not
    // disturb the loop.
    PTRARRAY staff;
    team.collect_staff(&staff);
    for (int32_t i = 0; i < staff.count; ++i) {
        COACH* coach = item_at<COACH>(staff, i);
        // A team that is deleted or whose league cannot be found lets go of its whole staff. For
        // the others the coach's team, league and organization are set again from the team.
        if (!league || team.deleted) {
            coach->remove_from_team(&team, true);
            continue;
        }
        assign_to_team(coach, team);
        if (paid_staff && coach->contract_salary == 0)
            coach->compute_contract_demand(&coach->contract_salary, &coach->contract_years);
    }
}

// Lineup entries naming another team's player are cleared. The entries the
// pass looks at are the substitutes of the first two depth-chart entries of
// each lineup kind.
void check_lineup_players(const DATABASE& database, TEAM& team)
{
    for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
        for (int entry = 0; entry < 2; ++entry) {
            for (DEPTH_CHART_BACKUP& backup : team.depth_charts[kind][entry].backups) {
                const PLAYER* player = database.get_player(backup.player_id);
                // An id that matches no player is left alone here. A free agent is cleared, since
                // his team id 0 differs from the team's.
                if (player && player->team_id != team.team_id)
                    backup.player_id = 0;
            }
        }
    }
}

// A player on the rosters of two teams goes to the human team, else to the
// other team; of two computer teams the later one in the list keeps him.
void resolve_shared_player(TEAM& team, TEAM& other, PLAYER* player)
{
    // Kept from before the move, because the picture is only made invalid when the player really
    // ends up with another team.
    const int32_t old_team_id = player->team_id;
    // The other team is asked first, so if both are human teams the other one keeps him.
    if (other.human_team) {
        team.remove_player_from_roster_lists(true, player, true);
        assign_to_team(player, other);
    } else if (team.human_team) {
        other.remove_player_from_roster_lists(true, player, true);
        assign_to_team(player, team);
    } else {
        team.remove_player_from_roster_lists(true, player, true);
        assign_to_team(player, other);
    }
    if (player->team_id != old_team_id)
        player->invalidate_picture();
    player->free_agent = 0;
    player->is_changed = 1;
}

// By player id, how many active teams list him (on their whole or active
// roster) when the pass begins. A player only one team lists is claimed by
// no other, and the walk over every other team's lists, which grows with
// the square of the teams, is left out for him. Only a claim moves a
// player, and only a claimed one, so the counts stay true for the others.
std::vector<uint16_t> count_roster_holders(const DATABASE& database)
{
    // One place more than there are players, so that an id can be used directly as the index. Ids
    // from 1 to the player count fit; place 0 is not used.
    std::vector<uint16_t> holders(size_t(std::max<int32_t>(database.players.count, 0)) + 1, 0);
    // Remembers the last team counted for each player. A team that lists him on both rosters, or
    // twice on one, adds only 1.
    std::vector<int32_t> last_team(holders.size(), -1);
    for (int32_t u = 0; u < database.teams.count; ++u) {
        const TEAM* team = item_at<TEAM>(database.teams, u);
        if (!is_active_team(team))
            continue;
        for (int list = ROSTER_ALL; list <= ROSTER_ACTIVE; ++list)
            for (int j = 0; j < TEAM_ROSTER_SLOTS; ++j) {
                const int32_t id = team->rosters[list][j];
                if (id <= 0 || size_t(id) >= holders.size() || last_team[size_t(id)] == u)
                    continue;
                last_team[size_t(id)] = u;
                // Stops at the largest value, as wrapping round to 0 would make a widely shared
                // player look unclaimed.
                if (holders[size_t(id)] < UINT16_MAX)
                    ++holders[size_t(id)];
            }
    }
    return holders;
}

// A player the team lists whom another active team may list too (an id
// outside the player list included: the walk finds it either way).
bool may_be_claimed(const std::vector<uint16_t>& holders, int32_t player_id)
{
    // An id that was not counted gives true, because nothing is known about it. That costs a
    // longer walk but misses no claim; an empty slot also gives true, and the loop in
    // check_roster_claims then ends at once.
    return player_id <= 0 || size_t(player_id) >= holders.size() || holders[size_t(player_id)] > 1;
}

void check_roster_claims(DATABASE& database, TEAM& team, const std::vector<uint16_t>& holders)
{
    for (int i = 0; i < TEAM_ROSTER_SLOTS; ++i) {
        if (!may_be_claimed(holders, team.rosters[ROSTER_ALL][i]))
            continue;
        // The slot is tested again for each team, since settling a claim can empty it and there is
        // nothing left to compare after that.
        for (int32_t u = 0; u < database.teams.count && team.rosters[ROSTER_ALL][i] != 0; ++u) {
            TEAM* other = item_at<TEAM>(database.teams, u);
            if (other == &team || !is_active_team(other))
                continue;
            for (int list = ROSTER_ALL; list <= ROSTER_ACTIVE; ++list) {
                for (int j = 0; j < TEAM_ROSTER_SLOTS; ++j) {
                    // Read afresh at each comparison: an earlier match in these same loops may
                    // have cleared the slot, and a remembered id would be claimed a second time.
                    const int32_t player_id = team.rosters[ROSTER_ALL][i];
                    if (player_id == 0 || other->rosters[list][j] != player_id)
                        continue;
                    PLAYER* player = database.get_player(player_id);
                    // With no player object there is nobody to move, so only this team's entry is
                    // cleared.
                    if (!player)
                        team.rosters.set(ROSTER_ALL, i, 0);
                    else
                        resolve_shared_player(team, *other, player);
                }
            }
        }
    }
}

void check_team(DATABASE& database, TEAM& team, const std::vector<uint16_t>& holders)
{
    const LEAGUE* league = league_of(database, team.league_id);
    // With a single sub-league the only valid position is 0.
    if (league && league->sub_leagues.count == 1 && team.sub_league_id > 0)
        team.sub_league_id = 0;
    drop_repeated_draft_picks(team);
    if (team.finances.market > MARKET_MAXIMUM)
        team.finances.market = MARKET_MAXIMUM;
    // A team of a league with money whose scouting budget was never set up.
    if (league && league->rules_financials && league->average_scouting_budget != 0
        && team.finances.scouting_budget < team.finances.scouting_international)
        team.init_budget();
    // Comes before the return for inactive teams, because a deleted team still has to release its
    // staff.
    check_team_staff(database, team, league);
    if (!is_active_team(&team))
        return;
    check_lineup_players(database, team);
    check_roster_claims(database, team, holders);
}

// ---- Step 4: owners and the team's own roster list.

void check_owner(DATABASE& database, TEAM& team)
{
    const bool owner_kept = team.deleted || team.parent_team_id != 0 || team.allstar_team || team.owner != 0
                            || team.level == 9 || team.level == 10;
    if (!owner_kept) {
        // An active top-level club without an owner gets one; the owner is
        // made in the open game's database, so only that one is repaired.
        if (&database == current_database)
            team.create_new_owner();
        return;
    }
    COACH* owner = database.get_coach(team.owner);
    if (!owner)
        return;
    owner->position = COACH_ROLE_OWNER;
    owner->occupation = STAFF_JOB_OWNER;
    // Only a value of 0 is replaced, so an owner who already has values keeps them.
    if (owner->owner_value_1 == 0)
        owner->owner_value_1 = 5;
    if (owner->owner_value_2 == 0)
        owner->owner_value_2 = 3;
}

void check_own_roster(DATABASE& database, TEAM& team)
{
    if (team.allstar_team)
        return;
    const int32_t* roster = team.rosters[ROSTER_ALL];
    const int32_t* active = team.rosters[ROSTER_ACTIVE];
    for (int i = 0; i < TEAM_ROSTER_SLOTS; ++i) {
        const int32_t player_id = roster[i];
        if (player_id < 1)
            continue;
        // Each entry clears its later repeats and keeps itself: with 7, 4, 7 the third slot
        // becomes 0. The cleared slot is then skipped when the outer loop reaches it.
        for (int j = 0; j < TEAM_ROSTER_SLOTS; ++j) {
            if (j == i)
                continue;
            if (roster[j] == player_id)
                team.rosters.set(ROSTER_ALL, j, 0);
            if (active[i] != 0 && active[j] == active[i])
                team.rosters.set(ROSTER_ACTIVE, j, 0);
        }
        PLAYER* player = database.get_player(player_id);
        // Without a player object only the id can be taken off the lists. A deleted player, or one
        // who says he has no team, is removed and made a free agent, so that roster and player
        // agree again.
        if (!player) {
            team.remove_id_from_roster_lists(player_id);
        } else if (player->deleted || player->team_id == 0) {
            team.remove_player_from_roster_lists(true, player, true);
            player->make_free_agent();
        }
    }
}

// ---- Step 5: leagues.

bool is_deleted_league(const DATABASE& database, int32_t league_id)
{
    const LEAGUE* league = league_of(database, league_id);
    return league && league->deleted;
}

// The drafts carry their own copy of the association id. Once the league belongs to none, the
// copies are set to 0 as well; a draft that does not exist is skipped.
void clear_association_copies(LEAGUE& league)
{
    if (league.association_id != 0)
        return;
    for (DRAFT* draft : {league.amateur_draft, league.inaugural_draft, league.free_agent_draft})
        if (draft)
            draft->association_id = 0;
    if (league.rule5_draft)
        league.rule5_draft->association_id = 0;
}

void check_league(DATABASE& database, LEAGUE& league)
{
    if (!league.deleted) {
        calculate_standings(&league);
        // The all-star teams are made in the open game's database.
        if ((!database.get_team(league.allstar_team_id0) || !database.get_team(league.allstar_team_id1))
            && &database == current_database)
            league.create_allstar_teams();
    }
    clear_association_copies(league);
    if (!league.deleted) {
        // Relies on the empty leagues having been marked beforehand: a parent that is marked later
        // than its child is checked would keep the link.
        if (league.parent_league_id != 0 && is_deleted_league(database, league.parent_league_id))
            league.parent_league_id = 0;
        if (league.feeding_into_league_id != 0 && is_deleted_league(database, league.feeding_into_league_id))
            league.feeding_into_league_id = 0;
        PTRARRAY teams;
        for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
            league.get_teams_of_sub_league(&teams, s);
            for (int32_t i = 0; i < teams.count; ++i) {
                TEAM* team = item_at<TEAM>(teams, i);
                team->league_id = league.league_id;
                // The position in the league's list is the team's sub-league id, so the list
                // decides and the team's own fields follow it.
                team->sub_league_id = s;
            }
        }
    }
    fix_wildcard_playoff_rounds(&league);
}

// ---- Step 6: players.

void check_contract_years(DATABASE& database, PLAYER& player, int32_t game_year)
{
    // Concerns only players with a team and a major contract whose two year values add up to less
    // than the game year. The league must itself have reached that year, otherwise nothing is
    // changed.
    PLAYER_CONTRACT& contract = player.contract;
    if (player.retired || player.deleted || !contract.is_major || player.team_id == 0
        || contract.current_year + contract.season_year >= game_year)
        return;
    const LEAGUE* league = get_parent_league(player.league_id, &database);
    if (!league || league->season_year < game_year)
        return;
    // With current_year 2020 in game year 2022, a season_year of 1 becomes 2. A season_year of 0
    // is computed from the league's season instead: 2022 - 2020 = 2.
    if (contract.season_year != 0)
        contract.season_year += 1;
    else
        contract.season_year = league->season_year - contract.current_year;
}

void check_player(DATABASE& database, PLAYER& player)
{
    player.compress_scouting_reports();
    // The range comes from mark_id_ranges, which has to run first. Team id 0 means no team and is
    // left alone; an id inside the range is not checked further, even if no team has it.
    if (player.team_id != 0
        && (player.team_id < database.list_file_marks[0] || player.team_id > database.list_file_marks[1]))
        player.make_free_agent();
    if (!player.injury_is_injured && player.dtd_injury_effect > 0)
        player.dtd_injury_effect = 0;
    if (!database.world)
        return;
    const CALENDAR_DATE& today = database.world->current_date;
    // A deleted player keeps the age he last had.
    if (!player.deleted)
        player.age = int16_t(player.date_of_birth.years_between(today));
    check_contract_years(database, player, today.year);
}

// ---- Step 7: coaches.

void check_coach(DATABASE& database, COACH& coach)
{
    // A coach whose team id leads to no team is left as he is, since there is no team object to
    // remove him from.
    TEAM* team = database.get_team(coach.team_id);
    if (!team || !database.world)
        return;
    const WORLD_SETTINGS& settings = database.world->settings;
    if (!settings.complete_coaching && coach.occupation != STAFF_JOB_OWNER
        && coach.occupation != STAFF_JOB_SCOUTING_DIRECTOR)
        coach.remove_from_team(team, false);
    if (!settings.complete_scouting && coach.occupation == STAFF_JOB_SCOUTING_DIRECTOR)
        coach.remove_from_team(team, false);
    if (team->deleted || !league_of(database, team->league_id))
        coach.remove_from_team(team, true);
}

// ---- Step 9: reports on retired players.

void drop_retired_player_reports(DATABASE& database, SCOUTING_SET& set)
{
    // Counts down because remove_at shifts the later entries. A missing report, or one on a player
    // who cannot be found, stays in the list.
    for (int32_t i = set.reports.count - 1; i >= 0; --i) {
        const SCOUTING_REPORT* report = item_at<SCOUTING_REPORT>(set.reports, i);
        const PLAYER* player = report ? database.get_player(report->player_id) : nullptr;
        if (player && player->retired)
            set.reports.remove_at(i);
    }
}

}  // namespace

// Changes a league only if it matches the whole preset, and returns whether it did. A second call
// returns false, because the league then has 4 rounds and no longer 3.
bool fix_wildcard_playoff_rounds(LEAGUE* league)
{
    if (!league || league->playoffs_disabled || league->sub_leagues.count != 2 || league->playoff_rounds != 3
        || league->playoff_wildcards != WILDCARD_PRESET_WILDCARDS
        || league->round_matchup[0] != WILDCARD_PRESET_MATCHUP)
        return false;
    // All four entries are compared although the league plays 3 rounds. The filled fourth entry is
    // part of what identifies the preset, and it is the round that becomes active.
    for (int round = 0; round < 4; ++round) {
        if (league->round_best_of[round] != WILDCARD_PRESET_BEST_OF[round]
            || league->round_home_pattern[round] != WILDCARD_PRESET_HOME_PATTERN[round])
            return false;
    }
    league->playoff_rounds = 4;
    return true;
}

void DATABASE::check_consistency()
{
    mark_id_ranges(*this);
    // Must be counted before the first team is checked, since the claims settled there move
    // players between rosters.
    const std::vector<uint16_t> holders = count_roster_holders(*this);
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = item_at<TEAM>(teams, i);
        if (team)
            check_team(*this, *team, holders);
    }
    // A second loop over the teams, so that all claims between teams are settled before a roster
    // is compared with its own players.
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = item_at<TEAM>(teams, i);
        if (!team)
            continue;
        check_owner(*this, *team);
        check_own_roster(*this, *team);
    }
    if (world) {
        // Every empty league is marked first, so that a league listed before
        // its emptied parent loses the link too.
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            LEAGUE* league = item_at<LEAGUE>(world->leagues, i);
            if (league && league->count_teams(-1) == 0)
                league->deleted = 1;
        }
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            LEAGUE* league = item_at<LEAGUE>(world->leagues, i);
            if (league)
                check_league(*this, *league);
        }
    }
    for (int32_t i = 0; i < players.count; ++i) {
        PLAYER* player = item_at<PLAYER>(players, i);
        if (player)
            check_player(*this, *player);
    }
    for (int32_t i = 0; i < coaches.count; ++i) {
        COACH* coach = item_at<COACH>(coaches, i);
        if (coach)
            check_coach(*this, *coach);
    }
    // Limited to the open database, like the making of owners and all-star teams.
    if (this == current_database)
        create_parks_for_teams();
    for (int32_t i = 0; i < scouting_sets.count; ++i) {
        SCOUTING_SET* set = item_at<SCOUTING_SET>(scouting_sets, i);
        if (set)
            drop_retired_player_reports(*this, *set);
    }
}
