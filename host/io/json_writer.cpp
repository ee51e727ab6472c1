// json_writer.cpp: builds the JSON view of a document with nlohmann::json.
#include "host/io/json_writer.hpp"

#include "host/core/utf8.hpp"

#include <cmath>

#include "host/io/svg_writer.hpp"
#include "host/text/font_faces.hpp"
#include "host/text/text_layout.hpp"

namespace kestrel::host {

namespace {

// Rounded to 4 decimals so that the text is stable; never -0.
double round4(double value) {
    // Non-finite inputs give 0, so the text never holds a NaN or an infinity.
    if (!std::isfinite(value)) return 0;
    // Scaling by 10000 before rounding keeps four decimals: 1.23456 becomes 12345.6, rounds to
    // 12346 and divides back to 1.2346.
    const double r = std::round(value * 10000) / 10000;
    // A small negative value such as -0.00004 rounds to -0.0, which compares equal to 0, so plain
    // 0.0 is returned and "-0" never appears.
    return r == 0 ? 0.0 : r;
}

// Gives the name written as "type"; the three text codes share "text", and any unlisted code gives
// "unknown". art_json writes the raw code beside it as "type_code".
const char* type_name(std::int16_t type) {
    switch (type) {
    case kGroupArt: return "group";
    case kPathArt: return "path";
    case kCompoundPathArt: return "compound";
    case kTextArt:
    case kTextPathArt:
    case kTextRunArt: return "text";
    case kPlacedArt: return "placed";
    case kMysteryPathArt: return "mystery_path";
    case kRasterArt: return "raster";
    case kPluginArt: return "plugin";
    case kMeshArt: return "mesh";
    case kSymbolArt: return "symbol";
    case kEnvelopeArt: return "envelope";
    default: return "unknown";
    }
}

// Writes the colour's kind and as many leading entries of its body as that kind uses, each
// rounded; unlisted kinds give an empty components array.
nlohmann::json colour_json(const KColour& colour) {
    int count = 0;
    switch (colour.kind) {
    case kGreyColour: count = 1; break;
    case kProcessColour: count = 4; break;
    case kRGBColour: count = 3; break;
    case kSpotColour: count = 5; break;  // tint, then the ink's cyan, magenta, yellow, black
    default: count = 0; break;           // pattern and other kinds carry no components
    }
    nlohmann::json components = nlohmann::json::array();
    for (int i = 0; i < count; ++i) components.push_back(round4(colour.body[i]));
    return {{"kind", colour.kind}, {"components", components}};
}

// Paint flags become booleans from being nonzero, and both colours are written even when their
// paint flag is off.
nlohmann::json style_json(const KPathStyle& style) {
    return {{"fill_paint", style.fill_paint != 0},
            {"fill", colour_json(style.fill)},
            {"stroke_paint", style.stroke_paint != 0},
            {"stroke", colour_json(style.stroke)},
            {"stroke_width", round4(style.stroke_width)}};
}


// One object per character in reading order: what it is, its face, its
// typographic attributes, paint, opacity and where the layout put it.
nlohmann::json characters_json(const TextBody& text) {
    // The layout holds each character's origin and advance in local space; the loop indexes
    // layout.chars with the same i as text.chars, so it needs one layout entry per character.
    const TextLayout& layout = layout_text(text);
    const auto& names = font_face_names();
    // The square root of the absolute determinant is the mean linear scale: a uniform scale by 2
    // has determinant 4, giving 2, so a local advance of 6 is written as 12.
    const double scale = std::sqrt(std::abs(text.orientation.det()));  // local points to artwork points
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < text.chars.size(); ++i) {
        const TextChar& c = text.chars[i];
        std::string ch;
        append_utf8(ch, c.code);
        // A face index that is negative or past the name table writes an empty face name, while
        // face_index still carries the raw value.
        const bool known = c.face >= 0 && c.face < static_cast<std::int32_t>(names.size());
        // Opacity comes from the character's real attributes and is written as 1 when it has none.
        const auto opacity = c.reals.find("Opacity");
        // The origin is a point and goes through local_to_artwork, while the advance is a length
        // and is only multiplied by scale.
        const Geom::Point origin = layout.chars[i].origin * local_to_artwork(text);
        out.push_back({{"char", ch},
                       {"face", known ? names[static_cast<std::size_t>(c.face)] : std::string()},
                       {"face_index", c.face},
                       {"font_size", round4(c.style.font_size)},
                       {"baseline_shift", round4(c.style.baseline_shift)},
                       {"tracking", c.style.tracking},
                       {"horizontal_scale", round4(c.style.horizontal_scale)},
                       {"vertical_scale", round4(c.style.vertical_scale)},
                       {"style", style_json(c.paint)},
                       {"opacity", round4(opacity != c.reals.end() ? opacity->second : 1.0)},
                       {"origin", {round4(origin[Geom::X]), round4(origin[Geom::Y])}},
                       {"advance", round4(layout.chars[i].advance * scale)}});
    }
    return out;
}

}  // namespace

// Each art gets its type, code, exact bounds and selection, then fields by kind, and containers
// recurse into their children in the order children() yields them.
nlohmann::json art_json(const Document& doc, const Art& art) {
    const KRealRect b = doc.exact_bounds(art);
    nlohmann::json j = {{"type", type_name(art.type())},
                        {"type_code", art.type()},
                        {"bounds", {round4(b.left), round4(b.top), round4(b.right), round4(b.bottom)}},
                        {"selected", art.selected()}};
    // Paths, and the frames of placed and raster art.
    if (art.type() == kPathArt || (!art.is_container() && !art.path.empty()))
        j["d"] = svg_path_data(Geom::PathVector(art.path));
    // Groups and envelopes carry no style; every other type gets the style the document resolves
    // for it.
    if (art.type() != kGroupArt && art.type() != kEnvelopeArt) j["style"] = style_json(doc.style_of(art));
    j["opacity"] = round4(art.opacity);
    j["blend_mode"] = art.blending_mode;
    // Text fields need both a text type and a body, so text art without a body gets only the
    // common fields.
    if (art.is_text() && art.text) {
        const TextBody& body = *art.text;
        std::string text;
        for (const TextChar& c : body.chars) append_utf8(text, c.code);
        // Any kind other than area or path is written as "point".
        j["text_kind"] = body.kind == TextKind::area ? "area" : body.kind == TextKind::path ? "path" : "point";
        j["text"] = text;
        j["characters"] = characters_json(body);
    }
    if (art.type() == kEnvelopeArt) {
        j["warp"] = {{"style", art.warp.style},
                     {"bend", round4(art.warp.bend)},
                     {"horizontal_distortion", round4(art.warp.horizontal_distortion)},
                     {"vertical_distortion", round4(art.warp.vertical_distortion)},
                     {"rotate", art.warp.rotate}};
    }
    if (art.is_container()) {
        nlohmann::json kids = nlohmann::json::array();
        // The recursion goes as deep as the art is nested.
        for (const Art& child : children(art)) kids.push_back(art_json(doc, child));
        j["children"] = kids;
    }
    return j;
}

// random_draws is written as given, beside the page size, colour model and each layer's top-level
// art in layer order.
nlohmann::json document_json(const Document& doc, std::int64_t random_draws) {
    // Any colour model other than grey or CMYK is written as "rgb".
    const char* model = doc.colour_model() == kGreyModel ? "grey" : doc.colour_model() == kCMYKModel ? "cmyk" : "rgb";
    nlohmann::json layers = nlohmann::json::array();
    for (const Layer* layer : doc.layers()) {
        nlohmann::json art = nlohmann::json::array();
        for (const Art& a : top_level(*layer)) art.push_back(art_json(doc, a));
        layers.push_back({{"name", layer->name}, {"art", art}});
    }
    return {{"page", {{"width", round4(doc.page_width())}, {"height", round4(doc.page_height())}}},
            {"colour_model", model},
            {"random_draws", random_draws},
            {"layers", layers}};
}

}  // namespace kestrel::host
