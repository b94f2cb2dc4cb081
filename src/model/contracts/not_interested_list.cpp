// A team's list of players of other organisations its manager is not
// interested in: the trade rules keep them from coming to the team. Ids are
// kept as given, not checked against the database.

#include "model/team/team.h"

bool TEAM::is_not_interested(int32_t player_id) const
{
    for (int32_t i = 0; i < not_interested_list.count; ++i)
        if (*static_cast<const int32_t*>(not_interested_list.get(i)) == player_id)
            return true;
    return false;
}

bool TEAM::add_not_interested(int32_t player_id)
{
    if (is_not_interested(player_id))
        return false;
    return not_interested_list.add(new int32_t(player_id));
}

void TEAM::remove_from_not_interested(int32_t player_id)
{
    for (int32_t i = not_interested_list.count - 1; i >= 0; --i)
        if (*static_cast<const int32_t*>(not_interested_list.get(i)) == player_id)
            not_interested_list.remove_at(i);
}

void TEAM::clear_not_interested()
{
    not_interested_list.remove_all();
}
