/*
 * Checks the encoders against fixed tables of expected results, then against themselves by round
 * trips. Base64 and the scrambler are also given buffers that are too small, to pin down what they
 * return and that base64 leaves such a buffer untouched. The remaining tests compare search
 * offsets, dates, the build notice and translation keys with exact values.
 */
#include "platform/encoders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "platform/build_stamp.h"
#include "platform/random.h"

TEST(Base64, Encode)
{
    struct CASE {
        const char* data;
        const char* encoded;
    };
    const CASE cases[] = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"abcd", "YWJjZA=="},
        {"\xFF\xFE\xFD", "//79"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.encoded);
        char out[32];
        int32_t n = static_cast<int32_t>(std::strlen(c.data));
        // The returned length leaves out the terminator, just as strlen does, while the string
        // comparison below proves that the terminator was written.
        EXPECT_EQ(base64_encode(c.data, out, n, sizeof out), static_cast<int32_t>(std::strlen(c.encoded)));
        EXPECT_STREQ(out, c.encoded);
    }

    char small[4] = {'x', 'x', 'x', 'x'};  // "YWJj" needs 5 with the terminator
    EXPECT_EQ(base64_encode("abc", small, 3, sizeof small), 4);
    // The x bytes show that a refused encode touches nothing, not even the part that would have
    // fitted.
    EXPECT_EQ(std::memcmp(small, "xxxx", 4), 0);
}

TEST(Base64, Decode)
{
    // A null decoded text marks the rows that must fail, where the output is not compared.
    struct CASE {
        const char* text;
        int32_t result;
        const char* decoded;
    };
    // The failing rows cover a length that is no multiple of four, a character outside the
    // alphabet, a byte above 127, and padding in the first place. The row with one line break
    // fails because its 10 characters are not a multiple of four; the one with two has 12 and
    // passes that check.
    const CASE cases[] = {
        {"YWJj", 3, "abc"},        {"YWI=", 2, "ab"},  {"YQ==", 1, "a"},
        {"YWJjZA==", 4, "abcd"},   {"", 0, ""},        {"YWJjZ", -1, nullptr},
        {"YW!j", -1, nullptr},     {"YW\xC3j", -1, nullptr}, {"=WJj", -1, nullptr},
        // A line break ends the text; only what came before counts.
        {"YWJj\r\nYWJj", -1, nullptr}, {"YWJj\r\nYWJj\r\n", 3, "abc"},
        // A padded group ends the text too.
        {"YQ==YWJj", 1, "a"},
    };
    for (const CASE& c : cases) {
        // PrintToString escapes line breaks and high bytes, so the trace stays readable.
        SCOPED_TRACE(testing::PrintToString(c.text));
        char out[32] = {};
        EXPECT_EQ(base64_decode(c.text, out, sizeof out), c.result);
        if (c.decoded) {
            EXPECT_EQ(std::memcmp(out, c.decoded, std::strlen(c.decoded)), 0);
        }
    }
    EXPECT_EQ(base64_decode(nullptr, nullptr, 0), -1);

    char small[2] = {'x', 'x'};
    EXPECT_EQ(base64_decode("YWJj", small, sizeof small), 3);
    EXPECT_EQ(std::memcmp(small, "xx", 2), 0);
    EXPECT_EQ(base64_decode("YWJj", nullptr, 0), 3);

    // Every byte value goes through once. 256 bytes make 86 groups, 86 * 4 = 344 characters, and
    // the last group holds a single byte, so padding is covered too.
    uint8_t all[256];
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<uint8_t>(i);
    char text[400];
    ASSERT_EQ(base64_encode(all, text, 256, sizeof text), 344);
    uint8_t back[256];
    EXPECT_EQ(base64_decode(text, back, sizeof back), 256);
    EXPECT_EQ(std::memcmp(all, back, 256), 0);
}

TEST(Scrambler, RoundTripsForAnyFrameBytes)
{
    // The explicit length 9 keeps the string from ending at its leading zero byte.
    const std::string inputs[] = {std::string(), "a", "secret", std::string("\0\xFF\x80 bytes", 9),
                                  std::string(300, 'z')};
    for (const std::string& input : inputs) {
        int32_t n = static_cast<int32_t>(input.size());
        std::vector<uint8_t> scrambled(n + 2);
        // One spare byte gives data() a real address to pass even for the empty input.
        std::vector<uint8_t> back(n + 1);
        // Each scramble draws new frame bytes; every pair must come back.
        for (int round = 0; round < 20; ++round) {
            ASSERT_EQ(scramble_bytes(n, input.data(), scrambled.data(), n + 2), n + 2);
            ASSERT_EQ(unscramble_bytes(n + 2, scrambled.data(), back.data(), n), n);
            EXPECT_EQ(std::string(reinterpret_cast<char*>(back.data()), n), input);
        }
        // A one-byte input comes out unchanged whenever b is 0xFF, since 0 ^ 0xFF ^ x ^ 0xFF is x,
        // so short inputs are left out.
        if (n > 2) {
            EXPECT_NE(std::string(reinterpret_cast<char*>(scrambled.data()) + 1, n), input);
        }
    }

    // Hand-built frames: the first and last bytes are the frame.
    const uint8_t frames[][2] = {{0, 0}, {0xFF, 0xFF}, {0x13, 0xA7}};
    for (const auto& f : frames) {
        // Scrambling "AB" with a, b by hand: s starts at 0, so ~s = 0xFF.
        uint8_t x0 = 'A', x1 = 'B';
        // For the frame {0, 0} the two middle bytes are 0xFF ^ 0x41 = 0xBE and 0xBE ^ 0x42 = 0xFC.
        // Building them here checks the format itself, which a round trip could not do if both
        // directions changed together.
        uint8_t made[4] = {f[0], static_cast<uint8_t>(0 ^ 0xFF ^ x0 ^ f[1]),
                           static_cast<uint8_t>(static_cast<uint8_t>(f[0] * 1) ^ static_cast<uint8_t>(~x0) ^ x1 ^ f[1]),
                           f[1]};
        char out[2];
        ASSERT_EQ(unscramble_bytes(4, made, out, 2), 2);
        EXPECT_EQ(out[0], 'A');
        EXPECT_EQ(out[1], 'B');
    }

    uint8_t out[8];
    // Seven bytes need nine with the frame and only eight are offered. The next two calls give a
    // frame shorter than two bytes and a room of six for seven bytes.
    EXPECT_EQ(scramble_bytes(7, "1234567", out, 8), 0);
    EXPECT_EQ(unscramble_bytes(1, "x", out, 8), 0);
    EXPECT_EQ(unscramble_bytes(9, "123456789", out, 6), 0);
}

TEST(Stristr, FindsWithoutRegardToCase)
{
    struct CASE {
        const char* text;
        const char* pattern;
        int offset;  // -1: not found
    };
    const CASE cases[] = {
        {"aab", "AB", 1}, {"Hello World", "world", 6}, {"abc", "", -1}, {"abc", "abcd", -1},
        {"aaab", "aab", 1}, {"", "a", -1}, {"xyz", "q", -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        const char* found = stristr(c.text, c.pattern);
        if (c.offset < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            // Comparing addresses checks that the first match is returned as a pointer into the
            // text itself.
            EXPECT_EQ(found, c.text + c.offset);
        }
    }
    // The cast picks an overload; a bare nullptr would fit both the const and the non-const form.
    EXPECT_EQ(stristr(static_cast<const char*>(nullptr), "a"), nullptr);
}

TEST(HttpDate, FormatsUniversalTime)
{
    EXPECT_STREQ(get_http_date(0), "Thu, 01 Jan 1970 00:00:00 GMT");
    EXPECT_STREQ(get_http_date(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    // A leap day, so the day, month and weekday must all come out right around the end of
    // February.
    EXPECT_STREQ(get_http_date(1709210096), "Thu, 29 Feb 2024 12:34:56 GMT");
}

TEST(BuildInfo, OpensWithTheApplicationName)
{
    const char* saved = application_name;
    application_name = "Test Game";
    // Copied into a string because the function returns its static buffer. The global name is put
    // back before the checks, so later tests see the usual one.
    std::string info = get_build_info_text();
    application_name = saved;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(info.rfind(std::string("Test Game\nBuilt on ") + BUILD_DATE + " at " + BUILD_TIME + "\n", 0), 0u);
    // The stamp has the compiler's forms, the day padded with a space.
    EXPECT_TRUE(std::regex_match(BUILD_DATE, std::regex("[A-Z][a-z]{2} [ 123][0-9] [0-9]{4}"))) << BUILD_DATE;
    EXPECT_TRUE(std::regex_match(BUILD_TIME, std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"))) << BUILD_TIME;
    EXPECT_NE(info.find("\n\nThis program was developed using the K.E.L.M. Development Libraries.\n\n"),
              std::string::npos);
    EXPECT_EQ(info.back(), '.');
}

TEST(Translation, TextKeys)
{
    struct CASE {
        const char* text;
        uint32_t high, low;
    };
    const CASE cases[] = {
        {"", 0, 0},
        // W = 1*97 + 2*98, O = 98, no separators, length 2.
        {"ab", 0x62610062u, 0x00020125u},
        // W = 97 + 2*44 + 3*32 + 4*98 = 673, O = 44 + 98, two separators.
        {"a, b", 0x6261008Eu, 0x020402A1u},
        // Characters count as signed: W = -23 kept in 16 bits.
        {"\xE9", 0xE9E90000u, 0x0001FFE9u},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        // The key is split into halves so that a failure shows which group of fields is wrong.
        uint64_t key = translate_text_key(c.text);
        EXPECT_EQ(static_cast<uint32_t>(key >> 32), c.high);
        EXPECT_EQ(static_cast<uint32_t>(key), c.low);
    }

    bool found = false;
    EXPECT_STREQ(translate_versus(&found), " versus ");
    // With no entry in the table the flag is not written, so it keeps the false set above.
    EXPECT_FALSE(found);
    EXPECT_STREQ(translate_versus(), " versus ");
}
