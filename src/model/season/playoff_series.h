#pragma once
// One playoff series between two teams: the league's current series, the
// series kept in each season history and the association's playoffs all use
// it. A plain record: its owner writes it in the list it keeps.

#include <cstdint>

class DATA_DEVICE;

class PLAYOFF_SERIES {
public:
    // Stored in 18 bytes: best_of, finished, played, result0, result1,
    // round (a byte each), then team_id0, team_id1, winner.
    bool get_from_data_device(DATA_DEVICE* device);
    bool put_to_data_device(DATA_DEVICE* device) const;

    // The first side with a majority of best_of, team_id0 before team_id1,
    // takes the series: finished, winner, and the series' unplayed games
    // deleted. False while neither side has it.
    bool check_decided();
    // The same without touching the schedule.
    bool mark_decided();

    int32_t team_id0 = 0;  // 0: empty slot
    int32_t team_id1 = 0;  // the side with home-field advantage; 0: empty slot
    int32_t winner = 0;    // team id once decided; a season history's record may hold a year
    uint8_t finished = 0;  // decided, or created as a bye
    uint8_t best_of = 0;   // games of the series
    uint8_t played = 0;
    uint8_t round = 0;     // from 0
    uint8_t result0 = 0;   // games won by team_id0
    uint8_t result1 = 0;   // games won by team_id1
};

constexpr int32_t PLAYOFF_SERIES_RECORD_SIZE = 18;

class CALENDAR_DATE;
class PTRARRAY;

// The first series of the list between the two teams, in either order; null
// when none.
PLAYOFF_SERIES* find_series_between(const PTRARRAY& list, int32_t team_id_a, int32_t team_id_b);
// The team is a side of some series of the list, whatever its state.
bool series_list_holds_team(const PTRARRAY& list, int32_t team_id);

// One game of a series format: the day after the start (1 = tomorrow) and
// whether the home side of the format (the side with home-field advantage)
// hosts it.
struct SERIES_DAY {
    int8_t day;
    bool home_side;
};
// The days of a series of that length and format, length entries; a format
// beyond its length's list gives the default sequence (best of 9: the last
// row). Null for a length other than 1, 3, 5, 7 and 9.
const SERIES_DAY* series_days(int32_t length, int32_t format);
// A series length the schedule knows: 0 becomes 1, an even length the next
// odd one, above 9 becomes 9.
uint16_t coerce_series_length(uint16_t length);

// Adds one playoff game to the world's schedule (19:05, playoff type, added
// later), in the home team's league.
void schedule_playoff_game(const CALENDAR_DATE& date, int32_t home_team_id, int32_t away_team_id);
// The home/away format a series of that length gets when the formats are
// not customised: 3 games 1, 5 and 7 games 3, 9 games 6; other lengths keep
// the given format.
int32_t default_series_format(int32_t length, int32_t format);
// Schedules every game of a series of that length and format from the
// world's current date on (day 1 is tomorrow); home_side_id hosts the games
// the format gives the home side. Lengths other than 1, 3, 5, 7 and 9 get no
// games.
void schedule_series_games(int32_t length, int32_t format, int32_t home_side_id, int32_t other_side_id);
// Deletes every unplayed playoff game of the world's schedule between the
// two teams, either way round, in any league.
void cancel_remaining_series_games(int32_t team_id_a, int32_t team_id_b);
