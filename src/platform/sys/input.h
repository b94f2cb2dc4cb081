#pragma once
// The input state the window's event handler writes and the toolkit and the
// long-running loops read between pumps, and the queue of typed characters
// that text fields consume.
//
// Times are calendar seconds since 1970 (as time() gives them) kept in 32
// bits, except the double-click tick, which is in milliseconds.

#include <cstdint>

union SDL_Event;

// Pointer position in client coordinates; both -1 while the pointer is
// outside the window.
extern int16_t mouse_x;
extern int16_t mouse_y;

// Held buttons: bit (button number - 1). Button 1 left, 2 right, 3 middle,
// 10 and 11 the two extra buttons.
enum : uint32_t {
    MOUSE_BUTTON_LEFT = 0x1,
    MOUSE_BUTTON_RIGHT = 0x2,
    MOUSE_BUTTON_MIDDLE = 0x4,
    MOUSE_BUTTON_X1 = 0x200,
    MOUSE_BUTTON_X2 = 0x400,
};
extern uint32_t mouse_buttons;
// Button n (1 to 32, bit n - 1 of mouse_buttons) is held; false for any
// other n.
bool is_mouse_button_down(int32_t button);

// Whole wheel notches so far (positive away from the user); readers take the
// difference since their last look. The remainder is the delta not yet worth
// a notch, kept with its sign.
extern int32_t wheel_steps;
extern int32_t wheel_remainder;
constexpr int32_t WHEEL_NOTCH = 120;

extern uint32_t last_mouse_time;
extern uint32_t last_button_time;
extern uint32_t button_interval;
extern uint32_t last_left_down_time;
extern uint32_t left_down_interval;
extern uint32_t last_left_up_time;
extern uint32_t left_up_interval;
extern uint32_t last_left_down_tick;  // milliseconds
extern bool double_click;
constexpr uint32_t DOUBLE_CLICK_MS = 1000;

// Virtual-key code of the latest key press, -1 when none. A loop waiting for
// a key sets it to -1 first and puts it back to -1 when done.
extern int32_t last_key;
extern uint32_t last_key_time;
// The last typed character after translation, also when the queue was full.
extern uint8_t last_char;

extern int16_t mouse_button_count;  // 0 until cached
extern bool cursor_visible;
// The cursor kind last selected through set_mouse_cursor; 255 = none.
extern uint8_t cursor_kind;

// Virtual-key codes the program tests for.
enum : int32_t {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_CAPITAL = 20,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_F1 = 112,
    VK_LSHIFT = 160,
    VK_RSHIFT = 161,
    VK_LCONTROL = 162,
    VK_RCONTROL = 163,
    VK_LMENU = 164,
    VK_RMENU = 165,
};

// ---- Typed-character queue (at most 10 characters wait) ----------------
constexpr int16_t KEY_QUEUE_SIZE = 10;
extern uint8_t* key_queue;
extern int16_t key_queue_capacity;
extern int16_t key_queue_last_index;  // newest character; -1 when empty
extern int16_t key_queue_open_count;

void open_key_queue();
void close_key_queue();
int32_t key_queue_count();
// The oldest typed character; call only while key_queue_count() > 0.
uint8_t get_next_key();
// Records a typed character and queues it when the queue is open and has room.
void queue_typed_char(int32_t code);

// ---- Small input helpers ------------------------------------------------
void key_pressed(int32_t virtual_key);
// Synthesises a press or release of a button (numbers from 1).
void inject_mouse_button(int32_t button, bool down);
// The later of the last key and the last mouse time.
uint32_t get_last_input_time();
void cache_mouse_button_count();
// True only while the main window has the keyboard focus and the key is held.
// Shift, Control and Alt (16, 17, 18) are down when either side is; the sides
// have their own codes (160 to 165).
bool is_key_down(int32_t virtual_key);

// The keys held as the key events told them, by virtual-key code (a side key
// under its side's code). Losing the keyboard focus releases them all: the
// releases that follow go to another window.
extern uint8_t keys_held[256];
// The main window has the keyboard focus (window focus events set it).
extern bool keyboard_focus;
void set_keyboard_focus(bool focus);

// ---- The window's event handler -----------------------------------------
void handle_sdl_event(const SDL_Event& event);

// The parts of the handler that need no display, with the clock passed in.
// A press or release of a button (numbers from 1) at the given tick and time.
void record_mouse_button(int32_t button, bool down, uint32_t tick_ms, uint32_t now);
// Adds a wheel delta (120 units a notch).
void record_wheel_delta(int32_t delta, uint32_t now);
// The character a character message stands for: Control (without Alt) turns
// the control codes 1 to 26 into the letters a to z; carriage return becomes
// line feed.
int32_t translate_typed_char(int32_t code, bool control_held, bool alt_held);
// The typed character of a key press that brings no text of its own (Return,
// Backspace, Tab, Escape, Control+letter), translated; -1 when none.
int32_t typed_char_for_key(int32_t virtual_key, bool control_held, bool alt_held);
// The byte a typed code is stored as: codes above 255 become '?'.
uint8_t typed_char_byte(int32_t code);
// The virtual-key code of an SDL key code, -1 when the program has none for it.
int32_t virtual_key_for_sdl_key(int32_t sdl_key);
// The side's own code of a Shift, Control or Alt key (160 to 165), else the
// plain virtual-key code.
int32_t held_key_for_sdl_key(int32_t sdl_key);
// Decodes one UTF-8 character and moves the text past it; a broken sequence
// gives '?' and skips one byte. 0 at the end of the text.
int32_t next_utf8_char(const char** text);
