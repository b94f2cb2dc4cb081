#pragma once
// The message pump every long-running loop calls to keep the window alive,
// the events queued for the next pump, and the flags through which a close
// request ends the main loop.

#include <cstdint>

// Set when the window was closed with the close handler's consent or the
// session ends; ends the main loop.
extern bool quit_requested;
// Asked on a close request (code 0) and told when the session ends (code -1);
// true consents to closing.
extern bool (*close_handler)(int code);
// Called once after the main loop, before the application shuts down.
extern void (*exit_callback)();
// A frame was just presented or work is pending: the next pump does not wait.
extern bool skip_next_wait;
// How long an idle pump waits for input; 0 never waits.
extern int32_t idle_timeout_ms;
// Tick (milliseconds) of the last pump; long loops pump when more than 300
// ms have passed since it.
extern uint32_t last_pump_tick;

// The one clock the platform reads: a monotonic millisecond tick that wraps
// at 32 bits, and the calendar seconds since 1970 (as time() gives them) in
// 32 bits. Tests install their own to step time; null entries (and
// set_clock_source({})) put the system's clock back.
struct CLOCK_SOURCE {
    uint32_t (*tick_ms)() = nullptr;
    uint32_t (*seconds)() = nullptr;
};
void set_clock_source(const CLOCK_SOURCE& source);
uint32_t get_tick_count();
uint32_t get_clock_seconds();

// Runs the queued events, handles every waiting window event and, when
// nothing is pending, waits for input at most idle_timeout_ms.
void pump_messages();
// A long loop's keep-alive: when more than 300 ms passed since the last pump,
// pumps without waiting for input (the work goes on at once). True when it
// pumped.
bool pump_messages_when_due();
// Waits that many milliseconds of the platform clock, keeping the window
// alive meanwhile (pump_messages_when_due), then pumps once more.
void wait_keeping_window_alive(uint32_t milliseconds);

// A close request from the window.
void handle_close_request();
// The session ends (log-off, shutdown, a termination signal).
void handle_session_end();

// ---- Queued events --------------------------------------------------------
// The platform touches only the user value and the completion callback; the
// rest of an event is agreed between its poster and the listeners.
struct QUEUED_EVENT {
    virtual ~QUEUED_EVENT() = default;
    void* user_value = nullptr;
    void (*completion)(QUEUED_EVENT* event, void* user_value) = nullptr;
};

class EVENT_LISTENER {
public:
    virtual ~EVENT_LISTENER() = default;
    virtual void on_event(QUEUED_EVENT* event) = 0;
};

// Queues an event for the next pump. An owned event is completed and deleted
// after the listeners have seen it.
bool queue_event(QUEUED_EVENT* event, bool owned);
bool add_event_listener(EVENT_LISTENER* listener);
bool remove_event_listener(EVENT_LISTENER* listener);
int32_t queued_event_count();
// Runs the events queued before the call; events queued meanwhile wait for
// the next pump.
void dispatch_queued_events();
