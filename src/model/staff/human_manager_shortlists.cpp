// The human manager's shortlists of players and of staff.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"

namespace {

// Compares addresses, not ids, and gives the first match or -1.
int32_t index_of(const PTRARRAY& list, const void* entry)
{
    for (int32_t i = 0; i < list.count; ++i) {
        if (list.data[i] == entry)
            return i;
    }
    return -1;
}

// Runs from the end so that a removal cannot shift an entry that is still to be visited.
void remove_every(PTRARRAY& list, const void* entry)
{
    for (int32_t i = list.count - 1; i >= 0; --i) {
        if (list.data[i] == entry)
            list.remove_at(i);
    }
}

// The place of the first entry with the id; -1 when none.
template <typename RECORD>
int32_t index_of_id(const PTRARRAY& list, int32_t id)
{
    for (int32_t i = 0; i < list.count; ++i) {
        const auto* record = static_cast<const RECORD*>(list.data[i]);
        if (record && record->id == id)
            return i;
    }
    return -1;
}

// The position is written on a miss too, as -1, so a caller must go by the returned bool before
// using it. A null position is simply not filled.
bool found_at(int32_t index, int32_t* position)
{
    if (position)
        *position = index;
    return index >= 0;
}

}  // namespace

// An id that resolves to no player, or a player already on the list, changes nothing.
void HUMAN_MANAGER::add_scouted_player(int32_t player_id)
{
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    if (player && index_of(player_shortlist, player) < 0)
        player_shortlist.add(player);
}

// Matches the id inside the listed records, so unlike adding it needs no current database.
void HUMAN_MANAGER::remove_scouted_player(int32_t player_id)
{
    player_shortlist.remove_at(index_of_id<PLAYER>(player_shortlist, player_id));
}

bool HUMAN_MANAGER::is_player_shortlisted(int32_t player_id) const
{
    return find_shortlisted_player(player_id);
}

bool HUMAN_MANAGER::find_shortlisted_player(int32_t player_id, int32_t* position) const
{
    return found_at(index_of_id<PLAYER>(player_shortlist, player_id), position);
}

// Without a database this passes null on, which add_to_staff_shortlist ignores.
void HUMAN_MANAGER::add_shortlisted_coach(int32_t coach_id)
{
    add_to_staff_shortlist(current_database ? current_database->get_coach(coach_id) : nullptr);
}

void HUMAN_MANAGER::remove_shortlisted_coach(int32_t coach_id)
{
    coach_shortlist.remove_at(index_of_id<COACH>(coach_shortlist, coach_id));
}

bool HUMAN_MANAGER::find_shortlisted_coach(int32_t coach_id, int32_t* position) const
{
    return found_at(index_of_id<COACH>(coach_shortlist, coach_id), position);
}

// The address check keeps a coach from being listed twice by this path.
void HUMAN_MANAGER::add_to_staff_shortlist(COACH* coach)
{
    if (coach && index_of(coach_shortlist, coach) < 0)
        coach_shortlist.add(coach);
}

// Takes out every entry with this address, where remove_shortlisted_coach stops at the first one
// with the id.
void HUMAN_MANAGER::remove_from_staff_shortlist(const COACH* coach)
{
    if (coach)
        remove_every(coach_shortlist, coach);
}

bool HUMAN_MANAGER::is_staff_shortlisted(const COACH* coach) const
{
    return coach && index_of(coach_shortlist, coach) >= 0;
}
