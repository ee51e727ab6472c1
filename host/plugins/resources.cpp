// resources.cpp: reading a plug-in's embedded resources from its ELF file.
#include "host/plugins/resources.hpp"

#include <elf.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "host/core/outside_numbers.hpp"

namespace kestrel::host {
namespace {

// This name is compared exactly, with strcmp, against each section name in read_resource_section.
constexpr const char* kSectionName = ".kestrel.resources";

std::string read_file(const std::filesystem::path& file) {
    // The file is opened in binary mode and read whole into memory, and every later offset is
    // checked against its size.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ResourceError("cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class T>
T read_at(const std::string& bytes, std::uint64_t offset) {
    // The test subtracts instead of adding offset + sizeof(T), so a huge offset from the file
    // cannot wrap around and pass. An offset past the end, or fewer than sizeof(T) bytes left,
    // throws.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) throw ResourceError("truncated ELF file");
    T value;
    // The value is copied with memcpy because the offset comes from the file and need not suit the
    // alignment of T.
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

int to_int(const std::string& key, const char* what) {
    try {
        std::size_t used = 0;
        // stoi stops at the first non-digit, so "12a" parses as 12 with used = 2 and is rejected.
        // That throw, like stoi's own exceptions, lands in the catch below and is rewritten to
        // name the key.
        const int v = std::stoi(key, &used);
        if (used != key.size()) throw ResourceError("");
        return v;
    } catch (...) {
        throw ResourceError(std::string("resource id \"") + key + "\" of " + what + " is not a number");
    }
}

// Dialog coordinates and sizes in resources stay within this many units,
// so that every edge and sum the host forms of them is countable.
constexpr int kMaxDialogUnits = 100000;

// Only JSON integers pass, so 14.0 or "14" throw. The value is read as long long so that numbers
// beyond int are range-checked before narrowing: 200000 is refused, not cut short.
int dialog_units(const nlohmann::json& v, const char* what) {
    if (!v.is_number_integer()) throw ResourceError(std::string("a dialog ") + what + " must be an integer");
    const auto n = v.get<long long>();
    if (n < -kMaxDialogUnits || n > kMaxDialogUnits) {
        throw ResourceError(std::string("a dialog ") + what + " of " + std::to_string(n) + " lies outside -" +
                            std::to_string(kMaxDialogUnits) + " to " + std::to_string(kMaxDialogUnits));
    }
    return static_cast<int>(n);
}

KIntRect rect_from_xywh(const nlohmann::json& r) {
    if (!r.is_array() || r.size() != 4) throw ResourceError("a dialog item rect must be [x, y, width, height]");
    const int x = dialog_units(r[0], "item rect"), y = dialog_units(r[1], "item rect");
    const int w = dialog_units(r[2], "item rect"), h = dialog_units(r[3], "item rect");
    // [128, 141, 40, 14] becomes {128, 141, 168, 155}. Each input stays within 100000 units, so
    // each sum stays within 200000 and cannot overflow int.
    return {x, y, x + w, y + h};
}

double finite_number(const nlohmann::json& v, const char* what) {
    // A non-number, or a value that within_real32 refuses, throws with `what` naming the field in
    // the message.
    if (!v.is_number() || !within_real32(v.get<double>())) {
        throw ResourceError(std::string("the sample document's ") + what + " must be a number within the 32-bit reals");
    }
    return v.get<double>();
}

void read_numbers(const nlohmann::json& o, const char* key, double* out, std::size_t count) {
    const nlohmann::json& a = o.at(key);
    if (!a.is_array() || a.size() != count) {
        throw ResourceError(std::string("a sample object's ") + key + " must hold " + std::to_string(count) +
                            " numbers");
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = finite_number(a[i], key);
}

// Only what the sample builder places: absolute M, L, C, Z and numbers
// within the 32-bit reals.
void check_sample_path(const std::string& d) {
    for (char c : d) {
        // This first pass refuses every letter but M, L, C and Z, the lower-case relative commands
        // included. e and E pass only so that exponents such as 1e3 can be read.
        if (std::isalpha(static_cast<unsigned char>(c)) && c != 'M' && c != 'L' && c != 'C' && c != 'Z' &&
            c != 'e' && c != 'E') {
            throw ResourceError("a sample object's path may use only the absolute commands M, L, C and Z: \"" + d +
                                "\"");
        }
    }
    // The second pass lets strtod find each number and steps one character wherever none starts.
    // Because the first pass refused their letters, strtod never meets inf, nan or hex forms here.
    for (const char* p = d.c_str(); *p != '\0';) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) {
            ++p;
            continue;
        }
        if (!within_real32(v)) throw ResourceError("a sample object's path holds a number past the 32-bit reals: \"" + d + "\"");
        p = end;
    }
}

SampleDocument sample_from(const nlohmann::json& s) {
    if (!s.is_object()) throw ResourceError("the sample document must be a JSON object");
    SampleDocument sample;
    // An "svg" key ends the reading, and every other key of the sample, unit_divisor and objects
    // included, is then ignored.
    if (auto svg = s.find("svg"); svg != s.end()) {
        sample.svg = svg->get<std::string>();
        return sample;
    }
    if (auto d = s.find("unit_divisor"); d != s.end()) sample.unit_divisor = finite_number(*d, "unit_divisor");
    // When unit_divisor is absent the default of 14 is kept. Zero or a negative value throws.
    if (!(sample.unit_divisor > 0)) throw ResourceError("the sample document's unit_divisor must be above 0");
    // A missing "objects" key reads as empty. Each object needs origin (4 numbers), colour (3) and
    // path; stroke_width and even_odd keep their defaults of 1 and false when absent.
    for (const auto& o : s.value("objects", nlohmann::json::array())) {
        SampleObject object;
        read_numbers(o, "origin", object.origin, 4);
        read_numbers(o, "colour", object.colour, 3);
        object.path = o.at("path").get<std::string>();
        check_sample_path(object.path);
        if (auto w = o.find("stroke_width"); w != o.end()) object.stroke_width = finite_number(*w, "stroke_width");
        object.even_odd = o.value("even_odd", false);
        sample.objects.push_back(object);
    }
    return sample;
}

// A field's "min" and "max": both or neither, numbers within the 32-bit
// reals (whole numbers for an integer field), min not above max; a check box
// field has none.
void read_field_range(const nlohmann::json& f, ParameterField& pf) {
    const bool has_min = f.contains("min"), has_max = f.contains("max");
    if (!has_min && !has_max) return;
    const std::string where = "parameter field \"" + pf.name + "\"";
    if (has_min != has_max) throw ResourceError(where + " has one end of a range");
    if (pf.type == ParameterField::Type::Bool) throw ResourceError(where + " is 0 or 1 and takes no range");
    const nlohmann::json& lo = f["min"];
    const nlohmann::json& hi = f["max"];
    if (!lo.is_number() || !hi.is_number() || !within_real32(lo.get<double>()) || !within_real32(hi.get<double>())) {
        throw ResourceError(where + " has a range end that is not a number within the 32-bit reals");
    }
    const double min = lo.get<double>(), max = hi.get<double>();
    // For an integer field, a min of 0.5 differs from trunc(0.5) = 0 and is rejected, while 0 to
    // 10 passes. A min equal to its max is allowed.
    if (pf.type == ParameterField::Type::Int && (min != std::trunc(min) || max != std::trunc(max))) {
        throw ResourceError(where + " is an integer and has a range end that is not");
    }
    if (min > max) throw ResourceError(where + " has a range whose min lies above its max");
    pf.min = min;
    pf.max = max;
}

// Later documents win entry by entry. A property list, string list or dialog replaces any earlier
// one with the same id whole, a dialog with all its items. parameter_fields and sample_document
// replace their earlier values outright.
void merge(Resources& out, const nlohmann::json& doc) {
    if (!doc.is_object()) throw ResourceError("a resource document must be a JSON object");
    if (auto it = doc.find("property_lists"); it != doc.end()) {
        for (const auto& [key, p] : it->items()) {
            PropertyList pl;
            pl.vendor = p.value("vendor", "");
            pl.kind = p.value("kind", "");
            pl.interface_version = p.value("interface_version", 0);
            pl.entry_point = p.value("entry_point", "");
            // JSON object keys are strings, so the id is parsed from the key: "16000" gives 16000,
            // and a non-numeric key throws naming the resource kind.
            out.property_lists[to_int(key, "a property list")] = pl;
        }
    }
    if (auto it = doc.find("string_lists"); it != doc.end()) {
        for (const auto& [key, list] : it->items()) {
            out.string_lists[to_int(key, "a string list")] = list.get<std::vector<std::string>>();
        }
    }
    if (auto it = doc.find("dialogs"); it != doc.end()) {
        for (const auto& [key, d] : it->items()) {
            DialogResource dr;
            dr.id = to_int(key, "a dialog");
            dr.caption = d.value("caption", "");
            if (auto size = d.find("size"); size != d.end()) {
                // size needs at least two entries or at() throws. Without size, the dialog keeps a
                // width and height of 0.
                dr.width = dialog_units(size->at(0), "size");
                dr.height = dialog_units(size->at(1), "size");
            }
            dr.font = d.value("font", "");
            dr.font_size = d.value("font_size", 0);
            for (const auto& item : d.value("items", nlohmann::json::array())) {
                DialogItemResource ir;
                ir.id = item.at("id").get<int>();
                ir.kind = item.value("kind", "static");
                ir.rect = rect_from_xywh(item.at("rect"));
                ir.text = item.value("text", "");
                ir.is_default = item.value("default", false);
                dr.items.push_back(ir);
            }
            out.dialogs[dr.id] = dr;
        }
    }
    if (auto it = doc.find("parameter_fields"); it != doc.end()) {
        // The list is cleared instead of merged because each field's index is its position in this
        // array. Appending would put the fields of two blocks under one numbering.
        out.parameter_fields.clear();
        int index = 0;
        for (const auto& f : *it) {
            ParameterField pf;
            pf.name = f.at("name").get<std::string>();
            const std::string type = f.at("type").get<std::string>();
            if (type == "int") pf.type = ParameterField::Type::Int;
            else if (type == "real") pf.type = ParameterField::Type::Real;
            else if (type == "bool") pf.type = ParameterField::Type::Bool;
            else throw ResourceError("parameter field \"" + pf.name + "\" has an unknown type \"" + type + "\"");
            read_field_range(f, pf);
            // Indexes count from 0 in array order, so the third field gets index 2, which is byte
            // offset 8 in the block.
            pf.index = index++;
            out.parameter_fields.push_back(pf);
        }
    }
    if (auto it = doc.find("sample_document"); it != doc.end()) out.sample_document = sample_from(*it);
}

}  // namespace

std::string Resources::indexed_string(int list_id, int index) const {
    auto it = string_lists.find(list_id);
    // An unknown list, a negative index or an index past the end all give "" instead of an error.
    // Index 0 is the list's first entry.
    if (it == string_lists.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return "";
    return it->second[static_cast<std::size_t>(index)];
}

const DialogResource* Resources::dialog(int id) const {
    auto it = dialogs.find(id);
    return it == dialogs.end() ? nullptr : &it->second;
}

const ParameterField* Resources::field(std::string_view name) const {
    for (const ParameterField& f : parameter_fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

namespace {

// Whether [offset, offset + size) lies inside a file of file_size bytes.
bool inside(std::uint64_t offset, std::uint64_t size, std::size_t file_size) {
    // The check subtracts so that offset + size cannot wrap. Offset 10 with size 20 in a 25-byte
    // file fails, since 25 - 10 = 15 < 20.
    return offset <= file_size && file_size - offset >= size;
}

// Every segment the dynamic loader maps and every section with contents
// must lie inside the file: a library cut short after its tables would
// otherwise be mapped past its end and fault when touched.
void check_file_ranges(const std::string& bytes, const Elf64_Ehdr& header) {
    if (header.e_phnum > 0 && header.e_phentsize != sizeof(Elf64_Phdr)) throw ResourceError("ELF program headers are malformed");
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        const auto segment = read_at<Elf64_Phdr>(bytes, header.e_phoff + std::uint64_t{i} * sizeof(Elf64_Phdr));
        if (!inside(segment.p_offset, segment.p_filesz, bytes.size())) throw ResourceError("truncated ELF file: a segment lies past its end");
    }
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        const auto section = read_at<Elf64_Shdr>(bytes, header.e_shoff + std::uint64_t{i} * sizeof(Elf64_Shdr));
        // SHT_NOBITS sections take no bytes in the file, so their offset and size are not held to
        // it.
        if (section.sh_type != SHT_NOBITS && !inside(section.sh_offset, section.sh_size, bytes.size())) {
            throw ResourceError("truncated ELF file: a section lies past its end");
        }
    }
}

}  // namespace

std::string read_resource_section(const std::filesystem::path& library) {
    const std::string bytes = read_file(library);
    if (bytes.size() < EI_NIDENT || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0) {
        throw ResourceError("not an ELF library");
    }
    if (static_cast<unsigned char>(bytes[EI_CLASS]) != ELFCLASS64) throw ResourceError("not a 64-bit ELF library");
    const auto header = read_at<Elf64_Ehdr>(bytes, 0);
    // The entry size must match because every section header below is read at sizeof(Elf64_Shdr)
    // steps from e_shoff. The name-table index must also name an existing section.
    if (header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum) {
        throw ResourceError("ELF section table is malformed");
    }
    check_file_ranges(bytes, header);
    const auto names = read_at<Elf64_Shdr>(bytes, header.e_shoff + std::uint64_t{header.e_shstrndx} * sizeof(Elf64_Shdr));
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        const auto section = read_at<Elf64_Shdr>(bytes, header.e_shoff + std::uint64_t{i} * sizeof(Elf64_Shdr));
        const std::uint64_t name_at = names.sh_offset + section.sh_name;
        if (name_at >= bytes.size()) throw ResourceError("ELF section name out of range");
        const char* name = bytes.data() + name_at;
        const std::size_t room = bytes.size() - name_at;
        // If strnlen equals room, there is no NUL before the end of the file and strcmp would read
        // past the buffer, so such a name throws.
        if (strnlen(name, room) == room) throw ResourceError("ELF section name out of range");
        if (std::strcmp(name, kSectionName) != 0) continue;
        if (section.sh_offset > bytes.size() || bytes.size() - section.sh_offset < section.sh_size) {
            throw ResourceError("resource section out of range");
        }
        return bytes.substr(section.sh_offset, section.sh_size);
    }
    return {};
}

Resources parse_resources(std::string_view section) {
    Resources out;
    std::size_t start = 0;
    int document = 0;
    // Each piece runs up to the next NUL, or to the end when the last piece has none. end + 1 may
    // pass the size, and that ends the loop.
    while (start < section.size()) {
        std::size_t end = section.find('\0', start);
        if (end == std::string_view::npos) end = section.size();
        const std::string_view text = section.substr(start, end - start);
        start = end + 1;
        // Empty or whitespace-only pieces, such as those between two NULs, are skipped and not
        // counted, so document numbers start from 1 at the first real document.
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) continue;
        ++document;
        try {
            merge(out, nlohmann::json::parse(text));
        } catch (const ResourceError& e) {
            throw ResourceError("resource document " + std::to_string(document) + ": " + e.what());
        } catch (const std::exception& e) {
            throw ResourceError("resource document " + std::to_string(document) + ": " + e.what());
        }
    }
    return out;
}

}  // namespace kestrel::host
