// The progress bar: which positions and maxima it takes, the texts and fill
// it shows for them, its pictures, the once-a-second pump of draw-now
// updates, and a vertical bar's length.

#include "ui/wm/progress_bar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

constexpr uint32_t background = 0xFF203040u;
constexpr uint32_t text_colour = 0xFFFFFFFFu;
constexpr uint32_t bar_colour = 0xFF30A050u;

// Picture files come back gamma-corrected: a channel may be one or two off.
bool close_to(uint32_t actual, uint32_t expected)
{
    // Shifts 0, 8 and 16 cover the three colour channels; the top byte, alpha, is not compared.
    for (int shift = 0; shift <= 16; shift += 8) {
        // Both channels become int before the subtraction, so 0x0F against 0x10 gives -1; in
        // unsigned arithmetic it would wrap to a huge value and fail the check.
        const int d = int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF);
        if (d > 3 || d < -3)
            return false;
    }
    return true;
}

// Joins both texts with one space, so a table row can state them as a single literal such as "25%
// 75%".
std::string texts_of(const WM_PROGRESS_BAR& bar)
{
    char done[32], rest[32];
    bar.percentage_text(done, sizeof done);
    bar.remaining_text(rest, sizeof rest);
    return std::string(done) + " " + rest;
}

TEST(ProgressBar, TakesOnlyPositionsAndMaximaItCanShow)
{
    struct CASE {
        const char* why;
        int32_t maximum, position;
        // The lambdas in the table capture nothing, which lets them convert to this plain function
        // pointer; the bar reaches them as the argument.
        void (*act)(WM_PROGRESS_BAR*);
        int32_t expected_maximum, expected_position;
    } cases[] = {
        {"above the maximum is ignored", 100, 40, [](WM_PROGRESS_BAR* b) { b->set_position(false, 101); }, 100, 40},
        {"below 0 is ignored", 100, 40, [](WM_PROGRESS_BAR* b) { b->set_position(false, -1); }, 100, 40},
        {"the maximum itself is taken", 100, 40, [](WM_PROGRESS_BAR* b) { b->set_position(false, 100); }, 100, 100},
        {"0 is taken", 100, 40, [](WM_PROGRESS_BAR* b) { b->set_position(false, 0); }, 100, 0},
        {"a smaller maximum cuts the position", 100, 40, [](WM_PROGRESS_BAR* b) { b->set_maximum(false, 30); }, 30, 30},
        {"a larger maximum keeps it", 100, 40, [](WM_PROGRESS_BAR* b) { b->set_maximum(false, 500); }, 500, 40},
        {"a negative maximum is ignored", 100, 40, [](WM_PROGRESS_BAR* b) { b->set_maximum(false, -5); }, 100, 40},
        {"maximum 0 empties it", 100, 40, [](WM_PROGRESS_BAR* b) { b->set_maximum(false, 0); }, 0, 0},
        {"a step stops at the maximum", 10, 10, [](WM_PROGRESS_BAR* b) { b->step(false); }, 10, 10},
        {"a step goes one on", 10, 3, [](WM_PROGRESS_BAR* b) { b->step(false); }, 10, 4},
    };
    for (const CASE& c : cases) {
        WM_PROGRESS_BAR bar(0, 0, 200, 20, c.maximum, background, text_colour, bar_colour);
        // The start position passes through the same range check that the rows test, so it has to
        // lie between 0 and the row's maximum to take effect.
        bar.set_position(false, c.position);
        c.act(&bar);
        EXPECT_EQ(bar.maximum, c.expected_maximum) << c.why;
        EXPECT_EQ(bar.position, c.expected_position) << c.why;
    }
    // set_maximum can keep the old value when it refuses a negative one; the constructor has none
    // to keep, so -7 becomes 0.
    WM_PROGRESS_BAR negative(0, 0, 200, 20, -7, background, text_colour, bar_colour);
    EXPECT_EQ(negative.maximum, 0) << "a negative maximum at construction counts as an empty bar";
}

TEST(ProgressBar, TextsAndFillFollowThePosition)
{
    // Both percentages are rounded down separately, so they need not add up to 100: 1 of 3 gives
    // 33 and 66, and one short of INT32_MAX gives 99 and 0.
    struct CASE {
        int32_t maximum, position;
        const char* texts;  // done, remaining
        int32_t fill;       // along a bar of 101 pixels
    } cases[] = {
        {200, 50, "25% 75%", 26},
        {100, 0, "0% 100%", 5},  // the fill never gets thinner than its own bevel
        {100, 100, "100% 0%", 101},
        {0, 0, "100% 100%", 101},  // nothing to do: done, and full
        {3, 1, "33% 66%", 34},
        {INT32_MAX, INT32_MAX - 1, "99% 0%", 101},  // no overflow on the way
    };
    for (const auto& c : cases) {
        WM_PROGRESS_BAR bar(0, 0, 200, 20, c.maximum, background, text_colour, bar_colour);
        bar.set_position(false, c.position);
        EXPECT_EQ(texts_of(bar), c.texts) << c.maximum << " at " << c.position;
        // fill_length works on the length it is handed, here 101, not on the 200 pixels the bar is
        // wide.
        EXPECT_EQ(bar.fill_length(101), c.fill) << c.maximum << " at " << c.position;
    }
}

TEST(ProgressBar, TakesItsLookFromTheStyleSet)
{
    // The border bit is turned round on the way: SSF_DRAW_BORDER gives no bar flag, and its
    // absence gives WM_PB_NO_BORDER. The other style bits used here each set one bar flag.
    struct CASE {
        uint32_t ssf, ssef;
        uint8_t flags;
    } cases[] = {
        {0, 0, WM_PB_NO_BORDER},
        {SSF_DRAW_BORDER, 0, 0},
        {SSF_DRAW_BORDER | SSF_DONT_RESIZE_IMAGE, 0, WM_PB_IMAGES_UNSTRETCHED},
        {SSF_DRAW_BORDER, SSEF_PB_ONLY_DRAW_BAR | SSEF_PB_VERTICAL, WM_PB_ONLY_BAR | WM_PB_VERTICAL},
        {SSF_DRAW_BORDER, SSEF_PB_NO_SHADING | SSEF_PB_POSITION_TEXT_ON_BAR | SSEF_PB_DRAW_ALT_PERCENTAGE,
         WM_PB_NO_BEVEL | WM_PB_TEXT_ON_BAR | WM_PB_REMAINING_TEXT},
    };
    for (const auto& c : cases) {
        WM_STYLE_SET style;
        style.ssf_flags = c.ssf;
        style.ssef_flags = c.ssef;
        // The four colours differ, so a mix-up between two of them fails a check below. The
        // foreground colour serves twice, for the caption and for the remaining text.
        style.bg_colour = 0xFF010203u;
        style.fg_colour = 0xFF040506u;
        style.highlight_colour = 0xFF070809u;
        style.highlight_text_colour = 0xFF0A0B0Cu;
        style.visible = 0;
        WM_PROGRESS_BAR bar(&style, 0, 0, 100, 20, 10);
        EXPECT_EQ(bar.bar_flags, c.flags) << std::hex << c.ssf << " " << c.ssef;
        EXPECT_EQ(bar.shown, 0);
        EXPECT_EQ(bar.background_colour, 0xFF010203u);
        EXPECT_EQ(bar.caption_colour, 0xFF040506u);
        EXPECT_EQ(bar.remaining_colour, 0xFF040506u);
        EXPECT_EQ(bar.bar_colour, 0xFF070809u);
        EXPECT_EQ(bar.text_colour, 0xFF0A0B0Cu);
        EXPECT_TRUE(bar.has_kind(WM_KIND_PROGRESS_BAR));
    }
}

// Runs bars on the test bench with a counting function in place of the message pump. SetUp changes
// globals that outlive the fixture (the pump pointer, the fonts, screen_image), so TearDown has to
// follow it in step. The members start afresh for each test, because gtest builds a new fixture
// object every time.
class ProgressBarOnBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter is static because count_pump is stored in a plain function pointer and has
        // no object; it therefore keeps the last test's count until it is reset here.
        pumps = 0;
        wm_progress_bar_pump = &count_pump;
        start_font_system();
        screen_image.font_id = FONT_DEFAULT_ID;
        screen_image.text_width = screen_image.text_height = 13;
    }
    void TearDown() override
    {
        wm_progress_bar_pump = &pump_messages;
        shutdown_font_system();
        screen_image.text_width = screen_image.text_height = 22;
        // picture_sets starts at 0 again in the next test, so its first folder is called "1" once
        // more. Without the purge the cache could answer with this test's pictures.
        image_cache.purge();
        // With an error code remove_all reports a failure instead of throwing, so leftover files
        // do not fail a test.
        std::error_code ignored;
        if (!pictures.empty())
            fs::remove_all(pictures, ignored);
    }
    static void count_pump() { ++pumps; }

    // A folder of bar pictures: each name a solid colour.
    // A skin's folder text for a folder of those pictures. The image cache
    // remembers a picture it missed by folder and name, so every set of
    // pictures gets a folder of its own.
    std::string picture_folder(std::initializer_list<std::pair<const char*, uint32_t>> files)
    {
        pictures = fs::path(std::getenv("DUVA_HOME")) / "progress_bar_pictures";
        const std::string set_name = std::to_string(++picture_sets);
        const fs::path set = pictures / set_name;
        // Also makes the shared parent folder, and has to come before the two set_path_if_exists
        // calls, which expect both folders to be there.
        fs::create_directories(set);
        FOLDER root;
        // EXPECT, not ASSERT: a fatal gtest assertion returns without a value, which a function
        // returning a string cannot do.
        EXPECT_TRUE(root.set_path_if_exists(pictures.c_str()));
        add_path_macro("$MYCUSTDATA", &root);
        FOLDER folder;
        EXPECT_TRUE(folder.set_path_if_exists(set.c_str()));
        for (const auto& [name, colour] : files) {
            IMAGE picture(8, 8);
            picture.reset_clip();
            picture.clear(colour, true);
            EXPECT_TRUE(save_png_image_file(&picture, &folder, name));
        }
        return "$MYCUSTDATA/" + set_name;
    }

    static inline int32_t pumps = 0;
    WM_TEST_BENCH bench;
    fs::path pictures;
    int32_t picture_sets = 0;
};

TEST_F(ProgressBarOnBench, DrawNowShowsTheBarAtOnceAndPumpsOnceASecond)
{
    auto* bar = new WM_PROGRESS_BAR(100, 100, 300, 24, 10, background, text_colour, bar_colour);
    wm_areas[WM_AREA_CONTENT]->add_child(bar, false);
    // A second no other test starts in, so the first call pumps.
    BENCH_CLOCK::now_ms = 7777000;
    for (int32_t i = 1; i <= 10; ++i)
        bar->set_position(true, i);
    EXPECT_EQ(bench.presented.size(), 10u) << "every draw-now update is presented";
    EXPECT_EQ(pumps, 1) << "ten updates within one second pump once";
    // The bar spans columns 100 to 399. Nine tenths would fill about 270 pixels, up to column 370,
    // so colour at 380 shows that the last update arrived.
    EXPECT_EQ(WM_TEST_BENCH::pixel(380, 112), bar_colour | 0xFF000000u) << "the full bar is on the screen, no frame run";

    BENCH_CLOCK::now_ms = 7778000;
    // The bar already stands at 10 of 10, so this step moves nothing, yet it is presented: it and
    // set_maximum raise the count from 10 to 12. Both fall within one second and share one pump.
    bar->step(true);
    bar->set_maximum(true, 20);
    EXPECT_EQ(pumps, 2) << "the next second pumps again";
    EXPECT_EQ(bench.presented.size(), 12u);

    bar->set_position(false, 5);
    // 50 is above the new maximum of 20, so this call is refused before anything is drawn, unlike
    // the step at the maximum above.
    bar->set_position(true, 50);
    EXPECT_EQ(bench.presented.size(), 12u) << "updates without draw now, or refused, present nothing";
}

TEST_F(ProgressBarOnBench, PicturesNeedTheEmptyAndTheFullOne)
{
    WM_PROGRESS_BAR bar(0, 0, 200, 20, 10, background, text_colour, bar_colour);
    EXPECT_FALSE(bar.load_images(nullptr, nullptr, nullptr)) << "no name, no pictures";
    // The background picture does not make up for the missing full one; the next set leaves the
    // background out and still loads.
    const std::string only_empty = picture_folder({{"pb_empty.png", 0xFF0000FFu}, {"pb_bg.png", 0xFF00FF00u}});
    EXPECT_FALSE(bar.load_images(nullptr, "pb", only_empty.c_str()));
    EXPECT_EQ(bar.draw_images, 0);
    const std::string both = picture_folder({{"pb_empty.png", 0xFF0000FFu}, {"pb_full.png", 0xFFFF0000u}});
    EXPECT_TRUE(bar.load_images(nullptr, "pb", both.c_str()));
    EXPECT_EQ(bar.draw_images, 1);
    EXPECT_FALSE(bar.load_images(nullptr, "pb", "$NO_SUCH_MACRO/x")) << "an unknown folder macro is never resolved";
}

TEST_F(ProgressBarOnBench, PositionZeroDrawsNoFullPicture)
{
    const std::string folder = picture_folder(
        {{"pb_bg.png", 0xFF101010u}, {"pb_empty.png", 0xFF0000FFu}, {"pb_full.png", 0xFFFF0000u}});
    auto* bar = new WM_PROGRESS_BAR(100, 100, 300, 30, 10, background, text_colour, bar_colour);
    // ASSERT, because without the pictures the pixel checks below would look at a plainly coloured
    // bar.
    ASSERT_TRUE(bar->load_images(nullptr, "pb", folder.c_str()));
    wm_areas[WM_AREA_CONTENT]->add_child(bar, false);
    bar->set_position(true, 0);
    EXPECT_TRUE(close_to(WM_TEST_BENCH::pixel(110, 115), 0xFF0000FFu)) << "position 0 shows the empty picture only";
    bar->set_position(true, 10);
    EXPECT_TRUE(close_to(WM_TEST_BENCH::pixel(110, 115), 0xFFFF0000u));
    // Column 110 lies near the left end and 380 near the right, so the two checks together cover
    // both ends.
    EXPECT_TRUE(close_to(WM_TEST_BENCH::pixel(380, 115), 0xFFFF0000u)) << "a full bar is the full picture end to end";
}

TEST_F(ProgressBarOnBench, AVerticalBarWithUnsetGapsKeepsItsLength)
{
    auto* bar = new WM_PROGRESS_BAR(490, 250, 44, 260, 100, background, text_colour, bar_colour);
    // This constructor takes no style set, so the flag is written directly; the assignment also
    // clears any other flag.
    bar->bar_flags = WM_PB_VERTICAL;
    wm_areas[WM_AREA_CONTENT]->add_child(bar, false);
    bar->set_position(true, 70);
    // The fill grows from the bottom over most of the bar, not over one
    // text line in its middle.
    EXPECT_EQ(WM_TEST_BENCH::pixel(512, 490), bar_colour);
    // The bar spans rows 250 to 509, and 70 of 100 fills about 182 of its 260 pixels, up to about
    // row 328. Rows 490 and 340 lie inside the fill and 300 above it; column 512 is the middle of
    // the width.
    EXPECT_EQ(WM_TEST_BENCH::pixel(512, 340), bar_colour);
    EXPECT_NE(WM_TEST_BENCH::pixel(512, 300), bar_colour) << "the top 30 % stays empty";
}

}  // namespace
