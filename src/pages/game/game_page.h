#pragma once
// The game screen (area 3): one game watched or managed live, pitch by
// pitch. The page owns its GAME from the hand-over by its opener until it
// deletes it or hands it to the next page; a view is never changed in
// place: a new page is made with the new mode, takes the game, and the old
// page reports that it has been replaced (10). The monitor runs one phase
// of a pitch a frame, waits where a human side decides, lets the play's
// lines appear and be dismissed, and passes to the box score at the end.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/menus/drop_pages.h"
#include "ui/ui_codes.h"
#include "ui/wm/rect.h"
#include "ui/wm/style_set.h"

class GAME;
class PLAYER;
class SCHEDULED_GAME;
class DATABASE;
class PANEL_FRAME;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
class ENTER_TEXT_DIALOG;

// The players' photographs one page shows, each kept at the size it is
// shown: every pitch rebuilds the screen, and loading and scaling a
// picture for each of the fifteen player boxes and two cards again cost
// more than the rest of the rebuild. A picture whose state or source
// changes is loaded anew; the cache goes with the page.
class GAME_PHOTOS {
public:
    // The picture load_person_picture gives the player, scaled to width x
    // height when it has pixels and another size; its result. A player
    // without a picture of his own gets an empty picture and false, not
    // the loader's stand-in.
    bool get(PLAYER& player, bool away, int16_t width, int16_t height, IMAGE* out);
    int32_t count() const { return int32_t(entries.size()); }

private:
    struct ENTRY {
        int32_t player_id = 0;
        int32_t picture_status = 0;
        int32_t picture_source = 0;
        int16_t width = 0;
        int16_t height = 0;
        bool away = false;
        bool found = false;
        IMAGE picture;
    };
    std::vector<std::unique_ptr<ENTRY>> entries;
};

// The skin's box pictures in the clubs' colours one page shows: each
// rebuild of the screen recoloured the same picture for every player box
// of a club, a good part of the rebuild. An entry keeps the picture it was
// made from and serves only a source of the same pixels.
class GAME_TINTED_PICTURES {
public:
    // out = source with adjust_colors(colour, colour, colour, true); empty
    // without a source.
    void get(const IMAGE* source, uint32_t colour, IMAGE* out);
    int32_t count() const { return int32_t(entries.size()); }

private:
    struct ENTRY {
        uint32_t colour = 0;
        IMAGE source;
        IMAGE tinted;
    };
    std::vector<std::unique_ptr<ENTRY>> entries;
};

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

constexpr int32_t GAME_COMMAND_BUTTONS = 14;
constexpr int32_t GAME_QUICK_PLAY_TO_BUTTONS = 10;
constexpr int32_t GAME_FULL_PLAYER_BOXES = 15;
constexpr int32_t GAME_COMPACT_PLAYER_BOXES = 22;
// The screen's commands (the controls carry them; the keys send the same).
enum : int32_t {
    GAME_CODE_ONE_PITCH = 1,
    GAME_CODE_LEAVE_GAME = 2,
    GAME_CODE_START_GAME = 3,
    GAME_CODE_SHOW_STRATEGY = 4,
    GAME_CODE_RETURN_TO_GAME = 5,
    GAME_CODE_CANCEL_GAME = 6,
    GAME_CODE_CONTINUE = 7,
    GAME_CODE_PITCHING_DECISION = 10,  // + the decision, up to 28
    GAME_CODE_VISIT_MOUND = 29,
    GAME_CODE_INFIELD_ALIGNMENT = 30,
    GAME_CODE_OUTFIELD_ALIGNMENT = 40,
    GAME_CODE_BATTING_DECISION = 50,  // + the decision, up to 69
    GAME_CODE_QUICK_INNING = 70,
    GAME_CODE_QUICK_HALF_INNING = 71,
    GAME_CODE_AT_BAT = 72,
    GAME_CODE_QUICK_GAME = 73,
    GAME_CODE_SAVE_AND_LEAVE = 74,
    GAME_CODE_LEAVE_REAL_TIME_GAME = 75,
    GAME_CODE_QUICK_UNTIL_RISP = 76,
    GAME_CODE_QUICK_TO_INNING = 80,  // + the inning, up to 90
    GAME_CODE_HUMAN_OFFENSE = 200,
    GAME_CODE_HUMAN_PITCHING = 201,  // the shortlist's add in the player view
    GAME_CODE_HUMAN_DEFENSE = 202,   // the shortlist's remove in the player view
    GAME_CODE_HUMAN_SUBSTITUTIONS = 203,
    GAME_CODE_BALLPARK = 204,
    GAME_CODE_DESIGNATED_HITTER = 205,
    GAME_CODE_PBP_SPEED = 206,
    GAME_CODE_PBP_DELAY_MODE = 207,
    GAME_CODE_SIMULATE_WORLD = 208,
    GAME_CODE_PBP_DELAY_MS = 209,
    GAME_CODE_PLAYER_PHOTOS = 210,
    GAME_CODE_FIELD_HEADER = 211,
    GAME_CODE_WARMUP_RULE = 212,
    GAME_CODE_FORCE_RESULT = 213,  // a commissioner's forced result (value: the result)
    GAME_CODE_SHORT_PBP = 214,
    GAME_CODE_BIG_PBP_BOX = 215,
    GAME_CODE_ONE_PITCH_MODE = 216,
    GAME_CODE_RECAP = 217,
    GAME_CODE_RECAP_BODY = 218,
    GAME_CODE_RECAP_HEADLINE = 219,
    GAME_CODE_SCOUT_AGENCY = 220,
    GAME_CODE_BALL_ANIMATION = 221,
    GAME_CODE_SAVE_REPLAY_AS = 222,
    GAME_CODE_SAVE_REPLAY_OK = 223,
    GAME_CODE_SAVE_REPLAY_CANCEL = 224,
    GAME_CODE_GAME_SOUND = 225,
    GAME_CODE_ANNOUNCER_PICTURE = 226,
    GAME_CODE_PBP_FONT_SIZE = 227,
    GAME_CODE_REPLACE_REPLAY = 228,
    GAME_CODE_RECAP_AS_NEWS = 250,
    GAME_CODE_SHRINK_BOX = 251,
    GAME_CODE_ENLARGE_BOX = 252,
    GAME_CODE_CLOSE_BOX = 253,
    GAME_CODE_CONFIGURE_SCREEN = 254,
    GAME_CODE_SCORES_BACK = 255,
    GAME_CODE_SCORES_PAUSE = 256,
    GAME_CODE_SCORES_NEXT = 257,
    GAME_CODE_REPLAY_PBP = 258,
    GAME_CODE_HUMAN_BASERUNNING = 259,
    GAME_CODE_CONFIRM_SUBSTITUTIONS = 260,
    GAME_CODE_PLAYER_PANEL = 262,
    GAME_CODE_PROFILE_PANEL = 272,
    GAME_CODE_DISMISS_PLAY = 300,
    GAME_CODE_PAUSE_AFTER_PLAY = 301,
    GAME_CODE_DH_CONFIRMED = 400,
    GAME_CODE_WEBCAST_OVERLAY = 404,
    GAME_CODE_OPEN_PLAYER = LINK_PLAYER,
    GAME_CODE_DH_CANCELLED = -105,
    GAME_CODE_SCOUT = 2000000,  // + a coach id
};
constexpr int32_t GAME_CODE_SCOUT_LAST = 3999999;
// From here on a code in the player view is one of the player panels'
// buttons (besides the scout menu and the help topics).
constexpr int32_t GAME_CODE_PLAYER_PANEL_BUTTONS = 600000;
// The help topics of the screen's boxes.
constexpr int32_t GAME_TOPIC_PITCHER_COMMENT = 30000035;
constexpr int32_t GAME_TOPIC_FILE_SAVED = 30000090;
constexpr int32_t GAME_TOPIC_POSITION_PLAYER_PITCHING = 30000028;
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
extern int32_t scores_page;             // the out-of-town scores page shown
extern uint8_t scores_rotation_paused;  // the user holds the out-of-town page
// Set by a change of a lineup (a drop, a position menu) and by opening a
// player from the screen: while set, the rebuilt bench list keeps the
// user's filter and view; building the bench list clears it.
extern uint8_t game_data_changed;

// The broadcast view's boxes by kind, as the profile keeps them (kind k
// at index k - 1 of its box table).
enum : int32_t {
    GAME_BOX_FIELD = 1,
    GAME_BOX_CONTROLS = 2,
    GAME_BOX_SCOREBOARD = 3,
    GAME_BOX_LINEUP_OFFENSE = 4,
    GAME_BOX_LINEUP_DEFENSE = 5,
    GAME_BOX_PITCHER = 6,
    GAME_BOX_BATTER = 7,
    GAME_BOX_QUICK_VISITOR = 8,
    GAME_BOX_QUICK_HOME = 9,
    GAME_BOX_TEAM_INFO = 10,
    GAME_BOX_PITCH_LOCATIONS = 11,
    GAME_BOX_OUT_OF_TOWN = 12,
    GAME_BOX_KINDS = 12,
};
// The screen area the boxes are arranged in, and the box of each column
// (left, middle, right) that reaches down to its bottom; -1 for none.
struct GAME_BOX_AREA {
    int32_t width = 0;
    int32_t height = 0;
    int32_t font_size_modifier = 0;
    int16_t stretched[3] = {-1, -1, -1};
};
class LOCAL_USER;
// A box's size in pixels from its kind and size step; the automatic
// arrangement writes the profile's box table and the stretched boxes for
// the area's size.
int16_t game_box_width(const GAME_BOX_AREA& area, const LOCAL_USER& user, int32_t kind, int32_t step);
int16_t game_box_height(const GAME_BOX_AREA& area, const LOCAL_USER& user, int32_t kind, int32_t step);
void game_arrange_boxes(GAME_BOX_AREA* area, LOCAL_USER* user);
// Where a box stored at one edge coordinate is built along an area of
// that size: as stored when inside, near the far edge when beyond it,
// and never outside the area.
int32_t game_box_position(int32_t stored, int32_t area_size, int32_t kind, int32_t box_size);
// The field behind the boxes when it fills the area: 4:3 at the largest
// size the area holds, its left edge by the alignment (0 left, 1 centre,
// 2 right).
struct GAME_FIELD_FIT {
    int32_t left = 0, width = 0, height = 0;
};
GAME_FIELD_FIT game_fullscreen_field(int32_t area_width, int32_t area_height, int32_t alignment);
// The window buttons a box shows in its title bar by its kind and size
// step, while the user arranges the boxes by hand.
struct GAME_BOX_BUTTONS {
    bool shrink = false, enlarge = false, close = false;
};
GAME_BOX_BUTTONS game_box_buttons(int32_t kind, int32_t step);
// The drag code of a box's handle: the drop adds the mouse's move to the
// box's place in the arrangement.
constexpr int32_t GAME_BOX_DRAG_CODE = 20;  // + the kind
constexpr int32_t GAME_BOX_DRAG_POINTS = GAME_BOX_DRAG_CODE + GAME_BOX_KINDS + 1;

// The word for a bullpen reliever's warm-up level: "Cold" below 5,
// "Warming up" to 14, "Ready" from 15.
const char* bullpen_warmup_status(int32_t level);
// The position codes lineup slot 0-8 of the side may be given now, in the
// menu's order, into codes (room for GAME_POSITION_MENU_MAX); their count,
// 0 for an unknown side or slot.
constexpr int32_t GAME_POSITION_MENU_MAX = 13;
int32_t game_position_menu_offers(const GAME& game, int32_t side, int32_t slot, uint8_t* codes);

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
    // The controls box's title line: the title gives way in dots to the
    // alignment menus while they are shown, the defence line begins after it.
    void fit_controls_title(bool menus_shown);
    void refresh_situation();
    // The webcast view's count lights and pitch sequence: the panels are
    // made on the first call and refilled from the game on each later one.
    void create_count_lights();
    void create_pitch_sequence();
    // The broadcast view: the field and the open boxes where the
    // arrangement puts them; with refresh set only the pitch locations'
    // contents are built again (after each pitch).
    void create_broadcast_view(bool refresh);
    // The webcast view into the frame: header, weather, field, scoreboard,
    // the overlay panel with its selector and, when wide enough, the other
    // games' scores; and the overlay of that value into its panel.
    void create_webcast_view();
    void create_webcast_overlay(WM_SCREEN_OBJECT* panel, int32_t overlay);
    void create_matchup_overlay(WM_SCREEN_OBJECT* panel);
    void create_statistics_overlay(WM_SCREEN_OBJECT* panel);
    // The overlays of a table: the table, null when there is nothing to show.
    WM_GRID* create_box_scores_overlay(WM_SCREEN_OBJECT* panel);
    WM_GRID* create_scoring_plays_overlay(WM_SCREEN_OBJECT* panel);
    WM_GRID* create_ballpark_overlay(WM_SCREEN_OBJECT* panel);
    WM_GRID* create_team_info_overlay(WM_SCREEN_OBJECT* panel);
    // A box of the broadcast view at its place: the panel with its
    // background or drag handle; the window buttons come after the box's
    // contents, so that they stay on top of its title.
    WM_SCREEN_OBJECT* create_box_frame(int32_t kind, int16_t x, int16_t y, int16_t width, int16_t height);
    void add_box_buttons(WM_SCREEN_OBJECT* box, int32_t kind, int32_t step);
    void create_pitch_locations(WM_SCREEN_OBJECT* box);
    // Into field_view: the park picture, the header, the players and fence
    // distances, the hidden ball mark.
    void fill_field_view();
    // A new scoreboard box of the game covering (x1, y1)-(x2, y2), both
    // corners in; the caller adds it to its panel. The box of the page's
    // own game becomes the page's inning label's home. Null without a
    // scheduled game or with an empty rectangle.
    // The broadcast boxes' sizes and automatic arrangement for the page's
    // area (the profile keeps the table, the page its stretched boxes).
    int16_t get_box_width(int32_t step, int32_t kind);
    int16_t get_box_height(int32_t kind, int32_t step);
    void arrange_boxes();
    GAME_BOX_AREA box_area();
    // The header strip across the top of the field panel, the field
    // being width pixels wide: both clubs, their records and chances.
    void create_field_header(WM_SCREEN_OBJECT* field, int16_t width);
    static WM_SCRIPT* create_scoreboard_box(GAME_PAGE* page, int16_t x1, int16_t y1, int16_t x2, int16_t y2, GAME* game);
    // The day's other games as 480 x 170 cards (game_score_cards.h), the
    // pitchers' records of the page's league; the caller owns the card.
    static WM_SCRIPT* create_live_score_card(GAME_PAGE* page, GAME* game);
    static WM_SCRIPT* create_final_score_card(GAME_PAGE* page, SCHEDULED_GAME* game);
    // The out-of-town scores: x 0 the broadcast view's box 12 (nothing
    // unless that view shows it), another x the webcast view's box there.
    void create_out_of_town_scores(int16_t x);
    // The network view: the league's live games, score updates and the
    // day's top performers, into the frame.
    void create_network_view();
    // The options view (modes 7 and 8): the "Game Options" panel and, right
    // of it, the preview of that kind (0 lineups and starting pitchers, 1
    // the team statistics comparison), which begins right of a panel that
    // wide.
    static void create_options_view(GAME_PAGE* page, int32_t preview_kind);
    static void create_game_preview(GAME_PAGE* page, int32_t preview_kind, int16_t options_width);
    // The live views' "Game Controls" box (command buttons, alignment
    // menus, pitch-mode and replay buttons) and the quick-play bar; both
    // built hidden.
    void create_game_controls();
    void create_pbp_box();
    void create_quick_play_menu();
    // The boxes of the players in action at (x, y) of the field's 640 x 480
    // design: slot -2 / -1 the batter (batting left / right), 0..2 the
    // runner on that base; a fielding position 1..9. Null when nobody is
    // there or the slot or position is unknown; the caller adds the box.
    static WM_SCRIPT* create_attacking_player_box(int16_t y, int16_t x, GAME_PAGE* page, int16_t slot, bool compact);
    static WM_SCRIPT* create_defending_player_box(int16_t y, int16_t x, GAME_PAGE* page, int16_t position, bool compact);
    // The boxes of everyone in action into the field view, full and (hidden)
    // compact; none once the game is over.
    void place_player_boxes();
    void refresh_out_of_town_scores();
    // The contents of the broadcast view's boxes, each into the box the
    // view made for its kind at its size step: the controls with the live
    // play-by-play box (hidden, beside them in the area), the scoreboard, a
    // lineup (kind 4 the batting club, 5 the fielding one), the pitcher's
    // and the batter's cards, a club's quick box scores (kind 8 the
    // visitors, 9 the home club) and the team information.
    void create_controls_widget(WM_SCREEN_OBJECT* box, int32_t step);
    void create_broadcast_pbp_box(int16_t width, int16_t height, int32_t step);
    void create_scoreboard_widget(WM_SCREEN_OBJECT* box);
    void create_lineup_widget(WM_SCREEN_OBJECT* box, int32_t kind);
    void create_pitcher_card(WM_SCREEN_OBJECT* box, int32_t step);
    void create_batter_card(WM_SCREEN_OBJECT* box, int32_t step);
    void create_quick_box_widget(WM_SCREEN_OBJECT* box, int32_t kind);
    void create_team_info_widget(WM_SCREEN_OBJECT* box, int32_t step);

    // The lineup view of the club on that side (modes 4 and 5): bench,
    // batting order, pitcher and bullpen, scoreboard.
    void create_substitutions_view(int32_t side);
    // The position menu of lineup slot 0-8 with the code chosen (none when
    // the menu does not offer it); its value 100 + slot goes to handle. The
    // caller places the menu and owns it.
    static WM_LIST_BOX* create_position_menu(GAME_PAGE* page, int32_t slot, int32_t code, int32_t side);
    // The lineup view's name buttons and empty name cells as drop targets.
    bool lineup_drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) const;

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
    // The cells those point at while the live view is the plain one.
    WM_SCREEN_OBJECT* plain_inning_cells[20] = {};
    WM_SCREEN_OBJECT* plain_total_cells[8] = {};
    // And while the broadcast view's scoreboard box shows them.
    WM_SCREEN_OBJECT* broadcast_inning_cells[20] = {};
    WM_SCREEN_OBJECT* broadcast_total_cells[8] = {};
    WM_SCRIPT* inning_label = nullptr;
    int16_t stretched_boxes[3] = {-1, -1, -1};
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
    WM_SCREEN_OBJECT* pitch_locations_inner = nullptr;  // what a refresh replaces
    WM_SCREEN_OBJECT* count_lights_panel = nullptr;
    WM_SCREEN_OBJECT* ball_marker = nullptr;
    WM_SCREEN_OBJECT* field_picture = nullptr;
    GAME_PHOTOS photos;
    GAME_TINTED_PICTURES tints;
    // The boxes' places while one is dragged, by drag code (the drop moves
    // the entry, the refresh copies it into the arrangement).
    int16_t box_drag_x[GAME_BOX_DRAG_POINTS] = {};
    int16_t box_drag_y[GAME_BOX_DRAG_POINTS] = {};
    bool box_drag_taken = false;
    WM_SCREEN_OBJECT* full_player_boxes[GAME_FULL_PLAYER_BOXES] = {};
    WM_SCREEN_OBJECT* compact_player_boxes[GAME_COMPACT_PLAYER_BOXES] = {};
    WM_SCREEN_OBJECT* infield_menu = nullptr;
    WM_SCREEN_OBJECT* outfield_menu = nullptr;
    WM_SCREEN_OBJECT* defense_label = nullptr;
    // The webcast controls box's title (the broadcast's box has none).
    WM_SCRIPT* controls_title = nullptr;
    WM_SCREEN_OBJECT* bench_list = nullptr;
    WM_SCREEN_OBJECT* lineup_placeholders[9] = {};
    WM_SCREEN_OBJECT* pitcher_placeholders[3] = {};
    WM_SCREEN_OBJECT* out_of_town_panel = nullptr;
    int16_t out_of_town_x = 0;  // where the last build put the box (0 box 12)
    WM_BUTTON* lineup_buttons[9] = {};
    WM_BUTTON* pitcher_buttons[3] = {};
    WM_STYLE_SET pbp_style;
    int32_t hit_location = 0;
    PANEL_FRAME* frame = nullptr;
    int32_t mode = 0;
    IMAGE picture;
    int16_t controls_top = 0;

    // The commands' parts (game_page_play.cpp, game_page_leave.cpp).
    int32_t start_game_command();
    void visit_mound();
    void run_play_loop();
    int32_t quick_play(int32_t code);
    int32_t leave_game();
    int32_t save_and_leave();
    int32_t leave_real_time_game();
    int32_t cancel_game();
    void open_save_replay_dialog();
    // Saves the replay under the name typed (asks before replacing one);
    // false with a box when the name or the write is refused.
    bool save_replay_as(const char* typed, bool replace);
    // The pitcher's answer to a mound visit, by his fatigue class 0-6.
    static const char* pitcher_comment(int32_t fatigue_class);

    // The name typed into the "Save Replay as..." dialog (read from the
    // dialog while it is open, else from the source field); the dialog
    // closes.
    void take_replay_name(WM_SCREEN_OBJECT* source, KELM_STRING* out);
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, void* unused, int32_t value);

    // The player view (game_player_view.cpp): the frame reads its tabs
    // from the table here; the count of tab builders run, for the checks.
    void build_player_view();
    std::vector<PANEL_TAB> player_tab_table;
    int32_t player_tab_builds = 0;
    void create_player_profile_panel(PLAYER& player);
    void create_player_contract_panel(PLAYER& player);
    void create_player_scouting_panel(PLAYER& player);
    void create_player_ratings_panel(PLAYER& player);
    void create_player_batting_stats_panel(PLAYER& player, bool real);
    void create_player_pitching_stats_panel(PLAYER& player, bool real);
    void create_player_batting_splits_panel(PLAYER& player);
    void create_player_pitching_splits_panel(PLAYER& player);
    void create_player_opponents_batting_panel(PLAYER& player);
    void create_player_batting_log_panel(PLAYER& player);
    void create_player_pitching_log_panel(PLAYER& player);
    void create_player_opponents_panel(PLAYER& player);
    void create_player_batting_streaks_panel(PLAYER& player);
    void create_player_pitching_streaks_panel(PLAYER& player);
    void create_player_fielding_panel(PLAYER& player, bool career, bool real);
    void create_player_history_panel(PLAYER& player);
    void create_player_report_panel(PLAYER& player);

    int16_t lower_area_height = 0;
    int32_t webcast_overlay = 0;
    ENTER_TEXT_DIALOG* replay_name_dialog = nullptr;  // owned by the area's popups
    KELM_STRING pending_replay_name;  // asked about replacing

private:
    int32_t monitor_steps();
    int32_t handle_player_view(WM_SCREEN_OBJECT* object, int32_t code, int32_t value, bool* matched);
    int32_t handle_settings(WM_SCREEN_OBJECT* object, int32_t code, int32_t value, bool* matched);
    int32_t handle_game_control(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t choose_tab();
    void set_human_control(int32_t code, int32_t side, int32_t value);
    void make_decision(int32_t code);
    void change_position(int32_t slot, int32_t position);
    void check_live_lineups();
    void build_frame();
    void build_header();
    void build_bottom_bar();
    void build_view();
    void build_box_score();
    void build_recap_writer(int16_t top);
    void build_game_log();
    int32_t press_typed_digit();
    void clear_view_pointers();
    void build_player_bottom_bar();
    void build_player_scout_menu(DATABASE* database, const PLAYER& player);
    void build_player_tab(PLAYER& player);
};

// Where the "Game Controls" box stands in a content area of that size:
// its inclusive corners.
struct GAME_CONTROLS_GEOMETRY {
    int32_t left, top, right, bottom;
};
// A copy of a picture to stand whole in a box of width x height: scaled
// down to it, its proportions kept. An empty picture leaves out alone.
void game_fit_picture(const IMAGE& source, int32_t width, int32_t height, IMAGE* out);

// The last row of the header card across the top of the broadcast's field.
constexpr int16_t GAME_FIELD_HEADER_BOTTOM = 73;

GAME_CONTROLS_GEOMETRY game_controls_geometry(int32_t width, int32_t height);
// The play-by-play box in the same place (the big one from the top), and
// the height of its rows for the user's text size on a screen of that size.
GAME_CONTROLS_GEOMETRY game_pbp_box_geometry(int32_t width, int32_t height, bool big);
int32_t game_pbp_row_height(int32_t font_size, bool big, int32_t screen_width, int32_t screen_height);
// The rows the play-by-play box's grid shares its height among: (box height
// - 32) / (row height + 1), but no more than rows of the text's height fit
// into the grid's room; at least one.
int32_t game_pbp_grid_rows(int32_t box_height, int32_t row_height, int32_t grid_height, int32_t text_height);
// The runs of the side (0 visiting, 1 home) in that inning as the line
// score keeps them; -1 for an inning it does not keep.
int32_t game_inning_runs(const SCHEDULED_GAME& scheduled, int32_t side, int32_t inning);
// The innings the line score shows in that inning: at most nine, the last
// ones played, never fewer than the first nine.
struct GAME_LINE_SCORE_WINDOW {
    int32_t first, last;
};
GAME_LINE_SCORE_WINDOW game_line_score_window(int32_t inning);
// A full player box grows at half the rate of a field view wider than the
// 640 pixels of its design.
double game_player_box_scale(int32_t field_width);
// One player box on a field view, told by what it shows rather than by a
// live game, so that the replay screen builds the same boxes from a stored
// entry: the player (null: the stored name alone, without ratings), his
// club's colours, the drag code, the batter's slot (-2, -1), a base 0..2 or
// a position 1..9, the picture in away uniform, the hand the batter faces,
// the webcast's bar form and the field's size. (x, y) is on the 640 x 480
// design; the caller adds the box.
struct GAME_PLAYER_BOX_LAYOUT {
    PLAYER* player = nullptr;
    const char* stored_name = nullptr;
    const TEAM* team = nullptr;
    int32_t drag_code = 0;
    int16_t where = 0;
    bool attacking = false;
    bool away_picture = false;
    bool facing_right_hander = false;
    bool webcast = false;
    int32_t field_width = 640;
    int32_t field_height = 480;
    // Where the photograph comes from; none loads it each time.
    GAME_PHOTOS* photos = nullptr;
    // Where the club-coloured pictures come from; none colours them each time.
    GAME_TINTED_PICTURES* tints = nullptr;
};
WM_SCRIPT* game_player_box(const GAME_PLAYER_BOX_LAYOUT& layout, int16_t x, int16_t y, bool compact);
// The webcast's name label of the game's player at (x, y) of the field, in
// pixels: the batter (where -2 batting left, -1 right) or a runner (0..2)
// of the batting club when attacking, else the fielder at position 1..9;
// null when nobody is there. Its name takes the drop code of its place.
WM_SCRIPT* game_webcast_name_label(const GAME& game, int16_t x, int16_t y, int16_t where, bool attacking);
// A player of the visiting club shows his away picture when the database
// keeps away pictures.
bool game_player_box_away_picture(const GAME& game, const TEAM* team);
// The spots of the boxes on the field picture of the game's coordinate set;
// a park without spots of its own gets ours.
const PARK_COORDINATES& game_player_box_points(const GAME& game);
class PARK;
const PARK_COORDINATES& game_park_box_points(const PARK* park, int32_t coordinate_set);
bool game_park_has_box_points(const PARK_COORDINATES& set);
// The name on a full player box at that scale: the uniform number above
// 1.2, and for the pitcher his hand with the short name below 1.4.
std::string game_player_box_name(const PLAYER& player, bool pitcher, double scale);
// The table texts of a pitch's result ("Ball" .. "In Play"; "" for a
// result outside them) and the count before and after each pitch of the
// plate appearance, counted again from 0-0: balls are not capped, strikes
// stop at two, a ball in play has no after-count.
class PITCH;
struct GAME_PITCH_COUNT {
    int32_t balls_before = 0, strikes_before = 0, balls_after = 0, strikes_after = 0;
    bool has_after = false;
};
const char* game_pitch_result_text(int32_t result);
void game_pitch_counts(const PITCH* pitches, int32_t count, GAME_PITCH_COUNT* out);
// The strike zone with the batter's-side bar and a numbered mark at each
// pitch of the plate appearance, into the panel at its (0, 0); and the
// table of those pitches at the place, rows of that height.
void game_pitch_marks(const GAME& game, WM_SCREEN_OBJECT* inner);
void game_pitch_table(const GAME& game, WM_SCREEN_OBJECT* inner, const WM_RECT& place, int16_t row_height);

// The scoreboard's words for the occupied bases, and the text of one line
// score cell (a single blank when it holds no number): side 0 visitors,
// half 0 top.
const char* game_base_text(bool first, bool second, bool third);
void game_scoreboard_cell_text(const SCHEDULED_GAME& scheduled, bool game_over, int32_t half, int32_t side,
                               int32_t inning, char* out, size_t size);
// The scoreboard's statistics hypertext: the pitchers of record once the
// game is over, else (with at_bat) the batter's and pitcher's lines of the
// game; the game's home runs; the playoff series. Names arrive as links.
void game_scoreboard_stats_text(const GAME& game, bool at_bat, KELM_STRING* out);

// A club's line of the field header, "(45-30, .600) - Win prob. 62.50%",
// and the park line: the park, the crowd and, outside a dome, the weather.
void game_record_line(int32_t wins, int32_t losses, double pct, double win_probability, char* out, size_t size);
void game_park_line(const GAME& game, KELM_STRING* out);

// The two sides of a control list: the user's (the club's human manager,
// else the current one) and the computer's (the club's manager, else
// "Computer AI").
struct GAME_CONTROL_NAMES {
    std::string user, computer;
};
GAME_CONTROL_NAMES game_control_names(const GAME& game, int32_t side);
// The milliseconds typed into "Delay Millisec.": the number its leading
// digits form (0 without any), never above 100,000.
int32_t game_delay_ms_from_text(const char* text);

// The preview's cells that are bold where they show the club's edge: the
// batter's record against the pitcher ("3 for 10, .300, 1 HR", bold from
// .400 or when his row is already bold), his split line (bold above the
// league's OPS at his position by more than .100) and a pitching line
// ("5-3, 3.21", bold with a game and an ERA more than 1.00 under the
// league's).
class BATTING_STATS;
class PITCHING_STATS;
struct GAME_PREVIEW_CELL {
    std::string text;
    bool bold = false;
};
GAME_PREVIEW_CELL game_preview_versus_cell(const PLAYER& batter, int32_t pitcher_id, bool row_hot);
GAME_PREVIEW_CELL game_preview_split_batting_cell(const BATTING_STATS& line, double position_ops);
GAME_PREVIEW_CELL game_preview_pitching_cell(const PITCHING_STATS& line, double league_era, bool row_hot);
// A ranking value: "value - 3rd  in Name", "value -  tied 3rd " when tied,
// no " in" part for a sub-league without a name.
std::string game_preview_rank_text(const std::string& value, int32_t rank, bool tied, const char* sub_league_name);

// The play-by-play line height of the broadcast box: the size step, grown
// by the box height / 100 below step 2 in a box over 200 high, plus the
// font size step and 16.
int32_t game_widget_pbp_line_height(int32_t step, int32_t box_height, int32_t font_size);
// A row of a player card's expanded table: its label and where its line
// comes from (a period code, the season with a split, or the real lines of
// the league's year).
enum GAME_CARD_SOURCE : int32_t { GAME_CARD_BY_PERIOD, GAME_CARD_SEASON, GAME_CARD_REAL };
struct GAME_CARD_ROW {
    const char* label;
    GAME_CARD_SOURCE kind;
    int32_t code;
};
GAME_CARD_ROW game_card_period_row(int16_t game_type);
// The fifth row: "Real" for a historical league of 2011 or before, the
// season in the playoffs, else the month of the world's date.
GAME_CARD_ROW game_card_fifth_row(bool historical_league, int32_t historical_year, int16_t game_type, int32_t month);
// The count row; the batter's card names the count from his side.
GAME_CARD_ROW game_card_count_row(int32_t balls, int32_t strikes, bool batter_card);
GAME_CARD_ROW game_card_inning_row(int32_t inning);
GAME_CARD_ROW game_card_bases_row(bool first, bool second, bool third);
// The cards' and boxes' titles, upper-cased as shown.
std::string game_batter_card_title(const PLAYER& batter, bool bats_left);
std::string game_pitcher_card_title(const PLAYER& pitcher);
std::string game_quick_box_title(const TEAM& team);
// A pitcher's fatigue with that pitch limit after that many pitches:
// "OK (97 Pitches)", "Tired(101 Pitches)", "Exhausted(121 Pitches)".
std::string game_pitcher_status_text(int32_t pitch_limit, int32_t pitches);
// "Name (w-l, .pct)" of a club in the team information.
std::string game_team_info_header(const TEAM& team);
// A club's bench and bullpen still to come in: players of its game roster
// who have not played and are not in the game.
struct GAME_BENCH_COUNTS {
    int32_t pinch_hitters = 0, relievers = 0, rested_relievers = 0;
};
GAME_BENCH_COUNTS game_bench_counts(const GAME& game, int32_t side);

// The options panel's rule for its entry `code` (the side for the five
// control lists): the panel enables the entry by it, and the handler asks
// it again when the choice arrives, so that a choice from a list shown
// before the game started (or sent anyway) changes nothing it may not.
bool game_option_open(const GAME& game, int32_t code, int32_t side);

// The fielding side's pitcher came in and has not thrown yet (he is not
// the first the side used).
bool game_new_pitcher_in(const GAME& game);

// The frame's event callback (a tab click reaches handle with the frame as
// the object) and a "PANEL_BUTTON" header button of the frame (its failure
// ends the program).
int32_t game_frame_callback(WM_SCREEN_OBJECT* object, void* unused, int32_t code);
WM_BUTTON* game_header_button(PANEL_FRAME* frame, const char* caption, int32_t code);
// The header row's title keeps clear of the objects at its right: the
// hint (null: none) gives way first, then a title still too long ends in
// dots before them.
void keep_title_clear_of(PANEL_FRAME* frame, WM_SCREEN_OBJECT* hint);

// Gives the application the game screen's opener (the program calls it
// before the start-up).
void register_game_pages();

// Hides the game screen's area and brings the main screen back (the
// bottom bar unless the user keeps it hidden).
void close_game_screen();
// The box-score page of the game, read whole (none past GAME_BOX_PAGE_MAX
// bytes); false, out empty, when it cannot be read.
constexpr size_t GAME_BOX_PAGE_MAX = 4u << 20;
bool read_game_box_page(int32_t game_id, KELM_STRING* out);
// Lets the recap news read the recap the user wrote on the screen.
void register_game_recap_source();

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
