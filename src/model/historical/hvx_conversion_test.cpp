/*
 * Checks the conversion from single lines up to the files the league loads. The field tests call
 * convert_db_record_text directly, while the ConvertDb tests write small tables into a temporary
 * folder, run convert_db and read the resulting .hvx file back record by record. The closing boxes
 * are caught by a handler and compared as text. The failure tests put a few marker bytes under the
 * output name first and expect to find them unchanged. The last two tests go on to load the
 * converted files through the league, so the column order of the writer and the reader is checked
 * together.
 */
#include "model/historical/hvx_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/historical/db_entry.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_test_world.h"
#include "model/league/league.h"
#include "model/league/league_historical_lineup.h"
#include "model/league/league_historical_transaction.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/message_boxes.h"

namespace {

using TEXTS = std::vector<std::string>;

// The fields of a record text, without their tabs.
TEXTS fields_of(const std::string& text)
{
    // A field is taken at its tab, so text after the last tab would be lost. Empty fields are
    // kept: a, two tabs, c and a tab give three fields.
    TEXTS fields;
    std::string field;
    for (char c : text) {
        if (c == '\t') {
            fields.push_back(field);
            field.clear();
        } else {
            field.push_back(c);
        }
    }
    return fields;
}

// Runs the plain form, in which neither the first year nor the Master id is tested, so these cases
// show the splitting and the header check alone.
TEST(ConvertDbFields, LinesBecomeTabbedRecords)
{
    // Columns 0 to 70, one more than a record keeps. The text of each is its own index, so the
    // last field kept must read 69.
    std::string wide;
    for (int i = 0; i < 71; ++i)
        wide += (i ? "," : "") + std::to_string(i);
    // In the unclosed-quote case the comma before z is inside the quote and becomes a slash;
    // dropping the leading quote then leaves /z as the single field. NID passes as data because
    // the letter before its ID is a capital, while playerID has a lower-case r there.
    struct CASE {
        const char* why;
        std::string line;
        bool converted;
        TEXTS fields;
    } cases[] = {
        {"three fields, one quoted", "a,\"b\",c", true, {"a", "b", "c"}},
        {"an empty middle field", "a,,c", true, {"a", "", "c"}},
        {"a trailing comma is an empty last column", "a,b,", true, {"a", "b", ""}},
        {"a line beginning with a comma", ",a", false, {}},
        {"a comma inside quotes", "x,\"Boston, MA\",y", true, {"x", "Boston/ MA", "y"}},
        {"only one leading and one trailing quote go", "\"\"q\"\",z", true, {"\"q\"", "z"}},
        {"an unclosed quote takes the commas after it", "\",z", true, {"/z"}},
        {"the header of a table", "playerID,yearID,stint", false, {}},
        {"the header of Master", "lahmanID,playerID,managerID", false, {}},
        {"a club code ending in ID is data", "1927,AL,NID,x", true, {"1927", "AL", "NID", "x"}},
    };
    for (const CASE& c : cases) {
        std::string text;
        EXPECT_EQ(convert_db_record_text(c.line.c_str(), false, &text), c.converted) << c.why;
        if (c.converted) {
            EXPECT_EQ(fields_of(text), c.fields) << c.why;
        }
    }
    std::string text;
    ASSERT_TRUE(convert_db_record_text(wide.c_str(), false, &text));
    const TEXTS fields = fields_of(text);
    ASSERT_EQ(fields.size(), 70u) << "a 71-column line keeps its first 70";
    EXPECT_EQ(fields.back(), "69");
}

// An empty middle column must keep its place: if it were skipped, c would be read as field 1
// instead of field 2.
TEST(ConvertDbFields, ConvertedRecordReadsBackItsFields)
{
    std::string text;
    ASSERT_TRUE(convert_db_record_text("a,,c", false, &text));
    DB_ENTRY entry;
    ASSERT_TRUE(entry.set_text(HVX_BATTING, text.c_str()));
    EXPECT_EQ(entry.field_count, 3);
    EXPECT_STREQ(db_entry_field(&entry, 1), "");
    EXPECT_STREQ(db_entry_field(&entry, 2), "c");
}

// The text has three tabs and so three fields, the last one empty. Index 3 lies past them, which
// separates the result for a missing field, -1, from the 0 of an empty one.
TEST(ConvertDbFields, YearOfADateField)
{
    DB_ENTRY entry;
    ASSERT_TRUE(entry.set_text(HVX_MASTER, "4/13/1954\t13.04.1954\t\t"));
    EXPECT_EQ(db_entry_field_year(&entry, 0), 1954);
    EXPECT_EQ(db_entry_field_year(&entry, 1), 1954);
    EXPECT_EQ(db_entry_field_year(&entry, 2), 0) << "an empty field is no year";
    EXPECT_EQ(db_entry_field_year(&entry, 3), -1) << "a missing field";
}

// What read_hvx found. read is true when the promised number of records was there and no byte
// followed them; otherwise records holds those read before the stop.
struct HVX_FILE_CONTENT {
    bool read = false;
    int32_t count = -1;
    std::vector<std::pair<int, std::string>> records;  // code, text with tabs
};

// Loads the whole file into memory and reads it with the same DB_ENTRY code the converter writes
// with. A file that does not open gives no bytes, so the count cannot be read and read stays
// false.
HVX_FILE_CONTENT read_hvx(const std::string& path)
{
    HVX_FILE_CONTENT content;
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    MEMORY_DEVICE device;
    device.write(data.data(), static_cast<int32_t>(data.size()));
    device.seek(0, false);
    if (!read_long(&device, &content.count))
        return content;
    for (int32_t i = 0; i < content.count; ++i) {
        DB_ENTRY entry;
        if (!entry.get_from_data_device(&device))
            return content;
        // The length is passed because the text holds zero bytes between its fields, which would
        // otherwise end the string early. They are turned back into tabs so that expected records
        // can be written as plain text.
        std::string text(entry.text ? entry.text : "", entry.text_length);
        for (char& c : text)
            if (c == 0)
                c = '\t';
        content.records.emplace_back(entry.table_code, text);
    }
    // Bytes left over mean that the count at the front is too small for what was written.
    content.read = device.remaining() == 0;
    return content;
}

// The fixture creates these empty, since a table that does not open fails the conversion. The list
// must cover the tables of both database forms; Transactions.csv and Lineups.csv are written by
// the tests that need them.
const char* const DATABASE_TABLES[] = {"Master.csv",    "Batting.csv",     "Batting2.csv",      "Pitching.csv",
                                       "Pitching2.csv", "Fielding.csv",    "Fielding2.csv",     "FieldingOF.csv",
                                       "FieldingOF2.csv", "AllstarFull.csv", "AwardsPlayers.csv", "HallOfFame.csv",
                                       "Teams.csv",     "TeamsFranchises.csv", "SeriesPost.csv", "UniNumbers.csv",
                                       "Managers.csv"};

// The handler is a plain function without a context argument, so it reaches the running test's
// list through this pointer. It is null outside a ConvertDb test.
std::vector<std::string>* shown_boxes = nullptr;

// Keeps title and text as one string with a bar between them, so one comparison checks both.
int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    if (shown_boxes)
        shown_boxes->push_back(std::string(title) + "|" + text);
    return 0;
}

class ConvertDb : public HistoricalTestWorld {
protected:
    // The base comes first because it makes the folder and sets the league's import path, from
    // which the database's folder is then set. The empty tables let a test write just the ones it
    // is about.
    void SetUp() override
    {
        HistoricalTestWorld::SetUp();
        ASSERT_TRUE(point_historical_import_folder(database, league));
        for (const char* name : DATABASE_TABLES)
            write_file(name, "");
        shown_boxes = &boxes;
        set_game_message_box_handler(record_box);
    }
    // The handler and the pointer go before the base is torn down, so that a box shown from then
    // on does not reach this test's list.
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        shown_boxes = nullptr;
        HistoricalTestWorld::TearDown();
    }
    std::string path(const char* name) const { return folder + "/" + name; }

    std::vector<std::string> boxes;
};

// The header of Master.csv and the line beginning with a comma are dropped, and the tables left
// empty add nothing, so four records remain in the order of the table list. The longest is the
// batting row: 8 + 4 + 1 + 3 characters and four tabs make 20.
TEST_F(ConvertDb, DatabaseFileHoldsEveryTableInCodeOrder)
{
    write_file("Master.csv", "lahmanID,playerID,managerID\n1,ruthba01,,Babe\n,skipped\n");
    write_file("Batting.csv", "playerID,yearID\nruthba01,1927,1,NYA\n");
    write_file("Managers.csv", "huggimi01,1927,NYA\n");
    write_file("Teams.csv", "1927,AL,NYA,NYY\n");
    const CONVERT_DB_RESULT result = convert_db(database, HVX_FILE::DATABASE);
    ASSERT_TRUE(result.written) << result.message;
    const HVX_FILE_CONTENT content = read_hvx(path("historical_database.hvx"));
    ASSERT_TRUE(content.read);
    const std::vector<std::pair<int, std::string>> expected = {
        {HVX_MASTER, "1\truthba01\t\tBabe\t"},
        {HVX_BATTING, "ruthba01\t1927\t1\tNYA\t"},
        {HVX_TEAMS, "1927\tAL\tNYA\tNYY\t"},
        {HVX_MANAGERS, "huggimi01\t1927\tNYA\t"},
    };
    EXPECT_EQ(content.records, expected);
    EXPECT_EQ(result.count, 4);
    EXPECT_EQ(result.max_len, 20);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "convert_db()|convert_db finished!\ncount = 4\nmax_len = 20\nfile written to " + folder);
    EXPECT_FALSE(std::filesystem::exists(path("historical_database.hvx.tmp")));
}

// Four bytes are the count alone. Without any record the demand for a team row does not apply, so
// empty tables convert successfully.
TEST_F(ConvertDb, EmptyTablesGiveACountOfZeroAndNothingAfterIt)
{
    ASSERT_TRUE(convert_db(database, HVX_FILE::DATABASE).written);
    EXPECT_EQ(std::filesystem::file_size(path("historical_database.hvx")), 4u);
    EXPECT_EQ(read_hvx(path("historical_database.hvx")).count, 0);
}

// UniNumbers.csv stands near the end of the list, so the scratch file is already open and earlier
// tables have been read when the failure comes. The second run starts without an old file and must
// not leave a partial one under its name.
TEST_F(ConvertDb, MissingTableNamesItAndKeepsTheOldFile)
{
    write_file("historical_database.hvx", "old bytes");
    std::filesystem::remove(path("UniNumbers.csv"));
    const CONVERT_DB_RESULT result = convert_db(database, HVX_FILE::DATABASE);
    EXPECT_FALSE(result.written);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("could not open UniNumbers.csv"), std::string::npos) << boxes[0];
    std::ifstream in(path("historical_database.hvx"), std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "old bytes");
    EXPECT_FALSE(std::filesystem::exists(path("historical_database.hvx.tmp")));

    std::filesystem::remove(path("historical_database.hvx"));
    EXPECT_FALSE(convert_db(database, HVX_FILE::DATABASE).written);
    EXPECT_FALSE(std::filesystem::exists(path("historical_database.hvx"))) << "no new file either";
}

// A damaged table does not replace a good file: one cut inside its last row,
// or a Teams.csv left without a row of any season, names the table and
// keeps the earlier file whole.
TEST_F(ConvertDb, DamagedTableNamesItAndKeepsTheOldFile)
{
    // Three ways to fail: a last line without its line end, even if its columns are complete as in
    // Managers.csv; team rows whose first field is no year; and an empty Teams.csv beside tables
    // that do hold rows.
    struct CASE {
        const char* table;
        const char* text;
        const char* named;
    } cases[] = {
        {"Teams.csv", "1927,AL,NYA,NYY\n1927,AL,BO", "Teams.csv in "},
        {"Teams.csv", "teamID,yearID\n\xff\xfe,AL\nNYA,1927\n", "Teams.csv in "},
        {"Teams.csv", "", "Teams.csv in "},
        {"Master.csv", "1,ruthba01,,Babe\n2,gehrilo01,,Lo", "Master.csv in "},
        {"Managers.csv", "huggimi01,1927,NYA", "Managers.csv in "},
    };
    // Good tables are written again on each pass, so the table named by the case is the one
    // damaged and the box must name that one.
    for (const CASE& c : cases) {
        write_file("Master.csv", "1,ruthba01,,Babe\n");
        write_file("Batting.csv", "ruthba01,1927,1,NYA\n");
        write_file("Managers.csv", "huggimi01,1927,NYA\n");
        write_file("Teams.csv", "1927,AL,NYA,NYY\n");
        write_file(c.table, c.text);
        write_file("historical_database.hvx", "old bytes");
        boxes.clear();
        EXPECT_FALSE(convert_db(database, HVX_FILE::DATABASE).written) << c.table << ": " << c.text;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(c.named), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find("historical_database.hvx was not changed"), std::string::npos) << boxes[0];
        std::ifstream in(path("historical_database.hvx"), std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, "old bytes") << c.table << ": " << c.text;
        EXPECT_FALSE(std::filesystem::exists(path("historical_database.hvx.tmp")));
    }
    // The same tables whole replace it.
    write_file("Teams.csv", "1927,AL,NYA,NYY\n");
    // The last case left Managers.csv damaged; with it whole again the same conversion must
    // succeed, which shows that the damage caused the refusals.
    write_file("Master.csv", "1,ruthba01,,Babe\n");
    write_file("Managers.csv", "huggimi01,1927,NYA\n");
    EXPECT_TRUE(convert_db(database, HVX_FILE::DATABASE).written);
}

// A disk that fills during the write: the failure is reported and the old
// file stays whole.
TEST_F(ConvertDb, FailedWriteIsReportedAndKeepsTheOldFile)
{
    // Each row has at least 29 characters, so 20000 of them come to more than 580,000, far past
    // the limit of 65,536 bytes set below.
    std::string batting;
    for (int i = 0; i < 20000; ++i)
        batting += "player" + std::to_string(i) + ",1927,1,NYA,AL,150,540\n";
    write_file("Batting.csv", batting);
    write_file("historical_database.hvx", "old bytes");
    // 0 stands for the expected message, 1 for a success that should not be and 2 for another
    // failure text. Teams.csv is empty here, so 2 would also come up if a failed write were
    // reported as a missing team row; convert_db skips that check once a put has failed.
    const int code = run_with_file_size_limit(64 * 1024, [&] {
        const CONVERT_DB_RESULT result = convert_db(database, HVX_FILE::DATABASE);
        if (result.written)
            return 1;
        return result.message.find("could not write historical_database.hvx") != std::string::npos ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    std::ifstream in(path("historical_database.hvx"), std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "old bytes");
    EXPECT_FALSE(std::filesystem::exists(path("historical_database.hvx.tmp")));
}

// Player 2 has an empty field 1 and is dropped. The batting row of 1889 is too early, 1890 is the
// first year kept, and x is shorter than two characters. The 1889 team row stays, because the year
// limit applies to statistics tables and Teams.csv is not one.
TEST_F(ConvertDb, TindraFileLeavesOutEarlyStatisticsAndMastersWithoutId)
{
    write_file("Master.csv", "1,ruthba01,,Babe\n2,,huggimi01,Miller\n3,oldtimer01,,Old\n");
    write_file("Batting.csv", "early01,1889,1,BSN\nlate01,1890,1,BSN\nx\n");
    write_file("Teams.csv", "1889,NL,BSN,ATL\n");
    const CONVERT_DB_RESULT result = convert_db(database, HVX_FILE::TINDRA);
    ASSERT_TRUE(result.written);
    const HVX_FILE_CONTENT content = read_hvx(path("historical_database_tindra.hvx"));
    const std::vector<std::pair<int, std::string>> expected = {
        {HVX_MASTER, "1\truthba01\t\tBabe\t"},
        {HVX_MASTER, "3\toldtimer01\t\tOld\t"},
        {HVX_BATTING, "late01\t1890\t1\tBSN\t"},
        {HVX_TEAMS, "1889\tNL\tBSN\tATL\t"},
    };
    EXPECT_EQ(content.records, expected);
    EXPECT_EQ(result.count, 4);
}

// The columns of a Lineups.csv line: 1 date, 2 game, 3 to 12 the game's
// texts (4 and 6 the two leagues), then from 14 the batting orders.
std::string lineup_line(const char* first_league, const char* second_league, const char* date)
{
    // The last group fills columns 65 to 67, so 71 columns leave a few empty ones behind it.
    std::vector<std::string> columns(71);
    columns[0] = "NYA192707040";
    columns[1] = date;
    columns[2] = "1.00";
    columns[3] = "NYA";
    columns[4] = first_league;
    columns[5] = "PHA";
    columns[6] = second_league;
    columns[10] = "hoytwa01";
    columns[12] = "grovele01";
    for (int k = 0; k < 18; ++k) {
        columns[14 + 3 * k] = "p" + std::to_string(k);
        // The conversion skips this middle column, so the word name must not turn up in a record.
        columns[15 + 3 * k] = "name";
        // Positions run from 1 to 9 twice, once for each batting order; the .00 is there for the
        // conversion to remove.
        columns[16 + 3 * k] = std::to_string(k % 9 + 1) + ".00";
    }
    std::string line;
    for (size_t i = 0; i < columns.size(); ++i)
        line += (i ? "," : "") + columns[i];
    return line;
}

TEST_F(ConvertDb, LineupsOfTheTwoMajorLeaguesAreReadBack)
{
    write_file("Lineups.csv", lineup_line("AL", "AL", "7/4/1927") + "\n" + lineup_line("AL", "FL", "7/5/1927") +
                                  "\n" + lineup_line("NL", "AL", "7/6/1927") + "\n");
    const CONVERT_DB_RESULT result = convert_db(database, HVX_FILE::LINEUPS);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.count, 2) << "the line-up of an FL club is dropped";
    const HVX_FILE_CONTENT content = read_hvx(path("historical_lineups.hvx"));
    ASSERT_EQ(content.records.size(), 2u);
    // Six fields for the game and 18 pairs of player and position.
    EXPECT_EQ(fields_of(content.records[0].second).size(), 42u);

    // Year and month are set to match the lines before loading, which reads the file just
    // converted.
    league->historical_year = 1927;
    database->world->current_date.set_date(7, 1927, 1);
    league->load_historical_lineups();
    ASSERT_EQ(league->historical_lineups.count, 2);
    const auto* first = static_cast<const LEAGUE_HISTORICAL_LINEUP*>(league->historical_lineups.get(0));
    EXPECT_EQ(first->date.day, 4);
    EXPECT_EQ(first->game_number, 1);
    EXPECT_STREQ(first->first_club.c_str(), "NYA");
    EXPECT_STREQ(first->second_club.c_str(), "PHA");
    EXPECT_STREQ(first->first_starter.c_str(), "hoytwa01");
    // The first nine players of the line belong to the second club, so p0 opens the second order
    // and p17 closes the first. The position of p17 is 17 % 9 + 1 = 9.
    EXPECT_STREQ(first->second_order_players[0].c_str(), "p0");
    EXPECT_EQ(first->second_order_positions[0], 1);
    EXPECT_STREQ(first->first_order_players[8].c_str(), "p17");
    EXPECT_EQ(first->first_order_positions[8], 9);
    // The dropped line was the middle one, so the second line-up is that of July 6.
    const auto* second = static_cast<const LEAGUE_HISTORICAL_LINEUP*>(league->historical_lineups.get(1));
    EXPECT_EQ(second->date.day, 6);
}

// The columns of a Transactions.csv line: 0 the player, 5 the date, 8 the
// type, 10 and 12 the clubs.
std::string transaction_line(const char* id, const char* date, const char* type, const char* from, const char* to)
{
    // Columns not set here stay empty, and the conversion does not copy them.
    std::vector<std::string> columns(14);
    columns[0] = id;
    columns[5] = date;
    columns[8] = type;
    columns[10] = from;
    columns[12] = to;
    std::string line;
    for (size_t i = 0; i < columns.size(); ++i)
        line += (i ? "," : "") + columns[i];
    return line;
}

TEST_F(ConvertDb, TransactionsAreReplayedByTheLeague)
{
    league->historical_year = 1962;
    league->use_historical_transactions = 1;
    // The arguments are month, year, day: July 12, the date of the first transaction, so that one
    // is due today and the August one is still to come.
    database->world->current_date.set_date(7, 1962, 12);
    TEAM* home = add_team();
    home->historical_id.set("RIV");
    TEAM* away = add_team();
    away->historical_id.set("LKC");
    PLAYER* traded = add_player();
    traded->historical_id.set("mayswi01");
    // The player has to be on the roster of LKC first, as the transaction moves him from there to
    // RIV.
    ASSERT_TRUE(away->add_player_to_roster_lists(traded));
    PLAYER* later = add_player();
    later->historical_id.set("ruthba01");
    write_file("Transactions.csv", "playerID,a,b,c,d,date\n" + transaction_line("mayswi01", "7/12/1962", "T", "LKC", "RIV") +
                                       "\n" + transaction_line("ruthba01", "8/1/1962.00", "R", "RIV", "") + "\n");
    const CONVERT_DB_RESULT result = convert_db(database, HVX_FILE::TRANSACTIONS);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.count, 2) << "the header is no transaction";
    const HVX_FILE_CONTENT content = read_hvx(path("historical_transactions.hvx"));
    ASSERT_EQ(content.records.size(), 2u);
    // The .00 after the date is gone, and the missing second club is still a field of its own,
    // hence the two tabs at the end.
    EXPECT_EQ(content.records[1].second, "ruthba01\t8/1/1962\tR\tRIV\t\t");

    // Loading also replays what is due, as the status and the roster below show without a further
    // call.
    league->load_historical_transactions(false);
    ASSERT_EQ(league->historical_transactions.count, 2);
    const auto* move = static_cast<const LEAGUE_HISTORICAL_TRANSACTION*>(league->historical_transactions.get(0));
    EXPECT_STREQ(move->player_hist_id.c_str(), "mayswi01");
    EXPECT_EQ(move->status, 1) << "today's move is replayed";
    const auto* retirement = static_cast<const LEAGUE_HISTORICAL_TRANSACTION*>(league->historical_transactions.get(1));
    EXPECT_EQ(retirement->date.month, 8);
    bool moved = false;
    // Looks for the player by id, so his place in the list does not matter.
    for (int32_t id : home->rosters[ROSTER_ALL])
        moved = moved || id == traded->id;
    EXPECT_TRUE(moved);
}

}  // namespace
