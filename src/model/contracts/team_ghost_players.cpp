// Ghost players: a minor-league club whose parent league lets its minor
// leagues play with incomplete rosters completes its game roster for one
// game with players made for it, and loses them again when the game is
// over. A ghost never becomes a free agent, is never released or traded
// and never gets a transaction line or a letter: he is signed quietly and
// deleted, not let go.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/codes.h"
#include "model/contracts/ideal_roster.h"
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t FULLY_DEVELOPED = 3;  // the creation's development stage
constexpr double STARTER_SCOUTED_BOOST = 1.08;
constexpr double CLOSER_SCOUTED_BOOST = 1.05;
constexpr uint8_t DEFAULT_ROTATION_SIZE = 5;
constexpr int16_t USAGE_IF_TIRED = 1;
constexpr int16_t USAGE_KEPT = -1;

// The depth-chart entries filled, in this order; the designated hitter's
// entry is left to the lineup code.
constexpr int32_t CHART_POSITIONS[] = {6, 8, 2, 4, 5, 7, 9, 3};

// The bullpen places, each filled by the first ghost pitcher without a
// pitching role: the role code and the usage option it gets.
struct BULLPEN_STEP {
    int16_t role;
    int16_t usage;
};
constexpr BULLPEN_STEP BULLPEN_STEPS[] = {
    {8, USAGE_KEPT}, {6, 2}, {6, 1}, {5, USAGE_KEPT}, {5, USAGE_KEPT},
    {5, USAGE_KEPT}, {5, USAGE_KEPT}, {4, 2}, {4, 1},
};

// The places of the league's roster targets the game roster leaves open.
struct OPEN_PLACES {
    int32_t starters = 0;
    int32_t relievers = 0;
    int32_t at_position[10] = {};  // 2..9
    int32_t infield_bench = 0;
    int32_t outfield_bench = 0;
    int32_t designated_hitters = 0;
};

PLAYER* roster_player(const TEAM& team, int32_t index)
{
    return static_cast<PLAYER*>(team.game_roster_list.get(index));
}

bool grades_as_starter(const PLAYER& player, int32_t league_id)
{
    return player.rate_as_starting_pitcher(league_id, false) >= IDEAL_STARTER_GRADE;
}

// Takes the first open place the player fits, in the order the targets
// are counted; he fills nothing when none is open.
void take_place(OPEN_PLACES& open, const PLAYER& player, int32_t league_id)
{
    if (player.position == POSITION_PITCHER) {
        if (open.starters > 0 && grades_as_starter(player, league_id))
            --open.starters;
        else if (open.relievers > 0)
            --open.relievers;
        return;
    }
    const int32_t position = player.position;
    if (position >= POSITION_CATCHER && position <= POSITION_RIGHT_FIELD && open.at_position[position] > 0)
        --open.at_position[position];
    else if (position >= POSITION_LEFT_FIELD && position <= POSITION_RIGHT_FIELD && open.outfield_bench > 0)
        --open.outfield_bench;
    else if (position >= POSITION_FIRST_BASE && position <= POSITION_SHORTSTOP && open.infield_bench > 0)
        --open.infield_bench;
    else if (open.designated_hitters > 0)
        --open.designated_hitters;
}

OPEN_PLACES count_open_places(const TEAM& team, const LEAGUE& league, bool designated_hitter)
{
    const IDEAL_ROSTER_TARGETS targets = ideal_roster_targets(league, designated_hitter);
    OPEN_PLACES open;
    open.starters = targets.starters;
    open.relievers = targets.relievers;
    std::copy(std::begin(targets.at_position), std::end(targets.at_position), std::begin(open.at_position));
    open.infield_bench = targets.infield_bench;
    open.outfield_bench = targets.outfield_bench;
    open.designated_hitters = targets.designated_hitters;
    for (int32_t i = 0; i < team.game_roster_list.count; ++i)
        if (const PLAYER* player = roster_player(team, i))
            take_place(open, *player, team.league_id);
    return open;
}

// A position of the range first .. first + size - 1, drawn once.
int32_t random_position(int32_t first, int32_t size)
{
    return first + rand_1_to_n(size) - 1;
}

void create_ghost(TEAM& team, LEAGUE* league, int32_t code)
{
    DATABASE* database = current_database;
    PLAYER* player = create_random_player(code, database, league, CREATED_DEFAULT, 0, FULLY_DEVELOPED, 0, false, false);
    if (!player)
        return;
    player->is_ghost_player = 1;
    database->add_player(player);
    team.game_roster_list.add(player);
    // Quiet, kept at this club and on its active roster: he exists for this
    // club's game only, so no affiliate, designation or announcement.
    team.sign_player(player, nullptr, 0, true, true, true, true);
}

void create_ghosts(TEAM& team, LEAGUE* league, const OPEN_PLACES& open)
{
    for (int32_t i = 0; i < open.starters; ++i)
        create_ghost(team, league, ROLE_STARTER);
    for (int32_t i = 0; i < open.relievers; ++i)
        create_ghost(team, league, ROLE_RELIEVER);
    for (int32_t position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position)
        for (int32_t i = 0; i < open.at_position[position]; ++i)
            create_ghost(team, league, position);
    for (int32_t i = 0; i < open.infield_bench; ++i)
        create_ghost(team, league, random_position(POSITION_FIRST_BASE, 4));
    for (int32_t i = 0; i < open.outfield_bench; ++i)
        create_ghost(team, league, random_position(POSITION_LEFT_FIELD, 3));
    for (int32_t i = 0; i < open.designated_hitters; ++i)
        create_ghost(team, league, random_position(POSITION_CATCHER, 8));
}

int16_t boosted(int16_t value, double factor)
{
    return static_cast<int16_t>(std::clamp<int32_t>(round_to_int(value * factor), INT16_MIN, INT16_MAX));
}

// The ghost pitchers in roster order, each judged by his own values (a
// starter and a closer a little above them), best first.
std::vector<PLAYER*> ranked_ghost_pitchers(const TEAM& team)
{
    std::vector<PLAYER*> pitchers;
    for (int32_t i = 0; i < team.game_roster_list.count; ++i) {
        PLAYER* player = roster_player(team, i);
        if (!player || player->position != POSITION_PITCHER || !player->is_ghost_player)
            continue;
        PLAYER_VALUES& scouted = player->scouted_values;
        scouted = player->values;
        const double factor =
            player->role == ROLE_STARTER ? STARTER_SCOUTED_BOOST : player->role == ROLE_CLOSER ? CLOSER_SCOUTED_BOOST : 1.0;
        if (factor != 1.0) {
            scouted.pitching_value = boosted(scouted.pitching_value, factor);
            scouted.pitching_value_talent = boosted(scouted.pitching_value_talent, factor);
        }
        pitchers.push_back(player);
    }
    sort_by_scouted(&pitchers, team.parent_team_id == 0 ? &PLAYER_VALUES::pitching_value
                                                        : &PLAYER_VALUES::pitching_value_talent);
    return pitchers;
}

void fill_rotation(TEAM& team, const std::vector<PLAYER*>& pitchers)
{
    const int32_t size = std::min<int32_t>(team.rotation_size, ROTATION_SLOTS);
    for (int32_t slot = 0; slot < size; ++slot) {
        if (team.pitching_slots[slot] != 0)
            continue;
        for (const PLAYER* pitcher : pitchers) {
            if (team.get_pitching_role(pitcher->id) == 0 && grades_as_starter(*pitcher, team.league_id)) {
                team.pitching_slots[slot] = pitcher->id;
                break;
            }
        }
    }
}

void fill_bullpen(TEAM& team, const std::vector<PLAYER*>& pitchers)
{
    bool first_step = true;
    for (const BULLPEN_STEP& step : BULLPEN_STEPS) {
        for (PLAYER* pitcher : pitchers) {
            if (team.get_pitching_role(pitcher->id) != 0 || (!first_step && primary_role(pitcher) != 0))
                continue;
            primary_role(pitcher) = step.role;
            if (step.usage != USAGE_KEPT)
                usage_option(pitcher) = step.usage;
            break;
        }
        first_step = false;
    }
}

// A player may take the chart's entry at the position: he plays exactly
// it, can field it and starts nowhere else on this chart.
bool fits_chart_entry(const DEPTH_CHART_ENTRY* chart, const PLAYER& player, int32_t position)
{
    return player.position == position && !TEAM::is_starter_in_chart(chart, player.id)
           && player.calc_position_rating(false, true, position) > 0;
}

const PLAYER* first_fitting(const DEPTH_CHART_ENTRY* chart, const std::vector<PLAYER*>& players, int32_t position)
{
    for (const PLAYER* player : players)
        if (fits_chart_entry(chart, *player, position))
            return player;
    return nullptr;
}

// Highest of the player's own values first, ties by the higher player id.
void sort_by_own_value(std::vector<PLAYER*>* players, SCOUTED_FIELD field)
{
    std::sort(players->begin(), players->end(), [field](const PLAYER* a, const PLAYER* b) {
        const int32_t x = a->values.*field;
        const int32_t y = b->values.*field;
        return x != y ? x > y : a->id > b->id;
    });
}

void fill_depth_charts(TEAM& team)
{
    std::vector<PLAYER*> hitters;
    for (int32_t i = 0; i < team.game_roster_list.count; ++i) {
        PLAYER* player = roster_player(team, i);
        if (player && player->position != POSITION_PITCHER)
            hitters.push_back(player);
    }
    const bool affiliate = team.parent_team_id != 0;
    for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
        // Kinds 0 and 2 face right-handers, 1 and 3 left-handers.
        const bool versus_left = kind % 2 == 1;
        sort_by_own_value(&hitters, versus_left ? &PLAYER_VALUES::overall_value_vsl
                                    : affiliate ? &PLAYER_VALUES::talent_value
                                                : &PLAYER_VALUES::overall_value_vsr);
        DEPTH_CHART_ENTRY* chart = team.depth_charts[kind];
        for (const int32_t position : CHART_POSITIONS) {
            DEPTH_CHART_ENTRY& entry = chart[position];
            if (entry.starter == 0)
                if (const PLAYER* starter = first_fitting(chart, hitters, position))
                    entry.starter = starter->id;
            if (entry.backups[0].player_id == 0) {
                if (const PLAYER* backup = first_fitting(chart, hitters, position)) {
                    entry.backups[0].player_id = backup->id;
                    entry.backups[0].starts = USAGE_IF_TIRED;
                }
            }
        }
    }
}

}  // namespace

void TEAM::add_ghost_players()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league)
        return;
    build_game_roster();
    const bool designated_hitter = league->sub_league_uses_dh(sub_league_id);
    create_ghosts(*this, league, count_open_places(*this, *league, designated_hitter));

    const std::vector<PLAYER*> pitchers = ranked_ghost_pitchers(*this);
    if (rotation_size == 0 || rotation_size > ROTATION_SLOTS)
        rotation_size = DEFAULT_ROTATION_SIZE;
    fill_rotation(*this, pitchers);
    fill_bullpen(*this, pitchers);
    pick_starting_pitcher(-1);
    fill_depth_charts(*this);
}

void TEAM::remove_ghost_players()
{
    for (int32_t i = 0; i < game_roster_list.count;) {
        PLAYER* player = roster_player(*this, i);
        if (player && player->is_ghost_player)
            remove_ghost_player(player);  // takes him off the game roster too
        else
            ++i;
    }
}

void TEAM::remove_ghost_player(PLAYER* player)
{
    if (!player || !player->is_ghost_player)
        return;
    remove_player_from_roster_lists(true, player, true);
    if (!player->deleted)
        DATABASE::delete_player(player);
    for (int32_t i = game_roster_list.count - 1; i >= 0; --i)
        if (game_roster_list.get(i) == player)
            game_roster_list.remove_at(i);
}
