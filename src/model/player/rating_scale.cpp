/*
 * Turns an internal rating into the number or text shown on a display scale, and sorts such a
 * number into a colour band. The conversions all go through get_rating_on_scale; the forwarders
 * only choose which of the shared display scales to pass. That set is replaced as a whole by
 * set_rating_display_scales, so the same rating can read differently after a world is read or
 * written.
 */
#include "model/player/rating_scale.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

// Display values are cut at the scale's top only in a loaded game whose world
// says so ("Show Ratings > Max": "No, cut off"); otherwise they may pass it.
bool caps_ratings()
{
    if (current_database == nullptr || current_database->world == nullptr)
        return false;
    return current_database->world->settings.cap_ratings_at_max != 0;
}

RATING_DISPLAY_SCALES display_scales;

}  // namespace

void set_rating_display_scales(const RATING_DISPLAY_SCALES& scales)
{
    display_scales = scales;
}

const RATING_DISPLAY_SCALES& get_rating_display_scales()
{
    return display_scales;
}

int32_t rating_on_actual_scale(int16_t rating)
{
    return get_rating_on_scale(rating, display_scales.actual);
}

int32_t rating_on_potential_scale(int16_t rating)
{
    return get_rating_on_scale(rating, display_scales.potential);
}

int32_t rating_on_other_scale(int16_t rating)
{
    return get_rating_on_scale(rating, display_scales.other);
}

const char* rating_text(int32_t rating)
{
    // Held to the 16-bit range before narrowing: 70000 becomes 32767, where a bare cast would wrap
    // it to 4464.
    return get_rating_on_scale_string(display_scales.other, int16_t(std::clamp<int32_t>(rating, INT16_MIN, INT16_MAX)));
}

const char* potential_rating_text(int16_t rating)
{
    return get_rating_on_scale_string(display_scales.potential, rating);
}

int32_t get_rating_on_scale(int16_t rating, int32_t scale)
{
    // Has to leave before the floor of 1 at the end, which would turn "no rating" into the lowest
    // grade.
    if (rating == 0)
        return 0;
    int32_t value = 0;
    int32_t top = 0;
    switch (scale) {
    case SCALE_1_TO_5:
        value = rating / 40 + 1;
        top = 5;
        break;
    case SCALE_1_TO_10:
        value = rating / 20 + 1;
        top = 10;
        break;
    case SCALE_2_TO_8:
        // Integer division in steps of 31: 185 gives 7, 186 gives 8, and 217 is the first to pass
        // the top with 9.
        value = rating / 31 + 2;
        top = 8;
        break;
    case SCALE_1_TO_20:
        value = rating / 10 + 1;
        top = 20;
        break;
    case SCALE_20_TO_80: {
        // The cut applies to the unrounded grade, so a capped value is 80.
        int32_t grade = round_to_int(rating / 3.33 + 20.0);
        if (grade > 80 && caps_ratings())
            grade = 80;
        // Shown in steps of 5: rating 110 gives grade 53 and shows 55, rating 108 gives 52 and
        // shows 50.
        value = round_to_int(grade / 5.0) * 5;
        top = 80;
        break;
    }
    case SCALE_1_TO_100:
        value = rating / 2 + 1;
        top = 100;
        break;
    default:
        return 0;
    }
    if (value > top && caps_ratings())
        value = top;
    // Lifts negative ratings to 1 even on scales that start higher: -500 on 20 to 80 works out at
    // -130 and shows 1.
    if (value < 1)
        value = 1;
    return value;
}

const char* get_rating_on_scale_string(int32_t scale, int16_t rating)
{
    const int32_t value = get_rating_on_scale(rating, scale);
    return value == 0 ? "-" : int_to_text(value);
}

int32_t get_rating_band(int32_t value, int32_t scale)
{
    if (value == 0)
        return 0;
    // The upper limits of bands 1 to 4; above the last is band 5.
    static const int32_t limits[7][4] = {
        {0, 0, 0, 0},     {1, 2, 3, 4},     {2, 4, 6, 8},     {2, 4, 5, 7},
        {4, 7, 12, 16},   {30, 45, 60, 75}, {20, 40, 60, 80},
    };
    // Keeps the scale code inside the table, whose rows are indexed by it; row 0 is only a filler.
    if (scale < SCALE_1_TO_5 || scale > SCALE_1_TO_100)
        return 3;
    for (int32_t band = 0; band < 4; ++band)
        if (value <= limits[scale][band])
            return band + 1;
    return 5;
}
