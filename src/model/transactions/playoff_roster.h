#pragma once
// The playoff roster of a team.

class TEAM;

// Builds the team's playoff roster anew from its active roster
// (TEAM::build_playoff_roster_from_active); then, while the team has playoff_additions
// left, marks and adds active players who are playoff_reserve. False when
// nobody could be placed (no team, or no marks to fill from).
bool fill_playoff_roster(TEAM* team);
