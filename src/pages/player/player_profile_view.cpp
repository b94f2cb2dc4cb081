// The profile view: the personal details block in the left column.

#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"

void PLAYER_PAGE::create_profile_view()
{
    add_player_page_personal_details(this);
}
