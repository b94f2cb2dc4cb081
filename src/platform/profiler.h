#pragma once
// An optional profiler for the game's expensive operations: named timers that
// accumulate time and item counts, and named lap sequences that time the
// steps of one run. It exists only when the "performance_profiler" setting
// asks for it; every entry point does nothing while it does not exist.

#include <cstdint>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class FOLDER;

class PERFORMANCE_TIMER {
public:
    // Adds the time since the start and the count; a measurement of 0 or
    // less (a stop without a start too) sets the error flag.
    void stop(uint32_t count);

    KELM_STRING name;
    KELM_STRING notes;
    int64_t start = 0;  // counter value; 0: not running
    double count = 0;
    double total_usec = 0;
    uint8_t error = 0;
};

class LAP_SEQUENCE {
public:
    LAP_SEQUENCE();

    PTRARRAY stamps;  // owned int64_t counter values, in the order taken
    KELM_STRING name;
};

class PERFORMANCE_PROFILER {
public:
    PERFORMANCE_PROFILER();
    ~PERFORMANCE_PROFILER() = default;
    PERFORMANCE_PROFILER(const PERFORMANCE_PROFILER&) = delete;
    PERFORMANCE_PROFILER& operator=(const PERFORMANCE_PROFILER&) = delete;

    // Null for an empty name.
    PERFORMANCE_TIMER* add_timer(const char* name);
    // Exact, case-sensitive match; the first in creation order wins.
    PERFORMANCE_TIMER* find_timer(const char* name) const;
    // Deletes every timer and lap sequence of that name (exact match).
    void remove_section(const char* name);
    // Writes performance_data.html into the folder; false when it cannot be
    // created.
    bool write_report(const FOLDER* folder) const;

    PTRARRAY timers;          // owned PERFORMANCE_TIMERs, in creation order
    PTRARRAY lap_sequences;   // owned LAP_SEQUENCEs, in creation order
};

// The one profiler, or null.
extern PERFORMANCE_PROFILER* performance_profiler;
// The "performance_profiler" setting: 0 off, 1 on, 2 on and open the report
// once it is written.
extern int32_t performance_profiler_mode;

// Counter ticks per second, read when a profiler is made.
extern int64_t performance_counter_frequency;
// The counter the profiler reads; tests may replace it (null restores the
// monotonic clock, counted in nanoseconds).
void set_performance_counter(int64_t (*counter)());
int64_t read_performance_counter();

void start_performance_timer(const char* name);
void stop_performance_timer(const char* name, double count);

// Discards the stamps of an existing sequence of that name or appends a new
// one, then takes the first stamp. Null without a profiler.
LAP_SEQUENCE* start_lap_sequence(const char* name);
void add_lap_stamp(LAP_SEQUENCE* sequence);
LAP_SEQUENCE* find_lap_sequence(const PERFORMANCE_PROFILER* profiler, const char* name);
// Deletes every sequence of that name.
void remove_lap_sequence(const char* name);
// Microseconds from the first stamp to the last; 0 with fewer than two.
double get_lap_sequence_span(const LAP_SEQUENCE* sequence);
// out = prefix, the microseconds of each lap ("%.1f", tab-separated), suffix.
void get_lap_sequence_text(KELM_STRING* out, const char* prefix, const LAP_SEQUENCE* sequence,
                           const char* suffix);
