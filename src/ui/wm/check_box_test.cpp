/*
 * Drives a check box with simulated mouse and key input and checks its layout, state and calls to
 * the owner. The fixture places one check box in the content area, and `count_toggles` adds to
 * `toggles` through `user_data`, so a test can tell a toggle that reached the owner from a silent
 * change. The last test builds its check box without the fixture.
 */
#include "ui/wm/check_box.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/image.h"
#include "ui/wm/button.h"
#include "ui/wm/frames.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

int32_t count_toggles(WM_SCREEN_OBJECT* object, void* user_data, int32_t code)
{
    EXPECT_TRUE(object->has_kind(WM_KIND_CHECK_BOX));
    EXPECT_EQ(code, 42);
    ++*static_cast<int32_t*>(user_data);
    return 0;
}

class CheckBoxOnBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Explicit font sizes keep the expected numbers independent of the screen's own font.
        style.font_x_sz = 12;
        style.font_y_sz = 14;
        style.shading_type = 6;  // 2 lines
        check = new WM_CHECK_BOX(&style, 100, 100, "Use the designated hitter", count_toggles, &toggles, 42);
        wm_areas[WM_AREA_CONTENT]->add_child(check, false);
    }
    // Runs a frame after the move, the press and the release, so each is handled before the next
    // one is sent.
    void click(int32_t x, int32_t y)
    {
        WM_TEST_BENCH::move_mouse(x, y);
        bench.frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        bench.frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        bench.frame();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    WM_TEST_BENCH bench;
    WM_STYLE_SET style;
    WM_CHECK_BOX* check = nullptr;
    int32_t toggles = 0;
};

TEST_F(CheckBoxOnBench, TheBoxAndTheLabelAreSizedFromTheFontAndFrame)
{
    // max(12 + 4, 10) = 16 across, max(14 + 4, 10) = 18 down.
    EXPECT_EQ(check->gap, 6);
    EXPECT_EQ(check->box->x, 101);
    EXPECT_EQ(check->box->y, 101);
    EXPECT_EQ(check->box->width, 16 - 3);
    EXPECT_EQ(check->box->height, 18 - 3);
    EXPECT_EQ(check->label->x, 100 + 13 + 6);
    EXPECT_EQ(check->label->height, 18);
    EXPECT_EQ(check->width, 13 + 6 + check->label->width);
    EXPECT_EQ(check->height, 18);
    EXPECT_TRUE(check->box->focusable);
    EXPECT_TRUE(check->accepts_focus());

    // The box becomes a square two less than the new height, and the label gets what is left after
    // the gap and the full height.
    check->resize(200, 20, true);
    EXPECT_EQ(check->box->width, 18);
    EXPECT_EQ(check->box->height, 18);
    EXPECT_EQ(check->label->width, 200 - 6 - 20);
    EXPECT_EQ(check->label->x, 100 + 6 + 20);
}

TEST_F(CheckBoxOnBench, AClickOnTheBoxOrOnItsLabelTogglesAndTellsTheOwner)
{
    struct CASE {
        const char* where;
        int32_t x, y;
        bool checked;
    };
    // The box covers 101 to 113 across and the label starts at 119. The order matters, as each
    // click flips the state left by the one before.
    const CASE cases[] = {
        {"box", 107, 108, true},
        {"label", 125, 108, false},
        {"label again", 140, 110, true},
        {"box again", 105, 105, false},
    };
    int32_t expected = 0;
    for (const CASE& c : cases) {
        click(c.x, c.y);
        ++expected;
        EXPECT_EQ(check->is_checked(), c.checked) << c.where;
        EXPECT_EQ(toggles, expected) << c.where;
        EXPECT_STREQ(check->box->get_text(), c.checked ? "X" : " ") << c.where;
        EXPECT_EQ(check->box->user_value, c.checked ? 1 : 0) << c.where << ": a checked box is drawn active";
    }
    click(400, 400);
    EXPECT_EQ(toggles, expected) << "a click elsewhere changes nothing";
    EXPECT_EQ(wm_object_at(125, 108), check) << "the check box stands for both halves";
}

TEST_F(CheckBoxOnBench, SetCheckedChangesTheStateWithoutTellingAndReturnOnTheBoxToggles)
{
    check->set_checked(true);
    EXPECT_TRUE(check->is_checked());
    EXPECT_STREQ(check->box->get_text(), "X");
    check->set_checked(false);
    EXPECT_STREQ(check->box->get_text(), " ");
    EXPECT_EQ(toggles, 0);

    // The Return key goes to the object with the focus, so the box takes it first. Press and
    // release together must count as one toggle.
    check->box->take_focus();
    bench.frame();
    WM_TEST_BENCH::key(SDLK_RETURN, true);
    bench.frame();
    WM_TEST_BENCH::key(SDLK_RETURN, false);
    bench.frame();
    EXPECT_TRUE(check->is_checked());
    EXPECT_EQ(toggles, 1);
}

// Disabled, neither half takes a click, the Return key or the focus, and a
// half that was held down is let go; enabled again, it toggles as before.
TEST_F(CheckBoxOnBench, ADisabledBoxTakesNoClickOnEitherHalf)
{
    // Set by hand to stand for a button held down at the moment of disabling.
    check->box->pressed = true;
    check->set_enabled(false);
    EXPECT_FALSE(check->is_enabled());
    EXPECT_FALSE(check->box->enabled);
    EXPECT_FALSE(check->label->enabled);
    EXPECT_FALSE(check->box->pressed);
    EXPECT_FALSE(check->accepts_focus());
    click(107, 108);
    click(125, 108);
    EXPECT_EQ(toggles, 0);
    EXPECT_FALSE(check->is_checked());

    check->set_enabled(true);
    EXPECT_TRUE(check->accepts_focus());
    // A count of 1 here also shows that the two clicks made while disabled were dropped, not kept
    // for later.
    click(125, 108);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(check->is_checked());
}

TEST(CheckBoxBuilt, ANullStyleGivesAHiddenWorkingBox)
{
    int32_t toggles = 0;
    WM_CHECK_BOX check(nullptr, 0, 0, nullptr, count_toggles, &toggles, 42);
    EXPECT_FALSE(check.shown);
    EXPECT_FALSE(check.box->shown);
    // The 0 is what `count_toggles` returns, passed back through `toggle()`.
    EXPECT_EQ(check.toggle(), 0);
    EXPECT_TRUE(check.is_checked());
    EXPECT_EQ(toggles, 1);
}

}  // namespace
