/*
 * Lays out and paints text labels: a picture, fill, gradient or darkening behind, then a frame, an
 * icon and one line or a wrapped block of text. Layout is pure arithmetic in wm_place_text, which
 * paint may run up to three times as it gives up gaps or shortens the caption. A file-wide cover
 * plan saves filling pixels that a later opaque label overwrites: wm_begin_label_covers opens it,
 * wm_plan_label_covers walks each root in drawing order, the labels paint, and wm_end_label_covers
 * closes it. Fill rectangles have inclusive edges, while the inner right and bottom of a text
 * placement are exclusive.
 */
#include "ui/wm/script.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <typeinfo>

#include "platform/draw.h"
#include "platform/sys/input.h"
#include "platform/text_draw.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/skin_records.h"
#include "ui/wm/style_set.h"

namespace {

// Slots of a style's preloaded state images the label uses.
constexpr int style_base_slot = 0;
// The fallback when the base slot has no pixels, just as loading by name falls back to the "_up"
// picture.
constexpr int style_up_slot = 1;
constexpr int style_flashing_slot = 13;

// The stored id is an unsigned byte and cannot hold -1, so 255 stands for the default font that
// the text functions know as -1.
int font_argument(uint8_t font_id) { return font_id == 255 ? -1 : font_id; }
int size_argument(int16_t size) { return size == -1 ? -1 : size; }

// Labels are also measured when no target is set, for example while being constructed; the screen
// image then supplies the font size. The result follows the target current at the time of the
// call.
int32_t default_font_height()
{
    return screen_pointer != nullptr ? screen_pointer->text_height : screen_image.text_height;
}

int32_t default_font_width()
{
    return screen_pointer != nullptr ? screen_pointer->text_width : screen_image.text_width;
}

const IMAGE* measuring_image() { return screen_pointer != nullptr ? screen_pointer : &screen_image; }

// The label's own font and sizes.
int32_t label_text_width(const char* text, uint8_t font_id, int16_t size_x, int16_t size_y)
{
    // Null and empty texts measure 0 here, so callers can pass on any caption without testing it.
    if (text == nullptr || text[0] == '\0')
        return 0;
    return text_width(measuring_image(), text, font_argument(font_id), size_argument(size_x),
                      size_argument(size_y));
}

// One piece with pixels is enough to count as a picture. set_image relies on that, since it fills
// the middle piece only.
bool framed_has_pixels(const WM_FRAMED_IMAGE& framed)
{
    for (const IMAGE* piece : framed.pieces) {
        if (piece != nullptr && piece->has_pixels())
            return true;
    }
    return false;
}

// The style's preloaded picture of the slot, or null.
const WM_FRAMED_IMAGE* preloaded(const WM_STYLE_SET* style, int slot)
{
    // The slots are only read once the style reports them as built.
    if (style == nullptr || !style->state_images_built)
        return nullptr;
    return style->state_images[slot];
}

// Frame corner bits 0x10..0x80 as the rounded fill's corner bits.
uint8_t corner_bits(uint16_t mask) { return uint8_t((mask >> 4) & 0xF); }

// One axis of the icon's place: across (left/right) or down (top/bottom).
// "Before" is the left or top side, "after" the right or bottom one.
struct ICON_AXIS {
    // attached puts the icon beside the text instead of inside the gap; takes_room makes it use up
    // part of the text area. icon_before and icon_after give the icon's side, text_before and
    // text_after the text's alignment, and neither of a pair means centred.
    int32_t start, size, gap_before, gap_after, icon, spacing, text_size;
    bool attached, takes_room, icon_before, icon_after, text_before, text_after;
};

// On entry text, inner_before and inner_after must hold the placement without an icon; they are
// adjusted in place. icon_low and icon_high receive the span in which the caller centres the icon,
// which may be larger or smaller than the icon itself.
void place_icon_on_axis(const ICON_AXIS& a, int32_t* text, int32_t* inner_before, int32_t* inner_after,
                        int32_t* icon_low, int32_t* icon_high)
{
    if (!a.attached) {
        // An icon that is not attached lives in the gap, or in the whole box if it has no side,
        // and the text does not move. With start 100 and a gap of 20 its span is 100..120, and a
        // 16 pixel icon ends up at 102.
        if (a.icon_before) {
            *icon_low = a.start;
            *icon_high = a.start + a.gap_before;
        } else if (a.icon_after) {
            *icon_low = a.start + a.size - a.gap_after - 1;
            *icon_high = a.start + a.size - 1;
        } else {
            *icon_low = a.start;
            *icon_high = a.start + a.size - 1;
        }
    } else if (a.icon_before) {
        // Text aligned to the icon's side moves the full distance, centred text half of it, text
        // on the far side not at all. With icon 16, spacing 4 and a centred text of 40 in a box of
        // 100, the text goes from 30 to 40 and the icon takes 20..36, so the group of 60 stays
        // centred.
        if (a.text_before)
            *text += a.icon + a.spacing;
        else if (!a.text_after)
            *text += (a.icon + a.spacing) / 2;
        // Taking room pins the icon to the inner edge and moves that edge past it, so wrapped text
        // and the text clip begin beyond the icon. Otherwise the icon follows the text, so this
        // has to come after the text was moved.
        if (a.takes_room) {
            *icon_low = *inner_before;
            *icon_high = *inner_before + a.icon;
            *inner_before += a.icon + a.spacing;
        } else {
            *icon_high = *text - a.spacing;
            *icon_low = *icon_high - a.icon;
        }
    } else if (a.icon_after) {
        // The mirror image of the case above: text moves towards the start, and the icon sits at
        // the far inner edge or just behind the end of the text.
        if (a.text_after)
            *text -= a.icon + a.spacing;
        else if (!a.text_before)
            *text -= (a.icon + a.spacing) / 2;
        if (a.takes_room) {
            *icon_high = *inner_after;
            *icon_low = *inner_after - a.icon;
            *inner_after -= a.icon + a.spacing;
        } else {
            *icon_low = *text + a.text_size + a.spacing;
            *icon_high = *icon_low + a.icon;
        }
    } else {
        *icon_low = *text;
        *icon_high = *text + a.text_size;
    }
}

}  // namespace

int32_t wm_corner_radius(int32_t w, int32_t h)
{
    // A sixth of the shorter side, rounded down, up to 20: 60 by 30 gives min(20, 10) / 2 = 5. The
    // limit is reached at a shorter side of 120, and below 6 pixels the radius is 0.
    return std::min<int32_t>(std::min(w / 3, h / 3) / 2, 20);
}

// Shrinks the two gaps until they fit into spare, the width the text leaves over. With spare 6 and
// gaps of 4 and 4, a left-justified label keeps 4 and 2, a right-justified one 2 and 4, a centred
// one 3 and 3. Gaps that already fit are returned untouched; negative ones count as 0 in the sums.
void wm_yield_gaps(int32_t spare, uint32_t label_flags, int32_t* left_gap, int32_t* right_gap)
{
    spare = std::max(spare, 0);
    const int32_t left = std::max<int32_t>(*left_gap, 0), right = std::max<int32_t>(*right_gap, 0);
    if (left + right <= spare)
        return;
    // Left justification is tested first, as in wm_place_text, so a label with both flags is
    // treated alike in both. The right gap gets whatever the left one leaves, so an odd pixel of a
    // centred text goes to the right.
    int32_t kept_left = 0;
    if (label_flags & WM_SCRIPT_LEFT_JUSTIFY)
        kept_left = std::min(left, spare);
    else if (label_flags & WM_SCRIPT_RIGHT_JUSTIFY)
        kept_left = spare - std::min(right, spare);
    else
        kept_left = std::min(left, spare / 2);
    *left_gap = kept_left;
    *right_gap = std::min(right, spare - kept_left);
}

// Places the text first and lets the icon push it afterwards. For a box at 10 with width 100, gaps
// of 5 and a text of 40, the text starts at 15 when left-justified, at 10 + 100 - 5 - 40 - 1 = 64
// when right-justified and at 15 + 50 / 2 = 40 when centred.
WM_TEXT_PLACEMENT wm_place_text(const WM_TEXT_LAYOUT_INPUT& in)
{
    WM_TEXT_PLACEMENT out;
    const uint32_t f = in.label_flags;
    const int32_t w = in.text_width, h = in.text_height;
    const bool left_justified = (f & WM_SCRIPT_LEFT_JUSTIFY) != 0;
    const bool right_justified = !left_justified && (f & WM_SCRIPT_RIGHT_JUSTIFY) != 0;
    const bool top_aligned = (f & WM_SCRIPT_TOP_ALIGN) != 0;
    const bool bottom_aligned = !top_aligned && (f & WM_SCRIPT_BOTTOM_ALIGN) != 0;

    // A text wider than its room starts at the left gap whatever its
    // justification: the clip then cuts its end, never its start.
    if (left_justified || w > in.width - in.left_gap - in.right_gap)
        out.text_x = in.left + in.left_gap;
    else if (right_justified)
        // The pixel kept free at the right gives way when the text fills its
        // room: a text that fits is never pushed past its left edge.
        out.text_x = std::max(in.left + in.width - in.right_gap - w - 1, in.left + in.left_gap);
    else
        out.text_x = in.left + in.left_gap + (in.width - in.right_gap - in.left_gap - w) / 2;
    // Unlike the horizontal case, a text too tall for its room may begin above the top gap: with
    // height 20, gaps of 4 and a text of 16 the centred start is 4 + (12 - 16) / 2 = 2. paint
    // widens its clip to match.
    if (top_aligned)
        out.text_y = in.top + in.top_gap;
    else if (bottom_aligned && h <= in.height - in.top_gap - in.bottom_gap)
        out.text_y = std::max(in.top + in.height - in.bottom_gap - h - 1, in.top + in.top_gap);
    else if (bottom_aligned)
        out.text_y = in.top + in.height - in.bottom_gap - h - 1;
    else
        out.text_y = in.top + in.top_gap + (in.height - in.bottom_gap - in.top_gap - h) / 2;
    out.text_width = w;
    out.text_height = h;
    out.inner_left = in.left + in.left_gap;
    out.inner_top = in.top + in.top_gap;
    out.inner_right = in.left + in.width - in.right_gap;
    out.inner_bottom = in.top + in.height - in.bottom_gap;
    // Without an icon its fields are not computed, so a caller has to test icon_width before
    // reading them.
    if (in.icon_width == 0)
        return out;

    const bool attached = (f & WM_SCRIPT_ICON_ATTACH) != 0;
    const bool takes_room = (f & WM_SCRIPT_ICON_TAKES_TEXT_ROOM) != 0;
    const int32_t iw = in.icon_width, ih = in.icon_height;

    // The axes are handled independently. An icon attached on the left, with no top or bottom
    // flag, takes the side branch here and the last branch in the second call, which centres it on
    // the height of the text.
    place_icon_on_axis({in.left, in.width, in.left_gap, in.right_gap, iw, in.x_spacing, w, attached, takes_room,
                        (f & WM_SCRIPT_ICON_LEFT) != 0, (f & WM_SCRIPT_ICON_RIGHT) != 0, left_justified,
                        right_justified},
                       &out.text_x, &out.inner_left, &out.inner_right, &out.icon_left, &out.icon_right);
    place_icon_on_axis({in.top, in.height, in.top_gap, in.bottom_gap, ih, in.y_spacing, h, attached, takes_room,
                        (f & WM_SCRIPT_ICON_TOP) != 0, (f & WM_SCRIPT_ICON_BOTTOM) != 0, top_aligned,
                        bottom_aligned},
                       &out.text_y, &out.inner_top, &out.inner_bottom, &out.icon_top, &out.icon_bottom);
    // An icon larger than its span gets a negative offset and sticks out on both sides; paint
    // clips it to the span.
    out.icon_x = out.icon_left + (out.icon_right - iw - out.icon_left) / 2;
    out.icon_y = out.icon_top + (out.icon_bottom - ih - out.icon_top) / 2;
    return out;
}

// ---- Backgrounds painted over later in the same pass ----------------------------

namespace {

// With inclusive edges a single pixel has right equal to left, so only an inverted rectangle is
// empty.
bool is_empty(const WM_FILL_RECT& r) { return r.right < r.left || r.bottom < r.top; }

// One factor is widened before the multiplication, so the product is formed in 64 bits.
int64_t area_of(const WM_FILL_RECT& r)
{
    return is_empty(r) ? 0 : int64_t(r.right - r.left + 1) * (r.bottom - r.top + 1);
}

// Rectangles that do not meet give an inverted result rather than a special value, so callers test
// it with is_empty.
WM_FILL_RECT intersection(const WM_FILL_RECT& a, const WM_FILL_RECT& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

WM_FILL_RECT rect_of(const WM_SCREEN_OBJECT& object)
{
    return {object.x, object.y, object.x + object.width - 1, object.y + object.height - 1};
}

// A cover smaller than this spares less than looking at it costs, and so
// does a background smaller than the other.
constexpr int64_t COVER_MIN_AREA = 1024;
constexpr int64_t CUT_MIN_AREA = 4096;
// The big panels of one pass; more are left out of the plan, and what lies
// under them is filled as before.
constexpr int32_t COVER_CAPACITY = 64;
constexpr int64_t PLAN_MIN_AREA = 128 * 128;

// rect is already cut to the pass and to the managers around the label, so it holds only pixels
// the label really paints. A larger order means drawn later.
struct COVER {
    WM_FILL_RECT rect;
    uint32_t order;
};

// The pass number saves clearing marks on the widgets: a label whose cover_pass differs was not
// walked for this plan, and its draw_order is stale. spared adds up over all passes; neither
// opening nor closing a plan resets it.
struct COVER_PLAN {
    COVER covers[COVER_CAPACITY];
    int32_t count = 0;
    uint32_t pass = 0;   // the pass the labels' cover_pass names
    uint32_t order = 0;  // the last drawing order given
    WM_FILL_RECT clip;
    bool active = false;
    int64_t spared = 0;
};
COVER_PLAN cover_plan;

// The objects that draw themselves and their children their own way: the
// plan does not follow them, so nothing in them covers or is cut.
constexpr uint64_t OWN_DRAWING = WM_KIND_BUTTON | WM_KIND_IMAGE | WM_KIND_DIALOG | WM_KIND_GRID;

// The label's paint overwrites its whole rectangle with one opaque colour:
// a plain fill, no picture, no rounded corners, no fading, no darkening.
bool fills_opaquely(const WM_SCRIPT& label)
{
    // A derived class may paint in another way, so only an exact WM_SCRIPT qualifies; a picture
    // may have holes.
    if (typeid(label) != typeid(WM_SCRIPT) || !label.draw_background || framed_has_pixels(label.image))
        return false;
    // These tests must follow the same choices as paint, where a visible flashing colour replaces
    // the darkening. If a label counted as opaque here but painted less, the labels below it would
    // be left with unfilled holes.
    const bool flash_fill = label.flashing && (label.flashing_background_colour >> 24);
    if ((label.label_flags & WM_SCRIPT_DARKENED) && !flash_fill)
        return false;
    if (label.label_flags & (WM_SCRIPT_HFADING | WM_SCRIPT_VFADING))
        return false;
    // Rounded corners leave pixels of what lies beneath visible.
    if (label.shading_flags & 0xF0)
        return false;
    const uint32_t fill = flash_fill ? label.flashing_background_colour : label.background_colour;
    return (fill >> 24) >= opaque_alpha_threshold;
}

// As WM_SCREEN_OBJECT::draw walks: shown objects, the children that are
// not popups after their holder, a manager clipping its children to itself.
void plan_object(WM_SCREEN_OBJECT* object, const WM_FILL_RECT& clip)
{
    if (object == nullptr || !object->shown || object->has_kind(OWN_DRAWING))
        return;
    WM_FILL_RECT inner = clip;
    if (object->has_kind(WM_KIND_MANAGER)) {
        // A side left at 0 takes the screen's size only when it draws.
        if (object->width <= 0 || object->height <= 0)
            return;
        // Children show only inside their manager, so a cover reaching beyond it would promise
        // pixels that nobody paints.
        inner = intersection(clip, rect_of(*object));
    }
    if (object->has_kind(WM_KIND_SCRIPT)) {
        auto* label = static_cast<WM_SCRIPT*>(object);
        // Every label walked gets its stamp and number, even when it is no cover or the list is
        // full, because it may still be cut by others. The holder is numbered before its children,
        // matching the drawing order.
        label->cover_pass = cover_plan.pass;
        label->draw_order = ++cover_plan.order;
        if (object->width > 0 && object->height > 0 && cover_plan.count < COVER_CAPACITY && fills_opaquely(*label)) {
            const WM_FILL_RECT covered = intersection(inner, rect_of(*label));
            if (area_of(covered) >= COVER_MIN_AREA)
                cover_plan.covers[cover_plan.count++] = {covered, label->draw_order};
        }
    }
    WM_OBJECT_LIST::WALK walk(object->children);
    while (WM_SCREEN_OBJECT* child = walk.next()) {
        if (!child->popup_entry)
            plan_object(child, inner);
    }
}

// Fills the label's plain background over the target's clip, but not where
// a label later in the pass covers it.
void fill_plain_background(const WM_SCRIPT& label, IMAGE* target, uint32_t fill)
{
    // A translucent fill can be cut as well: the opaque cover overwrites the blended result
    // anyway.
    const bool blend = (fill >> 24) < opaque_alpha_threshold;
    const int32_t right = label.x + label.width - 1, bottom = label.y + label.height - 1;
    if (cover_plan.active && label.cover_pass == cover_plan.pass && !target->clip_empty()) {
        const IMAGE_RECT& c = target->clip;
        // paint has already narrowed the clip to the label, so this is the part that can change on
        // the target at all.
        const WM_FILL_RECT area = intersection(rect_of(label), {c.x1, c.y1, c.x2, c.y2});
        WM_FILL_RECT later[COVER_CAPACITY];
        int32_t count = 0;
        if (area_of(area) >= CUT_MIN_AREA) {
            for (int32_t i = 0; i < cover_plan.count; ++i) {
                const COVER& cover = cover_plan.covers[i];
                // Covers with a smaller number lie under this label and must not cut it: for a
                // label numbered 3, a cover numbered 5 counts and one numbered 2 does not.
                if (cover.order > label.draw_order && !is_empty(intersection(cover.rect, area)))
                    later[count++] = cover.rect;
            }
        }
        if (count > 0) {
            WM_FILL_RECT parts[WM_FILL_PARTS];
            // A count of 0 means the label is entirely hidden later and nothing is filled. The
            // parts never overlap, so a translucent colour is blended once per pixel.
            const int32_t part_count = wm_uncovered_parts(area, later, count, parts);
            int64_t filled = 0;
            for (int32_t i = 0; i < part_count; ++i) {
                target->fill_rectangle(parts[i].left, parts[i].top, parts[i].right, parts[i].bottom, fill, blend);
                filled += area_of(parts[i]);
            }
            cover_plan.spared += area_of(area) - filled;
            return;
        }
    }
    // An opaque colour is stored as it is: the blend would give the same
    // pixels, one test a pixel slower.
    target->fill_rectangle(label.x, label.y, right, bottom, fill, blend);
}

}  // namespace

// Cuts area by one cover after another and writes what remains to parts, which needs room for
// WM_FILL_PARTS entries. For area 0,0..99,99 and cover 20,30..59,69 this gives the bands
// 0,0..99,29 and 0,70..99,99 and the sides 0,30..19,69 and 60,30..99,69: 8400 pixels, which is
// 10000 less the 1600 covered.
int32_t wm_uncovered_parts(const WM_FILL_RECT& area, const WM_FILL_RECT* covers, int32_t cover_count,
                           WM_FILL_RECT* parts)
{
    if (is_empty(area))
        return 0;
    parts[0] = area;
    int32_t count = 1;
    for (int32_t c = 0; c < cover_count; ++c) {
        const WM_FILL_RECT& cover = covers[c];
        // The new parts are collected apart because one old part can become up to four while the
        // others are still to be read.
        WM_FILL_RECT next[WM_FILL_PARTS];
        int32_t next_count = 0;
        for (int32_t p = 0; p < count; ++p) {
            const WM_FILL_RECT& part = parts[p];
            const WM_FILL_RECT inside = intersection(part, cover);
            if (is_empty(inside)) {
                next[next_count++] = part;
                continue;
            }
            // The bands above and below the cover across the whole part, and
            // the pieces left and right of it beside the cover.
            WM_FILL_RECT pieces[4];
            // A part lying wholly under the cover yields no pieces and simply disappears.
            int32_t piece_count = 0;
            if (part.top < inside.top)
                pieces[piece_count++] = {part.left, part.top, part.right, inside.top - 1};
            if (inside.bottom < part.bottom)
                pieces[piece_count++] = {part.left, inside.bottom + 1, part.right, part.bottom};
            if (part.left < inside.left)
                pieces[piece_count++] = {part.left, inside.top, inside.left - 1, inside.bottom};
            if (inside.right < part.right)
                pieces[piece_count++] = {inside.right + 1, inside.top, part.right, inside.bottom};
            // Every part still to come needs its own place.
            const int32_t still_to_come = count - p - 1;
            // When the pieces would not fit, the part is kept uncut. That only fills pixels the
            // cover paints over later, so the picture stays right. Reserving one place for each
            // part still to come guarantees that this fallback always has room.
            if (next_count + piece_count + still_to_come > WM_FILL_PARTS) {
                next[next_count++] = part;
                continue;
            }
            for (int32_t i = 0; i < piece_count; ++i)
                next[next_count++] = pieces[i];
        }
        std::copy(next, next + next_count, parts);
        count = next_count;
        if (count == 0)
            break;
    }
    return count;
}

// Opens the plan for one pass and must be paired with wm_end_label_covers: a small rectangle
// returns without touching the plan, so one left active by an earlier pass would still apply.
void wm_begin_label_covers(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // A small rectangle has no room for a cut worth the walk over the
    // screen's objects: of many small ones each would walk them all.
    if (area_of({left, top, right, bottom}) < PLAN_MIN_AREA)
        return;
    cover_plan.count = 0;
    cover_plan.order = 0;
    // The pass number 0 is never a plan's: a label not yet walked has it.
    if (++cover_plan.pass == 0)
        cover_plan.pass = 1;
    cover_plan.clip = {left, top, right, bottom};
    cover_plan.active = true;
}

// To be called after opening the plan and before painting, for each root in the order it will be
// drawn, since the numbering runs on from root to root. The covers are copies of the labels'
// rectangles, so a label moved, hidden or recoloured before it paints would no longer match its
// cover.
void wm_plan_label_covers(WM_SCREEN_OBJECT* root)
{
    if (cover_plan.active)
        plan_object(root, cover_plan.clip);
}

// From here on labels fill their whole background again.
void wm_end_label_covers()
{
    cover_plan.active = false;
    cover_plan.count = 0;
}

bool wm_label_covers_active() { return cover_plan.active; }

// Only flips the switch and keeps the collected covers, so a plan can be suspended for some
// drawing and resumed.
void wm_set_label_covers_active(bool active) { cover_plan.active = active; }

int64_t wm_label_fill_pixels_spared() { return cover_plan.spared; }

// ---- WM_SCRIPT ---------------------------------------------------------------

WM_SCRIPT::WM_SCRIPT(const WM_STYLE_SET* style, int16_t left, int16_t top, int16_t right, int16_t bottom,
                     const char* initial_text)
    : WM_SCREEN_OBJECT(style != nullptr && style->visible != 0, nullptr, nullptr, 0), text(initial_text)
{
    // plan_object tests this bit before it casts an object to WM_SCRIPT, so both constructors have
    // to set it.
    kind |= WM_KIND_SCRIPT;
    // Without a style the label starts hidden and keeps the default values of its fields.
    if (style != nullptr) {
        frame_style = style->shading_type;
        const uint32_t s = style->ssf_flags;
        const bool border = (s & SSF_DRAW_BORDER) != 0;
        struct FLAG_FROM_STYLE {
            uint32_t style_bit;
            uint32_t label_bit;
        };
        // One row for each flag that carries over unchanged. The sunken and raised borders are not
        // here because they also depend on SSF_DRAW_BORDER.
        static constexpr FLAG_FROM_STYLE from_style[] = {
            {SSF_LEFT_JUSTIFY_TEXT, WM_SCRIPT_LEFT_JUSTIFY},
            {SSF_RIGHT_JUSTIFY_TEXT, WM_SCRIPT_RIGHT_JUSTIFY},
            {SSF_TOP_ALIGN_TEXT, WM_SCRIPT_TOP_ALIGN},
            {SSF_BOTTOM_ALIGN_TEXT, WM_SCRIPT_BOTTOM_ALIGN},
            {SSF_DARKENED_BACKGROUND, WM_SCRIPT_DARKENED},
            {SSF_HFADING, WM_SCRIPT_HFADING},
            {SSF_VFADING, WM_SCRIPT_VFADING},
            {SSF_USE_TEXT_COLOUR_FOR_OUTLINE, WM_SCRIPT_TEXT_COLOUR_BORDER},
            {SSF_SHADOW_TEXT, WM_SCRIPT_SHADOW_TEXT},
            {SSF_INSET_TEXT, WM_SCRIPT_INSET_TEXT},
            {SSF_CHISELED_TEXT, WM_SCRIPT_CHISELED_TEXT},
            {SSF_ICON_LEFT, WM_SCRIPT_ICON_LEFT},
            {SSF_ICON_RIGHT, WM_SCRIPT_ICON_RIGHT},
            {SSF_ICON_TOP, WM_SCRIPT_ICON_TOP},
            {SSF_ICON_BOTTOM, WM_SCRIPT_ICON_BOTTOM},
            {SSF_ICON_ATTACH_TO_TEXT, WM_SCRIPT_ICON_ATTACH},
            {SSF_WRAP_TEXT, WM_SCRIPT_WRAP_TEXT},
            {SSF_DONT_RESIZE_IMAGE, WM_SCRIPT_DONT_RESIZE_IMAGE},
            {SSF_REFLECT_TEXT, WM_SCRIPT_REFLECT_TEXT},
        };
        for (const FLAG_FROM_STYLE& entry : from_style) {
            if (s & entry.style_bit)
                label_flags |= entry.label_bit;
        }
        if (border && (s & SSF_INDENT_BORDER))
            label_flags |= WM_SCRIPT_SUNKEN_BORDER;
        if (border && (s & SSF_OUTSTANDING_BORDER))
            label_flags |= WM_SCRIPT_RAISED_BORDER;
        // The style's own sunken bit is dropped and set again only for a drawn, indented border,
        // so it cannot contradict the label's flags.
        shading_flags = uint16_t(style->shading_flags & ~WM_FRAME_SUNKEN);
        if (border && (s & SSF_INDENT_BORDER))
            shading_flags |= WM_FRAME_SUNKEN;
        font_id = style->font_id;
        font_x_size = style->font_x_sz;
        font_y_size = style->font_y_sz;
        left_gap = style->border_left_gap;
        right_gap = style->border_right_gap;
        top_gap = style->border_top_gap;
        bottom_gap = style->border_bottom_gap;
        x_spacing = style->x_spacing;
        y_spacing = style->y_spacing;
        text_colour = style->fg_colour;
        background_colour = style->bg_colour;
        // For this and the three colours below, alpha 0 means the style gives none and the default
        // stays. The text and background colours are taken as they are; a background with alpha 0
        // is then simply not filled.
        if (style->fading_colour >> 24)
            fading_colour = style->fading_colour;
        if (style->shading_base_colour >> 24)
            colour = style->shading_base_colour;
        if (style->flashing_text_colour >> 24)
            flashing_text_colour = style->flashing_text_colour;
        if (style->underline_colour >> 24)
            outline_colour = style->underline_colour;
    }
    // A gap of -1 stands for the thickness of the frame. The order matters: the spacings fall back
    // to the resolved gaps, and the automatic size further down adds them up.
    const int32_t thickness = wm_frame_thickness(frame_style);
    if (left_gap == -1)
        left_gap = int16_t(thickness);
    if (right_gap == -1)
        right_gap = int16_t(thickness);
    if (top_gap == -1)
        top_gap = int16_t(thickness);
    if (bottom_gap == -1)
        bottom_gap = int16_t(thickness);
    if (x_spacing == -1)
        x_spacing = left_gap;
    if (y_spacing == -1)
        y_spacing = top_gap;

    x = left;
    y = top;
    // The edges are inclusive, so 10 to 59 is 50 wide. A right edge left of the left one, such as
    // 0 to -1, gives 0 or less and asks for the size to be measured from the text.
    int32_t w = int32_t(right) - left + 1;
    int32_t h = int32_t(bottom) - top + 1;
    if (w <= 0)
        w = left_gap + right_gap + label_text_width(get_text(), font_id, font_x_size, font_y_size);
    if (h <= 0)
        h = effective_font_y_size() + top_gap + bottom_gap;
    // Width and height are 16-bit fields; a long text is limited here instead of wrapping to a
    // negative size.
    width = int16_t(std::clamp<int32_t>(w, 0, INT16_MAX));
    height = int16_t(std::clamp<int32_t>(h, 0, INT16_MAX));

    if (style != nullptr && style->image_filename != nullptr)
        load_images(style, style->image_filename, style->image_path);
}

WM_SCRIPT::WM_SCRIPT(const char* initial_text, int16_t left, int16_t top, int16_t right, int16_t bottom,
                     uint8_t font, int16_t size_x, int16_t size_y, uint32_t fg, uint32_t bg, bool visible,
                     uint32_t flags)
    : WM_SCREEN_OBJECT(visible, nullptr, nullptr, 0), text(initial_text), text_colour(fg), background_colour(bg),
      font_id(font), font_x_size(size_x), font_y_size(size_y), label_flags(flags)
{
    kind |= WM_KIND_SCRIPT;
    const int32_t thickness = wm_frame_thickness(frame_style);
    // There is no style to ask, so all four gaps come from the default frame style and the
    // spacings follow them.
    left_gap = right_gap = top_gap = bottom_gap = int16_t(thickness);
    x_spacing = left_gap;
    y_spacing = top_gap;
    x = left;
    y = top;
    int32_t w = int32_t(right) - left + 1;
    int32_t h = int32_t(bottom) - top + 1;
    if (w <= 0)
        w = left_gap + right_gap + label_text_width(get_text(), font_id, font_x_size, font_y_size);
    if (h <= 0)
        h = effective_font_y_size() + top_gap + bottom_gap;
    width = int16_t(std::clamp<int32_t>(w, 0, INT16_MAX));
    height = int16_t(std::clamp<int32_t>(h, 0, INT16_MAX));
}

WM_SCRIPT::~WM_SCRIPT()
{
    // image may hold own_picture as its middle piece, so it lets go of its pieces before the
    // picture is deleted.
    image.clear();
    flashing_image.clear();
    delete own_picture;
}

int32_t WM_SCRIPT::effective_font_y_size() const
{
    return font_y_size == -1 ? default_font_height() : font_y_size;
}

// Never returns null, so the text can be measured directly. paint does not use it, since it shows
// nothing for a parameter that is not a string.
const char* WM_SCRIPT::get_text() const
{
    const char* shown_text = text.get_text(PARAMETER_VALUE);
    return shown_text != nullptr ? shown_text : "";
}

// Null is stored as an empty text. With widen the label can grow but never shrinks, so a shorter
// text keeps the earlier width.
void WM_SCRIPT::set_text(const char* new_text, bool widen)
{
    if (shown)
        show(false);
    text.set_from_text(PARAMETER_VALUE, new_text != nullptr ? new_text : "");
    if (!widen)
        return;
    const int32_t wanted = text_width(measuring_image(), get_text(), -1, -1, -1) + 1;
    if (wanted > width) {
        width = int16_t(std::min<int32_t>(wanted, INT16_MAX));
        // The grown part must be painted too.
        if (shown)
            show(false);
    }
}

void WM_SCRIPT::set_flashing_text(const char* new_text)
{
    flashing_text.set_from_text(PARAMETER_VALUE, new_text != nullptr ? new_text : "");
    const char* now = flashing_text.get_text(PARAMETER_VALUE);
    // process_events switches the flashing state only while there is an alternative text. Emptying
    // it in the flashing phase would leave the label stuck there with a blank caption, so the
    // state is reset here.
    if ((now == nullptr || now[0] == '\0') && flashing) {
        flashing = false;
        if (shown)
            show(false);
    }
}

// Draws the source into a picture the label owns, so the caller's image is not kept. A source that
// is null or has no pixels removes the picture, and paint goes back to the plain background.
void WM_SCRIPT::set_image(const IMAGE* source)
{
    image.clear();
    // The picture set here belongs to the label, so the framed image is detached from the cache it
    // may have been loaded through.
    image.cache = nullptr;
    if (own_picture != nullptr)
        own_picture->clear(0, true);
    if (source != nullptr && source->has_pixels()) {
        // The picture is kept for the next call. If the allocation fails, the label ends up
        // without a picture instead of throwing.
        if (own_picture == nullptr)
            own_picture = new (std::nothrow) IMAGE;
        if (own_picture != nullptr) {
            own_picture->set_size(source->width, source->height);
            // A reused picture may just have changed its size, so its clip is reset before it is
            // cleared and drawn into.
            own_picture->reset_clip();
            own_picture->clear(0, true);
            source->draw_to(own_picture, 0, 0, 1);
            image.pieces[WM_FRAMED_MID_MID] = own_picture;
        }
    }
    if (shown)
        show(false);
}

// Copies the source into icon and only ever scales it down: an icon that already fits the line
// keeps its size. A missing source empties the icon, and a line height of 0 or less switches the
// scaling off.
void wm_copy_line_icon(IMAGE* icon, const IMAGE* source, int32_t line_height)
{
    if (icon == nullptr)
        return;
    if (source == nullptr || !source->has_pixels()) {
        icon->init(0, 0);
        return;
    }
    icon->copy_image(source);
    if (line_height > 0 && icon->height > line_height) {
        // Set before scaling because only the height is given; the width of -1 is left to follow
        // from the proportions.
        icon->keep_aspect = 1;
        icon->scale_to(-1, line_height);
    }
}

void WM_SCRIPT::set_line_icon(const IMAGE* source, int16_t gap)
{
    // The gap can only widen the spacing. It is not taken back when the icon is cleared, so a
    // smaller gap given later has no effect.
    if (gap > 0)
        x_spacing = std::max(x_spacing, gap);
    wm_copy_line_icon(&icon, source, effective_font_y_size());
    if (shown)
        show(false);
}

void WM_SCRIPT::clear_icon()
{
    icon.init(0, 0);
    if (shown)
        show(false);
}

// Uses the style's preloaded pictures if they are built, and then ignores the name and folder.
// Otherwise it loads by name: for "panel" it tries "panel", then "panel_up", and separately
// "panel_flashing". The result speaks only for the normal picture; a missing flashing one is not
// reported.
bool WM_SCRIPT::load_images(const WM_STYLE_SET* style, const char* image_name, const char* folder)
{
    if (style != nullptr && style->state_images_built) {
        image.copy_from(preloaded(style, style_base_slot));
        flashing_image.copy_from(preloaded(style, style_flashing_slot));
        if (!framed_has_pixels(image))
            image.copy_from(preloaded(style, style_up_slot));
        return framed_has_pixels(image);
    }
    image.clear();
    flashing_image.clear();
    if (image_name == nullptr || image_name[0] == '\0')
        return false;
    // The cache serves only folders whose text it can use. Both images have to be given their
    // source before the loads below.
    IMAGE_CACHE* source = skin_folder_text_usable(folder) ? &image_cache : nullptr;
    image.cache = source;
    flashing_image.cache = source;
    char name[WM_SKIN_NAME_LIMIT + 32];
    image.load(image_name, folder, image_cache_lookup_flags);
    if (!framed_has_pixels(image)) {
        std::snprintf(name, sizeof name, "%s_up", image_name);
        image.load(name, folder, image_cache_lookup_flags);
    }
    std::snprintf(name, sizeof name, "%s_flashing", image_name);
    flashing_image.load(name, folder, image_cache_lookup_flags);
    return framed_has_pixels(image);
}

// Passing a null callback turns hover reports off. The attached object is not owned by the label,
// yet monitor keeps using the pointer, so it has to stay alive until it is replaced or the label
// is gone.
void WM_SCRIPT::set_hover(WM_SCRIPT_HOVER_CALLBACK callback, int32_t value1, int32_t value2,
                          WM_SCREEN_OBJECT* attached)
{
    hover_callback = callback;
    hover_value1 = value1;
    hover_value2 = value2;
    attached_object = attached;
}

// The attached object goes first and its non-zero result wins, which skips the label's own
// monitoring. The hover state is still brought up to date in that case.
int32_t WM_SCRIPT::monitor()
{
    int32_t attached_result = 0;
    if (attached_object != nullptr)
        attached_result = wm_monitor_object(attached_object);
    if (hover_callback != nullptr) {
        const bool over = hit_test(mouse_x, mouse_y);
        // The callback runs only when the pointer enters or leaves, not on each call. The new
        // state is stored first, so a callback that ends up here again does not report the same
        // change twice.
        if (over != mouse_over) {
            mouse_over = over;
            hover_callback(this, over, hover_value1, hover_value2);
        }
    }
    if (attached_result != 0)
        return attached_result;
    return WM_SCREEN_OBJECT::monitor();
}

int32_t WM_SCRIPT::process_events(bool popups)
{
    const char* alternative = flashing_text.get_text(PARAMETER_VALUE);
    if (alternative != nullptr && alternative[0] != '\0' && shown) {
        // Any bit shared by the mask and the global blink flags selects the alternative text. A
        // redraw is asked for only when the phase changes, not on every call.
        const bool wanted = (wm_state.blink_flags & blink_mask) != 0;
        if (wanted != flashing) {
            flashing = wanted;
            show(false);
        }
    }
    return WM_SCREEN_OBJECT::process_events(popups);
}

// Children are asked before the rectangle because they may reach beyond it. The right and bottom
// limits are exclusive: x 10 with width 50 is hit from 10 to 59.
bool WM_SCRIPT::hit_test(int32_t px, int32_t py)
{
    if (!shown)
        return false;
    if (child_contains_point(px, py))
        return true;
    if (px < x || px >= x + width || py < y || py >= y + height)
        return false;
    // With a picture its own shape decides, so a point on a hole misses, unless the flag asks for
    // the plain rectangle.
    if (framed_has_pixels(image) && !(label_flags & WM_SCRIPT_HIT_BY_RECTANGLE))
        return image.hit_test(px - x, py - y, width, height);
    return true;
}

// The leading :: calls the global function instead of this method. It takes left, right, top,
// bottom, not the order used here, so the arguments are swapped on purpose, as in the three
// methods below.
void WM_SCRIPT::fill_rounded_rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t radius,
                                       uint16_t corner_mask, uint32_t fill)
{
    ::fill_rounded_rectangle(screen_pointer, int16_t(left), int16_t(right), int16_t(top), int16_t(bottom),
                             int16_t(radius), corner_bits(corner_mask), fill, fill, 0, ROUNDED_BLEND);
}

void WM_SCRIPT::fill_rounded_rectangle_hfade(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                             int32_t radius, uint16_t corner_mask, uint32_t fill,
                                             uint32_t fading)
{
    ::fill_rounded_rectangle(screen_pointer, int16_t(left), int16_t(right), int16_t(top), int16_t(bottom),
                             int16_t(radius), corner_bits(corner_mask), fill, fading, 0,
                             ROUNDED_HORIZONTAL_GRADIENT);
}

void WM_SCRIPT::fill_rounded_rectangle_vfade(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                             int32_t radius, uint16_t corner_mask, uint32_t fill,
                                             uint32_t fading)
{
    ::fill_rounded_rectangle(screen_pointer, int16_t(left), int16_t(right), int16_t(top), int16_t(bottom),
                             int16_t(radius), corner_bits(corner_mask), fill, fading, 0,
                             ROUNDED_VERTICAL_GRADIENT);
}

void WM_SCRIPT::darken_rounded_rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t radius,
                                         uint16_t corner_mask, int32_t amount)
{
    ::fill_rounded_rectangle(screen_pointer, int16_t(left), int16_t(right), int16_t(top), int16_t(bottom),
                             int16_t(radius), corner_bits(corner_mask), 0xFF000000u, 0xFF000000u,
                             int16_t(amount), ROUNDED_DARKEN);
}

// True when only the icon and text are drawn over what lies behind. Any fill with an alpha above 0
// already makes it false, so a false result does not mean that the label is opaque; fills_opaquely
// answers that.
bool WM_SCRIPT::see_through() const
{
    if (framed_has_pixels(image) || (flashing && framed_has_pixels(flashing_image)))
        return false;
    if (!draw_background)
        return true;
    const bool fills = (label_flags & WM_SCRIPT_DARKENED) || (background_colour >> 24) ||
                       (flashing && (flashing_background_colour >> 24));
    return !fills && !(label_flags & (WM_SCRIPT_SUNKEN_BORDER | WM_SCRIPT_RAISED_BORDER));
}

// Paints from back to front: background, frame, icon, text. Each step narrows the target's clip
// further, and the clip found on entry is restored at the end, so there must be no return in
// between.
void WM_SCRIPT::paint()
{
    IMAGE* target = screen_pointer;
    if (target == nullptr || width <= 0 || height <= 0)
        return;
    const int32_t radius = corner_radius();
    const int32_t right = x + width - 1, bottom = y + height - 1;
    const IMAGE_RECT saved = target->clip;
    // Without a background the ink may reach past the left, right and top edges; with one,
    // everything stays in the box.
    const int32_t overhang = draw_background ? 0 : ink_overhang;
    target->intersect_clip(x - overhang, y - overhang, right + overhang, bottom);

    const uint32_t fill =
        flashing && (flashing_background_colour >> 24) ? flashing_background_colour : background_colour;
    // A picture replaces fill and border together. The flashing one is used only if it has pixels,
    // so a label without it keeps its normal picture.
    if (framed_has_pixels(image)) {
        WM_FRAMED_IMAGE& picture = flashing && framed_has_pixels(flashing_image) ? flashing_image : image;
        picture.draw(x, y, right, bottom, !(label_flags & WM_SCRIPT_DONT_RESIZE_IMAGE), target, 0, false);
    } else if (draw_background) {
        const uint16_t corners = shading_flags & 0xF0;
        if ((label_flags & WM_SCRIPT_DARKENED) && !(flashing && (flashing_background_colour >> 24))) {
            if (corners)
                darken_rounded_rectangle(x, y, right, bottom, radius, corners, 50);
            else
                darken_rectangle(x, y, int16_t(right), int16_t(bottom), 50);
        } else if (fill >> 24) {
            if (corners) {
                // Horizontal fading wins if both flags are set, here and for square corners below.
                if (label_flags & WM_SCRIPT_HFADING)
                    fill_rounded_rectangle_hfade(x, y, right, bottom, radius, corners, fill, fading_colour);
                else if (label_flags & WM_SCRIPT_VFADING)
                    fill_rounded_rectangle_vfade(x, y, right, bottom, radius, corners, fill, fading_colour);
                else
                    fill_rounded_rectangle(x, y, right, bottom, radius, corners, fill);
            } else if (label_flags & WM_SCRIPT_HFADING) {
                fill_horizontal_gradient(x, y, int16_t(right), int16_t(bottom), fill, fading_colour);
            } else if (label_flags & WM_SCRIPT_VFADING) {
                fill_vertical_gradient(x, y, int16_t(right), int16_t(bottom), fill, fading_colour);
            } else {
                // Only this plain fill is cut by the cover plan; gradients, darkening and rounded
                // fills are drawn whole.
                fill_plain_background(*this, target, fill);
            }
        }
        if (label_flags & (WM_SCRIPT_SUNKEN_BORDER | WM_SCRIPT_RAISED_BORDER)) {
            const uint16_t frame_flags = (label_flags & WM_SCRIPT_SUNKEN_BORDER)
                                             ? uint16_t(shading_flags | WM_FRAME_SUNKEN)
                                             : uint16_t(shading_flags & ~WM_FRAME_SUNKEN);
            // The outline colour is a global read by the frame drawing, so it is borrowed for this
            // frame and put back before other widgets use it.
            const uint32_t saved_line = wm_outline_colour;
            if (label_flags & WM_SCRIPT_TEXT_COLOUR_BORDER)
                wm_outline_colour = text_colour;
            const WM_FRAME_OWNER owner{colour, frame_style == 1 ? 6 : frame_style};
            wm_draw_frame(target, x, y, right, bottom, frame_flags, fill, frame_style, radius, &owner);
            wm_outline_colour = saved_line;
        }
    }

    int text_flags = 0;
    if (label_flags & WM_SCRIPT_LEFT_JUSTIFY)
        text_flags |= TEXT_ALIGN_LEFT;
    if (label_flags & WM_SCRIPT_RIGHT_JUSTIFY)
        text_flags |= TEXT_ALIGN_RIGHT;
    if (label_flags & WM_SCRIPT_TOP_ALIGN)
        text_flags |= TEXT_ALIGN_TOP;
    if (label_flags & WM_SCRIPT_BOTTOM_ALIGN)
        text_flags |= TEXT_ALIGN_BOTTOM;
    if (label_flags & WM_SCRIPT_REFLECT_TEXT)
        text_flags |= TEXT_REFLECTION;
    // A disabled label loses shadow and emboss and is engraved instead, whatever its own flags
    // say.
    if (enabled) {
        if (label_flags & WM_SCRIPT_SHADOW_TEXT)
            text_flags |= TEXT_SHADOW;
        if (label_flags & WM_SCRIPT_INSET_TEXT)
            text_flags |= TEXT_EMBOSS;
    }
    if (!enabled || (label_flags & WM_SCRIPT_CHISELED_TEXT))
        text_flags |= TEXT_ENGRAVE;

    // Only a text parameter has anything to show.
    const PARAMETER& source = flashing ? flashing_text : text;
    const char* caption = source.get_type() == PARAMETER_STRING ? source.get_text(PARAMETER_VALUE) : nullptr;
    if (caption == nullptr)
        caption = "";
    WM_TEXT_LAYOUT_INPUT in{};
    in.left = x;
    in.top = y;
    in.width = width;
    in.height = height;
    in.left_gap = left_gap;
    in.right_gap = right_gap;
    in.top_gap = top_gap;
    in.bottom_gap = bottom_gap;
    in.x_spacing = x_spacing;
    in.y_spacing = y_spacing;
    in.label_flags = label_flags;
    in.text_width = label_text_width(caption, font_id, font_x_size, font_y_size);
    in.text_height = effective_font_y_size();
    in.icon_width = icon.has_pixels() ? icon.width : 0;
    in.icon_height = icon.has_pixels() ? icon.height : 0;
    WM_TEXT_PLACEMENT place = wm_place_text(in);
    // A one-line text wider than the room its gaps leave, but not wider
    // than its box, takes what it needs of the gaps before anything is cut
    // or shortened: the gaps keep a text off its box's edge, the box itself
    // still clips it. The gap on the side the text is aligned to gives last,
    // so that it stays in line with its column.
    if (!(label_flags & WM_SCRIPT_WRAP_TEXT) && in.icon_width == 0 &&
        in.text_width > place.inner_right - place.inner_left && in.text_width <= in.width) {
        // For a box of 50, gaps of 5 and a text of 46, only 40 is free and the spare is 4. A
        // left-justified label then keeps a left gap of 4 and a right gap of 0, a centred one 2
        // and 2, and the text fits exactly.
        wm_yield_gaps(in.width - in.text_width, label_flags, &in.left_gap, &in.right_gap);
        place = wm_place_text(in);
    }
    // Declared outside the block because caption points into it until the text has been drawn.
    std::string shortened;
    if (elide && !(label_flags & WM_SCRIPT_WRAP_TEXT) && in.text_width > place.inner_right - place.inner_left) {
        shortened = wm_elided_text(caption, place.inner_right - place.inner_left, font_argument(font_id),
                                   size_argument(font_x_size), size_argument(font_y_size));
        caption = shortened.c_str();
        in.text_width = label_text_width(caption, font_id, font_x_size, font_y_size);
        place = wm_place_text(in);
    }

    if (in.icon_width != 0) {
        // The icon gets a clip of its own, undone right after, since otherwise the text would be
        // confined to the icon's span.
        const IMAGE_RECT before_icon = target->clip;
        target->intersect_clip(place.icon_left, place.icon_top, place.icon_right, place.icon_bottom);
        icon.draw_to(target, int16_t(place.icon_x), int16_t(place.icon_y), 0);
        target->clip = before_icon;
    }

    // A one-line text taller than the room its gaps leave may use the gaps
    // (the label's clip still holds it) rather than lose its descenders; its
    // ink reaching left of or above its line may use them as well.
    int32_t clip_left = place.inner_left;
    int32_t clip_top = place.inner_top, clip_bottom = place.inner_bottom - 1;
    if (!(label_flags & WM_SCRIPT_WRAP_TEXT)) {
        // With height 20, gaps of 4 and a text of 16, the room is rows 4 to 15 but the text covers
        // rows 2 to 17, so both limits move out to those rows.
        if (in.text_height > clip_bottom - clip_top + 1) {
            clip_top = std::min(clip_top, place.text_y);
            clip_bottom = std::max(clip_bottom, place.text_y + in.text_height - 1);
        }
        clip_left = std::min(clip_left, std::max(place.text_x, place.inner_left) - WM_INK_REACH);
        clip_top = std::min(clip_top, std::max(place.text_y, place.inner_top) - WM_INK_REACH);
    }
    // inner_right is the first column outside the room, hence the -1; an unfilled label may again
    // use its overhang.
    target->intersect_clip(clip_left, clip_top, place.inner_right - 1 + overhang, clip_bottom);
    const uint32_t ink = flashing && (flashing_text_colour >> 24) ? flashing_text_colour : text_colour;
    if (caption[0] != '\0') {
        // Wrapped text is laid out inside the inner rectangle by text_box from the alignment
        // flags; the computed text position serves only the one-line case.
        if (label_flags & WM_SCRIPT_WRAP_TEXT)
            text_box(target, place.inner_left, place.inner_top, place.inner_right - 1, place.inner_bottom - 1, ink,
                     0, outline_colour, font_argument(font_id), size_argument(font_x_size),
                     size_argument(font_y_size), caption, text_flags);
        else
            draw_styled_text(target, place.text_x, place.text_y, ink, 0, outline_colour, font_argument(font_id),
                             size_argument(font_x_size), size_argument(font_y_size), caption, text_flags);
    }
    target->clip = saved;
}

// ---- FIXED_SIZE_WM_SCRIPT ------------------------------------------------------

FIXED_SIZE_WM_SCRIPT::FIXED_SIZE_WM_SCRIPT(const char* initial_text, const WM_STYLE_SET* style)
    : WM_SCRIPT(style, 0, 0, -1, -1, initial_text)
{
}

FIXED_SIZE_WM_SCRIPT::~FIXED_SIZE_WM_SCRIPT() = default;

// The size measured from text and style at construction stays, whatever a layout asks for.
// WM_SCRIPT::set_text does not pass through here: with widen it sets the width itself.
void FIXED_SIZE_WM_SCRIPT::resize(int16_t, int16_t, bool) {}

// ---- Measuring for a style -------------------------------------------------------

void WM_STYLE_SET::measure_text(const char* measured, int32_t* out_width, int32_t* out_height) const
{
    // A missing side gap is replaced by half a character width and two missing ones by a whole
    // one: with font width 8 and gaps of 6 and -1, the horizontal share is 6 + 4 = 10. Missing top
    // and bottom gaps count one frame thickness each.
    const int32_t font_x = font_x_sz == -1 ? default_font_width() : font_x_sz;
    const int32_t font_y = font_y_sz == -1 ? default_font_height() : font_y_sz;
    int32_t horizontal;
    if (border_left_gap != -1 && border_right_gap != -1)
        horizontal = border_left_gap + border_right_gap;
    else if (border_left_gap == -1 && border_right_gap == -1)
        horizontal = font_x;
    else
        horizontal = (border_left_gap == -1 ? border_right_gap : border_left_gap) + font_x / 2;
    const int32_t thickness = wm_frame_thickness(shading_type);
    int32_t vertical;
    if (border_top_gap != -1 && border_bottom_gap != -1)
        vertical = border_top_gap + border_bottom_gap;
    else if (border_top_gap == -1 && border_bottom_gap == -1)
        vertical = 2 * thickness;
    else
        vertical = (border_top_gap == -1 ? border_bottom_gap : border_top_gap) + thickness;
    // Either result may be left out by passing null. The extra pixel in both matches the one
    // wm_place_text keeps free beside right-justified and below bottom-aligned text.
    if (out_width != nullptr)
        *out_width = horizontal + label_text_width(measured, font_id, font_x_sz, font_y_sz) + 1;
    if (out_height != nullptr)
        *out_height = vertical + font_y + 1;
}
