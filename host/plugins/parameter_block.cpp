/*
 * Turns "FIELD=VALUE" text into the 32-bit contents of one slot of a filter's parameter block, and
 * turns a whole block back into JSON. Fields come from the resources' parameter_fields, and field
 * index i occupies bytes 4*i to 4*i+3. set_parameter and check_parameter share parse, so both
 * reject the same input with the same messages, and set_parameter writes the block only after the
 * value has passed.
 */
#include "host/plugins/parameter_block.hpp"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "host/core/outside_numbers.hpp"

namespace kestrel::host {
namespace {

// Lists the fields for error messages as "name (integer)" joined by commas, or "none" when there
// are none; any type other than Int or Real is labelled "(0 or 1)".
std::string field_list(const Resources& resources) {
    std::string out;
    for (const ParameterField& f : resources.parameter_fields) {
        if (!out.empty()) out += ", ";
        out += f.name;
        out += f.type == ParameterField::Type::Int ? " (integer)" : f.type == ParameterField::Type::Real ? " (real)" : " (0 or 1)";
    }
    return out.empty() ? "none" : out;
}

struct Parsed {
    const ParameterField* field;
    std::int32_t bits;  // the 32-bit field's contents
};

std::string number_text(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

// A value past the range the field's dialog item holds it to.
void check_range(const ParameterField& f, double v, const std::string& value) {
    // The range is enforced only when the field has both bounds: with min 0 and max 100, "150"
    // throws, while a field lacking either bound takes any value of its type.
    if (!f.min || !f.max || (v >= *f.min && v <= *f.max)) return;
    throw ParameterError("field \"" + f.name + "\" takes " + number_text(*f.min) + " to " + number_text(*f.max) +
                         " (the range of the filter's dialog), got \"" + value + "\"");
}

Parsed parse(const Resources& resources, std::string_view assignment, FieldRange range) {
    const auto eq = assignment.find('=');
    // A missing '=' or an empty name ("=5") is malformed; an empty value ("amount=") passes here
    // and is refused below by its type.
    if (eq == std::string_view::npos || eq == 0) {
        throw ParameterError("--set wants FIELD=VALUE, got \"" + std::string(assignment) + "\"; valid fields: " +
                             field_list(resources));
    }
    const std::string name(assignment.substr(0, eq));
    const std::string value(assignment.substr(eq + 1));
    const ParameterField* f = resources.field(name);
    if (f == nullptr) throw ParameterError("unknown field \"" + name + "\"; valid fields: " + field_list(resources));
    auto wrong = [&](const char* wanted) {
        return ParameterError("field \"" + name + "\" wants " + wanted + ", got \"" + value +
                              "\"; valid fields: " + field_list(resources));
    };
    const char* begin = value.c_str();
    char* end = nullptr;
    // errno is cleared so that an ERANGE seen below comes from this strtoll and not from an
    // earlier call.
    errno = 0;
    switch (f->type) {
        case ParameterField::Type::Bool: {
            // Only the exact texts "0" and "1" are taken; "01", "true" and " 1" are refused.
            if (value != "0" && value != "1") throw wrong("0 or 1");
            return {f, value == "1" ? 1 : 0};
        }
        case ParameterField::Type::Int: {
            const long long v = std::strtoll(begin, &end, 10);
            // The whole text must be consumed, so "12abc" and "12 " fail, and values beyond the
            // 32-bit range fail even though a long long holds them.
            if (value.empty() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
                throw wrong("an integer");
            }
            if (range == FieldRange::dialog) check_range(*f, static_cast<double>(v), value);
            return {f, static_cast<std::int32_t>(v)};
        }
        case ParameterField::Type::Real: {
            const double v = std::strtod(begin, &end);
            if (value.empty() || *end != '\0' || !within_real32(v)) throw wrong("a real number within the 32-bit range");
            const float r = static_cast<float>(v);
            // The range is checked on the value after rounding to float, which is the value the
            // block will hold.
            if (range == FieldRange::dialog) check_range(*f, static_cast<double>(r), value);
            std::int32_t bits;
            // The float's bit pattern becomes the slot's contents, not a converted integer.
            std::memcpy(&bits, &r, sizeof bits);
            return {f, bits};
        }
    }
    throw wrong("a value");
}

}  // namespace

void check_parameter(const Resources& resources, std::string_view assignment, FieldRange range) {
    parse(resources, assignment, range);
}

void set_parameter(const Resources& resources, void* block, std::size_t block_size, std::string_view assignment,
                   FieldRange range) {
    const Parsed p = parse(resources, assignment, range);
    const std::size_t offset = static_cast<std::size_t>(p.field->index) * 4;
    if (block == nullptr || offset + 4 > block_size) throw ParameterError("the parameter block is too small for " + p.field->name);
    std::memcpy(static_cast<char*>(block) + offset, &p.bits, 4);
}

nlohmann::json parameters_json(const Resources& resources, const void* block, std::size_t block_size) {
    nlohmann::json out = nlohmann::json::object();
    for (const ParameterField& f : resources.parameter_fields) {
        const std::size_t offset = static_cast<std::size_t>(f.index) * 4;
        // Stops at the first listed field whose slot does not fit in block_size, so fields listed
        // after it are left out even if their own slots would fit.
        if (offset + 4 > block_size) break;
        std::int32_t bits;
        std::memcpy(&bits, static_cast<const char*>(block) + offset, 4);
        switch (f.type) {
            case ParameterField::Type::Int: out[f.name] = bits; break;
            case ParameterField::Type::Bool: out[f.name] = bits; break;
            case ParameterField::Type::Real: {
                float r;
                std::memcpy(&r, &bits, 4);
                // Reals are rounded to 4 decimals so float noise does not show: a stored 0.1 reads
                // back as about 0.1000000015 and is written as 0.1.
                out[f.name] = std::round(static_cast<double>(r) * 10000.0) / 10000.0;
                break;
            }
        }
    }
    return out;
}

}  // namespace kestrel::host
