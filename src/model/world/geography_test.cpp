/*
 * Checks the geography records against bytes built by hand, against their own written form and
 * against fixed expected values. Helpers write a record field by field in a chosen layout, set the
 * global reader versions for one scope and supply a world in which stored ids are looked up. The
 * tests go from distances, time zones and mixes to stored layouts, damaged input, city sorting and
 * SQL rows. Tests that script the random numbers or replace the message box handler put the global
 * back before they end.
 */
#include "model/world/geography.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/exchange/sqldb_table.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/game_random.h"
#include "platform/message_boxes.h"

namespace {

// ---------------------------------------------------------------------------
// Helpers: stored bytes built field by field, the reader versions, a world
// whose lookups the readers use.

struct BYTES {
    // One device serves for writing and then reading; rewound() must come between the two.
    MEMORY_DEVICE device;

    // Each writer returns the object itself, so a record can be spelled as one chain in stored
    // order.
    BYTES& i32(int32_t v) { write_long(&device, v); return *this; }
    BYTES& u8(uint8_t v) { write_char(&device, v); return *this; }
    BYTES& i8(int8_t v) { write_char(&device, v); return *this; }
    BYTES& f32(float v) { write_float(&device, v); return *this; }
    BYTES& f64(double v) { write_double(&device, v); return *this; }
    // A text is stored as a 32-bit length and then its characters, with no terminator. "Ohio"
    // takes 8 bytes and an empty text takes 4.
    BYTES& text(const char* s)
    {
        const int32_t n = int32_t(std::strlen(s));
        write_long(&device, n);
        if (n > 0)
            device.write(s, n);
        return *this;
    }
    MEMORY_DEVICE* rewound()
    {
        // After writing, the position stands at the end, and a read from there would find nothing.
        device.seek(0, false);
        return &device;
    }
    int32_t size() const { return device.size(); }
};

std::vector<uint8_t> bytes_of(const MEMORY_DEVICE& device)
{
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

template <typename RECORD>
std::vector<uint8_t> stored(RECORD& record)
{
    MEMORY_DEVICE device;
    // EXPECT rather than ASSERT is used because a fatal assertion cannot leave a function that
    // returns a value.
    EXPECT_TRUE(record.put_to_data_device(&device));
    return bytes_of(device);
}

// Reads the bytes into a fresh record of the kind.
template <typename RECORD>
std::unique_ptr<RECORD> read_back(const std::vector<uint8_t>& bytes)
{
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    auto record = std::make_unique<RECORD>();
    EXPECT_TRUE(record->get_from_data_device(&device));
    // Nothing may be left over: a reader that skips a trailing field would otherwise pass here and
    // put the next record in a file out of step.
    EXPECT_EQ(device.remaining(), 0);
    return record;
}

struct READ_VERSIONS {
    // This initializer runs before the constructor's body, so it holds the versions from before
    // the change.
    GEOGRAPHY_VERSIONS saved = geography_read_versions;
    READ_VERSIONS(int32_t base, int32_t nation, int32_t city, int32_t region)
    {
        geography_read_versions = {base, nation, city, region};
    }
    // The destructor also runs when an ASSERT returns early from a test, so one failing test does
    // not leave its layout to the next.
    ~READ_VERSIONS() { geography_read_versions = saved; }
};

// The base part of a record in the given base layout.
struct BASE_FIELDS {
    int32_t id = 7;
    const char* name = "Ohio";
    const char* abbreviation = "";
    int32_t population = 1000;
    float time_zone = -5.0f;
    uint8_t dst = 1;
    std::vector<std::pair<int32_t, int32_t>> ethnic = {{3, 800}, {0, 200}};
    // With main_language at -1 the reader chooses the heaviest, which is language 0 with 900
    // against 100.
    std::vector<std::pair<int32_t, int32_t>> languages = {{0, 900}, {1, 100}};
    int32_t main_language = -1;
};

void put_base(BYTES& b, int32_t version, const BASE_FIELDS& f)
{
    b.i32(f.id).text(f.name).text(f.abbreviation).i32(f.population);
    // The zone is a float from layout 4, one signed byte in layout 3 and absent before that. In
    // layout 3 the cast drops any fraction, so the rows for it use whole hours.
    if (version >= 4)
        b.f32(f.time_zone);
    else if (version == 3)
        b.i8(int8_t(f.time_zone));
    // The daylight saving byte arrived together with the one-byte zone, so layouts 1 and 2 go
    // straight from the population to the ethnic pairs.
    if (version >= 3)
        b.u8(f.dst);
    // Both mixes are stored as a count and then pairs of id and weight. An empty vector still
    // writes its count of 0.
    b.i32(int32_t(f.ethnic.size()));
    for (auto [category, share] : f.ethnic)
        b.i32(category).i32(share);
    b.i32(int32_t(f.languages.size()));
    for (auto [language, weight] : f.languages)
        b.i32(language).i32(weight);
    b.i32(f.main_language);
}

class WorldGeography : public testing::Test {
protected:
    // The readers find nations, states and continents through the global current_world, so it has
    // to point at this fixture's world before any record is read.
    void SetUp() override { current_world = &world; }
    // The world is a member of the fixture and goes with it; clearing the pointer keeps later
    // tests from reaching a destroyed world.
    void TearDown() override { current_world = nullptr; }

    // The record is created with new and handed to the world. The pointer returned lets a test
    // check that a reader found this very object and not merely one with an equal id.
    CONTINENT* add_continent(int32_t id, const char* name)
    {
        auto* continent = new CONTINENT;
        continent->id = id;
        continent->name.set(name);
        world.add_continent(continent);
        return continent;
    }
    NATION* add_nation(int32_t id, const char* name)
    {
        auto* nation = new NATION;
        nation->id = id;
        nation->name.set(name);
        world.add_nation(nation);
        return nation;
    }
    STATE* add_state(int32_t id, const char* name, NATION* nation)
    {
        auto* state = new STATE;
        state->id = id;
        state->name.set(name);
        world.add_state(state, nation);
        return state;
    }

    // Google Test builds a new fixture for each test, so records added in one test are not found
    // in another.
    WORLD world{nullptr};
};

// ---------------------------------------------------------------------------
// Distance

struct DISTANCE_ROW {
    double latitude_1, longitude_1, latitude_2, longitude_2;
    int32_t expected;
};

TEST(GeographyDistance, UnknownPositionsSelfAndKnownPairs)
{
    // 1099 is the value get_distance gives for an unknown position. The third row works out as 10
    // * 3.142 / 180 * 3956 = 690.5 and is cut to 690.
    const DISTANCE_ROW rows[] = {
        {0, 0, 40.7128, -74.006, 1099},       // first position unknown
        {40.7128, -74.006, 0, 0, 1099},       // second position unknown
        {0, 10, 0, 20, 690},                  // latitude 0 alone is a real place
        {41.4993, -81.6944, 41.4993, -81.6944, 0},
    };
    for (const DISTANCE_ROW& row : rows) {
        CITY a, b;
        a.latitude = row.latitude_1;
        a.longitude = row.longitude_1;
        b.latitude = row.latitude_2;
        b.longitude = row.longitude_2;
        EXPECT_EQ(CITY::get_distance(&a, &b), row.expected) << row.latitude_1 << "," << row.longitude_1;
    }

    CITY cleveland;
    cleveland.latitude = 41.4993;
    cleveland.longitude = -81.6944;
    EXPECT_EQ(CITY::get_distance(nullptr, &cleveland), 1099);  // an absent first city sits at 0, 0
    // The same object on both sides makes both differences 0, so a is 0 and the distance is
    // exactly 0.
    EXPECT_EQ(CITY::get_distance(&cleveland, &cleveland), 0);
}

TEST(GeographyDistance, GreatCircleMilesAndCap)
{
    CITY new_york, los_angeles;
    new_york.latitude = 40.7128;
    new_york.longitude = -74.006;
    los_angeles.latitude = 34.0522;
    los_angeles.longitude = -118.2437;
    // The margin of 3 miles leaves room for single precision and for 3.142 in place of pi.
    EXPECT_NEAR(CITY::get_distance(&new_york, &los_angeles), 2445, 3);
    // Swapping the cities only changes the sign of the two half differences, which are then
    // squared, so the result must be identical.
    EXPECT_EQ(CITY::get_distance(&new_york, &los_angeles), CITY::get_distance(&los_angeles, &new_york));

    // Opposite points: the square root is capped at 1 before the arc sine.
    const int32_t cap = int32_t(2.0f * std::asin(1.0f) * 3956.0f);
    // The three pairs are opposite points: across the middle latitudes, from pole to pole, and
    // near 0, 0 without being exactly there, which would count as unknown. Each should come to
    // about 12428 miles, half the way round.
    const double pairs[][4] = {{45, 10, -45, -170}, {90, 0, -90, 0}, {0.0001, 0.0001, -0.0001, -179.9999}};
    for (const auto& p : pairs) {
        CITY a, b;
        a.latitude = p[0];
        a.longitude = p[1];
        b.latitude = p[2];
        b.longitude = p[3];
        const int32_t miles = CITY::get_distance(&a, &b);
        EXPECT_LE(miles, cap);
        // The lower bound shows that the cap does not cut long distances short; 2 miles are left
        // for rounding.
        EXPECT_GE(miles, cap - 2);
    }

    // Damaged positions give a number, never an undefined cast.
    CITY broken;
    // NaN does not equal 0, so this position is not treated as unknown and goes through the whole
    // formula. There a becomes NaN, is replaced by 0, and the distance comes out as 0.
    broken.latitude = std::nan("");
    broken.longitude = 5;
    const int32_t miles = CITY::get_distance(&broken, &new_york);
    EXPECT_GE(miles, 0);
    EXPECT_LE(miles, cap);
}

// ---------------------------------------------------------------------------
// Time zones

TEST(GeographyTimeZone, SetterKeepsOnlyMinus14To14)
{
    // Both ends of the range are kept, and so are half hours such as 5.5. Values outside it and
    // NaN leave 99, the value of a zone that is not set.
    const std::pair<float, float> rows[] = {
        {14.5f, 99.0f}, {-20.0f, 99.0f}, {14.0f, 14.0f}, {-14.0f, -14.0f}, {5.5f, 5.5f}, {std::nanf(""), 99.0f},
    };
    for (auto [given, kept] : rows) {
        // A new city for each row means a refused value cannot appear to work because of the zone
        // kept from the row before.
        CITY city;
        city.set_time_zone(given);
        EXPECT_EQ(city.time_zone, kept) << given;
    }
}

TEST(GeographyTimeZone, CityFallsBackToStateThenNation)
{
    // The three records disagree on purpose: the nation has zone 1 with daylight saving and the
    // state has zone 2 without it. Each answer shows which record it came from, and a mixed pair
    // would be noticed.
    NATION nation;
    nation.set_time_zone(1);
    nation.observes_dst = 1;
    STATE state;
    state.nation = &nation;
    state.set_time_zone(2);
    state.observes_dst = 0;
    CITY city;
    city.state = &state;
    city.nation = &nation;

    EXPECT_EQ(city.get_time_zone(), 2.0f);
    EXPECT_FALSE(city.get_observes_dst());

    // With its zone unset the state drops out of the chain, and its flag with it. The answer for
    // the city moves to the nation's 1 and true.
    state.time_zone = TIME_ZONE_NOT_SET;
    EXPECT_EQ(city.get_time_zone(), 1.0f);
    EXPECT_TRUE(city.get_observes_dst());
    // The state asks the nation by the same rule, so the state and the city under it agree.
    EXPECT_EQ(state.get_time_zone(), 1.0f);
    EXPECT_TRUE(state.get_observes_dst());

    // The city's own zone now wins over both, and its flag of 0 hides the nation's 1.
    city.set_time_zone(-6);
    city.observes_dst = 0;
    EXPECT_EQ(city.get_time_zone(), -6.0f);
    EXPECT_FALSE(city.get_observes_dst());

    // Nothing valid anywhere: zone 0, no daylight saving, whatever the flags.
    CITY lone;
    lone.observes_dst = 1;
    EXPECT_EQ(lone.get_time_zone(), 0.0f);
    EXPECT_FALSE(lone.get_observes_dst());
}

// ---------------------------------------------------------------------------
// Quality, labels, abbreviation

TEST(NationQuality, TotalFromBaseballQuality)
{
    // The total is not proportional to the quality: it goes from 2 at quality 2 to 60 at quality
    // 3. Quality 6 has its own total here, although the nation reader holds stored values to 0..5.
    const std::pair<int32_t, int32_t> rows[] = {{1, 1}, {2, 2}, {3, 60}, {4, 200}, {5, 1000}, {6, 1200}};
    for (auto [quality, total] : rows) {
        NATION nation;
        nation.baseball_quality = quality;
        nation.compute_quality_total();
        EXPECT_EQ(nation.quality_total, total) << quality;
    }

    // Quality 0: one draw of 1..1000; only 1 gives the nation a weight.
    const std::pair<int32_t, int32_t> draws[] = {{0, 1}, {32, 1}, {33, 0}, {32767, 0}};
    // These are raw random values around the step from 1 to 2: 32 * 1000 / 32767 is 0.98, which
    // still draws 1, while 33 gives 1.007 and draws 2.
    for (auto [r, total] : draws) {
        NATION nation;
        // The script replaces the random numbers with this one value, so it must be set before
        // each computation that draws.
        set_random_script(&r, 1);
        nation.compute_quality_total();
        EXPECT_EQ(nation.quality_total, total) << r;
    }
    // Clearing the script returns later tests to the ordinary random numbers; the pointer would
    // otherwise refer to a loop variable that is gone.
    set_random_script(nullptr, 0);
}

TEST(NationQuality, Labels)
{
    // The labels cover 0 to 5. The rows at -1 and 6 check that a value on either side gives an
    // empty text rather than reading outside the labels.
    const std::pair<int32_t, const char*> rows[] = {{-1, ""}, {0, "Non-Existent"}, {1, "Poor"}, {2, "Fair"},
                                                    {3, "Average"}, {4, "Good"}, {5, "Excellent"}, {6, ""}};
    for (auto [quality, label] : rows) {
        NATION nation;
        nation.baseball_quality = quality;
        EXPECT_STREQ(nation.get_baseball_quality_text(), label);
    }
}

TEST(GeographicBase, DefaultAbbreviation)
{
    const struct {
        const char* name;
        const char* abbreviation;
        const char* expected;
    } rows[] = {
        {"Ohio", "", "OHI"}, {"new york", "", "NEW"}, {"Ox", "", ""}, {"", "", ""}, {"Ohio", "OH", "OH"},
    };
    for (const auto& row : rows) {
        // The rows cover the whole rule: the first three letters in capitals, nothing for a name
        // shorter than three, and an abbreviation already present left alone.
        STATE state;
        state.name.set(row.name);
        state.abbreviation.set(row.abbreviation);
        state.set_default_abbreviation();
        EXPECT_STREQ(state.abbreviation.c_str(), row.expected) << row.name;
    }
}

// ---------------------------------------------------------------------------
// Language and ethnic mixes

TEST(LanguageMix, HeaviestIsMainWhileAutomatic)
{
    CONTINENT place;
    // A place with no mix at all answers 0 to both questions, so callers need no null check before
    // asking.
    EXPECT_EQ(place.language_count(), 0);
    EXPECT_EQ(place.random_language(), 0);

    place.set_language_weight(4, 10);
    place.set_language_weight(2, 30);
    place.set_language_weight(9, 30);  // equal weight: the first keeps it
    EXPECT_EQ(place.main_language_id(), 2);
    // The total is kept in step with the entries: 10 + 30 + 30.
    EXPECT_EQ(place.languages->total, 70);
    EXPECT_TRUE(place.languages->auto_main);

    place.change_language_weight(9, 31);
    // With 31 against 30, language 9 becomes the main one by itself, because no main language has
    // been chosen yet.
    EXPECT_EQ(place.main_language_id(), 9);
    place.change_language_weight(55, 1000);  // absent: ignored
    EXPECT_FALSE(place.has_language(55));
    // Only the change from 30 to 31 counts, giving 10 + 30 + 31; the ignored 1000 must not leak
    // into the total.
    EXPECT_EQ(place.languages->total, 71);

    // A chosen main language stays while the weights change.
    EXPECT_TRUE(place.set_main_language(4));
    EXPECT_FALSE(place.languages->auto_main);
    // Language 2 is now far heavier than the chosen 4, which would change the main language if the
    // choice were automatic.
    place.set_language_weight(2, 500);
    EXPECT_EQ(place.main_language_id(), 4);
    // Choosing a language the place does not have fails and leaves the earlier choice as it was.
    EXPECT_FALSE(place.set_main_language(77));
    EXPECT_EQ(place.main_language_id(), 4);
    // -1 hands the choice back to the weights, and language 2 with its 500 is main again at once.
    EXPECT_TRUE(place.set_main_language(-1));
    EXPECT_EQ(place.main_language_id(), 2);

    // Replacing keeps the weight, and never makes a duplicate.
    place.replace_language(4, 6);
    EXPECT_FALSE(place.has_language(4));
    // The new language takes over the slot and the weight of 10, so the order of the entries does
    // not change.
    EXPECT_EQ(place.language_at(0), 6);
    EXPECT_EQ(place.language_weight_at(0), 10);
    // Language 2 is already in the mix, so this call does nothing and slot 0 still holds 6.
    place.replace_language(6, 2);
    EXPECT_EQ(place.language_at(0), 6);
    // There are three entries, so index 3 is just past the end. It and a negative index give 0
    // instead of reading outside the list.
    EXPECT_EQ(place.language_at(3), 0);
    EXPECT_EQ(place.language_weight_at(-1), 0);
}

TEST(LanguageMix, NoPositiveWeightNeverWins)
{
    STATE place;
    // Both languages are in the mix, yet neither has a positive weight, so the main language is
    // reported as 0 until one of them gets at least 1.
    place.set_language_weight(3, 0);
    place.set_language_weight(5, -4);
    EXPECT_EQ(place.main_language_id(), 0);
    place.set_language_weight(5, 1);
    EXPECT_EQ(place.main_language_id(), 5);
}

TEST(LanguageMix, RandomLanguageWalksRunningWeights)
{
    NATION place;
    // The running weights are 2500, 2920 and 2922, so draws 1 to 2500 belong to language 5, 2501
    // to 2920 to language 1 and the rest to 17.
    place.set_language_weight(5, 2500);
    place.set_language_weight(1, 420);
    place.set_language_weight(17, 2);
    // Each draw r gives 1 + int(r / 32767 * 2922).
    const std::pair<int32_t, int32_t> rows[] = {{0, 5}, {28034, 5}, {28035, 1}, {32744, 1}, {32745, 17}, {32767, 17}};
    // The rows sit on both sides of each border. 28034 gives 1 + int(2499.93) = 2500, the last
    // draw for language 5, and 28035 gives 1 + int(2500.02) = 2501, the first for language 1. The
    // highest value gives 2923, one past the total, and must still return the last language.
    for (auto [r, language] : rows) {
        set_random_script(&r, 1);
        EXPECT_EQ(place.random_language(), language) << r;
    }
    set_random_script(nullptr, 0);
}

// Weights from outside are held within their bound and their sum never
// wraps round: 3,000 weights at the bound pass INT32_MAX together.
TEST(LanguageMix, WeightsAreBoundedAndTheirTotalNeverWraps)
{
    CITY city;
    city.set_language_weight(1, INT32_MAX);
    // A negative weight is held at 0, but the language is still entered, which is why index 1
    // exists below.
    city.set_language_weight(2, -7);
    EXPECT_EQ(city.language_weight_at(0), LANGUAGE_WEIGHT_MAX);
    EXPECT_EQ(city.language_weight_at(1), 0);
    EXPECT_EQ(city.languages->total, LANGUAGE_WEIGHT_MAX);
    // change_language_weight has to apply the same bound as set_language_weight.
    city.change_language_weight(2, 2000000000);
    EXPECT_EQ(city.language_weight_at(1), LANGUAGE_WEIGHT_MAX);

    // This adds 3000 languages, ids 3 to 3002, each held at the bound.
    for (int32_t id = 3; id < 3003; ++id)
        city.set_language_weight(id, 2000000000);
    EXPECT_EQ(city.languages->total, INT32_MAX);
    // The highest draw lands on a language, not past a sum that wrapped.
    const int32_t top = 32767;
    set_random_script(&top, 1);
    const int32_t drawn = city.random_language();
    set_random_script(nullptr, 0);
    // The exact language is left open; what matters is that the draw gives one of the ids in the
    // mix, 1 to 3002.
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 3002);
}

TEST(LanguageMix, CopyTakesEntriesAndMainLanguage)
{
    CITY source;
    source.set_language_weight(1, 10);
    source.set_language_weight(2, 90);
    // The lighter language is chosen, so a copy that took the entries but worked out the main
    // language again would answer 2 and fail.
    source.set_main_language(1);
    CITY copy;
    // The copy starts with a language the source lacks, to show that copying replaces the mix and
    // does not merge into it.
    copy.set_language_weight(8, 5);
    copy.copy_languages_from(&source);
    EXPECT_FALSE(copy.has_language(8));
    EXPECT_EQ(copy.language_count(), 2);
    EXPECT_EQ(copy.main_language_id(), 1);
    EXPECT_EQ(copy.languages->total, 100);

    CITY empty;
    // Copying from a place without a mix removes the mix altogether, so languages is null and not
    // an empty object.
    copy.copy_languages_from(&empty);
    EXPECT_EQ(copy.languages, nullptr);
}

TEST(EthnicMix, OnePairPerCategory)
{
    NATION place;
    place.set_ethnic_share(ETHNIC_CAUCASIAN, 700);
    place.set_ethnic_share(ETHNIC_HISPANIC, 300);
    // Setting a category a second time overwrites its share. The size below stays 2, so no second
    // pair was added.
    place.set_ethnic_share(ETHNIC_CAUCASIAN, 600);
    EXPECT_EQ(place.ethnic_mix.size(), 2u);
    EXPECT_EQ(place.get_ethnic_share(ETHNIC_CAUCASIAN), 600);
    // update_ethnic_share changes existing pairs only, while set_ethnic_share also adds them.
    place.update_ethnic_share(ETHNIC_ASIAN, 50);  // absent: nothing
    EXPECT_EQ(place.ethnic_mix.size(), 2u);
    place.update_ethnic_share(ETHNIC_HISPANIC, 400);
    EXPECT_EQ(place.get_ethnic_share(ETHNIC_HISPANIC), 400);

    STATE copy;
    // This share is absent from the source, so reading 0 for it after the copy shows that the old
    // mix was dropped.
    copy.set_ethnic_share(ETHNIC_AFRICAN, 1000);
    copy.copy_ethnic_mix_from(&place);
    EXPECT_EQ(copy.get_ethnic_share(ETHNIC_AFRICAN), 0);
    EXPECT_EQ(copy.get_ethnic_share(ETHNIC_HISPANIC), 400);
    copy.clear_ethnic_mix();
    EXPECT_TRUE(copy.ethnic_mix.empty());
}

// ---------------------------------------------------------------------------
// Stored base part in every layout

TEST(GeographicRecords, BaseLayoutsByVersion)
{
    struct ROW {
        int32_t version;
        float stored_zone;
        uint8_t stored_dst;
        float zone;
        uint8_t dst;
    };
    // Each row gives the stored zone and flag, then what the record must hold after reading. In
    // layouts 1 and 2 the stored values are not written at all, so 99 and 0 come from the record's
    // defaults.
    const ROW rows[] = {
        {1, -5, 1, 99, 0},       // no zone or flag stored
        {2, -5, 1, 99, 0},
        {3, -5, 1, -5, 1},       // whole hours in one signed byte
        {3, 4, 2, 4, 0},         // only a stored 1 counts
        {3, 20, 1, 99, 1},       // a zone out of range reads as not set
        {4, -3.5f, 1, -3.5f, 1},
        {4, 9.5f, 2, 9.5f, 2},   // later layouts keep the byte
    };
    for (const ROW& row : rows) {
        // Only the base version varies; the others stay current, so a failure points to the base
        // part.
        READ_VERSIONS versions(row.version, NATION_VERSION, CITY_VERSION, REGION_VERSION);
        BASE_FIELDS fields;
        fields.time_zone = row.stored_zone;
        fields.dst = row.stored_dst;
        BYTES b;
        put_base(b, row.version, fields);
        // The demonym follows the base part. If the base reader took one byte too many or too few,
        // this text would come out wrong.
        b.text("Buckeyes");
        CONTINENT continent;
        ASSERT_TRUE(continent.get_from_data_device(b.rewound())) << row.version;
        EXPECT_EQ(b.device.remaining(), 0);
        EXPECT_EQ(continent.id, 7);
        // The stored abbreviation is empty, so the reader makes one from "Ohio".
        EXPECT_STREQ(continent.abbreviation.c_str(), "OHI");
        EXPECT_EQ(continent.population, 1000);
        EXPECT_EQ(continent.time_zone, row.zone) << row.version;
        EXPECT_EQ(continent.observes_dst, row.dst) << row.version;
        EXPECT_EQ(continent.get_ethnic_share(ETHNIC_CAUCASIAN), 800);
        EXPECT_EQ(continent.main_language_id(), 0);
        EXPECT_STREQ(continent.demonym.c_str(), "Buckeyes");

        // Written back in the current layout, it reads the same.
        geography_read_versions = {};
        // The current layout is in force for this second trip, since the writer produces only that
        // one. READ_VERSIONS still restores the earlier versions at the end of the round.
        const std::vector<uint8_t> bytes = stored(continent);
        auto again = read_back<CONTINENT>(bytes);
        EXPECT_EQ(stored(*again), bytes);
        // A flag of 2 is kept when read from layout 4 but is written as 1, so the second record
        // holds 1. The bytes still match, because the writer produces 1 from either value.
        EXPECT_EQ(again->observes_dst, row.dst ? 1 : 0);
    }
}

TEST(GeographicRecords, BasePairsAndMainLanguageOnReading)
{
    struct ROW {
        std::vector<std::pair<int32_t, int32_t>> languages;
        int32_t stored_main;
        int32_t main;
        bool auto_main;
        int32_t count;
    };
    const ROW rows[] = {
        {{{0, 10}, {1, 30}}, 7, 1, true, 2},         // not in the mix: the heaviest stays
        {{{0, 10}, {1, 30}}, 0, 0, false, 2},        // in the mix: chosen
        {{{0, 10}, {1, 30}}, -1, 1, true, 2},        // negative: the heaviest
        {{{-2, 50}, {4, 0}, {5, 3}}, -1, 5, true, 1},  // bad ids and weights dropped
    };
    for (const ROW& row : rows) {
        BASE_FIELDS fields;
        fields.languages = row.languages;
        fields.main_language = row.stored_main;
        // Two of the three pairs have a share below 1 and must be dropped, leaving only category 4
        // with 250.
        fields.ethnic = {{0, 0}, {4, 250}, {1, -3}};
        BYTES b;
        put_base(b, GEOGRAPHIC_BASE_VERSION, fields);
        // This is the nation id that ends a state record; 0 names no nation.
        b.i32(0);
        STATE state;
        ASSERT_TRUE(state.get_from_data_device(b.rewound()));
        EXPECT_EQ(state.main_language_id(), row.main) << row.stored_main;
        // The flag tells a chosen main language from one the weights decided. For stored ids 7 and
        // -1 it must stay true, so later weight changes can still move the main language.
        EXPECT_EQ(state.languages->auto_main, row.auto_main) << row.stored_main;
        EXPECT_EQ(state.language_count(), row.count);
        ASSERT_EQ(state.ethnic_mix.size(), 1u);
        EXPECT_EQ(state.get_ethnic_share(ETHNIC_HISPANIC), 250);
    }
}

TEST(GeographicRecords, WriterBlanksPairsBelowOne)
{
    CITY city;
    city.name.set("Akron");
    // The mix holds this language in memory with weight 0; it disappears only on the way through
    // the stored form.
    city.set_language_weight(2, 0);
    city.set_language_weight(3, 40);
    city.set_ethnic_share(ETHNIC_ASIAN, 0);
    city.set_ethnic_share(ETHNIC_AFRICAN, 100);
    // The reader drops blank pairs, so only language 3 returns and takes index 0.
    auto back = read_back<CITY>(stored(city));
    EXPECT_EQ(back->language_count(), 1);
    EXPECT_EQ(back->language_at(0), 3);
    ASSERT_EQ(back->ethnic_mix.size(), 1u);
    EXPECT_EQ(back->get_ethnic_share(ETHNIC_AFRICAN), 100);
}

TEST(GeographicRecords, NoLanguagesOnlyANationGetsTheDefault)
{
    BASE_FIELDS fields;
    // The vector is emptied but its count of 0 is still written, so the record is complete and
    // only the mix is empty.
    fields.languages = {};
    {
        BYTES b;
        put_base(b, GEOGRAPHIC_BASE_VERSION, fields);
        b.text("");
        CONTINENT continent;
        ASSERT_TRUE(continent.get_from_data_device(b.rewound()));
        EXPECT_EQ(continent.languages, nullptr);
    }
    {
        BYTES b;
        put_base(b, GEOGRAPHIC_BASE_VERSION, fields);
        // The rest of a city in the current layout: latitude, longitude, nation id, state id and
        // one byte of altitude.
        b.f64(1).f64(2).i32(0).i32(0).u8(3);
        CITY city;
        ASSERT_TRUE(city.get_from_data_device(b.rewound()));
        EXPECT_EQ(city.languages, nullptr);
    }
    {
        BYTES b;
        put_base(b, GEOGRAPHIC_BASE_VERSION, fields);
        b.text("").text("").i32(0).i32(0).i32(3).i32(0).i32(0).i32(0).u8(0).u8(0).i32(0);
        NATION nation;
        ASSERT_TRUE(nation.get_from_data_device(b.rewound()));
        // A nation without stored languages gets language 0 at weight 100, where the continent and
        // the city above keep a null mix.
        ASSERT_EQ(nation.language_count(), 1);
        EXPECT_EQ(nation.language_at(0), 0);
        EXPECT_EQ(nation.language_weight_at(0), 100);
        EXPECT_EQ(nation.get_main_language(), 0);
        // The stored short name is empty, so the nation takes its full name instead.
        EXPECT_STREQ(nation.short_name.c_str(), "Ohio");
        // The total is not in these bytes; it is made from the stored quality of 3.
        EXPECT_EQ(nation.quality_total, 60);
    }
}

// ---------------------------------------------------------------------------
// Kinds in every layout

TEST_F(WorldGeography, CurrentLayoutsRoundTripByteForByte)
{
    CONTINENT* america = add_continent(4, "North America");
    NATION* usa = add_nation(1, "The United States");
    STATE* ohio = add_state(12, "Ohio", usa);

    CONTINENT continent;
    continent.id = 9;
    continent.name.set("Atlantis");
    continent.abbreviation.set("ATL");
    continent.demonym.set("Atlantean");
    continent.set_language_weight(3, 5);
    auto continent_back = read_back<CONTINENT>(stored(continent));
    EXPECT_STREQ(continent_back->demonym.c_str(), "Atlantean");
    EXPECT_EQ(stored(*continent_back), stored(continent));

    STATE state;
    state.id = 13;
    state.name.set("Indiana");
    state.nation = usa;
    state.set_time_zone(-5);
    auto state_back = read_back<STATE>(stored(state));
    // Comparing pointers shows that the stored id was resolved to the world's own record and no
    // second nation was made.
    EXPECT_EQ(state_back->nation, usa);
    EXPECT_STREQ(state_back->abbreviation.c_str(), "IND");
    // Reading filled in the empty abbreviation, so the original needs the same text before the two
    // can be compared byte for byte.
    state.abbreviation.set("IND");
    EXPECT_EQ(stored(*state_back), stored(state));

    CITY city;
    city.id = 300;
    city.name.set("Columbus");
    city.abbreviation.set("CMH");
    city.population = 905748;
    city.latitude = 39.9612;
    city.longitude = -82.9988;
    city.altitude = 3;
    city.nation = usa;
    city.state = ohio;
    city.set_time_zone(-5);
    city.observes_dst = 1;
    city.set_ethnic_share(ETHNIC_AFRICAN, 290);
    city.set_language_weight(0, 95);
    city.set_language_weight(1, 5);
    auto city_back = read_back<CITY>(stored(city));
    EXPECT_EQ(city_back->nation, usa);
    EXPECT_EQ(city_back->state, ohio);
    // Exact equality is right here, because the coordinates are stored as 64-bit doubles and no
    // digits are lost.
    EXPECT_EQ(city_back->latitude, 39.9612);
    EXPECT_EQ(city_back->altitude, 3);
    EXPECT_EQ(city_back->time_zone, -5.0f);
    EXPECT_EQ(stored(*city_back), stored(city));

    NATION nation;
    nation.id = 2;
    nation.name.set("Canada");
    nation.short_name.set("Canada");
    nation.demonym.set("Canadian");
    nation.continent = america;
    nation.gender = 1;
    nation.baseball_quality = 4;
    nation.capital_id = 300;
    // This value is set so that the check below can tell a total that was read from one that
    // starts again at 0.
    nation.city_population_total = 123;
    nation.use_hardcoded_ml_player_origins = 1;
    nation.this_is_the_usa = 0;
    nation.player_ids = {5, 6, 7};
    nation.set_language_weight(0, 2500);
    nation.set_language_weight(1, 420);
    nation.set_language_weight(17, 2);
    nation.cities.add(&city);
    const std::vector<uint8_t> nation_bytes = stored(nation);
    // The list points at a city on this test's stack, so it is emptied once the bytes are taken.
    nation.cities.remove_all();
    auto nation_back = read_back<NATION>(nation_bytes);
    EXPECT_EQ(nation_back->continent, america);
    EXPECT_EQ(nation_back->capital_id, 300);
    EXPECT_EQ(nation_back->city_population_total, 0);  // rebuilt as cities are added
    EXPECT_EQ(nation_back->player_ids, nation.player_ids);
    EXPECT_EQ(nation_back->quality_total, 200);
    EXPECT_EQ(nation_back->use_hardcoded_ml_player_origins, 1);
    EXPECT_EQ(nation_back->get_main_language(), 0);
    EXPECT_EQ(nation_back->cities.count, 0);  // the count is only a size hint

    REGION region;
    region.id = 1;
    region.name.set("Midwest");
    region.abbreviation.set("MW");
    // sort_order gets a value other than 0, so a reader or writer that began to carry it would be
    // caught by the check below.
    region.sort_order = 4;
    region.states.add(ohio);
    region.nations.add(usa);
    auto region_back = read_back<REGION>(stored(region));
    EXPECT_EQ(region_back->sort_order, 0);  // not stored
    ASSERT_EQ(region_back->states.count, 1);
    EXPECT_EQ(region_back->states.get(0), ohio);
    ASSERT_EQ(region_back->nations.count, 1);
    EXPECT_EQ(region_back->nations.get(0), usa);
    EXPECT_EQ(stored(*region_back), stored(region));
}

TEST_F(WorldGeography, NationLayoutsThreeToSeven)
{
    CONTINENT* europe = add_continent(3, "Europe");
    for (int32_t version = 3; version <= 7; ++version) {
        // Only the nation version changes. The base stays current, so the fields after it are the
        // ones under test.
        READ_VERSIONS versions(GEOGRAPHIC_BASE_VERSION, version, CITY_VERSION, REGION_VERSION);
        BYTES b;
        BASE_FIELDS fields;
        fields.name = "Netherlands";
        put_base(b, GEOGRAPHIC_BASE_VERSION, fields);
        b.text("").text("Dutch").i32(3).i32(0).i32(3);
        // Each later layout adds its fields after those of the layout before and ahead of the
        // player list, so the tests add up: layout 5 has both the 55 and the 40.
        if (version >= 4)
            b.i32(55);
        if (version >= 5)
            b.i32(40);
        if (version >= 6)
            b.i32(500000);
        if (version >= 7)
            b.u8(1).u8(1);
        // The player list ends every one of these layouts: a count of 2 and two ids. Reading them
        // correctly shows that the fields in between were taken at the right width.
        b.i32(2).i32(101).i32(102);

        NATION nation;
        ASSERT_TRUE(nation.get_from_data_device(b.rewound())) << version;
        EXPECT_EQ(b.device.remaining(), 0);
        EXPECT_STREQ(nation.short_name.c_str(), "Netherlands");
        EXPECT_STREQ(nation.demonym.c_str(), "Dutch");
        EXPECT_EQ(nation.continent, europe);
        EXPECT_EQ(nation.capital_id, version >= 4 ? 55 : 0);
        // Layouts 6 and 7 store 500000 here, yet the total starts at 0 and grows only as cities
        // are added.
        EXPECT_EQ(nation.city_population_total, 0);
        EXPECT_EQ(nation.this_is_the_usa, version >= 7 ? 1 : 0);
        EXPECT_EQ(nation.use_hardcoded_ml_player_origins, version >= 7 ? 1 : 0);
        EXPECT_EQ(nation.player_ids, (std::vector<int32_t>{101, 102}));
        EXPECT_EQ(nation.quality_total, 60);

        geography_read_versions = {};
        const std::vector<uint8_t> bytes = stored(nation);
        // Whatever layout the nation came from, once written in the current one it must read back
        // to the same bytes.
        EXPECT_EQ(stored(*read_back<NATION>(bytes)), bytes);
    }
}

TEST_F(WorldGeography, CityLayoutsOneToThree)
{
    NATION* usa = add_nation(1, "The United States");
    STATE* ohio = add_state(12, "Ohio", usa);

    {
        READ_VERSIONS versions(1, 1, 1, 1);
        BYTES b;
        // The oldest city layout: id, name, state name, both coordinates and population, with no
        // base part.
        b.i32(40).text("Dayton").text("Ohio").f64(39.7589).f64(-84.1916).i32(137644);
        CITY city;
        ASSERT_TRUE(city.get_from_data_device(b.rewound()));
        EXPECT_EQ(b.device.remaining(), 0);
        EXPECT_EQ(city.id, 40);
        EXPECT_STREQ(city.stored_state_name.c_str(), "Ohio");
        EXPECT_STREQ(city.abbreviation.c_str(), "DAY");
        EXPECT_EQ(city.population, 137644);
        EXPECT_EQ(city.longitude, -84.1916);
        // Only the name was stored, so the state is not resolved here even though the world holds
        // an Ohio.
        EXPECT_EQ(city.state, nullptr);
    }
    for (int32_t version = 2; version <= 3; ++version) {
        READ_VERSIONS versions(GEOGRAPHIC_BASE_VERSION, NATION_VERSION, version, REGION_VERSION);
        BYTES b;
        BASE_FIELDS fields;
        fields.name = "Toledo";
        put_base(b, GEOGRAPHIC_BASE_VERSION, fields);
        // The nation id comes before the state id. Their values differ, and only 12 is a state, so
        // reading them in the wrong order would fail.
        b.f64(41.6528).f64(-83.5379).i32(1).i32(12);
        if (version >= 3)
            b.u8(2);
        CITY city;
        ASSERT_TRUE(city.get_from_data_device(b.rewound())) << version;
        EXPECT_EQ(b.device.remaining(), 0);
        EXPECT_EQ(city.nation, usa);
        EXPECT_EQ(city.state, ohio);
        // Layout 2 has no altitude byte, so the new record keeps its 0.
        EXPECT_EQ(city.altitude, version >= 3 ? 2 : 0);

        geography_read_versions = {};
        const std::vector<uint8_t> bytes = stored(city);
        EXPECT_EQ(stored(*read_back<CITY>(bytes)), bytes);
    }

    // Ids the world does not hold leave the references empty.
    BYTES b;
    put_base(b, GEOGRAPHIC_BASE_VERSION, BASE_FIELDS{});
    b.f64(1).f64(1).i32(99).i32(98).u8(0);
    CITY city;
    // Unknown ids are not an error: the city loads and just has no nation or state.
    ASSERT_TRUE(city.get_from_data_device(b.rewound()));
    EXPECT_EQ(city.nation, nullptr);
    EXPECT_EQ(city.state, nullptr);
}

// A damaged world.dat: a city's population and language weights far past
// anything real, a nation's baseball quality outside 0..5. Each is held
// within its bound as it is read; a nation's city total adds up in 64 bits
// and is stored as the largest 32-bit value, never as a negative one.
TEST_F(WorldGeography, DamagedPopulationsWeightsAndQualityAreHeldWithinBounds)
{
    NATION* nation = add_nation(1, "Bigland");
    STATE* state = add_state(12, "Big State", nation);
    for (int32_t i = 0; i < 25; ++i) {
        BYTES b;
        BASE_FIELDS fields;
        fields.id = 100 + i;
        fields.name = "Huge City";
        // 24 cities are far too large and the last is negative, so both ends of the bound are
        // covered.
        fields.population = i == 24 ? -5 : 2000000000;
        fields.languages = {{1, 2000000000}, {2, 2000000000}};
        put_base(b, GEOGRAPHIC_BASE_VERSION, fields);
        b.f64(1).f64(1).i32(1).i32(12).u8(0);
        auto* city = new CITY;
        ASSERT_TRUE(city->get_from_data_device(b.rewound()));
        EXPECT_EQ(city->population, i == 24 ? 0 : CITY_POPULATION_MAX) << i;
        // Each weight is held at its bound before it is added, so the total is exactly twice the
        // bound.
        EXPECT_EQ(city->languages->total, 2 * LANGUAGE_WEIGHT_MAX);
        // Adding the city is the step that adds its population to the nation's total.
        ASSERT_TRUE(world.add_city(nation, city, state));
    }
    // The sum is 2,400,000,000, while the largest 32-bit value is 2,147,483,647.
    EXPECT_EQ(nation->city_population_total, INT32_MAX) << "24 x 100,000,000 does not fit";

    // The old layout adds its cities into the nation's and state's
    // populations the same way.
    {
        READ_VERSIONS versions(1, 1, 1, 1);
        BYTES b;
        b.i32(2).i32(0).text("Oldland").text("").text("").text("").i32(0).i32(0).i32(3);
        for (int i = 0; i < 5; ++i)  // five language pairs
            b.i32(0).i32(0);
        b.i32(0).i32(3);  // ignored, three cities
        for (int32_t i = 0; i < 3; ++i)
            b.i32(200 + i).text("Old City").text("Old State").f64(1).f64(1).i32(2000000000);
        b.i32(0);  // no players
        auto* old = new NATION;
        ASSERT_TRUE(old->get_from_data_device(b.rewound()));
        world.add_nation(old);
        // Each of the three populations is cut before it is added, so the sum is 300,000,000 and
        // not a wrapped 6,000,000,000.
        EXPECT_EQ(old->population, 3 * CITY_POPULATION_MAX);
        EXPECT_EQ(old->city_population_total, 3 * CITY_POPULATION_MAX);
    }

    // Baseball quality: below 0 or above 5 is held at the nearest end
    // before the quality total is made from it.
    const std::pair<int32_t, int32_t> qualities[] = {{-3, 0}, {6, 5}, {INT32_MAX, 5}, {INT32_MIN, 0}, {4, 4}};
    // The two INT32 limits show that the quality is compared directly; arithmetic on them first
    // could overflow.
    for (auto [stored_quality, held] : qualities) {
        BYTES b;
        put_base(b, GEOGRAPHIC_BASE_VERSION, BASE_FIELDS{});
        b.text("").text("").i32(0).i32(0).i32(stored_quality).i32(0).i32(0).i32(0).u8(0).u8(0).i32(0);
        const int32_t never = 32767;  // quality 0 draws: no weight
        // Values held at 0 make the nation draw while it is being read, so the script has to be in
        // place before the read.
        set_random_script(&never, 1);
        NATION read;
        ASSERT_TRUE(read.get_from_data_device(b.rewound())) << stored_quality;
        set_random_script(nullptr, 0);
        EXPECT_EQ(read.baseball_quality, held) << stored_quality;
        // The total follows the quality as held, not as stored: 6 gives the 1000 of quality 5.
        EXPECT_EQ(read.quality_total, held == 5 ? 1000 : held == 4 ? 200 : 0) << stored_quality;
    }
}

TEST_F(WorldGeography, RegionLayoutsAndMembers)
{
    NATION* usa = add_nation(1, "The United States");
    NATION* canada = add_nation(2, "Canada");
    STATE* ohio = add_state(12, "Ohio", usa);
    for (int32_t version = 1; version <= 3; ++version) {
        READ_VERSIONS versions(GEOGRAPHIC_BASE_VERSION, NATION_VERSION, CITY_VERSION, version);
        BYTES b;
        BASE_FIELDS fields;
        fields.name = "Great Lakes";
        put_base(b, GEOGRAPHIC_BASE_VERSION, fields);
        // The stored count is 2 but one state is kept, so the reader must still step over the
        // unknown id to reach the nations.
        b.i32(2).i32(12).i32(404);  // 404 is no state: dropped
        if (version >= 3)
            b.i32(3).i32(2).i32(77).i32(1);
        REGION region;
        ASSERT_TRUE(region.get_from_data_device(b.rewound())) << version;
        EXPECT_EQ(b.device.remaining(), 0);
        ASSERT_EQ(region.states.count, 1);
        EXPECT_TRUE(region.has_state(ohio));
        EXPECT_EQ(region.nations.count, version >= 3 ? 2 : 0);
        EXPECT_EQ(region.has_nation(canada), version >= 3);
        EXPECT_EQ(region.has_nation(usa), version >= 3);

        geography_read_versions = {};
        const std::vector<uint8_t> bytes = stored(region);
        // The dropped ids are gone from the bytes as well, because the writer takes its count from
        // the list and not from what was read.
        EXPECT_EQ(stored(*read_back<REGION>(bytes)), bytes);
    }

    REGION region;
    EXPECT_TRUE(region.add_state_by_id(12));
    // An id the world does not hold is reported by false, and nothing is added.
    EXPECT_FALSE(region.add_state_by_id(13));
    EXPECT_TRUE(region.add_nation_by_id(2));
    EXPECT_FALSE(region.add_nation_by_id(0));
    region.name.set("North");
    region.abbreviation.set("NOR");

    REGION copy;
    copy.sort_order = 8;
    // The copy starts with a nation and a sort order of its own, so the checks can show that both
    // were replaced.
    copy.add_nation_by_id(1);
    copy.copy_from(&region);
    EXPECT_EQ(copy.sort_order, 0);
    EXPECT_STREQ(copy.name.c_str(), "North");
    EXPECT_STREQ(copy.abbreviation.c_str(), "NOR");
    // The copied region points at the same state object as the source, since both hold the world's
    // record.
    EXPECT_TRUE(copy.has_state(ohio));
    EXPECT_TRUE(copy.has_nation(canada));
    EXPECT_FALSE(copy.has_nation(usa));
}

// A nation of the oldest layouts carries its cities; their states are found
// or made by name.
TEST_F(WorldGeography, OldNationLayoutFilesCitiesUnderStatesByName)
{
    add_continent(4, "North America");
    NATION* other = add_nation(5, "Mexico");
    STATE* ohio = add_state(12, "Ohio", other);
    ohio->nation = nullptr;  // a state without a nation takes the reading one
    // Counting from here, and not from a fixed number, leaves the Ohio added above out of the
    // comparison.
    const int32_t states_before = world.states.count;

    // The two rounds share one world on purpose: the first makes the states by name and the second
    // has to find them again.
    for (int32_t version = 1; version <= 2; ++version) {
        READ_VERSIONS versions(1, version, 1, 1);
        BYTES b;
        b.i32(version).i32(1).text("United States").text("USA").text("").text("American").i32(4).i32(0).i32(3);
        // Of the five pairs only languages 0 and 1 count, since the others have a negative id or a
        // weight of 0. The fixed number of pairs means no count is stored.
        b.i32(0).i32(900).i32(1).i32(100).i32(-1).i32(50).i32(2).i32(0).i32(0).i32(0);  // five language pairs
        b.i32(12345);  // ignored
        b.i32(3);
        // Each city is stored with id 0, so the id above 0 checked below must have been given
        // while reading. The last city has no state name, which leads to a state named after the
        // nation.
        b.i32(0).text("Cleveland").text("Ohio").f64(41.4993).f64(-81.6944).i32(400);
        b.i32(0).text("Boston").text("Massachusetts").f64(42.3601).f64(-71.0589).i32(600);
        b.i32(0).text("Nowhere").text("").f64(10).f64(10).i32(5);
        b.i32(1).i32(77);

        NATION* nation = new NATION;
        ASSERT_TRUE(nation->get_from_data_device(b.rewound())) << version;
        EXPECT_EQ(b.device.remaining(), 0);
        EXPECT_STREQ(nation->name.c_str(), "United States");
        EXPECT_STREQ(nation->short_name.c_str(), "USA");
        // The main language is 1 although language 0 weighs 900 against 100, so the weights alone
        // do not decide it here.
        EXPECT_EQ(nation->get_main_language(), 1);
        EXPECT_EQ(nation->language_count(), 2);
        // The populations of the three cities are added up: 400 + 600 + 5.
        EXPECT_EQ(nation->population, 1005);
        EXPECT_EQ(nation->city_population_total, 1005);
        EXPECT_EQ(nation->player_ids, std::vector<int32_t>{77});
        ASSERT_EQ(nation->cities.count, 3);

        const CITY* cleveland = static_cast<const CITY*>(nation->cities.get(0));
        const CITY* boston = static_cast<const CITY*>(nation->cities.get(1));
        const CITY* nowhere = static_cast<const CITY*>(nation->cities.get(2));
        EXPECT_EQ(cleveland->nation, nation);
        EXPECT_GT(cleveland->id, 0);
        EXPECT_STREQ(cleveland->abbreviation.c_str(), "CLE");
        if (version == 1) {
            // The first nation fills the existing Ohio and makes two states.
            EXPECT_EQ(cleveland->state, ohio);
            EXPECT_EQ(ohio->nation, nation);
            EXPECT_EQ(ohio->population, 400);
            // The two new states are Massachusetts and the one named "United States"; Ohio was
            // there before.
            EXPECT_EQ(world.states.count, states_before + 2);
        } else {
            // The second finds the states the first made.
            EXPECT_EQ(world.states.count, states_before + 2);
            // Cleveland's 400 is added once in each round.
            EXPECT_EQ(ohio->population, 800);
        }
        ASSERT_NE(boston->state, nullptr);
        EXPECT_STREQ(boston->state->name.c_str(), "Massachusetts");
        ASSERT_NE(nowhere->state, nullptr);
        EXPECT_STREQ(nowhere->state->name.c_str(), "United States");  // named after the nation
        EXPECT_EQ(WORLD::find_state_by_name("Massachusetts"), boston->state);
        // The nation joins the world only after its checks, so that the next round meets a world
        // that already holds it. The ids 1 and 2 keep the two apart.
        world.add_nation(nation);
    }
}

TEST_F(WorldGeography, OldNationLayoutStopsAtACityWithoutName)
{
    // The text is static because the handler is a lambda with no captures and can reach only
    // variables that outlive the call.
    static std::string shown;
    set_game_message_box_handler([](const char*, const char* text, int, const char*, const char*, int) {
        shown = text;
        return 0;
    });
    READ_VERSIONS versions(1, 2, 1, 1);
    BYTES b;
    b.i32(1).i32(0).text("Freedonia").text("").text("").text("").i32(0).i32(0).i32(0);
    for (int i = 0; i < 5; ++i)
        b.i32(0).i32(0);
    b.i32(0).i32(1);
    // Only the name is empty here; the state, coordinates and population are all present, so the
    // name must be what stops the reader.
    b.i32(31).text("").text("Somewhere").f64(1).f64(1).i32(10);
    b.i32(0);
    NATION nation;
    EXPECT_FALSE(nation.get_from_data_device(b.rewound()));
    // The message names the stored id 31, which lets a damaged record be found in its file.
    EXPECT_EQ(shown, "WORLD::get_from_data_device - invalid city record 31");
    // The nameless city must not have been filed in the world before the reader gave up.
    EXPECT_EQ(world.cities.count, 0);
    // The handler is put back so that messages from later tests do not end up in this test's text.
    set_game_message_box_handler(nullptr);
}

// ---------------------------------------------------------------------------
// Damaged records fail cleanly

template <typename RECORD>
void expect_every_cut_fails(const std::vector<uint8_t>& bytes, int32_t last_field_bytes)
{
    // Every prefix is tried, from nothing up to the record without its last field. For a record of
    // 60 bytes with a last field of 4 that means cuts of 0 to 56 bytes.
    for (size_t cut = 0; cut + size_t(last_field_bytes) <= bytes.size(); ++cut) {
        MEMORY_DEVICE device(bytes.data(), int32_t(cut));
        // A new record for each cut keeps what an earlier attempt read from affecting this one.
        RECORD record;
        EXPECT_FALSE(record.get_from_data_device(&device)) << cut << " of " << bytes.size();
    }
}

TEST_F(WorldGeography, TruncatedRecordsFail)
{
    NATION* usa = add_nation(1, "The United States");
    STATE* ohio = add_state(12, "Ohio", usa);

    CONTINENT continent;
    continent.name.set("Atlantis");
    // One language and one ethnic pair make the cuts also fall inside the counts and pairs of both
    // mixes.
    continent.set_language_weight(1, 1);
    continent.set_ethnic_share(0, 10);
    expect_every_cut_fails<CONTINENT>(stored(continent), 4);  // empty demonym: its length

    STATE state;
    state.name.set("Ohio");
    state.nation = usa;
    // The last field is the nation id, 4 bytes.
    expect_every_cut_fails<STATE>(stored(state), 4);

    CITY city;
    city.name.set("Akron");
    city.state = ohio;
    // The last field is the altitude, a single byte, so here every possible cut is tried.
    expect_every_cut_fails<CITY>(stored(city), 1);

    NATION nation;
    nation.name.set("Peru");
    // With one player in the list the record ends in a 4-byte player id, and a cut can fall
    // between the count and that id.
    nation.player_ids = {3};
    expect_every_cut_fails<NATION>(stored(nation), 4);

    REGION region;
    region.name.set("West");
    // One nation makes the last 4 bytes an id; with an empty list they would be the count.
    region.nations.add(usa);
    expect_every_cut_fails<REGION>(stored(region), 4);
}

TEST_F(WorldGeography, AbsurdCountsFailBeforeAllocating)
{
    const int32_t huge = 0x7FFFFFFF;
    BASE_FIELDS fields;
    fields.ethnic = {};
    fields.languages = {};
    {
        BYTES b;
        // The bytes stop right after the count of ethnic pairs, so a reader that trusts the count
        // would reserve room for 2,147,483,647 pairs.
        b.i32(1).text("X").text("").i32(0).f32(0).u8(0).i32(huge);
        CONTINENT record;
        EXPECT_FALSE(record.get_from_data_device(b.rewound()));
    }
    {
        BYTES b;
        // The ethnic count is 0 and passes; the language count of -1 must fail by its sign,
        // because it is below any limit on size.
        b.i32(1).text("X").text("").i32(0).f32(0).u8(0).i32(0).i32(-1);
        CONTINENT record;
        EXPECT_FALSE(record.get_from_data_device(b.rewound()));
    }
    {
        BYTES b;
        put_base(b, GEOGRAPHIC_BASE_VERSION, fields);
        // The huge value stands in two places: where a nation's city count is only a size hint,
        // and as the count of players at the end.
        b.text("").text("").i32(0).i32(0).i32(3).i32(0).i32(huge).i32(0).u8(0).u8(0).i32(huge);
        NATION record;
        EXPECT_FALSE(record.get_from_data_device(b.rewound()));
    }
    {
        BYTES b;
        put_base(b, GEOGRAPHIC_BASE_VERSION, fields);
        // This is the count of states, the first field after a region's base part.
        b.i32(huge);
        REGION record;
        EXPECT_FALSE(record.get_from_data_device(b.rewound()));
    }
    {
        READ_VERSIONS versions(1, 1, 1, 1);
        BYTES b;
        b.i32(1).i32(0).text("Freedonia").text("").text("").text("").i32(0).i32(0).i32(0);
        for (int i = 0; i < 5; ++i)
            b.i32(0).i32(0);
        // In the old layout this count says how many whole cities follow, so it is checked by a
        // route of its own.
        b.i32(0).i32(huge);
        NATION record;
        EXPECT_FALSE(record.get_from_data_device(b.rewound()));
        EXPECT_EQ(world.cities.count, 0);
    }
    {
        BYTES b;
        // A text's length is a count as well and has to be compared with the bytes that are left.
        b.i32(1).i32(huge);  // the name's length
        STATE record;
        EXPECT_FALSE(record.get_from_data_device(b.rewound()));
    }
}

// ---------------------------------------------------------------------------
// Nation operations

class NationCities : public testing::Test {
protected:
    CITY* add(int32_t id, const char* name, int32_t population, STATE* state = nullptr, double latitude = 0,
              double longitude = 0)
    {
        // The city is owned by the vector, while the nation's list holds a plain pointer. The
        // object stays in place when the vector grows, because only the unique_ptr moves.
        owned.push_back(std::make_unique<CITY>());
        CITY* city = owned.back().get();
        city->id = id;
        city->name.set(name);
        city->population = population;
        city->state = state;
        city->latitude = latitude;
        city->longitude = longitude;
        nation.cities.add(city);
        return city;
    }
    // This turns the current order of the list into ids, so a sort can be checked with one
    // comparison.
    std::vector<int32_t> ids() const
    {
        std::vector<int32_t> result;
        for (int32_t i = 0; i < nation.cities.count; ++i)
            result.push_back(static_cast<const CITY*>(nation.cities.get(i))->id);
        return result;
    }

    NATION nation;
    STATE ohio, alaska, unnamed;
    std::vector<std::unique_ptr<CITY>> owned;
};

TEST_F(NationCities, SortsAndTheirTies)
{
    ohio.name.set("Ohio");
    // The small initial letter is deliberate: if capitals were sorted first, "Ohio" would come
    // before "alaska".
    alaska.name.set("alaska");
    add(1, "Columbus", 900, &ohio, 39.9, -83.0);
    add(2, "akron", 190, &ohio, 41.0, -81.5);
    add(3, "Juneau", 32, &alaska, 58.3, -134.4);
    add(4, "Akron", 50, nullptr, 10.0, 10.0);

    nation.sort_cities_by_name(true);
    EXPECT_EQ(ids(), (std::vector<int32_t>{4, 2, 1, 3}));  // equal names: higher id first
    nation.sort_cities_by_name(false);
    // The order of names is reversed but the tie is not: 4 still stands before 2.
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 1, 4, 2}));
    EXPECT_FALSE(nation.cities_sorted_by_population);

    nation.sort_cities_by_state(true);
    EXPECT_EQ(ids(), (std::vector<int32_t>{4, 3, 2, 1}));  // no state first; within Ohio by name
    nation.sort_cities_by_state(false);
    EXPECT_EQ(ids(), (std::vector<int32_t>{2, 1, 3, 4}));  // within Ohio still A to Z

    nation.sort_cities_by_population(false);
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 4, 3}));
    // The flag means largest first. Sorting by population the other way round leaves it false, as
    // the check after the next sort shows.
    EXPECT_TRUE(nation.cities_sorted_by_population);
    nation.sort_cities_by_population(true);
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 4, 2, 1}));
    EXPECT_FALSE(nation.cities_sorted_by_population);

    nation.sort_cities_by_latitude(true);
    // Latitudes upwards: 10.0, 39.9, 41.0, 58.3.
    EXPECT_EQ(ids(), (std::vector<int32_t>{4, 1, 2, 3}));
    nation.sort_cities_by_longitude(false);
    // Longitudes downwards: 10.0, -81.5, -83.0, -134.4, so the negative values sort by sign and
    // not by size.
    EXPECT_EQ(ids(), (std::vector<int32_t>{4, 2, 1, 3}));

    // The list is in longitude order and the flag is false, so this call has to sort.
    nation.sort_cities_by_population_if_needed();
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_TRUE(nation.cities_sorted_by_population);

    // A name lookup looks at the largest city of that name first.
    nation.sort_cities_by_name(true);
    // After the sort by name city 4 stands first, yet the answer is 2, whose population is 190
    // against 50. The match also ignores case.
    EXPECT_EQ(nation.get_city_id_by_name("AKRON"), 2);
    EXPECT_EQ(nation.get_city_id_by_name("Dayton"), 0);
    EXPECT_EQ(nation.get_city_id_by_name(""), 0);

    PTRARRAY list;
    CITY extra;
    extra.population = 500;
    list.add(&extra);
    nation.append_cities_by_population(&list);
    // The list ends up in one order by population: 900, the extra city's 500, then 190, 50 and 32.
    // The city already present is sorted in with the new ones.
    ASSERT_EQ(list.count, 5);
    EXPECT_EQ(list.get(0), owned[0].get());
    EXPECT_EQ(list.get(1), &extra);
}

TEST_F(NationCities, CountsCapitalDrawsAndPlayers)
{
    add(1, "Columbus", 900);
    add(2, "Akron", 190);
    add(3, "Kent", 30);
    EXPECT_EQ(nation.count_cities(-1), 3);
    // The limit is included: Akron's 190 counts, together with Columbus.
    EXPECT_EQ(nation.count_cities(190), 2);
    EXPECT_EQ(nation.count_cities(0), 3);

    EXPECT_EQ(nation.get_capital(), nullptr);
    nation.capital_id = 2;
    EXPECT_EQ(nation.get_capital(), owned[1].get());
    nation.capital_id = 9;
    // A capital id that none of the nation's cities has gives null, just as an unset one does.
    EXPECT_EQ(nation.get_capital(), nullptr);

    // A nation whose cities have no population has nothing to draw from and answers 0, before any
    // script is set.
    EXPECT_EQ(nation.random_population_draw(), 0);
    nation.city_population_total = 1120;
    const int32_t draws[] = {0, 32767};
    set_random_script(draws, 2);
    // The lowest random value gives 1 and the highest gives exactly 1120, so a draw stays within 1
    // and the total.
    EXPECT_EQ(nation.random_population_draw(), 1);
    EXPECT_EQ(nation.random_population_draw(), 1120);
    set_random_script(nullptr, 0);

    nation.player_ids = {4, 8, 4, 9};
    // Both entries of 4 are removed by one call, which is why the second call finds nothing and
    // returns false.
    EXPECT_TRUE(nation.remove_player_id(4));
    EXPECT_EQ(nation.player_ids, (std::vector<int32_t>{8, 9}));
    EXPECT_FALSE(nation.remove_player_id(4));
}

TEST(NationTexts, MainLanguageContinentAndCityNames)
{
    CONTINENT europe;
    europe.name.set("Europe");
    NATION nation;
    // -1 tells "no language known" apart from language 0, which is a real id.
    EXPECT_EQ(nation.get_main_language(), -1);
    EXPECT_STREQ(nation.get_continent_name(), "");
    nation.continent = &europe;
    // Having a continent is not enough; as long as the continent has no languages either, the
    // answer stays -1.
    EXPECT_EQ(nation.get_main_language(), -1);
    europe.set_language_weight(6, 10);
    EXPECT_EQ(nation.get_main_language(), 6);
    nation.set_language_weight(2, 10);
    // The nation's own language is asked first and hides the one from its continent.
    EXPECT_EQ(nation.get_main_language(), 2);
    EXPECT_STREQ(nation.get_continent_name(), "Europe");

    STATE ohio;
    ohio.name.set("Ohio");
    CITY city;
    city.name.set("Columbus");
    EXPECT_STREQ(city.get_name_with_state(), "Columbus");
    city.state = &ohio;
    // The pointer is kept on purpose, so the lines below can watch when its slot is written again.
    const char* first = city.get_name_with_state();
    EXPECT_STREQ(first, "Columbus, Ohio");
    EXPECT_STREQ(city.get_state_name(), "Ohio");
    city.name.set("Dayton");
    city.get_name_with_state();
    city.get_name_with_state();
    EXPECT_STREQ(first, "Columbus, Ohio");  // three results may be held
    city.get_name_with_state();
    EXPECT_STREQ(first, "Dayton, Ohio");  // the fourth reuses the first slot

    STATE unnamed;
    city.state = &unnamed;
    // The state exists but has no name, so neither the comma nor an empty part may follow the
    // city.
    EXPECT_STREQ(city.get_name_with_state(), "Dayton");
}

// ---------------------------------------------------------------------------
// SQL dump rows

class RECORDING_TABLE : public SQLDB_TABLE {
public:
    // Every setter records its own kind next to the column, so a value sent through the wrong
    // setter shows up as a different cell.
    bool set_byte(const char* column, uint8_t value) override { return add("byte", column, std::to_string(value)); }
    bool set_long(const char* column, int32_t value) override { return add("long", column, std::to_string(value)); }
    bool set_double(const char* column, double value) override
    {
        char text[64];
        // Four decimals make the text predictable: 39.9612 is printed as it was entered and not
        // with the tail of its binary value.
        std::snprintf(text, sizeof text, "%.4f", value);
        return add("double", column, text);
    }
    bool set_text(const char* column, const char* text) override { return add("text", column, text); }

    std::vector<std::string> cells;

private:
    bool add(const char* kind, const char* column, const std::string& value)
    {
        cells.push_back(std::string(column) + " " + kind + " " + value);
        return true;
    }
};

TEST(GeographySqlRows, ColumnsInOrder)
{
    CONTINENT america;
    america.id = 4;
    america.name.set("North America");
    america.abbreviation.set("NAM");
    america.demonym.set("North American");
    america.population = 500;
    NATION usa;
    usa.id = 1;
    usa.name.set("The United States");
    usa.short_name.set("USA");
    usa.abbreviation.set("USA");
    usa.demonym.set("American");
    usa.population = 330;
    usa.baseball_quality = 5;
    usa.compute_quality_total();
    usa.continent = &america;
    usa.capital_id = 9;
    usa.this_is_the_usa = 1;
    usa.set_language_weight(0, 2500);
    usa.set_language_weight(1, 420);
    // Language 0 is heavier, so a row that showed the heaviest and not the chosen language would
    // read 0 and not 1.
    usa.set_main_language(1);
    STATE ohio;
    ohio.id = 12;
    ohio.name.set("Ohio");
    ohio.abbreviation.set("OH");
    ohio.nation = &usa;
    ohio.population = 11;
    CITY city;
    city.id = 300;
    city.name.set("Columbus");
    city.abbreviation.set("CMH");
    city.latitude = 39.9612;
    city.longitude = -82.9988;
    city.population = 905748;
    city.nation = &usa;
    city.state = &ohio;
    city.set_language_weight(3, 1);

    RECORDING_TABLE table;
    EXPECT_TRUE(city.sqldb_copy_values_into_table_object(&table));
    // The whole list is compared at once, so an extra, absent or moved column fails as well as a
    // wrong value.
    EXPECT_EQ(table.cells, (std::vector<std::string>{
                               "city_id long 300", "nation_id long 1", "state_id long 12", "name text Columbus",
                               "abbreviation text CMH", "latitude double 39.9612", "longitude double -82.9988",
                               "population long 905748", "main_language_id long 3"}));
    // The same table object is used for each kind, so its cells are emptied first.
    table.cells.clear();
    EXPECT_TRUE(america.sqldb_copy_values_into_table_object(&table));
    EXPECT_EQ(table.cells, (std::vector<std::string>{"continent_id long 4", "name text North America",
                                                     "abbreviation text NAM", "demonym text North American",
                                                     "population long 500", "main_language_id long 0"}));
    table.cells.clear();
    EXPECT_TRUE(usa.sqldb_copy_values_into_table_object(&table));
    EXPECT_EQ(table.cells,
              (std::vector<std::string>{"nation_id long 1", "name text The United States", "short_name text USA",
                                        "abbreviation text USA", "demonym text American", "population long 330",
                                        "gender long 0", "baseball_quality long 5", "continent_id long 4",
                                        "main_language_id long 1", "quality_total long 1000", "capital_id long 9",
                                        "use_hardcoded_ml_player_origins byte 0", "this_is_the_usa byte 1"}));
    table.cells.clear();
    // Without its nation the state must still fill the column, with 0, and leave no gap in the
    // row.
    ohio.nation = nullptr;
    EXPECT_TRUE(ohio.sqldb_copy_values_into_table_object(&table));
    EXPECT_EQ(table.cells, (std::vector<std::string>{"state_id long 12", "nation_id long 0", "name text Ohio",
                                                     "abbreviation text OH", "population long 11",
                                                     "main_language_id long 0"}));
}

TEST(GeographySqlRows, MissingTableIsRefused)
{
    static std::vector<std::string> shown;
    // The vector is static and would keep its texts if the test ran again in the same process.
    shown.clear();
    set_game_message_box_handler([](const char*, const char* text, int, const char*, const char*, int) {
        shown.push_back(text);
        return 0;
    });
    CITY city;
    CONTINENT continent;
    NATION nation;
    STATE state;
    EXPECT_FALSE(city.sqldb_copy_values_into_table_object(nullptr));
    EXPECT_FALSE(continent.sqldb_copy_values_into_table_object(nullptr));
    EXPECT_FALSE(nation.sqldb_copy_values_into_table_object(nullptr));
    EXPECT_FALSE(state.sqldb_copy_values_into_table_object(nullptr));
    set_game_message_box_handler(nullptr);
    // The four texts stand in the order of the calls, one for each, and differ only in the class
    // name that each record passes on.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "CITY::sqldb_copy_values_into_table_object - empty table object",
                         "CONTINENT::sqldb_copy_values_into_table_object - empty table object",
                         "NATION::sqldb_copy_values_into_table_object - empty table object",
                         "STATE::sqldb_copy_values_into_table_object - empty table object"}));
}

}  // namespace
