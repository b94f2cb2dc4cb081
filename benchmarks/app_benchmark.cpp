// Benchmark of the application's progress dialog as model loops use it:
// - BM_progress_text_and_step: set_progress_bar_text followed by
//   step_progress_bar, the pair a loop calls per record, with the dialog
//   open over a screen of 1,000 objects and hints rotating (goal: at most
//   0.5 ms a pair; the counter "pumps_per_second" at most 4, the window
//   messages pumped at most every 300 ms).

#include <benchmark/benchmark.h>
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

namespace {

constexpr int32_t object_count = 1000;

class FILLED_BOX : public WM_SCREEN_OBJECT {
public:
    FILLED_BOX(int32_t left, int32_t top, int32_t box_width, int32_t box_height, uint32_t fill_colour)
        : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), fill(fill_colour)
    {
        x = int16_t(left);
        y = int16_t(top);
        width = int16_t(box_width);
        height = int16_t(box_height);
    }
    void paint() override { screen_pointer->fill_rectangle(x, y, x + width - 1, y + height - 1, fill, false); }

    uint32_t fill;
};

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
        start_font_system();
        FOLDER fonts;
        if (!fonts.set_path("$FONTDATA"))
            return;
        const std::filesystem::path made = std::filesystem::path(fonts.path).parent_path() / "skins";
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_app_bench_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        root = pattern;
        std::error_code error;
        std::filesystem::copy(made, root / "skins", std::filesystem::copy_options::recursive, error);
        FOLDER folder;
        if (error || !folder.set_path_if_exists(root.c_str()))
            return;
        add_path_macro("$MYCUSTDATA", &folder);
        if (!load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0))
            return;
        screen_image.set_size(1024, 768);
        screen_image.reset_clip();
        screen_pointer = &screen_image;
        wm_init_page_manager();
        wm_areas[WM_AREA_CONTENT]->add_child(new FILLED_BOX(0, 0, 1024, 768, 0xFFF4F1EAu), false);
        for (int32_t i = 0; i < object_count; ++i)
            wm_areas[WM_AREA_CONTENT]->add_child(new FILLED_BOX((i % 40) * 25 + 12, (i / 40) * 30 + 10, 24, 28,
                                                                0xFF000000u | uint32_t(i * 2654435761u >> 8)),
                                                 false);
        wm_invalidate_all(nullptr);
        wm_monitor(wm_page_manager);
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
        wm_shutdown();
        wm_destroy_page_manager();
        wm_skin.reset();
        if (!root.empty())
            std::filesystem::remove_all(root);
    }
    SCENE(const SCENE&) = delete;
    SCENE& operator=(const SCENE&) = delete;

    bool ready = false;
    std::filesystem::path root;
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
