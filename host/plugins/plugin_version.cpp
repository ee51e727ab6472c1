// plugin_version.cpp: the version line of a plug-in's About box resource.
#include "host/plugins/plugin_version.hpp"

#include <string_view>

#include "plugin_resources.h"

namespace kestrel::host {
namespace {

constexpr std::string_view kVersionPrefix = "Version Number:";

}  // namespace

std::string version_line(const Resources& resources) {
    if (const DialogResource* about = resources.dialog(kAboutDialogResource)) {
        for (const auto& item : about->items) {
            // rfind from position 0 can match only at the start, so this is a prefix test, and the
            // first matching item wins.
            if (item.text.rfind(kVersionPrefix, 0) == 0) return item.text;
        }
    }
    return "";
}

std::string version_number(const Resources& resources) {
    const std::string line = version_line(resources);
    if (line.empty()) return "";
    // For "Version Number:   1.0" the search starts at 15, the prefix length, and stops at 18,
    // which gives "1.0". Trailing spaces alone give "".
    const std::size_t first = line.find_first_not_of(' ', kVersionPrefix.size());
    return first == std::string::npos ? "" : line.substr(first);
}

}  // namespace kestrel::host
