#pragma once
// COMPLEX_MENU: the five drop-down buttons of the top bar (game, manager,
// league, team and play) and the popup each one owns. The popup is made once
// and kept; its whole content (headlines, entries, separator lines, logos,
// selectors and the play menu's small controls) is rebuilt from the loaded
// game whenever the game may have changed. Entries hand their code to the
// top bar's handle (or to the global link handler); the popup's own handler
// changes menu state in place (the league and team selectors, the real-time
// simulation's pause, speed and target date).
//
// One file per menu area builds its content: game_manager_menus.cpp,
// league_menu.cpp, team_menu.cpp and play_menu.cpp.

#include <cstdint>

#include "platform/ptrarray.h"
#include "ui/wm/button.h"
#include "ui/wm/dialog.h"

class COMPLEX_MENU_POPUP;
class IMAGE;
class LEAGUE;
class TEAM;
class WM_GRID;
class WM_IMAGE;
class WM_SCRIPT;
class WM_STYLE_SET;

// The menu kinds, as the top bar makes them; any other kind builds an empty
// popup.
enum : int32_t {
    COMPLEX_MENU_GAME = 0,
    COMPLEX_MENU_TEAM = 2,
    COMPLEX_MENU_MANAGER = 3,
    COMPLEX_MENU_LEAGUE = 4,
    COMPLEX_MENU_PLAY = 5,
};

// Where a popup opens beside its button.
enum : int32_t {
    COMPLEX_MENU_BELOW = 0,
    COMPLEX_MENU_ABOVE = 1,
    COMPLEX_MENU_LEFT = 2,
    COMPLEX_MENU_RIGHT = 3,
};

// The codes of the popup's own handler.
enum : int32_t {
    COMPLEX_MENU_CODE_PAUSE = 137,
    COMPLEX_MENU_CODE_SPEED = 139,
    COMPLEX_MENU_CODE_KEPT_VALUE = 140,
    COMPLEX_MENU_CODE_TARGET_DATE = 141,
    COMPLEX_MENU_LEAGUE_ITEM_BASE = 1000000,
    COMPLEX_MENU_TEAM_ITEM_BASE = 2000000,
};

// The popup's place for a button at (x, y) of w x h, a popup of pw x ph and
// a screen of W x H, starting from the placement given: the place in *px,
// *py, the placement it ends with returned. A popup that does not fit below
// opens above when it fits there (and the other way round), left and right
// likewise; a popup that runs over the right edge ends at the last column.
int32_t place_complex_popup(int32_t placement, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pw,
                            int32_t ph, int32_t W, int32_t H, int32_t* px, int32_t* py);

// A content page's own answer to a team chosen in the team selector (the
// team screen shows the new team in place): true when the page took it.
// Without a hook, or when it answers false, the content page is rebuilt.
using TEAM_SELECTED_HOOK = bool (*)(int32_t team_id);
void set_team_selected_hook(TEAM_SELECTED_HOOK hook);

// "almanac_2015" -> "Almanac 2015": the almanac drop-down's item text.
void almanac_menu_text(const char* folder_name, char* out, int32_t out_size);

class COMPLEX_MENU : public WM_BUTTON {
public:
    // Corners inclusive; the subject is the id of the team (team menu) or
    // league (league menu) the button shows, 0 for none.
    COMPLEX_MENU(const WM_STYLE_SET* style, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* text,
                 int32_t menu_kind, int32_t menu_subject);
    ~COMPLEX_MENU() override;

    int32_t monitor() override;
    int32_t process_events(bool popups) override;
    bool contains_point(int32_t px, int32_t py) override;

    // Makes the kept popup at the button's corner and, for the team and
    // league menus, shows the subject on the button.
    void create_popup();
    // A non-null team (league) becomes the subject; the subject's 25 x 25
    // logo and its upper-cased name are shown, the short form when the long
    // one does not fit the button less 40 pixels.
    void show_team(TEAM* team);
    void show_league(LEAGUE* league);
    void place_popup();
    // The button's callback: opens the popup, or ends it when it is open.
    static int32_t on_click(WM_SCREEN_OBJECT* object, void* user_data, int32_t code);
    // Ends an open popup without action.
    void close_popup();
    // A before_open hook: the content is built anew from the game as it is.
    static void rebuild_popup(COMPLEX_MENU* menu, int32_t value_1, int32_t value_2);

    COMPLEX_MENU_POPUP* popup = nullptr;
    int32_t kind;
    int32_t subject;  // team or league id
    WM_IMAGE* subject_image = nullptr;
    int32_t placement = COMPLEX_MENU_BELOW;
    uint8_t is_open = 0;
    uint32_t menu_flags = 0;
    WM_EVENT_CALLBACK item_handler;
    void (*before_open)(COMPLEX_MENU* menu, int32_t value_1, int32_t value_2) = nullptr;
    int32_t before_open_values[2] = {0, 0};

private:
    void show_subject(const IMAGE* logo, const char* long_text, const char* short_text);
};

class COMPLEX_MENU_POPUP : public WM_DIALOG {
public:
    COMPLEX_MENU_POPUP(int16_t x, int16_t y, int32_t menu_kind, int32_t menu_subject, COMPLEX_MENU* menu,
                       WM_EVENT_CALLBACK handler);
    ~COMPLEX_MENU_POPUP() override;

    int32_t monitor() override;

    // Empties the canvas and builds the content for the kind.
    void build_entries();
    // True while shown and the point lies within 8 pixels of the popup.
    bool is_near(int32_t px, int32_t py) const;
    // The handler of the controls that change menu state in place; user
    // data is the popup. Always 0.
    static int32_t handle_callback(WM_SCREEN_OBJECT* control, void* popup, int32_t code);

    // The content, rebuilt each time.
    WM_SCRIPT* canvas = nullptr;
    WM_GRID* grid = nullptr;
    PTRARRAY entries;  // WM_BUTTON, not owned: the canvas owns them
    WM_EVENT_CALLBACK item_handler;
    int32_t kind;
    int32_t subject;  // team or league id
    COMPLEX_MENU* owner;
    uint8_t end_on_choice = 0;
    uint8_t closing = 0;
    uint8_t rebuild = 0;
    uint8_t pressed = 0;
    uint8_t just_opened = 1;
    uint8_t was_shown = 0;
    // A selector changed the game's league or team while the popup was up:
    // the top bar is rebuilt once the popup has closed.
    uint8_t top_bar_stale = 0;
    // The controls of the play menu the handler reads back.
    class WM_LIST_BOX* speed_list = nullptr;
    class DATE_SELECTOR* target_date = nullptr;

    // ---- Building blocks of the menu builders.
    // R: the default row height.
    static int16_t row_height();
    // A new column grid on the canvas, one column of the default row height;
    // it becomes the current grid.
    WM_GRID* add_column(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // An entry button in the current grid at (column, row): the top bar's
    // entries call the item handler with the code and the extra value; a
    // handler given instead is called with code as its user data (global
    // handler) or with the popup and the code (use popup_handler).
    WM_BUTTON* add_entry(int32_t column, int32_t row, const char* label, int32_t code, int32_t extra);
    WM_BUTTON* add_global_entry(int32_t column, int32_t row, const char* label, int32_t code, int32_t extra);
    // Disables an entry whose screen is not built yet (menu_screens.h).
    static WM_BUTTON* disable_unbuilt(WM_BUTTON* entry, int32_t code);
    WM_BUTTON* add_popup_entry(int32_t column, int32_t row, const char* label, int32_t code);
    // Gives an entry its section icon, centred in a left gap of that many
    // pixels before the caption.
    static void set_entry_icon(WM_BUTTON* entry, const char* image_name, int16_t gap);
    WM_SCRIPT* add_headline(int32_t row, const char* text, const char* image_name);
    // The row becomes h pixels high and empty; later rows get the default.
    void add_spacer(int32_t row, int16_t h);
    WM_SCRIPT* add_label(int32_t column, int32_t row, const char* style, const char* text);
    // A line in COMPLEX_MENU_LINE on the canvas, corners inclusive.
    WM_SCRIPT* add_line(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The upper-case title label at (0, 0) of the game, manager and play
    // menus.
    WM_SCRIPT* add_title_label(const char* text);
    // An image widget on the canvas holding a copy of the picture (none when
    // the picture is missing).
    WM_IMAGE* add_image(int32_t left, int32_t top, int32_t width, int32_t height, const IMAGE* picture);
    // In a grid cell.
    WM_IMAGE* add_cell_image(int32_t column, int32_t row, const IMAGE* picture);
    void set_columns(int16_t count, const int16_t* weights);
    // A drop-down (WM_MENU) in a grid cell with the menu bar's item styles;
    // its items call the item handler (add_menu_item) or the popup's handler.
    class WM_MENU* add_cell_menu(int32_t column, int32_t row, const char* style, const char* text);
    void add_menu_item(class WM_MENU* menu, int32_t code, int32_t extra, bool separator_before, const char* text);
    // The client area's size after a resize.
    int32_t client_width() const;
    int32_t client_height() const;
    // Resizes the dialog (and its canvas) to the outer size.
    void resize_popup(int32_t outer_width, int32_t outer_height);

private:
    WM_BUTTON* make_entry(int32_t column, int32_t row, const char* label, WM_EVENT_CALLBACK callback,
                          void* user_data, int32_t callback_code);
    void clear_content();
    void build_game_menu();
    void build_manager_menu();
    void build_league_menu();
    void build_team_menu();
    void build_play_menu();
    void release_examined();
};

// The league and team the menus act on, shared with the top bar and pages.
// event_league_id: the league whose draft, expansion or playoff screen a
// special-event entry of the league menu opens.
extern int32_t event_league_id;
