#include "model/season/playoffs.h"

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

using TEAM_LIST = std::vector<TEAM*>;

constexpr int32_t NO_SEED = 255;
constexpr int32_t WILDCARD_ROW = LEAGUE_QUALIFIER_ROWS - 1;

// The division's teams by games behind, then the standings order.
TEAM_LIST division_in_place_order(const LEAGUE* league, int32_t sub_league_index,
                                  int32_t division_index)
{
    TEAM_LIST list;
    const DIVISION* division = league ? league->get_division(sub_league_index, division_index)
                                      : nullptr;
    if (!division || !current_database)
        return list;
    for (int32_t i = 0; i < division->team_ids.count; ++i) {
        if (TEAM* team = current_database->get_team(division->get_team_id(i)))
            list.push_back(team);
    }
    std::sort(list.begin(), list.end(), standings_before_by_gb);
    return list;
}

// Place p of a division is flagged at position p - 1.
bool place_qualifies(const LEAGUE* league, int32_t sub_league_index, int32_t row, int32_t place)
{
    if (sub_league_index < 0 || sub_league_index >= LEAGUE_QUALIFIER_SUB_LEAGUES || row < 0 ||
        row >= LEAGUE_QUALIFIER_ROWS || place < 1 || place > LEAGUE_QUALIFIER_POSITIONS)
        return false;
    return league->playoff_qualifiers[sub_league_index][row][place - 1] != 0;
}

int32_t division_count(const LEAGUE* league, int32_t sub_league_index)
{
    const SUB_LEAGUE* sub_league = league ? league->get_sub_league(sub_league_index) : nullptr;
    return sub_league ? sub_league->divisions.count : 0;
}

}  // namespace

int32_t count_custom_qualifiers(const LEAGUE* league)
{
    if (!league)
        return 0;
    int32_t count = 0;
    for (const auto& sub_league : league->playoff_qualifiers)
        for (const auto& row : sub_league)
            for (uint8_t flag : row)
                count += flag != 0;
    return count;
}

TEAM* get_team_at_division_place(const LEAGUE* league, int32_t sub_league_index,
                                 int32_t division_index, int32_t place)
{
    TEAM_LIST list = division_in_place_order(league, sub_league_index, division_index);
    if (place < 1 || place > static_cast<int32_t>(list.size()))
        return nullptr;
    return list[place - 1];
}

TEAM* get_custom_wildcard_team(const LEAGUE* league, int32_t sub_league_index, int32_t number)
{
    TEAM_LIST pool;
    int32_t divisions = division_count(league, sub_league_index);
    for (int32_t d = 0; d < divisions; ++d) {
        TEAM_LIST list = division_in_place_order(league, sub_league_index, d);
        for (size_t k = 0; k < list.size(); ++k) {
            if (!place_qualifies(league, sub_league_index, d, static_cast<int32_t>(k) + 1))
                pool.push_back(list[k]);
        }
    }
    std::stable_sort(pool.begin(), pool.end(),
                     [](const TEAM* a, const TEAM* b) { return a->standing.w > b->standing.w; });
    if (number < 1 || number > static_cast<int32_t>(pool.size()))
        return nullptr;
    return pool[number - 1];
}

TEAM* get_custom_seed_team(const LEAGUE* league, int32_t sub_league_index, int32_t seed)
{
    if (!league || seed < 1 || seed == NO_SEED)
        return nullptr;
    struct ENTRY {
        TEAM* team;
        double value;
    };
    std::vector<ENTRY> entries;
    int32_t divisions = std::min(division_count(league, sub_league_index), WILDCARD_ROW);
    for (int32_t d = 0; d < divisions; ++d) {
        for (int32_t place = 1; place <= LEAGUE_QUALIFIER_POSITIONS; ++place) {
            if (!place_qualifies(league, sub_league_index, d, place))
                continue;
            if (TEAM* team = get_team_at_division_place(league, sub_league_index, d, place))
                entries.push_back({team, team->standing.pct * 1000.0});
        }
    }
    for (int32_t number = 1; number <= LEAGUE_QUALIFIER_POSITIONS; ++number) {
        if (!place_qualifies(league, sub_league_index, WILDCARD_ROW, number))
            continue;
        if (TEAM* team = get_custom_wildcard_team(league, sub_league_index, number))
            entries.push_back({team, team->standing.pct});
    }
    if (league->wildcards_seeded_lowest) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const ENTRY& a, const ENTRY& b) { return a.value > b.value; });
    } else {
        std::stable_sort(entries.begin(), entries.end(), [](const ENTRY& a, const ENTRY& b) {
            return standings_before_by_pct(a.team, b.team);
        });
    }
    if (seed > static_cast<int32_t>(entries.size()))
        return nullptr;
    return entries[seed - 1].team;
}

TEAM* get_half_season_winner(const LEAGUE* league, int32_t sub_league_index,
                             int32_t division_index, int32_t half)
{
    if (!league || !league->split_season || !current_database)
        return nullptr;
    const DIVISION* division = league->get_division(sub_league_index, division_index);
    if (!division)
        return nullptr;
    const WORLD* world = current_database->world;
    int32_t half_games = league->rules_schedule_games_per_team / 2;
    TEAM* best = nullptr;
    for (int32_t i = 0; i < division->team_ids.count; ++i) {
        TEAM* team = current_database->get_team(division->get_team_id(i));
        if (!team)
            continue;
        int32_t number = 0;
        int32_t games = 0;
        int32_t wins = 0;
        for (int32_t g = 0; world && g < world->scheduled_games.count; ++g) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(g));
            if (!game || !game->played || game->deleted ||
                game->game_type != GAME_TYPE_REGULAR_SEASON || game->league_id != league->league_id)
                continue;
            int side = game->home_team == team->team_id ? 1
                     : game->away_team == team->team_id ? 0
                                                        : -1;
            if (side < 0)
                continue;
            ++number;
            if (half == 1 && number > half_games)
                break;
            if (half != 1 && number <= half_games)
                continue;
            ++games;
            wins += game->runs[side] > game->runs[1 - side];
        }
        double value = games > 0 ? static_cast<double>(wins) / games * 1000.0 : 0.0;
        team->playoff_sort_key = static_cast<int64_t>(value + 0.5);
        if (!best || team->playoff_sort_key > best->playoff_sort_key)
            best = team;
    }
    return best;
}
