// The database's shortlist: the players the user marks in the player lists
// and roster panels, which group drags and group actions act on.

#include "model/database/database.h"

void DATABASE::add_to_shortlist(PLAYER* player)
{
    if (player != nullptr && !is_shortlisted(player))
        shortlist.add(player);
}

void DATABASE::add_players_to_shortlist(const PTRARRAY& players)
{
    for (int32_t i = 0; i < players.count; ++i)
        add_to_shortlist(static_cast<PLAYER*>(players.get(i)));
}

void DATABASE::remove_from_shortlist(const PLAYER* player)
{
    for (int32_t i = shortlist.count - 1; i >= 0; --i)
        if (shortlist.get(i) == player)
            shortlist.remove_at(i);
}

void DATABASE::clear_shortlist()
{
    shortlist.remove_all();
}

bool DATABASE::is_shortlisted(const PLAYER* player) const
{
    if (player == nullptr)
        return false;
    for (int32_t i = 0; i < shortlist.count; ++i)
        if (shortlist.get(i) == player)
            return true;
    return false;
}
