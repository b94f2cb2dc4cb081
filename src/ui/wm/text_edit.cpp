/*
 * Implements a one-line text field that keeps its text, a caret index and a selection held as two
 * indices, both -1 when there is none. monitor() drives it: it handles the pointer, passes
 * last_key to handle_key() and one queued character to handle_typed(), then reports a change once.
 * paint() and index_at() measure text with the same functions, so a click finds the character
 * drawn there. Where there is no physical keyboard, a dialog edits a copy of the field and
 * keyboard_done() brings the text back. The dialog pointer and the keyboard flag are shared by all
 * fields.
 */
#include "ui/wm/text_edit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/colour.h"
#include "platform/draw.h"
#include "platform/sys/input.h"
#include "platform/sys/system_information.h"
#include "platform/sys/window.h"
#include "platform/text_draw.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/keyboard.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/script.h"

// -1 until known, then 1 without a physical keyboard and 0 with one. The first field built while
// it is -1 asks the system, and a value set before that is kept.
int8_t wm_no_physical_keyboard = -1;
// One dialog serves all fields, so a second is not opened while this is set.
WM_SCREEN_OBJECT* wm_keyboard_dialog = nullptr;
// Called through a pointer so that another maker can be put in; with null no dialog is opened.
WM_SCREEN_OBJECT* (*wm_make_keyboard_dialog)(WM_TEXT_EDIT* field) = wm_open_keyboard_dialog;

namespace {

constexpr int8_t TEXT_POINTER = 5;
// How much of the clipboard a paste looks at: more than any field holds, so
// the filter can drop characters and still leave enough to fill the room.
constexpr int32_t PASTE_READ_LIMIT = 65536;

// Compares plain ranges instead of asking the C library, so the answer does not depend on the
// locale and bytes from 128 up are refused.
bool is_ascii_letter_or_digit(uint8_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool control_held() { return is_key_down(VK_CONTROL); }
bool shift_held() { return is_key_down(VK_SHIFT); }

void empty_key_queue()
{
    while (key_queue_count() > 0)
        get_next_key();
}

}  // namespace

bool is_file_name_char(uint8_t c)
{
    // The test for 0 is needed because strchr also finds the terminator and would accept it.
    return is_ascii_letter_or_digit(c) || (c != 0 && std::strchr(" !#$%()+-.;=@[]_{}~", c) != nullptr);
}

// ---- Construction ---------------------------------------------------------------

WM_TEXT_EDIT::WM_TEXT_EDIT(const WM_STYLE_SET* style, int16_t left, int16_t top, int16_t field_width,
                           int16_t maximum, const char* initial_text, WM_EVENT_CALLBACK callback,
                           void* data, int32_t code)
    : WM_SCREEN_OBJECT(true, callback, data, code), maximum_length(std::max<int16_t>(maximum, 0))
{
    kind |= WM_KIND_TEXT_EDIT;
    // Without a style the field keeps the defaults that style_set was built with.
    if (style != nullptr)
        style_set.copy_from(style);
    has_style_copy = 1;
    const WM_STYLE_SET& s = style_set;

    shown = show_pending = s.visible != 0 ? 1 : 0;
    frame_style = s.shading_type;
    // A zero alpha byte means that the style gives no colour, and the one already there stays. The
    // same test guards the other optional colours below.
    if ((s.shading_base_colour >> 24) != 0)
        colour = s.shading_base_colour;
    font_id = s.font_id;
    font_x_size = s.font_x_sz;
    font_y_size = s.font_y_sz;
    const int16_t thickness = int16_t(wm_frame_thickness(s.shading_type));
    left_gap = s.border_left_gap == -1 ? thickness : s.border_left_gap;
    right_gap = s.border_right_gap == -1 ? thickness : s.border_right_gap;
    top_gap = s.border_top_gap == -1 ? thickness : s.border_top_gap;
    bottom_gap = s.border_bottom_gap == -1 ? thickness : s.border_bottom_gap;
    x = left;
    y = top;
    width = std::max<int16_t>(field_width, 0);
    // The height follows from the style and is not a parameter. font_height() reads font_y_size,
    // so the sizes and gaps have to be set before this line. Gaps of 2 and a font of 22 give 26.
    height = int16_t(std::clamp<int32_t>(top_gap + font_height() + bottom_gap, 0, INT16_MAX));

    // The sunken and raised flags count only when the style asks for a border at all. With both
    // set, paint() draws the sunken one.
    if (s.ssf_flags & SSF_DRAW_BORDER) {
        if (s.ssf_flags & SSF_INDENT_BORDER)
            field_flags |= WM_TEXT_EDIT_SUNKEN_BORDER;
        if (s.ssf_flags & SSF_OUTSTANDING_BORDER)
            field_flags |= WM_TEXT_EDIT_RAISED_BORDER;
    }
    if (s.ssef_flags & WM_TEXT_EDIT_STYLE_PASSWORD)
        field_flags |= WM_TEXT_EDIT_PASSWORD;
    constexpr struct {
        uint32_t ssf;
        uint16_t flag;
    } style_bits[] = {{SSF_ICON_LEFT, WM_TEXT_EDIT_ICON_LEFT},
                      {SSF_ICON_RIGHT, WM_TEXT_EDIT_ICON_RIGHT},
                      {SSF_ICON_TOP, WM_TEXT_EDIT_ICON_TOP},
                      {SSF_ICON_BOTTOM, WM_TEXT_EDIT_ICON_BOTTOM},
                      {SSF_DONT_RESIZE_IMAGE, WM_TEXT_EDIT_IMAGE_UNSTRETCHED},
                      {SSF_DARKENED_BACKGROUND, WM_TEXT_EDIT_DARKENED_BACKGROUND}};
    for (const auto& bit : style_bits)
        if (s.ssf_flags & bit.ssf)
            field_flags |= bit.flag;
    // Resolving a macro nobody knows ends the program, so such a folder is never handed to the
    // loader.
    if (s.image_filename != nullptr && skin_folder_text_usable(s.image_path)) {
        image.cache = &image_cache;
        image.load(s.image_filename, s.image_path, image_cache_lookup_flags);
    }
    set_text(initial_text);

    if (wm_no_physical_keyboard == -1) {
        SYSTEM_INFORMATION info;
        collect_system_info(&info);
        wm_no_physical_keyboard = info.hardware_keyboard ? 0 : 1;
    }

    text_colour = s.fg_colour;
    background_colour = s.bg_colour;
    caret_colour = text_colour;
    // The sum of the three channels runs to 765, and 384 is about half. Text 0xFF112233 gives 17 +
    // 34 + 51 = 102, counts as dark and gets a white selection; light text gets a black one.
    const uint32_t brightness = ((text_colour >> 16) & 0xFF) + ((text_colour >> 8) & 0xFF) + (text_colour & 0xFF);
    selection_colour = brightness < 384 ? 0xFFFFFFFFu : 0xFF000000u;
    // Contrast is adjusted only against a background that is actually painted, and before the
    // style's own colours are applied, so that those are used exactly as given.
    if ((background_colour >> 24) != 0)
        ensure_colour_contrast(&selection_colour, background_colour);
    if ((s.active_text_colour >> 24) != 0)
        caret_colour = s.active_text_colour;
    if ((s.highlight_colour >> 24) != 0)
        selection_colour = s.highlight_colour;

    focusable = 1;
    // The key that made the owner build this field must not act on it.
    switch (last_key) {
    case VK_RETURN:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_DELETE:
        last_key = -1;
        break;
    default:
        break;
    }
}

WM_TEXT_EDIT::~WM_TEXT_EDIT()
{
    // The keyboard's copy hands its text to this field on Return: the
    // dialog must not outlive it.
    if (wm_keyboard_dialog == nullptr || !wm_keyboard_dialog->has_kind(WM_KIND_KEYBOARD_DIALOG))
        return;
    auto* dialog = static_cast<WM_KEYBOARD_DIALOG*>(wm_keyboard_dialog);
    // The copy's user_data tells which field it was made for; a dialog opened for another field
    // stays.
    if (dialog->copy != nullptr && dialog->copy->user_data == this) {
        wm_keyboard_dialog = nullptr;
        wm_remove_popup(nullptr, dialog, true);
    }
}

// ---- Text and selection -------------------------------------------------------------

void WM_TEXT_EDIT::set_text(const char* new_text)
{
    const char* source = new_text != nullptr ? new_text : "";
    // Longer text is cut to the field's limit without a report. The limit counts bytes.
    const int32_t n = std::min<int32_t>(int32_t(std::strlen(source)), maximum_length);
    if (n == 0) {
        text.empty();
    } else {
        std::string cut(source, std::size_t(n));
        text.set(cut.c_str());
    }
    // The caret goes behind the last character, so no old position can point past the new text.
    caret = int16_t(text.length());
    // A selection of the old text may reach past the new one.
    if (selection_anchor > caret || selection_end > caret)
        selection_anchor = selection_end = -1;
    invalidate(this);
}

void WM_TEXT_EDIT::select_all()
{
    const int32_t n = text.length();
    // An empty text has nothing to select, and a selection that already covers everything, in
    // either direction, needs no repaint.
    if (n == 0 || (std::min(selection_anchor, selection_end) == 0 && std::max(selection_anchor, selection_end) == n))
        return;
    selection_anchor = 0;
    selection_end = int16_t(n);
    invalidate(this);
}

void WM_TEXT_EDIT::clear_selection()
{
    if (selection_anchor == -1 && selection_end == -1)
        return;
    invalidate(this);
    selection_anchor = selection_end = -1;
}

// A field that is not editable takes no focus, its monitor() returns at once and its text is drawn
// engraved.
void WM_TEXT_EDIT::set_editable(bool on)
{
    editable = on ? 1 : 0;
    if (shown)
        show(false);
}

// Unlike a field that is not editable, a read-only one still takes the focus and answers Control+C
// and Control+A. It shows no caret, and neither keys nor the pointer can edit or select in it.
void WM_TEXT_EDIT::set_read_only(bool on)
{
    read_only = on ? 1 : 0;
    if (shown)
        show(false);
}

// The hint is painted only while the text is empty, and not in a password or read-only field.
void WM_TEXT_EDIT::set_hint(const char* new_hint)
{
    hint.set(new_hint);
    if (shown)
        show(false);
}

void WM_TEXT_EDIT::delete_selection()
{
    if (!has_selection())
        return;
    // The anchor may lie on either side of the end. The range excludes its upper index while
    // remove_range() includes it, hence to - 1. With anchor 5 and end 2, characters 2 to 4 go: a
    // caret at 5 moves to 2, one at 8 moves to 5.
    const int32_t from = std::min(selection_anchor, selection_end);
    const int32_t to = std::max(selection_anchor, selection_end);
    selection_anchor = selection_end = -1;
    if (to > from && to <= text.length())
        text.remove_range(from, to - 1);
    if (caret >= from && caret <= to)
        caret = int16_t(from);
    else if (caret > to)
        caret = int16_t(caret - (to - from));
    invalidate(this);
}

void WM_TEXT_EDIT::move_caret(int32_t to, bool extend)
{
    const int32_t old = caret;
    // Callers may pass one step too far on either side, such as -1 or length + 1; the clamp keeps
    // the caret between 0 and the length.
    caret = int16_t(std::clamp<int32_t>(to, 0, text.length()));
    if (extend) {
        // The first extending step anchors at the old caret. From 3, Shift+Right gives anchor 3
        // and end 4; Shift+Left then brings the end back to 3, and the selection is dropped.
        if (selection_anchor == -1)
            selection_anchor = int16_t(old);
        selection_end = caret;
        // An empty selection is none: Backspace and Delete must then act on
        // the character beside the caret.
        if (selection_anchor == selection_end)
            selection_anchor = selection_end = -1;
    } else {
        selection_anchor = selection_end = -1;
    }
    invalidate(this);
}

bool WM_TEXT_EDIT::accepts(uint8_t character) const
{
    // Control characters and 127 are refused before the field's own filter is asked, so no filter
    // can let them in. Bytes from 128 up do reach it.
    if (character < 32 || character == 127)
        return false;
    return character_filter == nullptr || character_filter(character);
}

// ---- Measuring -------------------------------------------------------------------------

WM_TEXT_EDIT::TEXT_FONT WM_TEXT_EDIT::text_font() const
{
    // The style's 255 for no particular font becomes -1 for the drawing functions, which also take
    // -1 as a size not given.
    return {font_id == 255 ? -1 : font_id, font_x_size == -1 ? -1 : font_x_size,
            font_y_size == -1 ? -1 : font_y_size};
}

// The field's own size wins, else the screen's text height counts. Without a screen the height is
// 0.
int32_t WM_TEXT_EDIT::font_height() const
{
    if (font_y_size != -1)
        return font_y_size;
    return screen_pointer != nullptr ? screen_pointer->text_height : 0;
}

int32_t WM_TEXT_EDIT::measure(const char* from, int32_t glyphs) const
{
    // A count of 0 is answered here, while -1 measures to the end of the text.
    if (glyphs == 0 || from == nullptr || from[0] == '\0')
        return 0;
    const TEXT_FONT f = text_font();
    return text_width(screen_pointer, from, f.font, f.size_x, f.size_y, glyphs);
}

// Finds how many characters are scrolled off to the left so that the caret stays in view. If 10
// W's fit and the caret is at 15, at most 5 characters are dropped, and fewer if the rest fits
// sooner. Up to caret 10 nothing scrolls.
int32_t WM_TEXT_EDIT::first_visible_index()
{
    // Stars are not scrolled: paint() draws as many as fit, from the start.
    if (password())
        return 0;
    const int32_t inner = inner_width();
    const int32_t w_width = measure("W", -1);
    // A font without a "W" would divide by zero: its "W" counts as one pixel
    // wide then.
    const int32_t n = inner <= 0 ? 0 : inner / std::max(w_width, 1);
    if (n >= caret)
        return 0;
    // Widths add up glyph by glyph, so the rest of the text shrinks by one
    // glyph a step: long texts cost one pass, not one pass a character.
    const char* chars = text.c_str();
    const int32_t limit = caret - n;
    int32_t rest = measure(chars, -1);
    int32_t j = 0;
    while (j < limit && rest > inner) {
        rest -= measure(chars + j, 1);
        ++j;
    }
    return j;
}

// Returns a position between characters, from 0 to the length. Left of the text area it is the
// very start and right of it the very end, even when the text is scrolled and those places are not
// in view.
int32_t WM_TEXT_EDIT::index_at(int32_t screen_x)
{
    const int32_t inner_left = x + left_gap;
    const int32_t inner_right = inner_left + inner_width();
    const int32_t n = text.length();
    if (screen_x < inner_left)
        return 0;
    if (screen_x > inner_right)
        return n;
    // What is shown decides: stars in password mode, else the text from its
    // first visible character.
    if (password()) {
        const int32_t star = std::max(measure("*", -1), 1);
        // Half a star is added to round to the nearest gap. With stars 8 wide, a click 11 pixels
        // in gives position 1 and one 12 pixels in gives 2.
        return std::clamp((screen_x - inner_left + star / 2) / star, 0, n);
    }
    const int32_t first = first_visible_index();
    const char* chars = text.c_str() + first;
    int32_t best = first;
    int32_t best_distance = INT32_MAX;
    int32_t boundary = inner_left;
    // Runs to n inclusive because there is also a position behind the last character. The strict
    // comparison below lets the left position win a tie.
    for (int32_t k = first; k <= n; ++k) {
        if (k > first)
            boundary += measure(chars + (k - 1 - first), 1);
        const int32_t distance = std::abs(boundary - screen_x);
        if (distance < best_distance) {
            best = k;
            best_distance = distance;
        }
        // The first boundary past the right edge has been weighed already; later ones are only
        // farther away.
        if (boundary > inner_right)
            break;
    }
    return best;
}

// ---- Focus and input ---------------------------------------------------------------

bool WM_TEXT_EDIT::accepts_focus()
{
    return editable && focusable;
}

// Tells whether typing can reach the field: either a physical keyboard is there or the dialog is
// open. An unknown state, -1, counts as there.
bool WM_TEXT_EDIT::keyboard_available() const
{
    return wm_no_physical_keyboard != 1 || wm_keyboard_dialog != nullptr;
}

void WM_TEXT_EDIT::take_focus()
{
    const bool was_focused = wm_state.focus == this;
    WM_SCREEN_OBJECT::take_focus();
    // The base class may refuse the focus, so it is checked afterwards. A field that already had
    // it keeps its selection and its undo text.
    if (was_focused || wm_state.focus != this)
        return;
    if (keyboard_available())
        select_all();
    // Taken once on gaining the focus: Control+Z goes back to the text as it was then, not one
    // step at a time.
    undo_text.set(text.c_str());
}

void WM_TEXT_EDIT::open_keyboard()
{
    if (wm_no_physical_keyboard != 1 || wm_keyboard_dialog != nullptr || wm_make_keyboard_dialog == nullptr)
        return;
    wm_keyboard_dialog = wm_make_keyboard_dialog(this);
}

int32_t WM_TEXT_EDIT::report_change()
{
    // The repaint is due even when changes are not reported. A nonzero answer of the callback
    // becomes the result of monitor().
    invalidate(this);
    if (!report_changes)
        return 0;
    return call_event_callback(this, true);
}

int32_t WM_TEXT_EDIT::keyboard_done(WM_SCREEN_OBJECT* copy, void* field_data, int32_t)
{
    auto* field = static_cast<WM_TEXT_EDIT*>(field_data);
    auto* source = static_cast<WM_TEXT_EDIT*>(copy);
    // The kind is checked before the text is read, because the casts above check nothing
    // themselves.
    if (field == nullptr || source == nullptr || !source->has_kind(WM_KIND_TEXT_EDIT))
        return 0;
    // set_text() cuts the text to this field's own limit and puts the caret at its end.
    field->set_text(source->get_text());
    return field->report_changes ? call_event_callback(field, true) : 0;
}

void WM_TEXT_EDIT::paste()
{
    // Done before the room is counted, so the selected characters make place for the pasted ones.
    // The selection is gone even if nothing usable is pasted, and handle_typed() counts that as a
    // change.
    delete_selection();
    const int32_t room = maximum_length - text.length();
    if (room <= 0)
        return;
    char* pasted = static_cast<char*>(std::malloc(PASTE_READ_LIMIT));
    if (pasted == nullptr)
        return;
    // Leaves an empty text to read in case the clipboard puts nothing into the buffer.
    pasted[0] = '\0';
    get_clipboard_text(PASTE_READ_LIMIT, pasted);
    // Clipboard text comes from anywhere: only what could be typed, and only
    // as much as the field has room for.
    int32_t kept = 0;
    // Filters in place: kept never runs ahead of i, so no character is overwritten before it is
    // read. With room for 5, "a", tab, "b" becomes "ab".
    for (int32_t i = 0; pasted[i] != '\0' && kept < room; ++i) {
        const auto c = uint8_t(pasted[i]);
        if (accepts(c))
            pasted[kept++] = char(c);
    }
    pasted[kept] = '\0';
    if (kept > 0) {
        if (text.is_empty())
            text.set(pasted);
        else
            text.insert_text(pasted, caret);
        caret = int16_t(caret + kept);
    }
    std::free(pasted);
}

int32_t WM_TEXT_EDIT::handle_key(int32_t key, bool* changed)
{
    const int32_t n = text.length();
    switch (key) {
    case VK_RETURN:
        // last_key is left as it is while the key is held, so that a later pass finds it again and
        // acts once the key is up.
        if (is_key_down(VK_RETURN))
            return 0;  // acts on the release
        last_key = -1;
        // Without a physical keyboard the first Return opens the dialog. The next one closes it
        // and goes on to report.
        if (wm_no_physical_keyboard == 1) {
            if (wm_keyboard_dialog == nullptr) {
                open_keyboard();
                return 0;
            }
            wm_keyboard_dialog->hide(false, true);
            wm_keyboard_dialog = nullptr;
        }
        {
            // Set only during the call, so that the callback can tell Return from a change of
            // text. It is called whether or not changes are reported, and must leave the field
            // alive, since the flag is written again afterwards.
            enter_pressed = 1;
            const int32_t result = call_event_callback(this, true);
            enter_pressed = 0;
            return result;
        }
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT: {
        last_key = -1;
        // The key is used up, but the caret of a password field does not move by keys.
        if (password())
            return 0;
        int32_t to = caret;
        if (key == VK_END) {
            to = n;
        } else if (key == VK_HOME) {
            to = 0;
        } else if (control_held()) {
            // Moves by words and stops on a space. In "ab cd" Control+Left from 5 skips back to 2.
            // Starting one character away lets a repeated press leave the space it stopped on, and
            // move_caret() clamps a start below 0.
            const char* chars = text.c_str();
            if (key == VK_LEFT) {
                to = caret - 1;
                while (to > 0 && chars[to] != ' ')
                    --to;
            } else {
                to = caret + 1;
                while (to < n && chars[to] != ' ')
                    ++to;
            }
        } else {
            to = caret + (key == VK_LEFT ? -1 : 1);
        }
        move_caret(to, shift_held());
        return 0;
    }
    case VK_DELETE:
        // With the dialog not open the key stays in last_key, since the field did not use it.
        if (wm_no_physical_keyboard == 1 && wm_keyboard_dialog == nullptr)
            return 0;
        last_key = -1;
        if (has_selection()) {
            delete_selection();
            *changed = true;
        } else if (caret < n) {
            text.remove_range(caret, caret);
            *changed = true;
        }
        return 0;
    default:
        return 0;
    }
}

int32_t WM_TEXT_EDIT::handle_typed(uint8_t c, bool* changed)
{
    const bool control = control_held();
    // Folds capitals so that a shortcut also works with Shift or Caps Lock.
    const uint8_t letter = uint8_t(c >= 'A' && c <= 'Z' ? c + 32 : c);
    // Copying and selecting everything come before the read-only test, because they leave the text
    // as it is.
    if (control && letter == 'c') {
        if (has_selection()) {
            const int32_t from = std::min(selection_anchor, selection_end);
            const int32_t to = std::max(selection_anchor, selection_end);
            set_clipboard_text(text.mid(from, to - 1).c_str());
        }
        return 0;
    }
    if (control && letter == 'a') {
        select_all();
        return 0;
    }
    if (read_only)
        return 0;
    if (control && letter == 'v') {
        const int32_t before = text.length();
        // Length alone would miss a paste that replaces three characters with three others, so a
        // selection that was there counts as a change too.
        const bool had_selection = has_selection();
        paste();
        *changed = had_selection || text.length() != before;
        return 0;
    }
    if (control && letter == 'x') {
        if (has_selection()) {
            const int32_t from = std::min(selection_anchor, selection_end);
            const int32_t to = std::max(selection_anchor, selection_end);
            set_clipboard_text(text.mid(from, to - 1).c_str());
            delete_selection();
            *changed = true;
        }
        return 0;
    }
    if (control && letter == 'z') {
        set_text(undo_text.c_str());
        select_all();
        *changed = true;
        return 0;
    }
    // Control with any other letter is a shortcut of someone else, not text.
    if (control && letter >= 'a' && letter <= 'z')
        return 0;
    // Backspace has to be handled before accepts(), which refuses every code below 32.
    if (c == VK_BACK) {
        if (has_selection()) {
            delete_selection();
            *changed = true;
        } else if (caret > 0) {
            text.remove_range(caret - 1, caret - 1);
            --caret;
            *changed = true;
        }
        return 0;
    }
    if (!accepts(c))
        return 0;
    // Typing replaces the selection. Deleting it first also makes room in a full field; without a
    // selection a full field ignores the character.
    if (has_selection()) {
        delete_selection();
        *changed = true;
    }
    if (text.length() < maximum_length) {
        const char one[2] = {char(c), '\0'};
        if (text.is_empty())
            text.set(one);
        else
            text.insert_text(one, caret);
        ++caret;
        *changed = true;
    }
    return 0;
}

int32_t WM_TEXT_EDIT::monitor()
{
    if (!editable || !shown)
        return 0;
    // A dialog hidden by other code is taken down here, by whichever field runs first, so that the
    // shared pointer does not block a new one.
    if (wm_keyboard_dialog != nullptr && !wm_keyboard_dialog->shown) {
        wm_remove_popup(nullptr, wm_keyboard_dialog, true);
        wm_keyboard_dialog = nullptr;
    }
    // A selection in a password field, or in one that has lost the focus, lasts no longer than
    // until the next pass.
    if (has_selection() && (password() || wm_state.focus != this))
        clear_selection();

    int32_t result = WM_SCREEN_OBJECT::monitor();
    // Returns before the key queue is opened. From there on the code runs through to
    // close_key_queue() without a return, which keeps the two calls paired.
    if (result != 0)
        return result;

    open_key_queue();
    const bool down = (mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    const bool over = hit_test(mouse_x, mouse_y);
    // Acts only when the button changes, so holding it does not take the focus again on each pass.
    // A release resets the press position to -1.
    if (down != (left_was_down != 0)) {
        if (!down) {
            press_x = press_y = -1;
        } else if (over) {
            const bool was_focused = wm_state.focus == this;
            take_focus();
            // The click that brings the focus leaves everything selected, as take_focus() does
            // where a keyboard is available; a click in a field already focused places the caret.
            if (was_focused && !read_only) {
                selection_anchor = selection_end = -1;
                caret = int16_t(index_at(mouse_x));
                invalidate(this);
            }
            // Characters typed before the click belong to no field.
            empty_key_queue();
            if (wm_no_physical_keyboard == 1 && wm_keyboard_dialog == nullptr)
                open_keyboard();
        }
        left_was_down = down ? 1 : 0;
    }

    bool changed = false;
    if (wm_state.focus == this && !read_only) {
        if (down && over) {
            if (press_x == -1) {
                press_x = mouse_x;
                press_y = mouse_y;
            } else if (mouse_x != press_x || mouse_y != press_y) {
                // A drag starts only when the pointer has left the pixel where it was pressed, so
                // a plain click selects nothing. Without a selection the anchor is the position
                // under that first pixel.
                if (selection_anchor == -1)
                    selection_anchor = int16_t(index_at(press_x));
                selection_end = caret = int16_t(index_at(mouse_x));
                if (selection_anchor == selection_end)
                    selection_anchor = selection_end = -1;
                invalidate(this);
            }
        }
        if (last_key != -1)
            result = handle_key(last_key, &changed);
    }
    // The focus is tested again because the callback run by handle_key() may have moved it. One
    // character is taken a pass, and none if the key already gave a result to return.
    if (result == 0 && wm_state.focus == this && keyboard_available() && key_queue_count() > 0)
        result = handle_typed(get_next_key(), &changed);
    // One report covers the key and the character together. If a callback has already answered,
    // its result is kept and the field is only repainted.
    if (result == 0 && changed)
        result = report_change();
    else if (changed)
        invalidate(this);

    if (over && wm_page_manager != nullptr)
        wm_page_manager->cursor_request = TEXT_POINTER;
    close_key_queue();
    return result;
}

// ---- Paint ------------------------------------------------------------------------------

void WM_TEXT_EDIT::paint()
{
    IMAGE* target = screen_pointer;
    if (target == nullptr || width <= 0 || height <= 0)
        return;
    const int32_t right = x + width - 1;
    const int32_t bottom = y + height - 1;

    // A loaded picture goes before darkening, and darkening before a plain colour. With none of
    // them, what lies beneath shows through.
    if (image.pieces[WM_FRAMED_MID_MID] != nullptr && image.pieces[WM_FRAMED_MID_MID]->has_pixels())
        image.draw(x, y, right, bottom, (field_flags & WM_TEXT_EDIT_IMAGE_UNSTRETCHED) == 0, target, 0, false);
    else if (field_flags & WM_TEXT_EDIT_DARKENED_BACKGROUND)
        darken_rectangle(x, y, int16_t(right), int16_t(bottom), 50);
    else if ((background_colour >> 24) != 0)
        target->fill_rectangle(x, y, right, bottom, background_colour, false);
    const WM_FRAME_OWNER owner{colour, frame_style};
    if (field_flags & WM_TEXT_EDIT_SUNKEN_BORDER)
        wm_draw_frame(target, x, y, right, bottom, 0x800F, background_colour, 1, -1, &owner);
    else if (field_flags & WM_TEXT_EDIT_RAISED_BORDER)
        wm_draw_frame(target, x, y, right, bottom, 15, background_colour, 1, -1, &owner);

    // The icon is centred in the field unless a flag puts it into a gap, where it is centred in
    // that gap: 16 pixels in a left gap of 20 start 2 pixels in. Sideways and up and down are
    // chosen separately.
    if (icon.width > 0 && icon.has_pixels()) {
        int32_t icon_x = x + (width - icon.width) / 2;
        int32_t icon_y = y + (height - icon.height) / 2;
        if (field_flags & WM_TEXT_EDIT_ICON_LEFT)
            icon_x = x + (left_gap - icon.width) / 2;
        else if (field_flags & WM_TEXT_EDIT_ICON_RIGHT)
            icon_x = right - right_gap + 1 + (right_gap - icon.width) / 2;
        if (field_flags & WM_TEXT_EDIT_ICON_TOP)
            icon_y = y + (top_gap - icon.height) / 2;
        else if (field_flags & WM_TEXT_EDIT_ICON_BOTTOM)
            icon_y = bottom - bottom_gap + 1 + (bottom_gap - icon.height) / 2;
        icon.draw_to(target, int16_t(icon_x), int16_t(icon_y), 0);
    }

    // The clip belongs to the shared screen and is put back on the last line, so no return may
    // come in between.
    const IMAGE_RECT saved = target->clip;
    const int32_t inner_left = x + left_gap;
    const int32_t font_y = font_height();
    // Centres the line between the gaps. A height of 40 with gaps of 2 and a font of 22 gives 2 +
    // 14 / 2 = 9.
    const int32_t text_y = y + std::max(0, top_gap + (height - top_gap - font_y - bottom_gap) / 2);
    // A font taller than the room the gaps leave takes its line from the
    // gaps, within the field, rather than lose the tops and tails of its
    // letters.
    const int32_t clip_top = std::max<int32_t>(y, std::min(y + top_gap, text_y));
    const int32_t clip_bottom = std::min(bottom, std::max(bottom - bottom_gap, text_y + font_y - 1));
    // The first shown glyph's ink may reach left of the line (the hook of a
    // "J") into the gap, but not over the border.
    const int32_t border = (field_flags & (WM_TEXT_EDIT_SUNKEN_BORDER | WM_TEXT_EDIT_RAISED_BORDER)) ? 2 : 0;
    // The start of the line limits this: with a gap narrower than the border the clip begins at
    // the text, so the first letter is not cut.
    const int32_t clip_left = std::min(inner_left, std::max(x + border, inner_left - WM_INK_REACH));
    target->intersect_clip(clip_left, clip_top, right - right_gap, clip_bottom);
    const TEXT_FONT f = text_font();
    const int engraved = editable ? 0 : TEXT_ENGRAVE;
    const int32_t n = text.length();
    int32_t caret_x = inner_left;

    if (password()) {
        const int32_t star = std::max(measure("*", -1), 1);
        // Only whole stars that fit are drawn, and a negative inner width gives none. The caret
        // then stops behind the last one: with 10 stars of 8 pixels and the caret at 12 it stands
        // 81 pixels in.
        const int32_t stars = std::clamp(inner_width() / star, 0, n);
        if (stars > 0) {
            const std::string row(std::size_t(stars), '*');
            draw_text(target, inner_left, text_y, row.c_str(), f.font, f.size_x, f.size_y, text_colour, 0, 0, 0);
        }
        caret_x = inner_left + std::min<int32_t>(caret, stars) * star + 1;
    } else if (n > 0) {
        const int32_t first = first_visible_index();
        const char* shown_text = text.c_str() + first;
        if (has_selection()) {
            // Both ends are moved up to the first visible character. A selection scrolled off
            // entirely gets equal ends and no rectangle.
            const int32_t from = std::max<int32_t>(std::min(selection_anchor, selection_end), first);
            const int32_t to = std::max<int32_t>(std::max(selection_anchor, selection_end), first);
            const int32_t x1 = inner_left + measure(shown_text, from - first);
            const int32_t x2 = inner_left + measure(shown_text, to - first);
            if (x2 > x1)
                target->fill_rectangle(x1, text_y, x2, text_y + font_y - 1, selection_colour, false);
        }
        // Drawn after the selection's rectangle, which would otherwise cover the letters.
        draw_text(target, inner_left, text_y, shown_text, f.font, f.size_x, f.size_y, text_colour, 0, 0, engraved);
        caret_x = inner_left + measure(shown_text, std::max<int32_t>(caret - first, 0));
    } else if (!read_only && !hint.is_empty()) {
        draw_text(target, inner_left, text_y, hint.c_str(), f.font, f.size_x, f.size_y, text_colour, 0, 0,
                  TEXT_ENGRAVE);
    }

    // A line one pixel wide, drawn while the clip still holds, so it cannot run over the right
    // gap. It is left out where typing cannot reach the field.
    if (wm_state.focus == this && !read_only && keyboard_available())
        target->fill_rectangle(caret_x, text_y, caret_x, text_y + font_y - 1, caret_colour, false);
    target->clip = saved;
}
