/*
 * Checks the team against team page, the available coaches page and the DUZ home page on a small
 * test league. Each test first shapes the data, then creates the files the page's links and
 * pictures point to, has the page made and reads it back from disk. The expected values come
 * partly from the model itself, through the same comparison and record functions the page code
 * uses, and partly from clubs, coaches and a league added for the purpose.
 */
#include "reports/league_team_vs_team_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/label_texts.h"
#include "reports/duz_home_page.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(ReportLeague, TeamVsTeamPage)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    DATABASE* database = kit->database;
    LEAGUE* league = kit->league;
    // A seventh club that never played: three rows, the last with one box.
    TEAM* newcomer = new TEAM("Aardvark & Sons", "T7", "");
    newcomer->league_id = league->league_id;
    newcomer->level = 1;
    database->add_team(newcomer);
    // The division holds clubs by id, so the newcomer is entered after add_team, and the league's
    // team list then has seven clubs.
    static_cast<DIVISION*>(league->get_sub_league(0)->divisions.get(0))->add_team_id(newcomer->team_id);
    stub_report_tree_targets(kit->html(), *database);
    stub_league_pictures(kit->html(), *league);

    bool written = false;
    EXPECT_STREQ(make_league_team_vs_team_page(league->league_id, &written).c_str(), "league_1_team_vs_team.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "leagues" / "league_1_team_vs_team.html";
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    // Seven boxes at three to a row make 3 + 3 + 1, so the third row leaves two cells empty.
    EXPECT_EQ(count_in_page(page, "<tr><td class=\"box\">"), 3u);
    EXPECT_EQ(count_in_page(page, "<td class=\"box\"></td>"), 2u) << "the last row holds BOX1 only";

    // Boxes by name, Z to A: the newcomer ("Aardvark") comes last, alone.
    PTRARRAY list;
    league->get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        teams.push_back(static_cast<TEAM*>(list.get(i)));
    ASSERT_EQ(teams.size(), 7u);
    // The same comparison as in the page code, so this order is the one the boxes must follow.
    std::sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 0) < 0; });
    ASSERT_EQ(teams.back(), newcomer);
    std::vector<size_t> heads;
    for (const TEAM* team : teams) {
        const std::string head = "<tr><th colspan=\"2\"><a href=\"../teams/team_" + std::to_string(team->team_id) + ".html\">";
        // The heading cell is part of the search text because a club's link also appears in the
        // boxes of its opponents; the link alone could find one of those first.
        heads.push_back(page.find(head));
        ASSERT_NE(heads.back(), std::string::npos) << team->name.c_str();
    }
    EXPECT_TRUE(std::is_sorted(heads.begin(), heads.end()));
    // The newcomer's box is empty, and nobody else lists him.
    const std::string last_box = page.substr(heads.back(), page.find("</table>", heads.back()) - heads.back());
    EXPECT_EQ(count_in_page(last_box, "class=\"line"), 0u);
    // The single link is the heading of the newcomer's own box. A second one would mean that a
    // club without a game against him still got a line.
    EXPECT_EQ(count_in_page(page, "team_" + std::to_string(newcomer->team_id) + ".html"), 1u);

    // Each record is the one the schedule gives; the stripes run on over
    // the whole page.
    const TEAM* first = teams[0];
    // The first box is the text between the first two headings, so links and records from later
    // boxes stay out of the checks below.
    const std::string first_box = page.substr(heads[0], heads[1] - heads[0]);
    int32_t lines = 0;
    for (const TEAM* other : teams) {
        if (other == first)
            continue;
        WIN_LOSS_RECORD record;
        const int32_t games = first->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL, other->team_id);
        const std::string link = "team_" + std::to_string(other->team_id) + ".html\">";
        // No game between the two means no line, so the opponent's link must be missing from the
        // box.
        if (games < 1) {
            EXPECT_EQ(first_box.find(link), std::string::npos);
            continue;
        }
        ++lines;
        const size_t at = first_box.find(link);
        ASSERT_NE(at, std::string::npos) << other->name.c_str();
        const std::string cell = "<td>" + std::to_string(record.wins) + "-" + std::to_string(record.losses) + "</td>";
        // Both searches must end at the same place: the expected record has to be the very first
        // cell after the opponent's link, not a matching one further down.
        EXPECT_EQ(first_box.find(cell, at), first_box.find("<td>", at + link.size()));
    }
    // Keeps the loop from passing without having compared a single record.
    ASSERT_GT(lines, 0);
    // Reduces the page to its stripe digits. Each match swallows the text up to and including the
    // next line class and leaves its digit; the second alternative removes what follows the last
    // one, where $1 is empty. Two lines of classes line1 and line2 leave "12".
    const std::string stripes = std::regex_replace(page, std::regex("[\\s\\S]*?class=\"line([12])\"|[\\s\\S]+$"), "$1");
    for (size_t i = 0; i < stripes.size(); ++i)
        EXPECT_EQ(stripes[i], i % 2 == 0 ? '1' : '2') << i;
    EXPECT_NE(page.find("Brindle &lt;North&gt;"), std::string::npos);

    // written is still true from the page above, so the false below shows that this call reset it.
    EXPECT_STREQ(make_league_team_vs_team_page(42, &written).c_str(), "league_42_team_vs_team.html");
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(kit->html() / "leagues" / "league_42_team_vs_team.html"));
}

// Adds a coach without a job and returns him, so that a test can still change his flags and read
// his id. The age of 51 and experience of 7 are the figures the page check looks for.
COACH* free_coach(DATABASE* database, const char* first, const char* last, int32_t role)
{
    auto* coach = new COACH();
    coach->set_first_name(database, first);
    coach->set_last_name(database, last);
    coach->position = uint8_t(role);
    coach->free_agent = 1;
    coach->age = 51;
    coach->experience = 7;
    database->set_coach(coach);
    return coach;
}

TEST(ReportLeague, AvailableCoachesPage)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    DATABASE* database = kit->database;
    // Takes the coaches already in the kit off the market, so that the counts below depend on the
    // coaches added here alone.
    for (int32_t i = 0; i < database->coaches.count; ++i)
        if (auto* coach = static_cast<COACH*>(database->coaches.get(i)))
            coach->free_agent = 0;
    stub_report_tree_targets(kit->html(), *database);
    stub_league_pictures(kit->html(), *kit->league);
    const fs::path file = kit->html() / "leagues" / "league_1_available_coaches_page.html";

    // Nobody without a job: no lines.
    bool written = false;
    EXPECT_STREQ(make_league_available_coaches_page(1, &written).c_str(), "league_1_available_coaches_page.html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    // The page must exist even with an empty list; it just has no coach rows.
    EXPECT_EQ(count_in_page(read_report_page(file), "<tr class="), 0u);

    // The two named Abe share a last name, so their order rests on the first name: Al Abe, Bo <&>
    // Abe, Al Zed. They are added in another order, so the page has to sort them.
    COACH* zed = free_coach(database, "Al", "Zed", COACH_ROLE_MANAGER);
    COACH* abe = free_coach(database, "Bo <&>", "Abe", COACH_ROLE_BENCH_COACH);
    COACH* abe_first = free_coach(database, "Al", "Abe", COACH_ROLE_MANAGER);
    // Still marked as a free agent, so it is the retired flag that has to keep him off the page.
    COACH* retired = free_coach(database, "Ri", "Tired", COACH_ROLE_MANAGER);
    retired->retired = 1;
    COACH* hired = free_coach(database, "Hi", "Red", COACH_ROLE_MANAGER);
    hired->free_agent = 0;
    // These coaches were added after the stub files were made, so their pages need files of their
    // own before the links are checked.
    fs::create_directories(kit->html() / "coaches");
    // The unnamed stream creates an empty file and closes it at the end of the statement.
    for (COACH* coach : {zed, abe, abe_first})
        std::ofstream(kit->html() / "coaches" / ("coach_" + std::to_string(coach->id) + ".html")).flush();
    make_league_available_coaches_page(1, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    EXPECT_EQ(count_in_page(page, "<tr class="), 3u);
    const size_t first = page.find("coach_" + std::to_string(abe_first->id) + ".html");
    const size_t second = page.find("coach_" + std::to_string(abe->id) + ".html");
    const size_t third = page.find("coach_" + std::to_string(zed->id) + ".html");
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_EQ(page.find("Tired"), std::string::npos);
    EXPECT_EQ(page.find(">Hi Red<"), std::string::npos);
    // The first row, index 0, carries class "g" and shows role, linked name, age and experience in
    // that order.
    EXPECT_NE(page.find("<tr class=\"g\"><td>Manager</td><td><a href=\"../coaches/coach_" +
                        std::to_string(abe_first->id) + ".html\">Al Abe</a></td><td>51</td><td>7</td></tr>"),
              std::string::npos)
        << page;
    // The second row has an empty class, and the markup characters in the coach's first name must
    // come out escaped.
    EXPECT_NE(page.find(std::string("<tr class=\"\"><td>") + coach_role_text(COACH_ROLE_BENCH_COACH, true) +
                        "</td><td><a href=\"../coaches/coach_" + std::to_string(abe->id) +
                        ".html\">Bo &lt;&amp;&gt; Abe</a>"),
              std::string::npos);

    EXPECT_STREQ(make_league_available_coaches_page(42, &written).c_str(), "league_42_available_coaches_page.html");
    EXPECT_FALSE(written);
}

TEST(ReportLeague, NewsNetworkHomePage)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    DATABASE* database = kit->database;
    WORLD* world = database->world;
    auto* gone = new LEAGUE();
    // A second league marked as deleted: its name must not appear, and the count of logo cells
    // below has to stay at 1.
    gone->league_id = 2;
    gone->name.set("Gone League");
    gone->abbr.set("GL");
    gone->deleted = 1;
    world->leagues.add(gone);
    stub_report_tree_targets(kit->html(), *database);
    // With the old file gone, the page read below can only be one written by this test.
    fs::remove(kit->html() / "index.html");
    stub_league_pictures(kit->html(), *kit->league);

    bool written = false;
    EXPECT_STREQ(make_duz_home_page(&written).c_str(), "index.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "index.html";
    // The logos and the league pages resolve from the root of the tree.
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    KELM_STRING logo;
    kit->league->get_logo_file_name(&logo, true);
    EXPECT_NE(page.find(std::string("src=\"images/league_logos/") + logo.c_str() + "\""), std::string::npos) << page;
    // This page lies in the root of the tree, so its picture paths must not climb a folder as
    // those of a page in a subfolder would.
    EXPECT_EQ(page.find("../images"), std::string::npos);
    EXPECT_NE(page.find("Kit &amp; &quot;League&quot; &lt;One&gt; (K&amp;L)"), std::string::npos);
    EXPECT_EQ(page.find("Gone League"), std::string::npos) << "a deleted league is left out";
    EXPECT_EQ(count_in_page(page, "<tr><td class=\"logo\">"), 1u);
    EXPECT_NE(page.find("<title>DUZ Home Page</title>"), std::string::npos);

    // whole starts as true, so the result 2 requires the maker to report the write that the limit
    // of 64 cut short.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_duz_home_page(&whole);
        return whole ? 1 : 2;
    });
    EXPECT_EQ(result, 2);
}

}  // namespace
