// The screen's division among the areas for each place of the icon bar and
// other screen sizes, with and without the skin's constants; the column
// spans of the content grid; the background canvas; and the real top bar and
// icon bar built into the areas the layout gives them.

#include "ui/app/screen_areas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/local_user.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/skin_names.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

struct RECT {
    int32_t x, y, width, height;
    bool operator==(const RECT&) const = default;
};

RECT rect_of(const WM_SCREEN_OBJECT* object)
{
    return {object->x, object->y, object->width, object->height};
}

std::string text_of(const RECT& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
           std::to_string(r.height);
}

// The bench with the icon bar's place and option, the screen size and the
// skin put back after each test.
class ScreenAreaBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_position = local_user.icon_bar_position;
        saved_hidden = icon_bar_hidden;
        saved_picture = current_background_picture;
    }
    void TearDown() override
    {
        local_user.icon_bar_position = saved_position;
        icon_bar_hidden = saved_hidden;
        current_background_picture = saved_picture;
        background_scaled = false;
        screen_image.set_size(WM_TEST_BENCH::width, WM_TEST_BENCH::height);
    }
    static void set_constants(const std::vector<std::pair<const char*, int32_t>>& constants)
    {
        wm_skin.constants.clear();
        for (const auto& [name, value] : constants) {
            WM_LYT_CONSTANT_INFO* constant = wm_skin.add_constant();
            constant->set_name(name);
            constant->value.set_type(PARAMETER_INT32);
            constant->value.set_int(PARAMETER_MAXIMUM, 100000);
            constant->value.set_int(PARAMETER_VALUE, value);
        }
        wm_skin.sort();
    }

    SKIN_STATE_GUARD skin_guard;
    WM_TEST_BENCH bench;
    int16_t saved_position = 0;
    bool saved_hidden = false;
    IMAGE* saved_picture = nullptr;
};

// Top bar 154, icon bar 34, gaps top 4, bottom 6, left 3, right 5: each
// place of the bar, the hidden option over every place, another screen size,
// an unknown place, and a skin without the constants.
TEST_F(ScreenAreaBench, EachPlaceOfTheIconBarOnEachScreen)
{
    const std::vector<std::pair<const char*, int32_t>> skin_constants = {
        {CONSTANT_UPPER_AREA_HEIGHT, 154},         {CONSTANT_LOWER_AREA_HEIGHT, 34},
        {CONSTANT_MIDDLE_AREA_BORDER_TOP_GAP, 4},  {CONSTANT_MIDDLE_AREA_BORDER_BOTTOM_GAP, 6},
        {CONSTANT_MIDDLE_AREA_BORDER_LEFT_GAP, 3}, {CONSTANT_MIDDLE_AREA_BORDER_RIGHT_GAP, 5},
    };
    const struct {
        const char* name;
        bool constants;
        int16_t width, height;
        int16_t position;
        bool hidden;
        RECT top_bar, icon_bar;
        bool icon_bar_shown;
        RECT content;
    } cases[] = {
        {"right", true, 1024, 768, 0, false, {0, 0, 1024, 154}, {990, 154, 34, 614}, true, {3, 158, 982, 604}},
        // Left: the same size, L pixels further right.
        {"left", true, 1024, 768, 1, false, {0, 0, 1024, 154}, {0, 154, 34, 614}, true, {37, 158, 982, 604}},
        // Bottom: the bar spans the screen; the content loses L of height.
        {"bottom", true, 1024, 768, 2, false, {0, 0, 1024, 154}, {0, 734, 1024, 34}, true, {3, 158, 1016, 570}},
        // Hidden over any place: the bar is sized but not moved.
        {"hidden right", true, 1024, 768, 0, true, {0, 0, 1024, 154}, {13, 14, 34, 614}, false, {3, 158, 1016, 604}},
        {"hidden bottom", true, 1024, 768, 2, true, {0, 0, 1024, 154}, {13, 14, 34, 614}, false, {3, 158, 1016, 604}},
        // Shown again along the bottom once the option is off.
        {"bottom again", true, 1024, 768, 2, false, {0, 0, 1024, 154}, {0, 734, 1024, 34}, true, {3, 158, 1016, 570}},
        {"right, 1280 x 720", true, 1280, 720, 0, false, {0, 0, 1280, 154}, {1246, 154, 34, 566}, true,
         {3, 158, 1238, 556}},
        {"bottom, 1920 x 1080", true, 1920, 1080, 2, false, {0, 0, 1920, 154}, {0, 1046, 1920, 34}, true,
         {3, 158, 1912, 882}},
        // An unknown place sizes the areas and moves and shows nothing.
        {"unknown place", true, 1024, 768, 7, false, {0, 0, 1024, 154}, {13, 14, 34, 614}, false, {11, 12, 982, 604}},
        // Without the constants the content is the whole screen.
        {"no constants", false, 1024, 768, 0, false, {0, 0, 1024, 0}, {1024, 0, 0, 768}, true, {0, 0, 1024, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_constants(c.constants ? skin_constants : std::vector<std::pair<const char*, int32_t>>{});
        screen_image.set_size(c.width, c.height);
        local_user.icon_bar_position = c.position;
        icon_bar_hidden = c.hidden;
        // Where the areas stood before: an unknown place leaves them there.
        wm_areas[WM_AREA_CONTENT]->move_to(11, 12);
        wm_areas[WM_AREA_ICON_BAR]->move_to(13, 14);
        wm_areas[WM_AREA_ICON_BAR]->hide(false, false);
        wm_areas[WM_AREA_CONTENT]->hide(false, false);
        wm_areas[WM_AREA_TOP_BAR]->hide(false, false);

        EXPECT_EQ(layout_screen_areas(), c.content.width);
        EXPECT_EQ(content_area_width(), c.content.width);
        EXPECT_EQ(rect_of(wm_areas[WM_AREA_TOP_BAR]), c.top_bar) << text_of(rect_of(wm_areas[WM_AREA_TOP_BAR]));
        EXPECT_EQ(rect_of(wm_areas[WM_AREA_ICON_BAR]), c.icon_bar) << text_of(rect_of(wm_areas[WM_AREA_ICON_BAR]));
        EXPECT_EQ(rect_of(wm_areas[WM_AREA_CONTENT]), c.content) << text_of(rect_of(wm_areas[WM_AREA_CONTENT]));
        EXPECT_EQ(wm_areas[WM_AREA_ICON_BAR]->shown != 0, c.icon_bar_shown);
        EXPECT_TRUE(wm_areas[WM_AREA_TOP_BAR]->shown);
        EXPECT_TRUE(wm_areas[WM_AREA_CONTENT]->shown);
        for (int32_t area : {WM_AREA_GAME, WM_AREA_START})
            EXPECT_EQ(rect_of(wm_areas[area]), (RECT{0, 0, c.width, c.height})) << area;
    }
}

// Skin gaps wider than the screen give empty areas, never negative sides.
TEST_F(ScreenAreaBench, GapsWiderThanTheScreenLeaveEmptyAreas)
{
    set_constants({{CONSTANT_UPPER_AREA_HEIGHT, 900},
                   {CONSTANT_LOWER_AREA_HEIGHT, 70000},
                   {CONSTANT_MIDDLE_AREA_BORDER_LEFT_GAP, 2000}});
    for (int16_t position : {0, 1, 2}) {
        local_user.icon_bar_position = position;
        layout_screen_areas();
        for (int32_t area : {WM_AREA_TOP_BAR, WM_AREA_ICON_BAR, WM_AREA_CONTENT}) {
            EXPECT_GE(wm_areas[area]->width, 0) << position << " " << area;
            EXPECT_GE(wm_areas[area]->height, 0) << position << " " << area;
        }
    }
}

TEST_F(ScreenAreaBench, ColumnSpansOfTheContentGrid)
{
    const struct {
        int16_t content_width;
        int32_t columns;
        int32_t span;
    } cases[] = {
        {1000, 1, 78}, {1000, 12, 991}, {1000, 6, 493}, {1000, 0, -5},
        // x = 0 exactly: -1.
        {52, 1, -1},
        // 1.5 rounds away from zero: ((58 - 4) / 12 - 4) + 0 = 0.5, then -1.
        {58, 1, 0},
    };
    set_constants({});
    for (const auto& c : cases) {
        screen_image.set_size(c.content_width, 700);
        ASSERT_EQ(layout_screen_areas(), c.content_width);
        EXPECT_EQ(content_column_span(c.columns), c.span) << c.content_width << " " << c.columns;
    }
    // An absurd count stays a number.
    EXPECT_GT(content_column_span(INT32_MAX), 0);
    EXPECT_LT(content_column_span(INT32_MIN), 0);
}

// A picture larger than the screen shows its top-left part at (0, 0); a
// smaller one is centred; the canvas itself or no picture draws nothing.
TEST_F(ScreenAreaBench, CentredBackgroundPictures)
{
    IMAGE* canvas = wm_page_manager->canvases[0];
    IMAGE large(1100, 800);
    large.reset_clip();
    large.clear(0xFF202020u, true);
    *large.pixel_at(0, 0) = 0xFFFF0000u;
    *large.pixel_at(1023, 767) = 0xFF00FF00u;
    IMAGE small(100, 50);
    small.reset_clip();
    small.clear(0xFF0000FFu, true);

    background_scaled = true;
    current_background_picture = &large;
    center_background_image();
    ASSERT_EQ(canvas->width, 1024);
    ASSERT_EQ(canvas->height, 768);
    EXPECT_EQ(*canvas->pixel_at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(*canvas->pixel_at(1023, 767), 0xFF00FF00u);
    EXPECT_FALSE(background_scaled);

    canvas->clear(0xFF000000u, true);
    current_background_picture = &small;
    center_background_image();
    EXPECT_EQ(*canvas->pixel_at(462, 359), 0xFF0000FFu);
    EXPECT_EQ(*canvas->pixel_at(561, 408), 0xFF0000FFu);
    EXPECT_EQ(*canvas->pixel_at(461, 359), 0xFF000000u);
    EXPECT_EQ(*canvas->pixel_at(562, 409), 0xFF000000u);

    *canvas->pixel_at(5, 5) = 0xFF123456u;
    for (IMAGE* picture : {canvas, static_cast<IMAGE*>(nullptr)}) {
        current_background_picture = picture;
        center_background_image();
        EXPECT_EQ(*canvas->pixel_at(5, 5), 0xFF123456u);
    }

    // Without the skin's picture the canvas stays as it was.
    EXPECT_TRUE(load_background_image(true));
    EXPECT_EQ(*canvas->pixel_at(5, 5), 0xFF123456u);
    EXPECT_FALSE(background_scaled);
}

// The real bars over a small game in the default skin: after the layout and
// a rebuild every widget of the top bar and of the icon bar lies in its
// area, and the content area lies between them, for each place of the bar.
class ScreenAreasWithBars : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        saved_position = local_user.icon_bar_position;
        content_page_test::CONTENT_PAGE_BENCH::SetUp();
    }
    void TearDown() override
    {
        local_user.icon_bar_position = saved_position;
        background_scaled = false;
        content_page_test::CONTENT_PAGE_BENCH::TearDown();
    }
    // Every shown object of the area, children included, begins inside its
    // rectangle (the area clips what reaches past its side, as the column's
    // group labels do).
    static void expect_inside(WM_SCREEN_OBJECT* object, const RECT& area, const char* what)
    {
        WM_OBJECT_LIST::WALK walk(object->children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (!child->shown || child->width <= 0 || child->height <= 0)
                continue;
            EXPECT_TRUE(child->x >= area.x && child->y >= area.y && child->x < area.x + area.width &&
                        child->y < area.y + area.height)
                << what << ": " << text_of(rect_of(child)) << " outside " << text_of(area);
            expect_inside(child, area, what);
        }
    }
    int16_t saved_position = 0;
};

TEST_F(ScreenAreasWithBars, BarsAndContentKeepToTheirAreas)
{
    for (int16_t position : {0, 1, 2}) {
        SCOPED_TRACE(position);
        local_user.icon_bar_position = position;
        layout_screen_areas();
        mark_all_pages_for_update();
        WM_TEST_BENCH::frame();
        const RECT top = rect_of(wm_areas[WM_AREA_TOP_BAR]);
        const RECT icons = rect_of(wm_areas[WM_AREA_ICON_BAR]);
        const RECT content = rect_of(wm_areas[WM_AREA_CONTENT]);
        EXPECT_EQ(top, (RECT{0, 0, 1024, 154}));
        ASSERT_GT(wm_areas[WM_AREA_TOP_BAR]->children.count(), 0);
        ASSERT_GT(wm_areas[WM_AREA_ICON_BAR]->children.count(), 0);
        expect_inside(wm_areas[WM_AREA_TOP_BAR], top, "top bar");
        expect_inside(wm_areas[WM_AREA_ICON_BAR], icons, "icon bar");
        // The content touches neither bar.
        EXPECT_GE(content.y, top.y + top.height);
        if (position == 2)
            EXPECT_LE(content.y + content.height, icons.y);
        else if (position == 1)
            EXPECT_GE(content.x, icons.x + icons.width);
        else
            EXPECT_LE(content.x + content.width, icons.x);
    }
}

// The skin's background fills the canvas at the screen's size once; only a
// forced load scales it again.
TEST_F(ScreenAreasWithBars, SkinBackgroundIsScaledOnceUnlessForced)
{
    IMAGE* canvas = wm_page_manager->canvases[0];
    background_scaled = false;
    EXPECT_TRUE(load_background_image(false));
    ASSERT_EQ(canvas->width, 1024);
    ASSERT_EQ(canvas->height, 768);
    EXPECT_TRUE(background_scaled);
    const uint32_t corner = *canvas->pixel_at(0, 0);
    EXPECT_NE(corner >> 24, 0u);
    *canvas->pixel_at(0, 0) = 0xFF010203u;
    EXPECT_TRUE(load_background_image(false));
    EXPECT_EQ(*canvas->pixel_at(0, 0), 0xFF010203u);
    EXPECT_TRUE(load_background_image(true));
    EXPECT_EQ(*canvas->pixel_at(0, 0), corner);
}

}  // namespace
