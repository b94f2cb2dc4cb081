/*
 * Implements a push button whose input and look meet in a few shared fields. monitor reads mouse
 * and keys, updates pressed, mouse_over, tracking and user_value, and calls the event, hover and
 * drag callbacks; paint_at later turns the state into colours, pictures and text. Between the two
 * stands refresh, which asks for a redraw and moves the drag ghost along. Both ways of
 * construction run init_shared before working out a size, because automatic sizes need the
 * resolved gaps and the caption. The tool tip is a separate popup object that the button creates,
 * places and deletes.
 */
#include "ui/wm/button.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "platform/draw.h"
#include "platform/fatal_error.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"
#include "platform/text_draw.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/text_edit.h"

// Borrowed pointer: a button that is destroyed while it is the target sets it back to null.
WM_SCREEN_OBJECT* wm_wheel_target = nullptr;
// Holds the kind last accepted by wm_set_pointer_kind, which compares against it to skip repeated
// cursor changes.
int32_t wm_pointer_kind = WM_POINTER_ARROW;

namespace {

// A press on a button that takes no focus ends the edit of the text field
// holding the keyboard: the field lets go first (its focus callback hears
// it, its caret goes), and the same click goes on to work the button. The
// on-screen keyboard's keys type into the field and leave it alone.
void end_text_edit_for(WM_BUTTON* button)
{
    WM_SCREEN_OBJECT* field = wm_state.focus;
    if (field == nullptr || field == button || !field->has_kind(WM_KIND_TEXT_EDIT) || button->accepts_focus() ||
        wm_keyboard_dialog != nullptr)
        return;
    // Cleared before show and the callback, so both run with the focus already gone; the local
    // copy in field is what reaches the object from here on.
    wm_state.focus = nullptr;
    if (field->shown)
        field->show(false);
    if (field->focus_callback)
        field->focus_callback(field, field->focus_data);
}

// The style's preloaded picture of each state slot, and the suffix by which
// the slot is loaded by name.
struct STATE_SLOT {
    // style_slot indexes the style's own picture array, while the position in the table is the
    // button's slot. The two differ by one at first and by more from the flashing entry on.
    int style_slot;
    const char* suffix;
    bool falls_back_to_plain;
};
// The order must follow the WM_BUTTON_IMAGE_ constants, which index state_images directly. Up and
// down alone fall back to the plain picture, and those are the two has_state_images asks for, so
// one plain picture is enough to make a picture button.
constexpr STATE_SLOT state_slots[WM_BUTTON_IMAGE_COUNT] = {
    {1, "_up", true},
    {2, "_down", true},
    {3, "_disabled", false},
    {4, "_over", false},
    {5, "_active_up", false},
    {6, "_active_down", false},
    {7, "_active_disabled", false},
    {8, "_active_over", false},
    {9, "_highlighted", false},
    {13, "_flashing", false},
    {14, "_dragging", false},
};
constexpr int style_plain_slot = 0;

// A colour with a zero top byte counts as not set: 0x00FF0000 is ignored, while 0xFF000000 is
// black and gets used.
bool visible_colour(uint32_t colour) { return (colour >> 24) != 0; }
// 255 in the byte field stands for no chosen font and becomes the -1 that the text functions take.
int font_argument(uint8_t font_id) { return font_id == 255 ? -1 : font_id; }

// Measuring can happen outside a redraw, when screen_pointer may be null; the screen image then
// takes its place.
const IMAGE* measuring_image() { return screen_pointer != nullptr ? screen_pointer : &screen_image; }

int32_t caption_width(const char* caption, uint8_t font_id, int16_t size_x, int16_t size_y)
{
    // Null and empty captions count as 0 wide, so an automatic width comes down to the two gaps.
    if (caption == nullptr || caption[0] == '\0')
        return 0;
    return text_width(measuring_image(), caption, font_argument(font_id), size_x, size_y);
}

// One piece with pixels is enough; a framed picture need not have all its pieces.
bool framed_has_pixels(const WM_FRAMED_IMAGE& framed)
{
    for (const IMAGE* piece : framed.pieces) {
        if (piece != nullptr && piece->has_pixels())
            return true;
    }
    return false;
}

// Hands over a new[] array, which the button keeps in text and frees with delete[]. Copying length
// + 1 bytes takes the terminator along.
char* copy_caption(const char* caption)
{
    const size_t length = std::strlen(caption);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy == nullptr)
        fatal_error(97);
    std::memcpy(copy, caption, length + 1);
    return copy;
}

// The button flags a style asks for.
uint32_t button_flags_of(const WM_STYLE_SET* style)
{
    struct FLAG_FROM_STYLE {
        uint32_t style_bit;
        uint32_t button_bit;
    };
    // Holds the style bits that map straight to a button bit, so a new pair needs just a line
    // here. Bits that end up in a field or in the mode are read by the constructor and
    // apply_style.
    static constexpr FLAG_FROM_STYLE from_ssf[] = {
        {SSF_LEFT_JUSTIFY_TEXT, WM_BUTTON_LEFT_JUSTIFY},
        {SSF_RIGHT_JUSTIFY_TEXT, WM_BUTTON_RIGHT_JUSTIFY},
        {SSF_TOP_ALIGN_TEXT, WM_BUTTON_TOP_ALIGN},
        {SSF_BOTTOM_ALIGN_TEXT, WM_BUTTON_BOTTOM_ALIGN},
        {SSF_DARKENED_BACKGROUND, WM_BUTTON_DARKENED},
        {SSF_HFADING, WM_BUTTON_HFADING},
        {SSF_VFADING, WM_BUTTON_VFADING},
        {SSF_USE_TEXT_COLOUR_FOR_OUTLINE, WM_BUTTON_TEXT_COLOUR_BORDER},
        {SSF_SHADOW_TEXT, WM_BUTTON_SHADOW_TEXT},
        {SSF_INSET_TEXT, WM_BUTTON_INSET_TEXT},
        {SSF_CHISELED_TEXT, WM_BUTTON_CHISELED_TEXT},
        {SSF_ICON_LEFT, WM_BUTTON_ICON_LEFT},
        {SSF_ICON_RIGHT, WM_BUTTON_ICON_RIGHT},
        {SSF_ICON_TOP, WM_BUTTON_ICON_TOP},
        {SSF_ICON_BOTTOM, WM_BUTTON_ICON_BOTTOM},
        {SSF_ICON_ATTACH_TO_TEXT, WM_BUTTON_ICON_ATTACH},
        {SSF_WRAP_TEXT, WM_BUTTON_WRAP_TEXT},
        {SSF_DONT_RESIZE_IMAGE, WM_BUTTON_DONT_RESIZE_IMAGE},
        {SSF_REFLECT_TEXT, WM_BUTTON_REFLECT_TEXT},
    };
    static constexpr FLAG_FROM_STYLE from_ssef[] = {
        {0x4, WM_BUTTON_LEFT_ARROW},  {0x8, WM_BUTTON_RIGHT_ARROW},
        {0x10, WM_BUTTON_UP_ARROW},   {0x20, WM_BUTTON_DOWN_ARROW},
        {0x1, WM_BUTTON_INVERT_VFADING_ON_PRESS}, {0x100, WM_BUTTON_HIT_BY_RECTANGLE},
    };
    uint32_t flags = 0;
    for (const FLAG_FROM_STYLE& entry : from_ssf) {
        if (style->ssf_flags & entry.style_bit)
            flags |= entry.button_bit;
    }
    for (const FLAG_FROM_STYLE& entry : from_ssef) {
        if (style->ssef_flags & entry.style_bit)
            flags |= entry.button_bit;
    }
    // Needs a drawn border as well as a stated direction. The flag makes paint_at keep the bevel
    // as it is and not sink it on a press.
    if ((style->ssf_flags & SSF_DRAW_BORDER) && (style->ssf_flags & (SSF_INDENT_BORDER | SSF_OUTSTANDING_BORDER)))
        flags |= WM_BUTTON_FIXED_BORDER;
    return flags;
}

// These three bits of ssef_flags have no button flag: the first sets indent_when_active, the other
// two choose the mode.
constexpr uint32_t ssef_indent_when_active = 0x2;
constexpr uint32_t ssef_auto_depress = 0x40;
constexpr uint32_t ssef_auto_activate = 0x80;

// The button's flags as the label's, for placing its text and icon.
uint32_t label_flags_of(uint32_t flags)
{
    // Starts from nothing, so button flags without a label counterpart are dropped.
    uint32_t label = 0;
    if (flags & WM_BUTTON_LEFT_JUSTIFY)
        label |= WM_SCRIPT_LEFT_JUSTIFY;
    if (flags & WM_BUTTON_RIGHT_JUSTIFY)
        label |= WM_SCRIPT_RIGHT_JUSTIFY;
    if (flags & WM_BUTTON_TOP_ALIGN)
        label |= WM_SCRIPT_TOP_ALIGN;
    if (flags & WM_BUTTON_BOTTOM_ALIGN)
        label |= WM_SCRIPT_BOTTOM_ALIGN;
    // Icon placement: the button's 0x20000..0x200000 are the label's
    // 0x2000..0x20000.
    label |= (flags >> 4) & (WM_SCRIPT_ICON_LEFT | WM_SCRIPT_ICON_RIGHT | WM_SCRIPT_ICON_TOP |
                             WM_SCRIPT_ICON_BOTTOM | WM_SCRIPT_ICON_ATTACH);
    if (flags & WM_BUTTON_ICON_TAKES_TEXT_ROOM)
        label |= WM_SCRIPT_ICON_TAKES_TEXT_ROOM;
    return label;
}

// Keeps a rectangle on the screen: moved left or up to fit, never to a
// negative coordinate.
void keep_on_screen(int32_t* left, int32_t* top, int32_t w, int32_t h)
{
    *left = std::max(0, std::min(*left, int32_t(screen_image.width) - w));
    *top = std::max(0, std::min(*top, int32_t(screen_image.height) - h));
}

// The built-in tip style used before a skin has named "HINT".
const WM_STYLE_SET* built_in_tip_style()
{
    // Made on the first call and kept for the rest of the run. Callers share the one object, hence
    // the const result.
    static WM_STYLE_SET* style = [] {
        auto* made = new WM_STYLE_SET;
        made->shading_type = 3;
        made->fg_colour = 0xFF000000u;
        made->bg_colour = 0xFFFFD000u;
        made->fading_colour = 0xFFFF0000u;
        made->ssf_flags = 0x10B;
        made->shading_flags = 15;
        made->visible = 1;
        return made;
    }();
    return style;
}

}  // namespace

// Asked each time set_tool_tip builds a tip, so a tip made before the skin is loaded starts from
// the built-in style and a later one from the skin's.
const WM_STYLE_SET* wm_tool_tip_style()
{
    if (!wm_skin_loaded)
        return built_in_tip_style();
    static int32_t cached = -1;
    return get_style_set(nullptr, "HINT", &wm_skin, &cached);
}

bool wm_set_pointer_kind(int32_t kind)
{
    // Values outside -1 to 6 are refused with nothing changed. -1 reaches set_mouse_cursor as 255.
    if (kind < -1 || kind > 6)
        return false;
    if (kind == wm_pointer_kind)
        return true;
    wm_pointer_kind = kind;
    return set_mouse_cursor(kind == -1 ? uint8_t(255) : uint8_t(kind), false);
}

void wm_set_wheel_target(WM_SCREEN_OBJECT* object)
{
    // Steps collected for the previous target are dropped, so the new one does not react to a turn
    // made before.
    wheel_steps = 0;
    wm_wheel_target = object;
}

// ---- Construction ------------------------------------------------------------------

WM_BUTTON::WM_BUTTON(const WM_STYLE_SET* style, int16_t left, int16_t top, int16_t right, int16_t bottom,
                     const char* caption, const char* tool_tip_text, WM_EVENT_CALLBACK callback, void* data,
                     int32_t code, uint8_t mask)
    : WM_SCREEN_OBJECT(style != nullptr && style->visible != 0, callback, data, code), event_mask(mask)
{
    // Font, gaps and spacing must be in place before init_shared, which replaces gaps of -1 by the
    // frame thickness, and before the caption is measured.
    if (style != nullptr) {
        frame_style = style->shading_type;
        font_id = style->font_id;
        font_x_size = style->font_x_sz;
        font_y_size = style->font_y_sz;
        left_gap = style->border_left_gap;
        right_gap = style->border_right_gap;
        top_gap = style->border_top_gap;
        bottom_gap = style->border_bottom_gap;
        x_spacing = style->x_spacing;
        y_spacing = style->y_spacing;
    }
    x = left;
    y = top;
    init_shared(caption);
    // Both edges are inclusive: left 10 and right 109 give 100. A right edge before the left one
    // asks for an automatic width, so gaps of 4 and a caption of 50 give 58; the height works
    // likewise with the font height.
    int32_t w = int32_t(right) - left + 1;
    int32_t h = int32_t(bottom) - top + 1;
    if (right < left)
        w = left_gap + caption_width(text, font_id, font_x_size, font_y_size) + right_gap;
    if (bottom < top)
        h = effective_font_y_size() + top_gap + bottom_gap;
    // The sums are made in 32 bits and limited here, because the fields are 16 bits wide.
    width = int16_t(std::clamp<int32_t>(w, 0, INT16_MAX));
    height = int16_t(std::clamp<int32_t>(h, 0, INT16_MAX));
    if (style != nullptr)
        apply_style(style);
    if (tool_tip_text != nullptr && tool_tip_text[0] != '\0')
        set_tool_tip(tool_tip_text);
    // Has to follow init_shared, which sets enabled to true and would undo a disabled style.
    if (style != nullptr) {
        if (style->ssf_flags & SSF_DISABLED)
            enabled = false;
        indent_when_active = (style->ssef_flags & ssef_indent_when_active) != 0;
        if (style->image_filename != nullptr)
            load_state_images(style, style->image_filename, style->image_path);
        if (visible_colour(style->underline_colour))
            outline_colour = style->underline_colour;
    }
}

// Font 255 becomes -1 for the text functions, and a height of -1 makes effective_font_y_size take
// the image's own text height.
WM_BUTTON::WM_BUTTON(int16_t left, int16_t top, int16_t right, int16_t bottom, uint32_t fill, uint32_t ink,
                     const char* caption, int32_t button_mode, uint32_t flags, uint16_t shading,
                     WM_EVENT_CALLBACK callback, void* data, int32_t code, bool visible, uint8_t mask)
    : WM_BUTTON(left, top, right, bottom, fill, ink, caption, 255, -1, -1, button_mode, flags, shading, callback,
                data, code, visible, mask)
{
}

// The one fill serves as background, active and highlight colour, so neither a press nor the
// active state changes the fill until those colours are set apart. No style is applied; flags,
// shading and mode are used as given.
WM_BUTTON::WM_BUTTON(int16_t left, int16_t top, int16_t right, int16_t bottom, uint32_t fill, uint32_t ink,
                     const char* caption, uint8_t font, int16_t size_x, int16_t size_y, int32_t button_mode,
                     uint32_t flags, uint16_t shading, WM_EVENT_CALLBACK callback, void* data, int32_t code,
                     bool visible, uint8_t mask)
    : WM_SCREEN_OBJECT(visible, callback, data, code), shading_flags(shading), background_colour(fill),
      active_colour(fill), highlight_colour(fill), text_colour(ink), mode(button_mode), button_flags(flags),
      font_id(font), font_x_size(size_x), font_y_size(size_y), event_mask(mask)
{
    x = left;
    y = top;
    init_shared(caption);
    int32_t w = int32_t(right) - left + 1;
    int32_t h = int32_t(bottom) - top + 1;
    if (right < left)
        w = left_gap + caption_width(text, font_id, font_x_size, font_y_size) + right_gap;
    if (bottom < top)
        h = effective_font_y_size() + top_gap + bottom_gap;
    width = int16_t(std::clamp<int32_t>(w, 0, INT16_MAX));
    height = int16_t(std::clamp<int32_t>(h, 0, INT16_MAX));
}

// Meant to run once per object, since it overwrites text without freeing it. frame_style and any
// gaps of the caller's own must be set beforehand.
void WM_BUTTON::init_shared(const char* caption)
{
    const int32_t thickness = wm_frame_thickness(frame_style);
    if (left_gap == -1)
        left_gap = int16_t(thickness);
    if (right_gap == -1)
        right_gap = int16_t(thickness);
    if (top_gap == -1)
        top_gap = int16_t(thickness);
    if (bottom_gap == -1)
        bottom_gap = int16_t(thickness);
    // Taken from the gaps, so this must come after they are resolved. With a frame thickness of 2
    // and nothing set, gaps and spacings are all 2.
    if (x_spacing == -1)
        x_spacing = left_gap;
    if (y_spacing == -1)
        y_spacing = top_gap;
    // -1 means that no press or hover is in progress; monitor and update_tool_tip test for it.
    press_x = press_y = hover_x = hover_y = -1;
    hot_key = -1;
    right_button_drags = true;
    // Selects the bit of wm_state.blink_flags that process_events follows for the flashing
    // caption.
    blink_mask = 0x20;
    enabled = true;
    kind |= WM_KIND_BUTTON;
    text = copy_caption(caption != nullptr ? caption : "");
}

void WM_BUTTON::set_left_gap(int16_t gap)
{
    // Just the drawing follows; a width worked out from the old gap stays as it was.
    left_gap = gap;
    invalidate(this);
}

void WM_BUTTON::set_style_flags(uint32_t flags)
{
    // Replaces the whole flag word, including the flags apply_style derived from a style.
    set_value_and_redraw(this, &button_flags, flags);
}

void WM_BUTTON::apply_style(const WM_STYLE_SET* style)
{
    button_flags = button_flags_of(style);
    if (style->ssf_flags & SSF_DRAW_BORDER) {
        // Whether the bevel starts sunken depends on SSF_INDENT_BORDER alone, whatever the style's
        // shading flags say.
        shading_flags = uint16_t(style->shading_flags & ~WM_FRAME_SUNKEN);
        if (style->ssf_flags & SSF_INDENT_BORDER)
            shading_flags |= WM_FRAME_SUNKEN;
    } else {
        // Zero drops the corner bits as well, and paint_at then draws no bevel and does not shift
        // the contents on a press.
        shading_flags = 0;
    }
    // Auto-activate wins when both bits are set; with neither, the mode stays as it was.
    if (style->ssef_flags & ssef_auto_activate)
        mode = WM_BUTTON_MODE_AUTO_ACTIVATE;
    else if (style->ssef_flags & ssef_auto_depress)
        mode = WM_BUTTON_MODE_AUTO_DEPRESS;
    background_colour = style->bg_colour;
    text_colour = style->fg_colour;
    // Falls back to the new background, so the active state does not keep a colour from a style
    // applied earlier.
    active_colour = visible_colour(style->active_colour) ? style->active_colour : style->bg_colour;
    // A colour the style leaves unset keeps its present value, so a second style can be laid over
    // a first.
    auto take = [](uint32_t* field, uint32_t value) {
        if (visible_colour(value))
            *field = value;
    };
    take(&active_text_colour, style->active_text_colour);
    take(&highlight_colour, style->highlight_colour);
    take(&highlight_text_colour, style->highlight_text_colour);
    take(&fading_colour, style->fading_colour);
    take(&mouse_over_colour, style->mouse_over_colour);
    take(&mouse_over_text_colour, style->mouse_over_text_colour);
    take(&flashing_text_colour, style->flashing_text_colour);
    take(&disabled_colour, style->disabled_colour);
    take(&disabled_text_colour, style->disabled_text_colour);
    take(&colour, style->shading_base_colour);
}

WM_BUTTON::~WM_BUTTON()
{
    // Comes first, while text and tool tip still exist for the callback to use.
    if (report_leave_on_destroy && hover_callback != nullptr && mouse_over)
        hover_callback(this, false, hover_value1, hover_value2);
    // Takes the tip out of the popup list and deletes it, so the list keeps no entry for it.
    set_tool_tip(nullptr);
    delete[] text;
    text = nullptr;
    if (popup_entry)
        wm_remove_popup(nullptr, this, false);
    clear_state_images();
    if (wm_wheel_target == this)
        wm_wheel_target = nullptr;
}

int32_t WM_BUTTON::effective_font_y_size() const
{
    return font_y_size == -1 ? measuring_image()->text_height : font_y_size;
}

// ---- Owner's operations ------------------------------------------------------------

void WM_BUTTON::refresh()
{
    // A hidden button stays hidden: a new caption or state must not show it.
    if (!shown)
        return;
    show(false);
    // The ghost lies apart from the button's own rectangle and has to be invalidated separately.
    if (dragging)
        move_ghost();
}

void WM_BUTTON::move_ghost()
{
    // The old place is marked before the coordinates change, or a trail would stay on the screen.
    // No ghost means that both are -1, since one alone can be -1 at the screen's edge.
    if (ghost_x != -1 || ghost_y != -1)
        wm_invalidate_rect(ghost_x, ghost_y, ghost_x + width - 1, ghost_y + height - 1, nullptr);
    if (!dragging) {
        ghost_x = ghost_y = -1;
        return;
    }
    // grab_x is the button's edge minus the press point, so the same spot stays under the mouse: a
    // button at 100 pressed at 130 gives -30, and a mouse at 200 puts the ghost at 170.
    ghost_x = int16_t(mouse_x + grab_x);
    ghost_y = int16_t(mouse_y + grab_y);
    wm_invalidate_rect(ghost_x, ghost_y, ghost_x + width - 1, ghost_y + height - 1, nullptr);
}

void WM_BUTTON::set_hot_key(int32_t virtual_key)
{
    hot_key = virtual_key;
    // Forgets the old key's state; otherwise monitor would take the new key, being up, for a
    // release and make a click of it.
    hot_key_was_down = false;
}

bool WM_BUTTON::set_text(const char* caption, bool widen)
{
    if (caption == nullptr)
        return false;
    refresh();
    // Copied before the old text is freed, so the caption may point into the button's own text.
    char* copy = copy_caption(caption);
    delete[] text;
    text = copy;
    if (widen) {
        // The button can only grow here: gaps of 4 and a text of 60 ask for 69, which widens a
        // button of 60 and leaves one of 80 alone.
        const int32_t wanted = left_gap + text_width(measuring_image(), text, -1, -1, -1) + right_gap + 1;
        if (wanted > width)
            resize(int16_t(std::min<int32_t>(wanted, INT16_MAX)), height, true);
    }
    return true;
}

void WM_BUTTON::set_text_clipped(const char* caption)
{
    if (caption == nullptr)
        return;
    char* copy = copy_caption(caption);
    size_t length = std::strlen(copy);
    // The loop cuts one char from the end and measures again until the rest fits; a width of 100
    // with gaps of 4 leaves room for 92. With no room at all the caption ends up empty.
    const int32_t room = width - left_gap - right_gap;
    while (length > 0 && caption_width(copy, font_id, font_x_size, font_y_size) > room)
        copy[--length] = '\0';
    refresh();
    delete[] text;
    text = copy;
}

void WM_BUTTON::set_tool_tip(const char* tip_text)
{
    // The old tip leaves the popup list before it is deleted. A null or empty text stops after
    // this, which is how the destructor gets rid of the tip.
    if (tool_tip != nullptr) {
        tool_tip->hide(false, false);
        wm_remove_popup(nullptr, tool_tip, false);
        delete tool_tip;
        tool_tip = nullptr;
    }
    if (tip_text == nullptr || tip_text[0] == '\0')
        return;
    tool_tip = new WM_SCRIPT(wm_tool_tip_style(), 0, 0, -5, -3, tip_text);
    // Built hidden; it shows itself when the hover has lasted.
    tool_tip->shown = 0;
    tool_tip->show_pending = 0;
    set_layer(0);
    tool_tip->set_hover(nullptr, 0, 0, this);
    tool_tip->persistent = 1;
}

void WM_BUTTON::set_enabled(bool flag)
{
    if (flag == enabled)
        return;
    enabled = flag;
    refresh();
    // monitor returns early for a disabled button, before the step that lets a normal button go,
    // so pressed is dropped here.
    if (!flag)
        pressed = false;
}

void WM_BUTTON::set_image(const IMAGE* source)
{
    // The button's own picture is its icon, placed by the icon flags beside
    // the caption (a sub-menu's arrow, a nation's flag); the state pictures
    // stay the skin's.
    if (source != nullptr && source->has_pixels())
        icon.copy_image(source);
    else
        icon.init(0, 0);
    if (shown)
        refresh();
}

void WM_BUTTON::set_line_icon(const IMAGE* source, int16_t gap)
{
    // The gap can widen the space between icon and text but not reduce it; 0 or less leaves it
    // alone.
    if (gap > 0)
        x_spacing = std::max(x_spacing, gap);
    // Uses the font height of this moment, so the font size should be set before the icon.
    wm_copy_line_icon(&icon, source, effective_font_y_size());
    if (shown)
        refresh();
}

bool WM_BUTTON::load_state_images(const WM_STYLE_SET* style, const char* image_name, const char* folder)
{
    // Old pictures go first, so after a failed load the button is drawn by fill and bevel.
    clear_state_images();
    // Pictures already built in the style are taken over, and image_name is then not looked at,
    // even if the set turns out incomplete.
    if (style != nullptr && style->state_images_built) {
        for (int slot = 0; slot < WM_BUTTON_IMAGE_COUNT; ++slot) {
            state_images[slot].copy_from(style->state_images[state_slots[slot].style_slot]);
            if (!framed_has_pixels(state_images[slot]) && state_slots[slot].falls_back_to_plain)
                state_images[slot].copy_from(style->state_images[style_plain_slot]);
        }
        return has_state_images();
    }
    if (image_name == nullptr || image_name[0] == '\0')
        return false;
    // Without a usable folder text the pictures are loaded with no cache. The choice must be
    // stored in each framed image before its load.
    IMAGE_CACHE* source = skin_folder_text_usable(folder) ? &image_cache : nullptr;
    char name[WM_SKIN_NAME_LIMIT + 32];
    for (int slot = 0; slot < WM_BUTTON_IMAGE_COUNT; ++slot) {
        WM_FRAMED_IMAGE& framed = state_images[slot];
        framed.cache = source;
        // The name "ok" is tried as ok_up, ok_down and so on; where up or down has no pixels,
        // plain ok is loaded in its place.
        std::snprintf(name, sizeof name, "%s%s", image_name, state_slots[slot].suffix);
        framed.load(name, folder, image_cache_lookup_flags);
        if (!framed_has_pixels(framed) && state_slots[slot].falls_back_to_plain)
            framed.load(image_name, folder, image_cache_lookup_flags);
    }
    return has_state_images();
}

void WM_BUTTON::clear_state_images()
{
    for (WM_FRAMED_IMAGE& framed : state_images)
        framed.clear();
}

bool WM_BUTTON::has_state_images() const
{
    // Both pictures are required, because this answer switches paint_at from fill and bevel to
    // pictures, and hit_test from the rectangle to the picture's shape.
    return framed_has_pixels(state_images[WM_BUTTON_IMAGE_UP]) &&
           framed_has_pixels(state_images[WM_BUTTON_IMAGE_DOWN]);
}

// ---- Virtual operations ------------------------------------------------------------

void WM_BUTTON::hide(bool with_popups, bool with_children)
{
    // The tip is a popup of its own. monitor stops at a hidden button before it reaches the tip,
    // so it has to be taken down here.
    if (tool_tip != nullptr) {
        tool_tip->hide(false, false);
        wm_remove_popup(nullptr, tool_tip, false);
    }
    WM_SCREEN_OBJECT::hide(with_popups, with_children);
}

int32_t WM_BUTTON::process_events(bool popups)
{
    // The caption flashes only with an alternative text. A redraw follows a change of the blink
    // bit, not each pass.
    const char* alternative = flashing_text.get_text(PARAMETER_VALUE);
    if (alternative != nullptr && alternative[0] != '\0' && shown) {
        const bool wanted = (wm_state.blink_flags & blink_mask) != 0;
        if (wanted != flashing) {
            flashing = wanted;
            refresh();
        }
    }
    return WM_SCREEN_OBJECT::process_events(popups);
}

bool WM_BUTTON::hit_test(int32_t px, int32_t py)
{
    if (!shown)
        return false;
    // Children count even where they reach outside the button's own rectangle, so they are asked
    // first.
    if (child_contains_point(px, py))
        return true;
    // Right and bottom are exclusive here: x 10 with width 100 covers 10 to 109.
    if (px < x || px >= x + width || py < y || py >= y + height)
        return false;
    // The up picture decides the shape in all states, so the sensitive area does not change under
    // the mouse when the button is pressed.
    if (has_state_images() && !(button_flags & WM_BUTTON_HIT_BY_RECTANGLE))
        return state_images[WM_BUTTON_IMAGE_UP].hit_test(px - x, py - y, width, height);
    return true;
}

bool WM_BUTTON::accepts_focus()
{
    return enabled && focusable != 0;
}

void WM_BUTTON::update_tool_tip(bool over, bool left_down)
{
    WM_SCRIPT* tip = tool_tip;
    const int32_t now = int32_t(get_clock_seconds());
    // Serves both to show the tip and to move one that is up; the list check keeps it from being
    // entered twice.
    auto put_up = [&](int32_t left, int32_t top) {
        keep_on_screen(&left, &top, tip->width, tip->height);
        // Owned by the button's area, so that area's input reaches the tip
        // and through it the button.
        if (!tip->is_in_popup_list())
            wm_add_popup(tip, this, false);
        tip->move_to(int16_t(left), int16_t(top));
        tip->show(false);
    };
    auto take_down = [&] {
        if (tip->shown)
            tip->hide(false, false);
        wm_remove_popup(nullptr, tip, false);
    };

    if (!enabled || !over) {
        if (tip->shown) {
            take_down();
            // A mouse going straight to the next button passes on its hover start, so the
            // neighbour's tip need not wait again. The hover position is handed over too, as a
            // hover_x of -1 would restart the time; the tip then follows the mouse.
            WM_SCREEN_OBJECT* under = wm_object_at(mouse_x, mouse_y);
            if (under != nullptr && under != this && under->has_kind(WM_KIND_BUTTON)) {
                auto* neighbour = static_cast<WM_BUTTON*>(under);
                neighbour->hover_start = hover_start;
                neighbour->hover_x = x;
                neighbour->hover_y = y;
            }
        }
        hover_x = hover_y = -1;
        return;
    }
    if (!tip_on_press) {
        // A held left button restarts the wait on each pass, so no tip appears during a press.
        if (hover_x == -1 || left_down) {
            if (tip->shown)
                take_down();
            hover_start = now;
            hover_x = mouse_x;
            hover_y = mouse_y;
        }
        // Counts whole seconds: a hover begun in second 100 shows the tip in second 102, so the
        // wait is between one and two seconds.
        if (!tip->shown && now > hover_start + 1) {
            put_up(hover_x, hover_y - tip->height);
        } else if (tip->shown && (mouse_x != hover_x || mouse_y != hover_y)) {
            hover_x = mouse_x;
            hover_y = mouse_y;
            put_up(hover_x, hover_y - tip->height);
        }
        return;
    }
    // This kind of tip stands centred above the button while it is pressed. On release the focus
    // goes back to where it was, if it moved meanwhile.
    if (pressed && !tip->shown) {
        saved_focus = wm_state.focus;
        put_up(x + (width - tip->width) / 2, y - tip->height);
    } else if (!pressed && tip->shown) {
        take_down();
        if (saved_focus != nullptr && wm_state.focus != saved_focus)
            wm_state.focus = saved_focus;
        saved_focus = nullptr;
    }
}

// The early steps settle what left and inside mean, so the later ones treat a key, a hover and a
// mouse press alike. Comparing left with left_was_down finds presses and releases, which is why
// each return from the drag step on records the buttons first.
int32_t WM_BUTTON::monitor()
{
    // 1. The mouse.
    bool left = (mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    const bool right = (mouse_buttons & MOUSE_BUTTON_RIGHT) != 0;
    bool inside = hit_test(mouse_x, mouse_y);
    // Kept apart because keys set inside as well; tool tip and pointer must follow the real mouse.
    const bool mouse_inside = inside;
    // In a menu no press on this button is needed: being inside with the left button held is
    // enough.
    if (menu_tracking)
        tracking = inside && left;

    // 2. Keys: a key that works the button is a press inside while held.
    if (keyboard_focus) {
        const bool return_down = is_key_down(VK_RETURN);
        const bool hot_down = hot_key != -1 && is_key_down(hot_key);
        // Return works the focused button and the default one; the hot key needs neither
        // condition.
        const bool return_works = wm_state.focus == this || default_button;
        // On the pass where the key has gone up, inside is still forced while left turns false,
        // which step 11 reads as a click. Without return_was_down the release would count only if
        // the mouse happened to be over the button.
        if (return_works && (return_down || return_was_down)) {
            inside = true;
            left = return_down;
        }
        if (hot_key != -1 && (hot_down || hot_key_was_down)) {
            inside = true;
            left = hot_down;
        }
        return_was_down = return_down;
        hot_key_was_down = hot_down;
    }

    // 3. Auto-activate: hovering holds the button.
    if (mode == WM_BUTTON_MODE_AUTO_ACTIVATE) {
        // A real press on a hovered button ends the pass here, with no event of its own.
        if (left && inside)
            return 0;
        // Entering becomes a press and leaving a release for the steps below.
        left = inside;
        pressed = inside;
    }

    // 4. Children and the click handler.
    if (const int32_t base = WM_SCREEN_OBJECT::monitor())
        return base;
    // A handler run by the call above may have hidden the button.
    if (!shown)
        return 0;

    const uint32_t now_ms = get_tick_count();
    int32_t result = 0;

    // 5. Dragging.
    if (drag_callback != nullptr) {
        // The right button can start a drag as well, if right_button_drags allows it; both use the
        // same press point.
        const bool new_press = (left && !left_was_down) || (right_button_drags && right && !right_was_down);
        const bool held = left || (right_button_drags && right);
        // press_x also marks a press in progress, so a second button going down meanwhile does not
        // move the starting point.
        if (new_press && inside && press_x == -1) {
            press_x = mouse_x;
            press_y = mouse_y;
            grab_x = int16_t(x - press_x);
            grab_y = int16_t(y - press_y);
            dragging = false;
            refresh();
        } else if (press_x != -1 && held) {
            // One pixel of movement starts the drag. The layer is saved before the button becomes
            // a popup and is set again on the drop.
            if (mouse_x != press_x || mouse_y != press_y) {
                if (!dragging) {
                    drag_layer = layer;
                    wm_add_popup(this, nullptr, false);
                    dragging = true;
                    if (drag_event_mask & WM_DRAG_BEGAN) {
                        const int32_t answer = drag_callback(this, wm_object_at(mouse_x, mouse_y), mouse_x, mouse_y,
                                                             WM_DRAG_BEGAN, drag_value1, drag_value2);
                        if (answer != 0)
                            result = answer;
                    }
                }
                // Lets the ghost follow, through refresh, while the mouse is away from the press
                // point.
                refresh();
            }
        } else if (press_x != -1 && !held) {
            refresh();
            // The button goes back to its own layer before the object under the mouse is looked
            // up, so the lookup meets the usual stacking.
            if (popup_entry) {
                wm_remove_popup(nullptr, this, false);
                set_layer(drag_layer);
            }
            WM_SCREEN_OBJECT* under = wm_object_at(mouse_x, mouse_y);
            int32_t code;
            // Judged by the release point alone: a drag that returns to the exact pixel still
            // counts as released where pressed.
            if (mouse_x == press_x && mouse_y == press_y) {
                code = WM_DRAG_RELEASED_WHERE_PRESSED;
            } else if (under == this) {
                code = WM_DRAG_DROPPED_ON_ITSELF;
            } else {
                code = WM_DRAG_DROPPED_ELSEWHERE;
                // With tracking off, step 11 makes no click of a drop elsewhere.
                tracking = false;
            }
            // The drag is over before the callback hears of it. dragging must be false by the next
            // call, or move_ghost would place a new ghost.
            press_x = press_y = -1;
            dragging = false;
            move_ghost();  // the last ghost is wiped
            if (drag_event_mask & code) {
                const int32_t answer =
                    drag_callback(this, under, mouse_x, mouse_y, code, drag_value1, drag_value2);
                if (answer != 0)
                    result = answer;
            }
        }
        // An answer other than 0 ends the pass, so no click follows. The buttons are recorded
        // first, or the next pass would see the same change again.
        if (result != 0) {
            left_was_down = left;
            right_was_down = right;
            if (!left)
                tracking = false;
            return result;
        }
    }

    // 6. The tool tip.
    if (tool_tip != nullptr)
        update_tool_tip(mouse_inside, left);

    // 7. The active state.
    if (state_query != nullptr) {
        // Kept in user_value, which paint_at reads as the active state; a redraw follows only a
        // change.
        const uint8_t active = state_query(this, state_query_value);
        if (active != user_value) {
            user_value = active;
            refresh();
        }
    }

    // 8. A disabled button takes no input; its mouse state still follows, so
    // enabling it under a held button makes no press.
    if (!enabled) {
        left_was_down = left;
        right_was_down = right;
        tracking = false;
        return 0;
    }

    // 9. Hover.
    if (inside != mouse_over) {
        mouse_over = inside;
        // Keys change inside too, so this call can come without any mouse movement.
        if (hover_callback != nullptr)
            hover_callback(this, inside, hover_value1, hover_value2);
        // Hovering asks for a redraw only if a picture, a colour or an icon would look different.
        if (framed_has_pixels(state_images[WM_BUTTON_IMAGE_OVER]) || visible_colour(mouse_over_colour) ||
            visible_colour(mouse_over_text_colour) || hover_icon.width > 0)
            refresh();
    }

    // 10. The pressed look following the mouse.
    if ((mode == WM_BUTTON_MODE_AUTO_DEPRESS || menu_tracking) && pressed != inside) {
        // In these cases pressed tells whether the button is hovered, held or not.
        pressed = inside;
        refresh();
    }

    // 11. Events.
    int32_t code = 0;
    // Auto-activate is let through without inside, because its release is the mouse leaving the
    // button.
    if ((inside || mode == WM_BUTTON_MODE_AUTO_ACTIVATE) && left != left_was_down) {
        if (left) {
            // Records that the press began here. A mouse button pressed elsewhere and released on
            // this one makes no click, while sliding off and back with it held still does.
            tracking = true;
            repeating = false;
            press_time = now_ms;
            end_text_edit_for(this);
            take_focus();
            code = WM_BUTTON_EVENT_PRESS;
        } else {
            if (tracking || menu_tracking) {
                tracking = false;
                // A press that has already repeated adds no click on release, except in a menu.
                if (menu_tracking || !repeating)
                    code = WM_BUTTON_EVENT_CLICK;
            }
            repeating = false;
            press_time = 0;
        }
    }
    if ((event_mask & WM_BUTTON_EVENT_RELEASE_OUTSIDE) && !inside && left_was_down && !left && tracking) {
        tracking = false;
        code = WM_BUTTON_EVENT_RELEASE_OUTSIDE;
    }
    if ((event_mask & WM_BUTTON_EVENT_REPEAT) && (left || mode == WM_BUTTON_MODE_AUTO_ACTIVATE) && inside &&
        (tracking || menu_tracking)) {
        // Unsigned subtraction stays right when the tick count wraps. The first repeat waits for
        // the delay and later ones for the interval, each counted from press_time, which every
        // repeat sets anew.
        const uint32_t waited = now_ms - press_time;
        if (waited > (repeating ? WM_BUTTON_REPEAT_INTERVAL_MS : WM_BUTTON_REPEAT_DELAY_MS)) {
            repeating = true;
            code = WM_BUTTON_EVENT_REPEAT;
            press_time = now_ms;
        }
    }
    if (code != 0) {
        // Set ahead of the callback, so it finds pressed in step with the mouse.
        if (mode == WM_BUTTON_MODE_NORMAL)
            pressed = left;
        // The mask holds back just the callback; the button's look changes either way.
        if (event_mask & code) {
            releasing = code == WM_BUTTON_EVENT_CLICK || code == WM_BUTTON_EVENT_RELEASE_OUTSIDE;
            // Members are used after this call, so the callback must not destroy the button.
            const int32_t answer = call_event_callback(this, true);
            releasing = false;
            // A callback answering 0 still has the event reported as handled with 1, except in a
            // menu, where 0 is passed on.
            result = answer != 0 ? answer : (menu_tracking ? 0 : 1);
        }
        // Asked again because the callback may have changed the state; the redraw below then shows
        // it without waiting a pass.
        if (state_query != nullptr)
            user_value = state_query(this, state_query_value);
        refresh();
    }
    // Covers a release outside that made no event: while held, a normal button keeps its pressed
    // look even with the mouse off it.
    if (mode == WM_BUTTON_MODE_NORMAL && pressed && !left) {
        pressed = false;
        tracking = false;
        refresh();
    }

    // 12. The pointer.
    if (main_window_handle() != nullptr && wm_page_manager != nullptr) {
        // A drag comes before hovering, since the mouse can be far from the button then. If the
        // dragging pointer cannot be set, the draggable one is requested.
        if (press_x != -1 && dragging)
            wm_page_manager->cursor_request =
                int8_t(set_mouse_cursor(WM_POINTER_DRAGGING, true) ? WM_POINTER_DRAGGING : WM_POINTER_DRAGGABLE);
        else if (mouse_inside)
            wm_page_manager->cursor_request = int8_t((left || right || pressed) ? WM_POINTER_PRESSING
                                                     : drag_callback != nullptr ? WM_POINTER_DRAGGABLE
                                                                                : WM_POINTER_HAND);
    }

    // 13. Remember the buttons.
    left_was_down = left;
    // What is remembered for the left side may stem from a key or a hover, as the next pass
    // compares the same derived value.
    right_was_down = right;
    if (!left)
        tracking = false;
    return result;
}

// ---- Painting ------------------------------------------------------------------------

void WM_BUTTON::paint()
{
    IMAGE* target = screen_pointer;
    if (target == nullptr || width <= 0 || height <= 0)
        return;
    // The clip is narrowed, not replaced, so the limits of the current redraw still hold;
    // ink_overhang lets the drawing reach past the left, top and right edges.
    const IMAGE_RECT saved = target->clip;
    target->intersect_clip(x - ink_overhang, y - ink_overhang, x + width - 1 + ink_overhang, y + height - 1);
    paint_at(x, y);
    target->clip = saved;

    // Needs the old clip back in place, as the ghost can lie outside the button.
    if (dragging)
        paint_ghost();
}

void WM_BUTTON::draw()
{
    // Asked before the base draws, to know whether paint takes care of the ghost; a translucent
    // ghost laid down twice would come out denser.
    const bool painted_here = dragging && wm_in_current_dirty_rect(this);
    WM_SCREEN_OBJECT::draw();
    // The base paints only where the redraw meets the button itself; the
    // ghost elsewhere is drawn here, clipped to the rectangle being redrawn.
    if (!dragging || painted_here || !shown || screen_pointer == nullptr || wm_state.dirty_index < 0 ||
        wm_state.dirty_index >= WM_DIRTY_CAPACITY)
        return;
    const WM_DIRTY_RECT& entry = wm_state.dirty[wm_state.dirty_index];
    // Edges are inclusive, so a ghost lying just beside the rectangle is skipped. A left of -1
    // marks an entry with nothing to redraw.
    if (entry.left == -1 || ghost_x > entry.right || ghost_y > entry.bottom || ghost_x + width - 1 < entry.left ||
        ghost_y + height - 1 < entry.top)
        return;
    const IMAGE_RECT saved = screen_pointer->clip;
    screen_pointer->intersect_clip(entry.left, entry.top, entry.right, entry.bottom);
    paint_ghost();
    screen_pointer->clip = saved;
}

// Takes the first of three looks: the drag image, the dragging state picture, or a translucent
// copy of the button itself. If an image of the button's size is not allowed, the last one is left
// out and nothing is drawn.
void WM_BUTTON::paint_ghost()
{
    IMAGE* target = screen_pointer;
    const int32_t ghost_left = ghost_x, ghost_top = ghost_y;
    if (drag_image.height > 0 && drag_image.has_pixels()) {
        drag_image.draw_to(target, int16_t(ghost_left), int16_t(ghost_top), 0);
    } else if (framed_has_pixels(state_images[WM_BUTTON_IMAGE_DRAGGING])) {
        state_images[WM_BUTTON_IMAGE_DRAGGING].draw(ghost_left, ghost_top, ghost_left + width - 1,
                                                    ghost_top + height - 1, true, target, 0, false);
    } else if (image_size_allowed(width, height)) {
        IMAGE copy(width, height);
        copy.reset_clip();
        // Starts out transparent, so rounded corners and other unpainted parts let the screen show
        // through.
        copy.clear(0, true);
        // paint_at draws to screen_pointer, so the copy takes its place for one call. Target,
        // position and dragging must all be restored before the copy is laid over the real image.
        IMAGE* const screen_before = screen_pointer;
        const int16_t at_x = x, at_y = y;
        const bool was_dragging = dragging;
        // Painted at the copy's origin, then laid over the screen at 160.
        screen_pointer = &copy;
        x = 0;
        y = 0;
        dragging = false;
        paint_at(0, 0);
        dragging = was_dragging;
        x = at_x;
        y = at_y;
        screen_pointer = screen_before;
        // The clip is reset so that the alpha change reaches the whole copy.
        copy.reset_clip();
        copy.set_alpha(160, true);
        copy.draw_to(target, int16_t(ghost_left), int16_t(ghost_top), 0);
    }
}

// Draws at the given corner and not at x and y, which lets paint_ghost reuse it for its copy. In
// the choice of colours later tests override earlier ones, so their order decides which state
// wins.
void WM_BUTTON::paint_at(int32_t left, int32_t top)
{
    IMAGE* target = screen_pointer;
    const int32_t right = left + width - 1, bottom = top + height - 1;
    const int32_t radius = wm_corner_radius(width, height);
    const bool active = user_value != 0;
    // A focused or default button takes the hover look even with the mouse elsewhere.
    const bool hot = mouse_over || wm_state.focus == this || default_button;
    // normal_look_when_disabled spares text, icon and arrows from greying; a visible
    // disabled_colour still fills the button.
    const bool greyed = !enabled && !normal_look_when_disabled;

    // 3. The fill.
    uint32_t fill = hot && visible_colour(mouse_over_colour) ? mouse_over_colour : background_colour;
    // With a mark set, the mark shows the active state and the fill stays. Below, pressed
    // overrides active, flashing overrides pressed, and disabled overrides them all.
    if (active && mark[0] == '\0')
        fill = active_colour;
    if (pressed && visible_colour(highlight_colour))
        fill = highlight_colour;
    if (flashing && visible_colour(flashing_colour))
        fill = flashing_colour;
    if (!enabled && visible_colour(disabled_colour))
        fill = disabled_colour;
    const WM_FRAME_OWNER owner{colour, frame_style == 1 ? 6 : frame_style};
    uint32_t dark = 0, light = 0;
    // dark and light are derived from the final fill, so this must follow the choice above; the
    // greyed mark and arrows use them.
    wm_frame_colours(&owner, fill, &dark, &light);

    // 4. The text colour.
    uint32_t ink = text_colour;
    if (active && mark[0] == '\0' && visible_colour(active_text_colour))
        ink = active_text_colour;
    if (pressed && visible_colour(highlight_text_colour))
        ink = highlight_text_colour;
    if (flashing && visible_colour(flashing_text_colour))
        ink = flashing_text_colour;
    // Unlike the fill, the text lets hovering win over pressed and flashing.
    if (hot && visible_colour(mouse_over_text_colour))
        ink = mouse_over_text_colour;
    // Taken even when it is not visible; the text effects then choose engraving over embossing.
    if (!enabled && !normal_look_when_disabled)
        ink = disabled_text_colour;

    // 5. The bevel follows the pressed state unless it is fixed.
    uint16_t shading = shading_flags;
    if (!(button_flags & WM_BUTTON_FIXED_BORDER)) {
        // Done even for a button without bevel edges, since the down picture is chosen by this bit
        // too.
        if (pressed || (active && indent_when_active))
            shading |= WM_FRAME_SUNKEN;
        else
            shading &= uint16_t(~WM_FRAME_SUNKEN);
    }
    const bool sunken = (shading & WM_FRAME_SUNKEN) != 0;
    // Decides the one-pixel shift of icon, caption and arrows. A fixed border keeps its direction,
    // so its contents do not move on a press; without bevel edges, or when disabled, nothing
    // shifts.
    bool drawn_pressed = (button_flags & WM_BUTTON_FIXED_BORDER) ? sunken : (pressed || (active && indent_when_active));
    if ((shading_flags & 0xF) == 0 || !enabled)
        drawn_pressed = false;
    const int32_t shift = drawn_pressed ? 1 : 0;

    // 6. State pictures.
    if (has_state_images()) {
        auto usable = [&](int slot) -> WM_FRAMED_IMAGE* {
            return framed_has_pixels(state_images[slot]) ? &state_images[slot] : nullptr;
        };
        // The first picture with pixels wins, from special states down to plain up. An active
        // button pressed with just up and down pictures finds no highlighted or active one and so
        // gets the down picture.
        WM_FRAMED_IMAGE* picture = nullptr;
        if (flashing)
            picture = usable(WM_BUTTON_IMAGE_FLASHING);
        if (picture == nullptr && pressed)
            picture = usable(WM_BUTTON_IMAGE_HIGHLIGHTED);
        if (picture == nullptr && active) {
            if (!enabled)
                picture = usable(WM_BUTTON_IMAGE_ACTIVE_DISABLED);
            else if (sunken)
                picture = usable(WM_BUTTON_IMAGE_ACTIVE_DOWN);
            else if (hot)
                picture = usable(WM_BUTTON_IMAGE_ACTIVE_OVER);
            if (picture == nullptr)
                picture = usable(WM_BUTTON_IMAGE_ACTIVE_UP);
        }
        if (picture == nullptr && !enabled)
            picture = usable(WM_BUTTON_IMAGE_DISABLED);
        if (picture == nullptr && sunken)
            picture = usable(WM_BUTTON_IMAGE_DOWN);
        if (picture == nullptr && hot)
            picture = usable(WM_BUTTON_IMAGE_OVER);
        if (picture == nullptr)
            picture = usable(WM_BUTTON_IMAGE_UP);
        if (picture != nullptr)
            picture->draw(left, top, right, bottom, !(button_flags & WM_BUTTON_DONT_RESIZE_IMAGE), target, 0, false);
    } else {
        // 7. Fill and bevel.
        const uint16_t corners = shading_flags & 0xF0;
        // A visible flashing colour replaces the darkening, which would otherwise hide the flash.
        const bool flash_fill = flashing && visible_colour(flashing_colour);
        if ((button_flags & WM_BUTTON_DARKENED) && !flash_fill) {
            if (corners)
                WM_SCRIPT::darken_rounded_rectangle(left, top, right, bottom, radius, corners, 50);
            else
                darken_rectangle(int16_t(left), int16_t(top), int16_t(right), int16_t(bottom), 50);
        } else if (visible_colour(fill)) {
            // A visible highlight colour suppresses the horizontal fade during a press. The
            // vertical fade applies only where the horizontal one does not.
            const bool hfade = (button_flags & WM_BUTTON_HFADING) && !(pressed && visible_colour(highlight_colour));
            const bool vfade = !hfade && (button_flags & WM_BUTTON_VFADING);
            uint32_t from = fill, to = fading_colour;
            // A sunken button then runs from fading_colour to the fill, the reverse of its raised
            // look.
            if (vfade && sunken && (button_flags & WM_BUTTON_INVERT_VFADING_ON_PRESS))
                std::swap(from, to);
            if (corners) {
                if (hfade)
                    WM_SCRIPT::fill_rounded_rectangle_hfade(left, top, right, bottom, radius, corners, from, to);
                else if (vfade)
                    WM_SCRIPT::fill_rounded_rectangle_vfade(left, top, right, bottom, radius, corners, from, to);
                else
                    WM_SCRIPT::fill_rounded_rectangle(left, top, right, bottom, radius, corners, fill);
            } else if (hfade) {
                fill_horizontal_gradient(int16_t(left), int16_t(top), int16_t(right), int16_t(bottom), from, to);
            } else if (vfade) {
                fill_vertical_gradient(int16_t(left), int16_t(top), int16_t(right), int16_t(bottom), from, to);
            } else {
                target->fill_rectangle(left, top, right, bottom, fill, true);
            }
        }
        if (shading & 0xF) {
            // wm_outline_colour is a global that other drawing uses too, so it is put back right
            // after the frame.
            const uint32_t saved_line = wm_outline_colour;
            if (button_flags & WM_BUTTON_TEXT_COLOUR_BORDER)
                wm_outline_colour = text_colour;
            wm_draw_frame(target, left, top, right, bottom, shading, fill, frame_style, radius, &owner);
            wm_outline_colour = saved_line;
        }
    }

    // 8. Text effects.
    int text_flags = 0;
    if (button_flags & WM_BUTTON_LEFT_JUSTIFY)
        text_flags |= TEXT_ALIGN_LEFT;
    if (button_flags & WM_BUTTON_RIGHT_JUSTIFY)
        text_flags |= TEXT_ALIGN_RIGHT;
    if (button_flags & WM_BUTTON_TOP_ALIGN)
        text_flags |= TEXT_ALIGN_TOP;
    if (button_flags & WM_BUTTON_BOTTOM_ALIGN)
        text_flags |= TEXT_ALIGN_BOTTOM;
    if (button_flags & WM_BUTTON_REFLECT_TEXT)
        text_flags |= TEXT_REFLECTION;
    // Greyed text gets one effect of its own in place of the style's shadow, inset or chisel.
    if (greyed) {
        text_flags |= visible_colour(ink) ? TEXT_EMBOSS : TEXT_ENGRAVE;
    } else {
        if (button_flags & WM_BUTTON_SHADOW_TEXT)
            text_flags |= TEXT_SHADOW;
        if (button_flags & WM_BUTTON_INSET_TEXT)
            text_flags |= TEXT_EMBOSS;
        if (button_flags & WM_BUTTON_CHISELED_TEXT)
            text_flags |= TEXT_ENGRAVE;
    }

    // 9. The caption's place.
    const char* flashing_caption = flashing_text.get_text(PARAMETER_VALUE);
    const char* caption = flashing && flashing_caption != nullptr ? flashing_caption : get_text();
    const IMAGE& shown_icon = hot && hover_icon.width > 0 ? hover_icon : icon;
    WM_TEXT_LAYOUT_INPUT in{};
    in.left = left;
    in.top = top;
    in.width = width;
    in.height = height;
    in.left_gap = left_gap;
    in.right_gap = right_gap;
    in.top_gap = top_gap;
    in.bottom_gap = bottom_gap;
    in.x_spacing = x_spacing;
    in.y_spacing = y_spacing;
    in.label_flags = label_flags_of(button_flags);
    in.text_width = caption_width(caption, font_id, font_x_size, font_y_size);
    in.text_height = effective_font_y_size();
    // An icon without pixels counts as 0 wide, which also skips step 10.
    in.icon_width = shown_icon.has_pixels() ? shown_icon.width : 0;
    in.icon_height = shown_icon.has_pixels() ? shown_icon.height : 0;
    WM_TEXT_PLACEMENT place = wm_place_text(in);
    std::string shortened;
    // Wrapped text is not shortened. With 130 pixels of text and 90 between the inner edges, the
    // caption is cut, then measured and placed again because its width has changed. shortened
    // lives outside the block since caption points into it until the text is drawn.
    if (elide && !(button_flags & WM_BUTTON_WRAP_TEXT) && in.text_width > place.inner_right - place.inner_left) {
        shortened = wm_elided_text(caption, place.inner_right - place.inner_left, font_argument(font_id),
                                   font_x_size, font_y_size, elide_kept_tail);
        caption = shortened.c_str();
        in.text_width = caption_width(caption, font_id, font_x_size, font_y_size);
        place = wm_place_text(in);
    }
    // Justified text moves one pixel on a press even without bevel edges; where shift applies,
    // this comes on top.
    if (pressed && (button_flags & (WM_BUTTON_LEFT_JUSTIFY | WM_BUTTON_RIGHT_JUSTIFY)))
        place.text_x += 1;

    // 10. The icon.
    if (in.icon_width != 0) {
        const IMAGE_RECT before_icon = target->clip;
        // Keeps a large icon inside the box the layout gave it, moved along with the pressed
        // contents.
        target->intersect_clip(place.icon_left + shift, place.icon_top + shift, place.icon_right + shift,
                               place.icon_bottom + shift);
        if (greyed) {
            IMAGE grey;
            // The greying works on a copy, so the coloured icon is intact when the button is
            // enabled again.
            grey.copy_image(&shown_icon);
            grey.reset_clip();
            grey.make_greyscale();
            grey.draw_to(target, int16_t(place.icon_x + shift), int16_t(place.icon_y + shift), 0);
        } else {
            shown_icon.draw_to(target, int16_t(place.icon_x + shift), int16_t(place.icon_y + shift), 0);
        }
        target->clip = before_icon;
    }

    // 11. Caption and mark.
    const int font = font_argument(font_id);
    if (caption[0] != '\0') {
        const IMAGE_RECT before_text = target->clip;
        // Wrapped text gets the whole inner rectangle, with 1 taken off since the inner right and
        // bottom are exclusive; a single line needs just its starting point.
        if (button_flags & WM_BUTTON_WRAP_TEXT)
            text_box(target, place.inner_left + shift, place.inner_top + shift, place.inner_right - 1 + shift,
                     place.inner_bottom - 1 + shift, ink, 0, outline_colour, font, font_x_size, font_y_size, caption,
                     text_flags);
        else
            draw_styled_text(target, place.text_x + shift, place.text_y + shift, ink, 0, outline_colour, font,
                             font_x_size, font_y_size, caption, text_flags);
        target->clip = before_text;
    }
    if (active && mark[0] != '\0') {
        const int32_t mark_width = caption_width(mark, font_id, font_x_size, font_y_size);
        // Centred in the left gap: a gap of 20 and a mark 8 wide start 6 from the edge. The gap
        // must be wide enough, as the caption begins behind it.
        const int32_t mark_x = left + (left_gap - mark_width) / 2;
        if (enabled) {
            draw_styled_text(target, mark_x, place.text_y, ink, 0, 0, font, font_x_size, font_y_size, mark, 0);
        } else {
            // The light copy goes down first, one pixel right and below, and the dark one over it,
            // which gives the engraved look.
            draw_styled_text(target, mark_x + 1, place.text_y + 1, light, 0, 0, font, font_x_size, font_y_size, mark,
                             0);
            draw_styled_text(target, mark_x, place.text_y, dark, 0, 0, font, font_x_size, font_y_size, mark, 0);
        }
    }

    // 12. Arrows.
    if (button_flags & (WM_BUTTON_LEFT_ARROW | WM_BUTTON_RIGHT_ARROW | WM_BUTTON_UP_ARROW | WM_BUTTON_DOWN_ARROW)) {
        const int32_t inset = wm_frame_thickness(frame_style);
        // Each arrow sits in a square as high as the button: with width 100 and height 20 the left
        // arrow starts at left and the others at left + 80. Right, up and down share that one
        // place.
        const int32_t side = height;
        auto arrow = [&](int32_t square_left, int32_t direction) {
            const int32_t l = square_left + inset + shift, t = top + inset + shift;
            const int32_t r = square_left + side - 1 - inset + shift, b = bottom - inset + shift;
            if (greyed) {
                wm_draw_arrow(target, l + 1, t + 1, r + 1, b + 1, light, direction, -1, -1);
                wm_draw_arrow(target, l, t, r, b, dark, direction, -1, -1);
            } else {
                wm_draw_arrow(target, l, t, r, b, ink, direction, -1, -1);
            }
        };
        if (button_flags & WM_BUTTON_LEFT_ARROW)
            arrow(left, 2);
        if (button_flags & WM_BUTTON_RIGHT_ARROW)
            arrow(right - side + 1, 3);
        if (button_flags & WM_BUTTON_UP_ARROW)
            arrow(right - side + 1, 0);
        if (button_flags & WM_BUTTON_DOWN_ARROW)
            arrow(right - side + 1, 1);
    }
}
