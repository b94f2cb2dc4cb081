#pragma once
// The playoff roster of a team.

class TEAM;

// Builds the team's playoff roster list from its active roster; false when
// it cannot be filled (no team).
bool fill_playoff_roster(TEAM* team);
