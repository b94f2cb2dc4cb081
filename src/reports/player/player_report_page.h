#pragma once
// The report page of one player, "player_<id>.html" in the report tree's
// players folder: the header with names, team, photo, stars and his team's
// standing, the short season line, the rating blocks, the personal and
// contract block, his last ten games and personality, then the season,
// career, history and leader-board sections and the page end. The report
// set, the in-game browser and the player and game screens rebuild the page
// and open the returned name from the players folder.

#include <cstdint>

#include "platform/kelm_string.h"

// The page's file name (empty without a loaded game). Nothing is written for
// an id that names no player, or when the file cannot be created (the
// templates engine logs it); the name is returned all the same. written,
// when given, tells whether the whole page reached the disk.
KELM_STRING make_player_report_page(int32_t player_id, bool* written = nullptr);

// "player_<id>.html".
KELM_STRING player_report_file_name(int32_t player_id);
