/*
 * Works out from the current standings which team holds a given place in a division, in the
 * league, among a sub-league's wild cards or in its seeding. Each of these lists is built afresh
 * on every call, sorted, and then passed over once so that results on the field can swap
 * neighbours. Division places feed the wild card pool and both feed the seeds, so a change to the
 * division order moves the other two. Places, wild card numbers and seeds start at 1; one with no
 * team gives null.
 */
#include "model/season/playoffs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

using TEAM_LIST = std::vector<TEAM*>;

constexpr int32_t NO_SEED = 255;
// The last row of the qualifier table flags wild cards instead of a division's places: its
// position 0 is wild card 1.
constexpr int32_t WILDCARD_ROW = LEAGUE_QUALIFIER_ROWS - 1;

// Place p of a division is flagged at position p - 1.
bool place_qualifies(const LEAGUE* league, int32_t sub_league_index, int32_t row, int32_t place)
{
    // Anything outside the table counts as not qualified, so a place deeper than the table's
    // positions leaves its team in the wild card pool.
    if (sub_league_index < 0 || sub_league_index >= LEAGUE_QUALIFIER_SUB_LEAGUES || row < 0 ||
        row >= LEAGUE_QUALIFIER_ROWS || place < 1 || place > LEAGUE_QUALIFIER_POSITIONS)
        return false;
    return league->playoff_qualifiers[sub_league_index][row][place - 1] != 0;
}

int32_t division_count(const LEAGUE* league, int32_t sub_league_index)
{
    const SUB_LEAGUE* sub_league = league->get_sub_league(sub_league_index);
    return sub_league ? sub_league->divisions.count : 0;
}

// The side doubles as the index into the game's runs, 1 for home and 0 for away, with the opponent
// at 1 - side.
bool game_of_team(const SCHEDULED_GAME* game, int32_t team_id, int* side)
{
    *side = game->home_team == team_id ? 1 : game->away_team == team_id ? 0 : -1;
    return *side >= 0;
}

// Wins over at most the last `limit` played regular-season games of the
// team in the league, counted from the end of the world's game list.
int32_t recent_wins(const LEAGUE* league, const TEAM* team, int32_t limit)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    int32_t games = 0;
    int32_t wins = 0;
    for (int32_t g = world ? world->scheduled_games.count - 1 : -1; g >= 0 && games < limit; --g) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(g));
        int side = -1;
        if (!game || !game->played || game->deleted || game->game_type != GAME_TYPE_REGULAR_SEASON ||
            game->league_id != league->league_id || !game_of_team(game, team->team_id, &side))
            continue;
        ++games;
        wins += game->runs[side] > game->runs[1 - side];
    }
    return wins;
}

bool same_wins(const TEAM* a, const TEAM* b) { return a->standing.w == b->standing.w; }

// The division's places: games behind, then the standings order; then a
// team that won more of its recent games, or as many with the same games
// behind and the season series, moves up one place.
TEAM_LIST division_in_place_order(const LEAGUE* league, int32_t sub_league_index, int32_t division_index)
{
    TEAM_LIST list = division_in_standings_order(league, sub_league_index, division_index);
    std::stable_sort(list.begin(), list.end(), [](const TEAM* a, const TEAM* b) {
        if (a->standing.gb != b->standing.gb)
            return a->standing.gb < b->standing.gb;
        return playoff_standings_before(a, b);
    });
    const int32_t limit = league->rules_schedule_games_per_team;
    // The loser of a swap is compared again as the upper team of the next pair, so it may drop
    // several places while no team climbs more than one. Recent wins of 80, 85 and 90 in list
    // order end as 85, 90, 80.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        TEAM*& upper = list[i];
        TEAM*& lower = list[i + 1];
        const int32_t upper_wins = recent_wins(league, upper, limit);
        const int32_t lower_wins = recent_wins(league, lower, limit);
        if (lower_wins > upper_wins ||
            (upper->standing.gb == lower->standing.gb && lower_wins == upper_wins && lost_head_to_head(upper, lower)))
            std::swap(upper, lower);
    }
    return list;
}

}  // namespace

bool playoff_standings_before(const TEAM* a, const TEAM* b)
{
    if (a->standing.pct != b->standing.pct)
        return a->standing.pct > b->standing.pct;
    if (a->standing.w != b->standing.w)
        return a->standing.w > b->standing.w;
    if (a->standing.g != b->standing.g)
        return a->standing.g > b->standing.g;
    const int order = std::strcmp(a->name.c_str(), b->name.c_str());
    if (order != 0)
        return order < 0;
    // The id keeps two teams of the same name and record from comparing equal, so the unstable
    // std::sort in division_in_standings_order still gives one fixed order.
    return a->team_id < b->team_id;
}

// False for a split series or a missing team, so callers leave such a pair as it was: 6-7 against
// b gives true, 6-6 false.
bool lost_head_to_head(const TEAM* a, const TEAM* b)
{
    if (!a || !b)
        return false;
    WIN_LOSS_RECORD record;
    a->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL, b->team_id);
    return record.wins < record.losses;
}

// Expects a sorted list in which teams level under same_rank are neighbours. A single pass does
// not settle a circle: with A, B, C level, A beaten by B, B by C and C by A, the result is B, A,
// C.
void head_to_head_pass(std::vector<TEAM*>* list, bool (*same_rank)(const TEAM* a, const TEAM* b))
{
    for (size_t i = 0; i + 1 < list->size(); ++i) {
        TEAM*& upper = (*list)[i];
        TEAM*& lower = (*list)[i + 1];
        if (same_rank(upper, lower) && lost_head_to_head(upper, lower))
            std::swap(upper, lower);
    }
}

std::vector<TEAM*> division_in_standings_order(const LEAGUE* league, int32_t sub_league_index,
                                               int32_t division_index)
{
    TEAM_LIST list;
    const DIVISION* division = league ? league->get_division(sub_league_index, division_index) : nullptr;
    if (!division || !current_database)
        return list;
    for (int32_t i = 0; i < division->team_ids.count; ++i) {
        if (TEAM* team = current_database->get_team(division->get_team_id(i)))
            list.push_back(team);
    }
    std::sort(list.begin(), list.end(), playoff_standings_before);
    return list;
}

// Adding a half before the floor rounds halves up: .5625 becomes 563.
int64_t pct_thousandths(double pct)
{
    return static_cast<int64_t>(std::floor(pct * 1000.0 + 0.5));
}

// Wild card flags count as well as division places, so a table with nothing but wild cards flagged
// is still a custom one to get_custom_wildcard_team.
int32_t LEAGUE::count_custom_qualifiers() const
{
    int32_t count = 0;
    for (const auto& sub_league : playoff_qualifiers)
        for (const auto& row : sub_league)
            for (uint8_t flag : row)
                count += flag != 0;
    return count;
}

TEAM* LEAGUE::get_team_at_division_place(int32_t sub_league_index, int32_t division_index, int32_t place) const
{
    TEAM_LIST list = division_in_place_order(this, sub_league_index, division_index);
    if (place < 1 || place > static_cast<int32_t>(list.size()))
        return nullptr;
    return list[place - 1];
}

TEAM* LEAGUE::get_team_at_league_place(int32_t place) const
{
    PTRARRAY teams;
    get_teams(&teams, true);
    TEAM_LIST list;
    for (int32_t i = 0; i < teams.count; ++i)
        list.push_back(static_cast<TEAM*>(teams.get(i)));
    std::stable_sort(list.begin(), list.end(), [](const TEAM* a, const TEAM* b) {
        if (a->standing.w != b->standing.w)
            return a->standing.w > b->standing.w;
        if (a->standing.g != b->standing.g)
            return a->standing.g > b->standing.g;
        return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
    });
    // Level here means equal wins alone, so a lost season series can undo the order set by games
    // played or name.
    head_to_head_pass(&list, same_wins);
    if (place < 1 || place > static_cast<int32_t>(list.size()))
        return nullptr;
    return list[place - 1];
}

TEAM* LEAGUE::get_custom_wildcard_team(int32_t sub_league_index, int32_t number) const
{
    // A league without a custom table qualifies its division winners, so
    // they are never its wild cards (the association's slots ask too).
    const bool custom_table = count_custom_qualifiers() > 0;
    TEAM_LIST pool;
    const int32_t divisions = division_count(this, sub_league_index);
    for (int32_t d = 0; d < divisions; ++d) {
        // The places of the division, so that no team is both a division
        // qualifier and a wild card.
        TEAM_LIST list = division_in_place_order(this, sub_league_index, d);
        for (size_t k = 0; k < list.size(); ++k) {
            const int32_t place = static_cast<int32_t>(k) + 1;
            const bool qualifies = custom_table ? place_qualifies(this, sub_league_index, d, place) : place == 1;
            if (!qualifies)
                pool.push_back(list[k]);
        }
    }
    // Teams with equal wins keep the order they were collected in, by division and then by place.
    std::stable_sort(pool.begin(), pool.end(), [](const TEAM* a, const TEAM* b) { return a->standing.w > b->standing.w; });
    head_to_head_pass(&pool, same_wins);
    if (number < 1 || number > static_cast<int32_t>(pool.size()))
        return nullptr;
    return pool[number - 1];
}

// Without custom flags no entry is collected, so the answer is null for whatever seed is asked.
TEAM* LEAGUE::get_custom_seed_team(int32_t sub_league_index, int32_t seed) const
{
    if (seed < 1 || seed == NO_SEED)
        return nullptr;
    struct ENTRY {
        TEAM* team;
        double value;
    };
    std::vector<ENTRY> entries;
    // A division whose index reached the last row would read the wild card flags as its own
    // places, so the loop stops before it.
    const int32_t divisions = std::min(division_count(this, sub_league_index), WILDCARD_ROW);
    for (int32_t d = 0; d < divisions; ++d) {
        for (int32_t place = 1; place <= LEAGUE_QUALIFIER_POSITIONS; ++place) {
            if (!place_qualifies(this, sub_league_index, d, place))
                continue;
            if (TEAM* team = get_team_at_division_place(sub_league_index, d, place))
                entries.push_back({team, team->standing.pct * 1000.0});
        }
    }
    for (int32_t number = 1; number <= LEAGUE_QUALIFIER_POSITIONS; ++number) {
        if (!place_qualifies(this, sub_league_index, WILDCARD_ROW, number))
            continue;
        if (TEAM* team = get_custom_wildcard_team(sub_league_index, number))
            entries.push_back({team, team->standing.pct});
    }
    const bool by_value = wildcards_seeded_lowest != 0;
    std::stable_sort(entries.begin(), entries.end(), [by_value](const ENTRY& a, const ENTRY& b) {
        return by_value ? a.value > b.value : playoff_standings_before(a.team, b.team);
    });
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        // By value, a qualifier and a wild card both at .550 compare as 550 and .55, so the season
        // series cannot swap them. Otherwise the plain percentages are equal and it can.
        const bool equal = by_value ? entries[i].value == entries[i + 1].value
                                    : entries[i].team->standing.pct == entries[i + 1].team->standing.pct;
        if (equal && lost_head_to_head(entries[i].team, entries[i + 1].team))
            std::swap(entries[i], entries[i + 1]);
    }
    if (seed > static_cast<int32_t>(entries.size()))
        return nullptr;
    return entries[seed - 1].team;
}

// Picks the best percentage of the half; on a tie the team listed first in the division stays.
// Though const, it overwrites playoff_sort_key in the teams it looks at.
TEAM* LEAGUE::get_half_season_winner(int32_t sub_league_index, int32_t division_index, int32_t half) const
{
    if (!split_season || !current_database)
        return nullptr;
    const DIVISION* division = get_division(sub_league_index, division_index);
    if (!division)
        return nullptr;
    TEAM* best = nullptr;
    for (int32_t i = 0; i < division->team_ids.count; ++i) {
        TEAM* team = current_database->get_team(division->get_team_id(i));
        if (!team)
            continue;
        WIN_LOSS_RECORD record;
        calculate_half_season_record(team, league_id, half == 1 ? 1 : 2, rules_schedule_games_per_team, &record);
        const int32_t games = record.wins + record.losses;
        // A team without a win or loss gets 0 instead of a division by zero. A 45-36 half gives
        // 555.6, stored as 556, so teams are compared in whole thousandths.
        const double value = games > 0 ? static_cast<double>(record.wins) / games * 1000.0 : 0.0;
        team->playoff_sort_key = static_cast<int64_t>(std::floor(value + 0.5));
        if (!best || team->playoff_sort_key > best->playoff_sort_key)
            best = team;
    }
    return best;
}
