/*
 * Checks a pointer array's clamping, growth, bounds, ownership, sorting and searching through its
 * public fields and methods. Most arrays here point at local variables or vector elements, which
 * are declared before the array and not resized once their addresses are stored. Only the
 * ownership test adds items made with new, and it sets a deleting callback for them. The two tests
 * that check exact capacities or clamped sizes change the global bounds through a guard that
 * restores them, so the tests do not depend on their order.
 */
#include "platform/ptrarray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The member initialisers copy the global bounds as the guard is created, so it must be declared
// before a test changes them. The destructor puts them back even when a failed ASSERT leaves the
// test early.
struct BOUNDS_GUARD {
    int16_t step_min = grow_step_min, step_max = grow_step_max;
    int32_t size_min = initial_size_min, size_max = initial_size_max;
    ~BOUNDS_GUARD() { restore(); }
    void restore()
    {
        grow_step_min = step_min;
        grow_step_max = step_max;
        initial_size_min = size_min;
        initial_size_max = size_max;
    }
    // With these bounds an initial size of 0 becomes 10, which is how the cases tell them from the
    // bounds in force before.
    void startup_bounds()
    {
        grow_step_min = 10;
        grow_step_max = 1024;
        initial_size_min = 10;
        initial_size_max = 32767;
    }
};

// Shared by all calls of the callback, so a test that counts deletions sets it to 0 first.
int deleted_count = 0;
// Frees with delete, so an array given this callback may hold only ints made with new.
void count_deletion(void* item)
{
    ++deleted_count;
    delete static_cast<int*>(item);
}

// Comparing instead of subtracting keeps the result to -1, 0 or 1, which survives the cut to 16
// bits. Any non-null user pointer reverses the order; what it points to is not read.
int compare_ints(const void* a, const void* b, void* user)
{
    int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
    int order = x < y ? -1 : x > y ? 1 : 0;
    return user ? -order : order;
}

}  // namespace

TEST(PtrArray, ConstructionClampsToTheBounds)
{
    BOUNDS_GUARD guard;
    struct CASE {
        bool startup;
        int16_t step;
        int32_t size;
        int16_t expected_step;
        int32_t expected_size;
    };
    const CASE cases[] = {
        {false, 5, 0, 10, 0},     {true, 5, 0, 10, 10},        {false, 2000, 5000, 1024, 1024},
        {true, 100, 5000, 100, 5000}, {true, 100, 40000, 100, 32767},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << "/" << c.size << (c.startup ? " startup" : ""));
        // The case before may have left the startup bounds in place, so each case begins from the
        // saved ones.
        guard.restore();
        if (c.startup)
            guard.startup_bounds();
        PTRARRAY a(c.step, c.size);
        EXPECT_EQ(a.grow_step, c.expected_step);
        EXPECT_EQ(a.initial_size, c.expected_size);
        // Construction only records the sizes; the block is allocated by the first add.
        EXPECT_EQ(a.data, nullptr);
        EXPECT_EQ(a.count, 0);
    }
}

TEST(PtrArray, GrowsLinearly)
{
    BOUNDS_GUARD guard;
    guard.startup_bounds();
    int items[40];
    PTRARRAY a(10, 10);
    // The first ten items fill the initial block of 10; the eleventh makes it grow by one step, to
    // 20 and not to a doubled size that happens to be larger.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(a.add(&items[i]));
    EXPECT_EQ(a.capacity, 20);
    EXPECT_EQ(a.count, 11);
    // Slots past the count are expected to be null after growth, here 11 to 19.
    for (int i = 11; i < a.capacity; ++i)
        EXPECT_EQ(a.data[i], nullptr);

    PTRARRAY b(10, 25);  // the first block is the larger of the two
    b.add(&items[0]);
    EXPECT_EQ(b.capacity, 25);
    // Items 2 to 25 fill the first block and the 26th adds one step: 25 + 10 = 35.
    for (int i = 1; i < 26; ++i)
        b.add(&items[i]);
    EXPECT_EQ(b.capacity, 35);
    // Freeing the block makes the next add a first allocation again, so the new initial size of 30
    // takes effect instead of another step from 35.
    b.clear();
    b.set_initial_size(30);
    b.add(&items[0]);
    EXPECT_EQ(b.capacity, 30);
    for (int i = 0; i < b.count; ++i)
        EXPECT_EQ(b.get(i), &items[i]);
}

TEST(PtrArray, GetOutsideTheItemsIsNull)
{
    int x = 1;
    PTRARRAY a;
    EXPECT_EQ(a.get(0), nullptr);
    a.add(&x);
    EXPECT_EQ(a.get(0), &x);
    // Both ends are checked: -1 lies below the first item, and count is one past the last even
    // though the block has a slot there.
    EXPECT_EQ(a.get(-1), nullptr);
    EXPECT_EQ(a.get(a.count), nullptr);
}

TEST(PtrArray, OwnershipFollowsTheCallback)
{
    deleted_count = 0;
    {
        PTRARRAY owner;
        owner.delete_callback = count_deletion;
        owner.add(new int(1));
        EXPECT_TRUE(owner.remove_at(0));
        EXPECT_EQ(owner.count, 0);
        EXPECT_EQ(deleted_count, 1);
        // The array is empty now, so index 0 is refused and the callback does not run; the total
        // of 3 below would show an extra call.
        EXPECT_FALSE(owner.remove_at(0));
        owner.add(new int(2));
        owner.add(new int(3));
        owner.remove_all();
        EXPECT_EQ(deleted_count, 3);
        // The items are gone but the block stays, so the next adds can reuse it.
        EXPECT_NE(owner.data, nullptr);
        owner.add(new int(4));
        owner.add(new int(5));
    }  // the destructor deletes what is left
    EXPECT_EQ(deleted_count, 5);

    int kept[3] = {1, 2, 3};
    PTRARRAY viewer;
    for (int& k : kept)
        viewer.add(&k);
    // Removing the middle item moves the later one down from index 2 to 1 and nulls the slot it
    // left.
    EXPECT_TRUE(viewer.remove_at(1));
    EXPECT_EQ(viewer.count, 2);
    EXPECT_EQ(viewer.get(1), &kept[2]);
    EXPECT_EQ(viewer.data[2], nullptr);
    int32_t capacity = viewer.capacity;
    viewer.remove_all();
    EXPECT_EQ(viewer.count, 0);
    EXPECT_EQ(viewer.capacity, capacity);
    EXPECT_NE(viewer.data, nullptr);
    viewer.clear();
    EXPECT_EQ(viewer.data, nullptr);
    EXPECT_EQ(viewer.capacity, 0);
    // The viewer has no callback, so removing its items leaves the local ints alone and the count
    // stays at the owner's five.
    EXPECT_EQ(deleted_count, 5);
}

TEST(PtrArray, SortAndBinarySearch)
{
    // The value 13 appears twice, so the order checks below must allow equal neighbours.
    std::vector<int> values = {42, -7, 13, 0, 99, 13, 5};
    PTRARRAY a;
    // An empty array has no block yet, and the search must answer -1 without reading one.
    EXPECT_EQ(a.binary_search(&values[0], compare_ints), -1);
    for (int& v : values)
        a.add(&v);

    int reverse = 1;
    a.sort(compare_ints, &reverse);
    for (int i = 1; i < a.count; ++i)
        EXPECT_GE(*static_cast<int*>(a.get(i - 1)), *static_cast<int*>(a.get(i)));

    // The search expects ascending order under the same compare function, so the reversed list has
    // to be sorted again first.
    a.sort(compare_ints, nullptr);
    for (int i = 1; i < a.count; ++i)
        EXPECT_LE(*static_cast<int*>(a.get(i - 1)), *static_cast<int*>(a.get(i)));

    // Only the value found is compared, not the index, because either of the two 13s is a valid
    // match.
    for (int key : {-7, 0, 5, 13, 42, 99}) {
        int32_t index = a.binary_search(&key, compare_ints);
        ASSERT_GE(index, 0) << key;
        EXPECT_EQ(*static_cast<int*>(a.get(index)), key);
    }
    // One key below all items, one in a gap between 0 and 5, and one above all items.
    for (int key : {-8, 1, 100})
        EXPECT_EQ(a.binary_search(&key, compare_ints), -1) << key;
}

// Only the low 16 bits of a compare result count: 65536 reads as equal.
TEST(PtrArray, CompareResultsAreReadAs16Bits)
{
    int values[3] = {1, 2, 3};
    PTRARRAY a;
    for (int& v : values)
        a.add(&v);
    auto wide = [](const void* key, const void* item, void*) {
        int x = *static_cast<const int*>(key), y = *static_cast<const int*>(item);
        return x > y ? 65536 : x < y ? -1 : 0;
    };
    // The key's true place is index 2. The search looks at index 1 first, where 3 > 2 gives 65536,
    // whose low 16 bits are 0, so it stops there.
    int key = 3;
    EXPECT_EQ(a.binary_search(&key, wide), 1);  // the middle item "matches"

    auto always_greater = [](const void*, const void*, void*) { return 65536; };
    a.sort(always_greater, nullptr);  // all equal: every item survives
    int sum = 0;
    for (int i = 0; i < a.count; ++i)
        sum += *static_cast<int*>(a.get(i));
    EXPECT_EQ(sum, 6);
}

// Equal items keep the order they had: a list sorted by one key and then by
// another stays ordered by the first within the second.
TEST(PtrArray, SortIsStable)
{
    struct ITEM {
        int key;
        int added;
    };
    std::vector<ITEM> items;
    // The keys run 0, 4, 3, 2, 1 and repeat, so each of the five occurs 40 times, scattered
    // through the list.
    for (int i = 0; i < 200; ++i)
        items.push_back({(i * 7919) % 5, i});
    // The vector is complete before its elements' addresses are taken; a later push_back could
    // move them.
    PTRARRAY a;
    for (ITEM& item : items)
        a.add(&item);
    a.sort([](const void* x, const void* y, void*) {
        int p = static_cast<const ITEM*>(x)->key, q = static_cast<const ITEM*>(y)->key;
        return p < q ? -1 : p > q ? 1 : 0;
    });
    for (int i = 1; i < a.count; ++i) {
        const ITEM* before = static_cast<const ITEM*>(a.get(i - 1));
        const ITEM* after = static_cast<const ITEM*>(a.get(i));
        ASSERT_LE(before->key, after->key) << i;
        // Among equal keys the added number must still rise, which is the order they were put in.
        if (before->key == after->key) {
            ASSERT_LT(before->added, after->added) << "equal keys swapped at " << i;
        }
    }
}

// A compare function that answers at random (the hint shuffle's) contradicts
// itself all the time: the sort must still stay inside the array and keep
// every item exactly once. Run under AddressSanitizer in the sanitizer build.
TEST(PtrArray, ARandomCompareKeepsEveryItemOnce)
{
    constexpr int total = 100000;
    std::vector<int> values(total);
    // A large step keeps linear growth cheap here: about a hundred enlargements for 100000 items
    // instead of some ten thousand with a step of 10.
    PTRARRAY a(1024);
    for (int i = 0; i < total; ++i) {
        // Each value equals its starting index, so it serves both to count the item and to tell
        // whether it moved.
        values[i] = i;
        ASSERT_TRUE(a.add(&values[i]));
    }
    uint32_t state = 12345;
    a.sort(
        [](const void*, const void*, void* user) {
            uint32_t& s = *static_cast<uint32_t*>(user);
            // The generator's state travels through the user pointer, and its fixed start makes a
            // failing run repeatable. The answer ignores both items, so it may differ when the
            // same pair is asked about twice.
            s = s * 1103515245u + 12345u;
            return (s >> 16) % 100 >= 50 ? -1 : 1;
        },
        &state);
    ASSERT_EQ(a.count, total);
    std::vector<int> seen(total, 0);
    int moved = 0;
    for (int i = 0; i < total; ++i) {
        const int* item = static_cast<const int*>(a.get(i));
        ASSERT_NE(item, nullptr);
        // The pointer is checked before it is read, since a stray one would also give a wild index
        // into seen.
        ASSERT_TRUE(item >= values.data() && item < values.data() + total);
        ++seen[*item];
        moved += *item != i;
    }
    for (int i = 0; i < total; ++i)
        ASSERT_EQ(seen[i], 1) << i;
    EXPECT_GT(moved, total / 2) << "the items were put into a new order";
}

// The compare function is passed along, not kept aside: sorting another array
// from inside a compare leaves the outer sort intact.
TEST(PtrArray, ACompareMaySortAnotherArray)
{
    std::vector<int> outer_values = {5, 3, 9, 1, 7}, inner_values = {2, 1};
    PTRARRAY outer, inner;
    for (int& v : outer_values)
        outer.add(&v);
    for (int& v : inner_values)
        inner.add(&v);
    outer.sort(
        [](const void* x, const void* y, void* user) {
            // The inner array arrives as the user pointer and is sorted on every outer comparison,
            // with a compare function and user value that differ from the outer ones.
            static_cast<PTRARRAY*>(user)->sort(compare_ints, nullptr);
            return compare_ints(x, y, nullptr);
        },
        &inner);
    for (int i = 1; i < outer.count; ++i)
        EXPECT_LT(*static_cast<int*>(outer.get(i - 1)), *static_cast<int*>(outer.get(i)));
    // Shows that the nested sort really ran: the inner list began as 2, 1.
    EXPECT_EQ(*static_cast<int*>(inner.get(0)), 1);
}
