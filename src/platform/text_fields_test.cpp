#include "platform/text_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

namespace {

struct FIELD_CASE {
    const char* line;
    const char* separator;
    int32_t index;
    bool found;
    const char* field;
    const char* why;
};

TEST(TextFields, DelimitedFieldsNeedTheirClosingSeparator)
{
    const FIELD_CASE cases[] = {
        {"a,b,c", ",", 2, false, "", "no separator after the last field"},
        {"a,b,c,", ",", 2, true, "c", "the readers append a separator"},
        {"a,b,c,", ",", 0, true, "a", "first field"},
        {"x,,y,", ",", 1, false, "", "an empty field"},
        {",x,", ",", 0, false, "", "a separator at the start for index 0"},
        {"a,b,", ",", 5, false, "", "past the last field"},
        {"a,b,", ",", -1, false, "", "a negative index"},
        {"\"Boston\",1,", ",", 0, true, "Boston", "one quote at each end dropped"},
        {"\"\",1,", ",", 0, false, "", "nothing left once the quotes go"},
        {"\"a\"b\",", ",", 0, true, "a\"b", "only the outer quotes go"},
        {"one::two::", "::", 1, true, ":two", "the search moves one character past a separator"},
        {"", ",", 0, false, "", "an empty line"},
        {"a,b,", "", 0, false, "", "an empty separator"},
    };
    for (const FIELD_CASE& c : cases) {
        KELM_STRING field("left over");
        EXPECT_EQ(get_delimited_field(c.separator, c.index, KELM_STRING(c.line), &field), c.found) << c.why;
        EXPECT_STREQ(field.c_str(), c.field) << c.why;
    }
}

TEST(TextFields, ANullSeparatorTakesTheLastOne)
{
    KELM_STRING field;
    ASSERT_TRUE(get_delimited_field(";", 0, KELM_STRING("a;b;"), &field));
    EXPECT_TRUE(get_delimited_field(nullptr, 1, KELM_STRING("x,y;z;"), &field));
    EXPECT_STREQ(field.c_str(), "z");
    // The number readers pass their own separator, which is then remembered.
    EXPECT_EQ(get_delimited_field_int(1, KELM_STRING("7|42|"), "|"), 42);
    EXPECT_TRUE(get_delimited_field(nullptr, 0, KELM_STRING("9|8|"), &field));
    EXPECT_STREQ(field.c_str(), "9");
}

TEST(TextFields, NumbersOfFields)
{
    EXPECT_EQ(get_delimited_field_int(1, KELM_STRING("x,,y,"), ","), 0);  // the empty field reads as 0
    EXPECT_EQ(get_delimited_field_int(0, KELM_STRING("12abc,"), ","), 12);
    EXPECT_EQ(get_csv_field_long(2, KELM_STRING("a,b,-250,")), -250);
    EXPECT_EQ(get_csv_field_long(2, KELM_STRING("a,b,-250")), 0);  // no closing comma
    EXPECT_EQ(get_csv_field_long(0, KELM_STRING("99999999999,")), INT32_MAX);
    EXPECT_DOUBLE_EQ(get_csv_field_double(1, KELM_STRING("a,0.375,")), 0.375);
    EXPECT_DOUBLE_EQ(get_csv_field_double(3, KELM_STRING("a,0.375,")), 0.0);
}

std::vector<std::string> texts_of(PTRARRAY* list)
{
    std::vector<std::string> texts;
    for (int32_t i = 0; i < list->count; ++i) {
        auto* text = static_cast<KELM_STRING*>(list->get(i));
        texts.push_back(text->c_str());
        delete text;
    }
    list->count = 0;
    return texts;
}

std::vector<int32_t> numbers_of(PTRARRAY* list)
{
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < list->count; ++i) {
        auto* number = static_cast<int32_t*>(list->get(i));
        numbers.push_back(*number);
        delete number;
    }
    list->count = 0;
    return numbers;
}

TEST(TextFields, SplittingTextsAndNumberLists)
{
    PTRARRAY list;
    split_text("a,,b,", ",", &list);
    EXPECT_EQ(texts_of(&list), (std::vector<std::string>{"a", "", "b"}));
    split_text("a;b", ";x", &list);  // the separator's first character counts
    EXPECT_EQ(texts_of(&list), (std::vector<std::string>{"a", "b"}));
    split_text(",", ",", &list);
    EXPECT_EQ(texts_of(&list), (std::vector<std::string>{""}));
    split_text(nullptr, ",", &list);
    split_text("a,b", nullptr, &list);
    EXPECT_EQ(list.count, 0);

    split_int_list("5, 7 ,,9", &list);
    EXPECT_EQ(numbers_of(&list), (std::vector<int32_t>{5, 7, 0, 9}));
    split_int_list("1,2,", &list);  // a trailing empty token gives nothing
    EXPECT_EQ(numbers_of(&list), (std::vector<int32_t>{1, 2}));
    split_int_list("", &list);
    EXPECT_EQ(list.count, 0);
    list.clear();
}

TEST(TextFields, DigitAndHexTexts)
{
    const struct {
        const char* text;
        bool digits, hex;
    } cases[] = {
        {"0123456789", true, true}, {"12a", false, true}, {"DEADbeef", false, true}, {"12 ", false, false},
        {"-1", false, false},       {"g", false, false},  {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_all_digits(c.text), c.digits) << c.text;
        EXPECT_EQ(is_hex_text(c.text), c.hex) << c.text;
    }
    EXPECT_FALSE(is_all_digits(nullptr));
    EXPECT_FALSE(is_hex_text(nullptr));
}

}  // namespace
