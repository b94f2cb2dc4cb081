#pragma once
// The world's events of the day, held still for a step that asks many times
// whether an event falls today (the managers' roster and waiver passes ask
// it once per candidate).

// While one lives, no event is added, moved to another date or removed and
// the date stands; an event may still be marked over or deleted, which each
// answer reads as it stands. The places of the events starting today are
// gathered at the first question and every later one looks only there (a
// list grown meanwhile, or another date, is gathered again). Nested scopes
// share the outermost one.
class STEADY_EVENT_DAY {
public:
    STEADY_EVENT_DAY();
    ~STEADY_EVENT_DAY();
    STEADY_EVENT_DAY(const STEADY_EVENT_DAY&) = delete;
    STEADY_EVENT_DAY& operator=(const STEADY_EVENT_DAY&) = delete;

private:
    bool outermost = false;
};
