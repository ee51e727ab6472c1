// sample_document.hpp: the document a filter's own sample resource describes,
// which `kestrel run` works on when it is given no document.
//
// An SVG sample is read as it stands (its page, its marked selection); an
// object sample is placed on a page of the size and colour model asked for
// (see SampleObject in host/plugins/resources.hpp).
#pragma once

#include <string_view>

#include "host/io/svg_reader.hpp"
#include "host/plugins/resources.hpp"

namespace kestrel::host {

// name stands for the sample in the SVG reader's messages.
SvgReadResult build_sample_document(const SampleDocument& sample, std::string_view name, double page_width,
                                    double page_height, int colour_model);

}  // namespace kestrel::host
