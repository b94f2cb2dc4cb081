/*
 * Builds a club's offseason balance from the transaction logs of the world's leagues.
 * summarize_team_offseason fetches the club's lines through get_team_offseason_transactions, sorts
 * each into added or lost by its move type and the side the club stands on, and sums the players'
 * WAR for the season that offseason_war_year picks. The summary's rows hold plain pointers to the
 * database's players, so it should not outlive them. ranks_before_by_war_gained then orders
 * finished summaries.
 */
#include "model/team/team_offseason_summary.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_trans.h"
#include "model/player/player.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace {

constexpr uint8_t POSITION_PITCHER = 1;

bool is_acquisition(uint8_t move)
{
    switch (move) {
    case OFFSEASON_MOVE_SIGNING:
    case OFFSEASON_MOVE_TRADE:
    case OFFSEASON_MOVE_WAIVER_CLAIM:
    case OFFSEASON_MOVE_RULE5:
    case OFFSEASON_MOVE_EXPANSION:
    case OFFSEASON_MOVE_INTERNATIONAL:
        return true;
    default:
        return false;
    }
}

// The moves between two clubs, which the giving club lost.
bool is_transfer(uint8_t move)
{
    // These types also count as acquisitions, so one log line serves both clubs: a gain for the
    // receiver and a loss for the giver.
    return move == OFFSEASON_MOVE_TRADE || move == OFFSEASON_MOVE_WAIVER_CLAIM || move == OFFSEASON_MOVE_RULE5 ||
           move == OFFSEASON_MOVE_EXPANSION;
}

// A player leaving the game or the club, lost by whichever club the line
// names.
bool is_departure(uint8_t move)
{
    return move == OFFSEASON_MOVE_LOST_TO_FREE_AGENCY || move == OFFSEASON_MOVE_RETIREMENT ||
           move == OFFSEASON_MOVE_RELEASE;
}

double season_war(PLAYER& player, int32_t year, int32_t level)
{
    // Only the WAR of the player's listed position counts; a pitcher's batting adds nothing here.
    return player.position == POSITION_PITCHER ? player.calc_pitching_war(year, 0, level, 0, -1)
                                               : player.calc_batting_war(year, 0, level, 0, -1);
}

const TEAM_HISTORY* history_of(const TEAM& team, int32_t year)
{
    for (int32_t i = 0; i < team.history.count; ++i)
        if (const auto* season = static_cast<const TEAM_HISTORY*>(team.history.get(i)); season && season->year == year)
            return season;
    return nullptr;
}

}  // namespace

CALENDAR_DATE offseason_start_date(const WORLD& world, int32_t league_id)
{
    CALENDAR_DATE start;
    start.set_date(1, world.current_date.year, 1);
    // Tells a real event from the 1 January fallback. In February 2026 an offseason that began in
    // November 2025 is earlier than the fallback, and without the flag it would never replace it.
    bool found = false;
    for (int32_t i = 0; i < world.league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world.league_events.get(i));
        if (!event || event->deleted || event->type != LEAGUE_EVENT_OFFSEASON_STARTS || event->league_id != league_id)
            continue;
        if (!found || event->start_date.is_later_than(start))
            start = event->start_date;
        found = true;
    }
    return start;
}

void get_team_offseason_transactions(const WORLD& world, const TEAM& team, PTRARRAY* lines)
{
    lines->remove_all();
    // The start comes from the club's own league and applies to the lines of other leagues too.
    const CALENDAR_DATE start = offseason_start_date(world, team.league_id);
    for (int32_t i = 0; i < world.leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world.leagues.get(i));
        if (!league || league->deleted)
            continue;
        for (int32_t k = 0; k < league->transactions.count; ++k) {
            auto* line = static_cast<LEAGUE_TRANS*>(league->transactions.get(k));
            if (line && line->date.is_later_or_equal(start) &&
                (line->team_id == team.team_id || line->other_team_id == team.team_id))
                lines->add(line);
        }
    }
}

int32_t offseason_war_year(const LEAGUE& league)
{
    // With season_year 2026 the offseason gives 2026, and any other state 2025.
    return league.league_state == LEAGUE_STATE_OFFSEASON ? league.season_year : league.season_year - 1;
}

TEAM_OFFSEASON_SUMMARY summarize_team_offseason(TEAM& team)
{
    TEAM_OFFSEASON_SUMMARY summary;
    summary.team = &team;
    summary.wins = team.standing.w;
    summary.losses = team.standing.l;
    summary.pct = team.standing.pct;
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(team.league_id) : nullptr;
    // Without a league or world the caller still gets the club and its current record, with both
    // lists empty.
    if (!database || !database->world || !league)
        return summary;
    if (summary.wins == 0)
        if (const TEAM_HISTORY* last = history_of(team, league->season_year - 1)) {
            summary.wins = last->w;
            summary.losses = last->l;
            summary.pct = last->pct;
        }
    const int32_t year = offseason_war_year(*league);
    PTRARRAY lines;
    get_team_offseason_transactions(*database->world, team, &lines);
    for (int32_t i = lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LEAGUE_TRANS*>(lines.get(i));
        // The line itself is not null, as get_team_offseason_transactions adds no null lines. A
        // line whose player is no longer found is dropped, and his WAR with it.
        PLAYER* player = database->get_player(line->player_id);
        if (!player)
            continue;
        // A trade with team_id 5 and other_team_id 9 is added for club 5 and lost for club 9. A
        // signing that names the club only as other_team_id is neither, and is skipped.
        const bool added = is_acquisition(line->type) && line->team_id == team.team_id;
        const bool lost = is_departure(line->type) || (is_transfer(line->type) && line->other_team_id == team.team_id);
        if (!added && !lost)
            continue;
        OFFSEASON_ROW row{player, line->type, added ? line->other_team_id : line->team_id,
                          season_war(*player, year, league->league_level)};
        if (added) {
            summary.added.push_back(row);
            summary.added_war += row.war;
        }
        if (lost) {
            summary.lost.push_back(row);
            summary.lost_war += row.war;
        }
    }
    lines.remove_all();
    return summary;
}

bool ranks_before_by_war_gained(const TEAM_OFFSEASON_SUMMARY& a, const TEAM_OFFSEASON_SUMMARY& b)
{
    // Equal gains must fall through to the ids, and equal ids give false, which keeps this a
    // strict order fit for sorting. A summary without a team counts as id 0.
    if (a.war_gained() != b.war_gained())
        return a.war_gained() > b.war_gained();
    const int32_t a_id = a.team ? a.team->team_id : 0;
    const int32_t b_id = b.team ? b.team->team_id : 0;
    return a_id < b_id;
}
