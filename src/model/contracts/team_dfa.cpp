// The end of a designation for assignment that nobody claimed.

#include <vector>

#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/team_transactions.h"
#include "platform/ptrarray.h"

bool TEAM::release_expired_dfa_players()
{
    if (!computer_decides_waivers())
        return false;
    build_roster_list();
    // The releases change the lists the working list was built from.
    std::vector<PLAYER*> expired;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(player_list.get(i));
        // A claim still to be carried out is the waiver step's, not a release.
        if (player && !player->deleted && player->designated_for_assignment && player->days_on_dfa_left == 0 &&
            player->claimed_team_id == 0)
            expired.push_back(player);
    }
    for (PLAYER* player : expired)
        release_player(player, true);
    return !expired.empty();
}
