// The animation: its size from the strip, the pace and wrap of its frames,
// play once and the clicks it answers.

#include "ui/wm/animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/image.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

// The tally is static because the callback is a plain function; a test sets it to 0 before it
// counts.
struct CALLBACK_COUNTER {
    static inline int32_t calls = 0;
    static int32_t count(WM_SCREEN_OBJECT*, void*, int32_t)
    {
        ++calls;
        return 0;
    }
};

// Frame n (1-based) of the test strip is a block of grey n * 8 with a white
// bar whose length is n, so a snapshot tells the frames apart.
void make_strip(int32_t frame_width, int32_t frame_height, int32_t frames)
{
    // The greys need n * 8 to fit in one byte, so frames may be at most 31; frame 30 gets 240.
    wm_default_animation_strip.set_size(frame_width * frames, frame_height);
    wm_default_animation_strip.reset_clip();
    for (int32_t n = 1; n <= frames; ++n) {
        const int32_t left = (n - 1) * frame_width;
        wm_default_animation_strip.fill_rectangle(left, 0, left + frame_width - 1, frame_height - 1,
                                                  0xFF000000u | uint32_t(n * 8) * 0x010101u, false);
        // The bar grows in proportion to the frame width: with 32 pixels and 30 frames, frame 15
        // gets 16 pixels and frame 30 the full 32.
        wm_default_animation_strip.fill_rectangle(left, frame_height / 2, left + n * frame_width / frames - 1,
                                                  frame_height / 2 + 2, 0xFFFFFFFFu, false);
    }
}

class Animation : public ::testing::Test {
protected:
    // Thirty frames match the animation's default count and make a strip 960 wide. The strip is a
    // global, so TearDown empties it again.
    void SetUp() override { make_strip(32, 24, 30); }
    void TearDown() override { wm_default_animation_strip.set_size(0, 0); }

    WM_TEST_BENCH bench;
};

TEST_F(Animation, TakesOneFrameOfTheStripAsItsSize)
{
    struct CASE {
        int32_t strip_width, strip_height;
        int16_t width, height;
        bool drawable;
    } cases[] = {
        {960, 32, 32, 32, true},
        {975, 20, 32, 20, true},  // the odd pixels at the right are never shown
        {29, 32, 0, 32, false},   // narrower than its frames: nothing to draw
        {0, 0, 0, 0, false},      // no strip loaded
    };
    for (const CASE& c : cases) {
        // The strip has to be sized before the animation is built, since the constructor reads the
        // frame size from it.
        wm_default_animation_strip.set_size(c.strip_width, c.strip_height);
        WM_ANIMATION animation(10, 20);
        EXPECT_EQ(animation.width, c.width) << c.strip_width;
        EXPECT_EQ(animation.height, c.height) << c.strip_width;
        EXPECT_EQ(animation.frame_valid(), c.drawable) << c.strip_width;
        EXPECT_TRUE(animation.has_kind(WM_KIND_ANIMATION));
        // Drawn at once, a damaged strip paints nothing and stops nothing.
        animation.draw_now = 1;
        // Time 0 lies more than one interval back, so a step is due, and it answers 1 even where
        // paint has no valid frame.
        animation.last_frame_time = 0;
        EXPECT_EQ(animation.process_events(false), 1);
    }
}

TEST_F(Animation, ACycleTakesThirtyIntervalsAndPlayOnceStopsOnTheFirstFrame)
{
    auto* animation = new WM_ANIMATION(500, 400);
    wm_areas[WM_AREA_CONTENT]->add_child(animation, false);
    animation->draw_now = 1;
    // The loops below set no time themselves; they rely on the bench clock moving on while the
    // animation reads it.
    bench.step_clock(1);
    BENCH_CLOCK::now_ms = 200000;
    animation->last_frame_time = 200000;
    std::vector<int16_t> shown;
    int32_t steps = 0, idle = 0;
    // The time limit ends the loop if the frames stop coming.
    while (shown.size() < 30 && BENCH_CLOCK::now_ms < 210000) {
        if (animation->process_events(false) == 1) {
            ++steps;
            shown.push_back(animation->frames.current);
        } else {
            ++idle;
        }
    }
    ASSERT_EQ(shown.size(), 30u);
    // From frame 1 the first step goes to 2, and the thirtieth wraps to 1.
    EXPECT_EQ(shown.front(), 2);
    EXPECT_EQ(shown.back(), 1) << "the strip wraps back to frame 1";
    // A step needs more than 30 ms, so at least 31 on a millisecond clock; thirty of them take 930
    // or more, between the two bounds.
    const uint32_t cycle = BENCH_CLOCK::now_ms - 200000;
    EXPECT_GE(cycle, 900u);
    EXPECT_LE(cycle, 960u) << "a frame every 30 ms";
    EXPECT_EQ(bench.presented.size(), 30u) << "each new frame is presented at once";
    EXPECT_GT(idle, 0) << "between frames the step does nothing and answers 0";

    // The first cycle ended on frame 1, so this one takes thirty steps as well. Entry i holds
    // frame i + 2, which makes shown[28] frame 30.
    animation->play_once = 1;
    shown.clear();
    while (animation->playing && BENCH_CLOCK::now_ms < 220000)
        if (animation->process_events(false) == 1)
            shown.push_back(animation->frames.current);
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown.front(), 2);
    EXPECT_EQ(shown[28], 30);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_EQ(animation->play_once, 0);
    // A second is far past the interval, so the 0 comes from playing being off and not from the
    // pace.
    BENCH_CLOCK::now_ms += 1000;
    EXPECT_EQ(animation->process_events(false), 0) << "stopped on frame 1";
    EXPECT_EQ(animation->frames.current, 1);
}

// In the first, second and fourth case the other time source would give the opposite result, which
// shows which of the two was read.
TEST_F(Animation, PacesItselfByTheFrameTimeUnlessDrawnNowAndTakesABackwardClockAsDue)
{
    WM_ANIMATION animation(0, 0);
    struct CASE {
        const char* why;
        uint8_t draw_now;
        uint32_t frame_time, clock, last;
        int32_t result;
    } cases[] = {
        {"the frame's time within the interval", 0, 100020, 500000, 100000, 0},
        {"the frame's time at the interval's end", 0, 100030, 500000, 100000, 0},
        {"the frame's time past the interval", 0, 100031, 500000, 100000, 1},
        {"draw now reads the clock, not the frame time", 1, 100031, 100010, 100000, 0},
        {"a clock that went backwards", 1, 0, 90000, 100000, 1},
        {"a frame time that went backwards", 0, 5, 500000, 100000, 1},
    };
    for (const CASE& c : cases) {
        animation.draw_now = c.draw_now;
        wm_state.frame_time = c.frame_time;
        BENCH_CLOCK::now_ms = c.clock;
        animation.last_frame_time = c.last;
        // Frame 7 is clear of the wrap, so a step shows as 8.
        animation.frames.current = 7;
        EXPECT_EQ(animation.process_events(false), c.result) << c.why;
        EXPECT_EQ(animation.frames.current, c.result ? 8 : 7) << c.why;
    }
    animation.hide(false, false);
    animation.last_frame_time = 0;
    EXPECT_EQ(animation.process_events(false), 0) << "hidden";
    animation.show(false);
    animation.playing = 0;
    EXPECT_EQ(animation.process_events(false), 0) << "not playing";
}

TEST_F(Animation, ClicksFireByTheClickMode)
{
    // Mode 0 counts the press, 1 the release and 2 both. Repeating counts each of the three held
    // frames, so mode 0 gives 3, and mode 2 adds the release for 4.
    struct CASE {
        int32_t click_mode;
        uint8_t repeat_while_held;
        int32_t expected;  // over a press held for three frames and a release
    } cases[] = {
        {0, 0, 1},
        {1, 0, 1},
        {2, 0, 2},
        {0, 1, 3},
        {2, 1, 4},
    };
    for (const CASE& c : cases) {
        auto* animation = new WM_ANIMATION(500, 400);
        animation->click_mode = c.click_mode;
        animation->repeat_while_held = c.repeat_while_held;
        animation->event_callback = &CALLBACK_COUNTER::count;
        CALLBACK_COUNTER::calls = 0;
        wm_areas[WM_AREA_CONTENT]->add_child(animation, false);
        bench.move_mouse(510, 410);
        // A frame with the mouse inside and the button up comes first, so the press after it
        // counts as a change.
        bench.frame();
        bench.button(SDL_BUTTON_LEFT, true);
        for (int i = 0; i < 3; ++i)
            bench.frame();
        bench.button(SDL_BUTTON_LEFT, false);
        bench.frame();
        // This press and release land outside the animation and must add no call in any mode.
        bench.move_mouse(10, 10);
        bench.button(SDL_BUTTON_LEFT, true);
        bench.frame();
        bench.button(SDL_BUTTON_LEFT, false);
        bench.frame();
        EXPECT_EQ(CALLBACK_COUNTER::calls, c.expected) << "mode " << c.click_mode << " held " << int(c.repeat_while_held);
        wm_areas[WM_AREA_CONTENT]->remove_child(animation, true, false);
    }
}

}  // namespace
