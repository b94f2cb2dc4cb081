/*
 * Works out how many rows the past seasons may take and, from such a room, the earliest year whose
 * lines still fit.
 */
#include "pages/player/profile_seasons.h"

#include <algorithm>

int32_t profile_past_rows_available(int32_t grid_height, int32_t row_height, int32_t rows_used)
{
    if (row_height <= 0)
        return 3;
    return std::max<int32_t>(3, (grid_height - row_height * rows_used) / row_height);
}

int32_t profile_first_past_year(int32_t current_year, std::span<const int32_t> lines_by_year, int32_t room)
{
    // The sum is 64 bits wide so that large line counts cannot overflow it.
    int64_t used = lines_by_year.empty() ? 0 : std::max(0, lines_by_year[0]);
    int32_t first = current_year;
    // The extra entry is the current year at index 0, so k reaches 20 at most.
    const size_t back = std::min<size_t>(lines_by_year.size(), PROFILE_PAST_YEARS_BACK + 1);
    for (size_t k = 1; k < back; ++k) {
        // A negative count can only come from a damaged list: it adds no rows.
        used += std::max(0, lines_by_year[k]);
        if (used > room)
            break;
        first = current_year - int32_t(k);
    }
    return first;
}
