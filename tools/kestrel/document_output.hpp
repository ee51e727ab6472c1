// document_output.hpp: a document as one of the commands' outputs: SVG, PNG
// (rendered from the glyph outlines the layout made) or JSON, chosen by the
// file name's ending, staged with the command's other outputs.
//
//   OutputFiles out;
//   stage_document(out, doc, "result.png", {.run = &record}, host.random().draws());
//   out.commit();
#pragma once

#include <cstdint>
#include <string>

#include "host/document/document.hpp"
#include "host/io/svg_writer.hpp"
#include "output_files.hpp"

namespace kestrel::tool {

// The document to file: .png a picture whose text is drawn from the layout's
// glyph outlines, .json the JSON document (random_draws as given), anything
// else SVG as extras say ("-": standard output).
void stage_document(OutputFiles& out, const host::Document& doc, const std::string& file, const host::SvgExtras& extras,
                    std::int64_t random_draws);

}  // namespace kestrel::tool
