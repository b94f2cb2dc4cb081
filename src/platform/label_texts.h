#pragma once
// The words the reports, pages, panels and the text engine show for the
// coded values of the model: hands, roles, staff jobs, personality and
// reputation scales, market sizes, pitches and velocity bands, months,
// weekdays, wind directions, league levels and statistics splits. Each
// function is a pure lookup with a fixed text for a key outside its table.
//
// Unless said otherwise a result is a slot of the function's own ring of 3:
// the fourth call overwrites the first. A caller that keeps more results of
// one function at once copies them. (position_text and ordinal_text are in
// position_and_ordinal_texts.h.)

#include <cstdint>

class CALENDAR_DATE;

// 1 "Right" / "R", 2 "Left" / "L", 3 "Switch" / "S" (full / short); "-" else.
// Two functions on two rings, the same table.
const char* bats_text(int32_t code, bool full);
const char* throws_text(uint8_t code, bool full);
// "RHP", "LHP" (pitcher) or "RHB", "LHB". A fixed text.
const char* handedness_abbreviation(bool right_handed, bool pitcher);
// 11 "Starter" / "SP", 12 "Reliever" / "MR", 13 "Closer" / "CL"; "-" else.
const char* pitcher_role_text(uint8_t position, bool full);
// 0 "Normal", 1 "Spray Hitter", 2 "Pull Hitter"; "-" else.
const char* hitter_type_text(int32_t kind);

// A coach's role: 0 "All Coaches" / "All", 1 "Manager" / "MA" .. 8 "Team
// Trainer" / "DO", 9 "Owner" / "OW"; "-" else. Without full given the long
// form.
const char* coach_role_text(int32_t role, bool full = true);
// A team's staff job: 1 "General Manager" / "GM" .. 6 "Scouting Director" /
// "SD", the scouts' jobs 7 to 11 "Scout" / "SD", 12 "Team Trainer" / "TRA",
// 13 "Owner" / "OWN"; "-" else.
const char* staff_position_text(int32_t job, bool full);
// 0 "Highly Favor Ability" .. 4 "Highly Favor Tools"; "-" else.
const char* scouting_preference_text(uint8_t preference);

// 0-39 "Very Low", 40-79 "Low", 80-119 "Normal", 120-159 "High", 160-255
// "Very High".
const char* personality_level_text(uint8_t value);
// A general manager's reputation: 0 "Greenhorn" .. 10 "Living Legend"; ""
// else.
const char* manager_reputation_text(int32_t level);
// 1 "Extremely Hard" .. 5 "Very Easy"; "" else.
const char* negotiation_difficulty_text(int32_t level);
// A morale value: 0 "-", below 8 "Furious" .. 91 and above "Ecstatic".
const char* mood_text(int32_t mood);
// value / 2 + 1, capped at 5, picks "Unmerciful" .. "Understanding"; " "
// for -2 and below.
const char* owner_patience_text(int32_t value);
// As owner_patience_text: "Penny-pincher" .. "Generous".
const char* owner_fiscal_personality_text(int32_t value);
// 0 "Unknown" .. 6 "Extremely Popular", 7 "Disliked"; " " else.
const char* popularity_text(int32_t level);

// 0 "Nonexistent" .. 10 "HUGE", above 10 "ASTRONOMICAL"; "" for negative.
const char* market_size_text(int32_t size);
// 0 "Nonexistent" .. 10 "EXTREME"; "" else.
const char* fan_loyalty_text(int32_t level);

// The word for a player of the position (1 .. 13), singular or plural,
// capitalised ("First Basemen") or in lower case ("first basemen"); ""
// else.
const char* position_group_text(bool capitalised, int32_t position, bool plural);
// A position held in one game: 1 "P" .. 10 "DH", 11 "PH", 12 "PR"; "-" else.
const char* game_position_abbreviation(uint8_t position);
// Appends the same text to shared_text_work_buffer (plain_letters.h),
// without a separator.
void append_game_position_abbreviation(uint8_t position);

// 1 "Fastball" .. 12 "Knuckle Curve", or all in lower case; "-" else.
const char* pitch_name_text(int32_t pitch, bool capitalised);
// A velocity band's speeds: 0 "-", 1 "75-80" .. 19 "99-101", any other band
// "101+". A ring of 5.
const char* velocity_range_text(int32_t band);
// The band's speeds followed by " Mph" in velocity_range_text's ring; band 0
// gives a fixed "-".
const char* velocity_text(int32_t band);
// The band's top speed in mph for sorting and comparing: 0 75, 1 80 .. 9 90,
// 10 92, 11 93 .. 19 101; any other band 102.
int32_t velocity_sort_key(int32_t band);

// 1 "January" / "Jan" .. 12 "December" / "Dec"; "-" else.
const char* month_text(uint8_t month, bool full);
// "Sunday" / "Sun" .. "Saturday" / "Sat" by the date's weekday; "-" for a
// date without one.
const char* weekday_text(CALENDAR_DATE date, bool full);
// 0 "Out to Left" .. 7 "Right to Left", or all in lower case; "" else.
const char* wind_direction_text(int32_t direction, bool capitalised);

// 1 "Major League Level" / "ML" .. 10 "High School" / "HS"; 0 and any other
// level "All Levels" / "All".
const char* league_level_text(int32_t level, bool full);
// The name of a statistics split: 2 "Versus Left" .. 74 "Batting 9th", the
// months January to December for 6 to 17; "Overall" for 0, 1 and above 74.
const char* split_name_text(uint8_t split);
