/*
 * Drives WM_BUTTON through simulated mouse, key and clock input and checks the callbacks, state
 * and pixels that come out. The interactive tests share a fixture that puts a button in the
 * content area, runs one frame per input step and collects the button's event calls in a vector.
 * Time in these tests is given as milliseconds from the fixture's start, and a press is a frame
 * with the mouse button up followed by one with it down. Tests with several cases clear the
 * recorded calls between cases and take the old button out of the area. The tests at the end that
 * need no frames build buttons on the stack or work on the pointer and wheel globals directly.
 */
#include "ui/wm/button.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/sys/input.h"
#include "platform/text_draw.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

// What the event callback saw: the clock and whether it was a release.
struct CALL {
    // Absolute bench time; a test that checks times subtracts the fixture's start first.
    uint32_t at_ms;
    bool releasing;
};

// The user data must point to a vector of CALL, which the fixture supplies as its calls member.
// The releasing flag has to be copied here, during the call, because it is false again once the
// frame is over.
int32_t record_call(WM_SCREEN_OBJECT* object, void* user_data, int32_t)
{
    static_cast<std::vector<CALL>*>(user_data)->push_back(
        {BENCH_CLOCK::now_ms, static_cast<WM_BUTTON*>(object)->releasing});
    return 0;
}

class ButtonOnBench : public ::testing::Test {
protected:
    void SetUp() override { WM_TEST_BENCH::step_clock(0); }

    // A plain 100 x 30 button at (200, 200) in the content area.
    WM_BUTTON* add_button(uint8_t mask, const char* tip = nullptr)
    {
        // The corners are inclusive, so 200 to 299 is 100 pixels wide and 200 to 229 is 30 high.
        // Later tests rely on this when they choose points just inside or outside.
        auto* button = new WM_BUTTON(200, 200, 299, 229, 0xFF304060u, 0xFFFFFFFFu, "Go", WM_BUTTON_MODE_NORMAL, 0, 15,
                                     record_call, &calls, 0, true, mask);
        if (tip)
            button->set_tool_tip(tip);
        wm_areas[WM_AREA_CONTENT]->add_child(button, false);
        return button;
    }
    // One frame at the clock's time with the pointer at (x, y) and the left
    // button as given.
    void frame_at(uint32_t ms, int32_t x, int32_t y, bool down)
    {
        // The time is an offset from the start, not a step from the previous frame: frame_at(10,
        // ...) followed by frame_at(30, ...) lets 20 ms pass.
        BENCH_CLOCK::now_ms = start + ms;
        WM_TEST_BENCH::move_mouse(x, y);
        // A button event is sent only when the state changes, so several calls in a row with down
        // true are one long hold and not several presses.
        if (down != held) {
            WM_TEST_BENCH::button(SDL_BUTTON_LEFT, down);
            held = down;
        }
        bench.frame();
    }
    // Neither the clock nor the mouse moves here; both stay where the last frame_at left them.
    void key_frame(SDL_Keycode key, bool down)
    {
        WM_TEST_BENCH::key(key, down);
        bench.frame();
    }

    WM_TEST_BENCH bench;
    std::vector<CALL> calls;
    // Members are initialised in the order they are declared, so this reads the clock after the
    // bench has been built.
    uint32_t start = BENCH_CLOCK::now_ms;
    bool held = false;
};

// Each case runs the same press and varies only the mask and the place of the release. The press
// frame is followed by a second held frame, so a press that was told twice would show in
// calls_after_press.
TEST_F(ButtonOnBench, TheEventMaskChoosesWhichOfPressClickAndReleaseOutsideAreTold)
{
    struct CASE {
        const char* name;
        uint8_t mask;
        bool release_inside;
        int32_t calls_after_press;
        int32_t calls_after_release;
        bool last_is_release;
    };
    const CASE cases[] = {
        {"click: once, on the release", WM_BUTTON_EVENT_CLICK, true, 0, 1, true},
        {"press and click: twice", WM_BUTTON_EVENT_PRESS | WM_BUTTON_EVENT_CLICK, true, 1, 2, true},
        {"moved out before the release: no click", WM_BUTTON_EVENT_CLICK, false, 0, 0, false},
        {"moved out with release outside asked", WM_BUTTON_EVENT_CLICK | WM_BUTTON_EVENT_RELEASE_OUTSIDE, false, 0, 1,
         true},
        {"release outside only, released inside", WM_BUTTON_EVENT_RELEASE_OUTSIDE, true, 0, 0, false},
    };
    for (const CASE& c : cases) {
        calls.clear();
        WM_BUTTON* button = add_button(c.mask);
        frame_at(0, 250, 215, false);
        frame_at(10, 250, 215, true);
        frame_at(20, 255, 215, true);
        EXPECT_EQ(int32_t(calls.size()), c.calls_after_press) << c.name;
        EXPECT_TRUE(button->is_pressed()) << c.name;
        if (c.release_inside) {
            frame_at(30, 255, 216, false);
        } else {
            // The mouse leaves with the button still held, and the release comes in a frame of its
            // own. The button therefore sees a release that happens outside it, not a jump and a
            // release at once.
            frame_at(30, 400, 400, true);
            frame_at(40, 400, 400, false);
        }
        EXPECT_EQ(int32_t(calls.size()), c.calls_after_release) << c.name;
        // Two of the cases expect no call at all, and back() on an empty vector is undefined. In
        // the press and click case the first call has releasing false and the last one true.
        if (!calls.empty()) {
            EXPECT_EQ(calls.back().releasing, c.last_is_release) << c.name;
        }
        EXPECT_FALSE(button->is_pressed()) << c.name;
        EXPECT_FALSE(button->releasing);
        frame_at(50, 10, 10, false);
        // The next case puts its button on the same spot, so this one must leave the area first or
        // two buttons would lie under the mouse.
        wm_areas[WM_AREA_CONTENT]->remove_child(button, true, false);
    }
}

// Pressed at 1000, the button has been held exactly 300 ms at 1300, which is not yet more than the
// delay, so the first call comes at 1301. From there 1331 is exactly 30 ms later and silent, while
// 1332 fires; likewise 1362 and 1363. The frame at 1400 comes 37 ms after the last repeat and
// gives one call.
TEST_F(ButtonOnBench, HeldItRepeatsAfter300MsThenEvery30AndTheReleaseClicksNot)
{
    WM_BUTTON* button = add_button(WM_BUTTON_EVENT_CLICK | WM_BUTTON_EVENT_REPEAT);
    frame_at(0, 250, 215, false);
    frame_at(1000, 250, 215, true);
    const uint32_t frames[] = {1100, 1300, 1301, 1320, 1331, 1332, 1362, 1363, 1400};
    for (uint32_t ms : frames)
        frame_at(ms, 250, 215, true);
    std::vector<uint32_t> times;
    for (const CALL& call : calls)
        times.push_back(call.at_ms - start);
    EXPECT_EQ(times, (std::vector<uint32_t>{1301, 1332, 1363, 1400}));
    frame_at(1410, 250, 215, false);
    EXPECT_EQ(calls.size(), 4u) << "a release after a repeat is no click";
    EXPECT_FALSE(button->is_pressed());

    // Without a repeat the same button clicks.
    frame_at(2000, 250, 215, true);
    // Held for 100 ms, well under the 300 ms delay, so no repeat has used up the press and the
    // release counts as a click. The mask has no press event, so the press itself adds nothing to
    // the count.
    frame_at(2100, 250, 215, false);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_TRUE(calls.back().releasing);
}

TEST_F(ButtonOnBench, ReturnWorksOnlyTheFocusedOrDefaultButtonTheHotKeyAlways)
{
    struct CASE {
        const char* name;
        bool focused, default_button;
        int32_t hot_key;
        SDL_Keycode key;
        size_t calls;
    };
    // The hot key is the virtual key 'G' while SDLK_g is the code of the lower-case letter, so the
    // row also covers the translation between the two. In the last row the button has the focus,
    // yet a key that is neither Return nor its hot key does nothing.
    const CASE cases[] = {
        {"Return, unfocused", false, false, -1, SDLK_RETURN, 0},
        {"Return, focused", true, false, -1, SDLK_RETURN, 1},
        {"Return, default button", false, true, -1, SDLK_RETURN, 1},
        {"hot key, unfocused", false, false, 'G', SDLK_g, 1},
        {"another key", true, false, 'G', SDLK_h, 0},
    };
    for (const CASE& c : cases) {
        calls.clear();
        WM_BUTTON* button = add_button(WM_BUTTON_EVENT_CLICK);
        // The frame gives the focus to a focusable object by itself.
        button->focusable = c.focused ? 1 : 0;
        button->default_button = c.default_button;
        button->set_hot_key(c.hot_key);
        if (c.focused)
            button->take_focus();
        frame_at(0, 10, 10, false);  // the mouse far away
        key_frame(c.key, true);
        // The second frame with the key down must not act as a new press; the click is told once,
        // when the key comes up.
        key_frame(c.key, true);
        EXPECT_TRUE(calls.empty()) << c.name << ": a held key is a held button";
        key_frame(c.key, false);
        EXPECT_EQ(calls.size(), c.calls) << c.name;
        // The focus is a global pointer, so it is cleared before the button it may point to is
        // removed.
        wm_state.focus = nullptr;
        wm_areas[WM_AREA_CONTENT]->remove_child(button, true, false);
    }
}

TEST_F(ButtonOnBench, AutoDepressShowsThePressUnderTheMouseAutoActivateActsOnHovering)
{
    // The calls value is the running total since the case began, not the number of calls made by
    // this step.
    struct STEP {
        int32_t x;
        bool down;
        bool pressed;
        size_t calls;
    };
    struct CASE {
        const char* name;
        int32_t mode;
        std::vector<STEP> steps;
    };
    // With auto-depress, hovering changes only the look: the calls come from the real press and
    // release, and the button still looks pressed after the release because the mouse is over it.
    // With auto-activate, entering is the press and leaving is the click, and moving from 250 to
    // 260 inside the button adds nothing. In normal mode the button stays pressed when the held
    // mouse moves out, but the release there gives no click.
    const CASE cases[] = {
        {"auto-depress",
         WM_BUTTON_MODE_AUTO_DEPRESS,
         {{250, false, true, 0}, {400, false, false, 0}, {250, true, true, 1}, {250, false, true, 2}}},
        {"auto-activate", WM_BUTTON_MODE_AUTO_ACTIVATE, {{250, false, true, 1}, {260, false, true, 1}, {400, false, false, 2}}},
        {"normal", WM_BUTTON_MODE_NORMAL, {{250, false, false, 0}, {250, true, true, 1}, {400, true, true, 1}, {400, false, false, 1}}},
    };
    for (const CASE& c : cases) {
        calls.clear();
        WM_BUTTON* button = add_button(WM_BUTTON_EVENT_PRESS | WM_BUTTON_EVENT_CLICK);
        button->mode = c.mode;
        frame_at(0, 10, 10, false);
        uint32_t ms = 10;
        for (const STEP& step : c.steps) {
            // The time is advanced before the call, so the first step runs at 20 ms, after the
            // frame that parks the mouse at 0 ms.
            frame_at(ms += 10, step.x, 215, step.down);
            EXPECT_EQ(button->is_pressed(), step.pressed) << c.name << " at " << step.x;
            EXPECT_EQ(calls.size(), step.calls) << c.name << " at " << step.x;
        }
        frame_at(ms + 10, 10, 10, false);
        wm_areas[WM_AREA_CONTENT]->remove_child(button, true, false);
    }
}

TEST_F(ButtonOnBench, ADisabledButtonCallsNothingAndHidesItsTip)
{
    WM_BUTTON* button = add_button(WM_BUTTON_EVENT_PRESS | WM_BUTTON_EVENT_CLICK, "Starts the season");
    frame_at(0, 250, 215, false);
    // Two seconds of hovering bring the tip up, so that disabling the button has a visible tip to
    // hide.
    frame_at(2000, 250, 215, false);
    ASSERT_TRUE(button->tool_tip->shown);
    button->set_enabled(false);
    frame_at(2010, 250, 215, false);
    EXPECT_FALSE(button->tool_tip->shown);
    EXPECT_FALSE(button->tool_tip->is_in_popup_list());
    // A full press and release while disabled; either one would be recorded if it got through,
    // since the mask asks for both.
    frame_at(2020, 250, 215, true);
    frame_at(2030, 250, 215, false);
    EXPECT_TRUE(calls.empty());
    // Enabled again, it works; no press is left over from the disabled time.
    button->set_enabled(true);
    frame_at(2040, 250, 215, false);
    EXPECT_TRUE(calls.empty());
    // The mask includes the press event, so the count reaches one on the press alone, without a
    // release.
    frame_at(2050, 250, 215, true);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ButtonOnBench, TheTipWaitsMoreThanAWholeSecondAndStaysOnTheScreen)
{
    WM_BUTTON* button = add_button(WM_BUTTON_EVENT_CLICK, "Opens the roster");
    WM_SCRIPT* tip = button->tool_tip;
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->shown);
    EXPECT_TRUE(tip->persistent);
    // The bench's seconds turn at whole thousands of milliseconds.
    frame_at(0, 250, 215, false);
    frame_at(1000, 250, 215, false);
    EXPECT_FALSE(tip->shown) << "one second is not more than one";
    // Hover time is compared in whole seconds: at 1990 the clock still reads second 1, and 1 - 0
    // is not more than 1. At 2000 it reads second 2 and the tip appears. The real wait thus
    // depends on where within a second the hover began.
    frame_at(1990, 250, 215, false);
    EXPECT_FALSE(tip->shown);
    frame_at(2000, 250, 215, false);
    ASSERT_TRUE(tip->shown);
    EXPECT_EQ(tip->x, 250);
    EXPECT_EQ(tip->y, 215 - tip->height) << "above the mouse";
    frame_at(2010, 260, 220, false);
    EXPECT_EQ(tip->x, 260) << "it follows the mouse";
    EXPECT_EQ(tip->y, 220 - tip->height);
    frame_at(2020, 400, 400, false);
    EXPECT_FALSE(tip->shown) << "gone when the mouse leaves";

    // At the screen's top and right edges.
    button->move_to(WM_TEST_BENCH::width - 60, 0);
    // The button now runs from 60 pixels before the right edge to beyond it, so this point is
    // still over it. The hover starts anew at second 3, and the frame at 5000 is two seconds
    // later.
    frame_at(3000, WM_TEST_BENCH::width - 2, 1, false);
    frame_at(5000, WM_TEST_BENCH::width - 2, 1, false);
    ASSERT_TRUE(tip->shown);
    // Placed above a mouse at y 1, the tip would start at 1 - height, which is negative, so it is
    // held at 0.
    EXPECT_EQ(tip->y, 0) << "never a negative coordinate";
    EXPECT_EQ(tip->x, WM_TEST_BENCH::width - tip->width) << "moved left to fit";

    // A press starts the wait again.
    frame_at(5010, WM_TEST_BENCH::width - 2, 1, true);
    EXPECT_FALSE(tip->shown);
}

TEST_F(ButtonOnBench, ANeighbourTakesOverTheHoverSoItsTipNeedsNoNewWait)
{
    WM_BUTTON* first = add_button(WM_BUTTON_EVENT_CLICK, "First");
    // The left edge at 300 follows the first button's inclusive right edge at 299, so the mouse
    // can cross from one to the other without a gap.
    auto* second = new WM_BUTTON(300, 200, 399, 229, 0xFF304060u, 0xFFFFFFFFu, "Next", WM_BUTTON_MODE_NORMAL, 0, 15,
                                 record_call, &calls, 0, true, WM_BUTTON_EVENT_CLICK);
    second->set_tool_tip("Second");
    wm_areas[WM_AREA_CONTENT]->add_child(second, false);
    frame_at(0, 250, 215, false);
    frame_at(2000, 250, 215, false);
    ASSERT_TRUE(first->tool_tip->shown);
    // The handover takes two frames: the first tip is checked as gone after this one, the second
    // as shown after the next. That is 10 ms later, far less than the wait a fresh hover needs.
    frame_at(2010, 320, 215, false);
    EXPECT_FALSE(first->tool_tip->shown);
    frame_at(2020, 320, 215, false);
    EXPECT_TRUE(second->tool_tip->shown) << "at once";
}

// A flag beside a caption takes the caption's line with its proportions;
// set_image keeps a picture's own size (a button's icon drawn whole).
TEST_F(ButtonOnBench, ALineIconTakesTheCaptionsLineTheImageItsOwnSize)
{
    WM_BUTTON* button = add_button(WM_BUTTON_EVENT_CLICK);
    button->font_y_size = 12;
    IMAGE flag(60, 40);
    flag.reset_clip();
    flag.clear(0xFF0000C0u, true);
    button->set_line_icon(&flag);
    // The height becomes the font's 12 pixels and the width keeps the proportion: 60 * 12 / 40 =
    // 18.
    EXPECT_EQ(button->icon.width, 18);
    EXPECT_EQ(button->icon.height, 12);
    button->set_image(&flag);
    EXPECT_EQ(button->icon.width, 60);
    EXPECT_EQ(button->icon.height, 40);
    button->set_line_icon(nullptr);
    EXPECT_FALSE(button->icon.has_pixels());
}

TEST_F(ButtonOnBench, SetTextRefusesNoTextAndWideningNeverNarrows)
{
    struct CASE {
        int16_t right;
        const char* text;
        bool widen;
        int32_t width;
    };
    // The default frame style gives 2-pixel gaps; without fonts a text is as
    // wide as its length.
    const CASE cases[] = {
        {299, "Go", true, 100},
        {209, "A much longer caption", true, 2 + int32_t(std::strlen("A much longer caption")) + 2 + 1},
        {209, "A much longer caption", false, 10},
    };
    // The widened width is left gap, text, right gap and one more pixel. The 21 characters of the
    // long caption give 2 + 21 + 2 + 1 = 26, more than the 10 pixels from 200 to 209, so the
    // button grows. "Go" would need only 7, so the button of 100 stays as it is.
    for (const CASE& c : cases) {
        WM_BUTTON button(200, 200, c.right, 229, 0xFF304060u, 0xFFFFFFFFu, "Go", WM_BUTTON_MODE_NORMAL, 0, 15,
                         record_call, &calls, 0, true, WM_BUTTON_EVENT_CLICK);
        EXPECT_TRUE(button.set_text(c.text, c.widen));
        EXPECT_EQ(button.width, c.width) << c.text;
        EXPECT_EQ(button.height, 30);
        EXPECT_STREQ(button.get_text(), c.text);
    }
    WM_BUTTON button(200, 200, 299, 229, 0xFF304060u, 0xFFFFFFFFu, "Go", WM_BUTTON_MODE_NORMAL, 0, 15, record_call,
                     &calls, 0, false, WM_BUTTON_EVENT_CLICK);
    // A null caption is refused before anything changes, so the old caption is still there
    // afterwards.
    EXPECT_FALSE(button.set_text(nullptr, true));
    EXPECT_STREQ(button.get_text(), "Go");
    EXPECT_TRUE(button.set_text("Stop", false));
    EXPECT_FALSE(button.shown) << "a new caption does not show a hidden button";
}

// What a drag callback heard.
struct DRAG_HEARD {
    std::vector<int32_t> codes;
    WM_SCREEN_OBJECT* last_under = nullptr;
};
// The drag callback receives two integers but no user pointer, so the recorder finds its target
// through this global. A test must point it at its own DRAG_HEARD before a drag can report.
DRAG_HEARD* drag_listener = nullptr;

int32_t record_drag(WM_BUTTON*, WM_SCREEN_OBJECT* under, int32_t, int32_t, int32_t code, int32_t, int32_t)
{
    drag_listener->codes.push_back(code);
    drag_listener->last_under = under;
    // A non-zero result would end the frame's input, so the recorder answers 0 to leave the drag
    // undisturbed.
    return 0;
}

// The codes are checked as a sequence: 1 for the start, then 8 or 4 for the drop, or 2 alone when
// the mouse never moved. The point (260, 220) lies inside the button's own rectangle, which makes
// it a drop on itself.
TEST_F(ButtonOnBench, DragsTellWhereTheButtonWasDropped)
{
    DRAG_HEARD heard;
    drag_listener = &heard;
    struct CASE {
        const char* name;
        int32_t drop_x, drop_y;
        std::vector<int32_t> codes;
    };
    const CASE cases[] = {
        {"released where pressed", 250, 215, {2}},
        {"dropped on itself", 260, 220, {1, 8}},
        {"dropped elsewhere", 600, 500, {1, 4}},
    };
    for (const CASE& c : cases) {
        heard.codes.clear();
        WM_BUTTON* button = add_button(WM_BUTTON_EVENT_CLICK);
        button->drag_callback = record_drag;
        button->drag_event_mask = WM_DRAG_BEGAN | WM_DRAG_RELEASED_WHERE_PRESSED | WM_DRAG_DROPPED_ELSEWHERE |
                                  WM_DRAG_DROPPED_ON_ITSELF;
        // A drag moves the button to the popup list, so its layer is noted beforehand to check
        // that the drop restores it.
        const int16_t layer = button->layer;
        frame_at(0, 250, 215, false);
        frame_at(10, 250, 215, true);
        if (c.drop_x != 250 || c.drop_y != 215) {
            frame_at(20, 255, 218, true);
            EXPECT_TRUE(button->is_dragging()) << c.name;
            EXPECT_TRUE(button->is_in_popup_list()) << c.name << ": drawn over everything while dragged";
        }
        // The mouse moves again while held, yet the expected codes hold a single 1: the start of a
        // drag is told once, not per movement.
        frame_at(30, c.drop_x, c.drop_y, true);
        frame_at(40, c.drop_x, c.drop_y, false);
        EXPECT_EQ(heard.codes, c.codes) << c.name;
        EXPECT_FALSE(button->is_dragging()) << c.name;
        EXPECT_FALSE(button->is_in_popup_list()) << c.name;
        EXPECT_EQ(button->layer, layer) << c.name << ": back in its area";
        frame_at(50, 10, 10, false);
        wm_areas[WM_AREA_CONTENT]->remove_child(button, true, false);
    }
}

TEST_F(ButtonOnBench, TheDragGhostFollowsTheMouseAndLeavesNoTrail)
{
    DRAG_HEARD heard;
    drag_listener = &heard;
    // The page under everything, so a redraw wipes what is gone.
    wm_areas[WM_AREA_CONTENT]->add_child(new wm_test::BOX(0, 0, WM_TEST_BENCH::width, WM_TEST_BENCH::height, 0xFF000000u),
                                         false);
    WM_BUTTON* button = add_button(WM_BUTTON_EVENT_CLICK);
    // The drag event mask stays at 0 here: the ghost depends on the drag itself and not on which
    // drag codes are asked for.
    button->drag_callback = record_drag;
    frame_at(0, 250, 215, false);
    frame_at(10, 250, 215, true);
    // Grabbed 50 right and 15 down of its corner: the ghost is 100 x 30 at
    // the mouse less that.
    frame_at(20, 650, 415, true);
    const uint32_t black = 0xFF000000u;
    // The ghost's corner is at 650 - 50 = 600 and 415 - 15 = 400, so it covers 600 to 699 by 400
    // to 429 and this point lies well inside.
    EXPECT_NE(WM_TEST_BENCH::pixel(620, 410), black) << "the ghost, far from the button";
    EXPECT_NE(WM_TEST_BENCH::pixel(240, 210), black) << "the button stays";
    // The new ghost starts at (800, 600) and does not overlap the old one, so a leftover pixel at
    // (620, 410) could only come from a missed wipe.
    frame_at(30, 850, 615, true);
    EXPECT_EQ(WM_TEST_BENCH::pixel(620, 410), black) << "the old ghost is wiped";
    EXPECT_NE(WM_TEST_BENCH::pixel(820, 610), black);
    frame_at(40, 850, 615, false);
    EXPECT_EQ(WM_TEST_BENCH::pixel(820, 610), black) << "dropped, no ghost is left";
    EXPECT_NE(WM_TEST_BENCH::pixel(240, 210), black);
}

TEST_F(ButtonOnBench, StatePicturesAreUsedOnlyWhenUpAndDownBothExist)
{
    WM_BUTTON* button = add_button(WM_BUTTON_EVENT_CLICK);
    IMAGE up(100, 30), down(100, 30);
    up.reset_clip();
    down.reset_clip();
    up.clear(0xFF00C000u, true);
    *up.pixel_at(0, 0) = 0;  // a transparent corner
    down.clear(0xFFC00000u, true);
    // The middle piece alone is enough to give a state picture pixels. The slot keeps a pointer to
    // the test's local image, not a copy.
    button->state_images[WM_BUTTON_IMAGE_UP].pieces[WM_FRAMED_MID_MID] = &up;
    EXPECT_FALSE(button->has_state_images());
    EXPECT_TRUE(button->hit_test(200, 200)) << "colours drawn: the rectangle decides";
    frame_at(0, 10, 10, false);
    // Writing a slot directly marks nothing dirty, so without this the next frame could leave the
    // old pixels and the check would prove nothing.
    wm_invalidate_all(nullptr);
    frame_at(10, 10, 10, false);
    EXPECT_EQ(WM_TEST_BENCH::pixel(250, 215) & 0xFFFFFFu, 0x304060u) << "the fill, not the up picture";

    button->state_images[WM_BUTTON_IMAGE_DOWN].pieces[WM_FRAMED_MID_MID] = &down;
    EXPECT_TRUE(button->has_state_images());
    EXPECT_FALSE(button->hit_test(200, 200)) << "the up picture's transparent pixel";
    // This is pixel (1, 0) of the up picture, right beside the transparent corner and opaque, so
    // the hit follows the picture pixel by pixel.
    EXPECT_TRUE(button->hit_test(201, 200));
    wm_invalidate_all(nullptr);
    frame_at(20, 10, 10, false);
    EXPECT_EQ(WM_TEST_BENCH::pixel(205, 205), 0xFF00C000u) << "up";
    frame_at(30, 205, 205, false);
    frame_at(40, 205, 205, true);
    EXPECT_EQ(WM_TEST_BENCH::pixel(205, 225), 0xFFC00000u) << "down while pressed";
    frame_at(50, 205, 205, false);
    // The two images end with this function while the button stays in the area until the bench
    // goes, so the pointers are taken out first.
    button->state_images[WM_BUTTON_IMAGE_UP].pieces[WM_FRAMED_MID_MID] = nullptr;
    button->state_images[WM_BUTTON_IMAGE_DOWN].pieces[WM_FRAMED_MID_MID] = nullptr;
}

// A picture given to a button is its icon: it shows beside the caption at
// rest and pressed, at the right end with the icon-right flag; none clears it.
TEST_F(ButtonOnBench, AGivenPictureShowsAsItsIcon)
{
    WM_BUTTON* button = add_button(WM_BUTTON_EVENT_CLICK);
    IMAGE red(10, 10);
    red.reset_clip();
    red.clear(0xFFE00000u, true);
    // Scans row 215 across the button's full width and returns the screen columns that show the
    // icon's exact red. The number of columns gives the visible width, the first and last give the
    // place.
    auto red_columns = [] {
        std::vector<int32_t> columns;
        for (int32_t x = 200; x < 300; ++x)
            if (WM_TEST_BENCH::pixel(x, 215) == 0xFFE00000u)
                columns.push_back(x);
        return columns;
    };
    button->set_image(&red);
    EXPECT_FALSE(button->has_state_images()) << "the colours still draw the button";
    wm_invalidate_all(nullptr);
    frame_at(0, 10, 10, false);
    std::vector<int32_t> at_rest = red_columns();
    ASSERT_EQ(at_rest.size(), 10u);
    EXPECT_EQ(WM_TEST_BENCH::pixel(290, 215) & 0xFFFFFFu, 0x304060u) << "the fill around it";
    frame_at(10, 250, 215, false);
    frame_at(20, 250, 215, true);
    // Only the width is compared, not the position, so the test leaves room for a caption and icon
    // that shift while pressed.
    EXPECT_EQ(red_columns().size(), 10u) << "pressed";
    frame_at(30, 250, 215, false);
    EXPECT_EQ(calls.size(), 1u);

    // At the right end it sits in the right gap's strip, as owners place it.
    button->button_flags |= WM_BUTTON_ICON_RIGHT;
    button->right_gap = 20;
    // The flag and the gap were written straight into the fields, so the redraw has to be asked
    // for here.
    button->refresh();
    frame_at(40, 10, 10, false);
    std::vector<int32_t> at_right = red_columns();
    ASSERT_EQ(at_right.size(), 10u);
    EXPECT_GT(at_right.front(), at_rest.front());
    EXPECT_LE(at_right.back(), 299);

    button->set_image(nullptr);
    frame_at(50, 10, 10, false);
    EXPECT_TRUE(red_columns().empty());
}

// The first style sets many options at once, so a bit that lands in the wrong place shows up in
// the exact comparison of the flag word. The second drops the border to check what the shading
// flags depend on.
TEST(ButtonStyle, ColoursFlagsAndModeComeFromTheStyle)
{
    WM_STYLE_SET style;
    style.bg_colour = 0x00102030u;  // alpha 0: still taken
    style.fg_colour = 0x00405060u;
    style.active_colour = 0;        // falls back to the background
    style.highlight_colour = 0xFF0000FFu;
    style.mouse_over_colour = 0x00FFFFFFu;  // ignored
    style.ssf_flags = SSF_DRAW_BORDER | SSF_INDENT_BORDER | SSF_LEFT_JUSTIFY_TEXT | SSF_HFADING | SSF_DISABLED;
    style.ssef_flags = 0x40 | 0x2 | 0x8 | 0x100;  // auto-depress, indent when active, right arrow, rectangle hits
    style.shading_flags = 0x80F5;
    WM_BUTTON button(&style, 0, 0, 49, 19, "Styled", nullptr, nullptr, nullptr, 0, WM_BUTTON_EVENT_CLICK);
    EXPECT_EQ(button.background_colour, 0x00102030u);
    EXPECT_EQ(button.text_colour, 0x00405060u);
    EXPECT_EQ(button.active_colour, 0x00102030u);
    EXPECT_EQ(button.highlight_colour, 0xFF0000FFu);
    // Alpha 0 makes the hover colour count as not set, while the background and text colours above
    // are taken with the same alpha. The fields must not share one rule.
    EXPECT_EQ(button.mouse_over_colour, 0u);
    EXPECT_EQ(button.button_flags, WM_BUTTON_LEFT_JUSTIFY | WM_BUTTON_HFADING | WM_BUTTON_FIXED_BORDER |
                                       WM_BUTTON_RIGHT_ARROW | WM_BUTTON_HIT_BY_RECTANGLE);
    EXPECT_EQ(button.shading_flags, 0x80F5);
    EXPECT_EQ(button.mode, WM_BUTTON_MODE_AUTO_DEPRESS);
    EXPECT_FALSE(button.enabled);
    EXPECT_TRUE(button.indent_when_active);
    EXPECT_TRUE(button.has_kind(WM_KIND_BUTTON));

    // The style still holds shading flags 0x80F5 from above; only the missing SSF_DRAW_BORDER
    // makes the button end up with 0. SSF_DISABLED is gone too, so this button starts enabled.
    style.ssf_flags = SSF_INDENT_BORDER;
    style.ssef_flags = 0x80;
    WM_BUTTON plain(&style, 0, 0, 49, 19, "Plain", nullptr, nullptr, nullptr, 0, WM_BUTTON_EVENT_CLICK);
    EXPECT_EQ(plain.shading_flags, 0) << "no border drawn, no bevel";
    EXPECT_EQ(plain.mode, WM_BUTTON_MODE_AUTO_ACTIVATE);
    EXPECT_TRUE(plain.enabled);
}

TEST(ButtonTip, BeforeASkinTheTipHasItsBuiltInLook)
{
    const WM_STYLE_SET* tip = wm_tool_tip_style();
    EXPECT_EQ(tip->shading_type, 3);
    EXPECT_EQ(tip->fg_colour, 0xFF000000u);
    EXPECT_EQ(tip->bg_colour, 0xFFFFD000u);
    EXPECT_EQ(tip->fading_colour, 0xFFFF0000u);
    EXPECT_EQ(tip->ssf_flags, 0x10Bu);
    EXPECT_EQ(tip->shading_flags, 15);
    WM_BUTTON button(0, 0, 49, 19, 0xFF304060u, 0xFFFFFFFFu, "Tip", WM_BUTTON_MODE_NORMAL, 0, 15, nullptr, nullptr, 0,
                     true, WM_BUTTON_EVENT_CLICK);
    button.set_tool_tip("Shown later");
    ASSERT_NE(button.tool_tip, nullptr);
    EXPECT_FALSE(button.tool_tip->shown) << "built hidden";
    EXPECT_EQ(button.tool_tip->label_flags & (WM_SCRIPT_SUNKEN_BORDER | WM_SCRIPT_HFADING),
              WM_SCRIPT_SUNKEN_BORDER | WM_SCRIPT_HFADING);
    button.set_tool_tip("");
    EXPECT_EQ(button.tool_tip, nullptr);
}

TEST(PointerKind, KindsOutsideTheRangeAreRefusedTheCurrentOneIsKept)
{
    // The valid kinds run from -1 to 6, so 7 and -2 are the nearest values outside on either side.
    EXPECT_FALSE(wm_set_pointer_kind(7));
    EXPECT_FALSE(wm_set_pointer_kind(-2));
    // The current kind is written directly, so the next call finds it already set and answers true
    // without asking the platform for a cursor.
    wm_pointer_kind = WM_POINTER_HAND;
    EXPECT_TRUE(wm_set_pointer_kind(WM_POINTER_HAND));
    EXPECT_EQ(wm_pointer_kind, WM_POINTER_HAND);
    // The kind is a global that outlives this test, so it is put back to the arrow.
    wm_pointer_kind = WM_POINTER_ARROW;
}

TEST(WheelTarget, SettingATargetStartsItsCountAgain)
{
    wheel_steps = 5;
    WM_BUTTON button(0, 0, 49, 19, 0xFF304060u, 0xFFFFFFFFu, "Wheel", WM_BUTTON_MODE_NORMAL, 0, 15, nullptr, nullptr, 0,
                     true, WM_BUTTON_EVENT_CLICK);
    wm_set_wheel_target(&button);
    EXPECT_EQ(wm_wheel_target, &button);
    EXPECT_EQ(wheel_steps, 0);  // steps turned over another object are dropped
    // The target is a global pointer and the button a local, so it is given up before the button
    // goes out of scope.
    wm_set_wheel_target(nullptr);
}

}  // namespace

// Adding 0x20000 to a shown button's word marks one rectangle, and setting the same word again
// marks none. The hidden button takes its new word, 0x40001, without marking anything, so the
// change is kept for when it is shown.
TEST_F(ButtonOnBench, ANewStyleFlagWordRedrawsAShownButtonAndTheSameWordNothing)
{
    struct CASE {
        bool shown;
        uint32_t before, after;
        int16_t dirty_rects;
    };
    const CASE cases[] = {
        {true, 1u, 0x20001u, 1},
        {true, 0x20001u, 0x20001u, 0},
        {false, 1u, 0x40001u, 0},
    };
    WM_BUTTON* button = add_button(WM_BUTTON_EVENT_CLICK);
    // Draws the new button once, so the cases start from a settled screen.
    bench.frame();
    for (const CASE& c : cases) {
        button->shown = c.shown ? 1 : 0;
        button->button_flags = c.before;
        // Clears what is already marked, so the count below comes from set_style_flags alone; the
        // two fields above are written directly and mark nothing.
        wm_clear_dirty_rects();
        button->set_style_flags(c.after);
        EXPECT_EQ(button->button_flags, c.after);
        EXPECT_EQ(wm_state.dirty_count, c.dirty_rects) << c.shown << " " << c.before;
    }
}
