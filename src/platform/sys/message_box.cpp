#include "platform/sys/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sys/window.h"

namespace {

MESSAGE_BOX_ANSWER_PROVIDER answer_provider = nullptr;

// A box can only be shown, and answered, on a real display.
bool display_can_show_boxes()
{
    if (!main_window_handle())
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

void set_message_box_answer_provider(MESSAGE_BOX_ANSWER_PROVIDER provider)
{
    answer_provider = provider;
}

void system_message_box(const char* caption, const char* text, MESSAGE_BOX_ICON icon)
{
    if (!caption)
        caption = "";
    if (!text)
        text = "";
    if (answer_provider) {
        answer_provider(caption, text);
        return;
    }
    if (display_can_show_boxes()) {
        Uint32 flags = icon == MESSAGE_BOX_ERROR     ? SDL_MESSAGEBOX_ERROR
                       : icon == MESSAGE_BOX_WARNING ? SDL_MESSAGEBOX_WARNING
                                                     : SDL_MESSAGEBOX_INFORMATION;
        if (SDL_ShowSimpleMessageBox(flags, caption, text, nullptr) == 0)
            return;
    }
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
}

void fatal_application_exit(const char* text)
{
    std::fprintf(stderr, "%s\n", text ? text : "");
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
