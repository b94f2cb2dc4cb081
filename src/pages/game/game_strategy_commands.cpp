#include "pages/game/game_page.h"

// Least version: the manager's pitch-by-pitch orders come with their own
// part; until then no command button is built and the page offers none.
void GAME_PAGE::refresh_strategy_commands() {}
