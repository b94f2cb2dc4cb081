/*
 * Checks the sort helpers and the one-field comparator on small records, each known by its id. A
 * table of cases sorts one record set through sorted_ids, which orders pointers and reports the
 * ids, so every case starts from the same unsorted records. Doubles are compared directly rather
 * than sorted, and the last test covers lists too short to sort and a null list.
 */
#include "platform/list_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A small value record of every field width the lists sort on.
struct SMALL {
    int32_t id;
    uint8_t byte;
    int16_t short_value;
    int32_t value;
    double number;
};

using IDS = std::vector<int32_t>;

IDS sorted_ids(std::vector<SMALL>& records, PTRARRAY_COMPARE compare, int32_t flag)
{
    std::vector<SMALL*> list;
    for (SMALL& record : records)
        list.push_back(&record);
    sort_list(&list, compare, flag);
    IDS ids;
    for (const SMALL* record : list)
        ids.push_back(record->id);
    return ids;
}

TEST(ListOrder, OneFieldHighestFirstLowestWithTheFlagEqualValuesKeepTheirOrder)
{
    const double nan = std::nan("");
    // 1 and 3 tie on every field but the double; 4's double is not a number.
    std::vector<SMALL> records = {
        {1, 7, -2, 40, 0.5}, {2, 200, 300, -5, 2.5}, {3, 7, -2, 40, 1.5}, {4, 0, 5, 100000, nan},
    };
    struct CASE {
        const char* key;
        PTRARRAY_COMPARE compare;
        int32_t flag;
        IDS expected;
    };
    // Records 1 and 3 hold byte 7: flag 0 gives 2, 1, 3, 4 (200, 7, 7, 0) and flag 1 gives 4, 1,
    // 3, 2. The tie stays 1 before 3 both ways, since the flag reverses the key and not the list.
    // Flag 7 shows that any non-zero value reverses.
    const CASE cases[] = {
        {"byte", compare_by_field<&SMALL::byte>, 0, {2, 1, 3, 4}},
        {"byte", compare_by_field<&SMALL::byte>, 1, {4, 1, 3, 2}},
        {"16-bit", compare_by_field<&SMALL::short_value>, 0, {2, 4, 1, 3}},
        {"16-bit", compare_by_field<&SMALL::short_value>, 1, {1, 3, 4, 2}},
        {"32-bit", compare_by_field<&SMALL::value>, 0, {4, 1, 3, 2}},
        {"32-bit", compare_by_field<&SMALL::value>, 7, {2, 1, 3, 4}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(sorted_ids(records, c.compare, c.flag), c.expected) << c.key << " flag " << c.flag;

    // A NaN is neither higher nor lower than any value: no order either way.
    for (int32_t flag : {0, 1}) {
        // A NaN ties with everything while 2.5 and 1.5 still differ, so a sorted order would
        // depend on which pairs the sort happens to compare.
        EXPECT_EQ(compare_by_field<&SMALL::number>(&records[3], &records[1], &flag), 0);
        EXPECT_EQ(compare_by_field<&SMALL::number>(&records[1], &records[3], &flag), 0);
    }
    int32_t flag = 0;
    EXPECT_EQ(compare_by_field<&SMALL::number>(&records[1], &records[2], &flag), -1);
    EXPECT_EQ(compare_by_field<&SMALL::number>(&records[1], &records[2], nullptr), -1);  // null reads as 0
    flag = 1;
    EXPECT_EQ(compare_by_field<&SMALL::number>(&records[1], &records[2], &flag), 1);
}

TEST(ListOrder, AVectorOfItemsIsSortedInPlaceAndShortListsAreLeftAlone)
{
    std::vector<SMALL> records = {{1, 0, 0, 3, 0}, {2, 0, 0, 9, 0}};
    EXPECT_EQ(sorted_ids(records, compare_by_field<&SMALL::value>, 0), (IDS{2, 1}));
    std::vector<SMALL*> one = {&records[0]};
    sort_list(&one, compare_by_field<&SMALL::value>, 0);
    EXPECT_EQ(one, std::vector<SMALL*>{&records[0]});
    sort_list(static_cast<std::vector<SMALL*>*>(nullptr), compare_by_field<&SMALL::value>, 0);
}

}  // namespace
