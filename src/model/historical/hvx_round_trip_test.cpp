// The two roads of a historical import side by side: the 1927 tables
// imported from the comma-separated files, and the same folder converted
// into historical_database.hvx and imported from it, each into a new game
// with the same random sequence; the whole database dump of both games is
// compared cell by cell.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/db_dump_engine.h"
#include "model/exchange/sqldb_table.h"
#include "model/historical/historical_1927_tables.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/hvx_conversion.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/message_boxes.h"
#include "platform/txt_file_cache.h"

namespace fs = std::filesystem;

namespace {

// The tables the conversion reads that the 1927 fixture leaves out.
const char* const MORE_TABLES[] = {"Batting2.csv", "Pitching2.csv", "FieldingOF2.csv", "TeamsFranchises.csv"};

int silent_box(const char*, const char*, int, const char*, const char*, int)
{
    return 0;
}

// One cell that differs: the dump file, the column, and both values.
using DIFFERENCE = std::tuple<std::string, std::string, std::string, std::string>;

std::vector<std::string> split_line(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell.push_back(c);
        }
    }
    cells.push_back(cell);
    return cells;
}

std::vector<std::string> lines_of(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class HvxRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        root = fs::path(home && home[0] ? home : "/tmp") / "hvx_round_trip";
        fs::remove_all(root);
        fs::create_directories(root / "tables");
        fs::create_directories(root / "settings");
        ASSERT_TRUE(historical_tables::write_1927_tables((root / "tables").string()));
        for (const char* name : MORE_TABLES)
            ASSERT_TRUE(historical_tables::put((root / "tables").string(), name, ""));
        // A pitcher with two seasons and an award of the year before, so
        // the rating and award steps of both roads have work.
        std::ofstream(root / "tables" / "Master.csv", std::ios::app)
            << historical_tables::master_row(8, "hoytwa01", 1899, "Waite", "Hoyt") << "\n";
        std::ofstream(root / "tables" / "Pitching.csv", std::ios::binary)
            << "playerID,yearID,stint,teamID,lgID\n"
               "hoytwa01,1926,1,NYA,AL,16,12,40,27,12,1,4,654,224,80,9,62,79,0.270,3.85,2,4,3\n"
               "hoytwa01,1927,1,NYA,AL,22,7,36,32,23,3,1,768,242,67,10,54,86,0.250,2.63,1,3,2\n";
        std::ofstream(root / "tables" / "AwardsPlayers.csv", std::ios::binary)
            << "playerID,awardID,yearID,lgID\nruthba01,MVP,1926,AL\nhoytwa01,Cy Young,1927,AL\n";
        saved_database = current_database;
        saved_creation = creation_database;
        saved_year = last_import_year;
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        set_game_message_box_handler(silent_box);
    }

    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        cache.used = -1;
        gs_txt_file_cache = saved_cache;
        current_database = saved_database;
        creation_database = saved_creation;
        last_import_year = saved_year;
        fs::remove_all(root);
    }

    // A new game of 1927 over the fixture's folder, open and current.
    DATABASE* new_game()
    {
        auto* database = new DATABASE("RoundTrip.lg");
        database->league_name.set("Round Trip");
        database->is_open = 1;
        database->settings_folder = new FOLDER();
        EXPECT_TRUE(database->settings_folder->set_path_if_exists((root / "settings").c_str()));
        database->world = new WORLD(database);
        auto* usa = new NATION;
        usa->name.set("The United States");
        usa->this_is_the_usa = 1;
        database->world->add_nation(usa);
        auto* canada = new NATION;
        canada->name.set("Canada");
        database->world->add_nation(canada);
        database->world->current_date.set_date(4, 1927, 1);
        HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
        EXPECT_TRUE(options.hist_folder.set_path_if_exists((root / "tables").c_str()));
        options.hist_year = 1927;
        options.hist_complete_history = 1;
        options.hist_import_players = 1;
        options.hist_keep_season_stats = 0;
        current_database = database;
        creation_database = database;
        return database;
    }

    // The whole CSV dump of the current game into its own folder.
    fs::path dump(const char* name)
    {
        fs::create_directories(root / name);
        FOLDER out;
        EXPECT_TRUE(out.set_path_if_exists((root / name).c_str()));
        DB_DUMP_ENGINE engine(DUMP_KIND_CSV, &out, false, "round_trip");
        EXPECT_TRUE(engine.dump());
        return fs::path(engine.output_folder.path);
    }

    // Every cell of the two dumps that differs, by file and column heading.
    static std::set<DIFFERENCE> differences(const fs::path& csv, const fs::path& hvx,
                                            std::vector<std::string>* notes)
    {
        std::set<DIFFERENCE> found;
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(csv))
            names.insert(entry.path().filename().string());
        for (const auto& entry : fs::directory_iterator(hvx))
            names.insert(entry.path().filename().string());
        for (const std::string& name : names) {
            const std::vector<std::string> a = lines_of(csv / name);
            const std::vector<std::string> b = lines_of(hvx / name);
            if (a.size() != b.size()) {
                notes->push_back(name + ": " + std::to_string(a.size()) + " lines against " +
                                 std::to_string(b.size()));
                continue;
            }
            const std::vector<std::string> heading = a.empty() ? std::vector<std::string>{} : split_line(a[0]);
            for (size_t row = 1; row < a.size(); ++row) {
                const std::vector<std::string> x = split_line(a[row]);
                const std::vector<std::string> y = split_line(b[row]);
                for (size_t column = 0; column < x.size() || column < y.size(); ++column) {
                    const std::string u = column < x.size() ? x[column] : "<none>";
                    const std::string v = column < y.size() ? y[column] : "<none>";
                    if (u != v)
                        found.insert({name, column < heading.size() ? heading[column] : std::to_string(column), u, v});
                }
            }
        }
        return found;
    }

    fs::path root;
    DATABASE* saved_database = nullptr;
    DATABASE* saved_creation = nullptr;
    int32_t saved_year = 0;
    TXT_FILE_CACHE cache{512};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(HvxRoundTrip, BothImportsOf1927DumpTheSameGameButForTheContainersRules)
{
    DATABASE* by_csv = new_game();
    duva_srand(1927);
    {
        HISTORICAL_IMPORTER importer(by_csv);
        ASSERT_TRUE(importer.import());
    }
    const fs::path csv_dump = dump("csv_dump");

    const CONVERT_DB_RESULT converted = convert_db(by_csv, HVX_FILE::DATABASE);
    ASSERT_TRUE(converted.written) << converted.message;
    current_database = saved_database;
    delete by_csv;

    DATABASE* by_hvx = new_game();
    ASSERT_TRUE(historical_database_file_opens(by_hvx->historical_import));
    duva_srand(1927);
    {
        DB_HISTORICAL_IMPORTER importer(by_hvx);
        ASSERT_TRUE(importer.import(true));
    }
    const fs::path hvx_dump = dump("hvx_dump");
    current_database = saved_database;
    delete by_hvx;

    // The comparison means something only when both games hold the
    // imported league: the players, the clubs and the manager.
    EXPECT_GE(lines_of(csv_dump / "players.csv").size(), 8u);
    EXPECT_GE(lines_of(csv_dump / "teams.csv").size(), 4u);
    EXPECT_GE(lines_of(csv_dump / "coaches.csv").size(), 2u);

    // The container's manager step counts the seasons before the import
    // year only (the comma-separated one counts 1927 too): one season less,
    // and 8 points of every ability a season. Nothing else differs.
    const std::set<DIFFERENCE> expected = {
        {"coaches.csv", "experience", "12", "11"},
        {"coaches.csv", "handle_players", "148", "140"},
        {"coaches.csv", "handle_rookies", "148", "140"},
        {"coaches.csv", "handle_veterans", "148", "140"},
        {"coaches.csv", "hitting_coach_value", "148", "140"},
        {"coaches.csv", "pitching_coach_value", "148", "140"},
        {"coaches.csv", "teach_fielding", "148", "140"},
        {"coaches.csv", "teach_hitting", "148", "140"},
        {"coaches.csv", "teach_pitching", "148", "140"},
        {"coaches.csv", "manager_value", "99", "93"},
    };
    std::vector<std::string> notes;
    const std::set<DIFFERENCE> found = differences(csv_dump, hvx_dump, &notes);
    EXPECT_TRUE(notes.empty()) << notes.front();
    for (const DIFFERENCE& d : found)
        EXPECT_TRUE(expected.count(d)) << std::get<0>(d) << " " << std::get<1>(d) << ": " << std::get<2>(d) << " / "
                                       << std::get<3>(d);
    for (const DIFFERENCE& d : expected)
        EXPECT_TRUE(found.count(d)) << "no longer differs: " << std::get<0>(d) << " " << std::get<1>(d);
}

}  // namespace
