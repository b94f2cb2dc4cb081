#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "model/database/database.h"
#include "model/historical/db_entry.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_test_world.h"
#include "model/player/player.h"
#include "model/world/world.h"

namespace {

// A Master line: the id in column 1, the birth year, month and day in 4 to
// 6, the names in 16 and 17, the debut date in 25.
std::string master_line(const char* id, const char* year, const char* month, const char* day)
{
    std::vector<std::string> fields(27);
    fields[1] = id;
    fields[4] = year;
    fields[5] = month;
    fields[6] = day;
    fields[16] = "Abe";
    fields[17] = id;
    fields[25] = "4/13/1920";
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + fields[i];
    return line;
}

const char* const TABLES[] = {"Batting.csv",   "Pitching.csv",   "Fielding.csv",      "FieldingOF.csv",
                              "Fielding2.csv", "Batting2.csv",   "Pitching2.csv",     "FieldingOF2.csv",
                              "AllstarFull.csv", "UniNumbers.csv", "AwardsPlayers.csv", "HallOfFame.csv",
                              "Master.csv",    "Managers.csv"};

class HistoricalAdditions : public HistoricalTestWorld {
protected:
    void SetUp() override
    {
        HistoricalTestWorld::SetUp();
        ASSERT_TRUE(point_historical_import_folder(database, league));
        database->world->current_date.set_date(4, 2015, 1);
        saved_league = current_league_id;
        current_league_id = league->league_id;
        HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
        options.hist_year = 1927;
        options.hist_league_id = 0;
        options.hist_all_eras = 0;
        options.hist_into_draft_pool = 0;
        for (const char* name : TABLES)
            write_file(name, "");
    }

    void TearDown() override
    {
        current_league_id = saved_league;
        HistoricalTestWorld::TearDown();
    }

    // The same Master rows as Master.csv and as the container.
    void write_master(const std::vector<std::string>& lines)
    {
        std::string csv = "lahmanID,playerID\n";
        RECORDS records;
        for (const std::string& line : lines) {
            csv += line + "\n";
            records.push_back({HVX_MASTER, line});
            records.push_back({HVX_BATTING, line.substr(2, line.find(',', 2) - 2) + ",1927,1,NYA"});
        }
        write_file("Master.csv", csv);
        write_file("historical_database.hvx", container_bytes(records));
    }

    // The players the import created, in creation order.
    std::vector<PLAYER*> created_since(int32_t count) const
    {
        std::vector<PLAYER*> found;
        for (int32_t i = count; i < database->players.count; ++i)
            found.push_back(static_cast<PLAYER*>(database->players.get(i)));
        return found;
    }

    // Runs the check for each source with a new importer per call, as the
    // game uses them: importer(tag) makes one.
    template <typename CHECK>
    void with_both_importers(CHECK check)
    {
        check(static_cast<HISTORICAL_IMPORTER*>(nullptr), "csv");
        check(static_cast<DB_HISTORICAL_IMPORTER*>(nullptr), "hvx");
    }

    int32_t saved_league = 0;
};

TEST_F(HistoricalAdditions, ListFileIdsInAnyCaseYearsOfOneOrMoreAndRepeats)
{
    write_master({master_line("abcde01", "1900", "6", "1"), master_line("fghij01", "1905", "3", "3")});
    write_file("players.txt",
               "ABCDE01,1927\n"   // found whatever its case
               "fghij01,0\n"      // year 0
               "fghij01,x\n"      // no number
               "fghij01\n"        // no year at all
               ",1927\n"          // no id
               "nobody01,1927\n"  // no row
               "abcde01,1930\n"   // the same player a second time
               + std::string(20000, 'z') + ",1927\n");  // longer than a line is read
    const FOLDER folder_of_list(database->historical_import.hist_folder);
    for (const uint8_t pool : {0, 1}) {
        database->historical_import.hist_into_draft_pool = pool;
        with_both_importers([&](auto* tag, const char* kind) {
        using IMPORTER = std::remove_pointer_t<decltype(tag)>;
            database->historical_import.hist_all_eras = 0;
            const int32_t before = database->players.count;
            ASSERT_TRUE(IMPORTER(database).import_players_from_file(&folder_of_list, "players.txt")) << kind;
            const std::vector<PLAYER*> players = created_since(before);
            ASSERT_EQ(players.size(), 2u) << kind;
            const int32_t seasons[] = {1927, 1930};
            for (size_t i = 0; i < players.size(); ++i) {
                const PLAYER* player = players[i];
                EXPECT_STREQ(player->historical_id.c_str(), "abcde01") << kind;
                EXPECT_EQ(player->historical_stats_year, seasons[i]) << kind;
                EXPECT_EQ(player->free_agent, 1) << kind;
                EXPECT_EQ(player->draft_eligible, pool) << kind;
                EXPECT_EQ(player->draft_league_id, league->league_id) << kind;
                // Aged as in his season: 27 in 1927, 30 in 1930, in the game's 2015.
                EXPECT_EQ(player->age, seasons[i] - 1900 - 1) << kind;
                EXPECT_EQ(player->college, pool) << kind;
            }
            EXPECT_EQ(database->historical_import.hist_league_id, league->league_id) << kind;
            EXPECT_EQ(database->historical_import.hist_all_eras, 0) << kind << ": the league's choice is back";
        });
    }
}

TEST_F(HistoricalAdditions, AListOrTablesThatDoNotOpenImportNothing)
{
    write_master({master_line("abcde01", "1900", "6", "1")});
    write_file("players.txt", "abcde01,1927\n");
    const FOLDER folder_of_list(database->historical_import.hist_folder);
    database->historical_import.hist_all_eras = 1;
    with_both_importers([&](auto* tag, const char* kind) {
        using IMPORTER = std::remove_pointer_t<decltype(tag)>;
        const int32_t before = database->players.count;
        EXPECT_FALSE(IMPORTER(database).import_players_from_file(&folder_of_list, "missing.txt")) << kind;
        EXPECT_EQ(database->players.count, before) << kind;
    });
    std::filesystem::remove(folder + "/Master.csv");
    std::filesystem::remove(folder + "/historical_database.hvx");
    with_both_importers([&](auto* tag, const char* kind) {
        using IMPORTER = std::remove_pointer_t<decltype(tag)>;
        const int32_t before = database->players.count;
        EXPECT_FALSE(IMPORTER(database).import_players_from_file(&folder_of_list, "players.txt")) << kind;
        database->historical_import.hist_player_id.set("abcde01");
        EXPECT_FALSE(IMPORTER(database).import_single_player()) << kind;
        EXPECT_EQ(database->players.count, before) << kind;
        EXPECT_EQ(database->historical_import.hist_league_id, 0) << kind;
    });
    EXPECT_EQ(database->historical_import.hist_all_eras, 1);
}

TEST_F(HistoricalAdditions, SinglePlayerIsAsOldNowAsInHisSeason)
{
    write_master({master_line("abcde01", "1900", "6", "1"), master_line("young01", "1920", "5", "5")});
    with_both_importers([&](auto* tag, const char* kind) {
        using IMPORTER = std::remove_pointer_t<decltype(tag)>;
        database->historical_import.hist_player_id.set("ABCDE01");
        const int32_t before = database->players.count;
        IMPORTER first(database);
        ASSERT_TRUE(first.import_single_player()) << kind;
        std::vector<PLAYER*> players = created_since(before);
        ASSERT_EQ(players.size(), 1u) << kind;
        const PLAYER* player = players[0];
        EXPECT_EQ(player->date_of_birth.year, 1988) << kind;
        EXPECT_EQ(player->date_of_birth.month, 6) << kind;
        EXPECT_EQ(player->date_of_birth.day, 1) << kind;
        EXPECT_EQ(player->age, 26) << kind;
        EXPECT_EQ(player->free_agent, 1) << kind;
        EXPECT_EQ(player->draft_eligible, 0) << kind;
        EXPECT_EQ(first.league_id, league->league_id) << kind;

        // Seven in his season: born 21 years and his experience before now.
        database->historical_import.hist_player_id.set("young01");
        ASSERT_TRUE(IMPORTER(database).import_single_player()) << kind;
        players = created_since(before + 1);
        ASSERT_EQ(players.size(), 1u) << kind;
        EXPECT_EQ(players[0]->date_of_birth.year, 2015 - players[0]->experience - 21) << kind;
        EXPECT_GE(players[0]->age, 15) << kind;

        // An id without a row has no tables to load.
        database->historical_import.hist_player_id.set("nobody01");
        EXPECT_FALSE(IMPORTER(database).import_single_player()) << kind;
        EXPECT_EQ(database->players.count, before + 2) << kind;
    });
}

}  // namespace
