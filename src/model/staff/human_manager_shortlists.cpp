// The human manager's shortlists of players and of staff.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"

namespace {

int32_t index_of(const PTRARRAY& list, const void* entry)
{
    for (int32_t i = 0; i < list.count; ++i) {
        if (list.data[i] == entry)
            return i;
    }
    return -1;
}

void remove_every(PTRARRAY& list, const void* entry)
{
    for (int32_t i = list.count - 1; i >= 0; --i) {
        if (list.data[i] == entry)
            list.remove_at(i);
    }
}

}  // namespace

void HUMAN_MANAGER::add_scouted_player(int32_t player_id)
{
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    if (player && index_of(player_shortlist, player) < 0)
        player_shortlist.add(player);
}

void HUMAN_MANAGER::remove_scouted_player(int32_t player_id)
{
    if (const PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr)
        remove_every(player_shortlist, player);
}

bool HUMAN_MANAGER::is_player_shortlisted(int32_t player_id) const
{
    for (int32_t i = 0; i < player_shortlist.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(player_shortlist.data[i]);
        if (player && player->id == player_id)
            return true;
    }
    return false;
}

void HUMAN_MANAGER::add_to_staff_shortlist(COACH* coach)
{
    if (coach && index_of(coach_shortlist, coach) < 0)
        coach_shortlist.add(coach);
}

void HUMAN_MANAGER::remove_from_staff_shortlist(const COACH* coach)
{
    if (coach)
        remove_every(coach_shortlist, coach);
}

bool HUMAN_MANAGER::is_staff_shortlisted(const COACH* coach) const
{
    return coach && index_of(coach_shortlist, coach) >= 0;
}
