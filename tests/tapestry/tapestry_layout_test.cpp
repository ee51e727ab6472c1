// tapestry_layout_test.cpp: where the anchor of every copy lands under each
// of the 24 layout codes, with every draw scripted, on the 600 by 800 page
// and in a view, and what happens at the ends of the draw ranges.
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/tapestry/tapestry_test_support.hpp"

namespace kestrel::test {
namespace {

// One row of the layout table: the layout code, the run's two draws, the u, v, w of each pass, and
// the centre each pass's copy must land on, compared in order.
struct LayoutCase {
    const char* name;
    // Written into the block as it stands; the table also uses 99, a code outside 0 to 23.
    int32_t layout;
    float radius_draw;  // R = draw x (600 + 800) / 2
    float lines_draw;   // N = 2 + draw x 20
    std::vector<std::array<float, 3>> passes;  // u, v, w of each pass
    std::vector<Geom::Point> landed;           // the copies' centres, pass by pass
    // The row's name is what gtest prints for a failing parameter.
    friend std::ostream& operator<<(std::ostream& os, const LayoutCase& c) { return os << c.name; }
};

// Fixture and parameter together, so every table row runs the same test body.
class TapestryLayoutTest : public TapestryTest, public ::testing::WithParamInterface<LayoutCase> {};

// One 10 by 10 square centred on (100, 100), the selection's centre; the
// defaults scale by 1 and rotate by 0, so the copies draw nothing and each
// copy's centre is where its anchor landed.
TEST_P(TapestryLayoutTest, AnchorsLandWhereTheLayoutPutsThem) {
    const LayoutCase& c = GetParam();
    // The source is kept by reference because delete_original stays at its reset of 1, and the
    // test checks that the run removed it.
    host::Art& source = selected_rect(95, 95, 10, 10);
    confirm_without_preview();
    // The block is changed after the first confirm, so the run reads this row's layout and makes
    // one copy per scripted pass.
    block().layout = c.layout;
    block().copies = static_cast<int32_t>(c.passes.size());
    go_with_draws(run_draws(c.radius_draw, c.lines_draw, c.passes));
    // Two run draws plus exactly three per pass: with scale 1 and rotation 0 the copies add no
    // draws of their own.
    EXPECT_EQ(host.random().draws(), static_cast<std::int64_t>(2 + 3 * c.passes.size()));
    EXPECT_FALSE(source.in_document());
    const auto art = layer_art();
    // One copy per pass; the ASSERT stops the loop from indexing past a shorter list.
    ASSERT_EQ(art.size(), c.landed.size());
    for (std::size_t i = 0; i < art.size(); ++i) {
        expect_near(centre(*art[i]), c.landed[i], "pass " + std::to_string(i));
        // A width of 10 shows the copy kept the source's size, so its centre shows only the move.
        EXPECT_NEAR(bounds(*art[i]).width(), 10, 1e-3);
    }
}

// Shared by the rows whose passes draw 0.5 for all three values.
constexpr std::array<float, 3> kMiddle = {0.5f, 0.5f, 0.5f};

// Every row has R = 0.5 × 1400 / 2 = 350 and N = 2 + 0.25 × 20 = 7. Traced: fill puts (0.25, 0.5)
// at (0.25 × 600, 0.5 × 800) = (150, 400); radially puts the anchor (100, 100) 350 straight up at
// (100, 450) for w = 0.25; spiral uses radii 35, 36, 37, 38 and turns a quarter each pass;
// starburst lands 175 = R / 2 from the anchor at 3 × 360 / 7 ≈ 154.3 degrees; the five-line row
// lands at floor(w × 5) × 160.
INSTANTIATE_TEST_SUITE_P(
    Codes, TapestryLayoutTest,
    ::testing::Values(
        LayoutCase{"fill", 0, 0.5f, 0.25f, {{0.25f, 0.5f, 0.1f}}, {{150, 400}}},
        LayoutCase{"bottom left corner", 1, 0.5f, 0.25f, {kMiddle}, {{150, 200}}},
        LayoutCase{"top right corner", 2, 0.5f, 0.25f, {kMiddle}, {{450, 600}}},
        LayoutCase{"vertical line", 3, 0.5f, 0.25f, {{0.5f, 0.25f, 0}}, {{360, 200}}},
        LayoutCase{"right side", 4, 0.5f, 0.25f, {kMiddle}, {{570, 400}}},
        LayoutCase{"left side", 5, 0.5f, 0.25f, {kMiddle}, {{30, 400}}},
        LayoutCase{"top", 6, 0.5f, 0.25f, {kMiddle}, {{300, 760}}},
        LayoutCase{"bottom", 7, 0.5f, 0.25f, {kMiddle}, {{300, 40}}},
        LayoutCase{"framed: right, left, top, bottom, right", 8, 0.5f, 0.25f,
                   {kMiddle, kMiddle, kMiddle, kMiddle, kMiddle},
                   {{570, 400}, {30, 400}, {300, 760}, {300, 40}, {570, 400}}},
        LayoutCase{"crossed: vertical band, then horizontal", 9, 0.5f, 0.25f,
                   {{0.7f, 0.5f, 0}, {0.5f, 0.7f, 0}}, {{360, 400}, {300, 480}}},
        LayoutCase{"inner circle: quarter turns, the signs by pass", 10, 0.5f, 0.25f,
                   {kMiddle, kMiddle, kMiddle, kMiddle}, {{275, 100}, {100, 275}, {-75, 100}, {100, 275}}},
        LayoutCase{"radially: on the circle of radius R", 11, 0.5f, 0.25f, {{0.9f, 0.9f, 0.25f}}, {{100, 450}}},
        LayoutCase{"spiral: radius 0.1 R plus one point a pass", 12, 0.5f, 0.25f,
                   {kMiddle, kMiddle, kMiddle, kMiddle}, {{135, 100}, {100, 136}, {63, 100}, {100, 62}}},
        LayoutCase{"framed narrow", 13, 0.5f, 0.25f, {kMiddle, kMiddle, kMiddle, kMiddle},
                   {{585, 400}, {15, 400}, {300, 780}, {300, 20}}},
        LayoutCase{"framed wider", 14, 0.5f, 0.25f, {kMiddle, kMiddle, kMiddle, kMiddle},
                   {{540, 400}, {60, 400}, {300, 720}, {300, 80}}},
        LayoutCase{"diagonal: u for both", 15, 0.5f, 0.25f, {{0.25f, 0.9f, 0.9f}}, {{150, 200}}},
        LayoutCase{"X marks: rising, then falling", 16, 0.5f, 0.25f, {{0.25f, 0.9f, 0}, {0.25f, 0.9f, 0}},
                   {{150, 200}, {450, 200}}},
        LayoutCase{"5 lines at 0 to 80 percent", 17, 0.5f, 0.25f,
                   {{0.5f, 0, 0.0f}, {0.5f, 0, 0.2f}, {0.5f, 0, 0.5f}, {0.5f, 0, 0.7f}, {0.5f, 0, 0.99f}},
                   {{300, 0}, {300, 160}, {300, 320}, {300, 480}, {300, 640}}},
        LayoutCase{"5 x 5 grid: the top line, then a vertical", 18, 0.5f, 0.25f,
                   {{0.5f, 0.1f, 0.99f}, {0.1f, 0.5f, 0.5f}}, {{300, 800}, {360, 400}}},
        LayoutCase{"random grid, N = 7: lines H/7 and W/7 apart", 19, 0.5f, 0.25f,
                   {{0.5f, 0.1f, 0.5f}, {0.1f, 0.5f, 0.99f}}, {{300, 4 * 800.0 / 7}, {600, 400}}},
        LayoutCase{"corner spray: ray 10 of 20", 20, 0.5f, 0.25f, {{0.5f, 0.9f, 0.5f}}, {{150, 400}}},
        LayoutCase{"cascade: column 10 of 20, u points to the right", 21, 0.5f, 0.25f, {{0.5f, 0.9f, 0.5f}},
                   {{300.5, 400}}},
        LayoutCase{"rain, N = 7: column 3 of 7", 22, 0.5f, 0.25f, {{0.5f, 0.9f, 0.5f}},
                   {{3 * 600.0 / 7 + 0.5, 400}}},
        LayoutCase{"starburst, N = 7: ray 3 at half of R", 23, 0.5f, 0.25f, {{0.5f, 0.9f, 0.5f}},
                   {{100 - 157.66955, 100 + 75.92965}}},
        LayoutCase{"an unknown code fills like code 0", 99, 0.5f, 0.25f, {{0.25f, 0.5f, 0}}, {{150, 400}}}),
    [](const auto& info) { return "code_" + std::to_string(info.param.layout); });

// With "View Limit" the region is the first view's visible area: region
// layouts fill it, circle layouts centre on the anchor shifted by its
// lower-left corner.
struct ViewCase {
    // The layout code, the single pass's u, v, w and the expected centre of its one copy.
    int32_t layout;
    std::array<float, 3> uvw;
    Geom::Point landed;
};

// Same fixture, parameterised by the view rows.
class TapestryViewLimitTest : public TapestryTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(TapestryViewLimitTest, TheViewIsTheRegion) {
    const ViewCase& c = GetParam();
    selected_rect(95, 95, 10, 10);
    confirm_without_preview();
    // The visible area (100, 200) to (400, 600).
    host::DocumentView& view = host.document().view(0);
    // Centre (250, 400) at zoom 2 over 600 by 800 pixels covers 300 by 400 page units, the area
    // given above.
    view.centre = Geom::Point(250, 400);
    view.zoom = 2;
    view.width_px = 600;
    view.height_px = 800;
    // View Limit is switched on after the first confirm, so the run uses the view's area instead
    // of the page.
    block().view_limit = 1;
    block().layout = c.layout;
    block().copies = 1;
    // R = 0.5 x (300 + 400) / 2.
    go_with_draws(run_draws(0.5f, 0.25f, {c.uvw}));
    const auto art = layer_art();
    // One copy, since copies is 1.
    ASSERT_EQ(art.size(), 1u);
    expect_near(centre(*art[0]), c.landed);
}

// Traced: code 0 puts (0.5, 0.5) at (100 + 150, 200 + 200); code 7 lands 20 above the bottom, 5
// percent of 400, as 40 is of 800 on the page; code 11 shifts the anchor (100, 100) by (100, 200)
// to (200, 300), then with R = 175 and w = 0.5 lands half a turn round at (25, 300).
INSTANTIATE_TEST_SUITE_P(Codes, TapestryViewLimitTest,
                         ::testing::Values(ViewCase{0, {0.5f, 0.5f, 0}, {250, 400}},
                                           ViewCase{7, {0.5f, 0.5f, 0}, {250, 220}},
                                           ViewCase{11, {0, 0, 0.5f}, {100 + 100 - 175, 100 + 200}}));

// With selected_center off each object gets its own u, v, w, so two objects take 2 + 3 + 3 = 8
// draws.
TEST_F(TapestryTest, SelectedCenterOffPlacesEachObjectByItsOwnCentreAndDraws) {
    selected_rect(0, 0, 10, 10);
    selected_rect(200, 100, 20, 20);
    confirm_without_preview();
    block().selected_center = 0;
    block().copies = 1;
    // The last selected object first: its u, v, w, then the first one's.
    go_with_draws({0.5f, 0.25f, 0.5f, 0.5f, 0, 0.25f, 0.75f, 0});
    EXPECT_EQ(host.random().draws(), 8);
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 2u);
    // The 20-wide copy takes the first triple: (0.5 × 600, 0.5 × 800); the other takes (0.25 ×
    // 600, 0.75 × 800) = (150, 600).
    expect_near(centre(*art[0]), {300, 400});
    EXPECT_NEAR(bounds(*art[0]).width(), 20, 1e-3);
    expect_near(centre(*art[1]), {150, 600});
}

// selected_center stays at its reset of 1, so one triple places the union's centre and moves both
// objects: 2 + 3 = 5 draws.
TEST_F(TapestryTest, SelectedCenterOnMovesTheWholeSelectionTogether) {
    selected_rect(0, 0, 10, 10);
    selected_rect(100, 100, 10, 10);
    confirm_without_preview();
    block().copies = 1;
    // The union (0, 0) to (110, 110) has its centre at (55, 55); one u, v, w
    // for the pass.
    go_with_draws(run_draws(0.5f, 0.25f, {{0.5f, 0.5f, 0}}));
    EXPECT_EQ(host.random().draws(), 5);
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 2u);
    // The union's centre (55, 55) lands on (300, 400); the objects' own centres (5, 5) and (105,
    // 105) lie 50 either side of it, and the copies keep that offset.
    expect_near(centre(*art[0]), {300 + 50, 400 + 50});
    expect_near(centre(*art[1]), {300 - 50, 400 - 50});
}

// Each pass first draws one value for the create test; a skipped pass draws nothing more, a made
// copy then draws its u, v, w.
TEST_F(TapestryTest, CreateRandomSkipsHalfTheCopiesWithoutFurtherDraws) {
    selected_rect(0, 0, 10, 10);
    confirm_without_preview();
    block().selected_center = 0;
    block().create_random = 1;
    block().copies = 3;
    // Pass 0 skips (60 > 50); pass 1 makes a copy (exactly 50 fails the
    // test); pass 2 skips.
    go_with_draws({0.5f, 0.25f, 0.6f, 0.5f, 0.25f, 0.25f, 0, 0.99f});
    EXPECT_EQ(host.random().draws(), 2 + 1 + 4 + 1);
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 1u);
    // The one copy uses pass 1's triple (0.25, 0.25, 0): 0.25 × 600 and 0.25 × 800.
    expect_near(centre(*art[0]), {150, 200});
}

// delete_original is off, so a surviving source says nothing by itself; 0 and -5 both take only
// the two run draws and duplicate nothing.
TEST_F(TapestryTest, CopiesBelowOneMakeNoCopyAndDrawOnlyTheRunDraws) {
    host::Art& source = selected_rect(0, 0, 10, 10);
    confirm_without_preview();
    block().delete_original = 0;
    for (int32_t copies : {0, -5}) {
        block().copies = copies;
        go_with_draws({0.5f, 0.5f});
        EXPECT_EQ(host.random().draws(), 2) << copies;
        EXPECT_EQ(calls("AI Art Suite/duplicate_art"), 0) << copies;
        EXPECT_TRUE(source.in_document());
    }
}

// A view of zero pixels gives a region of no area; the scale and opacity edges are moved off their
// reset of 100 and the spiral layout is used, and the test asks only that bounds and opacity stay
// finite.
TEST_F(TapestryTest, AnEmptyViewKeepsEveryCopyFinite) {
    selected_rect(0, 0, 10, 10);
    confirm_without_preview();
    host.document().view(0).width_px = 0;
    host.document().view(0).height_px = 0;
    block().view_limit = 1;
    block().scale_edge = 2;
    block().opacity_edge = 50;
    block().layout = 12;
    block().copies = 2;
    go_with_draws(run_draws(0.5f, 0.5f, {kMiddle, kMiddle}));
    const auto art = layer_art();
    ASSERT_EQ(art.size(), 2u);
    for (const host::Art* a : art) {
        const Geom::Rect r = bounds(*a);
        EXPECT_TRUE(std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top()) &&
                    std::isfinite(r.bottom()));
        EXPECT_TRUE(std::isfinite(a->opacity));
    }
}

}  // namespace
}  // namespace kestrel::test
