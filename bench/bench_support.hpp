// bench_support.hpp: what the filters' benchmarks share: the process's peak
// resident memory for their counters and a source path of ten curves.
#pragma once

#include <cmath>
#include <fstream>
#include <string>

#include <2geom/path.h>
#include <benchmark/benchmark.h>

#include "host/adm/dialog_manager.hpp"
#include "host/core/host.hpp"
#include "host/document/document.hpp"
#include "host/plugins/parameter_block.hpp"
#include "host/plugins/plugin_manager.hpp"

namespace kestrel::bench {

// Peak resident memory of this process, in megabytes (0 when unknown).
inline double peak_resident_mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// A closed path of ten cubic curves around (cx, cy), points.
inline Geom::Path wobbly_path(double cx, double cy, double r) {
    Geom::Path p(Geom::Point(cx + r, cy));
    for (int i = 0; i < 10; ++i) {
        const double a0 = 2 * M_PI * i / 10, a1 = 2 * M_PI * (i + 1) / 10;
        const double rr = (i % 2) ? r : r * 0.7;
        p.appendNew<Geom::CubicBezier>(Geom::Point(cx + rr * std::cos(a0 + 0.1), cy + rr * std::sin(a0 + 0.1)),
                                       Geom::Point(cx + rr * std::cos(a1 - 0.1), cy + rr * std::sin(a1 - 0.1)),
                                       Geom::Point(cx + r * std::cos(a1), cy + r * std::sin(a1)));
    }
    p.close();
    return p;
}

// A host with one filter loaded and `sources` selected 10-curve paths in a
// row; fields are set by their --set names.
struct FilterSession {
    host::Host host;
    host::Filter* filter = nullptr;

    FilterSession(const char* name, int sources) {
        host::Document& doc = host.document();
        for (int i = 0; i < sources; ++i) {
            host::Art& art = doc.new_art(kPathArt, doc.current_layer());
            doc.set_path(art, wobbly_path(100 + 100 * i, 400, 30));
            doc.set_selected(art, true);
        }
        host.plugins().load_folder(KESTREL_PLUGIN_DIR);
        host.plugins().start_all();
        filter = host.plugins().find_filter(name);
    }

    std::size_t block_size() const { return filter->plugin->resources.parameter_fields.size() * 4; }
    void set(void* block, const std::string& assignment) {
        host::set_parameter(filter->plugin->resources, block, block_size(), assignment);
    }
};

// The counters of a benchmark that makes `per_iteration` objects an
// iteration: the count, the time per object and the peak resident memory.
inline void report_objects(benchmark::State& state, double per_iteration) {
    state.counters["objects"] = per_iteration;
    state.counters["per_object"] = benchmark::Counter(per_iteration * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = peak_resident_mb();
}

}  // namespace kestrel::bench
