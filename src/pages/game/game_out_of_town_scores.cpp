#include "pages/game/game_page.h"

// Least version: the out-of-town scores box comes with its own part; until
// then there is no box to refresh.
void GAME_PAGE::refresh_out_of_town_scores() {}
