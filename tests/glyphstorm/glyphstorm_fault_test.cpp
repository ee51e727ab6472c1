// glyphstorm_fault_test.cpp: host operations that fail in the middle of a
// run. The undo, the lock query, the open and the close end the run with
// their code, in a Go run and in a preview, with the run's dictionary
// released and the list freed; a position outside the text ends one
// object's walk only; a failed read leaves that record of the character as
// it was.
#include <limits>
#include <ostream>
#include <string>

#include "tests/glyphstorm/glyphstorm_test_support.hpp"

namespace kestrel::test {
namespace {

struct FailureCase {
    const char* name;
    const char* operation;
    int nth;                 // the call of the run that fails
    bool first_changed;      // the text walked first (the last one selected) was restyled
    std::size_t open_left;   // streams the host still holds (a close it refused)
    friend std::ostream& operator<<(std::ostream& os, const FailureCase& c) { return os << c.name; }
};

class GlyphstormFaultTest : public GlyphstormTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    void TearDown() override {
        // A stream whose close the host refused stays the host's.
        EXPECT_EQ(host::live_text_streams(), GetParam().open_left);
        EXPECT_EQ(host::live_dictionaries(), 0u);
        FilterTest::TearDown();
    }

    // Two selected texts of three characters; every character that is
    // walked gets size 13.
    void two_texts() {
        GlyphstormParameters& p = block();
        p.size_method = 2;
        p.size_amount = 1;
        walked_second = &selected_text(3);
        walked_first = &selected_text(3);
    }

    bool restyled(const host::Art& art) { return sizes(art) == std::vector<double>(3, 13.0); }
    bool untouched(const host::Art& art) { return sizes(art) == std::vector<double>(3, 12.0); }

    bool error_shown() {
        for (const auto& d : host.dialogs().shown()) {
            if (d.name == "Error Dialog") return true;
        }
        return false;
    }

    host::Art* walked_first = nullptr;
    host::Art* walked_second = nullptr;
};

TEST_P(GlyphstormFaultTest, GoRunEndsAtTheFailure) {
    const FailureCase& c = GetParam();
    quiet_block();
    two_texts();
    host.faults().fail_call(c.operation, c.nth, kOutOfMemoryErr);
    go_with_draws({});
    EXPECT_EQ(calls(c.operation), c.nth);
    EXPECT_EQ(restyled(*walked_first), c.first_changed);
    EXPECT_TRUE(untouched(*walked_second));
    EXPECT_EQ(calls("AI Dictionary Suite/create_dictionary"), calls("AI Dictionary Suite/release_dictionary"));
    EXPECT_FALSE(error_shown());
    EXPECT_EQ(host.memory().live_plugin_handles(), 0u);  // the list is freed
    EXPECT_TRUE(walked_first->in_document());
}

// A failed preview leaves no finished preview: the Go that follows the OK
// collects the selection again and restyles both texts anew.
TEST_P(GlyphstormFaultTest, FailedPreviewIsNotKeptByTheGo) {
    const FailureCase& c = GetParam();
    quiet_block();
    two_texts();
    block().preview = 1;
    host.faults().fail_call(c.operation, c.nth, kOutOfMemoryErr);
    ASSERT_EQ(open("ok"), kNoErr);
    EXPECT_FALSE(error_shown());
    EXPECT_EQ(block().preview_flag, 0);
    EXPECT_EQ(host.memory().live_plugin_handles(), 0u);
    host.faults().clear_faults();
    go_with_draws({});
    EXPECT_TRUE(restyled(*walked_first));
    EXPECT_TRUE(restyled(*walked_second));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, GlyphstormFaultTest,
    ::testing::Values(FailureCase{"Undo", "AI Undo Suite/undo_changes", 1, false, 0},
                      FailureCase{"FirstQuery", "AI Text Stream Suite/is_text_locked", 1, false, 0},
                      FailureCase{"SecondQuery", "AI Text Stream Suite/is_text_locked", 2, true, 0},
                      FailureCase{"FirstOpen", "AI Text Stream Suite/open_stream", 1, false, 0},
                      FailureCase{"SecondOpen", "AI Text Stream Suite/open_stream", 2, true, 0},
                      FailureCase{"FirstClose", "AI Text Stream Suite/close_stream", 1, true, 1}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// "SKSM" at a character's first positioning ends that object quietly: its
// stream is closed and the next object is walked.
TEST_F(GlyphstormTest, PositionOutsideTheTextEndsOnlyThatObject) {
    quiet_block();
    block().size_method = 2;
    block().size_amount = 1;
    host::Art& second = selected_text(3);
    host::Art& first = selected_text(3);
    // The count search of the first text makes four positionings (offsets
    // 0 to -3); the fifth is its first character's.
    host.faults().fail_call("AI Text Stream Suite/set_position", 5, kTextOutOfRangeErr);
    go_with_draws({});
    EXPECT_EQ(sizes(first), std::vector<double>(3, 12.0));
    EXPECT_EQ(sizes(second), std::vector<double>(3, 13.0));
    EXPECT_EQ(calls("AI Text Stream Suite/close_stream"), 2);
}

// A failed read goes unnoticed and the walk goes on; the record that could
// not be read is not written, so the character keeps it rather than zeros.
TEST_F(GlyphstormTest, FailedReadKeepsThatRecord) {
    quiet_block();
    block().size_method = 2;
    block().size_amount = 1;
    block().fill_method = 1;
    host::Art& text = selected_text(3);
    host.faults().fail_call("AI Text Stream Suite/get_char_style", 1, kOutOfMemoryErr);
    host.faults().fail_call("AI Text Stream Suite/get_path_style", 2, kOutOfMemoryErr);
    go_with_draws({});
    // The default order visits character 2 first, then 1.
    EXPECT_EQ(sizes(text), (std::vector<double>{13, 13, 12}));
    EXPECT_NEAR(at(text, 1).paint.fill.body[0], 0.5, 1e-6);
    EXPECT_NEAR(at(text, 2).paint.fill.body[0], 0.51, 1e-6);
    EXPECT_EQ(calls("AI Text Stream Suite/set_char_style"), 2);
}

// What the run writes is held to numbers before it is written, and the host
// refuses a character paint that is not one, as it refuses such a style.
TEST_F(GlyphstormTest, HostRefusesCharacterPaintThatIsNotANumber) {
    host::Art& text = selected_text(1);
    const auto* streams = static_cast<const KTextStreamSuite*>(
        host.suites().find(kAITextStreamSuite, kAITextStreamSuiteVersion));
    ASSERT_NE(streams, nullptr);
    KTextStreamHandle stream = nullptr;
    ASSERT_EQ(streams->open_stream(host.document().handle_of(text), 3, &stream), kNoErr);
    ASSERT_EQ(streams->set_position(stream, 0, -1), kNoErr);
    KPathStyle paint{};
    ASSERT_EQ(streams->get_path_style(stream, &paint), kNoErr);
    for (int field = 0; field < 3; ++field) {
        KPathStyle bad = paint;
        if (field == 0) bad.stroke_width = std::numeric_limits<float>::infinity();
        if (field == 1) bad.fill.body[0] = std::numeric_limits<float>::quiet_NaN();
        if (field == 2) {
            bad.stroke = host::rgb_colour(0, 0, 0);
            bad.stroke.body[2] = std::numeric_limits<float>::quiet_NaN();
        }
        EXPECT_EQ(streams->set_path_style(stream, &bad), kBadParameterErr) << field;
    }
    EXPECT_FLOAT_EQ(at(text, 0).paint.fill.body[0], 0.5f);
    EXPECT_EQ(streams->close_stream(stream), kNoErr);
}

}  // namespace
}  // namespace kestrel::test
