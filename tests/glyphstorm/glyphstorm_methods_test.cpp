// glyphstorm_methods_test.cpp: the fill, stroke, width and opacity methods
// on characters of each colour kind (grey, RGB, CMYK and a kind the methods
// leave alone), with scripted draws: the formulas by position, the paint
// flags they turn on, the random swatch and its ends, the draw order
// within a character, and the clamps every character gets.
#include <functional>
#include <ostream>
#include <string>

#include "tests/glyphstorm/glyphstorm_test_support.hpp"

namespace kestrel::test {
namespace {

// Compares only the first want.size() components, so a one-value grey check ignores the rest of
// body; the 1e-5 tolerance absorbs float storage of values such as 0.11, and each failure names
// the case and the component index.
void expect_components(const KColour& got, const std::vector<double>& want, const std::string& what) {
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got.body[i], want[i], 1e-5) << what << " component " << i;
}

// A paint case: the characters' colours, the block on top of the quiet
// block (reverse order, so position p is visit p and draw k lands on
// character k), the draws, the check and the number of draws.
struct PaintCase {
    // Also serves as the gtest parameter name through the printer and the name generators below,
    // so it must be unique within each instantiation and made of letters and digits only.
    const char* name;
    // Number of characters the selected text is made with.
    std::size_t chars;
    // Run on each character with its index before the run; the helper functions below ignore the
    // index.
    std::function<void(host::TextChar&, std::size_t)> paint;
    // Applied after quiet_block and reverse_order, so only the fields this setter touches differ
    // from the quiet block.
    std::function<void(GlyphstormParameters&)> set;
    std::vector<float> draws;
    std::function<void(const host::Art&)> check;
    // Compared with the host's draw count after the run, so a method that takes more or fewer
    // values than scripted fails even when every colour matches.
    std::int64_t draw_count;
    friend std::ostream& operator<<(std::ostream& os, const PaintCase& c) { return os << c.name; }
};

// The parameter carries everything a case needs, so the fixture adds no members.
class GlyphstormPaintTest : public GlyphstormTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(GlyphstormPaintTest, PaintByMethod) {
    const PaintCase& c = GetParam();
    quiet_block();
    block().reverse_order = 1;
    host::Art& text = selected_text(c.chars);
    // Paints the live characters of the text, so the run reads these colours rather than the
    // defaults.
    for (std::size_t i = 0; i < c.chars; ++i) c.paint(text.text->chars[i], i);
    // Five swatches: white, then grey levels 0.1 to 0.4 (as positions 1 to 5).
    host.document().clear_swatches();
    // Position 1 is white (1.0) so that a result of 1.0 would show position 1 was used, which
    // FirstBecomesSecond rules out.
    for (int i = 0; i < 5; ++i) host.document().add_swatch("s" + std::to_string(i + 1), host::grey_colour(i == 0 ? 1.0 : i * 0.1));
    c.set(block());
    // Hands out c.draws in order, one per random value the run asks for.
    go_with_draws(c.draws);
    c.check(text);
    // Checked after c.check, so both a colour mismatch and a draw-count mismatch are reported in
    // one run.
    EXPECT_EQ(host.random().draws(), c.draw_count);
}

// Four distinct components, so a check can tell which one a method changed or held.
void cmyk(host::TextChar& c, std::size_t) { c.paint.fill = host::cmyk_colour(0.1, 0.2, 0.3, 0.4); }
void rgb(host::TextChar& c, std::size_t) { c.paint.fill = host::rgb_colour(0.2, 0.4, 0.6); }
void grey(host::TextChar& c, std::size_t) { c.paint.fill = host::grey_colour(0.5); }
// Fill paint off, so the case can show that the run turns it on.
void unfilled_rgb(host::TextChar& c, std::size_t) {
    c.paint.fill_paint = 0;
    c.paint.fill = host::rgb_colour(0.2, 0.4, 0.6);
}
// Pattern colours: no components the methods change.
void pattern(host::TextChar& c, std::size_t) {
    // 0.7 in the first component is a marker: any change to it shows a method touched a colour
    // without components.
    c.paint.fill.kind = kPatternColour;
    c.paint.fill.body[0] = 0.7f;
    // Stroke is copied so that stroke methods meet a pattern colour too.
    c.paint.stroke = c.paint.fill;
}

// Each amount defaults to 1, so fill(1) in CmykBasicAddsOneHundredth shows an amount of 1 adding
// 0.01; captures by value so the setter outlives this call inside the static parameter list.
std::function<void(GlyphstormParameters&)> fill(int method, float a1 = 1, float a2 = 1, float a3 = 1, float a4 = 1) {
    return [=](GlyphstormParameters& p) {
        p.fill_method = method;
        p.fill_amount_1 = a1;
        p.fill_amount_2 = a2;
        p.fill_amount_3 = a3;
        p.fill_amount_4 = a4;
    };
}

// Uses at(), so a check on an index past the characters throws std::out_of_range, which gtest
// reports as a failure instead of reading out of range.
const host::TextChar& ch(const host::Art& art, std::size_t i) { return art.text->chars.at(i); }

INSTANTIATE_TEST_SUITE_P(
    Colours, GlyphstormPaintTest,
    ::testing::Values(
        PaintCase{"CmykBasicAddsOneHundredth", 1, cmyk, fill(1), {},
                  [](const host::Art& a) { expect_components(ch(a, 0).paint.fill, {0.11, 0.21, 0.31, 0.41}, "fill"); }, 0},
        PaintCase{"CmykByPositionHeldAtOne", 3,
                  [](host::TextChar& c, std::size_t) { c.paint.fill = host::cmyk_colour(0.1, 0.2, 0.3, 1.0); },
                  fill(2), {},
                  [](const host::Art& a) {
                      // Position p adds (p + 1) hundredths: 0.1 becomes 0.11 at position 0 and
                      // 0.13 at position 2, while black starts at 1.0 and is held there, not
                      // raised to 1.01 or 1.03.
                      expect_components(ch(a, 0).paint.fill, {0.11, 0.21, 0.31, 1.0}, "p0");
                      expect_components(ch(a, 2).paint.fill, {0.13, 0.23, 0.33, 1.0}, "p2");
                  },
                  0},
        PaintCase{"ToTargetZero", 3, cmyk, fill(13, 0, 0, 0, 0), {},
                  [](const host::Art& a) {
                      // With three characters, position 0 keeps two thirds of each component (0.3
                      // becomes 0.2) and the last reaches the target of 0.
                      expect_components(ch(a, 0).paint.fill, {0.1 * 2 / 3, 0.2 * 2 / 3, 0.3 * 2 / 3, 0.4 * 2 / 3}, "p0");
                      expect_components(ch(a, 2).paint.fill, {0, 0, 0, 0}, "last");
                  },
                  0},
        PaintCase{"ToTarget2SameShareEverywhere", 2, rgb, fill(14, 50, 100, 0),
                  {},
                  [](const host::Art& a) {
                      // Both positions expect the same values, each component half way to its
                      // amount as a fraction: 0.2 to 0.5 gives 0.35, 0.4 to 1.0 gives 0.7, 0.6 to
                      // 0 gives 0.3.
                      for (std::size_t i = 0; i < 2; ++i) {
                          expect_components(ch(a, i).paint.fill, {0.35, 0.7, 0.3}, "rgb " + std::to_string(i));
                      }
                  },
                  0},
        PaintCase{"RgbToTargetMovesEachToItsOwnAmount", 2, rgb, fill(13, 100, 0, 60, 90), {},
                  [](const host::Art& a) {
                      // With two characters, position 0 goes half way to each amount (0.2 to 1.0
                      // gives 0.6, 0.4 to 0 gives 0.2) and position 1 arrives; 0.6 toward 60 stays
                      // 0.6.
                      expect_components(ch(a, 0).paint.fill, {0.6, 0.2, 0.6}, "p0");
                      expect_components(ch(a, 1).paint.fill, {1.0, 0.0, 0.6}, "p1");
                  },
                  0},
        // Factor (p + 1) mod 10: positions 9 and 19 keep their colour.
        PaintCase{"PulsedSkipsEveryTenth", 20, grey, fill(3), {},
                  [](const host::Art& a) {
                      // Position 8 has factor 9, giving 0.59; position 9 has factor 0.
                      expect_components(ch(a, 0).paint.fill, {0.51}, "p0");
                      expect_components(ch(a, 8).paint.fill, {0.59}, "p8");
                      expect_components(ch(a, 9).paint.fill, {0.5}, "p9");
                      expect_components(ch(a, 19).paint.fill, {0.5}, "p19");
                  },
                  0},
        PaintCase{"RapidPulseCyclesOneTwoZero", 3, grey, fill(4), {},
                  [](const host::Art& a) {
                      // Factor (p + 1) mod 3: 1, 2, then 0 at position 2.
                      expect_components(ch(a, 0).paint.fill, {0.51}, "p0");
                      expect_components(ch(a, 1).paint.fill, {0.52}, "p1");
                      expect_components(ch(a, 2).paint.fill, {0.5}, "p2");
                  },
                  0},
        PaintCase{"SwapAroundCountsFromTheEnd", 3, grey, fill(5), {},
                  [](const host::Art& a) {
                      // Counts down from the character count: position 0 of three gets factor 3
                      // (0.53) and the last gets 1 (0.51).
                      expect_components(ch(a, 0).paint.fill, {0.53}, "p0");
                      expect_components(ch(a, 2).paint.fill, {0.51}, "p2");
                  },
                  0},
        PaintCase{"SetBlackToEntered", 2, cmyk, fill(6, 1, 1, 1, 70), {},
                  [](const host::Art& a) {
                      // At position 1 the other components each gain 0.02, while black is set to
                      // 70 / 100 whatever it was.
                      expect_components(ch(a, 1).paint.fill, {0.12, 0.22, 0.32, 0.7}, "p1");
                  },
                  0},
        PaintCase{"UnfilledCharacterGetsItsFillTurnedOn", 1, unfilled_rgb, fill(1), {},
                  [](const host::Art& a) {
                      // The fill paint is turned on and the colour still gets its 0.01.
                      EXPECT_EQ(ch(a, 0).paint.fill_paint, 1);
                      expect_components(ch(a, 0).paint.fill, {0.21, 0.41, 0.61}, "fill");
                  },
                  0},
        PaintCase{"GreyRandomisedOneDrawEach", 2, grey, fill(7, 10), {0.5f, 0.25f},
                  [](const host::Art& a) {
                      // Each grey character takes one draw times amount / 100: 0.5 x 0.1 adds 0.05
                      // and 0.25 x 0.1 adds 0.025.
                      expect_components(ch(a, 0).paint.fill, {0.55}, "p0");
                      expect_components(ch(a, 1).paint.fill, {0.525}, "p1");
                  },
                  2},
        PaintCase{"CmykRandomisedFourDraws", 1, cmyk, fill(7, 10, 10, 10, 10), {0.1f, 0.2f, 0.3f, 0.4f},
                  [](const host::Art& a) { expect_components(ch(a, 0).paint.fill, {0.11, 0.22, 0.33, 0.44}, "fill"); },
                  4},
        PaintCase{"CmykByPositionRandomised", 2, cmyk, fill(8, 10, 10, 10, 10),
                  {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
                  [](const host::Art& a) { expect_components(ch(a, 1).paint.fill, {0.2, 0.3, 0.4, 0.5}, "p1"); }, 8},
        PaintCase{"CmykRandomisedEnteredBlackThreeDraws", 1, cmyk, fill(9, 10, 10, 10, 80), {0.5f, 0.5f, 0.5f},
                  [](const host::Art& a) { expect_components(ch(a, 0).paint.fill, {0.15, 0.25, 0.35, 0.8}, "fill"); },
                  3},
        PaintCase{"CmykPositionRandomisedEnteredBlack", 2, cmyk, fill(10, 10, 10, 10, 80),
                  {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
                  [](const host::Art& a) { expect_components(ch(a, 1).paint.fill, {0.2, 0.3, 0.4, 0.8}, "p1"); }, 6},
        PaintCase{"RgbRandomisedEnteredBlackHasNoBlack", 1, rgb, fill(9, 10, 10, 10, 80), {0.5f, 0.5f, 0.5f},
                  [](const host::Art& a) { expect_components(ch(a, 0).paint.fill, {0.25, 0.45, 0.65}, "fill"); }, 3},
        PaintCase{"RgbTotallyRandom", 1, rgb, fill(11), {0.9f, 0.8f, 0.7f},
                  [](const host::Art& a) { expect_components(ch(a, 0).paint.fill, {0.9, 0.8, 0.7}, "fill"); }, 3},
        PaintCase{"GreyRandomisedOnEntered", 1, grey, fill(12, 50), {0.5f},
                  [](const host::Art& a) { expect_components(ch(a, 0).paint.fill, {0.25}, "fill"); }, 1},
        // A colour without components stays as it is, and draws nothing.
        PaintCase{"PatternLeftAlone", 1, pattern, fill(11), {},
                  [](const host::Art& a) {
                      // Method 11 takes three draws for an RGB colour, but here it takes none and
                      // leaves the marker.
                      EXPECT_EQ(ch(a, 0).paint.fill.kind, kPatternColour);
                      EXPECT_FLOAT_EQ(ch(a, 0).paint.fill.body[0], 0.7f);
                  },
                  0}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

// The random swatch: position trunc(r x count) + 1, at most the count, 1
// turned into 2; any kind of colour is replaced and the paint turned on.
INSTANTIATE_TEST_SUITE_P(
    Swatches, GlyphstormPaintTest,
    ::testing::Values(
        PaintCase{"MiddleSwatch", 1, pattern, fill(15), {0.5f},
                  [](const host::Art& a) {
                      // Draw 0.5 of five swatches gives trunc(2.5) + 1 = position 3, grey 0.2; the
                      // pattern kind is replaced by grey.
                      EXPECT_EQ(ch(a, 0).paint.fill.kind, kGreyColour);
                      EXPECT_FLOAT_EQ(ch(a, 0).paint.fill.body[0], 0.2f);  // position 3
                  },
                  1},
        PaintCase{"FirstBecomesSecond", 1, rgb, fill(15), {0.0f},
                  [](const host::Art& a) { expect_components(ch(a, 0).paint.fill, {0.1}, "position 2"); }, 1},
        PaintCase{"LastSwatch", 1, rgb, fill(15), {0.99f},
                  [](const host::Art& a) { expect_components(ch(a, 0).paint.fill, {0.4}, "position 5"); }, 1},
        PaintCase{"StrokeSwatchTurnsTheStrokeOn", 1, rgb,
                  [](GlyphstormParameters& p) { p.stroke_method = 15; }, {0.5f},
                  [](const host::Art& a) {
                      // The stroke swatch follows the same arithmetic and also turns the stroke
                      // paint on.
                      EXPECT_EQ(ch(a, 0).paint.stroke_paint, 1);
                      EXPECT_EQ(ch(a, 0).paint.stroke.kind, kGreyColour);
                      expect_components(ch(a, 0).paint.stroke, {0.2}, "stroke");
                  },
                  1}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    WidthAndOpacity, GlyphstormPaintTest,
    ::testing::Values(
        // Fill, stroke, width, opacity draw in that order for each character.
        PaintCase{"DrawOrderWithinACharacter", 1, grey,
                  [](GlyphstormParameters& p) {
                      // Each of the four draws goes to one method, so a change in order shows up
                      // as wrong values below; fill with amount 100 takes 0.1, giving 0.5 + 0.1 =
                      // 0.6.
                      fill(7, 100)(p);
                      p.stroke_method = 7;
                      p.stroke_amount_1 = 100;
                      p.width_method = 6;
                      p.width_amount = 10;
                      p.opacity_method = 6;
                      p.opacity_amount = -100;
                  },
                  {0.1f, 0.2f, 0.3f, 0.4f},
                  [](const host::Art& a) {
                      const auto& c = ch(a, 0);
                      expect_components(c.paint.fill, {0.6}, "fill");
                      // The stroke method turns the stroke on even though the character started
                      // without one.
                      EXPECT_EQ(c.paint.stroke_paint, 1);
                      EXPECT_NEAR(c.paint.stroke_width, 1.3, 1e-5);
                      EXPECT_NEAR(c.reals.at("Opacity"), 0.6, 1e-5);
                  },
                  4},
        PaintCase{"WidthTurnsTheStrokeOn", 2, grey,
                  [](GlyphstormParameters& p) {
                      // The expected widths grow by 0.5 per position: 1.5 at position 0, 2.0 at
                      // position 1.
                      p.width_method = 2;
                      p.width_amount = 5;
                  },
                  {},
                  [](const host::Art& a) {
                      // The stroke is turned on by a width method alone, with no stroke method
                      // set.
                      EXPECT_EQ(ch(a, 0).paint.stroke_paint, 1);
                      EXPECT_NEAR(ch(a, 0).paint.stroke_width, 1.5, 1e-5);
                      EXPECT_NEAR(ch(a, 1).paint.stroke_width, 2.0, 1e-5);
                  },
                  0},
        PaintCase{"WidthUpToTenWhateverTheAmount", 2, grey,
                  [](GlyphstormParameters& p) {
                      // An amount of 900 is ignored: draws 0.0 and 0.99 give widths 0 and 9.9,
                      // that is ten times the draw.
                      p.width_method = 8;
                      p.width_amount = 900;
                  },
                  {0.0f, 0.99f},
                  [](const host::Art& a) {
                      EXPECT_NEAR(ch(a, 0).paint.stroke_width, 0.0, 1e-5);
                      EXPECT_NEAR(ch(a, 1).paint.stroke_width, 9.9, 1e-4);
                  },
                  2},
        PaintCase{"WidthJitterByPosition", 2, grey,
                  [](GlyphstormParameters& p) {
                      p.width_method = 13;
                      p.width_amount = 2;
                  },
                  {0.5f, 0.6f},
                  [](const host::Art& a) {
                      // Draws 0.5 and 0.6 at positions 0 and 1 give 0.8 and 1.4.
                      EXPECT_NEAR(ch(a, 0).paint.stroke_width, 0.8, 1e-5);
                      EXPECT_NEAR(ch(a, 1).paint.stroke_width, 1.4, 1e-5);
                  },
                  2},
        PaintCase{"WidthToTargetAndHeldToFifty", 2, grey,
                  [](GlyphstormParameters& p) {
                      // A huge amount lands both positions on the 50 clamp.
                      p.width_method = 10;
                      p.width_amount = 1000;
                  },
                  {},
                  [](const host::Art& a) {
                      EXPECT_NEAR(ch(a, 0).paint.stroke_width, 50.0, 1e-5);  // 1 + 99 / 2, held
                      EXPECT_NEAR(ch(a, 1).paint.stroke_width, 50.0, 1e-5);
                  },
                  0},
        PaintCase{"WidthMultipliedBelowZeroIsZero", 1, grey,
                  [](GlyphstormParameters& p) {
                      // A negative amount makes a width below zero, which the clamp holds at 0.
                      p.width_method = 11;
                      p.width_amount = -30;
                  },
                  {},
                  [](const host::Art& a) { EXPECT_EQ(ch(a, 0).paint.stroke_width, 0.0f); }, 0},
        PaintCase{"OpacityRandom", 2, grey, [](GlyphstormParameters& p) { p.opacity_method = 8; }, {0.3f, 0.7f},
                  [](const host::Art& a) {
                      // Opacity becomes the draw itself: 0.3 and 0.7.
                      EXPECT_NEAR(ch(a, 0).reals.at("Opacity"), 0.3, 1e-6);
                      EXPECT_NEAR(ch(a, 1).reals.at("Opacity"), 0.7, 1e-6);
                  },
                  2},
        PaintCase{"OpacitySetHeldToOne", 1, grey,
                  [](GlyphstormParameters& p) {
                      // An amount of 100 would go past full opacity, so it is held at 1.
                      p.opacity_method = 14;
                      p.opacity_amount = 100;
                  },
                  {},
                  [](const host::Art& a) { EXPECT_FLOAT_EQ(ch(a, 0).reals.at("Opacity"), 1.0f); }, 0},
        PaintCase{"OpacityJitterDown", 1, grey,
                  [](GlyphstormParameters& p) {
                      // A 40 amount with draw 0.5 expects opacity 0.6.
                      p.opacity_method = 12;
                      p.opacity_amount = 40;
                  },
                  {0.5f},
                  [](const host::Art& a) { EXPECT_NEAR(ch(a, 0).reals.at("Opacity"), 0.6, 1e-6); }, 1},
        // Every method 0: written back as read, only out-of-range values held.
        PaintCase{"DefaultsOnlyClamp", 1,
                  [](host::TextChar& c, std::size_t) {
                      // Out-of-range values on purpose: fill components 1.5 and -0.5, width 80,
                      // opacity 1.2, for the clamps to catch.
                      c.paint.fill = host::rgb_colour(0.2, 0.4, 0.6);
                      c.paint.fill.body[0] = 1.5f;
                      c.paint.fill.body[1] = -0.5f;
                      c.paint.stroke_paint = 1;
                      c.paint.stroke = host::grey_colour(0.3);
                      c.paint.stroke_width = 80;
                      c.reals["Opacity"] = 1.2f;
                  },
                  [](GlyphstormParameters&) {}, {},
                  [](const host::Art& a) {
                      const auto& c = ch(a, 0);
                      // Fill is held to 0 to 1 with 0.6 untouched, the in-range stroke stays 0.3,
                      // width is held to 50 and opacity to 1.
                      expect_components(c.paint.fill, {1.0, 0.0, 0.6}, "fill");
                      expect_components(c.paint.stroke, {0.3}, "stroke");
                      EXPECT_FLOAT_EQ(c.paint.stroke_width, 50.0f);
                      EXPECT_FLOAT_EQ(c.reals.at("Opacity"), 1.0f);
                      // The fill paint ends on even with every method 0.
                      EXPECT_EQ(c.paint.fill_paint, 1);
                  },
                  0}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

// Every component method leaves a pattern colour as it is and draws nothing.
TEST_F(GlyphstormTest, KindsWithoutComponentsIgnoreMethodsOneToFourteen) {
    // One text is reused across all fourteen runs, which works only because each run must leave
    // the pattern colours as they were.
    quiet_block();
    host::Art& text = selected_text(2);
    for (auto& c : text.text->chars) pattern(c, 0);
    for (int method = 1; method <= 14; ++method) {
        block().fill_method = method;
        block().stroke_method = method;
        // Empty draws: any method that asked for a random value would show in the count below.
        go_with_draws({});
        EXPECT_EQ(host.random().draws(), 0) << method;
        for (const auto& c : text.text->chars) {
            // Both fill and stroke are checked, since both methods are set to the same number.
            for (const KColour& colour : {c.paint.fill, c.paint.stroke}) {
                EXPECT_EQ(colour.kind, kPatternColour) << method;
                EXPECT_FLOAT_EQ(colour.body[0], 0.7f) << method;
            }
        }
    }
}

// A list of one swatch has nothing at position 2, and none has nothing at
// all: the colour stays and its paint is on.
TEST_F(GlyphstormTest, SwatchPastTheEndLeavesTheColour) {
    quiet_block();
    block().fill_method = 15;
    // trunc(0.5 x count) + 1 is position 1 for both counts, turned into 2, which is past the end
    // of either list.
    for (int count : {0, 1}) {
        host::Art& text = selected_text(1);
        // Fill paint off, so the check below shows the paint is turned on even when no swatch is
        // taken.
        text.text->chars[0].paint.fill_paint = 0;
        host.document().clear_swatches();
        if (count == 1) host.document().add_swatch("only", host::grey_colour(0.9));
        go_with_draws({0.5f});
        EXPECT_EQ(host.random().draws(), 1) << count;
        EXPECT_EQ(at(text, 0).paint.fill_paint, 1) << count;
        // 0.5 is the colour the text had before the run, so it shows nothing was replaced.
        expect_components(at(text, 0).paint.fill, {0.5}, "swatches " + std::to_string(count));
        // Deselects this text so the next loop's run walks only the newly made text.
        host.document().set_selected(text, false);
    }
}

}  // namespace
}  // namespace kestrel::test
