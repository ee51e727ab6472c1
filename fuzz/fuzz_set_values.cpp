// fuzz_set_values.cpp: the first byte picks a deliverable, the rest is a
// --set assignment typed into its parameter block: refused with a message,
// or written as a value the field's type holds (a real finite and within the
// 32-bit range, a flag 0 or 1) and inside the range the filter's dialog
// gives the field.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "host/plugins/parameter_block.hpp"
#include "host/plugins/resources.hpp"

namespace {

const std::vector<kestrel::host::Resources>& all_resources() {
    static const std::vector<kestrel::host::Resources> list = [] {
        std::vector<kestrel::host::Resources> out;
        for (const auto& lib : kestrel::fuzz::deliverables())
            out.push_back(kestrel::host::parse_resources(kestrel::host::read_resource_section(lib)));
        return out;
    }();
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& resources = all_resources();
    if (size == 0 || resources.empty()) return 0;
    const kestrel::host::Resources& res = resources[data[0] % resources.size()];
    const std::string assignment(reinterpret_cast<const char*>(data + 1), size - 1);
    // Fields the assignment does not write keep this mark.
    constexpr std::uint32_t kUnwritten = 0xDEADBEEF;
    std::vector<std::uint32_t> block(res.parameter_fields.size(), kUnwritten);
    try {
        kestrel::host::check_parameter(res, assignment);
        kestrel::host::set_parameter(res, block.data(), block.size() * 4, assignment);
    } catch (const std::exception&) {
        return 0;
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
        const auto& field = res.parameter_fields[i];
        if (block[i] == kUnwritten) continue;
        double value = static_cast<std::int32_t>(block[i]);
        if (field.type == kestrel::host::ParameterField::Type::Real) {
            float v;
            std::memcpy(&v, &block[i], sizeof v);
            if (!std::isfinite(v)) kestrel::fuzz::broken("field " + field.name + " took a value that is not finite");
            value = v;
        }
        if (field.min && (value < *field.min || value > *field.max)) {
            kestrel::fuzz::broken("field " + field.name + " took a value past its range");
        }
        if (field.type == kestrel::host::ParameterField::Type::Bool && block[i] > 1) {
            kestrel::fuzz::broken("flag " + field.name + " took " + std::to_string(block[i]));
        }
    }
    return 0;
}
