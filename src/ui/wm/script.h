#pragma once
// WM_SCRIPT: the toolkit's styled label. One line (or a wrapped block) of
// text in a font, colours and text effects over an optional bevelled, faded,
// darkened or rounded background, or over a skin picture stretched across its
// rectangle. It is also the plain coloured panel behind other objects, the
// tool-tip box of buttons, and can show an icon beside its text, blink
// between two texts and report the mouse entering or leaving it.
//
// FIXED_SIZE_WM_SCRIPT sizes itself to its text once and refuses every later
// resize; its owner keeps four layout values in it.

#include <cstdint>

#include "platform/image.h"
#include "platform/parameter.h"
#include "ui/wm/frames.h"
#include "ui/wm/screen_object.h"

class WM_STYLE_SET;
class WM_SCRIPT;

// Label flags.
enum : uint32_t {
    WM_SCRIPT_SUNKEN_BORDER = 0x1,
    WM_SCRIPT_RAISED_BORDER = 0x2,
    WM_SCRIPT_LEFT_JUSTIFY = 0x4,
    WM_SCRIPT_RIGHT_JUSTIFY = 0x8,
    WM_SCRIPT_TOP_ALIGN = 0x10,
    WM_SCRIPT_BOTTOM_ALIGN = 0x20,
    WM_SCRIPT_DARKENED = 0x40,
    WM_SCRIPT_HFADING = 0x80,
    WM_SCRIPT_VFADING = 0x100,
    WM_SCRIPT_TEXT_COLOUR_BORDER = 0x200,
    WM_SCRIPT_SHADOW_TEXT = 0x400,
    WM_SCRIPT_INSET_TEXT = 0x800,
    WM_SCRIPT_CHISELED_TEXT = 0x1000,
    WM_SCRIPT_ICON_LEFT = 0x2000,
    WM_SCRIPT_ICON_RIGHT = 0x4000,
    WM_SCRIPT_ICON_TOP = 0x8000,
    WM_SCRIPT_ICON_BOTTOM = 0x10000,
    WM_SCRIPT_ICON_ATTACH = 0x20000,
    WM_SCRIPT_WRAP_TEXT = 0x40000,
    WM_SCRIPT_DONT_RESIZE_IMAGE = 0x80000,
    WM_SCRIPT_REFLECT_TEXT = 0x100000,
    WM_SCRIPT_ICON_TAKES_TEXT_ROOM = 0x400000,
    WM_SCRIPT_HIT_BY_RECTANGLE = 0x1000000,
};

// Told when the mouse enters (over true) or leaves the label.
using WM_SCRIPT_HOVER_CALLBACK = void (*)(WM_SCRIPT* label, bool over, int32_t value1, int32_t value2);

// The corner radius of a rounded widget of that size: a sixth of the shorter
// side (a third, halved, both truncated), at most 20.
int32_t wm_corner_radius(int32_t width, int32_t height);

// Where a label or button puts its text, icon and inner rectangle. The
// flags are the label's (a button maps its own onto them).
struct WM_TEXT_PLACEMENT {
    int32_t text_x = 0, text_y = 0;
    int32_t text_width = 0, text_height = 0;
    // Inner rectangle, right and bottom exclusive.
    int32_t inner_left = 0, inner_top = 0, inner_right = 0, inner_bottom = 0;
    // The icon's strip, inclusive; the icon is centred in it.
    int32_t icon_left = 0, icon_top = 0, icon_right = 0, icon_bottom = 0;
    int32_t icon_x = 0, icon_y = 0;
};
struct WM_TEXT_LAYOUT_INPUT {
    int32_t left, top, width, height;
    int32_t left_gap, right_gap, top_gap, bottom_gap;
    int32_t x_spacing, y_spacing;
    uint32_t label_flags;
    int32_t text_width, text_height;
    int32_t icon_width, icon_height;  // 0: no icon
};
WM_TEXT_PLACEMENT wm_place_text(const WM_TEXT_LAYOUT_INPUT& in);
// The side gaps narrowed so that together they keep no more than `spare`
// pixels (a text's box less the text): the side the text is aligned to
// (WM_SCRIPT_LEFT_JUSTIFY, WM_SCRIPT_RIGHT_JUSTIFY, else centred) keeps
// its gap longest. Negative gaps count as none; gaps that fit stay.
void wm_yield_gaps(int32_t spare, uint32_t label_flags, int32_t* left_gap, int32_t* right_gap);
// The icon beside a text made from the picture: a copy no taller than the
// line (its proportions kept, a smaller picture as it is), because the
// icon's strip is the text's line and a taller picture would be cut to it
// (a flag of three bands would show as a stripe of its middle band).
void wm_copy_line_icon(IMAGE* icon, const IMAGE* source, int32_t line_height);
// Pixels a line's ink may reach left of where it starts (the hook of a
// first "J") and above its top (an accent on a capital, the ascender of a
// small font): a one-line text keeps them inside its box's gaps.
constexpr int32_t WM_INK_REACH = 2;

// ---- Backgrounds painted over later in the same pass ----------------------------
// A redraw pass notes, before its areas are drawn, the labels whose plain
// opaque fill will overwrite their whole rectangle (within the clips their
// holders draw them in). A label drawn earlier fills only the parts of its
// plain background that none of those later ones covers: the screen's
// pixels stay what they were, without painting the large panels of a
// screen twice or three times under the boxes laid over them.
struct WM_FILL_RECT {
    int32_t left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
};
// The most parts a fill is cut into; a cover that would need more leaves
// the part it falls on whole.
constexpr int32_t WM_FILL_PARTS = 16;
// The parts of the area that none of the covers holds, apart from each
// other, into parts[WM_FILL_PARTS]; their count. Where a cut would exceed
// the room a part stays whole (filled as before, never lost).
int32_t wm_uncovered_parts(const WM_FILL_RECT& area, const WM_FILL_RECT* covers, int32_t cover_count,
                           WM_FILL_RECT* parts);
// Starts the plan of one pass over the clip (inclusive); each root (a
// screen area) is walked in drawing order; ended before anything else is
// drawn. Outside a plan every label fills its whole background.
void wm_begin_label_covers(int32_t left, int32_t top, int32_t right, int32_t bottom);
void wm_plan_label_covers(WM_SCREEN_OBJECT* root);
void wm_end_label_covers();
// Whether a plan is running; a drawing outside the pass's own (a widget
// drawn at once) puts it off and back.
bool wm_label_covers_active();
void wm_set_label_covers_active(bool active);
// The background pixels the plans have spared filling since the start.
int64_t wm_label_fill_pixels_spared();

class WM_SCRIPT : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive; a right edge left of the left one (or a bottom above
    // the top) sizes the label to its text. Shown when the style is visible.
    WM_SCRIPT(const WM_STYLE_SET* style, int16_t left, int16_t top, int16_t right, int16_t bottom,
              const char* text);
    // Without a style set: the flags are used as given, every gap -1 (the
    // default frame's thickness), no picture, shading flags 15.
    WM_SCRIPT(const char* text, int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t font_id,
              int16_t font_x_size, int16_t font_y_size, uint32_t text_colour, uint32_t background_colour,
              bool visible, uint32_t label_flags);
    ~WM_SCRIPT() override;

    int32_t monitor() override;
    int32_t process_events(bool popups) override;
    bool hit_test(int32_t x, int32_t y) override;
    void paint() override;

    // Redraws, then holds a copy of the text (null: ""); with widen the
    // width grows to the text's width + 1 in the toolkit's default font,
    // never shrinks.
    virtual void set_text(const char* new_text, bool widen);

    // The picture drawn in place of fill and border: a copy of the image.
    void set_image(const IMAGE* source);
    // The picture as the icon beside the text (wm_copy_line_icon); none
    // for a picture without pixels. A gap keeps at least that much spacing
    // between icon and text (WM_LINE_ICON_GAP where they stand apart).
    void set_line_icon(const IMAGE* source, int16_t gap = 0);
    // No icon any more.
    void clear_icon();
    // The label's picture and flashing picture by name (or the style's
    // preloaded ones); true when the picture has pixels.
    bool load_images(const WM_STYLE_SET* style, const char* image_name, const char* folder);
    // Who hears about the mouse entering or leaving, with its two values,
    // and whose input handling runs before the label's own.
    void set_hover(WM_SCRIPT_HOVER_CALLBACK callback, int32_t value1, int32_t value2,
                   WM_SCREEN_OBJECT* attached);
    // The text shown outside the flashing phase; "" when none.
    const char* get_text() const;
    // The text of the flashing phase; an empty text turns flashing off.
    void set_flashing_text(const char* new_text);
    // Paints nothing of its own but its text: no picture, no fill, no
    // border (what lies under it shows through).
    bool see_through() const;
    // The corner radius the paint uses.
    int32_t corner_radius() const { return wm_corner_radius(width, height); }

    // Rounded fills on the screen image over the inclusive rectangle, rounded
    // at the corners of the mask (frame corner bits 0x10..0x80).
    static void fill_rounded_rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                       int32_t radius, uint16_t corner_mask, uint32_t colour);
    static void fill_rounded_rectangle_hfade(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                             int32_t radius, uint16_t corner_mask, uint32_t colour,
                                             uint32_t fading);
    static void fill_rounded_rectangle_vfade(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                             int32_t radius, uint16_t corner_mask, uint32_t colour,
                                             uint32_t fading);
    static void darken_rounded_rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                         int32_t radius, uint16_t corner_mask, int32_t amount);

    PARAMETER text;
    PARAMETER flashing_text;
    bool flashing = false;
    uint32_t text_colour = 0;
    uint32_t outline_colour = 0;
    uint32_t background_colour = 0;
    uint32_t fading_colour = 0xFF000000u;
    uint32_t flashing_background_colour = 0;
    uint32_t flashing_text_colour = 0;
    bool draw_background = true;
    // Pixels the text's ink may reach past the left, top and right edges
    // when no background is drawn: a label sized to its text's advance and
    // line loses the overhang of a last "f" or "y", the hook of a first "J"
    // or the top of a tall letter to its own box otherwise.
    int8_t ink_overhang = 0;
    uint8_t font_id = 255;
    int16_t font_x_size = -1;
    int16_t font_y_size = -1;
    int16_t left_gap = -1, right_gap = -1, top_gap = -1, bottom_gap = -1;
    int16_t x_spacing = -1, y_spacing = -1;
    uint32_t label_flags = 0;
    // A one-line text wider than its room is shown shortened to end in
    // "..." (wm_elided_text) rather than cut at the edge.
    bool elide = false;
    uint16_t shading_flags = 15;
    bool enabled = true;
    uint8_t blink_mask = 0x20;
    WM_SCREEN_OBJECT* attached_object = nullptr;
    WM_SCRIPT_HOVER_CALLBACK hover_callback = nullptr;
    int32_t hover_value1 = 0;
    int32_t hover_value2 = 0;
    bool mouse_over = false;
    IMAGE icon;
    WM_FRAMED_IMAGE image;
    WM_FRAMED_IMAGE flashing_image;
    // Its place in the drawing order of the pass whose plan walked it.
    uint32_t cover_pass = 0;
    uint32_t draw_order = 0;

protected:
    // The font height, the toolkit default for -1.
    int32_t effective_font_y_size() const;
    // The picture set_image copied, made by the first set_image with
    // pixels (most labels never have one); the framed image points at it.
    IMAGE* own_picture = nullptr;
};

class FIXED_SIZE_WM_SCRIPT : public WM_SCRIPT {
public:
    // At (0, 0), sized to its text.
    FIXED_SIZE_WM_SCRIPT(const char* text, const WM_STYLE_SET* style);
    ~FIXED_SIZE_WM_SCRIPT() override;
    // Keeps the size it was built with.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;

    // The owner's layout values.
    int16_t layout[4] = {0, 0, 0, 0};
    uint8_t layout_byte = 0;
};
