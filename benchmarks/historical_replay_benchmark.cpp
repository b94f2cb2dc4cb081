// A historical league's load of its real transactions: a generated
// historical_transactions.hvx of 300,000 records over many seasons, 2,000 of
// them in the league's season, against a database of 20,000 players. The
// file is written into a temporary folder and removed afterwards.
// Goal: under 0.5 s.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/historical/db_entry.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// The file opens with this number as its record count, and the write loop runs up to the same
// constant, so the two stay equal.
constexpr int32_t RECORDS = 300000;
constexpr int32_t IN_SEASON = 2000;
constexpr int32_t PLAYERS = 20000;
constexpr int16_t SEASON = 1962;
constexpr const char* CODES[] = {"T", "F", "R", "P", "W", "Z", "XP", "lr", "D", "J"};

// Gives record i and player n the same text, "pl7x01" for 7, which is what lets the generated
// records refer to the generated players.
std::string player_hist_id(int32_t n)
{
    return "pl" + std::to_string(n) + "x01";
}

bool write_transactions(const fs::path& file)
{
    MEMORY_DEVICE device;
    write_long(&device, RECORDS);
    // One entry serves all records; set_text gives it the next line before each put.
    DB_ENTRY entry;
    // The season's records are spread through the file among the others.
    const int32_t every = RECORDS / IN_SEASON;
    for (int32_t i = 0; i < RECORDS; ++i) {
        const bool in_season = i % every == 0;
        // Other records cycle through 1871 to 2010, and years from SEASON on move up by one, so
        // none lands in SEASON: i % 140 = 90 gives 1961, but 91 gives 1963. Exactly the multiples
        // of 300000 / 2000 = 150 carry 1962.
        const int32_t year = in_season ? SEASON : 1871 + i % 140 + (1871 + i % 140 >= SEASON ? 1 : 0);
        // Months run from 4 to 9 and days from 1 to 28, so each pair is a real date in any year.
        const std::string text = player_hist_id(i % PLAYERS) + "\t" + std::to_string(4 + i % 6) + "/" +
                                 std::to_string(1 + i % 28) + "/" + std::to_string(year) + "\t" +
                                 CODES[i % 10] + "\tCLB" + std::to_string(i % 30) + "\tCLB" +
                                 std::to_string((i + 7) % 30) + "\t";
        if (!entry.set_text(0, text.c_str()) || !entry.put_to_data_device(&device))
            return false;
    }
    FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(device.data(), 1, device.size(), out) == static_cast<size_t>(device.size());
    // fclose comes first so that the file is closed even after a short write; its result counts
    // too, because buffered bytes may fail only then.
    return std::fclose(out) == 0 && written;
}

void BM_LoadHistoricalTransactions(benchmark::State& state)
{
    // mkdtemp replaces the X's in place, so this must be a writable array, and made points into
    // it.
    char pattern[] = "/tmp/duva_historical_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root(made);
    if (!write_transactions(root / "historical_transactions.hvx")) {
        state.SkipWithError("could not write the file");
        return;
    }
    state.counters["MB"] = double(fs::file_size(root / "historical_transactions.hvx")) / 1e6;

    DATABASE* saved = current_database;
    auto* database = new DATABASE("Bench.lg");
    database->world = new WORLD(database);
    current_database = database;
    database->world->current_date.set_date(3, SEASON, 1);
    for (int32_t n = 0; n < PLAYERS; ++n) {
        auto* player = new PLAYER;
        database->players.add(player);
        // The count already includes the player just added, so ids start at 1.
        player->id = database->players.count;
        player->historical_id.set(player_hist_id(n).c_str());
    }
    auto* league = new LEAGUE;
    league->league_id = 1;
    league->historical_league = 1;
    league->historical_year = SEASON;
    league->historical_import_path.set(root.string().c_str());
    database->world->leagues.add(league);

    int32_t kept = 0;
    for (auto _ : state) {
        league->load_historical_transactions(true);
        kept = league->historical_transactions.count;
    }
    state.counters["kept"] = double(kept);
    // The global is put back before the delete, so it never points at a freed database.
    current_database = saved;
    delete database;
    std::error_code ignored;
    // With the error code argument a failed removal is ignored instead of thrown.
    fs::remove_all(root, ignored);
}
// The fixed count keeps the library from choosing its own number of loads.
BENCHMARK(BM_LoadHistoricalTransactions)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
