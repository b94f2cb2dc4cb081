/*
 * Checks the input module by building SDL events by hand and passing them to handle_sdl_event, or
 * by calling its queue, translation and record functions directly, and then reading the module's
 * globals. Those globals outlive a test, so the fixture opens and drains the key queue and resets
 * shared state before each test, then drops focus, clock and close handler afterwards. Tests about
 * time either pass ticks and seconds as arguments or install a fake clock; the rest run on the
 * default one.
 */
#include "platform/sys/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sys/pump.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opens are counted, so this one must be matched by the close in TearDown. It comes before
        // the drain, which then removes characters left by an earlier test.
        open_key_queue();
        while (key_queue_count() > 0)
            get_next_key();
        // -1 is the position of a pointer outside the window, the same value a leave event gives.
        mouse_x = mouse_y = -1;
        mouse_buttons = 0;
        wheel_steps = wheel_remainder = 0;
        last_mouse_time = 0;
        last_left_down_tick = 0;
        double_click = false;
        last_key = -1;
        last_char = 0;
        quit_requested = false;
        close_handler = nullptr;
        // Tests start without focus, so one that reads held keys must first send a focus-gained
        // event.
        set_keyboard_focus(false);
    }
    void TearDown() override
    {
        set_keyboard_focus(false);
        // An empty source brings back the default clock. Doing it here covers a test that stops
        // early at a failed ASSERT, so a fake clock cannot reach the next test.
        set_clock_source({});
        close_key_queue();
        close_handler = nullptr;
        quit_requested = false;
    }

    // The modifiers travel inside the event, so a test chooses Control or Alt here and needs no
    // real keyboard state.
    static SDL_Event key_event(SDL_Keycode sym, Uint16 mod)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        return event;
    }
    static SDL_Event key_up_event(SDL_Keycode sym)
    {
        SDL_Event event{};
        event.type = SDL_KEYUP;
        event.key.keysym.sym = sym;
        return event;
    }
    static SDL_Event text_event(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // SDL's text field is a fixed array. Copying one byte less than its size into a zeroed
        // event keeps the terminator, and longer text is cut.
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        return event;
    }
    static SDL_Event button_event(Uint8 button, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.type = event.type;
        event.button.button = button;
        return event;
    }
    static SDL_Event window_event(Uint8 kind)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        return event;
    }
};

TEST_F(InputTest, QueueHoldsTenCharactersAndKeepsTheEleventhAsLastChar)
{
    // 'a' to 'k' is eleven characters for ten places: 'k' finds the queue full and is dropped, yet
    // last_char still records it. The ten queued ones come back in the order typed.
    for (char c = 'a'; c <= 'k'; ++c)
        queue_typed_char(c);
    EXPECT_EQ(key_queue_count(), 10);
    EXPECT_EQ(last_char, 'k');
    for (char c = 'a'; c <= 'j'; ++c)
        EXPECT_EQ(get_next_key(), uint8_t(c));
    EXPECT_EQ(key_queue_count(), 0);
}

TEST_F(InputTest, TypedCodesBecomeBytes)
{
    struct CASE {
        int32_t code;
        uint8_t byte;
    };
    // Codes from -128 to 255 keep their low byte, so -1 gives 0xff and -128 gives 0x80. The
    // neighbours just outside, -129 and 256, become '?', as does 0x20ac.
    const CASE cases[] = {{'x', 'x'}, {0xe9, 0xe9}, {0x20ac, '?'}, {256, '?'}, {-1, 0xff},
                          {-128, 0x80}, {-129, '?'}};
    for (const CASE& c : cases) {
        queue_typed_char(c.code);
        EXPECT_EQ(last_char, c.byte) << c.code;
        EXPECT_EQ(get_next_key(), c.byte) << c.code;
    }
    // A zero byte is noted but never queued.
    queue_typed_char(0);
    EXPECT_EQ(key_queue_count(), 0);
}

TEST_F(InputTest, ClosedQueueDropsCharactersButNotesThem)
{
    // Closes as often as the queue was opened, whatever that count is, because only the last close
    // brings the capacity to 0. The same number of opens follows, so TearDown still has an open to
    // match.
    const int16_t opened = key_queue_open_count;
    for (int16_t i = 0; i < opened; ++i)
        close_key_queue();
    EXPECT_EQ(key_queue_capacity, 0);
    queue_typed_char('q');
    EXPECT_EQ(last_char, 'q');
    EXPECT_EQ(key_queue_count(), 0);
    for (int16_t i = 0; i < opened; ++i)
        open_key_queue();
    EXPECT_EQ(key_queue_capacity, 10);
    queue_typed_char('r');
    EXPECT_EQ(key_queue_count(), 1);
}

TEST_F(InputTest, KeyPressesWithoutTextGiveTypedCharacters)
{
    struct CASE {
        int32_t key;
        bool control, alt;
        int32_t typed;
    };
    // A typed value of -1 means the key itself gives no character. Control with a letter gives the
    // lower-case letter, but adding Alt cancels it. Enter gives 10, not its key code 13, and only
    // without modifiers.
    const CASE cases[] = {
        {'A', true, false, 'a'},      {'Z', true, false, 'z'},   {'A', true, true, -1},
        {'A', false, false, -1},      {VK_RETURN, false, false, 10}, {VK_BACK, false, false, 8},
        {VK_TAB, false, false, 9},    {VK_ESCAPE, false, false, 27}, {VK_RETURN, true, false, -1},
        {VK_RETURN, false, true, -1}, {VK_LEFT, false, false, -1}, {-1, false, false, -1},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(typed_char_for_key(c.key, c.control, c.alt), c.typed)
            << c.key << " ctrl " << c.control << " alt " << c.alt;

    // With Control held, control code 1 is turned back into 'a', the first letter. Code 13 becomes
    // 10 so that Enter reads the same by either route. '1' is no control code and passes
    // unchanged, and Alt together with Control leaves code 1 alone.
    EXPECT_EQ(translate_typed_char(1, true, false), 'a');
    EXPECT_EQ(translate_typed_char(13, false, false), 10);
    EXPECT_EQ(translate_typed_char('1', true, false), '1');
    EXPECT_EQ(translate_typed_char(1, true, true), 1);
}

TEST_F(InputTest, SdlKeysMapToVirtualKeys)
{
    struct CASE {
        SDL_Keycode sym;
        int32_t virtual_key;
    };
    // Either side of Shift, Control or Alt gives the one plain code here: right Shift is 16 and
    // left Control 17. A key without a mapping gives -1.
    const CASE cases[] = {
        {SDLK_ESCAPE, 27},   {SDLK_RETURN, 13}, {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
        {SDLK_SPACE, 32},    {SDLK_LEFT, 37},   {SDLK_UP, 38},       {SDLK_RIGHT, 39},
        {SDLK_DOWN, 40},     {SDLK_0, 48},      {SDLK_9, 57},        {SDLK_a, 65},
        {SDLK_z, 90},        {SDLK_F1, 112},    {SDLK_F12, 123},     {SDLK_HOME, 36},
        {SDLK_END, 35},      {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34}, {SDLK_INSERT, 45},
        {SDLK_DELETE, 46},   {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17},    {SDLK_RALT, 18},
        {SDLK_CAPSLOCK, 20}, {SDLK_SCROLLLOCK, -1},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(virtual_key_for_sdl_key(c.sym), c.virtual_key) << SDL_GetKeyName(c.sym);

    // The held-key table keeps each side of Shift, Control and Alt apart.
    const CASE sides[] = {
        {SDLK_LSHIFT, 160}, {SDLK_RSHIFT, 161}, {SDLK_LCTRL, 162}, {SDLK_RCTRL, 163},
        {SDLK_LALT, 164},   {SDLK_RALT, 165},   {SDLK_a, 65},      {SDLK_SCROLLLOCK, -1},
    };
    for (const CASE& c : sides)
        EXPECT_EQ(held_key_for_sdl_key(c.sym), c.virtual_key) << SDL_GetKeyName(c.sym);
}

TEST_F(InputTest, KeyEventsSetLastKeyAndQueueTheirCharacters)
{
    // Control+A is queued from the key event itself, since no text event is sent in this test. The
    // later plain B changes last_key but adds nothing, which is why the count below is 2 and not
    // 3.
    handle_sdl_event(key_event(SDLK_a, KMOD_LCTRL));
    EXPECT_EQ(last_key, 65);
    handle_sdl_event(key_event(SDLK_RETURN, KMOD_NONE));
    EXPECT_EQ(last_key, 13);
    // A plain letter comes as text, not from its key.
    handle_sdl_event(key_event(SDLK_b, KMOD_NONE));
    EXPECT_EQ(last_key, 66);
    ASSERT_EQ(key_queue_count(), 2);
    EXPECT_EQ(get_next_key(), 'a');
    EXPECT_EQ(get_next_key(), '\n');
}

TEST_F(InputTest, TextInputIsDecodedToCharacters)
{
    // Sequences of one, two, three and four bytes make four characters. The second is 0xe9 and
    // fits in a byte; the last two lie above 255 and are queued as '?'.
    handle_sdl_event(text_event("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"));  // a é € 😀
    ASSERT_EQ(key_queue_count(), 4);
    EXPECT_EQ(get_next_key(), 'a');
    EXPECT_EQ(get_next_key(), 0xe9);
    EXPECT_EQ(get_next_key(), '?');
    EXPECT_EQ(get_next_key(), '?');
}

TEST_F(InputTest, BrokenUtf8NeverOverrunsTheText)
{
    // 0xc3 and 0xe9 each announce a longer sequence, but the byte after them does not continue it.
    // 0xff and 0x80 cannot start one. Each bad byte costs one '?' and the reader moves on by one,
    // so the 'z' survives as the fifth code.
    const char text[] = "\xc3\xe9\xff\x80z";
    const char* p = text;
    int32_t codes[8];
    int n = 0;
    // Code 0 marks the terminator and ends the loop. Every call before that uses up at least one
    // byte, so five bytes cannot fill more than five of the eight places.
    while (int32_t code = next_utf8_char(&p))
        codes[n++] = code;
    ASSERT_EQ(n, 5);
    EXPECT_EQ(codes[0], '?');
    EXPECT_EQ(codes[3], '?');
    EXPECT_EQ(codes[4], 'z');
    // A sequence cut by the terminator stops at it.
    const char cut[] = "\xe2\x82";
    p = cut;
    EXPECT_EQ(next_utf8_char(&p), '?');
    EXPECT_EQ(next_utf8_char(&p), '?');
    EXPECT_EQ(next_utf8_char(&p), 0);
}

TEST_F(InputTest, WheelDeltasAddUpToWholeNotches)
{
    // A notch is 120 units. The first 60 is only kept as remainder and does not count as mouse
    // input, so the time stays 0; the second completes a notch and stamps 101.
    record_wheel_delta(60, 100);
    EXPECT_EQ(wheel_steps, 0);
    EXPECT_EQ(last_mouse_time, 0u);
    record_wheel_delta(60, 101);
    EXPECT_EQ(wheel_steps, 1);
    EXPECT_EQ(wheel_remainder, 0);
    EXPECT_EQ(last_mouse_time, 101u);
    // -150 is one notch back with -30 left over: the remainder keeps the sign of the movement, and
    // the step count falls from 1 to 0.
    record_wheel_delta(-150, 102);
    EXPECT_EQ(wheel_steps, 0);
    EXPECT_EQ(wheel_remainder, -30);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -1.25f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    handle_sdl_event(wheel);  // -150 more: -180 in all
    EXPECT_EQ(wheel_steps, -1);
    EXPECT_EQ(wheel_remainder, -60);
    // A flipped wheel reverses the sign: 0.5 becomes -60, which joins the -60 left over to make
    // exactly one more notch back.
    wheel.wheel.preciseY = 0.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    handle_sdl_event(wheel);
    EXPECT_EQ(wheel_steps, -2);
    EXPECT_EQ(wheel_remainder, 0);
}

TEST_F(InputTest, LeftPressesUnderASecondApartAreADoubleClick)
{
    // The arguments are button, pressed, tick in milliseconds and time in seconds. The presses are
    // 999 ms apart, which is a double click; the next comes exactly 1000 ms later and is not. Each
    // left press becomes the start for the next comparison.
    record_mouse_button(1, true, 50000, 1000);
    EXPECT_FALSE(double_click);
    record_mouse_button(1, false, 50100, 1000);
    record_mouse_button(1, true, 50999, 1001);
    EXPECT_TRUE(double_click);
    EXPECT_EQ(left_down_interval, 1u);
    record_mouse_button(1, true, 51999, 1002);
    EXPECT_FALSE(double_click);
    // Other buttons do not touch the test.
    record_mouse_button(2, true, 52000, 1002);
    EXPECT_FALSE(double_click);
    EXPECT_EQ(mouse_buttons, MOUSE_BUTTON_LEFT | MOUSE_BUTTON_RIGHT);
    // The tick wraps at 32 bits; the difference still counts.
    last_left_down_tick = 0xfffffe00u;
    record_mouse_button(1, true, 0x100, 1003);
    EXPECT_TRUE(double_click);
}

TEST_F(InputTest, ButtonEventsSetAndClearTheirBits)
{
    struct CASE {
        Uint8 sdl_button;
        uint32_t bit;
    };
    const CASE cases[] = {{SDL_BUTTON_LEFT, MOUSE_BUTTON_LEFT},
                          {SDL_BUTTON_RIGHT, MOUSE_BUTTON_RIGHT},
                          {SDL_BUTTON_MIDDLE, MOUSE_BUTTON_MIDDLE},
                          {SDL_BUTTON_X1, MOUSE_BUTTON_X1},
                          {SDL_BUTTON_X2, MOUSE_BUTTON_X2}};
    for (const CASE& c : cases) {
        // Comparing the whole mask, not just the one bit, also shows that a press sets no other
        // button and that its release leaves nothing behind.
        handle_sdl_event(button_event(c.sdl_button, true));
        EXPECT_EQ(mouse_buttons, c.bit) << int(c.sdl_button);
        handle_sdl_event(button_event(c.sdl_button, false));
        EXPECT_EQ(mouse_buttons, 0u) << int(c.sdl_button);
    }
    // Injected buttons use the module's own numbers, where 2 is right and 3 is middle. SDL counts
    // the other way round, with 2 as middle and 3 as right.
    inject_mouse_button(3, true);
    EXPECT_EQ(mouse_buttons, MOUSE_BUTTON_MIDDLE);
    inject_mouse_button(3, false);
    EXPECT_EQ(mouse_buttons, 0u);
}

TEST_F(InputTest, PointerLeavingTheWindowForgetsPositionAndButtons)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 120;
    motion.motion.y = 45;
    handle_sdl_event(motion);
    EXPECT_EQ(mouse_x, 120);
    EXPECT_EQ(mouse_y, 45);
    EXPECT_NE(last_mouse_time, 0u);
    // The button is still held when the pointer leaves. Its bit must go too, as no release event
    // follows to clear it.
    handle_sdl_event(button_event(SDL_BUTTON_LEFT, true));
    handle_sdl_event(window_event(SDL_WINDOWEVENT_LEAVE));
    EXPECT_EQ(mouse_x, -1);
    EXPECT_EQ(mouse_y, -1);
    EXPECT_EQ(mouse_buttons, 0u);
}

int close_calls = 0;
int last_close_code = 0;
bool close_answer = false;
// Records its calls in globals because a plain function pointer carries no state. A test sets
// close_answer beforehand to choose whether closing is allowed.
bool counting_close_handler(int code)
{
    ++close_calls;
    last_close_code = code;
    return close_answer;
}

TEST_F(InputTest, CloseRequestsNeedTheHandlersConsent)
{
    handle_sdl_event(window_event(SDL_WINDOWEVENT_CLOSE));
    EXPECT_FALSE(quit_requested) << "no handler: the program goes on";

    close_handler = &counting_close_handler;
    close_calls = 0;
    close_answer = false;
    handle_sdl_event(window_event(SDL_WINDOWEVENT_CLOSE));
    EXPECT_FALSE(quit_requested);
    EXPECT_EQ(close_calls, 1);
    // A window close passes code 0 and obeys the answer; SDL_QUIT below passes -1 and ignores it.
    // The -1 shows that the handler is still told.
    EXPECT_EQ(last_close_code, 0);

    close_answer = true;
    handle_sdl_event(window_event(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(quit_requested);

    // The session ending quits whatever the handler answers.
    quit_requested = false;
    close_answer = false;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    handle_sdl_event(quit);
    EXPECT_TRUE(quit_requested);
    EXPECT_EQ(last_close_code, -1);
}

TEST_F(InputTest, LastInputTimeIsTheLaterOfKeyAndMouse)
{
    // SetUp does not reset last_key_time, so both times are set here before they are compared.
    last_key_time = 500;
    last_mouse_time = 700;
    EXPECT_EQ(get_last_input_time(), 700u);
    last_key_time = 900;
    EXPECT_EQ(get_last_input_time(), 900u);
    EXPECT_GT(mouse_button_count, 0);
}

// Key events keep a table of held keys; the sides of Shift, Control and Alt
// have their own codes, and the plain code is down while either side is.
TEST_F(InputTest, HeldKeysFollowKeyEventsOnlyWhileTheWindowHasTheFocus)
{
    handle_sdl_event(window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
    handle_sdl_event(key_event(SDLK_RCTRL, KMOD_RCTRL));
    EXPECT_TRUE(is_key_down(VK_CONTROL));
    EXPECT_TRUE(is_key_down(VK_RCONTROL));
    EXPECT_FALSE(is_key_down(VK_LCONTROL));
    EXPECT_FALSE(is_key_down(VK_SHIFT));

    handle_sdl_event(key_event(SDLK_LCTRL, KMOD_CTRL));
    handle_sdl_event(key_up_event(SDLK_RCTRL));
    EXPECT_TRUE(is_key_down(VK_CONTROL)) << "the left key is still held";
    handle_sdl_event(key_up_event(SDLK_LCTRL));
    EXPECT_FALSE(is_key_down(VK_CONTROL));

    handle_sdl_event(key_event(SDLK_CAPSLOCK, 0));
    handle_sdl_event(key_event(SDLK_LSHIFT, KMOD_LSHIFT));
    handle_sdl_event(key_event(SDLK_RETURN, 0));
    EXPECT_TRUE(is_key_down(VK_CAPITAL));
    EXPECT_TRUE(is_key_down(VK_SHIFT));
    EXPECT_TRUE(is_key_down(VK_LSHIFT));
    EXPECT_TRUE(is_key_down(VK_RETURN));
    // Codes beyond either end of the 0 to 255 range count as released instead of being looked up.
    EXPECT_FALSE(is_key_down(-1));
    EXPECT_FALSE(is_key_down(256));

    // Without the focus nothing is down, and the keys held then stay released
    // when it comes back: their releases went elsewhere.
    handle_sdl_event(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(is_key_down(VK_SHIFT));
    EXPECT_FALSE(is_key_down(VK_RETURN));
    handle_sdl_event(window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(is_key_down(VK_RETURN));
    // A second loss of focus, now with a side key held, shows that the plain code and the side
    // code are both released.
    handle_sdl_event(key_event(SDLK_RCTRL, KMOD_RCTRL));
    handle_sdl_event(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(is_key_down(VK_CONTROL));
    EXPECT_FALSE(is_key_down(VK_RCONTROL));
}

namespace {
uint32_t fake_tick = 0;
uint32_t fake_seconds = 0;
// The readers return whatever the variables hold at the moment of the call, so a test moves time
// on by assigning to them.
uint32_t read_fake_tick() { return fake_tick; }
uint32_t read_fake_seconds() { return fake_seconds; }
}  // namespace

// Input times and button ticks come from the one clock tests may replace.
TEST_F(InputTest, InputTimesComeFromTheInstalledClock)
{
    fake_tick = 10000;
    fake_seconds = 1234567;
    set_clock_source({&read_fake_tick, &read_fake_seconds});
    EXPECT_EQ(get_tick_count(), 10000u);
    EXPECT_EQ(get_clock_seconds(), 1234567u);
    // Works without focus: the time of a key press is recorded even though the fixture has
    // switched focus off.
    handle_sdl_event(key_event(SDLK_a, 0));
    EXPECT_EQ(last_key_time, 1234567u);
    handle_sdl_event(button_event(SDL_BUTTON_LEFT, true));
    EXPECT_EQ(last_left_down_tick, 10000u);
    EXPECT_EQ(last_mouse_time, 1234567u);
    // Key and mouse times are taken from the seconds, double clicks from the ticks. 10400 - 10000
    // is 400 ms, so the second press counts as a double click while the seconds stand still.
    fake_tick = 10400;
    handle_sdl_event(button_event(SDL_BUTTON_LEFT, true));
    EXPECT_TRUE(double_click);

    set_clock_source({});
    EXPECT_NE(get_clock_seconds(), 1234567u);
}

}  // namespace

TEST_F(InputTest, AMouseButtonIsDownByItsBitAndNoneBeyondThirtyTwo)
{
    struct CASE {
        uint32_t state;
        int32_t button;
        bool down;
    };
    // Button n is read from bit n - 1, so 32 is the top bit, 0x80000000. Buttons 33, 0 and -1 are
    // up even with every bit set; shifting by such amounts would be undefined, so the range must
    // be tested first.
    const CASE cases[] = {
        {MOUSE_BUTTON_LEFT, 1, true},   {MOUSE_BUTTON_LEFT, 2, false}, {MOUSE_BUTTON_RIGHT, 2, true},
        {MOUSE_BUTTON_X1, 10, true},    {0x80000000u, 32, true},       {0xFFFFFFFFu, 33, false},
        {0xFFFFFFFFu, 0, false},        {0xFFFFFFFFu, -1, false},      {0, 1, false},
    };
    for (const CASE& c : cases) {
        mouse_buttons = c.state;
        EXPECT_EQ(is_mouse_button_down(c.button), c.down) << c.state << " " << c.button;
    }
    mouse_buttons = 0;
}
