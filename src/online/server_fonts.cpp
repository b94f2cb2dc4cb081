#include "online/server_fonts.h"

#include <cstring>
#include <string>

namespace {

SERVER_FONT_HOOKS hooks;
WM_LYT_FONT_INFO* fonts[SERVER_FONT_COUNT] = {};
bool loaded = false;

}  // namespace

void set_server_font_hooks(const SERVER_FONT_HOOKS& new_hooks)
{
    hooks = new_hooks;
}

int32_t load_server_fonts()
{
    free_server_fonts();
    int32_t count = 0;
    for (int32_t i = 0; i < SERVER_FONT_COUNT; ++i) {
        const std::string file_name = std::string(SERVER_FONT_NAMES[i]) + ".ttf";
        fonts[i] = hooks.make_font ? hooks.make_font(SERVER_FONT_NAMES[i], file_name.c_str()) : nullptr;
        count += fonts[i] ? 1 : 0;
    }
    loaded = true;
    return count;
}

void free_server_fonts()
{
    for (WM_LYT_FONT_INFO*& font : fonts) {
        if (font && hooks.free_font)
            hooks.free_font(font);
        font = nullptr;
    }
    loaded = false;
}

WM_LYT_FONT_INFO* find_font_by_name(const char* name)
{
    if (!loaded || !name)
        return nullptr;
    for (int32_t i = 0; i < SERVER_FONT_COUNT; ++i)
        if (std::strcmp(name, SERVER_FONT_NAMES[i]) == 0)
            return fonts[i];
    return nullptr;
}
