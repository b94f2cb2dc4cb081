#include "ui/app/screen_ports.h"

#include "platform/debug_stream.h"
#include "platform/kelm_string.h"

PAGE_SELECTIONS page_selections;

std::vector<SCREEN_PORT_OPENING>& screen_port_openings()
{
    static std::vector<SCREEN_PORT_OPENING> openings;
    return openings;
}

bool open_screen_port(const char* class_name, int32_t mode)
{
    const char* name = class_name ? class_name : "";
    platform_debug_printf(DEBUG_PLATFORM, "%s opened (mode %ld); not built yet\n", name, long(mode));
    screen_port_openings().push_back({name, mode});
    return true;
}

bool save_world_template(const char* path)
{
    platform_debug_printf(DEBUG_PLATFORM, "world template %s not written; the writer is not built yet\n",
                          path ? path : "");
    return false;
}

bool in_game_browser_location(KELM_STRING* folder, KELM_STRING* file_name)
{
    if (folder)
        folder->empty();
    if (file_name)
        file_name->empty();
    return false;
}
