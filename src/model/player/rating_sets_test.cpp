#include <gtest/gtest.h>

#include <cstring>

#include "model/player/player.h"
#include "model/player/test_player.h"

namespace {

bool same_ratings(const PLAYER& a, const PLAYER& b)
{
    return std::memcmp(&a.internal_batting_ratings_overall, &b.internal_batting_ratings_overall, sizeof(BATTING_RATINGS)) == 0 &&
           std::memcmp(&a.internal_batting_ratings_vsl, &b.internal_batting_ratings_vsl, sizeof(BATTING_RATINGS)) == 0 &&
           std::memcmp(&a.internal_batting_ratings_vsr, &b.internal_batting_ratings_vsr, sizeof(BATTING_RATINGS)) == 0 &&
           std::memcmp(&a.internal_batting_ratings_talent, &b.internal_batting_ratings_talent, sizeof(BATTING_RATINGS)) == 0 &&
           std::memcmp(&a.internal_pitching_ratings_overall, &b.internal_pitching_ratings_overall, sizeof(PITCHING_RATINGS)) == 0 &&
           std::memcmp(&a.internal_pitching_ratings_vsl, &b.internal_pitching_ratings_vsl, sizeof(PITCHING_RATINGS)) == 0 &&
           std::memcmp(&a.internal_pitching_ratings_vsr, &b.internal_pitching_ratings_vsr, sizeof(PITCHING_RATINGS)) == 0;
}

TEST(RatingSets, FactoryPlayerIsSettled)
{
    TEST_PLAYER_SPEC spec;
    spec.batting_split = 1.1;
    PLAYER a;
    make_test_player(a, spec);
    PLAYER b;
    make_test_player(b, spec);
    b.calc_overall_ratings_from_splits();
    EXPECT_TRUE(same_ratings(a, b));
}

}  // namespace
