/*
 * Renders text into small in-memory images and compares the resulting pixels, so measuring,
 * drawing and box layout are checked together. The fixture starts the font system before a test
 * and shuts it down afterwards. Most expectations are relative: text with control bytes, style
 * flags or a box is held against plain draw_styled_text output or text_width results, which keeps
 * them independent of exact glyph shapes. The usual path is to blank an image, draw, and then
 * either compare whole pixel lists or look at the rectangle of changed pixels. The box tests work
 * out the expected lines on their own and draw them into a second image.
 */
#include "platform/text_draw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/font.h"
#include "platform/image.h"

namespace {

// Colours are alpha, red, green, blue from the top byte down. These have full alpha, so a
// completely covered pixel can be compared for equality.
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;
// The log text expected in Size22RendersGlyphsAt21 relies on this being font 10.
constexpr int FONT = FONT_DEFAULT_ID;

class TextDrawTest : public ::testing::Test {
protected:
    // The system starts anew for each test, so the log lines of a first cache allocation do not
    // depend on which tests ran before.
    void SetUp() override { start_font_system(); }
    void TearDown() override { shutdown_font_system(); }

    // Clearing comes first and the dirty rectangle is reset after it, so whatever a test later
    // finds there comes from its own drawing. A dirty x1 of -1 then means that nothing was marked.
    static void blank(IMAGE* image, uint32_t colour = WHITE)
    {
        image->clear(colour, true);
        image->clear_dirty();
    }

    // Row by row, so pixel (x, y) lands at index y * width + x. Comparing two lists is meaningful
    // for images of the same dimensions.
    static std::vector<uint32_t> pixels_of(const IMAGE& image)
    {
        std::vector<uint32_t> result;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                result.push_back(*image.pixel_at(x, y));
        return result;
    }

    // The smallest rectangle holding every pixel that is not the colour.
    struct INK {
        // The rectangle starts inside out, so the first differing pixel sets all four edges. With
        // no such pixel count stays 0 and x2 and y2 stay -1; check count before relying on the
        // edges.
        int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
        int count = 0;
    };
    // The comparison is exact: a faint edge pixel one step away from the background already counts
    // as ink.
    static INK ink_of(const IMAGE& image, uint32_t background = WHITE)
    {
        INK ink;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (*image.pixel_at(x, y) != background) {
                    ink.x1 = std::min(ink.x1, x);
                    ink.y1 = std::min(ink.y1, y);
                    ink.x2 = std::max(ink.x2, x);
                    ink.y2 = std::max(ink.y2, y);
                    ++ink.count;
                }
        return ink;
    }
};

TEST_F(TextDrawTest, WidthFollowsControlBytesAndLimits)
{
    IMAGE image(10, 10);
    struct CASE {
        const char* text;
        bool hex;
        int max_glyphs;
        const char* same_as;
    };
    // The literals are split after a control byte because a hex escape takes in all hex digits
    // that follow: "\x02" "255" written as one literal would be a single oversized escape. A comma
    // ends the escape, so "\x01,0041" needs no split. The rows with a limit show that control
    // bytes do not use up the glyph budget: the colour span before "ABC" with a limit of 2 still
    // leaves "AB". An unclosed span swallows the rest of the text, giving width 0.
    const CASE cases[] = {
        {"\x02" "255,255,0,0\x02" "A\x02\x02" "B", false, -1, "AB"},
        {"\x03" "255,0,255,0\x03" "A\x03\x03" "B", false, -1, "AB"},
        {"\x01" "0041,0042\x01" "C", false, -1, "ABC"},
        {"\x01,00410042\x01", false, -1, "AB"},
        {"0041", true, -1, "A"},
        {"00410042\x01" "C", true, -1, "ABC"},
        {"\x01" "0041 Z 004\x01" "B", false, -1, "AB"},  // stray characters and a short group
        {"\x01" "004a\x01", false, -1, "J"},
        {"ABCDEF", false, 3, "ABC"},
        {"\x02" "1,2,3,4\x02" "ABC", false, 2, "AB"},
        {"ABC", false, 0, ""},
        {"\x02" "unclosed", false, -1, ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(text_width(&image, c.text, FONT, 20, 20, c.max_glyphs, c.hex),
                  text_width(&image, c.same_as, FONT, 20, 20))
            << c.text;

    const int a = text_width(&image, "A", FONT, 20, 20);
    EXPECT_GT(a, 5);
    // The width is a plain sum of advances with no kerning between neighbours, so four equal
    // letters measure exactly four times one.
    EXPECT_EQ(text_width(&image, "AAAA", FONT, 20, 20), 4 * a);
    EXPECT_GT(text_width(&image, "AAAA", FONT, 40, 40), 4 * a);
}

TEST_F(TextDrawTest, WidthFallsBackToTheCharacterCount)
{
    IMAGE image(10, 10);
    // The fallback value is a character count, not pixels: "Hello" gives 5 whatever size was asked
    // for.
    EXPECT_EQ(text_width(&image, "Hello", 60, 20, 20), 5);  // not loaded
    EXPECT_EQ(text_width(&image, "Hello", -5, 20, 20), 5);
    EXPECT_EQ(text_width(&image, "Hello", FONT, 0, 20), 5);
    EXPECT_EQ(text_width(&image, "Hello", FONT, 20, -3), 5);
    shutdown_font_system();
    EXPECT_EQ(text_width(&image, "Hello, world", FONT, 20, 20), 12);  // empty table
    // Restarted so that TearDown finds a running font system to shut down.
    start_font_system();
}

TEST_F(TextDrawTest, MinusOneTakesTheImagesFontAndSizes)
{
    IMAGE image(10, 10);
    // A fresh image carries font 10 and a text size of 22 by 22 as its defaults.
    EXPECT_EQ(text_width(&image, "Wide text"), text_width(&image, "Wide text", 10, 22, 22));
    // Width and height are given different values, so mixing up the two would change the measured
    // result.
    image.font_id = 22;
    image.text_width = 30;
    image.text_height = 14;
    EXPECT_EQ(text_width(&image, "Wide text"), text_width(&image, "Wide text", 22, 30, 14));
    EXPECT_EQ(text_height_or_default(-1, &image), 14);
    EXPECT_EQ(text_height_or_default(9, &image), 9);

    // Drawing takes the same defaults: the pixels match the explicit call.
    IMAGE with_defaults(120, 30);
    IMAGE explicit_font(120, 30);
    blank(&with_defaults);
    blank(&explicit_font);
    draw_styled_text(&with_defaults, 2, 2, BLACK, 0, 0, -1, -1, -1, "Wide text", 0);
    draw_styled_text(&explicit_font, 2, 2, BLACK, 0, 0, with_defaults.font_id, with_defaults.text_width,
                     with_defaults.text_height, "Wide text", 0);
    // Guards the next comparison: two blank images would be equal as well.
    EXPECT_NE(pixels_of(with_defaults), std::vector<uint32_t>(size_t(120 * 30), WHITE));
    EXPECT_EQ(pixels_of(with_defaults), pixels_of(explicit_font));
}

TEST_F(TextDrawTest, Size22RendersGlyphsAt21)
{
    DEBUG_STREAM* channel = get_debug_stream(DEBUG_IMAGE);
    // The debug channel outlives this test, so its flags are saved here and put back once the
    // output is captured.
    const uint16_t saved = channel->flags;
    channel->flags = DEBUG_WRITE_TO_CONSOLE;
    ::testing::internal::CaptureStdout();
    IMAGE image(100, 40);
    draw_styled_text(&image, 2, 2, BLACK, 0, 0, FONT, 22, 22, "x", 0);
    // Measuring alone allocates a glyph cache too. Both dimensions shrink by one independently: 30
    // by 22 becomes 29 by 21.
    text_width(&image, "x", 3, 30, 22);
    const std::string text = ::testing::internal::GetCapturedStdout();
    channel->flags = saved;
    EXPECT_NE(text.find("Allocating font cache 0: id=10 x=21 y=21\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Allocating font cache 0: id=3 x=29 y=21\n"), std::string::npos) << text;
}

// Whatever is drawn lies inside the box the text measures: from x to x +
// width (the cell a run marks dirty ends there, inclusive) and from y to
// y + size. The dirty rectangle covers it.
TEST_F(TextDrawTest, DrawnTextStaysInsideItsMeasuredBox)
{
    struct CASE {
        const char* text;
        int font;
        int size;
    };
    const CASE cases[] = {
        {"Hello, World 0123456789", FONT, 22},
        {"gjpqy Quick brown fox", FONT, 22},
        {"MMMM WWWW iiii", FONT, 12},
        {"Small print", FONT, 8},
        {"Bold type 42", 8, 18},
        {"Condensed line", 17, 16},
        {"Serif Regular", 15, 20},
        {"Libertine Regular", 22, 24},
        {"Mono 0O1lI", 18, 14},
        {"Big", FONT, 60},
    };
    for (const CASE& c : cases) {
        IMAGE image(640, 120);
        blank(&image);
        // The largest case, size 60, ends at row 20 + 60 = 80, well inside the 120 rows, so the
        // image edge does not hide ink that leaves the box.
        const int x = 30, y = 20;
        draw_styled_text(&image, x, y, BLACK, 0, 0, c.font, c.size, c.size, c.text, 0);
        const int width = text_width(&image, c.text, c.font, c.size, c.size);
        const INK ink = ink_of(image);
        // Stops the test when nothing was drawn, because the edges of an empty INK would make the
        // checks below meaningless.
        ASSERT_GT(ink.count, 0) << c.text;
        EXPECT_GE(ink.x1, x) << c.text;
        EXPECT_LE(ink.x2, x + width) << c.text;
        EXPECT_GE(ink.y1, y) << c.text;
        EXPECT_LT(ink.y2, y + c.size) << c.text;
        // The ink fills the box: the text is not drawn short or squeezed.
        EXPECT_GT(ink.x2, x + width - c.size) << c.text;
        // For size 22 the ink has to span more than 11 rows from its first to its last.
        EXPECT_GT(ink.y2 - ink.y1, c.size / 2) << c.text;
        // Both rectangles have inclusive edges, so the dirty one may equal the ink or be larger,
        // but not smaller.
        EXPECT_LE(image.dirty.x1, ink.x1);
        EXPECT_GE(image.dirty.x2, ink.x2);
        EXPECT_LE(image.dirty.y1, ink.y1);
        EXPECT_GE(image.dirty.y2, ink.y2);
    }
}

TEST_F(TextDrawTest, OpaqueTextPutsItsColourOnFullyCoveredPixels)
{
    IMAGE image(200, 50);
    blank(&image);
    draw_styled_text(&image, 5, 5, BLUE, 0, 0, FONT, 30, 30, "H", 0);
    // White and blue both have a blue channel of 255, so any mix of them keeps it, apart from the
    // rounding. A lower value or an alpha below 255 would mean that something else was blended in.
    int blue = 0, other = 0;
    for (uint32_t pixel : pixels_of(image)) {
        blue += pixel == BLUE;
        // Every pixel is a blend of white and blue, opaque (the blend's
        // shift can take 255 to 254).
        other += (pixel >> 24) != 0xFFu || (pixel & 0xFFu) < 254u;
    }
    EXPECT_GT(blue, 30);
    EXPECT_EQ(other, 0);
}

TEST_F(TextDrawTest, ColourSpansSwitchAndRestore)
{
    IMAGE image(200, 50);
    blank(&image);
    const char* text = "\x02" "255,255,0,0\x02" "A\x02\x02" "B";
    const int x = 10;
    draw_styled_text(&image, x, 5, BLUE, 0, 0, FONT, 30, 30, text, 0);
    // The advance of "A" is the border between the two letters: columns 10 to 10 + a - 1 belong to
    // A, the rest to B. Blended edge pixels match neither colour exactly and are left out of the
    // counts.
    const int a = text_width(&image, "A", FONT, 30, 30);
    int red_in_a = 0, blue_in_a = 0, red_in_b = 0, blue_in_b = 0;
    for (int py = 0; py < image.height; ++py)
        for (int px = 0; px < image.width; ++px) {
            const uint32_t pixel = *image.pixel_at(px, py);
            const bool in_a = px < x + a;
            if (pixel == RED)
                (in_a ? red_in_a : red_in_b)++;
            if (pixel == BLUE)
                (in_a ? blue_in_a : blue_in_b)++;
        }
    EXPECT_GT(red_in_a, 20);
    EXPECT_EQ(blue_in_a, 0);
    EXPECT_GT(blue_in_b, 20);
    EXPECT_EQ(red_in_b, 0);
}

TEST_F(TextDrawTest, BackgroundSpansPaintBehindGlyphs)
{
    IMAGE image(200, 50);
    blank(&image);
    draw_styled_text(&image, 10, 5, BLACK, 0, 0, FONT, 20, 20, "\x03" "255,0,255,0\x03" "ab\x03\x03" "c", 0);
    const int ab = text_width(&image, "ab", FONT, 20, 20);
    // The top row of the line is sampled because these small letters leave it free, so the
    // background shows there undisturbed.
    EXPECT_EQ(*image.pixel_at(10, 5), GREEN);
    EXPECT_EQ(*image.pixel_at(10 + ab - 1, 5), GREEN);
    // A background box includes the column at x + advance, so the first column certain to lie
    // outside the span is one further right.
    EXPECT_EQ(*image.pixel_at(10 + ab + 1, 5), WHITE);  // restored to none
}

TEST_F(TextDrawTest, HexModeDrawsTheSameGlyphs)
{
    IMAGE plain(200, 40), hex(200, 40);
    blank(&plain);
    blank(&hex);
    draw_styled_text(&plain, 4, 4, BLACK, 0, 0, FONT, 22, 22, "AB", 0);
    draw_styled_text(&hex, 4, 4, BLACK, 0, 0, FONT, 22, 22, "\x01" "0041,0042\x01", 0);
    EXPECT_EQ(pixels_of(plain), pixels_of(hex));
    // Blanked again so that the second drawing, which starts in hex mode through the parameter
    // instead of a control byte, cannot pass on the pixels of the first.
    blank(&hex);
    draw_styled_text(&hex, 4, 4, BLACK, 0, 0, FONT, 22, 22, "0041,0042", 0, -1, true);
    EXPECT_EQ(pixels_of(plain), pixels_of(hex));
}

TEST_F(TextDrawTest, SixteenBitCodesAreDrawnWithoutTheCache)
{
    DEBUG_STREAM* channel = get_debug_stream(DEBUG_IMAGE);
    const uint16_t saved = channel->flags;
    IMAGE image(200, 40);
    blank(&image);
    channel->flags = DEBUG_WRITE_TO_CONSOLE;
    ::testing::internal::CaptureStdout();
    draw_styled_text(&image, 4, 4, BLACK, 0, 0, FONT, 22, 22, "\x01" "0410,0416\x01", 0);
    // Drawing the same letter a second time shows that a repeated code does not allocate a cache
    // either.
    draw_styled_text(&image, 4, 4, BLACK, 0, 0, FONT, 22, 22, "\x01" "0410\x01", 0);
    const int width = text_width(&image, "\x01" "0410,0416\x01", FONT, 22, 22);
    const std::string text = ::testing::internal::GetCapturedStdout();
    channel->flags = saved;
    // A cache allocation would have written a line to the captured console, so empty output means
    // that neither drawing nor measuring made one. The ink check below shows that the letters were
    // drawn all the same.
    EXPECT_EQ(text, "");
    EXPECT_GT(ink_of(image).count, 20);
    EXPECT_GT(width, 20);
}

TEST_F(TextDrawTest, NothingIsDrawnWhereItMustNotBe)
{
    IMAGE image(100, 40);
    struct CASE {
        const char* what;
        int font;
        int size;
        const char* text;
    };
    // The null text marks the row that draws "abc" with a glyph limit of 0; the null itself is not
    // passed on. Background and underline have visible colours, so a stray box or line would be
    // noticed as well as a glyph.
    const CASE cases[] = {
        {"unknown font", 60, 20, "abc"},
        {"size 0", FONT, 0, "abc"},
        {"empty text", FONT, 20, ""},
        {"budget 0", FONT, 20, nullptr},
    };
    for (const CASE& c : cases) {
        blank(&image);
        if (c.text)
            draw_styled_text(&image, 2, 2, BLACK, GREEN, RED, c.font, c.size, c.size, c.text, 0);
        else
            draw_styled_text(&image, 2, 2, BLACK, GREEN, RED, FONT, 20, 20, "abc", 0, 0);
        EXPECT_EQ(ink_of(image).count, 0) << c.what;
        EXPECT_EQ(image.dirty.x1, -1) << c.what;
    }

    blank(&image);
    // Clearing drawable must suppress the glyphs and their background boxes alike.
    image.drawable = 0;
    draw_styled_text(&image, 2, 2, BLACK, GREEN, 0, FONT, 20, 20, "abc", 0);
    image.drawable = 1;
    EXPECT_EQ(ink_of(image).count, 0);

    // Only the clip rectangle changes.
    blank(&image);
    // The clip edges are inclusive: columns 10 to 20 may change. The text starts left of the clip
    // and runs past its right edge, with shadow, background and underline, so those parts are
    // clipped too.
    image.set_clip(10, 0, 20, 39);
    draw_styled_text(&image, 0, 2, BLACK, GREEN, RED, FONT, 20, 20, "WWWWW", TEXT_SHADOW);
    const INK ink = ink_of(image);
    EXPECT_GT(ink.count, 0);
    EXPECT_GE(ink.x1, 10);
    EXPECT_LE(ink.x2, 20);
}

TEST_F(TextDrawTest, TranslucentTextBlends)
{
    IMAGE image(100, 40);
    blank(&image);
    draw_styled_text(&image, 2, 2, 0x80000000, 0, 0, FONT, 30, 30, "I", 0);
    // Alpha 0x80 is 128 of 255, so black over white leaves about 127 on a fully covered pixel. The
    // range of 120 to 130 allows for rounding. One channel is enough because the result is grey.
    uint32_t darkest = 255;
    for (uint32_t pixel : pixels_of(image))
        darkest = std::min(darkest, pixel & 0xFFu);
    EXPECT_GE(darkest, 120u);
    EXPECT_LE(darkest, 130u);
}

TEST_F(TextDrawTest, UnderlineRunsUnderTheWholeText)
{
    IMAGE image(200, 40);
    blank(&image);
    draw_styled_text(&image, 10, 4, BLACK, 0, RED, FONT, 20, 20, "a b", 0);
    const int width = text_width(&image, "a b", FONT, 20, 20);
    // The row depends on the font, so it is searched for from the top. It stays -1 when no
    // underline is found, and the assertion then stops the test before row -1 is read.
    int row = -1;
    for (int y = 0; y < image.height && row < 0; ++y)
        if (*image.pixel_at(10 + width / 2, y) == RED)
            row = y;
    ASSERT_GT(row, 4);
    EXPECT_LT(row, 4 + 20);
    for (int x = 10; x < 10 + width; ++x)
        EXPECT_EQ(*image.pixel_at(x, row), RED) << x;
    // The line is exactly as wide as the text, blank included: columns 10 to 10 + width - 1 are
    // red and the neighbours on both sides stay white.
    EXPECT_EQ(*image.pixel_at(9, row), WHITE);
    EXPECT_EQ(*image.pixel_at(10 + width, row), WHITE);
}

TEST_F(TextDrawTest, ShadowCarriesTheBackgroundOffsetByTwo)
{
    IMAGE image(100, 60);
    blank(&image);
    const int x = 10, y = 10, size = 20;
    draw_styled_text(&image, x, y, BLACK, GREEN, 0, FONT, size, size, "o", TEXT_SHADOW);
    const int advance = text_width(&image, "o", FONT, size, size);
    // With a shadow the background box moves along with it, and the text itself is drawn without
    // one. For size 20 at (10, 10) the box covers rows 12 to 32, both inclusive, leaving the
    // corner of the text at its original place white.
    EXPECT_EQ(*image.pixel_at(x, y), WHITE);
    EXPECT_EQ(*image.pixel_at(x + 1, y + 1), WHITE);
    EXPECT_EQ(*image.pixel_at(x + 2, y + 2), GREEN);
    EXPECT_EQ(*image.pixel_at(x + 2 + advance, y + 2 + size), GREEN);
    EXPECT_EQ(*image.pixel_at(x + 3 + advance, y + 2 + size), WHITE);

    // The shadow is a faint copy two pixels down and right.
    IMAGE plain(100, 60), shadowed(100, 60);
    blank(&plain);
    blank(&shadowed);
    draw_styled_text(&plain, x, y, BLACK, 0, 0, FONT, size, size, "o", 0);
    draw_styled_text(&shadowed, x, y, BLACK, 0, 0, FONT, size, size, "o", TEXT_SHADOW);
    const INK a = ink_of(plain), b = ink_of(shadowed);
    // The faintest edge pixels of the text may vanish in the shadow.
    EXPECT_GE(b.x2, a.x2 + 1);
    EXPECT_LE(b.x2, a.x2 + 2);
    EXPECT_GE(b.y2, a.y2 + 1);
    EXPECT_LE(b.y2, a.y2 + 2);
    // Rows below the ink of the plain text hold shadow alone, so the darkest pixel there gives its
    // strength. Alpha 0x32 is 50 of 255, which takes white down to about 205.
    uint32_t faint = 0;
    for (int py = a.y2 + 1; py <= b.y2; ++py)
        for (int px = b.x1; px <= b.x2; ++px)
            faint = std::max(faint, 255 - (*shadowed.pixel_at(px, py) & 0xFFu));
    EXPECT_GT(faint, 0u);
    EXPECT_LE(faint, 0x33u);  // alpha 0x32 with the blend's rounding
}

TEST_F(TextDrawTest, EmbossAndEngraveKeepTheBackgroundsHue)
{
    IMAGE image(120, 50);
    blank(&image, RED);
    draw_styled_text(&image, 5, 5, WHITE, 0, 0, FONT, 30, 30, "M", TEXT_ENGRAVE);
    const INK ink = ink_of(image, RED);
    EXPECT_GT(ink.count, 20);
    // Shifting the lightness of pure red moves green and blue together: both rise when it gets
    // lighter and both stay 0 when it gets darker.
    for (uint32_t pixel : pixels_of(image)) {
        // Lighter or darker red, never another colour.
        EXPECT_EQ((pixel >> 8) & 0xFFu, pixel & 0xFFu);
        EXPECT_EQ(pixel >> 24, 0xFFu);
    }

    // A light text gets a dark relief up and left; a dark one a light relief
    // down and right.
    IMAGE light(120, 50), dark(120, 50), plain(120, 50);
    // A middle grey leaves room to go lighter and darker, so either relief is visible against it.
    const uint32_t grey = 0xFF808080;
    blank(&light, grey);
    blank(&dark, grey);
    blank(&plain, grey);
    draw_styled_text(&plain, 20, 10, WHITE, 0, 0, FONT, 30, 30, "l", 0);
    draw_styled_text(&light, 20, 10, WHITE, 0, 0, FONT, 30, 30, "l", TEXT_EMBOSS);
    draw_styled_text(&dark, 20, 10, BLACK, 0, 0, FONT, 30, 30, "l", TEXT_EMBOSS);
    const INK p = ink_of(plain, grey), l = ink_of(light, grey), d = ink_of(dark, grey);
    // The relief lies one pixel away from the text, so it extends the ink of the plain drawing by
    // exactly one on the two sides it faces.
    EXPECT_EQ(l.y1, p.y1 - 1);
    EXPECT_EQ(l.x1, p.x1 - 1);
    EXPECT_EQ(d.y2, p.y2 + 1);
    EXPECT_EQ(d.x2, p.x2 + 1);
}

TEST_F(TextDrawTest, ReflectionFadesBelowTheLine)
{
    IMAGE plain(100, 80), reflected(100, 80);
    blank(&plain);
    blank(&reflected);
    const int y = 5, size = 24;
    draw_styled_text(&plain, 5, y, BLACK, 0, 0, FONT, size, size, "T", 0);
    draw_styled_text(&reflected, 5, y, BLACK, 0, 0, FONT, size, size, "T", TEXT_REFLECTION);
    const INK a = ink_of(plain), b = ink_of(reflected);
    EXPECT_LT(a.y2, y + size);
    EXPECT_GT(b.y2, a.y2 + 1);
    // The lowest row allowed is below 5 + 3 * 24 = 77, still inside the 80-row image, so the
    // bottom edge does not cut the reflection and make this pass by itself.
    EXPECT_LT(b.y2, y + 2 * size + size);
    // Nothing of the reflection goes beyond a third of the text's strength
    // (85, which the blend's rounding makes 86).
    for (int py = a.y2 + 1; py < reflected.height; ++py)
        for (int px = 0; px < reflected.width; ++px)
            EXPECT_GE(*reflected.pixel_at(px, py) & 0xFFu, 255u - 86u);
    // Its first row is its strongest.
    auto row_ink = [&](int py) {
        int sum = 0;
        for (int px = 0; px < reflected.width; ++px)
            sum += 255 - int(*reflected.pixel_at(px, py) & 0xFFu);
        return sum;
    };
    // Text and reflection may have empty rows between them; those are skipped to reach the first
    // row with ink. The bound b.y2 ends the search.
    int first = a.y2 + 1;
    while (first <= b.y2 && row_ink(first) == 0)
        ++first;
    EXPECT_GT(row_ink(first), row_ink(b.y2));
}

TEST_F(TextDrawTest, FormatDrawsThePrintedText)
{
    IMAGE a(300, 40), b(300, 40);
    blank(&a);
    blank(&b);
    // The expected text "Game 7-042" shows the zero padding of %03d and the absence of underline
    // and style.
    draw_text_format(&a, 3, 3, BLACK, 0, FONT, 18, 18, "%s %d-%03d", "Game", 7, 42);
    draw_styled_text(&b, 3, 3, BLACK, 0, 0, FONT, 18, 18, "Game 7-042", 0);
    EXPECT_EQ(pixels_of(a), pixels_of(b));

    // A text longer than the buffer is cut, not overrun.
    const std::string long_text(8000, 'x');
    draw_text_format(&a, 0, 0, BLACK, 0, FONT, 18, 18, "%s", long_text.c_str());
}

TEST_F(TextDrawTest, DrawTextOrdersMatchStyledText)
{
    IMAGE a(200, 40), b(200, 40), c(200, 40);
    blank(&a);
    blank(&b);
    blank(&c);
    // Text and background colours differ and the shadow is on, so an argument passed on in the
    // wrong place changes the picture.
    draw_styled_text(&a, 3, 3, BLACK, GREEN, 0, FONT, 18, 18, "Same", TEXT_SHADOW);
    draw_text(&b, 3, 3, "Same", FONT, 18, 18, BLACK, GREEN, 0, TEXT_SHADOW);
    draw_text_no_underline(&c, 3, 3, "Same", FONT, 18, 18, BLACK, GREEN, TEXT_SHADOW);
    EXPECT_EQ(pixels_of(a), pixels_of(b));
    EXPECT_EQ(pixels_of(a), pixels_of(c));
}

// ---- Text boxes ------------------------------------------------------------

class TextBoxTest : public TextDrawTest {
protected:
    static constexpr int SIZE = 20;

    // The image is merely a required argument here: font and sizes are given, so its own defaults
    // play no part.
    int width_of(const char* text) { return text_width(&scratch, text, FONT, SIZE, SIZE); }

    IMAGE scratch{1, 1};
};

TEST_F(TextBoxTest, AnOverflowingOneLineBoxEndsInEllipsis)
{
    const char* text = "This sentence is far too long for the box";
    // Box edges are inclusive, so y1 + SIZE - 1 makes the box exactly one line high. Its width is
    // 150 - 10 + 1 = 141 pixels.
    const int x1 = 10, y1 = 10, x2 = 150, y2 = y1 + SIZE - 1;
    IMAGE boxed(300, 50), expected(300, 50);
    blank(&boxed);
    blank(&expected);
    EXPECT_EQ(text_box(&boxed, x1, y1, x2, y2, BLACK, 0, 0, FONT, SIZE, SIZE, text,
                       TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP),
              1);

    // Characters are taken while they leave room for the ellipsis.
    const int box = x2 - x1 + 1, ellipsis = width_of("...");
    int count = 0, width = 0;
    for (;; ++count) {
        const char one[2] = {text[count], 0};
        // The comparison is strict on purpose: text plus ellipsis has to stay narrower than the
        // box, the same rule by which a text exactly as wide as the box does not fit.
        if (width + width_of(one) + ellipsis >= box)
            break;
        width += width_of(one);
    }
    ASSERT_GT(count, 5);
    ASSERT_LT(count, int(std::strlen(text)));
    draw_styled_text(&expected, x1, y1, BLACK, 0, 0, FONT, SIZE, SIZE, text, 0, count);
    // The ellipsis starts right after the advance of the last character kept, even if that
    // character is a blank.
    draw_styled_text(&expected, x1 + width, y1, BLACK, 0, 0, FONT, SIZE, SIZE, "...", 0);
    EXPECT_EQ(pixels_of(boxed), pixels_of(expected));
    const INK ink = ink_of(boxed);
    EXPECT_LE(ink.x2, x2);
    // The line must also fill the box: the ink ends within one ellipsis width of the right edge.
    EXPECT_GT(ink.x2, x2 - ellipsis);
}

TEST_F(TextBoxTest, ATextThatFitsTheLastLineKeepsItsEnd)
{
    const char* text = "Short words";
    const int width = width_of(text);
    // One pixel wider than the text: it fits without an ellipsis, although
    // text plus ellipsis would not.
    for (int extra : {1, 0}) {
        IMAGE boxed(300, 50), expected(300, 50);
        blank(&boxed);
        blank(&expected);
        // The box is width + extra pixels wide, as both edges count. With extra 1 the text is
        // narrower than the box and stays whole; with extra 0 it equals the box and is shortened.
        const int x1 = 5, x2 = x1 + width + extra - 1;
        EXPECT_EQ(text_box(&boxed, x1, 5, x2, 5 + SIZE - 1, BLACK, 0, 0, FONT, SIZE, SIZE, text,
                           TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP),
                  1);
        draw_styled_text(&expected, x1, 5, BLACK, 0, 0, FONT, SIZE, SIZE, text, 0);
        if (extra == 1)
            EXPECT_EQ(pixels_of(boxed), pixels_of(expected));
        else
            EXPECT_NE(pixels_of(boxed), pixels_of(expected)) << "a text as wide as the box does not fit";
    }
}

TEST_F(TextBoxTest, WordsWrapAtBlanksAndAfterHyphens)
{
    struct CASE {
        const char* text;
        const char* fits;  // the box is as wide as this plus one pixel
        std::vector<std::string> lines;
    };
    // "one\ntwo three" would fit on a single line, so its break comes from the newline alone. In
    // "well-known fact" the hyphen stays at the end of the first line, and no extra one is added.
    // A tab separates words like a blank.
    const CASE cases[] = {
        {"alpha beta gamma", "alpha beta", {"alpha beta", "gamma"}},
        {"alpha   beta", "alpha  ", {"alpha", "beta"}},  // blanks at a line start go
        {"well-known fact", "well-kno", {"well-", "known", "fact"}},
        {"one\ntwo three", "one two three", {"one", "two three"}},
        {"tab\tseparated", "separated", {"tab", "separated"}},
    };
    for (const CASE& c : cases) {
        // Adding the full width to an inclusive left edge gives one pixel more than the text in
        // fits, which the strict width comparison needs.
        const int x1 = 4, y1 = 4, x2 = x1 + width_of(c.fits);
        IMAGE boxed(400, 200), expected(400, 200);
        blank(&boxed);
        blank(&expected);
        // Six lines of height are more than any case uses, so the line limit does not interfere
        // with the wrapping.
        const int n = text_box(&boxed, x1, y1, x2, y1 + 6 * SIZE - 1, BLACK, 0, 0, FONT, SIZE, SIZE, c.text,
                               TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
        EXPECT_EQ(n, int(c.lines.size())) << c.text;
        for (size_t j = 0; j < c.lines.size(); ++j)
            draw_styled_text(&expected, x1, y1 + SIZE * int(j), BLACK, 0, 0, FONT, SIZE, SIZE,
                             c.lines[j].c_str(), 0);
        EXPECT_EQ(pixels_of(boxed), pixels_of(expected)) << c.text;
    }
}

TEST_F(TextBoxTest, ALongWordIsHyphenatedWhereThePieceAndHyphenFit)
{
    const char* word = "Incomprehensibilities";
    const int x1 = 4, y1 = 4, x2 = x1 + 99;
    IMAGE boxed(300, 200), expected(300, 200);
    blank(&boxed);
    blank(&expected);
    const int n = text_box(&boxed, x1, y1, x2, y1 + 8 * SIZE - 1, BLACK, 0, 0, FONT, SIZE, SIZE, word,
                           TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);

    // The expected pieces: as many characters as leave room for "-".
    std::vector<std::string> pieces;
    const int box = x2 - x1 + 1, hyphen = width_of("-");
    std::string rest = word;
    while (!rest.empty()) {
        // A remainder that fits whole ends the word and gets no hyphen, so room for one is not
        // asked of it.
        if (width_of(rest.c_str()) < box) {
            pieces.push_back(rest);
            break;
        }
        // Starting at 1 takes at least one character per piece, so the loop ends even for a very
        // narrow box. The condition then tries one character more, together with the hyphen,
        // before accepting it.
        size_t k = 1;
        while (k < rest.size() && width_of(rest.substr(0, k + 1).c_str()) + hyphen < box)
            ++k;
        pieces.push_back(rest.substr(0, k) + "-");
        rest = rest.substr(k);
    }
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(n, int(pieces.size()));
    for (size_t j = 0; j < pieces.size(); ++j)
        draw_styled_text(&expected, x1, y1 + SIZE * int(j), BLACK, 0, 0, FONT, SIZE, SIZE, pieces[j].c_str(), 0);
    EXPECT_EQ(pixels_of(boxed), pixels_of(expected));
    EXPECT_LE(ink_of(boxed).x2, x2);
}

TEST_F(TextBoxTest, HexTextWrapsByCharacters)
{
    // Cyrillic letters, each a 16-bit character: "АБВГДЕЖЗИЙ".
    const char* text = "\x01" "0410,0411,0412,0413,0414,0415,0416,0417,0418,0419\x01";
    // The box is 80 pixels wide, too narrow for ten letters of size 20. The text has no blanks, so
    // a second line can come only from breaking between characters.
    const int x1 = 4, y1 = 4, x2 = x1 + 79;
    IMAGE boxed(300, 200);
    blank(&boxed);
    const int n = text_box(&boxed, x1, y1, x2, y1 + 8 * SIZE - 1, BLACK, 0, 0, FONT, SIZE, SIZE, text,
                           TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
    EXPECT_GE(n, 2);
    const INK ink = ink_of(boxed);
    EXPECT_LE(ink.x2, x2);
    // Ink at or below the second line's top shows that the later line was really drawn, not just
    // counted.
    EXPECT_GE(ink.y2, y1 + SIZE);
}

TEST_F(TextBoxTest, AlignmentPlacesTheBlock)
{
    const char* text = "Centre";
    const int width = width_of(text);
    const int x1 = 10, y1 = 10, x2 = 209, y2 = 109;  // 200 by 100: five lines
    struct CASE {
        int flags;
        int x;
        int y;
    };
    // Right and bottom positions are taken from the inclusive edges themselves: the bottom line
    // starts at 109 - 20 = 89 and covers rows 89 to 108. Centring uses the full box size: 10 +
    // (100 - 20) / 2 = 50.
    const CASE cases[] = {
        {TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP, x1, y1},
        {TEXT_ALIGN_RIGHT | TEXT_ALIGN_BOTTOM, x2 - width, y2 - SIZE},
        {0, x1 + (200 - width) / 2, y1 + (100 - SIZE) / 2},
        {TEXT_ALIGN_LEFT, x1, y1 + (100 - SIZE) / 2},
        {TEXT_ALIGN_BOTTOM, x1 + (200 - width) / 2, y2 - SIZE},
    };
    for (const CASE& c : cases) {
        IMAGE boxed(300, 150), expected(300, 150);
        blank(&boxed);
        blank(&expected);
        EXPECT_EQ(text_box(&boxed, x1, y1, x2, y2, BLACK, 0, 0, FONT, SIZE, SIZE, text, c.flags), 1);
        draw_styled_text(&expected, c.x, c.y, BLACK, 0, 0, FONT, SIZE, SIZE, text, 0);
        EXPECT_EQ(pixels_of(boxed), pixels_of(expected)) << c.flags;
    }
}

// The number of lines is box height divided by line height, held between 1 and 256. Six rows at
// height 20 give 0, raised to 1. A hundred rows give 5, and in a box one pixel wide each line
// still takes a character, so the eight letters use up all five.
TEST_F(TextBoxTest, LineCountLimits)
{
    IMAGE image(400, 400);
    std::string many;
    // 300 lines are more than the limit of 256 and fewer than the 400 the box has room for, so the
    // limit is what decides.
    for (int i = 0; i < 300; ++i)
        many += "x\n";
    // Line height 1: the 400-pixel box would hold 400 lines; 256 at most.
    EXPECT_EQ(text_box(&image, 0, 0, 399, 399, BLACK, 0, 0, FONT, 1, 1, many.c_str(), 0), 256);
    // A box lower than one line still holds one.
    EXPECT_EQ(text_box(&image, 0, 0, 399, 5, BLACK, 0, 0, FONT, SIZE, SIZE, "a\nb\nc", 0), 1);
    // A box narrower than any character still ends.
    EXPECT_EQ(text_box(&image, 0, 0, 0, 99, BLACK, 0, 0, FONT, SIZE, SIZE, "abcdefgh", 0), 5);
    // -1 takes the image's text height for the lines.
    image.text_height = 50;
    // 400 rows at height 50 hold 8 lines, fewer than the ten letters supplied.
    EXPECT_EQ(text_box(&image, 0, 0, 30, 399, BLACK, 0, 0, FONT, SIZE, -1, "a\nb\nc\nd\ne\nf\ng\nh\ni\nj", 0),
              8);
    // Nothing to draw.
    EXPECT_EQ(text_box(&image, 0, 0, 399, 99, BLACK, 0, 0, FONT, SIZE, SIZE, "", 0), 0);
    // An unknown font or a size of 0 draws nothing, and the count returned is 0 instead of the
    // number of lines the text would need.
    EXPECT_EQ(text_box(&image, 0, 0, 399, 99, BLACK, 0, 0, 60, SIZE, SIZE, "abc", 0), 0);
    EXPECT_EQ(text_box(&image, 0, 0, 399, 99, BLACK, 0, 0, FONT, 0, SIZE, "abc", 0), 0);
}

}  // namespace
