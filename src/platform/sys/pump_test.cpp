/*
 * Checks the message pump through its public functions: delivery of queued events, close requests,
 * the idle wait, the keep-alive of long loops and the splitting of a quick click over two pumps.
 * Listeners write what they see into strings, so the order of delivery compares as text such as
 * "A1A2". The queue, the listeners, the flags and the clock belong to the whole process, so the
 * fixture empties the queue and removes its listeners, and tests that change the idle timeout or
 * the clock put them back.
 */
#include "platform/sys/pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sys/input.h"

namespace {

// The destructor counts into a variable of the test, because an owned event is already gone when
// the test checks it. A null counter means the deletion is not checked.
struct TEST_EVENT : QUEUED_EVENT {
    explicit TEST_EVENT(int n, int* deleted) : number(n), deleted_count(deleted) {}
    ~TEST_EVENT() override
    {
        if (deleted_count)
            ++*deleted_count;
    }
    int number;
    int* deleted_count;
};

class RECORDING_LISTENER : public EVENT_LISTENER {
public:
    explicit RECORDING_LISTENER(char tag) : tag(tag) {}
    void on_event(QUEUED_EVENT* event) override
    {
        // Written before the follow-up and the nested pump, so the text shows the order in which
        // events arrived. The cast holds because only TEST_EVENT objects are queued while a
        // listener is registered.
        seen += tag;
        seen += std::to_string(static_cast<TEST_EVENT*>(event)->number);
        if (follow_up) {
            queue_event(follow_up, true);
            // The queue owns the event now. Keeping the pointer would queue the same object again
            // at the next event, after its deletion.
            follow_up = nullptr;
        }
        if (pump_inside)
            dispatch_queued_events();
    }
    char tag;
    std::string seen;
    QUEUED_EVENT* follow_up = nullptr;
    bool pump_inside = false;
};

// Global because a completion is a plain function pointer and cannot carry a test's own state.
std::string completions;
void note_completion(QUEUED_EVENT* event, void* user_value)
{
    completions += std::to_string(static_cast<TEST_EVENT*>(event)->number);
    completions += static_cast<const char*>(user_value);
}

class PumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs leftovers first and clears the text after, so a late completion cannot show up in
        // the next test.
        dispatch_queued_events();
        completions.clear();
    }
    void TearDown() override
    {
        // The listeners are members of the fixture and die with it, so they must leave the pump's
        // list first. The events drained below then no longer reach them.
        remove_event_listener(&first);
        remove_event_listener(&second);
        // One run takes only the events queued before it, so events queued during a run need
        // another round.
        while (queued_event_count() > 0)
            dispatch_queued_events();
    }
    RECORDING_LISTENER first{'A'};
    RECORDING_LISTENER second{'B'};
};

TEST_F(PumpTest, ListenersSeeEachEventInOrder)
{
    add_event_listener(&first);
    add_event_listener(&second);
    int deleted = 0;
    TEST_EVENT kept(1, &deleted);
    queue_event(&kept, false);
    queue_event(new TEST_EVENT(2, &deleted), true);
    dispatch_queued_events();
    EXPECT_EQ(first.seen, "A1A2");
    EXPECT_EQ(second.seen, "B1B2");
    // The kept event is on the stack and still alive here, so its destructor has not counted yet.
    EXPECT_EQ(deleted, 1) << "only the owned event is freed";
    EXPECT_EQ(queued_event_count(), 0);
}

TEST_F(PumpTest, OwnedEventsAreCompletedWithTheirUserValue)
{
    int deleted = 0;
    char tag[] = "done";
    auto* owned = new TEST_EVENT(7, &deleted);
    owned->completion = &note_completion;
    owned->user_value = tag;
    TEST_EVENT not_owned(8, nullptr);
    not_owned.completion = &note_completion;
    not_owned.user_value = tag;
    queue_event(owned, true);
    queue_event(&not_owned, false);
    queue_event(nullptr, true);  // an empty owned entry is only dropped
    dispatch_queued_events();
    // Event 8 has the same callback but is not owned, so its completion does not run.
    EXPECT_EQ(completions, "7done");
    EXPECT_EQ(deleted, 1);
}

TEST_F(PumpTest, EventsQueuedDuringARunWaitForTheNextOne)
{
    add_event_listener(&first);
    int deleted = 0;
    first.follow_up = new TEST_EVENT(2, &deleted);
    queue_event(new TEST_EVENT(1, &deleted), true);
    dispatch_queued_events();
    EXPECT_EQ(first.seen, "A1");
    EXPECT_EQ(queued_event_count(), 1);
    dispatch_queued_events();
    EXPECT_EQ(first.seen, "A1A2");
    EXPECT_EQ(deleted, 2);
}

TEST_F(PumpTest, PumpingFromInsideAListenerRunsNoEventTwice)
{
    add_event_listener(&first);
    add_event_listener(&second);
    first.pump_inside = true;
    int deleted = 0;
    queue_event(new TEST_EVENT(1, &deleted), true);
    queue_event(new TEST_EVENT(2, &deleted), true);
    dispatch_queued_events();
    // Event 1 reached A, whose pump ran event 2 through both listeners
    // before B saw event 1.
    EXPECT_EQ(first.seen, "A1A2");
    // A takes event 1 and pumps, event 2 goes to A and then B, and only then does the outer run
    // hand event 1 to B.
    EXPECT_EQ(second.seen, "B2B1");
    // Each event is deleted once, although event 2 was finished while event 1 was still being
    // delivered.
    EXPECT_EQ(deleted, 2);
}

int close_calls = 0;
bool close_answer = false;
int last_code = 0;
bool test_close_handler(int code)
{
    ++close_calls;
    last_code = code;
    return close_answer;
}

TEST_F(PumpTest, CloseRequestsFollowTheHandler)
{
    close_handler = nullptr;
    // Starts as true so that the check below proves the request clears the flag instead of leaving
    // it alone.
    quit_requested = true;
    handle_close_request();
    EXPECT_FALSE(quit_requested) << "with no handler a close request does not end the program";

    close_handler = &test_close_handler;
    close_answer = true;
    handle_close_request();
    EXPECT_TRUE(quit_requested);
    EXPECT_EQ(last_code, 0);
    close_answer = false;
    handle_close_request();
    EXPECT_FALSE(quit_requested);

    close_calls = 0;
    // The handler still answers false here: the end of the session asks it once but quits whatever
    // it says.
    handle_session_end();
    EXPECT_TRUE(quit_requested);
    EXPECT_EQ(close_calls, 1);
    EXPECT_EQ(last_code, -1);
    close_handler = nullptr;
    quit_requested = false;
}

TEST_F(PumpTest, PumpWaitsOnlyWhenNothingIsPending)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        GTEST_SKIP() << "window events could end the wait early";
    const int32_t saved_timeout = idle_timeout_ms;
    // The limits sit on both sides of 60 ms: under 40 means no wait, and 55 leaves room for timer
    // rounding.
    idle_timeout_ms = 60;

    skip_next_wait = true;
    uint32_t start = get_tick_count();
    pump_messages();
    EXPECT_LT(get_tick_count() - start, 40u);
    // One pump uses the flag up, which is why the next one waits.
    EXPECT_FALSE(skip_next_wait);
    EXPECT_GE(last_pump_tick, start);

    start = get_tick_count();
    pump_messages();
    EXPECT_GE(get_tick_count() - start, 55u);

    idle_timeout_ms = 0;
    start = get_tick_count();
    pump_messages();
    EXPECT_LT(get_tick_count() - start, 40u);
    idle_timeout_ms = saved_timeout;
}

TEST_F(PumpTest, PumpRunsQueuedEvents)
{
    add_event_listener(&first);
    skip_next_wait = true;
    queue_event(new TEST_EVENT(3, nullptr), true);
    pump_messages();
    EXPECT_EQ(first.seen, "A3");
}


namespace stepping_clock {
uint32_t now = 0;
uint32_t step = 0;
uint32_t seen_pump = 0;
std::vector<uint32_t> pumps;
// Every read moves the clock on and notes the pumps since the last read.
uint32_t tick()
{
    // A pump is noticed only at the next clock read, so the newest one may not be in the list yet.
    if (last_pump_tick != seen_pump) {
        seen_pump = last_pump_tick;
        pumps.push_back(seen_pump);
    }
    now += step;
    return now;
}
}  // namespace stepping_clock

TEST_F(PumpTest, LongLoopsPumpAtMostEvery300MsWithoutWaiting)
{
    using namespace stepping_clock;
    const int32_t saved_timeout = idle_timeout_ms;
    idle_timeout_ms = 5000;  // a pump that waited for input would stall the test
    now = 10000;
    step = 50;
    // Equal values keep the first read from noting a pump that did not happen.
    last_pump_tick = seen_pump = now;
    pumps.clear();
    set_clock_source({&tick, nullptr});
    wait_keeping_window_alive(1000);
    const uint32_t last = last_pump_tick;
    // A clock that stands still shows that the keep-alive does nothing right after a pump; 301 ms
    // more is then past its limit of 300.
    step = 0;
    EXPECT_FALSE(pump_messages_when_due());
    now += 301;
    EXPECT_TRUE(pump_messages_when_due());
    set_clock_source({});
    idle_timeout_ms = saved_timeout;

    // The later pump may already be noted. Adding the wait's own last pump again keeps it at the
    // end of the list, where the checks below expect it.
    if (last != seen_pump)
        pumps.push_back(last);
    ASSERT_GE(pumps.size(), 3u);
    EXPECT_GT(pumps[0] - 10000, 300u);
    // The last gap is left out because the wait ends with a pump however short the time since the
    // one before.
    for (size_t i = 1; i + 1 < pumps.size(); i++)
        EXPECT_GT(pumps[i] - pumps[i - 1], 300u) << i;
    // The wait ends with a pump after its whole time.
    EXPECT_GE(pumps.back() - 10000, 1000u);
    // Each clock read costs 50 ms, so the wait may overshoot its 1000 ms by a few reads.
    EXPECT_LT(pumps.back() - 10000, 1200u);
}

// A press and its release that reach the queue together (a quick click, a
// tap) are two pumps: the frame after the first sees the button down, the
// next one sees it up again; what followed the press waits with the release.
TEST(PumpClicks, APressIsSeenByOneFrameBeforeItsRelease)
{
    // The last argument 0 keeps a video driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (started) {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    const int32_t saved_timeout = idle_timeout_ms;
    idle_timeout_ms = 0;
    // Empties SDL's queue so that the events pushed below are the first ones the next pump sees.
    pump_messages();
    mouse_buttons = 0;
    auto push = [](Uint32 type, int32_t x, int32_t y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    };
    push(SDL_MOUSEMOTION, 40, 50);
    push(SDL_MOUSEBUTTONDOWN, 40, 50);
    push(SDL_MOUSEBUTTONUP, 40, 50);
    push(SDL_MOUSEMOTION, 90, 95);
    pump_messages();
    EXPECT_NE(mouse_buttons & MOUSE_BUTTON_LEFT, 0u) << "the press is seen";
    // Still 40, not 90: the motion pushed after the release has to wait with it.
    EXPECT_EQ(mouse_x, 40);
    pump_messages();
    EXPECT_EQ(mouse_buttons & MOUSE_BUTTON_LEFT, 0u) << "and then its release";
    EXPECT_EQ(mouse_x, 90);
    mouse_buttons = 0;
    mouse_x = mouse_y = -1;
    idle_timeout_ms = saved_timeout;
    if (started)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
