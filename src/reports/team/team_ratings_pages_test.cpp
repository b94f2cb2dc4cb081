/*
 * Checks the scout titles on their own, then writes both ratings pages for team 1 and searches the
 * resulting HTML table by table. Players are recognised by the link to their page. The expected
 * roster is taken from the same working list that the pages use. A limited file size and wrong
 * team ids cover the failures, with a counting provider standing in for the message box.
 */
#include "reports/team/team_ratings_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/link_markup.h"
#include "platform/message_boxes.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// The leading ">" ties the match to the start of the heading cell, so "Batting Ratings" doesn't
// match inside "Potential Batting Ratings". A missing table gives an empty string, in which a
// later search for a player finds nothing.
std::string table_of(const std::string& page, const std::string& title)
{
    const size_t from = page.find(">" + title + "</th>");
    if (from == std::string::npos)
        return "";
    return page.substr(from, page.find("</table>", from) - from);
}

// The link identifies a player where a name might not, since names can repeat and are escaped on
// the page. The closing quote keeps one file name from matching as the start of a longer one.
std::string link_of(const PLAYER& player)
{
    return std::string("href=\"../players/") + player.make_html_file_name().c_str() + "\"";
}

TEST(TeamRatingsPages, ScoutTitles)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    PTRARRAY staff;
    kit->database->get_team(1)->collect_staff(&staff);
    ASSERT_GE(staff.count, 1);
    const auto* scout = static_cast<const COACH*>(staff.get(0));
    // 0 is turned away before the lookup, while 9999 goes through it and finds no coach; both must
    // give the same title.
    const struct {
        int32_t id;
        std::string title;
    } cases[] = {{-1, "BREKKA"}, {9999, "Unknown Scout"}, {0, "Unknown Scout"}, {scout->id, scout->get_full_name(false).c_str()}};
    for (const auto& c : cases)
        EXPECT_EQ(scout_title_name(c.id), c.title) << c.id;
}

// The ratings page: batters without the pitchers, the pitchers, then
// everybody twice (fielding ratings and position ratings), each table by
// name; the potential page lists the pitchers among the batters too, as
// "P". Titles name the agency; names escaped.
TEST(TeamRatingsPages, TablesAndWhoIsInThem)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    TEAM* team = kit->database->get_team(1);
    // The pointers are copied out of player_list because making a page builds that list anew.
    team->build_active_list(false);
    std::vector<PLAYER*> roster;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        roster.push_back(static_cast<PLAYER*>(team->player_list.get(i)));
    ASSERT_FALSE(roster.empty());
    const PLAYER* pitcher = nullptr;
    const PLAYER* batter = nullptr;
    // Keeps the last pitcher and the last other player seen. The roster needs one of each, or the
    // checks on who is left out would have nothing to look for.
    for (const PLAYER* p : roster)
        (p->position == 1 ? pitcher : batter) = p;
    ASSERT_TRUE(pitcher && batter);

    KELM_STRING name;
    bool written = false;
    make_team_ratings_report(&name, 1, -1, &written);
    EXPECT_STREQ(name.c_str(), "team_1_ratings_report.html");
    ASSERT_TRUE(written);
    fs::path file = kit->html() / "teams" / name.c_str();
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file));
    std::string page = read_report_page(file);
    for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    EXPECT_NE(page.find("<title>Player Ratings Report - Scouted by: BREKKA</title>"), std::string::npos);
    const std::string batters = table_of(page, "Batting Ratings");
    const std::string pitchers = table_of(page, "Pitching Ratings");
    const std::string fielding = table_of(page, "Fielding Ratings");
    const std::string positions = table_of(page, "Defense by Position");
    // Finding the batter first shows that the table exists; without that, the absence of the
    // pitcher would also hold for an empty string.
    EXPECT_NE(batters.find(link_of(*batter)), std::string::npos);
    EXPECT_EQ(batters.find(link_of(*pitcher)), std::string::npos);
    EXPECT_NE(pitchers.find(link_of(*pitcher)), std::string::npos);
    EXPECT_EQ(pitchers.find(link_of(*batter)), std::string::npos);
    for (const PLAYER* p : roster) {
        EXPECT_NE(fielding.find(link_of(*p)), std::string::npos);
        EXPECT_NE(positions.find(link_of(*p)), std::string::npos);
    }
    // Together with the links found above, an equal row count rules out extra rows. The class is
    // matched by its start, as "1" or "2" follows "line".
    EXPECT_EQ(count_in_page(fielding, "<tr class=\"line"), roster.size());
    // Both full tables in one name order.
    std::vector<size_t> order_f, order_p;
    for (const PLAYER* p : roster) {
        order_f.push_back(fielding.find(link_of(*p)));
        order_p.push_back(positions.find(link_of(*p)));
    }
    // Offsets stand in for rank. Comparing each pair shows that both tables agree on who comes
    // first, without the test knowing the name order itself.
    for (size_t i = 0; i < roster.size(); ++i)
        for (size_t j = 0; j < roster.size(); ++j)
            EXPECT_EQ(order_f[i] < order_f[j], order_p[i] < order_p[j]);

    // Uses an id without a coach, so the page is still written and just its title says "Unknown
    // Scout".
    make_team_potential_ratings_report(&name, 1, 9999, &written);
    EXPECT_STREQ(name.c_str(), "team_1_potential_ratings_report.html");
    ASSERT_TRUE(written);
    file = kit->html() / "teams" / name.c_str();
    EXPECT_TRUE(check_report_page(file));
    page = read_report_page(file);
    EXPECT_NE(page.find("<title>Player Potential Ratings Report - Scouted by: Unknown Scout</title>"),
              std::string::npos);
    const std::string potential_batters = table_of(page, "Potential Batting Ratings");
    const size_t at = potential_batters.find(link_of(*pitcher));
    ASSERT_NE(at, std::string::npos) << "pitchers are batters here";
    // The row is cut from the player's link onwards, so the "P" found next belongs to this pitcher
    // and not to a neighbour.
    const std::string row = potential_batters.substr(at, potential_batters.find("</tr>", at) - at);
    EXPECT_NE(row.find("</td><td>P</td>"), std::string::npos) << row;
    EXPECT_EQ(count_in_page(potential_batters, "<tr class=\"line"), roster.size());
    EXPECT_NE(table_of(page, "Potential Pitching Ratings").find(link_of(*pitcher)), std::string::npos);

    // whole starts as true and must come back false once the size limit stops the write.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_team_ratings_report(nullptr, 1, -1, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";

    int boxes = 0;
    static int* shown = &boxes;
    set_message_box_answer_provider([](const char*, const char* text) {
        if (std::string(text) == "Wrong Team ID in team report!")
            ++*shown;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    // An id above the league's teams and the id 0 are both refused, one per report, which makes
    // two boxes.
    make_team_ratings_report(nullptr, 99, -1, &written);
    EXPECT_FALSE(written);
    make_team_potential_ratings_report(nullptr, 0, -1, &written);
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes, 2);
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

}  // namespace
