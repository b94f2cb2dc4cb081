// Team steps of the season calendar.

#include "model/codes.h"
#include "model/team/team.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/transactions/team_transactions.h"
#include "platform/number_texts.h"

void TEAM::delete_game_results()
{
    game_results.remove_all();
}

// Computer-run clubs choose their playoff roster again in their roster runs
// and human-run ones get theirs built when the playoffs begin.
void TEAM::reset_playoff_eligibility()
{
    // Zero marks an empty roster place. The players' own flags are separate and are cleared below,
    // whether or not a player was on this roster.
    std::ranges::fill(rosters.edit(ROSTER_PLAYOFF), 0);
    playoff_additions = 0;
    build_organization_list();
    for (int32_t i = 0; i < player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(player_list.get(i)))
            player->playoff_eligible = 0;
}

// Works in two passes: players are first judged with the whole roster still in place, then
// released. Releasing inside the first loop could change player_list while it is being walked, and
// would let one release affect the verdict on the next player.
void TEAM::release_foreigner_rule_violators()
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (league == nullptr)
        return;
    build_roster_list();
    std::vector<PLAYER*> refused;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (p && !league->check_foreigner_rules(p->id, team_id, false, false))
            refused.push_back(p);
    }
    for (PLAYER* p : refused)
        release_player(p, true);
}

namespace {

// The limit is inclusive: a player aged 27 may still be converted, one aged 28 may not.
constexpr int16_t OLDEST_CONVERT = 27;
constexpr int16_t FIELDABLE_RATING = 25;  // a rating above this fields the position

// Fills in the first %p only; a text without it comes back unchanged.
std::string converted_line(const char* text, int32_t position)
{
    std::string line = text;
    const size_t at = line.find("%p");
    if (at != std::string::npos)
        line.replace(at, 2, position_full_text(position));
    return line;
}

// The first field position he can play, 0 for none.
int32_t first_fieldable_position(const PLAYER& p)
{
    // The lowest position that qualifies is returned, not the best one. The caller needs it only
    // as a starting point before it asks for the best position.
    for (int32_t position = 2; position <= 9; ++position)
        if (p.calc_position_rating(false, true, position) > FIELDABLE_RATING)
            return position;
    return 0;
}

// Tries the change on the player himself, recomputes his values and undoes it if he is not better
// off. A season performance above zero keeps him a pitcher without a trial.
void try_pitcher_to_field(PLAYER* p, int32_t year)
{
    if (p->position_converted || p->age > OLDEST_CONVERT)
        return;
    const int32_t start = first_fieldable_position(*p);
    if (start == 0 || p->calc_season_performance(year, 0) > 0.0)
        return;
    // Read before calc_values runs, which recomputes the values for the new position.
    const int16_t as_pitcher = p->values.pitching_value_talent;
    p->position = uint8_t(start);
    p->position = uint8_t(p->find_best_position(false));
    p->calc_values();
    // An equal talent is not enough, so a tie leaves him a pitcher. His role is cleared only on
    // success, which is why the way back need not restore it.
    if (p->values.talent_value > as_pitcher) {
        p->add_history_line(converted_line("Was converted from Pitcher to %p.", p->position).c_str(), HISTORY_GENERAL);
        p->role = 0;
        p->position_converted = 1;
        return;
    }
    p->position = 1;
    p->calc_values();
}

// The reverse trial, open only to players with at least two pitches. A successful change in either
// direction sets position_converted, so a player is converted once at most.
void try_field_to_pitcher(PLAYER* p, int32_t league_id, int32_t year)
{
    if (p->position_converted || p->count_pitches(true) < 2 || p->calc_season_performance(year, 0) > 0.0 ||
        p->age > OLDEST_CONVERT)
        return;
    const uint8_t old_position = p->position;
    const int16_t as_fielder = p->values.talent_value;
    p->position = 1;
    // The role is chosen while he is already set as a pitcher and before his values are
    // recomputed.
    p->role = p->rate_as_starting_pitcher(league_id, true) >= STARTER_GRADE ? ROLE_STARTER : ROLE_RELIEVER;
    p->calc_values();
    // Pitching talent counts at nine tenths, so a change needs a clear gain: a talent of 60 counts
    // as 54, which beats a fielder's 53 but not 54.
    if (std::lround(0.9 * p->values.pitching_value_talent) > as_fielder) {
        p->add_history_line(converted_line("Was converted from %p to Pitcher.", old_position).c_str(), HISTORY_GENERAL);
        p->position_converted = 1;
        return;
    }
    p->position = old_position;
    p->role = 0;
    p->calc_values();
}

// Whether the computer may move the team's farm players this way.
bool may_convert(const TEAM& team, DATABASE* database)
{
    // A ban on moves comes before the other settings and yields only to a raised override.
    if (team.prevent_any_moves && !user_move_override_raised())
        return false;
    // A computer-run team with a parent follows the parent's setting, and a human-run team without
    // a parent follows its own if its manager is found. In the remaining cases the answer is yes.
    const TEAM* parent = team.parent_team_id != 0 ? database->get_team(team.parent_team_id) : nullptr;
    if (parent && !team.human_team)
        return parent->ai_may_manage(AI_KIND_MINOR_SIGNINGS);
    if (team.human_team && !parent && database->get_human_manager(team.human_id))
        return team.ai_may_manage(AI_KIND_MINOR_SIGNINGS, true);
    return true;
}

}  // namespace

void convert_player_position(TEAM* team)
{
    DATABASE* database = current_database;
    if (team == nullptr || database == nullptr || !may_convert(*team, database))
        return;
    const LEAGUE* league = database->get_league(team->league_id);
    if (league == nullptr)
        return;
    // A team with at least one affiliate draws its candidates from the affiliates list, one
    // without from its reserve list.
    const bool has_affiliates =
        std::any_of(std::begin(team->affiliates), std::end(team->affiliates), [](int32_t id) { return id != 0; });
    if (has_affiliates)
        team->build_affiliates_list();
    else
        team->build_reserve_list();
    // Recomputing values may rebuild the working list: convert from a copy.
    std::vector<PLAYER*> candidates;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(team->player_list.get(i)))
            candidates.push_back(p);
    for (PLAYER* p : candidates) {
        if (p->position == 1)
            try_pitcher_to_field(p, league->season_year);
        else
            try_field_to_pitcher(p, team->league_id, league->season_year);
    }
}
