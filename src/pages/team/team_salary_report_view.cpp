// The team screen's salary report: the club's spending against the rest
// of its league in three columns of equal width. The first holds the
// payroll and salary averages, the best-paid players, the payroll by
// roster and the most popular players; the second what the club pays per
// win, loss, run, run allowed and VORP, and its most and least
// cost-effective players; the third the attendance
// (team_attendance_block.cpp). The view only reads the model.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "pages/team/team_salary_ranks.h"
#include "pages/team/team_salary_report_view.h"
#include "pages/team/team_view_notice.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"

namespace {

// Fills the columns from top to bottom by a row counter: the helpers that write a whole row move
// it on, while add_player_line, add_label and add_value leave that to their caller. The
// league-wide rows gather one value for each of the league's clubs and let league_rank place the
// shown club among them. The rosters all pass through one shared list, team.player_list, which the
// team's build calls refill, so its contents must be copied or summed before the next build.
// Without a league that has financials, a notice takes the place of all columns and toolbar
// buttons.
constexpr int32_t COLUMN_GAP = 4;
constexpr int32_t SHOWN_PLAYERS = 5;
constexpr int16_t TWO_EQUAL[] = {1, 1};
// Matches the order in which add_ranked_row fills its cells: label, rank, value.
constexpr int16_t RANKED[] = {3, -40, 2};
constexpr int16_t PLAYER_AND_VALUE[] = {5, 3};

// What a team's cost is measured by.
enum COST_STATISTIC : int32_t { COST_PER_WIN, COST_PER_LOSS, COST_PER_RUN, COST_PER_RUN_ALLOWED, COST_PER_VORP };
struct COST_ROW {
    const char* label;
    COST_STATISTIC statistic;
};
// The order here is the order of the rows on screen. A new row needs its own case in
// team_statistic, because a statistic without one falls into the default branch and is costed by
// VORP.
constexpr COST_ROW COST_ROWS[] = {
    {"Cost per Win", COST_PER_WIN},   {"Cost per Loss", COST_PER_LOSS},
    {"Cost per Run", COST_PER_RUN},   {"Cost per RA", COST_PER_RUN_ALLOWED},
    {"Cost per VORP", COST_PER_VORP},
};

// The text comes back as a plain pointer, so callers hand it straight to a cell or copy it into a
// std::string before they format another amount. The amount is 64 bits wide because sums over a
// roster or a league are passed as well as single salaries.
const char* money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

std::vector<TEAM*> league_teams(const LEAGUE& league)
{
    PTRARRAY list;
    league.get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)))
            teams.push_back(team);
    return teams;
}

// Copies the pointers out and drops null entries. The copy stays valid when the source list is
// refilled, which build_general_column relies on; the players themselves still belong to the
// database.
std::vector<PLAYER*> players_of(const PTRARRAY& list)
{
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(list.get(i)))
            players.push_back(player);
    return players;
}

// Sums in 64 bits, as a large roster's salaries could pass the 32-bit limit of about 2.1 billion.
// A player without a major-league contract adds 0.
int64_t major_salaries(const PTRARRAY& list)
{
    int64_t sum = 0;
    for (const PLAYER* player : players_of(list))
        sum += player->get_current_salary();
    return sum;
}

// The player's season VORP for a team of a league (0: any), batting and
// pitching.
double season_vorp(PLAYER& player, int32_t league_id, int32_t team_id, bool batting, bool pitching)
{
    double vorp = 0;
    if (batting) {
        // The calculation leaves its result in the player's own batting_totals, replacing what was
        // there, so the VORP has to be read before anything else recalculates the same player. The
        // pitching half below works alike.
        player.calc_batting_stats(league_id, 0, team_id, SPLIT_REGULAR_SEASON, -1);
        vorp += player.batting_totals.vorp;
    }
    if (pitching) {
        player.calc_pitching_stats(league_id, 0, team_id, SPLIT_REGULAR_SEASON, -1);
        vorp += player.pitching_totals.vorp;
    }
    return vorp;
}

double team_statistic(TEAM& team, COST_STATISTIC statistic)
{
    switch (statistic) {
    case COST_PER_WIN: return team.standing.w;
    case COST_PER_LOSS: return team.standing.l;
    case COST_PER_RUN: return team.season_stats.batting.r;
    case COST_PER_RUN_ALLOWED: return team.season_stats.pitching.r;
    // Goes through the whole database rather than the club's roster: the team id given to
    // season_vorp picks the share earned for this club, so a player who has since left still
    // counts. This pass runs once for each club of the league, which makes it by far the costliest
    // of the statistics.
    default: {
        double vorp = 0;
        const PTRARRAY& players = current_database->players;
        for (int32_t i = 0; i < players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(players.get(i)))
                vorp += season_vorp(*player, 0, team.team_id, true, true);
        return vorp;
    }
    }
}

// The player's button: his place in the list, his position and his name.
void add_player_line(WM_GRID* grid, int32_t row, int32_t place, const PLAYER& player)
{
    // The place is the player's rank in the sorted list and not the grid row, which also counts
    // headings and notes. Place 1 for a shortstop gives "1) SS Al Rich".
    const std::string text = std::to_string(place) + ") " + player_position_text(player) + " " +
                             player.get_full_name(false).c_str();
    // The button carries the player's id, not his place or a pointer, so a click still names the
    // right player whatever happened to the sorted list.
    grid->add_button_cell(0, row, text.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), &app_global_event,
                          widget_code(LINK_PLAYER), player.id, WM_BUTTON_EVENT_CLICK);
}

void add_label(WM_GRID* grid, int32_t column, int32_t row, const char* text)
{
    grid->add_text_cell(column, row, skin_style(STYLE_PANEL_PROFILE_LABEL), text);
}

void add_value(WM_GRID* grid, int32_t column, int32_t row, const char* text)
{
    grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY_RIGHT), text);
}

void add_ranked_row(WM_GRID* grid, int32_t* row, const char* label, const LEAGUE_RANK& rank, const char* value)
{
    // The layout is set before the cells because rows with different columns share one grid. The
    // counter moves only with the last cell, so all three land on the same row.
    set_salary_row_layout(grid, SALARY_ROW_RANKED);
    add_label(grid, 0, *row, label);
    grid->add_text_cell(1, *row, skin_style(STYLE_GRID_ENTRY), league_rank_text(rank).c_str());
    add_value(grid, 2, (*row)++, value);
}

void add_pair_row(WM_GRID* grid, int32_t* row, const char* label, const char* value)
{
    set_salary_row_layout(grid, SALARY_ROW_TWO_EQUAL);
    add_label(grid, 0, *row, label);
    add_value(grid, 1, (*row)++, value);
}

// Highest salary first (a salary counts only on a major-league contract);
// two players without one by their free-agent compensation class, then by
// name, then by id.
bool paid_more(const PLAYER* a, const PLAYER* b)
{
    const int32_t sa = a->get_current_salary(), sb = b->get_current_salary();
    if (sa != sb)
        return sa > sb;
    // The salaries are equal at this point, so testing one for zero covers both. Two players on
    // the same real salary skip this step and go straight to their names.
    if (sa == 0 && a->fa_compensation_class != b->fa_compensation_class)
        return a->fa_compensation_class > b->fa_compensation_class;
    if (const int by_name = compare_persons_by_name(a, b, 0); by_name != 0)
        return by_name < 0;
    // Ids settle what is left, so two different players never compare as equal and the list comes
    // out the same on each build.
    return a->id < b->id;
}

// Orders by popularity score, then by talent, then by id. The last step puts the higher id first,
// the reverse of paid_more; it keeps the order strict, as std::sort requires.
bool more_popular(const PLAYER* a, const PLAYER* b)
{
    const int32_t pa = popularity_score(*a), pb = popularity_score(*b);
    if (pa != pb)
        return pa > pb;
    if (a->values.talent_value != b->values.talent_value)
        return a->values.talent_value > b->values.talent_value;
    return a->id > b->id;
}

WM_GRID* column_grid(PANEL_FRAME* frame, const SALARY_REPORT_COLUMN& column, int32_t height, int32_t rows)
{
    // The right and bottom edges are inclusive, hence the - 1: a column at 300 with a width of 296
    // covers 300 to 595. At least one row is asked for, even when the frame is lower than a single
    // row.
    WM_GRID* grid = create_styled_grid_with_background(
        frame, clamp16(column.left), 0, clamp16(column.left + column.width - 1), clamp16(height - 1), 1, nullptr,
        clamp16(std::max(rows, 1)), skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    // The grid may be null, and the column builders check for that and leave their column empty.
    if (grid)
        frame->add_child(grid, true);
    return grid;
}

void build_general_column(PANEL_FRAME* frame, const SALARY_REPORT_COLUMN& column, int32_t height, TEAM& team,
                          const LEAGUE& league)
{
    WM_GRID* grid = column_grid(frame, column, height, height / team_view_row_height());
    if (!grid)
        return;
    int32_t row = 0;
    add_salary_heading(grid, &row, "General Information");
    std::vector<RANKED_TEAM> payrolls;
    int64_t total = 0;
    for (TEAM* other : league_teams(league)) {
        // Each club's payroll serves twice, as its entry in the ranking and as its part of the
        // league total, so the rank and the average rest on the same figures.
        const int32_t payroll = other->compute_player_payroll();
        payrolls.push_back({other->team_id, double(payroll)});
        total += payroll;
    }
    const int32_t payroll = team.compute_player_payroll();
    // The true ranks the highest payroll first, while the cost rows pass false to rank the lowest
    // first.
    add_ranked_row(grid, &row, "Player Payroll", league_rank(payrolls, team.team_id, true), money(payroll));
    // The check avoids a division by zero when the league lists no clubs. Payrolls of 15,000,000,
    // 0 and 0 would give an average of 5,000,000.
    const double average = payrolls.empty() ? 0.0 : std::round(double(total) / double(payrolls.size()));
    add_pair_row(grid, &row, "League Average Payroll", money(int64_t(average)));
    add_pair_row(grid, &row, "Average Player Salary", money(team.compute_average_salary()));
    add_pair_row(grid, &row, "League Average Salary", money(league.average_major_league_salary()));

    team.build_organization_list();
    // This copy has to be taken now: the roster sums further down refill team.player_list, and the
    // popularity list still needs the whole organisation after them.
    std::vector<PLAYER*> organisation = players_of(team.player_list);
    add_salary_heading(grid, &row, "Highest Paid Players");
    std::vector<PLAYER*> paid = organisation;
    std::sort(paid.begin(), paid.end(), paid_more);
    set_salary_row_layout(grid, SALARY_ROW_PLAYER);
    for (int32_t i = 0; i < std::min<int32_t>(SHOWN_PLAYERS, int32_t(paid.size())); ++i) {
        add_player_line(grid, row, i + 1, *paid[size_t(i)]);
        // The salary cell closes the row, so the counter moves here and not in add_player_line.
        add_value(grid, 1, row++, money(paid[size_t(i)]->get_current_salary()));
    }

    add_salary_heading(grid, &row, "Payroll by Roster");
    // Each build call replaces the contents of team.player_list, so each sum must directly follow
    // its own build. Swapping the steps would print one roster's pay under another's label.
    team.build_active_list(false);
    add_pair_row(grid, &row, "Active Roster", money(major_salaries(team.player_list)));
    team.build_60_day_dl_list();
    add_pair_row(grid, &row, "Disabled List", money(major_salaries(team.player_list)));
    // Either branch adds exactly one row, so the sections below start at the same place with or
    // without affiliates.
    if (team.has_affiliates()) {
        team.build_affiliates_list();
        add_pair_row(grid, &row, "Minor Leagues", money(major_salaries(team.player_list)));
    } else {
        team.build_reserve_list();
        add_pair_row(grid, &row, "Reserve Roster", money(major_salaries(team.player_list)));
    }

    add_salary_heading(grid, &row, "Most Popular Players");
    std::vector<PLAYER*> popular = organisation;
    std::sort(popular.begin(), popular.end(), more_popular);
    set_salary_row_layout(grid, SALARY_ROW_PLAYER);
    // These rows have no value cell, so the counter moves on with the player's button. The second
    // column stays empty.
    for (int32_t i = 0; i < std::min<int32_t>(SHOWN_PLAYERS, int32_t(popular.size())); ++i)
        add_player_line(grid, row++, i + 1, *popular[size_t(i)]);
}

void build_cost_rows(WM_GRID* grid, int32_t* row, TEAM& team, const LEAGUE& league)
{
    const std::vector<TEAM*> teams = league_teams(league);
    for (const COST_ROW& cost : COST_ROWS) {
        std::vector<RANKED_TEAM> values;
        // Stays at NO_COST, and so shows a dash, if the shown club is not among the league's
        // clubs.
        double shown = NO_COST;
        for (TEAM* other : teams) {
            // The cost rests on the player expenses booked in the finances, not on the payroll of
            // the first column. Expenses of 10,000,000 over 40 losses give 250,000 per loss. A
            // statistic of zero gives NO_COST instead of a division by zero.
            const double value = cost_per(other->finances.player_expenses, team_statistic(*other, cost.statistic));
            values.push_back({other->team_id, value});
            if (other == &team)
                shown = value;
        }
        // The exact comparison works because NO_COST is a marker passed on unchanged, not the
        // result of a calculation.
        const std::string text = shown == NO_COST ? std::string("-") : money(int64_t(std::round(shown)));
        // The lowest cost ranks first, and clubs without a cost come after those with one and
        // share their place.
        add_ranked_row(grid, row, cost.label, league_rank(values, team.team_id, false), text.c_str());
    }
}

struct VALUED_PLAYER {
    PLAYER* player;
    double value;
};

void build_cost_effective_rows(WM_GRID* grid, int32_t* row, TEAM& team, const LEAGUE& league)
{
    // The list is built again because the roster sums of the first column left another roster in
    // team.player_list.
    team.build_organization_list();
    std::vector<VALUED_PLAYER> candidates;
    for (PLAYER* player : players_of(team.player_list)) {
        const int32_t salary = player->get_current_salary();
        // Leaves out players without a major-league salary, who would otherwise cause a division
        // by zero below.
        if (salary <= 0)
            continue;
        const bool pitcher = player->position == 1;
        // Counts only the side of the game that belongs to the player's position: a pitcher's
        // batting and a fielder's pitching are left out. Team 0 takes in what he did for other
        // clubs of this league too.
        const double vorp = season_vorp(*player, team.league_id, 0, !pitcher, pitcher);
        // The VORP bought by one minimum salary. A VORP of 20 on a salary of 2,000,000 with a
        // minimum of 500,000 gives 20 / 2,000,000 * 500,000 = 5.
        candidates.push_back({player, vorp / double(salary) * double(league.rules_minimum_salary)});
    }
    std::sort(candidates.begin(), candidates.end(), [](const VALUED_PLAYER& a, const VALUED_PLAYER& b) {
        return a.value != b.value ? a.value > b.value : a.player->id < b.player->id;
    });
    set_salary_row_layout(grid, SALARY_ROW_PLAYER);
    // The places count from 1, and 0 stands for the gap between the two ends of the list. Seven
    // candidates give 1 to 5, the gap, then 3 to 7, so a short list can show the same player
    // twice.
    for (int32_t place : cost_effective_positions(int32_t(candidates.size()))) {
        if (place == 0) {
            grid->add_text_cell(0, (*row)++, skin_style(STYLE_GRID_ENTRY_LEFT), "...");
            continue;
        }
        const VALUED_PLAYER& shown = candidates[size_t(place - 1)];
        add_player_line(grid, *row, place, *shown.player);
        add_value(grid, 1, (*row)++, decimal_to_text(1, shown.value).c_str());
    }
}

void build_efficiency_column(PANEL_FRAME* frame, const SALARY_REPORT_COLUMN& column, int32_t height, TEAM& team,
                             const LEAGUE& league)
{
    WM_GRID* grid = column_grid(frame, column, height, height / team_view_row_height());
    if (!grid)
        return;
    int32_t row = 0;
    add_salary_heading(grid, &row, "Team Cost Efficiency");
    // The heading has just left the grid in its one-column layout, which this note relies on. With
    // the heading in row 0 and the note in row 1, the cost rows take 2 to 6 and the players start
    // at row 9.
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT), "Measured by Player Expenses / Statistic");
    build_cost_rows(grid, &row, team, league);
    add_salary_heading(grid, &row, "Most & Least Cost Effective Players");
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT),
                        "Measured by VORP / Salary * League Min Salary");
    build_cost_effective_rows(grid, &row, team, league);
}

}  // namespace

void set_salary_row_layout(WM_GRID* grid, SALARY_ROW_LAYOUT layout)
{
    switch (layout) {
    case SALARY_ROW_ONE: grid->set_columns(1, nullptr); break;
    case SALARY_ROW_TWO_EQUAL: grid->set_columns(2, TWO_EQUAL); break;
    case SALARY_ROW_RANKED: grid->set_columns(3, RANKED); break;
    case SALARY_ROW_PLAYER: grid->set_columns(2, PLAYER_AND_VALUE); break;
    }
}

// Leaves the grid in the one-column layout, so the rows that follow must set their own unless they
// want a single cell. The text is upper-cased in a copy, as callers pass literals.
void add_salary_heading(WM_GRID* grid, int32_t* row, const char* text)
{
    KELM_STRING shown(text);
    shown.to_upper();
    set_salary_row_layout(grid, SALARY_ROW_ONE);
    grid->add_text_cell(0, (*row)++, skin_style(STYLE_GRID_TITLE_LEFT), shown.c_str());
}

void TEAM_PAGE::create_player_salary_report_view()
{
    if (!team || !frame || !current_database)
        return;
    const LEAGUE* league = current_database->get_league(team->league_id);
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    // Returns before the toolbar is filled, so a league without financials offers neither the
    // report button nor the editor.
    if (!league || !league->rules_financials) {
        add_team_view_notice(frame, 0, width, 1, "No financials in this league!");
        return;
    }
    if (auto* report = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                       .caption = "Player Salary Report",
                                                                       .code = TEAM_CODE_PLAYER_SALARY_REPORT}))
        frame->add_toolbar_button(report);
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    if (manager && manager->has_commissioner_rights())
        if (auto* edit = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                         .caption = "Edit Financials",
                                                                         .code = TEAM_CODE_EDIT_FINANCES}))
            frame->add_toolbar_button(edit);
    // A width of 902 gives thirds of 300: the columns start at 0, 300 and 600 and are 296 wide,
    // each with a gap of 4 after it. The 2 left over by the division stay unused at the right
    // edge.
    const int32_t third = width / 3;
    const int32_t column_width = third - COLUMN_GAP;
    build_general_column(frame, {0, column_width}, height, *team, *league);
    build_efficiency_column(frame, {third, column_width}, height, *team, *league);
    build_attendance_block(frame, {2 * third, column_width}, height, *team, *league);
}
