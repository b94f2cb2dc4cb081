/*
 * Checks the league's franchise list and the team history pages by writing them with
 * make_history_report and reading the files back. Most tests swap the templates for echo templates
 * that print a mark and the token values, so that rows can be picked out with lines_with and
 * single values with echoed. The HistoryTeamPages fixture builds a small league of six clubs, and
 * its helpers put seasons, players and stat lines straight into the model. Other tests use the
 * installed templates to check validity, writes that are cut short, and equal output with and
 * without the involvement lists.
 */
#include "reports/history/history_team_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/player/player_involvement_caches.h"
#include "model/player/stat_records.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/data_file.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/sys/message_box.h"
#include "reports/history/history_report.h"
#include "reports/history/history_sections.h"
#include "reports/testing/history_test_kit.h"
#include "reports/testing/report_test_kit.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t OLD_YEAR = 1990;  // a season of our own, long before the kit's

// At file scope because the message box provider is a plain function pointer and cannot capture
// anything. SetUp empties it for each test of the fixture.
std::vector<std::string> boxes;

// Keeps the text and answers OK, so that the code under test carries on and the test can look
// afterwards at what was reported.
int record_box(const char*, const char* text)
{
    boxes.push_back(text ? text : "");
    return int(MESSAGE_BOX_ANSWER_OK);
}

// The page's lines that hold the text (one echoed template a line).
std::vector<std::string> lines_with(const std::string& page, const std::string& text)
{
    std::vector<std::string> found;
    size_t start = 0;
    while (start < page.size()) {
        size_t end = page.find('\n', start);
        // The last line may lack its newline; it then ends with the page, and start moves past the
        // size and stops the loop.
        if (end == std::string::npos)
            end = page.size();
        const std::string line = page.substr(start, end - start);
        if (line.find(text) != std::string::npos)
            found.push_back(line);
        start = end + 1;
    }
    return found;
}

// An echo template, one line of output per use, marked so a test finds it.
std::pair<const char*, std::string> echo_line(const char* name, const char* mark,
                                              const std::vector<std::string>& placeholders)
{
    // For the mark "S1" and the placeholder Category the page gets a line such as
    // "S1|Category=ERA|". The newline at the end is what lets lines_with treat each use of the
    // template as one row.
    return {name, std::string(mark) + "|" + echo_of(placeholders) + "\n"};
}

// The kit owns the database and the league; the raw pointers and team_list merely refer into it.
// Tests change the model first and then call page(), which writes the report anew each time, so
// one test can compare several states of the same club.
class HistoryTeamPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit = small_report_league();
        ASSERT_TRUE(kit);
        database = kit->database;
        league = kit->league;
        L = league->league_id;
        Y = league->season_year;
        // Tests address clubs by their position in this list, up to index 5, so the count is
        // checked here before any of them does.
        league->get_teams(&team_list, true);
        ASSERT_EQ(team_list.count, 6);
        boxes.clear();
        // Installed after the kit is built, so the recorded boxes come from the test itself.
        set_message_box_answer_provider(&record_box);
    }
    void TearDown() override
    {
        // The provider is global state. It is replaced by one that just answers OK, so that tests
        // run later do not write into boxes.
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
    }
    // The index is a position in the league's list starting at 0, not a team id.
    TEAM* team(int32_t index) const { return static_cast<TEAM*>(team_list.get(index)); }
    fs::path history() const { return kit->html() / "history"; }
    // The types used here are 75 for the franchise list, 76 for the team index, 77 for one season,
    // 78 for the drafts, 79 and 80 for the starters charts, 81 and 82 for the batting and pitching
    // registers, and 83 and 84 for the leaders. Type 75 is asked for with team id -1, and of these
    // 77 is the one given a year.
    std::string page(int32_t type, int32_t team_id, int32_t year = -1)
    {
        const KELM_STRING name = make_history_report(nullptr, type, L, -1, -1, team_id, year, 0, 0, -1);
        return read_report_file(history() / name.c_str());
    }
    // Appends to the club's history, so seasons must be added from the oldest to the newest: the
    // pages take their first and last year from the two ends of the array. The entry is returned
    // so that a test can set further fields on it.
    static TEAM_HISTORY* add_season(TEAM* club, int32_t year, int32_t w, int32_t l, int32_t scored, int32_t allowed)
    {
        auto* season = new TEAM_HISTORY(club->team_id);
        season->year = year;
        season->g = int16_t(w + l);
        season->w = int16_t(w);
        season->l = int16_t(l);
        // A season of 0-0 gets 0.0 rather than a division by zero.
        season->pct = w + l ? double(w) / (w + l) : 0.0;
        season->pos = 2;
        season->batting_stats.r = scored;
        season->pitching_stats.r = allowed;
        // The season carries the club's present name, so unless a test renames the club afterwards
        // it adds no former name.
        season->name.set(club->name.c_str());
        season->nickname.set(club->nickname.c_str());
        club->history.add(season);
        return season;
    }
    // All made-up players share the first name "Jo", so the last name is what tells them apart on
    // a page. For bats, 1 is right, 2 left and 3 both; throws uses 1 and 2 alike.
    PLAYER* new_player(const char* last, int32_t bats, int32_t throws)
    {
        auto* player = new PLAYER;
        player->set_first_name(database, "Jo");
        player->set_last_name(database, last);
        player->bats = uint8_t(bats);
        player->throws = uint8_t(throws);
        player->position = 3;
        database->add_player(player);
        return player;
    }
    // At bats and hits follow from the plate appearances: 400 give 360 at bats and 100 hits. The
    // averages of all batters made here are therefore nearly equal, and a test that needs a better
    // one sets h itself.
    static void bat(PLAYER* player, int32_t year, const TEAM* club, int32_t games, int32_t pa)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = int16_t(year);
        line->team_id = club->team_id;
        line->league_id = club->league_id;
        line->split_id = 1;
        line->g = int16_t(games);
        line->pa = int16_t(pa);
        line->ab = int16_t(pa * 9 / 10);
        line->h = int16_t(pa / 4);
        player->batting_lines.add(line);
    }
    // Earned runs are a third of the innings, which makes the ERA 3.00 whenever ip divides by
    // three and ipf is 0: 180 innings give 60 runs. ipf counts the extra thirds of an inning, so
    // 100 and 2 print as "100.2". Starts and saves are not set here.
    static void pitch(PLAYER* player, int32_t year, const TEAM* club, int32_t games, int32_t ip, int32_t ipf,
                      int32_t w, int32_t l)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = int16_t(year);
        line->team_id = club->team_id;
        line->league_id = club->league_id;
        line->split_id = 1;
        line->g = uint8_t(games);
        line->ip = int16_t(ip);
        line->ipf = uint8_t(ipf);
        line->w = uint8_t(w);
        line->l = uint8_t(l);
        line->er = int16_t(ip / 3);
        player->pitching_lines.add(line);
    }
    // Each game counts eight innings and two putouts, which fixes the range factor at 9 * 2 / 8 =
    // 2.25 however many games are asked for. The attempts and runners thrown out matter for
    // catchers.
    static void field(PLAYER* player, int32_t year, const TEAM* club, int32_t position, int32_t games,
                      int32_t attempts, int32_t thrown_out)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = int16_t(year);
        line->team_id = club->team_id;
        line->league_id = club->league_id;
        line->split_id = 1;
        line->position = int16_t(position);
        line->g = int16_t(games);
        line->gs = int16_t(games);
        line->ip = int16_t(8 * games);
        line->po = int16_t(2 * games);
        line->tc = int16_t(2 * games);
        line->sba = int16_t(attempts);
        line->rto = int16_t(thrown_out);
        player->fielding_lines.add(line);
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    PTRARRAY team_list;  // references
    int32_t L = 0, Y = 0;
};

}  // namespace

TEST(HistoryTeamTexts, GamesBehind)
{
    const struct {
        double gb;
        // "\xBD" is the half sign as a single Latin-1 byte. Half a game is written without a
        // leading zero, whole numbers without decimals, and no deficit at all as a dash.
        const char* text;
    } cases[] = {{0.0, "-"}, {4.0, "4"}, {0.5, "\xBD"}, {3.5, "3\xBD"}, {12.0, "12"}};
    for (const auto& c : cases)
        EXPECT_EQ(games_behind_text(c.gb), c.text) << c.gb;
}

// A club without a past in a league without one: a single line, the
// running season's, with today's money and no playoff marks.
TEST_F(HistoryTeamPages, TeamIndexWithoutHistory)
{
    // The premise of the test: with neither league nor club history, the first and last year both
    // fall back to the current season, which leaves one row.
    ASSERT_EQ(league->histories.count, 0);
    TEAM* club = team(0);
    // Reset first, so that the balance is exactly 5000 less 2000 whatever the kit had put into the
    // books.
    club->finances = TEAM_FINANCES{};
    club->finances.attendance = 123456;
    club->finances.gate_revenue = 5000;
    club->finances.player_expenses = 2000;
    ECHO_TEMPLATES echo({echo_line("history_team_index_line.tpl", "LINE",
                                   {"Year", "W", "L", "Playoffs", "Champion", "Attendance", "Balance"}),
                         echo_line("history_team_index_table_end.tpl", "END", {"TotalW", "TotalPayroll"})});
    const std::string text = page(76, club->team_id);
    const std::vector<std::string> rows = lines_with(text, "LINE|");
    ASSERT_EQ(rows.size(), 1u) << text;
    EXPECT_EQ(echoed(rows[0], "Year"), std::to_string(Y));
    EXPECT_EQ(echoed(rows[0], "W"), std::to_string(club->standing.w));
    // A missing mark is a single space, not an empty string.
    EXPECT_EQ(echoed(rows[0], "Playoffs"), " ");
    EXPECT_EQ(echoed(rows[0], "Champion"), " ");
    EXPECT_EQ(echoed(rows[0], "Attendance"), "123,456");
    EXPECT_EQ(echoed(rows[0], "Balance"), DATABASE::format_money(database, 3000));
    const std::vector<std::string> end = lines_with(text, "END|");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(echoed(end[0], "TotalPayroll"), "&nbsp;");
}

// The seasons of a club's past: expected records at both extremes, the
// playoff marks, and sums past 2^31 kept whole.
TEST_F(HistoryTeamPages, TeamIndexSeasonsAndTotals)
{
    TEAM* club = team(1);
    club->deleted = 1;  // inactive: the index ends with its last season
    // Runs of 700 to 0 and 0 to 650 drive the expected record to 162-0 and 0-162; 700 to 700 lands
    // in the middle at 81-81.
    TEAM_HISTORY* first = add_season(club, 2001, 90, 72, 700, 0);
    TEAM_HISTORY* second = add_season(club, 2002, 70, 92, 0, 650);
    TEAM_HISTORY* third = add_season(club, 2003, 81, 81, 700, 700);
    second->made_playoffs = 1;
    third->made_playoffs = third->won_playoffs = 1;
    for (TEAM_HISTORY* season : {first, second, third}) {
        // Each value still fits in 32 bits, but three seasons of them do not: 4,500,000,000 in
        // attendance and 6,000,000,000 in revenue.
        season->finances.attendance = 1500000000;
        season->finances.gate_revenue = 2000000000;
    }
    ECHO_TEMPLATES echo(
        {echo_line("history_team_index_line.tpl", "LINE", {"Year", "ExpRecord", "Diff", "Playoffs", "Champion"}),
         echo_line("history_team_index_table_end.tpl", "END",
                   {"TotalW", "TotalL", "TotalWPct", "TotalExpRecord", "TotalPlayoffs", "TotalChampion",
                    "TotalAttendance", "TotalBalance"})});
    const std::string text = page(76, club->team_id);
    const std::vector<std::string> rows = lines_with(text, "LINE|");
    ASSERT_EQ(rows.size(), 3u) << text;
    const struct {
        const char* year;
        const char* expected;
        const char* diff;
        const char* playoffs;
        const char* champion;
    } cases[] = {{"2001", "162-0", "-72", " ", " "}, {"2002", "0-162", "70", "X", " "}, {"2003", "81-81", "0", "X", "X"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(echoed(rows[i], "Year"), cases[i].year);
        EXPECT_EQ(echoed(rows[i], "ExpRecord"), cases[i].expected) << cases[i].year;
        EXPECT_EQ(echoed(rows[i], "Diff"), cases[i].diff) << cases[i].year;
        EXPECT_EQ(echoed(rows[i], "Playoffs"), cases[i].playoffs) << cases[i].year;
        EXPECT_EQ(echoed(rows[i], "Champion"), cases[i].champion) << cases[i].year;
    }
    const std::vector<std::string> end = lines_with(text, "END|");
    ASSERT_EQ(end.size(), 1u);
    // 90 + 70 + 81 wins and 72 + 92 + 81 losses, so the percentage is 241 / 486. The expected
    // record adds up the three rows, 162 + 0 + 81 = 243.
    EXPECT_EQ(echoed(end[0], "TotalW"), "241");
    EXPECT_EQ(echoed(end[0], "TotalL"), "245");
    EXPECT_EQ(echoed(end[0], "TotalWPct"), ".496");
    EXPECT_EQ(echoed(end[0], "TotalExpRecord"), "243-243");
    EXPECT_EQ(echoed(end[0], "TotalPlayoffs"), "2");
    EXPECT_EQ(echoed(end[0], "TotalChampion"), "1");
    EXPECT_EQ(echoed(end[0], "TotalAttendance"), "4,500,000,000");
    // Searches for the digits alone, because format_money may put other characters around them.
    EXPECT_NE(echoed(end[0], "TotalBalance").find("6,000,000,000"), std::string::npos) << end[0];
}

// The franchises of the league: active ones by name (bytes, then id),
// inactive ones apart, escaped, all-star teams never.
TEST_F(HistoryTeamPages, AllTeamsIndex)
{
    TEAM* gone = team(0);
    gone->deleted = 1;
    // The entry is given the league's id, so the club counts as having played here and its years
    // read 2001-2001.
    add_season(gone, 2001, 80, 82, 600, 610)->league_id = L;
    // Two equal names test the tie by id. In byte order a small "a" follows a capital "Z", so
    // "alpha" comes last among the active clubs and "Apex" first.
    team(1)->name.set("Zeta");
    team(2)->name.set("Zeta");
    team(3)->name.set("alpha");
    team(4)->name.set("Apex <&>");
    // Takes the sixth club off the page, which leaves four active rows and one inactive one.
    team(5)->allstar_team = 1;
    ECHO_TEMPLATES echo({echo_line("history_all_teams_line.tpl", "LINE", {"Team_ID", "Team_Name", "Years"}),
                         echo_line("history_all_teams_headline.tpl", "HEAD", {"Title"}),
                         echo_line("history_all_teams_table_start.tpl", "START", {"TITLE_UPPER"})});
    const std::string text = page(75, -1);
    const std::vector<std::string> starts = lines_with(text, "START|");
    const std::vector<std::string> heads = lines_with(text, "HEAD|");
    // One start for each table. Only the first carries the large title, which is why the second is
    // expected to be empty.
    ASSERT_EQ(starts.size(), 2u) << text;
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_NE(echoed(starts[0], "TITLE_UPPER").find(" TEAM INDEX"), std::string::npos);
    EXPECT_EQ(echoed(starts[1], "TITLE_UPPER"), "");
    EXPECT_EQ(echoed(heads[0], "Title"), "Active Franchises");
    EXPECT_EQ(echoed(heads[1], "Title"), "Earlier Franchises");
    const std::vector<std::string> rows = lines_with(text, "LINE|");
    ASSERT_EQ(rows.size(), 5u) << text;
    // The order within the list need not follow the ids, so the expected order of the two equal
    // names is worked out here.
    const int32_t low = std::min(team(1)->team_id, team(2)->team_id);
    const int32_t high = std::max(team(1)->team_id, team(2)->team_id);
    const int32_t order[] = {team(4)->team_id, low, high, team(3)->team_id, gone->team_id};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(echoed(rows[i], "Team_ID"), std::to_string(order[i])) << i;
    EXPECT_NE(echoed(rows[0], "Team_Name").find("Apex &lt;&amp;&gt;"), std::string::npos) << rows[0];
    EXPECT_NE(echoed(rows[4], "Team_Name").find(" (Inactive)"), std::string::npos) << rows[4];
    EXPECT_EQ(echoed(rows[4], "Years"), "2001-2001");
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(echoed(rows[i], "Team_Name").find("(Inactive)"), std::string::npos) << i;
}

// One past season of a club: marks, main positions, innings, percentages,
// catchers' throws and the two halves of the leaders block.
TEST_F(HistoryTeamPages, SeasonPage)
{
    TEAM* club = team(0);
    league->rules_schedule_games_per_team = 162;  // 502 plate appearances to qualify for a rate
    // He bats and pitches, so he shows that the mark goes by the batting side in one table, "#",
    // and by the throwing hand in the other, "*".
    PLAYER* switcher = new_player("Switch", 3, 2);  // bats both ways, throws left
    PLAYER* lefty = new_player("Lefty", 2, 1);
    PLAYER* utility = new_player("Utility", 1, 1);
    PLAYER* catcher = new_player("Catcher", 1, 1);
    bat(switcher, OLD_YEAR, club, 10, 30);
    pitch(switcher, OLD_YEAR, club, 30, 100, 2, 0, 0);
    // 600 plate appearances against the 502 needed; the other three, at 30, 400 and 300, fall
    // short and must stay out of the rate categories.
    bat(lefty, OLD_YEAR, club, 150, 600);
    bat(utility, OLD_YEAR, club, 100, 400);
    // Fifty games at each of two positions, with the higher number entered first, so that the
    // expected "3B" cannot come from the order of the lines.
    field(utility, OLD_YEAR, club, 6, 50, 0, 0);
    field(utility, OLD_YEAR, club, 5, 50, 0, 0);
    bat(catcher, OLD_YEAR, club, 90, 300);
    field(catcher, OLD_YEAR, club, 2, 90, 20, 7);
    // The leaders template is written by hand instead of echoed: the two braces mark where the
    // batting half ends and the pitching half begins, as the rows of both halves share one line
    // template.
    ECHO_TEMPLATES echo(
        {echo_line("history_team_yr_batting_stats_line.tpl", "BAT", {"Player_Name", "Pos"}),
         echo_line("history_team_yr_pitching_stats_line.tpl", "PITCH", {"Player_Name", "IP", "PCT"}),
         echo_line("history_team_yr_pitching_stats_table_end.tpl", "PEND", {"TotalIP", "TotalPCT"}),
         echo_line("history_team_yr_fielding_stats_line.tpl", "FIELD", {"Player_Name", "Col2"}),
         echo_line("history_team_yr_fielding_stats_table_start.tpl", "FSTART", {"POSITION"}),
         echo_line("history_team_yr_leaders_line.tpl", "LEADER", {"CATEGORY", "PLAYER_NAME", "THEVALUE"}),
         {"history_team_yr_leaders.tpl", "BATTING{[%BATTING]}PITCHING{[%PITCHING]}"}});
    const std::string text = page(77, club->team_id, OLD_YEAR);

    std::vector<std::string> names, positions;
    for (const std::string& row : lines_with(text, "BAT|")) {
        names.push_back(echoed(row, "Player_Name"));
        positions.push_back(echoed(row, "Pos"));
    }
    // Rows come by last name. The leading character is a blank for a right-handed batter, "*" for
    // a left-handed one and "#" for one who bats both ways.
    EXPECT_EQ(names, (std::vector<std::string>{" Jo Catcher", "*Jo Lefty", "#Jo Switch", " Jo Utility"}));
    EXPECT_EQ(positions[0], "C");
    EXPECT_EQ(positions[3], "3B") << "a tie goes to the lower position";
    const std::vector<std::string> pitchers = lines_with(text, "PITCH|");
    ASSERT_EQ(pitchers.size(), 1u) << "only the one who pitched";
    EXPECT_EQ(echoed(pitchers[0], "Player_Name"), "*Jo Switch");
    EXPECT_EQ(echoed(pitchers[0], "IP"), "100.2");
    // A pitcher without a decision gets a zero percentage, written with its leading zero, unlike
    // the ".496" style of the team index.
    EXPECT_EQ(echoed(pitchers[0], "PCT"), "0.000");
    const std::vector<std::string> pitching_end = lines_with(text, "PEND|");
    ASSERT_EQ(pitching_end.size(), 1u);
    EXPECT_EQ(echoed(pitching_end[0], "TotalIP"), "100.2");

    std::vector<std::string> tables;
    for (const std::string& row : lines_with(text, "FSTART|"))
        tables.push_back(echoed(row, "POSITION"));
    // All nine tables are written even though players have lines at three positions only.
    EXPECT_EQ(tables, (std::vector<std::string>{"Pitcher Fielding Stats", "Catcher Fielding Stats",
                                                "First Base Fielding Stats", "Second Base Fielding Stats",
                                                "Third Base Fielding Stats", "Shortstop Fielding Stats",
                                                "Left Field Fielding Stats", "Center Field Fielding Stats",
                                                "Right Field Fielding Stats"}));
    const std::vector<std::string> fielders = lines_with(text, "FIELD|");
    // One row for the catcher and two for the utility man, at third base and at shortstop, in the
    // order of the tables.
    ASSERT_EQ(fielders.size(), 3u) << text;
    EXPECT_EQ(echoed(fielders[0], "Player_Name"), " Jo Catcher");
    // For a catcher this column is the share of runners thrown out: 7 of 20 attempts is 35
    // percent.
    EXPECT_EQ(echoed(fielders[0], "Col2"), "35.00");
    EXPECT_EQ(echoed(fielders[1], "Col2"), "2.25") << "range: 100 plays over 400 innings";

    const size_t batting = text.find("BATTING{"), pitching = text.find("PITCHING{");
    ASSERT_NE(batting, std::string::npos);
    ASSERT_NE(pitching, std::string::npos);
    const std::vector<std::string> batting_rows = lines_with(text.substr(batting, pitching - batting), "LEADER|");
    const std::vector<std::string> pitching_rows = lines_with(text.substr(pitching), "LEADER|");
    // Both halves have the same number of rows. Batting has 19 categories, so its last three rows
    // are blank to match the 22 of pitching.
    ASSERT_EQ(batting_rows.size(), 22u);
    ASSERT_EQ(pitching_rows.size(), 22u);
    EXPECT_EQ(echoed(batting_rows[0], "CATEGORY"), "Batting Average");
    EXPECT_EQ(echoed(batting_rows[0], "PLAYER_NAME"), "Jo Lefty") << "the only one with enough plate appearances";
    EXPECT_EQ(echoed(batting_rows[5], "PLAYER_NAME"), "Jo Lefty");
    EXPECT_EQ(echoed(batting_rows[5], "THEVALUE"), "150");
    for (size_t i = 19; i < 22; ++i)
        EXPECT_EQ(echoed(batting_rows[i], "CATEGORY"), "") << i;
    EXPECT_EQ(echoed(pitching_rows[9], "CATEGORY"), "Innings Pitched");
    EXPECT_EQ(echoed(pitching_rows[9], "THEVALUE"), "100.2");
    EXPECT_EQ(echoed(pitching_rows[21], "CATEGORY"), "OOPS");
}

// A season before the club had players still has both tables, empty;
// bad ids write the frame alone; a page cut short is reported.
TEST_F(HistoryTeamPages, BadInputAndFailedWrites)
{
    ECHO_TEMPLATES echo({echo_line("history_team_yr_batting_stats_table_end.tpl", "BEND", {"TotalAge", "TotalG"}),
                         echo_line("history_team_yr_header.tpl", "HEAD", {"Record"})});
    // No player has a line in 1800, so the totals are zero, and the total age is left blank
    // instead of being averaged over nobody.
    const std::string empty = page(77, team(0)->team_id, 1800);
    const std::vector<std::string> end = lines_with(empty, "BEND|");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(echoed(end[0], "TotalAge"), "");
    EXPECT_EQ(echoed(end[0], "TotalG"), "0");
    // at(0) throws if the row is missing, which fails the test cleanly where an index would read
    // past the end.
    EXPECT_EQ(echoed(lines_with(empty, "HEAD|").at(0), "Record"), "0-0, .000");

    // All of these take a file and a team id and nothing else, so one loop can put the same bad
    // input to each of them.
    bool (*const builders[])(DATA_FILE*, int32_t) = {
        add_history_team_index,          add_history_team_draft,          add_history_team_starters_positional,
        add_history_team_starters_pitchers, add_history_team_batting_register, add_history_team_pitching_register,
        add_history_team_batting_leaders, add_history_team_pitching_leaders};
    // Never opened: the builders are expected to turn the input down before they write anything.
    DATA_FILE file;
    for (auto* builder : builders) {
        EXPECT_FALSE(builder(nullptr, team(0)->team_id));
        // Zero and -1 lie below the first valid id, 99999 above the number of teams.
        for (int32_t id : {0, -1, 99999})
            EXPECT_FALSE(builder(&file, id)) << id;
    }
    // These two stand apart from the loop: one takes a year as well, the other a league id in
    // place of a team id.
    for (int32_t id : {0, -1, 99999}) {
        EXPECT_FALSE(add_history_team_year(&file, id, Y)) << id;
        EXPECT_FALSE(add_history_all_teams(&file, id)) << id;
    }
    // The team itself is found this time, so the refusal has to come from the league lookup in
    // history_team.
    team(0)->league_id = 4242;  // a league that is not there
    for (auto* builder : builders)
        EXPECT_FALSE(builder(&file, team(0)->team_id));
    EXPECT_FALSE(add_history_team_year(&file, team(0)->team_id, Y));
    team(0)->league_id = L;
    // Bad input is reported through the return value alone, with no message box.
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
}

TEST_F(HistoryTeamPages, CutShortPagesAreReported)
{
    add_report_past_seasons(league, 3);
    for (int32_t type : {75, 76, 77, 78, 79, 80, 81, 82, 83, 84}) {
        const int32_t id = type == 75 ? -1 : team(0)->team_id;
        const int32_t year = type == 77 ? Y : -1;
        const KELM_STRING name = make_history_report(nullptr, type, L, -1, -1, id, year, 0, 0, -1);
        // Each page is first written whole to learn its size; the limit for the second run is
        // derived from that.
        const auto whole = fs::file_size(history() / name.c_str());
        // Keeps the limit well above zero, so the second run fails in the course of the page and
        // not at its very start.
        ASSERT_GT(whole, 2000u) << type;
        // The limit is 600 bytes short of the full page, so the failure comes close to the end,
        // where a writer that checks too early would miss it.
        const int result = run_with_file_size_limit(rlim_t(whole - 600), [&] {
            // Starts out true, so the 0 expected below can come only from make_history_report
            // clearing it.
            bool written = true;
            make_history_report(nullptr, type, L, -1, -1, id, year, 0, 0, -1, &written);
            return written ? 1 : 0;
        });
        EXPECT_EQ(result, 0) << type << ": a page cut short is reported";
    }
}

// The team history pages of the kit's seasons from the installed templates:
// well-formed, escaped, every link leading to a page.
TEST_F(HistoryTeamPages, EveryTeamPageIsValid)
{
    add_report_past_seasons(league, 3);
    stub_report_tree_targets(kit->html(), *database);
    stub_league_pictures(kit->html(), *league);
    stub_team_logos(kit->html(), *database, 25);
    // The clubs' logs come from the report set's own pages.
    for (int32_t id = 1; id <= database->teams.count; ++id)
        for (int32_t year = league->get_first_history_year(); year <= Y; ++year)
            for (const char* log : {"_transactions_0_", "_injuries_"})
                std::ofstream(history() / ("team_" + std::to_string(id) + log + std::to_string(year) + ".html"),
                              std::ios::binary)
                    .flush();
    std::vector<std::string> names = write_history_section(*league);
    for (const std::string& name : names) {
        // The section writes other kinds of history pages too; just the team pages and the
        // franchise list are checked here.
        if (name.rfind("team_", 0) != 0 && name.find("_all_teams_") == std::string::npos)
            continue;
        // Pages of later work (the draft, charts, registers, leaders) are frames.
        stub_page_images(history() / name);
        EXPECT_TRUE(check_report_page(history() / name)) << name;
    }
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
}

// A club's drafts: five picks a line, the season cell on the first,
// supplemental picks between the first and second rounds, and the shading
// turning over with every season, one without picks too.
TEST_F(HistoryTeamPages, DraftHistory)
{
    add_report_past_seasons(league, 3);
    TEAM* club = team(2);
    TEAM* other = team(3);
    // Listed out of order on purpose, so that the expected sequence can come only from the sort.
    // Twelve picks belong to one season and one to the next.
    const struct {
        const char* name;
        int32_t year, round, pick, supplemental;
    } picks[] = {{"Gamma", Y - 2, 2, 1, 0}, {"Alpha", Y - 2, 1, 3, 0}, {"Kappa", Y - 2, 4, 2, 0},
                 {"Beta", Y - 2, 1, 7, 0},  {"Delta", Y - 2, 1, 30, 1}, {"Eta", Y - 2, 3, 1, 0},
                 {"Theta", Y - 2, 3, 9, 0}, {"Zeta", Y - 2, 2, 8, 0},  {"Iota", Y - 2, 4, 1, 0},
                 {"Lambda", Y - 2, 5, 5, 0}, {"Nu", Y - 2, 5, 5, 0},   {"Epsilon", Y - 2, 2, 30, 0},
                 {"Omega", Y - 1, 1, 1, 0}};
    for (const auto& p : picks) {
        PLAYER* player = new_player(p.name, 1, 1);
        player->draft_team_id = club->team_id;
        player->draft_year = uint16_t(p.year);
        player->draft_round = uint8_t(p.round);
        player->draft_pick = uint8_t(p.pick);
        player->draft_supplemental = uint8_t(p.supplemental);
        player->team_id = other->team_id;  // since moved on: still the drafting club's pick
    }
    ECHO_TEMPLATES echo({echo_line("history_team_draft_line.tpl", "LINE",
                                   {"CLASS", "Data0", "Data1", "Data2", "Data3", "Data4", "Data5"})});
    const std::string text = page(78, club->team_id);
    const std::vector<std::string> rows = lines_with(text, "LINE|");
    // Twelve picks at five a line take three lines, and the single pick of the next season takes
    // the fourth.
    ASSERT_EQ(rows.size(), 4u) << text;
    EXPECT_NE(echoed(rows[0], "Data0").find(std::to_string(Y - 2)), std::string::npos) << rows[0];
    // The season stands on the first line of its picks; the lines that continue it get a
    // non-breaking space in that cell, as do cells without a pick.
    EXPECT_EQ(echoed(rows[1], "Data0"), "&#160;");
    EXPECT_EQ(echoed(rows[2], "Data0"), "&#160;");
    EXPECT_NE(echoed(rows[2], "Data2"), "&#160;");
    EXPECT_EQ(echoed(rows[2], "Data3"), "&#160;") << "12 picks: five, five and two";
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(echoed(rows[i], "CLASS"), "") << "the season before had no picks and still turned the shading";
    // The shading goes by season, not by row: on for the season without picks, off for the three
    // lines of the next, on again for this one.
    EXPECT_EQ(echoed(rows[3], "CLASS"), "g");
    EXPECT_NE(echoed(rows[3], "Data1").find("Omega"), std::string::npos);

    std::string order;
    for (size_t i = 0; i < 3; ++i)
        for (int32_t c = 1; c <= 5; ++c) {
            // A cell holds the first initial and the last name, as in "J.Alpha", followed by a
            // tag. The name is cut out between "J." and the next "<", and cells without a pick are
            // passed over.
            const std::string cell = echoed(rows[i], "Data" + std::to_string(c));
            const size_t dot = cell.find("J.");
            if (dot != std::string::npos)
                order += cell.substr(dot + 2, cell.find('<', dot) - dot - 2) + " ";
        }
    EXPECT_EQ(order, "Alpha Beta Delta Gamma Zeta Epsilon Eta Theta Iota Kappa Nu Lambda ")
        << "round 1, supplemental, round 2 ...; equal picks Z to A";
    // Delta was taken in round 1 as a supplemental pick and sorts third, which puts him in the
    // third cell of the first line.
    EXPECT_NE(echoed(rows[0], "Data3").find("(1)"), std::string::npos) << "a supplemental pick shows its round";
}

// Regulars over ten seasons: a catcher for five, another for three and the
// first again for two make three blocks; the pitching staff of three fills
// what it can.
TEST_F(HistoryTeamPages, StartersCharts)
{
    TEAM* club = team(4);
    club->deleted = 1;  // the seasons end with the club's last
    // Exactly one of the ten seasons, the second, is a playoff season; the staff chart should
    // print that one in bold.
    for (int32_t year = OLD_YEAR; year < OLD_YEAR + 10; ++year)
        add_season(club, year, 80, 82, 600, 600)->made_playoffs = year == OLD_YEAR + 1;
    PLAYER* first = new_player("First", 1, 1);
    PLAYER* second = new_player("Second", 1, 1);
    for (int32_t year = OLD_YEAR; year < OLD_YEAR + 10; ++year) {
        // Second has the three seasons from OLD_YEAR + 5 to OLD_YEAR + 7, First the five before
        // and the two after.
        PLAYER* regular = year >= OLD_YEAR + 5 && year < OLD_YEAR + 8 ? second : first;
        bat(regular, year, club, 100, 400);
        field(regular, year, club, 2, 100, 0, 0);
    }
    PLAYER* starter = new_player("Starter", 1, 1);
    PLAYER* closer = new_player("Closer", 1, 1);
    PLAYER* reliever = new_player("Reliever", 1, 1);
    starter->position = closer->position = reliever->position = 1;
    // The three differ in the order of games, 70, 60 and 30, and in starts and saves, so each
    // group of the staff chart has a different leader.
    pitch(starter, OLD_YEAR + 1, club, 30, 180, 0, 12, 8);
    pitch(closer, OLD_YEAR + 1, club, 60, 60, 0, 3, 2);
    pitch(reliever, OLD_YEAR + 1, club, 70, 70, 0, 4, 4);
    // pitch() leaves the starts alone, so they are set here: 30 for the starter and none for the
    // closer.
    for (auto* line : {static_cast<BASIC_PITCHING_STATS*>(starter->pitching_lines.get(0)),
                       static_cast<BASIC_PITCHING_STATS*>(closer->pitching_lines.get(0))})
        line->gs = line == starter->pitching_lines.get(0) ? 30 : 0;
    static_cast<BASIC_PITCHING_STATS*>(closer->pitching_lines.get(0))->s = 35;

    ECHO_TEMPLATES echo(
        {echo_line("history_team_starters_positional_line.tpl", "LINE", {"Year", "CLASS0", "P0"}),
         echo_line("history_team_starters_positional_table_end.tpl", "END", {"Years", "NP0", "NP1"}),
         echo_line("history_team_starters_pitchers_line.tpl", "STAFF",
                   {"Year", "SP1", "SP2", "SP3", "SP4", "SP5", "C", "BP1", "BP2", "BP3", "LINKCLASS", "BOLD"})});
    const std::string chart = page(79, club->team_id);
    const std::vector<std::string> rows = lines_with(chart, "LINE|");
    ASSERT_EQ(rows.size(), 10u) << chart;
    std::string blocks, names;
    for (const std::string& row : rows) {
        // One character per season, "G" for a grey cell, so the whole chart can be compared as a
        // single string.
        blocks += echoed(row, "CLASS0") == " grey" ? "G" : ".";
        names += echoed(row, "P0").find("Second") != std::string::npos ? "2" : "1";
    }
    EXPECT_EQ(names, "1111122211");
    // The colour changes whenever the regular changes, so the first catcher's return opens a third
    // block in grey.
    EXPECT_EQ(blocks, "GGGGG...GG");
    const std::vector<std::string> end = lines_with(chart, "END|");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(echoed(end[0], "Years"), "10 years");
    // Counts different players, not blocks: three blocks but two catchers.
    EXPECT_EQ(echoed(end[0], "NP0"), "2 players");

    const std::string staff = page(80, club->team_id);
    const std::vector<std::string> seasons = lines_with(staff, "STAFF|");
    ASSERT_EQ(seasons.size(), 10u);
    const std::string& year = seasons[1];
    EXPECT_NE(echoed(year, "SP1").find("Starter"), std::string::npos) << year;
    EXPECT_NE(echoed(year, "SP1").find("12-8, 3.00"), std::string::npos) << year;
    // All three pitchers fill starter places, even those without a start, and the remaining two
    // places stay empty.
    EXPECT_NE(echoed(year, "SP3"), "");
    EXPECT_EQ(echoed(year, "SP4"), "");
    EXPECT_EQ(echoed(year, "SP5"), "");
    EXPECT_NE(echoed(year, "C").find("35 SV, "), std::string::npos) << year;
    EXPECT_NE(echoed(year, "BP1").find("Reliever"), std::string::npos);
    EXPECT_NE(echoed(year, "BP1").find("70 G, "), std::string::npos);
    // Ranked by games, the starter's 30 come third after 70 and 60, so he appears among the
    // relievers as well.
    EXPECT_NE(echoed(year, "BP3").find("Starter"), std::string::npos) << "a pitcher may stand in two groups";
    EXPECT_EQ(echoed(year, "LINKCLASS"), "bold");
    EXPECT_EQ(echoed(year, "BOLD"), " bold");
    EXPECT_EQ(echoed(seasons[0], "LINKCLASS"), "a1");
    EXPECT_EQ(echoed(seasons[0], "C"), "") << "no pitcher that season";
    EXPECT_NE(staff.find("Top 5 pitchers in Games Started, Top pitcher in Saves  and Top 3 pitchers in Games"),
              std::string::npos);
}

// The registers: the repeated header after every 30th player, the season
// averages rounded half away from zero, a player's spells summed.
TEST_F(HistoryTeamPages, Registers)
{
    TEAM* club = team(1);
    club->deleted = 1;  // ten seasons, the club's own
    for (int32_t year = OLD_YEAR; year < OLD_YEAR + 10; ++year)
        add_season(club, year, 81, 81, 725, 700)->batting_stats.g = 162;
    // With the kit's own players of the club, 65 in all.
    int32_t kit_players = 0;
    // Counts the kit's players who would appear in this register by themselves, so that the test
    // can top them up to a fixed number.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(database->players.get(i)))
            kit_players += player->played_for_team(club->team_id) && player->batting_lines.count > 0;
    ASSERT_LT(kit_players, 60);
    // Fills up to 64 and spreads the new players over the ten seasons; the player below makes it
    // 65, which is two full groups of 30 and a rest of five.
    for (int32_t i = 0; i < 64 - kit_players; ++i)
        bat(new_player(("Reg" + std::to_string(100 + i)).c_str(), 1, 1), OLD_YEAR + i % 10, club, 10, 40);
    PLAYER* twice = new_player("Twice", 1, 1);
    // Four seasons with a gap. The register has to show one row that spans all seven years but
    // counts only the four he played.
    for (int32_t year : {OLD_YEAR, OLD_YEAR + 1, OLD_YEAR + 2, OLD_YEAR + 6})
        bat(twice, year, club, 5, 20);
    pitch(twice, OLD_YEAR, club, 3, 10, 1, 1, 0);
    twice->throws = 2;
    ECHO_TEMPLATES echo({echo_line("history_team_batting_reg_p_line.tpl", "PLINE", {"Player_Name", "FromTo", "Years"}),
                         echo_line("history_team_batting_reg_p_headline.tpl", "PHEAD", {}),
                         echo_line("history_team_batting_reg_p_headline_add.tpl", "PADD", {}),
                         echo_line("history_team_batting_reg_p_table_end.tpl", "PEND", {"Count"}),
                         echo_line("history_team_batting_reg_t_table_end.tpl", "TEND", {"AvgR", "TotalR", "AvgG"}),
                         echo_line("history_team_pitching_reg_p_line.tpl", "QLINE", {"Player_Name", "IP"}),
                         echo_line("history_team_batting_reg_t_line.tpl", "TLINE", {"RG", "Team_Name"})});
    std::string text = page(81, club->team_id);
    std::string sequence;
    int32_t run = 0;
    // Shortens the page to a string: consecutive player rows become their number, and the headers
    // and the table's end are written by name. Other marked rows end a run without being written
    // themselves.
    for (const std::string& row : lines_with(text, "|")) {
        const std::string mark = row.substr(0, row.find('|'));
        if (mark == "PLINE") {
            ++run;
            continue;
        }
        if (run)
            sequence += std::to_string(run) + " ";
        run = 0;
        if (mark == "PHEAD" || mark == "PADD" || mark == "PEND")
            sequence += mark + " ";
    }
    EXPECT_EQ(sequence, "PHEAD 30 PADD 30 PADD 5 PEND ");
    EXPECT_EQ(echoed(lines_with(text, "PEND|").at(0), "Count"), "65 Players");
    const std::vector<std::string> spells = lines_with(text, "Jo Twice");
    ASSERT_EQ(spells.size(), 1u);
    EXPECT_EQ(echoed(spells[0], "FromTo"), std::to_string(OLD_YEAR) + "-" + std::to_string(OLD_YEAR + 6));
    EXPECT_EQ(echoed(spells[0], "Years"), "4");
    const std::vector<std::string> seasons = lines_with(text, "TLINE|");
    ASSERT_EQ(seasons.size(), 10u);
    // 725 runs in 162 games is 4.475, shown with one decimal.
    EXPECT_EQ(echoed(seasons[0], "RG"), "4.5");

    // 7,250 runs and 7,255 over ten seasons.
    const struct {
        int32_t extra_runs;
        const char* total;
        // Over ten seasons, 7254 runs average 725.4 and round down, while 7255 average 725.5 and
        // round up to 726.
        const char* average;
    } cases[] = {{0, "7250", "725"}, {4, "7254", "725"}, {5, "7255", "726"}};
    for (const auto& c : cases) {
        static_cast<TEAM_HISTORY*>(club->history.get(9))->batting_stats.r = 725 + c.extra_runs;
        text = page(81, club->team_id);
        const std::string end = lines_with(text, "TEND|").at(0);
        EXPECT_EQ(echoed(end, "TotalR"), c.total);
        EXPECT_EQ(echoed(end, "AvgR"), c.average) << c.total;
        EXPECT_EQ(echoed(end, "AvgG"), "162");
    }
    // A season with runs but no games must not divide by zero.
    static_cast<TEAM_HISTORY*>(club->history.get(0))->batting_stats.g = 0;
    text = page(81, club->team_id);
    EXPECT_EQ(echoed(lines_with(text, "TLINE|").at(0), "RG"), "0.0") << "no games: zero, with its leading zero";

    const std::string pitching = page(82, club->team_id);
    const std::vector<std::string> pitchers = lines_with(pitching, "Jo Twice");
    ASSERT_EQ(pitchers.size(), 1u);
    // The pitching register puts the mark for a left-hander behind the name, not in front of it as
    // the season page does.
    EXPECT_EQ(echoed(pitchers[0], "Player_Name"), "Jo Twice*");
    EXPECT_EQ(echoed(pitchers[0], "IP"), "10.1");
}

// The leaders' playing-time rules in a league of 162 games, by the club's
// number of seasons, and who they let into the boxes.
TEST_F(HistoryTeamPages, LeadersQualification)
{
    league->rules_schedule_games_per_team = 162;
    TEAM* club = team(2);
    club->deleted = 1;
    for (int32_t year = OLD_YEAR; year < OLD_YEAR + 3; ++year)
        add_season(club, year, 81, 81, 700, 700);
    PLAYER* short_of = new_player("Shortof", 1, 1);
    PLAYER* enough = new_player("Enough", 1, 1);
    // One plate appearance either side of the season rule: 502 must miss it and 503 must meet it.
    // The extra game for Shortof makes him the leader in games, where no minimum applies.
    bat(short_of, OLD_YEAR, club, 151, 502);
    bat(enough, OLD_YEAR + 1, club, 150, 503);
    // 200 hits in 451 at bats is .443 against .277 for Enough, so Shortof would lead the season
    // list if he were let in.
    static_cast<BASIC_BATTING_STATS*>(short_of->batting_lines.get(0))->h = 200;  // the better average
    PLAYER* arm = new_player("Arm", 1, 1);
    pitch(arm, OLD_YEAR, club, 30, 162, 0, 10, 10);
    // The batting and pitching templates share the marks START, S1 and L1. Each page is searched
    // separately, so they cannot be confused.
    ECHO_TEMPLATES echo({echo_line("history_team_batting_leaders_table_start.tpl", "START", {"Text1", "Text2"}),
                         echo_line("history_team_pitching_leaders_table_start.tpl", "START", {"Text1", "Text2"}),
                         {"history_team_batting_leaders_line.tpl", "[%Box1][%Box2]"},
                         {"history_team_pitching_leaders_line.tpl", "[%Box1][%Box2]"},
                         echo_line("history_team_batting_leaders_box1_start.tpl", "S1", {"Category"}),
                         echo_line("history_team_batting_leaders_box2_start.tpl", "S2", {"Category"}),
                         echo_line("history_team_pitching_leaders_box1_start.tpl", "S1", {"Category"}),
                         echo_line("history_team_batting_leaders_box1_line.tpl", "L1", {"Rank", "Player_Name", "Year"}),
                         echo_line("history_team_batting_leaders_box2_line.tpl", "L2",
                                   {"Rank", "Player_Name", "Year", "PA"}),
                         echo_line("history_team_pitching_leaders_box1_line.tpl", "L1", {"Rank", "Player_Name"})});
    // The ten lines after the box of the category.
    auto box = [](const std::string& text, const std::string& start, const char* category) {
        // Looks for the box's header line with its category, drops that line and keeps up to ten
        // rows after it. An unknown category gives an empty list, which the size checks and at(0)
        // turn into a failure.
        const size_t at = text.find(start + "|Category=" + category + "|");
        std::vector<std::string> rows;
        if (at == std::string::npos)
            return rows;
        rows = lines_with(text.substr(at), "|");
        rows.erase(rows.begin());
        rows.resize(std::min<size_t>(rows.size(), 10));
        return rows;
    };
    std::string text = page(83, club->team_id);
    std::vector<std::string> start = lines_with(text, "START|");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(echoed(start[0], "Text1"), "502 PA required for season rate statistics.");
    EXPECT_EQ(echoed(start[0], "Text2"), "502 PA required for career rate statistics.");
    const std::vector<std::string> season = box(text, "S1", "Batting Average");
    ASSERT_EQ(season.size(), 10u);
    EXPECT_EQ(echoed(season[0], "Player_Name"), "Jo Enough") << "502 plate appearances are not a qualified season";
    EXPECT_EQ(echoed(season[0], "Rank"), "1.");
    // A box keeps ten ranks whatever happens; places nobody qualifies for have no name.
    EXPECT_EQ(echoed(season[1], "Player_Name"), "");
    const std::vector<std::string> career = box(text, "S2", "Batting Average");
    ASSERT_EQ(career.size(), 10u);
    // The same 502 that missed the season list passes here, because a career total needs only to
    // reach the rule.
    EXPECT_EQ(echoed(career[0], "Player_Name"), "Jo Shortof") << "a career of exactly the rule counts";
    // A career row belongs to no single season, so its year is 0.
    EXPECT_EQ(echoed(career[0], "Year"), "0");
    EXPECT_EQ(echoed(career[0], "PA"), "502");
    EXPECT_EQ(echoed(career[1], "Rank"), "2.");
    const std::vector<std::string> games = box(text, "S1", "Games");
    EXPECT_EQ(echoed(games.at(0), "Player_Name"), "Jo Shortof") << "counts need no minimum";

    text = page(84, club->team_id);
    start = lines_with(text, "START|");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(echoed(start[0], "Text1"), "162 IP required for season rate statistics.");
    EXPECT_EQ(echoed(start[0], "Text2"), "162 IP required for career rate statistics.");
    EXPECT_EQ(echoed(box(text, "S1", "ERA").at(0), "Player_Name"), "Jo Arm") << "exactly 162 innings qualify";

    // Sixteen more seasons bring the club to 19. The career minimum grows with the club's number
    // of seasons, from 502 to 2000 plate appearances and from 162 to 500 innings.
    for (int32_t year = OLD_YEAR + 3; year < OLD_YEAR + 19; ++year)
        add_season(club, year, 81, 81, 700, 700);
    ASSERT_EQ(club->history.count, 19);
    start = lines_with(page(83, club->team_id), "START|");
    EXPECT_EQ(echoed(start.at(0), "Text2"), "2000 PA required for career rate statistics.");
    start = lines_with(page(84, club->team_id), "START|");
    EXPECT_EQ(echoed(start.at(0), "Text2"), "500 IP required for career rate statistics.");
}

// The report run keeps the involvement lists while it writes the history;
// the pages read their players from them then, and must come out byte for
// byte as without them: a player who changed clubs within a season, one who
// changed leagues, and the made-up seasons of every club and farm club.
TEST(HistoryTeamPagesFromTheRunsLists, EveryPageIsAsWithoutTheLists)
{
    // A kit of its own instead of the fixture's, because this test needs farm clubs and a farm
    // league beside the major one.
    REPORT_LEAGUE_SHAPE shape;
    shape.teams = 4;
    shape.affiliates = 1;
    shape.days = 4;
    shape.past_seasons = 3;
    SMALL_REPORT_LEAGUE kit(shape);
    std::string why;
    ASSERT_TRUE(kit.build(&why)) << why;
    DATABASE* database = kit.database;
    // Two players who moved: within the major league, and down to a farm.
    PTRARRAY clubs;
    kit.league->get_teams(&clubs, true);
    const auto* from = static_cast<const TEAM*>(clubs.get(0));
    const auto* to = static_cast<const TEAM*>(clubs.get(1));
    // affiliates holds team ids, so the farm club has to be looked up in the database.
    const auto* farm = database->get_team(from->affiliates[0]);
    ASSERT_TRUE(farm);
    // The moves are put into a past season, which the history pages cover.
    const int32_t year = kit.league->season_year - 2;
    // Two different players of the same club each get an extra batting line with the other club,
    // one within the league and one at the farm club's league and level.
    for (const TEAM* other : {to, farm}) {
        auto* moved = static_cast<PLAYER*>(from->player_list.get(other == to ? 13 : 14));
        ASSERT_TRUE(moved);
        auto* line = new BASIC_BATTING_STATS;
        line->year = int16_t(year);
        line->team_id = other->team_id;
        line->league_id = other->league_id;
        line->level_id = other->level;
        line->split_id = 1;
        line->g = 40;
        line->pa = 160;
        line->ab = 150;
        line->h = 45;
        moved->batting_lines.add(line);
    }
    // The second pass writes the same pages again, so the text of the first has to be kept in
    // memory, by file name.
    std::map<std::string, std::string> without;
    for (LEAGUE* league : {kit.league, kit.farm_leagues.at(0)})
        for (const std::string& name : write_history_section(*league))
            without[name] = read_report_file(kit.html() / "history" / name);
    // Must come after the first pass. From here on, history_team_season_pool takes its candidates
    // from the clubs' lists.
    ASSERT_TRUE(build_player_involvement_caches());
    std::map<std::string, std::string> with;
    for (LEAGUE* league : {kit.league, kit.farm_leagues.at(0)})
        for (const std::string& name : write_history_section(*league))
            with[name] = read_report_file(kit.html() / "history" / name);
    // The lists are shared state; they are dropped here so that later tests do not read them.
    clear_player_involvement_caches();
    // Equal sizes and the loop over the first set together show that both runs wrote the same
    // pages. A name missing from the second would come back as an empty text and differ.
    ASSERT_EQ(with.size(), without.size());
    for (const auto& [name, text] : without) {
        EXPECT_FALSE(text.empty()) << name;
        // The index by letter takes every player of the database without
        // the lists, by its own rule.
        if (name.find("_players_by_letter_") == std::string::npos) {
            // Compared inside EXPECT_TRUE so that a mismatch prints the page's name and not two
            // complete pages.
            EXPECT_TRUE(with[name] == text) << name;
        }
    }
}
