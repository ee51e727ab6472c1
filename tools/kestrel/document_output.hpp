// document_output.hpp: writing a document as the commands' outputs: SVG,
// PNG (rendered from the glyph outlines the layout made) or JSON, chosen by
// the file name's ending.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/document/document.hpp"

namespace kestrel::tool {

// A file the command could not write.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// text to the file target, or to standard output for "-".
void write_output_text(const std::string& target, const std::string& text);

// The document to file: .png a picture whose text is drawn from the
// layout's glyph outlines, .json the JSON document (random_draws as given),
// anything else SVG, with text as glyph outlines when text_as_paths.
void write_document(const host::Document& doc, const std::filesystem::path& file, bool text_as_paths,
                    std::int64_t random_draws);

}  // namespace kestrel::tool
