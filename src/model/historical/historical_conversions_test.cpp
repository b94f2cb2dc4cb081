#include "model/historical/historical_conversions.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/rates.h"

namespace {

BATTING_STATS batting(int32_t ab, int32_t h, int32_t d, int32_t t, int32_t hr, int32_t bb, int32_t k, int32_t hp)
{
    BATTING_STATS line;
    line.ab = ab;
    line.h = h;
    line.d = d;
    line.t = t;
    line.hr = hr;
    line.bb = bb;
    line.k = k;
    line.hp = hp;
    line.pa = ab + bb + hp;
    return line;
}

std::vector<int32_t> counts(const BATTING_STATS& l)
{
    return {l.ab, l.h, l.d, l.t, l.hr, l.bb, l.k, l.hp, l.pa};
}

std::vector<double> counts(const BATTING_RATES& r)
{
    return {r.at_bats, r.hits, r.doubles, r.triples, r.home_runs, r.walks, r.strikeouts, r.hit_by_pitch,
            r.plate_appearances};
}

TEST(EraNormalization, TableCoversTheSeasonsAndRepeatsItsEnds)
{
    EXPECT_EQ(find_era_totals(1869), nullptr);
    EXPECT_EQ(find_era_totals(2013), nullptr);
    for (int32_t year = 1870; year <= 2012; ++year) {
        const ERA_TOTALS* y = find_era_totals(year);
        ASSERT_NE(y, nullptr) << year;
        for (int32_t v : {y->at_bats, y->hits, y->doubles, y->triples, y->home_runs, y->walks, y->hit_batsmen,
                          y->strikeouts})
            EXPECT_GT(v, 0) << year;
    }
    // The seasons whose totals are known exactly.
    const struct {
        int32_t year;
        std::vector<int32_t> totals;
    } known[] = {
        {1870, {10822, 3101, 434, 239, 47, 393, 54, 175}},
        {1871, {10822, 3101, 434, 239, 47, 393, 54, 175}},
        {1884, {78873, 19136, 2790, 1258, 564, 3813, 394, 10007}},
        {1894, {57577, 17809, 2754, 1300, 629, 5868, 288, 3333}},
        {1908, {80680, 19279, 2523, 1001, 267, 5860, 767, 9110}},
        {1930, {86575, 25598, 4761, 1280, 1565, 7666, 405, 7936}},
        {1968, {108622, 25710, 3869, 697, 1995, 9156, 778, 19143}},
        {2000, {167290, 45246, 8902, 952, 5693, 18241, 1572, 31356}},
        {2009, {165849, 43524, 8737, 949, 5042, 16620, 1590, 33591}},
        {2010, {165849, 43524, 8737, 949, 5042, 16620, 1590, 33591}},
        {2011, {165353, 42554, 8486, 866, 4613, 15778, 1549, 34306}},
        {2012, {165251, 42063, 8261, 927, 4934, 14709, 1494, 36426}},
    };
    for (const auto& row : known) {
        const ERA_TOTALS* y = find_era_totals(row.year);
        EXPECT_EQ((std::vector<int32_t>{y->at_bats, y->hits, y->doubles, y->triples, y->home_runs, y->walks,
                                        y->hit_batsmen, y->strikeouts}),
                  row.totals)
            << row.year;
    }

    // A 2011 line is already neutral: only its plate appearances are rebuilt.
    BATTING_STATS neutral = batting(500, 140, 30, 3, 20, 50, 100, 5);
    neutral.pa = 1;
    normalize_batting_to_era(&neutral, 2011);
    EXPECT_EQ(counts(neutral), (std::vector<int32_t>{500, 140, 30, 3, 20, 50, 100, 5, 555}));

    const BATTING_STATS line = batting(500, 140, 30, 8, 12, 50, 60, 5);
    for (const auto& pair : {std::pair{1870, 1871}, std::pair{2010, 2009}}) {
        BATTING_STATS a = line, b = line;
        normalize_batting_to_era(&a, pair.first);
        normalize_batting_to_era(&b, pair.second);
        EXPECT_EQ(counts(a), counts(b)) << pair.first;
        EXPECT_NE(counts(a), counts(line)) << pair.first;
    }
    for (int32_t year : {1869, 2013}) {
        BATTING_STATS outside = line;
        outside.pa = 7;
        normalize_batting_to_era(&outside, year);
        BATTING_STATS expected = line;
        expected.pa = 7;
        EXPECT_EQ(counts(outside), counts(expected)) << year;
    }
}

TEST(EraNormalization, EarlyEraLimits)
{
    // 1908: 2 home runs become 17 on the neutral scale, then the low-homer
    // era halves them.
    BATTING_STATS deadball = batting(550, 150, 20, 8, 2, 40, 60, 5);
    normalize_batting_to_era(&deadball, 1908);
    EXPECT_EQ(deadball.hr, 9);

    // Before 1901 no more than 30 home runs per 550 at-bats survive.
    BATTING_STATS slugger = batting(550, 180, 30, 10, 40, 60, 30, 5);
    normalize_batting_to_era(&slugger, 1894);
    EXPECT_EQ(slugger.hr, 30);

    // Before 1920, more than 200 at-bats keep at most 160 strikeouts per 550.
    BATTING_STATS free_swinger = batting(550, 140, 20, 8, 3, 30, 100, 5);
    normalize_batting_to_era(&free_swinger, 1908);
    EXPECT_EQ(free_swinger.k, 160);
    BATTING_STATS part_timer = batting(200, 50, 8, 3, 1, 10, 40, 1);
    normalize_batting_to_era(&part_timer, 1908);
    EXPECT_GT(part_timer.k * 550 / 200, 160);

    // Before 1919 a pitcher allows at least 7 home runs per 550 at-bats
    // against, and at least one.
    const struct {
        int32_t at_bats, year, home_runs;
    } pitchers[] = {{550, 1908, 7}, {50, 1908, 1}, {10, 1908, 1}, {0, 1908, 0}};
    for (const auto& c : pitchers) {
        PITCHING_STATS p;
        p.ab = c.at_bats;
        p.bb = 10;
        normalize_pitching_to_era(&p, c.year);
        EXPECT_EQ(p.hra, c.home_runs) << c.at_bats;
        EXPECT_EQ(p.bf, p.ab + p.hp + p.bb);
    }
    // A pitcher's home runs take no low-homer factor: 2 in 1908 are 17.
    PITCHING_STATS deadball_pitcher;
    deadball_pitcher.ab = 550;
    deadball_pitcher.hra = 2;
    normalize_pitching_to_era(&deadball_pitcher, 1908);
    EXPECT_EQ(deadball_pitcher.hra, 17);
    PITCHING_STATS later;
    later.ab = 550;
    normalize_pitching_to_era(&later, 1930);
    EXPECT_EQ(later.hra, 0);
}

TEST(TopUp, BattingModes)
{
    const BATTING_STATS league = batting(550, 150, 30, 5, 20, 50, 100, 5);
    const BATTING_STATS player = batting(100, 30, 6, 1, 2, 10, 20, 1);

    // Mode 0: the player's own line per 550 at-bats.
    BATTING_RATES own;
    top_up_batting_line(550, 0, batting(275, 80, 15, 2, 10, 30, 50, 2), league, &own, false);
    EXPECT_EQ(counts(own), (std::vector<double>{550, 160, 30, 4, 20, 60, 100, 4, 614}));
    EXPECT_DOUBLE_EQ(own.avg, 160.0 / 550);
    EXPECT_DOUBLE_EQ(own.slg, (160.0 + 30 + 8 + 60) / 550);
    EXPECT_DOUBLE_EQ(own.obp, 224.0 / 614);

    // Mode 1 with a whole league season added (target 650 over 100 at-bats).
    BATTING_RATES adjusted;
    top_up_batting_line(650, 1, player, league, &adjusted, false);
    EXPECT_EQ(counts(adjusted), (std::vector<double>{550, 114, 25, 4, 13, 42, 118, 5, 597}));
    // Any other mode acts as 1.
    BATTING_RATES odd;
    top_up_batting_line(650, 7, player, league, &odd, false);
    EXPECT_EQ(counts(odd), counts(adjusted));

    // A pitcher's top-up hits less and strikes out more; in mode 1 its home
    // runs are halved again (a whole league season added here).
    BATTING_RATES pitcher;
    top_up_batting_line(550, 1, BATTING_STATS(), league, &pitcher, true);
    EXPECT_EQ(counts(pitcher), (std::vector<double>{550, 63, 14, 2, 4, 24, 200, 5, 579}));

    // Mode 2 weakens more than mode 1.
    BATTING_RATES weakened;
    top_up_batting_line(650, 2, player, league, &weakened, false);
    EXPECT_LT(weakened.hits, adjusted.hits);
    EXPECT_GT(weakened.strikeouts, adjusted.strikeouts);

    // A target not above the player's at-bats adds half a league season.
    BATTING_RATES half, explicit_half;
    top_up_batting_line(100, 1, player, league, &half, false);
    top_up_batting_line(375, 1, player, league, &explicit_half, false);
    EXPECT_EQ(counts(half), counts(explicit_half));

    // No at-bats at all: zero counts on the 550 scale.
    BATTING_RATES empty;
    top_up_batting_line(550, 0, BATTING_STATS(), league, &empty, false);
    EXPECT_EQ(counts(empty), (std::vector<double>{550, 0, 0, 0, 0, 0, 0, 0, 550}));
    EXPECT_EQ((std::vector<double>{empty.avg, empty.obp, empty.slg}), (std::vector<double>{0, 0, 0}));
}

TEST(TopUp, PitchingModes)
{
    const BATTING_STATS league = batting(550, 150, 30, 5, 20, 50, 100, 5);
    PITCHING_STATS pitcher;
    pitcher.ab = 550;
    pitcher.ip = 150;
    pitcher.hra = 15;
    pitcher.bb = 40;
    pitcher.hp = 4;

    // Never fewer than 5 strikeouts per 550 at-bats.
    PITCHING_RATES own;
    own.hits = 99;  // untouched
    top_up_pitching_line(550, 0, pitcher, league, &own, false);
    EXPECT_EQ((std::vector<double>{own.at_bats, own.home_runs, own.walks, own.strikeouts, own.hit_batsmen,
                                   own.plate_appearances, own.hits}),
              (std::vector<double>{550, 15, 40, 5, 4, 594, 99}));

    // A fielder who never pitched, weakened: 50 home runs, 10 strikeouts and
    // 100 walks of top-up.
    PITCHING_RATES fielder;
    top_up_pitching_line(550, 2, PITCHING_STATS(), league, &fielder, true);
    EXPECT_EQ((std::vector<double>{fielder.home_runs, fielder.strikeouts, fielder.walks, fielder.hit_batsmen}),
              (std::vector<double>{50, 10, 100, 5}));

    // Mode 1 over an empty record: the league line softened.
    PITCHING_RATES adjusted;
    top_up_pitching_line(550, 1, PITCHING_STATS(), league, &adjusted, false);
    EXPECT_EQ((std::vector<double>{adjusted.home_runs, adjusted.strikeouts, adjusted.walks, adjusted.hit_batsmen}),
              (std::vector<double>{24, 91, 59, 5}));

    // Nothing at all: the counts stand unscaled.
    PITCHING_RATES nothing;
    top_up_pitching_line(0, 0, PITCHING_STATS(), league, &nothing, false);
    EXPECT_EQ((std::vector<double>{nothing.at_bats, nothing.home_runs, nothing.strikeouts, nothing.plate_appearances}),
              (std::vector<double>{550, 0, 5, 550}));
}

}  // namespace
