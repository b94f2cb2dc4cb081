#pragma once
// The front office's edits of a club's scouting and player development
// budgets, the split of the scouting budget over its four areas and the
// scouting director's reports on opponents. The team screen only submits
// them: each checks the league's season, its limits and the club's books,
// since a typed amount or a slider's value reaches here as it came.

#include <cstdint>

class TEAM;

// What a budget edit did; the bits may come together (an amount above the
// maximum capped, and then halved by the balance).
enum BUDGET_EDIT_RESULT : int32_t {
    BUDGET_EDIT_STORED = 0,
    BUDGET_EDIT_AT_MAXIMUM = 1,    // the league's maximum stored in place of the amount
    BUDGET_EDIT_HALVED = 2,        // a negative projected balance: half the league average stored
    BUDGET_EDIT_NOT_NOW = 4,       // neither preseason nor offseason: nothing stored
    BUDGET_EDIT_NO_LEAGUE = 8,     // the club has no league: nothing stored
};

struct BUDGET_EDIT {
    int32_t result = BUDGET_EDIT_STORED;
    int32_t maximum = 0;  // the league's maximum, which an edit field shows after BUDGET_EDIT_AT_MAXIMUM
    int32_t stored = 0;   // the budget after the edit
};

// The four areas of the scouting budget.
enum SCOUTING_AREA : int32_t {
    SCOUTING_AREA_MAJOR = 0,
    SCOUTING_AREA_MINOR = 1,
    SCOUTING_AREA_AMATEUR = 2,
    SCOUTING_AREA_INTERNATIONAL = 3,
    SCOUTING_AREAS = 4,
};
constexpr int32_t SCOUTING_SHARES_TOTAL = 100;

// Whether the league lets its clubs set these budgets now: in its
// preseason and offseason.
bool budgets_editable_now(const TEAM& team);
// The club's books as the budget limits read them: the free budget with
// the open offers, plus the cash when it is not negative.
int64_t projected_balance_with_cash(const TEAM& team);

// A negative amount counts as 0. Above three times the league's average
// scouting budget the maximum is stored; then, while the projected balance
// is negative, no more than half the average.
BUDGET_EDIT set_scouting_budget(TEAM& team, int32_t amount);
// The same with five times the league's average development budget; a
// league whose average is 0 has no development budgets (nothing stored,
// BUDGET_EDIT_NO_LEAGUE).
BUDGET_EDIT set_development_budget(TEAM& team, int32_t amount);
// The share (clamped to 0..100) of one area; when the four would add up to
// more than 100 the area gets what the other three leave. The stored share,
// or -1 for an unknown area or outside preseason and offseason (nothing
// stored).
int32_t set_scouting_share(TEAM& team, int32_t area, int32_t percent);
// The share of one area as the team keeps it (0 for an unknown area).
int32_t scouting_share(const TEAM& team, int32_t area);
// Whether the organisation's scouting director mails reports on the coming
// opponents in the regular season; false when the club has no director.
bool set_director_opponent_reports(TEAM& team, bool send);
