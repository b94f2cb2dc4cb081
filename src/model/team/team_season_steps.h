#pragma once
// Team steps of the season calendar that are not methods of the team.

class TEAM;

// Empties the team's list of dated game results.
void empty_team_day_records(TEAM* team);
