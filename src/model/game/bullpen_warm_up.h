#pragma once
// A manager's hand on a side's bullpen during a game: a reliever starts to
// warm up in one of the two bullpen places, or sits down again.

#include <cstdint>

class DATABASE;
class GAME;
class PLAYER;

// The player warms up in place 0 or 1 of the side's bullpen; the one who
// held the place sits down. False, and nothing
// changed, when he warms up already or side or place is out of range.
bool warm_up_reliever(const DATABASE& database, GAME& game, int side, int place, PLAYER& player);

// A reliever of the side's bullpen moves to its other place: the one who
// held that place stops warming and takes the mover's old place (which
// stays empty when nobody held it). False, and nothing changed, when the
// player is not in the other place or side or place is out of range; true
// and nothing changed when he already holds the place.
bool move_in_bullpen(const DATABASE& database, GAME& game, int side, int place, const PLAYER& player);

// The player leaves every bullpen place of the side, still warm (a
// reliever coming in). False for a side out of range.
bool leave_bullpen(GAME& game, int side, int32_t player_id);

// The player sits down and leaves every bullpen place of the side. False
// for a side out of range.
bool sit_down_reliever(GAME& game, int side, PLAYER& player);
