// glyph_fonts.hpp: the faces of the face list opened for shaping (HarfBuzz)
// and for outlines (FreeType), with the glyph data the text layout needs.
//
// Everything here is in em units (the face's units per em = 1), y up, so a
// caller multiplies by the font size. A face index outside the list uses
// the default face; with no face at all, characters advance 0.6 em and have
// no outline.
//
//   std::vector<ShapedChar> out(codes.size());
//   shape_run(face, codes, true, out);             // advances with kerning
//   const Geom::PathVector& g = glyph_outline(face, out[0].glyph);
#pragma once

#include <cstdint>
#include <span>

#include <2geom/pathvector.h>
#include <2geom/rect.h>

namespace kestrel::host {

// One character after shaping.
struct ShapedChar {
    std::uint32_t glyph = 0;  // glyph id in the face; 0 .notdef
    bool has_glyph = false;   // false for a character that ends up inside another's glyph, and without fonts
    double advance = 0;       // em, kerning with the next character included
    double dx = 0, dy = 0;    // em, glyph offset from the pen
};

// Vertical metrics of a face, em.
struct FaceMetrics {
    double ascender = 0.8;   // above the baseline
    double descender = 0.2;  // below the baseline (positive)
};

// Shape the characters codes, all of face, left to right, ligatures off so
// every character keeps its own glyph; kerning: pair adjustments on or off.
void shape_run(std::int32_t face, std::span<const char32_t> codes, bool kerning, std::span<ShapedChar> out);

FaceMetrics face_metrics(std::int32_t face);

// The glyph's outline (empty for a blank glyph) and its exact ink box.
const Geom::PathVector& glyph_outline(std::int32_t face, std::uint32_t glyph);
Geom::OptRect glyph_ink_box(std::int32_t face, std::uint32_t glyph);

}  // namespace kestrel::host
