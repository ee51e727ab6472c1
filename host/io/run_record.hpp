// run_record.hpp: what a filter run was made with, so that its result can be
// made again: the filter, its version, the seed and every parameter field by
// name. SVG output carries it in <metadata>, JSON output under "run";
// `kestrel run --params-from FILE` and the studio read it back.
//
//   RunRecord run = make_run_record(resources, block, size, "TK57_Wanderlust", "1.0", 7);
//   write_svg(doc, {.run = &run});
//   RunRecord again = read_run_record("out.svg");
//   for (auto& a : run_record_assignments(again)) set_parameter(resources, block, size, a);
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/input_error.hpp"
#include "host/plugins/resources.hpp"

namespace kestrel::host {

class RunRecordError : public InputError {
public:
    using InputError::InputError;
};

struct RunRecord {
    std::string filter;     // filter name, "TK57_Wanderlust"
    std::string version;    // the plug-in's version text, "" when unknown
    std::uint32_t seed = 1; // seed of the random service when the run began
    nlohmann::json parameters = nlohmann::json::object();  // field name -> number, in block order
};

// The record of a run of filter with its parameter block (every field, reals
// exactly as the block holds them).
RunRecord make_run_record(const Resources& resources, const void* block, std::size_t block_size, std::string filter,
                          std::string version, std::uint32_t seed);
// The record as the element placed inside an SVG <metadata> (kestrel namespace).
std::string run_metadata_xml(const RunRecord& run);
// The record as JSON: {"filter", "version", "seed", "parameters": {...}}.
nlohmann::json run_record_json(const RunRecord& run);
// The record from JSON: a record as above, a document with one under "run",
// or a bare object of fields (the --params-json output). Throws RunRecordError.
RunRecord run_record_from_json(const nlohmann::json& j);
// The record an SVG document carries in its <metadata>; throws RunRecordError
// when there is none or it is malformed. name stands for the file in messages.
RunRecord run_record_from_svg(std::string_view svg, std::string_view name);
// From a file: .svg by its metadata, anything else as JSON.
RunRecord read_run_record(const std::filesystem::path& file);
// "FIELD=VALUE" for every field a new run starts from: the settings, without
// the flags that only live while a run is under way (go_flag, preview_flag).
std::vector<std::string> run_record_assignments(const RunRecord& run);

}  // namespace kestrel::host
