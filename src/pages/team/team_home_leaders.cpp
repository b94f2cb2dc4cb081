// The home view's batting and pitching leaders (the team's three best of
// each category this season, the leader with his picture) and the team's
// place among the teams of its sub-league in nine team statistics.

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_codes.h"
#include "model/season/team_rankings.h"
#include "model/team/team.h"
#include "pages/team/team_home_view.h"
#include "pages/team/team_page.h"
#include "pages/team/team_staff_cells.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/display_settings.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

// Two leader blocks and a rankings block are built here from tables of categories, so that adding
// or reordering entries changes what is shown without touching the layout. For the leaders, the
// grid's height decides how many categories appear and how high their rows are; each category then
// has its player list made, and its row is written at once from the totals that list left in the
// players. The rankings block sorts the sub-league's teams anew for each statistic and reads the
// team's place from that order. Both kinds of block turn fractional values into text through the
// same formats.
constexpr int32_t LEADER_ROW_HEIGHT = 72;
constexpr int32_t LEADER_ROW_LINES = 2;  // a row's share of the grid's lines
constexpr int32_t LEADER_TITLE_HEIGHT = 20;
// Four such lines, the title's and three names', make up a full row of 72.
constexpr int32_t LEADER_LINE = 18;
constexpr int32_t LEADERS_SHOWN = 3;
constexpr int32_t MIN_CATEGORIES = 3;
// Negative entries are fixed widths: 48 for the picture and 8 for the gap; the panel's column
// takes the rest.
constexpr int16_t LEADER_COLUMNS[] = {-48, -8, 1};
constexpr int16_t RANKING_COLUMNS[] = {1, 2, 1};

enum class VALUE_FORMAT { WHOLE, RATE3, DECIMAL1, DECIMAL2, INNINGS };

// One leader category. The code picks both the list's order and the field that leader_value reads,
// so a new code needs a case there too, or its value comes out empty.
struct LEADER_CATEGORY {
    const char* title;
    STAT_CODE code;
    VALUE_FORMAT format;
};

// The order is the priority: a block with room for three categories shows the first three.
constexpr LEADER_CATEGORY BATTING_CATEGORIES[] = {
    {"Batting AVG", STAT_BATTING_AVG, VALUE_FORMAT::RATE3},
    {"Home Runs", STAT_BATTING_HR, VALUE_FORMAT::WHOLE},
    {"Runs Batted In", STAT_BATTING_RBI, VALUE_FORMAT::WHOLE},
    {"Stolen Bases", STAT_BATTING_SB, VALUE_FORMAT::WHOLE},
    {"WAR", STAT_BATTING_WAR, VALUE_FORMAT::DECIMAL1},
    {"On-Base PCT", STAT_BATTING_OBP, VALUE_FORMAT::RATE3},
    {"On-Base + Slugging", STAT_BATTING_OPS, VALUE_FORMAT::RATE3},
};

constexpr LEADER_CATEGORY PITCHING_CATEGORIES[] = {
    {"Earned Run Average", STAT_PITCHING_ERA, VALUE_FORMAT::DECIMAL2},
    {"Wins", STAT_PITCHING_W, VALUE_FORMAT::WHOLE},
    {"Strikeouts", STAT_PITCHING_K, VALUE_FORMAT::WHOLE},
    {"Innings Pitched", STAT_PITCHING_IP, VALUE_FORMAT::INNINGS},
    {"WAR", STAT_PITCHING_WAR, VALUE_FORMAT::DECIMAL1},
    {"FIP", STAT_PITCHING_FIP, VALUE_FORMAT::DECIMAL2},
    {"Saves", STAT_PITCHING_S, VALUE_FORMAT::WHOLE},
};
constexpr int32_t CATEGORIES = int32_t(std::size(BATTING_CATEGORIES));
// build_leaders_block takes an array of exactly CATEGORIES entries and may show them all, so both
// tables must have the same length.
static_assert(std::size(PITCHING_CATEGORIES) == std::size(BATTING_CATEGORIES));

struct RANKING_ROW {
    const char* label;
    int32_t code;
    VALUE_FORMAT format;
};

constexpr RANKING_ROW RANKING_ROWS[] = {
    {"Runs scored", STAT_BATTING_R, VALUE_FORMAT::WHOLE},
    {"Batting AVG", STAT_BATTING_AVG, VALUE_FORMAT::RATE3},
    {"On-Base PCT", STAT_BATTING_OBP, VALUE_FORMAT::RATE3},
    {"Home Runs", STAT_BATTING_HR, VALUE_FORMAT::WHOLE},
    {"Stolen Bases", STAT_BATTING_SB, VALUE_FORMAT::WHOLE},
    {"Runs against", STAT_PITCHING_R, VALUE_FORMAT::WHOLE},
    {"Starters ERA", STAT_PITCHING_STARTERS_ERA, VALUE_FORMAT::DECIMAL2},
    {"Bullpen ERA", STAT_PITCHING_BULLPEN_ERA, VALUE_FORMAT::DECIMAL2},
    {"Defensive Eff.", STAT_TEAM_DEFENSIVE_EFFICIENCY, VALUE_FORMAT::RATE3},
};

// Rounds to the places the format names. WHOLE rounds to the nearest integer, halves away from
// zero, so 612.5 gives 613. The leaders' innings do not come through here: leader_value sends them
// to innings_text.
std::string formatted(VALUE_FORMAT format, double value)
{
    switch (format) {
    case VALUE_FORMAT::WHOLE: return int_to_text(int32_t(std::lround(value)));
    case VALUE_FORMAT::RATE3: return decimal_to_text(3, value);
    case VALUE_FORMAT::DECIMAL1: return decimal_to_text(1, value);
    case VALUE_FORMAT::DECIMAL2: return decimal_to_text(2, value);
    case VALUE_FORMAT::INNINGS: break;
    }
    return decimal_to_text(0, value);
}

// The category's value from the line the list left in his caches.
std::string leader_value(const LEADER_CATEGORY& category, const PLAYER& player)
{
    // These totals hold one line at a time, so this must run before anything recalculates the
    // player's statistics.
    const BATTING_STATS& b = player.batting_totals;
    const PITCHING_STATS& p = player.pitching_totals;
    switch (category.code) {
    case STAT_BATTING_AVG: return formatted(category.format, b.avg);
    case STAT_BATTING_HR: return int_to_text(b.hr);
    case STAT_BATTING_RBI: return int_to_text(b.rbi);
    case STAT_BATTING_SB: return int_to_text(b.sb);
    case STAT_BATTING_WAR: return formatted(category.format, b.war);
    case STAT_BATTING_OBP: return formatted(category.format, b.obp);
    case STAT_BATTING_OPS: return formatted(category.format, b.ops);
    case STAT_PITCHING_ERA: return formatted(category.format, p.era);
    case STAT_PITCHING_W: return int_to_text(p.w);
    case STAT_PITCHING_K: return int_to_text(p.k);
    case STAT_PITCHING_IP: return innings_text(p);
    case STAT_PITCHING_WAR: return formatted(category.format, p.war);
    case STAT_PITCHING_FIP: return formatted(category.format, p.fip);
    case STAT_PITCHING_S: return int_to_text(p.s);
    default: return "";
    }
}

// One category's row: the leader's picture, then a panel with the title
// and the three best, each with his value on the right third.
void add_category_row(WM_GRID* grid, int32_t row, const LEADER_CATEGORY& category, PTRARRAY& list,
                      int32_t row_height)
{
    // The panel is made along with the leader's picture and then shared by the names below him; a
    // category with an empty list leaves its row blank, without even a title.
    WM_SCRIPT* panel = nullptr;
    for (int32_t i = 1; i <= LEADERS_SHOWN && i <= list.count; ++i) {
        auto* player = static_cast<PLAYER*>(list.get(i - 1));
        if (!player)
            continue;
        // The value first: the list's later players refill nobody's cache,
        // but the picture loader may read the player's records.
        const std::string value = leader_value(category, *player);
        if (i == 1) {
            add_team_home_picture(grid, 0, row, *player);
            // The width leaves out the picture column's 48 pixels and one more, and stays at least
            // 1 in a very narrow grid.
            panel = add_team_home_panel(grid, 2, row, std::max(grid->width - 49, 1), row_height - 1);
            if (!panel)
                return;
            add_team_home_label(panel, 0, 0, panel->width - 1, LEADER_TITLE_HEIGHT, STYLE_VERDANA_BLACK_BIG,
                                category.title, WM_SCRIPT_LEFT_JUSTIFY);
        }
        if (!panel)
            return;
        // Dividing first drops the remainder: a panel 250 wide gives 83 * 2 = 166, so the name
        // ends at 165 and the value runs from 166 to 246.
        const int32_t value_left = panel->width / 3 * 2;
        const char* style = i == 1 ? STYLE_GRID_ENTRY_BUTTON_RED : STYLE_GRID_ENTRY_BUTTON;
        const std::string name = player->get_full_name(false).c_str();
        // The height stays 0 if the style is not found, and the pitch then follows from the
        // panel's height alone.
        int32_t text_width = 0, text_height = 0;
        if (const WM_STYLE_SET* set = skin_style(style))
            set->measure_text(name.c_str(), &text_width, &text_height);
        const int32_t pitch = leader_line_pitch(panel->height, text_height);
        // The name stops where the value begins, so neither covers the other,
        // and each line ends where the next begins.
        const int32_t top = pitch * i;
        const int32_t bottom = std::min(top + pitch + 2, panel->height - 1);
        add_team_home_player_link(panel, 0, top + 2, value_left - 1, bottom, name.c_str(), player->id, style);
        add_team_home_label(panel, value_left, top + 4, panel->width - 4, bottom, STYLE_GRID_ENTRY_LEFT,
                            value.c_str(), WM_SCRIPT_RIGHT_JUSTIFY);
    }
}

// Both leader blocks show as many categories as the batting block's grid
// has room for; the grids are equally high.
void build_leaders_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team, const char* title,
                         const LEADER_CATEGORY (&categories)[CATEGORIES])
{
    const int32_t r = team_view_row_height();
    WM_GRID* grid = add_team_home_block(frame, rect, r, 1, nullptr, STYLE_GRID_BEIGE_ONLY_USED, true);
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_BEIGE_LEFT), team_home_title(title).c_str());
    // At least 3, so the division below never meets a zero.
    const int32_t shown = leader_category_count(grid->height);
    // The categories' rows fit under the title with the grid's lines, so
    // that no scroll bar comes in over the values.
    const int32_t fitting = (grid->visible_height() - r) / shown - LEADER_ROW_LINES;
    // With a title row of 20 and a grid whose full and visible heights are both 240, three
    // categories get (240 - 20) / 3 - 2 = 71 pixels each. At 400, five would get 74 and are held
    // to 72.
    const int32_t row_height = std::clamp(fitting, 1, LEADER_ROW_HEIGHT);
    grid->set_row_height(clamp16(row_height));
    grid->set_columns(3, LEADER_COLUMNS);
    // One list serves every category. Each row is written before the next list is made, because
    // that call may replace both the order and the totals the values are read from.
    PTRARRAY list;
    for (int32_t c = 0; c < shown; ++c) {
        team.list_players_with_stats(&list, categories[c].code, nullptr, 0, 0, 0);
        add_category_row(grid, c + 1, categories[c], list, row_height);
    }
    // Runs after the last row is in; 2 is the column that holds the panels.
    settle_team_home_panels(grid, 2);
    list.remove_all();
}

}  // namespace

// The distance between the tops of a panel's lines. A panel 71 high with text 14 high gives (71 -
// 5 - 14) / 3 = 17, so the names' lines start at 17, 34 and 51, and the last value, from 55 to 69,
// stays above the foot. In a panel 50 high the result 10 is raised to 14, and the caller cuts the
// last line's bottom at the foot.
int32_t leader_line_pitch(int32_t panel_height, int32_t text_height)
{
    // The value's line starts 4 pixels down its line and must end 1 above
    // the panel's foot; names never come closer than their own height.
    const int32_t fitting = (panel_height - 5 - text_height) / LEADERS_SHOWN;
    // The lower bound is itself held to LEADER_LINE, since std::clamp needs its low bound not to
    // exceed its high one; text 20 high would otherwise break that.
    return std::clamp(fitting, std::min(text_height, LEADER_LINE), LEADER_LINE);
}

// Full-height rows that fit under the title, held between 3 and the table's 7. A grid 400 high
// gives 380 / 72 = 5; one 100 high still gives 3, and build_leaders_block then shrinks the rows to
// fit.
int32_t leader_category_count(int32_t grid_height)
{
    return std::min(std::max((grid_height - LEADER_TITLE_HEIGHT) / LEADER_ROW_HEIGHT, MIN_CATEGORIES), CATEGORIES);
}

void build_batting_leaders_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team)
{
    build_leaders_block(frame, rect, team, "Batting Leaders", BATTING_CATEGORIES);
}

void build_pitching_leaders_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team)
{
    build_leaders_block(frame, rect, team, "Pitching Leaders", PITCHING_CATEGORIES);
}

void build_team_rankings_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team)
{
    const LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    const int32_t r = team_view_row_height();
    WM_GRID* grid = add_team_home_block(frame, rect, r, 1, nullptr, STYLE_GRID_BEIGE_ONLY_USED, true);
    // The block is added before the league is checked, so a team without a league gets the empty
    // block rather than a hole in the page.
    if (!grid || !league)
        return;
    const SUB_LEAGUE* sub_league = league->get_sub_league(team.sub_league_id);
    // Without a sub-league the title is just the word after the name.
    const std::string title = std::string(sub_league ? sub_league->name.c_str() : "") + " Rankings";
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_BEIGE_LEFT), team_home_title(title.c_str()).c_str());
    const int32_t m = std::clamp<int32_t>(gs_font_size_modifier, 0, 2);
    // Rows of 24, 26 or 28 pixels, growing with the font size setting.
    grid->set_row_height(clamp16(2 * m + 24));
    grid->set_columns(3, RANKING_COLUMNS);
    PTRARRAY teams;
    int32_t row = 1;
    for (const RANKING_ROW& ranking : RANKING_ROWS) {
        // The rank is looked up in this list, so it has to be sorted by the same code first.
        league->get_sorted_teams(&teams, ranking.code, team.sub_league_id);
        // Reset for each statistic, so that a tie in one cannot mark the next.
        bool tied = false;
        const int32_t place = get_team_stat_rank(&teams, team.team_id, ranking.code, &tied);
        double value = 0.0;
        get_team_stat_value(&team, ranking.code, &value);
        const std::string value_text = formatted(ranking.format, value);
        // A shared place gets "t-" before its ordinal; a place of 0 or less leaves the cell empty
        // while the value still shows.
        const std::string place_text = place > 0 ? std::string(tied ? "t-" : "") + ordinal_text(place) : "";
        // With neither justify flag set the text is centred.
        if (auto* cell = dynamic_cast<WM_SCRIPT*>(
                grid->add_text_cell(0, row, skin_style(STYLE_VERDANA_BLACK_BIG_BOLD), value_text.c_str())))
            cell->label_flags &= ~(WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_RIGHT_JUSTIFY);
        if (auto* cell = dynamic_cast<WM_SCRIPT*>(
                grid->add_text_cell(1, row, skin_style(STYLE_VERDANA_BLACK_BIG), ranking.label)))
            cell->label_flags &= ~(WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_RIGHT_JUSTIFY);
        // The place is pushed to the right edge, so the left flag has to go as the right one is
        // set.
        if (auto* cell = dynamic_cast<WM_SCRIPT*>(
                grid->add_text_cell(2, row, skin_style(STYLE_VERDANA_BLACK_BIG_BOLD), place_text.c_str())))
            cell->label_flags = (cell->label_flags & ~WM_SCRIPT_LEFT_JUSTIFY) | WM_SCRIPT_RIGHT_JUSTIFY;
        ++row;
    }
    teams.remove_all();
}
