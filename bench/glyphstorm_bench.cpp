// Glyphstorm: the cost of one preview regeneration of a text, per character.
//
// BM_GlyphstormPreview: one selected point text of N characters, every
// method on with a code that draws (size 1, shift 4, tracking 9, horizontal
// 1, vertical 7, fill 7, stroke 11, width 6, opacity 8) and the random font.
// Each iteration is "AI Go" as its own command followed by the undo of that
// command: the walk, every read and write of every character, and the
// restoring of the text, which is what a preview regeneration inside the
// open dialog does. N runs from 1,000 to 10,000 (the most a run walks), so
// that the time per character shows whether the walk stays linear.
//
// BM_GlyphstormDialogPreview: the same text the way a user previews it: the
// dialog opens with Preview off, Preview is ticked (undo of nothing, then a
// generation) and Cancel undoes the preview.
//
// Counters: characters per iteration, time per character, and the
// process's peak resident memory.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "host/adm/dialog_manager.hpp"
#include "host/core/host.hpp"
#include "host/document/document.hpp"
#include "host/plugins/parameter_block.hpp"
#include "host/plugins/plugin_manager.hpp"

namespace kh = kestrel::host;
using kestrel::bench::peak_resident_mb;

namespace {

// Every method on, each with a code that draws, and the random font.
const std::vector<std::string> kEveryMethod = {
    "size_method=1",  "shift_method=4",  "shift_amount=5",     "tracking_method=9",  "tracking_amount=20",
    "horizontal_scaling_method=1", "horizontal_scaling_amount=30", "vertical_scaling_method=7",
    "vertical_scaling_amount=30", "fill_method=7", "stroke_method=11", "width_method=6", "width_amount=20",
    "opacity_method=8", "random_font=1"};

// A host with TK57_Glyphstorm loaded and one selected point text of n
// characters, each 12 points, filled with a grey.
struct Session {
    kh::Host host;
    kh::Filter* filter = nullptr;

    explicit Session(int n) {
        kh::Document& doc = host.document();
        kh::Art& art = doc.new_art(kTextArt, doc.current_layer());
        for (int i = 0; i < n; ++i) {
            kh::TextChar c;
            c.code = static_cast<char32_t>('a' + i % 26);
            c.style.font_size = 12;
            c.style.horizontal_scale = 100;
            c.style.vertical_scale = 100;
            c.paint.fill_paint = 1;
            c.paint.fill = kh::grey_colour(0.5);
            c.paint.stroke_width = 1;
            art.text->chars.push_back(c);
        }
        doc.set_selected(art, true);
        host.plugins().load_folder(KESTREL_PLUGIN_DIR);
        host.plugins().start_all();
        filter = host.plugins().find_filter("glyphstorm");
    }

    std::size_t block_size() const { return filter->plugin->resources.parameter_fields.size() * 4; }
    void set(void* block, const std::string& assignment) {
        kh::set_parameter(filter->plugin->resources, block, block_size(), assignment);
    }
    void set_all(void* block) {
        for (const std::string& a : kEveryMethod) set(block, a);
    }
};

void report(benchmark::State& state, double per_iteration) {
    state.counters["chars"] = per_iteration;
    state.counters["per_char"] = benchmark::Counter(per_iteration * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = peak_resident_mb();
}

void BM_GlyphstormPreview(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Session s(n);
    if (s.filter == nullptr) {
        state.SkipWithError("TK57_Glyphstorm is not in the plug-ins folder");
        return;
    }
    s.host.dialogs().set_before_init([&](KPluginRef, void* block) { s.set(block, "preview=0"); });
    s.host.dialogs().push_script("cancel");
    s.host.plugins().get_parameters(*s.filter);
    s.set_all(*s.filter->parameters);
    std::int64_t written = 0;
    for (auto _ : state) {
        s.host.plugins().go(*s.filter, true);
        s.host.document().undo_command();
        written = s.host.faults().calls("AI Text Stream Suite/set_char_style");
        s.host.faults().reset_counts();
    }
    if (written != n) state.SkipWithError("not every character was written");
    report(state, n);
}

void BM_GlyphstormDialogPreview(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Session s(n);
    if (s.filter == nullptr) {
        state.SkipWithError("TK57_Glyphstorm is not in the plug-ins folder");
        return;
    }
    s.host.dialogs().set_before_init([&](KPluginRef, void* block) {
        s.set(block, "preview=0");
        s.set_all(block);
    });
    std::int64_t written = 0;
    for (auto _ : state) {
        s.host.dialogs().push_script("check 3 1; cancel");
        s.host.plugins().get_parameters(*s.filter);
        written = s.host.faults().calls("AI Text Stream Suite/set_char_style");
        s.host.faults().reset_counts();
    }
    if (auto error = s.host.dialogs().take_error()) state.SkipWithError(error->c_str());
    if (written != n) state.SkipWithError("not every character was written");
    report(state, n);
}

}  // namespace

BENCHMARK(BM_GlyphstormPreview)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlyphstormDialogPreview)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
