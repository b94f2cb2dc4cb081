/*
 * Checks how NETWORK_MESSAGE lays out its header and how it answers when a message is too short to
 * hold one. The tests write a header with set_header, compare the raw bytes, and read the numbers
 * back with get_header through header_of. Messages with chosen contents are built by turning bytes
 * into text with text_of and passing that to set_from_string.
 */
#include "ui/framework/network_message.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> bytes_of(const MESSAGE& message)
{
    return std::vector<uint8_t>(message.bytes(), message.bytes() + message.size());
}

// The text form of a message of the kind holding the bytes.
std::string text_of(int kind, const std::vector<uint8_t>& bytes)
{
    char head[16];
    // Kind in decimal, then the byte count as eight hexadecimal digits: kind 3 with ten bytes
    // starts "30000000A". The 16-byte buffer leaves room for a kind of up to seven characters.
    std::snprintf(head, sizeof head, "%d%08X", kind, unsigned(bytes.size()));
    std::string text = head;
    for (uint8_t byte : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        text += pair;
    }
    return text;
}

struct HEADER {
    int32_t a, b, c, d;
    bool operator==(const HEADER&) const = default;
};

HEADER header_of(NETWORK_MESSAGE* message)
{
    // No test expects -7, so a number that get_header leaves unwritten fails the comparison, also
    // where zeros are expected.
    HEADER h{-7, -7, -7, -7};
    message->get_header(&h.a, &h.b, &h.c, &h.d);
    return h;
}

TEST(NetworkMessageHeader, SitsAtItsOffsetsLeastSignificantByteFirst)
{
    // Byte 0 is the type and the four slots of eight bytes start at 1, 9, 17 and 25, which makes
    // 33 bytes. A number fills the lower four bytes of its slot: -2 is FE FF FF FF followed by
    // four zeros, not sign-extended.
    struct CASE {
        const char* name;
        HEADER set;
        HEADER read;  // on a new message, zero slots stay zero
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"four numbers",
         {0x01020304, 0x0A0B0C0D, 0x11121314, 0x21222324},
         {0x01020304, 0x0A0B0C0D, 0x11121314, 0x21222324},
         {9,    0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A, 0, 0, 0, 0,
          0x14, 0x13, 0x12, 0x11, 0,    0, 0, 0, 0x24, 0x23, 0x22, 0x21, 0, 0, 0, 0}},
        {"negative and extreme numbers",
         {-1, INT32_MIN, INT32_MAX, -2},
         {-1, INT32_MIN, INT32_MAX, -2},
         {9,    0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0,
          0xFF, 0xFF, 0xFF, 0x7F, 0,    0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"c and d zero on a new message", {5, 6, 0, 0}, {5, 6, 0, 0},
         {9, 5, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a and b zero are written", {0, 0, 3, 0}, {0, 0, 3, 0},
         {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        NETWORK_MESSAGE message;
        message.swap = 9;
        ASSERT_TRUE(message.set_header(c.set.a, c.set.b, c.set.c, c.set.d));
        EXPECT_EQ(bytes_of(message), c.bytes);
        EXPECT_EQ(message.tell(), 0) << "the body starts after the header";
        // Cleared so that the 9 expected from kind() below can come only from byte 0, read back by
        // get_header.
        message.swap = 0;
        EXPECT_EQ(header_of(&message), c.read);
        EXPECT_EQ(message.kind(), 9) << "the type byte comes back from the header";
    }
}

TEST(NetworkMessageHeader, ZeroCAndDKeepWhatTheirSlotsHeldAndTheBodyFollows)
{
    NETWORK_MESSAGE message;
    ASSERT_TRUE(message.set_header(1, 2, 3, 4));
    const uint8_t body[] = {0xAA, 0xBB};
    ASSERT_EQ(message.write(body, 2), 2);
    ASSERT_EQ(message.size(), NETWORK_MESSAGE_HEADER_SIZE + 2);

    message.swap = 4;
    // Zero for c or d means leave the slot alone, so 3 and 4 survive from the first call. The next
    // call shows that each is decided on its own: c keeps 3 while d becomes 40.
    ASSERT_TRUE(message.set_header(10, 20, 0, 0));
    EXPECT_EQ(header_of(&message), (HEADER{10, 20, 3, 4}));
    ASSERT_TRUE(message.set_header(10, 20, 0, 40));
    EXPECT_EQ(header_of(&message), (HEADER{10, 20, 3, 40}));
    EXPECT_EQ(message.bytes()[0], 4);

    // The body is where it was; seeking to the start finds it, not the header.
    message.seek(0, false);
    uint8_t read_back[2] = {0, 0};
    EXPECT_EQ(message.read(read_back, 2), 2);
    EXPECT_EQ(read_back[0], 0xAA);
    EXPECT_EQ(read_back[1], 0xBB);
}

TEST(NetworkMessageHeader, SlotsUpperHalvesAreNeverWritten)
{
    NETWORK_MESSAGE message;
    // Forty bytes are the 33 of the header and seven of body; the filler shows which of them
    // set_header leaves alone.
    ASSERT_TRUE(message.set_from_string(text_of(0, std::vector<uint8_t>(40, 0xEE)).c_str()));
    ASSERT_TRUE(message.set_header(1, 2, 3, 4));
    const std::vector<uint8_t> bytes = bytes_of(message);
    // Offsets 4 to 7 of a slot are its upper half, bytes 5 to 8 for the first one.
    for (int32_t slot : {1, 9, 17, 25}) {
        for (int32_t i = 4; i < 8; ++i) {
            EXPECT_EQ(bytes[std::size_t(slot + i)], 0xEE) << "byte " << slot + i;
        }
    }
    for (std::size_t i = 33; i < 40; ++i) {
        EXPECT_EQ(bytes[i], 0xEE) << "body byte " << i;
    }
}

// Messages arrive from other machines: one too short to hold a header gives
// zeros, keeps its type and bytes, and is never read or written past its end.
TEST(NetworkMessageHeader, ShortOrEmptyMessagesGiveZerosAndLoseNothing)
{
    struct CASE {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"no data", {}},
        {"ten bytes", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"one byte short of a header", std::vector<uint8_t>(32, 0x55)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        NETWORK_MESSAGE message;
        if (!c.bytes.empty()) {
            ASSERT_TRUE(message.set_from_string(text_of(3, c.bytes).c_str()));
        }
        message.swap = 3;
        EXPECT_EQ(header_of(&message), (HEADER{0, 0, 0, 0}));
        EXPECT_EQ(message.kind(), 3);
        if (!c.bytes.empty()) {
            // A message without data is left out because set_header succeeds there and builds the
            // header, as the first test shows.
            EXPECT_FALSE(message.set_header(1, 2, 3, 4));
            EXPECT_EQ(bytes_of(message), c.bytes);
        }
        message.get_header(nullptr, nullptr, nullptr, nullptr);
    }
}

}  // namespace
