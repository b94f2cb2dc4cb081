/*
 * Runs both league page makers against a small prepared league and reads the written files back.
 * It first extends the league to get a short row and an empty division, then checks the markup
 * counts, the escaping of special characters, and finally the two failure paths: a write that is
 * cut off and an unknown league id. The steps share one league and one written flag, so their
 * order matters.
 */
#include "reports/league_teams_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/league/league.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// Three teams to a row: four give a full row and one of one team, a
// division without teams only its header and footer.
TEST(ReportLeague, TeamsAndHistoryPages)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    LEAGUE* league = kit->league;
    stub_team_logos(kit->html(), *kit->database, 90);
    // The fourth team of this division is what forces a second row with a single team.
    league->get_division(0, 0)->add_team_id(4);
    league->add_division(1);
    ASSERT_NE(league->get_division(1, 1), nullptr);
    // The angle brackets show that names are escaped in the page, also in the upper-case title.
    league->get_division(1, 1)->name.set("Empty <West>");

    bool written = false;
    EXPECT_STREQ(make_league_teams_page(league->league_id, &written).c_str(), "league_1_teams.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "leagues" / "league_1_teams.html";
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    EXPECT_EQ(count_in_page(page, "<table class=\"teams\">"), 3u);
    EXPECT_EQ(count_in_page(page, "<tr><td class=\"team\">"), 3u) << "rows: 3 + 1 teams, then 3, then none";
    EXPECT_EQ(count_in_page(page, "<td class=\"team\"></td>"), 2u) << "the short row's two empty columns";
    EXPECT_NE(page.find("SOUTH &lt;LOWER&gt; EMPTY &lt;WEST&gt;"), std::string::npos);
    EXPECT_NE(page.find("Corby &quot;Reds&quot;"), std::string::npos);

    fs::create_directories(kit->html() / "history");
    std::ofstream(kit->html() / "history" / "league_1_index.html", std::ios::binary).flush();
    EXPECT_STREQ(make_league_history_page(league->league_id, &written).c_str(), "league_1_history.html");
    ASSERT_TRUE(written);
    const fs::path history = kit->html() / "leagues" / "league_1_history.html";
    EXPECT_TRUE(check_report_page(history));
    EXPECT_NE(read_report_page(history).find("League History Page for Kit &amp; &quot;League&quot; &lt;One&gt;"),
              std::string::npos);

    const int result = run_with_file_size_limit(64, [&] {
        // Starts as true, so a result of 0 can come only from the page maker clearing it.
        bool whole = true;
        make_league_teams_page(league->league_id, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";
    // The flag is still true from the history page, so this also shows that an unknown league
    // resets it while the name is returned as usual.
    EXPECT_STREQ(make_league_teams_page(999, &written).c_str(), "league_999_teams.html");
    EXPECT_FALSE(written);
}

}  // namespace
