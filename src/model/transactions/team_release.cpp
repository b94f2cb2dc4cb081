// Releasing a player. Least version until the release rules (cost owed,
// Rule 5 return, texts and the league record) are built.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"

void TEAM::release_player(PLAYER* player, bool /*write_texts*/)
{
    if (!player)
        return;
    if (TEAM* parent = get_parent_team())
        parent->remove_player_from_roster_lists(true, player, true);
    player->remove_from_team(this);
}
