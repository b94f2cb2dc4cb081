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

// What a made-to-order player is: his vs-left groups (the vs-right groups
// follow through the split ratios), talent and true potential equal to
// current, his pitches (internal current, talent and true potential) and
// misc ratings.
struct TEST_PLAYER_PROFILE {
    int32_t position = 6;
    int32_t throws = 1;
    int32_t bats = 1;
    BATTING_RATINGS batting = {100, 100, 100, 100, 5, 100, 100};  // contact, gap, eye, k, hp, babip, power
    double batting_split = 1.0;                                  // vs-right over vs-left, every batting rating
    PITCHING_RATINGS pitching = {0, 100, 100, 0, 5, 3};           // stuff follows the pitches
    double pitching_split = 1.0;
    PITCH_RATINGS pitches = {};
    uint8_t velocity = 10;
    uint8_t stamina = 0;
    uint8_t ground_fly = 54;
    uint8_t fielding = 100;  // every fielding rating
    uint8_t speed = 100;
    uint8_t stealing = 100;
};

// The profile of a default hitter, or of a starting pitcher (stamina 80,
// velocity 12) with three pitches rated `pitch`: the two kinds the value
// tests price.
inline TEST_PLAYER_PROFILE hitter_or_starter_profile(bool pitcher, uint8_t pitch)
{
    TEST_PLAYER_PROFILE profile;
    if (pitcher) {
        profile.position = 1;
        profile.stamina = 80;
        profile.pitches = {pitch, pitch, 0, 0, 0, pitch};
        profile.velocity = 12;
    }
    return profile;
}

// Sets his internal ratings from the profile and runs the split, overall,
// listed and value steps, so his rating sets and values are as the game
// keeps them.
inline void make_test_player(PLAYER& p, const TEST_PLAYER_PROFILE& profile)
{
    p.position = uint8_t(profile.position);
    p.role = profile.position == 1 ? (profile.stamina >= 50 ? 11 : 12) : 0;
    p.throws = uint8_t(profile.throws);
    p.bats = uint8_t(profile.bats);
    p.height = 190;
    p.internal_batting_ratings_vsl = p.internal_batting_ratings_vsr = profile.batting;
    p.internal_batting_ratings_talent = profile.batting;
    p.split_contact = p.split_power = p.split_babip = p.split_strikeouts = p.split_gap = p.split_eye =
        profile.batting_split;
    p.internal_pitching_ratings_vsl = p.internal_pitching_ratings_vsr = profile.pitching;
    p.internal_pitching_ratings_overall = p.internal_pitching_ratings_talent = profile.pitching;
    p.split_stuff = p.split_movement = p.split_control = profile.pitching_split;
    p.internal_pitching_ratings_pitches = p.internal_pitching_ratings_pitches_talent = profile.pitches;
    p.true_potential_pitches = profile.pitches;
    p.true_potential_batting = profile.batting;
    p.true_potential_batting.hp = 0;  // not kept
    p.true_potential_pitching = profile.pitching;
    p.internal_pitching_ratings_misc.velocity = profile.velocity;
    p.internal_pitching_ratings_misc.stamina = profile.stamina;
    p.internal_pitching_ratings_misc.ground_fly = profile.ground_fly;
    const uint8_t f = profile.fielding;
    p.internal_fielding_ratings = {f, f, f, f, f, f, f, f, f};
    p.internal_running_ratings = {profile.speed, profile.stealing, 100};
    p.apply_platoon_splits();
    // The conversions settle the groups in one more pass.
    p.calc_overall_ratings_from_splits();
    p.copy_ratings_to_listed();
    p.calc_values();
}

// The player reader rebuilds the overall groups from the split groups on
// every load. Two passes of that rebuild bring any ratings to rest (the
// first clamps them, the second lets contact follow the clamped values), so
// a player settled here loads exactly as he was saved.
inline void settle_ratings(PLAYER& p)
{
    p.calc_overall_ratings_from_splits();
    p.calc_overall_ratings_from_splits();
}
