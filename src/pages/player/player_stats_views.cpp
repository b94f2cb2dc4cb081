// The player page's career batting and pitching tabs. Each draws the
// details block, a row of menus (view, league level, split) whose choices
// the panel selections keep, and one table of his lines season by season;
// a choice builds the page again, so the view keeps nothing of its own.

#include "pages/player/player_stats_views.h"

#include <iterator>
#include <vector>

#include "model/player/player.h"
#include "model/player/season_table.h"
#include "pages/game/game_player_stats_panels.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "ui/framework/display_settings.h"
#include "ui/panels/player_selections.h"

namespace {

// The label columns' widths at text size 0, before the step's growth.
constexpr int16_t SPLIT_WIDTH = 90;
constexpr int16_t BATTING_TEAM_WIDTH = 60;
constexpr int16_t PITCHING_TEAM_WIDTH = 70;
constexpr int16_t GROWTH_PER_STEP = 10;

// The weights after the Split and Team columns, by the tables' titles.
constexpr int16_t BATTING_WEIGHTS[] = {90, 100, 90, 90, 70, 60, 70, 80, 80, 80, 70, 70, 100, 100, 100, 100, 100};
constexpr int16_t EXPANDED_BATTING_WEIGHTS[] = {80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 80, 100, 100, 100};
constexpr int16_t PITCHING_WEIGHTS[] = {70, 70, 70, 100, 80, 80, 110, 80, 80, 80, 80, 80, 120, 120, 120, 100};
constexpr int16_t OPPONENT_WEIGHTS[] = {80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
constexpr int16_t EXPANDED_PITCHING_WEIGHTS[] = {80, 80, 80, 100, 80, 100, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100};
constexpr int16_t EXPANDED_PITCHING_2_WEIGHTS[] = {70, 70, 80, 70, 70, 70, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90};

template <size_t N, size_t W>
void fill(int16_t (&widths)[N], int16_t split, int16_t team, const int16_t (&weights)[W])
{
    static_assert(N == W + 2, "a weight for every column after Split and Team");
    widths[0] = int16_t(-split);
    widths[1] = int16_t(-team);
    for (size_t i = 0; i < W; ++i)
        widths[i + 2] = weights[i];
}

// Made the first time a table is shown and kept for the run: a text size
// changed later widens them at the next start, as it does the skin.
const CAREER_TABLE_WIDTHS& run_widths()
{
    static const CAREER_TABLE_WIDTHS widths = career_table_widths(gs_font_size_modifier);
    return widths;
}

}  // namespace

CAREER_TABLE_WIDTHS career_table_widths(int32_t font_size_modifier)
{
    const int32_t step = font_size_modifier >= 0 && font_size_modifier <= 2 ? font_size_modifier : 0;
    const auto grown = [step](int16_t width) { return int16_t(width + GROWTH_PER_STEP * step); };
    CAREER_TABLE_WIDTHS w{};
    fill(w.batting, grown(SPLIT_WIDTH), grown(BATTING_TEAM_WIDTH), BATTING_WEIGHTS);
    fill(w.expanded_batting, grown(SPLIT_WIDTH), grown(BATTING_TEAM_WIDTH), EXPANDED_BATTING_WEIGHTS);
    fill(w.pitching, grown(SPLIT_WIDTH), grown(PITCHING_TEAM_WIDTH), PITCHING_WEIGHTS);
    fill(w.opponents, grown(SPLIT_WIDTH), grown(PITCHING_TEAM_WIDTH), OPPONENT_WEIGHTS);
    fill(w.expanded_pitching, grown(SPLIT_WIDTH), grown(PITCHING_TEAM_WIDTH), EXPANDED_PITCHING_WEIGHTS);
    fill(w.expanded_pitching_2, grown(SPLIT_WIDTH), grown(PITCHING_TEAM_WIDTH), EXPANDED_PITCHING_2_WEIGHTS);
    return w;
}

void PLAYER_PAGE::create_batting_stats_view(bool real, bool neutralized)
{
    if (!frame)
        return;
    add_player_page_personal_details(this);
    PANEL_SELECTIONS& choice = panel_selections;
    // Two tables only: a pitching view chosen elsewhere is the basic one.
    if (choice.view_kind > 1)
        choice.view_kind = 0;
    PLAYER* player = find_shown_player(player_id);
    if (!player)
        return;
    STATS_PANEL_LAYOUT layout(frame, left_column_width, &PLAYER_PAGE::handle_callback);
    layout.add_fixed_menu("View", this, BATTING_VIEW_ITEMS, int32_t(std::size(BATTING_VIEW_ITEMS)));
    layout.add_fixed_menu("League Scope", this, LEAGUE_SCOPE_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.add_fixed_menu("Splits", this, STAT_SPLIT_ITEMS, int32_t(std::size(STAT_SPLIT_ITEMS)));
    layout.end_menus();
    const bool expanded = choice.view_kind == 1;
    const CAREER_TABLE_WIDTHS& widths = run_widths();
    // Real-life lines carry no OPS+: the last column is left out.
    WM_GRID* grid = expanded ? layout.add_grid(18, widths.expanded_batting, EXPANDED_BATTING_TITLES)
                             : layout.add_grid(real ? 18 : 19, widths.batting, BATTING_TITLES);
    if (!grid)
        return;
    std::vector<SEASON_ROW<BATTING_STATS>> rows;
    build_batting_season_table(*player,
                               {.real_life = real,
                                .neutralized = neutralized,
                                .level_id = choice.league_level,
                                .split_id = choice.stat_split,
                                .line_war = expanded,
                                .season_total_war = expanded,
                                .season_total_without_team = true},
                               &rows);
    write_batting_season_rows(grid, rows, expanded);
    layout.finish(grid);
}

void PLAYER_PAGE::create_pitching_stats_view(bool real, bool neutralized)
{
    if (!frame)
        return;
    add_player_page_personal_details(this);
    const PANEL_SELECTIONS& choice = panel_selections;
    // The menus come before the player: an id that names nobody still shows
    // them, with no table.
    STATS_PANEL_LAYOUT layout(frame, left_column_width, &PLAYER_PAGE::handle_callback);
    layout.add_fixed_menu("View", this, PITCHING_VIEW_ITEMS, int32_t(std::size(PITCHING_VIEW_ITEMS)));
    layout.add_fixed_menu("League Scope", this, LEAGUE_SCOPE_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.add_fixed_menu("Splits", this, STAT_SPLIT_ITEMS, int32_t(std::size(STAT_SPLIT_ITEMS)));
    PLAYER* player = find_shown_player(player_id);
    if (!player)
        return;
    layout.end_menus();
    // Any view past the second expanded table is that table.
    const int32_t view = choice.view_kind >= 0 && choice.view_kind <= 3 ? choice.view_kind : 3;
    const CAREER_TABLE_WIDTHS& widths = run_widths();
    WM_GRID* grid = nullptr;
    switch (view) {
    case 0: grid = layout.add_grid(real ? 17 : 18, widths.pitching, PITCHING_TITLES); break;  // no WAR in real life
    case 1: grid = layout.add_grid(18, widths.opponents, OPPONENT_TITLES); break;
    case 2: grid = layout.add_grid(18, widths.expanded_pitching, EXPANDED_PITCHING_TITLES); break;
    default: grid = layout.add_grid(19, widths.expanded_pitching_2, EXPANDED_PITCHING_2_TITLES); break;
    }
    if (!grid)
        return;
    std::vector<SEASON_ROW<PITCHING_STATS>> rows;
    // Every line has its WAR whatever the table; a season's total only where
    // a WAR column shows it.
    build_pitching_season_table(*player,
                                {.real_life = real,
                                 .neutralized = neutralized,
                                 .level_id = choice.league_level,
                                 .split_id = choice.stat_split,
                                 .line_war = true,
                                 .season_total_war = view == 0 || view == 3,
                                 .season_total_without_team = true},
                                &rows);
    write_pitching_season_rows(grid, rows, view);
    layout.finish(grid);
}
