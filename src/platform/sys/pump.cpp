#include "platform/sys/pump.h"

#include <SDL.h>

#include <unistd.h>

#include <ctime>

#include "platform/llist.h"
#include "platform/sys/input.h"
#include "platform/sys/sockets.h"

bool quit_requested = false;
bool (*close_handler)(int code) = nullptr;
void (*exit_callback)() = nullptr;
bool skip_next_wait = false;
int32_t idle_timeout_ms = 50;
uint32_t last_pump_tick = 0;

namespace {

// Long loops pump at most this often.
constexpr uint32_t KEEP_ALIVE_PUMP_MS = 300;

struct PENDING_EVENT {
    QUEUED_EVENT* event;
    uint8_t owned;
};

PTRLLIST& pending_events()
{
    static PTRLLIST list;
    return list;
}

PTRLLIST& event_listeners()
{
    static PTRLLIST list;
    return list;
}

bool window_events_available()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void wait_for_input(int32_t timeout_ms)
{
    if (window_events_available()) {
        SDL_WaitEventTimeout(nullptr, timeout_ms);
        return;
    }
    // Without a display nothing can arrive; sleeping keeps a headless main
    // loop from spinning.
    timespec pause{timeout_ms / 1000, long(timeout_ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

void run_pending(PENDING_EVENT* entry)
{
    PTRLLIST& listeners = event_listeners();
    // A listener may pump (a progress box) and so walk this list again.
    LLIST_NODE* saved_cursor = listeners.cursor;
    listeners.cursor = listeners.first;
    while (void* item = listeners.get_next())
        static_cast<EVENT_LISTENER*>(item)->on_event(entry->event);
    listeners.cursor = saved_cursor;

    if (entry->owned && entry->event) {
        if (entry->event->completion)
            entry->event->completion(entry->event, entry->event->user_value);
        delete entry->event;
    }
}

}  // namespace

namespace {

CLOCK_SOURCE clock_source;

}  // namespace

void set_clock_source(const CLOCK_SOURCE& source)
{
    clock_source = source;
}

uint32_t get_tick_count()
{
    if (clock_source.tick_ms)
        return clock_source.tick_ms();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint32_t(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

uint32_t get_clock_seconds()
{
    if (clock_source.seconds)
        return clock_source.seconds();
    return uint32_t(std::time(nullptr));
}

void pump_messages()
{
    pump_socket_queues();
    dispatch_queued_events();
    if (window_events_available()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            handle_sdl_event(event);
            // A quick click brings its press and its release together: the
            // release waits in the queue for the next pump, so a frame sees
            // the button down and the click is not lost.
            if (event.type == SDL_MOUSEBUTTONDOWN)
                break;
        }
    }
    if (idle_timeout_ms > 0 && !skip_next_wait)
        wait_for_input(idle_timeout_ms);
    skip_next_wait = false;
    last_pump_tick = get_tick_count();
}

bool pump_messages_when_due()
{
    if (get_tick_count() - last_pump_tick <= KEEP_ALIVE_PUMP_MS)
        return false;
    skip_next_wait = true;
    pump_messages();
    return true;
}

void wait_keeping_window_alive(uint32_t milliseconds)
{
    const uint32_t start = get_tick_count();
    while (get_tick_count() - start < milliseconds) {
        pump_messages_when_due();
        usleep(10000);
    }
    skip_next_wait = true;
    pump_messages();
}

void handle_close_request()
{
    quit_requested = close_handler ? close_handler(0) : false;
}

void handle_session_end()
{
    quit_requested = true;
    if (close_handler)
        close_handler(-1);
}

bool queue_event(QUEUED_EVENT* event, bool owned)
{
    auto* entry = new PENDING_EVENT{event, uint8_t(owned ? 1 : 0)};
    if (!pending_events().add(entry)) {
        delete entry;
        return false;
    }
    return true;
}

bool add_event_listener(EVENT_LISTENER* listener)
{
    return listener && event_listeners().add(listener);
}

bool remove_event_listener(EVENT_LISTENER* listener)
{
    return event_listeners().remove(listener);
}

int32_t queued_event_count()
{
    return pending_events().count;
}

void dispatch_queued_events()
{
    PTRLLIST& pending = pending_events();
    for (int32_t left = pending.count; left > 0 && pending.first; --left) {
        pending.cursor = pending.first;
        auto* entry = static_cast<PENDING_EVENT*>(pending.get_next());
        // A cursor left standing would make later additions insert before it.
        pending.cursor = nullptr;
        // Off the list before anyone sees it, so a pump from inside a
        // listener cannot run the same event twice.
        pending.remove(entry);
        run_pending(entry);
        delete entry;
    }
}
