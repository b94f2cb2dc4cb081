#pragma once
// The name order of teams that every team list falls back on.

class TEAM;

// Team name (the city) byte-wise, Z to A for flag 0, then the higher team id
// first; a non-zero flag reverses both (A to Z, then the lower id first).
// A team without a name text counts as smaller than any name. -1 when a
// comes first, 1 when b does, 0 for the same team.
int compare_teams_by_name(const TEAM* a, const TEAM* b, int flag);
