// Benchmarks of the window manager on a 1024 x 768 screen image without a
// window (presenting is the platform benchmark's business):
// - BM_wm_monitor: one frame over 1,000 objects in the content area, one of
//   them invalidated per frame (goal: at most 0.2 ms);
// - BM_wm_redraw_all: the whole screen of those objects repainted (goal: at
//   most 8 ms);
// - BM_load_skin_from_cache: the default skin loaded from its skin.bin (goal:
//   at most 50 ms);
// - BM_load_skin_from_text: the default skin built from its text files, the
//   writing of its skin.bin included (reported);
// - BM_grid_fill: a grid filled with 8,192 rows of five label cells (goal: at
//   most 150 ms);
// - BM_grid_wheel_frame: one frame of that grid scrolled by a wheel notch
//   (goal: at most 2 ms; only the visible rows are painted and monitored);
// - BM_progress_bar_set_position_now: a long loop's step of a progress bar
//   over those objects, drawn now: the bar and what lies under it painted,
//   the window pumped once a second (goal: at most 0.5 ms);
// - BM_progress_dialog_set_position_now: the same step of the bar of the
//   application's progress dialog (message line, hint box, cancel button)
//   standing over those objects (goal: at most 0.5 ms);
// - BM_text_box_type_at_end: one frame in which a character is typed at the
//   end of a 32,000-character multi-line text box, the whole text laid out
//   again (goal: at most 5 ms);
// - BM_html_standings_page: a generated standings-like report page of 300
//   rows and 12 columns parsed, styled and laid out into the HTML view's
//   widgets (goal: at most 30 ms).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "platform/sys/presentation.h"
#include "ui/framework/progress_dialog.h"
#include "ui/html/html_layout.h"
#include "ui/html/html_parser.h"
#include "ui/html/html_view.h"
#include "ui/framework/text_box.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/progress_bar.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "wm_bench_scene.h"

namespace {

using wm_bench::BOX_SCENE;
using wm_bench::SKIN_COPY;
using wm_bench::object_count;

void BM_wm_monitor(benchmark::State& state)
{
    BOX_SCENE scene;
    int32_t next = 0;
    for (auto _ : state) {
        scene.boxes[next]->show(false);
        next = (next + 37) % object_count;
        benchmark::DoNotOptimize(wm_monitor(wm_page_manager));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_wm_monitor)->Unit(benchmark::kMicrosecond);

void BM_wm_redraw_all(benchmark::State& state)
{
    BOX_SCENE scene;
    for (auto _ : state) {
        wm_redraw_all();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_wm_redraw_all)->Unit(benchmark::kMillisecond);

void present_nothing(int16_t) {}

void BM_progress_bar_set_position_now(benchmark::State& state)
{
    start_font_system();
    BOX_SCENE scene;
    // The bar stands over the boxes as a progress dialog's bar would.
    auto* bar = new WM_PROGRESS_BAR(300, 370, 424, 28, 1000, 0xFF1B2A41u, 0xFFFFFFFFu, 0xFF3C8D5Au);
    wm_add_popup(bar, wm_areas[WM_AREA_CONTENT], false);
    wm_present = &present_nothing;
    int32_t position = 0;
    for (auto _ : state) {
        position = (position + 1) % 1001;
        bar->set_position(true, position);
    }
    wm_present = &present_screen;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_progress_bar_set_position_now)->Unit(benchmark::kMicrosecond);

void BM_progress_dialog_set_position_now(benchmark::State& state)
{
    start_font_system();
    BOX_SCENE scene;
    wm_present = &present_nothing;
    auto* dialog = new DUVA_PROGRESS_BAR_DIALOG(nullptr, 400, 260, "SAVING THE LEAGUE", "Writing players...",
                                                "A scout sees more the longer he watches.", 1000, nullptr, nullptr,
                                                true);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    int32_t position = 0;
    for (auto _ : state) {
        position = (position + 1) % 1001;
        dialog->bar->set_position(true, position);
    }
    wm_present = &present_screen;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_progress_dialog_set_position_now)->Unit(benchmark::kMicrosecond);


void BM_load_skin_from_cache(benchmark::State& state)
{
    SKIN_COPY copy;
    if (!copy.ready || !load_skin(SKIN_DUVA_DEFAULT, 0, true, nullptr, 0)) {
        state.SkipWithError("no skin to load");
        return;
    }
    for (auto _ : state) {
        if (!load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0)) {
            state.SkipWithError("the skin did not load");
            break;
        }
    }
}
BENCHMARK(BM_load_skin_from_cache)->Unit(benchmark::kMillisecond);

void BM_load_skin_from_text(benchmark::State& state)
{
    SKIN_COPY copy;
    if (!copy.ready) {
        state.SkipWithError("no skin to load");
        return;
    }
    for (auto _ : state) {
        if (!load_skin(SKIN_DUVA_DEFAULT, 0, true, nullptr, 0)) {
            state.SkipWithError("the skin did not load");
            break;
        }
    }
}
BENCHMARK(BM_load_skin_from_text)->Unit(benchmark::kMillisecond);

// The grid of the two grid benchmarks: 1000 x 640 pixels in the content
// area, five columns, rows of the style's height.
constexpr int32_t grid_rows = 8192;
constexpr int32_t grid_columns = 5;

class GRID_SCENE {
public:
    GRID_SCENE()
    {
        start_font_system();
        screen_image.set_size(1024, 768);
        screen_image.reset_clip();
        screen_pointer = &screen_image;
        wm_init_page_manager();
        wm_grid_default_row_limit = grid_rows;
        wm_wheel_factor = 2.0f;
        style.bg_colour = 0xFF1E2B3Cu;
        style.fg_colour = 0xFFFFFFFFu;
        style.ssef_flags = SSEF_GRID_TYPE_LINES | SSEF_GRID_TWO_TONE;
        style.shading_flags = 15;  // square bands, as tables have
        style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 2;
        cell_style.bg_colour = 0;
        cell_style.fg_colour = 0xFFFFFFFFu;
        cell_style.shading_type = 0;
        texts.resize(size_t(grid_rows) * grid_columns * text_size);
        for (int32_t r = 0; r < grid_rows; ++r)
            for (int32_t c = 0; c < grid_columns; ++c)
                std::snprintf(text(r, c), text_size, "%s %d", names[c], r + 1);
    }
    ~GRID_SCENE()
    {
        wm_shutdown();
        wm_destroy_page_manager();
    }
    GRID_SCENE(const GRID_SCENE&) = delete;
    GRID_SCENE& operator=(const GRID_SCENE&) = delete;

    WM_GRID* make_grid()
    {
        auto* grid = new WM_GRID(12, 70, 1011, 709, 0, grid_columns, nullptr, &style, &style, nullptr, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(grid, false);
        return grid;
    }
    // False when the grid refused a cell.
    bool fill(WM_GRID* grid)
    {
        for (int32_t r = 0; r < grid_rows; ++r)
            for (int32_t c = 0; c < grid_columns; ++c)
                if (grid->add_text_cell(c, r, &cell_style, text(r, c)) == nullptr)
                    return false;
        return true;
    }

    WM_STYLE_SET style;
    WM_STYLE_SET cell_style;
    static constexpr const char* names[grid_columns] = {"Player", "Team", "Position", "Games", "Average"};
    static constexpr size_t text_size = 24;
    char* text(int32_t r, int32_t c) { return &texts[(size_t(r) * grid_columns + size_t(c)) * text_size]; }
    std::vector<char> texts;  // made before the timing starts
};

void BM_grid_fill(benchmark::State& state)
{
    GRID_SCENE scene;
    for (auto _ : state) {
        WM_GRID* grid = scene.make_grid();
        if (!scene.fill(grid)) {
            state.SkipWithError("the grid refused a cell");
            break;
        }
        state.PauseTiming();
        wm_areas[WM_AREA_CONTENT]->remove_child(grid, true, false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * grid_rows * grid_columns);
}
BENCHMARK(BM_grid_fill)->Unit(benchmark::kMillisecond);

void BM_grid_wheel_frame(benchmark::State& state)
{
    GRID_SCENE scene;
    WM_GRID* grid = scene.make_grid();
    if (!scene.fill(grid)) {
        state.SkipWithError("the grid refused a cell");
        return;
    }
    wm_invalidate_all(nullptr);
    mouse_x = 500;
    mouse_y = 300;
    wm_monitor(wm_page_manager);
    wm_monitor(wm_page_manager);
    if (grid->scroll_bar == nullptr) {
        state.SkipWithError("the grid made no scroll bar");
        return;
    }
    // Down a notch and back up, so that every frame scrolls and repaints.
    int32_t notch = -1;
    for (auto _ : state) {
        wheel_steps = notch;
        notch = -notch;
        benchmark::DoNotOptimize(wm_monitor(wm_page_manager));
    }
    if (grid->scroll_maximum() - grid->scroll_value() > 2 * grid->wheel_step())
        state.SkipWithError("the wheel did not move the grid back and forth");
}
BENCHMARK(BM_grid_wheel_frame)->Unit(benchmark::kMillisecond);

// 400 lines of 79 characters and a line feed: words of three to nine
// letters, as an editor holds them.
std::string text_of_32000_characters()
{
    std::string text;
    uint32_t seed = 12345;
    std::string line;
    while (text.size() < 32000) {
        seed = seed * 1103515245u + 12345u;
        const int32_t letters = 3 + int32_t(seed >> 16) % 7;
        if (int32_t(line.size()) + letters + 1 > 79) {
            line.resize(79, ' ');
            text += line;
            text += '\n';
            line.clear();
        }
        line.append(std::size_t(letters), char('a' + int32_t(seed >> 8) % 26));
        line += ' ';
    }
    text.resize(32000);
    return text;
}

void BM_text_box_type_at_end(benchmark::State& state)
{
    SKIN_COPY copy;
    if (!copy.ready || !load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0)) {
        state.SkipWithError("no skin to load");
        return;
    }
    screen_image.set_size(1024, 768);
    screen_image.reset_clip();
    screen_pointer = &screen_image;
    wm_init_page_manager();
    const std::string text = text_of_32000_characters();
    auto* box = new TEXT_BOX_BASE(&wm_skin, 100, 100, 739, 579, text.c_str(), 0, nullptr,
                                  TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE, "HTML_INPUT",
                                  nullptr, nullptr, 0);
    wm_areas[WM_AREA_CONTENT]->add_child(box, false);
    wm_monitor(wm_page_manager);
    box->take_focus();
    // The focus selected the text: the caret alone stays, at the end.
    box->clear_selection();
    last_key = -1;
    // Room for the character typed.
    box->maximum_length = int32_t(text.size()) + 1;
    wm_monitor(wm_page_manager);
    for (auto _ : state) {
        queue_typed_char('x');
        wm_monitor(wm_page_manager);
        state.PauseTiming();
        if (box->text.size() != text.size() + 1) {
            state.SkipWithError("the character was not typed");
            break;
        }
        last_key = VK_BACK;
        wm_monitor(wm_page_manager);
        state.ResumeTiming();
    }
    if (box->text != text)
        state.SkipWithError("Backspace did not take the character back");
    wm_shutdown();
    wm_destroy_page_manager();
}
BENCHMARK(BM_text_box_type_at_end)->Unit(benchmark::kMillisecond);

// A standings-like page as the report set writes one: a styled table with
// a sortable header row, team links and number cells.
std::string standings_page(int32_t rows, int32_t columns)
{
    std::string page =
        "<html><head><title>Standings</title><style>table.data { border: solid 1px #405060 } "
        "tr.title { background-color: #2E4A6B; color: #FFFFFF } tr.alt { background-color: #EEF2F7 } "
        "td.total { font-weight: bold } td { border-bottom: solid 1px #C0C8D0; padding: 2px 4px }</style></head>"
        "<body><h3>League Standings</h3><table class=\"data\" width=\"100%\" cellpadding=\"2\"><tr class=\"title\">";
    for (int32_t c = 0; c < columns; ++c)
        page += "<th><span class=\"hsn\">Col " + std::to_string(c + 1) + "</span></th>";
    page += "</tr>";
    for (int32_t r = 0; r < rows; ++r) {
        page += r % 2 ? "<tr class=\"alt\">" : "<tr>";
        page += "<td><a href=\"../teams/team_" + std::to_string(r + 1) + ".html\">Team Name " +
                std::to_string(r + 1) + "</a></td>";
        for (int32_t c = 1; c < columns; ++c)
            page += std::string("<td align=\"right\"") + (c == columns - 1 ? " class=\"total\"" : "") + ">" +
                    std::to_string((r * 7 + c * 13) % 1000) + (c == 5 ? " &amp; .500" : "") + "</td>";
        page += "</tr>";
    }
    return page + "</table></body></html>";
}

void BM_html_standings_page(benchmark::State& state)
{
    SKIN_COPY skin;
    screen_image.set_size(1024, 768);
    screen_image.reset_clip();
    screen_pointer = &screen_image;
    if (!skin.ready || !load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0)) {
        state.SkipWithError("the default skin did not load");
        return;
    }
    resolve_html_fonts();
    const std::string page = standings_page(300, 12);
    HTML_VIEW view;
    view.content_width = 1000;
    int32_t widgets = 0;
    for (auto _ : state) {
        std::vector<char> bytes(page.begin(), page.end());
        bytes.push_back(0);
        HTML_PARSER parser(&view);
        parser.tokenize(bytes.data(), int64_t(page.size()));
        auto* container = new WM_SCRIPT("", 0, 0, 1023, 767, 255, -1, -1, 0, 0, true, 0);
        lay_out_page(parser.body, &view, container);
        widgets = container->children.count();
        state.PauseTiming();
        parser.reset();  // the tree first: it points at the widgets
        delete container;
        view.rules.clear();
        state.ResumeTiming();
    }
    if (widgets < 300 * 12)
        state.SkipWithError("the page made too few widgets");
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_html_standings_page)->Unit(benchmark::kMillisecond);

}  // namespace
