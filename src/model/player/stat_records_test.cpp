/*
 * Checks the stream forms and the additions of the statistic lines. Most tests fill a record, turn
 * it into bytes with bytes_of, read those into a fresh record with read_into and compare the bytes
 * of the two, so equality is judged by the written form. Older forms are made by cutting fields
 * out of the newest bytes, since the writers produce no others. The version numbers are globals
 * shared by all tests, so a test that needs other values holds a RecordVersions object while it
 * reads. The addition tests push counters past their widths and check that the neighbours stay
 * put.
 */
#include "model/player/stat_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"

namespace {

using BYTES = std::vector<uint8_t>;

// Takes a non-const reference because the writing method is not const. The result is always the
// newest form, so it needs no RecordVersions object.
BYTES bytes_of(DATA_DEVICE_CLIENT& record)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(record.put_to_data_device(&device));
    // Copies the bytes out before the device goes out of scope.
    return BYTES(device.data(), device.data() + device.size());
}

// Reads the bytes into the record; returns the number of bytes consumed, or
// -1 when the read failed.
int32_t read_into(DATA_DEVICE_CLIENT& record, const BYTES& bytes)
{
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    if (!record.get_from_data_device(&device)) {
        // A failed read must also have set the device's error flag, so each test that expects -1
        // checks this too.
        EXPECT_TRUE(device.error);
        return -1;
    }
    // Returning the position lets the caller compare it with the size: a reader that leaves bytes
    // behind is caught as well as one that fails.
    return device.tell();
}

// Takes the vector by value, so the caller's bytes stay whole and several older forms can be cut
// from one source. The range from to from + count must lie within the bytes.
BYTES without(BYTES bytes, size_t from, size_t count)
{
    bytes.erase(bytes.begin() + from, bytes.begin() + from + count);
    return bytes;
}

// Sets the three versions for one test and restores them.
class RecordVersions {
public:
    // Sets all three, so a test that is about one kind of line passes 1 for the others.
    RecordVersions(int32_t batting, int32_t pitching, int32_t fielding)
    {
        batting_stats_record_version = batting;
        pitching_stats_record_version = pitching;
        fielding_stats_record_version = fielding;
    }
    // 1 is the value each global starts with, so the next test finds them as at program start.
    ~RecordVersions()
    {
        batting_stats_record_version = 1;
        pitching_stats_record_version = 1;
        fielding_stats_record_version = 1;
    }
};

// The result must be kept in a named variable: a bare call would destroy the object at once and
// put the versions back to 1 before anything is read. The unnamed return value becomes that
// variable directly, so the destructor runs once, at the end of the test.
RecordVersions newest()
{
    return RecordVersions(BATTING_STATS_RECORD_VERSION, PITCHING_STATS_RECORD_VERSION,
                          FIELDING_STATS_RECORD_VERSION);
}

// Every member distinct and non-zero, so a swapped or skipped field shows.
BASIC_BATTING_STATS full_batting_line()
{
    BASIC_BATTING_STATS x;
    x.year = 2011;
    x.team_id = 70001;
    x.game_id = 70002;
    x.league_id = 70003;
    x.level_id = 4;
    x.split_id = 21;
    x.position = 6;
    x.stint = 2;
    x.ab = 501;
    x.h = 152;
    x.k = 103;
    x.pa = 580;
    x.pitches_seen = 2301;
    x.r = 91;
    x.rbi = 88;
    x.bb = 61;
    x.sb = 17;
    x.g = 150;
    x.gs = 148;
    x.d = 33;
    x.t = 4;
    x.hr = 25;
    x.cs = 6;
    x.ibb = 7;
    x.gdp = 11;
    x.sh = 2;
    x.sf = 5;
    x.hp = 8;
    x.ci = 1;
    x.vorp = 31.25;
    // Three characters, which the size checks count on: the text takes 4 bytes of length and 3 of
    // characters.
    x.historical_team_id.set("NYA");
    return x;
}

BASIC_PITCHING_STATS full_pitching_line()
{
    BASIC_PITCHING_STATS x;
    x.historical_team_id.set("BOS");
    x.year = 2012;
    x.team_id = 80001;
    x.game_id = 80002;
    x.league_id = 80003;
    x.level_id = 2;
    x.split_id = 3;
    x.stint = 1;
    int16_t value = 200;
    // Numbers the thirteen 16-bit counters from 200 for ip to 212 for pi, so two swapped fields
    // change the bytes.
    for (int16_t* field : {&x.ip, &x.ab, &x.tb, &x.ha, &x.k, &x.bf, &x.rs, &x.bb, &x.r, &x.er,
                           &x.gb, &x.fb, &x.pi})
        *field = value++;
    uint8_t small = 1;
    // Runs from 1 for ipf to 28 for hld. ipf stays below 3, as in a line that has had its thirds
    // carried.
    for (uint8_t* field : {&x.ipf, &x.g, &x.gs, &x.w, &x.l, &x.s, &x.sa, &x.da, &x.sh, &x.sf,
                           &x.ta, &x.hra, &x.bk, &x.ci, &x.iw, &x.wp, &x.hp, &x.gf, &x.dp, &x.qs,
                           &x.svo, &x.bs, &x.ra, &x.cg, &x.sho, &x.sb, &x.cs, &x.hld})
        *field = small++;
    x.vorp = -2.5;
    return x;
}

BASIC_FIELDING_STATS full_fielding_line()
{
    BASIC_FIELDING_STATS x;
    x.year = 2009;
    x.team_id = 90001;
    x.league_id = 90002;
    x.level_id = 1;
    x.split_id = 1;
    x.position = 6;
    int16_t value = 300;
    // Gives tc 300 and so on up to roe 316. plays, plays_base and roe end up non-zero, so their
    // absence in an older form can be seen.
    for (int16_t* field : {&x.tc, &x.a, &x.po, &x.er, &x.ip, &x.g, &x.gs, &x.e, &x.dp, &x.tp,
                           &x.pb, &x.sba, &x.rto, &x.ipf, &x.plays, &x.plays_base, &x.roe})
        *field = value++;
    x.historical_team_id.set("CHN");
    return x;
}

}  // namespace

// ---- Compact batting line

TEST(BasicBattingStats, NewestFormIs58BytesPlusTextAndReadsBackEqual)
{
    auto versions = newest();
    BASIC_BATTING_STATS line = full_batting_line();
    BYTES bytes = bytes_of(line);
    // 18 bytes of identity with stint, 22 of 16-bit counters, 10 of 8-bit ones and 8 of vorp make
    // 58. The text adds its length and three characters.
    EXPECT_EQ(bytes.size(), 58u + 4u + 3u);

    BASIC_BATTING_STATS copy;
    EXPECT_EQ(read_into(copy, bytes), int32_t(bytes.size()));
    // Comparing the written bytes covers the stored members at once, without a check for each.
    EXPECT_EQ(bytes_of(copy), bytes);
    EXPECT_STREQ(copy.historical_team_id.c_str(), "NYA");
}

TEST(BasicBattingStats, OlderFormsLackStintAndText)
{
    BASIC_BATTING_STATS line = full_batting_line();
    BYTES newest_bytes = bytes_of(line);
    // year takes 2 bytes, the three ids 12, and level_id, split_id and position one each: 17 bytes
    // before stint.
    const size_t stint_offset = 17;
    const size_t text_size = 4 + 3;
    // The text is cut first. It lies at the end, so stint_offset still holds for the second cut.
    BYTES no_text = without(newest_bytes, newest_bytes.size() - text_size, text_size);
    BYTES no_stint = without(no_text, stint_offset, 1);

    struct CASE {
        int32_t version;
        const BYTES& bytes;
        uint8_t stint;
        const char* text;
    } cases[] = {
        {1, no_stint, 0, ""},
        {2, no_stint, 0, ""},
        {3, no_text, 2, ""},
        {4, newest_bytes, 2, "NYA"},
    };
    for (const CASE& c : cases) {
        // Only the reader looks at the version, so the object can be made after the bytes.
        RecordVersions versions(c.version, 1, 1);
        BASIC_BATTING_STATS copy;
        EXPECT_EQ(read_into(copy, c.bytes), int32_t(c.bytes.size())) << c.version;
        EXPECT_EQ(copy.stint, c.stint) << c.version;
        EXPECT_STREQ(copy.historical_team_id.c_str(), c.text) << c.version;
        // Everything else as written.
        copy.stint = line.stint;
        copy.historical_team_id.set("NYA");
        // With the two fields the old form lacks filled in, the bytes must match the newest ones,
        // which shows that nothing else was shifted or lost.
        EXPECT_EQ(bytes_of(copy), newest_bytes) << c.version;
    }
    EXPECT_EQ(no_stint.size(), 57u);
}

TEST(BasicBattingStats, ZeroPlateAppearancesAreCountedBackWithInterference)
{
    // With the newest versions set, this shows that the recount depends on a zero pa and not on
    // the age of the line.
    auto versions = newest();
    BASIC_BATTING_STATS line;
    line.ab = 4;
    line.bb = 1;
    line.ci = 1;
    BASIC_BATTING_STATS copy;
    ASSERT_GT(read_into(copy, bytes_of(line)), 0);
    // 4 at-bats, 1 walk and 1 interference: the sum in the reader includes ci.
    EXPECT_EQ(copy.pa, 6);

    // The aggregated line's record leaves interference out.
    BATTING_STATS total;
    total.ab = 4;
    total.bb = 1;
    total.ci = 1;
    BATTING_STATS total_copy;
    ASSERT_GT(read_into(total_copy, bytes_of(total)), 0);
    // The same counts without ci: 4 + 1.
    EXPECT_EQ(total_copy.pa, 5);

    // A stored count is kept.
    line.pa = 3;
    ASSERT_GT(read_into(copy, bytes_of(line)), 0);
    EXPECT_EQ(copy.pa, 3);
}

TEST(BasicBattingStats, AddKeepsIdentityAndStopsAtTheEndOfEachWidth)
{
    BASIC_BATTING_STATS total = full_batting_line();
    BASIC_BATTING_STATS increments;
    // Identity fields unlike those of the total, so that copying any of them over would show.
    increments.year = 1999;
    increments.team_id = 1;
    increments.position = 2;
    increments.stint = 9;
    increments.historical_team_id.set("XXX");
    increments.ab = 1;
    increments.h = 1;
    increments.hr = 250;  // 25 + 250 passes the byte
    increments.pa = 1;
    increments.ci = 1;
    increments.g = 1;
    increments.vorp = 0.75;
    // The one-argument form works out the rare flag itself; here hr and ci make it true.
    total.add(increments);

    BASIC_BATTING_STATS expected = full_batting_line();
    EXPECT_EQ(total.year, expected.year);
    EXPECT_EQ(total.team_id, expected.team_id);
    EXPECT_EQ(total.position, expected.position);
    EXPECT_EQ(total.stint, expected.stint);
    EXPECT_STREQ(total.historical_team_id.c_str(), "NYA");
    EXPECT_EQ(total.ab, 502);
    EXPECT_EQ(total.h, 153);
    EXPECT_EQ(total.pa, 581);
    EXPECT_EQ(total.ci, 2);
    EXPECT_EQ(total.g, 151);
    EXPECT_EQ(total.hr, 255);  // 25 + 250 stops at the byte's end
    EXPECT_EQ(total.d, expected.d);
    // 31.25 + 0.75: both values have an exact binary form.
    EXPECT_DOUBLE_EQ(total.vorp, 32.0);
}

// A counter that wrapped would turn a long career into a short one.
TEST(BasicBattingStats, CountersStopAtTheirWidthInsteadOfWrapping)
{
    BASIC_BATTING_STATS total;
    total.d = 250;
    total.ab = 32760;
    // A negative count checks the lower end of the signed width too: -32760 - 10 stops at -32768.
    total.k = -32760;
    total.sb = 100;
    BASIC_BATTING_STATS increments;
    increments.d = 10;
    increments.ab = 10;
    increments.k = -10;
    increments.sb = 5;
    total.add(increments);
    EXPECT_EQ(total.d, 255);
    EXPECT_EQ(total.ab, INT16_MAX);
    EXPECT_EQ(total.k, INT16_MIN);
    EXPECT_EQ(total.sb, 105);  // within the width nothing changes

    // A stored line without plate appearances counts them back, up to the
    // width.
    auto versions = newest();
    BASIC_BATTING_STATS old;
    old.ab = 32000;
    old.bb = 30000;
    BASIC_BATTING_STATS copy;
    ASSERT_GT(read_into(copy, bytes_of(old)), 0);
    // 32000 + 30000 = 62000 does not fit into 16 bits, so the recount stops at 32767.
    EXPECT_EQ(copy.pa, INT16_MAX);
}

// The rare counters are skipped together when a play leaves them at zero:
// each one alone must still reach the total.
TEST(BasicStatLines, EveryCounterAloneIsAdded)
{
    using BAT = uint8_t BASIC_BATTING_STATS::*;
    // The increments hold a single non-zero counter, so the total moves from 4 to 5 only if
    // has_rare_counts sees that counter and add takes it. Left out of either, it would stay at 4.
    for (BAT field : {&BASIC_BATTING_STATS::d, &BASIC_BATTING_STATS::t, &BASIC_BATTING_STATS::hr,
                      &BASIC_BATTING_STATS::cs, &BASIC_BATTING_STATS::ibb, &BASIC_BATTING_STATS::hp,
                      &BASIC_BATTING_STATS::sh, &BASIC_BATTING_STATS::sf, &BASIC_BATTING_STATS::ci,
                      &BASIC_BATTING_STATS::gdp}) {
        BASIC_BATTING_STATS total;
        total.*field = 4;
        BASIC_BATTING_STATS increments;
        increments.*field = 1;
        total.add(increments);
        EXPECT_EQ(total.*field, 5);
    }
    using PIT = uint8_t BASIC_PITCHING_STATS::*;
    using P = BASIC_PITCHING_STATS;
    // ipf is not in the list, as it is added in every case and would carry into ip: 4 + 1 would
    // not come out as 5.
    for (PIT field : {&P::g,  &P::gs, &P::w,  &P::l,   &P::s,  &P::sa,  &P::da,  &P::sh, &P::sf,
                      &P::ta, &P::hra, &P::bk, &P::ci, &P::iw, &P::wp,  &P::hp,  &P::gf, &P::dp,
                      &P::qs, &P::svo, &P::bs, &P::ra, &P::cg, &P::sho, &P::sb,  &P::cs, &P::hld}) {
        BASIC_PITCHING_STATS total;
        total.*field = 4;
        BASIC_PITCHING_STATS increments;
        increments.*field = 1;
        total.add(increments);
        EXPECT_EQ(total.*field, 5);
    }
}

TEST(BasicPitchingStats, CountersStopAtTheirWidthInsteadOfWrapping)
{
    BASIC_PITCHING_STATS total;
    total.ip = 32766;
    total.ipf = 2;
    total.bf = 32000;
    total.w = 254;
    BASIC_PITCHING_STATS increments;
    increments.ip = 0;
    increments.ipf = 2;
    increments.bf = 1000;
    increments.w = 3;
    total.add(increments);
    // 2 + 2 thirds make one inning and one third, so the carry takes ip from 32766 to 32767, the
    // last value that fits.
    EXPECT_EQ(total.ip, INT16_MAX);
    EXPECT_EQ(total.ipf, 1);
    EXPECT_EQ(total.bf, INT16_MAX);
    EXPECT_EQ(total.w, 255);
}

// Every counter of both lines, drawn near the ends of its width: each sum
// stops at the end of its own width, the counters a play without rare
// counts leaves alone stay, and identity, stint, position and vorp's
// neighbours are not touched.
TEST(BasicStatLines, EveryCounterStopsAtItsOwnWidthWhateverItsNeighbours)
{
    // A fixed seed gives the same numbers on every run, so a failing round can be repeated.
    uint32_t state = 2024;
    auto draw = [&state](int32_t low, int32_t high) {
        // Unsigned arithmetic wraps without undefined behaviour. The shift drops the low bits,
        // which vary least in a generator of this kind.
        state = state * 1103515245u + 12345u;
        return low + int32_t((state >> 8) % uint32_t(high - low + 1));
    };
    // About a quarter of the values lie near the lower end, half near the upper end and a quarter
    // around zero, so many sums pass the width and some do not.
    auto wide = [&draw] { return int16_t(draw(0, 3) == 0 ? draw(-32768, -32000) : draw(0, 2) ? draw(32000, 32767) : draw(-50, 50)); };
    auto narrow = [&draw] { return uint8_t(draw(0, 1) ? draw(200, 255) : draw(0, 40)); };
    // The expected sums are made in 32 bits and then limited, independently of the code under
    // test.
    auto sum16 = [](int16_t a, int16_t b) { return int16_t(std::clamp(int32_t(a) + b, -32768, 32767)); };
    auto sum8 = [](uint8_t a, uint8_t b) { return uint8_t(std::min(int32_t(a) + b, 255)); };

    using B = BASIC_BATTING_STATS;
    const std::vector<int16_t B::*> batting_wide = {&B::ab, &B::h, &B::k, &B::pa, &B::pitches_seen, &B::r,
                                                    &B::rbi, &B::bb, &B::sb, &B::g, &B::gs};
    const std::vector<uint8_t B::*> batting_narrow = {&B::d, &B::t, &B::hr, &B::cs, &B::ibb,
                                                      &B::gdp, &B::sh, &B::sf, &B::hp, &B::ci};
    using P = BASIC_PITCHING_STATS;
    // ip is missing here and ipf in the next list, because the carry changes both; they are
    // checked on their own at the end of the round.
    const std::vector<int16_t P::*> pitching_wide = {&P::ab, &P::tb, &P::ha, &P::k, &P::bf, &P::rs,
                                                     &P::bb, &P::r,  &P::er, &P::gb, &P::fb, &P::pi};
    const std::vector<uint8_t P::*> pitching_narrow = {
        &P::g,  &P::gs,  &P::w,  &P::l,  &P::s,  &P::sa,  &P::da,  &P::sh, &P::sf, &P::ta, &P::hra, &P::bk, &P::ci, &P::iw,
        &P::wp, &P::hp,  &P::gf, &P::dp, &P::qs, &P::svo, &P::bs,  &P::ra, &P::cg, &P::sho, &P::sb, &P::cs, &P::hld};

    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        // Passed to add directly instead of being worked out. In odd rounds the increments hold
        // rare counts that add has been told to ignore.
        const bool rare = round % 2 == 0;
        B total, plus;
        total.year = 1999;
        total.team_id = 7;
        total.game_id = 8;
        total.league_id = 9;
        total.level_id = 1;
        total.split_id = 2;
        total.position = 6;
        total.stint = 3;
        total.vorp = 1.25;
        for (auto field : batting_wide) {
            total.*field = wide();
            plus.*field = wide();
        }
        for (auto field : batting_narrow) {
            total.*field = narrow();
            plus.*field = narrow();
        }
        // A copy from before the add, since the expected value needs the old total.
        const B before = total;
        total.add(plus, rare);
        for (auto field : batting_wide)
            ASSERT_EQ(total.*field, sum16(before.*field, plus.*field));
        // When rare is false the narrow counters must keep their old values, although plus has
        // values for them.
        for (auto field : batting_narrow)
            ASSERT_EQ(total.*field, rare ? sum8(before.*field, plus.*field) : before.*field);
        EXPECT_EQ(total.year + total.team_id + total.game_id + total.league_id, 1999 + 7 + 8 + 9);
        // Each field has its own decimal place, 1, 2, 6 and 3, so one comparison covers four
        // fields.
        EXPECT_EQ(total.level_id * 1000 + total.split_id * 100 + total.position * 10 + total.stint, 1263);
        EXPECT_DOUBLE_EQ(total.vorp, 1.25);

        P pitcher, increments;
        pitcher.year = 2001;
        pitcher.league_id = 4;
        pitcher.stint = 5;
        pitcher.vorp = 0.5;
        for (auto field : pitching_wide) {
            pitcher.*field = wide();
            increments.*field = wide();
        }
        for (auto field : pitching_narrow) {
            pitcher.*field = narrow();
            increments.*field = narrow();
        }
        pitcher.ip = wide();
        increments.ip = wide();
        // Both sides stay within 0 to 2, the range in which a single carry is enough: the sum is
        // at most 4.
        pitcher.ipf = uint8_t(draw(0, 2));
        increments.ipf = uint8_t(draw(0, 2));
        const P start = pitcher;
        pitcher.add(increments, rare);
        for (auto field : pitching_wide)
            ASSERT_EQ(pitcher.*field, sum16(start.*field, increments.*field));
        for (auto field : pitching_narrow)
            ASSERT_EQ(pitcher.*field, rare ? sum8(start.*field, increments.*field) : start.*field);
        const int32_t thirds = start.ipf + increments.ipf;
        EXPECT_EQ(pitcher.ipf, thirds % 3);
        // Limited twice, as in add: first the sum of the innings, then the carry. At the lower end
        // this matters: -32768 and -32000 stop at -32768, and a carried inning then makes it
        // -32767.
        EXPECT_EQ(pitcher.ip, sum16(sum16(start.ip, increments.ip), int16_t(thirds / 3)));
        EXPECT_EQ(pitcher.year + pitcher.league_id + pitcher.stint, 2001 + 4 + 5);
        EXPECT_DOUBLE_EQ(pitcher.vorp, 0.5);
    }
}

TEST(IndividualBattingStats, CountersAgainstAPitcherStopAt255)
{
    INDIVIDUAL_BATTING_STATS record;
    record.ab = 254;
    record.h = 100;
    // Starts at the end of the byte. Adding 0 and then 1 must leave it at 255.
    record.hr = 255;
    record.add(1, 1, 0);
    EXPECT_EQ(record.ab, 255);
    EXPECT_EQ(record.h, 101);
    record.add(1, 0, 1);
    EXPECT_EQ(record.ab, 255);
    EXPECT_EQ(record.hr, 255);
}

// ---- Compact pitching line

TEST(BasicPitchingStats, RoundTripAtEveryVersion)
{
    BASIC_PITCHING_STATS line = full_pitching_line();
    BYTES newest_bytes = bytes_of(line);
    // 17 bytes of identity with stint, 26 of 16-bit counters, 28 of 8-bit ones and 8 of vorp make
    // 79.
    EXPECT_EQ(newest_bytes.size(), 79u + 4u + 3u);
    // One less than in the batting line, which has a position byte before stint.
    const size_t stint_offset = 16;
    // 7 is the size of the text: 4 bytes of length and 3 characters.
    BYTES no_text = without(newest_bytes, newest_bytes.size() - 7, 7);
    BYTES no_stint = without(no_text, stint_offset, 1);

    struct CASE {
        int32_t version;
        const BYTES& bytes;
        uint8_t stint;
        const char* text;
    } cases[] = {
        {1, no_stint, 0, ""},
        {2, no_stint, 0, ""},
        {3, no_text, 1, ""},
        {4, newest_bytes, 1, "BOS"},
    };
    for (const CASE& c : cases) {
        RecordVersions versions(1, c.version, 1);
        BASIC_PITCHING_STATS copy;
        EXPECT_EQ(read_into(copy, c.bytes), int32_t(c.bytes.size())) << c.version;
        EXPECT_EQ(copy.stint, c.stint) << c.version;
        EXPECT_STREQ(copy.historical_team_id.c_str(), c.text) << c.version;
        copy.stint = line.stint;
        copy.historical_team_id.set("BOS");
        EXPECT_EQ(bytes_of(copy), newest_bytes) << c.version;
    }
}

TEST(BasicPitchingStats, AddCarriesThirdsOnceAndKeepsIdentityAndText)
{
    BASIC_PITCHING_STATS total;
    total.year = 2001;
    total.stint = 3;
    total.ip = 5;
    total.ipf = 2;
    total.k = 4;
    total.hld = 255;
    total.historical_team_id.set("NYA");
    BASIC_PITCHING_STATS increments;
    increments.year = 1990;
    increments.stint = 7;
    increments.ip = 1;
    increments.ipf = 2;
    increments.k = 3;
    increments.hld = 2;
    increments.vorp = 1.5;
    increments.historical_team_id.set("SEA");
    total.add(increments);

    // 5 + 1 innings and 2 + 2 thirds: four thirds carry one inning, which makes 7, and leave one
    // third.
    EXPECT_EQ(total.ip, 7);
    EXPECT_EQ(total.ipf, 1);
    EXPECT_EQ(total.k, 7);
    EXPECT_EQ(total.hld, 255);  // stops at the end of its byte
    EXPECT_DOUBLE_EQ(total.vorp, 1.5);
    EXPECT_EQ(total.year, 2001);
    EXPECT_EQ(total.stint, 3);
    EXPECT_STREQ(total.historical_team_id.c_str(), "NYA");

    // A simulated line keeps its empty text, whatever a play carries.
    BASIC_PITCHING_STATS simulated;
    simulated.add(increments);
    EXPECT_TRUE(simulated.historical_team_id.is_empty());
}

// ---- Compact fielding line

TEST(BasicFieldingStats, RoundTripAtEveryVersion)
{
    BASIC_FIELDING_STATS line = full_fielding_line();
    BYTES v5 = bytes_of(line);
    EXPECT_EQ(v5.size(), 48u + 4u + 3u);
    // The cuts go from the end forward, each made from the form before it: the text at 48, roe at
    // 46, then plays and plays_base at 42. The offsets of the fields still present therefore stay
    // valid.
    BYTES v4 = without(v5, 48, 7);
    BYTES v3 = without(v4, 46, 2);
    BYTES v2 = without(v3, 42, 4);

    struct CASE {
        int32_t version;
        const BYTES& bytes;
        // Says which of the later fields the form holds; a field it lacks must keep its default.
        bool plays, roe, text;
    } cases[] = {
        {1, v2, false, false, false}, {2, v2, false, false, false}, {3, v3, true, false, false},
        {4, v4, true, true, false},   {5, v5, true, true, true},
    };
    for (const CASE& c : cases) {
        RecordVersions versions(1, 1, c.version);
        BASIC_FIELDING_STATS copy;
        EXPECT_EQ(read_into(copy, c.bytes), int32_t(c.bytes.size())) << c.version;
        EXPECT_EQ(copy.plays, c.plays ? line.plays : 0) << c.version;
        EXPECT_EQ(copy.plays_base, c.plays ? line.plays_base : 0) << c.version;
        EXPECT_EQ(copy.roe, c.roe ? line.roe : 0) << c.version;
        EXPECT_STREQ(copy.historical_team_id.c_str(), c.text ? "CHN" : "") << c.version;
        // Fills in what the old form could not carry, so the bytes can be compared with the newest
        // form.
        copy.plays = line.plays;
        copy.plays_base = line.plays_base;
        copy.roe = line.roe;
        copy.historical_team_id.set("CHN");
        EXPECT_EQ(bytes_of(copy), v5) << c.version;
    }
}

// ---- Plate appearance and opponent records

TEST(ShortBattingStats, FixedSizeRecordsRoundTrip)
{
    SHORT_BATTING_STATS pa;
    pa.game_id = 123456;
    pa.opponent_player_id = 654321;
    // Above 32767, so a signed 16-bit team_id would come back negative.
    pa.team_id = 60000;
    pa.sac = 1;
    pa.spot = 9;
    pa.balls = 3;
    pa.strikes = 2;
    pa.result = PA_RESULT_OUT_FLY;
    pa.base1 = 1;
    pa.base3 = 1;
    pa.close = 1;
    pa.pinch = 1;
    pa.inning = 11;
    pa.outs = 2;
    pa.sb = 1;
    pa.cs = 2;
    pa.rbi = 3;
    pa.r = 4;
    BYTES bytes = bytes_of(pa);
    EXPECT_EQ(bytes.size(), 26u);
    SHORT_BATTING_STATS copy;
    EXPECT_EQ(read_into(copy, bytes), 26);
    EXPECT_EQ(bytes_of(copy), bytes);
    EXPECT_EQ(copy.team_id, 60000);

    SHORT_BATTING_STATS empty;
    // Each stored member starts at zero, so a fresh record is written as 26 zero bytes.
    EXPECT_EQ(bytes_of(empty), BYTES(26, 0));

    INDIVIDUAL_BATTING_STATS opponent;
    opponent.opponent_id = 4242;
    opponent.ab = 200;
    opponent.h = 61;
    opponent.hr = 7;
    bytes = bytes_of(opponent);
    // 4242 is 0x1092, so the lowest byte 0x92 comes first. This fixes the byte order, which a
    // round trip alone would not show.
    EXPECT_EQ(bytes, (BYTES{0x92, 0x10, 0, 0, 200, 61, 7}));
    INDIVIDUAL_BATTING_STATS opponent_copy;
    EXPECT_EQ(read_into(opponent_copy, bytes), 7);
    EXPECT_EQ(bytes_of(opponent_copy), bytes);
}

// ---- Damaged data

TEST(StatRecords, EveryRecordCutShortFails)
{
    auto versions = newest();
    BASIC_BATTING_STATS batting = full_batting_line();
    BASIC_PITCHING_STATS pitching = full_pitching_line();
    BASIC_FIELDING_STATS fielding = full_fielding_line();
    SHORT_BATTING_STATS pa;
    INDIVIDUAL_BATTING_STATS opponent;
    BATTING_STATS batting_total;
    PITCHING_STATS pitching_total;
    FIELDING_STATS fielding_total;
    DATA_DEVICE_CLIENT* records[] = {&batting,       &pitching,       &fielding,
                                     &pa,            &opponent,       &batting_total,
                                     &pitching_total, &fielding_total};
    for (DATA_DEVICE_CLIENT* record : records) {
        // Taken before the loop, because the shortened reads go into the same record and may
        // change its members.
        BYTES bytes = bytes_of(*record);
        // Tries every length from nothing to one byte short, so each field is once the first that
        // cannot be read in full.
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            BYTES short_bytes(bytes.begin(), bytes.begin() + cut);
            EXPECT_EQ(read_into(*record, short_bytes), -1) << bytes.size() << " cut at " << cut;
        }
        // After the failed reads the whole record must still read, which shows that the cuts
        // caused the failures.
        EXPECT_EQ(read_into(*record, bytes), int32_t(bytes.size()));
    }
}

TEST(StatRecords, AnAbsurdTextLengthFailsWithoutReading)
{
    auto versions = newest();
    BASIC_BATTING_STATS line = full_batting_line();
    BYTES bytes = bytes_of(line);
    // The 58 bytes before the text end with vorp, so the length starts here.
    const size_t length_offset = 58;
    // The largest signed value, one that is -1 when taken as signed, and 4, just one more than the
    // three characters that follow.
    for (uint32_t length : {0x7fffffffu, 0xffffffffu, 4u}) {
        std::memcpy(&bytes[length_offset], &length, 4);
        BASIC_BATTING_STATS copy;
        EXPECT_EQ(read_into(copy, bytes), -1) << length;
        // A refused length must leave the text empty, not partly filled.
        EXPECT_TRUE(copy.historical_team_id.is_empty());
    }
}
