#pragma once
// The wizard's draft step for a league being created: the real season
// whose standards a league not imported from history copies, the
// inaugural draft and the amateur draft. Each operation checks its value
// and says whether it took it; a refused value changes nothing.

#include <cstdint>

class CALENDAR_DATE;
class LEAGUE;

constexpr int32_t WIZARD_NEWEST_STANDARD_SEASON = 2013;
constexpr int32_t WIZARD_OLDEST_STANDARD_SEASON = 1871;
constexpr int32_t WIZARD_MOST_DRAFT_ROUNDS = 50;

// A league not imported from history without a standard season takes the
// newest one.
void prepare_wizard_standard_season(LEAGUE* league);

// The season becomes the league's standard: its era settings and roster
// targets, creation modifiers, money settings and league totals, and the
// totals are adjusted after each season from then on. False outside 1871
// to 2013, or for a historical league, whose season is its own.
bool set_wizard_standard_season(LEAGUE* league, int32_t year);

// Whether the league starts with an inaugural draft: the next draft is
// then the inaugural one.
void set_wizard_inaugural_draft(LEAGUE* league, bool held);
void set_wizard_amateur_draft(LEAGUE* league, bool held);
void set_wizard_historical_rookies(LEAGUE* league, bool imported);

// The amateur draft's date. The draft cannot be held before March: a
// January or February date becomes the same day of March (the 1st when
// March has no such day) and *moved (when given) says so. False for an
// unset date.
bool set_wizard_draft_date(LEAGUE* league, const CALENDAR_DATE& date, bool* moved = nullptr);

// The amateur draft's rounds, 1 to 50; the rounds generated for it are one
// more, and the draft record, when there is one, holds as many. False
// outside the range.
bool set_wizard_draft_rounds(LEAGUE* league, int32_t rounds);
