// How well a team's season goes against what its owner expects, the owner's
// mood, and whether a playoff team may change its roster now.

#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/playoff_series.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/association.h"

namespace {

struct OWNER_EXPECTATION {
    double pct;        // the winning percentage the owner expects
    double allowance;  // taken off the standing points
};

// By owner_expectation 1 to 5; anything else is read as the lowest demand.
constexpr OWNER_EXPECTATION expectations[] = {
    {0.46, 0.0}, {0.49, 50.0}, {0.52, 100.0}, {0.535, 200.0}, {0.55, 300.0},
};
constexpr OWNER_EXPECTATION no_expectation = {0.42, 0.0};

const OWNER_EXPECTATION& expectation_of(int32_t level)
{
    return level >= 1 && level <= 5 ? expectations[level - 1] : no_expectation;
}

double round_half_away(double value)
{
    return value < 0.0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
}

ASSOCIATION* association_of(const LEAGUE& league)
{
    if (league.association_id <= 0 || !current_database)
        return nullptr;
    return current_database->get_association(league.association_id);
}

// The points of a playoff run: the rounds reached after the first, the
// title, and the margin of games won over the opponents' wins.
double playoff_points(const PTRARRAY& series_list, int32_t team_id, int32_t rounds, int32_t champion_id)
{
    int32_t won = 0;
    int32_t lost = 0;
    int32_t later_rounds = 0;
    for (int32_t i = 0; i < series_list.count; ++i) {
        const auto* series = static_cast<const PLAYOFF_SERIES*>(series_list.get(i));
        if (!series || (series->team_id0 != team_id && series->team_id1 != team_id))
            continue;
        const bool first_side = series->team_id0 == team_id;
        won += first_side ? series->result0 : series->result1;
        lost += first_side ? series->result1 : series->result0;
        if (series->round > 0)
            ++later_rounds;
    }
    double points = 200.0;
    if (rounds > 0)
        points += 100.0 * later_rounds / rounds;
    if (champion_id == team_id)
        points += 100.0;
    if (won > lost) {
        points += 10.0 * (won - lost);
        if (lost == 0)
            points += 50.0;
    }
    return points;
}

double race_points(const TEAM& team)
{
    return 130.0 - 13.0 * team.race_games_behind;
}

double standing_points(const TEAM& team, const LEAGUE& league, int32_t n, int32_t q)
{
    if (n < q)
        return race_points(team);
    if (series_list_holds_team(league.playoff_series, team.team_id))
        return playoff_points(league.playoff_series, team.team_id, league.playoff_rounds, league.champion_team_id);
    const ASSOCIATION* association = association_of(league);
    if (association && association->team_in_playoffs(team.team_id))
        return playoff_points(association->series, team.team_id, association->playoff_rounds,
                              association->champion_id);
    if (team.clinch_state == 1)
        return 180.0;
    if (team.clinch_state == 2)
        return 130.0;
    return race_points(team);
}

// Whether the team's series of the current round has not started or is
// over; false when it has no series in that round.
bool series_allows_moves(const PTRARRAY& series_list, int32_t team_id, int32_t round)
{
    for (int32_t i = 0; i < series_list.count; ++i) {
        const auto* series = static_cast<const PLAYOFF_SERIES*>(series_list.get(i));
        if (!series || series->round != round || (series->team_id0 != team_id && series->team_id1 != team_id))
            continue;
        if (series->result0 + series->result1 == 0 || series->finished)
            return true;
    }
    return false;
}

// Whether the team has a series of the current round that is not over.
bool has_open_series(const PTRARRAY& series_list, int32_t team_id, int32_t round)
{
    for (int32_t i = 0; i < series_list.count; ++i) {
        const auto* series = static_cast<const PLAYOFF_SERIES*>(series_list.get(i));
        if (series && series->round == round && !series->finished &&
            (series->team_id0 == team_id || series->team_id1 == team_id))
            return true;
    }
    return false;
}

}  // namespace

bool TEAM::is_still_in_season() const
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league || league->league_state != LEAGUE_STATE_PLAYOFFS || parent_team_id != 0)
        return true;
    if (has_open_series(league->playoff_series, team_id, league->playoff_round))
        return true;
    const ASSOCIATION* association = association_of(*league);
    return association && has_open_series(association->series, team_id, association->current_round);
}

int32_t TEAM::calc_performance_score() const
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league)
        return 0;
    const int32_t games = league->rules_schedule_games_per_team;
    const int32_t q = games / 4;
    const int32_t n = standing.g;
    const double c = standing.pct;
    const auto* last = history.count > 0 ? static_cast<const TEAM_HISTORY*>(history.get(history.count - 1)) : nullptr;
    // A league without a schedule length has no early part of the season to
    // blend: the current percentage counts alone, never divided by zero.
    const bool early = q > 0 && n <= q;

    double pct = c;
    if (early) {
        const double e = last ? last->pct : 0.5;
        pct = (c * n + e * (q - n)) / q;
    }
    const OWNER_EXPECTATION& expected = expectation_of(finances.owner_expectation);
    const double h = standing_points(*this, *league, n, q);
    const double share = games > 0 ? static_cast<double>(n) / games : 0.0;
    const double raw = ((pct - 0.25) * 1000.0 + 100.0 + share * (pct - expected.pct) * 2000.0
                        + (h - expected.allowance))
                       * 0.125;

    double score = raw;
    if (early) {
        const double o = round_half_away((50.0 * (q - n) + raw * n) / q);
        score = o;
        if (last) {
            const double t = std::max<double>(last->performance_score, 40.0);
            score = round_half_away((t * (q - n) + o * n) / q);
        }
    }
    if (score < 1.0)
        return 1;
    return static_cast<int32_t>(std::floor(score + 0.5));
}

int32_t TEAM::calc_adjusted_performance_score() const
{
    int32_t score = calc_performance_score();
    if (score < 35 && team_focus == 2)
        score += std::min(35 - score, 10);
    const COACH* owner_coach = current_database && owner > 0 ? current_database->get_coach(owner) : nullptr;
    if (!owner_coach)
        return score;
    // The owner's patience (1 to 10) is the second owner value.
    const int32_t patience = owner_coach->owner_value_2;
    double factor = 1.2;
    if (patience > 5)
        factor = 1.2 + 0.1 * (patience - 5);
    else if (patience < 5)
        factor = 1.2 - 0.05 * (5 - patience);
    const double mood = round_half_away(score * factor);
    return static_cast<int32_t>(std::clamp(mood, 1.0, 100.0));
}

bool TEAM::may_change_playoff_roster() const
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league || league->league_state != LEAGUE_STATE_PLAYOFFS || parent_team_id != 0)
        return true;
    if (series_list_holds_team(league->playoff_series, team_id))
        return series_allows_moves(league->playoff_series, team_id, league->playoff_round);
    const ASSOCIATION* association = association_of(*league);
    if (association && association->team_in_playoffs(team_id))
        return series_allows_moves(association->series, team_id, association->current_round);
    return true;
}
