/*
 * Times eleven workloads in turn, logging one line for each. One PTRARRAY serves the whole run:
 * steps 2 and 4 fill it with heap objects, steps 3 and 5 delete those, and steps 9 to 11 use it
 * for player pointers borrowed from the current database, so the steps depend on their order. A
 * step whose data is absent logs a skip line instead of a time, which keeps the log at eleven
 * lines before the closing message box.
 */
#include "ui/framework/performance_test.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "model/database/database.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "platform/sys/pump.h"
#include "platform/text_file.h"

PERFORMANCE_TEST_COUNTS performance_test_counts;

namespace {

constexpr const char* LOG_NAME = "Performance Test";

// A draw scaled to 0..top: int(r / 32767 x (top + 1)), clamped.
int32_t scaled_draw(int32_t top)
{
    // With top 1000, a draw of 16384 gives 500, while 32767 gives 1001, one past the range, which
    // the clamp brings back to 1000.
    const auto value = int32_t(double(duva_rand()) / 32767.0 * double(top + 1));
    return std::clamp(value, 0, top);
}

// One step's line: the label, the elapsed milliseconds and " msec.".
void log_time(const char* label, uint32_t started)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s%lu msec.", label, static_cast<unsigned long>(get_tick_count() - started));
    add_to_log_file(LOG_NAME, line, true);
}

void log_skipped(const char* label, const char* why)
{
    char line[200];
    std::snprintf(line, sizeof line, "%sskipped (%s)", label, why);
    add_to_log_file(LOG_NAME, line, true);
}

// The array holds untyped pointers, so the caller must know that each element is an int32_t made
// with new. Emptying the array afterwards keeps the next step from seeing freed pointers.
void free_numbers(PTRARRAY& array)
{
    for (int32_t i = 0; i < array.count; ++i)
        delete static_cast<int32_t*>(array.get(i));
    array.remove_all();
}

void free_strings(PTRARRAY& array)
{
    for (int32_t i = 0; i < array.count; ++i)
        delete static_cast<KELM_STRING*>(array.get(i));
    array.remove_all();
}

// The sort orders of the player lists: by name (reversed, as the list's
// name columns ask), then by team id and by organisation.
int by_name_list(const void* a, const void* b, void*)
{
    return compare_persons_by_name(static_cast<const PERSON*>(a), static_cast<const PERSON*>(b), 1);
}
int by_name(const void* a, const void* b, void*)
{
    return compare_persons_by_name(static_cast<const PERSON*>(a), static_cast<const PERSON*>(b), 0);
}
int by_team(const void* a, const void* b, void*)
{
    const int32_t x = static_cast<const PERSON*>(a)->team_id, y = static_cast<const PERSON*>(b)->team_id;
    // Compared rather than subtracted, because the difference of two distant ids can overflow
    // int32_t.
    return x < y ? -1 : (x > y ? 1 : 0);
}
int by_organization(const void* a, const void* b, void*)
{
    const int32_t x = static_cast<const PERSON*>(a)->organization_id;
    const int32_t y = static_cast<const PERSON*>(b)->organization_id;
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

void run_performance_tests()
{
    const PERFORMANCE_TEST_COUNTS& n = performance_test_counts;
    PTRARRAY array(1000);
    DATABASE* database = current_database;
    const bool has_players = database && database->players.count > 0;

    uint32_t started = get_tick_count();
    for (long i = 0; i < n.random_draws; ++i)
        duva_rand();
    log_time("#1 - Multiplying/random msec. = ", started);

    started = get_tick_count();
    for (long i = 0; i < n.array_items; ++i) {
        auto* value = new (std::nothrow) int32_t(scaled_draw(1000));
        // A failed allocation is passed over, and a value the array did not take is deleted here,
        // since free_numbers would never reach it.
        if (value && !array.add(value))
            delete value;
    }
    log_time("#2 - Create PTRARRAY/LONG = ", started);

    started = get_tick_count();
    free_numbers(array);
    log_time("#3 - Delete PTRARRAY/LONG = ", started);

    started = get_tick_count();
    {
        char digits[111];
        for (int32_t i = 0; i < 110; ++i)
            digits[i] = char('0' + (i + 1) % 10);
        digits[110] = '\0';
        for (long i = 0; i < n.string_items; ++i) {
            // The end lies in 1..101, so the text is never empty and the terminator stays inside
            // the 110 digits. An end of 12 gives "123456789012". The overwritten digit is put
            // back, or a later, longer text would stop at the old cut.
            const int32_t end = scaled_draw(100) + 1;
            const char kept = digits[end];
            digits[end] = '\0';
            auto* text = new (std::nothrow) KELM_STRING(digits);
            digits[end] = kept;
            if (text && !array.add(text))
                delete text;
        }
    }
    log_time("#4 - Create PTRARRAY/KELM_STRING = ", started);

    started = get_tick_count();
    free_strings(array);
    log_time("#5 - Delete PTRARRAY/KELM_STRING = ", started);

    const char* step6 = "#6 - DATA_FILE open/close = ";
    if (!database || !database->league_folder) {
        log_skipped(step6, "no game loaded");
    } else {
        // The probe opens the file once before the clock starts, to learn its length and to choose
        // between timing and skipping.
        DATA_FILE probe;
        if (!probe.open(database->league_folder, "players.dat", DATA_FILE_READ, 0)) {
            log_skipped(step6, "players.dat cannot be opened");
        } else {
            // At least 1, so that an empty file still gives scaled_draw a top of 0; a top of -1
            // would hand std::clamp a reversed range.
            const int32_t size = std::max(probe.get_length(), 1);
            probe.close();
            started = get_tick_count();
            for (long i = 0; i < n.data_file_opens; ++i) {
                DATA_FILE file;
                if (!file.open(database->league_folder, "players.dat", DATA_FILE_READ, 0))
                    continue;
                file.seek(scaled_draw(size - 1), false);
                file.flush_buffer();
                file.close();
            }
            log_time(step6, started);
        }
    }

    const char* step7 = "#7 - TEXT_FILE open/close = ";
    FOLDER names_folder;
    // The subfolder is tried only after the macro has given a folder; either failure skips the
    // step.
    if (!names_folder.set_to_macro("$MYCUSTDATA", false) || !names_folder.enter_sub_folder("database", true)) {
        log_skipped(step7, "no database folder");
    } else {
        started = get_tick_count();
        for (long i = 0; i < n.text_file_opens; ++i) {
            TEXT_FILE* file = open_text_file(&names_folder, "first_names.txt", TEXT_FILE_READ);
            if (!file)
                continue;
            if (file->file)
                std::fseek(file->file, 0, SEEK_END);
            close_text_file(&file);
        }
        log_time(step7, started);
    }

    started = get_tick_count();
    // Draws random numbers only; the array stays empty from step 5 until step 9.
    for (long i = 0; i < n.load_draws; ++i)
        duva_rand();
    log_time("#8 - Load objects from PTRARRAY = ", started);

    const char* step9 = "#9 - Copy available_players array PTRARRAY = ";
    const char* step10 = "#10 - Sort copy of available_players by names = ";
    const char* step11 = "#11 - Sort copy of available_players by numbers = ";
    if (!has_players) {
        const char* why = database ? "no players" : "no game loaded";
        log_skipped(step9, why);
        log_skipped(step10, why);
        log_skipped(step11, why);
    } else {
        started = get_tick_count();
        array.remove_all();
        // Copies the pointers, not the players, so the sorts below reorder this array and leave
        // the game's own list alone.
        for (int32_t i = 0; i < database->players.count; ++i)
            array.add(database->players.get(i));
        log_time(step9, started);

        started = get_tick_count();
        // Two orders alternate, so a pass does not just sort again what is already in that order.
        // 500 passes make 1000 sorts.
        for (long i = 0; i < n.name_sorts; ++i) {
            array.sort(&by_name_list);
            array.sort(&by_name);
        }
        log_time(step10, started);

        started = get_tick_count();
        for (long i = 0; i < n.number_sorts; ++i) {
            array.sort(&by_team);
            array.sort(&by_organization);
        }
        log_time(step11, started);
    }

    // Drops the borrowed pointers without deleting the players, which the database's list still
    // holds.
    array.remove_all();
    msgbox("Performance test", "Performance test complete!");
}
