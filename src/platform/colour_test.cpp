/*
 * Checks the colour functions against literal ARGB values worked out by hand, with alpha in the
 * top byte. Most tests walk a table of cases, and SCOPED_TRACE names the failing row. Results that
 * pass through floating point are compared through expect_close where truncation can shift a
 * channel, and exactly elsewhere. Tests of refused input start from a known target value and
 * expect it back unchanged. The darkening tests also set and read the global last_error_code, so
 * they overwrite it before each call they judge.
 */
#include "platform/colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/config_file.h"
#include "platform/data_device.h"
#include "platform/image.h"

namespace {

// Shift 24 gives alpha, 16 red, 8 green and 0 blue; channel(0x80112233, 16) is 0x11. The result is
// an int so that two channels can be subtracted without wrapping below zero.
int channel(uint32_t colour, int shift)
{
    return int((colour >> shift) & 0xFF);
}

// Each channel of a computed colour within one step of the expected one:
// the conversions truncate doubles that are exact only on paper.
void expect_close(uint32_t actual, uint32_t expected)
{
    // Comparing channel by channel matters: 0x00FF and 0x0100 differ by one as numbers, yet their
    // low bytes are 255 steps apart.
    for (int shift = 0; shift < 32; shift += 8)
        EXPECT_LE(std::abs(channel(actual, shift) - channel(expected, shift)), 1)
            << std::hex << actual << " vs " << expected;
}

// Start value for parse targets. None of the colours expected in ParseForms equals it, so finding
// it afterwards means that nothing was written.
constexpr uint32_t untouched = 0x12345678;

}  // namespace

TEST(Colour, ParseForms)
{
    // The first character picks the scale of the numbers: "#" hexadecimal, "%" 0 to 100, "@" 0 to
    // 1 and "&" 0 to 255. In the lists alpha comes first.
    struct CASE {
        const char* text;
        uint32_t colour;
    };
    // Fractions are cut, not rounded: "%50,0,0,100" has alpha 50 * 255 / 100 = 127.5, which
    // becomes 0x7F. With "&", 256 keeps its low byte 0 and -1 becomes 0xFF. In "@ahsl 1,0,1,0.25"
    // full saturation at lightness 0.25 puts red at 0.5, again 0x7F.
    const CASE cases[] = {
        {"#FF0000", 0xFFFF0000},
        {"#80FF0000", 0x80FF0000},
        {"# 00ff00", 0xFF00FF00},
        {"#F00", 0xFF000F00},          // short forms are not expanded
        {"#1234567", 0x01234567},      // seven digits already carry an alpha
        {"#FF0000 ", 0xFFFF0000},      // trailing blank: still opaque
        {"#ff0000;", 0xFFFF0000},
        {"%100,100,0,0", 0xFFFF0000},
        {"%50,0,0,100", 0x7F0000FF},
        {"% 100, 0, 100, 0", 0xFF00FF00},
        {"@1,0,0.5,0", 0xFF007F00},
        {"&255,1,2,3", 0xFF010203},
        {"&255,256,-1,3", 0xFF00FF03},  // low 8 bits
        // The model word in any case, blanks after it skipped.
        {"@ahsl 1,0,1,0.25", 0xFF7F0000},
        {"%AHSL 100,0,100,25", 0xFF7F0000},
        {"&Ahsl 255,0,255,0", 0xFF000000},
        {"#acmyk FF00000000", 0xFFFFFFFF},
        {"@ACMYK 1,1,0,0,0", 0xFF00FFFF},
        {"%acmyk 100,0,0,0,50", 0xFF7F7F7F},
        {"&acmyk 255,0,255,0,0", 0xFFFF00FF},
        {"#ACMYK 80 FF 00 00 00", 0x8000FFFF},  // pairs read like "%hx"
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        // Set anew for each row, or a parse that writes nothing could pass on the colour left by
        // the row before.
        uint32_t colour = untouched;
        parse_color(c.text, &colour);
        EXPECT_EQ(colour, c.colour) << std::hex << colour;
    }

    // The hexadecimal AHSL form goes through the same conversion.
    uint32_t parsed = untouched, direct = 0;
    parse_color("#ahsl FF00FF80", &parsed);
    // The pairs FF 00 FF 80 are alpha, hue, saturation and lightness. 0x80 is 128 / 255, slightly
    // above one half, so green and blue may come out as 1 instead of 0; the comparison with pure
    // red therefore allows one step.
    ahsl_to_argb(&direct, 1.0, 0.0, 1.0, 128 / 255.0);
    EXPECT_EQ(parsed, direct);
    expect_close(parsed, 0xFFFF0000);
}

TEST(Colour, ParseLeavesTargetOnBadText)
{
    // Each text breaks one rule: no leading sign, no digits, too few numbers, a comma with no
    // number after it, or a blank before a comma. "#acmyk FF000000" holds four pairs where five
    // are needed. Numbers read before the fault must not reach the target.
    const char* texts[] = {
        "", "red", "FF0000", "#", "#  ", "#xyz", "%1,2,3", "%1,2,3,", "%1 ,2,3,4", "@1,0,0.5",
        "&", "&a,b,c,d", "#ahsl FF00FF", "#ahsl", "#acmyk FF000000", "@acmyk 1,1,1,1",
        "%ahsl 1,2,3", "&acmyk 1,2,3,4,",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        uint32_t colour = untouched;
        parse_color(text, &colour);
        EXPECT_EQ(colour, untouched);
    }
    // A null text counts as bad text too and leaves the target as it was.
    uint32_t colour = untouched;
    parse_color(nullptr, &colour);
    EXPECT_EQ(colour, untouched);
}

TEST(Colour, ParseSurvivesHostileText)
{
    // Digits beyond 32 bits keep the last eight, as "%x" does.
    std::string digits = "#" + std::string(5000, '9') + "ABCDEF12";
    uint32_t colour = untouched;
    parse_color(digits.c_str(), &colour);
    EXPECT_EQ(colour, 0xABCDEF12u);

    // Numbers beyond every range give a defined colour, not undefined
    // conversions.
    colour = untouched;
    // Too large gives 255, while too small and nan give 0: alpha and red become FF, green and blue
    // 00.
    parse_color("@1e300,1e300,-1e300,nan", &colour);
    EXPECT_EQ(colour, 0xFFFF0000u);
    colour = untouched;
    // Only the fact that some colour was written is checked here, since the test fixes no
    // particular result for such input.
    parse_color("@ahsl inf,nan,-inf,1e308", &colour);
    EXPECT_NE(colour, untouched);
    colour = untouched;
    parse_color("%99999999999999999999999,0,0,0", &colour);
    // The mask drops alpha, so the huge first number may yield whatever alpha it likes while the
    // three zeros must still arrive as zeros.
    EXPECT_EQ(colour & 0xFFFFFF, 0u);
    colour = untouched;
    parse_color("&acmyk 99999,-99999,99999,-99999,99999", &colour);
    EXPECT_NE(colour, untouched);

    // Two numbers where four are needed: the text is refused for its count, after 20000 digits
    // have been offered.
    std::string long_list = "%" + std::string(10000, '1') + "," + std::string(10000, '2');
    colour = untouched;
    parse_color(long_list.c_str(), &colour);
    EXPECT_EQ(colour, untouched);
}

TEST(Colour, HtmlAndRgb)
{
    // Eight bytes are exactly "#", six digits and the terminator. Alpha has no place in the text,
    // so 0x80123456 and 0xFF123456 would read the same.
    char buffer[8];
    EXPECT_STREQ(colour_to_html(0x80123456, buffer), "#123456");
    EXPECT_STREQ(colour_to_html(0x00ABCDEF, buffer), "#ABCDEF");
    EXPECT_STREQ(colour_to_html(0, buffer), "#000000");

    uint32_t colour = 0;
    make_rgb(1, 2, 3, &colour);
    EXPECT_EQ(colour, 0xFF010203u);
}

TEST(Colour, DeviceRecord)
{
    // The record is four bytes, lowest first when swap is 0 and highest first when it is 1. The
    // bytes are compared one by one because a round trip alone would also pass if both directions
    // used the same wrong order.
    for (uint8_t swap : {0, 1}) {
        SCOPED_TRACE(int(swap));
        MEMORY_DEVICE device;
        device.swap = swap;
        ASSERT_TRUE(write_colour(&device, 0x80112233));
        ASSERT_EQ(device.size(), 4);
        const uint8_t little[4] = {0x33, 0x22, 0x11, 0x80};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(device.data()[i], swap ? little[3 - i] : little[i]);
        // Back to the first byte, so that the read meets the record just written.
        device.seek(0, false);
        uint32_t colour = 0;
        EXPECT_TRUE(read_colour(&device, &colour));
        EXPECT_EQ(colour, 0x80112233u);
        EXPECT_EQ(device.error, 0);
    }

    // One byte short of a record: the read must fail, mark the device and keep the partial bytes
    // out of the target.
    const uint8_t three[3] = {1, 2, 3};
    MEMORY_DEVICE short_device(three, 3);
    uint32_t colour = untouched;
    EXPECT_FALSE(read_colour(&short_device, &colour));
    EXPECT_EQ(colour, untouched);
    EXPECT_EQ(short_device.error, 1);
}

TEST(Colour, ArgbToAhsl)
{
    struct CASE {
        uint32_t colour;
        double hue, saturation, lightness, alpha;
    };
    // Hue is a fraction of the full turn, so green is 1/3 and blue 2/3; greys have hue and
    // saturation 0. Lightness is the mean of the largest and smallest channel: for 0xFFFF8080 that
    // is (255 + 128) / 2 = 191.5, divided by 255.
    const CASE cases[] = {
        {0xFFFF0000, 0, 1, 0.5, 1},         {0xFF00FF00, 1 / 3.0, 1, 0.5, 1},
        {0xFF0000FF, 2 / 3.0, 1, 0.5, 1},   {0xFFFFFF00, 1 / 6.0, 1, 0.5, 1},
        {0xFF00FFFF, 0.5, 1, 0.5, 1},       {0xFFFF00FF, 5 / 6.0, 1, 0.5, 1},
        {0x80808080, 0, 0, 128 / 255.0, 128 / 255.0},
        {0xFFFFFFFF, 0, 0, 1, 1},           {0x00000000, 0, 0, 0, 0},
        {0xFF800000, 0, 1, 64 / 255.0, 1},  {0xFFFF8080, 0, 1, 191.5 / 255, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour);
        double h, s, l, a;
        argb_to_ahsl(c.colour, &h, &s, &l, &a);
        EXPECT_NEAR(h, c.hue, 1e-9);
        EXPECT_NEAR(s, c.saturation, 1e-9);
        EXPECT_NEAR(l, c.lightness, 1e-9);
        EXPECT_NEAR(a, c.alpha, 1e-9);
    }
}

TEST(Colour, AhslRoundTrip)
{
    const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000,
                                0x80808080, 0xFF123456, 0xC0FEDCBA, 0x40FF8000, 0xFF00A0A0};
    for (uint32_t colour : colours) {
        SCOPED_TRACE(testing::Message() << std::hex << colour);
        double h, s, l, a;
        argb_to_ahsl(colour, &h, &s, &l, &a);
        uint32_t back = 0;
        // The argument orders differ: argb_to_ahsl hands alpha out last, ahsl_to_argb takes it
        // first. Mixing them up still compiles, as all four are doubles.
        ahsl_to_argb(&back, a, h, s, l);
        expect_close(back, colour);
    }
    // Hue, saturation and lightness are clamped; alpha wraps modulo 256.
    uint32_t colour = 0;
    // Hue -5 becomes 0 and saturation 7 becomes 1, which leaves a red of lightness 0.25. In the
    // next call alpha 2 gives 510, or 0x1FE, whose low byte is 0xFE.
    ahsl_to_argb(&colour, 1, -5, 7, 0.25);
    EXPECT_EQ(colour, 0xFF7F0000u);
    ahsl_to_argb(&colour, 2, 0, 0, 0);
    EXPECT_EQ(colour, 0xFE000000u);
}

TEST(Colour, Acmyk)
{
    uint32_t colour = 0;
    // Full black wins over any mix of the other three inks, so each round must give the same
    // opaque black.
    for (double cmy : {0.0, 0.3, 1.0}) {
        acmyk_to_argb(&colour, 1, cmy, 1 - cmy, cmy / 2, 1);
        EXPECT_EQ(colour, 0xFF000000u);
    }
    // Each channel is what its ink leaves over: cyan 0 keeps red at FF, magenta 0.5 leaves 127 of
    // green, yellow 1 removes blue. Alpha 0.5 is cut to 0x7F.
    acmyk_to_argb(&colour, 0.5, 0, 0.5, 1, 0);
    EXPECT_EQ(colour, 0x7FFF7F00u);
}

TEST(Colour, EnsureContrast)
{
    // Alike greys: the colour moves 0.2 from the reference's lightness
    // towards the middle, keeping its own alpha.
    uint32_t colour = 0x80E0E0E0;
    EXPECT_TRUE(ensure_colour_contrast(&colour, 0xFFF0F0F0));
    expect_close(colour, 0x80BDBDBD);  // 240 - 51
    // The direction follows the reference and not the colour: 32 lies below 48, yet the result is
    // 99, on the other side of the reference.
    colour = 0xFF202020;
    EXPECT_TRUE(ensure_colour_contrast(&colour, 0xFF303030));
    expect_close(colour, 0xFF636363);  // 48 + 51

    // Each pair is alike in the other two properties, so one difference is enough to leave the
    // colour alone. Red and blue, for example, share saturation 1 and lightness 0.5.
    const struct {
        uint32_t colour, reference;
    } distinct[] = {
        {0xFF000000, 0xFFFFFFFF},  // lightness
        {0xFFFF0000, 0xFF0000FF},  // hue
        {0xFF808080, 0xFFFF0000},  // saturation
    };
    for (const auto& c : distinct) {
        uint32_t unchanged = c.colour;
        EXPECT_FALSE(ensure_colour_contrast(&unchanged, c.reference));
        EXPECT_EQ(unchanged, c.colour);
    }
}

TEST(Colour, Greyscale)
{
    // The results fit weights of 0.30, 0.59 and 0.11: 255 * 0.30 = 76.5 is cut to 76. The single
    // channels give 76 + 150 + 28 = 254, but white must give 255, so the cut has to come after the
    // sum.
    const struct {
        uint32_t pixel, result;
    } cases[] = {
        {0xFFFF0000, 0xFF4C4C4C},  // 76
        {0x8000FF00, 0x80969696},  // 150, alpha kept
        {0x000000FF, 0x001C1C1C},  // 28
        {0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        uint32_t pixel = c.pixel;
        greyscale_pixel(&pixel);
        EXPECT_EQ(pixel, c.result) << std::hex << c.pixel;
    }
}

TEST(Colour, Darken)
{
    // Positive percentages darken and negative ones lighten, with alpha kept. At -50 the channel
    // 200 would reach 300 and stops at 255; at -100, 0x80 doubles to 256 and stops there as well.
    const struct {
        int percent;
        uint32_t pixel, result;
    } cases[] = {
        {50, 0x80C8640A, 0x80643205},       // (200,100,10) -> (100,50,5)
        {-50, 0x80C8640A, 0x80FF960F},      // (255,150,15)
        {100, 0xFFFFFFFF, 0xFF000000},
        {-100, 0xFF80407F, 0xFFFF80FE},
        {0, 0x12345678, 0x12345678},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        uint32_t pixel = c.pixel;
        // A stale code, to prove that a successful call resets it to 0 itself.
        last_error_code = 99;
        darken_pixel(&pixel, c.percent);
        EXPECT_EQ(pixel, c.result) << std::hex << pixel;
        EXPECT_EQ(last_error_code, 0);
    }
    // The first values past each limit and the ends of the 16-bit range: the pixel stays and the
    // error is set.
    for (int percent : {101, -101, 150, -32768, 32767}) {
        SCOPED_TRACE(percent);
        uint32_t pixel = 0xFF808080;
        darken_pixel(&pixel, percent);
        EXPECT_EQ(pixel, 0xFF808080u);
        EXPECT_EQ(last_error_code, 4096);
    }
}

// A run of pixels must come out exactly as the same pixels darkened one by
// one, at every percentage the single call takes and at those it refuses.
TEST(Colour, DarkenRunMatchesSinglePixels)
{
    // Short runs and long ones (every channel value in every channel).
    std::vector<uint32_t> pixels = {0x00000000, 0xFFFFFFFF, 0x80C8640A, 0xFF80407F, 0x12345678,
                                    0xFE010203, 0x7FFEFDFC, 0xFF1E2B3C, 0x01FF00FF};
    const size_t short_run = pixels.size();
    // Alpha and red count up, green counts down, and blue takes v * 7 modulo 256, which also meets
    // each byte value once because 7 is odd.
    for (uint32_t v = 0; v < 256; ++v)
        pixels.push_back(v << 24 | v << 16 | (255 - v) << 8 | (v * 7 & 0xFF));
    for (size_t count : {size_t(1), short_run, pixels.size()}) {
        // Two steps past the limit on either side, so refused percentages are compared as well as
        // accepted ones.
        for (int percent = -102; percent <= 102; ++percent) {
            SCOPED_TRACE(testing::Message() << count << " pixels at " << percent);
            std::vector<uint32_t> one_by_one(pixels.begin(), pixels.begin() + std::ptrdiff_t(count));
            std::vector<uint32_t> run = one_by_one;
            last_error_code = 99;
            for (uint32_t& pixel : one_by_one)
                darken_pixel(&pixel, percent);
            const int16_t single_error = last_error_code;
            // Reset again, or the code left by the single calls would hide a run that sets none.
            last_error_code = 99;
            darken_pixels(run.data(), int32_t(count), percent);
            EXPECT_EQ(last_error_code, single_error);
            EXPECT_EQ(run, one_by_one);
        }
    }
    // Nothing to darken leaves the pixels and the error code alone.
    uint32_t untouched = 0xFF808080;
    last_error_code = 99;
    darken_pixels(&untouched, 0, 50);
    darken_pixels(nullptr, 4, 50);
    EXPECT_EQ(untouched, 0xFF808080u);
    EXPECT_EQ(last_error_code, 99);
}

TEST(Colour, Tint)
{
    // Brightness is the mean of the three channels, p for the pixel and t for the tint. Below t
    // the tint is scaled by p / t, above it each channel moves towards 255 by (p - t) / (255 - t).
    // Alpha comes from the pixel.
    const struct {
        uint32_t tint, pixel, result;
    } cases[] = {
        {0xFF808080, 0x40808080, 0x40808080},  // own brightness: the tint itself
        {0xFFFF0000, 0xFF555555, 0xFFFF0000},  // p = t = 85
        {0xFFFF0000, 0x80FFFFFF, 0x80FFFFFF},  // brighter ends at white
        {0xFFFF0000, 0xFF000000, 0xFF000000},
        {0xFFFF0000, 0xFFAAAAAA, 0xFFFF7F7F},  // 0 + 255 * 85 / 170
        {0xFFFF0000, 0xFF2B2B2B, 0xFF810000},  // 255 * 43 / 85
        {0xFF000000, 0xFF646464, 0xFF636363},  // t 0 counts as 1: 255 * 99 / 254
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.tint << " " << c.pixel);
        uint32_t pixel = c.pixel;
        tint_color(&pixel, c.tint);
        EXPECT_EQ(pixel, c.result) << std::hex << pixel;
    }
}

TEST(Colour, ColourMap)
{
    const uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF;
    // The pixel's red, green and blue are weights for the three replacement colours, and their
    // sum, capped at 255, becomes the alpha. Weight 0x40 of red alone gives 0x40FF0000. In the
    // last row 10 + 100 = 110, or 0x6E, while the green coverage is 100 * 128 / 255 = 50.
    const struct {
        uint32_t pixel, for_red, for_green, for_blue, result;
    } cases[] = {
        {0xFFFF0000, 0xFF112233, 0xFF445566, blue, 0xFF112233},  // red weight only
        {0xFF000000, red, green, blue, 0},
        {0xFF000080, red, green, blue, 0x800000FF},              // blue alone
        {0xFFFFFF00, red, green, blue, 0xFF00FF00},              // opaque coverage copies
        {0xFFFF8000, red, green, blue, 0xFF7E7F00},              // blended at 128
        {0xFF400000, red, green, blue, 0x40FF0000},
        {0xFFFF6400, 0x00FF0000, green, blue, 0x6400FF00},       // invisible red: green leads
        {0xFF000064, red, 0x0000FF00, 0x0000FF00, 0},            // nothing visible
        // Raw green weight, not its coverage (50), adds to the alpha.
        {0xFF0A6400, red, 0x8000FF00, blue, 0x6E000000 | (blend_pixel(0x8000FF00, red, 50) & 0xFFFFFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pixel);
        uint32_t pixel = c.pixel;
        colour_map_pixel(&pixel, c.for_red, c.for_green, c.for_blue);
        EXPECT_EQ(pixel, c.result) << std::hex << pixel;
    }
}
