/*
 * Builds a row of paging controls and turns button clicks into page changes for an owner. A click
 * reads the number typed in the entry, derives the target page, clamps and stores it, refreshes
 * the entry and the buttons, and then calls the owner's handler. The whole row is built anew at
 * construction and on each change of count, because the entry's width and digit limit come from
 * the count's text. The control pointers are replaced each time, and the new buttons need
 * update_buttons() afterwards to match the current page.
 */
#include "ui/framework/page_selector.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/wm/button.h"
#include "ui/wm/frames.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_records.h"
#include "ui/wm/style_set.h"

namespace {

// Clamping happens in 32 bits before the cast, so 100000 becomes 32767 instead of wrapping, and 0
// or a negative count becomes 1.
int16_t clamp_count(int32_t count) { return int16_t(std::clamp(count, 1, PAGE_SELECTOR_MAXIMUM_PAGES)); }

// The page entry's characters, and its behaviour: the whole page number is
// selected when the entry takes the focus, so typing replaces it.
constexpr const char* PAGE_DIGITS = "0123456789";
constexpr uint16_t PAGE_ENTRY_FLAGS = TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE;

// The decimal number at the start of the text; 0 for none, and a number
// too long for a page count stays above every count.
int32_t read_page_number(const char* text)
{
    int32_t number = 0;
    // The cap applies after each digit, so the product stays small however long the text: "99999"
    // runs 9, 99, 999, 9999, 32768. Callers can add or subtract one without overflow.
    for (const char* c = text; c != nullptr && *c >= '0' && *c <= '9'; ++c)
        number = std::min(number * 10 + (*c - '0'), PAGE_SELECTOR_MAXIMUM_PAGES + 1);
    return number;
}

}  // namespace

PAGE_SELECTOR::PAGE_SELECTOR(WM_EVENT_CALLBACK paging_handler, int16_t right, int32_t current, int32_t count,
                             void* data)
    : WM_SCREEN_OBJECT(true, paging_handler, data, 0), skin(&wm_skin)
{
    // build() reads the anchor and both numbers, so they are set before it. The count comes first
    // as the upper bound of the page: 5 of 3 becomes 3 of 3.
    right_anchor = right;
    page_count = clamp_count(count);
    current_page = int16_t(std::clamp<int32_t>(current, 1, page_count));
    build();
    update_buttons();
}

PAGE_SELECTOR::~PAGE_SELECTOR() = default;

// build() writes width and height itself from the finished row; a size set from outside would no
// longer match the controls.
void PAGE_SELECTOR::resize(int16_t, int16_t, bool) {}

const WM_STYLE_SET* PAGE_SELECTOR::style(const char* name) const
{
    // A prefixed style wins, such as "TABLE_BLANK" for "BLANK"; a skin without it falls back to
    // the plain name, one style at a time.
    if (style_prefix[0] != '\0' && skin != nullptr) {
        char key[300];
        std::snprintf(key, sizeof key, "%s_%s", style_prefix, name);
        if (const WM_STYLE_SET* found = skin->find_style_set(key))
            return found;
    }
    return get_style_set(nullptr, name, skin, nullptr);
}

const char* PAGE_SELECTOR::get_entry_text() const { return page_entry != nullptr ? page_entry->get_text() : ""; }

void PAGE_SELECTOR::set_current_page(int32_t page)
{
    current_page = int16_t(std::clamp<int32_t>(page, 1, page_count));
    char text[16];
    std::snprintf(text, sizeof text, "%d", current_page);
    // The entry is rewritten even when the page does not change, which discards typed text: 99
    // typed on page 12 of 12 turns back into 12.
    if (page_entry != nullptr)
        page_entry->set_text(text);
    update_buttons();
}

void PAGE_SELECTOR::set_page_count(int32_t count)
{
    page_count = clamp_count(count);
    // The page is lowered before build(), which prints both numbers into the new controls.
    if (current_page > page_count)
        current_page = page_count;
    build();
    update_buttons();
}

void PAGE_SELECTOR::update_buttons()
{
    // On page 1 of 1 both flags are true and all four buttons go dark. A button is touched only
    // when its state disagrees with the flag.
    const bool on_first = current_page <= 1, on_last = current_page >= page_count;
    for (WM_BUTTON* button : {first_button, back_button}) {
        if (button != nullptr && button->enabled == on_first)
            button->set_enabled(!on_first);
    }
    for (WM_BUTTON* button : {next_button, last_button}) {
        if (button != nullptr && button->enabled == on_last)
            button->set_enabled(!on_last);
    }
}

WM_BUTTON* PAGE_SELECTOR::add_paging_button(const char* style_name, const char* caption, int32_t code,
                                            int32_t* row_x)
{
    // The rectangle passed is empty, its right edge one short of its left. The width the button
    // ends up with is read back to advance row_x, so the next control starts where this one stops.
    auto* button = new WM_BUTTON(style(style_name), clamp16(*row_x), 0, clamp16(*row_x - 1), -1, caption, nullptr,
                                 paging_button_clicked, this, code, WM_BUTTON_EVENT_CLICK);
    row->add_child(button, false);
    *row_x += button->width;
    return button;
}

void PAGE_SELECTOR::build()
{
    // How far the owner has moved the selector since the last build; placed_x and placed_y are
    // overwritten further down, so this has to be read first.
    const int32_t shift_x = built ? x - placed_x : 0, shift_y = built ? y - placed_y : 0;
    // The old row is removed with destroy set; the old control pointers must not be used until
    // they are assigned again below.
    if (row != nullptr)
        WM_SCREEN_OBJECT::remove_child(row, true, false);
    row = new WM_SCRIPT(style("BLANK"), 0, 0, -1, -1, "");
    // The row is a plain holder: shown whatever its style says, or its
    // controls would never be drawn.
    row->shown = 1;
    int32_t row_x = 0;
    first_button = add_paging_button("PAGE_SELECTOR_FIRST_PAGE_BUTTON", "|<", PAGE_SELECTOR_FIRST, &row_x);
    back_button = add_paging_button("PAGE_SELECTOR_PAGE_BACK_BUTTON", "<", PAGE_SELECTOR_BACK, &row_x);
    page_label = new WM_SCRIPT(style("PAGE_SELECTOR_CURRENT_PAGE_LABEL"), clamp16(row_x), 0, clamp16(row_x - 1), -1,
                               "Page");
    row->add_child(page_label, false);
    row_x += page_label->width;

    char count_text[16];
    std::snprintf(count_text, sizeof count_text, "%d", page_count);
    char page_text[16];
    std::snprintf(page_text, sizeof page_text, "%d", current_page);
    char entry_name[300];
    std::snprintf(entry_name, sizeof entry_name, "%s%sPAGE_SELECTOR_PAGE", style_prefix,
                  style_prefix[0] != '\0' ? "_" : "");
    // The entry is as wide as the count's text plus 3 pixels and as tall as
    // one line of its words inside its background's borders; it takes as
    // many digits as the count has.
    const WM_STYLE_SET* entry_background = get_style_set(entry_name, "TEXT_BOX_BACKGROUND", skin, nullptr);
    const WM_STYLE_SET* entry_word = get_style_set(entry_name, "TEXT_BOX_WORD", skin, nullptr);
    int32_t line_height = 0;
    {
        // A temporary word is laid out only to learn the line height and is gone at the end of the
        // block.
        TEXT_BOX_WORD blank(entry_word, -1, -1, " ");
        line_height = blank.height;
    }
    const int32_t entry_width = wm_styled_text_width(count_text, entry_word, &screen_image) + 3;
    const int32_t entry_height = std::max<int32_t>(entry_background->border_top_gap, 0) + line_height +
                                 std::max<int32_t>(entry_background->border_bottom_gap, 0);
    page_entry = new TEXT_BOX_BASE(skin, clamp16(row_x), 0, clamp16(row_x + entry_width - 1), clamp16(entry_height - 1),
                                   page_text, int32_t(std::strlen(count_text)), PAGE_DIGITS, PAGE_ENTRY_FLAGS,
                                   entry_name, nullptr, nullptr, 0);
    row->add_child(page_entry, false);
    row_x += page_entry->width;

    char of_text[24];
    std::snprintf(of_text, sizeof of_text, "of %d", page_count);
    count_label = new WM_SCRIPT(style("PAGE_SELECTOR_NUM_PAGES_LABEL"), clamp16(row_x), 0, clamp16(row_x - 1), -1,
                                of_text);
    row->add_child(count_label, false);
    row_x += count_label->width;
    next_button = add_paging_button("PAGE_SELECTOR_PAGE_NEXT_BUTTON", ">", PAGE_SELECTOR_NEXT, &row_x);
    last_button = add_paging_button("PAGE_SELECTOR_LAST_PAGE_BUTTON", ">|", PAGE_SELECTOR_LAST, &row_x);

    int32_t tallest = 0;
    // The tallest height is known only once all controls exist, so centring takes a second pass:
    // in a row 20 high, a control of 14 goes to y 3.
    for (int32_t i = 0; i < row->children.count(); ++i)
        tallest = std::max<int32_t>(tallest, row->children.at(i)->height);
    // Each control stands in the middle of the row.
    for (int32_t i = 0; i < row->children.count(); ++i) {
        WM_SCREEN_OBJECT* control = row->children.at(i);
        control->move_to(control->x, clamp16((tallest - control->height) / 2));
    }
    row->width = clamp16(row_x);
    row->height = clamp16(tallest);

    // A left anchor of 0 or more wins; otherwise the right edge is fixed and inclusive. With right
    // 600, a row 150 wide starts at 451.
    placed_x = clamp16(left_anchor >= 0 ? left_anchor : right_anchor - row_x + 1);
    placed_y = clamp16(top_anchor >= 0 ? top_anchor : bottom_anchor - tallest + 1);
    built = true;
    // This marks the old rectangle, before x, y and the size change, and the call at the end marks
    // the new one; otherwise a shorter row would leave part of the old one on screen.
    if (shown)
        invalidate(this);
    x = clamp16(placed_x + shift_x);
    y = clamp16(placed_y + shift_y);
    width = row->width;
    height = row->height;
    row->move_to(x, y);
    WM_SCREEN_OBJECT::add_child(row, false);
    if (shown)
        invalidate(this);
}

int32_t PAGE_SELECTOR::paging_button_clicked(WM_SCREEN_OBJECT* button, void* data, int32_t code)
{
    auto* selector = static_cast<PAGE_SELECTOR*>(data);
    if (button == nullptr || selector == nullptr)
        return 0;
    // Back and next count from the typed number, not from current_page: 7 typed on page 2, then
    // back, gives 6. An entry without digits reads as 0, so next gives 1, and back gives -1, which
    // is clamped to 1.
    const int32_t typed = read_page_number(selector->get_entry_text());
    int32_t page = typed;
    switch (code) {
    case PAGE_SELECTOR_FIRST:
        page = 1;
        break;
    case PAGE_SELECTOR_BACK:
        page = typed - 1;
        break;
    case PAGE_SELECTOR_NEXT:
        page = typed + 1;
        break;
    case PAGE_SELECTOR_LAST:
        page = selector->page_count;
        break;
    default:
        break;
    }
    selector->set_current_page(page);
    hide_open_tool_tips();
    if (selector->event_callback == nullptr)
        return 0;
    return selector->event_callback(selector, selector->user_data, selector->callback_code);
}
