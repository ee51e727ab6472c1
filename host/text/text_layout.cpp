// text_layout.cpp: shaping by runs, lines, wrapping, path placement, and the
// text's bounds from its glyph outlines.
#include "host/text/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <2geom/transforms.h>

#include "host/text/font_faces.hpp"

namespace kestrel::host {
namespace {

constexpr double kAutoLeading = 1.2;  // line distance as a share of the font size when a character sets none
constexpr double kFlatness = 0.001;   // points: how far a measured path's pieces may stray from its curves
constexpr int kMaxSplits = 12;        // halvings of one curve at most

bool same_input(const LaidOutInput& a, const TextChar& c) {
    return a.code == c.code && a.face == c.face && std::memcmp(&a.style, &c.style, sizeof a.style) == 0;
}

bool is_line_feed(char32_t c) { return c == U'\n' || c == U'\u2028' || c == U'\u2029'; }

// Where runs start: a line feed ends its line (point text) or paragraph
// (area text), a chunk start begins a line, and a face change begins a run.
bool run_starts_at(const TextBody& text, std::size_t i) {
    if (i == 0) return true;
    const TextChar& prev = text.chars[i - 1];
    if (is_line_feed(prev.code) || prev.face != text.chars[i].face) return true;
    return text.kind == TextKind::point && text.chunks.count(i) != 0;
}

// Shape every run whose characters or faces differ from the last layout.
void shape(const TextBody& text, TextLayout& l, bool all) {
    const std::size_t n = text.chars.size();
    std::vector<std::size_t> run_end(n, 0);
    std::vector<char32_t> codes;
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start + 1;
        while (end < n && !run_starts_at(text, end)) ++end;
        run_end[start] = end;
        bool same = !all && start < l.run_end.size() && l.run_end[start] == end;
        for (std::size_t i = start; same && i < end; ++i)
            same = l.input[i].code == text.chars[i].code && l.input[i].face == text.chars[i].face;
        if (!same) {
            codes.clear();
            for (std::size_t i = start; i < end; ++i) codes.push_back(text.chars[i].code);
            std::vector<ShapedChar> shaped(end - start);
            shape_run(text.chars[start].face, codes, text.kerning, shaped);
            for (std::size_t i = start; i < end; ++i) l.chars[i].shape = shaped[i - start];
            ++l.shaped_runs;
        }
        start = end;
    }
    l.run_end = std::move(run_end);
}

double scale_x(const KCharStyle& s) { return s.font_size * s.horizontal_scale / 100.0; }
double scale_y(const KCharStyle& s) { return s.font_size * s.vertical_scale / 100.0; }

double advance_of(const TextChar& c, const ShapedChar& shape) {
    if (is_line_feed(c.code)) return 0;
    return shape.advance * scale_x(c.style) + c.style.tracking / 1000.0 * c.style.font_size;
}

double leading_of(const TextChar& c) {
    return c.style.leading > 0 ? c.style.leading : kAutoLeading * c.style.font_size;
}

// Point text: lines from the anchor, each chunk start and each line feed.
void place_point(const TextBody& text, TextLayout& l) {
    Geom::Point line_start(0, 0);
    double pen = 0;
    double line_leading = 0;
    std::int32_t line = 0;
    for (std::size_t i = 0; i < text.chars.size(); ++i) {
        const TextChar& c = text.chars[i];
        if (auto chunk = text.chunks.find(i); chunk != text.chunks.end() && i > 0) {
            line_start = chunk->second;
            pen = 0;
            line_leading = 0;
            ++line;
        } else if (i > 0 && is_line_feed(text.chars[i - 1].code)) {
            line_start += Geom::Point(0, -std::max(line_leading, leading_of(c)));
            pen = 0;
            line_leading = 0;
            ++line;
        }
        line_leading = std::max(line_leading, leading_of(c));
        PlacedChar& p = l.chars[i];
        p.advance = advance_of(c, p.shape);
        p.origin = line_start + Geom::Point(pen, c.style.baseline_shift);
        p.angle = 0;
        p.line = line;
        p.shown = !is_line_feed(c.code);
        pen += p.advance;
    }
    l.lines = text.chars.empty() ? 0 : line + 1;
}

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// The end of the line that starts at begin in the paragraph [begin, end):
// whole words while they fit, a word wider than the area broken where it
// reaches the edge, at least one character.
std::size_t wrap_line(const TextBody& text, const TextLayout& l, std::size_t begin, std::size_t end, double width) {
    double pen = 0;
    std::size_t last_break = begin;  // the line may end here (after a space); begin: no break yet
    for (std::size_t i = begin; i < end; ++i) {
        const TextChar& c = text.chars[i];
        if (is_line_feed(c.code)) return i + 1;
        if (is_space(c.code)) {
            pen += l.chars[i].advance;
            last_break = i + 1;
            continue;
        }
        if (pen + l.chars[i].advance > width + 1e-9 && i > begin) return last_break > begin ? last_break : i;
        pen += l.chars[i].advance;
    }
    return end;
}

// Area text: lines wrapped at the area's width from its top; lines whose
// descent passes its bottom are not shown.
void place_area(const TextBody& text, TextLayout& l) {
    const Geom::Rect box = *text.area;
    const double top = box.max()[Geom::Y], bottom = box.min()[Geom::Y];  // y up
    const std::size_t n = text.chars.size();
    for (std::size_t i = 0; i < n; ++i) l.chars[i].advance = advance_of(text.chars[i], l.chars[i].shape);
    double baseline = top;
    std::int32_t line = 0;
    for (std::size_t begin = 0; begin < n; ++line) {
        const std::size_t end = wrap_line(text, l, begin, n, box.width());
        double ascent = 0, descent = 0, leading = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const TextChar& c = text.chars[i];
            const FaceMetrics m = face_metrics(c.face);
            ascent = std::max(ascent, m.ascender * scale_y(c.style));
            descent = std::max(descent, m.descender * scale_y(c.style));
            leading = std::max(leading, leading_of(c));
        }
        baseline = line == 0 ? top - ascent : baseline - leading;
        const bool fits = baseline - descent >= bottom - 1e-9;
        double pen = box.left();
        for (std::size_t i = begin; i < end; ++i) {
            const TextChar& c = text.chars[i];
            PlacedChar& p = l.chars[i];
            p.origin = Geom::Point(pen, baseline + c.style.baseline_shift);
            p.angle = 0;
            p.line = line;
            p.shown = fits && !is_line_feed(c.code);
            pen += p.advance;
        }
        begin = end;
    }
    l.lines = line;
}

// A path measured as straight pieces: points and the distance to each.
struct MeasuredPath {
    std::vector<Geom::Point> points;
    std::vector<double> at;  // distance from the start to points[i]

    explicit MeasuredPath(const Geom::Path& path) {
        if (path.empty()) return;
        points.push_back(path.initialPoint());
        at.push_back(0);
        for (const Geom::Curve& curve : path) {
            if (curve.isLineSegment()) add(curve.finalPoint());
            else flatten(curve, 0, 1, 0);
        }
    }
    // The curve between t0 and t1, halved until each piece's middle lies on its chord.
    void flatten(const Geom::Curve& curve, double t0, double t1, int depth) {
        const double tm = (t0 + t1) / 2;
        const Geom::Point a = curve.pointAt(t0), m = curve.pointAt(tm), b = curve.pointAt(t1);
        if (depth >= kMaxSplits || (depth >= 2 && Geom::distance(m, Geom::middle_point(a, b)) <= kFlatness)) {
            add(b);
            return;
        }
        flatten(curve, t0, tm, depth + 1);
        flatten(curve, tm, t1, depth + 1);
    }
    void add(const Geom::Point& p) {
        const double d = Geom::distance(points.back(), p);
        if (d <= 0) return;
        at.push_back(at.back() + d);
        points.push_back(p);
    }
    double length() const { return at.empty() ? 0 : at.back(); }
    // The point at distance s and the unit direction there.
    std::pair<Geom::Point, Geom::Point> locate(double s) const {
        std::size_t k = static_cast<std::size_t>(std::upper_bound(at.begin(), at.end(), s) - at.begin());
        k = std::clamp<std::size_t>(k, 1, at.size() - 1);
        const Geom::Point dir = Geom::unit_vector(points[k] - points[k - 1]);
        return {points[k - 1] + dir * (s - at[k - 1]), dir};
    }
};

// Path text: each character's advance centred on the path at its distance,
// turned to the path's direction; characters off either end are not shown.
void place_path(const TextBody& text, TextLayout& l) {
    const MeasuredPath measured(text.path);
    double pen = text.path_start;
    for (std::size_t i = 0; i < text.chars.size(); ++i) {
        const TextChar& c = text.chars[i];
        PlacedChar& p = l.chars[i];
        p.advance = advance_of(c, p.shape);
        p.line = 0;
        const double middle = pen + p.advance / 2;
        pen += p.advance;
        p.shown = !is_line_feed(c.code) && measured.points.size() > 1 && middle >= 0 && middle <= measured.length();
        if (!p.shown) {
            p.origin = Geom::Point(0, 0);
            p.angle = 0;
            continue;
        }
        const auto [point, dir] = measured.locate(middle);
        p.origin = point - dir * (p.advance / 2) + Geom::rot90(dir) * c.style.baseline_shift;
        p.angle = std::atan2(dir[Geom::Y], dir[Geom::X]);
    }
    l.lines = text.chars.empty() ? 0 : 1;
}

bool same_shape_settings(const TextBody& text, const TextLayout& l) {
    return l.font_serial == font_list_serial() && l.kerning == text.kerning && l.kind == text.kind &&
           l.chunks == text.chunks;
}

bool same_placement(const TextBody& text, const TextLayout& l) {
    if (!l.placed || l.input.size() != text.chars.size() || l.path_start != text.path_start) return false;
    if (l.area != text.area || l.path != text.path) return false;
    for (std::size_t i = 0; i < text.chars.size(); ++i)
        if (!same_input(l.input[i], text.chars[i])) return false;
    return true;
}

}  // namespace

const TextLayout& layout_text(const TextBody& text) {
    std::shared_ptr<TextLayout>& slot = text.layout.layout;
    if (!slot) slot = std::make_shared<TextLayout>();
    TextLayout& l = *slot;
    const bool settings = same_shape_settings(text, l);
    if (settings && same_placement(text, l)) return l;

    const bool reshape_all = !settings || l.input.size() != text.chars.size();
    l.chars.resize(text.chars.size());
    shape(text, l, reshape_all);
    if (text.kind == TextKind::area && text.area) place_area(text, l);
    else if (text.kind == TextKind::path && !text.path.empty()) place_path(text, l);
    else place_point(text, l);

    l.input.resize(text.chars.size());
    for (std::size_t i = 0; i < text.chars.size(); ++i)
        l.input[i] = LaidOutInput{text.chars[i].code, text.chars[i].face, text.chars[i].style};
    l.font_serial = font_list_serial();
    l.kerning = text.kerning;
    l.kind = text.kind;
    l.chunks = text.chunks;
    l.area = text.area;
    l.path = text.path;
    l.path_start = text.path_start;
    l.placed = true;
    return l;
}

Geom::Affine local_to_artwork(const TextBody& text) { return text.orientation * Geom::Translate(text.anchor); }

Geom::Affine glyph_to_artwork(const TextBody& text, const TextLayout& layout, std::size_t index) {
    const PlacedChar& p = layout.chars.at(index);
    const KCharStyle& s = text.chars[index].style;
    return Geom::Translate(p.shape.dx, p.shape.dy) * Geom::Scale(scale_x(s), scale_y(s)) * Geom::Rotate(p.angle) *
           Geom::Translate(p.origin) * local_to_artwork(text);
}

Geom::PathVector char_outline(const TextBody& text, const TextLayout& layout, std::size_t index) {
    const PlacedChar& p = layout.chars.at(index);
    if (!p.shown || !p.shape.has_glyph) return {};
    return glyph_outline(text.chars[index].face, p.shape.glyph) * glyph_to_artwork(text, layout, index);
}

Geom::Affine glyph_to_artwork(const TextBody& text, std::size_t index) {
    return glyph_to_artwork(text, layout_text(text), index);
}

Geom::PathVector char_outline(const TextBody& text, std::size_t index) {
    return char_outline(text, layout_text(text), index);
}

Geom::Point char_origin(const TextBody& text, std::size_t index) {
    const TextLayout& l = layout_text(text);
    if (index >= l.chars.size()) return text.anchor;
    return l.chars[index].origin * local_to_artwork(text);
}

Geom::OptRect text_bounds(const TextBody& text) {
    const TextLayout& l = layout_text(text);
    Geom::OptRect box;
    for (std::size_t i = 0; i < l.chars.size(); ++i) {
        const PlacedChar& p = l.chars[i];
        if (!p.shown || !p.shape.has_glyph) continue;
        const Geom::OptRect ink = glyph_ink_box(text.chars[i].face, p.shape.glyph);
        if (!ink) continue;
        const Geom::Affine m = glyph_to_artwork(text, l, i);
        if (m[1] == 0 && m[2] == 0) box.unionWith(*ink * m);
        else box.unionWith(char_outline(text, l, i).boundsExact());
    }
    return box;
}

}  // namespace kestrel::host
