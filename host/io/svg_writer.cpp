// svg_writer.cpp: formats the document tree as SVG text, one element per art object.
//
// Artwork coordinates (y up) become SVG coordinates (y down) by y' = page height - y.
// Paint is written as display colours (#rrggbb); the output depends only on the
// document, so the same document always gives the same bytes.
#include "host/io/svg_writer.hpp"

#include "host/io/run_record.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <utility>

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/sbasis-to-bezier.h>
#include <2geom/transforms.h>

#include "host/text/font_faces.hpp"
#include "host/text/text_layout.hpp"

namespace kestrel::host {

namespace {

// Indexed by Art::blending_mode; object_attributes writes only 1..15, since index 0 (normal) is
// SVG's default.
constexpr const char* kBlendNames[16] = {
    "normal", "multiply", "screen", "overlay", "soft-light", "hard-light", "color-dodge", "color-burn",
    "darken", "lighten", "difference", "exclusion", "hue", "saturation", "color", "luminosity"};

// A number with at most 3 decimals (or as many as given), trailing zeros
// dropped, never "-0".
std::string num(double value, int decimals = 3) {
    // Non-finite values become 0, so the output never holds nan or inf.
    if (!std::isfinite(value)) value = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string s(buffer);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string point(const Geom::Point& p) { return num(p[Geom::X]) + " " + num(p[Geom::Y]); }

// Only each curve's end point and controls are written; its start is the previous end or the
// path's M point.
void append_curve(std::string& out, const Geom::Curve& curve) {
    if (const auto* arc = dynamic_cast<const Geom::EllipticalArc*>(&curve)) {
        // A degenerate arc is written as a straight line. Any other arc keeps its radii, its
        // rotation converted to degrees, and its large-arc and sweep flags.
        if (arc->isChord()) {
            out += " L " + point(arc->finalPoint());
            return;
        }
        out += " A " + num(arc->ray(Geom::X)) + " " + num(arc->ray(Geom::Y)) + " " +
               num(arc->rotationAngle() * 180 / std::numbers::pi) + " " + (arc->largeArc() ? "1" : "0") + " " +
               (arc->sweep() ? "1" : "0") + " " + point(arc->finalPoint());
        return;
    }
    if (const auto* bezier = dynamic_cast<const Geom::BezierCurve*>(&curve)) {
        switch (bezier->order()) {
        case 1: out += " L " + point(bezier->finalPoint()); return;
        case 2: out += " Q " + point((*bezier)[1]) + " " + point(bezier->finalPoint()); return;
        case 3: out += " C " + point((*bezier)[1]) + " " + point((*bezier)[2]) + " " + point(bezier->finalPoint()); return;
        default: break;
        }
    }
    // Any other curve as cubic pieces close to it.
    const Geom::Path cubic = Geom::cubicbezierpath_from_sbasis(curve.toSBasis(), 0.01);
    for (const Geom::Curve& piece : cubic) {
        const auto* c = dynamic_cast<const Geom::BezierCurve*>(&piece);
        if (c && c->order() == 3) out += " C " + point((*c)[1]) + " " + point((*c)[2]) + " " + point(c->finalPoint());
        else out += " L " + point(piece.finalPoint());
    }
}

// One character as escaped UTF-8; characters XML cannot carry become a space or U+FFFD.
std::string char_text(char32_t c) {
    // Control characters below space, and DEL, become a space. Surrogates, values past U+10FFFF,
    // U+FFFE and U+FFFF become U+FFFD.
    if (c < 0x20 || c == 0x7f) c = U' ';
    if ((c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff || c == 0xfffe || c == 0xffff) c = 0xfffd;
    std::string out;
    // Only ASCII can need escaping, so only this branch calls xml_escape. Every byte of a
    // multi-byte sequence is at least 0x80, so it cannot be taken for &, <, > or ".
    if (c < 0x80) {
        out += static_cast<char>(c);
        return xml_escape(out);
    }
    // For example, U+00E9 gives a lead byte 0xC0 | (0xE9 >> 6) = 0xC3, then a final byte 0x80 |
    // (0xE9 & 0x3F) = 0xA9, written after the branches.
    if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    }
    out += static_cast<char>(0x80 | (c & 0x3f));
    return out;
}

// display_rgb gives each component in 0..255, so each fills two hex digits and the 8-byte buffer
// holds "#rrggbb" and its terminator.
std::string hex(const KColour& colour) {
    const auto rgb = display_rgb(colour);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return buffer;
}

// fill_rule lets the text writers leave out fill-rule. stroke-width is written only together with
// a stroke.
std::string paint_attributes(const KPathStyle& style, bool fill_rule) {
    std::string out = " fill=\"" + (style.fill_paint ? hex(style.fill) : std::string("none")) + "\"";
    if (fill_rule && style.even_odd) out += " fill-rule=\"evenodd\"";
    if (style.stroke_paint) out += " stroke=\"" + hex(style.stroke) + "\" stroke-width=\"" + num(style.stroke_width) + "\"";
    else out += " stroke=\"none\"";
    return out;
}

// The document's default path style as the root's kestrel:default-style,
// when it is not the one a new document of its model has.
std::string default_style_attribute(const Document& doc) {
    const KPathStyle& style = doc.default_path_style();
    const KPathStyle plain = default_path_style_for(doc.colour_model());
    // Compares the whole style byte for byte with a fresh default for the colour model; a document
    // still using that default writes no attribute.
    if (std::memcmp(&style, &plain, sizeof style) == 0) return "";
    // Uses the declaration syntax parse_default_style reads; fill-rule appears only when the fill
    // rule is even-odd.
    std::string out = " kestrel:default-style=\"fill:" + (style.fill_paint ? hex(style.fill) : std::string("none")) +
                      ";stroke:" + (style.stroke_paint ? hex(style.stroke) : std::string("none")) +
                      ";stroke-width:" + num(style.stroke_width);
    if (style.even_odd) out += ";fill-rule:evenodd";
    return out + "\"";
}

// Opacity, blending mode and visibility of the object as a whole.
std::string object_attributes(const Art& art) {
    std::string out;
    // Opacity of 1 or more is omitted as SVG's default; a negative opacity is written as 0.
    if (art.opacity < 1) out += " opacity=\"" + num(std::max<double>(art.opacity, 0)) + "\"";
    if (art.blending_mode > 0 && art.blending_mode < 16)
        out += std::string(" style=\"mix-blend-mode:") + kBlendNames[art.blending_mode] + "\"";
    if (art.attributes & kArtHidden) out += " display=\"none\"";
    return out;
}

// Gathers the paths under a compound path, in tree order, into one vector, so a single <path> with
// one fill rule draws them all; other children are only descended into.
void collect_paths(const Art& art, Geom::PathVector& out) {
    if (art.type() == kPathArt) {
        out.push_back(art.path);
        return;
    }
    for (const Art& child : children(art)) collect_paths(child, out);
}

// Characters share a tspan only when face, style and paint match byte for byte.
bool same_run(const TextChar& a, const TextChar& b) {
    return a.face == b.face && std::memcmp(&a.style, &b.style, sizeof a.style) == 0 &&
           std::memcmp(&a.paint, &b.paint, sizeof a.paint) == 0;
}

// Accumulates the whole file in out_ during run(), which moves out_ out, so each Writer serves a
// single run, as write_svg uses it.
class Writer {
public:
    Writer(const Document& doc, const SvgExtras& extras) : doc_(doc), extras_(extras), height_(doc.page_height()) {}

    std::string run() {
        const char* model = doc_.colour_model() == kGreyModel ? "grey" : doc_.colour_model() == kCMYKModel ? "cmyk" : "rgb";
        out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        // The width and height in pt equal the viewBox numbers, so one user unit is one point.
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:kestrel=\"urn:kestrel\" version=\"1.1\" width=\"" +
                num(doc_.page_width()) + "pt\" height=\"" + num(height_) + "pt\" viewBox=\"0 0 " + num(doc_.page_width()) +
                " " + num(height_) + "\" kestrel:colour-model=\"" + model + "\"" + default_style_attribute(doc_) + ">\n";
        if (extras_.run != nullptr) out_ += "  <metadata>\n    " + run_metadata_xml(*extras_.run) + "\n  </metadata>\n";
        std::size_t index = 0;
        for (const Layer* layer : doc_.layers()) {
            out_ += "  <g";
            if (!layer->name.empty()) out_ += " id=\"" + xml_escape(layer->name) + "\"";
            if (!layer->visible) out_ += " display=\"none\"";
            out_ += ">\n";
            for (const Art& art : top_level(*layer)) {
                // With mark_art, each top-level object gets a data-art index counted across all
                // layers; take_mark gives it only to the first element written, so nested elements
                // carry none.
                mark_ = extras_.mark_art ? " data-art=\"" + std::to_string(index++) + "\"" : std::string();
                write(art, 2);
            }
            out_ += "  </g>\n";
        }
        out_ += "</svg>\n";
        return std::move(out_);
    }

private:
    void indent(int depth) { out_.append(static_cast<std::size_t>(depth) * 2, ' '); }

    // Groups and envelopes recurse at depth + 1, and an empty one is self-closed. A compound path
    // is painted with doc_.style_of(art), a plain path with its own style.
    void write(const Art& art, int depth) {
        switch (art.type()) {
        case kGroupArt:
        case kEnvelopeArt:  // the envelope's content as the document holds it
            indent(depth);
            out_ += "<g" + take_mark() + object_attributes(art);
            if (!art.first_child()) {
                out_ += "/>\n";
                return;
            }
            out_ += ">\n";
            for (const Art& child : children(art)) write(child, depth + 1);
            indent(depth);
            out_ += "</g>\n";
            return;
        case kCompoundPathArt: {
            Geom::PathVector paths;
            collect_paths(art, paths);
            if (paths.empty()) return;
            indent(depth);
            out_ += "<path" + take_mark() + " d=\"" + svg_path_data(paths, height_) + "\"" + paint_attributes(doc_.style_of(art), true) +
                    object_attributes(art) + "/>\n";
            return;
        }
        default:
            break;
        }
        if (art.is_text()) {
            // Outlines are used only when the extras ask for as_paths; text art without a body
            // writes nothing.
            if (art.text && extras_.text == SvgText::as_paths) write_text_outlines(art, *art.text, depth);
            else if (art.text) write_text(art, *art.text, depth);
            return;
        }
        if (art.path.empty()) return;  // nothing to draw
        indent(depth);
        out_ += "<path" + take_mark() + " d=\"" + svg_path_data(Geom::PathVector(art.path), height_) + "\"" +
                paint_attributes(art.style, true) + object_attributes(art) + "/>\n";
    }

    // One <text> per text art, in the text's own frame (its transform), with
    // one <tspan> per run of characters of one style on one line; every
    // character is placed where the layout put it (x, y and, on a path,
    // rotate). Our kestrel: attributes carry what SVG cannot say exactly
    // (face, tracking, scales, leading, lines, area, path), so reading the
    // file again gives the same text. A character scaled other than 100
    // percent is hidden in the text and drawn by a <text> of its own after
    // it, transformed as the layout scales it.
    void write_text(const Art& art, const TextBody& text, int depth) {
        if (text.chars.empty()) return;
        const TextLayout& layout = layout_text(text);
        // page maps artwork to SVG as y' = height - y. The extra leading flip in to_page undoes
        // the negated y that tspan writes, so positions inside the <text> are the layout's,
        // mirrored into SVG's y-down glyph direction.
        const Geom::Affine page = Geom::Scale(1, -1) * Geom::Translate(0, height_);
        const Geom::Affine to_page = Geom::Scale(1, -1) * local_to_artwork(text) * page;
        indent(depth);
        out_ += "<text" + take_mark() + " xml:space=\"preserve\" style=\"white-space:pre\" transform=\"" + matrix(to_page) + "\"" +
                text_kind_attributes(text);
        if (!text.kerning) out_ += " font-kerning=\"none\"";
        out_ += object_attributes(art) + ">";
        std::string glyphs;  // the scaled characters' own elements
        std::size_t i = 0;
        while (i < text.chars.size()) {
            // Scaled characters get their own <text> elements, gathered in glyphs and appended
            // after </text>, since <text> elements cannot nest.
            const std::size_t end = run_end(text, layout, i);
            out_ += tspan(text, layout, i, end);
            for (std::size_t k = i; k < end; ++k)
                if (scaled(text.chars[k]) && layout.chars[k].shown) glyphs += scaled_glyph(text, layout, k, page, depth);
            i = end;
        }
        out_ += "</text>\n" + glyphs;
    }

    // A group of one path per shown character: its glyph outline where the
    // layout put it, with the character's paint and opacity.
    void write_text_outlines(const Art& art, const TextBody& text, int depth) {
        const TextLayout& layout = layout_text(text);
        // Stroke widths follow the square root of the orientation's determinant: a map that
        // doubles both axes has determinant 4 and doubles the stroke.
        const double line_scale = std::sqrt(std::abs(text.orientation.det()));
        indent(depth);
        out_ += "<g" + take_mark() + object_attributes(art) + ">\n";
        for (std::size_t i = 0; i < text.chars.size(); ++i) {
            const Geom::PathVector outline = char_outline(text, layout, i);
            if (outline.empty()) continue;
            KPathStyle paint = text.chars[i].paint;
            paint.stroke_width = static_cast<KReal>(paint.stroke_width * line_scale);
            paint.even_odd = 0;
            indent(depth + 1);
            out_ += "<path d=\"" + svg_path_data(outline, height_) + "\"" + paint_attributes(paint, false);
            // A character's opacity comes from its "Opacity" real; only values below 1 are
            // written.
            if (const auto it = text.chars[i].reals.find("Opacity"); it != text.chars[i].reals.end() && it->second < 1)
                out_ += " opacity=\"" + num(std::max<double>(it->second, 0)) + "\"";
            out_ += "/>\n";
        }
        indent(depth);
        out_ += "</g>\n";
    }

    static bool scaled(const TextChar& c) { return c.style.horizontal_scale != 100 || c.style.vertical_scale != 100; }

    // A scaled character is always a run of its own. Otherwise the run grows while the characters
    // match in face, style, paint, line and shown state, and it ends just after a line feed.
    static std::size_t run_end(const TextBody& text, const TextLayout& layout, std::size_t i) {
        std::size_t end = i + 1;
        if (scaled(text.chars[i])) return end;
        while (end < text.chars.size() && same_run(text.chars[i], text.chars[end]) &&
               layout.chars[end].line == layout.chars[i].line && layout.chars[end].shown == layout.chars[i].shown &&
               text.chars[end - 1].code != U'\n')
            ++end;
        return end;
    }

    std::string text_kind_attributes(const TextBody& text) const {
        std::string out;
        switch (text.kind) {
        case TextKind::area:
            out += " kestrel:text-kind=\"area\"";
            // The area is written as left, top (the bottom negated into y-down), width and height.
            if (text.area)
                out += " kestrel:area=\"" + num(text.area->left()) + " " + num(-text.area->bottom()) + " " +
                       num(text.area->width()) + " " + num(text.area->height()) + "\"";
            break;
        case TextKind::path:
            out += " kestrel:text-kind=\"path\"";
            // The path is flipped to y-down without the page offset, since a flip height of 0
            // leaves it otherwise unmoved.
            if (!text.path.empty())
                out += " kestrel:path=\"" + svg_path_data(Geom::PathVector(text.path * Geom::Scale(1, -1)), 0) +
                       "\" kestrel:path-start=\"" + num(text.path_start) + "\"";
            break;
        case TextKind::point: {
            out += " kestrel:text-kind=\"point\" kestrel:lines=\"0";
            for (const auto& [index, start] : text.chunks)
                if (index > 0 && index < text.chars.size()) out += " " + std::to_string(index);
            out += "\"";
            break;
        }
        }
        return out;
    }

    // Builds x, y and rotate lists with one entry per character, y and angle negated to y-down;
    // rotate is written only when some character is turned. Font and paint come from the first
    // character, since run_end keeps them equal across the run.
    std::string tspan(const TextBody& text, const TextLayout& layout, std::size_t begin, std::size_t end) const {
        const TextChar& first = text.chars[begin];
        std::string xs, ys, rotate, content;
        bool turned = false;
        for (std::size_t k = begin; k < end; ++k) {
            const PlacedChar& p = layout.chars[k];
            if (k != begin) {
                xs += ' ';
                ys += ' ';
                rotate += ' ';
            }
            xs += num(p.origin[Geom::X]);
            ys += num(-p.origin[Geom::Y]);
            rotate += num(-p.angle * 180 / std::numbers::pi);
            turned = turned || p.angle != 0;
            // A line feed is written as a character reference, because char_text would turn it
            // into a space.
            content += text.chars[k].code == U'\n' ? std::string("&#10;") : char_text(text.chars[k].code);
        }
        std::string out = "<tspan x=\"" + xs + "\" y=\"" + ys + "\"";
        if (turned) out += " rotate=\"" + rotate + "\"";
        out += font_attributes(first) + paint_attributes(first.paint, false);
        if (const auto it = first.reals.find("Opacity"); it != first.reals.end() && it->second < 1) {
            const std::string o = num(std::max<double>(it->second, 0));
            out += " fill-opacity=\"" + o + "\" stroke-opacity=\"" + o + "\"";
        }
        // A character the layout did not show is hidden, and so is a scaled one, since its own
        // <text> draws it.
        if (!layout.chars[begin].shown || scaled(first)) out += " visibility=\"hidden\"";
        return out + ">" + content + "</tspan>";
    }

    // The face as SVG names it (family, weight, style) and exactly (kestrel:face),
    // the size, and our exact tracking, baseline shift, leading and scales.
    static std::string font_attributes(const TextChar& c) {
        std::string out;
        const auto& faces = font_faces();
        // A face index outside the table falls back to default_font_face; if that is negative,
        // only the size is written.
        std::int32_t face = c.face >= 0 && c.face < static_cast<std::int32_t>(faces.size()) ? c.face : default_font_face();
        if (face >= 0) {
            const FontFace& f = faces[static_cast<std::size_t>(face)];
            out += " font-family=\"" + xml_escape(f.family) + "\" font-weight=\"" + std::to_string(f.weight) +
                   "\" font-style=\"" + (f.italic ? "italic" : "normal") + "\" kestrel:face=\"" + xml_escape(f.name()) + "\"";
        }
        out += " font-size=\"" + num(c.style.font_size) + "\"";
        // Tracking is written as an integer; the other values go through num.
        if (c.style.tracking != 0) out += " kestrel:tracking=\"" + std::to_string(c.style.tracking) + "\"";
        if (c.style.baseline_shift != 0) out += " kestrel:baseline-shift=\"" + num(c.style.baseline_shift) + "\"";
        if (c.style.leading != 0) out += " kestrel:leading=\"" + num(c.style.leading) + "\"";
        if (scaled(c))
            out += " kestrel:scale=\"" + num(c.style.horizontal_scale) + " " + num(c.style.vertical_scale) + "\"";
        return out;
    }

    // A scaled character drawn on its own: its glyph at the origin of its own
    // <text>, mapped as the layout maps the character's outline.
    std::string scaled_glyph(const TextBody& text, const TextLayout& layout, std::size_t k, const Geom::Affine& page, int depth) const {
        const TextChar& c = text.chars[k];
        // A zero, negative or NaN size writes nothing, since the map divides by the size.
        if (!(c.style.font_size > 0)) return {};
        // Scaling by 1/size with a y-flip shrinks the size-s glyph SVG draws to unit size with y
        // up: at size 12, the glyph drawn 12 units tall becomes 1 unit. The layout's glyph map
        // then places it as it places the outline.
        const Geom::Affine m = Geom::Scale(1.0 / c.style.font_size, -1.0 / c.style.font_size) *
                               glyph_to_artwork(text, layout, k) * page;
        std::string out(static_cast<std::size_t>(depth) * 2, ' ');
        out += "<text kestrel:glyph=\"1\" xml:space=\"preserve\" transform=\"" + matrix(m) + "\"";
        // The copy clears scales, tracking, shift and leading, so font_attributes writes only the
        // face and size; their effect is already in the map.
        TextChar plain = c;
        plain.style.horizontal_scale = plain.style.vertical_scale = 100;
        plain.style.tracking = 0;
        plain.style.baseline_shift = 0;
        plain.style.leading = 0;
        out += font_attributes(plain) + paint_attributes(c.paint, false);
        if (const auto it = c.reals.find("Opacity"); it != c.reals.end() && it->second < 1)
            out += " opacity=\"" + num(std::max<double>(it->second, 0)) + "\"";
        return out + ">" + char_text(c.code) + "</text>\n";
    }

    // A text's map: its linear part with 6 decimals, as characters far from
    // the origin move by it.
    static std::string matrix(const Geom::Affine& m) {
        // The linear part gets 6 decimals; the translation gets num's usual 3.
        return "matrix(" + num(m[0], 6) + " " + num(m[1], 6) + " " + num(m[2], 6) + " " + num(m[3], 6) + " " +
               num(m[4]) + " " + num(m[5]) + ")";
    }

    // The top-level mark, given to the first element written for the object.
    std::string take_mark() { return std::exchange(mark_, std::string()); }

    const Document& doc_;
    const SvgExtras& extras_;
    std::string mark_;
    double height_;
    std::string out_;
};

}  // namespace

// Components are clamped to 0..1. Process colours multiply each ink's complement by black's: c 1,
// m 0, y 0, k 0.5 gives r = 0 and g = b = 0.5, which round to 128, so #008080. Spot colours scale
// components 1..4 by the tint in component 0. Other kinds give mid grey.
std::array<int, 3> display_rgb(const KColour& colour) {
    const auto c = [&](int i) { return std::clamp(static_cast<double>(colour.body[i]), 0.0, 1.0); };
    double r = 0.5, g = 0.5, b = 0.5;  // pattern and unknown kinds
    switch (colour.kind) {
    case kGreyColour: r = g = b = c(0); break;
    case kRGBColour: r = c(0); g = c(1); b = c(2); break;
    case kProcessColour:
        r = (1 - c(0)) * (1 - c(3));
        g = (1 - c(1)) * (1 - c(3));
        b = (1 - c(2)) * (1 - c(3));
        break;
    case kSpotColour: {
        const double t = c(0);
        r = (1 - t * c(1)) * (1 - t * c(4));
        g = (1 - t * c(2)) * (1 - t * c(4));
        b = (1 - t * c(3)) * (1 - t * c(4));
        break;
    }
    default: break;
    }
    const auto byte = [](double v) { return static_cast<int>(std::lround(v * 255)); };
    return {byte(r), byte(g), byte(b)};
}

std::string svg_path_data(const Geom::PathVector& paths, double flip_height) {
    Geom::PathVector pv = paths;
    // A positive flip_height maps y to flip_height - y; 0 leaves coordinates as they are.
    if (flip_height > 0) pv *= Geom::Scale(1, -1) * Geom::Translate(0, flip_height);
    std::string out;
    for (const Geom::Path& path : pv) {
        if (!out.empty()) out += ' ';
        out += "M " + point(path.initialPoint());
        // end_open stops before the closing segment, whose ending is written as Z.
        for (auto it = path.begin(); it != path.end_open(); ++it) append_curve(out, *it);
        if (path.closed()) out += " Z";
    }
    return out;
}

// Escaping &, <, > and " covers both element text and double-quoted attributes; apostrophes pass
// unchanged.
std::string xml_escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// Default extras: no run metadata.
std::string write_svg(const Document& doc) { return write_svg(doc, SvgExtras{}); }

std::string write_svg(const Document& doc, const SvgExtras& extras) { return Writer(doc, extras).run(); }

}  // namespace kestrel::host
