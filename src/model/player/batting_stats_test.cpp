/*
 * Checks the arithmetic of a batting total: adding stored lines, other totals, single plate
 * appearances and projections into it, deriving its rates, scaling it, storing it and merging it
 * into season highs. The tests before the league section build their lines in place and need no
 * world, with season_line as the shared worked example. The league section runs on the
 * StatsTestLeague fixture, whose history entry, current season totals and current_database supply
 * what OPS+ and the qualifying limit are measured against. Expected values come from the counters,
 * so a change to a formula, a rounding rule or the stored layout shows up here as a changed
 * number.
 */
#include "model/player/batting_stats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"

namespace {

// 500 at-bats of a good hitter; the derived values below are worked by hand.
BATTING_STATS season_line()
{
    // The counters agree with one another: 95 + 30 + 5 + 20 = 150 hits, and 500 + 60 + 5 + 2 + 4 =
    // 571 plate appearances. tb, ebh, g and the rates stay at 0, so a test that needs them sets
    // them or calls calc_rates.
    BATTING_STATS x;
    x.ab = 500;
    x.h = 150;
    x.d = 30;
    x.t = 5;
    x.hr = 20;
    x.s = 95;
    x.bb = 60;
    x.ibb = 5;
    x.hp = 5;
    x.sh = 2;
    x.sf = 4;
    x.sb = 10;
    x.cs = 5;
    x.gdp = 12;
    x.pa = 571;
    return x;
}

}  // namespace

// Every stored field read as nonzero bytes, and the counters and values
// kept apart, must come back as a fresh line's.
TEST(BattingStats, ClearZeroesEveryField)
{
    BATTING_STATS zero;
    // An untouched line written out serves twice: its size tells how many bytes a record takes,
    // and its bytes are what a cleared line must write. A field added to the record is therefore
    // covered without a change here.
    MEMORY_DEVICE fresh;
    ASSERT_TRUE(zero.put_to_data_device(&fresh));
    const std::vector<uint8_t> ones(size_t(fresh.size()), 0x01);
    MEMORY_DEVICE source(ones.data(), int32_t(ones.size()));
    BATTING_STATS x;
    ASSERT_TRUE(x.get_from_data_device(&source));
    // The record does not carry these three, nor ops_plus and war, so reading it cannot give them
    // all known nonzero values. They are set by hand here and checked one by one after the clear,
    // because comparing bytes would not see them.
    x.tb = x.s = x.ebh = 9;
    x.ops_plus = 120;
    x.war = 2;
    x.clear();
    MEMORY_DEVICE cleared;
    ASSERT_TRUE(x.put_to_data_device(&cleared));
    ASSERT_EQ(cleared.size(), fresh.size());
    EXPECT_EQ(0, std::memcmp(cleared.data(), fresh.data(), size_t(fresh.size())));
    EXPECT_EQ(x.tb, 0);
    EXPECT_EQ(x.s, 0);
    EXPECT_EQ(x.ebh, 0);
    EXPECT_EQ(x.ops_plus, 0);
    EXPECT_EQ(x.war, 0);
}

TEST(BattingStats, OneStoredLineGivesTheFamiliarRates)
{
    BATTING_STATS total;
    total.avg = 0.9;  // cleared below
    total.historical_team_id.set("OLD");
    total.clear();
    EXPECT_EQ(total.historical_team_id.text, nullptr);

    BASIC_BATTING_STATS line;
    line.year = 2012;
    line.team_id = 3;
    line.league_id = 7;
    line.split_id = 1;
    line.ab = 4;
    line.h = 2;
    line.d = 1;
    line.bb = 1;
    line.pa = 5;
    // Worked from the counters: avg 2/4, slg (2 + 1)/4 and obp (2 + 1)/(4 + 1), so iso is 0.75 -
    // 0.5 and ops 0.75 + 0.6. One of the two hits is the double, which leaves one single.
    total.add_game_stats(line);

    EXPECT_DOUBLE_EQ(total.avg, 0.5);
    EXPECT_DOUBLE_EQ(total.slg, 0.75);
    EXPECT_DOUBLE_EQ(total.obp, 0.6);
    EXPECT_DOUBLE_EQ(total.iso, 0.25);
    EXPECT_DOUBLE_EQ(total.ops, 1.35);
    EXPECT_EQ(total.s, 1);
    EXPECT_EQ(total.tb, 3);
    EXPECT_EQ(total.ebh, 1);
    EXPECT_EQ(total.year, 2012);
    EXPECT_EQ(total.team_id, 3);
    EXPECT_EQ(total.league_id, 7);
    EXPECT_EQ(total.split_id, 1);
}

TEST(BattingStats, RatesFromAFullSeason)
{
    BATTING_STATS x = season_line();
    x.calc_rates();
    // 150 + 30 + 2 x 5 + 3 x 20 = 250. season_line leaves tb at 0, so calc_rates must derive it
    // before slg can come out as 250/500.
    EXPECT_EQ(x.tb, 250);
    EXPECT_DOUBLE_EQ(x.avg, 0.3);
    EXPECT_DOUBLE_EQ(x.slg, 0.5);
    // On base 150 + 60 + 5 = 215 times, over 500 + 60 + 5 + 4 = 569 chances. The sacrifice flies
    // count in the divisor but the 2 sacrifice hits do not, which is why it is 569 and not the 571
    // plate appearances.
    EXPECT_NEAR(x.obp, 215.0 / 569.0, 1e-12);
    EXPECT_NEAR(x.rc, 93.99681109185443, 1e-9);
    // This is rc x 27 / 373. The 373 outs are 350 hitless at-bats plus 5 caught stealing, 12
    // double plays, 2 sacrifice hits and 4 sacrifice flies.
    EXPECT_NEAR(x.rc27, 6.8040587117428135, 1e-9);
    EXPECT_NEAR(x.woba, 212.85 / 571.0, 1e-12);
    EXPECT_NEAR(x.sbp, 200.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(x.iso, 0.2);
    EXPECT_NEAR(x.ops, 0.5 + 215.0 / 569.0, 1e-12);

    // calc_rates takes s as it stands: a line whose singles were never
    // derived counts none in wOBA.
    BATTING_STATS underived = season_line();
    // Singles weigh 0.9 each, so losing 95 of them takes 85.5 from the 212.85 of the full line.
    // Code that fills a line by hand or loads it must see to s before calling calc_rates.
    underived.s = 0;
    underived.calc_rates();
    EXPECT_NEAR(underived.woba, (212.85 - 0.9 * 95) / 571.0, 1e-12);
}

TEST(BattingStats, ZeroDivisorsKeepTheRatesTheyHad)
{
    struct CASE {
        const char* name;
        int32_t bb, hp, sf;
        double obp;
    } cases[] = {
        {"nothing", 0, 0, 0, 0.0},
        {"a walk", 1, 0, 0, 1.0},
        {"hit by pitch", 0, 1, 0, 1.0},
        {"a sacrifice fly", 0, 0, 1, 0.0},
    };
    // None of the cases has an at-bat. A walk or a hit by pitch lifts obp to 1/1, a sacrifice fly
    // makes it 0/1, and with no chance at all it keeps its 0. rc and woba stay at 0 even after a
    // walk, although pa is 1.
    for (const CASE& c : cases) {
        BATTING_STATS total;
        BASIC_BATTING_STATS line;
        line.bb = static_cast<int16_t>(c.bb);
        line.hp = static_cast<uint8_t>(c.hp);
        line.sf = static_cast<uint8_t>(c.sf);
        line.pa = 1;
        total.add_game_stats(line);
        EXPECT_EQ(total.avg, 0.0) << c.name;
        EXPECT_EQ(total.slg, 0.0) << c.name;
        EXPECT_EQ(total.rc, 0.0) << c.name;
        EXPECT_EQ(total.rc27, 0.0) << c.name;
        EXPECT_EQ(total.woba, 0.0) << c.name;
        EXPECT_EQ(total.sbp, 0.0) << c.name;
        EXPECT_DOUBLE_EQ(total.obp, c.obp) << c.name;
    }

    // Rates computed earlier survive an update that has no divisor.
    BATTING_STATS x;
    x.avg = 0.321;
    x.slg = 0.456;
    x.sbp = 75;
    x.calc_rates();
    EXPECT_DOUBLE_EQ(x.avg, 0.321);
    EXPECT_DOUBLE_EQ(x.slg, 0.456);
    EXPECT_DOUBLE_EQ(x.sbp, 75);
    // iso has no divisor, so it is derived afresh even on an empty line, from the avg and slg that
    // were kept.
    EXPECT_DOUBLE_EQ(x.iso, 0.456 - 0.321);
}

TEST(BattingStats, AddStatsWeightsOpsPlusByPlateAppearances)
{
    BATTING_STATS total;
    total.pa = 100;
    total.ops_plus = 120;
    BATTING_STATS line;
    line.pa = 300;
    line.ops_plus = 80;
    line.war = 1.5;
    line.vorp = 2.5;
    line.ws = 9;
    line.league_id = 4;
    line.historical_team_id.set("PHI");
    total.add_stats(line);
    // (100 x 120 + 300 x 80) / 400 = 90. The weights are the plate appearances before the
    // addition, so pa must not be summed first without allowing for it.
    EXPECT_DOUBLE_EQ(total.ops_plus, 90);
    EXPECT_EQ(total.pa, 400);
    EXPECT_DOUBLE_EQ(total.war, 1.5);
    EXPECT_DOUBLE_EQ(total.vorp, 2.5);
    EXPECT_DOUBLE_EQ(total.ws, 0);  // never summed
    EXPECT_EQ(total.league_id, 4);
    EXPECT_STREQ(total.historical_team_id.c_str(), "PHI");

    // With pa 0 the line's 200 has no weight and the total stays at 90. Its empty text still
    // replaces PHI, since the identity follows the last line added whatever that line counts.
    BATTING_STATS no_pa;
    no_pa.ops_plus = 200;
    total.add_stats(no_pa);
    EXPECT_DOUBLE_EQ(total.ops_plus, 90);
    EXPECT_TRUE(total.historical_team_id.is_empty());
}

TEST(BattingStats, AddStatsSumsCountersAndRederivesTheDerivedOnes)
{
    BATTING_STATS total = season_line();
    BATTING_STATS line = season_line();
    line.tb = line.s = line.ebh = 999;  // stale: recomputed, not summed
    line.rbi = 3;
    line.g = 2;
    line.pitches_seen = 40;
    total.add_stats(line);
    EXPECT_EQ(total.ab, 1000);
    EXPECT_EQ(total.rbi, 3);
    EXPECT_EQ(total.g, 2);
    EXPECT_EQ(total.pitches_seen, 40);
    // Derived from the summed counters: h 300, d 60, t 10 and hr 40 give tb 300 + 60 + 20 + 120 =
    // 500, s 300 - 110 = 190 and ebh 110. Summing the derived fields would have carried the 999s
    // into the total.
    EXPECT_EQ(total.tb, 500);
    EXPECT_EQ(total.s, 190);
    EXPECT_EQ(total.ebh, 110);
    EXPECT_DOUBLE_EQ(total.avg, 0.3);
}

TEST(BattingStats, PlateAppearanceResultsCount)
{
    // After the result and its sacrifice flag, each row holds the counters expected from one plate
    // appearance. The flag takes the at-bat away from a strikeout or an out; only a bunt then
    // counts as sh and only a fly as sf. A home run ignores the flag.
    struct CASE {
        int8_t result, sac;
        int32_t ab, h, d, t, hr, bb, k, hp, sh, sf, ci;
    } cases[] = {
        {PA_RESULT_NONE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {PA_RESULT_STRIKEOUT, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {PA_RESULT_STRIKEOUT, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {PA_RESULT_WALK, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
        {PA_RESULT_OUT, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {PA_RESULT_OUT, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {PA_RESULT_OUT_BUNT, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {PA_RESULT_OUT_BUNT, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        {PA_RESULT_OUT_FLY, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {PA_RESULT_OUT_FLY, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {PA_RESULT_SINGLE, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {PA_RESULT_DOUBLE, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {PA_RESULT_TRIPLE, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {PA_RESULT_HOME_RUN, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {PA_RESULT_HIT_BY_PITCH, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {PA_RESULT_INTERFERENCE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // pa rises by 1 for each row, even for no result and for the codes 12 and -1, which add to no
    // other result counter. The steals, rbi and r of the record are added whatever the result.
    for (const CASE& c : cases) {
        BATTING_STATS x;
        // One steal and one caught stealing would make 50, so a 42 that survives shows that this
        // add does not derive sbp.
        x.sbp = 42;
        x.year = 2005;
        SHORT_BATTING_STATS record;
        record.result = c.result;
        record.sac = c.sac;
        record.sb = 1;
        record.cs = 1;
        record.rbi = 2;
        record.r = 1;
        x.add_plate_appearance(record);
        std::vector<int32_t> got = {x.pa, x.ab, x.h, x.d, x.t, x.hr, x.bb, x.k, x.hp, x.sh, x.sf, x.ci};
        std::vector<int32_t> want = {1, c.ab, c.h, c.d, c.t, c.hr, c.bb, c.k, c.hp, c.sh, c.sf, c.ci};
        EXPECT_EQ(got, want) << int(c.result) << " sac " << int(c.sac);
        EXPECT_EQ(x.sb, 1);
        EXPECT_EQ(x.cs, 1);
        EXPECT_EQ(x.rbi, 2);
        EXPECT_EQ(x.r, 1);
        EXPECT_DOUBLE_EQ(x.sbp, 42) << "stolen-base percentage is left alone";
        EXPECT_EQ(x.year, 2005);
        EXPECT_EQ(x.tb, c.h + c.d + 2 * c.t + 3 * c.hr);
    }
}

TEST(BattingStats, ProjectedRatesAddRoundedCounts)
{
    BATTING_RATES rates;
    // The fractions sit around one half to fix the rounding: 150.49 goes down to 150, while 30.5
    // and 612.5 go up to 31 and 613. Rounding halves to the even number would give 30 and 612.
    rates.at_bats = 550;
    rates.plate_appearances = 612.5;
    rates.hits = 150.49;
    rates.doubles = 30.5;
    rates.triples = 2.4;
    rates.home_runs = 19.6;
    rates.walks = 55.5;
    rates.strikeouts = 100.2;
    rates.hit_by_pitch = 7;
    BATTING_STATS x;
    x.sbp = 50;
    x.add_rates(rates);
    std::vector<int32_t> got = {x.pa, x.ab, x.h, x.d, x.t, x.hr, x.bb, x.k, x.hp};
    EXPECT_EQ(got, (std::vector<int32_t>{613, 550, 150, 31, 2, 20, 56, 100, 7}));
    // s and tb come from the counts after rounding, so they always agree with the h, d, t and hr
    // of the total.
    EXPECT_EQ(x.s, 150 - 31 - 2 - 20);
    EXPECT_EQ(x.tb, 150 + 31 + 4 + 60);
    EXPECT_DOUBLE_EQ(x.avg, 150.0 / 550.0);
    EXPECT_DOUBLE_EQ(x.sbp, 50);
}

TEST(BattingStats, ScaleTo162Games)
{
    BATTING_STATS line = season_line();
    // 81 games make the factor 162 / 81 = 2, so the counters simply double.
    line.g = 81;
    line.tb = 250;
    line.ebh = 55;
    line.war = 2.4;
    line.vorp = 10.1;
    line.ops_plus = 123.4;
    BATTING_STATS result;
    result.year = 1977;
    result.historical_team_id.set("KEEP");
    line.scale_to_162_games(result);
    EXPECT_EQ(result.g, 162);
    EXPECT_EQ(result.ab, 1000);
    EXPECT_EQ(result.h, 300);
    EXPECT_EQ(result.tb, 500);
    EXPECT_EQ(result.s, 190);
    EXPECT_EQ(result.ebh, 110);
    EXPECT_EQ(result.pa, 1142);
    // war and vorp are scaled and rounded to whole numbers like counters: 10.1 x 2 = 20.2 becomes
    // 20. ops_plus is a ratio to the league and is carried over unscaled.
    EXPECT_DOUBLE_EQ(result.war, 5);  // 4.8 rounded
    EXPECT_DOUBLE_EQ(result.vorp, 20);
    EXPECT_DOUBLE_EQ(result.ops_plus, 123.4);
    EXPECT_DOUBLE_EQ(result.avg, 0.3);
    EXPECT_NEAR(result.sbp, 200.0 / 3.0, 1e-9);
    EXPECT_EQ(result.year, 1977);
    EXPECT_STREQ(result.historical_team_id.c_str(), "KEEP");

    // 50 games: counters round half away from zero.
    line.g = 50;
    line.hr = 1;  // 3.24 -> 3
    line.t = 3;   // 9.72 -> 10
    line.scale_to_162_games(result);
    EXPECT_EQ(result.hr, 3);
    EXPECT_EQ(result.t, 10);

    // With g 0 there is no factor to scale by and the result must be left as it was; even g stays
    // 0 instead of becoming 162.
    BATTING_STATS untouched;
    untouched.ab = 7;
    line.g = 0;
    line.scale_to_162_games(untouched);
    EXPECT_EQ(untouched.ab, 7);
    EXPECT_EQ(untouched.g, 0);
}

TEST(BattingStats, RecordKeepsStoredValuesAndRestoresDerivedOnes)
{
    BATTING_STATS line = season_line();
    line.year = 2008;
    line.team_id = 11;
    line.game_id = 12;
    line.league_id = 13;
    line.level_id = 2;
    line.split_id = 21;
    line.calc_rates();
    line.ws = 17.5;
    line.vorp = 33.25;
    line.ops_plus = 140;
    line.war = 4.5;
    line.historical_team_id.set("DET");
    MEMORY_DEVICE device;
    ASSERT_TRUE(line.put_to_data_device(&device));
    // 16 bytes of year, ids, level and split, 21 counters of 4 bytes and 11 doubles of 8 bytes: 16
    // + 84 + 88 = 188. A different size means that the stored layout has changed.
    EXPECT_EQ(device.size(), 188);

    device.seek(0, false);
    BATTING_STATS copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    EXPECT_EQ(copy.pa, 571);
    EXPECT_EQ(copy.ebh, 55);
    EXPECT_EQ(copy.tb, 0);   // until a derivation
    EXPECT_EQ(copy.s, 0);
    EXPECT_DOUBLE_EQ(copy.ops_plus, 0);
    EXPECT_DOUBLE_EQ(copy.war, 0);
    EXPECT_TRUE(copy.historical_team_id.is_empty());
    EXPECT_DOUBLE_EQ(copy.rc, line.rc);
    EXPECT_DOUBLE_EQ(copy.ws, 17.5);
    EXPECT_DOUBLE_EQ(copy.vorp, 33.25);
    EXPECT_EQ(copy.split_id, 21);
    MEMORY_DEVICE again;
    // Writing the copy gives the same bytes although its tb, s, ops_plus, war and text differ from
    // the first line's, because none of those is in the record.
    ASSERT_TRUE(copy.put_to_data_device(&again));
    ASSERT_EQ(again.size(), device.size());
    EXPECT_EQ(0, memcmp(again.data(), device.data(), size_t(device.size())));
}

TEST(BattingStats, AddingLinesDoesNotAllocate)
{
    BATTING_STATS total;
    BASIC_BATTING_STATS game;
    game.ab = 4;
    game.h = 1;
    SHORT_BATTING_STATS pa;
    pa.result = PA_RESULT_SINGLE;
    BATTING_STATS other;
    other.ab = 3;
    for (int i = 0; i < 5; ++i) {
        total.add_game_stats(game);
        total.add_plate_appearance(pa);
        total.add_stats(other);
    }
    EXPECT_EQ(total.historical_team_id.text, nullptr);
    // Each round adds 4 at-bats from the game line, 1 from the single and 3 from the other total,
    // so five rounds make 40.
    EXPECT_EQ(total.ab, 40);
}

// ---- Against the league

using BattingStatsLeague = StatsTestLeague;

TEST_F(BattingStatsLeague, OpsPlusAgainstTheSubLeagueOfTheSeason)
{
    // The index is the sub-league. The two entries differ, so an OPS+ measured against the wrong
    // one cannot pass.
    history->batting[0].obp = 0.300;
    history->batting[0].slg = 0.400;
    history->batting[1].obp = 0.350;
    history->batting[1].slg = 0.500;
    league->season_batting[0]->obp = 0.320;
    league->season_batting[0]->slg = 0.420;

    BATTING_STATS line;
    line.league_id = LEAGUE_ID;
    line.year = HISTORY_YEAR;
    line.obp = 0.350;
    line.slg = 0.500;
    line.team_id = 2;  // sub-league 1: equal to the league
    line.calc_ops_plus();
    EXPECT_NEAR(line.ops_plus, 100, 1e-9);

    line.team_id = 1;  // sub-league 0
    line.calc_ops_plus();
    // 0.35/0.3 + 0.5/0.4 - 1 = 1.4167, an OPS+ of about 142, where the same rates are worth 100 in
    // sub-league 1.
    EXPECT_NEAR(line.ops_plus, 100 * (0.35 / 0.3 + 0.5 / 0.4 - 1), 1e-9);

    line.team_id = 99;  // no such team: sub-league 0
    line.calc_ops_plus();
    EXPECT_NEAR(line.ops_plus, 100 * (0.35 / 0.3 + 0.5 / 0.4 - 1), 1e-9);

    // team_id is still 99, so entry 0 of the current season is the one read, and 0.35/0.32 +
    // 0.5/0.42 - 1 gives about 128.
    line.year = CURRENT_YEAR;  // no history entry: the current totals
    line.calc_ops_plus();
    EXPECT_NEAR(line.ops_plus, 100 * (0.35 / 0.32 + 0.5 / 0.42 - 1), 1e-9);
}

TEST_F(BattingStatsLeague, OpsPlusIs100WithoutLeagueValues)
{
    BATTING_STATS line;
    line.obp = 0.4;
    line.slg = 0.6;
    line.year = HISTORY_YEAR;
    line.league_id = LEAGUE_ID;
    // One missing league value is enough for the fallback: obp could be compared, but slg would
    // have to be divided by 0.
    history->batting[0].obp = 0.3;  // slg 0
    line.calc_ops_plus();
    EXPECT_DOUBLE_EQ(line.ops_plus, 100);

    line.league_id = 77;
    line.calc_ops_plus();
    EXPECT_DOUBLE_EQ(line.ops_plus, 100);

    current_database = nullptr;
    line.league_id = LEAGUE_ID;
    // Reset first, so that the 100 has to come from this call and not from the one before.
    line.ops_plus = 0;
    line.calc_ops_plus();
    EXPECT_DOUBLE_EQ(line.ops_plus, 100);
}

TEST_F(BattingStatsLeague, SeasonHighsOfRatesNeedQualifyingPlateAppearances)
{
    // round(3.1 x 162) = 502 plate appearances are not enough; 503 are.
    BATTING_STATS line = season_line();
    line.league_id = LEAGUE_ID;
    line.calc_rates();
    // Set after calc_rates, so the rates remain those of the 571 plate appearances and only the
    // qualifying count changes.
    line.pa = 502;
    line.war = 3;
    BATTING_STATS highs;
    highs.avg = 0.25;
    highs.hr = 40;
    line.merge_season_highs(highs);
    EXPECT_DOUBLE_EQ(highs.avg, 0.25);
    EXPECT_DOUBLE_EQ(highs.obp, 0);
    EXPECT_EQ(highs.pa, 502);  // counters need no qualifying
    EXPECT_EQ(highs.hr, 40);
    EXPECT_EQ(highs.ab, 500);
    EXPECT_DOUBLE_EQ(highs.war, 3);

    line.pa = 503;
    line.merge_season_highs(highs);
    EXPECT_DOUBLE_EQ(highs.avg, 0.3);
    EXPECT_DOUBLE_EQ(highs.sbp, line.sbp);
    EXPECT_DOUBLE_EQ(highs.woba, line.woba);

    // Merging only raises a high; a qualifying line with a lower avg leaves the 0.3 in place.
    BATTING_STATS weaker = line;
    weaker.avg = 0.2;
    weaker.merge_season_highs(highs);
    EXPECT_DOUBLE_EQ(highs.avg, 0.3);
}

TEST_F(BattingStatsLeague, SeasonHighsCountAnUnknownLeagueAsTheFirstLeague)
{
    BATTING_STATS line = season_line();
    line.calc_rates();
    line.league_id = 0;
    BATTING_STATS highs;
    line.merge_season_highs(highs);
    // The merge writes the league it assumed back into the line itself, so the caller's line is
    // changed as well as the highs.
    EXPECT_EQ(line.league_id, LEAGUE_ID);
    EXPECT_DOUBLE_EQ(highs.avg, 0.3);  // 571 plate appearances qualify
}

// A total that takes its lines' counters alone and derives the rates after
// the last reads exactly as one that derived them at every add: plays with
// no at-bat or steal first, so the divisors start at 0.
TEST(BattingStats, CountsAddedAloneDeriveTheRatesEveryAddWouldHave)
{
    std::vector<BASIC_BATTING_STATS> plays(6);
    plays[0].pa = 1, plays[0].bb = 1, plays[0].ibb = 1;
    plays[1].pa = 1, plays[1].sh = 1;
    plays[2].pa = 1, plays[2].ab = 1, plays[2].h = 1, plays[2].d = 1, plays[2].rbi = 1;
    plays[3].pa = 1, plays[3].ab = 1, plays[3].k = 1;
    plays[4].sb = 1, plays[4].cs = 1, plays[4].r = 1;
    plays[5].pa = 1, plays[5].ab = 1, plays[5].h = 1, plays[5].hr = 1, plays[5].gdp = 1;
    BATTING_STATS every_add, counts_alone;
    every_add.avg = counts_alone.avg = 0.123;  // a stored value the first plays keep
    for (const BASIC_BATTING_STATS& play : plays) {
        every_add.add_game_stats(play);
        counts_alone.add_game_counts(play);
    }
    // Rates depend on the summed counters and not on the steps between, so one derivation at the
    // end is enough. Both totals must start from the same avg, since a divisor still at 0 would
    // leave it standing.
    counts_alone.derive_added_rates();
    for (int32_t BATTING_STATS::*counter : {&BATTING_STATS::pa, &BATTING_STATS::ab, &BATTING_STATS::h,
                                              &BATTING_STATS::tb, &BATTING_STATS::s, &BATTING_STATS::ebh,
                                              &BATTING_STATS::sb, &BATTING_STATS::cs, &BATTING_STATS::gdp})
        EXPECT_EQ(counts_alone.*counter, every_add.*counter);
    // Compared exactly, without a tolerance: equal integer counters put through the same formulas
    // must give identical doubles.
    for (double BATTING_STATS::*rate :
         {&BATTING_STATS::avg, &BATTING_STATS::obp, &BATTING_STATS::slg, &BATTING_STATS::rc, &BATTING_STATS::rc27,
          &BATTING_STATS::iso, &BATTING_STATS::woba, &BATTING_STATS::ops, &BATTING_STATS::sbp})
        EXPECT_EQ(counts_alone.*rate, every_add.*rate);
    EXPECT_DOUBLE_EQ(every_add.avg, 2.0 / 3);
}

TEST(BattingStats, APlateAppearanceCountStoredAsZeroIsRebuiltOnReading)
{
    BATTING_STATS line;
    line.pa = 0;
    line.ab = 3;
    line.bb = 1;
    line.sf = 1;
    line.d = 1;
    line.hr = 1;
    MEMORY_DEVICE device;
    ASSERT_TRUE(line.put_to_data_device(&device));
    device.seek(0, false);
    BATTING_STATS copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    // Rebuilt as 3 at-bats + 1 walk + 1 sacrifice fly = 5. ebh is 1 double + 1 home run = 2 and
    // does not depend on h, which is 0 here.
    EXPECT_EQ(copy.pa, 5);
    EXPECT_EQ(copy.ebh, 2);
    EXPECT_EQ(copy.tb, 0);
    EXPECT_EQ(copy.s, 0);
}
