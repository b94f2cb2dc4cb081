// The progress-bar dialog: what it is built with, a text line that is on
// the screen before set_title returns, the last presentation as it goes, and
// input that leaves it open.

#include "ui/wm/progress_bar_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "ui/wm/progress_bar.h"
#include "ui/wm/script.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Gives each test a running font system, a 13-pixel screen font and a pump that only counts, so
// draw-now painting works without real window messages. The bench is a member, so it exists before
// SetUp() and outlasts TearDown().
class ProgressBarDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        wm_dialog_greying = false;
        pumps = 0;
        wm_progress_bar_pump = &count_pump;
        start_font_system();
        screen_image.font_id = FONT_DEFAULT_ID;
        screen_image.text_width = screen_image.text_height = 13;
    }
    void TearDown() override
    {
        // The pump is a global pointer; left alone, it would still lead to this fixture's counter
        // in later tests.
        wm_progress_bar_pump = &pump_messages;
        shutdown_font_system();
        screen_image.text_width = screen_image.text_height = 22;
    }
    static void count_pump() { ++pumps; }
    // Reads the object's rectangle row by row from the bench, so two results can be compared only
    // while the object keeps its place and size.
    static std::vector<uint32_t> pixels_of(const WM_SCREEN_OBJECT* object)
    {
        std::vector<uint32_t> pixels;
        for (int32_t y = object->y; y < object->y + object->height; ++y)
            for (int32_t x = object->x; x < object->x + object->width; ++x)
                pixels.push_back(WM_TEST_BENCH::pixel(x, y));
        return pixels;
    }

    // Static because wm_progress_bar_pump is a plain function pointer and can't carry the fixture
    // object.
    static inline int32_t pumps = 0;
    WM_TEST_BENCH bench;
};

TEST_F(ProgressBarDialog, IsACentredDialogWithATextLineAndABarShownAtOnce)
{
    // On the heap so that the test can delete it midway and count the presentation made by the
    // destructor.
    auto* dialog = new WM_PROGRESS_BAR_DIALOG(400, 140, nullptr, nullptr, nullptr);
    EXPECT_EQ(bench.presented.size(), 1u) << "drawn and presented as it is built";
    EXPECT_TRUE(dialog->has_kind(WM_KIND_PROGRESS_BAR_DIALOG));
    EXPECT_TRUE(dialog->has_kind(WM_KIND_DIALOG));
    // The dialog passes -1, -1 as its place and should come out centred: 312 across and 314 down
    // on a 1024 x 768 screen.
    EXPECT_EQ(dialog->x, (1024 - 400) / 2);
    EXPECT_EQ(dialog->y, (768 - 140) / 2);
    EXPECT_STREQ(dialog->get_title(), "Please wait");
    EXPECT_EQ(dialog->animation_flags, 0);
    EXPECT_EQ(dialog->fade_duration, 0u);
    EXPECT_EQ(dialog->partial_fade_duration, 0u);
    EXPECT_EQ(dialog->drag_alpha, 255);
    ASSERT_NE(dialog->label, nullptr);
    ASSERT_NE(dialog->bar, nullptr);
    EXPECT_STREQ(dialog->label->get_text(), "Loading Skin...");
    EXPECT_EQ(dialog->bar->maximum, 20);
    EXPECT_EQ(dialog->bar->position, 0);
    const WM_MANAGER* client = dialog->client_area;
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->children.contains(dialog->label));
    EXPECT_TRUE(client->children.contains(dialog->bar));
    const int32_t thickness = wm_frame_thickness(dialog->frame_style);
    EXPECT_EQ(dialog->bar->x, client->x + thickness);
    EXPECT_EQ(dialog->bar->y, client->y + dialog->label->height) << "the bar stands under the text line";
    EXPECT_EQ(dialog->bar->width, client->width - 2 * thickness);
    EXPECT_EQ(dialog->bar->background_colour, dialog->background_style.bg_colour);
    EXPECT_EQ(dialog->bar->text_colour, dialog->client_style.highlight_text_colour);
    delete dialog;
    EXPECT_EQ(bench.presented.size(), 2u) << "presented once more as it goes";
}

TEST_F(ProgressBarDialog, TakesItsBarFromTheProgressStyle)
{
    WM_STYLE_SET style;
    style.highlight_colour = 0xFF40A060u;
    style.border_top_gap = style.border_bottom_gap = 2;
    style.font_y_sz = 12;
    style.y_spacing = 3;
    WM_PROGRESS_BAR_DIALOG dialog(400, 140, nullptr, nullptr, &style);
    ASSERT_NE(dialog.bar, nullptr);
    // The style's text height is both gaps plus the font, 2 + 2 + 12 = 16, and the dialog adds the
    // spacing twice, giving 22.
    EXPECT_EQ(dialog.bar->height, 2 + 2 + 12 + 2 * 3);
    EXPECT_EQ(dialog.bar->bar_colour, 0xFF40A060u);
    // Takes the other branch of the y_spacing > 0 test: simply adding 2 * -1 would give 14 instead
    // of 16.
    style.y_spacing = -1;
    WM_PROGRESS_BAR_DIALOG without_spacing(400, 140, nullptr, nullptr, &style);
    EXPECT_EQ(without_spacing.bar->height, 2 + 2 + 12) << "no negative spacing is added";
}

TEST_F(ProgressBarDialog, ShowsANewTitleBeforeSetTitleReturns)
{
    auto* dialog = new WM_PROGRESS_BAR_DIALOG(400, 140, nullptr, nullptr, nullptr);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    // Taken while the label still shows its first text, as the picture the new title has to differ
    // from.
    const std::vector<uint32_t> before = pixels_of(dialog->label);
    const size_t presented = bench.presented.size();
    dialog->set_title("Saving the league");
    EXPECT_EQ(bench.presented.size(), presented + 1);
    const std::vector<uint32_t> at_once = pixels_of(dialog->label);
    EXPECT_NE(at_once, before) << "the new text is in the screen image, and no frame ran";
    EXPECT_STREQ(dialog->label->get_text(), "Saving the league");
    // What a frame would have drawn is what set_title drew.
    wm_invalidate_all(nullptr);
    // Everything is invalidated first, so the frame really redraws the label; otherwise the
    // comparison could pass on pixels nobody had touched.
    bench.frame();
    EXPECT_EQ(pixels_of(dialog->label), at_once);

    dialog->set_title(nullptr);
    EXPECT_STREQ(dialog->label->get_text(), "Saving the league") << "no text changes nothing";
    // The two presentations since the count was taken are the first set_title() and the frame.
    EXPECT_EQ(bench.presented.size(), presented + 2) << "the frame presented; set_title(null) did not";

    // Clearing the flag sends set_title() down its show(false) branch, which leaves the count as
    // it was, because no frame runs before the check.
    dialog->draw_now = 0;
    dialog->set_title("Later");
    EXPECT_EQ(bench.presented.size(), presented + 2) << "without draw now the next frame shows it";
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
}

TEST_F(ProgressBarDialog, AClickAndKeysLeaveItOpen)
{
    auto* dialog = new WM_PROGRESS_BAR_DIALOG(400, 140, nullptr, nullptr, nullptr);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    bench.frame();
    bench.move_mouse(dialog->x + dialog->width / 2, dialog->y + dialog->height / 2);
    // Press and release each get a frame of their own, so the dialog has a whole frame with the
    // button held in which a drag could begin.
    bench.button(SDL_BUTTON_LEFT, true);
    bench.frame();
    bench.button(SDL_BUTTON_LEFT, false);
    bench.frame();
    // These keys commonly move the focus, confirm or cancel; each gets its own frame, so that one
    // can't hide the effect of another.
    for (SDL_Keycode key : {SDLK_TAB, SDLK_RETURN, SDLK_ESCAPE}) {
        bench.press(key);
        bench.frame();
    }
    // Checks both that the dialog is still a popup and that it is still shown, as either could
    // change without the other.
    EXPECT_TRUE(wm_is_popup(dialog));
    EXPECT_TRUE(dialog->shown);
    EXPECT_EQ(dialog->x, (1024 - 400) / 2) << "not dragged by a click";
}

}  // namespace
