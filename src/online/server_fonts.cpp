#include "online/server_fonts.h"

WM_LYT_FONT_INFO* find_font_by_name(const char*)
{
    return nullptr;
}
