#pragma once
// Yearly steps of a historical league that are not methods of the league.

class LEAGUE;

// The uniform numbers of the league's players from the roster files.
void import_uniform_numbers(LEAGUE* league);
// New clubs of the coming real season from Teams.csv.
void import_real_teams_csv(LEAGUE* league);
