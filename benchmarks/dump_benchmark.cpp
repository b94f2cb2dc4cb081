// Rows of a 100-column table of every column type written as MySQL
// extended inserts to a file (goals: 50,000 rows per second, no allocation
// per value).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "game_data_home.h"
#include "model/database/database.h"
#include "model/newgame/generated_season.h"
#include "platform/game_random.h"
#include "platform/option_list.h"
#include "model/exchange/db_dump_engine.h"
#include "model/exchange/sqldb_table.h"
#include "platform/folder.h"

namespace {

// Measures the MySQL dump at two scales: one table row refilled and written again and again, and a
// whole played season dumped to a folder. The first keeps one engine, one table and one scratch
// file for the whole run, and reads the allocation counter on both sides of the timed loop. The
// second creates and plays its season before the loop, then reads the clock itself around the
// dump, so its own counters cover that call alone.
void BM_WriteInsertRows(benchmark::State& state)
{
    const char* home = std::getenv("DUVA_HOME");
    // An unset and an empty DUVA_HOME both fall back to /tmp; the pointer is tested before its
    // first character is read. The added subfolder matters, because the whole of root is deleted
    // at the end.
    const std::filesystem::path root = std::filesystem::path(home && home[0] ? home : "/tmp") / "dump_benchmark";
    std::filesystem::create_directories(root);
    FOLDER folder;
    folder.set_path_if_exists(root.c_str());
    DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &folder, false, "db_dump_benchmark");
    engine.field_names = true;
    engine.extended_insert = true;
    engine.null_if_empty = true;
    // Columns take these types in turn by i % 8, both here and in set_row, so each setter meets a
    // column of its own type. Column 10, for example, is 10 % 8 = 2, SQL_FIELD_LONG. With 100
    // columns the first four types get 13 columns and the other four 12.
    constexpr int32_t types[] = {SQL_FIELD_FLAG, SQL_FIELD_TEXT, SQL_FIELD_LONG, SQL_FIELD_BYTE,
                                 SQL_FIELD_SHORT, SQL_FIELD_DOUBLE, SQL_FIELD_DATE, SQL_FIELD_MEMO};
    SQLDB_TABLE table("every_type");
    // Built once and kept, so that set_row passes ready pointers and adds no string building of
    // its own to the allocation count.
    std::string names[100];
    for (int32_t i = 0; i < 100; i++) {
        names[i] = "column_" + std::to_string(i);
        table.add_field(names[i].c_str(), types[i % 8], 50, i == 0);
    }
    CALENDAR_DATE day;
    day.set_date(4, 2014, 1);
    engine.open_table_file("every_type");
    const auto set_row = [&](int32_t row) {
        for (int32_t i = 0; i < 100; i++) {
            const char* name = names[i].c_str();
            switch (types[i % 8]) {
            case SQL_FIELD_FLAG:
                table.set_byte(name, static_cast<uint8_t>(row & 1));
                break;
            case SQL_FIELD_TEXT:
                // The two texts bring a single quote, double quotes and the lone byte F1, which is
                // not valid UTF-8, so the writer meets more than plain letters. The hex escape
                // ends at the "o"; a following letter from a to f would be read as part of it.
                table.set_text(name, row & 1 ? "O'Brien" : "Mu\xF1oz \"the wall\"");
                break;
            case SQL_FIELD_LONG:
                table.set_long(name, row * 7919);
                break;
            case SQL_FIELD_BYTE:
                // The cast keeps the low eight bits, so row 300 stores 44.
                table.set_byte(name, static_cast<uint8_t>(row));
                break;
            case SQL_FIELD_SHORT:
                table.set_short(name, static_cast<int16_t>(row));
                break;
            case SQL_FIELD_DOUBLE:
                table.set_double(name, row * 0.001);
                break;
            case SQL_FIELD_DATE:
                table.set_date(name, day);
                break;
            default:
                table.set_text(name, "A longer text of a message body.\nWith a second line.");
            }
        }
        engine.write_insert(&table);
    };
    // Warm the reused texts up to a whole statement.
    for (int32_t row = 0; row < 2000; row++)
        set_row(row);
    int64_t rows = 0;
    // Read after the warm-up rows, whose allocations therefore stay out of the figure.
    const int64_t before = allocations.load();
    for (auto _ : state) {
        set_row(static_cast<int32_t>(rows));
        rows++;
    }
    const int64_t allocated = allocations.load() - before;
    // The null table stands for no row. It comes after the last row and before the file is closed,
    // and after the allocation count has been taken.
    engine.write_insert(nullptr);
    engine.close_table_file();
    state.SetItemsProcessed(rows);
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
    // Each row sets 100 values, so 5,000 allocations over 1,000 rows would give 0.05.
    state.counters["allocs_per_value"] = static_cast<double>(allocated) / static_cast<double>(rows * 100);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_WriteInsertRows);

// The end-to-end game after its season (the FBL and its Triple A), all 66
// tables written as MySQL files, the game logs with argument 1 (goal
// without them: 2 s); rows a second.
void BM_DumpGameToFiles(benchmark::State& state)
{
    const GAME_DATA_HOME home("dump_game_bench");
    if (!home.failure.empty()) {
        state.SkipWithError(home.failure.c_str());
        return;
    }
    // Seeded before the season is created, so that creation and play start from the same point of
    // the random sequence in each run.
    duva_srand(130);
    GENERATED_SEASON season;
    std::string failure;
    if (!season.create_and_start(&failure) || !season.play_season([] {}, &failure)) {
        state.SkipWithError(failure.c_str());
        return;
    }
    FOLDER out;
    std::filesystem::create_directories(home.root / "dump");
    out.set_path_if_exists((home.root / "dump").c_str());
    int64_t rows = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        // A new engine for each pass starts lines_written afresh, so adding it to rows counts no
        // line twice. Its construction and settings come before the clock is read.
        DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, false, "dump_game_benchmark");
        engine.settings->set_state(71, 1);  // the scouted ratings too
        engine.settings->set_state(80, static_cast<int32_t>(state.range(0)));  // the game logs
        const auto began = std::chrono::steady_clock::now();
        engine.dump();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        rows += engine.lines_written;
    }
    // A clock reading of zero is replaced by 1.0 to avoid dividing by zero.
    state.counters["rows_per_s"] = static_cast<double>(rows) / (seconds > 0.0 ? seconds : 1.0);
    state.counters["seconds"] = seconds / static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
    season.database->close_database();
    delete season.database;
    // Cleared so that code running later in the process does not find a pointer to the deleted
    // database.
    current_database = nullptr;
}
BENCHMARK(BM_DumpGameToFiles)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
