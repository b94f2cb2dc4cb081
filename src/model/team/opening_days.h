#pragma once
// The opening days of the leagues' seasons, held still for a step that asks
// every organisation whether one of its levels opens today.

// While one lives, no season-opening event is added, moved, deleted or
// marked over and the date stands: the events are walked once, at the first
// question, for every organisation asked meanwhile. Nested scopes share the
// outermost one.
class STEADY_OPENING_DAYS {
public:
    STEADY_OPENING_DAYS();
    ~STEADY_OPENING_DAYS();
    STEADY_OPENING_DAYS(const STEADY_OPENING_DAYS&) = delete;
    STEADY_OPENING_DAYS& operator=(const STEADY_OPENING_DAYS&) = delete;

private:
    bool outermost = false;
};
