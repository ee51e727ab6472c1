// run_record.cpp: the run record as SVG metadata and JSON, and read back.
#include "host/io/run_record.hpp"

#include <cstring>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "host/core/ascii_case.hpp"
#include "host/io/svg_writer.hpp"

namespace kestrel::host {
namespace {

constexpr std::string_view kKestrelNamespace = "urn:kestrel";

// The prefix the document binds to the kestrel namespace ("kestrel" when unbound).
std::string kestrel_prefix(const pugi::xml_node& root) {
    // Only the root element's own attributes are searched, and the first xmlns: binding to the URI
    // wins; its prefix is the name after the six characters of "xmlns:", so a binding made on a
    // deeper element is not seen.
    for (const pugi::xml_attribute& a : root.attributes()) {
        const std::string_view name = a.name();
        if (name.rfind("xmlns:", 0) == 0 && kKestrelNamespace == a.value()) return std::string(name.substr(6));
    }
    return "kestrel";
}

// A field value as the record keeps it: a JSON number from its text.
nlohmann::json field_value(std::string_view text, std::string_view name, const std::string& where) {
    // Parsing without exceptions turns bad text into a discarded value, which is not a number;
    // strings, booleans and null are refused the same way.
    nlohmann::json v = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!v.is_number()) {
        throw RunRecordError(where + ": field \"" + std::string(name) + "\" has no number value (\"" +
                             std::string(text) + "\")");
    }
    return v;
}

std::uint32_t seed_from(const nlohmann::json& j, const std::string& where) {
    // Only integer JSON values from 0 to 2^32-1 pass: -1, 1.5 and 4294967296 all throw.
    if (!j.is_number_integer() || j.get<std::int64_t>() < 0 || j.get<std::int64_t>() > 0xFFFFFFFFLL) {
        throw RunRecordError(where + ": the seed is not an integer from 0 to 4294967295");
    }
    return static_cast<std::uint32_t>(j.get<std::int64_t>());
}

}  // namespace

// Each field's value is the 4-byte slot at index*4 in the block. A null block or the first slot
// that runs past block_size ends the loop, so later fields are dropped even if their own slots
// would fit.
RunRecord make_run_record(const Resources& resources, const void* block, std::size_t block_size, std::string filter,
                          std::string version, std::uint32_t seed) {
    RunRecord run{std::move(filter), std::move(version), seed, nlohmann::json::object()};
    for (const ParameterField& f : resources.parameter_fields) {
        const std::size_t offset = static_cast<std::size_t>(f.index) * 4;
        if (block == nullptr || offset + 4 > block_size) break;
        std::int32_t bits;
        std::memcpy(&bits, static_cast<const char*>(block) + offset, 4);
        // Real fields reinterpret the bits as a float and widen it to double; all others are kept
        // as signed 32-bit integers.
        if (f.type == ParameterField::Type::Real) {
            float r;
            std::memcpy(&r, &bits, 4);
            run.parameters[f.name] = static_cast<double>(r);  // the shortest text that reads back as r
        } else {
            run.parameters[f.name] = bits;
        }
    }
    return run;
}

// Each parameter becomes a field element whose value is the JSON dump of its number, the same text
// field_value parses back; filter and version are escaped and the seed is plain digits.
std::string run_metadata_xml(const RunRecord& run) {
    std::string out = "<kestrel:run filter=\"" + xml_escape(run.filter) + "\" version=\"" +
                      xml_escape(run.version) + "\" seed=\"" + std::to_string(run.seed) + "\">\n";
    for (const auto& [name, value] : run.parameters.items()) {
        out += "      <kestrel:field name=\"" + xml_escape(name) + "\" value=\"" + value.dump() + "\"/>\n";
    }
    return out + "    </kestrel:run>";
}

nlohmann::json run_record_json(const RunRecord& run) {
    nlohmann::json j = nlohmann::json::object();
    j["filter"] = run.filter;
    j["version"] = run.version;
    j["seed"] = run.seed;
    j["parameters"] = run.parameters;
    return j;
}

// Three shapes are accepted: a record wrapped under "run" (checked first), a record with
// "parameters" and optional filter, version and seed, or a bare object of fields. A filter or
// version that is not a string is left empty.
RunRecord run_record_from_json(const nlohmann::json& j) {
    if (!j.is_object()) throw RunRecordError("a run record is a JSON object");
    if (j.contains("run")) return run_record_from_json(j["run"]);
    RunRecord run;
    const nlohmann::json* fields = &j;
    if (j.contains("parameters")) {
        fields = &j["parameters"];
        if (j.contains("filter") && j["filter"].is_string()) run.filter = j["filter"].get<std::string>();
        if (j.contains("version") && j["version"].is_string()) run.version = j["version"].get<std::string>();
        if (j.contains("seed")) run.seed = seed_from(j["seed"], "run record");
    }
    if (!fields->is_object()) throw RunRecordError("the run record's parameters are not an object");
    for (const auto& [name, value] : fields->items()) {
        if (!value.is_number() && !value.is_boolean()) {
            throw RunRecordError("field \"" + name + "\" has no number value");
        }
        // Booleans are stored as 1 or 0, so every parameter read back is a number.
        run.parameters[name] = value.is_boolean() ? nlohmann::json(value.get<bool>() ? 1 : 0) : value;
    }
    return run;
}

RunRecord run_record_from_svg(std::string_view svg, std::string_view name) {
    const std::string where(name);
    pugi::xml_document xml;
    if (!xml.load_buffer(svg.data(), svg.size(), pugi::parse_default, pugi::encoding_utf8)) {
        throw RunRecordError(where + ": not well-formed XML");
    }
    const pugi::xml_node root = xml.document_element();
    const std::string prefix = kestrel_prefix(root);
    // The metadata must be a direct child of the root and the run a direct child of the metadata;
    // only the first such run is used.
    const pugi::xml_node element = root.child("metadata").child((prefix + ":run").c_str());
    if (!element) throw RunRecordError(where + ": no filter run in its <metadata>");
    RunRecord run;
    // pugixml gives an empty string for a missing attribute, so an absent filter or version reads
    // as empty.
    run.filter = element.attribute("filter").value();
    run.version = element.attribute("version").value();
    if (const pugi::xml_attribute seed = element.attribute("seed")) {
        run.seed = seed_from(nlohmann::json::parse(seed.value(), nullptr, false), where);
    }
    const std::string field_element = prefix + ":field";  // outlives the range that points at it
    for (const pugi::xml_node field : element.children(field_element.c_str())) {
        const std::string field_name = field.attribute("name").value();
        // A missing or empty name is refused; a repeated name overwrites the earlier value.
        if (field_name.empty()) throw RunRecordError(where + ": a field without a name");
        run.parameters[field_name] = field_value(field.attribute("value").value(), field_name, where);
    }
    return run;
}

RunRecord read_run_record(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RunRecordError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // The extension is compared in lower case, so ".SVG" also takes the SVG path; every other file
    // is parsed as JSON.
    if (ascii_lower(file.extension().string()) == ".svg") return run_record_from_svg(text.str(), file.string());
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) throw RunRecordError(file.string() + ": not JSON");
    try {
        return run_record_from_json(j);
    } catch (const RunRecordError& e) {
        throw RunRecordError(file.string() + ": " + e.what());
    }
}

// Yields name=value strings in the parameter object's key order, leaving out go_flag and
// preview_flag.
std::vector<std::string> run_record_assignments(const RunRecord& run) {
    std::vector<std::string> out;
    for (const auto& [name, value] : run.parameters.items()) {
        if (name == "go_flag" || name == "preview_flag") continue;
        out.push_back(name + "=" + value.dump());
    }
    return out;
}

}  // namespace kestrel::host
