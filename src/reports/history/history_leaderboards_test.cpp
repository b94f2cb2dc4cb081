/*
 * Tests the record book pages at two levels: the thresholds and value texts by calling the
 * functions directly, the pages by making whole reports and reading the files back. The page tests
 * share one small league, to which each adds the players or team seasons it needs. They replace
 * the page templates with short ones that print a marker and the token values, so a line can be
 * found by its marker and checked field by field. The last two tests compare pages made inside and
 * outside a run, and count how often the progress dialog is opened and closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/folder_tree.h"
#include "platform/link_markup.h"
#include "reports/history/history_leaderboards.h"
#include "reports/history/history_report.h"
#include "reports/testing/history_records_test_kit.h"
#include "reports/testing/history_test_kit.h"
#include "reports/testing/report_test_kit.h"

namespace fs = std::filesystem;

namespace {

// The names must match the tokens the page code sets, letter for letter, since the tests look the
// values up by them.
const std::vector<std::string> OVERVIEW_LINE = {"STAT",        "STAT_ID", "TYPE",        "LEAGUE_ID",
                                                "PLAYER_ID1",  "PLAYER_NAME1", "YEAR",   "VALUE1",
                                                "PLAYER_ID2",  "PLAYER_NAME2", "VALUE2", "CLASS"};
const std::vector<std::string> OVERVIEW_START = {"TITLE1", "TITLE2", "TITLE1_UPPER", "TITLE2_UPPER", "Text1",
                                                 "Text2"};
const std::vector<std::string> RANKED_LINE = {"RANK", "PLAYER_ID", "PLAYER_NAME", "VALUE", "PA", "YEAR", "CLASS"};
const std::vector<std::string> RANKED_START = {"STATSTEXT", "LEAGUE_ID", "SEASONLOWER", "SEASONUPPER", "TYPE",
                                               "STATS"};

// Builds the 26 names of a team line: two of its own, then four for each of three ranks on both
// sides, such as BEST_TEAM_ID_1.
std::vector<std::string> team_line_fields()
{
    std::vector<std::string> fields = {"STATNAME", "CLASS"};
    for (const char* side : {"BEST", "WORST"})
        for (int r = 1; r <= 3; ++r)
            for (const char* part : {"_TEAM_ID_", "_TEAM_NAME_", "_YEAR_", "_VALUE_"})
                fields.push_back(side + std::string(part) + std::to_string(r));
    return fields;
}

}  // namespace

TEST(HistoryLeaderboardTexts, QualifyingThresholds)
{
    struct CASE {
        int32_t games, seasons;
        int64_t batting1, batting2, pitching1, pitching2, fielding1, fielding2;
    };
    // In the first row 121 seasons of 162 games make 4900 after the division by 4, so all three
    // career numbers reach their limits. In the third, 4 * 200 / 4 is 200 again and the career
    // equals the season, except in fielding, which isn't divided.
    const CASE cases[] = {
        {162, 120, 502, 3000, 162, 1000, 648, 4000},
        // No past seasons: the career numbers are raised to the season's.
        {162, 0, 502, 502, 162, 162, 648, 648},
        {200, 3, 620, 620, 200, 200, 800, 3200},
        {162, 10, 502, 1380, 162, 445, 648, 4000},
        {0, 5, 0, 0, 0, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        const HISTORY_THRESHOLDS t = history_thresholds(c.games, c.seasons);
        EXPECT_EQ(t.batting_season, c.batting1) << c.games << "/" << c.seasons;
        EXPECT_EQ(t.batting_career, c.batting2) << c.games << "/" << c.seasons;
        EXPECT_EQ(t.pitching_season, c.pitching1) << c.games << "/" << c.seasons;
        EXPECT_EQ(t.pitching_career, c.pitching2) << c.games << "/" << c.seasons;
        EXPECT_EQ(t.fielding_season, c.fielding1) << c.games << "/" << c.seasons;
        EXPECT_EQ(t.fielding_career, c.fielding2) << c.games << "/" << c.seasons;
    }
}

TEST(HistoryLeaderboardTexts, ValuesAsTheOverviewAndTheRankedPagesPrintThem)
{
    // One value with the text expected from each of the two functions, so a row shows where
    // overview and ranked page differ.
    struct CASE {
        int32_t id;
        bool season;
        double value;
        int32_t innings, outs;
        const char* overview;
        const char* ranked;
    };
    // The rows take in each special format at least once, both kinds of the two innings
    // statistics, and plain counts such as 114, where 45.9 must lose its fraction.
    const CASE cases[] = {
        // Single-season innings pitched are whole innings and a tenth per out.
        {210, true, 250.2, 0, 0, "250.2", "250.2"},
        {210, true, 250.0, 0, 0, "250.0", "250.0"},
        {210, false, 3120.333, 3120, 1, "3120.1", "3120.1"},
        {309, true, 1234.0, 0, 0, "1234", "1234"},
        {309, false, 1234.6, 1234, 2, "1234.2", "1234.2"},
        {314, true, 3.5, 0, 0, "+3.5", "3.5"},
        {314, true, -2.0, 0, 0, "-2.0", "-2.0"},
        {314, false, 0.0, 0, 0, "0.0", "0.0"},
        {313, true, 0.4567, 0, 0, "45.7", "45.67"},
        {101, true, 0.31274, 0, 0, ".313", ".3127"},
        {104, false, 1.0512, 0, 0, "1.051", "1.0512"},
        {105, true, 12.34, 0, 0, "12.3", "12.34"},
        {224, true, 5.26, 0, 0, "5.3", "5.26"},
        {201, true, 3.4567, 0, 0, "3.46", "3.457"},
        {218, false, 40.456, 0, 0, "40.5", "40.46"},
        {308, true, 0.98765, 0, 0, ".988", ".9877"},
        {315, true, 1.0234, 0, 0, "1.023", "1.023"},
        {310, true, 2.3456, 0, 0, "2.35", "2.346"},
        {114, true, 45.9, 0, 0, "45", "45"},
        {213, false, 3010.0, 0, 0, "3010", "3010"},
    };
    for (const CASE& c : cases) {
        LEADER_ROW row;
        // The row has no player and no years, as the texts depend on the value, the innings and
        // the outs alone.
        row.value = c.value;
        row.innings = c.innings;
        row.outs = c.outs;
        EXPECT_EQ(history_overview_value_text(c.id, row, c.season), c.overview) << c.id << " " << c.value;
        EXPECT_EQ(history_ranked_value_text(c.id, row, c.season), c.ranked) << c.id << " " << c.value;
    }
    struct TEAM_CASE {
        int32_t id;
        double value;
        const char* text;
    };
    // Covers each format of the team texts, among them the commas of 404 and the dropped fraction
    // of 602, where 1450.7 prints as 1450.
    const TEAM_CASE team_cases[] = {{601, 3.457, "3.46"},       {611, 1.2346, "1.235"}, {404, 1234567.0, "1,234,567"},
                                    {403, 0.5556, ".556"},      {501, 0.2678, ".268"},  {512, 88.0, "88"},
                                    {602, 1450.7, "1450"},      {610, 8.126, "8.13"},   {401, 90.0, "90"}};
    for (const TEAM_CASE& c : team_cases)
        EXPECT_EQ(history_team_value_text(c.id, c.value), c.text) << c.id;
}

// The league is built once for all tests of this class and not put back between them, so what one
// test changes in it the next may find.
class HistoryLeaderboards : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Ownership passes to the static pointer, which TearDownTestSuite deletes.
        kit = small_report_league().release();
        // If the league couldn't be built, the null pointer stays, and the check in SetUp then
        // fails each test before it can use it.
        if (!kit)
            return;
        // The threshold texts expected below rest on these two numbers: 3 past seasons and 200
        // games give 620 plate appearances, 200 innings pitched, and 800 and 3200 innings played.
        add_report_past_seasons(kit->league, 3);
        kit->league->rules_schedule_games_per_team = 200;
    }
    static void TearDownTestSuite()
    {
        delete kit;
        kit = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(kit); }
    fs::path history() const { return kit->html() / "history"; }
    // The index is a place in the league's list of teams, not a team id.
    TEAM* team(int32_t index) const
    {
        PTRARRAY teams;
        kit->league->get_teams(&teams, true);
        return static_cast<TEAM*>(teams.get(index));
    }
    RECORD_PLAYERS players() const { return RECORD_PLAYERS(kit->database, 1, team(0)->team_id); }
    // Makes one page of league 1 and returns the text of the file written. The types used here are
    // 54 for the overview, 55 for the ranked single seasons, 56 for the ranked careers and 87 for
    // the team tables.
    std::string page(int32_t type, int32_t sub_league, int32_t group, int32_t stat) const
    {
        const KELM_STRING name = make_history_report(nullptr, type, 1, sub_league, -1, -1, -1, group, stat, 1);
        return read_report_file(history() / name.c_str());
    }

    static SMALL_REPORT_LEAGUE* kit;
};

SMALL_REPORT_LEAGUE* HistoryLeaderboards::kit = nullptr;

// The overview's line holds the best single season and the best career of
// each statistic, whatever order the seasons were recorded in.
TEST_F(HistoryLeaderboards, OverviewShowsTheBestSeasonAndCareerOfEachStatistic)
{
    RECORD_PLAYERS made = players();
    // The lesser season is recorded first, so a list that kept the order of recording would show
    // 30 home runs instead of 45.
    PLAYER* first = made.add("Early", "Lesser");
    made.bat(first, 2005, 700, 150, 30);
    // The name is full of characters that HTML reserves, to show that the page escapes it.
    PLAYER* slugger = made.add("Hank & \"Co\"", "<Basher>");
    // 45 and 10 home runs in two years: the best season must read 45 and the career 55.
    made.bat(slugger, 2006, 700, 150, 45);
    made.bat(slugger, 2007, 700, 150, 10);
    PLAYER* arm = made.add("Iron", "Arm", 1);
    // 250 innings and 2 outs, which must print as 250.2 both as a season and as a career.
    made.pitch(arm, 2005, 250, 2, 80);
    ECHO_TEMPLATES echo({{"history_leaderboard_leaders_table_line.tpl", "@" + echo_of(OVERVIEW_LINE) + "\n"},
                         {"history_leaderboard_leaders_table_start.tpl", "START|" + echo_of(OVERVIEW_START) + "\n"},
                         {"history_leaderboard_leaders_table_end.tpl", "END\n"}});
    const std::string text = page(54, -1, 0, 0);
    const std::vector<std::string> lines = marked(text, "@");
    // 20 batting lines and 24 pitching lines.
    ASSERT_EQ(lines.size(), 44u) << text;
    const std::vector<std::string> starts = marked(text, "START|");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(echoed(starts[0], "TITLE1_UPPER"), "SINGLE SEASON BATTING");
    EXPECT_EQ(echoed(starts[0], "Text1"), "620 PA required for season rate statistics.");
    // The career number equals the season's here: 4 seasons of 200 games, divided by 4, are 200
    // games again.
    EXPECT_EQ(echoed(starts[0], "Text2"), "620 PA required for career rate statistics.");
    EXPECT_EQ(echoed(starts[1], "TITLE2"), "Career Pitching");
    EXPECT_EQ(echoed(starts[1], "Text1"), "200 IP required for season rate statistics.");
    EXPECT_EQ(echoed(starts[1], "Text2"), "200 IP required for career rate statistics.");

    // The lines follow the ids from 101 on, so 114 is at index 13.
    const std::string& hr = lines[13];
    EXPECT_EQ(echoed(hr, "STAT_ID"), "114");
    EXPECT_EQ(echoed(hr, "STAT"), "Home Runs");
    EXPECT_EQ(echoed(hr, "TYPE"), "0");
    EXPECT_EQ(echoed(hr, "LEAGUE_ID"), "1");
    EXPECT_EQ(echoed(hr, "PLAYER_ID1"), std::to_string(slugger->id));
    EXPECT_EQ(echoed(hr, "PLAYER_NAME1"), escape_html_text(slugger->get_full_name(false).c_str()));
    EXPECT_NE(echoed(hr, "PLAYER_NAME1").find("&lt;Basher&gt;"), std::string::npos);
    EXPECT_EQ(echoed(hr, "YEAR"), "2006");
    EXPECT_EQ(echoed(hr, "VALUE1"), "45");
    EXPECT_EQ(echoed(hr, "PLAYER_ID2"), std::to_string(slugger->id));
    EXPECT_EQ(echoed(hr, "VALUE2"), "55");
    // An odd index, so the class token is not set and reads as empty.
    EXPECT_EQ(echoed(hr, "CLASS"), "");

    // After the 20 batting lines the pitching ids start at 201, which puts 210 nine lines further
    // on.
    const std::string& innings = lines[20 + 9];
    EXPECT_EQ(echoed(innings, "STAT_ID"), "210");
    EXPECT_EQ(echoed(innings, "PLAYER_ID1"), std::to_string(arm->id));
    EXPECT_EQ(echoed(innings, "VALUE1"), "250.2");
    EXPECT_EQ(echoed(innings, "VALUE2"), "250.2");
    // The alternation restarts with each table.
    EXPECT_EQ(echoed(lines[0], "CLASS"), "g");
    EXPECT_EQ(echoed(lines[19], "CLASS"), "");
    EXPECT_EQ(echoed(lines[20], "CLASS"), "g");
    EXPECT_EQ(echoed(lines[20], "STAT_ID"), "201");

    // A shortstops' page: batting, then fielding at short; group 10 is
    // group 0.
    const std::string shortstops = page(54, -1, 6, 0);
    const std::vector<std::string> short_lines = marked(shortstops, "@");
    // 20 batting lines and the 15 of fielding, in place of the 24 of pitching.
    ASSERT_EQ(short_lines.size(), 35u);
    EXPECT_EQ(echoed(short_lines[0], "TYPE"), "6");
    EXPECT_EQ(echoed(short_lines[20], "STAT_ID"), "301");
    const std::vector<std::string> short_starts = marked(shortstops, "START|");
    ASSERT_EQ(short_starts.size(), 2u);
    EXPECT_EQ(echoed(short_starts[1], "Text1"), "800 innings played required for season rate statistics.");
    EXPECT_EQ(echoed(short_starts[1], "Text2"), "3200 innings played for career rate statistics.");
    const std::vector<std::string> ten = marked(page(54, -1, 10, 0), "@");
    ASSERT_EQ(ten.size(), 44u);
    EXPECT_EQ(echoed(ten[0], "TYPE"), "0");
    // Teams need a sub-league: without one nothing, with one the menu only.
    ECHO_TEMPLATES menu({{"history_leaderboard_leaders_table_start.tpl", "START\n"},
                         {"history_leaderboard_sub_menu.tpl", "MENU\n"}});
    const std::string without = page(54, -1, 1, 0);
    EXPECT_EQ(count_in_page(without, "MENU"), 0u);
    EXPECT_EQ(count_in_page(without, "START"), 0u);
    const std::string with = page(54, 0, 1, 0);
    EXPECT_EQ(count_in_page(with, "MENU"), 1u);
    EXPECT_EQ(count_in_page(with, "START"), 0u);
    EXPECT_EQ(count_in_page(page(54, 5, 0, 0), "START"), 0u) << "a sub-league position the league lacks";
}

// 250 qualified seasons: 100 ranked lines, ties decided on the printed
// value, the Hall of Fame and active marks behind the names.
TEST_F(HistoryLeaderboards, RankedPagesShowOneHundredLinesRankedByThePrintedValue)
{
    RECORD_PLAYERS made = players();
    // The first two differ only in the fifth decimal, so they print alike and must share rank 1,
    // with the higher real average on top.
    PLAYER* famer = made.add("Old", "Famer");
    famer->hall_of_fame = 1;
    made.bat(famer, 2004, 3000, 1000);  // .33333
    PLAYER* active = made.add("Still", "Active");
    active->retired = 0;
    made.bat(active, 2004, 30002, 10000);  // .33331
    PLAYER* both = made.add("Both", "Marks");
    both->retired = 0;
    both->hall_of_fame = 1;
    // Two equal seasons, the later one recorded first: the page has to turn them round.
    made.bat(both, 2004, 700, 230);
    made.bat(both, 2003, 700, 230);
    // 100 to 198 hits in 700 at bats give .2829 at best, so none of these gets in among the four
    // lines above. The hits repeat after 99 players, which makes further ties down the page.
    for (int i = 0; i < 247; ++i)
        made.bat(made.add("Many", ("Player" + std::to_string(i)).c_str()), 2004, 700, int16_t(100 + i % 99));
    ECHO_TEMPLATES echo({{"history_leaderboard_table_line.tpl", "@" + echo_of(RANKED_LINE) + "\n"},
                         {"history_leaderboard_table_start.tpl", "START|" + echo_of(RANKED_START) + "\n"},
                         {"history_hint_line.tpl", "HINT|" + echo_of({"HINT"}) + "\n"}});
    const std::string text = page(55, -1, 0, 101);
    const std::vector<std::string> lines = marked(text, "@");
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(echoed(text, "HINT"), "* Indicates Hall of Fame, # indicates active Player");
    EXPECT_EQ(echoed(text, "STATSTEXT"), "AVG");
    // The head names the other list, the one the reader can change to.
    EXPECT_EQ(echoed(text, "SEASONLOWER"), "career");
    EXPECT_EQ(echoed(text, "SEASONUPPER"), "Career");
    EXPECT_EQ(echoed(text, "STATS"), "101");
    EXPECT_EQ(echoed(text, "TYPE"), "0");
    // What one line must show; the marks are what is expected behind the full name.
    struct EXPECTED {
        const PLAYER* player;
        const char* rank;
        const char* value;
        const char* marks;
        const char* class_text;
        const char* year;
    };
    // Both of the last one's seasons print alike: the earlier comes first.
    const EXPECTED expected[] = {{famer, "1", ".3333", "*", "g", "2004"},
                                 {active, "1", ".3333", "#", "", "2004"},
                                 {both, "3", ".3286", "*#", "g", "2003"},
                                 {both, "3", ".3286", "*#", "", "2004"}};
    // Only the fixed top of the page is compared with names. The ranks of all the lines are
    // checked by the rule further down.
    for (size_t i = 0; i < 4; ++i) {
        const EXPECTED& e = expected[i];
        EXPECT_EQ(echoed(lines[i], "PLAYER_ID"), std::to_string(e.player->id)) << i;
        EXPECT_EQ(echoed(lines[i], "RANK"), e.rank) << i;
        EXPECT_EQ(echoed(lines[i], "VALUE"), e.value) << i;
        EXPECT_EQ(echoed(lines[i], "PLAYER_NAME"), std::string(e.player->get_full_name(false).c_str()) + e.marks)
            << i;
        EXPECT_EQ(echoed(lines[i], "CLASS"), e.class_text) << i;
        EXPECT_EQ(echoed(lines[i], "YEAR"), e.year) << i;
        EXPECT_EQ(echoed(lines[i], "PA"), "");
    }
    // Equal printed values share the rank; the next takes its line number.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string rank = echoed(lines[i], "RANK");
        if (echoed(lines[i], "VALUE") == echoed(lines[i - 1], "VALUE"))
            EXPECT_EQ(rank, echoed(lines[i - 1], "RANK")) << i;
        else
            EXPECT_EQ(rank, std::to_string(i + 1)) << i;
    }
    EXPECT_EQ(echoed(lines[99], "CLASS"), "");

    // Group 12 is no known group and falls back to all players. In the career list the player with
    // two seasons takes a single line, the third, with both years joined and 460 hits in 1400 at
    // bats.
    const std::vector<std::string> career = marked(page(56, -1, 12, 101), "@");
    ASSERT_EQ(career.size(), 100u);
    EXPECT_EQ(echoed(career[2], "PLAYER_ID"), std::to_string(both->id));
    EXPECT_EQ(echoed(career[2], "YEAR"), "2003-2004");
    EXPECT_EQ(echoed(career[2], "VALUE"), ".3286");
    EXPECT_TRUE(marked(page(55, -1, 0, 400), "@").empty()) << "an id outside the player statistics lists no one";
}

// Three tables of best and worst team seasons of the sub-league.
TEST_F(HistoryLeaderboards, TeamLeaderboardsOfASubLeague)
{
    // Two clubs are enough to fill two of the three ranks and leave the third empty on each side.
    TEAM* best = team(3);
    TEAM* worst = team(4);
    // Adds a past season to a club with just the figures the checks below read. The entry is
    // handed to the club's history.
    auto season = [](TEAM* club, int32_t year, double era, double whip, int32_t sb, int32_t attendance, int16_t w,
                     int16_t l) {
        auto* entry = new TEAM_HISTORY(club->team_id);
        entry->year = year;
        entry->league_id = 1;
        entry->sub_league_id = 1;
        // The season has a name of its own, with characters to escape, so the page must show this
        // one and not the club's present name.
        entry->name.set("Old <Club>");
        entry->pitching_stats.era = era;
        entry->pitching_stats.whip = whip;
        entry->batting_stats.sb = sb;
        entry->finances.attendance = attendance;
        entry->w = w;
        entry->l = l;
        club->history.add(entry);
    };
    // The first club is better in everything set here but stolen bases, where it has none.
    season(best, 1990, 3.457, 1.2346, 0, 1234567, 90, 72);
    season(worst, 1991, 4.1, 1.5, 120, 999, 70, 92);
    ECHO_TEMPLATES echo({{"history_leaderboard_teams_table_line.tpl", "@" + echo_of(team_line_fields()) + "\n"},
                         {"history_leaderboard_teams_table_start.tpl",
                          "START|" + echo_of({"TITLE1", "TITLE1_UPPER", "TITLE2", "TITLE2_UPPER"}) + "\n"},
                         {"history_leaderboard_teams_table_end.tpl", "END\n"},
                         {"history_leaderboard_sub_menu.tpl", "MENU\n"},
                         {"history_hint_line.tpl", "HINT\n"}});
    const std::string text = page(87, 1, 1, 401);
    // Boils the page down to one letter for each marked line, so that the order of menu, heads,
    // lines and feet can be compared in one go.
    std::string order;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        if (text.compare(at, 4, "MENU") == 0)
            order += "M";
        else if (text.compare(at, 6, "START|") == 0)
            order += "S";
        else if (text.compare(at, 1, "@") == 0)
            order += "l";
        else if (text.compare(at, 3, "END") == 0)
            order += "E";
        // Needed to end the loop: when no line break is left, find returns npos, and adding 1
        // would wrap round to 0 and start the text again.
        if (text.find('\n', at) == std::string::npos)
            break;
    }
    // The menu once, then tables of 4, 12 and 12 lines, each with its own head and foot.
    EXPECT_EQ(order, "MSllllESllllllllllllESllllllllllllE");
    EXPECT_EQ(count_in_page(text, "HINT"), 0u);
    const std::vector<std::string> starts = marked(text, "START|");
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(echoed(starts[1], "TITLE1"), "Best Batting Stats");
    EXPECT_EQ(echoed(starts[2], "TITLE2_UPPER"), "WORST PITCHING STATS");
    const std::vector<std::string> lines = marked(text, "@");
    ASSERT_EQ(lines.size(), 28u);
    // Finds a statistic's line by name from a given index on. Batting starts at 4 and pitching at
    // 16, so the index keeps the search out of the tables before. An empty string comes back when
    // there is no such line.
    auto line_of = [&](const char* name, size_t from) {
        for (size_t i = from; i < lines.size(); ++i)
            if (echoed(lines[i], "STATNAME") == name)
                return lines[i];
        return std::string();
    };
    const std::string b = std::to_string(best->team_id), w = std::to_string(worst->team_id);
    const std::string era = line_of("ERA", 16);
    EXPECT_EQ(echoed(era, "BEST_TEAM_ID_1"), b);
    EXPECT_EQ(echoed(era, "BEST_VALUE_1"), "3.46");
    EXPECT_EQ(echoed(era, "BEST_YEAR_1"), "1990");
    EXPECT_NE(echoed(era, "BEST_TEAM_NAME_1").find("Old &lt;Club&gt;"), std::string::npos);
    EXPECT_EQ(echoed(era, "WORST_TEAM_ID_1"), w);
    // With only two seasons the best one is also the second worst.
    EXPECT_EQ(echoed(era, "WORST_VALUE_2"), "3.46");
    EXPECT_EQ(echoed(era, "BEST_TEAM_ID_3"), "") << "two seasons only";
    EXPECT_EQ(echoed(era, "BEST_VALUE_3"), "");
    EXPECT_EQ(echoed(line_of("WHIP", 16), "BEST_VALUE_1"), "1.235");
    const std::string sb = line_of("SB", 4);
    // One listed season leads both sides, the best and the worst.
    EXPECT_EQ(echoed(sb, "BEST_TEAM_ID_1"), w);
    EXPECT_EQ(echoed(sb, "BEST_TEAM_ID_2"), "") << "no stolen bases: not listed";
    EXPECT_EQ(echoed(sb, "WORST_TEAM_ID_1"), w);
    EXPECT_EQ(echoed(sb, "WORST_TEAM_ID_2"), "");
    EXPECT_EQ(echoed(line_of("ATT", 0), "BEST_VALUE_1"), "1,234,567");
    // Fewer losses are better, so the club with 72 comes first on the best side and the one with
    // 92 on the worst.
    const std::string losses = line_of("L", 0);
    EXPECT_EQ(echoed(losses, "BEST_TEAM_ID_1"), b);
    EXPECT_EQ(echoed(losses, "WORST_TEAM_ID_1"), w);
    EXPECT_EQ(echoed(lines[0], "CLASS"), "1");
    EXPECT_EQ(echoed(lines[1], "CLASS"), "2");
    EXPECT_EQ(echoed(lines[3], "CLASS"), "2");
    EXPECT_EQ(echoed(lines[4], "CLASS"), "1") << "each table starts again";
    EXPECT_EQ(count_in_page(page(87, 7, 1, 401), "MENU"), 0u) << "no sub-league there: no menu";
}

// Within a run the lists are made once and shared: every page reads as it
// does when it makes its own.
TEST_F(HistoryLeaderboards, PagesOfARunReadAsPagesMadeAlone)
{
    RECORD_PLAYERS made = players();
    // 120 players are more than the 100 places a list keeps, so the cut at 100 is tested too.
    for (int i = 0; i < 120; ++i) {
        // Every third player is a pitcher, the other 80 are shortstops, which gives the pages of
        // group 6 something to show.
        PLAYER* player = made.add("Run", ("Player" + std::to_string(i)).c_str(), uint8_t(i % 3 ? 6 : 1));
        const int16_t year = int16_t(2001 + i % 5);
        // The remainders in these figures make many equal values, where a difference in the order
        // of ties between the two ways would show up.
        made.bat(player, year, 700, int16_t(150 + i % 37), int16_t(i % 41))->position = player->position;
        if (player->position == 6)
            made.field(player, year, 6, int16_t(1300 + i % 50), int16_t(200 + i % 23), int16_t(i % 13));
        if (i % 3 == 0)
            made.pitch(player, int16_t(2001 + i % 4), int16_t(150 + i % 60), uint8_t(i % 3), int16_t(40 + i % 29));
        // Remainders of 2 and 7 spread the two marks so that names with none, one and both occur.
        player->retired = uint8_t(i % 2);
        player->hall_of_fame = uint8_t(i % 7 == 0);
    }
    struct PAGE {
        int32_t type, sub_league, group, stat;
    };
    std::vector<PAGE> pages;
    // Group 10 is treated as all players, so within the run its pages read the lists made for
    // group 0.
    for (int32_t group : {0, 6, 10}) {
        pages.push_back({54, 0, group, 0});
        // The ids come from all three tables and include those with texts of their own: 210, 309
        // and 314.
        for (int32_t stat : {101, 104, 114, 120, 201, 210, 224, 301, 309, 314})
            for (int32_t type : {55, 56})
                pages.push_back({type, -1, group, stat});
    }
    std::vector<std::string> alone;
    // All pages are made once before the run is opened, as the texts to compare with.
    for (const PAGE& p : pages)
        alone.push_back(page(p.type, p.sub_league, p.group, p.stat));
    // Lasts to the end of the test. The overview is the first page made in it and asks for one
    // place only, so the ranked pages after it would come out short if just that much were kept.
    const HISTORY_LEADERS_RUN run;
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(page(pages[i].type, pages[i].sub_league, pages[i].group, pages[i].stat), alone[i])
            << pages[i].type << " " << pages[i].group << " " << pages[i].stat;
        // Two empty pages would be equal as well, so the ranked pages must also have at least one
        // player on them.
        if (pages[i].type != 54) {
            EXPECT_NE(alone[i].find("player_"), std::string::npos) << "a page with players: " << i;
        }
    }
}

namespace {

// Stands in for the real dialog: it remembers whether it is open, how often it was opened and
// closed, and its last texts.
struct DIALOG_LOG {
    bool open = false;
    int opened = 0;
    int closed = 0;
    std::string texts;
};
// Outside the test because the hooks are lambdas without captures and can reach it only there.
DIALOG_LOG dialog;

}  // namespace

// The overview keeps the screen alive with the progress dialog: opened only
// when none is open, closed again on every way out.
TEST_F(HistoryLeaderboards, OverviewOpensTheProgressDialogOnlyWhenNoneIsOpen)
{
    // The hooks are shared by the whole program, so the registered ones are kept here and put back
    // at the end.
    const PROGRESS_DIALOG_HOOKS saved = registered_progress_dialog_hooks();
    PROGRESS_DIALOG_HOOKS hooks;
    hooks.is_open = [] { return dialog.open; };
    hooks.open = [](const char* title, const char* text, int32_t, bool) {
        dialog.open = true;
        ++dialog.opened;
        dialog.texts = std::string(title) + "|" + text;
    };
    hooks.close = [] {
        dialog.open = false;
        ++dialog.closed;
    };
    set_progress_dialog_hooks(hooks);
    struct CASE {
        bool open_before;
        int32_t sub_league, group;
        int opened, closed;
    };
    // The counts show where a request is refused: an unknown sub-league before the dialog opens,
    // the teams without a sub-league after it, when it must still be closed.
    const CASE cases[] = {
        {false, -1, 0, 1, 1},  // a whole page
        {false, -1, 1, 1, 1},  // teams without a sub-league: refused after opening
        {false, 9, 0, 0, 0},   // no such sub-league: refused before
        {true, -1, 0, 0, 0},   // the report set's dialog stays as it is
    };
    for (const CASE& c : cases) {
        // A fresh log for each case, so the counts don't add up from one to the next.
        dialog = DIALOG_LOG();
        dialog.open = c.open_before;
        page(54, c.sub_league, c.group, 0);
        EXPECT_EQ(dialog.opened, c.opened) << c.sub_league << " " << c.group << " " << c.open_before;
        EXPECT_EQ(dialog.closed, c.closed) << c.sub_league << " " << c.group << " " << c.open_before;
        // Whatever the page did, the dialog must be left as it was found, open or closed.
        EXPECT_EQ(dialog.open, c.open_before);
        if (c.opened) {
            EXPECT_EQ(dialog.texts, "Please wait...|Building Report");
        }
    }
    set_progress_dialog_hooks(saved);
}
