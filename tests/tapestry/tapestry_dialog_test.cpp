// tapestry_dialog_test.cpp: the four-page settings dialog played by
// scripts: what it shows at opening, the page buttons, the enable rules, a
// preset written into the items, the drag buttons (two of them by the angle
// to the view's centre), view zoom, Shuffle, and Cancel after many changes.
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>

#include "tests/tapestry/tapestry_test_support.hpp"

namespace kestrel::test {
namespace {

// Fixes the view so the drag cases can give exact expected numbers.
class TapestryDialogTest : public TapestryTest {
protected:
    void SetUp() override {
        TapestryTest::SetUp();
        // The view shows the page at 100 percent, its centre at (300, 400).
        host::DocumentView& view = host.document().view(0);
        // A 600 by 800 pixel view at zoom 1 centred on (300, 400) spans 0 to 600 by 0 to 800, so
        // its centre is at the middle of the drag area.
        view.centre = Geom::Point(300, 400);
        view.zoom = 1;
        view.width_px = 600;
        view.height_px = 800;
    }
};

// Items of each page.
const std::vector<int> kTextureItems = {4, 5, 6, 7, 8, 9, 10, 70, 71, 72, 73, 110, 111, 112, 113, 114, 115, 116};
// Item ids of the Type, Density and Settings pages, in the order the visibility loops check them.
const std::vector<int> kTypeItems = {63, 11, 12, 74, 117, 118};
const std::vector<int> kDensityItems = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 75, 76, 77, 78, 79, 119, 120, 121, 122};
const std::vector<int> kSettingsItems = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                                         41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
// Items on every page.
const std::vector<int> kFixedItems = {1, 2, 3, 23, 60, 61, 62, 100, 101, 102, 103, 104, 105, 106, 107};

TEST_F(TapestryDialogTest, OpensOnTheTexturePageWithTheDefaultsAndPreviewsAtOnce) {
    selected_rect(95, 95, 10, 10);
    host.dialogs().set_state_recording(true);
    // The art count is taken before opening, so that after Cancel it must match exactly.
    const std::size_t art = host.document().art_count();
    EXPECT_EQ(open("cancel"), kCanceledErr);

    EXPECT_EQ(host.dialogs().shown().back().caption, "Tapestry / Texture plug-in");
    const auto& opened = host.dialogs().recorded_states().front();
    // The dialog's bounds give a width of 490 and a height of 260.
    EXPECT_EQ(opened["bounds"][2].get<int>() - opened["bounds"][0].get<int>(), 490);
    EXPECT_EQ(opened["bounds"][3].get<int>() - opened["bounds"][1].get<int>(), 260);
    // Defaults of items 4 to 10, indexed by id - 4: item 4 is 25, items 9 and 10 are 0.
    const double values[] = {25, 100, 100, 100, 100, 0, 0};
    for (int id = 4; id <= 10; ++id) EXPECT_EQ(item_state(opened, id)["value"], values[id - 4]) << id;
    EXPECT_EQ(item_state(opened, 4)["max"], 3000);
    EXPECT_EQ(item_state(opened, 9)["min"], -360);
    EXPECT_EQ(item_state(opened, 11)["min"], 10);
    EXPECT_EQ(item_state(opened, 5)["precision"], 2);
    // Item 23 is the view zoom in percent; 100 matches the view's zoom of 1.
    EXPECT_EQ(item_state(opened, 23)["value"], 100.0);
    for (int id : {3, 30, 31, 33}) EXPECT_EQ(item_state(opened, id)["value"], true) << id;
    for (int id : {32, 34, 35, 36, 37, 38, 39, 40, 41, 46, 47, 48, 49, 50}) {
        EXPECT_EQ(item_state(opened, id)["value"], false) << id;
    }
    EXPECT_EQ(item_state(opened, 1)["enabled"], false);
    EXPECT_EQ(item_state(opened, 34)["text"], "Fill [R]");
    EXPECT_EQ(item_state(opened, 73)["text"], "Rotation (o)");

    const auto layouts = item_state(opened, 63);
    // The layout list has 24 entries, and each entry's id equals its index, as entry 23 shows.
    ASSERT_EQ(layouts["entries"].size(), 24u);
    EXPECT_EQ(layouts["entries"][0]["text"], " Fill Density - total region");
    EXPECT_EQ(layouts["entries"][8]["text"], " Framed ");
    EXPECT_EQ(layouts["entries"][23]["text"], " Starburst");
    EXPECT_EQ(layouts["entries"][23]["id"], 23);
    EXPECT_EQ(layouts["selected"], 0);
    const auto presets = item_state(opened, 62);
    // The preset list has 20 entries; entry 0 is Reset and is the one selected at opening.
    ASSERT_EQ(presets["entries"].size(), 20u);
    EXPECT_EQ(presets["entries"][0]["text"], " Reset");
    EXPECT_EQ(presets["entries"][16]["text"], " Framed again");
    EXPECT_EQ(presets["entries"][19]["text"], " Shadow pattern");
    EXPECT_EQ(presets["selected"], 0);

    for (int id : kTextureItems) EXPECT_EQ(item_state(opened, id)["visible"], true) << id;
    for (const auto* page : {&kTypeItems, &kDensityItems, &kSettingsItems}) {
        for (int id : *page) EXPECT_EQ(item_state(opened, id)["visible"], false) << id;
    }
    for (int id : kFixedItems) EXPECT_EQ(item_state(opened, id)["visible"], true) << id;
    // Font 5 marks the caption of the current page: 104 for the texture page.
    for (int caption : {104, 105, 106, 107}) EXPECT_EQ(item_state(opened, caption)["font"], caption == 104 ? 5 : 0);
    // The shadow options wait for "Drop shadow"; the low boxes are live.
    for (int id : {42, 43, 44, 45}) EXPECT_EQ(item_state(opened, id)["enabled"], false) << id;
    for (int id : {5, 7, 9}) EXPECT_EQ(item_state(opened, id)["enabled"], true) << id;

    // 25 copies were previewed before any event, and Cancel took them away.
    EXPECT_EQ(calls("AI Art Suite/duplicate_art"), 25);
    // Cancel removed every previewed copy, and page 1 is what the block keeps.
    EXPECT_EQ(host.document().art_count(), art);
    EXPECT_EQ(block().page, 1);
}

// For each page button: the script that reaches the page, the page number stored in the block, the
// item list shown and the caption that gets font 5.
struct PageCase {
    const char* script;
    int32_t page;
    const std::vector<int>* shown;
    int caption;
};

// Parameterised over PageCase while keeping the fixed view of TapestryDialogTest.
class TapestryPageTest : public TapestryDialogTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(TapestryPageTest, PageButtonShowsItsItemsAndIsRememberedAtTheNextOpening) {
    const PageCase& c = GetParam();
    selected_rect(95, 95, 10, 10);
    // OK after the button stores the page in the block.
    ASSERT_EQ(open(std::string(c.script) + "; ok"), kNoErr);
    EXPECT_EQ(block().page, c.page);
    EXPECT_EQ(calls("AI Art Suite/duplicate_art"), 25);  // the page buttons make no preview

    // Reopening with Cancel shows which page the dialog opens on.
    host.dialogs().set_state_recording(true);
    EXPECT_EQ(open("cancel"), kCanceledErr);
    const auto& opened = host.dialogs().recorded_states().front();
    for (const auto* page : {&kTextureItems, &kTypeItems, &kDensityItems, &kSettingsItems}) {
        // Only the chosen page's items are visible; the items of the other three pages are hidden.
        for (int id : *page) EXPECT_EQ(item_state(opened, id)["visible"], page == c.shown) << id;
    }
    for (int caption : {104, 105, 106, 107}) EXPECT_EQ(item_state(opened, caption)["font"], caption == c.caption ? 5 : 0);
}

// The last case goes to the Settings page and back, so page 1 is stored by button 100 and not left
// as the default.
INSTANTIATE_TEST_SUITE_P(Buttons, TapestryPageTest,
                         ::testing::Values(PageCase{"click 101", 2, &kTypeItems, 105},
                                           PageCase{"click 102", 3, &kDensityItems, 106},
                                           PageCase{"click 103", 4, &kSettingsItems, 107},
                                           PageCase{"click 103; click 100", 1, &kTextureItems, 104}));

// The recorded states are the opening, then one after each of the five events, then OK; states[2]
// follows "check 41 1", states[3] "check 30 0", states[4] "check 41 0" and states[5] "check 30 1".
TEST_F(TapestryDialogTest, DropShadowEnablesItsOptionsAndFixedScaleDisablesTheLowBoxes) {
    host.dialogs().set_state_recording(true);
    ASSERT_EQ(open("click 103; check 41 1; check 30 0; check 41 0; check 30 1; ok"), kNoErr);
    const auto& states = host.dialogs().recorded_states();
    ASSERT_EQ(states.size(), 7u);  // opening, five events, OK
    for (int id : {42, 43, 44, 45}) EXPECT_EQ(item_state(states[2], id)["enabled"], true) << id;
    // With box 30 cleared, items 5, 7 and 9 are disabled while 6, 8 and 10 stay enabled.
    for (int id : {5, 7, 9}) EXPECT_EQ(item_state(states[3], id)["enabled"], false) << id;
    for (int id : {6, 8, 10}) EXPECT_EQ(item_state(states[3], id)["enabled"], true) << id;
    for (int id : {42, 43, 44, 45}) EXPECT_EQ(item_state(states[4], id)["enabled"], false) << id;
    for (int id : {5, 7, 9}) EXPECT_EQ(item_state(states[5], id)["enabled"], true) << id;
}

TEST_F(TapestryDialogTest, FramedPresetShowsItsLayoutAndCopiesAndKeepsThePage) {
    selected_rect(95, 95, 10, 10);
    host.dialogs().set_state_recording(true);
    // Preset 15 is chosen on the Density page (button 102).
    ASSERT_EQ(open("click 102; choose 62 15; ok"), kNoErr);
    const auto& after = host.dialogs().recorded_states().back();
    // The preset selects layout 8 (" Framed ") and 500 copies, and the Density page stays current
    // with item 13 visible.
    EXPECT_EQ(item_state(after, 63)["selected"], 8);
    EXPECT_EQ(item_state(after, 4)["value"], 500);
    EXPECT_EQ(item_state(after, 13)["visible"], true);
    EXPECT_EQ(block().layout, 8);
    EXPECT_EQ(block().copies, 500);
    EXPECT_EQ(block().page, 3);
    // The opening preview and the preset's: 25 and 500 copies.
    EXPECT_EQ(calls("AI Art Suite/duplicate_art"), 25 + 500);
}

TEST_F(TapestryDialogTest, ShuffleDrawsTheSamePatternAnew) {
    selected_rect(95, 95, 10, 10);
    // Two Shuffle clicks after the opening preview make three previews in all.
    ASSERT_EQ(open("click 60; click 60; ok"), kNoErr);
    // Three previews of 25 copies, each with the run's two draws and one
    // u, v, w a pass; only the last one's art is left.
    EXPECT_EQ(calls("AI Art Suite/duplicate_art"), 3 * 25);
    // Each preview draws 2 + 3 × 25 = 77 values, so three previews make 231.
    EXPECT_EQ(host.random().draws(), 3 * (2 + 3 * 25));
    // The selected rectangle plus the 25 copies of the last preview.
    EXPECT_EQ(layer_art().size(), 1u + 25u);
}

struct DragCase {
    const char* script;
    // Reads from the block the field that the drag button sets.
    std::function<double(const TapestryParameters&)> field;
    double value;
};

class TapestryDragTest : public TapestryDialogTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(TapestryDragTest, DragButtonSetsItsFieldFromThePointer) {
    const DragCase& c = GetParam();
    selected_rect(95, 95, 10, 10);
    ASSERT_EQ(open(std::string(c.script) + "; ok"), kNoErr);
    // Checked to float precision after OK.
    EXPECT_NEAR(c.field(block()), c.value, 1e-3) << c.script;
    // Every track, with or without the button down, previews again.
    EXPECT_EQ(host.document().redraw_count(), 2);
}

// A plain function for the copy cases; the other cases use lambdas.
double copies(const TapestryParameters& p) { return p.copies; }

// In the expected values, copies rise by one per 5 pixels of x (100 gives 21, -10 gives -1, held
// at 1); the rotation buttons take the angle of centre minus pointer, so (300, 800) gives
// atan2(-400, 0) = -90 degrees. Tests are named by their index.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TapestryDragTest,
    ::testing::Values(
        DragCase{"drag 110 100 0", copies, 21},
        DragCase{"drag 110 -10 0", copies, 1},  // -1, held at 1 by the item
        DragCase{"hover 110", copies, 25},
        DragCase{"drag 111 60 0", [](const TapestryParameters& p) { return p.scale_horizontal_low; }, 20},
        DragCase{"drag 112 300 0", [](const TapestryParameters& p) { return p.scale_horizontal; }, 100},
        DragCase{"drag 113 0 150", [](const TapestryParameters& p) { return p.scale_vertical_low; }, 50},
        DragCase{"drag 114 0 300", [](const TapestryParameters& p) { return p.scale_vertical; }, 100},
        // The angle from the pointer to the view's centre (300, 400).
        DragCase{"drag 115 300 800", [](const TapestryParameters& p) { return p.rotation_low; }, -90},
        DragCase{"drag 116 0 400", [](const TapestryParameters& p) { return p.rotation; }, 0},
        DragCase{"drag 116 600 800", [](const TapestryParameters& p) { return p.rotation; },
                 std::atan2(-400.0, -300.0) * 180 / M_PI},
        DragCase{"click 101; drag 117 250 0", [](const TapestryParameters& p) { return p.midpoint_horizontal; }, 50},
        DragCase{"click 101; drag 118 0 200", [](const TapestryParameters& p) { return p.midpoint_vertical; }, 40},
        DragCase{"click 102; drag 119 100 0", [](const TapestryParameters& p) { return p.scale_edge; }, 20},
        DragCase{"click 102; drag 120 500 0", [](const TapestryParameters& p) { return p.scale_center; }, 100},
        DragCase{"click 102; drag 121 50 0", [](const TapestryParameters& p) { return p.fill_edge; }, 10},
        DragCase{"click 102; drag 122 400 0", [](const TapestryParameters& p) { return p.fill_center; }, 80}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(TapestryDialogTest, ViewZoomZoomsTheViewWithoutPreview) {
    selected_rect(95, 95, 10, 10);
    // Item 23 at 250 percent sets view_zoom to 250, and the view's zoom becomes 2.5.
    ASSERT_EQ(open("set 23 250; ok"), kNoErr);
    EXPECT_FLOAT_EQ(block().view_zoom, 250.0f);
    EXPECT_NEAR(host.document().view(0).zoom, 2.5, 1e-6);
    // Still only the opening's 25 copies, so the zoom change made no new preview.
    EXPECT_EQ(calls("AI Art Suite/duplicate_art"), 25);
    EXPECT_EQ(block().preview_flag, 1);
}

TEST_F(TapestryDialogTest, CancelAfterSeveralPresetsRestoresAllFiftyThreeFields) {
    selected_rect(95, 95, 10, 10);
    // A first confirmed run sets the state that the later Cancel must bring back.
    ASSERT_EQ(open("move 300 200; set 4 3; ok"), kNoErr);
    TapestryParameters before = block();
    before.preview_flag = 0;  // Cancel clears it: the preview it undoes is gone
    const std::size_t art = host.document().art_count();

    // The script changes fields, presets, pages, layout and the check box, and clicks item 61
    // before Cancel.
    EXPECT_EQ(open("move 10 20; set 4 9; set 23 40; choose 62 16; choose 62 19; click 103; check 46 1; "
                   "click 101; choose 63 12; choose 62 4; click 61; cancel"),
              kCanceledErr);
    // A byte comparison of the whole block, so every field and any padding must match the
    // snapshot.
    EXPECT_EQ(std::memcmp(&before, &block(), sizeof before), 0);
    EXPECT_EQ(host.document().art_count(), art);
    // No plug-in handle stays live after the cancelled dialog.
    EXPECT_EQ(host.memory().live_plugin_handles(), 0u);
}

}  // namespace
}  // namespace kestrel::test
