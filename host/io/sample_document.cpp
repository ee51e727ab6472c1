// sample_document.cpp: places a sample resource's objects on a page.
//
// Every coordinate is written as text and parsed again as path data, so a
// sample's geometry is exactly what the same path written by hand gives.
#include "host/io/sample_document.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include <2geom/path.h>
#include <2geom/pathvector.h>
#include <2geom/svg-path-parser.h>

#include "host/core/input_error.hpp"
#include "host/core/outside_numbers.hpp"
#include "host/document/document.hpp"

namespace kestrel::host {
namespace {

// A colour in the document's model from RGB components.
KColour in_model(int model, double r, double g, double b) {
    // The grey weights sum to 1, so white stays 1 and black stays 0. CMYK takes k from the
    // brightest component: for (1, 0.5, 0), k = 0, c = 0, m = 0.5, y = 1. Pure black gives k = 1
    // and returns early, before the divisions by 1 - k could divide by zero.
    switch (model) {
        case kGreyModel: return grey_colour(0.3 * r + 0.59 * g + 0.11 * b);
        case kCMYKModel: {
            const double k = 1.0 - std::max({r, g, b});
            if (k >= 1.0) return cmyk_colour(0, 0, 0, 1);
            return cmyk_colour((1 - r - k) / (1 - k), (1 - g - k) / (1 - k), (1 - b - k) / (1 - k), k);
        }
        default: return rgb_colour(r, g, b);
    }
}

// The fill is the sample colour. The stroke is the same colour at half each component, so it reads
// as a darker edge. Both are converted into the document's colour model.
KPathStyle paint(int model, const SampleObject& o) {
    const double r = o.colour[0], g = o.colour[1], b = o.colour[2];
    KPathStyle s{};
    s.fill_paint = 1;
    s.fill = in_model(model, r, g, b);
    s.stroke_paint = 1;
    s.stroke = in_model(model, r * 0.5, g * 0.5, b * 0.5);
    s.stroke_width = static_cast<KReal>(o.stroke_width);
    s.miter_limit = 4;
    s.even_odd = o.even_odd ? 1 : 0;
    return s;
}

// The unit path moved to origin and scaled by unit: commands stay, each x,y
// pair becomes origin + unit * (x, y).
std::string placed_path(const std::string& unit_path, Geom::Point origin, double unit) {
    // Only the absolute commands M, L, C and Z are copied through. Any other letter reaches
    // strtod, which fails and throws invalid_argument. Numbers are taken in pairs, so a lone
    // trailing number is dropped. Example: "M 1,2" with origin (10, 20) and unit 5 gives "M
    // 15.000000,30.000000 ", because std::to_string writes six decimals.
    std::string out;
    const char* p = unit_path.c_str();
    double pair[2] = {};
    int have = 0;
    while (*p != '\0') {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
            ++p;
        } else if (*p == 'M' || *p == 'L' || *p == 'C' || *p == 'Z') {
            out += *p++;
            out += ' ';
        } else {
            char* end = nullptr;
            pair[have++] = std::strtod(p, &end);
            if (end == p) throw std::invalid_argument("sample path: \"" + unit_path + "\" is not path data");
            p = end;
            if (have == 2) {
                const double x = origin.x() + pair[0] * unit, y = origin.y() + pair[1] * unit;
                // Each placed point is checked before it is written, so a sample too large for the
                // page fails as input rather than producing art that cannot be stored.
                if (!within_real32(x) || !within_real32(y)) {
                    throw InputError("the sample document does not fit the page: a coordinate lies past the 32-bit reals");
                }
                out += std::to_string(x) + "," + std::to_string(y) + " ";
                have = 0;
            }
        }
    }
    return out;
}

void add_object(Document& doc, const SampleObject& o, Geom::Point origin, double unit) {
    const Geom::PathVector pv = Geom::parse_svg_path(placed_path(o.path, origin, unit).c_str());
    const KPathStyle style = paint(doc.colour_model(), o);
    // A single subpath becomes one path art. Several become a compound path whose members carry no
    // style of their own: the style and the selection go on the compound.
    if (pv.size() == 1) {
        Art& art = doc.new_art(kPathArt, doc.current_layer());
        doc.set_path(art, pv.front());
        doc.set_style(art, style);
        doc.set_selected(art, true);
        return;
    }
    Art& compound = doc.new_art(kCompoundPathArt, doc.current_layer());
    for (const Geom::Path& path : pv) {
        Art& member = doc.new_art(kPathArt, kPlaceInsideOnTop, &compound);
        doc.set_path(member, path);
    }
    doc.set_style(compound, style);
    doc.set_selected(compound, true);
}

}  // namespace

SvgReadResult build_sample_document(const SampleDocument& sample, std::string_view name, double page_width,
                                    double page_height, int colour_model) {
    // An SVG sample is read on its own terms, so page_width, page_height and colour_model are not
    // used for it.
    if (!sample.svg.empty()) return read_svg_string(sample.svg, name);
    SvgReadResult result;
    result.document = std::make_unique<Document>(page_width, page_height, colour_model);
    // The unit is a fraction of the shorter page side. Example: a 600 x 800 page with a divisor of
    // 10 gives a unit of 60.
    const double unit = std::min(page_width, page_height) / sample.unit_divisor;
    for (const SampleObject& o : sample.objects) {
        // Each origin is a fraction of the page plus an offset in units. With the page above,
        // origin {0.5, -1, 0.5, 0} gives (300 - 60, 400) = (240, 400).
        const Geom::Point origin(o.origin[0] * page_width + o.origin[1] * unit,
                                 o.origin[2] * page_height + o.origin[3] * unit);
        add_object(*result.document, o, origin, unit);
    }
    return result;
}

}  // namespace kestrel::host
