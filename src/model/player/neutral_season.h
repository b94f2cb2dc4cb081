#pragma once
// A season in a neutral, modern major-league setting, both ways: the
// batting and pitching lines a player's current ratings give, the figures a
// typed line implies, and ratings made from a typed line. The pitching
// figures come from their own linear estimates (a hit rate on balls in play
// from his build, hand and ground-ball tendency), not from the engine.

#include <cstdint>

class BATTING_STATS;
class PITCHING_STATS;
class PLAYER;

// A count typed into a line, kept within 32 bits.
int32_t neutral_line_count(int64_t typed);

// The lines his overall ratings give over the lines' own at-bats: each
// line is emptied and filled with the counts and their rates.
void fill_neutral_batting_line(PLAYER& player, BATTING_STATS& line);
void fill_neutral_pitching_line(const PLAYER& player, PITCHING_STATS& line);

// Plate appearances (at-bats, walks and hit by pitch) and the line's rates.
void derive_neutral_batting_line(BATTING_STATS& line);

// His hit rate on balls in play: 0.298 (0.288 for a knuckleballer without
// a fastball), moved by his height from 183 cm, by his ground-ball
// percentage from 54 and up for a left-handed thrower.
double neutral_pitching_babip(const PLAYER& player);

// What a typed pitching line implies beyond its counts.
struct NEUTRAL_PITCHING_FIGURES {
    double babip = 0.0;
    int32_t batters_faced = 0;
    int32_t hits_allowed = 0;
    double opponents_average = 0.0;
    int32_t innings = 0;     // whole innings
    int32_t extra_outs = 0;  // 0..2
    int32_t earned_runs = 0;
    bool era_known = false;  // false: its innings come to 0 or fewer
    double era = 0.0;
};

// From at-bats, home runs, walks, hit batsmen and strikeouts: batters
// faced, hits allowed, opponents' average, innings, earned runs and ERA,
// written into the line as well (an unknown ERA as not a number, so that a
// copy of the line still tells it). False, and the line unchanged, while its
// at-bats are 0 or fewer.
bool derive_neutral_pitching_line(const PLAYER& player, PITCHING_STATS& line, NEUTRAL_PITCHING_FIGURES* figures);

// Innings typed as whole innings, a point and the outs of the last one
// (200.1); an out count of 3 or more is the next whole inning.
struct TYPED_INNINGS {
    int32_t innings = 0;
    int32_t extra_outs = 0;
    int64_t outs = 0;
};
// False for a number that is not finite.
bool read_typed_innings(double typed, TYPED_INNINGS* innings);
// The at-bats against that give those outs with the line's strikeouts and
// home runs and his hit rate; false (at_bats unchanged) when the typed
// number is not finite.
bool at_bats_for_typed_innings(const PLAYER& player, const PITCHING_STATS& line, double typed, int32_t* at_bats);

// His current (overall) or potential batting ratings from the line, the
// current ones with his triples share and the split groups; then his
// values. False, and nothing changed, while the line's at-bats are 0 or
// fewer.
bool make_batting_ratings_from_line(PLAYER& player, const BATTING_STATS& line, bool potential);
// The same for pitching: a reliever with fewer than two pitches, or a
// starter with fewer than three, is given a repertoire first; potential
// ratings are copied into the true potential.
bool make_pitching_ratings_from_line(PLAYER& player, const PITCHING_STATS& line, bool potential);
