// The player page's two streak tabs, batting and pitching: the same table
// as the game screen's, except that the pitching tab's running streaks
// share the whole width in four columns, where the batting tab keeps the
// ended section's five (the fifth empty) so its columns line up.

#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "pages/player/streak_table.h"

namespace {

constexpr int16_t BATTING_ACTIVE_COLUMNS = 5;
constexpr int16_t PITCHING_ACTIVE_COLUMNS = 4;

}  // namespace

void PLAYER_PAGE::create_batting_streaks_view()
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame)
        return;
    add_player_page_personal_details(this);
    add_streaks_table(frame, left_column_width, *player, STREAKS_OF_BATTING, BATTING_ACTIVE_COLUMNS);
}

void PLAYER_PAGE::create_pitching_streaks_view()
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame)
        return;
    add_player_page_personal_details(this);
    add_streaks_table(frame, left_column_width, *player, STREAKS_OF_PITCHING, PITCHING_ACTIVE_COLUMNS);
}
