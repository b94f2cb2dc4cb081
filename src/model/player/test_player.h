#pragma once
// Test support: players made to order until random creation exists. Used by
// the player, team and engine tests and the benchmarks.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "model/player/player.h"

// Fielding ratings and experience that rate him exactly as asked at each
// position (with experience scaling) and 0 everywhere else: no experience
// rates a position 0. Height 190 cm keeps first base unscaled.
inline void rate_player_at(PLAYER* p, std::initializer_list<std::pair<int32_t, int16_t>> targets)
{
    p->height = 190;
    p->best_position_cache = 0;
    for (int32_t v = 200; v >= 1; --v) {
        const uint8_t r = uint8_t(v);
        p->internal_fielding_ratings = {r, r, r, r, r, r, r, r, r};
        for (uint8_t& x : p->fielding_experience)
            x = 0;
        bool all = true;
        for (const auto& [position, rating] : targets) {
            bool found = false;
            for (int32_t x = 1; x < 200 && !found; ++x) {
                p->fielding_experience[position] = uint8_t(x);
                found = p->calc_position_rating(false, true, position) == rating;
            }
            all = all && found;
        }
        if (all)
            return;
    }
    ADD_FAILURE() << "no fielding ratings give the asked position ratings";
}
