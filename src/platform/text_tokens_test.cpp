/*
 * Checks token filling on whole sentences: values that look like tokens, stray percent signs,
 * overlapping keys and nulls.
 */
#include "platform/text_tokens.h"

#include <gtest/gtest.h>

TEST(TextTokens, FillsEachTokenOnceWithoutRescanningValues)
{
    const TEXT_TOKEN tokens[] = {{"n", "Joe %i Smith"}, {"i", "7"}, {"k", "%n"}};
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"%n has pitched %i no-hit innings.", "Joe %i Smith has pitched 7 no-hit innings."},
        {"%n has struck out %k through %i innings.", "Joe %i Smith has struck out %n through 7 innings."},
        {"100% sure, %x stays", "100% sure, %x stays"},
        {"ends in %", "ends in %"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Starts with other text, so a result that was appended rather than set would fail.
        KELM_STRING out("old text");
        fill_text_tokens(&out, c.pattern, tokens, 3);
        EXPECT_STREQ(out.c_str(), c.expected) << c.pattern;
    }
}

TEST(TextTokens, LongestKeyWinsAndNullsAreEmpty)
{
    // "n" stands before "nm" on purpose: taking the first match would turn "%nm" into "Nm".
    const TEXT_TOKEN tokens[] = {{"n", "N"}, {"nm", "NM"}, {"v", nullptr}};
    KELM_STRING out;
    fill_text_tokens(&out, "%nm %n %v.", tokens, 3);
    EXPECT_STREQ(out.c_str(), "NM N .");
    fill_text_tokens(&out, nullptr, tokens, 3);
    EXPECT_STREQ(out.c_str(), "");
}
