// The player page's splits tabs: his batting and pitching of the current
// season split by split (by hand, month, park, inning, base-out state,
// count, lineup spot ...), at one level or against one club and optionally
// crossed with a second split; and for a pitcher how every batter did
// against him. The menus and rows are the game screen's splits tabs'; the
// page gives its own widths, its Split column wider.

#include <vector>

#include "pages/game/game_player_stats_panels.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "ui/panels/player_selections.h"

namespace {

// By the split tables' titles; the Split column is the same at every text
// size.
constexpr int16_t BATTING_WIDTHS[] = {-180, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
constexpr int16_t EXPANDED_BATTING_WIDTHS[] = {-180, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 80, 100, 100, 100};
constexpr int16_t PITCHING_WIDTHS[] = {-180, 80, 80, 80, 100, 80, 80, 130, 80, 80, 80, 80, 110, 110, 120, 120, 120};
constexpr int16_t OPPONENT_WIDTHS[] = {-180, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
constexpr int16_t EXPANDED_PITCHING_WIDTHS[] = {-180, 80, 80, 80, 100, 80, 100, 80, 80, 80, 80, 80, 80, 80, 100};
constexpr int16_t EXPANDED_PITCHING_2_WIDTHS[] = {-180, 70, 70, 80, 70, 70, 70, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90};

constexpr SPLIT_TABLE_WIDTHS BATTING_SPLIT_WIDTHS = {{BATTING_WIDTHS, EXPANDED_BATTING_WIDTHS}};
constexpr SPLIT_TABLE_WIDTHS PITCHING_SPLIT_WIDTHS = {
    {PITCHING_WIDTHS, OPPONENT_WIDTHS, EXPANDED_PITCHING_WIDTHS, EXPANDED_PITCHING_2_WIDTHS}};

}  // namespace

void PLAYER_PAGE::create_batting_splits_view()
{
    if (!frame)
        return;
    add_player_page_personal_details(this);
    PLAYER* player = find_shown_player(player_id);
    if (!player)
        return;
    PANEL_SELECTIONS& choice = panel_selections;
    if (choice.view_kind > 1)
        choice.view_kind = 0;
    STATS_PANEL_LAYOUT layout(frame, left_column_width, &PLAYER_PAGE::handle_callback);
    add_batting_splits_table(layout, this, *player, choice, BATTING_SPLIT_WIDTHS);
}

void PLAYER_PAGE::create_pitching_splits_view()
{
    if (!frame)
        return;
    add_player_page_personal_details(this);
    const PANEL_SELECTIONS& choice = panel_selections;
    // Any view past the second expanded table is that table.
    const int32_t view = choice.view_kind >= 0 && choice.view_kind <= 3 ? choice.view_kind : 3;
    STATS_PANEL_LAYOUT layout(frame, left_column_width, &PLAYER_PAGE::handle_callback);
    // Without a player only the view and level menus are shown.
    add_pitching_splits_table(layout, this, find_shown_player(player_id), choice, view, PITCHING_SPLIT_WIDTHS);
}

void PLAYER_PAGE::create_opponents_batting_splits_view()
{
    if (!frame)
        return;
    add_player_page_personal_details(this);
    PLAYER* player = find_shown_player(player_id);
    if (!player)
        return;
    PANEL_SELECTIONS& choice = panel_selections;
    if (choice.view_kind > 1)
        choice.view_kind = 0;
    STATS_PANEL_LAYOUT layout(frame, left_column_width, &PLAYER_PAGE::handle_callback);
    add_opponents_splits_table(layout, this, *player, choice);
}
