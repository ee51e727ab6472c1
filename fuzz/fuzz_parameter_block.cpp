// fuzz_parameter_block.cpp: parameter blocks written raw. The first byte
// picks a deliverable, the second how the block reaches the filter, the rest
// are the block's fields, four bytes each as they lie in memory (NaN,
// infinities, huge, negative and denormal reals; any integer; flags other
// than 0 and 1). Whatever the block, the filter must not crash or leak, and
// the document must still read as JSON.
//
// Two ways in: the dialog opens over the raw block and OK is pressed (its
// items hold every shown value to their ranges), or "AI Go" runs on the raw
// block as it is. Integer fields with a dialog range (counts, methods,
// popups) are held to its first 64 values: a count past the range is the
// documented --set-unchecked override and makes work without end, and one
// near the top of the range (3000 copies with every option) is sound but too
// slow for a fuzzer under sanitizers.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "host/adm/dialog_manager.hpp"
#include "host/io/json_writer.hpp"
#include "host/plugins/plugin_manager.hpp"

namespace kh = kestrel::host;

namespace {

// An integer held into [min, min + 63] within [min, max], by wrapping.
std::int32_t into_range(std::int32_t v, double min, double max) {
    constexpr std::int64_t kMostValues = 64;
    const auto lo = static_cast<std::int64_t>(min);
    const std::int64_t span = std::min(static_cast<std::int64_t>(max) - lo + 1, kMostValues);
    const std::int64_t offset = (static_cast<std::int64_t>(v) - lo) % span;
    return static_cast<std::int32_t>(lo + (offset < 0 ? offset + span : offset));
}

// The fuzzer's bytes over the block, field by field (fields past the data keep their defaults).
void write_raw(const kh::Resources& res, void* block, const std::uint8_t* data, std::size_t size) {
    for (const kh::ParameterField& f : res.parameter_fields) {
        const std::size_t at = static_cast<std::size_t>(f.index) * 4;
        if (at + 4 > size) break;
        std::int32_t bits;
        std::memcpy(&bits, data + at, 4);
        if (f.type == kh::ParameterField::Type::Int && f.min && f.max) bits = into_range(bits, *f.min, *f.max);
        std::memcpy(static_cast<char*>(block) + at, &bits, 4);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& libraries = kestrel::fuzz::deliverables();
    if (size < 2 || libraries.empty()) return 0;
    kh::Host host;
    host.random().set_seed(data[1]);
    kh::Filter* filter = &kestrel::fuzz::start_on_sample(host, libraries[data[0] % libraries.size()]);
    const kh::Resources& resources = filter->plugin->resources;

    // The block exists once the dialog has been opened; Cancel keeps the defaults.
    host.dialogs().push_script("cancel");
    host.plugins().get_parameters(*filter);
    if (filter->parameters == nullptr) kestrel::fuzz::broken("no parameter block after the dialog");
    const bool through_dialog = (data[1] & 1) != 0;
    write_raw(resources, *filter->parameters, data + 2, size - 2);
    if (through_dialog) {
        host.dialogs().push_script("ok");
        if (host.plugins().get_parameters(*filter) == kNoErr) host.plugins().go(*filter);
        (void)host.dialogs().take_error();
    } else {
        host.plugins().go(*filter, /*new_command=*/true);
    }
    (void)kh::document_json(host.document(), host.random().draws()).dump();

    kestrel::fuzz::shut_down_and_check(host);
    return 0;
}
