// tapestry_parameters_test.cpp: the block as first use makes it, every
// preset (values set, values kept), and "Tumble" as exact draw lists with
// its strict comparisons.
#include <ostream>
#include <string>
#include <vector>

#include "tests/tapestry/tapestry_test_support.hpp"

namespace kestrel::test {
namespace {

using TapestryParametersTest = TapestryTest;

// The block as the defaults (and " Reset") leave the values that presets
// and Tumble write.
TapestryParameters reset_block() {
    // Value-initialised, so every field not written here is 0, among them layout, rotation, fill
    // and the saved dialog position.
    TapestryParameters p{};
    p.copies = 25;
    p.scale_horizontal_low = p.scale_horizontal = p.scale_vertical_low = p.scale_vertical = 100;
    p.midpoint_horizontal = p.midpoint_vertical = 50;
    p.scale_edge = p.scale_center = p.fill_edge = p.fill_center = p.width_edge = p.width_center = 100;
    p.opacity_edge = p.opacity_center = p.rotation_edge = p.rotation_center = 100;
    p.scale_rotation_random = p.selected_center = p.delete_original = p.preview = 1;
    p.page = 1;
    p.view_zoom = 100;
    return p;
}

// The first confirm writes the block; it is compared with the reset block after clearing what
// depends on the dialog's window.
TEST_F(TapestryParametersTest, FirstUseWritesTheDefaults) {
    confirm_without_preview();
    TapestryParameters expected = reset_block();
    expected.preview = 0;  // unticked by the script
    TapestryParameters got = block();
    // The dialog saved its position at every apply.
    EXPECT_EQ(got.dialog_bounds_saved, 1);
    // The saved position depends on where the window opened, so it is zeroed to match
    // reset_block's zeros.
    got.dialog_left = got.dialog_top = got.dialog_right = got.dialog_bottom = 0;
    got.dialog_bounds_saved = 0;
    expect_block(got, expected);
}

struct PresetCase {
    int32_t id;
    // A capture-free lambda, converted to a plain function pointer, writes the preset's own fields
    // over the reset.
    void (*set)(TapestryParameters&);
};

class TapestryPresetTest : public TapestryParametersTest, public ::testing::WithParamInterface<PresetCase> {};

// Every preset starts from a reset: what the dialog changed before it is
// undone, except page, view zoom and position.
TEST_P(TapestryPresetTest, PresetIsTheResetPlusItsFields) {
    const PresetCase& c = GetParam();
    // The script moves the dialog and changes several items before choosing the preset; of those
    // changes only the page (3), the view zoom (50) and the position (40, 30) are expected to
    // survive.
    ASSERT_EQ(open("move 40 30; set 23 50; click 103; check 34 1; check 46 1; check 3 0; click 101; set 11 20; "
                   "click 102; set 13 7; choose 62 " + std::to_string(c.id) + "; ok"),
              kNoErr);
    TapestryParameters expected = reset_block();
    c.set(expected);
    // The chosen preset's id is stored in the block as well.
    expected.preset = c.id;
    expected.page = 3;
    expected.view_zoom = 50;
    TapestryParameters got = block();
    EXPECT_EQ(got.dialog_left, 40);
    EXPECT_EQ(got.dialog_top, 30);
    // The preview the preset's refresh made is the art of these settings.
    EXPECT_EQ(got.preview_flag, 1);
    got.preview_flag = 0;
    // Right and bottom depend on the window's size, and left and top were already checked, so all
    // four are cleared.
    got.dialog_left = got.dialog_top = got.dialog_right = got.dialog_bottom = 0;
    got.dialog_bounds_saved = 0;
    // The midpoints of " To the left " and " Cornered " come back from
    // items that keep them in 10 to 90.
    if (expected.midpoint_horizontal < 10) expected.midpoint_horizontal = 10;
    if (expected.midpoint_vertical < 10) expected.midpoint_vertical = 10;
    expect_block(got, expected, "preset " + std::to_string(c.id));
}

// Each lambda lists only the fields its preset moves off the reset; preset 0 moves none, so
// choosing it is a plain reset.
INSTANTIATE_TEST_SUITE_P(
    Presets, TapestryPresetTest,
    ::testing::Values(
        PresetCase{0, [](TapestryParameters&) {}},
        PresetCase{1, [](TapestryParameters& p) { p.copies = 500; }},
        PresetCase{2, [](TapestryParameters& p) { p.copies = 200; p.scale_edge = 2; }},
        PresetCase{3, [](TapestryParameters& p) { p.copies = 200; p.scale_center = 2; }},
        PresetCase{4, [](TapestryParameters& p) { p.copies = 200; p.scale_edge = 2; p.midpoint_horizontal = 2; }},
        PresetCase{5, [](TapestryParameters& p) { p.copies = 200; p.scale_edge = 2; p.fill_edge = 2; }},
        PresetCase{6, [](TapestryParameters& p) { p.copies = 500; p.layout = 3; }},
        PresetCase{7, [](TapestryParameters& p) { p.copies = 500; p.layout = 3; p.fill_edge = 2; }},
        PresetCase{8, [](TapestryParameters& p) { p.copies = 500; p.layout = 22; }},
        PresetCase{9, [](TapestryParameters& p) { p.copies = 500; p.fill = 1; }},
        PresetCase{10, [](TapestryParameters& p) {
                       p.copies = 500;
                       p.scale_horizontal_low = p.scale_vertical_low = 2;
                       p.fill = 1;
                   }},
        PresetCase{11, [](TapestryParameters& p) {
                       p.copies = 200;
                       p.scale_edge = 2;
                       p.midpoint_horizontal = p.midpoint_vertical = 2;
                   }},
        PresetCase{12, [](TapestryParameters& p) { p.copies = 200; p.rotation = 360; }},
        PresetCase{13, [](TapestryParameters& p) { p.copies = 200; p.layer = 1; }},
        PresetCase{14, [](TapestryParameters& p) { p.copies = 100; p.warp = 1; }},
        PresetCase{15, [](TapestryParameters& p) { p.copies = 500; p.layout = 8; }},
        PresetCase{16, [](TapestryParameters& p) {
                       p.copies = 500;
                       p.layout = 8;
                       p.scale_edge = 2;
                       p.scale_center = 200;
                   }},
        PresetCase{17, [](TapestryParameters& p) { p.copies = 500; p.layout = 23; p.fill = 1; }},
        PresetCase{18, [](TapestryParameters& p) { p.basic_pattern = 1; p.fill = 1; }},
        PresetCase{19, [](TapestryParameters& p) { p.basic_pattern = p.drop_shadow = p.fill = 1; }}),
    [](const auto& info) { return "id_" + std::to_string(info.param.id); });

// Tumble with every draw given, through its button with Preview off; the
// fields it leaves at their reset value are not listed. The flags, the
// preset and the page stay as they were.
struct TumbleCase {
    // The name prints on failure; draws is the exact script; set writes the fields those draws
    // move off their reset.
    const char* name;
    std::vector<float> draws;
    void (*set)(TapestryParameters&);
    friend std::ostream& operator<<(std::ostream& os, const TumbleCase& c) { return os << c.name; }
};

class TapestryTumbleTest : public TapestryParametersTest, public ::testing::WithParamInterface<TumbleCase> {};

// Twenty draws for the gradients that fail both tests.
std::vector<float> gradients_untouched() { return std::vector<float>(20, 0.1f); }

// a is taken by value, so the caller's list is untouched and the joined copy is returned.
std::vector<float> concat(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_P(TapestryTumbleTest, TumbleMakesExactlyItsDraws) {
    const TumbleCase& c = GetParam();
    // Nothing selected: the previews draw only the run's two draws each.
    confirm_without_preview();
    TapestryParameters& p = block();
    // Set away from the reset before Tumble: fill, drop_shadow, preset and page must survive it,
    // copies and layout must be overwritten.
    p.fill = 1;
    p.drop_shadow = 1;
    p.preset = 7;
    p.page = 2;
    p.layout = 9;
    p.copies = 3;
    // Snapshot before Tumble; the expectation starts from it, so every field Tumble leaves alone
    // must still match.
    const TapestryParameters before = p;
    host.random().script(c.draws);
    // The count is cleared after the confirm's previews, so only Tumble's draws are counted.
    host.random().reset_count();
    // Preview stays off, so Tumble alone draws.
    ASSERT_EQ(open("click 61; ok"), kNoErr);
    // Equal to the script's length: Tumble used every scripted draw and no more.
    EXPECT_EQ(host.random().draws(), static_cast<std::int64_t>(c.draws.size()));
    // Tumble resets these fields; the row's set then writes only the values its draws move.
    TapestryParameters expected = before;
    expected.copies = 25;
    expected.layout = 0;
    expected.scale_horizontal_low = expected.scale_horizontal = expected.scale_vertical_low =
        expected.scale_vertical = 100;
    expected.rotation_low = expected.rotation = 0;
    expected.midpoint_horizontal = expected.midpoint_vertical = 50;
    expected.scale_edge = expected.scale_center = expected.fill_edge = expected.fill_center = 100;
    expected.width_edge = expected.width_center = expected.opacity_edge = expected.opacity_center = 100;
    expected.rotation_edge = expected.rotation_center = 100;
    // Preview stays off, so no preview flag is left set.
    expected.preview_flag = 0;
    c.set(expected);
    expect_block(block(), expected, c.name);
}

// Draw counts per row: nine then twenty gives 29; 22 then ten groups of four gives 62, and the ten
// gradient fields (edge and centre of scale, fill, width, opacity, rotation) all end at 65; 13
// then 18 gives 31; ten then twenty gives 30. The last row's 0.999999 leaves layout at 23, the
// highest code, not a 24th.
INSTANTIATE_TEST_SUITE_P(
    Draws, TapestryTumbleTest,
    ::testing::Values(
        TumbleCase{"every test fails: 29 draws; copies 0, held at 1 by its item",
                   concat({0.01f, 0.7f, 0.95f, 0.7f, 0.5f, 0.5f, 0.7f, 0.9f, 0.8f}, gradients_untouched()),
                   [](TapestryParameters& p) { p.copies = 1; }},
        TumbleCase{"every test passes: 62 draws",
                   concat({0.5f, 0.71f, 0.5f, 0.96f, 0.25f, 0.71f, 0.99999f, 0.51f, 0.5f, 0.5f, 0.51f, 0.25f, 0.25f,
                           0.71f, 0.5f, 0.25f, 0.91f, 0.25f, 0.5f, 0.81f, 0.5f, 0.25f},
                          [] {
                              std::vector<float> d;
                              for (int i = 0; i < 10; ++i) d.insert(d.end(), {0.8f, 0.5f, 0.96f, 0.5f});
                              return d;
                          }()),
                   [](TapestryParameters& p) {
                       p.copies = 100;
                       p.layout = 23;
                       p.scale_horizontal_low = 50;
                       p.scale_horizontal = 60;
                       p.scale_vertical_low = 25;
                       p.scale_vertical = 30;
                       p.rotation_low = 90;
                       p.rotation = 140;
                       p.midpoint_horizontal = 50;
                       p.midpoint_vertical = 30;
                       p.scale_edge = p.scale_center = p.fill_edge = p.fill_center = p.width_edge = 65;
                       p.width_center = p.opacity_edge = p.opacity_center = p.rotation_edge = p.rotation_center = 65;
                   }},
        TumbleCase{"the second copies test and a gradient's first test alone",
                   concat({0.5f, 0.8f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.75f, 0.3f, 0.1f},
                          std::vector<float>(18, 0.1f)),
                   [](TapestryParameters& p) {
                       // Only the copies and the first gradient pass their tests here; every other
                       // field keeps its reset.
                       p.copies = 20;
                       p.scale_edge = 30;
                   }},
        TumbleCase{"a layout draw just below 1 stays at 23",
                   concat({0.1f, 0.1f, 0.1f, 0.8f, 0.999999f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, gradients_untouched()),
                   [](TapestryParameters& p) {
                       p.copies = 7;
                       p.layout = 23;
                   }}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace kestrel::test
