#pragma once
// What the starter and lineup steps of a game share about a side's players.

#include <cstdint>

#include "model/database/database.h"
#include "platform/calendar_date.h"

class GAME;
class KELM_STRING;
class PLAYER;
class TEAM;

// Whether the player can take part in the game: not yet in it, healthy (or
// day-to-day with an effect of at most 20), not suspended unless his league
// is in spring training, not benched, and with check_tired not tired.
bool player_is_available(const PLAYER* player, bool check_tired);
// The player of the team's game roster with that id; null when he is not on
// it (a stale id in a plan or chart never brings in a player from elsewhere).
PLAYER* side_player(const TEAM* team, int32_t player_id);
// The player of the team's game roster with that historical id; null for
// an empty key.
PLAYER* side_player_by_historical_id(const TEAM* team, const KELM_STRING& key);
// 0 Sunday .. 6 Saturday.
int day_index(const CALENDAR_DATE& date);
// A box in a watched game; only the log in a game played in the background.
void report_game_error(const GAME* game, const char* text);
bool side_is_human(const GAME* game, int side);
