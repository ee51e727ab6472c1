// raw_block_test.cpp: every deliverable given a parameter block whose reals
// are NaN, infinite, huge, tiny or negative zero, with its options as they
// are by default and all on, straight to Go and through its dialog (whose
// items hold what they show to their ranges). The filter may refuse, but it
// must return, leave nothing allocated and leave a document that still
// writes as JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "host/adm/dialog_manager.hpp"
#include "host/core/host.hpp"
#include "host/document/document.hpp"
#include "host/io/json_writer.hpp"
#include "host/io/sample_document.hpp"
#include "host/plugins/plugin_manager.hpp"
#include "host/text/text_objects.hpp"

namespace kestrel::test {
namespace {

// One test combination: the plugin library to load, the float whose bytes go into every Real
// field, whether every Bool field is forced to 1, and whether the filter is reached through its
// dialog or sent straight to Go.
struct RawCase {
    const char* deliverable;
    float real;         // every real field
    bool options_on;    // every flag 1, else as by default
    bool through_dialog;
};

std::string case_name(const ::testing::TestParamInfo<RawCase>& info) {
    const RawCase& c = info.param;
    // The order of the tests matters. -0.0f compares equal to 0, so it must come after the NaN and
    // infinity checks. denorm_min is the only value with magnitude below 1, so it gets "denormal".
    // For example, -max falls through to "minus_huge".
    std::string real = std::isnan(c.real) ? "nan"
                       : std::isinf(c.real) ? (c.real > 0 ? "inf" : "minus_inf")
                       : c.real == 0       ? "minus_zero"
                       : std::fabs(c.real) < 1 ? "denormal"
                       : c.real > 0        ? "huge"
                                           : "minus_huge";
    // Adding 5 to the pointer skips the five-character "TK57_" prefix that every deliverable name
    // shares. So "TK57_Tapestry" with NaN, options on and the dialog gives
    // "Tapestry_nan_options_dialog".
    return std::string(c.deliverable + 5) + "_" + real + (c.options_on ? "_options" : "") +
           (c.through_dialog ? "_dialog" : "_go");
}

class RawBlockTest : public ::testing::TestWithParam<RawCase> {};

// Each field sits in a 4-byte slot at offset 4 * index. Reals are copied byte for byte, so NaN and
// negative zero arrive exactly as written. Bool fields keep their default unless options_on is
// set, and fields of any other type are left alone.
void write_raw(const host::Resources& res, void* block, const RawCase& c) {
    for (const host::ParameterField& f : res.parameter_fields) {
        char* at = static_cast<char*>(block) + 4 * f.index;
        if (f.type == host::ParameterField::Type::Real) std::memcpy(at, &c.real, 4);
        if (f.type == host::ParameterField::Type::Bool && c.options_on) {
            const std::int32_t on = 1;
            std::memcpy(at, &on, 4);
        }
    }
}

TEST_P(RawBlockTest, ReturnsAndLeavesNothingBehind) {
    const RawCase& c = GetParam();
    host::Host host;
    host::Plugin* plugin = host.plugins().load_file(std::string(KESTREL_PLUGIN_DIR) + "/lib" + c.deliverable + ".so");
    ASSERT_NE(plugin, nullptr);
    host.plugins().start_all();
    host::Filter* filter = plugin->filters.front();
    host::SvgReadResult read = host::build_sample_document(*plugin->resources.sample_document, "raw", 612, 792, kRGBModel);
    host.set_document(std::move(read.document));
    if (!read.selection_marked) host::select_top_level(host.document(), true);

    // The scripted "cancel" answers this first call. It is used only to make the host create
    // filter->parameters, which write_raw then overwrites in place.
    host.dialogs().push_script("cancel");
    host.plugins().get_parameters(*filter);
    ASSERT_NE(filter->parameters, nullptr);
    write_raw(plugin->resources, *filter->parameters, c);
    if (c.through_dialog) {
        host.dialogs().push_script("ok");
        // Go runs only if the dialog pass succeeds. A refusal still passes the test, provided the
        // dialog manager holds no pending error afterwards.
        if (host.plugins().get_parameters(*filter) == kNoErr) host.plugins().go(*filter);
        EXPECT_EQ(host.dialogs().take_error(), std::nullopt);
    } else {
        // Without the dialog, the raw block reaches Go untouched, so the filter sees the NaNs and
        // infinities directly.
        host.plugins().go(*filter, /*new_command=*/true);
    }
    // Whatever the filter did or refused to do, dumping the document as JSON must not throw.
    EXPECT_NO_THROW(host::document_json(host.document(), host.random().draws()).dump());

    // Plugins are shut down before the counts are read, so anything released at shutdown is not
    // reported as left behind.
    host.plugins().shutdown_all();
    EXPECT_EQ(host.memory().live_plugin_handles(), 0u);
    EXPECT_EQ(host.memory().live_blocks(), 0u);
    EXPECT_EQ(host::live_text_streams(), 0u);
    EXPECT_EQ(host::live_dictionaries(), 0u);
    EXPECT_EQ(host.suites().outstanding(), 0u);
}

// This yields 5 deliverables × 7 reals × 2 option settings × 2 routes = 140 cases.
std::vector<RawCase> raw_cases() {
    const float reals[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), -0.0f};
    std::vector<RawCase> out;
    for (const char* d : {"TK57_Glyphstorm", "TK57_Scatterbox", "TK57_Tapestry", "TK57_Wanderlust", "TK57_Ziggurat"}) {
        for (float r : reals) {
            for (bool options : {false, true}) {
                for (bool dialog : {false, true}) out.push_back({d, r, options, dialog});
            }
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Deliverables, RawBlockTest, ::testing::ValuesIn(raw_cases()), case_name);

}  // namespace
}  // namespace kestrel::test
