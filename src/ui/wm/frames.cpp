/*
 * Draws widget borders in two ways: bevelled line frames in numbered styles, and picture frames
 * put together from cached image pieces; arrows and styled text widths are handled beside them.
 * wm_draw_frame() settles the style, gets its two shades from wm_frame_colours() and draws a table
 * of lines from the outside inward. A WM_FRAMED_IMAGE needs its cache set before load() fills the
 * piece slots, and the filled slots then decide the layout that render() and hit_test() use.
 * draw() runs render() and draw_overlays() straight onto the target or, with wm_frame_caching on,
 * into a kept image that is then placed.
 */
#include "ui/wm/frames.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <memory>

#include "platform/draw.h"
#include "platform/image.h"
#include "platform/text_draw.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/style_set.h"

// An override with zero alpha counts as not set. While these two are opaque they win over the base
// colour, which then has no effect on a frame without a coloured owner.
uint32_t wm_shadow_override = 0xFF808080;
uint32_t wm_highlight_override = 0xFFFFFFFF;
// The middle and outline colours are used exactly as stored: they are neither scaled nor swapped
// for a sunken frame, and zero alpha leaves their lines out.
uint32_t wm_middle_colour = 0xFF000000;
uint32_t wm_outline_colour = 0xFFFFFF00;
bool wm_frame_caching = false;

namespace {

// Zero alpha stands for "no colour given" throughout the line drawing, so a fully transparent
// colour is passed over in favour of the next candidate.
bool has_alpha(uint32_t colour)
{
    return (colour >> 24) != 0;
}

// Scales red, green and blue and keeps the alpha. Each channel is cut at 255 so that it cannot
// spill into its neighbour: 0xF0 at 130 percent is 312 and becomes 255, while 0x80 at 70 percent
// becomes 89 (0x59).
uint32_t scale_colour(uint32_t colour, uint32_t percent)
{
    uint32_t result = colour & 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t channel = std::min<uint32_t>(((colour >> shift) & 0xFF) * percent / 100, 255);
        result |= channel << shift;
    }
    return result;
}

// Takes the first candidate that has alpha: the owner's colour scaled, the override unscaled, the
// base colour scaled, then the last resort. The order matters, since an owner's own colour has to
// beat the global override.
uint32_t pick_frame_colour(const WM_FRAME_OWNER* owner, uint32_t base_colour, uint32_t percent,
                           uint32_t override_colour, uint32_t last_resort)
{
    if (owner != nullptr && has_alpha(owner->colour))
        return scale_colour(owner->colour, percent);
    if (has_alpha(override_colour))
        return override_colour;
    if (has_alpha(base_colour))
        return scale_colour(base_colour, percent);
    return last_resort;
}

// The colours of one line of a frame style: on the top and left sides, and
// on the bottom and right sides.
enum LINE_COLOUR : uint8_t { DARK, LIGHT, MIDDLE, OUTLINE };

// One ring of a frame. Two colours are enough for the bevel, as the top side shares its colour
// with the left and the bottom with the right.
struct FRAME_LINE {
    LINE_COLOUR top_left;
    LINE_COLOUR bottom_right;
};

// Entries of lines beyond count are zero-filled, which reads as DARK, so loops must stop at count.
// The count must also agree with wm_frame_thickness(), which callers use to reserve room.
struct FRAME_STYLE {
    int count;
    FRAME_LINE lines[4];
};

// Styles 2 to 9, outermost line first, in their raised form.
constexpr FRAME_STYLE frame_styles[8] = {
    {3, {{DARK, LIGHT}, {MIDDLE, MIDDLE}, {LIGHT, DARK}}},
    {1, {{OUTLINE, OUTLINE}}},
    {1, {{LIGHT, DARK}}},
    {2, {{OUTLINE, OUTLINE}, {LIGHT, DARK}}},
    {2, {{LIGHT, DARK}, {LIGHT, DARK}}},
    {3, {{OUTLINE, OUTLINE}, {LIGHT, DARK}, {LIGHT, DARK}}},
    {3, {{LIGHT, DARK}, {LIGHT, DARK}, {LIGHT, DARK}}},
    {4, {{OUTLINE, OUTLINE}, {LIGHT, DARK}, {LIGHT, DARK}, {LIGHT, DARK}}},
};

// A null target means the screen. The screen pointer may be null as well, which is why callers
// test the result again.
IMAGE* drawing_target(IMAGE* target)
{
    return target != nullptr ? target : screen_pointer;
}

// A line of an invisible colour is skipped: the line primitive refuses one.
void frame_line(IMAGE* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour)
{
    // Reversed ends occur when two corner radii use up a whole side, or when the rings of a small
    // rectangle have met; there is nothing left to draw then.
    if (!has_alpha(colour) || x2 < x1 || y2 < y1)
        return;
    draw_line(target, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), colour, 1, true);
}

void frame_arc(IMAGE* target, int32_t radius, int32_t x, int32_t y, uint8_t corner,
               uint32_t colour)
{
    if (!has_alpha(colour) || radius < 1)
        return;
    draw_corner_arc(int16_t(radius), int16_t(y), corner, target, int16_t(x), colour);
}

}  // namespace

// Pixels a frame takes on each side, equal to the number of rings in its frame_styles entry. Style
// 1 is measured as style 6, giving 2, since no owner is at hand to ask. Unknown styles take no
// room, just as wm_draw_frame() draws nothing for them.
int32_t wm_frame_thickness(int32_t style)
{
    switch (style == 1 ? 6 : style) {
    case 3:
    case 4:
        return 1;
    case 5:
    case 6:
        return 2;
    case 2:
    case 7:
    case 8:
        return 3;
    case 9:
        return 4;
    default:
        return 0;
    }
}

// The dark shade is 70 percent and the light one 130 percent of the chosen colour. An owner colour
// of 0xFF808080 gives 0xFF595959 and 0xFFA6A6A6.
void wm_frame_colours(const WM_FRAME_OWNER* owner, uint32_t base_colour, uint32_t* dark,
                      uint32_t* light)
{
    *dark = pick_frame_colour(owner, base_colour, 70, wm_shadow_override, 0xFF808080);
    *light = pick_frame_colour(owner, base_colour, 130, wm_highlight_override, 0xFFFFFFFF);
}

// The rectangle is inclusive on all four sides. The side flags choose which lines are drawn and
// the round flags which corners get an arc; an arc does not depend on its neighbouring side flags.
void wm_draw_frame(IMAGE* target, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   uint16_t flags, uint32_t base_colour, int32_t style, int32_t radius,
                   const WM_FRAME_OWNER* owner)
{
    target = drawing_target(target);
    if (target == nullptr || !target->has_pixels())
        return;
    if (style == 1)
        style = owner != nullptr ? owner->frame_style : 6;
    // Catches an owner whose own frame_style is again 1, which would otherwise fall to the range
    // check below and draw nothing.
    if (style == 1)
        style = 6;
    // Keeps the index style - 2 inside the eight entries of frame_styles.
    if (style < 2 || style > 9)
        return;
    uint32_t dark, light;
    wm_frame_colours(owner, base_colour, &dark, &light);
    const bool sunken = (flags & WM_FRAME_SUNKEN) != 0;
    const bool round_tl = (flags & WM_FRAME_ROUND_TOP_LEFT) != 0;
    const bool round_tr = (flags & WM_FRAME_ROUND_TOP_RIGHT) != 0;
    const bool round_bl = (flags & WM_FRAME_ROUND_BOTTOM_LEFT) != 0;
    const bool round_br = (flags & WM_FRAME_ROUND_BOTTOM_RIGHT) != 0;
    const bool rounded = round_tl || round_tr || round_bl || round_br;
    // A radius of -1 asks for a third of the shorter side: a 90 by 30 rectangle gets min(30, 10) =
    // 10. Without a round flag the radius is 0 and the sides run their full length.
    const int32_t r = !rounded ? 0
                      : radius == -1 ? std::min((right - left + 1) / 3, (bottom - top + 1) / 3)
                                     : radius;

    const FRAME_STYLE& frame = frame_styles[style - 2];
    for (int k = 0; k < frame.count; ++k) {
        // Style 2's outermost line keeps its colours whichever way the frame faces.
        const bool fixed = style == 2 && k == 0;
        // Sinking a frame swaps dark and light, which moves the apparent light source to the other
        // corner. Middle and outline keep their colour.
        auto colour_of = [&](LINE_COLOUR which) {
            switch (which) {
            case DARK:
                return sunken && !fixed ? light : dark;
            case LIGHT:
                return sunken && !fixed ? dark : light;
            case MIDDLE:
                return wm_middle_colour;
            default:
                return wm_outline_colour;
            }
        };
        const uint32_t near_colour = colour_of(frame.lines[k].top_left);
        const uint32_t far_colour = colour_of(frame.lines[k].bottom_right);
        // Ring k lies k pixels inside the rectangle. The radius stays the same for each ring, so
        // the arcs move inward with the lines and are not made smaller.
        const int32_t l = left + k, t = top + k, rt = right - k, b = bottom - k;
        // Each line stops short by the radius at a rounded end, leaving that stretch to the arc.
        // At square corners two lines meet in one pixel and the later one covers it, so the top
        // right and bottom left corners take the colour of the bottom and right sides.
        if (flags & WM_FRAME_TOP)
            frame_line(target, l + (round_tl ? r : 0), t, rt - (round_tr ? r : 0), t, near_colour);
        if (flags & WM_FRAME_LEFT)
            frame_line(target, l, t + (round_tl ? r : 0), l, b - (round_bl ? r : 0), near_colour);
        if (round_tl)
            frame_arc(target, r, l, t, CORNER_TOP_LEFT, near_colour);
        if (round_tr)
            frame_arc(target, r, rt, t, CORNER_TOP_RIGHT, near_colour);
        if (flags & WM_FRAME_BOTTOM)
            frame_line(target, l + (round_bl ? r : 0), b, rt - (round_br ? r : 0), b, far_colour);
        if (flags & WM_FRAME_RIGHT)
            frame_line(target, rt, t + (round_tr ? r : 0), rt, b - (round_br ? r : 0), far_colour);
        // On style 2's fixed outer ring the bottom arcs are dark like the top ones, though the
        // straight bottom and right lines of that ring are light.
        const uint32_t bottom_corner_colour = fixed ? dark : far_colour;
        if (round_bl)
            frame_arc(target, r, l, b, CORNER_BOTTOM_LEFT, bottom_corner_colour);
        if (round_br)
            frame_arc(target, r, rt, b, CORNER_BOTTOM_RIGHT, bottom_corner_colour);
    }
}

// Fills a triangle by drawing a fan of lines between its tip and each pixel of its opposite side.
// Directions 0, 1, 2 and 3 point up, down, left and right; other values draw nothing.
void wm_draw_arrow(IMAGE* target, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   uint32_t colour, int32_t direction, int32_t margin_x, int32_t margin_y)
{
    target = drawing_target(target);
    if (target == nullptr || !target->has_pixels() || !has_alpha(colour))
        return;
    const int32_t width = right - left + 1, height = bottom - top + 1;
    // A margin of -1 leaves a third of the size free on each side. For left 0 and right 29 the
    // margin is 10, so the base of an up arrow runs from 10 to 19 with its tip at 15.
    if (margin_x == -1)
        margin_x = width / 3;
    if (margin_y == -1)
        margin_y = height / 3;
    const int32_t centre_x = left + width / 2, centre_y = top + height / 2;
    auto line = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        draw_line(target, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), colour, 1, true);
    };
    switch (direction) {
    case 0:
        for (int32_t x = left + margin_x; x <= right - margin_x; ++x)
            line(x, bottom - margin_y, centre_x, top + margin_y);
        break;
    case 1:
        for (int32_t x = left + margin_x; x <= right - margin_x; ++x)
            line(centre_x, bottom - margin_y, x, top + margin_y);
        break;
    case 2:
        for (int32_t y = top + margin_y; y <= bottom - margin_y; ++y)
            line(left + margin_x, centre_y, right - margin_x, y);
        break;
    case 3:
        for (int32_t y = top + margin_y; y <= bottom - margin_y; ++y)
            line(left + margin_x, y, right - margin_x, centre_y);
        break;
    default:
        break;
    }
}

int32_t wm_styled_text_width(const char* text, const WM_STYLE_SET* style, const IMAGE* image)
{
    if (text == nullptr || text[0] == '\0' || style == nullptr || image == nullptr)
        return 0;
    // The style marks a field it leaves open with 255 or 0xFFFF, whereas text_width() is handed
    // -1. The cast to uint16_t makes the test hold for a signed -1 and for an unsigned 65535
    // alike.
    const int font = style->font_id == 255 ? -1 : style->font_id;
    const int size_x = uint16_t(style->font_x_sz) == 0xFFFF ? -1 : style->font_x_sz;
    const int size_y = uint16_t(style->font_y_sz) == 0xFFFF ? -1 : style->font_y_sz;
    return text_width(image, text, font, size_x, size_y);
}

int32_t wm_styled_text_box_width(const WM_STYLE_SET* style, const char* text, const IMAGE* image)
{
    if (style == nullptr)
        return 0;
    // A gap of -1 means as wide as the style's frame. With shading type 5 and both gaps at -1, a
    // text 40 pixels wide needs 2 + 2 + 40 = 44. An empty or null text still yields the two gaps.
    const int32_t thickness = wm_frame_thickness(style->shading_type);
    const int32_t left = style->border_left_gap == -1 ? thickness : style->border_left_gap;
    const int32_t right = style->border_right_gap == -1 ? thickness : style->border_right_gap;
    return left + right + wm_styled_text_width(text, style, image);
}

// ---------------------------------------------------------------------------
// Framed images.

namespace {

// A piece at the size a drawing needs: the piece itself, or a scaled copy
// owned here. The frame's own pieces are never replaced, so a frame drawn
// small once keeps its full-size borders for the next, larger rectangle.
class SIZED_PIECE {
public:
    // A piece the frame's cache handed out is scaled by the cache, so two
    // frames drawing one picture at one size share one scaled entry and the
    // picture's own entry is never scaled (the request forces a copy);
    // any other piece is scaled into a copy of its own.
    SIZED_PIECE(IMAGE_CACHE* cache, const IMAGE* piece, int32_t width, int32_t height)
    {
        // An unusable piece or an empty size leaves image null, which place() and tile() accept as
        // nothing to draw.
        if (piece == nullptr || !piece->has_pixels() || width <= 0 || height <= 0)
            return;
        if (piece->width == width && piece->height == height) {
            image = piece;
            return;
        }
        if (!image_size_allowed(width, height))
            return;
        // A set owner marks a piece that came from a cache. Pieces without one go straight to the
        // private copy below.
        if (cache != nullptr && piece->owner != nullptr) {
            IMAGE* held = const_cast<IMAGE*>(piece);
            // One reference travels in held: it is taken here before the cache may exchange the
            // pointer, and given back once, either by the destructor or by the release below when
            // the result is unusable.
            cache->add_reference(held);
            cache->get_scaled_image(&held, width, height, true);
            // The result counts only if it is another image of exactly the wanted size; otherwise
            // the private copy below takes over.
            if (held != piece && held->width == width && held->height == height && held->has_pixels()) {
                shared = cache;
                image = held;
                return;
            }
            cache->release(held);
        }
        owned = std::make_unique<IMAGE>();
        owned->copy_image(piece);
        owned->scale_to(width, height);
        if (owned->has_pixels())
            image = owned.get();
    }
    // Gives back the shared entry's reference; a private copy goes with its unique_ptr. When image
    // is the frame's own piece neither applies, and the piece stays untouched.
    ~SIZED_PIECE()
    {
        if (shared != nullptr)
            shared->release(const_cast<IMAGE*>(image));
    }
    // A copied object would release the same cache reference a second time. Functions can still
    // return a SIZED_PIECE directly, because the returned temporary is built in place.
    SIZED_PIECE(const SIZED_PIECE&) = delete;
    SIZED_PIECE& operator=(const SIZED_PIECE&) = delete;
    // Points at the piece itself, a shared cache entry or the private copy, so it must not be used
    // after this object or the frame's piece is gone.
    const IMAGE* image = nullptr;

private:
    std::unique_ptr<IMAGE> owned;
    IMAGE_CACHE* shared = nullptr;
};

// A missing or empty piece measures 0, so its border takes up no room in the layout.
int32_t piece_width(const IMAGE* piece)
{
    return piece != nullptr && piece->has_pixels() ? piece->width : 0;
}

int32_t piece_height(const IMAGE* piece)
{
    return piece != nullptr && piece->has_pixels() ? piece->height : 0;
}

// Two border sizes that do not fit the room shrink in proportion.
void shrink_pair(int32_t room, int32_t* first, int32_t* second)
{
    // Borders of 8 and 12 in a room of 10 become 4 and 6. Division rounds down, so the pair cannot
    // exceed a positive room: 5 and 6 in 10 become 4 and 5, and the pixel left over falls to the
    // centre.
    const int32_t sum = *first + *second;
    if (room >= sum)
        return;
    // Reached with a sum of 0 when the room is negative; it avoids a division by zero.
    if (sum == 0) {
        *first = *second = 0;
        return;
    }
    const int32_t a = room * *first / sum;
    const int32_t b = room * *second / sum;
    *first = a;
    *second = b;
}

void place(IMAGE* target, const IMAGE* piece, int32_t x, int32_t y, int32_t width, int32_t height,
           int mode)
{
    if (piece == nullptr || width <= 0 || height <= 0)
        return;
    // draw_image() takes the target's x before the source and its y after the source's start
    // point, an order that is easy to mix up. Positions and sizes are cut to 16 bits here.
    IMAGE::draw_image(target, int16_t(x), piece, 0, 0, int16_t(y), int16_t(width), int16_t(height),
                      mode);
}

// Tiles the piece over the rectangle from its top-left, row by row; the
// last tile of a row or column is cut to what is left.
void tile(IMAGE* target, const IMAGE* piece, int32_t x, int32_t y, int32_t width, int32_t height,
          int mode)
{
    // Piece sizes of zero have to be refused here: they are divisors below and the step of both
    // loops.
    if (piece == nullptr || piece->width <= 0 || piece->height <= 0 || width <= 0 || height <= 0 ||
        target->clip_empty())
        return;
    // Only the tiles that meet the clip are placed: a one-pixel piece over a
    // large rectangle costs what the visible part does.
    const IMAGE_RECT& clip = target->clip;
    // Starts at the last tile edge at or before the clip, so the pattern stays in step with (x,
    // y). With tiles 10 high, y at 0 and the clip starting at 25, the first row is 20. A clip that
    // starts before the rectangle gives 0.
    const int32_t first_row = std::max<int32_t>(0, (clip.y1 - y) / piece->height) * piece->height;
    const int32_t first_column = std::max<int32_t>(0, (clip.x1 - x) / piece->width) * piece->width;
    // The clip's x2 and y2 are inclusive, hence the + 1.
    const int32_t end_row = std::min<int32_t>(height, clip.y2 - y + 1);
    const int32_t end_column = std::min<int32_t>(width, clip.x2 - x + 1);
    for (int32_t row = first_row; row < end_row; row += piece->height)
        for (int32_t column = first_column; column < end_column; column += piece->width)
            place(target, piece, x + column, y + row, std::min<int32_t>(piece->width, width - column),
                  std::min<int32_t>(piece->height, height - row), mode);
}

// Any alpha above zero counts as opaque, so a faint shadow or soft edge is hit too. Points outside
// the piece are not.
bool opaque_at(const IMAGE* piece, int32_t x, int32_t y)
{
    if (piece == nullptr || !piece->has_pixels() || x < 0 || y < 0 || x >= piece->width ||
        y >= piece->height)
        return false;
    return (*piece->pixel_at(piece->origin_x + x, piece->origin_y + y) >> 24) != 0;
}

// Runs in step with nine_slots, row by row from the top left. load() pairs the two by index and
// hit_test() finds a slot as row * 3 + column, so the order of both must change together.
constexpr const char* piece_suffixes[9] = {"top_left", "top_mid",    "top_right",
                                           "mid_left", "mid_mid",    "mid_right",
                                           "bottom_left", "bottom_mid", "bottom_right"};
constexpr int nine_slots[9] = {WM_FRAMED_TOP_LEFT,    WM_FRAMED_TOP_MID,    WM_FRAMED_TOP_RIGHT,
                               WM_FRAMED_MID_LEFT,    WM_FRAMED_MID_MID,    WM_FRAMED_MID_RIGHT,
                               WM_FRAMED_BOTTOM_LEFT, WM_FRAMED_BOTTOM_MID, WM_FRAMED_BOTTOM_RIGHT};

}  // namespace

WM_FRAMED_IMAGE::~WM_FRAMED_IMAGE()
{
    clear();
}

bool WM_FRAMED_IMAGE::has_nine_pieces() const
{
    for (int slot : nine_slots)
        if (pieces[slot] == nullptr)
            return false;
    return true;
}

// A single corner rules out both three-piece layouts, so a nine-piece set with a piece missing is
// not taken for a simple strip.
bool WM_FRAMED_IMAGE::has_corners() const
{
    return pieces[WM_FRAMED_TOP_LEFT] || pieces[WM_FRAMED_TOP_RIGHT] ||
           pieces[WM_FRAMED_BOTTOM_LEFT] || pieces[WM_FRAMED_BOTTOM_RIGHT];
}

bool WM_FRAMED_IMAGE::has_three_across() const
{
    return !has_corners() && pieces[WM_FRAMED_MID_LEFT] && pieces[WM_FRAMED_MID_MID] && pieces[WM_FRAMED_MID_RIGHT];
}

bool WM_FRAMED_IMAGE::has_three_down() const
{
    return !has_corners() && pieces[WM_FRAMED_TOP_MID] && pieces[WM_FRAMED_MID_MID] && pieces[WM_FRAMED_BOTTOM_MID];
}

// Drops the pieces and the kept drawing but leaves the cache pointer, overlay offsets and quality
// alone, so load() can follow at once. Without a cache the pieces are merely forgotten, since the
// frame does not own them.
void WM_FRAMED_IMAGE::clear()
{
    for (IMAGE*& piece : pieces) {
        if (piece != nullptr && cache != nullptr)
            cache->release(piece);
        piece = nullptr;
    }
    delete cache_image;
    cache_image = nullptr;
}

void WM_FRAMED_IMAGE::copy_from(const WM_FRAMED_IMAGE* other)
{
    // Has to come before cache is overwritten, because the old pieces must go back to the cache
    // they came from.
    clear();
    if (other == nullptr)
        return;
    cache = other->cache;
    overlay_x_offset = other->overlay_x_offset;
    overlay_y_offset = other->overlay_y_offset;
    quality = other->quality;
    // Both frames share the images, each with a reference of its own for its clear() to release.
    // The kept drawing is not copied; this frame makes its own when needed.
    for (int i = 0; i < WM_FRAMED_PIECE_COUNT; ++i) {
        pieces[i] = other->pieces[i];
        if (pieces[i] != nullptr && cache != nullptr)
            cache->add_reference(pieces[i]);
    }
}

// The first piece found selects the layout: "x_top_left" asks for nine pieces, "x_left" for three
// across, "x_top" for three down, and otherwise the bare "x" is a single picture. The result tells
// whether that layout is complete; overlays are optional and do not count. After a partial load
// the pieces found stay held until clear().
bool WM_FRAMED_IMAGE::load(const char* base_name, const char* folder, int32_t flags)
{
    if (cache == nullptr || base_name == nullptr)
        return false;
    clear();
    // Asked for every piece of every widget a page makes: the name is put
    // together by hand (cut to the buffer as a formatted print would).
    char name[WM_SKIN_NAME_LIMIT + 32];
    const size_t base_length = std::min(std::strlen(base_name), sizeof name - 1);
    std::memcpy(name, base_name, base_length);
    // Rewrites just the part after the base name, which is copied once. The length test leaves
    // room for the underscore and the closing zero, so the unsigned subtraction for the suffix
    // cannot wrap.
    auto look_up = [&](const char* suffix) -> IMAGE* {
        size_t length = base_length;
        if (suffix != nullptr && length < sizeof name - 1) {
            name[length++] = '_';
            const size_t suffix_length = std::min(std::strlen(suffix), sizeof name - 1 - length);
            std::memcpy(name + length, suffix, suffix_length);
            length += suffix_length;
        }
        name[length] = '\0';
        return cache->get_image(folder, name, flags);
    };
    pieces[WM_FRAMED_CENTRED_OVERLAY] = look_up("colay");
    pieces[WM_FRAMED_SHAPED_OVERLAY] = look_up("solay");
    pieces[WM_FRAMED_TILED_OVERLAY] = look_up("tolay");

    if ((pieces[WM_FRAMED_TOP_LEFT] = look_up("top_left")) != nullptr) {
        // Starts at 1 because the test above has already loaded slot 0, the top left piece.
        for (int i = 1; i < 9; ++i)
            pieces[nine_slots[i]] = look_up(piece_suffixes[i]);
        return has_nine_pieces();
    }
    if ((pieces[WM_FRAMED_MID_LEFT] = look_up("left")) != nullptr) {
        pieces[WM_FRAMED_MID_MID] = look_up("mid");
        pieces[WM_FRAMED_MID_RIGHT] = look_up("right");
        return has_three_across();
    }
    if ((pieces[WM_FRAMED_TOP_MID] = look_up("top")) != nullptr) {
        pieces[WM_FRAMED_MID_MID] = look_up("mid");
        pieces[WM_FRAMED_BOTTOM_MID] = look_up("bottom");
        return has_three_down();
    }
    pieces[WM_FRAMED_MID_MID] = look_up(nullptr);
    return pieces[WM_FRAMED_MID_MID] != nullptr;
}

void WM_FRAMED_IMAGE::render(IMAGE* target, int32_t left, int32_t top, int32_t width,
                             int32_t height, bool stretch, int draw_mode)
{
    const int32_t right = left + width - 1, bottom = top + height - 1;
    if (has_nine_pieces()) {
        // The middle edge pieces set the border sizes, and the corners are scaled to match them.
        // In a 100 by 40 rectangle, side borders of 10 and 12 with top and bottom borders of 8
        // leave a centre of 78 by 24 at (left + 10, top + 8).
        int32_t lw = piece_width(pieces[WM_FRAMED_MID_LEFT]);
        int32_t rw = piece_width(pieces[WM_FRAMED_MID_RIGHT]);
        int32_t th = piece_height(pieces[WM_FRAMED_TOP_MID]);
        int32_t bh = piece_height(pieces[WM_FRAMED_BOTTOM_MID]);
        shrink_pair(width, &lw, &rw);
        shrink_pair(height, &th, &bh);
        // A size of -1 keeps the piece's own. Edge pieces are thus scaled across the border alone
        // and tiled along it.
        auto sized = [&](int slot, int32_t w, int32_t h) {
            const IMAGE* piece = pieces[slot];
            return SIZED_PIECE(cache, piece, w < 0 ? piece_width(piece) : w, h < 0 ? piece_height(piece) : h);
        };
        const SIZED_PIECE top_left = sized(WM_FRAMED_TOP_LEFT, lw, th);
        const SIZED_PIECE top_right = sized(WM_FRAMED_TOP_RIGHT, rw, th);
        const SIZED_PIECE bottom_left = sized(WM_FRAMED_BOTTOM_LEFT, lw, bh);
        const SIZED_PIECE bottom_right = sized(WM_FRAMED_BOTTOM_RIGHT, rw, bh);
        const SIZED_PIECE top_mid = sized(WM_FRAMED_TOP_MID, -1, th);
        const SIZED_PIECE bottom_mid = sized(WM_FRAMED_BOTTOM_MID, -1, bh);
        const SIZED_PIECE mid_left = sized(WM_FRAMED_MID_LEFT, lw, -1);
        const SIZED_PIECE mid_right = sized(WM_FRAMED_MID_RIGHT, rw, -1);
        const int32_t centre_width = width - lw - rw, centre_height = height - th - bh;
        if (lw && th)
            place(target, top_left.image, left, top, lw, th, draw_mode);
        if (rw && th)
            place(target, top_right.image, right - rw + 1, top, rw, th, draw_mode);
        if (lw && bh)
            place(target, bottom_left.image, left, bottom - bh + 1, lw, bh, draw_mode);
        if (rw && bh)
            place(target, bottom_right.image, right - rw + 1, bottom - bh + 1, rw, bh, draw_mode);
        tile(target, pieces[WM_FRAMED_MID_MID], left + lw, top + th, centre_width, centre_height,
             draw_mode);
        tile(target, top_mid.image, left + lw, top, centre_width, th, draw_mode);
        tile(target, bottom_mid.image, left + lw, bottom - bh + 1, centre_width, bh, draw_mode);
        tile(target, mid_left.image, left, top + th, lw, centre_height, draw_mode);
        tile(target, mid_right.image, right - rw + 1, top + th, rw, centre_height, draw_mode);
    } else if (has_three_across()) {
        int32_t lw = piece_width(pieces[WM_FRAMED_MID_LEFT]);
        int32_t rw = piece_width(pieces[WM_FRAMED_MID_RIGHT]);
        shrink_pair(width, &lw, &rw);
        // The end pieces are scaled to the full height, and the middle one keeps its width and is
        // repeated between them.
        const SIZED_PIECE first(cache, pieces[WM_FRAMED_MID_LEFT], lw, height);
        const SIZED_PIECE last(cache, pieces[WM_FRAMED_MID_RIGHT], rw, height);
        const SIZED_PIECE middle(cache, pieces[WM_FRAMED_MID_MID], piece_width(pieces[WM_FRAMED_MID_MID]),
                                 height);
        place(target, first.image, left, top, lw, height, draw_mode);
        place(target, last.image, right - rw + 1, top, rw, height, draw_mode);
        tile(target, middle.image, left + lw, top, width - lw - rw, height, draw_mode);
    } else if (has_three_down()) {
        int32_t th = piece_height(pieces[WM_FRAMED_TOP_MID]);
        int32_t bh = piece_height(pieces[WM_FRAMED_BOTTOM_MID]);
        shrink_pair(height, &th, &bh);
        const SIZED_PIECE first(cache, pieces[WM_FRAMED_TOP_MID], width, th);
        const SIZED_PIECE last(cache, pieces[WM_FRAMED_BOTTOM_MID], width, bh);
        const SIZED_PIECE middle(cache, pieces[WM_FRAMED_MID_MID], width,
                                 piece_height(pieces[WM_FRAMED_MID_MID]));
        place(target, first.image, left, top, width, th, draw_mode);
        place(target, last.image, left, bottom - bh + 1, width, bh, draw_mode);
        tile(target, middle.image, left, top + th, width, height - th - bh, draw_mode);
    } else if (pieces[WM_FRAMED_MID_MID] != nullptr) {
        const IMAGE* picture = pieces[WM_FRAMED_MID_MID];
        // Without stretch the picture keeps its size and is centred: 20 pixels in a width of 50
        // start at left + 15. A larger picture reaches past the rectangle on both sides.
        const SIZED_PIECE single(cache, picture, stretch ? width : piece_width(picture),
                                 stretch ? height : piece_height(picture));
        if (single.image != nullptr)
            place(target, single.image, left + (width - single.image->width) / 2,
                  top + (height - single.image->height) / 2, single.image->width,
                  single.image->height, draw_mode);
    }
}

void WM_FRAMED_IMAGE::draw_overlays(IMAGE* target, int32_t left, int32_t top, int32_t width,
                                    int32_t height, bool stretch)
{
    const int32_t ox = overlay_x_offset, oy = overlay_y_offset;
    if (const IMAGE* centred = pieces[WM_FRAMED_CENTRED_OVERLAY]; centred && centred->has_pixels())
        place(target, centred, left + (width - centred->width) / 2 + ox,
              top + (height - centred->height) / 2 + oy, centred->width, centred->height, 0);

    if (const IMAGE* shaped = pieces[WM_FRAMED_SHAPED_OVERLAY]; shaped && shaped->has_pixels()) {
        // The frame's own shape cuts the overlay: drawn over the copy with
        // mode 3, it multiplies the copy's alpha by its own.
        const SIZED_PIECE copy_source(nullptr, shaped, width - ox, height - oy);
        if (copy_source.image != nullptr) {
            IMAGE copy;
            // When the size already fits, copy_source.image is the overlay piece itself, and
            // cutting it directly would spoil it for later drawings.
            copy.copy_image(copy_source.image);
            // Shifted back by the offsets so that frame and overlay line up: with an x offset of
            // 4, column 0 of the copy is cut by column 4 of the frame and then placed at left + 4.
            // Mode 3 draws no overlays, which ends the recursion, and no_cache keeps this call
            // away from the cache image that may be the current target.
            draw(-ox, -oy, -ox + width - 1, -oy + height - 1, stretch, &copy, 3, true);
            place(target, &copy, left + ox, top + oy, copy.width, copy.height, 0);
        }
    }

    if (const IMAGE* tiled = pieces[WM_FRAMED_TILED_OVERLAY]; tiled && tiled->has_pixels()) {
        if (!image_size_allowed(width, height))
            return;
        IMAGE under(width, height);
        // Starts from what the target already shows, so see-through parts of the tiles keep the
        // frame behind them. The result is then cut to the frame's shape and laid back over the
        // same place.
        IMAGE::draw_image(&under, 0, target, int16_t(left), int16_t(top), 0, int16_t(width),
                          int16_t(height), 1);
        // The added offsets make up for the shifted start, so the tiles still end at the right and
        // bottom edges.
        tile(&under, tiled, -ox, -oy, width + ox, height + oy, 0);
        draw(0, 0, width - 1, height - 1, stretch, &under, 3, true);
        place(target, &under, left, top, width, height, 0);
    }
}

void WM_FRAMED_IMAGE::draw(int32_t left, int32_t top, int32_t right, int32_t bottom, bool stretch,
                           IMAGE* target, int draw_mode, bool no_cache)
{
    target = drawing_target(target);
    const int32_t width = right - left + 1, height = bottom - top + 1;
    if (target == nullptr || width <= 0 || height <= 0)
        return;
    // Modes other than 0 and 1 draw the bare frame. draw_overlays() counts on this when it uses
    // the frame as a cutting shape.
    const bool overlays = draw_mode == 0 || draw_mode == 1;
    if (no_cache || !wm_frame_caching || !image_size_allowed(width, height)) {
        render(target, left, top, width, height, stretch, draw_mode);
        if (overlays)
            draw_overlays(target, left, top, width, height, stretch);
        return;
    }
    // Size and cache_dirty are all that is compared. A change of overlay offsets or stretch at the
    // same size therefore needs cache_dirty set before it shows.
    if (cache_image == nullptr || cache_image->width != width || cache_image->height != height ||
        cache_dirty) {
        if (cache_image == nullptr)
            cache_image = new IMAGE;
        cache_image->set_size(width, height);
        cache_dirty = 0;
        cache_image->clear(0, true);
        // The pieces are copied whole into the empty cache; the caller's mode
        // applies when the cache meets the target.
        render(cache_image, 0, 0, width, height, stretch, 1);
        if (overlays)
            draw_overlays(cache_image, 0, 0, width, height, stretch);
    }
    place(target, cache_image, left, top, width, height, draw_mode);
}

// Takes a point relative to the frame's top left corner and tests the alpha of the piece pixel
// shown there. Overlays play no part.
bool WM_FRAMED_IMAGE::hit_test(int32_t x, int32_t y, int32_t width, int32_t height) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    if (has_nine_pieces()) {
        const int32_t lw = piece_width(pieces[WM_FRAMED_MID_LEFT]);
        const int32_t rw = piece_width(pieces[WM_FRAMED_MID_RIGHT]);
        const int32_t th = piece_height(pieces[WM_FRAMED_TOP_MID]);
        const int32_t bh = piece_height(pieces[WM_FRAMED_BOTTOM_MID]);
        // With a width of 100 and a right border of 12, x = 95 falls in column 2 and is read at 95
        // - 88 = 7 in the right-hand piece.
        const int column = x < lw ? 0 : x >= width - rw ? 2 : 1;
        const int row = y < th ? 0 : y >= height - bh ? 2 : 1;
        // Tiled pieces are sampled at their first column (edges across and
        // the centre) or row (edges down).
        const int32_t px = column == 0 ? x : column == 2 ? x - (width - rw) : 0;
        const int32_t py = row == 0 ? y : row == 2 ? y - (height - bh) : 0;
        return opaque_at(pieces[nine_slots[row * 3 + column]], px, py);
    }
    if (has_three_across()) {
        const int32_t lw = piece_width(pieces[WM_FRAMED_MID_LEFT]);
        const int32_t rw = piece_width(pieces[WM_FRAMED_MID_RIGHT]);
        if (x < lw)
            return opaque_at(pieces[WM_FRAMED_MID_LEFT], x, y);
        if (x >= width - rw)
            return opaque_at(pieces[WM_FRAMED_MID_RIGHT], x - (width - rw), y);
        return opaque_at(pieces[WM_FRAMED_MID_MID], 0, y);
    }
    if (has_three_down()) {
        const int32_t th = piece_height(pieces[WM_FRAMED_TOP_MID]);
        const int32_t bh = piece_height(pieces[WM_FRAMED_BOTTOM_MID]);
        if (y < th)
            return opaque_at(pieces[WM_FRAMED_TOP_MID], x, y);
        if (y >= height - bh)
            return opaque_at(pieces[WM_FRAMED_BOTTOM_MID], x, y - (height - bh));
        return opaque_at(pieces[WM_FRAMED_MID_MID], x, 0);
    }
    const IMAGE* picture = pieces[WM_FRAMED_MID_MID];
    if (picture == nullptr || !picture->has_pixels())
        return false;
    // Uses the same centring as an unstretched render(); a point beside the picture gets
    // coordinates outside it, which opaque_at() answers with false.
    return opaque_at(picture, x - (width - picture->width) / 2, y - (height - picture->height) / 2);
}
