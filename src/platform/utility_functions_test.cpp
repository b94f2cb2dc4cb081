/*
 * Checks the scrambler pair: its exact output, the round trip, missing or damaged input, and how
 * long a returned text lasts in the ring both functions share.
 */
#include "platform/utility_functions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sys/message_box.h"

namespace {

int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

TEST(TextScrambler, KnownFormAndRoundTrip)
{
    // Key "AB": byte sum 0x83. 'a' (0x61) ^ 0x83 = 0xE2.
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_encrypted_string("AB", "a"), "E2 ");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string("E2 ", "AB"), "a");
    // The last group may lack its blank.
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string("E2", "AB"), "a");

    std::string plain = "ftp.example.org user:secret";
    std::string scrambled = UTILITY_FUNCTIONS::get_encrypted_string("league key", plain.c_str());
    EXPECT_EQ(scrambled.size(), plain.size() * 3);
    EXPECT_EQ(UTILITY_FUNCTIONS::get_decrypted_string(scrambled.c_str(), "league key"), plain);
    // The keys must differ in byte sum, not just in spelling; modulo 256 these give 220 and 139.
    EXPECT_NE(UTILITY_FUNCTIONS::get_decrypted_string(scrambled.c_str(), "other key"), plain);
}

TEST(TextScrambler, MissingOrDamagedInput)
{
    set_message_box_answer_provider(answer_ok);
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_encrypted_string("k", nullptr), "");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_encrypted_string(nullptr, "text"), "");
    // Unscrambling refuses without a box, so the remaining calls need no provider.
    set_message_box_answer_provider(nullptr);
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string(nullptr, "k"), "");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string("E2 ", nullptr), "");
    // The third group is intact, but decoding ends at the damaged second one.
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string("E2 zz E2 ", "AB"), "a");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_encrypted_string("k", ""), "");
}

TEST(TextScrambler, RingOfThirtyTwo)
{
    // Holds the bare pointer: 31 more calls use the other slots, and the next one comes back to
    // this slot and overwrites it.
    const char* first = UTILITY_FUNCTIONS::get_encrypted_string("AB", "a");
    for (int i = 0; i < 31; ++i)
        UTILITY_FUNCTIONS::get_decrypted_string("E2 ", "AB");
    EXPECT_STREQ(first, "E2 ");
    UTILITY_FUNCTIONS::get_decrypted_string("E2 ", "AB");
    EXPECT_STREQ(first, "a");
}

}  // namespace
