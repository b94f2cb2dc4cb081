/*
 * Draws single lines and wrapped boxes of text into an IMAGE from glyph bitmaps. Measuring,
 * drawing, line layout and the search for cut text read characters through next_character, which
 * takes out colour spans and hex groups, so they agree on what counts as a glyph. draw_styled_text
 * fills in defaults and turns the style flags into one or two runs, which draw_glyph_run places,
 * clips and blends glyph by glyph. text_box first splits the text into lines and then passes each
 * to draw_styled_text. The cut observer and the two engrave shifts are shared by all callers.
 */
#include "platform/text_draw.h"

#include <algorithm>
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/clamp16.h"
#include "platform/colour.h"
#include "platform/encoders.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"

// Added to the lightness, from 0 to 1, of the pixels already in the image: the copy one pixel down
// and right lightens them, the text itself darkens them. Both are read at each engraved draw.
double engrave_highlight_shift = 0.15;
double engrave_shade_shift = -0.1;

namespace {

// Null means that nobody listens, and the pixel scans for cut glyphs are then left out.
TEXT_CUT_OBSERVER cut_observer = nullptr;
// Faint edge pixels of anti-aliasing left outside the clip do not make a
// glyph cut; a stem or a bowl does.
constexpr uint8_t CUT_INK_COVERAGE = 64;

// Control bytes inside the text. The toggle switches hex mode on and off. A span opens and closes
// with the same byte and holds a colour between; two of them side by side bring back the run's own
// colour.
constexpr char HEX_TOGGLE = 0x01;
constexpr char COLOUR_SPAN = 0x02;
constexpr char BACKGROUND_SPAN = 0x03;
// Black and white with an alpha of 100 out of 255, so the relief tints what lies below it rather
// than covering it.
constexpr uint32_t EMBOSS_DARK = 0x64000000;
constexpr uint32_t EMBOSS_LIGHT = 0x64FFFFFF;

// "alpha,red,green,blue" as a colour; false when the text does not hold four
// numbers. Each value is held to 0-255 so one cannot spill into the next.
bool parse_span_colour(const char* text, int32_t length, uint32_t* colour)
{
    char buffer[64];
    // At most 63 characters, which leaves one byte for the terminator. A longer span is refused,
    // not shortened.
    if (length >= int32_t(sizeof buffer))
        return false;
    // The span ends at a marker and not at a zero byte, so it is copied out; sscanf would
    // otherwise read on into the text.
    std::memcpy(buffer, text, size_t(length));
    buffer[length] = '\0';
    short values[4];
    if (std::sscanf(buffer, "%hd,%hd,%hd,%hd", &values[0], &values[1], &values[2], &values[3]) != 4)
        return false;
    uint32_t result = 0;
    // The first value ends up in the top byte: "255,255,0,0" gives 0xFFFF0000. The target is
    // written after all four are known, so a span that fails leaves the old colour.
    for (short value : values)
        result = (result << 8) | uint32_t(std::clamp<int>(value, 0, 255));
    *colour = result;
    return true;
}

// The state of a walk through a text: position and hex mode, and the colours
// the spans set (when the walk draws).
struct TEXT_WALK {
    // Borrowed, and must end with a zero byte. The struct is small and is copied freely: a copy
    // serves to look ahead or to come back to a place.
    const char* text;
    int32_t position = 0;
    bool hex = false;
    uint32_t* colour = nullptr;      // null: spans are skipped unread
    // The colour an empty span restores; the same goes for run_background.
    uint32_t run_colour = 0;
    uint32_t* background = nullptr;
    uint32_t run_background = 0;
};

// Steps over the span opened at the walk's position.
void take_span(TEXT_WALK* walk, char marker, uint32_t* target, uint32_t restored)
{
    const char* text = walk->text;
    int32_t p = walk->position + 1;
    // Marker directly after marker: an empty span, which ends the colour set earlier.
    if (text[p] == marker) {
        if (target)
            *target = restored;
        walk->position = p + 1;
        return;
    }
    const int32_t start = p;
    // A span that is never closed takes the rest of the text with it.
    while (text[p] != '\0' && text[p] != marker)
        ++p;
    if (target)
        parse_span_colour(text + start, p - start, target);
    // At the end of the text the position stays on the zero byte, so next_character finds the end
    // instead of stepping past it.
    walk->position = text[p] != '\0' ? p + 1 : p;
}

// The next character's code, or -1 at the end of the text.
int32_t next_character(TEXT_WALK* walk)
{
    // Loops until it has a real character. Spans and toggles are consumed on the way and are not
    // returned, so they cost no width and no glyph budget. Spans are looked for first and work in
    // hex mode too.
    const char* text = walk->text;
    for (;;) {
        const char c = text[walk->position];
        if (c == COLOUR_SPAN) {
            take_span(walk, COLOUR_SPAN, walk->colour, walk->run_colour);
            continue;
        }
        if (c == BACKGROUND_SPAN) {
            take_span(walk, BACKGROUND_SPAN, walk->background, walk->run_background);
            continue;
        }
        if (c == '\0')
            return -1;
        if (c == HEX_TOGGLE) {
            walk->hex = !walk->hex;
            // One comma after the toggle belongs to it, so text such as a toggle followed by
            // ",0041" starts with the digits.
            ++walk->position;
            if (text[walk->position] == ',')
                ++walk->position;
            continue;
        }
        if (!walk->hex) {
            ++walk->position;
            // Through uint8_t, because a plain char may be negative above 127 and would look like
            // the end of the text.
            return uint8_t(c);
        }
        int32_t value = 0;
        int digits = 0;
        // Four hex digits make one code: "0041,0042" gives 65 and then 66. The digit test also
        // ends the look-ahead at the terminator, so the loop does not read past it.
        while (digits < 4 && hex_digit_value(text[walk->position + digits]) >= 0) {
            value = value * 16 + hex_digit_value(text[walk->position + digits]);
            ++digits;
        }
        if (digits == 0) {
            ++walk->position;  // not a hex digit
            continue;
        }
        walk->position += digits;
        // A group of one to three digits yields no character; "41," is passed over, its comma in
        // the next round.
        if (digits < 4)
            continue;  // a short group
        if (text[walk->position] == ',')
            ++walk->position;
        return value;
    }
}

int glyph_advance(uint32_t code, int font, int size_x, int size_y)
{
    // Uses the same size minus one as draw_glyph_run, so that the measured width is the distance
    // the pen really moves.
    FONT_GLYPH glyph;
    get_glyph(&glyph, code, font, size_x - 1, size_y - 1);
    // Glyphs with codes above 255 are given back after use, here and when drawing; the others are
    // not released by this code.
    if (code > 255)
        release_glyph(&glyph);
    return glyph.advance;
}

void shift_lightness(uint32_t* pixel, uint32_t coverage, double shift)
{
    double hue, saturation, lightness, alpha;
    argb_to_ahsl(*pixel, &hue, &saturation, &lightness, &alpha);
    // The shift grows with the coverage: 128 out of 255 with a shift of 0.15 adds about 0.075. The
    // clamp keeps very light and very dark pixels within range.
    lightness += coverage < 255 ? coverage * shift / 255 : shift;
    lightness = std::clamp(lightness, 0.0, 1.0);
    ahsl_to_argb(pixel, alpha, hue, saturation, lightness);
}

// Where one glyph's bitmap lands: the top-left pixel and the part of the
// bitmap drawn.
struct GLYPH_PLACE {
    // Image coordinates. Width and rows may be cut down after the place is worked out, even to
    // zero or below, so the drawing functions test them first.
    int32_t x, y;
    int32_t width, rows;
};

uint32_t scaled_coverage(uint8_t value, uint32_t colour)
{
    // The colour's alpha weakens the glyph's coverage: 128 with an alpha of 100 becomes 50. A full
    // alpha leaves the value as it is.
    const uint32_t alpha = colour >> 24;
    return alpha == 255 ? value : value * alpha / 255;
}

// Whether any inked pixel of the glyph's whole bitmap, placed at (left,
// top), lies outside the clip.
bool ink_outside_clip(const FONT_GLYPH& glyph, int32_t left, int32_t top, const IMAGE_RECT& clip)
{
    if (!glyph.bitmap || glyph.width <= 0 || glyph.rows <= 0)
        return false;
    // The clip's edges are inclusive, hence the minus one. A bitmap wholly inside needs no look at
    // its pixels, which is the usual case.
    const int32_t right = left + glyph.width - 1, bottom = top + glyph.rows - 1;
    if (left >= clip.x1 && right <= clip.x2 && top >= clip.y1 && bottom <= clip.y2)
        return false;
    for (int32_t row = 0; row < glyph.rows; ++row) {
        const int32_t py = top + row;
        const bool row_out = py < clip.y1 || py > clip.y2;
        const uint8_t* bits = glyph.bitmap + row * glyph.pitch;
        for (int32_t column = 0; column < glyph.width; ++column) {
            const int32_t px = left + column;
            // Coverage is tested just for pixels outside the clip, so a glyph whose empty margin
            // hangs over the edge does not count as cut.
            if ((row_out || px < clip.x1 || px > clip.x2) && bits[column] >= CUT_INK_COVERAGE)
                return true;
        }
    }
    return false;
}

// Looks ahead for anything but blanks within the glyph budget. The walk is a copy, so the caller's
// position stays where it is.
bool has_ink_left(TEXT_WALK walk, int budget)
{
    // The copy still points to the caller's colours; without this, spans read ahead would change
    // them.
    walk.colour = walk.background = nullptr;
    // A negative budget means no limit and is left unchanged, so the loop then ends at the text's
    // end.
    for (; budget != 0; budget = budget > 0 ? budget - 1 : budget) {
        const int32_t code = next_character(&walk);
        if (code < 0)
            return false;
        if (code != ' ' && code != '\t')
            return true;
    }
    return false;
}

void draw_glyph_bitmap(const GLYPH_RUN& run, const FONT_GLYPH& glyph, const GLYPH_PLACE& place, int32_t x,
                       uint32_t colour)
{
    IMAGE* image = run.image;
    const IMAGE_RECT& clip = image->clip;
    if (place.width <= 0 || place.rows <= 0)
        return;
    const int32_t left = place.x, top = place.y;
    const int32_t right = left + place.width - 1, bottom = top + place.rows - 1;
    if (right < clip.x1 || left > clip.x2 || bottom < clip.y1 || top > clip.y2)
        return;
    // The whole cell is marked, since a background or underline may have been drawn across it.
    image->mark_dirty(x, run.y, x + glyph.advance, run.y + run.size_y);
    // The part common to bitmap and clip; from here on no pixel needs a test of its own.
    const int32_t x1 = std::max<int32_t>(left, clip.x1), x2 = std::min<int32_t>(right, clip.x2);
    const int32_t y1 = std::max<int32_t>(top, clip.y1), y2 = std::min<int32_t>(bottom, clip.y2);
    // Bearings can put pixels outside the glyph's cell; what is drawn must
    // also be presented.
    image->mark_dirty(x1, y1, x2, y2);
    for (int32_t py = y1; py <= y2; ++py) {
        const uint8_t* row = glyph.bitmap + (py - top) * glyph.pitch;
        uint32_t* pixel = image->pixel_at(x1, py);
        for (int32_t px = x1; px <= x2; ++px, ++pixel) {
            const uint32_t c = scaled_coverage(row[px - left], colour);
            // With a shift the run's red, green and blue are not used. Its coverage decides how
            // far the pixel already there gets lighter or darker.
            if (run.lightness_shift != 0) {
                if (c > 0)
                    shift_lightness(pixel, c, run.lightness_shift);
            } else {
                *pixel = blend_pixel_with(colour, *pixel, c);
            }
        }
    }
}

void draw_glyph_reflection(const GLYPH_RUN& run, const FONT_GLYPH& glyph, const GLYPH_PLACE& place,
                           int32_t x, int32_t baseline_offset, uint32_t colour)
{
    IMAGE* image = run.image;
    const IMAGE_RECT& clip = image->clip;
    const int32_t n = place.rows;
    if (n <= 0 || place.width <= 0)
        return;
    int32_t gap = run.reflection_gap;
    // The baseline offset is negative for fonts that reach below the baseline, so this is the
    // depth below it in pixels.
    const int32_t descender = -baseline_offset;
    // The glyph does not reach down to the full depth. The distance to the mirror line counts once
    // above and once below it, so twice the depth is added: a gap of 1 with a depth of 4 becomes
    // 9.
    if (glyph.rows - glyph.top < descender)
        gap += 2 * descender;
    image->mark_dirty(x, run.y + run.size_y, x + glyph.advance, run.y + 2 * run.size_y);
    // With a gap of 1 the reflection starts on the row right below the last drawn row of the
    // glyph.
    const int32_t first_row = place.y + n - 1 + gap;
    const int32_t x1 = std::max<int32_t>(place.x, clip.x1);
    const int32_t x2 = std::min<int32_t>(place.x + place.width - 1, clip.x2);
    const int32_t y1 = std::max<int32_t>(first_row, clip.y1);
    const int32_t y2 = std::min<int32_t>(first_row + n - 1, clip.y2);
    if (x1 > x2 || y1 > y2)
        return;
    image->mark_dirty(x1, y1, x2, y2);
    for (int32_t py = y1; py <= y2; ++py) {
        const int32_t k = py - first_row;
        // Rows are read from the bottom up: k = 0 takes the last drawn row, which puts it nearest
        // to the glyph.
        const uint8_t* row = glyph.bitmap + (n - 1 - k) * glyph.pitch;
        uint32_t* pixel = image->pixel_at(x1, py);
        for (int32_t px = x1; px <= x2; ++px, ++pixel) {
            const uint32_t c = scaled_coverage(row[px - place.x], colour);
            // Starts at a third of the coverage and fades downwards. With 10 rows and a coverage
            // of 255 the first row gets 85 and the last one 8.
            const uint32_t faded = uint32_t(n - k) * c / uint32_t(n) / 3;
            if (faded == 0)
                continue;
            if (run.lightness_shift != 0)
                shift_lightness(pixel, faded, run.lightness_shift);
            else if (faded >= opaque_alpha_threshold)
                *pixel = colour;
            else
                *pixel = blend_pixel(colour, *pixel, faded);
        }
    }
}

}  // namespace

// A height of -1 asks for the image's own text height. Without an image, a newly made IMAGE
// supplies the default.
int text_height_or_default(int height, const IMAGE* image)
{
    if (height != -1)
        return height;
    return image ? image->text_height : IMAGE().text_height;
}

// Adds up the advances of at most max_glyphs glyphs; a negative number sets no limit. hex_mode
// says how the text begins, which matters for a piece taken from the middle of a longer one.
int text_width(const IMAGE* image, const char* text, int font, int size_x, int size_y, int max_glyphs,
               bool hex_mode)
{
    if (!text)
        return 0;
    if (font == -1)
        font = image ? image->font_id : FONT_DEFAULT_ID;
    if (size_x == -1)
        size_x = image ? image->text_width : IMAGE().text_width;
    size_y = text_height_or_default(size_y, image);
    // With no usable font or size the answer is the number of bytes, span and toggle bytes
    // included.
    if (!font_is_loaded(font) || size_x < 1 || size_y < 1)
        return int(std::strlen(text));
    TEXT_WALK walk{text};
    walk.hex = hex_mode;
    int width = 0;
    for (int budget = max_glyphs; budget != 0; budget = budget > 0 ? budget - 1 : budget) {
        const int32_t code = next_character(&walk);
        if (code < 0)
            break;
        width += glyph_advance(uint32_t(code), font, size_x, size_y);
    }
    return width;
}

namespace {

// Calls the observer without testing it for null, so callers check that first.
void report_run(const GLYPH_RUN& run, bool cut)
{
    const IMAGE_RECT& clip = run.image->clip;
    // The width of the whole text within its glyph limit, not of the part that was drawn.
    const int32_t width = text_width(run.image, run.text, run.font, run.size_x, run.size_y, run.max_glyphs,
                                     run.hex_mode);
    cut_observer({run.image, run.text, run.max_glyphs, run.hex_mode, run.x, run.y, width, run.size_y, clip.x1,
                  clip.y1, clip.x2, clip.y2, cut});
}

}  // namespace

// There is one observer at a time: setting another replaces it, and null switches the reports off.
void set_text_cut_observer(TEXT_CUT_OBSERVER observer) { cut_observer = observer; }
TEXT_CUT_OBSERVER text_cut_observer() { return cut_observer; }

void draw_glyph_run(const GLYPH_RUN& run)
{
    IMAGE* image = run.image;
    if (!image || !run.text || run.text[0] == '\0')
        return;
    if (!font_is_loaded(run.font) || run.size_x < 1 || run.size_y < 1)
        return;
    if (!image->can_draw())
        return;

    // The image may start at an origin other than 0, so its edges are worked out in the
    // coordinates the run uses.
    const int32_t right_end = image->origin_x + image->width;
    const int32_t last_column = right_end - 1;
    const int32_t last_row = image->origin_y + image->height - 1;
    // Spans change these copies while the text is walked; the run keeps its own values, which
    // empty spans restore.
    uint32_t colour = run.colour;
    uint32_t background = run.background;
    TEXT_WALK walk{run.text};
    walk.hex = run.hex_mode;
    walk.colour = &colour;
    walk.run_colour = run.colour;
    walk.background = &background;
    walk.run_background = run.background;

    int32_t x = run.x;
    bool first = true;
    int32_t baseline_offset = 0;
    const bool watch_cut = run.observed && cut_observer != nullptr;
    bool cut = false;
    int budget = run.max_glyphs;
    for (; budget != 0;) {
        const int32_t code = next_character(&walk);
        if (code < 0)
            break;
        if (budget > 0)
            --budget;
        FONT_GLYPH glyph;
        get_glyph(&glyph, uint32_t(code), run.font, run.size_x - 1, run.size_y - 1);
        if (!font_is_loaded(run.font))
            break;  // a damaged font: its glyphs cannot be drawn
        if (first) {
            first = false;
            // Taken once, from the first glyph, so the whole run shares a baseline. A descender of
            // -200 in a font height of 1000 at size 20 gives -4: the baseline rises four pixels to
            // make room below.
            if (glyph.font_height != 0)
                baseline_offset = int32_t(glyph.font_descender) * run.size_y / glyph.font_height;
        }
        // Filled cell by cell just before each glyph, because a span can change the background in
        // the middle of the text. An alpha of 0 means none.
        if (background >> 24)
            image->fill_rectangle(x, run.y, x + glyph.advance, run.y + run.size_y, background, true);
        if (run.underline >> 24)
            draw_line(image, clamp16(x), clamp16(run.y + run.size_y + baseline_offset),
                      clamp16(x + glyph.advance - 1), clamp16(run.y + run.size_y + baseline_offset), run.underline, 1,
                      true);

        // The bitmap's top row is counted up from the baseline. With y 100, size 20, offset -4 and
        // a top of 12 it lands on row 103.
        GLYPH_PLACE place{x + glyph.left, run.y + baseline_offset + run.size_y - glyph.top - 1, glyph.width,
                          glyph.rows};
        // Must come before the place is cut down below, or the ink removed there would no longer
        // be seen.
        if (watch_cut && !cut)
            cut = ink_outside_clip(glyph, place.x, place.y, image->clip);
        // The drawn part ends before the image's last column and row.
        if (place.x + place.width > last_column)
            place.width = last_column - place.x;
        if (place.y + place.rows > last_row)
            place.rows = last_row - place.y;
        draw_glyph_bitmap(run, glyph, place, x, colour);
        if (run.reflection_gap != -1)
            draw_glyph_reflection(run, glyph, place, x, baseline_offset, colour);

        x += glyph.advance;
        // After the bitmap and its reflection are drawn, since both read the glyph's pixels.
        if (code > 255)
            release_glyph(&glyph);
        // No later cell starts inside the image, so the loop ends here. Ink still to come makes
        // the text cut, while trailing blanks do not.
        if (x >= right_end) {
            cut = cut || (watch_cut && has_ink_left(walk, budget));
            break;
        }
    }
    if (watch_cut)
        report_run(run, cut);
}

void draw_styled_text(IMAGE* image, int32_t x, int32_t y, uint32_t colour, uint32_t background,
                      uint32_t underline, int font, int size_x, int size_y, const char* text, int flags,
                      int max_glyphs, bool hex_mode)
{
    if (!image || !image->drawable)
        return;
    // -1 asks for the image's own font and size, as measuring does; text
    // drawn otherwise would not match the width it was laid out by.
    if (font == -1)
        font = image->font_id;
    if (size_x == -1)
        size_x = image->text_width;
    size_y = text_height_or_default(size_y, image);
    if (!font_is_loaded(font) || size_x < 1 || size_y < 1)
        return;
    GLYPH_RUN run;
    run.image = image;
    run.x = x;
    run.y = y;
    run.colour = colour;
    run.background = background;
    run.underline = underline;
    run.font = font;
    run.size_x = size_x;
    run.size_y = size_y;
    run.text = text;
    run.max_glyphs = max_glyphs;
    run.hex_mode = hex_mode;
    // A gap of -1 stands for no reflection; the flag asks for one right below the glyph.
    run.reflection_gap = (flags & TEXT_REFLECTION) ? 1 : -1;
    // The shadow, relief and highlight copies switch this off, so that one text brings one report.
    run.observed = true;
    // Handled here because no glyph would be drawn. Text made of blanks alone is not reported.
    if (image->clip_empty()) {
        // Nothing of it shows: the whole text is cut.
        if (cut_observer && text && has_ink_left(TEXT_WALK{text, 0, hex_mode}, max_glyphs))
            report_run(run, true);
        return;
    }

    // The first flag found wins: shadow, then emboss, then engrave. The extra copy is drawn first,
    // so the text itself lies on top.
    if (flags & TEXT_SHADOW) {
        GLYPH_RUN shadow = run;
        shadow.observed = false;
        shadow.x = x + 2;
        shadow.y = y + 2;
        shadow.colour = TEXT_SHADOW_COLOUR;
        draw_glyph_run(shadow);
        // The shadow run has already drawn background and underline. A second background would
        // cover the shadow.
        run.background = 0;
        run.underline = 0;
        draw_glyph_run(run);
    } else if (flags & TEXT_EMBOSS) {
        double hue, saturation, lightness, alpha;
        argb_to_ahsl(colour, &hue, &saturation, &lightness, &alpha);
        GLYPH_RUN relief = run;
        relief.observed = false;
        relief.background = 0;
        relief.underline = 0;
        // Light text gets a dark edge up and to the left, dark text a light edge down and to the
        // right, so that the edge stands out from the text in both cases.
        if (lightness > 0.5) {
            relief.x = x - 1;
            relief.y = y - 1;
            relief.colour = EMBOSS_DARK;
        } else {
            relief.x = x + 1;
            relief.y = y + 1;
            relief.colour = EMBOSS_LIGHT;
        }
        draw_glyph_run(relief);
        run.background = 0;
        draw_glyph_run(run);
    } else if (flags & TEXT_ENGRAVE) {
        GLYPH_RUN highlight = run;
        highlight.observed = false;
        highlight.x = x + 1;
        highlight.y = y + 1;
        highlight.background = 0;
        highlight.underline = 0;
        highlight.lightness_shift = engrave_highlight_shift;
        draw_glyph_run(highlight);
        run.background = 0;
        // Any shift but 0 makes the glyphs change the lightness of the image instead of laying
        // down their colour. Pixels under both copies are lightened first and then darkened.
        run.lightness_shift = engrave_shade_shift;
        draw_glyph_run(run);
    } else {
        draw_glyph_run(run);
    }
}

void draw_text(IMAGE* image, int32_t x, int32_t y, const char* text, int font, int size_x, int size_y,
               uint32_t colour, uint32_t background, uint32_t underline, int flags, int max_glyphs,
               bool hex_mode)
{
    draw_styled_text(image, x, y, colour, background, underline, font, size_x, size_y, text, flags, max_glyphs,
                     hex_mode);
}

// An underline colour with an alpha of 0 draws no line.
void draw_text_no_underline(IMAGE* image, int32_t x, int32_t y, const char* text, int font, int size_x,
                            int size_y, uint32_t colour, uint32_t background, int flags, int max_glyphs,
                            bool hex_mode)
{
    draw_styled_text(image, x, y, colour, background, 0, font, size_x, size_y, text, flags, max_glyphs,
                     hex_mode);
}

void draw_text_format(IMAGE* image, int32_t x, int32_t y, uint32_t colour, uint32_t background, int font,
                      int size_x, int size_y, const char* format, ...)
{
    char buffer[TEXT_FORMAT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    // Text longer than the buffer is cut there and still ends with a zero byte.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    draw_styled_text(image, x, y, colour, background, 0, font, size_x, size_y, buffer, 0, -1, false);
}

// ---- Text boxes ------------------------------------------------------------

namespace {

// One finished line. start is a byte offset into the text, while count is in glyphs, since spans
// and hex groups take several bytes for one glyph or none.
struct BOX_LINE {
    int32_t start = 0;
    bool hex = false;  // hex mode at the start
    int count = 0;     // glyphs
    // Without the ellipsis or hyphen, which are measured and drawn separately.
    int width = 0;
    bool ellipsis = false;
    bool hyphen = false;
};

// A glyph placed on the line being laid out.
struct LAID_GLYPH {
    // Both sides of the character are kept, because a line may later be broken before it (at a
    // blank) or after it (at a hyphen), and the walk must be able to return to either.
    int32_t code;
    int32_t before;  // position and hex mode before the character
    bool hex_before;
    int32_t after;
    bool hex_after;
    int width_after;  // the line's width with this glyph
};

// What stays the same for all lines of a box. A line fits when its width is less than box_width,
// not when it is equal.
struct BOX_LAYOUT {
    const char* text;
    int font, size_x, size_y;
    int box_width;
    int ellipsis_width;
    int hyphen_width;
    int max_lines;
};

bool is_blank(int32_t code)
{
    return code == ' ' || code == '\t';
}

// Width and glyph count of the text from the walk's position to its end.
// False when a line break comes before the end: then the rest is not one line.
bool measure_rest(TEXT_WALK walk, const BOX_LAYOUT& layout, int* width, int* count)
{
    *width = 0;
    *count = 0;
    for (;;) {
        const int32_t code = next_character(&walk);
        if (code < 0)
            return true;
        if (code == '\n') {
            // A line break as the last thing in the text opens no further line, so "end" followed
            // by a break still counts as one line.
            TEXT_WALK after = walk;
            return next_character(&after) < 0;
        }
        *width += glyph_advance(uint32_t(code), layout.font, layout.size_x, layout.size_y);
        ++*count;
    }
}

// Greedy layout: glyphs are taken until one does not fit, then the walk goes back to the best
// break and the next line starts there. Each round takes at least one character or ends the text,
// so it comes to an end even in a box too narrow for a glyph.
std::vector<BOX_LINE> lay_out(const BOX_LAYOUT& layout)
{
    std::vector<BOX_LINE> lines;
    std::vector<LAID_GLYPH> glyphs;
    TEXT_WALK walk{layout.text};
    bool done = false;
    while (!done && int(lines.size()) < layout.max_lines) {
        // Blanks at the start of a line are dropped. The peek keeps the first other character
        // unread.
        for (;;) {
            TEXT_WALK peek = walk;
            if (!is_blank(next_character(&peek)))
                break;
            walk = peek;
        }
        BOX_LINE line;
        line.start = walk.position;
        line.hex = walk.hex;
        const bool last = int(lines.size()) + 1 == layout.max_lines;
        glyphs.clear();
        for (;;) {
            const TEXT_WALK before = walk;
            const int32_t code = next_character(&walk);
            if (code < 0) {
                done = true;
                break;
            }
            if (code == '\n')
                break;
            const int width = glyph_advance(uint32_t(code), layout.font, layout.size_x, layout.size_y);
            // On the last line room for the ellipsis is kept free. Once a glyph would use it up,
            // the rest is measured: with a box of 100, a line at 80 and an ellipsis of 12, a glyph
            // of 10 is too much, but if the whole rest takes 15 it fits at 95 and no ellipsis is
            // needed.
            if (last && line.width + width + layout.ellipsis_width >= layout.box_width) {
                int rest_width = 0, rest_count = 0;
                if (measure_rest(before, layout, &rest_width, &rest_count) &&
                    line.width + rest_width < layout.box_width) {
                    line.width += rest_width;
                    line.count += rest_count;
                } else {
                    line.ellipsis = true;
                }
                done = true;
                break;
            }
            if (line.width + width < layout.box_width) {
                line.width += width;
                ++line.count;
                glyphs.push_back({code, before.position, before.hex, walk.position, walk.hex, line.width});
                continue;
            }

            // The character does not fit: break the line, at the character
            // itself when it is a blank.
            if (is_blank(code)) {
                walk = before;
                break;
            }
            // Goes back to the last blank or hyphen; k is -1 when the line is a single unbroken
            // word.
            int k = line.count - 1;
            while (k >= 0 && !is_blank(glyphs[size_t(k)].code) && glyphs[size_t(k)].code != '-')
                --k;
            if (k >= 0 && is_blank(glyphs[size_t(k)].code)) {
                // The blank goes; the next line starts there and skips it.
                line.count = k;
                line.width = k > 0 ? glyphs[size_t(k - 1)].width_after : 0;
                walk.position = glyphs[size_t(k)].before;
                walk.hex = glyphs[size_t(k)].hex_before;
            } else if (k >= 0) {
                // A hyphen stays at the end of the line.
                line.count = k + 1;
                line.width = glyphs[size_t(k)].width_after;
                walk.position = glyphs[size_t(k)].after;
                walk.hex = glyphs[size_t(k)].hex_after;
            } else {
                // A word longer than the line is split with a hyphen. Glyphs are given up until it
                // fits: with a box of 50 and a hyphen of 5, a width of 48 is too much and 40 will
                // do.
                int cut = line.count;
                while (cut > 0 && glyphs[size_t(cut - 1)].width_after + layout.hyphen_width >= layout.box_width)
                    --cut;
                if (cut > 0) {
                    line.count = cut;
                    line.width = glyphs[size_t(cut - 1)].width_after;
                    line.hyphen = true;
                    // The next line starts with the first glyph given up, or with the one that did
                    // not fit when none was.
                    if (cut < int(glyphs.size())) {
                        walk.position = glyphs[size_t(cut)].before;
                        walk.hex = glyphs[size_t(cut)].hex_before;
                    } else {
                        walk = before;
                    }
                } else if (line.count > 0) {
                    // Glyphs fit but the hyphen does not, not even after the first one. The line
                    // is then broken without a mark and keeps them all.
                    walk = before;
                } else {
                    // Not even one character fits: it gets a line of its own,
                    // so the layout always moves on.
                    line.count = 1;
                    line.width = width;
                }
            }
            break;
        }
        // A text ending in a line break would otherwise add an empty line. Empty lines in the
        // middle are kept, and so is a first line with nothing on it.
        if (!(done && line.count == 0 && !line.ellipsis && !lines.empty()))
            lines.push_back(line);
    }
    return lines;
}

}  // namespace

int text_box(IMAGE* image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
             uint32_t background, uint32_t underline, int font, int size_x, int size_y, const char* text,
             int flags)
{
    if (!image || !text || text[0] == '\0' || !font_is_loaded(font))
        return 0;
    const int line_height = text_height_or_default(size_y, image);
    // A size_y of -1 has been resolved by now; size_x has no such default here, so -1 draws
    // nothing and returns 0.
    if (size_x < 1 || line_height < 1)
        return 0;
    image->mark_dirty(x1, y1, x2, y2);

    BOX_LAYOUT layout;
    layout.text = text;
    layout.font = font;
    layout.size_x = size_x;
    layout.size_y = line_height;
    // The corners are inclusive: x1 = 10 and x2 = 109 make a width of 100.
    layout.box_width = x2 - x1 + 1;
    // A box 50 pixels high with lines of 16 takes three. One lower than a single line still gets
    // one.
    layout.max_lines = std::clamp((y2 - y1 + 1) / line_height, 1, TEXT_BOX_MAX_LINES);
    layout.ellipsis_width = text_width(image, "...", font, size_x, line_height);
    layout.hyphen_width = text_width(image, "-", font, size_x, line_height);
    const std::vector<BOX_LINE> lines = lay_out(layout);

    const int n = int(lines.size());
    for (int j = 0; j < n; ++j) {
        const BOX_LINE& line = lines[size_t(j)];
        const int mark_width = line.ellipsis ? layout.ellipsis_width : line.hyphen ? layout.hyphen_width : 0;
        // The mark counts as part of the line when it is aligned. Centred in a box of 100, a line
        // of 60 with an ellipsis of 12 starts 20 - 6 = 14 pixels from the left.
        int32_t x;
        if (flags & TEXT_ALIGN_LEFT)
            x = x1;
        else if (flags & TEXT_ALIGN_RIGHT)
            x = x2 - line.width - mark_width;
        else
            x = x1 + (x2 - x1 + 1 - line.width) / 2 - mark_width / 2;
        // Top and bottom alignment count from their edge. Otherwise the space left over is halved:
        // two lines of 16 in a height of 50 start 9 pixels down.
        int32_t y;
        if (flags & TEXT_ALIGN_TOP)
            y = y1 + line_height * j;
        else if (flags & TEXT_ALIGN_BOTTOM)
            y = y2 - line_height * (n - j);
        else
            y = y1 + line_height * j + (y2 - y1 + 1 - n * line_height) / 2;
        // The text is not cut apart: the start offset, the glyph count and the saved hex mode pick
        // the line out of it.
        draw_styled_text(image, x, y, colour, background, underline, font, size_x, line_height, text + line.start,
                         flags, line.count, line.hex);
        // The mark is not in the text, so it is drawn as a text of its own where the line's last
        // glyph ended.
        if (line.ellipsis || line.hyphen)
            draw_styled_text(image, x + line.width, y, colour, background, underline, font, size_x, line_height,
                             line.ellipsis ? "..." : "-", flags);
    }
    return n;
}
