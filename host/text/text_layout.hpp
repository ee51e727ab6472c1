// text_layout.hpp: where every character of a text goes: shaped with
// HarfBuzz, sized, tracked and scaled, on lines (point text), wrapped in its
// area (area text) or along its path (path text), and the glyph outlines
// and exact ink bounds that follow.
//
// The layout is kept with the text (TextBody::layout) and checked against
// the characters on every use: a character whose code or face changed has
// its line (its paragraph in area text, the whole run in path text) shaped
// again; every other line keeps its shaping, and placing the characters is
// one pass over them.
//
//   const TextLayout& l = layout_text(art.text);
//   Geom::Point p = l.chars[i].origin * local_to_artwork(art.text);
#pragma once

#include <cstdint>
#include <vector>

#include <2geom/affine.h>
#include <2geom/pathvector.h>

#include "host/document/document.hpp"
#include "host/text/glyph_fonts.hpp"

namespace kestrel::host {

// One laid-out character, in the text's local frame (points, y up).
struct PlacedChar {
    Geom::Point origin;       // baseline start, baseline shift included
    double angle = 0;         // radians; path text: the path's direction there
    double advance = 0;       // points along the baseline, tracking included
    ShapedChar shape;         // glyph and its offset, em
    bool shown = true;        // false: a line feed, or past the path's end or the area's bottom
    std::int32_t line = 0;    // line number from 0
};

// The input a layout was made from, per character.
struct LaidOutInput {
    char32_t code;
    std::int32_t face;
    KCharStyle style;
};

class TextLayout {
public:
    std::vector<PlacedChar> chars;  // one per character, in reading order
    std::int32_t lines = 0;         // number of lines
    std::uint64_t shaped_runs = 0;  // runs shaped since the layout was made (tests read how much was redone)

    // ---- the layout's own ----
    std::vector<LaidOutInput> input;
    std::vector<std::size_t> run_end;  // run start index -> end index; 0 where no run starts
    std::uint32_t font_serial = 0;
    bool kerning = true;
    TextKind kind = TextKind::point;
    std::map<std::size_t, Geom::Point> chunks;
    Geom::OptRect area;
    Geom::Path path;
    double path_start = 0;
    bool placed = false;
};

// The text's layout, made or brought up to date.
const TextLayout& layout_text(const TextBody& text);

// The map from the text's local frame into the artwork.
Geom::Affine local_to_artwork(const TextBody& text);

// The map of character index's glyph outline (em, y up) into the artwork.
Geom::Affine glyph_to_artwork(const TextBody& text, std::size_t index);
// The same with the text's up-to-date layout at hand (no check of the text).
Geom::Affine glyph_to_artwork(const TextBody& text, const TextLayout& layout, std::size_t index);

// Character index's glyph outline in the artwork; empty for blanks and
// characters not shown.
Geom::PathVector char_outline(const TextBody& text, std::size_t index);
Geom::PathVector char_outline(const TextBody& text, const TextLayout& layout, std::size_t index);

}  // namespace kestrel::host
