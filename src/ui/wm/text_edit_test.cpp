/*
 * Drives the one-line text field with synthetic SDL events pushed through the window's event
 * handler, then runs frames and checks the text, caret, selection, clipboard and the calls its
 * owner received. The fixture holds the style, the window bench and the call record; most tests
 * place a field in the content area, while the colour and pending-key tests only construct one.
 * Constructor results depend on the style at that moment, so tests change the style before they
 * make the field. Focusing a field selects its text, so tests that need a bare caret set caret and
 * selection afterwards. The last part swaps two globals to act as a system without a physical
 * keyboard and puts them back.
 */
#include "ui/wm/text_edit.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/sys/input.h"
#include "platform/sys/window.h"
#include "platform/text_draw.h"
#include "ui/app/app_settings.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// What the owner's callback saw.
struct CALLS {
    int32_t count = 0;
    int32_t with_enter = 0;
    std::vector<std::string> texts;
};

int32_t record_call(WM_SCREEN_OBJECT* object, void* user_data, int32_t)
{
    // The cast holds because this callback is only given to text fields, and the user data is the
    // fixture's call record that make() passes.
    auto* field = static_cast<WM_TEXT_EDIT*>(object);
    auto* calls = static_cast<CALLS*>(user_data);
    ++calls->count;
    // Read during the call, since the field keeps this flag set only while the callback runs;
    // checking it after the frame would always find 0.
    calls->with_enter += field->enter_pressed ? 1 : 0;
    calls->texts.emplace_back(field->get_text());
    return 0;
}

// Input through the window's event handler, one frame at a time.
struct INPUT {
    static void text(const char* typed)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event is zeroed and one byte is held back, so the text stays terminated even when
        // the input is cut.
        std::strncpy(event.text.text, typed, sizeof event.text.text - 1);
        WM_TEST_BENCH::send(event);
    }
    static void key(SDL_Keycode sym, bool down, Uint16 mod = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        WM_TEST_BENCH::send(event);
    }
    // Typed characters reach the field one a frame.
    static void type(const char* typed)
    {
        text(typed);
        // The limit of 20 frames ends the loop when nobody reads the queue, as with a field that
        // is not editable. It also means that a longer string would not be typed to its end.
        for (int i = 0; i < 20 && key_queue_count() > 0; ++i)
            WM_TEST_BENCH::frame();
    }
    // A key pressed and released with the modifiers held, a frame for each.
    static void press(SDL_Keycode sym, bool control = false, bool shift = false)
    {
        // The modifiers are sent twice over: as key events of their own and as the modifier state
        // of the main key.
        const Uint16 mod = Uint16((control ? KMOD_LCTRL : 0) | (shift ? KMOD_LSHIFT : 0));
        if (control)
            key(SDLK_LCTRL, true, mod);
        if (shift)
            key(SDLK_LSHIFT, true, mod);
        key(sym, true, mod);
        // This frame runs while the key is down, so the field sees the press before the release
        // arrives.
        WM_TEST_BENCH::frame();
        key(sym, false, mod);
        if (shift)
            key(SDLK_LSHIFT, false);
        if (control)
            key(SDLK_LCTRL, false);
        // Actions that wait for the release, such as Return's, happen in this frame. The modifiers
        // are already up by then.
        WM_TEST_BENCH::frame();
    }
    static void click(int32_t x, int32_t y)
    {
        // The move and the press reach the same frame; the field gets no frame with the mouse
        // merely over it.
        WM_TEST_BENCH::move_mouse(x, y);
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
    }
};

class TextEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fonts must be up before a field is made, because its height comes from the font
        // height.
        start_font_system();
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            // The last argument 0 keeps a video driver already chosen in the environment.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            // Remembered so that TearDown closes the video subsystem only when this test opened
            // it.
            started_video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        }
        style.visible = 1;
        style.shading_type = 6;
        style.fg_colour = 0xFF000000;
        style.bg_colour = 0xFFFFFFFF;
        // Zero means no highlight of the style's own, so the field works out its selection colour
        // from text and background.
        style.highlight_colour = 0;
        // With zero here the caret takes the text colour.
        style.active_text_colour = 0;
        style.shading_base_colour = 0;
        style.ssf_flags = 0;
        style.ssef_flags = 0;
        style.font_id = 255;
        style.font_x_sz = 13;
        style.font_y_sz = 13;
        // These gaps explain the 2s in the tests' arithmetic: text begins 2 pixels right of the
        // field's x, and a field 90 wide has 90 - 2 - 2 - 1 = 85 pixels for it.
        style.border_left_gap = style.border_right_gap = 2;
        style.border_top_gap = style.border_bottom_gap = 2;
    }
    void TearDown() override
    {
        if (started_video)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        shutdown_font_system();
    }

    // A field in the content area, owned by it.
    WM_TEXT_EDIT* make(int16_t width, int16_t maximum, const char* text)
    {
        auto* field = new WM_TEXT_EDIT(&style, 100, 200, width, maximum, text, record_call, &calls, 0);
        // The area owns the field from here on, so tests take it out with remove_child and never
        // delete it themselves.
        wm_areas[WM_AREA_CONTENT]->add_child(field, false);
        WM_TEST_BENCH::frame();
        return field;
    }
    WM_TEXT_EDIT* make_focused(int16_t width, int16_t maximum, const char* text)
    {
        WM_TEXT_EDIT* field = make(width, maximum, text);
        // Taking the focus also stores the text for Control+Z and, with a physical keyboard,
        // selects all of it.
        field->take_focus();
        WM_TEST_BENCH::frame();
        return field;
    }
    static std::string clipboard()
    {
        char buffer[256];
        get_clipboard_text(int32_t(sizeof buffer), buffer);
        return buffer;
    }

    WM_TEST_BENCH bench;
    WM_STYLE_SET style;
    // Fields keep the address of this record, so tests reset it by assignment and never replace
    // the object.
    CALLS calls;
    bool started_video = false;
};

// ---- Editing -------------------------------------------------------------------------

enum class EDIT { TYPE, BACKSPACE, DELETE, CUT, PASTE };

// One row gives the state before an edit, the edit, and what must be left after it. The selection
// is given as anchor and end, and the input matters only for typing and pasting.
struct EDIT_CASE {
    const char* name;
    const char* text;
    int16_t maximum;
    int16_t caret;
    int16_t selection_from, selection_to;  // -1: none
    EDIT edit;
    const char* input;  // typed text or clipboard text
    const char* expected;
    int16_t expected_caret;
    // Whether the owner hears of the edit; an edit that leaves the text as it was must stay
    // silent.
    bool reported;
};

// Each row gets a fresh field, a single edit and one check of text, caret, selection and calls. A
// selection is removed before the room is measured, which is why a full "abc" with one character
// selected still takes an X.
TEST_F(TextEdit, EditsChangeTheTextWithinTheRoomAndReportOnlyRealChanges)
{
    // The caret follows the removed text: at 6 behind a selection 1 to 3 it moves back by 2 to 4,
    // while at 2 inside a selection 1 to 4 it goes to the start, 1. The long paste has room for 5
    // - 3 = 2 characters, so "12" goes in at 1 and the caret ends at 3.
    const EDIT_CASE cases[] = {
        {"a full field refuses a key", "abc", 3, 3, -1, -1, EDIT::TYPE, "d", "abc", 3, false},
        {"typed at the caret", "abc", 5, 1, -1, -1, EDIT::TYPE, "X", "aXbc", 2, true},
        {"typing replaces the selection", "abcdef", 6, 4, 1, 4, EDIT::TYPE, "X", "aXef", 2, true},
        {"a full field still takes a key over a selection", "abc", 3, 1, 0, 1, EDIT::TYPE, "X", "Xbc", 1, true},
        {"127 is no character", "ab", 5, 2, -1, -1, EDIT::TYPE, "\x7f", "ab", 2, false},
        {"backspace before the caret", "abc", 5, 2, -1, -1, EDIT::BACKSPACE, "", "ac", 1, true},
        {"backspace at the start", "abc", 5, 0, -1, -1, EDIT::BACKSPACE, "", "abc", 0, false},
        {"backspace takes the selection", "abcdef", 9, 6, 1, 3, EDIT::BACKSPACE, "", "adef", 4, true},
        {"delete at the caret", "abc", 5, 1, -1, -1, EDIT::DELETE, "", "ac", 1, true},
        {"delete at the end", "abc", 5, 3, -1, -1, EDIT::DELETE, "", "abc", 3, false},
        {"delete with the caret inside the selection", "abcdef", 9, 2, 1, 4, EDIT::DELETE, "", "aef", 1, true},
        {"delete with the caret after the selection", "abcdef", 9, 6, 1, 3, EDIT::DELETE, "", "adef", 4, true},
        {"cut", "abcdef", 9, 4, 1, 4, EDIT::CUT, "", "aef", 1, true},
        {"cut without a selection", "abc", 9, 1, -1, -1, EDIT::CUT, "", "abc", 1, false},
        {"a long paste inserts what fits", "abc", 5, 1, -1, -1, EDIT::PASTE, "12345678", "a12bc", 3, true},
        {"a paste into a full field", "abc", 3, 1, -1, -1, EDIT::PASTE, "12", "abc", 1, false},
        {"a paste replaces the selection", "abcdef", 6, 6, 0, 6, EDIT::PASTE, "xy", "xy", 2, true},
        {"control characters are not pasted", "", 20, 0, -1, -1, EDIT::PASTE, "x\ny\tz\x01", "xyz", 3, true},
    };
    for (const EDIT_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        WM_TEXT_EDIT* field = make_focused(200, c.maximum, c.text);
        field->report_changes = 1;
        // Set after the focus was taken, because that selected the whole text and would turn each
        // edit into a replacement.
        field->caret = c.caret;
        field->selection_anchor = c.selection_from;
        field->selection_end = c.selection_to;
        // Cleared last, so that only calls made by the edit itself are counted.
        calls = {};
        switch (c.edit) {
        case EDIT::TYPE: INPUT::type(c.input); break;
        case EDIT::BACKSPACE: INPUT::press(SDLK_BACKSPACE); break;
        case EDIT::DELETE: INPUT::press(SDLK_DELETE); break;
        case EDIT::CUT: INPUT::press(SDLK_x, true); break;
        case EDIT::PASTE:
            SDL_SetClipboardText(c.input);
            INPUT::press(SDLK_v, true);
            break;
        }
        EXPECT_STREQ(field->get_text(), c.expected);
        EXPECT_EQ(field->caret, c.expected_caret);
        // Holds for the refused edits too, since none of those rows starts with a selection.
        EXPECT_FALSE(field->has_selection());
        EXPECT_EQ(calls.count, c.reported ? 1 : 0);
        EXPECT_EQ(calls.with_enter, 0);
        if (c.edit == EDIT::CUT && c.reported) {
            // The characters 1 to 3 of "abcdef": the end index of a selection is not part of it.
            EXPECT_EQ(clipboard(), "bcd");
        }
        // Takes the field out so that the next row's field, made at the same place, is alone
        // there.
        wm_areas[WM_AREA_CONTENT]->remove_child(field, true, false);
    }
}

// Typing and pasting must go through the same filter, and rejected characters are skipped one by
// one without ending the run: "d*e?f\g" still brings in all four letters.
TEST_F(TextEdit, TheFilterHoldsForTypedAndPastedCharacters)
{
    WM_TEXT_EDIT* field = make_focused(200, 30, "");
    field->character_filter = is_file_name_char;
    INPUT::type("a/b:c");
    EXPECT_STREQ(field->get_text(), "abc");
    SDL_SetClipboardText("d*e?f\\g");
    INPUT::press(SDLK_v, true);
    EXPECT_STREQ(field->get_text(), "abcdefg");
    // A paste cut to the room counts only what the filter lets through.
    field->maximum_length = 9;
    // The text has 7 characters, so the room is 9 - 7 = 2. The eight slashes use up none of it, h
    // and i go in, and j is left out. Cutting the paste to the room before filtering would insert
    // nothing.
    SDL_SetClipboardText("////////hij");
    INPUT::press(SDLK_v, true);
    EXPECT_STREQ(field->get_text(), "abcdefghi");
}

TEST_F(TextEdit, ControlLettersAreShortcutsNeverText)
{
    WM_TEXT_EDIT* field = make_focused(200, 30, "word");
    field->caret = 4;
    field->selection_anchor = field->selection_end = -1;
    // B and Q are not among the field's shortcuts, so this checks that an unassigned letter with
    // Control is dropped and does not fall through to typing.
    INPUT::press(SDLK_b, true);
    INPUT::press(SDLK_q, true);
    EXPECT_STREQ(field->get_text(), "word");
}

// The undo text is the one from taking the focus, not from the last edit: after typing and a
// backspace, one Control+Z goes straight back to "start".
TEST_F(TextEdit, CtrlZRestoresTheTextOfTheLastFocusAndSelectsIt)
{
    WM_TEXT_EDIT* field = make_focused(200, 30, "start");
    EXPECT_EQ(field->selection_anchor, 0) << "taking the focus selects everything";
    EXPECT_EQ(field->selection_end, 5);
    // The n replaces the selected "start" and the other two letters follow it, so the backspace
    // leaves "ne".
    INPUT::type("new");
    INPUT::press(SDLK_BACKSPACE);
    ASSERT_STREQ(field->get_text(), "ne");
    // Switched on only now, so that the single call counted below belongs to the undo and not to
    // the typing.
    field->report_changes = 1;
    INPUT::press(SDLK_z, true);
    EXPECT_STREQ(field->get_text(), "start");
    EXPECT_EQ(field->selection_anchor, 0);
    EXPECT_EQ(field->selection_end, 5);
    EXPECT_EQ(field->caret, 5);
    EXPECT_EQ(calls.count, 1);
    INPUT::type("x");
    EXPECT_STREQ(field->get_text(), "x") << "the restored text is selected";
}

TEST_F(TextEdit, ReadOnlyFieldsCopyAndSelectButNeverChange)
{
    WM_TEXT_EDIT* field = make_focused(200, 30, "fixed");
    field->set_read_only(true);
    field->caret = 5;
    // Puts a known other text on the clipboard, so finding "fixed" there proves that the copy
    // happened.
    SDL_SetClipboardText("before");
    INPUT::press(SDLK_a, true);
    INPUT::press(SDLK_c, true);
    EXPECT_EQ(clipboard(), "fixed");
    INPUT::type("x");
    INPUT::press(SDLK_BACKSPACE);
    INPUT::press(SDLK_DELETE);
    // Everything is still selected from Control+A, so a cut that ignored the read-only flag would
    // empty the field.
    INPUT::press(SDLK_x, true);
    INPUT::press(SDLK_v, true);
    EXPECT_STREQ(field->get_text(), "fixed");
    EXPECT_EQ(calls.count, 0);
}

TEST_F(TextEdit, SetTextCutsToTheMaximumAndBadSizesStayHarmless)
{
    WM_TEXT_EDIT* field = make(100, 4, "abcdefgh");
    EXPECT_STREQ(field->get_text(), "abcd");
    EXPECT_EQ(field->caret, 4);
    field->selection_anchor = 1;
    field->selection_end = 4;
    // The selection 1 to 4 reaches past the new length 2; if it were kept, a later copy or delete
    // would work on characters that no longer exist.
    field->set_text("ab");
    EXPECT_FALSE(field->has_selection()) << "a selection past the new text is dropped";
    field->set_text(nullptr);
    EXPECT_STREQ(field->get_text(), "");
    EXPECT_EQ(field->caret, 0);

    // A negative width ends as 0 and a negative maximum as 0, so no character of the text is kept.
    WM_TEXT_EDIT* none = make(-5, -3, "text");
    EXPECT_STREQ(none->get_text(), "");
    EXPECT_EQ(none->width, 0);
    // Neither a style nor a callback: the field has to build from the defaults and get through
    // focus, typing, a click and painting without either.
    WM_TEXT_EDIT* unstyled = new WM_TEXT_EDIT(nullptr, 10, 10, 50, 10, "x", nullptr, nullptr, 0);
    wm_areas[WM_AREA_CONTENT]->add_child(unstyled, false);
    unstyled->take_focus();
    // Taking the focus selected the "x", so the typed character replaces it.
    INPUT::type("y");
    INPUT::click(30, 15);
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_STREQ(unstyled->get_text(), "y");
}

TEST_F(TextEdit, NotEditableFieldsTakeNoFocusAndNoInput)
{
    WM_TEXT_EDIT* field = make_focused(200, 30, "shown");
    // The field has the focus at this point, so the last check also covers that the focus is given
    // up, not only that a click does not bring it.
    field->set_editable(false);
    EXPECT_FALSE(field->accepts_focus());
    field->caret = 5;
    INPUT::type("x");
    INPUT::press(SDLK_BACKSPACE);
    INPUT::click(field->x + 5, field->y + 5);
    EXPECT_STREQ(field->get_text(), "shown");
    EXPECT_NE(wm_state.focus, field);
}

// The view scrolls so the caret is always inside the field, and starts at
// the first character while the caret is near the start.
TEST_F(TextEdit, TheViewKeepsTheCaretInside)
{
    const char* text = "Pitchers and catchers report in February, the rest a week later";
    WM_TEXT_EDIT* field = make(90, 100, text);
    const int32_t n = field->length();
    // Repeats the field's private inner width: the two side gaps and one more pixel come off the
    // width, which leaves 85.
    const int32_t inner = field->width - 2 - 2 - 1;
    // Tries each caret position including the one behind the last character. first_visible_index()
    // works from the current caret, so setting the member is enough and no frame is needed.
    for (int32_t caret = 0; caret <= n; ++caret) {
        field->caret = int16_t(caret);
        const int32_t first = field->first_visible_index();
        // Measures only the characters between the first one shown and the caret, which gives the
        // caret's distance from the left inner edge.
        const int32_t caret_x = text_width(&screen_image, text + first, -1, 13, 13, caret - first);
        EXPECT_LE(first, caret);
        EXPECT_LE(caret_x, inner) << "caret " << caret;
        if (caret <= 3) {
            EXPECT_EQ(first, 0) << "caret " << caret;
        }
    }
    field->caret = int16_t(n);
    const int32_t first = field->first_visible_index();
    EXPECT_LE(text_width(&screen_image, text + first, -1, 13, 13), inner) << "at the end the rest fits";
    // With the check above this pins the value exactly: the tail from first fits and one character
    // more does not. Reading at first - 1 needs a text wider than the field, so that first is
    // above 0.
    EXPECT_GT(text_width(&screen_image, text + first - 1, -1, 13, 13), inner) << "and starts as late as it must";
}

// 32767 is the largest value an int16_t can hold, so caret, length and maximum all sit at the
// limit of their type and the code may not step one past it.
TEST_F(TextEdit, AFieldOfTheLongestTextStaysQuick)
{
    const std::string longest(32767, 'm');
    WM_TEXT_EDIT* field = make_focused(120, 32767, longest.c_str());
    EXPECT_EQ(field->length(), 32767);
    // Without this the typed character would replace the whole selected text, and the field would
    // no longer be full.
    field->clear_selection();
    INPUT::type("x");
    EXPECT_EQ(field->length(), 32767) << "full";
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_GT(field->first_visible_index(), 32000);
    INPUT::click(field->x + 60, field->y + 5);
    // The index under the mouse has to be counted from the start of the text; counted from the
    // first character shown it would be a small number.
    EXPECT_GT(field->caret, 32000);
}

// ---- Keys ------------------------------------------------------------------------------

struct KEY_CASE {
    SDL_Keycode key;
    bool control, shift;
    int16_t caret;
    // The result for an ordinary field. In password mode the test expects the starting caret and
    // no selection.
    int16_t expected_caret;
    // With Shift the anchor stays where the caret was and the end goes with the caret, so End may
    // lie before the anchor, as in 5 to 4; -1 twice means no selection.
    int16_t expected_anchor, expected_end;
};

// Word jumps stop at the spaces: to the right 0 goes to 3, 3 goes to 7 and 8 goes to the end, 13;
// to the left 9 goes to 7 and 2 goes to 0. The table runs twice, the second time on password
// fields, where these keys must do nothing.
TEST_F(TextEdit, CursorKeysMoveAndSelectButAreInertInPasswordMode)
{
    // "one two three": spaces at 3 and 7, length 13.
    const KEY_CASE cases[] = {
        {SDLK_LEFT, false, false, 5, 4, -1, -1},   {SDLK_RIGHT, false, false, 5, 6, -1, -1},
        {SDLK_LEFT, false, false, 0, 0, -1, -1},   {SDLK_RIGHT, false, false, 13, 13, -1, -1},
        {SDLK_HOME, false, false, 5, 0, -1, -1},   {SDLK_END, false, false, 5, 13, -1, -1},
        {SDLK_LEFT, true, false, 9, 7, -1, -1},    {SDLK_LEFT, true, false, 2, 0, -1, -1},
        {SDLK_RIGHT, true, false, 0, 3, -1, -1},   {SDLK_RIGHT, true, false, 3, 7, -1, -1},
        {SDLK_RIGHT, true, false, 8, 13, -1, -1},  {SDLK_LEFT, false, true, 5, 4, 5, 4},
        {SDLK_HOME, false, true, 5, 0, 5, 0},      {SDLK_RIGHT, true, true, 0, 3, 0, 3},
    };
    for (bool password : {false, true}) {
        // Must come before the field is made, because the constructor turns this style flag into
        // the field's password flag.
        style.ssef_flags = password ? WM_TEXT_EDIT_STYLE_PASSWORD : 0;
        for (const KEY_CASE& c : cases) {
            SCOPED_TRACE(::testing::Message() << (password ? "password " : "") << "key " << c.key << " control "
                                              << c.control << " shift " << c.shift << " from " << c.caret);
            WM_TEXT_EDIT* field = make_focused(300, 30, "one two three");
            field->caret = c.caret;
            // Drops the selection that came with the focus; otherwise the rows without Shift would
            // not start from a bare caret.
            field->selection_anchor = field->selection_end = -1;
            INPUT::press(c.key, c.control, c.shift);
            EXPECT_EQ(field->caret, password ? c.caret : c.expected_caret);
            EXPECT_EQ(field->selection_anchor, password ? -1 : c.expected_anchor);
            EXPECT_EQ(field->selection_end, password ? -1 : c.expected_end);
            wm_areas[WM_AREA_CONTENT]->remove_child(field, true, false);
        }
    }
}

TEST_F(TextEdit, PasswordFieldsKeepNoSelectionAndShowStars)
{
    style.ssef_flags = WM_TEXT_EDIT_STYLE_PASSWORD;
    WM_TEXT_EDIT* field = make_focused(200, 30, "secret");
    EXPECT_FALSE(field->has_selection()) << "the focus's select-all lasts no frame";
    INPUT::press(SDLK_a, true);
    WM_TEST_BENCH::frame();
    EXPECT_FALSE(field->has_selection());
    // A marker text: if it is still there after Control+C, the copy wrote nothing.
    SDL_SetClipboardText("kept");
    INPUT::press(SDLK_c, true);
    EXPECT_EQ(clipboard(), "kept") << "nothing of a password reaches the clipboard";
    INPUT::type("x");
    EXPECT_STREQ(field->get_text(), "secretx");
    // The stars: none of the text's own glyphs are drawn.
    const int32_t star = text_width(&screen_image, "*", -1, 13, 13);
    // The position is the left gap of 2 plus three star widths. Measured with the glyphs of
    // "secret" the same x could fall on another index, so the field has to measure what it shows.
    EXPECT_EQ(field->index_at(field->x + 2 + 3 * star), 3) << "a click lands on the star under it";
}

TEST_F(TextEdit, HeldReturnDoesNothingUntilItIsReleased)
{
    WM_TEXT_EDIT* field = make_focused(200, 30, "name");
    // Only the press is sent, and the frames after it run with Return still down.
    INPUT::key(SDLK_RETURN, true);
    for (int i = 0; i < 3; ++i)
        WM_TEST_BENCH::frame();
    EXPECT_EQ(calls.count, 0);
    INPUT::key(SDLK_RETURN, false);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    // Change reports are off in this test, so the one call can only come from Return. The second
    // frame after the release would reveal a repeated call.
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.with_enter, 1) << "enter pressed is set while the callback runs";
    EXPECT_EQ(field->enter_pressed, 0);
    EXPECT_STREQ(field->get_text(), "name") << "the line feed Return types is no character";
}

// A key that is still pending when a field is made, such as the Return that opened its dialog,
// would act on the new field at once. The constructor therefore discards the keys a field reacts
// to and leaves others, here Up and a letter, for their own readers.
TEST_F(TextEdit, TheKeyThatMadeTheFieldDoesNotActOnIt)
{
    const struct {
        int32_t key;
        bool discarded;
    } cases[] = {{VK_RETURN, true}, {VK_END, true},  {VK_HOME, true}, {VK_LEFT, true},
                 {VK_RIGHT, true},  {VK_DELETE, true}, {VK_UP, false}, {'A', false}};
    for (const auto& c : cases) {
        last_key = c.key;
        // The field is never added to an area and no frame runs, so whatever happens to the
        // pending key is the constructor's doing.
        WM_TEXT_EDIT field(&style, 0, 0, 50, 5, "", nullptr, nullptr, 0);
        EXPECT_EQ(last_key, c.discarded ? -1 : c.key) << c.key;
    }
    // The pending key is global and the last row leaves a letter in it, which the next test would
    // otherwise receive.
    last_key = -1;
}

// ---- Mouse ----------------------------------------------------------------------------

TEST_F(TextEdit, AClickInAScrolledViewSetsTheCaretAtTheClickedCharacter)
{
    // Another object holds the focus, so the field gets it from the click.
    auto* other = new wm_test::BOX(500, 500, 20, 20, 0xFF808080u, true);
    wm_areas[WM_AREA_CONTENT]->add_child(other, false);
    other->take_focus();
    const char* text = "the quick brown fox jumps over the lazy dog";
    WM_TEXT_EDIT* field = make(80, 100, text);
    ASSERT_EQ(wm_state.focus, other);
    const int32_t first = field->first_visible_index();
    // The rest of the test means something only in a scrolled view: with first at 0, an index
    // counted from the view and one counted from the text would be the same.
    ASSERT_GT(first, 10) << "the caret at the end scrolls the view";
    const int32_t inner_left = field->x + 2;
    const int32_t middle_y = field->y + field->height / 2;

    INPUT::click(inner_left + 5, middle_y);
    EXPECT_EQ(wm_state.focus, field);
    EXPECT_EQ(field->caret, 43) << "the first click only focuses";
    // A click that brings the focus selects everything and leaves the caret at the end, 43; only
    // later clicks place the caret.
    EXPECT_EQ(field->selection_anchor, 0);
    EXPECT_EQ(field->selection_end, 43);

    // Clicks on a character boundary and one pixel to either side must all give that boundary,
    // since the nearest one wins.
    for (int32_t k : {first + 1, first + 4, 41}) {
        const int32_t boundary = inner_left + text_width(&screen_image, text + first, -1, 13, 13, k - first);
        for (int32_t dx : {-1, 0, 1}) {
            // Puts the caret back at the end so that the view scrolls to the same first character
            // again; the boundary was measured from that one.
            field->caret = 43;
            INPUT::click(boundary + dx, middle_y);
            EXPECT_EQ(field->caret, k) << "boundary " << k << " dx " << dx;
            EXPECT_FALSE(field->has_selection());
        }
    }
    // Outside the inner area the result is an end of the whole text, not of the part shown: 0 here
    // although the view starts at first.
    EXPECT_EQ(field->index_at(field->x), 0) << "left of the inner area";
    EXPECT_EQ(field->index_at(field->x + field->width + 5), 43) << "right of it";
}

TEST_F(TextEdit, DraggingSelectsFromThePressToTheMouse)
{
    const char* text = "drag me";
    // The field already has the focus, so the press sets the anchor at once and is not used up by
    // focusing.
    WM_TEXT_EDIT* field = make_focused(200, 30, text);
    const int32_t inner_left = field->x + 2;
    const int32_t y = field->y + 5;
    const int32_t at1 = inner_left + text_width(&screen_image, text, -1, 13, 13, 1);
    const int32_t at5 = inner_left + text_width(&screen_image, text, -1, 13, 13, 5);
    WM_TEST_BENCH::move_mouse(at1, y);
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    WM_TEST_BENCH::frame();
    // The button is held for a second frame without moving, so the drag starts from a press that
    // has already been handled.
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::move_mouse(at5, y);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(field->selection_anchor, 1);
    EXPECT_EQ(field->selection_end, 5);
    EXPECT_EQ(field->caret, 5);
    EXPECT_EQ(wm_page_manager->cursor_request, 5) << "the text pointer over the field";
    INPUT::press(SDLK_c, true);
    // In "drag me" the indexes 1 to 5 cover r, a, g and the space; the m at 5 is outside.
    EXPECT_EQ(clipboard(), "rag ");
}

TEST_F(TextEdit, APressEmptiesTheTypedQueue)
{
    auto* other = new wm_test::BOX(500, 500, 20, 20, 0xFF808080u, true);
    wm_areas[WM_AREA_CONTENT]->add_child(other, false);
    other->take_focus();
    WM_TEXT_EDIT* field = make(200, 30, "kept");
    ASSERT_EQ(wm_state.focus, other);
    // Only queues the characters and runs no frame, so both are still waiting when the press
    // arrives.
    INPUT::text("xy");
    WM_TEST_BENCH::move_mouse(field->x + 10, field->y + 5);
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    // Four frames are more than the two characters need at one a frame. Had they survived the
    // press, they would have replaced the text that the new focus selected.
    for (int i = 0; i < 4; ++i)
        WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(wm_state.focus, field);
    EXPECT_STREQ(field->get_text(), "kept") << "what was typed before the click is dropped";
}

// ---- Colours and the filter -------------------------------------------------------------

// A click on a button while a field is being edited ends the edit (the
// field lets go of the keyboard, and whoever listens for that hears it
// before the button acts) and works the button with the same click, whether
// the button takes the focus itself or not.
struct EDIT_END {
    std::string left_with;  // the field's text when it let go of the focus
    std::string seen_by_button;
    int32_t clicks = 0;
    WM_TEXT_EDIT* field = nullptr;
};
// At namespace scope because the callbacks below are lambdas without captures and can reach it
// only there.
EDIT_END edit_end;

TEST_F(TextEdit, OneClickOnAButtonEndsTheEditAndWorksTheButton)
{
    for (const bool button_takes_focus : {false, true}) {
        SCOPED_TRACE(button_takes_focus ? "a focusable button" : "a button without focus");
        edit_end = EDIT_END{};
        WM_TEXT_EDIT* field = make(200, 20, "");
        edit_end.field = field;
        field->focus_callback = [](WM_SCREEN_OBJECT* object, int32_t) {
            // The callback checks which way the focus went: when the field is losing it, the focus
            // already points elsewhere, and only then is the text recorded.
            if (wm_state.focus != object)
                edit_end.left_with = static_cast<WM_TEXT_EDIT*>(object)->get_text();
        };
        auto* button = new WM_BUTTON(&style, 100, 300, 220, 330, "Start Game", nullptr,
                                     [](WM_SCREEN_OBJECT*, void*, int32_t) -> int32_t {
                                         ++edit_end.clicks;
                                         // Copies what is known at the moment of the click. If the
                                         // field let go only after the button acted, this would be
                                         // empty.
                                         edit_end.seen_by_button = edit_end.left_with;
                                         return 0;
                                     },
                                     nullptr, 1, WM_BUTTON_EVENT_CLICK);
        button->focusable = button_takes_focus ? 1 : 0;
        wm_areas[WM_AREA_CONTENT]->add_child(button, false);
        WM_TEST_BENCH::move_mouse(field->x + 5, field->y + 5);
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        ASSERT_EQ(wm_state.focus, field);
        for (const char* c : {"T", "B", "L"}) {
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = c[0];
            WM_TEST_BENCH::send(event);
            // A frame for each letter, as the field takes one typed character a frame.
            WM_TEST_BENCH::frame();
        }
        // One click: the mouse comes onto the button, presses and lets go.
        WM_TEST_BENCH::move_mouse(button->x + 10, button->y + 10);
        // Lets the button see the mouse over it before the press comes.
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        EXPECT_EQ(edit_end.clicks, 1);
        EXPECT_EQ(edit_end.seen_by_button, "TBL") << "the edit ended before the button acted";
        EXPECT_NE(wm_state.focus, field);
        EXPECT_STREQ(field->get_text(), "TBL");
        WM_TEST_BENCH::frame();
        // One more frame must not work the button a second time.
        EXPECT_EQ(edit_end.clicks, 1);
        wm_areas[WM_AREA_CONTENT]->remove_child(button, true, false);
        wm_areas[WM_AREA_CONTENT]->remove_child(field, true, false);
    }
}

// Without a highlight in the style the selection is white or black, against the text, and is then
// moved away from a background that is too close to it.
TEST_F(TextEdit, TheSelectionColourStandsOffTheTextAndTheBackground)
{
    // The channel sum of the text decides: 0x80 + 0x80 + 0 = 256 is below 384 and gives white,
    // three times 0x80 is 384 and gives black. Too close to the background, the colour ends 0x33
    // away from it: 0xFF - 0x33 = 0xCC, 0x20 + 0x33 = 0x53. Black stays on 0x1B2A41, which differs
    // from it by 27, 42 and 65.
    const struct {
        uint32_t text, background, highlight;
        uint32_t selection;
    } cases[] = {
        {0xFF000000, 0x00000000, 0, 0xFFFFFFFF},           // dark text: white
        {0xFF808000, 0x00000000, 0, 0xFFFFFFFF},           // 256 < 384: still dark
        {0xFF808080, 0x00000000, 0, 0xFF000000},           // 384: light text, black
        {0xFF000000, 0xFFFFFFFF, 0, 0xFFCCCCCC},           // white on white moves down
        {0xFFFFFFFF, 0xFF202020, 0, 0xFF535353},           // black on near black moves up
        {0xFFFFFFFF, 0xFF1B2A41, 0, 0xFF000000},           // far enough apart
        {0xFF000000, 0xFFFFFFFF, 0xFF3366CC, 0xFF3366CC},  // the style's highlight wins
    };
    for (const auto& c : cases) {
        style.fg_colour = c.text;
        style.bg_colour = c.background;
        style.highlight_colour = c.highlight;
        // The colours are settled in the constructor, so the field needs neither an area nor a
        // frame.
        WM_TEXT_EDIT field(&style, 0, 0, 50, 5, "", nullptr, nullptr, 0);
        EXPECT_EQ(field.selection_colour, c.selection) << std::hex << c.text << " on " << c.background;
        EXPECT_EQ(field.caret_colour, c.text);
    }
    style.active_text_colour = 0xFFFF0000;
    WM_TEXT_EDIT field(&style, 0, 0, 50, 5, "", nullptr, nullptr, 0);
    EXPECT_EQ(field.caret_colour, 0xFFFF0000u);
}

// A plain test without the fixture, since the filter looks at nothing but its argument.
TEST(TextEditFilter, FileNameCharacters)
{
    const char* accepted = "azAZ09 !#$%()+-.;=@[]_{}~";
    for (const char* c = accepted; *c; ++c)
        EXPECT_TRUE(is_file_name_char(uint8_t(*c))) << *c;
    // Holds path separators and wildcards, some ordinary punctuation, the control characters with
    // both ends 0 and 31, and bytes above 127, which would be negative in a signed char.
    const uint8_t rejected[] = {'/', '\\', ':', '*', '?', '"', '<', '>', '|', '\'', ',', '&', '^', '`',
                                0,   9,    31,  127, 0xE9, 0xFF};
    for (uint8_t c : rejected)
        EXPECT_FALSE(is_file_name_char(c)) << int(c);
}

// ---- Without a physical keyboard --------------------------------------------------

WM_SCREEN_OBJECT* made_keyboard = nullptr;
WM_TEXT_EDIT* keyboard_field = nullptr;
// Keeps to what wm_make_keyboard_dialog asks for: it returns a dialog that is shown and on the
// popup list. It also records the field and the dialog for the test to look at.
WM_SCREEN_OBJECT* make_test_keyboard(WM_TEXT_EDIT* field)
{
    keyboard_field = field;
    made_keyboard = new wm_test::BOX(0, 600, 300, 100, 0xFF404040u);
    wm_add_popup(made_keyboard, wm_areas[WM_AREA_CONTENT], false);
    return made_keyboard;
}

// Makes the fields believe there is no physical keyboard. Both settings are global, so they are
// saved before the change and restored even when a test fails.
class TextEditWithoutKeyboard : public TextEdit {
protected:
    void SetUp() override
    {
        TextEdit::SetUp();
        saved = wm_no_physical_keyboard;
        saved_maker = wm_make_keyboard_dialog;
        // A value other than -1 also keeps the first field from asking the system and overwriting
        // this choice.
        wm_no_physical_keyboard = 1;
        wm_make_keyboard_dialog = make_test_keyboard;
    }
    void TearDown() override
    {
        wm_no_physical_keyboard = saved;
        wm_make_keyboard_dialog = saved_maker;
        // The dialog belongs to the test that made it; a pointer left here would look like an open
        // keyboard to the next test.
        wm_keyboard_dialog = nullptr;
        made_keyboard = nullptr;
        keyboard_field = nullptr;
        TextEdit::TearDown();
    }
    int8_t saved = -1;
    WM_SCREEN_OBJECT* (*saved_maker)(WM_TEXT_EDIT*) = nullptr;
};

TEST_F(TextEditWithoutKeyboard, TheOnScreenKeyboardTakesTheTyping)
{
    WM_TEXT_EDIT* field = make_focused(200, 30, "abc");
    EXPECT_FALSE(field->has_selection()) << "nothing is selected without a keyboard";
    field->caret = 3;
    // Sends the character without INPUT::type, which would run frames waiting for a queue that
    // this field must not empty.
    INPUT::text("x");
    WM_TEST_BENCH::frame();
    EXPECT_EQ(key_queue_count(), 1) << "typed characters wait for the on-screen keyboard";
    // Takes the waiting character out by hand so that it does not reach a later step.
    get_next_key();
    INPUT::press(SDLK_DELETE);
    EXPECT_STREQ(field->get_text(), "abc");

    INPUT::press(SDLK_RETURN);
    // Asserted, not just expected, because the dialog is used through this pointer further down.
    ASSERT_NE(made_keyboard, nullptr) << "Return opens the keyboard";
    EXPECT_EQ(keyboard_field, field);
    EXPECT_EQ(wm_keyboard_dialog, made_keyboard);
    EXPECT_EQ(calls.count, 0);

    // The keyboard's copy hands its text over.
    WM_TEXT_EDIT copy(&style, 0, 0, 100, 30, "from the keys", nullptr, nullptr, 0);
    field->report_changes = 1;
    // Called directly in the role of the dialog: the copy is the object and the real field is the
    // user data. The field takes the text and, with reports on, tells its owner once, without the
    // Return flag.
    EXPECT_EQ(WM_TEXT_EDIT::keyboard_done(&copy, field, 0), 0);
    EXPECT_STREQ(field->get_text(), "from the keys");
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.with_enter, 0);

    // Closed, the keyboard is ended at the field's next frame.
    made_keyboard->hide(false, false);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(wm_keyboard_dialog, nullptr);
    EXPECT_EQ(wm_state.popups.count(), 0);
}

}  // namespace
