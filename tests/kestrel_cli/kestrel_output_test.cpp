// kestrel run's outputs: written whole and moved into place together, or not
// at all, so a failed run never leaves a truncated or lone new file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli_support.hpp"

namespace {

using namespace kestrel_cli;
namespace fs = std::filesystem;

// A fresh folder holding old.svg and old.json with known text.
struct Folder {
    fs::path dir;
    explicit Folder(const std::string& name) : dir(fs::path(::testing::TempDir()) / ("kestrel_out_" + name)) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "old.svg") << "old svg";
        std::ofstream(dir / "old.json") << "old json";
    }
    std::string operator/(const std::string& name) const { return (dir / name).string(); }
    // Every file in the folder: no temporary file may be left behind.
    std::size_t files() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
        return n;
    }
};

TEST(KestrelOutput, AFailedRunLeavesEveryOldFileAsItWas) {
    struct Case {
        std::string name;
        std::string args;    // {dir} stands for the folder
        std::string prefix;  // shell text before the command
        std::string says;
    } cases[] = {
        // The JSON cannot be written: the SVG, written first, is not moved into place either.
        {"later output fails", "-o {dir}/old.svg --json {dir}/missing/d.json", "", "missing/d.json"},
        // The file-size limit cuts the write short: reported, and the old file kept whole.
        {"file-size limit", "-o {dir}/old.svg --json {dir}/old.json", "ulimit -f 8; ", "File too large"},
        {"file-size limit, png", "-o {dir}/old.png --json {dir}/old.json", "ulimit -f 8; ", "cannot write {dir}/old.png"},
        // A filter error before any output: nothing is touched.
        {"bad dialog", "-o {dir}/old.svg --dialog 'click 99; ok'", "", "99"},
    };
    for (const Case& c : cases) {
        Folder f(c.name.substr(0, c.name.find(' ')) + std::to_string(&c - cases));
        std::ofstream(f / "old.png") << "old png";
        std::string args = c.args, says = c.says;
        for (std::string* text : {&args, &says}) {
            for (std::size_t at; (at = text->find("{dir}")) != std::string::npos;) text->replace(at, 5, f.dir.string());
        }
        const Result r = kestrel("run wanderlust " + args, c.prefix);
        EXPECT_NE(r.status, 0) << c.name;
        EXPECT_NE(r.out.find(says), std::string::npos) << c.name << "\n" << r.out;
        EXPECT_EQ(slurp(f / "old.svg"), "old svg") << c.name;
        EXPECT_EQ(slurp(f / "old.json"), "old json") << c.name;
        EXPECT_EQ(slurp(f / "old.png"), "old png") << c.name;
        EXPECT_EQ(f.files(), 3u) << c.name << ": a temporary file was left behind";
    }
}

TEST(KestrelOutput, AWholeRunReplacesItsFilesAndLeavesNothingElse) {
    Folder f("whole");
    const Result r = kestrel("run wanderlust -o " + (f / "old.svg") + " --json " + (f / "old.json") +
                             " --params-json " + (f / "p.json"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(slurp(f / "old.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(json_file(f / "p.json")["copies"], 20);
    EXPECT_EQ(f.files(), 3u);
    // A new file gets the permissions any new file of the user gets, not the
    // owner-only ones of a temporary file.
    EXPECT_NE(fs::status(f / "p.json").permissions() & fs::perms::group_read, fs::perms::none);
}

TEST(KestrelOutput, OutputNamesAreCheckedBeforeTheRun) {
    Folder f("names");
    struct Case {
        std::string args;
        std::string says;
    } cases[] = {
        {"-o ''", "-o names no file"},
        {"--json ''", "--json names no file"},
        {"-o {dir}/old.svg --json {dir}/old.svg", "names a file another output writes"},
        {"-o {dir}/old.svg --params-json {dir}/./old.svg", "names a file another output writes"},
        {"-o - --json -", "both name standard output"},
    };
    for (Case c : cases) {
        for (std::size_t at; (at = c.args.find("{dir}")) != std::string::npos;) c.args.replace(at, 5, f.dir.string());
        const Result r = kestrel("run wanderlust " + c.args);
        EXPECT_NE(r.status, 0) << c.args;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_EQ(slurp(f / "old.svg"), "old svg") << c.args;
    }
}

TEST(KestrelOutput, WritesThatCannotReachTheirReaderFail) {
    // /dev/full takes nothing: each of these used to exit 0 with nothing written.
    struct Case {
        std::string args;
        std::string standard_output;
    } cases[] = {
        {"run wanderlust --params-json /dev/full", ""},
        {"run wanderlust --json -", "/dev/full"},
        {"plugins", "/dev/full"},
        {"about wanderlust", "/dev/full"},
    };
    for (const auto& [args, standard_output] : cases) {
        const Result r = kestrel(args, "", standard_output);
        EXPECT_NE(r.status, 0) << args;
        EXPECT_NE(r.out.find("cannot write"), std::string::npos) << args << "\n" << r.out;
    }
    // A device is written in place, never replaced by a file.
    const Result r = kestrel("run wanderlust --json /dev/null");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(fs::is_regular_file("/dev/null"));
}

TEST(KestrelOutput, RunningOutOfMemoryIsAClearErrorAndWritesNothing) {
    // The sanitizers reserve far more address space than any limit here allows.
    if (KESTREL_SANITIZED) GTEST_SKIP() << "an address-space limit cannot be tested under the sanitizers";
    const fs::path folder = temp("out_of_memory");
    fs::remove_all(folder);
    fs::create_directories(folder);
    // 30,000 one-point squares: Ziggurat makes a tower of 36 copies over each.
    std::ofstream svg(folder / "many.svg");
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="612" height="792">)";
    for (int i = 0; i < 30000; ++i) svg << "<rect x=\"" << (i % 300) * 2 << "\" y=\"" << (i / 300) * 7 << "\" width=\"1\" height=\"1\"/>";
    svg << "</svg>";
    svg.close();
    std::ofstream(folder / "out.json") << "old";
    const Result r = kestrel("run ziggurat " + (folder / "many.svg").string() + " --json " + (folder / "out.json").string(),
                             "ulimit -v 600000; ");
    EXPECT_EQ(r.status, 1) << r.out;  // not an abort
    EXPECT_NE(r.out.find("out of memory"), std::string::npos) << r.out;
    EXPECT_EQ(slurp((folder / "out.json").string()), "old");
    for (const auto& e : fs::directory_iterator(folder)) {
        EXPECT_EQ(e.path().filename().string().find(".kestrel-"), std::string::npos) << e.path();
    }
}

}  // namespace
