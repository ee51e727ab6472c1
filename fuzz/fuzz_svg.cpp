// fuzz_svg.cpp: any bytes as an SVG document. A document that reads must
// write as SVG and JSON, and what was written must read again.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "fuzz/fuzz_support.hpp"
#include "host/core/host.hpp"
#include "host/io/json_writer.hpp"
#include "host/io/svg_reader.hpp"
#include "host/io/svg_writer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kestrel::host::Host host;
    kestrel::host::SvgReadResult read;
    try {
        read = kestrel::host::read_svg_string(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.svg");
    } catch (const std::exception&) {
        return 0;  // refused with a message: that is what bad input gets
    }
    std::string svg;
    try {
        svg = kestrel::host::write_svg(*read.document);
        (void)kestrel::host::document_json(*read.document, 0).dump();
    } catch (const std::exception& e) {
        kestrel::fuzz::broken(std::string("a document that was read cannot be written: ") + e.what());
    }
    try {
        (void)kestrel::host::read_svg_string(svg, "written.svg");
    } catch (const std::exception& e) {
        kestrel::fuzz::broken(std::string("what the host wrote does not read again: ") + e.what());
    }
    return 0;
}
