// The templates engine as the report set uses it: a 60-placeholder table row
// filled and rebuilt 100,000 times (goal: 1 us a row), and get_template of a
// cached name among 250 (goal: 2 us).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int ROW_PLACEHOLDERS = 60;
constexpr int ROWS = 100000;
constexpr int CACHED_TEMPLATES = 250;

std::filesystem::path bench_folder()
{
    const char* tmp = std::getenv("TMPDIR");
    return std::filesystem::path(tmp && tmp[0] ? tmp : "/tmp") / ("duva_reports_bench_" + std::to_string(getpid()));
}

struct TEMPLATES_FOLDER {
    std::filesystem::path root = bench_folder();
    TEMPLATES_FOLDER()
    {
        std::filesystem::create_directories(root);
        TEMPLATES_ENGINE::set_templates_folder(root.c_str());
    }
    ~TEMPLATES_FOLDER()
    {
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        std::filesystem::remove_all(root);
    }
    void write(const std::string& name, const std::string& text) const { std::ofstream(root / name) << text; }
};

void BM_FillAndRebuildRow(benchmark::State& state)
{
    TEMPLATES_FOLDER folder;
    std::string row = "<tr class=\"line[%LINE]\">";
    std::vector<std::string> names;
    for (int i = 1; i < ROW_PLACEHOLDERS; ++i) {
        names.push_back("STAT_" + std::to_string(i));
        row += "<td>[%" + names.back() + "]</td>";
    }
    row += "</tr>\n";
    folder.write("stats_row.tpl", row);
    TEMPLATES_ENGINE* engine = get_template("stats_row.tpl", true, TEMPLATE_MODE_REPORT, true, false);
    if (!engine || engine->get_placeholder_count() != ROW_PLACEHOLDERS) {
        state.SkipWithError("row template did not load");
        return;
    }
    const char* values[] = {"12", ".305", "Jonathan Smith", "4.21", "162", "0"};
    int64_t bytes = 0;
    for (auto _ : state) {
        for (int r = 0; r < ROWS; ++r) {
            engine->set_token("LINE", (r & 1) ? "2" : "1");
            for (int i = 0; i < ROW_PLACEHOLDERS - 1; ++i)
                engine->set_token(names[size_t(i)].c_str(), values[(r + i) % 6]);
            bytes += engine->get_text_length();
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["ns_per_row"] =
        benchmark::Counter(double(state.iterations()) * ROWS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    clear_templates();
}
BENCHMARK(BM_FillAndRebuildRow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GetCachedTemplate(benchmark::State& state)
{
    TEMPLATES_FOLDER folder;
    std::vector<std::string> names;
    for (int i = 0; i < CACHED_TEMPLATES; ++i) {
        names.push_back("league_report_part_" + std::to_string(i) + ".tpl");
        folder.write(names.back(), "<td>[%VALUE]</td>");
        get_template(names.back().c_str(), true, TEMPLATE_MODE_REPORT, true, false);
    }
    // The last cached, asked for in another case: the whole list is walked.
    std::string wanted = names.back();
    for (char& c : wanted)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    for (auto _ : state)
        benchmark::DoNotOptimize(get_template(wanted.c_str(), true, TEMPLATE_MODE_REPORT, true, false));
    clear_templates();
}
BENCHMARK(BM_GetCachedTemplate)->Iterations(200000);

}  // namespace
