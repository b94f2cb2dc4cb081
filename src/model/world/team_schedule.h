#pragma once
// Read-only questions about one team's or one league's games in the world's
// schedule: the league's first game date, a team's opponent on a day, its
// last opponent, its next series and how many games of a kind it plays.
// Deleted games never count. A game whose date is broken (day, month or year
// 0, or a day its month does not have) is on no day.

#include <cstdint>

class CALENDAR_DATE;
class WORLD;

// The next series of a team: who is at home, who visits, how many games.
struct TEAM_SERIES {
    int32_t home_team_id = 0;
    int32_t away_team_id = 0;
    int32_t games = 0;
};

// The earliest date of the league's games, played or not; unset when the
// league has none.
void get_league_first_game_date(CALENDAR_DATE* date, const WORLD& world, int32_t league_id);

// The opponent in the first game of the list on that day involving the team;
// home is 1 when the team is at home there. 0 (and home 0) without a game.
int32_t get_opponent_on_date(const WORLD& world, const CALENDAR_DATE& date, int32_t team_id, uint8_t* home);

// The opponent of the team's latest game in the 10 days before today; 0 when
// none.
int32_t find_last_opponent(const WORLD& world, int32_t team_id, uint8_t* home);

// Played games of the team on that day (2 after a doubleheader).
int32_t count_games_played_on_date(const WORLD& world, const CALENDAR_DATE& date, int32_t team_id);

// The series the team starts today (skipping spring training and a game that
// goes on with the last series), counted over the following eleven days.
// The output is cleared first; it stays empty when no series starts today.
void find_next_series(int32_t team_id, WORLD& world, TEAM_SERIES* series);

// Games of the team of the given type (-1 any) and side (1 home, 0 away,
// -1 both).
uint16_t count_team_games(const WORLD& world, int32_t team_id, int32_t game_type, int32_t side);
