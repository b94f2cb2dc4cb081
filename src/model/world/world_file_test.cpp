/*
 * The tests here build world.dat images in memory, read them into a WORLD, and compare the result,
 * the log text and the bytes written back. Images come from two sources: put_old_world lays out a
 * small file for a chosen data version by hand, and populate fills a WORLD that the program's own
 * writer then stores. The WorldFile fixture owns the database, the storyline engine and the worlds
 * it reads. Reading and writing change process-wide state, so SetUp and TearDown put those globals
 * into a known state around each test, and the tests must run one after another in a process.
 */
#include "model/world/world_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/load_switches.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_version.h"
#include "model/pictures/face_styles.h"
#include "model/player/person_ethnicity.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_engine.h"
#include "model/world/association.h"
#include "model/world/geography.h"
#include "model/world/school.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/random.h"

namespace {

// ---- Hand-made files of older data versions --------------------------------
//
// The writer below follows the stored layout field by field for any data
// version, with small lists; the tests fill the values they look at.

struct OLD_WORLD {
    // The default equals WORLD_DATA_VERSION, so a test that sets only counts or folders gets the
    // current layout. Raising the data version means raising this too and adding the new fields to
    // the two functions below.
    int32_t version = 71;
    std::string stored_key;       // as stored (already enciphered/scrambled)
    std::string stored_password;  // as stored
    std::vector<std::string> custom_folders = {"", "", "", "", ""};
    uint8_t talent_change_randomness = 0;
    uint8_t face_background_mode = 0;
    uint8_t replays_from = 5;
    std::string access_text_1;  // scrambled form
    int32_t continent_count = 0;
    std::vector<NATION*> nations;               // written then deleted
    std::vector<int32_t> event_types;
    int32_t story_count = 0;
    int32_t first_list_count = 0;  // ethnicity count (v >= 35)
};

// The text goes through KELM_STRING's own record form, so these hand-made files frame strings as
// the program does. The bytes are taken up to the first zero, because the value passes through
// c_str.
void put_text(MEMORY_DEVICE* d, const std::string& text)
{
    KELM_STRING value(text.c_str());
    value.put_to_data_device(d);
}

void put_bytes(MEMORY_DEVICE* d, int n, uint8_t value = 0)
{
    for (int i = 0; i < n; ++i)
        write_char(d, value);
}

// The order of the arguments is month, year, day, the same as CALENDAR_DATE::set_date; a call such
// as put_date(d, 4, 2001, 2) means 2 April 2001.
void put_date(MEMORY_DEVICE* d, int month, int year, int day)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    date.put_to_data_device(d);
}

void put_options(MEMORY_DEVICE* d, const OLD_WORLD& w)
{
    // A test on v with >= marks a field that starts at that version, one with <= marks a field
    // that older files carry and later ones dropped. The reader has no field names to go by, so a
    // single byte too many or too few here shifts everything behind it and the read fails or
    // leaves bytes over.
    const int32_t v = w.version;
    put_bytes(d, 2, 1);
    for (int i = 0; i < 5; ++i)
        write_double(d, 1.0);
    if (v <= 25)
        put_bytes(d, 1);
    put_bytes(d, 1, 1);
    for (int i = 0; i < 4; ++i)
        write_long(d, 0);
    if (v <= 17) {
        put_text(d, "a");
        put_text(d, "b");
        put_text(d, "c");
        write_long(d, 0);
        write_long(d, 0);
    }
    put_bytes(d, 1);
    if (v <= 17)
        put_text(d, "d");
    put_bytes(d, 1);  // online_league_mode
    if (v >= 36) {
        put_bytes(d, 1);
        put_text(d, w.access_text_1);
    }
    if (v >= 38)
        put_text(d, "");
    if (v >= 39)
        write_long(d, 0);
    // This value exists in versions 40 to 42 only, so both ends of the range matter. The tests
    // that use version 40 go through it.
    if (v >= 40 && v <= 42)
        write_long(d, 0);
    if (v >= 41) {
        put_text(d, "league");
        put_text(d, "http://example.invalid/");
    }
    write_long(d, 2);
    put_bytes(d, 7, 4);
    if (v <= 17)
        put_text(d, "e");
    put_bytes(d, 2, 1);
    write_long(d, 0);
    put_bytes(d, 2, 1);
    write_char(d, uint8_t(50));
    write_char(d, uint8_t(15));
    write_char(d, uint8_t(5));
    write_char(d, uint8_t(30));
    for (int i = 0; i < 4; ++i)
        write_short(d, int16_t(10));
    put_bytes(d, 5, 1);
    put_bytes(d, 4, 1);
    put_bytes(d, 7);
    // Files up to version 4 carry 9 bytes here and 13 more near the end that later ones lack. The
    // fill of 0xEE differs from the small values around it, so a reader that failed to step over
    // them would pick up conspicuous settings.
    if (v <= 4)
        put_bytes(d, 9, 0xEE);
    put_bytes(d, 2, 4);
    if (v <= 17)
        put_text(d, "f");
    put_bytes(d, 3);
    put_bytes(d, 2);  // cap ratings, face colour
    if (v >= 61)
        write_char(d, w.face_background_mode);
    if (v >= 8)
        write_ulong(d, 0);
    if (v >= 24) {
        write_ushort(d, 2020);
        put_bytes(d, 2, 1);
        write_ushort(d, 2020);
        put_bytes(d, 2, 1);
    }
    put_bytes(d, 2);
    // Left at 0 by the tests of older layouts, which expect 100 after loading: the reader does not
    // take a stored zero as it is.
    write_char(d, w.talent_change_randomness);
    put_bytes(d, 1);
    if (v >= 6) {
        put_bytes(d, 9, 1);
        for (int i = 0; i < 3; ++i)
            write_long(d, 3);
    }
    if (v >= 7)
        put_bytes(d, 2, 1);
    // Written from version 9 on. A file of version 8 has no such byte and loads with replays_from
    // 3, while one of version 17 loads the stored 5.
    if (v >= 9)
        write_char(d, w.replays_from);
    if (v >= 10)
        write_short(d, int16_t(0));
    if (v <= 4)
        put_bytes(d, 13, 0xEE);
    write_short(d, int16_t(70));
}

void put_old_world(MEMORY_DEVICE* d, const OLD_WORLD& w)
{
    const int32_t v = w.version;
    put_date(d, 4, 2001, 2);
    write_long(d, 2001);
    write_long(d, v);
    // The class-version table exists from version 5. It is filled with the values today's writer
    // stores, 36 entries followed by 13 zero values, so 49 four-byte numbers stand between the
    // value 2 and the password key. Files of version 3 and 4 go straight on to the key.
    if (v >= 5) {
        write_long(d, 2);
        for (int32_t entry : world_class_versions_written)
            write_long(d, entry);
        for (int i = 0; i < 13; ++i)
            write_long(d, 0);
    }
    put_text(d, w.stored_key);
    put_text(d, w.stored_password);
    // From version 65 each of the five folder slots is a text, empty when there is none. A test
    // that sets custom_folders must give exactly five entries or the fields behind them shift.
    if (v >= 65)
        for (const std::string& folder : w.custom_folders)
            put_text(d, folder);
    put_options(d, w);
    write_long(d, 0);  // no face styles
    if (v >= 35) {
        write_long(d, 2);
        // Only the count is written, no records, so a value other than 0 makes a damaged file on
        // purpose. The same holds for the continent count below.
        write_long(d, w.first_list_count);
        write_long(d, 2);
        write_long(d, w.continent_count);
        write_long(d, 7);
    }
    write_long(d, int32_t(w.nations.size()));
    // Writing frees the nations, and the caller's vector is left with dead pointers. An OLD_WORLD
    // that holds nations can therefore be written only once.
    for (NATION* nation : w.nations) {
        nation->put_to_data_device(d);
        delete nation;
    }
    // Three empty lists, each made of its version number and a count of zero.
    if (v >= 35)
        for (int32_t version : {2, 3, 3}) {
            write_long(d, version);
            write_long(d, 0);
        }
    write_long(d, 0);  // leagues
    write_long(d, 0);  // games
    write_long(d, int32_t(w.event_types.size()));
    int32_t id = 1;
    // The events get the ids 1, 2, 3 and so on and all name league 1, although these files store
    // no leagues. Only the type is of interest to the tests.
    for (int32_t type : w.event_types) {
        LEAGUE_EVENT event;
        event.event_id = id++;
        event.league_id = 1;
        event.type = type;
        event.put_to_data_device(d);
    }
    if (v >= 16)
        put_date(d, 4, 2001, 1);
    if (v >= 17)
        put_bytes(d, 1);
    if (v >= 18 && v <= 24) {
        // Versions 18 to 24 hold repeated groups of six texts, two numbers and two bytes, two
        // groups up to version 20 and three from 21. The cases 20 and 22 of the layout test cover
        // both sizes.
        for (int g = 0; g < (v >= 21 ? 3 : 2); ++g) {
            for (int t = 0; t < 6; ++t)
                put_text(d, "x");
            write_long(d, 0);
            write_long(d, 0);
            put_bytes(d, 2);
        }
        put_text(d, "y");
    }
    // The current league, present from version 19. No league with id 1 is in the file, so the
    // reader logs the id as invalid and current_league_id ends as 0.
    if (v >= 19)
        write_long(d, 1);
    if (v >= 20)
        put_bytes(d, 1);
    if (v >= 26)
        put_bytes(d, 2);
    if (v >= 28)
        put_bytes(d, 1);
    if (v >= 35)
        write_long(d, 2);
    if (v >= 29)
        write_long(d, 0);
    if (v >= 30)
        put_bytes(d, 1);
    if (v >= 36)
        put_text(d, "");
    if (v >= 31) {
        put_text(d, "");
        put_text(d, "");
    }
    // This text was stored only from version 31 to 36; the cases 34 and 35 of the layout test read
    // it.
    if (v >= 31 && v <= 36)
        put_text(d, "");
    if (v >= 45)
        put_bytes(d, 1);
    if (v >= 42) {
        write_short(d, int16_t(0));
        write_short(d, int16_t(0));
        put_text(d, "");
        put_text(d, "");
        write_short(d, int16_t(0));
        write_short(d, int16_t(0));
    }
    if (v >= 46)
        put_bytes(d, 1);
    if (v >= 32) {
        // The last story id is stored from version 49. A file of version 48 still has stories but
        // no such number, which is why the story test expects 0 there and 7 for versions 59 and
        // 60.
        if (v >= 49)
            write_long(d, 7);
        write_long(d, 6);
        write_long(d, w.story_count);
        // The stories are unfinished and named, so whether they survive a load depends on the data
        // version alone and not on their own state.
        for (int32_t i = 0; i < w.story_count; ++i) {
            ONGOING_STORY story;
            story.id = i + 1;
            story.storyline_id.set("old");
            story.put_to_data_device(d);
        }
    }
    if (v >= 33)
        write_long(d, 0);
    if (v >= 45)
        put_text(d, "");
    if (v >= 47)
        put_bytes(d, 1);
    if (v >= 52)
        write_long(d, 0);
    if (v >= 58)
        write_long(d, 0);
    if (v >= 62)
        put_bytes(d, 1);
    if (v >= 63) {
        put_bytes(d, 1);
        write_ulong(d, 60);
        put_bytes(d, 2);
    }
    if (v >= 64)
        put_text(d, "");
    if (v >= 67) {
        write_long(d, 0);
        write_long(d, 0);
        put_bytes(d, 1);
    }
    if (v >= 68)
        put_date(d, 1, 1, 1);
    if (v >= 71)
        put_bytes(d, 1);
}

std::string scrambled(const char* text)
{
    // The same call that the stored texts go through, used both to build fields of old files and
    // to look for such a text in written bytes.
    KELM_STRING value(text);
    value.scramble_to_base64();
    return value.c_str();
}

std::string enciphered(const char* key, const char* plain)
{
    // encipher_text takes the key before the text, while decipher_text takes the text before the
    // key. All are strings, so a swap would compile without a word.
    KELM_STRING out;
    encipher_text(&out, key, plain);
    return out.c_str();
}

std::string bytes_of(const MEMORY_DEVICE& device)
{
    // The length is passed along, since the data is binary and a string built from the pointer
    // alone would end at the first zero byte.
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.size()));
}

// The database finds its folders through the path macros: the user's data
// in the test home, the installed data in the source tree.
struct TEST_MACROS {
    TEST_MACROS()
    {
        const char* home = std::getenv("DUVA_HOME");
        const std::string user = std::string(home ? home : "/tmp") + "/world_file_user";
        // The result is not looked at, because the folder usually exists from an earlier run. The
        // macro is added only if the folder can be found afterwards.
        mkdir(user.c_str(), 0700);
        FOLDER folder;
        if (folder.set_path_if_exists(user.c_str()))
            add_path_macro("$MYCUSTDATA", &folder);
        const char* testdata = std::getenv("DUVA_TESTDATA");
        FOLDER installed;
        // Without DUVA_TESTDATA, or when the data folder is not there, $MYAPPDATA is not
        // registered here and what depends on the installed data cannot be found through it.
        if (testdata && installed.set_path_if_exists((std::string(testdata) + "/../../data").c_str()))
            add_path_macro("$MYAPPDATA", &installed);
    }
};

// Every test works on its own database, world and storyline engine; the
// globals a read sets are put back afterwards.
class WorldFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_trace_mode = gs_trace_mode;
        saved_stream = gs_trace_stream;
        // The tests look for messages in gs_startup_log, so tracing is switched on, no stream is
        // set and the text starts empty. Old values are kept first for TearDown.
        gs_trace_mode = true;
        gs_trace_stream = nullptr;
        gs_startup_log.set("");
        current_league_id = 0;
        // A hash at the program's count takes a good part of a second and
        // these tests make dozens; one test below checks the real count.
        saved_hash_iterations = get_commissioner_hash_iterations();
        // 10,000 is the lowest count the setter accepts. The old count is saved before this call;
        // in the other order TearDown would restore the short one for all tests that follow.
        ASSERT_TRUE(set_commissioner_hash_iterations(10000));
    }

    void TearDown() override
    {
        gs_startup_log.set("");
        gs_trace_mode = saved_trace_mode;
        gs_trace_stream = saved_stream;
        // A read leaves its data version, age flag and class versions behind. Without this reset a
        // test that loaded a version 3 file would hand its table to the next test.
        current_world = nullptr;
        world_data_age_flag = 0;
        loaded_data_version = -1;
        // world_class_versions is a reference to an array, not a pointer, so sizeof gives the
        // whole table of 36 entries, 144 bytes.
        std::memcpy(world_class_versions, world_class_versions_written, sizeof world_class_versions);
        // Copying the table is not enough: the record readers go by their own version variables,
        // which this call sets from the table. It has to come after the copy.
        apply_world_class_versions();
        set_commissioner_hash_iterations(saved_hash_iterations);
        // Null brings back the system's random bytes, so a test that put in the failing source
        // does not need to undo it on every way out.
        set_commissioner_salt_source(nullptr);
    }

    // Reads the bytes into a new world of the database; the world stays
    // until the test ends.
    bool read(const std::string& bytes, WORLD** result = nullptr)
    {
        // Each world lives in its own allocation, so pointers handed out earlier stay good when
        // the vector grows. They end with worlds.clear() or with the fixture.
        worlds.emplace_back(new WORLD(&database));
        WORLD* world = worlds.back().get();
        // Files from version 32 on hold stories and cannot be read without an engine. The world
        // drops the pointer during the read, so it is given anew for each one.
        world->storyline_engine = &engine;
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        // Set before the read, so the caller gets the world even when the read fails and can look
        // at what it holds.
        if (result)
            *result = world;
        bool read = world->get_from_data_device(&device);
        // A successful read must also end exactly at the last byte. Bytes left over mean that the
        // reader skipped a field of that version, which no single value check would show. A failed
        // read may stop anywhere.
        if (read) {
            EXPECT_EQ(device.remaining(), 0);
        }
        return read;
    }

    WORLD* read_old(const OLD_WORLD& old)
    {
        MEMORY_DEVICE device;
        put_old_world(&device, old);
        WORLD* world = nullptr;
        // A failure is recorded with the version and the test goes on; the returned pointer is set
        // in either case.
        EXPECT_TRUE(read(bytes_of(device), &world)) << "version " << old.version;
        return world;
    }

    std::string write(WORLD* world)
    {
        MEMORY_DEVICE device;
        // The writer clears this pointer, as checked below, so each write has to set it again.
        world->storyline_engine = &engine;
        // The scrambled texts draw their frame bytes from the generator.
        seed_random_generator(&global_random_state, 1234);
        EXPECT_TRUE(world->put_to_data_device(&device));
        EXPECT_EQ(world->storyline_engine, nullptr);
        return bytes_of(device);
    }

    std::string log() const { return gs_startup_log.c_str(); }

    TEST_MACROS macros;
    DATABASE database{"World File.lg"};
    STORYLINE_ENGINE engine{&database, nullptr};
    std::vector<std::unique_ptr<WORLD>> worlds;
    bool saved_trace_mode = false;
    DEBUG_STREAM* saved_stream = nullptr;
    int32_t saved_hash_iterations = COMMISSIONER_HASH_ITERATIONS;
};

// ---- A populated world ---------------------------------------------------------

NATION* make_nation(int32_t id, const char* name)
{
    // The caller owns the nation until it is passed on, either to a world with add_nation or to
    // put_old_world, which deletes it. An empty name also leaves the demonym and the short name
    // empty, which the repair test relies on.
    auto* nation = new NATION;
    nation->id = id;
    nation->name.set(name);
    nation->abbreviation.set("NAT");
    nation->demonym.set(name);
    nation->short_name.set(name);
    nation->set_language_weight(0, 100);
    return nation;
}

void populate(WORLD* world, STORYLINE_ENGINE* engine, bool with_leagues = true)
{
    // The function fills one or more records of nearly every list, with a few broken references
    // among them whose treatment at load the round-trip test checks. Without leagues the story's
    // source object is null and no association is added, but the games still name their league
    // ids.
    world->current_date.set_date(6, 2031, 15);
    world->last_automation_date.set_date(6, 2031, 1);
    world->settings.starting_year = 2030;
    world->settings.talent_change_randomness = 120;
    world->settings.replays_from = 1;
    world->settings.online_league_name.set("Online");

    auto* ethnicity = new PERSON_ETHNICITY;
    ethnicity->weights[2] = 40;
    world->add_ethnicity(ethnicity);
    world->add_default_continents();
    for (int32_t i = 0; i < world->continents.count; ++i)
        static_cast<CONTINENT*>(world->continents.get(i))->set_default_abbreviation();
    // The ids are added out of order, 9 before 4, so that sorting has something to do.
    NATION* first = make_nation(9, "Nineland");
    NATION* second = make_nation(4, "Fourland");
    first->continent = world->get_continent(3);
    // This flag and the quality of 4 on the next line are what the two log messages in the
    // round-trip test report: nation ID 9 as flagged, and 4 as the highest quality.
    first->this_is_the_usa = 1;
    first->baseball_quality = 4;
    world->add_nation(first);
    world->add_nation(second);
    world->sort_nations_by_id();

    auto* state = new STATE;
    state->id = 5;
    state->name.set("Upper");
    state->abbreviation.set("UP");
    world->add_state(state, first);
    auto* lost_state = new STATE;
    lost_state->name.set("Nowhere");
    lost_state->abbreviation.set("NO");
    world->add_state(lost_state, first);
    // The id is set to 0 after the add, so whatever add_state does with ids, the world holds a
    // state with none. The round trip then brings back one state of the two.
    lost_state->id = 0;  // cannot be referred to
    auto* city = new CITY;
    city->id = 12;
    city->name.set("Capital");
    city->abbreviation.set("CAP");
    city->latitude = 10.5;
    city->population = 5000;
    world->add_city(first, city, state);
    auto* region = new REGION;
    region->id = 2;
    region->name.set("North");
    region->abbreviation.set("NOR");
    world->add_region(region);

    LEAGUE* league = nullptr;
    if (with_leagues) {
        league = new LEAGUE;
        league->league_id = 1;
        league->parent_league_id = 77;  // names no league
        world->leagues.add(league);
        auto* farm = new LEAGUE;
        farm->league_id = 3;
        farm->parent_league_id = 1;
        // A deleted league is still stored and found by its id, and counts for the highest league
        // id, but games that name it are marked deleted at load.
        farm->deleted = 1;
        world->leagues.add(farm);
        world->associations.add(new ASSOCIATION);
    }

    // Each game tries one rule of the load. Game 1 has two teams and league 1 and stays; game 2
    // has away team 0 and is marked deleted; game 3 names league 42, which does not exist, and
    // stays; game 4 names league 3, which is deleted, and is marked deleted too.
    for (int32_t i = 1; i <= 4; ++i) {
        auto* game = new SCHEDULED_GAME;
        game->game_id = i;
        game->league_id = i == 3 ? 42 : i == 4 ? 3 : 1;  // 42: no such league; 3: deleted
        game->home_team = 1;
        game->away_team = i == 2 ? 0 : 2;
        game->day = 1;
        game->month = 7;
        game->year = 2031;
        world->scheduled_games.add(game);
    }
    auto* event = new LEAGUE_EVENT;
    event->event_id = 1;
    event->league_id = 1;
    event->type = 28;
    event->name.set("Draft");
    event->start_date.set_date(7, 2031, 20);
    world->league_events.add(event);

    auto* school = new SCHOOL;
    school->school_id = 1;
    world->schools.add(school);

    // The highest id given out below: the stories get 7 and 8. The number must outlive story 8,
    // which is finished and dropped, so that its id is not handed out again.
    engine->last_story_id = 8;
    for (int32_t i = 0; i < 2; ++i) {
        auto* story = new ONGOING_STORY;
        story->id = 7 + i;
        story->storyline_id.set(i == 0 ? "holdout" : "done");
        story->last_article = 2;
        story->next_article = 3;
        story->variant = 1;
        story->last_date.set_date(6, 2031, 10);
        story->due_date.set_date(6, 2031, 20);
        story->sources[0].object = league;
        story->sources[0].type = DATA_OBJECT_LEAGUE;
        story->sources[0].main_actor = 1;
        // Story 7 is open and story 8 finished, so one of the two is left after a round trip.
        story->finished = i == 1;
        engine->add_ongoing_story(story);
    }
}

TEST_F(WorldFile, PopulatedWorldRoundTripsByteForByte)
{
    WORLD original(&database);
    populate(&original, &engine);
    // The writer takes the current league from this global and the reader puts it back, so it is
    // set before the write. League 3 exists, though deleted, and the value is therefore kept.
    current_league_id = 3;
    original.set_commish_password("letmein");
    original.settings.online_access_text_1.set("access-one");
    original.settings.online_access_text_2.set("access-two");
    const std::string first = write(&original);

    // The access texts stay with the session, not the file.
    EXPECT_STREQ(original.settings.online_access_text_1.c_str(), "access-one");
    EXPECT_EQ(first.find(scrambled("access-one")), std::string::npos);

    WORLD* loaded = nullptr;
    ASSERT_TRUE(read(first, &loaded)) << log();
    EXPECT_EQ(current_world, nullptr);
    EXPECT_EQ(loaded->storyline_engine, nullptr);
    EXPECT_EQ(loaded_data_version, 71);
    EXPECT_TRUE(loaded->latest_date_simulated.equals(loaded->current_date));
    EXPECT_EQ(loaded->current_date.year, 2031);
    EXPECT_EQ(loaded->commissioner_logged_in, 0);
    EXPECT_EQ(loaded->games_in_progress.count, 0);
    EXPECT_EQ(loaded->score_updates.count, 0);
    EXPECT_EQ(loaded->coach_candidates.count, 0);
    EXPECT_STREQ(loaded->world_key.c_str(), original.world_key.c_str());
    EXPECT_TRUE(loaded->settings.online_access_text_1.is_empty());
    EXPECT_EQ(loaded->settings.talent_change_randomness, 120);

    // Only the state with an id survives.
    ASSERT_EQ(loaded->states.count, 1);
    EXPECT_EQ(static_cast<STATE*>(loaded->states.get(0))->id, 5);
    ASSERT_EQ(loaded->cities.count, 1);
    EXPECT_EQ(static_cast<CITY*>(loaded->cities.get(0))->state, loaded->states.get(0));
    EXPECT_EQ(loaded->continents.count, 6);
    EXPECT_EQ(loaded->nations_sorted_by_id, 1);
    EXPECT_NE(log().find("The flag 'this_is_the_usa' is enabled for nation ID 9 (Nineland)"), std::string::npos);
    EXPECT_NE(log().find("Max baseball quality in this world file is 4"), std::string::npos);

    // League references are checked, the games' leagues too.
    LEAGUE* league = loaded->get_league(1);
    ASSERT_NE(league, nullptr);
    // League 1 was given parent 77, which names no league, and is reset to 0. The parent of league
    // 3 is league 1 and stays.
    EXPECT_EQ(league->parent_league_id, 0);
    EXPECT_EQ(loaded->get_league(3)->parent_league_id, 1);
    // Reported as every file's bad ids are: the forced line, twice.
    const std::string bad_parent = "Invalid ID: Error, league ID #1 has invalid parent_league_id #77. Set "
                                   "parent_league_id to zero to prevent crashes.";
    const std::string text = log();
    int reports = 0;
    for (size_t at = text.find(bad_parent); at != std::string::npos; at = text.find(bad_parent, at + 1))
        ++reports;
    EXPECT_EQ(reports, 2) << text;
    EXPECT_EQ(current_league_id, 3);
    EXPECT_EQ(database.lowest_league_id, 1);
    EXPECT_EQ(database.highest_league_id, 3);
    uint8_t deleted[4];
    for (int i = 0; i < 4; ++i)
        deleted[i] = static_cast<SCHEDULED_GAME*>(loaded->scheduled_games.get(i))->deleted;
    EXPECT_EQ(deleted[0], 0);
    EXPECT_EQ(deleted[1], 1);  // no away team
    EXPECT_EQ(deleted[2], 0);  // unknown league: kept
    EXPECT_EQ(deleted[3], 1);  // deleted league
    EXPECT_EQ(static_cast<LEAGUE_EVENT*>(loaded->league_events.get(0))->type, 28);

    // The finished story was dropped; the other kept its actor.
    ASSERT_EQ(engine.ongoing.count, 1);
    auto* story = static_cast<ONGOING_STORY*>(engine.ongoing.get(0));
    EXPECT_EQ(story->id, 7);
    EXPECT_EQ(story->sources[0].type, DATA_OBJECT_LEAGUE);
    EXPECT_EQ(story->sources[0].object_id, 1);
    EXPECT_EQ(engine.last_story_id, 8);

    // Everything stored comes back: a loaded world writes the same bytes
    // (with the story's league resolved again, as the database load does).
    // Leagues are left out here: their records derive fields at load.
    WORLD small(&database);
    populate(&small, &engine, false);
    // Only game 2 needs this. No league is stored here, so the leagues of games 1, 3 and 4 are all
    // unknown and the load leaves those games alone.
    static_cast<SCHEDULED_GAME*>(small.scheduled_games.get(1))->deleted = 1;  // as a load marks it
    // An id that names no league comes back as 0, so any other value here would make the second
    // write differ from the first.
    current_league_id = 0;  // no league to name
    const std::string small_bytes = write(&small);
    WORLD* small_loaded = nullptr;
    ASSERT_TRUE(read(small_bytes, &small_loaded));
    const std::string again = write(small_loaded);
    // Finds the first byte that differs. On failure the message shows pairs of expected and actual
    // bytes, from 24 before that place to 15 behind it, which helps to tell the field.
    size_t differs = 0;
    while (differs < small_bytes.size() && differs < again.size() && small_bytes[differs] == again[differs])
        ++differs;
    EXPECT_EQ(again.size(), small_bytes.size());
    std::string context;
    for (size_t i = differs >= 24 ? differs - 24 : 0; i < differs + 16 && i < again.size(); ++i) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%02x/%02x ", uint8_t(small_bytes[i]), uint8_t(again[i]));
        context += hex;
    }
    EXPECT_EQ(differs, small_bytes.size()) << "first difference at byte " << differs << ": " << context;
}

TEST_F(WorldFile, PasswordIsStoredAsASaltedHash)
{
    WORLD world(&database);
    world.set_commish_password("letmein");
    // Setting a password also logs the commissioner in. Tests that want the state of a fresh load
    // clear the flag by hand.
    EXPECT_EQ(world.commissioner_logged_in, 1);
    EXPECT_TRUE(is_commissioner_hash_parameters(world.commissioner_password_key.c_str()));
    // SHA-256 gives 32 bytes, stored as two hex digits each, hence 64 characters.
    EXPECT_EQ(world.commissioner_password.length(), 64);
    const std::string bytes = write(&world);
    EXPECT_EQ(bytes.find("letmein"), std::string::npos);
    EXPECT_EQ(bytes.find(scrambled("letmein")), std::string::npos);

    WORLD* loaded = nullptr;
    ASSERT_TRUE(read(bytes, &loaded));
    // The function answers whether the tools are open, so false here means both that a password is
    // stored and that the load did not log anyone in.
    EXPECT_FALSE(loaded->commish_password_is_empty());
    EXPECT_FALSE(loaded->check_commish_password("letmeout"));
    EXPECT_EQ(loaded->commissioner_logged_in, 0);
    EXPECT_FALSE(loaded->check_commish_password(nullptr));
    EXPECT_TRUE(loaded->check_commish_password("letmein"));
    EXPECT_EQ(loaded->commissioner_logged_in, 1);

    // The same password twice gives two different salts.
    WORLD other(&database);
    other.set_commish_password("letmein");
    EXPECT_STRNE(other.commissioner_password.c_str(), world.commissioner_password.c_str());

    // Removing the password empties both texts.
    world.set_commish_password("");
    EXPECT_TRUE(world.commissioner_password.is_empty());
    EXPECT_TRUE(world.commissioner_password_key.is_empty());
}

TEST_F(WorldFile, NewHashesTakeTheProgramsRoundCountAndOlderCountsStillVerify)
{
    WORLD quick(&database);
    quick.set_commish_password("swift");
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this prefix.
    EXPECT_EQ(std::string(quick.commissioner_password_key.c_str()).rfind("pbkdf2-sha256$10000$", 0), 0u);

    // The count of the program, as every user's password gets it.
    ASSERT_TRUE(set_commissioner_hash_iterations(COMMISSIONER_HASH_ITERATIONS));
    WORLD world(&database);
    world.set_commish_password("patient");
    EXPECT_EQ(std::string(world.commissioner_password_key.c_str()).rfind("pbkdf2-sha256$600000$", 0), 0u);
    world.commissioner_logged_in = 0;
    EXPECT_TRUE(world.check_commish_password("patient"));

    // A hash made at another count still opens: the stored text carries it.
    quick.commissioner_logged_in = 0;
    // Verification takes its rounds from the stored text, 10,000 here, while the setting now
    // stands at 600,000. Changing the setting later therefore locks nobody out.
    EXPECT_FALSE(quick.check_commish_password("slow"));
    EXPECT_TRUE(quick.check_commish_password("swift"));

    // A count no file could carry is refused and changes nothing.
    EXPECT_FALSE(set_commissioner_hash_iterations(9999));
    EXPECT_FALSE(set_commissioner_hash_iterations(10000001));
    EXPECT_EQ(get_commissioner_hash_iterations(), 600000);
}

TEST_F(WorldFile, PasswordEdgeCasesOpenAndCloseTheCommissionerTools)
{
    WORLD world(&database);
    world.commissioner_logged_in = 0;
    EXPECT_TRUE(world.commish_password_is_empty()) << "no password: everything is open";
    // With no password stored, the empty text is the right answer and logs in. Any other text is
    // wrong and, as the next check shows, also logs out.
    EXPECT_TRUE(world.check_commish_password(""));
    EXPECT_EQ(world.commissioner_logged_in, 1);
    EXPECT_FALSE(world.check_commish_password("anything"));
    EXPECT_EQ(world.commissioner_logged_in, 0);

    world.set_commish_password("right");
    world.commissioner_logged_in = 0;
    EXPECT_FALSE(world.commish_password_is_empty());
    EXPECT_EQ(world.commissioner_logged_in, 0) << "asking changes nothing";
    EXPECT_FALSE(world.check_commish_password(""));
    EXPECT_TRUE(world.check_commish_password("right"));
    EXPECT_TRUE(world.commish_password_is_empty()) << "logged in";
    EXPECT_FALSE(world.check_commish_password("wrong"));
    EXPECT_EQ(world.commissioner_logged_in, 0) << "a wrong password after a right one logs out";
    EXPECT_FALSE(world.commish_password_is_empty());
}

bool no_salt(unsigned char*, int32_t) { return false; }

// A password that cannot be hashed never opens the tools: a new one keeps
// the old hash and the logged-out state, and a stored one from an older
// file keeps its stored form until a later load can hash it.
TEST_F(WorldFile, PasswordThatCannotBeHashedLeavesTheOldOneAndTheToolsClosed)
{
    WORLD world(&database);
    ASSERT_TRUE(world.set_commish_password("right"));
    // Copies, not pointers, because the texts inside the world may be replaced by the call under
    // test.
    const std::string key = world.commissioner_password_key.c_str();
    const std::string hash = world.commissioner_password.c_str();
    world.commissioner_logged_in = 0;

    set_commissioner_salt_source(no_salt);
    EXPECT_FALSE(world.set_commish_password("new"));
    EXPECT_EQ(world.commissioner_password_key.c_str(), key);
    EXPECT_EQ(world.commissioner_password.c_str(), hash);
    EXPECT_EQ(world.commissioner_logged_in, 0);
    EXPECT_FALSE(world.commish_password_is_empty());
    EXPECT_FALSE(world.check_commish_password("new"));
    // Checking a password uses the salt already stored and needs no new one, so the old password
    // opens the tools even while the source of salts fails.
    EXPECT_TRUE(world.check_commish_password("right"));

    // In a version 40 file the key is scrambled and the password enciphered under that key. The
    // load has to hash it, which cannot work without a salt, so the stored form stays and no
    // password is accepted, not even the right one.
    OLD_WORLD old;
    old.version = 40;
    old.stored_key = scrambled("k40");
    old.stored_password = enciphered("k40", "pw40");
    WORLD* loaded = read_old(old);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(log().find("could not be hashed; it is kept as stored"), std::string::npos);
    EXPECT_FALSE(loaded->commish_password_is_empty()) << "still guarded";
    EXPECT_FALSE(loaded->check_commish_password("pw40"));
    EXPECT_FALSE(loaded->check_commish_password(""));

    // Saved and loaded again once salts can be had: hashed, and it opens.
    set_commissioner_salt_source(nullptr);
    // The conversion happens in the read, so the unhashed form must survive being written. Had the
    // writer dropped or changed it, the second load could not recover the password.
    const std::string bytes = write(loaded);
    WORLD* again = nullptr;
    ASSERT_TRUE(read(bytes, &again));
    EXPECT_TRUE(is_commissioner_hash_parameters(again->commissioner_password_key.c_str()));
    EXPECT_FALSE(again->check_commish_password("wrong"));
    EXPECT_TRUE(again->check_commish_password("pw40"));
}

TEST_F(WorldFile, EnciphermentRoundTripsAndUsesTheKeySum)
{
    // "ab" is 0x61 0x62; the key sum of "A" is 0x41.
    EXPECT_EQ(enciphered("A", "ab"), "20 23 ");
    KELM_STRING plain;
    decipher_text(&plain, "20 23 ", "A");
    EXPECT_STREQ(plain.c_str(), "ab");
    decipher_text(&plain, "20 2", "A");  // a cut group ends the text
    EXPECT_STREQ(plain.c_str(), "a");
    EXPECT_EQ(enciphered("key", ""), "");
}

TEST_F(WorldFile, LegacyPasswordsAreHashedAtLoad)
{
    KELM_STRING builtin;
    ASSERT_TRUE(get_legacy_commissioner_key(&builtin));
    EXPECT_STREQ(builtin.c_str(), "rpWEOtnmcvvq");

    struct CASE {
        int32_t version;
        std::string stored_key;
        std::string stored_password;
    };
    // The storage changed over the versions, and each case has one form. In 11 the key is plain;
    // in 12 and 13 it is enciphered under the installed legacy key; in 40 it is scrambled; in 69
    // the enciphered password is scrambled as well. The password is always enciphered under the
    // file's own key.
    const CASE cases[] = {
        {11, "plainkey", enciphered("plainkey", "pw11")},
        {12, enciphered("rpWEOtnmcvvq", "k12"), enciphered("k12", "pw12")},
        {13, enciphered("rpWEOtnmcvvq", "k13"), enciphered("k13", "pw13")},
        {40, scrambled("k40"), enciphered("k40", "pw40")},
        {69, scrambled("k69"), scrambled(enciphered("k69", "pw69").c_str())},
    };
    for (const CASE& c : cases) {
        OLD_WORLD old;
        old.version = c.version;
        old.stored_key = c.stored_key;
        old.stored_password = c.stored_password;
        WORLD* world = read_old(old);
        ASSERT_NE(world, nullptr);
        EXPECT_TRUE(is_commissioner_hash_parameters(world->commissioner_password_key.c_str())) << c.version;
        // The passwords follow the version number, such as pw40 for version 40, so a mix-up
        // between cases cannot pass.
        std::string right = "pw" + std::to_string(c.version);
        EXPECT_FALSE(world->check_commish_password("wrong")) << c.version;
        EXPECT_TRUE(world->check_commish_password(right.c_str())) << c.version;
    }

    // The encipherment of the empty text under a key is no password.
    OLD_WORLD empty;
    empty.version = 68;
    empty.stored_key = scrambled("somekey");
    empty.stored_password = enciphered("somekey", "");
    WORLD* world = read_old(empty);
    EXPECT_TRUE(world->commissioner_password.is_empty());
    EXPECT_TRUE(world->commissioner_password_key.is_empty());
    EXPECT_TRUE(world->commish_password_is_empty());
}

// ---- Older layouts ---------------------------------------------------------------

TEST_F(WorldFile, OldVersionsReadWithTheirOwnLayouts)
{
    struct CASE {
        int32_t version;
        uint8_t age_flag;
        int32_t table_value;          // every class version after the head
        uint8_t replays;              // replays_from after loading
        uint8_t stored_background;    // face_background_mode in the file (from 61)
        uint8_t background;           // face_background_mode after loading
    };
    // The background byte is stored from version 61; older files load as 1. A stored 1 stays 1,
    // while 0 and 3 both load as 2. The table value is 1 for versions 3 and 4, which carry no
    // table, and the written value from 5 on.
    const CASE cases[] = {
        {3, 1, 1, 3, 0, 1},   {4, 0, 1, 3, 0, 1},   {8, 0, 7, 3, 0, 1},  {17, 0, 7, 5, 0, 1},
        {20, 0, 7, 5, 0, 1},  {22, 0, 7, 5, 0, 1},  {26, 0, 7, 5, 0, 1}, {34, 0, 7, 5, 0, 1},
        {35, 0, 7, 5, 0, 1},
        {61, 0, 7, 5, 1, 1},  {61, 0, 7, 5, 0, 2},  {71, 0, 7, 5, 3, 2},
    };
    for (const CASE& c : cases) {
        OLD_WORLD old;
        old.version = c.version;
        old.face_background_mode = c.stored_background;
        WORLD* world = read_old(old);
        ASSERT_NE(world, nullptr) << log();
        EXPECT_EQ(loaded_data_version, c.version);
        EXPECT_EQ(world_data_age_flag, c.age_flag) << c.version;
        EXPECT_EQ(world_class_versions[CLASS_VERSION_PERSON], c.table_value) << c.version;
        EXPECT_EQ(world->settings.settings_version, c.version < 5 ? 1 : 2);
        EXPECT_EQ(world->settings.replays_from, c.replays) << c.version;
        EXPECT_EQ(world->settings.face_background_mode, c.background) << c.version;
        EXPECT_EQ(world->settings.talent_change_randomness, 100) << c.version;
        // The files store a continent count of zero, and the load fills in the six default
        // continents.
        EXPECT_EQ(world->continents.count, 6) << c.version;
        EXPECT_EQ(world->nations_sorted_by_id, 1);
    }
    // The stored current league names no league of these files.
    EXPECT_EQ(current_league_id, 0);
    EXPECT_NE(log().find("Invalid current league ID 1"), std::string::npos);
    EXPECT_NE(log().find("not able to find the nation record for the USA"), std::string::npos);
    EXPECT_NE(log().find("Max baseball quality in this world file is 0"), std::string::npos);
}

TEST_F(WorldFile, EventTypesOfOlderFilesAreRenumbered)
{
    struct CASE {
        int32_t version;
        int32_t stored;
        int32_t loaded;
    };
    // Event types were inserted over time, so higher numbers move up. In version 26 types from 26
    // move by three (26 to 29, 30 to 33), in 27 and 65 type 27 moves by two, in 68 and 69 type 28
    // moves by one, and from 70 nothing moves. The cases sit on both sides of each limit: in
    // version 68, 27 stays and 28 becomes 29.
    const CASE cases[] = {
        {26, 26, 29}, {26, 25, 25}, {26, 30, 33}, {27, 26, 26}, {27, 27, 29}, {65, 27, 29},
        {68, 27, 27}, {68, 28, 29}, {69, 28, 29}, {70, 28, 28}, {71, 29, 29},
    };
    for (const CASE& c : cases) {
        OLD_WORLD old;
        old.version = c.version;
        old.event_types = {c.stored};
        WORLD* world = read_old(old);
        ASSERT_NE(world, nullptr);
        ASSERT_EQ(world->league_events.count, 1);
        EXPECT_EQ(static_cast<LEAGUE_EVENT*>(world->league_events.get(0))->type, c.loaded)
            << c.version << " " << c.stored;
    }
}

TEST_F(WorldFile, OngoingStoriesOfOldFilesAreReadAndDropped)
{
    struct CASE {
        int32_t version;
        int32_t kept;
        int32_t last_id;
    };
    const CASE cases[] = {{48, 0, 0}, {59, 0, 7}, {60, 2, 7}};
    for (const CASE& c : cases) {
        // The engine is shared by all cases, so the number is reset; otherwise a value left by an
        // earlier case could hide that a version 48 file stores none.
        engine.last_story_id = 0;
        engine.add_ongoing_story(new ONGOING_STORY);  // emptied by the read
        OLD_WORLD old;
        old.version = c.version;
        old.story_count = 2;
        ASSERT_NE(read_old(old), nullptr);
        EXPECT_EQ(engine.ongoing.count, c.kept) << c.version;
        EXPECT_EQ(engine.last_story_id, c.last_id) << c.version;
    }

    // Files older than the stories need no engine.
    OLD_WORLD older;
    // Stories start with version 32, so 31 is the last version that a world without an engine can
    // read.
    older.version = 31;
    MEMORY_DEVICE older_bytes;
    put_old_world(&older_bytes, older);
    WORLD without_engine(&database);
    MEMORY_DEVICE older_input(older_bytes.data(), older_bytes.size());
    EXPECT_TRUE(without_engine.get_from_data_device(&older_input));

    // Without a storyline engine a newer file cannot be read, nor written.
    OLD_WORLD old;
    old.version = 40;
    MEMORY_DEVICE device;
    put_old_world(&device, old);
    WORLD world(&database);
    MEMORY_DEVICE input(device.data(), device.size());
    EXPECT_FALSE(world.get_from_data_device(&input));
    MEMORY_DEVICE output;
    EXPECT_FALSE(world.put_to_data_device(&output));
}

TEST_F(WorldFile, NationsAreRepairedAndTheUsaFlagged)
{
    OLD_WORLD old;
    old.version = 47;
    // The three nations cover the repairs. The first has neither name nor short name and gets
    // placeholders; the second has only a short name, which fills both the name and the demonym;
    // the third is known as the USA by its name, here in lower case.
    NATION* unnamed = make_nation(3, "");
    unnamed->abbreviation.set("");
    unnamed->short_name.set("");
    NATION* by_short_name = make_nation(5, "");
    by_short_name->short_name.set("Shorty");
    by_short_name->demonym.set("");
    NATION* usa = make_nation(8, "united states");
    old.nations = {unnamed, by_short_name, usa};
    WORLD* world = read_old(old);
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->nations.count, 3);
    NATION* first = world->get_nation(3);
    EXPECT_STREQ(first->name.c_str(), "#EMPTY");
    EXPECT_STREQ(first->short_name.c_str(), "#EMPTY");
    EXPECT_STREQ(first->abbreviation.c_str(), "???");
    NATION* second = world->get_nation(5);
    EXPECT_STREQ(second->name.c_str(), "Shorty");
    EXPECT_STREQ(second->demonym.c_str(), "Shorty");
    EXPECT_EQ(world->get_nation(8)->this_is_the_usa, 1);
    EXPECT_EQ(world->get_nation(8)->use_hardcoded_ml_player_origins, 1);
    EXPECT_EQ(static_cast<NATION*>(world->nations.get(0))->id, 8);  // descending ids
    EXPECT_NE(log().find("Enabled 'use_hardcoded_ml_player_origins' and 'this_is_the_usa' for nation ID 8 "
                         "(united states)"),
              std::string::npos);
}

TEST_F(WorldFile, AccessTextsOfOldFilesAreReadButNotWrittenBack)
{
    OLD_WORLD old;
    old.version = 40;
    old.access_text_1 = scrambled("old-access");
    WORLD* world = read_old(old);
    ASSERT_NE(world, nullptr);
    EXPECT_STREQ(world->settings.online_access_text_1.c_str(), "old-access");
    // Writing leaves the text in the running session, as the last check shows, and only keeps it
    // out of the file.
    const std::string bytes = write(world);
    EXPECT_EQ(bytes.find(old.access_text_1), std::string::npos);
    EXPECT_STREQ(world->settings.online_access_text_1.c_str(), "old-access");
}

// ---- Face styles ----------------------------------------------------------------

void set_style_weights(int16_t first, int16_t second)
{
    // In every hair colour the first style gets one weight and all others the second, by position
    // in the list and not by id.
    for (BEARD_LIST& list : beard_lists)
        for (int32_t i = 0; i < list.count; ++i)
            static_cast<BEARD_STYLE*>(list.get(i))->weight = i == 0 ? first : second;
}

TEST_F(WorldFile, FaceStyleWeightsTravelWithTheWorld)
{
    // Without stored styles, beards follow the beard frequency.
    WORLD plain(&database);
    plain.settings.beard_frequency = 100;
    WORLD* loaded = nullptr;
    ASSERT_TRUE(read(write(&plain), &loaded));
    EXPECT_EQ(loaded->settings.beards_enabled, 0);

    clear_beard_lists();
    for (int k = 0; k < HAIR_COLOURS; ++k)
        for (int32_t id : {10, 11}) {
            // Lists of different length show that storing and loading handle a style that one
            // colour does not have.
            if (k == HAIR_COLOURS - 1 && id == 11)
                continue;  // the last colour lacks the second style
            auto* style = new BEARD_STYLE;
            style->id = id;
            beard_lists[k].add(style);
        }
    number_of_beard_styles = 2;

    struct CASE {
        int16_t first;
        int16_t second;
        uint8_t beards;
    };
    // One style with a weight above zero is enough to switch beards on; with all weights at zero
    // they are off, whatever the styles.
    for (const CASE& c : {CASE{40, 0, 1}, CASE{0, 0, 0}}) {
        WORLD world(&database);
        set_style_weights(c.first, c.second);
        const std::string bytes = write(&world);
        // Neither case uses 7, so finding the case's own weights after the read shows that they
        // came from the file and were not just left in the lists.
        set_style_weights(7, 7);
        ASSERT_TRUE(read(bytes, &loaded));  // the new world resets the weights first
        EXPECT_EQ(loaded->settings.beards_enabled, c.beards);
        for (BEARD_LIST& list : beard_lists) {
            EXPECT_EQ(static_cast<BEARD_STYLE*>(list.get(0))->weight, c.first);
            if (list.count > 1) {
                EXPECT_EQ(static_cast<BEARD_STYLE*>(list.get(1))->weight, c.second);
            }
        }
    }
    // The lists are global and TearDown does not touch them, so the test empties them itself.
    clear_beard_lists();
}

// ---- Damaged files ----------------------------------------------------------------

TEST_F(WorldFile, EveryTruncatedFileIsRejected)
{
    // Every cut of a world without leagues, and cuts across the leagues'
    // records of a full one.
    WORLD small(&database);
    populate(&small, &engine, false);
    const std::string bytes = write(&small);
    // The full length is left out, since that file is valid. Starting at 0 includes the empty
    // file.
    for (size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(read(bytes.substr(0, n))) << n;
        // Frees the world of each refused read; kept until the end of the test there would be one
        // for every byte of the file.
        worlds.clear();
        // Each refusal logs; left to pile up, the log costs more than the reads.
        gs_startup_log.set("");
    }
    WORLD full(&database);
    populate(&full, &engine);
    const std::string large = write(&full);
    // Within 4096 bytes of the start, or with fewer than 4096 left, every cut is tried, and in
    // between only one in 4093 bytes to keep the time down. A jump is made only with at least 4096
    // bytes left, so it cannot pass the end.
    for (size_t n = 0; n < large.size(); n += n < 4096 || large.size() - n < 4096 ? 1 : 4093) {
        EXPECT_FALSE(read(large.substr(0, n))) << n;
        worlds.clear();
        gs_startup_log.set("");
    }
}

TEST_F(WorldFile, BadCountsAndVersionsAreRejected)
{
    struct CASE {
        const char* what;
        int32_t version;
        int32_t continent_count;
        int32_t first_list_count;
    };
    // The largest 32-bit count must be refused as well as a negative one, because the file holds
    // no records to go with it. Version 72 is one above WORLD_DATA_VERSION.
    const CASE cases[] = {
        {"negative continent count", 71, -1, 0},
        {"huge continent count", 71, 0x7FFFFFFF, 0},
        {"negative ethnicity count", 71, 0, -5},
        {"newer data version", 72, 0, 0},
        {"zero data version", 0, 0, 0},
        {"negative data version", -3, 0, 0},
    };
    for (const CASE& c : cases) {
        OLD_WORLD old;
        old.version = c.version;
        old.continent_count = c.continent_count;
        old.first_list_count = c.first_list_count;
        MEMORY_DEVICE device;
        put_old_world(&device, old);
        EXPECT_FALSE(read(bytes_of(device))) << c.what;
    }

    // A class version newer than this program knows.
    OLD_WORLD old;
    MEMORY_DEVICE device;
    put_old_world(&device, old);
    std::string bytes = bytes_of(device);
    // The offset of the table: 7 bytes for the date, then 4 each for the year, the data version
    // and the value in front of the table, 19 in all. It moves if put_old_world changes its head.
    // The log counts entries from 1, so the first one is reported as entry 1.
    const size_t first_entry = 7 + 4 + 4 + 4;
    int32_t newer = 99;
    std::memcpy(&bytes[first_entry], &newer, 4);
    EXPECT_FALSE(read(bytes));
    EXPECT_NE(log().find("Invalid class version 99 in entry 1"), std::string::npos);
}

TEST_F(WorldFile, EmptyContinentNameStopsTheRead)
{
    OLD_WORLD old;
    // Only the count is raised by this; put_old_world writes no continent records, so the test
    // inserts one itself.
    old.continent_count = 1;
    MEMORY_DEVICE device;
    put_old_world(&device, old);
    // Replace the empty count by one nameless continent.
    std::string bytes = bytes_of(device);
    MEMORY_DEVICE record;
    CONTINENT continent;
    continent.id = 4;
    continent.put_to_data_device(&record);
    OLD_WORLD plain;
    MEMORY_DEVICE reference;
    put_old_world(&reference, plain);
    std::string head = bytes_of(reference);
    // Both files match up to the continent count; the nameless record goes
    // right behind it.
    size_t at = 0;
    // The two files have the same length and differ only in the count, 1 against 0. Numbers are
    // stored low byte first, so the first difference is the first byte of the count, and the
    // record belongs 4 bytes further on. The loop needs no length test because the difference is
    // certain.
    while (at < bytes.size() && bytes[at] == head[at])
        ++at;
    bytes.insert(at + 4, bytes_of(record));
    EXPECT_FALSE(read(bytes));
    EXPECT_NE(log().find("WORLD::get_from_data_device - invalid continent record 4"), std::string::npos);
}

// ---- Custom folders ---------------------------------------------------------------

TEST_F(WorldFile, CustomFoldersStayInsideTheDataFolders)
{
    // mkdtemp writes the name it chose into this array, so it must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/world_file_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string base = pattern;
    ASSERT_EQ(mkdir((base + "/jerseys").c_str(), 0700), 0);
    // A link that lies inside the data folder but leads out of it, to check that a path is judged
    // by where it really ends.
    ASSERT_EQ(symlink("/tmp", (base + "/outside").c_str()), 0);
    FOLDER user;
    ASSERT_TRUE(user.set_path_if_exists(base.c_str()));
    // Takes the place of the folder the fixture registered under this macro, so the stored paths
    // below resolve inside the temporary folder.
    add_path_macro("$MYCUSTDATA", &user);

    database.custom_folders[2] = new FOLDER(user);  // removed by any read
    OLD_WORLD old;
    // One folder is acceptable and four are not: a path that climbs out with two dots, an absolute
    // path elsewhere, the link leading out, and a folder that does not exist. Only slot 0 may be
    // filled afterwards.
    old.custom_folders = {"$MYCUSTDATA/jerseys", "$MYCUSTDATA/../etc", "/etc", "$MYCUSTDATA/outside",
                          "$MYCUSTDATA/missing"};
    WORLD* world = read_old(old);
    ASSERT_NE(world, nullptr);
    ASSERT_NE(database.custom_folders[0], nullptr);
    EXPECT_EQ(std::string(database.custom_folders[0]->path), base + "/jerseys");
    for (int i = 1; i < DATABASE_CUSTOM_FOLDERS; ++i)
        EXPECT_EQ(database.custom_folders[i], nullptr) << i;
    EXPECT_NE(log().find("Ignored the custom folder '/etc'"), std::string::npos);

    // The writer stores the macro form.
    const std::string bytes = write(world);
    EXPECT_NE(bytes.find("$MYCUSTDATA/jerseys"), std::string::npos);

    // The slot is set to null after the delete so that the database does not hold on to a dead
    // folder. The directories then go from the inside out, because rmdir removes only empty ones,
    // and unlink takes away the link and not what it points to.
    delete database.custom_folders[0];
    database.custom_folders[0] = nullptr;
    unlink((base + "/outside").c_str());
    rmdir((base + "/jerseys").c_str());
    rmdir(base.c_str());
}

// ---- Games in progress ------------------------------------------------------------

TEST_F(WorldFile, RealTimeStateRoundTripsAndLoadsPaused)
{
    WORLD world(&database);
    world.rts_running = 1;
    // A speed above zero, so that the 0 expected after loading is a real change. The saved speed
    // and the running flag come back unchanged, which leaves the game paused but able to resume.
    world.rts_speed = 4;
    world.rts_saved_speed = 2;
    world.rts_clock = 3600;
    world.latest_date_simulated.set_date(5, 2030, 9);
    auto* update = new SCORE_UPDATE;
    update->text.set("BOS: homer");
    update->runs[0] = 3;
    update->runs[1] = 1;
    update->side = 1;
    update->team_ids[0] = 4;
    update->team_ids[1] = 6;
    update->inning = 7;
    update->kind = 1;
    update->league_id = 2;
    world.score_updates.add(update);
    MEMORY_DEVICE device;
    ASSERT_TRUE(world.write_real_time_state(&device));

    WORLD loaded(&database);
    MEMORY_DEVICE input(device.data(), device.size());
    ASSERT_TRUE(loaded.read_real_time_state(&input));
    EXPECT_EQ(loaded.rts_running, 1);
    EXPECT_EQ(loaded.rts_speed, 0);
    EXPECT_EQ(loaded.rts_saved_speed, 2);
    EXPECT_EQ(loaded.rts_clock, 3600);
    EXPECT_TRUE(loaded.latest_date_simulated.equals(world.latest_date_simulated));
    ASSERT_EQ(loaded.score_updates.count, 1);
    auto* read_update = static_cast<SCORE_UPDATE*>(loaded.score_updates.get(0));
    EXPECT_STREQ(read_update->text.c_str(), "BOS: homer");
    EXPECT_EQ(read_update->runs[0], 3);
    EXPECT_EQ(read_update->side, 1);
    EXPECT_EQ(read_update->team_ids[1], 6);
    EXPECT_EQ(read_update->inning, 7);
    EXPECT_EQ(read_update->league_id, 2);

    const std::string bytes = bytes_of(device);
    // The device takes a partial last value as read: cut before it.
    for (size_t n = 0; n + 3 < bytes.size(); ++n) {
        WORLD cut(&database);
        MEMORY_DEVICE part(bytes.data(), int32_t(n));
        EXPECT_FALSE(cut.read_real_time_state(&part)) << n;
    }
    // A negative ticker count.
    int32_t minus = -1;
    MEMORY_DEVICE head;
    WORLD empty(&database);
    empty.write_real_time_state(&head);
    // A world without score updates ends its state with their count, so the last 4 bytes can be
    // overwritten with -1 without knowing the rest of the layout.
    std::string header = bytes_of(head);
    std::memcpy(&header[header.size() - 4], &minus, 4);
    MEMORY_DEVICE bad(header.data(), int32_t(header.size()));
    EXPECT_FALSE(loaded.read_real_time_state(&bad));
}

}  // namespace

// The class-version table world.dat writes names the layouts the record
// writers produce: a record that moves on without its entry would be read
// back under the older layout.
TEST(WorldClassVersions, TheWrittenTableMatchesTheRecordWriters)
{
    // The league and player kinds are compared here. Whoever raises one of these two record
    // versions must raise its entry in the written table in the same change, or newly saved games
    // would be read with the older layout.
    EXPECT_EQ(world_class_versions_written[CLASS_VERSION_LEAGUE], LEAGUE_RECORD_VERSION);
    EXPECT_EQ(world_class_versions_written[CLASS_VERSION_PLAYER], PLAYER_RECORD_VERSION);
}
