#pragma once
// The game screen (area 3): one game watched or managed live, pitch by
// pitch. The page owns its GAME from the hand-over by its opener until it
// deletes it or hands it to the next page; a view is never changed in
// place: a new page is made with the new mode, takes the game, and the old
// page reports that it has been replaced (10). The monitor runs one phase
// of a pitch a frame, waits where a human side decides, lets the play's
// lines appear and be dismissed, and passes to the box score at the end.

#include <cstdint>

#include "platform/image.h"
#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/menus/drop_pages.h"
#include "ui/wm/style_set.h"

class GAME;
class PANEL_FRAME;
class WM_BUTTON;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// The views, by the id of the tab that shows them.
enum : int32_t {
    GAME_MODE_BROADCAST = 0,
    GAME_MODE_WEBCAST = 1,
    GAME_MODE_BOX_SCORE = 2,
    GAME_MODE_GAME_LOG = 3,
    GAME_MODE_TEAM_0_LINEUP = 4,
    GAME_MODE_TEAM_1_LINEUP = 5,
    GAME_MODE_OPTIONS = 7,
    GAME_MODE_TEAM_STATS = 8,
    GAME_MODE_NETWORK = 9,
};

// The game screen's page id (its help page too).
constexpr int32_t GAME_PAGE_ID = 29;
constexpr int32_t GAME_COMMAND_BUTTONS = 14;
constexpr int32_t GAME_QUICK_PLAY_TO_BUTTONS = 10;
constexpr int32_t GAME_FULL_PLAYER_BOXES = 15;
constexpr int32_t GAME_COMPACT_PLAYER_BOXES = 22;
// Commands the driver sends itself.
constexpr int32_t GAME_CODE_AT_BAT = 72;
constexpr int32_t GAME_CODE_CONTINUE = 7;
// How long a shown play of a game nobody manages stays, and the rotation of
// the out-of-town scores, in milliseconds.
constexpr uint32_t GAME_PLAY_SHOWN_MS = 700;
constexpr uint32_t GAME_SCORES_ROTATION_MS = 4000;
// The codes that open a topic of the in-game help.
constexpr int32_t GAME_HELP_TOPIC_FIRST = 20000000;
constexpr int32_t GAME_HELP_TOPIC_LAST = 30000103;
// The rightmost pixels of the play-by-play box scroll its text.
constexpr int32_t GAME_PBP_SCROLL_STRIP = 30;

// Application-wide choices of the game screen that outlive its pages.
extern int32_t last_game_view;          // the mode of the last game view built
extern int32_t scout_choice;            // the player view's scout: a coach id, -1 the agency
extern int32_t scores_page;             // the out-of-town scores page shown
extern uint8_t scores_rotation_paused;  // the user holds the out-of-town page
extern int32_t panel_view_choice;
extern int32_t panel_level_choice;
extern int32_t panel_season_part_choice;
extern int32_t panel_double_split_choice;
extern int32_t panel_versus_team_choice;

class GAME_PAGE : public WM_PAGE_BASE, public GAME_DROP_PAGE {
public:
    // Registers in area 3 as its page; the caller sets game right after.
    GAME_PAGE(int32_t mode, int32_t player_id, bool first_team_flag);
    // Deletes an owned game first: its destructor still writes the replay.
    ~GAME_PAGE() override;

    int32_t handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // One frame of the live game; 10 when the page has been replaced.
    int32_t monitor() override;
    void create() override;

    // A new page of that mode takes the game (this page's becomes null); the
    // caller returns 10. Null, the game kept here, when none could be made.
    GAME_PAGE* hand_over(int32_t new_mode, int32_t new_player_id, bool first_team_flag);
    // True only when the picture option is on, the game and its first team
    // exist, the player exists and plays for that team.
    bool first_team_test(int32_t of_player_id) const;
    void load_player_picture(bool first_team_flag);

    // The parts of the driver, one call each; public for the commands and
    // for the hooks the game asks its questions through.
    void step_pitch_machine();
    // The area is built again at the next frame.
    void request_refresh();
    void run_dismissal_rules();
    void dismiss_play();
    // The strategy commands (the manager's orders on the command buttons)
    // and the scoreboard texts of the live views.
    void refresh_strategy_commands();
    void refresh_situation();
    void refresh_out_of_town_scores();

    // GAME_DROP_PAGE: what the drag-and-drop handler asks of area 3.
    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override;
    void refresh_after_drop() override;
    GAME* drop_game() override;
    int32_t drop_view() override;
    bool bullpen_shown() override;
    bool replay_field_shown() override;
    PARK_COORDINATES* shown_park_points() override;
    DROP_POINT_TABLE overlay_points() override;
    bool confirm_substitutions() override;
    void show_game_box(const char* text, const char* title) override;

    int32_t game_league_id = 0;
    int32_t player_id = 0;
    int32_t player_panel_choice = 0;
    GAME* game = nullptr;  // owned
    int32_t pitch_phase = 0;
    int32_t pbp_line = -1;
    int32_t pbp_line_delay = 0;
    int32_t lineup_team = 0;
    int32_t ball_step_interval = 1;
    uint32_t pbp_line_time = 0;
    uint32_t crowd_step_time = 0;
    uint32_t ball_step_time = 0;
    uint32_t scores_time = 0;
    int32_t field_width = 0;
    int32_t field_height = 0;
    int32_t ball_direction = 0;
    int32_t scores_refresh = 0;
    double ball_slope = 0.0;
    double ball_x = 0.0;
    double ball_y = 0.0;
    double field_scale_x = 1.0;
    double field_scale_y = 1.0;
    uint8_t monitor_off = 0;
    int16_t position_choice = 0;
    PTRARRAY score_pages;
    uint8_t play_pending = 0;
    uint8_t replay_requested = 0;
    uint8_t play_shown = 0;
    uint8_t show_strategy = 1;
    uint8_t continue_once = 0;
    uint8_t recap_open = 0;
    uint8_t recap_as_news = 1;

    // Widgets: owned by the area's lists, set by create (null when the view
    // has none).
    WM_SCREEN_OBJECT* broadcast_overlay = nullptr;
    WM_SCREEN_OBJECT* field_view = nullptr;
    WM_SCREEN_OBJECT* controls_box = nullptr;
    WM_SCREEN_OBJECT* continue_hint = nullptr;
    WM_SCREEN_OBJECT** inning_cells = nullptr;
    WM_SCREEN_OBJECT** total_cells = nullptr;
    WM_SCRIPT* inning_label = nullptr;
    WM_SCRIPT* outs_digit = nullptr;
    WM_SCRIPT* last_pitch_label = nullptr;
    WM_SCRIPT* balls_digit = nullptr;
    WM_SCRIPT* strikes_digit = nullptr;
    WM_SCRIPT* lineup_title = nullptr;
    WM_BUTTON* command_buttons[GAME_COMMAND_BUTTONS] = {};
    WM_BUTTON* inning_button = nullptr;
    WM_BUTTON* risp_button = nullptr;
    WM_BUTTON* quick_play_to_buttons[GAME_QUICK_PLAY_TO_BUTTONS] = {};
    WM_BUTTON* half_inning_button = nullptr;
    WM_BUTTON* at_bat_button = nullptr;
    WM_BUTTON* game_button = nullptr;
    WM_BUTTON* leave_button = nullptr;
    WM_BUTTON* pitch_mode_button = nullptr;
    WM_BUTTON* replay_pbp_button = nullptr;
    WM_GRID* pbp_grid = nullptr;
    WM_GRID* lineup_grid = nullptr;
    WM_GRID* pitcher_grid = nullptr;
    WM_SCREEN_OBJECT* pbp_box = nullptr;
    WM_SCREEN_OBJECT* pitch_sequence_panel = nullptr;
    WM_SCREEN_OBJECT* count_lights_panel = nullptr;
    WM_SCREEN_OBJECT* ball_marker = nullptr;
    WM_SCREEN_OBJECT* full_player_boxes[GAME_FULL_PLAYER_BOXES] = {};
    WM_SCREEN_OBJECT* compact_player_boxes[GAME_COMPACT_PLAYER_BOXES] = {};
    WM_SCREEN_OBJECT* infield_menu = nullptr;
    WM_SCREEN_OBJECT* outfield_menu = nullptr;
    WM_SCREEN_OBJECT* defense_label = nullptr;
    WM_SCREEN_OBJECT* bench_list = nullptr;
    WM_SCREEN_OBJECT* lineup_placeholders[9] = {};
    WM_SCREEN_OBJECT* pitcher_placeholders[3] = {};
    WM_SCREEN_OBJECT* out_of_town_panel = nullptr;
    WM_BUTTON* lineup_buttons[9] = {};
    WM_BUTTON* pitcher_buttons[3] = {};
    WM_STYLE_SET pbp_style;
    int32_t hit_location = 0;
    PANEL_FRAME* frame = nullptr;
    int32_t mode = 0;
    IMAGE picture;
    int16_t stretched_boxes[3] = {-1, -1, -1};
    int16_t controls_top = 0;

private:
    int32_t monitor_steps();
    int32_t press_typed_digit();
    void clear_view_pointers();
};

// Gives the application the game screen's opener (the program calls it
// before the start-up).
void register_game_pages();

// The page of area 3 when it is a game screen, else null.
GAME_PAGE* current_game_page();
// An answer of one of the screen's boxes (taken even while a question is
// open).
bool game_box_answer(int32_t code);
// Milliseconds from the stamp to now on the 32-bit tick count, across its
// wrap.
uint32_t game_ticks_since(uint32_t stamp, uint32_t now);

// ---- The play-by-play output, the crowd and the ball mark -------------------------
// The monitor's calls into the paced output (game_pbp_output.cpp,
// game_crowd.cpp, game_ball_mark.cpp): one pacing step, true while lines
// remain; with final clear it also runs one application frame.
bool write_pbp_lines(GAME_PAGE* page, bool final);
void step_crowd_level(GAME_PAGE* page);
void step_ball_marker(GAME_PAGE* page);

// ---- The screen's message boxes: they do not wait; their buttons send their
// codes to the current page's handle later. The page is not used. -----
// Topic 0 or more: "Help" (the topic), "OK", "Cancel"; below 0 no "Help".
void show_game_confirm_box(int32_t help_topic, int32_t cancel_code, GAME_PAGE* page, int32_t ok_code,
                           const char* title, const char* text);
// "Help" (the topic, 20000003 for 0) and "OK" (-104).
void show_game_message_box_with_help(int32_t help_topic, GAME_PAGE* page, const char* title, const char* text);
