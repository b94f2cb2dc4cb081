// The Hall of Fame tables and the recently retired on the history page:
// one row per player with his career in this league and his awards here.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_trans.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "pages/league/league_history_cells.h"
#include "pages/league/league_history_page.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/skin.h"

namespace {

// The three heading tables share this width. The value functions below return 21 texts each, one
// fewer, because column 0 is the name button.
constexpr int32_t TABLE_COLUMNS = 22;
constexpr uint8_t TRANSACTION_RETIREMENT = 6;

// The order must follow hitter_values shifted by one: heading 1, "Inducted", stands over value 0.
// The same holds for the other two tables and their functions, and nothing checks it at run time.
constexpr const char* HITTER_HEADINGS[TABLE_COLUMNS] = {
    "Player", "Inducted", "G",   "AB",  "R",   "H",   "2B",   "3B", "HR", "RBI", "BB",
    "K",      "SB",       "CS",  "AVG", "OBP", "SLG", "OPS", "VORP", "AS", "GG",  "MVP"};
// "CYY" is the column's heading as the table has always had it.
constexpr const char* PITCHER_HEADINGS[TABLE_COLUMNS] = {
    "Player", "Inducted", "G",   "GS",  "W",    "L",    "SV",   "IP",   "HA",  "HRA", "BB",
    "K",      "CG",       "SHO", "K/9", "BB/9", "WHIP", "VORP", "WIN%", "ERA", "AS",  "CYY"};
// The BB and K that follow IP are taken from the pitching totals, unlike the batting figures to
// the left of W.
constexpr const char* RETIRED_HEADINGS[TABLE_COLUMNS] = {
    "Player", "Team", "Retired", "Pos", "G",   "H",  "HR", "RBI", "SB", "AVG", "OBP",
    "SLG",    "W",    "L",       "SV",  "IP",  "BB", "K",  "ERA", "AS", "GG",  "MVP/CY"};

std::string number(int32_t value)
{
    return std::to_string(value);
}

// The part after the point is ipf written as it is, not a decimal fraction: ip 200 with ipf 1
// reads "200.1".
std::string innings(const PITCHING_STATS& p)
{
    return std::to_string(p.ip) + "." + std::to_string(p.ipf);
}

int32_t awards(const PLAYER& player, int32_t league_id, int32_t award_id)
{
    return player.count_awards(0, league_id, award_id);
}

// Reads batting_totals as they stand, so calc_career_batting_stats must have run for this league
// just before. Otherwise the row would show whatever the last calculation left there.
std::vector<std::string> hitter_values(const PLAYER& player, int32_t league_id)
{
    const BATTING_STATS& b = player.batting_totals;
    return {number(player.inducted), number(b.g),      number(b.ab),     number(b.r),
            number(b.h),             number(b.d),      number(b.t),      number(b.hr),
            number(b.rbi),           number(b.bb),     number(b.k),      number(b.sb),
            number(b.cs),            decimal_to_text(3, b.avg), decimal_to_text(3, b.obp),
            decimal_to_text(3, b.slg), decimal_to_text(3, b.ops), decimal_to_text(1, b.vorp),
            number(awards(player, league_id, AWARD_ALLSTAR)), number(awards(player, league_id, AWARD_DEFENSE)),
            number(awards(player, league_id, AWARD_HITTER))};
}

// Depends in the same way on calc_career_pitching_stats, which fills pitching_totals.
std::vector<std::string> pitcher_values(const PLAYER& player, int32_t league_id)
{
    const PITCHING_STATS& p = player.pitching_totals;
    return {number(player.inducted), number(p.g),   number(p.gs),  number(p.w),   number(p.l),
            number(p.s),             innings(p),    number(p.ha),  number(p.hra), number(p.bb),
            number(p.k),             number(p.cg),  number(p.sho), decimal_to_text(2, p.k9),
            decimal_to_text(2, p.bb9), decimal_to_text(2, p.whip), decimal_to_text(1, p.vorp),
            decimal_to_text(3, p.winp), decimal_to_text(2, p.era),
            number(awards(player, league_id, AWARD_ALLSTAR)), number(awards(player, league_id, AWARD_PITCHER))};
}

// Mixes both sets of totals, so both career calculations must come first. Pitchers and position
// players share this one table.
std::vector<std::string> retired_values(const PLAYER& player, int32_t league_id)
{
    const BATTING_STATS& b = player.batting_totals;
    const PITCHING_STATS& p = player.pitching_totals;
    const char* team = DATABASE::get_team_abbreviation(player.last_organization_id, current_database);
    const int32_t position = player.position;
    // A missing or empty abbreviation and a position outside 1 to 13 both show as "-". Games are
    // the larger of the two counts, since a sum would count a game twice if he both batted and
    // pitched in it: 30 and 200 show as 200.
    return {team && team[0] ? team : "-",
            number(player.retirement_year),
            position >= 1 && position <= 13 ? position_text(position) : "-",
            number(std::max(b.g, p.g)),
            number(b.h), number(b.hr), number(b.rbi), number(b.sb),
            decimal_to_text(3, b.avg), decimal_to_text(3, b.obp), decimal_to_text(3, b.slg),
            number(p.w), number(p.l), number(p.s), innings(p), number(p.bb), number(p.k),
            decimal_to_text(2, p.era),
            number(awards(player, league_id, AWARD_ALLSTAR)), number(awards(player, league_id, AWARD_DEFENSE)),
            number(awards(player, league_id, AWARD_HITTER) + awards(player, league_id, AWARD_PITCHER))};
}

// Here left_count includes the name column, while left_values in add_player_row starts after it.
// The retired table therefore passes 3 here and 2 there for the same columns.
void add_headings(WM_GRID* grid, const char* const* headings, int32_t left_count)
{
    for (int32_t c = 0; c < TABLE_COLUMNS; ++c)
        grid->add_text_cell(c, 0, skin_style(c < left_count ? STYLE_GRID_TITLE_LEFT : STYLE_GRID_TITLE_SMALL_RIGHT),
                            headings[c]);
}

// The name button, then the values from column 1; the first left_values of
// them are text columns.
void add_player_row(WM_GRID* grid, int32_t row, const PLAYER& player, const std::vector<std::string>& values,
                    int32_t left_values)
{
    // The player's id serves both the link and its menu.
    history_link_cell(grid, 0, row, player.get_full_name(true).c_str(), STYLE_GRID_ENTRY_BUTTON, LINK_PLAYER,
                      player.id, LINK_PLAYER_MENU, player.id);
    // Value i lands in column i + 1, so the vector must not be longer than TABLE_COLUMNS - 1.
    for (size_t i = 0; i < values.size(); ++i)
        grid->add_text_cell(int32_t(i + 1), row,
                            skin_style(int32_t(i) < left_values ? STYLE_GRID_ENTRY_LEFT : STYLE_GRID_ENTRY_SMALL_RIGHT),
                            values[i].c_str());
}

// Two persons who compare as equal give false both ways, as the standard sort requires, and
// stable_sort then leaves them in the order they were found.
bool by_name(const PLAYER* a, const PLAYER* b)
{
    return compare_persons_by_name(a, b, 0) < 0;
}

}  // namespace

// Position 1 counts as pitcher and any other value as position player, so the two tables share no
// player. The result points at the database's own players, and it is empty when no database is
// open.
std::vector<PLAYER*> hall_of_famers(int32_t league_id, bool pitchers)
{
    std::vector<PLAYER*> found;
    if (!current_database)
        return found;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        // Both sides of the last test are true or false. With pitchers set, position 1 gives true
        // != true and stays, while position 6 gives false != true and is skipped.
        if (!player || player->deleted || !player->hall_of_fame || (player->position == 1) != pitchers)
            continue;
        if (player->has_stats_in_league(league_id))
            found.push_back(player);
    }
    std::stable_sort(found.begin(), found.end(), by_name);
    return found;
}

// The names come from the league's transaction lines, not from a search for retired players. A
// line whose player is no longer found in the database is passed over.
std::vector<PLAYER*> recently_retired(const LEAGUE& league)
{
    std::vector<PLAYER*> found;
    if (!current_database)
        return found;
    // The walk runs from the last line to the first, but the sort below decides the final order;
    // the walk matters for players that compare as equal.
    for (int32_t i = league.transactions.count - 1; i >= 0; --i) {
        auto* line = static_cast<const LEAGUE_TRANS*>(league.transactions.get(i));
        if (!line || line->type != TRANSACTION_RETIREMENT)
            continue;
        if (PLAYER* player = current_database->get_player(line->player_id))
            found.push_back(player);
    }
    // Groups the players by their last organization, higher ids first, and by name within a group:
    // organization 12 comes before 7.
    std::stable_sort(found.begin(), found.end(), [](const PLAYER* a, const PLAYER* b) {
        if (a->last_organization_id != b->last_organization_id)
            return a->last_organization_id > b->last_organization_id;
        return by_name(a, b);
    });
    return found;
}

// The career totals live on the player object, so each player's are calculated right before his
// row is written.
void LEAGUE_HISTORY_PAGE::create_hall_of_fame_view(LEAGUE& league, bool pitchers)
{
    // Weight 1 is the default, with more for the name and the year of induction. Index 7 is the
    // column headed "IP" in PITCHER_HEADINGS.
    int16_t weights[TABLE_COLUMNS];
    std::fill(std::begin(weights), std::end(weights), int16_t(1));
    weights[0] = 6;
    weights[1] = 2;
    if (pitchers)
        weights[7] = 2;  // the innings
    WM_GRID* grid = history_grid(panel_frame, 0, 0, panel_frame->get_content_width() - 1,
                                 panel_frame->get_content_height() - 1, TABLE_COLUMNS, weights,
                                 STYLE_GRID_DEFAULT_ROW_HIGHLIGHT);
    if (!grid)
        return;
    add_headings(grid, pitchers ? PITCHER_HEADINGS : HITTER_HEADINGS, 2);
    int32_t row = 1;
    for (PLAYER* player : hall_of_famers(league.league_id, pitchers)) {
        if (pitchers)
            player->calc_career_pitching_stats(league.league_id, SPLIT_REGULAR_SEASON, 0, 0);
        else
            player->calc_career_batting_stats(league.league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
        add_player_row(grid, row++, *player,
                       pitchers ? pitcher_values(*player, league.league_id) : hitter_values(*player, league.league_id),
                       0);
    }
    // Twenty figures share the width: each takes what its text asks first.
    wm_fit_columns(*grid);
    // The closing sentence is far longer than a name or a figure, so it gets a row of one column.
    // The switch comes after the fitting, which deals with the table's own columns.
    const int16_t one_column[1] = {1};
    grid->set_columns(1, one_column);
    // The rows start at 1, so row - 1 is the number of players: twelve leave row at 13 and give
    // "12 Position Players inducted". With nobody inducted the line reads 0 and stands right under
    // the headings.
    const std::string closing =
        std::to_string(row - 1) + (pitchers ? " Pitchers inducted" : " Position Players inducted");
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE_LEFT), closing.c_str());
    panel_frame->add_child(grid, true);
}

// Fills the page's player_list as well as the grid, unlike the Hall of Fame tables, and then
// writes the rows from that list.
void LEAGUE_HISTORY_PAGE::create_recently_retired_view(LEAGUE& league)
{
    int16_t weights[TABLE_COLUMNS];
    std::fill(std::begin(weights), std::end(weights), int16_t(1));
    weights[0] = -140;
    weights[1] = -60;
    weights[2] = -60;
    weights[TABLE_COLUMNS - 1] = -50;
    WM_GRID* grid = history_grid(panel_frame, 0, 0, panel_frame->get_content_width() - 1,
                                 panel_frame->get_content_height() - 1, TABLE_COLUMNS, weights,
                                 STYLE_GRID_DEFAULT_ROW_HIGHLIGHT);
    if (!grid)
        return;
    panel_frame->add_child(grid, true);
    add_headings(grid, RETIRED_HEADINGS, 3);
    // A rebuild runs through here again, and without this the earlier players would still be in
    // the list.
    player_list.remove_all();
    for (PLAYER* player : recently_retired(league))
        player_list.add(player);
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(player_list.get(i));
        // Both totals are needed, since retired_values reads batting and pitching figures for
        // everybody, whatever his position.
        player->calc_career_batting_stats(league.league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
        player->calc_career_pitching_stats(league.league_id, SPLIT_REGULAR_SEASON, 0, 0);
        // Row 0 is taken by the headings, hence i + 1. The two left-aligned values are the team
        // and the year of retirement.
        add_player_row(grid, i + 1, *player, retired_values(*player, league.league_id), 2);
    }
    wm_fit_columns(*grid);
}
