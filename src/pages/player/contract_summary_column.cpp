// The left column of the contract page: the player's personal details on
// top, and under them either what the user's club can afford (with the
// offer being composed) or the player's contract and service situation.

#include <algorithm>
#include <new>
#include <string>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_contract_page.h"
#include "pages/player/player_page.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

// Builds the lower left grid of the page row by row and puts a toggle button in its top right
// corner. The entry function at the end adds the personal details first, because their layout
// supplies the width and top edge the grid needs, and stores those numbers on the page. It then
// picks one of two builders: the team view when the page is not set to player info and the user
// has a team, otherwise the player view. Both write through a small wrapper holding the grid and
// the next free row, so the order of calls is the order on screen.
constexpr int16_t ONE[] = {1};
constexpr int16_t PAIR[] = {1, 1};
constexpr int16_t WIDE_VALUE[] = {1, 2};
// Weights for label, operator and value; CASH keeps the same outer weights and has three operator
// cells between them.
constexpr int16_t SUM[] = {3, -10, 2};
constexpr int16_t CASH[] = {3, -10, -10, -10, 2};
constexpr int32_t LEAGUE_REGULAR_SEASON = 2;
constexpr int32_t LEAGUE_OFFSEASON = 4;
constexpr int32_t TYPE_A_FREE_AGENT = 3;

std::string money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

// Below zero is red, above zero green and exactly zero plain. A caller that raises its amount to
// at least zero first will therefore never show red.
const char* signed_style(int64_t amount)
{
    return amount < 0 ? STYLE_GRID_ENTRY_RED_RIGHT : amount == 0 ? STYLE_GRID_ENTRY_RIGHT : STYLE_GRID_ENTRY_GREEN_RIGHT;
}

// The league whose contract rules count for the player: his own (its
// parent's), his last one, or the one he was drafted into.
LEAGUE* rules_league_of(const PLAYER& player)
{
    // The order is the preference. For each id the parent league is tried before the league
    // itself, so a minor league player is judged by its parent's rules, while a league without a
    // parent answers for itself. An id of zero or less, or one that finds no league, falls through
    // to the next.
    for (int32_t id : {player.league_id, player.last_league_id}) {
        if (id <= 0)
            continue;
        if (LEAGUE* league = get_parent_league(id, current_database))
            return league;
        if (LEAGUE* league = current_database->get_league(id))
            return league;
    }
    return player.draft_league_id > 0 ? current_database->get_league(player.draft_league_id) : nullptr;
}

// A writing cursor over a grid it does not own. Each row method sets the column weights for its
// own row, fills the cells and then advances the row, so rows of one, two, three or five columns
// can follow each other. Callers may also set columns and texts themselves, but must then advance
// the row too, or the next call writes over it.
class SUMMARY_GRID {
public:
    explicit SUMMARY_GRID(WM_GRID* summary) : grid(summary) {}

    void columns(int16_t count, const int16_t* weights) { grid->set_columns(count, weights); }
    void text(int32_t column, const char* style, const std::string& value)
    {
        grid->add_text_cell(column, row, skin_style(style), value.c_str());
    }
    void title(const char* value)
    {
        columns(1, ONE);
        text(0, STYLE_GRID_TITLE_LEFT, value);
        ++row;
    }
    void line(const char* style, const std::string& value)
    {
        columns(1, ONE);
        text(0, style, value);
        ++row;
    }
    void pair(const std::string& label, const std::string& value, const char* style = STYLE_GRID_ENTRY_RIGHT)
    {
        columns(2, PAIR);
        text(0, STYLE_PANEL_PROFILE_LABEL, label);
        text(1, style, value);
        ++row;
    }
    // One line of a calculation: label, sign, amount. The operator may be an empty string, which
    // keeps the amount in the third column without showing a sign.
    void sum(const std::string& label, const char* operator_text, const char* operator_style, const std::string& value,
             const char* style)
    {
        columns(3, SUM);
        text(0, STYLE_PANEL_PROFILE_LABEL, label);
        text(1, operator_style, operator_text);
        text(2, style, value);
        ++row;
    }
    // Cash can add to the room or reduce it, so all three signs are printed and only the colour of
    // the amount tells which applies.
    void cash(int64_t amount)
    {
        columns(5, CASH);
        text(0, STYLE_PANEL_PROFILE_LABEL, "Cash");
        text(1, STYLE_GRID_ENTRY_GREEN_RIGHT, "+");
        text(2, STYLE_GRID_ENTRY_RIGHT, "/");
        text(3, STYLE_GRID_ENTRY_RED_RIGHT, "-");
        text(4, signed_style(amount), money(amount));
        ++row;
    }

    WM_GRID* grid;
    int32_t row = 0;
};

// Shows one of two calculations, room for free agents or room for extensions, then the offer being
// composed if there is one. Both end in the smaller of the budget room and the cap room, and mark
// the label when the cap is the tighter limit.
void build_team_view(PLAYER_CONTRACT_PAGE* page, SUMMARY_GRID* g, TEAM* team, const PLAYER* player)
{
    const LEAGUE* league = page->user_league();
    const bool cap = league && league->rules_salary_cap > 0;
    const int64_t cash = team->finances.cash;
    g->title("Team Financial Info");
    if (!page->is_extension) {
        g->pair("Current Budget", money(team->finances.budget));
        const int64_t room = team->compute_free_budget(nullptr, false);
        g->sum("Proj. Budget Room", "", STYLE_GRID_ENTRY, money(room), signed_style(room));
        g->cash(cash);
        // The cast on the first operand makes the addition run in 64 bits.
        const int64_t offered = int64_t(team->compute_offered_bonuses()) + team->compute_offered_salaries();
        g->sum("Offered Contracts (incl. Tax)", "-", STYLE_GRID_ENTRY_RED_RIGHT, money(offered),
               STYLE_GRID_ENTRY_RED_RIGHT);
        // With a free budget of 20M and 5M cash this starts at 25M. If the cap is 100M and the
        // payroll 90M, the cap room of 10M is smaller, so 10M is shown and the label gains
        // "(Cap)".
        int64_t free_now = int64_t(team->compute_free_budget(nullptr, true)) + cash;
        std::string label = "$ for Free Agents";
        if (cap) {
            const int64_t cap_room = int64_t(league->rules_salary_cap) - team->compute_player_payroll(true);
            if (cap_room < free_now) {
                free_now = cap_room;
                label += " (Cap)";
            }
        }
        // Clipped only after the cap comparison, so a payroll above the cap shows zero rather than
        // a negative amount.
        free_now = std::max<int64_t>(free_now, 0);
        g->sum(label, "=", STYLE_GRID_ENTRY, money(free_now), signed_style(free_now));
        // Cash is left out of the later years' figure; it counts only in the line above.
        int64_t next = team->compute_future_budget_room(true);
        label = "$ for Free Agents, Year(s) 2+";
        if (cap) {
            const int64_t cap_room = int64_t(league->rules_salary_cap) - team->compute_next_year_payroll(false);
            if (cap_room < next) {
                next = cap_room;
                label += " (Cap)";
            }
        }
        next = std::max<int64_t>(next, 0);
        g->sum(label, "=", STYLE_GRID_ENTRY, money(next), signed_style(next));
    } else {
        const int32_t season = league ? league->season_year : 0;
        const bool offseason = league && league->league_state == LEAGUE_OFFSEASON;
        WORLD* world = current_database->world;
        const bool filing_ahead =
            world && league && world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, league->league_id, 0);
        // The two labels can name different years. For season 2030 both say 2031 until the
        // offseason. In the offseason the budget label says 2032, but the payroll label stays at
        // 2031 while the free agency filing event is still ahead, and moves to 2032 once it is no
        // longer upcoming.
        const std::string budget_year = std::to_string(season + (offseason ? 2 : 1));
        const std::string payroll_year = std::to_string(season + (offseason && !filing_ahead ? 2 : 1));
        const int64_t budget = team->project_next_budget();
        g->pair("Projected Budget " + budget_year, money(budget));
        const bool owner_decides = league && league->rules_owner_decides_budget;
        // Where the owner decides the budget, cash is neither listed here nor added to the room
        // below. The two places must agree, or the printed lines would not add up to the result.
        if (!owner_decides)
            g->cash(cash);
        const int64_t payroll = team->compute_next_year_payroll(false);
        g->sum("Projected Payroll " + payroll_year, "-", STYLE_GRID_ENTRY_RED_RIGHT, money(payroll),
               STYLE_GRID_ENTRY_RED_RIGHT);
        const int64_t expenses = int64_t(team->compute_staff_payroll()) + team->finances.draft_signing_spent +
                                 team->finances.draft_budget + team->finances.development_budget +
                                 team->finances.scouting_budget;
        g->sum("Proj. Misc. Expenses " + payroll_year, "-", STYLE_GRID_ENTRY_RED_RIGHT, money(expenses),
               STYLE_GRID_ENTRY_RED_RIGHT);
        // For example, a budget of 100M less 20M expenses and 70M payroll, plus 5M cash, leaves
        // 15M. A cap of 80M leaves only 10M over the same payroll, so 10M is shown with "(Cap)".
        int64_t room = budget - expenses - payroll + (owner_decides ? 0 : cash);
        std::string label = "$ for Extensions";
        if (league && league->rules_salary_cap > 0) {
            const int64_t cap_room = int64_t(league->rules_salary_cap) - payroll;
            if (cap_room < room) {
                room = cap_room;
                label += " (Cap)";
            }
        }
        room = std::max<int64_t>(room, 0);
        g->sum(label, "=", STYLE_GRID_ENTRY, room == 0 ? std::string("None") : money(room),
               room == 0 ? STYLE_GRID_ENTRY_RIGHT : STYLE_GRID_ENTRY_GREEN_RIGHT);
    }
    // Without a working offer this whole block is left out, including its blank rows.
    if (const CONTRACT_OFFER* offer = page->working_offer) {
        ++g->row;  // a blank row above the summary
        g->title("Current Offer / Demand Summary:");
        g->pair("Guaranteed Value", money(offer->get_guaranteed_value(false)));
        g->pair("Potential Value", money(offer->get_maximum_value()));
        ++g->row;
        // Only the offer's first salary is taken off, not its full value. The result is not
        // clipped, so an offer beyond the room shows as a red negative amount.
        const int64_t left = int64_t(team->compute_room_for_contract(page->is_extension != 0, player)) - offer->salary[0];
        g->pair(page->is_extension ? "Money left for Ext. if signed:" : "Money left for FA if signed:", money(left),
                signed_style(left));
    }
    if (user_has_commissioner_rights())
        g->line(STYLE_GRID_ENTRY_BUTTON_BOLD_RED, "As a commish, you may offer above budget limits.");
}

std::string service_text(int32_t years, int32_t days)
{
    return std::to_string(years) + " Year(s), " + std::to_string(days) + " Days";
}

// Writes the contract part for one of three cases (free agent, major league contract, anything
// else), then the service part. The service part needs a league that uses financial rules; without
// one the method ends after the contract rows.
void build_player_view(PLAYER_CONTRACT_PAGE* page, SUMMARY_GRID* g, PLAYER* player)
{
    g->title("Current Contract Information");
    const PLAYER_CONTRACT& contract = player->contract;
    if (player->free_agent) {
        const TEAM* team = page->user_team();
        const LEAGUE* league = team ? current_database->get_league(team->league_id) : nullptr;
        WORLD* world = current_database->world;
        // The compensation warning is wanted outside the regular season, or during it while the
        // first year draft is still to come. The league meant here is that of the user's team, as
        // the side that would sign him.
        const bool draft_matters =
            league && (league->league_state != LEAGUE_REGULAR_SEASON ||
                       (world && world->is_event_upcoming(LEAGUE_EVENT_FIRST_YEAR_DRAFT, league->league_id, 0)));
        if (league && league->rules_fa_compensation && draft_matters && player->free_agent_type == TYPE_A_FREE_AGENT) {
            g->line(STYLE_GRID_ENTRY, "The player is a type-A free agent.");
            g->line(STYLE_GRID_ENTRY, "Signing him may result in a loss of a draft pick.");
        } else {
            g->line(STYLE_GRID_ENTRY, "Free Agent!");
        }
    } else if (contract.is_major && contract.years > 0) {
        g->pair("Contract Type", "Major League Contract");
        // The first season counts as one of the years: a three year contract from 2030 ends after
        // 2032.
        const int32_t last_season = contract.season_year + contract.years - 1;
        g->pair("Expires", "After " + std::to_string(last_season) + " Season");
        LEAGUE* own = player->league_id > 0 ? get_parent_league(player->league_id, current_database) : nullptr;
        // True in the contract's last season only, since current_year counts from zero: with 3
        // years that is current_year 2. Pre-arbitration is tested first and wins if both tests
        // would hold; if neither does, no row is written.
        if (own && contract.years == contract.current_year + 1) {
            const char* note = own->is_pre_arbitration(player)       ? "(Contract gets automatically renewed)"
                               : own->is_arbitration_eligible(player) ? "(New contract through arbitration)"
                                                                      : "";
            if (*note)
                g->line(STYLE_GRID_ENTRY_RIGHT, note);
        }
        g->pair("Signed prior to", std::to_string(contract.season_year) + " Season");
        g->pair("Total Value when signed", money(contract.get_total_value()));
        g->pair("Total Years when signed", std::to_string(contract.years) + (contract.years == 1 ? " Year" : " Years"));
        g->title("Remaining Salaries");
        // Limited to the size of the salary table, so the loop cannot read past its end.
        const int32_t years = std::min<int32_t>(contract.years, PLAYER_CONTRACT_MAX_YEARS);
        for (int32_t i = contract.current_year; i < years; ++i) {
            // Options belong to the last two seasons. With 5 years, index 3 reads option slot 0
            // and index 4 slot 1, and earlier seasons carry no mark. A one year contract uses slot
            // 1 alone.
            int32_t slot = -1;
            if (i == years - 2)
                slot = 0;
            else if (i == years - 1)
                slot = 1;
            const int32_t type = slot >= 0 ? contract.option_type[slot] : 0;
            const char* mark = type == 3 ? "Vesting Opt." : type == 2 ? "Team Opt." : type == 1 ? "Player Opt." : "";
            g->columns(2, WIDE_VALUE);
            g->text(0, STYLE_PANEL_PROFILE_LABEL, std::to_string(contract.season_year + i) + " Season");
            g->text(1, STYLE_GRID_ENTRY_RIGHT, std::string(mark) + " " + money(contract.salary[i]));
            ++g->row;
        }
    } else {
        g->line(STYLE_GRID_ENTRY, "Minor League Contract");
    }
    LEAGUE* rules = rules_league_of(*player);
    if (!rules || !rules->rules_financials)
        return;
    const int32_t days_per_year = rules->rules_min_service_days;
    g->title("Service Time Info");
    // The stored days are a running total, so the days of full years are taken off. With 172 days
    // to a year, 2 years and 400 days read as 2 years, 56 days. The professional time below
    // already has its days of this year stored apart and needs no subtraction.
    g->pair("Major League Service Time",
            service_text(player->mlb_service_years, player->mlb_service_days - player->mlb_service_years * days_per_year));
    if (rules->rules_secondary_roster_limit != 0)
        g->pair("Time on Secondary Roster",
                service_text(player->secondary_service_years,
                             player->secondary_service_days - player->secondary_service_years * days_per_year));
    g->pair("Time as a Professional", service_text(player->pro_service_years, player->pro_service_days_this_year));
    if (rules->rules_minor_league_options) {
        const int32_t used = player->options_used;
        // One used option reads "2 option year(s) left". A third option counts as the last option
        // year only while it is the one being used this season; afterwards he is out of options.
        g->pair("Minor League Options", used == 3 && player->option_used_this_year ? std::string("Last option year")
                                        : used < 3 ? std::to_string(3 - used) + " option year(s) left"
                                                   : std::string("Out of option years"));
    }
    const int32_t a = rules->rules_salary_arbitration_minimum_years;
    if (a != 0) {
        const int32_t s = player->mlb_service_years;
        const int32_t f = rules->rules_fa_minimum_years;
        const bool early = rules->is_early_arbitration_eligible(player, false);
        // The tests run from top to bottom and the first match wins. With a = 3 and f = 6, 1 year
        // is not yet eligible, 2 years is possibly eligible after the season unless he qualifies
        // early, 3 and 4 are eligible, 5 may become a free agent, and 6 is past arbitration.
        const char* status = s < a - 1                ? "Not yet eligible"
                             : s == a - 1 && !early   ? "Not yet, but possibly eligible after this season"
                             : s < f - 1 || early     ? "Arbitration eligible in offseason"
                             : s == f - 1             ? "Eligible, but possibly free agent after season!"
                                                      : "Not eligible, free agent after contract expires!";
        g->title("Arbitration Status");
        g->line(STYLE_GRID_ENTRY_RIGHT, status);
        // With the same 3 and 6 the estimate appears for 2 to 5 years of service, or whenever he
        // qualifies early. The renewal is written into a local contract, of which only the first
        // salary is used.
        if (early || (s >= a - 1 && s <= f - 1)) {
            PLAYER_CONTRACT estimate;
            rules->create_renewal_contract(player, &estimate, true);
            g->pair("Arbitration Estimate", money(estimate.salary[0]));
        }
    }
    const int32_t y = rules->rules_minor_league_fa_minimum_years;
    // The row appears only for a player off the secondary roster, without a major league contract,
    // whose contract years are used up and who has no extension waiting.
    if (y != 0 && !player->is_on_secondary && !contract.is_major && contract.current_year >= contract.years &&
        player->contract_extension.years == 0) {
        // Either difference reaching y is enough. With y = 6 and 7 professional years, 2 secondary
        // years leave 5, but 0 major league years leave 7, so he is eligible.
        const bool eligible = !(player->pro_service_years - player->secondary_service_years < y &&
                                player->pro_service_years - player->mlb_service_years < y);
        g->pair("Minor League Free Agency Eligibility", eligible ? "Eligible after this season" : "Not eligible");
    }
}

}  // namespace

// Does nothing without a page, a shown player or a panel frame. Each later step depends on the one
// before it, so a failure ends the method there and what was already added stays.
void add_contract_page_summary_column(PLAYER_CONTRACT_PAGE* page)
{
    PLAYER* player = page ? page->shown_player() : nullptr;
    if (!player || !page->panel_frame)
        return;
    PANEL_FRAME* holder = page->panel_frame;
    const int32_t row_height = gs_grid_row_height;
    PLAYER_DETAILS_LAYOUT layout;
    if (!add_player_personal_details(holder, PLAYER_VIEW_ON_CONTRACT_PAGE, player, &layout))
        return;
    page->band_rows = layout.band_rows;
    page->left_column_width = layout.left_column_width;
    page->lower_band_top = layout.lower_band_top;
    const int32_t holder_height = holder->get_content_height();
    // Whole rows only: 400 pixels at 18 per row give 22. If not even one fits, the page keeps the
    // row count from the details layout and gets neither grid nor button.
    const int32_t rows = row_height > 0 ? (holder_height - page->lower_band_top) / row_height : 0;
    if (rows < 1)
        return;
    page->band_rows = rows;
    WM_GRID* grid = create_styled_grid_with_background(
        holder, 0, int16_t(page->lower_band_top), int16_t(page->left_column_width), int16_t(holder_height - 1), 1, ONE,
        int16_t(rows), skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    SUMMARY_GRID summary(grid);
    TEAM* team = page->user_team();
    // A user without a team gets the player view whatever the page's switch says.
    const bool team_view = !page->show_player_info && team;
    if (team_view)
        build_team_view(page, &summary, team, player);
    else
        build_player_view(page, &summary, player);
    holder->add_child(grid, true);
    // The button is 120 wide and 14 high, set in by 2. With a column width of 400 and a top of 200
    // it spans 278 to 398 across and 202 to 216 down.
    const int32_t right = page->left_column_width - 2;
    const int32_t top = page->lower_band_top + 2;
    make_widget<WM_BUTTON>(holder, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(right - 120, top, right, top + 14),
                                                  .style = STYLE_PANEL_BUTTON_SMALL,
                                                  .caption = page->show_player_info ? "Show Team Info" : "Show Player Info",
                                                  .code = CONTRACT_CODE_SWITCH_INFO});
}
