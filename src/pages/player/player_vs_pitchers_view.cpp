// The player page's record of a batter against every pitcher he faced:
// the same table as the game screen's, beside the page's details block.

#include "pages/player/game_log_tables.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"

void PLAYER_PAGE::create_batting_vs_pitchers_view()
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame)
        return;
    add_player_page_personal_details(this);
    add_batting_vs_pitchers_table(frame, left_column_width, *player);
}
