#pragma once
// The players the user has marked in lists; leaving the player screens for
// another page clears them.

#include <cstdint>

void mark_player(int32_t player_id);
int32_t count_marked_players();
void clear_marked_players();
