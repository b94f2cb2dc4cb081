/*
 * Checks the conversion of ratings to display values, the bands and the forwarders against fixed
 * tables. The code under test depends on two pieces of global state, current_database and the
 * display scales, so the tests put both into a known state and restore them at the end. Expected
 * values are worked out by hand from the divisors and limits, and a change to either has to be
 * carried over here.
 */
#include "model/player/rating_scale.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "platform/data_device.h"

namespace {

// A loaded game whose world cuts display values at the scale's top (or not).
class LOADED_WORLD {
public:
    explicit LOADED_WORLD(uint8_t cut_off) : database("RatingScale.lg"), saved(current_database)
    {
        database.world = new WORLD(&database);
        database.world->settings.cap_ratings_at_max = cut_off;
        current_database = &database;
    }
    // Runs before the members are destroyed, so current_database stops pointing at the database
    // while it still exists and later tests see the earlier value again.
    ~LOADED_WORLD() { current_database = saved; }

private:
    DATABASE database;
    DATABASE* saved;
};

// Each case: the value without a loaded game (and in a game that does not
// cut), and the value in a game that cuts at the top.
TEST(RatingScale, ValuesOnEachScaleCutOnlyInALoadedGameThatSaysSo)
{
    struct CASE {
        int32_t scale;
        int16_t rating;
        const char* uncut;
        const char* cut;
    };
    // The pairs sit at the edges of the integer steps: 39 / 40 + 1 is 1, 199 / 20 + 1 is still 10,
    // and 250 / 31 + 2 is 10, which a cutting world shows as 8.
    const CASE cases[] = {
        {SCALE_1_TO_5, 0, "-", "-"},       {SCALE_1_TO_5, 39, "1", "1"},       {SCALE_1_TO_5, 200, "6", "5"},
        {SCALE_1_TO_5, 250, "7", "5"},     {SCALE_1_TO_10, 199, "10", "10"},   {SCALE_2_TO_8, 1, "2", "2"},
        {SCALE_2_TO_8, 250, "10", "8"},    {SCALE_1_TO_20, 100, "11", "11"},   {SCALE_1_TO_20, 250, "26", "20"},
        {SCALE_20_TO_80, 1, "20", "20"},   {SCALE_20_TO_80, 100, "50", "50"},  {SCALE_20_TO_80, 150, "65", "65"},
        {SCALE_20_TO_80, 250, "95", "80"}, {SCALE_20_TO_80, 200, "80", "80"},  {SCALE_20_TO_80, -500, "1", "1"},
        {SCALE_1_TO_100, 250, "126", "100"}, {SCALE_1_TO_5, -100, "1", "1"},   {SCALE_NONE, 100, "-", "-"},
        {9, 100, "-", "-"},
    };
    // The first pass counts on current_database holding no world that cuts ratings, as the uncut
    // column is expected.
    for (const CASE& c : cases)
        EXPECT_STREQ(get_rating_on_scale_string(c.scale, c.rating), c.uncut) << c.scale << " " << c.rating;
    {
        LOADED_WORLD game(0);
        for (const CASE& c : cases)
            EXPECT_STREQ(get_rating_on_scale_string(c.scale, c.rating), c.uncut) << c.scale << " " << c.rating;
    }
    // The block above has ended, so the world that does not cut is already unhooked when this one
    // takes its place.
    LOADED_WORLD game(1);
    for (const CASE& c : cases)
        EXPECT_STREQ(get_rating_on_scale_string(c.scale, c.rating), c.cut) << c.scale << " " << c.rating;
    // The text cases see this only as "-"; here the number itself is checked.
    EXPECT_EQ(get_rating_on_scale(0, SCALE_1_TO_5), 0);
}

// Each limit belongs to its own band; the next value opens the next band.
TEST(RatingScale, BandsByTheScalesLimits)
{
    struct CASE {
        int32_t scale;
        int32_t value;
        int32_t band;
    };
    // Codes 7 and -1 lie just outside the table on either side. The last case shows that value 0
    // is tested before the scale, giving band 0 rather than the 3 of an unknown scale.
    const CASE cases[] = {
        {SCALE_20_TO_80, 30, 1}, {SCALE_20_TO_80, 31, 2},  {SCALE_20_TO_80, 45, 2},
        {SCALE_20_TO_80, 46, 3}, {SCALE_20_TO_80, 75, 4},  {SCALE_20_TO_80, 76, 5},
        {SCALE_20_TO_80, 0, 0},  {SCALE_20_TO_80, -5, 1},  {SCALE_1_TO_5, 1, 1},
        {SCALE_1_TO_5, 4, 4},    {SCALE_1_TO_5, 5, 5},     {SCALE_1_TO_10, 8, 4},
        {SCALE_1_TO_10, 9, 5},   {SCALE_2_TO_8, 5, 3},     {SCALE_2_TO_8, 6, 4},
        {SCALE_1_TO_20, 12, 3},  {SCALE_1_TO_20, 17, 5},   {SCALE_1_TO_100, 20, 1},
        {SCALE_1_TO_100, 81, 5}, {SCALE_NONE, 50, 3},      {7, 50, 3},
        {-1, 50, 3},             {SCALE_NONE, 0, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(get_rating_band(c.value, c.scale), c.band) << c.scale << " " << c.value;
}

// The forwarders use the scale handed over last, each its own; the world
// hands its settings over when world.dat is written.
TEST(RatingScale, DisplayForwardersUseTheScalesHandedOver)
{
    // A copy, not a reference: the getter returns the shared object itself, which the next call
    // overwrites, and nothing would be left to restore.
    const RATING_DISPLAY_SCALES saved = get_rating_display_scales();
    // Four different scales, so a forwarder that reads the wrong field gives a wrong number:
    // rating 100 is 3 on 1 to 5, 50 on 20 to 80 and 51 on 1 to 100.
    set_rating_display_scales({SCALE_1_TO_5, SCALE_20_TO_80, SCALE_1_TO_100, SCALE_1_TO_10});
    EXPECT_EQ(rating_on_actual_scale(100), get_rating_on_scale(100, SCALE_1_TO_5));
    EXPECT_EQ(rating_on_potential_scale(100), get_rating_on_scale(100, SCALE_20_TO_80));
    EXPECT_EQ(rating_on_other_scale(100), get_rating_on_scale(100, SCALE_1_TO_100));
    EXPECT_STREQ(potential_rating_text(100), get_rating_on_scale_string(SCALE_20_TO_80, 100));
    EXPECT_STREQ(rating_text(100), get_rating_on_scale_string(SCALE_1_TO_100, 100)) << "the other-ratings scale";
    EXPECT_STREQ(rating_text(0), "-");
    EXPECT_STREQ(rating_text(70000), get_rating_on_scale_string(SCALE_1_TO_100, INT16_MAX)) << "held to the stored range";
    for (int32_t scale = SCALE_NONE; scale <= SCALE_1_TO_100; ++scale) {
        set_rating_display_scales({scale, scale, scale, scale});
        EXPECT_EQ(rating_on_actual_scale(0), 0) << scale;
        EXPECT_EQ(rating_on_potential_scale(0), 0) << scale;
        EXPECT_EQ(rating_on_other_scale(0), 0) << scale;
        EXPECT_STREQ(potential_rating_text(0), "-") << scale;
    }

    DATABASE database("RatingScale.lg");
    DATABASE* const saved_database = current_database;
    current_database = &database;
    database.world = new WORLD(&database);
    database.world->settings.potential_ratings_scale = SCALE_2_TO_8;
    database.world->settings.staff_ratings_scale = SCALE_1_TO_5;
    MEMORY_DEVICE device;
    // Written only for its side effect of handing the scales over; the device's contents are not
    // looked at.
    database.world->put_to_data_device(&device);
    EXPECT_EQ(get_rating_display_scales().potential, SCALE_2_TO_8);
    EXPECT_EQ(get_rating_display_scales().staff, SCALE_1_TO_5);
    // The loop above left the four scales at 1 to 100, so this 1 to 20 can only have come from the
    // world, whose own setting was not touched here.
    EXPECT_EQ(get_rating_display_scales().actual, SCALE_1_TO_20);
    current_database = saved_database;
    set_rating_display_scales(saved);
}

}  // namespace
