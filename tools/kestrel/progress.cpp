// progress.cpp: the progress line, drawn by a ticker thread four times a
// second so that work in a plug-in (which reports nothing) still shows how
// long it has taken.
#include "progress.hpp"

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace kestrel::tool {
namespace {

constexpr auto kQuietFor = std::chrono::seconds(1);
constexpr auto kTick = std::chrono::milliseconds(250);

}  // namespace

Progress::Progress() : active_(::isatty(STDERR_FILENO) == 1) {
    if (!active_) return;
    // The ticker takes no signal: Ctrl-C reaches the main thread, whose
    // handlers know which temporary files to remove.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    ticker_ = std::thread([this] { tick(); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

Progress::~Progress() {
    if (!active_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wipe_line();
    }
    wake_.notify_all();
    ticker_.join();
}

void Progress::stage(std::string what) {
    if (!active_) return;
    std::lock_guard lock(mutex_);
    wipe_line();
    stage_ = std::move(what);
    stage_start_ = std::chrono::steady_clock::now();
    done_ = 0;
    total_ = 0;
}

void Progress::count(std::size_t done, std::size_t total) {
    done_ = done;
    total_ = total;
}

void Progress::clear() {
    if (!active_) return;
    std::lock_guard lock(mutex_);
    wipe_line();
    stage_.clear();
}

void Progress::wipe_line() {
    if (!line_shown_) return;
    std::fputs("\r\x1b[K", stderr);
    std::fflush(stderr);
    line_shown_ = false;
}

void Progress::tick() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kTick, [this] { return stopping_; })) {
        const auto lasted = std::chrono::steady_clock::now() - stage_start_;
        if (stage_.empty() || lasted < kQuietFor) continue;
        const long seconds = static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(lasted).count());
        std::string line = "\r\x1b[Kkestrel: " + stage_;
        if (const std::size_t total = total_; total > 0) line += " " + std::to_string(done_.load()) + "/" + std::to_string(total);
        line += " (" + std::to_string(seconds) + " s; Ctrl-C stops and writes nothing)";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        line_shown_ = true;
    }
}

}  // namespace kestrel::tool
