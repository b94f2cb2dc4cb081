/*
 * Checks a park's stored record, its default and random creation, its weather, its exported row
 * and its pictures. Old records are written by hand in the layout of their version and read back
 * through PARK, while the newest layout goes through PARK's own writer. Creation draws random
 * numbers, so those tests script the draws in the exact order the park code asks for them. The
 * file version, the current database and world, and the random script are globals, which the
 * fixtures set before a test and put back after it.
 */
#include "model/world/park.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/team/team.h"

#include "model/database/database.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/ptrarray.h"

namespace {

// Byte offset of the 92 reserved bytes in a record whose three strings have
// these lengths: the fixed fields before them plus the day ball spots.
int32_t reserved_offset(int32_t strings_length)
{
    // In file order: id, deleted byte, gender, size and batter spots, bases, fielders, eight
    // factors, twelve months of temperature and rain, wind, seven distances with wall heights,
    // strings, nation and capacity, type and foul ground, turf, 100 ball spots, two reserved
    // words. The fixed part is 638 bytes, so strings of 25 bytes put the reserved bytes at 663.
    return 4 + 1 + 4 + 12 + 12 + 40 + 64 + 48 + 4 + 28 + strings_length + 8 + 4 + 1 + 400 + 8;
}

// Writes the 64 bytes of a block before its ball spots: 6 shorts, 3 bases and 10 fielders. The
// block keeps x and y in separate arrays but the file alternates them, so they are written in
// pairs.
void put_spots(DATA_DEVICE* out, const PARK_COORDINATES& block)
{
    const int16_t head[6] = {block.dimensions_x,  block.dimensions_y,   block.batter_left_x,
                             block.batter_left_y, block.batter_right_x, block.batter_right_y};
    for (int16_t value : head)
        write_short(out, value);
    for (int i = 0; i < 3; i++) {
        write_short(out, block.bases_x[i]);
        write_short(out, block.bases_y[i]);
    }
    for (int i = 0; i < 10; i++) {
        write_short(out, block.positions_x[i]);
        write_short(out, block.positions_y[i]);
    }
}

// Kept apart from put_spots because version 2 records have the spots but no ball locations. The
// 100 pairs of shorts take 400 bytes.
void put_balls(DATA_DEVICE* out, const PARK_COORDINATES& block)
{
    for (int i = 0; i < PARK_BALL_LOCATIONS; i++) {
        write_short(out, block.ball_x[i]);
        write_short(out, block.ball_y[i]);
    }
}

// A record as a parks.dat of the given version holds it, written field by
// field the way those files were laid out.
void put_old_record(DATA_DEVICE* out, const PARK& park, int32_t version)
{
    write_long(out, park.park_id);
    // The flag takes a single byte in the file, and so does turf further down; a wider write would
    // shift everything after it.
    write_char(out, park.deleted);
    write_long(out, park.gender);
    put_spots(out, park.day);
    for (double factor : {park.avg, park.avg_l, park.avg_r, park.d, park.t, park.hr, park.hr_r, park.hr_l})
        write_double(out, factor);
    for (int month = 0; month < 12; month++) {
        write_short(out, park.temperature[month]);
        write_short(out, park.rain[month]);
    }
    write_short(out, park.wind);
    write_short(out, park.wind_direction);
    for (int i = 0; i < 7; i++) {
        write_short(out, park.distances[i]);
        write_short(out, park.wall_heights[i]);
    }
    KELM_STRING(park.name).put_to_data_device(out);
    KELM_STRING(park.picture).put_to_data_device(out);
    KELM_STRING(park.picture_night).put_to_data_device(out);
    write_long(out, park.nation_id);
    write_long(out, park.capacity);
    write_short(out, park.type);
    write_short(out, park.foul_ground);
    write_char(out, park.turf);
    // Version 2 goes straight on to the reserved words here, so a reader that expected ball spots
    // would take the wrong bytes for the rest of the record.
    if (version >= 3)
        put_balls(out, park.day);
    write_long(out, park.reserved[0]);
    write_long(out, park.reserved[1]);
    // Not zero, so that a reader which took these bytes for data would show it. The newest writer
    // puts 92 zeros here.
    const uint8_t junk[92] = {1, 2, 3};
    out->write(junk, 92);
    // The night block follows the reserved bytes rather than the day block, because each version
    // added its fields at the end of the record.
    if (version >= 4) {
        put_spots(out, park.night);
        put_balls(out, park.night);
    }
    // The last addition made here. The diagram's name and block are not written for any version,
    // so the reader has to supply them.
    if (version >= 5) {
        write_double(out, park.latitude);
        write_double(out, park.longitude);
    }
}

// Builds a park whose stored fields mostly differ from one another, so that two swapped fields
// show up after reading. The tests compare against these literals, so a changed value has to be
// changed there as well.
PARK make_stored_park()
{
    PARK park;
    park.park_id = 3;
    park.gender = 1;
    park.day.batter_left_x = 11;
    park.day.batter_left_y = 12;
    park.day.bases_x[2] = 13;
    park.day.positions_y[9] = 14;
    for (int i = 0; i < PARK_BALL_LOCATIONS; i++) {
        // Each array starts at its own hundred, so a value tells where it came from: 786 can only
        // be the night x of location 86. That x must not be 0, since a version 5 record with 0
        // there is read back with a default spot.
        park.day.ball_x[i] = int16_t(500 + i);
        park.day.ball_y[i] = int16_t(600 + i);
        park.night.ball_x[i] = int16_t(700 + i);
        park.diagram.ball_y[i] = int16_t(800 + i);
    }
    park.night.batter_right_y = 21;
    park.diagram.dimensions_x = 640;
    park.avg = 1.01;
    park.hr_l = 0.97;
    park.temperature[7] = 81;
    park.rain[0] = 9;
    park.wind = 8;
    park.wind_direction = 4;
    park.distances[3] = 410;
    park.wall_heights[6] = 12;
    park.name.set("Abc");
    park.picture.set("p.jpg");
    park.picture_night.set("n.jpg");
    park.picture_diagram.set("d.png");
    park.nation_id = 2;
    park.capacity = 41000;
    park.type = 2;
    park.foul_ground = 5;
    park.turf = 0;
    park.reserved[0] = 77;
    park.reserved[1] = 78;
    park.latitude = 42.35;
    park.longitude = -71.1;
    return park;
}

// Gives each test the newest file version, no database or world, and a fixed random seed. Fixtures
// derived from it call its SetUp first and then add what they need.
class Park : public ::testing::Test {
protected:
    void SetUp() override
    {
        parks_file_version = PARKS_FILE_VERSION;
        current_database = nullptr;
        current_world = nullptr;
        duva_srand(1);
    }
    void TearDown() override
    {
        parks_file_version = PARKS_FILE_VERSION;
        // Takes the script away, so that draws left over from one test do not reach the next.
        set_random_script(nullptr, 0);
    }

    // Values are the raw draws, from 0 for the lowest result to 32767 for the highest, used in the
    // order the code asks. One draw more or less in the park code shifts the meaning of all that
    // follow, so the lists below must change with it.
    void script(std::vector<int32_t> values) { set_random_script(values.data(), int(values.size())); }

    // Writes the park as the given version, then reads it into a new one. The reader learns the
    // layout from the global parks_file_version, which is why that is set before the read; it
    // stays at the old version until TearDown.
    PARK read_version(const PARK& stored, int32_t version, MEMORY_DEVICE* bytes)
    {
        put_old_record(bytes, stored, version);
        bytes->seek(0, false);
        parks_file_version = version;
        PARK park;
        EXPECT_TRUE(park.get_from_data_device(bytes));
        // Nothing may be left over: parks follow one another in a file, so a reader that stopped
        // short would spoil the next record.
        EXPECT_EQ(bytes->remaining(), 0);
        return park;
    }
};

TEST_F(Park, NewestRecordRoundTripsWith92ZeroBytes)
{
    PARK park = make_stored_park();
    MEMORY_DEVICE device;
    ASSERT_TRUE(park.put_to_data_device(&device));
    // A string is stored as a 4-byte length and its characters: 7 bytes for "Abc" and 9 for each
    // of the two picture names.
    const int32_t strings = (4 + 3) + (4 + 5) + (4 + 5);
    const int32_t offset = reserved_offset(strings);
    // After the reserved bytes come the night block (64 + 400), latitude and longitude (16), the
    // diagram's name (4 + 5) and the diagram block (464). With the offset of 663 that makes 1708
    // bytes.
    ASSERT_EQ(device.size(), offset + 92 + 464 + 16 + (4 + 5) + 464);
    for (int i = 0; i < 92; i++)
        ASSERT_EQ(device.data()[offset + i], 0) << i;
    // The word ends just before the reserved bytes. Its first byte holds 78 because numbers are
    // stored low byte first.
    EXPECT_EQ(device.data()[offset - 4], 78);  // the second reserved word

    device.seek(0, false);
    PARK read;
    ASSERT_TRUE(read.get_from_data_device(&device));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(read.park_id, 3);
    EXPECT_EQ(read.gender, 1);
    EXPECT_EQ(read.day.batter_left_y, 12);
    EXPECT_EQ(read.day.bases_x[2], 13);
    EXPECT_EQ(read.day.positions_y[9], 14);
    EXPECT_EQ(read.day.ball_x[99], 599);
    EXPECT_EQ(read.night.batter_right_y, 21);
    EXPECT_EQ(read.night.ball_x[86], 786);
    EXPECT_EQ(read.diagram.dimensions_x, 640);
    EXPECT_EQ(read.diagram.ball_y[86], 886);
    EXPECT_DOUBLE_EQ(read.avg, 1.01);
    EXPECT_DOUBLE_EQ(read.hr_l, 0.97);
    EXPECT_EQ(read.temperature[7], 81);
    EXPECT_EQ(read.rain[0], 9);
    EXPECT_EQ(read.wind_direction, 4);
    EXPECT_EQ(read.distances[3], 410);
    EXPECT_EQ(read.wall_heights[6], 12);
    EXPECT_STREQ(read.picture_night.c_str(), "n.jpg");
    EXPECT_STREQ(read.picture_diagram.c_str(), "d.png");
    EXPECT_EQ(read.capacity, 41000);
    EXPECT_EQ(read.type, 2);
    EXPECT_EQ(read.foul_ground, 5);
    EXPECT_EQ(read.reserved[1], 78);
    EXPECT_DOUBLE_EQ(read.longitude, -71.1);
}

TEST_F(Park, EveryTruncatedRecordFails)
{
    PARK park = make_stored_park();
    MEMORY_DEVICE device;
    ASSERT_TRUE(park.put_to_data_device(&device));
    // Cuts the record at every length short of the full one, so the end falls inside each field in
    // turn, strings and their lengths included. Both the result and the device's error flag must
    // report it.
    for (int32_t length = 0; length < device.size(); length++) {
        MEMORY_DEVICE input(device.data(), length);
        PARK read;
        EXPECT_FALSE(read.get_from_data_device(&input)) << length;
        EXPECT_TRUE(input.error) << length;
    }
}

// A picture name that would leave the ballpark picture folder is read as
// the shipped default; a bare name, or none, is kept as stored.
TEST_F(Park, PictureNamesAreConfinedToTheBallparkFolder)
{
    struct CASE {
        // The same name is stored for all three pictures, and a refused one comes back as three
        // different defaults, which shows that each picture has its own. Both kinds of slash are
        // refused, as are "." and ".." alone, while two dots inside a name are harmless and stay.
        const char* stored;
        const char* day;      // read back as the day picture
        const char* night;    // read back as the night picture
        const char* diagram;  // read back as the diagram
    } cases[] = {
        {"../x.jpg", "default_grass.jpg", "default_night.jpg", "default_diagram.png"},
        {"/etc/passwd", "default_grass.jpg", "default_night.jpg", "default_diagram.png"},
        {"pics\\fenway.jpg", "default_grass.jpg", "default_night.jpg", "default_diagram.png"},
        {"..", "default_grass.jpg", "default_night.jpg", "default_diagram.png"},
        {".", "default_grass.jpg", "default_night.jpg", "default_diagram.png"},
        // A stored bare name stays, the old shared default among them.
        {"default_grass.jpg", "default_grass.jpg", "default_grass.jpg", "default_grass.jpg"},
        {"fenway..day.jpg", "fenway..day.jpg", "fenway..day.jpg", "fenway..day.jpg"},
        {"", "", "", ""},
    };
    for (const CASE& c : cases) {
        PARK park = make_stored_park();
        park.picture.set(c.stored);
        park.picture_night.set(c.stored);
        park.picture_diagram.set(c.stored);
        MEMORY_DEVICE device;
        ASSERT_TRUE(park.put_to_data_device(&device));
        device.seek(0, false);
        PARK read;
        ASSERT_TRUE(read.get_from_data_device(&device)) << c.stored;
        EXPECT_EQ(device.remaining(), 0) << c.stored;
        EXPECT_STREQ(read.picture.c_str(), c.day) << c.stored;
        EXPECT_STREQ(read.picture_night.c_str(), c.night) << c.stored;
        EXPECT_STREQ(read.picture_diagram.c_str(), c.diagram) << c.stored;
    }
}

TEST_F(Park, VersionTwoRecordGetsDefaultBallSpotsAndNightEqualsDay)
{
    // The surface matters because version 2 holds no ball spots: the reader fills them in from the
    // defaults for grass or for turf.
    for (uint8_t turf : {uint8_t(0), uint8_t(1)}) {
        PARK stored = make_stored_park();
        stored.turf = turf;
        MEMORY_DEVICE bytes;
        PARK park = read_version(stored, 2, &bytes);
        // stored batter, base and fielder spots stay
        EXPECT_EQ(park.day.batter_left_x, 11);
        EXPECT_EQ(park.day.bases_x[2], 13);
        EXPECT_EQ(park.day.positions_y[9], 14);
        // ball spots of the surface's default picture
        EXPECT_EQ(park.day.ball_x[0], turf ? 356 : 357);
        EXPECT_EQ(park.day.ball_y[0], turf ? 342 : 310);
        EXPECT_EQ(park.day.ball_x[86], turf ? 332 : 316);
        EXPECT_EQ(park.day.ball_y[86], turf ? 448 : 426);
        // The night block equals the finished day block, so the copy has to come after the ball
        // spots are filled in; made earlier, it would carry none of them.
        EXPECT_EQ(park.night.batter_left_x, 11);
        EXPECT_EQ(park.night.ball_x[86], park.day.ball_x[86]);
        EXPECT_EQ(park.night.ball_y[2], park.day.ball_y[2]);
        EXPECT_STREQ(park.picture_diagram.c_str(), "default_diagram.png");
        EXPECT_EQ(park.latitude, 0.0);
    }
}

TEST_F(Park, VersionThreeNightIsTheDayBlock)
{
    PARK stored = make_stored_park();
    MEMORY_DEVICE bytes;
    PARK park = read_version(stored, 3, &bytes);
    // Version 3 does hold the day's ball spots, so location 40 is the stored 500 + 40 and not a
    // default, and the night takes it over in place of its own 740.
    EXPECT_EQ(park.day.ball_x[40], 540);
    EXPECT_EQ(park.night.ball_x[40], 540);
    EXPECT_EQ(park.night.batter_left_y, 12);
    EXPECT_EQ(park.night.batter_right_y, 0);  // the stored night value was never in the file
}

TEST_F(Park, VersionFiveRecordGetsTheDefaultDiagramAndRepairsLocation86)
{
    PARK stored = make_stored_park();
    // An x of 0 at location 86 marks the spot as unset. The y values 5 and 6 are there to show
    // that the whole spot is replaced, not just its x.
    stored.day.ball_x[86] = 0;
    stored.day.ball_y[86] = 5;
    stored.night.ball_x[86] = 0;
    stored.night.ball_y[86] = 6;
    MEMORY_DEVICE bytes;
    PARK park = read_version(stored, 5, &bytes);
    // The repaired spot is 332,448 although this park has grass, whose default spot for a version
    // 2 record is 316,426. Day and night get the same one.
    EXPECT_EQ(park.day.ball_x[86], 332);
    EXPECT_EQ(park.day.ball_y[86], 448);
    EXPECT_EQ(park.night.ball_x[86], 332);
    EXPECT_EQ(park.night.ball_y[86], 448);
    EXPECT_EQ(park.night.ball_x[85], 785);  // the rest of the night block is its own
    EXPECT_DOUBLE_EQ(park.latitude, 42.35);
    EXPECT_DOUBLE_EQ(park.longitude, -71.1);
    EXPECT_STREQ(park.picture_diagram.c_str(), "default_diagram.png");
    // The diagram block comes entirely from the defaults, since version 5 stores none.
    EXPECT_EQ(park.diagram.batter_left_x, 323);
    EXPECT_EQ(park.diagram.batter_right_y, 447);
    EXPECT_EQ(park.diagram.positions_x[9], 382);
    EXPECT_EQ(park.diagram.ball_x[0], 331);
    EXPECT_EQ(park.diagram.ball_y[86], 512);
}

TEST_F(Park, RatingBands)
{
    struct CASE {
        // Given to both avg and hr, the two factors set here. The values sit near the edges of the
        // bands: 1.15 still rates 2 and 1.16 rates 3, while 0.88 still rates -2 and 0.87 rates -3.
        double value;
        int32_t rating;
    } cases[] = {{1.0, 0}, {1.16, 3}, {1.15, 2}, {1.09, 2}, {1.05, 1}, {1.03, 0},
                 {0.98, 0}, {0.95, -1}, {0.90, -2}, {0.88, -2}, {0.87, -3}};
    for (const CASE& c : cases) {
        PARK park;
        park.avg = park.hr = c.value;
        EXPECT_EQ(park.get_park_rating(), c.rating) << c.value;
    }
}

TEST_F(Park, DefaultParkForNoTeam)
{
    PARK park;
    // The one draw is for the wind: the highest gives direction 8, the lowest gives 1 in the tests
    // below. The fences, walls and factors of a default park are fixed.
    script({32767});
    park.create_default_park(0);
    EXPECT_STREQ(park.name.c_str(), "Field of Dreams");
    EXPECT_EQ(park.wind_direction, 8);
    EXPECT_EQ(park.capacity, PARK_DEFAULT_CAPACITY);
    const int16_t distances[7] = {320, 340, 385, 405, 370, 330, 315};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(park.distances[i], distances[i]);
        EXPECT_EQ(park.wall_heights[i], 8);
    }
    EXPECT_DOUBLE_EQ(park.hr_r, 1.0);
    EXPECT_STREQ(park.picture.c_str(), "default_grass.jpg");
    EXPECT_STREQ(park.picture_night.c_str(), "default_night.jpg");
    EXPECT_STREQ(park.picture_diagram.c_str(), "default_diagram.png");
    EXPECT_EQ(park.day.batter_left_x, 337);
    EXPECT_EQ(park.day.positions_x[5], 47);
    EXPECT_EQ(park.night.bases_y[0], 315);
    EXPECT_EQ(park.day.ball_y[86], 426);
    EXPECT_EQ(park.diagram.bases_x[1], 240);
}

TEST_F(Park, RandomSymmetricParkStaysInItsDistanceRanges)
{
    // q, coin (symmetric), four side factors, seven fences, then high centre
    // wall (no), doubles, triples, roof, surface, wind.
    struct CASE {
        // Used for all seven fences, so the two cases show both ends of each range. The ends are 9
        // apart at every fence, as from 326 to 335 on the left-field line.
        int32_t fence_draw;
        int16_t distances[7];
    } cases[] = {
        {0, {326, 357, 396, 422, 391, 352, 321}},
        {32767, {335, 366, 405, 431, 400, 361, 330}},
    };
    for (const CASE& c : cases) {
        PARK park;
        script({0, 0, 0, 0, 0, 0, c.fence_draw, c.fence_draw, c.fence_draw, c.fence_draw, c.fence_draw,
                c.fence_draw, c.fence_draw, 32767, 0, 0, 32767, 32767, 0});
        park.create_random_park(0, 3, 3, 3, 3, true);
        for (int i = 0; i < 7; i++) {
            EXPECT_EQ(park.distances[i], c.distances[i]) << i;
            EXPECT_EQ(park.wall_heights[i], 9) << i;
        }
        EXPECT_NEAR(park.avg_l, 0.98, 1e-9);
        EXPECT_NEAR(park.avg, 0.98, 1e-9);
        // With a rating of 3 this is 3 * 0.066 + 0.8 - 0.05 = 0.948, and the triples are 3 * 0.1 +
        // 0.7 - 0.05 = 0.95. The 0.05 comes off because both were given the lowest draw.
        EXPECT_NEAR(park.d, 0.948, 1e-9);
        EXPECT_NEAR(park.t, 0.95, 1e-9);
        EXPECT_EQ(park.capacity, PARK_DEFAULT_CAPACITY);
        EXPECT_EQ(park.type, 0);
        EXPECT_EQ(park.turf, 0);
        EXPECT_EQ(park.wind_direction, 1);
        EXPECT_STREQ(park.name.c_str(), "Field of Dreams");
        EXPECT_STREQ(park.picture.c_str(), "default_grass.jpg");
        // The last argument was true, so the default coordinates were filled in as well.
        EXPECT_EQ(park.day.batter_right_x, 140);
    }
}

TEST_F(Park, RandomShortRightFieldShiftsFencesAndWalls)
{
    PARK park;
    // q = 2 and a failed coin: shape 1; every later draw its lowest value
    // except the high centre wall.
    script({16384, 32767, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0,  // left line with its push
            0, 0, 0, 0, 0, 0, 0,  // centre has no push
            0, 0, 0,              // three wall coins, then the gap's cut
            32767});
    park.create_random_park(0, 3, 3, 3, 3, false);
    // Against the lowest symmetric fences above, the three on the left stand 6 farther out (326
    // becomes 332), centre stays at 422, and the three on the right come 6 closer (321 becomes
    // 315).
    const int16_t distances[7] = {332, 363, 402, 422, 385, 346, 315};
    const int16_t walls[7] = {17, 17, 13, 9, 8, 6, 6};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(park.distances[i], distances[i]) << i;
        EXPECT_EQ(park.wall_heights[i], walls[i]) << i;
    }
    // The shape gives each side its own factor: 0.24 + 0.85 - 0.02 = 1.07 for left-handers'
    // averages and 0.105 + 0.85 - 0.02 = 0.935 for right-handers'.
    EXPECT_NEAR(park.avg_l, 3 * 0.08 + 0.85 - 0.02, 1e-9);
    EXPECT_NEAR(park.avg_r, 3 * 0.035 + 0.85 - 0.02, 1e-9);
    EXPECT_EQ(park.day.batter_left_x, 0);  // coordinates not reset
}

TEST_F(Park, RandomizingANamedTurfParkKeepsItsIdentity)
{
    PARK park;
    park.name.set("Old Yard");
    park.picture.set("yard.jpg");
    park.picture_night.set("yard_n.jpg");
    park.type = 2;
    park.turf = 1;
    park.wind_direction = 5;
    park.capacity = 30500;
    // The second round starts from the result of the first and must end the same, so nothing adds
    // up from one call to the next.
    for (int call = 0; call < 2; call++) {
        // symmetric, high centre wall (+4), lowest doubles and triples
        script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        park.create_random_park(0, 0, 3, 3, 3, false);
        EXPECT_STREQ(park.name.c_str(), "Old Yard");
        EXPECT_STREQ(park.picture.c_str(), "yard.jpg");
        EXPECT_STREQ(park.picture_night.c_str(), "yard_n.jpg");
        EXPECT_EQ(park.type, 2);
        EXPECT_EQ(park.turf, 1);
        EXPECT_EQ(park.wind_direction, 5);
        EXPECT_EQ(park.capacity, 30500);
        // The usual 9 plus the 4 of the high centre wall.
        EXPECT_EQ(park.wall_heights[3], 13);
        // Turf adds 0.15 to the doubles and 0.25 to the triples of a grass park, which makes 1.098
        // and 1.2.
        EXPECT_NEAR(park.d, 3 * 0.066 + 0.8 - 0.05 + 0.15, 1e-9);
        EXPECT_NEAR(park.t, 3 * 0.1 + 0.7 - 0.05 + 0.25, 1e-9);
    }
}

// One team, "Boston Owls", in league 5 of a world in 1990.
class ParkOfATeam : public Park {
protected:
    void SetUp() override
    {
        // Has to come first, since it sets the current database and world to null; called last, it
        // would undo the two assignments at the end.
        Park::SetUp();
        TEAM* team = new TEAM("Boston", "BOS", "Owls");
        team->team_id = 1;
        team->league_id = 5;
        database.teams.add(team);
        database.world = new WORLD(&database);
        league = new LEAGUE;
        league->league_id = 5;
        database.world->leagues.add(league);
        database.world->current_date.set_date(4, 1990, 1);
        current_database = &database;
        current_world = database.world;
    }
    void TearDown() override
    {
        // The globals point into this fixture, whose database goes away with it, so they are
        // cleared before anything else can follow them.
        current_world = nullptr;
        current_database = nullptr;
        Park::TearDown();
    }
    DATABASE database{"test"};
    // Kept so that a test can change the league's attendance before it creates a park.
    LEAGUE* league = nullptr;
};

TEST_F(ParkOfATeam, DefaultParkTakesTheTeamNameAndTheLeagueCrowd)
{
    league->rules_average_attendance = 30333;  // 45499.5 seats round to 45500
    PARK park;
    script({0, 32767, 0});
    park.create_default_park(1);
    EXPECT_STREQ(park.name.c_str(), "Owls Grounds");
    EXPECT_EQ(park.capacity, 45000);

    PARK renamed;
    // A park that already has a name keeps it behind the team's nickname instead of getting a
    // drawn one.
    renamed.name.set("Old Yard");
    script({0, 32767, 32767, 32767, 32767});
    renamed.create_default_park(1);
    EXPECT_STREQ(renamed.name.c_str(), "Owls Old Yard");

    // Without an attendance there is nothing to work the seats out from, so the default capacity
    // stands in.
    league->rules_average_attendance = 0;
    PARK empty_league;
    script({0, 0});
    empty_league.create_default_park(1);
    EXPECT_EQ(empty_league.capacity, PARK_DEFAULT_CAPACITY);
}

TEST_F(ParkOfATeam, RandomParkCapacityRoofAndName)
{
    struct CASE {
        uint32_t attendance;
        // Attendance times 1.46 under these draws: 30000 gives 43800 and 20000 gives 29200.
        int32_t capacity;
        int16_t type;
        uint8_t turf;
        const char* picture;
        const char* night;  // a turf park has no night picture of its layout
    } cases[] = {
        // 30000 x 1.46: big enough for a roof, and a dome always has turf
        {30000, 43800, 1, 1, "default_turf.jpg", "default_turf.jpg"},
        // 20000 x 1.46: too small for a roof; the second roof draw is not made
        {20000, 29200, 0, 0, "default_grass.jpg", "default_night.jpg"},
    };
    for (const CASE& c : cases) {
        league->rules_average_attendance = c.attendance;
        PARK park;
        std::vector<int32_t> draws = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32767, 0, 0, 0};
        // The second roof draw is asked for only when the park gets a roof. Without this value the
        // surface, wind and name would each use the draw meant for the one after it.
        if (c.type != 0)
            draws.push_back(0);  // dome rather than retractable roof
        draws.insert(draws.end(), {32767, 0, 32767, 0});  // no drawn turf, wind, name coins
        script(draws);
        park.create_random_park(1, 3, 3, 3, 3, false);
        EXPECT_EQ(park.capacity, c.capacity);
        EXPECT_EQ(park.type, c.type);
        // The surface draw of 32767 says grass, yet the dome still ends up with turf.
        EXPECT_EQ(park.turf, c.turf);
        EXPECT_STREQ(park.picture.c_str(), c.picture);
        EXPECT_STREQ(park.picture_night.c_str(), c.night);
        EXPECT_EQ(park.wind_direction, 1);
        EXPECT_STREQ(park.name.c_str(), "Ballpark of Boston");
    }
}

// Stands in for a database table and records what a park sends it, as "column=text" in the order
// of the calls. The setters for numbers refuse, because a park is expected to send every value as
// text.
class TEXT_ROW : public SQLDB_TABLE {
public:
    bool set_byte(const char*, uint8_t) override { return false; }
    bool set_long(const char*, int32_t) override { return false; }
    bool set_double(const char*, double) override { return false; }
    bool set_text(const char* column, const char* text) override
    {
        cells.push_back(std::string(column) + "=" + text);
        return true;
    }
    std::vector<std::string> cells;
};

TEST_F(Park, SqlRowHoldsTheDayBlockSpotsAsText)
{
    PARK park = make_stored_park();
    park.day.positions_x[0] = -2;
    TEXT_ROW row;
    ASSERT_TRUE(park.sqldb_copy_values_into_table_object(&row));
    // One cell for each entry of park_columns, though in another order, since paired values
    // alternate here: positions_x0 is cell 13 and positions_y9 is 13 + 19 = 32.
    ASSERT_EQ(row.cells.size(), 90u);
    EXPECT_EQ(row.cells[0], "park_id=3");
    EXPECT_EQ(row.cells[3], "batter_left_x=11");
    EXPECT_EQ(row.cells[11], "bases_x2=13");
    EXPECT_EQ(row.cells[13], "positions_x0=-2");
    EXPECT_EQ(row.cells[32], "positions_y9=14");
    // Factors are written with four decimals.
    EXPECT_EQ(row.cells[33], "avg=1.0100");
    EXPECT_EQ(row.cells[40], "hr_l=0.9700");
    EXPECT_EQ(row.cells[41], "temperature0=0");
    // Temperature and rain alternate by month from cell 41 on, so month 7 is at 41 + 2 * 7 = 55.
    // Distances and wall heights do the same from cell 67, which puts distances3 at 73.
    EXPECT_EQ(row.cells[55], "temperature7=81");
    EXPECT_EQ(row.cells[65], "wind=8");
    EXPECT_EQ(row.cells[73], "distances3=410");
    EXPECT_EQ(row.cells[80], "wall_heights6=12");
    EXPECT_EQ(row.cells[81], "name=Abc");
    EXPECT_EQ(row.cells[83], "picture_night=n.jpg");
    EXPECT_EQ(row.cells[85], "capacity=41000");
    EXPECT_EQ(row.cells[87], "foul_ground=5");
    EXPECT_EQ(row.cells[88], "turf=0");
    EXPECT_EQ(row.cells[89], "gender=1");
    // A missing table is reported as a failure rather than written to.
    EXPECT_FALSE(park.sqldb_copy_values_into_table_object(nullptr));
}

class ParkWeather : public Park {
protected:
    void SetUp() override
    {
        Park::SetUp();
        // The records are made with new in add and nothing else in the fixture frees them, so the
        // list is given the callback for it.
        list.delete_callback = delete_client;
    }
    // The wind doubles as the record's tag: temperature 0 is ten times it and rain 11 equals it,
    // so a test can tell that all the values came from the same record.
    void add(int32_t nation, const char* city, const char* region, int16_t wind)
    {
        WEATHER* weather = new WEATHER;
        weather->nation_id = nation;
        weather->city.set(city);
        weather->region.set(region);
        weather->wind = wind;
        weather->temperature[0] = int16_t(wind * 10);
        weather->rain[11] = wind;
        list.add(weather);
    }
    PTRARRAY list;
};

TEST_F(ParkWeather, DomeHasFixedClimate)
{
    // A record of the right nation with wind 9, which a dome must ignore: it has 75 degrees, no
    // rain and no wind all year, and loses its wind direction too.
    add(1, "", "", 9);
    PARK park;
    park.type = 1;
    park.wind_direction = 3;
    PARK_HOME home{1, "", ""};
    park.assign_weather(&list, &home);
    for (int month = 0; month < 12; month++) {
        EXPECT_EQ(park.temperature[month], 75);
        EXPECT_EQ(park.rain[month], 0);
    }
    EXPECT_EQ(park.wind, 0);
    EXPECT_EQ(park.wind_direction, 0);
}

TEST_F(ParkWeather, BestMatchingRecord)
{
    // The order of these records is part of the test. A record of the city and state, or of the
    // state without a city, is taken at the first one found; among weaker matches the last one
    // wins. The Boston record in Ohio does not serve as Ohio's state record, so Dayton gets the
    // nation's.
    add(1, "", "", 1);                     // nation record
    add(1, "Boston", "Ohio", 2);           // same city name elsewhere
    add(1, "", "Massachusetts", 3);        // the state
    add(1, "BOSTON", "massachusetts", 4);  // city and state
    add(1, "", "", 5);                     // a later nation record
    add(2, "Paris", "", 6);                // other nation, last of the list
    struct CASE {
        PARK_HOME home;
        int16_t wind;
    } cases[] = {
        {{1, "boston", "MASSACHUSETTS"}, 3},  // the state record comes first in the list
        {{1, "Worcester", "Massachusetts"}, 3},
        {{1, "Boston", "Maine"}, 4},  // only cities match: the later one
        {{1, "Dayton", "Ohio"}, 5},   // the later nation record
        {{1, "", ""}, 5},             // no city: nation records only
        {{3, "Rome", "Lazio"}, 6},    // no record of that nation: the last one
    };
    for (const CASE& c : cases) {
        PARK park;
        // One draw for each park, used for the wind direction, which does not come from the
        // weather record.
        script({32767});
        park.assign_weather(&list, &c.home);
        EXPECT_EQ(park.wind, c.wind) << c.home.city_name;
        EXPECT_EQ(park.temperature[0], c.wind * 10);
        EXPECT_EQ(park.rain[11], c.wind);
        EXPECT_EQ(park.wind_direction, 8);
    }
}

TEST_F(ParkWeather, CityAndStateRecordWinsWhenItComesFirst)
{
    // The same two records as in the list above but the other way round: whichever of them comes
    // first is taken, so the city gets no preference over the state.
    add(1, "Boston", "Massachusetts", 4);
    add(1, "", "Massachusetts", 3);
    PARK park;
    PARK_HOME home{1, "Boston", "Massachusetts"};
    park.assign_weather(&list, &home);
    EXPECT_EQ(park.wind, 4);
}

TEST_F(ParkWeather, ParkWithoutTeamOrWeatherOnlyGetsAWindDirection)
{
    add(1, "", "", 9);
    PARK park;
    park.temperature[3] = 55;
    // Two draws, one for each call below: a direction is drawn even when no record can be used.
    script({0, 0});
    park.assign_weather(&list, nullptr);
    EXPECT_EQ(park.wind_direction, 1);
    EXPECT_EQ(park.wind, 0);
    EXPECT_EQ(park.temperature[3], 55);
    PTRARRAY empty;
    PARK_HOME home{1, "", ""};
    // The park has a home this time but the list is empty, so there is not even a last record to
    // fall back on.
    park.assign_weather(&empty, &home);
    EXPECT_EQ(park.wind, 0);
}

}  // namespace

namespace {

// Every default ball spot lies on its picture (640 x 480 for the day
// pictures, 480 x 580 for the diagram); the spots past location 86 stay unset.
TEST(ParkDefaults, BallSpotsCoverEveryLocationOnThePicture)
{
    for (uint8_t turf : {uint8_t(0), uint8_t(1)}) {
        PARK park;
        // Set before the defaults are asked for, because the surface decides which picture's ball
        // spots are filled in.
        park.turf = turf;
        park.set_default_coordinates(false);
        park.set_default_diagram_coordinates();
        struct BLOCK {
            const PARK_COORDINATES* block;
            int16_t width, height;
        } blocks[] = {{&park.day, 640, 480}, {&park.diagram, 480, 580}};
        for (const BLOCK& b : blocks) {
            for (int i = 0; i <= 86; ++i) {
                // Strictly above 0, since an unset spot holds 0 and would otherwise pass as a
                // place on the edge of the picture.
                EXPECT_GT(b.block->ball_x[i], 0) << i;
                EXPECT_LT(b.block->ball_x[i], b.width) << i;
                EXPECT_GT(b.block->ball_y[i], 0) << i;
                EXPECT_LT(b.block->ball_y[i], b.height) << i;
            }
            for (int i = 87; i < PARK_BALL_LOCATIONS; ++i)
                EXPECT_EQ(b.block->ball_x[i], 0) << i;
        }
        // The wall points run from the left-field line to the right-field line.
        for (int i = 79; i < 85; ++i)
            EXPECT_LT(park.day.ball_x[i], park.day.ball_x[i + 1]) << i;
    }
}

}  // namespace

namespace {

TEST(ParkPictures, TheShippedDefaultsLoadAtTheirSizes)
{
    const char* home = std::getenv("DUVA_HOME");
    const char* testdata = std::getenv("DUVA_TESTDATA");
    // The shipped pictures are found from this variable, so the test stops here without it; a
    // missing DUVA_HOME is replaced by /tmp.
    ASSERT_NE(testdata, nullptr);
    const std::filesystem::path user = std::filesystem::path(home ? home : "/tmp") / "park_pictures";
    // A run that stopped at a failed ASSERT never reached the clean-up at the end, so its
    // leftovers are cleared here.
    std::filesystem::remove_all(user);
    std::filesystem::create_directories(user / "ballparks");
    for (const char* name : {"default_grass.jpg", "default_night.jpg", "default_turf.jpg", "default_diagram.png"})
        std::filesystem::copy_file(std::filesystem::path(testdata) / "../../data/ballparks" / name,
                                   user / "ballparks" / name);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(user.c_str()));
    // The park looks its pictures up under this macro, so it has to name the copied folder before
    // load_pictures is called.
    add_path_macro("$MYCUSTDATA", &folder);

    PARK park;
    park.picture.set("default_grass.jpg");
    park.picture_night.set("default_turf.jpg");
    park.picture_diagram.set("default_diagram.png");
    // Loads the field picture for the night and the diagram in one call. There is a single field
    // image, day_image, which holds the night picture too.
    park.load_pictures(true);
    ASSERT_TRUE(park.day_image && park.diagram_image);
    EXPECT_EQ(park.day_image->width, 640);
    EXPECT_EQ(park.day_image->height, 480);
    EXPECT_EQ(park.diagram_image->width, 480);
    EXPECT_EQ(park.diagram_image->height, 580);

    // Every shipped field picture decodes at the design size, by day and by
    // night; a night picture that is not there shows the day picture.
    struct CASE {
        const char* day;
        const char* night;
        bool at_night;
        // False in one case only: by day a missing day picture is not replaced by the night one,
        // although at night the day picture does stand in for a missing night one.
        bool loads;
    } cases[] = {
        {"missing.jpg", "default_night.jpg", true, true},
        {"default_turf.jpg", "default_grass.jpg", true, true},
        {"default_grass.jpg", "missing.jpg", true, true},
        {"default_grass.jpg", "", true, true},
        {"missing.jpg", "default_night.jpg", false, false},
    };
    for (const CASE& c : cases) {
        PARK lit;
        lit.picture.set(c.day);
        lit.picture_night.set(c.night);
        lit.load_pictures(c.at_night);
        // The result is compared even when nothing should load, and the size is looked at only
        // when there is an image to ask.
        ASSERT_EQ(bool(lit.day_image), c.loads) << c.day << " / " << c.night;
        if (c.loads) {
            EXPECT_EQ(lit.day_image->width, 640) << c.night;
            EXPECT_EQ(lit.day_image->height, 480) << c.night;
        }
    }

    // A missing picture leaves the image as it was.
    PARK other;
    other.picture.set("missing.jpg");
    other.load_pictures(false);
    EXPECT_FALSE(other.day_image);
    EXPECT_FALSE(other.diagram_image);
    std::filesystem::remove_all(user);
}

TEST(ParkBoxPoints, TheBoxSpotsAreTakenAndTheBallsPathAndPictureSizeKept)
{
    PARK_COORDINATES set;
    set.dimensions_x = 640;
    set.dimensions_y = 480;
    // Ball spots and the picture size belong to the park and have to survive; the fielder spot
    // below is there to be replaced.
    set.ball_x[7] = 300;
    set.ball_y[99] = 12;
    set.positions_x[1] = 1;
    PARK_COORDINATES points;
    // This 500 and the ball x of 5 further down are decoys: they differ from the set's 640 and
    // 300, so copying them by mistake would show.
    points.dimensions_x = 500;
    points.batter_left_x = 70;
    points.batter_right_y = 420;
    points.bases_x[2] = 10;
    points.positions_x[1] = 245;
    points.positions_y[9] = 60;
    points.ball_x[7] = 5;

    ASSERT_TRUE(take_box_points(set, points));
    EXPECT_EQ(set.batter_left_x, 70);
    EXPECT_EQ(set.batter_right_y, 420);
    EXPECT_EQ(set.bases_x[2], 10);
    EXPECT_EQ(set.positions_x[1], 245);
    EXPECT_EQ(set.positions_y[9], 60);
    EXPECT_EQ(set.dimensions_x, 640) << "the picture's own size";
    EXPECT_EQ(set.dimensions_y, 480);
    EXPECT_EQ(set.ball_x[7], 300) << "the park's own ball locations";
    EXPECT_EQ(set.ball_y[99], 12);

    const PARK_COORDINATES before = set;
    // Passing the same block as source and target returns false, as there is nothing to take. The
    // byte comparison then covers every member, including those not checked one by one above.
    EXPECT_FALSE(take_box_points(set, set)) << "the set itself";
    EXPECT_EQ(std::memcmp(&before, &set, sizeof set), 0);
}

}  // namespace
