// Text layout: advances against FreeType's own (kerning on and off), sizes,
// tracking, scales, baseline shift and lines, ink bounds from the outlines,
// wrapping in an area, placement on a path, incremental reshaping, and the
// inputs that must not break it (size 0, a very long text).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <2geom/circle.h>
#include <2geom/path.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "host/core/host.hpp"
#include "host/text/font_faces.hpp"
#include "host/text/text_layout.hpp"

namespace kh = kestrel::host;

namespace {

// Linear search of font_face_names() for an exact match. When no face matches, the test is marked
// failed but keeps running with face 0, so later calls still get an index that exists.
std::int32_t face_named(const std::string& name) {
    const auto& names = kh::font_face_names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<std::int32_t>(i);
    ADD_FAILURE() << "no face " << name;
    return 0;
}

// Builds a body in which every character shares one face and size, at 100% horizontal and vertical
// scale; other style fields keep TextChar's defaults. An empty string gives a body with no
// characters.
kh::TextBody text_of(const std::u32string& s, std::int32_t face, double size) {
    kh::TextBody t;
    for (char32_t c : s) {
        kh::TextChar ch;
        ch.code = c;
        ch.face = face;
        ch.style.font_size = static_cast<KReal>(size);
        ch.style.horizontal_scale = 100;
        ch.style.vertical_scale = 100;
        t.chars.push_back(ch);
    }
    return t;
}

// FreeType's own reading of a face: unscaled advances and kerning pairs.
class FreeTypeFace {
public:
    // Opens a separate FreeType library and face from the face's file and index, so expected
    // values come from FreeType directly rather than from the host's layout.
    explicit FreeTypeFace(const kh::FontFace& f) {
        FT_Init_FreeType(&lib_);
        FT_New_Face(lib_, f.file.c_str(), f.index, &face_);
    }
    // The face is released before the library that owns it.
    ~FreeTypeFace() {
        FT_Done_Face(face_);
        FT_Done_FreeType(lib_);
    }
    // FreeType's glyph index for the code point; index 0 means the face has no glyph for it.
    FT_UInt glyph(char32_t c) const { return FT_Get_Char_Index(face_, c); }
    double advance(char32_t c) const {
        FT_Fixed a = 0;
        // FT_LOAD_NO_SCALE gives the advance in font units, so dividing by units_per_EM gives ems.
        // For example, 1024 units in a 2048-unit em is 0.5 em, which is 10 points at size 20.
        FT_Get_Advance(face_, glyph(c), FT_LOAD_NO_SCALE, &a);
        return static_cast<double>(a) / face_->units_per_EM;
    }
    double kerning(char32_t a, char32_t b) const {
        FT_Vector k{};
        // FT_KERNING_UNSCALED gives the pair adjustment in font units; only x is used because the
        // text runs horizontally.
        FT_Get_Kerning(face_, glyph(a), glyph(b), FT_KERNING_UNSCALED, &k);
        return static_cast<double>(k.x) / face_->units_per_EM;
    }
    // True when the face carries kerning data that FT_Get_Kerning can read.
    bool has_kerning() const { return FT_HAS_KERNING(face_); }
    FT_Face get() const { return face_; }

private:
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
};

// One parameterised case: a face by name, the string to lay out, and whether the body asks for
// kerning.
struct AdvanceCase {
    std::string face;
    std::u32string text;
    bool kerning;
};
// Lets gtest name a case in its output; a u32string is not printable, so only its length is shown.
void PrintTo(const AdvanceCase& c, std::ostream* out) {
    *out << c.face << (c.kerning ? " kerned" : " unkerned") << " (" << c.text.size() << " characters)";
}

class Advances : public testing::TestWithParam<AdvanceCase> {};

// Character i should advance by FreeType's advance plus, when kerning, its pair with the next
// character, all times size 20. Each origin must equal the sum of the earlier laid-out advances,
// so kerning has to appear in the advances themselves. The last character has no following pair.
TEST_P(Advances, MatchFreeType) {
    const AdvanceCase& c = GetParam();
    const std::int32_t face = face_named(c.face);
    const FreeTypeFace ft(kh::font_faces()[static_cast<std::size_t>(face)]);
    if (c.kerning) {
        // Stops a kerned case whose face has no kerning, since the comparison would then prove
        // nothing.
        ASSERT_TRUE(ft.has_kerning());
    }
    kh::TextBody t = text_of(c.text, face, 20);
    t.kerning = c.kerning;
    const kh::TextLayout& l = kh::layout_text(t);
    double pen = 0;
    bool some_pair_kerned = false;
    for (std::size_t i = 0; i < c.text.size(); ++i) {
        double expected = ft.advance(c.text[i]);
        if (c.kerning && i + 1 < c.text.size()) {
            expected += ft.kerning(c.text[i], c.text[i + 1]);
            some_pair_kerned = some_pair_kerned || ft.kerning(c.text[i], c.text[i + 1]) != 0;
        }
        EXPECT_NEAR(l.chars[i].advance, expected * 20, 1e-6) << "character " << i;
        EXPECT_NEAR(l.chars[i].origin[Geom::X], pen, 1e-6) << "character " << i;
        EXPECT_EQ(l.chars[i].shape.glyph, ft.glyph(c.text[i]));
        pen += l.chars[i].advance;
    }
    // Guards the case data: a kerned string with no non-zero pair would pass without testing
    // kerning.
    if (c.kerning) {
        EXPECT_TRUE(some_pair_kerned) << "the case shows no kerning pair";
    }
}

// Each kerned string is also run unkerned, so the kerning flag is the only difference between the
// two runs.
INSTANTIATE_TEST_SUITE_P(
    FacesAndStrings, Advances,
    testing::Values(AdvanceCase{"Liberation Sans Regular", U"AVATAR Wave", true},
                    AdvanceCase{"Liberation Sans Regular", U"AVATAR Wave", false},
                    AdvanceCase{"Liberation Serif Bold", U"To Yva", true},
                    AdvanceCase{"Liberation Serif Bold", U"To Yva", false},
                    AdvanceCase{"Liberation Mono Italic", U"fifty", false}));

// Tracking (thousandths of an em, unscaled), horizontal scale and baseline
// shift, character by character.
TEST(TextLayout, StyleMovesEachCharacterByItsOwnAttributes) {
    const std::int32_t face = face_named("Liberation Sans Regular");
    kh::TextBody plain = text_of(U"abc", face, 10);
    kh::TextBody styled = text_of(U"abc", face, 10);
    styled.chars[0].style.tracking = 100;         // +1 point
    styled.chars[0].style.horizontal_scale = 200; // twice as wide
    styled.chars[1].style.baseline_shift = 3;
    styled.chars[1].style.font_size = 20;
    const kh::TextLayout& p = kh::layout_text(plain);
    const kh::TextLayout& s = kh::layout_text(styled);
    // Tracking of 100 thousandths at size 10 adds exactly 1 point and is not doubled by the 200%
    // scale. If "a" advances 5.56, it now advances 12.12.
    EXPECT_NEAR(s.chars[0].advance, 2 * p.chars[0].advance + 1, 1e-9);
    EXPECT_NEAR(s.chars[1].origin[Geom::X], s.chars[0].advance, 1e-9);
    EXPECT_NEAR(s.chars[1].origin[Geom::Y], 3, 1e-9);
    // Doubling the size doubles the advance of "b", while the baseline shift changes only its own
    // y; "c" is back on y 0 and follows on from the pen.
    EXPECT_NEAR(s.chars[1].advance, 2 * p.chars[1].advance, 1e-9);
    EXPECT_NEAR(s.chars[2].origin[Geom::Y], 0, 1e-9);
    EXPECT_NEAR(s.chars[2].origin[Geom::X], s.chars[0].advance + s.chars[1].advance, 1e-9);
}

TEST(TextLayout, ChunksAndLineFeedsStartLines) {
    const std::int32_t face = face_named("Liberation Sans Regular");
    kh::TextBody t = text_of(U"ab\ncdef", face, 10);
    t.chars[3].style.leading = 30;       // "c": the line feed's line takes 30
    t.chunks[5] = Geom::Point(100, 50);  // "e" starts a chunk
    const kh::TextLayout& l = kh::layout_text(t);
    // Three lines: "ab", then "cd" after the line feed, then "ef" from the chunk start.
    EXPECT_EQ(l.lines, 3);
    // The line feed itself is not drawn.
    EXPECT_FALSE(l.chars[2].shown);
    EXPECT_EQ(l.chars[3].origin, Geom::Point(0, -30));
    // A chunk start places the pen at its point outright, not relative to the line it interrupts.
    EXPECT_EQ(l.chars[5].origin, Geom::Point(100, 50));
    EXPECT_NEAR(l.chars[6].origin[Geom::X], 100 + l.chars[5].advance, 1e-9);
}

TEST(TextLayout, InkBoundsAreTheOutlinesOwn) {
    const std::int32_t face = face_named("Liberation Serif Regular");
    kh::TextBody t = text_of(U"H", face, 100);
    // The anchor moves the whole text, so each bound below is the font-unit box scaled and then
    // offset by (10, 20).
    t.anchor = Geom::Point(10, 20);
    const FreeTypeFace ft(kh::font_faces()[static_cast<std::size_t>(face)]);
    // No hinting, so the outline stays in raw font units and matches the unhinted bounds the
    // layout reports.
    FT_Load_Glyph(ft.get(), ft.glyph(U'H'), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING);
    FT_BBox box{};
    FT_Outline_Get_CBox(&ft.get()->glyph->outline, &box);  // a straight-sided glyph: control box = ink box
    // Points per font unit at size 100.
    const double em = 100.0 / ft.get()->units_per_EM;
    const Geom::OptRect b = kh::text_bounds(t);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->left(), 10 + box.xMin * em, 1e-6);
    EXPECT_NEAR(b->right(), 10 + box.xMax * em, 1e-6);
    // top() is the smaller y, so the glyph's yMin maps there: the outline's y is used without
    // flipping.
    EXPECT_NEAR(b->top(), 20 + box.yMin * em, 1e-6);
    EXPECT_NEAR(b->bottom(), 20 + box.yMax * em, 1e-6);
    // Turned a quarter: the box turns with it.
    t.orientation = Geom::Rotate(M_PI / 2);
    const Geom::OptRect r = kh::text_bounds(t);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->width(), b->height(), 1e-6);
    EXPECT_NEAR(r->height(), b->width(), 1e-6);
}

// A character's size change places again but shapes nothing; a changed
// character reshapes its own line and no other.
TEST(TextLayout, ChangesReshapeAtMostTheirLine) {
    const std::int32_t face = face_named("Liberation Sans Regular");
    kh::TextBody t = text_of(U"one\ntwo\nsix", face, 10);
    const kh::TextLayout& l = kh::layout_text(t);
    // shaped_runs keeps counting across calls on the same layout, so each check below reads the
    // increase since the last call.
    const std::uint64_t first = l.shaped_runs;
    // One run for each of the three lines.
    EXPECT_EQ(first, 3u);
    const double before = l.chars[9].origin[Geom::X];
    t.chars[8].style.font_size = 40;  // "s"
    kh::layout_text(t);
    EXPECT_EQ(l.shaped_runs, first);
    // "x" of "six" moves right because the "s" before it grew, even though nothing was reshaped.
    EXPECT_GT(l.chars[9].origin[Geom::X], before);
    t.chars[5].code = U'W';  // "tWo"
    kh::layout_text(t);
    EXPECT_EQ(l.shaped_runs, first + 1);
    t.chars[1].face = face_named("Liberation Mono Regular");  // "o" of "one" gets its own run
    kh::layout_text(t);
    // Putting the middle character of "one" in another face splits that line into three runs, all
    // shaped anew: three more.
    EXPECT_EQ(l.shaped_runs, first + 1 + 3);
}

// Size 0 and scale 0: zero advances, no division, no bounds; a text that
// only holds blanks has none either.
TEST(TextLayout, ZeroSizesLayOutWithZeroAdvance) {
    const std::int32_t face = face_named("Liberation Sans Regular");
    // Character 0 has size 0; character 1 has size 10 but zero scales. Both routes must give a
    // zero advance and finite origins, never a division by zero.
    kh::TextBody t = text_of(U"ab", face, 0);
    t.chars[1].style.font_size = 10;
    t.chars[1].style.horizontal_scale = 0;
    t.chars[1].style.vertical_scale = 0;
    const kh::TextLayout& l = kh::layout_text(t);
    for (const kh::PlacedChar& c : l.chars) {
        EXPECT_EQ(c.advance, 0);
        EXPECT_TRUE(std::isfinite(c.origin[Geom::X]) && std::isfinite(c.origin[Geom::Y]));
    }
    const Geom::OptRect b = kh::text_bounds(t);
    // A zero-size text may report no bounds at all, or bounds with no area.
    if (b) {
        EXPECT_EQ(b->area(), 0);
    }
    EXPECT_FALSE(kh::text_bounds(text_of(U"   ", face, 10)));
}

TEST(TextLayout, AreaTextWrapsWholeWordsInsideTheWidth) {
    const std::int32_t face = face_named("Liberation Sans Regular");
    // The last word is too long for the 100-point width at size 12, so it is the only place a
    // break may fall inside a word.
    kh::TextBody t = text_of(U"the quick brown fox jumps over the lazy dog Pneumonoultramicroscopic", face, 12);
    t.kind = kh::TextKind::area;
    t.area = Geom::Rect(0, -1000, 100, 0);
    const kh::TextLayout& l = kh::layout_text(t);
    ASSERT_GT(l.lines, 2);
    std::u32string line_text;
    for (std::size_t i = 0; i < t.chars.size(); ++i) {
        const kh::PlacedChar& c = l.chars[i];
        if (t.chars[i].code != U' ') {
            // Spaces may hang past the right edge; every other character must end within it.
            EXPECT_LE(c.origin[Geom::X] + c.advance, 100 + 1e-9) << i;
        }
        EXPECT_GE(c.origin[Geom::X], 0);
        if (i > 0 && l.chars[i - 1].line != c.line && t.chars[i - 1].code != U' ') {
            // A line ends at a space unless one word is wider than the area.
            EXPECT_GT(i, t.chars.size() - 28) << "a word was broken at " << i;
        }
    }
    // The first baseline sits one ascent under the top; the rest one leading apart.
    EXPECT_NEAR(l.chars[0].origin[Geom::Y], -kh::face_metrics(face).ascender * 12, 1e-9);
    // The default leading is 1.2 times the size, or 14.4 points. With four lines, the last
    // baseline is 43.2 below the first.
    EXPECT_NEAR(l.chars.back().origin[Geom::Y], l.chars[0].origin[Geom::Y] - 1.2 * 12 * (l.lines - 1), 1e-9);
}

TEST(TextLayout, AreaTextHidesLinesBelowItsBottomAndSurvivesZeroWidth) {
    const std::int32_t face = face_named("Liberation Sans Regular");
    kh::TextBody t = text_of(U"aa bb cc dd", face, 10);
    t.kind = kh::TextKind::area;
    // 14 points tall holds the first line at size 10; the lines after it fall below the bottom and
    // are hidden.
    t.area = Geom::Rect(0, -14, 20, 0);  // one line high
    const kh::TextLayout& l = kh::layout_text(t);
    EXPECT_TRUE(l.chars[0].shown);
    EXPECT_FALSE(l.chars.back().shown);
    t.area = Geom::Rect(0, -14, 0, 0);  // no width: one character a line, spaces hanging after theirs
    kh::layout_text(t);
    // Eleven characters with three spaces hanging after their letters give 8 lines.
    EXPECT_EQ(l.lines, 8);
}

// Each character's middle lies on the path, turned to its direction.
TEST(TextLayout, PathTextFollowsThePath) {
    const std::int32_t face = face_named("Liberation Sans Regular");
    kh::TextBody t = text_of(U"around the circle and beyond its end .......................................................", face, 10);
    t.kind = kh::TextKind::path;
    const Geom::Circle circle(Geom::Point(0, 0), 50);
    Geom::PathVector pv = Geom::Path(circle);
    t.path = pv.front();
    // close(false) opens the circle, so the path ends after one turn, 2π·50 ≈ 314.16 long, and the
    // text does not wrap round.
    t.path.close(false);
    // The first character starts 5 points along the path.
    t.path_start = 5;
    const kh::TextLayout& l = kh::layout_text(t);
    const double length = 2 * M_PI * 50;
    double pen = 5;
    for (std::size_t i = 0; i < t.chars.size(); ++i) {
        const kh::PlacedChar& c = l.chars[i];
        const double middle = pen + c.advance / 2;
        pen += c.advance;
        // A character is shown exactly when its middle falls within the path's length.
        EXPECT_EQ(c.shown, middle <= length) << i;
        if (!c.shown) continue;
        const Geom::Point dir(std::cos(c.angle), std::sin(c.angle));
        const Geom::Point mid = c.origin + dir * (c.advance / 2);
        EXPECT_NEAR(Geom::L2(mid), 50, 0.01) << i;
        // On a circle centred at the origin, the tangent is perpendicular to the radius, so the
        // dot product should be near 0, within a tolerance of 2.5.
        EXPECT_NEAR(Geom::dot(dir, mid), 0, 0.05 * 50) << "tangent at " << i;
    }
    // The run of dots is long enough to pass the end of the path.
    EXPECT_FALSE(l.chars.back().shown);
}

TEST(TextLayout, HundredThousandCharactersLayOut) {
    const std::int32_t face = face_named("Liberation Sans Regular");
    kh::TextBody t = text_of(std::u32string(100000, U'x'), face, 10);
    const Geom::OptRect b = kh::text_bounds(t);
    ASSERT_TRUE(b);
    // Each "x" advances more than 4 points at size 10, so the width shows that every one of the
    // 100000 characters was laid out.
    EXPECT_GT(b->width(), 100000 * 4.0);
}

}  // namespace
