/*
 * Pins the rating words at the edges of their steps, then the single answer under staff scale 0.
 * Each test sets the shared display scales first, because the function reads them on each call.
 */
#include "model/player/personnel_rating_text.h"

#include <gtest/gtest.h>

#include "model/player/rating_scale.h"

namespace {

// Puts the display scales back after each test.
class PersonnelRatingText : public ::testing::Test {
protected:
    void SetUp() override { saved_ = get_rating_display_scales(); }
    void TearDown() override { set_rating_display_scales(saved_); }
    RATING_DISPLAY_SCALES saved_;
};

TEST_F(PersonnelRatingText, StepsOfTwentyOnAShownScale)
{
    RATING_DISPLAY_SCALES scales;
    // Any nonzero scale gives the same words.
    scales.staff = 5;
    set_rating_display_scales(scales);
    // Division truncates toward zero: -19 / 20 + 1 is step 1, while -20 gives step 0 and the
    // blank; 250 gives 13, capped at 10.
    const struct {
        int32_t rating;
        const char* text;
    } cases[] = {
        {-20, " "},         {-19, "Unknown"}, {0, "Unknown"},       {19, "Unknown"},      {20, "Inexperienced"},
        {39, "Inexperienced"}, {40, "Fair"},  {60, "OK"},           {80, "Average"},      {100, "Decent"},
        {120, "Good"},      {140, "Excellent"}, {160, "Outstanding"}, {179, "Outstanding"}, {180, "LEGENDARY"},
        {199, "LEGENDARY"}, {250, "LEGENDARY"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(personnel_rating_text(c.rating), c.text) << c.rating;
}

TEST_F(PersonnelRatingText, NoneDisplayedIsAlwaysUnknown)
{
    RATING_DISPLAY_SCALES scales;
    scales.staff = 0;
    set_rating_display_scales(scales);
    EXPECT_STREQ(personnel_rating_text(199), "Unknown");
    EXPECT_STREQ(personnel_rating_text(19), "Unknown");
    // With a nonzero scale, -50 would give step -1 and the blank; the scale check returns first.
    EXPECT_STREQ(personnel_rating_text(-50), "Unknown");
}

}  // namespace
