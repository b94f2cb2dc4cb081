#include "model/player/rating_scale.h"

#include <gtest/gtest.h>

#include "model/world/world_settings.h"

namespace {

TEST(RatingScale, ValuesOnEachScale)
{
    struct CASE {
        int32_t scale;
        int16_t rating;
        const char* text;
    };
    const CASE cases[] = {
        {SCALE_1_TO_5, 0, "-"},   {SCALE_1_TO_5, 39, "1"},    {SCALE_1_TO_5, 200, "5"},
        {SCALE_1_TO_5, 250, "5"}, {SCALE_1_TO_10, 199, "10"}, {SCALE_2_TO_8, 1, "2"},
        {SCALE_2_TO_8, 250, "8"}, {SCALE_1_TO_20, 100, "11"}, {SCALE_1_TO_20, 250, "20"},
        {SCALE_20_TO_80, 1, "20"}, {SCALE_20_TO_80, 100, "50"}, {SCALE_20_TO_80, 150, "65"},
        {SCALE_20_TO_80, 250, "80"}, {SCALE_1_TO_100, 250, "100"}, {SCALE_NONE, 100, "-"},
        {9, 100, "-"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(get_rating_on_scale_string(c.scale, c.rating), c.text) << c.scale << " " << c.rating;
}

}  // namespace
