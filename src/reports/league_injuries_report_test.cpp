/*
 * Checks the wording of the injury texts on their own and then the whole page written for a small
 * league. The page test first clears every injury, then hurts players of two clubs, places two of
 * them on the disabled list and reads the page back after each run. Single clubs are judged on the
 * part of the page cut out by table_of, so a text found there belongs to that club's table.
 */
#include "reports/league_injuries_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/number_texts.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// For plain day counts the expected text comes from duration_text itself, so these cases settle
// which branch is taken and not how a duration is worded.
TEST(InjuryReportTexts, TimeOut)
{
    const struct {
        bool career_ending;
        int16_t days;
        std::string text;
    } cases[] = {
        {false, 1000, "Diagnosis pending"},
        {true, 1000, "Career Over!"},  // whatever the days
        {true, 3, "Career Over!"},
        {false, 30, duration_text(30)},
        {false, 1, duration_text(1)},
    };
    for (const auto& c : cases) {
        PLAYER player;
        player.injury_is_injured = 1;
        player.injury_career_ending = c.career_ending;
        player.injury_left = c.days;
        EXPECT_EQ(injury_time_out_text(player), c.text) << c.days << (c.career_ending ? " career ending" : "");
    }
}

// The players of the team's roster list, pitchers first when asked.
std::vector<PLAYER*> roster_of(TEAM* team)
{
    // The list is built before it is read, and its pointers are copied so that players can be
    // picked by index afterwards.
    team->build_roster_list();
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        players.push_back(static_cast<PLAYER*>(team->player_list.get(i)));
    return players;
}

// Leaves the career-ending flag and the disabled-list fields alone; tests that need them set them
// separately.
void injure(PLAYER* player, int16_t days)
{
    player->injury_is_injured = 1;
    player->injury_left = days;
}

// The text of the table whose head names the team.
std::string table_of(const std::string& page, const TEAM& team)
{
    KELM_STRING name(team.get_team_name_alt(true));
    // Upper case first, then escaping, to match the page: the other way round, "&amp;" would turn
    // into "&AMP;" and the name would not be found.
    name.to_upper();
    name.escape_html();
    const size_t at = page.find(name.c_str());
    // A club without a table gives an empty text. Otherwise the cut runs from the name in the
    // table's head to the next closing table tag.
    if (at == std::string::npos)
        return "";
    return page.substr(at, page.find("</table>", at) - at);
}

TEST(ReportLeague, InjuriesReport)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    LEAGUE* league = kit->league;
    stub_league_pictures(kit->html(), *league);
    const fs::path file = kit->html() / "leagues" / "league_1_injuries_report.html";
    PTRARRAY list;
    league->get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        teams.push_back(static_cast<TEAM*>(list.get(i)));
    // Clears whatever injuries the kit's players may carry, so that the first page has no club to
    // list.
    for (TEAM* team : teams)
        for (PLAYER* player : roster_of(team))
            player->injury_is_injured = 0;

    // Nobody hurt: the page's head and foot only.
    bool written = false;
    EXPECT_STREQ(make_league_injuries_report(league->league_id, &written).c_str(), "league_1_injuries_report.html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    std::string page = read_report_page(file);
    EXPECT_EQ(count_in_page(page, "<table class=\"data\""), 0u);
    EXPECT_NE(page.find("Injury Report"), std::string::npos);
    EXPECT_NE(page.find("</html>"), std::string::npos);

    // Two clubs hurt: the one first by name is listed first, whatever the
    // standings say.
    std::sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 1) < 0; });
    // The list is sorted by name at this point, so index 1 comes before index 4 and the first
    // club's table must stand above the second's.
    TEAM* first = teams[1];
    TEAM* second = teams[4];
    first->standing.pct = 0.1;
    second->standing.pct = 0.9;
    std::vector<PLAYER*> a = roster_of(first);
    std::vector<PLAYER*> b = roster_of(second);
    PLAYER* pitcher = *std::find_if(b.begin(), b.end(), [](PLAYER* p) { return p->position == 1; });
    PLAYER* batter = *std::find_if(b.begin(), b.end(), [](PLAYER* p) { return p->position != 1; });
    // The batter already chosen is ruled out, so the three injured players of this club are three
    // different people.
    PLAYER* other = *std::find_if(b.begin(), b.end(), [&](PLAYER* p) { return p->position != 1 && p != batter; });
    // One club covers three outcomes: 1000 days alone is a pending diagnosis, 1000 days with the
    // career-ending flag is "Career Over!", and 30 days is a plain duration. None of the three is
    // placed on a disabled list.
    injure(pitcher, 1000);
    injure(batter, 1000);
    batter->injury_career_ending = 1;
    injure(other, 30);
    PLAYER* long_list = a[2];
    PLAYER* short_list = a[5];
    injure(long_list, 90);
    injure(short_list, 12);
    ASSERT_TRUE(first->place_on_disabled_list(long_list, true));
    ASSERT_TRUE(first->place_on_disabled_list(short_list, false));
    // The days are set after the placing, so the 0 and 10 checked below hold whatever the placing
    // itself put there.
    long_list->injury_dl_left = 0;
    short_list->injury_dl_left = 10;
    stub_team_logos(kit->html(), *kit->database, 40);

    EXPECT_EQ(injury_list_status_text(*long_list, *first), "On DL, eligible for return (60-day DL)");
    EXPECT_EQ(injury_list_status_text(*short_list, *first), "10 day(s) left");
    EXPECT_EQ(injury_list_status_text(*other, *second), "Not on DL");

    make_league_injuries_report(league->league_id, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    page = read_report_page(file);
    EXPECT_EQ(count_in_page(page, "<table class=\"data\""), 2u) << "clubs without injuries are left out";
    const std::string table_a = table_of(page, *first);
    const std::string table_b = table_of(page, *second);
    // Both texts must be non-empty before their places are compared, because searching for an
    // empty text gives position 0.
    ASSERT_FALSE(table_a.empty());
    ASSERT_FALSE(table_b.empty());
    EXPECT_LT(page.find(table_a), page.find(table_b));
    EXPECT_NE(table_a.find("On DL, eligible for return (60-day DL)"), std::string::npos);
    EXPECT_NE(table_a.find("10 day(s) left"), std::string::npos);
    EXPECT_NE(table_b.find("Career Over!"), std::string::npos);
    EXPECT_NE(table_b.find("Diagnosis pending"), std::string::npos);
    EXPECT_NE(table_b.find("Not on DL"), std::string::npos);
    // Escaped like the page's own text; the search then takes in the "P " before the name and the
    // tag ends on both sides, so it matches the complete cell.
    KELM_STRING pitcher_name(pitcher->get_full_name(false).c_str());
    pitcher_name.escape_html();
    EXPECT_NE(table_b.find(std::string(">P ") + pitcher_name.c_str() + "<"), std::string::npos);
    // The stripes restart with every club: g, none, g and g, none.
    EXPECT_EQ(count_in_page(table_b, "<tr class=\"g\">"), 2u);
    EXPECT_EQ(count_in_page(table_b, "<tr class=\"\">"), 1u);
    // This club has two injured players, so its rows are one "g" followed by one without a class.
    EXPECT_EQ(table_a.find("<tr class=\"g\">") < table_a.find("<tr class=\"\">"), true);
    EXPECT_EQ(count_in_page(table_a, "<tr class=\"g\">"), 1u);

    // An unknown league writes nothing; a failed write is reported.
    EXPECT_STREQ(make_league_injuries_report(77, &written).c_str(), "league_77_injuries_report.html");
    // The flag was still true from the page before, so the false comes from this call. The name is
    // returned although no such file exists.
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(kit->html() / "leagues" / "league_77_injuries_report.html"));
    const int result = run_with_file_size_limit(64, [&] {
        // Starts as true, so the result 2 shows that the call itself reported the page as not
        // whole.
        bool whole = true;
        make_league_injuries_report(league->league_id, &whole);
        return whole ? 1 : 2;
    });
    EXPECT_EQ(result, 2);
}

}  // namespace
