#pragma once
// PARK_PAGE: the ballparks of the loaded game, page id 36. Any park can be
// chosen on each of the four tabs: its profile and factors, its pictures
// with the players' spots, its batted-ball locations and its climate. The
// frame's menus export and import park files and run the commands that
// reach every park. The views are built in park_page_profile.cpp,
// park_page_pictures.cpp and park_page_weather.cpp, the file commands in
// park_page_files.cpp; each command is one checked operation of the model.

#include <cstdint>
#include <string>

#include "model/world/park.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/menus/drop_pages.h"

class DATA_DEVICE;
class DATABASE;
class FOLDER;
class SELECT_FILE_DIALOG;
class WM_GRID;
class WM_SCRIPT;
class WM_SCREEN_OBJECT;

enum PARK_PAGE_TAB : int32_t {
    PARK_TAB_PROFILE = 1,
    PARK_TAB_PICTURES = 2,
    PARK_TAB_BALL_LOCATIONS = 3,
    PARK_TAB_WEATHER = 4,
};

// The codes the widgets send (the value rides along).
enum PARK_PAGE_CODE : int32_t {
    PARK_CODE_NAME = 10,
    PARK_CODE_CHOOSE_PARK = 11,      // value: the park id
    PARK_CODE_TYPE = 12,
    PARK_CODE_SURFACE = 13,
    PARK_CODE_AVG_LHB = 14,
    PARK_CODE_AVG_RHB = 15,
    PARK_CODE_HR_LHB = 16,
    PARK_CODE_HR_RHB = 17,
    PARK_CODE_DOUBLES = 18,
    PARK_CODE_TRIPLES = 19,
    PARK_CODE_DISTANCE = 20,         // value: the direction
    PARK_CODE_WALL_HEIGHT = 21,      // value: the direction
    PARK_CODE_CAPACITY = 22,
    PARK_CODE_DAY_PICTURE = 25,
    PARK_CODE_NIGHT_PICTURE = 26,
    PARK_CODE_DIAGRAM_PICTURE = 27,
    PARK_CODE_PICTURE_HELP = 28,
    PARK_CODE_LOAD_PICTURE = 29,
    PARK_CODE_PLAYER_X = 30,         // value: the player entry
    PARK_CODE_PLAYER_Y = 31,
    PARK_CODE_BALL_X = 32,           // value: the location
    PARK_CODE_BALL_Y = 33,
    PARK_CODE_ASK_ASSIGN_COORDINATES = 34,
    PARK_CODE_ASSIGN_COORDINATES = 35,
    PARK_CODE_ASK_RANDOM_FACTORS = 36,
    PARK_CODE_RANDOM_FACTORS = 37,
    PARK_CODE_ASK_NEUTRAL_FACTORS = 38,
    PARK_CODE_NEUTRAL_FACTORS = 39,
    PARK_CODE_TEMPERATURE = 40,      // value: the month 0-11
    PARK_CODE_RAIN = 41,             // value: the month 0-11
    PARK_CODE_WIND = 42,
    PARK_CODE_WIND_DIRECTION = 43,
    PARK_CODE_TAKE_WEATHER = 44,     // value: the weather record
    PARK_CODE_WEATHER_NATION = 45,
    PARK_CODE_ASK_REIMPORT_WEATHER = 46,
    PARK_CODE_REIMPORT_WEATHER = 47,
    PARK_CODE_ADD_PARK = 48,
    PARK_CODE_RESET_COORDINATES = 50,
    PARK_CODE_ASK_EXPORT = 53,
    PARK_CODE_EXPORT = 54,
    PARK_CODE_CHOOSE_IMPORT_FILE = 56,
    PARK_CODE_IMPORT = 57,
    PARK_CODE_AUTO_IMPORT = 59,
    PARK_CODE_CHOOSE_IMPORT_FOLDER = 62,
    PARK_CODE_IMPORT_ALL = 63,
    PARK_CODE_ASK_EXPORT_ALL = 65,
    PARK_CODE_EXPORT_ALL = 66,
    PARK_CODE_COPY_COORDINATES = 68,
    PARK_CODE_PASTE_COORDINATES = 69,
    PARK_CODE_PICTURE_SET = 70,
    PARK_CODE_LATITUDE = 71,
    PARK_CODE_LONGITUDE = 72,
    PARK_CODE_SHOW_MAP = 73,
};

// The page link's record, in its order, each a 32-bit integer.
struct PARK_PAGE_LINK_DATA {
    int32_t user_id = 0;
    int32_t park_id = 0;
    int32_t picture_set = PARK_SET_DAY;
};
// False, the record as it was, when any of the three is missing.
bool read_park_page_link(DATA_DEVICE* device, PARK_PAGE_LINK_DATA* data);
bool write_park_page_link(DATA_DEVICE* device, const PARK_PAGE_LINK_DATA& data);

// The nation whose weather records the weather view offers: that of the
// league of the last team of the list playing in the park, else the USA.
int32_t park_weather_nation(int32_t park_id);

class PARK_PAGE final : public PAGE_BASE, public PARK_DROP_PAGE {
public:
    PARK_PAGE(int32_t park, int32_t tab, int32_t picture_set);
    explicit PARK_PAGE(PAGE_LINK* link);
    ~PARK_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The drop target's interface: the picture's points of the shown set.
    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override;
    void refresh_after_drop() override { request_refresh(); }
    PARK_COORDINATES* shown_park_points() override;

    // ---- What the views use (their files).
    void create_profile_view();
    void create_pictures_view();
    void create_ball_locations_view();
    void create_weather_view();
    // The two rows of the park selector; the profile's entries name the
    // home team.
    void add_park_selector(WM_GRID* grid, int32_t* row, bool with_teams);
    // The picture area right of a grid that ends at grid_right, with the
    // drop area over it; the markers' parent.
    WM_SCREEN_OBJECT* add_picture_area(int32_t grid_right, bool diagram);
    void add_picture_files_rows(WM_GRID* grid, int32_t* row);
    void add_player_markers(WM_SCREEN_OBJECT* picture, bool diagram);
    void add_hint(int32_t grid_right, int32_t from_bottom, const char* text);
    // The diagram's stored spots are in the drawn diagram's units; the page
    // shows it stretched to 600 x 600, and its spots with it.
    void diagram_scale(double* x, double* y) const;
    void drop_scale(double* x, double* y) override;

    int32_t user_id = 0;
    int32_t park_id = 0;
    int32_t weather_nation_id = 0;
    int32_t picture_set = PARK_SET_DAY;
    PARK* park = nullptr;  // resolved at every build; not owned
    PARK_COORDINATES coordinates_clipboard;
    bool clipboard_filled = false;
    PANEL_FRAME* frame = nullptr;
    WM_SCREEN_OBJECT* drop_area = nullptr;
    // The hints written over the picture take its drops too.
    WM_SCREEN_OBJECT* hints[2] = {};
    int32_t picture_code = 0;  // the "..." button whose dialog is open
    SELECT_FILE_DIALOG* file_dialog = nullptr;

private:
    bool resolve_park();
    void build_empty_page();
    void build_frame();
    void build_header();
    bool build_title();
    void build_menus();
    int32_t frame_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    // The views' commands (their files); WM_RESULT_HANDLED when the code
    // is none of theirs.
    int32_t profile_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t pictures_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t weather_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t files_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    void ask(int32_t positive_code, const char* text);
    void open_file_dialog(const char* title, const FOLDER& start, int32_t mode, const char* extension,
                          bool with_help, const char* select_caption, int32_t select_code);

    PANEL_TAB tabs[4] = {};
};

// The profile tab's selector entry: "<park> (<team and nickname>,
// <league>[, <level>])" for the first team of the list that plays there,
// the name alone for a park no team uses.
std::string park_profile_entry(const DATABASE& database, const PARK& park);

// The page's texts the views share.
const char* park_picture_set_text(int32_t set);

// Gives the page factory the park page's builder and constructor.
void register_park_page();
