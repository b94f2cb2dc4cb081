/*
 * Checks how a fielding line is measured against its league, how lines are added into a total, and
 * how the stored record reads at different versions. The league tests write totals into a season
 * or history slot, build a line for that position and year, and compare eff and zr with
 * hand-computed values. Year 1999 has no league data in the fixture and so gives a ratio of 1,
 * which keeps the expected numbers simple. The record tests cut one full record down to the older
 * lengths and change the global record version, which they must put back to 1.
 */
#include "model/player/fielding_stats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"

namespace {

// Throwing counts and passed balls stay 0, so for a catcher too zr holds just the zone part unless
// a test sets them.
FIELDING_STATS zone_line(int16_t position, int16_t year, int32_t plays, int32_t plays_base,
                         int32_t roe)
{
    FIELDING_STATS x;
    x.league_id = StatsTestLeague::LEAGUE_ID;
    x.year = year;
    x.position = position;
    x.plays = plays;
    x.plays_base = plays_base;
    x.roe = roe;
    return x;
}

}  // namespace

class FieldingStatsLeague : public StatsTestLeague {
protected:
    // The argument order differs from zone_line: here roe comes before plays_base. Other fields of
    // the totals are left alone, as the league ratio uses just these three.
    void set_totals(FIELDING_STATS& totals, int32_t plays, int32_t roe, int32_t plays_base)
    {
        totals.plays = plays;
        totals.roe = roe;
        totals.plays_base = plays_base;
    }
};

// The ratio is (3000 - 50) / 3300, about 0.894. The line's 100 / 110 divided by it gives eff
// 1.017, and 0.6 x (100 / 0.894 - 110) gives zr 1.119. Equal totals in both places must give equal
// results for both years.
TEST_F(FieldingStatsLeague, ShortstopAgainstTheCurrentSeasonAndAHistory)
{
    set_totals(*league->season_fielding[6], 3000, 50, 3300);
    set_totals(history->position_fielding[6], 3000, 50, 3300);
    for (int16_t year : {CURRENT_YEAR, HISTORY_YEAR}) {
        FIELDING_STATS line = zone_line(6, year, 100, 110, 0);
        line.calc_league_relative_values();
        EXPECT_NEAR(line.eff, 1.0169491525423728, 1e-12) << year;
        EXPECT_NEAR(line.zr, 1.1186440677966145, 1e-12) << year;
    }
}

TEST_F(FieldingStatsLeague, ThinOrMissingLeagueDataMakesTheRatioOne)
{
    // Indexed by position. The eleventh entry is the fallback weight for position 10, which lies
    // outside the table of weights.
    const double weights[] = {0.5, 0.5, 0.6, 0.4, 0.6, 0.7, 0.6, 0.72, 0.78, 0.75, 0.5};
    for (int16_t position = 0; position <= 10; ++position) {
        // 1999: neither the current season nor a history entry.
        FIELDING_STATS line = zone_line(position, 1999, 40, 50, 3);
        line.calc_league_relative_values();
        // With no totals both sums start at 0 and get 250 added, so the ratio is 250 / 250 = 1.
        // What remains is the line's own (40 - 3) / 50.
        EXPECT_NEAR(line.eff, 37.0 / 50.0, 1e-12) << position;
        EXPECT_NEAR(line.zr, weights[position] * (40 - 50 - 3), 1e-12) << position;
    }

    // League totals below the floor get 250 added: 200 plays count as 450.
    set_totals(*league->season_fielding[4], 200, 0, 400);
    FIELDING_STATS line = zone_line(4, CURRENT_YEAR, 45, 40, 0);
    line.calc_league_relative_values();
    // Only the plays are below 250, so the 400 zone balls stay as they are. The ratio 1.125 equals
    // the line's own 45 / 40, which makes eff 1 and zr 0.
    const double ratio = 450.0 / 400.0;
    EXPECT_NEAR(line.eff, (45.0 / 40.0) / ratio, 1e-12);
    EXPECT_NEAR(line.zr, 0.6 * (45 / ratio - 40), 1e-12);

    // Positions 0 and 10 never use league values, even where a table slot
    // holds some; a pitcher's line with no pitcher totals gets the ratio 1.
    set_totals(*league->season_fielding[0], 3000, 0, 6000);
    // If slot 0 were used, its ratio of 0.5 would turn 45 plays into 90 and give zr 25 instead of
    // 2.5.
    for (int16_t position : {0, 1, 10}) {
        FIELDING_STATS other = zone_line(position, CURRENT_YEAR, 45, 40, 0);
        other.calc_league_relative_values();
        EXPECT_NEAR(other.zr, 0.5 * (45 - 40), 1e-12) << position;
    }

    // No zone chances: efficiency 0.
    FIELDING_STATS none = zone_line(8, CURRENT_YEAR, 0, 0, 0);
    // A value left from before must be overwritten, since eff is reset even when there is nothing
    // to divide by.
    none.eff = 3;
    none.calc_league_relative_values();
    EXPECT_DOUBLE_EQ(none.eff, 0);
}

// The zone part is 0 here. Throwing gives (8 - 0.3 x 20) x 0.6 = 1.2 and five passed balls cost
// 1.25, which leaves -0.05.
TEST_F(FieldingStatsLeague, CatchersAddThrowingAndBlocking)
{
    FIELDING_STATS line = zone_line(2, 1999, 10, 10, 0);
    line.sba = 20;
    line.rto = 8;
    line.pb = 5;
    line.calc_league_relative_values();
        EXPECT_NEAR(line.zr, -0.05, 1e-12);
}

TEST_F(FieldingStatsLeague, LeagueTotalsWithNoUsableRatioAreIgnored)
{
    // As many batters reached on errors as plays: no yardstick.
    set_totals(*league->season_fielding[6], 400, 400, 500);
    // Both totals are above 250, so nothing is added and the ratio would be 0. Replacing it with 1
    // avoids a division by zero in both measures.
    FIELDING_STATS line = zone_line(6, CURRENT_YEAR, 30, 40, 2);
    line.calc_league_relative_values();
    EXPECT_NEAR(line.eff, 28.0 / 40.0, 1e-12);
    EXPECT_NEAR(line.zr, 0.6 * (30 - 40 - 2), 1e-12);
}

TEST(FieldingStats, NothingChangesWithoutAGame)
{
    // This test uses no fixture, so it clears the global pointer itself. The measures set below
    // must survive, which shows that the method returns before it resets eff.
    current_database = nullptr;
    FIELDING_STATS line;
    line.position = 6;
    line.plays = 10;
    line.plays_base = 12;
    line.zr = 1.5;
    line.eff = 0.9;
    line.calc_league_relative_values();
    EXPECT_DOUBLE_EQ(line.zr, 1.5);
    EXPECT_DOUBLE_EQ(line.eff, 0.9);
}

TEST_F(FieldingStatsLeague, AddingLinesSumsAndWeighs)
{
    // Year 1999 has no league data: each added line's eff is its own ratio.
    FIELDING_STATS total;
    // The total starts with values of its own, so that weighting, carry and sums have something to
    // work on. Its eff of 1.2 weighs 30 zone balls against the 10 of the added line.
    total.plays_base = 30;
    total.eff = 1.2;
    total.zr = 0.5;
    total.ip = 10;
    total.ipf = 2;
    total.po = 20;
    total.a = 10;
    total.tc = 31;
    total.e = 1;

    // The stored kind of line goes through the same template as the aggregated kind used further
    // down.
    BASIC_FIELDING_STATS line;
    line.year = 1999;
    line.team_id = 2;
    line.league_id = LEAGUE_ID;
    line.level_id = 1;
    line.split_id = 1;
    line.position = 6;
    line.plays = 9;
    line.plays_base = 10;
    line.roe = 1;
    line.ip = 5;
    line.ipf = 2;
    line.po = 7;
    line.a = 8;
    line.tc = 15;
    line.e = 2;
    line.er = 4;
    line.historical_team_id.set("TOR");
    total.add_with_zone_rating(line);

    const double line_eff = 8.0 / 10.0;
    // (36 + 8) / 40 = 1.1. The weights must be taken before the counters are summed, otherwise the
    // old eff would be weighted with 40 instead of 30.
    EXPECT_NEAR(total.eff, (1.2 * 30 + line_eff * 10) / 40, 1e-12);
    EXPECT_NEAR(total.zr, 0.5 + 0.6 * (9 - 10 - 1), 1e-12);
    // 10 and 5 innings with 2 + 2 thirds make 15 and 4 thirds; one carry turns that into 16 and 1.
    EXPECT_EQ(total.ip, 16);
    EXPECT_EQ(total.ipf, 1);
    EXPECT_EQ(total.plays_base, 40);
    EXPECT_EQ(total.po, 27);
    // The rates come from the summed counters, not from averaging the rates of the two lines.
    EXPECT_NEAR(total.range, (27 + 18) * 9 / (16 + 1 / 3.0), 1e-12);
    EXPECT_NEAR(total.cera, 4 * 9 / (16 + 0.333), 1e-12);
    EXPECT_NEAR(total.pct, 43.0 / 46.0, 1e-12);
    EXPECT_DOUBLE_EQ(total.rtop, 0);  // no attempts against: kept
    // The total had no identity before; after an add it carries that of the line added last.
    EXPECT_EQ(total.year, 1999);
    EXPECT_EQ(total.team_id, 2);
    EXPECT_EQ(total.position, 6);
    EXPECT_EQ(total.split_id, 1);
    EXPECT_STREQ(total.historical_team_id.c_str(), "TOR");

    // An aggregated line added the same way: its own zr and eff are
    // recomputed, not taken.
    FIELDING_STATS other;
    other.year = 1999;
    other.league_id = LEAGUE_ID;
    other.position = 2;
    other.plays = 5;
    other.plays_base = 5;
    other.sba = 10;
    other.rto = 4;
    // Impossible values, so that the checks below fail if the stored measures were used in place
    // of fresh ones.
    other.zr = 99;
    other.eff = 99;
    // The add changes the total in place, so its old zr and eff have to be kept for the expected
    // values.
    FIELDING_STATS before = total;
    total.add(other);
    // Five plays on five zone balls give 0; the catcher's throwing adds (4 - 0.3 x 10) x 0.6 =
    // 0.6.
    EXPECT_NEAR(total.zr, before.zr + 0.6 * 0 + (4 - 3) * 0.6, 1e-12);
    EXPECT_NEAR(total.eff, (before.eff * 40 + 1.0 * 5) / 45, 1e-12);
    EXPECT_DOUBLE_EQ(total.rtop, 0.4);
    // An empty text is taken over too and replaces the earlier "TOR".
    EXPECT_TRUE(total.historical_team_id.is_empty());

    // No zone chances on either side: eff stays.
    FIELDING_STATS empty_total;
    // With no zone balls on either side the weights sum to 0, and the mean is skipped instead of
    // divided by zero.
    empty_total.eff = 0.7;
    empty_total.add(FIELDING_STATS());
    EXPECT_DOUBLE_EQ(empty_total.eff, 0.7);
}

TEST(FieldingStats, RecordAtEveryVersion)
{
    FIELDING_STATS line;
    line.year = 2002;
    line.position = 8;
    line.team_id = 3;
    line.league_id = 4;
    line.level_id = 1;
    line.split_id = 3;
    // The counters get 10 to 23 in stored order. Being all different, two of them read in the
    // wrong order would show up when the record is written again and compared.
    int32_t value = 10;
    for (int32_t* field : {&line.g, &line.gs, &line.tc, &line.a, &line.po, &line.e, &line.dp,
                           &line.pb, &line.sba, &line.rto, &line.tp, &line.ip, &line.ipf, &line.er})
        *field = value++;
    line.pct = 0.98;
    line.range = 2.5;
    line.rtop = 0.3;
    line.cera = 4.1;
    line.plays = 300;
    line.plays_base = 320;
    line.zr = 4.5;
    line.eff = 1.05;
    line.roe = 6;
    line.historical_team_id.set("not stored");

    MEMORY_DEVICE device;
    ASSERT_TRUE(line.put_to_data_device(&device));
    // Identity takes 14 bytes, the 14 counters 56, the four rates 32, the zone group 16 and the
    // last group 12. Writing ignores the version, so the length is always the full 130.
    ASSERT_EQ(device.size(), 130);
    std::vector<uint8_t> v5(device.data(), device.data() + 130);
    // Cutting off eff and roe leaves 118 bytes for version 3; cutting off plays, plays_base and zr
    // as well leaves 102 for versions 1 and 2.
    std::vector<uint8_t> v3(v5.begin(), v5.begin() + 130 - 12);
    std::vector<uint8_t> v2(v3.begin(), v3.begin() + 130 - 12 - 16);

    // The bytes are held by reference, so the three vectors must outlive the table. The two flags
    // tell which of the later groups that version reads.
    struct CASE {
        int32_t version;
        const std::vector<uint8_t>& bytes;
        bool zone, eff;
    } cases[] = {
        {1, v2, false, false}, {2, v2, false, false}, {3, v3, true, false},
        {4, v5, true, true},   {5, v5, true, true},
    };
    // A destructor does this because a failed ASSERT leaves the test early, and the global version
    // would otherwise leak into later tests.
    struct RESTORE_VERSION {
        ~RESTORE_VERSION() { fielding_stats_record_version = 1; }
    } restore;
    for (const CASE& c : cases) {
        fielding_stats_record_version = c.version;
        MEMORY_DEVICE old(c.bytes.data(), int32_t(c.bytes.size()));
        // A new line for each version, so that fields the record lacks read as 0 and not as
        // leftovers.
        FIELDING_STATS copy;
        EXPECT_TRUE(copy.get_from_data_device(&old)) << c.version;
        // Nothing left over means the version gates read exactly as many bytes as that version
        // holds.
        EXPECT_EQ(old.remaining(), 0) << c.version;
        EXPECT_EQ(copy.plays, c.zone ? 300 : 0) << c.version;
        EXPECT_EQ(copy.plays_base, c.zone ? 320 : 0) << c.version;
        EXPECT_DOUBLE_EQ(copy.zr, c.zone ? 4.5 : 0) << c.version;
        EXPECT_DOUBLE_EQ(copy.eff, c.eff ? 1.05 : 0) << c.version;
        EXPECT_EQ(copy.roe, c.eff ? 6 : 0) << c.version;
        EXPECT_EQ(copy.er, line.er) << c.version;
        EXPECT_DOUBLE_EQ(copy.cera, 4.1) << c.version;
        EXPECT_TRUE(copy.historical_team_id.is_empty());
        // Older records cannot match byte for byte, because writing adds the later groups they did
        // not have.
        if (c.version >= 4) {
            MEMORY_DEVICE again;
            ASSERT_TRUE(copy.put_to_data_device(&again));
            EXPECT_EQ(0, std::memcmp(again.data(), v5.data(), 130));
        }
    }
}

TEST(FieldingStats, AVersionTwoRecordLeavesTheLaterFieldsAsTheyWere)
{
    FIELDING_STATS line;
    line.position = 6;
    line.g = 12;
    line.cera = 3.5;
    MEMORY_DEVICE device;
    ASSERT_TRUE(line.put_to_data_device(&device));
    // Keeps the first 102 bytes, which end after the four plain rates.
    const std::vector<uint8_t> v2(device.data(), device.data() + 130 - 12 - 16);

    FIELDING_STATS kept;
    // Nonzero values, so that a reader which cleared the missing fields would be noticed.
    kept.plays = 40;
    kept.plays_base = 41;
    kept.zr = 1.5;
    kept.eff = 0.9;
    kept.roe = 3;
    {
        // The inner block ends this object's life early, so the version is back at 1 before the
        // later checks and the second write.
        struct RESTORE_VERSION {
            ~RESTORE_VERSION() { fielding_stats_record_version = 1; }
        } restore;
        fielding_stats_record_version = 2;
        MEMORY_DEVICE old(v2.data(), int32_t(v2.size()));
        ASSERT_TRUE(kept.get_from_data_device(&old));
        EXPECT_EQ(old.remaining(), 0);
    }
    // The fields present in the record are replaced, while the five later ones checked below keep
    // what they held before the read.
    EXPECT_EQ(kept.g, 12);
    EXPECT_EQ(kept.position, 6);
    EXPECT_EQ(kept.plays, 40);
    EXPECT_EQ(kept.plays_base, 41);
    EXPECT_DOUBLE_EQ(kept.zr, 1.5);
    EXPECT_DOUBLE_EQ(kept.eff, 0.9);
    EXPECT_EQ(kept.roe, 3);

    MEMORY_DEVICE again;
    ASSERT_TRUE(kept.put_to_data_device(&again));
    // A line read from a short record is written in the full length again, with the kept values in
    // the later fields.
    EXPECT_EQ(again.size(), 130);
}
