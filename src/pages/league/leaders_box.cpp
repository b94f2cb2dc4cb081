/*
 * Builds one beige table of statistic leaders for a sub-league. build_leaders_box makes the grid,
 * turns the box height into a row budget and a leader count through leaders_box_rows, then walks
 * the BLOCKS table and lets add_block write a title and its leader rows. A running row number is
 * handed from block to block, so it tells both where the next row goes and how much of the budget
 * is spent. The grid stands at one column between steps; code that needs name and value side by
 * side switches to two and back. The value column is fitted last, when the rows it measures exist.
 */
#include "pages/league/leaders_box.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_codes.h"
#include "model/player/stat_compare.h"
#include "model/staff/human_manager.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/app_hooks.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

enum VALUE_FORMAT : uint8_t { SHOW_RATE, SHOW_WHOLE, SHOW_TWO_PLACES, SHOW_ONE_PLACE };
enum BLOCK_PRESENCE : uint8_t { ALWAYS, NOT_IN_SPRING, WHEN_IT_FITS };

// The code serves twice, for the leader search in add_block and for reading each found player's
// figure in value_text, so the order of the names and the printed figure come from the same
// statistic.
struct LEADER_BLOCK {
    const char* title;
    int32_t code;
    int32_t players_kind;  // the leader search's mode
    VALUE_FORMAT format;
    BLOCK_PRESENCE presence;
};

// The order here is the order on screen. The WHEN_IT_FITS entry has to stay last, because its test
// counts only the rows already written and would not reserve room for blocks that follow it.
constexpr LEADER_BLOCK BLOCKS[] = {
    {"Batting AVG", STAT_BATTING_AVG, 0, SHOW_RATE, ALWAYS},
    {"Home Runs", STAT_BATTING_HR, 2, SHOW_WHOLE, ALWAYS},
    {"RBI", STAT_BATTING_RBI, 2, SHOW_WHOLE, ALWAYS},
    {"Stolen Bases", STAT_BATTING_SB, 2, SHOW_WHOLE, ALWAYS},
    {"On-Base + Slugging %", STAT_BATTING_OPS, 0, SHOW_RATE, ALWAYS},
    {"Batter WAR", STAT_BATTING_WAR, 0, SHOW_ONE_PLACE, ALWAYS},
    {"Hitting Streak", STAT_HITTING_STREAK, 0, SHOW_WHOLE, NOT_IN_SPRING},
    {"Wins", STAT_PITCHING_W, 3, SHOW_WHOLE, ALWAYS},
    {"Saves", STAT_PITCHING_S, 3, SHOW_WHOLE, ALWAYS},
    {"Strikeouts", STAT_PITCHING_K, 3, SHOW_WHOLE, ALWAYS},
    {"ERA", STAT_PITCHING_ERA, 0, SHOW_TWO_PLACES, ALWAYS},
    {"Pitcher WAR", STAT_PITCHING_WAR, 3, SHOW_ONE_PLACE, WHEN_IT_FITS},
};

// The last block is left out unless four more rows fit below the others.
constexpr int32_t ROWS_THE_LAST_BLOCK_NEEDS = 4;
const int16_t LEADER_COLUMNS[] = {40, 11};

// The streak is read from the player's scratch_a, not from the cached statistics, so its text must
// be made while that field still holds the streak. The other values come as doubles; whole-number
// formats are rounded, not truncated, so 9.6 would read 10.
std::string value_text(const LEADER_BLOCK& block, const PLAYER* player)
{
    if (block.code == STAT_HITTING_STREAK)
        return std::to_string(player->scratch_a);
    const double value = get_player_cached_stat_value(player, block.code);
    switch (block.format) {
    case SHOW_RATE: return decimal_to_text(3, value);
    case SHOW_TWO_PLACES: return decimal_to_text(2, value);
    case SHOW_ONE_PLACE: return decimal_to_text(1, value);
    case SHOW_WHOLE: break;
    }
    return std::to_string(std::lround(value));
}

// Gives 0 when there is no database or no active manager, and add_leader_row relies on that
// meaning no club.
int32_t user_team_id()
{
    const DATABASE* database = current_database;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

void add_title_row(WM_GRID* grid, int32_t row, const LEAGUE& league, int32_t sub_league_index)
{
    const SUB_LEAGUE* sub_league = league.get_sub_league(sub_league_index);
    KELM_STRING title(sub_league ? sub_league->abbr.c_str() : "");
    title.append(" Leaders");
    title.to_upper();
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE_BEIGE_LEFT), title.c_str());
}

void add_leader_row(WM_GRID* grid, int32_t row, const LEADER_BLOCK& block, const PLAYER* player,
                    const LEADERS_BOX_LAYOUT& layout, int32_t user_team)
{
    std::string name = player->get_full_name(false).c_str();
    name += " (";
    name += DATABASE::get_team_abbreviation(player->team_id, current_database);
    name += ")";
    // A long name loses its end rather than its club.
    const size_t club_part = name.size() - name.rfind(" (");
    // The test for a positive id keeps free agents, whose team id is 0, from matching a user team
    // of 0 and turning red.
    const bool users_player = player->team_id > 0 && player->team_id == user_team;
    WM_STYLE_SET* style =
        skin_style(users_player ? STYLE_VERDANA_RED_BOLD_SMALL_LEFT : STYLE_VERDANA_BLUE_SMALL_LEFT);
    // On the simulation page the names look like links but lead nowhere.
    WM_SCREEN_OBJECT* cell =
        layout.name_links
            ? grid->add_button_cell(0, row, name.c_str(), style, &app_global_event,
                                    reinterpret_cast<void*>(intptr_t(LINK_PLAYER)), player->id, WM_BUTTON_EVENT_CLICK)
            : grid->add_button_cell(0, row, name.c_str(), style, nullptr, nullptr, 0, WM_BUTTON_EVENT_CLICK);
    if (auto* button = dynamic_cast<WM_BUTTON*>(cell)) {
        button->elide = true;
        // The kept tail runs from the last opening bracket's blank to the end: "Ann Alder (HAL)"
        // has 15 characters with the blank at 9, which keeps 6. The cap is there because the field
        // holds one byte and a larger count would wrap.
        button->elide_kept_tail = uint8_t(std::min<size_t>(club_part, 255));
    }
    grid->add_text_cell(1, row, skin_style(STYLE_VERDANA_BLACK_SMALL_RIGHT), value_text(block, player).c_str());
}

// One statistic: its title, then its leaders; the next free row comes back.
int32_t add_block(WM_GRID* grid, int32_t row, const LEADER_BLOCK& block, const LEADERS_BOX_LAYOUT& layout,
                  int32_t leaders, int32_t user_team)
{
    LEAGUE& league = *layout.league;
    KELM_STRING title(block.title);
    title.to_upper();
    if (auto* label = dynamic_cast<WM_SCRIPT*>(
            grid->add_text_cell(0, row++, skin_style(STYLE_VERDANA_BLACK_BOLD_SMALL), title.c_str()))) {
        label->label_flags |= WM_SCRIPT_LEFT_JUSTIFY;
        label->elide = true;
    }
    // Switched only after the title is in, so the title spans the full width while the leaders get
    // a name and a value cell.
    grid->set_columns(2, LEADER_COLUMNS);
    const bool spring = league.league_state == LEAGUE_STATE_SPRING_TRAINING;
    const bool streak = block.code == STAT_HITTING_STREAK;
    PTRARRAY list;  // views of the database's players
    // The streak is searched with the season's year and the regular season split, the other
    // statistics with year 0 and the split that matches the league's state.
    league.get_stat_leaders(&list, block.code, layout.sub_league_index, 0, block.players_kind,
                            streak ? league.season_year : 0, false,
                            spring && !streak ? SPLIT_SPRING_TRAINING : SPLIT_REGULAR_SEASON);
    // The list's order is kept as it comes. A null entry writes no row but still uses up one of
    // the places, since the limit is on the index.
    for (int32_t i = 0; i < list.count && i < leaders; ++i)
        if (const auto* player = static_cast<const PLAYER*>(list.get(i)))
            add_leader_row(grid, row++, block, player, layout, user_team);
    list.clear();
    grid->set_columns(1, nullptr);
    return row;
}

// The values' column widened to its widest value (an OPS of 1.200) when
// its share of the box is narrower; the names give the room.
void fit_value_column(WM_GRID* grid)
{
    grid->set_columns(2, LEADER_COLUMNS);
    const int32_t wanted = wm_column_wanted_width(*grid, 1);
    for (int32_t row = 0; row < grid->row_count; ++row) {
        // Titles have one cell and say nothing about the value column. The first row with two
        // cells is enough to measure, as the leader rows share the same column weights.
        if (grid->rows[row]->cell_count != 2)
            continue;
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rect(1, row, &x1, &y1, &x2, &y2);
        if (wanted > x2 - x1 + 1) {
            // The negative entry states a width outright instead of a share, so the name column
            // with its weight of 1 takes what is left.
            const int16_t widened[] = {1, int16_t(-std::min<int32_t>(wanted, INT16_MAX))};
            grid->reweigh_columns(widened);
        }
        break;
    }
    grid->set_columns(1, nullptr);
}

}  // namespace

LEADERS_BOX_ROWS leaders_box_rows(int32_t box_height, int32_t row_base, int32_t line_height)
{
    LEADERS_BOX_ROWS rows;
    // Leaves both counts at 0 and keeps the divisions below from dividing by zero. The box then
    // shows titles without leaders.
    if (line_height <= 0)
        return rows;
    rows.rows = std::max(box_height - row_base, 0) / line_height;
    // The row count is divided by the line height a second time to size a block. 65 rows of height
    // 12 give 5, one title and four leaders; 40 rows give 3, raised to 4, so three leaders.
    rows.leaders = std::max<int32_t>(4, rows.rows / line_height) - 1;
    return rows;
}

WM_GRID* build_leaders_box(WM_SCREEN_OBJECT* parent, const LEADERS_BOX_LAYOUT& layout)
{
    if (!parent || !layout.league)
        return nullptr;
    const WM_RECT& place = layout.rect;
    WM_GRID* grid = create_grid_with_beige_background(
        parent, clamp16(place.left()), clamp16(place.top()), clamp16(place.right()),
        clamp16(place.bottom()), gs_grid_row_height, 1, nullptr, skin_style(STYLE_GRID_BEIGE_FIXED_TOP),
        skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return nullptr;
    const LEADERS_BOX_ROWS sizes = leaders_box_rows(place.height(), layout.row_base, layout.line_height);
    const bool spring = layout.league->league_state == LEAGUE_STATE_SPRING_TRAINING;
    const int32_t user_team = user_team_id();
    int32_t row = 0;
    add_title_row(grid, row++, *layout.league, layout.sub_league_index);
    for (const LEADER_BLOCK& block : BLOCKS) {
        if (block.presence == NOT_IN_SPRING && spring)
            continue;
        // The row number equals the rows written so far. With 65 rows and eleven full blocks of
        // five under the table's title, row is 56 and 60 fit; with 40 rows and blocks of four it
        // is 45, and 49 do not.
        if (block.presence == WHEN_IT_FITS && sizes.rows < row + ROWS_THE_LAST_BLOCK_NEEDS)
            continue;
        row = add_block(grid, row, block, layout, sizes.leaders, user_team);
    }
    fit_value_column(grid);
    parent->add_child(grid, true);
    return grid;
}
