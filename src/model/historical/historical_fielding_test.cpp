#include "model/historical/historical_fielding.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "platform/game_random.h"

namespace {

void add_line(PTRARRAY* lines, int16_t year, uint8_t position, int16_t games, int32_t innings = -1)
{
    BASIC_FIELDING_STATS* line = new BASIC_FIELDING_STATS();
    line->year = year;
    line->position = position;
    line->g = games;
    line->ip = innings < 0 ? games * 9 : innings;
    lines->add(line);
}

// An imported record with one factor set; the others are league average.
void add_record(PLAYER* player, int16_t year, uint8_t position, int16_t weight, int32_t value, double factor)
{
    REAL_FIELDING_RATINGS* r = new REAL_FIELDING_RATINGS();
    r->year = year;
    r->line_code = position;
    r->imported_count = weight;
    for (double& v : r->imported_values)
        v = 1.0;
    r->imported_values[5] = 0.98;
    r->imported_values[value] = factor;
    player->real_fielding_ratings.add(r);
}

void add_batting_season(PLAYER* player, int16_t year)
{
    BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS();
    line->year = year;
    player->real_batting_lines.add(line);
}

// League totals of positions 0..9 with every fielding percentage unset.
class TOTALS {
public:
    TOTALS()
    {
        for (int32_t p = 0; p < 10; ++p)
            lines[p] = &storage[p];
    }
    FIELDING_STATS storage[10];
    FIELDING_STATS* lines[10] = {};
};

std::vector<int32_t> ratings(const PLAYER& p)
{
    const FIELDING_RATINGS& r = p.internal_fielding_ratings;
    return {r.infield_range, r.infield_arm, r.turn_doubleplay, r.outfield_range, r.outfield_arm,
            r.catcher_arm,   r.catcher_ability, r.infield_error, r.outfield_error};
}

TEST(HistoricalFielding, TheBasisChoosesTheLinesAndThePosition)
{
    const struct {
        int32_t basis;
        int32_t position;
    } cases[] = {{0, 6}, {1, 4}, {2, 3}};
    for (const auto& c : cases) {
        PLAYER player;
        player.position = 7;
        add_line(&player.real_fielding_lines, 1950, 6, 50);
        add_line(&player.real_fielding_lines, 1949, 4, 40);
        add_line(&player.real_fielding_lines, 1951, 4, 40);
        add_line(&player.real_fielding_lines, 1940, 3, 200);
        TOTALS totals;
        calc_fielding_ratings_from_stats(&player, 1950, c.basis, 0, totals.lines);
        EXPECT_EQ(player.position, c.position) << "basis " << c.basis;
        EXPECT_EQ(player.fielding_experience[c.position], 200) << "basis " << c.basis;
        // Unset league percentages take the position's usual one.
        EXPECT_DOUBLE_EQ(totals.storage[6].pct, 0.972);
        EXPECT_DOUBLE_EQ(totals.storage[0].pct, 0.0);
    }
}

TEST(HistoricalFielding, PrimaryPositionTies)
{
    const struct {
        std::initializer_list<std::pair<uint8_t, int16_t>> games;
        int32_t position;
    } cases[] = {
        {{{8, 100}, {9, 100}}, 8},
        {{{9, 100}, {8, 100}}, 8},
        {{{6, 100}, {4, 100}}, 4},
        {{{6, 100}, {1, 120}}, 1},
        {{{6, 100}, {1, 100}}, 6},
    };
    for (const auto& c : cases) {
        PLAYER player;
        player.position = 3;
        for (const auto& g : c.games)
            add_line(&player.real_fielding_lines, 1960, g.first, g.second);
        calc_fielding_ratings_from_stats(&player, 1960, 0, 0, TOTALS().lines);
        EXPECT_EQ(player.position, c.position) << int(c.games.begin()->first);
    }
}

TEST(HistoricalFielding, ASeasonWithoutFielding)
{
    // He played on: rated from his whole career.
    PLAYER later;
    later.position = 5;
    add_batting_season(&later, 1960);
    add_batting_season(&later, 1962);
    add_line(&later.real_fielding_lines, 1962, 8, 120);
    calc_fielding_ratings_from_stats(&later, 1960, 0, 0, TOTALS().lines);
    EXPECT_EQ(later.position, 8);
    EXPECT_GT(later.internal_fielding_ratings.outfield_range, 20);

    // His last season: nothing changes and nothing is drawn.
    PLAYER last;
    last.position = 5;
    last.internal_fielding_ratings.infield_range = 77;
    add_batting_season(&last, 1962);
    add_line(&last.real_fielding_lines, 1955, 8, 120);
    const int32_t script[] = {12345};
    set_random_script(script, 1);
    calc_fielding_ratings_from_stats(&last, 1962, 0, 0, TOTALS().lines);
    EXPECT_EQ(last.position, 5);
    EXPECT_EQ(ratings(last), (std::vector<int32_t>{77, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(duva_rand(), 12345);  // the script is still there
    set_random_script(nullptr, 0);
}

TEST(HistoricalFielding, InfieldScalesAndRegression)
{
    // A shortstop: (range factor, record weight) -> infield range, with
    // N = 1400 for one season. A weight of 700 halves the distance from 1.0.
    const struct {
        double factor;
        int16_t weight;
        int32_t range;
    } cases[] = {{1.0, 1400, 134}, {1.2, 1400, 199}, {1.2, 700, 175}, {0.8, 1400, 81}, {1.2, 0, 134}};
    for (const auto& c : cases) {
        PLAYER player;
        player.position = 6;
        add_line(&player.real_fielding_lines, 1970, 6, 150);
        add_record(&player, 1970, 6, c.weight, 0, c.factor);
        calc_fielding_ratings_from_stats(&player, 1970, 0, 0, TOTALS().lines);
        EXPECT_EQ(player.internal_fielding_ratings.infield_range, c.range) << c.factor << " " << c.weight;
    }

    // League-average range and a league-average fielding percentage (0.972
    // at short) with full weight: range, arm and double play from 100, the
    // error rating from 100.
    PLAYER average;
    average.position = 6;
    add_line(&average.real_fielding_lines, 1970, 6, 150);
    add_record(&average, 1970, 6, 1400, 5, 0.972);
    calc_fielding_ratings_from_stats(&average, 1970, 0, 0, TOTALS().lines);
    const FIELDING_RATINGS& r = average.internal_fielding_ratings;
    EXPECT_EQ((std::vector<int32_t>{r.infield_range, r.infield_arm, r.turn_doubleplay, r.infield_error}),
              (std::vector<int32_t>{134, 123, 123, 118}));

    // A first baseman's range base is divided by his height factor, held
    // to 0.7..1.2.
    const struct {
        int16_t height;
        int32_t range;
    } heights[] = {{200, 46}, {230, 46}, {180, 69}, {190, 55}};
    for (const auto& h : heights) {
        PLAYER first;
        first.position = 3;
        first.height = h.height;
        add_line(&first.real_fielding_lines, 1970, 3, 150);
        add_record(&first, 1970, 3, 1400, 0, 1.0);
        calc_fielding_ratings_from_stats(&first, 1970, 0, 0, TOTALS().lines);
        EXPECT_EQ(first.internal_fielding_ratings.infield_range, h.range) << h.height;
    }

    // Over three seasons the range comes from the season's three-season
    // factor, and N is 2800.
    PLAYER three;
    three.position = 6;
    add_line(&three.real_fielding_lines, 1970, 6, 150);
    add_record(&three, 1969, 6, 2800, 0, 0.5);  // not read for range
    add_record(&three, 1970, 6, 2800, 1, 1.0);
    calc_fielding_ratings_from_stats(&three, 1970, 1, 0, TOTALS().lines);
    EXPECT_EQ(three.internal_fielding_ratings.infield_range, 134);
}

TEST(HistoricalFielding, SecondaryPositionsAndMissingGroups)
{
    // 3B with exactly a twentieth of his field innings is not rated; with
    // more it is, and no better than its base.
    for (int32_t third : {50, 51}) {
        PLAYER player;
        player.position = 6;
        add_line(&player.real_fielding_lines, 1980, 6, 100, 1000 - third);
        add_line(&player.real_fielding_lines, 1980, 5, 6, third);
        calc_fielding_ratings_from_stats(&player, 1980, 0, 0, TOTALS().lines);
        EXPECT_EQ(player.fielding_experience[6], 200);
        if (third == 50)
            EXPECT_EQ(player.fielding_experience[5], 0);
        else
            EXPECT_GT(player.fielding_experience[5], 0);
    }

    // Only outfield data: the infield group gets four values 1..20, the
    // catcher nothing.
    PLAYER outfielder;
    outfielder.position = 9;
    add_line(&outfielder.real_fielding_lines, 1980, 9, 150);
    add_record(&outfielder, 1980, 9, 1400, 2, 1.3);  // arm 130
    calc_fielding_ratings_from_stats(&outfielder, 1980, 0, 0, TOTALS().lines);
    const FIELDING_RATINGS& r = outfielder.internal_fielding_ratings;
    for (int32_t v : {r.infield_range, r.infield_arm, r.turn_doubleplay, r.infield_error}) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 20);
    }
    EXPECT_EQ((std::vector<int32_t>{r.outfield_range, r.outfield_arm, r.catcher_arm, r.catcher_ability}),
              (std::vector<int32_t>{100, 130, 0, 0}));

    // A catcher of league-average factors.
    PLAYER catcher;
    catcher.position = 2;
    add_line(&catcher.real_fielding_lines, 1980, 2, 120);
    add_record(&catcher, 1980, 2, 1400, 3, 1.0);
    calc_fielding_ratings_from_stats(&catcher, 1980, 0, 0, TOTALS().lines);
    EXPECT_EQ(catcher.internal_fielding_ratings.catcher_ability, 120);
    EXPECT_EQ(catcher.internal_fielding_ratings.catcher_arm, 100);
    EXPECT_EQ(catcher.fielding_experience[2], 200);

    // A designated hitter who never fielded keeps his position and gets
    // only rolled ratings; one who fielded becomes that fielder.
    PLAYER dh;
    dh.position = 10;
    add_line(&dh.real_fielding_lines, 1980, 10, 140);
    calc_fielding_ratings_from_stats(&dh, 1980, 0, 0, TOTALS().lines);
    EXPECT_EQ(dh.position, 10);
    EXPECT_LE(dh.internal_fielding_ratings.infield_range, 20);
    EXPECT_LE(dh.internal_fielding_ratings.outfield_range, 20);
    add_line(&dh.real_fielding_lines, 1980, 7, 20);
    calc_fielding_ratings_from_stats(&dh, 1980, 0, 0, TOTALS().lines);
    EXPECT_EQ(dh.position, 7);
    EXPECT_EQ(dh.fielding_experience[7], 200);

    // Damaged records (an absurd factor, a line of an unknown code) stay
    // within the scales.
    PLAYER damaged;
    damaged.position = 6;
    add_line(&damaged.real_fielding_lines, 1980, 6, 150);
    add_line(&damaged.real_fielding_lines, 1980, 200, 150);
    add_record(&damaged, 1980, 6, 1400, 0, 1e300);
    add_record(&damaged, 1980, 6, 1400, 5, -1e300);
    calc_fielding_ratings_from_stats(&damaged, 1980, 0, 0, TOTALS().lines);
    EXPECT_EQ(damaged.internal_fielding_ratings.infield_range, 199);
    EXPECT_GE(damaged.internal_fielding_ratings.infield_error, 1);
}

}  // namespace
