/*
 * Checks the indexed counters through their public calls, with message boxes caught instead of
 * shown. The fixture installs record_box as the answer provider, so each refused access adds its
 * text to boxes, and the tests compare that list with the exact messages expected. Because the
 * tests share boxes, it is emptied before each one, and the table-driven test empties it again for
 * each case.
 */
#include "model/season/schedule_arrays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/message_box.h"

namespace {

std::vector<std::string> boxes;

int record_box(const char*, const char* text)
{
    boxes.push_back(text);
    return MESSAGE_BOX_ANSWER_OK;
}

class ArrayLong : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes.clear();
        set_message_box_answer_provider(record_box);
    }
    // Removes the recorder, so tests outside this fixture do not write to boxes.
    void TearDown() override { set_message_box_answer_provider(nullptr); }
};

constexpr const char* BAD_X = "ARRAY_2D_LONG::is_index_ok - invalid element_x";
constexpr const char* BAD_Y = "ARRAY_2D_LONG::is_index_ok - invalid element_y";

struct INDEX_CASE {
    int32_t x, y;
    const char* message;  // null: a good index
    const char* why;
};

// x is checked first, and one bad call gives one message.
constexpr INDEX_CASE INDEX_CASES[] = {
    {2, 1, nullptr, "the last element of a 3 by 2 array"},
    {0, 0, nullptr, "the first element"},
    {3, 0, BAD_X, "one column past the end"},
    {0, 2, BAD_Y, "one row past the end"},
    {-1, 5, BAD_X, "both bad: only x is reported"},
    {1, -1, BAD_Y, "a negative row"},
};

TEST_F(ArrayLong, EachOperationChecksXThenYAndReportsOnce)
{
    for (const INDEX_CASE& c : INDEX_CASES) {
        SCOPED_TRACE(c.why);
        ARRAY_2D_LONG array(3, 2);
        array.fill(7);
        boxes.clear();
        const int32_t read = array.get_element(c.x, c.y);
        array.add_to_element(c.x, c.y, 5);
        array.subtract_from_element(c.x, c.y, 2);
        if (!c.message) {
            EXPECT_EQ(read, 7);
            // 7 + 5 - 2 = 10: both writes reached the element that was read.
            EXPECT_EQ(array.get_element(c.x, c.y), 10);
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        // A bad read gives 0 though every element holds 7.
        EXPECT_EQ(read, 0);
        // One message each from the read, the add and the subtract.
        EXPECT_EQ(boxes, std::vector<std::string>(3, c.message));
        // The skipped writes touched no element.
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 3; ++x)
                EXPECT_EQ(array.get_element(x, y), 7) << x << "," << y;
    }
}

TEST_F(ArrayLong, ANewArrayReadsZeroAndEachElementStandsAlone)
{
    ARRAY_2D_LONG array(3, 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(array.get_element(x, y), 0);
    // (2, 0) and (0, 1) are neighbours in storage, at offsets 2 and 3, so a row length taken as 2
    // would make them collide here.
    array.add_to_element(2, 0, 4);
    array.subtract_from_element(0, 1, 3);
    EXPECT_EQ(array.get_element(2, 0), 4);
    EXPECT_EQ(array.get_element(0, 1), -3);
    EXPECT_EQ(array.get_element(1, 0), 0);
    EXPECT_EQ(array.get_element(2, 1), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ArrayLong, SumsWrapAroundAs32BitIntegers)
{
    ARRAY_2D_LONG array(1, 1);
    array.add_to_element(0, 0, INT32_MAX);
    array.add_to_element(0, 0, 1);
    EXPECT_EQ(array.get_element(0, 0), INT32_MIN);
    array.subtract_from_element(0, 0, 1);
    EXPECT_EQ(array.get_element(0, 0), INT32_MAX);
}

TEST_F(ArrayLong, AnImpossibleSizeAllocatesNothingAndRefusesEveryIndex)
{
    // 2^15 by 2^15 is 2^30 elements.
    ARRAY_2D_LONG array(32768, 32768);
    // The limit is 64 * 1024 * 1024 = 2^26 elements, so the constructor returns before it
    // allocates.
    EXPECT_FALSE(array.is_allocated());
    EXPECT_EQ(array.get_element(0, 0), 0);
    array.add_to_element(0, 0, 1);
    // The sizes stayed 0, so the read and the add both fail at x, even for index 0.
    EXPECT_EQ(boxes, std::vector<std::string>(2, BAD_X));
}

}  // namespace
