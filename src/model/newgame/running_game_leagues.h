#pragma once
// Leagues added to a running game: the league creation wizard's minor-league
// rules and the setup page's "add minor leagues" actions. Both work on the
// current database and call the generator steps of a new game.

#include <cstdint>

class LEAGUE;

// The wizard's minor-league step: with a minor league created the major
// league keeps a 40-man roster (secondary and expanded limits 40), waivers
// of 3 days, options, the Rule 5 draft, a designation period of 10 days and
// minor-league free agency after 6 years; without one the other six are off
// and the expanded limit is kept.
void set_wizard_minor_league_rules(LEAGUE* major, bool minor_league_created);

// The wizard's last step for a league it built in the running game: the
// world's start year becomes the current year; parks for new clubs; the
// league and every league below it filled with fictional people (progress
// "Generating Fictional Players"); schedules and inaugural drafts; a new
// owner for every club of the league; logos for the new clubs. Nothing for
// a null league or without a current database.
void fill_league_added_to_running_game(LEAGUE* league);

// The setup page's "add all minor leagues": one fictional league of each
// level 2 to 6 below the selected league; each created one adds 5 rounds to
// the selected league's amateur draft and draft pool and gives its clubs
// colours from their names and a generated coach. Then parks, schedules and
// inaugural drafts follow and, when a league came, the "Information" box
// tells what to do next.
// The number of leagues created; 0 for a null league or without a current
// database.
int32_t add_minor_leagues_to_running_game(LEAGUE* selected);

// The same for one league of the chosen level below the selected league
// (the draft rounds grow only for the levels up to 6; every new club takes
// the league's level); the new league's id into created_id (0 without).
// False when no league was created. A league that has a parent league
// gets none, here and above.
bool add_minor_league_to_running_game(LEAGUE* selected, int32_t level, int32_t* created_id = nullptr);
