/*
 * Checks the distance against known pairs of places and the stored record by writing, measuring,
 * rereading and truncating it. Both tests work on objects of their own and need no world. The byte
 * count in the second one pins the record layout, so a field added to the record must be added to
 * that sum too.
 */
#include "model/world/school.h"

#include <gtest/gtest.h>

#include "model/world/geography.h"

namespace {

TEST(School, DistanceToACity)
{
    SCHOOL school;
    CITY city;
    struct CASE {
        double school_latitude, school_longitude, city_latitude, city_longitude;
        int32_t miles;
    } cases[] = {
        {0, 0, 40.7, -74.0, 1099},          // the school has no coordinates
        {40.7, -74.0, 0, 0, 1099},          // the city has none
        {40.7, -74.0, 40.7, -74.0, 0},      // the same place
        {40.0, -75.0, 41.0, -75.0, 69},     // one degree north
        {40.71, -74.01, 34.05, -118.24, 2443},  // New York to Los Angeles
    };
    for (const CASE& c : cases) {
        school.latitude = c.school_latitude;
        school.longitude = c.school_longitude;
        city.latitude = c.city_latitude;
        city.longitude = c.city_longitude;
        EXPECT_EQ(school.get_distance(&city), c.miles) << c.city_latitude;
    }
    // A null city takes the same way out as missing coordinates.
    EXPECT_EQ(school.get_distance(nullptr), 1099);
}

TEST(School, StoredRecordRoundTripsWithoutTheWorkingDistance)
{
    SCHOOL school;
    school.school_id = 12;
    school.school_name.set("Central High");
    school.city_name.set("Springfield");
    school.region_name.set("IL");
    school.nickname.set("Owls");
    school.latitude = 39.8;
    school.longitude = -89.6;
    school.competition_level = 4;
    school.frequency = 70;
    school.nation_ID = 3;
    school.association.set("IHSA");
    school.conference.set("Central");
    school.college = 0;
    // Not the default, so the 0 found in the copy below proves that the value stayed out of the
    // record.
    school.distance = 55;

    MEMORY_DEVICE device;
    ASSERT_TRUE(school.put_to_data_device(&device));
    // A string takes four bytes of length plus its text; the sum here is 95.
    EXPECT_EQ(device.size(), 4 + (4 + 12) + (4 + 11) + (4 + 2) + (4 + 4) + 1 + 16 + 2 + 4 + 4 + (4 + 4) + (4 + 7));
    device.seek(0, false);
    SCHOOL copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    EXPECT_EQ(copy.school_id, 12);
    EXPECT_STREQ(copy.school_name.c_str(), "Central High");
    EXPECT_STREQ(copy.nickname.c_str(), "Owls");
    EXPECT_EQ(copy.latitude, 39.8);
    EXPECT_EQ(copy.frequency, 70);
    EXPECT_EQ(copy.nation_ID, 3);
    EXPECT_STREQ(copy.conference.c_str(), "Central");
    EXPECT_EQ(copy.distance, 0u);

    // Every shorter copy fails.
    for (int32_t length = 0; length < device.size(); length += 7) {
        // Cuts fall at 0, 7, 14 and so on up to 91 of the 95 bytes, so they end inside numbers,
        // string lengths and text alike.
        MEMORY_DEVICE part(device.data(), length);
        SCHOOL partial;
        EXPECT_FALSE(partial.get_from_data_device(&part)) << length;
    }
}

}  // namespace
