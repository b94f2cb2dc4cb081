// A benchmark that stops with an error, as a broken one does: its CTest
// entry is expected to fail, so the run shows that the benchmark entries
// notice an error the library's exit code does not report.
#include <benchmark/benchmark.h>

namespace {

void BM_StopsWithAnError(benchmark::State& state)
{
    for (auto _ : state)
        state.SkipWithError("stopped on purpose");
}

}  // namespace

BENCHMARK(BM_StopsWithAnError);
