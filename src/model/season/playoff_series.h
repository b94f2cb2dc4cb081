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
