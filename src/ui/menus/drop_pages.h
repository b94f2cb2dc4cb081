#pragma once
// Dragging players (and the markers of the field pictures) onto pages: the
// one drag callback the pages put on their draggable name buttons and list
// cells, and what it asks of each page. A page that takes drops implements
// the small interface of its kind next to its page class; the callback finds
// it as the page shown in the area, so a page of another kind, or a widget
// that is none of the page's cells, takes no drop.

#include <cstdint>

#include "ui/framework/page_factory.h"

class DRAFT;
class GAME;
class LEAGUE;
class RULE5_DRAFT;
class TEAM;
class TRADE;
class WM_BUTTON;
class WM_PAGE_BASE;
class WM_SCREEN_OBJECT;
struct PARK_COORDINATES;

// The drag events the callback tells apart.
constexpr int32_t DROP_EVENT_STARTED = 1;
constexpr int32_t DROP_EVENT_DROPPED = 4;
// Let go over the dragged button itself: a marker of a picture moved by
// less than its own size. Told only to a source that asks for it
// (make_marker_drag_source).
constexpr int32_t DROP_EVENT_DROPPED_ON_ITSELF = 8;

// The kinds of cell a drop can hit; row, column and part say which one.
enum DROP_CELL_KIND : int32_t {
    DROP_CELL_NONE = 0,
    // Team page.
    DROP_CELL_STRATEGY_PLAYER,  // the strategy view's player
    DROP_CELL_PITCHING,         // row the role group (1 the rotation), column the slot, part the cell column
    DROP_CELL_LINEUP,           // row the lineup 0-3, column the spot 0-8
    DROP_CELL_DEPTH,            // row the position, column the slot
    DROP_CELL_SEVEN_DAY,        // row the day 0-6, column the spot 0-8
    DROP_CELL_SEVEN_DAY_EXTRA,  // row the day 0-6, part 0 the first cell, 1 the second
    // Field pictures: the park page's, the game screen's field and replay.
    DROP_CELL_PARK_PICTURE,
    DROP_CELL_FIELD_PICTURE,
    DROP_CELL_REPLAY_PICTURE,
    // Vote page.
    DROP_CELL_ALLSTAR_TEAM,  // row 0 or 1: which of the league's all-star teams
    DROP_CELL_BALLOT_SLOT,   // row the slot
    // Game screen.
    DROP_CELL_GAME_SPOT,     // column the lineup spot 0-8
    DROP_CELL_GAME_PITCHER,
    DROP_CELL_BULLPEN,       // column the warm-up slot 0 or 1
    // Draft pages and the transactions page.
    DROP_CELL_PROTECTED_LIST,
    DROP_CELL_PICK,
    DROP_CELL_TRADE_SIDE,    // row the side 0 or 1
    DROP_CELL_DRAFT_LIST_ROW,  // row the shown row, part the cell column
    DROP_CELL_SHOP,
};

struct DROP_CELL {
    int32_t kind = DROP_CELL_NONE;
    int32_t row = -1;
    int32_t column = -1;
    int32_t part = 0;
};

// What every page that takes drops tells.
class DROP_PAGE {
public:
    virtual ~DROP_PAGE() = default;
    // Which of the page's cells the object is; false when it is none of
    // them (the cell is left as it was).
    virtual bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) = 0;
    // The page is rebuilt to show what the drop changed.
    virtual void refresh_after_drop() = 0;
};

// The team page: its team and view, the roster views' list panels and the
// strategy view's player.
class TEAM_DROP_PAGE : public DROP_PAGE {
public:
    virtual TEAM* drop_team() = 0;
    virtual int32_t drop_view() = 0;
    // The roster views' list panels (up to nine), the list kind each shows
    // (1-14, 15 and above an affiliate) and whether a screen point lies in it.
    virtual int32_t list_panel_count() = 0;
    virtual int32_t list_panel_kind(int32_t panel) = 0;
    virtual bool list_panel_hit(int32_t panel, int32_t x, int32_t y) = 0;
    virtual void set_strategy_player(int32_t player_id) = 0;
    // The lineup kind (0-3) whose depth chart the graphical depth chart
    // view shows; its drops land there.
    virtual int32_t drop_depth_chart_kind() { return 0; }
};

// The ballpark page: the points of the park picture it shows.
class PARK_DROP_PAGE : public DROP_PAGE {
public:
    virtual PARK_COORDINATES* shown_park_points() = 0;
    // Picture units per screen pixel of the shown picture: 1 for a picture
    // shown as it is.
    virtual void drop_scale(double* x, double* y)
    {
        *x = 1.0;
        *y = 1.0;
    }
};

// A table of points the game screen draws over its field view.
struct DROP_POINT_TABLE {
    int16_t* x = nullptr;
    int16_t* y = nullptr;
    int32_t count = 0;
};

// The game screen (area 3).
class GAME_DROP_PAGE : public DROP_PAGE {
public:
    virtual GAME* drop_game() = 0;
    // 0 the field, 4 and 5 the two sides' lineups.
    virtual int32_t drop_view() = 0;
    virtual bool bullpen_shown() = 0;
    // The replay viewer is up with its field view.
    virtual bool replay_field_shown() = 0;
    // The park points the field and replay pictures show.
    virtual PARK_COORDINATES* shown_park_points() = 0;
    virtual DROP_POINT_TABLE overlay_points() = 0;
    // The "confirm substitutions" preference.
    virtual bool confirm_substitutions() = 0;
    // The game screen's own box.
    virtual void show_game_box(const char* text, const char* title) = 0;
};

// The ballots page.
class VOTE_DROP_PAGE : public DROP_PAGE {
public:
    // 1 the award ballots, 2 the all-star rosters.
    virtual int32_t drop_view() = 0;
    virtual LEAGUE* drop_league() = 0;
    // The ballot's slots (player ids, 0 free), at most 200.
    virtual int32_t* ballot_slots(int32_t* count) = 0;
    // The box (an award, the defense box) a slot belongs to: a drop within
    // a box exchanges the two picks, one onto another box copies the pick.
    virtual int32_t ballot_box_of(int32_t) { return 0; }
};

// The draft page.
class DRAFT_DROP_PAGE : public DROP_PAGE {
public:
    // 4 the expansion protection.
    virtual int32_t drop_view() = 0;
    virtual DRAFT* drop_draft() = 0;
    virtual void set_selected_pick(int32_t player_id) = 0;
};

// The Rule 5 draft page.
class RULE5_DROP_PAGE : public DROP_PAGE {
public:
    virtual RULE5_DRAFT* drop_draft() = 0;
    virtual void set_selected_pick(int32_t player_id) = 0;
};

// The transactions page.
class TRANSACTIONS_DROP_PAGE : public DROP_PAGE {
public:
    // 5 the draft lists, 8 a trade proposal, 9 shopping a player.
    virtual int32_t drop_view() = 0;
    virtual TRADE* drop_trade() = 0;
    // The draft list the page shows (1-10).
    virtual int32_t shown_draft_list() = 0;
    virtual int32_t shopped_player() = 0;
    virtual void set_shopped_player(int32_t player_id) = 0;
    // The trade proposal's unsaved-change mark is cleared.
    virtual void clear_pending_change() = 0;
};

// The drag callback of the pages' name buttons and list cells (the
// toolkit's drag callback): the event (1 started, 4 dropped), the dragged
// item's value (a player id, or a marker number on the field pictures) and
// the source (0 a plain list; else the list kind or the 1-based row or slot
// it came from). Always 0.
int32_t roster_drop_callback(WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int32_t ignored_x, int32_t ignored_y,
                             int32_t event, int32_t value, int32_t source);

// Makes the button a drag source of roster_drop_callback: the value and
// source it hands on, told when the drag starts and when it is dropped.
void make_roster_drag_source(WM_BUTTON* button, int32_t value, int32_t source);
// A picture's marker: its drop also counts when it is let go over the
// marker's own place, as a short move of it is.
void make_marker_drag_source(WM_BUTTON* button, int32_t value);
// The same under the name the game and replay screens use.
inline void enable_roster_drag(WM_BUTTON* button, int32_t value, int32_t source)
{
    make_roster_drag_source(button, value, source);
}

// The page shown in an area; the page framework's by default. Tests hand
// in their own pages.
extern WM_PAGE_BASE* (*drop_page_reader)(int32_t area);

// The mouse at the last drag start, and whether a drag is under way.
struct DRAG_STATE {
    int32_t start_x = 0;
    int32_t start_y = 0;
    bool dragging = false;
};
extern DRAG_STATE drag_state;

// ---- The parts of the callback, one file each ----------------------------------------------

// The roster rules: the player action a drop from list kind s onto list kind
// t (-1 outside every list) runs, 0 for none. Shows the boxes of the drops
// that are refused.
int32_t roster_drop_action(int32_t source_kind, int32_t target_kind);

// The team page (roster_drop.cpp).
void drop_on_team_page(WM_PAGE_BASE* page, WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int32_t value,
                       int32_t source);
// The field markers: the move since the drag start onto a park's points,
// in the points' own units. Markers 1-9 are the fielders, 10 and 11 the left-
// and right-handed batter, 12-14 the runners, 100 + i the named ball
// location i (which stops at 0). False when the marker names no point of
// the park's data.
bool move_park_marker(PARK_COORDINATES* points, int32_t marker, double dx, double dy);
// The other content pages (page_drops.cpp).
void drop_on_park_page(WM_PAGE_BASE* page, WM_SCREEN_OBJECT* target, int32_t value);
void drop_on_vote_page(WM_PAGE_BASE* page, WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int32_t value,
                       int32_t source);
void drop_on_draft_page(WM_PAGE_BASE* page, WM_SCREEN_OBJECT* target, int32_t value);
void drop_on_rule5_page(WM_PAGE_BASE* page, WM_SCREEN_OBJECT* target, int32_t value);
void drop_on_transactions_page(WM_PAGE_BASE* page, WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int32_t value,
                               int32_t source);
// The game screen (game_drops.cpp): a drop changes only a side the user
// may run (GAME::user_may_run_side).
void drop_on_game_screen(WM_PAGE_BASE* page, WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int32_t value,
                         int32_t source);
