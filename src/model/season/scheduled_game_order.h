#pragma once
// The date order of scheduled games that schedule views and the search for a
// team's next game sort by.

class SCHEDULED_GAME;

// The game's date (year, month, day), later first for flag 0 and earlier
// first otherwise, then its start time the same way. 0 when either game's
// date is impossible (month outside 1 to 12, a day of 0 or beyond the
// month, a negative year): such a game has no place in the order.
int compare_scheduled_games_by_date(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b, int flag);
