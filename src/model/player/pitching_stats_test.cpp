/*
 * Checks the arithmetic of a pitching total against numbers worked out by hand: thirds carrying
 * into innings, rates and the divisors that leave them alone, season highs, and the stored bytes.
 * Most tests fill a fresh total or line, call one operation and compare. Stored lines go in
 * through add_game_stats, other totals through add_stats and projections through add_rates, while
 * calc_rates is also called alone to show what it leaves untouched. The tests against a league
 * share a fixture that supplies the league, its history and the year constants.
 */
#include "model/player/pitching_stats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"

namespace {

// Leaves the identity and every other counter at the line's defaults, so a total that adds one
// shows what a line without identity does to it.
BASIC_PITCHING_STATS stored_innings(int16_t ip, uint8_t ipf)
{
    BASIC_PITCHING_STATS line;
    line.ip = ip;
    line.ipf = ipf;
    return line;
}

}  // namespace

// 5 innings and 2 thirds plus 1 and 2 make 6 and 4 thirds; three of those carry, giving 7 and 1.
// The ERA divisor is then 7 + 0.333 = 7.333, not 7 1/3, so an exact third would miss the expected
// value.
TEST(PitchingStats, ThirdsCarryAndTheRatesUse0333)
{
    PITCHING_STATS total;
    BASIC_PITCHING_STATS first = stored_innings(5, 2);
    first.er = 3;
    first.year = 2004;
    first.team_id = 8;
    first.historical_team_id.set("MON");
    total.add_game_stats(first);
    // This line carries no year and no team text, and its blanks replace 2004 and MON: an add
    // takes the identity as it comes instead of keeping the first one filled in.
    total.add_game_stats(stored_innings(1, 2));
    EXPECT_EQ(total.ip, 7);
    EXPECT_EQ(total.ipf, 1);
    EXPECT_DOUBLE_EQ(total.era, 3 * 9 / 7.333);
    EXPECT_EQ(total.year, 0);  // identity of the last line added
    EXPECT_TRUE(total.historical_team_id.is_empty());
}

// The expected values follow (13 hra + 3 (bb + hp - iw) - 2 k) / innings + 3.2. The first case is
// (13 + 6 - 18) / 9 + 3.2, about 3.31. The third would be -40 / 3 + 3.2, about -10.1, and is held
// at 0. In the last, 3 + 1 - 2 leaves two walks, worth 6.
TEST(PitchingStats, FieldingIndependentPitchingIsNeverNegative)
{
    struct CASE {
        int32_t ip, hra, bb, hp, iw, k;
        double fip;
    } cases[] = {
        {9, 1, 2, 0, 0, 9, (13 + 6 - 18) / 9.0 + 3.2},
        {9, 0, 0, 0, 0, 10, -20 / 9.0 + 3.2},
        {3, 0, 0, 0, 0, 20, 0},
        {9, 0, 3, 1, 2, 0, 6 / 9.0 + 3.2},  // intentional walks are left out
    };
    for (const CASE& c : cases) {
        PITCHING_STATS x;
        x.ip = c.ip;
        x.hra = c.hra;
        x.bb = c.bb;
        x.hp = c.hp;
        x.iw = c.iw;
        x.k = c.k;
        // Earned runs have no part in the expected fip, so a formula that let them in would fail
        // every case.
        x.er = 3;
        x.calc_rates();
        EXPECT_NEAR(x.fip, c.fip, 1e-12) << c.ip << " " << c.k;
    }
}

TEST(PitchingStats, RatesOfAFullLine)
{
    PITCHING_STATS x;
    x.ip = 180;
    x.ipf = 0;
    x.er = 60;
    x.ha = 160;
    x.hra = 20;
    x.da = 30;
    x.ta = 4;
    x.bb = 50;
    x.hp = 6;
    x.k = 170;
    x.ab = 660;
    x.sf = 5;
    x.g = 30;
    x.gs = 30;
    x.pi = 3000;
    x.qs = 18;
    x.cg = 3;
    x.rs = 150;
    x.gb = 300;
    x.fb = 200;
    x.w = 14;
    x.l = 6;
    x.s = 0;
    x.bs = 0;
    x.calc_rates();
    EXPECT_DOUBLE_EQ(x.era, 3.0);
    EXPECT_DOUBLE_EQ(x.whip, 210.0 / 180);
    EXPECT_DOUBLE_EQ(x.k9, 8.5);
    EXPECT_DOUBLE_EQ(x.bb9, 2.5);
    EXPECT_DOUBLE_EQ(x.hr9, 1.0);
    EXPECT_DOUBLE_EQ(x.h9, 8.0);
    // 216 is hits, walks and hit batsmen together: 160 + 50 + 6.
    EXPECT_DOUBLE_EQ(x.r9, 216 * 9.0 / 180);
    EXPECT_DOUBLE_EQ(x.kbb, 3.4);
    EXPECT_DOUBLE_EQ(x.pig, 100);
    EXPECT_DOUBLE_EQ(x.qsp, 0.6);
    EXPECT_DOUBLE_EQ(x.cgp, 0.1);
    EXPECT_DOUBLE_EQ(x.rsg, 0) << "calc_rates leaves run support alone";
    // The share of ground balls among ground and fly balls, 300 / (300 + 200), not the ratio of
    // one to the other, which would be 1.5.
    EXPECT_DOUBLE_EQ(x.gbfbp, 0.6);
    EXPECT_DOUBLE_EQ(x.avg, 160.0 / 660);
    EXPECT_DOUBLE_EQ(x.slg, (160 + 30 + 8 + 60) / 660.0);
    EXPECT_EQ(x.tb, 0) << "calc_rates does not write total bases";
    // Home runs leave both sides and strikeouts the divisor: (160 - 20) / (660 - 170 - 20). The 5
    // sacrifice flies are not added, though the on-base divisor below does count them: 660 + 50 +
    // 6 + 5 = 721.
    EXPECT_DOUBLE_EQ(x.babip, 140.0 / 470);
    EXPECT_DOUBLE_EQ(x.obp, 216.0 / 721);
    EXPECT_DOUBLE_EQ(x.ops, x.obp + x.slg);
    EXPECT_DOUBLE_EQ(x.winp, 0.7);
    EXPECT_DOUBLE_EQ(x.svp, 0);

    // The stored-line add derives everything, run support and tb included.
    PITCHING_STATS total;
    BASIC_PITCHING_STATS line;
    line.gs = 2;
    line.rs = 9;
    line.ha = 10;
    line.da = 2;
    line.ta = 1;
    line.hra = 1;
    line.ab = 40;
    line.s = 3;
    line.bs = 1;
    line.svo = 4;
    total.add_game_stats(line);
    EXPECT_DOUBLE_EQ(total.rsg, 4.5);
    EXPECT_EQ(total.tb, 10 + 2 + 2 + 3);
    // Saves are divided by saves plus blown saves, 3 / (3 + 1), and blown saves by opportunities,
    // 1 / 4. The two divisors differ, which the test of zero divisors relies on.
    EXPECT_DOUBLE_EQ(total.svp, 0.75);
    EXPECT_DOUBLE_EQ(total.bsvp, 0.25);
}

TEST(PitchingStats, ZeroDivisorsKeepTheRatesTheyHad)
{
    PITCHING_STATS x;
    x.era = 4.5;
    x.whip = 1.3;
    x.k9 = 7;
    x.r9 = 11;
    x.kbb = 2;
    x.pig = 90;
    x.avg = 0.25;
    x.babip = 0.3;
    x.winp = 0.5;
    x.svp = 0.8;
    x.bsvp = 0.2;
    x.gbfbp = 0.45;
    // Five strikeouts without innings or walks give k9 and kbb a numerator but no divisor, so both
    // must stay at what was set above.
    x.k = 5;
    x.calc_rates();
    EXPECT_DOUBLE_EQ(x.era, 4.5);
    EXPECT_DOUBLE_EQ(x.whip, 1.3);
    EXPECT_DOUBLE_EQ(x.k9, 7);
    EXPECT_DOUBLE_EQ(x.r9, 11);
    EXPECT_DOUBLE_EQ(x.kbb, 2);
    EXPECT_DOUBLE_EQ(x.pig, 90);
    EXPECT_DOUBLE_EQ(x.avg, 0.25);
    EXPECT_DOUBLE_EQ(x.babip, 0.3);
    EXPECT_DOUBLE_EQ(x.winp, 0.5);
    EXPECT_DOUBLE_EQ(x.svp, 0.8);
    EXPECT_DOUBLE_EQ(x.bsvp, 0.2);
    EXPECT_DOUBLE_EQ(x.gbfbp, 0.45);

    // Balls in play of 0 or fewer leave babip alone; save decisions without
    // opportunities leave the blown-save share alone.
    x.ab = 10;
    // Both hits are home runs and the other eight at-bats strikeouts, so the balls in play are 10
    // - 8 - 2 = 0 while the average does have a divisor and becomes 2 / 10.
    x.ha = 2;
    x.hra = 2;
    x.k = 8;
    x.s = 1;
    x.calc_rates();
    EXPECT_DOUBLE_EQ(x.avg, 0.2);
    EXPECT_DOUBLE_EQ(x.babip, 0.3);
    EXPECT_DOUBLE_EQ(x.svp, 1.0);
    EXPECT_DOUBLE_EQ(x.bsvp, 0.2);
}

// The first sum is (30 x 150 + 60 x 75) / 90 = 100. The weights must be the innings before the
// line is added; with the total already at 90 the result would be wrong. WAR and VORP are plain
// sums.
TEST(PitchingStats, AddStatsWeightsEraPlusByExactInnings)
{
    PITCHING_STATS total;
    total.ip = 30;
    total.era_plus = 150;
    PITCHING_STATS line;
    line.ip = 60;
    line.era_plus = 75;
    line.war = 2;
    line.vorp = 3;
    line.historical_team_id.set("ATL");
    total.add_stats(line);
    EXPECT_DOUBLE_EQ(total.era_plus, 100);
    EXPECT_EQ(total.ip, 90);
    EXPECT_DOUBLE_EQ(total.war, 2);
    EXPECT_DOUBLE_EQ(total.vorp, 3);
    EXPECT_STREQ(total.historical_team_id.c_str(), "ATL");

    // Thirds are exact here: 1/3 inning at 300 onto 2/3 at 0 gives 100.
    PITCHING_STATS thirds;
    thirds.ipf = 2;
    PITCHING_STATS third;
    third.ipf = 1;
    third.era_plus = 300;
    thirds.add_stats(third);
    EXPECT_NEAR(thirds.era_plus, 100, 1e-12);
    EXPECT_EQ(thirds.ip, 1);
    EXPECT_EQ(thirds.ipf, 0);

    // With no innings the line weighs nothing, so its 500 cannot move the total.
    PITCHING_STATS no_innings;
    no_innings.era_plus = 500;
    total.add_stats(no_innings);
    EXPECT_DOUBLE_EQ(total.era_plus, 100);
}

TEST(PitchingStats, ProjectionsAddInningsAndThirds)
{
    struct CASE {
        // Only the fraction is turned into thirds, then rounded: 0.5 x 3 = 1.5 gives 2 and 0.2 x 3
        // = 0.6 gives 1. A rounded 3 must not stay in ipf, whose range is 0 to 2.
        double innings;
        int32_t ip, ipf;
    } cases[] = {{200.5, 200, 2}, {200.2, 200, 1}, {200.0, 200, 0}, {0.9, 1, 0}};  // 0.9 x 3 rounds to 3: one carry
    for (const CASE& c : cases) {
        PITCHING_RATES rates;
        rates.innings = c.innings;
        rates.era = 4.5;
        PITCHING_STATS x;
        x.rsg = 3;
        x.qsp = 0.5;
        x.add_rates(rates);
        EXPECT_EQ(x.ip, c.ip) << c.innings;
        EXPECT_EQ(x.ipf, c.ipf) << c.innings;
        EXPECT_EQ(x.er, int32_t(4.5 * c.innings / 9)) << c.innings;
        EXPECT_DOUBLE_EQ(x.rsg, 3);
        EXPECT_DOUBLE_EQ(x.qsp, 0.5);
    }

    PITCHING_RATES rates;
    rates.innings = 180;
    // The halves tell rounding away from zero from rounding to even: 170.5 must become 171 and 6.5
    // must become 7, where rounding to even would give 170 and 6. 720.49 and 0.4 lie just below
    // and go down.
    rates.at_bats = 660.5;
    rates.hits = 160.4;
    rates.strikeouts = 170.5;
    rates.plate_appearances = 720.49;
    rates.walks = 49.5;
    rates.home_runs = 19.5;
    rates.balks = 0.4;
    rates.wild_pitches = 5.5;
    rates.hit_batsmen = 6.5;
    rates.era = 3.33;
    PITCHING_STATS x;
    x.add_rates(rates);
    EXPECT_EQ(x.ab, 661);
    EXPECT_EQ(x.ha, 160);
    EXPECT_EQ(x.k, 171);
    EXPECT_EQ(x.bf, 720);
    EXPECT_EQ(x.bb, 50);
    EXPECT_EQ(x.hra, 20);
    EXPECT_EQ(x.bk, 0);
    EXPECT_EQ(x.wp, 6);
    EXPECT_EQ(x.hp, 7);
    EXPECT_EQ(x.er, 66);  // 66.6 truncated
    // The ERA comes back from the truncated count, 66 x 9 / 180 = 3.3, and not from the projected
    // 3.33.
    EXPECT_DOUBLE_EQ(x.era, 66 * 9 / 180.0);
}

// The size adds up as 16 bytes of identity, 41 counters of 4 bytes from offset 16 and 25 doubles
// of 8 from offset 180: 16 + 164 + 200 = 380. A new stored field changes it and breaks reading of
// records already written.
TEST(PitchingStats, RecordIs380BytesAndReadsBackEqual)
{
    PITCHING_STATS line;
    line.year = 2003;
    line.team_id = 4;
    line.game_id = 5;
    line.league_id = 6;
    line.level_id = 1;
    line.split_id = 2;
    // Each counter gets a value of its own, so a field stored in another's place shows up in the
    // offset checks below, which a round trip alone would not reveal.
    int32_t value = 1;
    for (int32_t* field :
         {&line.ab, &line.ip, &line.bf, &line.tb, &line.ha, &line.k, &line.rs, &line.bb, &line.r,
          &line.er, &line.gb, &line.fb, &line.pi, &line.ipf, &line.g, &line.gs, &line.w, &line.l,
          &line.s, &line.sa, &line.da, &line.sh, &line.sf, &line.ta, &line.hra, &line.bk, &line.ci,
          &line.iw, &line.wp, &line.hp, &line.gf, &line.dp, &line.qs, &line.svo, &line.bs,
          &line.ra, &line.cg, &line.sho, &line.sb, &line.cs, &line.hld})
        *field = value++;
    double rate = 0.5;
    for (double* field :
         {&line.r9, &line.avg, &line.obp, &line.slg, &line.ops, &line.h9, &line.k9, &line.hr9,
          &line.bb9, &line.cgp, &line.fip, &line.qsp, &line.winp, &line.rsg, &line.svp,
          &line.bsvp, &line.gfp, &line.era, &line.pig, &line.ws, &line.whip, &line.gbfbp,
          &line.kbb, &line.babip, &line.vorp})
        *field = rate++;
    line.era_plus = 120;
    line.war = 3;
    MEMORY_DEVICE device;
    ASSERT_TRUE(line.put_to_data_device(&device));
    EXPECT_EQ(device.size(), 380);
    // The innings open the counters; the thirds follow the pitches.
    int32_t stored_ip = 0, stored_ipf = 0;
    std::memcpy(&stored_ip, device.data() + 16, 4);
    std::memcpy(&stored_ipf, device.data() + 16 + 13 * 4, 4);
    EXPECT_EQ(stored_ip, line.ip);
    EXPECT_EQ(stored_ipf, line.ipf);
    // The doubles in their stored order: r9 first, then avg; era 17th.
    double stored = 0;
    std::memcpy(&stored, device.data() + 180, 8);
    EXPECT_DOUBLE_EQ(stored, line.r9);
    std::memcpy(&stored, device.data() + 180 + 16 * 8, 8);
    EXPECT_DOUBLE_EQ(stored, line.era);
    // The stored order of the doubles is not the order in which they were filled above: winp is
    // the 21st on disk, at offset 340, but the 13th in that list.
    std::memcpy(&stored, device.data() + 180 + 20 * 8, 8);
    EXPECT_DOUBLE_EQ(stored, line.winp);

    device.seek(0, false);
    PITCHING_STATS copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    // These two are not in the record, so a fresh copy keeps its zeros however the written line
    // stood.
    EXPECT_DOUBLE_EQ(copy.era_plus, 0);
    EXPECT_DOUBLE_EQ(copy.war, 0);
    copy.era_plus = line.era_plus;
    copy.war = line.war;
    MEMORY_DEVICE again;
    ASSERT_TRUE(copy.put_to_data_device(&again));
    ASSERT_EQ(again.size(), 380);
    EXPECT_EQ(0, std::memcmp(again.data(), device.data(), 380));
    EXPECT_EQ(copy.hld, line.hld);
    EXPECT_DOUBLE_EQ(copy.kbb, line.kbb);
}

TEST(PitchingStats, ClearZeroesEverything)
{
    PITCHING_STATS x;
    x.ip = 5;
    x.hld = 2;
    x.era = 3;
    x.vorp = 1;
    x.era_plus = 110;
    x.war = 1;
    x.league_id = 4;
    x.historical_team_id.set("SDN");
    x.clear();
    PITCHING_STATS zero;
    MEMORY_DEVICE a, b;
    ASSERT_TRUE(x.put_to_data_device(&a));
    ASSERT_TRUE(zero.put_to_data_device(&b));
    EXPECT_EQ(0, std::memcmp(a.data(), b.data(), size_t(a.size())));
    // The byte comparison cannot see era_plus, war or the text, which are not stored, so they are
    // checked one by one.
    EXPECT_DOUBLE_EQ(x.era_plus, 0);
    EXPECT_DOUBLE_EQ(x.war, 0);
    EXPECT_EQ(x.historical_team_id.text, nullptr);
}

// Every stored field read as nonzero bytes, and the two kept apart, must
// come back as a fresh line's.
TEST(PitchingStats, ClearZeroesEveryStoredField)
{
    PITCHING_STATS zero;
    MEMORY_DEVICE fresh;
    ASSERT_TRUE(zero.put_to_data_device(&fresh));
    // Filling with 0x01 makes every stored integer and double nonzero without naming the fields,
    // so a field added later and forgotten in clear is caught too.
    const std::vector<uint8_t> ones(size_t(fresh.size()), 0x01);
    MEMORY_DEVICE source(ones.data(), int32_t(ones.size()));
    PITCHING_STATS x;
    ASSERT_TRUE(x.get_from_data_device(&source));
    x.era_plus = 110;
    x.war = 1;
    x.clear();
    MEMORY_DEVICE cleared;
    ASSERT_TRUE(x.put_to_data_device(&cleared));
    ASSERT_EQ(cleared.size(), fresh.size());
    EXPECT_EQ(0, std::memcmp(cleared.data(), fresh.data(), size_t(fresh.size())));
    EXPECT_EQ(x.era_plus, 0);
    EXPECT_EQ(x.war, 0);
}

// ---- Against the league

using PitchingStatsLeague = StatsTestLeague;

// ERA+ here is 100 x league ERA / own ERA: 4.0 / 2.0 gives 200 and 5.0 / 2.0 gives 250. The team
// picks the sub-league whose history is read.
TEST_F(PitchingStatsLeague, EraPlusAgainstTheLeague)
{
    history->pitching[0].era = 4.0;
    history->pitching[1].era = 5.0;
    league->season_pitching->era = 3.0;
    struct CASE {
        int16_t year;
        int32_t team_id;
        double era, era_plus;
    } cases[] = {
        {HISTORY_YEAR, 1, 0.0, 999},
        {HISTORY_YEAR, 1, 2.0, 200},
        {HISTORY_YEAR, 2, 2.0, 250},
        {HISTORY_YEAR, 42, 2.0, 200},  // unknown team: sub-league 0
        {CURRENT_YEAR, 1, 2.0, 150},   // no history: the current totals
    };
    for (const CASE& c : cases) {
        PITCHING_STATS line;
        line.league_id = LEAGUE_ID;
        line.year = c.year;
        line.team_id = c.team_id;
        line.era = c.era;
        line.calc_era_plus();
        EXPECT_DOUBLE_EQ(line.era_plus, c.era_plus) << c.year << " " << c.team_id << " " << c.era;
    }

    // A league ERA of 0 counts as none at hand, so the line gets 100 and not 0.
    history->pitching[0].era = 0;
    PITCHING_STATS line;
    line.league_id = LEAGUE_ID;
    line.year = HISTORY_YEAR;
    line.team_id = 1;
    line.era = 2.0;
    line.calc_era_plus();
    EXPECT_DOUBLE_EQ(line.era_plus, 100);

    line.league_id = 99;
    line.calc_era_plus();
    EXPECT_DOUBLE_EQ(line.era_plus, 100);
}

// A starter needs an inning for each of 162 games. A reliever needs 162 / 4, cut to 40, and counts
// as one only when starts are less than half his games: 15 of 30 is not enough, 15 of 31 is.
TEST_F(PitchingStatsLeague, RelieversQualifyForRateHighsWithAQuarterOfTheGames)
{
    struct CASE {
        int32_t g, gs, ip;
        bool qualifies;
    } cases[] = {
        {60, 0, 40, true},    // 162 / 4 = 40
        {60, 0, 39, false},
        {33, 33, 161, false},
        {33, 33, 162, true},
        {30, 15, 45, false},  // half his games starts: not mostly a reliever
        {31, 15, 45, true},
    };
    for (const CASE& c : cases) {
        PITCHING_STATS line;
        line.league_id = LEAGUE_ID;
        line.g = c.g;
        line.gs = c.gs;
        line.ip = c.ip;
        line.era = 2.5;
        line.k9 = 9;
        PITCHING_STATS highs;
        // ERA needs a value to beat, since lower is better, while k9 can start from 0. The games
        // counter rises even when the rates do not qualify.
        highs.era = 3.5;
        line.merge_season_highs(highs);
        EXPECT_DOUBLE_EQ(highs.era, c.qualifies ? 2.5 : 3.5) << c.g << " " << c.gs << " " << c.ip;
        EXPECT_DOUBLE_EQ(highs.k9, c.qualifies ? 9 : 0) << c.g << " " << c.gs << " " << c.ip;
        EXPECT_EQ(highs.g, c.g);
    }
}

TEST_F(PitchingStatsLeague, SeasonHighsTakeLowerRatesAndCountZeroAsNoValue)
{
    PITCHING_STATS highs;
    highs.era = 3.0;
    highs.r9 = 12;

    PITCHING_STATS perfect;
    perfect.league_id = LEAGUE_ID;
    perfect.ip = 170;
    // An ERA of 0 does beat 3.0, but once in highs it reads as no value yet, so the later 2.75
    // replaces it although it is worse.
    perfect.era = 0.0;
    perfect.r9 = 14;  // worse, and unqualified rates need no innings
    perfect.merge_season_highs(highs);
    EXPECT_DOUBLE_EQ(highs.era, 0.0);
    EXPECT_DOUBLE_EQ(highs.r9, 12);

    PITCHING_STATS later = perfect;
    later.era = 2.75;
    later.merge_season_highs(highs);
    EXPECT_DOUBLE_EQ(highs.era, 2.75);

    // Innings compare with 0.3 per third and move together.
    PITCHING_STATS innings;
    // 170 innings and 2 thirds compare as 170.6, above 170.0, and 171.0 then beats that. Taking
    // the two counters apart would leave 171 with 2 thirds, a line nobody pitched.
    innings.ip = 170;
    innings.ipf = 2;
    innings.merge_season_highs(highs);
    EXPECT_EQ(highs.ip, 170);
    EXPECT_EQ(highs.ipf, 2);
    innings.ip = 171;
    innings.ipf = 0;
    innings.merge_season_highs(highs);
    EXPECT_EQ(highs.ip, 171);
    EXPECT_EQ(highs.ipf, 0);
    // The league found is written into the line itself, not just used for the comparison.
    EXPECT_EQ(innings.league_id, LEAGUE_ID);  // unknown league: the first one
}

// A total that takes its lines' counters alone and derives the rates after
// the last reads exactly as one that derived them at every add, total bases
// allowed and run support included; the first lines have no out or at-bat.
TEST(PitchingStats, CountsAddedAloneDeriveTheRatesEveryAddWouldHave)
{
    std::vector<BASIC_PITCHING_STATS> plays(6);
    plays[0].bf = 1, plays[0].bb = 1, plays[0].iw = 1;
    plays[1].r = 1, plays[1].er = 1, plays[1].rs = 1;
    plays[2].bf = 1, plays[2].ab = 1, plays[2].ha = 1, plays[2].da = 1, plays[2].tb = 2;
    // The first out of the sequence. Until here every_add has no innings and keeps its 4.5; the
    // third of this play and the two of the last make one full inning.
    plays[3].bf = 1, plays[3].ab = 1, plays[3].k = 1, plays[3].ipf = 1;
    plays[4].g = 1, plays[4].gs = 1, plays[4].w = 1, plays[4].qs = 1;
    plays[5].bf = 1, plays[5].ab = 1, plays[5].ha = 1, plays[5].hra = 1, plays[5].ipf = 2, plays[5].gb = 1;
    PITCHING_STATS every_add, counts_alone;
    every_add.era = counts_alone.era = 4.5;  // a stored value the first plays keep
    for (const BASIC_PITCHING_STATS& play : plays) {
        every_add.add_game_stats(play);
        counts_alone.add_game_counts(play);
    }
    counts_alone.derive_added_rates();
    for (int32_t PITCHING_STATS::*counter : {&PITCHING_STATS::ip, &PITCHING_STATS::ipf, &PITCHING_STATS::ab,
                                               &PITCHING_STATS::tb, &PITCHING_STATS::ha, &PITCHING_STATS::er})
        EXPECT_EQ(counts_alone.*counter, every_add.*counter);
    // Compared for exact equality, not within a tolerance: the same counters must go through the
    // same arithmetic, so even the last bit has to agree.
    for (double PITCHING_STATS::*rate :
         {&PITCHING_STATS::era, &PITCHING_STATS::h9, &PITCHING_STATS::k9, &PITCHING_STATS::fip, &PITCHING_STATS::whip,
          &PITCHING_STATS::avg, &PITCHING_STATS::slg, &PITCHING_STATS::obp, &PITCHING_STATS::babip,
          &PITCHING_STATS::rsg, &PITCHING_STATS::qsp, &PITCHING_STATS::winp, &PITCHING_STATS::gbfbp})
        EXPECT_EQ(counts_alone.*rate, every_add.*rate);
    EXPECT_EQ(every_add.ip, 1);
    // Total bases are derived, not summed from the lines: 2 hits + 1 double + 3 x 1 home run = 6,
    // while the tb values stored in the plays add up to 2.
    EXPECT_EQ(every_add.tb, 6);
}

// 5 and 2 thirds plus 3 and 2 make 8 and 4 thirds, which carry to 9 and 1, here through add_stats
// and not a stored line.
TEST(PitchingStats, AddingLinesCarriesTheThirds)
{
    PITCHING_STATS total;
    total.ip = 5;
    total.ipf = 2;
    PITCHING_STATS line;
    line.ip = 3;
    line.ipf = 2;
    total.add_stats(line);
    EXPECT_EQ(total.ip, 9);
    EXPECT_EQ(total.ipf, 1);
}
