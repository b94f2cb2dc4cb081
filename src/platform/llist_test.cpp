/*
 * Drives PTRLLIST and LLIST through their public cursor, then checks the visiting order, the end
 * links, the count and what the free callback receives. The callback is a plain function pointer
 * that carries no state, so the two recorders write to file-level vectors that the tests clear
 * before use. The lists of items store addresses of local arrays, which therefore have to outlive
 * the list.
 */
#include "platform/llist.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<void*> freed;
void record_free(void* item) { freed.push_back(item); }

std::vector<int> payload_values_seen;
// Reads the bytes during the callback, so the node's copy must still be allocated when the list
// calls it.
void read_payload(void* payload) { payload_values_seen.push_back(*static_cast<int*>(payload)); }

// Leaves the cursor null, so an add that follows a full walk appends. A stored null item would end
// the loop early.
std::vector<int> walk_forward(PTRLLIST& list)
{
    std::vector<int> seen;
    list.cursor = list.first;
    while (void* item = list.get_next())
        seen.push_back(*static_cast<int*>(item));
    return seen;
}

}  // namespace

TEST(PtrLList, WalksInBothDirections)
{
    int items[4] = {1, 2, 3, 4};
    PTRLLIST list;
    EXPECT_EQ(list.get_next(), nullptr);
    for (int& item : items)
        ASSERT_TRUE(list.add(&item));
    EXPECT_EQ(list.count, 4);
    EXPECT_EQ(walk_forward(list), (std::vector<int>{1, 2, 3, 4}));

    std::vector<int> backwards;
    list.cursor = list.last;
    LLIST_NODE* node = nullptr;
    while (void* item = list.get_previous(&node)) {
        EXPECT_EQ(*static_cast<void**>(node->payload), item);
        backwards.push_back(*static_cast<int*>(item));
    }
    EXPECT_EQ(backwards, (std::vector<int>{4, 3, 2, 1}));
    // The call that ended the loop ran with a null cursor and handed back a null node too.
    EXPECT_EQ(node, nullptr);
}

TEST(PtrLList, AddDuringAWalkInsertsAfterTheVisitedItem)
{
    int items[5] = {1, 2, 3, 10, 20};
    PTRLLIST list;
    for (int i = 0; i < 3; ++i)
        list.add(&items[i]);
    list.cursor = list.first;
    list.get_next();       // 1
    // The cursor already stands on 2, so 10 is linked before it: 1, 10, 2, 3. The walk goes on
    // with 2 and does not visit 10.
    list.add(&items[3]);   // lands after 1
    EXPECT_EQ(*static_cast<int*>(list.get_next()), 2);
    list.get_next();       // 3, the walk runs off the end
    list.add(&items[4]);   // appends
    EXPECT_EQ(walk_forward(list), (std::vector<int>{1, 10, 2, 3, 20}));

    list.cursor = list.first;  // before the first node: becomes first
    int zero = 0;
    list.add(&zero);
    EXPECT_EQ(*static_cast<void**>(list.first->payload), &zero);
    EXPECT_EQ(list.count, 6);
}

TEST(PtrLList, RemovingTheCursorNodeEndsTheWalk)
{
    int items[3] = {1, 2, 3};
    PTRLLIST list;
    for (int& item : items)
        list.add(&item);
    list.cursor = list.first->next;
    EXPECT_TRUE(list.remove(&items[1]));
    // The cursor is cleared rather than moved to 3, so the next get_next cannot touch the removed
    // node.
    EXPECT_EQ(list.cursor, nullptr);
    EXPECT_EQ(list.get_next(), nullptr);
    EXPECT_EQ(walk_forward(list), (std::vector<int>{1, 3}));

    EXPECT_TRUE(list.remove(&items[0]));
    EXPECT_TRUE(list.remove(&items[2]));
    EXPECT_FALSE(list.remove(&items[2]));
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(list.last, nullptr);
    EXPECT_EQ(list.count, 0);
}

TEST(PtrLList, TheFreeCallbackReceivesTheItems)
{
    int items[3] = {1, 2, 3};
    freed.clear();
    {
        PTRLLIST list;
        for (int& item : items)
            list.add(&item);
        EXPECT_TRUE(list.remove(&items[1]));
        EXPECT_TRUE(freed.empty());  // without a callback: only unlinked

        list.free_callback = record_free;
        EXPECT_TRUE(list.remove(&items[0]));
        EXPECT_EQ(freed, (std::vector<void*>{&items[0]}));
        list.add(&items[1]);
    }
    // The destructor passes on what is left from front to back: 3, then 2, which was added again
    // at the end.
    EXPECT_EQ(freed, (std::vector<void*>{&items[0], &items[2], &items[1]}));
}

TEST(LList, PayloadsAreCopiesFreedAfterTheCallback)
{
    payload_values_seen.clear();
    {
        LLIST list;
        list.free_callback = read_payload;
        // The same loop variable is passed three times, so the values 7, 8 and 9 survive only as
        // copies.
        for (int value : {7, 8, 9})
            ASSERT_TRUE(list.add(&value, sizeof value));
        EXPECT_NE(list.first->payload, nullptr);
        EXPECT_EQ(*static_cast<int*>(list.first->payload), 7);

        list.cursor = list.first;
        void* payload = list.get_next();
        EXPECT_EQ(*static_cast<int*>(payload), 7);
        // get_next has moved the cursor on to 8, so this removes a node behind the cursor.
        EXPECT_TRUE(list.remove(payload));
        int outside = 8;
        EXPECT_FALSE(list.remove(&outside));  // found by address, not by value
        EXPECT_EQ(payload_values_seen, (std::vector<int>{7}));
    }
    EXPECT_EQ(payload_values_seen, (std::vector<int>{7, 8, 9}));

    LLIST list;
    EXPECT_FALSE(list.add(nullptr, 4));
    EXPECT_FALSE(list.add("x", -1));
    list.add("abc", 4);
    list.remove_all();
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(list.last, nullptr);
    EXPECT_EQ(list.cursor, nullptr);
}
