/*
 * Turns SDL events into plain global state: pointer position, held buttons and keys, wheel steps,
 * click times and a short queue of typed characters. handle_sdl_event passes events to small
 * handlers, which call functions that take key codes or the clock as arguments. A key press can
 * take two routes: SDL_KEYDOWN updates the held keys and last_key but types only Return,
 * Backspace, Tab, Escape and Control letters, while ordinary characters arrive as SDL_TEXTINPUT.
 * Readers drain the queue through key_queue_count and get_next_key; while it is closed, typed
 * characters reach only last_char.
 */
#include "platform/sys/input.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "platform/sys/pump.h"
#include "platform/sys/window.h"

int16_t mouse_x = -1;
int16_t mouse_y = -1;
uint32_t mouse_buttons = 0;

bool is_mouse_button_down(int32_t button)
{
    // The range test comes first because shifting by a negative count or by 32 or more is
    // undefined.
    return button >= 1 && button <= 32 && (mouse_buttons >> (button - 1) & 1u) != 0;
}
int32_t wheel_steps = 0;
int32_t wheel_remainder = 0;
uint32_t last_mouse_time = 0;
uint32_t last_button_time = 0;
uint32_t button_interval = 0;
uint32_t last_left_down_time = 0;
uint32_t left_down_interval = 0;
uint32_t last_left_up_time = 0;
uint32_t left_up_interval = 0;
uint32_t last_left_down_tick = 0;
bool double_click = false;
int32_t last_key = -1;
uint32_t last_key_time = 0;
uint8_t last_char = 0;
int16_t mouse_button_count = 0;
bool cursor_visible = true;
uint8_t cursor_kind = 255;

uint8_t keys_held[256] = {};
bool keyboard_focus = false;

uint8_t* key_queue = nullptr;
int16_t key_queue_capacity = 0;
int16_t key_queue_last_index = -1;
int16_t key_queue_open_count = 0;

namespace {

uint32_t now_seconds()
{
    return get_clock_seconds();
}

// SDL key codes of the virtual keys that are not plain characters.
struct KEY_MAPPING {
    int32_t sdl_key;
    int32_t virtual_key;
};

constexpr KEY_MAPPING key_table[] = {
    {SDLK_ESCAPE, VK_ESCAPE},   {SDLK_RETURN, VK_RETURN},   {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},         {SDLK_SPACE, VK_SPACE},
    {SDLK_LEFT, VK_LEFT},       {SDLK_UP, VK_UP},           {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},       {SDLK_HOME, VK_HOME},       {SDLK_END, VK_END},
    {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT},   {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},   {SDLK_LSHIFT, VK_SHIFT},    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL},   {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},       {SDLK_F1, VK_F1},           {SDLK_F2, VK_F1 + 1},
    {SDLK_F3, VK_F1 + 2},       {SDLK_F4, VK_F1 + 3},       {SDLK_F5, VK_F1 + 4},
    {SDLK_F6, VK_F1 + 5},       {SDLK_F7, VK_F1 + 6},       {SDLK_F8, VK_F1 + 7},
    {SDLK_F9, VK_F1 + 8},       {SDLK_F10, VK_F1 + 9},      {SDLK_F11, VK_F1 + 10},
    {SDLK_F12, VK_F1 + 11},     {SDLK_CAPSLOCK, VK_CAPITAL},
};

constexpr KEY_MAPPING side_key_table[] = {
    {SDLK_LSHIFT, VK_LSHIFT}, {SDLK_RSHIFT, VK_RSHIFT}, {SDLK_LCTRL, VK_LCONTROL},
    {SDLK_RCTRL, VK_RCONTROL}, {SDLK_LALT, VK_LMENU},   {SDLK_RALT, VK_RMENU},
};

void set_key_held(int32_t sdl_key, bool down)
{
    const int32_t key = held_key_for_sdl_key(sdl_key);
    if (key >= 0 && key < 256)
        keys_held[key] = down ? 1 : 0;
}

// SDL button numbers (left, middle, right, X1, X2) as the program numbers them.
int32_t button_for_sdl_button(uint8_t sdl_button)
{
    switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    case SDL_BUTTON_X1: return 10;
    case SDL_BUTTON_X2: return 11;
    default: return 0;
    }
}

// The held state uses the side's code and last_key the plain one: left Shift marks VK_LSHIFT as
// held but records VK_SHIFT. SDL's repeats are not filtered, so a key kept down counts as pressed
// again each time.
void handle_key_down(const SDL_KeyboardEvent& key)
{
    set_key_held(key.keysym.sym, true);
    int32_t virtual_key = virtual_key_for_sdl_key(key.keysym.sym);
    if (virtual_key >= 0)
        key_pressed(virtual_key);
    const bool control = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    int32_t typed = typed_char_for_key(virtual_key, control, alt);
    if (typed >= 0)
        queue_typed_char(typed);
}

void handle_text_input(const char* text)
{
    while (int32_t code = next_utf8_char(&text))
        queue_typed_char(code);
}

// Positions come from the moves, not from the button events.
void handle_button(const SDL_MouseButtonEvent& button_event, uint32_t now)
{
    const int32_t button = button_for_sdl_button(button_event.button);
    const bool down = button_event.type == SDL_MOUSEBUTTONDOWN;
    if (button < 10) {
        record_mouse_button(button, down, get_tick_count(), now);
        return;
    }
    // The extra buttons only show as held; they count as no click.
    const uint32_t bit = 1u << (button - 1);
    mouse_buttons = down ? mouse_buttons | bit : mouse_buttons & ~bit;
}

void handle_wheel(const SDL_MouseWheelEvent& wheel)
{
    float notches = wheel.preciseY;
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        notches = -notches;
    // Fractions of a notch survive as units: 0.25 of a notch becomes 30, and four such events make
    // one step.
    record_wheel_delta(int32_t(std::lround(double(notches) * WHEEL_NOTCH)), now_seconds());
}

void handle_window_event(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_LEAVE:
        mouse_x = -1;
        mouse_y = -1;
        // A release outside the window may never arrive here, so no button stays marked as held
        // after the pointer leaves.
        mouse_buttons = 0;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        set_keyboard_focus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        set_keyboard_focus(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        handle_close_request();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        if (window_paint_hook)
            window_paint_hook();
        break;
    default:
        break;
    }
}

}  // namespace

// The platform's own static set-up opens the queue once; the window
// manager's opens it once more.
static const bool key_queue_opened_at_start = (open_key_queue(), true);

// Opens are counted, and the buffer is allocated only when there is none. If malloc fails the
// count still rises, so closes stay paired; the capacity is then 0 and a later open tries again.
void open_key_queue()
{
    if (!key_queue) {
        key_queue_last_index = -1;
        if (key_queue_capacity != KEY_QUEUE_SIZE) {
            key_queue = static_cast<uint8_t*>(std::malloc(KEY_QUEUE_SIZE));
            key_queue_capacity = key_queue ? KEY_QUEUE_SIZE : 0;
        }
    }
    ++key_queue_open_count;
}

void close_key_queue()
{
    if (key_queue_open_count <= 0)
        return;
    if (--key_queue_open_count == 0) {
        std::free(key_queue);
        key_queue = nullptr;
        // open_key_queue allocates only when the capacity differs from KEY_QUEUE_SIZE, so without
        // this reset the queue could not be opened again.
        key_queue_capacity = 0;
        key_queue_last_index = -1;
    }
}

int32_t key_queue_count()
{
    return key_queue ? key_queue_last_index + 1 : 0;
}

uint8_t get_next_key()
{
    if (key_queue_count() <= 0)
        return 0;
    uint8_t first = key_queue[0];
    // The rest move down one place to keep the oldest at index 0. With last index 2, entries 1 and
    // 2 move to 0 and 1 and the last index becomes 1.
    for (int16_t i = 0; i < key_queue_last_index; ++i)
        key_queue[i] = key_queue[i + 1];
    --key_queue_last_index;
    return first;
}

uint8_t typed_char_byte(int32_t code)
{
    // Negative codes are bytes that passed through a signed char: -23 becomes 0xE9, the same byte
    // as 233.
    if ((code >= 0 && code < 256) || (code >= -128 && code <= -1))
        return uint8_t(code & 0xff);
    return '?';
}

void queue_typed_char(int32_t code)
{
    last_key_time = now_seconds();
    uint8_t byte = typed_char_byte(code);
    last_char = byte;
    // A zero byte is never queued, because get_next_key returns 0 for an empty queue. When all 10
    // places are taken the new character is dropped and the older ones stay.
    if (key_queue && byte != 0 && key_queue_last_index + 1 < key_queue_capacity)
        key_queue[++key_queue_last_index] = byte;
}

int32_t translate_typed_char(int32_t code, bool control_held, bool alt_held)
{
    // Only the control codes: adding 96 to anything else would type nonsense.
    if (control_held && !alt_held && code >= 1 && code <= 26)
        code += 96;
    // Control letters are made before this test, so Control+M (13) becomes 'm' (109) and not a
    // line feed, while a plain Return becomes 10.
    if (code == '\r')
        code = '\n';
    return code;
}

int32_t typed_char_for_key(int32_t virtual_key, bool control_held, bool alt_held)
{
    // Alt combinations are system characters, never typed text.
    if (alt_held || virtual_key < 0)
        return -1;
    if (control_held) {
        if (virtual_key >= 'A' && virtual_key <= 'Z')
            return translate_typed_char(virtual_key - 'A' + 1, true, false);
        return -1;
    }
    switch (virtual_key) {
    case VK_RETURN:
    case VK_BACK:
    case VK_TAB:
    case VK_ESCAPE:
        return translate_typed_char(virtual_key, false, false);
    default:
        return -1;
    }
}

int32_t virtual_key_for_sdl_key(int32_t sdl_key)
{
    // SDL numbers letter keys by their lower-case codes, virtual keys by the capitals: 'c' gives
    // 99 - 97 + 65 = 67, which is 'C'.
    if (sdl_key >= SDLK_a && sdl_key <= SDLK_z)
        return sdl_key - SDLK_a + 'A';
    if (sdl_key >= SDLK_0 && sdl_key <= SDLK_9)
        return sdl_key;
    for (const KEY_MAPPING& mapping : key_table)
        if (mapping.sdl_key == sdl_key)
            return mapping.virtual_key;
    return -1;
}

int32_t next_utf8_char(const char** text)
{
    const auto* p = reinterpret_cast<const uint8_t*>(*text);
    if (*p == 0)
        return 0;
    int32_t length = *p < 0x80 ? 1 : (*p >> 5) == 0x6 ? 2 : (*p >> 4) == 0xe ? 3 : (*p >> 3) == 0x1e ? 4 : 0;
    if (length == 0) {
        *text += 1;
        return '?';
    }
    // Keeps the payload bits of the lead byte. In hexadecimal, C3 A9 has length 2: C3 & 1F is 3,
    // and 3 shifted left by six bits, joined with 29, is E9.
    int32_t code = length == 1 ? *p : *p & (0x7f >> length);
    for (int32_t i = 1; i < length; ++i) {
        // The terminating zero fails this test as well, so a sequence cut short at the end of the
        // text is not read past it.
        if ((p[i] & 0xc0) != 0x80) {
            *text += 1;
            return '?';
        }
        code = (code << 6) | (p[i] & 0x3f);
    }
    *text += length;
    return code;
}

void key_pressed(int32_t virtual_key)
{
    last_key_time = now_seconds();
    last_key = virtual_key;
}

void record_mouse_button(int32_t button, bool down, uint32_t tick_ms, uint32_t now)
{
    if (button < 1 || button > 32)
        return;
    button_interval = now - last_button_time;
    last_button_time = now;
    last_mouse_time = now;
    if (button == 1) {
        if (down) {
            // Each left press is compared with the one before it: presses at 500 and 1499 differ
            // by 999 and count as a double click, at 500 and 1500 they do not. Unsigned
            // subtraction keeps the difference right when the tick wraps.
            double_click = tick_ms - last_left_down_tick < DOUBLE_CLICK_MS;
            last_left_down_tick = tick_ms;
            left_down_interval = now - last_left_down_time;
            last_left_down_time = now;
        } else {
            left_up_interval = now - last_left_up_time;
            last_left_up_time = now;
        }
    }
    const uint32_t bit = 1u << (button - 1);
    if (down)
        mouse_buttons |= bit;
    else
        mouse_buttons &= ~bit;
}

void record_wheel_delta(int32_t delta, uint32_t now)
{
    wheel_remainder += delta;
    if (std::abs(wheel_remainder) >= WHEEL_NOTCH) {
        // Division and remainder both cut toward zero, so the rest keeps its sign: -130 gives a
        // step of -1 and leaves -10. last_mouse_time moves only when a whole notch is reached.
        wheel_steps += wheel_remainder / WHEEL_NOTCH;
        last_mouse_time = now;
        wheel_remainder %= WHEEL_NOTCH;
    }
}

void inject_mouse_button(int32_t button, bool down)
{
    record_mouse_button(button, down, get_tick_count(), now_seconds());
}

void cache_mouse_button_count()
{
    // No portable way to ask; every pointer SDL drives has at least three.
    if (mouse_button_count == 0)
        mouse_button_count = 3;
}

uint32_t get_last_input_time()
{
    cache_mouse_button_count();
    return last_key_time > last_mouse_time ? last_key_time : last_mouse_time;
}

int32_t held_key_for_sdl_key(int32_t sdl_key)
{
    // The side table goes first because key_table gives both sides one code, and letting go of
    // left Shift would then release a right Shift still held.
    for (const KEY_MAPPING& mapping : side_key_table)
        if (mapping.sdl_key == sdl_key)
            return mapping.virtual_key;
    return virtual_key_for_sdl_key(sdl_key);
}

void set_keyboard_focus(bool focus)
{
    keyboard_focus = focus;
    if (!focus) {
        for (uint8_t& held : keys_held)
            held = 0;
    }
}

bool is_key_down(int32_t virtual_key)
{
    if (!keyboard_focus || virtual_key < 0 || virtual_key > 255)
        return false;
    switch (virtual_key) {
    // Key events store only the side codes, so keys_held[VK_SHIFT] itself is never set and both
    // sides are asked.
    case VK_SHIFT: return keys_held[VK_LSHIFT] || keys_held[VK_RSHIFT];
    case VK_CONTROL: return keys_held[VK_LCONTROL] || keys_held[VK_RCONTROL];
    case VK_MENU: return keys_held[VK_LMENU] || keys_held[VK_RMENU];
    default: return keys_held[virtual_key] != 0;
    }
}

void handle_sdl_event(const SDL_Event& event)
{
    const uint32_t now = now_seconds();
    switch (event.type) {
    case SDL_KEYDOWN:
        handle_key_down(event.key);
        break;
    case SDL_KEYUP:
        // A release changes neither last_key nor last_key_time, so a loop polling last_key still
        // sees a key tapped between two looks.
        set_key_held(event.key.keysym.sym, false);
        break;
    case SDL_TEXTINPUT:
        handle_text_input(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        last_mouse_time = now;
        mouse_x = int16_t(event.motion.x);
        mouse_y = int16_t(event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handle_button(event.button, now);
        break;
    case SDL_MOUSEWHEEL:
        handle_wheel(event.wheel);
        break;
    case SDL_WINDOWEVENT:
        handle_window_event(event.window);
        break;
    case SDL_QUIT:
        handle_session_end();
        break;
    default:
        break;
    }
}
