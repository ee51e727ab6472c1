// svg_writer.hpp: writes a Document as SVG (the command-line host's output and the PNG source).
//
// write_svg gives the same bytes for the same document: one <g id="layer name"> per
// layer, art back to front, coordinates in points with y down, numbers with 3 decimals.
// With SvgExtras it also carries the run that made it (see run_record.hpp).
// svg_path_data is the path-data formatting the JSON writer shares.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <2geom/pathvector.h>

#include "host/document/document.hpp"

namespace kestrel::host {

struct RunRecord;

// How text is written: as <text> (the default), or as the outlines of its
// glyphs, so that every viewer shows what the layout made.
enum class SvgText { as_text, as_paths };

// What an SVG output may carry besides the drawing, and how text is written.
struct SvgExtras {
    const RunRecord* run = nullptr;  // written into <metadata> when given
    bool mark_art = false;           // each top-level object's element gets data-art="N", N counting
                                     // the top-level art of all layers back to front from 0
    SvgText text = SvgText::as_text;
};

// The document as an SVG file's text.
std::string write_svg(const Document& doc);
std::string write_svg(const Document& doc, const SvgExtras& extras);

// SVG path data for paths with at most 3 decimals ("M 0 0 L 10 0 Z"); with
// flip_height > 0 each y becomes flip_height - y (artwork to SVG coordinates).
std::string svg_path_data(const Geom::PathVector& paths, double flip_height = 0);

// Text for XML character data or a quoted attribute: & < > " escaped.
std::string xml_escape(std::string_view text);

// The colour as it is shown on screen, red, green and blue 0..255: grey,
// process and spot colours converted, pattern and unknown kinds mid grey.
std::array<int, 3> display_rgb(const KColour& colour);

}  // namespace kestrel::host
