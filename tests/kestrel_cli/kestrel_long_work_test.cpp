// kestrel_long_work_test.cpp: what a person sees of long work: a progress
// line on a terminal and nothing in a pipe, and Ctrl-C that stops the run
// without leaving a new, half-written or temporary file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_support.hpp"

namespace fs = std::filesystem;
using namespace kestrel_cli;

namespace {

// A Wanderlust dialog that previews thousands of copies once per event: a
// few seconds of work (a script stays under the 128 KiB one argument may hold).
std::string long_script(int events) {
    std::string script = "check 3 1";
    for (int i = 0; i < events; ++i) script += "; set 4 " + std::to_string(1000 + i % 1000);
    return script + "; ok";
}

// Starts kestrel with args (no shell), standard output and error to /dev/null.
pid_t start_kestrel(const std::vector<std::string>& args) {
    std::vector<std::string> all = {KESTREL_BINARY, "--plugins", KESTREL_PLUGIN_DIR};
    all.insert(all.end(), args.begin(), args.end());
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

bool any_temporary_in(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename().string().find(".kestrel-") != std::string::npos) return true;
    }
    return false;
}

TEST(KestrelLongWork, ShowsProgressOnATerminalAndNothingInAPipe) {
    const std::string d = temp("long.json");
    const std::string args = "run wanderlust --dialog '" + long_script(1500) + "' --json " + d;
    // `script` gives the command a terminal and copies what it wrote.
    const std::string command = std::string("'") + KESTREL_BINARY + "' --plugins '" + KESTREL_PLUGIN_DIR + "' " + args;
    const std::string log = temp("progress.log");
    ASSERT_EQ(std::system(("script -qec \"" + command + "\" " + log + " > /dev/null").c_str()), 0);
    const std::string shown = slurp(log);
    EXPECT_NE(shown.find("kestrel: dialog events of TK57_Wanderlust "), std::string::npos) << shown;
    EXPECT_NE(shown.find("/1502 ("), std::string::npos) << shown;
    EXPECT_NE(shown.find("\r\x1b[K"), std::string::npos);  // the line is wiped, not left behind
    // In a pipe the same run writes nothing on standard error.
    const Result piped = kestrel(args);
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, "");
}

TEST(KestrelLongWork, CtrlCDuringTheRunWritesNothing) {
    const fs::path folder = temp("interrupted");
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "out.svg") << "old";
    const pid_t pid = start_kestrel({"run", "wanderlust", "--dialog", long_script(8000), "-o", (folder / "out.svg").string()});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_EQ(slurp((folder / "out.svg").string()), "old");
    EXPECT_FALSE(any_temporary_in(folder));
}

TEST(KestrelLongWork, CtrlCWhileWritingLeavesTheOldFileOrTheWholeNewOne) {
    const fs::path folder = temp("interrupted_write");
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "out.svg") << "old";
    const pid_t pid = start_kestrel({"run", "tapestry", "--set", "copies=3000", "--set", "drop_shadow=1", "--set",
                                     "basic_pattern=1", "-o", (folder / "out.svg").string()});
    // Stop it once the output is being staged.
    int status = 0;
    bool exited = false;
    while (!any_temporary_in(folder)) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!exited) {
        kill(pid, SIGINT);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
    }
    const std::string left = slurp((folder / "out.svg").string());
    if (left != "old") {
        // The signal came after the rename: then the new file is whole.
        EXPECT_NE(left.rfind("</svg>"), std::string::npos);
        EXPECT_GT(left.size(), 1'000'000u);
    }
    EXPECT_FALSE(any_temporary_in(folder));
}

}  // namespace
