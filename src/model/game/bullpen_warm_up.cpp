/*
 * Keeps two records in step: the player ids in a side's two bullpen slots, where 0 marks an empty
 * one, and the warming_up flag of each player. Indexes are checked before anything is written, so
 * a refused call leaves both records as they were.
 */
#include "model/game/bullpen_warm_up.h"

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"

namespace {

constexpr int SIDES = 2;
constexpr int BULLPEN_PLACES = 2;

}  // namespace

bool warm_up_reliever(const DATABASE& database, GAME& game, int side, int place, PLAYER& player)
{
    if (side < 0 || side >= SIDES || place < 0 || place >= BULLPEN_PLACES || player.game_block.warming_up)
        return false;
    int32_t& held = game.bullpen_slots[side][place];
    // An id the database no longer finds is simply overwritten.
    if (PLAYER* holder = held > 0 ? database.get_player(held) : nullptr)
        holder->game_block.warming_up = 0;
    held = player.id;
    player.game_block.warming_up = 1;
    return true;
}

bool move_in_bullpen(const DATABASE& database, GAME& game, int side, int place, const PLAYER& player)
{
    if (side < 0 || side >= SIDES || place < 0 || place >= BULLPEN_PLACES)
        return false;
    int32_t* places = game.bullpen_slots[side];
    if (places[place] == player.id)
        return true;
    int32_t& other = places[1 - place];
    if (other != player.id)
        return false;
    const int32_t held = places[place];
    if (PLAYER* holder = held > 0 ? database.get_player(held) : nullptr)
        holder->game_block.warming_up = 0;
    // The mover's old slot is written through the reference: slots {1, 2} with player 1 moving to
    // place 1 become {2, 1}.
    other = held;
    places[place] = player.id;
    return true;
}

bool leave_bullpen(GAME& game, int side, int32_t player_id)
{
    if (side < 0 || side >= SIDES)
        return false;
    // The loop runs on after a match, so an id held twice is cleared twice.
    for (int32_t& place : game.bullpen_slots[side]) {
        if (place == player_id)
            place = 0;
    }
    return true;
}

bool sit_down_reliever(GAME& game, int side, PLAYER& player)
{
    if (side < 0 || side >= SIDES)
        return false;
    player.game_block.warming_up = 0;
    return leave_bullpen(game, side, player.id);
}
