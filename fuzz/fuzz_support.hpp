// fuzz_support.hpp: what the fuzz targets share: the deliverables in the
// plug-ins folder, and a stop that libFuzzer reports as a crash.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace kestrel::fuzz
