#pragma once
// A pitcher's repertoire: twelve pitch ratings, one per pitch kind, whose
// value blended with his velocity is his stuff. The PLAYER methods that
// compute stuff, generate, count and pick pitches are declared in player.h;
// here are the kinds and the pitch list text.

#include <cstdint>

#include "platform/kelm_string.h"

class PLAYER;
struct PITCH_RATINGS;

// Pitch kinds, numbered in the order of the PITCH_RATINGS fields.
enum PITCH_KIND : int32_t {
    PITCH_NONE = -1,
    PITCH_FASTBALL = 1,
    PITCH_SLIDER = 2,
    PITCH_CURVEBALL = 3,
    PITCH_SCREWBALL = 4,
    PITCH_FORKBALL = 5,
    PITCH_CHANGEUP = 6,
    PITCH_SINKER = 7,
    PITCH_SPLITTER = 8,
    PITCH_KNUCKLEBALL = 9,
    PITCH_CUTTER = 10,
    PITCH_CIRCLECHANGE = 11,
    PITCH_KNUCKLECURVE = 12,
};
constexpr int32_t PITCH_KINDS = 12;

// The rating of one kind (1..12) within a block.
uint8_t& pitch_rating_of(PITCH_RATINGS& block, int32_t kind);
uint8_t pitch_rating_of(const PITCH_RATINGS& block, int32_t kind);

// The player's internal current pitches by rating, best first, as "fastball
// slider and curveball"; with best_only the best one alone; empty without
// pitches.
KELM_STRING pitch_list_text(const PLAYER& player, bool best_only);
