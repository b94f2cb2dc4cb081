// The Offseason Summary by Team tab: down the left, each club of the
// league by name with the players it added and lost since the offseason
// began and their WAR; on the right the clubs ranked by the WAR they
// gained.

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_offseason_summary.h"
#include "model/team/team_order.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/transactions/transactions_offseason_texts.h"
#include "pages/transactions/transactions_page.h"
#include "platform/image.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"

using namespace draft_views;

namespace {

constexpr int32_t GAP = 8;
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t BLOCK_LOGO_SIZE = 100;
constexpr int32_t SIDE_COLUMNS = 6;  // player, way and WAR of the added, then of the lost
constexpr int16_t SIDE_WEIGHTS[SIDE_COLUMNS] = {8, 6, 2, 8, 6, 2};
constexpr int16_t TITLE_WEIGHTS[] = {3, 1};
constexpr const char* SIDE_HEADINGS[SIDE_COLUMNS] = {"Players Added", "Via", "WAR", "Players Lost", "Via", "WAR"};
constexpr int32_t RANK_COLUMNS = 5;

// A row made as tall as a logo of that side, before the rows under it are
// made (they are placed below it).
void set_logo_row_height(WM_GRID* grid, int32_t row, int32_t side)
{
    if (grid->row_count > row)
        grid->rows[row]->set_height(side + 1 + grid->style.y_spacing, grid->style);
}

std::string war_text(double war)
{
    // A loss too small to show is no loss: never "-0.0".
    const std::string text = decimal_to_text(1, war);
    return text == "-0.0" ? "0.0" : text;
}

std::string player_text(const PLAYER& player)
{
    const int32_t shown = player.position == 1 ? player.role : player.position;
    return std::string(position_text(shown)) + " " + player.get_full_name(false).c_str();
}

// One side of a pair row: the player, the way and his WAR.
void add_side(WM_GRID* grid, int32_t row, int32_t first_column, const OFFSEASON_ROW& moved, bool added)
{
    link_cell(grid, first_column, row, player_text(*moved.player).c_str(), LINK_PLAYER, moved.player->id);
    text_cell(grid, first_column + 1, row, offseason_via_text(moved, added).c_str());
    text_cell(grid, first_column + 2, row, war_text(moved.war).c_str(), STYLE_GRID_ENTRY_RIGHT);
}

void add_total(WM_GRID* grid, int32_t row, int32_t first_column, size_t count, double war)
{
    text_cell(grid, first_column, row, (std::to_string(count) + " Players").c_str(), STYLE_GRID_TITLE_SMALL_LEFT);
    text_cell(grid, first_column + 1, row, "", STYLE_GRID_TITLE_SMALL_LEFT);
    text_cell(grid, first_column + 2, row, war_text(war).c_str(), STYLE_GRID_TITLE_SMALL_RIGHT);
}

// A club's block of the left grid: its title and record, the headings, the
// pairs of added and lost players, the totals and a spacer.
void add_team_block(WM_GRID* grid, int32_t* row, const TEAM_OFFSEASON_SUMMARY& summary)
{
    // The club's logo leads its title row, which grows to the logo's height.
    IMAGE* logo = summary.team->get_logo_image(BLOCK_LOGO_SIZE, BLOCK_LOGO_SIZE);
    const int32_t first = logo ? 1 : 0;
    if (logo) {
        const int16_t weights[3] = {int16_t(-BLOCK_LOGO_SIZE),
                                    TITLE_WEIGHTS[0], TITLE_WEIGHTS[1]};
        grid->set_columns(3, weights);
    } else {
        grid->set_columns(2, TITLE_WEIGHTS);
    }
    link_cell(grid, first, *row, summary.team->get_team_name(true), LINK_TEAM, summary.team->team_id,
              STYLE_GRID_ENTRY_BUTTON_BOLD);
    text_cell(grid, first + 1, *row,
              offseason_record_text(summary.wins, summary.losses, summary.pct).c_str(), STYLE_GRID_ENTRY_RIGHT);
    if (logo) {
        set_logo_row_height(grid, *row, BLOCK_LOGO_SIZE);
        if (auto* image = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{0}, GRID_ROW{*row}, WM_IMAGE_LAYOUT{}))
            image->picture.copy_image(logo);
    }
    ++*row;
    grid->set_columns(SIDE_COLUMNS, SIDE_WEIGHTS);
    for (int32_t c = 0; c < SIDE_COLUMNS; ++c)
        text_cell(grid, c, *row, SIDE_HEADINGS[c], STYLE_GRID_TITLE_SMALL_LEFT);
    ++*row;
    const size_t pairs = std::max(summary.added.size(), summary.lost.size());
    for (size_t i = 0; i < pairs; ++i, ++*row) {
        if (i < summary.added.size())
            add_side(grid, *row, 0, summary.added[i], true);
        if (i < summary.lost.size())
            add_side(grid, *row, 3, summary.lost[i], false);
    }
    add_total(grid, *row, 0, summary.added.size(), summary.added_war);
    add_total(grid, (*row)++, 3, summary.lost.size(), summary.lost_war);
    grid->set_columns(1, nullptr);
    text_cell(grid, 0, (*row)++, "");
}

void add_ranking(WM_GRID* grid, std::vector<TEAM_OFFSEASON_SUMMARY> ranked)
{
    std::stable_sort(ranked.begin(), ranked.end(), ranks_before_by_war_gained);
    const int32_t unit = grid->row_height;
    // The logo column fits the logo, when a club has one; it was squeezed
    // into a text row before.
    const bool logos = std::any_of(ranked.begin(), ranked.end(), [](const TEAM_OFFSEASON_SUMMARY& summary) {
        return summary.team->get_logo_image(LOGO_SIZE, LOGO_SIZE) != nullptr;
    });
    // The WAR keeps the room of its widest figure; the name takes the rest
    // and ends in dots where it is longer.
    const int16_t weights[RANK_COLUMNS] = {int16_t(-2 * unit), int16_t(logos ? -LOGO_SIZE : -2 * unit), 1, 12,
                                           int16_t(-2 * unit)};
    int32_t row = 0;
    text_cell(grid, 0, row++, "Teams sorted by WAR gained:", STYLE_GRID_TITLE_LEFT);
    grid->set_columns(RANK_COLUMNS, weights);
    for (size_t i = 0; i < ranked.size(); ++i, ++row) {
        TEAM* team = ranked[i].team;
        text_cell(grid, 0, row, std::to_string(i + 1).c_str());
        if (IMAGE* logo = team->get_logo_image(LOGO_SIZE, LOGO_SIZE)) {
            set_logo_row_height(grid, row, LOGO_SIZE);
            if (auto* image = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{1}, GRID_ROW{row}, WM_IMAGE_LAYOUT{}))
                image->picture.copy_image(logo);
        }
        if (WM_BUTTON* name = link_cell(grid, 3, row, team->get_team_name(true), LINK_TEAM, team->team_id))
            name->elide = true;
        text_cell(grid, 4, row, war_text(ranked[i].war_gained()).c_str(), STYLE_GRID_ENTRY_RIGHT);
    }
}

}  // namespace

void LEAGUE_TRANSACTIONS_PAGE::create_offseason_summary_view()
{
    LEAGUE* league = current_database ? current_database->get_league(user_id) : nullptr;
    if (!league || !current_database->world)
        return;
    PTRARRAY listed;
    league->get_teams(&listed, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < listed.count; ++i)
        if (auto* team = static_cast<TEAM*>(listed.get(i)))
            teams.push_back(team);
    listed.remove_all();
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 1) < 0; });
    std::vector<TEAM_OFFSEASON_SUMMARY> summaries;
    summaries.reserve(teams.size());
    for (TEAM* team : teams)
        summaries.push_back(summarize_team_offseason(*team));

    const int32_t width = std::max<int32_t>(panel_frame->get_content_width(), 3 * GAP);
    const int32_t height = std::max<int32_t>(panel_frame->get_content_height(), 1);
    const int32_t left_width = width * 2 / 3 - GAP / 2;
    WM_GRID* left = background_grid(panel_frame, WM_RECT{0, 0, left_width, height}, SIDE_COLUMNS, SIDE_WEIGHTS);
    WM_GRID* right = background_grid(panel_frame, WM_RECT{left_width + GAP, 0, width - left_width - GAP, height}, 1);
    if (!left || !right)
        return;
    current_grid = left;
    int32_t row = 0;
    for (const TEAM_OFFSEASON_SUMMARY& summary : summaries)
        add_team_block(left, &row, summary);
    add_ranking(right, summaries);
    fit_cells(left);
    // The rows grew to their logos after they were made, which left both
    // boxes scrolled to their ends: they open on their first rows.
    for (WM_GRID* grid : {left, right}) {
        grid->set_scroll_position(0);
        grid->update_scroll_position();
    }
    if (saved_grid_position >= 0)
        left->set_scroll_position(saved_grid_position);
}
