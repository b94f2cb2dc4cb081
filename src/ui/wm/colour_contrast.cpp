#include "ui/wm/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t LIGHT_TEXT = 0xFFFFFFFFu;
constexpr uint32_t DARK_TEXT = 0xFF1B1B1Bu;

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
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t wm_readable_text_colour(uint32_t text, uint32_t ground, double least)
{
    if (wm_contrast_ratio(text, ground) >= least)
        return text;
    return wm_contrast_ratio(LIGHT_TEXT, ground) >= wm_contrast_ratio(DARK_TEXT, ground) ? LIGHT_TEXT : DARK_TEXT;
}
