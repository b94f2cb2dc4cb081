/*
 * Checks the stored form of a weather record by writing a filled one to a memory device and
 * reading it back. One test pins the byte size, the zero tail and the values that return; the
 * other cuts the same record short at each possible length and expects the read to fail.
 */
#include "model/world/weather.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Temperatures climb from 30 to 74 and rain from 0 to 11, so swapped tables or a shifted month
// would change a value checked later.
WEATHER make_weather()
{
    WEATHER weather;
    weather.weather_id = 7;
    weather.deleted = 1;
    for (int month = 0; month < 12; month++) {
        weather.temperature[month] = int16_t(30 + month * 4);
        weather.rain[month] = int16_t(month);
    }
    weather.wind = 11;
    weather.nation_id = 4;
    weather.city.set("Boston");
    weather.region.set("Massachusetts");
    return weather;
}

TEST(Weather, RecordRoundTripsAndEndsWithFourZeroBytes)
{
    WEATHER weather = make_weather();
    MEMORY_DEVICE device;
    ASSERT_TRUE(weather.put_to_data_device(&device));
    // id, deleted, 24 months, wind, nation, two strings, reserved
    ASSERT_EQ(device.size(), 4 + 1 + 48 + 2 + 4 + (4 + 6) + (4 + 13) + 4);
    // The record is 90 bytes, so the tail starts at offset 86.
    const uint8_t* end = device.data() + device.size() - 4;
    EXPECT_EQ(end[0] | end[1] | end[2] | end[3], 0);

    // The reserved bytes are skipped whatever they hold.
    std::vector<uint8_t> bytes(device.data(), device.data() + device.size());
    std::memset(bytes.data() + bytes.size() - 4, 0xAB, 4);
    MEMORY_DEVICE input(bytes.data(), int32_t(bytes.size()));
    WEATHER read;
    ASSERT_TRUE(read.get_from_data_device(&input));
    EXPECT_EQ(input.remaining(), 0);
    EXPECT_EQ(read.weather_id, 7);
    EXPECT_EQ(read.deleted, 1);
    EXPECT_EQ(read.temperature[11], 74);
    EXPECT_EQ(read.rain[5], 5);
    EXPECT_EQ(read.wind, 11);
    EXPECT_EQ(read.nation_id, 4);
    EXPECT_STREQ(read.city.c_str(), "Boston");
    EXPECT_STREQ(read.region.c_str(), "Massachusetts");
}

TEST(Weather, EveryTruncatedRecordFails)
{
    WEATHER weather = make_weather();
    MEMORY_DEVICE device;
    ASSERT_TRUE(weather.put_to_data_device(&device));
    // Lengths run from 0 to 89. Those from 86 to 89 lose only reserved bytes, which the reader
    // must still demand although it ignores their values.
    for (int32_t length = 0; length < device.size(); length++) {
        MEMORY_DEVICE input(device.data(), length);
        WEATHER read;
        EXPECT_FALSE(read.get_from_data_device(&input)) << length;
    }
}

}  // namespace
