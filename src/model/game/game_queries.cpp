/*
 * Answers questions about the state of a game without changing it: score margins, runners, whether
 * the game is over, who stands where and the chance to win. The margin questions go through
 * get_run_deficit, whose 0 for a missing scheduled game reads as a tie to them. A fielder is found
 * from his position through the fielding side's lineup and then the current database. The free
 * functions work from plain values instead, such as whether a replay is kept or how far the
 * weather cuts stamina.
 */
#include <algorithm>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/game_sides.h"
#include "model/game/manager_roster.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world_settings.h"
#include "platform/number_texts.h"

WPA_TABLE wpa_table;

namespace {

constexpr int LATE_INNING = 9;
constexpr int32_t NIGHT_FROM = 1900;

}  // namespace

// The order of the tests decides: a game not on auto play keeps its replay even as an exhibition,
// and an all-star game keeps it whatever the scope says. The remaining games depend on
// replays_from.
bool game_keeps_replay(const REPLAY_FACTS& facts)
{
    if (!facts.auto_play)
        return true;
    if (facts.game_type == GAME_TYPE_EXHIBITION)
        return false;
    if (facts.game_type == GAME_TYPE_ALL_STAR)
        return true;
    return scope_includes(facts.replays_from, facts);
}

bool scope_includes(uint8_t scope, const REPLAY_FACTS& facts)
{
    switch (scope) {
    case SCOPE_ALL_LEAGUES:
        return true;
    case SCOPE_ALL_MAJOR_LEAGUES:
        return facts.league_is_major;
    case SCOPE_HUMAN_LEAGUES:
        return facts.league_has_human;
    case SCOPE_HUMAN_ORGANIZATIONS:
        return facts.organization_has_human;
    case SCOPE_HUMAN_TEAMS:
        return facts.team_has_human;
    // A value outside the listed scopes includes no game.
    default:
        return false;
    }
}

// The league factor counts up to 4.0, and the weather cut works on the already rounded figure:
// factor 5.0 with readiness 20 gives 80, and at 98 degrees 72. The bands are tested from the
// hottest down, so 101 takes 0.85 and not 0.9.
int32_t game_stamina(double league_stamina_factor, double readiness, int32_t temperature)
{
    int32_t stamina = round_to_int(std::min(league_stamina_factor, 4.0) * readiness);
    if (temperature > 100)
        stamina = round_to_int(stamina * 0.85);
    else if (temperature > 95)
        stamina = round_to_int(stamina * 0.9);
    else if (temperature > 90 || temperature < 40)
        stamina = round_to_int(stamina * 0.95);
    return stamina;
}

bool GAME::bases_empty() const
{
    return !runner[0] && !runner[1] && !runner[2];
}

bool GAME::bases_loaded() const
{
    return runner[0] && runner[1] && runner[2];
}

int GAME::count_runners_on_base() const
{
    return (runner[0] ? 1 : 0) + (runner[1] ? 1 : 0) + (runner[2] ? 1 : 0);
}

// Positive when the side trails: with runs 2 and 5, side 0 gets 3 and side 1 gets -3.
int GAME::get_run_deficit(int side) const
{
    if (!scheduled_game || side < 0 || side > 1)
        return 0;
    return scheduled_game->runs[1 - side] - scheduled_game->runs[side];
}

bool GAME::trails_by_at_most(int side, int n) const
{
    int deficit = get_run_deficit(side);
    return deficit >= 1 && deficit <= n;
}

// A tie counts as close whatever n is.
bool GAME::is_close_game(int n) const
{
    int margin = get_run_deficit(0);
    if (margin < 0)
        margin = -margin;
    return margin == 0 || (margin >= 1 && margin <= n);
}

// Takes the size of the margin alone, so the answer does not tell which side leads.
bool GAME::leads_by_at_least(int n) const
{
    int margin = get_run_deficit(0);
    if (margin < 0)
        margin = -margin;
    return margin >= n;
}

bool GAME::tied_late_in_bottom_half() const
{
    return scheduled_game && get_run_deficit(0) == 0 && batting_side == 1 && scheduled_game->innings >= LATE_INNING;
}

// Speed weighs twice as much as baserunning: 60 and 90 give (60 + 180) / 3 = 80.
int32_t GAME::blended_running_rating(const PLAYER* player) const
{
    if (!player)
        return 0;
    const RUNNING_RATINGS& r = player->internal_running_ratings;
    return round_to_int((r.baserunning + 2.0 * r.speed) / 3.0);
}

// The scored runners are added to a copy, so the stored score stays as it is. With 3-3 in the
// bottom of the ninth, one scored runner makes it 3-4 and ends the game at any number of outs; a
// tie goes on.
bool GAME::game_would_end() const
{
    if (!scheduled_game || scheduled_game->innings < LATE_INNING)
        return false;
    int runs[2] = {scheduled_game->runs[0], scheduled_game->runs[1]};
    if (batting_side == 0 || batting_side == 1)
        runs[batting_side] += scored_runner_count;
    bool home_bats = batting_side == 1;
    if (outs >= 3 && home_bats && runs[1] < runs[0])
        return true;
    return runs[1] > runs[0] && (home_bats || outs >= 3);
}

// The floor keeps the die at 1 or more: 50 gives 1500, while 200 would give 0 and gets 1.
int32_t GAME::defense_influence_die(int32_t value)
{
    return std::max(2000 - 10 * value, 1);
}

// A percentage from the first table row with the same inning, half, outs and occupied bases.
// Without such a row the batting side gets 0 and the other side 100.
double GAME::get_win_probability(int side) const
{
    int32_t value = 0;
    if (scheduled_game && wpa_table.entries) {
        uint8_t home_bats = batting_side == 1 ? 1 : 0;
        for (int i = 0; i < wpa_table.count; i++) {
            const WPA_ENTRY& entry = wpa_table.entries[i];
            if (entry.inning != scheduled_game->innings || entry.home_bats != home_bats || entry.outs != outs)
                continue;
            if ((entry.on_base[0] != 0) != (runner[0] != nullptr) || (entry.on_base[1] != 0) != (runner[1] != nullptr)
                || (entry.on_base[2] != 0) != (runner[2] != nullptr))
                continue;
            // The deficit is negated into the batting side's lead and held to -5..5, which the
            // added 5 turns into index 0..10: trailing by 8 reads chance[0]. A chance of 0.6124
            // becomes 6124 and then 61.24 percent.
            int difference = std::clamp(-get_run_deficit(batting_side), -5, 5);
            value = round_to_int(entry.chance[difference + 5] * 10000.0);
            break;
        }
    }
    double batting = value / 100.0;
    return side == batting_side ? batting : 100.0 - batting;
}

int32_t game_coordinate_set(int32_t start_time)
{
    return start_time >= NIGHT_FROM ? GAME_COORDINATE_SET_NIGHT : GAME_COORDINATE_SET_DAY;
}

PARK_COORDINATES* GAME::coordinates() const
{
    if (!park)
        return nullptr;
    // A damaged game file's set falls back on the day set, as the ball's path does.
    if (coordinate_set == GAME_COORDINATE_SET_WEBCAST)
        return &park->diagram;
    return coordinate_set == GAME_COORDINATE_SET_NIGHT ? &park->night : &park->day;
}

PLAYER* GAME::get_player_at_position(int position) const
{
    if (position < 1 || position > 9 || fielding_side < 0 || fielding_side > 1)
        return nullptr;
    // The side's own pitcher goes before the lineup, so position 1 is answered even when no lineup
    // spot holds it.
    if (position == 1 && side_pitcher[fielding_side])
        return side_pitcher[fielding_side];
    const TEAM* team = teams[fielding_side];
    if (!team)
        return nullptr;
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        if (team->game_lineup[spot].position == position)
            return lineup_player(fielding_side, spot);
    }
    return nullptr;
}

PLAYER* GAME::get_fielder_with_ball() const
{
    return get_player_at_position(fielder_position);
}

const int32_t* GAME::get_situation_strategy(int side) const
{
    return manager::situation_cell(*this, side);
}

// The side is used as an index before any test, so it must be 0 or 1. A spot out of range, a
// missing team or no current database gives null.
PLAYER* GAME::lineup_player(int side, int spot) const
{
    const TEAM* team = teams[side];
    const DATABASE* database = current_database;
    if (!team || !database || spot < 0 || spot >= TEAM_LINEUP_SPOTS)
        return nullptr;
    return database->get_player(team->game_lineup[spot].player_id);
}

const char* GAME::get_sub_league_name(int32_t index, const LEAGUE* league)
{
    const SUB_LEAGUE* sub_league = league ? league->get_sub_league(index) : nullptr;
    return sub_league ? sub_league->name.c_str() : "";
}
