#pragma once
// Fielding ratings, position experience and the primary position of a
// historical player from his fielding lines and his imported fielding
// factors, measured against a league's fielding totals.

#include <cstdint>

class DB_HISTORICAL_IMPORTER;
class FIELDING_STATS;
class HISTORICAL_IMPORTER;
class PLAYER;

// year: the season rated; basis 0 that season, 1 the seasons around it, 2
// the whole career; neutralized reads the neutralized lines. totals holds
// one line per position 0..9 (any entry may be null); a fielding
// percentage of exactly 0 there is replaced by the position's usual one.
// A player without fielding games keeps everything he had.
void calc_fielding_ratings_from_stats(PLAYER* player, int16_t year, int32_t basis, int32_t neutralized,
                                      FIELDING_STATS* const* totals);

// Low random values (1..20) for the infield or outfield group that has no
// range rating; catcher ratings are never rolled.
void roll_missing_fielding_ratings(PLAYER* player);

// The last step of a created player: his fielding ratings as of his import
// season, by the database's fielding basis and neutralized choice, against
// the importer's league fielding totals; then his stored fielding career
// loses the seasons after the import season, and that season too unless
// the options keep it.
void finish_player_fielding(HISTORICAL_IMPORTER* importer, PLAYER* player);
void finish_player_fielding(DB_HISTORICAL_IMPORTER* importer, PLAYER* player);
