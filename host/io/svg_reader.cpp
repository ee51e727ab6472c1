// svg_reader.cpp: parses SVG text with pugixml and lib2geom into a Document.
//
// Every drawing element becomes art on the first layer, its geometry mapped by
// the element's transforms, the viewBox and the flip to artwork coordinates
// (points, y up). Fill, stroke, stroke-width and fill-rule inherit down the
// tree; opacity and mix-blend-mode belong to the element that carries them.
#include "host/io/svg_reader.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>

#include <2geom/elliptical-arc.h>
#include <2geom/exception.h>
#include <2geom/pathvector.h>
#include <2geom/svg-path-parser.h>
#include <2geom/transforms.h>
#include <pugixml.hpp>

#include "host/core/ascii_case.hpp"
#include "host/core/outside_numbers.hpp"
#include "host/io/svg_text_style.hpp"
#include "host/text/font_faces.hpp"
#include "host/text/glyph_fonts.hpp"

namespace kestrel::host {

SvgError::SvgError(std::string file, std::size_t line, const std::string& what)
    : InputError(file + ":" + std::to_string(line) + ": " + what), file_(std::move(file)), line_(line) {}

namespace {

// The CSS named colours (CSS Color Module Level 4), as 0xRRGGBB.
struct NamedColour {
    std::string_view name;
    std::uint32_t rgb;
};
// parse_colour scans this table linearly against the lowercased value, so the names must stay
// lowercase for a match.
constexpr NamedColour kNamedColours[] = {
    {"aliceblue", 0xf0f8ff}, {"antiquewhite", 0xfaebd7}, {"aqua", 0x00ffff}, {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff}, {"beige", 0xf5f5dc}, {"bisque", 0xffe4c4}, {"black", 0x000000},
    {"blanchedalmond", 0xffebcd}, {"blue", 0x0000ff}, {"blueviolet", 0x8a2be2}, {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887}, {"cadetblue", 0x5f9ea0}, {"chartreuse", 0x7fff00}, {"chocolate", 0xd2691e},
    {"coral", 0xff7f50}, {"cornflowerblue", 0x6495ed}, {"cornsilk", 0xfff8dc}, {"crimson", 0xdc143c},
    {"cyan", 0x00ffff}, {"darkblue", 0x00008b}, {"darkcyan", 0x008b8b}, {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9}, {"darkgreen", 0x006400}, {"darkgrey", 0xa9a9a9}, {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b}, {"darkolivegreen", 0x556b2f}, {"darkorange", 0xff8c00}, {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000}, {"darksalmon", 0xe9967a}, {"darkseagreen", 0x8fbc8f}, {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f}, {"darkslategrey", 0x2f4f4f}, {"darkturquoise", 0x00ced1}, {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493}, {"deepskyblue", 0x00bfff}, {"dimgray", 0x696969}, {"dimgrey", 0x696969},
    {"dodgerblue", 0x1e90ff}, {"firebrick", 0xb22222}, {"floralwhite", 0xfffaf0}, {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff}, {"gainsboro", 0xdcdcdc}, {"ghostwhite", 0xf8f8ff}, {"gold", 0xffd700},
    {"goldenrod", 0xdaa520}, {"gray", 0x808080}, {"green", 0x008000}, {"greenyellow", 0xadff2f},
    {"grey", 0x808080}, {"honeydew", 0xf0fff0}, {"hotpink", 0xff69b4}, {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082}, {"ivory", 0xfffff0}, {"khaki", 0xf0e68c}, {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5}, {"lawngreen", 0x7cfc00}, {"lemonchiffon", 0xfffacd}, {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080}, {"lightcyan", 0xe0ffff}, {"lightgoldenrodyellow", 0xfafad2}, {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90}, {"lightgrey", 0xd3d3d3}, {"lightpink", 0xffb6c1}, {"lightsalmon", 0xffa07a},
    {"lightseagreen", 0x20b2aa}, {"lightskyblue", 0x87cefa}, {"lightslategray", 0x778899}, {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de}, {"lightyellow", 0xffffe0}, {"lime", 0x00ff00}, {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd}, {"mediumorchid", 0xba55d3}, {"mediumpurple", 0x9370db}, {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee}, {"mediumspringgreen", 0x00fa9a}, {"mediumturquoise", 0x48d1cc}, {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970}, {"mintcream", 0xf5fffa}, {"mistyrose", 0xffe4e1}, {"moccasin", 0xffe4b5},
    {"navajowhite", 0xffdead}, {"navy", 0x000080}, {"oldlace", 0xfdf5e6}, {"olive", 0x808000},
    {"olivedrab", 0x6b8e23}, {"orange", 0xffa500}, {"orangered", 0xff4500}, {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa}, {"palegreen", 0x98fb98}, {"paleturquoise", 0xafeeee}, {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5}, {"peachpuff", 0xffdab9}, {"peru", 0xcd853f}, {"pink", 0xffc0cb},
    {"plum", 0xdda0dd}, {"powderblue", 0xb0e0e6}, {"purple", 0x800080}, {"rebeccapurple", 0x663399},
    {"red", 0xff0000}, {"rosybrown", 0xbc8f8f}, {"royalblue", 0x4169e1}, {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072}, {"sandybrown", 0xf4a460}, {"seagreen", 0x2e8b57}, {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d}, {"silver", 0xc0c0c0}, {"skyblue", 0x87ceeb}, {"slateblue", 0x6a5acd},
    {"slategray", 0x708090}, {"slategrey", 0x708090}, {"snow", 0xfffafa}, {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4}, {"tan", 0xd2b48c}, {"teal", 0x008080}, {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347}, {"turquoise", 0x40e0d0}, {"violet", 0xee82ee}, {"wheat", 0xf5deb3},
    {"white", 0xffffff}, {"whitesmoke", 0xf5f5f5}, {"yellow", 0xffff00}, {"yellowgreen", 0x9acd32},
};

// The position of each name is the blending-mode number that apply_own passes to
// set_blending_mode, so the order must not change.
constexpr std::array<std::string_view, 16> kBlendNames = {
    "normal", "multiply", "screen", "overlay", "soft-light", "hard-light", "color-dodge", "color-burn",
    "darken", "lighten", "difference", "exclusion", "hue", "saturation", "color", "luminosity"};

// Elements that carry no drawing and are passed over without a warning.
constexpr std::array<std::string_view, 4> kSilentElements = {"title", "desc", "metadata", "defs"};

// A malformed value; the reader turns it into an SvgError at the element's line.
struct BadValue {
    // A plain struct rather than an exception class. Only Reader::run and parse_default_style
    // catch it and turn it into an error callers see.
    std::string what;
};

// Returns a view into the same text, so the result is only valid while the input is.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool is_separator(char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); }

// Reads one number at the front of s (a leading '+' allowed) and advances past it.
std::optional<double> take_number(std::string_view& s) {
    // std::from_chars rejects a leading '+', so the sign is skipped in a copy. s is then advanced
    // from its own start, which counts the '+' as consumed. A number outside the 32-bit reals
    // counts as no number, and s is left unchanged on failure.
    std::string_view rest = s;
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc() || !within_real32(value)) return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return value;
}

// A whole attribute value that must be one number, optionally with a "px" suffix.
double parse_number(std::string_view text, std::string_view what) {
    // Example: "12px" gives 12. A bare "px" is too short to be stripped and fails. Trailing text
    // such as "12 em" fails because rest must be empty.
    std::string_view s = trim(text);
    if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
    std::string_view rest = s;
    auto value = take_number(rest);
    if (!value || !rest.empty()) throw BadValue{"bad number \"" + std::string(text) + "\" for " + std::string(what)};
    return *value;
}

// A list of numbers separated by white space and/or commas.
std::vector<double> parse_number_list(std::string_view text, std::string_view what) {
    // Example: "1, 2 3" gives {1, 2, 3}. A blank text gives an empty list, and callers check the
    // count themselves.
    std::vector<double> out;
    std::string_view s = text;
    while (true) {
        while (!s.empty() && is_separator(s.front())) s.remove_prefix(1);
        if (s.empty()) break;
        auto value = take_number(s);
        if (!value) throw BadValue{"bad number list \"" + std::string(text) + "\" for " + std::string(what)};
        out.push_back(*value);
    }
    return out;
}

// A page length in points: unitless and px count as points (72 per inch), as do pt.
std::optional<double> parse_page_length(std::string_view text, std::string_view what) {
    std::string_view s = trim(text);
    // Returning nullopt lets read_root fall back to the viewBox size or the default page.
    if (!s.empty() && s.back() == '%') return std::nullopt;  // relative to a viewport we do not have
    std::string_view rest = s;
    auto value = take_number(rest);
    if (!value) throw BadValue{"bad length \"" + std::string(text) + "\" for " + std::string(what)};
    const std::string unit = ascii_lower(trim(rest));
    double scale = 0;
    if (unit.empty() || unit == "px" || unit == "pt") scale = 1;
    else if (unit == "pc") scale = 12;
    else if (unit == "in") scale = 72;
    else if (unit == "cm") scale = 72 / 2.54;
    else if (unit == "mm") scale = 72 / 25.4;
    else throw BadValue{"bad length \"" + std::string(text) + "\" for " + std::string(what)};
    // Example: "1in" and "2.54cm" both give 72. A zero or negative length is refused even when its
    // unit is valid.
    if (*value <= 0) throw BadValue{"the " + std::string(what) + " must be positive"};
    if (!within_real32(*value * scale)) throw BadValue{"the " + std::string(what) + " is past the 32-bit real range"};
    return *value * scale;
}

// One colour component: a number in 0..range or a percentage; clamped.
double parse_component(std::string_view text, double range, std::string_view colour) {
    // Example for rgb (range 255): "128" gives 128/255, "50%" gives 0.5, "300" clamps to 1 and
    // "-5" to 0. Anything left after the number fails.
    std::string_view s = trim(text);
    bool percent = false;
    if (!s.empty() && s.back() == '%') {
        percent = true;
        s.remove_suffix(1);
    }
    std::string_view rest = s;
    auto value = take_number(rest);
    if (!value || !trim(rest).empty()) throw BadValue{"bad colour \"" + std::string(colour) + "\""};
    const double unit = percent ? *value / 100 : *value / range;
    return std::clamp(unit, 0.0, 1.0);
}

// The arguments of a colour function "name(a, b, c)" split at commas or white space.
std::vector<std::string_view> function_args(std::string_view inner) {
    // Runs of separators produce no empty arguments, so "1,,2 3" gives three. parse_colour checks
    // the count.
    std::vector<std::string_view> args;
    std::size_t i = 0;
    while (i < inner.size()) {
        while (i < inner.size() && is_separator(inner[i])) ++i;
        std::size_t j = i;
        while (j < inner.size() && !is_separator(inner[j])) ++j;
        if (j > i) args.push_back(inner.substr(i, j - i));
        i = j;
    }
    return args;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each byte becomes a component in 0..1. Example: 0xff8800 gives (1, 136/255, 0).
KColour rgb_from_hex(std::uint32_t rgb) {
    return rgb_colour(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

// A paint value: "none" (nullopt) or a colour.
std::optional<KColour> parse_colour(std::string_view text) {
    const std::string_view s = trim(text);
    // The value is lowercased once, so hex digits, function names, "none" and colour names all
    // match regardless of case. The trimmed original s is what component errors quote.
    const std::string low = ascii_lower(s);
    const auto bad = [&] { return BadValue{"bad colour \"" + std::string(text) + "\""}; };
    if (low == "none") return std::nullopt;
    if (!low.empty() && low.front() == '#') {
        const std::string_view hex = std::string_view(low).substr(1);
        std::uint32_t rgb = 0;
        if (hex.size() != 3 && hex.size() != 6) throw bad();
        for (char c : hex)
            if (hex_digit(c) < 0) throw bad();
        // Three digits: multiplying by 17 repeats each digit, so "#f80" becomes 0xff8800. Six
        // digits shift four bits per digit.
        if (hex.size() == 3) {
            for (char c : hex) rgb = (rgb << 8) | static_cast<std::uint32_t>(hex_digit(c) * 17);
        } else {
            for (char c : hex) rgb = (rgb << 4) | static_cast<std::uint32_t>(hex_digit(c));
        }
        return rgb_from_hex(rgb);
    }
    const std::size_t open = low.find('(');
    if (open != std::string::npos) {
        // The arguments lie between the first '(' and the final ')'. The name must be rgb,
        // device-cmyk or device-gray with exactly 3, 4 or 1 arguments. Any other function or count
        // is refused.
        if (low.back() != ')') throw bad();
        const std::string name(trim(std::string_view(low).substr(0, open)));
        const auto args = function_args(std::string_view(low).substr(open + 1, low.size() - open - 2));
        if (name == "rgb" && args.size() == 3)
            return rgb_colour(parse_component(args[0], 255, s), parse_component(args[1], 255, s),
                              parse_component(args[2], 255, s));
        if (name == "device-cmyk" && args.size() == 4)
            return cmyk_colour(parse_component(args[0], 1, s), parse_component(args[1], 1, s),
                               parse_component(args[2], 1, s), parse_component(args[3], 1, s));
        if (name == "device-gray" && args.size() == 1) return grey_colour(parse_component(args[0], 1, s));
        throw bad();
    }
    // Anything that is neither none, hex, a function nor a named colour throws. This includes a
    // value that is blank after trimming.
    for (const NamedColour& named : kNamedColours)
        if (named.name == low) return rgb_from_hex(named.rgb);
    throw bad();
}

// An SVG transform list ("translate(10) rotate(45 5 5) ..."), as a lib2geom
// affine map (row vectors: the rightmost item of the list applies first).
Geom::Affine parse_transform(std::string_view text) {
    // Example: "translate(10 0) scale(2)". After the first item result is T, after the second it
    // is S * T. The point (1, 0) is scaled to (2, 0) and then moved to (12, 0).
    Geom::Affine result = Geom::identity();
    std::string_view s = text;
    const auto bad = [&] { return BadValue{"bad transform \"" + std::string(text) + "\""}; };
    while (true) {
        while (!s.empty() && is_separator(s.front())) s.remove_prefix(1);
        if (s.empty()) break;
        std::size_t n = 0;
        while (n < s.size() && (std::isalpha(static_cast<unsigned char>(s[n])))) ++n;
        const std::string name(s.substr(0, n));
        s.remove_prefix(n);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        if (name.empty() || s.empty() || s.front() != '(') throw bad();
        const std::size_t close = s.find(')');
        if (close == std::string_view::npos) throw bad();
        std::vector<double> a;
        try {
            a = parse_number_list(s.substr(1, close - 1), "transform");
        } catch (const BadValue&) {
            // The error is rethrown with the whole transform text, not just the argument list.
            throw bad();
        }
        s.remove_prefix(close + 1);
        const double deg = std::numbers::pi / 180;
        Geom::Affine t;
        if (name == "matrix" && a.size() == 6) {
            t = Geom::Affine(a[0], a[1], a[2], a[3], a[4], a[5]);
        } else if (name == "translate" && (a.size() == 1 || a.size() == 2)) {
            // One argument to translate moves x only. One argument to scale scales both axes
            // alike.
            t = Geom::Translate(a[0], a.size() == 2 ? a[1] : 0);
        } else if (name == "scale" && (a.size() == 1 || a.size() == 2)) {
            t = Geom::Scale(a[0], a.size() == 2 ? a[1] : a[0]);
        } else if (name == "rotate" && (a.size() == 1 || a.size() == 3)) {
            t = Geom::Rotate(a[0] * deg);
            // For rotate(a cx cy) the centre is moved to the origin, rotated about it, and moved
            // back.
            if (a.size() == 3) t = Geom::Translate(-a[1], -a[2]) * t * Geom::Translate(a[1], a[2]);
        } else if (name == "skewX" && a.size() == 1) {
            // Affine(a, b, c, d, e, f) maps x' = a x + c y + e, so skewX puts tan(angle) in c and
            // skewY puts it in b.
            t = Geom::Affine(1, 0, std::tan(a[0] * deg), 1, 0, 0);
        } else if (name == "skewY" && a.size() == 1) {
            t = Geom::Affine(1, std::tan(a[0] * deg), 0, 1, 0, 0);
        } else {
            throw bad();
        }
        result = t * result;
    }
    return result;
}

// The painting state an element hands to its children.
struct Inherited {
    // Fill starts on and stroke off. read_root sets both colours to black in the document's model
    // before any element is read.
    bool fill_on = true;
    KColour fill{};
    bool stroke_on = false;
    KColour stroke{};
    double stroke_width = 1;    // user units of the element
    bool even_odd = false;
    Geom::Affine ctm = Geom::identity();  // element's user units to artwork coordinates
    SvgTextStyle text;                    // font and white-space properties
};

// The properties read from an element: its presentation attributes, then its
// style declarations, which override them.
using Properties = std::map<std::string, std::string, std::less<>>;

// Only these attributes are read as presentation attributes. Any other property can reach
// Properties only through the style attribute.
constexpr std::array<std::string_view, 20> kPropertyNames = {
    "fill", "stroke", "stroke-width", "fill-rule", "opacity", "fill-opacity", "stroke-opacity",
    "mix-blend-mode", "display", "transform", "font-family", "font-size", "font-weight", "font-style",
    "letter-spacing", "baseline-shift", "white-space", "xml:space", "shape-inside", "inline-size"};

// The declarations of a style attribute ("fill: red; stroke: none") into
// props, each overriding what props held; transform is no style property.
void read_declarations(std::string_view style, Properties& props) {
    std::size_t i = 0;
    while (i < style.size()) {
        // Declarations are split at every ';' without regard to quotes or parentheses.
        std::size_t end = style.find(';', i);
        if (end == std::string_view::npos) end = style.size();
        const std::string_view decl = style.substr(i, end - i);
        i = end + 1;
        const std::size_t colon = decl.find(':');
        if (colon == std::string_view::npos) {
            if (!trim(decl).empty()) throw BadValue{"bad style declaration \"" + std::string(trim(decl)) + "\""};
            continue;
        }
        const std::string key = ascii_lower(trim(decl.substr(0, colon)));
        std::string_view value = trim(decl.substr(colon + 1));
        // A trailing "!important" (10 characters) is dropped and has no other effect. A later
        // declaration of the same property still overrides.
        if (value.ends_with("!important")) value = trim(value.substr(0, value.size() - 10));
        // Transform is kept out, so a style attribute cannot change the element's map. Only the
        // transform attribute can.
        if (key != "transform") props[key] = std::string(value);
    }
}

// The stroke-width and fill-rule values, as element styles and the default
// style both take them.
double stroke_width_value(std::string_view value) {
    // Zero is accepted; only a negative width is refused.
    const double w = parse_number(value, "stroke-width");
    if (w < 0) throw BadValue{"negative stroke-width"};
    return w;
}

bool even_odd_value(std::string_view value) {
    const std::string rule = ascii_lower(trim(value));
    if (rule != "evenodd" && rule != "nonzero") throw BadValue{"bad fill-rule \"" + std::string(value) + "\""};
    return rule == "evenodd";
}

// The document's default path style (what new shapes are painted with):
// style with the fill and stroke (a colour or none), stroke-width (points,
// whatever the viewBox) and fill-rule that the declarations give. Any other
// property is refused, so that a misspelt one does not pass unnoticed.
KPathStyle default_style_from(std::string_view declarations, KPathStyle style) {
    // Properties is an ordered map, so keys are handled alphabetically and a property repeated in
    // the declarations counts once, with its last value. Fields not named keep the values of the
    // style passed in.
    Properties props;
    read_declarations(declarations, props);
    for (const auto& [key, value] : props) {
        if (key == "fill" || key == "stroke") {
            const std::optional<KColour> colour = parse_colour(value);
            (key == "fill" ? style.fill_paint : style.stroke_paint) = colour ? 1 : 0;
            if (colour) (key == "fill" ? style.fill : style.stroke) = *colour;
        } else if (key == "stroke-width") {
            style.stroke_width = static_cast<KReal>(stroke_width_value(value));
        } else if (key == "fill-rule") {
            style.even_odd = even_odd_value(value) ? 1 : 0;
        } else {
            throw BadValue{"\"" + key + "\" is not a default style property (fill, stroke, stroke-width, fill-rule)"};
        }
    }
    return style;
}

// Deeper nesting than this is refused: the reader walks the tree recursively.
constexpr int kMaxDepth = 200;
// Documents with more elements or bytes than this are refused before they
// can take the host's memory (about 180 bytes of document per input byte).
constexpr std::size_t kMaxElements = 1'000'000;
// 128 MiB. read_svg_file checks it against the file size before reading, and run checks it against
// the text.
constexpr std::size_t kMaxBytes = std::size_t{128} << 20;

class Reader {
public:
    Reader(std::string_view text, std::string_view name) : text_(text), name_(name) {
        // line_starts_ holds each line's starting offset, which lets line_at find a line by binary
        // search.
        line_starts_.push_back(0);
        for (std::size_t i = 0; i < text_.size(); ++i)
            if (text_[i] == '\n') line_starts_.push_back(i + 1);
    }

    SvgReadResult run() {
        if (text_.size() > kMaxBytes) {
            throw SvgError(name_, 0, "the document is larger than " + std::to_string(kMaxBytes >> 20) + " MiB");
        }
        pugi::xml_document xml;
        // parse_ws_pcdata keeps text nodes made only of white space, so spaces between tspan
        // elements reach the text's characters.
        const pugi::xml_parse_result parsed = xml.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
        // A failed parse reports the line of the byte pugixml stopped at. A negative offset counts
        // as 0.
        if (!parsed) throw SvgError(name_, line_at(static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0))),
                                    std::string("XML error: ") + parsed.description());
        const pugi::xml_node root = xml.document_element();
        if (std::string_view(root.name()) != "svg") throw SvgError(name_, line_of(root), "the root element is not svg");
        // Errors thrown anywhere below read_root are reported at the line of current_, the element
        // being read when they were thrown.
        try {
            read_root(root);
        } catch (const BadValue& bad) {
            throw SvgError(name_, line_of(current_), bad.what);
        } catch (const Geom::SVGPathParseError&) {
            throw SvgError(name_, line_of(current_), "bad path data");
        } catch (const std::invalid_argument& bad) {
            throw SvgError(name_, line_of(current_), bad.what());
        }
        // Moving result_ out leaves the reader without a document, so run serves once per Reader.
        return std::move(result_);
    }

private:
    std::size_t line_at(std::size_t offset) const {
        const auto it = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
        return static_cast<std::size_t>(it - line_starts_.begin());
    }
    std::size_t line_of(const pugi::xml_node& node) const {
        return node ? line_at(static_cast<std::size_t>(std::max<std::ptrdiff_t>(node.offset_debug(), 0))) : 0;
    }
    void warn(const pugi::xml_node& node, const std::string& what) {
        result_.warnings.push_back(name_ + ":" + std::to_string(line_of(node)) + ": " + what);
    }

    void read_root(const pugi::xml_node& root) {
        current_ = root;
        // Our own attributes: the prefix bound to urn:kestrel, "kestrel" when none is declared.
        for (const pugi::xml_attribute& attr : root.attributes()) {
            const std::string_view n = attr.name();
            if (n.starts_with("xmlns:") && std::string_view(attr.value()) == "urn:kestrel")
                prefix_ = std::string(n.substr(6)) + ":";
        }
        std::optional<std::array<double, 4>> view_box;
        if (const auto vb = root.attribute("viewBox")) {
            const auto v = parse_number_list(vb.value(), "viewBox");
            // The viewBox must be exactly four numbers with positive width and height.
            if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) throw BadValue{"bad viewBox \"" + std::string(vb.value()) + "\""};
            view_box = std::array<double, 4>{v[0], v[1], v[2], v[3]};
        }
        std::optional<double> width, height;
        if (const auto w = root.attribute("width")) width = parse_page_length(w.value(), "width");
        if (const auto h = root.attribute("height")) height = parse_page_length(h.value(), "height");
        // A missing width or height takes the viewBox size, or else 612 by 792 points. A
        // percentage is treated as missing.
        if (!width) width = view_box ? (*view_box)[2] : 612.0;
        if (!height) height = view_box ? (*view_box)[3] : 792.0;
        if (!root.attribute("width") && !root.attribute("height") && !view_box)
            warn(root, "no width, height or viewBox: the page is 612 x 792 points");

        int model = kRGBModel;
        if (const auto m = root.attribute((prefix_ + "colour-model").c_str())) {
            const std::string v = ascii_lower(trim(m.value()));
            if (v == "grey" || v == "gray") model = kGreyModel;
            else if (v == "rgb") model = kRGBModel;
            else if (v == "cmyk") model = kCMYKModel;
            else throw BadValue{"bad colour model \"" + std::string(m.value()) + "\" (grey, rgb or cmyk)"};
        }
        result_.document = std::make_unique<Document>(*width, *height, model);
        doc_ = result_.document.get();
        // The default style is parsed against the document's own default, so fields the
        // declarations do not name are kept.
        if (const auto d = root.attribute((prefix_ + "default-style").c_str()))
            doc_->set_default_path_style(default_style_from(d.value(), doc_->default_path_style()));

        // User units to page points (viewBox and preserveAspectRatio), then y up.
        Geom::Affine to_page = Geom::identity();
        if (view_box) to_page = view_box_map(root, *view_box, *width, *height);
        Inherited state;
        // Example with height 792 and no viewBox: user (0, 0), the top-left corner, maps to
        // artwork (0, 792), and user (0, 792) maps to (0, 0).
        state.ctm = to_page * Geom::Scale(1, -1) * Geom::Translate(0, *height);
        switch (model) {
        case kGreyModel: state.fill = grey_colour(0); state.stroke = grey_colour(0); break;
        case kCMYKModel: state.fill = cmyk_colour(0, 0, 0, 1); state.stroke = cmyk_colour(0, 0, 0, 1); break;
        default: state.fill = rgb_colour(0, 0, 0); state.stroke = rgb_colour(0, 0, 0); break;
        }
        // The root's painting properties pass down to its children. No art is made for the root,
        // so apply_own never runs for it and its opacity, display and selected are not applied.
        const Properties props = properties(root);
        apply_inherited(props, state);
        // Depth starts at 1. A null container places top-level art on the first layer.
        for (const pugi::xml_node& child : root.children()) element(child, state, nullptr, 1);
    }

    Geom::Affine view_box_map(const pugi::xml_node& root, const std::array<double, 4>& vb, double width, double height) {
        double sx = width / vb[2], sy = height / vb[3];
        double ax = 0.5, ay = 0.5;  // xMidYMid
        // A missing attribute reads as "xmidymid meet". "none" skips alignment and keeps separate
        // x and y scales, and its offsets then come out as 0.
        const std::string par = ascii_lower(trim(root.attribute("preserveAspectRatio").as_string("xmidymid meet")));
        if (par != "none") {
            const bool slice = par.find("slice") != std::string::npos;
            // The alignment is the first word. A word not shaped like "x...y..." keeps the centred
            // alignment.
            const std::string align = par.substr(0, par.find(' '));
            if (align.size() == 8 && align[0] == 'x' && align[4] == 'y') {
                const auto pos = [](std::string_view p) { return p == "min" ? 0.0 : p == "max" ? 1.0 : 0.5; };
                ax = pos(std::string_view(align).substr(1, 3));
                ay = pos(std::string_view(align).substr(5, 3));
            }
            const double s = slice ? std::max(sx, sy) : std::min(sx, sy);
            sx = sy = s;
        }
        // Example: width 200, height 100, viewBox 0 0 100 100 with meet. The scales 2 and 1 become
        // 1, giving tx = (200 - 100) * 0.5 = 50 and ty = 0. With slice the scale is 2, so ty =
        // (100 - 200) * 0.5 = -50.
        const double tx = (width - vb[2] * sx) * ax, ty = (height - vb[3] * sy) * ay;
        return Geom::Translate(-vb[0], -vb[1]) * Geom::Scale(sx, sy) * Geom::Translate(tx, ty);
    }

    Properties properties(const pugi::xml_node& node) {
        Properties props;
        for (std::string_view name : kPropertyNames)
            if (const auto attr = node.attribute(std::string(name).c_str())) props[std::string(name)] = attr.value();
        // Style declarations are read last, so they override presentation attributes of the same
        // name.
        read_declarations(node.attribute("style").value(), props);
        return props;
    }

    // A paint value; url(...) references are not followed: their fallback or none.
    std::optional<KColour> paint(const pugi::xml_node& node, std::string_view value, bool& on) {
        std::string_view v = trim(value);
        // For "url(#g) red" the text after ')' is used as the colour. Without a fallback the paint
        // is off. Every url paint is warned about, each time it is met.
        if (v.starts_with("url(")) {
            const std::size_t close = v.find(')');
            const std::string_view fallback = close == std::string_view::npos ? std::string_view() : trim(v.substr(close + 1));
            warn(node, "paint server \"" + std::string(v) + "\" is not supported");
            if (fallback.empty()) {
                on = false;
                return std::nullopt;
            }
            v = fallback;
        }
        const auto colour = parse_colour(v);
        // on is false for "none". The caller then keeps the inherited colour but turns the paint
        // off.
        on = colour.has_value();
        return colour;
    }

    void apply_inherited(const Properties& props, Inherited& state) {
        const auto get = [&](std::string_view key) -> std::optional<std::string_view> {
            const auto it = props.find(key);
            // "inherit" counts as not set, so the value copied from the parent stays.
            if (it == props.end() || trim(it->second) == "inherit") return std::nullopt;
            return std::string_view(it->second);
        };
        if (auto v = get("fill")) {
            bool on = false;
            if (auto c = paint(current_, *v, on)) state.fill = *c;
            state.fill_on = on;
        }
        if (auto v = get("stroke")) {
            bool on = false;
            if (auto c = paint(current_, *v, on)) state.stroke = *c;
            state.stroke_on = on;
        }
        if (auto v = get("stroke-width")) state.stroke_width = stroke_width_value(*v);
        if (auto v = get("fill-rule")) state.even_odd = even_odd_value(*v);
        apply_text_properties(props, state.text);
        // Each opacity warning is given at most once per document, and never while a text
        // element's own properties are applied (in_text_).
        if (get("fill-opacity") && !in_text_ && !warned_fill_opacity_) {
            warned_fill_opacity_ = true;
            warn(current_, "fill-opacity is ignored");
        }
        if (get("stroke-opacity") && !in_text_ && !warned_stroke_opacity_) {
            warned_stroke_opacity_ = true;
            warn(current_, "stroke-opacity is ignored");
        }
    }

    // Opacity, blending mode and selection of the art made for an element.
    void apply_own(const pugi::xml_node& node, const Properties& props, Art& art) {
        // Opacity is not part of Inherited, so it applies only to this element's art. Example:
        // "50%" and "0.5" both give 0.5. Values are clamped to 0..1.
        if (const auto it = props.find("opacity"); it != props.end() && trim(it->second) != "inherit") {
            std::string_view v = trim(it->second);
            double o = 0;
            if (v.ends_with('%')) o = parse_number(v.substr(0, v.size() - 1), "opacity") / 100;
            else o = parse_number(v, "opacity");
            doc_->set_opacity(art, std::clamp(o, 0.0, 1.0));
        }
        if (const auto it = props.find("mix-blend-mode"); it != props.end()) {
            const std::string mode = ascii_lower(trim(it->second));
            const auto found = std::find(kBlendNames.begin(), kBlendNames.end(), mode);
            // An unknown mode is warned about and the art keeps its blending mode.
            if (found != kBlendNames.end()) doc_->set_blending_mode(art, static_cast<int>(found - kBlendNames.begin()));
            else warn(node, "mix-blend-mode \"" + it->second + "\" is not supported: normal");
        }
        if (const auto it = props.find("display"); it != props.end() && ascii_lower(trim(it->second)) == "none")
            doc_->set_attributes(art, kArtHidden, kArtHidden);
        if (const auto sel = node.attribute((prefix_ + "selected").c_str())) {
            const std::string_view v = trim(sel.value());
            if (v != "0" && v != "1") throw BadValue{"bad selected value \"" + std::string(sel.value()) + "\" (0 or 1)"};
            // Any element carrying the selected attribute marks the whole result as having an
            // explicit selection, whether the value is 0 or 1.
            result_.selection_marked = true;
            doc_->set_selected(art, v == "1");
        }
    }

    Art& make(std::int16_t type, Art* container) {
        // Inside a container the art goes on top of its contents; otherwise it goes on the first
        // layer.
        if (container) return doc_->new_art(type, kPlaceInsideOnTop, container);
        return doc_->new_art(type, *doc_->layers().front());
    }

    double attr_number(const pugi::xml_node& node, const char* name, double fallback = 0) {
        const auto attr = node.attribute(name);
        // A missing attribute gives the fallback; a present but malformed one throws.
        return attr ? parse_number(attr.value(), name) : fallback;
    }

    void element(const pugi::xml_node& node, const Inherited& parent, Art* container, int depth) {
        // Text, comment and other non-element nodes outside <text> are ignored here.
        if (node.type() != pugi::node_element) return;
        current_ = node;
        if (depth > kMaxDepth) throw BadValue{"elements nested more than " + std::to_string(kMaxDepth) + " deep"};
        // Every element reached is counted, including silent, glyph and unsupported ones, so the
        // limit holds for any document shape.
        if (++elements_ > kMaxElements) throw BadValue{"more than " + std::to_string(kMaxElements) + " elements"};
        const std::string_view name = node.name();
        if (std::find(kSilentElements.begin(), kSilentElements.end(), name) != kSilentElements.end()) return;
        if (node.attribute((prefix_ + "glyph").c_str())) return;  // a drawn copy of a character our writer scaled
        static constexpr std::array<std::string_view, 9> kShapes = {"g", "rect", "circle", "ellipse", "line", "polyline", "polygon", "path", "text"};
        // An unsupported element is skipped with all its descendants.
        if (std::find(kShapes.begin(), kShapes.end(), name) == kShapes.end()) {
            warn(node, "element <" + std::string(name) + "> is not supported: skipped");
            return;
        }
        const Properties props = properties(node);
        Inherited state = parent;
        // The element's own transform applies first, then the parent's map to artwork coordinates.
        if (const auto t = node.attribute("transform")) state.ctm = parse_transform(t.value()) * parent.ctm;
        in_text_ = name == "text";
        apply_inherited(props, state);
        in_text_ = false;

        if (name == "text") {
            read_text(node, props, state, container);
            return;
        }
        if (name == "g") {
            // The group is created before its children so that they are placed inside it. current_
            // is reset after the recursion so errors from the group's own properties report its
            // line.
            Art& group = make(kGroupArt, container);
            for (const pugi::xml_node& child : node.children()) element(child, state, &group, depth + 1);
            current_ = node;
            apply_own(node, props, group);
            return;
        }
        const auto geometry = shape(node, name);
        // nullopt means shape has already warned that the element has no area.
        if (!geometry) return;
        Geom::PathVector pv;
        // Empty subpaths, such as a lone "M 0 0", are dropped before the map is applied.
        for (const Geom::Path& p : *geometry)
            if (!p.empty()) pv.push_back(p * state.ctm);
        if (pv.empty()) {
            warn(node, "element <" + std::string(name) + "> draws nothing: skipped");
            return;
        }
        // The bounds of the mapped geometry must fit the 32-bit reals on every side and in size,
        // or the element fails.
        if (const Geom::OptRect box = pv.boundsFast();
            !box || !within_real32(box->width()) || !within_real32(box->height()) || !within_real32(box->left()) ||
            !within_real32(box->top()) || !within_real32(box->right()) || !within_real32(box->bottom()))
            throw BadValue{"coordinates out of range (past the 32-bit reals)"};
        // Starting from the document's default style keeps its other fields, such as the miter
        // limit. Only paint, width and fill rule come from the element.
        KPathStyle style = doc_->default_path_style();
        style.fill_paint = state.fill_on ? 1 : 0;
        style.fill = state.fill;
        style.stroke_paint = state.stroke_on ? 1 : 0;
        style.stroke = state.stroke;
        // Stroke widths scale with the mean scale of the map to artwork coordinates.
        style.stroke_width = static_cast<KReal>(state.stroke_width * std::sqrt(std::abs(state.ctm.det())));
        style.even_odd = state.even_odd ? 1 : 0;

        Art* art = nullptr;
        if (pv.size() == 1) {
            // Several subpaths become a compound path with one member path each. Style and own
            // properties are set only on the compound.
            art = &make(kPathArt, container);
            doc_->set_path(*art, pv.front());
        } else {
            art = &make(kCompoundPathArt, container);
            for (const Geom::Path& p : pv) doc_->set_path(doc_->new_art(kPathArt, kPlaceInsideOnTop, art), p);
        }
        doc_->set_style(*art, style);
        apply_own(node, props, *art);
    }

    // ---- text ----

    // A <text> element: its characters with their properties, white space
    // as SVG has it, then the kind: path text (textPath, or our own
    // kestrel:path), area text (shape-inside, inline-size, kestrel:area) or
    // point text. Local coordinates are the element's user units with y up.
    void read_text(const pugi::xml_node& node, const Properties& props, const Inherited& state, Art* container) {
        TextWalk walk;
        // The presence of kestrel:text-kind marks text written by our writer. text_content then
        // does not warn about dx, dy, rotate or textLength.
        walk.ours = static_cast<bool>(node.attribute((prefix_ + "text-kind").c_str()));
        if (const auto d = node.attribute((prefix_ + "path").c_str())) {
            const Geom::PathVector pv = Geom::parse_svg_path(d.value());
            // Only the first subpath of kestrel:path is used. A textPath child found by
            // text_content afterwards replaces it.
            if (!pv.empty() && !pv.front().empty()) walk.path = pv.front();
            walk.path_start = attr_number(node, (prefix_ + "path-start").c_str());
        }
        in_text_ = true;
        text_content(node, state, walk, 0);
        in_text_ = false;
        // current_ is reset because text_content leaves it at the last descendant read.
        current_ = node;
        std::vector<RawTextChar> chars = collapse_white_space(std::move(walk.chars));
        if (chars.empty()) {
            warn(node, "element <text> has no characters: skipped");
            return;
        }
        if (chars.size() > kMaxTextChars)
            throw BadValue{"text of " + std::to_string(chars.size()) + " characters (at most " +
                           std::to_string(kMaxTextChars) + ")"};
        // Local frame: user units with y up, mapped by flip then the element's map.
        const Geom::Affine to_artwork = Geom::Scale(1, -1) * state.ctm;
        const auto local = [](Geom::Point p) { return Geom::Point(p[Geom::X], -p[Geom::Y]); };
        TextBody body;
        body.kerning = walk.kerning;
        // The origin is the first character's position in the y-up local frame, moved by its
        // line_shift in y. When the first character has no x or y, the origin is (0, 0).
        Geom::Point origin = chars.front().chunk_start
                                 ? local(*chars.front().chunk_start) - Geom::Point(0, chars.front().line_shift)
                                 : Geom::Point(0, 0);
        std::int16_t type = kTextArt;
        if (walk.path) {
            type = kTextPathArt;
            body.kind = TextKind::path;
            // Path text is laid out along the path itself, so the origin is zero and the path is
            // flipped into the y-up frame.
            origin = Geom::Point(0, 0);
            body.path = *walk.path * Geom::Scale(1, -1);
            body.path_start = walk.path_start;
        } else if (std::optional<Geom::Rect> area = text_area(node, props, chars, origin)) {
            type = kTextRunArt;
            body.kind = TextKind::area;
            // The area is stored relative to the origin, the same way chunk positions are.
            body.area = *area * Geom::Translate(-origin);
        }
        const std::optional<std::vector<std::size_t>> lines = index_list(node, "lines");
        for (std::size_t i = 0; i < chars.size(); ++i) {
            // Only point text keeps chunk starts. Character 0 is the origin itself. With
            // kestrel:lines, only the listed indices start chunks; other positioned characters
            // flow on.
            if (body.kind == TextKind::point && i > 0 && chars[i].chunk_start &&
                (!lines || std::binary_search(lines->begin(), lines->end(), i)))
                body.chunks[i] = local(*chars[i].chunk_start) - Geom::Point(0, chars[i].line_shift) - origin;
            body.chars.push_back(std::move(chars[i].ch));
        }
        // The anchor is the origin in artwork coordinates, and the orientation is the map's linear
        // part, so the text's local frame reproduces the SVG placement.
        body.anchor = origin * to_artwork;
        body.orientation = to_artwork.withoutTranslation();
        Art& art = make(type, container);
        // The first character's paint is copied before body is moved into the art, and it becomes
        // the art's style.
        const KPathStyle first_paint = body.chars.front().paint;
        *art.text = std::move(body);
        art.style = first_paint;
        apply_own(node, props, art);
    }

    static constexpr std::size_t kMaxTextChars = 1000000;

    struct TextWalk {
        std::vector<RawTextChar> chars;
        std::optional<Geom::Path> path;  // the baseline of a textPath, user units
        double path_start = 0;
        bool kerning = true;
        bool ours = false;  // written by our writer: its per-character positions and turns are the layout's
    };

    // The characters of node and its tspan, textPath and a children.
    void text_content(const pugi::xml_node& node, const Inherited& state, TextWalk& walk, int depth) {
        // current_ follows the element being read, so its errors and warnings report its own line.
        current_ = node;
        if (depth > kMaxDepth) throw BadValue{"elements nested more than " + std::to_string(kMaxDepth) + " deep"};
        // font-kerning:none on any element of the text turns kerning off for the whole text.
        if (ascii_lower(trim(node.attribute("font-kerning").value())) == "none") walk.kerning = false;
        std::vector<double> xs, ys;
        if (const auto x = node.attribute("x")) xs = parse_number_list(x.value(), "x");
        if (const auto y = node.attribute("y")) ys = parse_number_list(y.value(), "y");
        for (const char* unsupported : {"dx", "dy", "rotate", "textLength"})
            if (node.attribute(unsupported) && !walk.ours)
                warn(node, std::string(unsupported) + " on <" + node.name() + "> is not supported: ignored");
        // A textPath sets the baseline before its characters are read.
        if (std::string_view(node.name()) == "textPath") text_path(node, state, walk);
        const CharExtras extras = char_extras(node);
        std::size_t placed = 0;  // characters of this element given their x and y
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                for (char32_t code : decode_utf8(child.value())) {
                    RawTextChar c;
                    c.ch = text_char(code, state, extras);
                    c.preserve = state.text.preserve;
                    c.keep_line_feeds = state.text.keep_line_feeds;
                    // The k-th character of this element, counting those in its children, gets
                    // xs[k] and ys[k]. A missing coordinate comes from the last chunk start.
                    // Example: x="10 20" with no y places two characters at x 10 and 20, both at
                    // the last y, or 0.
                    if (placed < std::max(xs.size(), ys.size())) {
                        const Geom::Point last = last_chunk(walk);
                        c.chunk_start = Geom::Point(placed < xs.size() ? xs[placed] : last[Geom::X],
                                                    placed < ys.size() ? ys[placed] : last[Geom::Y]);
                        c.line_shift = extras.baseline_shift.value_or(0);
                    }
                    ++placed;
                    walk.chars.push_back(std::move(c));
                }
                continue;
            }
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            // Glyph copies made by our writer are skipped so that their characters are not read
            // twice.
            if (child.attribute((prefix_ + "glyph").c_str())) continue;
            if (name != "tspan" && name != "textPath" && name != "a") {
                // Any other element inside text is skipped with a warning; silent elements are
                // skipped quietly.
                if (std::find(kSilentElements.begin(), kSilentElements.end(), name) == kSilentElements.end())
                    warn(child, "element <" + std::string(name) + "> inside <text> is not supported: skipped");
                continue;
            }
            current_ = child;
            const Properties props = properties(child);
            Inherited inner = state;
            inner.text.baseline_shift = state.text.baseline_shift;
            // The child inherits the current state, then applies its own painting and text
            // properties.
            apply_inherited(props, inner);
            const std::size_t before = walk.chars.size();
            text_content(child, inner, walk, depth + 1);
            // x and y of the parent go on to the characters after the child's own.
            placed += walk.chars.size() - before;
            current_ = node;
        }
    }

    // Our writer's exact values: face, tracking, scales, leading and baseline shift.
    struct CharExtras {
        std::optional<std::int32_t> face;
        std::optional<std::int32_t> tracking;
        std::optional<std::pair<double, double>> scale;
        std::optional<double> leading;
        std::optional<double> baseline_shift;
    };

    CharExtras char_extras(const pugi::xml_node& node) {
        CharExtras e;
        // A face name not in font_face_names is ignored without a warning, and text_char then
        // falls back to face_for.
        if (const auto a = node.attribute((prefix_ + "face").c_str())) {
            const auto& names = font_face_names();
            const auto it = std::find(names.begin(), names.end(), std::string(trim(a.value())));
            if (it != names.end()) e.face = static_cast<std::int32_t>(it - names.begin());
        }
        if (const auto a = node.attribute((prefix_ + "tracking").c_str()))
            e.tracking = static_cast<std::int32_t>(std::lround(std::clamp(parse_number(a.value(), "kestrel:tracking"), -1e9, 1e9)));
        if (const auto a = node.attribute((prefix_ + "scale").c_str())) {
            const auto v = parse_number_list(a.value(), "kestrel:scale");
            // kestrel:scale must be exactly two numbers: horizontal, then vertical.
            if (v.size() != 2) throw BadValue{"bad kestrel:scale \"" + std::string(a.value()) + "\""};
            e.scale = std::pair(v[0], v[1]);
        }
        if (const auto a = node.attribute((prefix_ + "leading").c_str())) e.leading = parse_number(a.value(), "kestrel:leading");
        if (const auto a = node.attribute((prefix_ + "baseline-shift").c_str()))
            e.baseline_shift = parse_number(a.value(), "kestrel:baseline-shift");
        return e;
    }

    TextChar text_char(char32_t code, const Inherited& state, const CharExtras& extras) {
        const SvgTextStyle& t = state.text;
        TextChar c;
        c.code = code;
        c.face = extras.face ? *extras.face : face_for(t);
        c.style.font_size = static_cast<KReal>(t.size);
        c.style.baseline_shift = static_cast<KReal>(extras.baseline_shift.value_or(t.baseline_shift));
        // Without kestrel:tracking, letter-spacing becomes thousandths of the font size. Example:
        // size 12 with spacing 0.6 gives 50. A size of 0 gives 0 rather than dividing by zero.
        c.style.tracking = extras.tracking ? *extras.tracking
                                           : t.size > 0 ? static_cast<std::int32_t>(std::lround(
                                                                              std::clamp(t.letter_spacing / t.size * 1000, -1e9, 1e9)))
                                                        : 0;
        // Scales default to 100 and leading to 0 when our writer's values are absent.
        c.style.horizontal_scale = static_cast<KReal>(extras.scale ? extras.scale->first : 100);
        c.style.vertical_scale = static_cast<KReal>(extras.scale ? extras.scale->second : 100);
        c.style.leading = static_cast<KReal>(extras.leading.value_or(0));
        c.paint = doc_->default_path_style();
        c.paint.fill_paint = state.fill_on ? 1 : 0;
        c.paint.fill = state.fill;
        c.paint.stroke_paint = state.stroke_on ? 1 : 0;
        c.paint.stroke = state.stroke;
        // Unlike shapes, the character's stroke width is stored in user units without the map's
        // scale.
        c.paint.stroke_width = static_cast<KReal>(state.stroke_width);
        // Only a fill opacity below 1 is recorded, as the character's "Opacity" real.
        if (t.fill_opacity < 1) c.reals["Opacity"] = static_cast<KReal>(t.fill_opacity);
        return c;
    }

    // The face for the family list, weight and style; a list that names no
    // face falls back to the default face, said once per list.
    std::int32_t face_for(const SvgTextStyle& t) {
        const std::int32_t face = match_font_face(t.family, t.weight, t.italic);
        if (face >= 0) return face;
        const std::int32_t fallback = default_font_face();
        // insert succeeds only the first time a family list is seen, so each list warns once per
        // document.
        if (warned_families_.insert(t.family).second)
            warn(current_, "no face of font-family \"" + t.family + "\" is installed: using " +
                               (fallback >= 0 ? font_face_names()[static_cast<std::size_t>(fallback)] : std::string("no face")));
        return fallback;
    }

    // Gives the most recent character that has a chunk start, or (0, 0) before any. text_content
    // uses it to fill in a coordinate missing from x or y.
    static Geom::Point last_chunk(const TextWalk& walk) {
        for (auto it = walk.chars.rbegin(); it != walk.chars.rend(); ++it)
            if (it->chunk_start) return *it->chunk_start;
        return Geom::Point(0, 0);
    }

    // A textPath's baseline: the path element it names (href or xlink:href),
    // in the user units of the text (with the path's own transform), or our
    // writer's kestrel:path. A missing or empty path is warned about and the
    // text laid out as point text.
    void text_path(const pugi::xml_node& node, const Inherited& state, TextWalk& walk) {
        // href is tried before xlink:href. A leading '#' is dropped, so a bare id also works.
        std::string href = node.attribute("href").value();
        if (href.empty()) href = node.attribute("xlink:href").value();
        const std::string id = href.starts_with('#') ? href.substr(1) : href;
        const pugi::xml_node target = id.empty() ? pugi::xml_node()
                                                 : node.root().find_node([&](const pugi::xml_node& n) {
                                                       return std::string_view(n.attribute("id").value()) == id;
                                                   });
        if (!target || std::string_view(target.name()) != "path") {
            warn(node, "textPath refers to no path (\"" + href + "\"): laid out as point text");
            return;
        }
        Geom::PathVector pv = Geom::parse_svg_path(target.attribute("d").value());
        // Only the target path's own transform is applied, not those of its ancestors.
        if (const auto t = target.attribute("transform")) pv *= parse_transform(t.value());
        if (pv.empty() || pv.front().empty()) {
            warn(node, "textPath refers to an empty path (\"" + href + "\"): laid out as point text");
            return;
        }
        walk.path = pv.front();
        if (const auto offset = node.attribute("startOffset")) {
            std::string_view v = trim(offset.value());
            if (v.ends_with('%')) {
                // A percentage is of the path's arc length. Example: a length of 200 with "25%"
                // starts at 50.
                const double length = Geom::length(walk.path->toPwSb());
                walk.path_start = parse_number(v.substr(0, v.size() - 1), "startOffset") / 100 * length;
            } else {
                walk.path_start = parse_number(v, "startOffset");
            }
        }
        (void)state;
    }

    // The wrapping area of a text, user units: kestrel:area, the rect that
    // shape-inside names, or inline-size from the first character's position.
    std::optional<Geom::Rect> text_area(const pugi::xml_node& node, const Properties& props,
                                        const std::vector<RawTextChar>& chars, Geom::Point origin) {
        std::optional<Geom::Rect> box;  // y up
        if (const auto a = node.attribute((prefix_ + "area").c_str())) {
            const auto v = parse_number_list(a.value(), "kestrel:area");
            if (v.size() != 4) throw BadValue{"bad kestrel:area \"" + std::string(a.value()) + "\""};
            // kestrel:area is x, y, width and height in y-down user units, turned into a y-up box.
            // Example: 10 20 100 50 gives corners (10, -70) and (110, -20).
            box = Geom::Rect(Geom::Point(v[0], -v[1] - v[3]), Geom::Point(v[0] + v[2], -v[1]));
        } else if (const auto it = props.find("shape-inside"); it != props.end() && trim(it->second) != "none") {
            const std::string_view v = trim(it->second);
            // Only the url(#id) form names a rect. Any other value finds no target and falls back
            // to point text.
            const std::string id = v.starts_with("url(#") && v.ends_with(')') ? std::string(v.substr(5, v.size() - 6)) : "";
            const pugi::xml_node target = id.empty() ? pugi::xml_node()
                                                     : node.root().find_node([&](const pugi::xml_node& n) {
                                                           return std::string_view(n.attribute("id").value()) == id;
                                                       });
            if (!target || std::string_view(target.name()) != "rect") {
                warn(node, "shape-inside \"" + std::string(v) + "\" names no rect: laid out as point text");
                return std::nullopt;
            }
            const double x = attr_number(target, "x"), y = attr_number(target, "y");
            // A rect missing width or height gets 0, which the size check below turns into point
            // text.
            box = Geom::Rect(Geom::Point(x, -y - attr_number(target, "height")),
                             Geom::Point(x + attr_number(target, "width"), -y));
        } else if (const auto size = props.find("inline-size"); size != props.end() && trim(size->second) != "auto") {
            const double width = parse_number(size->second, "inline-size");
            // The first baseline stays where x and y put it: the box starts one ascent above.
            const TextChar& first = chars.front().ch;
            const double ascent = face_metrics(first.face).ascender * first.style.font_size;
            // The box is inline-size wide from the origin's x. Its top is one ascent above the
            // origin, and its bottom is fixed at y -1e6.
            box = Geom::Rect(Geom::Point(origin[Geom::X], -1e6), Geom::Point(origin[Geom::X] + width, origin[Geom::Y] + ascent));
        }
        // A box of zero or negative width or height falls back to point text with a warning.
        if (box && (box->width() <= 0 || box->height() <= 0)) {
            warn(node, "the text's area has zero size: laid out as point text");
            return std::nullopt;
        }
        return box;
    }

    // node's kestrel:NAME as a sorted list of character indices.
    std::optional<std::vector<std::size_t>> index_list(const pugi::xml_node& node, const char* name) {
        const auto a = node.attribute((prefix_ + name).c_str());
        if (!a) return std::nullopt;
        std::vector<std::size_t> out;
        // Negative values are dropped and fractions truncated. The sort lets read_text test
        // membership with binary_search.
        for (double v : parse_number_list(a.value(), name))
            if (v >= 0) out.push_back(static_cast<std::size_t>(v));
        std::sort(out.begin(), out.end());
        return out;
    }

    // UTF-8 as code points; a malformed sequence gives one U+FFFD per byte.
    static std::u32string decode_utf8(std::string_view s) {
        std::u32string out;
        for (std::size_t i = 0; i < s.size();) {
            const auto b = static_cast<unsigned char>(s[i]);
            // Lead bytes below 0x80 are single; 0xc0, 0xe0 and 0xf0 and up start 2-, 3- and 4-byte
            // sequences. A stray continuation byte (0x80..0xbf) gets extra 4 and is always
            // rejected.
            const std::size_t extra = b < 0x80 ? 0 : b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 4;
            // A sequence that runs past the end is rejected before its bytes are read.
            bool ok = extra < 4 && i + extra < s.size();
            char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1f) : extra == 2 ? (b & 0x0f) : (b & 0x07);
            for (std::size_t k = 1; ok && k <= extra; ++k) {
                const auto cont = static_cast<unsigned char>(s[i + k]);
                ok = (cont & 0xc0) == 0x80;
                c = (c << 6) | (cont & 0x3f);
            }
            if (!ok) {
                out.push_back(U'\uFFFD');
                // Only one byte is consumed on failure, so each following continuation byte
                // becomes its own U+FFFD. Example: a trailing "\xe2\x82" gives two.
                ++i;
                continue;
            }
            out.push_back(c);
            i += extra + 1;
        }
        return out;
    }

    // The element's outline in its own user units; nullopt when it has no area to draw.
    std::optional<Geom::PathVector> shape(const pugi::xml_node& node, std::string_view name) {
        using Geom::Point;
        Geom::PathVector pv;
        if (name == "path") {
            // Path data goes straight to lib2geom. A parse error is reported by run as "bad path
            // data", and an empty d later warns that the element draws nothing.
            return Geom::parse_svg_path(node.attribute("d").value());
        }
        if (name == "rect") {
            const double x = attr_number(node, "x"), y = attr_number(node, "y");
            const double w = attr_number(node, "width"), h = attr_number(node, "height");
            if (w < 0 || h < 0) throw BadValue{"negative rect size"};
            // Zero width or height is warned about and skipped; negative sizes are errors.
            if (w == 0 || h == 0) return no_area(node, name);
            const bool has_rx = node.attribute("rx"), has_ry = node.attribute("ry");
            double rx = attr_number(node, "rx"), ry = attr_number(node, "ry");
            if (rx < 0 || ry < 0) throw BadValue{"negative corner radius"};
            // A single given radius serves for both. Example: w = 10 with rx = 8 is cut to 5
            // below.
            if (has_rx && !has_ry) ry = rx;
            if (has_ry && !has_rx) rx = ry;
            rx = std::min(rx, w / 2);
            ry = std::min(ry, h / 2);
            // The outline starts after the top-left corner and runs clockwise in y-down units.
            // Without rounding it is a plain four-sided closed path.
            Geom::Path p(Point(x + rx, y));
            if (rx > 0 && ry > 0) {
                p.appendNew<Geom::LineSegment>(Point(x + w - rx, y));
                p.appendNew<Geom::EllipticalArc>(rx, ry, 0, false, true, Point(x + w, y + ry));
                p.appendNew<Geom::LineSegment>(Point(x + w, y + h - ry));
                p.appendNew<Geom::EllipticalArc>(rx, ry, 0, false, true, Point(x + w - rx, y + h));
                p.appendNew<Geom::LineSegment>(Point(x + rx, y + h));
                p.appendNew<Geom::EllipticalArc>(rx, ry, 0, false, true, Point(x, y + h - ry));
                p.appendNew<Geom::LineSegment>(Point(x, y + ry));
                p.appendNew<Geom::EllipticalArc>(rx, ry, 0, false, true, Point(x + rx, y));
            } else {
                p.appendNew<Geom::LineSegment>(Point(x + w, y));
                p.appendNew<Geom::LineSegment>(Point(x + w, y + h));
                p.appendNew<Geom::LineSegment>(Point(x, y + h));
            }
            p.close(true);
            pv.push_back(p);
            return pv;
        }
        if (name == "circle" || name == "ellipse") {
            const double cx = attr_number(node, "cx"), cy = attr_number(node, "cy");
            double rx = 0, ry = 0;
            if (name == "circle") {
                rx = ry = attr_number(node, "r");
            } else {
                rx = attr_number(node, "rx");
                ry = attr_number(node, "ry");
            }
            if (rx < 0 || ry < 0) throw BadValue{"negative radius"};
            if (rx == 0 || ry == 0) return no_area(node, name);
            // Four quarter arcs from the rightmost point make the closed ellipse; a circle uses r
            // for both radii.
            Geom::Path p(Point(cx + rx, cy));
            p.appendNew<Geom::EllipticalArc>(rx, ry, 0, false, true, Point(cx, cy + ry));
            p.appendNew<Geom::EllipticalArc>(rx, ry, 0, false, true, Point(cx - rx, cy));
            p.appendNew<Geom::EllipticalArc>(rx, ry, 0, false, true, Point(cx, cy - ry));
            p.appendNew<Geom::EllipticalArc>(rx, ry, 0, false, true, Point(cx + rx, cy));
            p.close(true);
            pv.push_back(p);
            return pv;
        }
        if (name == "line") {
            // A line is an open path of one segment. It has no area but is still made into art.
            Geom::Path p(Point(attr_number(node, "x1"), attr_number(node, "y1")));
            p.appendNew<Geom::LineSegment>(Point(attr_number(node, "x2"), attr_number(node, "y2")));
            pv.push_back(p);
            return pv;
        }
        // polyline, polygon
        const auto v = parse_number_list(node.attribute("points").value(), "points");
        // Points come in x,y pairs. Fewer than two points draw nothing. A polygon is closed and a
        // polyline left open.
        if (v.size() % 2 != 0) throw BadValue{"odd number of coordinates in points"};
        if (v.size() < 4) return no_area(node, name);
        Geom::Path p(Point(v[0], v[1]));
        for (std::size_t i = 2; i + 1 < v.size(); i += 2) p.appendNew<Geom::LineSegment>(Point(v[i], v[i + 1]));
        p.close(name == "polygon");
        pv.push_back(p);
        return pv;
    }

    std::optional<Geom::PathVector> no_area(const pugi::xml_node& node, std::string_view name) {
        warn(node, "element <" + std::string(name) + "> draws nothing: skipped");
        return std::nullopt;
    }

    std::string_view text_;
    std::string name_;
    std::vector<std::size_t> line_starts_;  // byte offset of each line's first character
    SvgReadResult result_;
    // Points into result_.document and is valid while the reader holds it.
    Document* doc_ = nullptr;
    pugi::xml_node current_;                // the element being read, for error lines
    std::size_t elements_ = 0;              // elements read so far, held to kMaxElements
    std::string prefix_ = "kestrel:";       // qualified-name prefix of Kestrel's attributes
    // Set once the fill-opacity warning has been given, so it is given at most once per document.
    bool warned_fill_opacity_ = false;
    bool in_text_ = false;                     // reading the characters of a text
    std::set<std::string> warned_families_;    // font-family lists already said to fall back
    // The stroke-opacity counterpart of warned_fill_opacity_.
    bool warned_stroke_opacity_ = false;
};

}  // namespace

KPathStyle parse_default_style(std::string_view declarations, const KPathStyle& base) {
    // Default-style errors from outside the reader carry no element line, so BadValue becomes
    // std::invalid_argument with the same message.
    try {
        return default_style_from(declarations, base);
    } catch (const BadValue& bad) {
        throw std::invalid_argument(bad.what);
    }
}

SvgReadResult read_svg_string(std::string_view text, std::string_view name) {
    // A fresh Reader for each call, since run moves its result out.
    return Reader(text, name).run();
}

SvgReadResult read_svg_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SvgError(file.string(), 0, "cannot open the file");
    std::error_code ec;
    // The size is checked before reading so an oversized file is never loaded. If the size cannot
    // be found, the check in run on the read text still applies.
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxBytes) {
        throw SvgError(file.string(), 0, "the document is larger than " + std::to_string(kMaxBytes >> 20) + " MiB");
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) throw SvgError(file.string(), 0, "cannot read the file");
    const std::string text = buffer.str();
    // The file's path stands for the document in every message and warning.
    return read_svg_string(text, file.string());
}

}  // namespace kestrel::host
