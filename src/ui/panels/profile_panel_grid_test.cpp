/*
 * Checks the panel from its plain style and gap functions up to a drawn snapshot. The style tests
 * need no window; the others run on a bench with a skin, where make puts a panel into the content
 * area and TearDown takes it out. Expected colours, borders and cell edges are read from the same
 * skin and grid the panel uses, while sizes that follow from the fixture's own numbers are written
 * out.
 */
#include "ui/panels/profile_panel_grid.h"

#include <gtest/gtest.h>

#include "platform/image.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/page_base.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The pointer names only the latest panel, so a test that makes a second one must take the first
// out of the content area itself.
class ProfilePanelGrid : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        // The panel leaves the content area first, while the bench beneath it still stands.
        if (panel)
            wm_areas[WM_AREA_CONTENT]->remove_child(panel, true, false);
        dialog_test::SKINNED_BENCH::TearDown();
    }
    // The height is fixed by the corners 100 and 299, which makes 200 rows of pixels; only the
    // width and the row count vary. The - 1 is there because the right corner belongs to the
    // panel.
    DUVA_PROFILE_PANEL_GRID* make(int16_t width = 280, int16_t rows = 8)
    {
        panel = new DUVA_PROFILE_PANEL_GRID(100, 100, int16_t(100 + width - 1), 299, rows, "Personal", 120);
        wm_areas[WM_AREA_CONTENT]->add_child(panel, false);
        return panel;
    }
    static WM_STYLE_SET* style(const char* name) { return get_style_set(nullptr, name, &wm_skin, nullptr); }
    // Gives null for a null object or one that is not a WM_SCRIPT, so a wrong widget in a cell
    // fails the string comparison instead of crashing the test.
    static const char* text_of(WM_SCREEN_OBJECT* object)
    {
        auto* label = dynamic_cast<WM_SCRIPT*>(object);
        return label ? label->get_text() : nullptr;
    }
    DUVA_PROFILE_PANEL_GRID* panel = nullptr;
};

// The cases with more than one bit carry the rule: 0x6 and 0x180 must give the earlier table
// entry, 0x101 shows that the greyed-label bit does not disturb the choice, and 0x200, a bit
// without an entry, must give the plain style.
TEST(ProfilePanelGridStyles, FlagsPickTheFirstValueStyle)
{
    struct CASE {
        uint32_t flags;
        const char* style;
    } cases[] = {
        {0x0, STYLE_PANEL_PROFILE_ENTRY},
        {0x1, STYLE_PANEL_PROFILE_ENTRY},
        {0x2, STYLE_PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE},
        {0x6, STYLE_PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE},
        {0x10, STYLE_PANEL_PROFILE_ENTRY_LOW_VALUE},
        {0x40, STYLE_PANEL_PROFILE_ENTRY_LONG_TEXT},
        {0x180, STYLE_PANEL_PROFILE_ENTRY_POSITIVE_CASH},
        {0x101, STYLE_PANEL_PROFILE_ENTRY_NEGATIVE_CASH},
        {0x200, STYLE_PANEL_PROFILE_ENTRY},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(DUVA_PROFILE_PANEL_GRID::value_style_name(c.flags), c.style) << c.flags;
    // The gap grows by 20 per step, so 120 at step 2 is 120 + 40.
    EXPECT_EQ(DUVA_PROFILE_PANEL_GRID::label_gap(120, 0), 120);
    EXPECT_EQ(DUVA_PROFILE_PANEL_GRID::label_gap(120, 2), 160);
    EXPECT_EQ(DUVA_PROFILE_PANEL_GRID::label_gap(180, 1), 200);
}

// A band of five picks its style; a band outside 1..5 is the lowest, so a
// caller's scale that runs past 5 must clamp before asking.
TEST(ProfilePanelGridStyles, BandsOfFive)
{
    const struct {
        int32_t band;
        const char* style;
    } cases[] = {
        {5, STYLE_PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE}, {4, STYLE_PANEL_PROFILE_ENTRY_HIGH_VALUE},
        {3, STYLE_PANEL_PROFILE_ENTRY_MEDIUM_VALUE},    {2, STYLE_PANEL_PROFILE_ENTRY_LOW_VALUE},
        {1, STYLE_PANEL_PROFILE_ENTRY_VERY_LOW_VALUE},  {0, STYLE_PANEL_PROFILE_ENTRY_VERY_LOW_VALUE},
        {6, STYLE_PANEL_PROFILE_ENTRY_VERY_LOW_VALUE},  {-3, STYLE_PANEL_PROFILE_ENTRY_VERY_LOW_VALUE},
    };
    // Goes through both functions, band to flag and flag to style, so a slip in either one shows
    // here.
    for (const auto& c : cases)
        EXPECT_STREQ(DUVA_PROFILE_PANEL_GRID::value_style_name(profile_style_for_band(c.band)), c.style) << c.band;
}

// The frame behind, the grid over it with the title in row 0; rows below 1
// refuse values; a title may go anywhere in the panel's rows.
TEST_F(ProfilePanelGrid, TitleRowsAndValues)
{
    make();
    ASSERT_NE(panel->grid, nullptr);
    // Index 0 is the frame and index 1 the grid; their order decides which lies on top.
    ASSERT_EQ(panel->children.count(), 2);
    EXPECT_EQ(panel->children.at(1), static_cast<WM_SCREEN_OBJECT*>(panel->grid));
    // The grid runs from 0 to height - 2, both ends included, and is therefore one pixel shorter
    // than the frame.
    EXPECT_EQ(panel->children.at(0)->height, 200);
    EXPECT_EQ(panel->grid->height, 199);
    EXPECT_EQ(panel->grid->rows_per_page, 8);
    // Equals the width passed in only while the font size modifier is 0.
    EXPECT_EQ(panel->label_width, 120);
    EXPECT_STREQ(text_of(panel->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0})), "Personal");

    // The row check stands before clear_row, so the refused calls must also leave the title in row
    // 0 untouched, which is looked at afterwards.
    EXPECT_EQ(panel->set_row_text(0, "Born", "x", 0), nullptr);
    EXPECT_EQ(panel->set_row_button(-1, "Team", "x", 1, 2), nullptr);
    EXPECT_EQ(panel->set_row_action_button(0, "x", 2), nullptr);
    EXPECT_STREQ(text_of(panel->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0})), "Personal");

    // Both cash bits are set; the colour check below expects the positive one to win.
    WM_SCRIPT* value = panel->set_row_text(2, "Salary", "$1,500,000", 0x180);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(panel->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2}), static_cast<WM_SCREEN_OBJECT*>(value));
    EXPECT_EQ(value->text_colour, style(STYLE_PANEL_PROFILE_ENTRY_POSITIVE_CASH)->fg_colour);
    EXPECT_EQ(value->left_gap, 120);
    EXPECT_NE(value->label_flags & WM_SCRIPT_LEFT_JUSTIFY, 0u);
    // The label covers the whole cell under the value's text.
    ASSERT_EQ(value->children.count(), 1);
    // The label is a child of the value, not a second object in the cell, and takes over the
    // value's position and size.
    WM_SCREEN_OBJECT* label = value->children.at(0);
    EXPECT_STREQ(text_of(label), "Salary");
    EXPECT_EQ(label->x, value->x);
    EXPECT_EQ(label->width, value->width);
    EXPECT_EQ(label->height, value->height);
    auto* greyed = panel->set_row_text(3, "Agent", "None", 0x1);
    EXPECT_EQ(dynamic_cast<WM_SCRIPT*>(greyed->children.at(0))->text_colour,
              style(STYLE_PANEL_PROFILE_LABEL_GREYED_OUT)->fg_colour);

    // A new content replaces the row's old one.
    panel->set_row_title(2, "Contract");
    EXPECT_STREQ(text_of(panel->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2})), "Contract");
    // With 8 rows the last index is 7, so both calls fall just outside the range.
    panel->set_row_title(8, "beyond");
    panel->set_row_title(-1, "before");
    // Row 3 is the highest one filled so far, which makes 4 rows; an accepted title in row 8 would
    // have raised the count.
    EXPECT_EQ(panel->grid->row_count, 4);
    panel->set_row_title(0, "Career");
    EXPECT_STREQ(text_of(panel->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0})), "Career");
}

// Link buttons go to the global link handler with their code and the
// record's id; action buttons send code 200 and the value to the shown page.
TEST_F(ProfilePanelGrid, ButtonsAndWhereTheyReport)
{
    make();
    // A negative action code also tests that the sign survives the trip through the user data
    // pointer.
    WM_BUTTON* link = panel->set_row_button(1, "Team", "Denver", -1003, 17);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->event_callback, static_cast<WM_EVENT_CALLBACK>(&APP_FRAMEWORK::global_handle_callback));
    EXPECT_EQ(reinterpret_cast<intptr_t>(link->user_data), -1003);
    EXPECT_EQ(link->callback_code, 17);
    EXPECT_EQ(link->event_mask, WM_BUTTON_EVENT_CLICK);
    EXPECT_EQ(link->left_gap, 120);
    EXPECT_EQ(link->right_gap, 2);
    ASSERT_EQ(link->children.count(), 1);
    EXPECT_STREQ(text_of(link->children.at(0)), "Team");

    WM_BUTTON* action = panel->set_row_action_button(4, "Extend", 9);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->event_callback, &page_event_callback);
    EXPECT_EQ(action->callback_code, PROFILE_PANEL_ACTION_CODE);
    EXPECT_EQ(reinterpret_cast<intptr_t>(action->user_data), 9);
    EXPECT_EQ(action->button_flags & (WM_BUTTON_LEFT_JUSTIFY | WM_BUTTON_RIGHT_JUSTIFY), 0u);
}

// The three sizing cases of the picture, and a second picture replaces the
// first.
TEST_F(ProfilePanelGrid, PictureSizes)
{
    int16_t cached = -1;
    const int32_t border = get_skin_constant(CONSTANT_PROFILE_PANEL_PICTURE_IMAGE_BORDER_SIZE, &wm_skin, &cached);
    // The first photo fits the 200 pixel panel as it is; the second, 400 high, must be scaled
    // down.
    IMAGE photo(60, 90);
    photo.clear(0xFF8FA3BFu, true);
    IMAGE tall(60, 400);
    tall.clear(0xFF8FA3BFu, true);

    make(280);
    // Repeats the measurement of set_picture, from the top of row 1 to the bottom of row 7, so the
    // expected height follows the skin's own gaps and border.
    int32_t x1, top, x2, y2, bottom;
    panel->grid->get_cell_rect(0, 1, &x1, &top, &x2, &y2);
    panel->grid->get_cell_rect(0, 7, &x1, &y2, &x2, &bottom);
    const int32_t available = bottom - top + 1 - 2 * border;

    panel->set_picture(&photo);
    ASSERT_NE(panel->picture, nullptr);
    EXPECT_EQ(panel->picture->width, 60);
    EXPECT_EQ(panel->picture->height, 90);
    // A picture that fits is set 8 pixels higher than one scaled to the available height.
    EXPECT_EQ(panel->picture->y, top + border - 8);
    EXPECT_EQ(*panel->picture->picture.pixel_at(0, 0), 0xFF000000u);

    panel->set_picture(&tall);
    // Frame, grid and one picture: a fourth child would mean the first picture was still there.
    EXPECT_EQ(panel->children.count(), 3);
    EXPECT_EQ(panel->picture->height, available);
    EXPECT_EQ(panel->picture->width, 60 * available / 400);
    EXPECT_EQ(panel->picture->y, top + border);

    // Taken out by hand, because make is about to overwrite the pointer that TearDown relies on.
    wm_areas[WM_AREA_CONTENT]->remove_child(panel, true, false);
    make(400);
    panel->set_picture(&photo);
    // 400 / 5 is 80, below the cap of 90, and 3 * 80 / 2 is 120.
    EXPECT_EQ(panel->picture->width, 80);
    EXPECT_EQ(panel->picture->height, 120);
    // This sizing case draws no outline, so the corner keeps the photo's colour.
    EXPECT_NE(*panel->picture->picture.pixel_at(0, 0), 0xFF000000u);
}

// Puts text, link, title and action rows together with a picture in one panel, so the snapshot
// also covers how they lie beside and over one another.
TEST_F(ProfilePanelGrid, AFilledPanel)
{
    make();
    panel->set_row_text(1, "Born", "May 4, 1990", 0);
    panel->set_row_text(2, "Potential", "Good", 0x4);
    panel->set_row_text(3, "Salary", "$1,500,000", 0x80);
    panel->set_row_text(4, "Debt", "$300,000", 0x100);
    panel->set_row_button(5, "Team", "Denver", -1003, 17);
    panel->set_row_title(6, "Contract");
    panel->set_row_action_button(7, "Extend", 9);
    IMAGE photo(40, 60);
    photo.clear(0xFF8FA3BFu, true);
    panel->set_picture(&photo);
    // A frame has to be run before the snapshot is compared, or the panel would not have been
    // drawn.
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(dialog_test::snapshot("profile_panel_grid", dialog_test::rect_of(panel)));
}

}  // namespace
