// The league file deltas at the size of a large league's players.dat: 5 MB
// with 1 % of its bytes changed at random places. The rate counts the new
// file's bytes in both directions.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "online/vcdiff_codec.h"

namespace {

// One old file, a changed copy of it and the delta between them, shared by both benchmarks.
struct FILES {
    std::string old_bytes, new_bytes, delta;
};

const FILES& files()
{
    // Built on the first call and kept, so neither benchmark times the setup and both measure the
    // same bytes.
    static const FILES made = [] {
        FILES f;
        // The fixed seed gives the same files on each run, which keeps rates and delta sizes
        // comparable.
        std::mt19937 draw(2026);
        f.old_bytes.resize(5 * 1024 * 1024);
        for (char& c : f.old_bytes)
            c = char(draw() & 0xFF);
        f.new_bytes = f.old_bytes;
        // 5,242,880 / 100 gives 52,428 draws. A place may be drawn twice or get its old value
        // again, so slightly fewer bytes differ.
        for (size_t n = 0; n < f.new_bytes.size() / 100; ++n)
            f.new_bytes[draw() % f.new_bytes.size()] = char(draw() & 0xFF);
        vcdiff_encode(f.old_bytes, f.new_bytes, &f.delta);
        return f;
    }();
    return made;
}

void BM_vcdiff_encode(benchmark::State& state)
{
    const FILES& f = files();
    std::string delta;
    for (auto _ : state) {
        vcdiff_encode(f.old_bytes, f.new_bytes, &delta);
        benchmark::DoNotOptimize(delta.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.new_bytes.size()));
    // Reports the size beside the rate, since a faster encoder may pay with a larger delta.
    state.counters["delta_bytes"] = double(delta.size());
}
BENCHMARK(BM_vcdiff_encode)->Unit(benchmark::kMillisecond);

void BM_vcdiff_decode(benchmark::State& state)
{
    const FILES& f = files();
    std::string target;
    // The round trip is checked once before the timed loop, so a wrong delta ends in an error and
    // not in a rate.
    if (vcdiff_decode(f.old_bytes, f.delta, &target, int64_t(1) << 30) != VCDIFF_OK || target != f.new_bytes) {
        state.SkipWithError("the delta did not give the new file");
        return;
    }
    for (auto _ : state) {
        vcdiff_decode(f.old_bytes, f.delta, &target, int64_t(1) << 30);
        benchmark::DoNotOptimize(target.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.new_bytes.size()));
}
BENCHMARK(BM_vcdiff_decode)->Unit(benchmark::kMillisecond);

}  // namespace
