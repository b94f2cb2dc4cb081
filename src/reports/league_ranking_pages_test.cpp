/*
 * Makes the league ranking pages for a small generated league, reads the written HTML back and
 * compares it with the model. The page functions return just a file name, so the tests rebuild the
 * path, cut the page into sections and pull rank and player id out of the table rows. The model
 * state is set before a page is made, and each new call for the same league and page overwrites
 * the earlier file. That is why a test changes one thing, makes the page again and reads it anew.
 */
#include "reports/league_ranking_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/league_farm_rankings.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/ptrarray.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// One table row as the page shows it; rank is 0 where the rank cell is empty.
struct LISTED {
    int32_t rank;
    int32_t player_id;
};

// The ranked player lines of a page section, in page order.
std::vector<LISTED> listed_players(const std::string& text)
{
    std::vector<LISTED> out;
    // The rank cell has to stand directly before the cell with the player link. Rows without a
    // rank cell, as on the waiver wire, do not match and have to be checked another way.
    const std::regex line("<td>([0-9]*)</td><td><a href=\"../players/player_([0-9]+).html\">");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
        out.push_back({(*it)[1].str().empty() ? 0 : std::stoi((*it)[1].str()), std::stoi((*it)[2].str())});
    return out;
}

// The text from the first marker up to, but without, the second; a null end marker means the rest
// of the page. A missing start gives an empty text. If the end marker is missing, b is npos and
// substr stops at the end of the page.
std::string section(const std::string& page, const char* from, const char* to)
{
    const size_t a = page.find(from);
    const size_t b = to ? page.find(to, a) : page.size();
    return a == std::string::npos ? "" : page.substr(a, b - a);
}

// Every player of the kit league young and new to the majors: all of them
// are prospects.
void make_everybody_a_prospect(DATABASE& database)
{
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* p = static_cast<PLAYER*>(database.players.get(i));
        // The id spreads the birth years over 1991 to 1994, and the age is set to agree with them:
        // id 7 gives 7 % 4 = 3, so born 1994 and aged 2013 - 1994 - 1 = 18.
        p->date_of_birth.set_date(5, 1991 + p->id % 4, 10);
        p->age = int16_t(2013 - 1991 - p->id % 4 - 1);
        // Zero days keeps them below the 45 days of service at which a player stops being a
        // prospect.
        p->mlb_service_days = 0;
    }
}

// Each test owns its own league kit, so it may change players, settings and rules without putting
// them back for the next test.
class RankingPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit = small_report_league();
        // A fatal failure here leaves SetUp before the kit is dereferenced, and the test body is
        // then not run.
        ASSERT_TRUE(kit);
        stub_report_tree_targets(kit->html(), *kit->database);
        stub_league_pictures(kit->html(), *kit->league);
    }
    fs::path file(const KELM_STRING& name) const { return kit->html() / "leagues" / name.c_str(); }
    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

TEST_F(RankingPages, TopProspectsDynamicFollowTheYearlyRanking)
{
    make_everybody_a_prospect(*kit->database);
    // Mode 1 is the dynamic list, which takes all eligible players; mode 0, used further down,
    // takes only those with a yearly rank.
    kit->database->world->settings.top_prospect_list_mode = 1;
    // Runs before the page is made, so that prospect_rank holds the places the page's numbers are
    // compared with.
    kit->league->rank_prospects();
    bool written = false;
    const KELM_STRING name = make_league_top_prospects_page(1, &written);
    EXPECT_STREQ(name.c_str(), "league_1_top_prospects.html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file(name)));
    const std::string page = read_report_page(file(name));
    const std::vector<LISTED> batters = listed_players(section(page, "<h3>Batters", "<h3>Pitchers"));
    const std::vector<LISTED> pitchers = listed_players(section(page, "<h3>Pitchers", nullptr));
    ASSERT_FALSE(batters.empty());
    ASSERT_FALSE(pitchers.empty());
    // Both tables share one list of a hundred, so only their sum is fixed, not the size of either.
    EXPECT_EQ(batters.size() + pitchers.size(), 100u);
    // The page's Rank is the model's yearly place, in both tables.
    for (const auto* table : {&batters, &pitchers})
        for (const LISTED& l : *table)
            EXPECT_EQ(kit->database->get_player(l.player_id)->prospect_rank, l.rank) << l.player_id;
    // The stripe runs on: the pitchers' first line is "g" only after an even
    // batters' table.
    const std::string pitchers_part = section(page, "<h3>Pitchers", nullptr);
    // The search starts behind the header row, so that the first body row is found.
    const size_t first = pitchers_part.find("<tr class=\"", pitchers_part.find("</th></tr>"));
    ASSERT_NE(first, std::string::npos);
    // Rows alternate across both tables, starting with "g". After 57 batters the first pitcher is
    // row 57 counted from 0, which is odd, so his row is not "g". The 14 is the length of the
    // compared tag.
    EXPECT_EQ(pitchers_part.compare(first, 14, "<tr class=\"g\">") == 0, batters.size() % 2 == 0);
    EXPECT_NE(page.find("Ash &amp; Vale"), std::string::npos);
    EXPECT_EQ(page.find("Ash & Vale"), std::string::npos);

    // The yearly list: the unranked never show, a ranked player past 26
    // drops out, the others keep their places.
    kit->database->world->settings.top_prospect_list_mode = 0;
    PLAYER* first_batter = kit->database->get_player(batters[0].player_id);
    PLAYER* second_batter = kit->database->get_player(batters[1].player_id);
    // He keeps his rank and fails by age alone, while the second batter stays young and loses only
    // his rank. Each thus tests one condition, and the third batter must now lead the table.
    first_batter->date_of_birth.set_date(5, 1980, 10);
    second_batter->prospect_rank = 0;
    make_league_top_prospects_page(1, &written);
    ASSERT_TRUE(written);
    const std::string yearly = read_report_page(file(name));
    EXPECT_EQ(yearly.find("player_" + std::to_string(first_batter->id) + ".html\""), std::string::npos);
    EXPECT_EQ(yearly.find("player_" + std::to_string(second_batter->id) + ".html\""), std::string::npos);
    const std::vector<LISTED> after = listed_players(section(yearly, "<h3>Batters", "<h3>Pitchers"));
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0].player_id, batters[2].player_id);

    const int result = run_with_file_size_limit(64, [&] {
        // Starts as true, so the result is 0 only if the page function itself clears the flag.
        bool whole = true;
        make_league_top_prospects_page(1, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";
    // The flag is still true from the yearly page, so this call must clear it for an unknown
    // league, though it still returns the file name.
    EXPECT_STREQ(make_league_top_prospects_page(999, &written).c_str(), "league_999_top_prospects.html");
    EXPECT_FALSE(written);
}

// A prospect playing in the farm league shows his season line of that
// league, not an empty line of the major league at his level.
TEST(RankingPagesFarm, AFarmProspectShowsHisFarmLine)
{
    // Built without the fixture because this test needs a league shape with an affiliate.
    REPORT_LEAGUE_SHAPE shape;
    shape.affiliates = 1;
    SMALL_REPORT_LEAGUE kit(shape);
    std::string why;
    ASSERT_TRUE(kit.build(&why)) << why;
    stub_report_tree_targets(kit.html(), *kit.database);
    DATABASE& db = *kit.database;
    const LEAGUE* farm = kit.farm_leagues.at(0);
    make_everybody_a_prospect(db);
    PLAYER* prospect = nullptr;
    for (int32_t i = 0; i < db.players.count && !prospect; ++i) {
        auto* p = static_cast<PLAYER*>(db.players.get(i));
        // He must have played his year mostly down there: a player sent
        // down late is ranked at the level he played most.
        if (p->position == 1 || p->league_id != farm->league_id || p->organization_id <= 0
            || p->get_main_level_in_year(farm->season_year) != farm->league_level)
            continue;
        // Fills batting_totals for this one league and level, so it has to run before the totals
        // are read. The loop ends at the chosen player, which leaves his farm figures in place.
        p->calc_batting_stats(farm->league_id, farm->league_level, 0, 1, -1);
        // Asks for hits and at least one home run or run batted in, so that the expected cells
        // cannot be mistaken for an empty line.
        if (p->batting_totals.h > 0 && p->batting_totals.hr + p->batting_totals.rbi > 0)
            prospect = p;
    }
    ASSERT_TRUE(prospect) << "a farm batter with hits";
    // The expected text is taken before the page is made, so it does not depend on what the page
    // code does with the player's totals.
    const std::string avg = average_to_text_3(prospect->batting_totals.avg);
    // The closing row tag is included, so the three cells must be the last of the row: 4 home runs
    // and 31 batted in end it with "<td>4</td><td>31</td></tr>".
    const std::string line_end = "<td>" + avg + "</td><td>" + std::to_string(prospect->batting_totals.hr) + "</td><td>" +
                                 std::to_string(prospect->batting_totals.rbi) + "</td></tr>";
    // The yearly list with him first.
    db.world->settings.top_prospect_list_mode = 0;
    // Rank 0 keeps a player off the yearly list, so the prospect ranked next is the only one left
    // on it.
    for (int32_t i = 0; i < db.players.count; ++i)
        static_cast<PLAYER*>(db.players.get(i))->prospect_rank = 0;
    prospect->prospect_rank = 1;
    bool written = false;
    const KELM_STRING name = make_league_top_prospects_page(kit.league->league_id, &written);
    ASSERT_TRUE(written);
    const std::string page = read_report_page(kit.html() / "leagues" / name.c_str());
    const size_t row = page.find("player_" + std::to_string(prospect->id) + ".html\"");
    ASSERT_NE(row, std::string::npos);
    // Cuts from the player's link through the end of his row; the 5 is the length of the closing
    // tag. With row at 1000 and the tag at 1200 the length is 205.
    const std::string line = page.substr(row, page.find("</tr>", row) + 5 - row);
    EXPECT_NE(line.find(league_level_text(farm->league_level, false)), std::string::npos) << line;
    EXPECT_NE(line.find(line_end), std::string::npos) << line << " should end " << line_end;
}

TEST_F(RankingPages, TopSystemsScoreThePlacesAndShowFive)
{
    // Places count from 0, so these are the points for first and tenth place.
    EXPECT_EQ(farm_system_points(0), 61);
    EXPECT_EQ(farm_system_points(9), 44);
    make_everybody_a_prospect(*kit->database);
    kit->database->world->settings.top_prospect_list_mode = 1;
    bool written = false;
    const KELM_STRING name = make_league_top_minor_league_systems_page(1, &written);
    EXPECT_STREQ(name.c_str(), "league_1_top_minor_league_systems.html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file(name)));
    const std::string page = read_report_page(file(name));
    // Each club shows its first five of the hundred (fewer when it has
    // fewer), in list order.
    PTRARRAY list;
    // Uses the same builder as the page, under the same setting, so the expected order is the
    // page's own. The list only borrows the players.
    build_league_prospect_list(&list, 1);
    std::map<int32_t, std::vector<int32_t>> shown;
    // Two limits apply: places past the hundredth are ignored, and a club with seven players among
    // the hundred keeps its first five.
    for (int32_t j = 0; j < list.count && j < 100; ++j) {
        const auto* p = static_cast<const PLAYER*>(list.get(j));
        if (shown[p->organization_id].size() < 5)
            shown[p->organization_id].push_back(p->id);
    }
    size_t items = 0;
    for (const auto& [team, ids] : shown) {
        items += ids.size();
        EXPECT_GT(ids.size(), 0u);
        size_t last = 0;
        for (int32_t id : ids) {
            const size_t at = page.find("player_" + std::to_string(id) + ".html\"");
            ASSERT_NE(at, std::string::npos) << id;
            EXPECT_GT(at, last) << "in list order";
            last = at;
        }
    }
    // Together with the search above, the equal count shows that no further player is linked.
    EXPECT_EQ(count_in_page(page, "<a href=\"../players/player_"), items);
    // Compared with the number of clubs in the league, not with the size of shown, so a club
    // without a prospect needs its row too.
    EXPECT_EQ(count_in_page(page, "<tr class=\""), size_t(SMALL_REPORT_LEAGUE::TEAMS));
    EXPECT_NE(page.find("<td>1st</td>"), std::string::npos);
    EXPECT_NE(page.find("(1st)"), std::string::npos);
    EXPECT_NE(page.find("Brindle &lt;North&gt; O&amp;wls"), std::string::npos);
    // The points of all clubs add up to those of the hundred places.
    int32_t total = 0, expected = 0;
    // Counts all hundred places, not just the players shown: a club's sixth and later prospects
    // still earn it points.
    for (int32_t j = 0; j < 100; ++j)
        expected += farm_system_points(j);
    const std::regex points("</a></td><td>([0-9]+)</td>");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), points); it != std::sregex_iterator(); ++it)
        total += std::stoi((*it)[1].str());
    EXPECT_EQ(total, expected);
    EXPECT_EQ(page.find("Standings"), std::string::npos) << "no standings blocks";
}

TEST_F(RankingPages, TopPlayersTradingBlockAndWaiverWire)
{
    DATABASE& db = *kit->database;
    PLAYER* free_agent = nullptr;
    PLAYER* foreign_agent = nullptr;
    for (int32_t i = 0; i < db.players.count && !foreign_agent; ++i) {
        auto* p = static_cast<PLAYER*>(db.players.get(i));
        if (p->position == 1)
            continue;
        (free_agent ? foreign_agent : free_agent) = p;
    }
    ASSERT_TRUE(free_agent && foreign_agent);
    // The two are the only free agents the list may take: a real one of the
    // played days (without an organisation) has no team page to link to.
    for (int32_t i = 0; i < db.players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(db.players.get(i)); p->team_id <= 0 && p->organization_id <= 0)
            p->last_league_id = 0;
    for (PLAYER* p : {free_agent, foreign_agent}) {
        p->team_id = 0;
        // Both get the same high value, so only the league they last played in can keep one of
        // them off the list.
        p->values.overall_value = 30000;
    }
    // Set after the loop that clears last_league_id, which could otherwise wipe it again.
    free_agent->last_league_id = 1;
    foreign_agent->last_league_id = 2;
    bool written = false;
    KELM_STRING name = make_league_top_players_page(1, &written);
    EXPECT_STREQ(name.c_str(), "league_1_top_players_page.html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file(name)));
    std::string page = read_report_page(file(name));
    std::vector<LISTED> batters = listed_players(section(page, "<h3>Batters", "<h3>Pitchers"));
    const std::vector<LISTED> pitchers = listed_players(section(page, "<h3>Pitchers", nullptr));
    // Here each table has its own twenty, unlike the prospects, who share one hundred.
    EXPECT_EQ(batters.size(), 20u);
    EXPECT_EQ(pitchers.size(), 20u);
    ASSERT_FALSE(batters.empty());
    EXPECT_EQ(batters[0].player_id, free_agent->id) << "a free agent who last played here";
    EXPECT_EQ(page.find("player_" + std::to_string(foreign_agent->id) + ".html\""), std::string::npos);

    // A free agent without an organisation in the list shows no team link.
    const int32_t organisation = free_agent->organization_id;
    free_agent->organization_id = 0;
    name = make_league_top_players_page(1, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file(name)));
    page = read_report_page(file(name));
    ASSERT_EQ(listed_players(section(page, "<h3>Batters", "<h3>Pitchers"))[0].player_id, free_agent->id);
    EXPECT_EQ(page.find("team_.html"), std::string::npos);
    const size_t row = page.find("player_" + std::to_string(free_agent->id) + ".html\"");
    ASSERT_NE(row, std::string::npos);
    // The 13 skips the closing link and the opening of the next cell, and 10 is the length of
    // "Free Agent".
    EXPECT_EQ(page.substr(page.find("</a></td><td>", row) + 13, 10), "Free Agent");
    free_agent->organization_id = organisation;

    // The trading block: the organisations' players put on it, the highest
    // organisation first. The played days' computer clubs offered players
    // of their own; only these three are on the block here.
    for (int32_t i = 0; i < db.players.count; ++i)
        static_cast<PLAYER*>(db.players.get(i))->trade_status = 0;
    std::vector<PLAYER*> offered;
    for (int32_t i = 0; i < db.players.count && offered.size() < 3; ++i) {
        auto* p = static_cast<PLAYER*>(db.players.get(i));
        // Compares only with the player chosen last, so organisations 4, 7 and 4 would do. The
        // order check below therefore allows equal neighbours.
        if (p->position != 1 && p->organization_id > 0 &&
            (offered.empty() || offered.back()->organization_id != p->organization_id)) {
            p->trade_status = 2;
            offered.push_back(p);
        }
    }
    ASSERT_EQ(offered.size(), 3u);
    name = make_league_trading_block_page(1, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file(name)));
    page = read_report_page(file(name));
    batters = listed_players(page);
    ASSERT_EQ(batters.size(), 3u);
    for (size_t i = 1; i < batters.size(); ++i)
        EXPECT_GE(db.get_player(batters[i - 1].player_id)->organization_id,
                  db.get_player(batters[i].player_id)->organization_id);
    // The rank column numbers the rows from 1.
    EXPECT_EQ(batters[2].rank, 3);

    // The waiver wire: by name, days left and the claiming club; nothing
    // without a waiver period.
    kit->league->rules_waiver_period_length = 3;
    // One player has days left and a claim, the other is flagged but at zero days, so exactly one
    // row may appear.
    offered[0]->is_on_waivers = 1;
    offered[0]->days_on_waivers_left = 3;
    offered[0]->claimed_team_id = offered[1]->organization_id;
    offered[1]->is_on_waivers = 1;
    offered[1]->days_on_waivers_left = 0;  // his time is up
    name = make_league_waiver_wire_block_page(1, &written);
    EXPECT_STREQ(name.c_str(), "league_1_waiver_wire_block.html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file(name)));
    page = read_report_page(file(name));
    EXPECT_EQ(count_in_page(page, "../players/player_"), 1u);
    EXPECT_NE(page.find("<tr class=\"g\"><td><a href=\"../players/player_" + std::to_string(offered[0]->id)),
              std::string::npos)
        << "no rank on the waiver wire";
    EXPECT_NE(page.find("<td>3</td>"), std::string::npos);
    // Only the first three characters are compared, so a name that goes on with a character the
    // page escapes still matches.
    const std::string claimer = db.get_team(offered[1]->organization_id)->name.c_str();
    EXPECT_NE(page.find("<td>3</td><td>" + claimer.substr(0, 3)), std::string::npos) << "days left, claimed by";
    EXPECT_NE(page.find("WAIVER WIRE"), std::string::npos);
    // The league name is in capitals while the entities stay in lower case, so the capitals have
    // to be made before the escaping.
    EXPECT_NE(page.find("KIT &amp; &quot;LEAGUE&quot; &lt;ONE&gt;"), std::string::npos);
    // The first player still has days left, so the empty list can come only from the rule. The
    // page must also be written again, or the old file would still show him.
    kit->league->rules_waiver_period_length = 0;
    make_league_waiver_wire_block_page(1, &written);
    EXPECT_EQ(count_in_page(read_report_page(file(name)), "../players/player_"), 0u);
}

}  // namespace
