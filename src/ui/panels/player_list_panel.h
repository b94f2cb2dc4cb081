#pragma once
// PLAYER_LIST_PANEL: a list of players shown as a sortable, filterable
// table. A page builds one over the part of its frame it reserves for the
// list and hands it the players; the panel picks the table's column
// catalogue and its saved-view and filter keys by the kind of list, adds
// the standard views on first use of a views key, prepares every player
// once (scouted ratings, status, grades) and answers the table's requests
// for rows.
//
// All player lists share one list state (the players, the list menus'
// settings, the scout whose ratings are shown, the remembered views): only
// one player list is on screen at a time.

#include <cstdint>
#include <vector>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "ui/framework/page_factory.h"
#include "ui/wm/screen_object.h"

class DATA_DEVICE;
class PANEL_FRAME;
class PLAYER;
class PLAYER_FILTER_DIALOG;
class WM_GRID;
class TABLE;
class TABLE_FILTER;
class WM_CHECK_BOX;
class WM_STYLE_SET;
class WM_MENU;
class TABLE_VIEW;

// The list kinds; no other kind is used.
enum : uint8_t {
    PLAYER_LIST_ALL = 1,
    PLAYER_LIST_TEAM = 3,
    PLAYER_LIST_SEARCH = 4,
    PLAYER_LIST_SHORTLIST = 5,
    PLAYER_LIST_LEAGUE_STATS = 6,
    PLAYER_LIST_DRAFT = 8,
    PLAYER_LIST_RETIRED = 10,
    PLAYER_LIST_FREE_AGENTS = 11,
    PLAYER_LIST_TEAM_ML = 12,
    PLAYER_LIST_INTERNATIONAL = 13,
};

// The codes the list's menus, cells and boxes hand to handle_callback.
enum : int32_t {
    PLAYER_LIST_CLOSE_DIALOG = 1,
    PLAYER_LIST_APPLY_FILTER = 2,
    PLAYER_LIST_ASK_CLEAR_SHORTLIST = 3,
    PLAYER_LIST_CLOSE_POPUP = 4,
    PLAYER_LIST_CLEAR_SHORTLIST_YES = 5,
    PLAYER_LIST_WRITE_REPORT = 20,
    PLAYER_LIST_OPEN_REPORT = 21,
    PLAYER_LIST_SCOUTING_AGENCY = 22,
    PLAYER_LIST_MASS_SELECT = 52,
    PLAYER_LIST_SCOPE_LEVEL = 400,     // + level 0-10
    PLAYER_LIST_SPLIT = 600,           // + split
    PLAYER_LIST_DOUBLE_SPLIT = 700,    // + split
    PLAYER_LIST_POSITION = 800,        // + position filter
    PLAYER_LIST_SHOW = 900,            // + show filter
    PLAYER_LIST_SCOPE_LEAGUE = 1000,   // + league id
    PLAYER_LIST_SCOUT = 200000,        // + coach id
    PLAYER_LIST_PLAYER_LINK = 1000000, // + player id
    PLAYER_LIST_TAG_BOX = 5000000,     // + player id
    PLAYER_LIST_HELP_FIRST = 20000000,
    PLAYER_LIST_HELP_LAST = 30000103,
};

// Above this many players the preparation shows the progress dialog.
constexpr int32_t PLAYER_LIST_PROGRESS_THRESHOLD = 5000;
// Above this many players a list gets a page selector when the user wants
// page selectors.
constexpr int32_t PLAYER_LIST_PAGE_SELECTOR_THRESHOLD = 200;
// The draft page prepares its players only in this view.
constexpr int32_t PLAYER_LIST_DRAFT_PREPARED_VIEW = 4;

struct PLAYER_LIST_SETTINGS {
    uint8_t show = 0;          // 0 all, 15 high-school, 16 college players
    uint8_t level = 0;         // statistics scope: 0 all levels, 1-10 one level
    uint8_t split = 1;         // statistics split code
    int32_t league = 0;        // statistics scope: one league's id, 0 none
    uint8_t position = 0;      // position filter (0 all players)
    uint8_t double_split = 1;  // second split with splits above 3
};

struct PLAYER_LIST_STATE {
    PLAYER_LIST_STATE();
    PTRARRAY source_players;  // PLAYER*, not owned: what the page handed over
    PTRARRAY shown_players;   // PLAYER*, not owned: filtered and sorted; row i is entry i
    PLAYER_LIST_SETTINGS list_settings;
    int32_t scouting_source = -1;    // -1 the scouting agency, else a scout's coach id
    // The team page's lists keep the position filter they show instead of
    // choosing one for the view: set by its lineup, depth-chart and staff
    // commands, it holds across panels and pages until another game is
    // opened, and the top bar sets it (a team page over a team page) or
    // clears it whenever it opens a team page.
    uint8_t keep_list_settings = 0;
    KELM_STRING last_view_names[5];  // slots 1-4: the view last shown in a panel of that slot
};
// The one state every player list panel shares.
PLAYER_LIST_STATE& player_list_state();
// The lists point at the players of the game they were made in: another
// game opened (or none) empties them, or a player page would browse through
// players that are gone; the team page's kept filter goes with them.
void forget_listed_players();

// The view of the page on screen, for the draft page's test; registered by
// the pages. Null, or a page without views: -1.
extern int32_t (*player_list_page_view_reader)();

class PLAYER_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // The players are copied (null entries too); the caller adds the panel
    // to its frame. view_slot 1-4 restores and saves a remembered view; any
    // other value counts as 0.
    PLAYER_LIST_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t kind,
                      const PTRARRAY& players, PANEL_FRAME* holder, uint8_t single_split, int32_t view_slot);
    // Remembers the current view's name for the slot.
    ~PLAYER_LIST_PANEL() override;
    // A player list keeps the layout it was built with.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;

    // The "Report" menu in the holder's header bar.
    void create_additional_holder_area_menus();
    // The rows first..last of the shown list into the table: the list
    // filtered, its statistics refreshed when dirty, sorted by the view's
    // first sort column (unless skip_sort_once), the rows' cells, the
    // headings' alignment, the header and footer lines and the mass-select
    // box.
    void create_player_list(TABLE* for_table, int32_t first, int32_t last);

    // The display statistics lines of every source player for the list's
    // scope, split and position; only the kinds of line the current view
    // shows. Clears stats_dirty.
    void populate_player_stats();
    // Whether the lines summed since the settings last changed hold every
    // kind the current view shows.
    bool stats_cover_view() const;
    // The source players that pass the position filter, the draft pool's
    // show filter and the filter's conditions, in source order.
    void filter_players(const TABLE_FILTER& filter);
    // The shown players by a column of the player list (1..814) and its
    // direction byte; an unsortable column leaves the order.
    void sort_players(int32_t column_id, uint8_t direction);
    // The state line of the table's header and footer: view, filter,
    // position, statistics scope and splits, scouting source, each followed
    // by " - ".
    void compose_state_line(const TABLE_VIEW& view, const TABLE_FILTER& filter, KELM_STRING* line) const;
    // "No Players found", "1 Player found", "n Players found"; the draft
    // pool adds its high-school mark's note.
    void compose_count_text(int32_t count, KELM_STRING* text) const;

    // Rating cell styles: a potential rating on the potential scale, another
    // rating on the other-ratings scale, a band 1-5, a 20-80 grade.
    static const WM_STYLE_SET* highlight_cell_by_rating(int16_t value, bool highlighted);
    static const WM_STYLE_SET* highlight_cell_by_other_rating(int16_t value, bool highlighted);
    static const WM_STYLE_SET* highlight_cell_by_band(int16_t band, bool highlighted);
    static const WM_STYLE_SET* highlight_cell_by_grade(int16_t grade, bool highlighted);

    // The list menus beside the table's own: show (draft pool), position,
    // and with statistics shown scope, split and double split, with ratings
    // shown scouting; rebuilt after every row build.
    void create_list_menus();
    // The position and show menus' captions for the current settings.
    void update_menu_captions();
    // The listed ratings and grades of every source player again, from the
    // current scouting source.
    void reload_scouted_ratings();
    // What the current view shows; false after an error box without a
    // table.
    bool ratings_are_displayed() const;
    bool stats_are_displayed() const;
    bool pitching_stats_are_displayed() const;
    bool tag_column_is_displayed() const;
    // The splits the split menus offer: 32 with a pitching statistic shown,
    // else 74.
    int32_t split_item_count() const;

    static int32_t table_callback(TABLE* table, int32_t event, int32_t first, int32_t last, intptr_t user_data,
                                  DATA_DEVICE* data_file, WM_MENU* menu);
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* panel, int32_t value);

    // The table's flags for a list of this many players.
    static uint32_t table_flags_for(int32_t player_count);

    TABLE* table = nullptr;
    uint8_t kind = 0;
    PANEL_FRAME* holder = nullptr;  // not owned
    uint8_t skip_sort_once = 0;
    uint8_t select_all = 0;
    int32_t view_slot = 0;
    WM_CHECK_BOX* mass_select_box = nullptr;  // not owned
    uint8_t stats_dirty = 1;
    uint8_t summed_stat_kinds = 0;  // the kinds of line the last sum covered
    uint8_t stats_shown = 0;
    uint8_t ratings_shown = 0;
    uint8_t single_split = 0;
    // The period every statistics line sums (SPLIT_SPRING_TRAINING: the
    // spring games alone), the split menu's choice then a split within it;
    // 0 lets the split menu choose the period. Set by the page before the
    // first row build.
    uint8_t stats_period = 0;
    WM_MENU* position_menu = nullptr;
    WM_MENU* scope_menu = nullptr;
    WM_MENU* split_menu = nullptr;
    WM_MENU* double_split_menu = nullptr;
    WM_MENU* report_menu = nullptr;
    WM_MENU* scouting_menu = nullptr;
    WM_MENU* show_menu = nullptr;
    PLAYER_FILTER_DIALOG* filter_dialog = nullptr;  // not owned
    // The grid columns the last row build showed (the rest were left out
    // for want of room); the cells a later build keeps again are shown.
    int32_t columns_kept = INT32_MAX;

private:
    // Lays the grid's columns out by fit_player_list_columns and hides the
    // cells of the columns left out.
    void keep_columns_whole();
    void restore_whole_headings(WM_GRID* grid, int32_t kept);
    bool view_test(bool (*test)(int32_t), const char* error) const;
    WM_MENU* add_list_menu(const char* caption, int16_t* menu_x, const char* failure);
    void add_item(WM_MENU* menu, int32_t code, const char* text, bool separator_before);
    void create_stats_menus(int16_t* menu_x);
    void create_scouting_menu(int16_t* menu_x);
    void move_menus_inside(int16_t first_x, int16_t least_x, int16_t end_x);
    // The rebuild and captions after a menu changed a list setting.
    void settings_changed();
    int32_t change_position(int32_t code);
    int32_t write_report(bool open_in_page);
    void customize_filter(TABLE* for_table);
    void prepare_players();
    void add_standard_views();
};

// A list too narrow for its view: a weighted column's texts would be cut
// (their `least` width is more than the column's). Its leading columns that
// fit whole are kept, the fixed ones at their widths and the weighted ones
// at what their cells ask with their gaps (`wanted`) plus the room the kept
// columns leave, shared by their weights; the columns after them are left
// out, a pixel each. `weights` are the view's (negative: fixed). With no
// weighted column short, all are kept and `weights` is empty (the layout
// stays).
struct PLAYER_LIST_COLUMN_FIT {
    int32_t kept = 0;
    std::vector<int16_t> weights;
};
PLAYER_LIST_COLUMN_FIT fit_player_list_columns(const std::vector<int32_t>& widths, const std::vector<int32_t>& least,
                                               const std::vector<int32_t>& wanted, const std::vector<int16_t>& weights);

// The band of a 20-80 grade: up to 30 band 1, 31-45 band 2, 46-60 band 3,
// 61-75 band 4, above 75 band 5 (0 too is band 1).
int32_t grade_band(int32_t grade);
// The skin name of a name cell's style by the player's state: in the game,
// suspended, day-to-day, injured, in the lineup, tired; else the link style.
const char* player_name_style_name(const PLAYER& player, bool highlighted);
// The position filter: 0 all, 14 batters, 17 infielders, 18 outfielders,
// else the position, a listed rating there (1-9), the pitcher's role, or
// 19 any reliever.
bool player_passes_position_filter(const PLAYER& player, uint8_t position);
// The draft pool's show filter: 16 college players only, 15 high-school
// players only, anything else everybody.
bool player_passes_show_filter(const PLAYER& player, uint8_t show);
// The value a filter condition reads of a player (TABLE_FIELD_READER).
int32_t read_player_list_field(const void* record, int16_t field_id, uint8_t operator_code, const char** text,
                               double* number, void* user);

// The table keys of a list kind; false (and null keys) for a kind without a
// table.
bool player_list_keys(uint8_t kind, const char** list_key, const char** views_key, const char** filters_key);

// The standard view a position choice (menu code 800 + p) switches the view
// named to when the filter moves between batters and pitchers; null for
// none.
const char* player_list_counterpart_view(uint8_t old_position, int32_t code, const char* view_name);
