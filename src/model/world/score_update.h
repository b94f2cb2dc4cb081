#pragma once
// One line of the real-time score ticker: a notable play of a game being
// played in real time.

#include <cstdint>

#include "platform/kelm_string.h"

struct SCORE_UPDATE {
    KELM_STRING text;           // as a rule the team's short name, ": " and the play
    int16_t runs[2] = {};       // the score of the first and second team after the play
    int16_t side = 0;           // 0 or 1: the team the text is about
    int32_t team_ids[2] = {};
    int32_t league_id = 0;
    int16_t inning = 0;
    uint8_t kind = 0;           // 1 a scoring play, 0 another notable text
};
