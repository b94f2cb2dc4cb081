#pragma once
// A league's custom playoff format as the playoff editor holds it while the
// user designs it: which standings places qualify, the series of each round
// and the first-round bracket. The editor changes its own copy through the
// functions below and hands the whole copy to apply_custom_playoff_format,
// which checks it before the league takes any of it.

#include <cstdint>
#include <string>
#include <vector>

#include "model/league/league.h"

class WORLD;

// The league keeps the wild cards of a sub-league in the last qualifier
// row, after every possible division row (the playoff start reads it there).
constexpr int32_t CUSTOM_PLAYOFF_WILDCARD_ROW = LEAGUE_QUALIFIER_ROWS - 1;
constexpr int32_t CUSTOM_PLAYOFF_MOST_SLOTS = 2 * LEAGUE_BRACKET_ENTRIES;
constexpr int16_t PLAYOFF_BYE_SEED = 255;
constexpr uint8_t PLAYOFF_WILDCARD_PLACE = 254;

struct CUSTOM_PLAYOFF_FORMAT {
    // [sub-league][row][place - 1], as LEAGUE::playoff_qualifiers.
    uint8_t qualifiers[LEAGUE_QUALIFIER_SUB_LEAGUES][LEAGUE_QUALIFIER_ROWS][LEAGUE_QUALIFIER_POSITIONS] = {};
    uint16_t series_games[LEAGUE_PLAYOFF_ROUNDS] = {};
    uint16_t home_away[LEAGUE_PLAYOFF_ROUNDS] = {};  // index into the length's pattern list
    std::string round_names[LEAGUE_PLAYOFF_ROUNDS];
    uint16_t first_round_mode = 0;  // 0 by standings position, 1 by seeding
    int32_t later_round_mode = 0;   // 0 fixed, 1 re-ordered by seed before each round
    uint8_t wild_cards_lowest = 0;
    // The candidates for the first-round slots, and the candidate each slot
    // shows (visitor, then home, pair by pair; -1 none).
    std::vector<PLAYOFF_SLOT> entries;
    std::vector<int32_t> slot_entry;
};

// The league's format; the candidates are those of its stored bracket, in
// slot order.
CUSTOM_PLAYOFF_FORMAT read_custom_playoff_format(const LEAGUE& league);

// Ticked qualifier boxes: -1 over both sub-leagues, else over that
// sub-league's own division rows and its wild-card row.
int32_t count_format_qualifiers(const LEAGUE& league, const CUSTOM_PLAYOFF_FORMAT& format, int32_t sub_league);

// Byes, first-round slots and rounds of a bracket of N qualifiers: no bye
// for a power of two, else up to the next power of two from 4; no rounds
// below two qualifiers.
int32_t custom_playoff_byes(int32_t qualifiers);
int32_t custom_playoff_slots(int32_t qualifiers);
int32_t custom_playoff_rounds(int32_t qualifiers);

// The home/away patterns of a series length (empty for a length no series
// has), in the order of the stored index.
std::vector<const char*> playoff_home_away_patterns(int32_t games);

// The qualifier box's code and its parts.
constexpr int32_t PLAYOFF_QUALIFIER_CODE_BASE = 100000;
constexpr int32_t playoff_qualifier_code(int32_t sub_league, int32_t row, int32_t place)
{
    return PLAYOFF_QUALIFIER_CODE_BASE + 10 * sub_league + 100 * row + 10000 * (place - 1);
}
bool decode_playoff_qualifier_code(int32_t code, int32_t* sub_league, int32_t* row, int32_t* place);

enum class QUALIFIER_TICK : uint8_t {
    SET,
    CLEARED,
    FULL,      // refused: as many qualify as the league has teams
    NO_PLACE,  // refused: no such sub-league, row or place
};
// Ticks or unticks a place; a change resets the matchups to the default
// pairing of the new selection.
QUALIFIER_TICK tick_playoff_qualifier(const LEAGUE& league, CUSTOM_PLAYOFF_FORMAT* format, int32_t sub_league,
                                      int32_t row, int32_t place, bool on);

// The first-round mode; the matchups are reset.
bool set_format_first_round_mode(const LEAGUE& league, CUSTOM_PLAYOFF_FORMAT* format, int32_t mode);
// A round's series length (1, 3, 5, 7 or 9): its pattern goes back to the
// first of the new list. A pattern must be one of its length's.
bool set_format_series_games(CUSTOM_PLAYOFF_FORMAT* format, int32_t round, int32_t games);
bool set_format_home_away(CUSTOM_PLAYOFF_FORMAT* format, int32_t round, int32_t pattern);

// The default candidates and pairing of the selection: byes and slots by
// the count, sorted, a two-sub-league list turned by half, and each side
// paired best against weakest. Fewer than two qualifiers leave the
// candidates as they are.
void reset_format_matchups(const LEAGUE& league, CUSTOM_PLAYOFF_FORMAT* format);

// Puts the candidate into the slot; a slot that showed it takes the slot's
// previous one. False for a slot or candidate that does not exist.
bool pick_format_slot(CUSTOM_PLAYOFF_FORMAT* format, int32_t slot, int32_t entry);

// The candidate's text: "Bye", "<SL> Seed #n", "<SL> <Di> #p" (the first
// two letters of each word of the division's name) or "<SL> WC #n".
std::string playoff_entry_label(const LEAGUE& league, const PLAYOFF_SLOT& entry);

enum CUSTOM_PLAYOFF_RESULT : int32_t {
    CUSTOM_PLAYOFF_APPLIED = 0,
    CUSTOM_PLAYOFF_NO_LEAGUE,
    CUSTOM_PLAYOFF_TOO_FEW_QUALIFIERS,   // fewer than two
    CUSTOM_PLAYOFF_TOO_MANY_QUALIFIERS,  // more than the league has teams
    CUSTOM_PLAYOFF_BAD_SERIES,           // a length or pattern no series has
    CUSTOM_PLAYOFF_BAD_BRACKET,          // a slot names no candidate
};
// The league takes the whole format: qualifiers, rounds, series, names,
// modes and the bracket (the slots' candidates, pair by pair), and its wild
// cards per sub-league. Playoffs that begin today are started again under
// it. Anything refused changes nothing.
CUSTOM_PLAYOFF_RESULT apply_custom_playoff_format(LEAGUE* league, WORLD* world, const CUSTOM_PLAYOFF_FORMAT& format);

// Custom playoffs off: no qualifier, no bracket, the default format of the
// league's structure.
void reset_custom_playoffs(LEAGUE* league);
// "Use Custom Playoffs": on keeps whatever format the league holds; off is
// reset_custom_playoffs. False, nothing changed, without a league or while
// its playoffs are disabled or split.
bool set_league_custom_playoffs(LEAGUE* league, bool on, const char** why = nullptr);
