// fuzz_support.hpp: what the fuzz targets share: the deliverables in the
// plug-ins folder, a stop that libFuzzer reports as a crash, and a host with
// one deliverable started over its own sample document.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/core/host.hpp"
#include "host/document/document.hpp"
#include "host/io/sample_document.hpp"
#include "host/plugins/plugin_manager.hpp"
#include "host/text/text_objects.hpp"

namespace kestrel::fuzz {

// The deliverable libraries, in name order.
inline const std::vector<std::filesystem::path>& deliverables() {
    static const std::vector<std::filesystem::path> list = [] {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(KESTREL_PLUGIN_DIR)) {
            if (e.path().extension() == ".so" && e.path().filename().string().rfind("libTK57_", 0) == 0)
                out.push_back(e.path());
        }
        std::sort(out.begin(), out.end());
        return out;
    }();
    return list;
}

// A broken promise of the host: reported as a crash with the reason.
[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}

// Loads and starts the deliverable in host, opens its sample document with
// everything selected unless the sample marks a selection, and answers its filter.
inline host::Filter& start_on_sample(host::Host& host, const std::filesystem::path& library) {
    host::Plugin* plugin = host.plugins().load_file(library);
    if (plugin == nullptr) broken("a deliverable was refused");
    host.plugins().start_all();
    host::SvgReadResult read = host::build_sample_document(*plugin->resources.sample_document, "fuzz", 612, 792, kRGBModel);
    host.set_document(std::move(read.document));
    if (!read.selection_marked) host::select_top_level(host.document(), true);
    return *plugin->filters.front();
}

// Shuts the plug-ins down; nothing they allocated may be left.
inline void shut_down_and_check(host::Host& host) {
    host.plugins().shutdown_all();
    if (host.memory().live_plugin_handles() != 0 || host.memory().live_blocks() != 0 || host::live_text_streams() != 0 ||
        host::live_dictionaries() != 0 || host.suites().outstanding() != 0) {
        broken("the plug-in left something allocated");
    }
}

}  // namespace kestrel::fuzz
