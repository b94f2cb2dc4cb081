#include "reports/history/history_menus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"
#include "reports/templates_engine.h"
#include "reports/testing/history_test_kit.h"
#include "reports/testing/report_test_kit.h"

namespace fs = std::filesystem;

namespace {

// Shared by the box callback and the tests. SetUp empties it, so a test sees just the boxes raised
// since its own start.
std::vector<std::string> menu_boxes;

// A plain function rather than a capturing lambda, which is why the texts go to a variable outside
// the fixture. Answering OK at once keeps a test from waiting for a user.
int record_menu_box(const char*, const char* text)
{
    // A std::string must not be built from a null pointer, so a box without text is recorded as an
    // empty entry.
    menu_boxes.push_back(text ? text : "");
    return int(MESSAGE_BOX_ANSWER_OK);
}

// The count of non-overlapping occurrences.
size_t count_of(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // The search resumes behind the whole match, so "aa" is found once in "aaa". The searched text
    // must not be empty, or the position would never advance.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

}  // namespace

// Owns the shared league through a static pointer and installs the recording box provider around
// each test. Changes a test makes to the shared league, such as new abbreviations or added clubs,
// stay for the tests that run after it, so a test sets the values it depends on itself.
class HistoryMenus : public ::testing::Test {
protected:
    // release() hands ownership to the raw static pointer; TearDownTestSuite deletes it after the
    // fixture's last test.
    static void SetUpTestSuite() { kit = small_report_league().release(); }
    static void TearDownTestSuite()
    {
        delete kit;
        kit = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // dereference a null kit.
        ASSERT_TRUE(kit);
        menu_boxes.clear();
        set_message_box_answer_provider(&record_menu_box);
    }
    void TearDown() override
    {
        // The provider outlives the fixture object, so it is replaced by one that still answers OK
        // but records nothing.
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
    }

    // What the menu call appended to a new file.
    template <typename WRITE>
    std::string written(WRITE write)
    {
        FOLDER folder;
        EXPECT_TRUE(folder.set_path_if_exists(kit->html().c_str()));
        DATA_FILE* file = TEMPLATES_ENGINE::open_target_file("menu_test.html", &folder);
        EXPECT_TRUE(file);
        write(file);
        // Closing has to come before the read, so that what the menu wrote is in the file on disk.
        EXPECT_TRUE(TEMPLATES_ENGINE::close_target_file(file));
        return read_report_file(kit->html() / "menu_test.html");
    }

    // A league of its own with that many clubs, each named "Club NN".
    LEAGUE* league_of(int32_t id, int32_t teams, int32_t sub_leagues = 1)
    {
        auto* league = new LEAGUE();
        // The leagues stay in the shared database after a test, so callers pass ids that differ:
        // 200 upwards, 300, 301 and 310, beside the shared league's 1.
        league->league_id = id;
        league->abbr.set("LG");
        for (int32_t s = 0; s < sub_leagues; ++s) {
            league->add_sub_league();
            league->add_division(s);
        }
        kit->database->world->leagues.add(league);
        for (int32_t t = 0; t < teams; ++t) {
            char name[16];
            // The two-digit padding makes byte order agree with number order: "Club 02" sorts
            // before "Club 10", while "Club 2" would not.
            std::snprintf(name, sizeof name, "Club %02d", t);
            auto* team = new TEAM(name, ("C" + std::to_string(t)).c_str(), "");
            team->league_id = id;
            kit->database->add_team(team);
            // Clubs are dealt out in turn: with two sub-leagues, clubs 0, 2, 4 go to the first and
            // 1, 3, 5 to the second. With no sub-leagues the club count must be 0 too, or this
            // would divide by zero. The id is read after add_team has taken the club.
            league->get_sub_league(t % sub_leagues)->get_division(0)->add_team_id(team->team_id);
        }
        return league;
    }

    static SMALL_REPORT_LEAGUE* kit;
};

SMALL_REPORT_LEAGUE* HistoryMenus::kit = nullptr;

TEST(HistoryMenuRows, RowsOfEqualLength)
{
    struct CASE {
        int32_t teams, rows, length;
    };
    // The row count is the clubs divided by 20, rounded up, and at least 1; the length is the
    // clubs divided by the rows, rounded down. So 41 clubs give 3 rows of 13, with 2 clubs left
    // over, and 0 clubs give one row of length 0.
    for (const CASE& c : {CASE{30, 2, 15}, CASE{25, 2, 12}, CASE{21, 2, 10}, CASE{20, 1, 20}, CASE{41, 3, 13},
                          CASE{1, 1, 1}, CASE{0, 1, 0}}) {
        EXPECT_EQ(team_menu_rows(c.teams), c.rows) << c.teams;
        EXPECT_EQ(team_menu_row_length(c.teams), c.length) << c.teams;
    }
}

// The league's teams in rows: 30 teams 15 + 15, 25 teams 12 + 12 + 1, 21
// teams 10 + 10 + 1, 20 teams one row; the page's club is plain text.
TEST_F(HistoryMenus, TeamsMenuRows)
{
    ECHO_TEMPLATES echo({{"history_teams_sub_menu.tpl", "[ROW:[%Menu]]\n"},
                         {"history_teams_sub_menu_link.tpl", "<L [%Team_ID] [%Team_Name] [%Report] [%TITLE]>"},
                         {"history_teams_sub_menu_link2.tpl", "<Y [%Team_ID] [%Team_Name] [%Year]>"},
                         {"history_teams_sub_menu_text.tpl", "<T [%Team_Name]>"},
                         {"history_teams_sub_menu_delim.tpl", ","}});
    struct CASE {
        int32_t teams;
        std::vector<int32_t> rows;
    };
    int32_t id = 200;
    // Clubs left over by the rounding get a further row: 25 clubs make 2 rows of 12 and a third
    // with 1. No current club is passed, so counting links per line counts clubs.
    for (const CASE& c : {CASE{30, {15, 15}}, CASE{25, {12, 12, 1}}, CASE{21, {10, 10, 1}}, CASE{20, {20}}}) {
        LEAGUE* league = league_of(id++, c.teams);
        const std::string text = written([&](DATA_FILE* file) { add_team_menu(file, league, nullptr, 5, 0); });
        std::vector<int32_t> rows;
        std::istringstream lines(text);
        for (std::string row; std::getline(lines, row);)
            rows.push_back(int32_t(count_of(row, "<L ")));
        EXPECT_EQ(rows, c.rows) << c.teams;
        EXPECT_NE(text.find("<L "), std::string::npos);
        // The search starts after the club id, which is not fixed. It shows that Team_Name
        // receives the abbreviation and TITLE the full name, and that report 5 becomes
        // batting_register.
        EXPECT_NE(text.find(" C0 batting_register Club 00>"), std::string::npos) << text.substr(0, 200);
    }
    // Names in byte order, equal names by id; the page's club plain; a year
    // links the season pages.
    LEAGUE* league = league_of(id++, 0);
    DIVISION* division = league->get_sub_league(0)->get_division(0);
    // The name beginning with byte 0xC4 must come last, after "Zed"; a comparison of signed
    // characters would put it first. The two clubs named "Zed" differ by abbreviation, so their
    // order shows in the output.
    TEAM* clubs[] = {new TEAM("\xC4lby", "AE", ""), new TEAM("Zed", "Z1", ""), new TEAM("Zed", "Z2", ""),
                     new TEAM("Abe", "AB", "")};
    for (TEAM* club : clubs) {
        club->league_id = league->league_id;
        kit->database->add_team(club);
        division->add_team_id(club->team_id);
    }
    // With a year given, the links use the link2 template and report 1 leaves no trace in them.
    // The third club is the page's own and comes out as plain text between its neighbours.
    const std::string text = written([&](DATA_FILE* file) { add_team_menu(file, league, clubs[2], 1, 2012); });
    const std::string expected = "[ROW:<Y " + std::to_string(clubs[3]->team_id) + " AB 2012>,<Y " +
                                 std::to_string(clubs[1]->team_id) + " Z1 2012>,<T Z2>,<Y " +
                                 std::to_string(clubs[0]->team_id) + " AE 2012>]\n";
    EXPECT_EQ(text, expected);
    // A league without clubs still gets its (empty) menu.
    EXPECT_EQ(written([&](DATA_FILE* file) { add_team_menu(file, league_of(id++, 0), nullptr, 1, 0); }), "[ROW:]\n");
    EXPECT_TRUE(menu_boxes.empty());
}

TEST_F(HistoryMenus, LeaderboardMenu)
{
    ECHO_TEMPLATES echo(
        {{"history_leaderboard_sub_menu.tpl",
          echo_of(numbered_placeholders("Link", 2, 9, {"Link0", "SL0", "SL1", "Delim", "SLLINKS"}))},
         {"history_leaderboard_sub_menu_link.tpl", "<L [%URL] [%Text]>"},
         {"history_leaderboard_sub_menu_text.tpl", "<T [%Text]>"},
         {"history_leaderboard_sub_menu_delim.tpl", "<D>"},
         {"history_leaderboard_sub_menu_sl_link.tpl", "<S [%ABBR] [%LEAGUEID] [%SLID]>"},
         {"history_leaderboard_sub_menu_sl_current.tpl", "<C [%ABBR]>"}});
    LEAGUE* league = kit->league;
    // The ampersand shows that abbreviations are escaped for HTML on their way into the menu.
    league->get_sub_league(0)->abbr.set("N&U");
    league->get_sub_league(1)->abbr.set("SL");
    const std::string all = written(
        [&](DATA_FILE* file) { add_history_leaderboard_sub_menu(file, league, nullptr, 0, 0); });
    EXPECT_EQ(echoed(all, "Link0"), "<T Regular Season>");
    // The numbers in the address are league, sub-league and group, so this leads to the teams
    // board (group 1) of sub-league 0 in league 1.
    EXPECT_EQ(echoed(all, "SL0"), "<L ../history/league_1_0_1_leaderboards.html N&amp;U>");
    EXPECT_EQ(echoed(all, "SL1"), "<L ../history/league_1_1_1_leaderboards.html SL>");
    EXPECT_EQ(echoed(all, "Delim"), "<D>");
    EXPECT_EQ(echoed(all, "SLLINKS"), "<S N&amp;U 1 0><S SL 1 1>");
    EXPECT_EQ(echoed(all, "Link2"), "<L ../history/league_1_0_2_leaderboards.html C>");
    EXPECT_EQ(echoed(all, "Link9"), "<L ../history/league_1_0_9_leaderboards.html RF>");

    const std::string teams = written(
        [&](DATA_FILE* file) { add_history_leaderboard_sub_menu(file, league, league->get_sub_league(1), 1, 1); });
    // The link back to the regular season keeps the sub-league of the page: 1 here, against 0 when
    // no sub-league is given.
    EXPECT_EQ(echoed(teams, "Link0"), "<L ../history/league_1_1_0_leaderboards.html Regular Season>");
    EXPECT_EQ(echoed(teams, "SL1"), "<T SL>");
    EXPECT_EQ(echoed(teams, "SLLINKS"), "<S N&amp;U 1 0><C SL>");
    // A negative sub-league number such as -4 appears as 0 in the addresses.
    const std::string catchers = written(
        [&](DATA_FILE* file) { add_history_leaderboard_sub_menu(file, league, nullptr, -4, 2); });
    EXPECT_EQ(echoed(catchers, "Link2"), "<T C>");
    EXPECT_EQ(echoed(catchers, "Link0"), "<L ../history/league_1_0_0_leaderboards.html Regular Season>");

    // One sub-league: no delimiter. No menu above group 9, nor for the teams
    // of a league without sub-leagues.
    LEAGUE* single = league_of(300, 2);
    EXPECT_EQ(echoed(written([&](DATA_FILE* file) { add_history_leaderboard_sub_menu(file, single, nullptr, 0, 0); }),
                     "Delim"),
              "");
    EXPECT_EQ(written([&](DATA_FILE* file) { add_history_leaderboard_sub_menu(file, league, nullptr, 0, 10); }), "");
    LEAGUE* none = league_of(301, 0, 0);
    EXPECT_EQ(written([&](DATA_FILE* file) { add_history_leaderboard_sub_menu(file, none, nullptr, 0, 1); }), "");
}

TEST_F(HistoryMenus, SubLeagueSeasonMenu)
{
    // The ONE and TWO marks reveal which of the two menu templates was picked, by the number of
    // sub-leagues.
    ECHO_TEMPLATES echo({{"history_sl_sub_menu1.tpl", "ONE|" + echo_of(numbered_placeholders("Link", 1, 9, {"SL0"}))},
                         {"history_sl_sub_menu2.tpl",
                          "TWO|" + echo_of(numbered_placeholders("Link", 1, 9, {"SL0", "SL1"}))},
                         {"history_sl_sub_menu_link.tpl", "<L [%URL] [%Text]>"},
                         {"history_sl_sub_menu_text.tpl", "<T [%Text]>"}});
    LEAGUE* league = kit->league;
    // Cleared so that the menu has to fall back on the league's abbreviation; this also overrides
    // whatever another test left here.
    league->get_sub_league(0)->abbr.set("");
    const std::string two = written([&](DATA_FILE* file) { add_sl_page_sub_menu(file, league, 1, 2012, 3); });
    EXPECT_EQ(two.rfind("TWO|", 0), 0u);
    // The other sub-league's link stays on the same kind of page and year: page 3 of sub-league 1
    // leads to the pitchers page of sub-league 0.
    EXPECT_EQ(echoed(two, "SL0"), "<L ../history/sl_pitchers_1_0_2012.html K&amp;L>");
    EXPECT_STREQ(league->get_sub_league(0)->abbr.c_str(), "K&L") << "the league's abbreviation is kept";
    EXPECT_EQ(echoed(two, "Link1"), "<L ../history/sl_stats_1_1_2012.html Stats &amp; Leaders>");
    EXPECT_EQ(echoed(two, "Link3"), "<T Pitching Register>");
    // Transactions and injuries belong to the whole league, so these addresses carry no sub-league
    // number, although the page is that of sub-league 1.
    EXPECT_EQ(echoed(two, "Link8"), "<L ../history/league_1_transactions_0_2012.html Transactions Log>");
    EXPECT_EQ(echoed(two, "Link9"), "<L ../history/league_1_injuries_2012.html Injury Log>");
    LEAGUE* single = league_of(310, 2);
    single->get_sub_league(0)->abbr.set("");
    const std::string one = written([&](DATA_FILE* file) { add_sl_page_sub_menu(file, single, 0, 2013, 1); });
    EXPECT_EQ(one.rfind("ONE|", 0), 0u);
    EXPECT_EQ(echoed(one, "SL0"), "<T LG>");
    EXPECT_EQ(echoed(one, "Link1"), "<T Stats &amp; Leaders>");
}

TEST_F(HistoryMenus, PlayerLettersAndTeamPages)
{
    ECHO_TEMPLATES echo(
        {{"history_player_sub_menu.tpl", "[%Menu]"},
         {"history_player_sub_menu_link.tpl", "<[%League_ID] [%Letter][%Letter_Lower] [%Report]>"},
         {"history_player_sub_menu_text.tpl", "<T [%Letter]>"},
         {"history_player_sub_menu_delim.tpl", ","},
         {"history_players_by_letter_sub_menu2.tpl", echo_of({"Link1", "Link2", "Link3"})},
         {"history_players_by_letter_sub_menu2_link.tpl", "<[%League_ID] [%Letter] [%Report] [%Text]>"},
         {"history_players_by_letter_sub_menu2_text.tpl", "<T [%Text]>"},
         {"history_teams_sub_menu2.tpl", "FULL|" + echo_of(numbered_placeholders("Link", 1, 10))},
         {"history_teams_sub_menu3.tpl", "SHORT|" + echo_of(numbered_placeholders("Link", 1, 10))},
         {"history_teams_sub_menu2_link.tpl", "<[%Team_ID] [%Report] [%Text]>"},
         {"history_teams_sub_menu2_text.tpl", "<T [%Text]>"}});
    LEAGUE* league = kit->league;
    const std::string every = written([&](DATA_FILE* file) { add_player_menu(file, league, 1, ""); });
    EXPECT_EQ(count_of(every, " players_by_letter>"), 26u);
    EXPECT_EQ(every.rfind("<1 Aa players_by_letter>,<1 Bb players_by_letter>", 0), 0u);
    // Delimiters stand between letters and not after the last, hence 25 for 26 letters.
    EXPECT_EQ(count_of(every, ","), 25u);
    // A lower-case letter still matches its capital entry, which turns into text and leaves 25
    // links.
    const std::string at_c = written([&](DATA_FILE* file) { add_player_menu(file, league, 3, "c"); });
    EXPECT_NE(at_c.find(",<T C>,<1 Dd players_pitching_reg_by_letter>"), std::string::npos);
    EXPECT_EQ(count_of(at_c, "<1 "), 25u);

    const std::string reports = written([&](DATA_FILE* file) { add_history_players_letter_menu(file, league, 2, "k"); });
    EXPECT_EQ(echoed(reports, "Link1"), "<1 k players_by_letter Player Index>");
    EXPECT_EQ(echoed(reports, "Link2"), "<T Career Batting Register>");
    EXPECT_EQ(echoed(reports, "Link3"), "<1 k players_pitching_reg_by_letter Career Pitching Register>");

    PTRARRAY teams;
    league->get_teams(&teams, true);
    TEAM* club = static_cast<TEAM*>(teams.get(0));
    const std::string id = std::to_string(club->team_id);
    // Current page 0 matches no entry, so even the first stays a link. The suffix is joined to the
    // season reports, as in injuries_2012, but not to the index.
    const std::string full = written([&](DATA_FILE* file) { add_history_teams_sub_menu2(file, club, 0, true, "_2012"); });
    EXPECT_EQ(full.rfind("FULL|", 0), 0u);
    EXPECT_EQ(echoed(full, "Link1"), "<" + id + " index Team Index>");
    EXPECT_EQ(echoed(full, "Link9"), "<" + id + " transactions_0_2012 Transaction Log>");
    EXPECT_EQ(echoed(full, "Link10"), "<" + id + " injuries_2012 Injury Log>");
    const std::string short_menu =
        written([&](DATA_FILE* file) { add_history_teams_sub_menu2(file, club, 4, false, ""); });
    EXPECT_EQ(short_menu.rfind("SHORT|", 0), 0u);
    EXPECT_EQ(echoed(short_menu, "Link4"), "<T Pitchers>");
    // The short menu has two entries with the text "Pitchers": the fourth is the current page,
    // while the eighth leads to the leaders. Its places 9 and 10 are not filled.
    EXPECT_EQ(echoed(short_menu, "Link8"), "<" + id + " pitching_leaders Pitchers>");
    EXPECT_EQ(echoed(short_menu, "Link9"), "");
    EXPECT_TRUE(menu_boxes.empty());
}

TEST_F(HistoryMenus, HintsAndMissingTemplates)
{
    {
        ECHO_TEMPLATES echo({{"history_hint_line.tpl", "[%HINT]"}});
        EXPECT_EQ(written([](DATA_FILE* file) { add_history_hint(file, "Bold <b> & \"x\""); }),
                  "Bold &lt;b&gt; &amp; &quot;x&quot;");
    }
    ECHO_TEMPLATES echo({});
    for (const char* name : {"history_hint_line.tpl", "history_teams_sub_menu.tpl", "history_player_sub_menu.tpl",
                             "history_sl_sub_menu2.tpl", "history_leaderboard_sub_menu.tpl",
                             "history_teams_sub_menu2_link.tpl"})
        fs::remove(echo.folder / name);
    // Has to follow the removals, so that templates loaded earlier do not stand in for the deleted
    // files.
    clear_templates();
    LEAGUE* league = kit->league;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    const std::string text = written([&](DATA_FILE* file) {
        add_history_hint(file, "hint");
        add_team_menu(file, league, nullptr, 1, 0);
        add_player_menu(file, league, 1, "");
        add_sl_page_sub_menu(file, league, 0, 2013, 1);
        add_history_leaderboard_sub_menu(file, league, nullptr, 0, 0);
        // For this menu just the link template was removed, and yet nothing may be written: a
        // missing part drops the menu as a whole.
        add_history_teams_sub_menu2(file, static_cast<TEAM*>(teams.get(0)), 1, true, "");
    });
    EXPECT_EQ(text, "") << "a menu without its templates is skipped";
    // Each text starts with the name of the function that failed. The search ignores order and
    // further boxes, so the list need not match exactly.
    for (const char* box : {"add_history_hint - could not load template", "add_team_menu - could not load template",
                            "add_player_menu - could not load template",
                            "add_sl_page_sub_menu - could not load template"})
        EXPECT_NE(std::find(menu_boxes.begin(), menu_boxes.end(), box), menu_boxes.end()) << box;
}
