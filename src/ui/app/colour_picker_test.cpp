/*
 * Drives the colour picker dialog with simulated mouse, keys and frames, and compares its colour,
 * its six number fields and the pixels of its pictures after each kind of input. The fixture opens
 * the dialog as a popup, keeps the pointer to it and takes the popup away again when the test
 * ends. Clicks on the dialog's own buttons come back through a plain callback, which leaves a
 * count and a value in two file-level variables that are reset before each test. Typed entries,
 * swatches, drags and picture clicks all end in the same colour, so the checks can read it through
 * get_colour and the joined field texts.
 */
#include "ui/framework/colour_picker.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/image.h"
#include "ui/app/app_services.h"
#include "ui/app/app_settings.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/frames.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/text_edit.h"

namespace {

using wm_test::WM_TEST_BENCH;

int32_t owner_calls = 0;
int32_t last_owner_value = 0;
// The value arrives packed in a pointer and is turned back into the integer it carries: a click on
// the button made with 31 leaves 31 in last_owner_value.
int32_t count_owner(WM_SCREEN_OBJECT*, void* user_data, int32_t)
{
    ++owner_calls;
    last_owner_value = int32_t(reinterpret_cast<intptr_t>(user_data));
    return 0;
}

class ColourPicker : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        owner_calls = 0;
        last_owner_value = 0;
    }
    void TearDown() override
    {
        // The pointer is still null when a test stops before open(), and a popup that has already
        // left the list must not be removed a second time.
        if (dialog && dialog->is_in_popup_list())
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        WM_TEST_BENCH::frame();
        SKINNED_BENCH::TearDown();
    }
    SELECT_COLOUR* open()
    {
        // 61, 31 and 41 are the values of Help, OK and Cancel in this order; find_button and the
        // callback tell the buttons apart by them.
        dialog = new SELECT_COLOUR(count_owner, 61, 0, 31, 0, 41, 0);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        WM_TEST_BENCH::frame();
        return dialog;
    }
    // Types into the field as a user would finish an entry: the text, then
    // Return with the field focused.
    static void enter(WM_TEXT_EDIT* edit, const char* text)
    {
        edit->take_focus();
        edit->set_text(text);
        key(SDLK_RETURN);
    }
    std::string texts() const
    {
        std::string all;
        // The order is fixed, since the expected strings depend on it. A blank is added only once
        // something has been collected, so full red gives "255 0 0 0 255 127" with no blank in
        // front.
        for (const WM_TEXT_EDIT* edit : {dialog->red_edit, dialog->green_edit, dialog->blue_edit, dialog->hue_edit,
                                         dialog->saturation_edit, dialog->level_edit})
            all += (all.empty() ? "" : " ") + std::string(edit->get_text());
        return all;
    }
    // The images keep the default frame style, 1, which draws as 6.
    static int32_t frame_of(const WM_IMAGE* image) { return wm_frame_thickness(image->frame_style == 1 ? 6 : image->frame_style); }
    // Where the white marker's corner stands in an image's picture.
    static bool white_at(const WM_IMAGE* image, int32_t x, int32_t y)
    {
        // The alpha byte is filled in before the comparison, so 0x00FFFFFF counts as white just as
        // 0xFFFFFFFF does. The pixel pointer is used unchecked: x and y must lie inside the
        // picture.
        return (*image->picture.pixel_at(x, y) | 0xFF000000u) == 0xFFFFFFFFu;
    }

    // Null until open() has run; the helpers that read the fields must not be called before that.
    SELECT_COLOUR* dialog = nullptr;
};

// ---- The dialog ------------------------------------------------------------------------------

TEST_F(ColourPicker, TheDialogIsSizedByTheFontModifierAndItsButtonsReportToTheOwner)
{
    struct CASE {
        int32_t modifier;
        int16_t width, height;
    };
    // Each step of the modifier adds 40 to both sides, as in 642 + 2 * 40 = 722, and 7 gives the
    // same size as 0.
    const CASE cases[] = {{0, 642, 370}, {1, 682, 410}, {2, 722, 450}, {7, 642, 370}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.modifier);
        // The modifier has to be stored before the dialog is made, because the size is read
        // straight after construction.
        ASSERT_TRUE(set_app_setting_int("FONT_SIZE_MODIFIER", c.modifier));
        clear_usage_counts();
        auto* picker = new SELECT_COLOUR(count_owner, 61, 0, 31, 0, 41, 0);
        EXPECT_EQ(picker->width, c.width);
        EXPECT_EQ(picker->height, c.height);
        EXPECT_EQ(picker->x, (WM_TEST_BENCH::width - c.width) / 2) << "centred";
        EXPECT_EQ(picker->y, (WM_TEST_BENCH::height - c.height) / 2);
        EXPECT_STREQ(picker->get_title(), "Select color...");
        EXPECT_EQ(usage_count(2, SELECT_COLOUR_USAGE_ID), 1u);
        EXPECT_EQ(picker->get_colour(), 0xFF000000u) << "opaque black to start";
        // This dialog was never added as a popup, so the test still owns it and deletes it itself.
        delete picker;
    }
    // The last case left 7 in the settings; 0 is put back before the dialog that gets the clicks
    // is opened.
    ASSERT_TRUE(set_app_setting_int("FONT_SIZE_MODIFIER", 0));

    open();
    const struct {
        const char* caption;
        uint8_t type;
        int32_t value;
    } buttons[] = {{"Help", DIALOG_BUTTON_HELP_KIND, 61}, {"OK", DIALOG_BUTTON_POSITIVE, 31},
                   {"Cancel", DIALOG_BUTTON_SECOND_NEGATIVE, 41}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        WM_BUTTON* button = dialog->find_button(b.value);
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->get_text(), b.caption);
        // Counting starts again for each button, so the 1 expected below belongs to this click
        // alone.
        owner_calls = 0;
        click_centre(button);
        EXPECT_EQ(owner_calls, 1);
        EXPECT_EQ(last_owner_value, b.value);
        EXPECT_TRUE(dialog->shown) << "the owner closes the dialog, not the picker";
    }
}

TEST_F(ColourPicker, TheViewsAndTheLabelledFieldsStandWhereTheLayoutPutsThem)
{
    open();
    // Places are measured from the client area's corner, which keeps them independent of where the
    // dialog stands on the screen.
    const int32_t left = dialog->client->x, top = dialog->client->y;
    struct PLACE {
        const WM_SCREEN_OBJECT* object;
        int32_t x, y, width, height;
    };
    // The rows of fields follow the height of an edit field: at a height of 20, for example, they
    // would stand at 170, 200 and 230.
    const int32_t row = dialog->red_edit->height + 10;
    // A height of -1 means that the height is not compared; the fields take theirs from elsewhere
    // than this table.
    const PLACE places[] = {
        {dialog->field_image, 170, 10, 150, 150},     {dialog->level_image, 330, 10, 30, 150},
        {dialog->picture_image, 370, 10, 220, 220},   {dialog->preview_image, 312, 180, 48, 48},
        {dialog->red_edit, 70, 170, 50, -1},          {dialog->hue_edit, 240, 170, 50, -1},
        {dialog->green_edit, 70, 170 + row, 50, -1},  {dialog->saturation_edit, 240, 170 + row, 50, -1},
        {dialog->blue_edit, 70, 170 + 2 * row, 50, -1}, {dialog->level_edit, 240, 170 + 2 * row, 50, -1},
    };
    for (const PLACE& p : places) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(p.object->x - left, p.x);
        EXPECT_EQ(p.object->y - top, p.y);
        EXPECT_EQ(p.object->width, p.width);
        if (p.height > 0) {
            EXPECT_EQ(p.object->height, p.height);
        }
    }
    for (const WM_IMAGE* image :
         {dialog->field_image, dialog->level_image, dialog->picture_image, dialog->preview_image})
        EXPECT_EQ(image->frame_flags, 0x800F);
    // Three characters still let 300 or 400 through, so the limit of 255 has to come from the
    // value and not from the length.
    EXPECT_EQ(dialog->red_edit->maximum_length, 3);
}

// ---- Typed values ------------------------------------------------------------------------------

TEST_F(ColourPicker, TypedBytesAreHeldToZeroTo255AndAnEmptiedFieldShowsZero)
{
    open();
    struct CASE {
        const char* field;
        const char* typed;
        uint32_t colour;
        const char* texts;  // red green blue hue saturation level
    };
    // The last three numbers are fractions of 255 worked out from the colour. Green lies a third
    // of the way round the hues, 255 / 3 = 85, and blue two thirds, 170. Full red has level one
    // half, and 127.5 is shown as 127. Text that does not begin with a number, such as "x7",
    // counts as 0.
    const CASE cases[] = {
        {"red", "300", 0xFFFF0000u, "255 0 0 0 255 127"},
        {"red", "-5", 0xFF000000u, "0 0 0 0 0 0"},
        {"green", "128", 0xFF008000u, "0 128 0 85 255 64"},
        {"green", "", 0xFF000000u, "0 0 0 0 0 0"},
        {"blue", "x7", 0xFF000000u, "0 0 0 0 0 0"},
        {"blue", "255", 0xFF0000FFu, "0 0 255 170 255 127"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
        // Back to black before each case, so that the two fields not typed into are 0 and nothing
        // is left of the case before.
        dialog->set_colour(0xFF000000u);
        WM_TEXT_EDIT* edit = std::string(c.field) == "red"     ? dialog->red_edit
                             : std::string(c.field) == "green" ? dialog->green_edit
                                                               : dialog->blue_edit;
        enter(edit, c.typed);
        EXPECT_EQ(dialog->get_colour(), c.colour);
        EXPECT_EQ(texts(), c.texts);
    }
}

TEST_F(ColourPicker, TypedHueSaturationAndLevelAreFractionsOf255)
{
    open();
    dialog->set_colour(0xFF000000u);
    // At level 0 the colour stays black whatever the saturation is, yet the value has to be kept:
    // the red at the end of the test needs it to survive both black and white.
    enter(dialog->saturation_edit, "255");
    enter(dialog->level_edit, "");
    EXPECT_STREQ(dialog->level_edit->get_text(), "0");
    enter(dialog->level_edit, "400");
    EXPECT_DOUBLE_EQ(dialog->level, 1.0) << "beyond 255 counts as 255";
    EXPECT_EQ(dialog->get_colour(), 0xFFFFFFFFu);
    enter(dialog->level_edit, "128");
    enter(dialog->hue_edit, "0");
    EXPECT_EQ(dialog->red, 255) << "full red at half level";
    // Level 128 / 255 is slightly above one half, so the lowest channel is not quite 0: 2 * 128 -
    // 255 = 1.
    EXPECT_LE(dialog->green, 2);
    EXPECT_EQ(dialog->green, dialog->blue);
    EXPECT_DOUBLE_EQ(dialog->level, 128 / 255.0);
}

// ---- The views --------------------------------------------------------------------------------

TEST_F(ColourPicker, AHalfTransparentColourShowsQuarterLinesInThePreview)
{
    open();
    // A reference and not a copy, so that the loop sees the preview as it is redrawn.
    const IMAGE& preview = dialog->preview_image->picture;
    ASSERT_EQ(preview.width, 48);
    struct CASE {
        uint32_t colour;
        bool lines;
    };
    for (const CASE& c : {CASE{0x80FF0000u, true}, CASE{0xFFFF0000u, false}}) {
        SCOPED_TRACE(c.colour);
        // No frame is run before the pixels are read, so set_colour itself has to bring the
        // preview up to date.
        dialog->set_colour(c.colour);
        // Column 5 and row 5 are clear of the lines at 12, 24 and 36, which makes this pixel the
        // ground to compare with.
        const uint32_t open_ground = *preview.pixel_at(5, 5);
        for (int32_t at : {12, 24, 36}) {
            EXPECT_EQ(*preview.pixel_at(at, 5) != open_ground, c.lines) << "column " << at;
            EXPECT_EQ(*preview.pixel_at(5, at) != open_ground, c.lines) << "row " << at;
        }
        EXPECT_EQ(*preview.pixel_at(30, 30), open_ground);
    }
}

TEST_F(ColourPicker, ASwatchClickSetsTheFieldsAndMovesBothMarkers)
{
    open();
    const int32_t b = frame_of(dialog->field_image);
    // The picture includes its frame on both sides, so the range the marker moves in is the width
    // less two frames.
    const int32_t inner = dialog->field_image->width - 2 * b;
    EXPECT_TRUE(white_at(dialog->field_image, b, b)) << "black: hue 0, saturation 0";
    EXPECT_TRUE(white_at(dialog->level_image, dialog->level_image->width / 2, b)) << "black: level 0";

    // The swatches: black, grey, maroon, olive; green, teal, navy, purple;
    // silver, red, ...; red is the tenth.
    std::vector<WM_BUTTON*> swatches;
    WM_OBJECT_LIST::WALK walk(dialog->client->children);
    while (WM_SCREEN_OBJECT* child = walk.next()) {
        if (child->has_kind(WM_KIND_BUTTON) && child->width == 30 && child->height == 30)
            swatches.push_back(static_cast<WM_BUTTON*>(child));
    }
    // This must stop the test on a wrong count, because fixed positions such as 9 and 15 are used
    // below.
    ASSERT_EQ(swatches.size(), 16u);
    click_centre(swatches[9]);
    EXPECT_EQ(dialog->get_colour(), 0xFFFF0000u);
    EXPECT_EQ(texts(), "255 0 0 0 255 127");
    EXPECT_TRUE(white_at(dialog->field_image, b, b + inner)) << "saturation 1 puts the marker at the bottom";
    // A point away from the marker must not be white, or the check before it would prove nothing.
    EXPECT_FALSE(white_at(dialog->field_image, b + 20, b));
    const int32_t bar_inner = dialog->level_image->height - 2 * b;
    // Red has level one half, which puts the marker halfway down the bar.
    EXPECT_TRUE(white_at(dialog->level_image, dialog->level_image->width / 2, b + bar_inner / 2));
    EXPECT_FALSE(white_at(dialog->level_image, dialog->level_image->width / 2, b + 1 + bar_inner / 4));

    click_centre(swatches[15]);
    EXPECT_EQ(texts(), "255 255 255 0 0 255");

    // Row by row: the dark colours, then the bright ones.
    const uint32_t expected[16] = {0xFF000000u, 0xFF808080u, 0xFF800000u, 0xFF808000u, 0xFF008000u, 0xFF008080u,
                                   0xFF000080u, 0xFF800080u, 0xFFC0C0C0u, 0xFFFF0000u, 0xFFFFFF00u, 0xFF00FF00u,
                                   0xFF00FFFFu, 0xFF0000FFu, 0xFFFF00FFu, 0xFFFFFFFFu};
    // Four to a row, 40 apart: number 9 is in column 1 of row 2, at 50, 90.
    for (int32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(swatches[i]->x - dialog->client->x, 10 + 40 * (i % 4)) << i;
        EXPECT_EQ(swatches[i]->y - dialog->client->y, 10 + 40 * (i / 4)) << i;
        click_centre(swatches[i]);
        EXPECT_EQ(dialog->get_colour(), expected[i]) << i;
    }
    EXPECT_EQ(owner_calls, 0) << "swatches are the picker's, not the owner's";
}

TEST_F(ColourPicker, DraggingAcrossTheFieldChangesHueAndSaturationButKeepsTheLevel)
{
    open();
    // A level other than 0 is set first, so that a drag which disturbed it would be noticed.
    enter(dialog->level_edit, "64");
    const WM_IMAGE* field = dialog->field_image;
    const int32_t b = frame_of(field);
    const int32_t inner = field->width - 2 * b;
    WM_TEST_BENCH::move_mouse(field->x + b + 10, field->y + b + 100);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    // Lower than any hue, so the first step passes the comparison too.
    double previous_hue = -1;
    for (int32_t step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        // The pointer goes from 10 to 110 in steps of 25 while the button stays down. Only x
        // changes, so the saturation must remain 100 / inner.
        WM_TEST_BENCH::move_mouse(field->x + b + 10 + 25 * step, field->y + b + 100);
        WM_TEST_BENCH::frame();
        EXPECT_DOUBLE_EQ(dialog->hue, double(10 + 25 * step) / inner);
        EXPECT_DOUBLE_EQ(dialog->saturation, 100.0 / inner);
        EXPECT_GT(dialog->hue, previous_hue);
        previous_hue = dialog->hue;
        EXPECT_DOUBLE_EQ(dialog->level, 64 / 255.0);
        EXPECT_STREQ(dialog->level_edit->get_text(), "64");
    }
    // The button must be up before the pointer leaves for the bar, or the move would still belong
    // to this drag.
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    WM_TEST_BENCH::frame();

    // Held still on the level bar, its level follows the pointer only.
    const WM_IMAGE* bar = dialog->level_image;
    const double hue = dialog->hue;
    WM_TEST_BENCH::move_mouse(bar->x + bar->width / 2, bar->y + b + 73);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    WM_TEST_BENCH::frame();
    // A second frame with the button held and the pointer still must not move the level any
    // further.
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    WM_TEST_BENCH::frame();
    EXPECT_DOUBLE_EQ(dialog->level, 73.0 / (bar->height - 2 * b));
    EXPECT_DOUBLE_EQ(dialog->hue, hue);
}

TEST_F(ColourPicker, APictureClickTakesThePixelsColourAndNoPictureIsHarmless)
{
    open();
    dialog->set_picture(nullptr);
    IMAGE empty;
    dialog->set_picture(&empty);
    click_centre(dialog->picture_image);
    EXPECT_EQ(dialog->get_colour(), 0xFF000000u) << "an empty area picks nothing";

    // The picture has two colours: a patch that begins at 75, 75, where the first click lands, and
    // the ground, where the second does.
    IMAGE logo(150, 150);
    logo.reset_clip();
    logo.clear(0xFF203040u, true);
    logo.fill_rectangle(75, 75, 80, 80, 0xFFC08010u, false);
    dialog->set_picture(&logo);
    // The area takes the picture's size; without a picture it was 220 by 220.
    EXPECT_EQ(dialog->picture_image->width, 150);
    EXPECT_EQ(dialog->picture_image->height, 150);
    const WM_IMAGE* area = dialog->picture_image;
    click(area->x + 77, area->y + 77);
    EXPECT_EQ(dialog->get_colour(), 0xFFC08010u);
    // Ten characters cover red, green and blue alone: 0xC0, 0x80 and 0x10 are 192, 128 and 16.
    EXPECT_EQ(texts().substr(0, 10), "192 128 16");
    click(area->x + 20, area->y + 20);
    EXPECT_EQ(dialog->get_colour(), 0xFF203040u);
    click(area->x, area->y);
    EXPECT_EQ(dialog->get_colour(), 0xFF203040u) << "the frame is outside the picking area";
}

}  // namespace
