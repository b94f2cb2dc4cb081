/*
 * Makes the upcoming free agent tables and the draft pool pages for a small report league and
 * reads the written files back. Each test first reshapes the players so that the expected list is
 * known, then checks the list function and after it the pages, which have to show the same
 * players. Link and picture targets are stubbed before a page goes through check_report_page. Both
 * tests swap in a message box answer that keeps the text, so that an unknown league can be told by
 * its box, and put a plain answer back afterwards.
 */
#include "reports/league_player_pool_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/creation/player_creation.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/sys/message_box.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// Written by remember_box and cleared before each call whose box is checked, so that the text of
// an earlier box cannot satisfy a later check.
std::string last_box_text;

// Answers OK at once and keeps the text for the test. A null text is kept as an empty one, because
// a std::string must not be assigned a null pointer.
int remember_box(const char*, const char* text)
{
    last_box_text = text ? text : "";
    return int(MESSAGE_BOX_ANSWER_OK);
}

// The player's link with his name as a line shows it (names repeat in
// the small league: the id tells players apart).
std::string player_link(const PLAYER& player, const char* mark = "")
{
    // The page holds names escaped, so the name has to be escaped here too before the two are
    // compared.
    KELM_STRING name(player.get_full_name(false).c_str());
    name.escape_html();
    // The mark stands inside the link, right before its closing tag. A search without a mark
    // therefore does not match a line that carries one, and the tests can tell the two apart.
    return "/player_" + std::to_string(player.id) + ".html\">" + name.c_str() + mark + "</a>";
}

// Every player of the league's organisations.
std::vector<PLAYER*> organisation_players(LEAGUE* league)
{
    std::vector<PLAYER*> players;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        // Called before player_list is read, so that the loop below sees the organisation as it
        // stands now.
        team->build_organization_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            players.push_back(static_cast<PLAYER*>(team->player_list.get(i)));
    }
    return players;
}

// Resets every player to a state that gives no upcoming free agency and then changes three
// batters, so that the expected lists are exact. The same players are run through two league
// rules, with minor-league free agency off and on, and all four tables are written for each.
TEST(ReportLeague, UpcomingFreeAgents)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    LEAGUE* league = kit->league;
    std::vector<PLAYER*> players = organisation_players(league);
    ASSERT_GT(players.size(), 10u);
    // Nobody's contract ends, nobody has long minor-league service...
    for (PLAYER* p : players) {
        // Year 1 of 5, counted from 0, leaves three later years, so no contract ends with this
        // season. The service years set to 0 below rule out the minor-league way as well.
        p->contract.years = 5;
        p->contract.current_year = 1;
        p->contract.is_major = 1;
        p->contract_extension.years = 0;
        p->mlb_service_years = 0;
        p->pro_service_years = 0;
        p->secondary_service_years = 0;
    }
    league->rules_fa_minimum_years = 6;
    // ... but a veteran in his last year, the same with an extension signed,
    // and a minor-leaguer of eight pro seasons on a minor-league contract.
    std::vector<PLAYER*> batters;
    for (PLAYER* p : players)
        if (p->position != 1)
            batters.push_back(p);
    PLAYER* leaving = batters[0];
    PLAYER* extended = batters[1];
    PLAYER* minor = batters[2];
    for (PLAYER* p : {leaving, extended}) {
        // The current year counts from 0, so year 2 of 3 is the last one. Seven service years are
        // above the league's minimum of 6, which makes the player due for free agency.
        p->contract.years = 3;
        p->contract.current_year = 2;
        p->mlb_service_years = 7;
    }
    // The extension is the one difference from the leaving veteran, so it alone must keep this
    // player off the list.
    extended->contract_extension.years = 2;
    // His contract still stands at year 1 of 5, so he can be listed only through the minor-league
    // rule, never because a contract ends.
    minor->contract.is_major = 0;
    minor->pro_service_years = 8;

    // A minimum of 0 means that there is no minor-league free agency, not that everybody
    // qualifies: the player with 8 pro seasons must be missing then. With a minimum of 6 his 8
    // seasons are enough, and he is listed and marked.
    const struct {
        uint16_t minimum_years;
        std::vector<PLAYER*> listed;
        bool marked;
    } cases[] = {{0, {leaving}, false}, {6, {leaving, minor}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minimum_years);
        league->rules_minor_league_fa_minimum_years = c.minimum_years;
        std::vector<PLAYER*> expected = c.listed;
        // The players' names are not fixed by this test, so the expected list is put in order with
        // the comparison that the report's name order follows.
        std::sort(expected.begin(), expected.end(),
                  [](const PLAYER* a, const PLAYER* b) { return compare_persons_by_name_in_list(a, b, 0) < 0; });
        EXPECT_EQ(upcoming_free_agents(league), expected);
        EXPECT_EQ(upcoming_free_agency(*league, *minor) == UPCOMING_FREE_AGENCY::MINOR_LEAGUE, c.marked);
        for (int16_t kind = 0; kind < 4; ++kind)
            make_league_free_agents_report(league->league_id, true, kind);
        bool written = false;
        // Kind -1 counts as 0 and so writes the batting table again under the name the loop above
        // has already used.
        EXPECT_STREQ(make_league_free_agents_report(league->league_id, true, -1, &written).c_str(),
                     "league_1_upcoming_free_agents_report_0.html");
        ASSERT_TRUE(written);
        for (int kind = 0; kind < 4; ++kind) {
            const fs::path file = kit->html() / "leagues" / ("league_1_upcoming_free_agents_report_" + std::to_string(kind) + ".html");
            EXPECT_TRUE(check_report_page(file)) << kind;
        }
        const std::string page = read_report_page(kit->html() / "leagues" / "league_1_upcoming_free_agents_report_0.html");
        EXPECT_NE(page.find(player_link(*leaving)), std::string::npos);
        EXPECT_EQ(page.find("/player_" + std::to_string(extended->id) + ".html"), std::string::npos);
        EXPECT_EQ(page.find(player_link(*minor, " *")) != std::string::npos, c.marked);
        // Exactly one mark on the whole page shows that the veteran whose contract ends is listed
        // without one.
        EXPECT_EQ(count_in_page(page, " *</a>"), c.marked ? 1u : 0u);
        EXPECT_EQ(page.find("(* = Minor League FA)") != std::string::npos, c.marked);
        // The title depends on the rule as well: with minor-league free agency it is shortened to
        // FA, to go with the legend that explains the mark.
        EXPECT_NE(page.find(c.marked ? "League Upcoming FA Report - Scouted by: BREKKA"
                                     : "League Upcoming Free Agents Report - Scouted by: BREKKA"),
                  std::string::npos);
        // The organisation's abbreviation links the club.
        const TEAM* club = kit->database->get_team(leaving->organization_id);
        ASSERT_TRUE(club);
        EXPECT_NE(page.find("<a href=\"../teams/team_" + std::to_string(club->team_id) + ".html\""), std::string::npos);
        // The fielding tables show no age and no mark.
        const std::string fielding = read_report_page(kit->html() / "leagues" / "league_1_upcoming_free_agents_report_2.html");
        EXPECT_EQ(fielding.find("<th>Age</th>"), std::string::npos);
        EXPECT_EQ(fielding.find(" *</a>"), std::string::npos);
        EXPECT_NE(fielding.find(player_link(*leaving)), std::string::npos);
    }

    // The current report lists the league's free agents; an unknown league
    // gives the error box and no file.
    bool written = false;
    // Unlike -1, kind 7 is not turned into another number: it gives the fielding by position and
    // stays in the file name as it is.
    EXPECT_STREQ(make_league_free_agents_report(league->league_id, false, 7, &written).c_str(),
                 "league_1_free_agents_report_7.html");
    EXPECT_TRUE(written);
    set_message_box_answer_provider(&remember_box);
    last_box_text.clear();
    EXPECT_STREQ(make_league_free_agents_report(55, false, 0, &written).c_str(), "league_55_free_agents_report_0.html");
    // The flag was true after the call before, so false here shows that the failing call resets
    // it. The file name comes back all the same.
    EXPECT_FALSE(written);
    EXPECT_NE(last_box_text.find("Wrong League ID in league report!"), std::string::npos) << last_box_text;
    EXPECT_FALSE(fs::exists(kit->html() / "leagues" / "league_55_free_agents_report_0.html"));
    // Puts back an answer that stores nothing, so that boxes raised after this test no longer
    // write to last_box_text.
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

// Makes a random player for the league and adds him to the database only when the creation gave
// one; otherwise the caller gets null. Eligibility and draft league are left to the caller.
PLAYER* pool_player(DATABASE* database, LEAGUE* league, int32_t position)
{
    PLAYER* player = create_random_player(position, database, league, 0, 0, 3, 4, false, false);
    if (player)
        database->add_player(player);
    return player;
}

// Fills the batters' pool to exactly 2500, so that it splits into slices of 1000, 1000 and 500,
// and then checks the pitchers' pool with players from a feeder league.
TEST(ReportLeague, RookieDraftPool)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    DATABASE* database = kit->database;
    LEAGUE* league = kit->league;
    // The small league may already have candidates. Counting them first and filling up from there
    // gives 2500 whatever the start.
    const size_t earlier = draft_pool_candidates(*league, true).size();
    ASSERT_LE(earlier, 2500u);
    for (size_t i = earlier; i < 2500; ++i) {
        // The remainder runs from 0 to 7, so the positions run from 2 to 9 and start again.
        // Position 1, the pitcher, never comes up, and every new player belongs to the batters'
        // pool.
        PLAYER* player = pool_player(database, league, 2 + int32_t(i % 8));
        ASSERT_TRUE(player);
        player->draft_eligible = 1;
        // Odd players have no drafting league and even ones have this league; both kinds must
        // count as candidates.
        player->draft_league_id = i % 2 ? 0 : league->league_id;
    }
    // Drafted by another league, or eligible but retired: not in the pool.
    PLAYER* elsewhere = pool_player(database, league, 3);
    elsewhere->draft_eligible = 1;
    elsewhere->draft_league_id = 9;
    PLAYER* retired = pool_player(database, league, 3);
    retired->draft_eligible = 1;
    retired->retired = 1;
    // Still 2500 after two more eligible players were added, so both of them were kept out.
    ASSERT_EQ(draft_pool_candidates(*league, true).size(), 2500u);
    stub_report_tree_targets(kit->html(), *database);
    stub_league_pictures(kit->html(), *league);

    // The first entry goes into the file name except for the first page. An entry of -5 counts as
    // 0 and therefore writes the first page a second time.
    const struct {
        int32_t first;
        const char* file;
        size_t lines;
    } slices[] = {{0, "league_1_rookie_draft_pool_batter_report.html", 1000},
                  {1000, "league_1_rookie_draft_pool_batter_report_1000.html", 1000},
                  {2000, "league_1_rookie_draft_pool_batter_report_2000.html", 500},
                  {-5, "league_1_rookie_draft_pool_batter_report.html", 1000}};
    for (const auto& slice : slices) {
        bool written = false;
        EXPECT_STREQ(make_league_rookie_draft_pool_report(true, league->league_id, slice.first, &written).c_str(),
                     slice.file);
        EXPECT_TRUE(written) << slice.first;
    }
    // A second loop, because the menu of each page links to the other slices: the pages are
    // checked only when all of them have been written.
    for (const auto& slice : slices) {
        SCOPED_TRACE(slice.first);
        const fs::path file = kit->html() / "leagues" / slice.file;
        EXPECT_TRUE(check_report_page(file));
        const std::string page = read_report_page(file);
        EXPECT_EQ(count_in_page(page, "<tr class=\"line"), slice.lines);
        // Every slice shows the whole menu, its own range included. The last range ends at the
        // pool's size, 2500, and not at a full 3000.
        for (const char* item : {">1-1000</a>", ">1001-2000</a>", ">2001-2500</a>"})
            EXPECT_EQ(count_in_page(page, item), 1u) << item;
        EXPECT_EQ(count_in_page(page, "league_1_rookie_draft_pool_batter_report_1000.html\""), 1u);
        for (const PLAYER* left_out : {elsewhere, retired})
            EXPECT_EQ(page.find("/player_" + std::to_string(left_out->id) + ".html\""), std::string::npos);
        EXPECT_NE(page.find("League Rookie Draft Pool Batter Report - Scouted by: BREKKA"), std::string::npos);
    }
    // Starts as true, so that false after the call proves it was set there. The candidates have
    // the indexes 0 to 2499, so a slice from 2500 is empty.
    bool written = true;
    EXPECT_STREQ(make_league_rookie_draft_pool_report(true, league->league_id, 2500, &written).c_str(), "");
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(kit->html() / "leagues" / "league_1_rookie_draft_pool_batter_report_2500.html"));

    // A feeder league's pitchers older on the draft date than it allows
    // join the pitchers' pool, eligible or not; one no older does not.
    auto* college = new LEAGUE();
    college->league_id = 3;
    college->name.set("College");
    college->feeding_league_id = int16_t(league->league_id);
    college->roster_age_maximum = 22;
    database->world->leagues.add(college);
    // The year is the second argument. The birth dates below differ from this date, apart from the
    // year, only in the last argument, one below and one above it: 2013 - 1990 = 23 is reached by
    // the first player and not yet by the second, with the feeder's limit of 22 between them.
    league->draft_date.set_date(6, 2013, 5);
    PLAYER* old_one = pool_player(database, league, 1);
    PLAYER* young_one = pool_player(database, league, 1);
    for (PLAYER* p : {old_one, young_one}) {
        // Neither is eligible, so only the feeder league's age rule can bring one of them into the
        // pool.
        p->draft_eligible = 0;
        p->league_id = college->league_id;
    }
    old_one->date_of_birth.set_date(6, 1990, 4);    // 23 on the draft date
    young_one->date_of_birth.set_date(6, 1990, 6);  // 22 still
    const std::vector<PLAYER*> pitchers = draft_pool_candidates(*league, false);
    EXPECT_NE(std::find(pitchers.begin(), pitchers.end(), old_one), pitchers.end());
    EXPECT_EQ(std::find(pitchers.begin(), pitchers.end(), young_one), pitchers.end());
    EXPECT_TRUE(std::is_sorted(pitchers.begin(), pitchers.end(), [](const PLAYER* a, const PLAYER* b) {
        return compare_persons_by_name_in_list(a, b, 0) < 0;
    }));
    EXPECT_STREQ(make_league_rookie_draft_pool_report(false, league->league_id, 0, &written).c_str(),
                 "league_1_rookie_draft_pool_pitcher_report.html");
    EXPECT_TRUE(written);
    const fs::path pitcher_page = kit->html() / "leagues" / "league_1_rookie_draft_pool_pitcher_report.html";
    // Stubbed again because the pitchers were added after the first time and their pages are link
    // targets now.
    stub_report_tree_targets(kit->html(), *database);
    EXPECT_TRUE(check_report_page(pitcher_page));
    const std::string page = read_report_page(pitcher_page);
    EXPECT_NE(page.find("/player_" + std::to_string(old_one->id) + ".html\""), std::string::npos);
    EXPECT_EQ(page.find("/player_" + std::to_string(young_one->id) + ".html\""), std::string::npos);
    EXPECT_EQ(page.find(">1-"), std::string::npos) << "one page needs no menu";

    set_message_box_answer_provider(&remember_box);
    last_box_text.clear();
    // For an unknown league this report gives an empty name, where the free agents report still
    // returns its file name.
    EXPECT_STREQ(make_league_rookie_draft_pool_report(true, 77, 0, &written).c_str(), "");
    EXPECT_NE(last_box_text.find("Wrong League ID in league report!"), std::string::npos);
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });

    // The flag starts as true, so 2 comes back only when the call itself reports the page as not
    // completely written under the size limit.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_league_rookie_draft_pool_report(true, league->league_id, 0, &whole);
        return whole ? 1 : 2;
    });
    EXPECT_EQ(result, 2);
}

}  // namespace
