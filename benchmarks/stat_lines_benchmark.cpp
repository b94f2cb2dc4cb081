// The statistic lines' totals: a season total of a player, team or league is
// cleared and fed one compact line after another, an aggregate is added
// into another, a 162-game pace is worked out, the rows of the dump are
// copied and every statistic code is looked up. One iteration is one
// player's season of 30 batting, 30 pitching and 9 fielding lines; nothing
// allocates.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <cstdint>
#include <vector>

#include "model/exchange/sqldb_table.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/stat_compare.h"
#include "model/player/stat_records.h"
#include "model/player/stat_sql_rows.h"

namespace {

constexpr int LINES = 30;

// A row that only sums what it is given, as cheap as a row can be.
class SUM_ROW : public SQLDB_TABLE {
public:
    bool set_byte(const char*, uint8_t value) override { return add(value); }
    bool set_long(const char*, int32_t value) override { return add(value); }
    bool set_double(const char*, double value) override { return add(value); }
    bool set_text(const char*, const char*) override { return true; }
    double sum = 0;

private:
    bool add(double value)
    {
        sum += value;
        return true;
    }
};

struct SEASON {
    std::vector<BASIC_BATTING_STATS> batting{LINES};
    std::vector<BASIC_PITCHING_STATS> pitching{LINES};
    std::vector<BASIC_FIELDING_STATS> fielding{9};

    SEASON()
    {
        for (int i = 0; i < LINES; ++i) {
            BASIC_BATTING_STATS& b = batting[i];
            b.year = 2025;
            b.team_id = 1 + i % 3;
            b.league_id = 1;
            b.split_id = 1;
            b.pa = int16_t(4 + i % 2);
            b.ab = int16_t(3 + i % 2);
            b.h = int16_t(i % 3);
            b.d = uint8_t(i % 5 == 0);
            b.hr = uint8_t(i % 7 == 0);
            b.bb = int16_t(i % 4 == 0);
            b.k = int16_t(i % 2);
            b.g = 1;
            b.vorp = 0.1 * (i % 3);
            BASIC_PITCHING_STATS& p = pitching[i];
            p.year = 2025;
            p.team_id = 1 + i % 3;
            p.league_id = 1;
            p.split_id = 1;
            p.ip = int16_t(i % 7);
            p.ipf = uint8_t(i % 3);
            p.bf = int16_t(20 + i % 9);
            p.ab = int16_t(18 + i % 7);
            p.ha = int16_t(i % 8);
            p.er = int16_t(i % 4);
            p.k = int16_t(i % 9);
            p.bb = int16_t(i % 3);
            p.g = 1;
        }
        for (int i = 0; i < 9; ++i) {
            BASIC_FIELDING_STATS& f = fielding[i];
            f.year = 2025;
            f.position = int16_t(1 + i);
            f.g = int16_t(10 + i);
            f.po = int16_t(20 + i);
            f.a = int16_t(5 + i);
            f.tc = int16_t(26 + i);
            f.ip = int16_t(80 + i);
        }
    }
};

void BM_StatLineTotals(benchmark::State& state)
{
    SEASON season;
    BATTING_STATS batting, batting_career, pace;
    PITCHING_STATS pitching, pitching_career;
    FIELDING_STATS fielding;
    SUM_ROW row;
    const int64_t before = allocations.load();
    for (auto _ : state) {
        batting.clear();
        pitching.clear();
        fielding.clear();
        for (const BASIC_BATTING_STATS& line : season.batting)
            batting.add_game_stats(line);
        for (const BASIC_PITCHING_STATS& line : season.pitching)
            pitching.add_game_stats(line);
        for (const BASIC_FIELDING_STATS& line : season.fielding)
            fielding.add_with_zone_rating(line);
        batting_career.add_stats(batting);
        pitching_career.add_stats(pitching);
        batting.scale_to_162_games(pace);
        sqldb_copy_values_into_table_object(&row, batting);
        sqldb_copy_values_into_table_object(&row, pitching);
        double value = 0;
        for (int32_t code = 501; code <= 538; ++code)
            if (get_player_line_value(batting, code, &value))
                row.sum += value;
        for (int32_t code = 601; code <= 670; ++code)
            if (get_player_line_value(pitching, code, &value))
                row.sum += value;
        benchmark::DoNotOptimize(row.sum);
        benchmark::DoNotOptimize(pace.pa);
    }
    state.counters["allocs"] = double(allocations.load() - before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StatLineTotals);

}  // namespace
