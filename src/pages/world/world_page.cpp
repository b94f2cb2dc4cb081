// The world page (see world_page.h).

#include "pages/world/world_page.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/page_ids.h"
#include "model/world/geography.h"
#include "model/world/nation_counts.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/association/league_summary_box.h"
#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/plain_letters.h"
#include "platform/sys/window.h"
#include "reports/kml_export.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"

using namespace draft_views;

namespace {

// Both captions serve twice: as tab labels in build_frame and, through capitals, as the page title
// in create_page.
constexpr const char* HOME_CAPTION = "Game Home Screen";
constexpr const char* EXPLORE_CAPTION = "Explore World";
// Both arrays are indexed by WORLD_NATION_COLUMN, and build_nations_view fills its cells by the
// same numbers. A new column needs an entry in each array, a cell in that view, a case in
// sort_nations and a code inside WORLD_CODE_SORT_FIRST to WORLD_CODE_SORT_LAST.
constexpr int16_t NATION_WEIGHTS[NATION_COLUMN_COUNT] = {2, 1, 1, 1, 1, 1, 1, 1};
constexpr const char* NATION_HEADINGS[NATION_COLUMN_COUNT] = {"Nation", "Abbreviation", "Continent", "Population",
                                                             "Leagues", "Teams",        "Players",   "Baseball Qual."};
// The boxes' rows: a header and gaps of 28 pixels, the boxes 130 high (20
// more per font step), and the scroll bar's 16 when they do not fit.
constexpr int32_t LEAGUE_ROW_HEIGHT = 28;
constexpr int32_t LEAGUE_BOX_GAP = 4;
constexpr int32_t SCROLL_BAR_WIDTH = 16;

// A map entry's kind travels as an offset on a widget code: kind 4 goes out as 104 and handle_page
// turns it back into 4. It must stay within 0 to 7, or the code falls outside the range up to
// WORLD_CODE_MAP_LAST.
struct MAP_ENTRY {
    const char* text;  // "%A": the current league's abbreviation, "%T": the current team's
    int32_t kind;
    bool separator_before;
};
// The menu shows the entries in this order; the one separator parts the maps of teams from the
// maps of players.
constexpr MAP_ENTRY MAP_ENTRIES[] = {
    {"Teams of active League (%A)", KML_LEAGUE_TEAMS, false},
    {"Teams of active League (%A), incl. Minors", KML_LEAGUE_TREE_TEAMS, false},
    {"Teams of all Major Leagues", KML_MAJOR_LEAGUE_TEAMS, false},
    {"All Teams of this Game", KML_ALL_TEAMS, false},
    {"Players of active Team (%T)", KML_TEAM_PLAYERS, true},
    {"Players of active Team (%T), incl. Minors", KML_ORGANIZATION_PLAYERS, false},
    {"Players of active League (%A)", KML_LEAGUE_PLAYERS, false},
    {"All active Players of this Game", KML_GAME_PLAYERS, false},
};

// With nothrow a failed allocation gives a null page instead of an exception. The link converts to
// DATA_DEVICE, so the reading constructor is the one called.
PAGE_BASE* page_from_link(PAGE_LINK* link) { return new (std::nothrow) WORLD_PAGE(link); }
PAGE_BASE* page_from_arguments(const int32_t* arguments, int32_t count)
{
    // Without arguments the page opens on its home tab. A number that is no tab passes here and is
    // put right in create_page.
    return new (std::nothrow) WORLD_PAGE(count > 0 ? arguments[0] : WORLD_TAB_HOME);
}

// Puts the abbreviations of the current league and team in place of the marks. With league "ABC",
// "Teams of active League (%A)" becomes "Teams of active League (ABC)"; a text without marks comes
// back unchanged. Only the first occurrence of each mark is replaced, and the 2 in the replacement
// is the length of a mark.
std::string filled_entry(const char* text)
{
    std::string entry = text;
    const std::pair<const char*, std::string> marks[] = {
        {"%A", DATABASE::get_league_abbreviation(current_database, current_league_id)},
        {"%T", DATABASE::get_team_abbreviation(current_team_id, current_database)},
    };
    for (const auto& [mark, value] : marks)
        if (const size_t at = entry.find(mark); at != std::string::npos)
            entry.replace(at, 2, value);
    return entry;
}

bool is_top_league(const LEAGUE& league)
{
    return league.parent_league_id == 0 && league.feeding_league_id == 0;
}

// Gives an empty text for a nation without a continent, so its cell stays blank. The pointer
// belongs to the continent's name and holds only as long as that name is unchanged.
const char* continent_text(const NATION& nation)
{
    return nation.continent ? nation.continent->name.c_str() : "";
}

// The nation's flag before its abbreviation at the text's height, apart
// from it: at its own size the row shows a stripe of its middle.
void set_value_icon(WM_SCRIPT* value, const IMAGE* picture)
{
    // A nation without a usable flag keeps its plain abbreviation; the null check on the value
    // lets the caller pass the result of text_cell straight in.
    if (!value || !picture || !picture->has_pixels())
        return;
    // The flags are added to those the cell already has, so its other settings stay.
    value->label_flags |= WM_SCRIPT_ICON_LEFT | WM_SCRIPT_ICON_ATTACH | WM_SCRIPT_ICON_TAKES_TEXT_ROOM | WM_SCRIPT_LEFT_JUSTIFY;
    value->set_line_icon(picture, WM_LINE_ICON_GAP);
}

}  // namespace

// Works in two passes: the first gathers and sorts the live leagues, the second walks that sorted
// list once for the top leagues and once more under each of them. Members therefore need no sort
// of their own. The pointers still belong to the world.
std::vector<LEAGUE*> world_page_leagues(const WORLD& world)
{
    std::vector<LEAGUE*> sorted;
    for (int32_t i = 0; i < world.leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(world.leagues.get(i)); league && !league->deleted)
            sorted.push_back(league);
    // Leagues equal in level and name keep the order they have in the world, as the sort is
    // stable.
    std::stable_sort(sorted.begin(), sorted.end(), [](const LEAGUE* a, const LEAGUE* b) {
        if (a->league_level != b->league_level)
            return a->league_level < b->league_level;
        return compare_texts_collated(a->name.c_str(), b->name.c_str(), true) < 0;
    });
    std::vector<LEAGUE*> listed;
    for (LEAGUE* top : sorted) {
        if (!is_top_league(*top))
            continue;
        listed.push_back(top);
        // Looks one step down only: with league 3 under top league 2, a league whose parent is 3
        // is not found here. A league with parent 2 and feeding league 5 is listed under both
        // tops, while one naming the same top in both fields is listed once.
        for (LEAGUE* member : sorted)
            if (member != top &&
                (member->parent_league_id == top->league_id || member->feeding_league_id == top->league_id))
                listed.push_back(member);
    }
    return listed;
}

std::string nation_players_text(int32_t players, int64_t all_players)
{
    std::string text = std::string(int_to_text_with_commas(players)) + " (";
    // The check keeps a world without counted players from dividing by zero. The product is taken
    // in double, so the fraction survives: 1234 of 10000 gives 12.34.
    if (all_players > 0)
        text += decimal_to_text(2, double(players) * 100.0 / double(all_players));
    return text + "%)";
}

WORLD_PAGE::WORLD_PAGE(int32_t tab) : PAGE_BASE(WORLD_PAGE_ID)
{
    tab_item_id = tab;
    tab_id = tab;
    count_members();
}

// Reads the values in the order write_to_page_link writes them, user id first; the two must change
// together. A failed read is reported and leaves the sort state at the defaults of the class.
WORLD_PAGE::WORLD_PAGE(DATA_DEVICE* link) : PAGE_BASE(WORLD_PAGE_ID)
{
    if (!link || !read_long(link, &user_id)) {
        error_msgbox("WORLD_PAGE::WORLD_PAGE - unable to read user id from page link");
        return;
    }
    if (!read_long(link, &tab_item_id)) {
        error_msgbox("WORLD_PAGE::WORLD_PAGE - unable to read tab item id from page link");
        // Sets the home tab again, whatever the failed read left in the field.
        tab_item_id = WORLD_TAB_HOME;
        return;
    }
    tab_id = tab_item_id;
    count_members();
}

bool WORLD_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // A null link takes the same fatal way as a failed write, so the return below is reached only
    // with both values written.
    if (!link || !write_long(link, user_id))
        fatal_error_exit("WORLD_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, tab_item_id))
        fatal_error_exit("WORLD_PAGE::write_to_page_link - unable to write tab item id to page link");
    return true;
}

int32_t WORLD_PAGE::monitor()
{
    return monitor_with_help(0);
}

void WORLD_PAGE::count_members()
{
    // With no column chosen yet, the first click on any header cannot match sort_column, so it
    // sorts upward instead of flipping.
    sort_ascending = 1;
    sort_column = WORLD_NO_SORT_COLUMN;
    if (current_database)
        count_nation_members(*current_database);
}

// Builds the widgets anew for the current tab. The frame comes first because the views and the map
// menu are put into it; only one of the two grids is made, and the other stays null.
void WORLD_PAGE::create_page()
{
    frame = nullptr;
    leagues_grid = nullptr;
    nations_grid = nullptr;
    // A tab the page does not have shows the first.
    if (tab_item_id != WORLD_TAB_EXPLORE)
        tab_item_id = WORLD_TAB_HOME;
    tab_id = tab_item_id;
    build_frame();
    // Without a world the page is an empty frame with its tabs; the views and the menu below rely
    // on this check.
    if (!current_database || !current_database->world)
        return;
    if (tab_item_id == WORLD_TAB_HOME)
        build_leagues_view();
    else
        build_nations_view();
    build_map_menu();
    const std::string title = capitals(tab_item_id == WORLD_TAB_HOME ? HOME_CAPTION : EXPLORE_CAPTION);
    if (!set_title(title.c_str(), "", title.c_str()))
        error_msgbox("WORLD_PAGE::create_page - unable to set title");
}

void WORLD_PAGE::build_frame()
{
    PANEL_TAB tabs[2] = {};
    // The tabs carry the WORLD_PAGE_TAB values as their ids, so handle_page can open a page
    // straight from the frame's selected_id.
    set_panel_tab(&tabs[0], HOME_CAPTION, 0, WORLD_TAB_HOME);
    set_panel_tab(&tabs[1], EXPLORE_CAPTION, 0, WORLD_TAB_EXPLORE);
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                                 .tabs = tabs,
                                                                 .tab_count = 2,
                                                                 .selected_id = tab_item_id});
    // Ending here on a null frame is what lets the build methods that follow use it unchecked.
    if (!frame)
        fatal_error_exit("WORLD_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
}

void WORLD_PAGE::build_map_menu()
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, -1, -1}, .caption = "View on a Map..."});
    if (!menu)
        return;
    for (const MAP_ENTRY& entry : MAP_ENTRIES)
        menu->popup->add_item(&page_event_callback, widget_code(WORLD_CODE_MAP_FIRST + entry.kind), 0,
                              entry.separator_before, filled_entry(entry.text).c_str());
    // The popup is placed once all its items are in, and the header is arranged once the menu is
    // part of it.
    menu->position_popup();
    frame->add_header_object(menu);
    frame->arrange_header_objects();
}

// Lays out a single column: the title in row 0, a blank row 1, then two rows for each league, its
// box and a blank one. The first league thus takes rows 2 and 3, the second 4 and 5.
void WORLD_PAGE::build_leagues_view()
{
    const int32_t f = std::clamp(gs_font_size_modifier, 0, 2);
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 1);
    WM_GRID* grid = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = {0, 0, width, height},
                                                               .style = STYLE_GRID_BLANK,
                                                               .row_height = LEAGUE_ROW_HEIGHT + 2 * f,
                                                               .background = true});
    leagues_grid = grid;
    if (!grid)
        return;
    text_cell(grid, 0, 0, capitals("LEagues of this game").c_str(), STYLE_GRID_TITLE_LEFT);
    text_cell(grid, 0, 1, "");
    const std::vector<LEAGUE*> leagues = world_page_leagues(*current_database->world);
    const int32_t box_height = league_summary_box_height(f);
    // Decides before any box is made whether the scroll bar needs room, since the boxes get their
    // width on creation. With boxes 130 high, four leagues count 4 * 134 = 536, which exceeds the
    // room once the height is below 564. The product is taken in 64 bits.
    const bool scrolls = int64_t(box_height + LEAGUE_BOX_GAP) * int64_t(leagues.size()) > height - LEAGUE_ROW_HEIGHT;
    league_box_width = width - (scrolls ? SCROLL_BAR_WIDTH : 0);
    int32_t row = 2;
    for (LEAGUE* league : leagues) {
        if (WM_SCRIPT* box = create_league_summary_box(league, league_box_width - 1)) {
            // The blank cell makes the row exist, so that its height can be set before the box
            // goes in; the count check keeps the index within the rows.
            text_cell(grid, 0, row, "");
            if (grid->row_count > row)
                grid->rows[row]->set_height(box_height, grid->style);
            put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, box);
        }
        text_cell(grid, 0, row + 1, "");
        row += 2;
    }
}

// Fills one row per nation in the order of the world's list. sort_nations reorders that list, so a
// rebuild is enough to show a new order.
void WORLD_PAGE::build_nations_view()
{
    WORLD& world = *current_database->world;
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 1);
    WM_GRID* grid = background_grid(frame, WM_RECT{0, 0, width, height}, NATION_COLUMN_COUNT, NATION_WEIGHTS);
    nations_grid = grid;
    if (!grid)
        return;
    grid->row_limit = -1;  // every nation of the world
    for (int32_t column = 0; column < NATION_COLUMN_COUNT; ++column)
        make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{0},
                                    WM_BUTTON_LAYOUT{.style = STYLE_GRID_TITLE_SMALL_LEFT,
                                                     .caption = NATION_HEADINGS[column],
                                                     .code = WORLD_CODE_SORT_FIRST + column});
    // The total has to be known before the first row, as every row shows its share of it.
    int64_t all_players = 0;
    for (int32_t i = 0; i < world.nations.count; ++i)
        if (const auto* nation = static_cast<const NATION*>(world.nations.get(i)))
            all_players += nation->player_count;
    // The row counts apart from the list index, so an empty slot in the list leaves no gap in the
    // table.
    int32_t row = 1;
    for (int32_t i = 0; i < world.nations.count; ++i) {
        const auto* nation = static_cast<const NATION*>(world.nations.get(i));
        if (!nation)
            continue;
        // Swaps the right alignment for the left one and keeps the button's other flags.
        if (WM_BUTTON* name = link_cell(grid, 0, row, nation->name.c_str(), LINK_NATION, nation->id))
            name->set_style_flags((name->button_flags & ~uint32_t(WM_BUTTON_RIGHT_JUSTIFY)) | WM_BUTTON_LEFT_JUSTIFY);
        set_value_icon(text_cell(grid, 1, row, nation->abbreviation.c_str()), nation->flag_image);
        text_cell(grid, 2, row, continent_text(*nation));
        text_cell(grid, 3, row, int_to_text_with_commas(nation->population));
        text_cell(grid, 4, row, int_to_text_with_commas(nation->league_count));
        text_cell(grid, 5, row, int_to_text_with_commas(nation->team_count));
        text_cell(grid, 6, row, nation_players_text(nation->player_count, all_players).c_str());
        text_cell(grid, 7, row, baseball_quality_label(nation->baseball_quality));
        ++row;
    }
    fit_cells(grid);
}

void WORLD_PAGE::sort_nations(int32_t column)
{
    // Only a repeated column flips the direction. On a new page, column 3 sorts up, column 3 again
    // sorts down, and column 0 after that still sorts down.
    if (column == sort_column)
        sort_ascending = sort_ascending ? 0 : 1;
    sort_column = uint8_t(column);
    // The order changes in the world itself and not in a copy, so it outlasts this page.
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    const bool ascending = sort_ascending != 0;
    switch (column) {
    case NATION_COLUMN_NAME: world->sort_nations_by_name(ascending); break;
    case NATION_COLUMN_ABBREVIATION: world->sort_nations_by_abbreviation(ascending); break;
    case NATION_COLUMN_CONTINENT: world->sort_nations_by_continent(ascending); break;
    case NATION_COLUMN_POPULATION: world->sort_nations_by_population(ascending); break;
    case NATION_COLUMN_LEAGUES: world->sort_nations_by_league_count(ascending); break;
    case NATION_COLUMN_TEAMS: world->sort_nations_by_team_count(ascending); break;
    case NATION_COLUMN_PLAYERS: world->sort_nations_by_player_count(ascending); break;
    case NATION_COLUMN_QUALITY: world->sort_nations_by_quality(ascending); break;
    default: break;
    }
}

void WORLD_PAGE::export_map(int32_t kind)
{
    // The two kinds about the active team take its id; all others are given the current league's,
    // even those that cover the whole game.
    const bool of_team = kind == KML_TEAM_PLAYERS || kind == KML_ORGANIZATION_PLAYERS;
    KELM_STRING file_name;
    // The file is opened only after a successful export, which also supplies its name. The
    // database is used unchecked, so the caller must have tested it.
    if (export_kml_files(kind, &file_name, of_team ? current_team_id : current_league_id, nullptr))
        shell_open_regular_file(current_database->kml_folder, file_name.c_str());
}

int32_t WORLD_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t)
{
    // A click on a tab opens a new WORLD_PAGE for it, so this object keeps its own tab. The new
    // page starts without a sort column and counts the members again.
    if (frame && object == frame) {
        if (!open_page<WORLD_PAGE>(frame->selected_id))
            fatal_error_exit("WORLD_PAGE::handle_page - unable to create WORLD page");
        return WM_RESULT_SWITCH;
    }
    // The rebuild is needed because the sort touches only the world's list, not the cells on
    // screen.
    if (code >= WORLD_CODE_SORT_FIRST && code <= WORLD_CODE_SORT_LAST) {
        sort_nations(code - WORLD_CODE_SORT_FIRST);
        return WM_RESULT_REBUILD_PAGE;
    }
    if (code >= WORLD_CODE_MAP_FIRST && code <= WORLD_CODE_MAP_LAST && current_database)
        export_map(code - WORLD_CODE_MAP_FIRST);
    return WM_RESULT_NONE;
}

// Both ways of making the page are registered: one restores it from a saved link, the other opens
// it from a list of arguments.
void register_world_page()
{
    register_page_class(WORLD_PAGE_ID, &page_from_link);
    register_page_constructor(WORLD_PAGE_ID, &page_from_arguments);
}
