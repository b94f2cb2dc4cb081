#pragma once
// An association's playoff format as its playoff editor holds it: the
// qualifying mode, the entries (the qualifiers and the byes, each carrying
// its league), the first-round bracket and each round's series. The editor
// changes its own copy through these functions and hands the whole copy to
// apply_association_playoff_format.

#include <cstdint>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/world/association.h"

// 0 the champion of each league, 1 its two finalists, 2 places picked one
// by one.
enum ASSOCIATION_QUALIFYING_MODE : int32_t {
    ASSOCIATION_QUALIFY_CHAMPIONS = 0,
    ASSOCIATION_QUALIFY_FINALISTS = 1,
    ASSOCIATION_QUALIFY_BY_POSITION = 2,
};

struct ASSOCIATION_PLAYOFF_FORMAT {
    int32_t qualifying_mode = ASSOCIATION_QUALIFY_CHAMPIONS;
    uint16_t first_round_mode = 0;  // 0 by position, 1 by seeding
    int32_t later_round_mode = 0;
    uint8_t wild_cards_lowest = 0;
    uint16_t series_games[ASSOCIATION_PLAYOFF_ROUNDS] = {};
    uint16_t home_away[ASSOCIATION_PLAYOFF_ROUNDS] = {};
    std::string round_names[ASSOCIATION_PLAYOFF_ROUNDS];
    std::vector<PLAYOFF_SLOT> entries;
    std::vector<int32_t> slot_entry;  // the entry each first-round slot shows; -1 none
};

// The association's format, its entries those it stores, in slot order.
ASSOCIATION_PLAYOFF_FORMAT read_association_playoff_format(const ASSOCIATION& association);

// The qualifiers: the entries that are not byes.
int32_t count_association_qualifiers(const ASSOCIATION_PLAYOFF_FORMAT& format);
// Rounds of the bracket of the format's qualifiers (0 below two).
int32_t association_playoff_rounds(const ASSOCIATION_PLAYOFF_FORMAT& format);

// A new qualifying mode: the entries and every pick before it go; champions
// and finalists are entered for every league in the association's order.
bool set_association_qualifying_mode(const ASSOCIATION& association, ASSOCIATION_PLAYOFF_FORMAT* format,
                                     int32_t mode);
bool set_association_first_round_mode(const ASSOCIATION& association, ASSOCIATION_PLAYOFF_FORMAT* format,
                                      int32_t mode);

// The default bracket: the byes made again (for the first league), the
// entries sorted and paired best against weakest.
void reset_association_matchups(const ASSOCIATION& association, ASSOCIATION_PLAYOFF_FORMAT* format);

// Whether a division place (wild_card 0) or a wild card of the league's
// sub-league is entered.
bool has_association_entry(const ASSOCIATION_PLAYOFF_FORMAT& format, int32_t wild_card, int32_t league_id,
                           int32_t sub_league, int32_t division, int32_t place);

enum class ASSOCIATION_TICK : uint8_t { ADDED, REMOVED, FULL, NO_PLACE };
// A pick by position (mode 2): the row is the wild-card row past the
// sub-league's divisions. A new entry is seeded after the others; a removal
// renumbers them. Refused when every team of the leagues is entered, or for
// a league, sub-league or row the association has not.
ASSOCIATION_TICK tick_association_qualifier(const ASSOCIATION& association, ASSOCIATION_PLAYOFF_FORMAT* format,
                                            int32_t league_id, int32_t sub_league, int32_t row, int32_t place,
                                            bool on);

// "Bye", "<Lg> Champion", "<Lg> #2 Qualifier", "<Lg> <SL> <Di> #1",
// "<Lg> <SL> WC #1" or " Seed #n" as the modes show them.
std::string association_entry_label(const ASSOCIATION_PLAYOFF_FORMAT& format, const PLAYOFF_SLOT& entry);

enum ASSOCIATION_PLAYOFF_RESULT : int32_t {
    ASSOCIATION_PLAYOFF_APPLIED = 0,
    ASSOCIATION_PLAYOFF_NO_ASSOCIATION,
    ASSOCIATION_PLAYOFF_TOO_FEW_QUALIFIERS,
    ASSOCIATION_PLAYOFF_BAD_SERIES,
    ASSOCIATION_PLAYOFF_BAD_BRACKET,
};
// The association takes the format: its series and entries cleared, the
// slots' entries stored in slot order, its playoffs on, and the picks among
// the teams of a league whose own playoffs are off copied into that
// league's qualifier table with its wild cards per sub-league. Playoffs
// that begin today are not started again. Anything refused changes nothing.
ASSOCIATION_PLAYOFF_RESULT apply_association_playoff_format(ASSOCIATION* association,
                                                            const ASSOCIATION_PLAYOFF_FORMAT& format);

// No association playoffs: its series and entries gone, its playoffs
// disabled, and the picks copied into leagues without playoffs of their own
// cleared there.
void reset_association_playoffs(ASSOCIATION* association);
