// The table widget refilling one page as a list panel answers it: a test
// owner of 10,000 records filters them all with a filter of two conditions
// (through table_filter_passes, as every owner does), sorts what passes by a
// numeric sort key, and hands the table one label per cell of a 25-row page
// of four columns.
// - BM_table_refill: the table's step that serves the refill (the owner's
//   filter, sort and cells; goal: at most 16 ms, one frame);
// - BM_table_refill_frame: the whole frame of that refill, the table and
//   its new rows painted on a 1024 x 768 screen (goal: at most 16 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/page_selector.h"
#include "ui/panels/grid_row_capacity.h"
#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_filter_evaluate.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "wm_bench_scene.h"

namespace {

constexpr int32_t record_count = 10000;
constexpr int32_t page_rows = 25;
// These ids tie three places together: the columns set up in TABLE_SCENE, the filter conditions
// and the switch in read_field. A new field needs an entry in each place that uses it, and fill()
// must know how to print it.
constexpr int16_t NAME = 1, RATING = 2, AGE = 3, TEAM = 4;

struct RECORD {
    char name[24];
    char team[8];
    double rating;
    double age;
};

// The return value tells the filter which output was written, the text or the number; the other is
// left untouched. A text result points into the record itself, so it holds only while the records
// vector is neither resized nor destroyed.
int32_t read_field(const void* record, int16_t field_id, uint8_t, const char** text, double* number, void*)
{
    const auto* r = static_cast<const RECORD*>(record);
    switch (field_id) {
    case NAME: *text = r->name; return TABLE_FIELD_TEXT;
    case TEAM: *text = r->team; return TABLE_FIELD_TEXT;
    case RATING: *number = r->rating; return TABLE_FIELD_NUMBER;
    case AGE: *number = r->age; return TABLE_FIELD_NUMBER;
    default: return TABLE_FIELD_UNKNOWN;
    }
}

// The table reaches its owner through an address passed as an integer, so an OWNER must stay where
// it is for as long as a table refers to it.
struct OWNER {
    std::vector<RECORD> records;
    std::vector<int32_t> passing;  // reused: a refill allocates no list
    TABLE_FIELD_READER reader;
    const WM_STYLE_SET* cell_style = nullptr;
    int32_t cells = 0;

    OWNER()
    {
        records.resize(record_count);
        passing.reserve(record_count);
        uint32_t seed = 12345;
        // The comma first advances the seed and then yields its bits 16 to 30, a number from 0 to
        // 32767. The seed starts at a fixed value, so the scenes of one build all get the same
        // records.
        const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
        static const char* const syllables[] = {"ka", "ro", "mi", "ten", "sa", "lo", "be", "dra"};
        for (int32_t i = 0; i < record_count; ++i) {
            RECORD& r = records[size_t(i)];
            std::snprintf(r.name, sizeof r.name, "%s%s%s %d", syllables[next() % 8], syllables[next() % 8],
                          syllables[next() % 8], int(i));
            std::snprintf(r.team, sizeof r.team, "T%02d", int(next() % 30));
            // Ratings are tenths from 0.0 to 79.9, only 800 values for 10,000 records, so equal
            // ratings are certain and the sort in fill() has to break ties. Ages are whole years
            // from 18 to 39.
            r.rating = double(next() % 800) / 10.0;
            r.age = 18 + double(next() % 22);
        }
        reader.read = &read_field;
        reader.report = [](const char*, void*) {};
    }

    // Static because the table takes a plain function; the user value carries the OWNER back in.
    // Events other than a fill are answered with 0 and change nothing.
    static int32_t callback(TABLE* table, int32_t event, int32_t first, int32_t last, intptr_t user, DATA_DEVICE*,
                            WM_MENU*)
    {
        if (event == TABLE_EVENT_FILL)
            reinterpret_cast<OWNER*>(user)->fill(table, first, last);
        return 0;
    }

    // Works on indices into the records, so sorting moves no names. The range first to last counts
    // positions in the sorted result, not rows on the page, and both ends are included.
    void fill(TABLE* table, int32_t first, int32_t last)
    {
        passing.clear();
        for (int32_t i = 0; i < record_count; ++i)
            if (table_filter_passes(table->current_filter, &records[size_t(i)], reader))
                passing.push_back(i);
        // The first sort key alone, in its direction, as the lists sort.
        const TABLE_VIEW_COLUMN* key = table->current_view.get_sort_column(0);
        // The key supplies only the direction; the comparison reads the rating whichever column
        // the key names. Without a key the lowest rating comes first.
        const bool highest_first = key && key->direction == 0;
        std::sort(passing.begin(), passing.end(), [&](int32_t a, int32_t b) {
            const double x = records[size_t(a)].rating, y = records[size_t(b)].rating;
            if (x != y)
                return highest_first ? x > y : x < y;
            // std::sort does not keep equal elements in order, so the index settles ties and a
            // page shows the same records after each refill.
            return a < b;
        });
        const int32_t count = int32_t(passing.size());
        // A short last page is cut here: with 30 passing records and a request for 25 to 49, last
        // becomes 29 and five rows are filled. When nothing passes, last is -1 and the loop below
        // does not run.
        last = std::min(last, count - 1);
        table->set_row_count(count, first, last);
        char text[32];
        for (int32_t p = first; p <= last; ++p) {
            const RECORD& r = records[size_t(passing[size_t(p)])];
            for (int32_t c = 0; c < table->current_view.shown_count(); ++c) {
                // Columns are taken by their place in the current view, so the cells follow the
                // shown order and not the order of the ids.
                const int16_t id = table->current_view.get_shown_column(c)->id;
                if (id == NAME || id == TEAM)
                    std::snprintf(text, sizeof text, "%s", id == NAME ? r.name : r.team);
                else
                    std::snprintf(text, sizeof text, "%.1f", id == RATING ? r.rating : r.age);
                table->set_cell(p, c, new WM_SCRIPT(cell_style, 0, 0, 10, 10, text));
                ++cells;
            }
        }
    }
};

class TABLE_SCENE {
public:
    TABLE_SCENE()
    {
        skin_ready = wm_bench::start_skinned_screen(skin);
        if (!skin_ready)
            return;
        int32_t cached = -1;
        owner.cell_style = get_style_set(nullptr, STYLE_GRID_ENTRY, &wm_skin, &cached);
        // Set before either table is built, because the height worked out below counts on rows of
        // 20 pixels.
        gs_grid_row_height = 20;
        columns[0].init("", "", "Name", NAME, 0, -180, 0, 1, 0, -1, 0);
        columns[1].init("RAT", "Rating", "Rating", RATING, 0, 2, 0, 1, 1, 0, 0);
        columns[2].init("", "", "Age", AGE, 0, 1, 0, 1, 2, -1, 0);
        columns[3].init("TM", "Team", "Team", TEAM, 0, 1, 0, 1, 3, -1, 0);
        TABLE_VIEW catalogue("Default", columns, nullptr);
        // Sized for 25 records a page: the heading and 25 rows under the bar.
        auto* probe = new TABLE(12, 20, 1011, 700, catalogue, &OWNER::callback, reinterpret_cast<intptr_t>(&owner),
                                TABLE_PAGE_SELECTOR | TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_NO_FIRST_FILL,
                                nullptr, nullptr, nullptr);
        // The probe is built only to measure how much height the table spends above and below its
        // grid, which depends on the skin. A table without a grid counts as 0 for both.
        const int32_t above = probe->grid ? probe->grid->y - probe->y : 0;
        const int32_t below = probe->grid ? (probe->y + probe->height) - (probe->grid->y + probe->grid->height) : 0;
        delete probe;
        // The bottom edge leaves the grid 26 rows of 20 pixels plus 10 to spare. If the probe
        // measured 60 above and 30 below, it would be 20 + 60 + 520 + 10 + 30 - 1 = 639.
        table = new TABLE(12, 20, 1011, int16_t(20 + above + 26 * 20 + 10 + below - 1), catalogue, &OWNER::callback,
                          reinterpret_cast<intptr_t>(&owner), TABLE_PAGE_SELECTOR | TABLE_VIEW_MENU | TABLE_FILTER_MENU,
                          nullptr, nullptr, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(table, false);
        // Two conditions: the name contains "ka", and the age is at least 21.
        TABLE_FILTER filter;
        TABLE_FILTER_CONDITION condition;
        condition.field_id = NAME;
        condition.type = TABLE_OPERATOR_CONTAINS;
        // The names are all lower case, so this matches only if the comparison ignores case. About
        // a third of the names hold the syllable and 19 of 22 ages pass the second condition, so
        // roughly 2,850 records should remain.
        condition.text.set("KA");
        condition.enabled = 1;
        filter.add_condition(condition);
        // The same object is filled in again for the second condition; enabled keeps its 1 from
        // the first.
        condition.field_id = AGE;
        condition.type = TABLE_OPERATOR_IS_AT_LEAST;
        condition.text.set("");
        condition.first_value = 21;
        filter.add_condition(condition);
        table->set_filter(filter);
        wm_invalidate_all(nullptr);
        // One frame runs here, ahead of the timed loops, so the first painting is not measured.
        wm_monitor(wm_page_manager);
    }
    // The table leaves its area before the window manager shuts down, and the owner it calls back
    // is a member, destroyed only after this body. The pointer is null when the skin did not load.
    ~TABLE_SCENE()
    {
        if (table)
            wm_areas[WM_AREA_CONTENT]->remove_child(table, true, false);
        wm_shutdown();
        wm_destroy_page_manager();
        shutdown_font_system();
    }
    TABLE_SCENE(const TABLE_SCENE&) = delete;
    TABLE_SCENE& operator=(const TABLE_SCENE&) = delete;

    // Empty when the scene is as the figures assume.
    const char* problem() const
    {
        // This check must stay first: without the skin the constructor returned before making the
        // table, and the checks below dereference it.
        if (!skin_ready)
            return "the default skin did not load";
        if (table->records_per_page() != page_rows)
            return "the page does not hold 25 records";
        // Far more than the 50 records that pages 1 and 2 need, so both pages are full.
        if (table->row_count < 1000)
            return "too few records pass the filter";
        if (table->grid->row_count != page_rows + 1)
            return "the page was not filled";
        return nullptr;
    }

    wm_bench::SKIN_COPY skin;
    bool skin_ready = false;
    TABLE_VIEW_COLUMN columns[5];
    OWNER owner;
    TABLE* table = nullptr;
};

// Pages 1 and 2 in turn, so that each refill places other records.
void next_page(TABLE* table)
{
    // Any page other than 1 leads back to 1. Page 2 starts at position 25 of the sorted result.
    table->page_selector->set_current_page(table->page_selector->get_current_page() == 1 ? 2 : 1);
    table->request_rebuild();
}

// Calls the table's own step directly, so the page manager's frame is left out of the figure.
void BM_table_refill(benchmark::State& state)
{
    TABLE_SCENE scene;
    if (const char* problem = scene.problem()) {
        state.SkipWithError(problem);
        return;
    }
    for (auto _ : state) {
        next_page(scene.table);
        scene.table->monitor();
    }
    state.counters["passing"] = double(scene.table->row_count);
    // Counts the records filtered, not the rows shown, since each refill runs the filter over all
    // of them.
    state.SetItemsProcessed(state.iterations() * record_count);
}
BENCHMARK(BM_table_refill)->Unit(benchmark::kMillisecond);

void BM_table_refill_frame(benchmark::State& state)
{
    TABLE_SCENE scene;
    if (const char* problem = scene.problem()) {
        state.SkipWithError(problem);
        return;
    }
    for (auto _ : state) {
        next_page(scene.table);
        wm_monitor(wm_page_manager);
    }
    // Checked once after the loop, so the test costs no measured time; the heading is the extra
    // row.
    if (scene.table->grid->row_count != page_rows + 1)
        state.SkipWithError("a refill left the page short");
}
BENCHMARK(BM_table_refill_frame)->Unit(benchmark::kMillisecond);

}  // namespace
