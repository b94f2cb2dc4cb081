// The dialog base: its typed bottom buttons (order, placement, the keys that
// press them), the title-bar help and close icons, the button helpers and
// the full-screen form, driven through the input layer on the bench.

#include "ui/framework/dialog_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/app/app_services.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/button.h"
#include "ui/framework/text_box.h"
#include "ui/wm/wm_manager.h"

namespace {

using dialog_test::RECT;
using wm_test::WM_TEST_BENCH;

// One run of record_press: the caption of the button it was called for, and the user value and
// code that reached it.
struct PRESS {
    std::string caption;
    int32_t value;
    int32_t code;
};
// Presses in the order they happened. SetUp empties the list; tests that go through a table of
// cases empty it again for each case, since it would otherwise keep growing.
std::vector<PRESS> presses;
// What record_press returns to the dialog. 0 leaves the dialog open, 4 makes it close, and
// press_button hands the number on to its caller.
int32_t press_answer = 0;

// The user value travels as a pointer and is turned back into a number here. An object that is
// null or no WM_BUTTON is recorded with an empty caption instead of being dereferenced.
int32_t record_press(WM_SCREEN_OBJECT* object, void* user_data, int32_t code)
{
    auto* button = dynamic_cast<WM_BUTTON*>(object);
    presses.push_back({button ? button->get_text() : "", int32_t(reinterpret_cast<intptr_t>(user_data)), code});
    return press_answer;
}

std::vector<std::pair<WM_DIALOG*, int32_t>> help_calls;

// Stands in as dialog_help_hook, so a request for the dialog's own help is recorded with the
// dialog and its id. A press of a help button goes to record_press instead, which lets the tests
// tell the two apart.
void record_help(WM_DIALOG* dialog, int32_t id)
{
    help_calls.emplace_back(dialog, id);
}

// A button to add. In these tests type 3 is the positive button, 2 the negative, 4 the second
// negative kind, 6 help and 5 another button of the left group; 7 has no role.
struct ADDED {
    uint8_t type;
    const char* caption;
};

// Puts the recorders into a known state around each test. The icon switches and the help hook are
// globals that the dialogs read, so TearDown resets them before the bench itself goes down; a test
// that wants icons turns them on itself.
class DialogBase : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        presses.clear();
        help_calls.clear();
        press_answer = 0;
        dialog_help_hook = &record_help;
    }
    void TearDown() override
    {
        dialog_title_icons = false;
        dialog_help_icons = false;
        dialog_help_hook = nullptr;
        SKINNED_BENCH::TearDown();
    }
    // A dialog with the buttons (user value = code = 100 + order of adding),
    // shown as a popup of the content area.
    static DIALOG_BASE* open(const std::vector<ADDED>& added, int16_t width = 460, int16_t height = 220)
    {
        auto* dialog = new DIALOG_BASE("Trade proposal", width, height);
        int32_t n = 100;
        for (const ADDED& each : added) {
            // The same number serves as user value and code, so value - 100 is the index into
            // added: 101 is the second button. Several tests use this to find the entry behind a
            // press.
            dialog->add_button(nullptr, each.type, each.caption, n, n, &record_press, nullptr);
            ++n;
        }
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        WM_TEST_BENCH::frame();
        return dialog;
    }
    // Only a dialog still listed among the popups is removed, so one that a callback has already
    // closed is left alone.
    static void close(DIALOG_BASE* dialog)
    {
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        WM_TEST_BENCH::frame();
    }
    // The bottom buttons' captions from left to right.
    static std::string row(const DIALOG_BASE* dialog)
    {
        // Slots without a widget are skipped, so a help button that got no place in the row is
        // absent from the text. Sorting by x makes the result show the placement on screen and not
        // the order of the slots.
        std::vector<const WM_BUTTON*> shown;
        for (int32_t i = 0; i < DIALOG_BUTTON_SLOTS; ++i) {
            if (dialog->slot(i).button)
                shown.push_back(dialog->slot(i).button);
        }
        std::sort(shown.begin(), shown.end(), [](const WM_BUTTON* a, const WM_BUTTON* b) { return a->x < b->x; });
        std::string text;
        for (const WM_BUTTON* each : shown)
            text += (text.empty() ? "" : " ") + std::string(each->get_text());
        return text;
    }
    // The captions pressed so far, oldest first and parted by spaces; empty when nothing was
    // pressed.
    static std::string pressed()
    {
        std::string text;
        for (const PRESS& each : presses)
            text += (text.empty() ? "" : " ") + each.caption;
        return text;
    }
};

// ---- Order and placement -------------------------------------------------------------------

TEST_F(DialogBase, ButtonsAreOrderedByTypeAndPlacedInTwoGroups)
{
    struct CASE {
        std::vector<ADDED> added;
        const char* row;
    };
    // Help comes first, then type 5, then the positive button, then the negative, whatever the
    // order of adding: types 2, 3, 6, 5 end up as 6, 5, 3, 2. Buttons of equal type keep the order
    // they were added in, as Help and Rules do.
    const CASE cases[] = {
        {{{2, "Cancel"}, {3, "OK"}, {6, "Help"}, {5, "Other"}}, "Help Other OK Cancel"},
        {{{3, "OK"}}, "OK"},
        {{{2, "No"}, {3, "Yes"}}, "Yes No"},
        {{{6, "Help"}, {5, "Import"}, {6, "Rules"}, {5, "Export"}}, "Help Rules Import Export"},
        // A type of no role keeps its place among the positive and negative.
        {{{4, "Back"}, {2, "Cancel"}, {3, "OK"}, {7, "Apply"}}, "OK Back Cancel Apply"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.row);
        DIALOG_BASE* dialog = open(c.added);
        EXPECT_EQ(row(dialog), c.row);
        const WM_SCREEN_OBJECT* area = dialog->client_area;
        // Starts one gap short of the left margin, so that adding the gap back in the loop puts
        // the first left button 6 pixels inside the client area.
        int32_t left_end = area->x + 6 - dialog->button_gap;
        int32_t right_start = -1;
        std::vector<const WM_BUTTON*> right_group;
        for (int32_t i = 0; i < DIALOG_BUTTON_SLOTS; ++i) {
            const DIALOG_BUTTON_SLOT& slot = dialog->slot(i);
            if (!slot.button)
                continue;
            EXPECT_EQ(slot.button->y + slot.button->height, area->y + area->height) << slot.button->get_text();
            // Types 5 and 6 grow rightwards from the left margin, each starting one gap after the
            // end of the one before. This holds only because the slots are kept in visual order,
            // which the walk over them therefore checks as well.
            if (slot.type == 5 || slot.type == 6) {
                EXPECT_EQ(slot.button->x, left_end + dialog->button_gap);
                left_end = slot.button->x + slot.button->width;
            } else {
                right_group.push_back(slot.button);
            }
        }
        // The right group ends two pixels inside the client area, gaps apart.
        for (size_t k = right_group.size(); k-- > 0;) {
            const WM_BUTTON* button = right_group[k];
            // Walking from the right, a negative right_start marks the outermost button. For the
            // others, with a neighbour at x 300 and a gap of 4, the last pixel must be 295, which
            // leaves 296 to 299 free.
            const int32_t expected_right = right_start < 0 ? area->x + area->width - 2 : right_start - dialog->button_gap - 1;
            EXPECT_EQ(button->x + button->width - 1, expected_right) << button->get_text();
            right_start = button->x;
        }
        // The dialog's own widgets stay clear of the row.
        ASSERT_NE(dialog->client, nullptr);
        // The row is as high as its tallest button, so the client container has to end above that
        // one; slots without a widget count as 0.
        int32_t tallest = 0;
        for (int32_t i = 0; i < DIALOG_BUTTON_SLOTS; ++i)
            tallest = std::max<int32_t>(tallest, dialog->slot(i).button ? dialog->slot(i).button->height : 0);
        EXPECT_LE(dialog->client->y + dialog->client->height, area->y + area->height - tallest);
        close(dialog);
    }
}

// With ten buttons the slots are full, and a further one is dropped whole. The child count shows
// that no stray widget was left in the client area, and the captions show that no slot was
// overwritten, although an OK would sort differently from the Options.
TEST_F(DialogBase, AnEleventhButtonChangesNothing)
{
    std::vector<ADDED> ten(10, ADDED{5, "Option"});
    DIALOG_BASE* dialog = open(ten);
    const int32_t children = dialog->client_area->children.count();
    dialog->add_button(nullptr, 3, "OK", 1, 1, &record_press, nullptr);
    EXPECT_EQ(dialog->client_area->children.count(), children);
    for (int32_t i = 0; i < DIALOG_BUTTON_SLOTS; ++i)
        EXPECT_STREQ(dialog->slot(i).caption, "Option");
    close(dialog);
}

// ---- Keys --------------------------------------------------------------------------------------

TEST_F(DialogBase, EscapeAndF1PressTheButtonTheirRulesFind)
{
    struct CASE {
        const char* name;
        std::vector<ADDED> added;
        SDL_Keycode key;
        const char* disabled;  // a caption disabled first, or null
        const char* pressed;
    };
    // Escape takes type 2 before type 4 even if type 4 was added first. With neither present it
    // goes by caption, where OK and close in any letter case count but Sign and Print do not. F1
    // looks for the help button only.
    const CASE cases[] = {
        {"OK alone by its caption", {{3, "OK"}}, SDLK_ESCAPE, nullptr, "OK"},
        {"Yes and No", {{3, "Yes"}, {2, "No"}}, SDLK_ESCAPE, nullptr, "No"},
        {"a disabled Cancel still", {{3, "OK"}, {2, "Cancel"}}, SDLK_ESCAPE, "Cancel", "Cancel"},
        {"the second negative kind", {{3, "Save"}, {4, "Discard"}}, SDLK_ESCAPE, nullptr, "Discard"},
        {"Cancel before the second kind", {{4, "Discard"}, {2, "Cancel"}}, SDLK_ESCAPE, nullptr, "Cancel"},
        {"a caption in any case", {{5, "Print"}, {7, "close"}}, SDLK_ESCAPE, nullptr, "close"},
        {"nothing to press", {{3, "Sign"}, {5, "Print"}}, SDLK_ESCAPE, nullptr, ""},
        {"F1 presses Help", {{3, "OK"}, {6, "Help"}}, SDLK_F1, nullptr, "Help"},
        {"F1 without Help", {{3, "OK"}}, SDLK_F1, nullptr, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        presses.clear();
        DIALOG_BASE* dialog = open(c.added);
        // Disabled once the dialog is up. Escape still runs a disabled Cancel, whereas
        // press_button refuses a disabled button.
        if (c.disabled)
            dialog->enable_buttons_by_caption(false, c.disabled);
        key(c.key);
        EXPECT_EQ(pressed(), c.pressed);
        if (!presses.empty()) {
            // The button's own values reach its callback.
            const int32_t n = presses[0].value;
            EXPECT_EQ(presses[0].code, n);
            // Maps the recorded value back to the added entry: 101 must be the button added
            // second, so a caption paired with another button's values would show up here.
            EXPECT_STREQ(c.added[size_t(n - 100)].caption, presses[0].caption.c_str());
        }
        close(dialog);
    }
}

TEST_F(DialogBase, ACallbackAnsweringFourClosesAndDeletesTheDialog)
{
    DIALOG_BASE* dialog = open({{3, "OK"}, {2, "Cancel"}});
    // The answer 4 makes the dialog delete itself during the key press. From then on the pointer
    // serves only as an address to look up, and close() is not called.
    press_answer = 4;
    key(SDLK_ESCAPE);
    EXPECT_EQ(pressed(), "Cancel");
    EXPECT_FALSE(wm_state.popups.contains(dialog));
}

// ---- Title icons ---------------------------------------------------------------------------------

TEST_F(DialogBase, TheCloseIconStandsForTheStrongestClosingButton)
{
    dialog_title_icons = true;
    struct CASE {
        std::vector<ADDED> added;
        // The type of the button whose values the icon has taken over.
        uint8_t mirrored;  // 0: no icon
        const char* clicked;
    };
    // Type 2 outranks 4, and 4 outranks 3, regardless of the order of adding: Discard with OK
    // gives 4, Cancel with Discard gives 2. Types 5 and 7 do not count, so Apply alone leaves the
    // dialog without an icon.
    const CASE cases[] = {
        {{{3, "OK"}, {2, "Cancel"}}, 2, "Cancel"},
        {{{2, "Cancel"}, {3, "OK"}}, 2, "Cancel"},
        {{{3, "OK"}}, 3, "OK"},
        {{{5, "Print"}, {3, "OK"}}, 3, "OK"},
        {{{3, "OK"}, {5, "Print"}}, 3, "OK"},
        {{{4, "Discard"}, {3, "OK"}}, 4, "Discard"},
        {{{2, "Cancel"}, {4, "Discard"}}, 2, "Cancel"},
        {{{7, "Apply"}}, 0, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.clicked);
        presses.clear();
        DIALOG_BASE* dialog = open(c.added);
        EXPECT_EQ(dialog->close_icon.mirrored_type, c.mirrored);
        if (c.mirrored == 0) {
            EXPECT_EQ(dialog->close_icon.button, nullptr);
            close(dialog);
            continue;
        }
        WM_BUTTON* icon = dialog->close_icon.button;
        ASSERT_NE(icon, nullptr);
        // The icon's own type stays 2 even when it mirrors a button of type 3 or 4; only
        // mirrored_type tells which kind it stands for.
        EXPECT_EQ(dialog->close_icon.type, 2);
        EXPECT_TRUE(icon->shown);
        EXPECT_EQ(icon->x, dialog->x);
        EXPECT_EQ(icon->y, dialog->y + close_icon_top);
        click_centre(icon);
        ASSERT_EQ(presses.size(), 1u);
        // The icon passes on the button's own values.
        EXPECT_STREQ(c.added[size_t(presses[0].value - 100)].caption, c.clicked);
        close(dialog);
    }
}

TEST_F(DialogBase, TheCloseIconWaitsForTheDialogToBeShownWithItsChildren)
{
    dialog_title_icons = true;
    auto* dialog = new DIALOG_BASE("Trade proposal", 460, 220);
    dialog->add_button(nullptr, 3, "OK", 1, 1, &record_press, nullptr);
    // The icon exists as soon as a closing button is added, but it stays hidden until the dialog
    // is shown, so it cannot appear ahead of its dialog.
    ASSERT_NE(dialog->close_icon.button, nullptr);
    EXPECT_FALSE(dialog->close_icon.button->shown);
    dialog->add_button(nullptr, 2, "Cancel", 2, 2, &record_press, nullptr);
    EXPECT_FALSE(dialog->close_icon.button->shown);
    dialog->show(true);
    EXPECT_TRUE(dialog->close_icon.button->shown);
    // Cancel has taken the icon over from OK: the value it passes on went from 1 to 2 without the
    // icon being made anew by the test.
    EXPECT_EQ(dialog->close_icon.user_value, 2);
    // This dialog was not added to the popups, so the test still owns it and deletes it directly.
    delete dialog;
}

TEST_F(DialogBase, WithTitleIconsHelpIsTheTitleIconAndF1RunsIt)
{
    dialog_title_icons = true;
    dialog_help_icons = true;
    DIALOG_BASE* dialog = open({{3, "OK"}, {6, "Help"}});
    // Help is missing from the row because its press has moved to the title bar icon.
    EXPECT_EQ(row(dialog), "OK");
    ASSERT_NE(dialog->help_icon.button, nullptr);
    EXPECT_EQ(dialog->help_icon.button->x, dialog->x + dialog->width - 28);
    key(SDLK_F1);
    ASSERT_EQ(presses.size(), 1u);
    // Help was added second, hence 101. F1 runs that button's callback, and the dialog's own help
    // stays out of it.
    EXPECT_EQ(presses[0].value, 101);
    EXPECT_TRUE(help_calls.empty());
    close(dialog);

    // Without a help button the icon opens the dialog's own help.
    presses.clear();
    dialog = open({{3, "OK"}});
    // Gives the dialog the id that its own help is opened with; the hook must receive the same
    // 1047 below.
    DIALOG_BASE::track_dialog_usage(dialog, 1047);
    dialog->show(true);
    WM_TEST_BENCH::frame();
    click_centre(dialog->help_icon.button);
    key(SDLK_F1);
    // One call comes from the click on the icon and one from F1, as both lead to the same help.
    ASSERT_EQ(help_calls.size(), 2u);
    EXPECT_EQ(help_calls[0].first, dialog);
    EXPECT_EQ(help_calls[0].second, 1047);
    EXPECT_TRUE(presses.empty());
    close(dialog);
}

// Only the title icons are on here. A help button then gets neither a place in the row nor an
// icon, and F1 finds nothing to run even though the button was added.
TEST_F(DialogBase, WithoutHelpIconsAHelpButtonGetsNoWidgetAndF1DoesNothing)
{
    dialog_title_icons = true;
    DIALOG_BASE* dialog = open({{6, "Help"}, {3, "OK"}});
    EXPECT_EQ(row(dialog), "OK");
    EXPECT_EQ(dialog->help_icon.button, nullptr);
    key(SDLK_F1);
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(help_calls.empty());
    close(dialog);
}

// ---- Helpers ------------------------------------------------------------------------------------

TEST_F(DialogBase, ButtonsAreFoundChangedAndPressedByTypeValueAndCaption)
{
    // OK gets 100, Cancel 101 and Print 102; the calls below address the buttons by these numbers.
    DIALOG_BASE* dialog = open({{3, "OK"}, {2, "Cancel"}, {5, "Print"}});
    EXPECT_TRUE(dialog->is_positive_enabled());
    dialog->enable_buttons(false, 3);
    EXPECT_FALSE(dialog->is_positive_enabled());
    // A disabled button is not pressed by type.
    EXPECT_EQ(dialog->press_button(3), 0);
    // The answer 0 alone would prove little, since press_answer is 0 as well. The empty list is
    // what shows that the callback did not run.
    EXPECT_TRUE(presses.empty());
    // Enabling by code undoes what was disabled by type: both work on the same state of the
    // button.
    dialog->enable_buttons_by_code(true, 100);
    EXPECT_TRUE(dialog->is_positive_enabled());
    // Captions are compared without regard to case, so PRINT reaches Print.
    dialog->enable_buttons_by_caption(false, "PRINT");
    EXPECT_FALSE(dialog->find_button(102)->enabled);

    // A number other than 0 shows that press_button returns the callback's own answer.
    press_answer = 7;
    EXPECT_EQ(dialog->press_button(2), 7);
    EXPECT_EQ(pressed(), "Cancel");
    press_answer = 0;

    dialog->set_positive_text("Sign");
    // A null text becomes an empty caption, so get_text still gives a string that can be compared.
    dialog->set_button_text(101, nullptr);
    EXPECT_STREQ(dialog->find_button(100)->get_text(), "Sign");
    EXPECT_STREQ(dialog->find_button(101)->get_text(), "");
    EXPECT_EQ(dialog->find_button(999), nullptr);

    dialog->show_buttons_by_code(false, 102);
    EXPECT_FALSE(dialog->find_button(102)->shown);
    dialog->show_buttons_by_code(true, 102);
    EXPECT_TRUE(dialog->find_button(102)->shown);
    close(dialog);
}

// A repeated call with the id the dialog already has does not count again, so two calls with 1012
// give a count of 1. The counts outlive the dialog and are therefore cleared before and after. The
// call without a dialog only has to return.
TEST_F(DialogBase, ADialogsUsageCountsOnceForTheSameIdInARow)
{
    clear_usage_counts();
    DIALOG_BASE* dialog = open({{3, "OK"}});
    DIALOG_BASE::track_dialog_usage(dialog, 1012);
    DIALOG_BASE::track_dialog_usage(dialog, 1012);
    EXPECT_EQ(dialog->dialog_id, 1012);
    EXPECT_EQ(usage_count(2, 1012), 1u);
    DIALOG_BASE::track_dialog_usage(nullptr, 1012);
    close(dialog);
    clear_usage_counts();
}

TEST_F(DialogBase, WidgetsGoIntoTheClientContainerAboveTheRow)
{
    DIALOG_BASE* dialog = open({{3, "OK"}});
    auto* label = new WM_BUTTON(nullptr, 10, 10, 60, 30, "Field", nullptr, nullptr, nullptr, 0, 0);
    dialog->add_child(label, true);
    EXPECT_TRUE(dialog->client->children.contains(label));
    // The position given to a child is relative to the client container: its 10 becomes the
    // container's x plus 10 on screen.
    EXPECT_EQ(label->x, dialog->client->x + 10);
    dialog->remove_child(label, true, true);
    EXPECT_FALSE(dialog->client->children.contains(label));

    // A resize keeps the row at the new bottom.
    dialog->resize(520, 300, true);
    WM_TEST_BENCH::frame();
    const WM_BUTTON* ok = dialog->find_button(100);
    EXPECT_EQ(ok->y + ok->height, dialog->client_area->y + dialog->client_area->height);
    // The same rule as for a new dialog: the outermost right button ends two pixels inside the
    // client area, now measured from the resized one.
    EXPECT_EQ(ok->x + ok->width - 1, dialog->client_area->x + dialog->client_area->width - 2);
    close(dialog);
}

TEST_F(DialogBase, MissingTextsCallbacksAndTypesAreHarmless)
{
    auto* dialog = new DIALOG_BASE(nullptr, -5, -5);
    // Sizes below zero are replaced by 400 by 200, and a null title is accepted.
    EXPECT_EQ(dialog->width, 400);
    EXPECT_EQ(dialog->height, 200);
    dialog->add_button(nullptr, 2, nullptr, 1, 1, nullptr, nullptr);
    dialog->add_button(nullptr, 0, "Free", 2, 2, &record_press, nullptr);
    // A button of type 0 takes up a slot but gets no widget, so code that walks the slots has to
    // check the button pointer before using it.
    EXPECT_EQ(dialog->slot(1).type, 0);
    EXPECT_EQ(dialog->slot(1).button, nullptr);
    dialog->enable_buttons_by_caption(false, nullptr);
    dialog->set_button_text(1, nullptr);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    WM_TEST_BENCH::frame();
    // Escape finds the Cancel kind, which has nothing to run.
    key(SDLK_ESCAPE);
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(wm_state.popups.contains(dialog));
    // Null, an object that is no text box and a text box without text all answer false, so callers
    // need not check beforehand.
    EXPECT_FALSE(DIALOG_BASE::text_box_needs_scrolling(nullptr));
    EXPECT_FALSE(DIALOG_BASE::text_box_needs_scrolling(dialog));
    TEXT_BOX_BASE* empty = DIALOG_BASE::make_text_box(DIALOG_MESSAGE_STYLE, 0, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(DIALOG_BASE::text_box_needs_scrolling(empty));
    // The text box was not handed to the dialog, so it has to be deleted here.
    delete empty;
    close(dialog);
}

// ---- The full-screen form ---------------------------------------------------------------------------

TEST_F(DialogBase, TheFullScreenFormCoversTheContentAreaAndEscapesOnlyNegatives)
{
    auto* dialog = new FULLSCREEN_DIALOG_BASE("New league");
    int16_t cached = -1;
    const int32_t upper = get_skin_constant(CONSTANT_UPPER_AREA_HEIGHT, &wm_skin, &cached);
    EXPECT_EQ(dialog->x, 0);
    EXPECT_EQ(dialog->y, upper);
    EXPECT_EQ(dialog->width, WM_TEST_BENCH::width - 1);
    // The form starts below the upper area and reaches the bottom of the screen, so its y and
    // height add up to the full screen height.
    EXPECT_EQ(dialog->height, WM_TEST_BENCH::height - upper);
    // Both switches are on before the first button is added, yet the form makes no title icons.
    // Its help button stays in the row as a result, which the F1 press further down depends on.
    dialog_title_icons = true;
    dialog_help_icons = true;
    dialog->add_button(nullptr, 3, "OK", 100, 100, &record_press, nullptr, 0);
    dialog->add_button(nullptr, 5, "Import", 101, 101, &record_press, nullptr, 119);
    dialog->add_button(nullptr, 6, "Help", 102, 102, &record_press, nullptr, 0);
    EXPECT_EQ(dialog->close_icon.button, nullptr);
    EXPECT_EQ(dialog->help_icon.button, nullptr);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    WM_TEST_BENCH::frame();
    // The last argument of add_button sets the width, and the widget comes out one pixel wider:
    // 119 gives 120.
    EXPECT_EQ(dialog->find_button(101)->width, 120);
    // Its container keeps the height it was made with.
    EXPECT_EQ(dialog->client->height, dialog->client_area->height - 4);
    for (int32_t value : {100, 101, 102}) {
        const WM_BUTTON* button = dialog->find_button(value);
        ASSERT_NE(button, nullptr);
        // Both sides are last pixel rows: a form whose last row is 599 has its buttons end at 595.
        // All three types share this line, whichever group they belong to.
        EXPECT_EQ(button->y + button->height - 1, dialog->y + dialog->height - 1 - 4);
    }
    // "OK" is no negative button: Escape leaves it alone here.
    key(SDLK_ESCAPE);
    EXPECT_TRUE(presses.empty());
    key(SDLK_F1);
    // F1 presses the Help button of the row even with the help icons switched on, since this form
    // has no icon to take its place.
    EXPECT_EQ(pressed(), "Help");
    close(dialog);
}

// ---- Gallery ---------------------------------------------------------------------------------------------

TEST_F(DialogBase, GalleryEveryButtonTypeAndBothIcons)
{
    constexpr uint32_t backdrop = 0xFF5A6B3Cu;
    dialog_title_icons = true;
    dialog_help_icons = true;
    auto* dialog = new DIALOG_BASE("Every button", 560, 180);
    // With title icons Help goes to the title bar: it is added with them
    // off, to show the bottom Help button beside the help icon.
    dialog_title_icons = false;
    dialog->add_button(nullptr, 6, "Help", 100, 100, &record_press, nullptr);
    dialog_title_icons = true;
    const ADDED rest[] = {{5, "Other"}, {3, "OK"}, {4, "Back"}, {2, "Cancel"}, {7, "Apply"}};
    // Help already has 100, so these are Other 101, OK 102, Back 103, Cancel 104 and Apply 105.
    // The focus step below relies on 102 being OK.
    int32_t n = 101;
    for (const ADDED& each : rest) {
        dialog->add_button(nullptr, each.type, each.caption, n, n, &record_press, nullptr);
        ++n;
    }
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    WM_TEST_BENCH::frame();
    // The clip is lifted first so that the clear reaches the whole screen. Everything is then
    // invalidated and drawn once more, which shows what the windows paint over the backdrop.
    screen_image.reset_clip();
    screen_image.clear(backdrop, true);
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    const RECT pictured = dialog_test::rect_of(dialog);
    // Counts pixels beyond the dialog's rectangle that lost the backdrop colour. A single one
    // means that something was drawn outside the dialog, which the snapshot, limited to that
    // rectangle, would not show.
    int64_t outside = 0;
    for (int32_t y = 0; y < WM_TEST_BENCH::height; ++y)
        for (int32_t x = 0; x < WM_TEST_BENCH::width; ++x)
            if (!pictured.contains(x, y) && WM_TEST_BENCH::pixel(x, y) != backdrop)
                ++outside;
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(dialog_test::snapshot("gallery_dialog_base_every_button", pictured));

    // The centre is the dialog's bare surface; Tab walks to a button, Enter
    // presses the focused OK, Escape presses Cancel.
    click_centre(dialog);
    EXPECT_EQ(presses.size(), 0u);
    key(SDLK_TAB);
    EXPECT_EQ(presses.size(), 0u);
    // The focus is set directly because the test does not fix which button Tab reaches; Tab is
    // only checked not to press anything.
    dialog->find_button(102)->take_focus();
    key(SDLK_RETURN);
    EXPECT_EQ(pressed(), "OK");
    key(SDLK_ESCAPE);
    // The list was not cleared after Enter, so OK is still in front of Cancel. The dialog survived
    // the first press because the callback answered 0.
    EXPECT_EQ(pressed(), "OK Cancel");
    close(dialog);
}

}  // namespace
