#include "model/game/combine_rates.h"

#include <cmath>

#include "platform/number_texts.h"

namespace {

constexpr double RATE_FLOOR = 1e-6;
constexpr double RATE_CEILING = 1 - 1e-6;

// A rate of exactly 0 or 1 (or one that is not a number at all, from a
// record without counts) would leave the odds without a value: rates are
// kept just inside the open interval.
double inside(double rate)
{
    if (!(rate > RATE_FLOOR))
        return RATE_FLOOR;
    if (!(rate < RATE_CEILING))
        return RATE_CEILING;
    return rate;
}

}  // namespace

int32_t combine_rates(double b, double p, double l)
{
    const int32_t own_rate = round_to_int(100000 * inside(b));
    // The odds ratio divides by l and by 1 - l; a league of no events (or of
    // nothing else) gives no reference to scale by.
    if (p == l || !(l > 0 && l < 1))
        return own_rate;
    // Certain against impossible has no defined odds either.
    if ((b >= 1 && p <= 0) || (b <= 0 && p >= 1))
        return own_rate;
    b = inside(b);
    p = inside(p);
    l = inside(l);
    const double x = b * p / l;
    return round_to_int(100000 * x / (x + (1 - b) * (1 - p) / (1 - l)));
}
