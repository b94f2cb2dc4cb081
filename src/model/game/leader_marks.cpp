// Which players of a game lead their sub-league, and in what, so the
// narration can say so.

#include "model/game/leader_marks.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/stat_leaders.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

namespace {

constexpr int LEADER_PLACES = 5;
constexpr int CATEGORY_EARNED_RUN_AVERAGE = 2;

// The leader list of each category, in leader_rank order.
constexpr int32_t CATEGORY_CODES[PLAYER_LEADER_CATEGORIES] = {603, 607, 634, 625, 612, 526, 511, 514, 515, 512};

}  // namespace

void mark_leader_places(const PTRARRAY& leaders, int category, bool lowest_best, int32_t team_a, int32_t team_b)
{
    if (category < 0 || category >= PLAYER_LEADER_CATEGORIES)
        return;
    int32_t place = 0;
    // A value no real leader reaches, so the first one always takes a place.
    double previous = lowest_best ? 0.0 : 1000.0;
    for (int32_t i = 0; i < leaders.count; ++i) {
        const auto* leader = static_cast<const STAT_LEADER*>(leaders.data[i]);
        if (!leader)
            continue;
        const bool worse = lowest_best ? leader->value > previous : leader->value < previous;
        if (worse)
            place = i + 1;
        if (place > LEADER_PLACES)
            break;
        previous = leader->value;
        // Players of other games keep their own marks: theirs may be in use.
        PLAYER* player = current_database ? current_database->get_player(leader->player_id) : nullptr;
        if (player && player->team_id != 0 && (player->team_id == team_a || player->team_id == team_b))
            player->game_block.leader_rank[category] = static_cast<uint8_t>(place);
    }
}

void GAME::mark_league_leaders()
{
    if (!league || league->league_state < LEAGUE_STATE_REGULAR_SEASON || !teams[0] || !teams[1])
        return;
    // Only sub-leagues the league has: a damaged id must not send the walk
    // through billions of empty lists.
    const int32_t last = league->sub_leagues.count - 1;
    const int32_t low = std::max(std::min(teams[0]->sub_league_id, teams[1]->sub_league_id), 0);
    const int32_t high = std::min(std::max(teams[0]->sub_league_id, teams[1]->sub_league_id), last);
    PTRARRAY leaders;
    for (int32_t sub_league = low; sub_league <= high; ++sub_league) {
        for (int category = 0; category < PLAYER_LEADER_CATEGORIES; ++category) {
            if (!get_stat_leaders(league, CATEGORY_CODES[category], sub_league, &leaders))
                continue;
            mark_leader_places(leaders, category, category == CATEGORY_EARNED_RUN_AVERAGE, teams[0]->team_id,
                               teams[1]->team_id);
        }
    }
    leaders.remove_all();
}
