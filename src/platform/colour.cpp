/*
 * Converts packed 0xAARRGGBB colours to and from device bytes, texts and the hue and ink models,
 * and does the arithmetic on single pixels and pixel runs. parse_color picks a number form and a
 * model, fills an array through the scan helpers and hands it to convert or pack, writing the
 * colour only once every value has been read. Fractions become channel bytes through byte_of,
 * which truncates and wraps rather than clamps. The darkening functions also set or clear the
 * platform's last-error code.
 */
#include "platform/colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <utility>

#include "platform/encoders.h"
#include "platform/config_file.h"
#include "platform/data_device.h"
#include "platform/debug_stream.h"
#include "platform/image.h"

namespace {

// Shift 24 picks alpha, 16 red, 8 green and 0 blue.
uint32_t channel(uint32_t colour, int shift)
{
    return (colour >> shift) & 0xFF;
}

// Each part is masked, so a value above 255 loses its high bits instead of spilling into the
// neighbouring channel.
uint32_t pack(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue)
{
    return (alpha & 0xFF) << 24 | (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
}

// truncate(value) modulo 256. Values from outside texts can be anything, so
// the conversion saturates first instead of overflowing.
uint32_t byte_of(double value)
{
    // Converting NaN, or a number outside the int32_t range, to an integer is undefined in C++,
    // hence this test and the two limits below.
    if (std::isnan(value))
        return 0;
    double t = std::trunc(value);
    if (t > 2147483647.0)
        t = 2147483647.0;
    if (t < -2147483648.0)
        t = -2147483648.0;
    // The low byte of the two's complement value: 300.7 gives 44 and -1 gives 255.
    return static_cast<uint32_t>(static_cast<int32_t>(t)) & 0xFF;
}

double clamp01(double value)
{
    if (!(value >= 0.0))  // NaN too
        return 0.0;
    return value > 1.0 ? 1.0 : value;
}

// ---- Reading colour texts -------------------------------------------------

enum class MODEL { ARGB, AHSL, ACMYK };

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// One value of up to two hexadecimal digits, after optional white space.
bool scan_hex_pair(const char*& p, double* value)
{
    // Line breaks are skipped here as well, though is_blank does not count them, so the pairs of
    // one colour may stand on separate lines.
    while (is_blank(*p) || *p == '\n' || *p == '\r')
        ++p;
    int digits = 0;
    int result = 0;
    // Stops after two digits, so "FF80" yields 255 and then 128 on the next call, while a lone "A"
    // yields 10.
    while (digits < 2 && hex_digit_value(*p) >= 0) {
        result = result * 16 + hex_digit_value(*p++);
        ++digits;
    }
    *value = result;
    return digits > 0;
}

// A decimal 16-bit value ("%hd"): out-of-range numbers keep their low 16 bits.
bool scan_short(const char*& p, double* value)
{
    char* end = nullptr;
    // strtoll skips leading white space and takes a sign. 65535 comes out as -1 after the cut to
    // 16 bits.
    long long n = std::strtoll(p, &end, 10);
    if (end == p)
        return false;
    p = end;
    *value = static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned long long>(n) & 0xFFFF));
    return true;
}

// strtod also accepts "nan", "inf" and exponents, so the value can be anything a double holds;
// byte_of and clamp01 cope with that.
bool scan_double(const char*& p, double* value)
{
    char* end = nullptr;
    double d = std::strtod(p, &end);
    if (end == p)
        return false;
    p = end;
    *value = d;
    return true;
}

// count values separated by commas, as "%hd,%hd,..." or "%lf,%lf,..." scan.
bool scan_list(const char* p, int count, bool decimal, double* values)
{
    for (int i = 0; i < count; ++i) {
        // The comma must follow the number directly, but blanks after it are skipped by the number
        // scanners. Text after the last value is ignored.
        if (i > 0 && *p++ != ',')
            return false;
        if (!(decimal ? scan_double(p, &values[i]) : scan_short(p, &values[i])))
            return false;
    }
    return true;
}

// "%x" into 32 bits: longer digit runs keep their last eight digits.
bool scan_hex_word(const char* p, uint32_t* value, int* digits)
{
    uint32_t result = 0;
    int n = 0;
    // Older digits are shifted out at the top: "123456789" leaves 0x23456789 but counts nine
    // digits.
    for (; hex_digit_value(*p) >= 0; ++p, ++n)
        result = result << 4 | static_cast<uint32_t>(hex_digit_value(*p));
    *value = result;
    *digits = n;
    return n > 0;
}

// Dividing by scale brings the values to 0 to 1, with alpha first. v[4] is read for ACMYK alone,
// the one model for which five values were scanned.
void convert(MODEL model, const double* v, double scale, uint32_t* colour)
{
    if (model == MODEL::AHSL)
        ahsl_to_argb(colour, v[0] / scale, v[1] / scale, v[2] / scale, v[3] / scale);
    else
        acmyk_to_argb(colour, v[0] / scale, v[1] / scale, v[2] / scale, v[3] / scale, v[4] / scale);
}

}  // namespace

bool read_colour(DATA_DEVICE* device, uint32_t* colour)
{
    uint8_t bytes[4];
    // All four bytes are fetched before the colour is touched, which is what keeps it intact on a
    // short read.
    if (device->read(bytes, 4) != 4) {
        device->error = 1;
        return false;
    }
    // Bytes 11 22 33 44 (hexadecimal) give 0x11223344 when swapped and 0x44332211 otherwise. The
    // casts come first because a byte shifted by 24 could overflow an int.
    if (device->swap)
        *colour = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    else
        *colour = uint32_t(bytes[3]) << 24 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[1]) << 8 | bytes[0];
    return true;
}

bool write_colour(DATA_DEVICE* device, uint32_t colour)
{
    uint8_t bytes[4] = {uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16), uint8_t(colour >> 24)};
    if (device->swap) {
        std::swap(bytes[0], bytes[3]);
        std::swap(bytes[1], bytes[2]);
    }
    if (device->write(bytes, 4) != 4) {
        device->error = 1;
        return false;
    }
    return true;
}

void parse_color(const char* text, uint32_t* colour)
{
    if (!text)
        return;
    const char prefix = text[0];
    if (prefix != '#' && prefix != '%' && prefix != '@' && prefix != '&')
        return;
    const char* p = text + 1;
    MODEL model = MODEL::ARGB;
    // The model name has to be looked for before the digits, since its leading A is itself a
    // hexadecimal digit.
    if (strncasecmp(p, "AHSL", 4) == 0) {
        model = MODEL::AHSL;
        p += 4;
    } else if (strncasecmp(p, "ACMYK", 5) == 0) {
        model = MODEL::ACMYK;
        p += 5;
    }
    while (is_blank(*p))
        ++p;

    // Alpha counts as a value, so ACMYK has five and the other models four.
    const int count = model == MODEL::ACMYK ? 5 : 4;
    double v[5];
    if (prefix == '#') {
        if (model == MODEL::ARGB) {
            uint32_t value;
            int digits;
            if (!scan_hex_word(p, &value, &digits))
                return;
            // Six digits or fewer carry no alpha. Counting the digits rather
            // than the rest of the text keeps a trailing blank or semicolon
            // from turning an opaque colour invisible.
            if (digits < 7)
                value |= 0xFF000000u;
            *colour = value;
            return;
        }
        // A text that runs out early returns here with v partly filled, and the colour is still
        // unchanged.
        for (int i = 0; i < count; ++i)
            if (!scan_hex_pair(p, &v[i]))
                return;
        convert(model, v, 255.0, colour);
        return;
    }

    // Only the '@' form takes fractions; '%' and '&' read 16-bit whole numbers.
    if (!scan_list(p, count, prefix == '@', v))
        return;
    if (model != MODEL::ARGB) {
        convert(model, v, prefix == '%' ? 100.0 : prefix == '&' ? 255.0 : 1.0, colour);
        return;
    }
    uint32_t bytes[4];
    // Plain ARGB values wrap instead of being clamped: 50 per cent gives 12750 / 100 = 127, but
    // 150 per cent gives 382, whose low byte is 126. The 16-bit input keeps the product within
    // int32_t.
    for (int i = 0; i < 4; ++i) {
        if (prefix == '%')
            bytes[i] = static_cast<uint32_t>(static_cast<int32_t>(v[i]) * 255 / 100) & 0xFF;
        else if (prefix == '@')
            bytes[i] = byte_of(v[i] * 255.0);
        else
            bytes[i] = static_cast<uint32_t>(static_cast<int32_t>(v[i])) & 0xFF;
    }
    *colour = pack(bytes[0], bytes[1], bytes[2], bytes[3]);
}

char* colour_to_html(uint32_t colour, char* buffer)
{
    // '#', six digits and the terminating null make 8. The mask drops the alpha, which would
    // otherwise add digits.
    std::snprintf(buffer, 8, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return buffer;
}

void make_rgb(uint8_t red, uint8_t green, uint8_t blue, uint32_t* colour)
{
    *colour = pack(255, red, green, blue);
}

// The outputs run from hue to alpha, while ahsl_to_argb takes alpha first.
void argb_to_ahsl(uint32_t colour, double* hue, double* saturation, double* lightness, double* alpha)
{
    const double a = channel(colour, 24) / 255.0;
    const double r = channel(colour, 16) / 255.0;
    const double g = channel(colour, 8) / 255.0;
    const double b = channel(colour, 0) / 255.0;
    const double max = std::fmax(r, std::fmax(g, b));
    const double min = std::fmin(r, std::fmin(g, b));
    const double d = max - min;

    double l = (max + min) / 2;
    double s = 0;
    // Black and white would divide by zero here, so they keep saturation 0.
    if (l > 0 && l < 1)
        s = l < 0.5 ? d / (2 * l) : d / (2 - 2 * l);

    double h = 0;
    if (d > 0) {
        // h counts sixths of the circle. The ties matter: yellow fails the first test and gets 1
        // from the second, cyan reaches the last and gets 3, and magenta gives -1 in the first,
        // which wraps to 5/6 below.
        if (r == max && g != max)
            h = (g - b) / d;
        else if (g == max && b != max)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
        if (h < 0)
            h += 1;
    }
    if (s > 1)
        s = 1 - s;
    else if (s < 0)
        s += 1;
    if (l > 1)
        l = 1 - l;
    else if (l < 0)
        l += 1;

    *hue = h;
    *saturation = s;
    *lightness = l;
    *alpha = a;
}

void ahsl_to_argb(uint32_t* colour, double alpha, double hue, double saturation, double lightness)
{
    // Alpha is not clamped with the others; byte_of takes its low byte.
    hue = clamp01(hue);
    saturation = clamp01(saturation);
    lightness = clamp01(lightness);
    const double g = hue * 360;
    // How strongly the hue calls for red, green and blue, from 0 to 2 and capped at 1 further
    // down. Hue 1 gives 2, 0, 0, the same red as hue 0.
    double w[3];
    if (g < 120) {
        w[0] = (120 - g) / 60;
        w[1] = g / 60;
        w[2] = 0;
    } else if (g < 240) {
        w[0] = 0;
        w[1] = (240 - g) / 60;
        w[2] = (g - 120) / 60;
    } else {
        w[0] = (g - 240) / 60;
        w[1] = 0;
        w[2] = (360 - g) / 60;
    }
    uint32_t bytes[3];
    for (int i = 0; i < 3; ++i) {
        // At saturation 0 the weight is 1 and both formulas below reduce to the lightness, a grey.
        // At full saturation it runs from 0 to 2, so lightness 0.5 gives channels from 0 to 1.
        const double weight = 1 - saturation + 2 * saturation * std::fmin(w[i], 1.0);
        const double c = lightness < 0.5 ? lightness * weight
                                         : 2 * lightness + weight * (1 - lightness) - 1;
        bytes[i] = byte_of(c * 255);
    }
    *colour = pack(byte_of(alpha * 255), bytes[0], bytes[1], bytes[2]);
}

void acmyk_to_argb(uint32_t* colour, double alpha, double cyan, double magenta, double yellow,
                   double black)
{
    // Black scales down what the other inks leave: cyan 0.25 with black 0.5 gives red 255 * 0.75 *
    // 0.5, cut to 95.
    const double k = 1 - black;
    *colour = pack(byte_of(255 * alpha), byte_of(255 * (1 - cyan) * k),
                   byte_of(255 * (1 - magenta) * k), byte_of(255 * (1 - yellow) * k));
}

bool ensure_colour_contrast(uint32_t* colour, uint32_t reference)
{
    double h1, s1, l1, a1, h2, s2, l2, a2;
    argb_to_ahsl(*colour, &h1, &s1, &l1, &a1);
    argb_to_ahsl(reference, &h2, &s2, &l2, &a2);
    if (std::fabs(h1 - h2) >= 0.2 || std::fabs(s1 - s2) >= 0.2 || std::fabs(l1 - l2) >= 0.2)
        return false;
    // The new lightness starts from the reference, not from the colour: 0.6 gives 0.4, and exactly
    // 0.5 gives 0.7. It stays between 0.2 and 0.8, so no clamping is needed.
    ahsl_to_argb(colour, a1, h1, s1, l2 > 0.5 ? l2 - 0.2 : l2 + 0.2);
    return true;
}

void greyscale_pixel(uint32_t* pixel)
{
    const uint32_t p = *pixel;
    // The weights add up to 100, so white stays 255, while pure green becomes 15045 / 100 = 150.
    const uint32_t grey = (30 * channel(p, 16) + 59 * channel(p, 8) + 11 * channel(p, 0)) / 100;
    *pixel = pack(channel(p, 24), grey, grey, grey);
}

void darken_pixel(uint32_t* pixel, int percent)
{
    if (percent < -100 || percent > 100) {
        set_last_error(CONFIG_ERROR_COLOUR_PERCENTAGE, nullptr);
        DEBUG_STREAM* channel_out = get_debug_stream(DEBUG_PLATFORM);
        if (channel_out && channel_out->flags)
            channel_out->write(__FILE__, __LINE__, get_last_error_text(), true);
        return;
    }
    // Clears a code left by an earlier call, so that a caller who checks afterwards sees the
    // outcome of this one.
    clear_last_error();
    const uint32_t p = *pixel;
    uint32_t c[3];
    for (int i = 0; i < 3; ++i) {
        // At 25 per cent 200 becomes 150; at -50 it becomes 300 and is cut to 255.
        const int value = int(channel(p, 16 - 8 * i)) * (100 - percent) / 100;
        c[i] = static_cast<uint32_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
    *pixel = pack(channel(p, 24), c[0], c[1], c[2]);
}

void darken_pixels(uint32_t* pixels, int32_t count, int percent)
{
    if (pixels == nullptr || count <= 0)
        return;
    // Handing each pixel to darken_pixel repeats its error code and its debug line, and leaves the
    // pixels unchanged.
    if (percent < -100 || percent > 100) {
        for (int32_t i = 0; i < count; ++i)
            darken_pixel(pixels + i, percent);
        return;
    }
    clear_last_error();
    // 0..200: every scaled channel stays at or above 0, and only lightening
    // can pass 255.
    const uint32_t keep = uint32_t(100 - percent);
    // A long run (a band across a table) looks each channel up in a table
    // of the 256 scaled values instead of scaling it.
    constexpr int32_t table_run = 128;
    // The table costs 256 scalings, while 128 pixels scaled directly cost 384. Both paths must
    // truncate and cap alike, or the shade would depend on the length of the run.
    if (count >= table_run) {
        uint8_t scaled[256];
        for (uint32_t v = 0; v < 256; ++v)
            scaled[v] = uint8_t(std::min<uint32_t>(v * keep / 100, 255));
        for (int32_t i = 0; i < count; ++i) {
            const uint32_t p = pixels[i];
            pixels[i] = (p & 0xFF000000u) | uint32_t(scaled[(p >> 16) & 0xFF]) << 16 |
                        uint32_t(scaled[(p >> 8) & 0xFF]) << 8 | scaled[p & 0xFF];
        }
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        const uint32_t red = std::min<uint32_t>(((p >> 16) & 0xFF) * keep / 100, 255);
        const uint32_t green = std::min<uint32_t>(((p >> 8) & 0xFF) * keep / 100, 255);
        const uint32_t blue = std::min<uint32_t>((p & 0xFF) * keep / 100, 255);
        pixels[i] = (p & 0xFF000000u) | red << 16 | green << 8 | blue;
    }
}

void tint_color(uint32_t* pixel, uint32_t tint)
{
    const int tr = int(channel(tint, 16)), tg = int(channel(tint, 8)), tb = int(channel(tint, 0));
    const uint32_t p = *pixel;
    int t = (tr + tg + tb) / 3;
    // A black tint would otherwise divide by zero in the second formula.
    if (t == 0)
        t = 1;
    const int brightness = int(channel(p, 16) + channel(p, 8) + channel(p, 0)) / 3;
    // With tint (200, 100, 0), t is 100: brightness 50 gives (100, 50, 0), 100 gives the tint
    // itself and 255 gives white. In the first branch t is below brightness, so 255 - t cannot be
    // 0.
    auto map = [&](int tc) {
        if (t < brightness)
            return tc + (255 - tc) * (brightness - t) / (255 - t);
        return tc * brightness / t;
    };
    *pixel = pack(channel(p, 24), uint32_t(map(tr)), uint32_t(map(tg)), uint32_t(map(tb)));
}

void colour_map_pixel(uint32_t* pixel, uint32_t colour_for_red, uint32_t colour_for_green,
                      uint32_t colour_for_blue)
{
    // The weights are copied out first because the pixel itself receives the result.
    const uint32_t weights[3] = {channel(*pixel, 16), channel(*pixel, 8), channel(*pixel, 0)};
    const uint32_t colours[3] = {colour_for_red, colour_for_green, colour_for_blue};
    auto coverage = [&](int i) { return channel(colours[i], 24) * weights[i] / 255; };
    auto visible = [&](int i) { return channel(colours[i], 24) != 0; };

    // The first colour with weight lays the base; the later ones are mixed
    // over it. Their raw weights, not their coverages, add to the alpha: that
    // sum decides how opaque the mixed areas of a skin mask become.
    for (int base = 0; base < 2; ++base) {
        // Only red and green can be a base here: a base needs a later colour to mix in, and blue
        // has none, so it is handled after the loop.
        if (weights[base] == 0 || !visible(base))
            continue;
        uint32_t result = colours[base];
        uint32_t acc = coverage(base);
        for (int i = base + 1; i < 3; ++i) {
            if (!visible(i))
                continue;
            // A visible colour of weight 0 has coverage 0 and adds nothing to the alpha.
            result = blend_pixel_with(colours[i], result, coverage(i));
            acc += weights[i];
        }
        *pixel = (result & 0xFFFFFFu) | (acc > 255 ? 255u : acc) << 24;
        return;
    }
    if (weights[2] > 0 && visible(2)) {
        *pixel = (colours[2] & 0xFFFFFFu) | coverage(2) << 24;
        return;
    }
    *pixel = 0;
}
