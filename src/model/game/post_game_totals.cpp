// A finished game's lines reach the season totals of its teams and
// managers, and every player's season lines get a fresh value over a
// replacement player.

#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/post_game_totals.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"

namespace {

// A replacement player is this much worse than the position's league rates.
constexpr double REPLACEMENT_GAP = 0.035;

// A count divided by (1 + the park's factor) / 2; a factor that leaves no
// positive divisor keeps the count.
int32_t neutral_count(int32_t count, double factor)
{
    const double divisor = (1.0 + factor) / 2.0;
    if (!(divisor > 0.0))
        return count;
    return static_cast<int32_t>(std::lround(count / divisor));
}

// The park a team plays its home games in: the database's first park when
// the team's id names none.
const PARK* home_park_of(const TEAM* team)
{
    if (!current_database)
        return nullptr;
    if (team)
        if (const PARK* park = current_database->get_park(team->park_id))
            return park;
    return static_cast<const PARK*>(current_database->parks.get(0));
}

// The first in-game position he played, else his listed one.
int32_t value_position(const PLAYER* player)
{
    for (uint8_t position : player->game_block.game_positions_played)
        if (position >= 1 && position <= 10)
            return position;
    return player->position;
}

void adjust_morale(PLAYER* player)
{
    const int32_t performance = static_cast<int32_t>(player->calc_current_season_performance());
    int32_t change = 0;
    if (performance >= 11)
        change = 10;
    else if (performance >= 1)
        change = 5;
    else if (performance <= -11)
        change = -10;
    else if (performance <= -1)
        change = -5;
    const int32_t morale = player->morale_player_performance + change;
    player->morale_player_performance = static_cast<int16_t>(std::clamp(morale, -32768, 32767));
}

// The records of the side's manager that follow the team's season: a human
// manager's history of the season and, for a team without a parent team, the
// manager coach's; a team without a human manager keeps the coach's alone.
int collect_manager_records(const TEAM* team, int32_t year, TEAM_HISTORY* records[2])
{
    int n = 0;
    HUMAN_MANAGER* human = nullptr;
    if (current_database && team->human_team && team->human_id > 0)
        human = current_database->get_human_manager(team->human_id);
    if (human)
        if (TEAM_HISTORY* history = human->get_team_history(team->team_id, year, false))
            records[n++] = history;
    if (!human || team->parent_team_id == 0) {
        COACH* coach = current_database && team->manager > 0 ? current_database->get_coach(team->manager) : nullptr;
        if (coach)
            if (TEAM_HISTORY* history = coach->get_team_history(year, team->team_id, false))
                records[n++] = history;
    }
    return n;
}

// The game's lines of every rostered player into one set of totals. The
// games, double plays, triple plays and shutouts are the team's own: the
// players' lines count each of them once per player, so they are kept and
// set from the game itself.
void add_game_to_totals(const TEAM* team, BATTING_STATS& batting, PITCHING_STATS& pitching, FIELDING_STATS& fielding,
                        int32_t double_plays, int32_t triple_plays, bool shutout)
{
    const int32_t games = batting.g;
    const int32_t dp = fielding.dp;
    const int32_t tp = fielding.tp;
    const int32_t sho = pitching.sho;
    for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
        if (!player)
            continue;
        const PLAYER_GAME_BLOCK& block = player->game_block;
        if (block.game_batting_line)
            batting.add_game_stats(*block.game_batting_line);
        if (block.game_pitching_line)
            pitching.add_game_stats(*block.game_pitching_line);
        if (block.game_fielding_record)
            fielding.add_with_zone_rating(*block.game_fielding_record);
    }
    batting.g = games + 1;
    pitching.g = games + 1;
    fielding.g = games + 1;
    fielding.dp = dp + double_plays;
    fielding.tp = tp + triple_plays;
    pitching.sho = sho + (shutout ? 1 : 0);
}

// An exhibition's lines as they are, each pitcher's also into the starters'
// totals when he started, else the relievers'.
void add_game_to_exhibition_totals(TEAM* team)
{
    TEAM_SEASON_STATS& totals = team->exhibition_stats;
    for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(team->game_roster_list.get(i));
        if (!player)
            continue;
        const PLAYER_GAME_BLOCK& block = player->game_block;
        if (block.game_batting_line)
            totals.batting.add_game_stats(*block.game_batting_line);
        if (const BASIC_PITCHING_STATS* pitching = block.game_pitching_line) {
            totals.pitching.add_game_stats(*pitching);
            (pitching->gs > 0 ? totals.starting_pitching : totals.bullpen_pitching).add_game_stats(*pitching);
        }
        if (block.game_fielding_record)
            totals.fielding.add_with_zone_rating(*block.game_fielding_record);
    }
}

}  // namespace

void neutralize_park_batting(const PARK* park, BATTING_STATS* totals)
{
    if (!park || !totals)
        return;
    totals->h = neutral_count(totals->h, park->avg);
    totals->d = neutral_count(totals->d, park->d);
    totals->t = neutral_count(totals->t, park->t);
    totals->hr = neutral_count(totals->hr, park->hr);
    totals->calc_rates();
}

double batting_value_over_replacement(const BATTING_STATS& line, const BATTING_STATS& position_rates, double run_scale)
{
    const double A = position_rates.avg;
    const double O = position_rates.obp;
    const double S = position_rates.slg;
    const double A2 = A - REPLACEMENT_GAP;
    const double O2 = O - REPLACEMENT_GAP;
    const double S2 = S - REPLACEMENT_GAP;
    const double avg = line.avg;
    const double obp = line.obp;
    const double slg = line.slg;
    // Every divisor of the formula must be clear of zero (rates are sums of
    // rounded doubles), or the value stays 0.
    const auto near_zero = [](double x) { return std::fabs(x) < 1e-9; };
    if (!(avg < 1.0) || near_zero(1.0 - A) || near_zero(1.0 - A2) || near_zero(9.0 - 8.0 * O - obp)
        || near_zero(9.0 - 8.0 * O - O2) || near_zero(run_scale))
        return 0.0;
    const double K = 8.0 * (1.0 - O) * S / (1.0 - A);
    const double X = S * O / (1.0 - A);
    const double P1 = ((8.0 * O + obp) / 9.0) / (9.0 - 8.0 * O - obp) * ((1.0 - obp) * slg / (1.0 - avg) + K);
    const double P2 = ((1.0 - O2) * S2 / (1.0 - A2) + K) * ((8.0 * O + O2) / 9.0) / (9.0 - 8.0 * O - O2);
    const double value = 0.3 * (line.sb - 2.0 * line.cs) + ((P1 - X) * 4131.0 - (P2 - X) * 4131.0) * line.pa / run_scale;
    return std::isfinite(value) ? value : 0.0;
}

double pitching_value_over_replacement(const PITCHING_STATS& line, double league_era, const PARK* park)
{
    const double park_avg = park ? park->avg : 1.0;
    const double park_hr = park ? park->hr : 1.0;
    const double park_scale = (park_avg + 2.0 + park_hr) * 0.25;
    if (park_scale == 0.0)
        return 0.0;
    const double value = ((line.ipf * 0.333 + line.ip) / 9.0) * ((league_era + 1.0) - line.era / park_scale);
    return std::isfinite(value) ? value : 0.0;
}

void GAME::add_season_totals()
{
    if (!scheduled_game || !teams[0] || !teams[1])
        return;
    // Exhibition games keep totals of their own; other types count nowhere
    // here.
    if (scheduled_game->game_type == GAME_TYPE_EXHIBITION) {
        for (TEAM* team : teams)
            add_game_to_exhibition_totals(team);
        return;
    }
    if (scheduled_game->game_type != GAME_TYPE_REGULAR_SEASON || !league)
        return;
    BATTING_STATS* league_batting = league->season_batting[0];
    if (league_batting)
        league_batting->g++;
    const double run_scale = league_batting && league_batting->g > 0
                                 ? (league_batting->pa * 0.5 / league_batting->g) * 162.0 * 0.111
                                 : 0.0;
    const WORLD* world = current_database ? current_database->world : nullptr;
    const bool morale_on = world && world->settings.morale_system;
    const double league_era = league->season_pitching ? league->season_pitching->era : 0.0;

    BATTING_STATS scratch_batting;
    PITCHING_STATS scratch_pitching;
    for (TEAM* team : teams) {
        const PARK* park = home_park_of(team);
        for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
            auto* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
            if (!player)
                continue;
            if (morale_on && player->game_block.game_has_played)
                adjust_morale(player);
            if (BASIC_BATTING_STATS* season = player->game_block.game_season_batting_line) {
                season->vorp = 0.0;
                const int32_t position = value_position(player);
                const BATTING_STATS* rates =
                    position >= 0 && position < LEAGUE_BATTING_LINES ? league->season_batting[position] : nullptr;
                if (rates) {
                    scratch_batting.clear();
                    scratch_batting.add_game_stats(*season);
                    scratch_batting.calc_rates();
                    neutralize_park_batting(park, &scratch_batting);
                    season->vorp = batting_value_over_replacement(scratch_batting, *rates, run_scale);
                }
            }
            if (BASIC_PITCHING_STATS* season = player->game_block.game_season_pitching_line) {
                scratch_pitching.clear();
                scratch_pitching.add_game_stats(*season);
                scratch_pitching.calc_rates();
                season->vorp = pitching_value_over_replacement(scratch_pitching, league_era, park);
            }
        }
    }

    for (int side = 0; side < 2; side++) {
        TEAM* team = teams[side];
        const bool shutout = scheduled_game->runs[1 - side] == 0;
        TEAM_SEASON_STATS& totals = team->season_stats;
        add_game_to_totals(team, totals.batting, totals.pitching, totals.fielding, double_plays[side],
                           triple_plays[side], shutout);
        TEAM_HISTORY* records[2] = {};
        const int n = collect_manager_records(team, league->season_year, records);
        for (int k = 0; k < n; k++)
            add_game_to_totals(team, records[k]->batting_stats, records[k]->pitching_stats, records[k]->fielding_stats,
                               double_plays[side], triple_plays[side], shutout);
    }
}
