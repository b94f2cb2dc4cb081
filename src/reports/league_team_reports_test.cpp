/*
 * Checks the three league team reports together with their two text helpers and
 * defensive_efficiency. The main test gives one sub-league's three teams known records and a few
 * known totals, has the pages written into a test tree and then searches their HTML for standings
 * order, cells, row stripes and escaped names. Records and totals have to be set before the makers
 * run, since the pages are read back from disk afterwards. It ends with an unknown league id and
 * with a write cut short by a file size limit.
 */
#include "reports/league_team_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/team/defensive_efficiency.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/number_texts.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(TeamReportTexts, ZoneRatingsAndInnings)
{
    // The sign follows the value before rounding: 0.04 is above 0 and reads "+0.0", while an exact
    // 0.0 gets no sign.
    const struct {
        double zone_rating;
        const char* text;
    } zone[] = {{12.34, "+12.3"}, {-3.0, "-3.0"}, {0.0, "0.0"}, {0.04, "+0.0"}, {-0.26, "-0.3"}};
    for (const auto& c : zone)
        EXPECT_EQ(team_report_zone_rating_text(c.zone_rating), c.text) << c.zone_rating;
    EXPECT_EQ(team_report_innings_text(1402, 2), "1402.2");
    EXPECT_EQ(team_report_innings_text(0, 0), "0.0");
}

TEST(TeamReportTexts, DefensiveEfficiency)
{
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
    EXPECT_EQ(defensive_efficiency(pitching, fielding), 0.0) << "no ball in play";
    // 100 faced, 5 hit, 10 walked, 20 struck out, 5 homers: 60 in play;
    // 20 hits, 4 reached on errors, 5 homers: 19 not turned into outs.
    pitching.bf = 100;
    pitching.hp = 5;
    pitching.bb = 10;
    pitching.k = 20;
    pitching.hra = 5;
    pitching.ha = 20;
    fielding.roe = 4;
    EXPECT_DOUBLE_EQ(defensive_efficiency(pitching, fielding), 1.0 - 19.0 / 60.0);
    // 40 - 5 - 10 - 20 - 5 leaves nothing in play, so the result has to be the same 0 as for empty
    // stats, not a division by zero.
    pitching.bf = 40;  // -0 balls in play
    EXPECT_EQ(defensive_efficiency(pitching, fielding), 0.0);
}

// The LINE values of the page's tables, one text per table ("121").
std::vector<std::string> line_stripes(const std::string& page)
{
    std::vector<std::string> tables;
    for (size_t at = page.find("<table class=\"data\""); at != std::string::npos;
         at = page.find("<table class=\"data\"", at + 1)) {
        const size_t end = page.find("</table>", at);
        std::string stripes;
        // The searched text is 11 characters long, so l + 11 is the digit right after it. When no
        // row is left find gives npos, the largest size_t, and l < end ends the loop there too.
        for (size_t l = page.find("class=\"line", at); l < end; l = page.find("class=\"line", l + 1))
            stripes += page[l + 11];
        tables.push_back(stripes);
    }
    return tables;
}

TEST(ReportLeague, TeamReports)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    LEAGUE* league = kit->league;
    stub_league_pictures(kit->html(), *league);
    PTRARRAY list;
    league->get_teams_of_sub_league(&list, 0);
    // The array below has room for exactly three teams, so another count must stop the test here.
    ASSERT_EQ(list.count, 3);
    TEAM* teams[3];
    for (int32_t i = 0; i < 3; ++i)
        teams[i] = static_cast<TEAM*>(list.get(i));
    // Leader 10-5, half a game back 9-5, three and a half back 6-8.
    const int16_t records[3][2] = {{10, 5}, {9, 5}, {6, 8}};
    // Games behind are half the sum of the gaps in wins and losses: 9-5 trails 10-5 by (1 + 0) / 2
    // = 0.5, and 6-8 trails it by (4 + 3) / 2 = 3.5.
    for (int32_t i = 0; i < 3; ++i) {
        teams[i]->standing.w = records[i][0];
        teams[i]->standing.l = records[i][1];
        teams[i]->standing.g = int16_t(records[i][0] + records[i][1]);
    }
    teams[1]->season_stats.pitching.ip = 1402;
    teams[1]->season_stats.pitching.ipf = 2;
    // With no batter faced there is no ball in play, so this team's defensive efficiency is 0 and
    // its fielding line has to show .000.
    teams[2]->season_stats.pitching = PITCHING_STATS();
    teams[2]->season_stats.fielding.roe = 0;

    const char* half = "\xBD";
    const struct {
        KELM_STRING (*make)(int32_t, bool*);
        const char* file;
        const char* title;
    } reports[] = {{&make_league_batting_report, "league_1_batting_report.html", "BATTING"},
                   {&make_league_pitching_report, "league_1_pitching_report.html", "PITCHING"},
                   {&make_league_fielding_report, "league_1_fielding_report.html", "FIELDING"}};
    for (const auto& report : reports) {
        SCOPED_TRACE(report.file);
        bool written = false;
        EXPECT_STREQ(report.make(league->league_id, &written).c_str(), report.file);
        ASSERT_TRUE(written);
        const fs::path file = kit->html() / "leagues" / report.file;
        EXPECT_TRUE(check_report_page(file));
        const std::string page = read_report_page(file);
        // Standings order with "-", a lone half sign and 3 and a half.
        const size_t leader = page.find("team_" + std::to_string(teams[0]->team_id) + ".html");
        // A missing link fails as well: npos for the second breaks second < third, and npos for
        // the third leaves the cell search that starts there with nothing to find.
        const size_t second = page.find("team_" + std::to_string(teams[1]->team_id) + ".html");
        const size_t third = page.find("team_" + std::to_string(teams[2]->team_id) + ".html");
        EXPECT_LT(leader, second);
        EXPECT_LT(second, third);
        // Searching from the team's own link keeps an equal run of cells earlier in the page from
        // matching. 10 / 15 gives .667.
        EXPECT_NE(page.find("<td>10</td><td>5</td><td>.667</td><td>-</td>", leader), std::string::npos);
        EXPECT_NE(page.find(std::string("<td>9</td><td>5</td><td>.643</td><td>") + half + "</td>", second),
                  std::string::npos);
        EXPECT_NE(page.find(std::string("<td>6</td><td>8</td><td>.429</td><td>3") + half + "</td>", third),
                  std::string::npos);
        // Each division restarts at 1; every totals line is 1.
        EXPECT_EQ(line_stripes(page), (std::vector<std::string>{"121", "1", "121", "1"}));
        EXPECT_NE(page.find(std::string("NORTH &amp; &quot;UPPER&quot; DIVISION 1 ") + report.title), std::string::npos);
        EXPECT_NE(page.find("NORTH &amp; &quot;UPPER&quot; TOTALS"), std::string::npos);
        EXPECT_EQ(count_in_page(page, ">TOTALS</td>"), 2u);
        EXPECT_NE(page.find("Brindle &lt;North&gt;"), std::string::npos);
        EXPECT_EQ(page.find("Brindle <North>"), std::string::npos);
    }
    const std::string pitching = read_report_page(kit->html() / "leagues" / "league_1_pitching_report.html");
    EXPECT_NE(pitching.find("<td>1402.2</td>"), std::string::npos);
    const std::string fielding = read_report_page(kit->html() / "leagues" / "league_1_fielding_report.html");
    // The line is cut from the team's link to the end of its table row, so a .000 in another
    // team's row cannot satisfy the check.
    const size_t third = fielding.find("team_" + std::to_string(teams[2]->team_id) + ".html");
    const size_t third_end = fielding.find("</tr>", third);
    const std::string third_line = fielding.substr(third, third_end - third);
    EXPECT_NE(third_line.find("<td>.000</td><td>"), std::string::npos) << third_line;

    // The batting totals are the sums of the sub-league's lines, rates
    // recomputed.
    BATTING_STATS sum;
    for (TEAM* team : teams)
        sum.add_stats(team->season_stats.batting);
    const std::string batting = read_report_page(kit->html() / "leagues" / "league_1_batting_report.html");
    // The four empty cells stand where a team's row has won, lost, percentage and games behind, so
    // the average is the first figure after them.
    const std::string totals = std::string("TOTALS</td><td></td><td></td><td></td><td></td><td>") +
                               average_to_text_3(sum.avg) + "</td><td>" + std::to_string(sum.hr) + "</td><td>" +
                               std::to_string(sum.r) + "</td><td>" + std::to_string(sum.ab) + "</td>";
    EXPECT_NE(batting.find(totals), std::string::npos) << totals;

    // An unknown league writes nothing: the batting report names no file.
    bool written = true;
    EXPECT_STREQ(make_league_batting_report(99, &written).c_str(), "");
    EXPECT_FALSE(written);
    EXPECT_STREQ(make_league_pitching_report(99, &written).c_str(), "league_99_pitching_report.html");
    EXPECT_STREQ(make_league_fielding_report(99, &written).c_str(), "league_99_fielding_report.html");
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(kit->html() / "leagues" / "league_99_fielding_report.html"));

    // A write that fails is reported.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_league_fielding_report(league->league_id, &whole);
        return whole ? 1 : 2;
    });
    EXPECT_EQ(result, 2);
}

}  // namespace
