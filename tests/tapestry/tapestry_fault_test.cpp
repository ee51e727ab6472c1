// tapestry_fault_test.cpp: host operations that fail in the middle of a
// pattern. Each aborting operation ends the run at once, in a Go run and in
// a preview; a failed preview gives up its list and is not kept by the Go
// that follows it; a failed deletion stops the deletions. The fixture's
// tear-down checks that nothing the plug-in allocated is left.
#include <ostream>
#include <vector>

#include "tests/tapestry/tapestry_test_support.hpp"

namespace kestrel::test {
namespace {

struct FailureCase {
    const char* operation;
    int nth;  // the call of the generation that fails
    friend std::ostream& operator<<(std::ostream& os, const FailureCase& c) {
        return os << c.operation << " call " << c.nth;
    }
};

class TapestryFaultTest : public TapestryTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // Two copies on a new layer, each placed by the object's own bounds,
    // with a squashed shadow, the mirror images and a warp (0.3 everywhere:
    // style 5).
    void everything_on() {
        TapestryParameters& p = block();
        p.copies = 2;
        p.selected_center = 0;
        p.layer = 1;
        p.drop_shadow = 1;
        p.shadow_scaling = 1;
        p.basic_pattern = 1;
        p.warp = 1;
        host.random().script(std::vector<float>(200, 0.3f));
    }
};

TEST_P(TapestryFaultTest, GoRunEndsAtTheFailureAndKeepsTheSource) {
    const FailureCase& c = GetParam();
    host::Art& source = selected_compound(0, 0);
    confirm_without_preview();
    everything_on();
    host.faults().fail_call(c.operation, c.nth, kOutOfMemoryErr);
    EXPECT_EQ(host.plugins().go(*filter), kNoErr);
    EXPECT_EQ(calls(c.operation), c.nth);
    EXPECT_EQ(calls("AI Art Suite/dispose_art"), 0);
    EXPECT_TRUE(source.in_document());
    EXPECT_FALSE(error_shown());
    EXPECT_EQ(host.memory().live_plugin_handles(), 0u);
}

TEST_P(TapestryFaultTest, FailedPreviewFreesItsListAndTheGoAfterItStartsAgain) {
    const FailureCase& c = GetParam();
    confirm_without_preview();
    host::Art& source = selected_compound(0, 0);
    everything_on();
    // The calls an opening makes before any preview (its collection of the
    // selection reads the compound path's children).
    ASSERT_EQ(open("ok"), kNoErr);
    const std::int64_t opening = calls(c.operation);
    host.faults().reset_counts();

    host.faults().fail_call(c.operation, opening + c.nth, kOutOfMemoryErr);
    ASSERT_EQ(open("check 3 1; ok"), kNoErr);
    EXPECT_EQ(calls(c.operation), opening + c.nth);
    EXPECT_EQ(block().preview_flag, 0);
    EXPECT_EQ(host.memory().live_plugin_handles(), 0u);
    EXPECT_FALSE(error_shown());

    // The Go undoes what the failed preview left, collects and generates.
    host.faults().clear_faults();
    host.faults().reset_counts();
    host.random().script(std::vector<float>(200, 0.3f));
    EXPECT_EQ(host.plugins().go(*filter), kNoErr);
    EXPECT_GT(calls("AI Art Suite/duplicate_art"), 0);
    EXPECT_FALSE(source.in_document());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, TapestryFaultTest,
    ::testing::Values(FailureCase{"AI Document Suite/get_document_setup", 1},
                      FailureCase{"AI Layer Suite/insert_layer", 1},
                      FailureCase{"AI Art Suite/get_bounds", 1},   // the object's own bounds
                      FailureCase{"AI Art Suite/get_bounds", 2},   // the shadow's squash
                      FailureCase{"AI Art Suite/get_bounds", 3},   // the first mirror image
                      FailureCase{"AI Art Suite/duplicate_art", 1},  // the copy
                      FailureCase{"AI Art Suite/duplicate_art", 2},  // its shadow
                      FailureCase{"AI Art Suite/duplicate_art", 4},  // a mirror image of the shadow
                      FailureCase{"AI Art Suite/duplicate_art", 9},  // the envelope shape
                      FailureCase{"AI Art Suite/duplicate_art", 10},  // the second copy
                      FailureCase{"AI Art Suite/get_first_child", 1},
                      FailureCase{"AI Art Suite/get_next_sibling", 2},
                      FailureCase{"AI Transform Art Suite/transform_art", 1},
                      FailureCase{"AI Transform Art Suite/transform_art", 3},  // the shadow's offset
                      FailureCase{"AI Envelope Suite/make_envelope", 1},
                      FailureCase{"AI Envelope Suite/apply_warp", 2}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(TapestryTest, FailedUndoAtTheStartEndsTheRunAndFreesTheList) {
    host::Art& source = selected_rect(0, 0, 10, 10);
    confirm_without_preview();
    host.faults().fail_call("AI Undo Suite/undo_changes", 1, kOutOfMemoryErr);
    host.random().reset_count();
    EXPECT_EQ(host.plugins().go(*filter), kNoErr);
    EXPECT_EQ(calls("AI Art Suite/duplicate_art"), 0);
    EXPECT_EQ(host.random().draws(), 0);
    EXPECT_TRUE(source.in_document());
    EXPECT_EQ(host.memory().live_plugin_handles(), 0u);
}

TEST_F(TapestryTest, FailedDeletionStopsTheDeletionsAndKeepsTheCopies) {
    host::Art& first = selected_rect(0, 0, 10, 10);
    host::Art& second = selected_rect(50, 0, 10, 10);
    confirm_without_preview();
    block().copies = 1;
    host.faults().fail_call("AI Art Suite/dispose_art", 1, kOutOfMemoryErr);
    EXPECT_EQ(host.plugins().go(*filter), kNoErr);
    EXPECT_EQ(calls("AI Art Suite/dispose_art"), 1);
    EXPECT_TRUE(first.in_document());
    EXPECT_TRUE(second.in_document());
    EXPECT_EQ(layer_art().size(), 4u);
    EXPECT_EQ(host.memory().live_plugin_handles(), 0u);
}

}  // namespace
}  // namespace kestrel::test
