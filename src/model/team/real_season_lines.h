#pragma once
// What the computer's staff and lineup setups of a league replaying a real
// season read of that season: the players' real lines of the year.

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// A historical league whose players carry their real statistics: its
// computer managers set staffs and lineups by the real season.
bool reads_real_season_lines(const LEAGUE* league);
// The real season they read: the league's, the next one in the offseason.
int32_t real_season_year(const LEAGUE& league);

// A pitcher's real regular-season line of a year for a club, its stints
// with that club summed.
struct REAL_PITCHING_SEASON {
    int32_t outs = 0;  // innings pitched, in thirds
    int32_t games = 0;
    int32_t games_started = 0;
    int32_t games_finished = 0;
    int32_t saves = 0;
};
// His lines of the year whose club is the team, by its id or, for a line
// the import found no club for, by the team's historical id.
REAL_PITCHING_SEASON real_pitching_season(const PLAYER& player, int32_t year, const TEAM& team);

// A hitter's real plate appearances of a year, over every club.
int32_t real_plate_appearances(const PLAYER& player, int32_t year);
// The position 1..10 he played in most games of the year's real fielding
// lines (a tie keeps the lower code); 0 when he played none.
int32_t real_most_played_position(const PLAYER& player, int32_t year);
