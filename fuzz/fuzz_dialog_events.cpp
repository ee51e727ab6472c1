// fuzz_dialog_events.cpp: the first byte picks a deliverable, the rest is a
// dialog event script played on its dialog over its sample document, then
// "AI Go" when the dialog ended with OK. Whatever the script, nothing the
// plug-in allocated may be left after its shut-down.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "host/adm/dialog_manager.hpp"
#include "host/core/host.hpp"
#include "host/document/document.hpp"
#include "host/io/sample_document.hpp"
#include "host/plugins/plugin_manager.hpp"
#include "host/text/text_objects.hpp"

namespace kh = kestrel::host;

namespace {

// Scripts longer than this are cut: each event may regenerate a preview.
constexpr std::size_t kMaxScript = 2000;

void select_all(kh::Document& doc) {
    for (kh::Layer* layer : doc.layers()) {
        for (kh::Art& art : kh::top_level(*layer)) doc.set_selected(art, true);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& libraries = kestrel::fuzz::deliverables();
    if (size == 0 || libraries.empty()) return 0;
    kh::Host host;
    kh::Plugin* plugin = host.plugins().load_file(libraries[data[0] % libraries.size()]);
    if (plugin == nullptr) kestrel::fuzz::broken("a deliverable was refused");
    host.plugins().start_all();
    kh::Filter* filter = plugin->filters.front();
    kh::SvgReadResult read = kh::build_sample_document(*plugin->resources.sample_document, "fuzz", 612, 792, kRGBModel);
    host.set_document(std::move(read.document));
    if (!read.selection_marked) select_all(host.document());

    host.dialogs().push_script(std::string(reinterpret_cast<const char*>(data + 1), std::min(size - 1, kMaxScript)));
    const KResult r = host.plugins().get_parameters(*filter);
    (void)host.dialogs().take_error();
    if (r == kNoErr) host.plugins().go(*filter);

    host.plugins().shutdown_all();
    if (host.memory().live_plugin_handles() != 0 || host.memory().live_blocks() != 0 || kh::live_text_streams() != 0 ||
        kh::live_dictionaries() != 0 || host.suites().outstanding() != 0) {
        kestrel::fuzz::broken("the plug-in left something allocated");
    }
    return 0;
}
