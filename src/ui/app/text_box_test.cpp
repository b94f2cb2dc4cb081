/*
 * Drives TEXT_BOX_BASE the way a user would and checks its text, lines, caret, selection, undo
 * list, menu and callback. INPUT turns keys, typed characters and clicks into SDL events for the
 * window's handler and runs frames so that the box works through them; the tests then read the
 * box's state. The fixture builds the boxes inside the content area and collects their callbacks
 * in one record. Focus, clipboard and skin are global, so a test sets the focus and clipboard
 * contents it depends on, and taking the focus selects the whole text of a selectable box, which
 * decides what the next key does.
 */
#include "ui/framework/text_box.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/sys/input.h"
#include "platform/sys/window.h"
#include "ui/app/app_settings.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace fs = std::filesystem;

namespace {

using wm_test::WM_TEST_BENCH;

// One record serves all boxes of a test; assigning a fresh CALLS{} starts the count again for the
// next box.
struct CALLS {
    int32_t count = 0;
    int32_t with_enter = 0;
    std::vector<std::string> texts;
};

// The box passes itself as the object and the fixture's record as user data, which is what the two
// casts rely on. enter_pressed has to be read here because it is back to 0 once the callback has
// returned. The text is copied, so later edits do not change what was recorded.
int32_t record_call(WM_SCREEN_OBJECT* object, void* user_data, int32_t)
{
    auto* box = static_cast<TEXT_BOX_BASE*>(object);
    auto* calls = static_cast<CALLS*>(user_data);
    ++calls->count;
    calls->with_enter += box->enter_pressed ? 1 : 0;
    calls->texts.emplace_back(box->get_text());
    return 0;
}

// Input through the window's event handler, a frame at a time.
struct INPUT {
    // Only sends the event; the box does not react until the caller runs a frame.
    static void key(SDL_Keycode sym, bool down, Uint16 mod = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        WM_TEST_BENCH::send(event);
    }
    // Typed characters reach the box one a frame.
    static void type(const char* typed)
    {
        // Every byte becomes a text event of its own. The event is zeroed first, so the one
        // character is already terminated. Characters that take several bytes in UTF-8 would be
        // split, so the tests type plain ASCII.
        for (const char* p = typed; *p != '\0'; ++p) {
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = *p;
            WM_TEST_BENCH::send(event);
            WM_TEST_BENCH::frame();
        }
    }
    // Left and right Control have separate bits because the box tells them apart: both work with
    // the arrow, Home and End keys, but letter shortcuts answer only the left one.
    enum : int { LCTRL = 1, RCTRL = 2, SHIFT = 4 };
    static void press(SDL_Keycode sym, int held = 0)
    {
        // The full modifier mask is built before any key goes down, so every key-down event, and
        // the main key's release, names all the held keys.
        Uint16 mod = 0;
        if (held & LCTRL)
            mod |= KMOD_LCTRL;
        if (held & RCTRL)
            mod |= KMOD_RCTRL;
        if (held & SHIFT)
            mod |= KMOD_LSHIFT;
        if (held & LCTRL)
            key(SDLK_LCTRL, true, mod);
        if (held & RCTRL)
            key(SDLK_RCTRL, true, mod);
        if (held & SHIFT)
            key(SDLK_LSHIFT, true, mod);
        key(sym, true, mod);
        // The frame between press and release lets the box see the key while it and its modifiers
        // are down.
        WM_TEST_BENCH::frame();
        key(sym, false, mod);
        // The modifiers go up in the reverse order with an empty mask, and the frame at the end
        // takes in the releases, so nothing is still held at the next press.
        if (held & SHIFT)
            key(SDLK_LSHIFT, false);
        if (held & RCTRL)
            key(SDLK_RCTRL, false);
        if (held & LCTRL)
            key(SDLK_LCTRL, false);
        WM_TEST_BENCH::frame();
    }
    static void click(int32_t x, int32_t y, Uint8 button = SDL_BUTTON_LEFT)
    {
        // Moving, pressing and releasing each get a frame of their own. A test that drags spells
        // out these steps itself, because it has to move between press and release.
        WM_TEST_BENCH::move_mouse(x, y);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(button, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(button, false);
        WM_TEST_BENCH::frame();
    }
};

class TextBox : public ::testing::Test {
protected:
    // One user folder for the suite: the skin built by the first test is
    // loaded from its skin.bin by the others.
    static void SetUpTestSuite()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_text_box_XXXXXX";
        // On failure root stays empty, and the first assertion in SetUp then fails every test
        // instead of letting them write elsewhere.
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        root = pattern;
        for (const char* sub : {"custom", "prefs"})
            fs::create_directories(root / sub);
    }
    static void TearDownTestSuite()
    {
        // root is static and may be empty if no folder could be made; it is cleared so that
        // nothing refers to the removed folder.
        if (!root.empty())
            fs::remove_all(root);
        root.clear();
    }
    void SetUp() override
    {
        ASSERT_FALSE(root.empty());
        FOLDER fonts;
        // The installed data folder is found as the parent of the fonts folder that $FONTDATA
        // names; the skins and fonts then come from there, while the custom and preference folders
        // are scratch ones.
        ASSERT_TRUE(fonts.set_path("$FONTDATA"));
        const fs::path data = fs::path(fonts.path).parent_path();
        set_macro("$MYCUSTDATA", root / "custom");
        set_macro("$MYAPPDATA", data);
        set_macro("$MYPREFDATA", root / "prefs");
        start_font_system();
        ASSERT_TRUE(load_current_skin());
        // Video is started only when it is not running yet, and the flag makes TearDown stop only
        // what this test started. The last argument of setenv, 0, keeps a driver that the
        // environment already names.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            started_video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        }
        // A text left by an earlier test would make Paste available, and the menu test expects it
        // to be off.
        set_clipboard_text("");
    }
    void TearDown() override
    {
        if (started_video)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        shutdown_font_system();
    }
    static void set_macro(const char* name, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(name, &folder);
    }

    // A box in the content area, owned by it, laid out by a frame.
    TEXT_BOX_BASE* make(uint16_t flags, const char* text, int32_t maximum = 0, const char* allowed = nullptr,
                        int16_t box_width = 300, int16_t box_height = 120, const char* name = "DIALOG_INPUT")
    {
        // The right and bottom coordinates are inclusive, hence the - 1: a box 300 wide at 100
        // ends at 399.
        auto* box = new TEXT_BOX_BASE(&wm_skin, 100, 100, int16_t(100 + box_width - 1), int16_t(100 + box_height - 1),
                                      text, maximum, allowed, flags, name, record_call, &calls, 0);
        wm_areas[WM_AREA_CONTENT]->add_child(box, false);
        WM_TEST_BENCH::frame();
        return box;
    }
    // Taking the focus selects the whole text of a selectable box, so a test that starts with text
    // presses Home or End first when it wants a bare caret; typing straight away would replace the
    // text.
    TEXT_BOX_BASE* make_focused(uint16_t flags, const char* text, int32_t maximum = 0, const char* allowed = nullptr)
    {
        TEXT_BOX_BASE* box = make(flags, text, maximum, allowed);
        box->take_focus();
        WM_TEST_BENCH::frame();
        return box;
    }
    static std::vector<std::string> shown_lines(const TEXT_BOX_BASE* box)
    {
        std::vector<std::string> shown;
        for (int32_t l = 0; l < box->line_count(); ++l)
            shown.push_back(box->line_text(l));
        return shown;
    }
    static std::string clipboard()
    {
        char buffer[512];
        get_clipboard_text(int32_t(sizeof buffer), buffer);
        return buffer;
    }
    // The caret to a text position by keys alone: to the end, then left.
    static void caret_to(TEXT_BOX_BASE* box, int32_t position)
    {
        // Ctrl+End brings the caret to the end of the text, or of the selection when there is one.
        // The position must not be negative: at 0 the Left key no longer moves the caret, and the
        // loop would not end.
        INPUT::press(SDLK_END, INPUT::LCTRL);
        while (box->caret_position() > position)
            INPUT::press(SDLK_LEFT);
    }

    // Members are destroyed in reverse order, so the guard, declared first, goes last, after the
    // bench.
    SKIN_STATE_GUARD guard;
    WM_TEST_BENCH bench;
    static inline fs::path root;
    CALLS calls;
    bool started_video = false;
};

constexpr uint16_t MULTI = TEXT_BOX_MULTI_LINE;
constexpr uint16_t FIELD = TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE;

// ---- Layout -------------------------------------------------------------------------

struct LAYOUT_CASE {
    const char* name;
    uint16_t flags;
    const char* text;
    std::vector<std::string> lines;
};

TEST_F(TextBox, TheTextIsLaidOutAsLinesOfWords)
{
    // The expected lines hold what is visible, not the markup. In "a\r\nb\tc" the carriage return
    // and the tab vanish and only the line feed splits, which gives "a" and "bc". For the password
    // "<Reds:team#12>" the four stars stand for "Reds" alone.
    const LAYOUT_CASE cases[] = {
        {"a line feed in a one-line box is a blank", 0, "a\nb", {"a b"}},
        {"a line feed in a multi-line box ends the line", MULTI, "a\nb", {"a", "b"}},
        {"a carriage return and other controls are skipped", MULTI, "a\r\nb\tc", {"a", "bc"}},
        {"password: characters and blanks as stars", TEXT_BOX_PASSWORD, "ab cd", {"*****"}},
        {"a colour tag shows nothing", 0, "x<:colour#4278190335>y", {"xy"}},
        {"an incomplete tag shows its <", 0, "x<y", {"x<y"}},
        {"a tag without its > is incomplete", 0, "see <a:b#c", {"see <a:b#c"}},
        {"other tags show their visible text", 0, "go <Reds:team#12> now", {"go Reds now"}},
        {"password hides tag text too", TEXT_BOX_PASSWORD, "<Reds:team#12>", {"****"}},
        {"plain text gives < no meaning", TEXT_BOX_PLAIN, "x<:colour#1>y", {"x<:colour#1>y"}},
        {"an empty text is one empty line", MULTI, "", {""}},
        {"a final line feed opens an empty line", MULTI, "a\n", {"a", ""}},
    };
    for (const LAYOUT_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEXT_BOX_BASE* box = make(c.flags, c.text);
        EXPECT_EQ(shown_lines(box), c.lines);
        // All cases are built at the same place, so each box is taken out before the next one is
        // added.
        wm_areas[WM_AREA_CONTENT]->remove_child(box, true, false);
    }
}

TEST_F(TextBox, AColourTagColoursWhatFollowsAndKeepsItsRecord)
{
    TEXT_BOX_BASE* box = make(0, "x<:colour#4278190335>y");
    // Each line ends with a word of its own that stands for the line end; loops that measure only
    // the text must leave that one out.
    ASSERT_EQ(box->words_in_line(0), 3) << "x, y and the end of the line";
    const TEXT_BOX_WORD* x = box->word_at(0, 0);
    const TEXT_BOX_WORD* y = box->word_at(0, 1);
    EXPECT_EQ(x->text, "x");
    EXPECT_EQ(y->text, "y");
    EXPECT_EQ(y->text_colour, 4278190335u);
    EXPECT_NE(x->text_colour, 4278190335u) << "the text before the tag keeps the style's colour";
    // x is at index 0 and the tag's 20 characters fill 1 to 20, so y is at 21. Indexes count the
    // markup although it is not shown.
    EXPECT_EQ(y->first_index, 21) << "a word covers its own place in the text";
    ASSERT_EQ(box->tags.size(), 1u);
    EXPECT_EQ(box->tags[0].kind, "colour");
    EXPECT_EQ(box->tags[0].value, "4278190335");

    // Any case of "colour" is a colour tag.
    box->set_text("a<:COLOUR#255>b");
    EXPECT_EQ(box->line_text(0), "ab");
    // The tag's number is taken as the decimal value of the whole colour, alpha included: 255
    // stays 255 and gets no alpha added.
    EXPECT_EQ(box->word_at(0, 1)->text_colour, 255u);
}

TEST_F(TextBox, AMultiLineBoxWrapsAtTheLineWidthAndMakesRoomForItsScrollBar)
{
    std::string text;
    // 150 words need far more lines than 200 pixels of height can show, so the scroll bar must
    // appear.
    for (int i = 0; i < 150; ++i)
        text += "slider ";
    TEXT_BOX_BASE* box = make(MULTI, text.c_str(), 0, nullptr, 200, 200);
    ASSERT_GT(box->line_count(), 3);
    // The width comes from the scroll bar's own style, so the check holds for whatever value the
    // skin gives it.
    const int32_t bar = get_style_set("DIALOG_INPUT", "TEXT_BOX_SCROLLBAR", &wm_skin, nullptr)->grid_scrollbar_width;
    ASSERT_TRUE(box->lines->is_scrollable()) << box->line_count() << " lines of " << box->lines->row_height
                                             << " in " << box->lines->visible_height() << " last bottom "
                                             << box->lines->rows[box->line_count() - 1]->bottom;
    EXPECT_EQ(box->line_width, box->lines->width - bar) << "laid out again beside the scroll bar";
    std::string joined;
    for (int32_t l = 0; l < box->line_count(); ++l) {
        int32_t pixels = 0;
        // Stops before the last word, which is the line end. The others together must fit the
        // width that was narrowed for the scroll bar.
        for (int32_t w = 0; w + 1 < box->words_in_line(l); ++w)
            pixels += box->word_at(l, w)->text_pixels;
        EXPECT_LE(pixels, box->line_width) << "line " << l;
        joined += box->line_text(l);
    }
    auto without_blanks = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    // Comparing without blanks shows that no letter was lost or doubled at a wrap; the size check
    // after it shows that some blanks did go.
    EXPECT_EQ(without_blanks(joined), without_blanks(text)) << "only blanks at a wrap go";
    EXPECT_LT(joined.size(), text.size()) << "a read-only box drops the blank that does not fit";

    // An editable box keeps that blank: it starts the next line.
    TEXT_BOX_BASE* editor = make(MULTI | FIELD, text.c_str(), 0, nullptr, 200, 200);
    std::string kept;
    for (int32_t l = 0; l < editor->line_count(); ++l)
        kept += editor->line_text(l);
    // In an editor every character must keep a place, since the caret can stand beside each one;
    // joining the lines gives back the exact text.
    EXPECT_EQ(kept, text);

    // A short text needs no scroll bar: the whole grid width again.
    box->set_text("short");
    EXPECT_EQ(box->line_count(), 1);
    // Setting a new text must also undo the narrowing; otherwise the line would keep the space of
    // a scroll bar that has gone.
    EXPECT_EQ(box->line_width, box->lines->width);
}

TEST_F(TextBox, BadTextsLayOutWithoutLoss)
{
    struct CASE {
        const char* name;
        uint16_t flags;
        std::string text;
    };
    // Each text overruns something: a buffer, a 16-bit coordinate, the number of rows, or the
    // search for the end of a tag. None contains a zero byte, so the round trip through get_text
    // can be compared in full.
    const CASE cases[] = {
        {"a word longer than the word buffer", MULTI, std::string(5000, 'w')},
        {"one line far wider than any coordinate", 0, std::string(40000, 'm')},
        {"thousands of < without a tag", MULTI, std::string(20000, '<')},
        {"tags with over-long fields", 0, "<" + std::string(3000, 'v') + ":k#" + std::string(3000, '1') + ">"},
        {"bytes above 127", MULTI, std::string("\xe9t\xe9 \xff\x80", 6)},
        {"more lines than a grid holds", MULTI, std::string(33000, '\n')},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEXT_BOX_BASE* box = make(c.flags | FIELD, c.text.c_str());
        EXPECT_EQ(std::string(box->get_text()), c.text);
        // No maximum is given, so the box starts from its default of 256; the long texts must
        // raise it to their own length instead of being cut.
        EXPECT_GE(box->maximum_length, int32_t(c.text.size())) << "a text set from outside raises the maximum";
        EXPECT_GE(box->line_count(), 1);
        // Every word must keep a positive width, even in a line of 40000 characters, where a pixel
        // position no longer fits 16 bits.
        for (int32_t l = 0; l < box->line_count(); ++l)
            for (int32_t w = 0; w < box->words_in_line(l); ++w)
                EXPECT_GT(box->word_at(l, w)->width, 0);
        box->take_focus();
        // Ctrl+Home turns the selection made by the focus into a caret at the start. Delete then
        // takes just the first byte; with the selection still there it would empty the box.
        INPUT::press(SDLK_HOME, INPUT::LCTRL);
        INPUT::press(SDLK_DELETE);
        EXPECT_EQ(std::string(box->get_text()), c.text.substr(1)) << "still editable";
        for (int32_t tag = 0; tag < int32_t(box->tags.size()); ++tag) {
            // A field of 3000 characters must not be kept whole: whatever a tag record holds is
            // limited to 1023.
            EXPECT_LE(box->tags[std::size_t(tag)].visible.size(), 1023u);
            EXPECT_LE(box->tags[std::size_t(tag)].value.size(), 1023u);
        }
        wm_areas[WM_AREA_CONTENT]->remove_child(box, true, false);
    }
}

// ---- Maximum, allowed characters and typing ------------------------------------------------

TEST_F(TextBox, TheMaximumLengthHoldsForTypingUnlessASelectionIsReplaced)
{
    TEXT_BOX_BASE* box = make_focused(FIELD, "", 4);
    INPUT::type("abcde");
    EXPECT_STREQ(box->get_text(), "abcd") << "typed up to exactly the maximum, the fifth refused";
    // Shift+Left selects the "d" of the full box. Typing X removes it first, so the length goes
    // from 4 to 3 and back to 4 and never passes the maximum.
    INPUT::press(SDLK_LEFT, INPUT::SHIFT);
    INPUT::type("X");
    EXPECT_STREQ(box->get_text(), "abcX") << "a character replacing a selection fits";

    struct CASE {
        int32_t given;
        const char* text;
        int32_t maximum;
    };
    // Zero and negative maximums mean 256. A given 3 is raised to 6 by the text "abcdef", while 10
    // stays because "abc" fits.
    const CASE cases[] = {{0, "", 256}, {-5, "", 256}, {3, "abcdef", 6}, {10, "abc", 10}};
    for (const CASE& c : cases) {
        TEXT_BOX_BASE* other = make(0, c.text, c.given);
        EXPECT_EQ(other->maximum_length, c.maximum) << c.given << " with '" << c.text << "'";
        other->set_text("a text longer than the maximum it was given");
        // The new text has 43 characters. Boxes with a smaller maximum grow to hold it and the
        // ones with 256 stay, so only the lower limit is checked.
        EXPECT_GE(other->maximum_length, 43);
    }
}

TEST_F(TextBox, OnlyAllowedCharactersAreTypedOrPasted)
{
    TEXT_BOX_BASE* box = make_focused(FIELD | TEXT_BOX_ENTER_SUBMITS, "", 0, "0123456789");
    // Both the letter and the blank are refused, and the digits around them still arrive.
    INPUT::type("4a2 ");
    EXPECT_STREQ(box->get_text(), "42");
    // Filtering leaves "123", which goes in at the caret after "42".
    set_clipboard_text("12ab3");
    INPUT::press(SDLK_v, INPUT::LCTRL);
    EXPECT_STREQ(box->get_text(), "42123") << "a pasted character not allowed is dropped, never shown as ?";
}

// ---- Paste ------------------------------------------------------------------------------------

struct PASTE_CASE {
    const char* name;
    uint16_t flags;
    const char* text;
    // 0 leaves the box its default maximum, so only the cases with a number test the room.
    int32_t maximum;
    bool select_all;
    const char* clipboard;
    const char* expected;
};

TEST_F(TextBox, PasteTakesFilteredClipboardTextThatFitsTheRoom)
{
    // The room is the maximum less the present length, plus the selection that the paste replaces.
    // "ab" of 5 leaves 3: "cde" goes in, and "cdef" is refused as a whole, not shortened. With all
    // of "abcd" selected the room is 1 + 4 = 5, just enough for "vwxyz".
    const PASTE_CASE cases[] = {
        {"into the room left", FIELD, "ab", 5, false, "cde", "abcde"},
        {"more than the room: nothing", FIELD, "ab", 5, false, "cdef", "ab"},
        {"a selection adds its length to the room", FIELD, "abcd", 5, true, "vwxyz", "vwxyz"},
        {"CR LF and lone CR become one line feed", FIELD | MULTI, "", 0, false, "a\r\nb\rc\nd", "a\nb\nc\nd"},
        {"other control characters are dropped", FIELD, "", 0, false, "a\tb\x01" "c", "abc"},
        {"a full box takes nothing", FIELD, "abc", 3, false, "d", "abc"},
        {"plain boxes lose colour tags", FIELD | TEXT_BOX_PLAIN, "", 0, false, "a<:colour#5>b<L:team#1>c",
         "ab<L:team#1>c"},
        {"plain boxes cut at a broken tag", FIELD | TEXT_BOX_PLAIN, "", 0, false, "ab<cd", "ab"},
        {"tagged boxes keep the tags", FIELD, "", 0, false, "a<:colour#5>b", "a<:colour#5>b"},
    };
    for (const PASTE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEXT_BOX_BASE* box = make_focused(c.flags, c.text, c.maximum);
        // The focus has already selected everything, so the cases without a selection need
        // Ctrl+End; otherwise the paste would replace the text instead of adding to it.
        if (c.select_all)
            INPUT::press(SDLK_a, INPUT::LCTRL);
        else
            INPUT::press(SDLK_END, INPUT::LCTRL);
        set_clipboard_text(c.clipboard);
        INPUT::press(SDLK_v, INPUT::LCTRL);
        EXPECT_STREQ(box->get_text(), c.expected);
        wm_areas[WM_AREA_CONTENT]->remove_child(box, true, false);
    }
}

TEST_F(TextBox, CutAndCopyFilterTheSelectionAndPasswordsNeverReachTheClipboard)
{
    TEXT_BOX_BASE* box = make_focused(FIELD | TEXT_BOX_PLAIN, "ab<:colour#5>cd");
    INPUT::press(SDLK_a, INPUT::LCTRL);
    INPUT::press(SDLK_c, INPUT::LCTRL);
    // The colour tag is left out of the copy, though it lies inside the selection. The cut below
    // still removes it from the box together with the letters.
    EXPECT_EQ(clipboard(), "abcd");
    INPUT::press(SDLK_x, INPUT::LCTRL);
    EXPECT_STREQ(box->get_text(), "");

    // A known text in the clipboard makes a leak visible: had either key copied the password,
    // "kept" would be gone.
    set_clipboard_text("kept");
    TEXT_BOX_BASE* secret = make_focused(FIELD | TEXT_BOX_PASSWORD, "hidden");
    INPUT::press(SDLK_a, INPUT::LCTRL);
    // Availability and the keys are tested separately, since a shortcut could reach the action
    // without the menu.
    EXPECT_FALSE(secret->action_available(TEXT_BOX_COPY));
    EXPECT_FALSE(secret->action_available(TEXT_BOX_CUT));
    INPUT::press(SDLK_c, INPUT::LCTRL);
    INPUT::press(SDLK_x, INPUT::LCTRL);
    EXPECT_EQ(clipboard(), "kept");
    EXPECT_STREQ(secret->get_text(), "hidden");
}

// ---- Undo and redo ----------------------------------------------------------------------------

TEST_F(TextBox, UndoStepsBackThroughTypingAndRedoReturnsUntilNothingIsLeft)
{
    TEXT_BOX_BASE* box = make_focused(FIELD, "");
    INPUT::type("ab");
    ASSERT_STREQ(box->get_text(), "ab");
    EXPECT_FALSE(box->action_available(TEXT_BOX_REDO));
    // Typing "ab" leaves three states: empty, "a" and "ab". Left Control+Z goes back one and with
    // Shift forward one. At either end a further press must change neither the text nor what is
    // available, which is why both ends appear twice.
    const struct {
        int keys;
        const char* expected;
        bool undo, redo;
    } steps[] = {
        {INPUT::LCTRL, "a", true, true},
        {INPUT::LCTRL, "", false, true},
        {INPUT::LCTRL, "", false, true},  // at the oldest entry Undo does nothing
        {INPUT::LCTRL | INPUT::SHIFT, "a", true, true},
        {INPUT::LCTRL | INPUT::SHIFT, "ab", true, false},
        {INPUT::LCTRL | INPUT::SHIFT, "ab", true, false},
    };
    for (const auto& step : steps) {
        INPUT::press(SDLK_z, step.keys);
        EXPECT_STREQ(box->get_text(), step.expected);
        EXPECT_EQ(box->action_available(TEXT_BOX_UNDO), step.undo) << step.expected;
        EXPECT_EQ(box->action_available(TEXT_BOX_REDO), step.redo) << step.expected;
    }
    // A change after undoing drops what could have been redone.
    INPUT::press(SDLK_z, INPUT::LCTRL);
    // The box is at "a" with "ab" still to redo. Typing "c" makes "ac" the newest state, so the
    // next undo leads to "a" and "ab" can no longer be reached.
    INPUT::type("c");
    EXPECT_STREQ(box->get_text(), "ac");
    EXPECT_FALSE(box->action_available(TEXT_BOX_REDO));
    INPUT::press(SDLK_z, INPUT::LCTRL);
    EXPECT_STREQ(box->get_text(), "a");
}

TEST_F(TextBox, EnterSubmitsAndEmptiesTheUndoListOrTypesALineFeed)
{
    TEXT_BOX_BASE* field = make_focused(FIELD | TEXT_BOX_ENTER_SUBMITS, "");
    INPUT::type("7");
    INPUT::press(SDLK_RETURN);
    EXPECT_EQ(calls.with_enter, 1);
    EXPECT_EQ(field->enter_pressed, 0) << "marked only while the callback runs";
    EXPECT_STREQ(field->get_text(), "7");
    // The submitted text becomes the new starting point: the "7" stays and can no longer be
    // undone.
    EXPECT_FALSE(field->action_available(TEXT_BOX_UNDO));

    // The first box has reported its Enter, so the record is emptied before the editor's silence
    // is checked.
    calls = CALLS{};
    TEXT_BOX_BASE* editor = make_focused(FIELD | MULTI, "");
    INPUT::type("a");
    INPUT::press(SDLK_RETURN);
    INPUT::type("b");
    EXPECT_STREQ(editor->get_text(), "a\nb");
    EXPECT_EQ(editor->line_count(), 2);
    EXPECT_EQ(calls.count, 0) << "changes are reported only with their flag";

    TEXT_BOX_BASE* line = make_focused(FIELD, "x");
    // The focus has selected the "x", so an Enter taken as a typed character would have replaced
    // it.
    INPUT::press(SDLK_RETURN);
    EXPECT_STREQ(line->get_text(), "x") << "a one-line box without submit ignores Enter";
}

TEST_F(TextBox, EveryChangeIsReportedWithItsFlag)
{
    make_focused(FIELD | TEXT_BOX_REPORT_CHANGES, "");
    INPUT::type("ab");
    INPUT::press(SDLK_BACKSPACE);
    INPUT::press(SDLK_z, INPUT::LCTRL);
    INPUT::press(SDLK_z, INPUT::LCTRL | INPUT::SHIFT);
    // The five reports are the two typed letters, the Backspace back to "a", the undo to "ab" and
    // the redo to "a". Each holds the text after the change.
    EXPECT_EQ(calls.texts, (std::vector<std::string>{"a", "ab", "a", "ab", "a"}));
    EXPECT_EQ(calls.with_enter, 0);
}

// ---- Keys ---------------------------------------------------------------------------------------

struct KEY_CASE {
    const char* name;
    const char* text;
    // With a selection this is its right end and select_to its left end, so select_to must be the
    // smaller one: the test builds the selection from left to right.
    int32_t caret;                  // before the keys
    int32_t select_to;              // -1: no selection
    SDL_Keycode key;
    int held;
    int32_t expected_caret;
    int32_t expected_from, expected_to;  // -1: no selection
};

TEST_F(TextBox, KeysMoveTheCaretAndTheSelection)
{
    // Positions count the line feed as one character. In "ab\ncd" the second line starts at 3, so
    // Home from 4 gives 3 and End on the first line gives 2. In "abc\nabc" Down from column 1
    // lands at 4 + 1 = 5.
    const KEY_CASE cases[] = {
        {"left", "abc def", 3, -1, SDLK_LEFT, 0, 2, -1, -1},
        {"right", "abc def", 3, -1, SDLK_RIGHT, 0, 4, -1, -1},
        {"left with a selection goes to its start", "abc def", 5, 2, SDLK_LEFT, 0, 2, -1, -1},
        {"right with a selection goes to its end", "abc def", 5, 2, SDLK_RIGHT, 0, 5, -1, -1},
        {"Ctrl+Home with a selection goes to its start", "abc def", 5, 2, SDLK_HOME, INPUT::LCTRL, 2, -1, -1},
        {"Ctrl+End with a selection goes to its end", "abc def", 5, 2, SDLK_END, INPUT::RCTRL, 5, -1, -1},
        {"Ctrl+Home", "ab\ncd", 4, -1, SDLK_HOME, INPUT::RCTRL, 0, -1, -1},
        {"Home goes to the line start", "ab\ncd", 4, -1, SDLK_HOME, 0, 3, -1, -1},
        {"End goes to the line end", "ab\ncd", 0, -1, SDLK_END, 0, 2, -1, -1},
        {"Ctrl+Left to the word start", "abc def", 6, -1, SDLK_LEFT, INPUT::LCTRL, 4, -1, -1},
        {"Ctrl+Left from a word start", "abc def", 4, -1, SDLK_LEFT, INPUT::LCTRL, 0, -1, -1},
        {"Ctrl+Right to the next word", "abc def", 1, -1, SDLK_RIGHT, INPUT::RCTRL, 4, -1, -1},
        {"Shift+Right extends", "abc def", 1, -1, SDLK_RIGHT, INPUT::SHIFT, 2, 1, 2},
        {"Shift+Left extends backwards", "abc def", 3, -1, SDLK_LEFT, INPUT::SHIFT, 2, 2, 3},
        {"Ctrl+Shift+Right extends by a word", "abc def", 0, -1, SDLK_RIGHT, INPUT::LCTRL | INPUT::SHIFT, 4, 0, 4},
        {"Shift+End extends to the line end", "ab\ncd", 3, -1, SDLK_END, INPUT::SHIFT, 5, 3, 5},
        {"Down keeps the column", "abc\nabc", 1, -1, SDLK_DOWN, 0, 5, -1, -1},
        {"Up keeps the column", "abc\nabc", 6, -1, SDLK_UP, 0, 2, -1, -1},
        {"Up on the first line stays", "abc\nabc", 1, -1, SDLK_UP, 0, 1, -1, -1},
        {"Shift+Up extends by a line", "abc\nabc", 6, -1, SDLK_UP, INPUT::SHIFT, 2, 2, 6},
        {"Left at the text start stays", "abc", 0, -1, SDLK_LEFT, 0, 0, -1, -1},
        {"Right over a line end", "ab\ncd", 2, -1, SDLK_RIGHT, 0, 3, -1, -1},
    };
    for (const KEY_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEXT_BOX_BASE* box = make_focused(FIELD | MULTI, c.text);
        // Places the caret at the left end first; Shift+Right then extends the selection until the
        // caret reaches its starting position.
        caret_to(box, c.select_to >= 0 ? c.select_to : c.caret);
        if (c.select_to >= 0) {
            while (box->caret_position() < c.caret)
                INPUT::press(SDLK_RIGHT, INPUT::SHIFT);
        }
        // Stops here if the starting position was not reached, because the result of the key would
        // then say nothing.
        ASSERT_EQ(box->caret_position(), c.caret);
        INPUT::press(c.key, c.held);
        EXPECT_EQ(box->caret_position(), c.expected_caret);
        // Both start at -1, the table's mark for no selection, since there is no range to report
        // in that case.
        int32_t from = -1, to = -1;
        box->selection_range(&from, &to);
        EXPECT_EQ(from, c.expected_from);
        EXPECT_EQ(to, c.expected_to);
        wm_areas[WM_AREA_CONTENT]->remove_child(box, true, false);
    }
}

TEST_F(TextBox, LetterShortcutsAnswerTheLeftControlKeyOnly)
{
    TEXT_BOX_BASE* box = make_focused(FIELD, "word");
    // Drops the selection made by the focus; otherwise has_selection would be true before any
    // shortcut was pressed.
    INPUT::press(SDLK_END);
    INPUT::press(SDLK_a, INPUT::RCTRL);
    EXPECT_FALSE(box->has_selection()) << "right Control + A selects nothing";
    EXPECT_STREQ(box->get_text(), "word") << "and types nothing";
    INPUT::press(SDLK_a, INPUT::LCTRL);
    EXPECT_TRUE(box->has_selection());
    INPUT::press(SDLK_b, INPUT::LCTRL);
    EXPECT_STREQ(box->get_text(), "word") << "Control with another letter is no text";
}

TEST_F(TextBox, DeletingRemovesTheSelectionOrOneCharacter)
{
    TEXT_BOX_BASE* box = make_focused(FIELD, "abcdef");
    // Home replaces the selection of the whole text with a caret at the start, so Delete takes one
    // character and not all six.
    INPUT::press(SDLK_HOME);
    INPUT::press(SDLK_DELETE);
    EXPECT_STREQ(box->get_text(), "bcdef");
    INPUT::press(SDLK_BACKSPACE);
    EXPECT_STREQ(box->get_text(), "bcdef") << "nothing before the text start";
    INPUT::press(SDLK_END);
    INPUT::press(SDLK_BACKSPACE);
    EXPECT_STREQ(box->get_text(), "bcde");
    // Two steps with Shift select "de". One Delete removes both, and the caret stays where the
    // selection began, at 2.
    INPUT::press(SDLK_LEFT, INPUT::SHIFT);
    INPUT::press(SDLK_LEFT, INPUT::SHIFT);
    INPUT::press(SDLK_DELETE);
    EXPECT_STREQ(box->get_text(), "bc");
    EXPECT_EQ(box->caret_position(), 2);
}

TEST_F(TextBox, ReadOnlyBoxesChangeNothing)
{
    TEXT_BOX_BASE* box = make_focused(TEXT_BOX_SELECTABLE | MULTI, "fixed text");
    EXPECT_TRUE(box->has_selection()) << "a selectable box selects all when it takes the focus";
    set_clipboard_text("pasted");
    // The whole text is selected during all these keys, so any edit that got through would replace
    // or remove it.
    INPUT::type("x");
    INPUT::press(SDLK_v, INPUT::LCTRL);
    INPUT::press(SDLK_x, INPUT::LCTRL);
    INPUT::press(SDLK_BACKSPACE);
    INPUT::press(SDLK_RETURN);
    EXPECT_STREQ(box->get_text(), "fixed text");
    // Copy changes nothing in the box, so it stays available, and the clipboard now loses the
    // "pasted" put there before.
    INPUT::press(SDLK_c, INPUT::LCTRL);
    EXPECT_EQ(clipboard(), "fixed text");

    TEXT_BOX_BASE* message = make(MULTI, "message");
    // Without the selectable and editable flags a box has no use for the keyboard, even while it
    // is enabled.
    EXPECT_FALSE(message->accepts_focus());
    message->enabled = 0;
    TEXT_BOX_BASE* field = make(FIELD, "off");
    field->enabled = 0;
    EXPECT_FALSE(field->accepts_focus()) << "a disabled box takes no focus";
    const TEXT_BOX_WORD* word = field->word_at(0, 0);
    // A click must not get round the refusal: the disabled field neither takes the focus nor
    // receives the letter typed after it.
    INPUT::click(word->x + 2, word->y + 2);
    INPUT::type("x");
    EXPECT_NE(wm_state.focus, field);
    EXPECT_STREQ(field->get_text(), "off");
}

// ---- Mouse --------------------------------------------------------------------------------------

TEST_F(TextBox, AClickPlacesTheCaretAndADragSelects)
{
    TEXT_BOX_BASE* box = make(FIELD, "abcdefgh");
    const TEXT_BOX_WORD* word = box->word_at(0, 0);
    const int32_t y = word->y + word->height / 2;
    // width_of(3) is the width of "abc", so the click falls on the border between c and d and the
    // caret belongs at 3.
    const int32_t after_c = word->x + word->width_of(3);
    INPUT::click(after_c, y);
    EXPECT_EQ(wm_state.focus, box);
    EXPECT_FALSE(box->has_selection()) << "the press placed the caret after taking the focus";
    EXPECT_EQ(box->caret_position(), 3);

    // The press at 1 fixes one end of the selection, and moving to 5 with the button down sets the
    // other. The move gets its own frame before the release, so the box sees the drag while the
    // button is held.
    WM_TEST_BENCH::move_mouse(word->x + word->width_of(1), y);
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::move_mouse(word->x + word->width_of(5), y);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    WM_TEST_BENCH::frame();
    int32_t from = 0, to = 0;
    ASSERT_TRUE(box->selection_range(&from, &to));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 5);

    // Right of the text: the end of the line.
    INPUT::click(box->x + box->width - 30, y);
    EXPECT_EQ(box->caret_position(), 8);
}

// The floating menu shown now; null when none.
WM_FLOATING_MENU* shown_menu()
{
    // Other kinds of popup may be in the list, and a menu may still be there though it is hidden,
    // so both the type and the shown flag are tested.
    for (int32_t i = 0; i < wm_state.popups.count(); ++i) {
        auto* menu = dynamic_cast<WM_FLOATING_MENU*>(wm_state.popups.at(i));
        if (menu != nullptr && menu->shown)
            return menu;
    }
    return nullptr;
}

TEST_F(TextBox, TheRightButtonOpensTheMenuWithTheActionsAvailable)
{
    TEXT_BOX_BASE* box = make(FIELD | TEXT_BOX_MENU, "menu");
    const TEXT_BOX_WORD* word = box->word_at(0, 0);
    INPUT::click(word->x + 2, word->y + 2, SDL_BUTTON_RIGHT);
    WM_FLOATING_MENU* menu = shown_menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(wm_state.focus, box) << "a right press takes the focus";
    // Undo, Redo | Cut, Copy, Paste | Select All.
    const std::vector<std::string> rows = {"Undo", "Redo", "", "Cut", "Copy", "Paste", "", "Select All"};
    // The empty strings are the separators. They count as items and take an index, which puts Copy
    // at 4.
    ASSERT_EQ(menu->item_count, int16_t(rows.size()));
    for (int32_t i = 0; i < int32_t(rows.size()); ++i) {
        WM_BUTTON* item = menu->get_item(i);
        EXPECT_EQ(item != nullptr ? std::string(item->get_text()) : std::string(), rows[size_t(i)]);
    }
    // Focus selects everything: cut and copy, nothing to undo or paste.
    const std::vector<bool> enabled = {false, false, false, true, true, false, false, false};
    for (int32_t i = 0; i < int32_t(rows.size()); ++i) {
        if (WM_BUTTON* item = menu->get_item(i)) {
            // Paste is off because SetUp emptied the clipboard, and Select All because the focus
            // has already selected the whole text.
            EXPECT_EQ(item->enabled != 0, bool(enabled[size_t(i)])) << rows[size_t(i)];
        }
    }
    // Copy, chosen with the mouse, copies from the box and closes the menu.
    WM_BUTTON* copy = menu->get_item(4);
    // The item lies outside the text box's own handling, so this goes the whole way from the mouse
    // through the menu's callback to the box.
    INPUT::click(copy->x + copy->width / 2, copy->y + copy->height / 2);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(clipboard(), "menu");
    EXPECT_EQ(shown_menu(), nullptr);

    TEXT_BOX_BASE* plain = make(FIELD, "no menu");
    const TEXT_BOX_WORD* other = plain->word_at(0, 0);
    INPUT::click(other->x + 2, other->y + 2, SDL_BUTTON_RIGHT);
    EXPECT_EQ(shown_menu(), nullptr) << "no menu without its flag";

    // The menu's callback runs the action on the box it carries.
    box->take_focus();
    // Puts the caret at the end, so the paste gives "menup" instead of replacing the selected
    // text.
    INPUT::press(SDLK_END);
    set_clipboard_text("p");
    EXPECT_EQ(TEXT_BOX_BASE::menu_item_chosen(nullptr, box, TEXT_BOX_PASTE), 0);
    EXPECT_STREQ(box->get_text(), "menup");

    // Lists the six actions in the menu's order, so a whole state can be compared at once.
    auto offered = [](TEXT_BOX_BASE* b) {
        return std::vector<bool>{b->action_available(TEXT_BOX_UNDO),  b->action_available(TEXT_BOX_REDO),
                                 b->action_available(TEXT_BOX_CUT),   b->action_available(TEXT_BOX_COPY),
                                 b->action_available(TEXT_BOX_PASTE), b->action_available(TEXT_BOX_SELECT_ALL)};
    };
    box->select_all();
    // Undo is on because of the paste, and Paste because the clipboard still holds "p". Select All
    // is off while everything is selected.
    EXPECT_EQ(offered(box), (std::vector<bool>{true, false, true, true, true, false})) << "all selected";
    INPUT::press(SDLK_END);
    EXPECT_EQ(offered(box), (std::vector<bool>{true, false, false, false, true, true})) << "caret only";
    box->run_action(TEXT_BOX_UNDO);
    EXPECT_EQ(offered(box), (std::vector<bool>{false, true, false, false, true, true})) << "after undoing";
    EXPECT_STREQ(box->get_text(), "menu");
}

// ---- Scrolling, focus and tags -------------------------------------------------------------

TEST_F(TextBox, TheCaretKeepsItsLineInView)
{
    // 40 line feeds give 41 lines, the last one empty, and the box is only 100 pixels high.
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line " + std::to_string(i) + "\n";
    TEXT_BOX_BASE* box = make(FIELD | MULTI, text.c_str(), 0, nullptr, 200, 100);
    box->take_focus();
    WM_TEST_BENCH::frame();
    WM_GRID* grid = box->lines;
    ASSERT_TRUE(grid->is_scrollable());
    // The scroll value counts from the bottom: 0 shows the last line and the maximum shows the
    // first.
    EXPECT_EQ(grid->scroll_value(), 0) << "the caret at the end shows the bottom";
    INPUT::press(SDLK_HOME, INPUT::LCTRL);
    EXPECT_EQ(grid->scroll_value(), grid->scroll_maximum()) << "the first line shows the top";
    for (int i = 0; i < 20; ++i)
        INPUT::press(SDLK_DOWN);
    EXPECT_EQ(box->caret.line, 20);
    EXPECT_TRUE(grid->is_row_visible(20)) << "a middle line is scrolled into view";
    INPUT::press(SDLK_END, INPUT::RCTRL);
    EXPECT_EQ(grid->scroll_value(), 0);
}

TEST_F(TextBox, TakingTheFocusDropsCharactersTypedBefore)
{
    // An Enter and a letter meant for whatever had the focus before.
    queue_typed_char('\r');
    queue_typed_char('q');
    // If the queued characters reached this box, the Enter would replace the selected "kept" with
    // a line feed and the "q" would follow it.
    TEXT_BOX_BASE* box = make_focused(FIELD | MULTI, "kept");
    INPUT::press(SDLK_END);
    INPUT::type("!");
    EXPECT_STREQ(box->get_text(), "kept!");
}

// A box that shows its tags as words of its own, as pages with links do.
class TAGGING_BOX : public TEXT_BOX_BASE {
public:
    using TEXT_BOX_BASE::TEXT_BOX_BASE;
    // Returning null leaves the tag to the box, which shows its visible text; only "team" tags get
    // a word of their own here. Every tag offered is noted first, so the test also sees the ones
    // that were declined.
    WM_SCREEN_OBJECT* create_tag_object(const TEXT_BOX_TAG& tag, uint32_t colour, bool) override
    {
        seen.push_back(tag.kind + "=" + tag.value);
        if (tag.kind != "team")
            return nullptr;
        auto* word = new TEXT_BOX_WORD(nullptr, -1, -1, ("[" + tag.visible + "]").c_str());
        word->text_colour = colour;
        return word;
    }
    std::vector<std::string> seen;
};

TEST_F(TextBox, TagsShowTheObjectTheHookMakesAndCoverTheirWholeMarkup)
{
    auto* box = new TAGGING_BOX(&wm_skin, 100, 100, 399, 159, "a <Reds:team#12> b <P:player#7> c", 0, nullptr,
                                FIELD, "DIALOG_INPUT", record_call, &calls, 0);
    wm_areas[WM_AREA_CONTENT]->add_child(box, false);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(box->seen, (std::vector<std::string>{"team=12", "player=7"}));
    // "[Reds]" is the word made by the hook, while "P" is the box's own text for the player tag.
    EXPECT_EQ(box->line_text(0), "a [Reds] b P c");
    box->take_focus();
    WM_TEST_BENCH::frame();
    // From the end, the caret steps over each tag as over one character.
    INPUT::press(SDLK_END);
    std::vector<int32_t> stops;
    // The text is 33 characters long. The team tag takes 2 to 15 and the player tag 19 to 30, so
    // one step leads from 31 to 19 and another from 16 to 2, with no stop inside the markup. This
    // holds for the hook's word and for plain tag text alike.
    for (int i = 0; i < 8; ++i) {
        INPUT::press(SDLK_LEFT);
        stops.push_back(box->caret_position());
    }
    EXPECT_EQ(stops, (std::vector<int32_t>{32, 31, 19, 18, 17, 16, 2, 1}));
}

}  // namespace
