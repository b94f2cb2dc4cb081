#pragma once
// The replay screen (area 3): a stored game played back at bat by at bat
// with the game screen's field, count and play-by-play boxes. The page owns
// its GAME_REPLAY; a tab change builds the next page on the same replay and
// entry, and every change of entry or setting rebuilds the page from the
// entry, so building a box is also how it is brought up to date.

#include <cstdint>
#include <memory>
#include <string>

#include "model/world/park.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/menus/drop_pages.h"
#include "ui/wm/style_set.h"

class ENTER_TEXT_DIALOG;
class GAME_PBP;
class GAME_REPLAY;
class GAME_REPLAY_ENTRY;
class PANEL_FRAME;
class PARK;
class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_SCREEN_OBJECT;
struct PARK_COORDINATES;

// The tabs, by id.
enum : int32_t {
    REPLAY_TAB_PLAYBACK = 1,
    REPLAY_TAB_BOX_SCORE = 2,
    REPLAY_TAB_OPTIONS = 3,
};

// The screen's commands.
enum : int32_t {
    REPLAY_CODE_LEAVE = 2,
    REPLAY_CODE_AT_BAT = 7,
    REPLAY_CODE_INNING = 70,
    REPLAY_CODE_HALF_INNING = 71,
    REPLAY_CODE_JUMP = 80,  // + the inning, 81 to 89
    REPLAY_CODE_PBP_SPEED = 206,
    REPLAY_CODE_PBP_DELAY_MODE = 207,
    REPLAY_CODE_PBP_DELAY_MS = 209,
    REPLAY_CODE_PLAYER_PHOTOS = 210,
    REPLAY_CODE_FIELD_HEADER = 211,
    REPLAY_CODE_BIG_PBP_BOX = 215,
    REPLAY_CODE_GAME_SOUND = 220,
    REPLAY_CODE_BALL_ANIMATION = 221,
    REPLAY_CODE_SAVE_AS = 222,
    REPLAY_CODE_SAVE_OK = 223,
    REPLAY_CODE_SAVE_CANCEL = 224,
    REPLAY_CODE_REPLACE = 228,
    REPLAY_CODE_CONTINUE = 300,
    REPLAY_CODE_PAUSE_AFTER_PLAY = 301,
};

// How long a shown play waits with "Pause after each play" off.
constexpr uint32_t REPLAY_WAIT_MS = 700;
// The play-by-play box's rightmost pixels are its scroll bar: a click there
// does not go on.
constexpr int32_t REPLAY_PBP_SCROLL_STRIP = 50;
constexpr int32_t REPLAY_JUMP_BUTTONS = 10;  // slots 1 to 9 used
constexpr int32_t REPLAY_SCOREBOARD_CELLS = 52;
// The crowd's second loop runs this much below the first.
constexpr int32_t REPLAY_CROWD_SECOND_LOOP_OFFSET = 20;
// The box-score page a replay carries is shown from this file.
constexpr const char* REPLAY_BOX_PAGE_NAME = "temp.html";

// Where the moves of the bottom bar land (indexes into the entry list):
// the first later entry of another half, or of another inning; the first
// entry from index 1 whose inning is at least the one asked for, searched
// from the start. Each gives the last entry when there is none.
int32_t replay_next_half_index(const GAME_REPLAY& replay, int32_t from);
int32_t replay_next_inning_index(const GAME_REPLAY& replay, int32_t from);
int32_t replay_jump_index(const GAME_REPLAY& replay, int32_t inning);
// Milliseconds between two steps of a replayed ball's flight by its speed
// class (0 to 2) and batted-ball type: 12 + r for class 0, 8 + r for class
// 1, and then 5 + r for class 2 or a line drive, each r a fresh draw of 1
// or 2 (a class beyond 2 from a damaged file flies as class 2).
int32_t replay_ball_step_interval(int32_t speed_class, int32_t batted_ball_type);
// Both clubs of the replay are in the database under the names stored.
bool replay_teams_known(const GAME_REPLAY& replay, TEAM** visiting, TEAM** home);
// The field picture's size in a space of that size: 4:3, as high as fits.
struct REPLAY_FIELD_SIZE {
    int32_t width = 0, height = 0;
};
REPLAY_FIELD_SIZE replay_field_size(int32_t space_width, int32_t space_height);
// The play-by-play box's visible rows: 19 pixels a row with the big font,
// 15 otherwise, under its 24-pixel title.
int32_t replay_pbp_rows(int32_t box_height, bool large_screen);

class REPLAY_PAGE final : public WM_PAGE_BASE, public GAME_DROP_PAGE {
public:
    // Takes the replay (it is deleted with the page) and registers in area 3.
    REPLAY_PAGE(GAME_REPLAY* replay, int32_t entry_index, int32_t tab);
    ~REPLAY_PAGE() override;

    void create() override;
    int32_t handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;

    // The area is built again at the next frame.
    void request_refresh();
    void step_crowd_level();
    void set_crowd_volume(int32_t level);
    void step_ball_marker();

    // GAME_DROP_PAGE: only the field's markers drop here.
    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override;
    void refresh_after_drop() override;
    GAME* drop_game() override { return nullptr; }
    int32_t drop_view() override { return -1; }
    bool bullpen_shown() override { return false; }
    bool replay_field_shown() override;
    PARK_COORDINATES* shown_park_points() override;
    DROP_POINT_TABLE overlay_points() override { return {}; }
    bool confirm_substitutions() override { return false; }
    void show_game_box(const char* text, const char* title) override;

    // The builders of tab 1 and tab 3, in the order create calls them.
    void create_scoreboard_boxes();
    void create_matchup_box();
    void create_field_view();
    void create_replay_controls();
    void update_advance_controls();
    void update_scoreboard();
    void create_options_panel();
    void create_box_score();
    // The entry at that index becomes current (the nearest end for an index
    // outside the list).
    void go_to_entry(int32_t index);
    // A "Help" and "OK" box (help topic 0: the screen's default).
    void show_message(int32_t help_id, const char* text, const char* title);
    // Saves the replay under the name typed; false with a box when the
    // name or the write is refused (an existing file is asked about first).
    bool save_replay_as(const char* typed, bool replace);

    int32_t pbp_line = -1;
    uint32_t pbp_line_delay = 0;
    int32_t ball_step_interval = 1;
    uint32_t pbp_line_time = 0;
    uint32_t crowd_step_time = 0;
    uint32_t ball_step_time = 0;
    int32_t field_width = 0;
    int32_t field_height = 0;
    int32_t ball_direction = 0;
    double ball_slope = 0.0;
    double ball_exact_x = 0.0;
    double ball_exact_y = 0.0;
    double field_scale_x = 1.0;
    double field_scale_y = 1.0;
    int32_t park_layout = 0;
    GAME_REPLAY* replay = nullptr;  // owned
    int32_t entry_index = 0;
    int32_t crowd_level = 0;
    GAME_REPLAY_ENTRY* entry = nullptr;
    bool teams_known = false;
    TEAM* visiting_team = nullptr;
    TEAM* home_team = nullptr;
    PARK* park = nullptr;
    // The spots the boxes stand on when the park's picture has none of its
    // own: drags move these, and the park is left as it is.
    std::unique_ptr<PARK_COORDINATES> fallback_points;
    int16_t ball_position[2] = {};
    bool large_screen = false;
    bool playing = false;
    bool play_shown = false;

    // The widgets, owned by the area.
    WM_SCREEN_OBJECT* matchup_boxes[2] = {};
    WM_SCREEN_OBJECT* field_overlay = nullptr;
    WM_SCREEN_OBJECT* field_box = nullptr;
    WM_SCREEN_OBJECT* field_picture = nullptr;
    WM_SCREEN_OBJECT* controls_box = nullptr;
    WM_BUTTON* continue_hint = nullptr;
    WM_SCREEN_OBJECT* scoreboard[REPLAY_SCOREBOARD_CELLS] = {};
    WM_BUTTON* hot_key_button = nullptr;
    WM_BUTTON* inning_button = nullptr;
    WM_BUTTON* jump_buttons[REPLAY_JUMP_BUTTONS] = {};
    WM_BUTTON* half_inning_button = nullptr;
    WM_BUTTON* at_bat_button = nullptr;
    WM_BUTTON* leave_button = nullptr;
    WM_SCREEN_OBJECT* jump_label = nullptr;
    WM_GRID* pbp_grid = nullptr;
    WM_SCREEN_OBJECT* pbp_box = nullptr;
    WM_SCREEN_OBJECT* ball_marker = nullptr;
    WM_SCREEN_OBJECT* full_player_boxes[15] = {};
    WM_SCREEN_OBJECT* compact_player_boxes[22] = {};
    WM_STYLE_SET pbp_style;
    PANEL_FRAME* frame = nullptr;
    int32_t tab = REPLAY_TAB_PLAYBACK;
    ENTER_TEXT_DIALOG* name_dialog = nullptr;  // owned by the area's popups
    std::string pending_name;                  // asked about replacing
    // The private folder the box-score tab writes the stored page into;
    // removed with the page.
    std::string box_page_folder;

private:
    void clear_widget_references();
    void build_frame();
    void start_crowd_loops();
    void end_play_display();
    int32_t take_typed_keys();
    void play_lines();
    void write_one_line(const GAME_PBP& line);
    void place_ball_marker();
    int32_t handle_option(WM_SCREEN_OBJECT* object, int32_t code, int32_t value, bool* matched);
    int32_t change_tab();
    int32_t leave();
    void open_name_dialog();
    void take_typed_name(WM_SCREEN_OBJECT* source, std::string* out);
    PLAYER* known_player(int32_t id) const;
};

// The page of area 3 when it is a replay screen, else null.
REPLAY_PAGE* current_replay_page();
// Gives the application the replay screen's opener (the program calls it
// before the start-up).
void register_replay_pages();
// The opener: the screen on the replay's first entry, tab 1. The replay is
// the page's from the call on; entries that cannot be shown are dropped
// with a log line, and a replay left without any is refused (false).
bool open_replay_page(GAME_REPLAY* replay);
