// Text layout: what restyling every character of a long text costs.
//
// BM_TextResizeEveryCharacter: a 10,000-character point text; each iteration
// walks it with a text stream as a filter does (position, read the style,
// write it back with a new size) and then lays the text out and takes its
// exact bounds, as the next draw or JSON write would. Arg 0: one line;
// arg 1: lines of 60 characters. Sizes change, faces and characters do not,
// so nothing is shaped again.
//
// BM_TextRefaceEveryCharacter: the same walk setting every other
// character's face, so every line is shaped again; for comparison.
//
// BM_TextLayoutFromScratch: shaping and placing the whole text anew.
#include <benchmark/benchmark.h>

#include "host/core/host.hpp"
#include "host/document/document.hpp"
#include "host/text/font_faces.hpp"
#include "host/text/text_layout.hpp"

namespace kh = kestrel::host;

namespace {

constexpr std::size_t kChars = 10000;

kh::Art& long_text(kh::Document& doc, bool lines) {
    kh::Art& art = doc.new_art(kTextArt, doc.current_layer());
    const char* words = "the quick brown fox jumps over the lazy dog ";
    for (std::size_t i = 0; i < kChars; ++i) {
        kh::TextChar c;
        c.code = lines && i % 60 == 59 ? U'\n' : static_cast<char32_t>(words[i % 44]);
        c.face = kh::default_font_face();
        c.style.font_size = 12;
        c.style.horizontal_scale = 100;
        c.style.vertical_scale = 100;
        art.text->chars.push_back(c);
    }
    return art;
}

struct Walk {
    kh::Host host;
    kh::Art& art = long_text(host.document(), false);
    const KTextStreamSuite* streams =
        static_cast<const KTextStreamSuite*>(host.suites().find(kAITextStreamSuite, kAITextStreamSuiteVersion));
    const KTextFaceStyleSuite* faces =
        static_cast<const KTextFaceStyleSuite*>(host.suites().find(kAITextFaceStyleSuite, kAITextFaceStyleSuiteVersion));
};

void BM_TextResizeEveryCharacter(benchmark::State& state) {
    kh::Host host;
    kh::Art& art = long_text(host.document(), state.range(0) == 1);
    const auto* streams = static_cast<const KTextStreamSuite*>(host.suites().find(kAITextStreamSuite, kAITextStreamSuiteVersion));
    KArtHandle handle = host.document().handle_of(art);
    kh::text_bounds(*art.text);
    KReal size = 12;
    for (auto _ : state) {
        KTextStreamHandle s = nullptr;
        streams->open_stream(handle, 3, &s);
        size = size == 12 ? 13 : 12;
        for (std::int32_t p = 0; p < static_cast<std::int32_t>(kChars); ++p) {
            KCharStyle style{};
            streams->set_position(s, p, -1);
            streams->get_char_style(s, &style);
            style.font_size = size + static_cast<KReal>(p % 7);
            streams->set_char_style(s, &style);
        }
        streams->close_stream(s);
        benchmark::DoNotOptimize(kh::text_bounds(*art.text));
    }
    state.counters["chars"] = static_cast<double>(kChars);
}
BENCHMARK(BM_TextResizeEveryCharacter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TextRefaceEveryCharacter(benchmark::State& state) {
    Walk w;
    KArtHandle handle = w.host.document().handle_of(w.art);
    KFaceHandle a = nullptr, b = nullptr;
    w.faces->get_nth_face(0, &a);
    w.faces->get_nth_face(1, &b);
    bool flip = false;
    for (auto _ : state) {
        KTextStreamHandle s = nullptr;
        w.streams->open_stream(handle, 3, &s);
        flip = !flip;
        for (std::int32_t p = 0; p < static_cast<std::int32_t>(kChars); ++p) {
            w.streams->set_position(s, p, -1);
            w.streams->set_face(s, (p % 2 == 0) == flip ? a : b);
        }
        w.streams->close_stream(s);
        benchmark::DoNotOptimize(kh::text_bounds(*w.art.text));
    }
}
BENCHMARK(BM_TextRefaceEveryCharacter)->Unit(benchmark::kMillisecond);

void BM_TextLayoutFromScratch(benchmark::State& state) {
    Walk w;
    for (auto _ : state) {
        kh::TextBody copy = *w.art.text;  // a copy starts without a layout
        benchmark::DoNotOptimize(kh::text_bounds(copy));
    }
}
BENCHMARK(BM_TextLayoutFromScratch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
