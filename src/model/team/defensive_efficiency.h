#pragma once
// How many of the balls put in play against a club its fielders turned into
// outs, from its pitching and fielding lines (a team's, or a sum of teams).

class FIELDING_STATS;
class PITCHING_STATS;

// 1 - (hits allowed + reached on errors - home runs allowed) / balls in play
// (batters faced - hit batsmen - walks - strikeouts - home runs allowed); 0
// when fewer than one ball was put in play.
double defensive_efficiency(const PITCHING_STATS& pitching, const FIELDING_STATS& fielding);
