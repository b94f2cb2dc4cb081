// The slot bonus a drafted amateur's signing talks start from.

#include <cstdint>

#include "model/league/league.h"
#include "model/transactions/draft.h"
#include "platform/number_texts.h"

namespace {

// Cut down to whole money units; a damaged unit of 0 or less counts as 1.
int32_t cut_to_unit(int64_t amount, int32_t unit)
{
    // The integer division drops the remainder: 1,234,567 with a unit of 1,000 becomes 1,234,000.
    // The unit is checked first, so the division never meets a zero.
    const int64_t u = unit > 0 ? unit : 1;
    return static_cast<int32_t>(u * (amount / u));
}

int32_t cut_rounded(double amount, int32_t unit)
{
    return cut_to_unit(round_to_int(amount), unit);
}

}  // namespace

int32_t LEAGUE::get_draft_bonus_demand(int32_t bonus_class, int32_t pick) const
{
    const double b = slot_bonus_baseline;
    const int32_t u = money_rounding_unit;
    // Class 6 pays one flat amount, a tenth of the baseline, whatever the pick.
    if (bonus_class == 6)
        return draft_has_supplemental_round ? cut_rounded(b / 10.0, u) : 0;
    if (bonus_class < 1 || bonus_class > 5)
        return 0;
    // Top, middle and bottom slot of each class.
    static const double divisors[5][3] = {
        {1.0 / 3.0, 1.0, 1.25}, {1.25, 1.5, 2.0}, {2.0, 3.0, 4.0}, {4.0, 5.0, 6.0}, {6.0, 7.0, 8.0}};
    const double* d = divisors[bonus_class - 1];
    // Class 1 takes its top and middle straight from the baseline as whole numbers, so these two
    // are not cut to the money unit.
    const int32_t top = bonus_class == 1 ? 3 * slot_bonus_baseline : cut_rounded(b / d[0], u);
    const int32_t mid = bonus_class == 1 ? slot_bonus_baseline : cut_rounded(b / d[1], u);
    const int32_t low = cut_rounded(b / d[2], u);
    if (pick == 1)
        return top;
    const int32_t n = amateur_draft ? amateur_draft->count_picks_in_round(bonus_class, true) : 0;
    // The middle pick: 30 picks give 16. Without a draft n is 0 and m is 1, so pick 1 gets the top
    // and later picks the low value.
    const int32_t m = n / 2 + 1;
    if (pick < m) {
        // With m at 16, pick 2 gets 93.75% of the top and pick 4 gets 87.5%.
        if (bonus_class == 1 && pick <= 4)
            return cut_rounded(top * (1.0 - pick * 0.5 / m), u);
        // A straight line from top down to middle, widened to 64 bits before multiplying. With m
        // at 16, pick 8 lies halfway.
        const int64_t spread = static_cast<int64_t>(top - mid) * (m - pick);
        return cut_rounded(static_cast<double>(spread) / m + mid, u);
    }
    if (pick == m)
        return mid;
    // With two picks or fewer, n - m is 0 or less and could not serve as the divisor below.
    if (n - m <= 0)
        return low;
    return cut_rounded(static_cast<double>(mid - low) * (n - pick) / (n - m) + low, u);
}
