/*
 * Checks the position texts and then writes the index, all 26 letter pages and the page of other
 * initials for the small league. Three players are renamed first to cover an accented initial, a
 * digit and a free agent. The rows of all lists are added up and must equal the count on the
 * index, so a player who is lost or listed twice is noticed.
 */
#include "reports/league_players_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "platform/file_size_limit_test_support.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(LeaguePlayers, PositionTexts)
{
    // Besides the plain cases these cover both edges of the table, 0 and 11, a pitcher without a
    // role, and a left fielder whose role 12 must be ignored.
    const struct {
        int32_t position, role;
        const char* text;
    } cases[] = {{1, 11, "SP"}, {1, 12, "MR"}, {1, 13, "CL"}, {1, 0, "P"}, {2, 0, "C"}, {6, 0, "SS"},
                 {10, 0, "DH"}, {0, 0, "-"}, {11, 0, "-"}, {7, 12, "LF"}};
    for (const auto& c : cases)
        EXPECT_EQ(league_players_position_text(c.position, c.role), c.text) << c.position << " " << c.role;
}

TEST(ReportLeague, PlayersIndexAndLetterPages)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    DATABASE* database = kit->database;
    const int32_t id = kit->league->league_id;
    // An accented capital goes under its plain letter, a digit to the one
    // page of other initials, a free agent of the league shows as such.
    auto* accented = static_cast<PLAYER*>(database->active_players.get(0));
    auto* digit = static_cast<PLAYER*>(database->active_players.get(1));
    auto* free_agent = static_cast<PLAYER*>(database->active_players.get(2));
    // The l ends the hex escape, because it is no hex digit; a letter from a to f there would be
    // read as part of the byte.
    accented->set_last_name(database, "\xC9lan");
    digit->set_last_name(database, "1st");
    free_agent->set_last_name(database, "Zed");
    // Without team and league he belongs here only through the last league, the second half of the
    // condition in the count below.
    free_agent->team_id = 0;
    free_agent->league_id = 0;
    free_agent->last_league_id = id;
    int32_t total = 0;
    for (int32_t i = 0; i < database->active_players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->active_players.get(i));
        total += player && (player->league_id == id || (player->team_id == 0 && player->last_league_id == id));
    }

    bool written = false;
    EXPECT_STREQ(make_league_players_page(id, "", &written).c_str(), "league_1_players.html");
    ASSERT_TRUE(written);
    std::string page = read_report_page(kit->html() / "leagues" / "league_1_players.html");
    EXPECT_NE(page.find("Found " + std::to_string(total) + " players. Click on a letter"), std::string::npos);
    size_t listed = 0, with_second_menu = 0, pages = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string name = std::string("league_1_players_") + letter + ".html";
        ASSERT_STREQ(make_league_players_page(id, std::string(1, letter).c_str(), &written).c_str(), name.c_str());
        ASSERT_TRUE(written);
        page = read_report_page(kit->html() / "leagues" / name);
        const size_t rows = count_in_page(page, "<tr class=\"line");
        // Each menu links to the Q page once, so counting that link counts the menus on the page.
        const size_t menus = count_in_page(page, "_players_q.html\">Q</a>");
        EXPECT_EQ(menus, rows > 20 ? 2u : 1u) << letter << " " << rows;
        with_second_menu += menus == 2;
        listed += rows;
        ++pages;
    }
    // Together with the next check this makes sure that the league has letters on both sides of
    // the limit of 20; otherwise the menu rule would be tested in one direction only.
    EXPECT_GT(with_second_menu, 0u);
    EXPECT_LT(with_second_menu, pages);
    // A loop of its own, because each letter page links to all the others and they must exist
    // before links are checked.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        EXPECT_TRUE(check_report_page(kit->html() / "leagues" / (std::string("league_1_players_") + letter + ".html")))
            << letter;
    EXPECT_TRUE(check_report_page(kit->html() / "leagues" / "league_1_players.html"));
    page = read_report_page(kit->html() / "leagues" / "league_1_players_e.html");
    EXPECT_NE(page.find(accented->make_html_file_name().c_str()), std::string::npos);
    page = read_report_page(kit->html() / "leagues" / "league_1_players_z.html");
    EXPECT_NE(page.find("<td>Free Agent</td>"), std::string::npos);
    page = read_report_page(kit->html() / "leagues" / "league_1_players_q.html");
    // A player of the small league has a less-than sign in the last name, which must be escaped in
    // the row.
    EXPECT_NE(page.find("Q&lt;uill, "), std::string::npos);

    // Only a to z become part of a file name.
    for (const char* other : {"1", "\xE9", "../x"})
        EXPECT_STREQ(make_league_players_page(id, other, &written).c_str(), "league_1_players_other.html") << other;
    page = read_report_page(kit->html() / "leagues" / "league_1_players_other.html");
    EXPECT_NE(page.find(digit->make_html_file_name().c_str()), std::string::npos);
    EXPECT_EQ(listed + count_in_page(page, "<tr class=\"line"), size_t(total)) << "every player on one page";

    // The flag starts as true, so 0 comes back only if the call itself reported the page as
    // incomplete.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_league_players_page(id, "m", &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";
}

}  // namespace
