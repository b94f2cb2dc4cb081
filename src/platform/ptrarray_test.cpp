#include "platform/ptrarray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
    void startup_bounds()
    {
        grow_step_min = 10;
        grow_step_max = 1024;
        initial_size_min = 10;
        initial_size_max = 32767;
    }
};

int deleted_count = 0;
void count_deletion(void* item)
{
    ++deleted_count;
    delete static_cast<int*>(item);
}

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
        guard.restore();
        if (c.startup)
            guard.startup_bounds();
        PTRARRAY a(c.step, c.size);
        EXPECT_EQ(a.grow_step, c.expected_step);
        EXPECT_EQ(a.initial_size, c.expected_size);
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
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(a.add(&items[i]));
    EXPECT_EQ(a.capacity, 20);
    EXPECT_EQ(a.count, 11);
    for (int i = 11; i < a.capacity; ++i)
        EXPECT_EQ(a.data[i], nullptr);

    PTRARRAY b(10, 25);  // the first block is the larger of the two
    b.add(&items[0]);
    EXPECT_EQ(b.capacity, 25);
    for (int i = 1; i < 26; ++i)
        b.add(&items[i]);
    EXPECT_EQ(b.capacity, 35);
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
        EXPECT_FALSE(owner.remove_at(0));
        owner.add(new int(2));
        owner.add(new int(3));
        owner.remove_all();
        EXPECT_EQ(deleted_count, 3);
        EXPECT_NE(owner.data, nullptr);
        owner.add(new int(4));
        owner.add(new int(5));
    }  // the destructor deletes what is left
    EXPECT_EQ(deleted_count, 5);

    int kept[3] = {1, 2, 3};
    PTRARRAY viewer;
    for (int& k : kept)
        viewer.add(&k);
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
    EXPECT_EQ(deleted_count, 5);
}

TEST(PtrArray, SortAndBinarySearch)
{
    std::vector<int> values = {42, -7, 13, 0, 99, 13, 5};
    PTRARRAY a;
    EXPECT_EQ(a.binary_search(&values[0], compare_ints), -1);
    for (int& v : values)
        a.add(&v);

    int reverse = 1;
    a.sort(compare_ints, &reverse);
    for (int i = 1; i < a.count; ++i)
        EXPECT_GE(*static_cast<int*>(a.get(i - 1)), *static_cast<int*>(a.get(i)));

    a.sort(compare_ints, nullptr);
    for (int i = 1; i < a.count; ++i)
        EXPECT_LE(*static_cast<int*>(a.get(i - 1)), *static_cast<int*>(a.get(i)));

    for (int key : {-7, 0, 5, 13, 42, 99}) {
        int32_t index = a.binary_search(&key, compare_ints);
        ASSERT_GE(index, 0) << key;
        EXPECT_EQ(*static_cast<int*>(a.get(index)), key);
    }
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
    int key = 3;
    EXPECT_EQ(a.binary_search(&key, wide), 1);  // the middle item "matches"

    auto always_greater = [](const void*, const void*, void*) { return 65536; };
    a.sort(always_greater, nullptr);  // all equal: every item survives
    int sum = 0;
    for (int i = 0; i < a.count; ++i)
        sum += *static_cast<int*>(a.get(i));
    EXPECT_EQ(sum, 6);
}
