/*
 * Shows a text of words and embedded tags as a grid of TEXT_BOX_WORD cells and lets the user
 * select, edit, copy and undo it. The string is the source of truth: each edit changes it, lays
 * the lines out anew and finds the caret again from its text position, because the words'
 * first_index ties what is drawn to the string. Caret and selection are places of line, word and
 * character, valid only until the next layout. monitor() drives it on each pass: it lays out if
 * that is still due, follows focus and mouse buttons, then hands mouse and keys to their handlers.
 * Typing, deleting, cutting and pasting meet in replace_range(), which records the undo step.
 */
#include "ui/framework/text_box.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "platform/sys/window.h"
#include "platform/text_draw.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"


namespace {

// Requested through set_cursor_kind(), which ignores kinds outside 0 to 6.
constexpr int8_t TEXT_POINTER = 5;
// How much of the clipboard a paste reads: more than a box holds, so that
// what the filter drops still leaves the whole paste to judge.
constexpr int32_t PASTE_READ_LIMIT = 65536;
// Pixel widths stay in 16 bits like every coordinate of the toolkit.
constexpr int32_t WIDEST = 32000;

// Zero is not blank, and the unsigned cast keeps bytes from 128 up from counting as blanks. Of the
// blanks only the space and the line feed get a place on screen; the layout skips the others, such
// as a tab, though they keep their position in the text.
bool is_blank(char c)
{
    const auto u = uint8_t(c);
    return u >= 1 && u <= 32;
}

bool same_ignoring_case(const std::string& a, const char* b)
{
    // The lengths are compared first, so a mere prefix does not match. The bytes go to
    // std::tolower unsigned because a negative value other than EOF is undefined there.
    const std::size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = uint8_t(a[i]), y = uint8_t(b[i]);
        if (std::tolower(x) != std::tolower(y))
            return false;
    }
    return true;
}

// A decimal ARGB colour; text that is no number gives 0.
uint32_t colour_value(const std::string& value)
{
    // Reading stops at the first character that is no digit, so "12a" gives 12. Capping at every
    // digit keeps the 64-bit product from overflowing however long the value is, and a number too
    // large ends as 0xFFFFFFFF instead of wrapping round.
    uint64_t n = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            break;
        n = std::min<uint64_t>(n * 10 + uint64_t(c - '0'), 0xFFFFFFFFull);
    }
    return uint32_t(n);
}

// Where a complete tag "<visible:kind#value>" starting at `at` ends (the
// ">"), or npos. The searches remember their last answer, so a text full of
// "<" without a ":" is walked once, not once per "<".
struct TAG_FINDER {
    // Held by reference: the string must outlive the finder and stay unchanged while it is used,
    // since the remembered places are indexes into it.
    const std::string& text;
    std::size_t colon = 0, hash = 0, close = 0;
    std::size_t colon_from = std::string::npos, hash_from = std::string::npos, close_from = std::string::npos;

    // An earlier answer still holds when its search began at or before `from` and what it found is
    // not yet passed, or when it found nothing. In "<a<b:c" the colon sought from 1 is at 4;
    // sought again from 3 it is still 4, so no second walk is needed. A start of npos marks a
    // character not yet searched for.
    std::size_t find_cached(char c, std::size_t from, std::size_t* cache, std::size_t* cache_from) const
    {
        if (*cache_from != std::string::npos && from >= *cache_from && (*cache == std::string::npos || *cache >= from))
            return *cache;
        *cache_from = from;
        *cache = text.find(c, from);
        return *cache;
    }
    // Looks for the three marks in order, each after the one before: "<a:b#c>" gives 2, 4 and 6.
    // The results count only when it returns true; on false some of them may already be written.
    bool find(std::size_t at, std::size_t* c, std::size_t* h, std::size_t* g)
    {
        *c = find_cached(':', at + 1, &colon, &colon_from);
        if (*c == std::string::npos)
            return false;
        *h = find_cached('#', *c + 1, &hash, &hash_from);
        if (*h == std::string::npos)
            return false;
        *g = find_cached('>', *h + 1, &close, &close_from);
        return *g != std::string::npos;
    }
};

// Takes [from, to) of the text, cut at the field limit. Only this copy is shortened; the box's own
// text keeps the full tag.
std::string field(const std::string& text, std::size_t from, std::size_t to)
{
    return text.substr(from, std::min<std::size_t>(to - from, TEXT_BOX_FIELD_LIMIT));
}

bool left_control_held() { return is_key_down(VK_LCONTROL); }
bool control_held() { return is_key_down(VK_CONTROL); }
bool shift_held() { return is_key_down(VK_SHIFT); }

}  // namespace

void set_cursor_kind(int32_t kind)
{
    // A kind out of range is dropped, which leaves the request made before it standing.
    if (kind < 0 || kind > 6 || wm_page_manager == nullptr)
        return;
    wm_page_manager->cursor_request = int8_t(kind);
}

// ---- TEXT_BOX_WORD ----------------------------------------------------------------

TEXT_BOX_WORD::TEXT_BOX_WORD(const WM_STYLE_SET* style, int16_t word_width, int16_t word_height,
                             const char* word_text)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0)
{
    // A negative width or height asks for the measured one. The font members have to be set before
    // the text is measured below, as width_of() and size_y() read them. Negative gaps of the style
    // count as none.
    if (style != nullptr) {
        text_colour = style->fg_colour;
        highlight_colour = style->highlight_colour;
        font_id = style->font_id;
        font_x_size = style->font_x_sz;
        font_y_size = style->font_y_sz;
        top_gap = std::max<int16_t>(style->border_top_gap, 0);
        bottom_gap = std::max<int16_t>(style->border_bottom_gap, 0);
    }
    text = word_text != nullptr ? word_text : "";
    text_pixels = width_of(length());
    width = word_width >= 0 ? word_width : clamp16(std::min(text_pixels, WIDEST));
    height = word_height >= 0 ? word_height : clamp16(top_gap + bottom_gap + size_y());
}

TEXT_BOX_WORD::~TEXT_BOX_WORD() = default;

int TEXT_BOX_WORD::font() const
{
    return font_id >= 128 ? -1 : font_id;
}

int TEXT_BOX_WORD::size_x() const
{
    return font_x_size < 0 ? -1 : font_x_size;
}

int TEXT_BOX_WORD::size_y() const
{
    // A negative size in the style means the screen font's own height. The 13 stands in when there
    // is no screen image, so rows still get a height.
    if (font_y_size >= 0)
        return font_y_size;
    return screen_pointer != nullptr ? screen_pointer->text_height : 13;
}

// Pixels taken by the first `count` characters; a count past the end means the whole text. An
// empty word, such as a tag's holder, measures 0. Without a screen image each character counts as
// one pixel, so layout and caret places still advance.
int32_t TEXT_BOX_WORD::width_of(int32_t count) const
{
    if (count <= 0 || text.empty())
        return 0;
    if (screen_pointer == nullptr)
        return std::min(count, length());
    return text_width(screen_pointer, text.c_str(), font(), size_x(), font_y_size < 0 ? -1 : font_y_size,
                      std::min(count, length()));
}

void TEXT_BOX_WORD::resize(int16_t new_width, int16_t new_height, bool with_children)
{
    // A cell squeezed to nothing still has a place for the caret.
    WM_SCREEN_OBJECT::resize(std::max<int16_t>(new_width, 1), std::max<int16_t>(new_height, 1), with_children);
}

void TEXT_BOX_WORD::set_text(const char* new_text)
{
    text = new_text != nullptr ? new_text : "";
    text_pixels = width_of(length());
    if (shown)
        invalidate(this);
}

// Updates text_pixels but leaves `width` as it was. The layout needs that: add_run() compares the
// grown text with the old width, then either takes over the new width or undoes the addition with
// truncate().
void TEXT_BOX_WORD::append_text(const char* more, int32_t count)
{
    if (more == nullptr || count <= 0)
        return;
    // The old length marks where the new part begins. The pointer to it is taken after the append,
    // since growing the string may move its characters.
    const std::size_t before = text.size();
    text.append(more, std::size_t(count));
    // Widths are sums of the glyphs' advances: only the new part is measured.
    if (screen_pointer == nullptr)
        text_pixels += count;
    else
        text_pixels += text_width(screen_pointer, text.c_str() + before, font(), size_x(),
                                  font_y_size < 0 ? -1 : font_y_size, count);
    if (shown)
        invalidate(this);
}

void TEXT_BOX_WORD::truncate(int32_t count)
{
    if (count < 0 || count >= length())
        return;
    text.resize(std::size_t(count));
    text_pixels = width_of(count);
    if (shown)
        invalidate(this);
}

// The x is relative to the word; a negative one hides the caret. An unchanged value returns early,
// so no repaint is asked for.
void TEXT_BOX_WORD::set_caret_x(int16_t new_x)
{
    if (caret_x == new_x)
        return;
    caret_x = new_x;
    if (shown)
        invalidate(this);
}

// The range is half open and relative to the word; -1, -1 means nothing selected.
// apply_highlight() calls this for each word of the box, and the early return keeps that from
// repainting words whose highlight stays the same.
void TEXT_BOX_WORD::set_selected(int16_t from_x, int16_t to_x)
{
    if (selected_from_x == from_x && selected_to_x == to_x)
        return;
    selected_from_x = from_x;
    selected_to_x = to_x;
    if (shown)
        invalidate(this);
}

void TEXT_BOX_WORD::paint()
{
    IMAGE* target = screen_pointer;
    if (target == nullptr || width <= 0 || height <= 0)
        return;
    // The clip belongs to the screen image, which others draw on too, so it is put back at the
    // end. A return added between here and there would leave later drawing confined to this word.
    const IMAGE_RECT saved = target->clip;
    target->intersect_clip(x, y, x + width - 1, y + height - 1);
    // Drawn in this order so that the text stands over the highlight and the caret over both. The
    // range excludes its end: from 10 to 25 fills pixels 10 to 24. A disabled word shows neither
    // highlight nor caret, and its text is engraved.
    if (enabled && selected_from_x >= 0 && selected_to_x > selected_from_x)
        target->fill_rectangle(x + selected_from_x, y, x + selected_to_x - 1, y + height - 1, highlight_colour, false);
    const int32_t font_height = size_y();
    // Centres the font between the gaps: with height 20, gaps of 2 and 2 and a font of 12, (20 - 4
    // - 12) / 2 = 2, so the text starts 4 below the top. In a word too low for its font the term
    // turns negative and the clip trims the text.
    const int32_t text_y = y + top_gap + (height - top_gap - bottom_gap - font_height) / 2;
    if (!text.empty())
        draw_styled_text(target, x, text_y, text_colour, 0, 0, font(), size_x(), font_y_size < 0 ? -1 : font_y_size,
                         text.c_str(), enabled ? 0 : TEXT_ENGRAVE);
    if (enabled && caret_x >= 0)
        target->fill_rectangle(x + caret_x, text_y, x + caret_x, text_y + font_height - 1, text_colour, false);
    target->clip = saved;
}

// ---- Construction ---------------------------------------------------------------------

TEXT_BOX_BASE::TEXT_BOX_BASE(WM_LYT_APP_INFO* box_skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                             const char* initial_text, int32_t maximum, const char* allowed_characters,
                             uint16_t box_flags, const char* prefix, WM_EVENT_CALLBACK callback, void* data,
                             int32_t code)
    : WM_SCREEN_OBJECT(true, callback, data, code),
      skin(box_skin),
      maximum_length(maximum <= 0 ? TEXT_BOX_DEFAULT_MAXIMUM : maximum),
      flags(box_flags)
{
    kind |= WM_KIND_TEXT_BOX;
    // The prefix is what style() looks styles up by, so it has to be in place before the
    // background asks for its style below. A prefix longer than the field is cut.
    std::snprintf(name, sizeof name, "%s", prefix != nullptr ? prefix : "");
    x = left;
    y = top;
    width = clamp16(std::max(right - left + 1, 0));
    height = clamp16(std::max(bottom - top + 1, 0));
    background = new (std::nothrow)
        WM_SCRIPT(style("TEXT_BOX_BACKGROUND"), left, top, clamp16(left + width - 1), clamp16(top + height - 1), "");
    if (background != nullptr)
        add_child(background, false);
    // A null list allows every character, an empty one allows none; has_allowed keeps the two
    // apart.
    if (allowed_characters != nullptr) {
        allowed = allowed_characters;
        has_allowed = 1;
    }
    text = initial_text != nullptr ? initial_text : "";
    raise_maximum();
    focusable = 1;
    // No lines exist yet. The first monitor() lays them out, or take_focus() if it comes sooner,
    // or an earlier set_text() or resize().
    needs_layout = 1;
}

// The screen object deletes the background with the grid and its words.
TEXT_BOX_BASE::~TEXT_BOX_BASE() = default;

WM_STYLE_SET* TEXT_BOX_BASE::style(const char* style_name, bool prefixed)
{
    return get_style_set(prefixed && name[0] != '\0' ? name : nullptr, style_name, skin, nullptr);
}

void TEXT_BOX_BASE::raise_maximum()
{
    // A text set by the program is not cut; the limit grows to hold it and does not shrink back.
    // With a limit of 10 and a text of 14 the limit becomes 14, and typing is then refused until
    // something is deleted or selected for replacement.
    maximum_length = std::max<int32_t>(maximum_length, int32_t(text.size()));
}

void TEXT_BOX_BASE::set_text(const char* new_text)
{
    // The layout empties the caret, so it is placed afterwards, at the end of the text. Unlike an
    // edit by the user this does not call the event callback.
    text = new_text != nullptr ? new_text : "";
    raise_maximum();
    layout();
    place_caret_at_end();
    needs_layout = 0;
}

void TEXT_BOX_BASE::resize(int16_t new_width, int16_t new_height, bool)
{
    if (new_width == width && new_height == height)
        return;
    if (shown)
        invalidate(this);
    width = new_width;
    height = new_height;
    // The grid's place and the full line width are worked out only where layout_pass() makes a new
    // grid, so the old one is dropped here with its words. The background must have its new size
    // before layout(), which measures from it.
    if (lines != nullptr && background != nullptr) {
        background->remove_child(lines, true, false);
        lines = nullptr;
    }
    if (background != nullptr)
        background->resize(new_width, new_height, false);
    layout();
    place_caret_at_end();
}

void TEXT_BOX_BASE::place_caret_at_end()
{
    if (lines == nullptr || line_count() == 0)
        return;
    set_caret(line_end(line_count() - 1));
    if (flag(TEXT_BOX_EDITABLE) && wm_state.focus == this)
        show_caret(true);
}

bool TEXT_BOX_BASE::accepts_focus()
{
    // A box that is only selectable takes the focus too, so that its text can be selected and
    // copied.
    return enabled && (flags & (TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE)) != 0;
}

void TEXT_BOX_BASE::take_focus()
{
    if (wm_state.focus == this || !accepts_focus())
        return;
    // The caret needs lines to stand in, and monitor() may not have laid them out yet.
    if (lines == nullptr)
        layout();
    WM_SCREEN_OBJECT::take_focus();
    if (wm_state.focus != this)
        return;
    // Characters typed while another object had the focus (the Enter that
    // pressed the button opening this box's dialog) are no text for it.
    open_key_queue();
    while (key_queue_count() > 0)
        get_next_key();
    close_key_queue();
    // The caret goes to the end first. A selectable box then selects its whole text, so the first
    // character typed replaces it; other boxes just show the caret.
    if (line_count() > 0)
        set_caret(line_end(line_count() - 1));
    if (flag(TEXT_BOX_SELECTABLE))
        select_all();
    else
        clear_selection();
    show_caret_or_selection();
}

void TEXT_BOX_BASE::show_caret_or_selection()
{
    apply_highlight();
    show_caret(!has_selection() && flag(TEXT_BOX_EDITABLE));
}

// ---- Layout --------------------------------------------------------------------------------

void TEXT_BOX_BASE::layout()
{
    // Called whenever the text or size changes. It throws away all words, so any LOC taken before
    // it is void; carry a text position across it instead, as changed() does. A box without room
    // gets no lines here, and resize() lays it out once it has some.
    needs_layout = 0;
    if (width <= 1 || height <= 1 || background == nullptr)
        return;
    // A wrapping box whose scroll bar came or went lays out once more at the
    // new line width; one more pass settles it.
    if (layout_pass())
        layout_pass();
    // These name words that are gone now. The callers put the caret back: changed() at a text
    // position, set_text() and resize() at the end.
    caret = LOC{};
    selection_start = selection_end = LOC{};
    caret_shown = 0;
}

// Rebuilds all lines from the text at the current line_width. Returns true when the scroll bar's
// coming or going has changed line_width, so that the lines just made no longer suit it.
bool TEXT_BOX_BASE::layout_pass()
{
    WM_STYLE_SET* word_style = style("TEXT_BOX_WORD");
    if (lines == nullptr) {
        const int32_t left = std::max<int32_t>(background->left_gap, 0);
        const int32_t top = std::max<int32_t>(background->top_gap, 0);
        const int32_t right = background->width - std::max<int32_t>(background->right_gap, 0) - 1;
        const int32_t bottom = background->height - std::max<int32_t>(background->bottom_gap, 0) - 1;
        int32_t row_height = 0;
        {
            // Made only to measure a row: a word's height is its font plus the style's gaps. It is
            // gone again before the grid is built.
            TEXT_BOX_WORD blank(word_style, -1, -1, " ");
            row_height = blank.height;
        }
        const int16_t one = 1;
        lines = new (std::nothrow) WM_GRID(clamp16(background->x + left), clamp16(background->y + top),
                                           clamp16(background->x + std::max(right, left + 1)),
                                           clamp16(background->y + std::max(bottom, top + 1)), clamp16(row_height), 1,
                                           &one, style("BLANK", false), style("TEXT_BOX_SCROLLBAR"), nullptr, nullptr);
        if (lines == nullptr)
            return false;
        // The text decides how many lines there are, not the page settings.
        lines->row_limit = -1;
        lines->shown = lines->show_pending = 1;
        background->add_child(lines, false);
        line_width = lines->width;
    } else {
        // line_width is kept from the last layout, so typing in a box that already has its scroll
        // bar starts at the narrower width and needs one pass as long as the bar stays.
        lines->clear(true);
    }
    tags.clear();

    const bool wraps = flag(TEXT_BOX_MULTI_LINE);
    const bool password = flag(TEXT_BOX_PASSWORD);
    const bool plain = flag(TEXT_BOX_PLAIN);
    const bool editable = flag(TEXT_BOX_EDITABLE);
    const int32_t grid_width = lines->width;
    const WM_STYLE_SET& grid_style = lines->style;
    const int32_t per_cell = grid_style.x_spacing + std::max<int16_t>(grid_style.cell_left_gap, 0) +
                             std::max<int16_t>(grid_style.cell_right_gap, 0);
    const int32_t borders =
        std::max<int16_t>(grid_style.border_left_gap, 0) + std::max<int16_t>(grid_style.border_right_gap, 0);

    std::vector<TEXT_BOX_WORD*> line;
    std::vector<int16_t> weights;
    int32_t row = 0;
    int32_t at_x = 0;
    bool has_colour = false;
    uint32_t colour = 0;
    std::string buffer;
    int32_t buffer_start = 0;

    auto end_line = [&](int32_t position) {
        // Each line is closed by an empty word that covers no character: its first_index is the
        // position, its last_index one less. It gives the caret a place after the last character,
        // and gives an empty line a place at all.
        auto* end = new (std::nothrow) TEXT_BOX_WORD(word_style, 1, -1, "");
        if (end != nullptr) {
            end->first_index = position;
            end->last_index = position - 1;
            end->end_of_line = 1;
            line.push_back(end);
        }
        const int32_t n = int32_t(line.size());
        if (n > 0) {
            // Weights are the negated pixel widths, and the end word takes what is left of the
            // row. In a grid of 200 without borders or gaps, words of 60 and 40 give -60, -40 and
            // -100.
            weights.assign(std::size_t(n), int16_t(-1));
            int32_t used = borders + n * per_cell;
            for (int32_t i = 0; i + 1 < n; ++i) {
                // The grid keeps column places in 16 bits: what lies past
                // them on an endless line is squeezed, never wrapped round.
                const int32_t w =
                    std::clamp<int32_t>(line[std::size_t(i)]->width, 1, std::max<int32_t>(WIDEST - used, 1));
                weights[std::size_t(i)] = int16_t(-w);
                used += w;
            }
            weights[std::size_t(n - 1)] = int16_t(-std::clamp<int32_t>(grid_width - used, 1, WIDEST));
            lines->set_columns(int16_t(n), weights.data());
            for (int32_t i = 0; i < n; ++i) {
                TEXT_BOX_WORD* word = line[std::size_t(i)];
                word->enabled = enabled;
                // A word the grid did not take still belongs to this code, hence the delete.
                if (lines->set_cell_object(i, row, word) == nullptr)
                    delete word;
            }
            ++row;
        }
        line.clear();
        at_x = 0;
    };

    // Adds a run of text (a closed buffer or a blank) at its text position.
    auto add_run = [&](const char* run, int32_t count, int32_t start, bool blank) {
        // Despite its name a TEXT_BOX_WORD holds a run: text that follows on in position and
        // colour is joined to the word before it, so "ab cd" on one line is a single object. A
        // wrap or a colour change starts another, and a tag's holder, being empty, is never joined
        // to.
        if (count <= 0)
            return;
        TEXT_BOX_WORD* previous = line.empty() ? nullptr : line.back();
        // The positions must be adjacent because a character's place is first_index plus its index
        // in the word. A skipped tab between two runs breaks that sum, so the second run gets a
        // word of its own.
        if (previous != nullptr && !previous->text.empty() && previous->last_index + 1 == start &&
            (!has_colour || previous->text_colour == colour)) {
            const int32_t old_pixels = previous->text_pixels;
            previous->append_text(run, count);
            // at_x already includes the previous word, so its old width is swapped for the new
            // one. With lines of 100 and a word of 80, a run of 30 would make 110: the run is
            // taken off again and becomes a new word, which wraps.
            if (!wraps || at_x - previous->width + previous->text_pixels <= line_width) {
                at_x += previous->text_pixels - old_pixels;
                previous->width = clamp16(std::min(previous->text_pixels, WIDEST));
                previous->last_index = start + count - 1;
                return;
            }
            previous->truncate(previous->length() - count);
        }
        auto* word = new (std::nothrow) TEXT_BOX_WORD(word_style, -1, -1, "");
        if (word == nullptr)
            return;
        word->append_text(run, count);
        word->width = clamp16(std::min(word->text_pixels, WIDEST));
        if (has_colour)
            word->text_colour = colour;
        word->first_index = start;
        word->last_index = start + count - 1;
        // The test for an empty line lets a run wider than the box stand alone on its line;
        // without it such a run would first close a line holding nothing.
        if (wraps && at_x + word->width > line_width && !line.empty()) {
            end_line(start);
            // A blank that does not fit starts the next line only where it
            // can be edited.
            if (blank && !editable) {
                delete word;
                return;
            }
        }
        line.push_back(word);
        at_x += word->width;
    };

    // Has to run before anything else is put on the line, be it a blank, a tag or a line end, or
    // the words would stand out of text order.
    auto close_buffer = [&]() {
        if (!buffer.empty()) {
            // Runs are at most a field long, so a huge word lays out in parts.
            add_run(buffer.data(), int32_t(buffer.size()), buffer_start, false);
            buffer.clear();
        }
    };

    TAG_FINDER finder{text};
    const int32_t n = int32_t(text.size());
    for (int32_t i = 0; i < n; ++i) {
        const char c = text[std::size_t(i)];
        // In a wrapping box a line feed ends the line, and the end word takes the feed's own
        // position: in "ab\ncd" it stands at 2 and "cd" starts at 3. In a box of one line the feed
        // is drawn as a blank but stays in the text. Other control characters add no word.
        if (is_blank(c)) {
            close_buffer();
            if (c == '\n' && wraps) {
                end_line(i);
            } else if (c == ' ' || c == '\n') {
                add_run(password ? "*" : " ", 1, i, true);
            }
            continue;
        }
        if (c == '<' && !plain) {
            close_buffer();
            std::size_t colon = 0, hash = 0, close = 0;
            if (finder.find(std::size_t(i), &colon, &hash, &close)) {
                TEXT_BOX_TAG tag{field(text, std::size_t(i) + 1, colon), field(text, colon + 1, hash),
                                 field(text, hash + 1, close)};
                tags.push_back(tag);
                // A colour tag makes no object. It colours what follows until the next colour tag
                // or the end of the text.
                if (same_ignoring_case(tag.kind, "colour")) {
                    has_colour = true;
                    colour = colour_value(tag.value);
                } else {
                    const uint32_t shown_colour = has_colour ? colour : word_style->fg_colour;
                    WM_SCREEN_OBJECT* object = create_tag_object(tag, shown_colour, enabled != 0);
                    // No object of its own for this tag: its visible part is shown as a plain word
                    // in the current colour.
                    if (object == nullptr) {
                        const std::string visible =
                            password ? std::string(tag.visible.size(), '*') : tag.visible;
                        auto* word = new (std::nothrow) TEXT_BOX_WORD(word_style, -1, -1, visible.c_str());
                        if (word != nullptr)
                            word->text_colour = shown_colour;
                        object = word;
                    }
                    if (object != nullptr) {
                        // The holder's text is empty while its positions span the tag from "<" to
                        // ">". The caret therefore steps over the tag as one place, and a
                        // selection running past it takes in the full tag.
                        auto* holder = new (std::nothrow)
                            TEXT_BOX_WORD(word_style, std::max<int16_t>(object->width, 1), object->height, "");
                        if (holder == nullptr) {
                            delete object;
                        } else {
                            holder->first_index = i;
                            holder->last_index = int32_t(close);
                            object->move_to(0, 0);
                            holder->add_child(object, true);
                            if (wraps && at_x + holder->width > line_width && !line.empty())
                                end_line(i);
                            line.push_back(holder);
                            at_x += holder->width;
                        }
                    }
                }
                i = int32_t(close);
                buffer_start = i + 1;
                continue;
            }
            // An incomplete tag: its "<" is an ordinary character.
        }
        if (buffer.empty())
            buffer_start = i;
        // One star for each byte, so positions in the hidden text and in the drawn one agree.
        buffer.push_back(password ? '*' : c);
        if (int32_t(buffer.size()) >= TEXT_BOX_FIELD_LIMIT)
            close_buffer();
    }
    close_buffer();
    // Runs for an empty text as well, which gives the box its one line and the caret a place at
    // position 0.
    end_line(n);

    if (!wraps)
        return false;
    const int32_t bar = style("TEXT_BOX_SCROLLBAR")->grid_scrollbar_width;
    // Lines end before the scroll bar when there is one: a grid of 300 with a bar of 16 gives 284.
    // layout() ignores the answer of its second pass, so a text that scrolls at one width and fits
    // at the other cannot keep it going round.
    const int32_t wanted = lines->is_scrollable() ? grid_width - bar : grid_width;
    if (wanted == line_width)
        return false;
    line_width = wanted;
    return true;
}

// Gives the object to show for a tag, or null for the layout's plain word; colour tags do not come
// here. The object passes to the layout, which deletes it or hangs it in a holder. It must already
// have its width and height, since the holder is sized from them.
WM_SCREEN_OBJECT* TEXT_BOX_BASE::create_tag_object(const TEXT_BOX_TAG&, uint32_t, bool)
{
    return nullptr;
}

// ---- Lines and words ------------------------------------------------------------------------

int32_t TEXT_BOX_BASE::line_count() const
{
    return lines != nullptr ? lines->row_count : 0;
}

int32_t TEXT_BOX_BASE::words_in_line(int32_t line) const
{
    // A line out of range has no words, so word_at() gives null for it. Callers count on that when
    // they look at the line after the last one.
    if (line < 0 || line >= line_count())
        return 0;
    return lines->rows[line]->cell_count;
}

TEXT_BOX_WORD* TEXT_BOX_BASE::word_at(int32_t line, int32_t word) const
{
    if (word < 0 || word >= words_in_line(line))
        return nullptr;
    return static_cast<TEXT_BOX_WORD*>(lines->rows[line]->cells[word]);
}

// The text as drawn, not as stored: a tag gives its visible part, and in a password box typed
// characters come out as stars. An object other than a word inside a holder adds nothing.
std::string TEXT_BOX_BASE::line_text(int32_t line) const
{
    std::string shown;
    for (int32_t w = 0; w < words_in_line(line); ++w) {
        const TEXT_BOX_WORD* word = word_at(line, w);
        if (word == nullptr)
            continue;
        shown += word->text;
        // A tag's holder shows the word inside it.
        if (word->children.count() > 0)
            if (const auto* inner = dynamic_cast<const TEXT_BOX_WORD*>(word->children.at(0)))
                shown += inner->text;
    }
    return shown;
}

// ---- Positions -----------------------------------------------------------------------------

TEXT_BOX_BASE::LOC TEXT_BOX_BASE::make_loc(int32_t line, int32_t word, int32_t chr) const
{
    // There is no place behind a word's last character; that spot is character 0 of the next word,
    // and the end word provides it for the last one. "ab" thus has three places: before a, before
    // b and on the end word. Without the clamp one spot would have two names. A word that does not
    // exist gives an empty LOC.
    LOC at;
    const TEXT_BOX_WORD* w = word_at(line, word);
    if (w == nullptr)
        return at;
    at.line = line;
    at.word = word;
    at.chr = std::clamp(chr, 0, std::max(w->length() - 1, 0));
    at.pixel = w->width_of(at.chr);
    return at;
}

int32_t TEXT_BOX_BASE::loc_position(const LOC& at) const
{
    // -1 stands for no place, such as the caret just after a layout. The editing methods check for
    // it.
    const TEXT_BOX_WORD* w = word_at(at.line, at.word);
    return w != nullptr ? w->first_index + at.chr : -1;
}

int32_t TEXT_BOX_BASE::caret_position() const
{
    return loc_position(caret);
}

TEXT_BOX_BASE::LOC TEXT_BOX_BASE::loc_of_position(int32_t position) const
{
    const int32_t count = line_count();
    for (int32_t l = 0; l < count; ++l) {
        const int32_t words = words_in_line(l);
        for (int32_t w = 0; w < words; ++w) {
            const TEXT_BOX_WORD* word = word_at(l, w);
            if (word == nullptr)
                continue;
            if (word->end_of_line) {
                // A wrapped line's end and the next line's start share a
                // position: the caret belongs to the next line then.
                const TEXT_BOX_WORD* next = word_at(l + 1, 0);
                if (position <= word->first_index && (next == nullptr || next->first_index > position))
                    return make_loc(l, w, 0);
                continue;
            }
            // An empty holder answers for its first position only. In "<Bob:p#7>x" position 0 is
            // the holder, while 1 to 8 fall through to the word starting at 9, where make_loc()
            // raises the negative index to 0. Positions of skipped control characters resolve to
            // the following word likewise.
            if (position < word->first_index + std::max(word->length(), 1))
                return make_loc(l, w, position - word->first_index);
        }
    }
    return count > 0 ? line_end(count - 1) : LOC{};
}

TEXT_BOX_BASE::LOC TEXT_BOX_BASE::line_start(int32_t line) const
{
    return make_loc(line, 0, 0);
}

TEXT_BOX_BASE::LOC TEXT_BOX_BASE::line_end(int32_t line) const
{
    return make_loc(line, words_in_line(line) - 1, 0);
}

TEXT_BOX_BASE::LOC TEXT_BOX_BASE::loc_at_point(int32_t px, int32_t py) const
{
    const int32_t count = line_count();
    if (count == 0)
        return LOC{};
    // Only rows in view are candidates. The lowest one starting at or above the point wins, so a
    // point above the text gives the first visible row and one below it the last.
    int32_t first = std::clamp<int32_t>(lines->first_visible_row, 0, count - 1);
    int32_t last = std::clamp<int32_t>(lines->last_visible_row, first, count - 1);
    int32_t line = first;
    for (int32_t l = first; l <= last; ++l) {
        const TEXT_BOX_WORD* word = word_at(l, 0);
        if (word != nullptr && py >= word->y)
            line = l;
    }
    const int32_t words = words_in_line(line);
    const TEXT_BOX_WORD* first_word = word_at(line, 0);
    const TEXT_BOX_WORD* last_word = word_at(line, words - 1);
    if (first_word == nullptr || last_word == nullptr)
        return line_start(line);
    // Pulls a point beside the line onto its first or last word, so a drag that leaves the box
    // still selects to the line's edge.
    px = std::clamp<int32_t>(px, first_word->x, last_word->x + std::max<int32_t>(last_word->width, 1) - 1);
    int32_t index = words - 1;
    for (int32_t w = 0; w < words; ++w) {
        const TEXT_BOX_WORD* word = word_at(line, w);
        if (word != nullptr && px < word->x + word->width) {
            index = w;
            break;
        }
    }
    const TEXT_BOX_WORD* word = word_at(line, index);
    if (word == nullptr || word->end_of_line)
        return make_loc(line, index, 0);
    const int32_t into = px - word->x;
    // A tag is one place: its left half means before it, its right half after it. In a holder 40
    // wide a click at 25 goes to the next word.
    if (word->length() == 0) {
        if (into * 2 >= word->width && index + 1 < words)
            return make_loc(line, index + 1, 0);
        return make_loc(line, index, 0);
    }
    // Takes the nearer edge of the character under the point. With edges at 10 and 18 a click at
    // 15 is 3 from the right and 5 from the left, so the caret goes after the character; a tie
    // stays before it. After the last character means the start of the next word.
    for (int32_t k = 0; k < word->length(); ++k) {
        const int32_t left = word->width_of(k), right = word->width_of(k + 1);
        if (right > into) {
            if (right - into < into - left) {
                if (k + 1 < word->length())
                    return make_loc(line, index, k + 1);
                return make_loc(line, index + 1, 0);
            }
            return make_loc(line, index, k);
        }
    }
    return make_loc(line, index + 1, 0);
}

// ---- Caret -----------------------------------------------------------------------------------

void TEXT_BOX_BASE::show_caret(bool on)
{
    // Works on the word at the present `caret`. Hide the caret before assigning a new place, or
    // the old word goes on drawing it.
    TEXT_BOX_WORD* word = word_at(caret.line, caret.word);
    if (word != nullptr)
        word->set_caret_x(on ? clamp16(caret.pixel) : int16_t(-1));
    caret_shown = on && word != nullptr ? 1 : 0;
}

// Hides a visible caret, moves it and shows it again, so callers need not. Only a scrollable grid
// is scrolled, and a middle line already in view leaves it where it stands.
void TEXT_BOX_BASE::set_caret(const LOC& at)
{
    const bool was_shown = caret_shown != 0;
    if (was_shown)
        show_caret(false);
    caret = at;
    if (lines != nullptr && at.line >= 0 && lines->is_scrollable()) {
        if (at.line == 0)
            refresh_grid_rows(lines);
        else if (at.line == line_count() - 1)
            reset_grid_scroll(lines);
        else if (!lines->is_row_visible(at.line))
            lines->scroll_to_row(at.line);
    }
    if (was_shown)
        show_caret(true);
}

bool TEXT_BOX_BASE::step_left(LOC* at) const
{
    // From the first word of a line the step goes to the end of the line above. On a wrapped line
    // both places have the same text position, so the caret moves without passing a character. At
    // the very start the LOC stays untouched and the result is false.
    if (at->chr > 0) {
        *at = make_loc(at->line, at->word, at->chr - 1);
        return true;
    }
    if (at->word > 0) {
        const TEXT_BOX_WORD* previous = word_at(at->line, at->word - 1);
        *at = make_loc(at->line, at->word - 1, previous != nullptr ? previous->length() - 1 : 0);
        return true;
    }
    if (at->line > 0) {
        *at = line_end(at->line - 1);
        return true;
    }
    return false;
}

bool TEXT_BOX_BASE::step_right(LOC* at) const
{
    const TEXT_BOX_WORD* word = word_at(at->line, at->word);
    if (word == nullptr)
        return false;
    if (at->chr + 1 < word->length()) {
        *at = make_loc(at->line, at->word, at->chr + 1);
        return true;
    }
    if (at->word + 1 < words_in_line(at->line)) {
        *at = make_loc(at->line, at->word + 1, 0);
        return true;
    }
    if (at->line + 1 < line_count()) {
        *at = line_start(at->line + 1);
        return true;
    }
    return false;
}

bool TEXT_BOX_BASE::at_word_start(const LOC& at) const
{
    // Both ends of the text count as word starts, which also keeps the two reads below within the
    // string.
    const int32_t p = loc_position(at);
    if (p <= 0 || p >= int32_t(text.size()))
        return true;
    return is_blank(text[std::size_t(p - 1)]) && !is_blank(text[std::size_t(p)]);
}

bool TEXT_BOX_BASE::word_step(LOC* at, bool right) const
{
    // Steps by single places until one starts a word. Ends of inner lines are passed over, so the
    // caret lands on the start of the next line rather than before the break. In "one two" a step
    // right from 0 stops at 4, where a blank precedes the t.
    LOC moving = *at;
    bool moved = false;
    while (right ? step_right(&moving) : step_left(&moving)) {
        moved = true;
        const TEXT_BOX_WORD* word = word_at(moving.line, moving.word);
        const bool end_word = word != nullptr && word->end_of_line;
        const bool text_end = moving.line == line_count() - 1 && moving.word == words_in_line(moving.line) - 1;
        if (end_word && !text_end)
            continue;
        if ((moving.word == 0 && moving.chr == 0) || text_end || at_word_start(moving))
            break;
    }
    *at = moving;
    return moved;
}

bool TEXT_BOX_BASE::line_step(LOC* at, bool down) const
{
    const int32_t target = at->line + (down ? 1 : -1);
    if (target < 0 || target >= line_count())
        return false;
    const TEXT_BOX_WORD* word = word_at(at->line, at->word);
    const TEXT_BOX_WORD* first = word_at(at->line, 0);
    // The distance from the line's start is measured afresh at every step. After passing through a
    // short line the caret goes on from its place there, not from the column it first had.
    const int32_t offset = word != nullptr && first != nullptr ? word->x - first->x + at->pixel : 0;
    const TEXT_BOX_WORD* target_first = word_at(target, 0);
    const int32_t words = words_in_line(target);
    if (target_first == nullptr) {
        *at = line_start(target);
        return true;
    }
    for (int32_t w = 0; w < words; ++w) {
        const TEXT_BOX_WORD* candidate = word_at(target, w);
        if (candidate == nullptr)
            continue;
        const int32_t left = candidate->x - target_first->x;
        // The last word also takes any offset beyond the line's end, so a step from a long line to
        // a short one ends at its end.
        if (offset < left + candidate->width || w == words - 1) {
            if (candidate->end_of_line || candidate->length() == 0) {
                *at = make_loc(target, w, 0);
                return true;
            }
            const int32_t into = offset - left;
            int32_t best = 0, best_distance = INT32_MAX;
            // k runs up to the length itself to include the edge behind the last character; if
            // that one is nearest, the place is the start of the next word. The strict comparison
            // keeps the earlier of two equally near edges.
            for (int32_t k = 0; k <= candidate->length(); ++k) {
                const int32_t distance = std::abs(candidate->width_of(k) - into);
                if (distance < best_distance) {
                    best = k;
                    best_distance = distance;
                }
            }
            *at = best < candidate->length() ? make_loc(target, w, best) : make_loc(target, w + 1, 0);
            return true;
        }
    }
    *at = line_end(target);
    return true;
}

// ---- Selection -------------------------------------------------------------------------------

bool TEXT_BOX_BASE::selection_range(int32_t* from, int32_t* to) const
{
    // With nothing selected both outputs stay as they are. type_character() and paste() rely on
    // it: they preset the caret's position and let a selection overwrite it.
    if (!has_selection())
        return false;
    *from = loc_position(selection_start);
    *to = loc_position(selection_end);
    return *from >= 0 && *to >= *from;
}

void TEXT_BOX_BASE::extend_selection(const LOC& to)
{
    if (to.word == -1)
        return;
    // The anchor is the end that stays put: the caret when a selection begins, later the end
    // opposite the one last moved. From an anchor at 5, moving to 2 selects 2 to 5 with the start
    // active; moving on to 8 keeps the 5 and selects 5 to 8. Back on the anchor the selection is
    // gone.
    LOC anchor = caret;
    if (has_selection())
        anchor = active_end_is_start ? selection_end : selection_start;
    const int32_t anchor_at = loc_position(anchor), to_at = loc_position(to);
    if (to_at == anchor_at) {
        clear_selection();
    } else if (to_at < anchor_at) {
        selection_start = to;
        selection_end = anchor;
        active_end_is_start = 1;
    } else {
        selection_start = anchor;
        selection_end = to;
        active_end_is_start = 0;
    }
    show_caret(false);
    set_caret(to);
    apply_highlight();
    if (!has_selection() && flag(TEXT_BOX_EDITABLE))
        show_caret(true);
}

void TEXT_BOX_BASE::clear_selection()
{
    selection_start = selection_end = LOC{};
    apply_highlight();
}

void TEXT_BOX_BASE::apply_highlight()
{
    // The highlight shows only while the box has the focus; the selection itself survives losing
    // it. Every word is set, including those outside the range, so that an earlier highlight
    // disappears.
    const bool any = has_selection() && wm_state.focus == this;
    for (int32_t l = 0; l < line_count(); ++l) {
        for (int32_t w = 0; w < words_in_line(l); ++w) {
            TEXT_BOX_WORD* word = word_at(l, w);
            if (word == nullptr)
                continue;
            const bool after_start =
                any && (l > selection_start.line || (l == selection_start.line && w >= selection_start.word));
            const bool before_end =
                any && (l < selection_end.line || (l == selection_end.line && w <= selection_end.word));
            if (!after_start || !before_end) {
                word->set_selected(-1, -1);
                continue;
            }
            // Only the first and last selected words are marked in part; those between are marked
            // over their full width.
            const int32_t from = (l == selection_start.line && w == selection_start.word) ? selection_start.pixel : 0;
            const int32_t to = (l == selection_end.line && w == selection_end.word) ? selection_end.pixel : word->width;
            word->set_selected(clamp16(from), clamp16(to));
        }
    }
}

void TEXT_BOX_BASE::select_all()
{
    if (line_count() == 0)
        return;
    const LOC from = line_start(0);
    const LOC to = line_end(line_count() - 1);
    // Equal positions mean an empty text, which has nothing to select.
    if (loc_position(from) >= loc_position(to)) {
        clear_selection();
        return;
    }
    selection_start = from;
    selection_end = to;
    active_end_is_start = 0;
    show_caret(false);
    set_caret(to);
    apply_highlight();
}

bool TEXT_BOX_BASE::all_selected()
{
    int32_t from = 0, to = 0;
    return selection_range(&from, &to) && from == loc_position(line_start(0)) &&
           to == loc_position(line_end(line_count() - 1));
}

// ---- Editing ---------------------------------------------------------------------------------

bool TEXT_BOX_BASE::allowed_character(uint8_t c) const
{
    // The list governs the line feed too: Enter adds a line in a box with a list only if the list
    // holds '\n'.
    return !has_allowed || (c != 0 && std::memchr(allowed.data(), c, allowed.size()) != nullptr);
}

// Must run before the text changes. A position of -1 means the text is newer than the list, so it
// is added. Otherwise the text equals the entry at that position: the entry stays as the step to
// return to and the ones after it, open to redo until now, are dropped. With A, B, C at position
// 1, an edit leaves A, B.
void TEXT_BOX_BASE::record_undo()
{
    if (undo_position == -1) {
        undo_list.push_back(text);
        return;
    }
    undo_list.resize(std::size_t(undo_position) + 1);
    undo_position = -1;
}

void TEXT_BOX_BASE::changed(int32_t caret_at)
{
    // The caret comes as a text position because the layout voids every LOC. The callback runs
    // last, when text, lines and caret agree again.
    layout();
    set_caret(loc_of_position(caret_at));
    show_caret(true);
    if (flag(TEXT_BOX_REPORT_CHANGES))
        call_event_callback(this, true);
}

void TEXT_BOX_BASE::replace_range(int32_t from, int32_t to, const std::string& with, bool record)
{
    // Replaces [from, to) and puts the caret behind the new text: "x" over 3 to 6 of "abcdefgh"
    // gives "abcxgh" with the caret at 4. An equal pair of positions inserts, an empty text
    // deletes.
    from = std::clamp<int32_t>(from, 0, int32_t(text.size()));
    to = std::clamp<int32_t>(to, from, int32_t(text.size()));
    if (record)
        record_undo();
    text.replace(std::size_t(from), std::size_t(to - from), with);
    changed(from + int32_t(with.size()));
}

void TEXT_BOX_BASE::type_character(uint8_t c)
{
    if (!allowed_character(c))
        return;
    int32_t from = caret_position(), to = from;
    if (from < 0)
        from = to = int32_t(text.size());
    selection_range(&from, &to);
    // The limit is judged without the selected part, which the new character replaces. A full box
    // of 5 with 2 selected has 3 left and accepts it.
    if (int32_t(text.size()) - (to - from) >= maximum_length)
        return;
    replace_range(from, to, std::string(1, char(c)), true);
}

void TEXT_BOX_BASE::delete_character(bool forward)
{
    int32_t from = 0, to = 0;
    // With a selection both keys delete just that. Otherwise Delete takes the character at the
    // caret and Backspace the one before it; at the text's ends the range falls outside and
    // nothing happens.
    if (!selection_range(&from, &to)) {
        const int32_t at = caret_position();
        if (at < 0)
            return;
        from = forward ? at : at - 1;
        to = from + 1;
        if (from < 0 || to > int32_t(text.size()))
            return;
    }
    replace_range(from, to, std::string(), true);
}

std::string TEXT_BOX_BASE::clipboard_filter(const std::string& source) const
{
    // Used for copying and pasting alike. "a\r\nb\rc" becomes "a\nb\nc"; other control characters,
    // the tab among them, are dropped. The unsigned comparison keeps bytes from 128 up.
    std::string kept;
    kept.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\r') {
            // A line end written as CR LF (or a lone CR) is one line feed.
            kept.push_back('\n');
            if (i + 1 < source.size() && source[i + 1] == '\n')
                ++i;
        } else if (c == '\n' || uint8_t(c) >= 32) {
            kept.push_back(c);
        }
    }
    // A box that reads tags keeps them as they are. A plain box would show a colour tag as
    // ordinary text, so that kind is left out while other complete tags are copied whole.
    if (!flag(TEXT_BOX_PLAIN))
        return kept;
    std::string plain;
    TAG_FINDER finder{kept};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] != '<') {
            plain.push_back(kept[i]);
            continue;
        }
        std::size_t colon = 0, hash = 0, close = 0;
        if (!finder.find(i, &colon, &hash, &close))
            break;
        if (!same_ignoring_case(kept.substr(colon + 1, hash - colon - 1), "colour"))
            plain.append(kept, i, close - i + 1);
        i = close;
    }
    return plain;
}

void TEXT_BOX_BASE::copy_selection(bool cut)
{
    int32_t from = 0, to = 0;
    // A password's text is not put on the clipboard, neither by copy nor by cut.
    if (flag(TEXT_BOX_PASSWORD) || !selection_range(&from, &to))
        return;
    set_clipboard_text(clipboard_filter(text.substr(std::size_t(from), std::size_t(to - from))).c_str());
    if (cut)
        replace_range(from, to, std::string(), true);
}

void TEXT_BOX_BASE::paste()
{
    int32_t from = caret_position(), to = from;
    if (from < 0)
        from = to = int32_t(text.size());
    selection_range(&from, &to);
    // What is selected makes room: a limit of 20, a text of 18 and 5 selected leave 7. A paste
    // longer than that is refused as a whole below, not shortened.
    const int32_t room = maximum_length - int32_t(text.size()) + (to - from);
    if (room <= 0)
        return;
    char* read = static_cast<char*>(std::malloc(PASTE_READ_LIMIT));
    if (read == nullptr)
        return;
    read[0] = '\0';
    const bool got = get_clipboard_text(PASTE_READ_LIMIT, read);
    std::string pasted = got ? clipboard_filter(read) : std::string();
    std::free(read);
    if (has_allowed) {
        // A character the box does not allow is dropped: a stand-in for it
        // would itself not be allowed.
        pasted.erase(std::remove_if(pasted.begin(), pasted.end(),
                                    [this](char c) { return !allowed_character(uint8_t(c)); }),
                     pasted.end());
    }
    if (pasted.empty() || int32_t(pasted.size()) > room)
        return;
    replace_range(from, to, pasted, true);
}

void TEXT_BOX_BASE::undo()
{
    if (undo_position == 0 || undo_list.empty())
        return;
    // The first undo after an edit adds the current text, so that redo can return to it, and goes
    // to the entry before. With A in the list and B shown, the list becomes A, B at position 0 and
    // A is shown. Position 0 is the oldest entry, where undo stops.
    if (undo_position == -1) {
        undo_list.push_back(text);
        undo_position = int32_t(undo_list.size()) - 2;
    } else {
        --undo_position;
    }
    text = undo_list[std::size_t(undo_position)];
    changed(int32_t(text.size()));
}

void TEXT_BOX_BASE::redo()
{
    if (undo_position == -1)
        return;
    ++undo_position;
    text = undo_list[std::size_t(undo_position)];
    // Back at the newest text, its entry is removed and the position set to -1, as before the
    // first undo. Left in place, it would be recorded a second time by the next edit.
    if (undo_position == int32_t(undo_list.size()) - 1) {
        undo_list.pop_back();
        undo_position = -1;
    }
    changed(int32_t(text.size()));
}

void TEXT_BOX_BASE::submit()
{
    // Set only during the callback, so the handler can tell Enter from a reported change. The
    // handler must leave the box alive, since its members are written right after. The text sent
    // becomes the new start: undo does not reach behind it.
    enter_pressed = 1;
    call_event_callback(this, true);
    enter_pressed = 0;
    undo_list.clear();
    undo_position = -1;
}

bool TEXT_BOX_BASE::action_available(int32_t action)
{
    const bool editable = flag(TEXT_BOX_EDITABLE);
    const bool password = flag(TEXT_BOX_PASSWORD);
    switch (action) {
    case TEXT_BOX_UNDO:
        return editable && !undo_list.empty() && undo_position != 0;
    case TEXT_BOX_REDO:
        return editable && !undo_list.empty() && undo_position != -1;
    case TEXT_BOX_CUT:
        return editable && has_selection() && !password;
    case TEXT_BOX_COPY:
        return has_selection() && !password;
    case TEXT_BOX_PASTE: {
        if (!editable)
            return false;
        // Two bytes are enough to see whether there is text to paste, without reading it all.
        char probe[2] = {0, 0};
        return get_clipboard_text(int32_t(sizeof probe), probe) && probe[0] != '\0';
    }
    case TEXT_BOX_SELECT_ALL:
        return flag(TEXT_BOX_SELECTABLE) && !all_selected();
    default:
        return false;
    }
}

void TEXT_BOX_BASE::run_action(int32_t action)
{
    // The flags are checked here as well because the keyboard shortcuts come straight here without
    // asking action_available().
    const bool editable = flag(TEXT_BOX_EDITABLE);
    switch (action) {
    case TEXT_BOX_UNDO:
        if (editable)
            undo();
        break;
    case TEXT_BOX_REDO:
        if (editable)
            redo();
        break;
    case TEXT_BOX_CUT:
        if (editable)
            copy_selection(true);
        break;
    case TEXT_BOX_COPY:
        copy_selection(false);
        break;
    case TEXT_BOX_PASTE:
        if (editable)
            paste();
        break;
    case TEXT_BOX_SELECT_ALL:
        if (flag(TEXT_BOX_SELECTABLE))
            select_all();
        break;
    default:
        break;
    }
}

// The `box` is what open_menu() gave each item as its data: the text box itself.
int32_t TEXT_BOX_BASE::menu_item_chosen(WM_SCREEN_OBJECT*, void* box, int32_t action)
{
    if (box != nullptr)
        static_cast<TEXT_BOX_BASE*>(box)->run_action(action);
    return 0;
}

void TEXT_BOX_BASE::open_menu(int32_t at_x, int32_t at_y)
{
    auto menu_style = [this](const char* style_name) { return style(style_name, false); };
    // Not persistent: the menu is deleted when it closes. It is the box's
    // popup, so it goes with the box.
    auto* menu = new (std::nothrow) WM_FLOATING_MENU(
        menu_style("FLOATING_MENU_TITLE"), nullptr, clamp16(at_x), clamp16(at_y), menu_style("FLOATING_MENU_POPUP"),
        menu_style("FLOATING_MENU_ITEM"), menu_style("FLOATING_MENU_ITEM_ALTERNATE"), false, false,
        menu_style("FLOATING_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
    if (menu == nullptr)
        return;
    static const struct {
        int32_t action;
        bool separator_before;
        const char* text;
    } entries[] = {
        {TEXT_BOX_UNDO, false, "Undo"},  {TEXT_BOX_REDO, false, "Redo"},
        {TEXT_BOX_CUT, true, "Cut"},     {TEXT_BOX_COPY, false, "Copy"},
        {TEXT_BOX_PASTE, false, "Paste"}, {TEXT_BOX_SELECT_ALL, true, "Select All"},
    };
    for (const auto& entry : entries) {
        // Items are enabled or disabled once, as things stand when the menu opens.
        WM_BUTTON* item = menu->add_item(menu_item_chosen, this, entry.action, entry.separator_before, entry.text);
        if (item != nullptr && !action_available(entry.action))
            item->set_enabled(false);
    }
    wm_add_popup(menu, this, false);
    menu->reset();
    menu->show(true);
}

// ---- Input -----------------------------------------------------------------------------------

void TEXT_BOX_BASE::handle_keys()
{
    // Expects the key queue to be open, as monitor() and nobody else here calls it. Handles one
    // key a call: moving and deleting keys by last_key, the rest by the waiting character, which
    // is only looked at here. Shift matters only in a box that can be selected.
    const int32_t key = last_key;
    const uint8_t waiting = key_queue_count() > 0 ? key_queue[0] : 0;
    const bool shift = shift_held() && flag(TEXT_BOX_SELECTABLE);
    const bool control = control_held();
    const bool editable = flag(TEXT_BOX_EDITABLE);

    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END: {
        // Marks the key as used, even when the caret cannot move, so that nothing handling
        // last_key later acts on it.
        last_key = -1;
        if (caret.word == -1)
            return;
        const bool towards_start = key == VK_LEFT || key == VK_UP || key == VK_HOME;
        LOC to = caret;
        if (!shift && has_selection()) {
            // Collapses to the end the key points at, without moving further.
            to = towards_start ? selection_start : selection_end;
            clear_selection();
            set_caret(to);
            show_caret(editable);
            return;
        }
        bool moved = false;
        switch (key) {
        case VK_LEFT:
        case VK_RIGHT:
            moved = control ? word_step(&to, key == VK_RIGHT) : (key == VK_RIGHT ? step_right(&to) : step_left(&to));
            break;
        case VK_UP:
        case VK_DOWN:
            moved = line_step(&to, key == VK_DOWN);
            break;
        case VK_HOME:
            to = control ? line_start(0) : line_start(caret.line);
            moved = true;
            break;
        default:
            to = control ? line_end(line_count() - 1) : line_end(caret.line);
            moved = true;
            break;
        }
        if (!moved)
            return;
        if (shift) {
            extend_selection(to);
        } else {
            show_caret(false);
            set_caret(to);
            show_caret(editable);
        }
        return;
    }
    case VK_BACK:
    case VK_DELETE:
        last_key = -1;
        // Backspace also stands in the queue as character 8; it is taken out so that the next call
        // does not meet it again.
        if (key == VK_BACK && waiting == 8)
            get_next_key();
        if (editable)
            delete_character(key == VK_DELETE);
        return;
    default:
        break;
    }
    if (waiting == 0)
        return;
    get_next_key();
    if (waiting == '\n' || waiting == '\r') {
        // A box that cannot be edited leaves last_key as it is, so Enter still reaches the dialog.
        if (!editable)
            return;
        // Enter is this box's: the dialog around it must not act on it too.
        if (last_key == VK_RETURN)
            last_key = -1;
        if (flag(TEXT_BOX_ENTER_SUBMITS))
            submit();
        else if (flag(TEXT_BOX_MULTI_LINE))
            type_character('\n');
        return;
    }
    const uint8_t letter = uint8_t(std::tolower(waiting));
    if (control && letter >= 'a' && letter <= 'z') {
        // Shortcuts answer the left Control key only; Control with any other
        // letter is someone else's shortcut, never text.
        if (!left_control_held())
            return;
        switch (letter) {
        case 'a':
            run_action(TEXT_BOX_SELECT_ALL);
            break;
        case 'c':
            run_action(TEXT_BOX_COPY);
            break;
        case 'v':
            run_action(TEXT_BOX_PASTE);
            break;
        case 'x':
            run_action(TEXT_BOX_CUT);
            break;
        case 'z':
            run_action(is_key_down(VK_SHIFT) ? TEXT_BOX_REDO : TEXT_BOX_UNDO);
            break;
        default:
            break;
        }
        return;
    }
    if (waiting >= 32 && editable)
        type_character(waiting);
}

void TEXT_BOX_BASE::handle_mouse(bool inside_text)
{
    const bool left = (mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    const bool right = (mouse_buttons & MOUSE_BUTTON_RIGHT) != 0;
    // True only in the pass where the button went down; monitor() stores the old state after this
    // call. A press with Shift extends the selection, any other starts anew with the caret at the
    // point.
    const bool fresh_left = left && !left_was_down;
    if (fresh_left && !left_press_outside) {
        if (shift_held() && flag(TEXT_BOX_SELECTABLE) && caret.word != -1) {
            extend_selection(loc_at_point(mouse_x, mouse_y));
        } else {
            clear_selection();
            show_caret(false);
            set_caret(loc_at_point(mouse_x, mouse_y));
            show_caret(flag(TEXT_BOX_EDITABLE));
        }
    } else if (left && !fresh_left && !left_press_outside && flag(TEXT_BOX_SELECTABLE) &&
               (mouse_x != last_mouse_x || mouse_y != last_mouse_y)) {
        // A drag must have begun inside the text but may leave it, as loc_at_point() pulls outside
        // points back. Without movement nothing is done, so holding the button still keeps the
        // selection a press or take_focus() made.
        extend_selection(loc_at_point(mouse_x, mouse_y));
    }
    // The menu opens on releasing the right button, and only if both press and release were over
    // the text.
    if (!right && right_was_down && !right_press_outside && inside_text && flag(TEXT_BOX_MENU))
        open_menu(mouse_x, mouse_y);
}

int32_t TEXT_BOX_BASE::monitor()
{
    if (needs_layout)
        layout();
    const bool left = (mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    const bool right = (mouse_buttons & MOUSE_BUTTON_RIGHT) != 0;
    // line_width leaves out the scroll bar, so a press on the bar neither moves the caret nor
    // starts a selection.
    const bool inside_text = lines != nullptr && lines->hit_test(mouse_x, mouse_y) &&
                             mouse_x < lines->x + line_width;
    // Fixed at the moment of the press and kept until the release, so that a drag is judged by
    // where it began.
    if (left && !left_was_down)
        left_press_outside = inside_text ? 0 : 1;
    if (right && !right_was_down)
        right_press_outside = inside_text ? 0 : 1;

    // Has to run on every way out of monitor(), and after the handlers: they compare with the
    // previous pass. Left out once, a button still held would count as newly pressed.
    auto remember = [&]() {
        if (!left)
            left_press_outside = 0;
        if (!right)
            right_press_outside = 0;
        left_was_down = left ? 1 : 0;
        right_was_down = right ? 1 : 0;
        last_mouse_x = mouse_x;
        last_mouse_y = mouse_y;
        had_focus = wm_state.focus == this ? 1 : 0;
    };

    // The focus may be taken by others, so its loss is noticed by comparing with the last pass. It
    // comes before the check for a disabled or hidden box, which must lose its caret too. Only the
    // drawing is cleared; the selection stays.
    if (had_focus && wm_state.focus != this) {
        for (int32_t l = 0; l < line_count(); ++l)
            for (int32_t w = 0; w < words_in_line(l); ++w)
                if (TEXT_BOX_WORD* word = word_at(l, w))
                    word->set_selected(-1, -1);
        show_caret(false);
    }
    if (!enabled || !shown) {
        remember();
        return 0;
    }
    // The screen object's own handling goes first; a result other than 0 ends the pass before the
    // box looks at mouse or keys.
    const int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0) {
        remember();
        return result;
    }
    // Taking the focus selects the whole text, but handle_mouse() runs in the same pass, so a left
    // click on the text ends with the caret at the point. A right click leaves everything selected
    // for the menu.
    const bool pressed = (left && !left_was_down) || (right && !right_was_down);
    if (wm_state.focus != this && accepts_focus() && pressed && hit_test(mouse_x, mouse_y))
        take_focus();
    if (wm_state.focus == this) {
        handle_mouse(inside_text);
        // Keys wait while a button is held, so typing cannot rebuild the lines in the middle of a
        // drag.
        if (!left && !right) {
            open_key_queue();
            handle_keys();
            close_key_queue();
        }
    }
    if (inside_text && accepts_focus())
        set_cursor_kind(TEXT_POINTER);
    remember();
    return 0;
}
