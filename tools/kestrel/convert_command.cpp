// kestrel convert: read an SVG document and write it as SVG, PNG or JSON,
// with no filter run: what the host makes of a document, text included.
#include <iostream>

#include "commands.hpp"
#include "document_output.hpp"
#include "host/io/svg_reader.hpp"

namespace kestrel::tool {
namespace {

// Filled in by CLI11 when the command line is parsed; the action reads it afterwards.
struct ConvertOptions {
    std::filesystem::path input;
    std::filesystem::path output;
    bool text_as_paths = false;
};

// Read warnings go to standard error without stopping the run. The document is staged and then
// written by commit.
int convert(const ConvertOptions& o) {
    const host::SvgReadResult read = host::read_svg_file(o.input);
    for (const std::string& w : read.warnings) std::cerr << "kestrel: warning: " << w << "\n";
    OutputFiles out;
    stage_document(out, *read.document, o.output.string(),
                   {.text = o.text_as_paths ? host::SvgText::as_paths : host::SvgText::as_text}, 0);
    out.commit();
    return kExitDone;
}

}  // namespace

Action add_convert_command(CLI::App& app, const CommonOptions&) {
    auto o = std::make_shared<ConvertOptions>();
    auto* sub = app.add_subcommand("convert", "Read an SVG document and write it as SVG, PNG or JSON (no filter runs)");
    // CLI11 refuses a missing input file before the action runs.
    sub->add_option("INPUT", o->input, "SVG document to read")->required()->check(CLI::ExistingFile);
    sub->add_option("-o,--output", o->output, "Where to write: SVG, or PNG or JSON when the name ends in .png or .json")
        ->required();
    sub->add_flag("--text-as-paths", o->text_as_paths, "Write text as the outlines of its glyphs in the SVG output");
    sub->footer("A PNG always draws text from the glyph outlines the layout made, as --text-as-paths writes them.");
    // Any exception from reading or writing is mapped by report_failure: an InputError exits with
    // kExitRefusedInput, anything else with kExitFailed.
    return [o] {
        try {
            return convert(*o);
        } catch (const std::exception& e) {
            return report_failure("kestrel convert", e);
        }
    };
}

}  // namespace kestrel::tool
