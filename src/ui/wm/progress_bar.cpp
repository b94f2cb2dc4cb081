/*
 * Turns a position between 0 and a maximum into a filled bar, painted with framed pictures or with
 * plain rectangles and frames. Position and maximum setters end in changed(), which either asks
 * for a redraw in the next frame or paints, presents and perhaps pumps messages at once; caption
 * and text setters wait for the next frame. paint() works everything out again from the fields:
 * background, caption, trough, fill, then text. load_images() sets draw_images, which picks the
 * picture or the plain branch there. The second of the last pump is shared by all bars.
 */
#include "ui/wm/progress_bar.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/image.h"
#include "platform/sys/pump.h"
#include "platform/text_draw.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/style_set.h"

// Null is allowed and turns pumping off, as changed() tests it before the call.
void (*wm_progress_bar_pump)() = &pump_messages;

namespace {

// The second in which any bar last pumped: one pump a second for all bars.
uint32_t last_pump_second = 0;

// The style set's slots of the four pictures.
constexpr int style_slots[WM_PB_IMAGE_COUNT] = {15, 16, 17, 11};
// Indexed by WM_PB_IMAGE_* just like style_slots, so a change in the order of that enum has to be
// made in both tables.
constexpr const char* picture_suffixes[WM_PB_IMAGE_COUNT] = {"_bg", "_empty", "_full", "_alt"};

// Null, "" and a failed allocation all give null, so paint() has one test for "no text". The copy
// comes from malloc and must go back through std::free.
char* copy_or_none(const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return nullptr;
    const size_t length = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(length));
    if (copy != nullptr)
        std::memcpy(copy, text, length);
    return copy;
}

// One piece with pixels is enough; null pieces and pieces without pixels are passed over.
bool framed_has_pixels(const WM_FRAMED_IMAGE& image)
{
    for (const IMAGE* piece : image.pieces)
        if (piece != nullptr && piece->has_pixels())
            return true;
    return false;
}

// The least length a framed picture keeps along the bar: its end pieces.
int32_t framed_minimum_length(const WM_FRAMED_IMAGE& image, bool vertical)
{
    // Ends 8 and 6 pixels wide give 14 along a horizontal bar; a missing end piece adds nothing.
    const int first = vertical ? WM_FRAMED_TOP_MID : WM_FRAMED_MID_LEFT;
    const int last = vertical ? WM_FRAMED_BOTTOM_MID : WM_FRAMED_MID_RIGHT;
    int32_t length = 0;
    for (int piece : {first, last})
        if (const IMAGE* p = image.pieces[piece])
            length += vertical ? p->height : p->width;
    return length;
}

// The part (done * 100 / whole) as "N%", in 64 bits so that no maximum
// overflows.
void format_percent(char* buffer, int32_t size, int64_t part, int64_t whole)
{
    if (buffer == nullptr || size <= 0)
        return;
    // The division cuts off: 199 of 200 gives 99%, so 100% appears only when the work is done, or
    // when there is none (whole 0).
    const int64_t percent = whole > 0 ? part * 100 / whole : 100;
    std::snprintf(buffer, size_t(size), "%" PRId64 "%%", percent);
}

}  // namespace

// A negative maximum becomes 0, so the position, which starts at 0, lies within 0..maximum from
// the beginning. A maximum of 0 means a full bar.
WM_PROGRESS_BAR::WM_PROGRESS_BAR(int16_t left, int16_t top, int16_t bar_width, int16_t bar_height,
                                 int32_t bar_maximum, uint32_t background, uint32_t text_col, uint32_t bar)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), maximum(std::max(bar_maximum, 0)),
      background_colour(background), caption_colour(text_col), bar_colour(bar), text_colour(text_col),
      remaining_colour(text_col)
{
    x = left;
    y = top;
    width = bar_width;
    height = bar_height;
    kind |= WM_KIND_PROGRESS_BAR;
    for (WM_FRAMED_IMAGE& image : images)
        image.cache = &image_cache;
}

// Delegating first gives the pictures their cache before load_images() runs. The three colours
// start at 0 and get real values only from a style.
WM_PROGRESS_BAR::WM_PROGRESS_BAR(const WM_STYLE_SET* style, int16_t left, int16_t top, int16_t bar_width,
                                 int16_t bar_height, int32_t bar_maximum)
    : WM_PROGRESS_BAR(left, top, bar_width, bar_height, bar_maximum, 0, 0, 0)
{
    if (style == nullptr)
        return;
    shown = show_pending = style->visible ? 1 : 0;
    frame_style = style->shading_type;
    background_colour = style->bg_colour;
    caption_colour = remaining_colour = style->fg_colour;
    bar_colour = style->highlight_colour;
    text_colour = style->highlight_text_colour;
    font_id = style->font_id;
    font_x_size = style->font_x_sz;
    font_y_size = style->font_y_sz;
    left_gap = style->border_left_gap;
    right_gap = style->border_right_gap;
    top_gap = style->border_top_gap;
    bottom_gap = style->border_bottom_gap;
    // A base colour whose top byte is 0 counts as unset and leaves the colour the base class gave.
    if ((style->shading_base_colour >> 24) != 0)
        colour = style->shading_base_colour;
    constexpr struct {
        uint32_t ssf, ssef;
        uint8_t flag;
    } flag_map[] = {{SSF_DONT_RESIZE_IMAGE, 0, WM_PB_IMAGES_UNSTRETCHED},
                    {0, SSEF_PB_ONLY_DRAW_BAR, WM_PB_ONLY_BAR},
                    {0, SSEF_PB_VERTICAL, WM_PB_VERTICAL},
                    {0, SSEF_PB_NO_SHADING, WM_PB_NO_BEVEL},
                    {0, SSEF_PB_POSITION_TEXT_ON_BAR, WM_PB_TEXT_ON_BAR},
                    {0, SSEF_PB_DRAW_ALT_PERCENTAGE, WM_PB_REMAINING_TEXT}};
    // The sense is turned round here: a style without SSF_DRAW_BORDER sets WM_PB_NO_BORDER. This
    // assignment replaces the default flags, so it has to come before the loop that adds the
    // others.
    bar_flags = (style->ssf_flags & SSF_DRAW_BORDER) ? 0 : WM_PB_NO_BORDER;
    for (const auto& entry : flag_map)
        if ((style->ssf_flags & entry.ssf) || (style->ssef_flags & entry.ssef))
            bar_flags |= entry.flag;
    load_images(style, style->image_filename, style->image_path);
}

WM_PROGRESS_BAR::~WM_PROGRESS_BAR()
{
    std::free(caption);
    std::free(text);
}

void WM_PROGRESS_BAR::changed(bool draw_now)
{
    // Without draw now a hidden bar just keeps its new values; an update must not bring it onto
    // the screen.
    if (!draw_now) {
        if (shown)
            show(false);
        return;
    }
    wm_draw_object_now(this);
    wm_present(int16_t(wm_canvas_of(x, y)));
    // A long loop that draws the bar keeps the window answering, but
    // pumping on every step would cost the loop more than its work.
    const uint32_t second = get_clock_seconds();
    // A loop making 1000 steps within one second pumps once. The second is stored before the call,
    // so a bar drawn from inside the pump in that same second does not pump again.
    if (second != last_pump_second) {
        last_pump_second = second;
        if (wm_progress_bar_pump)
            wm_progress_bar_pump();
    }
}

void WM_PROGRESS_BAR::set_position(bool draw_now, int32_t new_position)
{
    // With a maximum of 20, a position of 21 is dropped rather than cut to 20, and nothing is
    // redrawn.
    if (new_position < 0 || new_position > maximum)
        return;
    position = new_position;
    changed(draw_now);
}

void WM_PROGRESS_BAR::step(bool draw_now)
{
    // At the maximum the position stays, but changed() still runs, so a draw-now loop that steps
    // too often keeps painting and pumping.
    if (position < maximum)
        ++position;
    changed(draw_now);
}

void WM_PROGRESS_BAR::set_maximum(bool draw_now, int32_t new_maximum)
{
    if (new_maximum < 0)
        return;
    // The maximum is stored first because the position is cut against the new one: 15 of 20
    // becomes 10 of 10. A larger maximum keeps the position, so the percentage falls.
    maximum = new_maximum;
    position = std::min(position, maximum);
    changed(draw_now);
}

void WM_PROGRESS_BAR::set_caption(const char* value)
{
    std::free(caption);
    caption = copy_or_none(value);
    if (shown)
        show(false);
}

void WM_PROGRESS_BAR::set_text(const char* value)
{
    std::free(text);
    text = copy_or_none(value);
    if (shown)
        show(false);
}

bool WM_PROGRESS_BAR::load_images(const WM_STYLE_SET* style, const char* name, const char* folder)
{
    // Cleared before anything is tried, so a load that finds no names falls back to the plain
    // drawing in paint().
    draw_images = 0;
    // The empty picture's slot alone decides: a style that has built its images but has none there
    // is handled by file name instead.
    const bool preloaded = style != nullptr && style->state_images_built &&
                           style->state_images[style_slots[WM_PB_IMAGE_EMPTY]] != nullptr;
    if (preloaded) {
        for (int i = 0; i < WM_PB_IMAGE_COUNT; ++i) {
            // A slot without a picture is cleared, or the picture of an earlier load would stay in
            // use.
            if (const WM_FRAMED_IMAGE* source = style->state_images[style_slots[i]])
                images[i].copy_from(source);
            else
                images[i].clear();
        }
    } else if (name != nullptr && name[0] != '\0' && folder != nullptr && skin_folder_text_usable(folder)) {
        // The name is cut to WM_SKIN_NAME_LIMIT characters, so the 16 extra bytes have room for
        // the longest suffix and the closing zero; a long name can't push the suffix out.
        char picture[WM_SKIN_NAME_LIMIT + 16];
        for (int i = 0; i < WM_PB_IMAGE_COUNT; ++i) {
            images[i].clear();
            std::snprintf(picture, sizeof picture, "%.*s%s", int(WM_SKIN_NAME_LIMIT), name, picture_suffixes[i]);
            images[i].load(picture, folder, image_cache_lookup_flags);
        }
    } else {
        for (int i = 0; i < WM_PB_IMAGE_ALTERNATIVE; ++i)
            images[i].clear();
        return false;
    }
    // Background and alternate pictures are optional and have no say here; paint() tests the
    // alternate one itself.
    draw_images = framed_has_pixels(images[WM_PB_IMAGE_EMPTY]) && framed_has_pixels(images[WM_PB_IMAGE_FULL]);
    return draw_images != 0;
}

int32_t WM_PROGRESS_BAR::process_events(bool popups)
{
    return WM_SCREEN_OBJECT::process_events(popups);
}

void WM_PROGRESS_BAR::percentage_text(char* buffer, int32_t size) const
{
    format_percent(buffer, size, position, maximum);
}

void WM_PROGRESS_BAR::remaining_text(char* buffer, int32_t size) const
{
    // Both percentages are cut down separately, so they need not add up to 100: 1 of 3 shows 33%
    // done and 66% remaining.
    format_percent(buffer, size, int64_t(maximum) - position, maximum);
}

int32_t WM_PROGRESS_BAR::fill_length(int32_t length) const
{
    if (length <= 0)
        return 0;
    if (maximum <= 0)
        return length;
    const int32_t inset = wm_frame_thickness(inner_frame_style);
    // For a length of 200, position 5 of 20 gives 50 + 1 = 51 pixels, and position 20 gives 201,
    // cut to 200.
    const int64_t fill = int64_t(length) * position / maximum + 1;
    // The lower bound leaves room for a frame on both sides and one pixel between, so a thickness
    // of 2 keeps at least 5 pixels even at position 0. It is itself cut to the length, since
    // std::clamp needs its low bound not above its high one.
    return int32_t(std::clamp<int64_t>(fill, std::min<int64_t>(2 * inset + 1, length), length));
}

void WM_PROGRESS_BAR::paint()
{
    IMAGE* target = screen_pointer;
    if (target == nullptr || width <= 0 || height <= 0)
        return;
    // Drawing takes no default font: the screen's stands in for 255.
    const int32_t font = font_id == 255 ? target->font_id : font_id;
    const int32_t size_x = font_x_size == -1 ? target->text_width : font_x_size;
    const int32_t size_y = font_y_size == -1 ? target->text_height : font_y_size;
    const int32_t left_space = left_gap == -1 ? size_x / 2 : left_gap;
    const int32_t right_space = right_gap == -1 ? size_x / 2 : right_gap;
    const bool vertical = (bar_flags & WM_PB_VERTICAL) != 0;
    // Across a horizontal bar the unset gaps leave one text line; along a
    // vertical bar that would shrink it to a line too, so there they are
    // half the font height, as the side gaps are along a horizontal one.
    const int32_t default_vertical_gap = vertical ? size_y / 2 : std::max(0, (height - size_y) / 2);
    // In a horizontal bar 30 high with 12-pixel text, unset gaps become (30 - 12) / 2 = 9 above
    // and below, leaving 12 rows for the trough.
    const int32_t top_space = top_gap == -1 ? default_vertical_gap : top_gap;
    const int32_t bottom_space = bottom_gap == -1 ? default_vertical_gap : bottom_gap;
    const bool only_bar = (bar_flags & WM_PB_ONLY_BAR) != 0;
    // Edges are inclusive: x 10 and width 100 end at 109. Lengths below therefore add 1 again.
    const int32_t right_edge = x + width - 1;
    const int32_t bottom_edge = y + height - 1;
    const WM_FRAME_OWNER owner{colour, frame_style == 1 ? 6 : frame_style};

    if (!only_bar) {
        if (draw_images) {
            images[WM_PB_IMAGE_BACKGROUND].draw(x, y, right_edge, bottom_edge, true, target, 0, false);
        } else if ((background_colour >> 24) != 0) {
            // A background whose top byte is 0 is not filled and gets no border either, so what
            // lies beneath stays visible.
            target->fill_rectangle(x, y, right_edge, bottom_edge, background_colour, true);
            if (!(bar_flags & WM_PB_NO_BORDER))
                wm_draw_frame(target, x, y, right_edge, bottom_edge, 15, background_colour, 1, -1, &owner);
        }
    }

    // The trough: inside the gaps, after the caption.
    int32_t left = x + left_space;
    const int32_t top = y + top_space;
    const int32_t right = right_edge - right_space;
    const int32_t bottom = bottom_edge - bottom_space;
    if (caption != nullptr && !vertical) {
        draw_text(target, left, top + std::max(0, (bottom - top + 1 - size_y) / 2), caption, font, size_x, size_y,
                  caption_colour, 0, 0);
        // The trough starts one more left gap after the caption: with x 0, a gap of 5 and a
        // caption 60 wide it begins at 70.
        left += text_width(target, caption, font, size_x, size_y) + left_space;
    }
    // A long caption or wide gaps can use up the whole width; then neither trough, fill nor
    // percentage is drawn.
    if (right < left || bottom < top)
        return;
    if (!only_bar) {
        if (draw_images)
            images[WM_PB_IMAGE_EMPTY].draw(left, top, right, bottom, !(bar_flags & WM_PB_IMAGES_UNSTRETCHED), target,
                                           0, false);
        else
            wm_draw_frame(target, left, top, right, bottom, 0x800F, background_colour, 1, -1, &owner);
    }

    // The bar itself, inset by the inner frame.
    const int32_t inset = only_bar ? 0 : wm_frame_thickness(inner_frame_style);
    const int32_t bar_left = left + inset, bar_top = top + inset;
    const int32_t bar_right = right - inset, bar_bottom = bottom - inset;
    if (bar_right < bar_left || bar_bottom < bar_top)
        return;
    const int32_t length = vertical ? bar_bottom - bar_top + 1 : bar_right - bar_left + 1;
    const int32_t fill = fill_length(length);
    const bool full = fill >= length;
    // The fill's rectangle and the rest's; a vertical fill grows upwards.
    int32_t fill_x1 = bar_left, fill_y1 = bar_top, fill_x2 = bar_right, fill_y2 = bar_bottom;
    int32_t rest_x1 = bar_left, rest_y1 = bar_top, rest_x2 = bar_right, rest_y2 = bar_bottom;
    if (vertical) {
        // With rows 10 to 109 and a fill of 26, the fill takes rows 84 to 109 and the rest 10 to
        // 83. When the fill is full the rest is an empty rectangle, which is why its drawing is
        // guarded by full.
        fill_y1 = bar_bottom - fill + 1;
        rest_y2 = fill_y1 - 1;
    } else {
        fill_x2 = bar_left + fill - 1;
        rest_x1 = fill_x2 + 1;
    }

    if (draw_images) {
        const bool stretch = !(bar_flags & WM_PB_IMAGES_UNSTRETCHED);
        // At position 0 no full picture is drawn, unlike the plain bar, which keeps its least
        // fill. A maximum of 0 counts as finished and does draw it.
        if (position > 0 || maximum == 0) {
            // A fill shorter than the picture's two end pieces is lengthened to hold them: with
            // ends of 8 and 8, a fill of 5 is drawn 16 long, to the right or upwards.
            const int32_t least = framed_minimum_length(images[WM_PB_IMAGE_FULL], vertical);
            if (vertical)
                images[WM_PB_IMAGE_FULL].draw(fill_x1, std::min(fill_y1, bar_bottom - least + 1), fill_x2, fill_y2,
                                              stretch, target, 0, false);
            else
                images[WM_PB_IMAGE_FULL].draw(fill_x1, fill_y1, std::max(fill_x2, bar_left + least - 1), fill_y2,
                                              stretch, target, 0, false);
        }
        if (!full && framed_has_pixels(images[WM_PB_IMAGE_ALTERNATIVE]))
            images[WM_PB_IMAGE_ALTERNATIVE].draw(rest_x1, rest_y1, rest_x2, rest_y2, stretch, target, 0, false);
    } else {
        const bool bevel = !(bar_flags & WM_PB_NO_BEVEL);
        target->fill_rectangle(fill_x1, fill_y1, fill_x2, fill_y2, bar_colour, true);
        if (bevel)
            wm_draw_frame(target, fill_x1, fill_y1, fill_x2, fill_y2, 15, bar_colour, 1, -1, &owner);
        // rest_colour starts at 0, so by default the trough shows through beyond the fill.
        if (!full && (rest_colour >> 24) != 0) {
            target->fill_rectangle(rest_x1, rest_y1, rest_x2, rest_y2, rest_colour, true);
            if (bevel)
                wm_draw_frame(target, rest_x1, rest_y1, rest_x2, rest_y2, 15, rest_colour, 1, -1, &owner);
        }
    }

    // The text on the bar.
    char percent[32];
    percentage_text(percent, sizeof percent);
    const char* shown_text = text != nullptr ? text : percent;
    const int32_t text_top = bar_top + (bar_bottom - bar_top + 1 - size_y) / 2;
    const int32_t shown_width = text_width(target, shown_text, font, size_x, size_y);
    if ((bar_flags & WM_PB_TEXT_ON_BAR) && !vertical) {
        // The text is centred in the fill, but never starts left of the bar: a 30-wide text on a
        // fill of 20 begins at bar_left, on a fill of 100 it begins 35 further in.
        const int32_t stretch = std::max(fill, shown_width);
        draw_text(target, bar_left + (stretch - shown_width) / 2, text_top, shown_text, font, size_x, size_y,
                  text_colour, 0, 0);
    } else {
        draw_text(target, bar_left + (bar_right - bar_left + 1 - shown_width) / 2, text_top, shown_text, font,
                  size_x, size_y, text_colour, 0, 0);
    }
    if ((bar_flags & WM_PB_REMAINING_TEXT) && !vertical) {
        char remaining[32];
        remaining_text(remaining, sizeof remaining);
        const int32_t remaining_width = text_width(target, remaining, font, size_x, size_y);
        // Centred in the rest: with the fill ending at 35, the bar at 109 and a text 24 wide, it
        // starts at 36 + (74 - 24) / 2 = 61.
        int32_t remaining_x = fill_x2 + 1 + (bar_right - fill_x2 - remaining_width) / 2;
        // When the rest is too narrow the text slides back over the fill to end at the bar's edge:
        // with the fill ending at 99 it starts at 86, not 93.
        remaining_x = std::min(remaining_x, bar_right + 1 - remaining_width);
        draw_text(target, remaining_x, text_top, remaining, font, size_x, size_y, remaining_colour, 0, 0);
    }
}
