// glyphstorm_dialog_test.cpp: the five-page settings dialog played by
// scripts: what it shows at opening, its popups, its pages and the page it
// reopens on, presets and Tumble shown in the items, "Shuffle", the drag
// buttons and the view zoom.
#include <ostream>
#include <set>
#include <string>

#include "tests/glyphstorm/glyphstorm_test_support.hpp"

namespace kestrel::test {
namespace {

using GlyphstormDialogTest = GlyphstormTest;

TEST_F(GlyphstormDialogTest, OpensOnTheRandomPageAndPreviewsAtOnce) {
    host::Art& text = selected_text(2);
    const auto states = states_of("cancel");
    EXPECT_EQ(host.dialogs().shown().back().caption, "Glyphstorm Plug-in");
    const auto& s = states.front();
    EXPECT_EQ(s["items"].size(), 78u);
    EXPECT_EQ(s["bounds"][2].get<int>() - s["bounds"][0].get<int>(), 500);
    EXPECT_EQ(s["bounds"][3].get<int>() - s["bounds"][1].get<int>(), 280);
    int shared = 0;
    std::set<std::string> texts;
    for (const auto& item : s["items"]) {
        if (item["id"] == 75) {
            ++shared;
            texts.insert(item["text"].get<std::string>());
        }
    }
    EXPECT_EQ(shared, 2);
    EXPECT_EQ(texts, (std::set<std::string>{"Shuffle", "Tumble"}));

    const auto presets = item_state(s, 69);
    ASSERT_EQ(presets["entries"].size(), 5u);
    EXPECT_EQ(presets["entries"][0]["text"], " Reset");
    EXPECT_EQ(presets["entries"][4]["text"], " Upwards");
    const auto size = item_state(s, 60);
    ASSERT_EQ(size["entries"].size(), 11u);
    EXPECT_EQ(size["entries"][1]["text"], " Font size - random < ");
    EXPECT_EQ(size["entries"][10]["id"], 10);
    EXPECT_EQ(size["selected"], 1);
    EXPECT_EQ(item_state(s, 62)["entries"][0]["text"], " Tracking - ignore");
    EXPECT_EQ(item_state(s, 63)["entries"].size(), 10u);
    EXPECT_EQ(item_state(s, 64)["entries"][2]["text"], " Scaling (V) - as set");
    EXPECT_EQ(item_state(s, 63)["selected"], 0);
    EXPECT_EQ(item_state(s, 65)["entries"].size(), 16u);
    EXPECT_EQ(item_state(s, 66)["entries"][5]["text"], " Swap Around");
    EXPECT_EQ(item_state(s, 67)["entries"][9]["text"], " Random width  <= entered");
    EXPECT_EQ(item_state(s, 68)["entries"].size(), 15u);

    EXPECT_EQ(item_state(s, 4)["value"], 20.0);
    EXPECT_EQ(item_state(s, 4)["min"], -500.0);
    EXPECT_EQ(item_state(s, 4)["precision"], 2);
    EXPECT_EQ(item_state(s, 7)["max"], 1500.0);
    EXPECT_EQ(item_state(s, 9)["value"], 10);
    EXPECT_EQ(item_state(s, 9)["max"], 100);
    EXPECT_EQ(item_state(s, 19)["min"], -100.0);
    EXPECT_EQ(item_state(s, 30)["value"], 100.0);
    EXPECT_EQ(item_state(s, 41)["text"], "Random font");
    EXPECT_EQ(item_state(s, 85)["font"], 5);
    EXPECT_EQ(item_state(s, 86)["font"], 0);
    for (int id : {4, 60, 8, 64, 120, 124, 3, 30, 69, 75, 80, 84, 85, 89}) EXPECT_TRUE(visible(s, id)) << id;
    for (int id : {9, 100, 20, 29, 101, 10, 19, 65, 68, 125, 132, 42, 41}) EXPECT_FALSE(visible(s, id)) << id;

    // The preview at opening drew three times per character (size, shift
    // and tracking at code 1); Cancel took it away.
    EXPECT_EQ(host.random().draws(), 6);
    EXPECT_EQ(sizes(text), std::vector<double>(2, 12.0));
}

struct PageCase {
    int button;
    std::vector<int> shown;
    std::vector<int> hidden;
    friend std::ostream& operator<<(std::ostream& os, const PageCase& c) { return os << "button " << c.button; }
};

class GlyphstormPageTest : public GlyphstormDialogTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(GlyphstormPageTest, PageButtonShowsItsItemsOnly) {
    const PageCase& c = GetParam();
    const auto states = states_of("click " + std::to_string(c.button) + "; ok");
    const auto& s = states.at(1);
    for (int id : c.shown) EXPECT_TRUE(visible(s, id)) << id;
    for (int id : c.hidden) EXPECT_FALSE(visible(s, id)) << id;
    for (int caption = 85; caption <= 89; ++caption) {
        EXPECT_EQ(item_state(s, caption)["font"], caption - 85 == c.button - 80 ? 5 : 0) << caption;
    }
    EXPECT_EQ(block().page, c.button - 79);
}

INSTANTIATE_TEST_SUITE_P(Pages, GlyphstormPageTest,
                         ::testing::Values(PageCase{80, {4, 60, 5, 61, 6, 62, 7, 63, 8, 64, 120, 124}, {9, 20, 10, 42}},
                                           PageCase{81, {9, 100}, {4, 60, 20, 101, 10, 42}},
                                           PageCase{82, {20, 25, 29, 101, 105}, {4, 9, 100, 10, 42}},
                                           PageCase{83, {65, 66, 18, 67, 19, 68, 10, 17, 125, 132}, {4, 9, 20, 42}},
                                           PageCase{84, {42, 43, 44, 45, 46, 40, 41}, {4, 9, 20, 10, 65}}));

// The page survives in the block: the dialog reopens on "Limits".
TEST_F(GlyphstormDialogTest, ReopensOnTheLastPage) {
    ASSERT_EQ(open("click 82; ok"), kNoErr);
    const auto states = states_of("ok");
    const auto& s = states.front();
    EXPECT_EQ(item_state(s, 87)["font"], 5);
    EXPECT_EQ(item_state(s, 85)["font"], 0);
    EXPECT_TRUE(visible(s, 20));
    EXPECT_FALSE(visible(s, 4));
}

TEST_F(GlyphstormDialogTest, UpwardsShowsItsLimitsAndThePreviewUsesThem) {
    host::Art& text = selected_text(1);
    // " Upwards", then the shift "as set" (200) and the other methods off.
    const auto states = states_of("click 82; choose 69 4; click 80; choose 61 2; choose 60 0; choose 62 0; ok");
    const auto& s = states.back();
    EXPECT_EQ(item_state(s, 23)["value"], 200.0);
    EXPECT_EQ(item_state(s, 24)["value"], -500.0);
    EXPECT_EQ(item_state(s, 5)["value"], 200.0);
    EXPECT_EQ(block().shift_maximum, 200.0f);
    // The Go keeps the last preview, whose shift the widened limit let through.
    go_with_draws({});
    EXPECT_FLOAT_EQ(at(text, 0).style.baseline_shift, 200);
    EXPECT_EQ(host.random().draws(), 0);
}

// Tumble with Preview off changes the block and the items and makes no
// preview: its own draws are the only ones.
TEST_F(GlyphstormDialogTest, TumbleWithPreviewOffMakesNoPreview) {
    confirm_without_preview();
    host::Art& text = selected_text(2);
    host.random().script({0.9f});  // size amount 45, then seeded draws
    host.random().reset_count();
    const auto states = states_of("click Tumble; ok");
    EXPECT_GE(host.random().draws(), 16);
    EXPECT_LE(host.random().draws(), 51);
    EXPECT_EQ(calls("AI Text Stream Suite/set_char_style"), 0);
    EXPECT_EQ(sizes(text), std::vector<double>(2, 12.0));
    EXPECT_EQ(item_state(states.back(), 4)["value"].get<double>(), static_cast<double>(block().size_amount));
}

// "Shuffle" regenerates with fresh draws and changes no item; with Preview
// off it does nothing.
TEST_F(GlyphstormDialogTest, ShuffleDrawsAnewOnlyWithPreview) {
    selected_text(2);
    ASSERT_EQ(open("click Shuffle; click Shuffle; ok"), kNoErr);
    EXPECT_EQ(host.random().draws(), 18);  // three previews of two characters, three draws each
    const GlyphstormParameters settled = block();
    host.random().reset_count();
    ASSERT_EQ(open("check 3 0; click Shuffle; ok"), kNoErr);
    EXPECT_EQ(host.random().draws(), 6);  // the opening's preview only
    EXPECT_EQ(block().size_amount, settled.size_amount);
    EXPECT_EQ(block().size_method, settled.size_method);
}

struct DragCase {
    int button;
    double x, y;
    int item;
    double value;
    friend std::ostream& operator<<(std::ostream& os, const DragCase& c) { return os << "button " << c.button; }
};

class GlyphstormDragTest : public GlyphstormDialogTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(GlyphstormDragTest, DragSetsTheAmountAndPreviews) {
    const DragCase& c = GetParam();
    selected_text(1);
    const int page = c.button >= 125 ? 83 : 80;
    const auto states = states_of("click " + std::to_string(page) + "; drag " + std::to_string(c.button) + " " +
                                  std::to_string(c.x) + " " + std::to_string(c.y) + "; ok");
    EXPECT_NEAR(item_state(states.back(), c.item)["value"].get<double>(), c.value, 1e-3);
    // The opening's preview and the drag's.
    EXPECT_EQ(host.random().draws(), 6);
}

INSTANTIATE_TEST_SUITE_P(Drags, GlyphstormDragTest,
                         ::testing::Values(DragCase{120, 150, 0, 4, 50}, DragCase{121, 0, 300, 5, 100},
                                           DragCase{122, 50, 0, 6, -50}, DragCase{123, 70, 0, 7, 70},
                                           DragCase{124, 0, 80, 8, 80}, DragCase{125, 150, 0, 10, 20},
                                           DragCase{132, 300, 0, 17, 70}));

TEST_F(GlyphstormDialogTest, DraggedSizeAmountReachesTheBlock) {
    ASSERT_EQ(open("drag 120 150 0; ok"), kNoErr);
    EXPECT_FLOAT_EQ(block().size_amount, 50);
}

// The view zoom zooms the document view and leaves the preview alone.
TEST_F(GlyphstormDialogTest, ViewZoomDoesNotRegenerate) {
    selected_text(2);
    ASSERT_EQ(open("set 30 250; ok"), kNoErr);
    EXPECT_FLOAT_EQ(block().view_zoom, 250);
    EXPECT_DOUBLE_EQ(host.document().view(0).zoom, 2.5);
    EXPECT_EQ(host.random().draws(), 6);
}

}  // namespace
}  // namespace kestrel::test
