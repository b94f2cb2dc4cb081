#pragma once
// Leagues of invented clubs: a new top league, a league below an existing
// one whose clubs are named after the parent's, a college or high-school
// feeder, or an existing league built again after its counts changed.

#include <cstdint>
#include <vector>

class DATABASE;
class LEAGUE;
struct NEW_GAME_COUNTS;

// The first league id from 100 up that no league of the database's world
// uses (the search goes on past 9999 rather than hand out a taken id).
int32_t first_free_league_id(const DATABASE* database);
// The same over a list of used ids.
int32_t first_free_league_id(std::vector<int32_t> used_ids);

// Builds one league of invented clubs in the database (the current one or
// the creation one): with a template, that league is built again with the
// counts and takes its id (the template and its clubs not carried over are
// removed); without one, a new top league ("Fictional Baseball League",
// parent 0) or a league of the level below the parent. Nation 0 is the
// world's USA. The league gets its clubs, rules, dates, drafts and playoff
// format, then cities and nicknames; no players, parks or schedule. The new
// league's id; 0, with nothing built, for a parent that does not exist, for
// counts outside 1 or 2 sub-leagues, 1 to 50 divisions and 0 to 100 clubs a
// division, or without a database.
int32_t create_fictional_league(DATABASE* database, const NEW_GAME_COUNTS* counts, int32_t parent_league_id,
                                int32_t level, int32_t nation, LEAGUE* template_league);

// The league totals and their modifiers of s into d.
void copy_league_totals(LEAGUE* d, const LEAGUE* s);
// The managers' strategy tendencies of s into d.
void copy_manager_strategies(LEAGUE* d, const LEAGUE* s);
