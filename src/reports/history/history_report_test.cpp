/*
 * Checks the history pages at three levels: file names alone, the header tokens and builder
 * arguments of single pages, and a whole section written from the installed templates. The page
 * tests share one small league and its output folder, so pages written by one test are still there
 * for the next, and changes to the league must be undone. Message boxes are recorded instead of
 * shown, which lets a test tell a reported failure from a silent one. Header values are read back
 * through a template that echoes its tokens.
 */
#include "reports/history/history_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"
#include "reports/testing/history_test_kit.h"
#include "reports/testing/report_test_kit.h"

namespace fs = std::filesystem;

namespace {

// Texts of the message boxes raised since the last clear, in order. SetUp empties it, so each page
// test starts from none.
std::vector<std::string> boxes;

// Stands in for the user: it stores the text and answers OK. A null text is stored as an empty
// string, since std::string cannot be built from null.
int record_box(const char*, const char* text)
{
    boxes.push_back(text ? text : "");
    return int(MESSAGE_BOX_ANSWER_OK);
}

// Every image a history page shows.
void stub_history_images(const fs::path& html)
{
    // Looks only at files already in the folder, so it has to run after the pages are written.
    for (const auto& entry : fs::directory_iterator(html / "history"))
        stub_page_images(entry.path());
}

}  // namespace

// The file name of every type from its ids, and where no page is named.
TEST(HistoryReportNames, EveryTypeNamesItsFile)
{
    // The ids stand in the order history_report_file_name takes them. An empty name means the call
    // must name no page.
    struct CASE {
        const char* letter;
        int32_t type, L, SL, division, T, Y, group, stat, kind;
        const char* name;
    };
    // Ids that a type does not use are mostly -1, so one that slipped into a name would show up as
    // "-1". Type 58 appears with kinds 7, 0 and 12 to cover a valid kind and both sides of the
    // range.
    const CASE cases[] = {
        {nullptr, 52, -1, -1, -1, -1, -1, 0, 0, -1, "index.html"},
        {nullptr, 53, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_index.html"},
        {nullptr, 54, 100, 1, -1, -1, -1, 3, 0, -1, "league_100_1_3_leaderboards.html"},
        {nullptr, 55, 100, -1, -1, -1, -1, 10, 101, -1, "league_100_leaderboard_season_10_101.html"},
        {nullptr, 56, 100, -1, -1, -1, -1, 2, 315, -1, "league_100_leaderboard_career_2_315.html"},
        {nullptr, 57, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_awards.html"},
        {nullptr, 58, 100, -1, -1, -1, -1, 0, 0, 7, "league_100_accomplishments_7.html"},
        {nullptr, 58, 100, -1, -1, -1, -1, 0, 0, 0, "league_100_accomplishments_1.html"},
        {nullptr, 58, 100, -1, -1, -1, -1, 0, 0, 12, "league_100_accomplishments_1.html"},
        {nullptr, 59, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_hall_of_fame_inductees.html"},
        {nullptr, 60, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_all_players_index.html"},
        {"b", 61, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_players_by_letter_b.html"},
        {"B", 61, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_players_by_letter_b.html"},
        {"q", 62, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_players_batting_reg_by_letter_q.html"},
        {"z", 63, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_players_pitching_reg_by_letter_z.html"},
        {nullptr, 64, 100, 0, -1, -1, 2012, 0, 0, -1, "sl_stats_100_0_2012.html"},
        {nullptr, 65, 100, 1, -1, -1, 2012, 0, 0, -1, "sl_batters_100_1_2012.html"},
        {nullptr, 66, 100, 1, -1, -1, 2012, 0, 0, -1, "sl_pitchers_100_1_2012.html"},
        {nullptr, 67, 100, 1, -1, -1, 2012, 0, 0, -1, "sl_fielders_100_1_2012.html"},
        {nullptr, 68, 100, 1, -1, -1, 2012, 0, 0, -1, "sl_posleaders_100_1_2012.html"},
        {nullptr, 69, 100, 1, -1, -1, 2012, 0, 0, -1, "sl_rookies_100_1_2012.html"},
        {nullptr, 70, 100, 1, -1, -1, 2012, 0, 0, -1, "sl_draft_100_1_2012.html"},
        {nullptr, 71, 100, 1, 2, -1, 2012, 0, 0, -1, "sl_division_100_1_2_2012.html"},
        {nullptr, 72, 100, 1, -1, -1, -1, 0, 0, -1, "sl_award_winners_100_1.html"},
        {nullptr, 73, 100, 1, -1, -1, -1, 0, 0, -1, "sl_golden_glove_award_winners_100_1.html"},
        {nullptr, 74, 100, 0, -1, -1, -1, 0, 0, -1, "sl_custom_award_winners_100_0.html"},
        {nullptr, 75, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_all_teams_index.html"},
        {nullptr, 76, -1, -1, -1, 7, -1, 0, 0, -1, "team_7_index.html"},
        {nullptr, 77, -1, -1, -1, 7, 2011, 0, 0, -1, "team_year_7_2011.html"},
        {nullptr, 78, -1, -1, -1, 7, -1, 0, 0, -1, "team_7_draft_history.html"},
        {nullptr, 79, -1, -1, -1, 7, -1, 0, 0, -1, "team_7_starters_positional.html"},
        {nullptr, 80, -1, -1, -1, 7, -1, 0, 0, -1, "team_7_starters_pitchers.html"},
        {nullptr, 81, -1, -1, -1, 7, -1, 0, 0, -1, "team_7_batting_register.html"},
        {nullptr, 82, -1, -1, -1, 7, -1, 0, 0, -1, "team_7_pitching_register.html"},
        {nullptr, 83, -1, -1, -1, 7, -1, 0, 0, -1, "team_7_batting_leaders.html"},
        {nullptr, 84, -1, -1, -1, 7, -1, 0, 0, -1, "team_7_pitching_leaders.html"},
        {nullptr, 85, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_all_managers_index.html"},
        {nullptr, 86, 100, -1, -1, -1, -1, 0, 0, -1, "league_100_all_managers_leaders.html"},
        {nullptr, 87, 100, 1, -1, -1, -1, 1, 401, -1, "league_100_1_1_leaderboards.html"},
        // The leaderboards of group 1 and the team leaderboards share a page.
        {nullptr, 54, 100, 1, -1, -1, -1, 1, 0, -1, "league_100_1_1_leaderboards.html"},
        // Group, statistic and kind are 16-bit numbers in names.
        {nullptr, 55, 100, -1, -1, -1, -1, 65537, 101, -1, "league_100_leaderboard_season_1_101.html"},
        // No page: unknown types, and a letter that is not one ASCII letter.
        {nullptr, 51, 100, -1, -1, -1, -1, 0, 0, -1, ""},
        {nullptr, 88, 100, -1, -1, -1, -1, 0, 0, -1, ""},
        {"../x", 61, 100, -1, -1, -1, -1, 0, 0, -1, ""},
        {"ab", 62, 100, -1, -1, -1, -1, 0, 0, -1, ""},
        {"", 63, 100, -1, -1, -1, -1, 0, 0, -1, ""},
        {nullptr, 61, 100, -1, -1, -1, -1, 0, 0, -1, ""},
        {"/", 61, 100, -1, -1, -1, -1, 0, 0, -1, ""},
        {"\xE9", 61, 100, -1, -1, -1, -1, 0, 0, -1, ""},
    };
    // Collects each type once, however many rows it has, and only from rows that expect a name.
    // The count must be 87 - 52 + 1 = 36, so a type left out of the table fails the test.
    std::set<int32_t> named;
    for (const CASE& c : cases) {
        const KELM_STRING name = history_report_file_name(c.letter, c.type, c.L, c.SL, c.division, c.T, c.Y,
                                                          c.group, c.stat, c.kind);
        EXPECT_STREQ(name.c_str(), c.name) << c.type << " " << (c.letter ? c.letter : "(none)");
        if (c.name[0])
            named.insert(c.type);
    }
    EXPECT_EQ(named.size(), 36u) << "every type 52 to 87 is in the table";
}

// Building the league once for all tests saves time but makes them share state. A test that
// renames a team or blocks a file has to restore it before it ends.
class HistoryPages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The fixture takes ownership from the smart pointer and deletes the league in
        // TearDownTestSuite. A failed build leaves kit null, which SetUp turns into a failure of
        // each test rather than a crash.
        kit = small_report_league().release();
        if (kit)
            add_report_past_seasons(kit->league, 3);
    }
    static void TearDownTestSuite()
    {
        delete kit;
        kit = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(kit);
        boxes.clear();
        set_message_box_answer_provider(&record_box);
    }
    void TearDown() override
    {
        // Replaces record_box with a provider that answers OK and stores nothing, so boxes raised
        // after the test do not end up in the list.
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
    }
    fs::path history() const { return kit->html() / "history"; }
    // The array holds untyped pointers, hence the cast. The team itself belongs to the league, so
    // the pointer stays usable after the local array is gone.
    TEAM* team(int32_t index) const
    {
        PTRARRAY teams;
        kit->league->get_teams(&teams, true);
        return static_cast<TEAM*>(teams.get(index));
    }

    static SMALL_REPORT_LEAGUE* kit;
};

SMALL_REPORT_LEAGUE* HistoryPages::kit = nullptr;

// The tokens fill_history_page_header sets, apart from those of the two logos' images. A new
// header token has to be added here before a test can read it.
const std::vector<std::string> HEADER_PLACEHOLDERS = {
    "LEAGUE_ID",         "LEAGUE_ABBR",     "LEAGUE_NAME",      "LEAGUE_FG_COLOR", "LEAGUE_BG_COLOR",
    "FG_COLOR",          "BG_COLOR",        "SECOND_URL_PREFIX", "SECOND_ID",      "SECOND_URL_SUFFIX",
    "SECOND_LOGO_TITLE", "TEAM_FG_COLOR",   "TEAM_BG_COLOR",    "TITLE",           "TITLE_UPPER",
    "SUBTITLE",          "SUBTITLE_UPPER",  "DATE"};

TEST_F(HistoryPages, UnknownTypesShowTheBoxAndWriteNothing)
{
    // The nearest types on both sides of the valid range, then zero and a negative number.
    for (int32_t type : {51, 88, 0, -52}) {
        boxes.clear();
        const auto before = std::distance(fs::directory_iterator(history()), fs::directory_iterator());
        // Starts as true, so the false expected below can only come from the call itself.
        bool written = true;
        EXPECT_STREQ(make_history_report(nullptr, type, 1, 0, 0, 0, 2013, 0, 0, 1, &written).c_str(), "");
        EXPECT_FALSE(written);
        // An assertion rather than an expectation, because the next line reads the first box and
        // must not run on an empty list.
        ASSERT_EQ(boxes.size(), 1u) << type;
        EXPECT_EQ(boxes[0], "make_history_report - unknown report_type");
        EXPECT_EQ(std::distance(fs::directory_iterator(history()), fs::directory_iterator()), before);
    }
    // A letter that would leave the folder names no page and writes nothing.
    const fs::path outside = kit->html() / "x.html";
    // Refused because it is longer than one character. Letter pages are refused silently, unlike
    // unknown types, and the title must be empty afterwards as well.
    EXPECT_STREQ(make_history_report("../x", 61, 1, -1, -1, -1, -1, 0, 0, -1).c_str(), "");
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_STREQ(history_page_title(), "");
}

// What the frame and the section builder get for a page: the title and
// subtitle texts, the builder's group and kind.
TEST_F(HistoryPages, TitlesAndTheSectionBuildersArguments)
{
    // Replaces only the header block by one that echoes its tokens. The <title> checked further
    // down still comes from the real page head.
    ECHO_TEMPLATES echo({{"page_header_history.tpl", echo_of(HEADER_PLACEHOLDERS)}});
    struct CASE {
        const char* letter;
        int32_t type, L, SL, T, Y, group, stat, kind;
        const char* title;
        const char* subtitle;
        int32_t builder_group, builder_kind;
    };
    // The rows aim at the edges: group 10 has no text, so its title loses the prefix and the
    // builder gets 0; kind 12 becomes 1 while 11 stays; sub league 7 does not exist, so only
    // "2012" is left of the title.
    const CASE cases[] = {
        {nullptr, 55, 1, -1, -1, -1, 10, 101, -1, "Single Season", "Batting Average", 0, 1},
        {nullptr, 56, 1, -1, -1, -1, 3, 213, -1, "First Basemen Career", "Strikeouts", 3, 1},
        {nullptr, 55, 1, -1, -1, -1, 1, 608, -1, "Teams Single Season", "BB9", 1, 1},
        {"b", 61, 1, -1, -1, -1, 0, 0, -1, "Kit & \"League\" <One>", "'B' Player Index", 0, 1},
        {"C", 63, 1, -1, -1, -1, 0, 0, -1, "Kit & \"League\" <One>", "'C' Pitching Register", 0, 1},
        {nullptr, 58, 1, -1, -1, -1, 0, 0, 12, "Kit & \"League\" <One>", "Accomplishments", 0, 1},
        {nullptr, 58, 1, -1, -1, -1, 0, 0, 11, "Kit & \"League\" <One>", "Accomplishments", 0, 11},
        {nullptr, 60, 1, -1, -1, -1, 0, 0, -1, "Kit & \"League\" <One>", "Player Index", 0, 1},
        {nullptr, 64, 1, 1, -1, 2012, 0, 0, -1, "South <Lower> 2012", "Statistics & Leaders", 0, 1},
        {nullptr, 72, 1, 0, -1, -1, 0, 0, -1, "North & \"Upper\"", "Award Winners", 0, 1},
        {nullptr, 73, 1, 0, -1, -1, 0, 0, -1, "North & \"Upper\"", "Glove Wizard Award Winners", 0, 1},
        {nullptr, 65, 1, 7, -1, 2012, 0, 0, -1, "2012", "Batting Register", 0, 1},
        {nullptr, 52, -1, -1, -1, -1, 0, 0, -1, "History League Index", "", 0, 1},
        {nullptr, 87, 1, 0, -1, -1, 1, 401, -1, "History Teams Leaderboards", "", 1, 1},
    };
    for (const CASE& c : cases) {
        const KELM_STRING name = make_history_report(c.letter, c.type, c.L, c.SL, -1, c.T, c.Y, c.group, c.stat,
                                                     c.kind);
        ASSERT_FALSE(name.is_empty()) << c.type;
        const std::string page = read_report_file(history() / name.c_str());
        // The table holds plain text. It is escaped here because both the header block and the
        // <title> must carry the escaped form.
        KELM_STRING title(c.title), subtitle(c.subtitle);
        title.escape_html();
        subtitle.escape_html();
        EXPECT_EQ(echoed(page, "TITLE"), title.c_str()) << c.type;
        EXPECT_EQ(echoed(page, "SUBTITLE"), subtitle.c_str()) << c.type;
        EXPECT_NE(page.find(std::string("<title>") + title.c_str() + "</title>"), std::string::npos) << c.type;
        const HISTORY_SECTION_CALL& call = last_history_section_call();
        EXPECT_EQ(call.report_type, c.type);
        EXPECT_EQ(call.group, c.builder_group) << c.type;
        EXPECT_EQ(call.kind, c.builder_kind) << c.type;
    }
    // The last row of the table was a page without a letter, so the recorded letter must be empty
    // and not left over from the "C" row.
    EXPECT_STREQ(last_history_section_call().letter.c_str(), "");
    make_history_report("B", 62, 1, -1, -1, -1, -1, 0, 0, -1);
    EXPECT_STREQ(last_history_section_call().letter.c_str(), "b");
    // Reads the page the "b" row of the table wrote, not the batting register written just above.
    // The result shows that the text was raised before the quotes became &#39;.
    EXPECT_EQ(echoed(read_report_file(history() / "league_1_players_by_letter_b.html"), "SUBTITLE_UPPER"),
              "&#39;B&#39; PLAYER INDEX");
    EXPECT_TRUE(boxes.empty());
}

// A team page carries the team's link and colours, a league page the
// league's; nothing of the team page reaches the league page after it.
TEST_F(HistoryPages, TeamAndLeagueIdentityInTheHeader)
{
    ECHO_TEMPLATES echo({{"page_header_history.tpl", echo_of(HEADER_PLACEHOLDERS)}});
    TEAM* club = team(1);
    ASSERT_TRUE(club);
    const KELM_STRING saved_name(club->name.c_str());
    // Holds each of the five characters that HTML escaping replaces, so one name checks them all.
    club->name.set("A<b>&\"C'");
    const KELM_STRING team_page = make_history_report(nullptr, 76, -1, -1, -1, club->team_id, -1, 0, 0, -1);
    // Restored before the first check, so that a failing one cannot leave the shared league with
    // the changed name.
    club->name.set(saved_name.c_str());
    const std::string text = read_report_file(history() / team_page.c_str());
    EXPECT_EQ(echoed(text, "SECOND_URL_PREFIX"), "../teams/team_");
    EXPECT_EQ(echoed(text, "SECOND_ID"), std::to_string(club->team_id));
    EXPECT_EQ(echoed(text, "SECOND_URL_SUFFIX"), ".html");
    EXPECT_EQ(echoed(text, "FG_COLOR"), league_color_text(club->get_text_color()).c_str());
    EXPECT_EQ(echoed(text, "BG_COLOR"), league_color_text(club->get_background_color()).c_str());
    EXPECT_EQ(echoed(text, "TEAM_BG_COLOR"), league_color_text(club->get_background_color()).c_str());
    // The page was asked for with league -1, so this 1 can only have come from the team.
    EXPECT_EQ(echoed(text, "LEAGUE_ID"), "1") << "the team's league";
    EXPECT_EQ(echoed(text, "LEAGUE_NAME"), "Kit &amp; &quot;League&quot; &lt;One&gt;");
    // rfind with position 0 matches only at the start, so this tests the beginning of the title
    // and leaves open what follows the club's name.
    EXPECT_EQ(echoed(text, "TITLE").rfind("A&lt;b&gt;&amp;&quot;C&#39;", 0), 0u) << echoed(text, "TITLE");
    EXPECT_EQ(echoed(text, "SECOND_LOGO_TITLE").rfind("A&lt;b&gt;&amp;&quot;C&#39;", 0), 0u);
    EXPECT_EQ(text.find("A<b>"), std::string::npos);

    // Written straight after the team page from the same template, with no ids at all. An empty
    // TEAM_FG_COLOR below proves that the team's tokens did not stay behind, and the ids show the
    // fallback to the current league.
    const KELM_STRING start = make_history_report(nullptr, 52, -1, -1, -1, -1, -1, 0, 0, -1);
    const std::string league_text = read_report_file(history() / start.c_str());
    EXPECT_EQ(echoed(league_text, "SECOND_URL_PREFIX"), "../leagues/league_");
    EXPECT_EQ(echoed(league_text, "SECOND_ID"), std::to_string(current_league_id));
    EXPECT_EQ(echoed(league_text, "SECOND_URL_SUFFIX"), "_home.html");
    EXPECT_EQ(echoed(league_text, "TEAM_FG_COLOR"), "");
    EXPECT_EQ(echoed(league_text, "FG_COLOR"), league_color_text(kit->league->get_text_color()).c_str());
    EXPECT_EQ(echoed(league_text, "TITLE"), "History League Index");
    EXPECT_EQ(echoed(league_text, "SUBTITLE"), "");
    // A date as MM/DD/YYYY has 2 + 1 + 2 + 1 + 4 = 10 characters. The length is checked rather
    // than the day, which depends on the league's world.
    EXPECT_EQ(echoed(league_text, "DATE").size(), 10u);
}

// A page whose file cannot be written whole is reported, never taken as
// written.
TEST_F(HistoryPages, APageThatCannotBeWrittenIsReported)
{
    const fs::path blocked = history() / "league_1_awards.html";
    // A directory cannot be created where a regular file of that name exists, so the old page has
    // to go first.
    fs::remove(blocked);  // a page an earlier test of the shared league wrote
    fs::create_directories(blocked);
    // Keeps the blocking directory from being empty, since an empty one could be removed like a
    // file and the page would then succeed.
    fs::create_directories(blocked / "keep");
    bool written = true;
    const KELM_STRING name = make_history_report(nullptr, 57, 1, -1, -1, -1, -1, 0, 0, -1, &written);
    EXPECT_STREQ(name.c_str(), "league_1_awards.html");
    EXPECT_FALSE(written);
    EXPECT_TRUE(fs::is_directory(blocked / "keep")) << "nothing else is removed";
    fs::remove_all(blocked);
    // The same call again with the obstacle gone: it shows that the directory caused the failure
    // and that a failed page does not spoil the next one.
    EXPECT_STREQ(make_history_report(nullptr, 57, 1, -1, -1, -1, -1, 0, 0, -1, &written).c_str(),
                 "league_1_awards.html");
    EXPECT_TRUE(written);
}

// A page cut short by a full disk is reported, never taken as written.
TEST_F(HistoryPages, APageCutShortByAFullDiskIsReported)
{
    // The returned number tells the outcomes apart: 3 means no name came back, 1 that the cut page
    // was taken as written, and 0 that it was reported as expected.
    const int result = run_with_file_size_limit(200, [] {
        bool written = true;
        const KELM_STRING name = make_history_report(nullptr, 53, 1, -1, -1, -1, -1, 0, 0, -1, &written);
        return name.is_empty() ? 3 : written ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    // Without the limit the same page must succeed, so the failure above was due to its size
    // alone.
    bool written = false;
    make_history_report(nullptr, 53, 1, -1, -1, -1, -1, 0, 0, -1, &written);
    EXPECT_TRUE(written);
}

// The whole history section of the small league from the installed
// templates: each page well-formed, escaped, its links leading to pages of
// the section or of the report tree.
TEST_F(HistoryPages, EveryPageOfTheSectionIsValid)
{
    // The link check needs the target files to exist. Pages that other reports write are therefore
    // put in place as stubs before the section is written.
    stub_report_tree_targets(kit->html(), *kit->database);
    // The transaction and injury logs of the season menus are the news
    // files' pages.
    for (int32_t year = kit->league->get_first_history_year(); year <= kit->league->season_year; ++year)
        for (const std::string& log : {"league_1_transactions_0_" + std::to_string(year) + ".html",
                                       "league_1_injuries_" + std::to_string(year) + ".html"})
            std::ofstream(history() / log, std::ios::binary).flush();
    // So are the clubs' logs that a club's season page links.
    for (int32_t id = 1; id <= kit->database->teams.count; ++id)
        for (int32_t year = kit->league->get_first_history_year(); year <= kit->league->season_year; ++year)
            for (const char* log : {"_transactions_0_", "_injuries_"})
                std::ofstream(history() / ("team_" + std::to_string(id) + log + std::to_string(year) + ".html"),
                              std::ios::binary)
                    .flush();
    const std::vector<std::string> names = write_history_section(*kit->league);
    // Has to follow the writing of the section, as the images are looked up from the finished
    // pages.
    stub_history_images(kit->html());
    // Two pages can have the same file name, as types 54 and 87 do for group 1, so each file is
    // checked once.
    std::set<std::string> distinct;
    for (const std::string& name : names) {
        ASSERT_FALSE(name.empty());
        distinct.insert(name);
    }
    for (const std::string& name : distinct)
        EXPECT_TRUE(check_report_page(history() / name)) << name;
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
    // The names of this league contain &, quotes and angle brackets on purpose. Finding their
    // escaped forms in the league index shows that the section body escapes them too, not just the
    // header.
    const std::string index = read_report_file(history() / "league_1_index.html");
    for (const char* escaped : {"Kit &amp; &quot;League&quot; &lt;One&gt;", "K&amp;L", "Brindle &lt;North&gt;"})
        EXPECT_NE(index.find(escaped), std::string::npos) << escaped;
}
