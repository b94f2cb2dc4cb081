// What a team's roster lacks: its places graded against the league's, a
// place below the league being a need.

#include <algorithm>
#include <vector>

#include "model/codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

namespace {

// The graded place a player would fill: a fielder's position, a pitcher's
// by his role (a pitcher without one counts as a reliever); 0 for a place
// that is not graded (the designated hitter, no position).
int32_t need_code(const PLAYER& player)
{
    if (player.position == 1)
        return player.role == ROLE_STARTER || player.role == ROLE_CLOSER ? player.role : ROLE_RELIEVER;
    return player.position >= 2 && player.position <= 9 ? player.position : 0;
}

// The grades, with the caller's working list of the team as it was: the
// grading works on the active roster in that list.
void grade_keeping_list(TEAM& team, int32_t (&grades)[TEAM_POSITION_GRADES])
{
    static std::vector<void*> kept;
    kept.assign(team.player_list.data, team.player_list.data + team.player_list.count);
    team.grade_positions(grades);
    team.player_list.remove_all();
    for (void* item : kept)
        team.player_list.add(item);
}

}  // namespace

bool TEAM::assess_roster_needs()
{
    int32_t grades[TEAM_POSITION_GRADES] = {};
    grade_keeping_list(*this, grades);
    return std::any_of(std::begin(grades), std::end(grades), [](int32_t grade) { return grade < 0; });
}

// The kind and option the callers pass ask the same question of the roster
// as it stands today; neither changes the answer.
bool TEAM::player_fills_need(const PLAYER* player, int32_t /*kind*/, int32_t /*option*/)
{
    const int32_t code = player ? need_code(*player) : 0;
    if (code == 0)
        return false;
    int32_t grades[TEAM_POSITION_GRADES] = {};
    grade_keeping_list(*this, grades);
    return grades[code] < 0;
}
