// tapestry_generation_test.cpp: the copy steps with every draw scripted:
// the scale and rotation gradients, fixed and random scale and rotation,
// link scale, fill strength, drawn fills and widths member by member,
// opacity, the drop shadow in each colour model, the mirror images about
// the region's centre, plain and warped envelopes, the new layer,
// "Delete original", and Go right after a preview.
#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/tapestry/tapestry_test_support.hpp"

namespace kestrel::test {
namespace {

// Fixture helpers that script every random draw of a Go run and that give the source art a known
// style, so each expected size, colour and centre below can be worked out by hand.
class TapestryGenerationTest : public TapestryTest {
protected:
    // One copy of the selection, placed by code 0 at (u x 600, v x 800);
    // then the copy's own draws.
    void one_copy(float u, float v, const std::vector<float>& copy_draws, const std::vector<float>& pass_draws = {}) {
        block().copies = 1;
        // The run opens with the draws 0.5 and 0.25, the same first pair that `run_draws` is given
        // in the tests further down.
        std::vector<float> draws = {0.5f, 0.25f};
        // Pass draws come before the placement triple: they are drawn and then ignored, so they
        // shift every later draw by their count.
        draws.insert(draws.end(), pass_draws.begin(), pass_draws.end());
        // Placement takes u, v and 0. With u 0.75 and v 0.55 the copy is centred on (450, 440).
        draws.insert(draws.end(), {u, v, 0.0f});
        draws.insert(draws.end(), copy_draws.begin(), copy_draws.end());
        go_with_draws(draws);
        // This checks that every scripted value was drawn, no more and no fewer, so an extra or
        // missing draw fails the test even when the shape comes out right.
        EXPECT_EQ(host.random().draws(), static_cast<std::int64_t>(draws.size()));
    }

    // A painted style: fill and stroke of one colour, stroke width 2.
    static KPathStyle painted(const KColour& colour) {
        // The style starts value-initialised, so every field that is not set here is zero; the
        // style tests rely on that when they compare colours in full.
        KPathStyle s{};
        s.fill_paint = 1;
        s.stroke_paint = 1;
        s.fill = colour;
        s.stroke = colour;
        s.stroke_width = 2;
        return s;
    }

    // Selects a rectangle and gives it the painted style, so the fill and width gradients have a
    // colour and a stroke of 2 to act on.
    host::Art& styled_rect(double x, double y, double w, double h, const KColour& colour) {
        host::Art& art = selected_rect(x, y, w, h);
        host.document().set_style(art, painted(colour));
        return art;
    }
};

// Scale gradients on a 10 by 10 square: the copy's size is 10 x the factor.
struct GradientCase {
    // The name is only what gtest prints for a failing instance, through the `operator<<` below.
    const char* name;
    // `edge` and `center` are scale percentages. `midpoint_horizontal` moves the horizontal centre
    // of the gradient, as a percentage across the page.
    float edge, center, midpoint_h;
    float u, v;
    // Expected side length: 10 times the factor. For example, 51 percent gives 5.1.
    double size;
    friend std::ostream& operator<<(std::ostream& os, const GradientCase& c) { return os << c.name; }
};

class TapestryGradientTest : public TapestryGenerationTest, public ::testing::WithParamInterface<GradientCase> {};

TEST_P(TapestryGradientTest, ScaleFollowsTheGradientAtThePlacedAnchor) {
    const GradientCase& c = GetParam();
    // A 10 by 10 square centred on (100, 100). Its width and height equal its scale factor times
    // 10 only because it is not rotated.
    selected_rect(95, 95, 10, 10);
    confirm_without_preview();
    block().scale_edge = c.edge;
    block().scale_center = c.center;
    block().midpoint_horizontal = c.midpoint_h;
    one_copy(c.u, c.v, {});
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 1u);
    EXPECT_NEAR(bounds(*art[0]).width(), c.size, 1e-3);
    EXPECT_NEAR(bounds(*art[0]).height(), c.size, 1e-3);
    // The copy is centred on its placed anchor, (u x 600, v x 800).
    expect_near(centre(*art[0]), {c.u * 600.0, c.v * 800.0});
}

// Edge 2 and centre 100 with u 0.25 lie halfway between the border and the centre, giving 51
// percent and a side of 5.1. With the midpoint at 2, u 0.01 is halfway again.
INSTANTIATE_TEST_SUITE_P(
    Factors, TapestryGradientTest,
    ::testing::Values(GradientCase{"smaller at the edge: on the border, 2 percent", 2, 100, 50, 0, 0.5f, 0.2},
                      GradientCase{"smaller at the edge: at the centre, 100 percent", 2, 100, 50, 0.5f, 0.5f, 10},
                      GradientCase{"smaller at the edge: halfway to the side, 51 percent", 2, 100, 50, 0.25f, 0.5f,
                                   5.1},
                      GradientCase{"to the left: halfway left of the centre", 2, 100, 2, 0.01f, 0.5f, 5.1},
                      GradientCase{"to the left: right of the centre the vertical factor decides", 2, 100, 2, 0.5f,
                                   0.25f, 5.1},
                      GradientCase{"bigger at the edge: the larger factor, 100 on the border", 100, 2, 50, 0, 0.5f,
                                   10},
                      GradientCase{"framed again: 200 percent at the centre", 2, 200, 50, 0.5f, 0.5f, 20},
                      GradientCase{"framed again: 2 percent on the border", 2, 200, 50, 0.5f, 0, 0.2}));

// Rotation and scale of a 20 by 10 rectangle centred on (100, 100).
struct TurnCase {
    // Only used to name the instance when gtest prints it.
    const char* name;
    KBool random;
    // The rotation is in degrees. With rotation_edge 100 the copy takes `rotation` everywhere;
    // with 0 it takes `rotation_low` on the border and `rotation` at the centre.
    float rotation_low, rotation, rotation_edge;
    // These are scale percentages. When scale is random, each pair is drawn from the smaller to
    // the larger: 150 and 50 with the draw 0.25 give 75.
    float h_low, h, v_low, v;
    KBool link;
    float u;                       // v is 0.5
    std::vector<float> pass_draws;  // drawn and not used
    std::vector<float> copy_draws;
    double width, height;
    friend std::ostream& operator<<(std::ostream& os, const TurnCase& c) { return os << c.name; }
};

class TapestryTurnTest : public TapestryGenerationTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TapestryTurnTest, CopyIsScaledAndRotatedAboutItsAnchor) {
    const TurnCase& c = GetParam();
    // A 20 by 10 rectangle; after a 90 degree turn its bounds are 10 wide and 20 high.
    selected_rect(90, 95, 20, 10);
    confirm_without_preview();
    TapestryParameters& p = block();
    p.scale_rotation_random = c.random;
    p.rotation_low = c.rotation_low;
    p.rotation = c.rotation;
    p.rotation_edge = c.rotation_edge;
    p.scale_horizontal_low = c.h_low;
    p.scale_horizontal = c.h;
    p.scale_vertical_low = c.v_low;
    p.scale_vertical = c.v;
    p.link_scale = c.link;
    one_copy(c.u, 0.5f, c.copy_draws, c.pass_draws);
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 1u);
    EXPECT_NEAR(bounds(*art[0]).width(), c.width, 1e-3);
    EXPECT_NEAR(bounds(*art[0]).height(), c.height, 1e-3);
    // The rotation and scale are about the anchor, so the centre stays at (u x 600, 400) whatever
    // the turn.
    expect_near(centre(*art[0]), {c.u * 600.0, 400});
}

// For a 20 by 10 box turned 30 degrees, the bounds are 20cos30 + 10sin30 = 20 x kCos30 + 5 wide.
// At 60 degrees, sin60 equals cos30, which gives the swapped pair.
const double kCos30 = 0.8660254037844386;

// Random rotation from 0 to 360 with the draw 0.25 gives 90 degrees. From 90 to 30 with the draw
// 0.5 gives 60. In the linked random case, the second copy draw, taken for the vertical pair, is
// ignored and the height follows the 75 percent horizontal factor.
INSTANTIATE_TEST_SUITE_P(
    Copies, TapestryTurnTest,
    ::testing::Values(
        TurnCase{"fixed: the right box everywhere", 0, 30, 90, 100, 100, 100, 100, 100, 0, 0.5f, {}, {}, 10, 20},
        TurnCase{"fixed, rotation edge 0: the low box on the border", 0, 30, 90, 0, 100, 100, 100, 100, 0, 0, {}, {},
                 20 * kCos30 + 5, 10 + 10 * kCos30},
        TurnCase{"fixed, rotation edge 0: the right box at the centre", 0, 30, 90, 0, 100, 100, 100, 100, 0, 0.5f,
                 {}, {}, 10, 20},
        TurnCase{"random: a draw between the boxes, and one unused a pass", 1, 0, 360, 100, 100, 100, 100, 100, 0,
                 0.5f, {0.9f}, {0.25f}, 10, 20},
        TurnCase{"random: boxes taken low to high", 1, 90, 30, 100, 100, 100, 100, 100, 0, 0.5f, {0.9f}, {0.5f},
                 10 + 10 * kCos30, 20 * kCos30 + 5},
        TurnCase{"fixed scale: the right boxes", 0, 0, 0, 100, 100, 100, 100, 50, 0, 0.5f, {}, {}, 20, 5},
        TurnCase{"fixed scale, linked: the vertical as the horizontal", 0, 0, 0, 100, 100, 100, 100, 50, 1, 0.5f,
                 {}, {}, 20, 10},
        TurnCase{"random scale: only the pair that differs from 100 draws", 1, 0, 0, 100, 50, 150, 100, 100, 0,
                 0.5f, {0.9f}, {0.25f}, 15, 10},
        TurnCase{"random scale, linked", 1, 0, 0, 100, 150, 50, 20, 40, 1, 0.5f, {0.9f, 0.9f}, {0.25f, 0.5f}, 15,
                 7.5}),
    [](const auto& info) { return std::to_string(info.index); });

// Restyling a 10 by 10 square whose fill and stroke are colour, stroke
// width 2, placed on the left border (u 0) or at the centre (u 0.5).
struct StyleCase {
    const char* name;
    KColour colour;
    KBool fill;
    float fill_edge;
    KBool width;
    float width_edge;
    float u;
    std::vector<float> draws;
    KColour fill_after;
    float stroke_width;
    friend std::ostream& operator<<(std::ostream& os, const StyleCase& c) { return os << c.name; }
};

class TapestryStyleTest : public TapestryGenerationTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TapestryStyleTest, FillAndWidthFollowTheirGradientsAndDraws) {
    const StyleCase& c = GetParam();
    // Fill and stroke share one colour, so the check on the stroke can reuse `c.colour`.
    styled_rect(95, 95, 10, 10, c.colour);
    confirm_without_preview();
    block().fill = c.fill;
    block().fill_edge = c.fill_edge;
    block().width = c.width;
    block().width_edge = c.width_edge;
    one_copy(c.u, 0.5f, c.draws);
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 1u);
    const KPathStyle& s = art[0]->style;
    EXPECT_EQ(s.fill.kind, c.fill_after.kind);
    // All four body slots are compared, whatever the colour kind; the helpers below zero the slots
    // a kind does not use.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(s.fill.body[i], c.fill_after.body[i], 1e-6) << i;
    EXPECT_NEAR(s.stroke_width, c.stroke_width, 1e-6);
    // The stroke colour is never graded.
    EXPECT_EQ(std::memcmp(&s.stroke, &c.colour, sizeof(KColour)), 0);
}

// Each helper fills the unused slots with 0 so that the comparison over four slots holds for RGB
// and grey.
KColour rgb(float r, float g, float b) { return KColour{kRGBColour, {r, g, b, 0}}; }
KColour cmyk(float c, float m, float y, float k) { return KColour{kProcessColour, {c, m, y, k}}; }
KColour grey(float g) { return KColour{kGreyColour, {g, 0, 0, 0}}; }

// On the border, fill edge 50 scales every component by 0.5, for example 0.8 to 0.4, except the
// process black. Random fill with draws 0.5, 0.8 and 0.2 on the border gives 0.25, 0.4 and 0.1.
// The width draw comes after the three fill draws.
INSTANTIATE_TEST_SUITE_P(
    Paths, TapestryStyleTest,
    ::testing::Values(
        StyleCase{"defaults: nothing changes", rgb(0.8f, 0.6f, 0.4f), 0, 100, 0, 100, 0, {}, rgb(0.8f, 0.6f, 0.4f),
                  2},
        StyleCase{"fill edge 50 on the border halves RGB", rgb(0.8f, 0.6f, 0.4f), 0, 50, 0, 100, 0, {},
                  rgb(0.4f, 0.3f, 0.2f), 2},
        StyleCase{"process colour keeps its black", cmyk(0.8f, 0.6f, 0.4f, 0.2f), 0, 50, 0, 100, 0, {},
                  cmyk(0.4f, 0.3f, 0.2f, 0.2f), 2},
        StyleCase{"grey", grey(0.8f), 0, 50, 0, 100, 0, {}, grey(0.4f), 2},
        StyleCase{"fill edge 50 at the centre: no change", rgb(0.8f, 0.6f, 0.4f), 0, 50, 0, 100, 0.5f, {},
                  rgb(0.8f, 0.6f, 0.4f), 2},
        StyleCase{"fill [R] on the border: draws times 0.5", rgb(0.8f, 0.6f, 0.4f), 1, 50, 0, 100, 0,
                  {0.5f, 0.8f, 0.2f}, rgb(0.25f, 0.4f, 0.1f), 2},
        StyleCase{"fill [R] on grey: one draw", grey(0.8f), 1, 100, 0, 100, 0, {0.3f}, grey(0.3f), 2},
        StyleCase{"width edge 50 on the border", rgb(0.8f, 0.6f, 0.4f), 0, 100, 0, 50, 0, {}, rgb(0.8f, 0.6f, 0.4f),
                  1},
        StyleCase{"width [R] after the fill draws, times the gradient", rgb(0.8f, 0.6f, 0.4f), 1, 100, 1, 50, 0,
                  {0.5f, 0.8f, 0.2f, 0.25f}, rgb(0.5f, 0.8f, 0.2f), 0.25f}),
    [](const auto& info) { return std::to_string(info.index); });

// A compound path checks that the fill draws go member by member, while opacity and blending mode
// are set once on the whole copy.
TEST_F(TapestryGenerationTest, CompoundMembersAreStyledInChildOrderAndTheWholeFadedOnce) {
    host::Art& compound = selected_compound(85, 95);
    for (host::Art* m = compound.first_child(); m != nullptr; m = m->next()) {
        host.document().set_style(*m, painted(rgb(0.9f, 0.9f, 0.9f)));
    }
    confirm_without_preview();
    block().fill = 1;
    block().opacity = 1;
    block().blend = 1;
    // Three fill draws for each member, then opacity and blending mode.
    one_copy(0.5f, 0.5f, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.5f, 0.3f});
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 1u);
    const host::Art& copy = *art[0];
    ASSERT_EQ(copy.type(), kCompoundPathArt);
    const host::Art* first = copy.first_child();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->next(), nullptr);
    // The first three draws go to the first child and the next three to the second, in child
    // order.
    const float expected[2][3] = {{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}};
    const host::Art* member = first;
    for (int m = 0; m < 2; ++m, member = member->next()) {
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(member->style.fill.body[i], expected[m][i]) << m;
    }
    EXPECT_FLOAT_EQ(copy.opacity, 0.5f);
    // The blending mode is read back as 6 after the draw 0.3.
    EXPECT_EQ(copy.blending_mode, 6);
    expect_near(centre(copy), {300, 400});
}

struct OpacityCase {
    float edge;
    KBool random;
    std::vector<float> draws;
    float opacity;
    // Expected number of opacity writes: 0 when nothing changes, 1 for either the gradient or the
    // draw, and 2 when both apply.
    std::int64_t writes;
};

class TapestryOpacityTest : public TapestryGenerationTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(TapestryOpacityTest, OpacityIsTheGradientOrTheDrawTimesTheOpacityRead) {
    const OpacityCase& c = GetParam();
    host::Art& source = selected_rect(95, 95, 10, 10);
    // The source opacity of 0.8 is the value read that both the gradient and the draw multiply.
    host.document().set_opacity(source, 0.8);
    confirm_without_preview();
    block().opacity_edge = c.edge;
    block().opacity = c.random;
    // u 0 puts the copy on the left border, where the opacity edge applies in full.
    one_copy(0, 0.5f, c.draws);
    EXPECT_NEAR(layer_art()[0]->opacity, c.opacity, 1e-6);
    EXPECT_EQ(calls("AI Blend Style Suite/set_opacity"), c.writes);
}

// Edge 50 gives 0.5 x 0.8 = 0.4, and the draw 0.5 gives 0.4 too. With both, the draw 0.25 gives
// 0.25 x 0.8 = 0.2, not 0.25 x 0.4, after two writes.
INSTANTIATE_TEST_SUITE_P(Border, TapestryOpacityTest,
                         ::testing::Values(OpacityCase{100, 0, {}, 0.8f, 0}, OpacityCase{50, 0, {}, 0.4f, 1},
                                           OpacityCase{100, 1, {0.5f}, 0.4f, 1},
                                           OpacityCase{50, 1, {0.25f}, 0.2f, 2}));

struct ShadowCase {
    int model;
    KBool half_fill;
    KColour shadow_fill;
};

class TapestryShadowTest : public TapestryGenerationTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(TapestryShadowTest, ShadowSitsBehindItsCopyColouredForTheModel) {
    const ShadowCase& c = GetParam();
    host.document().set_colour_model(c.model);
    // The source is given a process colour only when the expected shadow is process; otherwise it
    // is RGB, even in the grey model.
    styled_rect(95, 95, 10, 10, c.shadow_fill.kind == kProcessColour ? cmyk(0.8f, 0.6f, 0.4f, 0.2f)
                                                                     : rgb(0.8f, 0.6f, 0.4f));
    confirm_without_preview();
    block().drop_shadow = 1;
    block().half_fill_shadow = c.half_fill;
    one_copy(0.5f, 0.5f, {});
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 2u);
    const host::Art& shadow = *art[0];
    // The shadow comes first in layer order, so it lies behind its copy, offset by (+20, -20) from
    // the copy's centre (300, 400).
    expect_near(centre(shadow), {320, 380});
    expect_near(centre(*art[1]), {300, 400});
    EXPECT_EQ(shadow.style.fill.kind, c.shadow_fill.kind);
    // Only the slots that the document's model uses are checked. Half fill halves the source fill,
    // and in CMYK it halves black too, giving 0.2 to 0.1.
    const int components = c.model == kGreyModel ? 1 : c.model == kRGBModel ? 3 : 4;
    for (int i = 0; i < components; ++i) EXPECT_NEAR(shadow.style.fill.body[i], c.shadow_fill.body[i], 1e-6) << i;
}

INSTANTIATE_TEST_SUITE_P(Models, TapestryShadowTest,
                         ::testing::Values(ShadowCase{kRGBModel, 0, rgb(0, 0, 0)},
                                           ShadowCase{kRGBModel, 1, rgb(0.4f, 0.3f, 0.2f)},
                                           ShadowCase{kGreyModel, 0, grey(0)},
                                           ShadowCase{kGreyModel, 1, grey(0.4f)},
                                           ShadowCase{kCMYKModel, 0, cmyk(1, 1, 1, 1)},
                                           ShadowCase{kCMYKModel, 1, cmyk(0.4f, 0.3f, 0.2f, 0.1f)}));

TEST_F(TapestryGenerationTest, BasicPatternMirrorsTheShadowAndTheCopyAboutTheRegionCentre) {
    // A right triangle with its right angle at the lower left.
    selected_polygon({{95, 95}, {105, 95}, {95, 105}});
    confirm_without_preview();
    block().drop_shadow = 1;
    block().basic_pattern = 1;
    // The copy at (450, 440): the region's centre (300, 400) plus (150, 40).
    one_copy(0.75f, 0.55f, {});
    // Eight pieces: the shadow, the copy, then three images of the shadow and three of the copy.
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 8u);
    // The images are mirrored about (300, 400) in x, in both axes, then in y. For example, the
    // shadow at (470, 420) gives (130, 420), (130, 380) and (470, 380).
    const std::vector<Geom::Point> centres = {{470, 420}, {450, 440}, {130, 420}, {130, 380},
                                              {470, 380}, {150, 440}, {150, 360}, {450, 360}};
    for (std::size_t i = 0; i < art.size(); ++i) expect_near(centre(*art[i]), centres[i], std::to_string(i));
    // Each image flipped about its own centre: the right angle goes to the
    // lower right, the upper right and the upper left.
    expect_near(nodes(*art[5])[0], {155, 435});
    // The corner that is (-5, -5) from the triangle's centre becomes (+5, +5) when flipped in both
    // axes: (150, 360) + (5, 5) = (155, 365).
    expect_near(nodes(*art[6])[0], {155, 365});
    expect_near(nodes(*art[7])[0], {445, 365});
}

struct WarpCase {
    float style_draw;
    std::int64_t warps;
};

class TapestryWarpTest : public TapestryGenerationTest, public ::testing::WithParamInterface<WarpCase> {};

TEST_P(TapestryWarpTest, EveryCopyGetsAnEnvelopeAndEightDrawsWhateverTheStyle) {
    const WarpCase& c = GetParam();
    selected_rect(95, 95, 10, 10);
    confirm_without_preview();
    block().warp = 1;
    block().copies = 2;
    // The first of the eight warp draws chooses the style. The next seven are drawn in every case,
    // so the second copy's placement always starts at the same index.
    const std::vector<float> warp = {c.style_draw, 0.2f, 0.5f, 0.7f, 0.5f, 0.2f, 0.5f, 0.9f};
    std::vector<float> draws = {0.5f, 0.25f, 0.5f, 0.5f, 0};
    draws.insert(draws.end(), warp.begin(), warp.end());
    draws.insert(draws.end(), {0.25f, 0.25f, 0});
    draws.insert(draws.end(), warp.begin(), warp.end());
    go_with_draws(draws);
    // Two run draws, then for each copy three placement draws and eight warp draws: 24 in all.
    EXPECT_EQ(host.random().draws(), 2 + 2 * (3 + 8));
    EXPECT_EQ(calls("AI Envelope Suite/make_envelope"), 2);
    // Only the style draw 0.3 adds a warp; 0.01, 0.9 and 0.95 each leave a plain envelope, made
    // once per copy.
    EXPECT_EQ(calls("AI Envelope Suite/apply_warp"), 2 * c.warps);
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 2u);
    for (const host::Art* a : art) EXPECT_EQ(a->type(), kEnvelopeArt);
    if (c.warps == 0) {
        // A plain envelope: the copy keeps its shape, and the second copy
        // was placed by the draws after the first copy's eight.
        expect_near(centre(*art[0]), {300, 400});
        expect_near(centre(*art[1]), {150, 200});
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, TapestryWarpTest,
                         ::testing::Values(WarpCase{0.01f, 0}, WarpCase{0.9f, 0}, WarpCase{0.95f, 0},
                                           WarpCase{0.3f, 1}));

TEST_F(TapestryGenerationTest, LayerPutsTheCopiesOnANewFrontLayer) {
    host::Art& source = selected_rect(95, 95, 10, 10);
    host::Layer* first = &host.document().current_layer();
    confirm_without_preview();
    block().layer = 1;
    block().copies = 2;
    // Two copies, placed at (300, 400) and (150, 200) by their triples.
    go_with_draws(run_draws(0.5f, 0.25f, {{0.5f, 0.5f, 0}, {0.25f, 0.25f, 0}}));
    ASSERT_EQ(host.document().layers().size(), 2u);
    // The new layer is last in the list and becomes current, so `layer_art()` now sees only the
    // two copies.
    EXPECT_EQ(host.document().layers().back(), &host.document().current_layer());
    EXPECT_NE(first, &host.document().current_layer());
    EXPECT_EQ(layer_art().size(), 2u);
    // With Delete original left at its default, the source is disposed of.
    EXPECT_FALSE(source.in_document());
}

TEST_F(TapestryGenerationTest, DeleteOriginalOffKeepsTheSources) {
    host::Art& source = selected_rect(95, 95, 10, 10);
    confirm_without_preview();
    block().delete_original = 0;
    block().copies = 1;
    go_with_draws(run_draws(0.5f, 0.25f, {{0.5f, 0.5f, 0}}));
    EXPECT_TRUE(source.in_document());
    // Two pieces: the kept source and its single copy.
    EXPECT_EQ(layer_art().size(), 2u);
    EXPECT_EQ(calls("AI Art Suite/dispose_art"), 0);
}

// A Go that follows a successful preview reuses the art the preview made rather than generating it
// again.
TEST_F(TapestryGenerationTest, GoRightAfterAPreviewKeepsItsArtWithoutDrawing) {
    for (KBool delete_original : {1, 0}) {
        // Each round sets the page size and seeds the random source again, so the previews of the
        // two rounds start from the same state.
        host.document().set_page_size(600, 800);
        host::Art& source = selected_rect(95, 95, 10, 10);
        host.random().set_seed(11);
        const std::string toggle = "click 103; check 33 " + std::to_string(delete_original) + "; ";
        // The dialog script for the control numbers below; only the value for control 33 differs
        // between the rounds.
        ASSERT_EQ(open(toggle + "check 34 1; check 41 1; ok"), kNoErr);
        EXPECT_EQ(block().preview_flag, 1);
        std::vector<std::pair<Geom::Rect, KPathStyle>> previewed;
        for (host::Art* a : layer_art()) {
            // Excluding the source and any art still selected leaves only the generated pieces.
            if (a != &source && a->selected() == false) previewed.emplace_back(bounds(*a), a->style);
        }
        ASSERT_EQ(previewed.size(), 2u * 25u);
        host.random().reset_count();
        EXPECT_EQ(host.plugins().go(*filter), kNoErr);
        // No draws at all shows that the Go kept the preview's art instead of regenerating it.
        EXPECT_EQ(host.random().draws(), 0);
        EXPECT_EQ(source.in_document(), delete_original == 0);
        EXPECT_EQ(block().preview_flag, 0);
        std::vector<host::Art*> after;
        for (host::Art* a : layer_art()) {
            if (a != &source && a->selected() == false) after.push_back(a);
        }
        ASSERT_EQ(after.size(), previewed.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Same order, same bounds and byte-identical styles: the art is the preview's own art,
            // unchanged.
            EXPECT_EQ(bounds(*after[i]), previewed[i].first) << i;
            EXPECT_EQ(std::memcmp(&after[i]->style, &previewed[i].second, sizeof(KPathStyle)), 0) << i;
        }
        EXPECT_EQ(host.memory().live_plugin_handles(), 0u);
        // The next round starts on an empty layer.
        for (host::Art* a : layer_art()) host.document().dispose(*a);
    }
}

}  // namespace
}  // namespace kestrel::test
