/*
 * Checks the CSV field splitter and the loaders of HISTORICAL_IMPORTER against small tables
 * written for the purpose. The first tests call the text functions directly. The others use a
 * fixture that points the database at a folder of empty tables and sets the year to 1927; a test
 * then overwrites the tables and settings it needs, builds an importer and runs one load on it.
 * Results are read from the importer's row lists and from player_ids, which are separate: a row
 * can be kept while its player is not listed. Settings live in the shared database, so a change
 * made for one importer still holds for the next one in the same test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/historical/csv_field_list.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_test_world.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

namespace {

// Copies the fields into strings of its own before the list is freed, so the result does not
// depend on the list or on the line buffer.
std::vector<std::string> split(const char* text)
{
    // split_csv_line takes a writable char pointer, so the literal is copied into a string first.
    std::string line = text;
    PTRARRAY list(15);
    split_csv_line(&list, line.data());
    std::vector<std::string> fields;
    for (int32_t i = 0; i < list.count; ++i)
        fields.push_back(get_csv_field(&list, i).c_str());
    free_csv_field_list(&list);
    return fields;
}

using FIELDS = std::vector<std::string>;

// A comma inside quotes becomes a slash and does not separate, so "a,b",c gives the two fields a/b
// and c. Quotes are dropped even in the middle of a field. A trailing comma adds an empty last
// field, and an empty line still counts as one empty field, not as none.
TEST(CsvInput, SplitsLinesIntoFields)
{
    struct CASE {
        const char* line;
        FIELDS fields;
    } cases[] = {
        {"\"a,b\",c", {"a/b", "c"}},
        {"a,,c", {"a", "", "c"}},
        {"a,", {"a", ""}},
        {"", {""}},
        {"x\"y\"z,1", {"xyz", "1"}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(split(c.line), c.fields) << c.line;

    // An index outside the list, here 3 and -1 on a list with nothing in it, reads as an empty
    // string, so a caller may ask for a column that a short row lacks.
    PTRARRAY empty(15);
    EXPECT_STREQ(get_csv_field(&empty, 3).c_str(), "");
    EXPECT_STREQ(get_csv_field(&empty, -1).c_str(), "");
}

// Two lines cut field by field in turn give what each gives alone: the
// splitter keeps nothing between calls.
TEST(CsvInput, SplittingTwoListsAlternatelyKeepsThemApart)
{
    std::string first = "a,b,c";
    std::string second = "1,\"2,3\",4,5";
    PTRARRAY one(15);
    PTRARRAY two(15);
    split_csv_line(&one, first.data());
    split_csv_line(&two, second.data());
    // Splitting into a list that is already filled replaces its fields: the count below is 3
    // again, not 6.
    split_csv_line(&one, first.data());
    ASSERT_EQ(one.count, 3);
    ASSERT_EQ(two.count, 4);
    EXPECT_STREQ(get_csv_field(&one, 2).c_str(), "c");
    EXPECT_STREQ(get_csv_field(&two, 1).c_str(), "2/3");
    EXPECT_STREQ(get_csv_field(&two, 3).c_str(), "5");
    free_csv_field_list(&one);
    free_csv_field_list(&two);
}

// A field counts as found only when a comma ends it. Index 3 of ruthba01,1927,1,NYA is therefore
// missing, while the same line with a comma at its end yields NYA. The number form gives 0 for
// text that is not wholly a number, so 19x7 is 0 and not 19, and a value too large for 32 bits
// stops at INT32_MAX.
TEST(CsvInput, SingleFieldReaderNeedsTheFollowingComma)
{
    struct CASE {
        const char* line;
        int32_t index;
        bool found;
        const char* text;
        int32_t number;
    } cases[] = {
        {"ruthba01,1927,1,NYA", 1, true, "1927", 1927},
        {"ruthba01,1927,1,NYA", 3, false, "", 0},        // the last field
        {"ruthba01,1927,1,NYA,", 3, true, "NYA", 0},
        {"\"ruthba01\",1927,", 0, true, "ruthba01", 0},
        {"playerID,yearID,", 1, true, "yearID", 0},      // a header word is no year
        {"a,19x7,", 1, true, "19x7", 0},
        {"a,99999999999999,", 1, true, "99999999999999", INT32_MAX},
        {"a", 5, false, "", 0},
    };
    for (const CASE& c : cases) {
        // Left unset on purpose of the check: for a field that is not found, the comparison with
        // "" holds only if the reader itself ends the buffer.
        char out[32];
        EXPECT_EQ(get_delimited_field(c.line, c.index, out, sizeof out), c.found) << c.line;
        EXPECT_STREQ(out, c.text) << c.line;
        EXPECT_EQ(get_delimited_field_int(c.line, c.index), c.number) << c.line;
    }
}

// SetUp creates each of these as an empty file, because a load can fail merely for want of a
// table, as MissingTableFails shows with Managers.csv.
const char* const TABLES[] = {"Batting.csv",  "Pitching.csv",      "Fielding.csv",   "FieldingOF.csv",
                              "Fielding2.csv", "Batting2.csv",     "Pitching2.csv",  "FieldingOF2.csv",
                              "AllstarFull.csv", "UniNumbers.csv", "AwardsPlayers.csv", "HallOfFame.csv",
                              "Master.csv",   "Managers.csv"};

// A Master.csv line: the id in column 1 and the debut date in column 25.
std::string master_line(const char* id, const char* debut)
{
    // Columns 0 and 1 come first, the loop fills columns 2 to 24, and the debut lands in column
    // 25. The closing x makes 27 fields in all and puts a comma behind the debut.
    std::string line = std::string("1,") + id;
    for (int i = 2; i < 25; ++i)
        line += ",x";
    return line + "," + debut + ",x\n";
}

// Gives each test a fresh folder of empty tables and the year 1927, with helpers that turn the
// importer's pointer lists into string lists, so that a failed comparison prints readable ids.
class HistoricalLoaders : public HistoricalTestWorld {
protected:
    void SetUp() override
    {
        // Has to come first, since the lines below already use the database and the league.
        HistoricalTestWorld::SetUp();
        // The program's one pending notice outlives a test: clear one another
        // test left, so the loaders' own notices are the ones read here.
        status_notice = STATUS_NOTICE{};
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // import folder.
        ASSERT_TRUE(point_historical_import_folder(database, league));
        database->historical_import.hist_year = 1927;
        for (const char* name : TABLES)
            write_file(name, "");
    }

    // The ids of the rows a list kept, in file order.
    static FIELDS ids(const PTRARRAY& rows, int32_t column = 0)
    {
        // Every entry of a row list is itself a field list. The id is in column 0 of the
        // statistics tables, but in Master.csv the player id is in column 1 and the manager id in
        // column 2, hence the column argument.
        FIELDS found;
        for (int32_t i = 0; i < rows.count; ++i)
            found.push_back(get_csv_field(static_cast<const PTRARRAY*>(rows.get(i)), column).c_str());
        return found;
    }

    // Master.csv with a row of each player.
    void write_masters(const FIELDS& players)
    {
        // A load fails when a listed player has no row in Master.csv, so tests that expect success
        // write one for every id they expect to be listed.
        std::string text;
        for (const std::string& id : players)
            text += master_line(id.c_str(), "4/12/1927");
        write_file("Master.csv", text);
    }

    static FIELDS listed(const HISTORICAL_IMPORTER& importer)
    {
        // The order is the one in which the importer added the ids, and the tests compare it too.
        FIELDS found;
        for (int32_t i = 0; i < importer.player_ids.count; ++i)
            found.push_back(static_cast<const KELM_STRING*>(importer.player_ids.get(i))->c_str());
        return found;
    }
};

// With the year 1927 the window reaches 25 years each way: 1902 and 1952 are kept, 1901 and 1953
// are not. Listing is narrower and takes players of 1927 alone. Complete history drops the lower
// limit for both, so 1850 is kept and listed, but 1952 is still only kept. All eras lifts both
// limits.
TEST_F(HistoricalLoaders, YearWindowOfTheLeagueTables)
{
    write_file("Batting.csv",
               "playerID,yearID,stint,teamID\n"
               "y1953,1953,1,NYA\ny1952,1952,1,NYA\ny1927,1927,1,NYA\n"
               "y1902,1902,1,NYA\ny1901,1901,1,NYA\ny1850,1850,1,NYA\n");
    write_masters({"y1953", "y1952", "y1927", "y1902", "y1901", "y1850"});
    struct CASE {
        uint8_t complete;
        uint8_t all_eras;
        FIELDS kept;
        FIELDS listed;
    } cases[] = {
        {0, 0, {"y1952", "y1927", "y1902"}, {"y1927"}},
        {1, 0, {"y1952", "y1927", "y1902", "y1901", "y1850"}, {"y1927", "y1902", "y1901", "y1850"}},
        {0, 1, {"y1953", "y1952", "y1927", "y1902", "y1901", "y1850"},
         {"y1953", "y1952", "y1927", "y1902", "y1901", "y1850"}},
    };
    for (const CASE& c : cases) {
        database->historical_import.hist_complete_history = c.complete;
        database->historical_import.hist_all_eras = c.all_eras;
        HISTORICAL_IMPORTER importer(database);
        EXPECT_TRUE(importer.load_league_tables(0));
        // The flags are cast to int because a uint8_t would be printed as a character.
        EXPECT_EQ(ids(importer.batting_rows), c.kept) << int(c.complete) << int(c.all_eras);
        EXPECT_EQ(listed(importer), c.listed) << int(c.complete) << int(c.all_eras);
    }
}

// The argument 1 leaves out of player_ids whoever the database already has under that historical
// id, yet his rows stay in the lists. With 0 he is listed, and just once, though he has 1927 rows
// in both the batting and the pitching table.
TEST_F(HistoricalLoaders, SkipExistingKeepsRowsButListsNoExistingPlayerOfTheYear)
{
    write_file("Batting.csv", "old,1927,1,NYA\nold,1926,1,NYA\nnew,1927,1,NYA\n");
    write_file("Pitching.csv", "old,1927,1,NYA\n");
    write_masters({"old", "new"});
    add_player()->historical_id.set("old");
    database->historical_import.hist_complete_history = 0;
    {
        HISTORICAL_IMPORTER importer(database);
        EXPECT_TRUE(importer.load_league_tables(1));
        EXPECT_EQ(listed(importer), (FIELDS{"new"}));
        EXPECT_EQ(ids(importer.batting_rows), (FIELDS{"old", "old", "new"}));
        EXPECT_EQ(ids(importer.pitching_rows), (FIELDS{"old"}));
    }
    HISTORICAL_IMPORTER importer(database);
    EXPECT_TRUE(importer.load_league_tables(0));
    EXPECT_EQ(listed(importer), (FIELDS{"old", "new"}));
}

TEST_F(HistoricalLoaders, NoPlayerFoundEndsBeforeFielding)
{
    // Complete history opens the window only towards the past, so the 1960 row stays outside it
    // and nobody is listed. The fielding row of 1927 would fit the window; its absence shows that
    // the load stopped earlier.
    database->historical_import.hist_complete_history = 1;
    write_file("Batting.csv", "late,1960,1,NYA\n");
    write_file("Fielding.csv", "late,1927,1,NYA,SS\n");
    HISTORICAL_IMPORTER importer(database);
    EXPECT_FALSE(importer.load_league_tables(0));
    EXPECT_EQ(importer.batting_rows.count, 0);
    EXPECT_EQ(importer.fielding_rows.count, 0);

    HISTORICAL_IMPORTER without_players(database);
    // Cleared after the importer was built and still effective, so the setting is read during the
    // load. With players switched off, finding none is no failure.
    database->historical_import.hist_import_players = 0;
    EXPECT_TRUE(without_players.load_league_tables(0));
    EXPECT_EQ(without_players.batting_rows.count, 0);
}

TEST_F(HistoricalLoaders, EveryTableByItsRules)
{
    // Where file names are case sensitive this leaves only the lower-case spelling, and the load
    // must find the table under it.
    std::filesystem::remove(folder + "/Master.csv");
    write_file("master.csv",
               "lahmanID,playerID,managerID\n"
               "1,ruthba01,,Babe\n2,gehrilo01,,Lou\n3,,huggimi01,Miller\n4,other01,,X\n");
    write_file("Batting.csv", "ruthba01,1936,1,NYA\ngehrilo01,1936,1,NYA\n");
    write_file("Fielding.csv", "ruthba01,1927,1,NYA,OF\nother01,1927,1,BOS,SS\n");
    write_file("AllstarFull.csv", "ruthba01,1927,0,NYA\nruthba01,1928,0,NYA\nother01,1927,0,BOS\n");
    write_file("UniNumbers.csv", "ruthba01,1927,3\nruthba01,1929,3\n");
    write_file("AwardsPlayers.csv", "gehrilo01,MVP,1927,AL\ngehrilo01,MVP,1936,AL\n");
    write_file("HallOfFame.csv",
               "ruthba01,1936,BBWAA,226,215,215,Y,Player\nx,1936,BBWAA,1,1,1,N,Player\n"
               "y,1920,BBWAA,1,1,1,Y,Manager\nz,1939,BBWAA,1,1,1,Y,Player\n");
    write_file("Managers.csv", "huggimi01,1927,NYA\nhuggimi01,1929,NYA\n");
    // Moves the year away from the fixture's 1927, so the 1927 and 1929 uniform numbers belong to
    // other years and are dropped, while earlier fielding, All-Star, award and manager rows stay.
    database->historical_import.hist_year = 1936;
    HISTORICAL_IMPORTER importer(database);
    ASSERT_TRUE(importer.load_league_tables(0));
    // other01 has a 1927 row here but no batting or pitching row, so he is not listed and his
    // fielding, All-Star and master rows are left out.
    EXPECT_EQ(ids(importer.fielding_rows), (FIELDS{"ruthba01"}));
    EXPECT_EQ(ids(importer.allstar_rows), (FIELDS{"ruthba01", "ruthba01"}));
    EXPECT_EQ(ids(importer.uniform_number_rows), FIELDS{});
    EXPECT_EQ(ids(importer.award_rows), (FIELDS{"gehrilo01", "gehrilo01"}));
    // The rows that go are marked N, name a Manager or lie after 1936, and none of them belongs to
    // a listed player.
    EXPECT_EQ(ids(importer.hall_of_fame_rows), (FIELDS{"ruthba01"}));
    EXPECT_EQ(ids(importer.master_rows, 1), (FIELDS{"ruthba01", "gehrilo01"}));
    // The row with an empty player id and a manager id goes to a list of its own, not to
    // master_rows.
    EXPECT_EQ(ids(importer.manager_master_rows, 2), (FIELDS{"huggimi01"}));
    EXPECT_EQ(ids(importer.manager_rows), (FIELDS{"huggimi01", "huggimi01"}));
}

// Damaged lines are skipped whole; the good ones around them still load.
TEST_F(HistoricalLoaders, DamagedRowsAreSkipped)
{
    const std::string huge(3000, 'x');
    const char* damaged[] = {
        "playerID,yearID,stint,teamID",  // the header
        "cut",                           // a line cut before the year
        "cut2,",                         // no year at all
        ",1927,1,NYA",                   // no id
        "shifted,NYA,1927,1",            // columns in the wrong place
        "word,19x27,1,NYA",              // not a number
        "far,99999999999,1,NYA",         // an absurd year
        "neg,-1927,1,NYA",
    };
    write_masters({"good", "last"});
    for (const char* line : damaged) {
        // The damaged line comes first and the overlong ones, with 3000 characters in the id or in
        // the year, stand just before the last row. If the tail of a long line were taken for a
        // new line, or swallowed the next one, the lists below would differ.
        write_file("Batting.csv", std::string(line) + "\ngood,1927,1,NYA\n" + huge + ",1927,1,NYA\n"
                                      + "huge," + huge + "\nlast,1927,1,NYA\n");
        HISTORICAL_IMPORTER importer(database);
        EXPECT_TRUE(importer.load_league_tables(0)) << line;
        EXPECT_EQ(ids(importer.batting_rows), (FIELDS{"good", "last"})) << line;
        EXPECT_EQ(listed(importer), (FIELDS{"good", "last"})) << line;
    }
}

// A table that stops inside its last row, its last line without a line end
// and with fewer fields than the first, was cut short: what is left would
// import as a shorter history, so the load fails, whichever table it is; so
// does a lone line without its line end, which nothing tells whole, and a
// Master.csv cut at a line end, which lacks the rows of players the
// statistics list. A last line with its line end (LF or CR LF) loads, and
// so does a whole last row without one.
TEST_F(HistoricalLoaders, TableCutInsideItsLastRowFails)
{
    const std::string master = master_line("good", "4/12/1927") + master_line("last", "4/12/1927");
    // Fields are counted with quotes respected. In the fourth case the last row has three commas
    // but only three fields, since one comma is quoted, so it is short of the first row's four.
    // Cutting three characters off the master text removes the last field and leaves 26 of 27;
    // cutting one removes just the line end, and that loads.
    struct CASE {
        const char* table;
        std::string text;
        bool loads;
    } cases[] = {
        {"Batting.csv", "good,1927,1,NYA\nlast,1927,1", false},
        {"Batting.csv", "good,1927,1,NYA\r\nlast,1927,1,NYA\r\n", true},
        {"Batting.csv", "good,1927,1,NYA\nlast,1927,1,NYA", true},
        {"Batting.csv", "good,\"1927\",1,NYA\nlast,1927,\"1,\"", false},
        {"Pitching.csv", "good,1927,1,NYA\nlast,19", false},
        {"Fielding.csv", "good,1927,1,NYA,SS\nlast", false},
        {"Managers.csv", "huggimi01,1927,NYA", false},
        {"Master.csv", master.substr(0, master.size() - 3), false},
        {"Master.csv", master_line("good", "4/12/1927"), false},
        {"Master.csv", "", false},
        {"Master.csv", master, true},
        {"Master.csv", master.substr(0, master.size() - 1), true},
    };
    for (const CASE& c : cases) {
        // Every table is reset and sound Master.csv and Batting.csv files are written before the
        // case's own text replaces one of them, so the result depends on that one table and not on
        // the case before.
        for (const char* name : TABLES)
            write_file(name, "");
        write_file("Master.csv", master);
        write_file("Batting.csv", "good,1927,1,NYA\nlast,1927,1,NYA\n");
        write_file(c.table, c.text);
        HISTORICAL_IMPORTER importer(database);
        EXPECT_EQ(importer.load_league_tables(0), c.loads) << c.table << ": " << c.text;
    }
}

TEST_F(HistoricalLoaders, MissingTableFails)
{
    write_file("Batting.csv", "good,1927,1,NYA\n");
    std::filesystem::remove(folder + "/Managers.csv");
    HISTORICAL_IMPORTER importer(database);
    EXPECT_FALSE(importer.load_league_tables(0));
    // A failed load does not empty the lists: rows read before the failure remain.
    EXPECT_EQ(ids(importer.batting_rows), (FIELDS{"good"}));
}


// A player is listed when he has a batting or pitching row for the team in 1927. Batting rows are
// not filtered by team, so cobbty01 of DET keeps his, but the later tables keep listed players
// only.
TEST_F(HistoricalLoaders, TeamTablesListTheTeamsPlayersOfTheYear)
{
    write_file("Batting.csv",
               "playerID,yearID,stint,teamID,lgID\n"
               "ruthba01,1927,1,NYA,AL\ncobbty01,1927,1,DET,AL\nruthba01,1926,1,NYA,AL\n"
               "late01,1953,1,NYA,AL\nold01,1901,1,NYA,AL\n");
    write_file("Pitching.csv", "hoytwa01,1927,1,NYA,AL\n");
    write_file("Fielding.csv", "ruthba01,1927,1,NYA,OF\ncobbty01,1927,1,DET,OF\nruthba01,1900,1,NYA,OF\n");
    write_file("AllstarFull.csv", "ruthba01,1927,0,NYA\nruthba01,1933,0,NYA\nhoytwa01,1901,0,NYA\n");
    write_file("AwardsPlayers.csv", "hoytwa01,MVP,1927,AL\ncobbty01,MVP,1927,AL\n");
    write_file("UniNumbers.csv", "ruthba01,1927,3\nruthba01,1929,3\n");
    write_file("Master.csv", "1,ruthba01,,Babe\n2,cobbty01,,Ty\n3,hoytwa01,,Waite\n");
    HISTORICAL_IMPORTER importer(database);
    ASSERT_TRUE(importer.load_team_tables(KELM_STRING("NYA")));
    EXPECT_EQ(listed(importer), (FIELDS{"ruthba01", "hoytwa01"}));
    EXPECT_EQ(ids(importer.batting_rows), (FIELDS{"ruthba01", "cobbty01", "ruthba01"}));
    EXPECT_EQ(ids(importer.fielding_rows), (FIELDS{"ruthba01"}));
    // The 1933 row goes although 1933 lies within the batting window of 1902 to 1952: All-Star
    // rows after the import year are not kept.
    EXPECT_EQ(ids(importer.allstar_rows), (FIELDS{"ruthba01"}));
    EXPECT_EQ(ids(importer.award_rows), (FIELDS{"hoytwa01"}));
    EXPECT_EQ(ids(importer.uniform_number_rows), (FIELDS{"ruthba01"}));
    EXPECT_EQ(ids(importer.master_rows, 1), (FIELDS{"ruthba01", "hoytwa01"}));

    // A team without players of the year ends before the fielding tables.
    std::filesystem::remove(folder + "/Fielding.csv");
    HISTORICAL_IMPORTER unknown(database);
    EXPECT_FALSE(unknown.load_team_tables(KELM_STRING("BRO")));
    // BRO has no row at all, yet the three batting rows inside the window are held, because the
    // team decides only who is listed.
    EXPECT_EQ(unknown.batting_rows.count, 3);
    EXPECT_EQ(unknown.player_ids.count, 0);
}

// The list comes from Master.csv here, in file order, not from the statistics. The debut year is
// read from 4/13/1927 as well as from 13.4.1927. A row is passed over if its debut is in another
// year or empty, if its id is empty, or if the database already has the player.
TEST_F(HistoricalLoaders, DraftClassOfTheDebutYear)
{
    write_file("Master.csv", std::string("lahmanID,playerID,managerID,birthYear\n") + master_line("new01", "4/13/1927")
                                 + master_line("euro01", "13.4.1927") + master_line("early01", "5/1/1926")
                                 + master_line("here01", "4/13/1927") + master_line("none01", "")
                                 + master_line("", "4/13/1927"));
    write_file("Batting.csv", "new01,1927,1,NYA\nnew01,1960,1,NYA\nearly01,1927,1,NYA\n");
    write_file("UniNumbers.csv", "new01,1927,3\nearly01,1926,5\n");
    add_player()->historical_id.set("here01");
    database->historical_import.hist_player_id.set("MixedCase");
    {
        HISTORICAL_IMPORTER importer(database);
        ASSERT_TRUE(importer.load_database());
        EXPECT_EQ(listed(importer), (FIELDS{"new01", "euro01"}));
        EXPECT_EQ(ids(importer.master_rows, 1), (FIELDS{"new01", "euro01"}));
        EXPECT_EQ(ids(importer.batting_rows), (FIELDS{"new01"}));
        EXPECT_EQ(ids(importer.uniform_number_rows), (FIELDS{"new01"}));
        // The load writes the lower-case id back into the settings, so the change outlives the
        // importer.
        EXPECT_STREQ(database->historical_import.hist_player_id.c_str(), "mixedcase");
    }
    // All eras: every debut, still none who exists, and every row.
    database->historical_import.hist_all_eras = 1;
    {
        HISTORICAL_IMPORTER importer(database);
        ASSERT_TRUE(importer.load_database());
        EXPECT_EQ(listed(importer), (FIELDS{"new01", "euro01", "early01", "none01"}));
        EXPECT_EQ(ids(importer.batting_rows), (FIELDS{"new01", "new01", "early01"}));
        EXPECT_EQ(ids(importer.uniform_number_rows), (FIELDS{"new01", "early01"}));
    }
    // Has to be switched off again, or the debut year would not matter and 1930 would not come up
    // empty.
    database->historical_import.hist_all_eras = 0;
    database->historical_import.hist_year = 1930;
    HISTORICAL_IMPORTER nobody(database);
    EXPECT_FALSE(nobody.load_database());

    // Without Master.csv the user is told where to look.
    std::filesystem::remove(folder + "/Master.csv");
    HISTORICAL_IMPORTER missing(database);
    EXPECT_FALSE(missing.load_database());
    EXPECT_EQ(status_notice.mode, 1);
    EXPECT_STREQ(status_notice.text.c_str(),
                 "Could not find historical database file Master.csv! Please check your database path in the "
                 "league options!");
    EXPECT_EQ(status_notice.page_code, 21);
}

// The id in the settings is matched without regard to case. His 1960 batting row is outside the
// window, and awards run up to the import year: with 1927, the one of 1923 stays and the one of
// 1928 goes.
TEST_F(HistoricalLoaders, OnePlayerWhateverTheCaseOfHisId)
{
    write_file("Master.csv", "lahmanID,playerID,managerID\n1,ruthba01,,Babe\n2,gehrilo01,,Lou\n");
    write_file("Batting.csv", "ruthba01,1927,1,NYA\ngehrilo01,1927,1,NYA\nruthba01,1960,1,NYA\n");
    write_file("AwardsPlayers.csv", "ruthba01,MVP,1923,AL\nruthba01,MVP,1928,AL\n");
    database->historical_import.hist_player_id.set("RuthBa01");
    HISTORICAL_IMPORTER importer(database);
    ASSERT_TRUE(importer.load_player_tables());
    EXPECT_EQ(listed(importer), (FIELDS{"ruthba01"}));
    EXPECT_EQ(ids(importer.batting_rows), (FIELDS{"ruthba01"}));
    // Column 2 holds the award's year, which tells apart two rows with the same id.
    EXPECT_EQ(ids(importer.award_rows, 2), (FIELDS{"1923"}));

    database->historical_import.hist_player_id.set("nobody");
    HISTORICAL_IMPORTER unknown(database);
    EXPECT_FALSE(unknown.load_player_tables());
    EXPECT_EQ(unknown.batting_rows.count, 0);
}

// No window applies in this load, so rows of 1850 and 2050 both stay, and no player is listed.
TEST_F(HistoricalLoaders, AllTablesKeepEveryRowButHeaders)
{
    write_file("Master.csv", "lahmanID,playerID,managerID\n1,ruthba01,,Babe\n2,gehrilo01,,Lou\n");
    write_file("Batting.csv", "playerID,yearID,stint\nruthba01,1850,1,NYA\ngehrilo01,2050,1,NYA\n");
    // With this setting on, the rows of Batting2.csv are loaded as well, into batting2_rows and
    // apart from batting_rows.
    database->historical_import.hist_neutralized = 1;
    write_file("Batting2.csv", "ruthba01,1927,1,NYA\n");
    HISTORICAL_IMPORTER importer(database);
    ASSERT_TRUE(importer.load_all_tables());
    EXPECT_EQ(ids(importer.master_rows, 1), (FIELDS{"ruthba01", "gehrilo01"}));
    EXPECT_EQ(ids(importer.batting_rows), (FIELDS{"ruthba01", "gehrilo01"}));
    EXPECT_EQ(ids(importer.batting2_rows), (FIELDS{"ruthba01"}));
    EXPECT_EQ(importer.player_ids.count, 0);

    // A master table with nothing but its header fails the load, even though Batting.csv still has
    // rows.
    write_file("Master.csv", "lahmanID,playerID,managerID\n");
    HISTORICAL_IMPORTER empty(database);
    EXPECT_FALSE(empty.load_all_tables());
}

}  // namespace
