#include "platform/profiler.h"

#include <time.h>

#include <cstdio>
#include <cstring>

#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/sys/window.h"
#include "platform/text_file.h"

PERFORMANCE_PROFILER* performance_profiler = nullptr;
int32_t performance_profiler_mode = 0;
int64_t performance_counter_frequency = 1000000000;

namespace {

constexpr const char* TIMER_ERROR_TEXT = "Error: system timer resolution too low, values are inaccurate";

int64_t monotonic_counter()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int64_t (*counter_source)() = monotonic_counter;

double counter_to_usec(int64_t value)
{
    return 1000000.0 / double(performance_counter_frequency) * double(value);
}

// Null, empty and names starting with a byte of 0x80 or more never match.
bool is_usable_name(const char* name)
{
    return name != nullptr && name[0] != '\0' && static_cast<signed char>(name[0]) > 0;
}

bool names_match(const KELM_STRING& stored, const char* name)
{
    return is_usable_name(stored.c_str()) && std::strcmp(stored.c_str(), name) == 0;
}

double average_usec(const PERFORMANCE_TIMER* timer)
{
    return timer->count < 1 ? 0.0 : timer->total_usec / timer->count;
}

void delete_timer(void* item)
{
    delete static_cast<PERFORMANCE_TIMER*>(item);
}

void delete_lap_sequence(void* item)
{
    delete static_cast<LAP_SEQUENCE*>(item);
}

void delete_stamp(void* item)
{
    delete static_cast<int64_t*>(item);
}

int64_t stamp_at(const LAP_SEQUENCE* sequence, int32_t index)
{
    return *static_cast<const int64_t*>(sequence->stamps.get(index));
}

void append_formatted(KELM_STRING* text, const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    text->append(buffer);
}

void log_timer(const PERFORMANCE_TIMER* timer)
{
    KELM_STRING line(timer->name.c_str());
    line.append(" - ");
    line.append(timer->notes.c_str());
    line.append(" - ");
    if (timer->error) {
        line.append(TIMER_ERROR_TEXT);
        line.append(".");
    }
    line.append(" - Count: ");
    append_formatted(&line, "%.f", timer->count);
    line.append(" - Total seconds: ");
    append_formatted(&line, "%.4f", timer->total_usec / 1000000.0);
    line.append(" - Avg. millisec.: ");
    append_formatted(&line, "%.4f", average_usec(timer));
    add_to_log_file("performance dataset", line.c_str());
}

void append_report_row(KELM_STRING* html, const PERFORMANCE_TIMER* timer)
{
    html->append("<tr><td>");
    html->append(timer->name.c_str());
    html->append("</td><td>");
    html->append(timer->notes.c_str());
    if (timer->error) {
        if (!timer->notes.is_empty())
            html->append("<br>");
        html->append("<b>");
        html->append(TIMER_ERROR_TEXT);
        html->append("</b>");
    }
    html->append("</td><td>");
    append_formatted(html, "%.f", timer->count);
    html->append("</td><td>");
    append_formatted(html, "%.4f", timer->total_usec / 1000000.0);
    html->append("</td><td>");
    append_formatted(html, "%.4f", average_usec(timer));
    html->append("</td></tr>\n");
}

}  // namespace

void set_performance_counter(int64_t (*counter)())
{
    counter_source = counter != nullptr ? counter : monotonic_counter;
}

int64_t read_performance_counter()
{
    return counter_source();
}

// ---------------------------------------------------------------------------

void PERFORMANCE_TIMER::stop(uint32_t items)
{
    double elapsed = 0;
    if (start > 0) {
        int64_t now = read_performance_counter();
        elapsed = counter_to_usec(now) - counter_to_usec(start);
        start = 0;
    }
    if (elapsed <= 0)
        error = 1;
    total_usec += elapsed;
    count += items;
    if (gs_trace_mode && gs_trace_stream != nullptr)
        log_timer(this);
}

LAP_SEQUENCE::LAP_SEQUENCE()
{
    stamps.delete_callback = delete_stamp;
}

PERFORMANCE_PROFILER::PERFORMANCE_PROFILER()
{
    timers.delete_callback = delete_timer;
    lap_sequences.delete_callback = delete_lap_sequence;
    // The monotonic clock counts nanoseconds.
    performance_counter_frequency = 1000000000;
}

PERFORMANCE_TIMER* PERFORMANCE_PROFILER::add_timer(const char* name)
{
    if (name == nullptr || name[0] == '\0')
        return nullptr;
    PERFORMANCE_TIMER* timer = new PERFORMANCE_TIMER;
    timer->name.set(name);
    if (!timers.add(timer)) {
        delete timer;
        return nullptr;
    }
    return timer;
}

PERFORMANCE_TIMER* PERFORMANCE_PROFILER::find_timer(const char* name) const
{
    if (!is_usable_name(name))
        return nullptr;
    for (int32_t i = 0; i < timers.count; ++i) {
        auto* timer = static_cast<PERFORMANCE_TIMER*>(timers.get(i));
        if (names_match(timer->name, name))
            return timer;
    }
    return nullptr;
}

void PERFORMANCE_PROFILER::remove_section(const char* name)
{
    if (!is_usable_name(name))
        return;
    for (int32_t i = timers.count - 1; i >= 0; --i) {
        if (names_match(static_cast<PERFORMANCE_TIMER*>(timers.get(i))->name, name))
            timers.remove_at(i);
    }
    for (int32_t i = lap_sequences.count - 1; i >= 0; --i) {
        if (names_match(static_cast<LAP_SEQUENCE*>(lap_sequences.get(i))->name, name))
            lap_sequences.remove_at(i);
    }
}

bool PERFORMANCE_PROFILER::write_report(const FOLDER* folder) const
{
    static const char* const REPORT_FILE = "performance_data.html";
    TEXT_FILE* file = open_text_file(folder, REPORT_FILE, TEXT_FILE_WRITE);
    if (file == nullptr)
        return false;

    KELM_STRING html(
        "<html>\n<head><title>DUVA Performance Data</title><style>body, td {font-family: arial;}</style></head>\n"
        "<body>\n");
    if (timers.count == 0) {
        html.append("<h2>No performance data saved</h2>\n");
    } else {
        html.append("<table border=\"1\" style=\"border-collapse:collapse;\">\n"
                    "<tr><td>ID</td><td>Notes</td><td>Count</td><td>Seconds</td><td>Average usec</td></tr>\n");
        for (int32_t i = 0; i < timers.count; ++i)
            append_report_row(&html, static_cast<const PERFORMANCE_TIMER*>(timers.get(i)));
        html.append("</table>\n"
                    "<p>Average usec is the average time needed for each run (value in 'count') in "
                    "1/1,000,0000 of a second.</p>");
    }
    html.append("<p>This file was created by the DUVA performance profiler. You can disable the "
                "performance profiler on the 'expert settings' tab in the preferences dialog in DUVA.</p>"
                "</body>\n</html>\n");
    bool written = file->write_text(html.c_str());
    written = file->close() && written;
    delete file;
    if (!written)
        return false;

    if (performance_profiler_mode == 2)
        shell_open_file(folder, REPORT_FILE);
    return true;
}

// ---------------------------------------------------------------------------

void start_performance_timer(const char* name)
{
    if (performance_profiler == nullptr || !is_usable_name(name))
        return;
    PERFORMANCE_TIMER* timer = performance_profiler->find_timer(name);
    if (timer == nullptr)
        timer = performance_profiler->add_timer(name);
    if (timer != nullptr)
        timer->start = read_performance_counter();
}

void stop_performance_timer(const char* name, double count)
{
    if (performance_profiler == nullptr || !is_usable_name(name))
        return;
    PERFORMANCE_TIMER* timer = performance_profiler->find_timer(name);
    if (timer == nullptr)
        return;
    // Truncated to 32 bits; values a cast could not hold are pinned.
    uint32_t items = 0;
    if (count >= 4294967295.0)
        items = 4294967295u;
    else if (count > 0)
        items = uint32_t(count);
    timer->stop(items);
}

LAP_SEQUENCE* start_lap_sequence(const char* name)
{
    if (performance_profiler == nullptr)
        return nullptr;
    LAP_SEQUENCE* sequence = find_lap_sequence(performance_profiler, name);
    if (sequence != nullptr) {
        sequence->stamps.remove_all();
    } else {
        sequence = new LAP_SEQUENCE;
        sequence->name.set(name != nullptr ? name : "");
        if (!performance_profiler->lap_sequences.add(sequence)) {
            delete sequence;
            return nullptr;
        }
    }
    add_lap_stamp(sequence);
    return sequence;
}

void add_lap_stamp(LAP_SEQUENCE* sequence)
{
    if (sequence == nullptr)
        return;
    int64_t* stamp = new int64_t(read_performance_counter());
    if (!sequence->stamps.add(stamp))
        delete stamp;
}

LAP_SEQUENCE* find_lap_sequence(const PERFORMANCE_PROFILER* profiler, const char* name)
{
    if (profiler == nullptr || !is_usable_name(name))
        return nullptr;
    for (int32_t i = 0; i < profiler->lap_sequences.count; ++i) {
        auto* sequence = static_cast<LAP_SEQUENCE*>(profiler->lap_sequences.get(i));
        if (names_match(sequence->name, name))
            return sequence;
    }
    return nullptr;
}

void remove_lap_sequence(const char* name)
{
    if (performance_profiler == nullptr || !is_usable_name(name))
        return;
    PTRARRAY& sequences = performance_profiler->lap_sequences;
    for (int32_t i = sequences.count - 1; i >= 0; --i)
        if (names_match(static_cast<LAP_SEQUENCE*>(sequences.get(i))->name, name))
            sequences.remove_at(i);
}

double get_lap_sequence_span(const LAP_SEQUENCE* sequence)
{
    if (sequence == nullptr || sequence->stamps.count < 2)
        return 0;
    return counter_to_usec(stamp_at(sequence, sequence->stamps.count - 1)) - counter_to_usec(stamp_at(sequence, 0));
}

void get_lap_sequence_text(KELM_STRING* out, const char* prefix, const LAP_SEQUENCE* sequence,
                           const char* suffix)
{
    if (out == nullptr)
        return;
    out->empty();
    if (prefix != nullptr)
        out->append(prefix);
    if (sequence != nullptr) {
        for (int32_t i = 1; i < sequence->stamps.count; ++i) {
            if (i > 1)
                out->append("\t");
            append_formatted(out, "%.1f",
                             counter_to_usec(stamp_at(sequence, i)) - counter_to_usec(stamp_at(sequence, i - 1)));
        }
    }
    if (suffix != nullptr)
        out->append(suffix);
}
