#pragma once
// A running league's structure changed by the user: sub-leagues, divisions
// and clubs added, removed and moved, and the schedule made again. Each
// change marks the league's structure as changed (the season start asks
// for a new schedule while it is) and reports whether anything changed;
// an index or id the league has not changes nothing.

#include <cstdint>

class LEAGUE;
class TEAM;

// Whether the structure may be changed now: in the preseason and the
// offseason, or with the developer tools.
bool league_structure_editable_now(const LEAGUE& league);

bool configure_add_sub_league(LEAGUE* league);
bool configure_add_division(LEAGUE* league, int32_t sub_league_index);
// A generated club in the division; null when the division is not there.
TEAM* configure_add_team(LEAGUE* league, int32_t sub_league_index, int32_t division_index);
bool configure_remove_team(LEAGUE* league, int32_t team_id);
// The division's clubs are removed, then the division.
bool configure_delete_division(LEAGUE* league, int32_t sub_league_index, int32_t division_index);
// The sub-league's clubs and divisions go; the one left becomes number 0.
bool configure_delete_sub_league(LEAGUE* league, int32_t sub_league_index);

// A move's target as one number: league id × 10000 + sub-league index ×
// 1000 + division index (league 3, sub-league 1, division 2: 31002).
struct TEAM_MOVE_TARGET {
    int32_t league_id = 0;
    int32_t sub_league_index = 0;
    int32_t division_index = 0;
};
int32_t team_move_value(const TEAM_MOVE_TARGET& target);
// False for a negative value or a place out of the ranges above.
bool read_team_move_value(int32_t value, TEAM_MOVE_TARGET* target);
// The club of this league goes to the target's division; both leagues'
// structures count as changed.
bool configure_move_team(LEAGUE* league, int32_t team_id, int32_t move_value);

// The league's schedule made again from its schedule rules, its games
// marked deleted first and without the format check; the structure no
// longer counts as changed when it was made.
bool configure_rebuild_schedule(LEAGUE* league);
