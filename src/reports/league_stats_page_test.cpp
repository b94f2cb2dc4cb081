/*
 * Checks the rounding of the per-team averages and then the statistics page of a small league with
 * two sub-leagues, read back from disk as text. Boxes, lines and bold leaders are counted in the
 * markup, so the patterns here must change along with the templates. A second league without teams
 * and a write cut short by a size limit cover the edge cases.
 */
#include "reports/league_stats_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "model/league/league.h"
#include "platform/file_size_limit_test_support.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(LeagueStats, TeamAveragesRoundHalfAwayFromZero)
{
    // 14 times 682 is 9548, so the next check divides evenly, while 9555 lies exactly halfway to
    // 683.
    EXPECT_EQ(league_stats_team_average(9555, 14), 683) << "682.5";
    EXPECT_EQ(league_stats_team_average(9548, 14), 682);
    EXPECT_EQ(league_stats_team_average(0, 6), 0);
    EXPECT_EQ(league_stats_team_average(120, 0), 0) << "no teams";
}

TEST(ReportLeague, StatsPage)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    LEAGUE* league = kit->league;
    stub_league_pictures(kit->html(), *league);
    const fs::path file = kit->html() / "leagues" / "league_1_stats.html";

    bool written = false;
    EXPECT_STREQ(make_league_stats_page(league->league_id, &written).c_str(), "league_1_stats.html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    // The factor 2 is for the two sub-leagues: 25 and 26 boxes each, 102 in all.
    EXPECT_EQ(count_in_page(page, "<table class=\"leader_box\">"),
              size_t(2 * (LEAGUE_STATS_BATTING_BOXES + LEAGUE_STATS_PITCHING_BOXES)));
    // Four boxes to a line: 7 lines of batting and 7 of pitching leaders.
    EXPECT_EQ(count_in_page(page, "<tr><td class=\"leaders\">"), size_t(2 * 14));
    EXPECT_NE(page.find("NORTH &amp; &quot;UPPER&quot; LEAGUE BATTING LEADERBOARDS"), std::string::npos);
    EXPECT_NE(page.find("SOUTH &lt;LOWER&gt; LEAGUE PITCHING STATS"), std::string::npos);
    EXPECT_NE(page.find(">Brindle &lt;North&gt;</a>"), std::string::npos);

    // In every box the leaders whose printed value equals the leader's are
    // bold, and only they.
    const std::regex box("<table class=\"leader_box\">([\\s\\S]*?)</table>");
    // The three groups are the row class, the link class and the printed value. The row class may
    // be empty, as it is for players behind the leader. A row without a player link does not match
    // and is not counted.
    const std::regex row("<tr class=\"([a-z]*)\"><td><a class=\"([a-z0-9]*)\"[^>]*>[^<]*</a></td><td>[^<]*</td>"
                         "<td class=\"value\">([^<]*)</td></tr>");
    size_t boxes = 0, bold = 0, plain = 0;
    // A default-made regex iterator marks the end of any search, so end serves both this loop and
    // the inner one.
    for (std::sregex_iterator b(page.begin(), page.end(), box), end; b != end; ++b) {
        const std::string inside = (*b)[1];
        std::string first;
        for (std::sregex_iterator r(inside.begin(), inside.end(), row); r != end; ++r) {
            const std::string value = (*r)[3];
            // The first row of a box holds its leader, and the rows after it are compared with
            // that text.
            if (first.empty())
                first = value;
            const bool leading = value == first;
            EXPECT_EQ((*r)[1], leading ? "bold" : "") << value;
            EXPECT_EQ((*r)[2], leading ? "bold" : "a1") << value;
            (leading ? bold : plain) += 1;
        }
        ++boxes;
    }
    EXPECT_EQ(boxes, size_t(2 * 51));
    // One bold row per box would give exactly 102, so a higher count needs at least one tie.
    EXPECT_GT(bold, size_t(2 * 51)) << "ties on the lead (games played) are bold too";
    EXPECT_GT(plain, 0u);
    // VORP is read from the leader's own line, not from the statistic
    // lookups (which leave it to the list sorts and would print 0.0).
    size_t vorp_boxes = 0;
    for (size_t at = page.find(">VORP</th>"); at != std::string::npos; at = page.find(">VORP</th>", at + 1)) {
        // 18 is the length of the searched tag, so value points at the first character of the top
        // leader's figure.
        const size_t value = page.find("<td class=\"value\">", at) + 18;
        EXPECT_NE(page.substr(value, page.find('<', value) - value), "0.0");
        ++vorp_boxes;
    }
    EXPECT_EQ(vorp_boxes, 4u) << "batting and pitching of both sub-leagues";

    // A league whose sub-league has no teams totals and averages 0.
    auto* empty = new LEAGUE();
    // Has to differ from the id of the kit's league, because the page looks its league up by id
    // and names the file after it.
    empty->league_id = 2;
    empty->name.set("Empty");
    empty->add_sub_league();
    kit->database->world->leagues.add(empty);  // the world owns it from here
    stub_league_pictures(kit->html(), *empty);
    std::ofstream(kit->html() / "leagues" / "league_2_home.html", std::ios::binary).flush();
    make_league_stats_page(2, &written);
    ASSERT_TRUE(written);
    const fs::path empty_file = kit->html() / "leagues" / "league_2_stats.html";
    const std::string empty_page = read_report_page(empty_file);
    // Two matches are needed, one from the batting table and one from the pitching table of the
    // only sub-league.
    EXPECT_EQ(count_in_page(empty_page, "<tr class=\"average\"><td>Average</td><td></td><td>0</td><td>0</td>"), 2u)
        << "batting and pitching averages over no teams";

    // whole starts as true, so 0 comes back only if the call stored false after the 64-byte limit
    // stopped the write.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_league_stats_page(league->league_id, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";
}

}  // namespace
