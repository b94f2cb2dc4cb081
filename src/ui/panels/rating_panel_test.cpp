/*
 * Checks what a rating panel builds by looking at the pieces on its background: their order,
 * pictures, positions and texts. The tests up to the grid one build a panel through the fixture's
 * make(), read the pieces back and compare pictures pixel by pixel with the skin's. The display
 * scales and the bar setting are globals that shape a panel while it is built, so a test sets them
 * before it makes the panel, and the fixture puts the old values back. The last test fills a grid
 * with panels and takes a snapshot instead.
 */
#include "ui/panels/rating_panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/player/rating_scale.h"
#include "platform/local_user.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

class RatingPanel : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        dialog_test::SKINNED_BENCH::SetUp();
        saved_scales = get_rating_display_scales();
        saved_bars = local_user.show_rating_bars;
        local_user.show_rating_bars = 1;
    }
    void TearDown() override
    {
        // The panel goes before the base class takes the bench down. A test that made none leaves
        // the pointer null, and deleting null does nothing.
        delete panel;
        set_rating_display_scales(saved_scales);
        local_user.show_rating_bars = saved_bars;
        dialog_test::SKINNED_BENCH::TearDown();
    }
    // The panel of the previous call is deleted here, so pointers taken from its pieces() must not
    // be used after another make(). The resize is what fills the panel; before it there is no size
    // and nothing to look at.
    RATING_PANEL* make(int32_t potential, int32_t value, int32_t scale, bool digits, bool mirrored,
                       int16_t width = 100, int16_t height = 20)
    {
        delete panel;
        panel = new RATING_PANEL(potential, value, scale, digits, mirrored);
        panel->move_to(50, 60);
        panel->resize(width, height, true);
        return panel;
    }
    static WM_STYLE_SET* style(const char* name) { return get_style_set(nullptr, name, &wm_skin, nullptr); }
    // The pieces on the background, in the order they were added.
    std::vector<WM_SCREEN_OBJECT*> pieces() const
    {
        std::vector<WM_SCREEN_OBJECT*> found;
        if (panel->background)
            for (int32_t i = 0; i < panel->background->children.count(); ++i)
                found.push_back(panel->background->children.at(i));
        return found;
    }
    // True only for an image widget of the same size as the skin's picture with equal pixels
    // throughout. The sizes are compared first, so the loop stays inside both pictures. The casts
    // are needed because pixel_at() is not const.
    static bool shows(const WM_SCREEN_OBJECT* piece, const char* image_name)
    {
        const auto* widget = dynamic_cast<const WM_IMAGE*>(piece);
        const IMAGE* skin = get_skin_image(image_name, nullptr);
        if (!widget || !skin->has_pixels() || widget->picture.width != skin->width ||
            widget->picture.height != skin->height)
            return false;
        for (int32_t y = 0; y < skin->height; ++y)
            for (int32_t x = 0; x < skin->width; ++x)
                if (*const_cast<IMAGE&>(widget->picture).pixel_at(x, y) != *const_cast<IMAGE*>(skin)->pixel_at(x, y))
                    return false;
        return true;
    }
    static bool empty_picture(const WM_SCREEN_OBJECT* piece)
    {
        auto* widget = dynamic_cast<WM_IMAGE*>(const_cast<WM_SCREEN_OBJECT*>(piece));
        if (!widget)
            return false;
        // The top byte of a pixel is its alpha, so a single pixel with a value other than 0 there
        // means that something is drawn.
        for (int32_t y = 0; y < widget->picture.height; ++y)
            for (int32_t x = 0; x < widget->picture.width; ++x)
                if (*widget->picture.pixel_at(x, y) >> 24 != 0)
                    return false;
        return true;
    }
    // Measured from the background, so the expected numbers do not depend on where make() moves
    // the panel.
    int32_t left_of(const WM_SCREEN_OBJECT* piece) const { return piece->x - panel->background->x; }
    int32_t top_of(const WM_SCREEN_OBJECT* piece) const { return piece->y - panel->background->y; }

    RATING_PANEL* panel = nullptr;
    RATING_DISPLAY_SCALES saved_scales;
    uint8_t saved_bars = 1;
};

// Without a loaded game no value is cut off at the top of its scale.
TEST_F(RatingPanel, ValuesBandsAndBarSteps)
{
    // "shown" is the number on the display scale and "step" the bar picture. The row with 6 on
    // scale 6 keeps the two apart: the number 4 is shown, yet the step is 0 and the bar stays
    // empty.
    struct CASE {
        int32_t rating, scale;
        int32_t shown;
        const char* band_style;
        int32_t step;
    } cases[] = {
        {120, 1, 4, STYLE_GRID_ENTRY_HIGH_VALUE, 16},
        {200, 1, 6, STYLE_GRID_ENTRY_VERY_HIGH_VALUE, 20},
        {6, 6, 4, STYLE_GRID_ENTRY_VERY_LOW_VALUE, 0},
        {0, 4, 0, STYLE_GRID_ENTRY_VERY_LOW_VALUE, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.rating) + " on " + std::to_string(c.scale));
        make(0, c.rating, c.scale, true, false);
        EXPECT_EQ(get_rating_on_scale(int16_t(c.rating), c.scale), c.shown);
        EXPECT_EQ(panel->get_grid_entry_style(c.rating), style(c.band_style));
        EXPECT_EQ(rating_bar_step(c.rating, c.scale), c.step);
        const std::vector<WM_SCREEN_OBJECT*> p = pieces();
        // The bar widget is there even at step 0, so the box and the number keep the same indices
        // in all rows.
        ASSERT_EQ(p.size(), 4u);  // background, bar, box, number
        EXPECT_TRUE(shows(p[0], IMAGE_RATING_BAR_BG));
        if (c.step > 0)
            EXPECT_TRUE(shows(p[1], ("RATING_BAR_" + std::to_string(c.step)).c_str()));
        else
            EXPECT_TRUE(empty_picture(p[1]));
        EXPECT_TRUE(shows(p[2], IMAGE_RATING_BAR_DIGIT_BG_SMALL));
        const auto* number = dynamic_cast<WM_SCRIPT*>(p[3]);
        ASSERT_NE(number, nullptr);
        EXPECT_STREQ(number->get_text(), std::to_string(c.shown).c_str());
    }
}

// A 100 x 20 panel: the bar background at (2, 1), 95 x 16; the bars one pixel
// further in; mirrored, the number box and its number move to the right end.
TEST_F(RatingPanel, BarGeometryPlainAndMirrored)
{
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        make(0, 120, 1, true, mirrored);
        const std::vector<WM_SCREEN_OBJECT*> p = pieces();
        ASSERT_EQ(p.size(), 4u);
        EXPECT_EQ(left_of(p[0]), 2);
        EXPECT_EQ(top_of(p[0]), 1);
        EXPECT_EQ(p[0]->width, 95);
        EXPECT_EQ(p[0]->height, 16);
        EXPECT_EQ(left_of(p[1]), 3);
        EXPECT_EQ(p[1]->width, 93);
        // Mirrored, the box starts at 100 - 6 - 17 = 77 and with its width of 19 ends at 96, where
        // the bar ends too (3 + 93). Plain, both start at 3.
        EXPECT_EQ(left_of(p[2]), mirrored ? 100 - 6 - 17 : 3);
        EXPECT_EQ(top_of(p[2]), 2);
        EXPECT_EQ(p[2]->width, 19);
        EXPECT_EQ(p[2]->height, 14);
        EXPECT_EQ(left_of(p[3]), mirrored ? 79 : 4);
        EXPECT_EQ(top_of(p[3]), 2);
        // The mirrored bar is the skin's picture flipped left to right.
        const auto* bar = dynamic_cast<WM_IMAGE*>(p[1]);
        IMAGE* skin = get_skin_image("RATING_BAR_16", nullptr);
        ASSERT_NE(bar, nullptr);
        // Step 16 of 20 leaves one end of the picture transparent. At the left edge the plain bar
        // has colour and the mirrored one has none, which shows that it grows from the other end.
        const uint32_t left_pixel = *const_cast<IMAGE&>(bar->picture).pixel_at(0, 8);
        EXPECT_EQ(left_pixel >> 24 != 0, !mirrored);
        EXPECT_EQ(left_pixel, *skin->pixel_at(mirrored ? skin->width - 1 : 0, 8));
    }
}

// With a potential: the potential bar behind the current one, the big box
// and "current / potential" with the potential on its own scale.
TEST_F(RatingPanel, PotentialBehindTheCurrentBar)
{
    // The first number is the scale of actual ratings and the second that of potentials. They
    // differ, so a panel that used one scale for both parts would give the wrong step or digits.
    set_rating_display_scales({4, 6, 4, 4});
    make(150, 100, 4, true, false);
    const std::vector<WM_SCREEN_OBJECT*> p = pieces();
    ASSERT_EQ(p.size(), 5u);
    const int32_t potential_step = rating_bar_step(150, 6), value_step = rating_bar_step(100, 4);
    // A step of 0 would put a 0 at the end of the picture names below, so both must be above it
    // before they are used.
    ASSERT_GT(potential_step, 0);
    ASSERT_GT(value_step, 0);
    EXPECT_TRUE(shows(p[1], ("RATING_BAR_POTENTIAL_" + std::to_string(potential_step)).c_str()));
    EXPECT_TRUE(shows(p[2], ("RATING_BAR_CURRENT_" + std::to_string(value_step)).c_str()));
    EXPECT_TRUE(shows(p[3], IMAGE_RATING_BAR_DIGIT_BG_BIG));
    EXPECT_EQ(p[3]->width, 45);
    const std::string expected = std::to_string(get_rating_on_scale(100, 4)) + " / " +
                                 std::to_string(get_rating_on_scale(150, 6));
    EXPECT_STREQ(dynamic_cast<WM_SCRIPT*>(p[4])->get_text(), expected.c_str());
}

// A world that shows no actual ratings shows the potential alone, on the
// potential scale; scale 0 leaves the background only; a too small panel
// has no bar.
TEST_F(RatingPanel, HiddenActualScaleAndEmptyPanels)
{
    // A first scale of 0 hides actual ratings. The panel then holds the potential 120 as its
    // value, 0 as its potential and 1 as its scale; the 60 and the 4 passed in are dropped.
    set_rating_display_scales({0, 1, 4, 4});
    make(120, 60, 4, true, false);
    EXPECT_EQ(panel->value, 120);
    EXPECT_EQ(panel->potential, 0);
    EXPECT_EQ(panel->scale, 1);
    ASSERT_EQ(pieces().size(), 4u);
    EXPECT_TRUE(shows(pieces()[1], "RATING_BAR_16"));

    make(0, 120, 0, true, false);
    ASSERT_NE(panel->background, nullptr);
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(panel->children.count(), 1);

    make(0, 120, 1, true, false, 1, 20);
    EXPECT_TRUE(pieces().empty());
}

// Resizing to the same size keeps the pieces; a new size builds them anew.
TEST_F(RatingPanel, ResizeRebuildsOnlyOnANewSize)
{
    make(0, 120, 1, true, false);
    WM_SCRIPT* first = panel->background;
    // The text marks this background. The check after the second resize relies on it and not on
    // the address, because a new object may be placed where the old one was.
    first->set_text("kept", false);
    panel->resize(100, 20, true);
    EXPECT_EQ(panel->background, first);
    EXPECT_STREQ(panel->background->get_text(), "kept");
    panel->resize(120, 20, true);
    EXPECT_STREQ(panel->background->get_text(), "");
    EXPECT_EQ(panel->children.count(), 1);
    EXPECT_EQ(panel->background->width, 120);
    EXPECT_EQ(pieces()[0]->width, 115);
}

// "Numbers Only": the number in its band's style, right-aligned (left when
// mirrored); with a potential three labels side by side, ending 4 pixels
// before the right edge when mirrored.
TEST_F(RatingPanel, NumbersOnly)
{
    local_user.show_rating_bars = 0;
    for (bool mirrored : {false, true}) {
        make(0, 0, 4, true, mirrored);
        ASSERT_EQ(pieces().size(), 1u);
        auto* number = dynamic_cast<WM_SCRIPT*>(pieces()[0]);
        ASSERT_NE(number, nullptr);
        EXPECT_STREQ(number->get_text(), "0");
        EXPECT_EQ(number->text_colour, style(STYLE_GRID_ENTRY_VERY_LOW_VALUE)->fg_colour);
        EXPECT_EQ(number->label_flags, mirrored ? uint32_t(WM_SCRIPT_LEFT_JUSTIFY) : uint32_t(WM_SCRIPT_RIGHT_JUSTIFY));
        EXPECT_EQ(number->width, 97);
    }
    // Both scales are 1, so 120 gives 4 and 200 gives 6, as in the table of the first test.
    set_rating_display_scales({1, 1, 4, 4});
    for (bool mirrored : {false, true}) {
        make(200, 120, 1, true, mirrored);
        const std::vector<WM_SCREEN_OBJECT*> p = pieces();
        ASSERT_EQ(p.size(), 3u);
        const char* texts[3] = {"4", " / ", "6"};
        // Label widths depend on the font, so they are added up here. Mirrored, the labels start
        // at 96 - total and therefore end at 96.
        int32_t total = 0;
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_STREQ(dynamic_cast<WM_SCRIPT*>(p[size_t(i)])->get_text(), texts[i]);
            EXPECT_EQ(p[size_t(i)]->height, 20);
            total += p[size_t(i)]->width;
        }
        EXPECT_EQ(left_of(p[0]), mirrored ? 100 - 4 - total : 0);
        EXPECT_EQ(left_of(p[1]), left_of(p[0]) + p[0]->width);
        EXPECT_EQ(left_of(p[2]), left_of(p[1]) + p[1]->width);
    }
}

// The panels as a grid shows them: single ratings, a potential, a mirrored
// comparison column and a gauge without numbers.
TEST_F(RatingPanel, PanelsInAGrid)
{
    set_rating_display_scales({4, 4, 4, 4});
    auto* grid = new WM_GRID(100, 100, 419, 219, 24, 2, nullptr, style(STYLE_GRID_DEFAULT_FIXED_TOP),
                             style(STYLE_TABLE_SCROLLBAR), nullptr, nullptr);
    wm_areas[WM_AREA_CONTENT]->add_child(grid, false);
    const int32_t ratings[4] = {30, 90, 150, 200};
    for (int32_t row = 0; row < 4; ++row) {
        grid->set_cell_object(0, row, new RATING_PANEL(0, ratings[row], 4, true, true));
        // Rows 0 to 2 show a potential of 200 with the rating; row 3 shows the rating alone, on
        // scale 2 and without digits.
        grid->set_cell_object(1, row,
                              new RATING_PANEL(row == 3 ? 0 : 200, ratings[row], row == 3 ? 2 : 4, row != 3, false));
    }
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(dialog_test::snapshot("rating_panels", dialog_test::rect_of(grid)));
    // The grid hangs in a shared screen area and not on the fixture's panel pointer, so TearDown()
    // would not take it out.
    wm_areas[WM_AREA_CONTENT]->remove_child(grid, true, false);
}

}  // namespace
