// The player strategy view: the dropped player's own settings in two option
// grids side by side under the player list, the offence on the left and the
// pitching on the right, answered by their rows' model operations.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "pages/team/team_player_strategy_form.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"

namespace {

// The view takes the lowest rows of the content, under the player list.
constexpr int32_t STRATEGY_VIEW_ROWS = 12;
constexpr int32_t STRATEGY_GRID_GAP = 4;
constexpr int32_t STRATEGY_COLUMNS = 2;
constexpr int32_t REFUSAL_HEIGHT = 21;

std::string heading_for(const char* what, const PLAYER* player)
{
    return std::string(what) + " Strategy Settings for " + player->get_full_name(false).c_str();
}

// A title as it is written, not upper-cased as a section's heading is.
OPTION_CELL title_cell(const char* text)
{
    OPTION_CELL cell;
    cell.kind = OPTION_CELL_KIND::HEADING;
    cell.text = text;
    return cell;
}

}  // namespace

PLAYER_STRATEGY_FORM TEAM_PAGE::player_strategy_form() const
{
    PLAYER_STRATEGY_FORM form;
    form.user.manager = current_database ? current_database->active_human_manager : nullptr;
    form.team_id = team ? team->team_id : 0;
    // Only a player of the team shown is the page's to change.
    PLAYER* player = current_database ? current_database->get_player(strategy_player_id) : nullptr;
    form.player = player && team && player->team_id == team->team_id ? player : nullptr;
    return form;
}

void TEAM_PAGE::create_player_strategy_view()
{
    strategy_grids[0].reset();
    strategy_grids[1].reset();
    const PLAYER_STRATEGY_FORM form = player_strategy_form();
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    if (!option_user_may(form.user, OPTION_MAY::CONTROL_TEAM, form.team_id)) {
        OPTION_GRID refusal(frame, OPTION_GRID_SETTINGS{.rect = {0, 0, width, REFUSAL_HEIGHT},
                                                    .style = STYLE_GRID_DEFAULT_FIXED_TOP,
                                                    .title_style = STYLE_GRID_TITLE});
        if (refusal.begin(1))
            refusal.add_row({title_cell("You cannot see the strategy of a team you have no control over!")});
        return;
    }
    const int32_t top = height - STRATEGY_VIEW_ROWS * team_view_row_height();
    const int32_t half = (width - STRATEGY_GRID_GAP) / 2;
    // One holder covers both grids and the gap between them, so a player
    // dropped anywhere on the view lands on it; it draws nothing and hands
    // every other input to the grids inside it.
    strategy_drop_area = new (std::nothrow) WM_SCREEN_OBJECT(true, nullptr, nullptr, 0);
    if (!strategy_drop_area) {
        log_failed_widget("WM_SCREEN_OBJECT", "it could not be made");
        return;
    }
    strategy_drop_area->move_to(0, clamp16(top));
    strategy_drop_area->resize(clamp16(std::max(width, 1)), clamp16(std::max(height - top, 1)), false);
    frame->add_child(strategy_drop_area, true);
    const std::span<const PLAYER_STRATEGY_ROW> tables[] = {player_offense_rows(), player_pitching_rows()};
    const char* titles[] = {"Offensive", "Pitching"};
    for (int32_t side = 0; side < 2; ++side) {
        auto grid = std::make_unique<OPTION_GRID>(
            strategy_drop_area, OPTION_GRID_SETTINGS{.rect = {side * (half + STRATEGY_GRID_GAP), 0, half, height - top},
                                    .style = STYLE_GRID_DEFAULT_FIXED_TOP});
        if (!grid->begin(STRATEGY_COLUMNS))
            return;
        if (!form.player) {
            grid->add_row({title_cell("DRAG & DROP a Player here!")});
        } else {
            grid->add_row({option_heading_cell(heading_for(titles[side], form.player).c_str())});
            add_option_rows(grid.get(), tables[side], form);
            if (side == 1)
                grid->add_row({option_label_cell("(Number includes current day.)")});
        }
        grid->end();
        strategy_grids[side] = std::move(grid);
    }
}

int32_t TEAM_PAGE::player_strategy_command(WM_SCREEN_OBJECT* object, int32_t, int32_t)
{
    const PLAYER_STRATEGY_FORM form = player_strategy_form();
    const std::span<const PLAYER_STRATEGY_ROW> tables[] = {player_offense_rows(), player_pitching_rows()};
    for (int32_t side = 0; side < 2; ++side) {
        if (!strategy_grids[side])
            continue;
        const OPTION_REPORT report = strategy_grids[side]->handle(object, tables[side], form);
        if (report.result == OPTION_RESULT::NOT_OFFERED)
            continue;
        if (report.result == OPTION_RESULT::REBUILD)
            request_refresh();
        return WM_RESULT_NONE;
    }
    return WM_RESULT_NONE;
}
