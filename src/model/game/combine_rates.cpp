#include "model/game/combine_rates.h"

#include <cmath>

#include "platform/number_texts.h"

int32_t combine_rates(double b, double p, double l)
{
    const int32_t own_rate = round_to_int(100000 * b);
    // The odds ratio divides by l and by 1 - l; a league of no events (or of
    // nothing else) gives no reference to scale by.
    if (p == l || !(l > 0 && l < 1))
        return own_rate;
    const double x = b * p / l;
    const double denominator = x + (1 - b) * (1 - p) / (1 - l);
    if (denominator == 0 || !std::isfinite(denominator))
        return own_rate;
    return round_to_int(100000 * x / denominator);
}
