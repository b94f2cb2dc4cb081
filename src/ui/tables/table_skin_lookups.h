#pragma once
// The skin lookups the tables' menus and dialogs make: a style set or a
// constant by name, each asked once where it is used (a skin size is held to
// the toolkit's 16-bit coordinates by clamp16).

#include <algorithm>
#include <cstdint>

#include "platform/clamp16.h"
#include "ui/wm/skin.h"

inline WM_STYLE_SET* table_style_of(WM_LYT_APP_INFO* skin, const char* name)
{
    int32_t cached = -1;
    return get_style_set(nullptr, name, skin, &cached);
}

inline int32_t table_constant_of(WM_LYT_APP_INFO* skin, const char* name)
{
    int16_t cached = -1;
    return get_skin_constant(name, skin, &cached);
}

