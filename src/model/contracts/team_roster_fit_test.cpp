// The table the roster-fit tests' kept organisation sides look a run's
// candidates up in: each answer must be the one a search of the list gives.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "model/contracts/team_roster_fit.h"
#include "model/player/test_player.h"

namespace {

// Every list a table is filled from answers for each of its players, for
// players it does not hold and for none as a search of the list does,
// whatever the list's size against the table's room; a list with a null
// entry or a player twice is not held at all.
TEST(ListedPlayers, HoldsExactlyThePlayersASearchOfTheListFinds)
{
    std::vector<PLAYER> pool(700);
    struct CASE {
        size_t count;  // players from the pool's start, every other one
        int damage;    // 0: none, 1: a null entry, 2: the first player again at the end
        bool fills;
    } cases[] = {
        {0, 0, true},  {1, 0, true},  {31, 0, true},  {32, 0, true}, {33, 0, true},
        {64, 0, true}, {300, 0, true}, {1, 1, false}, {40, 1, false}, {40, 2, false},
    };
    LISTED_PLAYERS table;  // one table for all: its room is reused
    for (const CASE& c : cases) {
        std::vector<PLAYER*> list;
        for (size_t i = 0; i < c.count; ++i)
            list.push_back(&pool[2 * i]);
        if (c.damage == 1)
            list.push_back(nullptr);
        if (c.damage == 2)
            list.push_back(list.front());
        EXPECT_EQ(table.fill(list.data(), list.size()), c.fills) << c.count << " " << c.damage;
        for (PLAYER& p : pool) {
            const bool listed = std::find(list.begin(), list.end(), &p) != list.end();
            EXPECT_EQ(table.holds(&p), c.fills && listed) << c.count << " " << c.damage;
        }
        EXPECT_FALSE(table.holds(nullptr));
    }
}

}  // namespace
