/*
 * Checks the financial report at two levels: whole pages read back from disk, and the content
 * block alone, taken from g_report_box_text. The tests write chosen figures straight into a team's
 * finances, roster, affiliates or games, build the block again and look for exact pieces of its
 * markup. What they change for a case is mostly saved first and put back afterwards, since later
 * steps build from the same team. Message boxes are caught by a provider that collects their texts
 * in one global string.
 */
#include "reports/team/team_financial_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "reports/games_tables.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// The texts of the boxes shown since count_boxes(), one per line, so one comparison checks their
// number, wording and order.
std::string g_boxes;

void count_boxes()
{
    g_boxes.clear();
    // The provider captures nothing and can write to g_boxes only because that is a global.
    set_message_box_answer_provider([](const char*, const char* text) {
        g_boxes += std::string(text ? text : "") + "\n";
        return int(MESSAGE_BOX_ANSWER_OK);
    });
}

// Ends the collecting: boxes are still answered with OK, but their text is dropped.
void answer_boxes()
{
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

// The content block of the club as the league's report would take it.
std::string content_of(TEAM* team, LEAGUE* league)
{
    TEMPLATES_ENGINE* content = report_template("team_financial_report_content.tpl");
    // The ASSERT macros return without a value and cannot stand in a function that returns a
    // string. A missing template is recorded as a failure, and the builder accepts the null.
    EXPECT_TRUE(content);
    make_team_financial_content(team, league, content);
    // The return makes a copy, which matters because the next build overwrites the shared text.
    return g_report_box_text.c_str();
}

// Starts at the style attribute and leaves out the opening of the cell, so two neighbouring cells
// are matched by putting that opening between two calls.
std::string cell(const std::string& colour, const std::string& amount)
{
    return "style=\"color:" + colour + ";\">" + amount + "</td>";
}

// Every club's page passes the page check, names escaped, its highest paid
// players linked; a failed write is reported.
TEST(TeamFinancialReport, EveryClubsPageIsWhole)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    stub_team_logos(kit->html(), *kit->database, 40);
    stub_team_logos(kit->html(), *kit->database, 50);
    for (int32_t id = 1; id <= SMALL_REPORT_LEAGUE::TEAMS; ++id) {
        KELM_STRING name;
        bool written = false;
        make_team_financial_report(&name, id, &written);
        EXPECT_EQ(std::string(name.c_str()), "team_" + std::to_string(id) + "_financial_report.html");
        ASSERT_TRUE(written) << id;
        const fs::path file = kit->html() / "teams" / name.c_str();
        stub_page_images(file);
        EXPECT_TRUE(check_report_page(file)) << id;
        const std::string page = read_report_page(file);
        EXPECT_NE(page.find("<title>Team Financial Report</title>"), std::string::npos);
        // The number with its bracket begins the link text, so finding 1 and 5 shows that the
        // first and the last place are filled.
        EXPECT_NE(page.find(">1) "), std::string::npos);
        EXPECT_NE(page.find(">5) "), std::string::npos);
        // A link whose player id was never set comes out with nothing between the underscore and
        // the dot.
        EXPECT_EQ(page.find("player_.html"), std::string::npos) << "a club has five players and more";
        if (id <= 3) {  // the names holding "&", "<" or a quote
            EXPECT_EQ(page.find(SMALL_REPORT_LEAGUE::TEAM_NAMES[id - 1]), std::string::npos) << "no raw name";
        }
        for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
            EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    }
    // The flag starts as true and the limit is too small for the page, so 0 can only come from the
    // report clearing it.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_team_financial_report(nullptr, 1, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
}

// A wrong id or a team without a league: the box, no file, the name set.
TEST(TeamFinancialReport, WrongIdAndNoLeagueShowTheirBoxes)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    count_boxes();
    // One id below the valid range and one above it; both must set the name and still leave no
    // file.
    for (int32_t id : {0, SMALL_REPORT_LEAGUE::TEAMS + 9}) {
        KELM_STRING name;
        bool written = true;
        make_team_financial_report(&name, id, &written);
        EXPECT_FALSE(written);
        EXPECT_EQ(std::string(name.c_str()), "team_" + std::to_string(id) + "_financial_report.html");
        EXPECT_FALSE(fs::exists(kit->html() / "teams" / name.c_str()));
    }
    TEAM* team = kit->database->get_team(3);
    const int32_t league_id = team->league_id;
    // No league has this id, so the team is found but its league is not, which leads to the other
    // message.
    team->league_id = 999;
    bool written = true;
    make_team_financial_report(nullptr, 3, &written);
    // Put back before the checks, as the same team is used again below.
    team->league_id = league_id;
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(kit->html() / "teams" / "team_3_financial_report.html"));
    answer_boxes();
    EXPECT_EQ(g_boxes, "Wrong Team ID in team report!\nWrong Team ID in team report!\nNo league found for team!\n");

    // The content builder without its team, league or template leaves the
    // shared text empty.
    g_report_box_text.set("left over");
    make_team_financial_content(nullptr, kit->league, report_template("team_financial_report_content.tpl"));
    EXPECT_STREQ(g_report_box_text.c_str(), "");
    g_report_box_text.set("left over");
    make_team_financial_content(team, kit->league, nullptr);
    EXPECT_STREQ(g_report_box_text.c_str(), "");
}

// Balances of -1, 0 and +1 are red, black and green; a season whose sums
// pass 2^31 prints whole; revenue sharing and other revenue stay out.
TEST(TeamFinancialReport, BalancesTheirColoursAndWideSums)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    TEAM* team = kit->database->get_team(1);
    // Whole copies of both blocks, since the cases below replace them completely.
    const TEAM_FINANCES kept = team->finances;
    const TEAM_FINANCES kept_last = team->finances_last_season;
    struct CASE {
        int32_t cash;
        const char* colour;
        const char* text;
    };
    for (const CASE& c : {CASE{-1, "#FF0000", "$-1"}, CASE{0, "#000000", "$0"}, CASE{1, "#02CC49", "$1"}}) {
        team->finances = TEAM_FINANCES{};
        team->finances.cash = c.cash;
        // These two amounts must not reach the balance. If they were added, the first case would
        // show 11,999 instead of -1.
        team->finances.revenue_sharing = 5000;
        team->finances.other_revenue = 7000;
        team->finances_last_season = TEAM_FINANCES{};
        // Last season has no cash, so its balance is the gate revenue less the draft budget: 9 -
        // 10 = -1, 10 - 10 = 0 and 11 - 10 = 1, the same as the current one.
        team->finances_last_season.gate_revenue = 10 + c.cash;
        team->finances_last_season.draft_budget = 10;
        const std::string text = content_of(team, kit->league);
        // The cash row: the current amount in its colour, directly followed by last season's black
        // zero.
        EXPECT_NE(text.find(cell(c.colour, c.text) + "<td " + cell("#000000", "$0")), std::string::npos)
            << "the current cash, last season's none";
        // The balance row, in which both seasons show the same amount and colour.
        EXPECT_NE(text.find(cell(c.colour, c.text) + "<td " + cell(c.colour, c.text)), std::string::npos)
            << "the balances of both seasons";
    }

    team->finances = TEAM_FINANCES{};
    // Each amount fits into 32 bits, but their sum of 4,500,000,000 does not; adding them in 32
    // bits would overflow.
    team->finances.gate_revenue = 2000000000;
    team->finances.media_revenue = 2000000000;
    team->finances.merchandising_revenue = 500000000;
    team->finances.attendance = 2100000000;
    team->finances_last_season = TEAM_FINANCES{};
    // The same on the negative side: two expenses of 2,000,000,000 give a balance of
    // -4,000,000,000, with the sign behind the dollar.
    team->finances_last_season.player_expenses = 2000000000;
    team->finances_last_season.staff_expenses = 2000000000;
    team->finances_last_season.attendance = 1620000;
    const std::string text = content_of(team, kit->league);
    EXPECT_NE(text.find(cell("#02CC49", "$4,500,000,000")), std::string::npos);
    EXPECT_NE(text.find(cell("#FF0000", "$-4,000,000,000")), std::string::npos);
    EXPECT_NE(text.find("<td>2,100,000,000</td><td>1,620,000</td>"), std::string::npos);
    // Last season per game: the attendance over half the schedule.
    const int32_t games = kit->league->rules_schedule_games_per_team;
    // The expected figure divides by half of this number, so a zero has to stop the test here.
    ASSERT_GT(games, 0);
    // Worked out in the report's own way; a schedule of 162 games would give 1,620,000 / 81 =
    // 20,000.
    const std::string per_game = int_to_text_with_commas(std::llround(1620000.0 / (games * 0.5)));
    EXPECT_NE(text.find("</td><td>" + per_game + "</td></tr>"), std::string::npos) << per_game;

    // A league without a schedule length shows no last-season figure.
    kit->league->rules_schedule_games_per_team = 0;
    EXPECT_NE(content_of(team, kit->league).find("<td>Attendance per Game</td><td>"), std::string::npos);
    EXPECT_NE(content_of(team, kit->league).find("</td><td>&#160;</td></tr>"), std::string::npos);
    kit->league->rules_schedule_games_per_team = uint16_t(games);
    team->finances = kept;
    team->finances_last_season = kept_last;
}

// The five best paid of the organisation, numbered; a three-player
// organisation leaves places four and five empty. Without a home game the
// attendance per game is a blank. The focus by name, the level of a minor
// league club behind its name.
TEST(TeamFinancialReport, HighestPaidHomeGamesFocusAndLevel)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    TEAM* team = kit->database->get_team(2);
    std::string text = content_of(team, kit->league);
    EXPECT_EQ(text.find("player_.html"), std::string::npos);
    // Building the content left player_list sorted, so its first two entries are the two best
    // paid.
    auto* first = static_cast<PLAYER*>(team->player_list.get(0));
    auto* second = static_cast<PLAYER*>(team->player_list.get(1));
    ASSERT_TRUE(first && second);
    EXPECT_GE(first->get_current_salary(), second->get_current_salary()) << "the list is left by salary";
    EXPECT_NE(text.find("player_" + std::to_string(first->id) + ".html\">1) "), std::string::npos);
    // The first player's salary must be followed at once by the row of the second, which ties each
    // amount to its player and proves their order.
    EXPECT_NE(text.find(std::string("<td>") + DATABASE::format_money(current_database, first->get_current_salary()) +
                        "</td></tr>\n<tr><td><a href=\"../players/player_" + std::to_string(second->id)),
              std::string::npos);
    WIN_LOSS_RECORD record;
    const int32_t played_home = team->calc_split_record(&record, 0, SPLIT_HOME);
    ASSERT_GT(played_home, 0);
    // Makes the average lie at or just above 1000.5: 4 home games give 4002 / 4 = 1000.5, and 5
    // give 5003 / 5 = 1000.6. Both round to 1,001, where cutting off would give 1,000.
    team->finances.attendance = 1000 * played_home + (played_home + 1) / 2;
    text = content_of(team, kit->league);
    EXPECT_NE(text.find("<td>Attendance per Game</td><td>1,001</td>"), std::string::npos) << "rounded half away from zero";

    // Three players: their roster alone, no affiliates.
    int32_t kept_roster[TEAM_ROSTER_SLOTS];
    std::copy(std::begin(team->rosters[ROSTER_ALL]), std::end(team->rosters[ROSTER_ALL]), kept_roster);
    int32_t kept_affiliates[TEAM_AFFILIATE_SLOTS];
    std::copy(std::begin(team->affiliates), std::end(team->affiliates), kept_affiliates);
    // The organisation list takes in the affiliates too, so they must go before the team can be
    // down to three players.
    std::fill(std::begin(team->affiliates), std::end(team->affiliates), 0);
    // The first three players the list holds: a slot the season emptied
    // (a release, a move) is not one of them.
    int32_t* roster = team->rosters.edit(ROSTER_ALL);
    // Moves the used slots to the front in their old order. What std::remove leaves behind its
    // returned end is unspecified, so the fill below clears everything after the third slot.
    int32_t* kept_end = std::remove(roster, roster + TEAM_ROSTER_SLOTS, 0);
    ASSERT_GE(kept_end - roster, 3);
    std::fill(roster + 3, roster + TEAM_ROSTER_SLOTS, 0);
    // No home game played yet.
    std::vector<SCHEDULED_GAME*> home_games;
    PTRARRAY& games = kit->database->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(games.get(i));
        if (game && game->played && game->home_team == team->team_id) {
            game->played = 0;
            home_games.push_back(game);
        }
    }
    ASSERT_FALSE(home_games.empty());
    // The total must still be printed although there is no game to divide it by.
    team->finances.attendance = 54321;
    team->team_focus = 2;
    text = content_of(team, kit->league);
    EXPECT_NE(text.find(">3) "), std::string::npos);
    // The whole empty row end is matched: a link without id or name, then a salary cell without an
    // amount.
    EXPECT_EQ(count_in_page(text, "player_.html\"></a></td><td></td></tr>"), 2u) << "places four and five";
    EXPECT_NE(text.find("<td>54,321</td>"), std::string::npos);
    EXPECT_NE(text.find("<td>Attendance per Game</td><td>&#160;</td>"), std::string::npos);
    EXPECT_NE(text.find("<td>Rebuilding</td>"), std::string::npos);
    // Games, roster and affiliates are put back before the level checks build the content again.
    for (SCHEDULED_GAME* game : home_games)
        game->played = 1;
    std::copy(std::begin(kept_roster), std::end(kept_roster), team->rosters.edit(ROSTER_ALL));
    std::copy(std::begin(kept_affiliates), std::end(kept_affiliates), team->affiliates);

    team->team_focus = 1;
    const int32_t level = team->level;
    team->level = 1;
    text = content_of(team, kit->league);
    EXPECT_NE(text.find("<td>Win Now!</td>"), std::string::npos);
    // Taken while the team stands at level 1, so it is the plain name to which the report adds the
    // level.
    const std::string major_name = team->get_team_name_alt(true);
    team->level = 2;
    text = content_of(team, kit->league);
    team->level = level;
    KELM_STRING escaped((major_name + " (AAA)").c_str());
    // The page holds the escaped name, so the expected text has to go through the same escaping
    // before it is searched for.
    escaped.escape_html();
    // The closing tag shows that nothing follows the level in the heading.
    EXPECT_NE(text.find(std::string(escaped.c_str()) + "</div>"), std::string::npos) << escaped.c_str();
}

}  // namespace
