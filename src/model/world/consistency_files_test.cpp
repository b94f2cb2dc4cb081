/*
 * Runs the clean-up against real files in a temporary folder, with the message box answered by a
 * function instead of a user. The ConsistencyFiles fixture makes the folders and a database with a
 * world; ConsistencyCheck adds leagues, a team and text files for the whole load-time check. The
 * answer function and the tests share two globals, the questions asked and the answer to give,
 * which SetUp resets before each fixture test.
 */
#include "model/world/consistency_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace {

// Globals, because the answer provider is a plain function and has no access to the fixture. The
// count of entries shows whether the user was asked at all.
std::vector<std::string> questions;
int question_answer = MESSAGE_BOX_ANSWER_OK;

// Caption and text are joined with a bar so that one comparison covers both.
int answer_question(const char* caption, const char* text)
{
    questions.push_back(std::string(caption ? caption : "") + "|" + (text ? text : ""));
    return question_answer;
}

// Takes day, month, year, while set_date wants month, year, day; the swap is made here once for
// all tests.
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

// Owns the temporary folder tree and points a CONSISTENCY_FOLDERS at four FOLDER members, which
// must outlive every call that uses it. world() may be used only after SetUp has created the
// world.
class ConsistencyFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name into this buffer, so it has to be a writable array, not a
        // string literal.
        char pattern[] = "/tmp/consistency_files_XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root = made;
        for (const char* sub : {"settings", "leagues", "teams", "players"})
            std::filesystem::create_directory(root + "/" + sub);
        // The sub-folders are created first, since set_path_if_exists is asserted to succeed.
        ASSERT_TRUE(settings.set_path_if_exists((root + "/settings").c_str()));
        ASSERT_TRUE(leagues.set_path_if_exists((root + "/leagues").c_str()));
        ASSERT_TRUE(teams.set_path_if_exists((root + "/teams").c_str()));
        ASSERT_TRUE(players.set_path_if_exists((root + "/players").c_str()));
        folders.settings = &settings;
        folders.league_texts = &leagues;
        folders.team_texts = &teams;
        folders.player_texts = &players;

        database.world = new WORLD(&database);
        questions.clear();
        question_answer = MESSAGE_BOX_ANSWER_OK;
        set_message_box_answer_provider(answer_question);
    }

    void TearDown() override
    {
        // The provider is global, so it is taken out again and later tests do not get this one's
        // answers.
        set_message_box_answer_provider(nullptr);
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void write(const std::string& path, const std::string& text)
    {
        // Binary mode keeps line ends as given; the cut works on byte offsets and one case holds a
        // carriage return.
        std::ofstream out(root + "/" + path, std::ios::binary);
        out << text;
    }

    std::string read(const std::string& path)
    {
        std::ifstream in(root + "/" + path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool exists(const std::string& path) { return std::filesystem::exists(root + "/" + path); }

    WORLD& world() { return *database.world; }

    std::string root;
    FOLDER settings;
    FOLDER leagues;
    FOLDER teams;
    FOLDER players;
    CONSISTENCY_FOLDERS folders;
    DATABASE database{"consistency"};
};

TEST(TextLineDate, OnlyEightDigitsATabAndARealDateMakeADatedLine)
{
    struct CASE {
        const char* line;
        bool dated;
    };
    // The undated cases each break one condition: a missing tab, too few digits, a letter among
    // them, a tab in front, or a day that does not exist. 29 February passes in 2016 and fails in
    // 2015.
    const CASE cases[] = {
        {"20150610\tnews", true},     {"20160229\tleap day", true}, {"20150230\tno such day", false},
        {"20150229\tnot leap", false}, {"20151301\tmonth 13", false}, {"20150600\tday 0", false},
        {"20150610 no tab", false},    {"20150610", false},          {"2015061\tseven digits", false},
        {"2015O610\tletter", false},   {"", false},                  {"\t20150610\t", false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(get_text_line_date(c.line).is_set(), c.dated) << c.line;
    // Day 4 and month 7 differ, so swapped fields would show here.
    const CALENDAR_DATE date = get_text_line_date("19990704\tx");
    EXPECT_TRUE(date.equals(date_of(4, 7, 1999)));
}

TEST_F(ConsistencyFiles, CutStartsAtTheFirstNewerDatedLine)
{
    const CALENDAR_DATE game_date = date_of(10, 6, 2015);
    struct CASE {
        const char* label;
        std::string text;
        std::string kept;
        int32_t cut;
    };
    // In the first case three lines go: the one of 11 June, its undated follower and the line of 1
    // June, which is older but stands below the cut. In the second, 20160230 is no real date and
    // 20160301 lacks its tab, so neither starts the cut although both look newer.
    const CASE cases[] = {
        {"undated lines follow their dated line",
         "title\n20150609\tA\n  more of A\n20150610\tsame day stays\n20150611\tB\n  more of B\n20150601\told\n",
         "title\n20150609\tA\n  more of A\n20150610\tsame day stays\n", 3},
        {"30 February and a missing tab stay",
         "20150609\tA\n20160230\tno such day\n20160301 no tab\n20160301\tcut\n",
         "20150609\tA\n20160230\tno such day\n20160301 no tab\n", 1},
        {"first dated line newer", "20150611\tB\nmore\n", "", 2},
        {"last line without a line feed", "20150609\tA\r\n20150612\tB", "20150609\tA\r\n", 1},
        {"nothing newer", "20150609\tA\nmore\n20150610\tB", "20150609\tA\nmore\n20150610\tB", 0},
    };
    for (const CASE& c : cases) {
        write("teams/t.txt", c.text);
        EXPECT_EQ(delete_inconsistent_data(game_date, &teams, "t.txt"), c.cut) << c.label;
        EXPECT_EQ(read("teams/t.txt"), c.kept) << c.label;
        EXPECT_FALSE(exists("teams/t.txt.tmp")) << c.label;
    }
    EXPECT_EQ(delete_inconsistent_data(game_date, &teams, "missing.txt"), 0);
    EXPECT_FALSE(exists("teams/missing.txt"));
}

TEST_F(ConsistencyFiles, LastDateSimulatedRoundTripAndDamagedFile)
{
    world().current_date = date_of(12, 6, 2015);
    // The hour is set because the record carries it, and equals alone would not show its loss; it
    // is compared separately below.
    world().current_date.hour = 9;
    write_last_date_simulated(&world(), &settings);
    EXPECT_EQ(read("settings/last_date_simulated.dat").size(), 7u) << "no file header";
    EXPECT_FALSE(exists("settings/last_date_simulated.dat.tmp"));

    CALENDAR_DATE date;
    ASSERT_TRUE(read_last_date_simulated(&settings, &date));
    EXPECT_TRUE(date.equals(world().current_date));
    EXPECT_EQ(date.hour, 9);

    // Lengths of 3, 8 and 0 bytes stand for a short, a long and an empty file around the valid 7.
    // The explicit length keeps the string's size independent of its contents.
    for (const std::string& damaged : {std::string("\x0c\x06\xdf", 3), std::string(8, '\x01'), std::string()}) {
        write("settings/last_date_simulated.dat", damaged);
        // A known date goes in before each read, so a reader that filled the result before failing
        // would be noticed.
        date = date_of(1, 1, 2000);
        EXPECT_FALSE(read_last_date_simulated(&settings, &date)) << damaged.size() << " bytes";
        EXPECT_TRUE(date.equals(date_of(1, 1, 2000))) << "left alone";
    }
    std::filesystem::remove(root + "/settings/last_date_simulated.dat");
    EXPECT_FALSE(read_last_date_simulated(&settings, &date));
}

// League 5 (live) and league 6 (deleted), team 3 and player 8; the files of
// each hold one line of 9 June and one of 11 June; the game date is 10 June.
class ConsistencyCheck : public ConsistencyFiles {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first: world(), the database and the folders used below come
        // from it.
        ConsistencyFiles::SetUp();
        auto* league = new LEAGUE;
        league->league_id = 5;
        world().leagues.add(league);
        league = new LEAGUE;
        league->league_id = 6;
        league->deleted = 1;
        world().leagues.add(league);
        auto* team = new TEAM("Team", "T", "Nick");
        team->team_id = 3;
        database.teams.add(team);
        for (const std::string& file : all_files())
            write(file, lines);
        // The deleted league's file is kept out of all_files(), since it must stay whole while the
        // listed ones are cut.
        write("leagues/league_6_news.txt", lines);
        // Three dates in a row: the game at 10 June, the date file at 11 and the world at 12. A
        // rewritten date file thus shows which of them was used.
        world().current_date = date_of(12, 6, 2015);
    }

    // Nine files: four suffixes for the league, the same four for the team, and the player's
    // history.
    static std::vector<std::string> all_files()
    {
        std::vector<std::string> files;
        for (const char* suffix : {"_transactions.txt", "_all_transactions.txt", "_news.txt", "_injuries.txt"}) {
            files.push_back(std::string("leagues/league_5") + suffix);
            files.push_back(std::string("teams/team_3") + suffix);
        }
        files.push_back("players/player_8_history.txt");
        return files;
    }

    void set_date_file(const CALENDAR_DATE& date)
    {
        // A separate world without a database carries the date, so the fixture's own world keeps
        // 12 June. The writer needs nothing but current_date.
        WORLD other(nullptr);
        other.current_date = date;
        write_last_date_simulated(&other, &settings);
    }

    // The list has one id, player 8, hence the count of 1.
    void check() { check_date_simulated(&world(), date_of(10, 6, 2015), folders, player_ids, 1); }

    const std::string lines = "20150609\tkept\n20150611\tcut\n";
    const int32_t player_ids[1] = {8};
};

TEST_F(ConsistencyCheck, NewerDateFileCutsEveryFamilyAndIsRewritten)
{
    set_date_file(date_of(11, 6, 2015));
    check();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].rfind("Question|The game has found entries in text files", 0), 0u);
    for (const std::string& file : all_files())
        EXPECT_EQ(read(file), "20150609\tkept\n") << file;
    EXPECT_EQ(read("leagues/league_6_news.txt"), lines) << "deleted league";

    CALENDAR_DATE date;
    ASSERT_TRUE(read_last_date_simulated(&settings, &date));
    EXPECT_TRUE(date.equals(date_of(12, 6, 2015))) << "the world's date";
}

TEST_F(ConsistencyCheck, NothingIsCutWithoutANewerDateOrWithoutConsent)
{
    struct CASE {
        const char* label;
        std::string date_file;  // empty: written from the date below
        CALENDAR_DATE date;
        int answer;
        size_t questions_asked;
    };
    // The first three cases must end before the question, the last one at it. The seven zero bytes
    // have the full record length, so there the size check alone does not explain the silence.
    const CASE cases[] = {
        {"equal date", "", date_of(10, 6, 2015), MESSAGE_BOX_ANSWER_OK, 0},
        {"all zeros", std::string(7, '\0'), CALENDAR_DATE(), MESSAGE_BOX_ANSWER_OK, 0},
        {"damaged 3 bytes", std::string("\x0b\x06\xdf", 3), CALENDAR_DATE(), MESSAGE_BOX_ANSWER_OK, 0},
        {"question dismissed", "", date_of(11, 6, 2015), MESSAGE_BOX_ANSWER_CANCEL, 1},
    };
    for (const CASE& c : cases) {
        questions.clear();
        question_answer = c.answer;
        if (c.date_file.empty())
            set_date_file(c.date);
        else
            write("settings/last_date_simulated.dat", c.date_file);
        // Taken after the date file is set up and compared after the check: the date file must be
        // rewritten only when lines are cut.
        const std::string before = read("settings/last_date_simulated.dat");
        check();
        EXPECT_EQ(questions.size(), c.questions_asked) << c.label;
        for (const std::string& file : all_files())
            EXPECT_EQ(read(file), lines) << c.label << " " << file;
        EXPECT_EQ(read("settings/last_date_simulated.dat"), before) << c.label;
    }

    // Without the file the check must not create one either.
    std::filesystem::remove(root + "/settings/last_date_simulated.dat");
    check();
    EXPECT_FALSE(exists("settings/last_date_simulated.dat")) << "no file: nothing happens";
}

}  // namespace
