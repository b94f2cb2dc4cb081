/*
 * Rates the current pitcher's tiredness from 0 to 6 by comparing his pitch count with his game
 * stamina.
 */
#include "model/game/game.h"
#include "model/player/player.h"

int32_t GAME::get_pitcher_tiredness() const
{
    if (!pitcher)
        return 0;
    const double b = pitcher->game_block.game_stamina;
    const double n = pitcher->game_block.game_pitch_count;
    if (b <= 0)
        return 0;
    if (n < b)
        return n / b >= 0.85 ? 1 : 0;
    const double over = n - b;
    // Either test is enough, so with a stamina of 20, 25 pitches (25 % over) still give 2.
    if (over / b < 0.1 || over <= 5)
        return 2;
    if (over / b < 0.15 || over <= 10)
        return 3;
    if (over / b < 0.2)
        return 4;
    if (over / b < 0.35)
        return 5;
    return 6;
}
