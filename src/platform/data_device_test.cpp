#include "platform/data_device.h"

#include <gtest/gtest.h>

#include "platform/record_list.h"

#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> bytes_of(const MEMORY_DEVICE& d)
{
    return std::vector<uint8_t>(d.data(), d.data() + d.size());
}

TEST(DataDevice, IntegersAreStoredLeastSignificantByteFirstAndReversedUnderSwap)
{
    MEMORY_DEVICE plain;
    ASSERT_TRUE(write_long(&plain, 287454020));  // 0x11223344
    EXPECT_EQ(bytes_of(plain), (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}));

    MEMORY_DEVICE swapped;
    swapped.swap = 1;
    int32_t value = 287454020;
    ASSERT_TRUE(write_long(&swapped, value));
    EXPECT_EQ(value, 287454020) << "the caller's value must not change";
    EXPECT_EQ(bytes_of(swapped), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}));

    // Writing left the position at the end, so the read needs a rewind. The flag is still set, and
    // the second reversal undoes the first.
    swapped.seek(0, false);
    int32_t back = 0;
    ASSERT_TRUE(read_long(&swapped, &back));
    EXPECT_EQ(back, 287454020);

    MEMORY_DEVICE shorts;
    shorts.swap = 1;
    write_short(&shorts, 0x0102);
    write_char(&shorts, uint8_t(0xAB));  // single bytes are never swapped
    EXPECT_EQ(bytes_of(shorts), (std::vector<uint8_t>{0x01, 0x02, 0xAB}));
}

TEST(DataDevice, FloatsRoundTripUnderSwapAndReadReversedWithoutIt)
{
    MEMORY_DEVICE d;
    d.swap = 1;
    ASSERT_TRUE(write_float(&d, 3.14159f));
    ASSERT_TRUE(write_double(&d, -2.718281828459045));
    d.seek(0, false);
    float f = 0;
    double g = 0;
    ASSERT_TRUE(read_float(&d, &f));
    ASSERT_TRUE(read_double(&d, &g));
    // Exact comparison is right here: the bytes are copied and reversed twice, with no arithmetic
    // that could round.
    EXPECT_EQ(f, 3.14159f);
    EXPECT_EQ(g, -2.718281828459045);

    d.swap = 0;
    // The float takes bytes 0 to 3, so the double starts at 4.
    d.seek(4, false);
    double raw = 0;
    ASSERT_TRUE(read_double(&d, &raw));
    uint8_t expected[8], got[8];
    double original = -2.718281828459045;
    // Compared as bytes, because a reversed double can be any bit pattern, even a NaN, which never
    // equals itself.
    std::memcpy(expected, &original, 8);
    std::memcpy(got, &raw, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(got[i], expected[7 - i]);
}

// Every value size, cut at every byte short of its length, plainly and
// under swap: the read fails, sets the error flag and leaves the value.
TEST(DataDevice, AValueCutShortFailsAndLeavesTheDestination)
{
    const uint8_t bytes[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    struct SIZE {
        int n;
        // The readers take different pointer types; lambdas without captures convert to this one
        // function pointer type, so a single table can hold them.
        bool (*read)(DATA_DEVICE*, void*);
    } sizes[] = {
        {1, [](DATA_DEVICE* d, void* v) { return read_char(d, static_cast<uint8_t*>(v)); }},
        {2, [](DATA_DEVICE* d, void* v) { return read_short(d, static_cast<int16_t*>(v)); }},
        {2, [](DATA_DEVICE* d, void* v) { return read_ushort(d, static_cast<uint16_t*>(v)); }},
        {4, [](DATA_DEVICE* d, void* v) { return read_long(d, static_cast<int32_t*>(v)); }},
        {4, [](DATA_DEVICE* d, void* v) { return read_ulong(d, static_cast<uint32_t*>(v)); }},
        {4, [](DATA_DEVICE* d, void* v) { return read_float(d, static_cast<float*>(v)); }},
        {8, [](DATA_DEVICE* d, void* v) { return read_double(d, static_cast<double*>(v)); }},
    };
    for (const SIZE& size : sizes) {
        for (uint8_t swap = 0; swap < 2; swap++) {
            // The upper bound is included on purpose: available == size.n is the one case that
            // must succeed.
            for (int available = 0; available <= size.n; available++) {
                MEMORY_DEVICE d(bytes, available);
                d.swap = swap;
                uint8_t value[8];
                // 0xEE does not occur in the source bytes, so a destination byte that was touched
                // shows up.
                std::memset(value, 0xEE, sizeof value);
                const bool whole = available == size.n;
                EXPECT_EQ(size.read(&d, value), whole) << size.n << " " << available;
                EXPECT_EQ(d.error, whole ? 0 : 1) << size.n << " " << available;
                for (int i = 0; i < size.n; i++) {
                    // For a 4-byte value under swap, i = 0 expects bytes[3], 0x44. With only 3
                    // bytes available, all four must still be 0xEE, although the device did move
                    // 3.
                    const uint8_t expected = whole ? bytes[swap ? size.n - 1 - i : i] : 0xEE;
                    EXPECT_EQ(value[i], expected) << size.n << " " << available << " " << i;
                }
            }
        }
    }
}

// Returns a preset result and never touches the device, so a change of the error flag can only
// come from the static helpers.
class RECORD : public DATA_DEVICE_CLIENT {
public:
    bool ok = true;
    bool get_from_data_device(DATA_DEVICE*) override { return ok; }
    bool put_to_data_device(DATA_DEVICE*) override { return ok; }
};

TEST(DataDevice, RecordHelpersLeaveTheInverseResultInTheErrorFlag)
{
    MEMORY_DEVICE d;
    RECORD r;
    r.ok = false;
    EXPECT_FALSE(DATA_DEVICE_CLIENT::put_to_data_device(&r, &d));
    EXPECT_EQ(d.error, 1);
    // The flag is still 1 from the failed put, so this also shows that a success clears it.
    r.ok = true;
    EXPECT_TRUE(DATA_DEVICE_CLIENT::get_from_data_device(&r, &d));
    EXPECT_EQ(d.error, 0);
    delete_client(nullptr);
}

// Accepts writes until its room is used up; a write that does not fit
// moves only what fits, as a full disk does.
class SMALL_DEVICE : public DATA_DEVICE {
public:
    explicit SMALL_DEVICE(int32_t room) : room(room) {}
    int32_t tell() override { return used; }
    void seek(int32_t, bool) override {}
    int32_t read(void*, int32_t) override { return 0; }
    int32_t write(const void*, int32_t n) override
    {
        // Once used reaches room, each further write moves 0 bytes.
        const int32_t moved = n < room - used ? n : room - used;
        used += moved;
        return moved;
    }
    int32_t room;
    int32_t used = 0;
};

TEST(DataDevice, TextRecordIsALengthAndTheBytesWithoutTerminator)
{
    MEMORY_DEVICE d;
    ASSERT_TRUE(put_string_to_data_device(&d, "abc"));
    ASSERT_TRUE(put_string_to_data_device(&d, nullptr));
    ASSERT_TRUE(put_string_to_data_device(&d, ""));
    // The length 3 comes low byte first, then the letters with no terminator; the null text adds
    // only a zero length.
    EXPECT_EQ(bytes_of(d),
              (std::vector<uint8_t>{3, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.error, 0);

    MEMORY_DEVICE swapped;
    swapped.swap = 1;
    ASSERT_TRUE(put_string_to_data_device(&swapped, "xy"));
    // Swap reverses the length but not the text, whose characters keep their order.
    EXPECT_EQ(bytes_of(swapped), (std::vector<uint8_t>{0, 0, 0, 2, 'x', 'y'}));
}

TEST(DataDevice, TextRecordThatDoesNotReachTheDeviceWholeFails)
{
    // Room for the length and part of the text, for the length alone, and
    // for part of the length: none of them may report the text as written.
    for (int32_t room : {6, 4, 2}) {
        // With room 6 the length takes 4 bytes and the text gets 2 of its 6; with 4 or 2 no room
        // is left when the text is written.
        SMALL_DEVICE d(room);
        EXPECT_FALSE(put_string_to_data_device(&d, "abcdef")) << room;
        EXPECT_EQ(d.error, 1) << room;
    }
    // 4 bytes of length and 6 of text fill the device exactly.
    SMALL_DEVICE exact(10);
    EXPECT_TRUE(put_string_to_data_device(&exact, "abcdef"));
    EXPECT_EQ(exact.error, 0);
}

}  // namespace

TEST(RecordList, CountsAreBoundedByWhatIsLeft)
{
    MEMORY_DEVICE device;
    ASSERT_TRUE(write_long(&device, 3));
    // Three records of 4 bytes follow the count, so 12 bytes are left once it has been read.
    for (int i = 0; i < 3 * 4; ++i)
        ASSERT_TRUE(write_char(&device, static_cast<uint8_t>(i)));
    device.seek(0, false);
    int32_t count = 0;
    EXPECT_TRUE(read_record_count(&device, &count, 4));
    EXPECT_EQ(count, 3);
    // Rewound so that the same count is read again, this time with a larger record size.
    device.seek(0, false);
    EXPECT_FALSE(read_record_count(&device, &count, 5));  // 15 bytes do not fit in 12
    EXPECT_EQ(device.error, 1);

    MEMORY_DEVICE negative;
    // A negative count needs its own refusal: -1 times 1 is below the 0 bytes left, so a size
    // comparison alone would accept it.
    ASSERT_TRUE(write_long(&negative, -1));
    negative.seek(0, false);
    EXPECT_FALSE(read_record_count(&negative, &count, 1));
}
