/*
 * Checks the salary report from a single cell up to the whole page. Cells and totals are tested by
 * direct calls, on contracts set by give_contract and league rules chosen so that the expected
 * text can be worked out by hand. The page test gives four players of one organisation contracts,
 * makes the page repeatedly under changed conditions and reads the same file back. Its steps build
 * on one another: later checks rely on the league state, events and contracts the earlier ones
 * left.
 */
#include "reports/team/team_salary_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/message_boxes.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// Replaces the running contract and drops the extension, so nothing is left over from an earlier
// case. current_year is an index into salaries, which may hold no more entries than the contract's
// salary array. The last year's option comes first in the parameters but goes to option_type[1].
void give_contract(PLAYER* player, std::vector<int32_t> salaries, int current_year, uint8_t last_option = 0,
                   uint8_t second_to_last_option = 0)
{
    player->contract = PLAYER_CONTRACT();
    player->contract_extension = PLAYER_CONTRACT();
    player->contract.years = uint8_t(salaries.size());
    player->contract.current_year = uint8_t(current_year);
    for (size_t i = 0; i < salaries.size(); ++i)
        player->contract.salary[i] = salaries[i];
    player->contract.option_type[1] = last_option;
    player->contract.option_type[0] = second_to_last_option;
}

// One cell of each kind: contract years with their option marks, the
// league minimum (or "Minimum" when it is 0), arbitration estimates, a
// player free to leave, the extension's years, the currency rate.
TEST(TeamSalaryReport, YearCells)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    LEAGUE& league = *kit->league;
    // In season the offset is added to service unchanged. With the limits 3 and 6 below, a sum up
    // to 3 means the minimum and up to 6 arbitration.
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    league.rules_salary_arbitration_minimum_years = 3;
    league.rules_fa_minimum_years = 6;
    league.rules_minimum_salary = 500000;
    PLAYER* p = kit->database->get_player(1);
    ASSERT_TRUE(p);
    // One call and its expected result. salaries begins with the contract's first year, while
    // offset counts from current_year.
    struct CASE {
        const char* why;
        std::vector<int32_t> salaries;
        int current_year;
        uint8_t last_option, second_option;
        int service;
        int offset;
        const char* text;
        int64_t amount;
    };
    // {900000, 1200000} at current_year 1 is in its last year, hence "(T)" at offset 0. Service 0
    // plus offset 3 makes 3, still the minimum; service 4 plus offset 3 makes 7, past the 6
    // free-agency years, so the cell is blank.
    const CASE cases[] = {
        {"last year a team option", {900000, 1200000}, 1, CONTRACT_OPTION_TEAM, 0, 4, 0, "$1.2m(T)", 1200000},
        {"second-to-last a vesting option", {900000, 800000, 700000}, 1, 0, CONTRACT_OPTION_VESTING, 4, 0,
         "$800k(V)", 800000},
        {"a player option ahead", {900000, 2500000}, 0, CONTRACT_OPTION_PLAYER, 0, 4, 1, "$2.5m(P)", 2500000},
        {"thousands", {500000}, 0, 0, 0, 0, 0, "$500k", 500000},
        {"999,600 is below a million", {999600}, 0, 0, 0, 0, 0, "$1000k", 999600},
        {"below a thousand", {750}, 0, 0, 0, 0, 0, "750", 750},
        {"pre-arbitration: the minimum", {500000}, 0, 0, 0, 0, 1, "$500k", 500000},
        {"pre-arbitration, two years on", {500000}, 0, 0, 0, 0, 3, "$500k", 500000},
        {"free to leave after the season", {5000000}, 0, 0, 0, 7, 1, " ", 0},
        {"past the free-agency years", {5000000}, 0, 0, 0, 4, 3, " ", 0},
    };
    for (const CASE& c : cases) {
        give_contract(p, c.salaries, c.current_year, c.last_option, c.second_option);
        p->mlb_service_years = uint8_t(c.service);
        // No case expects -1, so a call that left the amount unset would show.
        int64_t amount = -1;
        EXPECT_EQ(get_salary_year_text(*p, c.offset, league, &amount), c.text) << c.why;
        EXPECT_EQ(amount, c.amount) << c.why;
    }

    // Arbitration years show the renewal estimate marked "(A)".
    give_contract(p, {900000}, 0);
    // 3 + 1 = 4 is above the arbitration limit of 3 and within the free-agency limit of 6.
    p->mlb_service_years = 3;
    int64_t amount = 0;
    const std::string estimate = get_salary_year_text(*p, 1, league, &amount);
    EXPECT_EQ(estimate.substr(estimate.size() - 3), "(A)") << estimate;
    PLAYER_CONTRACT renewal;
    // A second renewal made the same way gives the expected figure; the two can be compared
    // directly while the display rate is 1.
    league.create_renewal_contract(p, &renewal, false);
    EXPECT_EQ(amount, renewal.salary[0]);

    // A league minimum of 0 reads "Minimum", with no amount.
    league.rules_minimum_salary = 0;
    // 0 + 1 falls within the minimum years, so the cell depends on the league minimum alone.
    p->mlb_service_years = 0;
    EXPECT_EQ(get_salary_year_text(*p, 1, league, &amount), "Minimum");
    EXPECT_EQ(amount, 0);
    league.rules_minimum_salary = 500000;

    // The extension follows the running contract.
    give_contract(p, {900000}, 0);
    // Offset 0 is the running contract, so offsets 1 and 2 fall on the extension's indexes 0 and
    // 1. Index 1 is the last of its two years and carries the option.
    p->contract_extension.years = 2;
    p->contract_extension.salary[0] = 2000000;
    p->contract_extension.salary[1] = 3000000;
    p->contract_extension.option_type[1] = CONTRACT_OPTION_PLAYER;
    // By service alone 5 + 1 = 6 would be an arbitration year; the extension's salary goes before
    // that.
    p->mlb_service_years = 5;
    EXPECT_EQ(get_salary_year_text(*p, 1, league, &amount), "$2.0m");
    EXPECT_EQ(get_salary_year_text(*p, 2, league, &amount), "$3.0m(P)");

    // Amounts shown in the display currency, half away from zero.
    kit->database->world->settings.financial_coefficient = 2.0;
    // 600,000 at a rate of 2 crosses the million, which shows that the unit is chosen after
    // conversion.
    give_contract(p, {600000}, 0);
    EXPECT_EQ(get_salary_year_text(*p, 0, league, &amount), "$1.2m");
    EXPECT_EQ(amount, 1200000);
    kit->database->world->settings.financial_coefficient = 1.0;
}

TEST(TeamSalaryReport, TotalTexts)
{
    // Nothing, or less than nothing, gives empty bold tags. 6,000,000,000 does not fit in 32 bits
    // and is still shown in millions.
    const struct {
        int64_t total;
        const char* text;
    } cases[] = {{0, "<b></b>"},         {-5, "<b></b>"},          {800, "<b>800</b>"},
                 {450000, "<b>$450k</b>"}, {12345678, "<b>$12.3m</b>"}, {6000000000LL, "<b>$6000.0m</b>"}};
    for (const auto& c : cases)
        EXPECT_EQ(salary_total_text(c.total), c.text) << c.total;
}

// The organisation's salaried players, highest paid first, the CLASS run
// continued by the total line, column totals in 64 bits; the first column
// is next year's once the offseason's free-agent filing is past.
TEST(TeamSalaryReport, PageOrderAndTotals)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    TEAM* team = kit->database->get_team(2);
    // Built here only to choose players. Their pointers are copied out because making the page
    // builds the team's list anew.
    team->build_organization_list(false);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        players.push_back(static_cast<PLAYER*>(team->player_list.get(i)));
    ASSERT_GE(players.size(), 4u);
    // The seeded contracts go, so lines and totals come from the four players below alone.
    for (PLAYER* p : players)
        p->contract = PLAYER_CONTRACT();
    // The three salaries add up to 6,100,000,000, beyond 32 bits. The highest goes to the second
    // player, so list order and pay order differ.
    give_contract(players[0], {2000000000}, 0);
    give_contract(players[1], {2100000000}, 0);
    give_contract(players[2], {2000000000}, 0);
    give_contract(players[3], {0, 400000}, 0);  // nothing this year: not listed
    // Long service puts the players past the minimum and arbitration, so the columns after the
    // first stay blank and their totals empty.
    for (PLAYER* p : players)
        p->mlb_service_years = 10;
    kit->league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    KELM_STRING name;
    bool written = false;
    make_team_player_salary_report(&name, 2, &written);
    EXPECT_STREQ(name.c_str(), "team_2_player_salary_report.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "teams" / name.c_str();
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file));
    std::string page = read_report_page(file);
    for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    const std::string year = std::to_string(kit->league->season_year);
    EXPECT_NE(page.find("<th>Player</th><th>" + year + "</th>"), std::string::npos);
    // A player's line is found by his file name, since seeded names may repeat.
    const size_t top = page.find("player_" + std::to_string(players[1]->id) + ".html");
    ASSERT_NE(top, std::string::npos);
    EXPECT_EQ(page.find("player_" + std::to_string(players[3]->id) + ".html"), std::string::npos);
    // Three players take "g", empty and "g", and the total line the next, empty: two of each.
    EXPECT_EQ(count_in_page(page, "<tr class=\"g\">"), 2u);
    EXPECT_EQ(count_in_page(page, "<tr class=\"\">"), 2u);
    EXPECT_NE(page.find("<tr class=\"\"><td><b>Total</b></td><td><b>$6100.0m</b></td><td><b></b></td>"),
              std::string::npos);
    EXPECT_LT(page.find("<tr class=\"g\">"), top);

    kit->league->league_state = LEAGUE_STATE_OFFSEASON;
    WORLD* world = kit->database->world;
    // The check before the filing needs the event still ahead; were it over, the headings would
    // already start a year later.
    ASSERT_TRUE(world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, kit->league->league_id, 0));
    make_team_player_salary_report(nullptr, 2, &written);
    page = read_report_page(file);
    EXPECT_NE(page.find("<th>Player</th><th>" + year + "</th>"), std::string::npos) << "before the filing";
    // Filing events are marked over whatever league they belong to, so none is left upcoming for
    // this one.
    for (int32_t i = 0; i < world->league_events.count; ++i)
        if (auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(i)))
            if (event->type == LEAGUE_EVENT_FREE_AGENCY_FILING)
                event->event_over = 1;
    make_team_player_salary_report(nullptr, 2, &written);
    page = read_report_page(file);
    EXPECT_NE(page.find("<th>Player</th><th>" + std::to_string(kit->league->season_year + 1) + "</th>"),
              std::string::npos);

    // Nobody paid: only the total line, ten empty bold cells, with "g".
    for (PLAYER* p : players)
        p->contract = PLAYER_CONTRACT();
    make_team_player_salary_report(nullptr, 2, &written);
    page = read_report_page(file);
    EXPECT_EQ(count_in_page(page, "<b></b>"), 10u);
    EXPECT_NE(page.find("<tr class=\"g\"><td><b>Total</b>"), std::string::npos);

    const int result = run_with_file_size_limit(64, [&] {
        // Starts true, so that a call which never set it would be caught too.
        bool whole = true;
        make_team_player_salary_report(nullptr, 2, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";

    int boxes = 0;
    // The lambda has no capture and reaches the local counter through this static pointer.
    static int* shown = &boxes;
    set_message_box_answer_provider([](const char*, const char* text) {
        if (std::string(text) == "Wrong Team ID in team salary report")
            ++*shown;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    // written still holds an earlier page's result, so this also shows that a wrong id resets it.
    make_team_player_salary_report(nullptr, 0, &written);
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes, 1);
    // Replaces the counting provider before boxes goes out of scope, as shown would then point at
    // a dead variable.
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

}  // namespace
