// The player page as the host of its views: the content area, the left
// column the details block leaves, and the suggested role's label.

#include "pages/player/player_page.h"
#include "pages/player/profile_ratings_band.h"

PLAYER_VIEW_HOST PLAYER_PAGE::view_host()
{
    PLAYER_VIEW_HOST host;
    host.kind = PLAYER_VIEW_ON_PLAYER_PAGE;
    host.content = frame;
    host.width = frame ? frame->get_content_width() : 0;
    host.height = frame ? frame->get_content_height() : 0;
    host.left_column_width = left_column_width;
    host.details_rows = band_rows;
    host.league_id = league_id;
    host.tab_item_id = tab_item_id;
    host.role_label = &role_label;
    return host;
}

void PLAYER_PAGE::update_suggested_role_label()
{
    if (const PLAYER* player = find_shown_player(player_id))
        fill_suggested_role_label(role_label, *player, league_id, tab_item_id != PLAYER_TAB_PROFILE);
}
