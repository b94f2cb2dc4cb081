/*
 * Pins the stored form of the player's small records by writing them to memory, checking size and
 * bytes, and loading them into a fresh record that must write the same bytes again. Changing a
 * field's order or width breaks these tests, as it would break saved files.
 */
#include "model/player/player_sub_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. The bytes are
// copied out, as the device ends with the call.
BYTES bytes_of(DATA_DEVICE_CLIENT& record)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(record.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

TEST(PlayerSubRecords, AwardStoresSeasonBeforeSubLeague)
{
    PLAYER_AWARD award;
    award.league_id = 0x01020304;
    award.team_id = 9;
    award.sub_league_id = 2;
    award.award_id = 5;
    award.year = 2031;
    award.season = 2030;
    award.position = 6;
    award.day = 28;
    award.month = 9;
    // Numbers are stored low byte first: season 2030 is 0x07EE, so EE 07, and year 2031 is EF 07.
    // Their different values would reveal a swap.
    const BYTES expected = {0x04, 0x03, 0x02, 0x01, 9, 0, 0, 0, 0xEE, 0x07, 2, 5, 0xEF, 0x07, 28, 9, 6};
    EXPECT_EQ(bytes_of(award), expected);
    EXPECT_EQ(int32_t(expected.size()), PLAYER_AWARD_STORED_SIZE);

    PLAYER_AWARD back;
    MEMORY_DEVICE device(expected.data(), int32_t(expected.size()));
    ASSERT_TRUE(back.get_from_data_device(&device));
    EXPECT_EQ(back.season, 2030);
    EXPECT_EQ(back.year, 2031);
    EXPECT_EQ(back.sub_league_id, 2);
    EXPECT_EQ(back.position, 6);
    EXPECT_EQ(bytes_of(back), expected);
}

TEST(PlayerSubRecords, OpenStreakStoresZeroEndDate)
{
    PLAYER_STREAK streak;
    streak.league_id = 3;
    streak.streak_id = 0;
    streak.value = 17;
    streak.started.set_date(5, 2030, 4);
    const BYTES bytes = bytes_of(streak);
    ASSERT_EQ(int32_t(bytes.size()), PLAYER_STREAK_STORED_SIZE);
    // The league takes bytes 0 to 3 and the kind byte 4, so the length is at 5, has_ended at 6 and
    // the start date from 7.
    EXPECT_EQ(bytes[5], 17);
    EXPECT_EQ(bytes[7], 4);  // started: day, month
    EXPECT_EQ(bytes[8], 5);
    EXPECT_EQ(BYTES(bytes.end() - 7, bytes.end()), BYTES(7, 0));

    PLAYER_STREAK back;
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    ASSERT_TRUE(back.get_from_data_device(&device));
    EXPECT_FALSE(back.ended.is_set());
    EXPECT_TRUE(back.started.equals(streak.started));
    EXPECT_EQ(bytes_of(back), bytes);  // still all zero after a load
}

TEST(PlayerSubRecords, FixedSizesAndRoundTrips)
{
    PLAYER_EVENT event;
    event.date.set_date(7, 2029, 14);
    event.points = -12;
    event.kind = 19;
    REAL_FIELDING_RATINGS ratings;
    ratings.year = 1961;
    ratings.line_code = 8;
    ratings.imported_count = 151;
    // Gives 0.25 to 1.5, all different and exact in binary, so a changed order shows and the last
    // value can be compared with ==.
    for (int i = 0; i < REAL_FIELDING_VALUES; i++)
        ratings.imported_values[i] = 0.25 * (i + 1);

    struct CASE {
        DATA_DEVICE_CLIENT* record;
        DATA_DEVICE_CLIENT* empty;
        int32_t size;
    };
    PLAYER_EVENT event_back;
    REAL_FIELDING_RATINGS ratings_back;
    for (const CASE& c : {CASE{&event, &event_back, PLAYER_EVENT_STORED_SIZE},
                          CASE{&ratings, &ratings_back, REAL_FIELDING_RATINGS_STORED_SIZE}}) {
        const BYTES bytes = bytes_of(*c.record);
        ASSERT_EQ(int32_t(bytes.size()), c.size);
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        ASSERT_TRUE(c.empty->get_from_data_device(&device));
        EXPECT_EQ(bytes_of(*c.empty), bytes);

        // A record cut short fails.
        MEMORY_DEVICE short_device(bytes.data(), int32_t(bytes.size()) - 8);
        // Eight bytes less leave the event 2 of its 10, so it fails inside the date; the ratings
        // keep 45 of 53 and lose just the last double.
        EXPECT_FALSE(c.empty->get_from_data_device(&short_device));
        EXPECT_TRUE(short_device.error);
    }
    // Read after the failed loads into the same objects, so these also show that the fields not
    // reached kept their earlier values.
    EXPECT_EQ(event_back.points, -12);
    EXPECT_EQ(ratings_back.imported_values[5], 1.5);
}

}  // namespace
