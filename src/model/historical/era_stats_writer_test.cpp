// era_stats.txt from Teams.csv: the National and American League clubs of
// a year summed into the era readers' columns, a count one club lacks left
// empty, and the file replaced only by a whole new table.

#include "model/historical/era_stats_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "model/database/database_test_support.h"
#include "model/historical/era_files.h"
#include "platform/folder.h"

namespace {

namespace fs = std::filesystem;

// A Teams.csv row: the fields named by their column, every other empty.
std::string teams_row(const std::map<int, std::string>& fields)
{
    std::string line;
    // Always 48 fields, so a column not named is present but empty, and the columns read, up to
    // 39, exist in each row.
    for (int i = 0; i < 48; ++i) {
        if (i)
            line += ',';
        const auto found = fields.find(i);
        if (found != fields.end())
            line += found->second;
    }
    return line;
}

// A club's season: year, league, games, runs, AB, H, 2B, 3B, HR, BB, SO,
// SB, CS, HBP, SF, CG, outs, errors, fielding percentage, name.
std::string club(const std::string& year, const std::string& league, const std::string& hbp,
                 const std::string& fielding = ".980")
{
    // Only the hit batsmen and the fielding percentage vary, so expected sums are simple multiples
    // of these numbers. The quoted name holds a comma, but it stands in column 40, behind the last
    // column that is read.
    return teams_row({{0, year}, {1, league}, {2, "T" + league}, {6, "100"}, {14, "450"}, {15, "5000"},
                      {16, "1300"}, {17, "250"}, {18, "40"}, {19, "100"}, {20, "450"}, {21, "800"},
                      {22, "60"}, {23, "40"}, {24, hbp}, {25, "30"}, {29, "20"}, {32, "4000"}, {37, "98"},
                      {39, fielding}, {40, "\"Club, the " + league + "\""}});
}

std::vector<std::string> fields_of(const std::string& line)
{
    std::vector<std::string> fields;
    // getline reports no field after a final delimiter, so "a," would give one field instead of
    // two. The added comma closes the last field and keeps it when it is empty.
    std::stringstream in(line + ",");
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

TEST(EraStatsFromTeams, SumsTheClubsOfTheImportedLeaguesYearByYear)
{
    // 1902 comes before 1901 to show that the output is sorted by year, not by input order. One
    // row ends in CRLF. If the AA club were counted, its 99 hit batsmen would turn the expected 80
    // into 179.
    const std::string teams = teams_row({{0, "yearID"}, {1, "lgID"}}) + "\n" +  // the header
                              club("1902", "NL", "50") + "\r\n" + club("1902", "AL", "30") + "\n" +
                              club("1902", "AA", "99") + "\n" +              // no league of the import
                              club("1901", "NL", "40") + "\n" + club("1901", "AL", "NA") + "\n" +
                              "\n" + std::string(3000, '9') + "\n";        // an empty and a damaged line
    const ERA_STATS_TABLE table = era_stats_from_teams(teams);
    EXPECT_EQ(table.years, 2);
    EXPECT_EQ(table.first_year, 1901);
    EXPECT_EQ(table.last_year, 1902);
    std::stringstream lines(table.text);
    std::string first, second, more;
    ASSERT_TRUE(std::getline(lines, first));
    ASSERT_TRUE(std::getline(lines, second));
    // A third line would mean that the header, the empty line or the damaged line had been taken
    // for a season.
    EXPECT_FALSE(std::getline(lines, more));
    const std::vector<std::string> y1901 = fields_of(first), y1902 = fields_of(second);
    // Must stop the test on failure, since the cases below index this vector without a bounds
    // check.
    ASSERT_EQ(y1902.size(), size_t(ERA_STATS_COLUMNS));
    struct CASE {
        int column;
        const char* value;
        const char* why;
    };
    // Each count is twice the club's figure, apart from hit batsmen, 50 + 30. Singles are 2600 -
    // 500 - 80 - 200 = 1820, so the attempt rate is 200 / (1820 + 900 + 80) = 0.071429.
    const CASE cases[] = {
        {0, "1902", "the year"},
        {1, "10000", "at-bats of both clubs"},
        {2, "2600", "hits"},
        {3, "500", "doubles"},
        {4, "80", "triples"},
        {5, "200", "home runs"},
        {6, "900", "walks"},
        {7, "80", "hit batsmen"},
        {8, "1600", "strikeouts"},
        {9, "120", "stolen bases"},
        {10, "80", "caught stealing"},
        {11, "", "no table holds sacrifice hits"},
        {15, "0.071429", "200 attempts per 1820 singles + 900 walks + 80 hit batsmen"},
        {16, "0.600000", "120 of 200 steals"},
        {17, "4.500000", "900 runs in 200 club games"},
        {18, "0.980000", "both clubs fielded .980"},
        {29, "", "no table holds the starters' innings"},
        {33, "0.200000", "40 complete games in 200 starts"},
        {40, "0.007500", "60 sacrifice flies in 8000 outs"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(y1902[c.column], c.value) << c.column << ": " << c.why;
    // The AL club of 1901 has "NA" here. The field must be empty and not "40", which would pass
    // the NL club's count off as the league's.
    EXPECT_EQ(y1901[7], "") << "a club without its hit batsmen leaves the year's count unknown";
    EXPECT_EQ(y1901[15], "") << "and the rate made of it";
    EXPECT_EQ(y1901[6], "900") << "the other counts stay";
}

TEST(EraStatsFromTeams, AFieldingPercentageOfOneOrNoneLeavesTheColumnEmpty)
{
    // At 1.000 the chances cannot be worked back from the errors, and an empty percentage is no
    // number; both take the same path to an unknown sum.
    const ERA_STATS_TABLE perfect = era_stats_from_teams(club("1950", "NL", "20", "1.000") + "\n");
    EXPECT_EQ(fields_of(perfect.text.substr(0, perfect.text.size() - 1))[18], "");
    const ERA_STATS_TABLE none = era_stats_from_teams(club("1950", "NL", "20", "") + "\n");
    EXPECT_EQ(fields_of(none.text.substr(0, none.text.size() - 1))[18], "");
    // Clubs of .970 and .990 with the same errors: chances 3266.7 and 9800.
    const ERA_STATS_TABLE mixed =
        era_stats_from_teams(club("1950", "NL", "20", ".970") + "\n" + club("1950", "AL", "20", ".990") + "\n");
    // 196 errors in 13066.7 chances give 0.985. A plain mean of the two percentages would be
    // 0.980, so this tells the weighted figure from the simple one.
    EXPECT_EQ(fields_of(mixed.text.substr(0, mixed.text.size() - 1))[18], "0.985000");
}

class EraStatsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_test_folder("era_stats_writer");
        ASSERT_FALSE(root.empty());
        // The folders have to exist before the paths are set, as set_path_if_exists is asserted to
        // succeed on them.
        fs::create_directories(root / "historical");
        fs::create_directories(root / "custom" / "database");
        ASSERT_TRUE(historical.set_path_if_exists((root / "historical").c_str()));
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists((root / "custom").c_str()));
        // Points the macro at the scratch tree, so that install_era_stats writes where installed()
        // looks.
        add_path_macro("$MYCUSTDATA", &custom);
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a failed cleanup cannot end the test
        // with an exception.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the next call reads it.
    void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string read(const fs::path& path)
    {
        // A file that cannot be opened reads as an empty string, which differs from the table the
        // tests expect and so fails the comparison.
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    fs::path installed() const { return root / "custom" / "database" / "era_stats.txt"; }

    fs::path root;
    FOLDER historical;
    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
};

TEST_F(EraStatsFile, ANewTableReplacesTheInstalledOneAndNothingElseDoes)
{
    // A recognisable old table, unlike anything the writer makes from the rows below, so its
    // survival or replacement shows in the text.
    write(installed(), "1999,1,1,1,1,1,1,1,1\n");
    struct CASE {
        const char* teams;  // null: no Teams.csv
        bool written;
        const char* message_start;
    };
    // The second case has a valid year but a league that is not imported, so the file is read in
    // full and still gives no season.
    const CASE cases[] = {
        {nullptr, false, "Teams.csv could not be read"},
        {"yearID,lgID\n1880,NA,X\n", false, "Teams.csv holds no season"},
    };
    for (const CASE& c : cases) {
        // Removing a file that is not there is no error, so the first case can run this too.
        fs::remove(root / "historical" / "Teams.csv");
        if (c.teams)
            write(root / "historical" / "Teams.csv", c.teams);
        const ERA_STATS_OUTCOME outcome = install_era_stats(historical);
        EXPECT_EQ(outcome.written, c.written);
        // rfind from position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(outcome.message.rfind(c.message_start, 0), 0u) << outcome.message;
        EXPECT_EQ(read(installed()), "1999,1,1,1,1,1,1,1,1\n") << "the installed table stays";
    }
    // One club in each of two years, so the first line shows a single club's 5000 at-bats and not
    // a sum of both.
    write(root / "historical" / "Teams.csv", club("1902", "NL", "50") + "\n" + club("1903", "AL", "30") + "\n");
    const ERA_STATS_OUTCOME outcome = install_era_stats(historical);
    EXPECT_TRUE(outcome.written) << outcome.message;
    EXPECT_EQ(outcome.years, 2);
    EXPECT_NE(outcome.message.find("2 seasons, 1902 to 1903"), std::string::npos) << outcome.message;
    EXPECT_EQ(read(installed()).rfind("1902,5000,1300,", 0), 0u);
    // After success the scratch name is gone, because the rename moved that file instead of
    // copying it.
    EXPECT_FALSE(fs::exists(root / "custom" / "database" / "era_stats.txt.new"));
}

}  // namespace
