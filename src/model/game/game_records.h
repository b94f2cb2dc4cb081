#pragma once
// The texts of the records set during a game (game_records.cpp).

#include <cstdint>

#include "platform/kelm_string.h"

class LEAGUE;
class PLAYER;

// The initial of the first name, ". " and the last name.
KELM_STRING player_short_name(const PLAYER* player);
// "<name> sets (ties) the <scope> game record for <statistic> with <value>. "
// for a single-game book category.
KELM_STRING make_single_game_record_sentence(int category, const char* name, bool tied, const char* scope,
                                             int32_t value);
// The ticker sentence of a season (kind 0..10) or career (11..21) list at
// the rank code (place x 10, + 1 for a tie with tied_with).
KELM_STRING make_record_list_sentence(const PLAYER* player, int32_t kind, int32_t rank_code, int32_t value,
                                      const PLAYER* tied_with, const LEAGUE* league);
