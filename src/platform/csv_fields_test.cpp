/*
 * Checks csv_next_field by splitting whole lines, skipping fields and cutting long ones. The
 * function keeps its place between calls, so each run of calls opens with start set, and the calls
 * after it go on from where the last one stopped.
 */
#include "platform/csv_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every field of the line, read as the callers do.
std::vector<std::string> fields(const char* line)
{
    std::vector<std::string> result;
    char out[256];
    // Only the first call has start set. The loop ends at the call after the last field, so even
    // an empty line gives one field.
    for (bool start = true; csv_next_field(line, out, start); start = false)
        result.push_back(out);
    return result;
}

TEST(CsvFields, FieldsOfLines)
{
    struct CASE {
        const char* line;
        std::vector<std::string> expected;
    };
    const CASE cases[] = {
        // A comma inside quotes still separates; the quotes are dropped.
        {"a,\"b,c\",d", {"a", "b", "c", "d"}},
        {"1901,NL,\"Boston\"", {"1901", "NL", "Boston"}},
        {"", {""}},
        {",,", {"", "", ""}},
        {"x,", {"x", ""}},
        {"\"\"\"", {""}},
        {" spaced , kept ", {" spaced ", " kept "}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(fields(c.line), c.expected) << c.line;
}

TEST(CsvFields, CursorSkippingAndEnd)
{
    const char* line = "a,\"b,c\",d";
    char out[16];
    ASSERT_TRUE(csv_next_field(line, out, true));
    EXPECT_STREQ(out, "a");
    // A null out skips a field.
    ASSERT_TRUE(csv_next_field(nullptr, nullptr, false));
    // The skipped field was b, since the comma inside the quotes ends it.
    ASSERT_TRUE(csv_next_field(nullptr, out, false));
    EXPECT_STREQ(out, "c");
    ASSERT_TRUE(csv_next_field(nullptr, out, false));
    EXPECT_STREQ(out, "d");
    EXPECT_FALSE(csv_next_field(nullptr, out, false));
    EXPECT_FALSE(csv_next_field(nullptr, out, false));
    // Starting again begins at the line.
    ASSERT_TRUE(csv_next_field(line, out, true));
    EXPECT_STREQ(out, "a");
    // No line to start on.
    EXPECT_FALSE(csv_next_field(nullptr, out, true));
    EXPECT_FALSE(csv_next_field(nullptr, out, false));
}

TEST(CsvFields, SizedBufferCutsLongFields)
{
    char out[4] = {'?', '?', '?', '?'};
    // Three characters and the closing zero fill the buffer; def is passed over, so the next call
    // begins at the second field.
    ASSERT_TRUE(csv_next_field("abcdef,\"gh\"", out, true, 4));
    EXPECT_STREQ(out, "abc");
    ASSERT_TRUE(csv_next_field(nullptr, out, false, 4));
    EXPECT_STREQ(out, "gh");
    EXPECT_FALSE(csv_next_field(nullptr, out, false, 4));
    char one[1] = {'?'};
    ASSERT_TRUE(csv_next_field("xyz", one, true, 1));
    EXPECT_EQ(one[0], '\0');
}

}  // namespace
