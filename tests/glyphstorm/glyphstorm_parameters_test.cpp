// glyphstorm_parameters_test.cpp: the block of a first opening, the five
// presets (what each sets and what a reset keeps), "Tumble" as lists of
// draws, and Cancel putting every one of the 54 fields back.
#include <functional>
#include <ostream>

#include "tests/glyphstorm/glyphstorm_test_support.hpp"

namespace kestrel::test {
namespace {

TEST_F(GlyphstormTest, FirstOpeningMakesTheDefaultBlock) {
    // Cancelling the first opening still leaves a block made with the defaults for block() to
    // read; a cancel script returns kCanceledErr rather than kNoErr.
    ASSERT_EQ(open("cancel"), kCanceledErr);
    const GlyphstormParameters& p = block();
    EXPECT_EQ(p.preview, 1);
    EXPECT_FLOAT_EQ(p.size_amount, 20);
    EXPECT_EQ(p.size_method, 1);
    EXPECT_FLOAT_EQ(p.shift_amount, 0);
    EXPECT_EQ(p.shift_method, 1);
    EXPECT_FLOAT_EQ(p.tracking_amount, 0);
    EXPECT_EQ(p.tracking_method, 1);
    EXPECT_EQ(p.horizontal_scaling_method, 0);
    EXPECT_EQ(p.vertical_scaling_method, 0);
    EXPECT_FLOAT_EQ(p.view_zoom, 100);
    EXPECT_EQ(p.preset, 0);
    EXPECT_EQ(p.reverse_order, 0);
    EXPECT_EQ(p.random_font, 0);
    // One zero sum stands in for four separate expectations on the fill, stroke, width and opacity
    // methods.
    EXPECT_EQ(p.fill_method + p.stroke_method + p.width_method + p.opacity_method, 0);
    EXPECT_EQ(p.pulse, 10);
    EXPECT_EQ(p.page, 1);
    // All eight fill and stroke amounts start at 1. The four width and opacity methods above start
    // at 0.
    for (KReal a : {p.fill_amount_1, p.fill_amount_2, p.fill_amount_3, p.fill_amount_4, p.stroke_amount_1,
                    p.stroke_amount_2, p.stroke_amount_3, p.stroke_amount_4}) {
        EXPECT_FLOAT_EQ(a, 1);
    }
    EXPECT_FLOAT_EQ(p.size_minimum, 1);
    EXPECT_FLOAT_EQ(p.size_maximum, 600);
    EXPECT_FLOAT_EQ(p.shift_minimum, -100);
    EXPECT_FLOAT_EQ(p.tracking_maximum, 300);
    EXPECT_FLOAT_EQ(p.horizontal_scaling_maximum, 1000);
    EXPECT_FLOAT_EQ(p.vertical_scaling_minimum, 1);
    // The five add-to-current flags are summed, so a total of 5 means each flag is on, given that
    // each holds 0 or 1.
    EXPECT_EQ(p.add_to_current_size + p.add_to_current_shift + p.add_to_current_tracking +
                  p.add_to_current_horizontal_scaling + p.add_to_current_vertical_scaling,
              5);
    EXPECT_EQ(p.preview_flag, 0);
    EXPECT_EQ(p.dialog_bounds_saved, 0);
    // The host's face list.
    EXPECT_EQ(p.font_count, 12);
}

// One preset row. The index is what item 69 is set to, the name labels the generated test, and
// check holds the expectations that only this preset has.
struct PresetCase {
    int index;
    const char* name;
    std::function<void(const GlyphstormParameters&)> check;
    // Lets the test framework print a failing case by its name instead of dumping its bytes.
    friend std::ostream& operator<<(std::ostream& os, const PresetCase& c) { return os << c.name; }
};

// Joins the shared Glyphstorm fixture with the parameter interface, so each PresetCase becomes its
// own test.
class GlyphstormPresetTest : public GlyphstormTest, public ::testing::WithParamInterface<PresetCase> {};

// Every preset starts from the reset: the view zoom, the page and the
// dialog position stay, everything else goes back to its default first.
TEST_P(GlyphstormPresetTest, PresetResetsThenSetsItsRow) {
    const PresetCase& c = GetParam();
    // The first opening puts values a preset must keep (a zoom of 150, a later page, a moved
    // dialog) and changes others that the reset must put back, such as "set 20 9" and the two
    // checks. It then confirms with OK.
    ASSERT_EQ(open("set 30 150; click 82; set 20 9; click 84; check 42 0; check 40 1; move 40 50; ok"), kNoErr);
    // Writing 3 into the stored block shows, through the later expectation of 12, that the next
    // opening counts the faces again and does not keep the stored count.
    block().font_count = 3;
    // Opens again, chooses the case's preset in item 69 and confirms, so the block holds the reset
    // followed by the preset's own row.
    ASSERT_EQ(open("choose 69 " + std::to_string(c.index) + "; ok"), kNoErr);
    const GlyphstormParameters& p = block();
    EXPECT_EQ(p.preset, c.index);
    EXPECT_FLOAT_EQ(p.view_zoom, 150);
    EXPECT_EQ(p.page, 5);
    EXPECT_EQ(p.dialog_bounds_saved, 1);
    EXPECT_EQ(p.dialog_left, 40);
    EXPECT_EQ(p.dialog_top, 50);
    EXPECT_EQ(p.preview, 1);
    EXPECT_FLOAT_EQ(p.size_minimum, 1);
    EXPECT_EQ(p.add_to_current_size, 1);
    EXPECT_EQ(p.reverse_order, 0);
    EXPECT_EQ(p.font_count, 12);  // counted again
    // Runs the expectations for this preset after the shared ones for what the reset keeps and
    // what it restores.
    c.check(p);
}

// Five rows, indices 0 to 4 in the order of item 69. The last lambda names each generated test
// after its row.
INSTANTIATE_TEST_SUITE_P(
    Presets, GlyphstormPresetTest,
    ::testing::Values(
        PresetCase{0, "Reset",
                   [](const GlyphstormParameters& p) {
                       // Reset keeps the defaults: size 20, fill method 0 and no random font.
                       EXPECT_FLOAT_EQ(p.size_amount, 20);
                       EXPECT_EQ(p.fill_method, 0);
                       EXPECT_EQ(p.random_font, 0);
                   }},
        PresetCase{1, "RandomSwatchesFill", [](const GlyphstormParameters& p) { EXPECT_EQ(p.fill_method, 15); }},
        PresetCase{2, "RandomFonts", [](const GlyphstormParameters& p) { EXPECT_EQ(p.random_font, 1); }},
        PresetCase{3, "LargeText", [](const GlyphstormParameters& p) { EXPECT_FLOAT_EQ(p.size_amount, 200); }},
        PresetCase{4, "Upwards",
                   [](const GlyphstormParameters& p) {
                       // Upwards sets the shift maximum and the tracking minimum to match its
                       // amounts. This puts 200 and -500 on their limits rather than outside the
                       // default range.
                       EXPECT_FLOAT_EQ(p.size_amount, -2);
                       EXPECT_FLOAT_EQ(p.shift_amount, 200);
                       EXPECT_FLOAT_EQ(p.shift_maximum, 200);
                       EXPECT_FLOAT_EQ(p.tracking_amount, -500);
                       EXPECT_FLOAT_EQ(p.tracking_minimum, -500);
                       EXPECT_EQ(p.size_method, 1);
                       EXPECT_EQ(p.shift_method, 1);
                       EXPECT_EQ(p.tracking_method, 1);
                   }}),
    [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

// One Tumble run. The draws are handed to the host's generator in order, and check holds the
// fields those draws should produce.
struct TumbleCase {
    const char* name;
    std::vector<float> draws;
    std::function<void(const GlyphstormParameters&)> check;
    friend std::ostream& operator<<(std::ostream& os, const TumbleCase& c) { return os << c.name; }
};

class GlyphstormTumbleTest : public GlyphstormTest, public ::testing::WithParamInterface<TumbleCase> {};

// Tumble through the dialog with Preview off, so that the only draws are
// Tumble's; the limits, add-to-current flags and Preview stay as set.
TEST_P(GlyphstormTumbleTest, TumbleDrawsInOrder) {
    const TumbleCase& c = GetParam();
    // "check 3 0" turns Preview off, "set 21 700" sets the size maximum to 700 and "check 43 0"
    // clears add-to-current shift. The expectations below require all three to survive Tumble
    // unchanged.
    ASSERT_EQ(open("check 3 0; click 82; set 21 700; click 84; check 43 0; ok"), kNoErr);
    // A stored font count of 0 shows, through the later 12, that the opening recounts the host's
    // faces.
    block().font_count = 0;
    // The script is loaded and the counter is then zeroed, so the count read after Tumble covers
    // only Tumble's own draws.
    host.random().script(c.draws);
    host.random().reset_count();
    ASSERT_EQ(open("click Tumble; ok"), kNoErr);
    // Tumble must use exactly the scripted values, no more and no fewer. A missing or extra draw
    // fails here before any field is checked.
    EXPECT_EQ(host.random().draws(), static_cast<std::int64_t>(c.draws.size()));
    const GlyphstormParameters& p = block();
    EXPECT_EQ(p.preview, 0);
    EXPECT_FLOAT_EQ(p.size_maximum, 700);
    EXPECT_EQ(p.add_to_current_shift, 0);
    EXPECT_EQ(p.add_to_current_size, 1);
    EXPECT_EQ(p.font_count, 12);
    c.check(p);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, GlyphstormTumbleTest,
    ::testing::Values(
        TumbleCase{"NoTestPasses",
                   // Each threshold met exactly fails: 80, 50, 50, 70, 70, 70, 70, 70, 70, 90, 70, 70, 85, 80, 80.
                   {0.4f, 0.8f, 0.5f, 0.5f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.9f, 0.7f, 0.7f, 0.85f, 0.8f, 0.8f},
                   [](const GlyphstormParameters& p) {
                       // Every field is still at its default. The first draw of 0.4 gives size 20,
                       // the default, in the same way that 0.5 gives 25 in the next case.
                       EXPECT_FLOAT_EQ(p.size_amount, 20);
                       EXPECT_FLOAT_EQ(p.shift_amount, 0);
                       EXPECT_FLOAT_EQ(p.tracking_amount, 0);
                       EXPECT_EQ(p.size_method, 1);
                       EXPECT_EQ(p.shift_method, 1);
                       EXPECT_EQ(p.tracking_method, 1);
                       EXPECT_EQ(p.horizontal_scaling_method, 0);
                       EXPECT_EQ(p.vertical_scaling_method, 0);
                       EXPECT_EQ(p.reverse_order, 0);
                       EXPECT_EQ(p.random_font, 0);
                       EXPECT_EQ(p.pulse, 10);
                       EXPECT_EQ(p.fill_method + p.stroke_method + p.width_method + p.opacity_method, 0);
                       EXPECT_FLOAT_EQ(p.fill_amount_4, 1);
                       EXPECT_FLOAT_EQ(p.stroke_amount_1, 1);
                   }},
        TumbleCase{"EveryTestPasses",
                   {0.5f,                                // size 25
                    0.81f, 0.25f,                        // size -5
                    0.51f, 0.75f, 0.25f,                 // shift 45 - 15
                    0.51f, 0.2f, 0.4f,                   // tracking 27 - 54
                    0.71f, 0.99f,                        // horizontal method 9
                    0.71f, 0.35f,                        // vertical method 3
                    0.71f, 0.99f,                        // size method 10
                    0.71f, 0.5f,                         // shift method 5
                    0.71f, 0.0f,                         // tracking method 0
                    0.71f,                               // reverse order
                    0.91f,                               // random font
                    0.71f, 0.5f,                         // pulse 7
                    0.71f, 0.99f, 0.5f, 0.25f, 0.25f, 0.5f, 0.0f, 0.0f, 0.1f, 0.2f,  // fill 15; 25, -25, 0, -10
                    0.86f, 0.5f, 0.75f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,    // stroke 8; 25, 0, 0, 0
                    0.81f, 0.99f, 0.5f, 0.25f,           // width method 14, amount 2.5
                    0.81f, 0.2f, 0.25f, 0.75f},          // opacity method 3, amount -5
                   [](const GlyphstormParameters& p) {
                       // Each amount is the difference of its drawn parts, as the draw comments
                       // list them: size 25 then -5 leaves -5, shift 45 - 15 = 30, and tracking 27
                       // - 54 = -27.
                       EXPECT_FLOAT_EQ(p.size_amount, -5);
                       EXPECT_FLOAT_EQ(p.shift_amount, 30);
                       EXPECT_FLOAT_EQ(p.tracking_amount, -27);
                       EXPECT_EQ(p.horizontal_scaling_method, 9);
                       EXPECT_EQ(p.vertical_scaling_method, 3);
                       EXPECT_EQ(p.size_method, 10);
                       EXPECT_EQ(p.shift_method, 5);
                       EXPECT_EQ(p.tracking_method, 0);
                       EXPECT_EQ(p.reverse_order, 1);
                       EXPECT_EQ(p.random_font, 1);
                       EXPECT_EQ(p.pulse, 7);
                       // A fill method of 15 is written together with four fill amounts: 25, -25,
                       // 0 and -10 from the draws 0.5, 0.25, 0.5 and 0.2.
                       EXPECT_EQ(p.fill_method, 15);
                       EXPECT_FLOAT_EQ(p.fill_amount_1, 25);
                       EXPECT_FLOAT_EQ(p.fill_amount_2, -25);
                       EXPECT_FLOAT_EQ(p.fill_amount_3, 0);
                       EXPECT_FLOAT_EQ(p.fill_amount_4, -10);
                       EXPECT_EQ(p.stroke_method, 8);
                       EXPECT_FLOAT_EQ(p.stroke_amount_1, 25);
                       EXPECT_FLOAT_EQ(p.stroke_amount_4, 0);
                       EXPECT_EQ(p.width_method, 14);
                       // The width amount 2.5 comes from a draw of 0.25 following method 14. This
                       // is a fractional value, unlike the whole-number amounts of the other
                       // attributes.
                       EXPECT_FLOAT_EQ(p.width_amount, 2.5f);
                       EXPECT_EQ(p.opacity_method, 3);
                       EXPECT_FLOAT_EQ(p.opacity_amount, -5);
                   }},
        // A pulse draw of 0 writes 0; the pulse item holds 1 to 100, so the
        // page re-show after Tumble reads 1 back.
        TumbleCase{"PulseZeroComesBackAsOne",
                   {0.4f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.71f, 0.0f, 0.0f, 0.0f, 0.0f,
                    0.0f},
                   [](const GlyphstormParameters& p) { EXPECT_EQ(p.pulse, 1); }}),
    [](const ::testing::TestParamInfo<TumbleCase>& info) { return std::string(info.param.name); });

// Cancel after previews, presets, Tumble, page changes and a move puts the
// whole block back word for word, the dialog position included; only the
// preview flag is cleared, as the previews are undone.
TEST_F(GlyphstormTest, CancelRestoresEveryField) {
    // Four selected characters give the previews something to change, so preview_flag ends at 1.
    selected_text(4);
    // The first opening makes changes with previews on and confirms, leaving a block that the
    // second opening must restore exactly.
    ASSERT_EQ(open("set 4 30; click 83; choose 65 7; set 10 20; move 30 30; ok"), kNoErr);
    GlyphstormParameters before = block();
    ASSERT_EQ(before.preview_flag, 1);
    // Cancel clears the preview flag as it undoes the previews, so the expected copy has it
    // cleared as well.
    before.preview_flag = 0;
    // The second opening covers a preset, Tumble, page changes, a limit, Preview off, a checkbox,
    // zoom and a move before cancelling.
    EXPECT_EQ(open("choose 69 4; click Tumble; click 82; set 22 -50; check 3 0; click 84; check 41 1; "
                   "set 30 250; move 80 90; cancel"),
              kCanceledErr);
    // Reading both blocks as 32-bit words compares all glyphstorm_field::count fields bit for bit.
    // Floats are compared by their stored words, not by value.
    const auto* want = reinterpret_cast<const std::int32_t*>(&before);
    const auto* got = reinterpret_cast<const std::int32_t*>(&block());
    // The message names the field index, so a failure points to the word that changed.
    for (int i = 0; i < glyphstorm_field::count; ++i) EXPECT_EQ(got[i], want[i]) << "field " << i;
}

}  // namespace
}  // namespace kestrel::test
