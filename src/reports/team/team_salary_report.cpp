/*
 * Works out what a club owes its players over ten seasons and writes it as a page with one line
 * per player and a total line. A cell comes from get_salary_year_text, which looks at the
 * contracts first and, for later seasons they leave open, at service time and league rules. The
 * same call returns the amount in the display currency, and the page adds these up, so the totals
 * agree with the cells. The display rate and the free-agent filing are read through the global
 * current_database.
 */
#include "reports/team/team_salary_report.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/games_tables.h"
#include "reports/team/team_page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Also sizes the totals array; the templates' tokens run from Year0 to Year9.
constexpr int32_t COLUMNS = 10;

// One season's pay before conversion to the display currency, with the option attached to that
// season.
struct SALARY_YEAR {
    int32_t salary = 0;
    uint8_t option = CONTRACT_OPTION_NONE;
};

// Without a database or world the rate is 1, which leaves amounts as they are.
double currency_rate()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->settings.financial_coefficient : 1.0;
}

// The amount in the display currency, half away from zero; an amount the
// rate blows beyond any sense counts as nothing.
int64_t converted(int64_t amount)
{
    // The bound 9.0e18 lies just under the int64_t limit of about 9.22e18, beyond which the cast
    // would be undefined; a product that is not a number fails isfinite.
    const double product = std::round(double(amount) * currency_rate());
    return std::isfinite(product) && std::fabs(product) < 9.0e18 ? int64_t(product) : 0;
}

// "$1.2m", "$500k" (999,600 is "$1000k"), or the amount itself below 1,000
// (nothing with below_thousand_empty).
std::string money_text(int64_t amount, bool below_thousand_empty)
{
    if (amount >= 1000000)
        return "$" + decimal_to_text(1, double(amount) / 1000000.0) + "m";
    if (amount >= 1000)
        return "$" + std::to_string(int64_t(std::llround(double(amount) / 1000.0))) + "k";
    return below_thousand_empty ? "" : std::to_string(amount);
}

// Options fall on the last two years alone: of three years, index 2 takes option_type[1] and index
// 1 takes option_type[0]. In a one-year contract index 0 is the last year and takes
// option_type[1].
uint8_t option_of_year(const PLAYER_CONTRACT& contract, int32_t index)
{
    if (index == contract.years - 1)
        return contract.option_type[1];
    if (index == contract.years - 2)
        return contract.option_type[0];
    return CONTRACT_OPTION_NONE;
}

bool has_contract(const PLAYER& player)
{
    return player.contract.years > 0;
}

// The seasons under contract from this one on: the running contract's
// remaining years, then the extension's.
std::vector<SALARY_YEAR> contracted_years(const PLAYER& player)
{
    std::vector<SALARY_YEAR> years;
    const PLAYER_CONTRACT& now = player.contract;
    // A salary of 0 ends the run, here and in the extension. With three years, current_year 1 and
    // a two-year extension, the result holds indexes 1 and 2 and then the extension's 0 and 1, so
    // a place in the list is a season offset.
    for (int32_t i = now.current_year; i < PLAYER_CONTRACT_MAX_YEARS && i < now.years && now.salary[i] != 0; ++i)
        years.push_back({now.salary[i], has_contract(player) ? option_of_year(now, i) : uint8_t(CONTRACT_OPTION_NONE)});
    const PLAYER_CONTRACT& next = player.contract_extension;
    for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS && next.salary[i] != 0; ++i)
        years.push_back({next.salary[i], next.years > 0 ? option_of_year(next, i) : uint8_t(CONTRACT_OPTION_NONE)});
    return years;
}

const char* option_mark(uint8_t option)
{
    switch (option) {
    case CONTRACT_OPTION_VESTING: return "(V)";
    case CONTRACT_OPTION_PLAYER: return "(P)";
    case CONTRACT_OPTION_TEAM: return "(T)";
    default: return "";
    }
}

// Also false when there is no world, which callers treat like a filing already past.
bool filing_upcoming(LEAGUE& league)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, league.league_id, 0);
}

}  // namespace

// Tries in turn a contract salary, the league minimum, an arbitration estimate and a blank. At
// offset 0 only the running contract counts; the service rules come in from offset 1 on, when no
// salary was found.
std::string get_salary_year_text(const PLAYER& player, int32_t offset, LEAGUE& league, int64_t* amount_out)
{
    int64_t amount = 0;
    uint8_t option = CONTRACT_OPTION_NONE;
    bool minimum = false;
    bool arbitration = false;
    if (offset <= 0) {
        const PLAYER_CONTRACT& c = player.contract;
        if (has_contract(player) && c.current_year < PLAYER_CONTRACT_MAX_YEARS) {
            amount = c.salary[c.current_year];
            option = option_of_year(c, c.current_year);
        }
    } else {
        const std::vector<SALARY_YEAR> years = contracted_years(player);
        if (size_t(offset) < years.size()) {
            amount = years[size_t(offset)].salary;
            option = years[size_t(offset)].option;
        }
    }
    // A player free to leave after this season is owed nothing beyond it.
    if (offset >= 1 && amount == 0 && !(offset == 1 && league.will_be_free_agent(&player))) {
        // With limits of 3 and 6 years, and early arbitration aside, a player with 2 years of
        // service gets the minimum at offset 1 (2 + 1 = 3), arbitration at offsets 2 to 4 (4 to 6)
        // and a blank from offset 5 (7).
        const int32_t service = player.mlb_service_years;
        if (league.rules_salary_arbitration_minimum_years != 0) {
            int32_t d = offset;
            // Before the filing the first column is still season_year, so service is counted one
            // lower: 3 years at offset 1 give 3 + 0, still the minimum under a limit of 3, where 3
            // + 1 would mean arbitration.
            if (league.league_state == LEAGUE_STATE_OFFSEASON && filing_upcoming(league))
                d = offset - 1;
            // Tested before the year counts, so an eligible player gets arbitration even where his
            // service alone would give the minimum.
            if (offset == 1 && league.is_early_arbitration_eligible(&player, true))
                arbitration = true;
            else if (service + d <= league.rules_salary_arbitration_minimum_years)
                minimum = true;
            else if (service + d <= league.rules_fa_minimum_years)
                arbitration = true;
        } else if (service + offset <= league.rules_fa_minimum_years) {
            // With no arbitration in the league, the minimum lasts right up to the free-agency
            // limit.
            minimum = true;
        }
    }
    // Taken before the minimum replaces the amount, so a mark goes with a contract salary only.
    const char* mark = amount > 0 ? option_mark(option) : "";
    if (minimum)
        amount = league.rules_minimum_salary;
    std::string text;
    if (amount != 0) {
        amount = converted(amount);
        text = money_text(amount, false) + mark;
    } else if (minimum) {
        // Reached when the league minimum is 0: there is no figure to show and the amount stays 0.
        text = "Minimum";
    } else if (arbitration) {
        PLAYER_CONTRACT renewal;
        // The renewal is built in a local contract; the player's own is not touched.
        league.create_renewal_contract(&player, &renewal, false);
        amount = converted(renewal.salary[0]);
        text = money_text(amount, true) + "(A)";
    } else {
        text = " ";
    }
    if (amount_out)
        *amount_out = amount;
    return text;
}

// The total is a sum of converted amounts, so it is not converted again here.
std::string salary_total_text(int64_t total)
{
    return "<b>" + (total > 0 ? money_text(total, false) : std::string()) + "</b>";
}

void make_team_player_salary_report(KELM_STRING* out, int32_t team_id, bool* written)
{
    // Set before the first return, so a wrong id leaves false behind.
    if (written)
        *written = false;
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = "_player_salary_report.html";
    frame.template_name = "team_player_salary_page.tpl";
    frame.title = "Team Salary";
    frame.wrong_id_text = "Wrong Team ID in team salary report";
    if (!open_team_page(&frame, out, team_id))
        return;
    LEAGUE& league = *frame.league;
    TEMPLATES_ENGINE* line = report_template("team_player_salary_line.tpl");
    TEMPLATES_ENGINE* total_line = report_template("team_player_salary_total.tpl");
    frame.page->set_token("TEAM_ID", long_to_text(team_id));
    int32_t first_year = league.season_year;
    // Once the filing is past, the headings start a year later: a season_year of 2020 gives 2021
    // to 2030.
    if (league.league_state == LEAGUE_STATE_OFFSEASON && !filing_upcoming(league))
        ++first_year;
    for (int32_t k = 0; k < COLUMNS; ++k)
        frame.page->set_token(("Year" + std::to_string(k)).c_str(), long_to_text(first_year + k));

    TEAM* team = frame.team;
    // Refills the team's working list. The paid players go into a list of their own, which can be
    // sorted without disturbing it.
    team->build_organization_list(false);
    PTRARRAY paid;  // the players are not owned
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->player_list.get(i));
        const PLAYER_CONTRACT* c = player ? &player->contract : nullptr;
        // A salary in the current year is required: {0, 400000} in its first year keeps a player
        // off the page although he is paid next year.
        if (c && c->years > 0 && c->current_year < PLAYER_CONTRACT_MAX_YEARS && c->salary[c->current_year] != 0)
            paid.add(player);
    }
    sort_list(&paid, compare_players_by_salary, 0);
    // Two salaries of 2,000,000,000 already pass the 32-bit limit.
    int64_t totals[COLUMNS] = {};
    std::string content;
    int32_t lines = 0;
    for (int32_t i = 0; i < paid.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(paid.get(i));
        // One template serves the player lines, so the previous player's values are cleared first.
        line->clear_token_values();
        line->set_token("Player_ID", long_to_text(player->id));
        // A name may hold characters such as <, so it goes in as text to be escaped; the cells
        // below are set as they are.
        line->set_text_token("Player_Name", player->get_full_name(false).c_str());
        for (int32_t k = 0; k < COLUMNS; ++k) {
            int64_t amount = 0;
            line->set_token(("Year" + std::to_string(k)).c_str(),
                            get_salary_year_text(*player, k, league, &amount).c_str());
            totals[k] += amount;
        }
        line->set_token("CLASS", lines++ % 2 == 0 ? "g" : "");
        content += line->get_text();
    }
    total_line->clear_token_values();
    for (int32_t k = 0; k < COLUMNS; ++k)
        total_line->set_token(("Year" + std::to_string(k)).c_str(), salary_total_text(totals[k]).c_str());
    // lines now holds the number of players, so the total takes the next shade: empty after three
    // players, "g" after none.
    total_line->set_token("CLASS", lines % 2 == 0 ? "g" : "");
    content += total_line->get_text();
    frame.page->set_token("CONTENT", content.c_str());
    const bool whole = finish_team_page(&frame, "make_team_player_salary_report");
    if (written)
        *written = whole;
}
