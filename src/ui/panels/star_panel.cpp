/*
 * Builds a background label with a row of star images on it and rebuilds both from nothing
 * whenever the size changes. The constructor and resize() both go through create_objects(), which
 * reads the inner rectangle, the star count and the two flags, so these must be set before it
 * runs.
 */
#include "ui/panels/star_panel.h"

#include <new>

#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Ends only because remove_child() shortens the list at each turn.
void delete_children_of(WM_SCREEN_OBJECT* object)
{
    while (!object->children.empty())
        object->remove_child(object->children.last(), true, false);
}

}  // namespace

STAR_PANEL::STAR_PANEL(bool gold_stars, const WM_STYLE_SET* style, bool mirror, double star_count)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0),
      stars(star_count),
      gold(gold_stars ? 1 : 0),
      mirrored(mirror ? 1 : 0),
      background_style(style)
{
    if (!create_objects())
        error_msgbox("STAR_PANEL::STAR_PANEL - unable to create objects");
}

STAR_PANEL::~STAR_PANEL() = default;

void STAR_PANEL::resize(int16_t new_width, int16_t new_height, bool)
{
    // The rectangle is inclusive, so a width is x2 - x1 + 1; a plain x2 - x1 would be one short
    // and rebuild at equal sizes.
    if (new_width == x2 - x1 + 1 && new_height == y2 - y1 + 1)
        return;
    x2 = int16_t(x1 + new_width - 1);
    y2 = int16_t(y1 + new_height - 1);
    width = new_width;
    height = new_height;
    create_objects();
}

bool STAR_PANEL::create_objects()
{
    // Shared by all panels, one slot for each image name.
    static int32_t cache[4] = {-1, -1, -1, -1};
    IMAGE* full_gold = get_skin_image("STAR_GOLD", &cache[0]);
    IMAGE* half_gold = get_skin_image("STAR_HALF_GOLD", &cache[1]);
    IMAGE* full_silver = get_skin_image("STAR_SILVER", &cache[2]);
    IMAGE* half_silver = get_skin_image("STAR_HALF_SILVER", &cache[3]);

    delete_children_of(this);
    background = new (std::nothrow) WM_SCRIPT(background_style, x1, y1, x2, y2, "");
    if (background == nullptr) {
        error_msgbox("STAR_PANEL::create_objects - invalid background script");
        return false;
    }
    add_child(background, true);
    // Whatever children the new label starts with are dropped, so it holds the stars alone.
    delete_children_of(background);

    const int32_t w = x2 - x1;
    const int32_t h = y2 - y1;
    if (w == 0 || h == 0)
        return true;
    // A star is a square limited by a fifth of the width or by the height. With w 100 and h 10, s
    // is 10, g 25 and x0 25, or 64 when mirrored. The place is reckoned for five stars, so a
    // shorter row starts at the same edge and is not centred by itself.
    int32_t s = w / 5;
    int32_t t = 0;
    if (h < s)
        s = h;
    else
        t = (h - s) / 2;
    const int32_t g = round_to_int(2.5 * s);
    const int32_t c = w / 2;
    const int32_t x0 = mirrored ? c + g - s - 1 : c - g;
    // Rounding up makes room for the half star: 3.5 gives n = 4, and star 4, being above 3.5,
    // takes the half picture.
    const int32_t n = round_to_int(stars);
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t left = mirrored ? x0 - (k - 1) * s : x0 + (k - 1) * s;
        auto* star = new (std::nothrow) WM_IMAGE(int16_t(x + x1 + left), int16_t(y + y1 + t), int16_t(s),
                                                 int16_t(s), nullptr, nullptr, 0, 0);
        if (star == nullptr)
            continue;
        const bool whole = k <= stars;
        const IMAGE* picture = whole ? (gold ? full_gold : full_silver) : (gold ? half_gold : half_silver);
        if (picture != nullptr) {
            // Mirroring is done on a copy, because the skin's image is shared by other panels.
            IMAGE copy;
            copy.copy_image(picture);
            if (!whole && mirrored)
                copy.mirror();
            star->picture.copy_image(&copy);
        }
        background->add_child(star, false);
    }
    return true;
}
