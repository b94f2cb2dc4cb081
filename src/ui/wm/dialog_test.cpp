/*
 * Exercises a dialog inside a simulated window manager, checking its state fields, the pixels it
 * leaves on the canvas and whether it has been deleted. The fixture puts a plain coloured page
 * below the dialog and freezes the clock. A timed test therefore runs in a set order: trigger a
 * fade or slide, pump frames until it has taken its start time, then jump the clock to a chosen
 * offset and pump two more. Dialogs given to the popup list are closed or removed through it, and
 * a shared counter reveals deletion; tests that need no frames build the dialog on the stack
 * instead.
 */
#include "ui/wm/dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/font.h"
#include "ui/wm/button.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BOX;
using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

constexpr uint32_t page_colour = 0xFFF0E0C0u;
constexpr uint32_t dialog_colour = 0xFF3060A0u;
// The resting rectangle covers 300 to 499 across and 200 to 349 down, so the often probed point
// (400, 275) is its centre, well clear of the frame.
constexpr int16_t dialog_x = 300, dialog_y = 200, dialog_width = 200, dialog_height = 150;

// A dialog that tells when it is deleted.
class COUNTED_DIALOG : public WM_DIALOG {
public:
    COUNTED_DIALOG(const WM_STYLE_SET* style, const WM_DIALOG_ANIMATION* animation, int32_t* deleted_count,
                   const char* title = nullptr)
        : WM_DIALOG(style, dialog_x, dialog_y, dialog_width, dialog_height, title, nullptr, nullptr, animation),
          deleted(deleted_count)
    {
    }
    ~COUNTED_DIALOG() override
    {
        // A null counter is accepted and simply leaves the deletion uncounted.
        if (deleted)
            ++*deleted;
    }
    int32_t* deleted;
};

// Measures how far a pixel is from grey: equal red, green and blue give 0, while the page colour
// gives 0xF0 - 0xC0 = 48. Alpha is left out.
int32_t channel_spread(uint32_t pixel)
{
    const int32_t r = int32_t(pixel >> 16 & 0xFF), g = int32_t(pixel >> 8 & 0xFF), b = int32_t(pixel & 0xFF);
    return std::max({r, g, b}) - std::min({r, g, b});
}

// Compares blue, green and red separately, each within the tolerance, and ignores alpha. Blending
// rounds, so an exact comparison would be too strict for a half-faded pixel.
bool near_colour(uint32_t a, uint32_t b, int32_t tolerance)
{
    for (int32_t shift = 0; shift <= 16; shift += 8) {
        // Both channels become signed before the subtraction; unsigned operands would wrap to a
        // huge value whenever the second is larger.
        if (std::abs(int32_t(a >> shift & 0xFF) - int32_t(b >> shift & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

class Dialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        style.bg_colour = dialog_colour;
        style.shading_type = 4;
        style.shading_flags = 15;  // square corners: the corner pixels are the fill too
        // Greying is a global switch. Left on, it would turn the page grey behind a dialog and
        // break the comparisons with the page colour, so it is cleared before and after each test.
        wm_dialog_greying = false;
        // The clock stands still; each test moves it.
        bench.step_clock(0);
        // The page spans rows 60 to 707, so it lies behind the whole resting rectangle and also
        // supplies the points probed outside it.
        page = new BOX(0, 60, 1024, 648, page_colour);
        wm_areas[WM_AREA_CONTENT]->add_child(page, false);
    }
    void TearDown() override { wm_dialog_greying = false; }

    // Opens a dialog the way the program does, through the popup list, and redraws everything so
    // that the next frame paints it. After a close with a non-zero result has finished, the
    // returned pointer is dangling: check the deletion counter before using it again.
    COUNTED_DIALOG* open(uint16_t flags, const char* title = nullptr)
    {
        WM_DIALOG_ANIMATION animation;
        animation.flags = flags;
        auto* dialog = new COUNTED_DIALOG(&style, &animation, &deleted, title);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        wm_invalidate_all(nullptr);
        return dialog;
    }
    // Frames until the running fade or slide has taken its start time.
    static void until_started(WM_DIALOG* dialog)
    {
        // Zero in animation_start means the start time has not been taken yet. The limit of six
        // frames makes an animation that fails to start show up as a failed check instead of an
        // endless loop.
        for (int32_t i = 0; i < 6 && dialog->animation_start == 0; ++i)
            WM_TEST_BENCH::frame();
    }
    // Two frames at the time: exactly one of them steps the animation.
    static void frames_at(uint32_t time)
    {
        // The clock moves first, so whichever of the two frames does the step computes its place
        // from the new time.
        BENCH_CLOCK::now_ms = time;
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    bool in_popups(const WM_DIALOG* dialog) const { return wm_state.popups.contains(dialog); }

    WM_TEST_BENCH bench;
    WM_STYLE_SET style;
    BOX* page = nullptr;
    int32_t deleted = 0;
};

// ---- Layout ------------------------------------------------------------------------------

TEST_F(Dialog, TitleAndClientAreaFollowTheGaps)
{
    // A gap of -1 means unset. For titled cases cy and ch hold -1 as well, but there it means not
    // compared: they depend on the height of the title label, which is known only after layout.
    struct CASE {
        const char* name;
        int32_t shading_type;
        int16_t left, right, top, bottom;              // border gaps
        int16_t client_left, client_right, title_gap, client_bottom;
        bool titled;
        // expected client area relative to the dialog, and title width
        int32_t cx, cy, cw, ch, title_width;
    };
    // Style 4 frames are one line thick, style 9 four.
    const CASE cases[] = {
        {"all unset, untitled, thin frame", 4, -1, -1, -1, -1, -1, -1, -1, -1, false, 1, 1, 198, 148, 0},
        {"all unset, untitled, thick frame", 9, -1, -1, -1, -1, -1, -1, -1, -1, false, 4, 4, 192, 142, 0},
        {"explicit gaps and margins", 4, 3, 5, 7, 9, 10, 20, 6, 30, false, 13, 7, 162, 104, 0},
        {"titled, unset title gap is the thickness", 9, -1, -1, -1, -1, -1, -1, -1, -1, true, 4, -1, 192, -1, 192},
        {"titled, explicit gaps", 4, 2, 3, 4, 5, 6, 7, 8, 9, true, 8, -1, 182, -1, 195},
    };
    for (const CASE& c : cases) {
        WM_STYLE_SET background;
        background.shading_type = c.shading_type;
        background.border_left_gap = c.left;
        background.border_right_gap = c.right;
        background.border_top_gap = c.top;
        background.border_bottom_gap = c.bottom;
        background.cell_left_gap = c.client_left;
        background.cell_right_gap = c.client_right;
        background.cell_top_gap = c.title_gap;
        background.cell_bottom_gap = c.client_bottom;
        // This dialog stays out of the popup list and lives for one pass of the loop; layout is
        // complete after construction, so no frame is needed.
        WM_DIALOG dialog(&background, 100, 50, 200, 150, c.titled ? "Trade offer" : nullptr, nullptr, nullptr,
                         nullptr);
        ASSERT_NE(dialog.client_area, nullptr) << c.name;
        const WM_SCREEN_OBJECT& client = *dialog.client_area;
        EXPECT_EQ(client.x - 100, c.cx) << c.name;
        EXPECT_EQ(client.width, c.cw) << c.name;
        if (!c.titled) {
            EXPECT_EQ(dialog.title_label, nullptr) << c.name;
            EXPECT_STREQ(dialog.get_title(), "") << c.name;
            EXPECT_EQ(client.y - 50, c.cy) << c.name;
            EXPECT_EQ(client.height, c.ch) << c.name;
            continue;
        }
        ASSERT_NE(dialog.title_label, nullptr) << c.name;
        const WM_SCREEN_OBJECT& title = *static_cast<WM_SCREEN_OBJECT*>(dialog.title_label);
        // Rebuilds the expected defaults: unset border gaps and an unset title gap fall back to
        // the frame thickness, but an unset client margin is 0. Mixing up the two defaults would
        // shift the client area by one line on a thin frame and by four on a thick one.
        const int32_t thickness = wm_frame_thickness(c.shading_type);
        const int32_t top = c.top == -1 ? thickness : c.top;
        const int32_t bottom = c.bottom == -1 ? thickness : c.bottom;
        const int32_t gap = c.title_gap == -1 ? thickness : c.title_gap;
        const int32_t client_bottom = c.client_bottom == -1 ? 0 : c.client_bottom;
        EXPECT_EQ(title.x - 100, c.left == -1 ? thickness : c.left) << c.name;
        EXPECT_EQ(title.y - 50, top) << c.name;
        EXPECT_EQ(title.width, c.title_width) << c.name;
        EXPECT_GT(title.height, 0) << c.name;
        EXPECT_EQ(client.y - 50, top + title.height + gap) << c.name;
        // The client area gets what the title, the gap below it, the borders and the bottom margin
        // leave of the 150 rows, so a taller title makes it shorter.
        EXPECT_EQ(client.height, 150 - title.height - gap - top - client_bottom - bottom) << c.name;
        EXPECT_STREQ(dialog.get_title(), "Trade offer") << c.name;
    }
}

// One dialog goes through all the steps, so each expectation builds on the last. Centring gives
// (412, 334); the one-line frame takes 2 from each new size; after the move the client area starts
// at (11, 21), which puts a child added at 5 on x = 16.
TEST_F(Dialog, CentresOnMinusOneAndKeepsTheLayoutOnResizeAndMove)
{
    WM_DIALOG dialog(&style, -1, -1, 200, 100, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(dialog.x, (1024 - 200) / 2);
    EXPECT_EQ(dialog.y, (768 - 100) / 2);
    EXPECT_TRUE(dialog.has_kind(WM_KIND_DIALOG));
    dialog.resize(300, 240, true);
    EXPECT_EQ(dialog.client_area->width, 298);
    EXPECT_EQ(dialog.client_area->height, 238);
    dialog.move_to(10, 20);
    EXPECT_EQ(dialog.client_area->x, 11);
    EXPECT_EQ(dialog.client_area->y, 21);
    // Widgets go into the client area, placed relative to it.
    auto* child = new BOX(5, 5, 10, 10, 0xFF00FF00u);
    dialog.add_child(child, true);
    EXPECT_TRUE(dialog.client_area->children.contains(child));
    EXPECT_EQ(child->x, 16);
    // An absurd size never crashes and leaves no negative client area.
    dialog.resize(-50, 3, true);
    // The negative width is clamped to 0, yet the client area keeps at least one column, so code
    // working with its width does not meet zero or less.
    EXPECT_EQ(dialog.width, 0);
    EXPECT_GE(dialog.client_area->width, 1);
}

// ---- Fades -------------------------------------------------------------------------------

TEST_F(Dialog, WithoutFadeFlagsItIsOpaqueAtOnceAndGoneAtOnce)
{
    COUNTED_DIALOG* dialog = open(0);
    bench.frame();
    EXPECT_EQ(dialog->alpha, 255);
    EXPECT_EQ(bench.pixel(400, 275), dialog_colour);
    // With no fade flag the alpha drops inside this call. The hidden state is checked only after
    // two frames, enough for one timed step.
    WM_DIALOG::end_dialog(dialog, 0);
    EXPECT_EQ(dialog->alpha, 0) << "gone before any frame";
    bench.frame();
    bench.frame();
    EXPECT_FALSE(dialog->shown);
    EXPECT_TRUE(in_popups(dialog)) << "result 0: hidden, kept for its owner";
    EXPECT_EQ(bench.pixel(400, 275), page_colour);
    EXPECT_EQ(deleted, 0);
}

TEST_F(Dialog, FadesInAndOutByElapsedTime)
{
    COUNTED_DIALOG* dialog = open(WM_DIALOG_FADE_IN | WM_DIALOG_FADE_OUT);
    EXPECT_EQ(dialog->alpha, 0);
    bench.frame();
    EXPECT_EQ(bench.pixel(400, 275), page_colour) << "invisible at the first draw";
    until_started(dialog);
    const uint32_t start = dialog->animation_start;
    // Guards the offsets below: if the start time were still 0, start + 150 would no longer mean
    // halfway through the fade.
    ASSERT_NE(start, 0u);

    frames_at(start + 150);
    // Half of 300 ms gives 255 * 150 / 300 = 127.5, hence 127 with a tolerance of 1. The closing
    // fade runs down from 255 and so reaches about 128 at its own halfway point.
    EXPECT_NEAR(dialog->alpha, 127, 1);
    // Half the dialog over the page, drawn through the composite image.
    const uint32_t half = blend_pixel(dialog_colour, page_colour, 127);
    EXPECT_TRUE(near_colour(bench.pixel(400, 275), half, 3)) << std::hex << bench.pixel(400, 275);
    frames_at(start + 300);
    EXPECT_EQ(dialog->alpha, 255);
    EXPECT_EQ(bench.pixel(400, 275), dialog_colour);

    // A frame rate that steps only now and then still ends on time.
    WM_DIALOG::end_dialog(dialog, 1);
    EXPECT_EQ(dialog->alpha, 255) << "fades, does not jump";
    until_started(dialog);
    const uint32_t close_start = dialog->animation_start;
    frames_at(close_start + 150);
    EXPECT_NEAR(dialog->alpha, 128, 1);
    EXPECT_EQ(deleted, 0);
    frames_at(close_start + 300);
    // One more frame leaves time for the deletion and for repainting the page where the dialog
    // stood.
    bench.frame();
    EXPECT_EQ(deleted, 1) << "a non-zero result deletes it after the fade";
    EXPECT_EQ(bench.pixel(400, 275), page_colour);
}

TEST_F(Dialog, FadeToJumpsUnlessItsFlagIsSet)
{
    struct CASE {
        const char* name;
        uint16_t flags;
        uint8_t from, to;
        bool jumps;
        uint32_t duration;
    };
    // The duration follows the two alphas, not the flags: 300 ms when either end is 0, 1000 ms
    // between two visible values such as 192 and 255. Several jumping cases carry a flag for a
    // different fade, which shows that only the flag matching the direction and range counts.
    const CASE cases[] = {
        {"in without 0x1", 0, 0, 255, true, 300},
        {"in with 0x1", WM_DIALOG_FADE_IN, 0, 255, false, 300},
        {"up without 0x8", WM_DIALOG_FADE_IN, 192, 255, true, 1000},
        {"up with 0x8", WM_DIALOG_FADE_UP, 192, 255, false, 1000},
        {"out without 0x2", WM_DIALOG_FADE_DOWN, 255, 0, true, 300},
        {"out with 0x2", WM_DIALOG_FADE_OUT, 255, 0, false, 300},
        {"down without 0x4", WM_DIALOG_FADE_OUT, 255, 192, true, 1000},
        {"down with 0x4", WM_DIALOG_FADE_DOWN, 255, 192, false, 1000},
    };
    for (const CASE& c : cases) {
        WM_DIALOG_ANIMATION animation;
        animation.flags = c.flags;
        WM_DIALOG dialog(&style, 10, 10, 50, 50, nullptr, nullptr, nullptr, &animation);
        dialog.alpha = c.from;
        dialog.fade_to(c.to);
        EXPECT_EQ(dialog.alpha, c.jumps ? c.to : c.from) << c.name;
        EXPECT_EQ(dialog.target_alpha, c.to) << c.name;
        EXPECT_EQ(dialog.current_duration, c.duration) << c.name;
        // The first call may already have jumped to the target, so the start value is put back;
        // otherwise the second check would pass without testing anything. Here instant has to win
        // even when the fade flag is set.
        dialog.alpha = c.from;
        dialog.instant = 1;
        dialog.fade_to(c.to);
        EXPECT_EQ(dialog.alpha, c.to) << c.name << ", instant";
    }
}

TEST_F(Dialog, ADialogShownAgainOpensAndOneEndedUndrawnNeverShows)
{
    // Both list entries are cast because or-ing the flags yields an int, and a braced list in a
    // range loop needs a single element type.
    for (const uint16_t flags : {uint16_t(0), uint16_t(WM_DIALOG_FADE_IN | WM_DIALOG_FADE_OUT)}) {
        COUNTED_DIALOG* dialog = open(flags);
        // Two pairs of frames are needed: the first lets the opening take its start time, and the
        // second comes a full second later, well beyond the 300 ms fade. Each later change of
        // state is waited out the same way.
        frames_at(BENCH_CLOCK::now_ms + 1000);
        frames_at(BENCH_CLOCK::now_ms + 1000);
        WM_DIALOG::end_dialog(dialog, 0);
        frames_at(BENCH_CLOCK::now_ms + 1000);
        frames_at(BENCH_CLOCK::now_ms + 1000);
        ASSERT_FALSE(dialog->shown) << flags;
        // The earlier close left alpha and target at 0. Showing the dialog again has to start a
        // fresh opening, or it would stay invisible or be hidden again by its finished close.
        dialog->show(true);
        frames_at(BENCH_CLOCK::now_ms + 1000);
        frames_at(BENCH_CLOCK::now_ms + 1000);
        EXPECT_TRUE(dialog->shown) << flags << ": its owner showed it again";
        EXPECT_EQ(dialog->alpha, 255) << flags;
        EXPECT_EQ(bench.pixel(400, 275), dialog_colour) << flags;
        // Removal here also destroys the dialog and raises the counter, which is why the counter
        // is reset before the second half.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    }

    deleted = 0;
    COUNTED_DIALOG* undrawn = open(WM_DIALOG_FADE_IN | WM_DIALOG_FADE_OUT);
    WM_DIALOG::end_dialog(undrawn, 1);
    for (int32_t i = 0; i < 4; ++i) {
        bench.frame();
        // The dialog may be deleted during any of these frames, so the counter is read first and
        // the pointer is used only while it is still 0.
        if (deleted == 0) {
            EXPECT_EQ(undrawn->target_alpha, 0) << "not reopened by its first draw";
            EXPECT_EQ(bench.pixel(400, 275), page_colour);
        }
    }
    EXPECT_EQ(deleted, 1);
}

// The close with 1 has to win over the later 0. Had the second call replaced the result, the
// dialog would end up hidden instead of deleted; had it restarted the fade, start_alpha would be
// the halfway value and the end would come later than 300 ms.
TEST_F(Dialog, ASecondCloseNeitherRestartsNorChangesTheResult)
{
    COUNTED_DIALOG* dialog = open(WM_DIALOG_FADE_OUT);
    bench.frame();
    WM_DIALOG::end_dialog(dialog, 1);
    until_started(dialog);
    const uint32_t close_start = dialog->animation_start;
    frames_at(close_start + 150);
    const uint8_t halfway = dialog->alpha;
    WM_DIALOG::end_dialog(dialog, 0);
    EXPECT_EQ(dialog->close_result, 1);
    EXPECT_EQ(dialog->animation_start, close_start);
    EXPECT_EQ(dialog->start_alpha, 255);
    EXPECT_EQ(dialog->alpha, halfway);
    frames_at(close_start + 300);
    bench.frame();
    EXPECT_EQ(deleted, 1);
    // A null dialog has to be accepted quietly; there is nothing to check beyond returning.
    WM_DIALOG::end_dialog(nullptr, 1);
}

// ---- Slides ------------------------------------------------------------------------------

TEST_F(Dialog, SlidesInFromTheLeftWhileGetXStaysTheRestingPlace)
{
    COUNTED_DIALOG* dialog = open(WM_DIALOG_SLIDE_IN | WM_DIALOG_SLIDE_LEFT);
    // A slide measured by its own size starts one width to the left: 300 - 200 = 100. The dialog
    // is put there when built, before any frame runs.
    EXPECT_EQ(dialog->x, dialog_x - dialog_width) << "waits at the far end";
    EXPECT_EQ(dialog->get_x(), dialog_x);
    bench.frame();
    until_started(dialog);
    const uint32_t start = dialog->animation_start;
    frames_at(start + 150);
    // Halfway through, x is 200 and the dialog reaches column 399. Drawing is clipped to the
    // resting rectangle from 300, so column 280 shows the page although the dialog lies over it,
    // 350 shows the dialog, and 450 is not reached yet.
    EXPECT_EQ(dialog->x, dialog_x - dialog_width / 2);
    EXPECT_EQ(dialog->get_x(), dialog_x);
    EXPECT_EQ(dialog->get_y(), dialog_y);
    // Drawn only inside its resting place: it appears out of its own left edge.
    EXPECT_EQ(bench.pixel(dialog_x - 20, 275), page_colour);
    EXPECT_EQ(bench.pixel(dialog_x + 50, 275), dialog_colour);
    EXPECT_EQ(bench.pixel(dialog_x + 150, 275), page_colour);
    frames_at(start + 300);
    EXPECT_EQ(dialog->x, dialog_x);
    EXPECT_EQ(dialog->client_area->x, dialog_x + 1) << "the children came along";
    EXPECT_EQ(bench.pixel(dialog_x + 150, 275), dialog_colour);
}

TEST_F(Dialog, SlideFarEndsFollowTheDirectionAndMeasure)
{
    struct CASE {
        const char* name;
        uint16_t flags;
        int32_t far_x, far_y;
    };
    // By its own size the dialog moves one width or height away from its resting place. Measured
    // from the screen it moves just past the canvas edge: -200 or -150 on the near sides, 1024 or
    // 768 on the far ones. An axis without a direction flag keeps its resting coordinate.
    const CASE cases[] = {
        {"own size, left", WM_DIALOG_SLIDE_LEFT, dialog_x - dialog_width, dialog_y},
        {"own size, right and bottom", WM_DIALOG_SLIDE_RIGHT | WM_DIALOG_SLIDE_BOTTOM, dialog_x + dialog_width,
         dialog_y + dialog_height},
        {"own size, top", WM_DIALOG_SLIDE_TOP, dialog_x, dialog_y - dialog_height},
        {"screen, left and top", WM_DIALOG_SLIDE_FROM_SCREEN | WM_DIALOG_SLIDE_LEFT | WM_DIALOG_SLIDE_TOP,
         -dialog_width, -dialog_height},
        {"screen, right", WM_DIALOG_SLIDE_FROM_SCREEN | WM_DIALOG_SLIDE_RIGHT, 1024, dialog_y},
        {"screen, bottom", WM_DIALOG_SLIDE_FROM_SCREEN | WM_DIALOG_SLIDE_BOTTOM, dialog_x, 768},
    };
    for (const CASE& c : cases) {
        WM_DIALOG_ANIMATION animation;
        // Both slides are switched on so that one dialog can show the far end twice, as the start
        // of the opening and as the target of the closing.
        animation.flags = uint16_t(c.flags | WM_DIALOG_SLIDE_IN | WM_DIALOG_SLIDE_OUT);
        WM_DIALOG opening(&style, dialog_x, dialog_y, dialog_width, dialog_height, nullptr, nullptr, nullptr,
                          &animation);
        EXPECT_EQ(opening.start_x, c.far_x) << c.name;
        EXPECT_EQ(opening.start_y, c.far_y) << c.name;
        EXPECT_EQ(opening.get_x(), dialog_x) << c.name;
        // Closing leaves for the same far end from the resting place.
        opening.hide(false, false);
        EXPECT_EQ(opening.x, dialog_x) << c.name << ": hiding jumps to the resting place";
        opening.show(true);
        WM_DIALOG::end_dialog(&opening, 0);
        EXPECT_EQ(opening.x, dialog_x) << c.name;
        EXPECT_EQ(opening.target_x, c.far_x) << c.name;
        EXPECT_EQ(opening.target_y, c.far_y) << c.name;
        EXPECT_EQ(opening.get_x(), dialog_x) << c.name;
        EXPECT_EQ(opening.alpha, 255) << c.name << ": the slide out shows although no fade runs";
    }
}

// No frame runs here, so the dialog is still at the start of its slide and x equals start_x. The
// move gives 350 - 200 = 150 and the widening 350 - 300 = 50, while get_x keeps reporting 350.
TEST_F(Dialog, MovingOrResizingDuringASlideKeepsItsCourse)
{
    WM_DIALOG_ANIMATION animation;
    animation.flags = WM_DIALOG_SLIDE_IN | WM_DIALOG_SLIDE_LEFT;
    WM_DIALOG dialog(&style, dialog_x, dialog_y, dialog_width, dialog_height, nullptr, nullptr, nullptr,
                     &animation);
    ASSERT_TRUE(dialog.slide_running());
    // A new resting place carries the whole slide along.
    dialog.move_to(dialog_x + 50, dialog_y + 10);
    EXPECT_EQ(dialog.get_x(), dialog_x + 50);
    EXPECT_EQ(dialog.get_y(), dialog_y + 10);
    EXPECT_EQ(dialog.start_x, dialog_x + 50 - dialog_width);
    EXPECT_EQ(dialog.x, dialog_x + 50 - dialog_width);
    // A wider dialog starts its width further out.
    dialog.resize(300, dialog_height, true);
    EXPECT_EQ(dialog.start_x, dialog_x + 50 - 300);
    EXPECT_EQ(dialog.get_x(), dialog_x + 50);
    // Hiding ends the slide at the resting place.
    dialog.hide(false, false);
    EXPECT_EQ(dialog.x, dialog_x + 50);
    EXPECT_FALSE(dialog.slide_running());
}

// ---- Input -------------------------------------------------------------------------------

TEST_F(Dialog, PressesDragByTitleOrBareSurfaceOnly)
{
    // The button covers 340 to 399 by 260 to 299 once placed, and the no-drag strip covers 480 to
    // 499 over the full height. The bare surface case at (320, 320) lies inside the client area,
    // so empty client space counts as a handle too.
    struct CASE {
        const char* name;
        int32_t press_x, press_y;
        bool drags;
    };
    // The title runs along the top; a child button sits in the client area;
    // the no-drag rectangle covers the dialog's right-hand strip.
    const CASE cases[] = {
        {"on the title", dialog_x + 60, dialog_y + 4, true},
        {"on the bare surface", dialog_x + 20, dialog_y + 120, true},
        {"on a button", dialog_x + 60, dialog_y + 80, false},
        {"inside the no-drag rectangle", dialog_x + 190, dialog_y + 120, false},
        {"outside the dialog", dialog_x - 30, dialog_y + 50, false},
    };
    for (const CASE& c : cases) {
        WM_DIALOG_ANIMATION animation;
        animation.flags = WM_DIALOG_FADE_DOWN | WM_DIALOG_FADE_UP;
        auto* dialog = new COUNTED_DIALOG(&style, &animation, &deleted, "Drag me");
        auto* button = new BOX(40, 50, 60, 40, 0xFF20C020u);
        dialog->add_child(button, false);
        // Placing the button by screen coordinates keeps it under the press point whatever height
        // the title label gets.
        button->move_to(dialog_x + 40, dialog_y + 60);
        dialog->no_drag_left = 180;
        // These limits are relative to the dialog and inclusive, so 199 and 149 are its last
        // column and row.
        dialog->no_drag_top = 0;
        dialog->no_drag_right = 199;
        dialog->no_drag_bottom = 149;
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        bench.frame();
        bench.frame();

        bench.move_mouse(c.press_x, c.press_y);
        bench.button(SDL_BUTTON_LEFT, true);
        bench.frame();
        // The press alone starts the drag, before the mouse has moved.
        EXPECT_EQ(dialog->dragging, c.drags ? 1 : 0) << c.name;
        bench.move_mouse(c.press_x + 40, c.press_y + 30);
        // While the drag fade steps, input is read on every second frame.
        bench.frame();
        bench.frame();
        EXPECT_EQ(dialog->x, c.drags ? dialog_x + 40 : dialog_x) << c.name;
        EXPECT_EQ(dialog->y, c.drags ? dialog_y + 30 : dialog_y) << c.name;
        if (c.drags) {
            EXPECT_EQ(dialog->target_alpha, 192) << c.name << ": fades to the drag alpha";
            EXPECT_EQ(dialog->get_x(), dialog_x + 40) << c.name;
            // The button travels with the dialog: 340 + 40 = 380.
            EXPECT_EQ(button->x, dialog_x + 80) << c.name;
        }
        bench.button(SDL_BUTTON_LEFT, false);
        bench.frame();
        bench.frame();
        EXPECT_EQ(dialog->dragging, 0) << c.name;
        EXPECT_EQ(dialog->target_alpha, 255) << c.name << ": back to full opacity on release";
        // Destroying the dialog leaves the next case with an empty popup list; a leftover one
        // could take its input.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    }
}

TEST_F(Dialog, APressOnARealButtonClicksItAndNeverDrags)
{
    COUNTED_DIALOG* dialog = open(WM_DIALOG_FADE_DOWN | WM_DIALOG_FADE_UP, "Drag me");
    int32_t clicks = 0;
    WM_STYLE_SET button_style;
    button_style.bg_colour = 0xFF20C020u;
    // The counter travels through the data pointer because the callback is a lambda without
    // captures.
    dialog->add_child(new WM_BUTTON(&button_style, 40, 50, 139, 89, "OK", nullptr,
                                    [](WM_SCREEN_OBJECT*, void* data, int32_t) {
                                        ++*static_cast<int32_t*>(data);
                                        return 0;
                                    },
                                    &clicks, 0, 2),
                      true);
    bench.frame();
    bench.move_mouse(dialog_x + 90, dialog_y + 90);
    bench.button(SDL_BUTTON_LEFT, true);
    bench.frame();
    EXPECT_EQ(dialog->dragging, 0);
    bench.button(SDL_BUTTON_LEFT, false);
    bench.frame();
    bench.frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dialog->x, dialog_x);
    // An alpha target still at 255 shows that no drag fade was started, since a drag would have
    // aimed at 192.
    EXPECT_EQ(dialog->target_alpha, 255);
}

TEST_F(Dialog, ChildCodesCloseTheDialogAndReachTheFrame)
{
    struct CASE {
        const char* name;
        int32_t child_result;
        int32_t frame_result;
        bool closes;
    };
    // A child's return code can ask for two things at once. The dialog handles the closing part
    // itself and passes on only the rebuild part; a plain close becomes 0, and a result without a
    // closing part goes through unchanged.
    const CASE cases[] = {
        {"close dialog", WM_RESULT_CLOSE_DIALOG, 0, true},
        {"close and rebuild the page", WM_RESULT_CLOSE_AND_REBUILD_PAGE, WM_RESULT_REBUILD_PAGE, true},
        {"close and rebuild every page", WM_RESULT_CLOSE_AND_REBUILD_PAGES, WM_RESULT_REBUILD_PAGES, true},
        {"any other result passes", WM_RESULT_HANDLED, WM_RESULT_HANDLED, false},
    };
    for (const CASE& c : cases) {
        COUNTED_DIALOG* dialog = open(0);
        auto* child = new BOX(10, 10, 20, 20, 0xFF000000u);
        dialog->add_child(child, true);
        bench.frame();
        // The code is set only after a first frame, so the dialog is already open and drawn when
        // its child returns it.
        child->monitor_result = c.child_result;
        EXPECT_EQ(bench.frame(), c.frame_result) << c.name;
        // A target alpha of 0 marks a dialog as closing, even when no fade runs.
        EXPECT_EQ(dialog->target_alpha, c.closes ? 0 : 255) << c.name;
        // A closing dialog takes no more input.
        const int32_t monitored = child->monitors;
        if (c.closes) {
            bench.frame();
            EXPECT_EQ(child->monitors, monitored) << c.name;
            // Closing by a child's code uses result 0, so the dialog is hidden but stays in the
            // list, and removing it below works on a live object.
            EXPECT_EQ(dialog->close_result, 0) << c.name;
        }
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    }
}

// The clock stands still, so the fade cannot finish during the test and the closing dialog stays
// the topmost popup. The press at (100, 400) is outside the dialog but on the page, whose handler
// would count it if it got through.
TEST_F(Dialog, AClosingDialogKeepsPressesFromThePageBelow)
{
    COUNTED_DIALOG* dialog = open(WM_DIALOG_FADE_OUT);
    int32_t clicks = 0;
    page->click_handler = [](WM_SCREEN_OBJECT* object, int32_t, intptr_t) {
        ++*static_cast<int32_t*>(object->user_data);
        return 0;
    };
    page->user_data = &clicks;
    bench.frame();
    WM_DIALOG::end_dialog(dialog, 0);
    bench.move_mouse(100, 400);
    bench.button(SDL_BUTTON_RIGHT, true);
    bench.frame();
    bench.frame();
    bench.button(SDL_BUTTON_RIGHT, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(dialog->shown) << "still fading";
}

// The press inside comes first to show that the option reacts to the place and not to just any
// click. The dialog is still read after the outside press, so this way of closing has to keep it
// alive, as result 0 does.
TEST_F(Dialog, OutsidePressEndsItWhenAsked)
{
    COUNTED_DIALOG* dialog = open(0);
    dialog->close_on_outside_click = 1;
    bench.frame();
    bench.move_mouse(dialog_x + 20, dialog_y + 20);
    bench.button(SDL_BUTTON_LEFT, true);
    bench.frame();
    bench.button(SDL_BUTTON_LEFT, false);
    bench.frame();
    EXPECT_EQ(dialog->target_alpha, 255) << "a press inside keeps it";
    bench.move_mouse(20, 400);
    bench.button(SDL_BUTTON_LEFT, true);
    bench.frame();
    bench.button(SDL_BUTTON_LEFT, false);
    bench.frame();
    EXPECT_FALSE(dialog->shown);
}

// ---- Closing every dialog ------------------------------------------------------------------

TEST_F(Dialog, CloseDialogsDeletesAfterTheFadeAndKeepsResultZeroOnesHidden)
{
    COUNTED_DIALOG* kept = open(WM_DIALOG_FADE_IN | WM_DIALOG_FADE_OUT);
    COUNTED_DIALOG* closed = open(WM_DIALOG_FADE_IN | WM_DIALOG_FADE_OUT);
    auto* tip = new BOX(700, 100, 50, 20, 0xFFFFFF00u);
    wm_add_popup(tip, wm_areas[WM_AREA_CONTENT], false);
    frames_at(BENCH_CLOCK::now_ms + 1000);
    frames_at(BENCH_CLOCK::now_ms + 1000);
    // This one is closed and waited out beforehand, so it is hidden but still listed when the
    // general close comes.
    WM_DIALOG::end_dialog(kept, 0);
    frames_at(BENCH_CLOCK::now_ms + 1000);
    frames_at(BENCH_CLOCK::now_ms + 1000);
    ASSERT_FALSE(kept->shown);
    ASSERT_TRUE(closed->shown);
    ASSERT_EQ(closed->alpha, 255);

    wm_close_dialogs();
    EXPECT_TRUE(in_popups(closed)) << "not before its fade";
    EXPECT_EQ(closed->alpha, 255);
    until_started(closed);
    frames_at(closed->animation_start + 150);
    EXPECT_TRUE(in_popups(closed));
    EXPECT_EQ(deleted, 0);
    // The last use of this pointer is in the argument, evaluated before the frames run; afterwards
    // the dialog is gone and only the counter tells.
    frames_at(closed->animation_start + 300);
    bench.frame();
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(in_popups(kept)) << "ended with 0: stays, hidden";
    EXPECT_FALSE(kept->shown);
    EXPECT_TRUE(wm_state.popups.contains(tip)) << "not a dialog";
}

// ---- Greying ---------------------------------------------------------------------------------

TEST_F(Dialog, GreysTheScreenBehindExceptForFloatingMenus)
{
    struct CASE {
        const char* name;
        bool greying;
        uint64_t extra_kind;
        bool grey;
    };
    const CASE cases[] = {
        {"greying on", true, 0, true},
        {"greying off", false, 0, false},
        {"floating menu", true, WM_KIND_FLOATING_MENU, false},
    };
    for (const CASE& c : cases) {
        wm_dialog_greying = c.greying;
        COUNTED_DIALOG* dialog = open(0);
        // The kind is extended before the first frame, so the first draw already treats the dialog
        // as a floating menu.
        dialog->kind |= c.extra_kind;
        bench.frame();
        // Equal channels mean grey; the untouched page would give 48. Two distant points are read
        // to show that the whole screen is affected and not just the surroundings of the dialog.
        EXPECT_EQ(channel_spread(bench.pixel(100, 400)) == 0, c.grey) << c.name;
        EXPECT_EQ(channel_spread(bench.pixel(900, 650)) == 0, c.grey) << c.name;
        EXPECT_EQ(bench.pixel(400, 275), dialog_colour) << c.name << ": the dialog itself keeps its colour";
        // A redraw under a shown dialog stays grey.
        WM_SCREEN_OBJECT::invalidate(page);
        bench.frame();
        EXPECT_EQ(channel_spread(bench.pixel(100, 400)) == 0, c.grey) << c.name << ", redrawn";
        // Result 1 with no fade deletes the dialog within the next frames, which both restores the
        // page and clears the popup list for the next case.
        WM_DIALOG::end_dialog(dialog, 1);
        bench.frame();
        bench.frame();
        EXPECT_EQ(bench.pixel(100, 400), page_colour) << c.name << ": the colour comes back";
    }
}

}  // namespace
