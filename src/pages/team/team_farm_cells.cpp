/*
 * Makes the cells of two kinds of grid row, one for an affiliate and one for a prospect, along
 * with the short texts a prospect's row shows. Both row builders put a picture or logo in column 0
 * and a panel in column 2, then place a link and labels at pixel offsets inside that panel. The
 * texts come from the player or team passed in, with team and league records looked up by id
 * through the global current_database. A prospect's figures are calculated afresh into the
 * player's own totals each time his row is built, so building a row changes the PLAYER object.
 */
#include "pages/team/team_farm_cells.h"

#include <algorithm>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "pages/team/team_home_view.h"
#include "pages/team/team_page.h"
#include "pages/team/team_staff_cells.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/team/team_young_talent_page.h"
#include "ui/framework/display_settings.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/script.h"
#include "model/league/standings.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/widget_layouts.h"

namespace {

constexpr int32_t LEVEL_GAP = 6;  // between a prospect's name and his level

// Returns null when no database is loaded or the id is zero or less, so callers need their own
// fallback level.
const LEAGUE* league_of(int32_t league_id)
{
    return current_database && league_id > 0 ? current_database->get_league(league_id) : nullptr;
}

}  // namespace

void list_team_prospects(PTRARRAY* list, const TEAM& team)
{
    build_team_prospect_list(list, team.team_id);
}

std::string prospect_position_text(const PLAYER& player)
{
    // A pitcher's role is passed in place of his position, so one lookup names both starters and
    // shortstops.
    return position_text(player.position == 1 ? player.role : int32_t(player.position), false);
}

std::string prospect_level_text(const PLAYER& player, const TEAM& organisation)
{
    // Tested first, so membership of the complex wins over any team and league ids the player
    // carries.
    if (organisation.is_in_international_complex(player.id))
        return "INT";
    // An id of zero or less, or no database, leaves the abbreviation empty, and without a league
    // level 0 is used; the text is still built.
    const TEAM* team = current_database && player.team_id > 0 ? current_database->get_team(player.team_id) : nullptr;
    const LEAGUE* league = league_of(player.league_id);
    // The short level ("AAA"): the line shares its row with his name.
    return std::string(team ? team->abbr.c_str() : "") + " (" +
           league_level_text(league ? league->league_level : 0, false) + ")";
}

std::string prospect_stats_line(PLAYER& player)
{
    if (player.position == 1) {
        // Must run before pitching_totals is read, and it is why the player is not const.
        player.calc_pitching_stats(player.league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
        const PITCHING_STATS& p = player.pitching_totals;
        std::string text = std::to_string(p.g) + " G, ";
        // One save is enough to replace the record: 3 saves with a 1-1 record reads "3 SV", while
        // no saves and 5-4 reads "5-4".
        text += p.s > 0 ? std::to_string(p.s) + " SV" : std::to_string(p.w) + "-" + std::to_string(p.l);
        return text + ", " + decimal_to_text(2, p.era) + " ERA, " + innings_text(p) + " IP";
    }
    // Reached for every position other than 1, a player without a position included.
    player.calc_batting_stats(player.league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
    const BATTING_STATS& b = player.batting_totals;
    return decimal_to_text(3, b.avg) + "/" + decimal_to_text(3, b.obp) + "/" + decimal_to_text(3, b.slg) + ", " +
           std::to_string(b.ab) + " AB, " + std::to_string(b.hr) + " HR";
}

void add_affiliate_row(WM_GRID* grid, int32_t row, TEAM& affiliate, int32_t row_height)
{
    // Limited to 0 to 2, so the lower lines move down with larger fonts by a bounded amount: the
    // record starts at 17, 22 or 27 and the league at 33, 40 or 47.
    const int32_t m = std::clamp<int32_t>(gs_font_size_modifier, 0, 2);
    add_team_home_logo(grid, 0, row, affiliate);
    // The width is kept at 1 or more on a grid narrower than 50 pixels.
    WM_SCRIPT* panel = add_team_home_panel(grid, 2, row, std::max(grid->width - 49, 1), row_height);
    if (!panel)
        return;
    const int32_t right = panel->width - 1;
    // Comes after the panel check, so a failed panel leaves the row's height as it was.
    grid->set_row_height(clamp16(row_height));
    if (auto* link = make_widget<WM_BUTTON>(panel, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(0, 2, right, 2 + team_view_row_height() - 1),
                                                                    .style = STYLE_GRID_ENTRY_BUTTON,
                                                                    .caption = affiliate.get_team_name_alt(true),
                                                                    .code = LINK_TEAM,
                                                                    .value = affiliate.team_id,
                                                                    .callback = &app_global_event})) {
        link->button_flags = WM_BUTTON_LEFT_JUSTIFY;
        link->elide = true;
    }
    const TEAM_STANDING& s = affiliate.standing;
    const std::string record = "Rec: " + std::to_string(s.w) + "-" + std::to_string(s.l) + ", " +
                               decimal_to_text(3, s.pct) + ", " + games_behind_text(s.gb) + " GB, " +
                               ordinal_text(s.pos);
    add_team_home_label(panel, 2, 5 * m + 17, right, 5 * m + 17 + team_view_row_height() - 4,
                        STYLE_GRID_ENTRY_LEFT, record.c_str(), WM_SCRIPT_LEFT_JUSTIFY);
    const LEAGUE* league = league_of(affiliate.league_id);
    // When the league is not found the affiliate's own level stands in. The true asks for the long
    // level name, unlike the short one beside a prospect.
    const std::string league_line = std::string(DATABASE::get_league_name(current_database, affiliate.league_id)) +
                                    " (" + league_level_text(league ? league->league_level : affiliate.level, true) +
                                    " )";
    add_team_home_label(panel, 2, 7 * m + 33, right, 7 * m + 33 + team_view_row_height() - 4,
                        STYLE_GRID_ENTRY_LEFT, league_line.c_str(), WM_SCRIPT_LEFT_JUSTIFY);
}

void add_prospect_row(WM_GRID* grid, int32_t row, PLAYER& player, const TEAM& organisation, int32_t row_height)
{
    add_team_home_picture(grid, 0, row, player);
    // The panel is one pixel shorter than the row, and this function does not call set_row_height
    // itself as add_affiliate_row does.
    WM_SCRIPT* panel = add_team_home_panel(grid, 2, row, std::max(grid->width - 38, 1), row_height - 1);
    if (!panel)
        return;
    const int32_t right = panel->width - 1;
    // At most half the row, so the name line cannot take the space of the figures: a 30 pixel row
    // gives 15 even if the normal row height is 18.
    const int32_t line = std::min(team_view_row_height(), row_height / 2);
    // Added before the name because its measured width decides where the name ends: with right at
    // 199 and a level 50 wide, the name stops at 199 - 50 - 6 = 143.
    WM_SCRIPT* level = add_team_home_label(panel, 0, 6, right, 6 + line - 2, STYLE_GRID_ENTRY_RIGHT,
                                           prospect_level_text(player, organisation).c_str(),
                                           WM_SCRIPT_RIGHT_JUSTIFY);
    // The name stops short of the level on the same line.
    const int32_t name_right = level ? std::max(right - wm_wanted_width(level) - LEVEL_GAP, 1) : right;
    const std::string name = prospect_position_text(player) + " " + player.get_full_name(false).c_str();
    if (WM_BUTTON* link = add_team_home_player_link(panel, 0, 6, name_right, 6 + line - 2, name.c_str(), player.id,
                                                    STYLE_GRID_ENTRY_BUTTON))
        link->button_flags = WM_BUTTON_LEFT_JUSTIFY;
    // Runs down to two pixels above the row's end when that is lower than one line needs: a 44
    // pixel row with an 18 pixel line gives max(36, 42) = 42.
    add_team_home_label(panel, 2, 22, right, std::max(22 + line - 4, row_height - 2), STYLE_GRID_ENTRY_LEFT,
                        prospect_stats_line(player).c_str(), WM_SCRIPT_LEFT_JUSTIFY);
}
