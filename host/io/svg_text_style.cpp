// svg_text_style.cpp: parsing SVG's text properties and applying its
// white-space rules.
#include "host/io/svg_text_style.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "host/core/ascii_case.hpp"

namespace kestrel::host {
namespace {

// Besides bounding font-size (sizes above it, or below zero, are refused by size_value), this also
// bounds the absolute value of letter-spacing in apply_text_properties.
constexpr double kMaxFontSize = 100000;  // user units; larger sizes are refused as malformed

// Tests each byte as unsigned char, so bytes above 127 never reach isspace as negative values; the
// result is a view into the caller's storage.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Every malformed value ends here, quoted as written and untrimmed: font-weight "heavy" gives the
// message bad font-weight "heavy".
[[noreturn]] void bad(std::string_view property, std::string_view value) {
    throw std::invalid_argument("bad " + std::string(property) + " \"" + std::string(value) + "\"");
}

// A length in user units: a number with no unit or px, pt (4/3 of a px),
// em (of em_size) or % (of percent_of).
double length(std::string_view property, std::string_view value, double em_size, double percent_of) {
    const std::string_view v = trimmed(value);
    double n = 0;
    // from_chars takes no leading '+' or white space (trimming removed the latter); whatever
    // follows the number is read as the unit, so "12pt" gives n = 12, unit "pt" and a result of
    // 16.
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || !std::isfinite(n)) bad(property, value);
    // The unit is lower-cased, so "PX" and "Em" count as well.
    const std::string unit = ascii_lower(std::string_view(end, static_cast<std::size_t>(v.data() + v.size() - end)));
    if (unit.empty() || unit == "px") return n;
    if (unit == "pt") return n * 4.0 / 3.0;
    if (unit == "em") return n * em_size;
    // For example "150%" with percent_of 16 gives 0.15 * 16... that is 1.5 * 16 = 24.
    if (unit == "%") return n / 100.0 * percent_of;
    bad(property, value);
}

// bolder and lighter step 300 from the inherited weight within 100..900: from 700, bolder gives
// 900 and lighter gives 400. A number must be a whole integer from 1 to 1000 with nothing after
// it.
std::int32_t weight_value(std::string_view value, std::int32_t inherited) {
    const std::string v = ascii_lower(trimmed(value));
    if (v == "normal") return 400;
    if (v == "bold") return 700;
    if (v == "bolder") return std::min(900, inherited + 300);
    if (v == "lighter") return std::max(100, inherited - 300);
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n < 1 || n > 1000) bad("font-weight", value);
    return n;
}

// Named sizes are absolute; larger and smaller scale the inherited size by 1.2 (16 becomes 19.2).
// Lengths take both em and % against the inherited size, so "1.5em" and "150%" of 16 both give 24.
double size_value(std::string_view value, double inherited) {
    static const std::map<std::string, double, std::less<>> kNamed = {
        {"xx-small", 9}, {"x-small", 10}, {"small", 13}, {"medium", 16}, {"large", 18}, {"x-large", 24}, {"xx-large", 32}};
    const std::string v = ascii_lower(trimmed(value));
    if (auto it = kNamed.find(v); it != kNamed.end()) return it->second;
    if (v == "larger") return inherited * 1.2;
    if (v == "smaller") return inherited / 1.2;
    const double size = length("font-size", value, inherited, inherited);
    if (size < 0 || size > kMaxFontSize) bad("font-size", value);
    return size;
}

}  // namespace

// Built on the first call and kept for the rest of the program; callers get a reference to the
// same vector.
const std::vector<std::string>& text_property_names() {
    static const std::vector<std::string> names = {"font-family", "font-size", "font-weight", "font-style",
                                                   "letter-spacing", "baseline-shift", "white-space", "xml:space",
                                                   "font"};
    return names;
}

void apply_text_properties(const std::map<std::string, std::string, std::less<>>& props, SvgTextStyle& style) {
    // A missing property and one whose value is inherit are treated alike: the field keeps what
    // the parent handed down.
    const auto get = [&](std::string_view key) -> std::optional<std::string_view> {
        const auto it = props.find(key);
        if (it == props.end() || trimmed(it->second) == "inherit") return std::nullopt;
        return std::string_view(it->second);
    };
    if (auto v = get("font-family")) style.family = std::string(trimmed(*v));
    // font-size is applied before letter-spacing and baseline-shift, so their em, %, super and sub
    // use the new size.
    if (auto v = get("font-size")) style.size = size_value(*v, style.size);
    if (auto v = get("font-weight")) style.weight = weight_value(*v, style.weight);
    if (auto v = get("font-style")) {
        const std::string s = ascii_lower(trimmed(*v));
        // Anything starting with "oblique" (with or without an angle) is accepted and stored as
        // italic; the angle itself is not kept.
        if (s != "normal" && s != "italic" && !s.starts_with("oblique")) bad("font-style", *v);
        style.italic = s != "normal";
    }
    if (auto v = get("letter-spacing")) {
        // normal means zero; em and % are of the current size, so 0.1em at size 20 gives 2.
        style.letter_spacing = ascii_lower(trimmed(*v)) == "normal" ? 0 : length("letter-spacing", *v, style.size, style.size);
        if (std::abs(style.letter_spacing) > kMaxFontSize) bad("letter-spacing", *v);
    }
    // baseline-shift is not inherited: a child that sets none has the parent's shift in its own baseline already.
    if (auto v = get("baseline-shift")) {
        // baseline resets the shift; super adds a third of the size and sub takes away a fifth;
        // lengths add. Everything except baseline accumulates on the shift copied from the parent,
        // so super at size 18 adds 6.
        const std::string s = ascii_lower(trimmed(*v));
        if (s == "baseline") style.baseline_shift = 0;
        else if (s == "super") style.baseline_shift += style.size / 3;
        else if (s == "sub") style.baseline_shift -= style.size / 5;
        else style.baseline_shift += length("baseline-shift", *v, style.size, style.size);
    }
    // Because xml:space is read before white-space, a white-space property on the same element
    // overrides it; xml:space alone never keeps line feeds.
    if (auto v = get("xml:space")) {
        style.preserve = trimmed(*v) == "preserve";
        style.keep_line_feeds = false;
    }
    if (auto v = get("white-space")) {
        const std::string s = ascii_lower(trimmed(*v));
        style.preserve = s == "pre" || s == "pre-wrap" || s == "break-spaces";
        // pre-line keeps line feeds but still collapses spaces; pre, pre-wrap and break-spaces
        // keep both.
        style.keep_line_feeds = style.preserve || s == "pre-line";
    }
    // Takes a plain number or a percentage, clamped to 0..1: "50%" gives 0.5 and "2" gives 1.
    if (auto v = get("fill-opacity")) {
        std::string_view s = trimmed(*v);
        const bool percent = s.ends_with('%');
        if (percent) s.remove_suffix(1);
        double o = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), o);
        if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(o)) bad("fill-opacity", *v);
        style.fill_opacity = std::clamp(percent ? o / 100 : o, 0.0, 1.0);
    }
}

std::vector<RawTextChar> collapse_white_space(std::vector<RawTextChar> chars) {
    std::vector<RawTextChar> out;
    out.reserve(chars.size());
    // Holds the first chunk start met on a dropped character since the last kept one, so a
    // position given on dropped white space is carried to the next kept character.
    std::optional<Geom::Point> pending;  // chunk start of a dropped character
    const auto drop = [&](const RawTextChar& c) {
        if (c.chunk_start && !pending) pending = c.chunk_start;
    };
    for (RawTextChar& c : chars) {
        char32_t& code = c.ch.code;
        // A kept line feed is pushed unchanged and discards any pending chunk start.
        if (code == U'\n' && c.keep_line_feeds) {
            pending.reset();
            out.push_back(std::move(c));
            continue;
        }
        if (code == U'\n' || code == U'\r') {
            if (!c.preserve) {
                drop(c);
                continue;
            }
            code = U' ';
        }
        if (code == U'\t') code = U' ';
        // The test looks at the last kept character, so a space after a dropped line feed still
        // collapses against the space before that line feed. With nothing kept yet, every
        // non-preserved space is dropped.
        const bool after_space_or_start = out.empty() || out.back().ch.code == U' ';
        if (!c.preserve && code == U' ' && after_space_or_start) {
            drop(c);
            continue;
        }
        // A character's own chunk start takes precedence over a pending one.
        if (pending && !c.chunk_start) c.chunk_start = pending;
        pending.reset();
        out.push_back(std::move(c));
    }
    while (!out.empty() && !out.back().preserve && out.back().ch.code == U' ') out.pop_back();
    return out;
}

}  // namespace kestrel::host
