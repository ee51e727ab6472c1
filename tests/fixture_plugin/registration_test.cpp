// registration_test.cpp: start-up: the globals block, the filter registered
// from string list 16000 with its automatic enabling, and the failures that
// leave no filter registered.
#include "tests/fixture_plugin/shell_test_support.hpp"

namespace kestrel::test {
namespace {

using RegistrationTest = ShellTest;

// Loads the fixture through ShellTest and expects the deliverable's own settings back, including
// the enable words {0, 0, 0, 0, 1, 0} it declares.
TEST_F(RegistrationTest, RegistersOneFilterFromTheStringList) {
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(plugin->startup_result, kNoErr);
    EXPECT_EQ(host.plugins().filters().size(), 1u);
    EXPECT_EQ(filter->name, "TK57_Fixture");
    EXPECT_EQ(filter->category, "Kestrel <Tests>");
    EXPECT_EQ(filter->title, "Fixture...");
    EXPECT_EQ(filter->options, 0);
    EXPECT_TRUE(filter->auto_enabled);
    EXPECT_EQ(filter->enable_action, 1);
    const std::int32_t words[6] = {0, 0, 0, 0, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(filter->enable_words[i], words[i]) << "condition word " << i;

    // Start-up collects no selection: the globals hold no list and a selection count of -1, and no
    // dialog has been shown.
    const KShellGlobals g = globals_snapshot();
    EXPECT_EQ(g.filter, filter->handle);
    EXPECT_EQ(g.filter_count, 1);
    EXPECT_EQ(g.selection, nullptr);
    EXPECT_EQ(g.selection_count, -1);
    EXPECT_TRUE(host.dialogs().shown().empty());
}

// Each case fails one start-up call with out of memory and says whether the host still lists the
// filter afterwards.
struct StartupFailure {
    const char* operation;  // the host call that fails
    bool filter_exists;     // the host has the filter (it failed after add_filter)
};

std::ostream& operator<<(std::ostream& os, const StartupFailure& c) { return os << c.operation; }

class StartupFailureTest : public ShellTest, public ::testing::WithParamInterface<StartupFailure> {
protected:
    // Loads without starting, so the test can arm the fault before it runs start-up itself.
    void SetUp() override { load(FIXTURE_PLUGIN_DIR, false); }
};

TEST_P(StartupFailureTest, ReturnsTheCodeShowsItAndStoresNoCount) {
    const StartupFailure& c = GetParam();
    // Fails only the first call to that operation.
    host.faults().fail_call(c.operation, 1, kOutOfMemoryErr);
    EXPECT_EQ(host.plugins().startup(*plugin), kOutOfMemoryErr);
    // Failures after add_filter leave the filter registered with the host even though start-up
    // answers the error.
    EXPECT_EQ(!host.plugins().filters().empty(), c.filter_exists);
    const auto* d = last_shown("Error Dialog");
    ASSERT_NE(d, nullptr);
    // The error dialog carries the out-of-memory message in item 2 and the code, -108, in item 3.
    EXPECT_EQ(item_text(*d, 2), "The filter cannot complete because there isn't enough memory (RAM) available.");
    EXPECT_EQ(item_text(*d, 3), "-108");
    // When the globals block itself cannot be allocated there is no block to read, so the check is
    // that none is left live; otherwise the stored filter count must stay 0.
    if (std::strcmp(c.operation, "SP Blocks Suite/allocate_block") == 0) {
        EXPECT_EQ(host.memory().live_blocks(), 0u);
    } else {
        EXPECT_EQ(globals_snapshot().filter_count, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, StartupFailureTest,
                         ::testing::Values(StartupFailure{"SP Blocks Suite/allocate_block", false},
                                           StartupFailure{"AI Filter Suite/add_filter", false},
                                           StartupFailure{"AI Filter Suite/get_filter_menu_item", true},
                                           StartupFailure{"AI Menu Suite/update_menu_item_automatically", true}));

class EmptyRegistrationTest : public ShellTest {
protected:
    void SetUp() override { load(FIXTURE_EMPTY_REGISTRATION_DIR); }
};

// A library whose string list gives an empty category starts successfully but never calls
// add_filter, so the globals keep a zero count and no filter handle.
TEST_F(EmptyRegistrationTest, EmptyCategoryRegistersNothingAndSucceeds) {
    EXPECT_EQ(plugin->startup_result, kNoErr);
    EXPECT_TRUE(host.plugins().filters().empty());
    EXPECT_EQ(host.faults().calls("AI Filter Suite/add_filter"), 0);
    const KShellGlobals g = globals_snapshot();
    EXPECT_EQ(g.filter_count, 0);
    EXPECT_EQ(g.filter, nullptr);
    EXPECT_TRUE(host.dialogs().shown().empty());
    // The host says why the library brings no filter.
    ASSERT_EQ(plugin->problems.size(), 1u);
    EXPECT_NE(plugin->problems[0].find("registers no filter: its menu category and title"), std::string::npos)
        << plugin->problems[0];
}

// The same filter in two libraries: the first registers it, the second is
// refused with the reason, and both are shut down cleanly.
TEST(SecondCopyTest, ASecondFilterOfTheSameNameIsRefusedWithTheReason) {
    // Clears any folder left by an earlier run so it holds exactly the two copies counted below.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "kestrel_two_fixtures";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path original = std::filesystem::path(FIXTURE_PLUGIN_DIR) / "libTK57_Fixture.so";
    std::filesystem::copy_file(original, folder / "libTK57_Fixture.so");
    std::filesystem::copy_file(original, folder / "libTK57_FixtureCopy.so");
    host::Host host;
    ASSERT_EQ(host.plugins().load_folder(folder), 2);
    host.plugins().start_all();
    ASSERT_EQ(host.plugins().filters().size(), 1u);
    // Index 1 is the copy because "libTK57_Fixture.so" sorts before "libTK57_FixtureCopy.so" and
    // the test expects that load order.
    const auto& copy = *host.plugins().plugins()[1];
    EXPECT_TRUE(copy.filters.empty());
    ASSERT_FALSE(copy.problems.empty());
    EXPECT_NE(copy.problems[0].find("already registered by libTK57_Fixture.so"), std::string::npos) << copy.problems[0];
    // Shutting down both libraries, the refused one included, must leave no handles or blocks
    // live.
    host.plugins().shutdown_all();
    EXPECT_EQ(host.memory().live_plugin_handles(), 0u);
    EXPECT_EQ(host.memory().live_blocks(), 0u);
}

}  // namespace
}  // namespace kestrel::test
