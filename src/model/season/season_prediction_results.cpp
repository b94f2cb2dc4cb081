/*
 * Turns the raw sums of the prediction runs into figures that can be shown and ranked. The steps
 * build on each other: halving sets wins, games and percentage in a team's predicted_record, the
 * games-behind pass reads those, and the ordering pass reads the games behind. All of them write
 * in place, so a team halved twice ends up with a quarter of its sums, while a player's caches are
 * rebuilt from his game logs and can be compiled again.
 */
#include "model/season/season_prediction_results.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/season_prediction.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"

namespace {

// Dividing by 2.0 keeps the half for the rounding: 181 gives 90.5 and then 91, where integer
// division would give 90.
int32_t halved(int32_t value)
{
    return round_to_int(value / 2.0);
}

}  // namespace

void halve_predicted_record(TEAM* team, int32_t games_per_team)
{
    WIN_LOSS_RECORD& record = team->predicted_record;
    record.games = int16_t(halved(record.games));
    record.wins = int16_t(halved(record.wins));
    record.losses = int16_t(halved(record.losses));
    // Wins and losses can both round up. From 324 games at 181-143 come 91 and 72, one more than
    // 162, so the losses drop to 71 and the wins stay.
    if (games_per_team > 0 && record.wins + record.losses > games_per_team)
        record.losses = int16_t(games_per_team - record.wins);
    record.pct = record.games > 0 ? double(record.wins) / record.games : 0.0;
}

void halve_predicted_team_lines(TEAM& team, int32_t games_per_team)
{
    halve_predicted_record(&team, games_per_team);
    BATTING_STATS& batting = team.exhibition_stats.batting;
    batting.hr = halved(batting.hr);
    batting.sb = halved(batting.sb);
    batting.r = halved(batting.r);
    PITCHING_STATS& pitching = team.exhibition_stats.pitching;
    pitching.k = halved(pitching.k);
    pitching.bb = halved(pitching.bb);
    pitching.r = halved(pitching.r);
}

void compile_predicted_player_lines(PLAYER& player, int32_t league_id)
{
    BATTING_STATS& b = player.totals.write_batting();
    b.clear();
    for (int32_t i = 0; i < player.batting_game_logs.count; ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player.batting_game_logs.get(i));
        if (line && is_prediction_game_id(line->game_id) && line->league_id == league_id)
            b.add_game_stats(*line);
    }
    // Integer division drops the half here, unlike the team counts: 7 home runs become 3. Fields
    // outside this list keep their full sums.
    for (int32_t* count : {&b.ab, &b.h, &b.hr, &b.rbi, &b.sb, &b.cs, &b.pa, &b.g, &b.r, &b.bb})
        *count /= 2;
    PITCHING_STATS& p = player.totals.write_pitching();
    p.clear();
    for (int32_t i = 0; i < player.pitching_game_logs.count; ++i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.pitching_game_logs.get(i));
        if (line && is_prediction_game_id(line->game_id) && line->league_id == league_id)
            p.add_game_stats(*line);
    }
    for (int32_t* count : {&p.g, &p.w, &p.l, &p.s, &p.ip, &p.ha, &p.er, &p.hra, &p.bb, &p.k, &p.bs})
        *count /= 2;
}

void calc_prediction_games_behind(LEAGUE* league)
{
    if (!league || !current_database)
        return;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            std::vector<TEAM*> teams;
            for (int32_t i = 0; division && i < division->team_ids.count; ++i)
                if (TEAM* team = current_database->get_team(division->get_team_id(i)))
                    teams.push_back(team);
            if (teams.empty())
                continue;
            // Ties in percentage keep the team listed first, as the comparison is strict.
            const TEAM* best = teams.front();
            for (const TEAM* team : teams)
                if (team->predicted_record.pct > best->predicted_record.pct)
                    best = team;
            double lowest = 0.0;
            bool first = true;
            for (TEAM* team : teams) {
                WIN_LOSS_RECORD& record = team->predicted_record;
                // Equals the usual half-sum of win and loss differences, written with games: 85
                // wins in 160 games against 91 in 162 is 6 + (-2) / 2 = 5.
                record.gb = (best->predicted_record.wins - record.wins)
                            + (record.games - best->predicted_record.games) / 2.0;
                if (first || record.gb < lowest)
                    lowest = record.gb;
                first = false;
            }
            // With uneven game counts a team can come out ahead of the best percentage. 90 wins in
            // 151 games against 60 in 100 gives -4.5; after the shift that team has 0 and the
            // other 4.5.
            for (TEAM* team : teams)
                team->predicted_record.gb -= lowest;
        }
    }
}

void order_predicted_division(std::vector<TEAM*>* teams)
{
    if (!teams)
        return;
    // The sign is turned so that fewer games behind means more strength. This overwrites
    // predicted_strength, and the list must hold no null.
    for (TEAM* team : *teams)
        team->predicted_strength = -team->predicted_record.gb;
    sort_list(teams, compare_teams_by_predicted_strength, 0);
}
