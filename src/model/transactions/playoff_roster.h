#pragma once
// The playoff roster of a team.

class TEAM;

// Builds the team's playoff roster list anew from the active roster's
// players marked playoff_eligible, in slot order, up to the active-roster
// limit of the team's top league; then, while the team has playoff_additions
// left, marks and adds active players who are playoff_reserve. False when
// nobody could be placed (no team, or no marks to fill from).
bool fill_playoff_roster(TEAM* team);
