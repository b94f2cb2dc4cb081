/*
 * Sorts five dated records with compare_dated_records in both directions and reads back their ids,
 * to check the order of moments and that equal moments keep their list order.
 */
#include "platform/dated_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DATED {
    int32_t id = 0;
    CALENDAR_DATE date;
};

TEST(DatedOrder, LaterMomentFirstAndSameMomentsKeepTheirOrder)
{
    DATED items[5];
    // Each row is year, month, day, hour, whereas set_date_time takes the month first, hence the
    // swapped indexes below.
    const int dates[5][4] = {{1927, 5, 3, 0}, {1927, 4, 30, 0}, {1927, 5, 3, 14}, {1926, 12, 31, 0}, {1927, 5, 3, 0}};
    PTRARRAY list;
    for (int i = 0; i < 5; ++i) {
        items[i].id = i + 1;
        items[i].date.set_date_time(dates[i][1], dates[i][0], dates[i][2], dates[i][3], 0, 0);
        list.add(&items[i]);
    }
    auto ids = [&list] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<const DATED*>(list.get(i))->id);
        return out;
    };
    // The time of day counts; 1 and 5 are the same moment and stay in turn.
    sort_list(&list, compare_dated_records<DATED>, 0);
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 1, 5, 2, 4}));
    // Sorting again from the previous result: 1 stays before 5 although the direction is reversed.
    sort_list(&list, compare_dated_records<DATED>, 1);
    EXPECT_EQ(ids(), (std::vector<int32_t>{4, 2, 1, 5, 3}));
}

}  // namespace
