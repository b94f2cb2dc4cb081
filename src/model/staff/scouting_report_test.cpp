/*
 * Checks the stored form of single reports, scout sets and compressed history lines by writing
 * them to a memory device, reading them back and comparing bytes and fields. Round trips take
 * their bytes from the writer, while older layouts, stored flags and damaged counts are assembled
 * by hand. What a read consumes depends on two globals, scouting_file_version and
 * world_template_import, which tests change before reading and the fixture puts back afterwards.
 * Several reads go into objects already filled with stale values, so a field that the record lacks
 * must be reset by the reader to pass.
 */
#include "model/staff/scouting_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/database/load_switches.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

using BYTES = std::vector<uint8_t>;

// Little-endian bytes built by hand, so the fixtures do not come from the
// writer under test.
struct BYTE_BUILDER {
    BYTES bytes;
    void u8(uint8_t v) { bytes.push_back(v); }
    void i16(int16_t v)
    {
        u8(uint8_t(v & 0xff));
        u8(uint8_t((uint16_t(v) >> 8) & 0xff));
    }
    // The cast to unsigned comes before the shift, so negative values give their two's complement
    // bytes: -1 becomes four bytes of 0xff.
    void i32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            u8(uint8_t((uint32_t(v) >> (8 * i)) & 0xff));
    }
    // Takes seven bytes in a record: day, month, a two-byte year and three zero bytes.
    void date(int day, int month, int year)
    {
        u8(uint8_t(day));
        u8(uint8_t(month));
        i16(int16_t(year));
        u8(0);
        u8(0);
        u8(0);
    }
};

class ScoutingReportTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a version or import flag set in the middle of
    // a loop cannot leak into the next test.
    void TearDown() override
    {
        scouting_file_version = SCOUTING_FILE_VERSION;
        world_template_import = 0;
    }
};

// Takes a non-const reference because put_to_data_device is not const. The check is EXPECT rather
// than ASSERT, since a fatal gtest assertion cannot be used in a function that returns a value.
// The bytes are copied out before the local device goes away.
template <typename RECORD>
BYTES bytes_of(RECORD& record)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(record.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

// Something non-zero in every field, the unstored ones included.
SCOUTING_REPORT make_report()
{
    SCOUTING_REPORT r;
    r.player_id = 1234;
    r.scout_id = 77;
    r.team_id = 12;
    uint8_t v = 10;
    // The groups start at 10, 20, 30 and 40, so a group read into the wrong place shows up. Power
    // runs from 310 to 340, above 255, so losing its high byte would show up too.
    for (auto* g : {&r.ratings.batting_overall, &r.ratings.batting_vsr, &r.ratings.batting_vsl,
                    &r.ratings.batting_talent}) {
        *g = {v, uint8_t(v + 1), uint8_t(v + 2), uint8_t(v + 3), uint8_t(v + 4), uint8_t(v + 5), int16_t(300 + v)};
        v += 10;
    }
    for (auto* g : {&r.ratings.pitching_overall, &r.ratings.pitching_vsr, &r.ratings.pitching_vsl,
                    &r.ratings.pitching_talent}) {
        *g = {v, uint8_t(v + 1), uint8_t(v + 2), uint8_t(v + 3), uint8_t(v + 4), uint8_t(v + 5)};
        v += 10;
    }
    r.ratings.fielding = {101, 102, 103, 104, 105, 106, 107, 108, 109};
    r.ratings.running = {111, 112, 113};
    r.ratings.batting_misc = {121, 122, 3, 124};
    for (int i = 0; i < SCOUTED_RATINGS::PITCH_KINDS; ++i) {
        r.ratings.pitches[i] = uint8_t(131 + i);
        r.ratings.pitches_talent[i] = uint8_t(151 + i);
    }
    r.ratings.stamina = 200;
    r.ratings.velocity = 7;
    r.ratings.ground_fly = 61;
    r.reserved_1 = 5;
    r.position = 11;
    r.rating_20_80 = 55;
    r.reserved_2 = 6;
    r.potential_20_80 = 70;
    r.league_id = 3;
    r.quick_scout = 1;
    r.times_scouted = 4;
    r.date.set_date_time(6, 2024, 15, 0, 0, 0);
    return r;
}

TEST_F(ScoutingReportTest, RoundTripIsByteIdenticalAndDropsUnstoredValues)
{
    SCOUTING_REPORT original = make_report();
    BYTES first = bytes_of(original);
    // 112 bytes up to and including running, 8 for times scouted and team, 22 for the pitches
    // without the cutter, 6 for the cutter pair and velocity, and 4 for ground/fly.
    EXPECT_EQ(first.size(), 152u);

    MEMORY_DEVICE device(first.data(), int32_t(first.size()));
    SCOUTING_REPORT loaded;
    loaded.ratings.batting_vsl.babip = 99;  // stale values must not survive a read
    ASSERT_TRUE(loaded.get_from_data_device(&device));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(bytes_of(loaded), first);

    for (auto* g : {&loaded.ratings.batting_overall, &loaded.ratings.batting_vsr, &loaded.ratings.batting_vsl,
                    &loaded.ratings.batting_talent})
        EXPECT_EQ(g->babip, 0);
    EXPECT_EQ(loaded.ratings.pitching_talent.wild_pitch, 0);
    // The wild pitch value is left out for the potential group alone; the overall group must still
    // carry it.
    EXPECT_EQ(loaded.ratings.pitching_overall.wild_pitch, original.ratings.pitching_overall.wild_pitch);

    // Everything else came back; the rating block is compared as a whole with
    // the two unstored values taken out of the original.
    SCOUTING_REPORT expected = original;
    for (auto* g : {&expected.ratings.batting_overall, &expected.ratings.batting_vsr, &expected.ratings.batting_vsl,
                    &expected.ratings.batting_talent})
        g->babip = 0;
    expected.ratings.pitching_talent.wild_pitch = 0;
    // A raw memory comparison works here because the members add up to the block's 108 bytes,
    // leaving no padding whose content could differ.
    EXPECT_EQ(std::memcmp(&expected.ratings, &loaded.ratings, sizeof(SCOUTED_RATINGS)), 0);
    EXPECT_EQ(loaded.player_id, 1234);
    EXPECT_EQ(loaded.scout_id, 77);
    EXPECT_EQ(loaded.team_id, 12);
    EXPECT_EQ(loaded.reserved_1, 5);
    EXPECT_EQ(loaded.reserved_2, 6);
    EXPECT_EQ(loaded.potential_20_80, 70);
    EXPECT_EQ(loaded.times_scouted, 4);
    EXPECT_TRUE(loaded.date.equals(original.date));
}

TEST_F(ScoutingReportTest, SwappedDeviceRoundTrips)
{
    SCOUTING_REPORT original = make_report();
    MEMORY_DEVICE out;
    out.swap = 1;
    // Both devices need the same swap setting. The talent group's power is 340, or 0x0154; swapped
    // on one side only it would come back as 0x5401, which is 21505.
    ASSERT_TRUE(original.put_to_data_device(&out));
    MEMORY_DEVICE in(out.data(), out.size());
    in.swap = 1;
    SCOUTING_REPORT loaded;
    ASSERT_TRUE(loaded.get_from_data_device(&in));
    EXPECT_EQ(loaded.ratings.batting_talent.power, original.ratings.batting_talent.power);
    EXPECT_EQ(loaded.ratings.ground_fly, 61);
    // Both sides are written again without swapping, so this compares the values and not the byte
    // order they travelled in.
    EXPECT_EQ(bytes_of(loaded), bytes_of(original));
}

// A record in the layout of an older version (or of a world template).
BYTES old_record(int32_t version, bool template_import)
{
    BYTE_BUILDER b;
    // Versions below 5 start with four extra bytes. A reader that failed to skip them would take
    // -999 as the player id and shift the rest of the record.
    if (version < 5)
        b.i32(-999);  // read and dropped
    b.i32(50);        // player
    b.i32(9);         // scout
    b.u8(0);          // quick
    b.i32(0);         // reserved
    b.date(3, 4, 2010);
    b.u8(0);  // discarded
    b.i32(2);   // league
    b.i32(6);   // position
    b.i32(45);  // overall
    b.i32(0);   // reserved
    b.i32(60);  // potential
    for (int g = 0; g < 4; ++g) {
        b.u8(40);   // contact
        b.u8(41);   // gap
        // Power sits between gap and eye in the record, although it is the last member of the
        // group in memory.
        b.i16(42);  // power
        b.u8(43);   // eye
        b.u8(44);   // strikeouts
        b.u8(45);   // hp
    }
    for (int i = 0; i < 4; ++i)
        b.u8(uint8_t(50 + i));  // batting misc
    // Three groups of six bytes and the potential group with five, as its wild pitch value is not
    // stored.
    for (int i = 0; i < 3 * 6 + 5; ++i)
        b.u8(60);  // pitching groups
    b.i32(150);    // stamina
    for (int i = 0; i < 9 + 3; ++i)
        b.u8(70);  // fielding, running
    if (template_import)
        return b.bytes;
    b.i32(3);  // times scouted
    b.i32(8);  // team
    // Eleven pitches get 80 to 90 and their eleven potentials 91 to 101. The cutter is missing
    // from both runs and follows separately from version 4 on.
    if (version >= 3)
        for (int i = 0; i < 22; ++i)
            b.u8(uint8_t(80 + i));  // pitches then potentials, no cutter
    if (version >= 4) {
        b.u8(110);  // cutter
        b.u8(111);  // cutter potential
        b.i32(9);   // velocity
    }
    if (version >= 6)
        b.i32(47);
    return b.bytes;
}

TEST_F(ScoutingReportTest, VersionGates)
{
    const struct {
        int32_t version;
        bool template_import;
        size_t size;
        bool has_pitches;
        bool has_cutter;
        int32_t ground_fly;
        int32_t team_id;
    } cases[] = {
        {2, false, 4 + 120, false, false, 54, 8},
        {3, false, 4 + 142, true, false, 54, 8},
        {4, false, 4 + 148, true, true, 54, 8},
        {5, false, 148, true, true, 54, 8},
        {6, false, 152, true, true, 47, 8},
        {7, false, 152, true, true, 47, 8},
        {7, true, 112, false, false, 54, 0},  // a world template's record ends after running
    };
    // The template case has version 7 yet ends after 112 bytes, so the import flag must override
    // the version gates. Its team is expected as 0, not the stale 12 from make_report.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        BYTES bytes = old_record(c.version, c.template_import);
        ASSERT_EQ(bytes.size(), c.size);
        scouting_file_version = c.version;
        world_template_import = c.template_import ? 1 : 0;
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        SCOUTING_REPORT r = make_report();  // stale values everywhere
        ASSERT_TRUE(r.get_from_data_device(&device));
        // Nothing may be left over: in a set the next report starts right behind this one, so a
        // gate that reads too little would misplace all that follows.
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(r.player_id, 50);
        EXPECT_EQ(r.scout_id, 9);
        EXPECT_EQ(r.potential_20_80, 60);
        EXPECT_EQ(r.ratings.batting_vsl.power, 42);
        EXPECT_EQ(r.ratings.batting_vsl.strikeouts, 44);
        EXPECT_EQ(r.ratings.running.baserunning, 70);
        EXPECT_EQ(r.ratings.stamina, 150);
        EXPECT_EQ(r.team_id, c.team_id);
        EXPECT_EQ(r.ratings.pitches[SCOUTED_RATINGS::FASTBALL], c.has_pitches ? 80 : 0);
        // The stored order skips the cutter: the knuckleball is followed by
        // the circle changeup.
        EXPECT_EQ(r.ratings.pitches[SCOUTED_RATINGS::KNUCKLEBALL], c.has_pitches ? 88 : 0);
        EXPECT_EQ(r.ratings.pitches[SCOUTED_RATINGS::CIRCLE_CHANGEUP], c.has_pitches ? 89 : 0);
        // The last of the 22 bytes, 80 + 21 = 101, which also proves that the potentials start
        // after eleven pitches and not twelve.
        EXPECT_EQ(r.ratings.pitches_talent[SCOUTED_RATINGS::KNUCKLE_CURVE], c.has_pitches ? 101 : 0);
        EXPECT_EQ(r.ratings.pitches[SCOUTED_RATINGS::CUTTER], c.has_cutter ? 110 : 0);
        EXPECT_EQ(r.ratings.pitches_talent[SCOUTED_RATINGS::CUTTER], c.has_cutter ? 111 : 0);
        EXPECT_EQ(r.ratings.velocity, c.has_cutter ? 9 : 0);
        EXPECT_EQ(r.ratings.ground_fly, c.ground_fly);
    }
}

TEST_F(ScoutingReportTest, TruncatedRecordFailsWithErrorSet)
{
    SCOUTING_REPORT original = make_report();
    BYTES bytes = bytes_of(original);
    // Tries each length from 0 to 151, so the data runs out once at every byte, inside multi-byte
    // fields as well as between them. The full length is left out because it reads successfully.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE device(bytes.data(), int32_t(cut));
        SCOUTING_REPORT r;
        EXPECT_FALSE(r.get_from_data_device(&device)) << cut;
        EXPECT_EQ(device.error, 1) << cut;
    }
}

// Allocated with new because the set the report is added to owns it and deletes it.
SCOUTING_REPORT* new_report(int32_t player, int32_t scout, uint8_t discarded = 0)
{
    auto* r = new SCOUTING_REPORT(make_report());
    r->player_id = player;
    r->scout_id = scout;
    r->discarded = discarded;
    return r;
}

TEST_F(ScoutingReportTest, SetWritesOnlyKeptReportsAndReadsThemBack)
{
    SCOUTING_SET set;
    set.scout_id = SCOUT_ID_AGENCY;
    set.reports.add(new_report(1, -1));
    set.reports.add(new_report(2, -1, 1));  // discarded: neither counted nor written
    set.reports.add(new_report(3, -1));
    BYTES bytes = bytes_of(set);
    ASSERT_EQ(bytes.size(), 4u + 1 + 4 + 2 * 152);
    // Offset 5 is the low byte of the count, after the four-byte scout id and one further byte.
    // The count must match the reports really written, 2 and not 3, or the reader would run past
    // the end.
    EXPECT_EQ(bytes[5], 2);  // the count

    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    SCOUTING_SET loaded;
    ASSERT_TRUE(loaded.get_from_data_device(&device));
    EXPECT_EQ(loaded.scout_id, -1);
    ASSERT_EQ(loaded.reports.count, 2);
    EXPECT_EQ(static_cast<SCOUTING_REPORT*>(loaded.reports.get(0))->player_id, 1);
    EXPECT_EQ(static_cast<SCOUTING_REPORT*>(loaded.reports.get(1))->player_id, 3);
    EXPECT_EQ(bytes_of(loaded), bytes);
}

TEST_F(ScoutingReportTest, SetReaderDropsReportsWithoutScoutOrDiscarded)
{
    // Written by hand: a stored report may carry scout 0 or the discarded flag.
    BYTE_BUILDER b;
    b.i32(-1);
    b.u8(0);
    b.i32(3);
    SCOUTING_REPORT kept = make_report();
    SCOUTING_REPORT no_scout = make_report();
    no_scout.scout_id = 0;
    SCOUTING_REPORT discarded = make_report();
    discarded.discarded = 1;
    // The kept report stands between the two dropped ones, so the reader must consume a rejected
    // record completely before it can find the next one.
    for (SCOUTING_REPORT* r : {&no_scout, &kept, &discarded}) {
        BYTES one = bytes_of(*r);
        b.bytes.insert(b.bytes.end(), one.begin(), one.end());
    }
    MEMORY_DEVICE device(b.bytes.data(), int32_t(b.bytes.size()));
    SCOUTING_SET set;
    const bool trace = gs_trace_mode;
    gs_trace_mode = true;
    gs_startup_log.empty();
    ASSERT_TRUE(set.get_from_data_device(&device));
    gs_trace_mode = trace;
    ASSERT_EQ(set.reports.count, 1);
    // The surviving report has scout 77 while the set belongs to -1: the reader does not require
    // the two to agree.
    EXPECT_EQ(static_cast<SCOUTING_REPORT*>(set.reports.get(0))->scout_id, 77);
    // The logged number is the stored count of 3, not the single report that was kept.
    EXPECT_NE(std::strstr(gs_startup_log.c_str(), "load scouting set: Coach ID=-1, scouting reports=3"), nullptr)
        << gs_startup_log.c_str();
}

TEST_F(ScoutingReportTest, SetWithDamagedCountOrShortDataFails)
{
    // One complete report follows each count. A count of 2 therefore fails only after a good
    // report has been read, while INT32_MAX times the record size would not fit in 32 bits.
    for (int32_t count : {-1, 2, INT32_MAX}) {
        SCOPED_TRACE(count);
        BYTE_BUILDER b;
        b.i32(5);
        b.u8(0);
        b.i32(count);
        SCOUTING_REPORT report = make_report();
        BYTES one = bytes_of(report);
        b.bytes.insert(b.bytes.end(), one.begin(), one.end());
        MEMORY_DEVICE device(b.bytes.data(), int32_t(b.bytes.size()));
        SCOUTING_SET set;
        EXPECT_FALSE(set.get_from_data_device(&device));
        EXPECT_EQ(device.error, 1);
    }
    SCOUTING_SET full;
    full.scout_id = 5;
    full.reports.add(new_report(1, 5));
    BYTES bytes = bytes_of(full);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE device(bytes.data(), int32_t(cut));
        SCOUTING_SET set;
        EXPECT_FALSE(set.get_from_data_device(&device)) << cut;
        EXPECT_EQ(device.error, 1) << cut;
    }
}

COMPRESSED_SCOUTING_REPORT make_compressed()
{
    COMPRESSED_SCOUTING_REPORT c;
    c.scout_id = -1;
    c.team_id = 4;
    c.league_id = 2;
    c.level = 7;
    c.date.set_date_time(3, 2025, 1, 0, 0, 0);
    uint8_t v = 20;
    // The 21 bytes get 20 to 40, all different, so two fields exchanged on one side of the round
    // trip are noticed.
    for (uint8_t* b : {&c.rating_20_80, &c.potential_20_80, &c.position, &c.speed, &c.defense, &c.contact, &c.power,
                       &c.eye, &c.contact_talent, &c.power_talent, &c.eye_talent, &c.stuff, &c.movement, &c.control,
                       &c.stuff_talent, &c.movement_talent, &c.control_talent, &c.stamina, &c.velocity,
                       &c.pitch_count, &c.newest_pitch})
        *b = v++;
    return c;
}

TEST_F(ScoutingReportTest, CompressedReportRoundTripAndLevelGate)
{
    COMPRESSED_SCOUTING_REPORT original = make_compressed();
    BYTES bytes = bytes_of(original);
    ASSERT_EQ(bytes.size(), 12u + 7 + 21 + 1);
    EXPECT_EQ(bytes.back(), 7);       // the level comes last
    // Three ids take 12 bytes and the date 7, so the block covers offsets 19 to 39 and the level
    // lands at 40.
    EXPECT_EQ(bytes[19], 20);         // then the 21 bytes after the date
    EXPECT_EQ(bytes[39], 40);

    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    COMPRESSED_SCOUTING_REPORT loaded;
    ASSERT_TRUE(loaded.get_from_data_device(&device));
    EXPECT_EQ(bytes_of(loaded), bytes);
    EXPECT_EQ(loaded.newest_pitch, 40);

    // Version 6 has no level byte.
    scouting_file_version = 6;
    MEMORY_DEVICE old(bytes.data(), int32_t(bytes.size() - 1));
    // Starts with level 7, so the 0 expected below shows that the reader clears a level the record
    // does not have.
    COMPRESSED_SCOUTING_REPORT old_loaded = make_compressed();
    ASSERT_TRUE(old_loaded.get_from_data_device(&old));
    EXPECT_EQ(old.remaining(), 0);
    EXPECT_EQ(old_loaded.level, 0);
    EXPECT_EQ(old_loaded.newest_pitch, 40);

    // Needed before the loop: under version 6 the longest cut, 40 bytes, is a complete record and
    // would read without error.
    scouting_file_version = SCOUTING_FILE_VERSION;
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE shortened(bytes.data(), int32_t(cut));
        COMPRESSED_SCOUTING_REPORT r;
        EXPECT_FALSE(r.get_from_data_device(&shortened)) << cut;
        EXPECT_EQ(shortened.error, 1) << cut;
    }
}

TEST_F(ScoutingReportTest, ConstructedEmptyAndScoutPlayerKeepsIds)
{
    SCOUTING_REPORT r;
    EXPECT_EQ(r.player_id, 0);
    EXPECT_EQ(r.scout_id, 0);
    EXPECT_FALSE(r.date.is_set());
    // A constructed report has 0 here; the 54 comes from reading a record that lacks the field.
    EXPECT_EQ(r.ratings.ground_fly, 0);
    // No league is set up in this test, so what is checked is that the ids are filled in even when
    // there is nothing to rate.
    SCOUTING_REPORT::scout_player(42, &r, SCOUT_ID_AGENCY, false);
    EXPECT_EQ(r.player_id, 42);
    EXPECT_EQ(r.scout_id, SCOUT_ID_AGENCY);
}

}  // namespace
