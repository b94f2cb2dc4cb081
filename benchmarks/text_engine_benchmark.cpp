// The text engine on a text database the size of the one a league plays
// with: 653 categories numbered between 10 and 749, 29,600 texts (854 in
// the largest category), 20,000 conditions and no exclusions, generated into
// a temporary folder and removed afterwards.
// BM_load_text_database: reading it (goal: at most 150 ms).
// BM_get_category_text: one request of the largest category, half of whose
// texts carry a condition on the game, about a game (goal: at most 5 us, no
// heap allocation beyond the result ring's first growth; "allocs" counts
// operator new, "heap_calls" every malloc and realloc).
#include <benchmark/benchmark.h>


#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/text/text_engine.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

// Every malloc and realloc of the program (KELM_STRING grows with realloc).
static std::atomic<int64_t> heap_calls{0};
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_realloc(void* pointer, size_t size);
extern "C" void* malloc(size_t size)
{
    heap_calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* realloc(void* pointer, size_t size)
{
    heap_calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

namespace {

constexpr int CATEGORIES = 653;
constexpr int TEXTS = 29600;
constexpr int CONDITIONS = 20000;
constexpr int LARGEST = 854;

const char* const SENTENCES[] = {
    "[%game batter] takes a big swing with [%game outs word] in the [%game inning order].",
    "The count is [%game balls]-[%game strikes] as [%game pitcher] looks in for the sign.",
    "Here is the pitch, [%game balls long word] and [%game strikes long word] on him.",
    "[%game pitcher] comes set with the [%game runners], [%game outs long word].",
    "A quiet moment in the ballpark as [%game batter] steps out.",
    "[%game teamab] trail by [%game run differential trail] in the [%game inning order long].",
};

struct GENERATED {
    fs::path folder;
    int32_t largest_id = 0;
};

// The file once per program run.
const GENERATED& generated_database()
{
    static GENERATED made;
    if (!made.folder.empty())
        return made;
    made.folder = scratch_folder("text_engine_benchmark");
    fs::create_directories(made.folder);
    std::ofstream out(made.folder / "english.xml", std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEXT_FILE fileversion=\"benchmark\">\n";
    std::vector<int32_t> ids;
    for (int k = 0; k < CATEGORIES; ++k)
        ids.push_back(10 + int32_t(int64_t(k) * 740 / CATEGORIES));
    for (int32_t id : ids)
        if (id >= 200 && !TEXT_CATEGORY::is_indexed_id(id) && !made.largest_id)
            made.largest_id = id;
    // The texts of the other categories spread evenly over them.
    const int base = (TEXTS - LARGEST) / (CATEGORIES - 1);
    const int remainder = (TEXTS - LARGEST) % (CATEGORIES - 1);
    int conditions_left = CONDITIONS - LARGEST / 2;
    int text_id = 1;
    int other = 0;
    for (int k = 0; k < CATEGORIES; ++k) {
        const int32_t id = ids[size_t(k)];
        const bool largest = id == made.largest_id;
        const int count = largest ? LARGEST : base + (other++ < remainder ? 1 : 0);
        out << "<CAT id=\"" << id << "\">\n";
        for (int t = 0; t < count; ++t, ++text_id) {
            out << "<OBJ id=\"" << text_id << "\" text=\"" << SENTENCES[text_id % 6] << "\"";
            if (t % 20 == 7)
                out << " usage_chance_for_game=\"50\"";
            out << ">";
            if (largest ? t % 2 == 0 : conditions_left-- > 0)
                out << "<COND id=\"60\" value=\"" << t % 4 << "\"/>";
            out << "</OBJ>\n";
        }
        out << "</CAT>\n";
    }
    out << "</TEXT_FILE>\n";
    return made;
}

void BM_load_text_database(benchmark::State& state)
{
    const GENERATED& made = generated_database();
    FOLDER folder;
    if (!folder.set_path_if_exists(made.folder.string().c_str())) {
        state.SkipWithError("no folder");
        return;
    }
    TEXT_ENGINE engine;
    for (auto _ : state) {
        if (!engine.load_from_folder(&folder)) {
            state.SkipWithError("the generated file did not load");
            return;
        }
    }
    state.counters["categories"] = double(engine.categories.count);
    state.counters["texts"] = double(engine.count_texts());
    int64_t conditions = 0;
    for (int32_t c = 0; c < engine.categories.count; ++c) {
        auto* category = static_cast<TEXT_CATEGORY*>(engine.categories.data[c]);
        for (int32_t t = 0; t < category->texts.count; ++t) {
            auto* object = static_cast<TEXT_OBJECT*>(category->texts.data[t]);
            conditions += object->conditions ? object->conditions->count : 0;
        }
    }
    state.counters["conditions"] = double(conditions);
}
BENCHMARK(BM_load_text_database)->Unit(benchmark::kMillisecond);

void BM_get_category_text(benchmark::State& state)
{
    const GENERATED& made = generated_database();
    FOLDER folder;
    TEXT_ENGINE engine;
    if (!folder.set_path_if_exists(made.folder.string().c_str()) || !engine.load_from_folder(&folder)) {
        state.SkipWithError("the generated file did not load");
        return;
    }
    text_engine = &engine;
    duva_srand(7);
    engine.reset_for_game();
    GAME game;
    SCHEDULED_GAME scheduled;
    scheduled.innings = 5;
    game.scheduled_game = &scheduled;
    // The count moves with every request (the new batter's clearing of the
    // marks is BM_clear_period1_marks).
    int64_t n = 0;
    auto request = [&] {
        game.balls = int16_t(n % 4);
        game.outs = int16_t((n / 4) % 3);
        benchmark::DoNotOptimize(engine.get_category_text(made.largest_id, &game, OBJECT_KIND_GAME).c_str());
        ++n;
    };
    for (int i = 0; i < 4000; ++i)
        request();
    const int64_t before = allocations.load();
    const int64_t heap_before = heap_calls.load();
    for (auto _ : state)
        request();
    state.counters["allocs"] = double(allocations.load() - before);
    state.counters["heap_calls"] = double(heap_calls.load() - heap_before);
    const TEXT_CATEGORY* category = engine.find_category(made.largest_id);
    state.counters["failures"] = double(category->failures);
    state.counters["texts"] = double(category->texts.count);
    state.counters["looked_at"] = double(category->examined) / double(category->requests);
    text_engine = nullptr;
}
BENCHMARK(BM_get_category_text);

// A new batter in a watched game: every text's plate-appearance mark.
void BM_clear_period1_marks(benchmark::State& state)
{
    const GENERATED& made = generated_database();
    FOLDER folder;
    TEXT_ENGINE engine;
    if (!folder.set_path_if_exists(made.folder.string().c_str()) || !engine.load_from_folder(&folder)) {
        state.SkipWithError("the generated file did not load");
        return;
    }
    for (auto _ : state)
        engine.clear_period1_marks();
}
BENCHMARK(BM_clear_period1_marks)->Unit(benchmark::kMicrosecond);

}  // namespace
