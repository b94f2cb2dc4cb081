// The signing-bonus slots of the amateur draft.

#include "model/historical/draft_bonus_demands.h"

#include "model/league/league.h"
#include "model/transactions/draft.h"
#include "platform/number_texts.h"

namespace {

int32_t clamp32(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Rounded half away from zero, then cut to a whole multiple of the unit
// (toward zero).
int32_t to_unit(double amount, int32_t unit)
{
    const int32_t rounded = round_to_int(amount);
    // With a unit of 1000, 123456.7 becomes 123457 and then 123000. The division needs a nonzero
    // unit, which both callers ensure.
    return unit * (rounded / unit);
}

}  // namespace

// For classes 1 to 5 the slot follows two straight lines through three anchors: top at pick 1, mid
// at the middle pick, low at the last. With baseline 1000000, unit 1000, class 2 and 30 picks
// these are 800000, 666000 and 500000; the middle is pick 16, so pick 8 gets 733000 and pick 23
// gets 583000.
int32_t compute_draft_slot(int32_t baseline, int32_t unit, bool supplemental_round, int32_t bonus_class,
                           int32_t pick, int32_t picks)
{
    // A league read without a minimum salary has no unit; amounts are then
    // whole units of money rather than a division by zero.
    if (unit < 1)
        unit = 1;
    const double b = baseline;
    if (bonus_class == 6)
        return supplemental_round ? to_unit(b / 10.0, unit) : 0;
    if (bonus_class < 1 || bonus_class > 6)
        return 0;
    // Rows are classes 1 to 5, columns the divisors for top, mid and low. The 0 is never divided
    // by, because class 1 takes three times the baseline as its top.
    static const double divisors[5][3] = {
        {0, 1, 1.25}, {1.25, 1.5, 2}, {2, 3, 4}, {4, 5, 6}, {6, 7, 8},
    };
    const double* d = divisors[bonus_class - 1];
    const int64_t top = bonus_class == 1 ? int64_t(3) * baseline : to_unit(b / d[0], unit);
    const int64_t mid = bonus_class == 1 ? int64_t(baseline) : to_unit(b / d[1], unit);
    const int64_t low = to_unit(b / d[2], unit);
    if (pick == 1)
        return clamp32(top);
    const int32_t middle = picks / 2 + 1;
    if (pick < middle) {
        // These early picks stay above the straight line: with top 3000000, middle 16 and unit
        // 1000, pick 2 gets 2812000 instead of 2750000.
        if (bonus_class == 1 && pick <= 4)
            return to_unit(double(top) * (1.0 - pick * 0.5 / middle), unit);
        return to_unit(double((top - mid) * (middle - pick)) / middle + double(mid), unit);
    }
    if (pick == middle)
        return clamp32(mid);
    // One or two picks leave no stretch after the middle to divide by.
    if (picks - middle <= 0)
        return clamp32(low);
    return to_unit(double((mid - low) * (picks - pick)) / (picks - middle) + double(low), unit);
}

int32_t compute_draft_demand(int32_t slot, int32_t baseline, int32_t unit, int32_t bonus_class, int32_t pick,
                             int32_t greed, bool college, int32_t hidden_value)
{
    if (unit < 1)
        unit = 1;
    const double d = slot;
    const double g = greed;
    double premium = 0.0;
    // Greed raises the share of the slot that is added: class 1, pick 3 and greed 100 give (0.4 +
    // 0.2) * 1.25, or 75% more.
    if (bonus_class == 1 && pick <= 5)
        premium = (0.02 * g / 5 + 0.2) * 1.25 * d;
    else if (bonus_class == 1 && pick <= 10)
        premium = (0.02 * g / 5 + 0.2) * 1.2 * d;
    else if (bonus_class == 1)
        premium = (0.01 * g / 5 + 0.2) * 1.1 * d;
    else if (bonus_class == 2)
        premium = (0.01 * g / 10 + 0.2) * d;
    else if (bonus_class == 3)
        premium = (0.01 * g / 10 + 0.1) * d;
    int64_t demand = slot;
    if (bonus_class >= 1 && bonus_class <= 3)
        demand += to_unit(premium, unit);
    // The choice depends on hidden_value and not on a new random draw, so repeated calls agree.
    if (!college && bonus_class >= 2 && bonus_class <= 5 && hidden_value % 121 < 10) {
        demand *= 3;
        // A tripled demand still below the baseline is replaced by the baseline plus greed/200 of
        // it, cut to ten units: baseline 1234000, greed 50 and unit 1000 give 1542500, then
        // 1540000.
        if (demand < baseline) {
            const int64_t tens = int64_t(10) * unit;
            const int64_t asked = int64_t(baseline) + round_to_int(g * double(baseline) / 200.0);
            demand = tens * (asked / tens);
        }
    }
    const int32_t amount = clamp32(demand);
    return amount > 0 ? round_up_money_amount(amount, false) : amount;
}

int32_t LEAGUE::get_draft_bonus_demand(int32_t bonus_class, int32_t pick) const
{
    // Without a draft the count is 0, which puts the middle at pick 1: in classes 1 to 5 that pick
    // gets top and later ones get low.
    const int32_t picks = amateur_draft ? amateur_draft->count_class_picks(bonus_class, true) : 0;
    return compute_draft_slot(slot_bonus_baseline, money_rounding_unit, draft_has_supplemental_round != 0,
                              bonus_class, pick, picks);
}
