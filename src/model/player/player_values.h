#pragma once
// The price scales of the value block and the season performance's dead
// zone, apart so that they can be checked alone.

#include <algorithm>
#include <cstdint>

#include "platform/number_texts.h"

// The pitch value of an ERA: 2400 below 1, else 280 a run either side of
// 1000 at 4.5.
double pitch_value_of_era(double era);

// The batting value of a weighted on-base rate: 0 at 0.13 and below, 5000
// a point above it plus 1500 a point above 0.35, at most 2500.
double batting_value_of_rate(double rate);

// Season performance within 3 of even counts as 0; beyond, 3 less.
double season_performance_dead_zone(double value);

// A stats part blended with a ratings value: the part as it is plus the
// ratings' share the part's weights (stats_mod) leave, rounded and kept to
// 16 bits. Inline: every value block blends two or three times.
inline int16_t blend_stats_part(int16_t stats_part, int16_t stats_mod, int32_t ratings_value)
{
    return int16_t(
        std::clamp(round_to_int(stats_part + ratings_value * (100 - stats_mod) / 100.0), -32768, 32767));
}

class COACH;
class LEAGUE;
class PLAYER;
struct PLAYER_VALUES;
struct PRICED_STARTER_BARS;

// His season performance (PLAYER::season_performance) read as if he stood
// at as_position (1 pitcher .. 9) and, pitching, in as_role (11 starter ..
// 13 closer): his salary demand reads him at the position it values him
// at, which need not be his own. role_cache as for season_performance.
double season_performance_at(PLAYER& player, int32_t year, int32_t level_id, int32_t* role_cache,
                             int32_t as_position, int32_t as_role);

// What a kept view's key holds of the judgement it was priced through: the
// staff member's five tilts (not coached: nobody's judgement, all 0). A
// list priced by one viewer works it out once for all its players.
struct VIEW_JUDGEMENT {
    uint64_t tilts[2] = {};
    uint64_t veterans = 0;
    bool coached = false;
};
VIEW_JUDGEMENT view_judgement_of(const COACH* coach);

// price_view (kept_views.h): the block calc_values(coach, &block, false,
// false, main, bars) gives him, judgement being view_judgement_of(coach).

// Asks ahead for the place of the player's kept blocks (blocks priced for
// another use than his own: PLAYER::calc_values) by his id (the kept block
// itself: prefetch_kept_block, kept_views.h): a walk over many players
// waits on memory more than it computes.
void prefetch_kept_block_place(const PLAYER& player);

// Forgets every kept block: the next pricing of each is afresh.
void forget_kept_blocks();

// The fields of calc_values(nullptr, &block, true, false, main, &bars) a
// grade reads (ratings, talent and overall values; a pitcher's pitching
// values besides), worked out exactly as it would, into a block otherwise
// blank, with the bars; nothing else of the pricing is worked out. False,
// with nothing set, when a stats part of his is not worked out yet.
bool price_listed_grade(PLAYER& player, const LEAGUE* main, PLAYER_VALUES& block, PRICED_STARTER_BARS& bars);
