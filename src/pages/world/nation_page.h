#pragma once
// NATION_PAGE (page id 30): one nation of the world with its figures, its
// states and cities, the players and coaches who come from it and, for a
// commissioner, an editor of the nation. States, cities, languages and new
// nations are added through the checked edits of model/world/nation_edits.h.
// Its link keeps the user id, the nation and the tab; the profile tab's
// selections, filters and sort order live in the page object only.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"

class DATA_DEVICE;
class ENTER_TEXT_DIALOG;
class IMAGE;
class NATION;
class PANEL_FRAME;
class WM_GRID;

enum NATION_PAGE_TAB : int32_t {
    NATION_TAB_PROFILE = 1,
    NATION_TAB_PLAYERS = 2,
    NATION_TAB_COACHES = 3,
    NATION_TAB_EDITOR = 4,  // commissioners only
};

enum NATION_PAGE_CODE : int32_t {
    // The editor's fields and tools.
    NATION_CODE_NAME = 0,
    NATION_CODE_ABBREVIATION = 1,
    NATION_CODE_DEMONYM = 2,
    NATION_CODE_POPULATION = 3,
    NATION_CODE_QUALITY = 4,
    NATION_CODE_LANGUAGE = 5,        // value: the row's language id
    NATION_CODE_LANGUAGE_RATIO = 6,  // value: the row's language id
    NATION_CODE_ASK_NEW_NATION = 8,
    NATION_CODE_ADD_NEW_NATION = 9,
    NATION_CODE_ADD_LANGUAGE = 10,
    // The state and city dialogs: open, OK, Help, Cancel.
    NATION_CODE_ADD_STATE = 11,
    NATION_CODE_ADD_STATE_OK = 12,
    NATION_CODE_ADD_STATE_HELP = 13,
    NATION_CODE_ADD_STATE_CANCEL = 14,
    NATION_CODE_ADD_CITY = 15,
    NATION_CODE_ADD_CITY_OK = 16,
    NATION_CODE_ADD_CITY_HELP = 17,
    NATION_CODE_ADD_CITY_CANCEL = 18,
    NATION_CODE_EDIT_CITY = 19,
    NATION_CODE_EDIT_CITY_OK = 20,
    NATION_CODE_EDIT_CITY_CANCEL = 21,
    NATION_CODE_EDIT_CITY_HELP = 22,
    NATION_CODE_EDIT_STATE = 23,
    NATION_CODE_EDIT_STATE_OK = 24,
    NATION_CODE_EDIT_STATE_CANCEL = 25,
    NATION_CODE_EDIT_STATE_HELP = 26,
    // The cities table's headings (sort keys 0 to 4) and rows.
    NATION_CODE_SORT_BY_NAME = 121,
    NATION_CODE_SORT_BY_STATE = 122,
    NATION_CODE_SORT_BY_POPULATION = 123,
    NATION_CODE_SORT_BY_LATITUDE = 124,
    NATION_CODE_SORT_BY_LONGITUDE = 125,
    NATION_CODE_CITY_ROW = 126,  // value: the city id
    NATION_CODE_FILTER_BY_NAME = 129,
    NATION_CODE_FILTER_OK = 130,
    NATION_CODE_FILTER_CANCEL = 131,
    NATION_CODE_STATE_ROW = 136,  // value: the state id
    NATION_CODE_TIME_HEADING = 137,
    NATION_CODE_ALTITUDE_HEADING = 138,
    NATION_CODE_FILTER_BY_STATE = 139,
    NATION_CODE_PLAYERS_MAP = 200,
};

// The city sort keys of the headings.
enum NATION_CITY_SORT : int8_t {
    CITY_SORT_NONE = -1,
    CITY_SORT_NAME = 0,
    CITY_SORT_STATE = 1,
    CITY_SORT_POPULATION = 2,
    CITY_SORT_LATITUDE = 3,
    CITY_SORT_LONGITUDE = 4,
};

// The tables list at most this many rows.
constexpr int32_t NATION_TABLE_ROW_LIMIT = 1024;
// The title picture's side; the flag is centred in it.
constexpr int32_t NATION_FLAG_PICTURE_SIZE = 150;

// Where a flag of the size lands in the title picture: centred, at 0 along
// a side of the picture's size or more.
int32_t flag_offset(int32_t flag_side);
// "usa.png" for the abbreviation "USA"; empty for an abbreviation that
// would not make a plain file name of the flags folder.
std::string flag_file_name(const char* abbreviation);
// The number of the nation's cities with more than 1000 inhabitants.
int32_t count_large_cities(const NATION& nation);

class NATION_PAGE final : public PAGE_BASE {
public:
    NATION_PAGE(int32_t nation_id, int32_t tab);
    explicit NATION_PAGE(DATA_DEVICE* link);
    ~NATION_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The shown nation; null when the world has none.
    NATION* shown_nation() const;
    // Whether the current human manager may edit the world.
    static bool user_is_commissioner();
    // Sorts the nation's cities by the key: the same key again flips the
    // direction, a new key keeps it.
    void sort_cities(int32_t key);

    int32_t user_id = 0;
    int32_t nation_id = 0;
    int32_t tab = NATION_TAB_PROFILE;

    // The profile tab's state; ids, so that a record the world dropped is
    // simply no longer found.
    bool sort_ascending = true;
    int8_t sort_key = CITY_SORT_NONE;
    int32_t selected_city_id = 0;
    int32_t selected_state_id = 0;
    int32_t city_scroll = -1;
    int32_t state_scroll = -1;
    KELM_STRING city_name_filter;
    bool state_filter = false;
    bool flags_folder_found = false;

    // What the last build made; the widgets belong to the frame.
    PANEL_FRAME* frame = nullptr;
    WM_SCREEN_OBJECT* profile_grid = nullptr;
    WM_GRID* states_grid = nullptr;
    WM_GRID* cities_grid = nullptr;
    WM_GRID* editor_grid = nullptr;
    WM_SCREEN_OBJECT* list_panel = nullptr;
    IMAGE* title_picture = nullptr;  // owned
    PTRARRAY player_list;            // references
    PTRARRAY coach_list;             // references

private:
    void init_page_state();
    void build_frame();
    void build_title(NATION& nation);
    void build_view(NATION& nation);
    void build_players_view();
    void build_coaches_view();
    // The profile tab (nation_profile_view.cpp).
    void build_profile_view(NATION& nation);
    int32_t build_profile_figures(NATION& nation);
    void build_states_table(NATION& nation, int32_t top);
    void build_cities_table(NATION& nation);
    void build_profile_tools();
    int32_t handle_profile_command(int32_t code, int32_t value);
    void open_name_filter();
    void export_players_map();
    // The state and city dialogs (nation_dialogs.cpp).
    int32_t handle_dialog_command(int32_t code);
    void open_state_dialog(bool edit);
    void open_city_dialog(bool edit);
    int32_t confirm_state_dialog(bool edit);
    int32_t confirm_city_dialog(bool edit);
    // The editor tab (nation_editor_view.cpp).
    void build_editor_view(NATION& nation);
    int32_t handle_editor_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    void add_new_nation_to_world();
};

// The filter dialog the page opened last, read by its OK.
extern ENTER_TEXT_DIALOG* nation_page_filter_dialog;

void register_nation_page();
