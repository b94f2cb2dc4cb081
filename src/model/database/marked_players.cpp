/*
 * Keeps one process-wide list of distinct player ids in marking order; a linear search drops
 * repeated marks.
 */
#include "model/database/marked_players.h"

#include <vector>

namespace {
std::vector<int32_t> marked;
}

void mark_player(int32_t player_id)
{
    for (int32_t id : marked) {
        if (id == player_id)
            return;
    }
    marked.push_back(player_id);
}

int32_t count_marked_players()
{
    return int32_t(marked.size());
}

void clear_marked_players()
{
    marked.clear();
}
