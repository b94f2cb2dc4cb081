/*
 * Sets up a table of players for one kind of list. It copies the caller's players into a state
 * that outlives the panel, prepares their ages or their ratings, and builds the table with the
 * columns and keys found for the kind. The order of construction matters, because the table's
 * first fill comes while the panel is still being built and works from the shared players and the
 * panel's flags. Standard views are added only when the table comes up without saved ones, and a
 * slot's remembered view is chosen after them. The destructor writes the current view's name back
 * to the shared state for the slot's next panel.
 */
#include "ui/panels/player_list_panel.h"

#include <new>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/staff/scouted_ratings.h"
#include "model/world/world.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "ui/app/toolkit_start_values.h"
#include "ui/columns/player_columns.h"
#include "ui/framework/panel_frame.h"
#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

// With no reader registered, prepare_players skips its view test and prepares the draft page's
// players too.
int32_t (*player_list_page_view_reader)() = nullptr;

PLAYER_LIST_STATE::PLAYER_LIST_STATE() : source_players(1000), shown_players(1000) {}

PLAYER_LIST_STATE& player_list_state()
{
    // Built on the first call, so it is ready whatever order the program's other static objects
    // are built in.
    static PLAYER_LIST_STATE state;
    return state;
}

void forget_listed_players()
{
    // Only the two player arrays are emptied here. The position, split and scope settings, the
    // scouting source and the remembered view names stay as they are.
    PLAYER_LIST_STATE& state = player_list_state();
    state.source_players.remove_all();
    state.shown_players.remove_all();
    // The team page's kept filter belonged to the game before.
    state.keep_list_settings = 0;
}

namespace {

// One row per list kind. Lists whose rows name the same views_key share saved views even where
// their list_key differs. The catalogue is a function, so a kind's columns are asked for only when
// a panel of that kind is built.
struct LIST_KIND {
    uint8_t kind;
    const char* list_key;
    const char* views_key;
    const char* filters_key;
    const TABLE_VIEW_COLUMN* (*catalogue)();
};

// Kinds 1 and 3-6 share their saved views; 12 shares their saved filters.
const LIST_KIND list_kinds[] = {
    {PLAYER_LIST_ALL, "all_players", "all_players_views", "all_players_filters", general_player_columns},
    {PLAYER_LIST_TEAM, "team_players", "all_players_views", "all_players_filters", team_player_columns},
    {PLAYER_LIST_SEARCH, "search_players", "all_players_views", "all_players_filters", general_player_columns},
    {PLAYER_LIST_SHORTLIST, "search_players", "all_players_views", "all_players_filters", general_player_columns},
    {PLAYER_LIST_LEAGUE_STATS, "league_stats_players", "all_players_views", "all_players_filters",
     general_player_columns},
    {PLAYER_LIST_DRAFT, "draft_players", "draft_players_views", "draft_players_filters", draft_player_columns},
    {PLAYER_LIST_RETIRED, "retired_players", "retired_players_views", "retired_players_filters",
     general_player_columns},
    {PLAYER_LIST_FREE_AGENTS, "fa_players", "fa_players_views", "fa_players_filters", draft_player_columns},
    {PLAYER_LIST_TEAM_ML, "team_ml_players", "team_ml_views", "all_players_filters", team_ml_player_columns},
    {PLAYER_LIST_INTERNATIONAL, "international_players", "international_views", "international_filters",
     international_player_columns},
};

// The kind is searched for, not used as an index, since the numbers have gaps: 4 finds the search
// row, while 2 gives null. player_list_keys passes that on as false; the panel's constructor ends
// the program.
const LIST_KIND* find_kind(uint8_t kind)
{
    for (const LIST_KIND& entry : list_kinds)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

// The table's flags apart from the page selector: views and filters menus
// with the saved entries, heading tool tips, the repeat choice, a footer
// line and the plain background.
constexpr uint32_t PLAYER_LIST_TABLE_FLAGS = TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_HEADING_TOOLTIPS |
                                             TABLE_REPEAT_CHOICE | TABLE_FOOTER_LINE | TABLE_BLANK_BACKGROUND;
// Stops the build when a changed flag constant would alter the combined value.
static_assert(PLAYER_LIST_TABLE_FLAGS == 0x2A92);

// Needs a table that is already built; the pointer is not checked.
void add_view(TABLE* table, const char* name, const TABLE_VIEW_COLUMN* catalogue)
{
    const TABLE_VIEW view(name, catalogue, player_view_categories());
    table->add_saved_view(view);
}

}  // namespace

// An unknown kind sets all three outputs to null, so the caller's old values never remain. The
// output pointers themselves must be valid.
bool player_list_keys(uint8_t kind, const char** list_key, const char** views_key, const char** filters_key)
{
    const LIST_KIND* entry = find_kind(kind);
    *list_key = entry ? entry->list_key : nullptr;
    *views_key = entry ? entry->views_key : nullptr;
    *filters_key = entry ? entry->filters_key : nullptr;
    return entry != nullptr;
}

uint32_t PLAYER_LIST_PANEL::table_flags_for(int32_t player_count)
{
    uint32_t flags = PLAYER_LIST_TABLE_FLAGS;
    // Either reason is enough. With 201 players the user's preference decides; above
    // APP_GRID_ROW_LIMIT - 2 the selector comes whatever the user prefers. The constructor passes
    // the count of source players, before any filter and with null entries included.
    if ((player_count > PLAYER_LIST_PAGE_SELECTOR_THRESHOLD && local_user.use_page_selectors) ||
        player_count > APP_GRID_ROW_LIMIT - 2)
        flags |= TABLE_PAGE_SELECTOR;
    return flags;
}

// The four edges are inclusive, hence the + 1 in the sizes: left 10 and right 1000 make a panel
// 991 pixels wide. The kind is checked only after the shared state has been refilled and the
// players prepared.
PLAYER_LIST_PANEL::PLAYER_LIST_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t list_kind,
                                     const PTRARRAY& players, PANEL_FRAME* holder_frame, uint8_t single_split_flag,
                                     int32_t slot)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0),
      kind(list_kind),
      holder(holder_frame),
      view_slot(slot >= 1 && slot <= 4 ? slot : 0),
      single_split(single_split_flag)
{
    x = left;
    y = top;
    width = int16_t(right - left + 1);
    height = int16_t(bottom - top + 1);

    PLAYER_LIST_STATE& state = player_list_state();
    // Only the league scope is dropped here; level, split, position and scouting source carry over
    // from the list before.
    state.list_settings.league = 0;
    state.shown_players.remove_all();
    state.source_players.remove_all();
    if (state.source_players.capacity < players.count)
        state.source_players.set_initial_size(players.count);
    // Null entries are copied as well, so entry i stays the caller's entry i and every later loop
    // has to test for null.
    for (int32_t i = 0; i < players.count; ++i)
        state.source_players.add(players.get(i));

    // Works on the shared array, so it follows the copy, and it comes before the table, whose
    // first fill shows what it prepares.
    prepare_players();

    stats_dirty = 1;
    stats_shown = 0;
    ratings_shown = 0;
    filter_dialog = nullptr;
    // A double split left by an earlier list would otherwise still apply to a panel that offers no
    // menu for it.
    if (single_split)
        state.list_settings.double_split = 1;

    // On the game screen report_menu stays null.
    if (wm_current_area != WM_AREA_GAME)
        create_additional_holder_area_menus();

    auto* background = new WM_SCRIPT(skin_style(STYLE_GRID_BACKGROUND), x, y, int16_t(x + width - 1),
                                     int16_t(y + height - 1), "");
    // Added before the table, so that it lies beneath it.
    add_child(background, false);

    // Kind 0 leaves a panel with its background and a null table, while any other kind without a
    // row ends the program below.
    if (kind == 0) {
        error_msgbox("PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - invalid type");
        return;
    }
    const LIST_KIND* entry = find_kind(kind);
    if (entry == nullptr)
        fatal_error_exit("PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - unable to create table");

    const TABLE_VIEW default_view("Default", entry->catalogue(), player_view_categories());
    // The nothrow form gives null when memory runs out, so the check below is reached. The panel's
    // address travels as user data for table_callback. For a panel at x 10 and 991 wide, the table
    // runs from 11 to 998, which is 988 pixels.
    table = new (std::nothrow)
        TABLE(int16_t(x + 1), int16_t(y + 1), int16_t(x + width - 3), int16_t(y + height - 2), default_view,
              &PLAYER_LIST_PANEL::table_callback, reinterpret_cast<intptr_t>(this),
              table_flags_for(state.source_players.count), entry->list_key, entry->views_key, entry->filters_key);
    if (table == nullptr)
        fatal_error_exit("PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - unable to create table");

    // Views kept from an earlier use are left alone: a standard view the user deleted does not
    // come back while another one remains.
    if (table->saved_views.count == 0)
        add_standard_views();
    add_child(table, false);
    // The table's first fill made the list menus before the table was
    // added: they lie on its menu bar, and go above it.
    for (WM_MENU* menu : {show_menu, position_menu, scope_menu, split_menu, double_split_menu, scouting_menu})
        raise_child(menu);

    // Comes after the standard views, because the starting names are among them. Slots 1 and 3
    // start on batting, 2 and 4 on pitching, and the starting name is stored in the slot at once.
    if (view_slot != 0) {
        KELM_STRING& name = state.last_view_names[view_slot];
        if (name.is_empty())
            name.set(view_slot == 1 || view_slot == 3 ? "Batting Stats 1" : "Pitching Stats 1");
        table->select_view_by_name(name.c_str());
    }
    if (table->grid)
        table->grid->row_limit = -1;
}

PLAYER_LIST_PANEL::~PLAYER_LIST_PANEL()
{
    // The table is null after kind 0. This body runs before the base class's destructor, so the
    // view can still be read.
    if (view_slot != 0 && table != nullptr)
        player_list_state().last_view_names[view_slot].set(table->current_view.name.c_str());
}

void PLAYER_LIST_PANEL::resize(int16_t, int16_t, bool) {}

// Retired players get an age and nothing else. Other players get ratings from the current scouting
// source, then status, hot or cold mark and grades; the ratings are loaded before the grades are
// refreshed.
void PLAYER_LIST_PANEL::prepare_players()
{
    const PTRARRAY& players = player_list_state().source_players;
    if (kind == PLAYER_LIST_RETIRED) {
        // A retired player's age on the world's day; without a day he keeps
        // the age he has.
        const WORLD* world = current_database ? current_database->world : nullptr;
        for (int32_t i = 0; world && i < players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(players.get(i)))
                set_age_on(*player, world->current_date);
        return;
    }
    // The test goes by the page on screen, not by the panel's kind. On the draft page, a view
    // other than the prepared one leaves the players as they are.
    if (get_area_page_id(-1) == DRAFT_PAGE_ID && player_list_page_view_reader &&
        player_list_page_view_reader() != PLAYER_LIST_DRAFT_PREPARED_VIEW)
        return;
    const bool with_progress = players.count > PLAYER_LIST_PROGRESS_THRESHOLD;
    if (with_progress)
        open_progress_bar_dialog("Please wait...", "Building player list...", players.count / 100, false);
    const int32_t scout = player_list_state().scouting_source;
    for (int32_t i = 0; i < players.count; ++i) {
        if (auto* player = static_cast<PLAYER*>(players.get(i))) {
            load_scouted_ratings(player->id, scout);
            player->update_status_code();
            player->update_hot_cold_status(player->league_id);
            refresh_listed_grades(*player, current_league_id);
        }
        // Counts entries, null ones too, so the steps taken match the steps asked for: 12345
        // entries ask for 123 and take 123.
        if (with_progress && (i + 1) % 100 == 0)
            step_progress_bar();
    }
    if (with_progress)
        close_progress_bar_dialog();
}

// Needs the table and is meant for one without saved views, since it adds without looking for
// duplicates. The draft list leaves out the professional statistics and gets nine views, the
// retired list leaves out the ratings and gets five, and the ordinary lists get fifteen.
void PLAYER_LIST_PANEL::add_standard_views()
{
    if (kind == PLAYER_LIST_TEAM_ML) {
        add_view(table, "Potential Ratings", potential_ratings_player_columns());
        return;
    }
    // The same columns as the view above, under another name.
    if (kind == PLAYER_LIST_INTERNATIONAL) {
        add_view(table, "Current Ratings", potential_ratings_player_columns());
        return;
    }
    const bool draft = kind == PLAYER_LIST_DRAFT;
    const bool retired = kind == PLAYER_LIST_RETIRED;
    if (draft)
        add_view(table, "HS / College Stats", hs_college_stats_player_columns());
    if (!retired) {
        add_view(table, "Batting Ratings", batting_ratings_player_columns());
        add_view(table, "Batting Potential", batting_potential_player_columns());
    }
    if (!draft) {
        add_view(table, "Batting Stats 1", batting_stats_1_player_columns());
        add_view(table, "Batting Stats 2", batting_stats_2_player_columns());
    }
    if (!retired) {
        add_view(table, "Pitching Ratings", pitching_ratings_player_columns());
        add_view(table, "Pitching Potential", pitching_potential_player_columns());
        add_view(table, "Individual Pitch Ratings", individual_pitch_ratings_player_columns());
        add_view(table, "Individual Pitch Potential", individual_pitch_potential_player_columns());
    }
    if (!draft) {
        const TABLE_VIEW pitching("Pitching Stats 1", pitching_stats_1_player_columns(), player_view_categories());
        table->add_saved_view(pitching);
        add_view(table, "Pitching Stats 2", pitching_stats_2_player_columns());
        // The view is kept in a variable for this: slot 2 shows it at once, and the constructor
        // then selects the slot's remembered name.
        if (view_slot == 2)
            table->set_view(pitching);
        add_view(table, "Fielding Stats", fielding_stats_player_columns());
    }
    if (!retired) {
        add_view(table, "Fielding Ratings", fielding_ratings_player_columns());
        add_view(table, "Position Ratings", position_ratings_player_columns());
        if (!draft) {
            add_view(table, "Financial Info", financial_player_columns());
            add_view(table, "Popularity Info", popularity_info_player_columns());
        }
    }
}

// Both entries call handle_callback with this panel as their data. With a holder the menu goes
// into its toolbar; without one it is deleted again and report_menu is null.
void PLAYER_LIST_PANEL::create_additional_holder_area_menus()
{
    report_menu = new (std::nothrow)
        WM_MENU(0, 0, 0, 20, skin_style(STYLE_PANEL_ACTION_BUTTON), "Report", WM_MENU_BELOW,
                skin_style(STYLE_PANEL_MENU_POPUP), skin_style(STYLE_PANEL_MENU_ITEM),
                skin_style(STYLE_PANEL_MENU_ITEM_ALTERNATE), nullptr, nullptr, nullptr, nullptr);
    // A menu without a popup could not take the entries, so it counts as a failure too.
    if (report_menu == nullptr || report_menu->popup == nullptr)
        fatal_error_exit("PLAYER_LIST_PANEL::create_additional_holder_area_menus - unable to create menu");
    report_menu->set_text("Report", true);
    report_menu->resize(int16_t(report_menu->width + 16), report_menu->height, true);
    report_menu->popup->add_item(&PLAYER_LIST_PANEL::handle_callback, this, PLAYER_LIST_WRITE_REPORT, false,
                                 "Write report to disk");
    report_menu->popup->add_item(&PLAYER_LIST_PANEL::handle_callback, this, PLAYER_LIST_OPEN_REPORT, false,
                                 "Open report");
    // Placed only now that the button has its final width and the popup its entries.
    report_menu->position_popup();
    if (holder != nullptr) {
        holder->add_toolbar_button(report_menu);
    } else {
        // Without a frame there is no header bar to hold it.
        delete report_menu;
        report_menu = nullptr;
    }
}
