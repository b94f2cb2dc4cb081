/*
 * Checks a message in its three roles: as hexadecimal text, as a seekable device and as a
 * length-prefixed record on another device. Most cases fill a message with known bytes, run one
 * conversion and compare what it holds afterwards. Reading and writing share one position, so the
 * tests seek back before they read what they wrote. The refusals differ: bad text leaves the old
 * contents, a bad record leaves the message empty.
 */
#include "ui/framework/message.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> bytes_of(const MESSAGE& message)
{
    return std::vector<uint8_t>(message.bytes(), message.bytes() + message.size());
}

// Cleared first because write goes on from the current position; without it a second fill would
// add to the old bytes.
void fill(MESSAGE* message, std::vector<uint8_t> bytes)
{
    message->clear();
    message->write(bytes.data(), int32_t(bytes.size()));
}

TEST(MessageText, AcceptsOnlyTheExactForm)
{
    // The text is one kind digit, eight hexadecimal digits of length, then two digits a byte.
    // 00008000 is 32768 bytes, the limit, so 65536 digits follow. The second text has the right
    // number of digits for 32769, so the limit alone refuses it.
    const std::string longest = "000008000" + std::string(2 * 32768, 'a');
    const std::string too_long = "000008001" + std::string(2 * 32769, '0');
    struct CASE {
        const char* name;
        std::string text;
        bool accepted;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty message", "000000000", true, {}},
        {"eight characters", "00000000", false, {}},
        {"nothing", "", false, {}},
        {"upper case", "000000003007FFF", true, {0x00, 0x7F, 0xFF}},
        {"lower case", "000000002abcd", true, {0xAB, 0xCD}},
        {"mixed case", "000000001eF", true, {0xEF}},
        {"one digit short", "000000002ABC", false, {}},
        {"a digit too many", "000000002ABCDE", false, {}},
        {"no data for the length", "000000004", false, {}},
        {"not a digit in the data", "000000002ABGD", false, {}},
        {"not a digit in the length", "00000000G", false, {}},
        {"length as a negative number", "0FFFFFFFF", false, {}},
        {"longer than the limit", too_long, false, {}},
        {"the longest accepted", longest, true, std::vector<uint8_t>(32768, 0xAA)},
        {"kind not a digit", "X00000000", false, {}},
        {"space in the data", "000000001 A", false, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        MESSAGE message;
        // Gives each message known contents, so a refused text that had already cleared or partly
        // overwritten them would show.
        fill(&message, {1, 2, 3});
        EXPECT_EQ(message.set_from_string(c.text.c_str()), c.accepted);
        // A refused text loses nothing the message held.
        EXPECT_EQ(bytes_of(message), c.accepted ? c.bytes : std::vector<uint8_t>({1, 2, 3}));
    }
    MESSAGE message;
    EXPECT_FALSE(message.set_from_string(nullptr));
}

TEST(MessageText, WritesWhatItReadsAndNeedsRoomForIt)
{
    MESSAGE message;
    char buffer[32];
    ASSERT_TRUE(message.to_string(buffer, 10));
    EXPECT_STREQ(buffer, "000000000");

    fill(&message, {0x00, 0x7F, 0xFF});
    // Three bytes take 9 + 6 = 15 characters and the terminating zero makes 16, so 15 is one too
    // few. The empty message above needs 10.
    EXPECT_FALSE(message.to_string(buffer, 2 * 3 + 9));
    ASSERT_TRUE(message.to_string(buffer, 2 * 3 + 10));
    EXPECT_STREQ(buffer, "000000003007FFF");

    MESSAGE back;
    ASSERT_TRUE(back.set_from_string(buffer));
    EXPECT_TRUE(back.equal_contents(message));
    EXPECT_EQ(back.kind(), 0);
}

TEST(MessageDevice, ReadsWritesAndSeeksWithinItsBytes)
{
    MESSAGE message;
    EXPECT_EQ(message.tell(), 0);
    message.seek(5, false);  // nothing to seek in
    EXPECT_EQ(message.tell(), 0);
    int32_t value = 0;
    EXPECT_FALSE(read_long(&message, &value));

    ASSERT_TRUE(write_long(&message, 0x01020304));
    ASSERT_TRUE(write_char(&message, uint8_t(9)));
    EXPECT_EQ(message.size(), 5);
    EXPECT_EQ(message.tell(), 5);

    message.seek(0, false);
    ASSERT_TRUE(read_long(&message, &value));
    EXPECT_EQ(value, 0x01020304);
    message.seek(1, true);
    // With true the offset counts back from the end: 5 - 1 = 4. Offsets past either end stop
    // there, so 100 gives 5 from the start and 0 from the end.
    EXPECT_EQ(message.tell(), 4);
    message.seek(100, false);
    EXPECT_EQ(message.tell(), 5);
    message.seek(100, true);
    EXPECT_EQ(message.tell(), 0);

    // Overwriting in the middle keeps the length.
    message.seek(1, false);
    ASSERT_TRUE(write_char(&message, uint8_t(0xEE)));
    EXPECT_EQ(message.size(), 5);
    // The long is stored least significant byte first, as 04 03 02 01, and the write at position 1
    // replaced the 03.
    EXPECT_EQ(bytes_of(message), std::vector<uint8_t>({0x04, 0xEE, 0x02, 0x01, 9}));
}

TEST(MessageRecord, RefusesLengthsTheDeviceCannotHold)
{
    // A record is a kind byte, four length bytes with the least significant first, then the data.
    // {0, 2, 0, 0, 0, 7, 8} holds the two bytes 7 and 8; a length that is negative or larger than
    // what remains is refused.
    struct CASE {
        const char* name;
        std::vector<uint8_t> record;
        bool accepted;
    } cases[] = {
        {"empty", {0, 0, 0, 0, 0}, true},
        {"two bytes", {0, 2, 0, 0, 0, 7, 8}, true},
        {"one byte missing", {0, 3, 0, 0, 0, 7, 8}, false},
        {"negative length", {0, 0xFF, 0xFF, 0xFF, 0xFF}, false},
        {"absurd length", {0, 0xFF, 0xFF, 0xFF, 0x7F, 1}, false},
        {"length cut short", {0, 2, 0}, false},
        {"no kind byte", {}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        MEMORY_DEVICE device(c.record.data(), int32_t(c.record.size()));
        MESSAGE message;
        fill(&message, {5, 5});
        EXPECT_EQ(message.get_from_data_device(&device), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(message.size(), 0);
        }
    }
}

TEST(MessageRecord, CopiesAndComparesByBytes)
{
    MESSAGE first;
    MESSAGE second;
    EXPECT_TRUE(first.equal_contents(second));
    fill(&first, {1, 2, 3});
    EXPECT_FALSE(first.equal_contents(second));
    second.copy_from(first);
    EXPECT_TRUE(first.equal_contents(second));
    // The same length with a different last byte, then a shorter message that matches as far as it
    // goes: both must count as different.
    fill(&second, {1, 2, 4});
    EXPECT_FALSE(first.equal_contents(second));
    fill(&second, {1, 2});
    EXPECT_FALSE(first.equal_contents(second));

    MEMORY_DEVICE device;
    ASSERT_TRUE(first.put_to_data_device(&device));
    // Writing left the position at the end of the record, where there is nothing to read.
    device.seek(0, false);
    MESSAGE back;
    ASSERT_TRUE(back.get_from_data_device(&device));
    EXPECT_TRUE(back.equal_contents(first));
}

}  // namespace
