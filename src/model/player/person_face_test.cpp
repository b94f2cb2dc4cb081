/*
 * Checks the face record against hand-built bytes, and the body, hair and beard rolls against
 * controlled random numbers. face_fixture lays out a record of a given version with BYTES,
 * FACES_VERSION_SCOPE sets the global version the reader goes by, and a MEMORY_DEVICE feeds the
 * bytes to PERSON_FACE. Tests that read without a scope count on that global standing at the
 * newest version. Rolls get exact draws from set_random_script, or a seed from duva_srand where
 * only ranges and shares matter. The beard tests also share the global style lists and style
 * count.
 */
#include "model/player/person_face.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/pictures/face_styles.h"
#include "model/player/person.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"

namespace {

// Builds a record field by field. Each call appends the value's bytes without padding and returns
// the object, so a chain of calls reads in record order.
struct BYTES {
    std::vector<uint8_t> data;
    BYTES& raw(const void* p, size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        data.insert(data.end(), b, b + n);
        return *this;
    }
    BYTES& u8(uint8_t v) { return raw(&v, 1); }
    BYTES& i16(int16_t v) { return raw(&v, 2); }  // the build host is little-endian
    BYTES& i32(int32_t v) { return raw(&v, 4); }
    BYTES& f32(float v) { return raw(&v, 4); }
    BYTES& f64(double v) { return raw(&v, 8); }
};

// Sets the global record version for one block. The destructor puts back the newest version, not
// the one found before, so an inner scope would end the outer one's setting as well.
struct FACES_VERSION_SCOPE {
    explicit FACES_VERSION_SCOPE(int32_t version) { faces_file_version = version; }
    ~FACES_VERSION_SCOPE() { faces_file_version = FACES_FILE_VERSION; }
};

// Writes a record as the given version lays it out. data_count goes into the count field alone:
// three data bytes follow whatever it says, which lets a test announce more than is there. Version
// 10 comes to 64 bytes, version 9 to 63 and version 2 to 85.
BYTES face_fixture(int32_t version, int32_t data_count = 3)
{
    BYTES b;
    if (version < 4)
        b.i32(-55);
    b.u8(2).i32(77).i16(31).i32(12);
    // 0.5 has an exact float form, so the older records can be compared as doubles; 0.85 would
    // come back from a float slightly changed.
    if (version < 3)
        b.f32(0.5f);
    else
        b.f64(0.85);
    b.i16(205).u8(3).i16(4).i16(6).i16(2);
    if (version >= 6)
        b.i16(30).i32(13).i16(200).i16(1);
    if (version >= 7)
        b.i16(29).i32(14).i16(195).i16(3);
    if (version >= 8)
        b.i16(5).i16(6);
    // Before version 3, fifty other bytes stand where the byte order is kept later. The reader has
    // to pass over them: the test expects a byte order of 255, not the 0xEE filled in here.
    if (version >= 3) {
        b.u8(1);
    } else {
        for (int i = 0; i < 50; ++i)
            b.u8(0xEE);
    }
    b.i32(data_count);
    for (int i = 0; i < 3; ++i)
        b.u8(uint8_t(9 - i));
    if (version >= 4)
        b.u8(1);
    // Version 9 holds two picture flags, home and profile; version 10 puts the away flag between
    // them. Away is 1 while the others are 0, so flags read in the wrong order show up.
    if (version >= 9)
        b.u8(0);  // home
    if (version >= 10)
        b.u8(1);  // away
    if (version >= 9)
        b.u8(0);  // profile
    return b;
}

// Each read starts from a face with id 0 and type 0, so the values checked must come from the
// record, while fields a version lacks must still hold the class defaults, such as -1 for an age.
TEST(PersonFaceRecord, FixturesOfEveryVersionReadTheirFieldsAndLeaveTheRestAtDefaults)
{
    for (int32_t version = 1; version <= 10; ++version) {
        SCOPED_TRACE(version);
        FACES_VERSION_SCOPE scope(version);
        BYTES b = face_fixture(version);
        MEMORY_DEVICE device(b.data.data(), int32_t(b.data.size()));
        PERSON_FACE f(0, 0);
        ASSERT_TRUE(f.get_from_data_device(&device));
        // Nothing left over means the reader took exactly the length of this version's layout.
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(f.person_type, 2);
        EXPECT_EQ(f.person_id, 77);
        EXPECT_EQ(f.face_age, 31);
        EXPECT_EQ(f.face_team_id, 12);
        EXPECT_DOUBLE_EQ(f.bmi_factor, version < 3 ? 0.5 : 0.85);
        EXPECT_EQ(f.weight, 205);
        EXPECT_EQ(f.ears_out, 3);
        EXPECT_EQ(f.hair_color, 4);
        EXPECT_EQ(f.hair_style, 6);
        EXPECT_EQ(f.beard, 2);
        EXPECT_EQ(f.profile_age, version >= 6 ? 30 : -1);
        EXPECT_EQ(f.profile_team_id, version >= 6 ? 13 : -1);
        EXPECT_EQ(f.profile_weight, version >= 6 ? 200 : 0);
        EXPECT_EQ(f.profile_beard, version >= 6 ? 1 : 0);
        EXPECT_EQ(f.standard_age, version >= 7 ? 29 : -1);
        EXPECT_EQ(f.standard_team_id, version >= 7 ? 14 : -1);
        EXPECT_EQ(f.standard_weight, version >= 7 ? 195 : 0);
        EXPECT_EQ(f.standard_beard, version >= 7 ? 3 : 0);
        EXPECT_EQ(f.face_spare_a, version >= 8 ? 5 : -1);
        EXPECT_EQ(f.face_spare_b, version >= 8 ? 6 : -1);
        EXPECT_EQ(f.byte_order, version >= 3 ? 1 : 255);
        // This has to stop the test on failure, because the next lines index into the data.
        ASSERT_EQ(f.face_data_length, 3);
        EXPECT_EQ(f.face_data[0], 9);
        EXPECT_EQ(f.face_data[2], 7);
        EXPECT_EQ(f.face_data_flag, version >= 4 ? 1 : 0);
        EXPECT_EQ(f.home_needs_update, version >= 9 ? 0 : 1);
        // Version 9 has one flag for both standard pictures.
        EXPECT_EQ(f.away_needs_update, version == 9 ? 0 : 1);
        EXPECT_EQ(f.profile_needs_update, version >= 9 ? 0 : 1);
    }
}

// The first read needs the newest version, so the scope of 6 may begin only after it. The output
// must then match all 64 bytes of the input.
TEST(PersonFaceRecord, WriterWritesVersionTenThatReadsBackByteForByte)
{
    BYTES b = face_fixture(10);
    PERSON_FACE f(0, 0);
    {
        MEMORY_DEVICE in(b.data.data(), int32_t(b.data.size()));
        ASSERT_TRUE(f.get_from_data_device(&in));
    }
    FACES_VERSION_SCOPE old(6);  // the version read last does not change what is written
    MEMORY_DEVICE out;
    ASSERT_TRUE(f.put_to_data_device(&out));
    EXPECT_EQ(std::vector<uint8_t>(out.data(), out.data() + out.size()), b.data);
}

// The device made without arguments collects the output, and its bytes feed the second one. A
// count of zero must leave face_data null.
TEST(PersonFaceRecord, EmptyFaceDataRoundTrips)
{
    PERSON_FACE f(3, 1);
    MEMORY_DEVICE out;
    ASSERT_TRUE(f.put_to_data_device(&out));
    MEMORY_DEVICE in(out.data(), out.size());
    PERSON_FACE g(0, 0);
    ASSERT_TRUE(g.get_from_data_device(&in));
    EXPECT_EQ(g.person_id, 3);
    EXPECT_EQ(g.person_type, 1);
    EXPECT_EQ(g.face_data_length, 0);
    EXPECT_EQ(g.face_data, nullptr);
    EXPECT_EQ(g.hair_style, 1);
}

// Cuts the record at every length from 0 to one byte short of whole, so the end falls before or
// inside each field. Version 2 covers the leading value and the fifty bytes, 9 and 10 the two
// forms of the flags.
TEST(PersonFaceRecord, TruncatedRecordsFailCleanly)
{
    for (int32_t version : {2, 9, 10}) {
        FACES_VERSION_SCOPE scope(version);
        BYTES b = face_fixture(version);
        for (size_t cut = 0; cut < b.data.size(); ++cut) {
            SCOPED_TRACE(::testing::Message() << version << " cut " << cut);
            MEMORY_DEVICE device(b.data.data(), int32_t(cut));
            PERSON_FACE f(0, 0);
            EXPECT_FALSE(f.get_from_data_device(&device));
            EXPECT_EQ(device.error, 1);
        }
    }
}

// A count of 4 is the close case: 7 bytes follow the count field, 3 of data and 4 flags, so taking
// 4 as data would leave 3 bytes for 4 flags. The length must still be 0 afterwards.
TEST(PersonFaceRecord, AbsurdFaceDataCountsFailBeforeAllocating)
{
    for (int32_t count : {-1, 4, 1 << 30, INT32_MAX}) {
        SCOPED_TRACE(count);
        BYTES b = face_fixture(10, count);
        MEMORY_DEVICE device(b.data.data(), int32_t(b.data.size()));
        PERSON_FACE f(0, 0);
        EXPECT_FALSE(f.get_from_data_device(&device));
        EXPECT_EQ(device.error, 1);
        EXPECT_EQ(f.face_data_length, 0);
    }
}

// The source is person 77 of type 2 with spares 5 and 6, the copy person 8 of type 1 with spares
// of -1, so an owner or spare value carried over by mistake is noticed.
TEST(PersonFace, CopyValuesKeepsOwnerAndSpares)
{
    BYTES b = face_fixture(10);
    MEMORY_DEVICE in(b.data.data(), int32_t(b.data.size()));
    PERSON_FACE source(0, 0);
    ASSERT_TRUE(source.get_from_data_device(&in));
    PERSON_FACE copy(8, 1);
    ASSERT_TRUE(PERSON_FACE::copy_values(&copy, &source));
    EXPECT_EQ(copy.person_id, 8);
    EXPECT_EQ(copy.person_type, 1);
    EXPECT_EQ(copy.face_spare_a, -1);
    EXPECT_EQ(copy.face_spare_b, -1);
    ASSERT_EQ(copy.face_data_length, 3);
    EXPECT_EQ(std::memcmp(copy.face_data, source.face_data, 3), 0);
    EXPECT_EQ(copy.standard_team_id, 14);
    EXPECT_EQ(copy.profile_beard, 1);
    EXPECT_EQ(copy.home_needs_update, 0);
    EXPECT_EQ(copy.away_needs_update, 1);
    EXPECT_EQ(copy.hair_color, 4);
    EXPECT_DOUBLE_EQ(copy.bmi_factor, 0.85);
}

// Asking a new person for the index also gives him a height and a weight; one who has both keeps
// them. For 190 cm and a weight of 200 the index is 200 x 0.45359236 / 1.9 squared = 25.13.
TEST(PersonBody, RolledHeightAndWeightStayInTheirRanges)
{
    duva_srand(12345);
    for (int i = 0; i < 2000; ++i) {
        PERSON p;
        p.get_body_mass_index();
        ASSERT_GE(p.height, 172);
        ASSERT_LE(p.height, 201);
        ASSERT_EQ(p.weight % 5, 0);
        ASSERT_GT(p.weight, 0);
    }
    PERSON set;
    set.height = 190;
    set.weight = 200;
    EXPECT_NEAR(set.get_body_mass_index(), 25.13, 0.01);
    EXPECT_EQ(set.height, 190);
    EXPECT_EQ(set.weight, 200);
}

// At 190 cm and 180 the index is 22.6, so work ethic alone decides and no seed is needed. 79 and
// 80 stand on either side of the last step. 0 gives 1.0, although 10 gives the largest factor
// here.
TEST(PersonBody, BmiFactorAddsWorkEthicSteps)
{
    struct CASE {
        uint8_t work_ethic;
        float factor;
    };
    const CASE cases[] = {{0, 1.0f}, {10, 1.2f}, {50, 1.1f}, {79, 1.05f}, {80, 1.0f}};
    for (const CASE& c : cases) {
        PERSON p;
        p.height = 190;
        p.weight = 180;  // a body-mass index below 25: no draw
        p.personality_work_ethic = c.work_ethic;
        EXPECT_NEAR(p.get_bmi_factor(), c.factor, 1e-5) << int(c.work_ethic);
    }
}

// Above an index of 25 the build is drawn: 0.85 below 60 of 100, 0.90 below
// 95, else 0.95; a work ethic of 0 adds nothing.
TEST(PersonBody, HeavyBuildsDrawTheirFactor)
{
    duva_srand(4321);
    int counts[3] = {};
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        PERSON p;
        p.height = 190;
        p.weight = 200;  // index 25.13
        const float factor = p.get_bmi_factor();
        if (std::fabs(factor - 0.85f) < 1e-5f)
            ++counts[0];
        else if (std::fabs(factor - 0.90f) < 1e-5f)
            ++counts[1];
        else if (std::fabs(factor - 0.95f) < 1e-5f)
            ++counts[2];
        else
            ADD_FAILURE() << factor;
    }
    // The shares fit a draw of 1 to 100: 59 values lie below 60, 35 from 60 to 94, and 6 from 95
    // up. With 4000 draws the tolerances are close to four standard deviations.
    EXPECT_NEAR(counts[0] / double(n), 0.59, 0.03);
    EXPECT_NEAR(counts[1] / double(n), 0.35, 0.03);
    EXPECT_NEAR(counts[2] / double(n), 0.06, 0.015);
    duva_srand(1);
}

TEST(PersonBody, BmiEquivalentSteps)
{
    // Height 100 cm makes the index weight x 0.45359236; the factor scales it
    // to the wanted value.
    struct CASE {
        float v;
        float expected;
    };
    const CASE cases[] = {{15.0f, 4.757f}, {14.9f, 5.0f}, {40.0f, -4.234f}, {33.5f, -4.234f}};
    for (const CASE& c : cases) {
        PERSON p;
        p.height = 100;
        p.weight = 100;
        // The index is 45.359, so a wanted 15 needs a factor of 0.3307. The tiny increase keeps
        // float rounding from dropping a value that sits on a step to the one below, where 5.0
        // would come back instead of 4.757.
        const float factor = c.v / p.get_body_mass_index();
        EXPECT_NEAR(p.get_bmi_equivalent(factor * 1.000001f), c.expected, 1e-4) << c.v;
    }
}

TEST(PersonLooks, HairColourNames)
{
    KELM_STRING text;
    EXPECT_STREQ(hair_color_name(&text, 3), "Red");
    EXPECT_STREQ(text.c_str(), "Red");
    EXPECT_STREQ(hair_color_name(nullptr, 1), "Black");
    EXPECT_STREQ(hair_color_name(nullptr, 5), "Grey");
    EXPECT_STREQ(hair_color_name(&text, 6), "");
    EXPECT_STREQ(hair_color_name(nullptr, 0), "");
}

TEST(PersonLooks, HairStyleStaysWithinTheStyles)
{
    EXPECT_EQ(roll_hair_style(1), 1);
    EXPECT_EQ(roll_hair_style(0), 1);
    // The script is set after the two calls above, so nothing they draw can use it up. The largest
    // number, 32767, must give style 4 and not 5.
    const int32_t script[] = {0, 32767, 16384};
    set_random_script(script, 3);
    EXPECT_EQ(roll_hair_style(4), 1);
    EXPECT_EQ(roll_hair_style(4), 4);
    EXPECT_EQ(roll_hair_style(4), 3);
}

TEST(PersonLooks, OldPeopleGoGreyAndEthnicityDecidesTheFirstColour)
{
    PERSON old;
    old.age = 101;  // above any threshold
    EXPECT_EQ(old.roll_hair_color(), 5);
    EXPECT_EQ(old.age_hair_color(2), 5);
    PERSON young;
    young.age = 20;  // below any threshold
    EXPECT_EQ(young.age_hair_color(3), 3);
    // Ethnicity 2 must give black with unscripted draws, so chance has no part in it; 4 needs the
    // script to settle the colour.
    young.ethnicity = 2;
    EXPECT_EQ(young.roll_hair_color(), 1);
    young.ethnicity = 4;
    // Threshold draws (percent test, then 1..45), then b = 50: blond.
    const int32_t script[] = {0, 0, 16056};
    set_random_script(script, 3);
    EXPECT_EQ(young.roll_hair_color(), 4);
}

TEST(PersonLooks, CycleHairColourAndBeard)
{
    PERSON p;
    EXPECT_TRUE(p.cycle_hair_color(0));  // no face: nothing happens
    p.face = new PERSON_FACE(1, 0);
    // 5 is the last colour, so a step wraps to 1 and not to 0, which means not set. The flag is
    // cleared first to show that a step asks for new pictures.
    p.face->hair_color = 5;
    p.face->home_needs_update = 0;
    p.cycle_hair_color(0);
    EXPECT_EQ(p.face->hair_color, 1);
    EXPECT_EQ(p.face->home_needs_update, 1);
    p.cycle_hair_color(0);
    EXPECT_EQ(p.face->hair_color, 2);
    p.cycle_hair_color(4);
    EXPECT_EQ(p.face->hair_color, 4);
    p.face->hair_color = 7;  // a stored value outside the colours
    p.cycle_hair_color(0);
    EXPECT_EQ(p.face->hair_color, 1);

    // The style count is a global, so it is put back at the end. With 4 the ids run from 0 to 3: a
    // step from 3 gives 0, 2 is taken as asked, and 4 is no style, so that call steps from 2 to 3.
    const int16_t saved = number_of_beard_styles;
    number_of_beard_styles = 4;
    p.face->beard = 3;  // the last style
    p.cycle_beard(-1);
    EXPECT_EQ(p.face->beard, 0);
    p.cycle_beard(-1);
    EXPECT_EQ(p.face->beard, 1);
    p.cycle_beard(2);
    EXPECT_EQ(p.face->beard, 2);
    p.cycle_beard(4);  // outside the styles: steps
    EXPECT_EQ(p.face->beard, 3);
    number_of_beard_styles = saved;
}

// Gives the rolls two styles of equal weight. The lists are global and are emptied beforehand too,
// since a style left by another test would change the total weight and move the borders between
// results.
class PersonBeards : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear_beard_lists();
        for (int32_t id : {11, 12}) {
            auto* style = new BEARD_STYLE;
            style->id = id;
            style->weight = 30;
            beard_lists[0].add(style);
        }
        number_of_beard_styles = 2;
    }
    void TearDown() override { clear_beard_lists(); }
};

TEST_F(PersonBeards, RollWalksTheWeightsAfterTheNoBeardWeight)
{
    // No database: no-beard weight 70, styles 30 + 30, p = r / 32767 x 131.
    PERSON p;
    struct CASE {
        int32_t r;
        int16_t beard;
    };
    // On the scale of 131 these draws are 0, 69.0, 70.4, 99.9, 101.9 and 131. Up to 70 there is no
    // beard, the next 30 belong to style 11 and the 30 after that to 12; 131 lies past the total
    // of 130 and gives none.
    const CASE cases[] = {{0, 0}, {17260, 0}, {17600, 11}, {25000, 11}, {25500, 12}, {32767, 0}};
    for (const CASE& c : cases) {
        set_random_script(&c.r, 1);
        EXPECT_EQ(p.roll_beard(), c.beard) << c.r;
    }
}

// One roll can give 0 by chance, hence the 300 rounds. The ageing calls start from a beard, 11 or
// 12, which has to go as well.
TEST_F(PersonBeards, WomenAndPlayersOfBeardlessTeamsNeverGetOne)
{
    PERSON woman;
    woman.gender = 1;
    DATABASE database("Beards");
    TEAM* team = new TEAM("Club", "CLB", "Clubs");
    team->team_id = 1;
    team->beards_allowed = 0;
    database.teams.add(team);
    DATABASE* saved = current_database;
    current_database = &database;
    PERSON player;
    player.team_id = 1;
    duva_srand(7);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(woman.roll_beard(), 0);
        ASSERT_EQ(woman.age_beard(11), 0);
        ASSERT_EQ(player.roll_beard(), 0);
        ASSERT_EQ(player.age_beard(12), 0);
    }
    current_database = saved;
}

// 3277 / 32767 x 100 is 10.001 and 2948 / 32767 x 100 is 8.997, cut to 10 and 8, one on each side
// of the border. The new roll takes the second number, 25500, which falls to style 12.
TEST_F(PersonBeards, AgeingKeepsTheBeardNineTimesInTen)
{
    PERSON p;
    const int32_t keep = 3277;  // percent value 10: keep
    set_random_script(&keep, 1);
    EXPECT_EQ(p.age_beard(12), 12);
    const int32_t change[] = {2948, 25500};  // percent value 8: a new roll
    set_random_script(change, 2);
    EXPECT_EQ(p.age_beard(0), 12);
}

}  // namespace
