// document_output.cpp: the SVG, PNG and JSON outputs of the commands.
#include "document_output.hpp"

#include <fstream>
#include <iostream>

#include "host/core/ascii_case.hpp"
#include "host/io/json_writer.hpp"
#include "host/io/png_renderer.hpp"
#include "host/io/svg_writer.hpp"

namespace kestrel::tool {

void write_output_text(const std::string& target, const std::string& text) {
    if (target == "-") {
        std::cout << text;
        return;
    }
    std::ofstream out(target, std::ios::binary);
    if (!out) throw OutputError("cannot write " + target);
    out << text;
    if (!out) throw OutputError("cannot write " + target);
}

void write_document(const host::Document& doc, const std::filesystem::path& file, bool text_as_paths,
                    std::int64_t random_draws) {
    const std::string ending = host::ascii_lower(file.extension().string());
    if (ending == ".png") {
        host::write_png(host::write_svg(doc, host::SvgText::as_paths), file);
    } else if (ending == ".json") {
        write_output_text(file.string(), host::document_json(doc, random_draws).dump(2) + "\n");
    } else {
        write_output_text(file.string(), host::write_svg(doc, text_as_paths ? host::SvgText::as_paths : host::SvgText::as_text));
    }
}

}  // namespace kestrel::tool
