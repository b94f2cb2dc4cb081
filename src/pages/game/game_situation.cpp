#include <cstdio>

#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "pages/game/game_page.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/wm/script.h"

// Least version: the scoreboard's cells and count come with the broadcast
// and webcast views; until then the one situation line is written: both
// scores, the half inning and the count.
void GAME_PAGE::refresh_situation()
{
    if (!game || !inning_label)
        return;
    const SCHEDULED_GAME* scheduled = game->scheduled_game;
    const int32_t inning = scheduled ? scheduled->innings : 0;
    const char* half = game->game_over ? "Final" : game->batting_side == 1 ? "Btm" : "Top";
    char text[160];
    std::snprintf(text, sizeof text, "%s %d - %s %d    %s %s    %d-%d, %d out",
                  game->teams[0] ? game->teams[0]->abbr.c_str() : "", scheduled ? scheduled->runs[0] : 0,
                  game->teams[1] ? game->teams[1]->abbr.c_str() : "", scheduled ? scheduled->runs[1] : 0, half,
                  ordinal_text(inning < 1 ? 1 : inning), game->balls, game->strikes, game->outs);
    inning_label->set_text(text, false);
}
