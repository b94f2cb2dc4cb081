#pragma once
// Changes to a league that is being composed: built again with other counts
// under its own id, or moved to another nation or region with its clubs.
// Each checks what it is given and says why it changed nothing.

#include <cstdint>

#include "model/codes.h"

class DATABASE;
struct NEW_GAME_COUNTS;

// What an invented league's structure may hold: sub-leagues, and clubs a
// division (its divisions: NEW_GAME_COUNTS::DIVISION_SLOTS at most).
constexpr int32_t LEAGUE_MAX_SUB_LEAGUES = MAX_SUB_LEAGUES;
constexpr int32_t LEAGUE_MIN_CLUBS = 2;
constexpr int32_t LEAGUE_MAX_CLUBS = 50;

// An invented league (not a standard one, id below 100, nor a historical
// one): its structure may be built again.
bool league_structure_is_editable(const class LEAGUE& league);

// The league built again from the counts under its id (create_fictional_
// league with it as the template): it keeps its name, abbreviation, links,
// rules, money settings, modifiers and dates; its clubs are new (new team
// ids; the old clubs are removed with their affiliations) and every game it
// had is marked deleted. False, nothing changed and *error (when given) the
// reason, for no database, a league that is not there or is a standard
// (id below 100) or historical one, or counts outside 1 to 2 sub-leagues,
// 1 to 50 divisions and 2 to 50 clubs a division.
bool reshape_fictional_league(DATABASE* database, int32_t league_id, const NEW_GAME_COUNTS& counts,
                              const char** error = nullptr);

// The league's nation becomes the nation and its talent modifiers follow;
// without a home region every club moves to the nation with a new home city
// (and the name that comes with it); the leagues below it recompute their
// modifiers; the player origins are rebuilt, from the built-in mix when the
// nation is the USA and there is no region. False, nothing changed, for no
// database, a league or nation that is not there.
bool move_league_to_nation(DATABASE* database, int32_t league_id, int32_t nation_id, const char** error = nullptr);

// The league's home region becomes the region (0: none); with a region that
// has nations one of them is drawn as the league's nation; its share of
// foreigners becomes 0 with a region, 30 without; every club takes
// the league's nation and a new home city; the player origins are rebuilt.
// False, nothing changed, for no database, a league or region that is not
// there.
bool move_league_to_region(DATABASE* database, int32_t league_id, int32_t region_id, const char** error = nullptr);
