#include "ui/app/hints.h"

#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/sys/pump.h"
#include "platform/text_file.h"

namespace {

constexpr const char* welcome_hint =
    "Welcome to DUVA Baseball 14! Please wait while DUVA installs the customizable data files to your personal "
    "DUVA folder.";

// A line of hints.txt longer than this is cut: a hint fills a small box.
constexpr int32_t hint_line_size = 1024;

void delete_hint(void* item)
{
    delete static_cast<KELM_STRING*>(item);
}

uint32_t shuffle_state = 0;
bool shuffle_seeded = false;

// The game generator's formula, on a state of its own.
int32_t shuffle_draw()
{
    if (!shuffle_seeded) {
        shuffle_state = get_clock_seconds() ^ (get_tick_count() << 8);
        shuffle_seeded = true;
    }
    shuffle_state = shuffle_state * 1103515245u + 12345u;
    return int32_t((shuffle_state / 65536u) % 32768u);
}

// Before or after at random, even odds.
int random_order(const void*, const void*, void*)
{
    const double r = shuffle_draw();
    return int32_t(r / DUVA_RAND_MAX * 100.0) >= 50 ? -1 : 1;
}

void add_hint(const char* text)
{
    auto* hint = new KELM_STRING(text);
    if (!progress_hints.add(hint))
        delete hint;
}

}  // namespace

PTRARRAY progress_hints(32);
int32_t next_progress_hint = 0;
uint32_t progress_hint_shown_tick = 0;
KELM_STRING progress_hint_text;

namespace {
// The list owns its texts from the start.
[[maybe_unused]] const bool hints_owned = (progress_hints.delete_callback = &delete_hint, true);
}  // namespace

void seed_hint_shuffle(uint32_t seed)
{
    shuffle_state = seed;
    shuffle_seeded = true;
}

void shuffle_hint_list()
{
    progress_hints.sort(&random_order, nullptr);
}

void delete_hint_list()
{
    progress_hints.clear();
    next_progress_hint = 0;
    progress_hint_text.set("");
    // The empty hint counts as shown long enough: the next rotation brings
    // the first hint of a list loaded anew.
    progress_hint_shown_tick = get_tick_count() - 1;
}

bool load_hint_list(bool first_run)
{
    delete_hint_list();
    if (first_run)
        add_hint(welcome_hint);

    FOLDER misc;
    TEXT_FILE file;
    if (!misc.set_path("$MYCUSTDATA/misc", false, nullptr, false, true) ||
        !file.open(&misc, "hints.txt", TEXT_FILE_READ, false))
        return false;
    char line[hint_line_size];
    bool continuation = false;
    while (file.read_line(line, sizeof line)) {
        // The rest of a cut line is no hint of its own.
        const bool piece = continuation;
        continuation = file.line_cut;
        if (!piece && line[0] != '\0')
            add_hint(line);
    }
    file.close();

    if (!first_run)
        shuffle_hint_list();
    rotate_progress_hint_text();
    return true;
}

void rotate_progress_hint_text()
{
    const uint32_t now = get_tick_count();
    const uint32_t shown_for = uint32_t(progress_hint_text.length()) * HINT_MS_PER_CHARACTER;
    if (now - progress_hint_shown_tick <= shown_for)
        return;
    if (next_progress_hint >= progress_hints.count) {
        next_progress_hint = 0;
        shuffle_hint_list();
    }
    if (next_progress_hint < progress_hints.count) {
        const auto* hint = static_cast<const KELM_STRING*>(progress_hints.get(next_progress_hint++));
        progress_hint_text.set(hint ? hint->c_str() : "");
    } else {
        progress_hint_text.set("");
    }
    progress_hint_shown_tick = now;
}
