#include "ui/panels/rating_panel.h"

#include <algorithm>
#include <string>

#include "model/player/rating_scale.h"
#include "platform/number_texts.h"
#include "ui/skin_names.h"
#include "ui/wm/skin.h"

namespace {

WM_STYLE_SET* band_style(int32_t rating, int32_t scale)
{
    static const char* const band_styles[6] = {STYLE_GRID_ENTRY,
                                               STYLE_GRID_ENTRY_VERY_LOW_VALUE,
                                               STYLE_GRID_ENTRY_LOW_VALUE,
                                               STYLE_GRID_ENTRY_MEDIUM_VALUE,
                                               STYLE_GRID_ENTRY_HIGH_VALUE,
                                               STYLE_GRID_ENTRY_VERY_HIGH_VALUE};
    const int32_t shown = get_rating_on_scale(int16_t(std::clamp(rating, 0, 32767)), scale);
    const int32_t band = get_rating_band(shown, scale);
    int32_t cached = -1;
    return get_style_set(nullptr, band >= 1 && band <= 5 ? band_styles[band] : STYLE_GRID_ENTRY, &wm_skin, &cached);
}

std::string rating_text(int32_t potential, int32_t value, int32_t scale)
{
    std::string text = int_to_text(get_rating_on_scale(int16_t(std::clamp(value, 0, 32767)), scale));
    if (potential > 0) {
        text += "/";
        text += int_to_text(get_rating_on_scale(int16_t(std::clamp(potential, 0, 32767)), scale));
    }
    return text;
}

}  // namespace

RATING_PANEL::RATING_PANEL(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t potential, int32_t value,
                           int32_t scale, bool show_digits, bool mirrored)
    : WM_SCRIPT(band_style(value, scale), x1, y1, x2, y2, rating_text(potential, value, scale).c_str()),
      potential(potential), value(value), scale(scale), show_digits(show_digits), mirrored(mirrored)
{
}

RATING_PANEL::~RATING_PANEL() = default;

WM_STYLE_SET* RATING_PANEL::get_grid_entry_style(int32_t rating) const
{
    return band_style(rating, scale);
}
