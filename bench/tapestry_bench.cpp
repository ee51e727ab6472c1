// Tapestry patterns: the cost of one preview regeneration.
//
// BM_TapestryDialogPreview: 3 selected paths of 10 curves each, copies N,
// drop shadow and basic pattern on, the way a user makes it: the dialog
// opens with Preview off, Preview is ticked (undo of nothing, then a
// generation) and Cancel undoes the preview. Each copy makes 8 objects (the
// copy, its shadow and three mirror images of each), so copies 42, 125, 500,
// 1000 and 3000 give 1,008, 3,000, 12,000, 24,000 and 72,000 objects.
//
// Counters: objects made per iteration, time per object, and the process's
// peak resident memory.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.hpp"

using kestrel::bench::FilterSession;
using kestrel::bench::report_objects;

namespace {

void BM_TapestryDialogPreview(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    FilterSession s("tapestry", 3);
    if (s.filter == nullptr) {
        state.SkipWithError("TK57_Tapestry is not in the plug-ins folder");
        return;
    }
    s.host.dialogs().set_before_init([&](KPluginRef, void* block) {
        s.set(block, "preview=0");
        s.set(block, "copies=" + std::to_string(copies));
        s.set(block, "drop_shadow=1");
        s.set(block, "basic_pattern=1");
    });
    const std::int64_t objects = 3LL * copies * 8;
    std::int64_t made = 0;
    for (auto _ : state) {
        s.host.dialogs().push_script("check 3 1; cancel");
        s.host.plugins().get_parameters(*s.filter);
        made = s.host.faults().calls("AI Art Suite/duplicate_art");
        s.host.faults().reset_counts();
    }
    if (auto error = s.host.dialogs().take_error()) state.SkipWithError(error->c_str());
    if (made != objects) state.SkipWithError("unexpected object count");
    report_objects(state, static_cast<double>(objects));
}

}  // namespace

BENCHMARK(BM_TapestryDialogPreview)->Arg(42)->Arg(125)->Arg(500)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
