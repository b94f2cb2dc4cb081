// Least version: the views of the player page that come with their own
// parts (statistics, splits, game logs, streaks, editor). Each
// builds nothing yet: the frame, its tabs, title and toolbar come from the
// page's build, and each view fills its builder in its own file.

#include "pages/player/player_page.h"

void PLAYER_PAGE::create_editor_view() {}
