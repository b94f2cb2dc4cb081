#include "ui/framework/hyper_text.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/message_boxes.h"
#include "ui/framework/app_hooks.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

// Pixels a word's ink may reach past its advance into the blank after it.
constexpr int8_t WORD_INK_OVERHANG = 2;

// In the order of hyper_text_style_kind.
constexpr const char* value_style_names[] = {
    "HYPER_TEXT_SCRIPT_VERY_HIGH_VALUE", "HYPER_TEXT_SCRIPT_HIGH_VALUE",     "HYPER_TEXT_SCRIPT_MEDIUM_VALUE",
    "HYPER_TEXT_SCRIPT_LOW_VALUE",       "HYPER_TEXT_SCRIPT_VERY_LOW_VALUE", "HYPER_TEXT_SCRIPT_BOLD",
};

}  // namespace

std::string plain_hyper_text(const char* text)
{
    std::string plain;
    for (const char* c = text ? text : ""; *c; ++c)
        if (*c != '<' && *c != '>')
            plain += *c;
    return plain;
}

HYPER_TEXT_BASE::HYPER_TEXT_BASE(const char* prefix, int16_t left, int16_t top, int16_t right, int16_t bottom)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), skin(&wm_skin)
{
    x = left;
    y = top;
    width = int16_t(right - left + 1);
    height = int16_t(bottom - top + 1);
    std::snprintf(name, sizeof name, "%s", prefix ? prefix : "");
    background = new (std::nothrow) WM_SCRIPT(style("HYPER_TEXT_BACKGROUND"), 0, 0, int16_t(width - 1),
                                              int16_t(height - 1), "");
    add_child(background, true);
}

// The words and tags (the second base) go first; the screen object then
// deletes the background with the labels and buttons on it.
HYPER_TEXT_BASE::~HYPER_TEXT_BASE() = default;

WM_STYLE_SET* HYPER_TEXT_BASE::style(const char* style_name)
{
    return get_style_set(name, style_name, skin, nullptr);
}

void HYPER_TEXT_BASE::set_text(const char* new_text)
{
    TAGGED_TEXT::set_text(new_text);
    layout();
}

void HYPER_TEXT_BASE::resize(int16_t new_width, int16_t new_height, bool)
{
    if (new_width == width && new_height == height)
        return;
    if (shown)
        invalidate(this);
    width = new_width;
    height = new_height;
    if (background)
        background->resize(new_width, new_height, false);
    layout();
}

namespace {

struct HYPER_TEXT_STYLES {
    HYPER_TEXT_BASE* text;
    WM_STYLE_SET* script;
    WM_STYLE_SET* button;
    WM_STYLE_SET* values[std::size(value_style_names)];
};

}  // namespace

int32_t flow_tagged_words(const TAGGED_TEXT& words, WM_SCRIPT* background, TAGGED_WORD_MAKER maker, void* context,
                          int32_t line_height, bool wraps, int32_t left, int32_t top, int32_t line_end)
{
    int32_t at_x = left;
    int32_t at_y = top;
    bool line_start = true;
    for (int32_t i = 0; i < words.word_count(); ++i) {
        const TAGGED_TEXT_WORD* word = words.word_at(i);
        if (std::strcmp(word->text, "\n") == 0) {
            if (wraps) {
                at_x = left;
                at_y += line_height;
                line_start = true;
            }
            continue;
        }
        WM_SCREEN_OBJECT* object = maker(word, context);
        if (!object)
            continue;
        // A word wider than the line goes where it is when the line holds
        // nothing yet: a new line would only leave an empty one above it.
        if (wraps && at_x + object->width > line_end && at_x > left) {
            at_x = left;
            at_y += line_height;
            line_start = true;
        }
        if (line_start && std::strcmp(word->text, " ") == 0) {
            // Only the first blank at a line's start goes.
            delete object;
            line_start = false;
            continue;
        }
        // A word is as wide as its advance and as tall as its line: the ink
        // of a last "f" or "y" reaches into the blank after it, a first "J"
        // or an accent past its left or top. A word that paints only its
        // text, and a link's caption, may draw there rather than lose that
        // ink to its own box.
        if (auto* label = dynamic_cast<WM_SCRIPT*>(object); label && label->see_through()) {
            label->draw_background = false;
            label->ink_overhang = WORD_INK_OVERHANG;
        } else if (auto* link = dynamic_cast<WM_BUTTON*>(object)) {
            link->ink_overhang = WORD_INK_OVERHANG;
        }
        object->move_to(int16_t(at_x), int16_t(at_y));
        background->add_child(object, true);
        at_x += object->width;
        line_start = false;
    }
    return at_y;
}

WM_SCREEN_OBJECT* HYPER_TEXT_BASE::make_word(const TAGGED_TEXT_WORD* word, void* context)
{
    auto* styles = static_cast<HYPER_TEXT_STYLES*>(context);
    const int32_t style_kind = word->tag ? hyper_text_style_kind(word->tag->kind) : -1;
    if (!word->tag || style_kind >= 0)
        return new (std::nothrow)
            WM_SCRIPT(style_kind >= 0 ? styles->values[style_kind] : styles->script, 0, 0, -1, -1, word->text);
    auto* button = new (std::nothrow)
        WM_BUTTON(styles->button, 0, 0, -1, -1, word->text, nullptr, nullptr, nullptr, 0, 0);
    if (button)
        styles->text->set_button_callback_info(button, word->tag);
    return button;
}

void HYPER_TEXT_BASE::layout()
{
    if (!background)
        return;
    WM_STYLE_SET* background_style = style("HYPER_TEXT_BACKGROUND");
    HYPER_TEXT_STYLES styles{this, style("HYPER_TEXT_SCRIPT"), style("HYPER_TEXT_BUTTON"), {}};
    for (std::size_t i = 0; i < std::size(value_style_names); ++i)
        styles.values[i] = style(value_style_names[i]);

    WM_SCREEN_OBJECT::unlink(background, false, true);
    int32_t line_height = 0;
    if (auto* measure = new (std::nothrow) WM_SCRIPT(styles.script, 0, 0, -1, -1, " ")) {
        line_height = measure->height;
        delete measure;
    }

    const bool wraps = (background_style->ssf_flags & SSF_WRAP_TEXT) != 0;
    const int32_t left_gap = background->left_gap, right_gap = background->right_gap;
    const int32_t top_gap = background->top_gap, bottom_gap = background->bottom_gap;
    const int32_t line_end = background->width - left_gap - right_gap;
    const int32_t top = wraps ? top_gap : top_gap + (background->height - bottom_gap - top_gap - line_height) / 2;
    const int32_t last_line =
        flow_tagged_words(*this, background, &make_word, &styles, line_height, wraps, left_gap, top, line_end);
    content_height = last_line + line_height + bottom_gap;
    background->show(true);
}

HYPER_TEXT::HYPER_TEXT(const char* prefix, int16_t left, int16_t top, int16_t right, int16_t bottom)
    : HYPER_TEXT_BASE(prefix, left, top, right, bottom)
{
}

void HYPER_TEXT::set_button_callback_info(WM_BUTTON* button, TAGGED_TEXT_TAG* tag)
{
    bind_link_button(button, tag);
}

void HYPER_TEXT::bind_link_button(WM_BUTTON* button, TAGGED_TEXT_TAG* tag)
{
    // A tag record always holds a kind and a value, so only a missing record
    // is reported.
    if (!tag) {
        system_error_msgbox("%s", "HYPER_TEXT::set_button_callback_info - invalid info1");
        return;
    }
    set_hyper_text_button_callback_info(tag, button);
}

void HYPER_TEXT::set_hyper_text_button_callback_info(TAGGED_TEXT_TAG* tag, WM_BUTTON* button)
{
    if (!tag) {
        system_error_msgbox("%s", "HYPER_TEXT::set_button_callback_info - invalid info2");
        return;
    }
    if (!button)
        return;
    const int32_t number = hyper_text_number(tag->value);
    const int32_t action = hyper_text_link_action(tag->kind, number);
    if (action == 0) {
        // A kind no link knows is damaged text: said once, and the word
        // stays a button that does nothing.
        system_error_msgbox("HYPER_TEXT::set_hyper_text_button_callback_info - invalid link info1: %s", tag->kind);
        return;
    }
    // The buttons keep the toolkit's normal click: a link acts when it is
    // clicked, never when the mouse merely passes over it.
    const bool takes_text = action == LINK_PAGE_DEFINITION || action == LINK_HELP || action == LINK_WEB_ADDRESS;
    button->event_callback = &app_global_event;
    button->user_data = reinterpret_cast<void*>(intptr_t(action));
    button->callback_code = takes_text ? 0 : number;
    button->event_mask = WM_BUTTON_EVENT_CLICK;
    if (takes_text)
        button->click_argument = reinterpret_cast<intptr_t>(tag->value);
    if (action == LINK_PLAYER || action == LINK_COACH) {
        button->click_handler = &app_global_callback;
        button->click_code = action - 1;
        button->click_argument = number;
    }
}
