// The draft board's money figures (see draft_board_figures.h).

#include "model/transactions/draft_board_figures.h"

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"

int64_t sum_drafted_player_demands(const TEAM& team)
{
    int64_t sum = 0;
    for (int32_t i = 0; current_database && i < team.unsigned_draft_picks.count; ++i)
        if (const auto* id = static_cast<const int32_t*>(team.unsigned_draft_picks.get(i)))
            if (const PLAYER* player = current_database->get_player(*id))
                sum += player->amateur_value;
    return sum;
}
