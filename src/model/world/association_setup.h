#pragma once
// The association's setup as its page changes it: each rule is checked
// against the range the setup offers and stored, then copied into every
// member league with the calendar events made again; a rule that changes a
// roster limit also lets the computer re-check every roster. A value out of
// range is refused and nothing changes.

#include <cstdint>

class ASSOCIATION;
class CALENDAR_DATE;
class LEAGUE;
class PTRARRAY;

enum ASSOCIATION_RULE : int32_t {
    ASSOCIATION_RULE_ACTIVE_ROSTER,     // 15 to 50
    ASSOCIATION_RULE_RESERVE_ROSTER,    // 0 none, 15 to 50
    ASSOCIATION_RULE_EXPANDED_ROSTER,   // 0 disabled, the active size to 70
    ASSOCIATION_RULE_SECONDARY_ROSTER,  // 0 disabled, 15 to 70
    ASSOCIATION_RULE_FOREIGN_LIMIT,     // -1 none allowed, 0 no limit, 1 to 10
    ASSOCIATION_RULE_FOREIGN_BASE,      // 0 league nationality, 1 team nationality
    ASSOCIATION_RULE_FOREIGN_PITCHERS,  // 0 no limit, up to the foreign limit
    ASSOCIATION_RULE_FOREIGN_HITTERS,
    ASSOCIATION_RULE_WAIVER_DAYS,       // 0 disabled, 1 to 50
    ASSOCIATION_RULE_DFA_DAYS,          // 2 to 50
    ASSOCIATION_RULE_MINOR_OPTIONS,     // 0 or 1
    ASSOCIATION_RULE_NO_REFUSING_ASSIGNMENT,
    ASSOCIATION_RULE_DISABLED_LIST_DAYS,  // 1 to 30
    ASSOCIATION_RULE_FA_YEARS,            // 0 none, 1 to 25
    ASSOCIATION_RULE_ARBITRATION_YEARS,   // 0 none, 1, then below the free-agency years
    ASSOCIATION_RULE_MINOR_FA_YEARS,      // 0 none, 1 to 12
    ASSOCIATION_RULE_SHARED_AMATEUR_DRAFT,  // 0 or 1
    ASSOCIATION_RULE_SHARED_RULE5_DRAFT,
    ASSOCIATION_RULE_DRAFT_ROUNDS,     // 1 to 100
    ASSOCIATION_RULE_GENERATE_ROUNDS,  // 0 to 150
    ASSOCIATION_RULE_REVEAL_DAYS,      // 5 to 75 in steps of 5
    // The association's own; its members keep theirs.
    ASSOCIATION_RULE_AGE_MINIMUM,        // 0 none, else 1 to 99
    ASSOCIATION_RULE_AGE_MAXIMUM,        // 0 none, else 1 to 99
    ASSOCIATION_RULE_POSTSEASON_ROSTER,  // 0 or 1
};

// The highest arbitration years the free-agency years leave: one less than
// them, and never below 1.
int32_t highest_arbitration_years(int32_t fa_years);

// False, and nothing changes, for a null association, an unknown rule or a
// value the rule does not take.
bool set_association_rule(ASSOCIATION* association, ASSOCIATION_RULE rule, int32_t value);
// The same for a number typed into a field: only decimal digits are a
// number (no sign, no spaces, not empty); any other text, or a number the
// rule does not take, is refused and nothing changes.
bool set_association_rule_text(ASSOCIATION* association, ASSOCIATION_RULE rule, const char* text);
// An expanded roster below the active one is raised to it (0 stays 0);
// true when it was.
bool raise_expanded_roster(ASSOCIATION* association);

// The name and the abbreviation: at most 100 characters; an empty text is
// refused.
bool set_association_name(ASSOCIATION* association, const char* name);
bool set_association_abbreviation(ASSOCIATION* association, const char* abbreviation);

enum ASSOCIATION_DATE_RESULT : int32_t {
    ASSOCIATION_DATE_TAKEN,
    ASSOCIATION_DATE_MOVED_TO_MARCH,  // the draft cannot be held before March
    ASSOCIATION_DATE_REFUSED,         // no association, or not a day of the calendar
};
// The amateur draft date; a January or February date becomes the same day
// of March (a negative year 0, a day March lacks the 1st).
ASSOCIATION_DATE_RESULT set_association_draft_date(ASSOCIATION* association, const CALENDAR_DATE& date);
ASSOCIATION_DATE_RESULT set_association_rule5_date(ASSOCIATION* association, const CALENDAR_DATE& date);

// Switching the association's playoffs off clears their setup and series;
// false while they are being played (nothing changes then).
bool set_association_playoffs_enabled(ASSOCIATION* association, bool enabled);

// The top leagues that no association holds and no feeder relation ties, in
// the world's order: those an association may be made of or take in.
void list_unassociated_top_leagues(PTRARRAY* list);

// Takes the league in and gives every member new draft orders: the
// first-year draft by records, the Rule 5 draft, a random inaugural order.
// False for an unknown or deleted league, one that is not an unassociated
// top league, or an association that is dissolved.
bool join_league_to_association(ASSOCIATION* association, int32_t league_id);
// Takes a member out (the association keeps at least one league); false
// otherwise.
bool part_league_from_association(ASSOCIATION* association, int32_t league_id);
