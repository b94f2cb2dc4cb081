/*
 * Checks how a pitch is stored to and read from a data device: the exact bytes, the round trip in
 * both byte orders, and the refusal of short or out-of-range records. Most checks start from
 * sample_pitch(), turn it into bytes with written(), read those back through a second memory
 * device and compare field by field with expect_same(). Failed reads must also set the device's
 * error flag and leave the target pitch as it was. Failed writes are provoked with SHORT_DEVICE,
 * which runs out of room at a chosen byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/play/play_codes.h"
#include "platform/data_device.h"

namespace {

using BYTES = std::vector<uint8_t>;

// The values are picked to show up in the bytes: -17 needs its sign carried through all four bytes
// (ef ff ff ff), and 300 spills into a second one (2c 01).
PITCH sample_pitch()
{
    PITCH pitch;
    pitch.pitch_type = 11;
    pitch.zone_x = 6;
    pitch.zone_y = 0;
    pitch.screen_x = -17;
    pitch.screen_y = 300;
    pitch.speed = 97;
    pitch.strike_flag = 1;
    pitch.pitch_class = PITCH_FOUL;
    return pitch;
}

BYTES written(PITCH pitch, bool swap = false)
{
    MEMORY_DEVICE device;
    device.swap = swap ? 1 : 0;
    EXPECT_TRUE(pitch.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

void expect_same(const PITCH& a, const PITCH& b)
{
    EXPECT_EQ(a.pitch_type, b.pitch_type);
    EXPECT_EQ(a.zone_x, b.zone_x);
    EXPECT_EQ(a.zone_y, b.zone_y);
    EXPECT_EQ(a.screen_x, b.screen_x);
    EXPECT_EQ(a.screen_y, b.screen_y);
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.strike_flag, b.strike_flag);
    EXPECT_EQ(a.pitch_class, b.pitch_class);
}

// A device that takes only so many bytes, then moves none.
class SHORT_DEVICE : public DATA_DEVICE {
public:
    explicit SHORT_DEVICE(int32_t room) : room(room) {}
    int32_t tell() override { return used; }
    void seek(int32_t, bool) override {}
    int32_t read(void*, int32_t) override { return 0; }
    int32_t write(const void*, int32_t n) override
    {
        // A write is taken whole or not at all. With room for 23 bytes, the five ints and two
        // single bytes use 22, and the four-byte class then moves 0 and leaves used at 22.
        const int32_t moved = n <= room - used ? n : 0;
        used += moved;
        return moved;
    }
    int32_t room;
    int32_t used = 0;
};

TEST(PitchRecord, FieldsAreStoredOneByOneInTheirOrder)
{
    // Five ints, the speed and strike bytes, the class: 26 bytes, little-endian.
    const BYTES expected = {11, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0xef, 0xff, 0xff, 0xff, 0x2c, 1, 0, 0,
                            97, 1, 3, 0, 0, 0};
    EXPECT_EQ(written(sample_pitch()), expected);

    BYTES reversed = written(sample_pitch(), true);
    ASSERT_EQ(reversed.size(), expected.size());
    // Swapping turns each int around on its own, so the 11 moves to the last of its four bytes
    // while the fields keep their places.
    EXPECT_EQ(BYTES(reversed.begin(), reversed.begin() + 4), (BYTES{0, 0, 0, 11}));
    EXPECT_EQ(reversed[20], 97) << "bytes are not reversed";

    for (bool swap : {false, true}) {
        const BYTES bytes = written(sample_pitch(), swap);
        MEMORY_DEVICE source(bytes.data(), static_cast<int32_t>(bytes.size()));
        source.swap = swap ? 1 : 0;
        PITCH back;
        ASSERT_TRUE(back.get_from_data_device(&source)) << swap;
        expect_same(back, sample_pitch());
        // Nothing left over means the reader took exactly the 26 bytes the writer produced, so
        // records can follow one another.
        EXPECT_EQ(source.remaining(), 0);
    }
    // A fresh pitch is a fastball down the middle.
    PITCH fresh;
    const BYTES bytes = written(fresh);
    MEMORY_DEVICE source(bytes.data(), static_cast<int32_t>(bytes.size()));
    // Starts out with other values than the stored ones, so a field the reader skipped would keep
    // its sample value and fail the comparison.
    PITCH back = sample_pitch();
    ASSERT_TRUE(back.get_from_data_device(&source));
    expect_same(back, fresh);
}

TEST(PitchRecord, ShortOrDamagedDataFailsAndLeavesThePitch)
{
    const BYTES good = written(sample_pitch());
    // Every shortened record fails.
    for (size_t length = 0; length < good.size(); length++) {
        MEMORY_DEVICE source(good.data(), static_cast<int32_t>(length));
        PITCH target;
        EXPECT_FALSE(target.get_from_data_device(&source)) << length;
        EXPECT_EQ(source.error, 1) << length;
        // Even at 24 bytes, where the first seven fields are complete, none of them may reach the
        // target: the reader has to have the whole record before it changes the pitch.
        expect_same(target, PITCH());
    }
    // A value outside its range: the pitch type, zone column and row, the
    // strike flag and the class.
    struct CASE {
        const char* what;
        // Offsets follow the stored order: type 0, column 4, row 8, screen position 12 and 16,
        // speed 20, strike flag 21, class 22. The flag is patched as one byte because a four-byte
        // copy at 21 would also overwrite part of the class.
        size_t offset;
        int32_t value;
        bool one_byte;
    };
    const CASE cases[] = {
        {"type 0", 0, 0, false},          {"type 13", 0, 13, false},    {"column -1", 4, -1, false},
        {"column 7", 4, 7, false},        {"row 8", 8, 8, false},       {"row -1", 8, -1, false},
        {"strike flag 2", 21, 2, true},   {"class -2", 22, -2, false},  {"class 5", 22, 5, false},
    };
    for (const CASE& c : cases) {
        BYTES bad = good;
        if (c.one_byte)
            bad[c.offset] = static_cast<uint8_t>(c.value);
        else
            std::memcpy(&bad[c.offset], &c.value, 4);
        MEMORY_DEVICE source(bad.data(), static_cast<int32_t>(bad.size()));
        PITCH target;
        EXPECT_FALSE(target.get_from_data_device(&source)) << c.what;
        EXPECT_EQ(source.error, 1) << c.what;
        expect_same(target, PITCH());
    }
    // The edges of each range are pitches.
    PITCH edges;
    // Column 0 and row 7 are the ends that sample_pitch() does not reach; its column 6 and row 0
    // cover the opposite ones.
    edges.pitch_type = 12;
    edges.zone_x = 0;
    edges.zone_y = 7;
    edges.pitch_class = PITCH_NONE;
    const BYTES bytes = written(edges);
    MEMORY_DEVICE source(bytes.data(), static_cast<int32_t>(bytes.size()));
    PITCH back;
    EXPECT_TRUE(back.get_from_data_device(&source));
    expect_same(back, edges);
}

TEST(PitchRecord, AWriteThatStopsIsReported)
{
    const size_t whole = written(sample_pitch()).size();
    // Any room below the full size must leave some field refused, whichever it is, so a failure at
    // each field has to reach the return value.
    for (int32_t room = 0; room < static_cast<int32_t>(whole); room++) {
        SHORT_DEVICE device(room);
        PITCH pitch = sample_pitch();
        EXPECT_FALSE(pitch.put_to_data_device(&device)) << room;
    }
    // Room for exactly the whole record is enough, so the writer asks for nothing beyond it.
    SHORT_DEVICE device(static_cast<int32_t>(whole));
    PITCH pitch = sample_pitch();
    EXPECT_TRUE(pitch.put_to_data_device(&device));
}

}  // namespace
