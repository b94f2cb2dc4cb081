// The application's one progress dialog as model loops reach it through the
// platform's progress calls: reopening, the bar's range, the hints, the
// 300 ms pump and server mode.

#include "ui/app/progress_functions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/text/text_engine.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/font.h"
#include "platform/kelm_string.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"
#include "ui/app/app_settings.h"
#include "ui/app/hints.h"
#include "ui/framework/progress_dialog.h"
#include "ui/framework/text_box.h"
#include "ui/wm/progress_bar.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

// Counts the message pumps: each pump runs the one event queued before it,
// and that event queues the next.
struct PUMP_COUNTER : EVENT_LISTENER {
    std::vector<uint32_t> ticks;
    void on_event(QUEUED_EVENT*) override
    {
        ticks.push_back(get_tick_count());
        queue_event(new QUEUED_EVENT, true);
    }
};

class ProgressFunctions : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_user_folders("progress_functions");
        ASSERT_FALSE(root.empty());
        start_font_system();
        ASSERT_TRUE(load_current_skin());
        saved_hooks = registered_progress_dialog_hooks();
        register_progress_dialog_hooks();
        WM_TEST_BENCH::step_clock(0);
        // The last pump lies long before the bench clock's start.
        last_pump_tick = 0;
        delete_hint_list();
        progress_hint_shown_tick = 0;
    }
    void TearDown() override
    {
        close_progress_bar_dialog();
        set_progress_dialog_hooks(saved_hooks);
        wm_progress_bar_pump = &pump_messages;
        text_engine_load_progress = nullptr;
        delete_hint_list();
        server_mode_no_display = false;
        shutdown_font_system();
        fs::remove_all(root);
    }
    static void add_hint(const char* text) { progress_hints.add(new KELM_STRING(text)); }
    static WM_PROGRESS_BAR* bar() { return progress_bar_dialog ? progress_bar_dialog->bar : nullptr; }

    SKIN_STATE_GUARD guard;
    WM_TEST_BENCH bench;
    fs::path root;
    PROGRESS_DIALOG_HOOKS saved_hooks;
};

TEST_F(ProgressFunctions, ReopeningKeepsTheOneDialogWithItsBarAt0OfTheNewSteps)
{
    open_progress_bar_dialog("Saving league", "Writing players", 10, true);
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    ASSERT_NE(dialog, nullptr);
    set_progress_bar_text("Writing teams", true);
    step_progress_bar();
    EXPECT_EQ(bar()->position, 2);

    open_progress_bar_dialog("Loading league", "Reading players", 40, false);
    EXPECT_EQ(progress_bar_dialog, dialog);
    EXPECT_EQ(wm_state.popups.count(), 1);
    EXPECT_STREQ(dialog->get_title(), "LOADING LEAGUE");
    EXPECT_STREQ(dialog->message_label->get_text(), "Reading players");
    EXPECT_EQ(bar()->maximum, 40);
    EXPECT_EQ(bar()->position, 0);
    EXPECT_NE(dialog->cancel_button, nullptr) << "the first opening's cancel button stays";
}

// The bar keeps its position inside 0..maximum whatever a caller asks.
TEST_F(ProgressFunctions, TheBarStaysWithinItsRange)
{
    open_progress_bar_dialog("Export", "Teams", 10, false);
    ASSERT_NE(bar(), nullptr);
    struct CASE {
        const char* what;
        void (*act)();
        int32_t position, maximum;
    };
    const CASE cases[] = {
        {"position 4", [] { set_progress_bar_position(4); }, 4, 10},
        {"above the maximum: kept", [] { set_progress_bar_position(11); }, 4, 10},
        {"below 0: kept", [] { set_progress_bar_position(-1); }, 4, 10},
        {"step to 10", [] { set_progress_bar_step(10); }, 10, 10},
        {"step outside: kept", [] { set_progress_bar_step(12); }, 10, 10},
        {"advance at the maximum", [] { advance_progress_bar(); }, 10, 10},
        {"step at the maximum", [] { step_progress_bar(); }, 10, 10},
        {"smaller maximum pulls the position down", [] { set_progress_bar_maximum(6); }, 6, 6},
        {"negative maximum ignored", [] { set_progress_bar_maximum(-3); }, 6, 6},
        {"larger maximum keeps the position", [] { set_progress_bar_maximum(20); }, 6, 20},
        {"advance", [] { advance_progress_bar(); }, 7, 20},
        {"text with advance", [] { set_progress_bar_text("Players", true); }, 8, 20},
        {"text without", [] { set_progress_bar_text("Staff", false); }, 8, 20},
        {"position 0", [] { set_progress_bar_position(0); }, 0, 20},
    };
    for (const CASE& c : cases) {
        c.act();
        EXPECT_EQ(bar()->position, c.position) << c.what;
        EXPECT_EQ(bar()->maximum, c.maximum) << c.what;
    }
    EXPECT_STREQ(progress_bar_dialog->message_label->get_text(), "Staff");
}

// The hint box shows the current hint; a hint of n characters stays 90 ms
// per character before the next update brings the next one.
TEST_F(ProgressFunctions, TheUpdatesRotateTheHints)
{
    add_hint("Twenty characters!!!");
    add_hint("The second hint.");
    BENCH_CLOCK::now_ms += 1;
    open_progress_bar_dialog("Saving", "Players", 100, false);
    ASSERT_NE(progress_bar_dialog, nullptr);
    EXPECT_STREQ(progress_bar_dialog->get_hint_text(), "Twenty characters!!!") << "the first hint at once";
    const uint32_t shown = BENCH_CLOCK::now_ms;

    struct CASE {
        uint32_t at;  // ms after the first hint came up
        void (*act)();
        const char* hint;
    };
    const CASE cases[] = {
        {1000, [] { step_progress_bar(); }, "Twenty characters!!!"},
        {1800, [] { set_progress_bar_text("Teams", false); }, "Twenty characters!!!"},
        {1801, [] { set_progress_bar_position(5); }, "Twenty characters!!!"},  // the setters show no hint
        {1802, [] { set_progress_bar_step(6); }, "The second hint."},
    };
    for (const CASE& c : cases) {
        BENCH_CLOCK::now_ms = shown + c.at;
        c.act();
        EXPECT_STREQ(progress_bar_dialog->get_hint_text(), c.hint) << c.at;
    }
}

// A loop reporting every record pumps the window at most every 300 ms:
// only opening, the text and the step pump, the bar's own drawing included.
TEST_F(ProgressFunctions, TenThousandStepsPumpAtMostEvery300Milliseconds)
{
    PUMP_COUNTER counter;
    add_event_listener(&counter);
    queue_event(new QUEUED_EVENT, true);
    open_progress_bar_dialog("Simulating", "Day 1", 10000, false);
    ASSERT_NE(progress_bar_dialog, nullptr);
    const size_t after_open = counter.ticks.size();
    EXPECT_EQ(after_open, 1u) << "opening pumps";

    const uint32_t start = BENCH_CLOCK::now_ms;
    for (int32_t i = 0; i < 10000; ++i) {
        BENCH_CLOCK::now_ms += 1;
        if (i % 2 == 0)
            set_progress_bar_text("Simulating games", false);
        step_progress_bar();
    }
    const uint32_t span = BENCH_CLOCK::now_ms - start;
    for (size_t i = 1; i < counter.ticks.size(); ++i)
        EXPECT_GT(counter.ticks[i] - counter.ticks[i - 1], 300u) << "pump " << i;
    EXPECT_GE(counter.ticks.size(), size_t(span / 301)) << "the window is kept alive";
    EXPECT_LE(counter.ticks.size(), size_t(span / 300 + 1));
    EXPECT_EQ(bar()->position, 10000);

    // The position setters never pump.
    const size_t pumps = counter.ticks.size();
    for (int32_t i = 0; i < 1000; ++i) {
        BENCH_CLOCK::now_ms += 1;
        set_progress_bar_step(i);
        set_progress_bar_position(i);
        advance_progress_bar();
        set_progress_bar_maximum(10000 - i);
    }
    EXPECT_EQ(counter.ticks.size(), pumps);
    remove_event_listener(&counter);
    dispatch_queued_events();
}

// Reading a large text database under the dialog keeps the window alive by
// the same rule: the reader reports every element, and the hook pumps.
TEST_F(ProgressFunctions, ATextDatabaseLoadPumpsAtMostEvery300Milliseconds)
{
    ASSERT_NE(text_engine_load_progress, nullptr) << "registered with the progress hooks";
    {
        std::ofstream out(root / "english.xml", std::ios::binary);
        out << "<TEXT_FILE fileversion=\"1\">\n";
        for (int32_t c = 0; c < 40; ++c) {
            out << "<CAT id=\"" << 10 + c << "\">\n";
            for (int32_t t = 0; t < 50; ++t)
                out << "<OBJ id=\"" << t << "\" text=\"line\"><COND id=\"7\" value=\"20\"/></OBJ>\n";
            out << "</CAT>\n";
        }
        out << "</TEXT_FILE>\n";
    }
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.string().c_str()));
    PUMP_COUNTER counter;
    add_event_listener(&counter);
    queue_event(new QUEUED_EVENT, true);
    open_progress_bar_dialog("Loading", "Loading default text file", 10, false);
    ASSERT_EQ(counter.ticks.size(), 1u) << "opening pumps";
    // Every reading of the clock moves it on by a millisecond.
    WM_TEST_BENCH::step_clock(1);
    const uint32_t start = BENCH_CLOCK::now_ms;
    TEXT_ENGINE engine;
    ASSERT_TRUE(engine.load_from_folder(&folder));
    const uint32_t span = BENCH_CLOCK::now_ms - start;
    WM_TEST_BENCH::step_clock(0);
    EXPECT_EQ(engine.count_texts(), 2000);
    EXPECT_GE(span, 4000u) << "the hook read the clock at every element";
    EXPECT_GE(counter.ticks.size() - 1, size_t(span / 302)) << "the window is kept alive";
    for (size_t i = 1; i < counter.ticks.size(); ++i)
        EXPECT_GT(counter.ticks[i] - counter.ticks[i - 1], 300u) << "pump " << i;
    remove_event_listener(&counter);
    dispatch_queued_events();
}

// Server mode has no display: nothing opens and every other call does
// nothing, as without a dialog.
TEST_F(ProgressFunctions, WithoutADisplayOrADialogEveryCallIsHarmless)
{
    for (bool server : {true, false}) {
        SCOPED_TRACE(server ? "server mode" : "no dialog");
        server_mode_no_display = server;
        if (server)
            open_progress_bar_dialog("Saving", "Players", 10, true);
        set_progress_bar_text("Teams", true);
        step_progress_bar();
        set_progress_bar_step(3);
        set_progress_bar_position(3);
        advance_progress_bar();
        set_progress_bar_maximum(2);
        EXPECT_FALSE(progress_dialog_cancelled());
        clear_progress_bar_hints();
        close_progress_bar_dialog();
        EXPECT_EQ(progress_bar_dialog, nullptr);
        EXPECT_EQ(wm_state.popups.count(), 0);
    }
}

}  // namespace
