// The playoff tree of the standings page: the league's bracket over the
// whole content area, every round a column of the same width.

#include <algorithm>

#include "model/league/league.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/league_standings_views.h"
#include "pages/league/playoff_bracket.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/panel_frame.h"
#include "ui/skin_names.h"

namespace {

constexpr int32_t TEAM_ROW = 25;  // the first round's team rows, and the logos
constexpr int32_t TITLE_ALLOWANCE = 27;
constexpr int32_t BOTTOM_MARGIN = 100;
constexpr int32_t COLUMN_GAP = 4;

}  // namespace

PLAYOFF_BRACKET_SHAPE playoff_tree_shape(int32_t width, int32_t height, int32_t rounds, int32_t title_row_height)
{
    PLAYOFF_BRACKET_SHAPE shape{.rounds = rounds,
                              .title_row_height = title_row_height,
                              .row_unit = TEAM_ROW,
                              .logo_column = -TEAM_ROW,
                              .wins_column = 1,
                              .title_style = STYLE_GRID_TITLE_LEFT,
                              .nicknames = true,
                              .logo_centred = true,
                              .logo_size = TEAM_ROW};
    const int32_t team_rows = playoff_bracket_team_rows(rounds, 0);
    if (team_rows == 0)
        return shape;
    shape.column_width = width / rounds - COLUMN_GAP;
    // A window too low for the bracket still gets its titles; the rows lie
    // beyond the grids' visible height.
    shape.height = std::max(std::min(team_rows * TEAM_ROW + TITLE_ALLOWANCE, height - BOTTOM_MARGIN), title_row_height);
    return shape;
}

void build_playoff_tree_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league)
{
    PANEL_FRAME* frame = page.frame;
    if (!frame)
        return;
    build_playoff_bracket(frame, league,
                          playoff_tree_shape(frame->get_content_width(), frame->get_content_height(),
                                            league.playoff_rounds, gs_grid_row_height));
}
