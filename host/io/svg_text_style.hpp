// svg_text_style.hpp: the text properties of SVG (font-family, font-size,
// font-weight, font-style, letter-spacing, baseline-shift, white space) as
// one inherited record, and SVG's white-space rules over a text's characters.
//
//   SvgTextStyle s = parent;
//   apply_text_properties(props, s);        // throws std::invalid_argument on a bad value
//   collapse_white_space(chars);            // drops and merges spaces as SVG does
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <2geom/point.h>

#include "host/document/document.hpp"

namespace kestrel::host {

// The text properties an element hands to its children.
struct SvgTextStyle {
    std::string family = "sans-serif";
    double size = 16;          // user units
    std::int32_t weight = 400;
    bool italic = false;
    double letter_spacing = 0; // user units
    double baseline_shift = 0; // user units, up
    bool preserve = false;     // xml:space="preserve" or white-space: pre and the like
    bool keep_line_feeds = false;  // white-space: pre and the like: a line feed starts a line
    double fill_opacity = 1;   // 0..1, the characters' opacity
};

// The text properties named in props (names as in SVG, values as written)
// onto style, relative values against its current ones.
void apply_text_properties(const std::map<std::string, std::string, std::less<>>& props, SvgTextStyle& style);

// The property names apply_text_properties reads.
const std::vector<std::string>& text_property_names();

// A character as read, before the white-space rules.
struct RawTextChar {
    TextChar ch;
    bool preserve = false;                   // its element keeps white space as written
    bool keep_line_feeds = false;            // ... and its line feeds
    std::optional<Geom::Point> chunk_start;  // an x/y of SVG placed it: its line starts there (user units, y down)
    double line_shift = 0;                   // the baseline shift already in chunk_start (our writer's)
};

// SVG's white-space rules: outside preserve, line feeds go, tabs become
// spaces, runs of spaces become one and spaces at the start and end of the
// text go; in preserve, line feeds and tabs become spaces, except that
// white-space: pre keeps line feeds. A chunk start on
// a dropped character moves to the next kept one.
std::vector<RawTextChar> collapse_white_space(std::vector<RawTextChar> chars);

}  // namespace kestrel::host
