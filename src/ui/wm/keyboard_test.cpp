/*
 * Drives the on-screen keyboard with simulated mouse and key events on a test bench, then compares
 * what comes out of the key queue and last_key, and which flags and captions result. Input is set
 * first and a frame is run afterwards to act on it; a key's output comes one frame later still, so
 * the helpers step frames between pressing and reading. The Keyboard fixture builds a skin and
 * fonts around a temporary folder and puts keyboards straight into the content area.
 * KeyboardDialog extends it by forcing the on-screen keyboard, so that clicking a text field opens
 * the dialog. The globals the tests touch are restored or emptied at the end.
 */
#include "ui/wm/keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/sys/input.h"
#include "ui/app/app_settings.h"
#include "ui/app/toolkit_start_values.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

// Key places by row and column.
struct PLACE {
    // Both count from 0 and go straight to key_at. Hidden keys take up a column too, so Space is
    // column 2 of row 4, after Ext at 0 and a hidden key at 1.
    int32_t row, column;
};
// These must agree with wm_key_layout and wm_key_maps; moving a key there means changing its place
// here.
constexpr PLACE SHIFT{3, 0}, CAPS{2, 0}, EXT{4, 0}, ENTER{2, 12}, BACKSPACE{0, 13}, TAB{1, 0}, LEFT{4, 4},
    DOWN{4, 5}, UP{3, 12}, RIGHT{4, 6}, SPACE{4, 2};
// A name stands for the place and for what it types in the plain lower map. Under Extended the
// same place types something else: V at {3, 4} then gives 0xF8.
constexpr PLACE A{2, 1}, Q{1, 1}, Z{3, 1}, V{3, 4}, ONE{0, 1}, THREE{0, 3}, SEMICOLON{2, 10};

// The default skin the build made, loaded from a copy in a temporary user
// folder; the keyboard's keys in the dialogs' client style.
class Keyboard : public ::testing::Test {
protected:
    // The order matters: the folders must exist before macros can point at them, the macros are
    // set before the skin loads, and the dialog style sets that make_keyboard uses are filled
    // after that.
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_keyboard_XXXXXX";
        // mkdtemp writes the final name over the X characters in the string itself, so root is
        // taken from pattern only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        for (const char* sub : {"custom", "prefs"})
            std::filesystem::create_directories(root / sub);
        FOLDER fonts;
        ASSERT_TRUE(fonts.set_path("$FONTDATA"));
        set_macro("$MYCUSTDATA", root / "custom");
        // The application data folder is taken as the parent of the font folder, so $FONTDATA has
        // to resolve first.
        set_macro("$MYAPPDATA", std::filesystem::path(fonts.path).parent_path());
        set_macro("$MYPREFDATA", root / "prefs");
        start_font_system();
        ASSERT_TRUE(load_current_skin());
        init_dialog_default_style_sets();
        WM_TEST_BENCH::step_clock(0);
        // Read before a derived fixture changes the flag, so TearDown puts back the value from
        // before the test.
        saved_no_keyboard = wm_no_physical_keyboard;
    }
    // Runs before the fixture's members are destroyed, so the bench and its screen objects are
    // still there at this point.
    void TearDown() override
    {
        wm_no_physical_keyboard = saved_no_keyboard;
        // A test may end with its dialog still open; the global pointer would then carry over into
        // the next test.
        wm_keyboard_dialog = nullptr;
        // The queue outlives a test, and characters left in it would be counted as typed by the
        // next one.
        while (key_queue_count() > 0)
            get_next_key();
        shutdown_font_system();
        std::filesystem::remove_all(root);
    }
    // The path has to exist already, which is why custom and prefs are created first. A failed
    // assertion returns from this helper alone, and SetUp carries on after the call.
    static void set_macro(const char* name, const std::filesystem::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(name, &folder);
    }

    // A keyboard as the dialog makes it (keys act on press and repeat), in
    // the content area.
    WM_KEYBOARD* make_keyboard(uint8_t mask = WM_BUTTON_EVENT_PRESS | WM_BUTTON_EVENT_REPEAT, bool tips = false)
    {
        // Rows 300 to 479 inclusive make it 180 high, and a width argument of 599 makes it 600
        // wide. The constructor places it at x 0, so move_to shifts it right by 100 and keeps its
        // top.
        auto* keyboard =
            new WM_KEYBOARD(300, 599, 479, &wm_dialog_default_style_sets[2], mask, false, tips);
        keyboard->move_to(100, 300);
        wm_areas[WM_AREA_CONTENT]->add_child(keyboard, false);
        WM_TEST_BENCH::frame();
        return keyboard;
    }
    // Aims at the middle of the object and runs one frame per call, so a press and its release are
    // seen in separate frames. It takes any screen object: the dialog tests also use it on text
    // fields and on "Close".
    static void hold(const WM_SCREEN_OBJECT* key, bool down)
    {
        WM_TEST_BENCH::move_mouse(key->x + key->width / 2, key->y + key->height / 2);
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, down);
        WM_TEST_BENCH::frame();
    }
    // Presses and releases a key by the mouse; what it posts, the frame
    // after it acts (on the press, or on the release for Enter), is gathered
    // in typed and posted.
    void click(WM_KEYBOARD* keyboard, PLACE place)
    {
        WM_BUTTON* key = keyboard->key_at(place.row, place.column);
        ASSERT_NE(key, nullptr);
        // Cleared so that a key left from an earlier click is not recorded as this one's.
        last_key = -1;
        hold(key, true);
        hold(key, false);
        // A key acting on the press has posted by the release's frame. Enter acts on the release
        // and needs one more frame. Extended posts nothing, so it also takes the extra frame and
        // records -1.
        if (last_key == -1 && key_queue_count() == 0)
            WM_TEST_BENCH::frame();
        // One entry is added per click even when no virtual key came, so posted stays in step with
        // the clicks.
        posted.push_back(last_key);
        while (key_queue_count() > 0)
            typed.push_back(char(get_next_key()));
        // The point (5, 5) lies outside the keyboard, which starts at (100, 300), so the pointer
        // rests on no key between clicks.
        WM_TEST_BENCH::move_mouse(5, 5);
        WM_TEST_BENCH::frame();
    }

    // Declared before bench and therefore destroyed after it: the guard's clean-up runs once the
    // bench is gone.
    SKIN_STATE_GUARD guard;
    WM_TEST_BENCH bench;
    std::filesystem::path root;
    int8_t saved_no_keyboard = -1;
    std::string typed;
    std::vector<int32_t> posted;
};

// ---- What the keys type --------------------------------------------------------------

TEST_F(Keyboard, ShiftCapsAndExtendedChooseTheMapAndShiftLastsOneKey)
{
    struct CASE {
        const char* what;
        std::vector<PLACE> keys;
        std::string typed;
        bool shift, caps, extended;  // afterwards
    };
    // The upper map is in force when shift differs from caps. For {CAPS, SHIFT, A, A} both are on,
    // so the first A types "a"; that drops shift, caps alone remains, and the second types "A".
    // The pound sign and "3" are separate literals because a hex escape would otherwise take in
    // the digit after it.
    const CASE cases[] = {
        {"plain letters and digits", {A, Q, ONE, SPACE, SEMICOLON}, "aq1 ;", false, false, false},
        {"Shift types one capital, then lower again", {SHIFT, A, A}, "Aa", false, false, false},
        {"Shift gives row 0's symbols", {SHIFT, THREE, THREE}, "\xA3" "3", false, false, false},
        {"Shift pressed twice is off", {SHIFT, SHIFT, Z}, "z", false, false, false},
        {"Caps keeps capitals and row 0's symbols", {CAPS, A, Z, ONE}, "AZ!", false, true, false},
        {"Caps pressed again is off", {CAPS, A, CAPS, A}, "Aa", false, false, false},
        {"Shift under Caps gives the lower map once", {CAPS, SHIFT, A, A}, "aA", false, true, false},
        {"Extended gives accented small letters", {EXT, Q, A, Z, V}, "\xE0\xEA\xF4\xF8", false, false, true},
        {"Extended with Shift gives capital ones", {EXT, SHIFT, Q, SHIFT, V}, "\xC0\xD8", false, false, true},
        {"Extended with Caps keeps the digits", {EXT, CAPS, ONE, Z}, "!\xD4", false, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // A new keyboard per case starts with all three toggles off, so no case depends on the one
        // before.
        WM_KEYBOARD* keyboard = make_keyboard();
        typed.clear();
        for (PLACE place : c.keys)
            click(keyboard, place);
        EXPECT_EQ(typed, c.typed);
        EXPECT_EQ(keyboard->shift, c.shift);
        EXPECT_EQ(keyboard->caps, c.caps);
        EXPECT_EQ(keyboard->extended, c.extended);
        // The toggle keys show their state.
        EXPECT_EQ(keyboard->key_at(CAPS.row, CAPS.column)->user_value, c.caps ? 1 : 0);
        EXPECT_EQ(keyboard->key_at(EXT.row, EXT.column)->user_value, c.extended ? 1 : 0);
        // A character key is not a toggle, so its value stays 0 whatever the toggles say.
        EXPECT_EQ(keyboard->key_at(A.row, A.column)->user_value, 0);
        wm_areas[WM_AREA_CONTENT]->remove_child(keyboard, true, false);
    }
}

TEST_F(Keyboard, SpecialKeysPostTheirVirtualKeyAndCharacter)
{
    struct CASE {
        const char* what;
        PLACE place;
        int32_t key;
        std::string typed;
    };
    // A key of -1 means no virtual key is posted. Backspace, Tab and Enter post both a virtual key
    // and a character, the arrows, Caps and Shift just a virtual key, "a" just a character, and
    // Extended neither.
    const CASE cases[] = {
        {"Backspace", BACKSPACE, VK_BACK, "\b"},  {"Tab", TAB, VK_TAB, "\t"},
        {"Enter", ENTER, VK_RETURN, "\n"},        {"Left", LEFT, VK_LEFT, ""},
        {"Down", DOWN, VK_DOWN, ""},              {"Up", UP, VK_UP, ""},
        {"Right", RIGHT, VK_RIGHT, ""},           {"Caps", CAPS, VK_CAPITAL, ""},
        {"Shift", SHIFT, VK_LSHIFT, ""},          {"Extended", EXT, -1, ""},
        {"a character", A, -1, "a"},
    };
    WM_KEYBOARD* keyboard = make_keyboard();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        typed.clear();
        posted.clear();
        const uint32_t before = BENCH_CLOCK::seconds();
        // The input time is compared with a clock reading in seconds, so the clock jumps five
        // whole seconds to make a fresh time strictly greater.
        BENCH_CLOCK::now_ms += 5000;
        click(keyboard, c.place);
        // A fatal assertion inside click leaves click but not this test; the size check stops here
        // before posted[0] is read from an empty list.
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0], c.key);
        EXPECT_EQ(typed, c.typed);
        // Extended posts nothing, so no new input time is asked of it.
        if (c.key != -1 || !c.typed.empty()) {
            EXPECT_GT(get_last_input_time(), before) << "the last input time is now";
        }
        // Toggles off again for the next case.
        keyboard->shift = keyboard->caps = keyboard->extended = false;
        // Setting the flags directly leaves the old map's captions and characters on the keys
        // until they are relabelled.
        keyboard->label_keys();
    }
}

TEST_F(Keyboard, KeysAreLabelledForTheMapInForce)
{
    WM_KEYBOARD* keyboard = make_keyboard();
    struct CASE {
        PLACE place;
        const char* lower;
        const char* upper;
        const char* extended_upper;
    };
    const CASE cases[] = {
        {BACKSPACE, "<-", "<-", "<-"}, {TAB, "TAB", "TAB", "TAB"},       {ENTER, "Enter", "Enter", "Enter"},
        {LEFT, "<-", "<-", "<-"},       {DOWN, "dn", "dn", "dn"},          {UP, "up", "up", "up"},
        {RIGHT, "->", "->", "->"},      {CAPS, "CAPS", "CAPS", "CAPS"},    {SHIFT, "SHIFT", "SHIFT", "SHIFT"},
        {EXT, "Ext", "Ext", "Ext"},     {SPACE, "Space", "Space", "Space"}, {A, "a", "A", "\xCA"},
        {{0, 2}, "2", "\"", "\""},      {{3, 11}, "\\", "|", "|"},         {{3, 10}, "/", "?", "\xFE"},
    };
    // Map 0 is plain, 1 has shift, 2 has shift and extended. Caps stays off, so shift alone
    // selects the upper map: the A key reads "a", then "A", then 0xCA.
    for (int32_t map = 0; map < 3; ++map) {
        keyboard->shift = map > 0;
        keyboard->extended = map == 2;
        keyboard->label_keys();
        for (const CASE& c : cases) {
            SCOPED_TRACE(std::to_string(map) + " " + std::to_string(c.place.row) + "," +
                         std::to_string(c.place.column));
            const char* want = map == 0 ? c.lower : map == 1 ? c.upper : c.extended_upper;
            EXPECT_STREQ(keyboard->key_at(c.place.row, c.place.column)->get_text(), want);
        }
    }
    // The keys the maps leave out are hidden; rows hold 14, 15, 13, 14, 7.
    const int32_t counts[] = {14, 15, 13, 14, 7};
    // Checks both sides of each row's end: the last column has a button and the next has none. Row
    // 2 has 13 keys, so column 12 gives a button and column 13 gives null.
    for (int32_t row = 0; row < WM_KEYBOARD_ROWS; ++row) {
        EXPECT_NE(keyboard->key_at(row, counts[row] - 1), nullptr);
        EXPECT_EQ(keyboard->key_at(row, counts[row]), nullptr);
    }
    // A hidden key still exists and counts towards its row, so key_at returns its button; code
    // that looks for usable keys must test shown as well as null.
    for (PLACE hidden : {PLACE{1, 14}, PLACE{3, 13}, PLACE{4, 1}, PLACE{4, 3}})
        EXPECT_FALSE(keyboard->key_at(hidden.row, hidden.column)->shown);
    EXPECT_TRUE(keyboard->key_at(A.row, A.column)->shown);
}

TEST_F(Keyboard, AHeldKeyRepeatsAfter300MsThenEvery30Ms)
{
    WM_KEYBOARD* keyboard = make_keyboard();
    WM_BUTTON* key = keyboard->key_at(A.row, A.column);
    hold(key, true);
    // The press acts in the first frame and its character is posted in this one, so the first "a"
    // is already queued when timing starts.
    WM_TEST_BENCH::frame();
    const uint32_t pressed_at = BENCH_CLOCK::now_ms;
    // (ms after the press, characters typed by then)
    struct STEP {
        uint32_t at;
        int32_t typed;
    };
    // A repeat comes once more than the delay has passed. At 300 there is still one character, at
    // 301 the second. The 30 ms then run from that repeat: 320 is too early and 332 gives the
    // third. From 332, 362 is exactly 30 later and gives nothing, while 363 gives the fourth.
    const STEP steps[] = {{100, 1}, {300, 1}, {301, 2}, {320, 2}, {332, 3}, {362, 3}, {363, 4}, {394, 5}};
    int32_t count = 0;
    for (const STEP& step : steps) {
        SCOPED_TRACE(step.at);
        BENCH_CLOCK::now_ms = pressed_at + step.at;
        // Two frames at the same clock time: one for the repeat to act, one for its character to
        // reach the queue.
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        while (key_queue_count() > 0)
            count += get_next_key() == 'a' ? 1 : 0;
        EXPECT_EQ(count, step.typed);
    }
    // Lets go of the mouse button, so the test does not end with a key still held.
    hold(key, false);
}

TEST_F(Keyboard, PhysicalArrowsMoveTheHighlightedKeyAndReturnPressesIt)
{
    WM_KEYBOARD* keyboard = make_keyboard();
    // The focus starts at -1, -1 in the class; a built keyboard has already moved it to Enter.
    EXPECT_EQ(keyboard->focus_row, ENTER.row);
    EXPECT_EQ(keyboard->focus_column, ENTER.column);
    EXPECT_TRUE(keyboard->key_at(ENTER.row, ENTER.column)->default_button);
    struct CASE {
        SDL_Keycode key;
        PLACE to;
    };
    // Each move starts where the previous one ended, so the order of entries matters. A move
    // towards a hidden or absent key leaves the focus in place: row 2 ends at column 12, so Down
    // from {1, 13} stays there.
    const CASE moves[] = {
        {SDLK_UP, {1, 12}},
        {SDLK_RIGHT, {1, 13}},
        {SDLK_RIGHT, {1, 13}},  // past the hidden last key there is none
        {SDLK_DOWN, {1, 13}},   // row 2 has no fourteenth key
        {SDLK_LEFT, {1, 12}},
        {SDLK_DOWN, {2, 12}},
        {SDLK_DOWN, {3, 12}},
        {SDLK_LEFT, {3, 11}},
        {SDLK_UP, {2, 11}},
    };
    for (const CASE& move : moves) {
        WM_TEST_BENCH::press(move.key);
        WM_TEST_BENCH::frame();
        EXPECT_EQ(last_key, -1) << "the keyboard takes the arrow";
        EXPECT_EQ(keyboard->focus_row, move.to.row);
        EXPECT_EQ(keyboard->focus_column, move.to.column);
    }
    // Moving the focus must clear the flag on the key it leaves, since the default button is the
    // one Return works. The whole grid is scanned, and the null places past the short rows are
    // skipped.
    int32_t defaults = 0;
    for (int32_t row = 0; row < WM_KEYBOARD_ROWS; ++row)
        for (int32_t column = 0; column < WM_KEYBOARD_MAX_KEYS; ++column)
            if (WM_BUTTON* key = keyboard->key_at(row, column))
                defaults += key->default_button ? 1 : 0;
    EXPECT_EQ(defaults, 1);

    // Return works the highlighted apostrophe (the line feed the physical
    // key types itself is dropped first).
    WM_TEST_BENCH::key(SDLK_RETURN, true);
    // Emptied before any frame runs, so what is read later can only come from the keyboard's own
    // key. The focus ended at {2, 11}, whose key types the apostrophe.
    while (key_queue_count() > 0)
        get_next_key();
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::key(SDLK_RETURN, false);
    WM_TEST_BENCH::frame();
    std::string got;
    while (key_queue_count() > 0)
        got.push_back(char(get_next_key()));
    EXPECT_EQ(got, "'");
}

TEST_F(Keyboard, DegenerateSizesBuildAndRunWithoutHarm)
{
    struct CASE {
        int16_t top, width, bottom;
    };
    // With height as bottom - top + 1 and width one more than given, the cases are a height of 0,
    // a width of -4 that must not stay negative, a single pixel, and 20001 by 32201, which still
    // fits 16 bits.
    const CASE cases[] = {{100, 599, 99}, {100, -5, 400}, {100, 0, 100}, {-200, 20000, 32000}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.width) + " " + std::to_string(c.bottom));
        auto* keyboard = new WM_KEYBOARD(c.top, c.width, c.bottom, &wm_dialog_default_style_sets[2],
                                         WM_BUTTON_EVENT_PRESS, false, false);
        EXPECT_GE(keyboard->width, 0);
        EXPECT_GE(keyboard->height, 0);
        wm_areas[WM_AREA_CONTENT]->add_child(keyboard, false);
        // The clicks, arrow and frames have no expectations of their own; getting through them at
        // each size is the test.
        WM_TEST_BENCH::move_mouse(300, 300);
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::press(SDLK_LEFT);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        wm_areas[WM_AREA_CONTENT]->remove_child(keyboard, true, false);
    }
    // A dialog without room for its keys.
    WM_KEYBOARD_DIALOG tiny(10, 10, nullptr, -3, nullptr, nullptr, nullptr, WM_BUTTON_EVENT_PRESS);
    EXPECT_STREQ(tiny.copy->get_text(), "");
    // The callbacks are static and take their objects as arguments, so they can be called with
    // null directly; both answer 0.
    EXPECT_EQ(WM_KEYBOARD::press_key(nullptr, nullptr, WM_KEY_CHARACTER), 0);
    EXPECT_EQ(WM_KEYBOARD::is_toggle_on(nullptr, 0), 0);
    EXPECT_EQ(wm_open_keyboard_dialog(nullptr), nullptr);
}

TEST_F(Keyboard, KeyToolTipsShowTheCaptionOnPress)
{
    WM_KEYBOARD* keyboard = make_keyboard(WM_BUTTON_EVENT_PRESS, true);
    WM_BUTTON* key = keyboard->key_at(A.row, A.column);
    ASSERT_NE(key->tool_tip, nullptr);
    EXPECT_TRUE(key->tip_on_press);
    keyboard->shift = true;
    keyboard->label_keys();
    // The pointer was fetched before the relabelling, so label_keys has to change the existing
    // buttons and not replace them.
    EXPECT_STREQ(key->get_text(), "A");
}

// ---- The dialog and the text field --------------------------------------------------------

class KeyboardDialog : public Keyboard {
protected:
    void SetUp() override
    {
        // The base goes first because it saves the old flag; setting the flag earlier would make
        // TearDown restore 1.
        Keyboard::SetUp();
        wm_no_physical_keyboard = 1;
    }
    WM_TEXT_EDIT* make_field(int16_t field_width, const char* text)
    {
        auto* field = new WM_TEXT_EDIT(get_style_set(nullptr, STYLE_DIALOG_TEXT_EDIT, &wm_skin, nullptr), 100, 100,
                                       field_width, 40, text, nullptr, nullptr, 0);
        wm_areas[WM_AREA_CONTENT]->add_child(field, false);
        WM_TEST_BENCH::frame();
        return field;
    }
    // Opens the dialog as a user would, by a click in the field. Returns null when no dialog came
    // up; the kind is tested before the cast because the global may hold another kind of object.
    WM_KEYBOARD_DIALOG* open_for(WM_TEXT_EDIT* field)
    {
        hold(field, true);
        hold(field, false);
        WM_TEST_BENCH::frame();
        if (wm_keyboard_dialog == nullptr || !wm_keyboard_dialog->has_kind(WM_KIND_KEYBOARD_DIALOG))
            return nullptr;
        return static_cast<WM_KEYBOARD_DIALOG*>(wm_keyboard_dialog);
    }
    // Lets posted keys reach the copy.
    static void frames(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            WM_TEST_BENCH::frame();
    }
    // Unlike click, this leaves the queue alone, because the copy has to read the characters. The
    // three frames cover the key acting, its posting and the copy taking it.
    void press(WM_KEYBOARD_DIALOG* dialog, PLACE place)
    {
        hold(dialog->keyboard->key_at(place.row, place.column), true);
        hold(dialog->keyboard->key_at(place.row, place.column), false);
        frames(3);
    }
};

TEST_F(KeyboardDialog, CloseKeepsTheFieldsTextReturnHandsTheCopyBack)
{
    enum { CLOSE, ON_SCREEN_ENTER, PHYSICAL_RETURN };
    struct CASE {
        const char* what;
        int32_t how;
        const char* field_after;
    };
    const CASE cases[] = {{"Close", CLOSE, "Rivers"},
                          {"the Enter key", ON_SCREEN_ENTER, "Riversa"},
                          {"Return in the copy", PHYSICAL_RETURN, "Riversa"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        WM_TEXT_EDIT* field = make_field(200, "Rivers");
        WM_KEYBOARD_DIALOG* dialog = open_for(field);
        ASSERT_NE(dialog, nullptr) << "a click in the field opens the keyboard";
        EXPECT_STREQ(dialog->get_title(), "Keyboard");
        EXPECT_STREQ(dialog->copy->get_text(), "Rivers");
        EXPECT_EQ(wm_state.focus, dialog->copy);
        press(dialog, A);
        EXPECT_STREQ(dialog->copy->get_text(), "Riversa");
        // Edits stay in the copy until Return; this is what lets "Close" leave the field as it
        // was.
        EXPECT_STREQ(field->get_text(), "Rivers");
        if (c.how == ON_SCREEN_ENTER) {
            press(dialog, ENTER);
        } else if (c.how == PHYSICAL_RETURN) {
            // Takes the pointer off the on-screen A key first. The physical Return then goes to
            // the copy, which has the focus.
            WM_TEST_BENCH::move_mouse(5, 5);
            WM_TEST_BENCH::key(SDLK_RETURN, true);
            WM_TEST_BENCH::frame();
            WM_TEST_BENCH::key(SDLK_RETURN, false);
            WM_TEST_BENCH::frame();
        } else {
            hold(dialog->close_button, true);
            hold(dialog->close_button, false);
        }
        frames(40);
        EXPECT_STREQ(field->get_text(), c.field_after);
        EXPECT_EQ(wm_keyboard_dialog, nullptr);
        // The next opening finds no dialog left over.
        ASSERT_NE(open_for(field), nullptr);
        EXPECT_EQ(wm_state.popups.count(), 1);
        wm_areas[WM_AREA_CONTENT]->remove_child(field, true, false);
        EXPECT_EQ(wm_keyboard_dialog, nullptr) << "the dialog goes with its field";
        EXPECT_EQ(wm_state.popups.count(), 0);
        frames(2);
    }
}

TEST_F(KeyboardDialog, BackspaceAndTheArrowsEditTheCopy)
{
    WM_TEXT_EDIT* field = make_field(200, "Bay");
    WM_KEYBOARD_DIALOG* dialog = open_for(field);
    ASSERT_NE(dialog, nullptr);
    // "Bay" becomes "Ba" after Backspace. Left puts the cursor between B and a, Z makes "Bza",
    // Right passes the a, and Q makes "Bzaq".
    for (PLACE place : {BACKSPACE, LEFT, Z, RIGHT, Q})
        press(dialog, place);
    EXPECT_STREQ(dialog->copy->get_text(), "Bzaq");
}

TEST_F(KeyboardDialog, TheDialogIsSizedFromTheBuiltInStylesWithinTheFieldAndTheScreen)
{
    const WM_STYLE_SET& frame = wm_dialog_default_style_sets[0];
    const WM_STYLE_SET& title = wm_dialog_default_style_sets[1];
    const WM_STYLE_SET& client = wm_dialog_default_style_sets[2];
    // A gap of -1 means unset: a border gap then falls back to the frame's thickness and a cell
    // gap to 0.
    auto gap = [](int16_t g, int32_t unset) { return g == -1 ? unset : int32_t(g); };
    const int32_t thickness = wm_frame_thickness(frame.shading_type);
    // These sums repeat the dialog's sizing: 22 boxes of "W" wide, and one title line plus eight
    // client lines high, with the frame's gaps added. A change to the sizing has to be made here
    // too.
    const int32_t natural_width = 22 * wm_styled_text_box_width(&client, "W", screen_pointer) +
                                  gap(frame.border_left_gap, thickness) + gap(frame.border_right_gap, thickness) +
                                  gap(frame.cell_left_gap, 0) + gap(frame.cell_right_gap, 0);
    const int32_t natural_height = title.get_text_height(screen_pointer) + gap(frame.border_bottom_gap, thickness) +
                                   gap(frame.cell_bottom_gap, 0) + 8 * client.get_text_height(screen_pointer);
    // The 900 case expects the field's width to win, which holds only while the natural width is
    // smaller.
    ASSERT_LT(natural_width, 900);
    struct CASE {
        int16_t field_width;
        int32_t width;
    };
    // The width is the larger of the natural width and the field's, cut to the screen: 200 gives
    // the natural width, 900 gives 900 and 1500 gives the screen's width. The height does not
    // depend on the field.
    const CASE cases[] = {{200, natural_width}, {900, 900}, {1500, WM_TEST_BENCH::width}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.field_width);
        WM_TEXT_EDIT* field = make_field(c.field_width, "");
        WM_KEYBOARD_DIALOG* dialog = open_for(field);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->width, c.width);
        EXPECT_EQ(dialog->height, natural_height);
        // The keyboard sits between the copy and "Close", inside the dialog.
        EXPECT_GT(dialog->keyboard->y, dialog->copy->y + dialog->copy->height - 1);
        EXPECT_LT(dialog->keyboard->y + dialog->keyboard->height - 1, dialog->close_button->y);
        EXPECT_LE(dialog->close_button->x + dialog->close_button->width, dialog->x + dialog->width);
        EXPECT_EQ(dialog->keyboard->key_at(A.row, A.column)->event_mask,
                  WM_BUTTON_EVENT_PRESS | WM_BUTTON_EVENT_REPEAT);
        wm_areas[WM_AREA_CONTENT]->remove_child(field, true, false);
        frames(2);
    }
}

TEST(OnScreenKeyboardSetting, OnlyOneForcesTheOnScreenKeyboard)
{
    // This test has no fixture, so it saves and restores the global flag itself.
    const int8_t saved = wm_no_physical_keyboard;
    for (int32_t value : {0, 2, -1, 1}) {
        // Reset for each value, so a 1 seen afterwards comes from this call and not from an
        // earlier one.
        wm_no_physical_keyboard = 0;
        apply_on_screen_keyboard_setting(value);
        EXPECT_EQ(wm_no_physical_keyboard, value == 1 ? 1 : 0) << value;
    }
    wm_no_physical_keyboard = saved;
}

}  // namespace
