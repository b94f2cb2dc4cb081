#include "model/player/rating_scale.h"

#include <cmath>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

bool caps_ratings()
{
    if (current_database == nullptr || current_database->world == nullptr)
        return true;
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

const char* potential_rating_text(int16_t rating)
{
    return get_rating_on_scale_string(display_scales.potential, rating);
}

int32_t get_rating_on_scale(int16_t rating, int32_t scale)
{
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
        value = rating / 31 + 2;
        top = 8;
        break;
    case SCALE_1_TO_20:
        value = rating / 10 + 1;
        top = 20;
        break;
    case SCALE_20_TO_80: {
        const auto whole = static_cast<int32_t>(std::lround(rating / 3.33 + 20.0));
        // To the nearest multiple of 5, halves upwards.
        value = static_cast<int32_t>(std::floor((whole + 2.5) / 5.0)) * 5;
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
    if (value < 1)
        value = 1;
    return value;
}

const char* get_rating_on_scale_string(int32_t scale, int16_t rating)
{
    const int32_t value = get_rating_on_scale(rating, scale);
    return value == 0 ? "-" : int_to_text(value);
}
