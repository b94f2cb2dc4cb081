// The database's tagged players: the mass selection of the player lists and
// roster panels, which group drags and group actions act on.

#include "model/database/database.h"

void DATABASE::tag_player(PLAYER* player)
{
    if (player != nullptr && !is_player_tagged(player))
        shortlist.add(player);
}

void DATABASE::tag_players(const PTRARRAY& players)
{
    for (int32_t i = 0; i < players.count; ++i)
        tag_player(static_cast<PLAYER*>(players.get(i)));
}

void DATABASE::untag_player(const PLAYER* player)
{
    for (int32_t i = shortlist.count - 1; i >= 0; --i)
        if (shortlist.get(i) == player)
            shortlist.remove_at(i);
}

void DATABASE::clear_tagged_players()
{
    shortlist.remove_all();
}

bool DATABASE::is_player_tagged(const PLAYER* player) const
{
    if (player == nullptr)
        return false;
    for (int32_t i = 0; i < shortlist.count; ++i)
        if (shortlist.get(i) == player)
            return true;
    return false;
}
