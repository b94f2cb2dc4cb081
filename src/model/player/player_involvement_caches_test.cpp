#include "model/player/player_involvement_caches.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/contracts/player_involvement_list.h"

namespace {

std::vector<std::pair<int32_t, int16_t>> pairs_of(const PLAYER_INVOLVEMENT_LIST& list)
{
    std::vector<std::pair<int32_t, int16_t>> pairs;
    for (int32_t i = 0; i < list.entries.count; ++i)
        pairs.emplace_back(list.get(i)->player_id, list.get(i)->year);
    return pairs;
}

std::vector<int32_t> walk(PLAYER_INVOLVEMENT_LIST* list)
{
    list->cursor_index = -1;
    list->cursor_player_id = -1;
    std::vector<int32_t> ids;
    int32_t steps = count_distinct_player_ids(list);
    for (int32_t i = 0; i < steps; ++i) {
        int32_t id = 0;
        if (next_distinct_player_id(list, &id))
            ids.push_back(id);
    }
    return ids;
}

TEST(PlayerInvolvement, EachPairIsKeptOnce)
{
    PLAYER_INVOLVEMENT_LIST list;
    EXPECT_EQ(list.cursor_index, -1);
    EXPECT_EQ(list.cursor_player_id, -1);
    // Three season lines for one team, two of them splits of 2011.
    EXPECT_TRUE(list.add_unique(12, 2010));
    EXPECT_TRUE(list.add_unique(12, 2011));
    EXPECT_TRUE(list.add_unique(12, 2011));
    EXPECT_TRUE(list.add_unique(4, 2011));
    EXPECT_TRUE(list.add_unique(12, 2010));  // found behind another player's entry
    EXPECT_TRUE(list.add_unique(12, -1));    // a league that was not found
    EXPECT_EQ(pairs_of(list), (std::vector<std::pair<int32_t, int16_t>>{{12, 2010}, {12, 2011}, {4, 2011}, {12, -1}}));
}

TEST(PlayerInvolvement, CountAndWalkDistinctPlayers)
{
    PLAYER_INVOLVEMENT_LIST list;
    list.add_unique(3, 2001);
    list.add_unique(3, 2002);
    list.add_unique(7, 2002);
    EXPECT_EQ(count_distinct_player_ids(&list), 2);
    EXPECT_EQ(walk(&list), (std::vector<int32_t>{3, 7}));
    int32_t id = 0;
    EXPECT_FALSE(next_distinct_player_id(&list, &id));  // past the end

    PLAYER_INVOLVEMENT_LIST with_negative;
    with_negative.add_unique(-2, 2000);
    with_negative.add_unique(5, 2000);
    with_negative.add_unique(5, 2001);
    with_negative.add_unique(9, 1999);
    EXPECT_EQ(count_distinct_player_ids(&with_negative), 2);

    // A null entry ends a walk and is not counted.
    PLAYER_INVOLVEMENT_LIST with_gap;
    with_gap.add_unique(1, 2000);
    with_gap.entries.add(nullptr);
    with_gap.add_unique(2, 2000);
    EXPECT_EQ(count_distinct_player_ids(&with_gap), 2);
    EXPECT_EQ(walk(&with_gap), (std::vector<int32_t>{1}));

    PLAYER_INVOLVEMENT_LIST empty;
    EXPECT_EQ(count_distinct_player_ids(&empty), 0);
    EXPECT_FALSE(next_distinct_player_id(&empty, &id));
    EXPECT_EQ(count_distinct_player_ids(nullptr), 0);
}

TEST(PlayerInvolvement, SortedListIsSearched)
{
    PLAYER_INVOLVEMENT_LIST list;
    const std::pair<int32_t, int16_t> added[] = {{40, 2003}, {7, 2002}, {40, 1999}, {3, 2001}, {7, 1998}, {3, 2002}};
    for (const auto& pair : added)
        list.add_unique(pair.first, pair.second);
    list.entries.sort(compare_involvement_player_year);
    EXPECT_EQ(pairs_of(list), (std::vector<std::pair<int32_t, int16_t>>{
                                  {3, 2001}, {3, 2002}, {7, 1998}, {7, 2002}, {40, 1999}, {40, 2003}}));

    int32_t index = -5;
    EXPECT_TRUE(find_player_year_in_involvement_cache(7, 2002, &list, &index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(find_player_year_in_involvement_cache(7, 2003, &list, &index));
    EXPECT_TRUE(find_player_in_involvement_cache(40, &list, &index));
    EXPECT_EQ(list.get(index)->player_id, 40);
    EXPECT_FALSE(find_player_in_involvement_cache(8, &list, nullptr));
    EXPECT_FALSE(find_player_in_involvement_cache(3, nullptr, &index));

    PLAYER_INVOLVEMENT_ENTRY a{5, 2000};
    PLAYER_INVOLVEMENT_ENTRY b{5, 2001};
    PLAYER_INVOLVEMENT_ENTRY c{-1, 2005};
    EXPECT_EQ(compare_involvement_player(&a, &b, nullptr), 0);
    EXPECT_EQ(compare_involvement_player_year(&a, &b, nullptr), -1);
    EXPECT_EQ(compare_involvement_player_year(&b, &c, nullptr), 1);
}

}  // namespace
