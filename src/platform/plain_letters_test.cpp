/*
 * Checks the Latin-1 mapping byte by byte, the collating order on a table of pairs, and the
 * conversion of the shared work text including its length limit. The last test fills the global
 * work buffer itself and frees it when done, so no text stays behind for other tests.
 */
#include "platform/plain_letters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(PlainLetters, MapsEveryLatin1Character)
{
    struct RANGE {
        int first;
        int last;
        const char* plain;
    };
    const RANGE ranges[] = {
        {0x80, 0xBF, "?"}, {0xC0, 0xC5, "A"}, {0xC6, 0xC6, "AE"}, {0xC7, 0xC7, "C"},
        {0xC8, 0xCB, "E"}, {0xCC, 0xCF, "I"}, {0xD0, 0xD0, "D"}, {0xD1, 0xD1, "N"},
        {0xD2, 0xD6, "O"}, {0xD7, 0xD7, "?"}, {0xD8, 0xD8, "O"}, {0xD9, 0xDC, "U"},
        {0xDD, 0xDD, "YSS"}, {0xDE, 0xDF, "?"}, {0xE0, 0xE5, "a"}, {0xE6, 0xE6, "ae"},
        {0xE7, 0xE7, "c"}, {0xE8, 0xEB, "e"}, {0xEC, 0xEF, "i"}, {0xF0, 0xF0, "d"},
        {0xF1, 0xF1, "n"}, {0xF2, 0xF6, "o"}, {0xF7, 0xF7, "?"}, {0xF8, 0xF8, "o"},
        {0xF9, 0xFC, "u"}, {0xFD, 0xFD, "y"}, {0xFE, 0xFE, "p"}, {0xFF, 0xFF, "?"},
    };
    // The next byte expected; each range must begin here, and the final value 0x100 proves that
    // 0xFF was reached.
    int covered = 0x80;
    for (const RANGE& range : ranges) {
        ASSERT_EQ(range.first, covered);  // the table leaves no gap
        // An int counter can pass 0xFF; a uint8_t would wrap to 0 and never end the last range.
        for (int c = range.first; c <= range.last; ++c)
            EXPECT_STREQ(get_plain_letters(nullptr, static_cast<uint8_t>(c)), range.plain) << std::hex << c;
        covered = range.last + 1;
    }
    EXPECT_EQ(covered, 0x100);

    char buffer[2] = {'x', 'x'};
    // The returned pointer must be the caller's buffer, not the static one.
    EXPECT_EQ(get_plain_letters(buffer, 'q'), buffer);
    EXPECT_STREQ(buffer, "q");
    EXPECT_STREQ(get_plain_letters(nullptr, 'Z'), "Z");
}

TEST(PlainLetters, CollatedComparison)
{
    struct CASE {
        const char* first;
        const char* second;
        bool ignore_case;
        int expected;
    };
    // Literals such as "\xC6" "b" are split because a hex escape would otherwise take the
    // following b as another digit.
    const CASE cases[] = {
        {"\xC9mile", "Emile", false, 0},
        {"\xC6" "b", "A z", false, 1},  // "AE" sorts after "A"
        {"A z", "\xC6" "b", false, -1},
        {"\xE9t\xE9", "ETE", true, 0},
        {"\xE9t\xE9", "ETE", false, 1},
        {"abc", "ABC", true, 0},
        {"ab", "abc", false, -1},
        {"abc", "ab", false, 1},
        {"abc", "abd", false, -1},
        {nullptr, "", false, 0},
        {"", "a", false, -1},
        {"a", nullptr, false, 1},
        {"\xDF", "\xD7", false, 0},  // both are "?"
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(compare_texts_collated(c.first, c.second, c.ignore_case), c.expected)
            << (c.first ? c.first : "(null)") << " / " << (c.second ? c.second : "(null)");
    }
}

TEST(PlainLetters, WorkTextIsConvertedAndBounded)
{
    char buffer[1024];
    std::strcpy(buffer, "untouched");
    // Leaves the work text null, so the conversion must return before it writes to the buffer.
    shared_text_work_buffer.free_buffer();
    plain_letters_of_work_text(buffer);
    EXPECT_STREQ(buffer, "untouched");
    plain_letters_of_work_text(nullptr);

    shared_text_work_buffer.set("Ren\xE9" "e \xDD\xC6!");
    plain_letters_of_work_text(buffer);
    EXPECT_STREQ(buffer, "Renee YSSAE!");

    // Three-letter results at the limit must still fit the 1024 bytes.
    for (char c : {'\xDD', '\xC6', 'x'}) {
        shared_text_work_buffer.set(std::string(2000, c).c_str());
        // A nonzero fill makes sure that the terminator found below was written by the conversion.
        std::memset(buffer, 0x55, sizeof buffer);
        plain_letters_of_work_text(buffer);
        size_t length = std::strlen(buffer);
        // The loop stops once 1021 is reached: three-letter steps go from 1020 to 1023, two-letter
        // steps from 1020 to 1022, and single letters stop at 1021.
        EXPECT_GE(length, 1021u);
        EXPECT_LE(length, 1023u);
    }
    shared_text_work_buffer.free_buffer();
}
