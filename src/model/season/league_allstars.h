#pragma once
// The all-star game's season steps that are not methods of the league.

class LEAGUE;

// Makes the all-star teams when missing, plans the game on allstar_date and
// replaces the league's all-star events.
void make_allstar_game_events(LEAGUE* league);
