/*
 * Measures how far two colours stand apart by their relative luminance, and uses that to keep a
 * text colour or replace it. The mean colour of a picture can serve as the ground in that test.
 */
#include "ui/wm/colour_contrast.h"

#include <algorithm>
#include <cmath>

#include "platform/image.h"

namespace {

constexpr uint32_t LIGHT_TEXT = 0xFFFFFFFFu;
constexpr uint32_t DARK_TEXT = 0xFF1B1B1Bu;

// Picks one 8-bit channel by its shift (16 red, 8 green, 0 blue) and undoes the sRGB curve, giving
// linear light from 0 to 1.
double channel(uint32_t colour, int shift)
{
    const double c = double((colour >> shift) & 0xFFu) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relative_luminance(uint32_t colour)
{
    return 0.2126 * channel(colour, 16) + 0.7152 * channel(colour, 8) + 0.0722 * channel(colour, 0);
}

}  // namespace

double wm_contrast_ratio(uint32_t a, uint32_t b)
{
    const double la = relative_luminance(a), lb = relative_luminance(b);
    // The 0.05 keeps the divisor above zero: white against black gives 1.05 / 0.05 = 21. Taking
    // the larger over the smaller makes the order of the arguments irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t wm_readable_text_colour(uint32_t text, uint32_t ground, double least)
{
    if (wm_contrast_ratio(text, ground) >= least)
        return text;
    return wm_contrast_ratio(LIGHT_TEXT, ground) >= wm_contrast_ratio(DARK_TEXT, ground) ? LIGHT_TEXT : DARK_TEXT;
}

uint32_t wm_mean_colour(const IMAGE& picture, uint32_t under)
{
    if (!picture.has_pixels())
        return under | 0xFF000000u;
    const uint64_t beneath[3] = {(under >> 16) & 0xFFu, (under >> 8) & 0xFFu, under & 0xFFu};
    uint64_t sum[3] = {0, 0, 0};
    for (int32_t y = 0; y < picture.height; ++y) {
        const uint32_t* row = picture.pixels + size_t(y) * size_t(picture.stride);
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint64_t alpha = row[x] >> 24;
            for (int c = 0; c < 3; ++c)
                sum[c] += alpha * ((row[x] >> (16 - 8 * c)) & 0xFFu) + (255 - alpha) * beneath[c];
        }
    }
    // The two weights of a pixel add up to 255, hence the factor. Adding half the divisor rounds
    // to nearest.
    const uint64_t count = uint64_t(picture.width) * uint64_t(picture.height) * 255;
    return 0xFF000000u | uint32_t((sum[0] + count / 2) / count) << 16 | uint32_t((sum[1] + count / 2) / count) << 8 |
           uint32_t((sum[2] + count / 2) / count);
}
