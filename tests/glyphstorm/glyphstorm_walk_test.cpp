// glyphstorm_walk_test.cpp: the character walk on text made through the
// host document: which objects are walked, the count search and its limit,
// the visit order and position number, tables A and B code by code with
// scripted draws, the combine and its limits, the random font, the starting
// opacity, values that are not finite, and Go after a preview.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "host/io/svg_writer.hpp"
#include "tests/glyphstorm/glyphstorm_test_support.hpp"

namespace kestrel::test {
namespace {

using Values = std::vector<double>;

// One attribute of every character of a text, in reading order.
Values attribute(const host::Art& art, double (*read)(const host::TextChar&)) {
    Values out;
    for (const auto& c : art.text->chars) out.push_back(read(c));
    return out;
}
double size_of(const host::TextChar& c) { return c.style.font_size; }
double shift_of(const host::TextChar& c) { return c.style.baseline_shift; }
double tracking_of(const host::TextChar& c) { return c.style.tracking; }
double horizontal_of(const host::TextChar& c) { return c.style.horizontal_scale; }
double vertical_of(const host::TextChar& c) { return c.style.vertical_scale; }

void expect_values(const Values& got, const Values& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << what << " character " << i;
}

// A walk case: block settings on top of the quiet block, the scripted
// draws, the attribute compared and its value per character (reading
// order), and the number of draws the run makes.
struct WalkCase {
    const char* name;
    std::size_t chars;
    std::function<void(GlyphstormParameters&)> set;
    std::vector<float> draws;
    double (*read)(const host::TextChar&);
    Values want;
    std::int64_t draw_count;
    friend std::ostream& operator<<(std::ostream& os, const WalkCase& c) { return os << c.name; }
};

class GlyphstormWalkTest : public GlyphstormTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(GlyphstormWalkTest, CharactersGetTheirValues) {
    const WalkCase& c = GetParam();
    quiet_block();
    host::Art& text = selected_text(c.chars);
    c.set(block());
    go_with_draws(c.draws);
    expect_values(attribute(text, c.read), c.want, c.name);
    EXPECT_EQ(host.random().draws(), c.draw_count);
}

// Reverse order: position p is the visit number, so draw k lands on
// character k. The shift (add off, limits -100 to 100) shows a
// contribution as it is.
void shift_code(GlyphstormParameters& p, int code) {
    p.reverse_order = 1;
    p.shift_method = code;
    p.shift_amount = 10;
    p.add_to_current_shift = 0;
    p.pulse = 2;
}

INSTANTIATE_TEST_SUITE_P(
    TableA, GlyphstormWalkTest,
    ::testing::Values(
        WalkCase{"Ignore", 3, [](auto& p) { shift_code(p, 0); }, {}, shift_of, {0, 0, 0}, 0},
        WalkCase{"RandomBelow", 3, [](auto& p) { shift_code(p, 1); }, {0.5f, 0.25f, 0.75f}, shift_of, {5, 2.5, 7.5}, 3},
        WalkCase{"AsSet", 3, [](auto& p) { shift_code(p, 2); }, {}, shift_of, {10, 10, 10}, 0},
        WalkCase{"ApplyPosition", 3, [](auto& p) { shift_code(p, 3); }, {}, shift_of, {0, 10, 20}, 0},
        // The default order visits 2L, L, 0: position p names the same
        // character in both orders.
        WalkCase{"ApplyPositionDefaultOrder", 3,
                 [](auto& p) {
                     shift_code(p, 3);
                     p.reverse_order = 0;
                 },
                 {}, shift_of, {0, 10, 20}, 0},
        WalkCase{"ApplyPositionRandomised", 3, [](auto& p) { shift_code(p, 4); }, {0.5f, 0.5f, 0.5f}, shift_of,
                 {0, 5, 10}, 3},
        // Exactly one half is not above it.
        WalkCase{"RandomHalfValue", 3, [](auto& p) { shift_code(p, 5); }, {0.6f, 0.5f, 0.4f}, shift_of, {10, 5, 5}, 3},
        WalkCase{"RandomisedOnPulse", 3, [](auto& p) { shift_code(p, 6); }, {0.25f}, shift_of, {10, 2.5, 10}, 1},
        WalkCase{"Downhill", 3, [](auto& p) { shift_code(p, 7); }, {}, shift_of, {10, 20, 10}, 0},
        WalkCase{"UphillStruggle", 3, [](auto& p) { shift_code(p, 8); }, {}, shift_of, {10, 0, 10}, 0},
        WalkCase{"UphillButRandom", 3, [](auto& p) { shift_code(p, 9); }, {0.5f, 0.5f, 0.5f}, shift_of, {5, 0, 5}, 3},
        WalkCase{"PositionRandomAddsThePosition", 3, [](auto& p) { shift_code(p, 10); }, {0.5f, 0.5f, 0.5f},
                 shift_of, {5, 5.5, 6}, 3},
        // Pulse 1: code 6 always gives L with no draw, 7 always L, 8 always 0.
        WalkCase{"PulseOneCode6", 3, [](auto& p) { shift_code(p, 6); p.pulse = 1; }, {}, shift_of, {10, 10, 10}, 0},
        WalkCase{"PulseOneCode7", 3, [](auto& p) { shift_code(p, 7); p.pulse = 1; }, {}, shift_of, {10, 10, 10}, 0},
        WalkCase{"PulseOneCode8", 3, [](auto& p) { shift_code(p, 8); p.pulse = 1; }, {}, shift_of, {0, 0, 0}, 0},
        // The counters start again on every object and the pulse counter
        // runs in visit order: in the default order the last character is
        // visited first.
        WalkCase{"DownhillDefaultOrder", 3, [](auto& p) { shift_code(p, 7); p.reverse_order = 0; }, {}, shift_of,
                 {10, 20, 10}, 0},
        WalkCase{"DownhillPulseThree", 4, [](auto& p) { shift_code(p, 7); p.reverse_order = 0; p.pulse = 3; }, {},
                 shift_of, {10, 30, 20, 10}, 0},
        // Tracking is whole thousandths of an em: 2.5 is cut to 2.
        WalkCase{"TrackingCutTowardZero", 2,
                 [](auto& p) {
                     p.reverse_order = 1;
                     p.tracking_method = 1;
                     p.tracking_amount = -5;
                 },
                 {0.5f, 0.9f}, tracking_of, {-2, -4}, 2}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// Table B on the horizontal scale, added to the present 100.
void horizontal_code(GlyphstormParameters& p, int code, bool reverse = true) {
    p.reverse_order = reverse ? 1 : 0;
    p.horizontal_scaling_method = code;
    p.horizontal_scaling_amount = 10;
    p.pulse = 2;
}

INSTANTIATE_TEST_SUITE_P(
    TableB, GlyphstormWalkTest,
    ::testing::Values(
        WalkCase{"Ignore", 3, [](auto& p) { horizontal_code(p, 0); }, {}, horizontal_of, {100, 100, 100}, 0},
        WalkCase{"RandomBelow", 3, [](auto& p) { horizontal_code(p, 1); }, {0.5f, 0.25f, 0.75f}, horizontal_of,
                 {105, 102.5, 107.5}, 3},
        WalkCase{"AsSet", 3, [](auto& p) { horizontal_code(p, 2); }, {}, horizontal_of, {110, 110, 110}, 0},
        WalkCase{"AccumulateReverse", 3, [](auto& p) { horizontal_code(p, 3); }, {}, horizontal_of, {90, 90, 90}, 0},
        // Default order: +L on the first visit (the last character), -L after.
        WalkCase{"AccumulateDefaultOrder", 3, [](auto& p) { horizontal_code(p, 3, false); }, {}, horizontal_of,
                 {90, 90, 110}, 0},
        WalkCase{"AccumulateReverseAmountOneAlternates", 3,
                 [](auto& p) {
                     horizontal_code(p, 3);
                     p.horizontal_scaling_amount = 1;
                 },
                 {}, horizontal_of, {99, 101, 99}, 0},
        WalkCase{"AccumulateRandom", 3, [](auto& p) { horizontal_code(p, 4); }, {0.0f, 0.0f, 0.5f}, horizontal_of,
                 {110, 90, 90}, 3},
        WalkCase{"PositionScaled", 3, [](auto& p) { horizontal_code(p, 5); }, {}, horizontal_of, {100, 110, 120}, 0},
        WalkCase{"RandomisedOnPosition", 3, [](auto& p) { horizontal_code(p, 6); }, {0.5f, 0.5f, 0.5f},
                 horizontal_of, {100, 105, 110}, 3},
        WalkCase{"AlternateHalf", 3, [](auto& p) { horizontal_code(p, 7); }, {0.5f, 0.5f, 0.5f}, horizontal_of,
                 {105, 102.5, 105}, 3},
        WalkCase{"AlternateDrawsOnEvenOnly", 3, [](auto& p) { horizontal_code(p, 8); }, {0.5f, 0.5f},
                 horizontal_of, {105, 110, 105}, 2},
        WalkCase{"PositionPulsed", 3, [](auto& p) { horizontal_code(p, 9); }, {0.5f, 0.5f, 0.5f}, horizontal_of,
                 {100, 105, 100}, 3},
        WalkCase{"VerticalHasItsOwnState", 3,
                 [](auto& p) {
                     horizontal_code(p, 3, false);
                     p.vertical_scaling_method = 5;
                     p.vertical_scaling_amount = -10;
                 },
                 {}, vertical_of, {100, 90, 80}, 0}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Combine, GlyphstormWalkTest,
    ::testing::Values(
        // Every method 0 with every add-to-current flag on: written back as read.
        WalkCase{"AllIgnoredSize", 3, [](auto&) {}, {}, size_of, {12, 12, 12}, 0},
        WalkCase{"AllIgnoredScale", 3, [](auto&) {}, {}, vertical_of, {100, 100, 100}, 0},
        // Size method 0 with add off: size 0, no limit applies.
        WalkCase{"SizeIgnoredWithoutAddIsZero", 3, [](auto& p) { p.add_to_current_size = 0; }, {}, size_of,
                 {0, 0, 0}, 0},
        WalkCase{"AsSetAddsToTwelve", 2,
                 [](auto& p) {
                     p.size_method = 2;
                     p.size_amount = 20;
                 },
                 {}, size_of, {32, 32}, 0},
        WalkCase{"AsSetHeldToTheMaximum", 2,
                 [](auto& p) {
                     p.size_method = 2;
                     p.size_amount = 20;
                     p.size_maximum = 30;
                 },
                 {}, size_of, {30, 30}, 0},
        // Limits in either order: 600 to 1 is 1 to 600.
        WalkCase{"SwappedLimits", 2,
                 [](auto& p) {
                     p.size_method = 2;
                     p.size_amount = -20;
                     p.size_minimum = 600;
                     p.size_maximum = 1;
                 },
                 {}, size_of, {1, 1}, 0},
        WalkCase{"SwappedLimitsTop", 2,
                 [](auto& p) {
                     p.size_method = 2;
                     p.size_amount = 700;
                     p.size_minimum = 600;
                     p.size_maximum = 1;
                 },
                 {}, size_of, {600, 600}, 0},
        // The default order visits the last character first: the first draw
        // is the last character's.
        WalkCase{"DefaultOrderDrawsFromTheEnd", 3,
                 [](auto& p) {
                     p.size_method = 1;
                     p.size_amount = 10;
                 },
                 {0.1f, 0.2f, 0.3f}, size_of, {15, 14, 13}, 3},
        WalkCase{"ReverseOrderDrawsFromTheStart", 3,
                 [](auto& p) {
                     p.size_method = 1;
                     p.size_amount = 10;
                     p.reverse_order = 1;
                 },
                 {0.1f, 0.2f, 0.3f}, size_of, {13, 14, 15}, 3},
        // Attributes draw in order size, shift, tracking, H, V per character.
        WalkCase{"DrawOrderWithinACharacter", 1,
                 [](auto& p) {
                     p.size_method = 1;
                     p.size_amount = 10;
                     p.shift_method = 1;
                     p.shift_amount = 10;
                     p.vertical_scaling_method = 1;
                     p.vertical_scaling_amount = 10;
                 },
                 {0.1f, 0.2f, 0.3f}, vertical_of, {103}, 3},
        // A pulse written outside 1 to 100 (a block not set through the
        // dialog) is held there: 0 works as 1 instead of dividing by 0.
        WalkCase{"PulseZeroWorksAsOne", 3,
                 [](auto& p) {
                     shift_code(p, 6);
                     p.pulse = 0;
                 },
                 {}, shift_of, {10, 10, 10}, 0},
        // Values that are not finite never reach the document: an infinite
        // product is held to the limit, and inf x 0 (not a number) becomes
        // the minimum.
        WalkCase{"InfiniteAmountHeldToTheLimit", 3,
                 [](auto& p) {
                     p.size_method = 3;
                     p.size_amount = std::numeric_limits<float>::max();
                 },
                 {}, size_of, {12, 600, 600}, 0},
        WalkCase{"NotANumberBecomesTheMinimum", 2,
                 [](auto& p) {
                     p.reverse_order = 1;
                     p.horizontal_scaling_method = 6;
                     p.horizontal_scaling_amount = std::numeric_limits<float>::infinity();
                 },
                 {0.5f, 0.5f}, horizontal_of, {1, 1000}, 2},
        WalkCase{"HugeTrackingStaysAnInteger", 1,
                 [](auto& p) {
                     p.tracking_method = 2;
                     p.tracking_amount = 1e30f;
                     p.tracking_maximum = 1e30f;
                 },
                 {}, tracking_of, {2000000000}, 0}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// What a run looks at: the kinds of text, the order of the list, locked
// text, and the count search.
TEST_F(GlyphstormTest, EveryKindOfTextIsWalkedFromTheLastListEntry) {
    quiet_block();
    block().size_method = 1;
    block().size_amount = 10;
    host::Art& point = selected_text(1, kTextArt);
    host::Art& on_path = selected_text(1, kTextPathArt);
    host::Art& area = selected_text(1, kTextRunArt);
    selected_rect(0, 0, 10, 10);
    go_with_draws({0.1f, 0.2f, 0.3f});
    EXPECT_EQ(host.random().draws(), 3);
    EXPECT_FLOAT_EQ(at(area, 0).style.font_size, 13);
    EXPECT_FLOAT_EQ(at(on_path, 0).style.font_size, 14);
    EXPECT_FLOAT_EQ(at(point, 0).style.font_size, 15);
    EXPECT_TRUE(point.in_document());
    EXPECT_EQ(calls("AI Art Suite/dispose_art"), 0);
}

struct SkipCase {
    const char* name;
    std::function<void(GlyphstormTest&)> make;
    friend std::ostream& operator<<(std::ostream& os, const SkipCase& c) { return os << c.name; }
};

class GlyphstormSkipTest : public GlyphstormTest, public ::testing::WithParamInterface<SkipCase> {
public:
    host::Art& text(std::size_t n, bool selected) { return selected_text(n, kTextArt, selected); }
    host::Art& rect() { return selected_rect(0, 0, 10, 10); }
};

// Nothing to walk: the run still undoes the previous preview and finishes,
// without a draw and without a stream.
TEST_P(GlyphstormSkipTest, NothingWalkedNoDrawNoChange) {
    confirm_without_preview();  // the default methods draw for every character
    GetParam().make(*this);
    go_with_draws({});
    EXPECT_EQ(host.random().draws(), 0);
    EXPECT_EQ(calls("AI Undo Suite/undo_changes"), 1);
    EXPECT_EQ(calls("AI Text Stream Suite/set_char_style"), 0);
    for (host::Art* art : layer_art()) {
        if (!art->text) continue;
        for (const auto& c : art->text->chars) EXPECT_FLOAT_EQ(c.style.font_size, 12);
    }
}

INSTANTIATE_TEST_SUITE_P(Selections, GlyphstormSkipTest,
                         ::testing::Values(SkipCase{"NothingSelected", [](GlyphstormTest&) {}},
                                           SkipCase{"TextNotSelected",
                                                    [](GlyphstormTest& t) {
                                                        static_cast<GlyphstormSkipTest&>(t).text(3, false);
                                                    }},
                                           SkipCase{"OnlyAPath",
                                                    [](GlyphstormTest& t) {
                                                        static_cast<GlyphstormSkipTest&>(t).rect();
                                                    }},
                                           SkipCase{"LockedText",
                                                    [](GlyphstormTest& t) {
                                                        host::Art& a = static_cast<GlyphstormSkipTest&>(t).text(3, true);
                                                        a.attributes |= kArtLocked;
                                                    }},
                                           SkipCase{"EmptyText",
                                                    [](GlyphstormTest& t) {
                                                        static_cast<GlyphstormSkipTest&>(t).text(0, true);
                                                    }}),
                         [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

// Size 0 (size method 0, add to current size off) is written as it is, and
// the document with such text is still laid out and written.
TEST_F(GlyphstormTest, SizeZeroTextIsLaidOutAndWritten) {
    quiet_block();
    block().add_to_current_size = 0;
    host::Art& text = selected_text(3);
    go_with_draws({});
    EXPECT_EQ(sizes(text), Values(3, 0.0));
    EXPECT_NO_THROW(host.document().geometric_bounds(text));
    const std::string svg = host::write_svg(host.document());
    EXPECT_NE(svg.find("<svg"), std::string::npos);
}

// The count search stops at 10,000 positionings: the first 10,000
// characters are changed and the rest keep their size.
TEST_F(GlyphstormTest, LongTextChangesTenThousandCharacters) {
    quiet_block();
    block().size_method = 2;
    block().size_amount = 1;
    host::Art& text = selected_text(10005);
    go_with_draws({});
    const Values got = sizes(text);
    EXPECT_EQ(std::count(got.begin(), got.begin() + 10000, 13.0), 10000);
    EXPECT_EQ(std::count(got.begin() + 10000, got.end(), 12.0), 5);
    EXPECT_EQ(calls("AI Text Stream Suite/get_position"), 10000);
}

// Random font: one draw per character, the face at trunc(r x font count);
// with a font count of 0 every character asks for face 0, which the host
// has.
TEST_F(GlyphstormTest, RandomFontTakesTheDrawnFace) {
    quiet_block();
    block().random_font = 1;
    host::Art& text = selected_text(3);
    for (auto& c : text.text->chars) c.face = 4;
    go_with_draws({0.5f, 0.0f, 0.99f});
    EXPECT_EQ(at(text, 2).face, 6);
    EXPECT_EQ(at(text, 1).face, 0);
    EXPECT_EQ(at(text, 0).face, 11);
    EXPECT_EQ(host.random().draws(), 3);
}

TEST_F(GlyphstormTest, FontCountZeroAsksForFaceZero) {
    quiet_block();
    block().random_font = 1;
    block().font_count = 0;
    host::Art& text = selected_text(3);
    for (auto& c : text.text->chars) c.face = 4;
    go_with_draws({0.5f, 0.7f, 0.99f});
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(at(text, i).face, 0) << i;
    EXPECT_EQ(calls("AI Text Face Style Suite/get_nth_face"), 3);
    EXPECT_EQ(calls("AI Text Stream Suite/set_face"), 3);
}

// A character without an "Opacity" entry starts fully opaque; one with an
// entry starts from it.
TEST_F(GlyphstormTest, OpacityStartsFromTheEntryOrOne) {
    quiet_block();
    block().opacity_method = 1;
    block().opacity_amount = -25;
    host::Art& text = selected_text(2);
    text.text->chars[1].reals["Opacity"] = 0.5f;
    go_with_draws({});
    EXPECT_FLOAT_EQ(at(text, 0).reals.at("Opacity"), 0.75f);
    EXPECT_FLOAT_EQ(at(text, 1).reals.at("Opacity"), 0.25f);
}

// OK after a preview: Go keeps the previewed text exactly and draws nothing.
TEST_F(GlyphstormTest, GoAfterPreviewKeepsThePreview) {
    host::Art& text = selected_text(5);
    host.random().set_seed(7);
    ASSERT_EQ(open("set 5 30; ok"), kNoErr);  // previews at opening and after the change
    ASSERT_EQ(block().preview_flag, 1);
    const std::vector<host::TextChar> previewed = text.text->chars;
    EXPECT_NE(sizes(text), Values(5, 12.0));
    host.random().reset_count();
    EXPECT_EQ(host.plugins().go(*filter), kNoErr);
    EXPECT_EQ(host.random().draws(), 0);
    ASSERT_EQ(text.text->chars.size(), previewed.size());
    for (std::size_t i = 0; i < previewed.size(); ++i) {
        EXPECT_EQ(std::memcmp(&at(text, i).style, &previewed[i].style, sizeof(KCharStyle)), 0) << i;
        EXPECT_EQ(std::memcmp(&at(text, i).paint, &previewed[i].paint, sizeof(KPathStyle)), 0) << i;
    }
    EXPECT_EQ(block().preview_flag, 0);
    EXPECT_EQ(host.memory().live_plugin_handles(), 0u);  // the list is freed
}

// A preview is undone before the next one: characters never accumulate
// the changes of earlier previews.
TEST_F(GlyphstormTest, EachPreviewStartsFromTheOriginalText) {
    host::Art& text = selected_text(3);
    ASSERT_EQ(open("check 3 0; choose 60 2; set 4 5; check 3 1; set 4 6; set 4 7; ok"), kNoErr);
    expect_values(sizes(text), {19, 19, 19}, "sizes");
}

}  // namespace
}  // namespace kestrel::test
