// Loading the comma-separated tables of a new historical league: generated
// files of 20,000 Master rows and 100,000 rows each of Batting, Pitching and
// Fielding over the seasons 1871 to 2012, the other tables empty, for the
// season 1962. The files are written into a temporary folder at run time and
// removed afterwards. Goal: under 1 s.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t MASTER_ROWS = 20000;
constexpr int32_t TABLE_ROWS = 100000;
constexpr int32_t SEASON = 1962;

std::string player_id(int32_t n)
{
    return "pl" + std::to_string(n) + "x01";
}

// A player's seasons follow each other, so each id has its years together
// as in the real files.
int32_t year_of_row(int32_t row)
{
    return 1871 + (row / 5) % 142;
}

bool write_file(const fs::path& file, int32_t rows, std::string (*line)(int32_t))
{
    FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out)
        return false;
    bool written = true;
    for (int32_t i = 0; i < rows && written; ++i) {
        const std::string text = line(i) + "\n";
        written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    }
    return std::fclose(out) == 0 && written;
}

std::string master_line(int32_t i)
{
    std::string line = std::to_string(i + 1) + "," + player_id(i) + "," + (i % 50 == 0 ? player_id(i) : "") +
                       ",,1940,7,12,USA,PA,Pittsburgh,,,,,,,First" + std::to_string(i) + ",Last" +
                       std::to_string(i) + ",Given Names,185,73,R,R,";
    return line + "4/1/" + std::to_string(year_of_row(i * 5)) + ",9/30/1975,,,\"Somewhere, PA\"";
}

std::string batting_line(int32_t i)
{
    return player_id((i / 5) % MASTER_ROWS) + "," + std::to_string(year_of_row(i)) +
           ",1,CLB" + std::to_string(i % 30) + ",NL,140,520,75,150,28,5,18,80,10,5,60,90,5,3,2,4,10";
}

std::string pitching_line(int32_t i)
{
    return player_id((i / 5 + 7) % MASTER_ROWS) + "," + std::to_string(year_of_row(i)) +
           ",1,CLB" + std::to_string(i % 30) + ",NL,12,10,33,32,5,1,0,650,210,90,20,70,150,0.250,3.74,2,5,800";
}

std::string fielding_line(int32_t i)
{
    return player_id((i / 5) % MASTER_ROWS) + "," + std::to_string(year_of_row(i)) + ",1,CLB" +
           std::to_string(i % 30) + ",NL,SS,140,135,3600,250,420,15,80,,,,";
}

const char* const EMPTY_TABLES[] = {"FieldingOF.csv",  "Fielding2.csv",      "AllstarFull.csv",
                                    "UniNumbers.csv",  "AwardsPlayers.csv", "HallOfFame.csv",
                                    "Managers.csv"};

void BM_LoadLeagueTables(benchmark::State& state)
{
    char pattern[] = "/tmp/duva_historical_csv_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root(made);
    bool written = write_file(root / "Master.csv", MASTER_ROWS, master_line) &&
                   write_file(root / "Batting.csv", TABLE_ROWS, batting_line) &&
                   write_file(root / "Pitching.csv", TABLE_ROWS, pitching_line) &&
                   write_file(root / "Fielding.csv", TABLE_ROWS, fielding_line);
    for (const char* name : EMPTY_TABLES)
        written = written && write_file(root / name, 0, nullptr);
    if (!written) {
        state.SkipWithError("could not write the files");
        std::error_code ignored;
        fs::remove_all(root, ignored);
        return;
    }

    DATABASE* saved = current_database;
    auto* database = new DATABASE("Bench.lg");
    database->world = new WORLD(database);
    current_database = database;
    database->historical_import.hist_folder.set_path_if_exists(root.string().c_str());
    database->historical_import.hist_year = SEASON;

    int32_t kept = 0;
    int32_t players = 0;
    bool loaded = true;
    for (auto _ : state) {
        HISTORICAL_IMPORTER importer(database);
        loaded = importer.load_league_tables(0) && loaded;
        kept = importer.batting_rows.count + importer.pitching_rows.count + importer.fielding_rows.count +
               importer.master_rows.count;
        players = importer.player_ids.count;
    }
    if (!loaded)
        state.SkipWithError("the tables did not load");
    const double rows = MASTER_ROWS + 3.0 * TABLE_ROWS;
    state.counters["rows_per_s"] =
        benchmark::Counter(rows * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["kept"] = double(kept);
    state.counters["players"] = double(players);
    current_database = saved;
    delete database;
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
BENCHMARK(BM_LoadLeagueTables)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
