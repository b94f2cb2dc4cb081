// What a team's season history answers for the pages and story texts, and
// the reset of the team's season lines when a new season begins.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "platform/list_order.h"

namespace {

// Answers questions about a club's past from its history list, which is read by position: the
// first entry counts as the oldest season and the last as the newest. The running season lives
// apart in season_stats and standing, so several methods compare years with the league's
// season_year to choose between the two or to avoid counting a season twice. load_year_stats and
// calc_league_record return nothing but fill display_standing, each overwriting what the other
// left there.
const LEAGUE* find_league(int32_t league_id)
{
    return current_database ? current_database->get_league(league_id) : nullptr;
}

const TEAM_HISTORY* history_entry(const PTRARRAY& history, int32_t index)
{
    return static_cast<const TEAM_HISTORY*>(history.get(index));
}

// Null when the history is empty and also when its last slot is null, so callers need just one
// check.
const TEAM_HISTORY* last_history_entry(const PTRARRAY& history)
{
    return history.count > 0 ? history_entry(history, history.count - 1) : nullptr;
}

// add sums onto what is there, so the target has to be cleared first to get a plain copy.
void copy_fielding(FIELDING_STATS& to, const FIELDING_STATS& from)
{
    to.clear();
    to.add(from);
}

}  // namespace

// Touches only the running season; the history and the display copies stay as they are.
void TEAM::clear_season_stats()
{
    season_stats.batting.clear();
    season_stats.pitching.clear();
    season_stats.bullpen_pitching.clear();
    season_stats.starting_pitching.clear();
    season_stats.fielding.clear();
    standing = TEAM_STANDING{};
}

// Ranks by each club's last history entry, not by the running season. The place counts from 1; 0
// means there is no ranking, because the league is missing, some club has no last entry, or this
// club is not in the league's list. As a side effect it overwrites playoff_sort_key on the clubs
// it compares.
int32_t TEAM::get_league_runs_rank(bool runs_allowed)
{
    const LEAGUE* league = find_league(league_id);
    if (!league)
        return 0;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        const TEAM_HISTORY* last = team ? last_history_entry(team->history) : nullptr;
        // One club without a closed season (an expansion club) leaves
        // nothing to compare.
        if (!last)
            return 0;
        team->playoff_sort_key = runs_allowed ? last->pitching_stats.r : last->batting_stats.r;
    }
    // The most runs scored first; the fewest allowed first.
    sort_list(&teams, compare_teams_by_playoff_sort_key, runs_allowed ? 1 : 0);
    for (int32_t i = 0; i < teams.count; ++i)
        if (teams.get(i) == this)
            return i + 1;
    return 0;
}

// Walks back from the newest entry and counts until one qualifies. With five seasons and the
// playoffs reached in the third, the answer is 2; if no entry qualifies, it is the number of
// seasons walked.
int32_t TEAM::get_seasons_since_playoffs(bool titles) const
{
    int32_t seasons = 0;
    for (int32_t i = history.count - 1; i >= 0; --i) {
        const TEAM_HISTORY* entry = history_entry(history, i);
        if (!entry)
            break;
        if (titles ? entry->won_playoffs : entry->made_playoffs)
            break;
        ++seasons;
    }
    return seasons;
}

int32_t TEAM::count_championships() const
{
    int32_t titles = 0;
    for (int32_t i = 0; i < history.count; ++i) {
        const TEAM_HISTORY* entry = history_entry(history, i);
        if (entry && entry->won_playoffs)
            ++titles;
    }
    return titles;
}

void TEAM::load_year_stats(int32_t year)
{
    // Cleared before the search, so a year that is found nowhere shows zeros and not the year
    // loaded before.
    display_stats.batting.clear();
    display_stats.pitching.clear();
    display_stats.fielding.clear();
    display_standing = TEAM_STANDING{};

    const LEAGUE* league = find_league(league_id);
    // The running season wins even if the history already has an entry for the same year.
    if (league && league->season_year == year) {
        display_stats.batting.assign(season_stats.batting);
        display_stats.pitching.assign(season_stats.pitching);
        copy_fielding(display_stats.fielding, season_stats.fielding);
        display_standing = standing;
        return;
    }
    for (int32_t i = 0; i < history.count; ++i) {
        const TEAM_HISTORY* entry = history_entry(history, i);
        if (!entry || entry->year != year)
            continue;
        display_stats.batting.assign(entry->batting_stats);
        display_stats.pitching.assign(entry->pitching_stats);
        copy_fielding(display_stats.fielding, entry->fielding_stats);
        display_standing.g = entry->g;
        display_standing.w = entry->w;
        display_standing.l = entry->l;
        display_standing.pos = entry->pos;
        display_standing.pct = entry->pct;
        display_standing.gb = entry->gb;
        display_standing.streak = entry->streak;
        display_standing.magic_number = entry->magic_number;
    }
}

// Adds up the seasons spent in one league. In the result, streak holds the number of playoff
// seasons and magic_number the number of titles, not their usual standings meaning.
void TEAM::calc_league_record(int32_t league)
{
    display_standing = TEAM_STANDING{};
    for (int32_t i = 0; i < history.count; ++i) {
        const TEAM_HISTORY* entry = history_entry(history, i);
        if (!entry || entry->league_id != league)
            continue;
        // The sum is computed as int, so it is cast back to the 16-bit field.
        display_standing.w = static_cast<int16_t>(display_standing.w + entry->w);
        display_standing.l = static_cast<int16_t>(display_standing.l + entry->l);
        if (entry->made_playoffs)
            ++display_standing.streak;
        if (entry->won_playoffs)
            ++display_standing.magic_number;
    }
    // A deleted club has no running season to add, and one now in another league must not add that
    // league's games here.
    if (!deleted && league_id == league) {
        // A season already closed into the history is not counted twice.
        const TEAM_HISTORY* last = last_history_entry(history);
        const LEAGUE* record_league = find_league(league);
        // For example, 90-72 in the history and 10-10 in the standings give 100-82. Once the 10-10
        // season is the last entry with the league's current year, the standings are left out and
        // the total stays 100-82.
        bool closed = last && record_league && last->year == record_league->season_year;
        if (!closed) {
            display_standing.w = static_cast<int16_t>(display_standing.w + standing.w);
            display_standing.l = static_cast<int16_t>(display_standing.l + standing.l);
        }
    }
    int32_t games = display_standing.w + display_standing.l;
    // Without any games pct keeps the 0.0 from the reset.
    if (games > 0)
        display_standing.pct = static_cast<double>(display_standing.w) / games;
}

// League 0 means any league. Only the first entry is looked at: if it belongs to another league,
// the answer comes from the league itself, even if a later entry would match.
int32_t TEAM::get_first_season_year(int32_t league) const
{
    if (history.count > 0) {
        const TEAM_HISTORY* first = history_entry(history, 0);
        if (first && (league == 0 || first->league_id == league))
            return first->year;
    }
    int32_t id = league != 0 ? league : league_id;
    const LEAGUE* found = find_league(id);
    if (!found)
        return 0;
    // A league without recorded seasons yields null here, and its running season then counts as
    // the first.
    const auto* oldest = static_cast<const LEAGUE_HISTORY*>(found->histories.get(0));
    return oldest ? oldest->year : found->season_year;
}

// Looks only at the newest entry, and not at all with current_only. Otherwise the answer is the
// current year of the league asked for, or of the club's own league for 0; an unknown league gives
// 0.
int32_t TEAM::get_last_season_year(int32_t league, bool current_only) const
{
    if (!current_only && history.count > 0) {
        const TEAM_HISTORY* last = last_history_entry(history);
        if (last && last->league_id == league)
            return last->year;
        if (league == 0 && last)
            return last->year;
    }
    const LEAGUE* found = find_league(league != 0 ? league : league_id);
    return found ? found->season_year : 0;
}

bool TEAM::has_played_in_league(int32_t league) const
{
    // The present league counts before any season is closed, but not for a deleted club, which has
    // to prove it from its history.
    if (league == league_id && !deleted)
        return true;
    for (int32_t i = 0; i < history.count; ++i) {
        const TEAM_HISTORY* entry = history_entry(history, i);
        if (entry && entry->league_id == league)
            return true;
    }
    return false;
}
