// Text through SVG: the properties and white-space rules read, the three
// kinds made, bad input warned about with its line, a round trip that keeps
// every character's attributes, the JSON characters, and pictures: our PNG
// (glyph outlines from the layout) against librsvg drawing the same text.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "host/io/json_writer.hpp"
#include "host/io/png_renderer.hpp"
#include "host/io/svg_reader.hpp"
#include "host/io/svg_writer.hpp"
#include "host/text/font_faces.hpp"
#include "host/text/text_layout.hpp"

using namespace kestrel::host;

// fontconfig keeps the font configuration that librsvg's text drawing
// (pango) loads for the life of the process, by design; the leak checker of
// the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// Wraps a fragment in a 400 by 300 root that also declares the kestrel namespace. The height
// matters to every expected origin below, because the reader flips y: an SVG y of 50 becomes 300 −
// 50 = 250 in the artwork.
std::string svg(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:kestrel=\"urn:kestrel\" width=\"400\" height=\"300\">" +
           body + "</svg>";
}

// Walks depth first. Each sibling is taken before its own children, and its children before the
// next sibling, so a text inside a group lands between the art around it in document order. Only
// art whose is_text() holds is kept.
void collect_texts(const Art* first, std::vector<const Art*>& out) {
    for (const Art* a = first; a != nullptr; a = a->next()) {
        if (a->is_text()) out.push_back(a);
        collect_texts(a->first_child(), out);
    }
}

// The text art of the first layer, at any depth, in reading order.
std::vector<const Art*> texts(const Document& doc) {
    std::vector<const Art*> out;
    collect_texts(doc.layers().front()->first_art(), out);
    return out;
}

// Reduces a body to a byte string for comparison, writing '?' for any code at or above 0x80, so
// the white-space cases can only check ASCII results.
std::string plain(const TextBody& t) {
    std::string s;
    for (const TextChar& c : t.chars) s += c.code < 0x80 ? static_cast<char>(c.code) : '?';
    return s;
}

// One white-space case: an SVG fragment holding a single text, and the characters the reader
// should keep from it.
struct WhiteSpaceCase {
    const char* body;
    const char* text;
};

class WhiteSpace : public testing::TestWithParam<WhiteSpaceCase> {};

// Each case must yield exactly one text art; the assert stops the test before it indexes an empty
// list.
TEST_P(WhiteSpace, FollowsSvgRules) {
    const auto r = read_svg_string(svg(GetParam().body), "t.svg");
    const auto t = texts(*r.document);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(plain(*t[0]->text), GetParam().text);
}

// By default, leading and trailing white space is trimmed and any run of spaces, newlines and tabs
// collapses to one space, also across tspan edges ("a " + " b " + " c" gives "a b c").
// xml:space='preserve' turns each newline and tab into a space without collapsing, so " a\n\tb "
// gives " a  b ". white-space:pre keeps the newline itself.
INSTANTIATE_TEST_SUITE_P(
    Rules, WhiteSpace,
    testing::Values(WhiteSpaceCase{"<text x='1' y='20'>  two\n   words\t here </text>", "two words here"},
                    WhiteSpaceCase{"<text x='1' y='20'>a <tspan> b </tspan> c</text>", "a b c"},
                    WhiteSpaceCase{"<text x='1' y='20' xml:space='preserve'> a\n\tb </text>", " a  b "},
                    WhiteSpaceCase{"<text x='1' y='20' style='white-space:pre'>a\nb</text>", "a\nb"}));

// Family, size and fill come from the enclosing group, and letter-spacing and fill-opacity from
// the text. The tspan overrides size, weight, style, shift, stroke and fill for its one character,
// so the three characters test inheritance and override together.
TEST(SvgText, PropertiesReachEveryCharacter) {
    const auto r = read_svg_string(
        svg("<g font-family='Liberation Serif' font-size='20' fill='#ff0000'>"
            "<text x='10' y='50' letter-spacing='2' fill-opacity='0.5'>ab<tspan font-weight='bold' font-style='italic' "
            "font-size='40' baseline-shift='5' stroke='#0000ff' stroke-width='2' fill='#00ff00'>c</tspan></text></g>"),
        "t.svg");
    const auto t = texts(*r.document);
    ASSERT_EQ(t.size(), 1u);
    const TextBody& b = *t[0]->text;
    ASSERT_EQ(b.chars.size(), 3u);
    EXPECT_EQ(font_face_names()[b.chars[0].face], "Liberation Serif Regular");
    EXPECT_EQ(font_face_names()[b.chars[2].face], "Liberation Serif Bold Italic");
    EXPECT_EQ(b.chars[0].style.font_size, 20);
    EXPECT_EQ(b.chars[0].style.tracking, 100);  // 2 of 20: a tenth of an em
    EXPECT_EQ(b.chars[2].style.font_size, 40);
    // The same 2-unit letter-spacing reaches the 40-point character as 2 / 40 = 0.05 em, so
    // tracking is kept in thousandths of an em of each character's own size.
    EXPECT_EQ(b.chars[2].style.tracking, 50);
    EXPECT_EQ(b.chars[2].style.baseline_shift, 5);
    EXPECT_EQ(b.chars[0].style.baseline_shift, 0);
    EXPECT_FLOAT_EQ(b.chars[0].paint.fill.body[0], 1);
    EXPECT_FLOAT_EQ(b.chars[2].paint.fill.body[1], 1);
    EXPECT_EQ(b.chars[2].paint.stroke_paint, 1);
    EXPECT_EQ(b.chars[2].paint.stroke_width, 2);
    // fill-opacity is kept per character under the "Opacity" key rather than in the paint; the
    // middle character only inherits it from the text.
    EXPECT_FLOAT_EQ(b.chars[1].reals.at("Opacity"), 0.5f);
    // The text's x, y of 10, 50 become the first origin after the flip: 300 − 50 = 250.
    EXPECT_EQ(char_origin(b, 0), Geom::Point(10, 250));
    EXPECT_TRUE(r.warnings.empty());
}

// A tspan with y starts a new line even without x, and that line stays at the text's x of 10. "c"
// at y 80 lands at 300 − 80 = 220 and "e" at y 110 at 190, giving three lines in all.
TEST(SvgText, TspanPositionsStartLines) {
    const auto r = read_svg_string(svg("<text x='10' y='50'>ab<tspan x='10' y='80'>cd</tspan><tspan y='110'>e</tspan></text>"),
                                   "t.svg");
    const TextBody& b = *texts(*r.document)[0]->text;
    EXPECT_EQ(char_origin(b, 2), Geom::Point(10, 220));
    EXPECT_EQ(char_origin(b, 4), Geom::Point(10, 190));
    EXPECT_EQ(layout_text(b).lines, 3);
}

// Each way of making text in SVG maps to one art kind: plain x, y to point text, textPath to path
// text, and both shape-inside and inline-size to kTextRunArt.
TEST(SvgText, ThreeKinds) {
    const auto r = read_svg_string(
        svg("<defs><path id='p' d='M 20 200 L 380 200'/><rect id='r' x='20' y='20' width='60' height='200'/></defs>"
            "<text x='5' y='30' font-size='10'>point</text>"
            "<text font-size='10'><textPath href='#p' startOffset='10'>on the line</textPath></text>"
            "<text font-size='10' style='shape-inside:url(#r)'>wraps at sixty points wide</text>"
            "<text x='20' y='250' font-size='10' style='inline-size:50'>wraps at fifty points too</text>"),
        "t.svg");
    const auto t = texts(*r.document);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]->type(), kTextArt);
    EXPECT_EQ(t[1]->type(), kTextPathArt);
    EXPECT_EQ(t[2]->type(), kTextRunArt);
    EXPECT_EQ(t[3]->type(), kTextRunArt);
    // On the path: the baseline is y = 100 in the artwork, from x = 30 on.
    EXPECT_NEAR(char_origin(*t[1]->text, 0)[Geom::X], 30, 1e-9);
    // The 30 is the startOffset of 10 added to the path's start x of 20. The 100 is the path's y
    // of 200 flipped, 300 − 200.
    for (std::size_t i = 0; i < t[1]->text->chars.size(); ++i) EXPECT_NEAR(char_origin(*t[1]->text, i)[Geom::Y], 100, 1e-9);
    // Both area texts start at x 20, the rect's left edge and the last text's x. So no printing
    // character may end past 20 plus the width: 80 for the rect and 70 for inline-size. Spaces are
    // skipped, and more than one line shows wrapping happened. The last text's y of 250 flips to
    // the 50 checked after the loop.
    for (const Art* area : {t[2], t[3]}) {
        const TextLayout& l = layout_text(*area->text);
        EXPECT_GT(l.lines, 1);
        const double width = area == t[2] ? 60 : 50;
        for (std::size_t i = 0; i < l.chars.size(); ++i)
            if (area->text->chars[i].code != U' ') {
                EXPECT_LE(l.chars[i].origin[Geom::X] + l.chars[i].advance, 20 + width + 1e-9);
            }
    }
    // inline-size keeps the first baseline at y.
    EXPECT_NEAR(char_origin(*t[3]->text, 0)[Geom::Y], 50, 1e-9);
}

// One malformed input, the text of the one warning expected for it, and the art kind the reader
// falls back to.
struct BadTextCase {
    const char* body;
    const char* warning;  // part of the one warning, which names line 2
    std::int16_t type;    // the art made
};

class BadText : public testing::TestWithParam<BadTextCase> {};

TEST_P(BadText, WarnsWithTheLineAndLaysOutAsPointText) {
    const auto r = read_svg_string(svg(std::string("<path id='empty' d=''/><rect id='flat' x='0' y='0' width='0' height='9'/>\n") +
                                       GetParam().body),
                                   "t.svg");
    bool found = false;
    for (const std::string& w : r.warnings) found = found || (w.find(GetParam().warning) != std::string::npos && w.starts_with("t.svg:2:"));
    EXPECT_TRUE(found) << testing::PrintToString(r.warnings);
    const auto t = texts(*r.document);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->type(), GetParam().type);
    // Even after the fallback the text still lays out, so text_bounds must yield a result.
    EXPECT_TRUE(text_bounds(*t[0]->text));
}

// Every fallback is point text. The cases are: a href to no element, a path with no data, a rect
// of zero width, a shape-inside naming a path, an unknown family (replaced by Liberation Sans
// Regular), and dx on the text element.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadText,
    testing::Values(BadTextCase{"<text><textPath href='#nowhere'>lost</textPath></text>", "refers to no path", kTextArt},
                    BadTextCase{"<text><textPath href='#empty'>lost</textPath></text>", "empty path", kTextArt},
                    BadTextCase{"<text style='shape-inside:url(#flat)'>flat</text>", "zero size", kTextArt},
                    BadTextCase{"<text style='shape-inside:url(#empty)'>no rect</text>", "names no rect", kTextArt},
                    BadTextCase{"<text font-family='No Such Face'>x</text>", "using Liberation Sans Regular", kTextArt},
                    BadTextCase{"<text dx='3'>moved</text>", "dx on <text> is not supported", kTextArt}));

// Both texts name the same unknown family, yet only one warning is raised for it.
TEST(SvgText, UnknownFamilyIsSaidOnce) {
    const auto r = read_svg_string(svg("<text font-family='Nope'>a</text><text font-family='Nope'>b</text>"), "t.svg");
    EXPECT_EQ(r.warnings.size(), 1u);
}

// A size of zero is accepted and lays out with zero advance for every character. A negative or
// huge size, or an unknown keyword for weight, spacing or style, makes the read throw SvgError
// instead of warning.
TEST(SvgText, SizeZeroAndBadValues) {
    const auto r = read_svg_string(svg("<text x='1' y='9' font-size='0'>zero</text>"), "t.svg");
    const TextBody& b = *texts(*r.document)[0]->text;
    for (const PlacedChar& c : layout_text(b).chars) EXPECT_EQ(c.advance, 0);
    for (const char* bad : {"font-size='-1'", "font-size='1e300'", "font-weight='heavy'", "letter-spacing='wide'", "font-style='slanted'"})
        EXPECT_THROW(read_svg_string(svg(std::string("\n<text ") + bad + ">x</text>"), "t.svg"), SvgError) << bad;
}

// Read, write, read: every character keeps code, face, size, shift,
// tracking, scales, leading, paint, opacity and its place, in all three kinds.
TEST(SvgText, RoundTripKeepsEveryCharacter) {
    // The point text mixes a face, a rotation, a styled tspan, a character beyond the Basic
    // Multilingual Plane and an escaped ampersand. The path text follows a curve and the area text
    // carries a fill opacity, so each kind is covered.
    const auto first = read_svg_string(
        svg("<defs><path id='p' d='M 20 200 C 100 100 300 100 380 200'/><rect id='r' x='20' y='20' width='90' height='90'/></defs>"
            "<text x='5' y='30' font-family='Liberation Mono' transform='rotate(10)'>mono <tspan font-size='30' "
            "fill='#123456' letter-spacing='3'>big</tspan>&#x1F600;&amp;</text>"
            "<text font-size='12'><textPath href='#p'>along the curve</textPath></text>"
            "<text font-size='10' style='shape-inside:url(#r)' fill-opacity='0.25'>wrapped words in a square box</text>"),
        "a.svg");
    Document& doc = *first.document;
    // Scales and leading only come from the SDK: set some.
    TextBody& point = *const_cast<Art*>(texts(doc)[0])->text;
    point.chars[1].style.horizontal_scale = 150;
    point.chars[2].style.vertical_scale = 60;
    point.chars[3].style.leading = 33;
    // The output is read back under another file name and must raise no warning, so everything
    // written is understood by the reader.
    const std::string out = write_svg(doc);
    const auto second = read_svg_string(out, "b.svg");
    EXPECT_TRUE(second.warnings.empty()) << testing::PrintToString(second.warnings);
    const auto a = texts(doc);
    const auto b = texts(*second.document);
    ASSERT_EQ(a.size(), b.size());
    // Texts and characters are paired by position, which holds because both lists come from the
    // same depth-first walk.
    for (std::size_t k = 0; k < a.size(); ++k) {
        const TextBody& x = *a[k]->text;
        const TextBody& y = *b[k]->text;
        EXPECT_EQ(a[k]->type(), b[k]->type());
        ASSERT_EQ(x.chars.size(), y.chars.size()) << k;
        for (std::size_t i = 0; i < x.chars.size(); ++i) {
            const TextChar& p = x.chars[i];
            const TextChar& q = y.chars[i];
            EXPECT_EQ(p.code, q.code);
            EXPECT_EQ(p.face, q.face);
            // Lengths may drift by 1e-3 through the decimal text, while code, face and tracking
            // must match exactly.
            EXPECT_NEAR(p.style.font_size, q.style.font_size, 1e-3);
            EXPECT_NEAR(p.style.baseline_shift, q.style.baseline_shift, 1e-3);
            EXPECT_EQ(p.style.tracking, q.style.tracking);
            EXPECT_NEAR(p.style.horizontal_scale, q.style.horizontal_scale, 1e-3);
            EXPECT_NEAR(p.style.vertical_scale, q.style.vertical_scale, 1e-3);
            EXPECT_NEAR(p.style.leading, q.style.leading, 1e-3);
            EXPECT_EQ(p.paint.fill_paint, q.paint.fill_paint);
            // If a channel is written as a two-digit hex byte, rounding moves it by at most half
            // of 1/255, about 0.002, which is inside the 0.003 allowed.
            EXPECT_NEAR(p.paint.fill.body[0], q.paint.fill.body[0], 0.003);
            EXPECT_NEAR(p.paint.stroke_width, q.paint.stroke_width, 1e-3);
            const auto po = p.reals.find("Opacity"), qo = q.reals.find("Opacity");
            // A character without an "Opacity" entry counts as fully opaque, so a missing entry on
            // one side matches an explicit 1 on the other.
            EXPECT_NEAR(po == p.reals.end() ? 1 : po->second, qo == q.reals.end() ? 1 : qo->second, 1e-3);
            // Each origin, transform and curve included, must land within 0.002 units of where it
            // was.
            EXPECT_LT(Geom::distance(char_origin(x, i), char_origin(y, i)), 0.002) << k << " " << i;
        }
    }
}

TEST(SvgText, JsonHasEveryCharacter) {
    const auto r = read_svg_string(svg("<text x='10' y='50' font-size='20' fill-opacity='0.5'>A<tspan baseline-shift='4'>b</tspan></text>"),
                                   "t.svg");
    // The first art of the first layer is the one text. Its record gives the kind, the whole
    // string and one entry per character.
    const nlohmann::json j = document_json(*r.document, 0);
    const nlohmann::json& t = j["layers"][0]["art"][0];
    EXPECT_EQ(t["text_kind"], "point");
    EXPECT_EQ(t["text"], "Ab");
    ASSERT_EQ(t["characters"].size(), 2u);
    const nlohmann::json& b = t["characters"][1];
    EXPECT_EQ(b["char"], "b");
    EXPECT_EQ(b["face"], "Liberation Sans Regular");
    // No family was named, so the character uses the default face.
    EXPECT_EQ(b["face_index"], default_font_face());
    EXPECT_EQ(b["font_size"], 20);
    EXPECT_EQ(b["baseline_shift"], 4);
    EXPECT_EQ(b["tracking"], 0);
    EXPECT_EQ(b["horizontal_scale"], 100);
    // fill-opacity set on the text reaches the tspan's character as its opacity.
    EXPECT_EQ(b["opacity"], 0.5);
    EXPECT_EQ(b["style"]["fill_paint"], true);
    const double advance_a = t["characters"][0]["advance"];
    // "b" follows "A" with no tracking, so its x is 10 plus A's advance. Its y is 300 − 50 = 250,
    // raised by the baseline shift of 4 to 254, since artwork y grows upward.
    EXPECT_NEAR(b["origin"][0].get<double>(), 10 + advance_a, 1e-3);
    EXPECT_NEAR(b["origin"][1].get<double>(), 250 + 4, 1e-3);
}

// ---- pictures ----

struct Picture {
    // Size in pixels, as loaded from the PNG.
    int width = 0, height = 0;
    std::vector<int> ink;  // 0 white .. 255 black, per pixel
};

// write_png turns the SVG into a PNG file named with the process id, so concurrent test processes
// do not share it. Cairo loads it back and the file is removed once read. Each pixel's ink is 255
// minus its smallest colour byte, so white is 0 and any fully dark channel gives 255.
Picture render(const std::string& svg_text) {
    const auto file = std::filesystem::temp_directory_path() / ("kestrel-text-" + std::to_string(::getpid()) + ".png");
    write_png(svg_text, file);
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    Picture p;
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Rows are stride bytes apart, which can exceed width × 4. Each pixel takes four
            // bytes, of which the first three are read as colour.
            const unsigned char* px = data + y * stride + x * 4;
            p.ink.push_back(255 - std::min({px[0], px[1], px[2]}));
        }
    cairo_surface_destroy(s);
    std::filesystem::remove(file);
    return p;
}

// Pixels of a's strong ink with no ink in b within one pixel.
int unmatched(const Picture& a, const Picture& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            // Only strong ink in a, 160 or more, must be matched. In b any ink from 48 up within
            // the 3 × 3 neighbourhood counts, so anti-aliased edges shifted by a pixel still
            // match. For example, ink 200 in a beside ink 60 in b is matched.
            if (a.ink[static_cast<std::size_t>(y * a.width + x)] < 160) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int u = x + dx, v = y + dy;
                    // Neighbours are bounds-checked against b's own size, so edge pixels never
                    // read outside b.
                    near = u >= 0 && v >= 0 && u < b.width && v < b.height && b.ink[static_cast<std::size_t>(v * b.width + u)] >= 48;
                }
            count += near ? 0 : 1;
        }
    return count;
}

// Only the widths are asserted. Over 500 strong pixels are required so that two blank pictures
// cannot pass. The check runs both ways so that neither missing nor extra ink goes unseen.
void expect_same_picture(const Picture& ours, const Picture& theirs) {
    ASSERT_EQ(ours.width, theirs.width);
    long total = 0;
    for (int v : ours.ink) total += v >= 160 ? 1 : 0;
    ASSERT_GT(total, 500);
    EXPECT_EQ(unmatched(ours, theirs), 0);
    EXPECT_EQ(unmatched(theirs, ours), 0);
}

// Point text as an editor writes it (lines as tspans with x and y, faces,
// sizes, spacing): librsvg drawing the input and our PNG from the layout's
// outlines put the same glyphs in the same places, within a pixel.
TEST(TextPicture, PointTextWhereLibrsvgPutsIt) {
    // Four lines as separate tspans, each with x and y, changing family, weight, size,
    // letter-spacing and style.
    const std::string input = svg(
        "<text xml:space='preserve' style='font-size:24px;font-family:Liberation Sans;fill:#000000' x='20' y='40'>"
        "<tspan x='20' y='40'>Kerning: AVATAR Wave To</tspan><tspan x='20' y='80' style='font-family:Liberation Serif;"
        "font-weight:bold;font-size:30px'>Serif bold, 30 px</tspan><tspan x='20' y='120' style='letter-spacing:3px'>"
        "spaced out</tspan><tspan x='20' y='170' style='font-family:Liberation Mono;font-style:italic'>mono italic</tspan>"
        "</text>");
    const auto read = read_svg_string(input, "in.svg");
    // Ours is the document written with text as outline paths; theirs is the input itself, whose
    // text librsvg lays out on its own.
    expect_same_picture(render(write_svg(*read.document, {.text = SvgText::as_paths})), render(input));
}

// Every kind, written as text by us and drawn by librsvg, against our
// outlines: our text output places each character where the layout did.
TEST(TextPicture, OurTextOutputDrawsLikeOurOutlines) {
    // An area text inside a 200 by 120 rect, and a point text whose second word is larger.
    const std::string input = svg(
        "<defs><rect id='r' x='20' y='20' width='200' height='120'/></defs>"
        "<text font-size='16' style='shape-inside:url(#r)'>An area text that wraps at two hundred points, whole words "
        "first, line under line.</text>"
        "<text x='20' y='200' font-size='20' font-family='Liberation Serif'>point <tspan font-size='30'>text</tspan></text>");
    const auto read = read_svg_string(input, "in.svg");
    // Both sides come from one document: outlines on the left, the writer's own text markup on the
    // right.
    expect_same_picture(render(write_svg(*read.document, {.text = SvgText::as_paths})), render(write_svg(*read.document)));
}

}  // namespace
