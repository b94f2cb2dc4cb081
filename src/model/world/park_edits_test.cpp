// The ballpark page's operations on parks: what each accepts and refuses,
// the sets they reach, the parks of the list they change and the order of
// the draws of a randomized park.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

// Gives each test a new database with three parks: id 1 in use, id 2 deleted and id 3 a dome.
// Tests address them by these literal ids.
class ParkEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed seed makes the parks that add_new_park generates the same on every run.
        duva_srand(17);
        // Generating a park looks up its team and league through the current database and world,
        // so a world has to be there.
        database.world = new WORLD(&database);
        for (const char* name : {"Harbor Field", "Gone Park", "Mesa Dome"}) {
            auto* park = new PARK;
            park->name.set(name);
            // Equal sides of 1.2 match an overall 1.2 under the 65/35 weighting, so recomputing
            // changes nothing until a test changes a side. Refused rows in the tests expect these
            // starting values of 1.2 and 0.8.
            park->avg = park->avg_l = park->avg_r = 1.2;
            park->d = park->t = park->hr = park->hr_l = park->hr_r = 0.8;
            database.set_park(park);
        }
        // Marked after all three are stored, because a new park takes the slot of a deleted one
        // and would shift the ids.
        park(2)->deleted = 1;
        park(3)->type = 1;
    }
    // Drops the scripted draws, so that a test which set them doesn't steer the random numbers of
    // the next one.
    void TearDown() override { set_random_script(nullptr, 0); }
    PARK* park(int32_t id) { return database.get_park(id); }

    DATABASE database{"Edits.lg"};
};

// Each row: the field, its index, the typed value, whether it is taken and
// the stored value read back (or the value kept when refused).
TEST_F(ParkEdits, ValuesAreTakenOnlyInTheirRange)
{
    struct CASE {
        PARK_VALUE field;
        int32_t index;
        double value;
        bool taken;
        double stored;
        const char* why;
    };
    PARK& p = *park(1);
    // Reads back the field a row has written. An index outside the array reads slot 0, so the
    // refused rows for direction 7 or month 12 check that slot 0 is still 0. A field without a
    // case gives NaN, which equals nothing, so a new row fails until its case is added here.
    const auto read = [&p](PARK_VALUE field, int32_t index) -> double {
        switch (field) {
        case PARK_VALUE_TYPE: return p.type;
        case PARK_VALUE_TURF: return p.turf;
        case PARK_VALUE_CAPACITY: return p.capacity;
        case PARK_VALUE_LATITUDE: return p.latitude;
        case PARK_VALUE_AVG_LHB: return p.avg_l;
        case PARK_VALUE_DOUBLES: return p.d;
        case PARK_VALUE_TRIPLES: return p.t;
        case PARK_VALUE_DISTANCE: return p.distances[index < 0 || index > 6 ? 0 : index];
        case PARK_VALUE_TEMPERATURE: return p.temperature[index < 0 || index > 11 ? 0 : index];
        case PARK_VALUE_WIND_DIRECTION: return p.wind_direction;
        default: return NAN;
        }
    };
    // The rows share one park and build on each other: the refused type 3 expects the 2 stored
    // just before it, and the refused wind directions expect the 8 left by the row above them.
    // Moving a row can change what the following ones must find.
    const CASE cases[] = {
        {PARK_VALUE_AVG_LHB, 0, 5.0, false, 1.2, "5 is no factor"},
        {PARK_VALUE_AVG_LHB, 0, 0.0, false, 1.2, "0 is no factor"},
        {PARK_VALUE_AVG_LHB, 0, -1.0, false, 1.2, "nor below it"},
        {PARK_VALUE_AVG_LHB, 0, NAN, false, 1.2, "a damaged number"},
        {PARK_VALUE_AVG_LHB, 0, 4.99, true, 4.99, "just under 5"},
        {PARK_VALUE_DOUBLES, 0, 1.05, true, 1.05, ""},
        {PARK_VALUE_TRIPLES, 0, 7.0, false, 0.8, ""},
        {PARK_VALUE_TYPE, 0, 2.0, true, 2.0, "retractable roof"},
        {PARK_VALUE_TYPE, 0, 3.0, false, 2.0, "no such roof"},
        {PARK_VALUE_TURF, 0, 1.0, true, 1.0, ""},
        {PARK_VALUE_TURF, 0, 4.0, true, 0.0, "anything else is grass"},
        {PARK_VALUE_CAPACITY, 0, 1e12, true, 2147483647.0, "clamped to the field"},
        {PARK_VALUE_LATITUDE, 0, -123.4567890123456, true, -123.4567890123456, "any position"},
        {PARK_VALUE_DISTANCE, 6, 99999.0, true, 32767.0, "clamped to 16 bits"},
        {PARK_VALUE_DISTANCE, 7, 300.0, false, 0.0, "no eighth direction"},
        {PARK_VALUE_DISTANCE, -1, 300.0, false, 0.0, ""},
        {PARK_VALUE_TEMPERATURE, 11, -20.0, true, -20.0, "no range on the climate"},
        {PARK_VALUE_TEMPERATURE, 12, 70.0, false, 0.0, "no thirteenth month"},
        {PARK_VALUE_WIND_DIRECTION, 0, 7.0, true, 8.0, "the list's 0-7 are the park's 1-8"},
        {PARK_VALUE_WIND_DIRECTION, 0, 8.0, false, 8.0, ""},
        {PARK_VALUE_WIND_DIRECTION, 0, 2.5, false, 8.0, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.why) + " / field " + std::to_string(c.field) + " value " +
                     std::to_string(c.value));
        EXPECT_EQ(set_park_value(p, c.field, c.index, c.value), c.taken);
        EXPECT_DOUBLE_EQ(read(c.field, c.index), c.stored);
    }
}

TEST_F(ParkEdits, OverallFactorsFollowTheSides)
{
    // The first write already recomputes avg, to 0.65 * 1.2 + 0.35 * 1.1 = 1.165; the second
    // brings it to 0.585 + 0.385 = 0.97.
    PARK& p = *park(1);
    ASSERT_TRUE(set_park_value(p, PARK_VALUE_AVG_LHB, 0, 1.1));
    ASSERT_TRUE(set_park_value(p, PARK_VALUE_AVG_RHB, 0, 0.9));
    EXPECT_NEAR(p.avg, 0.97, 1e-12);
    ASSERT_TRUE(set_park_value(p, PARK_VALUE_HR_RHB, 0, 1.4));
    // The left side still has the fixture's 0.8, so the sum is 0.91 + 0.28 = 1.19.
    EXPECT_NEAR(p.hr, 0.65 * 1.4 + 0.35 * 0.8, 1e-12);
    // A refused side leaves the overall one too.
    EXPECT_FALSE(set_park_value(p, PARK_VALUE_HR_LHB, 0, 5.0));
    EXPECT_NEAR(p.hr, 0.65 * 1.4 + 0.35 * 0.8, 1e-12);
}

TEST_F(ParkEdits, WindDirectionChoiceOfTheList)
{
    PARK& p = *park(1);
    // The pairs are the stored value and the list's number: both ends of 1-8, then a dome's 0 and
    // two damaged values that must give -1.
    for (auto [stored, shown] : {std::pair{1, 0}, {8, 7}, {0, -1}, {9, -1}, {-3, -1}}) {
        p.wind_direction = int16_t(stored);
        EXPECT_EQ(park_wind_direction_choice(p), shown) << stored;
    }
}

TEST_F(ParkEdits, NamesAndPictureNames)
{
    PARK& p = *park(1);
    EXPECT_FALSE(set_park_name(p, ""));
    EXPECT_FALSE(set_park_name(p, nullptr));
    EXPECT_STREQ(p.name.c_str(), "Harbor Field");
    EXPECT_TRUE(set_park_name(p, "Bay Grounds"));
    EXPECT_STREQ(p.name.c_str(), "Bay Grounds");

    p.picture.set("day.jpg");
    // Covers the empty name, the parent folder and both kinds of separator; each must leave the
    // earlier picture name in place.
    for (const char* refused : {"", "..", "../day.jpg", "sub/day.jpg", "a\\b.jpg"}) {
        EXPECT_FALSE(set_park_picture_name(p, 0, refused)) << refused;
        EXPECT_STREQ(p.picture.c_str(), "day.jpg");
    }
    EXPECT_FALSE(set_park_picture_name(p, 3, "x.jpg"));
    EXPECT_TRUE(set_park_picture_name(p, 1, "night2.jpg"));
    EXPECT_TRUE(set_park_picture_name(p, 2, "plan.png"));
    EXPECT_STREQ(p.picture_night.c_str(), "night2.jpg");
    EXPECT_STREQ(p.picture_diagram.c_str(), "plan.png");
}

// The page's entry numbers reach the spots of the chosen set only.
TEST_F(ParkEdits, PlayerAndBallPointsOfASet)
{
    PARK& p = *park(1);
    // Describes where an entry must land, using pointers to members. Exactly one of single, list
    // and bases is set in a row, and slot is the index into the array, unused for single.
    struct CASE {
        int32_t entry;
        bool vertical;
        int16_t PARK_COORDINATES::*single;
        int16_t (PARK_COORDINATES::*list)[10];
        int16_t (PARK_COORDINATES::*bases)[3];
        int32_t slot;
    };
    const CASE cases[] = {
        {6, false, nullptr, &PARK_COORDINATES::positions_x, nullptr, 6},
        {9, true, nullptr, &PARK_COORDINATES::positions_y, nullptr, 9},
        {10, false, nullptr, nullptr, &PARK_COORDINATES::bases_x, 0},
        {12, true, nullptr, nullptr, &PARK_COORDINATES::bases_y, 2},
        {20, false, &PARK_COORDINATES::batter_right_x, nullptr, nullptr, 0},
        {21, true, &PARK_COORDINATES::batter_left_y, nullptr, nullptr, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.entry);
        // Copied anew for each row, so a write that strays into the day set is reported under the
        // entry that caused it.
        const PARK_COORDINATES day = p.day;
        // A negative spot is taken as it is: the setter limits the value to 16 bits and not to the
        // size of the picture.
        ASSERT_TRUE(set_park_player_point(p, PARK_SET_NIGHT, c.entry, c.vertical, -42));
        const int16_t stored = c.single ? p.night.*c.single : c.list ? (p.night.*c.list)[c.slot]
                                                                     : (p.night.*c.bases)[c.slot];
        EXPECT_EQ(stored, -42);
        // Comparing bytes is exact here, since the struct holds nothing but int16_t members and
        // has no padding.
        EXPECT_EQ(std::memcmp(&day, &p.day, sizeof day), 0);
    }
    // Taken after the accepted writes, so it holds their -42 values and shows that none of the
    // refused calls touches the night set.
    const PARK_COORDINATES before = p.night;
    // The values next to each group of entries: below 1, above 12, on either side of 20 and 21,
    // and a negative one.
    for (int32_t refused : {0, 13, 19, 22, -1})
        EXPECT_FALSE(set_park_player_point(p, PARK_SET_NIGHT, refused, false, 5)) << refused;
    EXPECT_FALSE(set_park_player_point(p, 3, 6, false, 5));
    EXPECT_FALSE(set_park_ball_point(p, PARK_SET_DIAGRAM, 87, false, 5));
    EXPECT_FALSE(set_park_ball_point(p, PARK_SET_DIAGRAM, -1, false, 5));
    EXPECT_EQ(std::memcmp(&before, &p.night, sizeof before), 0);
    // 86 is the last named location, one below the refused 87. The value 70000 exceeds 16 bits and
    // is stored as 32767.
    ASSERT_TRUE(set_park_ball_point(p, PARK_SET_DIAGRAM, 86, true, 70000));
    EXPECT_EQ(p.diagram.ball_y[86], 32767);
}

TEST_F(ParkEdits, BallLocationCodesRunFrom13To2F)
{
    EXPECT_STREQ(park_ball_location_code(0), "13");
    // Codes deep in the table are checked by position, since an entry added or dropped before them
    // would shift every later location to the wrong code.
    EXPECT_STREQ(park_ball_location_code(78), "HP");
    EXPECT_STREQ(park_ball_location_code(79), "W LL");
    EXPECT_STREQ(park_ball_location_code(86), "2F");
    EXPECT_STREQ(park_ball_location_code(87), "");
    EXPECT_STREQ(park_ball_location_code(-1), "");
    for (int32_t i = 0; i < PARK_NAMED_BALL_LOCATIONS; ++i) {
        EXPECT_STRNE(park_ball_location_code(i), "") << i;
        // Compares each code with all earlier ones, so every pair is tested once. Two equal codes
        // would give two locations the same label.
        for (int32_t j = 0; j < i; ++j)
            EXPECT_STRNE(park_ball_location_code(i), park_ball_location_code(j)) << i << " " << j;
    }
}

TEST_F(ParkEdits, ANewParkIsStoredWithItsDefaults)
{
    // The database stores it in the slot of the deleted park.
    const int32_t id = add_new_park(database);
    // Asserted, as the rest of the test reads the park through this id.
    ASSERT_EQ(id, 2);
    const PARK* added = park(id);
    ASSERT_NE(added, nullptr);
    EXPECT_STREQ(added->name.c_str(), "New Ballpark");
    EXPECT_EQ(added->park_id, 2);
    EXPECT_EQ(added->deleted, 0);
    // The first new park used up the deleted slot, so the second one goes to the end of the list
    // as id 4.
    EXPECT_EQ(add_new_park(database), 4);
    EXPECT_EQ(added->capacity, PARK_DEFAULT_CAPACITY);
    PARK defaults;
    // The expected spots come from a park reset here and not from pixel numbers, so the test still
    // holds when the defaults change.
    reset_park_coordinates(defaults);
    EXPECT_EQ(added->day.positions_x[6], defaults.day.positions_x[6]);
    EXPECT_EQ(added->diagram.batter_left_y, defaults.diagram.batter_left_y);
}

TEST_F(ParkEdits, CoordinatesReachEveryParkOfTheirSetOnly)
{
    // The source is itself a park of the list, so the loop also writes to the park being copied
    // from; its marks must survive that.
    PARK& shown = *park(3);
    shown.night.positions_x[6] = 123;
    shown.night.ball_y[40] = 77;
    const PARK_COORDINATES day_of_first = park(1)->day;
    ASSERT_TRUE(assign_coordinates_to_all_parks(database, shown, PARK_SET_NIGHT));
    // Id 2 is deleted and must receive the set as well.
    for (int32_t id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(park(id)->night.positions_x[6], 123);
        EXPECT_EQ(park(id)->night.ball_y[40], 77);
    }
    EXPECT_EQ(std::memcmp(&day_of_first, &park(1)->day, sizeof day_of_first), 0);
    EXPECT_FALSE(assign_coordinates_to_all_parks(database, shown, 5));

    PARK_COORDINATES copied = shown.night;
    copied.bases_x[1] = -9;
    // The points come from a night set and go into a diagram: a paste isn't tied to the set the
    // points were copied from.
    ASSERT_TRUE(paste_park_coordinates(*park(1), PARK_SET_DIAGRAM, copied));
    EXPECT_EQ(park(1)->diagram.bases_x[1], -9);
    EXPECT_FALSE(paste_park_coordinates(*park(1), -1, copied));
}

TEST_F(ParkEdits, NeutralFactorsForEveryParkDeletedOnesToo)
{
    assign_neutral_park_factors(database);
    for (int32_t id : {1, 2, 3}) {
        const PARK& p = *park(id);
        // Lists all eight factors, the two overall ones included, because the function sets them
        // directly and doesn't recompute them from the sides.
        for (double factor : {p.avg, p.avg_l, p.avg_r, p.d, p.t, p.hr, p.hr_r, p.hr_l})
            EXPECT_DOUBLE_EQ(factor, 1.0) << id;
    }
}

// The levels come from the first draws in the order offence, wall, size,
// then two draws nobody reads; the park is then made from those levels.
TEST_F(ParkEdits, RandomizedFactorsDrawTheirLevelsInOrder)
{
    // draws holds the raw random numbers fed to the function and count how many of them are used.
    // The levels are listed in the argument order of create_random_park, offence, size, wall,
    // which differs from the order in which they are drawn.
    struct CASE {
        int32_t draws[9];
        int32_t count;
        int32_t offence, size, wall;
    };
    // 0 draws 1 and a coin that holds; 32767 draws the top and a coin that fails.
    const CASE cases[] = {
        // x 1, coin: offence D(5) = 5; x 3: wall D(3)+1 = 2; coin: size 6 - 5.
        {{0, 0, 32767, 32767, 0, 0, 0, 0}, 8, 5, 1, 2},
        // x 1, no coin: offence 3; x 1, no coin: wall 3; no coin, coin: size D(3)+1 = 4.
        {{0, 32767, 0, 32767, 32767, 0, 32767, 0, 0}, 9, 3, 4, 3},
    };
    for (const CASE& c : cases) {
        PARK drawn;
        drawn.name.set("Harbor Field");
        PARK expected;
        // Both parks need a name before the generation: a park without one would also get new
        // pictures, roof, surface and wind direction.
        expected.name.set("Harbor Field");
        duva_srand(5);
        // The script covers exactly the draws made before create_random_park, the two unread ones
        // included: 3 + 2 + 1 + 2 = 8 in the first row and 2 + 2 + 3 + 2 = 9 in the second.
        set_random_script(c.draws, c.count);
        randomize_park_factors(drawn);
        // Seeded again so that the expected park is generated from the same starting point as the
        // drawn one. A missing or extra draw in randomize_park_factors would shift the sequence
        // and the dimensions would differ.
        duva_srand(5);
        expected.create_random_park(0, 0, c.offence, c.size, c.wall, false);
        SCOPED_TRACE(c.offence);
        EXPECT_EQ(std::memcmp(drawn.distances, expected.distances, sizeof drawn.distances), 0);
        EXPECT_EQ(std::memcmp(drawn.wall_heights, expected.wall_heights, sizeof drawn.wall_heights), 0);
        EXPECT_DOUBLE_EQ(drawn.avg_l, expected.avg_l);
        EXPECT_DOUBLE_EQ(drawn.t, expected.t);
        EXPECT_STREQ(drawn.name.c_str(), "Harbor Field");
    }
}

TEST_F(ParkEdits, AWeatherRecordKeepsTheWindDirection)
{
    PARK& p = *park(1);
    // Set to a value of its own, so that a copy which also touched the direction would show up at
    // the end.
    p.wind_direction = 6;
    p.wind = 3;
    WEATHER record;
    for (int32_t m = 0; m < 12; ++m) {
        // Each month gets a different number, so a shifted or partial copy is noticed: December
        // must read 50 + 11 = 61.
        record.temperature[m] = int16_t(50 + m);
        record.rain[m] = int16_t(m);
    }
    record.wind = 11;
    EXPECT_FALSE(take_park_weather(p, nullptr));
    // The refused null record must leave the earlier wind of 3.
    EXPECT_EQ(p.wind, 3);
    ASSERT_TRUE(take_park_weather(p, &record));
    EXPECT_EQ(p.temperature[11], 61);
    EXPECT_EQ(p.rain[4], 4);
    EXPECT_EQ(p.wind, 11);
    EXPECT_EQ(p.wind_direction, 6);
}

// Without a table to read the records stay, and every park is still
// assigned: a dome its fixed climate, deleted parks too.
TEST_F(ParkEdits, ReimportedWeatherGivesADomeItsFixedClimate)
{
    auto* record = new WEATHER;
    database.add_weather(record);
    // Starting values unlike the fixed climate, so that the check for 75 degrees and no rain can't
    // pass without an assignment.
    park(3)->temperature[4] = 90;
    park(3)->rain[4] = 30;
    // Turns the deleted park into a dome, whose expected climate is known without any weather
    // record.
    park(2)->type = 1;
    EXPECT_FALSE(reimport_park_weather(database));
    // The failed read must leave the existing record in use; its pointer is still read here, after
    // the call.
    EXPECT_EQ(record->deleted, 0);
    for (int32_t id : {2, 3}) {
        for (int32_t m = 0; m < 12; ++m) {
            EXPECT_EQ(park(id)->temperature[m], 75) << id;
            EXPECT_EQ(park(id)->rain[m], 0) << id;
        }
    }
}

}  // namespace
