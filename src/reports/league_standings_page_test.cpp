/*
 * Checks the text helpers of the standings page on fixed values, then the whole page on a small
 * built league. The page test writes the same file twice, first with playoffs off and then with
 * them on, and reads it back after each write, so every check applies to the latest run only.
 */
#include "reports/league_standings_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/league/league.h"
#include "model/league/standings.h"
#include "platform/file_size_limit_test_support.h"
#include "reports/games_tables.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// A single byte, not a UTF-8 sequence. 7.5 games is "7" followed by this byte, while 0.5 is the
// byte alone, with no leading 0.
const std::string HALF = "\xBD";

TEST(StandingsReport, GamesBehindMagicStreakAndExpectedWins)
{
    const struct {
        double gb;
        std::string text;
    } behind[] = {{0, "-"}, {7, "7"}, {0.5, HALF}, {7.5, "7" + HALF}, {12, "12"}};
    for (const auto& c : behind)
        EXPECT_EQ(games_behind_text(c.gb), c.text) << c.gb;
    // 1000 stands for a team without a magic number, so it must give a blank and not its digits.
    EXPECT_EQ(standings_report_magic_text(1000), " ");
    EXPECT_EQ(standings_report_magic_text(0), "Clinched");
    EXPECT_EQ(standings_report_magic_text(-2), "Clinched");
    EXPECT_EQ(standings_report_magic_text(7), "7");
    EXPECT_EQ(standings_report_streak_text(3), "W3");
    EXPECT_EQ(standings_report_streak_text(-2), "L2");
    EXPECT_EQ(standings_report_streak_text(0), " ");
    EXPECT_EQ(standings_report_expected_wins(0, 50, 20), 0) << "no runs scored";
    EXPECT_EQ(standings_report_expected_wins(40, 0, 20), 20) << "no runs allowed";
    EXPECT_EQ(standings_report_expected_wins(100, 100, 21), 11) << "10.5 rounds away from zero";
    // .677 of 20 games is about 13.5, just above the half, so 14 is expected.
    EXPECT_EQ(standings_report_expected_wins(120, 80, 20), 14) << "a .677 pace over 20 games";
}

TEST(ReportLeague, StandingsPage)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    LEAGUE* league = kit->league;
    stub_league_pictures(kit->html(), *league);
    league->get_sub_league(1)->name.set("Alpha");
    league->get_division(1, 0)->name.set("East");
    // Set before the first write, so that the missing race there can only come from the playoffs
    // being off.
    league->playoff_wildcards = 1;
    const fs::path file = kit->html() / "leagues" / "league_1_standings.html";

    bool written = false;
    EXPECT_STREQ(make_league_standings_page(league->league_id, &written).c_str(), "league_1_standings.html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    std::string page = read_report_page(file);
    EXPECT_NE(page.find("ALPHA  STANDINGS, EAST"), std::string::npos);
    // The entities stay in lower case although the name is in capitals: the name has to be
    // upper-cased first and escaped afterwards.
    EXPECT_NE(page.find("NORTH &amp; &quot;UPPER&quot;  STANDINGS"), std::string::npos);
    EXPECT_NE(page.find("Brindle &lt;North&gt; O&amp;wls"), std::string::npos);
    EXPECT_EQ(page.find("WILD CARD"), std::string::npos) << "playoffs are off";
    size_t lines = 0;
    // The search text stops before the closing quote of the class, so striped variants of a line
    // class are counted too.
    for (size_t i = page.find("<tr class=\"line"); i != std::string::npos; i = page.find("<tr class=\"line", i + 1))
        ++lines;
    EXPECT_EQ(lines, size_t(SMALL_REPORT_LEAGUE::TEAMS));

    league->playoffs_disabled = 0;
    make_league_standings_page(league->league_id, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    page = read_report_page(file);
    EXPECT_NE(page.find("ALPHA WILD CARD"), std::string::npos);
    lines = 0;
    for (size_t i = page.find("<tr class=\"line"); i != std::string::npos; i = page.find("<tr class=\"line", i + 1))
        ++lines;
    // The wild-card races leave out a sole division leader (leaders tied
    // for their division stay).
    EXPECT_GE(lines, size_t(2 * SMALL_REPORT_LEAGUE::TEAMS - 2));
    // A team has one line in its division table and at most one in a race, hence twice the teams
    // as the ceiling.
    EXPECT_LE(lines, size_t(2 * SMALL_REPORT_LEAGUE::TEAMS));

    // whole starts as true, so a result of 0 proves that the call itself stored false.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_league_standings_page(league->league_id, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";
    // No league has this id, and the shared text must still end up empty.
    add_league_standings_tables(999);
    EXPECT_TRUE(g_report_box_text.is_empty());
}

}  // namespace
