// The texts screens show of numbers, heights, weights, words and ordinals,
// and the version: one table, each case with the error box it must show.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/plain_letters.h"
#include "platform/program_version.h"
#include "platform/sys/message_box.h"
#include "platform/utility_functions.h"

namespace {

std::vector<std::string> boxes;

int record_box(const char*, const char* text)
{
    boxes.push_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

class ScreenTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes.clear();
        set_message_box_answer_provider(record_box);
        saved_height = height_unit;
        saved_weight = weight_unit;
    }
    void TearDown() override
    {
        set_message_box_answer_provider(nullptr);
        height_unit = saved_height;
        weight_unit = saved_weight;
    }
    int32_t saved_height = 0;
    int32_t saved_weight = 0;
};

std::function<std::string()> height(int32_t unit, uint8_t centimetres)
{
    return [=] {
        height_unit = unit;
        return std::string(UTILITY_FUNCTIONS::get_player_height_string(centimetres));
    };
}

std::function<std::string()> weight(int32_t unit, int16_t pounds)
{
    return [=] {
        weight_unit = unit;
        return std::string(UTILITY_FUNCTIONS::get_player_weight_string(pounds));
    };
}

TEST_F(ScreenTexts, EachTextAsTheScreensShowIt)
{
    using U = UTILITY_FUNCTIONS;
    struct CASE {
        const char* what;
        std::function<std::string()> make;
        const char* text;
        const char* box;  // the error box shown, or null for none
    };
    const CASE cases[] = {
        {"average .3333", [] { return std::string(average_to_text_3(0.3333)); }, ".333", nullptr},
        {"average 1.5", [] { return std::string(average_to_text_3(1.5)); }, "1.500", nullptr},
        {"average -0.25", [] { return std::string(average_to_text_3(-0.25)); }, "-0.250", nullptr},
        {"average 0.9996", [] { return std::string(average_to_text_3(0.9996)); }, "1.000", nullptr},
        {"average 0", [] { return std::string(average_to_text_1(0.0)); }, ".0", nullptr},
        {"average 0.96 at one place", [] { return std::string(average_to_text_1(0.96)); }, "1.0", nullptr},
        {"average 4 places", [] { return std::string(average_to_text_4(0.25)); }, ".2500", nullptr},
        {"average 2 places", [] { return std::string(average_to_text_2(2.5)); }, "2.50", nullptr},
        {"double 0 places", [] { return std::string(double_to_text_0(3.7)); }, "4", nullptr},
        {"double 1 place", [] { return std::string(double_to_text_1(0.26)); }, "0.3", nullptr},
        {"double 4 places", [] { return std::string(double_to_text_4(-0.5)); }, "-0.5000", nullptr},
        {"double 16 places", [] { return std::string(double_to_text_16(0.5)); }, "0.5000000000000000", nullptr},
        {"short", [] { return std::string(short_to_text(int16_t(-32768))); }, "-32768", nullptr},
        {"char", [] { return std::string(char_to_text(int8_t(-5))); }, "-5", nullptr},
        {"unsigned short", [] { return std::string(ushort_to_text(uint16_t(65535))); }, "65535", nullptr},
        {"unsigned char", [] { return std::string(uchar_to_text(uint8_t(255))); }, "255", nullptr},
        {"long", [] { return std::string(long_to_text(INT32_MIN)); }, "-2147483648", nullptr},
        {"unsigned long", [] { return std::string(ulong_to_text(UINT32_MAX)); }, "4294967295", nullptr},
        {"height feet", height(0, 183), "6' 0\"", nullptr},
        {"height inches", height(1, 183), "72 inches", nullptr},
        {"height meters", height(2, 183), "1.83 m", nullptr},
        {"height centimetres", height(3, 183), "183 cm", nullptr},
        {"height in feet below a foot", height(0, 20), "0' 7\"", nullptr},
        {"height in an absurd unit", height(4, 183), "",
         "UTILITY_FUNCTIONS::get_player_height_string - invalid height unit"},
        {"weight kilograms", weight(0, 203), "92 kg", nullptr},
        {"weight stones", weight(1, 203), "14 st 7 lbs", nullptr},
        {"weight pounds, to the nearest 5", weight(2, 203), "205 lbs", nullptr},
        {"weight pounds, down to 200", weight(2, 202), "200 lbs", nullptr},
        {"weight pounds, negative", weight(2, -203), "-205 lbs", nullptr},
        {"weight in an absurd unit", weight(-1, 203), "",
         "UTILITY_FUNCTIONS::get_player_weight_string - invalid weight unit"},
        {"word zero", [] { return std::string(U::get_number_string(0)); }, "zero", nullptr},
        {"word 13", [] { return std::string(U::get_number_string(13)); }, "thirteen", nullptr},
        {"word 21", [] { return std::string(U::get_number_string(21)); }, "twenty-one", nullptr},
        {"word 40", [] { return std::string(U::get_number_string(40)); }, "forty", nullptr},
        {"word 99", [] { return std::string(U::get_number_string(99)); }, "ninety-nine", nullptr},
        {"word 100", [] { return std::string(U::get_number_string(100)); }, "",
         "UTILITY_FUNCTIONS::get_number_string - invalid number"},
        {"order 1", [] { return std::string(U::get_order_string(1)); }, "1st", nullptr},
        {"order 11", [] { return std::string(U::get_order_string(11)); }, "11th", nullptr},
        {"order 22", [] { return std::string(U::get_order_string(22)); }, "22nd", nullptr},
        {"order 103", [] { return std::string(U::get_order_string(103)); }, "103rd", nullptr},
        {"order 113", [] { return std::string(U::get_order_string(113)); }, "113th", nullptr},
        {"order -1", [] { return std::string(U::get_order_string(-1)); }, "-1th", nullptr},
        {"order 0", [] { return std::string(U::get_order_string(0)); }, "",
         "UTILITY_FUNCTIONS::get_order_string - invalid order"},
        {"ordinal 0", [] { return std::string(ordinal_to_text(0)); }, "0th", nullptr},
        {"ordinal 23", [] { return std::string(ordinal_to_text(23)); }, "23rd", nullptr},
        {"ordinal 112", [] { return std::string(ordinal_to_text(112)); }, "112th", nullptr},
        {"ordinal -22", [] { return std::string(ordinal_to_text(-22)); }, "-22th", nullptr},
        {"ethnicity 4", [] { return std::string(U::get_ethnicity_string(4)); }, "Caucasian", nullptr},
        {"ethnicity 0", [] { return std::string(U::get_ethnicity_string(0)); }, "(Not set)", nullptr},
        {"ethnicity 6", [] { return std::string(U::get_ethnicity_string(6)); }, "",
         "UTILITY_FUNCTIONS::get_ethnicity_string - invalid ethnicity ID"},
        {"quality 0", [] { return std::string(U::get_quality_word(0)); }, "Non-Existent", nullptr},
        {"quality 5", [] { return std::string(U::get_quality_word(5)); }, "Excellent", nullptr},
        {"quality 6", [] { return std::string(U::get_quality_word(6)); }, "", nullptr},
        {"scrambled with an empty key", [] { return std::string(U::get_encrypted_string("", "A")); }, "41 ", nullptr},
        {"and back", [] { return std::string(U::get_decrypted_string("41 ", "")); }, "A", nullptr},
        {"version", [] { return std::string(get_version_string().c_str()); }, "14.7 Build 42", nullptr},
    };
    for (const CASE& c : cases) {
        boxes.clear();
        EXPECT_EQ(c.make(), c.text) << c.what;
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            EXPECT_EQ(boxes[0], c.box) << c.what;
        } else {
            EXPECT_TRUE(boxes.empty()) << c.what;
        }
    }
}

TEST_F(ScreenTexts, TheTwentyFirstNumberReusesTheFirstBuffer)
{
    const char* first = long_to_text(1);
    std::vector<const char*> others;
    for (int32_t n = 2; n <= 20; ++n)
        others.push_back(average_to_text_3(n / 100.0));
    EXPECT_STREQ(first, "1");
    for (const char* other : others)
        EXPECT_NE(other, first);
    const char* twenty_first = ordinal_to_text(21);
    EXPECT_EQ(twenty_first, first);
    EXPECT_STREQ(first, "21st");
}

// A text longer than its buffer is cut, and every other buffer of the ring
// keeps its text.
TEST_F(ScreenTexts, HugeNumbersAreCutInsideTheirBuffer)
{
    std::vector<const char*> others;
    for (int32_t n = 0; n < NUMBER_TEXT_RING_SIZE; ++n)
        others.push_back(long_to_text(100 + n));
    // The next text takes the oldest buffer, the first of the list.
    const char* huge = double_to_text_16(1e300);
    ASSERT_EQ(huge, others[0]);
    EXPECT_EQ(std::strlen(huge), size_t(NUMBER_TEXT_SIZE - 1));
    EXPECT_EQ(std::string(huge, 4), "1000");
    for (int32_t n = 1; n < NUMBER_TEXT_RING_SIZE; ++n)
        EXPECT_EQ(std::string(others[n]), std::to_string(100 + n));
    const char* huge_whole = double_to_text_0(-1e300);
    ASSERT_EQ(huge_whole, others[1]);
    EXPECT_EQ(std::strlen(huge_whole), size_t(NUMBER_TEXT_SIZE - 1));
    for (int32_t n = 2; n < NUMBER_TEXT_RING_SIZE; ++n)
        EXPECT_EQ(std::string(others[n]), std::to_string(100 + n));
}

TEST_F(ScreenTexts, TextBuffersAreMadeAtStartAndFreedAtTheEnd)
{
    ASSERT_TRUE(init_text_buffers());
    ASSERT_NE(shared_text_work_buffer.text, nullptr);
    // The whole 32 KB takes a text without growing.
    const char* buffer = shared_text_work_buffer.text;
    shared_text_work_buffer.set(std::string(TEXT_WORK_BUFFER_SIZE - 1, 'x').c_str());
    EXPECT_EQ(shared_text_work_buffer.text, buffer);
    free_text_buffers();
    EXPECT_EQ(shared_text_work_buffer.text, nullptr);
    // A number asked for after the end still gets a text.
    EXPECT_STREQ(long_to_text(5), "5");
    free_text_buffers();
}

TEST_F(ScreenTexts, TheScramblerRefusesTextsItCannotHoldWhole)
{
    const std::string longest(10922, 'a');
    const std::string scrambled = UTILITY_FUNCTIONS::get_encrypted_string("k", longest.c_str());
    EXPECT_EQ(scrambled.size(), longest.size() * 3);
    EXPECT_EQ(UTILITY_FUNCTIONS::get_decrypted_string(scrambled.c_str(), "k"), longest);
    EXPECT_TRUE(boxes.empty());

    const std::string too_long(10923, 'a');
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_encrypted_string("k", too_long.c_str()), "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "UTILITY_FUNCTIONS::get_encrypted_string - source string too long");
}

}  // namespace
