// document_output.cpp: the SVG, PNG and JSON outputs of the commands.
#include "document_output.hpp"

#include <filesystem>

#include "host/core/ascii_case.hpp"
#include "host/io/json_writer.hpp"
#include "host/io/png_renderer.hpp"

namespace kestrel::tool {

void stage_document(OutputFiles& out, const host::Document& doc, const std::string& file, const host::SvgExtras& extras,
                    std::int64_t random_draws) {
    // The ending is compared in lower case, so "out.PNG" also gives a PNG.
    const std::string ending = host::ascii_lower(std::filesystem::path(file).extension().string());
    if (ending == ".png") {
        // A PNG always renders text as outlines, whatever extras ask for; only that copy is
        // changed.
        host::SvgExtras outlines = extras;
        outlines.text = host::SvgText::as_paths;
        const std::string svg = host::write_svg(doc, outlines);
        out.add_file(file, [&](const std::filesystem::path& temporary) { host::write_png(svg, temporary); });
    } else if (ending == ".json") {
        // JSON is indented by 2 and ends with a newline.
        out.add_text(file, host::document_json(doc, random_draws).dump(2) + "\n");
    } else {
        out.add_text(file, host::write_svg(doc, extras));
    }
}

}  // namespace kestrel::tool
