// The geography edits of the nation page: what each refuses (and that a
// refusal changes nothing), the abbreviation default, states looked up
// inside the city's own nation, the population total following a city's
// edit, the language choices and the id a new nation gets.

#include "model/world/nation_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "model/world/geography.h"
#include "model/world/world.h"

namespace {

// Gives each test two nations with one state each and one city, Dayton, with 1000 people in
// Homeland. The records are made through the functions under test, and a failed ASSERT in SetUp
// keeps the test body from running.
class NationEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This pointer is not a member and outlives a test, so it is cleared before and after. The
        // world member is built before SetUp runs, so anything its constructor stored here is
        // cleared as well.
        current_world = nullptr;
        home = add_nation(1, "Homeland");
        other = add_nation(2, "Otherland");
        STATE_FIELDS ohio{.name = "Ohio"};
        ASSERT_EQ(add_state_to_nation(world, *home, ohio, &home_state), GEOGRAPHY_EDIT_DONE);
        STATE_FIELDS georgia{.name = "Georgia"};
        ASSERT_EQ(add_state_to_nation(world, *other, georgia, &other_state), GEOGRAPHY_EDIT_DONE);
        // The state is typed in lower case on purpose: the lookup must still find "Ohio".
        CITY_FIELDS dayton{.name = "Dayton", .state_name = "ohio", .population = 1000};
        ASSERT_EQ(add_city_to_nation(world, *home, dayton, &city), GEOGRAPHY_EDIT_DONE);
    }
    void TearDown() override { current_world = nullptr; }

    NATION* add_nation(int32_t id, const char* name)
    {
        auto* nation = new NATION;
        // Set before the nation is added, because the world gives a nation with id 0 an id of its
        // own.
        nation->id = id;
        nation->name.set(name);
        world.add_nation(nation);
        return nation;
    }

    WORLD world{nullptr};
    NATION* home = nullptr;
    NATION* other = nullptr;
    STATE* home_state = nullptr;
    STATE* other_state = nullptr;
    CITY* city = nullptr;
};

TEST_F(NationEdits, StatesTakeTheirAbbreviationFromTheName)
{
    // The nation has an "Ohio" from SetUp already, so the first row also shows that a repeated
    // state name is accepted.
    struct CASE {
        const char* name;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"Ohio", "", "OHI"},
        {"Ga", "", ""},  // too short for a default
        {"Texas", "TX", "TX"},
    };
    for (const CASE& c : cases) {
        STATE* state = nullptr;
        STATE_FIELDS fields{.name = c.name, .abbreviation = c.typed};
        ASSERT_EQ(add_state_to_nation(world, *home, fields, &state), GEOGRAPHY_EDIT_DONE) << c.name;
        EXPECT_STREQ(state->abbreviation.c_str(), c.expected) << c.name;
        EXPECT_EQ(state->nation, home);
    }
}

TEST_F(NationEdits, TimeZonesOutsideTheDayAreInherited)
{
    // The rows sit on both sides of the limits: -14 is kept and -14.5 is not. All of them edit the
    // same state, so a kept zone must also replace what an earlier row left.
    struct CASE {
        float typed;
        bool kept;
    } cases[] = {{15.0f, false}, {-14.5f, false}, {99.0f, false}, {0.0f, true}, {5.5f, true}, {-14.0f, true}};
    for (const CASE& c : cases) {
        STATE_FIELDS fields{.name = "Ohio", .time_zone = c.typed};
        // A zone out of range is no error: the edit succeeds and the state merely has no zone of
        // its own.
        ASSERT_EQ(edit_state(*home_state, fields), GEOGRAPHY_EDIT_DONE);
        EXPECT_EQ(home_state->has_valid_time_zone(), c.kept) << c.typed;
        if (c.kept) {
            EXPECT_FLOAT_EQ(home_state->time_zone, c.typed);
        }
    }
}

TEST_F(NationEdits, RefusedCityEditsChangeNothing)
{
    // Each row spoils one field and leaves the others valid, so the expected result can come from
    // one test only. Cut to 32 bits, the population INT32_MAX + 5 would turn into -2147483644.
    struct CASE {
        CITY_FIELDS fields;
        GEOGRAPHY_EDIT_RESULT expected;
        const char* why;
    } cases[] = {
        {{.name = "", .state_name = "Ohio"}, GEOGRAPHY_EDIT_NO_NAME, "a city needs a name"},
        {{.name = "X", .state_name = ""}, GEOGRAPHY_EDIT_NO_STATE, "an empty state names none"},
        {{.name = "X", .state_name = "Georgia"}, GEOGRAPHY_EDIT_NO_STATE, "a state of another nation"},
        {{.name = "X", .state_name = "Ohio", .altitude_step = 200}, GEOGRAPHY_EDIT_BAD_ALTITUDE,
         "200 would be stored as -56"},
        {{.name = "X", .state_name = "Ohio", .altitude_step = -129}, GEOGRAPHY_EDIT_BAD_ALTITUDE, "below a byte"},
        {{.name = "X", .state_name = "Ohio", .population = -1}, GEOGRAPHY_EDIT_BAD_POPULATION, "negative"},
        {{.name = "X", .state_name = "Ohio", .population = int64_t(INT32_MAX) + 5}, GEOGRAPHY_EDIT_BAD_POPULATION,
         "would wrap"},
        {{.name = "X", .state_name = "Ohio", .latitude = 91.0}, GEOGRAPHY_EDIT_BAD_COORDINATES, "past the pole"},
        {{.name = "X", .state_name = "Ohio", .longitude = -180.5}, GEOGRAPHY_EDIT_BAD_COORDINATES, "round the back"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(edit_city(world, *city, c.fields), c.expected) << c.why;
        EXPECT_STREQ(city->name.c_str(), "Dayton") << c.why;
        EXPECT_EQ(city->state, home_state) << c.why;
        EXPECT_EQ(city->population, 1000) << c.why;
        // The edit adjusts the total as well as the city, so a refusal that came too late would
        // show here even with the city unchanged.
        EXPECT_EQ(home->city_population_total, 1000) << c.why;
        // Starts as null so that a pointer written on refusal would be noticed.
        CITY* added = nullptr;
        EXPECT_EQ(add_city_to_nation(world, *home, c.fields, &added), c.expected) << c.why;
        EXPECT_EQ(added, nullptr) << c.why;
        // The one city is Dayton, so a refused city never joined the nation.
        EXPECT_EQ(home->cities.count, 1) << c.why;
    }
}

TEST_F(NationEdits, AnEditedCityStaysInItsNationAndMovesTheTotal)
{
    // Points to Indiana, a second state of the same nation, for the city to move to.
    STATE* ohio_too = nullptr;
    ASSERT_EQ(add_state_to_nation(world, *home, STATE_FIELDS{.name = "Indiana"}, &ohio_too), GEOGRAPHY_EDIT_DONE);
    // Changes every typed field at once, with the state in capitals to test the lookup again.
    CITY_FIELDS fields{.name = "Richmond", .state_name = "INDIANA", .population = 1500, .latitude = 39.8,
                       .longitude = -84.9, .altitude_step = -3, .time_zone = -5.0f, .observes_dst = true};
    ASSERT_EQ(edit_city(world, *city, fields), GEOGRAPHY_EDIT_DONE);
    EXPECT_EQ(city->nation, home);
    EXPECT_EQ(city->state, ohio_too);
    // Without the cast the stored byte would read as 253.
    EXPECT_EQ(int8_t(city->altitude), -3);
    EXPECT_EQ(home->cities.count, 1);
    EXPECT_EQ(home->city_population_total, 1500);
    EXPECT_EQ(other->cities.count, 0);
    // A second edit lowers the population, so the difference is negative: 200 - 1500 = -1300 takes
    // the total from 1500 to 200.
    fields.population = 200;
    ASSERT_EQ(edit_city(world, *city, fields), GEOGRAPHY_EDIT_DONE);
    EXPECT_EQ(home->city_population_total, 200);
}

TEST_F(NationEdits, NationFactsRefuseWhatWouldBreakTheWorld)
{
    // Set directly, so that the refusals below have known values to leave alone.
    home->population = 5000;
    home->baseball_quality = 2;
    EXPECT_FALSE(set_nation_name(*home, ""));  // the world file refuses an unnamed nation
    EXPECT_STREQ(home->name.c_str(), "Homeland");
    EXPECT_FALSE(set_nation_population(*home, -1));
    EXPECT_FALSE(set_nation_population(*home, int64_t(INT32_MAX) + 1));
    EXPECT_EQ(home->population, 5000);
    // Zero is the lowest population allowed, not a sign of a missing value.
    EXPECT_TRUE(set_nation_population(*home, 0));
    EXPECT_EQ(home->population, 0);
    // -1 and 6 lie just outside the range 0..5.
    for (int32_t quality : {-1, 6, 200})
        EXPECT_FALSE(set_nation_baseball_quality(*home, quality)) << quality;
    EXPECT_EQ(home->baseball_quality, 2);
    EXPECT_TRUE(set_nation_baseball_quality(*home, 5));
    EXPECT_STREQ(home->get_baseball_quality_text(), "Excellent");
}

TEST_F(NationEdits, LanguagesAreNamedAndListedOnce)
{
    // Without languages the first addition is language 0.
    EXPECT_EQ(add_nation_language(world, *home), 0);
    // A ratio of 0 still lists the language: the next call must not offer 0 again.
    EXPECT_EQ(home->language_weight_at(0), 0);
    // Fills 1 to 19, which leaves 20 as the lowest id not listed.
    for (int32_t id = 1; id < 20; ++id)
        home->set_language_weight(id, 1);
    EXPECT_EQ(add_nation_language(world, *home), 20);
    // With 0 to 32 listed the next id would be 33, but it has no name, so 34 is expected.
    for (int32_t id = 21; id <= 32; ++id)
        home->set_language_weight(id, 1);
    EXPECT_EQ(add_nation_language(world, *home), 34) << "33 names no language";

    // Three refusals for three reasons; language 0 must still be listed after them for the
    // replacement by 39 to succeed.
    EXPECT_FALSE(replace_nation_language(world, *home, 0, 1)) << "1 is listed already";
    EXPECT_FALSE(replace_nation_language(world, *home, 0, 33)) << "33 names no language";
    EXPECT_FALSE(replace_nation_language(world, *home, 35, 36)) << "35 is not listed";
    EXPECT_TRUE(replace_nation_language(world, *home, 0, 39));
    EXPECT_TRUE(home->has_language(39));
    EXPECT_FALSE(home->has_language(0));

    EXPECT_FALSE(set_nation_language_ratio(*home, 0, 50)) << "no longer listed";
    EXPECT_FALSE(set_nation_language_ratio(*home, 39, -1));
    // The other languages stand at 0 or 1, so 500 makes 39 the main one.
    EXPECT_TRUE(set_nation_language_ratio(*home, 39, 500));
    EXPECT_EQ(home->main_language_id(), 39);
}

TEST_F(NationEdits, ANewNationTakesTheLowestFreeId)
{
    // Ids 1 to 50 are in use except for the gaps: with none the next is 51, and with 1 and 7 both
    // free the lower one wins.
    struct CASE {
        std::vector<int32_t> gaps;  // ids of 1..50 left out
        int32_t expected;
    } cases[] = {{{}, 51}, {{21}, 21}, {{1, 7}, 1}};
    for (const CASE& c : cases) {
        // A new world for each row, so that nations of an earlier row do not take up ids.
        WORLD fresh(nullptr);
        for (int32_t id = 1; id <= 50; ++id) {
            if (std::find(c.gaps.begin(), c.gaps.end(), id) != c.gaps.end())
                continue;
            auto* nation = new NATION;
            nation->id = id;
            nation->name.set("N");
            fresh.add_nation(nation);
        }
        NATION* added = add_new_nation(fresh);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->id, c.expected);
        // The nation must also be found under its id, not just carry it.
        EXPECT_EQ(fresh.get_nation(c.expected), added);
        EXPECT_STREQ(added->name.c_str(), "New Nation");
        EXPECT_STREQ(added->abbreviation.c_str(), "NN");
        EXPECT_STREQ(added->demonym.c_str(), "Nationals");
        EXPECT_EQ(added->language_count(), 1);
        EXPECT_EQ(added->language_weight_at(0), 100);
        EXPECT_EQ(added->get_ethnic_share(ETHNIC_HISPANIC), 1000);
        EXPECT_STREQ(added->get_baseball_quality_text(), "Non-Existent");
    }
}

}  // namespace
