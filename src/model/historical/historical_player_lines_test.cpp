/*
 * Checks how a historical import turns authored rows into one player's batting, pitching and
 * fielding lines, and which rows it leaves out. Test data is read as text and handed to an
 * importer either as field lists or as tab-separated entries; the import call under test then
 * fills the lists of the player whose historical id the rows carry. Most expected values sit in
 * tables indexed by list position, so the order of the resulting lines is checked too. Importer
 * and test share the fixture's database, where settings such as hist_neutralized are put in and
 * counters such as passed_ball_count are read back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "model/historical/csv_field_list.h"
#include "model/historical/db_entry.h"
#include "model/historical/historical_importer.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/team/team_test_world.h"

namespace {

// The authored rows of testdata/player_*.csv, header skipped, as field
// lists (the comma-separated importer's rows) or as entries (the
// container's).
std::vector<std::string> testdata_lines(const char* name)
{
    // getenv returns null when the variable is unset, and a std::string must not be built from
    // null, so the current directory stands in for it below.
    const char* testdata = std::getenv("DUVA_TESTDATA");
    std::ifstream in(std::string(testdata ? testdata : ".") + "/historical/testdata/" + name);
    // EXPECT does not leave the function. A file that cannot be opened is reported here by name,
    // both reads below fail, and the caller gets an empty vector.
    EXPECT_TRUE(in.good()) << name;
    std::vector<std::string> lines;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

void load_rows(PTRARRAY* rows, const char* name)
{
    // Each line is a copy of its own because the field list is built from a writable buffer. That
    // buffer ends with the pass, so the row must not rely on it afterwards.
    for (std::string line : testdata_lines(name)) {
        auto* row = new PTRARRAY(15);
        make_csv_field_list(row, line.data());
        rows->add(row);
    }
}

void load_entries(DB_HISTORICAL_IMPORTER* importer, PTRARRAY* rows, const char* name)
{
    for (std::string line : testdata_lines(name)) {
        // The same authored files serve both importers: commas become tabs here, and one more tab
        // is appended below so that the last field is closed like the others. A quoted comma would
        // be turned as well, so the test data must not contain one.
        for (char& c : line)
            if (c == ',')
                c = '\t';
        auto* entry = new DB_ENTRY;
        EXPECT_TRUE(entry->set_text(0, (line + "\t").c_str()));
        // One and the same entry goes into the importer's common list and into the list of its
        // kind. Only one of the two may ever delete it.
        importer->entries.add(entry);
        rows->add(entry);
    }
}

// The cast is unchecked: LINE must be the type the list really holds, and the index must lie below
// its count. That is why the tests usually assert a count before they walk a list.
template <typename LINE>
const LINE* line_at(const PTRARRAY& list, int32_t i)
{
    return static_cast<const LINE*>(list.get(i));
}

class HistoricalPlayerLines : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the database and the helpers that add teams and
        // players belong to it.
        TeamTestWorld::SetUp();
        yankees = add_team(1);
        yankees->abbr.set("NYA");
        // Rows naming NYA resolve to this team's id 1, while codes such as BOS or ZZZ find no team
        // and leave the id at 0.
        yankees->historical_id.set("NYA");
        player = add_player();
        player->historical_id.set("testpl01");
        // Player and database settings name the same import season, 1927. Rows of that year can
        // therefore set his team, his position and the passed balls, while other years only add
        // lines.
        player->historical_stats_year = 1927;
        database->historical_import.hist_year = 1927;
    }

    void load(HISTORICAL_IMPORTER* importer)
    {
        // The lines take their league from the importer, not from the row, which is why the
        // batting test finds league 1 on each line.
        importer->league_id = 1;
        load_rows(&importer->batting_rows, "player_batting.csv");
        load_rows(&importer->batting2_rows, "player_batting2.csv");
        load_rows(&importer->pitching_rows, "player_pitching.csv");
        load_rows(&importer->pitching2_rows, "player_pitching2.csv");
        load_rows(&importer->fielding_rows, "player_fielding.csv");
        load_rows(&importer->fielding_of_rows, "player_fielding_of.csv");
        load_rows(&importer->fielding2_rows, "player_fielding2.csv");
    }

    TEAM* yankees = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(HistoricalPlayerLines, BattingLines)
{
    HISTORICAL_IMPORTER importer(database);
    load(&importer);
    EXPECT_TRUE(importer.import_batting_lines(player));
    const PTRARRAY& lines = player->batting_lines;
    // A wrong count has to end the test here, because the table below reads up to index 5.
    ASSERT_EQ(lines.count, 6) << "the other player's row is not his";
    ASSERT_EQ(player->real_batting_lines.count, 6);
    EXPECT_EQ(player->neutralized_batting_lines.count, 0) << "neutral lines only when neutralized";

    // The index is the place in the player's list. The expected years run 1910, 1913, 1911, 1927,
    // so the list is not sorted by year and a sort added to the import would fail here.
    struct CASE {
        int32_t index;
        int16_t year;
        uint8_t stint;
        int32_t team_id;
        const char* team_text;
        int16_t k;
        const char* why;
    } cases[] = {
        {0, 1910, 0, 0, "ZZZ", 42, "1910 kept no strikeouts: rnd(0.146 x 290); an unknown team keeps its text"},
        {1, 1913, 0, 1, "NYA", 0, "from 1913 the count stands"},
        {2, 1911, 0, 1, "NYA", 0, "no outs in play, no strikeouts"},
        {3, 1927, 255, 0, "BOS", 8, "a missing stint stores 0 - 1 in eight bits"},
        {4, 1927, 1, 0, "BOS", 12, "stint 2"},
        {5, 1927, 0, 1, "NYA", 60, "stint 1"},
    };
    for (const CASE& c : cases) {
        const auto* line = line_at<BASIC_BATTING_STATS>(lines, c.index);
        EXPECT_EQ(line->year, c.year) << c.why;
        EXPECT_EQ(line->stint, c.stint) << c.why;
        EXPECT_EQ(line->team_id, c.team_id) << c.why;
        EXPECT_STREQ(line->historical_team_id.c_str(), c.team_text) << c.why;
        EXPECT_EQ(line->k, c.k) << c.why;
        EXPECT_EQ(line->league_id, 1);
        EXPECT_EQ(line->level_id, 1);
        EXPECT_EQ(line->split_id, 1);
    }
    const auto* season = line_at<BASIC_BATTING_STATS>(lines, 5);
    EXPECT_EQ(season->pa, 622) << "ab + bb + hp + sh + sf; intentional walks do not enter";
    EXPECT_EQ(season->ibb, 9);
    EXPECT_EQ(season->hr, 255) << "a count past its width stops at the width";
    EXPECT_EQ(season->cs, 0) << "a negative count reads 0";
    EXPECT_EQ(season->gdp, 12);
    // Equal values behind different pointers: a change to a plain line must not reach the real
    // line of the same season.
    EXPECT_EQ(season->ab, line_at<BASIC_BATTING_STATS>(player->real_batting_lines, 5)->ab);
    EXPECT_NE(lines.get(5), player->real_batting_lines.get(5)) << "the real list holds copies";
    // The missing stint and stint 2 rows come first; only the stint-1 row
    // of the import season names his team.
    EXPECT_STREQ(player->historical_team_id.c_str(), "NYA");
}

TEST_F(HistoricalPlayerLines, NeutralizedLinesAndAKeptSeasonTeam)
{
    // The setting must be in place before the lines are imported. Without it the same rows leave
    // the neutralized batting list empty, as the test above shows.
    database->historical_import.hist_neutralized = 1;
    HISTORICAL_IMPORTER importer(database);
    load(&importer);
    // Set before the import, since the 1927 rows would otherwise make his team NYA, as they do in
    // the batting test.
    player->historical_team_id.set("PHA");
    importer.import_batting_lines(player);
    importer.import_pitching_lines(player);
    EXPECT_STREQ(player->historical_team_id.c_str(), "PHA") << "a team once set stays";
    ASSERT_EQ(player->neutralized_batting_lines.count, 1);
    EXPECT_EQ(line_at<BASIC_BATTING_STATS>(player->neutralized_batting_lines, 0)->ab, 540);
    ASSERT_EQ(player->neutralized_pitching_lines.count, 1);
    EXPECT_EQ(line_at<BASIC_PITCHING_STATS>(player->neutralized_pitching_lines, 0)->bf, 840);
    EXPECT_EQ(player->batting_lines.count, 6) << "the neutral rows make no plain line";
}

TEST_F(HistoricalPlayerLines, PitchingLines)
{
    HISTORICAL_IMPORTER importer(database);
    load(&importer);
    EXPECT_TRUE(importer.import_pitching_lines(player));
    ASSERT_EQ(player->pitching_lines.count, 3);
    ASSERT_EQ(player->real_pitching_lines.count, 3);
    // Walks, intentional walks and hit batsmen come to 849 - 780 = 69 in the first row. The second
    // row has no batters faced, so they are built up: 600 outs, 180 hits and those 69 make 849,
    // and taking the 69 off again leaves 780. The third keeps its own 650, giving 650 - 69 = 581.
    struct CASE {
        int16_t ip;
        uint8_t ipf;
        int16_t bf;
        int16_t ab;
        const char* why;
    } cases[] = {
        {200, 2, 849, 780, "602 outs; ab = bf - hp - iw - bb"},
        {200, 0, 849, 780, "no batters faced: outs + hits + walks + intentional walks + hit batsmen"},
        {200, 0, 650, 581, "the row's batters faced stand; ab still derived"},
    };
    for (int32_t i = 0; i < 3; ++i) {
        const auto* line = line_at<BASIC_PITCHING_STATS>(player->pitching_lines, i);
        EXPECT_EQ(line->ip, cases[i].ip) << cases[i].why;
        EXPECT_EQ(line->ipf, cases[i].ipf) << cases[i].why;
        EXPECT_EQ(line->bf, cases[i].bf) << cases[i].why;
        EXPECT_EQ(line->ab, cases[i].ab) << cases[i].why;
    }
    const auto* first = line_at<BASIC_PITCHING_STATS>(player->pitching_lines, 0);
    EXPECT_EQ(first->w, 20);
    EXPECT_EQ(first->gb, 400);
    EXPECT_EQ(first->team_id, 1);
    EXPECT_EQ(player->neutralized_pitching_lines.count, 0);
}

TEST_F(HistoricalPlayerLines, FieldingLinesSplitTheOutfield)
{
    HISTORICAL_IMPORTER importer(database);
    load(&importer);
    EXPECT_TRUE(importer.import_fielding_lines(player));
    // The outfield row is shared out by games, 20, 120 and 10 of 150. Its 1290 outs give 1290 x 20
    // / 150 = 172, stored as 57 innings and 1 out. Putouts of 321 give 42.8, 256.8 and 21.4,
    // rounded to 43, 257 and 21; 7 errors give 0.93, 5.6 and 0.47, rounded to 1, 6 and 0. Rounded
    // shares need not add up to the row's total in general.
    struct CASE {
        int16_t year;
        int16_t position;
        int16_t g;
        int16_t ip;
        int16_t ipf;
        int16_t po;
        int16_t e;
        const char* why;
    } cases[] = {
        {1927, 7, 20, 57, 1, 43, 1, "left field: 172 outs of 1290, each count rounded on its own"},
        {1927, 8, 120, 344, 0, 257, 6, "center field: 1032 outs"},
        {1927, 9, 10, 28, 2, 21, 0, "right field: 86 outs"},
        {1928, 7, 20, 57, 1, 43, 1, "no games of its own: the split by the outfield games"},
        {1928, 8, 120, 344, 0, 257, 6, ""},
        {1928, 9, 10, 28, 2, 21, 0, ""},
        {1930, 6, 20, 160, 0, 30, 4, "no outs: eight innings a game"},
        {1931, 6, 20, 160, 2, 30, 4, "two outs still give no inning: the fallback too"},
    };
    const PTRARRAY& lines = player->fielding_lines;
    ASSERT_EQ(lines.count, 8) << "the 1929 row's outfield games belong to another stint";
    ASSERT_EQ(player->real_fielding_lines.count, 8);
    for (int32_t i = 0; i < lines.count; ++i) {
        const CASE& c = cases[i];
        const auto* line = line_at<BASIC_FIELDING_STATS>(lines, i);
        EXPECT_EQ(line->year, c.year) << i << " " << c.why;
        EXPECT_EQ(line->position, c.position) << i << " " << c.why;
        EXPECT_EQ(line->g, c.g) << i << " " << c.why;
        EXPECT_EQ(line->ip, c.ip) << i << " " << c.why;
        EXPECT_EQ(line->ipf, c.ipf) << i << " " << c.why;
        EXPECT_EQ(line->po, c.po) << i << " " << c.why;
        EXPECT_EQ(line->e, c.e) << i << " " << c.why;
        // Total chances have to agree with the line's own rounded parts, not with a separately
        // rounded share of the row's total.
        EXPECT_EQ(line->tc, line->po + line->a + line->e) << i;
        EXPECT_EQ(line->team_id, 1) << i;
    }
}

TEST_F(HistoricalPlayerLines, NeutralFieldingFactorsAndPosition)
{
    HISTORICAL_IMPORTER importer(database);
    load(&importer);
    // A start other than zero shows that the import adds its 12 passed balls to the count and does
    // not overwrite it.
    database->passed_ball_count = 100;
    importer.import_fielding_lines(player);
    // hist_neutralized is not switched on here, yet the neutralized fielding lines arrive. Unlike
    // the batting and pitching ones they do not wait for that setting.
    ASSERT_EQ(player->neutralized_fielding_lines.count, 3) << "the DH row stays as a code-10 line";
    EXPECT_EQ(line_at<BASIC_FIELDING_STATS>(player->neutralized_fielding_lines, 2)->position, 10);
    EXPECT_EQ(database->passed_ball_count, 112) << "only the import season's passed balls";
    ASSERT_EQ(player->real_fielding_ratings.count, 2) << "no factors for code 10";
    const auto* catcher = static_cast<const REAL_FIELDING_RATINGS*>(player->real_fielding_ratings.get(0));
    EXPECT_EQ(catcher->year, 1927);
    EXPECT_EQ(catcher->line_code, 2);
    EXPECT_EQ(catcher->imported_count, 3000) << "the weight is the outs played";
    EXPECT_DOUBLE_EQ(catcher->imported_values[REAL_FIELDING_PCT], 0.99) << "9 errors in 900 chances";
    EXPECT_DOUBLE_EQ(catcher->imported_values[REAL_RANGE_ONE_SEASON], 1.05);
    EXPECT_DOUBLE_EQ(catcher->imported_values[REAL_RANGE_THREE_SEASONS], 1.02);
    EXPECT_DOUBLE_EQ(catcher->imported_values[REAL_CATCHER_ABILITY], 1.10);
    EXPECT_DOUBLE_EQ(catcher->imported_values[REAL_CATCHER_ARM], 0.95);
    EXPECT_DOUBLE_EQ(catcher->imported_values[REAL_OUTFIELD_ARM], 0.90);
    const auto* idle = static_cast<const REAL_FIELDING_RATINGS*>(player->real_fielding_ratings.get(1));
    // With no chances there is nothing to divide by, so the percentage is stored as 0 and the
    // record is still kept.
    EXPECT_DOUBLE_EQ(idle->imported_values[REAL_FIELDING_PCT], 0.0) << "no chances";
    EXPECT_EQ(player->position, 2) << "130 games caught against 30 as DH";
}

TEST_F(HistoricalPlayerLines, PrimaryPositionTiesAndNone)
{
    HISTORICAL_IMPORTER importer(database);
    // Shortstop, code 6, is put before second base, code 4, so a rule of "first row wins" would
    // give 6 and fail. The texts are arrays and not literals because the field list takes a
    // writable buffer.
    char tie_first[] = "testpl01,1927,1,NYA,AL,SS,40,40,900,1,1,1,0,0";
    char tie_second[] = "testpl01,1927,1,NYA,AL,2B,40,40,900,1,1,1,0,0";
    for (char* text : {tie_first, tie_second}) {
        auto* row = new PTRARRAY(15);
        make_csv_field_list(row, text);
        importer.fielding2_rows.add(row);
    }
    importer.import_fielding_lines(player);
    EXPECT_EQ(player->position, 4) << "a tie keeps the lower code";

    PLAYER* without = add_player(5);
    // No row carries this id, so the import finds nothing and his position stays 0.
    without->historical_id.set("nobody01");
    importer.import_fielding_lines(without);
    EXPECT_EQ(without->position, 0);
    // Abbreviations are matched by exact case. Anything unknown, the empty text included, falls to
    // 10, the same code the designated hitter's row gets.
    EXPECT_EQ(position_code_from_abbreviation("RF"), 9);
    EXPECT_EQ(position_code_from_abbreviation("rf"), 10);
    EXPECT_EQ(position_code_from_abbreviation(""), 10);
}

// The container's copy reads the same rows as entries; it drops the
// code-10 neutral rows and counts no passed balls.
TEST_F(HistoricalPlayerLines, ContainerCopy)
{
    DB_HISTORICAL_IMPORTER importer(database);
    // Set by hand, because the fixture's load() serves only the comma-separated importer.
    importer.league_id = 1;
    load_entries(&importer, &importer.batting_rows, "player_batting.csv");
    load_entries(&importer, &importer.pitching_rows, "player_pitching.csv");
    load_entries(&importer, &importer.fielding_rows, "player_fielding.csv");
    load_entries(&importer, &importer.fielding_of_rows, "player_fielding_of.csv");
    load_entries(&importer, &importer.fielding2_rows, "player_fielding2.csv");
    importer.import_batting_lines(player);
    importer.import_pitching_lines(player);
    importer.import_fielding_lines(player);
    ASSERT_EQ(player->batting_lines.count, 6);
    EXPECT_EQ(line_at<BASIC_BATTING_STATS>(player->batting_lines, 0)->k, 42);
    EXPECT_EQ(line_at<BASIC_BATTING_STATS>(player->batting_lines, 3)->stint, 255);
    EXPECT_EQ(line_at<BASIC_PITCHING_STATS>(player->pitching_lines, 0)->ab, 780);
    EXPECT_EQ(player->fielding_lines.count, 8);
    EXPECT_EQ(line_at<BASIC_FIELDING_STATS>(player->fielding_lines, 1)->ip, 344);
    // Two lines against three from the other importer for the same file: the code-10 row is
    // missing here.
    EXPECT_EQ(player->neutralized_fielding_lines.count, 2);
    EXPECT_EQ(player->real_fielding_ratings.count, 2);
    EXPECT_EQ(database->passed_ball_count, 0);
    EXPECT_STREQ(player->historical_team_id.c_str(), "NYA");
    // Dropping the code-10 line does not change the primary position; catcher wins from either
    // source.
    EXPECT_EQ(player->position, 2);
}

}  // namespace
