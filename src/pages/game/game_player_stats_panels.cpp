// The game screen's statistics tabs: a player's batting and pitching lines
// season by season (his own or his real-life ones), and for a pitcher how
// every batter did against him, split by split. Each tab draws the details
// block, a row of menus whose choices the screen keeps in the panel
// selections, and one table; a choice rebuilds the screen, so the panels
// keep nothing of their own.

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/opponent_splits.h"
#include "model/player/player.h"
#include "model/player/season_table.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "pages/game/game_page.h"
#include "pages/game/game_player_stats_panels.h"
#include "pages/player/personal_details.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/stat_split_rows.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"

namespace {

// Lays a statistics tab out from top to bottom. STATS_PANEL_LAYOUT is the cursor the tabs share:
// menus go in from left to right, end_menus drops below them, then come an optional view line and
// the grid, and finish fits the columns and hands the grid to the frame. The calls must keep that
// order, since each starts at the place the last one left. The season tabs take their rows from a
// table builder and the opponents tab from opponents_batting_splits; shared row functions then
// write them into the columns of the chosen view.
constexpr int16_t MENU_HEIGHT = 21;
// Used twice: between the details column and the first menu, and between the menus and whatever
// follows them. A left column of 200 puts the first menu at 204.
constexpr int16_t GAP = 4;
constexpr int16_t VIEW_LINE_HEIGHT = 21;

struct COLUMN_SET {
    int16_t columns;
    const char* const* headers;
    const int16_t* widths;
};

// Headers and widths are matched by place, 19 of each. Real-life lines ask for 18 columns, which
// drops the last one, OPS+, so that header has to stay at the end.
constexpr const char* BATTING_HEADERS[] = {"Split", "Team", "G",   "AB",  "R",   "H",   "2B",
                                           "3B",    "HR",   "RBI", "BB",  "K",   "SB",  "CS",
                                           "AVG",   "OBP",  "SLG", "OPS", "OPS+"};
constexpr int16_t BATTING_WIDTHS[] = {-90, -70, 80, 90, 80, 80, 70, 60, 70, 80,
                                      80,  80,  70, 70, 100, 100, 100, 100, 100};
constexpr const char* EXPANDED_BATTING_HEADERS[] = {"Split", "Team", "GS",   "SF",    "SH",  "HBP",
                                                    "IBB",   "GDP",  "TPA",  "PIT",   "TB",  "XBH",
                                                    "SBP",   "wOBA", "ISO",  "RC/27", "VORP", "WAR"};
constexpr int16_t EXPANDED_BATTING_WIDTHS[] = {-90, -70, 80, 90, 80, 80, 80, 80, 80,
                                               80,  80,  80, 80, 100, 80, 100, 100, 100};

// WAR stands last for the same reason as OPS+ in the batting set: the real-life table asks for 17
// of these 18 columns and so loses it.
constexpr const char* PITCHING_HEADERS[] = {"Split", "Team", "W",  "L",  "SV", "ERA",  "G",     "GS",   "IP",
                                            "HA",    "ER",   "HR", "BB", "K",  "WHIP", "BABIP", "ERA+", "WAR"};
constexpr int16_t PITCHING_WIDTHS[] = {-90, -70, 70, 70, 70, 100, 80, 80, 110,
                                       80,  80,  80, 80, 80, 120, 120, 120, 100};
constexpr const char* OPPONENT_HEADERS[] = {"Split", "Team", "BF", "AB", "R",  "H",  "2B",  "3B",  "HR",
                                            "BB",    "HP",   "K",  "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
constexpr int16_t OPPONENT_WIDTHS[] = {-90, -70, 80, 80, 80, 80, 80, 80, 80,
                                       80,  80,  80, 80, 80, 100, 100, 100, 100};
constexpr const char* EXPANDED_PITCHING_HEADERS[] = {"Split", "Team", "G",   "GS",  "QS",  "QS%",
                                                     "CG",    "CG%",  "SHO", "RA",  "GF",  "HLD",
                                                     "SVO",   "SV",   "BS",  "SV%", "W%",  "RS/G"};
constexpr int16_t EXPANDED_PITCHING_WIDTHS[] = {-90, -70, 80, 80, 80, 100, 80, 100, 80,
                                                80,  80,  80, 80, 80, 80,  100, 100, 100};
// The one pitching view with 19 columns; the other three have 18 at most, so the count in the
// add_grid call differs too.
constexpr const char* EXPANDED_PITCHING_2_HEADERS[] = {"Split", "Team", "SH",  "SF",   "GDP",  "WP",  "BK",
                                                       "IBB",   "G/F",  "P/G", "K/BB", "RA/9", "H/9", "HR/9",
                                                       "BB/9",  "K/9",  "FIP", "VORP", "WAR"};
constexpr int16_t EXPANDED_PITCHING_2_WIDTHS[] = {-90, -70, 70, 70, 80, 70, 70, 70, 90, 90,
                                                  90,  90,  90, 90, 90, 90, 90, 90, 90};

// There is no Team column, as a row here stands for a split kind and not for a season with a club.
// The row functions are told so by the 0 they get where the season tables pass 1.
constexpr const char* OPPONENTS_BASIC_HEADERS[] = {"Split", "G",  "AB", "R",   "H",   "2B",  "3B",  "HR",  "RBI",
                                                   "BB",    "K",  "SB", "CS",  "AVG", "OBP", "SLG", "OPS", "OPS+"};
constexpr int16_t OPPONENTS_BASIC_WIDTHS[] = {-180, 80, 90, 80, 80, 80, 80, 80, 80,
                                              80,   80, 80, 80, 100, 100, 100, 100, 100};
constexpr const char* OPPONENTS_EXPANDED_HEADERS[] = {"Split", "GS",  "SF",  "SH",  "HBP",  "IBB",  "GDP", "TPA",
                                                      "PIT",   "TB",  "XBH", "SBP", "wOBA", "ISO",  "RC/27"};
constexpr int16_t OPPONENTS_EXPANDED_WIDTHS[] = {-180, 80, 90, 80, 80, 80, 80, 80,
                                                 80,   80, 80, 80, 100, 100, 100};

}  // namespace

// The third value puts a separator before the item, here between the combined entry and the single
// levels. Other files take std::size of this array, so the 11 has to agree with the declaration
// they see.
const MENU_ITEM_LAYOUT LEAGUE_SCOPE_ITEMS[11] = {
    {"All Levels Combined", 2000},   {"ML Level", 2001, true},     {"Triple-A Level", 2002},
    {"Double-A Level", 2003},        {"Single-A Level", 2004},     {"Low Single-A Level", 2005},
    {"Rookie League Level", 2006},   {"International Level", 2007}, {"Winter League Level", 2008},
    {"College Level", 2009},         {"High School Level", 2010},
};

namespace {

// A pointer, so std::size can't be taken of it; the calls below pair it with the size of
// LEAGUE_SCOPE_ITEMS itself.
constexpr const MENU_ITEM_LAYOUT* LEVEL_ITEMS = LEAGUE_SCOPE_ITEMS;
// The codes don't follow the order of the menu: Postseason is second but has 3021. A code
// therefore can't be worked out from an item's position.
constexpr MENU_ITEM_LAYOUT SPLIT_ITEMS[] = {
    {"Regular Season", 3001}, {"Postseason", 3021}, {"Versus Left", 3002, true}, {"Versus Right", 3003}};
// The last digit agrees with the view_kind the panels test: 1001 is the expanded view, and they
// draw it when view_kind is 1. A new view needs a code, a grid and a row function that agree.
constexpr MENU_ITEM_LAYOUT BATTING_VIEW_ITEMS[] = {{"Basic Batting Stats", 1000}, {"Expanded Batting Stats", 1001}};
constexpr MENU_ITEM_LAYOUT PITCHING_VIEW_ITEMS[] = {{"Basic Pitching Stats", 1000},
                                             {"Opponents Batting Stats", 1001},
                                             {"Expanded Pitching Stats", 1002},
                                             {"Expanded Pitching Stats 2", 1003}};
constexpr MENU_ITEM_LAYOUT OPPONENTS_VIEW_ITEMS[] = {{"Basic Opponents Batting Stats", 1000},
                                              {"Expanded Opponents Batting Stats", 1001}};

}  // namespace

// ---- The layout every statistics tab shares ---------------------------------------------

STATS_PANEL_LAYOUT::STATS_PANEL_LAYOUT(PANEL_FRAME* frame, int32_t left_column_width)
    : STATS_PANEL_LAYOUT(frame, left_column_width, &GAME_PAGE::handle_callback)
{
}

// Members are initialised in the order the class declares them, so x0_ has to be declared before
// x_, which copies it. x0_ then stays as the left edge while x_ moves along the row of menus.
STATS_PANEL_LAYOUT::STATS_PANEL_LAYOUT(PANEL_FRAME* frame, int32_t left_column_width, WM_EVENT_CALLBACK callback)
    : frame_(frame), callback_(callback), x0_(int16_t(left_column_width + GAP)), x_(x0_)
{
}

// Opens a menu at the cursor with a width of 1 and then sets its caption. The menu isn't in the
// frame yet: items are added first, and close_menu puts it there. The owner is remembered for the
// items that follow, so one menu has to be finished before the next is opened. A null return may
// be passed straight on to add_item and close_menu, which ignore it.
WM_MENU* STATS_PANEL_LAYOUT::add_menu(const char* caption, void* owner)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {x_, y_, 1, MENU_HEIGHT}, .caption = caption});
    if (!menu)
        return nullptr;
    menu->set_text(caption, true);
    owner_ = owner;
    menus_.push_back(menu);
    return menu;
}

void STATS_PANEL_LAYOUT::add_item(WM_MENU* menu, const char* text, int32_t code, bool separator_before)
{
    if (!menu)
        return;
    // Every item gets the same callback and the owner of the menu opened last; the code is what
    // tells the choices apart.
    menu->popup->add_item(callback_, owner_, code, separator_before, text);
}

void STATS_PANEL_LAYOUT::close_menu(WM_MENU* menu)
{
    if (!menu)
        return;
    // Done once all items are in.
    menu->position_popup();
    frame_->add_child(menu, true);
    // Moves the cursor past this menu: at x 204, with a width of 90 and a spacing of 6, the next
    // menu starts at 300. A menu that couldn't be made takes no room.
    x_ = int16_t(x_ + menu->width + skin_style(STYLE_TABLE_BACKGROUND)->x_spacing);
    menus_bottom_ = int16_t(y_ + menu->height);
}

// Runs the whole sequence of add_menu, add_item and close_menu for a ready list, so the caller
// needs no null check.
void STATS_PANEL_LAYOUT::add_fixed_menu(const char* caption, void* owner, const MENU_ITEM_LAYOUT* items,
                                        int32_t count)
{
    WM_MENU* menu = add_menu(caption, owner);
    for (int32_t i = 0; i < count; ++i)
        add_item(menu, items[i].text, items[i].code, items[i].separator_before);
    close_menu(menu);
}

// Offers the clubs the player has faced, in the order get_opponent_teams gives them. The prefix
// goes before each club's name, and ids that the database doesn't know are left out.
void STATS_PANEL_LAYOUT::add_team_menu(const char* caption, void* owner, const PLAYER& player,
                                       const char* prefix)
{
    WM_MENU* teams = add_menu(caption, owner);
    add_item(teams, "All Teams Combined", 10000, false);
    std::vector<int32_t> faced;
    player.get_opponent_teams(&faced);
    bool first = true;
    for (int32_t id : faced) {
        const TEAM* team = current_database ? current_database->get_team(id) : nullptr;
        if (!team)
            continue;
        // The club's id is carried in the code: 37 becomes 10037, while the plain 10000 stands for
        // all teams. The separator goes before the first club that is really listed, which is why
        // the flag changes here and not on a skipped id.
        add_item(teams, (std::string(prefix) + team->name.c_str()).c_str(), 10000 + id, first);
        first = false;
    }
    close_menu(teams);
}

void STATS_PANEL_LAYOUT::end_menus()
{
    x_ = x0_;
    // A menu bottom at 25 puts the next part at 29. Without any menu the bottom counts as 0, so
    // the next part starts at 4.
    y_ = int16_t((menus_.empty() ? 0 : menus_bottom_) + GAP);
}

void STATS_PANEL_LAYOUT::add_view_line(const char* text)
{
    auto* line = make_widget<WM_SCRIPT>(
        nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x0_, y_, frame_->get_content_width(), y_ + 20),
                               .style = STYLE_GRID_TITLE_BEIGE,
                               .text = text});
    if (line)
        frame_->add_child(line, true);
    // Moves on by 21 even when the line couldn't be made, so the grid below stands at the same
    // height either way.
    y_ = int16_t(y_ + VIEW_LINE_HEIGHT);
}

// Makes the grid from the cursor down and writes its headers in row 0, but doesn't add it to the
// frame; finish does that after the rows are in. Both arrays need at least as many entries as
// there are columns. A left_count of 0 or more sets that many columns to the left, and a negative
// one goes by the header text instead.
WM_GRID* STATS_PANEL_LAYOUT::add_grid(int16_t columns, const int16_t* widths, const char* const* headers,
                                      int16_t left_count, const char* left_style)
{
    const int16_t height = frame_->get_content_height();
    // Falls back to 20 when no row height is set, which also keeps the division below from
    // dividing by zero. With a content height of 600 and the cursor at 50, rows of 20 give 550 /
    // 20 = 27 rows.
    const int16_t row_height = gs_grid_row_height > 0 ? gs_grid_row_height : 20;
    WM_GRID* grid = create_styled_grid_with_beige_background(
        frame_, x0_, y_, frame_->get_content_width(), int16_t(height - 1), columns, widths,
        int16_t((height - y_) / row_height), skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT),
        skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return nullptr;
    // The Split and Team headers stand left, the numbers' headers right; a
    // table one column short (real-life lines) drops its last header too.
    for (int16_t c = 0; c < columns; ++c) {
        const std::string header = headers[c];
        const bool left = left_count >= 0 ? c < left_count : header == "Split" || header == "Team";
        // left_style changes the left headers alone; the right ones keep their style whatever is
        // passed.
        const char* style = left ? (left_style ? left_style : STYLE_GRID_TITLE_BEIGE) : STYLE_GRID_TITLE_BEIGE_SMALL_RIGHT;
        grid->add_text_cell(c, 0, skin_style(style), headers[c]);
    }
    return grid;
}

// Has to come last: the columns are fitted to the cells already in the grid, so rows written
// afterwards would not be taken into account.
void STATS_PANEL_LAYOUT::finish(WM_GRID* grid)
{
    if (!grid)
        return;
    // On the narrower screens the weights alone cut headers such as "2B"
    // and figures such as "1560"; the columns with room to spare give.
    wm_fit_columns(*grid);
    frame_->add_child(grid, true);
}

// ---- Batting and pitching season by season ------------------------------------------------

namespace {

// Walks the finished table for batting and pitching alike; the caller's write function picks the
// row function of the view. The row and column go by address, so the writer moves the row on
// itself, and the loop counts up just for the blank rows it adds.
template <class STATS, class WRITE>
void write_season_rows(WM_GRID* grid, const std::vector<SEASON_ROW<STATS>>& rows, WRITE write)
{
    uint16_t row = 1;
    uint16_t column = 0;
    for (const SEASON_ROW<STATS>& r : rows) {
        if (r.kind == SEASON_ROW_BLANK) {
            add_blank_grid_row(grid, int16_t(row));
            ++row;
            continue;
        }
        // An empty label is passed as null, not as an empty text.
        write(r.label.empty() ? nullptr : r.label.c_str(), &row, &column, &r.line);
    }
}

// Looks the player up again by id, so the tables are built from the database's own record. It
// gives null without a database, for an unknown id and for a deleted player, and the panels then
// draw no table.
PLAYER* listed_player(int32_t id)
{
    PLAYER* player = current_database ? current_database->get_player(id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

}  // namespace

void GAME_PAGE::create_player_batting_stats_panel(PLAYER& shown, bool real)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &shown, &details, {game, &picture}))
        return;
    PANEL_SELECTIONS& choice = panel_selections;
    // A view of 2 or 3 can be left over from a pitching tab, as all tabs share these selections.
    // Batting has just two views, so it goes back to basic before the grid is chosen.
    if (choice.view_kind > 1)
        choice.view_kind = 0;
    PLAYER* player = listed_player(shown.id);
    if (!player)
        return;
    STATS_PANEL_LAYOUT layout(frame, details.left_column_width);
    layout.add_fixed_menu("View", this, BATTING_VIEW_ITEMS, int32_t(std::size(BATTING_VIEW_ITEMS)));
    layout.add_fixed_menu("League Scope", this, LEVEL_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.add_fixed_menu("Splits", this, SPLIT_ITEMS, int32_t(std::size(SPLIT_ITEMS)));
    layout.end_menus();
    const bool expanded = choice.view_kind == 1;
    WM_GRID* grid = expanded ? layout.add_grid(18, EXPANDED_BATTING_WIDTHS, EXPANDED_BATTING_HEADERS)
                             : layout.add_grid(real ? 18 : 19, BATTING_WIDTHS, BATTING_HEADERS);
    if (!grid)
        return;
    std::vector<SEASON_ROW<BATTING_STATS>> rows;
    // WAR is asked for in the expanded view alone, since the basic batting columns have no place
    // for it.
    build_batting_season_table(*player,
                               {.real_life = real,
                                .level_id = choice.league_level,
                                .split_id = choice.stat_split,
                                .line_war = expanded,
                                .season_total_war = expanded},
                               &rows);
    write_season_rows<BATTING_STATS>(grid, rows,
                                     [&](const char* label, uint16_t* row, uint16_t* column, const BATTING_STATS* line) {
                                         // Must follow the same flag as the grid above, because
                                         // the two row functions fill different columns.
                                         if (expanded)
                                             add_expanded_batting_stats_row(label, grid, row, column, line, 1);
                                         else
                                             add_batting_stats_row(label, grid, row, column, line, 1, 0);
                                     });
    layout.finish(grid);
}

void GAME_PAGE::create_player_pitching_stats_panel(PLAYER& shown, bool real)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &shown, &details, {game, &picture}))
        return;
    PANEL_SELECTIONS& choice = panel_selections;
    STATS_PANEL_LAYOUT layout(frame, details.left_column_width);
    layout.add_fixed_menu("View", this, PITCHING_VIEW_ITEMS, int32_t(std::size(PITCHING_VIEW_ITEMS)));
    layout.add_fixed_menu("League Scope", this, LEVEL_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.add_fixed_menu("Splits", this, SPLIT_ITEMS, int32_t(std::size(SPLIT_ITEMS)));
    // Menus first, then the player: an id that names nobody shows the menus
    // and no table.
    PLAYER* player = listed_player(shown.id);
    if (!player)
        return;
    layout.end_menus();
    // Taken as it is stored, without setting it back: whatever isn't 1, 2 or 3 falls to the
    // default case, both for the grid and for the rows.
    const int32_t view = choice.view_kind;
    WM_GRID* grid = nullptr;
    switch (view) {
    case 1: grid = layout.add_grid(18, OPPONENT_WIDTHS, OPPONENT_HEADERS); break;
    case 2: grid = layout.add_grid(18, EXPANDED_PITCHING_WIDTHS, EXPANDED_PITCHING_HEADERS); break;
    case 3: grid = layout.add_grid(19, EXPANDED_PITCHING_2_WIDTHS, EXPANDED_PITCHING_2_HEADERS); break;
    default: grid = layout.add_grid(real ? 17 : 18, PITCHING_WIDTHS, PITCHING_HEADERS); break;
    }
    if (!grid)
        return;
    std::vector<SEASON_ROW<PITCHING_STATS>> rows;
    // The lines ask for WAR in every view, while the season totals ask for it just in view 3.
    build_pitching_season_table(*player,
                                {.real_life = real,
                                 .level_id = choice.league_level,
                                 .split_id = choice.stat_split,
                                 .line_war = true,
                                 .season_total_war = view == 3},
                                &rows);
    write_season_rows<PITCHING_STATS>(
        grid, rows, [&](const char* label, uint16_t* row, uint16_t* column, const PITCHING_STATS* line) {
            // Repeats the choice made for the grid; a view added to one switch has to be added to
            // the other as well.
            switch (view) {
            case 1: add_opponent_batting_stats_row(label, grid, row, column, line, 1); break;
            case 2: add_expanded_pitching_stats_row(label, grid, row, column, line, 1); break;
            case 3: add_expanded_pitching_stats_2_row(label, grid, row, column, line, 1); break;
            default: add_pitching_stats_row(label, grid, row, column, line, 1); break;
            }
        });
    layout.finish(grid);
}

// ---- How batters did against a pitcher ------------------------------------------------------

std::string opponents_view_text(const PANEL_SELECTIONS& choice, const char* verb)
{
    std::string text = "Selected View : ";
    // Looks the club up only for an id above 0. An id that isn't found leaves the name empty, and
    // the text still says "against".
    const TEAM* team = choice.versus_team > 0 && current_database ? current_database->get_team(choice.versus_team)
                                                                  : nullptr;
    // A chosen club takes the place of the level in the text, even though the tables filter by
    // both.
    if (choice.versus_team > 0)
        text += std::string(verb) + " against " + (team ? team->name.c_str() : "");
    else
        text += std::string(verb) + " at " + league_level_text(choice.league_level, false) + " Levels";
    // Values of 0 and 1 add nothing to the line, so a double split is named from 2 upwards.
    if (choice.double_split > 1) {
        // The name function takes a single byte. Without the check, 258 would be cut down to 2 and
        // show the name of another split.
        const char* name = choice.double_split < 256 ? split_name_text(uint8_t(choice.double_split)) : nullptr;
        text += std::string(" - Double Split: ") + (name ? name : "");
    }
    return text;
}

// Shows the same kind of table as add_opponents_splits_table, but fills its own double split menu
// and uses the column sets of this file. The player is looked up before any menu is made, so an id
// that isn't listed leaves just the details block.
void GAME_PAGE::create_player_opponents_batting_panel(PLAYER& shown)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &shown, &details, {game, &picture}))
        return;
    PANEL_SELECTIONS& choice = panel_selections;
    if (choice.view_kind > 1)
        choice.view_kind = 0;
    PLAYER* player = listed_player(shown.id);
    if (!player)
        return;
    STATS_PANEL_LAYOUT layout(frame, details.left_column_width);
    layout.add_fixed_menu("View", this, OPPONENTS_VIEW_ITEMS, int32_t(std::size(OPPONENTS_VIEW_ITEMS)));
    layout.add_fixed_menu("League Scope", this, LEVEL_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.add_team_menu("Pitching vs. Team", this, *player, "Versus ");
    WM_MENU* splits = layout.add_menu("Double Splits", this);
    for (int32_t i = 1; i <= OPPONENT_SPLIT_COUNT; ++i)
        if (i < 22 || i > 24)
            layout.add_item(splits, split_name_text(uint8_t(i)), 4000 + i, false);
    layout.close_menu(splits);
    layout.end_menus();
    layout.add_view_line(opponents_view_text(choice).c_str());
    // Settled once for the grid and the rows below, so that both use the same column set.
    const bool expanded = choice.view_kind == 1;
    WM_GRID* grid = expanded ? layout.add_grid(15, OPPONENTS_EXPANDED_WIDTHS, OPPONENTS_EXPANDED_HEADERS)
                             : layout.add_grid(18, OPPONENTS_BASIC_WIDTHS, OPPONENTS_BASIC_HEADERS);
    if (!grid)
        return;
    std::vector<OPPONENT_SPLIT_LINE> lines;
    // The database can be used without a check here, because listed_player gives a player only
    // when there is one.
    opponents_batting_splits(*current_database, *player,
                             {.level_id = choice.league_level,
                              .versus_team = choice.versus_team,
                              .double_split = choice.double_split},
                             &lines);
    // Starts below the headers in row 0; the row functions get both counters by address and carry
    // on from the row before.
    uint16_t row = 1;
    uint16_t column = 0;
    for (const OPPONENT_SPLIT_LINE& split : lines) {
        const char* name = split_name_text(split.split);
        if (expanded)
            add_expanded_batting_stats_row(name, grid, &row, &column, &split.line, 0);
        else
            add_batting_stats_row(name, grid, &row, &column, &split.line, 0, 0);
    }
    // Reached with an empty list too, so a pitcher without lines still gets the headers.
    layout.finish(grid);
}
