// parameter_block.hpp: reading and writing a filter's parameter block by
// field name, from the field list the deliverable describes in its
// resources ("parameter_fields"). Used by the command-line host's --set and
// --params-json.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/core/input_error.hpp"
#include "host/plugins/resources.hpp"

namespace kestrel::host {

class ParameterError : public InputError {
public:
    using InputError::InputError;
};

// Whether a value must lie in the range the filter's dialog gives its field.
enum class FieldRange {
    dialog,    // refuse a value the dialog could not give
    unchecked  // any value of the field's type (tests and experiments)
};

// Write "FIELD=VALUE" into a block of block_size bytes. Throws ParameterError
// for a malformed assignment, an unknown field or a value of the wrong type
// (the message lists the valid fields), or a value past the field's range
// (the message names the range).
void set_parameter(const Resources& resources, void* block, std::size_t block_size, std::string_view assignment,
                   FieldRange range = FieldRange::dialog);
// Check an assignment without a block (same errors as set_parameter).
void check_parameter(const Resources& resources, std::string_view assignment, FieldRange range = FieldRange::dialog);
// The block as a JSON object, field names as keys, in block order.
nlohmann::json parameters_json(const Resources& resources, const void* block, std::size_t block_size);

}  // namespace kestrel::host
