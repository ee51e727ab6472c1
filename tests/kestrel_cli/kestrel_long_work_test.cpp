// kestrel_long_work_test.cpp: what a person sees of long work: a progress
// line on a terminal and nothing in a pipe, and Ctrl-C that stops the run
// without leaving a new, half-written or temporary file.
#include <poll.h>
#include <pty.h>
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

// Starts a program, standard output to /dev/null and standard error to
// err_file (default /dev/null).
pid_t spawn(std::vector<std::string> argv, const std::string& err_file = "/dev/null") {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        freopen("/dev/null", "w", stdout);
        freopen(err_file.c_str(), "w", stderr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

std::vector<std::string> kestrel_argv(const std::vector<std::string>& args) {
    std::vector<std::string> all = {KESTREL_BINARY, "--plugins", KESTREL_PLUGIN_DIR};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

pid_t start_kestrel(const std::vector<std::string>& args) { return spawn(kestrel_argv(args)); }

// Runs kestrel on a terminal of its own until text appears in what it writes
// there (a minute at most), then stops it with Ctrl-C; answers what it wrote.
std::string on_terminal_until(const std::vector<std::string>& args, const std::string& text) {
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
        std::vector<std::string> argv = kestrel_argv(args);
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(127);
    }
    std::string shown;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (shown.find(text) == std::string::npos && std::chrono::steady_clock::now() < give_up) {
        pollfd p{terminal, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(terminal, buf, sizeof buf);
        if (n <= 0) break;
        shown.append(buf, static_cast<std::size_t>(n));
    }
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    close(terminal);
    return shown;
}

bool any_temporary_in(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename().string().find(".kestrel-") != std::string::npos) return true;
    }
    return false;
}

TEST(KestrelLongWork, ShowsProgressOnATerminalAndNothingElsewhere) {
    const std::vector<std::string> run = {"run", "wanderlust", "--dialog", long_script(8000), "--json", temp("long.json")};
    // The line comes once the events have lasted a second.
    const std::string shown = on_terminal_until(run, "/8002 (");
    EXPECT_NE(shown.find("\r\x1b[Kkestrel: dialog events of TK57_Wanderlust "), std::string::npos) << shown;
    EXPECT_NE(shown.find("Ctrl-C stops and writes nothing)"), std::string::npos) << shown;
    // With standard error a file, the same work writes nothing there.
    const std::string errors = temp("progress_errors.txt");
    const pid_t piped = spawn(kestrel_argv(run), errors);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    kill(piped, SIGINT);
    int status = 0;
    waitpid(piped, &status, 0);
    EXPECT_EQ(slurp(errors), "");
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
