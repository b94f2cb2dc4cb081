#include "platform/debug_stream.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::vector<DEBUG_STREAM*>& registry()
{
    static std::vector<DEBUG_STREAM*> channels;
    return channels;
}

// The platform's channels exist before main(), in registry order.
struct PLATFORM_CHANNELS {
    DEBUG_STREAM path{"Default Path Trace"};
    DEBUG_STREAM image{"Image Class Debug"};
    DEBUG_STREAM http_request{"HTTP Request Trace"};
    DEBUG_STREAM translation{"Translation Debug"};
    DEBUG_STREAM wav{"WAV file loading debug"};
    DEBUG_STREAM sound{"Sound Manager Debug"};
    DEBUG_STREAM platform{"KELM Platform"};
    DEBUG_STREAM modules{"KELM Modules"};
    DEBUG_STREAM http_protocol{"Shows HTTP protocol debug"};
};

PLATFORM_CHANNELS& platform_channels()
{
    static PLATFORM_CHANNELS channels;
    return channels;
}

[[maybe_unused]] const bool channels_registered = (platform_channels(), true);

void vwrite(DEBUG_STREAM* channel, const char* format, va_list args)
{
    char text[2048];
    std::vsnprintf(text, sizeof text, format, args);
    channel->write(nullptr, 0, text, false);
}

}  // namespace

DEBUG_STREAM::DEBUG_STREAM(const char* channel_name)
{
    if (channel_name && *channel_name)
        std::snprintf(name, sizeof name, "%s", channel_name);
    else
        std::snprintf(name, sizeof name, "Debug Stream %p", static_cast<void*>(this));
    std::snprintf(file_name, sizeof file_name, "%.250s.txt", name);
    registry().push_back(this);
}

DEBUG_STREAM::~DEBUG_STREAM()
{
    auto& channels = registry();
    for (auto it = channels.begin(); it != channels.end(); ++it) {
        if (*it == this) {
            channels.erase(it);
            break;
        }
    }
}

void DEBUG_STREAM::write(const char*, int, const char* text, bool newline)
{
    if (flags & DEBUG_WRITE_TO_CONSOLE) {
        std::fputs(text, stdout);
        if (newline)
            std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

DEBUG_STREAM* get_debug_stream(int number)
{
    platform_channels();
    auto& channels = registry();
    if (number < 0 || number >= int(channels.size()))
        return nullptr;
    return channels[number];
}

int get_debug_stream_count()
{
    platform_channels();
    return int(registry().size());
}

void debug_printf(DEBUG_STREAM* channel, const char* format, ...)
{
    if (!channel)
        return;
    va_list args;
    va_start(args, format);
    vwrite(channel, format, args);
    va_end(args);
}

void platform_debug_printf(int number, const char* format, ...)
{
    DEBUG_STREAM* channel = get_debug_stream(number);
    if (!channel || !channel->flags)
        return;
    va_list args;
    va_start(args, format);
    vwrite(channel, format, args);
    va_end(args);
}
