#pragma once
// The fans' reaction when a popular player arrives at a club, leaves it or
// extends his contract there.

class PLAYER;
class TEAM;

// Moves the team's fan modifier by the player's popularity (leaving: his
// local popularity lost; arriving or extended: his national popularity
// gained). Nothing for a null team or player.
void apply_fan_reaction(TEAM* team, PLAYER* player, bool leaving, bool extension);
