// Loading the comma-separated tables of a new historical league: generated
// files of 20,000 Master rows and 100,000 rows each of Batting, Pitching and
// Fielding over the seasons 1871 to 2012, the other tables empty, for the
// season 1962. The files are written into a temporary folder at run time and
// removed afterwards. Goal: under 1 s.
//
// Converting that folder into historical_database.hvx (BM_ConvertDb), and
// loading a generated container of 1,000,000 records and filing them for
// 1927 (BM_LoadHvx, goal: 1.5 s).
//
// Importing a historical league end to end from its comma-separated
// tables: a generated season of 16 clubs with 40 players each, every player
// with five seasons of lines, one opening manager a club. Each run builds
// the league, its rosters and managers in a new database. Goal: 2 s.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/historical/db_entry.h"
#include "model/historical/historical_importer.h"
#include "model/historical/hvx_conversion.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"

namespace fs = std::filesystem;

namespace {

// The row counts fit together: 100,000 rows at five rows a player is exactly the 20,000 players of
// Master, so every batting row finds its player. Changing one count alone leaves players without
// rows or gives some a second block.
constexpr int32_t MASTER_ROWS = 20000;
constexpr int32_t TABLE_ROWS = 100000;
constexpr int32_t SEASON = 1962;

// Every table builds its player ids here, so the rows of one player match across the files: player
// 91 is pl91x01 in Master, Batting and Fielding alike.
std::string player_id(int32_t n)
{
    return "pl" + std::to_string(n) + "x01";
}

// A player's seasons follow each other, so each id has its years together
// as in the real files.
int32_t year_of_row(int32_t row)
{
    // Five rows in a row share one year, and after 142 years the count starts again at 1871. Rows
    // 455 to 459 give 455 / 5 = 91 and so 1962; row 710 gives 142 % 142 = 0 and 1871 again.
    return 1871 + (row / 5) % 142;
}

// Writes one generated line for each row number from 0. With no rows the line function is never
// called, so callers may pass null for it and get an empty file. False means that the file could
// not be opened, written or closed.
bool write_file(const fs::path& file, int32_t rows, std::string (*line)(int32_t))
{
    FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out)
        return false;
    bool written = true;
    for (int32_t i = 0; i < rows && written; ++i) {
        const std::string text = line(i) + "\n";
        // A short write ends the loop through its condition, so a full disk is not followed by
        // thousands of further attempts.
        written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    }
    // The close comes first in the condition so that it runs even after a failed write. It also
    // flushes the buffered rest, so an error that shows only then still makes the result false.
    return std::fclose(out) == 0 && written;
}

// The third column is filled in one row of fifty, with the player's own id, and stays empty in the
// others. The last column is quoted and holds a comma, which a reader of the file must not take
// for a separator.
std::string master_line(int32_t i)
{
    std::string line = std::to_string(i + 1) + "," + player_id(i) + "," + (i % 50 == 0 ? player_id(i) : "") +
                       ",,1940,7,12,USA,PA,Pittsburgh,,,,,,,First" + std::to_string(i) + ",Last" +
                       std::to_string(i) + ",Given Names,185,73,R,R,";
    // Multiplying by five undoes the division in year_of_row, so the date falls in the year of the
    // player's batting rows: player 91 gets 4/1/1962, and batting rows 455 to 459 are his, also in
    // 1962.
    return line + "4/1/" + std::to_string(year_of_row(i * 5)) + ",9/30/1975,,,\"Somewhere, PA\"";
}

std::string batting_line(int32_t i)
{
    return player_id((i / 5) % MASTER_ROWS) + "," + std::to_string(year_of_row(i)) +
           ",1,CLB" + std::to_string(i % 30) + ",NL,140,520,75,150,28,5,18,80,10,5,60,90,5,3,2,4,10";
}

std::string pitching_line(int32_t i)
{
    // The players are shifted by seven against the batting rows, so the same row number names
    // another player: row 455 is player 98 here and player 91 in Batting. The remainder brings the
    // last seven blocks back to players 0 to 6.
    return player_id((i / 5 + 7) % MASTER_ROWS) + "," + std::to_string(year_of_row(i)) +
           ",1,CLB" + std::to_string(i % 30) + ",NL,12,10,33,32,5,1,0,650,210,90,20,70,150,0.250,3.74,2,5,800";
}

std::string fielding_line(int32_t i)
{
    return player_id((i / 5) % MASTER_ROWS) + "," + std::to_string(year_of_row(i)) + ",1,CLB" +
           std::to_string(i % 30) + ",NL,SS,140,135,3600,250,420,15,80,,,,";
}

// These are created with no rows at all, not even a heading. Managers.csv is among them here,
// while the league import below writes a filled one and so has a list of its own.
const char* const EMPTY_TABLES[] = {"FieldingOF.csv",  "Fielding2.csv",      "AllstarFull.csv",
                                    "UniNumbers.csv",  "AwardsPlayers.csv", "HallOfFame.csv",
                                    "Managers.csv"};
// The tables the conversion reads besides those.
const char* const CONVERTED_EMPTY_TABLES[] = {"Batting2.csv", "Pitching2.csv", "FieldingOF2.csv",
                                              "TeamsFranchises.csv", "SeriesPost.csv"};
// The conversion keeps no file without a team row: the clubs of the
// statistics lines, one season each.
constexpr int32_t CONVERTED_TEAM_ROWS = 30;

std::string converted_teams_line(int32_t i)
{
    // Five clubs share each year, so the thirty rows cover 1871 to 1876: club 0 is in 1871 and
    // club 29, with 29 / 5 = 5, in 1876. The club ids are the CLB0 to CLB29 of the statistics
    // lines.
    return std::to_string(year_of_row(i)) + ",NL,CLB" + std::to_string(i) + ",CLB" + std::to_string(i);
}

// The generated folder of the league tables, written into a new temporary
// folder; empty when it could not be written (nothing is left behind).
fs::path write_generated_tables(bool every_table)
{
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal. Each run gets a folder of its own.
    char pattern[] = "/tmp/duva_historical_csv_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        return {};
    const fs::path root(made);
    bool written = write_file(root / "Master.csv", MASTER_ROWS, master_line) &&
                   write_file(root / "Batting.csv", TABLE_ROWS, batting_line) &&
                   write_file(root / "Pitching.csv", TABLE_ROWS, pitching_line) &&
                   write_file(root / "Fielding.csv", TABLE_ROWS, fielding_line);
    for (const char* name : EMPTY_TABLES)
        written = written && write_file(root / name, 0, nullptr);
    // Only the conversion asks for these six further files; the plain table load runs without
    // them.
    if (every_table) {
        for (const char* name : CONVERTED_EMPTY_TABLES)
            written = written && write_file(root / name, 0, nullptr);
        written = written && write_file(root / "Teams.csv", CONVERTED_TEAM_ROWS, converted_teams_line);
    }
    // One failed file makes the whole folder useless to the caller. The error code overload keeps
    // a failed removal from throwing, and the empty path is the sign of failure that callers test.
    if (!written) {
        std::error_code ignored;
        fs::remove_all(root, ignored);
        return {};
    }
    return root;
}

void BM_LoadLeagueTables(benchmark::State& state)
{
    const fs::path root = write_generated_tables(false);
    if (root.empty()) {
        state.SkipWithError("could not write the files");
        return;
    }

    // The global is put back before the database is deleted at the end, so it never points to
    // freed memory when the next benchmark starts.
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
        // A new importer for each run starts with empty row lists, while the database is shared by
        // all three. Its destruction at the end of the loop body is part of the measured time.
        HISTORICAL_IMPORTER importer(database);
        // The load stands left of the operator so that it runs in every iteration. Written the
        // other way round, one failure would skip the later loads and they would be timed as
        // almost free.
        loaded = importer.load_league_tables(0) && loaded;
        kept = importer.batting_rows.count + importer.pitching_rows.count + importer.fielding_rows.count +
               importer.master_rows.count;
        players = importer.player_ids.count;
    }
    if (!loaded)
        state.SkipWithError("the tables did not load");
    // The rate counts the rows written, 20,000 + 3 * 100,000 = 320,000 a run, and not the fewer or
    // more that the importer keeps.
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

// Converting the generated folder (every table the conversion reads, the
// small ones empty) into historical_database.hvx.
int32_t silent_box(const char*, const char*, int, const char*, const char*, int)
{
    return 0;
}

void BM_ConvertDb(benchmark::State& state)
{
    const fs::path root = write_generated_tables(true);
    if (root.empty()) {
        state.SkipWithError("could not write the files");
        return;
    }
    auto* database = new DATABASE("Bench.lg");
    database->historical_import.hist_folder.set_path_if_exists(root.string().c_str());
    // With this handler in place a message box is answered with 0 at once, so none can wait for a
    // user in the middle of a timed run. It is taken out again straight after the loop.
    set_game_message_box_handler(silent_box);
    CONVERT_DB_RESULT result;
    for (auto _ : state)
        result = convert_db(database, HVX_FILE::DATABASE);
    set_game_message_box_handler(nullptr);
    if (!result.written)
        state.SkipWithError("the file was not written");
    const double rows = MASTER_ROWS + 3.0 * TABLE_ROWS;
    state.counters["rows_per_s"] =
        benchmark::Counter(rows * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["records"] = double(result.count);
    delete database;
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
BENCHMARK(BM_ConvertDb)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Loading a container of 1,000,000 records and filing them for 1927: 50,000
// Master records and the rest Batting, Pitching, Fielding, Fielding2 and
// FieldingOF over the seasons 1871 to 2012, each player's seasons together.
constexpr int32_t HVX_RECORDS = 1000000;
constexpr int32_t HVX_MASTERS = 50000;
constexpr int32_t HVX_SEASON = 1927;

// Turns a comma-separated line into the tab-ended fields given to DB_ENTRY::set_text. The last
// field gets a tab as well, so "a,b" becomes a, tab, b, tab, and an empty line becomes a single
// tab.
std::string tabbed(const std::string& line)
{
    std::string text;
    size_t start = 0;
    for (size_t comma = line.find(','); ; comma = line.find(',', start)) {
        text.append(line, start, comma == std::string::npos ? std::string::npos : comma - start);
        text.push_back('\t');
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return text;
}

// The container is the record count followed by the records, put together in memory and written to
// disk in one piece. The count goes in first, so the loop must produce exactly HVX_RECORDS entries
// for it to hold.
bool write_generated_container(const fs::path& file)
{
    static const uint8_t CODES[] = {HVX_BATTING, HVX_PITCHING, HVX_FIELDING, HVX_FIELDING2, HVX_FIELDING_OF};
    MEMORY_DEVICE device;
    write_long(&device, HVX_RECORDS);
    DB_ENTRY entry;
    bool written = true;
    for (int32_t i = 0; i < HVX_RECORDS && written; ++i) {
        std::string line;
        uint8_t code = HVX_MASTER;
        if (i < HVX_MASTERS) {
            // The 50,000 Master records repeat the 20,000 different lines: records 0, 20,000 and
            // 40,000 carry the same text, so the number of distinct players stays at 20,000.
            line = master_line(i % MASTER_ROWS);
        } else {
            const int32_t row = i - HVX_MASTERS;
            code = CODES[row % 5];
            line = code == HVX_PITCHING ? pitching_line(row / 5) : code == HVX_BATTING ? batting_line(row / 5)
                                                                                       : fielding_line(row / 5);
        }
        written = entry.set_text(code, tabbed(line).c_str()) && entry.put_to_data_device(&device);
    }
    FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out)
        return false;
    written = written && std::fwrite(device.data(), 1, size_t(device.size()), out) == size_t(device.size());
    return std::fclose(out) == 0 && written;
}

void BM_LoadHvx(benchmark::State& state)
{
    char pattern[] = "/tmp/duva_historical_hvx_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root(made);
    if (!write_generated_container(root / "historical_database.hvx")) {
        state.SkipWithError("could not write the file");
        std::error_code ignored;
        fs::remove_all(root, ignored);
        return;
    }
    DATABASE* saved = current_database;
    auto* database = new DATABASE("Bench.lg");
    database->world = new WORLD(database);
    current_database = database;
    database->historical_import.hist_folder.set_path_if_exists(root.string().c_str());
    database->historical_import.hist_year = HVX_SEASON;

    bool loaded = true;
    int32_t entries = 0;
    int32_t kept = 0;
    int32_t players = 0;
    for (auto _ : state) {
        // On the heap, unlike in the table benchmark, so that the moment of its destruction can be
        // chosen and kept out of the measured time.
        auto* importer = new DB_HISTORICAL_IMPORTER(database);
        // Sorting works on the loaded entries and is skipped when loading fails. The earlier
        // result comes last so that every iteration does its full work.
        loaded = importer->load_database() && importer->sort_database(0) && loaded;
        entries = importer->entries.count;
        kept = importer->batting_rows.count + importer->pitching_rows.count + importer->fielding_rows.count +
               importer->fielding2_rows.count + importer->fielding_of_rows.count + importer->master_rows.count;
        players = importer->player_ids.count;
        // The entries are freed outside the timing: an import keeps them
        // until it ends.
        state.PauseTiming();
        delete importer;
        state.ResumeTiming();
    }
    // The entry count is compared as well, since a load that stopped early could otherwise pass as
    // a very fast one.
    if (!loaded || entries != HVX_RECORDS)
        state.SkipWithError("the container did not load whole");
    state.counters["records_per_s"] =
        benchmark::Counter(double(HVX_RECORDS) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["kept"] = double(kept);
    state.counters["players"] = double(players);
    current_database = saved;
    delete database;
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
BENCHMARK(BM_LoadHvx)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

constexpr int32_t CLUBS = 16;
constexpr int32_t PLAYERS_PER_CLUB = 40;
constexpr int32_t LEAGUE_PLAYERS = CLUBS * PLAYERS_PER_CLUB;
constexpr int32_t SEASONS_PER_PLAYER = 5;
constexpr int32_t LEAGUE_SEASON = 1962;

std::string club_id(int32_t club)
{
    return "C" + std::to_string(club) + (club < CLUBS / 2 ? "A" : "N");
}

// Player i's club; his five seasons end with the imported one.
int32_t club_of_player(int32_t i)
{
    // Players are numbered club by club, 40 to each: player 95 belongs to club 2. The pitching
    // formula and the position pattern below rely on this order.
    return i / PLAYERS_PER_CLUB;
}

std::string league_code(int32_t club)
{
    return club < CLUBS / 2 ? "AL" : "NL";
}

bool is_pitcher(int32_t i)
{
    // The first 15 of each club's 40 pitch, so players 0 to 14, 40 to 54 and so on. The same 15
    // stands in league_pitching_line and in the row count of Pitching.csv, and all three must
    // change together.
    return i % PLAYERS_PER_CLUB < 15;
}

std::string teams_line(int32_t club)
{
    std::string line = std::to_string(LEAGUE_SEASON) + "," + league_code(club) + "," + club_id(club) + "," +
                       club_id(club) + ",,";
    // Five columns are written before the loop, and its 35 commas pass over columns 5 to 39,
    // counted from 0. The name thus lands in column 40 and the park in column 41.
    for (int32_t c = 5; c < 40; ++c)
        line += ",";
    return line + "City" + std::to_string(club) + " Nine" + std::to_string(club) + ",Park " + std::to_string(club) +
           ",,100";
}

std::string league_master_line(int32_t i)
{
    std::string line = std::to_string(i + 1) + "," + player_id(i) + ",,,1930,5,10,USA,,,,,,,,,First" +
                       std::to_string(i) + ",Last" + std::to_string(i) + ",,,190,73,R,R,4/10/" +
                       std::to_string(LEAGUE_SEASON - SEASONS_PER_PLAYER + 1);
    return line;
}

std::string league_manager_master_line(int32_t club)
{
    // The numbering goes on after the 640 players, so club 0's manager is 641. The player id
    // column is left empty and the third column holds the manager id, which must equal the one in
    // league_managers_line.
    return std::to_string(LEAGUE_PLAYERS + club + 1) + ",,mgr" + std::to_string(club) +
           "x01,,1910,3,3,USA,,,,,,,,,Manager" + std::to_string(club) + ",Boss,,Skip,180,70,R,R";
}

int32_t season_of_line(int32_t row)
{
    // The five rows of a player run through 1958 to 1962 in order, so the last one is the imported
    // season.
    return LEAGUE_SEASON - SEASONS_PER_PLAYER + 1 + row % SEASONS_PER_PLAYER;
}

std::string league_batting_line(int32_t row)
{
    // Row 203 is player 40, the first pitcher of club 1, in his 1961 season: 203 / 5 = 40 and 203
    // % 5 = 3. Pitchers get a weaker batting line than hitters.
    const int32_t i = row / SEASONS_PER_PLAYER;
    const int32_t club = club_of_player(i);
    return player_id(i) + "," + std::to_string(season_of_line(row)) + ",1," + club_id(club) + "," +
           league_code(club) + (is_pitcher(i) ? ",35,35,60,5,10,2,0,0,4,0,0,3,25,0,0,5,0,1"
                                              : ",140,140,520,75,150,28,5,18,80,10,5,60,90,5,3,2,4,10");
}

std::string league_pitching_line(int32_t row)
{
    // Only pitchers have rows here, so the row's pitcher number is spread over the clubs' blocks
    // of 40. Row 80 is pitcher 16: 16 / 15 = 1 gives club 1's first player, 40, and 16 % 15 = 1
    // makes it player 41.
    const int32_t i = (row / SEASONS_PER_PLAYER / 15) * PLAYERS_PER_CLUB + (row / SEASONS_PER_PLAYER) % 15;
    const int32_t club = club_of_player(i);
    return player_id(i) + "," + std::to_string(season_of_line(row)) + ",1," + club_id(club) + "," +
           league_code(club) + ",12,10,33,32,5,1,0,650,210,90,20,70,150,0.250,3.74,2,5,800";
}

std::string league_fielding_line(int32_t row)
{
    static const char* const POSITIONS[] = {"C", "1B", "2B", "3B", "SS", "OF", "OF", "OF"};
    const int32_t i = row / SEASONS_PER_PLAYER;
    const int32_t club = club_of_player(i);
    // As 40 is a multiple of 8, every club gets the same mix: its 25 hitters are three each at C,
    // 1B, 2B, 3B and SS and ten in the outfield. Player 56, for one, is a catcher of club 1.
    const std::string position = is_pitcher(i) ? "P" : POSITIONS[i % 8];
    return player_id(i) + "," + std::to_string(season_of_line(row)) + ",1," + club_id(club) + "," +
           league_code(club) + "," + position + ",140,135,3600,250,420,15,80,,,,";
}

std::string league_managers_line(int32_t club)
{
    return "mgr" + std::to_string(club) + "x01," + std::to_string(LEAGUE_SEASON) + "," + club_id(club) + "," +
           league_code(club) + ",1,162,81,81,4,N";
}

std::string league_master_file_line(int32_t row)
{
    // Rows 0 to 639 are players and rows 640 to 655 managers; row 645 becomes the manager of club
    // 5.
    return row < LEAGUE_PLAYERS ? league_master_line(row) : league_manager_master_line(row - LEAGUE_PLAYERS);
}

const char* const LEAGUE_EMPTY_TABLES[] = {"FieldingOF.csv", "Fielding2.csv", "AllstarFull.csv",
                                           "UniNumbers.csv", "AwardsPlayers.csv", "HallOfFame.csv",
                                           "SeriesPost.csv"};

// A database for one run: an empty world with the nation the clubs play in.
DATABASE* new_import_database(const fs::path& tables)
{
    // The caller owns the result and has to make it the current database itself before importing.
    auto* database = new DATABASE("Bench.lg");
    database->world = new WORLD(database);
    auto* usa = new NATION;
    usa->name.set("The United States");
    usa->this_is_the_usa = 1;
    database->world->add_nation(usa);
    HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    options.hist_folder.set_path_if_exists(tables.string().c_str());
    options.hist_year = LEAGUE_SEASON;
    options.hist_import_players = 1;
    options.hist_complete_history = 0;
    return database;
}

void BM_ImportLeague(benchmark::State& state)
{
    char pattern[] = "/tmp/duva_historical_league_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root(made);
    bool written = write_file(root / "Teams.csv", CLUBS, teams_line) &&
                   write_file(root / "Master.csv", LEAGUE_PLAYERS + CLUBS, league_master_file_line) &&
                   write_file(root / "Batting.csv", LEAGUE_PLAYERS * SEASONS_PER_PLAYER, league_batting_line) &&
                   write_file(root / "Pitching.csv", CLUBS * 15 * SEASONS_PER_PLAYER, league_pitching_line) &&
                   write_file(root / "Fielding.csv", LEAGUE_PLAYERS * SEASONS_PER_PLAYER, league_fielding_line) &&
                   write_file(root / "Managers.csv", CLUBS, league_managers_line);
    for (const char* name : LEAGUE_EMPTY_TABLES)
        written = written && write_file(root / name, 0, nullptr);
    if (!written) {
        state.SkipWithError("could not write the files");
        std::error_code ignored;
        fs::remove_all(root, ignored);
        return;
    }

    DATABASE* saved = current_database;
    bool imported = true;
    int32_t players = 0;
    int32_t coaches = 0;
    for (auto _ : state) {
        // Each import needs a fresh database, and neither building nor deleting it belongs to the
        // goal, so the clock stands still for both.
        state.PauseTiming();
        DATABASE* database = new_import_database(root);
        current_database = database;
        state.ResumeTiming();
        {
            // The inner block ends the importer while the clock still runs and, above all, before
            // its database is deleted.
            HISTORICAL_IMPORTER importer(database);
            imported = importer.import() && imported;
        }
        state.PauseTiming();
        // The counts are read before the database goes; the check after the loop therefore sees
        // those of the last run.
        players = database->players.count;
        coaches = database->coaches.count;
        current_database = saved;
        delete database;
        state.ResumeTiming();
    }
    // A whole import gives exactly 640 players and 16 coaches, one manager for each club. Any
    // other count marks the benchmark as failed instead of reporting a time for partial work.
    if (!imported || players != LEAGUE_PLAYERS || coaches != CLUBS)
        state.SkipWithError("the league was not imported whole");
    state.counters["players_per_s"] =
        benchmark::Counter(double(players) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["players"] = double(players);
    state.counters["managers"] = double(coaches);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
BENCHMARK(BM_ImportLeague)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
