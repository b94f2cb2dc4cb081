#pragma once
// WM_SCREEN_OBJECT, the base of everything the toolkit shows: a rectangle in
// screen coordinates, the children it owns, a shown state, a layer that ties
// it to a screen area, and three callbacks. Beside it lives the state every
// screen object shares: the keyboard focus, the mouse capture, the popup list
// (dialogs, menus and tips floating above the areas), the dirty rectangles
// that drive redrawing, and the blink flags.
//
// Widgets override the virtual operations and rely on the base behaviour
// below. Nothing paints outside a redraw pass: code invalidates, and `paint`
// runs only over the dirty rectangle being redrawn, with the drawing image
// clipped to it.

#include <cstddef>
#include <cstdint>
#include <vector>

class IMAGE;
class SOUND_BUFFER;
class WM_SCREEN_OBJECT;

// The owner's handler that a widget calls when it acts: (object, user data,
// callback code) -> a result code of the window manager.
using WM_EVENT_CALLBACK = int32_t (*)(WM_SCREEN_OBJECT* object, void* user_data, int32_t callback_code);
// Fired on the right mouse button: (object, click code, click argument).
using WM_CLICK_HANDLER = int32_t (*)(WM_SCREEN_OBJECT* object, int32_t click_code, intptr_t click_argument);
// Called when the object gains and when it loses the keyboard focus.
using WM_FOCUS_CALLBACK = void (*)(WM_SCREEN_OBJECT* object, int32_t focus_data);

// One bit per class in every object's kind set; each constructor ORs in its
// own. The toolkit looks for dialogs (popups), grids (focus walk) and
// floating menus (dialog monitor) by these.
enum : uint64_t {
    WM_KIND_MANAGER = 0x1,
    WM_KIND_IMAGE = 0x8,
    WM_KIND_DIALOG = 0x20,
    WM_KIND_GRID = 0x1000,
    WM_KIND_PROGRESS_BAR = 0x20000,
    WM_KIND_PROGRESS_BAR_DIALOG = 0x40000,
    WM_KIND_ANIMATION = 0x80000,
    WM_KIND_FLOATING_MENU = 0x400000,
    WM_KIND_KEYBOARD = 0x800000,
    WM_KIND_KEYBOARD_DIALOG = 0x1000000,
    WM_KIND_BUTTON = 0x2,
    WM_KIND_SCRIPT = 0x10,
    WM_KIND_CHECK_BOX = 0x8000000,
    WM_KIND_SCROLLBAR = 0x80,
    WM_KIND_TEXT_EDIT = 0x8000,
    WM_KIND_PANEL_FRAME = 0x4000,
    WM_KIND_TEXT_BOX = 0x10000000,
    WM_KIND_MENU = 0x4,
    WM_KIND_LIST_BOX = 0x2000,
};

// Every class's kind bit in one table; a new widget class adds its line.
struct WM_KIND_ENTRY {
    const char* class_name;
    uint64_t bit;
};
extern const WM_KIND_ENTRY wm_kind_table[];
extern const int32_t wm_kind_table_count;

// The children or popups of a holder, first = bottom. Walks stay valid while
// entries are removed under them: a removal moves every open walk's place.
class WM_OBJECT_LIST {
public:
    WM_OBJECT_LIST() = default;
    ~WM_OBJECT_LIST();
    WM_OBJECT_LIST(const WM_OBJECT_LIST&) = delete;
    WM_OBJECT_LIST& operator=(const WM_OBJECT_LIST&) = delete;

    int32_t count() const { return int32_t(items.size()); }
    bool empty() const { return items.empty(); }
    WM_SCREEN_OBJECT* at(int32_t index) const { return items[std::size_t(index)]; }
    WM_SCREEN_OBJECT* last() const { return items.empty() ? nullptr : items.back(); }
    bool contains(const WM_SCREEN_OBJECT* object) const;
    void append(WM_SCREEN_OBJECT* object);
    // False when the object is not in the list.
    bool remove(WM_SCREEN_OBJECT* object);

    // A walk first to last (or last to first); next() gives null at the end.
    class WALK {
    public:
        WALK(WM_OBJECT_LIST& list, bool backward = false);
        ~WALK();
        WALK(const WALK&) = delete;
        WALK& operator=(const WALK&) = delete;
        WM_SCREEN_OBJECT* next();

    private:
        friend class WM_OBJECT_LIST;
        WM_OBJECT_LIST& list;
        WALK* outer;
        int32_t place;  // the index next() gives
        bool backward;
    };

private:
    std::vector<WM_SCREEN_OBJECT*> items;
    WALK* walks = nullptr;  // the innermost open walk
};

class WM_SCREEN_OBJECT {
public:
    WM_SCREEN_OBJECT(bool shown, WM_EVENT_CALLBACK event_callback, void* user_data, int32_t callback_code);
    virtual ~WM_SCREEN_OBJECT();
    WM_SCREEN_OBJECT(const WM_SCREEN_OBJECT&) = delete;
    WM_SCREEN_OBJECT& operator=(const WM_SCREEN_OBJECT&) = delete;

    virtual void show(bool with_children);
    virtual void hide(bool with_popups, bool with_children);
    // The input step: a result code of the window manager.
    virtual int32_t monitor();
    // The per-frame timed step (blink flags, fades, animation frames).
    virtual int32_t process_events(bool popups);
    virtual bool hit_test(int32_t x, int32_t y);
    virtual bool contains_point(int32_t x, int32_t y);
    virtual bool child_contains_point(int32_t x, int32_t y);
    virtual WM_SCREEN_OBJECT* object_at(int32_t x, int32_t y);
    virtual void move_to(int16_t new_x, int16_t new_y);
    virtual void resize(int16_t new_width, int16_t new_height, bool with_children);
    virtual void set_layer(int16_t new_layer);
    virtual void add_child(WM_SCREEN_OBJECT* child, bool relative);
    virtual void remove_child(WM_SCREEN_OBJECT* child, bool destroy, bool relative);
    // Puts a child after all its siblings: drawn over them and the first to
    // take a click where they overlap. Nothing for an object not a child.
    void raise_child(WM_SCREEN_OBJECT* child);
    virtual bool accepts_focus();
    virtual void take_focus();
    virtual void set_user_value(uint8_t value);
    virtual int16_t get_x();
    virtual int16_t get_y();
    virtual int16_t get_width();
    virtual int16_t get_height();
    virtual void draw();
    virtual void draw_popups();
    // Subclasses paint themselves into screen_pointer here (image.h).
    virtual void paint();

    // Releases the popups (clear_popups) and the children (delete_children):
    // deleted, or only hidden when persistent.
    static void unlink(WM_SCREEN_OBJECT* object, bool clear_popups, bool delete_children);
    // Marks the object's on-screen rectangle for redrawing.
    static void invalidate(WM_SCREEN_OBJECT* object);
    static int32_t call_event_callback(WM_SCREEN_OBJECT* object, bool from_user);
    static int32_t call_click_handler(WM_SCREEN_OBJECT* object);

    bool has_kind(uint64_t bit) const { return (kind & bit) != 0; }
    bool is_in_popup_list() const { return popup_entry != 0; }

    int16_t x = 0, y = 0;
    int16_t width = 0, height = 0;
    uint8_t user_value = 0;
    uint8_t shown;
    uint8_t show_pending;
    uint8_t drawn = 0;
    uint8_t persistent = 0;  // lists only hide it; another owner deletes it
    uint32_t colour = 0;     // base colour of bevel frames; alpha 0 = none
    WM_OBJECT_LIST children;
    uint8_t fixed_size = 0;
    int16_t layer = -1;      // -1 none; n >= 0 area n; <= -2 popup of area -2 - layer
    uint64_t kind = 0;
    int32_t frame_style = 1;
    WM_EVENT_CALLBACK event_callback;
    WM_CLICK_HANDLER click_handler = nullptr;
    int32_t click_mode = 2;  // click handler on 0 press, 1 release, 2 both
    void* user_data;
    int32_t callback_code;
    int32_t click_code = 0;
    intptr_t click_argument = 0;
    uint8_t last_enter_state = 0;
    WM_FOCUS_CALLBACK focus_callback = nullptr;
    int32_t focus_data = -1;
    uint8_t focusable = 0;
    uint8_t popup_entry = 0;  // stands in the popup list; the popup functions keep it
    // Its own input or timed step (or a child's) is running: a removal is
    // put off until the frame's input ends (wm_destroy).
    uint16_t busy = 0;
    uint8_t removal_pending = 0;  // stands in the list of removed objects
    // The layout lays it over its earlier siblings on purpose (a box
    // floating over a field): the screen check takes that overlap as asked.
    uint8_t floats = 0;
};

// ---- State shared by every screen object ------------------------------------

// The least room between a line icon (a flag, a mood face) and the text it
// stands beside, so the two read as a pair rather than one smudge.
constexpr int16_t WM_LINE_ICON_GAP = 4;

constexpr int32_t WM_DIRTY_CAPACITY = 128;
// Rectangles closer than this merge into one.
constexpr int32_t WM_DIRTY_MERGE_DISTANCE = 32;

struct WM_DIRTY_RECT {
    int16_t left, top, right, bottom;  // inclusive; -1 unset
};

struct WM_SHARED_STATE {
    WM_SCREEN_OBJECT* focus = nullptr;
    WM_SCREEN_OBJECT* capture = nullptr;
    WM_OBJECT_LIST popups;        // last = topmost; owned
    uint8_t popup_routing = 1;    // off while a popup's own monitor runs
    uint8_t focus_seen = 0;       // the focus object was monitored this frame
    WM_DIRTY_RECT dirty[WM_DIRTY_CAPACITY];
    int16_t dirty_count = 0;
    int16_t dirty_index = -1;     // the entry being redrawn; -1 outside a pass
    uint8_t clip_guard = 0;       // an enclosing draw clipped to the entry
    WM_DIRTY_RECT saved_clip{-1, -1, -1, -1};  // the clip the guarding draw restores
    uint8_t blink_flags = 0;
    uint32_t frame_time = 0;
    uint8_t blink_refresh = 1;
    WM_OBJECT_LIST removed;       // let go while busy; deleted when the frame's input ends
    WM_SCREEN_OBJECT* painting = nullptr;  // the object whose paint runs, for the screen check
    // The rows' view of the innermost grid drawn whose rows scroll: a text
    // reaching out of it above or below is scrolled away, not cut, for the
    // screen check. Top above bottom when no such grid is drawing.
    int32_t scroll_view_top = 0, scroll_view_bottom = -1;
};
extern WM_SHARED_STATE wm_state;

// The click of user-interface actions; null when none is loaded.
extern SOUND_BUFFER* wm_click_sound;
extern bool wm_click_sound_enabled;

// The blink flags for a tick count: bit k is set while t / period k is odd.
uint8_t wm_blink_flags_at(uint32_t tick_ms);

// The off-screen canvas an object at (x, y) lies on: 0 is the screen.
int32_t wm_canvas_of(int32_t x, int32_t y);

// The input step and the timed step of an object, as the toolkit runs them
// for its children and popups: the object counts as busy meanwhile.
int32_t wm_monitor_object(WM_SCREEN_OBJECT* object);
int32_t wm_process_object_events(WM_SCREEN_OBJECT* object, bool popups);
// Deletes an object the toolkit lets go, which its holder has already taken
// out of its children. A widget's callback may remove the dialog that holds
// it while the widget's own step still runs below: a busy object is hidden
// and taken off the popup list at once, and deleted only when the frame's
// input has ended (wm_delete_removed_objects), so no step goes on in freed
// memory.
void wm_destroy(WM_SCREEN_OBJECT* object);
// Deletes the removed objects that are no longer busy; the frame calls it
// once its input has ended.
void wm_delete_removed_objects();

void wm_add_popup(WM_SCREEN_OBJECT* object, WM_SCREEN_OBJECT* owner, bool relative);
void wm_remove_popup(WM_SCREEN_OBJECT* owner, WM_SCREEN_OBJECT* object, bool destroy);
int32_t wm_count_shown_popups();
int32_t wm_topmost_popup_layer();
bool wm_is_popup(const WM_SCREEN_OBJECT* object);
// The topmost shown popup, or null.
WM_SCREEN_OBJECT* wm_topmost_shown_popup();

void wm_add_dirty_rect(int32_t left, int32_t top, int32_t right, int32_t bottom);
void wm_invalidate_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, const WM_SCREEN_OBJECT* object);
void wm_invalidate_all(const WM_SCREEN_OBJECT* object);
void wm_clear_dirty_rects();
bool wm_in_current_dirty_rect(const WM_SCREEN_OBJECT* object);
// Synchronous drawing for long operations inside one frame; presenting is the
// caller's business.
void wm_draw_object_now(WM_SCREEN_OBJECT* object);
void wm_redraw_all();

// Stores a new value into one of the widget's fields; a changed value marks
// the widget for redrawing first when it is shown, the same value again
// draws nothing. True when the value changed.
template <class T>
bool set_value_and_redraw(WM_SCREEN_OBJECT* widget, T* field, T value)
{
    if (widget == nullptr || field == nullptr || *field == value)
        return false;
    if (widget->shown)
        WM_SCREEN_OBJECT::invalidate(widget);
    *field = value;
    return true;
}
