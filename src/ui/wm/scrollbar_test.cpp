// The scroll bar on the window manager's test bench: input goes in as SDL
// events, frames run through the window manager.

#include "ui/wm/scrollbar.h"

#include <gtest/gtest.h>

#include "platform/parameter.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/style_set.h"
#include "ui/wm/button.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

// One count for every bar of a test, since count_report ignores which bar called it. It is a
// global and outlives a test, so SetUp has to set it back to 0 before totals such as the gallery's
// 4 can hold.
int32_t reports = 0;
int32_t count_report(WM_SCREEN_OBJECT*, void*, int32_t)
{
    ++reports;
    return 0;
}

// Each test gets its own bench, one integer parameter and one style. Bars from make_bar all bind
// to that same parameter, so a test with two bars moves both thumbs at once unless it gives a bar
// another value, as the gallery does.
class ScrollBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        reports = 0;
        value.set_type(PARAMETER_INT32);
        // The default of 50 in 0 to 100 leaves room to step or page either way without meeting an
        // end.
        set_range(0, 100, 50);
        style.bg_colour = 0xFF203040u;
        style.active_colour = 0xFF90A0B0u;
        style.fg_colour = 0xFFFFFFFFu;
        style.shading_flags = 15;
        // Many expected pixels below rest on these two sizes. A bar 300 pixels long has 300 - 10 =
        // 290 pixels of travel without buttons and 300 - 2 * 15 - 10 = 260 with them.
        style.scrollbar_slider_width = 10;
        style.scrollbar_button_width = 15;
    }

    // The limits go in before the value, because the parameter holds its value within them. Going
    // from 0..100 to 0..997 with a value of 500, the value set first could be cut to 100.
    void set_range(int32_t minimum, int32_t maximum, int32_t now)
    {
        value.set_int(PARAMETER_MINIMUM, minimum);
        value.set_int(PARAMETER_MAXIMUM, maximum);
        value.set_int(PARAMETER_VALUE, now);
    }

    // A bar of the type in the content area, reporting to count_report.
    WM_SCROLLBAR* make_bar(int32_t type, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
    {
        // The constructor takes the type from the style's flags and not from an argument. The
        // style is shared by all bars of a test, so the flags start from 0 here; a bit left by the
        // bar before would change the type of this one.
        style.ssef_flags = 0;
        if (type == WM_SCROLLBAR_HORIZONTAL || type == WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS)
            style.ssef_flags |= SSEF_SB_HORIZONTAL;
        if (type == WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS || type == WM_SCROLLBAR_VERTICAL_WITH_BUTTONS)
            style.ssef_flags |= SSEF_SB_WITH_BUTTONS;
        // The bar is made with new and handed to the content area. Tests that reuse the same
        // pixels for another bar take it out again with remove_child.
        auto* bar = new WM_SCROLLBAR(&count_report, &style, x1, y1, x2, y2, &value, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(bar, false);
        return bar;
    }

    int32_t now() const { return value.get_int(PARAMETER_VALUE); }

    // One frame at the given clock, which stands still through it.
    void frame_at(uint32_t ms)
    {
        BENCH_CLOCK::now_ms = ms;
        bench.frame();
    }

    WM_TEST_BENCH bench;
    PARAMETER value;
    WM_STYLE_SET style;
};

// The top button covers pixels 100 to 114 and the bottom one 385 to 399, so 105 and 395 are well
// inside them. The line step is 1, so each step shows as one unit of the value.
TEST_F(ScrollBar, HeldStepButtonStepsAtOnceThenAfterHalfASecondThenEverySixtieth)
{
    WM_SCROLLBAR* bar = make_bar(WM_SCROLLBAR_VERTICAL_WITH_BUTTONS, 100, 100, 119, 399);
    bench.step_clock(0);
    const uint32_t start = 200000;
    bench.move_mouse(110, 105);  // the "more" button at the top
    // The clock is set before the press, so that the press and the first frame share one time and
    // the delay of 500 ms counts from it.
    BENCH_CLOCK::now_ms = start;
    bench.button(SDL_BUTTON_LEFT, true);
    // The frames sit on both sides of each due time: 499 still shows 51 and 500 shows 52, then 559
    // and 560, 619 and 620. The last step is due at 500 + 3 * 60 = 680.
    struct {
        uint32_t at;
        int32_t expected;
    } const frames[] = {{0, 51}, {100, 51}, {499, 51}, {500, 52}, {559, 52}, {560, 53}, {619, 53}, {620, 54}, {680, 55}};
    for (const auto& f : frames) {
        frame_at(start + f.at);
        EXPECT_EQ(now(), f.expected) << "at " << f.at << " ms";
    }
    EXPECT_EQ(bar->repeat_kind, WM_SCROLL_LINE_UP);
    bench.button(SDL_BUTTON_LEFT, false);
    // This frame handles the release before the next step would be due at 740. The one at 1500
    // lies far beyond that time, so a repeat still alive would show in the value.
    frame_at(start + 700);
    frame_at(start + 1500);
    EXPECT_EQ(now(), 55) << "the release ends the repeat";
    EXPECT_EQ(bar->repeat_kind, WM_SCROLL_NONE);

    // The "less" button at the bottom steps the other way.
    bench.move_mouse(110, 395);
    BENCH_CLOCK::now_ms = start + 2000;
    bench.button(SDL_BUTTON_LEFT, true);
    frame_at(start + 2000);
    EXPECT_EQ(now(), 54);
    bench.button(SDL_BUTTON_LEFT, false);
    frame_at(start + 2010);
}

TEST_F(ScrollBar, DragWithinTwoPixelsOfAnEndGivesThatEndExactly)
{
    // A range that does not divide the travel, so that only the snap gives
    // the exact ends.
    struct CASE {
        int32_t type;
        int32_t offset_from_start;  // where the thumb's grabbed edge is dragged, from track_start
        // The near end is the top or the left. It means the maximum on a vertical bar and the
        // minimum on a horizontal one, which is why the same offset expects 997 in one case and 0
        // in another.
        bool to_far_end;
        int32_t expected;
    } const cases[] = {
        {WM_SCROLLBAR_HORIZONTAL, 1, false, 0},       {WM_SCROLLBAR_HORIZONTAL, -1, true, 997},
        {WM_SCROLLBAR_VERTICAL, 1, false, 997},       {WM_SCROLLBAR_VERTICAL, -1, true, 0},
        {WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS, 1, false, 0},
        {WM_SCROLLBAR_VERTICAL_WITH_BUTTONS, -1, true, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.to_far_end ? " far end" : " near end"));
        set_range(0, 997, 500);
        const bool vertical = c.type >= WM_SCROLLBAR_VERTICAL;
        WM_SCROLLBAR* bar = vertical ? make_bar(c.type, 300, 100, 319, 400) : make_bar(c.type, 300, 100, 600, 119);
        int32_t first = 0, end = 0;
        bar->thumb_span(&first, &end);
        // Grabbed on its edge pixel (the thumb's top or right end), so the
        // bar takes the mouse itself as the thumb's place.
        const int32_t grab = vertical ? first : end - 1;
        vertical ? bench.move_mouse(310, grab) : bench.move_mouse(grab, 110);
        bench.button(SDL_BUTTON_LEFT, true);
        bench.frame();
        // An assertion that ends the test, because the moves below say nothing about snapping
        // unless the press took hold of the thumb.
        ASSERT_TRUE(bar->dragging);
        EXPECT_EQ(bar->grab_offset, 0);
        const int32_t along =
            c.to_far_end ? bar->track_start + bar->track_length + c.offset_from_start : bar->track_start + c.offset_from_start;
        vertical ? bench.move_mouse(310, along) : bench.move_mouse(along, 110);
        bench.frame();
        EXPECT_EQ(now(), c.expected);
        // Three pixels in is no longer snapped.
        const int32_t inside = c.to_far_end ? along - 2 : along + 2;
        vertical ? bench.move_mouse(310, inside) : bench.move_mouse(inside, 110);
        bench.frame();
        EXPECT_NE(now(), c.expected);
        bench.button(SDL_BUTTON_LEFT, false);
        bench.frame();
        EXPECT_FALSE(bar->dragging);
        // The next case puts its bar over the same pixels and on the same parameter, so this one
        // must leave the area first.
        wm_areas[WM_AREA_CONTENT]->remove_child(bar, true, false);
    }
}

// Both bars have 290 pixels of travel. The vertical thumb starts at 100 + (100 - value) * 290 /
// 100 and the horizontal one at 200 + value * 290 / 100, so a value of 50 puts them at 245 and
// 345.
TEST_F(ScrollBar, ThumbStandsForTheValueWithTheMaximumAtTheTopAndTheMinimumAtTheLeft)
{
    WM_SCROLLBAR* vertical = make_bar(WM_SCROLLBAR_VERTICAL, 100, 100, 119, 399);
    WM_SCROLLBAR* horizontal = make_bar(WM_SCROLLBAR_HORIZONTAL, 200, 100, 499, 119);
    struct {
        int32_t value;
        int32_t vertical_top;
        int32_t horizontal_left;
    } const cases[] = {{100, 100, 490}, {0, 390, 200}, {50, 245, 345}};
    for (const auto& c : cases) {
        value.set_int(PARAMETER_VALUE, c.value);
        int32_t first = 0, end = 0;
        vertical->thumb_span(&first, &end);
        EXPECT_EQ(first, c.vertical_top) << "value " << c.value;
        EXPECT_EQ(end - first, 10);
        horizontal->thumb_span(&first, &end);
        EXPECT_EQ(first, c.horizontal_left) << "value " << c.value;
    }
}

// With a thumb of 10 and buttons of 15 the least length is 40. Corners are inclusive, so 100 to
// 139 is exactly 40 and keeps the buttons, while 100 to 138 is one short.
TEST_F(ScrollBar, TypesWithButtonsTooShortForThemLoseTheButtons)
{
    struct {
        int32_t type;
        int16_t x2, y2;
        int32_t becomes;
    } const cases[] = {
        {WM_SCROLLBAR_VERTICAL_WITH_BUTTONS, 119, 138, WM_SCROLLBAR_VERTICAL},     // 39 < 10 + 2 * 15
        {WM_SCROLLBAR_VERTICAL_WITH_BUTTONS, 119, 139, WM_SCROLLBAR_VERTICAL_WITH_BUTTONS},
        {WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS, 138, 119, WM_SCROLLBAR_HORIZONTAL},
        {WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS, 139, 119, WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS},
    };
    for (const auto& c : cases) {
        WM_SCROLLBAR* bar = make_bar(c.type, 100, 100, c.x2, c.y2);
        EXPECT_EQ(bar->type, c.becomes);
        wm_areas[WM_AREA_CONTENT]->remove_child(bar, true, false);
    }

    // A short type 3 bar then acts as a type 2 bar: a press at its top is on
    // the track above the thumb (a page), not on a button (a line).
    set_range(0, 100, 0);
    WM_SCROLLBAR* bar = make_bar(WM_SCROLLBAR_VERTICAL_WITH_BUTTONS, 100, 100, 119, 130);
    // The two steps differ so that the result tells which one ran: 7 for a page, 1 for a line. At
    // value 0 the thumb fills 121 to 130, which leaves the press at 101 on the track above it.
    bar->page_step = 7;
    bar->line_step = 1;
    EXPECT_EQ(bar->track_start, 100);
    EXPECT_EQ(bar->track_length, 31 - 10);
    bench.move_mouse(110, 101);
    bench.button(SDL_BUTTON_LEFT, true);
    bench.frame();
    bench.button(SDL_BUTTON_LEFT, false);
    bench.frame();
    EXPECT_EQ(now(), 7);
}

// Control also turns an arrow key from a line step into a page step: from 50, Up gives 51 and
// Control with Up gives 60.
TEST_F(ScrollBar, HomeAndEndNeedControlOnlyOnAVerticalBar)
{
    struct CASE {
        int32_t type;
        bool control;
        SDL_Keycode key;
        int32_t expected;
        bool consumed;
    } const cases[] = {
        {WM_SCROLLBAR_VERTICAL, true, SDLK_HOME, 100, true},
        {WM_SCROLLBAR_VERTICAL, false, SDLK_HOME, 50, false},
        {WM_SCROLLBAR_VERTICAL, true, SDLK_END, 0, true},
        {WM_SCROLLBAR_VERTICAL, false, SDLK_END, 50, false},
        {WM_SCROLLBAR_HORIZONTAL, false, SDLK_HOME, 0, true},
        {WM_SCROLLBAR_HORIZONTAL, false, SDLK_END, 100, true},
        {WM_SCROLLBAR_VERTICAL, false, SDLK_UP, 51, true},
        {WM_SCROLLBAR_VERTICAL, true, SDLK_UP, 60, true},
        {WM_SCROLLBAR_VERTICAL, false, SDLK_PAGEDOWN, 40, true},
        {WM_SCROLLBAR_HORIZONTAL, false, SDLK_RIGHT, 51, true},
        {WM_SCROLLBAR_HORIZONTAL, true, SDLK_LEFT, 40, true},
        {WM_SCROLLBAR_HORIZONTAL, false, SDLK_UP, 50, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " key " << c.key << (c.control ? " with Control" : ""));
        set_range(0, 100, 50);
        WM_SCROLLBAR* bar = c.type == WM_SCROLLBAR_VERTICAL ? make_bar(c.type, 100, 100, 119, 399)
                                                            : make_bar(c.type, 100, 100, 399, 119);
        bar->page_step = 10;
        // The keys go to the object with the focus, so the bar must hold it before any key is
        // sent.
        bar->take_focus();
        ASSERT_EQ(wm_state.focus, bar);
        // Control goes down before the key and comes up after the frame, so that it is held while
        // the bar handles the key.
        if (c.control)
            bench.key(SDLK_LCTRL, true);
        bench.key(c.key, true);
        bench.frame();
        bench.key(c.key, false);
        if (c.control)
            bench.key(SDLK_LCTRL, false);
        EXPECT_EQ(now(), c.expected);
        // A key the bar uses is cleared from last_key to -1; one it does not use stays there. This
        // separates an ignored key from one that was handled without moving the value.
        EXPECT_EQ(last_key == -1, c.consumed);
        // An ignored key would otherwise still be waiting when the next case's bar gets the focus.
        last_key = -1;
        wm_areas[WM_AREA_CONTENT]->remove_child(bar, true, false);
    }
}

TEST_F(ScrollBar, AChangeFromOutsideIsReportedOnceAndRedraws)
{
    make_bar(WM_SCROLLBAR_VERTICAL, 100, 100, 119, 399);
    bench.frame();
    EXPECT_EQ(reports, 0) << "nothing changed yet";
    wm_clear_dirty_rects();
    value.set_int(PARAMETER_VALUE, 70);
    bench.frame();
    EXPECT_EQ(reports, 1);
    // Two more frames with the value at rest show that the new value is remembered after its
    // report and is not reported again.
    bench.frame();
    bench.frame();
    EXPECT_EQ(reports, 1);
    // A value the parameter holds at its maximum is one change.
    value.set_int(PARAMETER_VALUE, 1000);
    bench.frame();
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(now(), 100);
}

TEST_F(ScrollBar, WheelOverTheBarMovesByTheWheelStep)
{
    WM_SCROLLBAR* bar = make_bar(WM_SCROLLBAR_VERTICAL, 100, 100, 119, 399);
    bar->wheel_step = 3;
    bench.move_mouse(110, 200);
    // This frame settles the bar as the wheel target before the wheel turns, because wm_take_wheel
    // drops the steps gathered earlier.
    bench.frame();
    EXPECT_EQ(wm_wheel_target, bar);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise amount is filled in; the whole-number field stays 0. Two steps of 3 units
    // take 50 to 56 in one frame and count as one report, and one step back gives 53.
    wheel.wheel.preciseY = 2.0f;
    bench.send(wheel);
    bench.frame();
    EXPECT_EQ(now(), 56);
    wheel.wheel.preciseY = -1.0f;
    bench.send(wheel);
    bench.frame();
    EXPECT_EQ(now(), 53);
    EXPECT_EQ(reports, 2);
}

// Without a range, or with a thumb as long as the whole travel, the thumb's
// formulas would divide by zero.
TEST_F(ScrollBar, NoRangeOrNoTravelNeverDividesByZero)
{
    set_range(40, 40, 40);
    WM_SCROLLBAR* bar = make_bar(WM_SCROLLBAR_VERTICAL, 100, 100, 119, 399);
    int32_t first = 0, end = 0;
    bar->thumb_span(&first, &end);
    EXPECT_EQ(first, bar->track_start) << "the thumb rests at the start";
    // Forces a paint as well, since painting places the thumb by the same span.
    wm_invalidate_all(nullptr);
    bench.frame();
    bench.move_mouse(110, first);
    bench.button(SDL_BUTTON_LEFT, true);
    bench.frame();
    bench.move_mouse(110, 300);
    bench.frame();
    EXPECT_EQ(now(), 40) << "a drag gives the maximum, which is all there is";
    bench.button(SDL_BUTTON_LEFT, false);
    bench.frame();

    // The thumb fills the bar: no travel, and a drag changes nothing.
    set_range(0, 100, 30);
    // A thumb of 300 on a bar of 300 pixels leaves a travel of exactly 0.
    style.scrollbar_slider_width = 300;
    WM_SCROLLBAR* full = make_bar(WM_SCROLLBAR_VERTICAL, 200, 100, 219, 399);
    EXPECT_EQ(full->track_length, 0);
    wm_invalidate_all(nullptr);
    bench.frame();
    bench.move_mouse(210, 150);
    bench.button(SDL_BUTTON_LEFT, true);
    bench.frame();
    bench.move_mouse(210, 390);
    bench.frame();
    EXPECT_EQ(now(), 30);
    bench.button(SDL_BUTTON_LEFT, false);
    bench.frame();

    // A thumb longer than the travel leaves a negative one; still nothing.
    full->thumb_length = 400;
    // The travel is a stored result, so a new thumb length counts only after this call. Here it
    // becomes 300 - 400 = -100.
    full->update_geometry();
    EXPECT_LT(full->track_length, 0);
    bench.move_mouse(210, 150);
    bench.button(SDL_BUTTON_LEFT, true);
    bench.frame();
    bench.move_mouse(210, 100);
    bench.frame();
    EXPECT_EQ(now(), 30);
    bench.button(SDL_BUTTON_LEFT, false);
    bench.frame();
}

TEST_F(ScrollBar, BadSetUpIsRepairedAndAMissingValueMakesAnInertBar)
{
    // Corners swapped, a thumb below 4, a bar 1 pixel wide.
    style.scrollbar_slider_width = 1;
    style.ssef_flags = 0;
    // This bar is a local object that never joins an area. Its equal x corners give a width of 1,
    // which is raised to 3, and the swapped y corners give 300 - 100 + 1 = 201.
    WM_SCROLLBAR bar(nullptr, &style, 130, 300, 130, 100, &value, nullptr);
    EXPECT_EQ(bar.x, 130);
    EXPECT_EQ(bar.y, 100);
    EXPECT_EQ(bar.width, 3);
    EXPECT_EQ(bar.height, 201);
    EXPECT_EQ(bar.thumb_length, 4);
    // The type is a plain public field, so a number outside the four types can get in;
    // update_geometry turns it into the vertical type.
    bar.type = 9;
    bar.update_geometry();
    EXPECT_EQ(bar.type, WM_SCROLLBAR_VERTICAL);

    auto* inert = new WM_SCROLLBAR(&count_report, &style, 100, 100, 119, 399, nullptr, nullptr);
    wm_areas[WM_AREA_CONTENT]->add_child(inert, false);
    bench.move_mouse(110, 200);
    bench.button(SDL_BUTTON_LEFT, true);
    wm_invalidate_all(nullptr);
    bench.frame();
    bench.button(SDL_BUTTON_LEFT, false);
    bench.frame();
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(inert->dragging);
}

// The gallery's entry: the four types side by side, nothing painted outside
// them, then a click on each centre, Tab, Enter and Escape.
TEST_F(ScrollBar, GalleryFourTypes)
{
    struct {
        int32_t type;
        int16_t x1, y1, x2, y2;
    } const bars[] = {
        {WM_SCROLLBAR_HORIZONTAL, 20, 80, 219, 95},
        {WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS, 20, 110, 219, 125},
        {WM_SCROLLBAR_VERTICAL, 240, 80, 255, 279},
        {WM_SCROLLBAR_VERTICAL_WITH_BUTTONS, 270, 80, 285, 279},
    };
    // Each bar needs its own parameter. On a shared one, a click on one bar would be an outside
    // change to the other three, and they would report it too.
    PARAMETER values[4];
    WM_SCROLLBAR* made[4] = {};
    style.active_colour = 0xFF7F95B0u;
    style.scrollbar_slider_width = 24;
    style.shading_flags = 0xFF;
    style.ssf_flags = SSF_VFADING;
    for (int32_t i = 0; i < 4; ++i) {
        values[i].set_type(PARAMETER_INT32);
        values[i].set_int(PARAMETER_MAXIMUM, 100);
        values[i].set_int(PARAMETER_VALUE, 30);
        made[i] = make_bar(bars[i].type, bars[i].x1, bars[i].y1, bars[i].x2, bars[i].y2);
        made[i]->value = &values[i];
        // The bar was built on the fixture's value of 50. A remembered 50 beside a bound 30 would
        // look like a change from outside and add to the reports counted below.
        made[i]->last_value = 30;
    }
    wm_invalidate_all(nullptr);
    // Everything starts as opaque black and is then drawn afresh, so any other colour outside the
    // four rectangles was painted by this frame.
    screen_image.clear(0xFF000000u, true);
    bench.frame();
    EXPECT_TRUE(bench.snapshot("scrollbar_four_types"));
    for (int32_t py = 0; py < 400; ++py) {
        for (int32_t px = 0; px < 400; ++px) {
            bool inside = false;
            for (const auto& b : bars)
                inside = inside || (px >= b.x1 && px <= b.x2 && py >= b.y1 && py <= b.y2);
            if (!inside) {
                // Stops at the first wrong pixel instead of reporting thousands of them.
                ASSERT_EQ(bench.pixel(px, py), 0xFF000000u) << "painted outside at " << px << ", " << py;
            }
        }
    }

    // A click on each centre lands on the track beside the thumb (value 30 of
    // 100): one page step, one report each.
    for (int32_t i = 0; i < 4; ++i) {
        // On the first bar the travel is 200 - 24 = 176 pixels, so the thumb at 30 covers about 72
        // to 96 and the centre, 119, is past it. On the third it covers about 203 to 227, below
        // the centre at 179.
        bench.move_mouse((bars[i].x1 + bars[i].x2) / 2, (bars[i].y1 + bars[i].y2) / 2);
        bench.button(SDL_BUTTON_LEFT, true);
        bench.frame();
        bench.button(SDL_BUTTON_LEFT, false);
        bench.frame();
    }
    EXPECT_EQ(reports, 4);
    EXPECT_EQ(wm_state.focus, made[3]) << "the last bar pressed holds the focus";
    for (SDL_Keycode key : {SDLK_TAB, SDLK_RETURN, SDLK_ESCAPE}) {
        bench.press(key);
        bench.frame();
    }
    EXPECT_EQ(reports, 4) << "Tab, Enter and Escape change no value";
}

}  // namespace
