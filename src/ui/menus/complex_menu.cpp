#include "ui/menus/complex_menu.h"

#include "ui/skin_names.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

const WM_STYLE_SET* style_of(const char* name)
{
    int32_t cached = -1;
    return get_style_set(nullptr, name, &wm_skin, &cached);
}

}  // namespace

COMPLEX_MENU::COMPLEX_MENU(const WM_STYLE_SET* style, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                           const char* text, int32_t menu_kind, int32_t menu_subject)
    : WM_MENU(x1, y1, x2, y2, style, text ? text : "", WM_MENU_BELOW, style_of(STYLE_FLOATING_MENU_POPUP),
              style_of(STYLE_FLOATING_MENU_ITEM), style_of(STYLE_FLOATING_MENU_ITEM_ALTERNATE),
              style_of(STYLE_FLOATING_MENU_SEPARATOR), nullptr, nullptr, nullptr),
      kind(menu_kind),
      subject(menu_subject)
{
}

COMPLEX_MENU::~COMPLEX_MENU() = default;
