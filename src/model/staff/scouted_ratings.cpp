#include "model/staff/scouted_ratings.h"

#include "model/database/database.h"
#include "model/player/player.h"

void load_scouted_ratings(int32_t player_id, int32_t /*team_id*/)
{
    // Incomplete: a team's scouting report, once reports carry ratings, is
    // copied into the listed ratings and turned into their displayed form
    // (fold_listed_movement, calc_listed_stuff with keep, blend); until then
    // every team sees the player's own ratings.
    DATABASE* database = current_database;
    PLAYER* player = database ? database->get_player(player_id) : nullptr;
    if (player)
        player->copy_ratings_to_listed();
}
