#pragma once
// Measuring and drawing text into an IMAGE with the fonts of the font table.
//
// A text is a zero-terminated string of 8-bit character codes with control
// bytes:
//   0x01            toggles hex mode (a comma right after it is skipped); in
//                   hex mode each character is four hex digits giving a
//                   16-bit code, optionally followed by a skipped comma
//   0x02 ... 0x02   "alpha,red,green,blue" sets the text colour; 0x02 0x02
//                   restores the colour the run was given
//   0x03 ... 0x03   the same for the background colour
// Glyphs are rendered one pixel smaller than the text size asked for: text of
// size 22 uses glyphs of 21 by 21 pixels.
//
// Nothing is reported: unknown fonts, empty texts and sizes below 1 draw
// nothing.

#include <cstdint>

class IMAGE;

// Style flags of draw_styled_text and text_box.
enum : int {
    TEXT_SHADOW = 0x1,
    TEXT_EMBOSS = 0x2,
    TEXT_ENGRAVE = 0x4,
    TEXT_ALIGN_TOP = 0x8,
    TEXT_ALIGN_BOTTOM = 0x10,
    TEXT_ALIGN_LEFT = 0x20,
    TEXT_ALIGN_RIGHT = 0x40,
    TEXT_REFLECTION = 0x80,
};

constexpr uint32_t TEXT_SHADOW_COLOUR = 0x32000000;
constexpr int TEXT_BOX_MAX_LINES = 256;
// The buffer draw_text_format formats into.
constexpr int TEXT_FORMAT_BUFFER_SIZE = 5124;

// The lightness shifts of engraved text: the highlight one pixel down and
// right, then the text itself. The application's start-up sets them.
extern double engrave_highlight_shift;  // 0.15 at load
extern double engrave_shade_shift;      // -0.1 at load

struct GLYPH_RUN {
    IMAGE* image = nullptr;
    int32_t x = 0;
    int32_t y = 0;                // top of the text line
    uint32_t colour = 0;
    uint32_t background = 0;      // a box behind each glyph when visible
    uint32_t underline = 0;       // used when visible
    int font = 0;
    int size_x = 0;               // the text size in pixels
    int size_y = 0;
    const char* text = nullptr;
    int max_glyphs = -1;          // -1: all
    bool hex_mode = false;        // hex mode at the first byte
    int reflection_gap = -1;      // -1: no reflection
    double lightness_shift = 0;   // 0: normal drawing; else the text
                                  // changes the lightness of what is under it
    bool observed = false;        // a cut is told to the text cut observer
};

// Width in pixels: the sum of the glyphs' advances. -1 for the font or a size
// takes the image's font_id, text_width or text_height. An empty font table,
// an unknown font or a size below 1 gives the text's length in characters.
int text_width(const IMAGE* image, const char* text, int font = -1, int size_x = -1, int size_y = -1,
               int max_glyphs = -1, bool hex_mode = false);
// The height, or the image's text_height for -1.
int text_height_or_default(int height, const IMAGE* image);

void draw_glyph_run(const GLYPH_RUN& run);

// A text drawn while a text cut observer is set: the text, where its line
// stands (x, y, its whole advance wide, one line high), the clip it was drawn
// in and whether some of its ink fell outside that clip (or past the image's
// edge). Shadows and reliefs are not told, only the text itself. A screen
// check sets the observer; drawing costs nothing more while none is set.
struct TEXT_CUT {
    const IMAGE* image;
    const char* text;
    int32_t max_glyphs;  // -1: the whole text
    bool hex_mode;
    int32_t x, y, width, height;
    int32_t clip_x1, clip_y1, clip_x2, clip_y2;
    bool cut;
};
using TEXT_CUT_OBSERVER = void (*)(const TEXT_CUT& cut);
void set_text_cut_observer(TEXT_CUT_OBSERVER observer);
TEXT_CUT_OBSERVER text_cut_observer();

void draw_styled_text(IMAGE* image, int32_t x, int32_t y, uint32_t colour, uint32_t background,
                      uint32_t underline, int font, int size_x, int size_y, const char* text, int flags,
                      int max_glyphs = -1, bool hex_mode = false);
// draw_styled_text with the text and its font first.
void draw_text(IMAGE* image, int32_t x, int32_t y, const char* text, int font, int size_x, int size_y,
               uint32_t colour, uint32_t background, uint32_t underline, int flags = 0,
               int max_glyphs = -1, bool hex_mode = false);
void draw_text_no_underline(IMAGE* image, int32_t x, int32_t y, const char* text, int font, int size_x,
                            int size_y, uint32_t colour, uint32_t background, int flags = 0,
                            int max_glyphs = -1, bool hex_mode = false);
// printf into a buffer of TEXT_FORMAT_BUFFER_SIZE bytes (a longer result is
// cut), drawn without underline or style.
void draw_text_format(IMAGE* image, int32_t x, int32_t y, uint32_t colour, uint32_t background, int font,
                      int size_x, int size_y, const char* format, ...)
    __attribute__((format(printf, 9, 10)));

// Word-wraps the text into the box (x1, y1)-(x2, y2): at most box height /
// line height lines (1 to 256), a word too long for a line broken with "-",
// the last line ending in "..." when the text does not fit; lines aligned by
// the flags (left 0x20, right 0x40, else centred; top 0x8, bottom 0x10, else
// middle) and drawn with draw_styled_text in the style of the flags. -1 for
// size_y takes the image's text_height. Returns the number of lines drawn.
int text_box(IMAGE* image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
             uint32_t background, uint32_t underline, int font, int size_x, int size_y, const char* text,
             int flags);
