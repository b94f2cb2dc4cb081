/*
 * These tests write small world files into a folder of their own, run the import, reload or export
 * on them, and check the records that end up in the world. String helpers build the XML from the
 * inside out: cities, then a nation, then the whole document. The fixture points $MYCUSTDATA at
 * the test's folder, makes an empty world and catches message boxes in a list, so a test can check
 * both what was reported and that nothing was. The last test reads the installed world file
 * instead.
 */
#include "model/world/world_geo_xml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/newgame/new_game_options.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"

namespace fs = std::filesystem;

namespace {

// Shared by the tests in this program; SetUp empties it, so an entry comes from the running test.
// Checking that it is empty proves that a failure or an odd input stayed silent.
std::vector<std::string> boxes;

// Stands in for the real box so that a test never waits for a key press. The title and the two
// texts are joined with bars into one entry.
int record_box(const char* title, const char* text, int, const char* second_text, const char*, int)
{
    // A null pointer given to std::string is undefined behaviour, so each missing text becomes an
    // empty one first.
    boxes.push_back(std::string(title ? title : "") + "|" + (text ? text : "") + "|" +
                    (second_text ? second_text : ""));
    return 0;
}

// Looks for the part anywhere inside an entry, so a test can name a piece of the message without
// the title or the line details around it.
bool box_shown(const std::string& part)
{
    for (const std::string& box : boxes)
        if (box.find(part) != std::string::npos)
            return true;
    return false;
}


// One nation of quality q on continent 1 with the given inner text.
std::string nation_xml(int id, int quality, const std::string& attributes, const std::string& inner)
{
    // Name and abbreviation are filled in only when the caller gives none, because XML forbids the
    // same attribute twice in one tag. The default abbreviation also decides the flag file: nation
    // 7 gets N7 and so looks for n7.png.
    std::ostringstream out;
    out << "<NATION id=\"" << id << "\" bbqual=\"" << quality << "\" ";
    // The added leading space lets the search match an attribute at the very start of the text,
    // while a longer attribute name that merely ends in "name" does not count.
    if ((" " + attributes).find(" name=") == std::string::npos)
        out << "name=\"Nation " << id << "\" ";
    if ((" " + attributes).find(" abbr=") == std::string::npos)
        out << "abbr=\"N" << id << "\" ";
    out << attributes << ">" << inner << "</NATION>";
    return out.str();
}

// The extra text goes inside the tag, so it can carry further attributes but no child elements.
// Tests that need an ETHNICITY inside a city write that city out by hand.
std::string city_xml(int id, int population, const std::string& extra = "")
{
    std::ostringstream out;
    out << "<CITY id=\"" << id << "\" name=\"City " << id << "\" pop=\"" << population << "\" " << extra << " />";
    return out.str();
}

// A plain nation with one state holding its capital.
std::string simple_nation(int id, int quality, int capital_id)
{
    // The ids follow from the nation: nation 7 with capital 71 gets state 70 named "State 7". The
    // one city has 20000 people, from which the tests work out populations, 1.3 x 20000 = 26000
    // for the state and for the nation.
    return nation_xml(id, quality, "capid=\"" + std::to_string(capital_id) + "\"",
                      "<STATES><STATE id=\"" + std::to_string(id * 10) + "\" name=\"State " + std::to_string(id) +
                          "\"><CITIES>" + city_xml(capital_id, 20000) + "</CITIES></STATE></STATES>");
}

// The regions come after the continents, so the nations and states a region names have already
// been read when its tag opens.
std::string world_xml(const std::string& nations, const std::string& regions = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WORLD><CONTINENTS><CONTINENT id=\"1\" name=\"Testland\" "
           "pop=\"5\"><NATIONS>" +
           nations + "</NATIONS></CONTINENT></CONTINENTS><REGIONS>" + regions + "</REGIONS></WORLD>\n";
}

// Gives each test an empty world and a data folder of its own, and puts the globals that the
// import reads or sets back afterwards.
class WorldGeoXml : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        // The folder carries the test's name, so two different tests do not write over each
        // other's files.
        root = fs::path(home && home[0] ? home : "/tmp") / "world_geo_xml" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run that was cut short may have left files here, and an old world_default.xml would
        // spoil the tests that expect none.
        fs::remove_all(root);
        // The flags folder exists from the start because an import without one shows an error box,
        // and many tests require that no box appeared.
        fs::create_directories(root / "database" / "nation_flags");
        FOLDER data;
        data.set_path_if_exists(root.string().c_str());
        // The import looks for its file under $MYCUSTDATA/database, so this is what leads it to
        // the test's file rather than an installed one.
        add_path_macro("$MYCUSTDATA", &data);
        database = new DATABASE("Geo.lg");
        database->world = new WORLD(database);
        boxes.clear();
        set_game_message_box_handler(record_box);
        saved_complexity = world_database_complexity;
        // Complexity 0 keeps even tiny cities, so tests that are not about thresholds can use any
        // population. Those that are set their own value, and TearDown restores the saved one.
        world_database_complexity = 0;
    }

    void TearDown() override
    {
        delete database;
        // The world goes with its database, so a current_world left set would point at freed
        // memory in the next test.
        current_world = nullptr;
        set_game_message_box_handler(nullptr);
        world_database_complexity = saved_complexity;
        std::error_code ignored;
        // With an error code passed in, a failed removal does not throw, so a leftover folder
        // cannot turn a passed test into a failed one.
        fs::remove_all(root, ignored);
    }

    // Reads the pointer anew on each call, because one test replaces the database's world several
    // times.
    WORLD* world() { return database->world; }

    void write_file(const fs::path& path, const std::string& text)
    {
        // Binary mode keeps the bytes exactly as given, with no change of line ends on any
        // platform.
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    void write_world(const std::string& text) { write_file(root / "database" / WORLD_XML_FILE_NAME, text); }
    // Any flag will do: one of the installed ones, 60 x 40.
    void write_flag(const char* name)
    {
        fs::copy_file(fs::path(installed_data_path()) / "database" / "nation_flags" / "ita.png",
                      root / "database" / "nation_flags" / name, fs::copy_options::overwrite_existing);
    }
    std::string read_file(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // Every state and city of the world belongs to a nation of the world.
    void expect_no_dangling_records()
    {
        for (int32_t i = 0; i < world()->states.count; ++i) {
            const STATE* state = static_cast<const STATE*>(world()->states.get(i));
            // Looking the nation up by id and comparing pointers catches two faults: a nation that
            // has left the world, and a second record with the same id standing in its place.
            EXPECT_NE(world()->get_nation(state->nation->id), nullptr) << state->name.c_str();
            EXPECT_EQ(world()->get_nation(state->nation->id), state->nation);
        }
        for (int32_t i = 0; i < world()->cities.count; ++i) {
            const CITY* city = static_cast<const CITY*>(world()->cities.get(i));
            EXPECT_EQ(world()->get_nation(city->nation->id), city->nation) << city->name.c_str();
        }
    }

    fs::path root;
    SAVED_MACRO saved_data{"$MYCUSTDATA"};
    DATABASE* database = nullptr;
    int32_t saved_complexity = 0;
};

TEST_F(WorldGeoXml, ComplexityAndQualityDecideWhichCitiesStay)
{
    // Several rows sit right at a threshold, which shows that reaching it is enough: at complexity
    // 1 and quality 4, 2499 is dropped and 2500 stays. Rows with population 0 show the places
    // where there is no threshold at all.
    struct CASE {
        int32_t complexity;
        int32_t quality;
        int32_t population;
        bool kept;
    } cases[] = {
        {2, 0, 999999, false}, {2, 0, 1000000, true}, {0, 0, 1, true},     {0, 5, 0, true},
        {1, 4, 2499, false},   {1, 4, 2500, true},    {1, 5, 0, true},     {2, 5, 4999, false},
        {2, 3, 50000, true},   {1, 0, 99999, false},  {1, 2, 10000, true}, {2, 1, 499999, false},
    };
    for (const CASE& c : cases) {
        // A fresh world for each row; otherwise city 2 kept by an earlier row would still be found
        // when a later row expects it dropped.
        delete database->world;
        database->world = new WORLD(database);
        world_database_complexity = c.complexity;
        // City 1 has just 10 people, far below most of the thresholds, yet it must stay because
        // the nation's own tag already names it as capital. It also keeps the nation alive in the
        // rows where city 2 is dropped.
        write_world(world_xml(nation_xml(7, c.quality, "capid=\"1\"",
                                         "<STATES><STATE id=\"3\" name=\"S\"><CITIES>" + city_xml(1, 10) +
                                             city_xml(2, c.population) + "</CITIES></STATE></STATES>")));
        ASSERT_TRUE(import_from_xml(world()));
        EXPECT_NE(world()->find_city_by_id(1), nullptr) << "the capital stays";
        EXPECT_EQ(world()->find_city_by_id(2) != nullptr, c.kept)
            << c.complexity << " q" << c.quality << " pop " << c.population;
    }
    EXPECT_EQ(world_xml_city_threshold(2, 0), 1000000);
    EXPECT_EQ(world_xml_city_threshold(1, 4), 2500);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WorldGeoXml, CapitalKnownOnlyLaterMeetsTheThresholdLikeAnyCity)
{
    world_database_complexity = 2;
    // The capital comes before its CAPITAL element: at that moment it is an
    // ordinary small city, so Compact drops it; the nation still has a
    // capital id and a kept city, and is kept.
    write_world(world_xml(nation_xml(7, 0, "",
                                     "<STATES><STATE id=\"3\" name=\"S\"><CITIES>" + city_xml(1, 500) +
                                         city_xml(2, 2000000) + "</CITIES></STATE></STATES><CAPITAL id=\"1\" />")));
    ASSERT_TRUE(import_from_xml(world()));
    NATION* nation = world()->get_nation(7);
    ASSERT_NE(nation, nullptr);
    // The nation still holds id 1 although no such city is in the world, so a capital id alone
    // does not prove that the city can be found.
    EXPECT_EQ(nation->capital_id, 1);
    EXPECT_EQ(world()->find_city_by_id(1), nullptr);
    EXPECT_NE(world()->find_city_by_id(2), nullptr);
}

TEST_F(WorldGeoXml, DroppedNationsTakeTheirStatesAndCitiesAlong)
{
    // Four nations, each with one reason to be dropped: no capital id, no city at all, a quality
    // above 5, and a negative population. Nation 8 has two cities and two states, so its removal
    // must take out more than the last record read.
    const std::string no_capital =
        nation_xml(8, 3, "", "<STATES><STATE id=\"80\" name=\"Gone\"><CITIES>" + city_xml(801, 5000) +
                                 city_xml(802, 6000) + "</CITIES></STATE><STATE id=\"81\" name=\"Gone too\" />" +
                                 "</STATES>");
    const std::string no_cities = nation_xml(9, 3, "capid=\"901\"", "<STATES><STATE id=\"90\" name=\"Empty\" /></STATES>");
    const std::string bad_quality = nation_xml(10, 6, "capid=\"1001\"",
                                               "<STATES><STATE id=\"100\" name=\"Q\"><CITIES>" + city_xml(1001, 5000) +
                                                   "</CITIES></STATE></STATES>");
    const std::string negative = nation_xml(11, 3, "capid=\"1101\" pop=\"-5\"",
                                            "<STATES><STATE id=\"110\" name=\"N\"><CITIES>" + city_xml(1101, 5000) +
                                                "</CITIES></STATE></STATES>");
    // A region read while the nation was open must not keep its states.
    const std::string regions =
        "<REGION id=\"1\" name=\"Plain\"><REGION_NATIONS><REGION_NATION id=\"7\" /></REGION_NATIONS></REGION>";
    write_world(world_xml(simple_nation(7, 2, 71) + no_capital + no_cities + bad_quality + negative, regions));
    ASSERT_TRUE(import_from_xml(world()));

    // Nation 7 with state 70 and city 71 is all that may remain, so any record left behind by a
    // dropped nation pushes one of these counts above 1.
    EXPECT_EQ(world()->nations.count, 1);
    EXPECT_NE(world()->get_nation(7), nullptr);
    EXPECT_EQ(world()->states.count, 1);
    EXPECT_EQ(world()->cities.count, 1);
    EXPECT_EQ(world()->get_state(80), nullptr);
    EXPECT_EQ(world()->get_state(90), nullptr);
    EXPECT_EQ(world()->find_city_by_id(801), nullptr);
    expect_no_dangling_records();
}

TEST_F(WorldGeoXml, TruncatedNationInsideARegionLeavesNothingDangling)
{
    // A region opened inside a nation that never ends: the file is broken,
    // the nation is dropped, and neither the world nor the region keeps its
    // state.
    write_world("<WORLD><CONTINENTS><CONTINENT id=\"1\" name=\"C\"><NATIONS>" +
                nation_xml(7, 2, "capid=\"71\"", "") + "<NATION id=\"8\" name=\"Open\" bbqual=\"1\" capid=\"81\">"
                "<STATES><STATE id=\"80\" name=\"S\"><CITIES>" + city_xml(81, 5000) +
                "</CITIES></STATE></STATES><REGION id=\"3\" name=\"Inside\"><REGION_STATE id=\"80\" />"
                "</REGION><REGION id=\"4\" name=\"Open one\"><REGION_STATE id=\"80\" /><<");
    EXPECT_FALSE(import_from_xml(world()));
    EXPECT_TRUE(box_shown("XML parsing error"));
    EXPECT_EQ(world()->get_nation(8), nullptr);
    // Nation 7 has a capital id but no city, so it is dropped as well; that is why the whole
    // world, not just nation 8, must be without states and cities.
    EXPECT_EQ(world()->states.count, 0);
    EXPECT_EQ(world()->cities.count, 0);
    // This region was closed before the fault and stays, but its list must have lost state 80 when
    // nation 8 went. The second region never reached its end tag and is not kept.
    REGION* inside = world()->find_region("Inside");
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->states.count, 0);
    EXPECT_EQ(world()->find_region("Open one"), nullptr);
}

TEST_F(WorldGeoXml, PopulationsAndAttributesSettleAtTheEndTags)
{
    // Covers the values settled late: a state of population 0, a capital of population 0, a state
    // whose given population is below that of its cities, and a city too small for Medium that has
    // a language.
    const std::string inner =
        "<ETHNICITIES><ETHNICITY lid=\"1\" pct=\"60\" /><ETHNICITY lid=\"2\" pct=\"0\" /></ETHNICITIES>"
        "<STATES><STATE id=\"70\" name=\"Zero\" pop=\"0\" time_zone=\"-20\" observes_dst=\"1\"><CITIES>" +
        city_xml(71, 0, "observes_dst=\"2\" time_zone=\"-5\" lat=\"0.5\" long=\"-0.25\" altitude=\"12\"") +
        city_xml(72, 5000) +
        "<CITY id=\"73\" name=\"Dropped\" pop=\"10\"><ETHNICITY lid=\"9\" pct=\"30\" /></CITY>"
        "</CITIES></STATE><STATE id=\"74\" name=\"Small\" pop=\"100\"><CITIES>" +
        city_xml(75, 6000) + "</CITIES></STATE></STATES>";
    world_database_complexity = 1;
    write_world(world_xml(
        nation_xml(7, 3, "capid=\"71\" pop=\"0\" lid=\"4\" time_zone=\"3.5\" observes_dst=\"1\"", inner)));
    ASSERT_TRUE(import_from_xml(world()));

    const CITY* city = world()->find_city_by_id(71);
    ASSERT_NE(city, nullptr);
    // The file says 0 and the kept city gets 1000, which then counts in the totals of its state
    // and its nation.
    EXPECT_EQ(city->population, 1000);
    // The tag gives 2, which is neither yes nor no, and the city ends up with 0.
    EXPECT_EQ(city->observes_dst, 0);
    EXPECT_FLOAT_EQ(city->time_zone, -5.0f);
    EXPECT_DOUBLE_EQ(city->latitude, 0.5);
    EXPECT_EQ(city->altitude, 12);
    // No abbreviation is given, so it is made from the name: "City 71" gives CIT.
    EXPECT_STREQ(city->abbreviation.c_str(), "CIT");

    STATE* zero = world()->get_state(70);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->population, 7800);  // 1.3 x (1000 + 5000)
    EXPECT_FLOAT_EQ(zero->time_zone, TIME_ZONE_NOT_SET);
    // The dropped city's language went to its state.
    EXPECT_TRUE(zero->has_language(9));
    // The file says 100, less than the one city's 6000, so the state is raised to the sum of its
    // cities. The factor 1.3 is not used here; it belongs to a population given as 0.
    EXPECT_EQ(world()->get_state(74)->population, 6000);

    NATION* nation = world()->get_nation(7);
    ASSERT_NE(nation, nullptr);
    // 1000 + 5000 + 6000. The dropped city's 10 people are not in it.
    EXPECT_EQ(nation->city_population_total, 12000);
    // 1.3 x 12000, taken from the cities. Adding up the states would give 7800 + 6000 = 13800
    // instead.
    EXPECT_EQ(nation->population, 15600);
    EXPECT_STREQ(nation->short_name.c_str(), "Nation 7");
    EXPECT_TRUE(nation->has_language(1));
    EXPECT_FALSE(nation->has_language(2));  // pct 0 is ignored
    EXPECT_EQ(nation->main_language_id(), 4);
    // Languages 1 and 4. Language 9 of the dropped city went to the state and does not count for
    // the nation.
    EXPECT_EQ(nation->language_count(), 2);
    EXPECT_EQ(nation->observes_dst, 1);
}

// A damaged world_default.xml: populations and language weights far past
// anything real, and baseball qualities outside 0..5. Each value is held
// within its bound, the totals never wrap round to a negative value, and a
// nation of another quality is refused.
TEST_F(WorldGeoXml, OutsizedNumbersAreBoundedAndQualitiesOutsideTheScaleRefused)
{
    // 26 cities of two thousand million people each come to far more than a 32-bit number holds,
    // so the sums must be capped as well as the single values.
    std::string cities;
    for (int id = 71; id < 96; ++id)
        cities += city_xml(id, 2000000000);
    // The second weight does not even fit in 32 bits. It must still end at the same bound as the
    // first, so the city's total is exactly twice the bound.
    cities += "<CITY id=\"96\" name=\"Talkative\" pop=\"2000000000\"><ETHNICITY lid=\"5\" pct=\"2147483647\" />"
              "<ETHNICITY lid=\"6\" pct=\"99999999999\" /></CITY>";
    const std::string inner =
        "<ETHNICITIES><ETHNICITY lid=\"1\" pct=\"2000000000\" /><ETHNICITY lid=\"2\" pct=\"2000000000\" />"
        "</ETHNICITIES><STATES><STATE id=\"70\" name=\"Big\"><CITIES>" +
        cities + "</CITIES></STATE></STATES>";
    // Qualities just above the scale, just below it and at the largest 32-bit value. Each of these
    // nations has a capital and a city, so the quality is the one reason to refuse it.
    write_world(world_xml(nation_xml(7, 3, "capid=\"71\"", inner) + simple_nation(8, 6, 81) +
                          simple_nation(9, -1, 91) + simple_nation(10, 2147483647, 101)));
    ASSERT_TRUE(import_from_xml(world()));

    EXPECT_EQ(world()->get_nation(8), nullptr);
    EXPECT_EQ(world()->get_nation(9), nullptr);
    EXPECT_EQ(world()->get_nation(10), nullptr);
    NATION* nation = world()->get_nation(7);
    ASSERT_NE(nation, nullptr);
    EXPECT_EQ(world()->find_city_by_id(72)->population, CITY_POPULATION_MAX);
    EXPECT_EQ(nation->city_population_total, INT32_MAX);
    EXPECT_EQ(nation->population, INT32_MAX);
    EXPECT_EQ(world()->get_state(70)->population, INT32_MAX);
    ASSERT_NE(nation->languages, nullptr);
    EXPECT_EQ(nation->languages->total, 2 * LANGUAGE_WEIGHT_MAX);
    const CITY* talkative = world()->find_city_by_id(96);
    ASSERT_NE(talkative, nullptr);
    ASSERT_NE(talkative->languages, nullptr);
    EXPECT_EQ(talkative->languages->total, 2 * LANGUAGE_WEIGHT_MAX);
    expect_no_dangling_records();
}

TEST_F(WorldGeoXml, AutomaticRegionsAndRegionRules)
{
    std::string nations;
    // One nation for each quality: nation 10 + q has quality q, so 13, 14 and 15 are the ones of
    // quality 3 or better. State ids run from 100 to 150.
    for (int q = 0; q <= 5; ++q)
        nations += simple_nation(10 + q, q, 100 + q);
    const std::string regions =
        "<REGION id=\"1\" name=\"AUTO-REGION: Baseball Quality 3+ Nations\" sort_order=\"2\" />"
        "<REGION id=\"2\" name=\"AUTO-REGION: Baseball Quality 5+ Nations\" sort_order=\"1\" />"
        "<REGION id=\"3\" name=\"auto-region: baseball quality 2 nations\" sort_order=\"2\" />"
        "<REGION id=\"4\" name=\"Nobody\" />"
        "<Region id=\"5\" name=\"Pair\" pop=\"0\"><REGION_NATIONS><REGION_NATION id=\"11\" />"
        "<REGION_NATION id=\"999\" /></REGION_NATIONS><REGION_STATES><REGION_STATE id=\"120\" />"
        "</REGION_STATES></Region>";
    write_world(world_xml(nations, regions));
    ASSERT_TRUE(import_from_xml(world()));

    REGION* three_up = world()->find_region("AUTO-REGION: Baseball Quality 3+ Nations");
    ASSERT_NE(three_up, nullptr);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < three_up->nations.count; ++i)
        ids.push_back(static_cast<NATION*>(three_up->nations.get(i))->id);
    // Sorted first, so the test does not depend on the order in which the region was filled.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int32_t>{13, 14, 15}));

    REGION* five_up = world()->find_region("AUTO-REGION: Baseball Quality 5+ Nations");
    ASSERT_NE(five_up, nullptr);
    EXPECT_EQ(five_up->nations.count, 0);
    REGION* two = world()->find_region("auto-region: baseball quality 2 nations");
    // The region's name is in lower case and is still recognised as automatic, so the case of the
    // letters does not matter.
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->nations.count, 1);
    EXPECT_EQ(static_cast<NATION*>(two->nations.get(0))->id, 12);
    // An ordinary region that names no nation and no state does not stay in the world.
    EXPECT_EQ(world()->find_region("Nobody"), nullptr);

    REGION* pair = world()->find_region("Pair");
    ASSERT_NE(pair, nullptr);
    // Nation 999 does not exist; it is passed over and the region keeps the one it could find.
    EXPECT_EQ(pair->nations.count, 1);
    EXPECT_EQ(pair->states.count, 1);
    // Its population: 1.3 x (nation 11 + state 120), each 1.3 x its city
    // of 20000.
    EXPECT_EQ(pair->population, 67600);

    // Sorted by sort_order, equal orders by name.
    ASSERT_EQ(world()->regions.count, 4);
    // "Pair" has no sort_order and comes first, before 1. The two regions of order 2 show that
    // names compare without regard to case: by character code, the upper-case one would come
    // before the lower-case one.
    const char* order[] = {"Pair", "AUTO-REGION: Baseball Quality 5+ Nations",
                           "auto-region: baseball quality 2 nations", "AUTO-REGION: Baseball Quality 3+ Nations"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(static_cast<REGION*>(world()->regions.get(i))->name.c_str(), order[i]);
    // The import needs its world as the current one while it works. It must let go of it at the
    // end, and leave the string minimum at 50.
    EXPECT_EQ(current_world, nullptr);
    EXPECT_EQ(default_string_minimum, 50);
}

TEST_F(WorldGeoXml, BrokenFileKeepsWhatWasReadAndStillFinishes)
{
    // Matches the default abbreviation N7 of nation 7, in lower case.
    write_flag("n7.png");
    // Nation 7 is complete before the fault and must stay; nation 9 stands after it and must never
    // be read.
    write_world("<WORLD><CONTINENTS><CONTINENT id=\"1\" name=\"C\"><NATIONS>" + simple_nation(7, 2, 71) +
                "<NATION id=\"8\" <<< broken" + simple_nation(9, 2, 91));
    EXPECT_FALSE(import_from_xml(world()));
    EXPECT_TRUE(box_shown("XML parsing error"));
    EXPECT_NE(world()->get_nation(7), nullptr);
    EXPECT_EQ(world()->get_nation(9), nullptr);
    EXPECT_TRUE(world()->get_nation(7)->flag_image->has_pixels()) << "flags still load";
    EXPECT_EQ(current_world, nullptr);
    EXPECT_EQ(default_string_minimum, 50);
}

TEST_F(WorldGeoXml, MissingFileChangesNothing)
{
    EXPECT_FALSE(import_from_xml(world()));
    EXPECT_EQ(world()->continents.count, 0);
    // A missing file is told by the return value alone, unlike a broken one, which also shows a
    // box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WorldGeoXml, CustomDatabaseFolderComesFirst)
{
    write_world(world_xml(simple_nation(7, 2, 71)));
    fs::create_directories(root / "custom");
    // Both places hold a valid file with a different nation. Finding 8 and not 7 proves that the
    // custom folder wins and that the two files are not merged.
    write_file(root / "custom" / WORLD_XML_FILE_NAME, world_xml(simple_nation(8, 2, 81)));
    database->custom_folders[0] = new FOLDER;
    ASSERT_TRUE(database->custom_folders[0]->set_path_if_exists((root / "custom").string().c_str()));
    ASSERT_TRUE(import_from_xml(world()));
    EXPECT_EQ(world()->get_nation(7), nullptr);
    EXPECT_NE(world()->get_nation(8), nullptr);
}

TEST_F(WorldGeoXml, FlagsComeFromTheLowerCasedAbbreviation)
{
    write_flag("usa.png");
    // This file lies in the flags folder itself, so the check on nation 8 also shows that "../x"
    // is not shortened to "x".
    write_flag("x.png");
    std::string nations = nation_xml(7, 5, "abbr=\"USA\" capid=\"71\"",
                                     "<STATES><STATE id=\"70\" name=\"S\"><CITIES>" + city_xml(71, 9) +
                                         "</CITIES></STATE></STATES>") +
                          nation_xml(8, 5, "abbr=\"../x\" capid=\"81\"",
                                     "<STATES><STATE id=\"80\" name=\"T\"><CITIES>" + city_xml(81, 9) +
                                         "</CITIES></STATE></STATES>");
    write_world(world_xml(nations));
    ASSERT_TRUE(import_from_xml(world()));
    EXPECT_TRUE(world()->get_nation(7)->flag_image->has_pixels());
    EXPECT_EQ(world()->get_nation(7)->flag_image->width, 60);
    EXPECT_FALSE(world()->get_nation(8)->flag_image->has_pixels());

    // A damaged flag file leaves the loaded flag as it was.
    write_file(root / "database" / "nation_flags" / "usa.png", "not a picture");
    // A picture that cannot be read gives false without a box; the box is for a flags folder that
    // cannot be reached, as the call with no database shows below.
    EXPECT_FALSE(NATION::import_flag_image(database, world()->get_nation(7)));
    EXPECT_TRUE(world()->get_nation(7)->flag_image->has_pixels());
    EXPECT_TRUE(boxes.empty());

    EXPECT_FALSE(NATION::import_flag_image(nullptr, world()->get_nation(7)));
    EXPECT_TRUE(box_shown("NATION::import_flag_image - unable to open nation_flags folder"));
}

TEST_F(WorldGeoXml, MissingFlagsFolderIsReportedButTheImportSucceeds)
{
    fs::remove_all(root / "database" / "nation_flags");
    write_world(world_xml(simple_nation(7, 2, 71)));
    // Flags are an extra: without their folder the user is told, but the geography is complete and
    // the import counts as a success.
    EXPECT_TRUE(import_from_xml(world()));
    EXPECT_TRUE(box_shown("NATION::import_flag_image - unable to move down into nation_flags directory"));
    EXPECT_NE(world()->get_nation(7), nullptr);
}

TEST_F(WorldGeoXml, ReloadUpdatesSharedRecordsAndAddsOnlyWhenAsked)
{
    write_world(world_xml(simple_nation(7, 2, 71),
                          "<REGION id=\"1\" name=\"Home\" sort_order=\"5\"><REGION_NATIONS>"
                          "<REGION_NATION id=\"7\" /></REGION_NATIONS></REGION>"));
    ASSERT_TRUE(import_from_xml(world()));
    // A record only the game has.
    NATION* own = new NATION;
    own->id = 50;
    own->name.set("Own");
    world()->add_nation(own);
    ASSERT_EQ(world()->find_region("Home")->sort_order, 5);

    // Nation 7 is matched by its id although its name changes, and its state by name although the
    // case differs. City 72 and nation 8 are new, so they may appear only when adding is asked
    // for.
    std::string changed = nation_xml(7, 4, "capid=\"72\" name=\"Renamed\" pop=\"123456\"",
                                     "<STATES><STATE id=\"70\" name=\"state 7\"><CITIES>" + city_xml(71, 30000) +
                                         city_xml(72, 40000) + "</CITIES></STATE></STATES>") +
                          simple_nation(8, 1, 81);
    // The region has another id and another case than the one in the game. It must be taken as the
    // same region, which the count of 1 below confirms.
    write_world(world_xml(changed, "<REGION id=\"9\" name=\"home\" sort_order=\"3\"><REGION_NATIONS>"
                                   "<REGION_NATION id=\"8\" /></REGION_NATIONS></REGION>"));

    ASSERT_TRUE(reload_world_xml(world(), false));
    // Nation 7 and the game's own nation 50.
    EXPECT_EQ(world()->nations.count, 2);
    EXPECT_EQ(world()->get_nation(8), nullptr);
    NATION* seven = world()->get_nation(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_STREQ(seven->name.c_str(), "Renamed");
    EXPECT_EQ(seven->baseball_quality, 4);
    // A capital must be a city of the game, so the file's 72 is passed over and the old 71 stays.
    EXPECT_EQ(seven->capital_id, 71) << "city 72 is not in the game";
    EXPECT_EQ(world()->find_city_by_id(72), nullptr);
    EXPECT_EQ(world()->find_city_by_id(71)->population, 30000);
    EXPECT_EQ(world()->states.count, 1);
    EXPECT_NE(world()->get_nation(50), nullptr) << "nothing is deleted";
    REGION* home = world()->find_region("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->sort_order, 0);
    EXPECT_EQ(home->nations.count, 0) << "nation 8 is not in the game";
    EXPECT_EQ(world()->regions.count, 1);
    EXPECT_EQ(current_world, nullptr);

    // The same file again. What the first reload had to pass over can now be filled in, including
    // the capital and the region's nation.
    ASSERT_TRUE(reload_world_xml(world(), true));
    NATION* eight = world()->get_nation(8);
    ASSERT_NE(eight, nullptr);
    EXPECT_STREQ(eight->name.c_str(), "Nation 8");
    // A state added by a reload may get another id than in the file, so the test finds it by name
    // within its nation.
    const int32_t state_id = world()->get_state_id_by_name_in_nation(eight, "State 8");
    ASSERT_NE(state_id, 0);
    EXPECT_EQ(world()->get_state(state_id)->nation, eight);
    const CITY* added = world()->find_city_by_id(72);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->nation, seven);
    EXPECT_EQ(added->state, world()->get_state(70));
    // A city of a state the reload added lands in that state, whatever id
    // the state got in the game.
    const CITY* of_new_state = world()->find_city_by_id(81);
    ASSERT_NE(of_new_state, nullptr);
    EXPECT_EQ(of_new_state->nation, eight);
    EXPECT_EQ(of_new_state->state, world()->get_state(state_id));
    // City 72 has been added in this run, so the file's capital can now take effect.
    EXPECT_EQ(seven->capital_id, 72);
    EXPECT_EQ(world()->find_region("Home")->nations.count, 1);
    expect_no_dangling_records();
}

TEST_F(WorldGeoXml, ReloadWithoutAFileFails)
{
    EXPECT_FALSE(reload_world_xml(world(), true));
    EXPECT_EQ(world()->nations.count, 0);
}

TEST_F(WorldGeoXml, ExportWritesTheFileFormAndReadsBackWithoutNations)
{
    // Nation 7 has a short name equal to its name and nation 8 a different one. The ampersand and
    // the percent sign test the escaping on the way out.
    write_world(world_xml(
        nation_xml(7, 3, "capid=\"71\" name=\"Trinidad &amp; Tobago\" short=\"Trinidad &amp; Tobago\" dem=\"100%\"",
                   "<STATES><STATE id=\"70\" name=\"S\" time_zone=\"-20\"><CITIES>" +
                       city_xml(71, 5000, "lat=\"0.5\" long=\"-0.25\" time_zone=\"-4\"") + city_xml(72, 5000) +
                       "</CITIES></STATE></STATES>") +
        nation_xml(8, 2, "capid=\"81\" short=\"Eight\"",
                   "<STATES><STATE id=\"80\" name=\"T\"><CITIES>" + city_xml(81, 5000) + "</CITIES></STATE></STATES>")));
    ASSERT_TRUE(import_from_xml(world()));
    fs::create_directories(root / "out");
    FOLDER out;
    ASSERT_TRUE(out.set_path_if_exists((root / "out").string().c_str()));
    // Filled beforehand to show that a successful export empties the result instead of leaving an
    // old message in it.
    KELM_STRING result("stale");
    ASSERT_TRUE(export_world_data_to_xml(&result, world(), &out, "export.xml"));
    EXPECT_TRUE(result.is_empty());
    const std::string text = read_file(root / "out" / "export.xml");

    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins so. It stops before the version number, which may change.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<WORLD id=\"1\" name=\"default\" "
                         "fileversion=\"DUVA Developments ",
                         0),
              0u);
    // A positive fraction is written without its leading zero, but a negative one keeps it:
    // .5000000 beside -0.2500000.
    EXPECT_NE(text.find("\t\t\t\t<CITY id=\"71\" name=\"City 71\" pop=\"5000\" lat=\".5000000\" "
                        "long=\"-0.2500000\" abbr=\"CIT\" time_zone=\"-4.00\" observes_dst=\"0\" />\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("lat=\".0000000\" long=\".0000000\""), std::string::npos);
    // The population follows the name directly, so a short name equal to the name is left out.
    // Nation 8, whose short name differs, has it written.
    EXPECT_NE(text.find("\t\t<NATION id=\"7\" name=\"Trinidad &amp; Tobago\" pop="), std::string::npos) << text;
    EXPECT_NE(text.find("dem=\"100&#37;\""), std::string::npos);
    EXPECT_NE(text.find("name=\"Nation 8\" short=\"Eight\""), std::string::npos);
    // 13000 is 1.3 x the two cities of 5000. The tag ends after the abbreviation, so a time zone
    // of -20 is not written.
    EXPECT_NE(text.find("\t\t\t<STATE id=\"70\" name=\"S\" pop=\"13000\" abbr=\"\">\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t<CONTINENT id=\"1\" name=\"Testland\" population=\"5\""), std::string::npos);
    EXPECT_EQ(text.find("capid"), std::string::npos);
    EXPECT_EQ(text.find("CAPITAL"), std::string::npos);
    // The text goes to a temporary file first, and none may be left once the export is done.
    EXPECT_FALSE(fs::exists(root / "out" / "export.xml.tmp"));

    // Read back: no nation has a capital, and continents read "pop", not
    // "population".
    fs::copy_file(root / "out" / "export.xml", root / "database" / WORLD_XML_FILE_NAME,
                  fs::copy_options::overwrite_existing);
    // A second world keeps the result apart from the one that was exported.
    WORLD again(database);
    ASSERT_TRUE(import_from_xml(&again));
    // The export writes no capital, and a nation without a capital id is dropped on reading. An
    // exported file therefore brings back the continents but no nations.
    EXPECT_EQ(again.nations.count, 0);
    ASSERT_EQ(again.continents.count, 1);
    EXPECT_EQ(static_cast<CONTINENT*>(again.continents.get(0))->population, 0);
}

TEST_F(WorldGeoXml, ExportRefusesBadNamesAndReportsFailedWrites)
{
    write_world(world_xml(simple_nation(7, 2, 71)));
    ASSERT_TRUE(import_from_xml(world()));
    // The export goes to the inner folder, so a name that climbs one level would land in the outer
    // one, where the test looks for it afterwards.
    fs::create_directories(root / "out" / "inner");
    FOLDER out;
    ASSERT_TRUE(out.set_path_if_exists((root / "out" / "inner").string().c_str()));
    KELM_STRING result;

    EXPECT_FALSE(export_world_data_to_xml(&result, world(), &out, ""));
    EXPECT_STREQ(result.c_str(), "Missing target_name parameter");
    for (const char* name : {"../escape.xml", "a/b.xml", "a\\b.xml", ".."}) {
        EXPECT_FALSE(export_world_data_to_xml(&result, world(), &out, name)) << name;
        // Position 0 means that the message starts with these words; what follows is left open.
        EXPECT_EQ(result.find("Could not create file "), 0) << name;
    }
    EXPECT_FALSE(fs::exists(root / "out" / "escape.xml"));

    // A write that fails leaves the earlier export as it was.
    write_file(root / "out" / "inner" / "old.xml", "earlier");
    // The limit of 200 bytes is smaller than the export, so writing fails partway. The code tells
    // the outcomes apart: 0 for the expected message, 1 for an export that claims success, 2 for
    // another message.
    int code = run_with_file_size_limit(200, [&] {
        KELM_STRING child_result;
        bool written = export_world_data_to_xml(&child_result, world(), &out, "old.xml");
        return written ? 1 : (child_result.find("Could not write file old.xml") == 0 ? 0 : 2);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(read_file(root / "out" / "inner" / "old.xml"), "earlier");
    // The half-written temporary file must be gone too, not just kept away from the old export.
    EXPECT_FALSE(fs::exists(root / "out" / "inner" / "old.xml.tmp"));
}

TEST_F(WorldGeoXml, ShippedWorldHoldsTheNationsTheGameRelies)
{
    FOLDER installed;
    ASSERT_TRUE(installed.set_path_if_exists(installed_data_path().c_str()));
    // Points the macro at the installed data, so this test reads the real world file and the real
    // flags.
    add_path_macro("$MYCUSTDATA", &installed);
    ASSERT_TRUE(import_from_xml(world()));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(world()->continents.count, 6);
    EXPECT_EQ(world()->get_usa_nation_id(), 206);
    for (int32_t id : {1, 2, 206, 252})
        EXPECT_NE(world()->get_nation(id), nullptr) << id;
    int32_t canada = world()->get_nation_id_by_name("Canada");
    ASSERT_NE(canada, 0);
    EXPECT_NE(world()->get_city_id_by_name("Toronto", canada), 0);
    EXPECT_NE(world()->get_city_id_by_name("Montreal", canada), 0);
    EXPECT_EQ(world()->get_nation(1)->capital_id, 36236);
    EXPECT_EQ(world()->get_nation(206)->capital_id, 87845);
    EXPECT_EQ(world()->get_nation(252)->capital_id, 89942);
    for (int32_t i = 0; i < world()->nations.count; ++i) {
        // A capital that is missing from the world would make this null, so it checks the link
        // from each nation's capital id to a city, not just the id.
        NATION* nation = world()->get_nation_at(i);
        EXPECT_NE(nation->get_capital(), nullptr) << nation->name.c_str();
        EXPECT_TRUE(nation->flag_image->has_pixels()) << nation->name.c_str();
        EXPECT_GE(nation->get_main_language(), 0) << nation->name.c_str();
    }
    int auto_regions_found = 0;
    for (int32_t i = 0; i < world()->regions.count; ++i)
        if (static_cast<REGION*>(world()->regions.get(i))->name.find("AUTO-REGION") == 0)
            ++auto_regions_found;
    EXPECT_EQ(auto_regions_found, 10);
    expect_no_dangling_records();

    // Compact keeps fewer cities and still every capital.
    WORLD compact(database);
    // The first world was read at complexity 0, so it serves as the full set to compare with.
    world_database_complexity = 2;
    ASSERT_TRUE(import_from_xml(&compact));
    EXPECT_LT(compact.cities.count, world()->cities.count);
    // A nation that loses its last city is dropped. Equal counts therefore show that each nation
    // kept at least one, which its capital provides whatever its size.
    EXPECT_EQ(compact.nations.count, world()->nations.count);
}

}  // namespace
