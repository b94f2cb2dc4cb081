// The single-game record book on the history page: twelve small tables
// of the best performances, for the book and the kind of game the two
// menus choose, and "Clear Records" in the bottom bar.

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/record_book.h"
#include "model/team/team.h"
#include "pages/league/league_history_cells.h"
#include "pages/league/league_history_page.h"
#include "platform/clamp16.h"
#include "platform/date_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// Captions of one table: the title stands alone in the top row, the heading labels the value
// column in the row below it.
struct CATEGORY {
    const char* title;
    const char* heading;
};

// By the book's category index.
constexpr CATEGORY CATEGORIES[RECORD_BOOK_CATEGORIES] = {
    {"At Bats", "AB"},       {"Hits", "H"},
    {"Runs", "R"},           {"Doubles", "2B"},
    {"Triples", "3B"},       {"Home Runs", "HR"},
    {"Runs Batted In", "RBI"}, {"Stolen Bases", "SB"},
    {"Batting Bases on Balls", "BB"}, {"Batting Strikeouts", "SO"},
    {"Pitching Walks", "BB"}, {"Pitching K's", "K's"},
};

// The item text is the entry in the type menu's popup; the button text is the caption the menu
// itself shows for the current choice.
struct GAME_TYPE {
    const char* item;
    const char* button;
};

// The index is the game type itself: build_menus hands it out as the item's value and fill_table
// passes it to RECORD_BOOK::get_list, so the order here must match the book's lists.
constexpr GAME_TYPE GAME_TYPES[RECORD_GAME_TYPES] = {
    {"Regular Season Games", "Type: Regular Season Games"},
    {"Regular Season Extra-Inning Games", "Type: Regular Season Extra-Inning Games"},
    {"Playoff Games", "Type: Playoff Games"},
    {"Playoff Extra-Inning Games", "Type: Playoff Extra-Inning Games"},
};

// Column layout of rank, player, team, date and value. The negative first entry belongs to the
// rank column, whose width stays fixed; the other four are starting weights that
// fill_and_fit_table may replace.
constexpr int16_t RECORD_COLUMNS[5] = {-16, 7, 3, 5, 2};
constexpr int32_t SCOPE_MENU_WIDTH = 220;
// Four pixels right of the scope menu, which ends at 220.
constexpr int32_t TYPE_MENU_LEFT = 224;
constexpr int32_t MENU_HEIGHT = 21;
constexpr int32_t TABLES_TOP = 24;
constexpr int32_t TABLE_GAP = 4;
constexpr int32_t TOOLBAR_BUTTON_HEIGHT = 21;
constexpr int32_t DATE_STYLE_SHORT = 2;
constexpr int32_t MENU_MARGIN = 16;

// The book of the scope: the league's for either sub-league (one book
// serves them all), a team's for a team scope; null for any other value
// or a team that is gone.
const RECORD_BOOK* book_of_scope(const LEAGUE& league, int32_t scope)
{
    // Scope 1 counts as a sub-league only when there are two; in a league with one it falls
    // through to the team test.
    if (scope == 0 || (scope == 1 && league.count_sub_leagues() >= 2))
        return league.game_records;
    // Team scopes are the base plus the team's id, so base + 7 means team 7; the base itself names
    // no team. The result points into the team and lives no longer than it does.
    if (scope > RECORD_SCOPE_TEAM_BASE && current_database)
        if (const TEAM* team = current_database->get_team(scope - RECORD_SCOPE_TEAM_BASE))
            return &team->record_book;
    return nullptr;
}

// Caption of the scope menu. The tests mirror those in book_of_scope and must change together with
// them, or the caption would name another book than the tables show.
std::string scope_text(const LEAGUE& league, int32_t scope)
{
    if (scope == 0 || (scope == 1 && league.count_sub_leagues() >= 2)) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(scope);
        return sub_league ? std::string(sub_league->name.c_str()) + " Records" : "";
    }
    if (scope > RECORD_SCOPE_TEAM_BASE && current_database &&
        current_database->get_team(scope - RECORD_SCOPE_TEAM_BASE)) {
        const char* name = DATABASE::get_team_name(scope - RECORD_SCOPE_TEAM_BASE, current_database, true);
        // A std::string may not be built from a null pointer, hence the empty fallback.
        return std::string(name ? name : "") + " Records";
    }
    return "";
}

// A width of zero or less asks for a menu fitted to its caption. Null means there is no popup to
// fill, and the caller then skips adding items.
WM_MENU* make_menu(PANEL_FRAME* frame, int32_t left, int32_t width, const std::string& caption)
{
    auto* menu = make_widget<WM_MENU>(
        nullptr, WM_MENU_LAYOUT{.rect = {left, 0, std::max(width, 1), MENU_HEIGHT}, .caption = caption.c_str()});
    if (!menu || !menu->popup)
        return nullptr;
    // The type menu fits its caption; the scope menu keeps its width.
    if (width <= 0) {
        menu->set_text(caption.c_str(), true);
        // The width is read after set_text, so it already reflects the caption: 150 becomes 166
        // with the margin. The sum is an int and is brought into 16-bit range before the call.
        menu->resize(clamp16(menu->width + MENU_MARGIN), menu->height, true);
    }
    frame->add_child(menu, true);
    return menu;
}

// Both menus only report a choice, through page_event_callback with a code and a value. The scope
// menu's values use the same encoding that book_of_scope decodes.
void build_menus(PANEL_FRAME* frame, const LEAGUE& league, int32_t scope, int32_t game_type)
{
    if (WM_MENU* menu = make_menu(frame, 0, SCOPE_MENU_WIDTH, scope_text(league, scope))) {
        for (int32_t s = 0; s < league.count_sub_leagues(); ++s)
            menu->popup->add_item(&page_event_callback, widget_code(HISTORY_CODE_RECORD_SCOPE), s, false,
                                  league.get_sub_league(s)->name.c_str());
        PTRARRAY teams;
        league.get_teams(&teams, true);
        for (int32_t i = 0; i < teams.count; ++i) {
            auto* team = static_cast<const TEAM*>(teams.get(i));
            // The flag is set for the first team alone, where the sub-league items end and the
            // teams begin.
            menu->popup->add_item(&page_event_callback, widget_code(HISTORY_CODE_RECORD_SCOPE),
                                  team->team_id + RECORD_SCOPE_TEAM_BASE, i == 0, team->get_team_name_alt(true));
        }
        menu->position_popup();
    }
    // The range test keeps a stray game type from reading past GAME_TYPES; the caption is then
    // empty.
    const char* caption = game_type >= 0 && game_type < RECORD_GAME_TYPES ? GAME_TYPES[game_type].button : "";
    if (WM_MENU* menu = make_menu(frame, TYPE_MENU_LEFT, 0, caption)) {
        for (int32_t t = 0; t < RECORD_GAME_TYPES; ++t)
            menu->popup->add_item(&page_event_callback, widget_code(HISTORY_CODE_RECORD_GAME_TYPE), t, false,
                                  GAME_TYPES[t].item);
        menu->position_popup();
    }
}

// Without a book or a list the table still gets its title and headings. The title goes in while
// the grid has its single column; set_columns then makes the rows from 1 on five cells wide, a
// difference the fitting relies on.
void fill_table(WM_GRID* grid, int32_t category, const RECORD_BOOK* book, int32_t game_type)
{
    WM_STYLE_SET* title_left = skin_style(STYLE_GRID_TITLE_LEFT);
    grid->add_text_cell(0, 0, title_left, CATEGORIES[category].title);
    grid->set_columns(5, RECORD_COLUMNS);
    grid->add_text_cell(0, 1, title_left, "#");
    grid->add_text_cell(1, 1, title_left, "Player");
    WM_STYLE_SET* title = skin_style(STYLE_GRID_TITLE);
    grid->add_text_cell(2, 1, title, "TM");
    grid->add_text_cell(3, 1, title, "Date");
    grid->add_text_cell(4, 1, title, CATEGORIES[category].heading);
    const PTRARRAY* list = book ? book->get_list(category, game_type) : nullptr;
    if (!list)
        return;
    // Null entries are left out here and skipped again in the loop below. Both loops must skip the
    // same ones, or the ranks would slip against their rows.
    std::vector<int32_t> values;
    for (int32_t i = 0; i < list->count; ++i)
        if (auto* entry = static_cast<const RECORD_ENTRY*>(list->get(i)))
            values.push_back(entry->value);
    const std::vector<int32_t> ranks = dense_ranks(values);
    int32_t row = 2;
    size_t place = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        auto* entry = static_cast<const RECORD_ENTRY*>(list->get(i));
        if (!entry)
            continue;
        // The place advances per drawn entry, not per list index, because ranks holds no slot for
        // a null entry.
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), std::to_string(ranks[place++]).c_str());
        // A record whose player was deleted keeps its line without a name.
        if (const PLAYER* player = current_database->get_player(entry->person_id))
            history_link_cell(grid, 1, row, player->get_short_name(true).c_str(), STYLE_GRID_ENTRY_BUTTON,
                              LINK_PLAYER, player->id, LINK_PLAYER_MENU, player->id);
        const char* team = DATABASE::get_team_abbreviation(entry->team_id, current_database);
        grid->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY_SMALL), team && team[0] ? team : "-");
        grid->add_text_cell(3, row, skin_style(STYLE_GRID_ENTRY_SMALL),
                            get_date_string(entry->date, DATE_STYLE_SHORT).c_str());
        grid->add_text_cell(4, row, skin_style(STYLE_GRID_ENTRY), std::to_string(entry->value).c_str());
        ++row;
    }
}

// A quarter of the screen is narrow: the headings and figures take the room
// their texts ask, the names (shortened to fit) what is left. Fitted with
// the names asking their width too, a full table beside its scroll bar
// would cut the value column, the one the table is about.
void fill_and_fit_table(WM_GRID* grid, int32_t category, const RECORD_BOOK* book, int32_t game_type)
{
    constexpr int32_t NAME_COLUMN = 1;
    fill_table(grid, category, book, game_type);
    const std::vector<int32_t> widths = wm_drawn_column_widths(*grid);
    // Nothing can be shared out while the grid has no name column or that column has no width.
    if (widths.size() <= size_t(NAME_COLUMN) || widths[NAME_COLUMN] == 0)
        return;
    // The total stays constant through the fitting: what one column gains, the name column gives
    // up.
    int32_t total = 0;
    for (int32_t width : widths)
        total += width;
    // What the cells of the table's own rows ask (the title row above has
    // one column of its own).
    const int32_t count = int32_t(widths.size());
    std::vector<int32_t> fitted(widths.size(), 0);
    // The title row has one cell against a count of five and is passed over, since it has no cells
    // for the other columns.
    for (int32_t row = 0; row < grid->row_count; ++row)
        if (grid->rows[row]->cell_count == count)
            for (int32_t c = 0; c < count; ++c)
                fitted[size_t(c)] = std::max(fitted[size_t(c)],
                                             wm_wanted_width(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{row})));
    // The rank's column keeps its fixed width.
    fitted[0] = widths[0];
    int32_t others = 0;
    for (int32_t c = 0; c < count; ++c)
        if (c != NAME_COLUMN)
            others += fitted[size_t(c)];
    // A table too narrow even for its figures shares out as every grid does.
    if (total - others < 1) {
        wm_fit_columns(*grid);
        return;
    }
    // With a total of 210 and others of 16 + 28 + 60 + 20 = 124, the names get 86. With a total of
    // 120 the rest would be -4, which is the case handed to wm_fit_columns above.
    fitted[NAME_COLUMN] = total - others;
    if (fitted != widths)
        grid->reweigh_columns(wm_weights_for_widths(*grid, fitted).data());
}

}  // namespace

// Ties share a rank and the next value takes the following number: 9, 7, 7, 5 gives 1, 2, 2, 3.
// Only neighbours are compared, so equal values must stand together; 7, 5, 7 gives 1, 2, 3. An
// empty input gives an empty result.
std::vector<int32_t> dense_ranks(const std::vector<int32_t>& values)
{
    std::vector<int32_t> ranks;
    int32_t rank = 0;
    int32_t remembered = 0;
    for (int32_t value : values) {
        // Rank 0 marks the first value. Without that test a list starting with 0 would match the
        // initial remembered value and be ranked 0.
        if (rank == 0 || value != remembered) {
            ++rank;
            remembered = value;
        }
        ranks.push_back(rank);
    }
    return ranks;
}

// Builds the whole view from record_scope and record_game_type: the button, the two menus, then a
// grid of four tables across and three down.
void LEAGUE_HISTORY_PAGE::create_single_game_records_view(LEAGUE& league)
{
    if (auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, 0, TOOLBAR_BUTTON_HEIGHT},
                                                                        .style = STYLE_PANEL_BUTTON,
                                                                        .caption = "Clear Records",
                                                                        .code = HISTORY_CODE_CLEAR_RECORDS}))
        panel_frame->add_toolbar_button(button);
    build_menus(panel_frame, league, record_scope, record_game_type);
    const int32_t width = panel_frame->get_content_width();
    const int32_t height = panel_frame->get_content_height();
    // Each table gives up its gap from its share: a content width of 1000 makes tables 246 wide at
    // steps of 250, and a height of 624 makes them 196 high at steps of 200.
    const int32_t table_width = width / 4 - TABLE_GAP;
    const int32_t table_height = (height - TABLES_TOP) / 3 - TABLE_GAP;
    const RECORD_BOOK* book = book_of_scope(league, record_scope);
    // Keeps the index passed to the book within its game types, whatever the page holds.
    const int32_t game_type = std::clamp(record_game_type, 0, RECORD_GAME_TYPES - 1);
    for (int32_t category = 0; category < RECORD_BOOK_CATEGORIES; ++category) {
        // Categories run left to right, then down. With the sizes above, category 6 lands in
        // column 2 of row 1, at x 500 and y 224.
        const int32_t x = (category % 4) * (table_width + TABLE_GAP);
        const int32_t y = TABLES_TOP + (category / 4) * (table_height + TABLE_GAP);
        // One column to begin with, for the title row; fill_table switches to five afterwards.
        const int16_t one_column[1] = {1};
        WM_GRID* grid = history_grid(panel_frame, x, y, x + table_width - 1, y + table_height - 1, 1, one_column,
                                     STYLE_GRID_DEFAULT_ROW_HIGHLIGHT);
        if (!grid)
            continue;
        fill_and_fit_table(grid, category, book, game_type);
        panel_frame->add_child(grid, true);
    }
}
