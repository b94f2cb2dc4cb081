/*
 * Passes one statistic to the team's single-game record book, or returns false when player, team
 * or scheduled game is missing.
 */
#include "model/game/game.h"

#include "model/team/team.h"

bool GAME::check_single_game_records(PLAYER* player, TEAM* team, int category, int32_t value)
{
    if (!player || !team || !scheduled_game)
        return false;
    bool is_record = false;
    bool is_tie = false;
    return team->record_book.add_single_game_record(player, category, value, scheduled_game, &is_record, &is_tie);
}
