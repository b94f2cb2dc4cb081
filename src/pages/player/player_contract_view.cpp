/*
 * Fills three grids beside a player's details: the running contract, the extension to its right,
 * and the roster standing across the width below both. add_player_contract_view works out the
 * positions, reads the user's club and league once into a USER_SIDE, and passes that to three fill
 * functions, which write their rows through a VIEW_GRID. That wrapper holds the next free row, so
 * the order of calls is the order on screen, and a title or full-width line leaves the grid on one
 * column until columns() is called again. Leagues, team names and money texts come through
 * current_database, which the entry point tests before it builds a grid.
 * PLAYER_PAGE::create_contract_view is the player page's way in and keeps the returned layout in
 * its own members.
 */
#include "pages/player/player_contract_view.h"

#include <algorithm>
#include <string>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "reports/player/player_report_blocks.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/style_sets.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t ONE[1] = {1};
constexpr int16_t EVEN[2] = {1, 1};
// Gives the value column twice the label's weight, used where the values are the longer texts.
constexpr int16_t WIDE_VALUE[2] = {1, 2};

// Indexed by the player's expectation less one: a stored 2 reads "Expects to be in the starting
// lineup", and a stored 0 becomes -1, which listed() turns into an empty value.
constexpr const char* EXPECTATIONS[9] = {
    "No expectations in general",
    "Expects to be in the starting lineup",
    "Expects spot in the starting rotation",
    "Expects bullpen assignment",
    "Expects to be the closer",
    "Expects to be a bench player",
    "Expects a spot on the top of the lineup",
    "Expects a spot in the middle of the lineup ",
    "Expects to play in the majors",
};
constexpr const char* TRADE_STATUS[3] = {"Available", "Untouchable", "On Trading Block"};
// Indexed by the free agent type as stored, without an offset: 3 reads "Type A".
constexpr const char* COMPENSATION[5] = {"No Compensation", "Type C", "Type B", "Type A", "Compensation elig."};
// The short and the long list are indexed by the same vesting_stat, so their order has to stay in
// step: 3 is "IP" in a running contract and "innings pitched" in an extension.
constexpr const char* VESTING_SHORT[5] = {"PA", "games", "GS", "IP", "GF"};
constexpr const char* VESTING_LONG[5] = {"plate appearances", "games played", "games started", "innings pitched",
                                         "games finished"};

// The length is deduced from the table passed in, so the range test follows when a table grows. A
// code outside it, such as type 9 in the five compensation texts, gives an empty text instead of a
// read past the end.
template <int32_t N>
const char* listed(const char* const (&texts)[N], int32_t code)
{
    return code >= 0 && code < N ? texts[code] : "";
}

std::string money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

std::string years_count(int32_t years)
{
    // Just 1 is singular; 0 takes the plural like the larger counts.
    return std::to_string(years) + (years == 1 ? " Year" : " Years");
}

// "10 Year(s), 130 Days": the days counted past the full service years.
std::string service_text(int32_t years, int32_t days)
{
    // Nothing is carried over from days to years here. A caller that holds a career total of days
    // has to subtract the full years first, as add_service_rows does.
    return std::to_string(years) + " Year(s), " + std::to_string(days) + " Days";
}

// The mark of a contract year: only the last two years carry an option.
const char* option_mark(const PLAYER_CONTRACT& contract, int32_t year)
{
    // Years count from 0 here. In a four-year contract year 3 gives slot 1, year 2 gives slot 0
    // and the earlier ones give -1. The sole year of a one-year contract takes slot 1.
    const int32_t slot = year == contract.years - 1 ? 1 : year == contract.years - 2 ? 0 : -1;
    if (slot < 0)
        return "";
    switch (contract.option_type[slot]) {
    case CONTRACT_OPTION_VESTING: return "Vesting Opt.";
    case CONTRACT_OPTION_TEAM: return "Team Opt.";
    case CONTRACT_OPTION_PLAYER: return "Player Opt.";
    // No option gives an empty mark, but the callers still put a space between mark and salary, so
    // such a value reads " $1,000,000" with the space in front.
    default: return "";
    }
}

// The promised role in words. The contract page stores a promised closer as
// 12, which the position list knows as a reliever: both 12 and 13 read as
// the closer the player was promised.
const char* promised_role_text(uint8_t role)
{
    // Role 1 is answered here and does not reach the position list. Other roles go through as
    // stored, except 12, which is looked up as 13.
    if (role == 1)
        return "Starting Lineup";
    return position_group_text(true, role == 12 ? 13 : role, false);
}

// A writing cursor over one grid. The methods use the pointer without a test, so a VIEW_GRID whose
// grid could not be made must not be given to a fill function. It stays an aggregate because
// add_player_contract_view sets its first fields by position in braces.
struct VIEW_GRID {
    WM_GRID* grid = nullptr;
    // The contract grids keep this right-aligned style; the roster grid replaces it with a
    // left-aligned one when it is set up.
    const char* value_style = STYLE_GRID_ENTRY_RIGHT;
    // The next row to write. The three fill functions set it to 0 so that the title takes the
    // first row.
    int32_t row = 1;

    // The setting holds for the cells written after it, and header, line and button each change it
    // to one column.
    void columns(int16_t count, const int16_t* weights) const { grid->set_columns(count, weights); }
    // A text longer than its column (a long label beside its value) ends
    // in "..." rather than running under the next column's edge.
    void cell(int32_t column, const char* style, const std::string& text) const
    {
        // The elide flag is set through WM_SCRIPT, so the new cell is cast first; when the cast
        // gives null the cell stays as it was made.
        if (auto* label = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(column, row, skin_style(style), text.c_str())))
            label->elide = true;
    }
    void header(const char* caption, bool upper)
    {
        // Upper-casing works on this copy, since the captions passed in are constant literals.
        KELM_STRING shown(caption);
        if (upper)
            shown.to_upper();
        columns(1, ONE);
        cell(0, STYLE_GRID_TITLE_LEFT, shown.c_str());
        ++row;
    }
    // A row of one column.
    void line(const char* style, const std::string& text)
    {
        columns(1, ONE);
        cell(0, style, text);
        ++row;
    }
    // A label and value row in the columns last set.
    void pair(const std::string& label, const std::string& value)
    {
        // Needs two columns set beforehand. Right after a header or a line there is just one, and
        // the value would have no column to go to.
        cell(0, STYLE_PANEL_PROFILE_LABEL, label);
        cell(1, value_style, value);
        ++row;
    }
    // The row comes from the caller and the cursor does not move. Both uses pass 3 after a title
    // in row 0 and a line in row 1, which leaves row 2 empty above the button. A click reaches
    // page_event_callback with the code wrapped by widget_code.
    void button(int32_t at, const char* caption, int32_t code) const
    {
        columns(1, ONE);
        grid->add_button_cell(0, at, caption, skin_style(STYLE_PANEL_BUTTON_SMALL), &page_event_callback,
                              widget_code(code), 0, WM_BUTTON_EVENT_CLICK);
    }
};

// The clause lines and rows of a contract; "None" when it has none. The
// extension words its lines at length.
void add_clauses(VIEW_GRID* g, const PLAYER_CONTRACT& contract, bool extension)
{
    // Set by whatever writes a row below, so that "None" appears exactly when nothing else did.
    bool any = false;
    if (contract.non_guaranteed) {
        g->line(g->value_style, extension ? "Contract is not guaranteed. No fee will be paid upon release."
                                          : "Contract is not guaranteed.");
        any = true;
    }
    for (int32_t slot = 0; slot < 2; ++slot) {
        // A one-year contract has no second-to-last year to hold an option.
        const int32_t year = contract.years - 1 + slot;
        // Here years count from 1, unlike in option_mark, because the number is shown: four years
        // give 3 for slot 0 and 4 for slot 1, hence "3rd year" and "4th year". With one year slot
        // 0 comes to 0 and is skipped.
        if (year < 1)
            continue;
        const std::string ordinal = ordinal_text(year);
        // Vesting and team options are spelled out as sentences, since the salary rows have room
        // for just the short mark from option_mark. A need of 550 with stat 0 in slot 0 of a
        // four-year contract reads "3rd year is a vesting option, requiring 550 PA."
        if (contract.option_type[slot] == CONTRACT_OPTION_VESTING) {
            const int32_t stat = contract.vesting_stat[slot];
            g->line(g->value_style, ordinal +
                                        (extension ? " year is a vesting option, required are "
                                                   : " year is a vesting option, requiring ") +
                                        std::to_string(contract.vesting_needed[slot]) + " " +
                                        (extension ? listed(VESTING_LONG, stat) : listed(VESTING_SHORT, stat)) + ".");
            any = true;
        } else if (contract.option_type[slot] == CONTRACT_OPTION_TEAM) {
            g->line(g->value_style,
                    ordinal + " year is a team option, with a " + money(contract.option_buyout[slot]) + " buyout.");
            any = true;
        }
    }
    // The sub header and the lines above leave one column, and the pairs from here on need two.
    g->columns(2, EVEN);
    // Label and value are built before present is tested, so promised_role_text and money also run
    // for a role or an amount of 0, and their result is then dropped.
    const auto row_if = [&](bool present, const std::string& label, const std::string& value) {
        if (!present)
            return;
        g->pair(label, value);
        any = true;
    };
    row_if(contract.promised_role != 0, "Promised Position / Role", promised_role_text(contract.promised_role));
    row_if(contract.no_trade != 0, "NO TRADE CLAUSE", "");
    // The amount decides, not the threshold: a minimum_pa of 400 without a bonus writes no row.
    row_if(contract.minimum_pa_bonus > 0, "Bonus for min. " + std::to_string(contract.minimum_pa) + " PA",
           money(contract.minimum_pa_bonus));
    row_if(contract.minimum_ip_bonus > 0, "Bonus for min. " + std::to_string(contract.minimum_ip) + " IP",
           money(contract.minimum_ip_bonus));
    row_if(contract.mvp_bonus > 0, "Hitter award bonus", money(contract.mvp_bonus));
    row_if(contract.cyyoung_bonus > 0, "Pitcher award bonus", money(contract.cyyoung_bonus));
    row_if(contract.allstar_bonus > 0, "All-Star bonus", money(contract.allstar_bonus));
    // Written as a pair with an empty value because the grid is on two columns by now.
    if (!any)
        g->pair("None", "");
}

// The human manager the user plays, his team id and his league when it
// deals in money.
struct USER_SIDE {
    // A null financial_league covers three cases at once: no manager, a manager without a league,
    // and a league without money. The buttons need to test just that pointer. The team id is
    // filled in apart from it.
    const HUMAN_MANAGER* manager = nullptr;
    int32_t team_id = 0;
    LEAGUE* financial_league = nullptr;
};

USER_SIDE user_side()
{
    USER_SIDE side;
    side.manager = current_database ? current_database->active_human_manager : nullptr;
    // Without a manager the side stays at its defaults, team 0 and no league, which switches off
    // both buttons and the signability row.
    if (!side.manager)
        return side;
    side.team_id = side.manager->team_id;
    // An id of 0 means no league, so the lookup is left out.
    LEAGUE* league = side.manager->league_id > 0 ? current_database->get_league(side.manager->league_id) : nullptr;
    if (league && league->rules_financials)
        side.financial_league = league;
    return side;
}

void fill_contract_grid(VIEW_GRID* g, const PLAYER_VIEW_HOST& host, PLAYER& player, const USER_SIDE& user)
{
    // Cases are settled in order, and the first three return after their lines: open free agent,
    // minor league contract, empty record. What follows can therefore count on a major league
    // contract of at least one year.
    const bool player_page = host.kind == PLAYER_VIEW_ON_PLAYER_PAGE;
    const PLAYER_CONTRACT& contract = player.contract;
    g->row = 0;
    g->header("Contract Information", true);
    // The flag alone does not make an open free agent. A draft-eligible, retired or career-ended
    // player falls through to whatever his contract record says. This comes first because a free
    // agent's empty minor league record would otherwise read "Minor League Contract".
    if (player.free_agent && !player.draft_eligible && !player.retired && !player.injury_career_ending) {
        g->line(STYLE_GRID_ENTRY, "Free Agent!");
        // The game screen's command 259 is a baserunning order: no offer
        // there. The club's foreigners count against the league's limits, as
        // on the contract page the button opens.
        if (player_page && user.financial_league &&
            user.financial_league->check_foreigner_rules(player.id, user.team_id, true, false))
            g->button(3, "Offer Contract", PLAYER_CODE_OFFER_CONTRACT);
        return;
    }
    // Tested before the years, so a minor league record with no years still reads "Minor League
    // Contract" and not "NO CONTRACT SIGNED".
    if (!contract.is_major) {
        if (contract.major_league_option) {
            // The sentence is spread over several rows because cell() cuts a text that is wider
            // than its column. The first salary is what the one-year major league contract would
            // pay.
            g->line(STYLE_PANEL_PROFILE_LABEL, "Minor League contract with Major League option");
            g->line(STYLE_GRID_ENTRY_LEFT, "Becomes 1-year Major League contract worth");
            g->line(STYLE_GRID_ENTRY_LEFT, money(contract.salary[0]) + " if added to active/40-man roster.");
            g->line(STYLE_GRID_ENTRY_LEFT, "Player is granted free agency if not promoted");
            g->line(STYLE_GRID_ENTRY_LEFT, "before day 30 of the regular season.");
        } else {
            g->line(STYLE_GRID_ENTRY, "Minor League Contract");
        }
        return;
    }
    // The empty record (no years, no first season) is no contract: it has
    // no expiry or first season to name ("After -1 Season").
    if (contract.years == 0) {
        g->line(STYLE_GRID_ENTRY, "NO CONTRACT SIGNED");
        return;
    }
    g->columns(2, EVEN);
    g->pair("Contract Type", "Major League Contract");
    // The first season counts as a year of the contract: 2013 with one year ends after 2013 + 1 -
    // 1 = 2013.
    g->pair("Expires", "After " + std::to_string(contract.season_year + contract.years - 1) + " Season");
    LEAGUE* league = player.league_id > 0 ? get_parent_league(player.league_id, current_database) : nullptr;
    // current_year counts from 0, so this holds in the last season alone: one year with
    // current_year 0, or three with 2. Earlier there is no note.
    if (league && contract.years == contract.current_year + 1) {
        // Pre-arbitration is asked first and wins over both kinds of arbitration. A player who is
        // none of these gets an empty note and no row.
        const char* note = league->is_pre_arbitration(&player) ? "(Contract gets automatically renewed)"
                           : league->is_arbitration_eligible(&player) ||
                                   league->is_early_arbitration_eligible(&player, false)
                               ? "(New contract through arbitration)"
                               : "";
        if (*note) {
            g->line(g->value_style, note);
            // The note was a full-width line and left one column; the pairs below need two again.
            g->columns(2, EVEN);
        }
    }
    g->pair("Signed prior to", std::to_string(contract.season_year) + " Season");
    g->pair("Total guaranteed value when signed", money(contract.get_total_value()));
    g->pair("Total years when signed", years_count(contract.years));
    g->header("Remaining salaries", player_page);
    g->columns(2, WIDE_VALUE);
    // The years can be stored higher than the salary array is long, so the loop stops at the
    // array's end.
    const int32_t last = std::min<int32_t>(contract.years, PLAYER_CONTRACT_MAX_YEARS);
    // Starts at the running season and drops those already played: three years from 2013 with
    // current_year 1 list 2014 and 2015.
    for (int32_t year = contract.current_year; year < last; ++year)
        g->pair(std::to_string(contract.season_year + year) + " Season",
                std::string(option_mark(contract, year)) + " " + money(contract.salary[year]));
    g->header("Additional clauses & incentives", player_page);
    add_clauses(g, contract, false);
}

void fill_extension_grid(VIEW_GRID* g, const PLAYER_VIEW_HOST& host, const PLAYER& player, const USER_SIDE& user)
{
    // Follows the same steps as the contract grid, but nothing of an extension has been played
    // yet: the salaries run from its first year, and the seasons are named by ordinal instead of
    // by calendar year.
    const bool player_page = host.kind == PLAYER_VIEW_ON_PLAYER_PAGE;
    const PLAYER_CONTRACT& extension = player.contract_extension;
    g->row = 0;
    g->header("Contract Extension Information", true);
    // Zero years mean no extension. This is tested ahead of the contract's kind, the reverse of
    // the contract grid, so is_major has no say for an empty record.
    if (extension.years == 0) {
        g->line(STYLE_GRID_ENTRY, "NO EXTENSION SIGNED");
        // Only his own organisation talks extensions with him, and only
        // where money counts and players are not bound for life.
        if (player_page && player.team_id > 0 && user.financial_league && !user.financial_league->reserve_clause_era &&
            user.team_id > 0 && user.team_id == player.organization_id)
            g->button(3, "Negotiate Extension", PLAYER_CODE_EXTEND_CONTRACT);
        return;
    }
    if (!extension.is_major) {
        if (extension.major_league_option) {
            g->line(STYLE_GRID_ENTRY, "Minor League contract with Major League option");
            g->line(STYLE_GRID_ENTRY, "Becomes 1-year Major League contract worth a guaranteed " +
                                          money(extension.salary[0]) + " if promoted / added to 40-man roster.");
            g->line(STYLE_GRID_ENTRY,
                    "Player is granted free agency if not promoted before day 30 of the regular season.");
        } else {
            g->line(STYLE_GRID_ENTRY, "Minor League Contract");
        }
        return;
    }
    g->columns(2, EVEN);
    g->pair("Contract type", "Major League Contract");
    // The total takes in the signing bonus as well as the salaries, so it can be higher than the
    // sum of the rows below.
    g->pair("Total value", money(extension.get_total_value()));
    g->pair("Total years", years_count(extension.years));
    g->header("Salaries", player_page);
    g->columns(2, EVEN);
    // Keeps the loop inside the salary array, as in the contract grid.
    const int32_t years = std::min<int32_t>(extension.years, PLAYER_CONTRACT_MAX_YEARS);
    for (int32_t year = 0; year < years; ++year)
        g->pair(std::string(ordinal_text(year + 1)) + " Season",
                std::string(option_mark(extension, year)) + " " + money(extension.salary[year]));
    g->header("Additional clauses & incentives", player_page);
    add_clauses(g, extension, true);
}

// The league whose rules the roster rows follow: his league's top league,
// else his last league's, else his draft league.
LEAGUE* view_league_of(const PLAYER& player)
{
    // The first two steps climb to the top league, while the draft league is taken as it is. An id
    // of 0 skips its step, and a lookup that finds nothing passes on to the next. The result can
    // be null, which fill_roster_grid has to handle.
    LEAGUE* league = player.league_id > 0 ? get_parent_league(player.league_id, current_database) : nullptr;
    if (!league && player.last_league_id > 0)
        league = get_parent_league(player.last_league_id, current_database);
    if (!league && player.draft_league_id > 0)
        league = current_database->get_league(player.draft_league_id);
    return league;
}

std::string waiver_text(const PLAYER& player)
{
    std::string text;
    // A team id below 1 means nobody has claimed him. The days left then choose the wording: 0 has
    // cleared, 1 is tomorrow, and other counts are written out.
    if (player.claimed_team_id < 1) {
        text = player.days_on_waivers_left == 0   ? "CLEARED WAIVERS"
               : player.days_on_waivers_left == 1 ? "Clears waivers tomorrow"
                                                  : "Clears waivers in " +
                                                        std::to_string(player.days_on_waivers_left) + " days";
    } else {
        text = std::string("Claimed by ") + DATABASE::get_team_name(player.claimed_team_id, current_database, false) +
               ", " + std::to_string(player.days_on_waivers_left) + " Day(s) left";
    }
    // Added to either wording, claimed or not.
    if (player.irrevocable_waivers)
        text += " (Irrevocable)";
    return text;
}

// A draft prospect's demand and, before the draft, his signability for
// the user's club.
void add_prospect_rows(VIEW_GRID* g, const PLAYER_VIEW_HOST& host, const PLAYER& player, const LEAGUE& league,
                       const USER_SIDE& user)
{
    // A next_draft_type of 0 is read as the draft still being ahead.
    const bool before_draft = league.next_draft_type == 0;
    // "Slot" needs both the draft ahead and a player the user's club may draft. In the other cases
    // the row shows his own demand, such as $250,000.
    g->pair("Draft Bonus Demand",
            before_draft && player.is_draft_eligible(user.team_id) ? std::string("Slot") : money(player.amateur_value));
    // The signability is a figure for one club, so it needs a user with a team as well as the
    // league's signing rule and a draft to come.
    if (!league.advanced_draftee_signing || user.team_id <= 0 || !before_draft)
        return;
    // The game screen names the club in full (without its nickname).
    const std::string team = host.kind == PLAYER_VIEW_ON_PLAYER_PAGE
                                 ? DATABASE::get_team_abbreviation(user.team_id, current_database)
                                 : DATABASE::get_team_name(user.team_id, current_database, false);
    g->pair("Signability for " + team, negotiation_difficulty_text(player.get_signability_for_team(user.team_id)));
}

// Service time, Rule 5, waivers and options.
void add_service_rows(VIEW_GRID* g, const PLAYER_VIEW_HOST& host, const PLAYER& player, const LEAGUE& league)
{
    const int32_t days_a_year = league.rules_min_service_days;
    // The stored days are a career total, from which the full years are taken off: 1850 days with
    // 10 years of 172 leave 1850 - 1720 = 130.
    g->pair("Major League Service Time",
            service_text(player.mlb_service_years, player.mlb_service_days - player.mlb_service_years * days_a_year));
    g->pair("Major League Service This Year", std::to_string(player.mlb_service_days_this_year) + " Days");
    if (league.rules_secondary_roster_limit > 0)
        g->pair("Time on Secondary Roster",
                service_text(player.secondary_service_years,
                             player.secondary_service_days - player.secondary_service_years * days_a_year));
    // Unlike the two totals above, the days here are this year's count and need no subtraction.
    g->pair("Time as a Professional", service_text(player.pro_service_years, player.pro_service_days_this_year));
    // With three protected years, 0 and 1 professional years are ineligible, as 1 and 2 are below
    // 3. From 2 years on the secondary roster decides between protected and eligible.
    if (league.rules_rule_5)
        g->pair("Rule 5 Draft Eligibility",
                player.pro_service_years + 1 < player.years_protected_from_rule_5
                    ? "Ineligible(less than " + std::to_string(player.years_protected_from_rule_5) + " pro years)"
                : player.is_on_secondary ? std::string("Protected (on secondary roster)")
                                         : std::string("ELIGIBLE"));
    if (player.is_on_waivers)
        g->pair("Waiver Status", waiver_text(player));
    if (league.rules_minor_league_options) {
        constexpr int16_t OPTION_YEARS = 3;
        // One option used leaves 3 - 1 = 2. Once all three are gone, the wording depends on
        // whether the last was used this year: "Last option year" if so, "Out of option years" if
        // not.
        g->pair("Minor League Options",
                player.options_used < OPTION_YEARS
                    ? std::to_string(OPTION_YEARS - player.options_used) + " option year(s) left"
                    : option_years_text(player.options_used, player.option_used_this_year != 0));
        if (host.kind == PLAYER_VIEW_ON_PLAYER_PAGE)
            g->pair("Option used this Season?", player.option_used_this_year ? "YES" : "No");
    }
}

// Arbitration with its estimate, minor league free agency and the
// compensation type he would carry as a free agent.
void add_contract_status_rows(VIEW_GRID* g, PLAYER& player, LEAGUE* league)
{
    const int32_t service = player.mlb_service_years;
    const int32_t arbitration_years = league->rules_salary_arbitration_minimum_years;
    const int32_t free_agency_years = league->rules_fa_minimum_years;
    // A league with no minimum set for arbitration gets neither the status nor the estimate.
    if (arbitration_years > 0) {
        const bool early = league->is_early_arbitration_eligible(&player, false);
        g->pair("Salary Arbitration Status", arbitration_text(service, arbitration_years, free_agency_years, early));
        // The estimate starts a year ahead of arbitration and ends with the last year before free
        // agency: with minimums of 3 and 6 it covers 2 to 5 years of service. Early eligibility
        // brings it in outside that range too.
        if (early || (service >= arbitration_years - 1 && service <= free_agency_years - 1)) {
            // The league drafts the renewal into this local record, from which just the first
            // salary is shown.
            PLAYER_CONTRACT renewal;
            league->create_renewal_contract(&player, &renewal, false);
            g->pair("Arbitration Estimate", money(renewal.salary[0]));
        }
    }
    const PLAYER_CONTRACT& contract = player.contract;
    const bool extended = player.contract_extension.years != 0;
    const int32_t minor_free_agency_years = league->rules_minor_league_fa_minimum_years;
    // An empty record passes the contract test, as 0 >= 0. "Not eligible" needs both differences
    // below the league's years: with 6 required, 6 professional years less 1 on the secondary
    // roster and less 1 in the majors give 5 and 5. Without the secondary year the first becomes 6
    // and he is eligible.
    if (minor_free_agency_years > 0 && !player.is_on_secondary && !contract.is_major &&
        contract.current_year >= contract.years && !extended)
        g->pair("Minor League Free Agency Eligibility",
                player.pro_service_years - player.secondary_service_years < minor_free_agency_years &&
                        player.pro_service_years - player.mlb_service_years < minor_free_agency_years
                    ? "Not eligible"
                    : "Eligible after this season");
    // Holds from the contract's last season on, and an extension rules it out. The league must
    // also have a draft and compensation, without which the type has no use.
    if (free_agency_years > 0 && service >= free_agency_years && contract.current_year >= contract.years - 1 &&
        !extended && league->rules_amateur_draft && league->rules_fa_compensation) {
        // A stored type wins. When it is 0 and he is not yet a free agent the league works one
        // out; a free agent's 0 stays and reads "No Compensation".
        int32_t type = player.free_agent_type;
        if (type == 0 && !player.free_agent)
            type = league->get_free_agent_type(player.id);
        g->pair("Free Agent Type after Season", listed(COMPENSATION, type));
    }
}

void fill_roster_grid(VIEW_GRID* g, const PLAYER_VIEW_HOST& host, PLAYER& player, const USER_SIDE& user)
{
    g->row = 0;
    g->header("Roster Status Information", true);
    g->columns(2, WIDE_VALUE);
    if (player.rehab_days_left > 0)
        g->pair("Rehab Time Left", std::to_string(player.rehab_days_left) + " Day(s)");
    LEAGUE* league = view_league_of(player);
    // The league is tested in the condition itself because these rows come before the null check
    // below, ahead of the expectation that a player without a league gets too.
    if (player.free_agent && player.draft_league_id > 0 && player.draft_eligible && league &&
        league->rules_financials)
        add_prospect_rows(g, host, player, *league, user);
    g->pair("Player Expectation", listed(EXPECTATIONS, player.expectation - 1));
    if (!league) {
        g->pair("No matching league found!", "");
        return;
    }
    if (league->rules_trading)
        g->pair("Trade Availability", listed(TRADE_STATUS, player.trade_status));
    // Without money in the league the rest does not apply.
    if (!league->rules_financials)
        return;
    add_service_rows(g, host, player, *league);
    add_contract_status_rows(g, player, league);
}

}  // namespace

PLAYER_CONTRACT_VIEW_LAYOUT add_player_contract_view(const PLAYER_VIEW_HOST& host, PLAYER& player)
{
    PLAYER_CONTRACT_VIEW_LAYOUT layout;
    // Without a content area or a database nothing is built, and the caller gets a layout of
    // zeros.
    if (!host.content || !current_database)
        return layout;
    const int32_t w = host.width;
    const int32_t h = host.height;
    const int16_t r = gs_grid_row_height;
    // The upper grids take their height from the details block's rows; a host that names no count
    // gets the default.
    const int32_t n = host.details_rows > 0 ? host.details_rows : PERSONAL_DETAILS_ROWS;
    // The gaps are 4 pixels. With a width of 1000 and a left column of 300, left is 304 and the
    // column width 700 / 2 - 4 = 346: the contract runs from 304 to 650 and the extension from 654
    // to 999.
    layout.left = host.left_column_width + 4;
    layout.column_width = (w - host.left_column_width) / 2 - 4;
    layout.lower_top = n * r + 4;
    const int32_t l = layout.left;
    const int32_t c = layout.column_width;
    const WM_STYLE_SET* fixed_top = skin_style(STYLE_GRID_DEFAULT_FIXED_TOP);
    const WM_STYLE_SET* scroll = skin_style(STYLE_TABLE_SCROLLBAR);
    const USER_SIDE user = user_side();

    // The grids join the content in the order contract, extension, roster, and the tests tell them
    // apart by it. One that could not be made is skipped without stopping the others.
    VIEW_GRID contract{create_styled_grid_with_background(host.content, int16_t(l), 0, int16_t(l + c), int16_t(n * r),
                                                          1, ONE, int16_t(n), fixed_top, scroll)};
    if (contract.grid) {
        fill_contract_grid(&contract, host, player, user);
        host.content->add_child(contract.grid, true);
    }
    VIEW_GRID extension{create_styled_grid_with_background(host.content, int16_t(l + c + 4), 0, int16_t(w - 1),
                                                           int16_t(n * r), 1, ONE, int16_t(n), fixed_top, scroll)};
    if (extension.grid) {
        fill_extension_grid(&extension, host, player, user);
        host.content->add_child(extension.grid, true);
    }
    const int32_t top = layout.lower_top;
    // Whole rows that fit under the upper grids, with a row height of 0 kept out of the division:
    // 600 high with top 204 and rows of 20 gives 395 / 20 = 19. The grid below asks for at least
    // one.
    const int32_t rows = r > 0 ? (h - top - 1) / r : 1;
    VIEW_GRID roster{create_styled_grid_with_background(host.content, int16_t(l), int16_t(top), int16_t(w - 1),
                                                        int16_t(h - 1), 1, ONE, int16_t(rows > 0 ? rows : 1),
                                                        skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT), scroll),
                     STYLE_GRID_ENTRY_LEFT};
    if (roster.grid) {
        fill_roster_grid(&roster, host, player, user);
        host.content->add_child(roster.grid, true);
    }
    return layout;
}

void PLAYER_PAGE::create_contract_view()
{
    // The page holds just an id, so the player is looked up anew for every build, and an id that
    // finds nobody leaves the page without this view.
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame)
        return;
    add_player_page_personal_details(this);
    const PLAYER_CONTRACT_VIEW_LAYOUT layout = add_player_contract_view(view_host(), *player);
    // The views after this one in the same build start where its grids do.
    layout_x = layout.left;
    // Written after the view is built, since the host it was placed by is taken beforehand.
    left_column_width = layout.column_width;
    lower_band_top = layout.lower_top;
}
