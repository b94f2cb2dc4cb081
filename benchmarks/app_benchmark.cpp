// Benchmark of the application's progress dialog as model loops use it:
// - BM_progress_text_and_step: set_progress_bar_text followed by
//   step_progress_bar, the pair a loop calls per record, with the dialog
//   open over a screen of 1,000 objects and hints rotating (goal: at most
//   0.5 ms a pair; the counter "pumps_per_second" at most 4, the window
//   messages pumped at most every 300 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/sys/pump.h"
#include "ui/app/hints.h"
#include "ui/app/progress_functions.h"
#include "ui/framework/progress_dialog.h"
#include "ui/skin_names.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/skin.h"
#include "wm_bench_scene.h"

namespace {


// Counts the pumps: each runs the event queued before it, which queues the
// next.
struct PUMP_COUNTER : EVENT_LISTENER {
    int64_t pumps = 0;
    void on_event(QUEUED_EVENT*) override
    {
        ++pumps;
        queue_event(new QUEUED_EVENT, true);
    }
};

// The default skin from a copy of the built skins in a temporary user
// folder, a screen of boxes, and ten hints.
class SCENE {
public:
    SCENE()
    {
        if (!skins.ready || !load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0))
            return;
        boxes = std::make_unique<wm_bench::BOX_SCENE>();
        for (int i = 0; i < 10; ++i)
            progress_hints.add(new KELM_STRING(("Hint " + std::to_string(i) + ": scouts see more of a player "
                                                "the longer they watch him.")
                                                   .c_str()));
        register_progress_dialog_hooks();
        ready = true;
    }
    ~SCENE()
    {
        close_progress_bar_dialog();
        delete_hint_list();
    }
    SCENE(const SCENE&) = delete;
    SCENE& operator=(const SCENE&) = delete;

    // Declared in this order so the boxes go before the skin they stand on.
    wm_bench::SKIN_COPY skins;
    std::unique_ptr<wm_bench::BOX_SCENE> boxes;
    bool ready = false;
};

void BM_progress_text_and_step(benchmark::State& state)
{
    SCENE scene;
    if (!scene.ready) {
        state.SkipWithError("no skin to load");
        return;
    }
    idle_timeout_ms = 0;
    PUMP_COUNTER counter;
    add_event_listener(&counter);
    queue_event(new QUEUED_EVENT, true);
    open_progress_bar_dialog("Simulating", "Day 1", 1000000, false);
    const uint32_t start = get_tick_count();
    counter.pumps = 0;
    int64_t record = 0;
    for (auto _ : state) {
        set_progress_bar_text(++record % 2 ? "Simulating games of the day" : "Simulating games of the night",
                              false);
        step_progress_bar();
    }
    const uint32_t elapsed = get_tick_count() - start;
    state.counters["pumps_per_second"] = elapsed > 0 ? double(counter.pumps) * 1000.0 / elapsed : 0.0;
    state.SetItemsProcessed(state.iterations());
    remove_event_listener(&counter);
    dispatch_queued_events();
}
BENCHMARK(BM_progress_text_and_step)->Unit(benchmark::kMicrosecond);

}  // namespace
