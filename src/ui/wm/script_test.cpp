#include "ui/wm/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/text_draw.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

// Without fonts a text is as wide as its length in characters; the measure
// the labels use, so cases below can state widths.
int32_t width_of(const char* text) { return text_width(&screen_image, text); }

TEST(LabelRadius, ASixthOfTheShorterSideTruncatedAtMostTwenty)
{
    struct CASE {
        int32_t width, height, radius;
    };
    const CASE cases[] = {
        {30, 10, 1},     // 10 / 3 = 3, 3 / 2 = 1
        {300, 300, 20},  // 50 capped
        {120, 120, 20},  // exactly 20
        {114, 200, 19},
        {5, 100, 0},
        {0, 0, 0},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(wm_corner_radius(c.width, c.height), c.radius) << c.width << "x" << c.height;
        WM_SCRIPT label("", 0, 0, int16_t(c.width - 1), int16_t(c.height - 1), 255, -1, -1, 0xFF000000u, 0, true, 0);
        if (c.width > 0) {
            EXPECT_EQ(label.corner_radius(), c.radius) << c.width << "x" << c.height;
        }
    }
}

class LabelStyle : public ::testing::Test {
protected:
    WM_STYLE_SET style;
};

TEST_F(LabelStyle, ALabelWithoutRoomSizesItselfFromItsGapsTextAndFont)
{
    struct CASE {
        const char* name;
        int16_t left_gap, right_gap, top_gap, bottom_gap;
        int32_t shading_type;
        int16_t font_y;
        const char* text;
        int32_t width, height;
    };
    // Frame style 6 gives 2 lines, 9 gives 4.
    const CASE cases[] = {
        {"no text, set gaps", 3, 4, 1, 2, 6, 13, nullptr, 7, 16},
        {"empty text, gaps of the frame", -1, -1, -1, -1, 6, 13, "", 4, 17},
        {"thicker frame", -1, -1, -1, -1, 9, -1, "", 8, 8 + screen_image.text_height},
        {"text", 5, 5, 0, 0, 6, 10, "label", 10 + width_of("label"), 10},
    };
    for (const CASE& c : cases) {
        style.border_left_gap = c.left_gap;
        style.border_right_gap = c.right_gap;
        style.border_top_gap = c.top_gap;
        style.border_bottom_gap = c.bottom_gap;
        style.shading_type = c.shading_type;
        style.font_y_sz = c.font_y;
        WM_SCRIPT label(&style, 10, 20, -1, -1, c.text);
        EXPECT_EQ(label.width, c.width) << c.name;
        EXPECT_EQ(label.height, c.height) << c.name;
        EXPECT_EQ(label.x, 10) << c.name;
        EXPECT_EQ(label.y, 20) << c.name;
    }
    WM_SCRIPT placed(&style, 10, 20, 59, 29, "a text far wider than the fifty pixels");
    EXPECT_EQ(placed.width, 50) << "given corners are inclusive and kept";
    EXPECT_EQ(placed.height, 10);
}

TEST_F(LabelStyle, TextAndBackgroundAreAlwaysTakenTheOverrideColoursOnlyWithAlpha)
{
    style.fg_colour = 0x00123456u;  // alpha 0: still the text colour
    style.bg_colour = 0x00654321u;
    style.fading_colour = 0x00ABCDEFu;
    style.shading_base_colour = 0x00111111u;
    style.flashing_text_colour = 0x00222222u;
    style.underline_colour = 0x00333333u;
    WM_SCRIPT faint(&style, 0, 0, 9, 9, "x");
    EXPECT_EQ(faint.text_colour, 0x00123456u);
    EXPECT_EQ(faint.background_colour, 0x00654321u);
    EXPECT_EQ(faint.fading_colour, 0xFF000000u);
    EXPECT_EQ(faint.colour, 0u);
    EXPECT_EQ(faint.flashing_text_colour, 0u);
    EXPECT_EQ(faint.outline_colour, 0u);

    style.fading_colour = 0x80ABCDEFu;
    style.shading_base_colour = 0x01111111u;
    style.flashing_text_colour = 0xFF222222u;
    style.underline_colour = 0x10333333u;
    WM_SCRIPT strong(&style, 0, 0, 9, 9, "x");
    EXPECT_EQ(strong.fading_colour, 0x80ABCDEFu);
    EXPECT_EQ(strong.colour, 0x01111111u);
    EXPECT_EQ(strong.flashing_text_colour, 0xFF222222u);
    EXPECT_EQ(strong.outline_colour, 0x10333333u);
}

TEST_F(LabelStyle, StyleFlagsBecomeLabelAndShadingFlags)
{
    struct CASE {
        uint32_t ssf;
        uint16_t shading;
        uint32_t label_flags;
        uint16_t shading_flags;
    };
    const CASE cases[] = {
        {0, 0x80FF, 0, 0x00FF},  // bit 15 of the style never passes alone
        {SSF_DRAW_BORDER | SSF_INDENT_BORDER, 15, WM_SCRIPT_SUNKEN_BORDER, 0x800F},
        {SSF_DRAW_BORDER | SSF_OUTSTANDING_BORDER, 0x800F, WM_SCRIPT_RAISED_BORDER, 0x000F},
        {SSF_INDENT_BORDER, 15, 0, 15},  // no border drawn: no sunken bit
        {SSF_LEFT_JUSTIFY_TEXT | SSF_BOTTOM_ALIGN_TEXT, 15, WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_BOTTOM_ALIGN, 15},
        {SSF_HFADING | SSF_VFADING | SSF_DARKENED_BACKGROUND, 15,
         WM_SCRIPT_HFADING | WM_SCRIPT_VFADING | WM_SCRIPT_DARKENED, 15},
        {SSF_WRAP_TEXT | SSF_REFLECT_TEXT | SSF_DONT_RESIZE_IMAGE, 15,
         WM_SCRIPT_WRAP_TEXT | WM_SCRIPT_REFLECT_TEXT | WM_SCRIPT_DONT_RESIZE_IMAGE, 15},
        {SSF_ICON_RIGHT | SSF_ICON_ATTACH_TO_TEXT | SSF_CHISELED_TEXT | SSF_DISABLED, 15,
         WM_SCRIPT_ICON_RIGHT | WM_SCRIPT_ICON_ATTACH | WM_SCRIPT_CHISELED_TEXT, 15},
    };
    for (const CASE& c : cases) {
        style.ssf_flags = c.ssf;
        style.shading_flags = c.shading;
        WM_SCRIPT label(&style, 0, 0, 9, 9, "");
        EXPECT_EQ(label.label_flags, c.label_flags) << std::hex << c.ssf;
        EXPECT_EQ(label.shading_flags, c.shading_flags) << std::hex << c.ssf;
    }
}

TEST(LabelMeasure, MarginsTextAndFontPlusOne)
{
    struct CASE {
        const char* name;
        int16_t left_gap, right_gap, top_gap, bottom_gap;
        int16_t font_x, font_y;
        int32_t width, height;  // for "abcd"
    };
    // Frame style 6: thickness 2.
    const CASE cases[] = {
        {"both gaps set", 3, 5, 1, 2, 12, 14, 3 + 5 + 4 + 1, 1 + 2 + 14 + 1},
        {"one side missing: half the font width", 3, -1, 1, -1, 12, 14, 3 + 6 + 4 + 1, 1 + 2 + 14 + 1},
        {"both missing: the whole font width", -1, -1, -1, -1, 13, 14, 13 + 4 + 1, 4 + 14 + 1},
    };
    for (const CASE& c : cases) {
        WM_STYLE_SET style;
        style.shading_type = 6;
        style.border_left_gap = c.left_gap;
        style.border_right_gap = c.right_gap;
        style.border_top_gap = c.top_gap;
        style.border_bottom_gap = c.bottom_gap;
        style.font_x_sz = c.font_x;
        style.font_y_sz = c.font_y;
        int32_t w = -1, h = -1;
        style.measure_text("abcd", &w, &h);
        EXPECT_EQ(w, c.width) << c.name;
        EXPECT_EQ(h, c.height) << c.name;
    }
    WM_STYLE_SET style;
    int32_t w = -1;
    style.measure_text(nullptr, &w, nullptr);
    EXPECT_GT(w, 0) << "no text measures as the empty one";
}

TEST(LabelPlacement, JustificationAlignmentAndTheAttachedIcon)
{
    struct CASE {
        const char* name;
        uint32_t flags;
        int32_t icon_width;
        int32_t text_x, text_y;
        int32_t inner_left, inner_right;
        int32_t icon_left;
        int32_t text_width = 30;
    };
    // A 100 x 40 label at (10, 20), gaps 4 left, 6 right, 2 top, 3 bottom,
    // spacing 5; text 30 x 10 unless given; icon 8 high.
    const CASE cases[] = {
        {"centred", 0, 0, 10 + 4 + (100 - 6 - 4 - 30) / 2, 20 + 2 + (40 - 3 - 2 - 10) / 2, 14, 104, 0},
        {"left, top", WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_TOP_ALIGN, 0, 14, 22, 14, 104, 0},
        {"right, bottom", WM_SCRIPT_RIGHT_JUSTIFY | WM_SCRIPT_BOTTOM_ALIGN, 0, 10 + 100 - 6 - 30 - 1,
         20 + 40 - 3 - 10 - 1, 14, 104, 0},
        {"icon at the left edge, not attached", WM_SCRIPT_ICON_LEFT, 8, 10 + 4 + (100 - 6 - 4 - 30) / 2,
         20 + 2 + (40 - 3 - 2 - 10) / 2, 14, 104, 10},
        {"attached left of left-justified text", WM_SCRIPT_ICON_LEFT | WM_SCRIPT_ICON_ATTACH | WM_SCRIPT_LEFT_JUSTIFY,
         8, 14 + 13, 20 + 2 + (40 - 3 - 2 - 10) / 2, 14, 104, 14 + 13 - 5 - 8},
        {"attached left of centred text moves it half", WM_SCRIPT_ICON_LEFT | WM_SCRIPT_ICON_ATTACH, 8,
         10 + 4 + (100 - 6 - 4 - 30) / 2 + 13 / 2, 20 + 2 + (40 - 3 - 2 - 10) / 2, 14, 104,
         10 + 4 + (100 - 6 - 4 - 30) / 2 + 13 / 2 - 5 - 8},
        {"attached left, taking the text area's room",
         WM_SCRIPT_ICON_LEFT | WM_SCRIPT_ICON_ATTACH | WM_SCRIPT_ICON_TAKES_TEXT_ROOM | WM_SCRIPT_LEFT_JUSTIFY, 8,
         14 + 13, 20 + 2 + (40 - 3 - 2 - 10) / 2, 14 + 13, 104, 14},
        {"attached right of right-justified text, taking room",
         WM_SCRIPT_ICON_RIGHT | WM_SCRIPT_ICON_ATTACH | WM_SCRIPT_ICON_TAKES_TEXT_ROOM | WM_SCRIPT_RIGHT_JUSTIFY, 8,
         10 + 100 - 6 - 30 - 1 - 13, 20 + 2 + (40 - 3 - 2 - 10) / 2, 14, 104 - 13, 104 - 8},
        // Wider than the 90 pixels between the gaps: the cut falls at its end.
        {"too wide, centred", 0, 0, 14, 20 + 2 + (40 - 3 - 2 - 10) / 2, 14, 104, 0, 120},
        {"too wide, right-justified", WM_SCRIPT_RIGHT_JUSTIFY, 0, 14, 20 + 2 + (40 - 3 - 2 - 10) / 2, 14, 104, 0, 91},
        {"just fits, centred", 0, 0, 14, 20 + 2 + (40 - 3 - 2 - 10) / 2, 14, 104, 0, 90},
    };
    for (const CASE& c : cases) {
        WM_TEXT_LAYOUT_INPUT in{10, 20, 100, 40, 4, 6, 2, 3, 5, 5, c.flags, c.text_width, 10, c.icon_width,
                                c.icon_width ? 8 : 0};
        const WM_TEXT_PLACEMENT place = wm_place_text(in);
        EXPECT_EQ(place.text_x, c.text_x) << c.name;
        EXPECT_EQ(place.text_y, c.text_y) << c.name;
        EXPECT_EQ(place.inner_left, c.inner_left) << c.name;
        EXPECT_EQ(place.inner_right, c.inner_right) << c.name;
        EXPECT_EQ(place.inner_top, 22) << c.name;
        EXPECT_EQ(place.inner_bottom, 57) << c.name;
        if (c.icon_width) {
            EXPECT_EQ(place.icon_left, c.icon_left) << c.name;
        }
    }
}

// The parts left of an area by its covers, over a small grid of pixels:
// together with the covers they hold every pixel of the area, they never
// overlap each other (a blended fill drawn twice would darken) and never
// reach past the area; with room to spare they hold no covered pixel.
TEST(LabelCovers, TheUncoveredPartsTileTheAreaLessItsCovers)
{
    struct CASE {
        const char* what;
        WM_FILL_RECT area;
        std::vector<WM_FILL_RECT> covers;
        int32_t parts;  // -1: not stated
    };
    std::vector<WM_FILL_RECT> many;
    for (int32_t i = 0; i < 20; ++i)
        many.push_back({2 * i, 2 * i, 2 * i, 2 * i});
    const CASE cases[] = {
        {"no cover", {0, 0, 9, 9}, {}, 1},
        {"a cover apart", {0, 0, 9, 9}, {{20, 20, 30, 30}}, 1},
        {"a cover over all", {2, 2, 9, 9}, {{0, 0, 39, 39}}, 0},
        {"the same rectangle", {2, 2, 9, 9}, {{2, 2, 9, 9}}, 0},
        {"a cover in the middle leaves a ring", {0, 0, 19, 19}, {{5, 5, 14, 14}}, 4},
        {"the left half", {0, 0, 19, 9}, {{-5, -5, 9, 20}}, 1},
        {"a band across", {0, 0, 19, 19}, {{-1, 8, 25, 11}}, 2},
        {"two overlapping covers", {0, 0, 29, 19}, {{0, 0, 14, 19}, {10, 5, 29, 19}}, -1},
        {"an empty area", {5, 5, 4, 9}, {{0, 0, 3, 3}}, 0},
        {"more cuts than room", {0, 0, 39, 39}, many, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        WM_FILL_RECT parts[WM_FILL_PARTS];
        const int32_t count = wm_uncovered_parts(c.area, c.covers.data(), int32_t(c.covers.size()), parts);
        ASSERT_GE(count, 0);
        ASSERT_LE(count, WM_FILL_PARTS);
        if (c.parts >= 0) {
            EXPECT_EQ(count, c.parts);
        }
        const bool room = c.covers.size() < 4;
        for (int32_t y = -6; y < 42; ++y) {
            for (int32_t x = -6; x < 42; ++x) {
                auto in = [x, y](const WM_FILL_RECT& r) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; };
                int32_t holding = 0;
                for (int32_t i = 0; i < count; ++i)
                    holding += in(parts[i]) ? 1 : 0;
                const bool covered = std::any_of(c.covers.begin(), c.covers.end(), in);
                ASSERT_LE(holding, 1) << "parts overlap at " << x << "," << y;
                const int32_t wanted = !in(c.area) ? 0 : !covered ? 1 : room ? 0 : holding;
                ASSERT_EQ(holding, wanted) << (!in(c.area) ? "a part outside the area" : !covered ? "an uncovered pixel lost" : "a covered pixel kept")
                                           << " at " << x << "," << y;
            }
        }
    }
}

class LabelOnBench : public ::testing::Test {
protected:
    WM_SCRIPT* add(WM_SCRIPT* label)
    {
        wm_areas[WM_AREA_CONTENT]->add_child(label, false);
        return label;
    }
    static void add_object(WM_SCREEN_OBJECT* object) { wm_areas[WM_AREA_CONTENT]->add_child(object, false); }
    WM_TEST_BENCH bench;
};

TEST_F(LabelOnBench, AFlashingTextFollowsTheBlinkMaskEveryTwoSeconds)
{
    WM_TEST_BENCH::step_clock(0);
    WM_SCRIPT* blinking = add(new WM_SCRIPT("steady", 100, 100, 199, 129, 255, -1, -1, 0xFFFFFFFFu, 0xFF000080u, true, 0));
    blinking->set_flashing_text("alert");
    WM_SCRIPT* still = add(new WM_SCRIPT("steady", 100, 200, 199, 229, 255, -1, -1, 0xFFFFFFFFu, 0xFF000080u, true, 0));
    still->set_flashing_text("alert");
    still->blink_mask = 0;
    WM_SCRIPT* hidden = add(new WM_SCRIPT("steady", 100, 300, 199, 329, 255, -1, -1, 0xFFFFFFFFu, 0xFF000080u, false, 0));
    hidden->set_flashing_text("alert");

    struct STEP {
        uint32_t ms;  // since the start
        bool flashing;
    };
    // Bit 0x20 of the blink flags turns every 2000 ms; the bench starts on
    // an even multiple, so it is off.
    const STEP steps[] = {{0, false}, {1990, false}, {2000, true}, {3990, true}, {4000, false}, {6000, true}};
    const uint32_t start = BENCH_CLOCK::now_ms;
    for (const STEP& step : steps) {
        BENCH_CLOCK::now_ms = start + step.ms;
        wm_clear_dirty_rects();
        bench.frame();
        EXPECT_EQ(blinking->flashing, step.flashing) << step.ms;
        EXPECT_FALSE(still->flashing) << "mask 0 never flashes, " << step.ms;
        EXPECT_FALSE(hidden->flashing) << "a hidden label does not flash, " << step.ms;
    }
    blinking->set_flashing_text("");
    EXPECT_FALSE(blinking->flashing) << "no alternative text, no flashing phase";
}

TEST_F(LabelOnBench, APictureDecidesTheHitUnlessTheRectangleIsAsked)
{
    WM_SCRIPT* label = add(new WM_SCRIPT("", 50, 50, 53, 53, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0));
    IMAGE picture(4, 4);
    picture.reset_clip();
    picture.clear(0xFF00FF00u, true);
    *picture.pixel_at(1, 2) = 0x0000FF00u;  // transparent
    label->set_image(&picture);
    struct CASE {
        int32_t x, y;
        bool by_picture, by_rectangle;
    };
    const CASE cases[] = {
        {50, 50, true, true},
        {51, 52, false, true},   // the transparent pixel
        {54, 50, false, false},  // outside
        {49, 53, false, false},
    };
    for (const CASE& c : cases) {
        label->label_flags = 0;
        EXPECT_EQ(label->hit_test(c.x, c.y), c.by_picture) << c.x << "," << c.y;
        label->label_flags = WM_SCRIPT_HIT_BY_RECTANGLE;
        EXPECT_EQ(label->hit_test(c.x, c.y), c.by_rectangle) << c.x << "," << c.y;
    }
    label->hide(false, false);
    EXPECT_FALSE(label->hit_test(50, 50)) << "a hidden label is never hit";

    // The picture replaces fill and frame.
    label->show(false);
    label->label_flags = WM_SCRIPT_RAISED_BORDER;
    label->background_colour = 0xFFFF0000u;
    wm_invalidate_all(nullptr);
    bench.frame();
    EXPECT_EQ(WM_TEST_BENCH::pixel(50, 50), 0xFF00FF00u);
    EXPECT_EQ(WM_TEST_BENCH::pixel(53, 53), 0xFF00FF00u);
}

// The label copies the picture: a later picture of another size replaces
// it, the source may go away, and no picture brings back fill and frame.
TEST_F(LabelOnBench, APictureIsCopiedReplacedAndDropped)
{
    WM_SCRIPT* label = add(new WM_SCRIPT("", 50, 50, 57, 57, 255, -1, -1, 0xFFFFFFFFu, 0xFF0000FFu, true, 0));
    struct CASE {
        int32_t side;  // 0: no picture
        uint32_t colour;
    } const cases[] = {{4, 0xFF00FF00u}, {8, 0xFFFF0000u}, {0, 0}, {2, 0xFF00FFFFu}, {0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.side);
        {
            IMAGE picture(c.side, c.side);
            picture.reset_clip();
            if (c.side > 0)
                picture.clear(c.colour, true);
            label->set_image(c.side > 0 ? &picture : nullptr);
        }
        wm_invalidate_all(nullptr);
        bench.frame();
        if (c.side == 0) {
            EXPECT_EQ(label->image.pieces[WM_FRAMED_MID_MID], nullptr);
            EXPECT_EQ(WM_TEST_BENCH::pixel(53, 53), 0xFF0000FFu) << "the fill is back";
            continue;
        }
        const IMAGE* held = label->image.pieces[WM_FRAMED_MID_MID];
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->width, c.side);
        EXPECT_EQ(held->height, c.side);
        // Stretching smooths: each channel within a step or two.
        const uint32_t shown = WM_TEST_BENCH::pixel(53, 53);
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(int((shown >> shift) & 0xFF), int((c.colour >> shift) & 0xFF), 2)
                << std::hex << shown << " stretched over the label";
    }
}

// A picture beside the text is no taller than the line, its proportions
// kept: at its own size the icon's strip (the text's line) would cut a
// flag of three bands down to a stripe of the middle one.
TEST_F(LabelOnBench, ALineIconFitsTheLineAndKeepsItsProportions)
{
    constexpr uint32_t BLUE = 0xFF0000C0u, WHITE = 0xFFFFFFFFu, RED = 0xFFC00000u;
    struct CASE {
        const char* name;
        int32_t width, height;  // 0: no picture
        int32_t icon_width, icon_height;
    } const cases[] = {
        {"a taller flag is scaled to the line", 60, 40, 18, 12},
        {"a flag as tall as the line stays", 30, 12, 30, 12},
        {"a smaller picture stays as it is", 10, 8, 10, 8},
        {"no picture, no icon", 0, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Font height 12: the line the icon must fit.
        WM_SCRIPT* label = add(new WM_SCRIPT("USA", 100, 100, 299, 129, 255, -1, 12, 0xFF000000u, 0xFF808080u, true,
                                             WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_ICON_RIGHT | WM_SCRIPT_ICON_ATTACH));
        IMAGE flag(c.width, c.height);
        flag.reset_clip();
        if (c.width > 0) {
            flag.clear(WHITE, true);
            flag.fill_rectangle(0, 0, c.width - 1, c.height / 3 - 1, BLUE, false);
            flag.fill_rectangle(0, c.height - c.height / 3, c.width - 1, c.height - 1, RED, false);
        }
        label->set_line_icon(c.width > 0 ? &flag : nullptr);
        EXPECT_EQ(label->icon.has_pixels() ? label->icon.width : 0, c.icon_width);
        EXPECT_EQ(label->icon.has_pixels() ? label->icon.height : 0, c.icon_height);
        if (c.icon_height >= 12) {
            // Drawn whole: its top band and its bottom band both show.
            wm_invalidate_all(nullptr);
            bench.frame();
            // Scaling smooths the bands' edges, not their insides.
            const auto near = [](uint32_t a, uint32_t b) {
                for (int shift : {0, 8, 16})
                    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8)
                        return false;
                return true;
            };
            bool blue = false, red = false;
            for (int32_t y = 100; y <= 129; ++y)
                for (int32_t x = 100; x <= 299; ++x) {
                    const uint32_t shown = WM_TEST_BENCH::pixel(x, y);
                    blue = blue || near(shown, BLUE);
                    red = red || near(shown, RED);
                }
            EXPECT_TRUE(blue) << "the top band is cut off";
            EXPECT_TRUE(red) << "the bottom band is cut off";
        }
        wm_areas[WM_AREA_CONTENT]->remove_child(label, true, false);
    }
}

TEST_F(LabelOnBench, WideningGrowsToTheTextAndNeverNarrows)
{
    struct CASE {
        int16_t right;
        const char* text;
        bool widen;
        int32_t width;
    };
    const CASE cases[] = {
        {99, "short", true, 100},
        {9, "a longer text", true, width_of("a longer text") + 1},
        {9, "a longer text", false, 10},
        {9, nullptr, true, 10},
    };
    for (const CASE& c : cases) {
        WM_SCRIPT label("", 0, 0, c.right, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
        label.set_text(c.text, c.widen);
        EXPECT_EQ(label.width, c.width) << (c.text ? c.text : "null");
        EXPECT_STREQ(label.get_text(), c.text ? c.text : "");
    }
}

TEST_F(LabelOnBench, AFixedSizeLabelKeepsItsSizeWhenItsParentResizesItsChildren)
{
    WM_STYLE_SET style;
    style.border_left_gap = style.border_right_gap = 2;
    // A plain object: its resize carries the change to its children.
    auto* parent = new wm_test::BOX(0, 0, 200, 100, 0xFF000000u);
    auto* fixed = new FIXED_SIZE_WM_SCRIPT("inline", &style);
    auto* plain = new WM_SCRIPT(&style, 0, 0, 49, 19, "plain");
    parent->add_child(fixed, false);
    parent->add_child(plain, false);
    wm_areas[WM_AREA_CONTENT]->add_child(parent, false);
    const int16_t w = fixed->width, h = fixed->height;
    EXPECT_EQ(w, 4 + width_of("inline"));
    parent->resize(300, 150, true);
    EXPECT_EQ(fixed->width, w);
    EXPECT_EQ(fixed->height, h);
    EXPECT_EQ(plain->width, 150) << "an ordinary label follows";
    for (int16_t value : fixed->layout)
        EXPECT_EQ(value, 0);
}

TEST_F(LabelOnBench, TheHoverCallbackHearsEachEnteringAndLeavingOnce)
{
    struct HEARD {
        std::vector<int32_t> states;
    } heard;
    static HEARD* listener = nullptr;
    listener = &heard;
    WM_SCRIPT* label = add(new WM_SCRIPT("hover", 100, 100, 149, 119, 255, -1, -1, 0xFFFFFFFFu, 0xFF202020u, true, 0));
    label->set_hover([](WM_SCRIPT*, bool over, int32_t value1, int32_t) { listener->states.push_back(over ? value1 : -value1); },
                     7, 0, nullptr);
    const int32_t path[][2] = {{10, 10}, {120, 110}, {121, 111}, {149, 119}, {150, 119}, {300, 300}};
    for (const auto& at : path) {
        WM_TEST_BENCH::move_mouse(at[0], at[1]);
        bench.frame();
    }
    EXPECT_EQ(heard.states, (std::vector<int32_t>{7, -7}));
}

TEST_F(LabelOnBench, OnlyATextParameterIsDrawn)
{
    WM_SCRIPT* label = add(new WM_SCRIPT("text", 100, 100, 199, 129, 255, -1, -1, 0xFFFFFFFFu, 0xFF000080u, true, 0));
    label->text.set_type(PARAMETER_INT32);
    label->text.set_int(PARAMETER_VALUE, 5);
    wm_invalidate_all(nullptr);
    bench.frame();  // draws the fill, no text and does not fail
    EXPECT_EQ(WM_TEST_BENCH::pixel(150, 115), 0xFF000080u);
    EXPECT_STREQ(label->get_text(), "");
}

// A redraw pass fills no background where a label drawn later in the pass
// paints over it, and the screen comes out as a drawing without that plan
// makes it: a cover drawn before, a hidden one, a rounded one, one clipped
// by its manager or a blended label over a panel cut nothing of what shows.
TEST_F(LabelOnBench, ABackgroundCoveredLaterIsNotFilledAndTheScreenStaysTheSame)
{
    auto label = [](int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t fill) {
        return new WM_SCRIPT("", x1, y1, x2, y2, 255, -1, -1, 0xFFFFFFFFu, fill, true, 0);
    };
    WM_SCRIPT* ground = add(label(10, 10, 309, 209, 0xFF102030u));
    ground->shading_flags = 0;
    add(label(10, 10, 79, 79, 0xFF00FF00u))->shading_flags = 0;  // before the veil: cuts nothing of it
    WM_SCRIPT* veil = add(label(10, 10, 309, 209, 0x80000000u));
    veil->shading_flags = 0;
    WM_SCRIPT* panel = add(label(100, 50, 199, 149, 0xFFA0A0A0u));
    panel->shading_flags = 0;
    WM_SCRIPT* tint = label(110, 60, 139, 89, 0x80FF0000u);  // over the panel, blended: covers nothing
    tint->shading_flags = 0;
    panel->add_child(tint, false);
    auto* boxed = new WM_MANAGER;
    boxed->x = 220;
    boxed->y = 20;
    boxed->width = 40;
    boxed->height = 50;
    add_object(boxed);
    WM_SCRIPT* wide = label(200, 10, 299, 99, 0xFF0000FFu);  // covers only inside its manager
    wide->shading_flags = 0;
    boxed->add_child(wide, false);
    WM_SCRIPT* hidden = label(60, 150, 109, 199, 0xFFFFFF00u);
    hidden->shading_flags = 0;
    add(hidden)->hide(false, false);
    add(label(120, 160, 169, 199, 0xFFFF00FFu))->shading_flags = 0xF0;  // rounded: its corners show the veil
    WM_SCRIPT* holder = add(label(10, 220, 129, 269, 0xFF303030u));
    holder->shading_flags = 0;
    WM_SCRIPT* inset = label(20, 225, 119, 264, 0xFF808080u);  // a child over its holder
    inset->shading_flags = 0;
    holder->add_child(inset, false);

    auto picture = []() {
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < 300; ++y)
            for (int32_t x = 0; x < 330; ++x)
                pixels.push_back(WM_TEST_BENCH::pixel(x, y));
        return pixels;
    };
    screen_image.clear(0xFF000000u, true);
    wm_redraw_all();
    const std::vector<uint32_t> unplanned = picture();
    EXPECT_NE(WM_TEST_BENCH::pixel(210, 30), WM_TEST_BENCH::pixel(230, 30)) << "the manager clips its label";

    screen_image.clear(0xFF000000u, true);
    const int64_t spared_before = wm_label_fill_pixels_spared();
    wm_invalidate_all(nullptr);
    wm_redraw_dirty(wm_page_manager);
    EXPECT_EQ(picture(), unplanned);
    // The ground under the green square, the panel and the managed label;
    // the veil under the last two; the holder under its child.
    EXPECT_EQ(wm_label_fill_pixels_spared() - spared_before, 70 * 70 + 2 * (100 * 100 + 40 * 50) + 100 * 40);
}

}  // namespace
